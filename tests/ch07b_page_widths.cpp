// Chapter 7, illustrations 7.11-7.17: every text page keeps its lines left
// of design x 795 at every 4:3 window size.  Each page is printed alone on
// a white screen and the screen is searched for its rightmost ink.
#include "chapters/ch07/ch07_part2.h"
#include "tests/browser_harness.h"

namespace {

struct Page {
    const char* name;
    void (*print)();
};
const Page Pages[] = {
    {"7.11 page 1", Text7_11Page1}, {"7.11 page 2", Text7_11Page2}, {"7.12 page 1", Text7_12Page1},
    {"7.13 page 1", Text7_13Page1}, {"7.16 page 1", Text7_16Page1}, {"7.16 page 2", Text7_16Page2},
    {"7.16 page 3", Text7_16Page3}, {"7.17 page 1", Text7_17Page1}, {"7.17 page 2", Text7_17Page2},
    {"7.17 page 3", Text7_17Page3}, {"7.17 page 4", Text7_17Page4}, {"7.17 page 5", Text7_17Page5},
    {"7.17 page 6", Text7_17Page6}, {"7.14 page 1", Text7_14Page1}, {"7.14 page 2", Text7_14Page2},
    {"7.14 page 3", Text7_14Page3}, {"7.14 page 4", Text7_14Page4}, {"7.14 page 5", Text7_14Page5},
    {"7.14 page 6", Text7_14Page6}, {"7.14 page 7", Text7_14Page7}, {"7.15 page 1", Text7_15Page1},
    {"7.15 page 2", Text7_15Page2}, {"7.15 page 3", Text7_15Page3}, {"7.15 page 4", Text7_15Page4},
    {"7.15 page 5", Text7_15Page5},
};

int RightmostInk() {
    for (int x = ScreenWidth - 1; x >= 0; --x)
        for (int y = 0; y < ScreenHeight; ++y)
            if (GetPixel(ScreenDC, x, y) != 0xFFFFFF) return x;
    return -1;
}

class PageWidths7b : public testing::TestWithParam<bt::Options> {};

TEST_P(PageWidths7b, LinesEndLeftOfTheRightMargin) {
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 7.11"}); },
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
        GetParam());
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageWidths7b,
                         testing::Values(bt::Size(640, 480), bt::Size(800, 600), bt::Size(1024, 768),
                                         bt::Size(1152, 864), bt::Size(1280, 960), bt::Size(1384, 1038),
                                         bt::Size(1600, 1200)),
                         [](const testing::TestParamInfo<bt::Options>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
