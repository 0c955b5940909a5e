// Chapter 16, items 15 to 17: the presses of the repeated stretches of
// 16.15, the points the constructions of 16.16 and 16.17 find, and what the
// steps leave on the screen.
#include <cmath>

#include "chapters/ch16/ch16_15.h"
#include "tests/browser_harness.h"

namespace {

bool White(int x, int y) { return GetPixel(ScreenDC, x, y) == RGB(255, 255, 255); }

// 16.15 draws the pair of steps of a point M five times and the four of a
// sample of the cone's shadow three times, each time as entries of its
// table: after opening (step 0) and the given presses, the next step to
// draw; the 50th press draws the last step and every later one nothing,
// the picture unchanged.
TEST(Illustration16_15, RepeatedStretchesEndAfterFiftyPresses) {
    struct Case {
        int presses, next;
    };
    const Case cases[] = {
        {19, 20},  // steps 0-19 drawn, the first point M's ray
        {20, 21},  // the first point M's shadow, the second's ray next
        {26, 27},  // the fourth point M
        {28, 29},  // the fifth point M, the ball's shadow traced next
        {41, 42},  // the second sample of the cylinder's shadow on the cone
        {45, 46},  // the third sample
        {49, 50},  // the whole solid with both cast shadows, the table's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.presses << " presses");
        const bool ran = bt::RunMorlin({[c] {
                                            bt::Driver({"open 16.15", "press " + std::to_string(c.presses)});
                                        },
                                        [c] { EXPECT_EQ(StepIndex, c.next); }},
                                       bt::Size(800, 600));
        EXPECT_TRUE(ran);
    }
    std::string last;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 16.15", "press 49"});
                                    },
                                    [&last] { last = bt::ScreenBytes(); }, [] { bt::Driver({"press 3"}); },
                                    [&last] {
                                        EXPECT_EQ(StepIndex, 50);
                                        EXPECT_EQ(bt::ScreenBytes(), last);
                                    }},
                                   bt::Size(1384, 1038));
    EXPECT_TRUE(ran);
}

