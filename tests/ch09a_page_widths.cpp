// Chapter 9: every text page keeps its lines left of design x 795 at every
// 4:3 window size (the rules drawn to the right edge in ThinPen 4 aside).
// Each page is printed alone on a white screen and the
// screen is searched for its rightmost ink.
#include "chapters/ch09/ch09.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {
    {"9.1", Text9_1Page1}, {"9.2", Text9_2Page1}, {"9.3", Text9_3Page1}, {"9.4", Text9_4Page1},
    {"9.5 page 1", Text9_5Page1}, {"9.5 page 2", Text9_5Page2}, {"9.5 page 3", Text9_5Page3}, {"9.5 page 4", Text9_5Page4},
    {"9.6", Text9_6Page1}, {"9.7 page 1", Text9_7Page1}, {"9.7 page 2", Text9_7Page2}, {"9.8", Text9_8Page1},
    {"9.9 page 1", Text9_9Page1}, {"9.9 page 2", Text9_9Page2}, {"9.9 page 3", Text9_9Page3}, {"9.9 page 4", Text9_9Page4},
    {"9.9 page 5", [] { Text9_9Page5(0); }}, {"9.9 page 5 high", [] { Text9_9Page5(1); }},
    {"9.10 page 1", Text9_10Page1}, {"9.10 page 2", Text9_10Page2}, {"9.10 page 3", Text9_10Page3}, {"9.10 page 4", Text9_10Page4},
    {"9.11 page 1", Text9_11Page1}, {"9.11 page 2", Text9_11Page2}, {"9.11 page 3", Text9_11Page3}, {"9.11 page 4", Text9_11Page4},
    {"9.12 page 1", Text9_12Page1}, {"9.12 page 2", Text9_12Page2},
    {"9.14 page 1", Text9_14Page1}, {"9.14 page 2", Text9_14Page2}, {"9.14 page 3", Text9_14Page3}, {"9.14 page 4", Text9_14Page4},
};

int RightmostInk() {
    for (int x = ScreenWidth - 1; x >= 0; --x)
        for (int y = 0; y < ScreenHeight; ++y)
            if (GetPixel(ScreenDC, x, y) != 0xFFFFFF && GetPixel(ScreenDC, x, y) != 12451840) return x;
    return -1;
}

struct Size {
    int width, height;
};

class PageWidths9 : public testing::TestWithParam<Size> {};

TEST_P(PageWidths9, LinesEndLeftOfTheRightMargin) {
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 9.1"}); },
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

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths9,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1384, 1038},
                                         Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
