// Illustration 15.28: the reconstruction of a perspective drawn freely.  A
// rectangle ABCE on a given horizon with vanishing points chosen at will is
// completed (steps 0-31): the true ratio on a side, the plan S1 of the
// viewpoint, the picture plane's trace k in plan, the base line k, the
// principal point P, the distance point D and the measuring point N of
// E-C.  Then (steps 32-51) the scene is laid out again larger and a wall
// with a rectangular and a triangular opening is drawn in perspective from
// its facade, by the measuring point and a height scale on the picture
// plane.  Points in design units in tx, ty; every step draws from the
// device copy that the first step of its construction made.
#include "chapters/ch15/ch15_27.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr double R = 2.5;  // the radius of a point mark

#define I16 16, Times, Italic
#define N15 15, Times, Regular
#define N13 13, Times, Regular

// The layout: the horizon's start O, the vanishing points, the rectangle
// ABCE, the point 1 on CB at the height of E, K and the points 2, 3 on the
// frontal line, the ticks of PD and of P1S1, 8, P1, D and N of the
// picture; the plan A'B'C'E', the points 3, 1, 1' of the division of B'C',
// the plan of the frontal line (the perpendicular's foot from A', its
// ends); the auxiliary frame at W (E') with 1', 1, 5, 4 copied and 4', 5'
// found; 4', 5', S1, 6', 7', the trace k in plan, 8', 9', P1 in plan; the
// facade below the plan: the wall's corners, the rectangular opening's and
// the triangular opening's corners.
// clang-format off
enum Scene {
    O = 0, VanishL = 2, VanishF, A, C, B, E, One, K, Two, Three, TickD, TickS, Eight = 15, P1, Dist, N,
    A1 = 20, B1, C1, E1, PlanThree, PlanOne, PlanOnePrime, FrontalFoot, FrontalStart, FrontalEnd,
    W, CopyOnePrime, CopyOne, CopyFive, CopyFour, CopyFourPrime, CopyFivePrime,
    FourPrime = 40, FivePrime, S1, Six, Seven, Trace1, Trace2, Eight1, Nine1, P1Plan = 50,
    FacadeE = 60, FacadeC, FacadeTop, FacadeH, OpeningBottomLeft, OpeningBottomRight, OpeningTopRight, OpeningTopLeft,
    TriangleLeft, TriangleRight, TriangleApex,
};
// clang-format on

// The point of the line through p and entry i at design x.
Pt Toward(Pt p, int i, double x) { return PointAtX(p, Slope(p, d.Stored(i)), x); }

// The layout's radius |F 10| and principal distance, read by the steps
// that draw the arcs.
ReconstructionLengths Lengths;

}  // namespace

