// The message queue of the window layer: input that arrives while a handler
// sleeps waits and is handled afterwards, in order and never re-entrantly;
// pointer moves that pile up are coalesced; the quit message comes last.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/common/backend.h"

namespace {

// A backend whose "window system" delivers prepared input: one batch while
// the program sleeps (as a real user types during an animation) and one
// when the program waits for input.
class FakeBackend : public plat::Backend {
public:
    // What PostInputMessage needs besides the window, which Deliver takes from target.
    struct Input {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    // Set at the end of SetUp, since the window is created after the backend is installed.
    HWND target = nullptr;
    std::vector<Input> duringSleep;
    std::vector<Input> whenIdle;
    // Virtual milliseconds, moved by Sleep alone, so no test waits in real time.
    int64_t now = 0;
    std::vector<std::string>* log = nullptr;

    void MaximizedClientSize(DWORD, bool, int* w, int* h) override {
        *w = 320;
        *h = 240;
    }
    // Hands over the idle batch once. With nothing left it returns false, which is how a loop can
    // end in a test that posts no quit message itself.
    bool WaitForInput() override {
        if (whenIdle.empty()) return false;
        Deliver(whenIdle);
        return true;
    }
    void Sleep(DWORD ms) override {
        if (log) log->push_back("sleep begins");
        // The input is posted between the two log entries, so a queue that dispatched it at once
        // would show its lines between "sleep begins" and "sleep ends".
        Deliver(duringSleep);
        now += ms;
        if (log) log->push_back("sleep ends");
    }
    int64_t Now() override { return now; }
    int64_t Ticks() override { return now; }
    // Ends a dialog at once as cancelled; the tests here open none.
    void RunDialog(plat::DialogState* d) override {
        d->ended = true;
        d->result = IDCANCEL;
    }

private:
    void Deliver(std::vector<Input>& batch) {
        for (const Input& i : batch) plat::PostInputMessage(target, i.message, i.wParam, i.lParam);
        // Emptied so that a batch is delivered once; otherwise WaitForInput would report new input
        // forever.
        batch.clear();
    }
};

std::vector<std::string> g_log;
int g_depth = 0;
// The deepest nesting of LoggingProc; 1 means that no handler was entered while another was
// running.
int g_maxDepth = 0;

// Logs a line before and after handling a character, a press or a move. For other messages the
// text stays empty and they go to DefWindowProcA, WM_DESTROY included, after it has posted quit
// code 7.
LRESULT CALLBACK LoggingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    std::string what;
    if (msg == WM_CHAR) what = std::string("char ") + static_cast<char>(wParam);
    else if (msg == WM_LBUTTONDOWN)
        what = "down " + std::to_string(GET_X_LPARAM(lParam)) + " " + std::to_string(GET_Y_LPARAM(lParam));
    else if (msg == WM_MOUSEMOVE)
        what = "move " + std::to_string(GET_X_LPARAM(lParam)) + " " + std::to_string(GET_Y_LPARAM(lParam));
    else if (msg == WM_DESTROY) PostQuitMessage(7);
    if (what.empty()) return DefWindowProcA(hwnd, msg, wParam, lParam);
    ++g_depth;
    g_maxDepth = std::max(g_maxDepth, g_depth);
    g_log.push_back(what);
    // Sleeps inside the handler, while g_depth is still raised, so re-entry would show in
    // g_maxDepth.
    if (msg == WM_CHAR && wParam == 's') Sleep(500);
    g_log.push_back("done " + what);
    --g_depth;
    return 0;
}

class QueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = plat::CurrentBackend();
        plat::SetBackend(&backend_);
        // Messages left over from an earlier test would otherwise reach this test's log.
        plat::ClearQueue();
        g_log.clear();
        g_depth = g_maxDepth = 0;
        backend_.log = &g_log;
        // A registered class name cannot be registered again in the same process, so each test
        // takes a new one.
        static int serial = 0;
        className_ = "QueueTest" + std::to_string(++serial);
        WNDCLASSA wc;
        std::memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = LoggingProc;
        wc.lpszClassName = className_.c_str();
        ASSERT_TRUE(RegisterClassA(&wc));
        hwnd_ = CreateWindowA(className_.c_str(), "queue", WS_CAPTION, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr);
        ASSERT_NE(hwnd_, nullptr);
        ShowWindow(hwnd_, SW_SHOWMAXIMIZED);
        backend_.target = hwnd_;
    }
    void TearDown() override {
        DestroyWindow(hwnd_);
        // Comes after DestroyWindow, whose WM_DESTROY handler posts a quit message that must not
        // reach the next test.
        plat::ClearQueue();
        // backend_ dies with the fixture and must not stay installed; if previous_ is that very
        // address, null is set instead.
        plat::SetBackend(previous_ == &backend_ ? nullptr : previous_);
    }
    void RunLoop() {
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
        // When GetMessageA returns 0, m holds the quit message, whose wParam is the exit code.
        exitCode_ = static_cast<int>(m.wParam);
    }

    FakeBackend backend_;
    plat::Backend* previous_ = nullptr;
    std::string className_;
    HWND hwnd_ = nullptr;
    int exitCode_ = -1;
};

