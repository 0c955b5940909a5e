// Illustration 15.30: metric problems in perspective, each on a cleared
// screen.  The true length of a segment AB given by its perspective and
// secondary projection, its vertical plane rotated into the picture with a
// measuring point (segment_length); the true size of a plane angle ABC, its
// plane rotated into the picture about its vanishing line (plane_angle);
// the perspective of a square of the object plane from one side, with the
// vertical distance point U (square_from_side).  Each problem computes its
// points at its first step, into the file's own table.
#include "chapters/ch15/ch15_29.h"

#include <cmath>

namespace {

constexpr double MarkR = 2.5;

// Where the plan trace starts on its way to the right edge.
constexpr Pt PlanTraceStart{450, 55};

}  // namespace

// ------------------------------------------- problem 1: a segment's length
namespace perspective_metric_problems::segment_length {
namespace {

// The problem's points, a table of its own.
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// The givens, in units of the figure's scale from P (at 315, 315 on the
// horizon): D 210 left of P; A1 40 left of and 102 below P, B1 60 right and
// 150 below; A 150 above A1, B 200 above A1's level; the base line 200
// below P.  The figure sets U, and F_U's level, 35 higher than the
// principal distance above P, and draws the arc that carries F_U to M_x a
// unit longer than |F_U P1|.
constexpr double LengthScale = 1.05;
constexpr Pt PrincipalPoint1 = {315, 315};
constexpr double PrincipalDistance1 = 210, AAboveA1 = 150, BAboveA1 = 200, BaseBelowP = 200;
constexpr Pt A1FromP = {-40, 102}, B1FromP = {60, 150};
constexpr double UBeyondDistance = 35, MeasureArcBeyond = 1;

// Problem 1: the radius of the arc that carries F_U to M_x.
double MeasureRadius() {
    return std::sqrt((P[FU].x - P[P1].x) * (P[FU].x - P[P1].x) + (P[FU].y - P[P1].y) * (P[FU].y - P[P1].y)) +
           MeasureArcBeyond;
}

void ComputeLength() {
    const double s = LengthScale;
    const Pt p = PrincipalPoint1;
    d.Set(P1, p);
    d.Set(D1, p.x - PrincipalDistance1 * s, p.y);
    d.Set(A1, p.x + A1FromP.x * s, p.y + A1FromP.y * s);
    d.Set(B1, p.x + B1FromP.x * s, p.y + B1FromP.y * s);
    d.Set(A, P[A1].x, P[A1].y - AAboveA1 * s);
    d.Set(B, P[B1].x, P[A1].y - BAboveA1 * s);
    P[Base].y = p.y + BaseBelowP * s;
    const double kPlan = d.Slope(B1, A1);
    const Pt horizon = {0, P[P1].y}, base = {0, P[Base].y};
    P[FU].x = Meet(d.Stored(A1), kPlan, horizon, 0).x;
    P[FU].y = P[P1].y - (P[P1].x - P[D1].x) - UBeyondDistance;
    P[Mx].x = P[FU].x + MeasureRadius();
    P[Mx].y = P[P1].y;
    const Pt m = d.Stored(Mx);
    // Each end's secondary projection and perspective give its point of A0B0.
    static constexpr int ends[][3] = {{A1, A, A0}, {B1, B, B0}};
    for (const auto& [plan, space, into] : ends) {
        P[into].x = Meet(m, (P[P1].y - P[plan].y) / (m.x - P[plan].x), base, 0).x;
        P[into].y = P[P1].y + (P[into].x - m.x) * (P[P1].y - P[space].y) / (m.x - P[space].x);
    }
    const double kAB = d.Slope(A, B);
    d.PointAtX(Ax, A, kAB, Meet(d.Stored(A1), kPlan, base, 0).x);
    // The feet of the arrows on A1B1, AB and A0B0 at the x of M.
    d.PointAtX(ArrowFootPlan, A1, kPlan, m.x);
    d.PointAtX(ArrowFootAB, A, kAB, m.x);
    d.PointAtX(ArrowFootA0B0, A0, d.Slope(A0, B0), m.x);
}

Pt PointP() { return d.Stored(P1); }
Pt PointD() { return AtLevelOf(P, D1, P1); }
Pt PointFU() { return AtLevelOf(P, FU, P1); }
Pt PointU() { return AtLevelOf(P, P1, FU); }
Pt PointMx() { return AtLevelOf(P, Mx, P1); }

void SegmentGiven() {
    SetCaption("    15.30  Метрические  задачи");
    ComputeLength();
    ClearScreen();
    Select(ThinPen(Black));
    d.LineAcross(PointP().y);
    d.LineAcross(P[Base].y);
    d.Line(ThickPen(DarkBlue), A1, B1);
    d.Line(ThickPen(DarkBlue), A, B);
    d.Line(ThinPen(DarkGreen), A1, A);
    d.Line(ThinPen(DarkGreen), B1, B);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointP(), PointD()}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, B1, A, B}, MarkR);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{Pt{0, PointP().y}, 5, 3, "h"},
              {Pt{0, P[Base].y}, 5, -20, "k"},
              {d.Stored(P1), -15, -20, "P"},
              {PointD(), -15, -20, "D"},
              {d.Stored(A1), -2, 5, "A"},
              {d.Stored(B1), 2, 5, "B"},
              {d.Stored(A), -7, -22, "A"},
              {d.Stored(B), 3, -22, "B"}});
    d.Labels(15, Times, Regular, {{A1, 8, 15, "1"}, {B1, 12, 15, "1"}});
    Text15_30Page1();
}

