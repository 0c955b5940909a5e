// What the illustrations of chapter 16 share.
#include "chapters/ch16/frame.h"

// ============================================ illustration 16.14
namespace practice {

void Set(int i, double x, double y) {
    tx[i] = x;
    ty[i] = y;
}

void ToDevice(int first, int last) {
    for (int i = first; i <= last; ++i) QuadPts[i] = POINT{DevX(tx[i]), DevY(ty[i])};
}

Pt P(int i) { return {static_cast<double>(QuadPts[i].x), static_cast<double>(QuadPts[i].y)}; }

Pt Off(Pt p, double dx, double dy) {
    return {static_cast<double>(Trunc(p.x + Sx(dx))), static_cast<double>(Trunc(p.y + Sy(dy)))};
}

Pt DevT(double x, double y) { return {static_cast<double>(DevX(x)), static_cast<double>(DevY(y))}; }

void Open(std::initializer_list<Pt> points, double r) { Dots(BluePen, WhiteBrush, points, r); }
void Red(std::initializer_list<Pt> points, double r) { Dots(RayPen, RedBrush, points, r); }
void Marks(std::initializer_list<Pt> points, double r) { Dots(points, r); }
void UseRays() {
    SelectSlot(RayPen);
    SelectSlot(RedBrush);
}

void Letters(std::initializer_list<OffsetLabel> labels) { Labels(18, 0, 3, labels); }
void Indices(std::initializer_list<OffsetLabel> labels) { Labels(13, 0, 0, labels); }
void Numbers(std::initializer_list<OffsetLabel> labels) { Labels(16, 0, 0, labels); }

void Polygon(std::initializer_list<Pt> corners) {
    POINT points[16];
    int n = 0;
    for (const Pt& p : corners) {
        if (n == 16) break;
        points[n++] = POINT{Trunc(p.x), Trunc(p.y)};
    }
    ::Polygon(ScreenDC, points, n);
}

void Box(Pt a, Pt b) { Rectangle(ScreenDC, Trunc(a.x), Trunc(a.y), Trunc(b.x), Trunc(b.y)); }

namespace {
using BoxCall = BOOL (*)(HDC, int, int, int, int, int, int, int, int);
void InBox(BoxCall call, Pt c, double rx, double ry, Pt from, Pt to) {
    call(ScreenDC, Trunc(c.x - rx), Trunc(c.y - ry), Trunc(c.x + rx), Trunc(c.y + ry), Trunc(from.x),
         Trunc(from.y), Trunc(to.x), Trunc(to.y));
}
}  // namespace

void ArcFromTo(Pt c, double rx, double ry, Pt from, Pt to) { InBox(Arc, c, rx, ry, from, to); }
void ChordFromTo(Pt c, double rx, double ry, Pt from, Pt to) { InBox(Chord, c, rx, ry, from, to); }
void PieFromTo(Pt c, double rx, double ry, Pt from, Pt to) { InBox(Pie, c, rx, ry, from, to); }

void Disc(Pt c, double rx, double ry) {
    Ellipse(ScreenDC, Trunc(c.x - rx), Trunc(c.y - ry), Trunc(c.x + rx), Trunc(c.y + ry));
}

void UpperHalf(Pt c, double rx, double ry) { DrawEllipseArcBetweenSlopes(c.x, c.y, rx, ry, 0, 0, 1); }

void Hatch(void (*trace)()) {
    BeginPath(ScreenDC);
    trace();
    EndPath(ScreenDC);
    SelectClipPath(ScreenDC, RGN_AND);
    SelectSlot(BluePen);
    for (int i = 0; i < 100; ++i) DrawLine(Sx(10.0 * i), 0, Sx(10.0 * i - 300), ScreenHeight);
    SelectClipRgn(ScreenDC, nullptr);
}

void TraceClosed(std::initializer_list<Pt> corners) {
    bool first = true;
    for (const Pt& p : corners) {
        if (first) MoveToEx(ScreenDC, Trunc(p.x), Trunc(p.y), nullptr);
        else LineTo(ScreenDC, Trunc(p.x), Trunc(p.y));
        first = false;
    }
}

}  // namespace practice
