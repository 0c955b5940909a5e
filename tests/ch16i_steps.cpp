// Chapter 16, items 26 and 27: the points the constructions of the block,
// its arch and their shadows find, and of the rod, the picture and the
// table; the fills the niche's steps keep whole, what the redrawn room
// keeps, the last pictures and the steps' end.
#include <cmath>

#include "chapters/ch16/ch16_26.h"
#include "tests/browser_harness.h"

namespace {

struct Expected {
    int slot;
    double x, y;
};

// The points of the lit room of 16.27; the values are rounded to 0.01.
void ExpectPoints(const std::vector<Expected>& points, double tolerance = 0.006) {
    for (const Expected& p : points) {
        EXPECT_NEAR(lit_room::P[p.slot].x, p.x, tolerance) << "point " << p.slot;
        EXPECT_NEAR(lit_room::P[p.slot].y, p.y, tolerance) << "point " << p.slot;
    }
}

struct ExpectedArchPoint {
    arch_in_block::Point point;
    double x, y;
};

// The same for the named points of the block and its arch.
void ExpectArchPoints(const std::vector<ExpectedArchPoint>& points, double tolerance) {
    for (const ExpectedArchPoint& p : points) {
        EXPECT_NEAR(arch_in_block::Stored(p.point).x, p.x, tolerance) << "point " << p.point;
        EXPECT_NEAR(arch_in_block::Stored(p.point).y, p.y, tolerance) << "point " << p.point;
    }
}

// The plan, the measuring points and the heights of the block (step 0),
// the arch points with their back points (step 29) and the shadow points
// (step 49).
TEST(Illustration16_26, FindsThePointsOfTheConstruction) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 16.26"}); },
                                    [] {
                                        ASSERT_EQ(StepIndex, 1);
                                        using namespace arch_in_block;
                                        ExpectArchPoints(
                                            {
                                                {F2, -626, 340},
                                                {C3, 382, 512.2},
                                                {C4, 419.8, 468.22},
                                                {C5, 180.4, 477.76},
                                                {TraceC3F1, 367.56, 529},
                                                {TraceC3F2, 480.34, 529},
                                                {C6, 255.68, 448.10},
                                                {S, 436.6, 24.97},
                                                {D, 137.32, 340},
                                                {N1, 201.41, 340},
                                                {N2, 482.32, 340},
                                                {MeasureC4, 523.32, 529},
                                                {MeasureC3ByN1, 399.62, 529},
                                                {MeasureC5, 68.10, 529},
                                                {MeasureC3ByN2, 372.21, 529},
                                                {NicheCentre, 270.00, 493.07},
                                                {RightJamb, 329.45, 503.22},
                                                {LeftJamb, 217.51, 484.10},
                                                {DepthRight, 405.90, 484.40},
                                                {DepthLeft, 227.07, 459.37},
                                                {BackCentre, 308.00, 470.70},
                                                {BackRightJamb, 360.40, 478.03},
                                                {BackLeftJamb, 260.88, 464.10},
                                                {TraceC5F1, 50.37, 109},
                                                {C3Top, 382, 129.53},
                                                {C4Top, 419.8, 183.29},
                                                {C5Top, 180.4, 171.63},
                                                {C6Top, 255.68, 207.88},
                                                {AboveBackRightJamb, 360.40, 171.30},
                                                {NicheHeightOnC5, 180.4, 224.77},
                                                {NicheHeightOnC3, 382, 195.96},
                                                {LeftJambTop, 217.51, 219.46},
                                                {RightJambTop, 329.45, 203.47},
                                                {BackLeftJambTop, 260.88, 236.19},
                                                {BackTopAtRightJamb, 329.45, 228.16},
                                                {BackFootAtRightJamb, 329.45, 473.70},
                                                {BackRightJambTop, 360.40, 224.54},
                                            },
                                            0.011);
                                        EXPECT_NEAR(Stored(NicheHeight).y, 181.90, 0.011);
                                    },
                                    [] { bt::Driver({"press 29"}); },
                                    [] {
                                        ASSERT_EQ(StepIndex, 30);
                                        using namespace arch_in_block;
                                        EXPECT_NEAR(ArchRadius(), 85.15, 0.011);
                                        ExpectArchPoints(
                                            {
                                                {FrontKey, 270, 211.96},
                                                {CircleRight, 565.49, 267.06},
                                                {FrontArchCentre, 270, 280.92},
                                                {RightSpringing, 329.45, 277.00},
                                                {LeftSpringing, 217.51, 284.38},
                                                {CircleDiagonal, 540.55, 206.84},
                                                {DiagonalLeft, 232.24, 236.71},
                                                {DiagonalRight, 311.24, 227.20},
                                                {CircleLow, 555.63, 227.27},
                                                {LowLeft, 223.28, 253.46},
                                                {LowRight, 322.16, 243.39},
                                                {CircleHigh, 520.84, 192.15},
                                                {HighLeft, 244.25, 223.70},
                                                {HighRight, 297.32, 216.61},
                                                {BackKey, 308.00, 230.67},
                                                {BackLeftSpringing, 260.88, 292.10},
                                                {BackRightSpringing, 360.40, 286.73},
                                                {BackArchCentre, 308.00, 289.56},
                                                {DiagonalLeftBack, 274.18, 251.26},
                                                {DiagonalRightBack, 344.46, 244.33},
                                                {LowLeftBack, 266.09, 265.54},
                                                {LowRightBack, 354.03, 258.20},
                                                {HighLeftBack, 284.98, 240.28},
                                                {HighRightBack, 332.21, 235.11},
                                            },
                                            0.011);
                                    },
                                    [] { bt::Driver({"press 20"}); },
                                    [] {
                                        ASSERT_EQ(StepIndex, 50);
                                        using namespace arch_in_block;
                                        ExpectArchPoints(
                                            {
                                                {ShadowFoot3, 272.61, 465.74},
                                                {Shadow3, 272.61, 342.42},
                                                {Shadow1, 513.03, 428.01},
                                                {Shadow2, 515.56, 414.88},
                                                {Shadow2OnC4, 419.8, 408.60},
                                                {DiagonalShadow, 286.27, 301.79},
                                                {LowShadow, 277.96, 315.81},
                                                {HighShadow, 297.36, 291.28},
                                                {KeyShadow, 321.01, 282.85},
                                            },
                                            0.011);
                                    }});
    EXPECT_TRUE(ran);
}

// The room, the lamp, the rod and its shadow (steps 0-9), the picture and
// the shadow of M (step 11) and the table with the shadows of its corners
// (step 24), each checked once its step has run.
TEST(Illustration16_27, FindsThePointsOfTheConstruction) {
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 16.27"}); },
         [] {
             ASSERT_EQ(StepIndex, 1);
             ExpectPoints({
                 {lit_room::FrameBR, 417.6, 527.6},
                 {lit_room::F, 340.08, 391.94},
                 {lit_room::WallTL, 175.74, 258.41},
                 {lit_room::WallBL, 175.74, 463.84},
                 {lit_room::WallBR, 394.34, 486.9},
                 {lit_room::WallTR, 394.34, 215.58},
                 {lit_room::L1, 435.96, 115.52},
                 {lit_room::L, 435.96, 507.2},
                 {lit_room::A, 278.88, 170.6},
                 {lit_room::B, 278.88, 262.4},
                 {lit_room::P1, 298.88, 140},
                 {lit_room::P2, 228.21, 248.13},
                 {lit_room::P2f, 228.21, 469.37},
                 {lit_room::A1, 278.88, 511.12},
                 {lit_room::P3f, 292.75, 476.18},
                 {lit_room::P3, 292.75, 235.49},
                 {lit_room::BStar, 292.75, 284.02},
             });
         },
         [] { bt::Driver({"press 11"}); },
         [] {
             ASSERT_EQ(StepIndex, 12);
             ExpectPoints({
                 {lit_room::PA1, 73.72, 508.47},
                 {lit_room::PB1, 134.93, 481.69},
                 {lit_room::PN1, 96.9, 513.13},
                 {lit_room::PM1, 154.49, 484.43},
                 {lit_room::PA, 73.72, 421.77},
                 {lit_room::PB, 134.93, 414.92},
                 {lit_room::PN, 96.9, 298.93},
                 {lit_room::PM, 154.49, 320.96},
                 {lit_room::P4f, 167.43, 467.47},
                 {lit_room::P4, 167.43, 329.52},
                 {lit_room::ShadowEnd, 153.74, 324.57},
             });
             EXPECT_NEAR(lit_room::P[lit_room::Back].x, -505.8, 0.06);
         },
         [] { bt::Driver({"press 13"}); },
         [] {
             ASSERT_EQ(StepIndex, 25);
             ExpectPoints({
                 {lit_room::T50, 242.04, 519.44},  {lit_room::T51, 265.57, 488.84},   {lit_room::T52, 167.25, 506.69},
                 {lit_room::T53, 205.5, 481.29},   {lit_room::T54, 242.04, 435.8},    {lit_room::T55, 265.57, 425.27},
                 {lit_room::T56, 167.25, 431.41},  {lit_room::T57, 205.5, 422.68},    {lit_room::Top, 220.56, 428.08},
                 {lit_room::Foot, 220.56, 497.01}, {lit_room::Leg60, 235.71, 470.17}, {lit_room::Leg61, 235.71, 435.43},
                 {lit_room::W62, 264.25, 473.18},  {lit_room::S64, 264.25, 443.98},   {lit_room::W63, 195.27, 465.9},
                 {lit_room::S65, 195.27, 439.32},  {lit_room::W66, 272.33, 474.03},   {lit_room::S67, 272.33, 428.52},
                 {lit_room::W68, 213.96, 467.87},  {lit_room::S69, 213.96, 425.78},   {lit_room::S70, 203.27, 433.53},
                 {lit_room::S71, 259.64, 427.93},
             });
         }});
    EXPECT_TRUE(ran);
}