ReconstructionLengths LayoutScene15_28(double s) {
    d.Set(O, 30, 40);
    d.Set(VanishL, 30 + 30 * s, 40);
    d.Set(VanishF, 30 + 720 * s, 40);
    d.Set(E, 30 + 150 * s, 40 + 160 * s);
    Lerp(d, C, E, VanishF, 0.25);
    Lerp(d, A, E, VanishL, 0.22);
    d.Meet(B, VanishL, d.Slope(VanishL, C), VanishF, d.Slope(VanishF, A));
    // Point 1 on C-B at the height of E; B and C projected from K onto the
    // frontal line through E (points 2 and 3).
    MeetLevel(One, VanishL, d.Slope(VanishL, C), ty[E]);
    d.Set(K, tx[B] - 50 * s, 40);
    MeetLevel(Two, K, d.Slope(K, B), ty[One]);
    MeetLevel(Three, K, d.Slope(K, C), ty[One]);
    // The plan, true lengths: E'C' of E-C, E'A' of E-A.
    d.Set(A1, tx[C] + 220 * s, ty[E] + 20 * s);
    d.Set(B1, tx[A1] + 250 * s, ty[A1]);
    d.Set(C1, tx[B1], ty[B1] + 100 * s);
    d.Set(E1, tx[A1], ty[C1]);
    const double carrySlope = 1.5;
    PointAlong(d, PlanThree, B1, carrySlope, tx[Three] - tx[Two], LargerX);
    PointAlong(d, PlanOne, PlanThree, carrySlope, tx[One] - tx[Three], LargerX);
    d.Set(PlanOnePrime, tx[C1], PointAtX(d.Stored(PlanOne), d.Slope(PlanThree, C1), tx[C1]).y);
    const double m = d.Slope(E1, PlanOnePrime);
    d.Meet(FrontalFoot, A1, -1 / m, E1, m);
    PointAlong(d, FrontalStart, FrontalFoot, m, 40, SmallerX);
    PointAlong(d, FrontalEnd, PlanOnePrime, m, 20, LargerX);
    // The auxiliary frame at W carries 4 and 5 into the plan.
    d.Set(W, 70, 395);
    d.Set(CopyOnePrime, tx[W] + tx[PlanOnePrime] - tx[E1], ty[W] + ty[PlanOnePrime] - ty[E1]);
    d.Set(CopyOne, tx[W] + tx[One] - tx[E], ty[W]);
    d.Set(CopyFive, tx[W] + tx[A] - tx[E], ty[W]);
    d.Set(CopyFour, tx[W] + tx[C] - tx[E], ty[W]);
    const double copySlope = d.Slope(CopyOne, CopyOnePrime);
    d.Meet(CopyFourPrime, CopyFour, copySlope, W, m);
    d.Meet(CopyFivePrime, CopyFive, copySlope, W, m);
    d.Set(FourPrime, tx[E1] + tx[CopyFourPrime] - tx[W], ty[E1] + ty[CopyFourPrime] - ty[W]);
    d.Set(FivePrime, tx[E1] + tx[CopyFivePrime] - tx[W], ty[E1] + ty[CopyFivePrime] - ty[W]);
    const double slopeFromA = d.Slope(FivePrime, A1);
    const double toC = d.Slope(FourPrime, C1);
    d.Meet(S1, FivePrime, slopeFromA, FourPrime, toC);
    // 6', 7' and the trace of the picture plane through 7'.
    PointAlong(d, Six, FivePrime, m, tx[C] - tx[A], LargerX);
    d.Meet(Seven, Six, slopeFromA, FourPrime, toC);
    PointAlong(d, Trace1, Seven, m, 180, SmallerX);
    PointAlong(d, Trace2, Seven, m, 180, LargerX);
    PointAtX(d, Eight1, Seven, m, tx[E1]);
    d.Meet(Nine1, S1, d.Slope(S1, Eight1), E1, m);
    const double carried = Distance(d, Seven, Eight1);
    d.Set(Eight, tx[C] - carried, PointAtX(d.Stored(A), d.Slope(A, E), tx[C] - carried).y);
    d.Meet(P1Plan, S1, -1 / m, Seven, m);
    const double toP1 = Distance(d, Eight1, P1Plan);
    d.Set(P1, tx[Eight] - toP1, ty[Eight]);
    // The principal distance: D on h, point 10 below P; N, the measuring
    // point of E-C, as far left of F as point 10 lies from it.
    const double principalDistance = Distance(d, S1, P1Plan);
    d.Set(Dist, tx[P1] + principalDistance, ty[O] + principalDistance);
    const double measureRadius = std::hypot(tx[VanishF] - tx[P1], ty[VanishF] - ty[Dist]);
    d.Set(N, tx[VanishF] - measureRadius, ty[O]);
    tx[TickD] = tx[P1] + principalDistance / 2;
    Lerp(d, TickS, P1Plan, S1, 0.4);
    // The facade below the plan: the wall, the opening, the triangle.
    d.Set(FacadeE, tx[A1], ty[A1] + 370 * s);
    d.Set(FacadeC, tx[FacadeE] + 250 * s, ty[FacadeE]);
    d.Set(FacadeTop, tx[FacadeC], ty[FacadeC] - 300 * s);
    d.Set(FacadeH, tx[FacadeE], ty[FacadeTop]);
    d.Set(OpeningBottomLeft, tx[FacadeE] + 30 * s, ty[FacadeE] - 30 * s);
    d.Set(OpeningBottomRight, tx[OpeningBottomLeft] + 90 * s, ty[OpeningBottomLeft]);
    d.Set(OpeningTopRight, tx[OpeningBottomRight], ty[OpeningBottomRight] - 100 * s);
    d.Set(OpeningTopLeft, tx[OpeningBottomLeft], ty[OpeningTopRight]);
    d.Set(TriangleLeft, tx[OpeningBottomLeft], ty[OpeningTopRight] - 20 * s);
    d.Set(TriangleRight, tx[OpeningBottomRight], ty[TriangleLeft]);
    d.Set(TriangleApex, tx[OpeningBottomLeft] + 45 * s, ty[TriangleLeft] - 110 * s);
    return {measureRadius, principalDistance};
}

namespace {

// Points on h (L, F and N are kept at y 40 and always taken on h), on the
// base line k, and those that have no entry.
Pt OnH(int i) { return DeviceXY(i, O); }
Pt PointFour() { return DeviceXY(C, E); }
Pt PointFive() { return DeviceXY(A, E); }
Pt PointNine() { return DeviceXY(Eight, E); }
Pt PointTen() { return DeviceXY(P1, Dist); }
Pt PointP() { return OnH(P1); }
Pt PointD() { return OnH(Dist); }
// The left edge of the window at the height of a point.
Pt LeftEdgeAt(Pt p) { return {0, p.y}; }

// The perspective of the base: rays to L and F, the quadrilateral.
void BaseRays() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(A), OnH(VanishL));
    Line(DevicePt(C), OnH(VanishF));
    Line(DevicePt(B), OnH(VanishF));
    Line(DevicePt(B), OnH(VanishL));
}
void BaseOutline() { Path(ThickPen(DarkBlue), {DevicePt(E), DevicePt(C), DevicePt(B), DevicePt(A), DevicePt(E)}); }

void PerspectiveLabels() {
    Labels(18, Times, Italic, {{0, DevicePt(O).y, 10, 3, "h"}});
    Labels(I16, {LabelNear(DevicePt(A), 2, -20, "A"), LabelNear(DevicePt(B), -2, -20, "B"),
                 LabelNear(DevicePt(C), -3, -20, "C"), LabelNear(DevicePt(E), 2, -21, "E"),
                 LabelNear(OnH(VanishL), -6, 4, "L"), LabelNear(OnH(VanishF), -2, 4, "F")});
}
void PlanLetters() {
    Labels(I16, {LabelNear(DevicePt(A1), 5, 3, "A'"), LabelNear(DevicePt(B1), -18, 3, "B'"),
                 LabelNear(DevicePt(C1), -20, -18, "C '"), LabelNear(DevicePt(E1), 8, -18, "E '")});
}
void PlanPolygon() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    PolygonOf({DevicePt(A1), DevicePt(B1), DevicePt(C1), DevicePt(E1)});
}
void Label1() { Labels(N15, {LabelNear(DevicePt(One), 5, -18, "1")}); }

