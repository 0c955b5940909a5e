// The shared smoke test of every illustration in any chapter table: opened
// through the driver, stepped to its end under the sanitizers, its title
// names it, one press more changes nothing and its last picture is not blank.
// A chapter gets these cases by registering its table.
#include <random>
#include <sstream>

#include "tests/browser_harness.h"
#include "tests/illustration_kinds.h"
#include "tools/morlin_driver.h"

namespace {

using illustrations::Cycles;
using illustrations::Game;
using illustrations::Item;
using illustrations::KindOf;
using illustrations::Kind;
using illustrations::Number;
using illustrations::Steps;

// Presses before an illustration must have come to its end.
constexpr int MaxPresses = 400;

// The title holds the number as a word of its own ("1.1" is not in "1.12").
bool TitleNames(const std::string& title, const std::string& number) {
    for (size_t at = title.find(number); at != std::string::npos; at = title.find(number, at + 1)) {
        size_t end = at + number.size();
        bool before = at == 0 || !std::isdigit(static_cast<unsigned char>(title[at - 1]));
        bool after = end == title.size() ||
                     (!std::isdigit(static_cast<unsigned char>(title[end])) && title[end] != '.');
        if (before && after) return true;
    }
    return false;
}

class Smoke : public ::testing::TestWithParam<Item> {};

TEST_P(Smoke, RunsToItsEnd) {
    const Item it = GetParam();
    const std::string number = Number(it);
    const Kind kind = KindOf(it);

    // State shared by the steps of the run (the steps run in the child).
    struct Run {
        int presses = 0;
        short lastStep = -1;
        std::string lastPicture;
        bool ended = false;
        std::mt19937 random{20261228};
    };
    auto run = std::make_shared<Run>();

    std::vector<bt::Step> steps;
    steps.push_back([number] { bt::Driver({"open " + number}); });
    steps.push_back([number, run] {
        EXPECT_EQ(ChapterView, 2) << number << " did not open";
        EXPECT_TRUE(TitleNames(headless::WindowTitle(), number))
            << "the title \"" << headless::WindowTitle() << "\" does not name " << number;
        run->lastStep = StepIndex;
        run->lastPicture = bt::ScreenBytes();
    });
    if (kind == Steps) {
        // One press per step: goes on while a press changes the step or the
        // picture, and stops at the first press that changes neither.
        auto stepOnce = std::make_shared<std::function<void()>>();
        *stepOnce = [run] {
            if (run->ended) return;
            if (run->presses > 0) {
                std::string picture = bt::ScreenBytes();
                bool moved = StepIndex != run->lastStep || picture != run->lastPicture;
                run->lastStep = StepIndex;
                run->lastPicture = picture;
                if (!moved) {
                    run->ended = true;
                    return;
                }
            }
            if (run->presses >= MaxPresses) return;
            ++run->presses;
            bt::Key(' ');
        };
        for (int i = 0; i <= MaxPresses; ++i) steps.push_back([stepOnce] { (*stepOnce)(); });
        steps.push_back([run, number] {
            EXPECT_TRUE(run->ended) << number << " still changes after " << MaxPresses
                                    << " presses: its step guard does not hold";
            // Two presses more: nothing changes any more.
            bt::Key(' ');
            bt::Key('x');
        });
        steps.push_back([run, number] {
            EXPECT_EQ(StepIndex, run->lastStep) << number;
            EXPECT_TRUE(bt::ScreenBytes() == run->lastPicture) << number << ": a press after the last step drew";
        });
    } else if (kind == Cycles) {
        for (int i = 0; i < 12; ++i)
            steps.push_back([number] {
                EXPECT_GE(StepIndex, 0) << number;
                EXPECT_LE(StepIndex, 5) << number;
                bt::Key(' ');
            });
    } else {
        // A game: a seeded stream of moves, clicks and keys over the board.
        for (int i = 0; i < 150; ++i)
            steps.push_back([run] {
                std::uniform_real_distribution<double> x(0, 800), y(0, 600);
                int what = static_cast<int>(run->random() % 10);
                double px = x(run->random), py = y(run->random);
                if (what < 5) bt::Move(px, py);
                else if (what < 9) bt::Click(px, py);
                else bt::Key(' ');
            });
    }
    steps.push_back([number] {
        EXPECT_EQ(ChapterView, 2) << number << ": the illustration was left";
        EXPECT_TRUE(TitleNames(headless::WindowTitle(), number))
            << "the title \"" << headless::WindowTitle() << "\" does not name " << number;
        EXPECT_GT(bt::InkPixels(), 100) << number << ": the last picture is blank";
    });
    EXPECT_TRUE(bt::RunMorlin(steps)) << number;
}

std::string CaseName(const ::testing::TestParamInfo<Item>& info) { return illustrations::CaseName(info.param); }

INSTANTIATE_TEST_SUITE_P(Illustrations, Smoke, ::testing::ValuesIn(illustrations::Registered()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Smoke);

}  // namespace