constexpr COLORREF DarkBlue = 12451840, Red = 255, Black = 0, White = 16777215;
constexpr COLORREF DarkGrey = 4605510, Rose = 10526940;
constexpr COLORREF OwnGrey = 11842740, CastGrey = 9868950;

// The colour at design point (x, y).
COLORREF At(double x, double y) { return GetPixel(ScreenDC, Trunc(x * ScaleX), Trunc(y * ScaleY)); }

// Whether a pixel of the colour lies within a pixel of the design point.
bool ColourNear(double x, double y, COLORREF colour) {
    const int cx = Trunc(x * ScaleX), cy = Trunc(y * ScaleY);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (GetPixel(ScreenDC, cx + dx, cy + dy) == colour) return true;
    return false;
}

// A point t of the way from (x1, y1) to (x2, y2).
struct Along {
    double x1, y1, x2, y2;
    double X(double t) const { return x1 + t * (x2 - x1); }
    double Y(double t) const { return y1 + t * (y2 - y1); }
};

// What the two redrawing steps keep and take away: step 10 keeps the rod's
// shadow 3-A on the ceiling and drops the red ray (L)-B; step 23 keeps the
// shadow of the picture and drops the picture's construction lines N-F.
// Each case: the step pressed up to, a point of a line drawn before it, the
// colour there before and after the step.
struct Redraw {
    const char* name;
    int before;  // steps pressed after opening before the redraw
    Along line;
    double t;
    COLORREF drawn, after;
};

const Redraw Redraws[] = {
    {"rod shadow on the ceiling", 9, {292.75, 235.49, 278.88, 170.6}, 0.5, Black, Black},
    {"ray (L)-B", 9, {435.96, 507.2, 278.88, 262.4}, 0.4, Red, White},
    {"picture shadow", 22, {167.43, 329.52, 153.74, 324.57}, 0.5, Black, Black},
};

