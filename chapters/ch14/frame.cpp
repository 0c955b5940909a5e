#include "chapters/ch14/frame.h"
#include "kit/curves.h"
#include "kit/solvers.h"

#include <cmath>
#include <string>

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

// ------------------------------------------- bars over letters of a page line
void BarOverText(const PageFont& font, double x, double y, const char* text, std::size_t at, std::size_t len,
                 double dy) {
    // The letters' own ink, ending where the line's ink up to them ends.
    const std::string letters(text + at, len);
    const InkSpan own = TextInk(font, 0, letters.c_str());
    const double right = TextInkN(font, x, text, at + len).right;
    const double left = right - (own.right - own.left);
    Line(181, {left + Sx(1), y + Sy(dy)}, {right, y + Sy(dy)});
}

// ------------------------------------------------- leaders with a shelf
void LeaderShelf(Pt p, double dx1, double dy1, double dx2, double dy2, int pen) {
    Path(pen, {p, {p.x + Sx(dx1), p.y + Sy(dy1)}, {p.x + Sx(dx2), p.y + Sy(dy2)}});
}

// ------------------------------------------------- free curves of seven points
POINT DevicePoint(double x, double y) { return {Trunc(Sx(x)), Trunc(Sy(y))}; }

POINT DeviceOffset(POINT p, double dx, double dy) { return {Trunc(p.x + dx * ScaleX), Trunc(p.y + dy * ScaleY)}; }

void FreeCurve7(int first, std::initializer_list<POINT> points) {
    int k = first;
    for (const POINT& p : points) QuadPts[k++] = p;
    PolyBezier(ScreenDC, QuadPts.data() + first, 7);
}

// ------------------------------------------------- arcs of design circles
void DesignArc(Pt c, double r, Pt p, Pt q) {
    const Pt centre = Dev(c);
    DrawEllipseArc(centre.x, centre.y, Sx(r), Sy(r), Sx(p.x), Sy(p.y), Sx(q.x), Sy(q.y));
}
