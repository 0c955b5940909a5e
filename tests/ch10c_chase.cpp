// Chapter 10, the chase game 10.23 played through real pointer moves over
// its arrow buttons: the hunter's steps and limits, the red arrow of the
// button under the pointer, the prey's jumps inside the field, the catch
// and the end of the game.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chapters/ch10/ch10_part3.h"
#include "platform/headless.h"
#include "tests/browser_harness.h"

namespace {

// The design middle of each button: left, right, up, down.
constexpr double ButtonX = 75;
constexpr double ButtonY[4] = {205, 235, 265, 295};

bool Printed(const std::vector<headless::TextRecord>& texts, const std::string& text) {
    for (const headless::TextRecord& t : texts) {
        if (t.text == text) return true;
    }
    return false;
}

// The colour of the middle of a button's arrow shaft (the shafts run from
// 4 to 24 units left of the button's right edge, at 15 below its top for
// the horizontal ones and 14 left of it for the vertical ones).
COLORREF ArrowColour(int b) {
    const double y = 190 + 30 * b + (b < 2 ? 15 : 18);
    return GetPixel(ScreenDC, DevX(90 - 14), DevY(y)) & 0xFFFFFF;
}

// Keeps the prey far from the hunter, so that a test of the hunter's moves
// is not ended by a catch.
void PreyAway() {
    Chase.prey.x = Chase.hunter.x < 400 ? 650 : 150;
    Chase.prey.y = Chase.hunter.y < 280 ? 450 : 100;
}

// One pointer move over a button (or elsewhere) moves the hunter by 3 that
// way within its limits; a pointer on a border between buttons, beside them
// or over the field moves nothing.  The hovered arrow turns red and stays
// red until another button is hovered.
TEST(ChaseGame10_23, TheButtonsSteerTheHunterWithinItsLimits) {
    struct Case {
        double x, y;            // the pointer, design units
        double startX, startY;  // the hunter's corner before the move
        double endX, endY;      // and after it
        int red;                // the arrow drawn red after the move
        bool border;            // on a border: a pixel's edge only at 800 x 600
    };
    // clang-format off
    const Case cases[] = {
        {ButtonX, ButtonY[1], 105, 55, 108, 55, 1, false},
        {ButtonX, ButtonY[3], 108, 55, 108, 58, 3, false},
        {ButtonX, ButtonY[0], 108, 58, 105, 58, 0, false},
        {ButtonX, ButtonY[2], 105, 58, 105, 55, 2, false},
        // At the lower limits left and up move nothing.
        {ButtonX, ButtonY[0], 105, 55, 105, 55, 0, false},
        {ButtonX, ButtonY[2], 105, 55, 105, 55, 2, false},
        // Off the buttons: the last arrow stays red.
        {400, 300, 105, 55, 105, 55, 2, false},
        {ButtonX, 220, 105, 55, 105, 55, 2, true},   // the border of left and right
        {60, ButtonY[1], 105, 55, 105, 55, 2, true},
        {90, ButtonY[1], 105, 55, 105, 55, 2, true},
        {ButtonX, 190, 105, 55, 105, 55, 2, true},
        {ButtonX, 310, 105, 55, 105, 55, 2, true},
        // The upper limits: from 681 one step reaches 684, then no more.
        {ButtonX, ButtonY[1], 681, 300, 684, 300, 1, false},
        {ButtonX, ButtonY[1], 684, 300, 684, 300, 1, false},
        {ButtonX, ButtonY[3], 300, 490, 300, 493, 3, false},
        {ButtonX, ButtonY[3], 300, 493, 300, 493, 3, false},
    };
    // clang-format on
    for (const auto& size : {std::pair<int, int>{800, 600}, {1384, 1038}}) {
        std::vector<bt::Step> steps;
        steps.push_back([] { bt::Driver({"open 10.23"}); });
        steps.push_back([] {
            EXPECT_EQ(ExerciseMode10_23, 1);
            EXPECT_EQ(StepIndex, 1);
            EXPECT_EQ(Chase.hunter.x, 105);
            EXPECT_EQ(Chase.hunter.y, 55);
            EXPECT_EQ(Chase.prey.x, 400);
            EXPECT_EQ(Chase.prey.y, 280);
            for (int b = 0; b < 4; ++b) EXPECT_EQ(ArrowColour(b), 12451840u) << "arrow " << b << " blue";
        });
        for (const Case& c : cases) {
            if (c.border && size.first != 800) continue;
            steps.push_back([c] {
                Chase.hunter.x = c.startX;
                Chase.hunter.y = c.startY;
                PreyAway();
                bt::Move(c.x, c.y);
            });
            steps.push_back([c] {
                EXPECT_EQ(ExerciseMode10_23, 1);
                EXPECT_EQ(Chase.hunter.x, c.endX) << "pointer " << c.x << "," << c.y;
                EXPECT_EQ(Chase.hunter.y, c.endY) << "pointer " << c.x << "," << c.y;
                for (int b = 0; b < 4; ++b)
                    EXPECT_EQ(ArrowColour(b), b == c.red ? 255u : 12451840u)
                        << "arrow " << b << " after the pointer at " << c.x << "," << c.y;
                // The hunter is drawn at its place, red.
                EXPECT_EQ(GetPixel(ScreenDC, DevX(Chase.hunter.x + 6), DevY(Chase.hunter.y + 6)) & 0xFFFFFF, 255u);
            });
        }
        steps.push_back([] { bt::Key(27); });
        EXPECT_TRUE(bt::RunMorlin(steps, bt::Size(size.first, size.second))) << size.first;
    }
}

// Every pointer move makes the prey jump: each coordinate changes by at
// most 100, and a prey that would leave the field is put back at x 118 or
// 680, y 65 or 490.  The prey is drawn green at its new place and the old
// place is white again.
TEST(ChaseGame10_23, ThePreyJumpsInsideTheField) {
    struct Track {
        double x = 400, y = 280;
        int jumps = 0, clamped = 0;
    };
    auto track = std::make_shared<Track>();
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 10.23"}); });
    for (int k = 0; k < 300; ++k) {
        steps.push_back([track, k] {
            if (ExerciseMode10_23 == 0) return;
            if (k > 0) {
                const double dx = Chase.prey.x - track->x, dy = Chase.prey.y - track->y;
                const bool xBack = Chase.prey.x == 118 || Chase.prey.x == 680,
                           yBack = Chase.prey.y == 65 || Chase.prey.y == 490;
                EXPECT_TRUE(std::fabs(dx) <= 100 || xBack) << dx;
                EXPECT_TRUE(std::fabs(dy) <= 100 || yBack) << dy;
                EXPECT_GE(Chase.prey.x, 100);
                EXPECT_LE(Chase.prey.x, 682);
                EXPECT_GE(Chase.prey.y, 50);
                EXPECT_LE(Chase.prey.y, 492);
                track->clamped += (xBack || yBack);
                ++track->jumps;
                EXPECT_EQ(GetPixel(ScreenDC, DevX(Chase.prey.x + 4), DevY(Chase.prey.y + 4)) & 0xFFFFFF, 35840u);
                const bool moved = std::fabs(dx) >= 8 || std::fabs(dy) >= 8;
                if (moved) {
                    EXPECT_EQ(GetPixel(ScreenDC, DevX(track->x + 4), DevY(track->y + 4)) & 0xFFFFFF, 0xFFFFFFu);
                }
            }
            track->x = Chase.prey.x;
            track->y = Chase.prey.y;
            // Park the hunter in the middle of the field, off the prey's way
            // to the edges.
            Chase.hunter.x = 390;
            Chase.hunter.y = 270;
            if (std::fabs(Chase.prey.x - 390) < 30 && std::fabs(Chase.prey.y - 270) < 30) Chase.hunter.x = 600;
            bt::Move(750, 100 + k % 400);
        });
    }
    steps.push_back([track] {
        EXPECT_GT(track->jumps, 250);
        EXPECT_GT(track->clamped, 0) << "the prey met the field's edge";
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// The catch compares the top-left corners: a prey less than 12 units from
// the hunter's corner in both directions is caught at the next move (before
// it jumps); 12 units in either direction is not close enough.  A catch
// prints "Вкусно!" in red and ends the game: further moves, clicks and
// keys change nothing.
TEST(ChaseGame10_23, TheCatchEndsTheGame) {
    struct Case {
        double dx, dy;
        bool caught;
    };
    // clang-format off
    const Case cases[] = {{11, 11, true}, {-11, -11, true}, {0, 0, true}, {12, 0, false},
                          {0, 12, false}, {11, -12, false}, {-12, 5, false}};
    // clang-format on
    for (const Case& c : cases) {
        auto picture = std::make_shared<std::string>();
        std::vector<bt::Step> steps;
        steps.push_back([] { bt::Driver({"open 10.23"}); });
        steps.push_back([c] {
            Chase.hunter.x = 300;
            Chase.hunter.y = 300;
            Chase.prey.x = 300 + c.dx;
            Chase.prey.y = 300 + c.dy;
            headless::TakeTexts();
            bt::Move(400, 560);  // below the field: the hunter stays
        });
        steps.push_back([c, picture] {
            const std::vector<headless::TextRecord> texts = headless::TakeTexts();
            EXPECT_EQ(ExerciseMode10_23, c.caught ? 0 : 1) << c.dx << "," << c.dy;
            EXPECT_EQ(Printed(texts, "Вкусно!"), c.caught);
            for (const headless::TextRecord& t : texts) {
                if (t.text == "Вкусно!") {
                    EXPECT_EQ(t.colour, 255u);
                }
            }
            if (c.caught) {
                EXPECT_EQ(Chase.prey.x, 300 + c.dx) << "the caught prey does not jump";
                EXPECT_EQ(Chase.prey.y, 300 + c.dy);
            }
            *picture = bt::ScreenBytes();
            bt::Move(ButtonX, ButtonY[1]);
            bt::Press(ButtonX, ButtonY[1]);
            bt::Release(ButtonX, ButtonY[1]);
            bt::Key(' ');
        });
        steps.push_back([c, picture] {
            EXPECT_EQ(StepIndex, 1);
            if (c.caught) {
                EXPECT_TRUE(bt::ScreenBytes() == *picture) << "nothing moves after the catch";
                EXPECT_EQ(Chase.hunter.x, 300);
            }
            bt::Key(27);
        });
        steps.push_back([] {
            EXPECT_EQ(ExerciseMode10_23, 0);
            EXPECT_NE(ChapterView, 2);
        });
        EXPECT_TRUE(bt::RunMorlin(steps)) << c.dx << "," << c.dy;
    }
}

// A whole game: the hunter is steered by hovering over the button that
// brings it nearer the prey, until the prey is caught.  Keys and clicks on
// the way change nothing.
TEST(ChaseGame10_23, SteeringTheHunterCatchesThePrey) {
    struct Progress {
        int moves = 0;
        bool caught = false;
    };
    auto chase = std::make_shared<Progress>();
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 10.23"}); });
    steps.push_back([] {
        // Keys and clicks do nothing.
        bt::Key(' ');
        bt::Press(400, 300);
        bt::Release(400, 300);
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_EQ(Chase.hunter.x, 105);
        EXPECT_EQ(Chase.prey.x, 400) << "a click is no move";
    });
    for (int k = 0; k < 3000; ++k) {
        steps.push_back([chase] {
            if (chase->caught) return;
            if (ExerciseMode10_23 == 0) {
                chase->caught = true;
                return;
            }
            const double dx = Chase.prey.x - Chase.hunter.x, dy = Chase.prey.y - Chase.hunter.y;
            int b;
            if (std::fabs(dx) >= std::fabs(dy)) b = dx < 0 ? 0 : 1;
            else b = dy < 0 ? 2 : 3;
            // Alternate between two points of the button, as a hand would.
            bt::Move(ButtonX + (chase->moves % 2 ? 5 : -5), ButtonY[b]);
            ++chase->moves;
        });
    }
    steps.push_back([chase] {
        EXPECT_TRUE(chase->caught) << "not caught in " << chase->moves << " moves";
        EXPECT_LT(std::fabs(Chase.hunter.x - Chase.prey.x), 12);
        EXPECT_LT(std::fabs(Chase.hunter.y - Chase.prey.y), 12);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
