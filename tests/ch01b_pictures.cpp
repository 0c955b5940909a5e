// Chapter 1, illustrations 1.12 and 1.13: erases and tints leave no crumbs
// and cover no trace.
#include <cmath>

#include "tests/browser_harness.h"

namespace {

COLORREF PixelAt(double x, double y) { return GetPixel(ScreenDC, (int)x, (int)y); }

// 1.12, step 19 clears the drawing column for figure C on the two-view
// drawing; the profile trace of step 18 reaches past the column and must go
// with it.
TEST(Pictures1_12, ProfileTraceOfFigureCLeavesNoCrumbs) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.12", "press 18"}); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 19);
        // The 2-pixel trace ends within two pixels of the column's edge, so
        // its pen reaches past the white rectangle.
        ASSERT_GT(tx[25] + 2, 380 * ScaleX);
        bt::Key(' ');
    });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 20);
        const int edge = (int)(380 * ScaleX);
        int inked = 0;
        for (int x = edge - 1; x <= edge + 4; ++x) {
            for (int y = (int)ty[25] - 4; y <= (int)ty[25] + 4; ++y) {
                if (PixelAt(x, y) != 0xFFFFFF) ++inked;
            }
        }
        EXPECT_EQ(inked, 0);
    });
    steps.push_back([] { bt::Key(27); });
    for (bt::Options size : {bt::Options{800, 600}, bt::Options{1600, 1200}}) {
        EXPECT_TRUE(bt::RunMorlin(steps, size)) << size.width;
    }
}

// 1.13, step 7 tints the horizontal view of Ω from its horizontal trace on;
// the trace stays drawn.
TEST(Pictures1_13, TintOfOmegaKeepsItsHorizontalTrace) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.13", "press 7"}); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 8);
        int blue = 0;
        const double y = (OriginY + ty[21]) / 2;
        for (int dx = -2; dx <= 2; ++dx) {
            if (PixelAt(tx[21] + dx, y) == 12451840) ++blue;
        }
        EXPECT_GE(blue, 2);
    });
    steps.push_back([] { bt::Key(27); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
