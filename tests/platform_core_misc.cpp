// Code page 1251, resource lookup, the heavy calls at full-screen size, and a
// picture of the primitives (build directory, primitives.png) to look at.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/internal.h"
#include "platform/resource.h"
#include "tests/platform_core_fixture.h"

namespace {

TEST(Cp1251, EveryByteRoundTrips) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) continue;  // the one byte without a character
        char utf8[4];
        int n = Cp1251ToUtf8(static_cast<unsigned char>(b), utf8);
        ASSERT_EQ(n, static_cast<int>(std::strlen(utf8)));
        const char* p = utf8;
        EXPECT_EQ(Utf8ToCp1251(&p), b) << b;
        EXPECT_EQ(p, utf8 + n);
    }
    char buf[8];
    Cp1251ToUtf8(0xC0, buf);
    EXPECT_STREQ(buf, "А");
    Cp1251ToUtf8(0xFF, buf);
    EXPECT_STREQ(buf, "я");
    Cp1251ToUtf8(0xB9, buf);
    EXPECT_STREQ(buf, "№");
    Cp1251ToUtf8(0xA8, buf);
    EXPECT_STREQ(buf, "Ё");
    const char* s = "Жα";
    EXPECT_EQ(Utf8ToCp1251(&s), 0xC6);
    EXPECT_EQ(Utf8ToCp1251(&s), '?');  // not in the code page
    EXPECT_EQ(*s, 0);
    // Strings, with truncation that keeps whole characters.
    const char cp[] = {'\xCF', '\xF0', '\xE8', ' ', '1', 0};
    char out[64];
    EXPECT_EQ(Cp1251StringToUtf8(cp, out, sizeof out), static_cast<int>(std::strlen("При 1")));
    EXPECT_STREQ(out, "При 1");
    Cp1251StringToUtf8(cp, out, 4);
    EXPECT_STREQ(out, "П");
}

TEST(Resources, LookupByNameAndNumber) {
    // clang-format off
    static const MenuEntry entries[] = {{MenuPopup, "&Файл", 0, false}, {MenuItem, "&Выход", 100, false},
                                        {MenuEnd, nullptr, 0, false}};
    // clang-format on
    static const MenuTemplate menus[] = {{"IDM_MENU", entries, 3}, {"7", entries, 3}};
    static const DialogControl controls[] = {{CtlPushButton, "OK", IDOK, 10, 10, 40, 14, true, true}};
    static const DialogTemplate dialogs[] = {{107, "О программе", 0, 0, 200, 100, nullptr, 8, controls, 1},
                                             {123, "Клавиши", 0, 0, 200, 100, nullptr, 8, controls, 1}};
    static const uint32_t px[] = {0xFF0000, 0x00FF00};
    static const BitmapResource bitmaps[] = {{119, 2, 1, px}};
    static const ResourceTable table = {menus, 2, dialogs, 2, bitmaps, 1};
    RegisterResources(&table);
    EXPECT_EQ(FindMenuTemplate("IDM_MENU"), &menus[0]);
    EXPECT_EQ(FindMenuTemplate(MAKEINTRESOURCEA(7)), &menus[1]);
    EXPECT_EQ(FindMenuTemplate("NOMENU"), nullptr);
    EXPECT_EQ(FindDialogTemplate(MAKEINTRESOURCEA(123)), &dialogs[1]);
    EXPECT_EQ(FindDialogTemplate("#107"), &dialogs[0]);
    EXPECT_EQ(FindDialogTemplate(MAKEINTRESOURCEA(106)), nullptr);
    EXPECT_EQ(FindBitmapResource(119), &bitmaps[0]);
    EXPECT_EQ(FindBitmapResource(120), nullptr);
    RegisterResources(nullptr);
}

