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
