// Chapter 13: what the steps leave on the screen where a step builds on an
// earlier one.
#include "chapters/ch13/ch13.h"
#include "tests/browser_harness.h"

namespace {

COLORREF At(double x, double y) { return GetPixel(ScreenDC, Trunc(x * ScaleX), Trunc(y * ScaleY)); }

// Stage 3 of 13.8 moves the second triangle by (25, 35) and draws the
// screen again: the triangle's fill goes with its corners, and nothing of
// the fill stays where the triangle stood before.
TEST(Illustration13_8, MovedTriangleIsFilledWhereItsCornersAre) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 13.8", "press 11"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 12);
                                            // Inside the moved triangle, outside the old one.
                                            EXPECT_EQ(At(300, 160), COLORREF(15785180));
                                            // Inside the old one, outside the moved one.
                                            EXPECT_EQ(At(302, 60), COLORREF(0xFFFFFF));
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// 13.3's second figure clears the lower text column from just above the
// plane letter that ends the first page's last paragraph: no crumb of it
// stays at the right edge.
TEST(Illustration13_3, SecondFigureLeavesNoCrumbOfThePlaneLetter) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 13.3", "press 5"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 6);
                                        for (int x = Trunc(760 * ScaleX); x < ScreenWidth; ++x)
                                            for (int y = Trunc(255 * ScaleY); y < Trunc(262 * ScaleY); ++y)
                                                ASSERT_EQ(GetPixel(ScreenDC, x, y), COLORREF(0xFFFFFF))
                                                    << x << "," << y;
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace
