// Chapter 15, items 20 to 26: where the pages' lines start in each band of
// the window's height, and what the steps leave on the screen.
#include "chapters/ch15/ch15_20.h"
#include "tests/browser_harness.h"

#include <string>
#include <vector>

namespace {

bool White(int x, int y) { return GetPixel(ScreenDC, x, y) == RGB(255, 255, 255); }

// The first column holding ink in the device rows of a design band, from
// design x0 on.
int FirstInkColumn(double x0, double y0, double y1) {
    for (int x = Trunc(x0 * ScaleX); x < ScreenWidth; ++x)
        for (int y = Trunc(y0 * ScaleY); y < Trunc(y1 * ScaleY); ++y)
            if (!White(x, y)) return x;
    return -1;
}

// The lines of 15.20's pages move by 20 pixels up to ScaleY 1.2 and by
// -15, 0 and -10 times ScaleX above 1.2, 1.5 and 1.65 (the float ScaleY
// against the double thresholds): the body line at design x 360 of page 1
// and the set lines at the same x on page 2 start together,
// at that shift, in every band.
TEST(Pages15_20, LinesStartAtTheBandShift) {
    struct Case {
        int width, height;
        double shift;  // device pixels
    };
    // clang-format off
    const Case cases[] = {
        {640, 480, 0},           // narrower than 800: the lines at their design x
        {800, 600, 20},
        {940, 705, 20},          // 1.175: still the first band
        {960, 720, -15 * 1.2},   // 1.2f lies above 1.2
        {1200, 900, -15 * 1.5},  // 1.5 stays in the second band
        {1384, 1038, -10 * 1.73},
        {1600, 1200, -10 * 2.0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.20", "press 2"});
                                        },
                                        [c] {
                                            ASSERT_EQ(StepIndex, 3);
                                            const double start = 360 * ScaleX + c.shift;
                                            // "и  видом  спереди..." and the runs' "ки  схода ..."
                                            // and "дальности": letters with a left bearing of
                                            // a pixel or two.
                                            for (double y : {30.0, 110.0, 130.0}) {
                                                const int ink = FirstInkColumn(330, y + 4, y + 18);
                                                EXPECT_NEAR(ink, start, 3 * ScaleX) << "line at y " << y;
                                            }
                                        }},
                                       bt::Size(c.width, c.height));
        EXPECT_TRUE(ran);
    }
}

