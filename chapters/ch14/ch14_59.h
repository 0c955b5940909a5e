// Chapter 14, harder problems 14.59 to 14.78: the cards, the step functions
// and the text pages.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_59();
void Card14_60();
void Card14_61();
void Card14_62();
void Card14_63();
void Card14_64();
void Card14_65();
void Card14_66();
void Card14_67();
void Card14_68();
void Card14_69();
void Card14_70();
void Card14_71();
void Card14_72();
void Card14_73();
void Card14_74();
void Card14_75();
void Card14_76();
void Card14_77();
void Card14_78();

// ------------------------------------------------------- step functions
void Illustration14_59();
void Illustration14_60();
void Illustration14_61();

// ------------------------------------------------------------ text pages
void Text14_59_1();
void Text14_59_2();
void Text14_59_3();
void Text14_60_1();
void Text14_60_2();
void Text14_60_3();
void Text14_61_1();
void Text14_61_2();

// ------------------------------------------------------------ page parts
// The body height of every page of these problems: trunc(20.5 x TextScaleY),
// 21.5 above ScaleY 1.15, 20.5 again above 1.65.
constexpr HeightRule Body14 = SteppedHeight(20.5, 21.5, 21.5, 21.5, 20.5);
constexpr COLORREF BlueText = 0xFF0000;

// The rule under a statement: ThinPen 4 (slot 185, left selected) from
// design (x, y) to the right edge of the client area.
void StatementRule(double x, double y);

// A name set into a line of running text written by the page: its ink
// begins a blank after the ink of the line's first `head` (the words before
// it, a prefix of the line's text), whatever the size of the font, and the
// line keeps blanks for it.  font 'I' is the body's italic, 'S' the Symbol
// face of 22.
struct NameInLine {
    int line;           // index into the page's lines
    const char* head;   // the line's text up to the name
    char font;
    const char* text;
};
// Writes the names of a printed page into its lines (nothing while the text
// is hidden) in the colour given, and leaves the text colour black.
void NamesInLines(const PageDescription& page, const NameInLine* names, int count, COLORREF colour);
template <int N>
inline void NamesInLines(const PageDescription& page, const NameInLine (&names)[N], COLORREF colour = BlackText) {
    NamesInLines(page, names, N, colour);
}

// A bar over the name of an image on an auxiliary plane in a page: ThinPen 0
// (slot 181, left selected) from design x1 to x2 at design y.
struct PageBar {
    double x1, x2, y;
};
void PageBars(const PageBar* bars, int count);
template <int N>
inline void PageBars(const PageBar (&bars)[N]) {
    PageBars(bars, N);
}
