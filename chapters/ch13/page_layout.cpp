// The text layout of chapter 13's pages whose pieces carry band shifts of
// their own (kept in WorkX16 or TextShiftX) or move clear of the piece
// before them: the body height rules, and a page printed from its table of
// pieces.  The other pages are page descriptions.
#include "chapters/ch13/ch13.h"

#include <string>

namespace {

double BandValue(double b0, double b1, double b2, double b3, double b4) {
    double v = b0;
    if (ScaleY > 1.15) v = b1;
    if (ScaleY > 1.35) v = b2;
    if (ScaleY > 1.5) v = b3;
    if (ScaleY > 1.65) v = b4;
    return v;
}

struct FontOf {
    int height, face, style;
};

FontOf FontOfPiece(char font) {
    switch (font) {
    case 'I': return {TextFontHeight, 0, 3};
    case 'J': return {ScaledFontHeight(22), 0, 3};
    case 'S': return {ScaledFontHeight(24), 1, 0};
    case 'T': return {TextFontHeight, 1, 0};
    case 's': return {ScaledFontHeight(17), 0, 0};
    default: return {TextFontHeight, 0, 0};
    }
}

// The device x a piece is written at before any move by 'a' (the shifts
// of the pieces before it taken as the page computes them).
double ShiftOf(const Piece13* pieces, int i) {
    while (i > 0 && pieces[i].shift.kind == '=') --i;
    const Shift13& s = pieces[i].shift;
    if (s.kind == 'w' || s.kind == 'a') return BandShift(s.p, s.a, s.b, s.c, s.d);
    if (s.kind == 't') return Trunc(BandShift(0, s.a, s.b, s.c, s.d));
    return 0;
}

double PlacedX(const Piece13* pieces, int i) { return pieces[i].x * ScaleX + ShiftOf(pieces, i); }

}  // namespace

int BodyHeight13(Body13 rule) {
    switch (rule) {
    case Body13::A: return TwoLevelFontHeight(22, 20);
    case Body13::B: return TwoLevelFontHeight(22, 21);
    case Body13::C: return TwoLevelFontHeight(19.5, 19);
    case Body13::D: return ScaledFontHeight(BandValue(19.5, 19.5, 19.5, 19, 18.5));
    case Body13::E: return ScaledFontHeight(BandValue(19.5, 19.5, 18.5, 18.5, 18));
    }
    return TwoLevelFontHeight(22, 21);
}

void PrintPage13(Body13 rule, const Piece13* pieces, int count) {
    TextFontHeight = static_cast<short>(BodyHeight13(rule));
    // The fonts in the order the page prints them: the body first.
    std::string order = "B";
    for (int i = 0; i < count; ++i)
        if (order.find(pieces[i].font) == std::string::npos) order += pieces[i].font;
    for (char font : order) {
        const FontOf f = FontOfPiece(font);
        SelectFont(0, f.height, f.face, f.style);
        for (int i = 0; i < count; ++i) {
            if (pieces[i].font != font) continue;
            // A piece marked "same shift" takes the shift of the piece
            // listed before it.
            int from = i;
            while (from > 0 && pieces[from].shift.kind == '=') --from;
            const Shift13& s = pieces[from].shift;
            double shift = 0;
            if (s.kind == 'w' || s.kind == 'a') {
                WorkX16 = BandShift(s.p, s.a, s.b, s.c, s.d);
                shift = WorkX16;
            } else if (s.kind == 't') {
                TextShiftX = Trunc(BandShift(0, s.a, s.b, s.c, s.d));
                shift = TextShiftX;
            }
            double x = pieces[i].x * ScaleX + shift;
            if (s.kind == 'a' && from == i && i > 0) {
                const Piece13& before = pieces[i - 1];
                const FontOf b = FontOfPiece(before.font);
                const double end = TextInk({b.height, b.face, b.style}, Trunc(PlacedX(pieces, i - 1)), before.text).right;
                x = FitPieceInto({f.height, f.face, f.style}, pieces[i].text, x, end + 2 * ScaleX, 1e9);
            }
            TextAt(Trunc(x), Trunc(pieces[i].y * ScaleY), pieces[i].text);
        }
        ReleaseFont();
    }
}
