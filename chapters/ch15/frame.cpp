// The shared layout of chapter 15: bands, pages of pieces, scene points.
#include "chapters/ch15/frame.h"

#include <cmath>
#include <cstring>

int Band15() {
    int band = 0;
    if (ScaleY > 1.2) band = 1;
    if (ScaleY > 1.5) band = 2;
    if (ScaleY > 1.65) band = 3;
    return band;
}

int BandPixels(const Bands15& values) {
    const BandPx& v = values.b[Band15()];
    return v.perScaleX ? Trunc(v.v * Sx()) : Trunc(v.v);
}

int BodyHeight15(double base, double factor) {
    static const double Upper[] = {0, 0, 20, 19};
    const int band = Band15();
    return ScaledFontHeight(band == 0 ? base : band == 1 ? factor : Upper[band]);
}

namespace {

PageFont FontOf(char font, const Page15& page) {
    switch (font) {
    case 'I': return {ScaledFontHeight(page.letters), 0, 3};
    case 'J': return {ScaledFontHeight(20), 0, 3};
    case 'E': return {ScaledFontHeight(16), 0, 3};
    case 'n': return {ScaledFontHeight(13), 0, 0};
    case 'N': return {ScaledFontHeight(13), 1, 0};
    case 'p': return {ScaledFontHeight(20), 0, 0};
    case 'S': return {ScaledFontHeight(page.signs), 1, 0};
    default: return {static_cast<int>(WorkD1), 0, 0};
    }
}

// The bytes of a piece before its n-th double blank (n 0: the last), all of
// it when it has none.
std::size_t HeadBeforeGap(const char* text, int n) {
    const char* gap = nullptr;
    int seen = 0;
    for (const char* p = std::strstr(text, "  "); p; p = std::strstr(p + 1, "  ")) {
        if (p > text && p[-1] == ' ') continue;
        gap = p;
        if (++seen == n) break;
    }
    return gap ? static_cast<std::size_t>(gap - text) : std::strlen(text);
}

// The double blank a piece placed 'g', 'h' or '1' to '9' goes into.
int GapOf(char place) {
    if (place == 'g') return 1;
    if (place >= '1' && place <= '9') return place - '0';
    return 0;
}

}  // namespace

bool PrintPage15(const Page15& page) {
    if (TextHidden) return false;
    WorkD1 = BodyHeight15(page.base, page.factor);
    TextShiftX = BandPixels(page.shift);
    SetTextColor(ScreenDC, page.colour);
    const PageFont body = FontOf('B', page);
    double lineX = 0;       // design x of the line's first piece
    double inkRight = 0;    // device x where the ink of the line so far ends
    const Piece15* before = nullptr;
    double beforeX = 0;
    for (int i = 0; i < page.pieces.count; ++i) {
        const Piece15& p = page.pieces.items[i];
        const PageFont font = FontOf(p.font, page);
        const double y = Trunc(p.y * Sy());
        if (p.font == 'o') {
            SelectSlot(Thin(0));
            SelectSlot(Brush(14));
            const double r = 3 * Sy(), cx = inkRight + Sx(1.5) + r;
            DrawCircle(cx, y, r);
            inkRight = cx + r;
            continue;
        }
        if (p.font == 'b') SetTextColor(ScreenDC, 0xFF0000);
        double x = 0;
        if (p.place == 'a' || !before) {
            lineX = p.x;
            x = Trunc(p.x * Sx() + TextShiftX);
            PrintPiece(font, x, y, p.text);
        } else if (p.place == 'h' || p.place == 'g' || (p.place >= '1' && p.place <= '9')) {
            const PageFont prev = FontOf(before->font, page);
            PieceAfterHead(prev, beforeX, before->text, HeadBeforeGap(before->text, GapOf(p.place)), font, p.text,
                           y, 0.5);
            continue;
        } else {
            const double want = PageX(lineX, p.x) + TextShiftX;
            if (p.place == 't') {
                const InkSpan ink = TextInk(font, 0, p.text);
                x = FitSpanInto(want, ink.left, ink.right, inkRight + 0.5 * Sx(),
                                inkRight + 2.5 * Sx() + (ink.right - ink.left));
                PrintPiece(font, x, y, p.text);
            } else {
                x = PieceWithinBlanks(inkRight, body, font, p.text, want, y);
            }
        }
        // The ink of the line so far, for the piece that goes on it (a line
        // that ends here is not measured).
        const bool goesOn = i + 1 < page.pieces.count && page.pieces.items[i + 1].place != 'a';
        if (goesOn) {
            const InkSpan ink = TextInk(font, Trunc(x), p.text);
            inkRight = ink.right > ink.left ? ink.right : Trunc(x);
        }
        before = &p;
        beforeX = Trunc(x);
        if (p.font == 'b') SetTextColor(ScreenDC, page.colour);
    }
    return true;
}

void ToDevice15(int first, int last) {
    for (ScratchI = static_cast<short>(first); ScratchI <= last; ++ScratchI)
        QuadPts[ScratchI] = {DevX(tx[ScratchI]), DevY(ty[ScratchI])};
}

void Polygon15(std::initializer_list<Pt> corners) {
    int n = 0;
    POINT pts[16];
    for (const Pt& c : corners) {
        if (n == 16) break;
        pts[n++] = {Trunc(c.x), Trunc(c.y)};
    }
    Polygon(ScreenDC, pts, n);
}

void BuildApparatus(const Apparatus& a) {
    const auto set = [](int i, double x, double y) {
        tx[i] = x;
        ty[i] = y;
    };
    set(0, a.origin.x, a.origin.y);
    set(1, tx[0] + a.depth.x, ty[0] + a.depth.y);
    set(2, tx[1] + a.side.x, ty[1] + a.side.y);
    set(3, tx[2] - a.depth.x, ty[2] - a.depth.y);
    set(4, (1 - a.f) * tx[0] + a.f * tx[1], (1 - a.f) * ty[0] + a.f * ty[1]);
    set(5, (1 - a.f) * tx[3] + a.f * tx[2], (1 - a.f) * ty[3] + a.f * ty[2]);
    set(6, tx[5], ty[5] - a.height);
    set(7, tx[6] - a.side.x, ty[6] - a.side.y);
    set(8, tx[0] + a.stand.x, ty[0] + a.stand.y);
    set(9, tx[8], ty[8] - a.eye);
    IntersectLines(tx[4], ty[4], (ty[5] - ty[4]) / (tx[5] - tx[4]), tx[8], ty[8], a.depth.y / a.depth.x);
    set(10, LineIsectX, LineIsectY);
    set(11, tx[10], ty[10] - a.eye);
    set(12, tx[4], ty[4] - a.eye);
    set(13, tx[5], ty[5] - a.eye);
}

double YOnLine(int i, int j, double x) { return ty[i] + (ty[j] - ty[i]) / (tx[j] - tx[i]) * (x - tx[i]); }

void OnLineAtX(int into, int i, int j, double x) {
    const double y = YOnLine(i, j, x);
    tx[into] = x;
    ty[into] = y;
}

void Between(int into, int a, int b, double f) {
    const double x = (1 - f) * tx[a] + f * tx[b], y = (1 - f) * ty[a] + f * ty[b];
    tx[into] = x;
    ty[into] = y;
}

void AtDistance(int into, int from, double k, double r, bool largerX) {
    IntersectLineCircle(tx[from], ty[from], r, tx[from], ty[from], k);
    tx[into] = largerX ? IsectBX : IsectAX;
    ty[into] = largerX ? IsectBY : IsectAY;
}

void MeetLevel(int into, int i, double k, double y) {
    IntersectLines(0, y, 0, tx[i], ty[i], k);
    tx[into] = LineIsectX;
    ty[into] = LineIsectY;
}

double Distance(int i, int j) { return std::hypot(tx[i] - tx[j], ty[i] - ty[j]); }

void Letters(double h, std::initializer_list<OffsetLabel> labels) { Labels(h, 0, 3, labels); }
void Upright(double h, std::initializer_list<OffsetLabel> labels) { Labels(h, 0, 0, labels); }

void PlaneName(Pt p, double dx, double dy, const char* index, double idx, double idy) {
    Labels(25, 1, 0, {L(p, dx, dy, "P")});
    Labels(14, 0, 0, {L(p, idx, idy, index)});
}
