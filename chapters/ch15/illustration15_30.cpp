// Illustration 15.30: metric problems in perspective, each on a cleared
// screen.  The true length of a segment AB given by its perspective and
// secondary projection, its vertical plane rotated into the picture with a
// measuring point (steps 0-11); the true size of a plane angle ABC, its
// plane rotated into the picture about its vanishing line (steps 12-21);
// the perspective of a square of the object plane from one side, with the
// vertical distance point U (steps 22-31).  Each problem computes its
// points at its first step, into the file's own table.
#include "chapters/ch15/ch15_29.h"

#include <cmath>

namespace {

constexpr double MarkR = 2.5;

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
// Where the plan trace starts on its way to the right edge.
constexpr Pt PlanTraceStart{450, 55};


// ------------------------------------------- problem 1: a segment's length
// P, D, the secondary projection A1B1 and the perspective AB of the
// segment, Base only the y of the base line k; F_U, M_x, the true length
// A0B0 rotated into the picture, Ax where the plan's trace meets k (its y
// on AB); the feet of the arrows on A1B1, AB and A0B0 at the x of M_x.
// clang-format off
enum : int {
    P1 = 0, D1 = 1, A1 = 2, B1 = 3, A = 4, B = 5, Base = 6, FU = 10, Mx = 11, A0 = 12, B0 = 13, Ax = 15,
    ArrowFootPlan, ArrowFootAB, ArrowFootA0B0,
};
// clang-format on

// Problem 1: the radius |F_U P1| of the arc that carries F_U to M_x.
double MeasureRadius;

void ComputeLength() {
    const double s = 1.05;
    d.Set(P1, 315, 315);
    d.Set(D1, 315 - 210 * s, 315);
    d.Set(A1, 315 - 40 * s, 315 + 102 * s);
    d.Set(B1, 315 + 60 * s, 315 + 150 * s);
    d.Set(A, X[A1], Y[A1] - 150 * s);
    d.Set(B, X[B1], Y[A1] - 200 * s);
    Y[Base] = 315 + 200 * s;
    const double kPlan = (Y[A1] - Y[B1]) / (X[A1] - X[B1]);
    const Pt horizon = {0, Y[P1]}, base = {0, Y[Base]};
    X[FU] = Meet(d.Stored(A1), kPlan, horizon, 0).x;
    Y[FU] = Y[P1] - (X[P1] - X[D1]) - 35;
    MeasureRadius = std::sqrt((X[FU] - X[P1]) * (X[FU] - X[P1]) + (Y[FU] - Y[P1]) * (Y[FU] - Y[P1])) + 1;
    X[Mx] = X[FU] + MeasureRadius;
    Y[Mx] = Y[P1];
    const Pt m = d.Stored(Mx);
    for (int k = 0; k < 2; ++k) {
        const int plan = A1 + k, space = A + k, into = A0 + k;
        X[into] = Meet(m, (Y[P1] - Y[plan]) / (m.x - X[plan]), base, 0).x;
        Y[into] = Y[P1] + (X[into] - m.x) * (Y[P1] - Y[space]) / (m.x - X[space]);
    }
    X[Ax] = Meet(d.Stored(A1), kPlan, base, 0).x;
    const double kAB = d.Slope(A, B);
    Y[Ax] = Y[A] + kAB * (X[Ax] - X[A]);
    // The feet of the arrows on A1B1, AB and A0B0 at the x of M.
    d.Set(ArrowFootPlan, m.x, Y[A1] + kPlan * (m.x - X[A1]));
    d.Set(ArrowFootAB, m.x, Y[A] + kAB * (m.x - X[A]));
    d.Set(ArrowFootA0B0, m.x, Y[A0] + d.Slope(A0, B0) * (m.x - X[A0]));
}

Pt PointP() { return d.At(P1); }
Pt PointD() { return d.XOfYOf(D1, P1); }
Pt PointFU() { return d.XOfYOf(FU, P1); }
Pt PointU() { return d.XOfYOf(P1, FU); }
Pt PointMx() { return d.XOfYOf(Mx, P1); }

void SegmentGiven() {
    SetCaption("    15.30  Метрические  задачи");
    ComputeLength();
    ClearScreen();
    Select(ThinPen(Black));
    LineAcross(PointP().y);
    LineAcross(d.At(Base).y);
    d.Line(ThickPen(DarkBlue), A1, B1);
    d.Line(A, B);
    d.Line(ThinPen(DarkGreen), A1, A);
    d.Line(B1, B);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointP(), PointD()}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, B1, A, B}, MarkR);
    SelectTextColour(BlackText);
    Labels(18, Italic,
           {LabelNear(Pt{0, PointP().y}, 5, 3, "h"), LabelNear(Pt{0, d.At(Base).y}, 5, -20, "k"),
            LabelNear(d.At(P1), -15, -20, "P"), LabelNear(PointD(), -15, -20, "D"), LabelNear(d.At(A1), -2, 5, "A"),
            LabelNear(d.At(B1), 2, 5, "B"), LabelNear(d.At(A), -7, -22, "A"), LabelNear(d.At(B), 3, -22, "B")});
    d.Labels(15, Times, Regular, {{A1, 8, 15, "1"}, {B1, 12, 15, "1"}});
    Text15_30Page1();
}

void PlanTraceToFU() {
    LineToRightEdge(ThinPen(DarkBlue), d.At(PlanTraceStart));
    Line(d.At(A1), PointFU());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFU(), d.At(A1)}, MarkR);
    Labels(18, Italic, {LabelNear(PointFU(), -10, -20, "F")});
    Text15_30Page2();
}

void VanishingPointFU() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(PointP(), PointU());
    Dot(PointU(), MarkR);
    Select(ThinPen(Black));
    Line(ShiftedBy(PointD(), 98, -6), ShiftedBy(PointD(), 102, 6));
    Line(MovedBy(XOfYOf(PointP(), PointU()), -6, 92), MovedBy(XOfYOf(PointP(), PointU()), 6, 88));
    Labels(18, Italic, {LabelNear(PointU(), -20, -11, "U")});
}

void RayFromFUToU() {
    Line(ThinPen(Red), PointFU(), PointU());
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointU()}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFU()}, MarkR);
    Labels(18, Italic, {LabelNear(Pt{PointP().x, PointU().y}, -93, 60, "R")});
}

void MeasuringArc() {
    Select(ThinPen(Red));
    DrawArc(CurveBox::AboutDevice(PointFU(), d.Length(MeasureRadius), d.Length(MeasureRadius)), PointMx(), PointU());
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointU()}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointMx()}, MarkR);
    Labels(18, Italic, {LabelNear(PointMx(), 8, -20, "E")});
}

void TrueLengthOnBase() {
    Line(ThickPen(DarkBlue), d.XOfYOf(A0, Base), d.XOfYOf(B0, Base));
    Select(ThinPen(DarkBlue));
    Line(PointMx(), d.XOfYOf(A0, Base));
    Line(PointMx(), d.XOfYOf(B0, Base));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointMx(), d.XOfYOf(A0, Base), d.XOfYOf(B0, Base), d.At(A1), d.At(B1)},
         MarkR);
    Labels(18, Italic, {LabelNear(d.XOfYOf(A0, Base), -3, 5, "A"), LabelNear(d.XOfYOf(B0, Base), -3, 5, "B")});
    Labels(14, Regular,
           {LabelNear(d.XOfYOf(A0, Base), 8, 15, "1"), LabelNear(d.XOfYOf(B0, Base), 8, 15, "1"),
            LabelNear(d.XOfYOf(A0, Base), 8, 3, "0"), LabelNear(d.XOfYOf(B0, Base), 8, 3, "0")});
}

void TrueLengthA0B0() {
    d.Line(ThickPen(DarkBlue), A0, B0);
    Select(ThinPen(DarkGreen));
    Line(d.XOfYOf(A0, Base), d.At(A0));
    Line(d.XOfYOf(B0, Base), d.At(B0));
    Select(ThinPen(DarkBlue));
    Line(PointMx(), d.At(A0));
    Line(PointMx(), d.At(B0));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {PointMx(), d.XOfYOf(A0, Base), d.XOfYOf(B0, Base), d.At(A0), d.At(B0), d.At(A), d.At(B)}, MarkR);
    d.Labels(18, Times, Italic, {{A0, -6, -22, "A"}, {B0, -6, -21, "B"}});
    d.Labels(14, Times, Regular, {{A0, 5, -24, "0"}, {B0, 6, -23, "0"}});
    Text15_30Page3();
}

