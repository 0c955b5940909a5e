// Chapter 10, illustrations 10.14-10.24: the points the constructions find
// against what the geometry gives, and the dense lines that the final
// pictures draw, at every size.
#include <cmath>
#include <set>
#include <string>

#include "chapters/ch10/ch10_part2.h"
#include "platform/headless.h"
#include "tests/browser_harness.h"

namespace {

struct Size {
    int width, height;
};
const Size Sizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1384, 1038}, {1600, 1200}, {1366, 768}};

std::string SizeName(const testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The whole device pixel a design point of a sampled line is drawn at.
POINT Pixel(Pt p) { return {DevX(p.x), DevY(p.y)}; }

// 10.14: the directing trace through K1 and K2 and the two limiting points
// on the second base, then the auxiliary planes: plane 1 one fifth of the
// band below the first limiting plane, planes 2-5 twelve units short of an
// even division.
TEST(TwoCylinders10_14, DirectingTraceLimitingPointsAndPlanes) {
    namespace oc = oblique_cylinders;
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 10.14", "press 6"});
                                    },
                                    [] {
                                        EXPECT_NEAR(oc::P[oc::TraceK1].x, 153.8, 0.05);
                                        EXPECT_NEAR(oc::P[oc::TraceK1].y, 445.44, 0.05);
                                        EXPECT_NEAR(oc::P[oc::TraceK2].x, 289.8, 0.05);
                                        EXPECT_NEAR(oc::P[oc::TraceK2].y, 430.4, 0.05);
                                        EXPECT_NEAR(oc::TraceSlope(), -0.110588, 1e-5);
                                        EXPECT_NEAR(oc::P[oc::Limit1Touch].x, 363.40, 0.01);
                                        EXPECT_NEAR(oc::P[oc::Limit1Touch].y, 270.36, 0.01);
                                        EXPECT_NEAR(oc::P[oc::Limit2Touch].x, 376.60, 0.01);
                                        EXPECT_NEAR(oc::P[oc::Limit2Touch].y, 389.64, 0.01);
                                        // 1 below 2 on the screen at both limiting traces.
                                        EXPECT_GT(oc::P[oc::Limit1Point1].y, oc::P[oc::Limit1Point2].y);
                                        EXPECT_GT(oc::P[oc::Limit2Point1].y, oc::P[oc::Limit2Point2].y);
                                    },
                                    [] { bt::Driver({"press 5"}); },
                                    [] {
                                        const double w = (oc::P[oc::Limit2Touch].y - oc::P[oc::Limit1Touch].y) / 5;
                                        EXPECT_NEAR(oc::P[oc::TraceAt(0)].y, oc::P[oc::Limit1Touch].y + w, 1e-9);
                                        EXPECT_GT(oc::P[oc::Cut3(0)].y, oc::P[oc::Cut4(0)].y);
                                        EXPECT_GT(oc::P[oc::Cut1(0)].y, oc::P[oc::Cut2(0)].y);
                                    },
                                    [] { bt::Driver({"press 12"}); },
                                    [] {
                                        const double w = (oc::P[oc::Limit2Touch].y - oc::P[oc::Limit1Touch].y) / 5;
                                        EXPECT_NEAR(oc::P[oc::TraceAt(oc::ShownPlanes - 1)].y,
                                                    oc::P[oc::Limit1Touch].y + 5 * w - 12, 1e-9);
                                    }});
    EXPECT_TRUE(ran);
}

class Cylinders10_14 : public testing::TestWithParam<Size> {};

// After the dense pass each of the eight chains (four chains in two views)
// runs from the first limiting plane's point through 182 planes to the
// second's: its last point is the end of its branch, and the one before lies
// next to it, so no point of a chain is stale.
TEST_P(Cylinders10_14, DenseLineEndsOnTheSecondLimitingPlane) {
    namespace oc = oblique_cylinders;
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 10.14", "press 29"});
         },
         [] {
             EXPECT_EQ(StepIndex, 30);
             const PointFamily sweeps[] = {oc::Chain13, oc::Chain23, oc::Chain14, oc::Chain24};
             for (int c = 0; c < 8; ++c) {
                 const bool firstBranch = (c / 2) % 2 == 0;
                 const int first = firstBranch ? oc::Branch1(0) : oc::Branch2(0);
                 const int last = firstBranch ? oc::Branch1End : oc::Branch2End;
                 const bool frontal = c % 2 == 0;
                 const PointFamily sweep = sweeps[c / 2];
                 // The chain: its start, the sweep's crossings, its end.
                 const auto seen = [&](int i) {
                     const Pt3 p = oc::P[i == 0 ? first : i == oc::DensePlanes + 1 ? last : sweep(i - 1)];
                     return Pt{p.x, frontal ? p.z : p.y};
                 };
                 const Pt3 start = oc::P[first], end = oc::P[last];
                 const int lastSample = oc::DensePlanes + 1;
                 EXPECT_EQ(Pixel(seen(0)).x, Trunc(start.x * ScaleX)) << c;
                 EXPECT_EQ(Pixel(seen(0)).y, Trunc((frontal ? start.z : start.y) * ScaleY)) << c;
                 EXPECT_EQ(Pixel(seen(lastSample)).x, Trunc(end.x * ScaleX)) << c;
                 EXPECT_EQ(Pixel(seen(lastSample)).y, Trunc((frontal ? end.z : end.y) * ScaleY)) << c;
                 // Every point of the chain is near the previous one.
                 for (int i = 1; i <= lastSample; ++i) {
                     EXPECT_LT(std::abs(Pixel(seen(i)).x - Pixel(seen(i - 1)).x), 12 * ScaleY) << c << " " << i;
                     EXPECT_LT(std::abs(Pixel(seen(i)).y - Pixel(seen(i - 1)).y), 12 * ScaleY) << c << " " << i;
                 }
             }
         },
         [] { bt::Driver({"press 1"}); }, [] { EXPECT_EQ(StepIndex, 30); }},
        bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Cylinders10_14, testing::ValuesIn(Sizes), SizeName);

// 10.15: eight passes, one curve point each, as the geometry gives them;
// the ninth plane is not cut, and the next press draws the whole line.
TEST(AuxiliaryCylinders10_15, EightPassesFindTheTabledPoints) {
    struct Pass {
        double plane, centre, radius, x, plan;
    };
    // clang-format off
    const Pass passes[8] = {
        {75.39, 450.13, 73.70, 219.72, 386.26}, {96.27, 434.20, 81.95, 226.08, 369.25},
        {117.16, 418.27, 87.08, 233.30, 358.55}, {138.05, 402.33, 89.62, 241.93, 351.70},
        {158.94, 386.40, 89.79, 252.98, 347.96}, {179.83, 370.47, 87.60, 268.47, 347.64},
        {200.72, 354.54, 82.87, 292.34, 353.97}, {221.60, 338.61, 75.12, 330.27, 384.13},
    };
    // clang-format on
    using namespace auxiliary_cylinders;
    std::vector<bt::Step> steps = {[] {
                                       bt::Driver({"open 10.15", "press 3"});
                                   },
                                   [] {
                                       EXPECT_NEAR(P[PointA].x, 213.94, 0.01);
                                       EXPECT_NEAR(P[PointA].z, 54.50, 0.01);
                                       EXPECT_NEAR(P[PointB].x, 346.70, 0.01);
                                       EXPECT_NEAR(P[PointB].z, 228.57, 0.01);
                                       EXPECT_EQ(Built.passes, 8);
                                       EXPECT_EQ(Built.planes, 8);
                                   }};
    for (int p = 0; p < 8; ++p) {
        steps.push_back([] { bt::Driver({"press 8"}); });
        steps.push_back([p, &passes] {
            EXPECT_EQ(S.pass, p);
            EXPECT_EQ(Built.commonPoints[p], 1) << p;
            EXPECT_NEAR(P[ParallelRight(p)].z, passes[p].plane, 0.01) << p;
            EXPECT_NEAR(AuxBaseX(p), passes[p].centre, 0.01) << p;
            EXPECT_NEAR(AuxBaseRadius(p), passes[p].radius, 0.01) << p;
            EXPECT_NEAR(P[LinePoint(p)].x, passes[p].x, 0.01) << p;
            EXPECT_NEAR(P[LinePoint(p)].z, passes[p].plane, 0.01) << p;
            EXPECT_NEAR(P[LinePoint(p)].y, passes[p].plan, 0.01) << p;
        });
        steps.push_back([] { bt::Driver({"press 1"}); });
    }
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 13);
        EXPECT_EQ(S.pass, 7);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

class Cylinders10_15 : public testing::TestWithParam<Size> {};

// The whole line has 102 points in each run, A first and B last, every one
// a neighbour of the one before; the plan's halves mirror each other.
TEST_P(Cylinders10_15, FinalLineRunsFromAToB) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 10.15", "press 76"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 14);
                                        using namespace auxiliary_cylinders;
                                        const LineRuns& line = Built.line;
                                        EXPECT_EQ(line.last, 101);
                                        const Pt a = {P[PointA].x, P[PointA].z}, b = {P[PointB].x, P[PointB].z};
                                        for (int r = 0; r < 3; ++r) {
                                            const auto& run = r == 0 ? line.front : r == 1 ? line.upper : line.lower;
                                            const bool front = r == 0;
                                            const double endY = front ? b.y : PlanAxisY;
                                            EXPECT_EQ(Pixel(run[0]).x, Trunc(a.x * ScaleX)) << r;
                                            EXPECT_EQ(Pixel(run[line.last]).x, Trunc(b.x * ScaleX)) << r;
                                            EXPECT_EQ(Pixel(run[line.last]).y, Trunc(endY * ScaleY)) << r;
                                            // Every point lies on the spheroid between A and B.
                                            for (int k = 1; k <= line.last; ++k) {
                                                const int x = Pixel(run[k]).x, y = Pixel(run[k]).y;
                                                EXPECT_GE(x, Trunc(a.x * ScaleX) - 1) << r << " " << k;
                                                EXPECT_LE(x, Trunc(b.x * ScaleX) + 1) << r << " " << k;
                                                if (front) {
                                                    EXPECT_GE(y, Trunc(a.y * ScaleY)) << k;
                                                    EXPECT_LE(y, Trunc(b.y * ScaleY)) << k;
                                                } else {
                                                    EXPECT_LE(std::abs(y - PlanAxisY * ScaleY), SpheroidA * ScaleY + 1)
                                                        << r << " " << k;
                                                }
                                            }
                                        }
                                        EXPECT_LE(Pixel(line.upper[50]).y, Trunc(PlanAxisY * ScaleY));
                                        EXPECT_GE(Pixel(line.lower[50]).y, Trunc(PlanAxisY * ScaleY));
                                    },
                                    [] { bt::Driver({"press 1"}); }, [] { EXPECT_EQ(StepIndex, 14); }},
                                   bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Cylinders10_15, testing::ValuesIn(Sizes), SizeName);

// 10.16 at 800x600: nine passes as the geometry gives them, then the tenth
// plane's press draws the whole line; the branch through B closes on the
// end of the branch through A.
TEST(AuxiliaryCones10_16, NinePassesAndTheTwoBranches) {
    struct Pass {
        double plane, radius, centre, baseRadius, x, plan;
    };
    // clang-format off
    const Pass passes[9] = {
        {132.95, 75.18, 438.00, 175.29, 137.50, 396.88}, {147.15, 90.92, 394.16, 189.19, 123.76, 389.18},
        {161.36, 101.02, 358.82, 189.81, 114.13, 385.87}, {175.56, 107.08, 329.73, 183.41, 108.19, 384.23},
        {189.76, 109.79, 305.38, 172.76, 105.86, 382.82}, {203.96, 109.39, 284.68, 159.19, 107.40, 380.60},
        {218.16, 105.84, 266.88, 143.26, 113.52, 376.78}, {232.37, 98.80, 251.40, 125.00, 125.87, 370.84},
        {246.57, 87.44, 237.82, 103.84, 149.42, 362.49},
    };
    // clang-format on
    using namespace auxiliary_cones;
    std::vector<bt::Step> steps = {[] {
                                       bt::Driver({"open 10.16", "press 3"});
                                   },
                                   [] {
                                       EXPECT_NEAR(P[PointA].x, 156.39, 0.01);
                                       EXPECT_NEAR(P[PointA].z, 118.75, 0.01);
                                       EXPECT_NEAR(P[PointB].x, 300.56, 0.01);
                                       EXPECT_NEAR(P[PointB].z, 237.10, 0.01);
                                       EXPECT_EQ(Built.passes, 9);
                                   }};
    for (int p = 0; p < 9; ++p) {
        steps.push_back([] { bt::Driver({"press 1"}); });
        steps.push_back([p, &passes] {
            EXPECT_EQ(S.pass, p);
            EXPECT_NEAR(P[ParallelLeft(p)].z, passes[p].plane, 0.01) << p;
            EXPECT_NEAR(ParallelRadius(p), passes[p].radius, 0.01) << p;
            EXPECT_NEAR(P[AuxBaseCentre(p)].x, passes[p].centre, 0.01) << p;
            EXPECT_NEAR(AuxBaseRadius(p), passes[p].baseRadius, 0.01) << p;
            EXPECT_NEAR(P[LinePoint(p)].x, passes[p].x, 0.01) << p;
            EXPECT_NEAR(P[LinePoint(p)].z, passes[p].plane, 0.01) << p;
            EXPECT_NEAR(P[LinePoint(p)].y, passes[p].plan, 0.01) << p;
        });
        steps.push_back([] { bt::Driver({"press 8"}); });
    }
    steps.push_back([] { bt::Driver({"press 1"}); });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 14);
        const auto frontOf = [](int i) { return Pt{P[i].x, P[i].z}; };
        const auto planOf = [](int i) { return Pt{P[i].x, P[i].y}; };
        const int lastA = Built.lastThroughA, lastB = Built.lastThroughB;
        EXPECT_EQ(lastA, 152);
        EXPECT_EQ(Pixel(frontOf(ThroughB(lastB))).x, Pixel(frontOf(ThroughA(lastA))).x);
        EXPECT_EQ(Pixel(frontOf(ThroughB(lastB))).y, Pixel(frontOf(ThroughA(lastA))).y);
        EXPECT_EQ(Pixel(planOf(ThroughB(lastB))).y, Pixel(planOf(ThroughA(lastA))).y);
        EXPECT_EQ(Pixel(frontOf(ThroughB(0))).x, Trunc(P[PointB].x));
        EXPECT_EQ(Pixel(frontOf(ThroughB(0))).y, Trunc(P[PointB].z));
        // The second branch's first plane passes through B'', where the
        // parallel touches the generator: its plan point is B' itself.
        EXPECT_NEAR(Pixel(planOf(ThroughB(1))).y, PlanCentreY, 1);
        EXPECT_NEAR(Pixel(planOf(ThroughB(1))).x, P[PointB].x, 1);
    });
    // The closing repaint, then nothing more.
    steps.push_back([] { bt::Driver({"press 1"}); });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 14);
        EXPECT_TRUE(S.finishedShown);
    });
    steps.push_back([] { bt::Driver({"press 2"}); });
    steps.push_back([] { EXPECT_EQ(StepIndex, 15); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// 10.17: the crossings of the outline generators, the auxiliary generator
// k and the ellipse b', whose visible arc ends next to the common points of
// a and b.
TEST(Quadrics10_17, SecondConicAndItsPlan) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 10.17", "press 8"});
         },
         [] {
             const double expected[][2] = {
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Point1].x, 193.67},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Point1].z, 177.93},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Point2].x, 302.41},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Point2].z, 370.92},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::TraceB].x, 219.63},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Point3].x, 248.04},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Point3].z, 274.42},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Point4].x, 271.38},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Point4].y, 361.93},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Point3].y, 341.55},
                 {quadrics_sharing_a_conic::ConicA(), 54.37},
                 {quadrics_sharing_a_conic::ConicB(), 106.45},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Common1].x, 219.63},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Common1].y, 357.24},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Common2].x, 283.89},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Common2].y, 367.97},
                 {quadrics_sharing_a_conic::ConicEndSlope(), -2.2321},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Tangent1a].x, 194.18},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Tangent1a].y, 366.27},
                 {quadrics_sharing_a_conic::P[quadrics_sharing_a_conic::Tangent2a].x, 302.08},
             };
             for (const auto& e : expected) EXPECT_NEAR(e[0], e[1], 0.01);
         },
         [] { bt::Driver({"press 6"}); }, [] { EXPECT_EQ(StepIndex, 15); }});
    EXPECT_TRUE(ran);
}

// 10.18: with the pages hidden, the labels of the first figure are black
// even though the grid's hovered title left its red; the second figure's end
// face is one diameter long and the axes cross at y 252.1.
TEST(Contact10_18, BlackLabelsAndThePipesJoint) {
    const bool ran = bt::RunMorlin(
        {[] {
             TextHidden = 1;
             headless::TakeTexts();
             bt::Driver({"open 10.18", "press 1"});
         },
         [] {
             const std::set<std::string> names = {"B'", "A'", "A''", "B'''", "A'''", "1''", "2''", "3''", "4''"};
             int labels = 0;
             for (const headless::TextRecord& t : headless::TakeTexts()) {
                 if (!names.count(t.text)) continue;
                 EXPECT_EQ(t.colour, 0u) << t.text;
                 ++labels;
             }
             EXPECT_EQ(labels, 9);
         },
         [] {
             TextHidden = 0;
             bt::Driver({"press 5"});
         },
         [] {
             using namespace quadrics_in_contact;
             EXPECT_NEAR(std::hypot(P[EndLower].x - P[EndUpper].x, P[EndLower].y - P[EndUpper].y), 120, 1e-9);
             EXPECT_NEAR(P[UpperJoin].x, 220, 1e-9);
             EXPECT_NEAR(P[UpperJoin].y, 107.2, 1e-9);
             EXPECT_NEAR(P[AxesCross].y, 252.1, 0.05);
             EXPECT_NEAR(P[LowerJoin].y, P[EndLower].y + (P[EndLower].x - 220), 1e-9);
         },
         [] { bt::Driver({"press 10"}); }, [] { EXPECT_EQ(StepIndex, 15); }});
    EXPECT_TRUE(ran);
}