void PlanTraceToFU() {
    d.Line(ThinPen(DarkBlue), PlanTraceStart, WindowEdge::Right);
    d.Line(d.Stored(A1), PointFU());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFU(), d.Stored(A1)}, MarkR);
    d.Labels(18, Times, Italic, {{PointFU(), -10, -20, "F"}});
    Text15_30Page2();
}

void VanishingPointFU() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(PointP(), PointU());
    d.Dot(PointU(), MarkR);
    d.Line(ThinPen(Black), OffsetPoint(PointD(), 98, -6), OffsetPoint(PointD(), 102, 6));
    d.Line(ThinPen(Black), OffsetPoint(Pt{PointP().x, PointU().y}, -6, 92),
           OffsetPoint(Pt{PointP().x, PointU().y}, 6, 88));
    d.Labels(18, Times, Italic, {{PointU(), -20, -11, "U"}});
}

void RayFromFUToU() {
    d.Line(ThinPen(Red), PointFU(), PointU());
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointU()}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PointFU()}, MarkR);
    d.Labels(18, Times, Italic, {{Pt{PointP().x, PointU().y}, -93, 60, "R"}});
}

void MeasuringArc() {
    Select(ThinPen(Red));
    d.Arc(PointFU(), MeasureRadius(), MeasureRadius(), PointMx(), PointU());
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointU()}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {PointMx()}, MarkR);
    d.Labels(18, Times, Italic, {{PointMx(), 8, -20, "E"}});
}

void TrueLengthOnBase() {
    d.Line(ThickPen(DarkBlue), AtLevelOf(P, A0, Base), AtLevelOf(P, B0, Base));
    d.Line(ThinPen(DarkBlue), PointMx(), AtLevelOf(P, A0, Base));
    d.Line(ThinPen(DarkBlue), PointMx(), AtLevelOf(P, B0, Base));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PointMx(), AtLevelOf(P, A0, Base), AtLevelOf(P, B0, Base), d.Stored(A1), d.Stored(B1)}, MarkR);
    d.Labels(18, Times, Italic, {{AtLevelOf(P, A0, Base), -3, 5, "A"}, {AtLevelOf(P, B0, Base), -3, 5, "B"}});
    d.Labels(14, Times, Regular,
             {{AtLevelOf(P, A0, Base), 8, 15, "1"},
              {AtLevelOf(P, B0, Base), 8, 15, "1"},
              {AtLevelOf(P, A0, Base), 8, 3, "0"},
              {AtLevelOf(P, B0, Base), 8, 3, "0"}});
}

