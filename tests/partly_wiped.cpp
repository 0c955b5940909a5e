// No text is left partly wiped: every registered illustration is stepped to
// its end at four window sizes with the erasure recorder on, and after every
// step no text still on the screen may have part of its ink painted over in
// white (a text wiped wholly, or printed again after the wipe, is fine).
// One case per illustration; a failure names the step, the size and the
// text.
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/erasures.h"
#include "platform/internal.h"
#include "tests/browser_harness.h"
#include "tests/illustration_kinds.h"

namespace {

using illustrations::Item;

struct Size {
    int width, height;
};
const Size Sizes[] = {{800, 600}, {1024, 768}, {1384, 1038}, {1600, 1200}};

// Texts an illustration wipes in part as its course draws it.  Each names
// the illustration, the step after which the text is left partly wiped, the
// window size (0 for any) and the start of the text.
struct Allowed {
    int chapter, item, step;
    int width;
    const char* text;
    const char* why;
};
const std::vector<Allowed> AllowedCases = {};

bool IsAllowed(const Item& it, int step, const Size& size, const plat::WipedText& w) {
    for (const Allowed& a : AllowedCases)
        if (a.chapter == it.chapter && a.item == it.item && a.step == step && (a.width == 0 || a.width == size.width) &&
            w.text.rfind(a.text, 0) == 0)
            return true;
    return false;
}

// Presses before an illustration must have come to its end.
constexpr int MaxPresses = 400;

// A hash of the screen's pixels, to see whether a press changed the picture.
size_t ScreenHash() {
    const plat::Framebuffer* fb = plat::DcFramebuffer(ScreenDC);
    if (!fb) return 0;
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(fb->pixels), static_cast<size_t>(fb->stride) * fb->height * 4));
}

unsigned long ScreenSerial() {
    const plat::Framebuffer* fb = plat::DcFramebuffer(ScreenDC);
    return fb ? fb->serial : 0;
}

std::string Describe(const std::string& number, int step, const Size& size, const plat::WipedText& w) {
    std::ostringstream s;
    s << number << " step " << step << " at " << size.width << "x" << size.height << ": \"" << w.text << "\" ("
      << w.face << " " << w.height << ", printed at " << w.x << "," << w.y << ", ink " << w.ink.left << ".."
      << w.ink.right - 1 << " x " << w.ink.top << ".." << w.ink.bottom - 1 << ") has " << w.wiped << " of its "
      << w.inkPixels << " ink pixels wiped";
    return s.str();
}

// The steps of one run at one size.
std::vector<bt::Step> RunSteps(const Item& it, const Size& size) {
    struct Run {
        int presses = 0;
        short lastStep = -1;
        int drawn = 0;  // the step the last input drew
        unsigned long lastSerial = 0;
        size_t lastHash = 0;
        bool ended = false;
        std::mt19937 random{20261228};
    };
    auto run = std::make_shared<Run>();
    const std::string number = illustrations::Number(it);
    // Reports the texts left partly wiped by what the last input drew: the
    // step it drew is the step number the illustration had before it.
    auto check = [it, number, size, run] {
        for (const plat::WipedText& w : plat::TakePartlyWiped())
            if (!IsAllowed(it, run->drawn, size, w)) ADD_FAILURE() << Describe(number, run->drawn, size, w);
        run->drawn = StepIndex;
    };

    std::vector<bt::Step> steps;
    steps.push_back([number] {
        plat::RecordErasures(true);
        bt::Driver({"open " + number});
    });
    steps.push_back([run, check, number] {
        ASSERT_EQ(ChapterView, 2) << number << " did not open";
        check();
        run->lastStep = StepIndex;
        run->lastSerial = ScreenSerial();
        run->lastHash = ScreenHash();
    });
    switch (illustrations::KindOf(it)) {
    case illustrations::Steps: {
        // One press per step, until a press changes neither the step nor the
        // picture.
        auto once = [run, check] {
            if (run->ended) return;
            if (run->presses > 0) {
                check();
                bool moved = StepIndex != run->lastStep;
                if (!moved && ScreenSerial() != run->lastSerial) moved = ScreenHash() != run->lastHash;
                if (!moved) {
                    run->ended = true;
                    return;
                }
                run->lastStep = StepIndex;
                run->lastSerial = ScreenSerial();
                run->lastHash = ScreenHash();
            }
            if (run->presses >= MaxPresses) return;
            ++run->presses;
            bt::Key(' ');
        };
        for (int i = 0; i <= MaxPresses; ++i) steps.push_back(once);
        break;
    }
    case illustrations::Cycles:
        for (int i = 0; i < 12; ++i)
            steps.push_back([check] {
                check();
                bt::Key(' ');
            });
        break;
    case illustrations::Game:
        // A seeded stream of moves, clicks and keys over the board.
        for (int i = 0; i < 150; ++i)
            steps.push_back([run, check] {
                check();
                std::uniform_real_distribution<double> x(0, 800), y(0, 600);
                int what = static_cast<int>(run->random() % 10);
                double px = x(run->random), py = y(run->random);
                if (what < 5) bt::Move(px, py);
                else if (what < 9) bt::Click(px, py);
                else bt::Key(' ');
            });
        break;
    }
    steps.push_back([check, number] {
        check();
        // The recorder saw the texts of the screens on the way (the chapter
        // grid at least).
        EXPECT_GT(plat::RecordedTexts(), 0) << number << ": no text was recorded";
        plat::RecordErasures(false);
    });
    return steps;
}

class PartlyWiped : public ::testing::TestWithParam<Item> {};

TEST_P(PartlyWiped, NoTextLeftPartlyWiped) {
    for (const Size& size : Sizes)
        EXPECT_TRUE(bt::RunMorlin(RunSteps(GetParam(), size), bt::Size(size.width, size.height)))
            << illustrations::Number(GetParam()) << " at " << size.width << "x" << size.height;
}

std::string CaseName(const ::testing::TestParamInfo<Item>& info) { return illustrations::CaseName(info.param); }

INSTANTIATE_TEST_SUITE_P(Illustrations, PartlyWiped, ::testing::ValuesIn(illustrations::Registered()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PartlyWiped);

}  // namespace
