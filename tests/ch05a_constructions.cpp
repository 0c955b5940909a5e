// Chapter 5: the points the constructions find at 800x600, once each
// illustration has run to its end (or to the step named), against what the
// geometry gives: true lengths and distances in space, to a tenth of a unit.
#include <algorithm>
#include <cmath>

#include "chapters/ch05/ch05.h"
#include "platform/headless.h"
#include "tests/browser_harness.h"

namespace {

enum Coord { X, Y, Z };  // x, y (horizontal view), z (frontal view)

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
    const Pt3 p = c.entry(index);
    return coord == X ? p.x : coord == Y ? p.y : p.z;
}

void PrintTo(const Construction& c, std::ostream* os) { *os << c.item; }

// clang-format off
const Construction Constructions[] = {
    // 5.6: A'' and O_A, point 6 and the coincided A of the first example;
    // 1, 1-bar and the coincided A of the second.
    {"5.6", 8, {{method_of_coincidence::FromPointOfTrace::A, Z, 155.45}, {method_of_coincidence::FromPointOfTrace::OA, X, 238.46},
                {method_of_coincidence::FromPointOfTrace::OA, Y, 317.18}, {method_of_coincidence::FromPointOfTrace::HeightLegEnd, X, 371.94},
                {method_of_coincidence::FromPointOfTrace::HeightLegEnd, Y, 337.71}, {method_of_coincidence::FromPointOfTrace::ACoincided, X, 138.09},
                {method_of_coincidence::FromPointOfTrace::ACoincided, Y, 407.52}},
     EntryOf<method_of_coincidence::FromPointOfTrace::P>},
    {"5.6", 14, {{method_of_coincidence::ByHorizontal::A, X, 342.0}, {method_of_coincidence::ByHorizontal::A, Y, 322.22},
                 {method_of_coincidence::ByHorizontal::One, X, 286.0}, {method_of_coincidence::ByHorizontal::OneCoincided, X, 144.89},
                 {method_of_coincidence::ByHorizontal::OneCoincided, Y, 387.0}, {method_of_coincidence::ByHorizontal::ACoincided, X, 200.89},
                 {method_of_coincidence::ByHorizontal::ACoincided, Y, 449.22}},
     EntryOf<method_of_coincidence::ByHorizontal::P>},
    // 5.3, scene 3: B1', the true length's end A2'' above it; scene 4: L'',
    // L', L1', C1', B1', A2'' and C2''.
    {"5.3", 17, {{rotation_about_projecting_line::TrueLength::B1, X, 326.205}, {rotation_about_projecting_line::TrueLength::A, Y, 480.0},
                 {rotation_about_projecting_line::TrueLength::A2, Z, 43.436}},
     EntryOf<rotation_about_projecting_line::TrueLength::P>},
    {"5.3", 27, {{rotation_about_projecting_line::TrueShape::L, X, 75.0}, {rotation_about_projecting_line::TrueShape::L, Y, 440.0}, {rotation_about_projecting_line::TrueShape::L1, Y, 330.77},
                 {rotation_about_projecting_line::TrueShape::C1, X, 204.01}, {rotation_about_projecting_line::TrueShape::C1, Y, 297.15},
                 {rotation_about_projecting_line::TrueShape::B1, X, 275.99}, {rotation_about_projecting_line::TrueShape::B1, Y, 364.38},
                 {rotation_about_projecting_line::TrueShape::A2, X, 350.28}, {rotation_about_projecting_line::TrueShape::C2, X, 424.58}},
     EntryOf<rotation_about_projecting_line::TrueShape::P>},
    // 5.5, the pyramid: section points 1'' and 2', the five rotated points.
    {"5.5", 11, {{rotation_about_trace::Pyramid::Section1, X, 321.1}, {rotation_about_trace::Pyramid::Section1, Z, 241.9},
                 {rotation_about_trace::Pyramid::Section2, Y, 469.8}, {rotation_about_trace::Pyramid::Turned1, X, 220.5},
                 {rotation_about_trace::Pyramid::Turned2, X, 102.3}, {rotation_about_trace::Pyramid::Turned3, X, 52.1},
                 {rotation_about_trace::Pyramid::Turned4, X, 34.7}, {rotation_about_trace::Pyramid::Turned5, X, 25.6}},
     EntryOf<rotation_about_trace::Pyramid::P>},
    // The cylinder: 1'', 3'', 5'', 7'', 9'' and the half chords of 1, 7, 9.
    {"5.5", 25, {{rotation_about_trace::Cylinder::One, X, 472.55}, {rotation_about_trace::Cylinder::One, Y, 64.71},
                 {rotation_about_trace::Cylinder::Three, Z, 259.5}, {rotation_about_trace::Cylinder::Five, Z, 144.75},
                 {rotation_about_trace::Cylinder::Seven, X, 441.27}, {rotation_about_trace::Cylinder::Seven, Z, 104.88},
                 {rotation_about_trace::Cylinder::Seven, Y, 84.39}, {rotation_about_trace::Cylinder::Nine, X, 365.0},
                 {rotation_about_trace::Cylinder::Nine, Z, 202.12}, {rotation_about_trace::Cylinder::Nine, Y, 77.94}},
     EntryOf<rotation_about_trace::Cylinder::P>},
    // 5.7: 3-bar right of h0'.
    {"5.7", 12, {{triangle_true_shape_by_coincidence::ThreeTurned, X, 352.1}, {triangle_true_shape_by_coincidence::ThreeTurned, Y, 274.5}}, EntryOf<triangle_true_shape_by_coincidence::P>},
    // 5.8: the coincided A and the end of the coincided trace; the first
    // restored point with N-bar, N', N'', the end of h' and K'.
    {"5.8", 6, {{coincidence_backwards::ACoincided, X, 359.90}, {coincidence_backwards::ACoincided, Y, 282.21},
                {coincidence_backwards::FTraceCoincidedEnd, X, 499.90}, {coincidence_backwards::FTraceCoincidedEnd, Y, 535.54},
                {coincidence_backwards::NCoincided(0), X, 416.81}, {coincidence_backwards::NCoincided(0), Y, 385.17}, {coincidence_backwards::N(0), X, 159.88},
                {coincidence_backwards::K(0), Z, 89.91}, {coincidence_backwards::HEnd(0), X, 31.50}, {coincidence_backwards::HEnd(0), Y, 398.30}, {coincidence_backwards::K(0), X, 117.61},
                {coincidence_backwards::K(0), Y, 272.01}},
     EntryOf<coincidence_backwards::P>},
    // 5.9, problem 1: X0, the point view of f, K, the new A, the turned A in
    // the new plane and in the frontal view, K1, O'' and E, and A'1.
    {"5.9", 6, {{compound_moves::AboutFrontal::X1OnF, X, 290.0}, {compound_moves::AboutFrontal::X1OnF, Z, 127.1},
                {compound_moves::AboutFrontal::FNew, X, 374.9}, {compound_moves::AboutFrontal::FNew, Y, 57.1},
                {compound_moves::AboutFrontal::AOnX1, X, 318.9}, {compound_moves::AboutFrontal::AOnX1, Z, 162.1},
                {compound_moves::AboutFrontal::ANew, X, 365.2}, {compound_moves::AboutFrontal::ANew, Y, 124.0},
                {compound_moves::AboutFrontal::A1New, X, 438.4}, {compound_moves::AboutFrontal::A1New, Y, 34.0},
                {compound_moves::AboutFrontal::A1, X, 185.4}, {compound_moves::AboutFrontal::A1, Z, 242.3},
                {compound_moves::AboutFrontal::A1OnX1, X, 304.3}, {compound_moves::AboutFrontal::A1OnX1, Z, 144.4},
                {compound_moves::AboutFrontal::A1FootOnF, X, 171.1}, {compound_moves::AboutFrontal::A1FootOnF, Z, 224.9},
                {compound_moves::AboutFrontal::PathEnd, X, 128.2}, {compound_moves::AboutFrontal::PathEnd, Z, 172.8},
                {compound_moves::AboutFrontal::A1, Y, 533.7}},
     EntryOf<compound_moves::AboutFrontal::P>},
    // Problem 2: the point view of n, and the turned A and B in the given views.
    {"5.9", 15, {{compound_moves::AboutGeneralLine::NView2, X, 338.4}, {compound_moves::AboutGeneralLine::NView2, Y, 226.2},
                 {compound_moves::AboutGeneralLine::A1, X, 135.5}, {compound_moves::AboutGeneralLine::A1, Y, 251.0},
                 {compound_moves::AboutGeneralLine::A1, Z, 18.3}, {compound_moves::AboutGeneralLine::B1, X, 159.1},
                 {compound_moves::AboutGeneralLine::B1, Y, 220.9}, {compound_moves::AboutGeneralLine::B1, Z, 105.3}},
     EntryOf<compound_moves::AboutGeneralLine::P>},
    // 5.10: L' and L''.
    {"5.10", 15, {{pyramid_height_by_compound_moves::L, X, 142.9}, {pyramid_height_by_compound_moves::L, Y, 394.3}, {pyramid_height_by_compound_moves::L1, Z, 158.0}}, EntryOf<pyramid_height_by_compound_moves::Points>},
    // 5.4: 1', O', T, the turned C' and B' and F of the first example.
    {"5.4", 12, {{rotation_about_level_line::LevelLineTurn::Fixed1, Y, 411.25}, {rotation_about_level_line::LevelLineTurn::O, X, 321.46},
                 {rotation_about_level_line::LevelLineTurn::O, Y, 437.51}, {rotation_about_level_line::LevelLineTurn::ZLegEnd, X, 435.18},
                 {rotation_about_level_line::LevelLineTurn::ZLegEnd, Y, 410.68}, {rotation_about_level_line::LevelLineTurn::C1, X, 357.31},
                 {rotation_about_level_line::LevelLineTurn::C1, Y, 326.31}, {rotation_about_level_line::LevelLineTurn::B1, X, 169.61},
                 {rotation_about_level_line::LevelLineTurn::B1, Y, 462.22}, {rotation_about_level_line::LevelLineTurn::BFootOnH, X, 191.12},
                 {rotation_about_level_line::LevelLineTurn::BFootOnH, Y, 395.49}},
     EntryOf<rotation_about_level_line::LevelLineTurn::P>},
    // B''1, C''1 and G of the second.
    {"5.4", 17, {{rotation_about_level_line::FrontalTurn::B1, X, 70.08}, {rotation_about_level_line::FrontalTurn::B1, Z, 215.07},
                 {rotation_about_level_line::FrontalTurn::C1, X, 220.08}, {rotation_about_level_line::FrontalTurn::C1, Z, 35.07},
                 {rotation_about_level_line::FrontalTurn::BFootOnAxis, X, 160.98}, {rotation_about_level_line::FrontalTurn::BFootOnAxis, Z, 290.82}},
     EntryOf<rotation_about_level_line::FrontalTurn::P>},
    // A1'B1' ends at 504.3, and the vertical A2''B2'' at 644.3 reaches 32.4.
    {"5.2", 9, {{plane_parallel_displacement::B1, X, 504.3}, {plane_parallel_displacement::A2, X, 644.3}, {plane_parallel_displacement::B2, Z, 32.4}}, EntryOf<plane_parallel_displacement::P>},
    // a'2, A'2 and the ends of X2.
    {"5.11", 5, {{point_to_line_distance::PointViewA, X, 507.2}, {point_to_line_distance::PointViewA, Y, 492.0}, {point_to_line_distance::A2, X, 582.7},
                 {point_to_line_distance::A2, Y, 524.9}, {point_to_line_distance::X2End, X, 415.4}, {point_to_line_distance::X2End, Y, 590.0},
                 {point_to_line_distance::X2Start, X, 431.6}, {point_to_line_distance::X2Start, Y, 346.6}},
     EntryOf<point_to_line_distance::P>},
    // The ends of X2, a'2 and b'2.
    {"5.12", 6, {{parallel_lines_distance::X2Start, X, 403.57}, {parallel_lines_distance::X2Start, Y, 291.66}, {parallel_lines_distance::X2End, X, 474.44},
                 {parallel_lines_distance::X2End, Y, 499.93}, {parallel_lines_distance::PointA, X, 519.04}, {parallel_lines_distance::PointA, Y, 336.87},
                 {parallel_lines_distance::PointB, X, 488.08}, {parallel_lines_distance::PointB, Y, 424.75}},
     EntryOf<parallel_lines_distance::P>},
};
// clang-format on