void TrueLengthA0B0() {
    d.Line(ThickPen(DarkBlue), A0, B0);
    d.Line(ThinPen(DarkGreen), AtLevelOf(P, A0, Base), d.Stored(A0));
    d.Line(ThinPen(DarkGreen), AtLevelOf(P, B0, Base), d.Stored(B0));
    d.Line(ThinPen(DarkBlue), PointMx(), d.Stored(A0));
    d.Line(ThinPen(DarkBlue), PointMx(), d.Stored(B0));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PointMx(), AtLevelOf(P, A0, Base), AtLevelOf(P, B0, Base), d.Stored(A0), d.Stored(B0), d.Stored(A),
            d.Stored(B)},
           MarkR);
    d.Labels(18, Times, Italic, {{A0, -6, -22, "A"}, {B0, -6, -21, "B"}});
    d.Labels(14, Times, Regular, {{A0, 5, -24, "0"}, {B0, 6, -23, "0"}});
    Text15_30Page3();
}

void TraceOfPlanAx() {
    d.Line(ThinPen(DarkBlue), d.Stored(B1), AtLevelOf(P, Ax, Base));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(B1), AtLevelOf(P, Ax, Base)}, MarkR);
    d.Labels(16, Times, Regular, {{AtLevelOf(P, Ax, Base), -2, 4, "1"}});
}

void AxRaised() {
    d.Line(ThickPen(Teal), OffsetPoint(AtLevelOf(P, Ax, Base), 0, 0), OffsetPoint(Ax, 0, -25));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AtLevelOf(P, Ax, Base)}, MarkR);
    d.Labels(18, Times, Italic, {{AtLevelOf(P, Ax, Base), -12, -150, "l"}});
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
    d.Line(ThinPen(DarkBlue), AtLevelOf(P, Mx, Base), AtLevelOf(P, Mx, ArrowFootPlan));
    d.Line(ThinPen(DarkBlue), AtLevelOf(P, Mx, ArrowFootAB), AtLevelOf(P, Mx, ArrowFootA0B0));
    DrawCircleNeedle(P[Mx].x, P[ArrowFootA0B0].y, 10, 1000, 1);
    DrawCircleNeedle(P[Mx].x, P[Base].y, 12, 1000, 0);
}

}  // namespace

const Drawing& Points() { return d; }

}  // namespace perspective_metric_problems::segment_length

// ---------------------------------------------- problem 2: a plane angle
namespace perspective_metric_problems::plane_angle {
namespace {

// The problem's points, a table of its own.
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// Problem 2: the principal distance |P D|, and the radii of the arcs that
// mark the angles at A and at S.
double PrincipalDistance() { return P[P2].x - P[D2].x; }
constexpr double AngleArcRadius = 30, SArcRadius = 40;

// The givens: P at (330, 390), D 180 left of it; in units of the figure's
// scale A1 150 right of and 160 below P, B1 100 left of and 40 above A1, C1
// 15 right of and 30 above B1; A 100 above P, B 20 below A, C 40 above A.
// The vanishing line m runs a tenth of EF beyond E and F; the right-angle
// signs have sides of 12; the swing's arrow stands at 155° about P.  The
// figure sets the rotated S̄ 17 nearer M than S̄ on the horizon is.
constexpr double AngleScale = 0.9;
constexpr Pt PrincipalPoint2 = {330, 390};
constexpr double PrincipalDistance2 = 180;
constexpr Pt A1FromP2 = {150, 160}, B1FromA1 = {-100, -40}, C1FromB1 = {15, -30};
constexpr double AAboveP = 100, BBelowA = 20, CAboveA = 40;
constexpr double VanishingLineBeyond = 0.1, SignSide = 12, SwingArrowDegrees = 155, SBarNearer = 17;
// The sketch of the space at the lower right, in units of its own scale:
// the object plane from (550, 500) along a depth edge 200 across and 100 up
// and a side edge 110 across and 45 down; the picture plane 0.6 of the way
// along the depth edges, 180 high (the figure's scale) with the horizon 80
// up; S 80 above the middle of the points a tenth of the way along the
// depth edges; the trace m from 50 below the picture's top at the left to
// 10 below it at the right, E and F 0.15 and 0.6 of the way along it, M
// 0.6 of the way from E to F; A 50 right of and 10 above the plane's far
// left corner, B 40 from it towards E, C 50 towards F.
constexpr double SketchScale = 0.75;
constexpr Pt SketchOrigin = {550, 500}, SketchDepthEdge = {200, -100}, SketchSideEdge = {110, 45};
constexpr double SketchPictureShare = 0.6, SketchPictureHeight = 180, SketchEyeHeight = 80, SketchStandShare = 0.1;
constexpr double SketchMLeftDrop = 50, SketchMRightDrop = 10, SketchEShare = 0.15, SketchFShare = 0.6;
constexpr double SketchMShare = 0.6;
constexpr Pt SketchAFromCorner = {50, -10};
constexpr double SketchBAlong = 40, SketchCAlong = 50;

void ComputeAngle() {
    const double s = AngleScale, g = SketchScale;
    d.Set(P2, PrincipalPoint2);
    d.Set(D2, P[P2].x - PrincipalDistance2, PrincipalPoint2.y);
    d.Set(A12, P[P2].x + A1FromP2.x * s, P[P2].y + A1FromP2.y * s);
    d.Set(B12, P[A12].x + B1FromA1.x * s, P[A12].y + B1FromA1.y * s);
    d.Set(C12, P[B12].x + C1FromB1.x * s, P[B12].y + C1FromB1.y * s);
    d.Set(A2, P[A12].x, P[P2].y - AAboveP * s);
    d.Set(B2, P[B12].x, P[A2].y + BBelowA * s);
    d.Set(C2, P[C12].x, P[A2].y - CAboveA * s);
    const double kPB = d.Slope(A12, B12), kPC = d.Slope(A12, C12);
    d.PointAlong(AngleArcPlanB, A12, kPB, AngleArcRadius, SmallerX);
    d.PointAlong(AngleArcPlanC, A12, kPC, AngleArcRadius, SmallerX);
    const Pt horizon = {0, P[P2].y};
    const double kB = d.Slope(A2, B2), kC = d.Slope(A2, C2);
    d.PointAlong(AngleArcB, A2, kB, AngleArcRadius, SmallerX);
    d.PointAlong(AngleArcC, A2, kC, AngleArcRadius, SmallerX);
    // The vanishing points E and F of AB and AC: on their lines, plumb over
    // where the secondary projections' lines meet the horizon.
    d.PointAtX(E2, A2, kB, Meet(d.Stored(A12), kPB, horizon, 0).x);
    d.PointAtX(F2, A2, kC, Meet(d.Stored(A12), kPC, horizon, 0).x);
    d.PointAt(MStart2, E2, F2, -VanishingLineBeyond);
    d.PointAt(MEnd2, F2, E2, -VanishingLineBeyond);
    const double kEF = d.Slope(E2, F2), kN = -1 / kEF;
    d.Meet(M2, MStart2, kEF, P2, kN);
    d.PointAlong(SignM2OnM, M2, kEF, SignSide, LargerX);
    d.PointAlong(SignM2OnNormal, M2, kN, SignSide, LargerX);
    d.PointAlong(SignM2Corner, SignM2OnNormal, kEF, SignSide, LargerX);
    d.PointAlong(SignP2OnNormal, P2, kN, SignSide, SmallerX);
    d.PointAlong(SignP2Corner, SignP2OnNormal, kEF, SignSide, SmallerX);
    d.PointAlong(SignP2OnM, P2, kEF, SignSide, SmallerX);
    d.Set(SwingArrow2, P[P2].x + PrincipalDistance() * std::cos(Radians(SwingArrowDegrees)),
          P[P2].y + PrincipalDistance() * std::sin(Radians(SwingArrowDegrees)));
    d.PointAlong(SBar, P2, kEF, PrincipalDistance(), SmallerX);
    d.PointAlong(SBar2, M2, kN, Distance(d, M2, SBar) - SBarNearer, SmallerX);
    d.PointAlong(SArcStart2, SBar2, d.Slope(SBar2, E2), SArcRadius, LargerX);
    d.PointAlong(SArcEnd2, SBar2, d.Slope(SBar2, F2), SArcRadius, LargerX);
    // The sketch of the space at the lower right.
    d.Set(ObjectPlane0, SketchOrigin);
    d.Set(ObjectPlane1, P[ObjectPlane0].x + SketchDepthEdge.x * g, P[ObjectPlane0].y + SketchDepthEdge.y * g);
    d.Set(ObjectPlane2, P[ObjectPlane1].x + SketchSideEdge.x * g, P[ObjectPlane1].y + SketchSideEdge.y * g);
    d.Set(ObjectPlane3, P[ObjectPlane2].x - P[ObjectPlane1].x + P[ObjectPlane0].x,
          P[ObjectPlane2].y - P[ObjectPlane1].y + P[ObjectPlane0].y);
    d.PointAt(PicturePlane0, ObjectPlane0, ObjectPlane1, SketchPictureShare);
    d.PointAt(PicturePlane1, ObjectPlane3, ObjectPlane2, SketchPictureShare);
    d.Set(PicturePlane2, P[PicturePlane1].x, P[PicturePlane1].y - SketchPictureHeight * s);
    d.Set(PicturePlane3, P[PicturePlane0].x, P[PicturePlane0].y - SketchPictureHeight * s);
    d.Set(SketchHorizonStart, P[PicturePlane0].x, P[PicturePlane0].y - SketchEyeHeight * s);
    d.Set(SketchHorizonEnd, P[PicturePlane1].x, P[PicturePlane1].y - SketchEyeHeight * s);
    d.Set(SketchSFoot, Midpoint(PointAt(d.Stored(ObjectPlane0), d.Stored(ObjectPlane1), SketchStandShare),
                                PointAt(d.Stored(ObjectPlane3), d.Stored(ObjectPlane2), SketchStandShare)));
    d.Set(SketchS, P[SketchSFoot].x, P[SketchSFoot].y - SketchEyeHeight * s);
    d.PointAt(SketchP, SketchHorizonStart, SketchHorizonEnd, 0.5);
    d.PointAt(SketchPFoot, PicturePlane0, PicturePlane1, 0.5);
    d.Set(SketchMStart, P[PicturePlane3].x, P[PicturePlane3].y + SketchMLeftDrop * s);
    d.Set(SketchMEnd, P[PicturePlane2].x, P[PicturePlane2].y + SketchMRightDrop * s);
    d.PointAt(SketchE, SketchMStart, SketchMEnd, SketchEShare);
    d.PointAt(SketchF, SketchMStart, SketchMEnd, SketchFShare);
    d.PointAt(SketchM, SketchE, SketchF, SketchMShare);
    d.Set(SketchA, d.Stored(ObjectPlane1) + SketchAFromCorner);
    d.PointAlong(SketchB, SketchA, d.Slope(SketchS, SketchE), SketchBAlong, LargerX);
    d.PointAlong(SketchC, SketchA, d.Slope(SketchS, SketchF), SketchCAlong, LargerX);
}

Pt E1() { return AtLevelOf(P, E2, P2); }
Pt F1() { return AtLevelOf(P, F2, P2); }

void AngleGiven() {
    ComputeAngle();
    ClearScreen();
    Select(ThinPen(Black));
    d.Tick(Pt{0, P[P2].y}, 0, 0, 500, 0);
    d.Arc(d.Stored(A12), AngleArcRadius, AngleArcRadius, d.Stored(AngleArcPlanC), d.Stored(AngleArcPlanB));
    d.Arc(d.Stored(A2), AngleArcRadius, AngleArcRadius, d.Stored(AngleArcC), d.Stored(AngleArcB));
    d.Path(ThickPen(DarkBlue), {B12, A12, C12});
    d.Path(ThickPen(DarkBlue), {B2, A2, C2});
    Select(ThinPen(DarkGreen));
    for (int k = 0; k < 3; ++k) d.Line(A12 + k, A2 + k);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P2, D2}, MarkR);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A12, B12, C12, A2, B2, C2}, MarkR);
    d.Labels(18, Times, Italic,
             {{Pt{0, P[P2].y}, 7, 4, "h"},
              {d.Stored(P2), 4, -20, "P"},
              {d.Stored(D2), 4, -20, "D"},
              {d.Stored(A12), 8, -6, "A"},
              {d.Stored(B12), -4, 5, "B"},
              {d.Stored(C12), 6, -14, "C"},
              {d.Stored(A2), 8, -6, "A"},
              {d.Stored(B2), -14, 4, "B"},
              {d.Stored(C2), 3, -18, "C"}});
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
    d.Line(ThinPen(DarkBlue), SketchHorizonStart, SketchHorizonEnd);
    d.Path(ThickPen(DarkBlue), {SketchE, SketchS, SketchF});
    d.Path(ThickPen(DarkBlue), {SketchB, SketchA, SketchC});
    d.Line(ThickPen(Red), SketchS, SketchM);
    d.Line(ThickPen(Teal), SketchMStart, SketchMEnd);
    Select(ColorBrush(White));
    d.Path(ThinPen(DarkBlue), {SketchSFoot, SketchS, SketchP, SketchPFoot, SketchSFoot});
    d.Line(ThinPen(DarkBlue), SketchMStart, SketchMEnd);
    d.Line(ThinPen(DarkBlue), SketchP, SketchM);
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
    d.Line(ThinPen(DarkBlue), d.Stored(B12), E1());
    d.Line(ThinPen(DarkBlue), d.Stored(C12), F1());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {d.Stored(B12), d.Stored(C12), E1(), F1()}, MarkR);
    d.Labels(18, Times, Italic, {{E1(), -10, 4, "E"}, {F1(), -18, -24, "F"}});
    d.Labels(14, Times, Regular, {{E1(), 0, 13, "1"}, {F1(), -9, -14, "1"}});
    Text15_30Page4();
    Text15_30Page6();
}

// B to E and C to F in the pen the pages left: black after them, blue when
// the text is hidden.
void LinesToVanishingLine() {
    d.Line(B2, E2);
    d.Line(C2, F2);
    d.Line(ThinPen(DarkGreen), E1(), d.Stored(E2));
    d.Line(ThinPen(DarkGreen), F1(), d.Stored(F2));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E1(), F1(), d.Stored(E2), d.Stored(F2), d.Stored(B2), d.Stored(C2)},
           MarkR);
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
    // The arc from D swung about P onto the normal, its box closed on D.
    d.Arc({Pt{d.Stored(D2).x, d.Stored(P2).y}, 0, -PrincipalDistance()},
          {d.Stored(P2), PrincipalDistance(), PrincipalDistance()}, d.Stored(D2), d.Stored(SBar));
    DrawCircleNeedle(P[SwingArrow2].x, P[SwingArrow2].y, 13, -1 / std::tan(Radians(155)) + 0.46, 0);
    d.Line(ThinPen(DarkBlue), P2, SBar);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SBar}, MarkR);
    d.Line(ThinPen(Black), OffsetPoint(SBar, -5, 8), OffsetPoint(SBar, 7, 8));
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
    d.Line(ThinPen(Black), OffsetPoint(SBar2, -20, -10), OffsetPoint(SBar2, -7, -10));
    d.Line(ThinPen(Black), OffsetPoint(SBar2, -20, -13), OffsetPoint(SBar2, -7, -13));
    d.Labels(18, Times, Italic, {{SBar2, -20, -10, "S"}, {SBar2, 70, 100, "R"}});
}

