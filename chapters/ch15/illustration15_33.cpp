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

constexpr double R = 2.5;   // the radius of every point mark

const Drawing d(DesignUnits);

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
    PointAtX(d, 28, 17, d.Slope(17, 22), tx[23]);
    PointAtX(d, 29, 17, d.Slope(17, 25), tx[24]);
    PointAtX(d, 30, 17, d.Slope(17, 26), tx[23]);
    PointAtX(d, 31, 17, d.Slope(17, 27), tx[24]);
    const double k1 = d.Slope(28, 29);
    const Pt meet = IntersectLines(tx[28], ty[28], k1, 0, kY, 0);
    d.Set(32, meet.x, meet.y);
    const Pt meet2 = IntersectLines(tx[28], ty[28], k1, 0, ty[17], 0);
    d.Set(33, meet2.x, meet2.y);
    PointAtX(d, 34, 31, d.Slope(31, 30), tx[32]);
    PointAtX(d, 35, 31, d.Slope(31, 30), tx[33]);
    CopyTableToDevice(0, 99);
}

// A line from entry i to the right edge of the client area.

void Step0() {
    SetCaption("    15.33  Разные  задачи");
    SelectTextColour(BlackText);
    ComputeProblem1();
    Select(ThinPen(14));
    Select(RayPlaneBrush);
    DrawRectangle(DevicePt(3).x, DevicePt(3).y, DevicePt(4).x, DevicePt(4).y);
    Line(ThinPen(0), DevicePt(1), DevicePt(2));
    Line(DeviceXY(0, 3), ShiftedBy(DeviceXY(0, 4), 0, 30));
    Line(DevicePt(0), DevicePt(5));
    Line(ThickPen(0), DeviceXY(0, 3), DeviceXY(0, 4));
    Line(ThickPen(4), DevicePt(6), DevicePt(8));
    Line(DevicePt(7), DevicePt(9));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(10), DevicePt(12));
    Line(DevicePt(11), DevicePt(13));
    Dots({DevicePt(10), DevicePt(11)}, R);
    Line(ThinPen(2), DevicePt(6), DevicePt(7));
    Line(DevicePt(8), DevicePt(9));
    Line(DevicePt(10), DevicePt(11));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(6), DevicePt(7), DevicePt(8), DevicePt(9), DevicePt(12), DevicePt(13)}, R);
    const Pt axisLeft = DevicePt(1), axisRight = DevicePt(2), fieldLeftBottom = DeviceXY(1, 4), oBottom = DeviceXY(0, 4);
    Labels(18, 0, {LabelNear(axisLeft, 5, -20, "X"), LabelNear(DeviceXY(0, 5), -15, 3, "Z"), LabelNear(axisRight, -15, -20, "Y"),
                 LabelNear(fieldLeftBottom, 10, -25, "П"), LabelNear(oBottom, -15, 12, "Y")});
    Labels(18, 3, {LabelNear(DevicePt(6), -5, -30, "A"), LabelNear(DevicePt(7), -5, 6, "A"), LabelNear(DevicePt(8), -5, -25, "B"), LabelNear(DevicePt(9), -5, 6, "B"),
                 LabelNear(DevicePt(10), -24, -12, "S"), LabelNear(DevicePt(11), -24, -12, "S"), LabelNear(DevicePt(12), -19, -25, "P"), LabelNear(DevicePt(13), -19, -25, "P"),
                 LabelNear(oBottom, 8, -25, "k")});
    Labels(14, 0, {LabelNear(fieldLeftBottom, 22, -16, "1"), LabelNear(DevicePt(7), 5, 16, "1"), LabelNear(DevicePt(9), 5, 16, "1"), LabelNear(DevicePt(6), 5, -20, "2"),
                 LabelNear(DevicePt(8), 5, -15, "2"), LabelNear(DevicePt(10), -14, -2, "2"), LabelNear(DevicePt(11), -14, -2, "1"), LabelNear(DevicePt(12), -10, -15, "2"),
                 LabelNear(DevicePt(13), -10, -15, "1")});
    Text15_33Page1();
}

void Step1() {
    LineToRightEdge(ThickPen(0), DevicePt(16));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(14), DevicePt(15));
    Dots({DevicePt(14)}, R);
    Select(ColorBrush(14));
    Dots({DevicePt(15)}, R);
    const Pt mark = DeviceXY(2, 17);
    Labels(18, 3, {LabelNear(DevicePt(16), 5, 4, "k")});
    Labels(17, 3, {LabelNear(DevicePt(14), -21, -15, "S"), LabelNear(DevicePt(15), -20, 4, "P"), LabelNear(mark, 100, -100, "M")});
    Labels(14, 0, {LabelNear(DevicePt(14), -12, -5, "1"), LabelNear(DevicePt(15), -11, 14, "1")});
    Labels(17, 0, {LabelNear(mark, 120, -100, "2 : 1")});
}

void Step2() {
    LineToRightEdge(ThickPen(0), DeviceXY(16, 17));
    Labels(18, 3, {LabelNear(DeviceXY(16, 17), 5, -20, "h")});
}

void Step3() {
    Line(ThinPen(9), DevicePt(7), DevicePt(11));
    Line(DevicePt(9), DevicePt(11));
    Line(ThinPen(2), DevicePt(7), DevicePt(18));
    Line(DevicePt(9), DevicePt(21));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7), DevicePt(9), DevicePt(18), DevicePt(21), DevicePt(19), DevicePt(20)}, R);
    Labels(16, 0, {LabelNear(DevicePt(18), 5, -15, "1"), LabelNear(DevicePt(19), 5, 3, "2"), LabelNear(DevicePt(20), 5, -15, "3"), LabelNear(DevicePt(21), 5, 3, "4")});
}

void Step4() {
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(22), DevicePt(23), DevicePt(24), DevicePt(25)}, R);
    Labels(16, 0, {LabelNear(DevicePt(22), -4, 3, "1"), LabelNear(DevicePt(23), -2, 3, "2"), LabelNear(DevicePt(24), -2, 3, "3"), LabelNear(DevicePt(25), -2, 3, "4")});
}

void Step5() {
    Line(ThinPen(4), DevicePt(15), DevicePt(17));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(17), DevicePt(15)}, R);
    Labels(16, 3, {LabelNear(DevicePt(17), -7, -18, "P")});
}

void Step6() {
    Line(ThinPen(2), DevicePt(22), DevicePt(17));
    Line(DevicePt(25), DevicePt(17));
    Line(ThinPen(9), DevicePt(23), DevicePt(28));
    Line(DevicePt(24), DevicePt(29));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(28), DevicePt(29), DevicePt(17), DevicePt(22), DevicePt(23), DevicePt(24), DevicePt(25)}, R);
}

void Step7() {
    Line(ThickPen(4), DevicePt(28), DevicePt(29));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(28), DevicePt(29)}, R);
    Labels(17, 3, {LabelNear(DevicePt(28), 7, 0, "A"), LabelNear(DevicePt(29), -18, 8, "B")});
    Labels(14, 0, {LabelNear(DevicePt(28), 17, 9, "1"), LabelNear(DevicePt(29), -8, 17, "1")});
}

void Step8() {
    Line(ThickPen(2), DevicePt(22), DevicePt(26));
    Line(DevicePt(25), DevicePt(27));
    Line(DevicePt(6), DeviceXY(6, 0));
    Line(DevicePt(8), DeviceXY(8, 0));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(22), DevicePt(25), DevicePt(6), DevicePt(8)}, R);
    Labels(Symbol17, {LabelNear(DevicePt(22), -20, -40, "D"), LabelNear(DevicePt(25), 8, -50, "D"), LabelNear(DeviceXY(6, 0), 8, -30, "D"),
                      LabelNear(DeviceXY(8, 0), -20, -50, "D")});
    Labels(14, 0, {LabelNear(DevicePt(22), -10, -31, "1"), LabelNear(DevicePt(25), 18, -41, "2"), LabelNear(DeviceXY(6, 0), 18, -21, "1"),
                 LabelNear(DeviceXY(8, 0), -10, -41, "2")});
}