// The ball's shadow on the cylinder is filled grey on the whole solid at
// the last step: below the top edge of the neck, between the cylinder's
// own-shadow generator and the axis; the own-shadow ellipse stays whole
// (its cast-shadow polylines are kept behind it in the buffer).
TEST(Illustration16_15, LastStepFillsTheBallsShadowOnTheNeck) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 16.15", "press 49"});
                                        },
                                        [] {
                                            // the neck's top edge and the generator (x0 + r / sqrt 2)
                                            const double x0 = 170, r = 0.65 * 50 * 1.41;
                                            const double top = 95 + std::sqrt(50 * 1.41 * 50 * 1.41 - r * r);
                                            const int x = Trunc((x0 + r / std::sqrt(2.0) - 3) * ScaleX),
                                                      y = Trunc((top + 2) * ScaleY);
                                            EXPECT_EQ(GetPixel(ScreenDC, x, y), RGB(180, 180, 180));
                                            // the ellipse's lit inside at the ball's centre stays white
                                            EXPECT_TRUE(White(Trunc((x0 + 5) * ScaleX), Trunc(100 * ScaleY)));
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// The ball's own-shadow line runs to the sphere's outline at every size:
// where the ray from the ball's centre through the upper right end of the
// line's axis leaves the outline's inside, a black pixel of the line
// touches the outline (a semi-axis a design unit short of the radius left
// a gap of two pixels at 2880x2160).
TEST(Illustration16_15, BallShadowLineMeetsTheOutline) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038), bt::Size(2048, 1536), bt::Size(2880, 2160)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 16.15", "press 49"});
             },
             [] {
                 using namespace solid_of_revolution;
                 const COLORREF Outline = 12451840;  // ThickPen 4
                 const double cx = P[BallCentre].x * ScaleX, cy = P[BallCentre].y * ScaleY;
                 const double ex = P[BallAxisRight].x * ScaleX, ey = P[BallAxisRight].y * ScaleY;
                 const double r = std::hypot(ex - cx, ey - cy), ux = (ex - cx) / r, uy = (ey - cy) / r;
                 const auto pixel = [&](double s) {
                     return GetPixel(ScreenDC, Trunc(cx + ux * s), Trunc(cy + uy * s));
                 };
                 // Inwards from beyond the outline: its inner edge, then the line.
                 double s = r + 4;
                 while (s > r - 4 && pixel(s) != Outline) s -= 0.125;
                 ASSERT_EQ(pixel(s), Outline) << "no outline on the ray";
                 while (pixel(s) == Outline) s -= 0.125;
                 // Near where the ray leaves the outline's inside (the line's
                 // very end lies under the outline's width), a pixel of the
                 // line touches one of the outline.
                 const int qx = Trunc(cx + ux * s), qy = Trunc(cy + uy * s);
                 bool touches = false;
                 for (int y = qy - 16; y <= qy + 16; ++y)
                     for (int x = qx - 16; x <= qx + 16; ++x) {
                         if (GetPixel(ScreenDC, x, y) != COLORREF(0)) continue;
                         for (int dy = -1; dy <= 1; ++dy)
                             for (int dx = -1; dx <= 1; ++dx)
                                 if (GetPixel(ScreenDC, x + dx, y + dy) == Outline) touches = true;
                     }
                 EXPECT_TRUE(touches) << "the shadow line ends clear of the outline near " << qx << ", " << qy;
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

// In the outline views (after 14 and 15 presses) the ball's own-shadow
// line ends on the neck's top edge at every size: no pixel of it lies
// below the edge between the neck's left side and the axis, and the row
// just above the edge holds its last pixels there (a line drawn to a fixed
// count of its points ran 5 pixels into the neck at 2880x2160).
TEST(Illustration16_15, BallShadowLineEndsOnTheNecksTopEdge) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1024, 768), bt::Size(1384, 1038), bt::Size(2880, 2160)})
        for (int presses : {14, 15}) {
            SCOPED_TRACE(testing::Message() << presses << " presses");
            const bool ran = bt::RunMorlin(
                {[presses] {
                     bt::Driver({"open 16.15", "press " + std::to_string(presses)});
                 },
                 [] {
                     using namespace solid_of_revolution;
                     const COLORREF DarkBlueInk = 12451840;  // the outline's and the shadow line's pen
                     // The edge's rows in a column a little inside the neck's
                     // left side, and the columns from there to the axis.
                     const int left = Trunc(Sx(P[NeckTopLeft].x + 2)), axis = Trunc(Sx(P[BallCentre].x)) - 2;
                     int top = Trunc(Sy(P[NeckTopLeft].y)) - 4;
                     while (top < Trunc(Sy(P[NeckTopLeft].y)) + 4 && GetPixel(ScreenDC, left, top) != DarkBlueInk)
                         ++top;
                     ASSERT_EQ(GetPixel(ScreenDC, left, top), DarkBlueInk) << "no neck edge";
                     int bottom = top;
                     while (GetPixel(ScreenDC, left, bottom + 1) == DarkBlueInk) ++bottom;
                     bool reaches = false;
                     for (int x = left; x < axis; ++x) {
                         if (GetPixel(ScreenDC, x, top - 1) == DarkBlueInk) reaches = true;
                         for (int y = bottom + 1; y <= bottom + 12; ++y)
                             EXPECT_NE(GetPixel(ScreenDC, x, y), DarkBlueInk) << "below the edge at " << x << ", " << y;
                     }
                     EXPECT_TRUE(reaches) << "the line ends short of the edge";
                 }},
                size);
            EXPECT_TRUE(ran);
        }
}

