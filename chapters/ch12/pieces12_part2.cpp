// The formula pieces of chapter 12's pages: subscripts after their letters
// and vector bars over them, placed by the measured ink of the formula they
// belong to.
#include "chapters/ch12/ch12_part2.h"

#include <cstring>

#include "kit/drawing.h"

namespace {

// The byte offset of the n-th occurrence of `what` in text, or -1.
long Occurrence(const char* text, const char* what, int n) {
    const char* p = text;
    for (int i = 0; p; ++i) {
        p = std::strstr(p, what);
        if (!p) return -1;
        if (i == n) return p - text;
        p += std::strlen(what);
    }
    return -1;
}

// The design rows of the pages, for the bars and rings drawn on them.
const Drawing page(DesignUnits);

}  // namespace

double SubscriptAfterNthOnRow(const WrittenFormula& written, const char* after, int n, const PageFont& sub,
                              const char* text, double designY) {
    const PageFont& font = written.font;
    const double x = written.x;
    const char* formula = written.text;
    const long at = Occurrence(formula, after, n);
    const std::size_t head = at < 0 ? std::strlen(formula) : std::size_t(at) + std::strlen(after);
    return PieceAfterHeadOnRow(font, x, formula, head, sub, text, designY, 0.5);
}

void SubscriptsAfterEachOnRow(const WrittenFormula& formula, const char* after, const PageFont& sub,
                              std::initializer_list<const char*> texts, double designY) {
    int n = 0;
    for (const char* t : texts) SubscriptAfterNthOnRow(formula, after, n++, sub, t, designY);
}

void BarsOverNthOnRow(const WrittenFormula& written, const char* letter, std::initializer_list<int> which,
                      double designY, Pen pen) {
    const PageFont& font = written.font;
    const double x = written.x;
    const char* formula = written.text;
    const std::size_t len = std::strlen(letter);
    const double y = page.At(Pt{0, designY}).y;
    for (int n : which) {
        const long at = Occurrence(formula, letter, n);
        if (at < 0) continue;
        const InkSpan head = TextInkN(font, x, formula, std::size_t(at) + len);
        const InkSpan ink = TextInkN(font, 0, formula + at, len);
        Select(pen);
        DrawLine(head.right - (ink.right - ink.left), y, head.right, y);
    }
}
