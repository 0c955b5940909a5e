// Illustration 13.8: the axis of affinity.  The triangle A'B'C' affine to a
// triangle ABC, the axis m horizontal: first with AC parallel to m, then
// with A' moved along the direction of affinity, then with that direction
// perpendicular to m, then for a triangle in general position; last, the
// segments parallel to the axis keep their length.  Points in design units,
// scaled when drawn.
#include "chapters/ch13/ch13.h"

#include <cmath>

namespace {

constexpr int StepCount = 25;

double X(double x) { return x * ScaleX; }
double Y(double y) { return y * ScaleY; }

// A point of the drawing in design units.
struct P {
    double x, y;
};
// The corners of stage 1 (and of stages 4-5): A, C, B and A', C', B'; the
// second triangle's A, C, B and A', C', B'.
P A() { return {tx[0], tz[0]}; }
P C() { return {tx[1], tz[1]}; }
P B() { return {tx[2], tz[2]}; }
P A1() { return {tx[3], ty[3]}; }
P C1() { return {tx[4], ty[4]}; }
P B1() { return {tx[5], ty[5]}; }
P A2() { return {tx[6], tz[6]}; }
P C2() { return {tx[7], tz[7]}; }
P B2() { return {tx[8], tz[8]}; }
P A2i() { return {tx[9], ty[9]}; }
P C2i() { return {tx[10], ty[10]}; }
P B2i() { return {tx[11], ty[11]}; }
P One() { return {OriginX, OriginY}; }
P OneOf2() { return {WorkX6, OriginY}; }

void Seg(int pen, P a, P b) {
    SelectSlot(pen);
    DrawLine(X(a.x), Y(a.y), X(b.x), Y(b.y));
}
void Path(int pen, P a, P b, P c) {
    Seg(pen, a, b);
    LineTo(ScreenDC, Trunc(X(c.x)), Trunc(Y(c.y)));
}
void Dots(std::initializer_list<P> points) {
    SelectSlot(185);
    for (const P& p : points) Dot13(X(p.x), Y(p.y));
}
void SmallDots(std::initializer_list<P> points) {
    SelectSlot(190);
    for (const P& p : points) DrawCircle(X(p.x), Y(p.y), 2 * ScaleY);
}
struct Name {
    P at;
    double dx, dy;
    const char* text;
};
void Names(double h, int style, std::initializer_list<Name> names) {
    SelectFont(0, Trunc(h * ScaleY), 0, style);
    for (const Name& n : names) TextAt(Trunc(X(n.at.x) + n.dx * ScaleX), Trunc(Y(n.at.y) + n.dy * ScaleY), n.text);
    ReleaseFont();
}
void Letters(std::initializer_list<Name> names) { Names(20, 3, names); }
void Digits(std::initializer_list<Name> names) { Names(16, 0, names); }

void Store(int k, P p) { QuadPts[k] = {Trunc(X(p.x)), Trunc(Y(p.y))}; }
// A filled triangle from QuadPts[first..first + 2]; the white brush is then
// selected again for the dots.
void Triangle(int first) {
    SelectSlot(205);
    SelectSlot(29);
    Polygon(ScreenDC, &QuadPts[first], 3);
    SelectSlot(85);
}
void Axis() {
    Seg(206, {0, OriginY}, {440, OriginY});
}
void AxisName() { Letters({{{20, OriginY}, 0, 3, "m"}}); }
double Slope(P a, P b) { return (b.y - a.y) / (b.x - a.x); }
P Meet(P a, double k1, P b, double k2) {
    IntersectLines(a.x, a.y, k1, b.x, b.y, k2);
    return {LineIsectX, LineIsectY};
}

void Step0() {
    SetCaption13("    13.8   Ось  родства");
    Slope25 = 2.5;
    OriginY = 240;
    Length1 = 50 * Slope25;
    tx[0] = 30;
    tz[0] = OriginY - 100;
    tx[1] = tx[0] + Length1;
    tz[1] = tz[0];
    IntersectCircles(tx[0], tz[0], Length1, tx[1], tz[1], Length1);
    tx[2] = IsectBX;
    tz[2] = IsectBY + 3;
    tx[3] = tx[0] + 0.5 * Length1;
    ty[3] = OriginY + 70;
    Slope1 = (ty[3] - tz[0]) / (tx[3] - tx[0]);
    Store(0, A());
    Store(1, C());
    Store(2, B());
    Axis();
    Triangle(0);
    Seg(211, A(), A1());
    Dots({A(), C(), B(), A1()});
    SetTextColor(ScreenDC, 0);
    Letters({{A(), -12, -24, "A"}, {C(), 4, -24, "C"}, {B(), -12, -22, "B"}, {A1(), -12, 5, "A'"}});
    AxisName();
    Text13_8Page1();
}

// Stage 1 drawn again complete, for the redraw of stage 3.
void StageOne() {
    Triangle(0);
    Triangle(3);
}

void Step11() {
    for (int i = 6; i <= 8; ++i) {
        tx[i] += 25;
        tz[i] += 35;
    }
    tx[9] = tx[6];
    ty[9] -= 20;
    // The moved corners are stored for the fill as well.
    Store(6, A2());
    Store(7, C2());
    Store(8, B2());
    ClearScreen();
    SetTextColor(ScreenDC, 0);
    Axis();
    StageOne();
    Triangle(6);
    Seg(211, A2(), A2i());
    Seg(211, C(), C1());
    Seg(211, B(), B1());
    Seg(211, A(), A1());
    Path(190, C(), One(), C1());
    Seg(183, B(), B1());
    Dots({A(), C(), B(), A1(), C1(), B1(), One(), A2(), C2(), B2(), A2i()});
    Letters({{A(), -12, -24, "A"}, {C(), 4, -24, "C"}, {B(), -12, -22, "B"}, {A1(), -12, 5, "A'"},
             {C1(), 7, 4, "C'"}, {B1(), 5, 2, "B'"}});
    AxisName();
    Digits({{One(), 0, -22, "1"}});
    Letters({{A2(), -12, -24, "A"}, {C2(), 4, -24, "C"}, {B2(), -12, -22, "B"}, {A2i(), 6, -22, "A'"}});
    Text13_8Page1();
    Text13_8Page2();
    Text13_8Page3(1);
    Text13_8Page4(0);
}

void ThirdTriangle() {
    Axis();
    Triangle(0);
}
void ThirdNames() {
    Letters({{A(), -16, -24, "A"}, {C(), 4, -23, "C"}, {B(), -12, -22, "B"}, {A1(), -12, 5, "A'"}});
    AxisName();
}

void Step17() {
    WorkX1 = 155;
    WorkY1 = 120;
    Length1 = 95;
    const double angles[3] = {135, 15, -105};
    for (int i = 0; i < 3; ++i) {
        tx[i] = WorkX1 + std::cos(Pi * angles[i] / 180) * Length1;
        tz[i] = WorkY1 + std::sin(Pi * angles[i] / 180) * Length1;
    }
    tx[3] = tx[0] + 60;
    ty[3] = OriginY + 70;
    Slope1 = Slope(A(), A1());
    Store(0, A());
    Store(1, C());
    Store(2, B());
    ClearScreen();
    ThirdTriangle();
    Seg(211, A(), A1());
    Dots({A(), C(), B(), A1()});
    ThirdNames();
    Text13_8Page1();
    Text13_8Page2();
    Text13_8Page3(1);
    Text13_8Page4(1);
    Text13_8Page5();
}

void Step22() {
    ClearScreen();
    ThirdTriangle();
    Triangle(3);
    Seg(211, A(), A1());
    Dots({A(), C(), B(), A1(), C1(), B1()});
    Letters({{A(), -16, -24, "A"}, {C(), 4, -23, "C"}, {B(), -12, -22, "B"}});
    AxisName();
    // In stages 4 and 5, B' is tx/ty[4] and C' is tx/ty[5].
    Letters({{A1(), -12, 5, "A'"}, {C1(), -12, 5, "B'"}, {B1(), 7, -12, "C'"}});
    Text13_8Page5();
}

}  // namespace

void Illustration13_8() {
    if (StepIndex == StepCount) return;
    switch (StepIndex) {
    case 0: Step0(); break;
    case 1:
        tx[4] = tx[3] + Length1;
        ty[4] = ty[3];
        Seg(211, C(), C1());
        Seg(205, A1(), C1());
        Dots({C1(), C(), A1()});
        Letters({{C1(), 7, 4, "C'"}});
        Text13_8Page2();
        break;
    case 2:
        Slope2 = Slope(B(), C());
        OriginX = (OriginY - tz[2]) / Slope2 + tx[2];
        Seg(190, C(), One());
        Dots({C(), C1(), One()});
        Digits({{One(), 0, -22, "1"}});
        break;
    case 3: {
        Slope3 = Slope(One(), C1());
        const P b = Meet(B(), Slope1, C1(), Slope3);
        tx[5] = b.x;
        ty[5] = b.y;
        Seg(190, One(), B1());
        Seg(211, B(), B1());
        Dots({B(), C1(), B1(), One()});
        Letters({{B1(), 5, 2, "B'"}});
        break;
    }
    case 4:
        Store(3, A1());
        Store(4, C1());
        Store(5, B1());
        Triangle(3);
        Seg(183, B(), B1());
        Dots({B(), C1(), B1(), A1()});
        break;
    case 5:
        for (int i = 0; i < 3; ++i) {
            tx[6 + i] = tx[i] + 210;
            tz[6 + i] = tz[i];
        }
        ty[9] = ty[3] + 60;
        tx[9] = tx[6] + (ty[9] - tz[6]) / Slope1;
        Store(6, A2());
        Store(7, C2());
        Store(8, B2());
        Triangle(6);
        Seg(211, A2(), A2i());
        Dots({A2(), C2(), B2(), A2i()});
        Letters({{A2(), -12, -24, "A"}, {C2(), 4, -24, "C"}, {B2(), -12, -22, "B"}, {A2i(), -12, 5, "A'"}});
        Text13_8Page3(0);
        break;
    case 6:
        tx[10] = tx[9] + Length1;
        ty[10] = ty[9];
        Seg(211, C2(), C2i());
        Seg(205, A2i(), C2i());
        Dots({C2i(), C2(), A2i()});
        Letters({{C2i(), 7, 4, "C'"}});
        break;
    case 7:
        WorkX6 = OriginX + 210;
        Seg(190, C2(), OneOf2());
        Dots({C2(), C2i(), OneOf2()});
        Digits({{OneOf2(), 0, -22, "1"}});
        break;
    case 8: {
        Slope3 = Slope(OneOf2(), C2i());
        const P b = Meet(B2(), Slope1, C2i(), Slope3);
        tx[11] = b.x;
        ty[11] = b.y;
        Seg(190, OneOf2(), B2i());
        Seg(211, B2(), B2i());
        Dots({B2(), C2i(), B2i(), OneOf2()});
        Letters({{B2i(), 5, 2, "B'"}});
        break;
    }
    case 9:
        Store(9, A2i());
        Store(10, C2i());
        Store(11, B2i());
        Triangle(9);
        Seg(183, B2(), B2i());
        Dots({B2(), C2i(), B2i(), A2i(), OneOf2()});
        break;
    case 10: Text13_8Page4(0); break;
    case 11: Step11(); break;
    case 12:
        tx[10] = tx[7];
        ty[10] = ty[9];
        Seg(211, C2(), C2i());
        Seg(205, A2i(), C2i());
        Dots({C2i(), C2(), A2i()});
        Letters({{C2i(), -24, -22, "C'"}});
        break;
    case 13:
        WorkX6 = (OriginY - tz[7]) / Slope2 + tx[7];
        Seg(190, C2(), OneOf2());
        Dots({C2(), OneOf2()});
        Digits({{OneOf2(), 0, -22, "1"}});
        break;
    case 14:
        Slope3 = Slope(OneOf2(), C2i());
        tx[11] = tx[8];
        ty[11] = OriginY + Slope3 * (tx[8] - WorkX6);
        Seg(190, OneOf2(), B2i());
        Seg(211, B2(), B2i());
        Dots({B2(), A2i(), B2i(), C2i(), OneOf2()});
        Letters({{B2i(), 5, 2, "B'"}});
        break;
    case 15:
        Store(9, A2i());
        Store(10, C2i());
        Store(11, B2i());
        Triangle(9);
        Seg(211, B2(), B2i());
        Dots({B2(), C2i(), B2i(), A2i(), OneOf2()});
        break;
    case 16:
        Text13_8Page4(1);
        Text13_8Page5();
        break;
    case 17: Step17(); break;
    case 18: {
        Slope2 = Slope(A(), B());
        WorkX6 = (OriginY - tz[0]) / Slope2 + tx[0];
        Slope3 = Slope(OneOf2(), A1());
        const P b = Meet(B(), Slope1, OneOf2(), Slope3);
        tx[4] = b.x;
        ty[4] = b.y;
        Seg(211, B(), C1());
        Path(190, A(), OneOf2(), C1());
        SelectSlot(85);
        Dots({A1(), A(), B(), OneOf2(), C1()});
        Digits({{OneOf2(), -11, -21, "1"}});
        Letters({{C1(), -12, 5, "B'"}});
        break;
    }
    case 19:
        Slope4 = Slope(C(), B());
        WorkX7 = (OriginY - tz[1]) / Slope4 + tx[1];
        Path(190, C(), {WorkX7, OriginY}, C1());
        Dots({{WorkX7, OriginY}, C1(), C()});
        Digits({{{WorkX7, OriginY}, 0, -21, "2"}});
        break;
    case 20: {
        Slope5 = Slope({WorkX7, OriginY}, C1());
        const P c = Meet(C(), Slope1, {WorkX7, OriginY}, Slope5);
        tx[5] = c.x;
        ty[5] = c.y;
        Seg(211, C(), B1());
        Dots({B1(), C()});
        Letters({{B1(), 7, -12, "C'"}});
        break;
    }
    case 21:
        Store(3, A1());
        Store(4, C1());
        Store(5, B1());
        Triangle(3);
        Seg(183, B(), C1());
        Dots({B(), A1(), C1(), B1()});
        break;
    case 22: Step22(); break;
    case 23: {
        tx[10] = (tz[1] - tz[0]) / Slope2 + tx[0];
        const P d = {tx[10], tz[1]};
        const P d1 = Meet(d, Slope1, A1(), Slope3);
        tx[11] = d1.x;
        ty[11] = d1.y;
        Seg(210, d, C());
        Seg(210, B1(), d1);
        Seg(211, d, d1);
        Dots({C(), B1()});
        SmallDots({d, d1});
        break;
    }
    case 24: {
        tz[12] = 0.6 * tz[1] + 0.4 * tz[2];
        tx[12] = (tz[12] - tz[0]) / Slope2 + tx[0];
        tx[13] = (tz[12] - tz[1]) / Slope4 + tx[1];
        const P e = {tx[12], tz[12]}, f = {tx[13], tz[12]};
        const P e1 = Meet(e, Slope1, C1(), Slope3);
        const P f1 = Meet(f, Slope1, C1(), Slope5);
        tx[14] = e1.x;
        ty[14] = e1.y;
        tx[15] = f1.x;
        ty[15] = f1.y;
        Seg(210, e, f);
        Seg(210, f1, e1);
        Seg(211, e, e1);
        Seg(211, f, f1);
        SmallDots({e, f, e1, f1});
        break;
    }
    default: break;
    }
    ++StepIndex;
}
