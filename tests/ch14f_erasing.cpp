// Chapter 14, 14.105: parts of 2-pixel lines that were drawn whole are
// erased without crumbs: after step 25 nothing is left of the left contour
// generator between the base and the vertex of the parabola's plane.
#include "chapters/ch14/ch14_97.h"
#include "tests/browser_harness.h"

namespace {

TEST(Illustration14_105, ErasedGeneratorLeavesNoCrumbs) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1024, 768), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 14.105", "press 25"}); },
                                        [] {
                                            ASSERT_EQ(StepIndex, 26);
                                            // The generator from (0, 292) up to (39.956, 157.6),
                                            // away from its ends, with the pixels about it.
                                            for (double t = 0.15; t <= 0.85; t += 0.01) {
                                                const double x = 39.956 * t * ScaleX, y = (292 - 134.4 * t) * ScaleY;
                                                for (int dx = -1; dx <= 1; ++dx)
                                                    for (int dy = -1; dy <= 1; ++dy)
                                                        ASSERT_EQ(GetPixel(ScreenDC, Trunc(x) + dx, Trunc(y) + dy),
                                                                  COLORREF(0xFFFFFF))
                                                            << "at " << Trunc(x) + dx << "," << Trunc(y) + dy;
                                            }
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace
