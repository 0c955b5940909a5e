// Chapter 14, problems 14.112 to 14.114, whose cards lie beyond the chapter
// grid's scroll limit: their step functions called directly inside the
// program, with the screen cleared as opening an illustration does.
#include <fstream>

#include "chapters/ch14/ch14_97.h"
#include "tests/browser_harness.h"

namespace {

COLORREF At(int x, int y) { return GetPixel(ScreenDC, x, y); }

// Opens a reachable illustration of the chapter, then starts the given step
// function on a cleared screen, as the browser would.
void StartAlone() {
    ClearScreen();
    StepIndex = 0;
}

struct Problem {
    const char* name;
    StepFunction step;
    int stepCount;
};

class Unreachable : public testing::TestWithParam<Problem> {};

// Every press draws its step up to the stop count; one press more changes
// neither the step nor the picture, and the picture is not blank.
TEST_P(Unreachable, RunsToItsStopCount) {
    const Problem run = GetParam();
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] { bt::Driver({"open 14.111"}); },
                                        [run] {
                                            StartAlone();
                                            for (int k = 0; k < run.stepCount; ++k) run.step();
                                            EXPECT_EQ(StepIndex, run.stepCount);
                                            EXPECT_GT(bt::InkPixels(), 0);
                                            const std::string picture = bt::ScreenBytes();
                                            run.step();
                                            EXPECT_EQ(StepIndex, run.stepCount);
                                            EXPECT_EQ(bt::ScreenBytes(), picture);
                                            if (const char* dump = std::getenv("CH14F_DUMP"))
                                                std::ofstream(std::string(dump) + run.name + ".png") << picture;
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter14, Unreachable,
                         testing::Values(Problem{"14_112", Illustration14_112, 18},
                                         Problem{"14_113", Illustration14_113, 18},
                                         Problem{"14_114", Illustration14_114, 18}),
                         [](const testing::TestParamInfo<Problem>& info) { return std::string(info.param.name); });

// 14.112: the triangle is turned about the vertical through C by the angle
// the cylinder's axis is turned about O1, onto the same side.
TEST(Illustration14_112, TriangleTurnsByTheCylindersAngle) {
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 14.111"}); },
         [] {
             StartAlone();
             for (int k = 0; k < 5; ++k) Illustration14_112();
             EXPECT_NEAR(rhombus_in_cylinder::Points().x[rhombus_in_cylinder::O2r], 280,
                         1e-9);  // the turned O2
             EXPECT_NEAR(rhombus_in_cylinder::Points().x[rhombus_in_cylinder::Ar], 486.40, 0.01);
             EXPECT_NEAR(rhombus_in_cylinder::Points().y[rhombus_in_cylinder::Ar], 244.80, 0.01);
             EXPECT_NEAR(rhombus_in_cylinder::Points().x[rhombus_in_cylinder::Br], 451.56, 0.01);
             EXPECT_NEAR(rhombus_in_cylinder::Points().y[rhombus_in_cylinder::Br], 130.92, 0.01);
         }});
    EXPECT_TRUE(ran);
}

// 14.113: while it is open a left click draws a red square of three pixels
// at the pointer and leaves the step alone; its marker draws no random
// number; ESC ends the click mode.
TEST(Illustration14_113, ClicksLeaveRedSquares) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 14.111"}); },
                                    [] {
                                        StartAlone();
                                        const unsigned int state = RandomState;
                                        for (int k = 0; k < 4; ++k) Illustration14_113();
                                        EXPECT_EQ(ExerciseMode14_113, 1);
                                        EXPECT_EQ(RandomState, state);
                                        bt::Click(600, 400);
                                    },
                                    [] {
                                        const int x = Trunc(600 * ScaleX), y = Trunc(400 * ScaleY);
                                        EXPECT_EQ(StepIndex, 4);
                                        EXPECT_EQ(At(x + 1, y + 1), COLORREF(255));
                                        EXPECT_EQ(At(x + 6, y + 6), COLORREF(0xFFFFFF));
                                        bt::Key(27);
                                    },
                                    [] { EXPECT_EQ(ExerciseMode14_113, 0); }});
    EXPECT_TRUE(ran);
}

// 14.114: the first row's dots stand at 20 + 5 n for its 28 numbers, from
// x 30 to 525, and the second row starts far left of the window.
TEST(Illustration14_114, DotsFollowTheLists) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 14.111"}); },
                                    [] {
                                        StartAlone();
                                        Illustration14_114();
                                        EXPECT_NEAR(unfinished_problem::PrimeDotX(0), 30, 1e-9);
                                        EXPECT_NEAR(unfinished_problem::PrimeDotX(15), 20 + 5 * 49, 1e-9);
                                        EXPECT_NEAR(unfinished_problem::PrimeDotX(27), 525, 1e-9);
                                        Illustration14_114();
                                        EXPECT_NEAR(unfinished_problem::PrimeDotX(28), -730 + 5 * 103, 1e-9);
                                        EXPECT_NEAR(unfinished_problem::PrimeDotX(55), -730 + 5 * 251, 1e-9);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace
