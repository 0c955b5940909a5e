// Text pages of chapter 14 written as runs: a line of a page is a sequence of
// fragments in different fonts and colours (running text, italic names,
// Symbol-face signs, index digits, bars and degree rings), of which only
// the first stands at a design x; every later fragment follows the ink of
// the one before it, measured in its own font, so that it neither runs into
// the words before it nor leaves a hole after them at any window size.
#pragma once

#include "kit/kit.h"

// The font of a fragment.
enum class RunFont : char {
    Body,      // Times upright, the page's body height
    Italic,    // Times italic, the body height: names and formulas
    Symbol,    // Symbol face, 22 units, 2 units above the line
    SymbolOn,  // Symbol face, 22 units, on the line's own y
    Index,     // Times upright, 14 units, 10 units below the line
    Index15,   // Times upright, 15 units, 10 units below the line
    Number18,  // Times upright, 18 units, 2 units below the line: point numbers
    Bar,       // no text: a bar in ThinPen 0 over the ink of the fragment before
    Bar2,      // no text: a bar over the ink of the two fragments before
    Degree,    // no text: a degree ring (radius 3) after the fragment before, in
               // ThinPen 4 when the fragment is blue (a statement), else ThinPen 0
    Rule,      // no text: the separator in ThinPen 4 from x to the window's edge
};

constexpr COLORREF RunBlack = 0;
constexpr COLORREF RunBlue = 0xFF0000;

// One fragment.  x > 0 starts a new line at design (x, y); x = 0 continues
// the line.  A fragment that begins with a blank, or follows one that ends
// with a blank, stands one to two blanks after the ink before it; any other
// touches it (a subscript after its letter, a comma after a name).
struct PageRun {
    double x, y;
    RunFont font;
    COLORREF colour;
    const char* text;
};

// Prints the runs in order unless the text is hidden (then false and
// nothing at all); sets TextFontHeight by the chapter's body height rule
// (Ch14Body of frame.h) and leaves the text colour black.
// Degree rings leave their pen and the white brush selected.
bool PrintRuns(const PageRun* runs, int count);
template <int N>
inline bool PrintRuns(const PageRun (&runs)[N]) {
    return PrintRuns(runs, N);
}