class Constructions5 : public testing::TestWithParam<Construction> {};

TEST_P(Constructions5, PointsLieWhereTheGeometryPutsThem) {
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

INSTANTIATE_TEST_SUITE_P(Chapter5, Constructions5, testing::ValuesIn(Constructions),
                         [](const testing::TestParamInfo<Construction>& info) {
                             std::string name = info.param.item;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name + "_step" + std::to_string(info.param.presses);
                         });

// 5.1: the first change shows AB in true length, the second as one point
// 60.4 from X2; the triangle's second new view has the true sides of ABC.
TEST(TrueSizes5_1, LengthAndShapeAreTheTrueOnes) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 5.1", "press 4"});
         },
         [] {
             using namespace change_of_projection_planes::Segment;
             auto distance = [&](int i, int j) { return std::hypot(P[i].x - P[j].x, P[i].y - P[j].y); };
             EXPECT_NEAR(distance(A1, B1), std::sqrt(90.0 * 90 + 130 * 130 + 85 * 85), 0.15);
             EXPECT_NEAR(distance(B1OnX2, A2), 60.4, 0.1);
             bt::Driver({"press 8"});
         },
         [] {
             using namespace change_of_projection_planes::Triangle;
             auto side = [&](int i, int j) { return std::hypot(P[i].x - P[j].x, P[i].y - P[j].y); };
             EXPECT_EQ(StepIndex, 13);
             double sides[3] = {side(A2, B2), side(B2, C2), side(A2, C2)};
             std::sort(sides, sides + 3);
             EXPECT_NEAR(sides[0], 153.7, 1.0);
             EXPECT_NEAR(sides[1], 170.7, 1.0);
             EXPECT_NEAR(sides[2], 174.6, 1.0);
         }});
    EXPECT_TRUE(ran);
}

// 5.10: the edge view of the base is one line, the height has its true
// length and the second view of the base its true sides.
TEST(TrueSizes5_10, HeightAndBaseAreTheTrueOnes) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 5.10", "press 15"});
                                    },
                                    [] {
                                        using namespace pyramid_height_by_compound_moves;
                                        const auto& t = pyramid_height_by_compound_moves::Points;
                                        const double k = (t[B].z - t[A].z) / (t[B1].x - t[A1].x);
                                        EXPECT_NEAR(t[A].z + (t[C1].x - t[A1].x) * k, t[C].z, 0.5);
                                        auto side = [&](int i, int j) {
                                            return std::hypot(t[i].x - t[j].x, t[i].z - t[j].z);
                                        };
                                        EXPECT_NEAR(side(S1, L1), 147.9, 0.15);
                                        EXPECT_NEAR(side(A2, B2), 154.6, 0.15);
                                        EXPECT_NEAR(side(A2, C2), 179.8, 0.15);
                                        EXPECT_NEAR(side(B2, C2), 128.7, 0.15);
                                    }});
    EXPECT_TRUE(ran);
}

// 5.7: the turned triangle has the true sides of ABC.
TEST(TrueShape5_7, TheTurnedTriangleHasTheTrueSides) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 5.7", "press 12"});
         },
         [] {
             auto side = [](int i, int j) {
                 return std::hypot(
                     triangle_true_shape_by_coincidence::P[i].x - triangle_true_shape_by_coincidence::P[j].x,
                     triangle_true_shape_by_coincidence::P[i].y - triangle_true_shape_by_coincidence::P[j].y);
             };
             EXPECT_NEAR(side(triangle_true_shape_by_coincidence::ATurned, triangle_true_shape_by_coincidence::BTurned),
                         111.5, 0.15);
             EXPECT_NEAR(side(triangle_true_shape_by_coincidence::ATurned, triangle_true_shape_by_coincidence::CTurned),
                         221.9, 0.15);
             EXPECT_NEAR(side(triangle_true_shape_by_coincidence::BTurned, triangle_true_shape_by_coincidence::CTurned),
                         203.0, 0.15);
         }});
    EXPECT_TRUE(ran);
}

// 5.11-5.14: the distances from a point to a line, between parallel and
// skew lines and from a point to a plane, as in space.
TEST(Distances5, TheSegmentsHaveTheDistancesInSpace) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 5.11", "press 5"});
         },
         [] {
             using point_to_line_distance::A2, point_to_line_distance::PointViewA;
             EXPECT_NEAR(std::hypot(point_to_line_distance::P[PointViewA].x - point_to_line_distance::P[A2].x,
                                    point_to_line_distance::P[PointViewA].y - point_to_line_distance::P[A2].y),
                         82.4, 0.1);
             bt::Driver({"open 5.12", "press 6"});
         },
         [] {
             using parallel_lines_distance::PointA, parallel_lines_distance::PointB;
             EXPECT_NEAR(std::hypot(parallel_lines_distance::P[PointA].x - parallel_lines_distance::P[PointB].x,
                                    parallel_lines_distance::P[PointA].y - parallel_lines_distance::P[PointB].y),
                         93.18, 0.05);
             bt::Driver({"open 5.13", "press 10"});
         },
         [] {
             using skew_lines_distance::AView2, skew_lines_distance::B2;
             EXPECT_NEAR(std::hypot(skew_lines_distance::P[AView2].x - skew_lines_distance::P[B2].x,
                                    skew_lines_distance::P[AView2].y - skew_lines_distance::P[B2].y),
                         86.88, 0.1);
             bt::Driver({"open 5.14", "press 6"});
         },
         [] {
             using point_to_plane_distance::L1, point_to_plane_distance::N1;
             EXPECT_NEAR(std::hypot(point_to_plane_distance::P[L1].x - point_to_plane_distance::P[N1].x,
                                    point_to_plane_distance::P[L1].y - point_to_plane_distance::P[N1].y),
                         104.4, 0.1);
         }});
    EXPECT_TRUE(ran);
}

struct Size {
    int width, height;
};
class WideWindows : public testing::TestWithParam<Size> {};

// 5.1: on windows wider than 4:3 the axis X2 stays on the screen and the
// second new view of the triangle stands above it, as on 4:3 windows.
TEST_P(WideWindows, SecondViewOf5_1StaysOnTheScreen) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 5.1", "press 12"});
                                    },
                                    [] {
                                        using namespace change_of_projection_planes::Triangle;
                                        EXPECT_EQ(StepIndex, 13);
                                        for (int i : {A1OnX2, B1OnX2, C1OnX2, X2Start, X2End}) {
                                            EXPECT_GE(P[i].y, 0) << i;
                                            EXPECT_LE(P[i].y, DesignY(ScreenHeight)) << i;
                                        }
                                        EXPECT_LT(P[A2].y, P[A1OnX2].y);
                                        EXPECT_LT(P[B2].y, P[B1OnX2].y);
                                        EXPECT_LT(P[C2].y, P[C1OnX2].y);
                                    }},
                                   options);
    EXPECT_TRUE(ran);
}

// The distance of point c from the line through a and b (entries of a
// table, in its plan's x and y).
template <class Table>
double OffLine(const Table& t, int a, int b, int c) {
    const double dx = t[b].x - t[a].x, dy = t[b].y - t[a].y;
    return std::fabs(dx * (t[c].y - t[a].y) - dy * (t[c].x - t[a].x)) / std::hypot(dx, dy);
}
// The cosine of the angle between the segments a-b and c-d.
template <class Table>
double Cosine(const Table& t, int a, int b, int c, int d) {
    const double ux = t[b].x - t[a].x, uy = t[b].y - t[a].y, vx = t[d].x - t[c].x, vy = t[d].y - t[c].y;
    return (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
}

// 5.15-5.17 on every window shape: the new views of a plane fall on one
// line, the images of parallel planes are parallel, and the distances are
// perpendicular to them.
TEST_P(WideWindows, PlanesBecomeLinesAndDistancesStandSquare) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 5.15", "press 8"});
         },
         [] {
             // M-N is d long and square to the image of S; T'-D is parallel to it.
             {
                 using namespace parallel_plane_at_distance;
                 EXPECT_NEAR(std::hypot(P[DTip].x - P[EdgeFoot].x, P[DTip].y - P[EdgeFoot].y), DistanceD, 1e-6);
                 EXPECT_NEAR(Cosine(P, SHTraceEnd, SEdgeEnd, EdgeFoot, DTip), 0, 1e-9);
                 EXPECT_NEAR(std::fabs(Cosine(P, SHTraceEnd, SEdgeEnd, WEdgeEnd, D)), 1, 1e-9);
             }
             bt::Driver({"open 5.16", "press 8"});
         },
         [] {
             // A1 on B1C1, within half a device pixel.
             using namespace parallel_plane_through_point;
             EXPECT_LT(OffLine(P, B1, C1, A1) * ScaleY, 0.5);
             EXPECT_NEAR(std::fabs(Cosine(P, B1, C1, D1, HTraceEnd)), 1, 1e-9);
             bt::Driver({"open 5.17", "press 7"});
         },
         [] {
             // F1 on D1E1, within half a device pixel.
             using namespace parallel_planes_distance;
             EXPECT_LT(OffLine(P, D1, E1, F1) * ScaleY, 0.5);
             EXPECT_NEAR(std::fabs(Cosine(P, SStart, SEnd, WOnX1, WEnd)), 1, 1e-9);
             EXPECT_NEAR(Cosine(P, SStart, SEnd, PerpOnW, PerpOnS), 0, 1e-9);
         }},
        options);
    EXPECT_TRUE(ran);
}

// 5.9: the last step clears the whole construction, the point view of n
// included, left of design x 440, on wide windows too.
TEST_P(WideWindows, LastStepOf5_9ClearsTheConstruction) {
    bt::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 5.9", "press 17"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 18);
                                        namespace n = compound_moves::AboutGeneralLine;
                                        EXPECT_LT(n::P[n::NView2].x, 440);
                                        const POINT at = PixelPoint(Dev(n::P[n::NView2].x, n::P[n::NView2].y));
                                        EXPECT_EQ(GetPixel(ScreenDC, at.x, at.y), 0xFFFFFFu);
                                    }},
                                   options);
    EXPECT_TRUE(ran);
}

// 5.2's third page stands in its column at every size, below 800x600
// too: its second line, at the x of the second page's lines, starts where
// they start; its last line, whose first letters pass the corner of the
// lower green plane, keeps its ink two pixels right of the plane's edge
// (the page once moved whole by 2 pixels below 800x600 to clear it).
TEST(Pages5_2, ThirdPageKeepsItsColumnAndClearsTheGreenPlane) {
    const COLORREF PaleGreen = RGB(235, 245, 225);
    const auto written = [](const std::string& text) {
        for (const headless::TextRecord& t : headless::DrawnTexts())
            if (t.text == text) return t;
        ADD_FAILURE() << "not written: " << text;
        return headless::TextRecord{};
    };
    for (const auto& size : {bt::Size(640, 480), bt::Size(720, 540), bt::Size(800, 600), bt::Size(1384, 1038)}) {
        int secondPageX = 0;
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 5.2", "press 3"});
             },
             [&] {
                 secondPageX = written("параллельном  перемещении").x;
                 headless::TakeTexts();
                 bt::Driver({"press 1"});
             },
             [&] {
                 EXPECT_EQ(written("можно  представить  как  мно-").x, secondPageX);
                 const headless::TextRecord last = written("храняется  форма  проекции  тела.");
                 int green = -1;
                 for (int y = last.inkTop; y < last.inkBottom; ++y)
                     for (int x = last.inkLeft - 1; x > last.inkLeft - 40 && x > green; --x)
                         if (GetPixel(ScreenDC, x, y) == PaleGreen) green = x;
                 EXPECT_GE(last.inkLeft - green, 2) << "the last line's ink at " << last.inkLeft;
             }},
            size);
        EXPECT_TRUE(ran) << size.width << "x" << size.height;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WideWindows,
                         testing::Values(Size{800, 600}, Size{1440, 900}, Size{1920, 1080}, Size{1280, 1024}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
