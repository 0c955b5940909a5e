/*
 * Plays a list of step functions against the program in a forked child and reduces the outcome to
 * one boolean for the test. The child stores the steps behind g_steps, installs StepHook and
 * enters WinMain, where the script command "step k" calls the k-th function. The input functions
 * post messages and return, so a step that wants to see their effect must come after the one that
 * posted them. Failed expectations stay in the child's memory and reach the parent as its exit
 * status.
 */
#include "tests/browser_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "kit/format.h"
#include "tools/morlin_driver.h"

namespace bt {

namespace {

// Set while WinMain runs, because StepHook is handed the words of a command and nothing else.
std::vector<Step>* g_steps = nullptr;

bool StepHook(const std::vector<std::string>& words) {
    if (words[0] != "step" || words.size() != 2) return false;
    size_t k = std::stoul(words[1]);
    // The next step goes first, so that whatever this step pushes runs
    // before it.
    if (k + 1 < g_steps->size()) headless::PushFrontCommands({"step " + std::to_string(k + 1)});
    (*g_steps)[k]();
    return true;
}

// The casts drop the fraction: design x 134 in a client 1024 wide is 171.52 and becomes pixel 171.
LPARAM At(double x, double y) { return MAKELPARAM(static_cast<int>(x * ScaleX), static_cast<int>(y * ScaleY)); }

void RunInThisProcess(const std::vector<Step>& steps, const Options& options) {
    std::vector<Step> copy = steps;
    g_steps = &copy;
    headless::Config config;
    config.width = options.width;
    config.height = options.height;
    // A failed ASSERT leaves this function alone; the child still reaches _exit and reports the
    // failure.
    ASSERT_TRUE(headless::Configure(config));
    morlin_driver::InstallHooks(StepHook);
    headless::SetScript(copy.empty() ? std::vector<std::string>{} : std::vector<std::string>{"step 0"});
    static char commandLine[] = "";
    WinMain(nullptr, nullptr, commandLine, SW_SHOWNORMAL);
    EXPECT_FALSE(headless::HadScriptError());
    EXPECT_EQ(FormatTextCuts(), 0) << "a formatted text did not fit its buffer and was cut";
    if (options.after) options.after();
    g_steps = nullptr;
}

}  // namespace

bool RunMorlin(const std::vector<Step>& steps, const Options& options) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (pid == 0) {
        // Nothing catches SIGALRM here, so a hung child dies of it and the parent can tell.
        alarm(options.timeoutSeconds);
        RunInThisProcess(steps, options);
        std::fflush(stdout);
        std::fflush(stderr);
        // _exit skips the exit handlers and static destructors inherited from the parent, and the
        // stdio flush too, hence the two flushes before it.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the program died of signal " << WTERMSIG(status)
                      << (WTERMSIG(status) == SIGALRM ? " (it hung)" : "");
        return false;
    }
    if (WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the run failed (exit status " << WEXITSTATUS(status) << ")";
        return false;
    }
    return true;
}

void Key(int ch) { headless::PostInput(WM_CHAR, static_cast<WPARAM>(ch), 1); }
void Move(double x, double y) { headless::PostInput(WM_MOUSEMOVE, 0, At(x, y)); }
void Press(double x, double y) { headless::PostInput(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y)); }
void Release(double x, double y) { headless::PostInput(WM_LBUTTONUP, 0, At(x, y)); }
void Click(double x, double y) {
    Move(x, y);
    Press(x, y);
    Release(x, y);
}
void Command(int id) { headless::PostInput(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
void Scroll(int action, int position) { headless::PostInput(WM_VSCROLL, MAKEWPARAM(action, position), 0); }
void Driver(const std::vector<std::string>& commands) { headless::PushFrontCommands(commands); }

bool ProgramRunning() { return headless::TopWindow() != nullptr; }

long InkPixels() {
    long ink = 0;
    for (int y = 0; y < headless::ClientHeight(); y += 2)
        for (int x = 0; x < headless::ClientWidth(); x += 2)
            if ((GetPixel(ScreenDC, x, y) & 0xFFFFFF) != 0xFFFFFF) ++ink;
    return ink;
}

int FindTexts(const std::vector<headless::TextRecord>& log, const std::vector<std::string>& texts) {
    // Adding on the left avoids an unsigned wrap when the log is shorter than the texts; an empty
    // list of texts matches at 0.
    for (size_t i = 0; i + texts.size() <= log.size(); ++i) {
        size_t k = 0;
        while (k < texts.size() && log[i + k].text == texts[k]) ++k;
        if (k == texts.size()) return static_cast<int>(i);
    }
    return -1;
}

std::string ScreenBytes() {
    char path[] = "/tmp/morlin-shot-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return "";
    close(fd);
    std::string bytes;
    if (headless::SaveScreenPng(path)) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        bytes = s.str();
    }
    unlink(path);
    return bytes;
}

}  // namespace bt
