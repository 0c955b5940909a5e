// The erasure recorder: a text whose ink a later white write takes in part
// is reported once; a text taken wholly, covered in another colour, printed
// again, or only crossed between its letters is not.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/erasures.h"
#include "platform/internal.h"
#include "tests/platform_core_fixture.h"

namespace {

// A white 300 by 120 window with one font and the recorder running, made anew for each scenario so
// that no text or wipe carries over from the one before. The members are initialised in the order
// they are declared, so the framebuffer has to stay above the DC that is made on it.
struct Screen {
    plat::Framebuffer* fb = plat::NewFramebuffer(300, 120);
    HDC dc = plat::NewWindowDC(fb, reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7fff0003)));
    HFONT font;
    Screen() {
        LOGFONTA lf{};
        lf.lfHeight = 30;
        std::strcpy(lf.lfFaceName, "Times New Roman");
        font = CreateFontIndirectA(&lf);
        SelectObject(dc, font);
        // With an opaque background each print would also fill the cells behind its letters, and
        // the reprinting cases would then write more than glyphs.
        SetBkMode(dc, TRANSPARENT);
        plat::RecordErasures(true);
    }
    // Runs in reverse: the font is swapped for a stock one before it is deleted, because a font
    // still selected into a DC must not be deleted, and the DC goes before the framebuffer it
    // draws on.
    ~Screen() {
        plat::RecordErasures(false);
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        plat::FreeWindowDC(dc);
        plat::FreeFramebuffer(fb);
    }
    void Print(COLORREF colour = RGB(0, 0, 0)) {
        SetTextColor(dc, colour);
        // TextOutA counts bytes, so the length comes from strlen and not from the number of
        // letters.
        TextOutA(dc, 40, 30, "кто у", static_cast<int>(std::strlen("кто у")));
    }
    // A filled rectangle without an outline, in the given colour.
    void Fill(int l, int t, int r, int b, COLORREF colour = RGB(255, 255, 255)) {
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, l, t, r, b);
        // Both old objects go back before the brush is deleted; the null pen is a stock object and
        // needs no deletion.
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }
    // LineTo leaves out its end point: a line from 0 to 299 paints columns 0 to 298, which still
    // crosses all the text's ink.
    void Line(int x0, int y0, int x1, int y1, COLORREF colour = RGB(255, 255, 255)) {
        ScopedPen pen(dc, PS_SOLID, 1, colour);
        MoveToEx(dc, x0, y0, nullptr);
        LineTo(dc, x1, y1);
    }
    // Bounds every pixel that is not white, whoever drew it, so it gives the text's ink only while
    // nothing else coloured is on the screen.
    RECT InkBox() const {
        // Starts inside out, so a blank screen gives left 300 and right 0, which the table's test
        // catches with its ASSERT_LT.
        RECT box{fb->width, fb->height, 0, 0};
        for (int y = 0; y < fb->height; ++y)
            for (int x = 0; x < fb->width; ++x)
                if ((fb->pixels[y * fb->stride + x] & 0xFFFFFF) != 0xFFFFFF) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    // Right and bottom are exclusive: ink whose last column is 97 gives right 98,
                    // and a fill from right - 3 covers columns 95 to 97.
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
};

struct Case {
    const char* what;
    // Draws after the text was printed black; box is the text's ink box.
    std::function<void(Screen&, const RECT& box)> after;
    bool partlyWiped;
};

// clang-format off
const Case Cases[] = {
    {"a white rectangle over its first letter",
     [](Screen& s, const RECT& b) { s.Fill(0, 0, b.left + 4, 120); }, true},
    {"a white rectangle over its last letter",
     [](Screen& s, const RECT& b) { s.Fill(b.right - 3, 0, 300, 120); }, true},
    {"a white line through its letters", [](Screen& s, const RECT& b) {
         int y = (b.top + b.bottom) / 2;
         s.Line(0, y, 299, y);
     }, true},
    {"the screen cleared", [](Screen& s, const RECT&) { s.Fill(0, 0, 300, 120); }, false},
    {"two white rectangles that take it wholly", [](Screen& s, const RECT& b) {
         // With ink from 42 to 98 the halves meet at 70. After the first fill the text is only
         // partly gone, so the verdict has to wait for what follows.
         int mid = (b.left + b.right) / 2;
         s.Fill(0, 0, mid, 120);
         s.Fill(mid, 0, 300, 120);
     }, false},
    {"a white rectangle that stops a pixel short of it",
     [](Screen& s, const RECT& b) { s.Fill(0, 0, b.left, 120); }, false},
    {"a grey rectangle over its first letter",
     [](Screen& s, const RECT& b) { s.Fill(0, 0, b.left + 4, 120, RGB(192, 192, 192)); }, false},
    {"a white line above its ink", [](Screen& s, const RECT& b) { s.Line(0, b.top - 1, 299, b.top - 1); }, false},
    {"its first letter wiped, then the text printed again", [](Screen& s, const RECT& b) {
         s.Fill(0, 0, b.left + 4, 120);
         s.Print();
     }, false},
    {"its first letter wiped, then the text printed again in red", [](Screen& s, const RECT& b) {
         // The colour of the second print does not matter: the lost ink pixels are covered again
         // by something other than white.
         s.Fill(0, 0, b.left + 4, 120);
         s.Print(RGB(255, 0, 0));
     }, false},
    {"printed again in white, over itself", [](Screen& s, const RECT&) { s.Print(RGB(255, 255, 255)); }, false},
    {"printed again in white a pixel to the right", [](Screen& s, const RECT&) {
         // Shifted from 40 to 41, the white letters miss some of the black ink, unlike the print
         // exactly over itself, which leaves none.
         SetTextColor(s.dc, RGB(255, 255, 255));
         TextOutA(s.dc, 41, 30, "кто у", static_cast<int>(std::strlen("кто у")));
     }, true},
    {"a black line drawn over it and then wiped", [](Screen& s, const RECT& b) {
         // The black line alone does no harm, but the white one then takes the letters' pixels
         // along with it.
         int y = (b.top + b.bottom) / 2;
         s.Line(0, y, 299, y, RGB(0, 0, 0));
         s.Line(0, y, 299, y);
     }, true},
    {"a row of white pixels across its ink", [](Screen& s, const RECT& b) {
         const std::vector<COLORREF> white(static_cast<size_t>(b.right - b.left), RGB(255, 255, 255));
         SetPixelRow(s.dc, b.left, (b.top + b.bottom) / 2, white.data(), static_cast<int>(white.size()));
     }, true},
    {"a white pixel set on an ink pixel", [](Screen& s, const RECT& b) {
         // Finds the first ink pixel, which lies in the box's top row, and wipes just that one: a
         // single lost pixel is enough for a report.
         for (int y = b.top; y < b.bottom; ++y)
             for (int x = b.left; x < b.right; ++x)
                 if ((s.fb->pixels[y * s.fb->stride + x] & 0xFFFFFF) != 0xFFFFFF) {
                     SetPixel(s.dc, x, y, RGB(255, 255, 255));
                     return;
                 }
     }, true},
};
// clang-format on

TEST(ErasureRecorder, ReportsTextsWhoseInkIsPartlyWiped) {
    for (const Case& c : Cases) {
        Screen s;
        s.Print();
        // Measured before the case draws, since the report must give the ink as it was printed,
        // not what is left of it.
        const RECT box = s.InkBox();
        ASSERT_LT(box.left, box.right);
        c.after(s, box);
        std::vector<plat::WipedText> wiped = plat::TakePartlyWiped();
        EXPECT_EQ(wiped.size(), c.partlyWiped ? 1u : 0u) << c.what;
        // Ends the cases that expect no report, and also keeps wiped[0] from being read when an
        // expected report is missing, as EXPECT_EQ does not stop the test.
        if (wiped.empty()) continue;
        const plat::WipedText& w = wiped[0];
        EXPECT_EQ(w.text, "кто у") << c.what;
        EXPECT_EQ(w.face, "Times New Roman") << c.what;
        EXPECT_EQ(w.x, 40) << c.what;
        EXPECT_EQ(w.y, 30) << c.what;
        EXPECT_EQ(w.ink.left, box.left) << c.what;
        EXPECT_EQ(w.ink.top, box.top) << c.what;
        EXPECT_EQ(w.ink.right, box.right) << c.what;
        EXPECT_EQ(w.ink.bottom, box.bottom) << c.what;
        // Strictly between none and all: either end would mean the text is untouched or wholly
        // gone.
        EXPECT_GT(w.wiped, 0) << c.what;
        EXPECT_LT(w.wiped, w.inkPixels) << c.what;
        // Given once.
        EXPECT_TRUE(plat::TakePartlyWiped().empty()) << c.what;
    }
}

