// The headless backend's window state: the clock a script controls, the
// client size, the title, the scroll bar and the pointer that SetCursorPos
// moves.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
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

// A maximised window's client is the screen's largest 4:3 rectangle of
// whole pixels, as a window's is: the configured size where that is 4:3, cut
// to 4:3 where it is not, at least 4x3.
TEST(HeadlessWindow, ClientIsTheScreensLargestFourThreeRectangleForEveryStyle) {
    struct Case {
        int screenWidth, screenHeight, width, height;
    };
    const Case cases[] = {
        {800, 600, 800, 600}, {1920, 1080, 1440, 1080}, {333, 251, 332, 249}, {1024, 1024, 1024, 768}, {1, 600, 4, 3}};
    for (const Case& c : cases) {
        HWND hwnd = MakeWindow(c.screenWidth, c.screenHeight);
        RECT r, max;
        GetClientRect(hwnd, &r);
        EXPECT_EQ(r.right, c.width) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(r.bottom, c.height) << c.screenWidth << "x" << c.screenHeight;
        for (DWORD style : {DWORD(WS_POPUP), DWORD(WS_CAPTION | WS_SYSMENU)}) {
            GetMaximizedClientRect(style, TRUE, &max);
            EXPECT_EQ(max.right, c.width);
            EXPECT_EQ(max.bottom, c.height);
        }
        EXPECT_EQ(headless::ClientWidth(), c.width);
        EXPECT_EQ(headless::ClientHeight(), c.height);
        DestroyWindow(hwnd);
    }
}

// The screen's picture, as saved and as hashed, is the window's: the 4:3
// client centred on the screen, the rest the margin's grey; where the
// screen is 4:3 it is the client alone, as its hash has always been.
TEST(HeadlessWindow, ScreenShowsTheClientCentredInTheGreyMargin) {
    struct Case {
        int screenWidth, screenHeight, left, top;
    };
    const Case cases[] = {{1920, 1080, 240, 0}, {800, 800, 0, 100}, {803, 600, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
        HWND hwnd = MakeWindow(c.screenWidth, c.screenHeight);
        HDC dc = GetDC(hwnd);
        RECT client;
        GetClientRect(hwnd, &client);
        // A blue pixel at the client's top left corner, a red one at its
        // bottom right.
        SetPixel(dc, 0, 0, 0xFF0000);
        SetPixel(dc, client.right - 1, client.bottom - 1, 0x0000FF);
        const std::string path = ::testing::TempDir() + "screen.png";
        ASSERT_TRUE(headless::SaveScreenPng(path.c_str()));
        cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(png), c.screenWidth);
        EXPECT_EQ(cairo_image_surface_get_height(png), c.screenHeight);
        const unsigned char* data = cairo_image_surface_get_data(png);
        const int stride = cairo_image_surface_get_stride(png);
        auto at = [&](int x, int y) {
            return reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x] & 0xFFFFFFu;
        };
        // (the PNG's pixels read as 0xRRGGBB, a COLORREF as 0xBBGGRR)
        EXPECT_EQ(at(c.left, c.top), 0x0000FFu);
        EXPECT_EQ(at(c.left + client.right - 1, c.top + client.bottom - 1), 0xFF0000u);
        if (c.left > 0) {
            EXPECT_EQ(at(c.left - 1, c.top), 0x8C8C8Cu);
            EXPECT_EQ(at(c.left + client.right, c.top), 0x8C8C8Cu);
        }
        if (c.top > 0) {
            EXPECT_EQ(at(c.left, c.top - 1), 0x8C8C8Cu);
            EXPECT_EQ(at(c.left, c.top + client.bottom), 0x8C8C8Cu);
        }
        cairo_surface_destroy(png);
        std::remove(path.c_str());
        ReleaseDC(hwnd, dc);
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