void Step9() {
    Line(ThinPen(4), DevicePt(26), DevicePt(17));
    Line(DevicePt(27), DevicePt(17));
}

void Step10() {
    Line(ThickPen(4), DevicePt(30), DevicePt(31));
    Line(ThinPen(4), DevicePt(28), DevicePt(30));
    Line(DevicePt(29), DevicePt(31));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(30), DevicePt(31), DevicePt(28), DevicePt(29)}, R);
    Labels(17, 3, {LabelNear(DevicePt(30), -7, -21, "A"), LabelNear(DevicePt(31), -7, -21, "B")});
}

// The line A'1 B'1 carried to the base line and the horizon, in the pen
// step 10 left.
void Step11() {
    Line(DevicePt(28), DevicePt(32));
    Line(DevicePt(29), DevicePt(33));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(28), DevicePt(29), DevicePt(32), DevicePt(33)}, R);
    Labels(17, 3, {LabelNear(DevicePt(32), -7, 4, "N"), LabelNear(DevicePt(33), -7, 4, "F")});
    Labels(14, 0, {LabelNear(DevicePt(32), 4, 13, "1"), LabelNear(DevicePt(33), 3, 13, "1")});
}

void Step12() {
    Line(ThickPen(4), DevicePt(30), DevicePt(34));
    Line(DevicePt(31), DevicePt(35));
    Line(ThinPen(4), DevicePt(34), DevicePt(32));
    Line(DevicePt(35), DevicePt(33));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(30), DevicePt(31), DevicePt(32), DevicePt(33), DevicePt(34), DevicePt(35)}, R);
    Labels(17, 3, {LabelNear(DevicePt(34), -7, -21, "N"), LabelNear(DevicePt(35), -14, 12, "F")});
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
    PointAtX(d, 8, 3, d.Slope(3, 2), tx[8]);
    MeetLevel(9, 4, d.Slope(4, 7), ty[0]);
    PointAtX(d, 9, 6, d.Slope(6, 2), tx[9]);
    const double kEF = d.Slope(8, 9);
    d.Meet(10, 8, kEF, 0, -1 / kEF);
    const Crossings hits = IntersectLineCircle(tx[0], ty[0], Distance2, tx[0], ty[0], kEF);
    d.Set(11, hits.a);
    const double r = Distance(d, 10, 11) - 27;   // the radius of the rabatment, kept 27 short
    const Crossings hits2 = IntersectLineCircle(tx[10], ty[10], r, tx[10], ty[10], -1 / kEF);
    d.Set(12, hits2.a);
    const double kSE = d.Slope(12, 8);
    const double k2 = std::tan(std::atan(kSE) - Radians(60));
    d.Meet(13, 12, k2, 8, kEF);
    PointAlong(d, 15, 10, kEF, 13, LargerX);
    PointAlong(d, 16, 10, -1 / kEF, 13, LargerX);
    PointAlong(d, 17, 15, -1 / kEF, 13, LargerX);
    PointAlong(d, 18, 0, kEF, 17, SmallerX);
    PointAlong(d, 19, 0, -1 / kEF, 13, SmallerX);
    PointAlong(d, 20, 18, -1 / kEF, 13, SmallerX);
    d.Set(14, tx[0] + Distance2 * std::cos(Radians(155)), ty[0] + Distance2 * std::sin(Radians(155)));
    PointAlong(d, 21, 12, kSE, 50, LargerX);
    PointAlong(d, 22, 12, k2, 50, LargerX);
    d.Set(23, 0.2 * tx[2] + 0.8 * tx[13], 0.2 * ty[2] + 0.8 * ty[13]);
    d.Set(24, tx[23], 0.2 * ty[4] + 0.8 * ty[0]);
    CopyTableToDevice(0, 99);
}

Pt E1() { return DeviceXY(8, 0); }
Pt F1() { return DeviceXY(9, 0); }
Pt Foot1() { return DeviceXY(13, 0); }
// The horizon of problems 2 and 3, from the left edge to design x 600.
void ShortHorizon(double y) { Line(ThinPen(0), {0, y}, {Sx(600), y}); }