void TrueAngle() {
    Select(ThinPen(Black));
    d.Arc(d.Stored(SBar2), SArcRadius, SArcRadius, d.Stored(SArcStart2), d.Stored(SArcEnd2));
    d.Path(ThickPen(DarkBlue), {E2, SBar2, F2});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SBar2, E2, F2}, MarkR);
    d.Labels(18, Symbol, Italic, {{SBar2, 15, 32, "j"}});
}

}  // namespace

const Drawing& Points() { return d; }

}  // namespace perspective_metric_problems::plane_angle

// ------------------------------------------- problem 3: a square's sides
namespace perspective_metric_problems::square_from_side {
namespace {

// The problem's points, a table of its own.
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// The givens: P at (280, 330), D 140 left of it and U 152 above it (the
// figure sets U 12 further than the principal distance); in units of the
// figure's scale the side's end A 120 left of and 230 below P, B 170 right
// of and 100 above A.  The arcs of the 45° angle at U and of the rest of
// the right angle have radii 50 and 60, the right-angle sign at U sides of
// 16 along UE and 14 along UF.
constexpr double SquareScale = 0.9;
constexpr Pt PrincipalPoint3 = {280, 330};
constexpr double PrincipalDistance3 = 140, UAboveP = 152;
constexpr Pt AFromP3 = {-120, 230}, BFromA3 = {170, -100};
constexpr double Arc45Radius = 50, ArcRestRadius = 60, SignAlongUE = 16, SignAlongUF = 14;

void ComputeSquare() {
    const double s = SquareScale;
    d.Set(P3, PrincipalPoint3);
    d.Set(DU, P[P3].x - PrincipalDistance3, P[P3].y - UAboveP);
    d.Set(A3, P[P3].x + AFromP3.x * s, P[P3].y + AFromP3.y * s);
    d.Set(B3, P[A3].x + BFromA3.x * s, P[A3].y + BFromA3.y * s);
    const Pt horizon = {0, P[P3].y}, u = {P[P3].x, P[DU].y};
    P[E3].x = Meet(d.Stored(A3), d.Slope(A3, B3), horizon, 0).x;
    const double kUE = (u.y - P[P3].y) / (P[P3].x - P[E3].x);
    P[F3].x = Meet(u, -1 / kUE, horizon, 0).x;
    const Pt e = {P[E3].x, P[P3].y}, f = {P[F3].x, P[P3].y};
    const double ue = std::hypot(e.x - u.x, e.y - u.y), uf = std::hypot(f.x - u.x, f.y - u.y);
    P[K3].x = f.x + (e.x - f.x) * uf / (uf + ue);
    P[E3].y = P[F3].y = P[K3].y = P[P3].y;
    d.Meet(C3, K3, d.Slope(K3, A3), F3, d.Slope(F3, B3));
    d.Meet(G3, E3, d.Slope(E3, C3), F3, d.Slope(F3, A3));
    d.Set(U3, u);
    const double kUK = d.Slope(U3, K3), kUF = d.Slope(U3, F3);
    d.PointAlong(Arc45Start3, U3, kUE, Arc45Radius, LargerX);
    d.PointAlong(Arc45End3, U3, kUK, Arc45Radius, LargerX);
    d.PointAlong(ArcRestStart3, U3, kUK, ArcRestRadius, LargerX);
    d.PointAlong(ArcRestEnd3, U3, kUF, ArcRestRadius, SmallerX);
    d.PointAlong(SignU3OnE, U3, kUE, SignAlongUE, LargerX);
    d.PointAlong(SignU3OnF, U3, kUF, SignAlongUF, SmallerX);
    d.PointAlong(SignU3Corner, SignU3OnF, kUE, SignAlongUE, LargerX);
}

Pt PointP3() { return d.Stored(P3); }
Pt PointD3() { return AtLevelOf(P, DU, P3); }
Pt PointU3() { return AtLevelOf(P, P3, DU); }

void SquareSideGiven() {
    ComputeSquare();
    ClearScreen();
    Select(ThinPen(Black));
    d.Tick(Pt{0, PointP3().y}, 0, 0, 560, 0);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PointP3(), PointD3()}, MarkR);
    d.Line(ThickPen(DarkBlue), A3, B3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A3, B3}, MarkR);
    d.Labels(18, Times, Italic,
             {{Pt{0, PointP3().y}, 10, 3, "h"},
              {d.Stored(P3), -15, -20, "P"},
              {d.Stored(A3), -18, -8, "A"},
              {d.Stored(B3), -2, 4, "B"},
              {PointD3(), 6, -20, "D"}});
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
    d.Line(PointP3(), PointU3());
    d.Line(OffsetPoint(PointP3(), -60, -5), OffsetPoint(PointP3(), -64, 5));
    d.Line(OffsetPoint(PointP3(), -5, -66), OffsetPoint(PointP3(), 5, -70));
    d.Dot(PointU3(), MarkR);
    d.Labels(18, Times, Italic, {{PointU3(), -21, -8, "U"}});
}

void DiagonalFromU() {
    Select(ColorBrush(White));
    d.Line(ThinPen(DarkBlue), PointU3(), d.Stored(E3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {E3}, MarkR);
}

void SecondDiagonalFromU() {
    d.Line(ThinPen(DarkBlue), PointU3(), d.Stored(F3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F3}, MarkR);
    d.Path(ThinPen(Black), {SignU3OnE, SignU3Corner, SignU3OnF});
    d.Labels(18, Times, Italic, {{F3, -12, -20, "F"}});
}

void SidesToF() {
    d.Line(ThinPen(DarkBlue), A3, F3);
    d.Line(ThinPen(DarkBlue), B3, F3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {F3, A3, B3}, MarkR);
}

void LineFromUToK() {
    d.Line(ThinPen(DarkBlue), PointU3(), d.Stored(K3));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K3}, MarkR);
    Select(ThinPen(Black));
    d.Arc(PointU3(), 50, 50, d.Stored(Arc45End3), d.Stored(Arc45Start3));
    d.Arc(PointU3(), 60, 60, d.Stored(ArcRestEnd3), d.Stored(ArcRestStart3));
    Select(ColorBrush(White));
    d.Dot(OffsetPoint(Arc45Start3, 0, 20), 2.5);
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

}  // namespace