// On wide screens (the picture 800x600 on a 2400x600 or 3200x600 screen)
// 10.20 runs to its end with the sections it has on every 4:3 client.
TEST(CircularSections10_20, RunsOnWideScreens) {
    for (const auto& size : {bt::Size(2400, 600), bt::Size(3200, 600)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 10.20", "press 7"});
                                        },
                                        [] {
                                            EXPECT_EQ(StepIndex, 8);
                                            EXPECT_NE(elliptic_cylinder_sections::Built.circleSlope, 0);
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// 10.20 at 800x600: the ends of the circular sections on the sphere, the
// traces' foot and top, and the joint sketch's corners.
TEST(CircularSections10_20, SectionsTracesAndJoint) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 10.20", "press 7"});
         },
         [] {
             EXPECT_EQ(StepIndex, 8);
             using namespace elliptic_cylinder_sections;
             EXPECT_NEAR(P[Point1].z, 77.888, 0.001);
             EXPECT_NEAR(P[Point3].z, 229.112, 0.001);
             EXPECT_NEAR(Built.circleSlope, 1.37477, 1e-5);
             EXPECT_NEAR(P[S1Foot].x, 247.015, 0.001);
             EXPECT_NEAR(P[S2End].z, 36.644, 0.001);
             // Half a section is the sphere's radius.
             EXPECT_NEAR(std::hypot(AxisX - CylinderLeft, SphereCentreY - P[Point1].z), MajorSemiAxis, 1e-9);
             // The sketch's corners, in design units (the
             // section at 0.42 shifted by (240, 350), the
             // pipe 33.6 deep along the diagonal).
             // clang-format off
                                        const JointSketch& j = Built.joint;
                                        const struct {
                                            Pt at;
                                            double x, y;
                                        } expected[] = {{j.section[0], 282, 382.7130}, {j.section[1], 328.2, 446.2270},
                                                        {j.section[2], 328.2, 463.0270}, {j.section[3], 282, 526.5410},
                                                        {j.behind[3], 315.6, 550.9820},  {j.behind[2], 361.8, 487.4680},
                                                        {j.behind[1], 361.8, 421.7860},  {j.behind[0], 315.6, 358.2720}};
             // clang-format on
             for (const auto& e : expected) {
                 EXPECT_NEAR(e.at.x, e.x, 0.001) << e.x;
                 EXPECT_NEAR(e.at.y, e.y, 0.001) << e.y;
             }
         },
         [] { bt::Driver({"press 2"}); }, [] { EXPECT_EQ(StepIndex, 8); }});
    EXPECT_TRUE(ran);
}

// 10.21 at 800x600: the chord of the second circle, its centre, radius and
// the tangent points of its plan, which lie on the vertical of A''.
TEST(ConeSections10_21, SecondCircleAndPointsOfContact) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 10.21", "press 9"});
                                    },
                                    [] {
                                        using namespace elliptic_cone_sections;
                                        const double expected[][2] = {
                                            {P[Tangent1].x, 216.125},
                                            {P[Tangent1].y, 340.912},
                                            {P[Point3].x, 236.974},
                                            {P[Point3].z, 119.703},
                                            {P[Point4].x, 279.259},
                                            {P[Point4].z, 238.063},
                                            {P[SecondCentre].x, 258.117},
                                            {P[SecondCentre].z, 178.883},
                                            {P[LevelLeft].x, 162.408},
                                            {P[LevelRight].x, 299.380},
                                            {Built.levelCircleRadius, 68.486},
                                            {Built.planSemiAxis, 62.843},
                                            {P[TouchPlan1].x, 262.981},
                                            {P[TouchPlan1].y, 373.843},
                                            {P[TouchPlan2].y, 496.157},
                                            {P[TraceFoot].x, 294.241},
                                            {P[TraceEnd].x, 211.974},
                                            {P[TraceEnd].z, 49.724},
                                        };
                                        for (const auto& e : expected) EXPECT_NEAR(e[0], e[1], 0.001);
                                        // A'' on the chord at the parallel's height has the tangent points' x.
                                        const double x = P[Point3].x +
                                                         (P[ParallelCentre].z - P[Point3].z) / Built.chordSlope;
                                        EXPECT_NEAR(x, P[TouchPlan1].x, 1e-6);
                                    },
                                    [] { bt::Driver({"press 3"}); }, [] { EXPECT_EQ(StepIndex, 11); }});
    EXPECT_TRUE(ran);
}

// 10.19: the tangent points, the crossing A'' of the chords of contact and
// the crossings of the outline generators, at their design places (the view
// sets the figure ten pixels left on the screen); the first conic passes
// through A''.
TEST(Monge10_19, ChordsOfContactAndConics) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 10.19", "press 7"});
         },
         [] {
             using namespace monge_cones;
             const double expected[][2] = {
                 {P[Touch1a].x, 366.4},      {P[Touch1a].z, 302.9},      {P[Touch1b].x, 205.3},
                 {P[Touch1b].z, 170.3},      {P[End1a].x, 300.9},        {P[End1a].z, 502.5},
                 {P[End1b].x, 22.0},         {P[End1b].z, 272.8},        {P[Touch2a].x, 319.8},
                 {P[Touch2a].z, 173.3},      {P[Touch2b].x, 312.0},      {P[Touch2b].z, 367.2},
                 {P[End2a].x, 109.3},        {P[End2a].z, 40.4},         {P[End2b].x, 91.5},
                 {P[End2b].z, 482.8},        {P[Base1Centre].x, 161.5},  {P[Base1Centre].z, 387.6},
                 {P[Base2Centre].x, 100.4},  {P[Base2Centre].z, 261.6},  {P[PointA].x, 316.3},
                 {P[PointA].z, 261.6},       {P[Point1].x, 263.5},       {P[Point1].z, 137.7},
                 {P[Point2].x, 352.2},       {P[Point2].z, 346.1},       {P[Point3].x, 393.7},
                 {P[Point3].z, 219.9},       {P[Chord3End].x, 130.2},    {P[Chord3End].z, 361.8},
                 {P[Gen1bOnBase2].x, 101.8}, {P[Gen1bOnBase2].z, 228.2}, {P[Gen2bOnBase1].x, 204.9},
                 {P[Gen2bOnBase1].z, 423.4}, {P[BasesCross].x, 97.5},    {P[BasesCross].z, 334.9},
             };
             for (const auto& e : expected) EXPECT_NEAR(e[0], e[1], 0.06);
             const double k = (P[Point2].z - P[Point1].z) / (P[Point2].x - P[Point1].x);
             EXPECT_NEAR(P[Point1].z + k * (P[PointA].x - P[Point1].x), P[PointA].z, 0.05);
         },
         [] { bt::Driver({"press 3"}); }, [] { EXPECT_EQ(StepIndex, 10); }});
    EXPECT_TRUE(ran);
}

class Cones10_16 : public testing::TestWithParam<Size> {};

// At every size the cycle makes nine passes, and every point of the whole
// line lies inside the spheroid's plan and between the heights of A and B.
TEST_P(Cones10_16, NinePassesAndARealLine) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 10.16", "press 85"});
         },
         [] {
             EXPECT_EQ(StepIndex, 14);
             using namespace auxiliary_cones;
             EXPECT_EQ(S.pass, 9);
             // The runs are drawn at their whole device pixels, the figure's
             // values design units.
             for (int k = 0; k <= Built.lastThroughB; ++k) {
                 const Pt3 p = P[ThroughB(k)];
                 EXPECT_LE(std::abs(Pixel(Pt{p.x, p.y}).y - Sy(PlanCentreY)), Sy(SpheroidA) + 1) << k;
                 EXPECT_GE(Pixel(Pt{p.x, p.z}).y, DevY(P[PointA].z) - 1) << k;
                 EXPECT_LE(Pixel(Pt{p.x, p.z}).y, DevY(SpheroidCentre.y + SpheroidB)) << k;
             }
         }},
        bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Cones10_16, testing::ValuesIn(Sizes), SizeName);

}  // namespace
