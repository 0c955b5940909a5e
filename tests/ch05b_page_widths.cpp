// Chapter 5, illustrations 5.18-5.25: every text page keeps its lines left
// of design x 795 at every 4:3 window size (the rules ruled to the right
// edge aside).  Each page is printed alone on a white screen and the screen
// is searched for its rightmost ink.
#include "chapters/ch05/ch05_part2.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {
    {"5.18 page 1", Text5_18Page1}, {"5.18 page 2", Text5_18Page2}, {"5.19 page 1", Text5_19Page1},
    {"5.19 page 2", Text5_19Page2}, {"5.20 page 1", Text5_20Page1}, {"5.20 page 2", Text5_20Page2},
    {"5.20 page 3", Text5_20Page3}, {"5.21 page 1", Text5_21Page1}, {"5.21 page 2", Text5_21Page2},
    {"5.22 page 1", Text5_22Page1}, {"5.22 page 2", Text5_22Page2}, {"5.23 page 1", Text5_23Page1},
    {"5.23 page 2", Text5_23Page2}, {"5.24 page 1", Text5_24Page1}, {"5.25 page 1", Text5_25Page1},
    {"5.25 page 2", Text5_25Page2}, {"5.25 page 3", Text5_25Page3}, {"5.25 page 4", Text5_25Page4},
};

// The rightmost column with ink of the text: the rules some pages draw to
// the right edge (ThinPen 4) do not count.
int RightmostInk() {
    for (int x = ScreenWidth - 1; x >= 0; --x)
        for (int y = 0; y < ScreenHeight; ++y) {
            const COLORREF c = GetPixel(ScreenDC, x, y);
            if (c != 0xFFFFFF && c != 12451840) return x;
        }
    return -1;
}

struct Size {
    int width, height;
};

class PageWidths5b : public testing::TestWithParam<Size> {};

TEST_P(PageWidths5b, LinesEndLeftOfTheRightMargin) {
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 5.18"}); },
         [] {
             TextHidden = 0;
             for (const Page& p : Pages) {
                 ClearScreen();
                 SetTextColor(ScreenDC, 0);
                 p.print();
                 const int right = RightmostInk();
                 EXPECT_GT(right, 0) << p.name;
                 EXPECT_LT(right, 795 * ScaleX) << p.name << " at " << ScreenWidth << "x" << ScreenHeight;
             }
         }},
        bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths5b,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1384, 1038},
                                         Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