const Drawing& Points() { return d; }

}  // namespace perspective_metric_problems::square_from_side

namespace {

using namespace perspective_metric_problems;

const StepRoutine Steps[] = {
    segment_length::SegmentGiven,
    segment_length::PlanTraceToFU,
    segment_length::VanishingPointFU,
    segment_length::RayFromFUToU,
    segment_length::MeasuringArc,
    segment_length::TrueLengthOnBase,
    segment_length::TrueLengthA0B0,
    segment_length::TraceOfPlanAx,
    segment_length::AxRaised,
    segment_length::LineFromBToAx,
    segment_length::LineFromB0ToAx,
    segment_length::ArrowsAtMx,
    plane_angle::AngleGiven,
    plane_angle::AnglePlane,
    plane_angle::VanishingLineOfPlane,
    plane_angle::LinesToVanishingLine,
    plane_angle::RotationAxisM,
    plane_angle::NormalFromP,
    plane_angle::RightAngleAtP,
    plane_angle::StationRotated,
    plane_angle::StationRotatedAgain,
    plane_angle::TrueAngle,
    square_from_side::SquareSideGiven,
    square_from_side::SideToVanishingPoint,
    square_from_side::VerticalDistancePointU,
    square_from_side::DiagonalFromU,
    square_from_side::SecondDiagonalFromU,
    square_from_side::SidesToF,
    square_from_side::LineFromUToK,
    square_from_side::DiagonalKA,
    square_from_side::DiagonalEG,
    square_from_side::SquarePerspective,
};

}  // namespace

void Illustration15_30() { RunStep(Steps); }
