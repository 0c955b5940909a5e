// The headless backend's window state: the clock a script controls, the
// client size, the title, the scroll bar and the pointer that SetCursorPos
// moves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/common/backend.h"
#include "platform/headless.h"

namespace {

std::vector<MSG> g_seen;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_MOUSEMOVE || msg == WM_CHAR) g_seen.push_back(MSG{hwnd, msg, wParam, lParam, 0, {0, 0}});
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND MakeWindow(int width, int height) {
    headless::Config config;
    config.width = width;
    config.height = height;
    EXPECT_TRUE(headless::Configure(config));
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc;
        std::memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "HeadlessStateTest";
        registered = RegisterClassA(&wc);
    }
    HWND hwnd = CreateWindowA("HeadlessStateTest", "Заголовок", WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT,
                              600, 450, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    g_seen.clear();
    return hwnd;
}

void Drain() {
    MSG m;
    while (!plat::QueueEmpty() && GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
}

TEST(HeadlessClock, StartsAtTheConfiguredMomentAndOnlySleepAndTheScriptMoveIt) {
    struct Case {
        const char* start;
        DWORD sleepMs;
        double advanceSeconds;
        WORD year, month, day, dayOfWeek, hour, minute, second, ms;
    };
    // clang-format off
    const Case cases[] = {
        {"2026-09-01T09:00:00", 0, 0, 2026, 9, 1, 2, 9, 0, 0, 0},           // a Tuesday
        {"2026-12-31T23:59:30", 45000, 0, 2027, 1, 1, 5, 0, 0, 15, 0},      // over the new year, a Friday
        {"2024-02-28T23:00:00", 250, 3600, 2024, 2, 29, 4, 0, 0, 0, 250},  // a leap day
        {"1999-12-31T23:59:59", 1000, 0, 2000, 1, 1, 6, 0, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        headless::Config config;
        config.startTime = c.start;
        ASSERT_TRUE(headless::Configure(config));
        DWORD ticks = GetTickCount();
        Sleep(c.sleepMs);
        headless::AdvanceClock(c.advanceSeconds);
        SYSTEMTIME t, local;
        GetSystemTime(&t);
        GetLocalTime(&local);
        EXPECT_EQ(t.wYear, c.year);
        EXPECT_EQ(t.wMonth, c.month);
        EXPECT_EQ(t.wDay, c.day);
        EXPECT_EQ(t.wDayOfWeek, c.dayOfWeek);
        EXPECT_EQ(t.wHour, c.hour);
        EXPECT_EQ(t.wMinute, c.minute);
        EXPECT_EQ(t.wSecond, c.second);
        EXPECT_EQ(t.wMilliseconds, c.ms);
        EXPECT_EQ(std::memcmp(&t, &local, sizeof t), 0) << "headless local time is universal time";
        EXPECT_EQ(GetTickCount() - ticks, c.sleepMs + static_cast<DWORD>(c.advanceSeconds * 1000));
    }
}

TEST(HeadlessClock, MalformedStartTimesAreRefused) {
    for (const char* bad : {"2026-09-01 09:00:00", "2026-02-29T00:00:00", "2026-09-01T24:00:00", "2026-9-1T9:0:0",
                            "2026-09-01T09:00:00Z", ""}) {
        SCOPED_TRACE(bad);
        headless::Config config;
        config.startTime = bad;
        EXPECT_FALSE(headless::Configure(config));
    }
}

TEST(HeadlessWindow, ClientIsExactlyTheConfiguredSizeForEveryStyle) {
    for (auto size : {std::pair{800, 600}, std::pair{1920, 1080}, std::pair{333, 251}}) {
        HWND hwnd = MakeWindow(size.first, size.second);
        RECT r, max;
        GetClientRect(hwnd, &r);
        EXPECT_EQ(r.right, size.first);
        EXPECT_EQ(r.bottom, size.second);
        for (DWORD style : {DWORD(WS_POPUP), DWORD(WS_CAPTION | WS_SYSMENU)}) {
            GetMaximizedClientRect(style, TRUE, &max);
            EXPECT_EQ(max.right, size.first);
            EXPECT_EQ(max.bottom, size.second);
        }
        EXPECT_EQ(headless::ClientWidth(), size.first);
        EXPECT_EQ(headless::ClientHeight(), size.second);
        DestroyWindow(hwnd);
    }
}

// A run that never asks for its texts keeps only the most recent ones: the
// log stays bounded, and what it keeps is the end, in order.
TEST(HeadlessWindow, TextLogKeepsTheMostRecentTextsOnly) {
    HWND hwnd = MakeWindow(400, 300);
    HDC dc = GetDC(hwnd);
    headless::TakeTexts();
    const int drawn = 25000;
    for (int k = 0; k < drawn; ++k) {
        std::string text = "строка " + std::to_string(k);
        TextOutA(dc, 10, 10, text.c_str(), static_cast<int>(text.size()));
    }
    std::vector<headless::TextRecord> texts = headless::TakeTexts();
    ASSERT_EQ(texts.size(), 10000u);
    EXPECT_EQ(texts.front().text, "строка " + std::to_string(drawn - 10000));
    EXPECT_EQ(texts.back().text, "строка " + std::to_string(drawn - 1));
    // Taken, they are gone; the next ones start afresh.
    EXPECT_TRUE(headless::TakeTexts().empty());
    TextOutA(dc, 10, 10, "ещё", 6);
    texts = headless::TakeTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ещё");
    ReleaseDC(hwnd, dc);
    DestroyWindow(hwnd);
}

TEST(HeadlessWindow, TitleIsKeptAndReadBackWithoutSplittingACharacter) {
    HWND hwnd = MakeWindow(800, 600);
    EXPECT_EQ(headless::WindowTitle(), "Заголовок");
    SetWindowTextA(hwnd, "ОГЛАВЛЕНИЕ 1");
    EXPECT_EQ(headless::WindowTitle(), "ОГЛАВЛЕНИЕ 1");
    char buffer[6];
    // Five bytes fit: two Cyrillic letters of two bytes each, not half a third.
    EXPECT_EQ(GetWindowTextA(hwnd, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "ОГ");
    DestroyWindow(hwnd);
}

TEST(HeadlessWindow, ScrollBarKeepsItsPositionWithinItsRange) {
    HWND hwnd = MakeWindow(800, 600);
    EXPECT_FALSE(headless::ScrollBarVisible());
    ShowScrollBar(hwnd, SB_VERT, TRUE);
    EXPECT_TRUE(headless::ScrollBarVisible());
    SetScrollRange(hwnd, SB_VERT, 0, 8, FALSE);
    struct Step {
        int set, previous, now;
    };
    for (Step s : {Step{3, 0, 3}, Step{9, 3, 8}, Step{-1, 8, 0}, Step{8, 0, 8}}) {
        EXPECT_EQ(SetScrollPos(hwnd, SB_VERT, s.set, TRUE), s.previous);
        EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), s.now);
        EXPECT_EQ(headless::ScrollPos(), s.now);
    }
    SetScrollRange(hwnd, SB_VERT, 0, 4, FALSE);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 4);
    ShowScrollBar(hwnd, SB_VERT, FALSE);
    EXPECT_FALSE(headless::ScrollBarVisible());
    DestroyWindow(hwnd);
}

