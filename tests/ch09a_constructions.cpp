// Chapter 9: the points the constructions find, against the geometry.
#include <algorithm>
#include <cmath>
#include <utility>

#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "tests/browser_harness.h"

namespace {

// A point (x, y) of a view lies on the ellipse of centre (cx, cy) and
// semi-axes a, b to within tol along the normal.
double EllipseResidue(double x, double y, double cx, double cy, double a, double b) {
    const double u = (x - cx) / a, v = (y - cy) / b;
    return std::sqrt(u * u + v * v) - 1;
}

struct Shape {
    int width, height;
};

// 9.2 has every point of its construction by step 1 on any shape of
// window: the points 5' and 6' lie on the base, A' and B' on m' and on the
// generators S'5' and S'6', A' left of B', and A'', B'' on m''.
class Cone9_2 : public testing::TestWithParam<Shape> {};

TEST_P(Cone9_2, EveryPointIsComputedOnAnyShape) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 9.2", "press 1"});
         },
         [] {
             using namespace line_meets_cone;
             ASSERT_EQ(StepIndex, 2);
             for (int i : {P1, Trace2, P3, Trace4, Base5, Base6, A, B}) {
                 EXPECT_TRUE(std::isfinite(P[i].x) && std::isfinite(P[i].y)) << i;
                 EXPECT_LT(std::fabs(P[i].x), 2 * 800) << i;
             }
             EXPECT_NEAR(EllipseResidue(P[Base5].x, P[Base5].y, BaseX, BaseY, BaseA, BaseB), 0, 1e-6);
             EXPECT_NEAR(EllipseResidue(P[Base6].x, P[Base6].y, BaseX, BaseY, BaseA, BaseB), 0, 1e-6);
             EXPECT_LT(P[A].x, P[B].x);
             const double planSlope = Slope({P[MLeft].x, P[MLeft].y}, {P[MRight].x, P[MRight].y});
             const double frontSlope = Slope({P[MLeft].x, P[MLeft].z}, {P[MRight].x, P[MRight].z});
             for (int i : {A, B}) {
                 EXPECT_NEAR(P[i].y, PointAtX({P[MLeft].x, P[MLeft].y}, planSlope, P[i].x).y, 1e-6) << i;
                 EXPECT_NEAR(P[i].z, PointAtX({P[MLeft].x, P[MLeft].z}, frontSlope, P[i].x).y, 1e-6) << i;
             }
             // Each meeting point lies on one of the two generators.
             auto onGenerator = [](int i, int base) {
                 const double k = Slope({P[Apex].x, P[Apex].y}, {P[base].x, P[base].y});
                 return std::fabs(P[i].y - PointAtX({P[Apex].x, P[Apex].y}, k, P[i].x).y) < 1e-6;
             };
             EXPECT_TRUE(onGenerator(A, Base5) || onGenerator(A, Base6));
             EXPECT_TRUE(onGenerator(B, Base5) || onGenerator(B, Base6));
         }},
        bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Cone9_2,
                         testing::Values(Shape{800, 600}, Shape{1384, 1038}, Shape{800, 800}, Shape{1600, 900},
                                         Shape{700, 600}, Shape{640, 480}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// 9.1: M and N lie on the section circle and on the line's new projection,
// and their horizontal projections on m'; 9.3: A' and B' on m' and on the
// generators through 6' and 5'.
TEST(Constructions9, MeetingPointsLieOnBothFigures) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 9.1", "press 9"});
         },
         [] {
             // The section circle's radius is half the chord 1'2'; the new
             // projection of m runs through its new ends, m' through its
             // given ones.
             using namespace line_meets_sphere;
             const double radius = std::hypot(P[Chord2].x - P[Chord1].x, P[Chord2].y - P[Chord1].y) / 2;
             const double newSlope = Slope({P[NewEnd1].x, P[NewEnd1].y}, {P[NewEnd2].x, P[NewEnd2].y});
             const double planSlope = Slope({P[End1].x, P[End1].y}, {P[End2].x, P[End2].y});
             for (auto [inNew, inPlan] : {std::pair{NewM, M}, std::pair{NewN, N}}) {
                 EXPECT_NEAR(std::hypot(P[inNew].x - P[NewC].x, P[inNew].y - P[NewC].y), radius, 1e-6) << inNew;
                 EXPECT_NEAR(P[inNew].y, PointAtX({P[NewEnd1].x, P[NewEnd1].y}, newSlope, P[inNew].x).y, 1e-6) << inNew;
                 EXPECT_NEAR(P[inPlan].y, PointAtX({P[End1].x, P[End1].y}, planSlope, P[inPlan].x).y, 1e-6) << inPlan;
             }
             EXPECT_LT(P[NewM].x, P[NewN].x);
         },
         [] {
             bt::Driver({"open 9.3", "press 10"});
         },
         [] {
             // m' runs through the ends of m; A' lies on the generator
             // through 6', B' on the one through 5'.
             using namespace line_meets_cylinder;
             const double mSlope = Slope({P[MStart].x, P[MStart].y}, {P[MEnd].x, P[MEnd].y});
             for (auto [meeting, base] : {std::pair{A, Base6}, std::pair{B, Base5}}) {
                 EXPECT_NEAR(P[meeting].y, PointAtX({P[MStart].x, P[MStart].y}, mSlope, P[meeting].x).y, 1e-6)
                     << meeting;
                 EXPECT_NEAR(P[meeting].y, PointAtX({P[base].x, P[base].y}, GeneratorPlanSlope, P[meeting].x).y, 1e-6)
                     << meeting;
             }
         }},
        bt::Size(800, 600));
    EXPECT_TRUE(ran);
}

}  // namespace

