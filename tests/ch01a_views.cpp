// Chapter 1, illustrations 1.1-1.9: the scaled three-plane drawing of 1.3
// keeps its ticks and points inside its planes at every screen shape, the
// temporary dashed pens of 1.2 and 1.8 leave no handle behind, and an
// illustration opened again starts from its own first picture; the two
// pictures of the trihedral 1.4 draws keep each point's links.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "tests/browser_harness.h"

namespace {

// Whether every pixel of the device rectangle [x1, x2) x [y1, y2) is white.
bool AllWhite(double x1, double y1, double x2, double y2) {
    for (int y = Trunc(y1); y < Trunc(y2); ++y)
        for (int x = Trunc(x1); x < Trunc(x2); ++x)
            if (GetPixel(ScreenDC, x, y) != 0xFFFFFF) return false;
    return true;
}


// Monge's drawing keeps a point's links: plan and front on one upright,
// front and profile on one level, plan and profile meeting on Monge's line;
// the oblique picture shows the frontal plane as Monge's drawing does, and
// its corner of the links on Y level with the plan and plumb under the
// profile.  A point on each side of every axis.
TEST(TrihedralPictures, KeepEachPointsLinks) {
    constexpr Pt origin{300, 200};
    constexpr TrihedralPictures trihedral{origin};
    constexpr double recede = 0.35;
    for (const Pt3 p : {Pt3{40, 25, 60}, Pt3{-30, 70, -15}, Pt3{120, -40, 5}}) {
        const Pt plan = trihedral.Of(p, Projection::Plan), front = trihedral.Of(p, Projection::Front),
                 profile = trihedral.Of(p, Projection::Profile), turn = trihedral.OnMongeLine(p);
        EXPECT_EQ(plan.x, front.x);
        EXPECT_EQ(front.y, profile.y);
        EXPECT_EQ(turn.y, plan.y);
        EXPECT_EQ(turn.x, profile.x);
        EXPECT_EQ(turn.x - origin.x, turn.y - origin.y);  // on the line at 45 degrees
        const Pt frontSeen = trihedral.Oblique(FootOnPlane(p, Projection::Front), recede);
        EXPECT_EQ(frontSeen.x, front.x);
        EXPECT_EQ(frontSeen.y, front.y);
        const Pt onY = trihedral.Oblique({0, p.y, 0}, recede);
        EXPECT_EQ(onY.y, trihedral.Oblique(FootOnPlane(p, Projection::Plan), recede).y);
        EXPECT_EQ(onY.x, trihedral.Oblique(FootOnPlane(p, Projection::Profile), recede).x);
    }
    // X runs left, Z up, and a depth recedes down to the right.
    EXPECT_LT(trihedral.Oblique({10, 0, 0}, recede).x, origin.x);
    EXPECT_LT(trihedral.Oblique({0, 0, 10}, recede).y, origin.y);
    const Pt deep = trihedral.Oblique({0, 10, 0}, recede);
    EXPECT_GT(deep.x, origin.x);
    EXPECT_EQ(deep.x - origin.x, deep.y - origin.y);
}

struct Size {
    int width, height;
};
void PrintTo(const Size& size, std::ostream* os) { *os << size.width << "x" << size.height; }

// 1.3 after its last step: A and B of the second half lie within the plane
// frame and in proportion to it, and the nine ticks of every half-axis lie
// within the axis, whatever the shape of the screen.
class Monge13 : public ::testing::TestWithParam<Size> {};

TEST_P(Monge13, TicksAndPointsStayOnThePlanes) {
    const Size size = GetParam();
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.3", "press 21"}); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 22);
        // The drawing's points are design units: the same at every size.
        using namespace unfolded_trihedral::Frame;
        const double left = Origin.x - PlaneSide, right = Origin.x + PlaneSide;
        const double top = Origin.y - PlaneSide, bottom = Origin.y + PlaneSide;
        EXPECT_LE(9 * MongeTick, PlaneSide);
        // A', B' in the horizontal plane, A'', B'' in the frontal one, A''',
        // B''' in the profile one, as Monge's drawing places them.
        using namespace unfolded_trihedral::SegmentScene;
        static constexpr TrihedralPictures drawing{Origin};
        const auto plan = [](int i) { return drawing.Of(P[i], Projection::Plan); };
        const auto front = [](int i) { return drawing.Of(P[i], Projection::Front); };
        const auto profile = [](int i) { return drawing.Of(P[i], Projection::Profile); };
        for (const int point : {A, B}) {
            EXPECT_GE(plan(point).x, left);
            EXPECT_LE(plan(point).x, Origin.x);
            EXPECT_GE(plan(point).y, Origin.y);
            EXPECT_LE(plan(point).y, bottom);
            EXPECT_GE(front(point).y, top);
            EXPECT_LE(profile(point).x, right);
        }
        // A (20, 40, 60) and B (80, 70, -20) in proportion to the plane
        // side of 102 coordinate units (255 design units), across and down.
        const double u = PlaneSide / 102;
        EXPECT_NEAR((Origin.x - plan(A).x) / u, 20, 1e-6);
        EXPECT_NEAR((plan(A).y - Origin.y) / u, 40, 1e-6);
        EXPECT_NEAR((Origin.y - front(A).y) / u, 60, 1e-6);
        EXPECT_NEAR((profile(A).x - Origin.x) / u, 40, 1e-6);
        EXPECT_NEAR((Origin.x - plan(B).x) / u, 80, 1e-6);
        EXPECT_NEAR((plan(B).y - Origin.y) / u, 70, 1e-6);
        EXPECT_NEAR((Origin.y - front(B).y) / u, -20, 1e-6);
        EXPECT_NEAR((profile(B).x - Origin.x) / u, 70, 1e-6);
    });
    bt::Options options;
    options.width = size.width;
    options.height = size.height;
    EXPECT_TRUE(bt::RunMorlin(steps, options));
}

INSTANTIATE_TEST_SUITE_P(Screens, Monge13,
                         ::testing::Values(Size{800, 600}, Size{1600, 1200}, Size{1920, 1080}, Size{1280, 1024}));

// The dashed pen that 1.2 creates for one line (slot 234) and the pens of
// its own colour that the shaded cylinder of 2.17 (its upright cylinder,
// the step the shade is drawn in) creates line by line (slot 236) are
// deleted and their slots emptied, step after step.
TEST(Chapter1, TemporaryPensLeaveNoHandle) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.2", "press 3"}); });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 4);
        EXPECT_EQ(GdiSlots[234], nullptr);
        bt::Key(27);
        bt::Driver({"open 2.17", "press 26"});
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 27);
        // The shade stands about the cylinder's axis, design (650, 140).
        const double s = ScaleX, t = ScaleY;
        EXPECT_FALSE(AllWhite(630 * s, 120 * t, 670 * s, 160 * t));
        EXPECT_EQ(GdiSlots[236], nullptr);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Opened again, 1.4 starts from the first scene's box (its first picture
// again, the second scene's figure gone) and 1.5 from its first axis (its
// first picture again).
TEST(Chapter1, ReopenedIllustrationsStartAfresh) {
    std::vector<bt::Step> steps;
    std::string box;
    steps.push_back([] { bt::Driver({"open 1.4"}); });
    steps.push_back([&box] {
        EXPECT_EQ(StepIndex, 1);
        box = bt::ScreenBytes();
        bt::Driver({"press 11"});
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 12);
        EXPECT_NEAR(figure_in_three_views::Found().figure.right, 215, 1e-9);
        bt::Key(27);
        bt::Driver({"open 1.4"});
    });
    steps.push_back([&box] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_NEAR(figure_in_three_views::Found().boxCorner.x, 65, 1e-9);
        EXPECT_NEAR(figure_in_three_views::Found().boxCorner.y, 35, 1e-9);
        EXPECT_TRUE(bt::ScreenBytes() == box);
        bt::Key(27);
        bt::Driver({"open 1.5"});
    });
    // 1.5's first picture, then five presses that move its axis, then the
    // first picture again.
    std::string first;
    steps.push_back([&first] {
        EXPECT_EQ(StepIndex, 1);
        first = bt::ScreenBytes();
        bt::Driver({"press 5"});
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 6);
        EXPECT_EQ(segment_on_two_views::Found().axisY, 320);
        bt::Key(27);
        bt::Driver({"open 1.5"});
    });
    steps.push_back([&first] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_EQ(segment_on_two_views::Found().axisY, 300);
        EXPECT_TRUE(bt::ScreenBytes() == first);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace

namespace {

// The labels that 1.3 and 1.4 remove with white rectangles leave nothing
// behind: no descender, italic overhang or subscript digit pokes out of its
// rectangle, whatever the shape of the screen.
class LabelErasures : public ::testing::TestWithParam<Size> {};

TEST_P(LabelErasures, LeaveNoCrumbs) {
    const Size size = GetParam();
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.3", "press 5"}); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 6);
        // The scene keeps design units: each place times the scale.
        const double s = ScaleX, t = ScaleY, R = unfolded_trihedral::Frame::PlaneSide;
        // The label "A' (x, y, 0)" and the letter П1 with its subscript, by
        // where the oblique picture shows A' and the end of Y.
        using namespace unfolded_trihedral::UnfoldingScene;
        const unfolded_trihedral::Findings seen = unfolded_trihedral::Found();
        const Pt a1 = seen.planOfA, e = seen.yAxisEnd;
        EXPECT_TRUE(AllWhite((a1.x + 3) * s, (a1.y + 5) * t, (a1.x + 92) * s, (a1.y + 29) * t));
        // (on wide screens the link line of the unfolded A' crosses the
        // letter's place lower down: the rows above it)
        const double below = std::min((e.y + 34) * t, (unfolded_trihedral::Frame::Origin.y + P[A].y) * t - 2);
        EXPECT_TRUE(AllWhite((e.x - R - 6) * s, (e.y + 4) * t, (e.x - R + 22) * s, below));
        bt::Key(27);
        bt::Driver({"open 1.4", "press 27"});
    });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 28);
        const double s = ScaleX, t = ScaleY;
        const figure_in_three_views::FigurePlaces f = figure_in_three_views::Found().figure;
        // The figure keeps design units: each place times the scale.
        const double xa = f.right * s, xb = f.left * s, zc = f.top * t, za = f.base * t, ua = f.profileFar * s,
                     ub = f.profileNear * s;
        const double ya = f.planFar * t, yb = f.planNear * t;
        // The axis letters of the three views, inside their rectangles and
        // clear of the view edges.
        EXPECT_TRUE(AllWhite(xb - 21 * s, ya - 18 * t, xb - 3 * s, ya - 2));
        EXPECT_TRUE(AllWhite(xb - 24 * s, za + 3, xb - 3 * s, za + 21 * t));
        EXPECT_TRUE(AllWhite(xa + 6 * s, zc - 20 * t, xa + 25 * s, zc - 3));
        EXPECT_TRUE(AllWhite(ua - 18 * s, zc - 20 * t, ua - 2, zc - 3 * t));
        EXPECT_TRUE(AllWhite(ub + 4 * s, za + 3 * t, ub + 23 * s, za + 21 * t));
        EXPECT_TRUE(AllWhite(xa + 5 * s, yb + 10 * t, xa + 24 * s, yb + 28 * t));
    });
    bt::Options options;
    options.width = size.width;
    options.height = size.height;
    EXPECT_TRUE(bt::RunMorlin(steps, options));
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelErasures,
                         ::testing::Values(Size{800, 600}, Size{1152, 864}, Size{1280, 1024}, Size{1920, 1080}));

}  // namespace
