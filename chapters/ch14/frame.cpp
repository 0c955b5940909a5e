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

// ------------------------------------------- dimensions with two arrowheads
void DimensionArrows(Pt from, int sideFrom, Pt to, int sideTo, double k, double length) {
    Line(181, from, to);
    DrawArrowHead(from.x, from.y, k, length, sideFrom, 2);
    DrawArrowHead(to.x, to.y, k, length, sideTo, 2);
}

// ------------------------------------------------------- Greek names with primes
void GreekLabel(Pt p, double dx, double dy, const char* letter, double primeDx, const char* primes, double h) {
    Labels(h, 1, 0, {{p.x, p.y, dx, dy, letter}});
    Labels(h, 0, 3, {{p.x, p.y, dx + primeDx, dy, primes}});
}

// --------------------------------------- right-angle corners with a dot of a colour
void RightAngleCornerDot(Pt v, double k, int su, int sw, double side, double dotR, int brush) {
    SlopeVector(-1 / k, side);
    const Pt u = {Sx(LineIsectX), Sy(LineIsectY)};
    SlopeVector(k, side);
    const Pt w = {Sx(LineIsectX), Sy(LineIsectY)};
    const Pt p1 = {v.x + su * u.x, v.y + su * u.y};
    const Pt p2 = {p1.x + sw * w.x, p1.y + sw * w.y};
    const Pt p3 = {v.x + sw * w.x, v.y + sw * w.y};
    UseThinPen(0);
    DrawLine(p1.x, p1.y, p2.x, p2.y);
    LineTo(ScreenDC, Trunc(p3.x), Trunc(p3.y));
    if (dotR <= 0) return;
    UseBrush(brush);
    DrawCircle((p1.x + p3.x) / 2, (p1.y + p3.y) / 2, Sy(dotR));
}