// The heaviest calls, at the size of the largest screen: 25 000 SetPixel
// calls, hundreds of pens created and deleted by a shading routine, a
// full-screen copy on every mouse move of a drag, a text page of thirty
// lines.  Each must still do its work at that volume.  (How long they take is
// morlin-bench's business in a release build, not a test's.)
TEST(HeavyCalls, DoTheirWorkAtFullScreenSize) {
    Surface s(1600, 1200);
    // The dots repeat their places every 4800 calls: each place keeps the
    // colour of the last call that set it.
    for (int i = 0; i < 25000; ++i) SetPixel(s.dc, (i * 7) % 1600, (i * 13) % 1200, RGB(i & 255, 0, 0));
    for (int i = 25000 - 4800; i < 25000; ++i)
        ASSERT_EQ(GetPixel(s.dc, (i * 7) % 1600, (i * 13) % 1200), RGB(i & 255, 0, 0)) << "dot " << i;

    // 500 pens in turn, each created, selected, used and deleted: every line
    // in its own pen's colour, none in a stale one.
    for (int i = 0; i < 500; ++i) {
        HPEN p = CreatePen(PS_SOLID, 1, RGB(i % 256, 100, 100));
        HGDIOBJ old = SelectObject(s.dc, p);
        MoveToEx(s.dc, 100, i, nullptr);
        LineTo(s.dc, 300, i);
        SelectObject(s.dc, old);
        DeleteObject(p);
    }
    for (int i = 0; i < 500; ++i) ASSERT_EQ(GetPixel(s.dc, 200, i), RGB(i % 256, 100, 100)) << "line " << i;

    // The whole screen copied away, the screen wiped, and copied back: every
    // pixel returns.
    const std::vector<COLORREF> before = s.Pixels();
    HDC mem = CreateCompatibleDC(s.dc);
    HBITMAP bmp = CreateCompatibleBitmap(s.dc, 1600, 1200);
    HGDIOBJ oldBmp = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, 1600, 1200, s.dc, 0, 0, SRCCOPY);
    s.Clear();
    ASSERT_TRUE(s.White());
    BitBlt(s.dc, 0, 0, 1600, 1200, mem, 0, 0, SRCCOPY);
    EXPECT_TRUE(s.Pixels() == before) << "the copy back differs";
    SelectObject(mem, oldBmp);
    DeleteObject(bmp);
    DeleteDC(mem);

    // Thirty lines of a text page on a cleared screen: every line leaves ink
    // in its own band, and there is none outside the bands.
    s.Clear();
    LOGFONTA lf{};
    lf.lfHeight = 22;
    std::strcpy(lf.lfFaceName, "Times New Roman");
    HFONT f = CreateFontIndirectA(&lf);
    SelectObject(s.dc, f);
    SetBkMode(s.dc, TRANSPARENT);
    const char* line = "Горизонтальная проекция точки лежит на линии связи, перпендикулярной оси x.";
    for (int i = 0; i < 30; ++i) TextOutA(s.dc, 20, 30 + 26 * i, line, static_cast<int>(std::strlen(line)));
    SelectObject(s.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
    std::vector<int> inkPerBand(30, 0);
    int outside = 0;
    for (const auto& p : s.Ink()) {
        const int band = (p.second - 30) / 26;
        if (p.second < 30 || band >= 30) ++outside;
        else ++inkPerBand[band];
    }
    EXPECT_EQ(outside, 0);
    for (int i = 0; i < 30; ++i) EXPECT_GT(inkPerBand[i], 0) << "text line " << i;
}