void RectangleGiven() {
    SetCaption("    15.28    Реконструкция  перспективы");
    Lengths = LayoutScene15_28(0.87);
    CopyTableToDevice(0, 99);
    LineAcross(ThickPen(Black), DevicePt(O).y);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {OnH(VanishL), OnH(VanishF)}, R);
    BaseRays();
    BaseOutline();
    PlanPolygon();
    SelectTextColour(BlackText);
    PerspectiveLabels();
    PlanLetters();
    Text15_28Page1();
}

void HorizonPoint1() {
    Line(ThinPen(DarkBlue), DevicePt(E), DevicePt(One));
    Line(DevicePt(C), DevicePt(One));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(One)}, R);
    Label1();
}

void TrueRatio() {
    Line(ThickPen(DarkBlue), DevicePt(Two), DevicePt(Three));
    Line(ThickPen(Red), DevicePt(Three), DevicePt(One));
    Select(ThinPen(DarkBlue));
    Line(OnH(K), DevicePt(Two));
    Line(OnH(K), DevicePt(Three));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnH(K), DevicePt(Two), DevicePt(Three), DevicePt(One)}, R);
    Labels(I16, {LabelNear(OnH(K), -13, 4, "K")});
    Labels(N15, {LabelNear(DevicePt(Two), 2, -17, "2"), LabelNear(DevicePt(Three), 2, -17, "3")});
}

// A press that adds nothing: the true ratio stays on the screen alone.
void TrueRatioHeld() {}

void PlanRatio() {
    Line(ThickPen(DarkBlue), DevicePt(B1), DevicePt(PlanThree));
    Line(ThickPen(Red), DevicePt(PlanThree), DevicePt(PlanOne));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B1), DevicePt(PlanThree), DevicePt(PlanOne)}, R);
    Labels(N15, {LabelNear(DevicePt(PlanOne), 4, -17, "1"), LabelNear(DevicePt(PlanThree), 4, -17, "3")});
}

void PlanLine3C() {
    Line(ThinPen(DarkBlue), DevicePt(PlanThree), DevicePt(C1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PlanThree), DevicePt(C1)}, R);
}

void PlanPoint1Prime() {
    Line(ThickPen(Red), DevicePt(C1), DevicePt(PlanOnePrime));
    Line(ThinPen(DarkBlue), DevicePt(PlanOne), DevicePt(PlanOnePrime));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(PlanOne), DevicePt(PlanOnePrime), DevicePt(C1)}, R);
    Labels(N15, {LabelNear(DevicePt(PlanOnePrime), 8, -14, "1'")});
}

void PlanFrontal() {
    Line(ThinPen(DarkBlue), DevicePt(FrontalStart), DevicePt(FrontalEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E1), DevicePt(PlanOnePrime)}, R);
}

// The band above the base is painted over and its perspective drawn again
// without K, 2, 3 and their lines.
void PerspectiveRedrawn() {
    WhiteRectPx(0, 0, ScreenWidth, Trunc(DevicePt(E).y + Sy(10)));
    LineAcross(ThinPen(Black), DevicePt(O).y);
    BaseRays();
    Line(DevicePt(E), DevicePt(One));
    Line(DevicePt(C), DevicePt(One));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnH(VanishL), OnH(VanishF), DevicePt(One)}, R);
    BaseOutline();
    PerspectiveLabels();
    Label1();
}

void Points4And5() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(A), PointFive());
    Line(DevicePt(C), PointFour());
    Line(PointFive(), DevicePt(E));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFive(), DevicePt(E), PointFour()}, R);
    Labels(N15, {LabelNear(PointFour(), 6, -16, "4"), LabelNear(PointFive(), -15, -6, "5")});
}

// The lower left corner, where page 1 stood, is painted over for the
// auxiliary frame.
void CopiedE() {
    WhiteRectPx(0, Trunc(Sy(400)), Trunc(Sx(500)), ScreenHeight);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(W), DevicePt(CopyOnePrime));
    Line(DevicePt(W), DeviceXY(CopyOne, W));
    Dots({DevicePt(W), DevicePt(CopyOnePrime), DevicePt(CopyOne)}, R);
    Labels(N15, {LabelNear(DevicePt(CopyOnePrime), -3, 4, "1'"), LabelNear(DevicePt(CopyOne), -3, -18, "1")});
    Labels(I16, {LabelNear(DevicePt(W), -2, -20, "E '")});
}

void CopiedPoints4And5() {
    Line(ThinPen(DarkBlue), DevicePt(W), DeviceXY(CopyFive, W));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(W), DeviceXY(CopyFive, W), DeviceXY(CopyFour, W)}, R);
    Labels(N15, {LabelNear(DevicePt(CopyFive), -3, 4, "5"), LabelNear(DevicePt(CopyFour), -3, -18, "4")});
}

void CopiedPoint1Ordinate() {
    Line(ThinPen(DarkBlue), DevicePt(CopyOne), DevicePt(CopyOnePrime));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CopyOne), DevicePt(CopyOnePrime)}, R);
}

void CopiedPrimes4And5() {
    Line(ThinPen(DarkBlue), DevicePt(CopyFour), DevicePt(CopyFourPrime));
    Line(DevicePt(CopyFive), DevicePt(CopyFivePrime));
    Line(DevicePt(W), DevicePt(CopyFivePrime));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(CopyFour), DevicePt(CopyFourPrime), DevicePt(CopyFive), DevicePt(CopyFivePrime), DevicePt(W),
          DevicePt(C1)},
         R);
    Labels(N15, {LabelNear(DevicePt(CopyFourPrime), -3, 4, "4'"), LabelNear(DevicePt(CopyFivePrime), -3, -18, "5'")});
}

void PlanPoints4And5() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(FourPrime), DevicePt(FivePrime)}, R);
    Labels(N15, {LabelNear(DevicePt(FourPrime), -2, 4, "4'"), LabelNear(DevicePt(FivePrime), -15, -3, "5'")});
}

void PlanViewpointS1() {
    Line(ThinPen(DarkBlue), DevicePt(A1), DevicePt(S1));
    Line(DevicePt(C1), DevicePt(S1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C1), DevicePt(FourPrime), DevicePt(FivePrime), DevicePt(S1)},
         R);
    Labels(18, Times, Italic, {LabelNear(DevicePt(S1), -18, -10, "S")});
    Labels(N13, {LabelNear(DevicePt(S1), -10, 0, "1")});
}

void PlanPoint6() {
    Dots(ThinPen(Red), ColorBrush(White), {DevicePt(Six)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFour(), PointFive()}, R);
    Labels(N15, {LabelNear(DevicePt(Six), -3, -18, "6'")});
}

void PlanPoint7() {
    Line(ThinPen(DarkBlue), DevicePt(Six), DevicePt(Seven));
    Dots(ThinPen(Red), ColorBrush(White), {DevicePt(Six, 1, 0)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Seven, 0, 1)}, R);
    Labels(N15, {LabelNear(DevicePt(Seven), -5, 5, "7'")});
}

void PlanTrace() {
    Line(ThickPen(Black), DevicePt(Trace1), DevicePt(Trace2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Seven)}, R);
    Labels(18, Times, Italic, {LabelNear(DevicePt(Trace1), -8, 3, "k")});
}

void PlanPoint8() {
    Line(ThinPen(DarkBlue), DevicePt(E1), DevicePt(Eight1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Eight1, 0, 1)}, R);
    Labels(N15, {LabelNear(DevicePt(Eight1), -2, 6, "8'")});
}

void PlanPoint9() {
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(Nine1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Eight1), DevicePt(S1)}, R);
    Dots(ThinPen(Red), ColorBrush(White), {DevicePt(Nine1)}, R);
    Labels(N15, {LabelNear(DevicePt(Nine1), -2, 4, "9'")});
}

void Point9() {
    Dots(ThinPen(Red), ColorBrush(White), {PointNine()}, R);
    Labels(N15, {LabelNear(PointNine(), 4, 2, "9")});
}

void Point8() {
    Select(ThinPen(DarkBlue));
    Path({DevicePt(E), DevicePt(Eight), PointNine()});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Eight)}, R);
    Dots(ThinPen(Red), ColorBrush(White), {PointNine()}, R);
    Labels(N15, {LabelNear(DevicePt(Eight), 0, 2, "8")});
}

// The base line k of the picture, through 8.
Pt BaseEnd() { return DevicePt(One, 50, 0); }
void BaseLine() { Line(ThickPen(Black), LeftEdgeAt(DevicePt(Eight)), {BaseEnd().x, DevicePt(Eight).y}); }
void BaseLabel() { Labels(18, Times, Italic, {{0, DevicePt(Eight).y, 10, -18, "k"}}); }

void PictureBase() {
    BaseLine();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Eight)}, R);
    BaseLabel();
}

void PlanPrincipalPoint() {
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(P1Plan));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(S1), DevicePt(P1Plan)}, R);
    Labels(18, Times, Italic, {LabelNear(DevicePt(P1Plan), -10, -27, "P")});
    Labels(N13, {LabelNear(DevicePt(P1Plan), -1, -17, "1")});
}

void PrincipalPointP1() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1)}, R);
    Labels(18, Times, Italic, {LabelNear(DevicePt(P1), -16, 3, "P")});
    Labels(N13, {LabelNear(DevicePt(P1), -7, 13, "1")});
}

void LabelP() { Labels(18, Times, Italic, {LabelNear(PointP(), -2, -22, "P")}); }
void LabelD() { Labels(18, Times, Italic, {LabelNear(PointD(), -2, -22, "D")}); }

void PrincipalPoint() {
    Select(ThinPen(DarkGreen));
    Line(PointP(), ShiftedBy(PointP(), 0, 30));
    Line(DevicePt(P1), ShiftedBy(DevicePt(P1), 0, -12));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointP(), DevicePt(P1)}, R);
    LabelP();
}

void DistancePointD() {
    Select(ThickPen(Red));
    const Pt tickD = DeviceXY(TickD, O);
    Tick(tickD, -2, -5, 2, 5);
    Tick(DevicePt(TickS), -2, -5, 2, 5);
    Dots(ThinPen(Red), ColorBrush(Red), {PointD(), DevicePt(S1), DevicePt(P1Plan), PointP()}, R);
    LabelD();
    Text15_28Page2();
}

void DistanceArcTo10() {
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDevice(PointP(), Sx(Lengths.principalDistance), Sy(Lengths.principalDistance)), PointTen(),
            PointD());
    Line(ThinPen(DarkGreen), DevicePt(P1), PointTen());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1), PointTen()}, R);
    Labels(N15, {LabelNear(DeviceXY(P1, Dist), -8, 4, "10")});
}

void MeasuringPointN() {
    Line(ThinPen(Red), OnH(VanishF), PointTen());
    DrawArc(CurveBox::AboutDevice(OnH(VanishF), Sx(Lengths.measureRadius), Sy(Lengths.measureRadius)), OnH(N),
            PointTen());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnH(VanishF), PointTen(), OnH(N)}, R);
    Labels(18, Times, Italic, {LabelNear(OnH(N), -5, -20, "N")});
}

void CompletedScene() {
    ClearScreen();
    LineAcross(ThickPen(Black), DevicePt(O).y);
    BaseLine();
    BaseRays();
    Select(ColorBrush(White));
    Dots({OnH(VanishL), OnH(VanishF), OnH(N), PointP(), PointD()}, R);
    BaseOutline();
    PlanPolygon();
    Labels(18, Times, Italic, {{0, DevicePt(O).y, 10, 3, "h"}});
    BaseLabel();
    Labels(I16,
           {LabelNear(DevicePt(A), 2, -20, "A"), LabelNear(DevicePt(B), -2, -20, "B"),
            LabelNear(DevicePt(C), -3, -20, "C"), LabelNear(DevicePt(E), 2, -21, "E"),
            LabelNear(OnH(VanishL), -6, 4, "L"), LabelNear(OnH(VanishF), -2, 4, "F"),
            LabelNear(DevicePt(A1), 5, 3, "A'"), LabelNear(DevicePt(B1), -18, 3, "B'"),
            LabelNear(DevicePt(C1), -20, -18, "C '"), LabelNear(DevicePt(E1), 8, -18, "E '"),
            LabelNear(OnH(N), -5, -20, "N"), LabelNear(PointD(), -2, -22, "D"), LabelNear(PointP(), -2, -22, "P")});
}

// ------------------------------------------------------------ the facade
// The wall, its opening and the triangle, with the lines that carry their
// corners to the facade's left and lower edges and the marks there.
void Facade() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    PolygonOf({DevicePt(FacadeE), DevicePt(FacadeC), DevicePt(FacadeTop), DevicePt(FacadeH)});
    PolygonOf({DevicePt(OpeningBottomLeft), DevicePt(OpeningBottomRight), DevicePt(OpeningTopRight),
               DevicePt(OpeningTopLeft)});
    PolygonOf({DevicePt(TriangleLeft), DevicePt(TriangleRight), DevicePt(TriangleApex)});
    Select(ThinPen(DarkBlue));
    for (int i : {OpeningBottomLeft, OpeningTopLeft, TriangleLeft, TriangleApex})
        Line(DevicePt(i), DeviceXY(FacadeE, i));
    for (int i : {OpeningBottomLeft, TriangleApex, OpeningBottomRight}) Line(DevicePt(i), DeviceXY(i, FacadeE));
    Dots({DevicePt(FacadeE), DevicePt(FacadeC), DeviceXY(FacadeE, OpeningBottomLeft), DeviceXY(FacadeE, OpeningTopLeft),
          DeviceXY(FacadeE, TriangleLeft), DeviceXY(FacadeE, TriangleApex), DevicePt(FacadeH),
          DeviceXY(TriangleLeft, FacadeE), DeviceXY(TriangleRight, FacadeE), DeviceXY(TriangleApex, FacadeE)},
         R);
    Labels(I16, {LabelNear(DevicePt(FacadeE), -2, 4, "E ''"), LabelNear(DevicePt(FacadeC), -15, 4, "C ''"),
                 LabelNear(DevicePt(FacadeH), -2, -22, "H ''")});
}

void FacadeOverPlan() {
    WhiteRectPx(Trunc(DevicePt(A1).x - Sx(5)), Trunc(DevicePt(A1).y - Sy(5)), Trunc(DevicePt(C1).x + Sx(5)),
                Trunc(DevicePt(C1).y + Sy(5)));
    Facade();
}

// ------------------------------------------------ the building element
// clang-format off
enum Element {
    CPlus = 8, BPlus, EOnBase, COnBase, K1, K2, K3, OnEC1 = 20, OnEC2, OnEC3, HeightOnBase, CTop = 25, C4, C5, C6, C7,
    ETop, Far, ATop,
    E4 = 36, E5, E6, E7, T1, T2, T3, R4 = 46, R5, R6, R7, Open1, Open2, Open3, Open4, Tri1, Tri2, TriApex,
    Back1 = 71, Back2, Back3, Back4, BTop = 80, Back5, Back6, Back7, BackApex, Back8, Back9, Back10,
};
// clang-format on

