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

// ---------------------------------- 14.38-14.58: the point table, arcs
void LerpEntry(const Drawing& d, int into, int a, int b, double t) {
    const Pt pa = d.Stored(a), pb = d.Stored(b);
    d.Set(into, pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y));
}

void LerpPoint(int into, int a, int b, double t) {
    for (auto* v : {&tx, &ty, &tz}) (*v)[into] = (*v)[a] + t * ((*v)[b] - (*v)[a]);
}

void AlongEntry(const Drawing& d, int into, int c, double r, double k, Root root) {
    d.Set(into, AlongLine(d.Stored(c), k, r, root));
}

double EntryDistance(const Drawing& d, int a, int b) {
    const Pt pa = d.Stored(a), pb = d.Stored(b);
    return std::hypot(pa.x - pb.x, pa.y - pb.y);
}

void ArcBox(Pt c, double r, Pt from, Pt to) {
    DrawEllipseArc(Sx(c.x), Sy(c.y), Sx(r), Sy(r), Sx(from.x), Sy(from.y), Sx(to.x), Sy(to.y));
}
