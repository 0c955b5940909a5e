// Illustration 15.28: the reconstruction of a perspective drawn freely.  A
// rectangle ABCE on a given horizon with vanishing points chosen at will is
// completed (steps 0-31): the true ratio on a side, the plan S1 of the
// viewpoint, the picture plane's trace k in plan, the base line k, the
// principal point P, the distance point D and the measuring point N of
// E-C.  Then (steps 32-51) the scene is laid out again larger and a wall
// with a rectangular and a triangular opening is drawn in perspective from
// its facade, by the measuring point and a height scale on the picture
// plane.  Points in design units in the file's own table, computed at the
// first step of each construction.
#include "chapters/ch15/ch15_27.h"

#include <cmath>

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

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

ReconstructionLengths ill15_28::LayOutScene(double s) {
    d.Set(O, 30, 40);
    d.Set(VanishL, 30 + 30 * s, 40);
    d.Set(VanishF, 30 + 720 * s, 40);
    d.Set(E, 30 + 150 * s, 40 + 160 * s);
    Lerp(d, C, E, VanishF, 0.25);
    Lerp(d, A, E, VanishL, 0.22);
    d.Meet(B, VanishL, d.Slope(VanishL, C), VanishF, d.Slope(VanishF, A));
    // Point 1 on C-B at the height of E; B and C projected from K onto the
    // frontal line through E (points 2 and 3).
    MeetLevel(d, One, VanishL, d.Slope(VanishL, C), Y[E]);
    d.Set(K, X[B] - 50 * s, 40);
    MeetLevel(d, Two, K, d.Slope(K, B), Y[One]);
    MeetLevel(d, Three, K, d.Slope(K, C), Y[One]);
    // The plan, true lengths: E'C' of E-C, E'A' of E-A.
    d.Set(A1, X[C] + 220 * s, Y[E] + 20 * s);
    d.Set(B1, X[A1] + 250 * s, Y[A1]);
    d.Set(C1, X[B1], Y[B1] + 100 * s);
    d.Set(E1, X[A1], Y[C1]);
    const double carrySlope = 1.5;
    PointAlong(d, PlanThree, B1, carrySlope, X[Three] - X[Two], LargerX);
    PointAlong(d, PlanOne, PlanThree, carrySlope, X[One] - X[Three], LargerX);
    d.Set(PlanOnePrime, X[C1], PointAtX(d.Stored(PlanOne), d.Slope(PlanThree, C1), X[C1]).y);
    const double m = d.Slope(E1, PlanOnePrime);
    d.Meet(FrontalFoot, A1, -1 / m, E1, m);
    PointAlong(d, FrontalStart, FrontalFoot, m, 40, SmallerX);
    PointAlong(d, FrontalEnd, PlanOnePrime, m, 20, LargerX);
    // The auxiliary frame at W carries 4 and 5 into the plan.
    d.Set(W, 70, 395);
    d.Set(CopyOnePrime, X[W] + X[PlanOnePrime] - X[E1], Y[W] + Y[PlanOnePrime] - Y[E1]);
    d.Set(CopyOne, X[W] + X[One] - X[E], Y[W]);
    d.Set(CopyFive, X[W] + X[A] - X[E], Y[W]);
    d.Set(CopyFour, X[W] + X[C] - X[E], Y[W]);
    const double copySlope = d.Slope(CopyOne, CopyOnePrime);
    d.Meet(CopyFourPrime, CopyFour, copySlope, W, m);
    d.Meet(CopyFivePrime, CopyFive, copySlope, W, m);
    d.Set(FourPrime, X[E1] + X[CopyFourPrime] - X[W], Y[E1] + Y[CopyFourPrime] - Y[W]);
    d.Set(FivePrime, X[E1] + X[CopyFivePrime] - X[W], Y[E1] + Y[CopyFivePrime] - Y[W]);
    const double slopeFromA = d.Slope(FivePrime, A1);
    const double toC = d.Slope(FourPrime, C1);
    d.Meet(S1, FivePrime, slopeFromA, FourPrime, toC);
    // 6', 7' and the trace of the picture plane through 7'.
    PointAlong(d, Six, FivePrime, m, X[C] - X[A], LargerX);
    d.Meet(Seven, Six, slopeFromA, FourPrime, toC);
    PointAlong(d, Trace1, Seven, m, 180, SmallerX);
    PointAlong(d, Trace2, Seven, m, 180, LargerX);
    PointAtX(d, Eight1, Seven, m, X[E1]);
    d.Meet(Nine1, S1, d.Slope(S1, Eight1), E1, m);
    const double carried = Distance(d, Seven, Eight1);
    d.Set(Eight, X[C] - carried, PointAtX(d.Stored(A), d.Slope(A, E), X[C] - carried).y);
    d.Meet(P1Plan, S1, -1 / m, Seven, m);
    const double toP1 = Distance(d, Eight1, P1Plan);
    d.Set(P1, X[Eight] - toP1, Y[Eight]);
    // The principal distance: D on h, point 10 below P; N, the measuring
    // point of E-C, as far left of F as point 10 lies from it.
    const double principalDistance = Distance(d, S1, P1Plan);
    d.Set(Dist, X[P1] + principalDistance, Y[O] + principalDistance);
    const double measureRadius = std::hypot(X[VanishF] - X[P1], Y[VanishF] - Y[Dist]);
    d.Set(N, X[VanishF] - measureRadius, Y[O]);
    X[TickD] = X[P1] + principalDistance / 2;
    Lerp(d, TickS, P1Plan, S1, 0.4);
    // The facade below the plan: the wall, the opening, the triangle.
    d.Set(FacadeE, X[A1], Y[A1] + 370 * s);
    d.Set(FacadeC, X[FacadeE] + 250 * s, Y[FacadeE]);
    d.Set(FacadeTop, X[FacadeC], Y[FacadeC] - 300 * s);
    d.Set(FacadeH, X[FacadeE], Y[FacadeTop]);
    d.Set(OpeningBottomLeft, X[FacadeE] + 30 * s, Y[FacadeE] - 30 * s);
    d.Set(OpeningBottomRight, X[OpeningBottomLeft] + 90 * s, Y[OpeningBottomLeft]);
    d.Set(OpeningTopRight, X[OpeningBottomRight], Y[OpeningBottomRight] - 100 * s);
    d.Set(OpeningTopLeft, X[OpeningBottomLeft], Y[OpeningTopRight]);
    d.Set(TriangleLeft, X[OpeningBottomLeft], Y[OpeningTopRight] - 20 * s);
    d.Set(TriangleRight, X[OpeningBottomRight], Y[TriangleLeft]);
    d.Set(TriangleApex, X[OpeningBottomLeft] + 45 * s, Y[TriangleLeft] - 110 * s);
    return {measureRadius, principalDistance};
}

namespace {

// Points on h (L, F and N are kept at y 40 and always taken on h), on the
// base line k, and those that have no entry.
Pt OnH(int i) { return d.XOfYOf(i, O); }
Pt PointFour() { return d.XOfYOf(C, E); }
Pt PointFive() { return d.XOfYOf(A, E); }
Pt PointNine() { return d.XOfYOf(Eight, E); }
Pt PointTen() { return d.XOfYOf(P1, Dist); }
Pt PointP() { return OnH(P1); }
Pt PointD() { return OnH(Dist); }
// The left edge of the window at the height of a point.
Pt LeftEdgeAt(Pt p) { return {0, p.y}; }

// The perspective of the base: rays to L and F, the quadrilateral.
void BaseRays() {
    Select(ThinPen(DarkBlue));
    Line(d.At(A), OnH(VanishL));
    Line(d.At(C), OnH(VanishF));
    Line(d.At(B), OnH(VanishF));
    Line(d.At(B), OnH(VanishL));
}
void BaseOutline() { d.Path(ThickPen(DarkBlue), {E, C, B, A, E}); }

void PerspectiveLabels() {
    Labels(18, Times, Italic, {{0, d.At(O).y, 10, 3, "h"}});
    Labels(I16,
           {LabelNear(d.At(A), 2, -20, "A"), LabelNear(d.At(B), -2, -20, "B"), LabelNear(d.At(C), -3, -20, "C"),
            LabelNear(d.At(E), 2, -21, "E"), LabelNear(OnH(VanishL), -6, 4, "L"), LabelNear(OnH(VanishF), -2, 4, "F")});
}
void PlanLetters() {
    Labels(I16, {LabelNear(d.At(A1), 5, 3, "A'"), LabelNear(d.At(B1), -18, 3, "B'"),
                 LabelNear(d.At(C1), -20, -18, "C'"), LabelNear(d.At(E1), 8, -18, "E'")});
}
void PlanPolygon() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Polygon({A1, B1, C1, E1});
}
void Label1() { Labels(N15, {LabelNear(d.At(One), 5, -18, "1")}); }

void RectangleGiven() {
    SetCaption("    15.28    Реконструкция  перспективы");
    Lengths = ill15_28::LayOutScene(0.87);
    LineAcross(ThickPen(Black), d.At(O).y);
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
    d.Line(ThinPen(DarkBlue), E, One);
    d.Line(C, One);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {One}, R);
    Label1();
}

void TrueRatio() {
    d.Line(ThickPen(DarkBlue), Two, Three);
    d.Line(ThickPen(Red), Three, One);
    Select(ThinPen(DarkBlue));
    Line(OnH(K), d.At(Two));
    Line(OnH(K), d.At(Three));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnH(K), d.At(Two), d.At(Three), d.At(One)}, R);
    Labels(I16, {LabelNear(OnH(K), -13, 4, "K")});
    Labels(N15, {LabelNear(d.At(Two), 2, -17, "2"), LabelNear(d.At(Three), 2, -17, "3")});
}

// A press that adds nothing: the true ratio stays on the screen alone.
void TrueRatioHeld() {}

void PlanRatio() {
    d.Line(ThickPen(DarkBlue), B1, PlanThree);
    d.Line(ThickPen(Red), PlanThree, PlanOne);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B1, PlanThree, PlanOne}, R);
    Labels(N15, {LabelNear(d.At(PlanOne), 4, -17, "1"), LabelNear(d.At(PlanThree), 4, -17, "3")});
}

void PlanLine3C() {
    d.Line(ThinPen(DarkBlue), PlanThree, C1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PlanThree, C1}, R);
}

void PlanPoint1Prime() {
    d.Line(ThickPen(Red), C1, PlanOnePrime);
    d.Line(ThinPen(DarkBlue), PlanOne, PlanOnePrime);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PlanOne, PlanOnePrime, C1}, R);
    Labels(N15, {LabelNear(d.At(PlanOnePrime), 8, -14, "1'")});
}

void PlanFrontal() {
    d.Line(ThinPen(DarkBlue), FrontalStart, FrontalEnd);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E1, PlanOnePrime}, R);
}

// The band above the base is painted over and its perspective drawn again
// without K, 2, 3 and their lines.
void PerspectiveRedrawn() {
    WhiteRectPx({0, 0}, {static_cast<double>(ScreenWidth), MovedBy(d.At(E), 0, 10).y});
    LineAcross(ThinPen(Black), d.At(O).y);
    BaseRays();
    d.Line(E, One);
    d.Line(C, One);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnH(VanishL), OnH(VanishF), d.At(One)}, R);
    BaseOutline();
    PerspectiveLabels();
    Label1();
}

void Points4And5() {
    Select(ThinPen(DarkBlue));
    Line(d.At(A), PointFive());
    Line(d.At(C), PointFour());
    Line(PointFive(), d.At(E));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFive(), d.At(E), PointFour()}, R);
    Labels(N15, {LabelNear(PointFour(), 6, -16, "4"), LabelNear(PointFive(), -15, -6, "5")});
}

// The lower left corner, where page 1 stood, is painted over for the
// auxiliary frame.
void CopiedE() {
    WhiteToBottomEdge(0, 400, 500);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(W, CopyOnePrime);
    Line(d.At(W), d.XOfYOf(CopyOne, W));
    d.Dots({W, CopyOnePrime, CopyOne}, R);
    Labels(N15, {LabelNear(d.At(CopyOnePrime), -3, 4, "1'"), LabelNear(d.At(CopyOne), -3, -18, "1")});
    Labels(I16, {LabelNear(d.At(W), -2, -20, "E'")});
}

void CopiedPoints4And5() {
    Line(ThinPen(DarkBlue), d.At(W), d.XOfYOf(CopyFive, W));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(W), d.XOfYOf(CopyFive, W), d.XOfYOf(CopyFour, W)}, R);
    Labels(N15, {LabelNear(d.At(CopyFive), -3, 4, "5"), LabelNear(d.At(CopyFour), -3, -18, "4")});
}

void CopiedPoint1Ordinate() {
    d.Line(ThinPen(DarkBlue), CopyOne, CopyOnePrime);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CopyOne, CopyOnePrime}, R);
}

void CopiedPrimes4And5() {
    d.Line(ThinPen(DarkBlue), CopyFour, CopyFourPrime);
    d.Line(CopyFive, CopyFivePrime);
    d.Line(W, CopyFivePrime);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CopyFour, CopyFourPrime, CopyFive, CopyFivePrime, W, C1}, R);
    Labels(N15, {LabelNear(d.At(CopyFourPrime), -3, 4, "4'"), LabelNear(d.At(CopyFivePrime), -3, -18, "5'")});
}

void PlanPoints4And5() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FourPrime, FivePrime}, R);
    Labels(N15, {LabelNear(d.At(FourPrime), -2, 4, "4'"), LabelNear(d.At(FivePrime), -15, -3, "5'")});
}

void PlanViewpointS1() {
    d.Line(ThinPen(DarkBlue), A1, S1);
    d.Line(C1, S1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1, FourPrime, FivePrime, S1}, R);
    d.Labels(18, Times, Italic, {{S1, -18, -10, "S"}});
    Labels(N13, {LabelNear(d.At(S1), -10, 0, "1")});
}

void PlanPoint6() {
    d.Dots(ThinPen(Red), ColorBrush(White), {Six}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFour(), PointFive()}, R);
    Labels(N15, {LabelNear(d.At(Six), -3, -18, "6'")});
}

void PlanPoint7() {
    d.Line(ThinPen(DarkBlue), Six, Seven);
    Dots(ThinPen(Red), ColorBrush(White), {MovedBy(d.At(Six), 1, 0)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedBy(d.At(Seven), 0, 1)}, R);
    Labels(N15, {LabelNear(d.At(Seven), -5, 5, "7'")});
}

void PlanTrace() {
    d.Line(ThickPen(Black), Trace1, Trace2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Seven}, R);
    d.Labels(18, Times, Italic, {{Trace1, -8, 3, "k"}});
}

void PlanPoint8() {
    d.Line(ThinPen(DarkBlue), E1, Eight1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedBy(d.At(Eight1), 0, 1)}, R);
    Labels(N15, {LabelNear(d.At(Eight1), -2, 6, "8'")});
}

void PlanPoint9() {
    d.Line(ThinPen(DarkBlue), S1, Nine1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Eight1, S1}, R);
    d.Dots(ThinPen(Red), ColorBrush(White), {Nine1}, R);
    Labels(N15, {LabelNear(d.At(Nine1), -2, 4, "9'")});
}

void Point9() {
    Dots(ThinPen(Red), ColorBrush(White), {PointNine()}, R);
    Labels(N15, {LabelNear(PointNine(), 4, 2, "9")});
}

void Point8() {
    Select(ThinPen(DarkBlue));
    Path({d.At(E), d.At(Eight), PointNine()});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Eight}, R);
    Dots(ThinPen(Red), ColorBrush(White), {PointNine()}, R);
    Labels(N15, {LabelNear(d.At(Eight), 0, 2, "8")});
}

// The base line k of the picture, through 8.
Pt BaseEnd() { return MovedBy(d.At(One), 50, 0); }
void BaseLine() { Line(ThickPen(Black), LeftEdgeAt(d.At(Eight)), {BaseEnd().x, d.At(Eight).y}); }
void BaseLabel() { Labels(18, Times, Italic, {{0, d.At(Eight).y, 10, -18, "k"}}); }

void PictureBase() {
    BaseLine();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Eight}, R);
    BaseLabel();
}

void PlanPrincipalPoint() {
    d.Line(ThinPen(DarkBlue), S1, P1Plan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S1, P1Plan}, R);
    d.Labels(18, Times, Italic, {{P1Plan, -10, -27, "P"}});
    Labels(N13, {LabelNear(d.At(P1Plan), -1, -17, "1")});
}

void PrincipalPointP1() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1}, R);
    d.Labels(18, Times, Italic, {{P1, -16, 3, "P"}});
    Labels(N13, {LabelNear(d.At(P1), -7, 13, "1")});
}

void LabelP() { Labels(18, Times, Italic, {LabelNear(PointP(), -2, -22, "P")}); }
void LabelD() { Labels(18, Times, Italic, {LabelNear(PointD(), -2, -22, "D")}); }

void PrincipalPoint() {
    Select(ThinPen(DarkGreen));
    Line(PointP(), ShiftedBy(PointP(), 0, 30));
    Line(d.At(P1), ShiftedBy(d.At(P1), 0, -12));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointP(), d.At(P1)}, R);
    LabelP();
}

void DistancePointD() {
    Select(ThickPen(Red));
    const Pt tickD = d.XOfYOf(TickD, O);
    Tick(tickD, -2, -5, 2, 5);
    Tick(d.At(TickS), -2, -5, 2, 5);
    Dots(ThinPen(Red), ColorBrush(Red), {PointD(), d.At(S1), d.At(P1Plan), PointP()}, R);
    LabelD();
    Text15_28Page2();
}

void DistanceArcTo10() {
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDevice(PointP(), d.Length(Lengths.principalDistance), d.Length(Lengths.principalDistance)),
            PointTen(), PointD());
    Line(ThinPen(DarkGreen), d.At(P1), PointTen());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(P1), PointTen()}, R);
    Labels(N15, {LabelNear(d.XOfYOf(P1, Dist), -8, 4, "10")});
}

void MeasuringPointN() {
    Line(ThinPen(Red), OnH(VanishF), PointTen());
    DrawArc(CurveBox::AboutDevice(OnH(VanishF), d.Length(Lengths.measureRadius), d.Length(Lengths.measureRadius)),
            OnH(N), PointTen());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnH(VanishF), PointTen(), OnH(N)}, R);
    Labels(18, Times, Italic, {LabelNear(OnH(N), -5, -20, "N")});
}

void CompletedScene() {
    ClearScreen();
    LineAcross(ThickPen(Black), d.At(O).y);
    BaseLine();
    BaseRays();
    Select(ColorBrush(White));
    Dots({OnH(VanishL), OnH(VanishF), OnH(N), PointP(), PointD()}, R);
    BaseOutline();
    PlanPolygon();
    Labels(18, Times, Italic, {{0, d.At(O).y, 10, 3, "h"}});
    BaseLabel();
    Labels(I16,
           {LabelNear(d.At(A), 2, -20, "A"), LabelNear(d.At(B), -2, -20, "B"), LabelNear(d.At(C), -3, -20, "C"),
            LabelNear(d.At(E), 2, -21, "E"), LabelNear(OnH(VanishL), -6, 4, "L"), LabelNear(OnH(VanishF), -2, 4, "F"),
            LabelNear(d.At(A1), 5, 3, "A'"), LabelNear(d.At(B1), -18, 3, "B'"), LabelNear(d.At(C1), -20, -18, "C'"),
            LabelNear(d.At(E1), 8, -18, "E'"), LabelNear(OnH(N), -5, -20, "N"), LabelNear(PointD(), -2, -22, "D"),
            LabelNear(PointP(), -2, -22, "P")});
}

// ------------------------------------------------------------ the facade
// The wall, its opening and the triangle, with the lines that carry their
// corners to the facade's left and lower edges and the marks there.
void Facade() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Polygon({FacadeE, FacadeC, FacadeTop, FacadeH});
    d.Polygon({OpeningBottomLeft, OpeningBottomRight, OpeningTopRight, OpeningTopLeft});
    d.Polygon({TriangleLeft, TriangleRight, TriangleApex});
    Select(ThinPen(DarkBlue));
    for (int i : {OpeningBottomLeft, OpeningTopLeft, TriangleLeft, TriangleApex}) Line(d.At(i), d.XOfYOf(FacadeE, i));
    for (int i : {OpeningBottomLeft, TriangleApex, OpeningBottomRight}) Line(d.At(i), d.XOfYOf(i, FacadeE));
    Dots({d.At(FacadeE), d.At(FacadeC), d.XOfYOf(FacadeE, OpeningBottomLeft), d.XOfYOf(FacadeE, OpeningTopLeft),
          d.XOfYOf(FacadeE, TriangleLeft), d.XOfYOf(FacadeE, TriangleApex), d.At(FacadeH),
          d.XOfYOf(TriangleLeft, FacadeE), d.XOfYOf(TriangleRight, FacadeE), d.XOfYOf(TriangleApex, FacadeE)},
         R);
    Labels(I16, {LabelNear(d.At(FacadeE), -2, 4, "E''"), LabelNear(d.At(FacadeC), -15, 4, "C''"),
                 LabelNear(d.At(FacadeH), -2, -22, "H''")});
}

void FacadeOverPlan() {
    WhiteRectPx(MovedBy(d.At(A1), -5, -5), MovedBy(d.At(C1), 5, 5));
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
    Lengths = ill15_28::LayOutScene(1.13);
    Y[O] += 270;
    X[VanishL] -= 30;
    X[VanishF] -= 30;
    for (int i : {A, C, B, E}) d.Set(i, X[i] - 30, Y[i] + 270);
    Y[Eight] += 270;
    X[N] -= 30;
    for (int i = FacadeE; i <= TriangleApex; ++i) d.Set(i, X[i] - 105, Y[i] - 134);
    Lerp(d, CPlus, E, C, 1.7);
    Lerp(d, BPlus, A, B, 2.1);
    const double k = Y[Eight], h = Y[O];
    const Pt l = {X[VanishL], h}, f = {X[VanishF], h}, n = {X[N], h};
    // E-C brought onto the base line from N; the facade's edges measured
    // off there and carried back onto E-C.
    const double kEC = d.Slope(E, C);
    d.Set(EOnBase, Meet(n, Slope(n, d.Stored(E)), {0, k}, 0));
    d.Set(COnBase, Meet(n, Slope(n, d.Stored(C)), {0, k}, 0));
    d.Set(K1, X[EOnBase] + X[OpeningBottomLeft] - X[FacadeE], k);
    d.Set(K2, X[EOnBase] + X[TriangleApex] - X[FacadeE], k);
    d.Set(K3, X[EOnBase] + X[TriangleRight] - X[FacadeE], k);
    for (int i = 0; i < 3; ++i) d.Set(OnEC1 + i, Meet(n, Slope(n, d.Stored(K1 + i)), d.Stored(E), kEC));
    // The height scale at COnBase, its marks carried to the vertical through C.
    Y[HeightOnBase] = k - (Y[FacadeE] - Y[FacadeH]);
    d.Set(CTop, PointAtX(n, Slope(n, {X[COnBase], Y[HeightOnBase]}), X[C]));
    const int heights[] = {OpeningBottomLeft, OpeningTopLeft, TriangleLeft, TriangleApex};
    for (int i = 0; i < 4; ++i) {
        const Pt mark = {X[COnBase], Y[heights[i]]};
        d.Set(C4 + i, PointAtX(n, Slope(n, mark), X[C]));
    }
    // The wall's top edges.
    d.Set(ETop, Toward(f, CTop, X[E]));
    d.Set(Far, Toward(f, CTop, X[C] + 100));
    d.Set(ATop, Toward(l, ETop, X[A]));
    for (int i = 0; i < 3; ++i) d.Set(T1 + i, Toward(f, CTop, X[OnEC1 + i]));
    // The heights along the wall face: lines to F through C4 to C7.
    const int ends[][3] = {{C4, E4, R4}, {C5, E5, R5}, {C6, E6, R6}, {C7, E7, R7}};
    for (const auto& e : ends) {
        d.Set(e[1], Toward(f, e[0], X[E]));
        d.Set(e[2], Toward(f, e[0], X[C] + 90));
    }
    d.Set(Open1, Toward(f, C4, X[OnEC1]));
    d.Set(Open2, Toward(f, C4, X[OnEC3]));
    d.Set(Open4, Toward(f, C5, X[OnEC1]));
    d.Set(Open3, Toward(f, C5, X[OnEC3]));
    d.Set(Tri1, Toward(f, C6, X[OnEC1]));
    d.Set(Tri2, Toward(f, C6, X[OnEC3]));
    d.Set(TriApex, Toward(f, C7, X[OnEC2]));
    // The reveals: back corners on the back edge A-B.
    const double kFA = Slope(f, d.Stored(A));
    d.Set(Back1, Meet(l, Slope(l, d.Stored(OnEC3)), f, kFA));
    d.Set(Back2, Toward(l, Open2, X[Back1]));
    d.Set(Back3, Toward(l, Tri2, X[Back1]));
    d.Set(BTop, Meet(l, Slope(l, d.Stored(CTop)), f, Slope(f, d.Stored(ATop))));
    d.Set(Back4, Toward(f, Back2, X[OnEC1]));
    d.Set(Back5, Toward(f, Back2, X[C] + 90));
    d.Set(Back6, Toward(f, Open3, X[Back1]));
    d.Set(Back7, Meet(l, Slope(l, d.Stored(OnEC2)), f, kFA));
    d.Set(BackApex, Toward(l, TriApex, X[Back7]));
    const double kApex = d.Slope(Tri1, TriApex);
    d.Set(Back8, Meet(d.Stored(TriApex), kApex, f, Slope(f, d.Stored(Back3))));
    d.Set(Back9, Toward(f, Back3, X[C] + 90));
    d.Set(Back10, Meet(d.Stored(TriApex), kApex, d.Stored(BackApex), d.Slope(Back3, BackApex)));
}

Pt OnK(int i) { return d.XOfYOf(i, Eight); }
Pt ScaleTop() { return d.XOfYOf(COnBase, HeightOnBase); }
Pt ScaleMark(int i) { return d.XOfYOf(COnBase, i); }
Pt LineEnd() { return {MovedBy(d.At(CPlus), 35, 0).x, 0}; }

// h and k from the left edge to 35 beyond C+.
void HorizonAndBaseLines() {
    Select(ThickPen(Black));
    Line(LeftEdgeAt(d.At(O)), {LineEnd().x, d.At(O).y});
    Line(LeftEdgeAt(d.At(Eight)), {LineEnd().x, d.At(Eight).y});
}
void HLabels() { Labels(18, Times, Italic, {{0, d.At(O).y, 10, 3, "h"}, {0, d.At(Eight).y, 10, -18, "k"}}); }
void ElementLabels(bool nearB, double nDy) {
    HLabels();
    Labels(I16,
           {LabelNear(d.At(C), -8, 4, "C"), LabelNear(d.At(E), -12, 2, "E"), LabelNear(OnH(VanishL), -5, -22, "L"),
            LabelNear(OnH(N), -5, nDy, "N"),
            nearB ? LabelNear(d.At(BPlus), -80, -16, "к  точке  F") : LabelNear(d.At(CPlus), -80, 23, "к  точке  F")});
}
void ToL() {
    Select(ThinPen(DarkBlue));
    d.Line(C, CPlus);
    Line(d.At(A), OnH(VanishL));
}
// The wall's front and top, the two openings, the hidden edges dashed.
void Openings() {
    d.Path(ThickPen(DarkBlue), {Open1, Open2, Open3, Open4, Open1});
    d.Path(ThickPen(DarkBlue), {Tri1, Tri2, TriApex, Tri1});
}
void HiddenBlockEdges() {
    d.Path(DashedPen(Blue), {C, B, A});
    d.Path(DashedPen(Blue), {CTop, BTop, ATop});
    d.Line(B, BTop);
}
void WallOutline() {
    d.Path(ThickPen(DarkBlue), {A, E, C});
    d.Line(C, CTop);
    d.Line(E, ETop);
    d.Path(ThickPen(DarkBlue), {A, ATop, ETop, CTop});
    Openings();
}

void ElementGiven() {
    ComputeElement();
    ClearScreen();
    HorizonAndBaseLines();
    BaseOutline();
    Facade();
    Select(ThinPen(DarkBlue));
    d.Line(C, CPlus);
    d.Line(B, BPlus);
    Line(d.At(A), OnH(VanishL));
    Line(d.At(B), OnH(VanishL));
    Dots({OnH(VanishL), OnH(N)}, R);
    ElementLabels(true, -20);
    Labels(N15, {LabelNear(d.XOfYOf(OpeningBottomLeft, FacadeE), -2, 4, "1"),
                 LabelNear(d.XOfYOf(TriangleApex, FacadeE), -2, 4, "2"),
                 LabelNear(d.XOfYOf(OpeningBottomRight, FacadeE), -2, 4, "3"),
                 LabelNear(d.XOfYOf(FacadeE, OpeningBottomLeft), 6, -17, "4"),
                 LabelNear(d.XOfYOf(FacadeE, OpeningTopLeft), 6, -17, "5"),
                 LabelNear(d.XOfYOf(FacadeE, TriangleLeft), 6, -17, "6"),
                 LabelNear(d.XOfYOf(FacadeE, TriangleApex), 6, -17, "7")});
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
    Labels(I16, {LabelNear(OnK(EOnBase), -4, 8, "E''"), LabelNear(OnK(COnBase), -5, 8, "C''")});
}

void FacadeWidthsOnBase() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnK(K1), OnK(K2), OnK(K3)}, R);
    Labels(N15, {LabelNear(OnK(K1), -2, 4, "1"), LabelNear(OnK(K2), -2, 4, "2"), LabelNear(OnK(K3), -2, 4, "3")});
}

void WidthsOnEC() {
    Select(ThinPen(DarkBlue));
    for (int i : {K1, K2, K3}) Line(OnH(N), OnK(i));
    Dots({OnK(K1), OnK(K2), OnK(K3), d.At(OnEC1), d.At(OnEC2), d.At(OnEC3), OnH(N)}, R);
}

void HeightScale() {
    Line(ThickPen(DarkBlue), OnK(COnBase), ScaleTop());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnK(COnBase), ScaleTop()}, R);
    Line(ThinPen(Black), ShiftedBy(ScaleTop(), -2, -22), ShiftedBy(ScaleTop(), 16, -22));
    Labels(I16, {LabelNear(ScaleTop(), -2, -22, "H''")});
}

// HeightMarks and WallCornerHeight draw in the black pen that the bar over "H''" left.
void HeightMarks() {
    Dots({ScaleMark(OpeningBottomLeft), ScaleMark(OpeningTopLeft), ScaleMark(TriangleLeft), ScaleMark(TriangleApex)},
         R);
}

void WallCornerHeight() {
    Line(ThinPen(Black), ScaleTop(), OnH(N));
    d.Line(ThickPen(DarkBlue), C, CTop);
}

void HeightsOnCorner() {
    Select(ThinPen(DarkBlue));
    for (int i : {OpeningBottomLeft, OpeningTopLeft, TriangleLeft, TriangleApex}) Line(ScaleMark(i), OnH(N));
    Dots({ScaleMark(OpeningBottomLeft), d.At(C4), ScaleMark(OpeningTopLeft), d.At(C5), ScaleMark(TriangleLeft),
          d.At(C6), ScaleMark(TriangleApex), d.At(C7), OnH(N)},
         R);
}

// The construction left of the facade painted over: the facade and the
// page stay.
void WipeLeftPart() {
    WhiteRectPx(MovedBy({0, d.At(FacadeH).y}, 0, -23),
                {MovedBy(d.At(FacadeE), -8, 0).x, static_cast<double>(ScreenHeight)});
}

void LeftPartRedrawn() {
    WipeLeftPart();
    HorizonAndBaseLines();
    BaseOutline();
    d.Line(C, CTop);
    Select(ThinPen(DarkBlue));
    d.Line(C, CPlus);
    d.Line(B, BPlus);
    Line(d.At(A), OnH(VanishL));
    Line(d.At(B), OnH(VanishL));
    Dots({OnH(VanishL), OnH(N), d.At(OnEC1), d.At(OnEC2), d.At(OnEC3), d.At(C4), d.At(C5), d.At(C6), d.At(C7)}, R);
    ElementLabels(true, -22);
}

void WallEdgeAtE() {
    d.Line(ThinPen(DarkBlue), Far, ETop);
    d.Line(ThickPen(DarkBlue), E, ETop);
}

void WallEdgeAtA() {
    Line(ThinPen(DarkBlue), OnH(VanishL), d.At(ETop));
    d.Line(ThickPen(DarkBlue), A, ATop);
}

void WallTop() {
    d.Path(ThickPen(DarkBlue), {ATop, ETop, CTop});
    d.Path(ThickPen(White), {C, B, A});
    HiddenBlockEdges();
}

void WallFaceLines() {
    Select(ThinPen(DarkBlue));
    d.Line(R4, E4);
    d.Line(R5, E5);
    d.Line(R6, E6);
    d.Line(R7, E7);
    d.Line(OnEC1, T1);
    d.Line(OnEC2, T2);
    d.Line(OnEC3, T3);
    d.Dots({C4, C5, C6, C7, OnEC1, OnEC2, OnEC3}, R);
}


void WallRedrawn() {
    WipeLeftPart();
    HorizonAndBaseLines();
    WallOutline();
    HiddenBlockEdges();
    ToL();
    Dots({OnH(VanishL), OnH(N), d.At(OnEC1), d.At(OnEC2), d.At(OnEC3)}, R);
    ElementLabels(false, -20);
}

void RevealLinesToL() {
    Select(ThinPen(DarkBlue));
    Line(d.At(OnEC3), OnH(VanishL));
    Line(d.At(Open2), OnH(VanishL));
    d.Line(Back1, Back2);
    Line(d.At(Tri2), OnH(VanishL));
    d.Line(Back2, Back3);
    Line(d.At(TriApex), OnH(VanishL));
    Dots({d.At(OnEC3), OnH(VanishL), d.At(Back1), d.At(Back2), d.At(Back3)}, R);
}

void OpeningReveal() {
    d.Path(ThickPen(DarkBlue), {Open2, Back2, Back4});
    d.Line(Back2, Back6);
    d.Line(ThinPen(DarkBlue), Back2, Back5);
    d.Dots({Back2}, R);
}

void TriangleRevealLines() {
    Select(ThinPen(DarkBlue));
    Line(d.At(OnEC2), OnH(VanishL));
    Line(d.At(TriApex), OnH(VanishL));
    d.Line(Back7, BackApex);
    d.Line(BackApex, Back3);
    d.Line(Back8, Back9);
    Dots({d.At(Back3), OnH(VanishL), d.At(Back7), d.At(BackApex)}, R);
}

void Reveals() {
    d.Path(ThickPen(DarkBlue), {Tri2, Back3, Back8});
    d.Line(Back10, Back3);
}

void TriangleReveal() {
    Reveals();
    d.Dots(ThinPen(DarkBlue), NoBrush, {Back3}, R);
}

// The result: the wall with its openings and reveals, and the facade.
void FinishedWall() {
    ClearScreen();
    Reveals();
    d.Path(ThickPen(DarkBlue), {Open2, Back2, Back4});
    d.Line(Back2, Back6);
    WallOutline();
    Select(ColorBrush(White));
    d.Polygon({FacadeE, FacadeC, FacadeTop, FacadeH});
    d.Polygon({OpeningBottomLeft, OpeningBottomRight, OpeningTopRight, OpeningTopLeft});
    d.Polygon({TriangleLeft, TriangleRight, TriangleApex});
    Select(ThickPen(Black));
    Line(LeftEdgeAt(d.At(O)), OnH(A));
    Line(OnH(C), {LineEnd().x, d.At(O).y});
    Line(LeftEdgeAt(d.At(Eight)), {LineEnd().x, d.At(Eight).y});
    ToL();
    Dots({OnH(VanishL)}, R);
    Labels(I16, {LabelNear(OnH(VanishL), -5, -22, "L"), LabelNear(d.At(CPlus), -80, 23, "к  точке  F")});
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

const Drawing& ill15_28::Points() { return d; }

void Illustration15_28() { RunStep(Steps); }
