// A seeded random storm over the whole program: keys, clicks, pointer moves,
// scrolling, menu commands and dialogs answered, one message at a time, under
// the sanitizers.  Nothing may fault or hang; the program quits at the end.
#include <array>
#include <random>

#include "tests/browser_harness.h"

namespace {

constexpr int Events = 3000;

TEST(Storm, ThousandsOfRandomMessagesOverTheWholeProgram) {
    auto random = std::make_shared<std::mt19937>(4242);
    // Where the storm found the program, step by step: contents, grid,
    // illustration.
    auto seen = std::make_shared<std::array<int, 3>>();
    std::vector<bt::Step> steps = {[] { bt::Move(400, 300); }};
    for (int i = 0; i < Events; ++i) {
        steps.push_back([random, seen] {
            ++(*seen)[ScreenLevel == 0 ? 0 : ChapterView == 2 ? 2 : 1];
            std::mt19937& r = *random;
            auto pick = [&r](int n) { return static_cast<int>(r() % static_cast<unsigned>(n)); };
            std::uniform_real_distribution<double> x(-20, 820), y(-20, 620);
            // Aim at rows and cards half the time, so that screens change.
            double px = x(r), py = y(r);
            if (pick(2) == 0) {
                int k = 1 + pick(16);
                px = 258 * pick(3) + 134;
                py = ScreenLevel == 0 ? 30.0 * k + 52 : 180 * pick(3) + 95;
            }
            switch (pick(12)) {
            case 0:
            case 1: bt::Move(px, py); break;
            case 2:
            case 3:
            case 4: bt::Click(px, py); break;
            case 5:
                if (pick(2)) bt::Press(px, py);
                else bt::Release(px, py);
                break;
            case 6:
            case 7: {
                const int keys[] = {' ', ' ', 'a', '1', 13, 27};
                int k = keys[pick(6)];
                // ESC on the contents screen would end the storm.
                if (k == 27 && ScreenLevel == 0) k = 13;
                bt::Key(k);
                break;
            }
            case 8:
                if (headless::ScrollBarVisible()) {
                    int a = pick(3);
                    if (a == 2) bt::Scroll(SB_THUMBTRACK, pick(400));
                    else bt::Scroll(a == 0 ? SB_LINEUP : SB_LINEDOWN);
                }
                break;
            case 9: {
                const int commands[] = {40002, 40009, 40006, 40007, 40012};
                int command = commands[pick(5)];
                const char* const answers[] = {"1", "enter", "esc"};
                for (int number : {107, 122, 123}) headless::QueueDialogAnswer(number, {"press", answers[pick(3)]});
                bt::Command(command);
                break;
            }
            default: bt::Key(' '); break;
            }
        });
    }
    steps.push_back([seen] {
        // It went everywhere, often.
        for (int screen = 0; screen < 3; ++screen)
            EXPECT_GT((*seen)[screen], Events / 50)
                << "screen " << screen << ": " << (*seen)[0] << " " << (*seen)[1] << " " << (*seen)[2];
        EXPECT_TRUE(bt::ProgramRunning());
        bt::Command(40002);
        bt::Key(27);
    });
    steps.push_back([] { ADD_FAILURE() << "ESC on the contents did not quit"; });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
