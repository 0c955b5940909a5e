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

// 9.2 computes every point of its construction at step 1 on any shape of
// window: the points 5' and 6' lie on the base, A' and B' on m' and on the
// generators S'5' and S'6', A' left of B', and A'', B'' on m''.
class Cone9_2 : public testing::TestWithParam<Shape> {};

TEST_P(Cone9_2, EveryPointIsComputedOnAnyShape) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 9.2", "press 1"});
         },
         [] {
             using namespace ill9_2;
             ASSERT_EQ(StepIndex, 2);
             for (int i : {P1, Trace2, P3, Trace4, Base5, Base6, A, B}) {
                 EXPECT_TRUE(std::isfinite(X[i]) && std::isfinite(Y[i])) << i;
                 EXPECT_LT(std::fabs(X[i]), 2 * 800) << i;
             }
             EXPECT_NEAR(EllipseResidue(X[Base5], Y[Base5], BaseX, BaseY, BaseA, BaseB), 0, 1e-6);
             EXPECT_NEAR(EllipseResidue(X[Base6], Y[Base6], BaseX, BaseY, BaseA, BaseB), 0, 1e-6);
             EXPECT_LT(X[A], X[B]);
             const double planSlope = Slope(X[MLeft], Y[MLeft], X[MRight], Y[MRight]);
             const double frontSlope = Slope(X[MLeft], Z[MLeft], X[MRight], Z[MRight]);
             for (int i : {A, B}) {
                 EXPECT_NEAR(Y[i], LineYAt(X[MLeft], Y[MLeft], planSlope, X[i]), 1e-6) << i;
                 EXPECT_NEAR(Z[i], LineYAt(X[MLeft], Z[MLeft], frontSlope, X[i]), 1e-6) << i;
             }
             // Each meeting point lies on one of the two generators.
             auto onGenerator = [](int i, int base) {
                 const double k = Slope(X[Apex], Y[Apex], X[base], Y[base]);
                 return std::fabs(Y[i] - LineYAt(X[Apex], Y[Apex], k, X[i])) < 1e-6;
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
             using namespace ill9_1;
             const double radius = std::hypot(X[Chord2] - X[Chord1], Y[Chord2] - Y[Chord1]) / 2;
             const double newSlope = Slope(X[NewEnd1], Y[NewEnd1], X[NewEnd2], Y[NewEnd2]);
             const double planSlope = Slope(X[End1], Y[End1], X[End2], Y[End2]);
             for (auto [inNew, inPlan] : {std::pair{NewM, M}, std::pair{NewN, N}}) {
                 EXPECT_NEAR(std::hypot(X[inNew] - X[NewC], Y[inNew] - Y[NewC]), radius, 1e-6) << inNew;
                 EXPECT_NEAR(Y[inNew], LineYAt(X[NewEnd1], Y[NewEnd1], newSlope, X[inNew]), 1e-6) << inNew;
                 EXPECT_NEAR(Y[inPlan], LineYAt(X[End1], Y[End1], planSlope, X[inPlan]), 1e-6) << inPlan;
             }
             EXPECT_LT(X[NewM], X[NewN]);
         },
         [] {
             bt::Driver({"open 9.3", "press 10"});
         },
         [] {
             // m' runs through the ends of m; A' lies on the generator
             // through 6', B' on the one through 5'.
             using namespace ill9_3;
             const double mSlope = Slope(X[MStart], Y[MStart], X[MEnd], Y[MEnd]);
             for (auto [meeting, base] : {std::pair{A, Base6}, std::pair{B, Base5}}) {
                 EXPECT_NEAR(Y[meeting], LineYAt(X[MStart], Y[MStart], mSlope, X[meeting]), 1e-6) << meeting;
                 EXPECT_NEAR(Y[meeting], LineYAt(X[base], Y[base], CylinderGeneratorPlanSlope, X[meeting]), 1e-6)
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
                                        const ConoidGenerator& vertex = ConoidGenerators[7];
                                        EXPECT_DOUBLE_EQ(vertex.far.y, ConoidDirectrix.y);
                                        EXPECT_DOUBLE_EQ(vertex.near.y, ConoidDirectrix.y);
                                        EXPECT_NEAR(vertex.far.x, ConoidDirectrix.x + ConoidDirectrix.a, 1e-9);
                                        for (int i = 0; i < 7; ++i)
                                            EXPECT_LT(ConoidGenerators[i].far.y, ConoidGenerators[i].near.y) << i;
                                        bt::Driver({"press 57"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 34);
                                        EXPECT_EQ(SectionPlanOutline[0].x, SectionPlanOutline[20].x);
                                        EXPECT_EQ(SectionPlanOutline[0].y, SectionPlanOutline[20].y);
                                        EXPECT_EQ(SectionFrontOutline[0].x, SectionFrontOutline[20].x);
                                        EXPECT_EQ(SectionFrontOutline[0].y, SectionFrontOutline[20].y);
                                    }},
                                   bt::Size(h * 4 / 3, h));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Heights, Conoid9_8, testing::Values(600, 768, 1038, 1200, 997));