// The cast shadows on the neck and the cone are filled up to the neck's top
// and bottom edges; the steps that fill them draw those edges again, so
// the outline keeps no notch where a fill reached it.
TEST(Illustration16_15, NeckEdgesStayWholeOverTheCastShadows) {
    struct Case {
        int presses;       // after opening: the step drawn last
        bool top, bottom;  // the edges a fill of that step reaches
    };
    const Case cases[] = {
        {30, true, false},  // step 22: the ball's shadow filled
        {31, true, false},  // step 23: the enlarged solid again with it
        {47, false, true},  // step 31: the cylinder's shadow on the cone
        {48, false, true},  // step 32: the enlarged cone again with it
        {49, true, true},   // step 33: both on the whole solid
    };
    constexpr COLORREF Outline = 12451840;  // ThickPen 4
    // Whether the column at device x holds the outline within a pixel of
    // the device row of design y.
    auto edgeAt = [](double x, double y) {
        const int cx = Trunc(x * ScaleX), cy = Trunc(y * ScaleY);
        for (int dy = -1; dy <= 1; ++dy)
            if (GetPixel(ScreenDC, cx, cy + dy) == Outline) return true;
        return false;
    };
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.presses << " presses");
            const bool ran = bt::RunMorlin(
                {[c] {
                     bt::Driver({"open 16.15", "press " + std::to_string(c.presses)});
                 },
                 [c, edgeAt] {
                     // just left of the cylinder's own-shadow generator
                     // (NeckShadowPlan), and halfway to the cone's own-shadow
                     // generator (TruncatedShadowFoot)
                     using namespace solid_of_revolution;
                     if (c.top) {
                         EXPECT_TRUE(edgeAt(P[NeckShadowPlan].x - 3, P[NeckTopLeft].y));
                     }
                     if (c.bottom) {
                         EXPECT_TRUE(edgeAt((P[TruncatedShadowFoot].x + P[NeckShadowPlan].x) / 2, P[NeckFootRight].y));
                     }
                 }},
                size);
            EXPECT_TRUE(ran);
        }
}

// The enlarged cone (the press 32 draws it) keeps a white field for its page above
// design y 100, also while the text is hidden: there the neck's own-shadow
// strip is cut off, below it stays grey.
TEST(Illustration16_15, WhiteFieldOfTheConePageWithTheTextHidden) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            TextHidden = 1;
                                            bt::Driver({"open 16.15", "press 32"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 33);
                                            const int x = Trunc(520 * ScaleX);
                                            EXPECT_TRUE(White(x, Trunc(50 * ScaleY)));
                                            EXPECT_EQ(GetPixel(ScreenDC, x, Trunc(150 * ScaleY)), RGB(180, 180, 180));
                                            for (int y = 0; y < Trunc(100 * ScaleY); y += 2)
                                                for (int px = Trunc(400 * ScaleX); px < ScreenWidth; px += 2)
                                                    ASSERT_TRUE(White(px, y)) << px << ", " << y;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

struct Expected {
    int entry;
    double x, y;
};

// The shadow points of 16.16 for the scale 1.9, as the construction finds
// them (the cube's corners, the table's last entries, included), and the
// pixels they are drawn at, the last entries as the others.
TEST(Illustration16_16, ShadowPointsAndTheirPixels) {
    using namespace stairs;
    // clang-format off
    const Expected points[] = {
        {P1, 184.60, 479.14},     {B, 29.10, 488.54},             {Astar, 228.87, 436.47}, {P3, 259.82, 428.40},
        {P4, 245.74, 387.58},     {Tread3, 309.77, 370.89},       {P5, 295.70, 330.07},    {Dstar, 402.41, 302.25},
        {P6, 500.61, 266.51},     {P7, 472.00, 534.15},           {P9, 581.25, 507.58},    {P11, 690.50, 481.00},
        {P12, 773.53, 450.79},    {WallEnd, 786.05, 454.14},      {CubeFront, 617.43, 269.58},
        {CubeRightTop, 673.81, 189.06}, {CubeFrontTop, 617.43, 209.58}, {CubeLeftTop, 583.62, 200.52},
    };
    // clang-format on
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 16.16"}); },
                                    [&points] {
                                        const Drawing drawn(CentredMarks, P.Xs(), P.Ys());
                                        for (const Expected& p : points) {
                                            SCOPED_TRACE(testing::Message() << "entry " << p.entry);
                                            EXPECT_NEAR(P[p.entry].x, p.x, 0.02);
                                            EXPECT_NEAR(P[p.entry].y, p.y, 0.02);
                                            const Pt q = DrawnAt(drawn, p.entry);
                                            EXPECT_EQ(q.x, Trunc(p.x * ScaleX));
                                            EXPECT_EQ(q.y, Trunc(p.y * ScaleY));
                                        }
                                    }},
                                   bt::Size(1384, 1038));
    EXPECT_TRUE(ran);
}

