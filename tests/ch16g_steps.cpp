// Chapter 16, items 21 to 23: the points the constructions find, the curve
// of the cylinder's cast shadow, and the label that 16.21 writes again
// after wiping it.
#include <cmath>
#include <utility>
#include <vector>

#include "chapters/ch16/ch16_21.h"
#include "tests/browser_harness.h"

namespace {

namespace solids = simple_solids;

// A constructed point of 16.22 after a number of presses, by name in the
// table of its scene, in design units (the values the drawings are checked
// against, to a tenth).
struct SolidPoint {
    int presses;
    Pt3 (*stored)(int);  // the entry of the scene's table
    int point;
    double x, y;
};
// An entry of a scene's table of points.
template <auto& Table>
Pt3 EntryOf(int i) {
    return Table[i];
}

// clang-format off
namespace sun = solids::sun_behind;
namespace side = solids::side_lit;
namespace cyl = solids::cylinder_about_p;
const SolidPoint SimpleSolidsPoints[] = {
    // scene 1: the hidden corners and the shadows of the top corners
    {0, EntryOf<sun::Points>, sun::BackBase, 162.6, 389.5},     {0, EntryOf<sun::Points>, sun::BackTop, 162.6, 322.4},
    {0, EntryOf<sun::Points>, sun::NearShadow, 239.0, 412.0},   {0, EntryOf<sun::Points>, sun::RightShadow, 253.6, 383.4},
    {0, EntryOf<sun::Points>, sun::BackShadow, 205.0, 369.3},   {0, EntryOf<sun::Points>, sun::ShadowBehindEdge, 217.35, 372.9},
    // scene 2: rays parallel to the picture plane
    {6, EntryOf<side::Points>, side::NearShadow, 767, 476},    {6, EntryOf<side::Points>, side::RightShadow, 763.15, 414.4},
    {6, EntryOf<side::Points>, side::BackShadow, 689.7, 389.5},
    // the cylinder
    {12, EntryOf<cyl::Points>, cyl::BaseTangent1, 286.3, 432},  {12, EntryOf<cyl::Points>, cyl::BaseTangent2, 133.7, 432},
    {12, EntryOf<cyl::Points>, cyl::SquareFront1, 319.0, 510},  {12, EntryOf<cyl::Points>, cyl::SquareBack2, 151.3, 390},
    {12, EntryOf<cyl::Points>, cyl::PrismBack1, 268.7, 201.5},  {12, EntryOf<cyl::Points>, cyl::T1, 264.8, 492.7},
    {12, EntryOf<cyl::Points>, cyl::T2, 177.3, 395.2},          {12, EntryOf<cyl::Points>, cyl::Top1, 264.8, 165.6},
    {12, EntryOf<cyl::Points>, cyl::Top2, 177.3, 199.7},        {12, EntryOf<cyl::Points>, cyl::Shadow1, 450.8, 361.9},
    {12, EntryOf<cyl::Points>, cyl::Shadow2, 355.2, 335.5},     {12, EntryOf<cyl::Points>, cyl::Base3, 252.4, 399.1},
    {12, EntryOf<cyl::Points>, cyl::Top3, 252.4, 198.4},        {12, EntryOf<cyl::Points>, cyl::Shadow3, 401.7, 336.8},
    {12, EntryOf<cyl::Points>, cyl::RightContour, 289.4, 357.6}, {12, EntryOf<cyl::Points>, cyl::BaseBackAtT1, 264.8, 406.3},
    {12, EntryOf<cyl::Points>, cyl::TopBackAtT1, 264.8, 195.9}, {12, EntryOf<cyl::Points>, cyl::TopTangent1, 286.3, 187},
};
// clang-format on

// 16.21's points after its first press, by name in its own table: the
// shadows, the competing points and their secondary projections.
struct LitTrianglePoint {
    lit_triangle::Point point;
    double x, y;
};
const LitTrianglePoint LitTrianglePoints[] = {
    {lit_triangle::As, 496.8, 376.0}, {lit_triangle::Bs, 466.4, 392.1},  {lit_triangle::Cs, 592.8, 403.3},
    {lit_triangle::P12, 68.9, 106.1}, {lit_triangle::P1_1, 68.9, 506.5}, {lit_triangle::P2_1, 68.9, 373.0},
};

TEST(Shadows16_21, LitTriangleFindsItsPoints) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 16.21"}); },
                                    [] {
                                        for (const LitTrianglePoint& c : LitTrianglePoints) {
                                            EXPECT_NEAR(lit_triangle::P[c.point].x, c.x, 0.15) << "point " << c.point;
                                            EXPECT_NEAR(lit_triangle::P[c.point].y, c.y, 0.15) << "point " << c.point;
                                        }
                                    }},
                                   bt::Size(800, 600));
    EXPECT_TRUE(ran);
}

