// Exercise 4.30: the four small two-view drawings of each of questions 2 to
// 8, drawing k in answer box k wherever the layout has put that box.  A point
// (x, h, d) of a drawing has its frontal projection at (L + x, M - h) and its
// horizontal projection at (L + x, M + d), L the left edge of the box and M
// its middle (the level of the drawing's axis), all in design units.
#include <cmath>
#include <vector>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr Pen ObjectPen = ThickPen(0);   // ThickPen 0

double L = 0, M = 0;   // the box's left edge and middle, device pixels

void UseSlot(int k) {
    L = Slot4Left[k];
    M = Slot4MidY[k];
}
double SlotX(double x) { return L + x * ScaleX; }
double SlotUp(double h) { return M - h * ScaleY; }
double SlotDown(double d) { return M + d * ScaleY; }

// Point i of the drawing: frontal projection (tx, tz), horizontal (tx, ty).
void PlacePoint(int i, double x, double h, double d) {
    tx[i] = SlotX(x);
    tz[i] = SlotUp(h);
    ty[i] = SlotDown(d);
}

void SlotAxis(double from = 10, double to = -10) {
    const double end = to < 0 ? L + Slot4Width + to * ScaleX : SlotX(to);
    Line(ThinPen(0), SlotX(from), M, end, M);
}
void ShortAxis() { SlotAxis(15, 225); }

void FrontLine(int i, int j, Pen pen = ObjectPen) { front.Line(pen, i, j); }
void Hz(int i, int j, Pen pen = ObjectPen) { plan.Line(pen, i, j); }
// Link ticks from both projections of i towards the axis, len units long.
void LinkTicks(int i, double len = 10) {
    Line(ThinPen(0), tx[i], tz[i], tx[i], tz[i] + len * ScaleY);
    Line(ThinPen(0), tx[i], ty[i], tx[i], ty[i] - len * ScaleY);
}

void Hollow(double x, double y, Brush brush = ColorBrush(14), double r = 2) { Dots(ThinPen(0), brush, {{x, y}}, r); }
void Solid(double x, double y, double r = 2) { Dots(ThinPen(0), ColorBrush(0), {{x, y}}, r); }
void HollowBoth(int i, Brush brush = ColorBrush(14), double r = 2) {
    Hollow(tx[i], tz[i], brush, r);
    Hollow(tx[i], ty[i], brush, r);
}

void Name(double x, double y, double dx, double dy, const char* text, double h) {
    Labels(h, 0, 3, {{x, y, dx, dy, text}});
}
void Index(double x, double y, double dx, double dy, const char* text, double h = 15) {
    Labels(h, 0, 0, {{x, y, dx, dy, text}});
}

// The y at x of the line through (px, py) of slope k.
double YOnLine(double px, double py, double k, double x) { return py + (x - px) * k; }

// The right-angle mark at the foot (fx, fy): P1 11 units from the foot
// towards (ax, ay) on the first line, P3 11 units towards (bx, by) on the
// perpendicular, P2 their far corner; the sign P1-P2-P3 with its dot of
// radius 1.5 at the midpoint of P1 and P3.
void RightAngleTowards(double fx, double fy, double ax, double ay, double bx, double by, bool dotAtP1 = false) {
    const double s = 11 * ScaleY;
    const double la = std::hypot(ax - fx, ay - fy), lb = std::hypot(bx - fx, by - fy);
    if (la <= 0 || lb <= 0) return;
    const double p1x = fx + (ax - fx) / la * s, p1y = fy + (ay - fy) / la * s;
    const double p3x = fx + (bx - fx) / lb * s, p3y = fy + (by - fy) / lb * s;
    const double p2x = p1x + p3x - fx, p2y = p1y + p3y - fy;
    RightAngleSign({{p1x, p1y}, {p2x, p2y}, {p3x, p3y}, {Mid(p1x, p3x), Mid(p1y, p3y)}}, Sy(1.5));
    if (dotAtP1) Solid(p1x, p1y, 1.5);
}

// The perpendicular from point p to the line through (qx, qy) of slope k in
// one view: its foot.
void FootOnto(double px, double py, double qx, double qy, double k, double* fx, double* fy) {
    const Pt foot = IntersectLines(qx, qy, k, px, py, -1 / k);
    *fx = foot.x;
    *fy = foot.y;
}

void FillPolygon(std::initializer_list<double> xy, Pen pen, Brush brush) {
    std::vector<POINT> corners;
    const double* v = xy.begin();
    for (size_t k = 0; k + 1 < xy.size(); k += 2) corners.push_back({Trunc(v[k]), Trunc(v[k + 1])});
    Select(pen);
    Select(brush);
    DrawPolygon(corners.data(), static_cast<int>(corners.size()));
}
void TriangleF(int a, int b, int c, Pen pen, Brush brush) {
    FillPolygon({tx[a], tz[a], tx[b], tz[b], tx[c], tz[c]}, pen, brush);
}
void TriangleH(int a, int b, int c, Pen pen, Brush brush) {
    FillPolygon({tx[a], ty[a], tx[b], ty[b], tx[c], ty[c]}, pen, brush);
}

// A trace name: the letter, its subscript "0" and, when given, the plane.
void TraceName(double x, double y, double dx, double dy, const char* letter, const char* plane) {
    Name(x, y, dx, dy, letter, 21);
    Index(x, y, dx + 9, dy + 9, "0");
    if (plane) Labels(26, 0, 0, {{x, y, dx + 18, dy - 4, plane}});
}
// A plane name "S" or "Q" in the Symbol face with its primes after it.
void PlaneName(double x, double y, const char* plane, const char* primes) {
    SelectFont(0, Trunc(26 * ScaleY), 1, 0);
    TextAt(Trunc(x), Trunc(y), plane);
    ReleaseFont();
    Labels(21, 0, 3, {{x, y, 17, 0, primes}});
}

// ---------------------------------------------------------------- question 2
// The segment AB (points 0 and 1) in both views over the axis, the ticks of
// its ends and their hollow marks.
void TickedSegment() {
    FrontLine(0, 1);
    Hz(0, 1);
    SlotAxis();
    LinkTicks(0);
    LinkTicks(1);
    HollowBoth(0);
    HollowBoth(1);
}

void Q2(int k) {
    UseSlot(k);
    switch (k) {
    case 1:
        PlacePoint(0, 180, 65, 20);
        PlacePoint(1, 60, 65, 70);
        TickedSegment();
        Name(tx[0], tz[0], 5, -22, "A''", 20);
        Name(tx[1], tz[1], -20, -22, "B''", 20);
        Name(tx[0], ty[0], 5, 0, "A'", 20);
        Name(tx[1], ty[1], -20, 0, "B'", 20);
        break;
    case 2:
        PlacePoint(0, 120, 85, 30);
        PlacePoint(1, 120, 10, 30);
        FrontLine(0, 1);
        SlotAxis();
        Hollow(tx[0], tz[0]);
        Hollow(tx[1], tz[1]);
        Solid(tx[0], ty[0]);
        Name(tx[0], tz[0], 6, -12, "A''", 20);
        Name(tx[1], tz[1], 6, -12, "B''", 20);
        Name(tx[0], ty[0], 8, -4, "A' = B'", 20);
        break;
    case 3:
        PlacePoint(0, 120, 85, 70);
        PlacePoint(1, 120, 10, 30);
        FrontLine(0, 1);
        Hz(0, 1);
        SlotAxis();
        HollowBoth(0);
        HollowBoth(1);
        Name(tx[0], tz[0], 6, -12, "A''", 20);
        Name(tx[1], tz[1], 6, -12, "B''", 20);
        Name(tx[0], ty[0], 6, -12, "A'", 20);
        Name(tx[1], ty[1], 6, -12, "B'", 20);
        break;
    case 4:
        PlacePoint(0, 170, 30, 80);
        PlacePoint(1, 40, 80, 30);
        TickedSegment();
        Name(tx[0], tz[0], 5, -20, "A''", 20);
        Name(tx[1], tz[1], -10, -24, "B''", 20);
        Name(tx[0], ty[0], 5, -4, "A'", 20);
        Name(tx[1], ty[1], -22, -12, "B'", 20);
        break;
    }
}

// ---------------------------------------------------------------- question 3
void Q3(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        PlacePoint(0, 40, 30, 45);
        PlacePoint(1, 200, 80, 85);
        PlacePoint(2, 30, 80, 15);
        PlacePoint(3, 210, 30, 60);
        FrontLine(0, 1);
        Hz(0, 1);
        FrontLine(2, 3);
        Hz(2, 3);
        SlotAxis();
        Name(tx[1], tz[1], 2, -20, "a''", 20);
        Name(tx[1], ty[1], 2, -10, "a'", 20);
        Name(tx[3], tz[3], -6, 0, "b''", 20);
        Name(tx[3], ty[3], 2, -18, "b'", 20);
        break;
    }
    case 2:
        PlacePoint(0, 70, 85, 20);
        PlacePoint(1, 150, 85, 75);
        Line(ObjectPen, tx[0], tz[0], tx[0], M);
        Line(ObjectPen, tx[1], tz[1], tx[1], M);
        SlotAxis();
        Solid(tx[0], ty[0]);
        Solid(tx[1], ty[1]);
        Name(tx[0], tz[0], 5, -8, "m''", 20);
        Name(tx[0], ty[0], 6, -4, "m'", 20);
        Name(tx[1], tz[1], 5, -8, "n''", 20);
        Name(tx[1], ty[1], 6, -4, "n'", 20);
        break;
    case 3:
        PlacePoint(0, 25, 25, 40);
        PlacePoint(1, 185, 25, 80);
        PlacePoint(2, 55, 75, 10);
        PlacePoint(3, 215, 75, 50);
        FrontLine(0, 1);
        Hz(0, 1);
        FrontLine(2, 3);
        Hz(2, 3);
        SlotAxis();
        Name(tx[0], tz[0], 0, -22, "m''", 20);
        Name(tx[1], ty[1], -20, 0, "m'", 20);
        Name(tx[2], tz[2], 0, -22, "n''", 20);
        Name(tx[3], ty[3], -18, 2, "n'", 20);
        break;
    case 4:
        PlacePoint(0, 60, 15, 30);
        PlacePoint(1, 210, 50, 85);
        PlacePoint(2, 40, 45, 30);
        PlacePoint(3, 190, 80, 85);
        FrontLine(0, 1);
        FrontLine(2, 3);
        Line(ObjectPen, SlotX(40), SlotDown(30), SlotX(210), SlotDown(85));
        SlotAxis();
        Name(tx[1], tz[1], -10, 2, "a''", 20);
        Name(tx[3], tz[3], 4, -12, "b''", 20);
        Name(SlotX(210), SlotDown(85), -60, -4, "a' = b'", 20);
        break;
    }
}

// ---------------------------------------------------------------- question 4
void Q4(int k) {
    UseSlot(k);
    ShortAxis();
    switch (k) {
    case 1: {
        PlacePoint(0, 50, 39, 91);
        PlacePoint(1, 180, 39, 6);
        FrontLine(0, 1);
        Hz(0, 1);
        BlendPoint(2, 0.5, 0, 1);   // K
        const double slopeH = Slope(tx[0], ty[0], tx[1], ty[1]);
        PlacePoint(3, 141, 65, 0);
        ty[3] = YOnLine(tx[2], ty[2], -1 / slopeH, tx[3]);
        plan.Line(ObjectPen, 2, 3);
        Line(ObjectPen, tx[2], tz[2], SlotX(161), SlotUp(65));
        LinkTicks(2, 15);
        HollowBoth(2, ColorBrush(14), 3);
        RightAngleTowards(tx[2], ty[2], tx[1], ty[1], tx[3], ty[3]);
        Name(tx[0], tz[0], -10, -22, "h''", 21);
        Name(tx[0], ty[0], -18, -12, "h'", 21);
        Name(SlotX(161), SlotUp(65), 2, -14, "b''", 21);
        Name(tx[3], ty[3], 4, -4, "b'", 21);
        break;
    }
    case 2: {
        const double xm = SlotX(50) + 50 * ScaleY;
        Line(ObjectPen, SlotX(50), SlotUp(85), SlotX(190), SlotUp(20));
        Line(ObjectPen, SlotX(50), SlotDown(39), SlotX(190), SlotDown(39));
        Line(ObjectPen, xm, SlotDown(90), xm, M);
        Solid(xm, SlotUp(45));
        Name(SlotX(190), SlotUp(20), 2, -18, "f ''", 21);
        Name(SlotX(190), SlotDown(39), 2, -12, "f '", 21);
        Name(xm, SlotUp(45), 6, -8, "m''", 21);
        Name(xm, SlotDown(90), 6, -18, "m'", 21);
        break;
    }
    case 3: {
        PlacePoint(0, 45, 7, 40);
        PlacePoint(1, 175, 87, 92);
        FrontLine(0, 1);
        Hz(0, 1);
        BlendPoint(2, 0.35, 0, 1);
        const double slopeF = Slope(tx[0], tz[0], tx[1], tz[1]);
        const double slopeH = Slope(tx[0], ty[0], tx[1], ty[1]);
        tx[3] = tx[2] + 26 * ScaleX;
        tz[3] = YOnLine(tx[2], tz[2], -1 / slopeF, tx[3]);
        ty[3] = YOnLine(tx[2], ty[2], -1 / slopeH, tx[3]);
        FrontLine(2, 3);
        Hz(2, 3);
        LinkTicks(2, 15);
        HollowBoth(2, ColorBrush(14), 3);
        RightAngleTowards(tx[2], ty[2], tx[1], ty[1], tx[3], ty[3]);
        RightAngleTowards(tx[2], tz[2], tx[1], tz[1], tx[3], tz[3], true);
        Name(tx[1], tz[1], 2, -18, "a''", 21);
        Name(tx[1], ty[1], 2, -12, "a'", 21);
        Name(tx[3], tz[3], 2, -4, "b''", 21);
        Name(tx[3], ty[3], 2, -18, "b'", 21);
        break;
    }
    case 4: {
        const double xm = SlotX(90) + 60 * ScaleY;
        Line(ObjectPen, SlotX(90), SlotDown(75), SlotX(90), M);
        Solid(SlotX(90), SlotUp(65));
        Line(ObjectPen, xm, SlotUp(85), xm, M);
        Solid(xm, SlotDown(25));
        Name(SlotX(90), SlotUp(65), -28, -10, "n''", 21);
        Name(SlotX(90), SlotDown(75), -22, -12, "n'", 21);
        Name(xm, SlotUp(85), 6, -4, "m''", 21);
        Name(xm, SlotDown(25), 6, -8, "m'", 21);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 5
void Q5(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        const double ox = SlotX(170);
        Line(ObjectPen, ox, M, SlotX(40), SlotUp(87));
        Line(ObjectPen, ox, M, SlotX(70), SlotDown(80));
        const double slopeF = Slope(ox, M, SlotX(40), SlotUp(87));
        const double slopeH = Slope(ox, M, SlotX(70), SlotDown(80));
        PlacePoint(0, 160, 75, 80);
        tx[1] = SlotX(110);
        tz[1] = YOnLine(tx[0], tz[0], -1 / slopeF, tx[1]);
        ty[1] = YOnLine(tx[0], ty[0], -1 / slopeH, tx[1]);
        FrontLine(0, 1);
        Hz(0, 1);
        double fx, fy;
        FootOnto(tx[0], tz[0], ox, M, slopeF, &fx, &fy);
        RightAngleTowards(fx, fy, SlotX(40), SlotUp(87), tx[0], tz[0]);
        FootOnto(tx[0], ty[0], ox, M, slopeH, &fx, &fy);
        RightAngleTowards(fx, fy, SlotX(70), SlotDown(80), tx[0], ty[0]);
        SlotAxis();
        Name(tx[1], tz[1], -20, -12, "a''", 21);
        Name(tx[1], ty[1], -18, -6, "a'", 21);
        TraceName(SlotX(40), SlotUp(87), 4, -2, "f", nullptr);
        TraceName(SlotX(70), SlotDown(80), 8, -18, "h", nullptr);
        break;
    }
    case 2:
    case 3: {
        if (k == 2) {
            PlacePoint(0, 60, 30, 10);
            PlacePoint(1, 190, 30, 80);
            PlacePoint(2, 160, 70, 10);
        } else {
            PlacePoint(0, 35, 30, 55);
            PlacePoint(1, 100, 85, 85);
            PlacePoint(2, 175, 15, 10);
        }
        TriangleF(0, 1, 2, ObjectPen, DoneButtonBrush);
        TriangleH(0, 1, 2, ObjectPen, DoneButtonBrush);
        // The frontal perpendicular is taken to the frontal line of the
        // triangle (A''C'' or B''C''), the horizontal one to its horizontal
        // line (A'B' or B'C').
        const int fa = k == 2 ? 0 : 1, fb = 2, ha = k == 2 ? 0 : 1, hb = k == 2 ? 1 : 2;
        const double slopeF = Slope(tx[fa], tz[fa], tx[fb], tz[fb]);
        const double slopeH = Slope(tx[ha], ty[ha], tx[hb], ty[hb]);
        if (k == 2)
            PlacePoint(3, 80, 90, 85);
        else
            PlacePoint(3, 165, 90, 90);
        tx[4] = k == 2 ? SlotX(80) + 33 * ScaleY : SlotX(90);
        tz[4] = YOnLine(tx[3], tz[3], -1 / slopeF, tx[4]);
        ty[4] = YOnLine(tx[3], ty[3], -1 / slopeH, tx[4]);
        FrontLine(3, 4);
        Hz(3, 4);
        double fx, fy;
        FootOnto(tx[3], tz[3], tx[fa], tz[fa], slopeF, &fx, &fy);
        RightAngleTowards(fx, fy, tx[fb], tz[fb], tx[3], tz[3]);
        FootOnto(tx[3], ty[3], tx[ha], ty[ha], slopeH, &fx, &fy);
        RightAngleTowards(fx, fy, tx[hb], ty[hb], tx[3], ty[3]);
        if (k == 2) {
            Line(ThinPen(0), tx[0], tz[0], tx[0], ty[0]);
            LinkTicks(1);
            LinkTicks(2);
        } else {
            LinkTicks(0);
            LinkTicks(1);
            Line(ThinPen(0), tx[2], tz[2], tx[2], ty[2]);
        }
        for (int i = 0; i < 3; ++i) HollowBoth(i);
        Name(tx[3], tz[3], 4, -16, "a''", 21);
        Name(tx[3], ty[3], 4, -6, "a'", 21);
        Name(tx[0], tz[0], -20, -10, "A''", 21);
        Name(tx[1], tz[1], 2, -22, "B''", 21);
        Name(tx[2], tz[2], 4, -14, "C ''", 21);
        Name(tx[0], ty[0], -20, -6, "A'", 21);
        Name(tx[1], ty[1], 2, 0, "B'", 21);
        Name(tx[2], ty[2], 4, -14, "C '", 21);
        break;
    }
    case 4: {
        PlacePoint(0, 40, 20, 65);
        PlacePoint(1, 160, 90, 20);
        PlacePoint(2, 90, 5, 80);
        PlacePoint(3, 210, 75, 35);
        FillPolygon({tx[0], tz[0], tx[1], tz[1], tx[3], tz[3], tx[2], tz[2]}, ObjectPen, DoneButtonBrush);
        FillPolygon({tx[0], ty[0], tx[1], ty[1], tx[3], ty[3], tx[2], ty[2]}, ObjectPen, DoneButtonBrush);
        FrontLine(0, 1);
        Hz(0, 1);
        FrontLine(2, 3);
        Hz(2, 3);
        const double slopeF = Slope(tx[0], tz[0], tx[1], tz[1]);
        const double slopeH = Slope(tx[0], ty[0], tx[1], ty[1]);
        PlacePoint(4, 150, 5, 90);
        tx[5] = SlotX(120);
        tz[5] = YOnLine(tx[4], tz[4], -1 / slopeF, tx[5]);
        ty[5] = YOnLine(tx[4], ty[4], -1 / slopeH, tx[5]);
        FrontLine(4, 5);
        Hz(4, 5);
        double fx, fy;
        FootOnto(tx[4], tz[4], tx[2], tz[2], slopeF, &fx, &fy);
        RightAngleTowards(fx, fy, tx[3], tz[3], tx[4], tz[4]);
        FootOnto(tx[4], ty[4], tx[0], ty[0], slopeH, &fx, &fy);
        RightAngleTowards(fx, fy, tx[1], ty[1], tx[4], ty[4]);
        SlotAxis();
        Name(tx[1], tz[1], -36, -8, "a''", 21);
        Name(tx[3], tz[3], 2, -14, "b''", 21);
        Name(tx[0], ty[0], -18, -4, "a'", 21);
        Name(tx[2], ty[2], -18, -4, "b'", 21);
        Name(tx[5], tz[5], -12, -22, "m''", 21);
        Name(tx[4], ty[4], 4, -8, "m'", 21);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 6
void Q6(int k) {
    UseSlot(k);
    switch (k) {
    case 1:
        PlacePoint(0, 70, 45, 20);
        Line(ObjectPen, tx[0], tz[0], SlotX(160), SlotUp(85));
        Line(ObjectPen, tx[0], tz[0], SlotX(180), SlotUp(15));
        Line(ObjectPen, tx[0], ty[0], SlotX(180), SlotDown(80));
        SlotAxis();
        Line(ThinPen(0), tx[0], tz[0], tx[0], ty[0]);
        HollowBoth(0, DoneButtonBrush);
        Name(SlotX(160), SlotUp(85), 2, -14, "a''", 20);
        Name(SlotX(180), SlotUp(15), 2, -14, "b''", 20);
        Name(SlotX(180), SlotDown(80), -55, -2, "a' = b'", 20);
        break;
    case 2:
        PlacePoint(0, 30, -10, 35);
        PlacePoint(1, 180, 80, 35);
        PlacePoint(2, 45, 15, 75);
        PlacePoint(3, 210, 50, 75);
        FrontLine(0, 1);
        Hz(0, 1);
        FrontLine(2, 3);
        Hz(2, 3);
        Name(tx[1], tz[1], -18, -20, "a''", 20);
        Name(tx[3], tz[3], -14, -22, "b''", 20);
        Name(tx[1], ty[1], 2, -12, "a'", 20);
        Name(tx[3], ty[3], -4, -22, "b'", 20);
        break;
    case 3:
        PlacePoint(0, 40, 20, 20);
        PlacePoint(1, 160, 80, 20);
        PlacePoint(2, 190, 20, 80);
        FrontLine(0, 1);
        Hz(0, 1);
        FrontLine(0, 2);
        Hz(0, 2);
        SlotAxis();
        Line(ThinPen(0), tx[0], tz[0], tx[0], ty[0]);
        HollowBoth(0, DoneButtonBrush);
        Name(tx[1], tz[1], 2, -14, "f ''", 20);
        Name(tx[2], tz[2], -14, -22, "h''", 20);
        Name(tx[1], ty[1], -10, -22, "f '", 20);
        Name(tx[2], ty[2], 2, -14, "h'", 20);
        break;
    case 4:
        Line(ObjectPen, SlotX(160), SlotUp(85), SlotX(160), M);
        Solid(SlotX(160), SlotDown(40));
        PlacePoint(0, 50, 20, 60);
        PlacePoint(1, 200, 70, 60);
        FrontLine(0, 1);
        Hz(0, 1);
        SlotAxis();
        Name(tx[1], tz[1], -4, -24, "f ''", 20);
        Name(tx[1], ty[1], -12, -22, "f '", 20);
        Name(SlotX(160), SlotUp(85), 6, -4, "n''", 20);
        Name(SlotX(160), SlotDown(40), 6, -8, "n'", 20);
        break;
    }
}

// ---------------------------------------------------------------- question 7
void Q7(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        PlacePoint(0, 40, 30, 35);
        PlacePoint(1, 190, 80, 75);
        FrontLine(0, 1);
        Hz(0, 1);
        BlendPoint(2, 0.7, 0, 1);   // the point 1, 0.3 of the way from the first point
        const double px = tx[2], pyF = tz[2], pyH = SlotDown(5);
        Line(ThickPen(2), tx[2], ty[2], px, pyH);
        Solid(px, pyF, 3);
        Solid(px, pyH, 3);
        Hollow(tx[2], ty[2], ColorBrush(14), 3);
        Name(px, pyF, -10, -24, "P''", 20);
        Name(px, pyH, 5, -20, "P'", 20);
        Name(tx[1], tz[1], 2, -16, "a''", 20);
        Name(tx[1], ty[1], 2, -10, "a'", 20);
        Index(tx[2], ty[2], 5, 2, "1'", 16);
        break;
    }
    case 2:
        Line(ObjectPen, SlotX(120), SlotUp(80), SlotX(120), M);
        Solid(SlotX(120), SlotDown(40));
        PlacePoint(0, 100, 50, 70);
        Line(ThickPen(2), tx[0], ty[0], SlotX(120), SlotDown(40));
        Solid(tx[0], tz[0]);
        Solid(tx[0], ty[0]);
        SlotAxis();
        Name(tx[0], tz[0], -26, -12, "P''", 20);
        Name(tx[0], ty[0], -18, -4, "P'", 20);
        Name(SlotX(120), SlotUp(80), 6, -4, "a''", 20);
        Name(SlotX(120), SlotDown(40), 6, -8, "a'", 20);
        break;
    case 3: {
        PlacePoint(0, 80, 85, 85);
        PlacePoint(1, 150, 10, 20);
        PlacePoint(2, 160, 55, 77);   // P
        FrontLine(0, 1);
        Hz(0, 1);
        const double ka2 = Slope(tx[0], tz[0], tx[1], tz[1]);
        const double ka1 = Slope(tx[0], ty[0], tx[1], ty[1]);
        // h through P: h'' level, h' perpendicular to a'; f: f'' perpendicular
        // to a'', f' level.
        const double hEnd = SlotX(80), fEnd = SlotX(98);
        const double hY = YOnLine(tx[2], ty[2], -1 / ka1, fEnd);
        const double fY = YOnLine(tx[2], tz[2], -1 / ka2, fEnd);
        // 1 = a x h, 2 = a x f, 3 = a' x 1'2'.
        tx[3] = tx[0] + (tz[2] - tz[0]) / ka2;
        tz[3] = tz[2];
        ty[3] = YOnLine(tx[2], ty[2], -1 / ka1, tx[3]);
        const Pt foot = IntersectLines(tx[0], tz[0], ka2, tx[2], tz[2], -1 / ka2);
        tx[4] = foot.x;
        tz[4] = foot.y;
        ty[4] = ty[2];
        const Pt meet2 = IntersectLines(tx[0], ty[0], ka1, tx[3], ty[3], Slope(tx[3], ty[3], tx[4], ty[4]));
        tx[5] = meet2.x;
        ty[5] = meet2.y;
        tz[5] = YOnLine(tx[0], tz[0], ka2, tx[5]);
        // The right triangle on P''3'': the leg of the depth difference.
        const double dd = std::fabs(ty[2] - ty[5]);
        const double k3 = Slope(tx[2], tz[2], tx[5], tz[5]);
        AlongSide(tx[2], tz[2], -1 / k3, dd, -1, &tx[6], &tz[6]);
        front.Line(ThickPen(2), 5, 6);
        front.Line(EmeraldPen, 2, 6);
        const double mx = Mid(tx[2], tx[6]), my = Mid(tz[2], tz[6]);
        Line(EmeraldPen, mx - 4 * ScaleX, my, mx + 4 * ScaleX, my);
        const double dimX = SlotX(72);
        const double m = Mid(ty[2], ty[5]);
        Line(EmeraldPen, dimX, ty[5] - 3 * ScaleY, dimX, ty[2] + 3 * ScaleY);
        Line(EmeraldPen, SlotX(68), m - 2 * ScaleY, SlotX(76), m + 2 * ScaleY);
        Line(ThinPen(0), tx[2], tz[2], hEnd, tz[2]);
        Line(ThinPen(0), tx[2], tz[2], fEnd, fY);
        Line(ThinPen(0), tx[2], ty[2], fEnd, hY);
        Line(ThinPen(0), tx[2], ty[2], SlotX(69), ty[2]);
        Line(ThinPen(0), tx[5], ty[5], SlotX(69), ty[5]);
        Line(ThinPen(0), tx[3], tz[3], tx[3], tz[3] + 15 * ScaleY);
        Line(ThinPen(0), tx[3], tz[3] + 32 * ScaleY, tx[3], ty[3]);
        Line(ThinPen(0), tx[4], tz[4], tx[4], ty[4]);
        Line(ThinPen(0), tx[5], tz[5], tx[5], ty[5]);
        plan.Line(ThinPen(0), 4, 3);
        plan.Line(ThinPen(0), 2, 5);
        front.Line(ThinPen(0), 2, 5);
        Solid(tx[2], tz[2]);
        Solid(tx[2], ty[2]);
        for (int i : {3, 4, 5}) HollowBoth(i, ColorBrush(14), 3);
        Name(tx[2], tz[2], 5, -18, "P''", 20);
        Name(tx[2], ty[2], 5, -4, "P'", 20);
        Name(tx[1], tz[1], 4, -6, "a''", 20);
        Name(tx[1], ty[1], 4, -6, "a'", 20);
        Index(tx[3], tz[3], -16, -18, "1''");
        Index(tx[4], tz[4], -14, 2, "2''");
        Index(tx[3], ty[3], 4, 0, "1'");
        Index(tx[4], ty[4], -4, 2, "2'");
        Index(tx[5], ty[5], 4, -2, "3'");
        Index(tx[5], tz[5], -16, -4, "3''");
        break;
    }
    case 4: {
        PlacePoint(0, 40, 40, 25);
        PlacePoint(1, 180, 40, 80);
        PlacePoint(2, 130, 70, 10);
        FrontLine(0, 1);
        Hz(0, 1);
        double fx, fy;
        FootOnto(tx[2], ty[2], tx[0], ty[0], Slope(tx[0], ty[0], tx[1], ty[1]), &fx, &fy);
        tx[3] = fx;
        ty[3] = fy;
        tz[3] = tz[0];
        plan.Line(ThickPen(2), 2, 3);
        front.Line(ThinPen(0), 2, 3);
        Line(ThinPen(0), tx[3], tz[3], tx[3], ty[3]);
        Solid(tx[2], ty[2]);
        Solid(tx[2], tz[2]);
        HollowBoth(3, ColorBrush(14), 3);
        Name(tx[2], tz[2], 5, -18, "P''", 20);
        Name(tx[2], ty[2], 5, -18, "P'", 20);
        Name(tx[1], tz[1], -4, -22, "h''", 20);
        Name(tx[1], ty[1], 4, -10, "h'", 20);
        Index(tx[3], tz[3], -14, 2, "1''", 16);
        Index(tx[3], ty[3], -14, 0, "1'", 16);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 8
void Q8(int k) {
    UseSlot(k);
    SlotAxis();
    switch (k) {
    case 1: {
        const double ox = SlotX(180);
        Line(ObjectPen, ox, M, SlotX(60), SlotUp(75));
        Line(ObjectPen, ox, M, SlotX(100), SlotDown(90));
        const double kf = Slope(ox, M, SlotX(60), SlotUp(75));
        const double kh = Slope(ox, M, SlotX(100), SlotDown(90));
        const double sx = SlotX(150) + (M - SlotUp(85)) * kf;   // f0(S) meets the axis
        Line(ObjectPen, SlotX(150), SlotUp(85), sx, M);
        const double ex = SlotX(195);
        Line(ObjectPen, sx, M, ex, YOnLine(sx, M, -1 / kh, ex));
        TraceName(SlotX(60), SlotUp(75), -4, -24, "f", "(Q)");
        TraceName(SlotX(100), SlotDown(90), -20, -10, "h", "(Q)");
        TraceName(SlotX(150), SlotUp(85), 4, -10, "f", "(S)");
        TraceName(ex, YOnLine(sx, M, -1 / kh, ex), -18, 2, "h", "(S)");
        break;
    }
    case 2: {
        PlacePoint(0, 70, 20, 10);
        PlacePoint(1, 200, 20, 80);
        PlacePoint(2, 170, 65, 10);
        PlacePoint(3, 90, 90, 90);
        PlacePoint(5, 40, 70, 20);
        const double k13 = Slope(tx[0], tz[0], tx[2], tz[2]);
        const double k12 = Slope(tx[0], ty[0], tx[1], ty[1]);
        tx[4] = SlotX(90) + 28 * ScaleY;
        tz[4] = YOnLine(tx[3], tz[3], -1 / k13, tx[4]);
        ty[4] = YOnLine(tx[3], ty[3], -1 / k12, tx[4]);
        TriangleF(0, 1, 2, ObjectPen, DoneButtonBrush);
        TriangleH(0, 1, 2, ObjectPen, DoneButtonBrush);
        TriangleF(3, 4, 5, ObjectPen, DoneButtonBrush);
        TriangleH(3, 4, 5, ObjectPen, DoneButtonBrush);
        FrontLine(2, 0, DottedPen(12));
        for (int i = 0; i < 6; ++i) HollowBoth(i);
        PlaneName(tx[1] - 10 * ScaleX, tz[1] - 30 * ScaleY, "S", "''");
        PlaneName(tx[1] - 30 * ScaleX, ty[1] - 24 * ScaleY, "S", "'");
        PlaneName(tx[5] - 30 * ScaleX, tz[5] - 30 * ScaleY, "Q", "''");
        PlaneName(tx[5] - 30 * ScaleX, ty[5] - 10 * ScaleY, "Q", "'");
        break;
    }
    case 3: {
        const double ox = SlotX(120);
        const double hx = SlotX(20), hy = M + 75 * ScaleX;
        Line(ObjectPen, ox, M, SlotX(170), SlotUp(85));
        Line(ObjectPen, ox, M, hx, hy);
        const double kf = Slope(ox, M, SlotX(170), SlotUp(85));
        const double kh = Slope(ox, M, hx, hy);
        PlacePoint(0, 150, 40, 10);
        tx[1] = SlotX(210);
        tz[1] = SlotUp(40);
        ty[1] = YOnLine(tx[0], ty[0], -1 / kh, tx[1]);
        tx[2] = SlotX(190);
        ty[2] = SlotDown(10);
        tz[2] = YOnLine(tx[0], tz[0], -1 / kf, tx[2]);
        TriangleF(0, 1, 2, ObjectPen, ColorBrush(14));
        TriangleH(0, 1, 2, ObjectPen, ColorBrush(14));
        for (int i = 0; i < 3; ++i) HollowBoth(i);
        TraceName(SlotX(170), SlotUp(85), -26, -10, "f", "(Q)");
        TraceName(hx, hy, 4, -4, "h", "(Q)");
        PlaneName(tx[1] - 6 * ScaleX, tz[1] - 34 * ScaleY, "S", "''");
        PlaneName(tx[1] + 2 * ScaleX, ty[1] - 30 * ScaleY, "S", "'");
        break;
    }
    case 4: {
        PlacePoint(0, 40, 20, 65);
        PlacePoint(1, 160, 90, 20);
        PlacePoint(3, 90, 5, 80);   // 4 = 1 moved by (50, -15, 15)
        PlacePoint(2, 210, 75, 35); // 3 = 2 moved the same
        const double k2 = Slope(tx[0], tz[0], tx[1], tz[1]);
        const double k1 = Slope(tx[0], ty[0], tx[1], ty[1]);
        PlacePoint(4, 140, 5, 90);
        tx[5] = SlotX(110);
        tz[5] = YOnLine(tx[4], tz[4], -1 / k2, tx[5]);
        ty[5] = YOnLine(tx[4], ty[4], -1 / k1, tx[5]);
        for (int i : {6, 7}) {
            tx[i] = tx[i - 2] + 35 * ScaleX;
            tz[i] = tz[i - 2];
            ty[i] = ty[i - 2];
        }
        FillPolygon({tx[0], tz[0], tx[1], tz[1], tx[2], tz[2], tx[3], tz[3]}, ThinPen(0), ColorBrush(14));
        FrontLine(0, 1);
        FrontLine(3, 2);
        FillPolygon({tx[4], ty[4], tx[5], ty[5], tx[7], ty[7], tx[6], ty[6]}, ObjectPen, ColorBrush(14));
        FillPolygon({tx[4], tz[4], tx[5], tz[5], tx[7], tz[7], tx[6], tz[6]}, ObjectPen, ColorBrush(14));
        FrontLine(4, 5);
        Hz(4, 5);
        FrontLine(6, 7);
        Hz(6, 7);
        FillPolygon({tx[0], ty[0], tx[1], ty[1], tx[2], ty[2], tx[3], ty[3]}, ObjectPen, ColorBrush(14));
        Hz(3, 2);
        Hz(0, 1);
        FrontLine(3, 2, DottedPen(12));
        Hz(4, 5, DottedPen(12));
        Hz(6, 7, DottedPen(12));
        PlaneName(tx[0] - 4 * ScaleX, tz[0] - 34 * ScaleY, "S", "''");
        PlaneName(tx[0] - 4 * ScaleX, ty[0] + 4 * ScaleY, "S", "'");
        PlaneName(tx[6] + 4 * ScaleX, tz[6] - 30 * ScaleY, "Q", "''");
        PlaneName(tx[6] + 4 * ScaleX, ty[6] - 14 * ScaleY, "Q", "'");
        break;
    }
    }
}

}  // namespace

void DrawQuiz4_30Drawing(int question, int k) {
    SelectTextColour(BlackText);
    switch (question) {
    case 2: Q2(k); break;
    case 3: Q3(k); break;
    case 4: Q4(k); break;
    case 5: Q5(k); break;
    case 6: Q6(k); break;
    case 7: Q7(k); break;
    case 8: Q8(k); break;
    default: break;
    }
}