TEST(HeadlessWindow, SetCursorPosMakesTheMoveARealPointerWould) {
    HWND hwnd = MakeWindow(800, 600);
    POINT p = {200, 112};
    ClientToScreen(hwnd, &p);
    EXPECT_EQ(p.x, 200);  // screen and client coincide headless
    EXPECT_EQ(p.y, 112);
    headless::PostInput(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    SetCursorPos(p.x, p.y);  // replaces the queued move
    headless::PostInput(WM_CHAR, 'x', 1);
    SetCursorPos(40, 50);
    Drain();
    ASSERT_EQ(g_seen.size(), 3u);
    EXPECT_EQ(g_seen[0].message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(g_seen[0].lParam, MAKELPARAM(200, 112));
    EXPECT_EQ(g_seen[1].message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(g_seen[2].lParam, MAKELPARAM(40, 50));
    EXPECT_EQ(plat::Pointer().x, 40);
    EXPECT_EQ(plat::Pointer().y, 50);
    DestroyWindow(hwnd);
}

int g_destroys = 0;

LRESULT CALLBACK SelfDestroyingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) {
        ++g_destroys;
        DestroyWindow(hwnd);  // again, as a careless quit path would
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST(HeadlessWindow, CloseDestroysOnceAndTheWindowIsGone) {
    headless::Config config;
    ASSERT_TRUE(headless::Configure(config));
    WNDCLASSA wc;
    std::memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = SelfDestroyingProc;
    wc.lpszClassName = "SelfDestroying";
    ASSERT_TRUE(RegisterClassA(&wc));
    HWND hwnd = CreateWindowA("SelfDestroying", "x", WS_CAPTION, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    HDC dc = GetDC(hwnd);
    ASSERT_NE(dc, nullptr);
    g_destroys = 0;
    headless::PostInput(WM_CLOSE, 0, 0);  // the close box: DefWindowProcA destroys the window
    Drain();
    EXPECT_EQ(g_destroys, 1);
    EXPECT_EQ(headless::TopWindow(), nullptr);
    EXPECT_EQ(GetDC(hwnd), nullptr);
    EXPECT_FALSE(DestroyWindow(hwnd));
    EXPECT_FALSE(MoveToEx(dc, 1, 1, nullptr)) << "the window's device context died with it";
}

}  // namespace
