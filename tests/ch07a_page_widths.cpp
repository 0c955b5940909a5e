// Chapter 7, illustrations 7.1-7.10: every text page keeps its lines left of
// design x 795 at every 4:3 window size (the rules ruled to the right edge
// aside).  Each page is printed alone on a white screen and the screen is
// searched for its rightmost ink.
#include "chapters/ch07/ch07.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {
    {"7.1 page 1", TextPage7_1_1}, {"7.1 page 2", TextPage7_1_2}, {"7.1 page 3", TextPage7_1_3},
    {"7.1 page 4", TextPage7_1_4}, {"7.1 page 5", TextPage7_1_5}, {"7.1 page 6", TextPage7_1_6},
    {"7.1 page 7", TextPage7_1_7}, {"7.1 page 8", TextPage7_1_8}, {"7.1 page 9", TextPage7_1_9},
    {"7.1 page 10", TextPage7_1_10}, {"7.2 page 1", TextPage7_2_1}, {"7.2 page 2", TextPage7_2_2},
    {"7.2 page 3", TextPage7_2_3}, {"7.2 page 4", TextPage7_2_4}, {"7.3 page 1", TextPage7_3_1},
    {"7.3 page 2", TextPage7_3_2}, {"7.4 page 1", TextPage7_4_1}, {"7.4 page 2", TextPage7_4_2},
    {"7.4 page 3", TextPage7_4_3}, {"7.5 page 1", TextPage7_5_1}, {"7.5 page 2", TextPage7_5_2},
    {"7.6 page 1", TextPage7_6_1}, {"7.6 page 2", TextPage7_6_2}, {"7.7 page 1", TextPage7_7_1},
    {"7.8 page 1", TextPage7_8_1}, {"7.8 page 2", TextPage7_8_2}, {"7.9 page 1", TextPage7_9_1},
    {"7.9 page 2", TextPage7_9_2}, {"7.9 page 3", TextPage7_9_3}, {"7.9 page 4", TextPage7_9_4},
    {"7.9 page 5", TextPage7_9_5}, {"7.10 page 1", TextPage7_10_1},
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

struct PageSize {
    int width, height;
};

class PageWidths7 : public testing::TestWithParam<PageSize> {};

TEST_P(PageWidths7, LinesEndLeftOfTheRightMargin) {
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 7.4"}); },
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

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths7,
                         testing::Values(PageSize{640, 480}, PageSize{800, 600}, PageSize{1024, 768},
                                         PageSize{1280, 960}, PageSize{1384, 1038}, PageSize{1600, 1200}),
                         [](const testing::TestParamInfo<PageSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
