// Chapter 7, illustrations 7.11-7.17: how many presses each takes with its
// key frames, what a few constructions find, and the conchoid's card on
// tall windows.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chapters/ch07/ch07_part2.h"
#include "tests/browser_harness.h"

namespace {

struct PressRun {
    const char* item;
    int drawingPresses;  // presses from opening (the opening one included) until the end
    int steps;           // the step count StepIndex stops at
};

// 7.11: a step a press; 7.12: 18 lines; 7.13: 14 rays;
// 7.14: a step a press, its points and rays each an entry; 7.16 ends in ten
// idle presses.
// clang-format off
const PressRun Runs[] = {{"7.11", 45, 45}, {"7.12", 22, 22}, {"7.13", 19, 19}, {"7.14", 46, 46},
                    {"7.15", 47, 47}, {"7.16", 25, 25}, {"7.17", 33, 33}};
// clang-format on

class Presses7b : public testing::TestWithParam<PressRun> {};

TEST_P(Presses7b, EveryPressDrawsUntilTheEndAndNoneAfter) {
    const PressRun r = GetParam();
    auto screen = std::make_shared<std::string>();
    EXPECT_TRUE(bt::RunMorlin({
        [r] { bt::Driver({std::string("open ") + r.item}); },
        [r] {
            for (int i = 1; i < r.drawingPresses - 1; ++i) bt::Key(' ');
        },
        [r] {
            EXPECT_LT(StepIndex, r.steps) << "one press before the last";
            bt::Key(' ');
        },
        [r, screen] {
            EXPECT_EQ(StepIndex, r.steps);
            *screen = bt::ScreenBytes();
            bt::Key(' ');
            bt::Key(' ');
        },
        [r, screen] {
            EXPECT_EQ(StepIndex, r.steps);
            EXPECT_TRUE(bt::ScreenBytes() == *screen) << "a press after the end drew";
        },
    })) << r.item;
}

INSTANTIATE_TEST_SUITE_P(Illustrations, Presses7b, testing::ValuesIn(Runs),
                         [](const testing::TestParamInfo<PressRun>& info) {
                             std::string name = info.param.item;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// 7.13 at step 3: the segments O P'_7 and T'_7 M'_7 of the seventh ray
// below the axis are equal (131.1 design units on a 4:3 window).
TEST(Constructions7b, TheCissoidsTwoSegmentsAreEqual) {
    for (const bt::Options& size : {bt::Size(800, 600), bt::Size(1384, 1038)}) {
        EXPECT_TRUE(bt::RunMorlin({[] { bt::Driver({"open 7.13"}); },
                                   [] {
                                       for (int i = 0; i < 16; ++i) bt::Key(' ');
                                   },
                                   [] {
                                       ASSERT_EQ(StepIndex, 17);  // the opening, 14 rays, the branches, the segments
                                       const double sx = ScaleX, sy = ScaleY;
                                       const double ox = 70 * sx, oy = 275 * sy;
                                       // The points' whole device pixels, as the segments are drawn.
                                       const Pt p = CissoidLowerBranchPoint(7), m = CissoidMirroredCirclePoint(7);
                                       const POINT p7 = {DevX(p.x), DevY(p.y)}, m7 = {DevX(m.x), DevY(m.y)};
                                       const double first = std::hypot(p7.x - ox, p7.y - oy);
                                       const double second = std::hypot(m7.x - 310 * sx, m7.y - (oy + 7 * 29 * sy));
                                       EXPECT_NEAR(first, second, 2.0);
                                       EXPECT_NEAR(first / sx, 131.1, 1.5);
                                   }},
                                  size));
    }
}

// 7.16: the golden section's K, a red mark at (328.115, 510), divides AB
// so that AK / AB = 0.618.
TEST(Constructions7b, TheGoldenSectionMarksK) {
    EXPECT_TRUE(bt::RunMorlin({[] { bt::Driver({"open 7.16"}); },
                               [] {
                                   for (int i = 0; i < 14; ++i) bt::Key(' ');
                               },
                               [] {
                                   ASSERT_EQ(StepIndex, 15);
                                   EXPECT_EQ(GetPixel(ScreenDC, DevX(328.115), DevY(510)), 255u);
                                   EXPECT_EQ(GetPixel(ScreenDC, DevX(328.115 - 6), DevY(510 - 5)), 0xFFFFFFu);
                               }}));
}

// The conchoid's card: its rays stand at 0 to 89 degrees on every window,
// so no piece of the sketch jumps across the thumbnail (at ScaleY 1.8 rays
// past 90 degrees swapped the branches).
TEST(Cards7b, TheConchoidsSketchHasNoLongStroke) {
    for (const bt::Options& size : {bt::Size(800, 600), bt::Size(1440, 1080), bt::Size(1920, 1440)}) {
        EXPECT_TRUE(bt::RunMorlin({[] { bt::Driver({"open 7.11"}); },
                                   [] {
                                       ScreenLevel = 0;
                                       ScrollPos = 20;
                                       ScrollPixels = ScrollPos * 18 * ScaleY;
                                       Card7_11();
                                       const double limit = 12 * ScaleX;
                                       const std::size_t counts[4] = {91, 90, 91, 90};
                                       const std::array<std::vector<POINT>, 4> pieces = ConchoidCardPieces();
                                       for (int r = 0; r < 4; ++r) {
                                           const std::vector<POINT>& piece = pieces[r];
                                           ASSERT_EQ(piece.size(), counts[r]) << "run " << r;
                                           for (std::size_t i = 1; i < piece.size(); ++i) {
                                               const POINT a = piece[i - 1], b = piece[i];
                                               EXPECT_LT(std::hypot(b.x - a.x, b.y - a.y), limit)
                                                   << "run " << r << " point " << i << " at " << ScreenWidth << "x"
                                                   << ScreenHeight;
                                           }
                                       }
                                   }},
                                  size));
    }
}

// With the text hidden no page prints: 7.13's labels stay black, and its
// drawing holds no blue text.
TEST(Pages7b, HiddenTextPrintsNoPage) {
    EXPECT_TRUE(bt::RunMorlin({[] { bt::Command(40009); }, [] { bt::Driver({"open 7.13"}); },
                               [] {
                                   EXPECT_EQ(TextHidden, 1);
                                   headless::TakeTexts();
                                   for (int i = 0; i < 18; ++i) bt::Key(' ');
                               },
                               [] {
                                   for (const headless::TextRecord& t : headless::TakeTexts())
                                       EXPECT_EQ(t.colour, 0u) << t.text;
                               }}));
}

}  // namespace