// Each scene of 16.22 finds its points in its own table, at the places its
// construction gives them after 0, 6 and 12 presses.
TEST(Shadows16_22, ConstructionsFindTheirPoints) {
    for (int presses : {0, 6, 12}) {
        std::vector<SolidPoint> cases;
        for (const SolidPoint& c : SimpleSolidsPoints)
            if (c.presses == presses) cases.push_back(c);
        SCOPED_TRACE(testing::Message() << "16.22 after " << presses << " presses");
        const bool ran = bt::RunMorlin(
            {[presses] {
                 if (presses) bt::Driver({std::string("open 16.22"), "press " + std::to_string(presses)});
                 else bt::Driver({"open 16.22"});
             },
             [cases] {
                 for (const SolidPoint& c : cases) {
                     EXPECT_NEAR(c.stored(c.point).x, c.x, 0.15) << "point " << c.point;
                     EXPECT_NEAR(c.stored(c.point).y, c.y, 0.15) << "point " << c.point;
                 }
             }},
            bt::Size(800, 600));
        EXPECT_TRUE(ran);
    }
}

// 16.23: the square, the footprint, the body and the shadows, once the
// scene is computed.
struct SolidsPoint {
    solids_in_perspective::Point point;
    double x, y;
};
const SolidsPoint SolidsPoints[] = {
    // clang-format off
    {solids_in_perspective::E1, -579, 290},
    {solids_in_perspective::F, 609, 135},
    {solids_in_perspective::P4, 324.7, 315.4},
    {solids_in_perspective::P3_1, 489, 404.6},
    {solids_in_perspective::P4_1, 324.7, 386.9},
    {solids_in_perspective::BackFoot, 327.6, 409.5},
    {solids_in_perspective::LeftFoot, 248.3, 443.2},
    {solids_in_perspective::N1, 399.4, 418.9},
    {solids_in_perspective::B1, 334.1, 459.1},
    {solids_in_perspective::P6, 244.1, 514.5},
    {solids_in_perspective::BackBase, 327.6, 348.3},
    {solids_in_perspective::N, 399.4, 352.9},
    {solids_in_perspective::B, 334.1, 420.8},
    {solids_in_perspective::C, 399.4, 206.7},
    {solids_in_perspective::G, 327.6, 212.9},
    {solids_in_perspective::Side14BehindBody, 248.3, 363.9},
    {solids_in_perspective::P7_1, 497.5, 396.4},
    {solids_in_perspective::P8, 515.8, 278.7},
    {solids_in_perspective::As, 411, 367.2},
    {solids_in_perspective::Cs, 442.2, 325.6},
    {solids_in_perspective::Gs, 375.3, 323.3},
    {solids_in_perspective::P3s, 512.2, 395.3},
    {solids_in_perspective::Shadow34BehindSide23, 444.4, 388.7},
    {solids_in_perspective::ShadowOfCGBehindNC, 399.4, 324.1},
    // clang-format on
};

TEST(Illustration16_23, ConstructionFindsItsPoints) {
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 16.23"}); },
         [] {
             for (const SolidsPoint& c : SolidsPoints) {
                 EXPECT_NEAR(solids_in_perspective::P[c.point].x, c.x, 0.15) << "point " << c.point;
                 EXPECT_NEAR(solids_in_perspective::P[c.point].y, c.y, 0.15) << "point " << c.point;
             }
         }},
        bt::Size(800, 600));
    EXPECT_TRUE(ran);
}

// The top base of the cylinder lies above the horizon, so its vertical
// semi-axis comes out negative; the shadow of the top circle still runs
// from next to 1* to next to 2* through 3*'s neighbourhood, every point a
// number (the lines from L1 all meet the base), and the closing corners
// follow it.
TEST(Illustration16_22, ShadowOfTheTopCircleRunsFrom1StarTo2Star) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038), bt::Size(1000, 500)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 16.22", "press 24"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 25);
                                            EXPECT_NEAR(cyl::TopMinorAxis(), -20.77, 0.01);
                                            const auto contour = cyl::ShadowContour();
                                            constexpr int end = cyl::TopCircleShadowEnd;
                                            EXPECT_NEAR(contour[1].x, cyl::Points[cyl::Shadow1].x, 3);
                                            EXPECT_NEAR(contour[1].y, cyl::Points[cyl::Shadow1].y, 3);
                                            // The lines turn fast near the tangent.
                                            EXPECT_NEAR(contour[end - 1].x, cyl::Points[cyl::Shadow2].x, 6);
                                            EXPECT_NEAR(contour[end - 1].y, cyl::Points[cyl::Shadow2].y, 6);
                                            double nearest3 = 1e9;
                                            for (int i = 0; i <= end; ++i) {
                                                EXPECT_GT(contour[i].x, 300) << i;
                                                EXPECT_LT(contour[i].x, 500) << i;
                                                nearest3 = std::min(
                                                    nearest3, std::hypot(contour[i].x - cyl::Points[cyl::Shadow3].x,
                                                                         contour[i].y - cyl::Points[cyl::Shadow3].y));
                                            }
                                            EXPECT_LT(nearest3, 2);
                                            // The closing corners after 2*: the right contour's point, its foot, T1.
                                            EXPECT_EQ(contour[end + 1].x, Trunc(cyl::Points[cyl::RightContour].x));
                                            EXPECT_EQ(contour[end + 3].x, Trunc(cyl::Points[cyl::T1].x));
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// Step 16 wipes the mark of radius 3 at the base centre O: no
// pixel of its blue ring is left, at any size.
TEST(Illustration16_22, WipedCentreMarkLeavesNoRing) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038), bt::Size(1024, 768), bt::Size(1600, 1200)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 16.22", "press 16"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 17);
                                            const POINT o = {DevX(cyl::Points[cyl::O].x), DevY(cyl::Points[cyl::O].y)};
                                            const int r = Trunc(3 * ScaleY) + 2;
                                            for (int y = o.y - r; y <= o.y + r; ++y)
                                                for (int x = o.x - r; x <= o.x + r; ++x)
                                                    EXPECT_NE(GetPixel(ScreenDC, x, y), RGB(0, 0, 190))
                                                        << "at " << x << "," << y;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// The black ink of a device box.
std::vector<std::pair<int, int>> BlackIn(int x0, int y0, int x1, int y1) {
    std::vector<std::pair<int, int>> ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (GetPixel(ScreenDC, x, y) == RGB(0, 0, 0)) ink.emplace_back(x, y);
    return ink;
}

// Step 4 wipes the label of B1 and writes it again after the label font of
// step 3 is gone: the letter and its index come back in their own fonts,
// pixel for pixel what step 0 wrote.
TEST(Illustration16_21, WipedLabelOfB1ComesBackInItsFonts) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        static std::vector<std::pair<int, int>> atStart;
        auto box = [] {
            const double x = Trunc(317.5 * ScaleX), y = Trunc(435 * ScaleY);
            return BlackIn(Trunc(x - 24 * ScaleX), Trunc(y - 28 * ScaleY), Trunc(x), Trunc(y - 2 * ScaleY));
        };
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 16.21"}); },
                                        [box] {
                                            atStart = box();
                                            EXPECT_GT(atStart.size(), 20u);
                                            bt::Driver({"press 4"});
                                        },
                                        [box] {
                                            ASSERT_EQ(StepIndex, 5);
                                            EXPECT_EQ(box(), atStart);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace

namespace {

// 16.23 step 13 erases the line from the top corner to F1 by drawing it
// again in white; the line crossed the body's vertical edges BA and NC
// and ran into F1 beside the other lines that end there.  None of them
// keeps a white notch: down the middle of each edge and along the lines
// into F1 every pixel is inked.
TEST(Illustration16_23, ErasedLineToF1LeavesNoNotch) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038), bt::Size(1600, 1200)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 16.23", "press 13"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 14);
                 using namespace solids_in_perspective;
                 // An entry at its whole device pixel, as the drawing places it.
                 const auto at = [](int i) { return POINT{DevX(P[i].x), DevY(P[i].y)}; };
                 auto inked = [](int x, int y) { return GetPixel(ScreenDC, x, y) != RGB(255, 255, 255); };
                 // The edges: the column of the device corner, rows clear of
                 // the marks at their ends.
                 for (int edge : {A, C}) {
                     const int bottom = edge == A ? B : N;
                     const int x = at(edge).x;
                     for (int y = at(edge).y + Trunc(4 * ScaleY); y < at(bottom).y - Trunc(4 * ScaleY); ++y)
                         EXPECT_TRUE(inked(x, y)) << "edge " << edge << " at " << x << "," << y;
                 }
                 // The line from A into F1, outside the marks at its ends.
                 const POINT a = at(A), f = at(F1);
                 for (int x = a.x + Trunc(6 * ScaleX); x < f.x - Trunc(6 * ScaleX); ++x) {
                     const int y = Trunc(a.y + double(f.y - a.y) * (x - a.x) / (f.x - a.x));
                     EXPECT_TRUE(inked(x, y) || inked(x, y - 1) || inked(x, y + 1)) << "A-F1 at " << x << "," << y;
                 }
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

}  // namespace
