// Chapter 14, problems 14.79 to 14.96: the constructions meet what their
// problems ask, read back from the point table once the last step has run
// (x, the plan's y as depth and the frontal view's y as minus the height, in
// design units), and a press after the last step changes nothing.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "chapters/ch14/ch14_79.h"
#include "tests/browser_harness.h"
#include "tests/ch14_points.h"

namespace {

struct V3 {
    double x, y, z;
};
// The problems' own point names.
namespace pyramid79 = regular_pyramid_on_line;
namespace section80 = isosceles_pyramid_section;
namespace section81 = isosceles_section_on_edges;
namespace pyramid82 = pyramid_of_equal_edges;
namespace apex83 = apex_from_edges;
namespace cylinder84 = cylinder_through_ellipse;
namespace surfaces85 = two_surfaces_sphere;
namespace cone86 = cone_section_points;
namespace cone87 = cone_line_distance;
namespace cone88 = cone_horizontal_point;
namespace pyramid89 = pyramid_on_cone;
namespace distances90 = points_at_distances;
namespace axis91 = sphere_axis_turn;
namespace sphere92 = sphere_on_line;
namespace contact93 = sphere_plane_contact;
namespace tangent94 = tangent_to_cone;
namespace line95 = sphere_and_line;
namespace frontal96 = frontal_contact;

// The item of the case being checked, whose own points P and the checks read.
std::string OpenedItem;
ProblemPoints Opened() { return PointsOf(OpenedItem); }
V3 P(int i) {
    const ProblemPoints points = Opened();
    return {points.x[i], points.y[i], -points.z[i]};
}
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Len(V3 a) { return std::sqrt(Dot(a, a)); }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// The cosine of the angle between two directions.
double Cos(V3 a, V3 b) { return Dot(a, b) / (Len(a) * Len(b)); }
// The distance of p from the line through a and b.
double OffLine(V3 p, V3 a, V3 b) { return Len(Cross(p - a, b - a)) / Len(b - a); }

struct Case {
    const char* item;
    int steps;                    // the step count: presses until the last step has run
    std::function<void()> check;  // on the point table after the last step
};

// clang-format off
const Case Cases[] = {
    // The regular pyramid: a square base about O with AB on a, the apex on
    // the perpendicular at O at the height laid off (190 units for "60").
    {"14.79", 31,
     [] {
         const V3 O = P(pyramid79::O), A = P(pyramid79::A), B = P(pyramid79::B), D = P(pyramid79::D), C = P(pyramid79::C), S = P(pyramid79::S);
         EXPECT_LT(OffLine(A, P(pyramid79::L), P(pyramid79::LineAEnd)), 0.01);
         EXPECT_LT(OffLine(B, P(pyramid79::L), P(pyramid79::LineAEnd)), 0.01);
         EXPECT_NEAR(Len(B - A), Len(D - A), 0.05);
         EXPECT_NEAR(Len(C - B), Len(D - A), 0.05);
         EXPECT_NEAR(Cos(B - A, D - A), 0, 1e-4);
         EXPECT_NEAR(Len(C - O), Len(A - O), 0.05);
         EXPECT_NEAR(Len(D - O), Len(B - O), 0.05);
         EXPECT_NEAR(Cos(S - O, B - A), 0, 1e-4);
         EXPECT_NEAR(Cos(S - O, D - A), 0, 1e-4);
         EXPECT_NEAR(Len(S - O), 190, 0.05);
     }},
    // The section 1-2-5 through a is isosceles: 1 and 2 lie at one height on
    // the edges to the left and front vertices, 5 on the edge to the right
    // vertex, and all three in the plane of a and b.
    {"14.80", 9,
     [] {
         const V3 apex = P(section80::Apex), one = P(section80::One), two = P(section80::Two), five = P(section80::Five);
         const V3 front = {Opened().x[section80::BaseFront], Opened().y[section80::BaseFront], -265};
         EXPECT_LT(OffLine(one, apex, P(section80::BaseLeft)), 0.01);
         EXPECT_LT(OffLine(two, apex, front), 0.01);
         EXPECT_LT(OffLine(five, apex, P(section80::BaseRight)), 0.01);
         const V3 normal = Cross(P(section80::LineAPoint) - one, two - one);
         EXPECT_NEAR(Cos(normal, five - one), 0, 1e-6);
         EXPECT_NEAR(Len(five - one), Len(five - two), 0.01);
     }},
    // C on the third edge S1 at the distance |AB| from B, up to the two
    // units the section circle is drawn wider than the sphere's true cut.
    {"14.81", 18,
     [] {
         const V3 S = P(section81::S), A = P(section81::A), B = P(section81::B), C = P(section81::C);
         EXPECT_LT(OffLine(C, S, P(section81::BaseRight)), 0.01);
         EXPECT_GT(Dot(C - S, P(section81::BaseRight) - C), 0) << "C lies between S and the base";
         EXPECT_NEAR(Len(C - B), Len(A - B), 2.5);
         EXPECT_GT(Len(C - B), Len(A - B));
     }},
    // Equal lateral edges: S on the normal to the base at the centre O of
    // its circumcircle, 120 units (drawn "40") above it.
    {"14.82", 17,
     [] {
         const V3 A = P(pyramid82::A), B = P(pyramid82::B), C = P(pyramid82::C), O = P(pyramid82::O), S = P(pyramid82::S);
         EXPECT_NEAR(Len(O - A), Len(O - B), 0.05);
         EXPECT_NEAR(Len(O - A), Len(O - C), 0.05);
         EXPECT_NEAR(Cos(S - O, B - A), 0, 1e-4);
         EXPECT_NEAR(Cos(S - O, C - A), 0, 1e-4);
         EXPECT_NEAR(Len(S - O), 120, 0.05);
         EXPECT_NEAR(Len(S - A), Len(S - B), 0.05);
         EXPECT_NEAR(Len(S - A), Len(S - C), 0.05);
         EXPECT_NEAR(Opened().z[pyramid82::A], Opened().z[pyramid82::B], 1e-9) << "z of B equals z of A";
     }},
    // The apex at the lengths of the lateral edges, in their own unit of 3.4
    // (40, 60 and 45), above the base.
    {"14.83", 12,
     [] {
         const V3 A = P(apex83::A), B = P(apex83::B), C = P(apex83::C), S = P(apex83::S);
         EXPECT_NEAR(Len(S - A), 136, 0.05);
         EXPECT_NEAR(Len(S - B), 204, 0.05);
         EXPECT_NEAR(Len(S - C), 153, 0.05);
         EXPECT_LT(Opened().z[apex83::S], 220) << "S stands above the horizontal plane";
     }},
    // The cylinder's frontal outline: two parallel generators through A''
    // and C'' at the distance R = |BD| / 2 from O'' on either side.
    {"14.84", 5,
     [] {
         const V3 o = {Opened().x[cylinder84::B], Opened().z[cylinder84::B], 0};
         const V3 e1 = {Opened().x[cylinder84::Gen1Start], Opened().z[cylinder84::Gen1Start], 0}, e2 = {Opened().x[cylinder84::Gen1End], Opened().z[cylinder84::Gen1End], 0}, e3 = {Opened().x[cylinder84::Gen2Start], Opened().z[cylinder84::Gen2Start], 0}, e4 = {Opened().x[cylinder84::Gen2End], Opened().z[cylinder84::Gen2End], 0};
         const double r = (Opened().y[cylinder84::B] - Opened().y[cylinder84::D]) / 2;
         EXPECT_NEAR(OffLine(o, e1, e2), r, 0.01);
         EXPECT_NEAR(OffLine(o, e3, e4), r, 0.01);
         EXPECT_NEAR(std::fabs(Cos(e2 - e1, e4 - e3)), 1, 1e-9);
         EXPECT_LT(OffLine({Opened().x[cylinder84::A], Opened().z[cylinder84::A], 0}, e1, e2), 0.01);
         EXPECT_LT(OffLine({Opened().x[cylinder84::C], Opened().z[cylinder84::C], 0}, e3, e4), 0.01);
         EXPECT_GT(OffLine(e1, e3, e4), 2 * r - 0.01) << "the two generators on either side of O''";
     }},
    // The second ellipse n lies on both surfaces: its ends on the cone's
    // generators, its minor axis equal to m's; the common sphere on the
    // cone's axis touches the cone's generators.
    {"14.85", 18,
     [] {
         auto F = [](int i) { return V3{Opened().x[i], Opened().z[i], 0}; };
         EXPECT_LT(OffLine(F(surfaces85::NRight), F(surfaces85::S), F(surfaces85::BaseRight)), 0.01);
         EXPECT_LT(OffLine(F(surfaces85::NLeft), F(surfaces85::S), F(surfaces85::A)), 0.01);
         EXPECT_NEAR(two_surfaces_sphere::Found().minorAxisN, two_surfaces_sphere::Found().minorAxisM, 0.01);
         const V3 centre = {Opened().x[surfaces85::S], Opened().z[surfaces85::SphereCentre], 0};
         EXPECT_NEAR(OffLine(centre, F(surfaces85::S), F(surfaces85::BaseRight)), two_surfaces_sphere::Found().minorAxisM, 0.05);
         EXPECT_NEAR(OffLine(centre, F(surfaces85::S), F(surfaces85::A)), two_surfaces_sphere::Found().minorAxisM, 0.05);
         EXPECT_NEAR(OffLine(F(surfaces85::O), F(surfaces85::GenAStart), F(surfaces85::GenAEnd)), two_surfaces_sphere::Found().minorAxisM, 0.01);
         EXPECT_NEAR(OffLine(F(surfaces85::O), F(surfaces85::GenBEnd), F(surfaces85::GenBStart)), two_surfaces_sphere::Found().minorAxisM, 0.01);
     }},
    // The section's major axis CD has its ends on the contour generators
    // and is bisected by O at height 15; its minor axis AB equals R.
    {"14.86", 11,
     [] {
         auto F = [](int i) { return V3{Opened().x[i], Opened().z[i], 0}; };
         EXPECT_LT(OffLine(F(cone86::C), F(cone86::S), F(cone86::BaseRight)), 0.01);
         EXPECT_LT(OffLine(F(cone86::D), F(cone86::S), F(cone86::BaseLeft)), 0.01);
         EXPECT_NEAR((Opened().x[cone86::C] + Opened().x[cone86::D]) / 2, Opened().x[cone86::O], 0.01);
         EXPECT_NEAR((Opened().z[cone86::C] + Opened().z[cone86::D]) / 2, Opened().z[cone86::O], 0.01);
         EXPECT_NEAR(Opened().z[cone86::BaseLeft] - Opened().z[cone86::O], 15 * cone_section_points::Found().unit, 1e-9);
         EXPECT_NEAR(cone_section_points::Found().aPlanY - cone_section_points::Found().bPlanY, cone_section_points::Found().baseRadius, 1e-9);
         // A and B on the section circle m of the cone at O's height.
         const double r = Opened().x[cone86::S] - Opened().x[cone86::One];
         EXPECT_NEAR(std::hypot(Opened().x[cone86::O] - Opened().x[cone86::S], cone_section_points::Found().bPlanY - cone_section_points::Found().planAxisY), r, 0.01);
     }},
    // A on a at the offset of the auxiliary cone (50 units, drawn "10")
    // inside the cone; b through A perpendicular to k at 30 degrees to the
    // horizontal plane.
    {"14.87", 22,
     [] {
         const V3 A = P(cone87::A), B = P(cone87::Five);
         EXPECT_LT(OffLine(A, P(cone87::LineAStart), P(cone87::LineAEnd)), 0.01);
         const double r = std::hypot(Opened().x[cone87::A] - Opened().x[cone87::S], Opened().y[cone87::A] - Opened().y[cone87::S]);
         const V3 meridian = {Opened().x[cone87::S] + r, Opened().z[cone87::A], 0};
         EXPECT_NEAR(OffLine(meridian, {Opened().x[cone87::S], Opened().z[cone87::S], 0}, {Opened().x[cone87::ContourRight], Opened().z[cone87::E], 0}), 50, 0.01);
         EXPECT_NEAR(Cos(B - A, P(cone87::K) - P(cone87::S)), 0, 1e-4);
         EXPECT_NEAR((B.z - A.z) / Len(B - A), 0.5, 1e-4);
     }},
    // NA perpendicular to the plane tangent along the generator S1: to the
    // generator and to the horizontal h through 1.
    {"14.88", 7,
     [] {
         const V3 N = P(cone88::N), A = P(cone88::A), S = P(cone88::S), one = {Opened().x[cone88::One], Opened().y[cone88::One], -Opened().z[cone88::BaseLeft]};
         const V3 h = {Opened().x[cone88::HEnd] - Opened().x[cone88::HStart], Opened().y[cone88::HEnd] - Opened().y[cone88::HStart], 0};
         EXPECT_NEAR(Cos(A - N, one - S), 0, 1e-6);
         EXPECT_NEAR(Cos(A - N, h), 0, 1e-6);
         EXPECT_NEAR(std::hypot(Opened().x[cone88::One] - Opened().x[cone88::S], Opened().y[cone88::One] - cone_horizontal_point::Found().planAxisY), cone_horizontal_point::Found().baseRadius, 1e-6);
     }},
    // A rhombus: equal sides, its diagonals bisect each other at right
    // angles; B on the generator KS, all four vertices on the cone.
    {"14.89", 19,
     [] {
         const V3 A = {Opened().x[pyramid89::A], Opened().y[pyramid89::A], -Opened().z[pyramid89::BaseLeft]}, B = {Opened().x[pyramid89::B], Opened().y[pyramid89::B], -Opened().z[pyramid89::MOnSA]}, C = P(pyramid89::C),
                  D = {Opened().x[pyramid89::D], Opened().y[pyramid89::D], -Opened().z[pyramid89::MOnSA]};
         const V3 S = {Opened().x[pyramid89::S], pyramid_on_cone::Found().planAxisY, -Opened().z[pyramid89::S]}, K = {Opened().x[pyramid89::S], pyramid_on_cone::Found().kPlanY, -Opened().z[pyramid89::BaseLeft]};
         EXPECT_NEAR(Len(B - A), Len(C - B), 0.05);
         EXPECT_NEAR(Len(C - D), Len(D - A), 0.05);
         EXPECT_NEAR(Len(B - A), Len(D - A), 0.05);
         EXPECT_NEAR(Cos(C - A, D - B), 0, 1e-4);
         EXPECT_LT(OffLine(B, S, K), 0.05);
         // On the cone: the distance from the axis is R times the depth below S over the height.
         const double h = Opened().z[pyramid89::BaseLeft] - Opened().z[pyramid89::S];
         for (const V3& v : {A, B, C, D})
             EXPECT_NEAR(std::hypot(v.x - S.x, v.y - S.y), pyramid_on_cone::Found().baseRadius * (S.z - v.z) / h, 0.05);
     }},
    // The four centres: R_A + R from A, R_B + R from B and R from the plane
    // Γ(h, f) through point 1.
    {"14.90", 16,
     [] {
         const V3 A = P(distances90::A), B = P(distances90::B), one = P(distances90::One);
         const V3 h = {Opened().x[distances90::HEnd] - Opened().x[distances90::One], Opened().y[distances90::HEnd] - Opened().y[distances90::One], 0}, f = {Opened().x[distances90::Two] - Opened().x[distances90::One], 0, Opened().z[distances90::One] - Opened().z[distances90::Two]};
         const V3 n = Cross(h, f);
         for (const int c : {distances90::C1, distances90::C2, distances90::C3, distances90::C4}) {
             const V3 C = P(c);
             EXPECT_NEAR(Len(C - A), 140, 0.1) << c;
             EXPECT_NEAR(Len(C - B), 105, 0.1) << c;
             EXPECT_NEAR(std::fabs(Dot(C - one, n)) / Len(n), 52.5, 0.1) << c;
         }
     }},
    // A and Ā on the sphere about O; the axis i through O perpendicular to
    // OA and to OĀ.
    {"14.91", 10,
     [] {
         const V3 O = P(axis91::O), A = P(axis91::A), A2 = P(axis91::ATurned);
         const V3 i1 = {Opened().x[axis91::IPlanStart], Opened().y[axis91::IPlanStart], 0}, i2 = {Opened().x[axis91::IPlanEnd], Opened().y[axis91::IPlanEnd], 0};
         EXPECT_NEAR(Len(A - O), sphere_axis_turn::Found().sphereRadius, 0.01);
         EXPECT_NEAR(Len(A2 - O), sphere_axis_turn::Found().sphereRadius, 0.01);
         // The axis's plan i' and frontal view i'' are both views of one line
         // through O: its direction from the frontal view, its plan slope from i'.
         const double k = (Opened().z[axis91::IFrontEnd] - Opened().z[axis91::O]) / (Opened().x[axis91::IFrontEnd] - Opened().x[axis91::O]);
         const V3 dir = {1, (i2.y - i1.y) / (i2.x - i1.x), -k};
         EXPECT_NEAR(Cos(dir, A - O), 0, 1e-3);
         EXPECT_NEAR(Cos(dir, A2 - O), 0, 1e-3);
     }},
    // The centre on a, as far above Σ (y'' 235) as in front of the face Γ
    // (y' 414.8): the sphere touches both.
    {"14.92", 7,
     [] {
         EXPECT_LT(OffLine(P(sphere92::O), P(sphere92::AStart), P(sphere92::AEnd)), 0.01);
         EXPECT_NEAR(235 - Opened().z[sphere92::O], Opened().y[sphere92::O] - 414.8, 0.01);
         EXPECT_NEAR(sphere_on_line::Found().sphereRadius, 235 - Opened().z[sphere92::O], 1e-9);
     }},
    // A and A1 on the line through O parallel to n at R + d from O: the
    // planes through them perpendicular to n lie d from the sphere.
    {"14.93", 12,
     [] {
         const V3 O = P(contact93::O), A = P(contact93::A), A1 = P(contact93::A1), n = P(contact93::NEnd) - P(contact93::NStart);
         EXPECT_NEAR(Len(A - O), sphere_plane_contact::Found().distantRadius, 0.05);
         EXPECT_NEAR(Len(A1 - O), sphere_plane_contact::Found().distantRadius, 0.05);
         EXPECT_NEAR(std::fabs(Cos(A - O, n)), 1, 1e-6);
         // f (a frontal) and h (a horizontal) of Σ are perpendicular to n.
         const V3 f = {Opened().x[contact93::FEnd] - Opened().x[contact93::FStart], 0, Opened().z[contact93::FStart] - Opened().z[contact93::FEnd]}, h = {Opened().x[contact93::HEnd] - Opened().x[contact93::HStart], Opened().y[contact93::HEnd] - Opened().y[contact93::HStart], 0};
         EXPECT_NEAR(Cos(f, n), 0, 1e-6);
         EXPECT_NEAR(Cos(h, n), 0, 1e-6);
     }},
    // AB touches the sphere at T, makes 30 degrees with the frontal plane
    // and rises from A to B.
    {"14.94", 13,
     [] {
         const V3 O = P(tangent94::O), A = P(tangent94::A), B = P(tangent94::B), T = P(tangent94::T);
         EXPECT_NEAR(OffLine(O, A, B), tangent_to_cone::Found().sphereRadius, 0.05);
         EXPECT_NEAR(Len(T - O), tangent_to_cone::Found().sphereRadius, 0.05);
         EXPECT_LT(OffLine(T, A, B), 0.05);
         EXPECT_NEAR(std::fabs(B.y - A.y) / Len(B - A), 0.5, 1e-4);
         EXPECT_GT(B.z, A.z);
     }},
    // A is the foot of the perpendicular from O to a, B where OA pierces
    // the sphere (up to the unit the drawn great circle is widened by).
    {"14.95", 13,
     [] {
         const V3 O = P(line95::O), A = P(line95::A), B = P(line95::B);
         const V3 e2 = P(line95::LineAEnd), e3 = {Opened().x[line95::LineAPlanStart], Opened().y[line95::LineAPlanStart], -(Opened().z[line95::LineAFrontStart] + (Opened().x[line95::LineAPlanStart] - Opened().x[line95::LineAFrontStart]) * sphere_and_line::Found().slopeA)};
         EXPECT_LT(OffLine(A, e3, e2), 0.05);
         EXPECT_NEAR(Cos(A - O, e2 - e3), 0, 1e-4);
         EXPECT_NEAR(Len(B - O), sphere_and_line::Found().sphereRadius, 1.0);
         EXPECT_LT(OffLine(B, O, A), 0.05);
         EXPECT_LT(Len(B - O), Len(A - O));
     }},
    // A at R + d from O; the frontal f through A touches the sphere at 1.
    {"14.96", 8,
     [] {
         const V3 O = P(frontal96::O), A = P(frontal96::A), one = P(frontal96::Contact);
         EXPECT_NEAR(Len(A - O), frontal_contact::Found().sphereRadius + frontal_contact::Found().distance, 0.01);
         EXPECT_NEAR(Len(one - O), frontal_contact::Found().sphereRadius, 0.01);
         EXPECT_NEAR(Cos(A - one, one - O), 0, 1e-6);
         EXPECT_NEAR(Opened().y[frontal96::Contact], Opened().y[frontal96::A], 1e-9) << "f is a frontal";
     }},
};
// clang-format on

class LastStep : public testing::TestWithParam<Case> {};

TEST_P(LastStep, MeetsTheProblemAndStaysPut) {
    const Case& c = GetParam();
    std::string after;
    const bool ran = bt::RunMorlin({[&] {
                                        bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.steps)});
                                    },
                                    [&] {
                                        ASSERT_EQ(StepIndex, c.steps);
                                        OpenedItem = c.item;
                                        c.check();
                                        after = bt::ScreenBytes();
                                    },
                                    [] { bt::Key(' '); },
                                    [&] {
                                        EXPECT_EQ(StepIndex, c.steps);
                                        EXPECT_TRUE(bt::ScreenBytes() == after) << "a press after the last step drew";
                                    }},
                                   bt::Size(1384, 1038));
    EXPECT_TRUE(ran);
}

// With the text hidden, the statement's place in the column stays white
// after step 0 (no page, no rule), while the drawing is there.
TEST_P(LastStep, HiddenTextLeavesTheColumnBlank) {
    const Case& c = GetParam();
    const bool ran = bt::RunMorlin({[] { TextHidden = 1; }, [&] { bt::Driver({std::string("open ") + c.item}); },
                                    [] {
                                        ASSERT_EQ(StepIndex, 1);
                                        EXPECT_GT(bt::InkPixels(), 0);
                                        for (int y = Trunc(5 * ScaleY); y < Trunc(100 * ScaleY); ++y)
                                            for (int x = Trunc(445 * ScaleX); x < Trunc(795 * ScaleX); ++x)
                                                ASSERT_EQ(GetPixel(ScreenDC, x, y), COLORREF(0xFFFFFF))
                                                    << x << "," << y;
                                    }},
                                   bt::Size(800, 600));
    EXPECT_TRUE(ran);
}

std::string Name(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.item;
    for (char& ch : name)
        if (ch == '.') ch = '_';
    return "Problem" + name;
}

INSTANTIATE_TEST_SUITE_P(Problems14_79, LastStep, testing::ValuesIn(Cases), Name);

}  // namespace
