// What several problems of 14.18-14.37 share: lines of the pages set as
// runs of fragments: each fragment in
// its own font and colour, the first at the line's design x, every other one
// after the measured ink of the fragment before it (one blank after words,
// close after a letter for punctuation and subscripts), so that the inline
// letters, signs and indices sit in the line at every window size.
#pragma once

#include "kit/drawing.h"
#include "kit/text_page.h"

// The fonts of a fragment:
//   'B' the body, Times upright at TextFontHeight;
//   'I' Times italic at TextFontHeight;
//   'J' Times italic at trunc(21 * TextScaleY) (the letters of some pages);
//   'S' the Symbol face at trunc(22 * TextScaleY), 2 units above the line;
//   'T' the Symbol face at trunc(23 * TextScaleY), 1 unit above the line;
//   'U' the Symbol face at trunc(23 * TextScaleY), on the line;
//   'V' the Symbol face at TextFontHeight, on the line;
//   's' a subscript, Times upright at trunc(15 * TextScaleY), 10 units
//       below the line;
//   'k' the same in italic (a letter as index: y with the index B);
//   'u' a subscript's size, set on the line.
// Colour: 'b' blue (0xFF0000), anything else black.
struct Fragment {
    char font;
    char colour;
    const char* text;
    // The gap before the fragment: 0 one blank of the body (a new word),
    // 1 close after the ink before it (punctuation, an index, a prime).
    char close = 0;
};

// One line: the design place of its first fragment and up to eight
// fragments (a null text ends the list).
struct FragmentLine {
    double x, y;
    Fragment parts[8];
};

// The body height of the chapter's pages: trunc(TextScaleY * 20.5), 21.5
// above ScaleY 1.15, 20.5 again above 1.65.
int PageBodyHeight14();

// The device x range of the ink of one printed fragment.
struct FragmentInk {
    double left, right;
};

// Prints the lines (nothing when the text is hidden); records the ink of
// every fragment in `ink` (line-major, eight per line) when it is not null.
// Leaves the text colour black.
void PrintFragmentLines(const FragmentLine* lines, int count, FragmentInk* ink = nullptr);
template <int N>
inline void PrintFragmentLines(const FragmentLine (&lines)[N], FragmentInk* ink = nullptr) {
    PrintFragmentLines(lines, N, ink);
}

// The statement's separator: ThinPen 4 from design (x, y) to the right edge
// of the client (left selected).
void StatementRule(double x, double y);

// A bar over a letter that a page printed: a ThinPen 0 stroke (left
// selected) over the ink of fragment `part` of line `line`, from its ink's
// left edge plus `from` to its right edge minus `cut` (design units) at the
// line's y plus dy.
void BarOverFragment(const FragmentLine* lines, const FragmentInk* ink, int line, int part, double dy,
                     double from = 0, double cut = 0);

// A degree ring of radius r design units (times ScaleY) in ThinPen 0 on the
// white brush (both left selected) at the top right of fragment `part` of
// line `line`.
void DegreeAfterFragment(const FragmentLine* lines, const FragmentInk* ink, int line, int part, double r);

// ------------------------------------------------------- right-angle sign

// The right-angle sign at entry v of a view (design units): P1 at `side`
// from v along slope k1 (IsectA when a1, else IsectB), P2 along k2 (a2),
// P3 from P1 along k2 (a2); the polyline P1-P3-P2 in ThinPen 0 and a dot of
// radius 2 on ColorBrush 0 midway between P3 and v.  P1, P2, P3 and the
// dot's centre go to entries into .. into + 3.
void RightAngleSign(const Drawing& view, int v, double k1, bool a1, double k2, bool a2, int into,
                    double side);