// Every primitive once, in a picture to look at.
TEST(Picture, PrimitivesArePlainPixels) {
    Surface s(640, 480);
    const COLORREF colours[] = {RGB(0, 0, 0), RGB(200, 0, 0), RGB(0, 120, 0), RGB(0, 0, 200), RGB(160, 0, 160)};
    // Lines in every pen.
    int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    for (int i = 0; i < 5; ++i) {
        ScopedPen pen(s.dc, styles[i], 1, colours[i]);
        MoveToEx(s.dc, 10, 10 + 8 * i, nullptr);
        LineTo(s.dc, 200, 10 + 8 * i);
    }
    for (int w = 1; w <= 4; ++w) {
        ScopedPen pen(s.dc, PS_SOLID, w, colours[w]);
        MoveToEx(s.dc, 10, 60 + 10 * w, nullptr);
        LineTo(s.dc, 200, 100 + 10 * w);
    }
    // A fan of lines.
    for (int a = 0; a < 24; ++a) {
        ScopedPen pen(s.dc, PS_SOLID, 1, colours[a % 5]);
        MoveToEx(s.dc, 320, 80, nullptr);
        LineTo(s.dc, 320 + static_cast<int>(70 * std::cos(a * M_PI / 12)),
               80 - static_cast<int>(70 * std::sin(a * M_PI / 12)));
    }
    // Shapes, filled and not.
    HBRUSH yellow = CreateSolidBrush(RGB(255, 230, 120));
    HGDIOBJ ob = SelectObject(s.dc, yellow);
    {
        ScopedPen pen(s.dc, PS_SOLID, 2, colours[3]);
        Rectangle(s.dc, 420, 10, 520, 70);
        RoundRect(s.dc, 530, 10, 630, 70, 20, 20);
        Ellipse(s.dc, 420, 80, 520, 150);
        Chord(s.dc, 530, 80, 630, 150, 630, 80, 530, 150);
        Pie(s.dc, 10, 160, 110, 260, 110, 210, 60, 160);
        POINT star[] = {{180, 160}, {210, 255}, {130, 195}, {230, 195}, {150, 255}};
        Polygon(s.dc, star, 5);
    }
    SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    {
        ScopedPen pen(s.dc, PS_SOLID, 1, colours[1]);
        Arc(s.dc, 250, 160, 350, 260, 350, 210, 300, 160);
        ScopedPen dashed(s.dc, PS_DASH, 1, colours[1]);
        Arc(s.dc, 250, 160, 350, 260, 300, 160, 350, 210);
        POINT bez[] = {{370, 250}, {400, 150}, {460, 280}, {500, 170}};
        PolyBezier(s.dc, bez, 4);
    }
    // A hatched ring through a clip path.
    BeginPath(s.dc);
    Ellipse(s.dc, 520, 160, 630, 270);
    Ellipse(s.dc, 550, 190, 600, 240);
    EndPath(s.dc);
    SelectClipPath(s.dc, RGN_AND);
    {
        ScopedPen pen(s.dc, PS_SOLID, 1, colours[2]);
        for (int i = 0; i < 60; ++i) {
            MoveToEx(s.dc, 400 + 6 * i, 300, nullptr);
            LineTo(s.dc, 500 + 6 * i, 100);
        }
    }
    SelectClipRgn(s.dc, nullptr);
    SelectObject(s.dc, ob);
    DeleteObject(yellow);
    // Text in the faces and styles, and turned.
    SetBkMode(s.dc, TRANSPARENT);
    const char* faces[] = {"Times New Roman", "Arial", "Symbol"};
    for (int i = 0; i < 3; ++i) {
        for (int st = 0; st < 4; ++st) {
            LOGFONTA lf{};
            lf.lfHeight = 22;
            lf.lfWeight = st == 1 || st == 2 ? FW_BOLD : FW_NORMAL;
            lf.lfItalic = st >= 2;
            std::strcpy(lf.lfFaceName, faces[i]);
            HFONT f = CreateFontIndirectA(&lf);
            SelectObject(s.dc, f);
            SetTextColor(s.dc, colours[(i + st) % 5]);
            const char* t = i == 2 ? "abgdpj SWDQ ^@ ЗЙМОР" : "Проекция A1 Ёж";
            TextOutA(s.dc, 10 + 155 * st, 290 + 30 * i, t, static_cast<int>(std::strlen(t)));
            SelectObject(s.dc, GetStockObject(SYSTEM_FONT));
            DeleteObject(f);
        }
    }
    LOGFONTA lf{};
    lf.lfHeight = 20;
    lf.lfEscapement = 450;
    std::strcpy(lf.lfFaceName, "Arial");
    HFONT f = CreateFontIndirectA(&lf);
    SelectObject(s.dc, f);
    SetTextColor(s.dc, colours[0]);
    TextOutA(s.dc, 20, 470, "Под углом 45°", static_cast<int>(std::strlen("Под углом 45°")));
    SelectObject(s.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
    // Plain pixels only: white, the pens' colours, the fill.
    for (COLORREF c : s.Pixels()) {
        bool known = c == RGB(255, 255, 255) || c == RGB(255, 230, 120);
        for (COLORREF k : colours) known = known || c == k;
        ASSERT_TRUE(known) << std::hex << c;
    }
    plat::Framebuffer* fb = plat::NewFramebuffer(640, 480);
    HDC shot = plat::NewWindowDC(fb, reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7fff0002)));
    BitBlt(shot, 0, 0, 640, 480, s.dc, 0, 0, SRCCOPY);
    EXPECT_TRUE(plat::SaveFramebufferPng(fb, "primitives.png"));
    plat::FreeWindowDC(shot);
    plat::FreeFramebuffer(fb);
}


// A backend may hand the framebuffer an image surface of its own (memory the
// display server reads directly): only RGB24 images are taken, and the
// drawing honours the surface's stride, never writing the padding of a row.
TEST(Framebuffer, AdoptsRgbImagesAndKeepsToTheirStride) {
    EXPECT_EQ(plat::AdoptFramebufferSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8)), nullptr);
    EXPECT_EQ(plat::AdoptFramebufferSurface(cairo_image_surface_create(CAIRO_FORMAT_A8, 8, 8)), nullptr);
    EXPECT_EQ(plat::AdoptFramebufferSurface(nullptr), nullptr);

    const int width = 50, height = 20, stride = 64;
    std::vector<uint32_t> memory(static_cast<size_t>(stride) * height, 0xDEADBEEF);
    cairo_surface_t* image = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(memory.data()),
                                                                 CAIRO_FORMAT_RGB24, width, height, stride * 4);
    plat::Framebuffer* fb = plat::AdoptFramebufferSurface(image);
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(fb->width, width);
    EXPECT_EQ(fb->stride, stride);
    HDC dc = plat::NewWindowDC(fb, reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7fff0003)));
    EXPECT_EQ(GetPixel(dc, width - 1, height - 1), RGB(255, 255, 255));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, -5, -5, width + 5, height + 5);
    MoveToEx(dc, 0, 3, nullptr);
    LineTo(dc, width + 20, 3);
    plat::SettleAll(fb);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < stride; ++x) {
            const uint32_t want = x < width ? 0x000000 : 0xDEADBEEF;
            ASSERT_EQ(memory[static_cast<size_t>(y) * stride + x] & (x < width ? 0xFFFFFF : 0xFFFFFFFF), want)
                << "at " << x << ", " << y;
        }
    plat::FreeWindowDC(dc);
    plat::FreeFramebuffer(fb);
}

}  // namespace
