// Illustration 15.30: metric problems in perspective, each on a cleared
// screen.  The true length of a segment AB given by its perspective and
// secondary projection, its vertical plane rotated into the picture with a
// measuring point (steps 0-11); the true size of a plane angle ABC, its
// plane rotated into the picture about its vanishing line (steps 12-21);
// the perspective of a square of the object plane from one side, with the
// vertical distance point U (steps 22-31).  Each problem computes its
// points at its first step; the steps draw from their device copy.
#include "chapters/ch15/ch15_29.h"

#include <cmath>

namespace {

constexpr int StepCount = 32;
constexpr double Dot25 = 2.5;

const Drawing d(DesignUnits);
const Slots q;

#define I18 18

void Blue(std::initializer_list<Pt> points) { Dots(Thin(4), ColorBrush(4), points, Dot25); }
void White(std::initializer_list<Pt> points) { Dots(Thin(4), ColorBrush(14), points, Dot25); }
void WhiteAt(std::initializer_list<int> points) { q.Dots(Thin(4), ColorBrush(14), points, Dot25); }

// A line across the whole client area at a device y.
void AcrossAt(double y) { Line({0, y}, {static_cast<double>(ScreenWidth), y}); }

// ------------------------------------------- problem 1: a segment's length
enum : int { P1 = 0, D1 = 1, A1 = 2, B1 = 3, A = 4, B = 5, Base = 6, FU = 10, Mx = 11, A0 = 12, B0 = 13, Ax = 15 };

void ComputeLength() {
    Slope25 = 1.05;
    const double s = Slope25;
    d.Set(P1, 315, 315);
    d.Set(D1, 315 - 210 * s, 315);
    d.Set(A1, 315 - 40 * s, 315 + 102 * s);
    d.Set(B1, 315 + 60 * s, 315 + 150 * s);
    d.Set(A, tx[A1], ty[A1] - 150 * s);
    d.Set(B, tx[B1], ty[A1] - 200 * s);
    ty[Base] = 315 + 200 * s;
    const double kPlan = (ty[A1] - ty[B1]) / (tx[A1] - tx[B1]);
    const Pt horizon = {0, ty[P1]}, base = {0, ty[Base]};
    tx[FU] = Meet(d.Stored(A1), kPlan, horizon, 0).x;
    ty[FU] = ty[P1] - (tx[P1] - tx[D1]) - 35;
    Length1 = std::sqrt((tx[FU] - tx[P1]) * (tx[FU] - tx[P1]) + (ty[FU] - ty[P1]) * (ty[FU] - ty[P1])) + 1;
    tx[Mx] = tx[FU] + Length1;
    ty[Mx] = ty[P1];
    const Pt m = d.Stored(Mx);
    for (int k = 0; k < 2; ++k) {
        const int plan = A1 + k, space = A + k, into = A0 + k;
        tx[into] = Meet(m, (ty[P1] - ty[plan]) / (m.x - tx[plan]), base, 0).x;
        ty[into] = ty[P1] + (tx[into] - m.x) * (ty[P1] - ty[space]) / (m.x - tx[space]);
    }
    tx[Ax] = Meet(d.Stored(A1), kPlan, base, 0).x;
    const double kAB = d.Slope(A, B);
    ty[Ax] = ty[A] + kAB * (tx[Ax] - tx[A]);
    // The feet of the arrows on A1B1, AB and A0B0 at the x of M.
    d.Set(16, m.x, ty[A1] + kPlan * (m.x - tx[A1]));
    d.Set(17, m.x, ty[A] + kAB * (m.x - tx[A]));
    d.Set(18, m.x, ty[A0] + d.Slope(A0, B0) * (m.x - tx[A0]));
    ToDevice15(0, 99);
}

Pt Ph() { return q.P(P1); }
Pt Dh() { return q.XY(D1, P1); }
Pt Fh() { return q.XY(FU, P1); }
Pt Ud() { return q.XY(P1, FU); }
Pt Mh() { return q.XY(Mx, P1); }
Pt OnBase(int i) { return q.XY(i, Base); }

void Step0() {
    SetCaption("    15.30  Метрические  задачи");
    ComputeLength();
    ClearScreen();
    SelectSlot(Thin(0));
    AcrossAt(Ph().y);
    AcrossAt(q.P(Base).y);
    q.Line(Thick(4), A1, B1);
    q.Line(A, B);
    q.Line(Thin(2), A1, A);
    q.Line(B1, B);
    Blue({Ph(), Dh()});
    WhiteAt({A1, B1, A, B});
    SetTextColor(ScreenDC, 0);
    Letters(I18, {L(Pt{0, Ph().y}, 5, 3, "h"), L(Pt{0, q.P(Base).y}, 5, -20, "k"), L(P1, -15, -20, "P"),
                  L(Dh(), -15, -20, "D"), L(A1, -2, 5, "A"), L(B1, 2, 5, "B"), L(A, -7, -22, "A"),
                  L(B, 3, -22, "B")});
    Upright(15, {L(A1, 8, 15, "1"), L(B1, 12, 15, "1")});
    Text15_30Page1();
}

void Step1() {
    Line(Thin(4), Dev(450, 55), {static_cast<double>(ScreenWidth), Sy(55)});
    Line(q.P(A1), Fh());
    White({Fh(), q.P(A1)});
    Letters(I18, {L(Fh(), -10, -20, "F")});
    Text15_30Page2();
}

void Step2() {
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    Line(Ph(), Ud());
    Dot(Ud(), Dot25);
    SelectSlot(Thin(0));
    Line(At(Dh(), 98, -6), At(Dh(), 102, 6));
    Line({Ph().x - Sx(6), Ud().y + Sy(92)}, {Ph().x + Sx(6), Ud().y + Sy(88)});
    Letters(I18, {L(Ud(), -20, -11, "U")});
}

void Step3() {
    Line(Thin(9), Fh(), Ud());
    Blue({Ud()});
    White({Fh()});
    Letters(I18, {L(Pt{Ph().x, Ud().y}, -93, 60, "R")});
}

void Step4() {
    SelectSlot(Thin(9));
    ArcAbout(Fh(), Length1, Mh(), Ud());
    Blue({Ud()});
    White({Mh()});
    Letters(I18, {L(Mh(), 8, -20, "E")});
}

void Step5() {
    Line(Thick(4), OnBase(A0), OnBase(B0));
    SelectSlot(Thin(4));
    Line(Mh(), OnBase(A0));
    Line(Mh(), OnBase(B0));
    White({Mh(), OnBase(A0), OnBase(B0), q.P(A1), q.P(B1)});
    Letters(I18, {L(OnBase(A0), -3, 5, "A"), L(OnBase(B0), -3, 5, "B")});
    Upright(14, {L(OnBase(A0), 8, 15, "1"), L(OnBase(B0), 8, 15, "1"), L(OnBase(A0), 8, 3, "0"),
                 L(OnBase(B0), 8, 3, "0")});
}

void Step6() {
    q.Line(Thick(4), A0, B0);
    SelectSlot(Thin(2));
    Line(OnBase(A0), q.P(A0));
    Line(OnBase(B0), q.P(B0));
    SelectSlot(Thin(4));
    Line(Mh(), q.P(A0));
    Line(Mh(), q.P(B0));
    White({Mh(), OnBase(A0), OnBase(B0), q.P(A0), q.P(B0), q.P(A), q.P(B)});
    Letters(I18, {L(A0, -6, -22, "A"), L(B0, -6, -21, "B")});
    Upright(14, {L(A0, 5, -24, "0"), L(B0, 6, -23, "0")});
    Text15_30Page3();
}

void Step7() {
    Line(Thin(4), q.P(B1), OnBase(Ax));
    White({q.P(B1), OnBase(Ax)});
    Upright(16, {L(OnBase(Ax), -2, 4, "1")});
}

void Step8() {
    Line(Thick(6), OnBase(Ax), {q.P(Ax).x, q.P(Ax).y - Sy(25)});
    White({OnBase(Ax)});
    Letters(I18, {L(Pt{q.P(Ax).x, q.P(Base).y}, -12, -150, "l")});
}

void Step9() {
    Line(Thin(4), q.P(B), q.P(Ax));
    WhiteAt({Ax, B});
    Upright(16, {L(Ax, -12, -20, "2")});
}

void Step10() {
    Line(Thin(4), q.P(B0), q.P(Ax));
    WhiteAt({Ax, B0});
}

void Step11() {
    SelectSlot(Thin(4));
    Line(OnBase(Mx), q.XY(Mx, 16));
    Line(q.XY(Mx, 17), q.XY(Mx, 18));
    DrawCircleNeedle(tx[Mx], ty[18], 10, 1000, 1);
    DrawCircleNeedle(tx[Mx], ty[Base], 12, 1000, 0);
}

// ---------------------------------------------- problem 2: a plane angle
enum : int { P2 = 0, D2 = 1, A12 = 2, B12 = 3, C12 = 4, A2 = 5, B2 = 6, C2 = 7, E2 = 8, F2 = 9, M2 = 12 };
enum : int { SBar = 20, SBar2 = 21 };

void ComputeAngle() {
    Slope25 = 0.9;
    Slope1 = 0.75;
    const double s = Slope25, g = Slope1;
    d.Set(P2, 330, 390);
    d.Set(D2, tx[P2] - 180, 390);
    Length1 = tx[P2] - tx[D2];
    d.Set(A12, tx[P2] + 150 * s, ty[P2] + 160 * s);
    d.Set(B12, tx[A12] - 100 * s, ty[A12] - 40 * s);
    d.Set(C12, tx[B12] + 15 * s, ty[B12] - 30 * s);
    d.Set(A2, tx[A12], ty[P2] - 100 * s);
    d.Set(B2, tx[B12], ty[A2] + 20 * s);
    d.Set(C2, tx[C12], ty[A2] - 40 * s);
    const double kPB = d.Slope(A12, B12), kPC = d.Slope(A12, C12);
    Length2 = 30;
    PointAlong(d, 30, A12, kPB, Length2, SmallerX);
    PointAlong(d, 31, A12, kPC, Length2, SmallerX);
    const Pt horizon = {0, ty[P2]};
    tx[E2] = Meet(d.Stored(A12), kPB, horizon, 0).x;
    tx[F2] = Meet(d.Stored(A12), kPC, horizon, 0).x;
    const double kB = d.Slope(A2, B2), kC = d.Slope(A2, C2);
    PointAlong(d, 32, A2, kB, Length2, SmallerX);
    PointAlong(d, 33, A2, kC, Length2, SmallerX);
    ty[E2] = ty[A2] + kB * (tx[E2] - tx[A2]);
    ty[F2] = ty[A2] + kC * (tx[F2] - tx[A2]);
    const Pt e = d.Stored(E2), f = d.Stored(F2);
    d.Set(10, e.x + 0.1 * (e.x - f.x), e.y + 0.1 * (e.y - f.y));
    d.Set(11, f.x + 0.1 * (f.x - e.x), f.y + 0.1 * (f.y - e.y));
    const double kEF = d.Slope(E2, F2), kN = -1 / kEF;
    d.Meet(M2, 10, kEF, P2, kN);
    PointAlong(d, 13, M2, kEF, 12, LargerX);
    PointAlong(d, 15, M2, kN, 12, LargerX);
    PointAlong(d, 14, 15, kEF, 12, LargerX);
    PointAlong(d, 16, P2, kN, 12, SmallerX);
    PointAlong(d, 17, 16, kEF, 12, SmallerX);
    PointAlong(d, 18, P2, kEF, 12, SmallerX);
    d.Set(19, tx[P2] + Length1 * std::cos(155 * Pi / 180), ty[P2] + Length1 * std::sin(155 * Pi / 180));
    PointAlong(d, SBar, P2, kEF, Length1, SmallerX);
    PointAlong(d, SBar2, M2, kN, Distance(d, M2, SBar) - 17, SmallerX);
    Length4 = 40;
    PointAlong(d, 23, SBar2, d.Slope(SBar2, E2), Length4, LargerX);
    PointAlong(d, 24, SBar2, d.Slope(SBar2, F2), Length4, LargerX);
    // The sketch of the space at the lower right.
    d.Set(40, 550, 500);
    d.Set(41, tx[40] + 200 * g, ty[40] - 100 * g);
    d.Set(42, tx[41] + 110 * g, ty[41] + 45 * g);
    d.Set(43, tx[42] - tx[41] + tx[40], ty[42] - ty[41] + ty[40]);
    Lerp(d, 44, 40, 41, 0.6);
    Lerp(d, 45, 43, 42, 0.6);
    d.Set(46, tx[45], ty[45] - 180 * s);
    d.Set(47, tx[44], ty[44] - 180 * s);
    d.Set(48, tx[44], ty[44] - 80 * s);
    d.Set(49, tx[45], ty[45] - 80 * s);
    d.Set(50, (tx[40] + 0.1 * (tx[41] - tx[40]) + tx[43] + 0.1 * (tx[42] - tx[43])) / 2,
          (ty[40] + 0.1 * (ty[41] - ty[40]) + ty[43] + 0.1 * (ty[42] - ty[43])) / 2);
    d.Set(51, tx[50], ty[50] - 80 * s);
    Lerp(d, 52, 48, 49, 0.5);
    Lerp(d, 53, 44, 45, 0.5);
    d.Set(54, tx[47], ty[47] + 50 * s);
    d.Set(55, tx[46], ty[46] + 10 * s);
    Lerp(d, 56, 54, 55, 0.15);
    Lerp(d, 57, 54, 55, 0.6);
    Lerp(d, 58, 56, 57, 0.6);
    d.Set(60, tx[41] + 50, ty[41] - 10);
    PointAlong(d, 61, 60, d.Slope(51, 56), 40, LargerX);
    PointAlong(d, 62, 60, d.Slope(51, 57), 50, LargerX);
    ToDevice15(0, 99);
}

Pt E1() { return q.XY(E2, P2); }
Pt F1() { return q.XY(F2, P2); }

void Step12() {
    ComputeAngle();
    ClearScreen();
    SelectSlot(Thin(0));
    Line({0, q.P(P2).y}, {Sx(500), q.P(P2).y});
    ArcAbout(q.P(A12), Length2, q.P(31), q.P(30));
    ArcAbout(q.P(A2), Length2, q.P(33), q.P(32));
    q.Path(Thick(4), {B12, A12, C12});
    q.Path(Thick(4), {B2, A2, C2});
    SelectSlot(Thin(2));
    for (int k = 0; k < 3; ++k) q.Line(A12 + k, A2 + k);
    q.Dots(Thin(4), ColorBrush(4), {P2, D2}, Dot25);
    WhiteAt({A12, B12, C12, A2, B2, C2});
    Letters(I18, {L(Pt{0, q.P(P2).y}, 7, 4, "h"), L(P2, 4, -20, "P"), L(D2, 4, -20, "D"), L(A12, 8, -6, "A"),
                  L(B12, -4, 5, "B"), L(C12, 6, -14, "C"), L(A2, 8, -6, "A"), L(B2, -14, 4, "B"),
                  L(C2, 3, -18, "C")});
    Upright(14, {L(A12, 18, 3, "1"), L(B12, 6, 14, "1"), L(C12, 16, -5, "1")});
    Text15_30Page4();
}

// The pictorial sketch: the object plane, the picture plane, the viewpoint
// S, its rays to E and F and the angle at A.
void Step13() {
    SelectSlot(Thin(4));
    SelectSlot(22);
    q.Polygon({40, 41, 42, 43});
    SelectSlot(20);
    q.Polygon({44, 45, 46, 47});
    q.Path(Thin(4), {44, 41, 42});
    q.Line(48, 49);
    q.Path(Thick(4), {56, 51, 57});
    q.Path(Thick(4), {61, 60, 62});
    q.Line(Thick(9), 51, 58);
    q.Line(Thick(6), 54, 55);
    SelectSlot(ColorBrush(14));
    q.Path(Thin(4), {50, 51, 52, 53, 50});
    q.Line(54, 55);
    q.Line(52, 58);
    q.Dots({50, 51, 52, 56, 57, 60}, Dot25);
    Letters(16, {L(49, 6, -4, "h"), L(52, 4, -17, "P"), L(60, 6, -2, "A"), L(61, -5, -17, "B"), L(62, -3, -17, "C"),
                 L(51, -15, -8, "S"), L(56, -3, -19, "E"), L(57, -3, -19, "F"), L(58, -4, -18, "M")});
    Labels(16, 0, 1, {L(42, -9, 10, "P")});
    Labels(14, 0, 1, {L(42, 1, 19, "1")});
    Text15_30Page5();
}

void Step14() {
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(170)));
    SelectSlot(Thin(4));
    Line(q.P(B12), E1());
    Line(q.P(C12), F1());
    White({q.P(B12), q.P(C12), E1(), F1()});
    Letters(I18, {L(E1(), -10, 4, "E"), L(F1(), -18, -24, "F")});
    Upright(14, {L(E1(), 0, 13, "1"), L(F1(), -9, -14, "1")});
    Text15_30Page4();
    Text15_30Page6();
}

// B to E and C to F in the pen the pages left: black after them, blue when
// the text is hidden.
void Step15() {
    q.Line(B2, E2);
    q.Line(C2, F2);
    SelectSlot(Thin(2));
    Line(E1(), q.P(E2));
    Line(F1(), q.P(F2));
    White({E1(), F1(), q.P(E2), q.P(F2), q.P(B2), q.P(C2)});
    Letters(I18, {L(E2, -18, -15, "E"), L(F2, -6, -22, "F")});
}

void Step16() {
    q.Line(Thick(6), 10, 11);
    WhiteAt({E2, F2});
    Letters(I18, {L(E2, 40, -64, "m")});
}

void Step17() {
    q.Line(Thin(4), P2, M2);
    WhiteAt({M2});
    q.Path(Thin(0), {13, 14, 15});
    Letters(I18, {L(M2, -28, -8, "M")});
}

void Step18() {
    q.Path(Thin(0), {16, 17, 18});
    SelectSlot(Thin(9));
    const Pt p = q.P(P2), dd = q.P(D2);
    Arc(ScreenDC, Trunc(dd.x), Trunc(p.y - Sy(Length1)), Trunc(p.x + Sx(Length1)), Trunc(p.y + Sy(Length1)),
        Trunc(dd.x), Trunc(dd.y), Trunc(q.P(SBar).x), Trunc(q.P(SBar).y));
    DrawCircleNeedle(tx[19], ty[19], 13, -1 / std::tan(155 * Pi / 180) + 0.46, 0);
    q.Line(Thin(4), P2, SBar);
    WhiteAt({SBar});
    Line(Thin(0), q.Off(SBar, -5, 8), q.Off(SBar, 7, 8));
    Letters(I18, {L(SBar, -5, 8, "S")});
}

void Step19() {
    q.Line(Thick(9), M2, SBar);
    WhiteAt({M2, SBar});
    Letters(I18, {L(M2, -8, 90, "R")});
}

void Step20() {
    q.Line(Thick(9), M2, SBar2);
    WhiteAt({M2, SBar, SBar2});
    SelectSlot(Thin(0));
    Line(q.Off(SBar2, -20, -10), q.Off(SBar2, -7, -10));
    Line(q.Off(SBar2, -20, -13), q.Off(SBar2, -7, -13));
    Letters(I18, {L(SBar2, -20, -10, "S"), L(SBar2, 70, 100, "R")});
}

void Step21() {
    SelectSlot(Thin(0));
    ArcAbout(q.P(SBar2), Length4, q.P(23), q.P(24));
    q.Path(Thick(4), {E2, SBar2, F2});
    WhiteAt({SBar2, E2, F2});
    Labels(18, 1, 3, {L(SBar2, 15, 32, "j")});
}

// ------------------------------------------- problem 3: a square's sides
enum : int { P3 = 0, DU = 1, A3 = 2, B3 = 3, E3 = 4, F3 = 5, K3 = 6, C3 = 7, G3 = 8 };

void ComputeSquare() {
    Slope25 = 0.9;
    const double s = Slope25;
    d.Set(P3, 280, 330);
    d.Set(DU, tx[P3] - 140, ty[P3] - 152);
    d.Set(A3, tx[P3] - 120 * s, ty[P3] + 230 * s);
    d.Set(B3, tx[A3] + 170 * s, ty[A3] - 100 * s);
    const Pt horizon = {0, ty[P3]}, u = {tx[P3], ty[DU]};
    tx[E3] = Meet(d.Stored(A3), d.Slope(A3, B3), horizon, 0).x;
    const double kUE = (u.y - ty[P3]) / (tx[P3] - tx[E3]);
    tx[F3] = Meet(u, -1 / kUE, horizon, 0).x;
    const Pt e = {tx[E3], ty[P3]}, f = {tx[F3], ty[P3]};
    const double ue = std::hypot(e.x - u.x, e.y - u.y), uf = std::hypot(f.x - u.x, f.y - u.y);
    tx[K3] = f.x + (e.x - f.x) * uf / (uf + ue);
    ty[E3] = ty[F3] = ty[K3] = ty[P3];
    d.Meet(C3, K3, d.Slope(K3, A3), F3, d.Slope(F3, B3));
    d.Meet(G3, E3, d.Slope(E3, C3), F3, d.Slope(F3, A3));
    d.Set(9, u);
    const double kUK = d.Slope(9, K3), kUF = d.Slope(9, F3);
    PointAlong(d, 10, 9, kUE, 50, LargerX);
    PointAlong(d, 11, 9, kUK, 50, LargerX);
    PointAlong(d, 12, 9, kUK, 60, LargerX);
    PointAlong(d, 13, 9, kUF, 60, SmallerX);
    PointAlong(d, 15, 9, kUE, 16, LargerX);
    PointAlong(d, 16, 9, kUF, 14, SmallerX);
    PointAlong(d, 17, 16, kUE, 16, LargerX);
    ToDevice15(0, 99);
}

Pt P3d() { return q.P(P3); }
Pt D3() { return q.XY(DU, P3); }
Pt U3() { return q.XY(P3, DU); }

void Step22() {
    ComputeSquare();
    ClearScreen();
    Line(Thin(0), {0, P3d().y}, {Sx(560), P3d().y});
    Blue({P3d(), D3()});
    q.Line(Thick(4), A3, B3);
    WhiteAt({A3, B3});
    Letters(I18, {L(Pt{0, P3d().y}, 10, 3, "h"), L(P3, -15, -20, "P"), L(A3, -18, -8, "A"), L(B3, -2, 4, "B"),
                  L(D3(), 6, -20, "D")});
    Text15_30Page7();
}

void Step23() {
    q.Line(Thin(4), B3, E3);
    WhiteAt({B3, E3});
    Letters(I18, {L(E3, 6, -20, "E")});
    Text15_30Page8();
}

void Step24() {
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    Line(P3d(), U3());
    Line(At(P3d(), -60, -5), At(P3d(), -64, 5));
    Line(At(P3d(), -5, -66), At(P3d(), 5, -70));
    Dot(U3(), Dot25);
    Letters(I18, {L(U3(), -21, -8, "U")});
}

void Step25() {
    SelectSlot(ColorBrush(14));
    Line(Thin(4), U3(), q.P(E3));
    WhiteAt({E3});
}

void Step26() {
    Line(Thin(4), U3(), q.P(F3));
    WhiteAt({F3});
    q.Path(Thin(0), {15, 17, 16});
    Letters(I18, {L(F3, -12, -20, "F")});
}

void Step27() {
    q.Line(Thin(4), A3, F3);
    q.Line(B3, F3);
    WhiteAt({F3, A3, B3});
}

void Step28() {
    Line(Thin(4), U3(), q.P(K3));
    WhiteAt({K3});
    SelectSlot(Thin(0));
    ArcAbout(U3(), 50, q.P(11), q.P(10));
    ArcAbout(U3(), 60, q.P(13), q.P(12));
    SelectSlot(ColorBrush(14));
    Dot(q.Off(10, 0, 20), 2.5);
    Letters(I18, {L(K3, 8, -20, "K")});
    Upright(16, {L(10, -18, 17, "45")});
}

void Step29() {
    q.Line(Thin(0), K3, A3);
    q.Dots(Thin(0), ColorBrush(14), {K3, A3, C3}, Dot25);
    Letters(I18, {L(C3, -5, 6, "C")});
}

void Step30() {
    q.Line(Thin(0), E3, G3);
    q.Dots(Thin(0), ColorBrush(14), {E3, C3, G3}, Dot25);
    Letters(I18, {L(G3, -20, -8, "G")});
}

void Step31() {
    q.Path(Thick(4), {A3, G3, C3, B3});
    WhiteAt({C3, G3, A3, B3});
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10,
    Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21,
    Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31,
};

}  // namespace

void Illustration15_30() { RunStep(Steps); }
