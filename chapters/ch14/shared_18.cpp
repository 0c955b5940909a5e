// The fragment lines of the chapter's pages: fonts, colours and placement
// by the measured ink of the fragment before.
#include "chapters/ch14/shared_18.h"

#include <cstring>

#include "kit/curves.h"
#include "kit/device.h"
#include "kit/drawing.h"
#include "kit/globals.h"
#include "kit/solvers.h"
#include "kit/surface.h"

namespace {

// Sets page lines of mixed fonts and draws the marks that belong to them. PrintFragmentLines
// places each later fragment from the measured ink of the one before and can record that ink in
// pixels; BarOverFragment and DegreeAfterFragment read the record, so they must run after it and
// with the same lines. StatementRule, RightAngleSign and BoxArc do not depend on printed text.
// Slots chosen through SelectSlot are not put back here, so later drawing inherits them.
constexpr COLORREF Blue = 0xFF0000;

// Heights are worked out on each call, so they follow the current scale. An unlisted letter, 'B'
// among them, gives the upright body font.
PageFont FontOf(char font) {
    const int body = PageBodyHeight14();
    switch (font) {
    case 'I': return {body, 0, 3};
    case 'J': return {ScaledFontHeight(21), 0, 3};
    case 'S': return {ScaledFontHeight(22), 1, 0};
    case 'T':
    case 'U': return {ScaledFontHeight(23), 1, 0};
    case 'V': return {body, 1, 0};
    case 'k': return {ScaledFontHeight(15), 0, 3};
    case 's':
    case 'u': return {ScaledFontHeight(15), 0, 0};
    default: return {body, 0, 0};
    }
}

// The design y of a fragment's top, from its line's.
double RaiseOf(char font) {
    // Positive values lower the fragment: on a line at y 100 an 's' prints at 110 and an 'S' at
    // 98.
    switch (font) {
    case 'S': return -2;
    case 'T': return -1;
    case 's':
    case 'k': return 10;
    default: return 0;
    }
}

int Parts(const FragmentLine& line) {
    // A null text ends the list even if fragments follow it; the bound of 8 stops the count on a
    // full line, which has no null entry.
    int n = 0;
    while (n < 8 && line.parts[n].text) ++n;
    return n;
}

}  // namespace

int PageBodyHeight14() { return SteppedHeight(20.5, 21.5, 21.5, 21.5, 20.5).Pixels(); }

void PrintFragmentLines(const FragmentLine* lines, int count, FragmentInk (*ink)[8]) {
    // Returning here leaves `ink` unwritten, so its entries hold positions only after a page that
    // was really printed.
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(PageBodyHeight14());
    const PageFont body = FontOf('B');
    for (int i = 0; i < count; ++i) {
        const FragmentLine& line = lines[i];
        double right = 0;   // the ink's right edge of the fragment before
        for (int k = 0; k < Parts(line); ++k) {
            const Fragment& f = line.parts[k];
            const PageFont font = FontOf(f.font);
            const double y = (line.y + RaiseOf(f.font)) * Sy();
            SetTextColor(ScreenDC, f.colour == 'b' ? Blue : 0);
            double at;
            if (k == 0) {
                at = Sx(line.x);
                PrintPiece(font, at, y, f.text);
            } else if (f.close) {
                // Half a unit clear of the ink before, as a subscript stands;
                // after a degree ring, clear of the ring.
                const double gap = f.close == 2 ? 8 : 0.5;
                // Subtracting the ink's own left offset puts the ink, not the text origin, at the
                // gap: with right 200, gap 0.5, scale 1 and an offset of 2, the origin is 198.5
                // and the ink starts at 200.5.
                at = right + gap * Sx() - TextInk(font, 0, f.text).left;
                PrintPiece(font, at, y, f.text);
            } else {
                at = PieceWithinBlanks(right, body, font, f.text, right, y);
            }
            const InkSpan own = TextInk(font, at, f.text);
            // A fragment of blanks alone inks nothing: the next one follows
            // its advance.
            right = own.right > own.left ? own.right : at;
            if (ink) ink[i][k] = {own.left, own.right};
        }
    }
    SetTextColor(ScreenDC, 0);
}

void StatementRule(double x, double y) {
    SelectSlot(185);
    DrawLine(Sx(x), Sy(y), ScreenWidth, Sy(y));
}

void BarOverFragment(const FragmentLine* lines, const FragmentInk (*ink)[8], int line, int part, double dy,
                     double from, double cut) {
    const FragmentInk& k = ink[line][part];
    const double y = Sy(lines[line].y + dy);
    SelectSlot(181);
    DrawLine(k.left + Sx(from), y, k.right - Sx(cut), y);
}

void DegreeAfterFragment(const FragmentLine* lines, const FragmentInk (*ink)[8], int line, int part, double r,
                         int pen) {
    const FragmentInk& k = ink[line][part];
    const double rr = Sy(r);
    SelectSlot(pen);
    SelectSlot(85);
    // The ring's left edge stands one unit after the ink. At scale 1 with r = 3 it spans 1 to 7
    // units, inside the 8 that close = 2 reserves.
    DrawCircle(k.right + Sx(1) + rr, Sy(lines[line].y + 4), rr);
}

void RightAngleSign(const Drawing& view, int v, double k1, bool a1, double k2, bool a2, int into,
                    double side) {
    RightAngleSign(view, v, k1, a1, k2, a2, into, side, side);
}

void RightAngleSign(const Drawing& view, int v, double k1, bool a1, double k2, bool a2, int into,
                    double side1, double side2) {
    const Pt p = view.Stored(v);
    // Each intersection must be taken into the view before the next call replaces it.
    IntersectLineCircle(p.x, p.y, side1, p.x, p.y, k1);
    a1 ? view.TakeA(into) : view.TakeB(into);
    IntersectLineCircle(p.x, p.y, side2, p.x, p.y, k2);
    a2 ? view.TakeA(into + 1) : view.TakeB(into + 1);
    const Pt p1 = view.Stored(into);
    IntersectLineCircle(p1.x, p1.y, side2, p1.x, p1.y, k2);
    a2 ? view.TakeA(into + 2) : view.TakeB(into + 2);
    const Pt p3 = view.Stored(into + 2);
    // With v at (100, 100) and P3 at (110, 110) the dot stands at (105, 105).
    view.Set(into + 3, (p.x + p3.x) / 2, (p.y + p3.y) / 2);
    view.Path(181, {into, into + 2, into + 1});
    view.FloatDots(181, 71, {into + 3}, 2);
}

void BoxArc(double cx, double cy, double r, double x1, double y1, double x2, double y2) {
    // The end points only give directions from the centre, so they need not lie on the circle.
    Arc(ScreenDC, Trunc(Sx(cx - r)), Trunc(Sy(cy - r)), Trunc(Sx(cx + r)), Trunc(Sy(cy + r)), Trunc(Sx(x1)),
        Trunc(Sy(y1)), Trunc(Sx(x2)), Trunc(Sy(y2)));
}