void ComputeElement() {
    Lengths = LayoutScene15_28(1.13);
    ty[O] += 270;
    tx[VanishL] -= 30;
    tx[VanishF] -= 30;
    for (int i : {A, C, B, E}) d.Set(i, tx[i] - 30, ty[i] + 270);
    ty[Eight] += 270;
    tx[N] -= 30;
    for (int i = FacadeE; i <= TriangleApex; ++i) d.Set(i, tx[i] - 105, ty[i] - 134);
    Lerp(d, CPlus, E, C, 1.7);
    Lerp(d, BPlus, A, B, 2.1);
    const double k = ty[Eight], h = ty[O];
    const Pt l = {tx[VanishL], h}, f = {tx[VanishF], h}, n = {tx[N], h};
    // E-C brought onto the base line from N; the facade's edges measured
    // off there and carried back onto E-C.
    const double kEC = d.Slope(E, C);
    d.Set(EOnBase, Meet(n, Slope(n, d.Stored(E)), {0, k}, 0));
    d.Set(COnBase, Meet(n, Slope(n, d.Stored(C)), {0, k}, 0));
    d.Set(K1, tx[EOnBase] + tx[OpeningBottomLeft] - tx[FacadeE], k);
    d.Set(K2, tx[EOnBase] + tx[TriangleApex] - tx[FacadeE], k);
    d.Set(K3, tx[EOnBase] + tx[TriangleRight] - tx[FacadeE], k);
    for (int i = 0; i < 3; ++i) d.Set(OnEC1 + i, Meet(n, Slope(n, d.Stored(K1 + i)), d.Stored(E), kEC));
    // The height scale at COnBase, its marks carried to the vertical through C.
    ty[HeightOnBase] = k - (ty[FacadeE] - ty[FacadeH]);
    d.Set(CTop, PointAtX(n, Slope(n, {tx[COnBase], ty[HeightOnBase]}), tx[C]));
    const int heights[] = {OpeningBottomLeft, OpeningTopLeft, TriangleLeft, TriangleApex};
    for (int i = 0; i < 4; ++i) {
        const Pt mark = {tx[COnBase], ty[heights[i]]};
        d.Set(C4 + i, PointAtX(n, Slope(n, mark), tx[C]));
    }
    // The wall's top edges.
    d.Set(ETop, Toward(f, CTop, tx[E]));
    d.Set(Far, Toward(f, CTop, tx[C] + 100));
    d.Set(ATop, Toward(l, ETop, tx[A]));
    for (int i = 0; i < 3; ++i) d.Set(T1 + i, Toward(f, CTop, tx[OnEC1 + i]));
    // The heights along the wall face: lines to F through C4 to C7.
    const int ends[][3] = {{C4, E4, R4}, {C5, E5, R5}, {C6, E6, R6}, {C7, E7, R7}};
    for (const auto& e : ends) {
        d.Set(e[1], Toward(f, e[0], tx[E]));
        d.Set(e[2], Toward(f, e[0], tx[C] + 90));
    }
    d.Set(Open1, Toward(f, C4, tx[OnEC1]));
    d.Set(Open2, Toward(f, C4, tx[OnEC3]));
    d.Set(Open4, Toward(f, C5, tx[OnEC1]));
    d.Set(Open3, Toward(f, C5, tx[OnEC3]));
    d.Set(Tri1, Toward(f, C6, tx[OnEC1]));
    d.Set(Tri2, Toward(f, C6, tx[OnEC3]));
    d.Set(TriApex, Toward(f, C7, tx[OnEC2]));
    // The reveals: back corners on the back edge A-B.
    const double kFA = Slope(f, d.Stored(A));
    d.Set(Back1, Meet(l, Slope(l, d.Stored(OnEC3)), f, kFA));
    d.Set(Back2, Toward(l, Open2, tx[Back1]));
    d.Set(Back3, Toward(l, Tri2, tx[Back1]));
    d.Set(BTop, Meet(l, Slope(l, d.Stored(CTop)), f, Slope(f, d.Stored(ATop))));
    d.Set(Back4, Toward(f, Back2, tx[OnEC1]));
    d.Set(Back5, Toward(f, Back2, tx[C] + 90));
    d.Set(Back6, Toward(f, Open3, tx[Back1]));
    d.Set(Back7, Meet(l, Slope(l, d.Stored(OnEC2)), f, kFA));
    d.Set(BackApex, Toward(l, TriApex, tx[Back7]));
    const double kApex = d.Slope(Tri1, TriApex);
    d.Set(Back8, Meet(d.Stored(TriApex), kApex, f, Slope(f, d.Stored(Back3))));
    d.Set(Back9, Toward(f, Back3, tx[C] + 90));
    d.Set(Back10, Meet(d.Stored(TriApex), kApex, d.Stored(BackApex), d.Slope(Back3, BackApex)));
    CopyTableToDevice(0, 99);
}

Pt OnK(int i) { return DeviceXY(i, Eight); }
Pt ScaleTop() { return DeviceXY(COnBase, HeightOnBase); }
Pt ScaleMark(int i) { return DeviceXY(COnBase, i); }
Pt LineEnd() { return {DevicePt(CPlus).x + Sx(35), 0}; }

// h and k from the left edge to 35 beyond C+.
void HorizonAndBaseLines() {
    Select(ThickPen(Black));
    Line(LeftEdgeAt(DevicePt(O)), {LineEnd().x, DevicePt(O).y});
    Line(LeftEdgeAt(DevicePt(Eight)), {LineEnd().x, DevicePt(Eight).y});
}
void HLabels() { Labels(18, Times, Italic, {{0, DevicePt(O).y, 10, 3, "h"}, {0, DevicePt(Eight).y, 10, -18, "k"}}); }
void ElementLabels(bool nearB, double nDy) {
    HLabels();
    Labels(I16, {LabelNear(DevicePt(C), -8, 4, "C"), LabelNear(DevicePt(E), -12, 2, "E"),
                 LabelNear(OnH(VanishL), -5, -22, "L"), LabelNear(OnH(N), -5, nDy, "N"),
                 nearB ? LabelNear(DevicePt(BPlus), -80, -16, "к  точке  F")
                       : LabelNear(DevicePt(CPlus), -80, 23, "к  точке  F")});
}
void ToL() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(C), DevicePt(CPlus));
    Line(DevicePt(A), OnH(VanishL));
}
// The wall's front and top, the two openings, the hidden edges dashed.
void Openings() {
    Path(ThickPen(DarkBlue), {DevicePt(Open1), DevicePt(Open2), DevicePt(Open3), DevicePt(Open4), DevicePt(Open1)});
    Path(ThickPen(DarkBlue), {DevicePt(Tri1), DevicePt(Tri2), DevicePt(TriApex), DevicePt(Tri1)});
}
void HiddenBlockEdges() {
    Path(DashedPen(Blue), {DevicePt(C), DevicePt(B), DevicePt(A)});
    Path(DashedPen(Blue), {DevicePt(CTop), DevicePt(BTop), DevicePt(ATop)});
    Line(DevicePt(B), DevicePt(BTop));
}
void WallOutline() {
    Path(ThickPen(DarkBlue), {DevicePt(A), DevicePt(E), DevicePt(C)});
    Line(DevicePt(C), DevicePt(CTop));
    Line(DevicePt(E), DevicePt(ETop));
    Path(ThickPen(DarkBlue), {DevicePt(A), DevicePt(ATop), DevicePt(ETop), DevicePt(CTop)});
    Openings();
}

void ElementGiven() {
    ComputeElement();
    ClearScreen();
    HorizonAndBaseLines();
    BaseOutline();
    Facade();
    Select(ThinPen(DarkBlue));
    Line(DevicePt(C), DevicePt(CPlus));
    Line(DevicePt(B), DevicePt(BPlus));
    Line(DevicePt(A), OnH(VanishL));
    Line(DevicePt(B), OnH(VanishL));
    Dots({OnH(VanishL), OnH(N)}, R);
    ElementLabels(true, -20);
    Labels(N15, {LabelNear(DeviceXY(OpeningBottomLeft, FacadeE), -2, 4, "1"),
                 LabelNear(DeviceXY(TriangleApex, FacadeE), -2, 4, "2"),
                 LabelNear(DeviceXY(OpeningBottomRight, FacadeE), -2, 4, "3"),
                 LabelNear(DeviceXY(FacadeE, OpeningBottomLeft), 6, -17, "4"),
                 LabelNear(DeviceXY(FacadeE, OpeningTopLeft), 6, -17, "5"),
                 LabelNear(DeviceXY(FacadeE, TriangleLeft), 6, -17, "6"),
                 LabelNear(DeviceXY(FacadeE, TriangleApex), 6, -17, "7")});
    Text15_28Page3();
}

void EdgeECOnBase() {
    Select(ThinPen(DarkBlue));
    Line(OnH(N), OnK(EOnBase));
    Line(OnH(N), OnK(COnBase));
    Dots({OnK(EOnBase), OnK(COnBase), OnH(N)}, R);
    Select(ThinPen(Black));
    Line(ShiftedBy(OnK(EOnBase), -4, 7), ShiftedBy(OnK(EOnBase), 15, 7));
    Line(ShiftedBy(OnK(COnBase), -5, 7), ShiftedBy(OnK(COnBase), 14, 7));
    Labels(I16, {LabelNear(OnK(EOnBase), -4, 8, "E ''"), LabelNear(OnK(COnBase), -5, 8, "C ''")});
}

void FacadeWidthsOnBase() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnK(K1), OnK(K2), OnK(K3)}, R);
    Labels(N15, {LabelNear(OnK(K1), -2, 4, "1"), LabelNear(OnK(K2), -2, 4, "2"), LabelNear(OnK(K3), -2, 4, "3")});
}

void WidthsOnEC() {
    Select(ThinPen(DarkBlue));
    for (int i : {K1, K2, K3}) Line(OnH(N), OnK(i));
    Dots({OnK(K1), OnK(K2), OnK(K3), DevicePt(OnEC1), DevicePt(OnEC2), DevicePt(OnEC3), OnH(N)}, R);
}

void HeightScale() {
    Line(ThickPen(DarkBlue), OnK(COnBase), ScaleTop());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnK(COnBase), ScaleTop()}, R);
    Line(ThinPen(Black), ShiftedBy(ScaleTop(), -2, -22), ShiftedBy(ScaleTop(), 16, -22));
    Labels(I16, {LabelNear(ScaleTop(), -2, -22, "H ''")});
}

// HeightMarks and WallCornerHeight draw in the black pen that the bar over "H ''" left.
void HeightMarks() {
    Dots({ScaleMark(OpeningBottomLeft), ScaleMark(OpeningTopLeft), ScaleMark(TriangleLeft), ScaleMark(TriangleApex)},
         R);
}

void WallCornerHeight() {
    Line(ThinPen(Black), ScaleTop(), OnH(N));
    Line(ThickPen(DarkBlue), DevicePt(C), DevicePt(CTop));
}

void HeightsOnCorner() {
    Select(ThinPen(DarkBlue));
    for (int i : {OpeningBottomLeft, OpeningTopLeft, TriangleLeft, TriangleApex}) Line(ScaleMark(i), OnH(N));
    Dots({ScaleMark(OpeningBottomLeft), DevicePt(C4), ScaleMark(OpeningTopLeft), DevicePt(C5), ScaleMark(TriangleLeft),
          DevicePt(C6), ScaleMark(TriangleApex), DevicePt(C7), OnH(N)},
         R);
}

// The construction left of the facade painted over: the facade and the
// page stay.
void WipeLeftPart() {
    WhiteRectPx(0, Trunc(DevicePt(FacadeH).y - Sy(23)), Trunc(DevicePt(FacadeE).x - Sx(8)), ScreenHeight);
}

void LeftPartRedrawn() {
    WipeLeftPart();
    HorizonAndBaseLines();
    BaseOutline();
    Line(DevicePt(C), DevicePt(CTop));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(C), DevicePt(CPlus));
    Line(DevicePt(B), DevicePt(BPlus));
    Line(DevicePt(A), OnH(VanishL));
    Line(DevicePt(B), OnH(VanishL));
    Dots({OnH(VanishL), OnH(N), DevicePt(OnEC1), DevicePt(OnEC2), DevicePt(OnEC3), DevicePt(C4), DevicePt(C5),
          DevicePt(C6), DevicePt(C7)},
         R);
    ElementLabels(true, -22);
}

void WallEdgeAtE() {
    Line(ThinPen(DarkBlue), DevicePt(Far), DevicePt(ETop));
    Line(ThickPen(DarkBlue), DevicePt(E), DevicePt(ETop));
}

void WallEdgeAtA() {
    Line(ThinPen(DarkBlue), OnH(VanishL), DevicePt(ETop));
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(ATop));
}

void WallTop() {
    Path(ThickPen(DarkBlue), {DevicePt(ATop), DevicePt(ETop), DevicePt(CTop)});
    Path(ThickPen(White), {DevicePt(C), DevicePt(B), DevicePt(A)});
    HiddenBlockEdges();
}

void WallFaceLines() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(R4), DevicePt(E4));
    Line(DevicePt(R5), DevicePt(E5));
    Line(DevicePt(R6), DevicePt(E6));
    Line(DevicePt(R7), DevicePt(E7));
    Line(DevicePt(OnEC1), DevicePt(T1));
    Line(DevicePt(OnEC2), DevicePt(T2));
    Line(DevicePt(OnEC3), DevicePt(T3));
    Dots({DevicePt(C4), DevicePt(C5), DevicePt(C6), DevicePt(C7), DevicePt(OnEC1), DevicePt(OnEC2), DevicePt(OnEC3)},
         R);
}


void WallRedrawn() {
    WipeLeftPart();
    HorizonAndBaseLines();
    WallOutline();
    HiddenBlockEdges();
    ToL();
    Dots({OnH(VanishL), OnH(N), DevicePt(OnEC1), DevicePt(OnEC2), DevicePt(OnEC3)}, R);
    ElementLabels(false, -20);
}

void RevealLinesToL() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(OnEC3), OnH(VanishL));
    Line(DevicePt(Open2), OnH(VanishL));
    Line(DevicePt(Back1), DevicePt(Back2));
    Line(DevicePt(Tri2), OnH(VanishL));
    Line(DevicePt(Back2), DevicePt(Back3));
    Line(DevicePt(TriApex), OnH(VanishL));
    Dots({DevicePt(OnEC3), OnH(VanishL), DevicePt(Back1), DevicePt(Back2), DevicePt(Back3)}, R);
}

void OpeningReveal() {
    Path(ThickPen(DarkBlue), {DevicePt(Open2), DevicePt(Back2), DevicePt(Back4)});
    Line(DevicePt(Back2), DevicePt(Back6));
    Line(ThinPen(DarkBlue), DevicePt(Back2), DevicePt(Back5));
    Dots({DevicePt(Back2)}, R);
}

void TriangleRevealLines() {
    Select(ThinPen(DarkBlue));
    Line(DevicePt(OnEC2), OnH(VanishL));
    Line(DevicePt(TriApex), OnH(VanishL));
    Line(DevicePt(Back7), DevicePt(BackApex));
    Line(DevicePt(BackApex), DevicePt(Back3));
    Line(DevicePt(Back8), DevicePt(Back9));
    Dots({DevicePt(Back3), OnH(VanishL), DevicePt(Back7), DevicePt(BackApex)}, R);
}

void Reveals() {
    Path(ThickPen(DarkBlue), {DevicePt(Tri2), DevicePt(Back3), DevicePt(Back8)});
    Line(DevicePt(Back10), DevicePt(Back3));
}

void TriangleReveal() {
    Reveals();
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(Back3)}, R);
}

// The result: the wall with its openings and reveals, and the facade.
void FinishedWall() {
    ClearScreen();
    Reveals();
    Path(ThickPen(DarkBlue), {DevicePt(Open2), DevicePt(Back2), DevicePt(Back4)});
    Line(DevicePt(Back2), DevicePt(Back6));
    WallOutline();
    Select(ColorBrush(White));
    PolygonOf({DevicePt(FacadeE), DevicePt(FacadeC), DevicePt(FacadeTop), DevicePt(FacadeH)});
    PolygonOf({DevicePt(OpeningBottomLeft), DevicePt(OpeningBottomRight), DevicePt(OpeningTopRight),
               DevicePt(OpeningTopLeft)});
    PolygonOf({DevicePt(TriangleLeft), DevicePt(TriangleRight), DevicePt(TriangleApex)});
    Select(ThickPen(Black));
    Line(LeftEdgeAt(DevicePt(O)), OnH(A));
    Line(OnH(C), {LineEnd().x, DevicePt(O).y});
    Line(LeftEdgeAt(DevicePt(Eight)), {LineEnd().x, DevicePt(Eight).y});
    ToL();
    Dots({OnH(VanishL)}, R);
    Labels(I16, {LabelNear(OnH(VanishL), -5, -22, "L"), LabelNear(DevicePt(CPlus), -80, 23, "к  точке  F")});
    HLabels();
}

// clang-format off
const StepRoutine Steps[] = {
    RectangleGiven, HorizonPoint1, TrueRatio, TrueRatioHeld, PlanRatio, PlanLine3C, PlanPoint1Prime, PlanFrontal,
    PerspectiveRedrawn, Points4And5, CopiedE, CopiedPoints4And5, CopiedPoint1Ordinate, CopiedPrimes4And5,
    PlanPoints4And5, PlanViewpointS1, PlanPoint6, PlanPoint7, PlanTrace, PlanPoint8, PlanPoint9, Point9, Point8,
    PictureBase, PlanPrincipalPoint, PrincipalPointP1, PrincipalPoint, DistancePointD, DistanceArcTo10, MeasuringPointN,
    CompletedScene, FacadeOverPlan, ElementGiven, EdgeECOnBase, FacadeWidthsOnBase, WidthsOnEC, HeightScale,
    HeightMarks, WallCornerHeight, HeightsOnCorner, LeftPartRedrawn, WallEdgeAtE, WallEdgeAtA, WallTop, WallFaceLines,
    Openings, WallRedrawn, RevealLinesToL, OpeningReveal, TriangleRevealLines, TriangleReveal, FinishedWall};
// clang-format on

}  // namespace

void Illustration15_28() { RunStep(Steps); }
