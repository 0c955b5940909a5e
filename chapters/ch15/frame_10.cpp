// The device copy of the point table and the fragment pages of chapter 15.
#include "chapters/ch15/frame_10.h"

#include <cmath>
#include <cstring>
#include <vector>

// ------------------------------------------------------ the device copy
void StoreDeviceCopy(int first, int last) {
    // Both ends are included. Slots reads only this copy, so a point of tx, ty changed afterwards
    // reaches the drawing only through another call over its slot.
    for (int n = first; n <= last; ++n) {
        const POINT p = {DevX(tx[n]), DevY(ty[n])};
        if (n < 100)
            QuadPts[n] = p;
        else
            QuadPts2[n - 100] = p;
    }
}

Pt Slots::P(int i) const {
    const POINT p = i < 100 ? QuadPts[i] : QuadPts2[i - 100];
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// The offset is scaled but not truncated, so it adds to a whole device position: at a ScaleX of
// 1.5, dx = 3 moves the point by 4.5 pixels.
Pt Slots::Off(int i, double dx, double dy) const {
    const Pt p = P(i);
    return {p.x + Sx(dx), p.y + Sy(dy)};
}

void Slots::Line(int i, int j) const { ::Line(P(i), P(j)); }
void Slots::Line(int pen, int i, int j) const { ::Line(pen, P(i), P(j)); }

void Slots::Path(int pen, std::initializer_list<int> points) const {
    SelectSlot(pen);
    // k counts the points passed. The first is only remembered, the second draws the opening
    // segment with DrawLine, and later ones go on with LineTo from the current position left
    // there. A single slot draws nothing.
    int k = 0;
    Pt last = {0, 0};
    for (int i : points) {
        const Pt p = P(i);
        if (k == 1)
            DrawLine(last.x, last.y, p.x, p.y);
        else if (k > 1)
            LineTo(ScreenDC, Trunc(p.x), Trunc(p.y));
        last = p;
        ++k;
    }
}

void Slots::Polygon(std::initializer_list<int> corners) const {
    POINT pts[16];
    int n = 0;
    for (int i : corners) {
        // The array holds 16 corners; further ones are dropped instead of being written past its
        // end.
        if (n == 16) break;
        const Pt p = P(i);
        pts[n++] = {Trunc(p.x), Trunc(p.y)};
    }
    ::Polygon(ScreenDC, pts, n);
}

void Slots::Dots(int pen, int brush, std::initializer_list<int> points, double r) const {
    SelectSlot(pen);
    if (brush) SelectSlot(brush);
    Dots(points, r);
}

void Slots::Dots(std::initializer_list<int> points, double r) const {
    for (int i : points) ::Dot(P(i), r);
}

void Slots::Labels(double h, int face, int style, std::initializer_list<TableLabel> labels) const {
    LabelFont(h, face, style);
    for (const TableLabel& l : labels) {
        const Pt p = P(l.point);
        Label(p.x, p.y, l.dx, l.dy, l.text);
    }
    ReleaseFont();
}

void RedDots(const Slots& q, std::initializer_list<int> points, double r) { q.Dots(190, 80, points, r); }
void BlueDots(const Slots& q, std::initializer_list<int> points, double r) { q.Dots(185, 75, points, r); }
void Rings(const Slots& q, std::initializer_list<int> points, double r) { q.Dots(185, 85, points, r); }

void PointAlong(int into, int from, double k, double dist, bool side) {
    // The circle's centre lies on the line, so the two results are the ends of a diameter. They
    // are held in the Isect globals before the slot is written, so into may be the same slot as
    // from.
    IntersectLineCircle(tx[from], ty[from], dist, tx[from], ty[from], k);
    tx[into] = side == LargerX ? IsectBX : IsectAX;
    ty[into] = side == LargerX ? IsectBY : IsectAY;
}

void Midpoint(int into, int a, int b) {
    tx[into] = (tx[a] + tx[b]) / 2;
    ty[into] = (ty[a] + ty[b]) / 2;
}

// Measured in the design units of tx, ty, not on the device copy, so the result does not depend on
// the window's scale.
double SlotDistance(int a, int b) { return std::sqrt((tx[b] - tx[a]) * (tx[b] - tx[a]) + (ty[b] - ty[a]) * (ty[b] - ty[a])); }

// ------------------------------------------------------------ text pages
double BandValues::Pixels() const {
    switch (ScaleBand12()) {
    case 2: return b2InPixels ? b2 : b2 * Sx();
    case 3: return b3 * Sx();
    case 4: return b4 * Sx();
    // Band 1's pixels correct the lines of the 800x600 client and of those
    // up to ScaleY 1.2; on a smaller client the lines are set in the fitted
    // heights and start at their design x, where the longest of them end
    // just inside the right margin.
    default: return Sx() < 1 ? 0 : b1;
    }
}

PageFont FragmentBodyFont(const FragmentPage& page) {
    return {BandedFontHeight12(page.base, page.b2, page.b3, page.b4), 0, 0};
}

PageFont FragmentFont(const FragmentPage& page, char font) {
    switch (font) {
    case 'I': return {ScaledFontHeight(19), 0, 3};
    case 'J': return {ScaledFontHeight(20), 0, 3};
    case 'G': return {ScaledFontHeight(20), 1, 0};
    case 'g': return {ScaledFontHeight(19), 1, 0};
    case 's': return {ScaledFontHeight(13), 0, 0};
    // 'T', 'N' and 'R' all end here: they share the body font and differ only in the colour chosen
    // when the page is printed.
    default: return FragmentBodyFont(page);
    }
}

bool PrintFragmentPage(const FragmentPage& page, double* placed) {
    if (TextHidden) return false;
    const PageFont body = FragmentBodyFont(page);
    WorkD1 = body.height;
    TextShiftX = Trunc(page.shift.Pixels());
    const int n = page.fragments.count;
    // The x each fragment was really printed at; later fragments measure from these, so a fragment
    // must come after the one it follows.
    std::vector<double> xs(n, 0.0);
    // A blank's advance in the body: what it adds between two letters.
    double blank = -1;
    for (int i = 0; i < n; ++i) {
        const PageFragment& f = page.fragments.items[i];
        const PageFont font = FragmentFont(page, f.font);
        const double y = Trunc(f.y * Sy());
        double x = Trunc(f.x * Sx() + TextShiftX);
        // A fragment that names itself, a later one or none keeps its design x.
        if (f.after >= 0 && f.after < i && f.rule) {
            const PageFragment& a = page.fragments.items[f.after];
            const PageFont afterFont = FragmentFont(page, a.font);
            const std::size_t len = f.head > 0 ? static_cast<std::size_t>(f.head) : std::strlen(a.text);
            const double inkRight = TextInkN(afterFont, xs[f.after], a.text, len).right;
            if (f.rule == 'b') {
                // Measured once per page, at the first need; the difference of the two widths
                // leaves just the blank's advance, without the letters' ink.
                if (blank < 0) blank = TextInk(body, 0, "n n").right - TextInk(body, 0, "nn").right;
                const double lead = TextInk(font, 0, f.text).left;
                double left = x + lead;
                // The design place is kept only within one to two blanks of the ink before. With
                // inkRight 100 and blank 5, a left of 103 becomes 105, 107 stays and 120 becomes
                // 110.
                if (left < inkRight + blank) left = inkRight + blank;
                if (left > inkRight + 2 * blank) left = inkRight + 2 * blank;
                x = Trunc(left - lead);
            } else {
                // The design x is given up here. Subtracting the text's own left ink offset puts
                // its ink, not its origin, at the gap: 100 + 2 * 1.5 - 1 gives 102.
                x = Trunc(inkRight + f.gap * Sx() - TextInk(font, 0, f.text).left);
            }
        }
        xs[i] = x;
        // A COLORREF keeps red in its lowest byte, so 0xff0000 is blue and 128 a dark red.
        SetTextColor(ScreenDC, f.font == 'N' ? 0xff0000 : f.font == 'R' ? 128 : page.colour);
        PrintPiece(font, x, y, f.text);
    }
    SetTextColor(ScreenDC, 0);
    if (placed)
        for (int i = 0; i < n; ++i) placed[i] = xs[i];
    return true;
}
