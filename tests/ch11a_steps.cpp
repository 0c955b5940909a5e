// Chapter 11: the ends of the step functions and what the steps leave on the
// screen where a step builds on an earlier one.
#include "chapters/ch11/ch11.h"
#include "tests/browser_harness.h"

#include <cmath>
#include <string>

namespace {

COLORREF At(double x, double y) { return GetPixel(ScreenDC, Trunc(x * ScaleX), Trunc(y * ScaleY)); }

bool InkIn(double x1, double y1, double x2, double y2) {
    for (int x = Trunc(x1 * ScaleX); x < Trunc(x2 * ScaleX); ++x)
        for (int y = Trunc(y1 * ScaleY); y < Trunc(y2 * ScaleY); ++y)
            if (GetPixel(ScreenDC, x, y) != 0xFFFFFF) return true;
    return false;
}

// Presses after the last step draw nothing and leave the step where it is.
struct Ending {
    const char* open;
    int presses;  // drawing presses, the opening one included
    int stop;     // StepIndex after the last of them
};
class StepEnd11 : public testing::TestWithParam<Ending> {};

TEST_P(StepEnd11, PressesAfterTheLastStepDrawNothing) {
    static std::string before;
    static int stop;
    stop = GetParam().stop;
    const std::string open = GetParam().open;
    const int presses = GetParam().presses;
    const bool ran = bt::RunMorlin({[open, presses] {
                                        bt::Driver({open, "press " + std::to_string(presses - 1)});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, stop);
                                        before = bt::ScreenBytes();
                                    },
                                    [] { bt::Driver({"press 4"}); },
                                    [] {
                                        EXPECT_EQ(StepIndex, stop);
                                        EXPECT_TRUE(bt::ScreenBytes() == before);
                                    }});
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Illustrations, StepEnd11,
                         testing::Values(Ending{"open 11.1", 11, 11}, Ending{"open 11.2", 8, 8},
                                         Ending{"open 11.3", 11, 11}, Ending{"open 11.4", 6, 6},
                                         Ending{"open 11.5", 69, 69}, Ending{"open 11.6", 110, 110},
                                         Ending{"open 11.7", 11, 11}, Ending{"open 11.8", 30, 30},
                                         Ending{"open 11.9", 16, 16}, Ending{"open 11.10", 9, 9},
                                         Ending{"open 11.11", 9, 9}, Ending{"open 11.12", 15, 15},
                                         Ending{"open 11.13", 16, 16}, Ending{"open 11.14", 35, 35}),
                         [](const testing::TestParamInfo<Ending>& info) {
                             std::string name = info.param.open + 5;
                             name[2] = '_';
                             return name;
                         });

// Step 7 of 11.1 prints its block under the six properties of step 6
// without clearing them; step 8 clears and prints them again with another
// block.
TEST(Illustration11_1, StepSevenKeepsThePropertiesOfStepSix) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 11.1", "press 7"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 8);
                                        EXPECT_TRUE(InkIn(240, 15, 560, 40));   // the heading
                                        EXPECT_TRUE(InkIn(15, 445, 795, 470));  // the block of step 7
                                        EXPECT_TRUE(InkIn(15, 497, 33, 510));   // its last line's start
                                    },
                                    [] { bt::Driver({"press 1"}); },
                                    [] {
                                        EXPECT_TRUE(InkIn(240, 15, 560, 40));
                                        EXPECT_TRUE(InkIn(35, 436, 795, 455));
                                        EXPECT_FALSE(InkIn(15, 497, 33, 510));  // step 7's last line went
                                    }});
    EXPECT_TRUE(ran);
}

// The closing face S D A of 11.2 takes the other crossing of its circles
// than the faces before it: it lies beyond S D, filled, and does not fold
// back over face S C D.
TEST(Illustration11_2, ClosingFaceLiesBeyondTheLastEdge) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin({[] {
                                            bt::Driver({"open 11.2", "press 7"});
                                        },
                                        [] {
                                            ASSERT_EQ(StepIndex, 8);
                                            EXPECT_EQ(At(616, 163), COLORREF(16511987));  // inside S D A
                                            EXPECT_EQ(At(640, 230), COLORREF(16511987));  // inside S C D
                                            EXPECT_EQ(At(560, 80), COLORREF(0xFFFFFF));   // beyond S A
                                        }},
                                       size);
        EXPECT_TRUE(ran);
    }
}

// 11.5's pass clears only the left part: after the twelve passes the
// development on the right still shows the magenta part of its first
// generator, drawn in the first pass.
TEST(Illustration11_5, PassesKeepTheDevelopmentOnTheRight) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 11.5", "press 62"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 63);
                                        bool magenta = false;
                                        for (int dx = -1; dx <= 2; ++dx)
                                            if (GetPixel(ScreenDC, Trunc(420 * ScaleX) + dx, Trunc(120 * ScaleY)) ==
                                                COLORREF(16711935))
                                                magenta = true;
                                        EXPECT_TRUE(magenta);
                                    }});
    EXPECT_TRUE(ran);
}

// 11.6 closes its development on the generator it started from: D21 is
// D1's generator again, of the same length, and both lie where the
// construction puts them at 800x600 (design units, each vertex the
// crossing of two circles about S and the vertex before).
TEST(Illustration11_6, DevelopmentClosesOnItsFirstGenerator) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 11.6", "press 108"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 109);
                                        const Pt s = ConeDevelopment.apex;
                                        const Pt d1 = ConeDevelopment.vertices.front();
                                        const Pt d21 = ConeDevelopment.vertices.back();
                                        const double first = std::hypot(d1.x - s.x, d1.y - s.y);
                                        const double last = std::hypot(d21.x - s.x, d21.y - s.y);
                                        EXPECT_NEAR(first, last, 3.0);
                                        EXPECT_NEAR(d1.x, 762, 1);
                                        EXPECT_NEAR(d1.y, 547, 1);
                                        EXPECT_NEAR(d21.x, 618.8, 2);
                                        EXPECT_NEAR(d21.y, 53.4, 2);
                                        EXPECT_EQ(s.x, 555);
                                        EXPECT_EQ(s.y, 340);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace
