// The letters of page words against a drawing (tools/page_ink.h): a
// drawing through a letter, or under a word, covers it; a line between two
// page lines or down a column between letters does not; a word
// erased no longer shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "tools/page_ink.h"

namespace {

// Two page lines of two words each, as a page prints them: Times New Roman
// of 20 pixels, the second line 24 pixels below the first.
page_ink::Word PageWord(int x, int y, const char* text) {
    page_ink::Word w;
    w.x = x;
    w.y = y;
    w.colour = RGB(0, 0, 0);
    w.face = "Times New Roman";
    w.height = 20;
    w.text = text;
    return w;
}

const page_ink::Word FirstLine = PageWord(20, 20, "Прямая  линия");
const page_ink::Word SecondLine = PageWord(20, 44, "лежит в плоскости");

struct Screen {
    plat::Framebuffer* fb = plat::NewFramebuffer(300, 120);
    HDC dc = plat::NewWindowDC(fb, nullptr);
    ~Screen() {
        plat::FreeWindowDC(dc);
        plat::FreeFramebuffer(fb);
    }
    void Line(COLORREF colour, int x0, int y0, int x1, int y1) {
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, x0, y0, nullptr);
        LineTo(dc, x1, y1);
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    void Fill(COLORREF colour, int x0, int y0, int x1, int y1) {
        HBRUSH brush = CreateSolidBrush(colour);
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
        Rectangle(dc, x0, y0, x1, y1);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(brush);
        DeleteObject(pen);
    }
    void Print(const page_ink::Word& w) {
        LOGFONTA spec{};
        spec.lfHeight = w.height;
        spec.lfWeight = 400;
        std::snprintf(spec.lfFaceName, sizeof spec.lfFaceName, "%s", w.face.c_str());
        HFONT font = CreateFontIndirectA(&spec);
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, w.colour);
        TextOutA(dc, w.x, w.y, w.text.c_str(), static_cast<int>(w.text.size()));
        SelectObject(dc, old);
        DeleteObject(font);
    }
};

// The rows and columns of a word's letters.
struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
};
Extent LettersOf(const page_ink::Word& w) {
    Extent e;
    for (const auto& [dx, dy] : page_ink::Letters(w)) {
        e.left = std::min(e.left, w.x + dx);
        e.right = std::max(e.right, w.x + dx);
        e.top = std::min(e.top, w.y + dy);
        e.bottom = std::max(e.bottom, w.y + dy);
    }
    return e;
}

// The first column inside a word's letters that none of them inks (between
// two letters or in a blank).
int BlankColumn(const page_ink::Word& w) {
    const Extent e = LettersOf(w);
    for (int x = e.left + 1; x < e.right; ++x) {
        bool clear = true;
        for (const auto& [dx, dy] : page_ink::Letters(w)) clear = clear && w.x + dx != x;
        if (clear) return x;
    }
    return -1;
}

struct DrawingCase {
    const char* what;
    std::function<void(Screen&)> draw;  // the drawing, with the pages hidden
    bool firstCovered, secondCovered;
};

TEST(PageInkLetters, DrawingOnLettersIsFoundAndBesideThemIsNot) {
    const Extent first = LettersOf(FirstLine), second = LettersOf(SecondLine);
    ASSERT_LT(first.bottom + 1, second.top) << "the two lines leave no row between them";
    const int middle = (first.top + first.bottom) / 2, gap = (first.bottom + second.top) / 2;
    const int blank = BlankColumn(FirstLine);
    ASSERT_GT(blank, 0) << "no column free of letters between the two words";
    const DrawingCase cases[] = {
        {"nothing", [](Screen&) {}, false, false},
        {"a line through the first line's letters", [&](Screen& s) { s.Line(RGB(0, 128, 0), 0, middle, 300, middle); },
         true, false},
        {"a line between the two lines", [&](Screen& s) { s.Line(RGB(0, 128, 0), 0, gap, 300, gap); }, false, false},
        {"a line down a column free of letters, ending above the second line",
         [&](Screen& s) { s.Line(RGB(0, 0, 255), blank, 0, blank, gap); }, false, false},
        {"a plane filled under the second line",
         [&](Screen& s) { s.Fill(RGB(255, 192, 203), 150, second.top - 2, 260, second.bottom + 3); }, false, true},
        {"a sloping line through both lines",
         [&](Screen& s) { s.Line(RGB(255, 0, 0), first.left, first.top, second.right, second.bottom); }, true, true},
    };
    for (const DrawingCase& c : cases) {
        Screen screen;
        c.draw(screen);
        EXPECT_EQ(page_ink::DrawingOnLetters(screen.fb, FirstLine).pixels > 0, c.firstCovered) << c.what;
        EXPECT_EQ(page_ink::DrawingOnLetters(screen.fb, SecondLine).pixels > 0, c.secondCovered) << c.what;
    }
}

TEST(PageInkLetters, ThePlaceOfTheFirstCoveredPixelIsNamed) {
    Screen screen;
    const Extent first = LettersOf(FirstLine);
    const int middle = (first.top + first.bottom) / 2;
    screen.Line(RGB(0, 128, 0), 0, middle, 300, middle);
    const page_ink::Covered c = page_ink::DrawingOnLetters(screen.fb, FirstLine);
    EXPECT_EQ(c.firstY, middle);
    EXPECT_GE(c.firstX, first.left);
    EXPECT_LE(c.firstX, first.right);
}

// A word shows while at least its letters are on screen in its colour: all
// of them as printed, most of them under a line, none once its page is
// wiped; a word of another colour printed over it hides it.
TEST(PageInkLetters, AWordShowsUntilItsPageIsWiped) {
    const int letters = static_cast<int>(page_ink::Letters(FirstLine).size());
    ASSERT_GT(letters, 50);
    Screen screen;
    EXPECT_EQ(page_ink::Showing(screen.fb, FirstLine), 0);
    screen.Print(FirstLine);
    EXPECT_EQ(page_ink::Showing(screen.fb, FirstLine), letters);
    const Extent first = LettersOf(FirstLine);
    screen.Line(RGB(0, 128, 0), 0, (first.top + first.bottom) / 2, 300, (first.top + first.bottom) / 2);
    EXPECT_GT(2 * page_ink::Showing(screen.fb, FirstLine), letters);
    EXPECT_LT(page_ink::Showing(screen.fb, FirstLine), letters);
    page_ink::Word blue = FirstLine;
    blue.colour = RGB(0, 0, 255);
    screen.Print(blue);
    EXPECT_EQ(page_ink::Showing(screen.fb, FirstLine), 0);
    screen.Fill(RGB(255, 255, 255), 0, 0, 300, 120);
    EXPECT_EQ(page_ink::Showing(screen.fb, blue), 0);
}

// A words file's line gives the word back, text and all.
TEST(PageInkLetters, AWordsLineReadsBack) {
    page_ink::Word w = PageWord(-3, 517, "f'' = a'': точка  A");
    w.colour = RGB(12, 34, 56);
    w.style = 3;
    page_ink::Word back;
    ASSERT_TRUE(page_ink::FromLine(page_ink::ToLine(w), &back));
    EXPECT_TRUE(back == w);
    EXPECT_EQ(back.colour, w.colour);
    EXPECT_FALSE(page_ink::FromLine("no word here", &back));
}

}  // namespace