// The last step clears the picture and the pages and draws the outline
// enlarged twice about (550, 600): it spans x 490 to 676 and y 128 to 419,
// so nothing but its letters stays above it or right of it (B's letter ends
// before x 700); a further press draws nothing.
TEST(Illustration15_20, LastStepLeavesTheEnlargedOutlineAlone) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 15.20", "press 39"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 40);
                 // The enlarged apex V (543.17, 128.84) is drawn; the old
                 // pages and the gauges right of the outline are gone.
                 bool inkAtV = false;
                 for (int dy = -4; dy <= 4; ++dy)
                     for (int dx = -4; dx <= 4; ++dx)
                         if (!White(Trunc(543.17 * ScaleX) + dx, Trunc(128.84 * ScaleY) + dy)) inkAtV = true;
                 EXPECT_TRUE(inkAtV);
                 // V's letter stands from y 112 down.
                 for (int y = 0; y < Trunc(108 * ScaleY); ++y)
                     for (int x = Trunc(340 * ScaleX); x < ScreenWidth; ++x) ASSERT_TRUE(White(x, y)) << x << "," << y;
                 for (int y = 0; y < ScreenHeight; ++y)
                     for (int x = Trunc(700 * ScaleX); x < ScreenWidth; ++x) ASSERT_TRUE(White(x, y)) << x << "," << y;
             },
             [] {
                 const std::string before = bt::ScreenBytes();
                 bt::Driver({"press 1"});
                 EXPECT_EQ(StepIndex, 40);
                 EXPECT_EQ(bt::ScreenBytes(), before);
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// The white bodies of the cards whose outlines have more corners than one
// stroke carries (the staircase's 18, the cylinder's 30): the corners held
// before the polygon's own make one polygon, filled whole; a polygon of the
// last stroke's corners alone would leave these points in the card's grey.
TEST(Cards15_20, LongOutlinesAreFilledWhole) {
    struct Case {
        const char* card;
        double x, y;  // design point of the unscrolled grid inside the body
    };
    const Case cases[] = {
        {"15.21 side of the first flight", 584, 1195},
        {"15.21 under the second flight", 650, 1150},
        {"15.22 cylinder", 70, 1340},
    };
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 15.26", "esc"});
             },
             [&cases] {
                 for (const Case& c : cases)
                     EXPECT_TRUE(White(Trunc(c.x * ScaleX), Trunc(c.y * ScaleY - ScrollPixels))) << c.card;
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// 15.26's last step clears the band of the task's page right of x 300 down
// to y 150 before its two lines at y 10 and 30: nothing of the task stays
// below them; a further press draws nothing.
TEST(Illustration15_26, LastPageReplacesTheTask) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.26", "press 16"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 17);
                                            for (int y = Trunc(55 * ScaleY); y < Trunc(149 * ScaleY); ++y)
                                                for (int x = Trunc(301 * ScaleX); x < ScreenWidth; ++x)
                                                    ASSERT_TRUE(White(x, y)) << x << "," << y;
                                        },
                                        [] {
                                            const std::string before = bt::ScreenBytes();
                                            bt::Driver({"press 1"});
                                            EXPECT_EQ(StepIndex, 17);
                                            EXPECT_EQ(bt::ScreenBytes(), before);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// The rule between 15.23's two pages stands at x 400, five units farther
// left while ScaleY lies above 1.2 and not above 1.5 (the float ScaleY
// against the double edges).
TEST(Pages15_23, RuleBetweenThePagesFollowsTheBand) {
    struct Case {
        int width, height;
        int x;  // device column of the rule
    };
    // clang-format off
    const Case cases[] = {
        {800, 600, 400},
        {960, 720, 474},     // 1.2f lies above 1.2: 480 - 6
        {1200, 900, 592},    // 1.5 stays in the band: 600 - 7.5
        {1320, 990, 659},    // 1.65f lies below 1.65: no offset; 400 * 1.65f is 659.99
        {1384, 1038, 692},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.23", "press 4"});
                                        },
                                        [c] {
                                            ASSERT_EQ(StepIndex, 5);
                                            const int y = Trunc(170 * ScaleY);
                                            EXPECT_EQ(GetPixel(ScreenDC, c.x, y), COLORREF(0xbe0000));
                                            EXPECT_TRUE(White(c.x - 2, y));
                                            EXPECT_TRUE(White(c.x + 2, y));
                                        }},
                                       bt::Size(c.width, c.height));
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// 15.21's step 17 erases under the label A with the white pen just before
// it marks K and L: the marks take the construction pen again, so the rim
// of L's mark shows blue above L (where only the green vertical runs)
// instead of bleaching the hub of the lines through L.
TEST(Illustration15_21, MarksAfterTheEraseKeepTheirRim) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.21", "press 17"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 18);
                                            const int x = Trunc(230 * ScaleX), y = Trunc(300 * ScaleY);
                                            const int r = Trunc(3 * ScaleY);
                                            bool blueRim = false;
                                            for (int dy = r - 1; dy <= r + 1; ++dy)
                                                if (GetPixel(ScreenDC, x, y - dy) == COLORREF(0xbe0000)) blueRim = true;
                                            EXPECT_TRUE(blueRim);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// The constructions of 15.22 and 15.24 against their values worked by
// hand: the illustration's point table after the step named (the last one drawn), to
// two decimals.  The steps are played in order through real key presses,
// each checkpoint pressing on to the next.
struct PointAt {
    int step;   // the last step drawn
    int point;  // the entry of the illustration's table
    double x, y;
};

void ExpectPoints(const char* illustration, const Drawing& table, const std::vector<PointAt>& points) {
    std::vector<bt::Step> steps = {[illustration] { bt::Driver({std::string("open ") + illustration}); }};
    int drawn = 0;
    for (std::size_t i = 0; i < points.size();) {
        const int step = points[i].step;
        steps.push_back([step, drawn] {
            if (step > drawn) bt::Driver({"press " + std::to_string(step - drawn)});
        });
        std::vector<PointAt> group;
        for (; i < points.size() && points[i].step == step; ++i) group.push_back(points[i]);
        steps.push_back([group, illustration, &table] {
            ASSERT_EQ(StepIndex, group[0].step + 1);
            for (const PointAt& p : group) {
                EXPECT_NEAR(table.Stored(p.point).x, p.x, 0.01)
                    << illustration << " step " << p.step << " point " << p.point;
                EXPECT_NEAR(table.Stored(p.point).y, p.y, 0.01)
                    << illustration << " step " << p.step << " point " << p.point;
            }
        });
        drawn = step;
    }
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// The square's corners, centre and touch points, the diagonal points by the
// turned-down half-circle, the height scale and the top face's centre
// (step 0); the cylinder in the picture plane, its back base and contour
// (step 18); the conoid's vanishing points with 10 and 20 generators, of
// which every second one of the finer set repeats one of the first.
TEST(Illustration15_22, ConstructionsMeetWhereWorked) {
    using namespace ruled_bodies_in_perspective;
    ExpectPoints("15.22", ruled_bodies_in_perspective::Points(),
                 {
                     {0, BackLeft, 193.33, 406.67},
                     {0, BackRight, 260.00, 406.67},
                     {0, Centre, 208.00, 432.00},
                     {0, BackTouch, 226.67, 406.67},
                     {0, LeftTouch, 168.00, 432.00},
                     {0, RightTouch, 248.00, 432.00},
                     {0, TurnedDiagonal1, 215.36, 505.36},
                     {0, TurnedDiagonal2, 144.64, 505.36},
                     {0, OnDiagonal1, 222.50, 457.04},
                     {0, OnDiagonal2, 156.61, 457.04},
                     {0, OnDiagonal3, 246.66, 413.17},
                     {0, OnDiagonal4, 197.10, 413.17},
                     {0, ScaleFrontFoot, 661.20, 470.00},
                     {0, ScaleFrontTop, 661.20, 219.20},
                     {0, ScaleBackFoot, 630.80, 406.67},
                     {0, ScaleBackTop, 630.80, 239.47},
                     {0, TopCentre, 208.00, 231.36},
                     {18, FrontTangent1, 624.26, 384.03},
                     {18, FrontTangent2, 546.84, 507.91},
                     {18, BackFoot, 441.74, 388.70},
                     {18, BackCentre, 441.74, 356.09},
                     {18, BackTangent1, 452.38, 324.21},
                     {18, BackTangent2, 417.75, 379.63},
                     {18, AxisBack, 425.91, 346.20},
                     {18, AxisFront, 631.65, 474.78},
                     {26, CoarseVanishing(0), 593.04, 6.42},
                     {26, CoarseVanishing(5), 643.28, 198.45},
                     {26, CoarseVanishing(10), 693.52, 290.00},
                     {42, FineVanishing(0), 593.04, 6.42},
                     {42, FineVanishing(10), 643.28, 198.45},
                     {42, FineVanishing(20), 693.52, 290.00},
                 });
}

// The sphere's measuring points, poles and section centres (step 0); the
// paraboloid's tangent points, traces and picture at the scale 1.25
// (step 24) and in its enlarged scene at 2.5 (step 38, S 10 units left);
// and each section's tangent point from S1, level with the base's centre,
// its trace on the picture plane and the rays' points on it, in the
// section's own table (read at the steps that draw them, 40, 45, 46, 47).  SectionTangent1 of step 46 is the one a discriminant left a few
// ulps off 0 sent astray.
TEST(Illustration15_24, ConstructionsMeetWhereWorked) {
    {
        using namespace SurfacesOfSecondOrder::sphere;
        ExpectPoints("15.24", SurfacesOfSecondOrder::SpherePoints(),
                     {
                         {0, K, 617.93, 530},
                         {0, TrueCentre, 617.93, 435.17},
                         {0, CentreOnK, 457.62, 530},
                         {0, RearPlan, 543.87, 395.76},
                         {0, RearPole, 543.87, 352.85},
                         {0, FrontPlan, 586.29, 472.66},
                         {0, FrontPole, 586.29, 400.58},
                         {0, PlanBackHalf, 550.95, 408.59},
                         {0, CentreBackHalf, 550.95, 359.81},
                         {0, CentreFrontHalf, 571.15, 382.55},
                         {0, OverBackHalf, 550.95, 402.05},
                         {0, CentreFrontThreeQuarters, 578.14, 390.41},
                         {0, CentreBackThreeQuarters, 547.22, 355.62},
                         {0, CentreFrontQuarter, 565.09, 375.73},
                         {0, CentreBackQuarter, 555.11, 364.50},
                         {0, OverBackQuarter, 555.11, 414.49},
                     });
    }
    using namespace SurfacesOfSecondOrder::paraboloid;
    ExpectPoints("15.24", SurfacesOfSecondOrder::ParaboloidPoints(),
                 {
                     {24, PlanTangent1, 111.13, 385.19},
                     {24, PlanTangent2, 111.13, 512.31},
                     {24, TracePoint4, 155.25, 401.09},
                     {24, TracePoint3, 155.25, 496.41},
                     {24, ContourTouch, 96.13, 157.76},
                     {24, ContourOnTrace, 155.25, 195.52},
                     {24, FarLeft, 561.42, 484.42},
                     {24, FarRight, 628.58, 484.42},
                     {24, SquareCentre, 595, 492.81},
                     {24, Apex, 595, 358.33},
                     {24, Side3, 547.34, 510},
                     {24, Side4, 642.66, 510},
                 });
    ExpectPoints("15.24", SurfacesOfSecondOrder::SectionPoints(Cut::First),
                 {
                     {40, SectionTangent1, 96.95, 406.31},
                     {40, SectionTraceNear, 155.25, 419.29},
                     {40, SectionTraceFar, 155.25, 478.21},
                     {40, SectionCentreOnTrace, 155.25, 243.63},
                     {40, SectionLeftOnTrace, 155.25, 250.13},
                     {40, SectionRightOnTrace, 155.25, 233.53},
                 });
    ExpectPoints("15.24", SurfacesOfSecondOrder::SectionPoints(Cut::Second),
                 {
                     {45, SectionTangent1, 101.68, 397.42},
                     {45, SectionTraceNear, 155.25, 412.22},
                     {45, SectionTraceFar, 155.25, 485.28},
                     {45, SectionCentreOnTrace, 155.25, 266.78},
                     {45, SectionLeftOnTrace, 155.25, 269.56},
                     {45, SectionRightOnTrace, 155.25, 261.98},
                 });
    ExpectPoints("15.24", SurfacesOfSecondOrder::SectionPoints(Cut::Third),
                 {
                     {46, SectionTangent1, 92.23, 418.37},
                     {46, SectionTraceNear, 155.25, 428.17},
                     {46, SectionTraceFar, 155.25, 469.33},
                     {46, SectionCentreOnTrace, 155.25, 220.49},
                     {46, SectionLeftOnTrace, 155.25, 228.42},
                     {46, SectionRightOnTrace, 155.25, 209.68},
                 });
    ExpectPoints("15.24", SurfacesOfSecondOrder::SectionPoints(Cut::NearBase),
                 {
                     {47, SectionTangent1, 107.59, 388.63},
                     {47, SectionTraceNear, 155.25, 404.56},
                     {47, SectionTraceFar, 155.25, 492.94},
                     {47, SectionCentreOnTrace, 155.25, 295.70},
                     {47, SectionLeftOnTrace, 155.25, 291.93},
                     {47, SectionRightOnTrace, 155.25, 302.99},
                 });
    ExpectPoints("15.24", SurfacesOfSecondOrder::EnlargedParaboloidPoints(),
                 {
                     {38, PlanTangent1, 250.56, 387.77},
                     {38, TracePoint4, 342.5, 420.05},
                     {38, ContourTouch, 221.60, -14.90},
                     {38, ContourOnTrace, 342.5, 59.42},
                     {38, FarLeft, 525.94, 460.23},
                     {38, SquareCentre, 595, 476.87},
                     {38, Apex, 595, 206.29},
                     {38, PictureDBar, 872.5, 410},
                 });
}

// The sphere's outline (step 23): 1401 points of whole design units, from
// the front end E1 of the axis through the rear end E2 (point 700) back to
// E1, the last point the first.
TEST(Illustration15_24, OutlineRunsFromTheFrontEndToTheRearAndBack) {
    EXPECT_TRUE(bt::RunMorlin({[] {
                                   bt::Driver({"open 15.24", "press 23"});
                               },
                               [] {
                                   ASSERT_EQ(StepIndex, 24);
                                   const std::vector<POINT> outline = SurfacesOfSecondOrder::SphereOutline();
                                   ASSERT_EQ(outline.size(), 1401u);
                                   EXPECT_EQ(outline[0].x, 607);
                                   EXPECT_EQ(outline[0].y, 423);
                                   EXPECT_EQ(outline[700].x, 521);
                                   EXPECT_EQ(outline[700].y, 327);
                                   EXPECT_EQ(outline[1400].x, outline[0].x);
                                   EXPECT_EQ(outline[1400].y, outline[0].y);
                               }}));
}

// Step 38 of 15.24 erases, in a white 2-pixel pen, the equality tick it set
// on the plan's principal ray S1-P1 (y 448.75, the tick about x 215): the
// ray is drawn again, so that it runs on without a notch.
TEST(Illustration15_24, PrincipalRayKeepsNoNotchAfterTheTickGoes) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.24", "press 38"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 39);
                                            const int y = Trunc(448.75 * ScaleY);
                                            for (int x = Trunc(200 * ScaleX); x <= Trunc(230 * ScaleX); ++x)
                                                EXPECT_EQ(GetPixel(ScreenDC, x, y), COLORREF(0xbe0000)) << x;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// With the text hidden the pages print nothing, the figures they draw
// included: the rules of 15.24's pages 2 and 3 (under page 1 at y 235, and
// at x 485 beside the picture) and the degree ring after "45" on page 2 of
// 15.22.  With the text shown the same boxes hold ink.
TEST(Pages15_22_24, HiddenTextDrawsNeitherRulesNorRings) {
    struct Case {
        const char* open;
        int presses;
        double x0, y0, x1, y1;  // a design box the page alone inks
    };
    // clang-format off
    const Case cases[] = {
        {"open 15.24", 1, 5, 234, 480, 237},    // the rule under page 1
        {"open 15.24", 2, 484, 5, 487, 230},    // the rule beside the picture
        {"open 15.22", 1, 470, 86, 510, 100},   // "45" and its ring
    };
    // clang-format on
    for (const Case& c : cases)
        for (int hidden : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.open << " press " << c.presses << " hidden " << hidden);
            const bool ran = bt::RunMorlin({[hidden] { TextHidden = hidden; },
                                            [c] {
                                                bt::Driver({c.open, "press " + std::to_string(c.presses)});
                                            },
                                            [c, hidden] {
                                                ASSERT_EQ(StepIndex, c.presses + 1);
                                                bool ink = false;
                                                for (int y = Trunc(c.y0 * ScaleY); y <= Trunc(c.y1 * ScaleY); ++y)
                                                    for (int x = Trunc(c.x0 * ScaleX); x <= Trunc(c.x1 * ScaleX); ++x)
                                                        if (!White(x, y)) ink = true;
                                                EXPECT_EQ(ink, hidden == 0);
                                                TextHidden = 0;
                                            }});
            EXPECT_TRUE(ran);
        }
}

}  // namespace
