// Chapter 12: what the steps of the constructions leave on the screen.
#include "chapters/ch12/ch12.h"
#include "kit/drawing.h"
#include "tests/browser_harness.h"

#include <cmath>
#include <string>

namespace {

// Whether a pixel within one of the design point has the colour.
bool NearColour(double x, double y, COLORREF colour) {
    const int cx = Trunc(x * ScaleX), cy = Trunc(y * ScaleY);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (GetPixel(ScreenDC, cx + dx, cy + dy) == colour) return true;
    return false;
}
constexpr COLORREF Blue190 = 190u << 16;

// 12.4: the frame's six edges stand in the thick blue pen on the cube after
// the last step, and a further press draws nothing.
TEST(Illustration12_4, AllSixEdgesAndNothingAfterTheLastStep) {
    struct Mid {
        double x, y;
    };
    const double d = 200 / std::sqrt(8.0);
    // Midpoints of edges 1-6.
    // clang-format off
    const Mid Mids[] = {{330 + d / 2, 470 + (d - 200) / 2}, {530 + d, 370 + d},       {500 + d, 440 + d},
                        {500 + d, 270 + d},                 {500 + d, 470 + d},       {430, 370}};
    // clang-format on
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        std::string before;
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 12.4", "press 4"});
                                        },
                                        [&] {
                                            ASSERT_EQ(StepIndex, 5);
                                            for (const Mid& m : Mids)
                                                EXPECT_TRUE(NearColour(m.x, m.y, Blue190)) << m.x << "," << m.y;
                                            before = bt::ScreenBytes();
                                        },
                                        [] { bt::Key(' '); },
                                        [&] {
                                            EXPECT_EQ(StepIndex, 5);
                                            EXPECT_EQ(bt::ScreenBytes(), before);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// Blue pixels in a design rectangle.
int BlueIn(double x0, double y0, double x1, double y1) {
    int n = 0;
    for (int x = Trunc(x0 * ScaleX); x < Trunc(x1 * ScaleX); ++x)
        for (int y = Trunc(y0 * ScaleY); y < Trunc(y1 * ScaleY); ++y)
            if (GetPixel(ScreenDC, x, y) == Blue190) n++;
    return n;
}

// 12.17: only the right half of the front view and the side view are
// hatched as sections; after the last step a press draws nothing.
TEST(Illustration12_17, SectionsAreHatchedAndTheViewIsNot) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        std::string before;
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 12.17", "press 9"});
                                        },
                                        [&] {
                                            ASSERT_EQ(StepIndex, 10);
                                            EXPECT_EQ(BlueIn(85, 165, 130, 185), 0);    // left plate, a view
                                            EXPECT_GT(BlueIn(384, 166, 400, 186), 20);  // right plate, cut
                                            EXPECT_GT(BlueIn(590, 60, 625, 70), 20);    // side view's top wall
                                            before = bt::ScreenBytes();
                                        },
                                        [] { bt::Key(' '); },
                                        [&] {
                                            EXPECT_EQ(StepIndex, 10);
                                            EXPECT_EQ(bt::ScreenBytes(), before);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// 12.10: B' and H' are the point T where the ray from B through H ends,
// both projected faces are translates of the given ones, and a press after
// the last step draws nothing.
TEST(Illustration12_10, BothFacesProjectIntoTranslatesMeetingAtT) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        std::string before;
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 12.10", "press 7"});
                                        },
                                        [&] {
                                            ASSERT_EQ(StepIndex, 8);
                                            namespace pp = parallelepiped;
                                            const View d(CentredMarks, pp::P, Projection::Plan);
                                            const Pt t = d.Stored(pp::T);
                                            for (pp::Point onT : {pp::B1, pp::H1}) {
                                                EXPECT_NEAR(pp::P[onT].x, t.x, 1e-9) << onT;
                                                EXPECT_NEAR(pp::P[onT].y, t.y, 1e-9) << onT;
                                                EXPECT_EQ(d.WhereDrawn(d.Stored(onT)).x, d.WhereDrawn(t).x) << onT;
                                                EXPECT_EQ(d.WhereDrawn(d.Stored(onT)).y, d.WhereDrawn(t).y) << onT;
                                            }
                                            for (int i = 0; i < 8; ++i) {
                                                const Pt given = d.Stored(pp::A + i), image = d.Stored(pp::A1 + i);
                                                const Pt base = d.Stored(i < 4 ? pp::B : pp::H);
                                                EXPECT_NEAR(image.x - given.x, t.x - base.x, 1e-9) << i;
                                                EXPECT_NEAR(image.y - given.y, t.y - base.y, 1e-9) << i;
                                            }
                                            before = bt::ScreenBytes();
                                        },
                                        [] { bt::Key(' '); },
                                        [&] {
                                            EXPECT_EQ(StepIndex, 8);
                                            EXPECT_EQ(bt::ScreenBytes(), before);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

int PixelsOf(COLORREF colour) {
    int n = 0;
    for (int x = 0; x < ScreenWidth; ++x)
        for (int y = 0; y < ScreenHeight; ++y)
            if (GetPixel(ScreenDC, x, y) == colour) n++;
    return n;
}
constexpr COLORREF Green140 = 140u << 8;

// 12.9: the projecting lines (green) stand until the result, which shows
// only the plane, the axes and the line with its visibility.
TEST(Illustration12_9, TheResultShowsNoProjections) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        std::string before;
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 12.9", "press 6"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 7);
                                            EXPECT_GT(PixelsOf(Green140), 100);
                                        },
                                        [] { bt::Key(' '); },
                                        [&] {
                                            ASSERT_EQ(StepIndex, 8);
                                            EXPECT_EQ(PixelsOf(Green140), 0);
                                            before = bt::ScreenBytes();
                                        },
                                        [] { bt::Key(' '); },
                                        [&] {
                                            EXPECT_EQ(StepIndex, 8);
                                            EXPECT_EQ(bt::ScreenBytes(), before);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// 12.13: steps 5 to 28 draw one helix point a press, 24 of them, so the
// whole construction takes 30 presses; a fresh opening starts again at the
// first step (its fifth press draws the first helix point).
TEST(Illustration12_13, TheHelixTakesThirtyPresses) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 12.13", "press 28"});
                                    },
                                    [] { EXPECT_EQ(StepIndex, 29); }, [] { bt::Driver({"press"}); },
                                    [] { EXPECT_EQ(StepIndex, 30); },
                                    [] {
                                        bt::Driver({"esc", "open 12.13", "press 5"});
                                    },
                                    [] { EXPECT_EQ(StepIndex, 6); }});
    EXPECT_TRUE(ran);
}

}  // namespace
