// Chapter 14, problems 14.97 to 14.114: what the constructions find, read
// from the problem's own point table once the last step is drawn.  The
// table keeps x, the horizontal projection's y and the frontal one's
// (design units), so a point of space is (x, y, z) up to the signs of its
// axes, and distances and right angles can be checked directly.
#include <cmath>

#include "chapters/ch14/ch14_97.h"
#include "tests/browser_harness.h"
#include "tests/ch14_points.h"

namespace {

struct P3 {
    double x, y, z;
};
// The item of the case being checked ("14.97"), whose own points Space and
// the checks read.
std::string OpenedItem;
ProblemPoints Opened() { return PointsOf(OpenedItem); }
P3 Space(int i) {
    const ProblemPoints points = Opened();
    return {points.x[i], points.y[i], points.z[i]};
}
P3 Minus(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double DotOf(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(P3 a) { return std::sqrt(DotOf(a, a)); }
// The distance of p from the line through a and b.
double FromLine(P3 p, P3 a, P3 b) {
    const P3 d = Minus(b, a), w = Minus(p, a);
    const double t = DotOf(w, d) / DotOf(d, d);
    return Norm(Minus(w, {d.x * t, d.y * t, d.z * t}));
}

struct Case {
    const char* open;
    int presses;
    int stepCount;
    void (*check)();
};

// 14.97: the point of contact L lies on the sphere, OL is perpendicular to
// the bisector A1 and to AL, so the plane through b and L touches it.
void TangentPlaneTouchesTheSphere() {
    using plane_tangent_along_bisector::A, plane_tangent_along_bisector::B, plane_tangent_along_bisector::C,
        plane_tangent_along_bisector::O, plane_tangent_along_bisector::One, plane_tangent_along_bisector::L;
    const P3 ol = Minus(Space(L), Space(O));
    EXPECT_NEAR(Norm(ol), plane_tangent_along_bisector::Found().sphereRadius, 0.05);
    EXPECT_NEAR(DotOf(ol, Minus(Space(One), Space(A))) / Norm(ol), 0, 0.05);
    EXPECT_NEAR(DotOf(ol, Minus(Space(L), Space(A))) / Norm(ol), 0, 0.05);
    // The bisector: 1 is as far from AB as from AC.
    EXPECT_NEAR(FromLine(Space(One), Space(A), Space(B)), FromLine(Space(One), Space(A), Space(C)), 0.01);
}

// 14.98: the centre is as far from AB as from AC, and the radius drawn is
// that distance plus one unit.
void SphereTouchesBothSides() {
    using sphere_touching_angle::A, sphere_touching_angle::B, sphere_touching_angle::C, sphere_touching_angle::O;
    const double toAB = FromLine(Space(O), Space(A), Space(B));
    const double toAC = FromLine(Space(O), Space(A), Space(C));
    EXPECT_NEAR(toAB, toAC, 0.05);
    EXPECT_NEAR(toAC, 70.04, 0.05);
    EXPECT_NEAR(sphere_touching_angle::Found().drawnRadius, toAC + 1, 0.05);
}

P3 Cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// 14.99: the centre lies R from the plane (a, f), N is the foot of the
// perpendicular from O to a, and A lies on ON close to the sphere (the
// drawn ellipse's half-axis is 1.5 units short of the exact one).
void NearestPointLiesOnThePerpendicular() {
    namespace nearest = sphere_point_nearest_line;
    const int O = nearest::O, U = nearest::U, V = nearest::V, P = nearest::LineAStart, Q = nearest::Q, N = nearest::N,
              Apt = nearest::Apt;
    const P3 normal = Cross(Minus(Space(V), Space(U)), Minus(Space(Q), Space(P)));
    EXPECT_NEAR(std::fabs(DotOf(Minus(Space(O), Space(P)), normal)) / Norm(normal),
                sphere_point_nearest_line::Found().sphereRadius, 0.05);
    EXPECT_NEAR(DotOf(Minus(Space(N), Space(O)), Minus(Space(Q), Space(P))), 0, 0.5);
    EXPECT_NEAR(FromLine(Space(Apt), Space(O), Space(N)), 0, 0.6);
    EXPECT_NEAR(Norm(Minus(Space(Apt), Space(O))), sphere_point_nearest_line::Found().sphereRadius, 2.0);
}

// 14.100: A lies d = 0.6 R from the sphere, K on the sphere, and the line
// AK touches it at K and is perpendicular to the frontal f.
void TangentFromTheFoundPoint() {
    using tangent_square_to_frontal::O, tangent_square_to_frontal::F1, tangent_square_to_frontal::F2,
        tangent_square_to_frontal::A, tangent_square_to_frontal::K;
    const double r = tangent_square_to_frontal::Found().sphereRadius;
    EXPECT_NEAR(Norm(Minus(Space(A), Space(O))), 1.6 * r, 0.05);
    EXPECT_NEAR(Norm(Minus(Space(K), Space(O))), r, 0.05);
    EXPECT_NEAR(FromLine(Space(O), Space(A), Space(K)), r, 0.05);
    EXPECT_NEAR(DotOf(Minus(Space(K), Space(A)), Minus(Space(F2), Space(F1))), 0, 0.5);
}

// 14.101: BL rises at 30 degrees, EB = EL, and the section is isosceles
// with its base B1C1 at 30 degrees as well (height is the frontal y, the
// horizontal y the depth).
double Rise(P3 a, P3 b) { return std::atan2(std::fabs(a.z - b.z), std::hypot(a.x - b.x, a.y - b.y)) * 180 / M_PI; }
void SectionIsIsosceles() {
    using pyramid_isosceles_section::B, pyramid_isosceles_section::A1, pyramid_isosceles_section::L,
        pyramid_isosceles_section::E, pyramid_isosceles_section::B1, pyramid_isosceles_section::C1;
    EXPECT_NEAR(Rise(Space(B), Space(L)), 30, 0.05);
    EXPECT_NEAR(Rise(Space(B1), Space(C1)), 30, 0.05);
    EXPECT_NEAR(Norm(Minus(Space(E), Space(B))), Norm(Minus(Space(E), Space(L))), 0.05);
    EXPECT_NEAR(Norm(Minus(Space(A1), Space(B1))), Norm(Minus(Space(A1), Space(C1))), 0.05);
    EXPECT_NEAR(Norm(Minus(Space(A1), Space(B1))), 108.44, 0.05);
}

// 14.102: the inclination of the ellipse of axes 1 : 2, the auxiliary
// cone's base and the horizontal h' tangent to it from T'.
void PlaneThroughKMakesTheRatio() {
    using cone_section_ratio::H, cone_section_ratio::K, cone_section_ratio::T;
    EXPECT_NEAR(std::atan(-cone_section_ratio::Found().majorAxisSlope) * 180 / M_PI, 50.78, 0.02);
    EXPECT_NEAR(cone_section_ratio::Found().auxiliaryBase, 62.47, 0.02);
    const P3 t{Opened().x[T], Opened().y[T], 0}, hp{Opened().x[H], Opened().y[H], 0},
        k{Opened().x[K], Opened().y[K], 0};
    EXPECT_NEAR(FromLine(k, t, hp), cone_section_ratio::Found().auxiliaryBase, 0.02);
    EXPECT_GT(Opened().x[H],
              Opened().x[K] - cone_section_ratio::Found().auxiliaryBase);  // the contact point of larger x
}

// 14.103: the normal OA rises at 45 degrees and makes 30 with the frontal
// plane (90 - α and 90 - β), and N lies on it and on the sphere.
void NormalMakesTheGivenAngles() {
    using plane_tangent_at_two_angles::O, plane_tangent_at_two_angles::A, plane_tangent_at_two_angles::N;
    const P3 n = Minus(Space(A), Space(O));
    EXPECT_NEAR(Rise(Space(O), Space(A)), 45, 0.05);
    EXPECT_NEAR(std::asin(std::fabs(n.y) / Norm(n)) * 180 / M_PI, 30, 0.05);
    EXPECT_NEAR(Norm(Minus(Space(N), Space(O))), plane_tangent_at_two_angles::Found().sphereRadius, 0.05);
    EXPECT_NEAR(FromLine(Space(N), Space(O), Space(A)), 0, 0.05);
}

// 14.104: the normal rises at 30 degrees and makes 30 with the frontal
// plane, and the centre O is as far from the plane Σ (through A, normal n)
// as from the horizontal plane through M.
void CentreIsEquallyFarFromBothPlanes() {
    using sphere_centre_from_top_point::A, sphere_centre_from_top_point::M, sphere_centre_from_top_point::C,
        sphere_centre_from_top_point::D, sphere_centre_from_top_point::O;
    const P3 n = Minus(Space(D), Space(C));
    EXPECT_NEAR(Rise(Space(C), Space(D)), 30, 0.05);
    EXPECT_NEAR(std::asin(std::fabs(n.y) / Norm(n)) * 180 / M_PI, 30, 0.05);
    const double toSigma = std::fabs(DotOf(Minus(Space(O), Space(A)), n)) / Norm(n);
    EXPECT_NEAR(toSigma, std::fabs(Opened().z[M] - Opened().z[O]), 0.5);
}

// 14.106: both segments 6-9 and 7-10 are horizontal, of length d, and
// join b to a (the table keeps a and b by their drawn ends).
void SegmentsHaveTheGivenLength() {
    using horizontal_segment_of_length::P6, horizontal_segment_of_length::P7, horizontal_segment_of_length::P9,
        horizontal_segment_of_length::P10, horizontal_segment_of_length::A1s, horizontal_segment_of_length::A1e,
        horizontal_segment_of_length::B1s, horizontal_segment_of_length::B1e;
    for (const auto& [b, a] : {std::pair{P6, P9}, std::pair{P7, P10}}) {
        EXPECT_NEAR(Opened().z[a], Opened().z[b], 1e-9);
        EXPECT_NEAR(std::hypot(Opened().x[a] - Opened().x[b], Opened().y[a] - Opened().y[b]),
                    horizontal_segment_of_length::Found().givenLength, 0.05);
        EXPECT_NEAR(FromLine({Opened().x[a], Opened().y[a], 0}, {Opened().x[A1s], Opened().y[A1s], 0},
                             {Opened().x[A1e], Opened().y[A1e], 0}),
                    0, 0.01);
        EXPECT_NEAR(FromLine({Opened().x[b], Opened().y[b], 0}, {Opened().x[B1s], Opened().y[B1s], 0},
                             {Opened().x[B1e], Opened().y[B1e], 0}),
                    0, 0.01);
    }
}

// 14.107: both turned positions lie in the frontal plane (on the axis in
// the plan), as far from the centre O as A, and in the plane of rotation
// (perpendicular to the axis of rotation through A).
void TurnedPointsLieInTheFrontalPlane() {
    using point_turned_into_frontal_plane::A, point_turned_into_frontal_plane::I1, point_turned_into_frontal_plane::I2,
        point_turned_into_frontal_plane::O, point_turned_into_frontal_plane::A1, point_turned_into_frontal_plane::A2;
    const P3 axis = Minus(Space(I2), Space(I1));
    for (int p : {A1, A2}) {
        EXPECT_NEAR(Opened().y[p], 310, 1e-9);
        EXPECT_NEAR(Norm(Minus(Space(p), Space(O))), Norm(Minus(Space(A), Space(O))), 0.1);
        EXPECT_NEAR(DotOf(Minus(Space(p), Space(A)), axis) / Norm(axis), 0, 0.1);
    }
}

// 14.108: each solution n (through S and 5 or 6, whose horizontal
// projection lies on n') makes with m in space the angle ϕ that m' and n'
// make in the plan.
void SolutionsMakeTheAngleOfThePlan() {
    using angle_projecting_true::S, angle_projecting_true::M, angle_projecting_true::P5, angle_projecting_true::P6;
    const double phi = std::atan(angle_projecting_true::Found().slopeOfN) * 180 / M_PI;
    EXPECT_NEAR(phi, 40.60, 0.01);
    const P3 m = Minus(Space(M), Space(S));
    for (int p : {P5, P6}) {
        const P3 point{Opened().x[p],
                       Opened().y[S] + angle_projecting_true::Found().slopeOfN * (Opened().x[p] - Opened().x[S]),
                       Opened().z[p]};
        const P3 n = Minus(point, Space(S));
        EXPECT_NEAR(std::acos(DotOf(m, n) / (Norm(m) * Norm(n))) * 180 / M_PI, phi, 0.05);
    }
}

// 14.110: the turned centre O1 lies r from the point of contact K, K lies
// on the cone (its distance from the axis grows with its height as the
// base radius over the cone's height), and O1 stays on the circle a.
void TurnedSphereTouchesTheCone() {
    using sphere_turned_to_cone::S, sphere_turned_to_cone::BaseL, sphere_turned_to_cone::O, sphere_turned_to_cone::O1,
        sphere_turned_to_cone::K;
    EXPECT_NEAR(Norm(Minus(Space(O1), Space(K))), sphere_turned_to_cone::Found().sphereRadius, 0.05);
    const double radial = std::hypot(Opened().x[K] - Opened().x[S], Opened().y[K] - Opened().y[S]);
    EXPECT_NEAR(radial / (Opened().z[S] - Opened().z[K]),
                sphere_turned_to_cone::Found().coneBase / (Opened().z[S] - Opened().z[BaseL]), 1e-6);
    EXPECT_NEAR(std::hypot(Opened().x[O1] - Opened().x[S], Opened().z[O1] - Opened().z[O]),
                sphere_turned_to_cone::Found().circleA, 1e-6);
    EXPECT_NEAR(Opened().y[O1], Opened().y[O], 1e-9);
}

const Case Cases[] = {
    {"open 14.97", 17, 18, TangentPlaneTouchesTheSphere},
    {"open 14.98", 19, 20, SphereTouchesBothSides},
    {"open 14.99", 16, 17, NearestPointLiesOnThePerpendicular},
    {"open 14.100", 17, 18, TangentFromTheFoundPoint},
    {"open 14.101", 22, 23, SectionIsIsosceles},
    {"open 14.102", 18, 19, PlaneThroughKMakesTheRatio},
    {"open 14.103", 10, 11, NormalMakesTheGivenAngles},
    {"open 14.104", 14, 15, CentreIsEquallyFarFromBothPlanes},
    {"open 14.106", 11, 12, SegmentsHaveTheGivenLength},
    {"open 14.107", 14, 15, TurnedPointsLieInTheFrontalPlane},
    {"open 14.108", 14, 15, SolutionsMakeTheAngleOfThePlan},
    {"open 14.110", 13, 14, TurnedSphereTouchesTheCone},
};

class Construction : public testing::TestWithParam<Case> {};

TEST_P(Construction, LastStepFindsThePointsSought) {
    const Case c = GetParam();
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[&] {
                                            bt::Driver({c.open, "press " + std::to_string(c.presses)});
                                        },
                                        [&] {
                                            ASSERT_EQ(StepIndex, c.stepCount);
                                            OpenedItem = c.open + 5;
                                            c.check();
                                        },
                                        // A press past the end draws nothing and stays.
                                        [&] { bt::Driver({"press"}); }, [&] { EXPECT_EQ(StepIndex, c.stepCount); }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.open + 5;
    for (char& ch : name)
        if (ch == '.') ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Chapter14, Construction, testing::ValuesIn(Cases), CaseName);

}  // namespace
