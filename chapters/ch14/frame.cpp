#include "chapters/ch14/frame.h"

#include <cmath>

void SetCh14TextHeight() { TextFontHeight = static_cast<short>(Ch14Body.Pixels()); }

void DegreeSign(double x, double y, double r, int pen) {
    SelectSlot(pen);
    SelectSlot(85);
    DrawCircle(Sx(x), Sy(y), Sy(r));
}

void ModelPoint(int i, double x, double y, double z) {
    tx[i] = OriginX + Slope25 * x;
    ty[i] = OriginY + Slope25 * y;
    tz[i] = OriginY - Slope25 * z;
}

Pt AlongLine(Pt c, double k, double r, Root root) {
    if (!std::isfinite(k) || std::fabs(k) > 1e12) return {c.x, root == Root::First ? c.y - r : c.y + r};
    IntersectLineCircle(c.x, c.y, r, c.x, c.y, k);
    return root == Root::First ? IsectA() : IsectB();
}

void RightAngleSign(Pt v, double k1, double k2, double side, Root r1, Root r2, Root r3) {
    const double s = Sy(side);
    const Pt p1 = AlongLine(v, k1, s, r1);
    const Pt p2 = AlongLine(v, k2, s, r2);
    const Pt p3 = AlongLine(p1, k2, s, r3);
    SelectSlot(181);
    DrawLine(p1.x, p1.y, p3.x, p3.y);
    LineTo(ScreenDC, Trunc(p2.x), Trunc(p2.y));
    SelectSlot(71);
    Dot((p3.x + v.x) / 2, (p3.y + v.y) / 2, 2);
}

// ------------------------------------------- pieces following measured text
namespace {
struct Ch14Fonts {
    PageFont fonts[5];
    Ch14Fonts(const PageFont& body, const Ch14PieceHeights& heights)
        : fonts{body,
                {body.height, 0, 3},
                {ScaledFontHeight(heights.letter), 0, 3},
                {ScaledFontHeight(heights.sign), 1, 0},
                {ScaledFontHeight(heights.index), 0, 0}} {}
    const PageFont& Of(char c) const {
        switch (c) {
        case 'i': return fonts[1];
        case 'I': return fonts[2];
        case 's': return fonts[3];
        case 'n': return fonts[4];
        default: return fonts[0];
        }
    }
};

// The pieces after the text `text` written at device x in the font `before`.
double PiecesAfterInk(const Ch14Fonts& fonts, double x, const PageFont* before, const char* text,
                      const Ch14Piece* pieces, int count) {
    for (int k = 0; k < count; ++k) {
        const Ch14Piece& p = pieces[k];
        if (p.colour != KeepColour) SetTextColor(ScreenDC, p.colour);
        x = PieceAfterText(*before, x, text, text, fonts.Of(p.font), p.text, Sy(p.y), p.gap);
        before = &fonts.Of(p.font);
        text = p.text;
    }
    SetTextColor(ScreenDC, 0);
    return x;
}
}  // namespace

double Ch14PiecesAfter(const PageFont& body, const Ch14PieceHeights& heights, double lineX, const char* head,
                       const Ch14Piece* pieces, int count) {
    const Ch14Fonts fonts(body, heights);
    return PiecesAfterInk(fonts, Sx(lineX), &fonts.fonts[0], head, pieces, count);
}

double Ch14PiecesFrom(const PageFont& body, const Ch14PieceHeights& heights, double lineX, const Ch14Piece* pieces,
                      int count) {
    const Ch14Fonts fonts(body, heights);
    const Ch14Piece& first = pieces[0];
    if (first.colour != KeepColour) SetTextColor(ScreenDC, first.colour);
    PrintPiece(fonts.Of(first.font), Sx(lineX), Sy(first.y), first.text);
    return PiecesAfterInk(fonts, Sx(lineX), &fonts.Of(first.font), first.text, pieces + 1, count - 1);
}

// -------------------------------------------------- the rule under a page
void DrawStatementRule(double x0, double y) {
    SelectSlot(185);
    DrawLine(x0 * Sx(), y * Sy(), ScreenWidth, y * Sy());
}
