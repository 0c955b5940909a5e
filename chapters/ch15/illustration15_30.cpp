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

constexpr double MarkR = 2.5;

const Drawing d(DesignUnits);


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
    d.Set(A, tx[A1], ty[A1] - 150 * s);
    d.Set(B, tx[B1], ty[A1] - 200 * s);
    ty[Base] = 315 + 200 * s;
    const double kPlan = (ty[A1] - ty[B1]) / (tx[A1] - tx[B1]);
    const Pt horizon = {0, ty[P1]}, base = {0, ty[Base]};
    tx[FU] = Meet(d.Stored(A1), kPlan, horizon, 0).x;
    ty[FU] = ty[P1] - (tx[P1] - tx[D1]) - 35;
    MeasureRadius = std::sqrt((tx[FU] - tx[P1]) * (tx[FU] - tx[P1]) + (ty[FU] - ty[P1]) * (ty[FU] - ty[P1])) + 1;
    tx[Mx] = tx[FU] + MeasureRadius;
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
    d.Set(ArrowFootPlan, m.x, ty[A1] + kPlan * (m.x - tx[A1]));
    d.Set(ArrowFootAB, m.x, ty[A] + kAB * (m.x - tx[A]));
    d.Set(ArrowFootA0B0, m.x, ty[A0] + d.Slope(A0, B0) * (m.x - tx[A0]));
    CopyTableToDevice(0, 99);
}

Pt PointP() { return DevicePt(P1); }
Pt PointD() { return DeviceXY(D1, P1); }
Pt PointFU() { return DeviceXY(FU, P1); }
Pt PointU() { return DeviceXY(P1, FU); }
Pt PointMx() { return DeviceXY(Mx, P1); }

void SegmentGiven() {
    SetCaption("    15.30  Метрические  задачи");
    ComputeLength();
    ClearScreen();
    Select(ThinPen(Black));
    LineAcross(PointP().y);
    LineAcross(DevicePt(Base).y);
    Line(ThickPen(DarkBlue), DevicePt(A1), DevicePt(B1));
    Line(DevicePt(A), DevicePt(B));
    Line(ThinPen(DarkGreen), DevicePt(A1), DevicePt(A));
    Line(DevicePt(B1), DevicePt(B));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointP(), PointD()}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A1), DevicePt(B1), DevicePt(A), DevicePt(B)}, MarkR);
    SelectTextColour(BlackText);
    Labels(18, Italic,
           {LabelNear(Pt{0, PointP().y}, 5, 3, "h"), LabelNear(Pt{0, DevicePt(Base).y}, 5, -20, "k"),
            LabelNear(DevicePt(P1), -15, -20, "P"), LabelNear(PointD(), -15, -20, "D"),
            LabelNear(DevicePt(A1), -2, 5, "A"), LabelNear(DevicePt(B1), 2, 5, "B"),
            LabelNear(DevicePt(A), -7, -22, "A"), LabelNear(DevicePt(B), 3, -22, "B")});
    Labels(15, Regular, {LabelNear(DevicePt(A1), 8, 15, "1"), LabelNear(DevicePt(B1), 12, 15, "1")});
    Text15_30Page1();
}

void PlanTraceToFU() {
    LineToRightEdge(ThinPen(DarkBlue), Dev(450, 55));
    Line(DevicePt(A1), PointFU());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFU(), DevicePt(A1)}, MarkR);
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
    Line({PointP().x - Sx(6), PointU().y + Sy(92)}, {PointP().x + Sx(6), PointU().y + Sy(88)});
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
    DrawArc(CurveBox::AboutDevice(PointFU(), Sx(MeasureRadius), Sy(MeasureRadius)), PointMx(), PointU());
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointU()}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {PointMx()}, MarkR);
    Labels(18, Italic, {LabelNear(PointMx(), 8, -20, "E")});
}

void TrueLengthOnBase() {
    Line(ThickPen(DarkBlue), DeviceXY(A0, Base), DeviceXY(B0, Base));
    Select(ThinPen(DarkBlue));
    Line(PointMx(), DeviceXY(A0, Base));
    Line(PointMx(), DeviceXY(B0, Base));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {PointMx(), DeviceXY(A0, Base), DeviceXY(B0, Base), DevicePt(A1), DevicePt(B1)}, MarkR);
    Labels(18, Italic, {LabelNear(DeviceXY(A0, Base), -3, 5, "A"), LabelNear(DeviceXY(B0, Base), -3, 5, "B")});
    Labels(14, Regular,
           {LabelNear(DeviceXY(A0, Base), 8, 15, "1"), LabelNear(DeviceXY(B0, Base), 8, 15, "1"),
            LabelNear(DeviceXY(A0, Base), 8, 3, "0"), LabelNear(DeviceXY(B0, Base), 8, 3, "0")});
}

void TrueLengthA0B0() {
    Line(ThickPen(DarkBlue), DevicePt(A0), DevicePt(B0));
    Select(ThinPen(DarkGreen));
    Line(DeviceXY(A0, Base), DevicePt(A0));
    Line(DeviceXY(B0, Base), DevicePt(B0));
    Select(ThinPen(DarkBlue));
    Line(PointMx(), DevicePt(A0));
    Line(PointMx(), DevicePt(B0));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {PointMx(), DeviceXY(A0, Base), DeviceXY(B0, Base), DevicePt(A0), DevicePt(B0), DevicePt(A), DevicePt(B)},
         MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(A0), -6, -22, "A"), LabelNear(DevicePt(B0), -6, -21, "B")});
    Labels(14, Regular, {LabelNear(DevicePt(A0), 5, -24, "0"), LabelNear(DevicePt(B0), 6, -23, "0")});
    Text15_30Page3();
}

void TraceOfPlanAx() {
    Line(ThinPen(DarkBlue), DevicePt(B1), DeviceXY(Ax, Base));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B1), DeviceXY(Ax, Base)}, MarkR);
    Labels(16, Regular, {LabelNear(DeviceXY(Ax, Base), -2, 4, "1")});
}

void AxRaised() {
    Line(ThickPen(Teal), DeviceXY(Ax, Base), {DevicePt(Ax).x, DevicePt(Ax).y - Sy(25)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DeviceXY(Ax, Base)}, MarkR);
    Labels(18, Italic, {LabelNear(Pt{DevicePt(Ax).x, DevicePt(Base).y}, -12, -150, "l")});
}

void LineFromBToAx() {
    Line(ThinPen(DarkBlue), DevicePt(B), DevicePt(Ax));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Ax), DevicePt(B)}, MarkR);
    Labels(16, Regular, {LabelNear(DevicePt(Ax), -12, -20, "2")});
}

void LineFromB0ToAx() {
    Line(ThinPen(DarkBlue), DevicePt(B0), DevicePt(Ax));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Ax), DevicePt(B0)}, MarkR);
}

void ArrowsAtMx() {
    Select(ThinPen(DarkBlue));
    Line(DeviceXY(Mx, Base), DeviceXY(Mx, ArrowFootPlan));
    Line(DeviceXY(Mx, ArrowFootAB), DeviceXY(Mx, ArrowFootA0B0));
    DrawCircleNeedle(tx[Mx], ty[ArrowFootA0B0], 10, 1000, 1);
    DrawCircleNeedle(tx[Mx], ty[Base], 12, 1000, 0);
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
    d.Set(D2, tx[P2] - 180, 390);
    PrincipalDistance = tx[P2] - tx[D2];
    d.Set(A12, tx[P2] + 150 * s, ty[P2] + 160 * s);
    d.Set(B12, tx[A12] - 100 * s, ty[A12] - 40 * s);
    d.Set(C12, tx[B12] + 15 * s, ty[B12] - 30 * s);
    d.Set(A2, tx[A12], ty[P2] - 100 * s);
    d.Set(B2, tx[B12], ty[A2] + 20 * s);
    d.Set(C2, tx[C12], ty[A2] - 40 * s);
    const double kPB = d.Slope(A12, B12), kPC = d.Slope(A12, C12);
    AngleArcRadius = 30;
    PointAlong(d, AngleArcPlanB, A12, kPB, AngleArcRadius, SmallerX);
    PointAlong(d, AngleArcPlanC, A12, kPC, AngleArcRadius, SmallerX);
    const Pt horizon = {0, ty[P2]};
    tx[E2] = Meet(d.Stored(A12), kPB, horizon, 0).x;
    tx[F2] = Meet(d.Stored(A12), kPC, horizon, 0).x;
    const double kB = d.Slope(A2, B2), kC = d.Slope(A2, C2);
    PointAlong(d, AngleArcB, A2, kB, AngleArcRadius, SmallerX);
    PointAlong(d, AngleArcC, A2, kC, AngleArcRadius, SmallerX);
    ty[E2] = ty[A2] + kB * (tx[E2] - tx[A2]);
    ty[F2] = ty[A2] + kC * (tx[F2] - tx[A2]);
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
    d.Set(SwingArrow2, tx[P2] + PrincipalDistance * std::cos(Radians(155)),
          ty[P2] + PrincipalDistance * std::sin(Radians(155)));
    PointAlong(d, SBar, P2, kEF, PrincipalDistance, SmallerX);
    PointAlong(d, SBar2, M2, kN, Distance(d, M2, SBar) - 17, SmallerX);
    SArcRadius = 40;
    PointAlong(d, SArcStart2, SBar2, d.Slope(SBar2, E2), SArcRadius, LargerX);
    PointAlong(d, SArcEnd2, SBar2, d.Slope(SBar2, F2), SArcRadius, LargerX);
    // The sketch of the space at the lower right.
    d.Set(ObjectPlane0, 550, 500);
    d.Set(ObjectPlane1, tx[ObjectPlane0] + 200 * g, ty[ObjectPlane0] - 100 * g);
    d.Set(ObjectPlane2, tx[ObjectPlane1] + 110 * g, ty[ObjectPlane1] + 45 * g);
    d.Set(ObjectPlane3, tx[ObjectPlane2] - tx[ObjectPlane1] + tx[ObjectPlane0],
          ty[ObjectPlane2] - ty[ObjectPlane1] + ty[ObjectPlane0]);
    Lerp(d, PicturePlane0, ObjectPlane0, ObjectPlane1, 0.6);
    Lerp(d, PicturePlane1, ObjectPlane3, ObjectPlane2, 0.6);
    d.Set(PicturePlane2, tx[PicturePlane1], ty[PicturePlane1] - 180 * s);
    d.Set(PicturePlane3, tx[PicturePlane0], ty[PicturePlane0] - 180 * s);
    d.Set(SketchHorizonStart, tx[PicturePlane0], ty[PicturePlane0] - 80 * s);
    d.Set(SketchHorizonEnd, tx[PicturePlane1], ty[PicturePlane1] - 80 * s);
    d.Set(SketchSFoot,
          (tx[ObjectPlane0] + 0.1 * (tx[ObjectPlane1] - tx[ObjectPlane0]) + tx[ObjectPlane3] +
           0.1 * (tx[ObjectPlane2] - tx[ObjectPlane3])) /
              2,
          (ty[ObjectPlane0] + 0.1 * (ty[ObjectPlane1] - ty[ObjectPlane0]) + ty[ObjectPlane3] +
           0.1 * (ty[ObjectPlane2] - ty[ObjectPlane3])) /
              2);
    d.Set(SketchS, tx[SketchSFoot], ty[SketchSFoot] - 80 * s);
    Lerp(d, SketchP, SketchHorizonStart, SketchHorizonEnd, 0.5);
    Lerp(d, SketchPFoot, PicturePlane0, PicturePlane1, 0.5);
    d.Set(SketchMStart, tx[PicturePlane3], ty[PicturePlane3] + 50 * s);
    d.Set(SketchMEnd, tx[PicturePlane2], ty[PicturePlane2] + 10 * s);
    Lerp(d, SketchE, SketchMStart, SketchMEnd, 0.15);
    Lerp(d, SketchF, SketchMStart, SketchMEnd, 0.6);
    Lerp(d, SketchM, SketchE, SketchF, 0.6);
    d.Set(SketchA, tx[ObjectPlane1] + 50, ty[ObjectPlane1] - 10);
    PointAlong(d, SketchB, SketchA, d.Slope(SketchS, SketchE), 40, LargerX);
    PointAlong(d, SketchC, SketchA, d.Slope(SketchS, SketchF), 50, LargerX);
    CopyTableToDevice(0, 99);
}

Pt E1() { return DeviceXY(E2, P2); }
Pt F1() { return DeviceXY(F2, P2); }

void AngleGiven() {
    ComputeAngle();
    ClearScreen();
    Select(ThinPen(Black));
    Line({0, DevicePt(P2).y}, {Sx(500), DevicePt(P2).y});
    DrawArc(CurveBox::AboutDevice(DevicePt(A12), Sx(AngleArcRadius), Sy(AngleArcRadius)), DevicePt(AngleArcPlanC),
            DevicePt(AngleArcPlanB));
    DrawArc(CurveBox::AboutDevice(DevicePt(A2), Sx(AngleArcRadius), Sy(AngleArcRadius)), DevicePt(AngleArcC),
            DevicePt(AngleArcB));
    Path(ThickPen(DarkBlue), {DevicePt(B12), DevicePt(A12), DevicePt(C12)});
    Path(ThickPen(DarkBlue), {DevicePt(B2), DevicePt(A2), DevicePt(C2)});
    Select(ThinPen(DarkGreen));
    for (int k = 0; k < 3; ++k) Line(DevicePt(A12 + k), DevicePt(A2 + k));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P2), DevicePt(D2)}, MarkR);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(A12), DevicePt(B12), DevicePt(C12), DevicePt(A2), DevicePt(B2), DevicePt(C2)}, MarkR);
    Labels(18, Italic,
           {LabelNear(Pt{0, DevicePt(P2).y}, 7, 4, "h"), LabelNear(DevicePt(P2), 4, -20, "P"),
            LabelNear(DevicePt(D2), 4, -20, "D"), LabelNear(DevicePt(A12), 8, -6, "A"),
            LabelNear(DevicePt(B12), -4, 5, "B"), LabelNear(DevicePt(C12), 6, -14, "C"),
            LabelNear(DevicePt(A2), 8, -6, "A"), LabelNear(DevicePt(B2), -14, 4, "B"),
            LabelNear(DevicePt(C2), 3, -18, "C")});
    Labels(14, Regular,
           {LabelNear(DevicePt(A12), 18, 3, "1"), LabelNear(DevicePt(B12), 6, 14, "1"),
            LabelNear(DevicePt(C12), 16, -5, "1")});
    Text15_30Page4();
}

// The pictorial sketch: the object plane, the picture plane, the viewpoint
// S, its rays to E and F and the angle at A.
void AnglePlane() {
    Select(ThinPen(DarkBlue));
    Select(SecondCreamBrush);
    PolygonOf({DevicePt(ObjectPlane0), DevicePt(ObjectPlane1), DevicePt(ObjectPlane2), DevicePt(ObjectPlane3)});
    Select(PaleGreenBrush);
    PolygonOf({DevicePt(PicturePlane0), DevicePt(PicturePlane1), DevicePt(PicturePlane2), DevicePt(PicturePlane3)});
    Path(ThinPen(DarkBlue), {DevicePt(PicturePlane0), DevicePt(ObjectPlane1), DevicePt(ObjectPlane2)});
    Line(DevicePt(SketchHorizonStart), DevicePt(SketchHorizonEnd));
    Path(ThickPen(DarkBlue), {DevicePt(SketchE), DevicePt(SketchS), DevicePt(SketchF)});
    Path(ThickPen(DarkBlue), {DevicePt(SketchB), DevicePt(SketchA), DevicePt(SketchC)});
    Line(ThickPen(Red), DevicePt(SketchS), DevicePt(SketchM));
    Line(ThickPen(Teal), DevicePt(SketchMStart), DevicePt(SketchMEnd));
    Select(ColorBrush(White));
    Path(ThinPen(DarkBlue),
         {DevicePt(SketchSFoot), DevicePt(SketchS), DevicePt(SketchP), DevicePt(SketchPFoot), DevicePt(SketchSFoot)});
    Line(DevicePt(SketchMStart), DevicePt(SketchMEnd));
    Line(DevicePt(SketchP), DevicePt(SketchM));
    Dots({DevicePt(SketchSFoot), DevicePt(SketchS), DevicePt(SketchP), DevicePt(SketchE), DevicePt(SketchF),
          DevicePt(SketchA)},
         MarkR);
    Labels(16, Italic,
           {LabelNear(DevicePt(SketchHorizonEnd), 6, -4, "h"), LabelNear(DevicePt(SketchP), 4, -17, "P"),
            LabelNear(DevicePt(SketchA), 6, -2, "A"), LabelNear(DevicePt(SketchB), -5, -17, "B"),
            LabelNear(DevicePt(SketchC), -3, -17, "C"), LabelNear(DevicePt(SketchS), -15, -8, "S"),
            LabelNear(DevicePt(SketchE), -3, -19, "E"), LabelNear(DevicePt(SketchF), -3, -19, "F"),
            LabelNear(DevicePt(SketchM), -4, -18, "M")});
    Labels(16, Times, Bold, {LabelNear(DevicePt(ObjectPlane2), -9, 10, "P")});
    Labels(14, Times, Bold, {LabelNear(DevicePt(ObjectPlane2), 1, 19, "1")});
    Text15_30Page5();
}

