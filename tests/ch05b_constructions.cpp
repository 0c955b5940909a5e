// Chapter 5, illustrations 5.18-5.25: the points the constructions find at
// 800x600, once each illustration has run to the step named, against what
// the geometry gives.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chapters/ch05/ch05_part2.h"
#include "tests/browser_harness.h"

namespace {

// x, y (horizontal view), z (frontal view) of a point; 5.18's length of
// A'B', 5.19's radii of A and B.
enum Coord { X, Y, Z, PlanLengthAB, RadiusA, RadiusB };

struct Expected {
    int index;
    Coord coord;
    double value;
};

// An entry of a construction's table of points.
template <auto& Table>
Pt3 EntryOf(int i) {
    return Table[i];
}

// An illustration, its presses, the points expected, and the table its
// points are kept in.
struct Construction {
    const char* item;
    int presses;
    std::vector<Expected> points;
    Pt3 (*entry)(int i);
};

double Value(const Construction& c, int index, Coord coord) {
    switch (coord) {
    case X: return c.entry(index).x;
    case Y: return c.entry(index).y;
    case Z: return c.entry(index).z;
    case PlanLengthAB: return segment_completed_by_rotation::PlanLengthAB();
    case RadiusA: return segment_into_projecting_plane::TurnRadius(segment_into_projecting_plane::A);
    case RadiusB: return segment_into_projecting_plane::TurnRadius(segment_into_projecting_plane::B);
    }
    return 0;
}

void PrintTo(const Construction& c, std::ostream* os) { *os << c.item; }

// clang-format off
const Construction Constructions[] = {
    // 5.18: B-bar' on the line of A' parallel to X, B'' at the height the
    // true length gives.
    {"5.18", 6, {{0, PlanLengthAB, 262.49}, {segment_completed_by_rotation::BTurned, X, 362.49}, {segment_completed_by_rotation::A, Y, 325.0},
                 {segment_completed_by_rotation::BTurned, Z, 38.9}},
     EntryOf<segment_completed_by_rotation::P>},
    // 5.19: P' where A'B' meets the trace, the radii, A-bar' and B-bar'.
    {"5.19", 6, {{segment_into_projecting_plane::P, X, 317.4}, {segment_into_projecting_plane::P, Y, 265.0}, {0, RadiusA, 286.9}, {0, RadiusB, 90.4},
                 {segment_into_projecting_plane::ATurned, X, 488.4}, {segment_into_projecting_plane::ATurned, Y, 495.4}, {segment_into_projecting_plane::BTurned, X, 371.3},
                 {segment_into_projecting_plane::BTurned, Y, 337.6}},
     EntryOf<segment_into_projecting_plane::Points>},
};
// clang-format on

class Constructions5b : public testing::TestWithParam<Construction> {};

TEST_P(Constructions5b, PointsLieWhereTheGeometryPutsThem) {
    const Construction& c = GetParam();
    const bool ran = bt::RunMorlin(
        {[&] {
             bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses)});
         },
         [&] {
             EXPECT_EQ(StepIndex, c.presses + 1);
             for (const Expected& e : c.points)
                 EXPECT_NEAR(Value(c, e.index, e.coord), e.value, 0.15)
                     << c.item << " point " << e.index << " coordinate " << e.coord;
         }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter5, Constructions5b, testing::ValuesIn(Constructions),
                         [](const testing::TestParamInfo<Construction>& info) {
                             std::string name = info.param.item;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name + "_step" + std::to_string(info.param.presses);
                         });

}  // namespace

namespace {

// 5.20: the turned triangle L'N'M-bar has its right angle's complement at
// M-bar: the angle between the line and the plane ABC is 20.21 degrees.
TEST(Angle5_20, TheTurnedTriangleShowsTheAngle) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 5.20", "press 15"});
         },
         [] {
             EXPECT_EQ(StepIndex, 16);
             namespace p = line_to_plane_inclination;
             const double ux = p::P[p::L].x - p::P[p::MTurned].x, uy = p::P[p::L].y - p::P[p::MTurned].y;
             const double vx = p::P[p::N].x - p::P[p::MTurned].x, vy = p::P[p::N].y - p::P[p::MTurned].y;
             const double lmn = std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)));
             EXPECT_NEAR(90 - lmn * 180 / Pi, 20.21, 0.1);
             // M-bar lies at R from O' on the perpendicular to L'N'.
             EXPECT_NEAR(std::hypot(p::P[p::MTurned].x - p::P[p::O].x, p::P[p::MTurned].y - p::P[p::O].y),
                         p::TurnRadiusOfM(), 1e-6);
         }});
    EXPECT_TRUE(ran);
}

}  // namespace

namespace {

double AngleDeg(double ux, double uy, double vx, double vy) {
    return std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy))) * 180 / Pi;
}

// Entry i of 5.21's plan (and of the rabatted plane drawn over it) and of
// its front view.
Pt Plan5_21(int i) { return {isosceles_triangle_by_rabatment::P[i].x, isosceles_triangle_by_rabatment::P[i].y}; }
Pt Front5_21(int i) { return {isosceles_triangle_by_rabatment::P[i].x, isosceles_triangle_by_rabatment::P[i].z}; }
// The slope of 5.21's frontal trace f0'' and the radius XB' of B's
// rabatment about it, from its points.
double SlopeF0Of5_21() {
    return Slope(Front5_21(isosceles_triangle_by_rabatment::TracesMeet),
                 Front5_21(isosceles_triangle_by_rabatment::FTraceEnd));
}
double RadiusBOf5_21() {
    return Distance(Plan5_21(isosceles_triangle_by_rabatment::B),
                    Plan5_21(isosceles_triangle_by_rabatment::TracesMeet));
}
// Entry i of 5.22's front view.
Pt Front5_22(int i) { return {angle_between_traced_planes::P[i].x, angle_between_traced_planes::P[i].z}; }
// Entry i of 5.24's plan (and of the new views drawn over it).
Pt Plan5_24(int i) { return {dihedral_angle::P[i].x, dihedral_angle::P[i].y}; }

// 5.21: the rabatted triangle has its right angle at B-bar and its leg BC
// 5 units longer than AB, as the figure lays it off; 5.22 and 5.24: the
// angles between the planes come out as the geometry gives them.
TEST(Angles5b, TrueShapesAndDihedralAngles) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 5.21", "press 17"});
         },
         [] {
             EXPECT_EQ(StepIndex, 18);
             const Pt a = Front5_21(isosceles_triangle_by_rabatment::A),
                      b = Plan5_21(isosceles_triangle_by_rabatment::BRabatted),
                      c = Plan5_21(isosceles_triangle_by_rabatment::CRabatted);
             EXPECT_NEAR(AngleDeg(a.x - b.x, a.y - b.y, c.x - b.x, c.y - b.y), 90, 1e-6);
             EXPECT_NEAR(std::hypot(c.x - b.x, c.y - b.y) - std::hypot(a.x - b.x, a.y - b.y), 5, 1e-6);
             // C'' lies on the frontal line through 1'' parallel to f0.
             const Pt cFront = Front5_21(isosceles_triangle_by_rabatment::C),
                      oneOnX = Front5_21(isosceles_triangle_by_rabatment::One);
             EXPECT_NEAR((cFront.y - oneOnX.y) - (cFront.x - oneOnX.x) * SlopeF0Of5_21(), 0, 1e-6);
             bt::Driver({"open 5.22", "press 14"});
         },
         [] {
             EXPECT_EQ(StepIndex, 15);
             const Pt m = Front5_22(angle_between_traced_planes::M), n = Front5_22(angle_between_traced_planes::N),
                      l = Front5_22(angle_between_traced_planes::LTurned);
             const double beta = AngleDeg(m.x - l.x, m.y - l.y, n.x - l.x, n.y - l.y);
             EXPECT_NEAR(std::min(beta, 180 - beta), 76.48, 0.1);
             bt::Driver({"open 5.24", "press 8"});
         },
         [] {
             EXPECT_EQ(StepIndex, 9);
             const Pt a2 = Plan5_24(dihedral_angle::A2), c2 = Plan5_24(dihedral_angle::C2),
                      d2 = Plan5_24(dihedral_angle::D2);
             EXPECT_NEAR(AngleDeg(c2.x - a2.x, c2.y - a2.y, d2.x - a2.x, d2.y - a2.y), 45.6, 0.1);
         }});
    EXPECT_TRUE(ran);
}

// 5.24 on a window much wider than 4:3: X2 stays perpendicular to A1''B1''.
TEST(Angles5b, SecondAxisOf5_24StaysPerpendicularOnWideWindows) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 5.24", "press 8"});
                                    },
                                    [] {
                                        const Pt x2 = Plan5_24(dihedral_angle::X2End) -
                                                      Plan5_24(dihedral_angle::X2Start);
                                        const Pt ab1 = Plan5_24(dihedral_angle::B1) - Plan5_24(dihedral_angle::A1);
                                        EXPECT_NEAR(AngleDeg(x2.x, x2.y, ab1.x, ab1.y), 90, 1e-6);
                                    }},
                                   bt::Size(1600, 900));
    EXPECT_TRUE(ran);
}

// 5.21 on a wide screen (its picture 1200x900): the rabatted horizontal
// trace runs through B-bar, on its side of X.
TEST(Angles5b, RabattedTraceOf5_21TakesTheSideOfBBar) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 5.21", "press 2"});
                                    },
                                    [] {
                                        const Pt x = Plan5_21(isosceles_triangle_by_rabatment::TracesMeet),
                                                 h = Plan5_21(isosceles_triangle_by_rabatment::HTraceRabattedEnd);
                                        const Pt b = Plan5_21(isosceles_triangle_by_rabatment::BRabatted);
                                        EXPECT_GT((h.x - x.x) * (b.x - x.x), 0);
                                        EXPECT_GT(std::hypot(h.x - x.x, h.y - x.y), RadiusBOf5_21());
                                    }},
                                   bt::Size(1600, 900));
    EXPECT_TRUE(ran);
}

}  // namespace
