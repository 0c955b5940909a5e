// Chapter 5, illustrations 5.26-5.32: every text page keeps its lines left
// of design x 795 at every 4:3 window size (the rule of 5.32's second page,
// ruled to the right edge, aside).  Each page is printed alone on a white
// screen and the screen is searched for its rightmost ink.
#include "chapters/ch05/ch05_part3.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {
    {"5.26 page 1", Text5_26Page1},
    {"5.26 page 2", Text5_26Page2},
    {"5.26 page 3", Text5_26Page3},
    {"5.27 page 1", Text5_27Page1},
    {"5.27 page 2", [] { Text5_27Page2(0); }},
    {"5.27 page 3", [] { Text5_27Page3(0); }},
    {"5.27 page 4", [] { Text5_27Page4(0); }},
    {"5.27 page 5", Text5_27Page5},
    {"5.28 page 1", Text5_28Page1},
    {"5.29 page 1", Text5_29Page1},
    {"5.30 page 1", Text5_30Page1},
    {"5.30 page 2", Text5_30Page2},
    {"5.30 page 3", Text5_30Page3},
    {"5.31 page 1", Text5_31Page1},
    {"5.31 page 2", Text5_31Page2},
    {"5.32 page 1", Text5_32Page1},
    {"5.32 page 2", Text5_32Page2},
};

// The rightmost column with ink of the text: the rule (ThinPen 4) does not
// count.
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

class PageWidths5c : public testing::TestWithParam<Size> {};

TEST_P(PageWidths5c, LinesEndLeftOfTheRightMargin) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 5.26"}); },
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
        options);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths5c,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1384, 1038},
                                         Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
