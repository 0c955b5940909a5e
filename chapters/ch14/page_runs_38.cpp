// The printer of pages written as runs (page_runs_38.h).
#include "chapters/ch14/page_runs_38.h"

#include <cstring>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// Text-height runs read TextFontHeight, so PrintRuns must set it before the first call here; the
// other heights are scaled on their own.
PageFont FontOf(RunFont font) {
    switch (font) {
    case RunFont::Italic: return {TextFontHeight, 0, 3};
    case RunFont::Symbol:
    case RunFont::SymbolOn: return {ScaledFontHeight(22), 1, 0};
    case RunFont::Index: return {ScaledFontHeight(14), 0, 0};
    case RunFont::Index15: return {ScaledFontHeight(15), 0, 0};
    case RunFont::Number18: return {ScaledFontHeight(18), 0, 0};
    default: return {TextFontHeight, 0, 0};
    }
}

// SymbolOn shares Symbol's font but gets no shift: at y = 20 a Symbol run prints at 18, a SymbolOn
// run at 20 and an Index at 30.
double DesignDy(RunFont font) {
    switch (font) {
    case RunFont::Symbol: return -2;
    case RunFont::Index:
    case RunFont::Index15: return 10;
    case RunFont::Number18: return 2;
    default: return 0;
    }
}

// Null and empty text both count as not ending in a blank, which covers the first run and the one
// after a degree ring.
bool EndsWithBlank(const char* s) { return s && *s && s[std::strlen(s) - 1] == ' '; }

}  // namespace

// Returns false, with nothing drawn or changed, when text is hidden. Runs must come in reading
// order, since one without its own x is placed from the ink of the run before it.
bool PrintRuns(const PageRun* runs, int count) {
    if (TextHidden == 1) return false;
    TextFontHeight = static_cast<short>(Ch14Body.Pixels());
    const PageFont body = {TextFontHeight, 0, 0};
    InkSpan before = {0, 0}, earlier = {0, 0};
    const char* beforeText = nullptr;
    for (int i = 0; i < count; ++i) {
        const PageRun& r = runs[i];
        if (r.font == RunFont::Rule) {
            SelectSlot(185);
            DrawLine(Sx(r.x), Sy(r.y), ScreenWidth, Sy(r.y));
            continue;
        }
        // Bar spans the last piece, Bar2 the last two. Neither updates the spans, so the next text
        // still follows the text under the bar.
        if (r.font == RunFont::Bar || r.font == RunFont::Bar2) {
            SelectSlot(181);
            DrawLine(r.font == RunFont::Bar2 ? earlier.left : before.left, Sy(r.y), before.right, Sy(r.y));
            continue;
        }
        if (r.font == RunFont::Degree) {
            SelectSlot(r.colour == RunBlue ? 185 : 181);
            SelectSlot(85);
            const double radius = 3 * Sy();
            const double cx = before.right + Sx(1) + radius;
            DrawCircle(cx, Sy(r.y + 4), radius);
            // The ring stands in as the previous piece, so following text clears its right edge.
            before = {cx - radius, cx + radius};
            beforeText = "";
            continue;
        }
        const PageFont font = FontOf(r.font);
        const double y = Sy(r.y + DesignDy(r.font));
        SetTextColor(ScreenDC, r.colour);
        double x;
        if (r.x > 0) {
            x = PageX(r.x, r.x);
            PrintPiece(font, x, y, r.text);
        } else if (r.text[0] == ' ' || EndsWithBlank(beforeText)) {
            // Two blanks, as between the words of the running text.
            x = PieceWithinBlanks(before.right, body, font, r.text, before.right + 4 * font.height, y);
        } else {
            // Subtracting the ink's own offset makes the gap exact: with before.right 200, Sx(1) 2
            // and lead 3, x is 199 and the ink starts at 202.
            const double lead = TextInk(font, 0, r.text).left;
            x = before.right + Sx(1) - lead;
            PrintPiece(font, x, y, r.text);
        }
        // Shift before overwriting, or Bar2 would lose its left end.
        earlier = before;
        before = TextInk(font, x, r.text);
        beforeText = r.text;
    }
    SetTextColor(ScreenDC, 0);
    return true;
}
