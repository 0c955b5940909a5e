// Chapter 10, illustrations 10.14-10.24: every text page keeps its lines
// left of design x 795 at every 4:3 window size.  Each page is printed alone
// on a white screen and the screen is searched for its rightmost ink.
#include "chapters/ch10/ch10_part2.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {
    {"10.14 first", TextPage10_14_1},
    {"10.14 second", TextPage10_14_2},
    {"10.15 first", TextPage10_15_1},
    {"10.15 second", TextPage10_15_2},
    {"10.16", TextPage10_16_1},
    {"10.17 first", TextPage10_17_1},
    {"10.17 second", TextPage10_17_2},
    {"10.18 first", TextPage10_18_1},
    {"10.18 second", TextPage10_18_2},
    {"10.18 third", TextPage10_18_3},
    {"10.18 fourth", TextPage10_18_4},
    {"10.19", TextPage10_19_1},
    {"10.20 first", TextPage10_20_1},
    {"10.20 second", TextPage10_20_2},
    {"10.20 third", TextPage10_20_3},
    {"10.20 fourth", TextPage10_20_4},
    {"10.21 first", TextPage10_21_1},
    {"10.21 second", TextPage10_21_2},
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

class PageWidths10b : public testing::TestWithParam<Size> {};

TEST_P(PageWidths10b, LinesEndLeftOfTheRightMargin) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 10.14"}); },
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

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths10b,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1384, 1038},
                                         Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
