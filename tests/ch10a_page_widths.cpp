// Chapter 10, illustrations 10.1-10.13: every text page keeps its lines left
// of design x 795 at every 4:3 window size.  Each page is printed alone on a
// white screen and the screen is searched for its rightmost ink.
#include "chapters/ch10/ch10.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {
    {"10.1", Text10_1}, {"10.2", Text10_2}, {"10.3", Text10_3}, {"10.4", Text10_4}, {"10.5", Text10_5},
    {"10.6 method", Text10_6Method}, {"10.6 visibility", Text10_6Visibility},
    {"10.7", Text10_7}, {"10.8", Text10_8},
    {"10.10", Text10_10}, {"10.13 method", Text10_13Method}, {"10.13 traces", Text10_13Traces}, {"10.13 points", Text10_13Points}, {"10.12 method", Text10_12Method}, {"10.12 steps", Text10_12Steps}, {"10.11 method", Text10_11Method}, {"10.11 two cones", Text10_11TwoCones},
    {"10.11 cone and cylinder", Text10_11ConeCylinder}, {"10.11 two cylinders", Text10_11TwoCylinders}, {"10.9 method", Text10_9Method}, {"10.9 special points", Text10_9SpecialPoints}, {"10.9 radii", Text10_9Radii},
};

int RightmostInk() {
    for (int x = ScreenWidth - 1; x >= 0; --x)
        for (int y = 0; y < ScreenHeight; ++y)
            if (GetPixel(ScreenDC, x, y) != 0xFFFFFF) return x;
    return -1;
}

struct Size {
    int width, height;
};

class PageWidths10 : public testing::TestWithParam<Size> {};

TEST_P(PageWidths10, LinesEndLeftOfTheRightMargin) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 10.1"}); },
                                    [] {
                                        TextHidden = 0;
                                        for (const Page& p : Pages) {
                                            ClearScreen();
                                            SetTextColor(ScreenDC, 0);
                                            p.print();
                                            const int right = RightmostInk();
                                            EXPECT_GT(right, 0) << p.name;
                                            EXPECT_LT(right, 795 * ScaleX)
                                                << p.name << " at " << ScreenWidth << "x" << ScreenHeight;
                                        }
                                    }},
                                   bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths10,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1384, 1038},
                                         Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
