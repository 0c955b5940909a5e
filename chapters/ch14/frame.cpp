#include "chapters/ch14/frame.h"

#include <cmath>

#include "kit/curves.h"
#include "kit/device.h"
#include "kit/solvers.h"
#include "kit/surface.h"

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

void TableRightAngle(const Drawing& view, int v, double k1, bool a1, double k2, bool a2, int into,
                    double side) {
    TableRightAngle(view, v, k1, a1, k2, a2, into, side, side);
}

void TableRightAngle(const Drawing& view, int v, double k1, bool a1, double k2, bool a2, int into,
                    double side1, double side2) {
    const Pt p = view.Stored(v);
    IntersectLineCircle(p.x, p.y, side1, p.x, p.y, k1);
    a1 ? view.TakeA(into) : view.TakeB(into);
    IntersectLineCircle(p.x, p.y, side2, p.x, p.y, k2);
    a2 ? view.TakeA(into + 1) : view.TakeB(into + 1);
    const Pt p1 = view.Stored(into);
    IntersectLineCircle(p1.x, p1.y, side2, p1.x, p1.y, k2);
    a2 ? view.TakeA(into + 2) : view.TakeB(into + 2);
    const Pt p3 = view.Stored(into + 2);
    view.Set(into + 3, (p.x + p3.x) / 2, (p.y + p3.y) / 2);
    view.Path(181, {into, into + 2, into + 1});
    view.FloatDots(181, 71, {into + 3}, 2);
}

void BoxArc(double cx, double cy, double r, double x1, double y1, double x2, double y2) {
    Arc(ScreenDC, Trunc(Sx(cx - r)), Trunc(Sy(cy - r)), Trunc(Sx(cx + r)), Trunc(Sy(cy + r)), Trunc(Sx(x1)),
        Trunc(Sy(y1)), Trunc(Sx(x2)), Trunc(Sy(y2)));
}

void TurnedLabel(double h, int face, int style, int escapement, Pt p, double dx, double dy, const char* text) {
    SelectFont(escapement, Trunc(h * Sy()), face, style);
    TextAt(Trunc(p.x + Sx(dx)), Trunc(p.y + Sy(dy)), text);
    ReleaseFont();
}