TEST(ErasureRecorder, SeesWindowTextsOnlyAndOnlyWhileOn) {
    {
        Screen s;
        // Undoes what the constructor switched on, before anything is printed.
        plat::RecordErasures(false);
        s.Print();
        s.Fill(0, 0, s.InkBox().left + 4, 120);
        EXPECT_TRUE(plat::TakePartlyWiped().empty());
        EXPECT_EQ(plat::RecordedTexts(), 0);
    }
    {
        Screen s;
        Surface memory(300, 120);
        SelectObject(memory.dc, s.font);
        TextOutA(memory.dc, 40, 30, "кто", static_cast<int>(std::strlen("кто")));
        memory.Clear();
        // The font belongs to s, which deletes it at the end of the block, so the memory DC must
        // let go of it first.
        SelectObject(memory.dc, GetStockObject(SYSTEM_FONT));
        EXPECT_TRUE(plat::TakePartlyWiped().empty());
        EXPECT_EQ(plat::RecordedTexts(), 0);
        // The counterpart: a print to the window is counted at once, so the zero above is not due
        // to a recorder that was off.
        s.Print();
        EXPECT_EQ(plat::RecordedTexts(), 1);
    }
}

// A clip lets only part of a white fill through: only what it wrote counts.
TEST(ErasureRecorder, FollowsTheClip) {
    for (bool clipInside : {false, true}) {
        Screen s;
        s.Print();
        const RECT box = s.InkBox();
        BeginPath(s.dc);
        // Between BeginPath and EndPath a rectangle is added to the path and not drawn. This clip
        // lets the fill reach the first four columns of the ink; the other one ends where the ink
        // begins.
        if (clipInside) Rectangle(s.dc, box.left, box.top, box.left + 4, box.bottom);
        else Rectangle(s.dc, 0, 0, box.left, 120);
        EndPath(s.dc);
        SelectClipPath(s.dc, RGN_COPY);
        s.Fill(0, 0, 300, 120);
        SelectClipRgn(s.dc, nullptr);
        EXPECT_EQ(plat::TakePartlyWiped().size(), clipInside ? 1u : 0u) << clipInside;
    }
}

}  // namespace

namespace {

// Text printed through a clip, or turned, has ink the recorder sees as well.
TEST(ErasureRecorder, SeesClippedAndTurnedTexts) {
    {
        Screen s;
        BeginPath(s.dc);
        // The text's cell starts at 30 and is 30 high, so a clip ending at 48 cuts through it.
        Rectangle(s.dc, 0, 0, 300, 48);
        EndPath(s.dc);
        SelectClipPath(s.dc, RGN_COPY);
        s.Print();
        // Lifted before the fill, which would otherwise be clipped too.
        SelectClipRgn(s.dc, nullptr);
        const RECT box = s.InkBox();
        EXPECT_EQ(plat::RecordedTexts(), 1);
        s.Fill(0, 0, box.left + 4, 120);
        std::vector<plat::WipedText> wiped = plat::TakePartlyWiped();
        ASSERT_EQ(wiped.size(), 1u);
        EXPECT_EQ(wiped[0].ink.bottom, box.bottom);  // only what the clip let through
    }
    {
        Screen s;
        LOGFONTA lf{};
        lf.lfHeight = 30;
        // In tenths of a degree: 90 degrees anticlockwise, so the text runs up the screen from y =
        // 100.
        lf.lfEscapement = 900;
        std::strcpy(lf.lfFaceName, "Arial");
        HFONT turned = CreateFontIndirectA(&lf);
        SelectObject(s.dc, turned);
        TextOutA(s.dc, 40, 100, "кто", static_cast<int>(std::strlen("кто")));
        SelectObject(s.dc, s.font);
        DeleteObject(turned);
        const RECT box = s.InkBox();
        EXPECT_EQ(plat::RecordedTexts(), 1);
        // The box's top is where the turned text ends, so this takes the last four rows of its
        // run.
        s.Fill(0, 0, 300, box.top + 4);
        EXPECT_EQ(plat::TakePartlyWiped().size(), 1u);
    }
}

}  // namespace