// The fills of the cast shadows at step 19 run along the 2-pixel outlines
// of the own shadows; those stay whole, not half covered by the fills'
// 1-pixel grey edge: the cheek's inner face at the first riser (Riser1 to
// the top of the riser above it) and the flight's right back edge
// (RightBack down to the ground's level).
TEST(Illustration16_16, OwnShadowOutlinesStayWholeOverTheCastShadows) {
    constexpr COLORREF Outline = 12451840;  // ThickPen 4
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 16.16", "press 19"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 20);
                 const int edges[][2] = {{stairs::Riser1, stairs::Riser1Top}, {stairs::RightBack, stairs::RightGround}};
                 const Drawing drawn(CentredMarks, stairs::P.Xs(), stairs::P.Ys());
                 for (const auto& e : edges) {
                     SCOPED_TRACE(testing::Message() << "edge " << e[0] << "-" << e[0] << "/" << e[1]);
                     const POINT top = PixelPoint(DrawnAt(drawn, e[0])), bottom = PixelPoint(DrawnAt(drawn, e[1]));
                     const int x = top.x, y = (top.y + bottom.y) / 2;
                     int outline = 0;
                     for (int dx = -1; dx <= 1; ++dx) outline += GetPixel(ScreenDC, x + dx, y) == Outline;
                     EXPECT_EQ(outline, 2);
                 }
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

// The shadow points of 16.17 for the scale 1.5.
TEST(Illustration16_17, ShadowPoints) {
    namespace building = dimetric_building;
    const Expected points[] = {
        {building::B, 204.4, 188.7},
        {building::A, 495.0, 502.0},
        {building::TerraceBackAtTower, 283.6, 380.5},
        {building::AShadow, 536.1, 525.8},
        {building::TerraceBackShadow, 632.3, 442.1},
        {building::TerraceBackShadowEnd, 591.2, 437.1},
        {building::WingShadowFoot, 183.5, 516.2},
        {building::WingShadowTop, 183.5, 435.2},
        {building::Break1, 286.6, 506.4},
        {building::BShadow, 656.4, 450.7},
        {building::Break3, 574.2, 433.1},
        {building::CShadow, 735.7, 381.8},
        {building::DShadow, 631.5, 369.0},
        {building::DShadowOnBackLine, 576.8, 416.5},
        {building::DRayAtTerraceBack, 433.0, 398.9},
        {building::ShadowCornerAB, 615.3, 456.9},
        {building::DFoot, 179.4, 407.1},
        {building::Break4, 323.2, 385.4},
        {building::TerraceShadowCorner, 283.6, 391.4},
    };
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 16.17"}); },
                                    [&points] {
                                        for (const Expected& p : points) {
                                            SCOPED_TRACE(testing::Message() << "entry " << p.entry);
                                            EXPECT_NEAR(building::P[p.entry].x, p.x, 0.06);
                                            EXPECT_NEAR(building::P[p.entry].y, p.y, 0.06);
                                        }
                                    }},
                                   bt::Size(800, 600));
    EXPECT_TRUE(ran);
}

// The last step of 16.17 shows the building and its shadows without any
// construction: the ray through D to D* and D*'s mark are gone, and the
// cast shadow stays grey at the middle of the ground shadow.
TEST(Illustration16_17, CleanPictureAtTheEnd) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 16.17", "press 18"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 19);
                                            // halfway along the ray from D (179.4, 107.1) to D* (631.5, 369.0)
                                            EXPECT_TRUE(White(Trunc(405.45 * ScaleX), Trunc(238.05 * ScaleY)));
                                            // inside the ground shadow, between B* and the terrace
                                            EXPECT_EQ(GetPixel(ScreenDC, Trunc(640 * ScaleX), Trunc(420 * ScaleY)),
                                                      RGB(180, 180, 180));
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace
