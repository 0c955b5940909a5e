// morlin-bench: opens every registered illustration headless at 1600x1200,
// draws all its steps and prints how many steps were drawn, the total time
// and the slowest step.  It measures; it checks nothing.
//
// Each key press is posted by a script command; the time from that command
// to the next one (the queue has drained by then) is the time of the step.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "tools/morlin_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

// Presses after which an illustration that keeps changing is left.
constexpr int MaxPresses = 500;

struct Bench {
    Clock::time_point mark = Clock::now();
    std::string posted;     // what the last command started ("" for none)
    long steps = 0;
    double totalMs = 0;
    double slowestMs = -1;
    std::string slowest;
    int presses = 0;
    short lastStep = 0;
    std::string current;
};

Bench& B() {
    static Bench bench;
    return bench;
}

void Account(double ms) {
    Bench& b = B();
    if (b.posted.empty()) return;
    ++b.steps;
    b.totalMs += ms;
    if (ms > b.slowestMs) {
        b.slowestMs = ms;
        b.slowest = b.posted;
    }
    b.posted.clear();
}

bool Hook(const std::vector<std::string>& words) {
    Bench& b = B();
    Clock::time_point now = Clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - b.mark).count();
    b.mark = now;
    Account(ms);
    if (words[0] == "open" && words.size() > 2 && words[2] == "5") {
        // The click on the card: it draws step 0.
        b.posted = words[1] + " step 0";
        b.current = words[1];
        b.presses = 0;
        b.lastStep = 0;
        return false;
    }
    if (words[0] == "bench-step") {
        // Goes on while each press moves the illustration on.
        if (b.presses > 0 && StepIndex <= b.lastStep) return true;
        if (b.presses >= MaxPresses) return true;
        b.lastStep = StepIndex;
        ++b.presses;
        b.posted = b.current + " step " + std::to_string(StepIndex);
        headless::PostInput(WM_CHAR, ' ', 1);
        headless::PushFrontCommands({"bench-step"});
        return true;
    }
    return false;
}

}  // namespace

int main() {
    std::vector<std::string> script;
    int illustrations = 0;
    for (int c = 1; c <= ChapterCount; ++c) {
        for (int i = 1; i <= ChapterItems[c]; ++i) {
            const IllustrationEntry* e = FindIllustration(c, i);
            if (!e || !e->step || !morlin_driver::CardReachable(c, i)) continue;
            std::string item = std::to_string(c) + "." + std::to_string(i);
            script.push_back("open " + item);
            script.push_back("bench-step");
            ++illustrations;
        }
    }
    headless::Config config;
    config.width = 1600;
    config.height = 1200;
    if (!headless::Configure(config)) return 2;
    morlin_driver::InstallHooks(Hook);
    headless::SetScript(script);
    static char commandLine[] = "";
    Clock::time_point start = Clock::now();
    WinMain(nullptr, nullptr, commandLine, SW_SHOWNORMAL);
    double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    Bench& b = B();
    std::printf("illustrations: %d, run in %.1f s\n", illustrations, wallMs / 1000.0);
    std::printf("steps: %ld, total %.1f s, slowest: %s, %.1f ms\n", b.steps, b.totalMs / 1000.0,
                b.slowest.empty() ? "none" : b.slowest.c_str(), b.slowestMs < 0 ? 0.0 : b.slowestMs);
    return headless::HadScriptError() ? 1 : 0;
}