TEST_F(QueueTest, InputDuringSleepWaitsAndKeepsItsOrder) {
    // Posted while the handler of 's' sleeps. All three must appear after "done char s", in this
    // order.
    backend_.duringSleep = {{WM_CHAR, 'a', 1}, {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6)}, {WM_CHAR, 'b', 1}};
    backend_.whenIdle = {{WM_CHAR, 's', 1}};
    RunLoop();
    std::vector<std::string> expected = {"char s",      "sleep begins", "sleep ends",    "done char s", "char a",
                                         "done char a", "down 5 6",     "done down 5 6", "char b",      "done char b"};
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(g_maxDepth, 1) << "a handler was entered again while it slept";
    // The clock began at 0 and the single sleep added 500.
    EXPECT_EQ(GetTickCount(), 500u);
}

TEST_F(QueueTest, ConsecutivePointerMovesBecomeOneWithTheLatestPosition) {
    struct Case {
        const char* name;
        std::vector<FakeBackend::Input> posted;
        std::vector<std::string> handled;
    };
    // clang-format off
    const Case cases[] = {
        {"three moves", {{WM_MOUSEMOVE, 0, MAKELPARAM(1, 1)}, {WM_MOUSEMOVE, 0, MAKELPARAM(2, 2)}, {WM_MOUSEMOVE, 0, MAKELPARAM(3, 4)}},
         {"move 3 4"}},
        {"a press between moves keeps both sides",
         {{WM_MOUSEMOVE, 0, MAKELPARAM(1, 1)},
          {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1)},
          {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, 9)},
          {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 11)}},
         {"move 1 1", "down 1 1", "move 10 11"}},
        {"a key between moves", {{WM_MOUSEMOVE, 0, MAKELPARAM(1, 2)}, {WM_CHAR, 'x', 1}, {WM_MOUSEMOVE, 0, MAKELPARAM(3, 4)}},
         {"move 1 2", "char x", "move 3 4"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        for (const FakeBackend::Input& i : c.posted) plat::PostInputMessage(hwnd_, i.message, i.wParam, i.lParam);
        // Checked before anything is fetched, so moves are merged as they are posted. In the
        // second case four inputs leave three: 10 11 replaces 8 9, but the press keeps 1 1 apart.
        EXPECT_EQ(plat::QueueLength(), c.handled.size());
        MSG m;
        while (!plat::QueueEmpty() && GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
        std::vector<std::string> got;
        // The "done" lines are left out, as just the order of arrival matters here.
        for (const std::string& s : g_log)
            if (s.rfind("done ", 0) != 0) got.push_back(s);
        EXPECT_EQ(got, c.handled);
    }
}

TEST_F(QueueTest, QuitComesAfterThePostedMessagesWithItsCode) {
    PostMessageA(hwnd_, WM_CHAR, 'p', 1);
    PostQuitMessage(3);
    // Posted after the quit message and still handled before it.
    PostMessageA(hwnd_, WM_CHAR, 'q', 1);
    RunLoop();
    std::vector<std::string> expected = {"char p", "done char p", "char q", "done char q"};
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(exitCode_, 3);
}

TEST_F(QueueTest, DestroyedWindowGetsNothingMoreAndTheLoopEnds) {
    plat::PostInputMessage(hwnd_, WM_CHAR, 'z', 1);
    HWND dead = hwnd_;
    DestroyWindow(hwnd_);  // posts quit with 7
    // Keeps TearDown from destroying the same window a second time; the handle lives on in dead
    // for the check below.
    hwnd_ = nullptr;
    EXPECT_EQ(GetDC(dead), nullptr);
    RunLoop();
    // The 'z' queued before the destruction is dropped, not delivered.
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(exitCode_, 7);
}

}  // namespace
