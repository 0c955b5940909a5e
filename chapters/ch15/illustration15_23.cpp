// Illustration 15.23: where a line meets a surface, by an auxiliary plane
// through the line.  Left (steps 0-3): a vertical cylinder; the line's
// secondary projection a1 meets the base in A1, B1 and the generators rise
// to A, B on a.  Right (steps 4-11): an oblique cone; the plane through the
// line and the apex has the trace CB (C on a, B the trace of TA), which
// cuts the base in 1 and 2; the generators T1, T2 meet a in K and L.  The
// cylinder's outline is eight quarter arcs of its own integer design points;
// everything else from the file's own table, each point at its whole pixel.
#include "chapters/ch15/ch15_20.h"

#include <array>
#include <cmath>

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
PointTable<PointCount> Points;
const View d(DesignUnitsOnPixels, Points, Projection::Plan);

// The entries of the file's point table.  The cylinder's (step 0):
constexpr int HLeft = 0, KRight = 1, O = 2, Corner3 = 3, Corner4 = 4, P = 5, D = 6, Dbar = 7, Back8 = 8, Back9 = 9,
              Oprime = 10, BackTangent = 11, LeftTangent = 12, RightTangent = 13, ScaleTop = 22, V = 23,
              ScaleFootFront = 24, ScaleTopFront = 25, ScaleFootBack = 26, ScaleTopBack = 27, B1 = 30, A1 = 31,
              Trace = 32, A1End = 33, AEnd = 34, Acyl = 35, Bcyl = 36, BehindA = 37, BehindA1 = 38;
// The cone's (step 4, over the cylinder's from 8 on):
constexpr int Centre = 8, T = 9, TangentR = 10, TangentL = 11, T1 = 12, C = 13, ConeA1End = 14, ConeAEnd = 15,
              Acone = 16, A1cone = 17, Bcone = 18, Cut1 = 19, Cut2 = 20, K = 21, L = 22, A1R = 25, A1L = 26, AR = 27,
              AL = 28, K1 = 29, L1 = 30;
constexpr double R = 60, SemiX = 110, SemiY = 55;

// The meeting point of line (p, sp) and line (r, sr).
Pt MeetPt(Pt p, double sp, Pt r, double sr) {
    const Pt crossing = IntersectLines(p, sp, r, sr);
    return {crossing.x, crossing.y};
}
Pt MeetLevelPt(Pt p, double s, double y) { return MeetPt({0, y}, 0, p, s); }

// The height scale: the top's y over a ground point at depth y.
double TopOf(double y) {
    const Pt v = d.Stored(V);
    const double sV = Slope(v, {690, 530}), sW = Slope(v, d.Stored(ScaleTop));
    const double x = MeetLevelPt(v, sV, y).x;
    return v.y + sW * (x - v.x);
}

// The cylinder's outline as eight quarter arcs of 16 points each (0 and 15
// the ends), whole design units.
enum OutlineArc : int { BaseFL, BaseFR, BaseBL, BaseBR, TopFL, TopFR, TopBL, TopBR };
std::array<std::array<Pt, 16>, 8> OutlineArcs;
void StoreArcPoint(int arc, int j, Pt p) { OutlineArcs[arc][j] = WholeDesignUnits(p); }
Pt ArcPoint(int arc, int j) { return OutlineArcs[arc][j]; }

// The four perspective points of the circle's point at angle j * pi / 30.
struct Quarter {
    Pt fl, fr, bl, br;
};
Quarter CirclePoints(int j) {
    const double th = j * Pi / 30;
    const Pt o = d.Stored(O), p = d.Stored(P), op = d.Stored(Oprime);
    const Pt m = {o.x - R * std::cos(th), o.y + R * std::sin(th)};
    const double xF = MeetLevelPt(m, Slope(o, m), 540).x;
    Quarter w;
    w.fl = MeetPt(p, Slope(p, {m.x, 480}), op, Slope(op, {xF, 480}));
    w.fr = MeetLevelPt(p, Slope(p, {2 * o.x - m.x, 480}), w.fl.y);
    const Pt g = MeetLevelPt(p, Slope(p, {xF, 480}), Points[Back8].y);
    w.bl = MeetPt(p, Slope(p, {m.x, 480}), op, Slope(op, g));
    w.br = MeetLevelPt(p, Slope(p, {2 * o.x - m.x, 480}), w.bl.y);
    return w;
}

void ComputeCylinderAndLine() {
    d.Set(HLeft, 20, 250);
    d.Set(KRight, 790, 530);
    d.Set(P, Points[HLeft].x + 330, Points[HLeft].y);
    d.Set(D, Points[P].x - 200, Points[P].y);
    d.Set(Dbar, Points[P].x + 200, Points[P].y);
    d.Set(O, 190, Points[KRight].y - 50);
    d.Set(Corner3, Points[O].x - R, Points[O].y);
    d.Set(Corner4, Points[O].x + R, Points[O].y);
    d.Meet(Back8, P, d.Slope(Corner3, P), D, d.Slope(Corner4, D));
    d.Meet(Back9, P, d.Slope(Corner4, P), Dbar, d.Slope(Corner3, Dbar));
    d.Meet(Oprime, Corner3, d.Slope(Corner3, Dbar), Corner4, d.Slope(Corner4, D));
    d.Set(BackTangent, (Points[Back8].x + Points[Back9].x) / 2, Points[Back8].y);
    MeetLevel(d, LeftTangent, P, d.Slope(Corner3, P), Points[Oprime].y);
    MeetLevel(d, RightTangent, P, d.Slope(Corner4, P), Points[Oprime].y);
    d.Set(ScaleTop, Points[KRight].x - 100, Points[HLeft].y - 80);
    d.Set(V, Points[ScaleTop].x - 120, Points[HLeft].y);
    const double sV = Slope(d.Stored(V), {690, 530}), sW = d.Slope(V, ScaleTop);
    MeetLevel(d, ScaleFootFront, V, sV, Points[Corner4].y);
    PointAtX(d, ScaleTopFront, V, d.Slope(V, ScaleTop), Points[ScaleFootFront].x);
    MeetLevel(d, ScaleFootBack, V, sV, Points[Back9].y);
    d.Set(ScaleTopBack, Points[ScaleFootBack].x, Points[V].y + sW * (Points[ScaleFootBack].x - Points[V].x));
    for (int j = 1; j <= 14; ++j) {
        const Quarter w = CirclePoints(j);
        StoreArcPoint(BaseFL, j, w.fl);
        StoreArcPoint(BaseFR, j, w.fr);
        StoreArcPoint(BaseBL, j, w.bl);
        StoreArcPoint(BaseBR, j, w.br);
    }
    for (int j = 1; j <= 14; ++j) {
        const Quarter w = CirclePoints(j);
        StoreArcPoint(TopFL, j, {w.fl.x, TopOf(w.fl.y)});
        StoreArcPoint(TopFR, j, {w.fr.x, TopOf(w.fr.y)});
        StoreArcPoint(TopBL, j, {w.bl.x, TopOf(w.bl.y)});
        StoreArcPoint(TopBR, j, {w.br.x, TopOf(w.bl.y)});
    }
    const double sideTop = TopOf(Points[LeftTangent].y);
    for (int b : {BaseFL, BaseBL}) StoreArcPoint(b, 0, {Points[LeftTangent].x, Points[LeftTangent].y});
    for (int b : {BaseFR, BaseBR}) StoreArcPoint(b, 0, {Points[RightTangent].x, Points[RightTangent].y});
    for (int b : {BaseFL, BaseFR}) StoreArcPoint(b, 15, {Points[O].x, Points[O].y});
    for (int b : {BaseBL, BaseBR}) StoreArcPoint(b, 15, {Points[BackTangent].x, Points[BackTangent].y});
    for (int b : {TopFL, TopBL}) StoreArcPoint(b, 0, {Points[LeftTangent].x, sideTop});
    for (int b : {TopFR, TopBR}) StoreArcPoint(b, 0, {Points[RightTangent].x, sideTop});
    for (int b : {TopFL, TopFR}) StoreArcPoint(b, 15, {Points[O].x, Points[ScaleTopFront].y});
    for (int b : {TopBL, TopBR}) StoreArcPoint(b, 15, {Points[BackTangent].x, Points[ScaleTopBack].y});
    d.Set(B1, ArcPoint(BaseFR, 7));
    d.Set(A1, ArcPoint(BaseBL, 1));
    d.Set(Trace, 2.5 * Points[A1].x - 1.5 * Points[B1].x, 2.5 * Points[A1].y - 1.5 * Points[B1].y);
    d.Set(A1End, 2.1 * Points[B1].x - 1.1 * Points[A1].x, 2.1 * Points[B1].y - 1.1 * Points[A1].y);
    d.Set(AEnd, Points[A1End].x + 20, Points[A1End].y - 310);
    PointAtX(d, Acyl, Trace, d.Slope(Trace, AEnd), Points[A1].x);
    PointAtX(d, Bcyl, Trace, d.Slope(Trace, AEnd), Points[B1].x);
    const double leftmost = ArcPoint(BaseFL, 7).x;
    PointAtX(d, BehindA, Trace, d.Slope(Trace, AEnd), leftmost);
    PointAtX(d, BehindA1, Trace, d.Slope(Trace, A1End), leftmost);
}

void ComputeConeAndLine() {
    d.Set(Centre, 610, 470);
    d.Set(T, 750, Points[HLeft].y - 40);
    const Crossings tangentPoints = EllipseTangentsFromPoint(Points[Centre].x, Points[Centre].y, SemiX, SemiY,
                                                             Points[T].x, Points[T].y);
    d.Set(TangentR, tangentPoints.a.x, tangentPoints.a.y);
    d.Set(TangentL, tangentPoints.b.x, tangentPoints.b.y);
    d.Set(T1, Points[T].x, Points[TangentR].y - 72);
    d.Set(C, Points[T].x - 3, Points[TangentR].y - 20);
    d.Set(ConeA1End, Points[Centre].x - SemiX - 10, Points[Centre].y - SemiY - 90);
    d.Set(ConeAEnd, Points[ConeA1End].x + 50, Points[HLeft].y - 60);
    d.Set(Acone, 0.35 * Points[C].x + 0.65 * Points[ConeAEnd].x, 0.35 * Points[C].y + 0.65 * Points[ConeAEnd].y);
    PointAtX(d, A1cone, C, d.Slope(C, ConeA1End), Points[Acone].x);
    d.Meet(Bcone, T, d.Slope(T, Acone), T1, d.Slope(T1, A1cone));
    const Crossings baseCuts = IntersectLineEllipse(Points[Centre].x, Points[Centre].y, SemiX, SemiY, Points[C].x,
                                                    Points[C].y, d.Slope(C, Bcone));
    d.Set(Cut1, baseCuts.a.x, baseCuts.a.y);
    d.Set(Cut2, baseCuts.b.x, baseCuts.b.y);
    const double sA = d.Slope(C, ConeAEnd), sA1 = d.Slope(C, ConeA1End);
    d.Meet(K, T, d.Slope(T, Cut1), C, sA);
    d.Meet(L, T, d.Slope(T, Cut2), C, sA);
    d.Meet(A1R, T, d.Slope(T, TangentR), C, sA1);
    d.Meet(A1L, T, d.Slope(T, TangentL), C, sA1);
    d.Meet(AR, T, d.Slope(T, TangentR), C, sA);
    d.Meet(AL, T, d.Slope(T, TangentL), C, sA);
    d.Set(K1, Points[K].x, Points[C].y + sA1 * (Points[K].x - Points[C].x));
    d.Set(L1, Points[L].x, Points[C].y + sA1 * (Points[L].x - Points[C].x));
}

// ----------------------------------------------------------- drawing
// The points a to b of an arc of the outline, scaled.
void ArcRange(int arc, int a, int b) { d.PointPath(&OutlineArcs[arc][a], b - a + 1); }
// The generator through point j of a base arc and of the top arc over it.
void CylinderGenerator(int base, int top, int j) {
    const Pt a = ArcPoint(base, j), b = ArcPoint(top, j);
    d.Line(a, b);
}
void ConeArc(int from, int to) { d.Arc(d.Stored(Centre), SemiX, SemiY, d.Stored(from), d.Stored(to)); }

void CylinderAndLine() {
    SetCaption("    15.23    Пересечение  прямой  с  поверхностью");
    ComputeCylinderAndLine();
    Select(ThickPen(DarkBlue));
    ArcRange(BaseFL, 7, 15);
    ArcRange(BaseFR, 0, 15);
    ArcRange(BaseBR, 0, 4);
    ArcRange(TopFL, 7, 15);
    ArcRange(TopFR, 0, 15);
    ArcRange(TopBR, 0, 3);
    Select(DashedPen(Blue));
    ArcRange(BaseFL, 1, 7);
    ArcRange(BaseBL, 0, 15);
    ArcRange(BaseBR, 5, 15);
    ArcRange(TopFL, 0, 7);
    ArcRange(TopBL, 0, 14);
    ArcRange(TopBR, 4, 15);
    Select(ThickPen(DarkBlue));
    CylinderGenerator(BaseFL, TopFL, 7);
    CylinderGenerator(BaseBR, TopBR, 3);
    d.Line(Trace, A1End);
    d.Line(Trace, AEnd);
    Select(ThickPen(Black));
    const Pt hRight = {Points[KRight].x, Points[HLeft].y}, kLeft = {Points[HLeft].x, Points[KRight].y};
    d.Line(d.Stored(HLeft), hRight);
    d.Line(kLeft, d.Stored(KRight));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D, Dbar}, 3);
    d.Line(ThinPen(Black), View::Offset(Dbar, -4, -20), View::Offset(Dbar, 7, -20));
    SelectTextColour(BlackText);
    d.Labels(16, Times, Italic,
             {{d.Stored(HLeft), 10, -18, "h"},
              {kLeft, 10, 2, "k"},
              {d.Stored(P), -4, -20, "P"},
              {d.Stored(D), -6, -20, "D"},
              {d.Stored(Dbar), -4, -20, "D"}});
    d.Labels(18, Times, Italic, {{AEnd, -20, -9, "a"}, {A1End, -20, -6, "a"}});
    d.Labels(13, Times, Regular, {{A1End, -11, 3, "1"}});
    Text15_23Page1();
}

void BasePointsA1B1() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {B1, A1}, 3);
    d.Labels(16, Times, Italic, {{A1, -4, 4, "A"}, {B1, -3, 5, "B"}});
    d.Labels(13, Times, Regular, {{A1, 4, 11, "1"}, {B1, 6, 12, "1"}});
}

void CylinderMeetsLineAtAB() {
    d.Line(EmeraldPen, A1, Acyl);
    d.Line(B1, Bcyl);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Acyl, Bcyl, B1, A1}, 3);
    d.Labels(16, Times, Italic, {{Acyl, 7, -3, "A"}, {Bcyl, 7, -3, "B"}});
}

void VisibilityAtCylinder() {
    d.Line(ThickPen(White), Trace, A1End);
    d.Line(Trace, AEnd);
    d.Line(ThickPen(DarkBlue), Trace, BehindA1);
    d.Line(B1, A1End);
    d.Line(Trace, BehindA);
    d.Line(Bcyl, AEnd);
    d.Line(DashedPen(Blue), BehindA, Bcyl);
    d.Line(BehindA1, B1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Acyl, Bcyl, B1, A1}, 3);
}

void ConeAndLine() {
    ComputeConeAndLine();
    Select(ThickPen(DarkBlue));
    ConeArc(TangentL, TangentR);
    d.Line(T, TangentR);
    d.Line(View::Offset(T, 0, 0), View::Offset(TangentL, -1, 0));
    d.Line(C, ConeA1End);
    d.Line(C, ConeAEnd);
    Select(DashedPen(Blue));
    ConeArc(TangentR, TangentL);
    d.Line(EmeraldPen, T, T1);
    d.Dots(ThinPen(Red), ColorBrush(Red), {T, T1}, 2.5);
    d.Labels(16, Times, Italic, {{T, 10, -5, "T"}, {T1, 10, -7, "T"}});
    d.Labels(18, Times, Italic, {{ConeA1End, -18, -6, "a"}, {ConeAEnd, -8, 6, "a"}});
    d.Labels(13, Times, Regular, {{ConeA1End, -9, 1, "1"}, {T1, 19, 0, "1"}});
    Text15_23Page2();
}

void ConePointA() {
    d.Line(EmeraldPen, Acone, A1cone);
    Select(ThinPen(Red));
    d.Dots({Acone, A1cone}, 2.5);
    d.Labels(16, Times, Italic, {{Acone, 1, -23, "A"}, {A1cone, 7, -23, "A"}});
    d.Labels(13, Times, Regular, {{A1cone, 17, -14, "1"}});
}

void TraceOfTA() {
    d.Line(T, Bcone);
    d.Line(T1, Bcone);
    d.Dots({Bcone}, 2.5);
    d.Labels(16, Times, Italic, {{Bcone, -45, -5, "B = B"}});
    d.Labels(13, Times, Regular, {{Bcone, -11, 3, "1"}});
}

void TraceOfLineC() {
    d.Dots({C}, 2.5);
    d.Labels(16, Times, Italic, {{C, -12, 3, "C = C"}});
    d.Labels(13, Times, Regular, {{C, 24, 10, "1"}});
}

void TraceCBCutsBase() {
    d.Line(ThickPen(DarkGreen), C, Bcone);
    Select(ThinPen(Red));
    d.Dots({Cut1, Cut2, C, Bcone}, 2.5);
    d.Labels(14, Times, Regular, {{Cut1, -2, 4, "1"}, {Cut2, -5, 4, "2"}});
}

void GeneratorsMeetLineAtKL() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(Cut1, T);
    d.Line(Cut2, T);
    d.Dots({K, L}, 2.5);
    d.Dots(ThinPen(Red), ColorBrush(Red), {Cut1, Cut2}, 2.5);
    d.Labels(16, Times, Italic, {{K, -18, -6, "K"}, {L, -14, -5, "L"}});
}

void VisibilityAtCone() {
    d.Line(ThickPen(White), C, ConeA1End);
    d.Line(C, ConeAEnd);
    d.Line(ThickPen(DarkBlue), C, A1R);
    d.Line(ConeA1End, A1L);
    d.Line(C, AR);
    d.Line(ConeAEnd, AL);
    d.Line(DashedPen(Blue), A1R, A1L);
    d.Line(AR, AL);
    Select(ThinPen(Red));
    d.Dots({C, Acone, A1cone}, 2.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, K}, 2.5);
}

void SecondaryProjectionsOfKL() {
    d.Line(EmeraldPen, K, K1);
    d.Line(L, L1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, K, K1, L1}, 2.5);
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
