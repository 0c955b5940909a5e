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
    // 1 close after the ink before it (punctuation, an index, a prime),
    // 2 room for a degree ring (DegreeAfterFragment) and then close.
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

// The ink of every fragment of a page of N lines, for the bars and rings
// a page draws over its letters.
template <int N>
struct PageInk {
    FragmentInk at[N][8];
};

// Prints the lines (nothing when the text is hidden); records the ink of
// every fragment in `ink` (eight entries a line) when it is not null.
// Leaves the text colour black.
void PrintFragmentLines(const FragmentLine* lines, int count, FragmentInk (*ink)[8] = nullptr);
template <int N>
inline void PrintFragmentLines(const FragmentLine (&lines)[N]) {
    PrintFragmentLines(lines, N, nullptr);
}
template <int N>
inline void PrintFragmentLines(const FragmentLine (&lines)[N], PageInk<N>& ink) {
    PrintFragmentLines(lines, N, ink.at);
}

// The statement's separator: ThinPen 4 from design (x, y) to the right edge
// of the client (left selected).
void StatementRule(double x, double y);

// A bar over a letter that a page printed: a ThinPen 0 stroke (left
// selected) over the ink of fragment `part` of line `line`, from its ink's
// left edge plus `from` to its right edge minus `cut` (design units) at the
// line's y plus dy.
void BarOverFragment(const FragmentLine* lines, const FragmentInk (*ink)[8], int line, int part, double dy,
                     double from = 0, double cut = 0);

// A degree ring of radius r design units (times ScaleY) in pen (ThinPen 0
// unless given) on the white brush (both left selected) at the top right of fragment `part` of
// line `line`.
void DegreeAfterFragment(const FragmentLine* lines, const FragmentInk (*ink)[8], int line, int part, double r,
                         int pen = 181);

// ------------------------------------------------------- right-angle sign

// The right-angle sign at entry v of a view (design units): P1 at `side`
// from v along slope k1 (IsectA when a1, else IsectB), P2 along k2 (a2),
// P3 from P1 along k2 (a2); the polyline P1-P3-P2 in ThinPen 0 and a dot of
// radius 2 on ColorBrush 0 midway between P3 and v.  P1, P2, P3 and the
// dot's centre go to entries into .. into + 3.
void RightAngleSign(const Drawing& view, int v, double k1, bool a1, double k2, bool a2, int into,
                    double side);
// The same with the side along k2 of its own length (an oblong sign).
void RightAngleSign(const Drawing& view, int v, double k1, bool a1, double k2, bool a2, int into,
                    double side1, double side2);

// ----------------------------------------------------------- arcs by box
// The operating system's arc of the circle about design (cx, cy) of radius
// r, its box and its ends scaled and truncated: counter-clockwise from the
// ray through design (x1, y1) to the ray through (x2, y2), the whole circle
// when the two coincide.  Current pen.
void BoxArc(double cx, double cy, double r, double x1, double y1, double x2, double y2);
