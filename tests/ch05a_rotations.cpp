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

bool AllFinite(int from, int to) {
    for (int i = from; i <= to; ++i)
        if (!std::isfinite(tx[i]) || !std::isfinite(ty[i]) || !std::isfinite(tz[i])) return false;
    return true;
}

// 5.3: the first rotation of scene 3 brings B' onto the line of A'
// parallel to X at the radius A'B', the second A'' straight above B1'' at
// the true length; scene 4's turned triangles keep the sides of A'B'C'.
TEST_P(Rotations5Shapes, RotationsOf5_3KeepTheirRadii) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 5.3", "press 17"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 18);
                                        EXPECT_TRUE(AllFinite(1, 3));
                                        EXPECT_NEAR(tx[3] - tx[2], std::hypot(tx[1] - tx[2], ty[1] - ty[2]), 1e-9);
                                        EXPECT_NEAR(tz[1] - tz[3], std::hypot(tx[2] - tx[3], tz[2] - tz[1]), 1e-9);
                                        bt::Driver({"press 10"});
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 28);
                                        EXPECT_TRUE(AllFinite(1, 10));
                                        auto h = [](int i, int j) { return std::hypot(tx[i] - tx[j], ty[i] - ty[j]); };
                                        EXPECT_NEAR(h(1, 7), h(1, 3), 1e-6);  // A'C1' = A'C'
                                        EXPECT_NEAR(h(1, 8), h(1, 2), 1e-6);  // A'B1' = A'B'
                                        EXPECT_NEAR(tx[9] - tx[8], std::hypot(tx[8] - tx[1], tz[2] - tz[1]), 1e-9);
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
                                        using namespace ill5_5;
                                        for (int i = 0; i < Pyramid::PointCount; ++i)
                                            for (double v : {Pyramid::X[i], Pyramid::Y[i], Pyramid::Z[i]})
                                                EXPECT_TRUE(std::isfinite(v));
                                        for (int i = 0; i < Cylinder::PointCount; ++i)
                                            for (double v : {Cylinder::X[i], Cylinder::Y[i], Cylinder::Z[i]})
                                                EXPECT_TRUE(std::isfinite(v));
                                        for (double v : {CylinderRadius, Radius1, Radius3, Radius5, Radius7, Radius9})
                                            EXPECT_TRUE(std::isfinite(v));
                                        using Cylinder::One;
                                        if (Cylinder::X[One] - CylinderX >= CylinderRadius)
                                            EXPECT_EQ(Cylinder::Y[One], 0.0);
                                        else EXPECT_GT(Cylinder::Y[One], 0.0);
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
