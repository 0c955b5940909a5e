// Chapter 12: every text page keeps its lines left of design x 795 at every
// 4:3 window size.  Each page is printed alone on a white screen and the
// screen is searched for its rightmost ink.
#include "chapters/ch12/ch12.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
    double margin = 795;   // design x the page's ink stays left of
};
const Page Pages[] = {
    {"12.4 page 1", Text12_4Page1},
    {"12.4 page 2", Text12_4Page2},
    {"12.4 page 3", Text12_4Page3},
    {"12.9 page 1", Text12_9Page1},
    {"12.10 page 1", Text12_10Page1},
    {"12.10 page 2", Text12_10Page2},
    // The pages at the left stay clear of the drawing, cleared from x 395.
    {"12.13 page 1", Text12_13Page1, 395},
    {"12.13 page 2", Text12_13Page2, 395},
    {"12.17 page 1", Text12_17Page1},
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

class PageWidths12 : public testing::TestWithParam<Size> {};

TEST_P(PageWidths12, LinesEndLeftOfTheRightMargin) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 12.4"}); },
                                    [] {
                                        TextHidden = 0;
                                        for (const Page& p : Pages) {
                                            ClearScreen();
                                            SetTextColor(ScreenDC, 0);
                                            p.print();
                                            const int right = RightmostInk();
                                            EXPECT_GT(right, 0) << p.name;
                                            EXPECT_LT(right, p.margin * ScaleX)
                                                << p.name << " at " << ScreenWidth << "x" << ScreenHeight;
                                        }
                                    }},
                                   bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths12,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1152, 864},
                                         Size{1384, 1038}, Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
