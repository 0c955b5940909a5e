// Chapter 5, illustrations 5.26-5.32: the points the constructions find at
// 800x600 against what the geometry gives, the erasures of 5.27 that leave
// nothing behind, and the second page of 5.32 standing where it belongs
// even when its first page was hidden.
#include <algorithm>
#include <cmath>
#include <functional>

#include "chapters/ch05/ch05_part3.h"
#include "tests/browser_harness.h"

namespace {

struct Expected {
    const char* name;
    std::function<double()> value;
    double expected;
};

struct Construction {
    const char* item;
    int presses;
    std::vector<Expected> values;
};

void PrintTo(const Construction& c, std::ostream* os) { *os << c.item << " after " << c.presses; }

// The angle in degrees between lines of slopes k1 and k2.
double AngleBetween(double k1, double k2) { return std::atan(std::fabs((k1 - k2) / (1 + k1 * k2))) * 180 / Pi; }

// clang-format off
const Construction Constructions[] = {
    // 5.26: K, the difference of y and the horizontal projection.
    {"5.26", 8, {{"Kx", [] { return equilateral_triangle_plan::P[equilateral_triangle_plan::K].x; }, 76.2}, {"Ky", [] { return equilateral_triangle_plan::P[equilateral_triangle_plan::K].z; }, 240.5},
                 {"dy", [] { return equilateral_triangle_plan::DepthDifference(); }, 97.41}, {"A'y", [] { return equilateral_triangle_plan::P[equilateral_triangle_plan::A].y; }, 437.41},
                 {"B'y", [] { return equilateral_triangle_plan::P[equilateral_triangle_plan::B].y; }, 534.82}, {"R", [] { return equilateral_triangle_plan::CircleRadius(); }, 133.33},
                 {"half side", [] { return equilateral_triangle_plan::HalfSide(); }, 115.47}}},
    // 5.27: the rectangle of the base, the turned 1, C'', O, 2' and B'', D''.
    {"5.27", 20, {{"B'y", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::B].y; }, 484.43}, {"A'y", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::A].y; }, 344.43},
                  {"A''y", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::A].z; }, 38},
                  {"1'x", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::OneTurned].x; }, 85.93},
                  {"1'y", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::OneTurned].y; }, 450.51},
                  {"slope", [] { return rhombus_section_of_parallelepiped::SlopeACFront(); }, -1.1270},
                  {"C''y", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::C].z; }, 240.87}, {"O'x", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::O].x; }, 200},
                  {"O'y", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::O].y; }, 391.21}, {"O''y", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::O].z; }, 139.43},
                  {"2'x", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::Two].x; }, 248.46}, {"B''y", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::B].z; }, 60.95},
                  {"D''y", [] { return rhombus_section_of_parallelepiped::P[rhombus_section_of_parallelepiped::D].z; }, 217.92}}},
    // 5.30: the ends of the two solutions on h'.
    {"5.30", 2, {{"1x", [] { return lines_inclined_at_thirty_degrees::OneX(); }, 330 - 150 * std::sqrt(3.0)}}},
    // 5.32: both solutions lie at 65 degrees to m in the true shape.
    {"5.32", 6, {{"angle B", [] { return AngleBetween(segments_inclined_to_line::TrueShapeSlopeOfAB(), segments_inclined_to_line::TrueShapeSlopeOfM()); }, 65},
                 {"angle C", [] { return AngleBetween(segments_inclined_to_line::TrueShapeSlopeOfAC(), segments_inclined_to_line::TrueShapeSlopeOfM()); }, 65}}},
};
// clang-format on

class Constructions5c : public testing::TestWithParam<Construction> {};

TEST_P(Constructions5c, PointsLieWhereTheGeometryPutsThem) {
    const Construction& c = GetParam();
    const bool ran = bt::RunMorlin(
        {[&] {
             bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.presses)});
         },
         [&] {
             EXPECT_EQ(StepIndex, c.presses + 1);
             for (const Expected& e : c.values) EXPECT_NEAR(e.value(), e.expected, 0.05) << c.item << " " << e.name;
         }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter5, Constructions5c, testing::ValuesIn(Constructions),
                         [](const testing::TestParamInfo<Construction>& info) {
                             std::string name = info.param.item;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name + "_step" + std::to_string(info.param.presses);
                         });

// 5.27: the true section is a rhombus whose diagonal AC rises at 45 degrees.
TEST(Rhombus5_27, SidesAreEqualAndTheDiagonalRisesAt45) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 5.27", "press 21"});
         },
         [] {
             // Corners in space: x, depth (horizontal y), height.
             namespace p = rhombus_section_of_parallelepiped;
             auto at = [](int i) { return std::vector<double>{p::P[i].x, p::P[i].y, p::AxisY - p::P[i].z}; };
             const auto a = at(p::A), b = at(p::B), c = at(p::C), d = at(p::D);
             auto len = [](const std::vector<double>& p, const std::vector<double>& q) {
                 return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                                  (p[2] - q[2]) * (p[2] - q[2]));
             };
             EXPECT_NEAR(len(a, b), 192.42, 0.1);
             EXPECT_NEAR(len(b, c), 192.42, 0.1);
             EXPECT_NEAR(len(c, d), 192.42, 0.1);
             EXPECT_NEAR(len(d, a), 192.42, 0.1);
             EXPECT_NEAR(len(a, c), 286.90, 0.1);
             const double run = std::hypot(a[0] - c[0], a[1] - c[1]);
             EXPECT_NEAR(std::atan2(std::fabs(a[2] - c[2]), run) * 180 / Pi, 45, 0.01);
         }});
    EXPECT_TRUE(ran);
}

// 5.27: the white erasures of the links O''O' (step 10) and 2'2'' (step
// 18) leave the axis whole and the red dot at 2' without a stripe.
TEST(Erasures5_27, NothingIsLeftWhiteUnderTheErasedLinks) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 5.27", "press 10"});
         },
         [] {
             namespace p = rhombus_section_of_parallelepiped;
             EXPECT_EQ(StepIndex, 11);
             EXPECT_EQ(GetPixel(ScreenDC, DevX(p::P[p::O].x), DevY(p::AxisY)), 0u);
             bt::Driver({"press 8"});
         },
         [] {
             namespace p = rhombus_section_of_parallelepiped;
             EXPECT_EQ(StepIndex, 19);
             EXPECT_EQ(GetPixel(ScreenDC, DevX(p::P[p::Two].x), DevY(p::AxisY)), 0u);
             // The dot's inside is red along the erased column.
             for (int dy = -2; dy <= 2; ++dy)
                 EXPECT_EQ(GetPixel(ScreenDC, DevX(p::P[p::Two].x), DevY(p::P[p::B].y) + dy), 255u) << dy;
         }});
    EXPECT_TRUE(ran);
}

// The x of the first text printed that begins with `start`, or -1.
int TextX(const std::vector<headless::TextRecord>& texts, const std::string& start) {
    for (const headless::TextRecord& t : texts)
        if (t.text.rfind(start, 0) == 0) return t.x;
    return -1;
}

// 5.32: with the text hidden at step 0 and shown again before step 1, the
// second page takes the shift of its band.
TEST(Pages5_32, SecondPageStandsRightAfterAHiddenFirstPage) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Command(40009);
                                        bt::Driver({"open 5.32"});
                                    },
                                    [] {
                                        EXPECT_EQ(TextHidden, 1);
                                        EXPECT_EQ(StepIndex, 1);
                                        bt::Command(40009);
                                    },
                                    [] {
                                        headless::TakeTexts();
                                        bt::Key(' ');
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 2);
                                        const std::vector<headless::TextRecord> texts = headless::TakeTexts();
                                        EXPECT_EQ(TextX(texts, "Плоскость"), 400 - 15 - 5);
                                        EXPECT_EQ(TextX(texts, "положение"), 385 - 15);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace
