// Chapter 15, item 25: what the steps of 15.25 leave on the screen.
#include <cmath>
#include <string>
#include <vector>

#include "chapters/ch15/ch15_20.h"
#include "tests/browser_harness.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Blue = 0xbe0000;

COLORREF At(int x, int y) { return GetPixel(ScreenDC, x, y); }
COLORREF AtDesign(double x, double y) { return At(Trunc(x * ScaleX), Trunc(y * ScaleY)); }

// The sizes the pictures are checked at: the 800x600 design, a client in
// the second band and the full-HD client.
const bt::Options Sizes[] = {bt::Size(800, 600), bt::Size(1024, 768), bt::Size(1384, 1038)};

// With the pages hidden, the labels of the first steps are black whatever
// text colour was selected before step 0 (the browser's open sets black,
// but a card frame leaves its title's red or grey, and no page sets black
// while hidden).  The labels S1, P1 and h2 of step 1 hold black ink and no
// other.
TEST(Illustration15_25, LabelsAreBlackWithTheTextHidden) {
    struct Box {
        const char* label;
        double x0, y0, x1, y1;  // design units, clear of every line and mark
    };
    const Box boxes[] = {
        {"S1", 113, 528, 140, 552},
        {"P1", 128, 462, 150, 483},
        {"h2", 11, 274, 30, 294},
    };
    for (const auto& size : Sizes) {
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 15.25"}); },
                                        [&boxes] {
                                            TextHidden = 1;
                                            SetTextColor(ScreenDC, 255);  // a hovered card's title
                                            ClearScreen();
                                            StepIndex = 0;
                                            Illustration15_25();
                                            Illustration15_25();
                                            ASSERT_EQ(StepIndex, 2);
                                            for (const Box& b : boxes) {
                                                int black = 0;
                                                for (int y = Trunc(b.y0 * ScaleY); y < Trunc(b.y1 * ScaleY); ++y)
                                                    for (int x = Trunc(b.x0 * ScaleX); x < Trunc(b.x1 * ScaleX); ++x) {
                                                        const COLORREF c = At(x, y);
                                                        if (c == 0) ++black;
                                                        else ASSERT_EQ(c, White) << b.label << " at " << x << "," << y;
                                                    }
                                                EXPECT_GT(black, 10) << b.label;
                                            }
                                            TextHidden = 0;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// Step 13 erases the first elevation with its labels but stops above the
// plan's back corner (170, 346.667): the corner's thick edges keep their
// ink, while the first ground line k2 (y 316.667) is gone left of the
// elevation.
TEST(Illustration15_25, LowHorizonKeepsThePlan) {
    for (const auto& size : Sizes) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.25", "press 13"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 14);
                                            const int cx = Trunc(170 * ScaleX), cy = Trunc(346.667 * ScaleY);
                                            int blue = 0;
                                            for (int y = cy - 1; y <= cy + 1; ++y)
                                                for (int x = cx - 3; x <= cx + 3; ++x)
                                                    if (At(x, y) == Blue) ++blue;
                                            EXPECT_GE(blue, 4) << "the plan's back corner";
                                            for (double x = 20; x < 80; x += 0.5)
                                                ASSERT_EQ(AtDesign(x, 316.667), White) << x;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// The last step erases the lines to P that ran on from the openings' back
// feet: nothing is left of them between the back plane and P (away from
// the front jambs they passed behind), and P keeps its mark.
TEST(Illustration15_25, FrontalPerspectiveLeavesNoCrumbs) {
    struct Stretch {
        double x, y;    // the back foot (design units); the line runs to P (400, 420)
        double t0, t1;  // the part checked, as fractions of the way to P
    };
    // clang-format off
    const Stretch stretches[] = {
        {358.75, 487.5, 0.1, 0.75},   // short of the letter P
        {441.25, 487.5, 0.1, 0.75},
        {538.75, 487.5, 0.1, 0.4},    // then behind the jambs x 475, 455 and 441.25
        {538.75, 487.5, 0.75, 0.9},
    };
    // clang-format on
    for (const auto& size : Sizes) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.25", "press 78"});
                                        },
                                        [&stretches] {
                                            ASSERT_EQ(StepIndex, 79);
                                            for (const Stretch& s : stretches)
                                                for (double t = s.t0; t <= s.t1; t += 0.005) {
                                                    const int x = Trunc((s.x + t * (400 - s.x)) * ScaleX);
                                                    const int y = Trunc((s.y + t * (420 - s.y)) * ScaleY);
                                                    for (int dy = -1; dy <= 1; ++dy)
                                                        for (int dx = -1; dx <= 1; ++dx)
                                                            ASSERT_EQ(At(x + dx, y + dy), White)
                                                                << "from " << s.x << " at t " << t;
                                                }
                                            const POINT p = PixelPoint(DrawnAt(PictureAndViewpoint::FrontalPoints(),
                                                                               PictureAndViewpoint::frontal::FrontalP));
                                            EXPECT_EQ(At(p.x, p.y), Blue) << "P";
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// At 800x600 the device points are the construction's design values
// truncated: each stage computes its points at its first step, and the
// corners, vanishing points and arc ends land where the geometry puts them.
TEST(Illustration15_25, StagesPutTheirPointsWhereTheGeometryDoes) {
    struct Case {
        const char* point;
        int entry, x, y;
    };
    struct Stage {
        int presses;                // further key presses before its checks
        const Drawing& (*table)();  // the construction's table at that step
        std::vector<Case> points;
    };
    using namespace PictureAndViewpoint;
    const std::vector<Stage> stages = {
        {0,
         BlockPoints,
         {{"plan's back corner", block::BackC, 170, 346},
          {"3 on k1", block::T3, 235, 445},
          {"right top", block::NormalRightTop, 555, 476},
          {"back foot", block::NormalBackFoot, 526, 514},
          {"back top of the raised block", block::LowBackTop, 526, 340},
          {"back bottom of the raised block", block::LowBackBottom, 526, 370}}},
        {20,
         AnglePoints,
         {{"right corner", angle::PlanRight, 710, 332},
          {"right top of (а)", angle::ARightTop, 702, 210},
          {"left bottom of (а)", angle::ALeftBottom, 635, 261},
          {"right bottom of (б)", angle::BRightBottom, 694, 130},
          {"right top of (б)", angle::BRightTop, 694, 90},
          {"arc end", angle::AArc1, 682, 468}}},
        {8,
         AnglePoints,
         {{"arc end towards the copy's left corner", angle::CArcL, 217, 475},
          {"the other arc end", angle::CArcR, 237, 468},
          {"right top of the copy's perspective", angle::CRightTop, 217, 210}}},
        {5,
         AnglePoints,
         {{"back top under the high horizon", angle::HBackTop, 657, 87},
          {"right bottom", angle::HRightBottom, 702, 151}}},
        {7,
         BuildingPoints,
         {{"K", building::VK, 45, 460},
          {"L", building::VL, 780, 460},
          {"P", building::VP, 412, 460},
          {"apex of the ridges", building::RidgeApex, 398, 355},
          {"left ridge height", building::LeftRidgeHeight, 206, 349},
          {"right ridge height", building::RightRidgeHeight, 624, 341},
          {"inner corner", building::InnerV, 395, 528}}},
        {30,
         FrontalPoints,
         {{"right back arch behind the front arch", frontal::BackArchCrossing, 479, 337},
          {"right back arch's centre", frontal::RightBackArchCentre, 497, 375},
          {"back foot of the right jamb", frontal::RightBackJamb, 538, 487}}},
    };
    std::vector<bt::Step> steps = {[] { bt::Driver({"open 15.25"}); }};
    for (const Stage& s : stages) {
        if (s.presses) steps.push_back([&s] { bt::Driver({"press " + std::to_string(s.presses)}); });
        steps.push_back([&s] {
            for (const Case& c : s.points) {
                const POINT p = PixelPoint(DrawnAt(s.table(), c.entry));
                EXPECT_EQ(p.x, c.x) << c.point << " at step " << StepIndex - 1;
                EXPECT_EQ(p.y, c.y) << c.point << " at step " << StepIndex - 1;
            }
        });
    }
    EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(800, 600)));
}

// The red Δ of the raised front edge (step 15) is printed again in white
// at step 18, before the line from the right bottom to K that runs through
// it: nothing of the Δ is left, not even a fringe, and the line keeps every
// pixel.
TEST(Illustration15_25, DeltaOfTheFrontEdgeIsErasedWhole) {
    // The Δ's columns, clear of the back edge (x 526.94); the rows, clear of
    // the line from the front bottom to L above them.
    const double x0 = 515, x1 = 525, y0 = 364, y1 = 381;
    // The y of the line from the low block's right bottom to its K at device x.
    const auto lineY = [](int x) {
        using namespace PictureAndViewpoint;
        const POINT a = PixelPoint(DrawnAt(BlockPoints(), block::LowRightBottom)),
                    b = PixelPoint(DrawnAt(BlockPoints(), block::KLowPerspective));
        return a.y + double(x - a.x) * (b.y - a.y) / (b.x - a.x);
    };
    for (const auto& size : Sizes) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 15.25", "press 17"});
                                        },
                                        [=] {
                                            ASSERT_EQ(StepIndex, 18);
                                            int red = 0;
                                            for (int y = Trunc(y0 * ScaleY); y < Trunc(y1 * ScaleY); ++y)
                                                for (int x = Trunc(x0 * ScaleX); x < Trunc(x1 * ScaleX); ++x)
                                                    red += At(x, y) == 255;
                                            EXPECT_GT(red, 10) << "the Δ before step 18";
                                            bt::Driver({"press 1"});
                                        },
                                        [=] {
                                            for (int x = Trunc(x0 * ScaleX); x < Trunc(x1 * ScaleX); ++x) {
                                                bool onLine = false;
                                                for (int y = Trunc(y0 * ScaleY); y < Trunc(y1 * ScaleY); ++y) {
                                                    const COLORREF c = At(x, y);
                                                    const bool near = std::fabs(y - lineY(x)) <= 1.5;
                                                    if (near && c == 255) onLine = true;
                                                    if (!near) {
                                                        ASSERT_EQ(c, White) << x << "," << y;
                                                    }
                                                }
                                                EXPECT_TRUE(onLine) << "the line to K at x " << x;
                                            }
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace
