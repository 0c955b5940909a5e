// What the text pages of problems 14.59 to 14.78 share: the names set into
// lines of running text and the bars over names of auxiliary views.
#include "chapters/ch14/ch14_59.h"

#include <cstring>

#include "kit/drawing.h"

void NamesInLines(const PageDescription& page, const NameInLine* names, int count, COLORREF colour) {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, colour);
    const PageFont body = PageBodyFont(page);
    const PageFont italic = {body.height, 0, 3};
    const PageFont symbol = {ScaledFontHeight(22), 1, 0};
    const PageFont index = {ScaledFontHeight(14), 0, 0};
    double inkRight = 0;
    for (int i = 0; i < count; ++i) {
        const NameInLine& name = names[i];
        const TextLine& line = page.lines.items[name.line];
        const PageFont& font = name.font == 'S' ? symbol : name.font == 'i' ? index : name.font == 'P' ? body : italic;
        const double y = Sy(line.y + (name.font == 'S' ? -2 : name.font == 'i' ? 9 : 0));
        SetTextColor(ScreenDC, name.black ? 0 : colour);
        double x;
        if (name.head) {
            // The name's head must be the line's own start.
            if (std::strncmp(line.text, name.head, std::strlen(name.head)) != 0) continue;
            // A name that opens its line stands at the line's x.
            const std::size_t headLen = std::strlen(name.head);
            x = PieceAfterHead(body, Sx(line.x), line.text, headLen, font, name.text, y, headLen == 0 ? 0 : 5);
        } else {
            const double gap = name.font == 'i' || name.font == 'J' ? 0.5 : 5;
            x = inkRight + gap * Sx() - TextInk(font, 0, name.text).left;
            PrintPiece(font, x, y, name.text);
        }
        inkRight = TextInk(font, x, name.text).right;
        if (name.bar > 0) LabelBar({x, 0}, 0, name.bar, line.y + 1);
    }
    SetTextColor(ScreenDC, 0);
}

void PageBars(const PageBar* bars, int count) {
    for (int i = 0; i < count; ++i) LabelBar({0, 0}, bars[i].x1, bars[i].x2, bars[i].y);
}
