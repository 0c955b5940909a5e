// Chapter 5, illustrations 5.3 and 5.5: the rotations on windows of every
// shape.  Headless windows far wider than 4:3 drive some square roots of
// the constructions below zero; they count as zero, so every point stays a
// number and the animations end on their end points.
#include <cmath>

#include "chapters/ch05/ch05.h"
#include "tests/browser_harness.h"

namespace {

struct Shape {
    int width, height;
};
class Rotations5Shapes : public testing::TestWithParam<Shape> {};

// Every coordinate of every point of a table of N points is a number.
template <size_t N>
bool AllFinite(const PointTable<N>& table) {
    for (size_t i = 0; i < N; ++i) {
        const Pt3 p = table[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    }
    return true;
}

// 5.3: the first rotation of scene 3 brings B' onto the line of A'
// parallel to X at the radius A'B', the second A'' straight above B1'' at
// the true length; scene 4's turned triangles keep the sides of A'B'C'.
// The points are design units: the turned points lie where they lie at
// 800x600 on every window.
TEST_P(Rotations5Shapes, RotationsOf5_3KeepTheirRadii) {
    const bool ran = bt::RunMorlin(
        {[] {
             bt::Driver({"open 5.3", "press 17"});
         },
         [] {
             EXPECT_EQ(StepIndex, 18);
             using namespace rotation_about_projecting_line::TrueLength;
             EXPECT_TRUE(AllFinite(P));
             EXPECT_NEAR(P[B1].x - P[A].x, std::hypot(P[B].x - P[A].x, P[B].y - P[A].y), 1e-9);
             EXPECT_NEAR(P[B].z - P[A2].z, std::hypot(P[A].x - P[B1].x, P[A].z - P[B].z), 1e-9);
             EXPECT_NEAR(P[B1].x, 326.205, 1e-3);
             EXPECT_NEAR(P[A2].z, 43.436, 1e-3);
             bt::Driver({"press 10"});
         },
         [] {
             EXPECT_EQ(StepIndex, 28);
             using namespace rotation_about_projecting_line::TrueShape;
             EXPECT_TRUE(AllFinite(P));
             auto h = [](int i, int j) { return std::hypot(P[i].x - P[j].x, P[i].y - P[j].y); };
             EXPECT_NEAR(h(A, C1), h(A, C), 1e-6);  // A'C1' = A'C'
             EXPECT_NEAR(h(A, B1), h(A, B), 1e-6);  // A'B1' = A'B'
             EXPECT_NEAR(P[A2].x - P[B1].x, std::hypot(P[B1].x - P[A].x, P[B].z - P[A].z), 1e-9);
             EXPECT_NEAR(P[C2].x, 424.58, 0.01);
             EXPECT_NEAR(P[B1].y, 364.38, 0.01);
         }},
        bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

// 5.5: both scenes run to their end; the cylinder's half chords are real
// numbers, zero where the trace passes beside the top base.
TEST_P(Rotations5Shapes, RotationAboutATraceStaysFinite) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 5.5", "press 25"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 26);
                                        using namespace rotation_about_trace;
                                        for (int i = 0; i < Pyramid::PointCount; ++i)
                                            for (double v : {Pyramid::P[i].x, Pyramid::P[i].y, Pyramid::P[i].z})
                                                EXPECT_TRUE(std::isfinite(v));
                                        for (int i = 0; i < Cylinder::PointCount; ++i)
                                            for (double v : {Cylinder::P[i].x, Cylinder::P[i].y, Cylinder::P[i].z})
                                                EXPECT_TRUE(std::isfinite(v));
                                        using namespace Cylinder;
                                        for (int i : {One, Three, Five, Seven, Nine})
                                            EXPECT_TRUE(std::isfinite(TurnRadius(i)));
                                        if (Cylinder::P[One].x - CylinderX >= CylinderRadius)
                                            EXPECT_EQ(Cylinder::P[One].y, 0.0);
                                        else EXPECT_GT(Cylinder::P[One].y, 0.0);
                                    }},
                                   bt::Size(GetParam().width, GetParam().height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter5, Rotations5Shapes,
                         testing::Values(Shape{800, 600}, Shape{1384, 1038}, Shape{1600, 900}, Shape{1920, 800},
                                         Shape{2400, 600}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