// 9.7 takes 78 presses, two point cycles of twenty and fourteen points; the
// 78th only counts and later presses change nothing.
TEST(Cylinder9_7, SeventyEightPresses) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 9.7", "press 76"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 13);
                                        bt::Driver({"press 3"});
                                    },
                                    [] { EXPECT_EQ(StepIndex, 14); }});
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

void ExpectCyclePoints(const Section9_7& s, int first, int last, bool aboveBase) {
    using namespace ill9_7;
    for (int j = first; j <= last; ++j) {
        const Pt m = SectionFront[j];
        const double planY = CyclePlanY[j];
        EXPECT_NEAR(s.Residue(m.x, planY), 0, 1e-9) << "point " << j;
        EXPECT_NEAR(m.y, s.FrontY(m.x, planY), 1e-6) << "point " << j;
        if (aboveBase) {
            EXPECT_LE(m.y, 250 + 1e-9) << "point " << j << " lies below the base";
        }
        for (int k = first; k < j; ++k)
            EXPECT_GT(std::hypot(m.x - SectionFront[k].x, planY - CyclePlanY[k]), 1) << "points " << k << ", " << j;
    }
}

TEST(Cylinder9_7, SectionPointsLieOnThePlaneAndTheCylinder) {
    for (const Shape shape : {Shape{800, 600}, Shape{1600, 900}}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 9.7", "press 40"});  // the twenty points of the first example
             },
             [] {
                 ASSERT_EQ(StepIndex, 3);
                 ExpectCyclePoints(Circular9_7, 0, 19, false);
                 bt::Driver({"press 1"});  // its whole section
             },
             [] {
                 for (int p = 0; p <= 80; ++p) EXPECT_TRUE(Circular9_7.OnSection(ill9_7::SectionFront[p])) << p;
                 bt::Driver({"press 33"});  // the fourteen points of the second
             },
             [] {
                 ASSERT_EQ(StepIndex, 11);
                 ExpectCyclePoints(Elliptic9_7, 1, 14, true);
                 bt::Driver({"press 1"});  // its truncated section
             },
             [] {
                 using ill9_7::SectionFront;
                 for (int p = 0; p <= 59; ++p) {
                     EXPECT_TRUE(Elliptic9_7.OnSection(SectionFront[p])) << p;
                     EXPECT_LE(SectionFront[p].y, 250 + 1e-9) << p;
                 }
                 // It closes along the axis, from B'' back to A''.
                 EXPECT_NEAR(SectionFront[58].y, 250, 1e-9);
                 EXPECT_NEAR(SectionFront[59].y, 250, 1e-9);
             }},
            bt::Size(shape.width, shape.height));
        EXPECT_TRUE(ran) << shape.width << "x" << shape.height;
    }
}

}  // namespace