void TraceOfPlanAx() {
    Line(ThinPen(DarkBlue), d.At(B1), d.XOfYOf(Ax, Base));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(B1), d.XOfYOf(Ax, Base)}, MarkR);
    Labels(16, Regular, {LabelNear(d.XOfYOf(Ax, Base), -2, 4, "1")});
}

void AxRaised() {
    Line(ThickPen(Teal), d.XOfYOf(Ax, Base), MovedBy(d.At(Ax), 0, -25));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.XOfYOf(Ax, Base)}, MarkR);
    Labels(18, Italic, {LabelNear(d.XOfYOf(Ax, Base), -12, -150, "l")});
}

void LineFromBToAx() {
    d.Line(ThinPen(DarkBlue), B, Ax);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ax, B}, MarkR);
    d.Labels(16, Times, Regular, {{Ax, -12, -20, "2"}});
}

void LineFromB0ToAx() {
    d.Line(ThinPen(DarkBlue), B0, Ax);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ax, B0}, MarkR);
}

void ArrowsAtMx() {
    Select(ThinPen(DarkBlue));
    Line(d.XOfYOf(Mx, Base), d.XOfYOf(Mx, ArrowFootPlan));
    Line(d.XOfYOf(Mx, ArrowFootAB), d.XOfYOf(Mx, ArrowFootA0B0));
    DrawCircleNeedle(X[Mx], Y[ArrowFootA0B0], 10, 1000, 1);
    DrawCircleNeedle(X[Mx], Y[Base], 12, 1000, 0);
}

// ---------------------------------------------- problem 2: a plane angle
// P, D, the angle's secondary projection A1B1C1 and perspective ABC, the
// vanishing points E and F of its sides, the ends of the vanishing line m,
// M the foot of the normal from P, the right-angle signs at M and at P,
// the arrow on the swing of D, S-bar swung onto the horizon and S-bar
// rotated about m, the ends of the arc at it; the ends of the arcs of the
// angle at A1 and at A.  The sketch: the object plane's and the picture
// plane's corners, the horizon, S and its foot, P and its foot, the
// vanishing line m, E, F, M and the angle at A.
// clang-format off
enum : int {
    P2 = 0, D2 = 1, A12 = 2, B12 = 3, C12 = 4, A2 = 5, B2 = 6, C2 = 7, E2 = 8, F2 = 9,
    MStart2, MEnd2, M2, SignM2OnM, SignM2Corner, SignM2OnNormal, SignP2OnNormal, SignP2Corner, SignP2OnM, SwingArrow2,
    SBar, SBar2, SArcStart2 = 23, SArcEnd2,
    AngleArcPlanB = 30, AngleArcPlanC, AngleArcB, AngleArcC,
    ObjectPlane0 = 40, ObjectPlane1, ObjectPlane2, ObjectPlane3, PicturePlane0, PicturePlane1, PicturePlane2, PicturePlane3,
    SketchHorizonStart, SketchHorizonEnd, SketchSFoot, SketchS, SketchP, SketchPFoot, SketchMStart, SketchMEnd,
    SketchE, SketchF, SketchM, SketchA = 60, SketchB, SketchC,
};
// clang-format on

// Problem 2: the principal distance |P D|, and the radii of the arcs that
// mark the angles at A and at S.
double PrincipalDistance, AngleArcRadius, SArcRadius;

void ComputeAngle() {
    const double s = 0.9, g = 0.75;
    d.Set(P2, 330, 390);
    d.Set(D2, X[P2] - 180, 390);
    PrincipalDistance = X[P2] - X[D2];
    d.Set(A12, X[P2] + 150 * s, Y[P2] + 160 * s);
    d.Set(B12, X[A12] - 100 * s, Y[A12] - 40 * s);
    d.Set(C12, X[B12] + 15 * s, Y[B12] - 30 * s);
    d.Set(A2, X[A12], Y[P2] - 100 * s);
    d.Set(B2, X[B12], Y[A2] + 20 * s);
    d.Set(C2, X[C12], Y[A2] - 40 * s);
    const double kPB = d.Slope(A12, B12), kPC = d.Slope(A12, C12);
    AngleArcRadius = 30;
    PointAlong(d, AngleArcPlanB, A12, kPB, AngleArcRadius, SmallerX);
    PointAlong(d, AngleArcPlanC, A12, kPC, AngleArcRadius, SmallerX);
    const Pt horizon = {0, Y[P2]};
    X[E2] = Meet(d.Stored(A12), kPB, horizon, 0).x;
    X[F2] = Meet(d.Stored(A12), kPC, horizon, 0).x;
    const double kB = d.Slope(A2, B2), kC = d.Slope(A2, C2);
    PointAlong(d, AngleArcB, A2, kB, AngleArcRadius, SmallerX);
    PointAlong(d, AngleArcC, A2, kC, AngleArcRadius, SmallerX);
    Y[E2] = Y[A2] + kB * (X[E2] - X[A2]);
    Y[F2] = Y[A2] + kC * (X[F2] - X[A2]);
    const Pt e = d.Stored(E2), f = d.Stored(F2);
    d.Set(MStart2, e.x + 0.1 * (e.x - f.x), e.y + 0.1 * (e.y - f.y));
    d.Set(MEnd2, f.x + 0.1 * (f.x - e.x), f.y + 0.1 * (f.y - e.y));
    const double kEF = d.Slope(E2, F2), kN = -1 / kEF;
    d.Meet(M2, MStart2, kEF, P2, kN);
    PointAlong(d, SignM2OnM, M2, kEF, 12, LargerX);
    PointAlong(d, SignM2OnNormal, M2, kN, 12, LargerX);
    PointAlong(d, SignM2Corner, SignM2OnNormal, kEF, 12, LargerX);
    PointAlong(d, SignP2OnNormal, P2, kN, 12, SmallerX);
    PointAlong(d, SignP2Corner, SignP2OnNormal, kEF, 12, SmallerX);
    PointAlong(d, SignP2OnM, P2, kEF, 12, SmallerX);
    d.Set(SwingArrow2, X[P2] + PrincipalDistance * std::cos(Radians(155)),
          Y[P2] + PrincipalDistance * std::sin(Radians(155)));
    PointAlong(d, SBar, P2, kEF, PrincipalDistance, SmallerX);
    PointAlong(d, SBar2, M2, kN, Distance(d, M2, SBar) - 17, SmallerX);
    SArcRadius = 40;
    PointAlong(d, SArcStart2, SBar2, d.Slope(SBar2, E2), SArcRadius, LargerX);
    PointAlong(d, SArcEnd2, SBar2, d.Slope(SBar2, F2), SArcRadius, LargerX);
    // The sketch of the space at the lower right.
    d.Set(ObjectPlane0, 550, 500);
    d.Set(ObjectPlane1, X[ObjectPlane0] + 200 * g, Y[ObjectPlane0] - 100 * g);
    d.Set(ObjectPlane2, X[ObjectPlane1] + 110 * g, Y[ObjectPlane1] + 45 * g);
    d.Set(ObjectPlane3, X[ObjectPlane2] - X[ObjectPlane1] + X[ObjectPlane0],
          Y[ObjectPlane2] - Y[ObjectPlane1] + Y[ObjectPlane0]);
    Lerp(d, PicturePlane0, ObjectPlane0, ObjectPlane1, 0.6);
    Lerp(d, PicturePlane1, ObjectPlane3, ObjectPlane2, 0.6);
    d.Set(PicturePlane2, X[PicturePlane1], Y[PicturePlane1] - 180 * s);
    d.Set(PicturePlane3, X[PicturePlane0], Y[PicturePlane0] - 180 * s);
    d.Set(SketchHorizonStart, X[PicturePlane0], Y[PicturePlane0] - 80 * s);
    d.Set(SketchHorizonEnd, X[PicturePlane1], Y[PicturePlane1] - 80 * s);
    d.Set(SketchSFoot,
          (X[ObjectPlane0] + 0.1 * (X[ObjectPlane1] - X[ObjectPlane0]) + X[ObjectPlane3] +
           0.1 * (X[ObjectPlane2] - X[ObjectPlane3])) /
              2,
          (Y[ObjectPlane0] + 0.1 * (Y[ObjectPlane1] - Y[ObjectPlane0]) + Y[ObjectPlane3] +
           0.1 * (Y[ObjectPlane2] - Y[ObjectPlane3])) /
              2);
    d.Set(SketchS, X[SketchSFoot], Y[SketchSFoot] - 80 * s);
    Lerp(d, SketchP, SketchHorizonStart, SketchHorizonEnd, 0.5);
    Lerp(d, SketchPFoot, PicturePlane0, PicturePlane1, 0.5);
    d.Set(SketchMStart, X[PicturePlane3], Y[PicturePlane3] + 50 * s);
    d.Set(SketchMEnd, X[PicturePlane2], Y[PicturePlane2] + 10 * s);
    Lerp(d, SketchE, SketchMStart, SketchMEnd, 0.15);
    Lerp(d, SketchF, SketchMStart, SketchMEnd, 0.6);
    Lerp(d, SketchM, SketchE, SketchF, 0.6);
    d.Set(SketchA, X[ObjectPlane1] + 50, Y[ObjectPlane1] - 10);
    PointAlong(d, SketchB, SketchA, d.Slope(SketchS, SketchE), 40, LargerX);
    PointAlong(d, SketchC, SketchA, d.Slope(SketchS, SketchF), 50, LargerX);
}

Pt E1() { return d.XOfYOf(E2, P2); }
Pt F1() { return d.XOfYOf(F2, P2); }

void AngleGiven() {
    ComputeAngle();
    ClearScreen();
    Select(ThinPen(Black));
    Line({0, d.At(P2).y}, MovedBy({0, d.At(P2).y}, 500, 0));
    DrawArc(CurveBox::AboutDevice(d.At(A12), d.Length(AngleArcRadius), d.Length(AngleArcRadius)), d.At(AngleArcPlanC),
            d.At(AngleArcPlanB));
    DrawArc(CurveBox::AboutDevice(d.At(A2), d.Length(AngleArcRadius), d.Length(AngleArcRadius)), d.At(AngleArcC),
            d.At(AngleArcB));
    d.Path(ThickPen(DarkBlue), {B12, A12, C12});
    d.Path(ThickPen(DarkBlue), {B2, A2, C2});
    Select(ThinPen(DarkGreen));
    for (int k = 0; k < 3; ++k) d.Line(A12 + k, A2 + k);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P2, D2}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A12, B12, C12, A2, B2, C2}, MarkR);
    Labels(18, Italic,
           {LabelNear(Pt{0, d.At(P2).y}, 7, 4, "h"), LabelNear(d.At(P2), 4, -20, "P"), LabelNear(d.At(D2), 4, -20, "D"),
            LabelNear(d.At(A12), 8, -6, "A"), LabelNear(d.At(B12), -4, 5, "B"), LabelNear(d.At(C12), 6, -14, "C"),
            LabelNear(d.At(A2), 8, -6, "A"), LabelNear(d.At(B2), -14, 4, "B"), LabelNear(d.At(C2), 3, -18, "C")});
    d.Labels(14, Times, Regular, {{A12, 18, 3, "1"}, {B12, 6, 14, "1"}, {C12, 16, -5, "1"}});
    Text15_30Page4();
}

// The pictorial sketch: the object plane, the picture plane, the viewpoint
// S, its rays to E and F and the angle at A.
void AnglePlane() {
    Select(ThinPen(DarkBlue));
    Select(SecondCreamBrush);
    d.Polygon({ObjectPlane0, ObjectPlane1, ObjectPlane2, ObjectPlane3});
    Select(PaleGreenBrush);
    d.Polygon({PicturePlane0, PicturePlane1, PicturePlane2, PicturePlane3});
    d.Path(ThinPen(DarkBlue), {PicturePlane0, ObjectPlane1, ObjectPlane2});
    d.Line(SketchHorizonStart, SketchHorizonEnd);
    d.Path(ThickPen(DarkBlue), {SketchE, SketchS, SketchF});
    d.Path(ThickPen(DarkBlue), {SketchB, SketchA, SketchC});
    d.Line(ThickPen(Red), SketchS, SketchM);
    d.Line(ThickPen(Teal), SketchMStart, SketchMEnd);
    Select(ColorBrush(White));
    d.Path(ThinPen(DarkBlue), {SketchSFoot, SketchS, SketchP, SketchPFoot, SketchSFoot});
    d.Line(SketchMStart, SketchMEnd);
    d.Line(SketchP, SketchM);
    d.Dots({SketchSFoot, SketchS, SketchP, SketchE, SketchF, SketchA}, MarkR);
    d.Labels(16, Times, Italic,
             {{SketchHorizonEnd, 6, -4, "h"},
              {SketchP, 4, -17, "P"},
              {SketchA, 6, -2, "A"},
              {SketchB, -5, -17, "B"},
              {SketchC, -3, -17, "C"},
              {SketchS, -15, -8, "S"},
              {SketchE, -3, -19, "E"},
              {SketchF, -3, -19, "F"},
              {SketchM, -4, -18, "M"}});
    d.Labels(16, Times, Bold, {{ObjectPlane2, -9, 10, "P"}});
    d.Labels(14, Times, Bold, {{ObjectPlane2, 1, 19, "1"}});
    Text15_30Page5();
}

void VanishingLineOfPlane() {
    WhiteToRightEdge(0, 0, 170);
    Select(ThinPen(DarkBlue));
    Line(d.At(B12), E1());
    Line(d.At(C12), F1());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(B12), d.At(C12), E1(), F1()}, MarkR);
    Labels(18, Italic, {LabelNear(E1(), -10, 4, "E"), LabelNear(F1(), -18, -24, "F")});
    Labels(14, Regular, {LabelNear(E1(), 0, 13, "1"), LabelNear(F1(), -9, -14, "1")});
    Text15_30Page4();
    Text15_30Page6();
}

// B to E and C to F in the pen the pages left: black after them, blue when
// the text is hidden.
void LinesToVanishingLine() {
    d.Line(B2, E2);
    d.Line(C2, F2);
    Select(ThinPen(DarkGreen));
    Line(E1(), d.At(E2));
    Line(F1(), d.At(F2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {E1(), F1(), d.At(E2), d.At(F2), d.At(B2), d.At(C2)}, MarkR);
    d.Labels(18, Times, Italic, {{E2, -18, -15, "E"}, {F2, -6, -22, "F"}});
}

void RotationAxisM() {
    d.Line(ThickPen(Teal), MStart2, MEnd2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E2, F2}, MarkR);
    d.Labels(18, Times, Italic, {{E2, 40, -64, "m"}});
}

void NormalFromP() {
    d.Line(ThinPen(DarkBlue), P2, M2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M2}, MarkR);
    d.Path(ThinPen(Black), {SignM2OnM, SignM2Corner, SignM2OnNormal});
    d.Labels(18, Times, Italic, {{M2, -28, -8, "M"}});
}

void RightAngleAtP() {
    d.Path(ThinPen(Black), {SignP2OnNormal, SignP2Corner, SignP2OnM});
    Select(ThinPen(Red));
    const Pt p = d.At(P2), dd = d.At(D2), r = d.Radii(PrincipalDistance, PrincipalDistance);
    DrawArc(CurveBox::Pixels(Trunc(dd.x), Trunc(p.y - r.y), Trunc(p.x + r.x), Trunc(p.y + r.y)), dd, d.At(SBar));
    DrawCircleNeedle(X[SwingArrow2], Y[SwingArrow2], 13, -1 / std::tan(Radians(155)) + 0.46, 0);
    d.Line(ThinPen(DarkBlue), P2, SBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SBar}, MarkR);
    Line(ThinPen(Black), MovedBy(d.At(SBar), -5, 8), MovedBy(d.At(SBar), 7, 8));
    d.Labels(18, Times, Italic, {{SBar, -5, 8, "S"}});
}

void StationRotated() {
    d.Line(ThickPen(Red), M2, SBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M2, SBar}, MarkR);
    d.Labels(18, Times, Italic, {{M2, -8, 90, "R"}});
}

void StationRotatedAgain() {
    d.Line(ThickPen(Red), M2, SBar2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {M2, SBar, SBar2}, MarkR);
    Select(ThinPen(Black));
    Line(MovedBy(d.At(SBar2), -20, -10), MovedBy(d.At(SBar2), -7, -10));
    Line(MovedBy(d.At(SBar2), -20, -13), MovedBy(d.At(SBar2), -7, -13));
    d.Labels(18, Times, Italic, {{SBar2, -20, -10, "S"}, {SBar2, 70, 100, "R"}});
}

void TrueAngle() {
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDevice(d.At(SBar2), d.Length(SArcRadius), d.Length(SArcRadius)), d.At(SArcStart2),
            d.At(SArcEnd2));
    d.Path(ThickPen(DarkBlue), {E2, SBar2, F2});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SBar2, E2, F2}, MarkR);
    d.Labels(18, Symbol, Italic, {{SBar2, 15, 32, "j"}});
}

// ------------------------------------------- problem 3: a square's sides
// P, DU (the x of D, the y of U), the side AB, its vanishing point E, F
// and K on the horizon, the corners C and G; U; the ends of the arcs of
// the 45-degree angle and of the rest of the right angle at U, the
// right-angle sign at U.
// clang-format off
enum : int {
    P3 = 0, DU = 1, A3 = 2, B3 = 3, E3 = 4, F3 = 5, K3 = 6, C3 = 7, G3 = 8, U3,
    Arc45Start3, Arc45End3, ArcRestStart3, ArcRestEnd3, SignU3OnE = 15, SignU3OnF, SignU3Corner,
};
// clang-format on

void ComputeSquare() {
    const double s = 0.9;
    d.Set(P3, 280, 330);
    d.Set(DU, X[P3] - 140, Y[P3] - 152);
    d.Set(A3, X[P3] - 120 * s, Y[P3] + 230 * s);
    d.Set(B3, X[A3] + 170 * s, Y[A3] - 100 * s);
    const Pt horizon = {0, Y[P3]}, u = {X[P3], Y[DU]};
    X[E3] = Meet(d.Stored(A3), d.Slope(A3, B3), horizon, 0).x;
    const double kUE = (u.y - Y[P3]) / (X[P3] - X[E3]);
    X[F3] = Meet(u, -1 / kUE, horizon, 0).x;
    const Pt e = {X[E3], Y[P3]}, f = {X[F3], Y[P3]};
    const double ue = std::hypot(e.x - u.x, e.y - u.y), uf = std::hypot(f.x - u.x, f.y - u.y);
    X[K3] = f.x + (e.x - f.x) * uf / (uf + ue);
    Y[E3] = Y[F3] = Y[K3] = Y[P3];
    d.Meet(C3, K3, d.Slope(K3, A3), F3, d.Slope(F3, B3));
    d.Meet(G3, E3, d.Slope(E3, C3), F3, d.Slope(F3, A3));
    d.Set(U3, u);
    const double kUK = d.Slope(U3, K3), kUF = d.Slope(U3, F3);
    PointAlong(d, Arc45Start3, U3, kUE, 50, LargerX);
    PointAlong(d, Arc45End3, U3, kUK, 50, LargerX);
    PointAlong(d, ArcRestStart3, U3, kUK, 60, LargerX);
    PointAlong(d, ArcRestEnd3, U3, kUF, 60, SmallerX);
    PointAlong(d, SignU3OnE, U3, kUE, 16, LargerX);
    PointAlong(d, SignU3OnF, U3, kUF, 14, SmallerX);
    PointAlong(d, SignU3Corner, SignU3OnF, kUE, 16, LargerX);
}

Pt PointP3() { return d.At(P3); }
Pt PointD3() { return d.XOfYOf(DU, P3); }
Pt PointU3() { return d.XOfYOf(P3, DU); }

void SquareSideGiven() {
    ComputeSquare();
    ClearScreen();
    Line(ThinPen(Black), {0, PointP3().y}, MovedBy({0, PointP3().y}, 560, 0));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointP3(), PointD3()}, MarkR);
    d.Line(ThickPen(DarkBlue), A3, B3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A3, B3}, MarkR);
    Labels(18, Italic,
           {LabelNear(Pt{0, PointP3().y}, 10, 3, "h"), LabelNear(d.At(P3), -15, -20, "P"),
            LabelNear(d.At(A3), -18, -8, "A"), LabelNear(d.At(B3), -2, 4, "B"), LabelNear(PointD3(), 6, -20, "D")});
    Text15_30Page7();
}

void SideToVanishingPoint() {
    d.Line(ThinPen(DarkBlue), B3, E3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {B3, E3}, MarkR);
    d.Labels(18, Times, Italic, {{E3, 6, -20, "E"}});
    Text15_30Page8();
}

void VerticalDistancePointU() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(PointP3(), PointU3());
    Line(ShiftedBy(PointP3(), -60, -5), ShiftedBy(PointP3(), -64, 5));
    Line(ShiftedBy(PointP3(), -5, -66), ShiftedBy(PointP3(), 5, -70));
    Dot(PointU3(), MarkR);
    Labels(18, Italic, {LabelNear(PointU3(), -21, -8, "U")});
}

void DiagonalFromU() {
    Select(ColorBrush(White));
    Line(ThinPen(DarkBlue), PointU3(), d.At(E3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E3}, MarkR);
}

void SecondDiagonalFromU() {
    Line(ThinPen(DarkBlue), PointU3(), d.At(F3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F3}, MarkR);
    d.Path(ThinPen(Black), {SignU3OnE, SignU3Corner, SignU3OnF});
    d.Labels(18, Times, Italic, {{F3, -12, -20, "F"}});
}

void SidesToF() {
    d.Line(ThinPen(DarkBlue), A3, F3);
    d.Line(B3, F3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F3, A3, B3}, MarkR);
}

void LineFromUToK() {
    Line(ThinPen(DarkBlue), PointU3(), d.At(K3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K3}, MarkR);
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDevice(PointU3(), d.Length(50), d.Length(50)), d.At(Arc45End3), d.At(Arc45Start3));
    DrawArc(CurveBox::AboutDevice(PointU3(), d.Length(60), d.Length(60)), d.At(ArcRestEnd3), d.At(ArcRestStart3));
    Select(ColorBrush(White));
    Dot(MovedBy(d.At(Arc45Start3), 0, 20), 2.5);
    d.Labels(18, Times, Italic, {{K3, 8, -20, "K"}});
    d.Labels(16, Times, Regular, {{Arc45Start3, -18, 17, "45"}});
}

void DiagonalKA() {
    d.Line(ThinPen(Black), K3, A3);
    d.Dots(ThinPen(Black), ColorBrush(White), {K3, A3, C3}, MarkR);
    d.Labels(18, Times, Italic, {{C3, -5, 6, "C"}});
}

void DiagonalEG() {
    d.Line(ThinPen(Black), E3, G3);
    d.Dots(ThinPen(Black), ColorBrush(White), {E3, C3, G3}, MarkR);
    d.Labels(18, Times, Italic, {{G3, -20, -8, "G"}});
}

void SquarePerspective() {
    d.Path(ThickPen(DarkBlue), {A3, G3, C3, B3});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C3, G3, A3, B3}, MarkR);
}

const StepRoutine Steps[] = {
    SegmentGiven,
    PlanTraceToFU,
    VanishingPointFU,
    RayFromFUToU,
    MeasuringArc,
    TrueLengthOnBase,
    TrueLengthA0B0,
    TraceOfPlanAx,
    AxRaised,
    LineFromBToAx,
    LineFromB0ToAx,
    ArrowsAtMx,
    AngleGiven,
    AnglePlane,
    VanishingLineOfPlane,
    LinesToVanishingLine,
    RotationAxisM,
    NormalFromP,
    RightAngleAtP,
    StationRotated,
    StationRotatedAgain,
    TrueAngle,
    SquareSideGiven,
    SideToVanishingPoint,
    VerticalDistancePointU,
    DiagonalFromU,
    SecondDiagonalFromU,
    SidesToF,
    LineFromUToK,
    DiagonalKA,
    DiagonalEG,
    SquarePerspective,
};

}  // namespace

const Drawing& ill15_30::Points() { return d; }

void Illustration15_30() { RunStep(Steps); }
