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

// An illustration, its presses, the points expected, and the arrays its
// points are kept in.
struct Construction {
    const char* item;
    int presses;
    std::vector<Expected> points;
    CheckedSpan<double> xs, ys, zs;
};

double Value(const Construction& c, int index, Coord coord) {
    return coord == X ? c.xs[index] : coord == Y ? c.ys[index] : c.zs[index];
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
     ill5_6::FromPointOfTrace::X, ill5_6::FromPointOfTrace::Y, ill5_6::FromPointOfTrace::Z},
    {"5.6", 14, {{ill5_6::ByHorizontal::A, X, 342.0}, {ill5_6::ByHorizontal::A, Y, 322.22},
                 {ill5_6::ByHorizontal::One, X, 286.0}, {ill5_6::ByHorizontal::OneCoincided, X, 144.89},
                 {ill5_6::ByHorizontal::OneCoincided, Y, 387.0}, {ill5_6::ByHorizontal::ACoincided, X, 200.89},
                 {ill5_6::ByHorizontal::ACoincided, Y, 449.22}},
     ill5_6::ByHorizontal::X, ill5_6::ByHorizontal::Y, ill5_6::ByHorizontal::Z},
    // 5.3, scene 3: B1', the true length's end A2'' above it; scene 4: L'',
    // L', L1', C1', B1', A2'' and C2''.
    {"5.3", 17, {{ill5_3::TrueLength::B1, X, 326.205}, {ill5_3::TrueLength::A, Y, 480.0},
                 {ill5_3::TrueLength::A2, Z, 43.436}},
     ill5_3::TrueLength::X, ill5_3::TrueLength::Y, ill5_3::TrueLength::Z},
    {"5.3", 27, {{ill5_3::TrueShape::L, X, 75.0}, {ill5_3::TrueShape::L, Y, 440.0}, {ill5_3::TrueShape::L1, Y, 330.77},
                 {ill5_3::TrueShape::C1, X, 204.01}, {ill5_3::TrueShape::C1, Y, 297.15},
                 {ill5_3::TrueShape::B1, X, 275.99}, {ill5_3::TrueShape::B1, Y, 364.38},
                 {ill5_3::TrueShape::A2, X, 350.28}, {ill5_3::TrueShape::C2, X, 424.58}},
     ill5_3::TrueShape::X, ill5_3::TrueShape::Y, ill5_3::TrueShape::Z},
    // 5.5, the pyramid: section points 1'' and 2', the five rotated points.
    {"5.5", 11, {{ill5_5::Pyramid::Section1, X, 321.1}, {ill5_5::Pyramid::Section1, Z, 241.9},
                 {ill5_5::Pyramid::Section2, Y, 469.8}, {ill5_5::Pyramid::Turned1, X, 220.5},
                 {ill5_5::Pyramid::Turned2, X, 102.3}, {ill5_5::Pyramid::Turned3, X, 52.1},
                 {ill5_5::Pyramid::Turned4, X, 34.7}, {ill5_5::Pyramid::Turned5, X, 25.6}},
     ill5_5::Pyramid::X, ill5_5::Pyramid::Y, ill5_5::Pyramid::Z},
    // The cylinder: 1'', 3'', 5'', 7'', 9'' and the half chords of 1, 7, 9.
    {"5.5", 25, {{ill5_5::Cylinder::One, X, 472.55}, {ill5_5::Cylinder::One, Y, 64.71},
                 {ill5_5::Cylinder::Three, Z, 259.5}, {ill5_5::Cylinder::Five, Z, 144.75},
                 {ill5_5::Cylinder::Seven, X, 441.27}, {ill5_5::Cylinder::Seven, Z, 104.88},
                 {ill5_5::Cylinder::Seven, Y, 84.39}, {ill5_5::Cylinder::Nine, X, 365.0},
                 {ill5_5::Cylinder::Nine, Z, 202.12}, {ill5_5::Cylinder::Nine, Y, 77.94}},
     ill5_5::Cylinder::X, ill5_5::Cylinder::Y, ill5_5::Cylinder::Z},
    // 5.7: 3-bar right of h0'.
    {"5.7", 12, {{ill5_7::ThreeTurned, X, 352.1}, {ill5_7::ThreeTurned, Y, 274.5}}, ill5_7::X, ill5_7::Y, ill5_7::Z},
    // 5.8: the coincided A and the end of the coincided trace; the first
    // restored point with N-bar, N', N'', the end of h' and K'.
    {"5.8", 6, {{ill5_8::ACoincided, X, 359.90}, {ill5_8::ACoincided, Y, 282.21},
                {ill5_8::FTraceCoincidedEnd, X, 499.90}, {ill5_8::FTraceCoincidedEnd, Y, 535.54},
                {ill5_8::NCoincided, X, 416.81}, {ill5_8::NCoincided, Y, 385.17}, {ill5_8::N, X, 159.88},
                {ill5_8::K, Z, 89.91}, {ill5_8::HEnd, X, 31.50}, {ill5_8::HEnd, Y, 398.30}, {ill5_8::K, X, 117.61},
                {ill5_8::K, Y, 272.01}},
     ill5_8::X, ill5_8::Y, ill5_8::Z},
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
     ill5_9::AboutFrontal::X, ill5_9::AboutFrontal::Y, ill5_9::AboutFrontal::Z},
    // Problem 2: the point view of n, and the turned A and B in the given views.
    {"5.9", 15, {{ill5_9::AboutGeneralLine::NView2, X, 338.4}, {ill5_9::AboutGeneralLine::NView2, Y, 226.2},
                 {ill5_9::AboutGeneralLine::A1, X, 135.5}, {ill5_9::AboutGeneralLine::A1, Y, 251.0},
                 {ill5_9::AboutGeneralLine::A1, Z, 18.3}, {ill5_9::AboutGeneralLine::B1, X, 159.1},
                 {ill5_9::AboutGeneralLine::B1, Y, 220.9}, {ill5_9::AboutGeneralLine::B1, Z, 105.3}},
     ill5_9::AboutGeneralLine::X, ill5_9::AboutGeneralLine::Y, ill5_9::AboutGeneralLine::Z},
    // 5.10: L' and L''.
    {"5.10", 15, {{ill5_10::L, X, 142.9}, {ill5_10::L, Y, 394.3}, {ill5_10::L1, Z, 158.0}}, ill5_10::X, ill5_10::Y, ill5_10::Z},
    // 5.4: 1', O', T, the turned C' and B' and F of the first example.
    {"5.4", 12, {{ill5_4::LevelLineTurn::Fixed1, Y, 411.25}, {ill5_4::LevelLineTurn::O, X, 321.46},
                 {ill5_4::LevelLineTurn::O, Y, 437.51}, {ill5_4::LevelLineTurn::ZLegEnd, X, 435.18},
                 {ill5_4::LevelLineTurn::ZLegEnd, Y, 410.68}, {ill5_4::LevelLineTurn::C1, X, 357.31},
                 {ill5_4::LevelLineTurn::C1, Y, 326.31}, {ill5_4::LevelLineTurn::B1, X, 169.61},
                 {ill5_4::LevelLineTurn::B1, Y, 462.22}, {ill5_4::LevelLineTurn::BFootOnH, X, 191.12},
                 {ill5_4::LevelLineTurn::BFootOnH, Y, 395.49}},
     ill5_4::LevelLineTurn::X, ill5_4::LevelLineTurn::Y, ill5_4::LevelLineTurn::Z},
    // B''1, C''1 and G of the second.
    {"5.4", 17, {{ill5_4::FrontalTurn::B1, X, 70.08}, {ill5_4::FrontalTurn::B1, Z, 215.07},
                 {ill5_4::FrontalTurn::C1, X, 220.08}, {ill5_4::FrontalTurn::C1, Z, 35.07},
                 {ill5_4::FrontalTurn::BFootOnAxis, X, 160.98}, {ill5_4::FrontalTurn::BFootOnAxis, Z, 290.82}},
     ill5_4::FrontalTurn::X, ill5_4::FrontalTurn::Y, ill5_4::FrontalTurn::Z},
    // A1'B1' ends at 504.3, and the vertical A2''B2'' at 644.3 reaches 32.4.
    {"5.2", 9, {{ill5_2::B1, X, 504.3}, {ill5_2::A2, X, 644.3}, {ill5_2::B2, Z, 32.4}}, ill5_2::X, ill5_2::Y, ill5_2::Z},
    // a'2, A'2 and the ends of X2.
    {"5.11", 5, {{ill5_11::PointViewA, X, 507.2}, {ill5_11::PointViewA, Y, 492.0}, {ill5_11::A2, X, 582.7},
                 {ill5_11::A2, Y, 524.9}, {ill5_11::X2End, X, 415.4}, {ill5_11::X2End, Y, 590.0},
                 {ill5_11::X2Start, X, 431.6}, {ill5_11::X2Start, Y, 346.6}},
     ill5_11::X, ill5_11::Y, ill5_11::Z},
    // The ends of X2, a'2 and b'2.
    {"5.12", 6, {{ill5_12::X2Start, X, 403.57}, {ill5_12::X2Start, Y, 291.66}, {ill5_12::X2End, X, 474.44},
                 {ill5_12::X2End, Y, 499.93}, {ill5_12::PointA, X, 519.04}, {ill5_12::PointA, Y, 336.87},
                 {ill5_12::PointB, X, 488.08}, {ill5_12::PointB, Y, 424.75}},
     ill5_12::X, ill5_12::Y, ill5_12::Z},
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
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 5.1", "press 4"});
                                    },
                                    [] {
                                        using namespace ill5_1::Segment;
                                        const auto &x = ill5_1::Segment::X, &y = ill5_1::Segment::Y;
                                        auto distance = [&](int i, int j) {
                                            return std::hypot(x[i] - x[j], y[i] - y[j]);
                                        };
                                        EXPECT_NEAR(distance(A1, B1), std::sqrt(90.0 * 90 + 130 * 130 + 85 * 85), 0.15);
                                        EXPECT_NEAR(distance(B1OnX2, A2), 60.4, 0.1);
                                        bt::Driver({"press 8"});
                                    },
                                    [] {
                                        using namespace ill5_1::Triangle;
                                        const auto &x = ill5_1::Triangle::X, &y = ill5_1::Triangle::Y;
                                        auto side = [&](int i, int j) { return std::hypot(x[i] - x[j], y[i] - y[j]); };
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
                                        const auto &x = ill5_10::X, &z = ill5_10::Z;
                                        const double k = (z[B] - z[A]) / (x[B1] - x[A1]);
                                        EXPECT_NEAR(z[A] + (x[C1] - x[A1]) * k, z[C], 0.5);
                                        auto side = [&](int i, int j) { return std::hypot(x[i] - x[j], z[i] - z[j]); };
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
                                            return std::hypot(ill5_7::X[i] - ill5_7::X[j], ill5_7::Y[i] - ill5_7::Y[j]);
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
             EXPECT_NEAR(std::hypot(ill5_11::X[PointViewA] - ill5_11::X[A2], ill5_11::Y[PointViewA] - ill5_11::Y[A2]),
                         82.4, 0.1);
             bt::Driver({"open 5.12", "press 6"});
         },
         [] {
             using ill5_12::PointA, ill5_12::PointB;
             EXPECT_NEAR(std::hypot(ill5_12::X[PointA] - ill5_12::X[PointB], ill5_12::Y[PointA] - ill5_12::Y[PointB]),
                         93.18, 0.05);
             bt::Driver({"open 5.13", "press 10"});
         },
         [] {
             using ill5_13::AView2, ill5_13::B2;
             EXPECT_NEAR(std::hypot(ill5_13::X[AView2] - ill5_13::X[B2], ill5_13::Y[AView2] - ill5_13::Y[B2]), 86.88,
                         0.1);
             bt::Driver({"open 5.14", "press 6"});
         },
         [] {
             using ill5_14::L1, ill5_14::N1;
             EXPECT_NEAR(std::hypot(ill5_14::X[L1] - ill5_14::X[N1], ill5_14::Y[L1] - ill5_14::Y[N1]), 104.4, 0.1);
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
                                        const auto& y = ill5_1::Triangle::Y;
                                        EXPECT_EQ(StepIndex, 13);
                                        for (int i : {A1OnX2, B1OnX2, C1OnX2, X2Start, X2End}) {
                                            EXPECT_GE(y[i], 0) << i;
                                            EXPECT_LE(y[i], DesignY(ScreenHeight)) << i;
                                        }
                                        EXPECT_LT(y[A2], y[A1OnX2]);
                                        EXPECT_LT(y[B2], y[B1OnX2]);
                                        EXPECT_LT(y[C2], y[C1OnX2]);
                                    }},
                                   options);
    EXPECT_TRUE(ran);
}

