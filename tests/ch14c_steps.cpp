// Chapter 14, problems 14.38 to 14.58: what the constructions find, checked
// in space (the model coordinates the two-view drawing stands for) rather
// than by the numbers the steps compute, and the few places where a step
// must not follow the window's size or the colour a page leaves.
#include <cmath>

#include "chapters/ch14/ch14_38.h"
#include "tests/browser_harness.h"

namespace {

struct Vec {
    double x, y, z;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Norm(Vec a) { return std::sqrt(Dot(a, a)); }

// Point i of a problem's table in space: x, depth (its plan's y) and height
// (minus its front's y), in design units, so that lengths compare with the
// drawing's (a design y grows downwards).  The checks use only differences
// of points, so the axis the depths and heights are measured from drops out.
template <std::size_t N>
Vec Space(const PointTable<N>& t, int i) {
    const Pt3 p = t[i];
    return {p.x, p.y, -p.z};
}

// The angle in degrees between two directions, 0 to 90.
double AngleBetweenLines(Vec a, Vec b) {
    return std::acos(std::fabs(Dot(a, b)) / (Norm(a) * Norm(b))) * 180 / std::acos(-1.0);
}

COLORREF At(double x, double y) { return GetPixel(ScreenDC, Trunc(x * ScaleX), Trunc(y * ScaleY)); }

// "open 14.N" draws step 0; presses run the steps after it.
std::vector<std::string> OpenAndPress(const char* item, int presses) {
    return {std::string("open ") + item, "press " + std::to_string(presses)};
}

// 14.41: the two solutions AK and AL make 30 degrees with a and with b.
TEST(Illustration14_41, BothSolutionsMakeThirtyDegreesWithBothLines) {
    const bool ran = bt::RunMorlin({[] { bt::Driver(OpenAndPress("14.41", 19)); },
                                    [] {
                                        ASSERT_EQ(StepIndex, 20);
                                        using namespace lines_at_thirty_degrees;
                                        const Vec a = Space(P, LineAEnd) - Space(P, LineAStart),
                                                  b = Space(P, LineBEnd) - Space(P, LineBStart);
                                        for (int solution : {K, L}) {
                                            const Vec k = Space(P, solution) - Space(P, A);
                                            EXPECT_NEAR(AngleBetweenLines(k, a), 30, 0.5) << solution;
                                            EXPECT_NEAR(AngleBetweenLines(k, b), 30, 0.5) << solution;
                                        }
                                    }});
    EXPECT_TRUE(ran);
}

// 14.44: the axis X stands at design y 190 whatever the window's height, so
// the picture on Pi4 and the solutions stay where the data put them; on a
// window of ScaleY above 3 an axis that followed the scale would rise above
// A'' and turn the heights round.
TEST(Illustration14_44, AxisAndSolutionsDoNotFollowTheWindowHeight) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038), bt::Size(3200, 2400)}) {
        const bool ran = bt::RunMorlin({[] { bt::Driver(OpenAndPress("14.44", 10)); },
                                        [] {
                                            ASSERT_EQ(StepIndex, 11);
                                            // 14.44 keeps its axis X in a value of its own, read through ch14_38.h.
                                            EXPECT_DOUBLE_EQ(horizontal_at_sixty_degrees::Found().axisX, 190);
                                            // A on Pi4 lies beyond X1 by A's height above X.
                                            using namespace horizontal_at_sixty_degrees;
                                            EXPECT_NEAR(P[AOnPi4].x, 334.49, 0.01);
                                            EXPECT_NEAR(P[AOnPi4].y, 533.28, 0.01);
                                            // 3' and 4', the feet of the two solutions.
                                            EXPECT_NEAR(P[Three].x, 229.57, 0.01);
                                            EXPECT_NEAR(P[Three].y, 314.74, 0.01);
                                            EXPECT_NEAR(P[Four].x, 304.94, 0.01);
                                            EXPECT_NEAR(P[Four].y, 368.58, 0.01);
                                            // The axis is drawn there, black.
                                            EXPECT_EQ(At(40, 190), COLORREF(0));
                                        }},
                                       size);
        EXPECT_TRUE(ran) << size.width << "x" << size.height;
    }
}

// 14.47: the lines from A through the two tangent points are parallel to
// the plane of h and f and lie at the drawn distance d from B.
TEST(Illustration14_47, TangentsAreParallelToThePlaneAtDistanceD) {
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver(OpenAndPress("14.47", 16)); },
         [] {
             ASSERT_EQ(StepIndex, 17);
             using namespace tangent_line;
             // h: from the corner of the plane to h's end, at height 0.
             const Vec h = {P[LineHEnd].x - P[SigmaCorner].x, P[LineHEnd].y - P[SigmaCorner].y, 0};
             const Vec f = Space(P, LineFEnd) - Space(P, SigmaCorner);
             const Vec normal = Cross(h, f);
             for (int tangent : {Touch2, Touch1}) {
                 const Vec k = Space(P, tangent) - Space(P, A);
                 EXPECT_NEAR(Dot(k, normal) / (Norm(k) * Norm(normal)), 0, 0.01);
                 const double distance = Norm(Cross(k, Space(P, B) - Space(P, A))) / Norm(k);
                 EXPECT_NEAR(distance, tangent_line::Found().distanceD, 0.7) << tangent;
             }
         }});
    EXPECT_TRUE(ran);
}

// 14.48: b, through K and point 5, crosses a at a right angle and lies in
// the plane of h and f.
TEST(Illustration14_48, LineOfThePlaneIsPerpendicularToA) {
    const bool ran = bt::RunMorlin({[] { bt::Driver(OpenAndPress("14.48", 13)); },
                                    [] {
                                        ASSERT_EQ(StepIndex, 14);
                                        using namespace line_crossing_at_right_angle;
                                        const Vec a = Space(P, LineAEnd) - Space(P, LineAStart),
                                                  b = Space(P, K) - Space(P, Five);
                                        EXPECT_NEAR(AngleBetweenLines(a, b), 90, 0.2);
                                        const Vec h = {P[HEnd].x - P[HMeetsF].x, P[HEnd].y - P[HMeetsF].y, 0};
                                        const Vec f = {P[FEnd].x - P[HMeetsF].x, 0, P[HMeetsF].z - P[FEnd].z};
                                        const Vec normal = Cross(h, f);
                                        EXPECT_NEAR(Dot(b, normal) / (Norm(b) * Norm(normal)), 0, 0.01);
                                    }});
    EXPECT_TRUE(ran);
}

// 14.49: the line k is built with the statement's 30 degrees: it is
// parallel to the frontally projecting plane and makes 30 degrees with Pi1.
TEST(Illustration14_49, LineMakesTheStatedAngleWithTheHorizontalPlane) {
    const bool ran = bt::RunMorlin({[] { bt::Driver(OpenAndPress("14.49", 7)); },
                                    [] {
                                        ASSERT_EQ(StepIndex, 8);
                                        using namespace line_at_angle_to_pi1;
                                        const Vec k = Space(P, B) - Space(P, A);
                                        const double toPi1 = std::atan2(std::fabs(k.z), std::hypot(k.x, k.y)) * 180 /
                                                             std::acos(-1.0);
                                        EXPECT_NEAR(toPi1, 30, 0.05);
                                        EXPECT_NEAR(P[A0].x, 415.94, 0.01);                                   // A0
                                        EXPECT_NEAR(line_at_angle_to_pi1::Found().trueLength, 210.44, 0.01);  // R
                                        EXPECT_NEAR(P[B].y, 341.67, 0.01);                                    // B'
                                    }});
    EXPECT_TRUE(ran);
}

// 14.56: the note of step 3 is set in dark blue, and the name a' that step 4
// writes after it is black like every other name of the drawing.
TEST(Illustration14_56, NameAfterTheBlueNoteIsBlack) {
    const bool ran = bt::RunMorlin({[] { bt::Driver(OpenAndPress("14.56", 4)); },
                                    [] {
                                        ASSERT_EQ(StepIndex, 5);
                                        using namespace plane_perpendicular_through_horizontal;
                                        const int x0 = Trunc((P[LineAEnd].x - 10) * ScaleX),
                                                  y0 = Trunc((P[LineAEnd].y + 20) * ScaleY);
                                        int black = 0, blue = 0;
                                        for (int x = x0; x < x0 + Trunc(20 * ScaleX); ++x)
                                            for (int y = y0; y < y0 + Trunc(22 * ScaleY); ++y) {
                                                const COLORREF c = GetPixel(ScreenDC, x, y);
                                                black += c == 0;
                                                blue += c == 0x640000;
                                            }
                                        EXPECT_GT(black, 0);
                                        EXPECT_EQ(blue, 0);
                                        // The note itself is dark blue.
                                        long noteInk = 0;
                                        for (int x = Trunc(455 * ScaleX); x < Trunc(790 * ScaleX); ++x)
                                            for (int y = Trunc(242 * ScaleY); y < Trunc(258 * ScaleY); ++y)
                                                noteInk += GetPixel(ScreenDC, x, y) == 0x640000;
                                        EXPECT_GT(noteInk, 0);
                                    }});
    EXPECT_TRUE(ran);
}

// The circle of 14.45 touches the three traces on Pi4; the steps that build
// on a negative radius (14.46) take its length and the smaller-x point.
struct Found {
    const char* item;
    int presses;
    // The point as the view it is checked in shows it (its plan or its
    // frontal), read after the steps.
    Pt (*at)();
    double x, y;
};
// Entry i of a problem's table of points in space in its plan or its front,
// or of its parallel arrays of x and of the view's y.
template <const auto& table, int i>
Pt Plan() {
    const Pt3 p = table[i];
    return {p.x, p.y};
}
template <const auto& table, int i>
Pt Front() {
    const Pt3 p = table[i];
    return {p.x, p.z};
}
template <const auto& xs, const auto& ys, int i>
Pt OfArrays() {
    return {xs[i], ys[i]};
}
class FoundPoints : public testing::TestWithParam<Found> {};

TEST_P(FoundPoints, StandWhereTheConstructionPutsThem) {
    static const Found* found;
    found = &GetParam();
    const bool ran = bt::RunMorlin({[] { bt::Driver(OpenAndPress(found->item, found->presses)); },
                                    [] {
                                        const Pt p = found->at();
                                        EXPECT_NEAR(p.x, found->x, 0.01);
                                        EXPECT_NEAR(p.y, found->y, 0.01);
                                    }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(
    Chapter14_38, FoundPoints,
    testing::Values(
        Found{"14.38", 3, Front<line_at_distance::P, line_at_distance::B1>, 307.86, 311.84},  // B''1 on the circle
        Found{"14.39", 8, Plan<frontal_equidistant_from_points::P, frontal_equidistant_from_points::FStart>, 34.0,
              505.8},  // f' at the frontal's depth
        Found{"14.40", 15, Plan<equal_inclination::Points, equal_inclination::P>, 176.25,
              381.25},  // p', the centre of the tangent circle
        Found{"14.45", 12, Plan<equidistant_line::P, equidistant_line::N4>, 419.77, 481.93},  // n'' on Pi4
        Found{"14.46", 4, Front<equally_inclined_plane::P, equally_inclined_plane::DepthLegEnd>, 148.93,
              10.61},  // the leg's end of a negative radius
        Found{"14.51", 9, Plan<planes_through_a_meeting::P, planes_through_a_meeting::B>, 280.39, 404.77},  // B'
        Found{"14.53", 8, Plan<equidistant_points::P, equidistant_points::B>, 251.25, 537.25},              // B'
        Found{"14.55", 16, Plan<perpendicular_planes::P, perpendicular_planes::N>, 131.27, 507.35},         // N'
        Found{"14.58", 6, Plan<equidistant_level_line::P, equidistant_level_line::LinePi4>, 122.12,
              405.17}),  // a'' on Pi4
    [](const testing::TestParamInfo<Found>& info) {
        std::string name = info.param.item;
        for (char& c : name)
            if (c == '.') c = '_';
        return "Item" + name;
    });

// A press at the step count draws nothing and leaves the count; the idle
// presses of 14.44 and 14.57 only count up to it.
struct Count {
    const char* item;
    int steps;
};
class StepCounts : public testing::TestWithParam<Count> {};

TEST_P(StepCounts, PressesAtTheEndDrawNothing) {
    static Count count;
    static std::string before;
    count = GetParam();
    const bool ran = bt::RunMorlin({[] { bt::Driver(OpenAndPress(count.item, count.steps - 1)); },
                                    [] {
                                        EXPECT_EQ(StepIndex, count.steps);
                                        before = bt::ScreenBytes();
                                        bt::Driver({"press 3"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, count.steps);
                                        EXPECT_EQ(bt::ScreenBytes(), before);
                                    }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter14_38, StepCounts,
                         testing::Values(Count{"14.40", 16}, Count{"14.44", 18}, Count{"14.53", 10},
                                         Count{"14.57", 18}),
                         [](const testing::TestParamInfo<Count>& info) {
                             std::string name = info.param.item;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return "Item" + name;
                         });

}  // namespace
