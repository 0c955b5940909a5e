// The letters of page words against a drawing (tools/page_ink.h): a
// drawing through a letter, or under a word, covers it; a line between two
// page lines or down a column between letters does not; a drawing within
// a pixel of a word's ink box is at the word, two pixels off it is not; a
// word erased no longer shows.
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

// Each blank-separated run of a text has the box of its own letters: the
// boxes follow each other left to right with the blanks between them, and
// together hold every letter pixel.
TEST(PageInkLetters, EachWordOfATextHasItsInkBox) {
    const std::vector<page_ink::InkBox>& first = page_ink::WordBoxes(FirstLine);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(page_ink::WordBoxes(SecondLine).size(), 3u);
    const Extent letters = LettersOf(FirstLine);
    EXPECT_EQ(FirstLine.x + first[0].left, letters.left);
    EXPECT_EQ(FirstLine.x + first[1].right - 1, letters.right);
    EXPECT_LT(first[0].right + 2, first[1].left) << "the two blanks leave no room between the words";
    for (const auto& [dx, dy] : page_ink::Letters(FirstLine)) {
        const bool inFirst = dx >= first[0].left && dx < first[0].right && dy >= first[0].top && dy < first[0].bottom;
        const bool inSecond = dx >= first[1].left && dx < first[1].right && dy >= first[1].top && dy < first[1].bottom;
        EXPECT_TRUE(inFirst != inSecond) << "letter pixel " << dx << " " << dy;
    }
}

struct ClearanceCase {
    const char* what;
    int x0, y0, x1, y1;  // a line, from a word's box (the box's own edges)
    bool near;
};

// A line one pixel off a word's ink box, on any side or diagonally past a
// corner, is drawing at the word though it meets no letter; two pixels off
// is not, nor is a line down the middle of the blanks between two words.
TEST(PageInkLetters, ADrawingKeepsAPixelClearOfEveryWordsBox) {
    const page_ink::InkBox word = page_ink::WordBoxes(FirstLine)[0], next = page_ink::WordBoxes(FirstLine)[1];
    const int left = FirstLine.x + word.left, right = FirstLine.x + word.right - 1;  // the last inked column
    const int top = FirstLine.y + word.top, bottom = FirstLine.y + word.bottom - 1;  // the last inked row
    const int gap = FirstLine.x + (word.right + next.left) / 2;
    ASSERT_GE(gap - right, 2);
    ASSERT_GE(FirstLine.x + next.left - gap, 2);
    const ClearanceCase cases[] = {
        {"a row 1 px above", left - 5, top - 1, right + 5, top - 1, true},
        {"a row 2 px above", left - 5, top - 2, right + 5, top - 2, false},
        {"a row 1 px below", left - 5, bottom + 1, right + 5, bottom + 1, true},
        {"a row 2 px below", left - 5, bottom + 2, right + 5, bottom + 2, false},
        {"a column 1 px left", left - 1, top - 5, left - 1, bottom + 5, true},
        {"a column 2 px left", left - 2, top - 5, left - 2, bottom + 5, false},
        {"a column 1 px right", right + 1, top - 5, right + 1, bottom + 5, true},
        {"a column 2 px right", right + 2, top - 5, right + 2, bottom + 5, false},
        {"a column down the blanks between the words", gap, top - 5, gap, bottom + 5, false},
        {"a slope past the box's corner, 1 px off it diagonally", left - 11, top + 9, left + 9, top - 11, true},
        {"a slope past the box's corner, 2 px off it diagonally", left - 12, top + 9, left + 9, top - 12, false},
    };
    for (const ClearanceCase& c : cases) {
        Screen screen;
        screen.Line(RGB(0, 128, 0), c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(page_ink::DrawingNearWords(screen.fb, FirstLine).pixels > 0, c.near) << c.what;
        EXPECT_EQ(page_ink::DrawingOnLetters(screen.fb, FirstLine).pixels, 0) << c.what;
    }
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

// A lone stop or an index printed after its word shows while the word
// does: once a fill wipes the line and a later label of their colour
// covers their few pixels (15.1's "A₁." under the k of its plan), their
// letters are all in its colour, yet they are no page text any more.
TEST(PageInkLetters, AStopGoesWithTheWordItFollows) {
    const auto withInk = [](page_ink::Word w) {
        const Extent e = LettersOf(w);
        w.inkLeft = e.left;
        w.inkTop = e.top;
        w.inkRight = e.right + 1;
        w.inkBottom = e.bottom + 1;
        return w;
    };
    const page_ink::Word word = withInk(PageWord(20, 20, "линия"));
    page_ink::Word index = PageWord(word.inkRight + 1 - LettersOf(PageWord(0, 0, "1")).left, 28, "1");
    index.height = 14;
    index = withInk(index);
    const page_ink::Word stop = withInk(PageWord(index.inkRight + 1 - LettersOf(PageWord(0, 0, ".")).left, 20, "."));
    const page_ink::Word other = withInk(PageWord(20, 60, "лежит"));
    const page_ink::Word otherStop = withInk(
        PageWord(other.inkRight + 1 - LettersOf(PageWord(0, 0, ".")).left, 60, "."));
    const auto shows = [](const page_ink::ShownWords& shown, const page_ink::Word& w) {
        return std::find(shown.words.begin(), shown.words.end(), w) != shown.words.end();
    };
    Screen screen;
    for (const page_ink::Word& w : {word, index, stop, other, otherStop}) screen.Print(w);
    page_ink::ShownWords shown;
    page_ink::FollowShown(&shown, {word, index, stop, other, otherStop}, screen.fb);
    for (const page_ink::Word& w : {word, index, stop, other, otherStop}) EXPECT_TRUE(shows(shown, w)) << w.text;
    // The first line wiped by a fill, then black labels over the index and
    // the stop.
    screen.Fill(RGB(230, 210, 180), 0, word.inkTop - 2, 300, index.inkBottom + 2);
    for (const page_ink::Word& w : {index, stop}) {
        screen.Fill(RGB(0, 0, 0), w.inkLeft, w.inkTop, w.inkRight, w.inkBottom);
        // Their letters alone would keep them.
        ASSERT_GE(2 * page_ink::Showing(screen.fb, w), static_cast<int>(page_ink::Letters(w).size())) << w.text;
    }
    page_ink::FollowShown(&shown, {}, screen.fb);
    EXPECT_FALSE(shows(shown, word));
    EXPECT_FALSE(shows(shown, index));
    EXPECT_FALSE(shows(shown, stop));
    EXPECT_TRUE(shows(shown, other) && shows(shown, otherStop));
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
