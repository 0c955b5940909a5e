// Exercise 4.30: the four small two-view drawings of each of questions 2 to
// 8, drawing k in answer box k wherever the layout has put that box.  A point
// (x, h, d) of a drawing has its frontal projection at (BoxLeft + x,
// BoxMiddleY - h) and its horizontal projection at (BoxLeft + x,
// BoxMiddleY + d), BoxLeft the left edge of the box and BoxMiddleY its middle
// (the level of the drawing's axis), all in design units.
#include <cmath>
#include <vector>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr Pen ObjectPen = ThickPen(Black);

double BoxLeft = 0, BoxMiddleY = 0;  // the box's left edge and middle, device pixels

// The layout's design values scaled once.
void UseSlot(int k) {
    BoxLeft = Sx(Answers.slot4Left[k]);
    BoxMiddleY = Sy(Answers.slot4MidY[k]);
}
double SlotX(double x) { return BoxLeft + x * ScaleX; }
double SlotUp(double h) { return BoxMiddleY - h * ScaleY; }
double SlotDown(double d) { return BoxMiddleY + d * ScaleY; }

// Point i of the drawing: frontal projection (tx, tz), horizontal (tx, ty).
void PlacePoint(int i, double x, double h, double d) {
    tx[i] = SlotX(x);
    tz[i] = SlotUp(h);
    ty[i] = SlotDown(d);
}

void SlotAxis(double from = 10, double to = -10) {
    const double end = to < 0 ? SlotX(Answers.slot4Width + to) : SlotX(to);
    Line(ThinPen(Black), SlotX(from), BoxMiddleY, end, BoxMiddleY);
}
void ShortAxis() { SlotAxis(15, 225); }

// Link ticks from both projections of i towards the axis, len units long.
void LinkTicks(int i, double len = 10) {
    Line(ThinPen(Black), tx[i], tz[i], tx[i], tz[i] + len * ScaleY);
    Line(ThinPen(Black), tx[i], ty[i], tx[i], ty[i] - len * ScaleY);
}

void Hollow(double x, double y, Brush brush = ColorBrush(White), double r = 2) {
    Dots(ThinPen(Black), brush, {{x, y}}, r);
}
void HollowBoth(int i, Brush brush = ColorBrush(White), double r = 2) {
    Hollow(tx[i], tz[i], brush, r);
    Hollow(tx[i], ty[i], brush, r);
}

void Name(double x, double y, double dx, double dy, const char* text, double h) {
    Labels(h, Times, Italic, {{x, y, dx, dy, text}});
}
void Index(double x, double y, double dx, double dy, const char* text, double h = 15) {
    Labels(h, Times, Regular, {{x, y, dx, dy, text}});
}

// The right-angle mark at the foot f: P1 11 units from the foot towards a on
// the first line, P3 11 units towards b on the perpendicular, P2 their far
// corner; the sign P1-P2-P3 with its dot of radius 1.5 at the midpoint of P1
// and P3.
void RightAngleTowards(Pt f, Pt a, Pt b, bool dotAtP1 = false) {
    const double s = 11 * ScaleY;
    const double la = std::hypot(a.x - f.x, a.y - f.y), lb = std::hypot(b.x - f.x, b.y - f.y);
    if (la <= 0 || lb <= 0) return;
    const double p1x = f.x + (a.x - f.x) / la * s, p1y = f.y + (a.y - f.y) / la * s;
    const double p3x = f.x + (b.x - f.x) / lb * s, p3y = f.y + (b.y - f.y) / lb * s;
    const double p2x = p1x + p3x - f.x, p2y = p1y + p3y - f.y;
    RightAngleSign({{p1x, p1y}, {p2x, p2y}, {p3x, p3y}, {Mid(p1x, p3x), Mid(p1y, p3y)}}, Sy(1.5));
    if (dotAtP1) Dots(ThinPen(Black), ColorBrush(Black), {{p1x, p1y}}, 1.5);
}

// The perpendicular from point p to the line through q of slope k in one
// view: its foot.
Pt FootOnto(Pt p, Pt q, double k) { return IntersectLines(q, k, p, -1 / k); }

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
    if (plane) Labels(26, Times, Regular, {{x, y, dx + 18, dy - 4, plane}});
}
// A plane name "S" or "Q" in the Symbol face with its primes after it.
void PlaneName(double x, double y, const char* plane, const char* primes) {
    SelectFont(0, Trunc(26 * ScaleY), Symbol, Regular);
    TextAt(Trunc(x), Trunc(y), plane);
    ReleaseFont();
    Labels(21, Times, Italic, {{x, y, 17, 0, primes}});
}

// Each drawing sets the entries of the point table afresh; the names of a
// drawing's entries are declared before its question, one namespace per
// drawing (or per kind of drawing, where several draw the same figure).

// ---------------------------------------------------------------- question 2
// Every drawing of question 2 shows a segment AB, one end in each entry.
namespace SegmentAB {
enum : int { A, B };
}

// The segment AB in both views over the axis, the ticks of its ends and their
// hollow marks.
void TickedSegment() {
    using namespace SegmentAB;
    front.Line(ObjectPen, A, B);
    plan.Line(ObjectPen, A, B);
    SlotAxis();
    LinkTicks(A);
    LinkTicks(B);
    HollowBoth(A);
    HollowBoth(B);
}

void Q2(int k) {
    using namespace SegmentAB;
    UseSlot(k);
    switch (k) {
    case 1:
        PlacePoint(A, 180, 65, 20);
        PlacePoint(B, 60, 65, 70);
        TickedSegment();
        Name(tx[A], tz[A], 5, -22, "A''", 20);
        Name(tx[B], tz[B], -20, -22, "B''", 20);
        Name(tx[A], ty[A], 5, 0, "A'", 20);
        Name(tx[B], ty[B], -20, 0, "B'", 20);
        break;
    case 2:
        PlacePoint(A, 120, 85, 30);
        PlacePoint(B, 120, 10, 30);
        front.Line(ObjectPen, A, B);
        SlotAxis();
        Hollow(tx[A], tz[A]);
        Hollow(tx[B], tz[B]);
        Dots(ThinPen(Black), ColorBrush(Black), {{tx[A], ty[A]}}, 2);
        Name(tx[A], tz[A], 6, -12, "A''", 20);
        Name(tx[B], tz[B], 6, -12, "B''", 20);
        Name(tx[A], ty[A], 8, -4, "A' = B'", 20);
        break;
    case 3:
        PlacePoint(A, 120, 85, 70);
        PlacePoint(B, 120, 10, 30);
        front.Line(ObjectPen, A, B);
        plan.Line(ObjectPen, A, B);
        SlotAxis();
        HollowBoth(A);
        HollowBoth(B);
        Name(tx[A], tz[A], 6, -12, "A''", 20);
        Name(tx[B], tz[B], 6, -12, "B''", 20);
        Name(tx[A], ty[A], 6, -12, "A'", 20);
        Name(tx[B], ty[B], 6, -12, "B'", 20);
        break;
    case 4:
        PlacePoint(A, 170, 30, 80);
        PlacePoint(B, 40, 80, 30);
        TickedSegment();
        Name(tx[A], tz[A], 5, -20, "A''", 20);
        Name(tx[B], tz[B], -10, -24, "B''", 20);
        Name(tx[A], ty[A], 5, -4, "A'", 20);
        Name(tx[B], ty[B], -22, -12, "B'", 20);
        break;
    }
}

// ---------------------------------------------------------------- question 3
// Two lines a and b (drawings 1 and 4; also drawing 2 of question 6), each by
// its left and right ends.
namespace TwoLinesAB {
enum : int { ALeft, ARight, BLeft, BRight };
}
// Two lines m and n perpendicular to the horizontal plane (drawing 2): each
// entry is a line's upper end, whose horizontal projection is the whole line.
namespace UprightLinesMN {
enum : int { MTop, NTop };
}
// Two horizontal lines m and n (drawing 3), each by its left and right ends.
namespace LevelLinesMN {
enum : int { MLeft, MRight, NLeft, NRight };
}

void Q3(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        using namespace TwoLinesAB;
        PlacePoint(ALeft, 40, 30, 45);
        PlacePoint(ARight, 200, 80, 85);
        PlacePoint(BLeft, 30, 80, 15);
        PlacePoint(BRight, 210, 30, 60);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        front.Line(ObjectPen, BLeft, BRight);
        plan.Line(ObjectPen, BLeft, BRight);
        SlotAxis();
        Name(tx[ARight], tz[ARight], 2, -20, "a''", 20);
        Name(tx[ARight], ty[ARight], 2, -10, "a'", 20);
        Name(tx[BRight], tz[BRight], -6, 0, "b''", 20);
        Name(tx[BRight], ty[BRight], 2, -18, "b'", 20);
        break;
    }
    case 2: {
        using namespace UprightLinesMN;
        PlacePoint(MTop, 70, 85, 20);
        PlacePoint(NTop, 150, 85, 75);
        Line(ObjectPen, tx[MTop], tz[MTop], tx[MTop], BoxMiddleY);
        Line(ObjectPen, tx[NTop], tz[NTop], tx[NTop], BoxMiddleY);
        SlotAxis();
        Dots(ThinPen(Black), ColorBrush(Black), {{tx[MTop], ty[MTop]}, {tx[NTop], ty[NTop]}}, 2);
        Name(tx[MTop], tz[MTop], 5, -8, "m''", 20);
        Name(tx[MTop], ty[MTop], 6, -4, "m'", 20);
        Name(tx[NTop], tz[NTop], 5, -8, "n''", 20);
        Name(tx[NTop], ty[NTop], 6, -4, "n'", 20);
        break;
    }
    case 3: {
        using namespace LevelLinesMN;
        PlacePoint(MLeft, 25, 25, 40);
        PlacePoint(MRight, 185, 25, 80);
        PlacePoint(NLeft, 55, 75, 10);
        PlacePoint(NRight, 215, 75, 50);
        front.Line(ObjectPen, MLeft, MRight);
        plan.Line(ObjectPen, MLeft, MRight);
        front.Line(ObjectPen, NLeft, NRight);
        plan.Line(ObjectPen, NLeft, NRight);
        SlotAxis();
        Name(tx[MLeft], tz[MLeft], 0, -22, "m''", 20);
        Name(tx[MRight], ty[MRight], -20, 0, "m'", 20);
        Name(tx[NLeft], tz[NLeft], 0, -22, "n''", 20);
        Name(tx[NRight], ty[NRight], -18, 2, "n'", 20);
        break;
    }
    case 4: {
        using namespace TwoLinesAB;
        PlacePoint(ALeft, 60, 15, 30);
        PlacePoint(ARight, 210, 50, 85);
        PlacePoint(BLeft, 40, 45, 30);
        PlacePoint(BRight, 190, 80, 85);
        front.Line(ObjectPen, ALeft, ARight);
        front.Line(ObjectPen, BLeft, BRight);
        Line(ObjectPen, SlotX(40), SlotDown(30), SlotX(210), SlotDown(85));
        SlotAxis();
        Name(tx[ARight], tz[ARight], -10, 2, "a''", 20);
        Name(tx[BRight], tz[BRight], 4, -12, "b''", 20);
        Name(SlotX(210), SlotDown(85), -60, -4, "a' = b'", 20);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 4
// The horizontal line h by its ends, its midpoint K and the end of the line b
// drawn from K perpendicular to h' (drawing 1).
namespace HorizontalHAndB {
enum : int { HLeft, HRight, K, BEnd };
}
// The line a by its ends, the point where b crosses it and the end of b,
// whose both views are perpendicular to a's (drawing 3).
namespace LinesAAndB {
enum : int { ALeft, ARight, Crossing, BEnd };
}

void Q4(int k) {
    UseSlot(k);
    ShortAxis();
    switch (k) {
    case 1: {
        using namespace HorizontalHAndB;
        PlacePoint(HLeft, 50, 39, 91);
        PlacePoint(HRight, 180, 39, 6);
        front.Line(ObjectPen, HLeft, HRight);
        plan.Line(ObjectPen, HLeft, HRight);
        BlendPoint(K, 0.5, HLeft, HRight);
        const double slopeH = Slope(tx[HLeft], ty[HLeft], tx[HRight], ty[HRight]);
        PlacePoint(BEnd, 141, 65, 0);
        ty[BEnd] = LineYAt(tx[K], ty[K], -1 / slopeH, tx[BEnd]);
        plan.Line(ObjectPen, K, BEnd);
        Line(ObjectPen, tx[K], tz[K], SlotX(161), SlotUp(65));
        LinkTicks(K, 15);
        HollowBoth(K, ColorBrush(White), 3);
        RightAngleTowards({tx[K], ty[K]}, {tx[HRight], ty[HRight]}, {tx[BEnd], ty[BEnd]});
        Name(tx[HLeft], tz[HLeft], -10, -22, "h''", 21);
        Name(tx[HLeft], ty[HLeft], -18, -12, "h'", 21);
        Name(SlotX(161), SlotUp(65), 2, -14, "b''", 21);
        Name(tx[BEnd], ty[BEnd], 4, -4, "b'", 21);
        break;
    }
    case 2: {
        const double xm = SlotX(50) + 50 * ScaleY;
        Line(ObjectPen, SlotX(50), SlotUp(85), SlotX(190), SlotUp(20));
        Line(ObjectPen, SlotX(50), SlotDown(39), SlotX(190), SlotDown(39));
        Line(ObjectPen, xm, SlotDown(90), xm, BoxMiddleY);
        Dots(ThinPen(Black), ColorBrush(Black), {{xm, SlotUp(45)}}, 2);
        Name(SlotX(190), SlotUp(20), 2, -18, "f ''", 21);
        Name(SlotX(190), SlotDown(39), 2, -12, "f '", 21);
        Name(xm, SlotUp(45), 6, -8, "m''", 21);
        Name(xm, SlotDown(90), 6, -18, "m'", 21);
        break;
    }
    case 3: {
        using namespace LinesAAndB;
        PlacePoint(ALeft, 45, 7, 40);
        PlacePoint(ARight, 175, 87, 92);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        BlendPoint(Crossing, 0.35, ALeft, ARight);
        const double slopeF = Slope(tx[ALeft], tz[ALeft], tx[ARight], tz[ARight]);
        const double slopeH = Slope(tx[ALeft], ty[ALeft], tx[ARight], ty[ARight]);
        tx[BEnd] = tx[Crossing] + 26 * ScaleX;
        tz[BEnd] = LineYAt(tx[Crossing], tz[Crossing], -1 / slopeF, tx[BEnd]);
        ty[BEnd] = LineYAt(tx[Crossing], ty[Crossing], -1 / slopeH, tx[BEnd]);
        front.Line(ObjectPen, Crossing, BEnd);
        plan.Line(ObjectPen, Crossing, BEnd);
        LinkTicks(Crossing, 15);
        HollowBoth(Crossing, ColorBrush(White), 3);
        RightAngleTowards({tx[Crossing], ty[Crossing]}, {tx[ARight], ty[ARight]}, {tx[BEnd], ty[BEnd]});
        RightAngleTowards({tx[Crossing], tz[Crossing]}, {tx[ARight], tz[ARight]}, {tx[BEnd], tz[BEnd]}, true);
        Name(tx[ARight], tz[ARight], 2, -18, "a''", 21);
        Name(tx[ARight], ty[ARight], 2, -12, "a'", 21);
        Name(tx[BEnd], tz[BEnd], 2, -4, "b''", 21);
        Name(tx[BEnd], ty[BEnd], 2, -18, "b'", 21);
        break;
    }
    case 4: {
        const double xm = SlotX(90) + 60 * ScaleY;
        Line(ObjectPen, SlotX(90), SlotDown(75), SlotX(90), BoxMiddleY);
        Dots(ThinPen(Black), ColorBrush(Black), {{SlotX(90), SlotUp(65)}}, 2);
        Line(ObjectPen, xm, SlotUp(85), xm, BoxMiddleY);
        Dots(ThinPen(Black), ColorBrush(Black), {{xm, SlotDown(25)}}, 2);
        Name(SlotX(90), SlotUp(65), -28, -10, "n''", 21);
        Name(SlotX(90), SlotDown(75), -22, -12, "n'", 21);
        Name(xm, SlotUp(85), 6, -4, "m''", 21);
        Name(xm, SlotDown(25), 6, -8, "m'", 21);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 5
// The line a drawn perpendicular to the traces of a plane (drawing 1): its
// start, from which the perpendiculars to the traces are marked, and its
// labelled end.
namespace LineAAndTracedPlane {
enum : int { LineAStart, LineAEnd };
}
// The triangle ABC and the line a (drawings 2 and 3), whose start carries
// its label.
namespace LineAAndTriangle {
enum : int { A, B, C, LineAStart, LineAEnd };
}
// The plane of the parallel lines a and b, each by its left and right ends,
// and the line m (drawing 4).
namespace LineMAndPlaneAB {
enum : int { ALeft, ARight, BLeft, BRight, MStart, MEnd };
}

void Q5(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        using namespace LineAAndTracedPlane;
        const double ox = SlotX(170);
        Line(ObjectPen, ox, BoxMiddleY, SlotX(40), SlotUp(87));
        Line(ObjectPen, ox, BoxMiddleY, SlotX(70), SlotDown(80));
        const double slopeF = Slope(ox, BoxMiddleY, SlotX(40), SlotUp(87));
        const double slopeH = Slope(ox, BoxMiddleY, SlotX(70), SlotDown(80));
        PlacePoint(LineAStart, 160, 75, 80);
        tx[LineAEnd] = SlotX(110);
        tz[LineAEnd] = LineYAt(tx[LineAStart], tz[LineAStart], -1 / slopeF, tx[LineAEnd]);
        ty[LineAEnd] = LineYAt(tx[LineAStart], ty[LineAStart], -1 / slopeH, tx[LineAEnd]);
        front.Line(ObjectPen, LineAStart, LineAEnd);
        plan.Line(ObjectPen, LineAStart, LineAEnd);
        Pt foot = FootOnto({tx[LineAStart], tz[LineAStart]}, {ox, BoxMiddleY}, slopeF);
        RightAngleTowards(foot, {SlotX(40), SlotUp(87)}, {tx[LineAStart], tz[LineAStart]});
        foot = FootOnto({tx[LineAStart], ty[LineAStart]}, {ox, BoxMiddleY}, slopeH);
        RightAngleTowards(foot, {SlotX(70), SlotDown(80)}, {tx[LineAStart], ty[LineAStart]});
        SlotAxis();
        Name(tx[LineAEnd], tz[LineAEnd], -20, -12, "a''", 21);
        Name(tx[LineAEnd], ty[LineAEnd], -18, -6, "a'", 21);
        TraceName(SlotX(40), SlotUp(87), 4, -2, "f", nullptr);
        TraceName(SlotX(70), SlotDown(80), 8, -18, "h", nullptr);
        break;
    }
    case 2:
    case 3: {
        using namespace LineAAndTriangle;
        if (k == 2) {
            PlacePoint(A, 60, 30, 10);
            PlacePoint(B, 190, 30, 80);
            PlacePoint(C, 160, 70, 10);
        } else {
            PlacePoint(A, 35, 30, 55);
            PlacePoint(B, 100, 85, 85);
            PlacePoint(C, 175, 15, 10);
        }
        TriangleF(A, B, C, ObjectPen, DoneButtonBrush);
        TriangleH(A, B, C, ObjectPen, DoneButtonBrush);
        // The frontal perpendicular is taken to the frontal line of the
        // triangle (A''C'' or B''C''), the horizontal one to its horizontal
        // line (A'B' or B'C').
        const int fa = k == 2 ? A : B, fb = C, ha = k == 2 ? A : B, hb = k == 2 ? B : C;
        const double slopeF = Slope(tx[fa], tz[fa], tx[fb], tz[fb]);
        const double slopeH = Slope(tx[ha], ty[ha], tx[hb], ty[hb]);
        if (k == 2) PlacePoint(LineAStart, 80, 90, 85);
        else PlacePoint(LineAStart, 165, 90, 90);
        tx[LineAEnd] = k == 2 ? SlotX(80) + 33 * ScaleY : SlotX(90);
        tz[LineAEnd] = LineYAt(tx[LineAStart], tz[LineAStart], -1 / slopeF, tx[LineAEnd]);
        ty[LineAEnd] = LineYAt(tx[LineAStart], ty[LineAStart], -1 / slopeH, tx[LineAEnd]);
        front.Line(ObjectPen, LineAStart, LineAEnd);
        plan.Line(ObjectPen, LineAStart, LineAEnd);
        Pt foot = FootOnto({tx[LineAStart], tz[LineAStart]}, {tx[fa], tz[fa]}, slopeF);
        RightAngleTowards(foot, {tx[fb], tz[fb]}, {tx[LineAStart], tz[LineAStart]});
        foot = FootOnto({tx[LineAStart], ty[LineAStart]}, {tx[ha], ty[ha]}, slopeH);
        RightAngleTowards(foot, {tx[hb], ty[hb]}, {tx[LineAStart], ty[LineAStart]});
        if (k == 2) {
            Line(ThinPen(Black), tx[A], tz[A], tx[A], ty[A]);
            LinkTicks(B);
            LinkTicks(C);
        } else {
            LinkTicks(A);
            LinkTicks(B);
            Line(ThinPen(Black), tx[C], tz[C], tx[C], ty[C]);
        }
        for (int i = A; i <= C; ++i) HollowBoth(i);
        Name(tx[LineAStart], tz[LineAStart], 4, -16, "a''", 21);
        Name(tx[LineAStart], ty[LineAStart], 4, -6, "a'", 21);
        Name(tx[A], tz[A], -20, -10, "A''", 21);
        Name(tx[B], tz[B], 2, -22, "B''", 21);
        Name(tx[C], tz[C], 4, -14, "C ''", 21);
        Name(tx[A], ty[A], -20, -6, "A'", 21);
        Name(tx[B], ty[B], 2, 0, "B'", 21);
        Name(tx[C], ty[C], 4, -14, "C '", 21);
        break;
    }
    case 4: {
        using namespace LineMAndPlaneAB;
        PlacePoint(ALeft, 40, 20, 65);
        PlacePoint(ARight, 160, 90, 20);
        PlacePoint(BLeft, 90, 5, 80);
        PlacePoint(BRight, 210, 75, 35);
        FillPolygon({tx[ALeft], tz[ALeft], tx[ARight], tz[ARight], tx[BRight], tz[BRight], tx[BLeft], tz[BLeft]},
                    ObjectPen, DoneButtonBrush);
        FillPolygon({tx[ALeft], ty[ALeft], tx[ARight], ty[ARight], tx[BRight], ty[BRight], tx[BLeft], ty[BLeft]},
                    ObjectPen, DoneButtonBrush);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        front.Line(ObjectPen, BLeft, BRight);
        plan.Line(ObjectPen, BLeft, BRight);
        const double slopeF = Slope(tx[ALeft], tz[ALeft], tx[ARight], tz[ARight]);
        const double slopeH = Slope(tx[ALeft], ty[ALeft], tx[ARight], ty[ARight]);
        PlacePoint(MStart, 150, 5, 90);
        tx[MEnd] = SlotX(120);
        tz[MEnd] = LineYAt(tx[MStart], tz[MStart], -1 / slopeF, tx[MEnd]);
        ty[MEnd] = LineYAt(tx[MStart], ty[MStart], -1 / slopeH, tx[MEnd]);
        front.Line(ObjectPen, MStart, MEnd);
        plan.Line(ObjectPen, MStart, MEnd);
        Pt foot = FootOnto({tx[MStart], tz[MStart]}, {tx[BLeft], tz[BLeft]}, slopeF);
        RightAngleTowards(foot, {tx[BRight], tz[BRight]}, {tx[MStart], tz[MStart]});
        foot = FootOnto({tx[MStart], ty[MStart]}, {tx[ALeft], ty[ALeft]}, slopeH);
        RightAngleTowards(foot, {tx[ARight], ty[ARight]}, {tx[MStart], ty[MStart]});
        SlotAxis();
        Name(tx[ARight], tz[ARight], -36, -8, "a''", 21);
        Name(tx[BRight], tz[BRight], 2, -14, "b''", 21);
        Name(tx[ALeft], ty[ALeft], -18, -4, "a'", 21);
        Name(tx[BLeft], ty[BLeft], -18, -4, "b'", 21);
        Name(tx[MEnd], tz[MEnd], -12, -22, "m''", 21);
        Name(tx[MStart], ty[MStart], 4, -8, "m'", 21);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 6
// The lines a and b from their common point (drawing 1).
namespace LinesFromVertex {
enum : int { Vertex };
}
// The frontal f and the horizontal h from their common point, by their far
// ends (drawing 3).
namespace FrontalAndHorizontal {
enum : int { Vertex, FEnd, HEnd };
}
// The frontal f by its left and right ends (drawing 4).
namespace FrontalF {
enum : int { FLeft, FRight };
}

void Q6(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        using namespace LinesFromVertex;
        PlacePoint(Vertex, 70, 45, 20);
        Line(ObjectPen, tx[Vertex], tz[Vertex], SlotX(160), SlotUp(85));
        Line(ObjectPen, tx[Vertex], tz[Vertex], SlotX(180), SlotUp(15));
        Line(ObjectPen, tx[Vertex], ty[Vertex], SlotX(180), SlotDown(80));
        SlotAxis();
        Line(ThinPen(Black), tx[Vertex], tz[Vertex], tx[Vertex], ty[Vertex]);
        HollowBoth(Vertex, DoneButtonBrush);
        Name(SlotX(160), SlotUp(85), 2, -14, "a''", 20);
        Name(SlotX(180), SlotUp(15), 2, -14, "b''", 20);
        Name(SlotX(180), SlotDown(80), -55, -2, "a' = b'", 20);
        break;
    }
    case 2: {
        using namespace TwoLinesAB;
        PlacePoint(ALeft, 30, -10, 35);
        PlacePoint(ARight, 180, 80, 35);
        PlacePoint(BLeft, 45, 15, 75);
        PlacePoint(BRight, 210, 50, 75);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        front.Line(ObjectPen, BLeft, BRight);
        plan.Line(ObjectPen, BLeft, BRight);
        Name(tx[ARight], tz[ARight], -18, -20, "a''", 20);
        Name(tx[BRight], tz[BRight], -14, -22, "b''", 20);
        Name(tx[ARight], ty[ARight], 2, -12, "a'", 20);
        Name(tx[BRight], ty[BRight], -4, -22, "b'", 20);
        break;
    }
    case 3: {
        using namespace FrontalAndHorizontal;
        PlacePoint(Vertex, 40, 20, 20);
        PlacePoint(FEnd, 160, 80, 20);
        PlacePoint(HEnd, 190, 20, 80);
        front.Line(ObjectPen, Vertex, FEnd);
        plan.Line(ObjectPen, Vertex, FEnd);
        front.Line(ObjectPen, Vertex, HEnd);
        plan.Line(ObjectPen, Vertex, HEnd);
        SlotAxis();
        Line(ThinPen(Black), tx[Vertex], tz[Vertex], tx[Vertex], ty[Vertex]);
        HollowBoth(Vertex, DoneButtonBrush);
        Name(tx[FEnd], tz[FEnd], 2, -14, "f ''", 20);
        Name(tx[HEnd], tz[HEnd], -14, -22, "h''", 20);
        Name(tx[FEnd], ty[FEnd], -10, -22, "f '", 20);
        Name(tx[HEnd], ty[HEnd], 2, -14, "h'", 20);
        break;
    }
    case 4: {
        using namespace FrontalF;
        Line(ObjectPen, SlotX(160), SlotUp(85), SlotX(160), BoxMiddleY);
        Dots(ThinPen(Black), ColorBrush(Black), {{SlotX(160), SlotDown(40)}}, 2);
        PlacePoint(FLeft, 50, 20, 60);
        PlacePoint(FRight, 200, 70, 60);
        front.Line(ObjectPen, FLeft, FRight);
        plan.Line(ObjectPen, FLeft, FRight);
        SlotAxis();
        Name(tx[FRight], tz[FRight], -4, -24, "f ''", 20);
        Name(tx[FRight], ty[FRight], -12, -22, "f '", 20);
        Name(SlotX(160), SlotUp(85), 6, -4, "n''", 20);
        Name(SlotX(160), SlotDown(40), 6, -8, "n'", 20);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 7
// The line a by its ends and its point 1, whose frontal projection P'' is
// (drawing 1).
namespace PointOnLineA {
enum : int { ALeft, ARight, Point1 };
}
// The point P (drawing 2).
namespace PointP {
enum : int { P };
}
// The line a by its ends, the point P, the points 1 = a x h, 2 = a x f and
// 3 = a' x 1'2', and the end of the leg of the depth difference set off
// from P'' (drawing 3).
namespace PointPAndLineA {
enum : int { ALeft, ARight, P, Point1, Point2, Point3, DepthLegEnd };
}
// The horizontal h by its ends, the point P and the foot 1 of the
// perpendicular from P' to h' (drawing 4).
namespace PointPAndHorizontalH {
enum : int { HLeft, HRight, P, Point1 };
}

void Q7(int k) {
    UseSlot(k);
    switch (k) {
    case 1: {
        using namespace PointOnLineA;
        PlacePoint(ALeft, 40, 30, 35);
        PlacePoint(ARight, 190, 80, 75);
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        BlendPoint(Point1, 0.7, ALeft, ARight);  // the point 1, 0.3 of the way from the first point
        const double px = tx[Point1], pyF = tz[Point1], pyH = SlotDown(5);
        Line(ThickPen(DarkGreen), tx[Point1], ty[Point1], px, pyH);
        Dots(ThinPen(Black), ColorBrush(Black), {{px, pyF}, {px, pyH}}, 3);
        Hollow(tx[Point1], ty[Point1], ColorBrush(White), 3);
        Name(px, pyF, -10, -24, "P''", 20);
        Name(px, pyH, 5, -20, "P'", 20);
        Name(tx[ARight], tz[ARight], 2, -16, "a''", 20);
        Name(tx[ARight], ty[ARight], 2, -10, "a'", 20);
        Index(tx[Point1], ty[Point1], 5, 2, "1'", 16);
        break;
    }
    case 2: {
        using namespace PointP;
        Line(ObjectPen, SlotX(120), SlotUp(80), SlotX(120), BoxMiddleY);
        Dots(ThinPen(Black), ColorBrush(Black), {{SlotX(120), SlotDown(40)}}, 2);
        PlacePoint(P, 100, 50, 70);
        Line(ThickPen(DarkGreen), tx[P], ty[P], SlotX(120), SlotDown(40));
        Dots(ThinPen(Black), ColorBrush(Black), {{tx[P], tz[P]}, {tx[P], ty[P]}}, 2);
        SlotAxis();
        Name(tx[P], tz[P], -26, -12, "P''", 20);
        Name(tx[P], ty[P], -18, -4, "P'", 20);
        Name(SlotX(120), SlotUp(80), 6, -4, "a''", 20);
        Name(SlotX(120), SlotDown(40), 6, -8, "a'", 20);
        break;
    }
    case 3: {
        using namespace PointPAndLineA;
        PlacePoint(ALeft, 80, 85, 85);
        PlacePoint(ARight, 150, 10, 20);
        PlacePoint(P, 160, 55, 77);  // P
        front.Line(ObjectPen, ALeft, ARight);
        plan.Line(ObjectPen, ALeft, ARight);
        const double ka2 = Slope(tx[ALeft], tz[ALeft], tx[ARight], tz[ARight]);
        const double ka1 = Slope(tx[ALeft], ty[ALeft], tx[ARight], ty[ARight]);
        // h through P: h'' level, h' perpendicular to a'; f: f'' perpendicular
        // to a'', f' level.
        const double hEnd = SlotX(80), fEnd = SlotX(98);
        const double hY = LineYAt(tx[P], ty[P], -1 / ka1, fEnd);
        const double fY = LineYAt(tx[P], tz[P], -1 / ka2, fEnd);
        // 1 = a x h, 2 = a x f, 3 = a' x 1'2'.
        tx[Point1] = tx[ALeft] + (tz[P] - tz[ALeft]) / ka2;
        tz[Point1] = tz[P];
        ty[Point1] = LineYAt(tx[P], ty[P], -1 / ka1, tx[Point1]);
        const Pt foot = IntersectLines({tx[ALeft], tz[ALeft]}, ka2, {tx[P], tz[P]}, -1 / ka2);
        tx[Point2] = foot.x;
        tz[Point2] = foot.y;
        ty[Point2] = ty[P];
        const double k12 = Slope(tx[Point1], ty[Point1], tx[Point2], ty[Point2]);
        const Pt point3Plan = IntersectLines({tx[ALeft], ty[ALeft]}, ka1, {tx[Point1], ty[Point1]}, k12);
        tx[Point3] = point3Plan.x;
        ty[Point3] = point3Plan.y;
        tz[Point3] = LineYAt(tx[ALeft], tz[ALeft], ka2, tx[Point3]);
        // The right triangle on P''3'': the leg of the depth difference.
        const double dd = std::fabs(ty[P] - ty[Point3]);
        const double k3 = Slope(tx[P], tz[P], tx[Point3], tz[Point3]);
        front.Set(DepthLegEnd, AlongSide(front.Stored(P), -1 / k3, dd, -1));
        front.Line(ThickPen(DarkGreen), Point3, DepthLegEnd);
        front.Line(EmeraldPen, P, DepthLegEnd);
        const double mx = Mid(tx[P], tx[DepthLegEnd]), my = Mid(tz[P], tz[DepthLegEnd]);
        Line(EmeraldPen, mx - 4 * ScaleX, my, mx + 4 * ScaleX, my);
        const double dimX = SlotX(72);
        const double m = Mid(ty[P], ty[Point3]);
        Line(EmeraldPen, dimX, ty[Point3] - 3 * ScaleY, dimX, ty[P] + 3 * ScaleY);
        Line(EmeraldPen, SlotX(68), m - 2 * ScaleY, SlotX(76), m + 2 * ScaleY);
        Line(ThinPen(Black), tx[P], tz[P], hEnd, tz[P]);
        Line(ThinPen(Black), tx[P], tz[P], fEnd, fY);
        Line(ThinPen(Black), tx[P], ty[P], fEnd, hY);
        Line(ThinPen(Black), tx[P], ty[P], SlotX(69), ty[P]);
        Line(ThinPen(Black), tx[Point3], ty[Point3], SlotX(69), ty[Point3]);
        Line(ThinPen(Black), tx[Point1], tz[Point1], tx[Point1], tz[Point1] + 15 * ScaleY);
        Line(ThinPen(Black), tx[Point1], tz[Point1] + 32 * ScaleY, tx[Point1], ty[Point1]);
        Line(ThinPen(Black), tx[Point2], tz[Point2], tx[Point2], ty[Point2]);
        Line(ThinPen(Black), tx[Point3], tz[Point3], tx[Point3], ty[Point3]);
        plan.Line(ThinPen(Black), Point2, Point1);
        plan.Line(ThinPen(Black), P, Point3);
        front.Line(ThinPen(Black), P, Point3);
        Dots(ThinPen(Black), ColorBrush(Black), {{tx[P], tz[P]}, {tx[P], ty[P]}}, 2);
        for (int i : {Point1, Point2, Point3}) HollowBoth(i, ColorBrush(White), 3);
        Name(tx[P], tz[P], 5, -18, "P''", 20);
        Name(tx[P], ty[P], 5, -4, "P'", 20);
        Name(tx[ARight], tz[ARight], 4, -6, "a''", 20);
        Name(tx[ARight], ty[ARight], 4, -6, "a'", 20);
        Index(tx[Point1], tz[Point1], -16, -18, "1''");
        Index(tx[Point2], tz[Point2], -14, 2, "2''");
        Index(tx[Point1], ty[Point1], 4, 0, "1'");
        Index(tx[Point2], ty[Point2], -4, 2, "2'");
        Index(tx[Point3], ty[Point3], 4, -2, "3'");
        Index(tx[Point3], tz[Point3], -16, -4, "3''");
        break;
    }
    case 4: {
        using namespace PointPAndHorizontalH;
        PlacePoint(HLeft, 40, 40, 25);
        PlacePoint(HRight, 180, 40, 80);
        PlacePoint(P, 130, 70, 10);
        front.Line(ObjectPen, HLeft, HRight);
        plan.Line(ObjectPen, HLeft, HRight);
        const Pt foot = FootOnto({tx[P], ty[P]}, {tx[HLeft], ty[HLeft]},
                                 Slope(tx[HLeft], ty[HLeft], tx[HRight], ty[HRight]));
        tx[Point1] = foot.x;
        ty[Point1] = foot.y;
        tz[Point1] = tz[HLeft];
        plan.Line(ThickPen(DarkGreen), P, Point1);
        front.Line(ThinPen(Black), P, Point1);
        Line(ThinPen(Black), tx[Point1], tz[Point1], tx[Point1], ty[Point1]);
        Dots(ThinPen(Black), ColorBrush(Black), {{tx[P], ty[P]}, {tx[P], tz[P]}}, 2);
        HollowBoth(Point1, ColorBrush(White), 3);
        Name(tx[P], tz[P], 5, -18, "P''", 20);
        Name(tx[P], ty[P], 5, -18, "P'", 20);
        Name(tx[HRight], tz[HRight], -4, -22, "h''", 20);
        Name(tx[HRight], ty[HRight], 4, -10, "h'", 20);
        Index(tx[Point1], tz[Point1], -14, 2, "1''", 16);
        Index(tx[Point1], ty[Point1], -14, 0, "1'", 16);
        break;
    }
    }
}

// ---------------------------------------------------------------- question 8
// The triangle S by its vertex and the ends of its horizontal and its
// frontal from it, and the triangle Q by the two ends of the line drawn
// perpendicular to those and its third corner (drawing 2).
namespace TrianglesSAndQ {
enum : int { SVertex, SHorizontalEnd, SFrontalEnd, NormalStart, NormalEnd, QApex };
}
// The triangle S by its vertex and the ends of its horizontal and its
// frontal from it, beside the plane Q given by its traces (drawing 3).
namespace TriangleSAndTracedQ {
enum : int { SVertex, SHorizontalEnd, SFrontalEnd };
}
// The parallelogram S by a side and the opposite side, that side moved, and
// the parallelogram Q the same way (drawing 4).
namespace ParallelogramsSAndQ {
enum : int { SSideStart, SSideEnd, SOppositeEnd, SOppositeStart, QSideStart, QSideEnd, QOppositeStart, QOppositeEnd };
}

void Q8(int k) {
    UseSlot(k);
    SlotAxis();
    switch (k) {
    case 1: {
        const double ox = SlotX(180);
        Line(ObjectPen, ox, BoxMiddleY, SlotX(60), SlotUp(75));
        Line(ObjectPen, ox, BoxMiddleY, SlotX(100), SlotDown(90));
        const double kf = Slope(ox, BoxMiddleY, SlotX(60), SlotUp(75));
        const double kh = Slope(ox, BoxMiddleY, SlotX(100), SlotDown(90));
        const double sx = SlotX(150) + (BoxMiddleY - SlotUp(85)) * kf;  // f0(S) meets the axis
        Line(ObjectPen, SlotX(150), SlotUp(85), sx, BoxMiddleY);
        const double ex = SlotX(195);
        Line(ObjectPen, sx, BoxMiddleY, ex, LineYAt(sx, BoxMiddleY, -1 / kh, ex));
        TraceName(SlotX(60), SlotUp(75), -4, -24, "f", "(Q)");
        TraceName(SlotX(100), SlotDown(90), -20, -10, "h", "(Q)");
        TraceName(SlotX(150), SlotUp(85), 4, -10, "f", "(S)");
        TraceName(ex, LineYAt(sx, BoxMiddleY, -1 / kh, ex), -18, 2, "h", "(S)");
        break;
    }
    case 2: {
        using namespace TrianglesSAndQ;
        PlacePoint(SVertex, 70, 20, 10);
        PlacePoint(SHorizontalEnd, 200, 20, 80);
        PlacePoint(SFrontalEnd, 170, 65, 10);
        PlacePoint(NormalStart, 90, 90, 90);
        PlacePoint(QApex, 40, 70, 20);
        const double slopeF = Slope(tx[SVertex], tz[SVertex], tx[SFrontalEnd], tz[SFrontalEnd]);
        const double slopeH = Slope(tx[SVertex], ty[SVertex], tx[SHorizontalEnd], ty[SHorizontalEnd]);
        tx[NormalEnd] = SlotX(90) + 28 * ScaleY;
        tz[NormalEnd] = LineYAt(tx[NormalStart], tz[NormalStart], -1 / slopeF, tx[NormalEnd]);
        ty[NormalEnd] = LineYAt(tx[NormalStart], ty[NormalStart], -1 / slopeH, tx[NormalEnd]);
        TriangleF(SVertex, SHorizontalEnd, SFrontalEnd, ObjectPen, DoneButtonBrush);
        TriangleH(SVertex, SHorizontalEnd, SFrontalEnd, ObjectPen, DoneButtonBrush);
        TriangleF(NormalStart, NormalEnd, QApex, ObjectPen, DoneButtonBrush);
        TriangleH(NormalStart, NormalEnd, QApex, ObjectPen, DoneButtonBrush);
        front.Line(DottedPen(Blue), SFrontalEnd, SVertex);
        for (int i = SVertex; i <= QApex; ++i) HollowBoth(i);
        PlaneName(tx[SHorizontalEnd] - 10 * ScaleX, tz[SHorizontalEnd] - 30 * ScaleY, "S", "''");
        PlaneName(tx[SHorizontalEnd] - 30 * ScaleX, ty[SHorizontalEnd] - 24 * ScaleY, "S", "'");
        PlaneName(tx[QApex] - 30 * ScaleX, tz[QApex] - 30 * ScaleY, "Q", "''");
        PlaneName(tx[QApex] - 30 * ScaleX, ty[QApex] - 10 * ScaleY, "Q", "'");
        break;
    }
    case 3: {
        using namespace TriangleSAndTracedQ;
        const double ox = SlotX(120);
        const double hx = SlotX(20), hy = BoxMiddleY + 75 * ScaleX;
        Line(ObjectPen, ox, BoxMiddleY, SlotX(170), SlotUp(85));
        Line(ObjectPen, ox, BoxMiddleY, hx, hy);
        const double kf = Slope(ox, BoxMiddleY, SlotX(170), SlotUp(85));
        const double kh = Slope(ox, BoxMiddleY, hx, hy);
        PlacePoint(SVertex, 150, 40, 10);
        tx[SHorizontalEnd] = SlotX(210);
        tz[SHorizontalEnd] = SlotUp(40);
        ty[SHorizontalEnd] = LineYAt(tx[SVertex], ty[SVertex], -1 / kh, tx[SHorizontalEnd]);
        tx[SFrontalEnd] = SlotX(190);
        ty[SFrontalEnd] = SlotDown(10);
        tz[SFrontalEnd] = LineYAt(tx[SVertex], tz[SVertex], -1 / kf, tx[SFrontalEnd]);
        TriangleF(SVertex, SHorizontalEnd, SFrontalEnd, ObjectPen, ColorBrush(White));
        TriangleH(SVertex, SHorizontalEnd, SFrontalEnd, ObjectPen, ColorBrush(White));
        for (int i = SVertex; i <= SFrontalEnd; ++i) HollowBoth(i);
        TraceName(SlotX(170), SlotUp(85), -26, -10, "f", "(Q)");
        TraceName(hx, hy, 4, -4, "h", "(Q)");
        PlaneName(tx[SHorizontalEnd] - 6 * ScaleX, tz[SHorizontalEnd] - 34 * ScaleY, "S", "''");
        PlaneName(tx[SHorizontalEnd] + 2 * ScaleX, ty[SHorizontalEnd] - 30 * ScaleY, "S", "'");
        break;
    }
    case 4: {
        using namespace ParallelogramsSAndQ;
        PlacePoint(SSideStart, 40, 20, 65);
        PlacePoint(SSideEnd, 160, 90, 20);
        PlacePoint(SOppositeStart, 90, 5, 80);  // the side's start moved by (50, -15, 15)
        PlacePoint(SOppositeEnd, 210, 75, 35);  // its end moved the same
        const double slopeF = Slope(tx[SSideStart], tz[SSideStart], tx[SSideEnd], tz[SSideEnd]);
        const double slopeH = Slope(tx[SSideStart], ty[SSideStart], tx[SSideEnd], ty[SSideEnd]);
        PlacePoint(QSideStart, 140, 5, 90);
        tx[QSideEnd] = SlotX(110);
        tz[QSideEnd] = LineYAt(tx[QSideStart], tz[QSideStart], -1 / slopeF, tx[QSideEnd]);
        ty[QSideEnd] = LineYAt(tx[QSideStart], ty[QSideStart], -1 / slopeH, tx[QSideEnd]);
        // Q's opposite side is its first side moved 35 units to the right.
        for (int i : {QOppositeStart, QOppositeEnd}) {
            const int side = i - (QOppositeStart - QSideStart);
            tx[i] = tx[side] + 35 * ScaleX;
            tz[i] = tz[side];
            ty[i] = ty[side];
        }
        FillPolygon({tx[SSideStart], tz[SSideStart], tx[SSideEnd], tz[SSideEnd], tx[SOppositeEnd], tz[SOppositeEnd],
                     tx[SOppositeStart], tz[SOppositeStart]},
                    ThinPen(Black), ColorBrush(White));
        front.Line(ObjectPen, SSideStart, SSideEnd);
        front.Line(ObjectPen, SOppositeStart, SOppositeEnd);
        FillPolygon({tx[QSideStart], ty[QSideStart], tx[QSideEnd], ty[QSideEnd], tx[QOppositeEnd], ty[QOppositeEnd],
                     tx[QOppositeStart], ty[QOppositeStart]},
                    ObjectPen, ColorBrush(White));
        FillPolygon({tx[QSideStart], tz[QSideStart], tx[QSideEnd], tz[QSideEnd], tx[QOppositeEnd], tz[QOppositeEnd],
                     tx[QOppositeStart], tz[QOppositeStart]},
                    ObjectPen, ColorBrush(White));
        front.Line(ObjectPen, QSideStart, QSideEnd);
        plan.Line(ObjectPen, QSideStart, QSideEnd);
        front.Line(ObjectPen, QOppositeStart, QOppositeEnd);
        plan.Line(ObjectPen, QOppositeStart, QOppositeEnd);
        FillPolygon({tx[SSideStart], ty[SSideStart], tx[SSideEnd], ty[SSideEnd], tx[SOppositeEnd], ty[SOppositeEnd],
                     tx[SOppositeStart], ty[SOppositeStart]},
                    ObjectPen, ColorBrush(White));
        plan.Line(ObjectPen, SOppositeStart, SOppositeEnd);
        plan.Line(ObjectPen, SSideStart, SSideEnd);
        front.Line(DottedPen(Blue), SOppositeStart, SOppositeEnd);
        plan.Line(DottedPen(Blue), QSideStart, QSideEnd);
        plan.Line(DottedPen(Blue), QOppositeStart, QOppositeEnd);
        PlaneName(tx[SSideStart] - 4 * ScaleX, tz[SSideStart] - 34 * ScaleY, "S", "''");
        PlaneName(tx[SSideStart] - 4 * ScaleX, ty[SSideStart] + 4 * ScaleY, "S", "'");
        PlaneName(tx[QOppositeStart] + 4 * ScaleX, tz[QOppositeStart] - 30 * ScaleY, "Q", "''");
        PlaneName(tx[QOppositeStart] + 4 * ScaleX, ty[QOppositeStart] - 14 * ScaleY, "Q", "'");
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