// The distance of point c from the line through a and b (points of the
// table xs, ys).
double OffLine(CheckedSpan<double> xs, CheckedSpan<double> ys, int a, int b, int c) {
    const double dx = xs[b] - xs[a], dy = ys[b] - ys[a];
    return std::fabs(dx * (ys[c] - ys[a]) - dy * (xs[c] - xs[a])) / std::hypot(dx, dy);
}
// The cosine of the angle between the segments a-b and c-d.
double Cosine(CheckedSpan<double> xs, CheckedSpan<double> ys, int a, int b, int c, int d) {
    const double ux = xs[b] - xs[a], uy = ys[b] - ys[a], vx = xs[d] - xs[c], vy = ys[d] - ys[c];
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
                 const CheckedSpan<double> xs = ill5_15::X, ys = ill5_15::Y;
                 EXPECT_NEAR(std::hypot(xs[DTip] - xs[EdgeFoot], ys[DTip] - ys[EdgeFoot]), DistanceD, 1e-6);
                 EXPECT_NEAR(Cosine(xs, ys, SHTraceEnd, SEdgeEnd, EdgeFoot, DTip), 0, 1e-9);
                 EXPECT_NEAR(std::fabs(Cosine(xs, ys, SHTraceEnd, SEdgeEnd, WEdgeEnd, D)), 1, 1e-9);
             }
             bt::Driver({"open 5.16", "press 8"});
         },
         [] {
             // A1 on B1C1, within half a device pixel.
             using namespace ill5_16;
             EXPECT_LT(OffLine(ill5_16::X, ill5_16::Y, B1, C1, A1) * ScaleY, 0.5);
             EXPECT_NEAR(std::fabs(Cosine(ill5_16::X, ill5_16::Y, B1, C1, D1, HTraceEnd)), 1, 1e-9);
             bt::Driver({"open 5.17", "press 7"});
         },
         [] {
             // F1 on D1E1, within half a device pixel.
             using namespace ill5_17;
             const CheckedSpan<double> xs = ill5_17::X, ys = ill5_17::Y;
             EXPECT_LT(OffLine(xs, ys, D1, E1, F1) * ScaleY, 0.5);
             EXPECT_NEAR(std::fabs(Cosine(xs, ys, SStart, SEnd, WOnX1, WEnd)), 1, 1e-9);
             EXPECT_NEAR(Cosine(xs, ys, SStart, SEnd, PerpOnW, PerpOnS), 0, 1e-9);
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
                                        EXPECT_LT(n::X[n::NView2], 440);
                                        const Drawing plan(DesignUnits, n::X, n::Y);
                                        const POINT at = PixelPoint(plan.At(n::NView2));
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