void VanishingLineOfPlane() {
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(170)));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(B12), E1());
    Line(DevicePt(C12), F1());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B12), DevicePt(C12), E1(), F1()}, MarkR);
    Labels(18, Italic, {LabelNear(E1(), -10, 4, "E"), LabelNear(F1(), -18, -24, "F")});
    Labels(14, Regular, {LabelNear(E1(), 0, 13, "1"), LabelNear(F1(), -9, -14, "1")});
    Text15_30Page4();
    Text15_30Page6();
}

// B to E and C to F in the pen the pages left: black after them, blue when
// the text is hidden.
void LinesToVanishingLine() {
    Line(DevicePt(B2), DevicePt(E2));
    Line(DevicePt(C2), DevicePt(F2));
    Select(ThinPen(DarkGreen));
    Line(E1(), DevicePt(E2));
    Line(F1(), DevicePt(F2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {E1(), F1(), DevicePt(E2), DevicePt(F2), DevicePt(B2), DevicePt(C2)},
         MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(E2), -18, -15, "E"), LabelNear(DevicePt(F2), -6, -22, "F")});
}

void RotationAxisM() {
    Line(ThickPen(Teal), DevicePt(MStart2), DevicePt(MEnd2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E2), DevicePt(F2)}, MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(E2), 40, -64, "m")});
}

void NormalFromP() {
    Line(ThinPen(DarkBlue), DevicePt(P2), DevicePt(M2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M2)}, MarkR);
    Path(ThinPen(Black), {DevicePt(SignM2OnM), DevicePt(SignM2Corner), DevicePt(SignM2OnNormal)});
    Labels(18, Italic, {LabelNear(DevicePt(M2), -28, -8, "M")});
}

void RightAngleAtP() {
    Path(ThinPen(Black), {DevicePt(SignP2OnNormal), DevicePt(SignP2Corner), DevicePt(SignP2OnM)});
    Select(ThinPen(Red));
    const Pt p = DevicePt(P2), dd = DevicePt(D2);
    DrawArc(CurveBox::Pixels(Trunc(dd.x), Trunc(p.y - Sy(PrincipalDistance)), Trunc(p.x + Sx(PrincipalDistance)),
                             Trunc(p.y + Sy(PrincipalDistance))),
            dd, DevicePt(SBar));
    DrawCircleNeedle(tx[SwingArrow2], ty[SwingArrow2], 13, -1 / std::tan(Radians(155)) + 0.46, 0);
    Line(ThinPen(DarkBlue), DevicePt(P2), DevicePt(SBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(SBar)}, MarkR);
    Line(ThinPen(Black), DevicePt(SBar, -5, 8), DevicePt(SBar, 7, 8));
    Labels(18, Italic, {LabelNear(DevicePt(SBar), -5, 8, "S")});
}

void StationRotated() {
    Line(ThickPen(Red), DevicePt(M2), DevicePt(SBar));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M2), DevicePt(SBar)}, MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(M2), -8, 90, "R")});
}

void StationRotatedAgain() {
    Line(ThickPen(Red), DevicePt(M2), DevicePt(SBar2));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(M2), DevicePt(SBar), DevicePt(SBar2)}, MarkR);
    Select(ThinPen(Black));
    Line(DevicePt(SBar2, -20, -10), DevicePt(SBar2, -7, -10));
    Line(DevicePt(SBar2, -20, -13), DevicePt(SBar2, -7, -13));
    Labels(18, Italic, {LabelNear(DevicePt(SBar2), -20, -10, "S"), LabelNear(DevicePt(SBar2), 70, 100, "R")});
}

