// Chapter 8: constructions that must stay on the screen on every window
// shape the headless driver can give, and the torus routines' contract.
#include <cmath>

#include "chapters/ch08/ch08.h"
#include "tests/browser_harness.h"

namespace {

// Whether the design points, scaled to the device, all lie within a few
// screens of the client area (a NaN or an infinity lies nowhere).
template <class Points>
bool PointsNearScreen(const Points& points) {
    const double reach = 4 * (ScreenWidth + ScreenHeight);
    for (const Pt& p : points) {
        const double x = p.x * static_cast<double>(ScaleX), y = p.y * static_cast<double>(ScaleY);
        if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > reach || std::abs(y) > reach) return false;
    }
    return true;
}

// 8.2: on a window wider than 1.2976 times 4:3 the parallel through A'' no
// longer reaches the x of A''; A' must still get a place and the meridian
// of the last steps must be a curve on the screen, not a line to far off.
TEST(Meridian8_2, WideWindowsKeepTheCurveOnTheScreen) {
    for (const bt::Options& size : {bt::Size(800, 600), bt::Size(1600, 900), bt::Size(2000, 600)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 8.2", "press 23"});
                                        },
                                        [] { EXPECT_TRUE(PointsNearScreen(FrontalHalfMeridian)) << ScreenWidth; }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// The torus routines: at phi = 0 the generator lies left of the axis, and a
// parallel through the generator's centre height has the radii R - r and
// R + r.
TEST(Torus8_1, GeneratorAndParallelFollowTheirContract) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 8.1"}); },
                                    [] {
                                        const TorusFigure torus = {600, 335, 80, 108, 58.5};
                                        const TorusGenerator g = PlaceTorusGenerator(torus, 0);
                                        EXPECT_DOUBLE_EQ(g.inner.x, 600 - 108 + 58.5);
                                        EXPECT_DOUBLE_EQ(g.outer.x, 600 - 108 - 58.5);
                                        EXPECT_DOUBLE_EQ(g.inner.y, 335);
                                        EXPECT_DOUBLE_EQ(g.semiAxis, 58.5);
                                        const TorusParallelRadii radii = DrawTorusParallel(torus, 80, 80);
                                        EXPECT_NEAR(radii.inner, 108 - 58.5, 1e-9);
                                        EXPECT_NEAR(radii.outer, 108 + 58.5, 1e-9);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace

namespace {

// 8.6: the sweeping generator of step 2 is erased in white at every frame;
// the axis O-X it crossed must stand unbroken afterwards.  Each column of
// the axis holds ink within a pixel of the line.
TEST(Cone8_6, SweepLeavesTheAxisUnbroken) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 8.6", "press 2"});
                                    },
                                    [] {
                                        const double ox = 305 * ScaleX, oy = 310 * ScaleY;
                                        const double a = 7.166666666666667 * Pi / 180;
                                        const double ex = ox - 300 * std::cos(a) * ScaleX;
                                        const double ey = oy + 300 * std::sin(a) * ScaleY;
                                        int gaps = 0;
                                        for (int x = static_cast<int>(ex) + 2; x < static_cast<int>(ox) - 2; ++x) {
                                            const double y = oy + (x - ox) * (ey - oy) / (ex - ox);
                                            bool ink = false;
                                            for (int dy = -1; dy <= 1; ++dy)
                                                if (GetPixel(ScreenDC, x, static_cast<int>(y) + dy) != 0xFFFFFF)
                                                    ink = true;
                                            if (!ink) ++gaps;
                                        }
                                        EXPECT_EQ(gaps, 0);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace
