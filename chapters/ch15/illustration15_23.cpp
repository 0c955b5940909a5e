// Illustration 15.23: where a line meets a surface, by an auxiliary plane
// through the line.  Left (CylinderAndLine to VisibilityAtCylinder): a
// vertical cylinder; the line's
// secondary projection a1 meets the base in A1, B1 and the generators rise
// to A, B on a.  Right (ConeAndLine to SecondaryProjectionsOfKL): an
// oblique cone; the plane through the
// line and the apex has the trace CB (C on a, B the trace of TA), which
// cuts the base in 1 and 2; the generators T1, T2 meet a in K and L.  The
// cylinder's outline is eight quarter arcs of its own integer design points;
// everything else from the file's own table.
#include "chapters/ch15/ch15_20.h"

#include <array>
#include <cmath>

namespace {

// Pens and brushes by role (LinkPen and HiddenPen are the chapter's): the
// given outlines and lines, the horizon and the base line, the
// construction lines, the trace CB, the points found (red discs) and the
// thick white that wipes a line; a point's open dot, a vanishing point's
// filled one; the marks' radii in the two scenes.
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen PictureLinePen = ThickPen(Black);
constexpr Pen LinePen = ThinPen(DarkBlue);
constexpr Pen TracePen = ThickPen(DarkGreen);
constexpr Pen FoundPen = ThinPen(Red);
constexpr Pen ThickErasePen = ThickPen(White);
constexpr Brush FoundBrush = ColorBrush(Red);
constexpr Brush OpenDot = ColorBrush(White);
constexpr Brush VanishingDot = ColorBrush(DarkBlue);
constexpr Pen BarPen = ThinPen(Black);  // the bar over D-bar
constexpr double CylinderMarkRadius = 3, ConeMarkRadius = 2.5;

// The two scenes' points, each scene in a table of its own.  The horizon h
// of both stands at design y HorizonY.
constexpr double HorizonY = 250;
// The cylinder's (CylinderAndLine to VisibilityAtCylinder): the horizon's start and the base line's end,
// the base's centre O and the front corners of the square about it, P, D
// and D-bar, the back corners, the square's centre and the base's touch
// points on it, the height scale (its top and vanishing point) with its
// foot and top at the front and at the back, the line's points.
// clang-format off
enum : int {
    HLeft, KRight, O, FrontLeft, FrontRight, P, D, Dbar, BackLeft, BackRight, Oprime, BackTangent, LeftTangent,
    RightTangent, ScaleTop, V, ScaleFootFront, ScaleTopFront, ScaleFootBack, ScaleTopBack, B1, A1, Trace, A1End,
    AEnd, Acyl, Bcyl, BehindA, BehindA1, CylinderPointCount
};
// The cone's (ConeAndLine to SecondaryProjectionsOfKL).
enum : int {
    Centre, T, TangentR, TangentL, T1, C, ConeA1End, ConeAEnd, Acone, A1cone, Bcone, Cut1, Cut2, K, L, A1R, A1L,
    AR, AL, K1, L1, ConePointCount
};
// clang-format on
PointTable<CylinderPointCount> CylinderPoints;
PointTable<ConePointCount> ConePoints;
const View cylinder(CentredMarks, CylinderPoints, Projection::Plan), cone(CentredMarks, ConePoints, Projection::Plan);
constexpr double R = 60, SemiX = 110, SemiY = 55;
// The cylinder's givens: h from HorizonLeftX, k at BaseY to BaseRightX; P
// PAlong along h, D and D-bar PrincipalDistance either side of it; the
// base's centre O at x CentreX, CentreAboveK above k, its radius R; the
// height scale's top ScaleTopFromKEnd left of k's end and ScaleTopAboveH
// above h, its vanishing point V ScaleVLeft left of the top's x on h, its
// foot line toward the point of k under its top.  The line's secondary
// projection a1 runs through B1 (quarter arc BaseFR's point B1ArcPoint)
// and A1 (BaseBL's A1ArcPoint), from TraceShare of the way from B1 to A1
// (its trace) to A1EndShare of the way from A1 to B1; its perspective a
// from the trace to AEndFromA1End from a1's end.
constexpr double HorizonLeftX = 20, BaseY = 530, BaseRightX = 790, PAlong = 330, PrincipalDistance = 200;
constexpr double CentreX = 190, CentreAboveK = 50;
constexpr double ScaleTopFromKEnd = 100, ScaleTopAboveH = 80, ScaleVLeft = 120;
constexpr int B1ArcPoint = 7, A1ArcPoint = 1;
constexpr double TraceShare = 2.5, A1EndShare = 2.1;
constexpr Pt AEndFromA1End = {20, -310};
// The cone's givens: its base's centre ConeCentre, semi-axes SemiX and
// SemiY; the apex T ApexAboveH above h at x ApexX, its secondary projection
// T1 T1AboveTangent above the level of the right tangent point; the line a
// through C (CFromT across and CAboveTangent above that level) to ConeAEnd
// (AEndRightOfA1End right of a1's end, AEndAboveH above h), a1 from C to
// the end A1EndFromBase (from the base's top-left extreme); A on a
// AShare of the way from C.
constexpr Pt ConeCentre = {610, 470};
constexpr double ApexX = 750, ApexAboveH = 40, T1AboveTangent = 72, CFromT = -3, CAboveTangent = 20;
constexpr Pt A1EndFromBase = {-10, -90};
constexpr double AEndRightOfA1End = 50, AEndAboveH = 60, AShare = 0.65;

// Where the line through p of slope s meets the level line at height y.
Pt MeetLevelPt(Pt p, double s, double y) { return Meet({0, y}, 0, p, s); }

// The height scale: the top's y over a ground point at depth y.
double TopOf(double y) {
    const Pt v = cylinder.Stored(V);
    const double sV = Slope(v, AtLevelOf(cylinder, ScaleTop, KRight)), sW = Slope(v, cylinder.Stored(ScaleTop));
    const double x = MeetLevelPt(v, sV, y).x;
    return v.y + sW * (x - v.x);
}

// The cylinder's outline as eight quarter arcs of ArcPointCount points
// each (0 and LastArcPoint the ends), whole design units: a table of their
// own, arc a's points the family ArcPoints(a).
enum OutlineArc : int { BaseFL, BaseFR, BaseBL, BaseBR, TopFL, TopFR, TopBL, TopBR, OutlineArcCount };
constexpr int ArcPointCount = 16;
constexpr int LastArcPoint = ArcPointCount - 1;
constexpr PointFamily ArcPoints(int arc) { return {arc * ArcPointCount, ArcPointCount}; }
PointTable<OutlineArcCount * ArcPointCount> OutlineArcs;
const View outlineArcs(CentredMarks, OutlineArcs, Projection::Plan);
void StoreArcPoint(int arc, int j, Pt p) { outlineArcs.Set(ArcPoints(arc)(j), WholeDesignUnits(p)); }
Pt ArcPoint(int arc, int j) { return outlineArcs.Stored(ArcPoints(arc)(j)); }

// The four perspective points of the circle's point at angle j * pi / 30.
struct Quarter {
    Pt fl, fr, bl, br;
};
Quarter CirclePoints(int j) {
    const double th = j * Pi / 30;
    const Pt o = cylinder.Stored(O), p = cylinder.Stored(P), op = cylinder.Stored(Oprime);
    const Pt m = {o.x - R * std::cos(th), o.y + R * std::sin(th)};
    const double xF = MeetLevelPt(m, Slope(o, m), 540).x;
    Quarter w;
    w.fl = Meet(p, Slope(p, {m.x, 480}), op, Slope(op, {xF, 480}));
    w.fr = MeetLevelPt(p, Slope(p, {2 * o.x - m.x, 480}), w.fl.y);
    const Pt g = MeetLevelPt(p, Slope(p, {xF, 480}), CylinderPoints[BackLeft].y);
    w.bl = Meet(p, Slope(p, {m.x, 480}), op, Slope(op, g));
    w.br = MeetLevelPt(p, Slope(p, {2 * o.x - m.x, 480}), w.bl.y);
    return w;
}

void ComputeCylinderAndLine() {
    cylinder.Set(HLeft, HorizonLeftX, HorizonY);
    cylinder.Set(KRight, BaseRightX, BaseY);
    cylinder.Set(P, CylinderPoints[HLeft].x + PAlong, CylinderPoints[HLeft].y);
    cylinder.Set(D, CylinderPoints[P].x - PrincipalDistance, CylinderPoints[P].y);
    cylinder.Set(Dbar, CylinderPoints[P].x + PrincipalDistance, CylinderPoints[P].y);
    cylinder.Set(O, CentreX, CylinderPoints[KRight].y - CentreAboveK);
    cylinder.Set(FrontLeft, CylinderPoints[O].x - R, CylinderPoints[O].y);
    cylinder.Set(FrontRight, CylinderPoints[O].x + R, CylinderPoints[O].y);
    cylinder.Meet(BackLeft, P, cylinder.Slope(FrontLeft, P), D, cylinder.Slope(FrontRight, D));
    cylinder.Meet(BackRight, P, cylinder.Slope(FrontRight, P), Dbar, cylinder.Slope(FrontLeft, Dbar));
    cylinder.Meet(Oprime, FrontLeft, cylinder.Slope(FrontLeft, Dbar), FrontRight, cylinder.Slope(FrontRight, D));
    cylinder.Set(BackTangent, Midpoint(cylinder.Stored(BackLeft), cylinder.Stored(BackRight)).x,
                 CylinderPoints[BackLeft].y);
    MeetLevel(cylinder, LeftTangent, P, cylinder.Slope(FrontLeft, P), CylinderPoints[Oprime].y);
    MeetLevel(cylinder, RightTangent, P, cylinder.Slope(FrontRight, P), CylinderPoints[Oprime].y);
    cylinder.Set(ScaleTop, CylinderPoints[KRight].x - ScaleTopFromKEnd, CylinderPoints[HLeft].y - ScaleTopAboveH);
    cylinder.Set(V, CylinderPoints[ScaleTop].x - ScaleVLeft, CylinderPoints[HLeft].y);
    const double sV = Slope(cylinder.Stored(V), AtLevelOf(cylinder, ScaleTop, KRight)),
                 sW = cylinder.Slope(V, ScaleTop);
    MeetLevel(cylinder, ScaleFootFront, V, sV, CylinderPoints[FrontRight].y);
    cylinder.PointAtX(ScaleTopFront, V, cylinder.Slope(V, ScaleTop), CylinderPoints[ScaleFootFront].x);
    MeetLevel(cylinder, ScaleFootBack, V, sV, CylinderPoints[BackRight].y);
    cylinder.PointAtX(ScaleTopBack, V, sW, CylinderPoints[ScaleFootBack].x);
    for (int j = 1; j < LastArcPoint; ++j) {
        const Quarter w = CirclePoints(j);
        StoreArcPoint(BaseFL, j, w.fl);
        StoreArcPoint(BaseFR, j, w.fr);
        StoreArcPoint(BaseBL, j, w.bl);
        StoreArcPoint(BaseBR, j, w.br);
    }
    for (int j = 1; j < LastArcPoint; ++j) {
        const Quarter w = CirclePoints(j);
        StoreArcPoint(TopFL, j, {w.fl.x, TopOf(w.fl.y)});
        StoreArcPoint(TopFR, j, {w.fr.x, TopOf(w.fr.y)});
        StoreArcPoint(TopBL, j, {w.bl.x, TopOf(w.bl.y)});
        StoreArcPoint(TopBR, j, {w.br.x, TopOf(w.bl.y)});
    }
    const double sideTop = TopOf(CylinderPoints[LeftTangent].y);
    for (int b : {BaseFL, BaseBL}) StoreArcPoint(b, 0, {CylinderPoints[LeftTangent].x, CylinderPoints[LeftTangent].y});
    for (int b : {BaseFR, BaseBR})
        StoreArcPoint(b, 0, {CylinderPoints[RightTangent].x, CylinderPoints[RightTangent].y});
    for (int b : {BaseFL, BaseFR}) StoreArcPoint(b, LastArcPoint, {CylinderPoints[O].x, CylinderPoints[O].y});
    for (int b : {BaseBL, BaseBR})
        StoreArcPoint(b, LastArcPoint, {CylinderPoints[BackTangent].x, CylinderPoints[BackTangent].y});
    for (int b : {TopFL, TopBL}) StoreArcPoint(b, 0, {CylinderPoints[LeftTangent].x, sideTop});
    for (int b : {TopFR, TopBR}) StoreArcPoint(b, 0, {CylinderPoints[RightTangent].x, sideTop});
    for (int b : {TopFL, TopFR}) StoreArcPoint(b, LastArcPoint, {CylinderPoints[O].x, CylinderPoints[ScaleTopFront].y});
    for (int b : {TopBL, TopBR})
        StoreArcPoint(b, LastArcPoint, {CylinderPoints[BackTangent].x, CylinderPoints[ScaleTopBack].y});
    cylinder.Set(B1, ArcPoint(BaseFR, B1ArcPoint));
    cylinder.Set(A1, ArcPoint(BaseBL, A1ArcPoint));
    cylinder.PointAt(Trace, B1, A1, TraceShare);
    cylinder.PointAt(A1End, A1, B1, A1EndShare);
    cylinder.Set(AEnd, cylinder.Stored(A1End) + AEndFromA1End);
    cylinder.PointAtX(Acyl, Trace, cylinder.Slope(Trace, AEnd), CylinderPoints[A1].x);
    cylinder.PointAtX(Bcyl, Trace, cylinder.Slope(Trace, AEnd), CylinderPoints[B1].x);
    const double leftmost = ArcPoint(BaseFL, B1ArcPoint).x;
    cylinder.PointAtX(BehindA, Trace, cylinder.Slope(Trace, AEnd), leftmost);
    cylinder.PointAtX(BehindA1, Trace, cylinder.Slope(Trace, A1End), leftmost);
}

void ComputeConeAndLine() {
    cone.Set(Centre, ConeCentre);
    cone.Set(T, ApexX, HorizonY - ApexAboveH);
    const Crossings tangentPoints = EllipseTangentsFromPoint(ConeCentre, SemiX, SemiY, cone.Stored(T));
    cone.Set(TangentR, tangentPoints.a);
    cone.Set(TangentL, tangentPoints.b);
    cone.Set(T1, ConePoints[T].x, ConePoints[TangentR].y - T1AboveTangent);
    cone.Set(C, ConePoints[T].x + CFromT, ConePoints[TangentR].y - CAboveTangent);
    cone.Set(ConeA1End, ConePoints[Centre].x - SemiX + A1EndFromBase.x, ConePoints[Centre].y - SemiY + A1EndFromBase.y);
    cone.Set(ConeAEnd, ConePoints[ConeA1End].x + AEndRightOfA1End, HorizonY - AEndAboveH);
    cone.PointAt(Acone, C, ConeAEnd, AShare);
    cone.PointAtX(A1cone, C, cone.Slope(C, ConeA1End), ConePoints[Acone].x);
    cone.Meet(Bcone, T, cone.Slope(T, Acone), T1, cone.Slope(T1, A1cone));
    const Crossings baseCuts = LineMeetsEllipse(ConeCentre, SemiX, SemiY, cone.Stored(C), cone.Slope(C, Bcone));
    cone.Set(Cut1, baseCuts.a);
    cone.Set(Cut2, baseCuts.b);
    const double sA = cone.Slope(C, ConeAEnd), sA1 = cone.Slope(C, ConeA1End);
    cone.Meet(K, T, cone.Slope(T, Cut1), C, sA);
    cone.Meet(L, T, cone.Slope(T, Cut2), C, sA);
    cone.Meet(A1R, T, cone.Slope(T, TangentR), C, sA1);
    cone.Meet(A1L, T, cone.Slope(T, TangentL), C, sA1);
    cone.Meet(AR, T, cone.Slope(T, TangentR), C, sA);
    cone.Meet(AL, T, cone.Slope(T, TangentL), C, sA);
    cone.PointAtX(K1, C, sA1, ConePoints[K].x);
    cone.PointAtX(L1, C, sA1, ConePoints[L].x);
}

// ----------------------------------------------------------- drawing
// The points a to b of an arc of the outline, scaled.
void ArcRange(int arc, int a, int b) {
    std::array<Pt, ArcPointCount> run;
    for (int j = a; j <= b; ++j) run[j - a] = ArcPoint(arc, j);
    cylinder.Path(run.data(), b - a + 1);
}
// The generator through point j of a base arc and of the top arc over it.
void CylinderGenerator(int base, int top, int j) {
    const Pt a = ArcPoint(base, j), b = ArcPoint(top, j);
    cylinder.Line(a, b);
}
void ConeArc(int from, int to) { cone.Arc(cone.Stored(Centre), SemiX, SemiY, cone.Stored(from), cone.Stored(to)); }

void CylinderAndLine() {
    SetCaption("    15.23    Пересечение  прямой  с  поверхностью");
    ComputeCylinderAndLine();
    Select(OutlinePen);
    ArcRange(BaseFL, 7, 15);
    ArcRange(BaseFR, 0, 15);
    ArcRange(BaseBR, 0, 4);
    ArcRange(TopFL, 7, 15);
    ArcRange(TopFR, 0, 15);
    ArcRange(TopBR, 0, 3);
    Select(HiddenPen);
    ArcRange(BaseFL, 1, 7);
    ArcRange(BaseBL, 0, 15);
    ArcRange(BaseBR, 5, 15);
    ArcRange(TopFL, 0, 7);
    ArcRange(TopBL, 0, 14);
    ArcRange(TopBR, 4, 15);
    Select(OutlinePen);
    CylinderGenerator(BaseFL, TopFL, 7);
    CylinderGenerator(BaseBR, TopBR, 3);
    cylinder.Line(Trace, A1End);
    cylinder.Line(Trace, AEnd);
    Select(PictureLinePen);
    const Pt hRight = {CylinderPoints[KRight].x, CylinderPoints[HLeft].y},
             kLeft = {CylinderPoints[HLeft].x, CylinderPoints[KRight].y};
    cylinder.Line(cylinder.Stored(HLeft), hRight);
    cylinder.Line(kLeft, cylinder.Stored(KRight));
    cylinder.Dots(LinePen, VanishingDot, {P, D, Dbar}, CylinderMarkRadius);
    cylinder.Line(BarPen, OffsetPoint(Dbar, -4, -20), OffsetPoint(Dbar, 7, -20));
    SelectTextColour(BlackText);
    cylinder.Labels(16, Times, Italic,
                    {{cylinder.Stored(HLeft), 10, -18, "h"},
                     {kLeft, 10, 2, "k"},
                     {cylinder.Stored(P), -4, -20, "P"},
                     {cylinder.Stored(D), -6, -20, "D"},
                     {cylinder.Stored(Dbar), -4, -20, "D"}});
    cylinder.Labels(18, Times, Italic, {{AEnd, -20, -9, "a"}, {A1End, -20, -6, "a"}});
    cylinder.Labels(13, Times, Regular, {{A1End, -11, 3, "1"}});
    Text15_23Page1();
}

void BasePointsA1B1() {
    cylinder.Dots(FoundPen, FoundBrush, {B1, A1}, CylinderMarkRadius);
    cylinder.Labels(16, Times, Italic, {{A1, -4, 4, "A"}, {B1, -3, 5, "B"}});
    cylinder.Labels(13, Times, Regular, {{A1, 4, 11, "1"}, {B1, 6, 12, "1"}});
}

void CylinderMeetsLineAtAB() {
    cylinder.Line(LinkPen, A1, Acyl);
    cylinder.Line(LinkPen, B1, Bcyl);
    cylinder.Dots(FoundPen, FoundBrush, {Acyl, Bcyl, B1, A1}, CylinderMarkRadius);
    cylinder.Labels(16, Times, Italic, {{Acyl, 7, -3, "A"}, {Bcyl, 7, -3, "B"}});
}

void VisibilityAtCylinder() {
    cylinder.Line(ThickErasePen, Trace, A1End);
    cylinder.Line(ThickErasePen, Trace, AEnd);
    cylinder.Line(OutlinePen, Trace, BehindA1);
    cylinder.Line(OutlinePen, B1, A1End);
    cylinder.Line(OutlinePen, Trace, BehindA);
    cylinder.Line(OutlinePen, Bcyl, AEnd);
    cylinder.Line(HiddenPen, BehindA, Bcyl);
    cylinder.Line(HiddenPen, BehindA1, B1);
    cylinder.Dots(LinePen, OpenDot, {Acyl, Bcyl, B1, A1}, CylinderMarkRadius);
}

void ConeAndLine() {
    ComputeConeAndLine();
    Select(OutlinePen);
    ConeArc(TangentL, TangentR);
    cone.Line(T, TangentR);
    cone.Line(OffsetPoint(T, 0, 0), OffsetPoint(TangentL, -1, 0));
    cone.Line(C, ConeA1End);
    cone.Line(C, ConeAEnd);
    Select(HiddenPen);
    ConeArc(TangentR, TangentL);
    cone.Line(LinkPen, T, T1);
    cone.Dots(FoundPen, FoundBrush, {T, T1}, ConeMarkRadius);
    cone.Labels(16, Times, Italic, {{T, 10, -5, "T"}, {T1, 10, -7, "T"}});
    cone.Labels(18, Times, Italic, {{ConeA1End, -18, -6, "a"}, {ConeAEnd, -8, 6, "a"}});
    cone.Labels(13, Times, Regular, {{ConeA1End, -9, 1, "1"}, {T1, 19, 0, "1"}});
    Text15_23Page2();
}

void ConePointA() {
    cone.Line(LinkPen, Acone, A1cone);
    cone.Dots(FoundPen, FoundBrush, {Acone, A1cone}, ConeMarkRadius);
    cone.Labels(16, Times, Italic, {{Acone, 1, -23, "A"}, {A1cone, 7, -23, "A"}});
    cone.Labels(13, Times, Regular, {{A1cone, 17, -14, "1"}});
}

void TraceOfTA() {
    cone.Line(FoundPen, T, Bcone);
    cone.Line(FoundPen, T1, Bcone);
    cone.Dots(FoundPen, FoundBrush, {Bcone}, ConeMarkRadius);
    cone.Labels(16, Times, Italic, {{Bcone, -45, -5, "B = B"}});
    cone.Labels(13, Times, Regular, {{Bcone, -11, 3, "1"}});
}

void TraceOfLineC() {
    cone.Dots(FoundPen, FoundBrush, {C}, ConeMarkRadius);
    cone.Labels(16, Times, Italic, {{C, -12, 3, "C = C"}});
    cone.Labels(13, Times, Regular, {{C, 24, 10, "1"}});
}

void TraceCBCutsBase() {
    cone.Line(TracePen, C, Bcone);
    cone.Dots(FoundPen, FoundBrush, {Cut1, Cut2, C, Bcone}, ConeMarkRadius);
    cone.Labels(14, Times, Regular, {{Cut1, -2, 4, "1"}, {Cut2, -5, 4, "2"}});
}

void GeneratorsMeetLineAtKL() {
    cone.Line(LinePen, Cut1, T);
    cone.Line(LinePen, Cut2, T);
    cone.Dots(LinePen, OpenDot, {K, L}, ConeMarkRadius);
    cone.Dots(FoundPen, FoundBrush, {Cut1, Cut2}, ConeMarkRadius);
    cone.Labels(16, Times, Italic, {{K, -18, -6, "K"}, {L, -14, -5, "L"}});
}

void VisibilityAtCone() {
    cone.Line(ThickErasePen, C, ConeA1End);
    cone.Line(ThickErasePen, C, ConeAEnd);
    cone.Line(OutlinePen, C, A1R);
    cone.Line(OutlinePen, ConeA1End, A1L);
    cone.Line(OutlinePen, C, AR);
    cone.Line(OutlinePen, ConeAEnd, AL);
    cone.Line(HiddenPen, A1R, A1L);
    cone.Line(HiddenPen, AR, AL);
    cone.Dots(FoundPen, FoundBrush, {C, Acone, A1cone}, ConeMarkRadius);
    cone.Dots(LinePen, OpenDot, {L, K}, ConeMarkRadius);
}

void SecondaryProjectionsOfKL() {
    cone.Line(LinkPen, K, K1);
    cone.Line(LinkPen, L, L1);
    cone.Dots(LinePen, OpenDot, {L, K, K1, L1}, ConeMarkRadius);
}

const StepRoutine Steps[] = {CylinderAndLine,
                             BasePointsA1B1,
                             CylinderMeetsLineAtAB,
                             VisibilityAtCylinder,
                             ConeAndLine,
                             ConePointA,
                             TraceOfTA,
                             TraceOfLineC,
                             TraceCBCutsBase,
                             GeneratorsMeetLineAtKL,
                             VisibilityAtCone,
                             SecondaryProjectionsOfKL};

}  // namespace

void Illustration15_23() { RunStep(Steps); }