void Step13() {
    ComputeProblem2();
    ClearScreen();
    ShortHorizon(DevicePt(0).y);
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(0), DevicePt(1), DevicePt(6), DevicePt(7)}, R);
    Line(ThickPen(4), DevicePt(2), DevicePt(3));
    Line(DevicePt(4), DevicePt(5));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(5)}, R);
    Labels(18, 3, {LabelNear({0, DevicePt(0).y}, 10, 3, "h"), LabelNear(DevicePt(0), -2, -21, "P"), LabelNear(DevicePt(1), -10, -21, "D"), LabelNear(DevicePt(2), 10, -8, "A"),
                 LabelNear(DevicePt(3), -4, 4, "B"), LabelNear(DevicePt(6), 10, -8, "T"), LabelNear(DevicePt(4), 10, -8, "A"), LabelNear(DevicePt(5), -4, 4, "B"), LabelNear(DevicePt(7), 10, -10, "T")});
    Labels(14, 0, {LabelNear(DevicePt(4), 20, 2, "1"), LabelNear(DevicePt(5), 6, 14, "1"), LabelNear(DevicePt(7), 19, 0, "1")});
    Text15_33Page2();
}

void Step14() {
    Select(ThinPen(4));
    Line(DevicePt(5), E1());
    Line(DevicePt(4), F1());
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), DevicePt(5), E1(), F1()}, R);
    Labels(18, 3, {LabelNear(E1(), -5, 5, "E"), LabelNear(F1(), 7, -23, "F")});
    Labels(14, 0, {LabelNear(E1(), 5, 15, "1"), LabelNear(F1(), 17, -13, "1")});
    Text15_33Page3();
}

void Step15() {
    Line(ThinPen(2), E1(), DevicePt(8));
    Line(F1(), DevicePt(9));
    Line(ThinPen(4), DevicePt(3), DevicePt(8));
    Line(DevicePt(2), DevicePt(9));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(3), E1(), F1(), DevicePt(8), DevicePt(9)}, R);
    Labels(18, 3, {LabelNear(DevicePt(8), -17, -7, "E"), LabelNear(DevicePt(9), 10, -10, "F")});
}

void Step16() {
    Line(ThickPen(6), DevicePt(8), DevicePt(9));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(8), DevicePt(9)}, R);
}

void Step17() {
    Line(ThinPen(4), DevicePt(0), DevicePt(10));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10)}, R);
    Path(ThinPen(0), {DevicePt(15), DevicePt(17), DevicePt(16)});
    Labels(17, 3, {LabelNear(DevicePt(10), -7, -27, "M")});
}

void Step18() {
    Path(ThinPen(0), {DevicePt(18), DevicePt(20), DevicePt(19)});
    Line(ThinPen(4), DevicePt(0), DevicePt(11));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(11)}, R);
    Select(ThinPen(9));
    const Pt p = DevicePt(0);
    DrawArc(CurveBox::Pixels(Trunc(DevicePt(1).x), Trunc(p.y - Sy(Distance2)), Trunc(p.x + Sx(Distance2)),
                             Trunc(p.y + Sy(Distance2))),
            DevicePt(1), DevicePt(11));
    DrawCircleNeedle(tx[14], ty[14], 13, -1 / std::tan(Radians(155)) + 0.46, 0);
}

void Step19() {
    Line(ThickPen(9), DevicePt(10), DevicePt(11));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DevicePt(11)}, R);
    LabelBar(DevicePt(11), -3, 9, 7);
    Labels(18, 3, {LabelNear(DevicePt(11), 22, -70, "R"), LabelNear(DevicePt(11), -3, 7, "S")});
}

// The doubly barred S̿: two bars over its letter.
void DoubleBarOver(int i) {
    LabelBar(DevicePt(i), -15, -3, -15);
    LabelBar(DevicePt(i), -15, -3, -18);
}

void Step20() {
    Line(ThickPen(9), DevicePt(10), DevicePt(12));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DevicePt(12)}, R);
    DoubleBarOver(12);
    Labels(18, 3, {LabelNear(DevicePt(10), -47, -70, "R"), LabelNear(DevicePt(12), -15, -15, "S")});
}

void Step21() {
    Line(ThickPen(4), DevicePt(8), DevicePt(12));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(12), DevicePt(8)}, R);
}

void Step22() {
    Line(ThickPen(4), DevicePt(12), DevicePt(13));
    Select(ThinPen(0));
    Select(ColorBrush(14));
    DrawArc(CurveBox::AboutDevice(DevicePt(12), Sx(50), Sy(50)), DevicePt(21), DevicePt(22));
    const Pt ring = ShiftedBy(DevicePt(21), 41, -16);
    DrawCircle(ring.x, ring.y, Sy(3));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(13), DevicePt(12)}, R);
    Labels(16, 0, {LabelNear(DevicePt(21), 22, -21, "60"), LabelNear(DevicePt(13), -3, -22, "1")});
}

void Step23() {
    Line(ThinPen(4), DevicePt(2), DevicePt(13));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(13), DevicePt(2)}, R);
}

void Step24() {
    Line(ThinPen(2), DevicePt(13), Foot1());
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(13), Foot1()}, R);
}

// The secondary projection of the second side, in the pen step 24 left.
void Step25() {
    Line(DevicePt(4), Foot1());
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4), Foot1()}, R);
}

void Step26() {
    Line(ThickPen(4), DevicePt(2), DevicePt(23));
    Line(DevicePt(4), DevicePt(24));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(23), DevicePt(24), DevicePt(4), DevicePt(2)}, R);
    Labels(18, 3, {LabelNear(DevicePt(23), -4, -23, "C"), LabelNear(DevicePt(24), -6, 5, "C")});
    Labels(14, 0, {LabelNear(DevicePt(24), 4, 15, "1")});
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
    PointAtX(d, 8, 3, d.Slope(3, 2), tx[8]);
    MeetLevel(9, 5, d.Slope(5, 7), ty[0]);
    PointAtX(d, 9, 4, d.Slope(4, 2), tx[9]);
    const double kEF = d.Slope(8, 9);
    d.Meet(10, 8, kEF, 0, -1 / kEF);
    Lerp(d, 11, 8, 9, 0.5);
    HalfCircleRadius3 = Distance(d, 11, 8);
    const Crossings hits = IntersectLineCircle(tx[11], ty[11], HalfCircleRadius3, tx[10], ty[10], -1 / kEF);
    d.Set(12, hits.a);
    const double r = Distance(d, 10, 12);
    // The viewpoint turned about PM is laid off 15 beyond the radius.
    const Crossings hits2 = IntersectLineCircle(tx[10], ty[10], r + 15, tx[0], ty[0], kEF);
    d.Set(13, hits2.a);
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
    CopyTableToDevice(0, 99);
}

void Step27() {
    ComputeProblem3();
    ClearScreen();
    ShortHorizon(DevicePt(0).y);
    ShortHorizon(DevicePt(14).y);
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(0)}, R);
    Line(ThickPen(4), DevicePt(2), DevicePt(3));
    Line(DevicePt(2), DevicePt(4));
    Line(DevicePt(5), DevicePt(6));
    Line(DevicePt(5), DevicePt(7));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(5), DevicePt(6), DevicePt(7)}, R);
    Labels(18, 3, {LabelNear(DeviceXY(14, 0), 10, 3, "h"), LabelNear(DevicePt(14), 10, -20, "k"), LabelNear(DevicePt(0), 0, -21, "P"), LabelNear(DevicePt(2), 10, -8, "A"),
                 LabelNear(DevicePt(3), -4, 4, "B"), LabelNear(DevicePt(4), 10, -8, "C"), LabelNear(DevicePt(5), 2, -25, "A"), LabelNear(DevicePt(6), -4, 4, "B"), LabelNear(DevicePt(7), 10, -10, "C")});
    Labels(14, 0, {LabelNear(DevicePt(5), 12, -15, "1"), LabelNear(DevicePt(6), 6, 14, "1"), LabelNear(DevicePt(7), 19, 0, "1")});
    Text15_33Page4();
}

void Step28() {
    Select(ThinPen(4));
    Line(DevicePt(6), E1());
    Line(DevicePt(7), F1());
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(6), DevicePt(7), E1(), F1()}, R);
    Labels(18, 3, {LabelNear(E1(), -5, 5, "E"), LabelNear(F1(), 7, -23, "F")});
    Labels(14, 0, {LabelNear(E1(), 5, 15, "1"), LabelNear(F1(), 17, -13, "1")});
    Text15_33Page5();
}

void Step29() {
    Line(ThinPen(2), E1(), DevicePt(8));
    Line(F1(), DevicePt(9));
    Line(ThinPen(4), DevicePt(3), DevicePt(8));
    Line(DevicePt(4), DevicePt(9));
    Dots(ThinPen(4), ColorBrush(14), {E1(), F1(), DevicePt(8), DevicePt(9), DevicePt(3), DevicePt(4)}, R);
    Labels(18, 3, {LabelNear(DevicePt(8), -17, -7, "E"), LabelNear(DevicePt(9), 10, -10, "F")});
}

void Step30() {
    Line(ThickPen(6), DevicePt(8), DevicePt(9));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(8), DevicePt(9)}, R);
}

void Step31() {
    Line(ThinPen(4), DevicePt(0), DevicePt(10));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10)}, R);
    Path(ThinPen(0), {DevicePt(20), DevicePt(22), DevicePt(21)});
    Labels(18, 3, {LabelNear(DevicePt(10), -3, -27, "M")});
}

void Step32() {
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDevice(DevicePt(11), Sx(HalfCircleRadius3), Sy(HalfCircleRadius3)), DevicePt(9), DevicePt(8));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(11), DevicePt(8), DevicePt(9)}, R);
}

void Step33() {
    Line(ThickPen(9), DevicePt(10), DevicePt(12));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DevicePt(12)}, R);
    DoubleBarOver(12);
    Labels(18, 3, {LabelNear(DevicePt(10), -32, -70, "R"), LabelNear(DevicePt(12), -15, -15, "S")});
}

void Step34() {
    Path(ThickPen(4), {DevicePt(8), DevicePt(12), DevicePt(9)});
    Path(ThinPen(0), {DevicePt(23), DevicePt(25), DevicePt(24)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(8), DevicePt(12), DevicePt(9)}, R);
}

void Step35() {
    Line(ThickPen(9), DevicePt(10), DevicePt(13));
    Line(ThinPen(4), DevicePt(0), DevicePt(13));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DevicePt(13)}, R);
    Path(ThinPen(0), {DevicePt(26), DevicePt(28), DevicePt(27)});
    LabelBar(DevicePt(13), -3, 9, 8);
    Labels(18, 3, {LabelNear(DevicePt(13), 25, -100, "R"), LabelNear(DevicePt(13), -3, 8, "S")});
}

// The principal distance carried onto the horizon: the arc from D to S̄.
void Step36() {
    Select(ThinPen(9));
    const Pt p = DevicePt(0);
    DrawArc(CurveBox::AboutDevice(p, Sx(Distance3), Sy(Distance3)), {Trunc(p.x - Sx(Distance3)) + 0.0, p.y}, DevicePt(13));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(1)}, R);
    Labels(18, 3, {LabelNear(DevicePt(1), -5, -21, "D")});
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
    const Crossings hits = IntersectCircles(tx[12], ty[12], HalfCircleRadius4, tx[10], ty[10], a);
    d.Set(15, hits.a);
    const double dist = ty[0] - ty[15];
    d.Set(14, tx[15] - dist + 20, ty[0]);
    const double k1 = d.Slope(15, 10), k3 = d.Slope(15, 13);
    PointAlong(d, 16, 15, k1, Arc50, SmallerX);
    PointAlong(d, 17, 15, k3, Arc50, SmallerX);
    PointAlong(d, 19, 15, k3, Arc40, SmallerX);
    PointAlong(d, 18, 15, -1 / k1, Arc40, LargerX);
    CopyTableToDevice(0, 99);
}

Pt P4() { return DeviceXY(15, 0); }

void Step37() {
    ComputeProblem4();
    ClearScreen();
    LineAcross(ThinPen(0), DevicePt(0).y);
    Select(ThickPen(4));
    Select(GridBrush);
    PolygonOf({DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(5)});
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Line(DevicePt(2), DevicePt(10));
    Line(DevicePt(4), DevicePt(11));
    Line(DevicePt(5), DevicePt(11));
    Line(DevicePt(5), DevicePt(10));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(3), DevicePt(4), DevicePt(5), DevicePt(10), DevicePt(11)}, R);
    Labels(18, 3, {LabelNear({0, DevicePt(0).y}, 10, 3, "h"), LabelNear(DevicePt(2), -3, -22, "A"),
                 LabelNear(DevicePt(3), -8, -20, "B"), LabelNear(DevicePt(4), 0, -21, "C"), LabelNear(DevicePt(5), -19, 7, "G")});
    Labels(16, 0, {LabelNear(DevicePt(10), -3, 4, "1"), LabelNear(DevicePt(11), -2, 4, "2")});
    Text15_33Page6();
}

void Step38() {
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDevice(DevicePt(12), Sx(HalfCircleRadius4), Sy(HalfCircleRadius4)), DevicePt(11), DevicePt(10));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DevicePt(11), DeviceXY(12, 0)}, R);
    Labels(18, 3, {LabelNear(DeviceXY(12, 0), -6, 5, "O"), LabelNear(DevicePt(10), 70, -200, "R")});
    Text15_33Page7();
}

// The diagonal BG carried to its vanishing point 3, in the pen the step
// before left (black after the page, blue while the text is hidden).
void Step39() {
    Line(DevicePt(13), DevicePt(3));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(13), DevicePt(5), DevicePt(3)}, R);
    Labels(16, 0, {LabelNear(DevicePt(13), -3, 4, "3")});
    Labels(Symbol18, {LabelNear(DevicePt(10), 220, 3, "D")});
}

void Step40() {
    Line(ThinPen(9), DevicePt(10), DevicePt(15));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(15)}, R);
    LabelBar(DevicePt(15), 9, 21, -13);
    const Pt mid = {(DevicePt(10).x + DevicePt(15).x) / 2, (DevicePt(10).y + DevicePt(15).y) / 2};
    Labels(18, 3, {LabelNear(DevicePt(15), 9, -13, "S"), LabelNear(mid, 9, -30, "a")});
}

void Step41() {
    Path(ThickPen(9), {DevicePt(10), DevicePt(15), DevicePt(11)});
    Line(ThinPen(9), DevicePt(13), DevicePt(15));
    Select(ThinPen(0));
    Select(ColorBrush(14));
    DrawArc(CurveBox::AboutDevice(DevicePt(15), Sx(Arc50), Sy(Arc50)), DevicePt(16), DevicePt(17));
    DrawArc(CurveBox::AboutDevice(DevicePt(15), Sx(Arc40), Sy(Arc40)), DevicePt(19), DevicePt(18));
    const Pt ring = ShiftedBy(DevicePt(16), 16, 27);
    DrawCircle(ring.x, ring.y, Sy(3));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(10), DevicePt(11), DevicePt(15), DevicePt(13)}, R);
    Labels(16, 0, {LabelNear(DevicePt(16), -3, 22, "45")});
}

void Step42() {
    Line(ThinPen(2), DevicePt(15), P4());
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(15)}, R);
    Select(ColorBrush(4));
    Dot(P4(), R);
    Labels(18, 3, {LabelNear(P4(), -5, 5, "P")});
}

// D and the two equal ticks on S̄P and DP, in the pen and brush step 42
// left.
void Step43() {
    Dots({DevicePt(14)}, R);
    Select(ThickPen(0));
    Tick(DevicePt(15), -5, 102, 5, 98);
    Tick(DevicePt(14), 102, -5, 98, 5);
    Labels(18, 3, {LabelNear(DevicePt(14), -5, 5, "D")});
}

const StepRoutine Steps[] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10,
    Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21,
    Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32,
    Step33, Step34, Step35, Step36, Step37, Step38, Step39, Step40, Step41, Step42, Step43};

}  // namespace

void Illustration15_33() { RunStep(Steps); }
