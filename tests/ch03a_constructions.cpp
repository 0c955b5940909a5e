// Chapter 3, illustrations 3.4-3.9: the constructed points at 800x600, once
// each illustration has run to its end, against the values the geometry
// gives (to a tenth of a unit): a wrong line, slope or point of departure
// moves them.
#include <cmath>

#include "chapters/ch03/ch03.h"
#include "tests/browser_harness.h"

namespace {

enum Coord { X, Y, Z };  // x, y (horizontal view), z (frontal view)

struct Expected {
    int index;
    Coord coord;
    double value;
};

// An entry of each illustration's own table, in design units (at 800x600 a
// design unit is a pixel); 3.8 keeps both views in x and y.
double Value3_5(int index, Coord c) {
    return c == X ? illustration3_5::P[index].x : c == Y ? illustration3_5::P[index].y : illustration3_5::P[index].z;
}

double Value3_4(int index, Coord c) {
    return c == X ? illustration3_4::P[index].x : c == Y ? illustration3_4::P[index].y : illustration3_4::P[index].z;
}
double Value3_6(int index, Coord c) {
    return c == X ? illustration3_6::P[index].x : c == Y ? illustration3_6::P[index].y : illustration3_6::P[index].z;
}
double Value3_7(int index, Coord c) {
    return c == X ? illustration3_7::P[index].x : c == Y ? illustration3_7::P[index].y : illustration3_7::P[index].z;
}
double Value3_8(int index, Coord c) { return c == X ? illustration3_8::P[index].x : illustration3_8::P[index].y; }
double Value3_9(int index, Coord c) {
    return c == X ? illustration3_9::P[index].x : c == Y ? illustration3_9::P[index].y : illustration3_9::P[index].z;
}

struct Construction {
    const char* item;
    int presses;
    std::vector<Expected> points;
    double (*value)(int index, Coord c);
};

void PrintTo(const Construction& c, std::ostream* os) { *os << c.item; }

// clang-format off
const Construction Constructions[] = {
    {"3.4", 18, {{illustration3_4::P1, X, 105.3}, {illustration3_4::P1, Z, 189.2}, {illustration3_4::P1, Y, 361.7},
                 {illustration3_4::P2, X, 223.0}, {illustration3_4::P2, Z, 120.0}, {illustration3_4::P2, Y, 496.9},
                 {illustration3_4::L, X, 142.1}, {illustration3_4::L, Z, 167.6}, {illustration3_4::L, Y, 404.0},
                 {illustration3_4::P3, X, 154.7}, {illustration3_4::P3, Z, 197.5}, {illustration3_4::P3, Y, 385.6},
                 {illustration3_4::P4, X, 289.4}, {illustration3_4::P4, Z, 177.5}, {illustration3_4::P4, Y, 488.1},
                 {illustration3_4::N, X, 243.1}, {illustration3_4::N, Z, 184.4}, {illustration3_4::N, Y, 452.8},
                 {illustration3_4::P5OnAB, Y, 422.3}, {illustration3_4::P6, X, 302.9}, {illustration3_4::P6, Z, 222.2},
                 {illustration3_4::P6OnAC, Z, 175.5}, {illustration3_4::P6, Y, 457.3}, {illustration3_4::ABMeetsDF, X, 166.9},
                 {illustration3_4::ABMeetsDF, Y, 391.5}, {illustration3_4::ABMeetsDE, X, 121.9}, {illustration3_4::ABMeetsDE, Y, 414.1},
                 {illustration3_4::ACMeetsDE, X, 150.9}, {illustration3_4::ACMeetsDE, Y, 446.0}}, Value3_4},
    {"3.5", 17, {{illustration3_5::Point1, X, 157.4}, {illustration3_5::Point1, Y, 380.3},
                 {illustration3_5::Point2, X, 219.7}, {illustration3_5::Point2, Y, 391.0},
                 {illustration3_5::Point3, X, 547.6}, {illustration3_5::Point3, Y, 357.6},
                 {illustration3_5::Point4, X, 655.5}, {illustration3_5::Point4, Y, 275.5},
                 {illustration3_5::N, X, 451.5}, {illustration3_5::N, Y, 430.8},
                 {illustration3_5::Point5, X, 102.4}, {illustration3_5::Point5, Y, 320.3},
                 {illustration3_5::Point6, X, 316.0}, {illustration3_5::Point6, Y, 357.0},
                 {illustration3_5::Point7, X, 614.7}, {illustration3_5::Point7, Y, 339.7},
                 {illustration3_5::Point8, X, 722.6}, {illustration3_5::Point8, Y, 257.6},
                 {illustration3_5::M, X, 541.2}, {illustration3_5::M, Y, 395.7},
                 {illustration3_5::PastM, X, 599.3}, {illustration3_5::PastM, Z, 205.0},
                 {illustration3_5::PastM, Y, 373.0}, {illustration3_5::PastN, X, 393.4},
                 {illustration3_5::PastN, Z, 10.0}, {illustration3_5::PastN, Y, 453.6}}, Value3_5},
    {"3.6", 18, {{illustration3_6::P1, X, 155.9}, {illustration3_6::P1, Z, 30.9}, {illustration3_6::P1, Y, 496.4},
                 {illustration3_6::P2, X, 282.6}, {illustration3_6::P2, Z, 161.2}, {illustration3_6::P2, Y, 389.6},
                 {illustration3_6::N, X, 253.9}, {illustration3_6::N, Z, 131.6}, {illustration3_6::N, Y, 413.9},
                 {illustration3_6::P5, X, 282.6}, {illustration3_6::P5, Z, 161.2}, {illustration3_6::P5, Y, 442.6},
                 {illustration3_6::P4, X, 190.9}, {illustration3_6::P4, Z, 212.2}, {illustration3_6::P4, Y, 444.0},
                 {illustration3_6::P6, X, 372.6}, {illustration3_6::P6, Z, 111.2}, {illustration3_6::P6, Y, 441.3},
                 {illustration3_6::M, X, 130.0}, {illustration3_6::M, Z, 152.9}, {illustration3_6::M, Y, 385.3},
                 {illustration3_6::NMStart, X, 40.0}, {illustration3_6::NMStart, Z, 168.4}, {illustration3_6::NMStart, Y, 364.5},
                 {illustration3_6::NMEnd, X, 412.6}, {illustration3_6::NMEnd, Z, 104.3}, {illustration3_6::NMEnd, Y, 450.5},
                 {illustration3_6::ABFrontAtD, Z, 126.0}, {illustration3_6::ACFrontAtD, Z, 199.0}, {illustration3_6::ACPlanAtD, Y, 414.8},
                 {illustration3_6::ACMeetsEF, X, 237.2}, {illustration3_6::ACMeetsEF, Y, 466.3}, {illustration3_6::BCMeetsEF, X, 287.6},
                 {illustration3_6::BCMeetsEF, Y, 447.6}, {illustration3_6::ABPlanAtD, Y, 368.0}}, Value3_6},
    {"3.7", 7, {{illustration3_7::M, X, 232.5}, {illustration3_7::M, Z, 148.2}, {illustration3_7::N, X, 172.9},
                {illustration3_7::N, Y, 327.6}}, Value3_7},
    {"3.8", 18, {{illustration3_8::Point2, X, 292.5}, {illustration3_8::Point2, Y, 342.5},
                 {illustration3_8::Point1, X, 409.5}, {illustration3_8::Point1, Y, 395.0},
                 {illustration3_8::APlanHiddenEnd, X, 89.5}, {illustration3_8::APlanHiddenEnd, Y, 107.8},
                 {illustration3_8::APlanEnd, X, 580.6}, {illustration3_8::APlanEnd, Y, 548.6},
                 {illustration3_8::AFrontHiddenEnd, X, 44.5}, {illustration3_8::AFrontHiddenEnd, Y, 453.8},
                 {illustration3_8::AFrontEnd, X, 601.1}, {illustration3_8::AFrontEnd, Y, 204.0}}, Value3_8},
    {"3.9", 17, {{illustration3_9::FrontalOnH1, X, 313.1}, {illustration3_9::Vertex1, Z, 110.5},
                 {illustration3_9::FrontalOnH2, X, 235.1}, {illustration3_9::Vertex2, Z, 194.2},
                 {illustration3_9::FrontalOnH5, X, 391.0}, {illustration3_9::Vertex5, Z, 133.5},
                 {illustration3_9::FrontalOnH3, X, 285.8}, {illustration3_9::Vertex3, Z, 224.0},
                 {illustration3_9::FrontalOnH4, X, 352.0}, {illustration3_9::Vertex4, Z, 206.9}}, Value3_9},
};
// clang-format on

class Constructions3 : public testing::TestWithParam<Construction> {};

TEST_P(Constructions3, PointsLieWhereTheGeometryPutsThem) {
    const Construction& c = GetParam();
    const bool ran = bt::RunMorlin(
        {[&] {
             bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses)});
         },
         [&] {
             EXPECT_EQ(StepIndex, c.presses + 1);
             for (const Expected& e : c.points)
                 EXPECT_NEAR(c.value(e.index, e.coord), e.value, 0.15)
                     << c.item << " point " << e.index << " coordinate " << e.coord;
         }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter3, Constructions3, testing::ValuesIn(Constructions),
                         [](const testing::TestParamInfo<Construction>& info) {
                             std::string name = info.param.item;
                             name[1] = '_';
                             return name;
                         });

}  // namespace