void TrueAngle() {
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDevice(DevicePt(SBar2), Sx(SArcRadius), Sy(SArcRadius)), DevicePt(SArcStart2),
            DevicePt(SArcEnd2));
    Path(ThickPen(DarkBlue), {DevicePt(E2), DevicePt(SBar2), DevicePt(F2)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(SBar2), DevicePt(E2), DevicePt(F2)}, MarkR);
    Labels(18, Symbol, Italic, {LabelNear(DevicePt(SBar2), 15, 32, "j")});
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
    d.Set(U3, u);
    const double kUK = d.Slope(U3, K3), kUF = d.Slope(U3, F3);
    PointAlong(d, Arc45Start3, U3, kUE, 50, LargerX);
    PointAlong(d, Arc45End3, U3, kUK, 50, LargerX);
    PointAlong(d, ArcRestStart3, U3, kUK, 60, LargerX);
    PointAlong(d, ArcRestEnd3, U3, kUF, 60, SmallerX);
    PointAlong(d, SignU3OnE, U3, kUE, 16, LargerX);
    PointAlong(d, SignU3OnF, U3, kUF, 14, SmallerX);
    PointAlong(d, SignU3Corner, SignU3OnF, kUE, 16, LargerX);
    CopyTableToDevice(0, 99);
}

Pt PointP3() { return DevicePt(P3); }
Pt PointD3() { return DeviceXY(DU, P3); }
Pt PointU3() { return DeviceXY(P3, DU); }

void SquareSideGiven() {
    ComputeSquare();
    ClearScreen();
    Line(ThinPen(Black), {0, PointP3().y}, {Sx(560), PointP3().y});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointP3(), PointD3()}, MarkR);
    Line(ThickPen(DarkBlue), DevicePt(A3), DevicePt(B3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A3), DevicePt(B3)}, MarkR);
    Labels(18, Italic,
           {LabelNear(Pt{0, PointP3().y}, 10, 3, "h"), LabelNear(DevicePt(P3), -15, -20, "P"),
            LabelNear(DevicePt(A3), -18, -8, "A"), LabelNear(DevicePt(B3), -2, 4, "B"),
            LabelNear(PointD3(), 6, -20, "D")});
    Text15_30Page7();
}

void SideToVanishingPoint() {
    Line(ThinPen(DarkBlue), DevicePt(B3), DevicePt(E3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B3), DevicePt(E3)}, MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(E3), 6, -20, "E")});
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
    Line(ThinPen(DarkBlue), PointU3(), DevicePt(E3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E3)}, MarkR);
}

void SecondDiagonalFromU() {
    Line(ThinPen(DarkBlue), PointU3(), DevicePt(F3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F3)}, MarkR);
    Path(ThinPen(Black), {DevicePt(SignU3OnE), DevicePt(SignU3Corner), DevicePt(SignU3OnF)});
    Labels(18, Italic, {LabelNear(DevicePt(F3), -12, -20, "F")});
}

void SidesToF() {
    Line(ThinPen(DarkBlue), DevicePt(A3), DevicePt(F3));
    Line(DevicePt(B3), DevicePt(F3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F3), DevicePt(A3), DevicePt(B3)}, MarkR);
}

void LineFromUToK() {
    Line(ThinPen(DarkBlue), PointU3(), DevicePt(K3));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(K3)}, MarkR);
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDevice(PointU3(), Sx(50), Sy(50)), DevicePt(Arc45End3), DevicePt(Arc45Start3));
    DrawArc(CurveBox::AboutDevice(PointU3(), Sx(60), Sy(60)), DevicePt(ArcRestEnd3), DevicePt(ArcRestStart3));
    Select(ColorBrush(White));
    Dot(DevicePt(Arc45Start3, 0, 20), 2.5);
    Labels(18, Italic, {LabelNear(DevicePt(K3), 8, -20, "K")});
    Labels(16, Regular, {LabelNear(DevicePt(Arc45Start3), -18, 17, "45")});
}

void DiagonalKA() {
    Line(ThinPen(Black), DevicePt(K3), DevicePt(A3));
    Dots(ThinPen(Black), ColorBrush(White), {DevicePt(K3), DevicePt(A3), DevicePt(C3)}, MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(C3), -5, 6, "C")});
}

void DiagonalEG() {
    Line(ThinPen(Black), DevicePt(E3), DevicePt(G3));
    Dots(ThinPen(Black), ColorBrush(White), {DevicePt(E3), DevicePt(C3), DevicePt(G3)}, MarkR);
    Labels(18, Italic, {LabelNear(DevicePt(G3), -20, -8, "G")});
}

void SquarePerspective() {
    Path(ThickPen(DarkBlue), {DevicePt(A3), DevicePt(G3), DevicePt(C3), DevicePt(B3)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C3), DevicePt(G3), DevicePt(A3), DevicePt(B3)}, MarkR);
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

void Illustration15_30() { RunStep(Steps); }
