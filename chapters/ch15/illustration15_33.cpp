// Illustration 15.33: four further problems, each on a cleared screen.
// 1. The perspective, the secondary projection, the trace and the vanishing
//    point of a segment given by its orthogonal projections (the picture
//    drawn twice as large beside the views).
// 2. An angle of 60 degrees in a plane given by a line and a point: the
//    vanishing line of the plane as the axis about which the viewpoint is
//    rabatted into the picture.
// 3. The principal distance for which a given angle is right: the
//    rabatted viewpoint on the half circle over the vanishing line.
// 4. The principal point and distance from the perspective of a square.
// Points in design units in tx, ty; every drawing reads their device copy.
#include "chapters/ch15/ch15_32.h"

#include <cmath>

namespace {

constexpr int StepCount = 44;
constexpr double R = 2.5;   // the radius of every point mark

const Drawing d(DesignUnits);
const Slots q;


#define Symbol17 17, 1, 0
#define Symbol18 18, 1, 0

// ===================================== problem 1: the perspective of AB
// Entries: 0 the origin O; 1, 2 the axis's ends (X, Y); 3 the field's top
// left, 4 its bottom right; 5 the end of the Z axis; 6-9 A2, A1, B2, B1;
// 10-13 S2, S1, P2, P1; 14 S'1, 15 P'1 (the foot of the principal vertical
// on k), 16 the left end of k, 17 P on the horizon; 18-21 the plan points
// 1-4 on the plan trace k; 22-25 the picture points 1-4; 26, 27 the tops of
// the true heights; 28 A'1, 29 B'1, 30 A', 31 B'; 32 N1, 33 F1, 34 N, 35 F.
constexpr double M1 = 1.9;   // the picture's magnification

void ComputeProblem1() {
    const double s = 1.1;
    d.Set(0, 205, 285);
    d.Set(1, tx[0] - 170 * s, ty[0]);
    d.Set(2, tx[0] + 170 * s, ty[0]);
    d.Set(3, tx[1], ty[0] + 30 * s);
    d.Set(4, tx[2], ty[3] + 180 * s);
    d.Set(5, tx[0], ty[0] - 180 * s);
    d.Set(6, tx[0] + 30 * s, ty[0] - 35 * s);
    d.Set(7, tx[6], ty[3] + 30 * s);
    d.Set(8, tx[6] + 110 * s, ty[6] - 80 * s);
    d.Set(9, tx[8], ty[7] + 90 * s);
    d.Set(10, tx[0] - 100 * s, ty[0] - 60 * s);
    d.Set(11, tx[10], ty[3] + 80 * s);
    d.Set(12, tx[0], ty[10]);
    d.Set(13, tx[0], ty[11]);
    // The picture: base line k at y 335 from x 407, the principal vertical
    // 190 to its right; plan ordinates and heights magnified M1 times.
    const double kY = 335, kX = tx[2] + 15, px = kX + 190;
    d.Set(14, px, kY + (tx[0] - tx[10]) * M1);
    d.Set(15, px, kY);
    d.Set(16, kX, kY);
    d.Set(17, px, kY - (ty[0] - ty[10] - 2) * M1);
    d.Set(18, tx[0], ty[7]);
    d.Set(19, tx[0], ty[11] + (tx[0] - tx[11]) * d.Slope(11, 7));
    d.Set(20, tx[0], ty[11] + (tx[0] - tx[11]) * d.Slope(11, 9));
    d.Set(21, tx[0], ty[9]);
    for (int i = 0; i < 4; ++i) d.Set(22 + i, px - (ty[11] - ty[18 + i]) * M1, kY);
    d.Set(26, tx[22], kY - (ty[0] - ty[6]) * M1);
    d.Set(27, tx[25], kY - (ty[0] - ty[8]) * M1);
    OnLineAtX(28, 17, 22, tx[23]);
    OnLineAtX(29, 17, 25, tx[24]);
    OnLineAtX(30, 17, 26, tx[23]);
    OnLineAtX(31, 17, 27, tx[24]);
    const double k1 = d.Slope(28, 29);
    IntersectLines(tx[28], ty[28], k1, 0, kY, 0);
    d.Set(32, LineIsectX, LineIsectY);
    IntersectLines(tx[28], ty[28], k1, 0, ty[17], 0);
    d.Set(33, LineIsectX, LineIsectY);
    OnLineAtX(34, 31, 30, tx[32]);
    OnLineAtX(35, 31, 30, tx[33]);
    ToDevice15(0, 99);
}

// A line from entry i to the right edge of the client area.
void ToRightEdge(int pen, int i) { Line(pen, q.P(i), {static_cast<double>(ScreenWidth), q.P(i).y}); }

void Step0() {
    SetCaption("    15.33  Разные  задачи");
    SetTextColor(ScreenDC, 0);
    ComputeProblem1();
    SelectSlot(Thin(14));
    SelectSlot(RayPlaneBrush);
    Rectangle(ScreenDC, q.P(3).x, q.P(3).y, q.P(4).x, q.P(4).y);
    q.Line(Thin(0), 1, 2);
    Line(q.XY(0, 3), At(q.XY(0, 4), 0, 30));
    q.Line(0, 5);
    Line(Thick(0), q.XY(0, 3), q.XY(0, 4));
    q.Line(Thick(4), 6, 8);
    q.Line(7, 9);
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    q.Line(10, 12);
    q.Line(11, 13);
    q.Dots({10, 11}, R);
    q.Line(Thin(2), 6, 7);
    q.Line(8, 9);
    q.Line(10, 11);
    Rings(q, {6, 7, 8, 9, 12, 13}, R);
    const Pt axisLeft = q.P(1), axisRight = q.P(2), fieldLeftBottom = q.XY(1, 4), oBottom = q.XY(0, 4);
    Upright(18, {L(axisLeft, 5, -20, "X"), L(q.XY(0, 5), -15, 3, "Z"), L(axisRight, -15, -20, "Y"),
                 L(fieldLeftBottom, 10, -25, "П"), L(oBottom, -15, 12, "Y")});
    Letters(18, {L(6, -5, -30, "A"), L(7, -5, 6, "A"), L(8, -5, -25, "B"), L(9, -5, 6, "B"),
                 L(10, -24, -12, "S"), L(11, -24, -12, "S"), L(12, -19, -25, "P"), L(13, -19, -25, "P"),
                 L(oBottom, 8, -25, "k")});
    Upright(14, {L(fieldLeftBottom, 22, -16, "1"), L(7, 5, 16, "1"), L(9, 5, 16, "1"), L(6, 5, -20, "2"),
                 L(8, 5, -15, "2"), L(10, -14, -2, "2"), L(11, -14, -2, "1"), L(12, -10, -15, "2"),
                 L(13, -10, -15, "1")});
    Text15_33Page1();
}

void Step1() {
    ToRightEdge(Thick(0), 16);
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    q.Line(14, 15);
    q.Dots({14}, R);
    SelectSlot(ColorBrush(14));
    q.Dots({15}, R);
    const Pt mark = q.XY(2, 17);
    Letters(18, {L(16, 5, 4, "k")});
    Letters(17, {L(14, -21, -15, "S"), L(15, -20, 4, "P"), L(mark, 100, -100, "M")});
    Upright(14, {L(14, -12, -5, "1"), L(15, -11, 14, "1")});
    Upright(17, {L(mark, 120, -100, "2 : 1")});
}

void Step2() {
    Line(Thick(0), q.XY(16, 17), {static_cast<double>(ScreenWidth), q.P(17).y});
    Letters(18, {L(q.XY(16, 17), 5, -20, "h")});
}

void Step3() {
    q.Line(Thin(9), 7, 11);
    q.Line(9, 11);
    q.Line(Thin(2), 7, 18);
    q.Line(9, 21);
    Rings(q, {7, 9, 18, 21, 19, 20}, R);
    Upright(16, {L(18, 5, -15, "1"), L(19, 5, 3, "2"), L(20, 5, -15, "3"), L(21, 5, 3, "4")});
}

void Step4() {
    Rings(q, {22, 23, 24, 25}, R);
    Upright(16, {L(22, -4, 3, "1"), L(23, -2, 3, "2"), L(24, -2, 3, "3"), L(25, -2, 3, "4")});
}

void Step5() {
    q.Line(Thin(4), 15, 17);
    Rings(q, {17, 15}, R);
    Letters(16, {L(17, -7, -18, "P")});
}

void Step6() {
    q.Line(Thin(2), 22, 17);
    q.Line(25, 17);
    q.Line(Thin(9), 23, 28);
    q.Line(24, 29);
    Rings(q, {28, 29, 17, 22, 23, 24, 25}, R);
}

void Step7() {
    q.Line(Thick(4), 28, 29);
    Rings(q, {28, 29}, R);
    Letters(17, {L(28, 7, 0, "A"), L(29, -18, 8, "B")});
    Upright(14, {L(28, 17, 9, "1"), L(29, -8, 17, "1")});
}

void Step8() {
    q.Line(Thick(2), 22, 26);
    q.Line(25, 27);
    Line(q.P(6), q.XY(6, 0));
    Line(q.P(8), q.XY(8, 0));
    Rings(q, {22, 25, 6, 8}, R);
    Labels(Symbol17, {L(22, -20, -40, "D"), L(25, 8, -50, "D"), L(q.XY(6, 0), 8, -30, "D"),
                      L(q.XY(8, 0), -20, -50, "D")});
    Upright(14, {L(22, -10, -31, "1"), L(25, 18, -41, "2"), L(q.XY(6, 0), 18, -21, "1"),
                 L(q.XY(8, 0), -10, -41, "2")});
}

void Step9() {
    q.Line(Thin(4), 26, 17);
    q.Line(27, 17);
}

void Step10() {
    q.Line(Thick(4), 30, 31);
    q.Line(Thin(4), 28, 30);
    q.Line(29, 31);
    Rings(q, {30, 31, 28, 29}, R);
    Letters(17, {L(30, -7, -21, "A"), L(31, -7, -21, "B")});
}

// The line A'1 B'1 carried to the base line and the horizon, in the pen
// step 10 left.
void Step11() {
    q.Line(28, 32);
    q.Line(29, 33);
    Rings(q, {28, 29, 32, 33}, R);
    Letters(17, {L(32, -7, 4, "N"), L(33, -7, 4, "F")});
    Upright(14, {L(32, 4, 13, "1"), L(33, 3, 13, "1")});
}

void Step12() {
    q.Line(Thick(4), 30, 34);
    q.Line(31, 35);
    q.Line(Thin(4), 34, 32);
    q.Line(35, 33);
    Rings(q, {30, 31, 32, 33, 34, 35}, R);
    Letters(17, {L(34, -7, -21, "N"), L(35, -14, 12, "F")});
}

// ================================ problem 2: a 60-degree angle in a plane
// Entries: 0 P, 1 D, 2-7 A, B, A1, B1, T, T1; 8 E (E1 below it on h), 9 F
// (F1 below it); 10 M, 11 S̄, 12 S̿, 13 the point 1; 14 the arrow's tip on
// the arc D S̄; 15-17 and 18-20 the corner marks at M and at P; 21, 22 the
// ends of the 60-degree arc; 23 C, 24 C1.
double Distance2;   // the principal distance PD (PS̄)

void ComputeProblem2() {
    const double s = 1.2;
    d.Set(0, 270, 390);
    Distance2 = 150 * s;
    d.Set(1, tx[0] - Distance2, ty[0]);
    d.Set(2, tx[0] + 200 * s, ty[0] - 60 * s);
    d.Set(3, tx[2] - 100 * s, ty[2] + 10 * s);
    d.Set(4, tx[2], ty[0] + 120 * s);
    d.Set(5, tx[3], ty[4] - 40 * s);
    d.Set(6, tx[2] - 40 * s, ty[2] - 50 * s);
    d.Set(7, tx[6], ty[4] - 40 * s);
    MeetLevel(8, 4, d.Slope(4, 5), ty[0]);
    OnLineAtX(8, 3, 2, tx[8]);
    MeetLevel(9, 4, d.Slope(4, 7), ty[0]);
    OnLineAtX(9, 6, 2, tx[9]);
    const double kEF = d.Slope(8, 9);
    d.Meet(10, 8, kEF, 0, -1 / kEF);
    IntersectLineCircle(tx[0], ty[0], Distance2, tx[0], ty[0], kEF);
    d.TakeA(11);
    const double r = Distance(d, 10, 11) - 27;   // the radius of the rabatment, kept 27 short
    IntersectLineCircle(tx[10], ty[10], r, tx[10], ty[10], -1 / kEF);
    d.TakeA(12);
    const double kSE = d.Slope(12, 8);
    const double k2 = std::tan(std::atan(kSE) - 60 * Pi / 180);
    d.Meet(13, 12, k2, 8, kEF);
    PointAlong(d, 15, 10, kEF, 13, LargerX);
    PointAlong(d, 16, 10, -1 / kEF, 13, LargerX);
    PointAlong(d, 17, 15, -1 / kEF, 13, LargerX);
    PointAlong(d, 18, 0, kEF, 17, SmallerX);
    PointAlong(d, 19, 0, -1 / kEF, 13, SmallerX);
    PointAlong(d, 20, 18, -1 / kEF, 13, SmallerX);
    d.Set(14, tx[0] + Distance2 * std::cos(155 * Pi / 180), ty[0] + Distance2 * std::sin(155 * Pi / 180));
    PointAlong(d, 21, 12, kSE, 50, LargerX);
    PointAlong(d, 22, 12, k2, 50, LargerX);
    d.Set(23, 0.2 * tx[2] + 0.8 * tx[13], 0.2 * ty[2] + 0.8 * ty[13]);
    d.Set(24, tx[23], 0.2 * ty[4] + 0.8 * ty[0]);
    ToDevice15(0, 99);
}

Pt E1() { return q.XY(8, 0); }
Pt F1() { return q.XY(9, 0); }
Pt Foot1() { return q.XY(13, 0); }
// The horizon of problems 2 and 3, from the left edge to design x 600.
void ShortHorizon(double y) { Line(Thin(0), {0, y}, {Sx(600), y}); }

void Step13() {
    ComputeProblem2();
    ClearScreen();
    ShortHorizon(q.P(0).y);
    BlueDots(q, {0, 1, 6, 7}, R);
    q.Line(Thick(4), 2, 3);
    q.Line(4, 5);
    Rings(q, {2, 3, 4, 5}, R);
    Letters(18, {L({0, q.P(0).y}, 10, 3, "h"), L(0, -2, -21, "P"), L(1, -10, -21, "D"), L(2, 10, -8, "A"),
                 L(3, -4, 4, "B"), L(6, 10, -8, "T"), L(4, 10, -8, "A"), L(5, -4, 4, "B"), L(7, 10, -10, "T")});
    Upright(14, {L(4, 20, 2, "1"), L(5, 6, 14, "1"), L(7, 19, 0, "1")});
    Text15_33Page2();
}

void Step14() {
    SelectSlot(Thin(4));
    Line(q.P(5), E1());
    Line(q.P(4), F1());
    OpenDots({q.P(4), q.P(5), E1(), F1()}, R);
    Letters(18, {L(E1(), -5, 5, "E"), L(F1(), 7, -23, "F")});
    Upright(14, {L(E1(), 5, 15, "1"), L(F1(), 17, -13, "1")});
    Text15_33Page3();
}

void Step15() {
    Line(Thin(2), E1(), q.P(8));
    Line(F1(), q.P(9));
    q.Line(Thin(4), 3, 8);
    q.Line(2, 9);
    OpenDots({q.P(2), q.P(3), E1(), F1(), q.P(8), q.P(9)}, R);
    Letters(18, {L(8, -17, -7, "E"), L(9, 10, -10, "F")});
}

void Step16() {
    q.Line(Thick(6), 8, 9);
    Rings(q, {8, 9}, R);
}

void Step17() {
    q.Line(Thin(4), 0, 10);
    Rings(q, {10}, R);
    q.Path(Thin(0), {15, 17, 16});
    Letters(17, {L(10, -7, -27, "M")});
}

void Step18() {
    q.Path(Thin(0), {18, 20, 19});
    q.Line(Thin(4), 0, 11);
    Rings(q, {11}, R);
    SelectSlot(Thin(9));
    const Pt p = q.P(0);
    Arc(ScreenDC, q.P(1).x, Trunc(p.y - Sy(Distance2)), Trunc(p.x + Sx(Distance2)), Trunc(p.y + Sy(Distance2)),
        q.P(1).x, q.P(1).y, q.P(11).x, q.P(11).y);
    DrawCircleNeedle(tx[14], ty[14], 13, -1 / std::tan(155 * Pi / 180) + 0.46, 0);
}

void Step19() {
    q.Line(Thick(9), 10, 11);
    Rings(q, {10, 11}, R);
    LabelBar(q.P(11), -3, 9, 7);
    Letters(18, {L(11, 22, -70, "R"), L(11, -3, 7, "S")});
}

// The doubly barred S̿: two bars over its letter.
void DoubleBar(int i) {
    LabelBar(q.P(i), -15, -3, -15);
    LabelBar(q.P(i), -15, -3, -18);
}

void Step20() {
    q.Line(Thick(9), 10, 12);
    Rings(q, {10, 12}, R);
    DoubleBar(12);
    Letters(18, {L(10, -47, -70, "R"), L(12, -15, -15, "S")});
}

void Step21() {
    q.Line(Thick(4), 8, 12);
    Rings(q, {12, 8}, R);
}

void Step22() {
    q.Line(Thick(4), 12, 13);
    SelectSlot(Thin(0));
    SelectSlot(ColorBrush(14));
    ArcAbout(q.P(12), 50, q.P(21), q.P(22));
    const Pt ring = At(q.P(21), 41, -16);
    DrawCircle(ring.x, ring.y, Sy(3));
    Rings(q, {13, 12}, R);
    Upright(16, {L(21, 22, -21, "60"), L(13, -3, -22, "1")});
}

void Step23() {
    q.Line(Thin(4), 2, 13);
    Rings(q, {13, 2}, R);
}

void Step24() {
    Line(Thin(2), q.P(13), Foot1());
    OpenDots({q.P(13), Foot1()}, R);
}

// The secondary projection of the second side, in the pen step 24 left.
void Step25() {
    Line(q.P(4), Foot1());
    OpenDots({q.P(4), Foot1()}, R);
}

void Step26() {
    q.Line(Thick(4), 2, 23);
    q.Line(4, 24);
    Rings(q, {23, 24, 4, 2}, R);
    Letters(18, {L(23, -4, -23, "C"), L(24, -6, 5, "C")});
    Upright(14, {L(24, 4, 15, "1")});
}

// ============================ problem 3: the principal distance of a right angle
// Entries: 0 P, 1 D, 2-4 A, B, C, 5-7 A1, B1, C1; 8 E, 9 F (E1, F1 below
// them on h); 10 M, 11 O, 12 S̿, 13 S̄; 14 the left end of the base line k;
// 20-22, 23-25 and 26-28 the corner marks at M, at S̿ and at P.
double HalfCircleRadius3, Distance3;

void ComputeProblem3() {
    const double s = 1.3;
    d.Set(0, 200, 385);
    d.Set(14, 0, ty[0] + 110 * s);
    d.Set(2, tx[0] + 210 * s, ty[0] - 60 * s);
    d.Set(3, tx[2] - 100 * s, ty[2] + 10 * s);
    d.Set(4, tx[2] - 40 * s, ty[2] - 45 * s);
    d.Set(5, tx[2], ty[14]);
    d.Set(6, tx[3], ty[14] - 34 * s);
    d.Set(7, tx[4], ty[14] - 40 * s);
    MeetLevel(8, 5, d.Slope(5, 6), ty[0]);
    OnLineAtX(8, 3, 2, tx[8]);
    MeetLevel(9, 5, d.Slope(5, 7), ty[0]);
    OnLineAtX(9, 4, 2, tx[9]);
    const double kEF = d.Slope(8, 9);
    d.Meet(10, 8, kEF, 0, -1 / kEF);
    Lerp(d, 11, 8, 9, 0.5);
    HalfCircleRadius3 = Distance(d, 11, 8);
    IntersectLineCircle(tx[11], ty[11], HalfCircleRadius3, tx[10], ty[10], -1 / kEF);
    d.TakeA(12);
    const double r = Distance(d, 10, 12);
    // The viewpoint turned about PM is laid off 15 beyond the radius.
    IntersectLineCircle(tx[10], ty[10], r + 15, tx[0], ty[0], kEF);
    d.TakeA(13);
    Distance3 = Distance(d, 0, 13);
    d.Set(1, tx[0] - Distance3, ty[0]);
    PointAlong(d, 20, 10, kEF, 13, LargerX);
    PointAlong(d, 21, 10, -1 / kEF, 13, LargerX);
    PointAlong(d, 22, 21, kEF, 13, LargerX);
    const double kSE = d.Slope(12, 8);
    PointAlong(d, 23, 12, kSE, 13, LargerX);
    PointAlong(d, 24, 12, -1 / kSE, 13, LargerX);
    PointAlong(d, 25, 24, kSE, 13, LargerX);
    PointAlong(d, 26, 0, kEF, 13, SmallerX);
    PointAlong(d, 27, 0, -1 / kEF, 13, SmallerX);
    PointAlong(d, 28, 27, kEF, 13, SmallerX);
    ToDevice15(0, 99);
}

void Step27() {
    ComputeProblem3();
    ClearScreen();
    ShortHorizon(q.P(0).y);
    ShortHorizon(q.P(14).y);
    BlueDots(q, {0}, R);
    q.Line(Thick(4), 2, 3);
    q.Line(2, 4);
    q.Line(5, 6);
    q.Line(5, 7);
    Rings(q, {2, 3, 4, 5, 6, 7}, R);
    Letters(18, {L(q.XY(14, 0), 10, 3, "h"), L(14, 10, -20, "k"), L(0, 0, -21, "P"), L(2, 10, -8, "A"),
                 L(3, -4, 4, "B"), L(4, 10, -8, "C"), L(5, 2, -25, "A"), L(6, -4, 4, "B"), L(7, 10, -10, "C")});
    Upright(14, {L(5, 12, -15, "1"), L(6, 6, 14, "1"), L(7, 19, 0, "1")});
    Text15_33Page4();
}

void Step28() {
    SelectSlot(Thin(4));
    Line(q.P(6), E1());
    Line(q.P(7), F1());
    OpenDots({q.P(6), q.P(7), E1(), F1()}, R);
    Letters(18, {L(E1(), -5, 5, "E"), L(F1(), 7, -23, "F")});
    Upright(14, {L(E1(), 5, 15, "1"), L(F1(), 17, -13, "1")});
    Text15_33Page5();
}

void Step29() {
    Line(Thin(2), E1(), q.P(8));
    Line(F1(), q.P(9));
    q.Line(Thin(4), 3, 8);
    q.Line(4, 9);
    OpenDots({E1(), F1(), q.P(8), q.P(9), q.P(3), q.P(4)}, R);
    Letters(18, {L(8, -17, -7, "E"), L(9, 10, -10, "F")});
}

void Step30() {
    q.Line(Thick(6), 8, 9);
    Rings(q, {8, 9}, R);
}

void Step31() {
    q.Line(Thin(4), 0, 10);
    Rings(q, {10}, R);
    q.Path(Thin(0), {20, 22, 21});
    Letters(18, {L(10, -3, -27, "M")});
}

void Step32() {
    SelectSlot(Thin(9));
    ArcAbout(q.P(11), HalfCircleRadius3, q.P(9), q.P(8));
    Rings(q, {11, 8, 9}, R);
}

void Step33() {
    q.Line(Thick(9), 10, 12);
    Rings(q, {10, 12}, R);
    DoubleBar(12);
    Letters(18, {L(10, -32, -70, "R"), L(12, -15, -15, "S")});
}

void Step34() {
    q.Path(Thick(4), {8, 12, 9});
    q.Path(Thin(0), {23, 25, 24});
    Rings(q, {8, 12, 9}, R);
}

void Step35() {
    q.Line(Thick(9), 10, 13);
    q.Line(Thin(4), 0, 13);
    Rings(q, {10, 13}, R);
    q.Path(Thin(0), {26, 28, 27});
    LabelBar(q.P(13), -3, 9, 8);
    Letters(18, {L(13, 25, -100, "R"), L(13, -3, 8, "S")});
}

// The principal distance carried onto the horizon: the arc from D to S̄.
void Step36() {
    SelectSlot(Thin(9));
    const Pt p = q.P(0);
    ArcAbout(p, Distance3, {Trunc(p.x - Sx(Distance3)) + 0.0, p.y}, q.P(13));
    BlueDots(q, {1}, R);
    Letters(18, {L(1, -5, -21, "D")});
}

// ========================== problem 4: the principal point from a square
// Entries: 0 the base point (its y is h); 2-5 A, B, C, G; 10, 11 the points
// 1 and 2; 12 O, 5 above h; 13 the point 3; 14 D; 15 S̄; 16-19 the ends of
// the two 45-degree arcs.
double HalfCircleRadius4;
constexpr double Arc50 = 50, Arc40 = 40;

void ComputeProblem4() {
    const double s = 2.3;
    d.Set(0, 350, 520);
    d.Set(2, tx[0] + 50 * s, ty[0] - 50 * s);
    d.Set(3, tx[2] + 50 * s, ty[2] - 15 * s);
    d.Set(4, tx[3] + 30 * s, ty[2] + 10 * s);
    MeetLevel(10, 3, d.Slope(2, 3), ty[0]);
    MeetLevel(11, 3, d.Slope(3, 4), ty[0]);
    d.Meet(5, 2, d.Slope(2, 11), 4, d.Slope(4, 10));
    d.Set(12, (tx[10] + tx[11]) / 2, ty[0] - 5);
    HalfCircleRadius4 = tx[11] - tx[12];
    MeetLevel(13, 3, d.Slope(3, 5), ty[0]);
    // The rabatted viewpoint: on the half circle over 1-2, at the distance
    // a from 1 for which the line to 3 halves the right angle.
    const double twoR = tx[11] - tx[10], delta = tx[13] - tx[10];
    const double a = twoR / std::sqrt((twoR / delta - 1) * (twoR / delta - 1) + 1);
    IntersectCircles(tx[12], ty[12], HalfCircleRadius4, tx[10], ty[10], a);
    d.TakeA(15);
    const double dist = ty[0] - ty[15];
    d.Set(14, tx[15] - dist + 20, ty[0]);
    const double k1 = d.Slope(15, 10), k3 = d.Slope(15, 13);
    PointAlong(d, 16, 15, k1, Arc50, SmallerX);
    PointAlong(d, 17, 15, k3, Arc50, SmallerX);
    PointAlong(d, 19, 15, k3, Arc40, SmallerX);
    PointAlong(d, 18, 15, -1 / k1, Arc40, LargerX);
    ToDevice15(0, 99);
}

Pt P4() { return q.XY(15, 0); }

void Step37() {
    ComputeProblem4();
    ClearScreen();
    Line(Thin(0), {0, q.P(0).y}, {static_cast<double>(ScreenWidth), q.P(0).y});
    SelectSlot(Thick(4));
    SelectSlot(15);
    q.Polygon({2, 3, 4, 5});
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(14));
    q.Line(2, 10);
    q.Line(4, 11);
    q.Line(5, 11);
    q.Line(5, 10);
    Rings(q, {2, 3, 4, 5, 10, 11}, R);
    Letters(18, {L({0, q.P(0).y}, 10, 3, "h"), L(2, -3, -22, "A"),
                 L(3, -8, -20, "B"), L(4, 0, -21, "C"), L(5, -19, 7, "G")});
    Upright(16, {L(10, -3, 4, "1"), L(11, -2, 4, "2")});
    Text15_33Page6();
}

void Step38() {
    SelectSlot(Thin(9));
    ArcAbout(q.P(12), HalfCircleRadius4, q.P(11), q.P(10));
    OpenDots({q.P(10), q.P(11), q.XY(12, 0)}, R);
    Letters(18, {L(q.XY(12, 0), -6, 5, "O"), L(10, 70, -200, "R")});
    Text15_33Page7();
}

// The diagonal BG carried to its vanishing point 3, in the pen the step
// before left (black after the page, blue while the text is hidden).
void Step39() {
    q.Line(13, 3);
    Rings(q, {13, 5, 3}, R);
    Upright(16, {L(13, -3, 4, "3")});
    Labels(Symbol18, {L(10, 220, 3, "D")});
}

void Step40() {
    q.Line(Thin(9), 10, 15);
    Rings(q, {15}, R);
    LabelBar(q.P(15), 9, 21, -13);
    const Pt mid = {(q.P(10).x + q.P(15).x) / 2, (q.P(10).y + q.P(15).y) / 2};
    Letters(18, {L(15, 9, -13, "S"), L(mid, 9, -30, "a")});
}

void Step41() {
    q.Path(Thick(9), {10, 15, 11});
    q.Line(Thin(9), 13, 15);
    SelectSlot(Thin(0));
    SelectSlot(ColorBrush(14));
    ArcAbout(q.P(15), Arc50, q.P(16), q.P(17));
    ArcAbout(q.P(15), Arc40, q.P(19), q.P(18));
    const Pt ring = At(q.P(16), 16, 27);
    DrawCircle(ring.x, ring.y, Sy(3));
    Rings(q, {10, 11, 15, 13}, R);
    Upright(16, {L(16, -3, 22, "45")});
}

void Step42() {
    Line(Thin(2), q.P(15), P4());
    Rings(q, {15}, R);
    SelectSlot(ColorBrush(4));
    Dot(P4(), R);
    Letters(18, {L(P4(), -5, 5, "P")});
}

// D and the two equal ticks on S̄P and DP, in the pen and brush step 42
// left.
void Step43() {
    q.Dots({14}, R);
    SelectSlot(Thick(0));
    Tick(q.P(15), -5, 102, 5, 98);
    Tick(q.P(14), 102, -5, 98, 5);
    Letters(18, {L(14, -5, 5, "D")});
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10,
    Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21,
    Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32,
    Step33, Step34, Step35, Step36, Step37, Step38, Step39, Step40, Step41, Step42, Step43};

}  // namespace

void Illustration15_33() { RunStep(Steps); }