namespace {

// 9.8: the eight generator positions end on the vertex of the ellipse,
// where the half-chord is nought at every window height, and the section's
// two outlines close on a vertex.
class Conoid9_8 : public testing::TestWithParam<int> {};

TEST_P(Conoid9_8, TheLastPositionIsTheVertex) {
    const int h = GetParam();
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 9.8"}); },
                                    [] {
                                        const ConoidGenerator& vertex = ConoidGenerators.back();
                                        EXPECT_DOUBLE_EQ(vertex.far.y, ConoidDirectrix.y);
                                        EXPECT_DOUBLE_EQ(vertex.near.y, ConoidDirectrix.y);
                                        EXPECT_NEAR(vertex.far.x, ConoidDirectrix.x + ConoidDirectrix.a, 1e-9);
                                        for (std::size_t i = 0; i + 1 < ConoidGenerators.size(); ++i)
                                            EXPECT_LT(ConoidGenerators[i].far.y, ConoidGenerators[i].near.y) << i;
                                        bt::Driver({"press 57"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 58);
                                        // The outlines close on the device: their last corner
                                        // is the first one's pixel.
                                        const POINT planFirst = PixelPoint(Dev(SectionPlanOutline.front()));
                                        const POINT planLast = PixelPoint(Dev(SectionPlanOutline.back()));
                                        const POINT frontFirst = PixelPoint(Dev(SectionFrontOutline.front()));
                                        const POINT frontLast = PixelPoint(Dev(SectionFrontOutline.back()));
                                        EXPECT_EQ(planFirst.x, planLast.x);
                                        EXPECT_EQ(planFirst.y, planLast.y);
                                        EXPECT_EQ(frontFirst.x, frontLast.x);
                                        EXPECT_EQ(frontFirst.y, frontLast.y);
                                    }},
                                   bt::Size(h * 4 / 3, h));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Heights, Conoid9_8, testing::Values(600, 768, 1038, 1200, 997));

// 9.7 takes 78 presses, two point cycles of twenty and fourteen points, a
// step table entry a press; the 78th only counts and later presses change
// nothing.
TEST(Cylinder9_7, SeventyEightPresses) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 9.7", "press 76"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 77);
                                        bt::Driver({"press 3"});
                                    },
                                    [] { EXPECT_EQ(StepIndex, 78); }});
    EXPECT_TRUE(ran);
}

// 9.7's section points against the plane and the cylinder as the figure
// gives them: the plane by its traces (h' from their meeting point on the
// axis to its far end in the horizontal view, f'' to its far end in the
// frontal one), the cylinder by its base curve.  Every point lies on the
// base curve in the horizontal view and, in the frontal one, at the plane's
// height over that point; in the second example, whose horizontal trace
// cuts the base, every point also lies on the part of the cylinder that the
// plane cuts above the base, from A round the back to B.
struct Section9_7 {
    double meetX, planEndX, planEndY, frontEndX, frontEndY;  // the traces
    double baseX, baseY, baseA, baseB;                       // the base curve
    // The frontal y of the plane's point over the horizontal point (x, y):
    // the plane through the meeting point spanned by the two traces, depth
    // and height measured from the axis y = 250.
    double FrontY(double x, double y) const {
        const double ux = planEndX - meetX, ud = planEndY - 250;    // along h', height 0
        const double vx = frontEndX - meetX, vz = 250 - frontEndY;  // along f'', depth 0
        const double nx = ud * vz, nd = -ux * vz, nz = -ud * vx;    // their cross product
        return 250 + (nx * (x - meetX) + nd * (y - 250)) / nz;
    }
    double Residue(double x, double y) const { return EllipseResidue(x, y, baseX, baseY, baseA, baseB); }
    // A frontal point of the section with no horizontal y: either of the
    // base curve's two points at its x carries the plane there.
    bool OnSection(Pt front) const {
        const double u = (front.x - baseX) / baseA;
        if (std::fabs(u) > 1 + 1e-9) return false;
        const double dy = baseB * std::sqrt(std::max(0.0, 1 - u * u));
        return std::fabs(FrontY(front.x, baseY - dy) - front.y) < 1e-6 ||
               std::fabs(FrontY(front.x, baseY + dy) - front.y) < 1e-6;
    }
};
const Section9_7 Circular9_7 = {440, 210, 560, 60, 5, 180, 390, 110, 110};
const Section9_7 Elliptic9_7 = {430, 210, 550, 45, 5, 205, 400, 150, 100};

// Each point of a cycle, its front and plan one entry of the table: on the
// base curve in the plan, on the plane in the front, clear of the others.
void ExpectCyclePoints(const Section9_7& s, PointFamily cycle, bool aboveBase) {
    using right_cylinder_cut::P;
    for (int j = 0; j < cycle.count; ++j) {
        const Pt3 m = P[cycle(j)];
        EXPECT_NEAR(s.Residue(m.x, m.y), 0, 1e-9) << "point " << j;
        EXPECT_NEAR(m.z, s.FrontY(m.x, m.y), 1e-6) << "point " << j;
        if (aboveBase) {
            EXPECT_LE(m.z, 250 + 1e-9) << "point " << j << " lies below the base";
        }
        for (int k = 0; k < j; ++k)
            EXPECT_GT(std::hypot(m.x - P[cycle(k)].x, m.y - P[cycle(k)].y), 1) << "points " << k << ", " << j;
    }
}

TEST(Cylinder9_7, SectionPointsLieOnThePlaneAndTheCylinder) {
    using namespace right_cylinder_cut;
    ExpectCyclePoints(Circular9_7, CircularCycle, false);
    for (int i : CircularSection) {
        const Pt p = ProjectionOf(P[i], Projection::Front);
        EXPECT_TRUE(Circular9_7.OnSection(p)) << p.x << ", " << p.y;
    }
    ExpectCyclePoints(Elliptic9_7, EllipticCycle, true);
    for (int i : EllipticSection) {
        const Pt p = ProjectionOf(P[i], Projection::Front);
        EXPECT_TRUE(Elliptic9_7.OnSection(p)) << p.x << ", " << p.y;
        EXPECT_LE(p.y, 250 + 1e-9) << p.x;
    }
    // It closes along the axis, from B'' back to A''.
    EXPECT_NEAR(P[EllipticSection(EllipticSamples)].z, 250, 1e-9);
    EXPECT_NEAR(P[EllipticSection(EllipticSamples + 1)].z, 250, 1e-9);
}

}  // namespace