TEST(Illustration16_27, RedrawnRoomKeepsTheFinishedShadowsOnly) {
    for (const Redraw& c : Redraws) {
        SCOPED_TRACE(c.name);
        for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
            const std::string presses = "press " + std::to_string(c.before);
            const bool ran = bt::RunMorlin({[&] {
                                                bt::Driver({"open 16.27", presses.c_str()});
                                            },
                                            [&] {
                                                ASSERT_EQ(StepIndex, c.before + 1);
                                                EXPECT_TRUE(ColourNear(c.line.X(c.t), c.line.Y(c.t), c.drawn));
                                            },
                                            [] { bt::Driver({"press 1"}); },
                                            [&] {
                                                EXPECT_TRUE(ColourNear(c.line.X(c.t), c.line.Y(c.t), c.after));
                                                if (c.after == White) {
                                                    EXPECT_FALSE(ColourNear(c.line.X(c.t), c.line.Y(c.t), c.drawn));
                                                }
                                            }},
                                           size);
            EXPECT_TRUE(ran);
        }
    }
}

// After the last step: the table top is rose in front of the dark shadow of
// the top on the back wall, the leg's floor shadow runs black from its foot
// towards the wall, no red construction line of the corners is left, and
// a further press changes nothing.
TEST(Illustration16_27, LastStepShowsTheTableBeforeItsShadow) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 16.27", "press 38"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 39);
                 // Inside the top, away from the leg.
                 EXPECT_EQ(At(190, 429), Rose);
                 // Inside the visible shadow, above the top's far edge.
                 EXPECT_EQ(At(255, 438), DarkGrey);
                 // Halfway along the floor shadow of the leg.
                 const Along leg{220.56, 497.01, 235.71, 470.17};
                 EXPECT_TRUE(ColourNear(leg.X(0.5), leg.Y(0.5), Black));
                 // The red lines of step 36: (L1)-p53 and (L)-p57, away from others.
                 const Along floor{205.5, 481.29, 435.96, 115.52}, ray{435.96, 507.2, 205.5, 422.68};
                 for (double t : {0.3, 0.6}) {
                     EXPECT_FALSE(ColourNear(floor.X(t), floor.Y(t), Red)) << t;
                     EXPECT_FALSE(ColourNear(ray.X(t), ray.Y(t), Red)) << t;
                 }
             },
             [] { bt::Driver({"press 1"}); }, [] { EXPECT_EQ(StepIndex, 39); }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// The fills of 16.26: after each step that puts a ray figure out in white
// the jamb's face and the soffit are whole again; the last picture shows
// the own shadows, the cast shadows on the ground and in the niche and the
// lit part of the back wall, and a further press changes nothing.
struct Fill {
    const char* what;
    double x, y;
    COLORREF colour;
};

// Each ray figure runs down the jamb's face along the vertical of its arch
// point; the step that puts it out in white paints the face again.  The
// step pressed up to, the x of the vertical put out at that step.
struct PutOut {
    int presses;
    double x;
};
constexpr PutOut PutOuts[] = {{59, 223.28}, {60, 232.24}, {61, 244.25}};

TEST(Illustration16_26, KeepsTheShadowFillsWhole) {
    const Fill finalFills[] = {
        {"jamb face", 240, 380, OwnGrey},
        {"soffit", 230, 245, OwnGrey},
        {"side face", 400, 300, OwnGrey},
        {"shadow on the ground", 470, 430, CastGrey},
        {"shadow on the niche floor", 250, 471, CastGrey},
        {"shadow of the jamb on the back wall", 266, 400, CastGrey},
        {"shadow of the arch on the back wall", 300, 268, CastGrey},
        {"lit back wall", 320, 400, White},
    };
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        for (const PutOut& c : PutOuts) {
            const std::string script = "press " + std::to_string(c.presses);
            const bool ran = bt::RunMorlin({[&] {
                                                bt::Driver({"open 16.26", script.c_str()});
                                            },
                                            [&] {
                                                for (double y : {330.0, 380.0, 430.0})
                                                    EXPECT_EQ(At(c.x, y), OwnGrey) << "jamb at " << c.x << ", " << y
                                                                                   << " after step " << c.presses;
                                            }},
                                           size);
            EXPECT_TRUE(ran);
        }
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 16.26", "press 63"});
                                        },
                                        [&] {
                                            ASSERT_EQ(StepIndex, 64);
                                            for (const Fill& f : finalFills)
                                                EXPECT_EQ(At(f.x, f.y), f.colour) << f.what;
                                        },
                                        [] { bt::Driver({"press 1"}); }, [] { EXPECT_EQ(StepIndex, 64); }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace
