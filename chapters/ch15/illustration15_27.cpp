// Illustration 15.27: the reconstruction of a perspective.  A convex
// quadrilateral whose opposite sides meet on the horizon is taken as the
// perspective of a given parallelogram (steps 0-27) and of a given square
// (steps 28-55): from the drawing alone the steps find the true ratio on a
// side by a point of the horizon, the plan S1 of the viewpoint, the picture
// base in plan and in perspective and the principal point.  Then (steps
// 56-72) the perspective of a right circular cone is built on a given base
// ellipse, from the trapezium of its tangents taken as a square.  Points in
// design units in tx, ty; every step draws from the device copy that the
// first step of its construction made.
#include "chapters/ch15/ch15_27.h"

namespace {

constexpr int StepCount = 73;

const Drawing d(DesignUnits);
const Slots q;

constexpr double R = 2.5;   // the radius of a point mark

#define I18 18, 0, 3
#define I17 17, 0, 3
#define I16 16, 0, 3
#define N16 16, 0, 0
#define N15 15, 0, 0
#define N13 13, 0, 0

// ------------------------------------------ the quadrilateral and its plan
enum Quad { VanishL = 2, VanishF, A, C, B, E, K = 10, A1 = 20, B1, C1, E1, S1 = 42 };

// The given data of a reconstruction: the left end of the horizon, from
// which the quadrilateral is laid out; the plan A'B'C'E' as A' below E and
// the sides from A' and B' (times the scale); where the auxiliary drawing
// of the frontal line starts.  A square has B'C' and A'E' vertical.
struct Given {
    Pt origin;
    double planDrop;
    Pt side, fromB, fromA;
    bool square;
    double frameX;
};
const Given Parallelogram = {{15, 160}, 20, {175, 0}, {-30, 100}, {-30, 100}, false, 60};
const Given Square = {{30, 60}, 30, {140, 0}, {0, 140}, {0, 140}, true, 70};

// The second task, the square, runs from step 28 on.
bool SquareTask() { return StepIndex >= 28; }

// The y of the line through entry i of slope k at design x.
double YAt(int i, double k, double x) { return ty[i] + k * (x - tx[i]); }

void ComputeQuadrilateral(const Given& g) {
    const double s = 0.98;
    Slope25 = s;
    d.Set(0, g.origin);
    d.Set(1, g.origin.x + 410 * s, g.origin.y + 230 * s);
    d.Set(VanishL, g.origin.x + 30 * s, g.origin.y);
    d.Set(VanishF, g.origin.x + 350 * s, g.origin.y);
    Length3 = 100 * s;
    d.Set(A, g.origin.x + Length3, g.origin.y + Length3);
    d.Set(C, tx[A] + 110 * s, ty[A] + 10 * s);
    d.Meet(B, VanishL, d.Slope(VanishL, C), VanishF, d.Slope(VanishF, A));
    d.Meet(E, VanishL, d.Slope(VanishL, A), VanishF, d.Slope(VanishF, C));
    const int outline[] = {A, B, C, E};
    for (int i = 0; i < 4; ++i) d.Set(60 + i, d.Stored(outline[i]));
    // Point 1 on BC at the height of E; B, C and 1 moved right, projected
    // from K onto the frontal line through 1 (points 2 and 3).
    MeetLevel(8, VanishL, d.Slope(VanishL, C), ty[E]);
    d.Set(9, tx[B] + 240 * s, ty[B]);
    d.Set(11, tx[C] + 240 * s, ty[C]);
    d.Set(12, tx[8] + 240 * s, ty[8]);
    d.Set(K, tx[VanishF] + 40 * s, g.origin.y);
    MeetLevel(13, K, d.Slope(K, 9), ty[12]);
    MeetLevel(14, K, d.Slope(K, 11), ty[12]);
    // The plan, and on it 1', dividing B'C' as 1 divides BC.
    d.Set(A1, tx[VanishF] + 30 * s, ty[E] + g.planDrop * s);
    d.Set(B1, tx[A1] + g.side.x * s, ty[A1] + g.side.y * s);
    d.Set(C1, tx[B1] + g.fromB.x * s, ty[B1] + g.fromB.y * s);
    d.Set(E1, tx[A1] + g.fromA.x * s, ty[A1] + g.fromA.y * s);
    Slope2 = 1.0 / 3;
    PointAlong(d, 24, B1, Slope2, tx[14] - tx[13], LargerX);
    PointAlong(d, 25, 24, Slope2, tx[12] - tx[14], LargerX);
    Slope3 = d.Slope(24, C1);
    if (g.square)
        d.Set(26, tx[C1], YAt(25, Slope3, tx[C1]));
    else
        d.Meet(26, B1, d.Slope(B1, C1), 25, Slope3);
    // E'1', the plan of the frontal line, drawn from 40 beyond the foot of
    // the perpendicular from A' to 20 beyond 1'.
    const double m = d.Slope(E1, 26);
    Slope4 = m;
    d.Meet(27, A1, -1 / m, E1, m);
    PointAlong(d, 28, 27, m, 40, SmallerX);
    PointAlong(d, 29, 26, m, 20, LargerX);
    // The auxiliary drawing: the frontal line E1 with 5 and 4 copied from
    // slot 30, carried onto a copy of E'1' by parallels to 1-1'.
    d.Set(30, g.frameX, 395);
    d.Set(31, tx[30] + tx[26] - tx[E1], ty[30] + ty[26] - ty[E1]);
    d.Set(32, tx[30] + tx[8] - tx[E], ty[30]);
    d.Set(33, tx[30] + tx[A] - tx[E], ty[30]);
    d.Set(34, tx[30] + tx[C] - tx[E], ty[30]);
    Slope5 = d.Slope(32, 31);
    d.Meet(35, 34, Slope5, 30, m);
    d.Meet(36, 33, Slope5, 30, m);
    d.Set(40, tx[35] - tx[30] + tx[E1], ty[35] - ty[30] + ty[E1]);
    d.Set(41, tx[36] - tx[30] + tx[E1], ty[36] - ty[30] + ty[E1]);
    const double toA = d.Slope(A1, 41), toC = d.Slope(C1, 40);
    Slope6 = toA;
    d.Meet(S1, 41, toA, 40, toC);
    // 6' and 7' fix the picture base in plan; 8', 9', point 8, P1.
    PointAlong(d, 43, 41, m, tx[C] - tx[A], LargerX);
    d.Meet(44, 43, toA, 40, toC);
    PointAlong(d, 45, 44, m, 180, SmallerX);
    PointAlong(d, 46, 44, m, 180, LargerX);
    if (g.square)
        d.Set(47, tx[E1], YAt(44, m, tx[E1]));
    else
        d.Meet(47, E1, d.Slope(E1, A1), 44, m);
    d.Meet(48, S1, d.Slope(S1, 47), 40, m);
    Length8 = Distance(d, 47, 44);
    d.Set(15, tx[C] - Length8, YAt(A, d.Slope(A, E), tx[C] - Length8));
    d.Meet(50, S1, -1 / m, 44, m);
    Length8 = Distance(d, 50, 47);
    d.Set(16, tx[15] - Length8, ty[15]);
    ToDevice15(0, 99);
}

// The points of the perspective that have no entry.
Pt Point4() { return q.XY(C, E); }
Pt Point5() { return q.XY(A, E); }
Pt Point9() { return q.XY(15, E); }
Pt PointP() { return q.XY(16, 0); }

// The right part of the text band, where each new page of the right
// column goes (blanked also while the text is hidden).
void BlankRightPart() { WhiteBox(Trunc(Sx(370)), 0, ScreenWidth, Trunc(Sy(150))); }

// The given figure: horizon, vanishing points, the quadrilateral and the
// plan filled pale green.
void GivenFigure() {
    const bool square = SquareTask();
    Line(ThickPen(0), q.P(0), q.XY(1, 0));
    q.Dots(ThinPen(4), ColorBrush(4), {VanishL, VanishF}, R);
    q.Line(A, VanishL);
    q.Line(B, VanishL);
    q.Line(B, VanishF);
    q.Line(C, VanishF);
    Select(ThickPen(4));
    Select(PaleGreenBrush);
    q.Polygon({60, 61, 62, 63});
    q.Polygon({A1, B1, C1, E1});
    SetTextColor(ScreenDC, 0);
    q.Labels(I18, {{0, -2, 3, "h"}});
    q.Labels(I16, {{A, -15, -6, "A"},
                   {B, -2, -20, "B"},
                   {C, -3, -20, "C"},
                   {E, -2, -21, "E"},
                   {VanishL, -6, 4, "L"},
                   {VanishF, -2, 4, "F"},
                   {A1, square ? 5.0 : 3.0, 3, "A'"},
                   {B1, -18, 3, "B'"},
                   {C1, square ? -20.0 : -17.0, -18, "C '"},
                   {E1, 8, -18, "E '"}});
}

void Step0() {
    SetCaption("    15.27    Реконструкция  перспективы");
    ComputeQuadrilateral(Parallelogram);
    GivenFigure();
    Text15_27Page1();
    Text15_27Page2();
}

void Step28() {
    ComputeQuadrilateral(Square);
    ClearScreen();
    GivenFigure();
    Text15_27Page15();
}

void Step1() {
    if (!SquareTask()) WhiteBox(0, 0, ScreenWidth, Trunc(Sy(130)));
    Select(ThinPen(4));
    Select(ColorBrush(14));
    q.Line(E, 8);
    q.Line(C, 8);
    q.Dots({8}, R);
    q.Labels(N15, {{8, -3, -18, "1"}});
    if (SquareTask()) return;
    Text15_27Page3();
    Text15_27Page4();
}

void Step2() {
    q.Line(ThickPen(4), 9, 11);
    Select(ThinPen(4));
    LineTo(ScreenDC, QuadPts[12].x, QuadPts[12].y);
    q.Dots(ThinPen(4), ColorBrush(14), {9, 11, 12}, R);
    q.Labels(I16, {{9, -15, -17, "B"}, {11, 2, -18, "C"}});
    q.Labels(N15, {{12, -3, -18, "1"}});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page5();
}

void Step3() {
    q.Path(ThinPen(4), {K, 13, 12});
    q.Dots(ThinPen(4), ColorBrush(14), {12, 13, K, 9}, R);
    q.Labels(I16, {{K, -13, 4, "K"}});
    q.Labels(N15, {{13, -12, -17, "2"}});
}

void Step4() {
    q.Line(ThinPen(4), K, 14);
    q.Dots(ThinPen(4), ColorBrush(14), {K, 11, 14}, R);
    q.Labels(N15, {{14, 2, -17, "3"}});
}

void Step5() {
    q.Line(ThickPen(4), 13, 14);
    q.Line(ThickPen(9), 12, 14);
    q.Dots(ThinPen(4), ColorBrush(14), {12, 13, 14}, R);
}

void Step6() {
    q.Line(ThickPen(4), B1, 24);
    q.Line(ThickPen(9), 24, 25);
    q.Dots(ThinPen(4), ColorBrush(14), {B1, 24, 25}, R);
    q.Labels(N15, {{25, 2, -17, "1"}, {24, 2, -17, "3"}});
}

void Step7() {
    q.Line(ThinPen(4), 24, C1);
    q.Dots(ThinPen(4), ColorBrush(14), {24, C1}, R);
}

void Step8() {
    q.Line(ThickPen(9), C1, 26);
    q.Line(ThinPen(4), 25, 26);
    q.Dots(ThinPen(4), ColorBrush(14), {25, 26, C1}, R);
    if (SquareTask())
        q.Labels(N15, {{26, 8, -9, "1'"}});
    else
        q.Labels(N15, {{26, -8, -18, "1'"}});
}

void Step9() {
    q.Line(ThinPen(4), 28, 29);
    q.Dots(ThinPen(4), ColorBrush(14), {E1, 26}, R);
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page6();
}

void Step10() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Line(q.P(A), Point5());
    Line(q.P(C), Point4());
    Line(Point5(), q.P(E));
    Dots({Point5(), q.P(E), Point4()}, R);
    Labels(N15, {L(Point4(), 6, -16, "4"), L(Point5(), -10, -16, "5")});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page7();
}

void Step11() {
    Select(ColorBrush(14));
    q.Line(ThinPen(4), 30, 31);
    Line(q.P(30), q.XY(32, 30));
    q.Dots({30, 31, 32}, R);
    q.Labels(N15, {{31, -3, 4, "1'"}, {32, -3, -18, "1"}});
    q.Labels(I16, {{30, -2, -20, SquareTask() ? "E '" : "E'"}});
}

void Step12() {
    Select(ColorBrush(14));
    Line(ThinPen(4), q.P(30), q.XY(33, 30));
    Dots({q.P(30), q.XY(33, 30), q.XY(34, 30)}, R);
    q.Labels(N15, {{33, -3, 4, "5"}, {34, -3, -18, "4"}});
}

void Step13() {
    q.Line(ThinPen(4), 32, 31);
    q.Dots(ThinPen(4), ColorBrush(14), {32, 31}, R);
}

void Step14() {
    q.Line(ThinPen(4), 34, 35);
    q.Line(33, 36);
    q.Line(30, 36);
    q.Dots(ThinPen(4), ColorBrush(14), {34, 35, 33, 36, 30}, R);
    q.Labels(N15, {{35, -3, 4, "4'"}, {36, -3, -18, "5'"}});
}

// The mark of 4' in the plan: moved (2, 1) in the first task.
Pt Mark40() { return SquareTask() ? q.P(40) : q.Off(40, 2, 1); }

void Step15() {
    Dots(ThinPen(4), ColorBrush(14), {Mark40(), q.P(41)}, R);
    if (SquareTask())
        q.Labels(N15, {{40, -2, 4, "4'"}, {41, -15, -5, "5'"}});
    else
        q.Labels(N15, {{40, 1, -17, "4'"}, {41, -3, -20, "5'"}});
}

void Step16() {
    q.Line(ThinPen(4), A1, S1);
    q.Line(C1, S1);
    Dots(ThinPen(4), ColorBrush(14), {q.P(C1), Mark40(), q.P(41), q.P(S1)}, R);
    q.Labels(I18, {{S1, -18, -10, "S"}});
    q.Labels(N13, {{S1, -10, 0, "1"}});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page8();
}

// The mark of 6': moved (1, 0) in the first task.
Pt Mark43() { return SquareTask() ? q.P(43) : q.Off(43, 1, 0); }

void Step17() {
    Dots(ThinPen(9), ColorBrush(14), {Mark43()}, R);
    Dots(ThinPen(4), ColorBrush(14), {Point4(), Point5()}, R);
    q.Labels(N15, {{43, -3, -18, "6'"}});
}

void Step18() {
    q.Line(ThinPen(4), 43, 44);
    Dots(ThinPen(9), ColorBrush(14), {q.Off(43, 1, 0)}, R);
    Dots(ThinPen(4), ColorBrush(14), {q.Off(44, 0, 1)}, R);
    q.Labels(N15, {{44, -5, 5, "7'"}});
}

void Step19() {
    q.Line(ThickPen(0), 45, 46);
    q.Dots(ThinPen(4), ColorBrush(14), {44}, R);
    q.Labels(I18, {{45, -8, 3, "k"}});
}

void Step20() {
    q.Line(ThinPen(4), E1, 47);
    Dots(ThinPen(4), ColorBrush(14), {q.Off(47, 0, 1)}, R);
    q.Labels(N15, {{47, -2, SquareTask() ? 6.0 : 5.0, "8'"}});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page9();
}

void Step21() {
    Dots(ThinPen(9), ColorBrush(14), {Point9()}, R);
    Labels(N15, {L(Point9(), 4, 2, "9")});
}

void Step22() {
    Select(ThinPen(4));
    Path({q.P(E), q.P(15), Point9()});
    q.Dots(ThinPen(4), ColorBrush(14), {15}, R);
    Dots(ThinPen(9), ColorBrush(14), {Point9()}, R);
    q.Labels(N15, {{15, 0, 2, "8"}});
}

void Step23() {
    q.Line(ThinPen(4), S1, 48);
    if (SquareTask()) {
        q.Dots(ThinPen(4), ColorBrush(14), {47, S1}, R);
        q.Dots(ThinPen(9), ColorBrush(14), {48}, R);
        q.Labels(N15, {{48, -2, 4, "9'"}});
    } else {
        Dots(ThinPen(4), ColorBrush(14), {q.Off(47, 0, 1), q.P(48), q.P(S1)}, R);
        q.Labels(N15, {{48, -2, 2, "9'"}});
    }
}

void Step24() {
    Line(ThickPen(0), q.XY(0, 15), q.XY(VanishF, 15));
    q.Dots(ThinPen(4), ColorBrush(14), {15}, R);
    Labels(I18, {L(q.XY(0, 15), 2, -18, "k")});
    if (SquareTask()) return;
    BlankRightPart();
    Text15_27Page10();
}

void Step25() {
    q.Line(ThinPen(4), S1, 50);
    q.Dots(ThinPen(4), ColorBrush(14), {S1, 50}, R);
    if (SquareTask()) {
        q.Labels(I18, {{50, -10, -27, "P"}});
        q.Labels(N13, {{50, -1, -17, "1"}});
    } else {
        q.Labels(I18, {{50, 2, -20, "P"}});
        q.Labels(N13, {{50, 11, -10, "1"}});
    }
}

void Step26() {
    q.Dots(ThinPen(4), ColorBrush(14), {16}, R);
    if (SquareTask()) {
        q.Labels(I18, {{16, -15, 3, "P"}});
        q.Labels(N13, {{16, -6, 13, "1"}});
    } else {
        q.Labels(I18, {{16, 5, -23, "P"}});
        q.Labels(N13, {{16, 15, -13, "1"}});
    }
}

void Step27() {
    if (SquareTask()) {
        // Only two stubs of the vertical: under P and over P1.
        Line(ThinPen(2), PointP(), {PointP().x, PointP().y + Sy(30)});
        Line(q.P(16), {q.P(16).x, q.P(16).y - Sy(12)});
    } else {
        Line(ThinPen(4), q.P(16), PointP());
    }
    Dots(ThinPen(4), ColorBrush(14), {PointP(), q.P(16)}, R);
    if (SquareTask())
        Labels(I18, {L(PointP(), -2, -22, "P")});
    else
        Labels(I18, {L(PointP(), 2, -20, "P")});
}

// ------------------------------------------------------------ the cone
enum Cone { P = 2, Centre, AxisEnd, TouchC, TouchD, TouchB, TouchA, ConeE, ConeA, ConeC, ConeB, D };
enum ConePlan { PlanE = 50, PlanA, PlanB, PlanC, PlanS, PlanE1, PlanC1, PlanO, Plan1 };

// The ellipse points where the tangents touch and the generators end.
struct EllipsePoint {
    int slot, point;
};
const EllipsePoint Touching[] = {{TouchC, 346}, {TouchD, 724}, {TouchB, 76}, {TouchA, 575}, {23, 425}, {24, 761}};

void ComputeCone() {
    const double s = 1.2;
    Slope25 = s;
    d.Set(0, 20, 140);
    tx[1] = tx[0] + 330;
    d.Set(P, tx[0] + 30, 140);
    d.Set(Centre, 20 + 100 * s, 140 + 150 * s);
    d.Set(AxisEnd, tx[Centre] - 30, ty[Centre] - 40);
    Slope1 = d.Slope(Centre, AxisEnd);
    EllipseA = 60 * s;
    EllipseB = 45 * s;
    EllipseToPolyBuf(tx[Centre], ty[Centre], EllipseA, EllipseB, Slope1, 500);
    for (const EllipsePoint& e : Touching) d.Set(e.slot, PolyBuf[2 * e.point], PolyBuf[2 * e.point + 1]);
    // The trapezium of the tangents: a, b horizontal, c, d through P.
    Slope2 = d.Slope(P, TouchC);
    Slope3 = d.Slope(P, TouchD);
    MeetLevel(ConeE, P, Slope2, ty[TouchB]);
    MeetLevel(ConeA, P, Slope2, ty[TouchA]);
    MeetLevel(ConeC, P, Slope3, ty[TouchB]);
    MeetLevel(ConeB, P, Slope3, ty[TouchA]);
    // The diagonal E-B gives the distance point (kept 2 short of it).
    Slope4 = d.Slope(ConeE, ConeB);
    MeetLevel(D, ConeE, Slope4, 140);
    tx[D] -= 2;
    Lerp(d, 14, P, ConeE, 1.3);
    Lerp(d, 15, P, ConeC, 1.3);
    // Half the side, the radius and the height of the cone.
    Length1 = (tx[ConeC] - tx[ConeE]) / 2;
    Length3 = 1.25 * Length1;
    const double height = 2.75 * Length1;
    Length4 = height / 2;
    MeetLevel(16, ConeE, Slope4, ty[15]);
    ty[16] = ty[15] - height;
    Slope5 = d.Slope(ConeA, ConeC);
    d.Meet(17, ConeE, Slope4, ConeA, Slope5);
    Slope6 = d.Slope(16, D);
    ty[18] = ty[16] + Slope6 * (tx[17] - tx[16]);
    d.Set(19, 70, 500);
    d.Set(20, 70 + 2 * Length3, 500);
    d.Set(21, 70, 535);
    d.Set(22, 70 + height, 535);
    // The plan of the square with E'C' on the picture base, and S1 the
    // principal distance PD below it.
    d.Set(PlanE, 500, ty[ConeC]);
    d.Set(PlanA, 500, ty[PlanE] - 2 * Length1);
    d.Set(PlanB, 500 + 2 * Length1, ty[PlanA]);
    d.Set(PlanC, tx[PlanB], ty[PlanE]);
    d.Set(PlanS, tx[PlanE] - (tx[ConeE] - tx[P]), ty[PlanE] + (tx[D] - tx[P]));
    Lerp(d, PlanE1, PlanS, PlanE, 1.3);
    Lerp(d, PlanC1, PlanS, PlanC, 1.3);
    d.Set(PlanO, (tx[PlanE1] + tx[PlanC1]) / 2, ty[PlanE1] - (tx[PlanC1] - tx[PlanE1]) / 2);
    IntersectLines(tx[PlanO], ty[PlanO], d.Slope(PlanO, PlanE1), 0, ty[PlanE], 0);
    tx[Plan1] = LineIsectX;
    ToDevice15(0, 99);
}

Pt PointU() { return q.XY(P, ConeE); }
Pt Apex() { return q.XY(17, 18); }
Pt PlanP() { return q.XY(PlanS, PlanE); }    // the foot of S1 on the picture base
Pt BaseP() { return q.XY(P, 15); }           // P on the picture base in perspective
Pt Point1() { return q.XY(16, 15); }         // point 1 on the picture base

void Step56() {
    ComputeCone();
    ClearScreen();
    Line(ThickPen(0), q.P(0), q.XY(1, 0));
    q.Dots(ThinPen(4), ColorBrush(4), {P}, R);
    for (int i : {19, 20, 21, 22}) Tick(q.P(i), 0, -5, 0, 5);
    Select(ThickPen(4));
    DrawPolyBufScaled(1000, 0);
    q.Line(19, 20);
    q.Line(21, 22);
    q.Labels(I18, {{0, -4, 4, "h"}, {P, -2, -22, "P"}, {19, 80, -20, "2R"}, {21, 100, -20, "H"}});
    Text15_27Page11();
}

void Step57() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    q.Line(P, ConeE);
    q.Line(P, ConeC);
    Line(q.P(ConeE), q.Off(ConeC, 60, 0));
    Line(q.P(ConeA), q.Off(ConeB, 60, 0));
    q.Dots({ConeE, ConeC, ConeA, ConeB}, R);
    q.Labels(I18, {{ConeB, 50, -20, "a"}, {ConeC, 50, -20, "b"}, {P, 14, 30, "c"}, {P, 35, 18, "d"}});
    q.Labels(I17, {{ConeA, 5, -17, "A"}, {ConeB, -6, -22, "B"}, {ConeC, -8, 3, "C"}, {ConeE, 6, 3, "E"}});
    Text15_27Page12();
}

void Step58() {
    q.Line(ThinPen(4), ConeE, D);
    q.Line(ConeA, ConeC);
    q.Dots(ThinPen(4), ColorBrush(14), {ConeC, ConeA, 17, ConeE, ConeB}, R);
    q.Dots(ThinPen(4), ColorBrush(4), {D}, R);
    q.Labels(I18, {{D, -2, -20, "D"}});
    q.Labels(I17, {{17, -3, 5, "0"}});
}

void Step59() {
    Select(ColorBrush(14));
    q.Path(ThinPen(4), {PlanE, PlanA, PlanB, PlanC, PlanE});
    q.Dots({PlanE, PlanA, PlanB, PlanC}, R);
    q.Labels(I17, {{PlanA, -18, -10, "A'"}, {PlanB, 7, -10, "B'"}, {PlanC, 2, 3, "C'"}, {PlanE, 3, 3, "E'"}});
    BlankRightPart();
    Text15_27Page13();
}

// The ticks that mark |E'P̄| = |UE| (red at step 60, drawn over in white at
// step 63).
void EqualTicks() {
    Tick(PointU(), 22, 5, 18, -5);
    Tick(PlanP(), 22, 5, 18, -5);
}

void Step60() {
    Select(ThickPen(0));
    Line(PlanP(), At(PlanP(), -30, 0));
    Line(q.P(PlanE), q.Off(PlanC, 70, 0));
    Line(ThinPen(9), q.P(PlanE), PlanP());
    Line(PointU(), q.P(ConeE));
    EqualTicks();
    Line(ThinPen(4), PlanP(), At(PlanP(), -20, 0));
    Line(q.P(P), PointU());
    q.Dots(ThinPen(4), ColorBrush(14), {PlanE, ConeE, PlanC}, R);
    Line(PlanP(), q.P(PlanS));
    Tick(q.P(PlanS), 5, -68, -5, -72);
    Tick(q.P(P), 72, 5, 68, -5);
    Dots(ThinPen(4), ColorBrush(4), {PlanP(), q.P(PlanS)}, R);
    LabelBar(PlanP(), -5, 5, -21);
    Labels(I18, {L(PlanP(), -5, -21, "P"), L(q.P(PlanS), -25, -12, "S"), L(PlanP(), -30, -20, "k")});
    q.Labels(N13, {{PlanS, -15, -4, "1"}});
}

void Step61() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    q.Line(PlanS, PlanE);
    q.Line(PlanS, PlanC);
    q.Dots({PlanE, PlanC}, R);
}

void Step62() {
    q.Line(ThinPen(4), PlanE, PlanE1);
    q.Line(PlanC, PlanC1);
    q.Line(PlanE1, PlanC1);
    q.Dots(ThinPen(4), ColorBrush(14), {PlanE, PlanC, PlanE1, PlanC1}, R);
    q.Labels(I17, {{PlanE1, 3, 3, "E"}, {PlanC1, 2, 3, "C"}, {PlanE1, 80, -20, "2R"}});
    q.Labels(N13, {{PlanE1, 13, 11, "1"}, {PlanC1, 12, 11, "1"}});
}

void Step63() {
    Line(ThinPen(4), q.XY(PlanO, PlanE1), q.P(PlanO));
    q.Dots(ThinPen(4), ColorBrush(14), {PlanO}, R);
    Select(ThinPen(14));
    EqualTicks();
    q.Dots(ThinPen(4), ColorBrush(14), {PlanE, PlanC}, R);
    q.Labels(I17, {{PlanO, 8, -6, "O"}});
    q.Labels(N13, {{PlanO, 18, 2, "1"}});
    BlankRightPart();
    Text15_27Page14();
}

void Step64() {
    const Pt plan1 = q.XY(Plan1, PlanE);
    Line(ThinPen(4), q.P(PlanO), plan1);
    Dots(ThinPen(4), ColorBrush(14), {plan1, q.P(PlanO), q.P(PlanE1)}, R);
    Labels(N16, {L(plan1, -3, 3, "1")});
    Labels(N13, {L(plan1, 5, 10, "1")});
}

void Step65() {
    q.Line(ThinPen(4), ConeE, 14);
    q.Line(ConeC, 15);
    q.Line(14, 15);
    q.Dots(ThinPen(4), ColorBrush(14), {ConeE, ConeC, 14, 15}, R);
    q.Labels(I17, {{14, 80, -20, "2R"}});
}

void Step66() {
    Line(ThinPen(4), PointU(), BaseP());
    Line(ThickPen(0), q.XY(0, 15), q.Off(15, 30, 0));
    q.Dots(ThinPen(4), ColorBrush(14), {14, 15}, R);
    Dots(ThinPen(4), ColorBrush(4), {BaseP()}, R);
    LabelBar(BaseP(), -8, 2, 7);
    Labels(I17, {L(BaseP(), -8, 7, "P")});
    Labels(I18, {L(q.XY(0, 15), -2, -20, "k")});
}

void Step67() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Line(q.P(ConeE), Point1());
    Line(q.P(14), q.XY(0, 14));
    Dots({q.P(14), q.P(ConeE), Point1()}, R);
    Labels(N16, {L(Point1(), 12, -17, "1")});
}

void Step68() {
    Line(ThickPen(9), Point1(), q.P(16));
    q.Line(21, 22);
    Dots(ThinPen(4), ColorBrush(14), {Point1()}, R);
}

void Step69() { q.Line(ThinPen(4), 16, D); }

void Step70() {
    Line(ThickPen(9), q.P(17), Apex());
    Dots(ThinPen(4), ColorBrush(14), {Point1(), q.P(17), Apex()}, R);
}

void Step71() {
    Line(ThickPen(9), Apex(), q.P(23));
    Line(Apex(), q.P(24));
    Dots(ThinPen(4), ColorBrush(14), {Apex()}, R);
}

// The cone as it is seen: the red construction and the ellipse drawn over
// in white, then the visible base and the generators, the hidden base
// dashed and the axis dash-dotted.
void Step72() {
    Line(ThickPen(14), Apex(), q.P(23));
    Line(Apex(), q.P(24));
    Line(Apex(), q.P(17));
    DrawPolyBufScaled(1000, 0);
    Select(ThickPen(4));
    DrawPolyBufScaled(425, 0);
    DrawPolyBufScaled(239, 1522);
    Line(Apex(), q.P(23));
    Line(Apex(), q.P(24));
    Select(DashedPen(12));
    DrawPolyBufScaled(336, 850);
    Line(DashDotPen(0), Apex(), q.P(17));
    Dots(ThinPen(4), ColorBrush(14), {Apex(), q.P(17)}, R);
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11, Step12,
    Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25,
    Step26, Step27,
    // The square: the same steps, with 9' found before 9 and 8.
    Step28, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
    Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step23, Step21, Step22, Step24, Step25, Step26,
    Step27,
    // The cone.
    Step56, Step57, Step58, Step59, Step60, Step61, Step62, Step63, Step64, Step65, Step66, Step67, Step68,
    Step69, Step70, Step71, Step72};

}  // namespace

void Illustration15_27() { RunStep(Steps); }