namespace {

// 3.1: the competing points decide the hidden parts.  On the linking line
// through 1'' the point of AB lies farther from the axis than the point of m
// below it (the plane hides m there); on the one through 2' the point of BC
// lies higher than the point of m.
TEST(Competing3_1, ThePlaneHidesTheLineNearBothPoints) {
    namespace d = illustration3_1::Triangle;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 3.1", "press 7"});
                                    },
                                    [] {
                                        EXPECT_GT(d::P[d::OnAB].y, d::P[d::OnMBelowAB].y);  // 1'1 below 1'2
                                        bt::Driver({"press 3"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 11);
                                        EXPECT_LT(d::P[d::OnBC].z, d::P[d::OnMBelowBC].z);  // 2''2 above 2''1
                                    }});
    EXPECT_TRUE(ran);
}

// 3.6: the common segment blinks fifteen times within one step, and the
// step ends with it drawn dark blue over the red line of intersection, whose
// parts beyond N and M stay red: at the middles of N'M' and of P6'
// NMEnd' (the end of the long line past 6), 3.6's design points scaled.
TEST(Blink3_6, FifteenCyclesEndWithTheSegmentDrawn) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 3.6", "press 11"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 12);
                                        EXPECT_EQ(illustration3_6::SegmentBlinks, 15);
                                        namespace d = illustration3_6;
                                        const int mx = Trunc(Sx((d::P[d::N].x + d::P[d::M].x) / 2));
                                        const int my = Trunc(Sy((d::P[d::N].y + d::P[d::M].y) / 2));
                                        EXPECT_EQ(GetPixel(ScreenDC, mx, my), 12451840u);
                                        const int rx = Trunc(Sx((d::P[d::NMEnd].x + d::P[d::P6].x) / 2));
                                        const int ry = Trunc(Sy((d::P[d::NMEnd].y + d::P[d::P6].y) / 2));
                                        EXPECT_EQ(GetPixel(ScreenDC, rx, ry), 255u);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace
