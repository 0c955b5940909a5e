// Chapter 5, illustrations 5.1-5.17: every text page keeps its lines left of
// design x 795 at every 4:3 window size (the rules ruled to the right edge
// aside).  Each page is printed alone on a
// white screen and the screen is searched for its rightmost ink.
#include "chapters/ch05/ch05.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {
    {"5.1 page 1", Text5_1Page1},   {"5.1 page 2", Text5_1Page2},   {"5.2 page 1", Text5_2Page1},
    {"5.2 page 2", Text5_2Page2},   {"5.2 page 3", Text5_2Page3},   {"5.2 page 4", Text5_2Page4},
    {"5.3 page 1", Text5_3Page1},   {"5.3 page 2", Text5_3Page2},   {"5.3 page 3", Text5_3Page3},
    {"5.3 page 4", Text5_3Page4},   {"5.3 page 5", Text5_3Page5},   {"5.5 page 1", Text5_5Page1},
    {"5.4 page 1", Text5_4Page1},   {"5.4 page 2", Text5_4Page2},   {"5.4 page 3", Text5_4Page3},
    {"5.4 page 4", Text5_4Page4},   {"5.4 page 5", Text5_4Page5},   {"5.6 page 1", Text5_6Page1},   {"5.6 page 2", Text5_6Page2},   {"5.6 page 3", Text5_6Page3},
    {"5.7 page 1", Text5_7Page1},   {"5.8 page 1", Text5_8Page1},   {"5.8 page 2", Text5_8Page2},
    {"5.8 page 3", Text5_8Page3},
    {"5.9 page 1", Text5_9Page1},   {"5.9 page 2", Text5_9Page2},   {"5.9 page 3", Text5_9Page3},
    {"5.9 page 4", Text5_9Page4},   {"5.9 page 5", Text5_9Page5},   {"5.10 page 1", Text5_10Page1}, {"5.10 page 2", Text5_10Page2}, {"5.10 page 3", Text5_10Page3},
    {"5.10 page 4", Text5_10Page4}, {"5.11 page 1", Text5_11Page1}, {"5.12 page 1", Text5_12Page1},
    {"5.13 page 1", Text5_13Page1}, {"5.14 page 1", Text5_14Page1},
    {"5.15 page 1", Text5_15Page1}, {"5.15 page 2", Text5_15Page2}, {"5.16 page 1", Text5_16Page1},
    {"5.16 page 2", Text5_16Page2}, {"5.17 page 1", Text5_17Page1}, {"5.17 page 2", Text5_17Page2},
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

class PageWidths5 : public testing::TestWithParam<Size> {};

TEST_P(PageWidths5, LinesEndLeftOfTheRightMargin) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 5.1"}); },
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

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths5,
                         testing::Values(Size{640, 480}, Size{800, 600}, Size{1024, 768}, Size{1384, 1038},
                                         Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
