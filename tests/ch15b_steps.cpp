// Chapter 15, items 10 to 19: the band rule of their pages, and what the
// steps leave on the screen where a step erases, or draws in a colour that
// an earlier call left selected.
#include <cmath>

#include "chapters/ch15/ch15_10.h"
#include "tests/browser_harness.h"

namespace {

COLORREF At(double x, double y) { return GetPixel(ScreenDC, Trunc(x * ScaleX), Trunc(y * ScaleY)); }

// Pixels of pure red on the screen, on every pixel of a design rectangle.
long RedPixels(double x1, double y1, double x2, double y2) {
    long n = 0;
    for (int y = Trunc(y1 * ScaleY); y < Trunc(y2 * ScaleY); ++y)
        for (int x = Trunc(x1 * ScaleX); x < Trunc(x2 * ScaleX); ++x)
            if (GetPixel(ScreenDC, x, y) == RGB(255, 0, 0)) ++n;
    return n;
}

// The pages' bands: the float ScaleY against the double thresholds 1.2,
// 1.5 and 1.65, each strictly greater; the body height of band 1 does not
// grow with the scale.
TEST(PageBands12, BandAndBodyHeightFollowTheFloatScale) {
    struct Case {
        int width, height;
        int band;
        int body;  // Height12From(19, 19, 20, 19)
    };
    // clang-format off
    const Case cases[] = {
        {800, 600, 1, 19},     // band 1: 19 pixels
        {912, 684, 1, 19},     // 1.14: still 19, not scaled
        {940, 705, 1, 19},     // 1.175: below 1.2, still 19
        {960, 720, 2, 22},     // 1.2f lies above 1.2: 19 * 1.2
        {1024, 768, 2, 24},    // 1.28
        {1200, 900, 2, 26},    // 1.5 stays in band 2: 28, fitted by 0.95
        {1320, 990, 3, 30},    // 1.65f lies below 1.65: 20 * 1.65f = 32.99, fitted
        {1384, 1038, 4, 32},   // full HD: 19 * 1.73
        {1600, 1200, 4, 38},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScaleX = c.width / 800.0f;
        ScaleY = c.height / 600.0f;
        TextScaleY = ScaleY;
        EXPECT_EQ(ScaleBand12(), c.band) << c.width << "x" << c.height;
        EXPECT_EQ(Height12From(19, 19, 20, 19).Height(), c.body) << c.width << "x" << c.height;
    }
    ScaleX = ScaleY = TextScaleY = 1;
}

// 15.11's first step may find any text colour selected (the grid leaves
// the card title's red or violet, other illustrations their own), and
// none of its steps before the pages sets one: the labels of step 0 are
// black all the same, also with the text hidden.
TEST(Illustration15_11, FirstLabelsAreBlackWhateverColourWasLeft) {
    const bool ran = bt::RunMorlin({[] {
                                        TextHidden = 1;
                                        bt::Driver({"open 15.11"});
                                    },
                                    [] {
                                        ClearScreen();
                                        SetTextColor(ScreenDC, RGB(255, 0, 0));
                                        StepIndex = 0;
                                        Illustration15_11();
                                        ASSERT_EQ(StepIndex, 1);
                                        EXPECT_EQ(GetTextColor(ScreenDC), COLORREF(0));
                                        // Nothing of part 1 is red: not its labels either.
                                        EXPECT_EQ(RedPixels(0, 0, 800, 600), 0);
                                    }});
    EXPECT_TRUE(ran);
}

// Erasures that must not depend on the pages: 15.10 step 9 whitens the text
// band above design y 200 across the whole width (page 2's rule included);
// 15.12 step 7 whitens everything above y 480 but keeps the picture's base
// line at y 520, and step 21 blanks the text band even with the text hidden.
TEST(Illustration15_10, TextBandIsWhiteAfterStepNine) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.10", "press 8"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 9);
                                            // Page 2's rule at x 460.
                                            EXPECT_NE(At(460, 100), COLORREF(0xFFFFFF));
                                            TextHidden = 1;
                                            bt::Driver({"press 1"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 10);
                                            for (int y = 0; y < Trunc(200 * ScaleY); ++y)
                                                for (int x = 0; x < ScreenWidth; ++x)
                                                    ASSERT_EQ(GetPixel(ScreenDC, x, y), COLORREF(0xFFFFFF))
                                                        << x << ", " << y;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

TEST(Illustration15_12, SmallerPlanKeepsThePictureBaseLine) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 15.12", "press 7"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 8);
                                        // The large plan (B at (310, 20)) is gone, the small
                                        // one (B at (190, 20)) is filled.
                                        EXPECT_EQ(At(310, 20), COLORREF(0xFFFFFF));
                                        EXPECT_EQ(At(250, 100), COLORREF(0xFFFFFF));
                                        EXPECT_EQ(At(150, 50), RGB(235, 245, 225));
                                        // The base line of step 6 (y 520, x 260 to 774).
                                        EXPECT_EQ(At(320, 520), COLORREF(0));
                                        TextHidden = 1;
                                        bt::Driver({"press 14"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 22);
                                        // Page 3 of step 20 printed nothing; step 21 still
                                        // whitens the band x 300-800, y 0-160: the bullets
                                        // of page 2 (x 330) are gone.
                                        for (double y = 0; y < 160; y += 0.5)
                                            for (double x = 300; x < 800; x += 0.5)
                                                ASSERT_EQ(At(x, y), COLORREF(0xFFFFFF)) << x << ", " << y;
                                    }});
    EXPECT_TRUE(ran);
}

// 15.13's page 5 takes page 4's text back before it prints, also while the
// text is hidden: nothing of page 4 stays right of its rule.
TEST(Illustration15_13, HalfCircleStepErasesTheTrapezoidPage) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.13", "press 8"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 9);
                                            TextHidden = 1;
                                            bt::Driver({"press 1"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 10);
                                            for (int y = 0; y < Trunc(180 * ScaleY); ++y)
                                                for (int x = Trunc(400 * ScaleX + TextShiftX); x < ScreenWidth; ++x)
                                                    ASSERT_EQ(GetPixel(ScreenDC, x, y), COLORREF(0xFFFFFF))
                                                        << x << ", " << y;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// 15.14 draws its grid from the device copy step 0 made: steps 17 to 22
// put other points into the slot of transversal 7's left end, and the grid
// drawn again at step 24 still has transversal 7 where it was, and no line
// to the point that now holds the slot.
TEST(Illustration15_14, RedrawnGridKeepsTransversalSeven) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.14", "press 24"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 25);
                                            const COLORREF blue = RGB(0, 0, 190);
                                            // Transversal 7 at y 347.58, from x 524.58 to 600.37.
                                            for (double x : {530.0, 560.0, 595.0}) EXPECT_EQ(At(x, 347.58), blue) << x;
                                            // Between K (125.5, 460.6) and H7' (600.37, 347.58),
                                            // outside the grids: white.
                                            for (double x : {360.0, 380.0}) {
                                                const double y = 460.6 +
                                                                 (x - 125.5) * (347.58 - 460.6) / (600.37 - 125.5);
                                                EXPECT_EQ(At(x, y), COLORREF(0xFFFFFF)) << x;
                                            }
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// 15.13's clean redraw of the picture (step 14) whitens the band between
// horizon and base line, where the horizon's name stands: the name is
// printed again with the rest, not lost.
TEST(Illustration15_13, CleanRedrawKeepsTheHorizonName) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.13", "press 14"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 15);
                                            // "h" at design (770, 264), italic 19.
                                            long ink = 0;
                                            for (int y = Trunc(264 * ScaleY); y < Trunc(284 * ScaleY); ++y)
                                                for (int x = Trunc(770 * ScaleX); x < Trunc(785 * ScaleX); ++x)
                                                    if (GetPixel(ScreenDC, x, y) == COLORREF(0)) ++ink;
                                            EXPECT_GT(ink, 3);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// 15.13's construction by the circumscribed square against the perspective
// it draws: with the horizon H above k, P over P1 and D at the distance d
// right of P, the point of the object plane u right of the plan's P1 and t
// beyond k has its image at P1's x + u d / (d + t), H t / (d + t) above
// k.  Every image point of the picture, taken back to the plan by that
// map, lies where the construction says it stands: the trapezoid's corners
// and O' on the square's corners and centre, 1'-4' where the circle touches
// the square, the points carried by the diagonals on the circle and on
// their diagonal, those of the arbitrary line and its mirror on the circle;
// the two points a ray from P carries share their plan x.
Pt PlanOf15_13(int i) {
    using namespace circle_in_perspective;
    using namespace circle_in_perspective::SquarePoints;
    const double base = Square[BaseLevel].y, h = base - Square[P].y, d = Square[D].x - Square[P].x;
    const double s = (base - Square[i].y) / h;  // t / (d + t)
    const double t = s * d / (1 - s);
    return {Square[PlanP1].x + (Square[i].x - Square[PictureP1].x) * (d + t) / d, base - t};
}

TEST(Illustration15_13, SquareImagesArePerspectivesOfThePlan) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1088, 816)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 15.13", "press 25"});
             },
             [] {
                 using namespace circle_in_perspective;
                 using namespace circle_in_perspective::SquarePoints;
                 struct Case {
                     int image, plan;
                 };
                 const Case images[] = {{AImage, A},           {BImage, B},           {CImage, C},
                                        {EImage, E},           {OImage, O},           {Touch1Image, Touch1},
                                        {Touch2Image, Touch2}, {Touch3Image, Touch3}, {Touch4Image, Touch4}};
                 for (const Case& c : images) {
                     const Pt plan = PlanOf15_13(c.image);
                     EXPECT_NEAR(plan.x, Square[c.plan].x, 1e-6) << "image " << c.image;
                     EXPECT_NEAR(plan.y, Square[c.plan].y, 1e-6) << "image " << c.image;
                 }
                 const Pt o = {Square[O].x, Square[O].y};
                 const double r = Square[Touch3].x - o.x;
                 const auto onCircle = [&](int image) {
                     const Pt plan = PlanOf15_13(image);
                     EXPECT_NEAR(std::hypot(plan.x - o.x, plan.y - o.y), r, 1e-6) << "image " << image;
                     return plan;
                 };
                 // On the diagonal E-B (x - O.x = O.y - y) and on A-C (x - O.x = y - O.y).
                 for (int image : {Half1OnDiagonal, Half2OnDiagonal}) {
                     const Pt plan = onCircle(image);
                     EXPECT_NEAR(plan.x - o.x, o.y - plan.y, 1e-6) << "image " << image;
                 }
                 for (int image : {Half1OnAC, Half2OnAC}) {
                     const Pt plan = onCircle(image);
                     EXPECT_NEAR(plan.x - o.x, plan.y - o.y, 1e-6) << "image " << image;
                 }
                 // Each half-circle point carries its pair on one ray from P:
                 // one plan x, the two points of either side of O.
                 EXPECT_NEAR(PlanOf15_13(Half1OnDiagonal).x, PlanOf15_13(Half1OnAC).x, 1e-6);
                 EXPECT_NEAR(PlanOf15_13(Half2OnDiagonal).x, PlanOf15_13(Half2OnAC).x, 1e-6);
                 EXPECT_NEAR(PlanOf15_13(Half1OnAC).x + PlanOf15_13(Half2OnAC).x, 2 * o.x, 1e-6);
                 for (int image : {ArbitraryPoint1, ArbitraryPoint2, MirrorPoint1, MirrorPoint2}) onCircle(image);
                 EXPECT_NEAR(PlanOf15_13(ArbitraryPoint1).x, PlanOf15_13(ArbitraryPoint2).x, 1e-6);
                 EXPECT_NEAR(PlanOf15_13(MirrorPoint1).x + PlanOf15_13(ArbitraryPoint1).x, 2 * o.x, 1e-6);
                 EXPECT_NEAR(PlanOf15_13(MirrorPoint2).x + PlanOf15_13(ArbitraryPoint2).x, 2 * o.x, 1e-6);
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace
