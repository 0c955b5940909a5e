// Chapter 5: the points the constructions find at 800x600, once each
// illustration has run to its end (or to the step named), against what the
// geometry gives: true lengths and distances in space, to a tenth of a unit.
#include <algorithm>
#include <cmath>

#include "chapters/ch05/ch05.h"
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
    {"5.6", 8, {{ill5_6::FromPointOfTrace::A, Z, 155.45}, {ill5_6::FromPointOfTrace::OA, X, 238.46},
                {ill5_6::FromPointOfTrace::OA, Y, 317.18}, {ill5_6::FromPointOfTrace::HeightLegEnd, X, 371.94},
                {ill5_6::FromPointOfTrace::HeightLegEnd, Y, 337.71}, {ill5_6::FromPointOfTrace::ACoincided, X, 138.09},
                {ill5_6::FromPointOfTrace::ACoincided, Y, 407.52}},
     EntryOf<ill5_6::FromPointOfTrace::P>},
    {"5.6", 14, {{ill5_6::ByHorizontal::A, X, 342.0}, {ill5_6::ByHorizontal::A, Y, 322.22},
                 {ill5_6::ByHorizontal::One, X, 286.0}, {ill5_6::ByHorizontal::OneCoincided, X, 144.89},
                 {ill5_6::ByHorizontal::OneCoincided, Y, 387.0}, {ill5_6::ByHorizontal::ACoincided, X, 200.89},
                 {ill5_6::ByHorizontal::ACoincided, Y, 449.22}},
     EntryOf<ill5_6::ByHorizontal::P>},
    // 5.3, scene 3: B1', the true length's end A2'' above it; scene 4: L'',
    // L', L1', C1', B1', A2'' and C2''.
    {"5.3", 17, {{ill5_3::TrueLength::B1, X, 326.205}, {ill5_3::TrueLength::A, Y, 480.0},
                 {ill5_3::TrueLength::A2, Z, 43.436}},
     EntryOf<ill5_3::TrueLength::P>},
    {"5.3", 27, {{ill5_3::TrueShape::L, X, 75.0}, {ill5_3::TrueShape::L, Y, 440.0}, {ill5_3::TrueShape::L1, Y, 330.77},
                 {ill5_3::TrueShape::C1, X, 204.01}, {ill5_3::TrueShape::C1, Y, 297.15},
                 {ill5_3::TrueShape::B1, X, 275.99}, {ill5_3::TrueShape::B1, Y, 364.38},
                 {ill5_3::TrueShape::A2, X, 350.28}, {ill5_3::TrueShape::C2, X, 424.58}},
     EntryOf<ill5_3::TrueShape::P>},
    // 5.5, the pyramid: section points 1'' and 2', the five rotated points.
    {"5.5", 11, {{ill5_5::Pyramid::Section1, X, 321.1}, {ill5_5::Pyramid::Section1, Z, 241.9},
                 {ill5_5::Pyramid::Section2, Y, 469.8}, {ill5_5::Pyramid::Turned1, X, 220.5},
                 {ill5_5::Pyramid::Turned2, X, 102.3}, {ill5_5::Pyramid::Turned3, X, 52.1},
                 {ill5_5::Pyramid::Turned4, X, 34.7}, {ill5_5::Pyramid::Turned5, X, 25.6}},
     EntryOf<ill5_5::Pyramid::P>},
    // The cylinder: 1'', 3'', 5'', 7'', 9'' and the half chords of 1, 7, 9.
    {"5.5", 25, {{ill5_5::Cylinder::One, X, 472.55}, {ill5_5::Cylinder::One, Y, 64.71},
                 {ill5_5::Cylinder::Three, Z, 259.5}, {ill5_5::Cylinder::Five, Z, 144.75},
                 {ill5_5::Cylinder::Seven, X, 441.27}, {ill5_5::Cylinder::Seven, Z, 104.88},
                 {ill5_5::Cylinder::Seven, Y, 84.39}, {ill5_5::Cylinder::Nine, X, 365.0},
                 {ill5_5::Cylinder::Nine, Z, 202.12}, {ill5_5::Cylinder::Nine, Y, 77.94}},
     EntryOf<ill5_5::Cylinder::P>},
    // 5.7: 3-bar right of h0'.
    {"5.7", 12, {{ill5_7::ThreeTurned, X, 352.1}, {ill5_7::ThreeTurned, Y, 274.5}}, EntryOf<ill5_7::P>},
    // 5.8: the coincided A and the end of the coincided trace; the first
    // restored point with N-bar, N', N'', the end of h' and K'.
    {"5.8", 6, {{ill5_8::ACoincided, X, 359.90}, {ill5_8::ACoincided, Y, 282.21},
                {ill5_8::FTraceCoincidedEnd, X, 499.90}, {ill5_8::FTraceCoincidedEnd, Y, 535.54},
                {ill5_8::NCoincided, X, 416.81}, {ill5_8::NCoincided, Y, 385.17}, {ill5_8::N, X, 159.88},
                {ill5_8::K, Z, 89.91}, {ill5_8::HEnd, X, 31.50}, {ill5_8::HEnd, Y, 398.30}, {ill5_8::K, X, 117.61},
                {ill5_8::K, Y, 272.01}},
     EntryOf<ill5_8::P>},
    // 5.9, problem 1: X0, the point view of f, K, the new A, the turned A in
    // the new plane and in the frontal view, K1, O'' and E, and A'1.
    {"5.9", 6, {{ill5_9::AboutFrontal::X1OnF, X, 290.0}, {ill5_9::AboutFrontal::X1OnF, Z, 127.1},
                {ill5_9::AboutFrontal::FNew, X, 374.9}, {ill5_9::AboutFrontal::FNew, Y, 57.1},
                {ill5_9::AboutFrontal::AOnX1, X, 318.9}, {ill5_9::AboutFrontal::AOnX1, Z, 162.1},
                {ill5_9::AboutFrontal::ANew, X, 365.2}, {ill5_9::AboutFrontal::ANew, Y, 124.0},
                {ill5_9::AboutFrontal::A1New, X, 438.4}, {ill5_9::AboutFrontal::A1New, Y, 34.0},
                {ill5_9::AboutFrontal::A1, X, 185.4}, {ill5_9::AboutFrontal::A1, Z, 242.3},
                {ill5_9::AboutFrontal::A1OnX1, X, 304.3}, {ill5_9::AboutFrontal::A1OnX1, Z, 144.4},
                {ill5_9::AboutFrontal::A1FootOnF, X, 171.1}, {ill5_9::AboutFrontal::A1FootOnF, Z, 224.9},
                {ill5_9::AboutFrontal::PathEnd, X, 128.2}, {ill5_9::AboutFrontal::PathEnd, Z, 172.8},
                {ill5_9::AboutFrontal::A1, Y, 533.7}},
     EntryOf<ill5_9::AboutFrontal::P>},
    // Problem 2: the point view of n, and the turned A and B in the given views.
    {"5.9", 15, {{ill5_9::AboutGeneralLine::NView2, X, 338.4}, {ill5_9::AboutGeneralLine::NView2, Y, 226.2},
                 {ill5_9::AboutGeneralLine::A1, X, 135.5}, {ill5_9::AboutGeneralLine::A1, Y, 251.0},
                 {ill5_9::AboutGeneralLine::A1, Z, 18.3}, {ill5_9::AboutGeneralLine::B1, X, 159.1},
                 {ill5_9::AboutGeneralLine::B1, Y, 220.9}, {ill5_9::AboutGeneralLine::B1, Z, 105.3}},
     EntryOf<ill5_9::AboutGeneralLine::P>},
    // 5.10: L' and L''.
    {"5.10", 15, {{ill5_10::L, X, 142.9}, {ill5_10::L, Y, 394.3}, {ill5_10::L1, Z, 158.0}}, EntryOf<ill5_10::Points>},
    // 5.4: 1', O', T, the turned C' and B' and F of the first example.
    {"5.4", 12, {{ill5_4::LevelLineTurn::Fixed1, Y, 411.25}, {ill5_4::LevelLineTurn::O, X, 321.46},
                 {ill5_4::LevelLineTurn::O, Y, 437.51}, {ill5_4::LevelLineTurn::ZLegEnd, X, 435.18},
                 {ill5_4::LevelLineTurn::ZLegEnd, Y, 410.68}, {ill5_4::LevelLineTurn::C1, X, 357.31},
                 {ill5_4::LevelLineTurn::C1, Y, 326.31}, {ill5_4::LevelLineTurn::B1, X, 169.61},
                 {ill5_4::LevelLineTurn::B1, Y, 462.22}, {ill5_4::LevelLineTurn::BFootOnH, X, 191.12},
                 {ill5_4::LevelLineTurn::BFootOnH, Y, 395.49}},
     EntryOf<ill5_4::LevelLineTurn::P>},
    // B''1, C''1 and G of the second.
    {"5.4", 17, {{ill5_4::FrontalTurn::B1, X, 70.08}, {ill5_4::FrontalTurn::B1, Z, 215.07},
                 {ill5_4::FrontalTurn::C1, X, 220.08}, {ill5_4::FrontalTurn::C1, Z, 35.07},
                 {ill5_4::FrontalTurn::BFootOnAxis, X, 160.98}, {ill5_4::FrontalTurn::BFootOnAxis, Z, 290.82}},
     EntryOf<ill5_4::FrontalTurn::P>},
    // A1'B1' ends at 504.3, and the vertical A2''B2'' at 644.3 reaches 32.4.
    {"5.2", 9, {{ill5_2::B1, X, 504.3}, {ill5_2::A2, X, 644.3}, {ill5_2::B2, Z, 32.4}}, EntryOf<ill5_2::P>},
    // a'2, A'2 and the ends of X2.
    {"5.11", 5, {{ill5_11::PointViewA, X, 507.2}, {ill5_11::PointViewA, Y, 492.0}, {ill5_11::A2, X, 582.7},
                 {ill5_11::A2, Y, 524.9}, {ill5_11::X2End, X, 415.4}, {ill5_11::X2End, Y, 590.0},
                 {ill5_11::X2Start, X, 431.6}, {ill5_11::X2Start, Y, 346.6}},
     EntryOf<ill5_11::P>},
    // The ends of X2, a'2 and b'2.
    {"5.12", 6, {{ill5_12::X2Start, X, 403.57}, {ill5_12::X2Start, Y, 291.66}, {ill5_12::X2End, X, 474.44},
                 {ill5_12::X2End, Y, 499.93}, {ill5_12::PointA, X, 519.04}, {ill5_12::PointA, Y, 336.87},
                 {ill5_12::PointB, X, 488.08}, {ill5_12::PointB, Y, 424.75}},
     EntryOf<ill5_12::P>},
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
             using namespace ill5_1::Segment;
             auto distance = [&](int i, int j) { return std::hypot(P[i].x - P[j].x, P[i].y - P[j].y); };
             EXPECT_NEAR(distance(A1, B1), std::sqrt(90.0 * 90 + 130 * 130 + 85 * 85), 0.15);
             EXPECT_NEAR(distance(B1OnX2, A2), 60.4, 0.1);
             bt::Driver({"press 8"});
         },
         [] {
             using namespace ill5_1::Triangle;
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
                                        using namespace ill5_10;
                                        const auto& t = ill5_10::Points;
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
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 5.7", "press 12"});
                                    },
                                    [] {
                                        auto side = [](int i, int j) {
                                            return std::hypot(ill5_7::P[i].x - ill5_7::P[j].x,
                                                              ill5_7::P[i].y - ill5_7::P[j].y);
                                        };
                                        EXPECT_NEAR(side(ill5_7::ATurned, ill5_7::BTurned), 111.5, 0.15);
                                        EXPECT_NEAR(side(ill5_7::ATurned, ill5_7::CTurned), 221.9, 0.15);
                                        EXPECT_NEAR(side(ill5_7::BTurned, ill5_7::CTurned), 203.0, 0.15);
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
             using ill5_11::A2, ill5_11::PointViewA;
             EXPECT_NEAR(
                 std::hypot(ill5_11::P[PointViewA].x - ill5_11::P[A2].x, ill5_11::P[PointViewA].y - ill5_11::P[A2].y),
                 82.4, 0.1);
             bt::Driver({"open 5.12", "press 6"});
         },
         [] {
             using ill5_12::PointA, ill5_12::PointB;
             EXPECT_NEAR(
                 std::hypot(ill5_12::P[PointA].x - ill5_12::P[PointB].x, ill5_12::P[PointA].y - ill5_12::P[PointB].y),
                 93.18, 0.05);
             bt::Driver({"open 5.13", "press 10"});
         },
         [] {
             using ill5_13::AView2, ill5_13::B2;
             EXPECT_NEAR(std::hypot(ill5_13::P[AView2].x - ill5_13::P[B2].x, ill5_13::P[AView2].y - ill5_13::P[B2].y),
                         86.88, 0.1);
             bt::Driver({"open 5.14", "press 6"});
         },
         [] {
             using ill5_14::L1, ill5_14::N1;
             EXPECT_NEAR(std::hypot(ill5_14::P[L1].x - ill5_14::P[N1].x, ill5_14::P[L1].y - ill5_14::P[N1].y), 104.4,
                         0.1);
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
                                        using namespace ill5_1::Triangle;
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
                 using namespace ill5_15;
                 EXPECT_NEAR(std::hypot(P[DTip].x - P[EdgeFoot].x, P[DTip].y - P[EdgeFoot].y), DistanceD, 1e-6);
                 EXPECT_NEAR(Cosine(P, SHTraceEnd, SEdgeEnd, EdgeFoot, DTip), 0, 1e-9);
                 EXPECT_NEAR(std::fabs(Cosine(P, SHTraceEnd, SEdgeEnd, WEdgeEnd, D)), 1, 1e-9);
             }
             bt::Driver({"open 5.16", "press 8"});
         },
         [] {
             // A1 on B1C1, within half a device pixel.
             using namespace ill5_16;
             EXPECT_LT(OffLine(P, B1, C1, A1) * ScaleY, 0.5);
             EXPECT_NEAR(std::fabs(Cosine(P, B1, C1, D1, HTraceEnd)), 1, 1e-9);
             bt::Driver({"open 5.17", "press 7"});
         },
         [] {
             // F1 on D1E1, within half a device pixel.
             using namespace ill5_17;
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
                                        namespace n = ill5_9::AboutGeneralLine;
                                        EXPECT_LT(n::P[n::NView2].x, 440);
                                        const POINT at = PixelPoint(Dev(n::P[n::NView2].x, n::P[n::NView2].y));
                                        EXPECT_EQ(GetPixel(ScreenDC, at.x, at.y), 0xFFFFFFu);
                                    }},
                                   options);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WideWindows,
                         testing::Values(Size{800, 600}, Size{1440, 900}, Size{1920, 1080}, Size{1280, 1024}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
