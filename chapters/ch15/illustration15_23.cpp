// Illustration 15.23: where a line meets a surface, by an auxiliary plane
// through the line.  Left (steps 0-3): a vertical cylinder; the line's
// secondary projection a1 meets the base in A1, B1 and the generators rise
// to A, B on a.  Right (steps 4-11): an oblique cone; the plane through the
// line and the apex has the trace CB (C on a, B the trace of TA), which
// cuts the base in 1 and 2; the generators T1, T2 meet a in K and L.  The
// cylinder's outline is eight quarter arcs of its own integer design points;
// everything else is drawn from the device copy of tx, ty.
#include "chapters/ch15/ch15_20.h"

#include <array>
#include <cmath>

namespace {

const Drawing d(DesignUnits);

// The entries of the point table.  The cylinder's (step 0):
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
std::array<std::array<POINT, 16>, 8> OutlineArcs;
void StoreArcPoint(int arc, int j, Pt p) { OutlineArcs[arc][j] = PixelPoint(p); }
Pt ArcPoint(int arc, int j) { return PixelPt(OutlineArcs[arc][j]); }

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
    const Pt g = MeetLevelPt(p, Slope(p, {xF, 480}), ty[Back8]);
    w.bl = MeetPt(p, Slope(p, {m.x, 480}), op, Slope(op, g));
    w.br = MeetLevelPt(p, Slope(p, {2 * o.x - m.x, 480}), w.bl.y);
    return w;
}

void ComputeCylinderAndLine() {
    d.Set(HLeft, 20, 250);
    d.Set(KRight, 790, 530);
    d.Set(P, tx[HLeft] + 330, ty[HLeft]);
    d.Set(D, tx[P] - 200, ty[P]);
    d.Set(Dbar, tx[P] + 200, ty[P]);
    d.Set(O, 190, ty[KRight] - 50);
    d.Set(Corner3, tx[O] - R, ty[O]);
    d.Set(Corner4, tx[O] + R, ty[O]);
    d.Meet(Back8, P, d.Slope(Corner3, P), D, d.Slope(Corner4, D));
    d.Meet(Back9, P, d.Slope(Corner4, P), Dbar, d.Slope(Corner3, Dbar));
    d.Meet(Oprime, Corner3, d.Slope(Corner3, Dbar), Corner4, d.Slope(Corner4, D));
    d.Set(BackTangent, (tx[Back8] + tx[Back9]) / 2, ty[Back8]);
    MeetLevel(LeftTangent, P, d.Slope(Corner3, P), ty[Oprime]);
    MeetLevel(RightTangent, P, d.Slope(Corner4, P), ty[Oprime]);
    d.Set(ScaleTop, tx[KRight] - 100, ty[HLeft] - 80);
    d.Set(V, tx[ScaleTop] - 120, ty[HLeft]);
    const double sV = Slope(d.Stored(V), {690, 530}), sW = d.Slope(V, ScaleTop);
    MeetLevel(ScaleFootFront, V, sV, ty[Corner4]);
    PointAtX(d, ScaleTopFront, V, d.Slope(V, ScaleTop), tx[ScaleFootFront]);
    MeetLevel(ScaleFootBack, V, sV, ty[Back9]);
    d.Set(ScaleTopBack, tx[ScaleFootBack], ty[V] + sW * (tx[ScaleFootBack] - tx[V]));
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
    const double sideTop = TopOf(ty[LeftTangent]);
    for (int b : {BaseFL, BaseBL}) StoreArcPoint(b, 0, {tx[LeftTangent], ty[LeftTangent]});
    for (int b : {BaseFR, BaseBR}) StoreArcPoint(b, 0, {tx[RightTangent], ty[RightTangent]});
    for (int b : {BaseFL, BaseFR}) StoreArcPoint(b, 15, {tx[O], ty[O]});
    for (int b : {BaseBL, BaseBR}) StoreArcPoint(b, 15, {tx[BackTangent], ty[BackTangent]});
    for (int b : {TopFL, TopBL}) StoreArcPoint(b, 0, {tx[LeftTangent], sideTop});
    for (int b : {TopFR, TopBR}) StoreArcPoint(b, 0, {tx[RightTangent], sideTop});
    for (int b : {TopFL, TopFR}) StoreArcPoint(b, 15, {tx[O], ty[ScaleTopFront]});
    for (int b : {TopBL, TopBR}) StoreArcPoint(b, 15, {tx[BackTangent], ty[ScaleTopBack]});
    d.Set(B1, ArcPoint(BaseFR, 7));
    d.Set(A1, ArcPoint(BaseBL, 1));
    d.Set(Trace, 2.5 * tx[A1] - 1.5 * tx[B1], 2.5 * ty[A1] - 1.5 * ty[B1]);
    d.Set(A1End, 2.1 * tx[B1] - 1.1 * tx[A1], 2.1 * ty[B1] - 1.1 * ty[A1]);
    d.Set(AEnd, tx[A1End] + 20, ty[A1End] - 310);
    PointAtX(d, Acyl, Trace, d.Slope(Trace, AEnd), tx[A1]);
    PointAtX(d, Bcyl, Trace, d.Slope(Trace, AEnd), tx[B1]);
    const double leftmost = ArcPoint(BaseFL, 7).x;
    PointAtX(d, BehindA, Trace, d.Slope(Trace, AEnd), leftmost);
    PointAtX(d, BehindA1, Trace, d.Slope(Trace, A1End), leftmost);
    CopyTableToDevice(0, 99);
}

void ComputeConeAndLine() {
    d.Set(Centre, 610, 470);
    d.Set(T, 750, ty[HLeft] - 40);
    const Crossings tangentPoints = EllipseTangentsFromPoint(tx[Centre], ty[Centre], SemiX, SemiY, tx[T], ty[T]);
    d.Set(TangentR, tangentPoints.a.x, tangentPoints.a.y);
    d.Set(TangentL, tangentPoints.b.x, tangentPoints.b.y);
    d.Set(T1, tx[T], ty[TangentR] - 72);
    d.Set(C, tx[T] - 3, ty[TangentR] - 20);
    d.Set(ConeA1End, tx[Centre] - SemiX - 10, ty[Centre] - SemiY - 90);
    d.Set(ConeAEnd, tx[ConeA1End] + 50, ty[HLeft] - 60);
    d.Set(Acone, 0.35 * tx[C] + 0.65 * tx[ConeAEnd], 0.35 * ty[C] + 0.65 * ty[ConeAEnd]);
    PointAtX(d, A1cone, C, d.Slope(C, ConeA1End), tx[Acone]);
    d.Meet(Bcone, T, d.Slope(T, Acone), T1, d.Slope(T1, A1cone));
    const Crossings baseCuts = IntersectLineEllipse(tx[Centre], ty[Centre], SemiX, SemiY, tx[C], ty[C],
                                                    d.Slope(C, Bcone));
    d.Set(Cut1, baseCuts.a.x, baseCuts.a.y);
    d.Set(Cut2, baseCuts.b.x, baseCuts.b.y);
    const double sA = d.Slope(C, ConeAEnd), sA1 = d.Slope(C, ConeA1End);
    d.Meet(K, T, d.Slope(T, Cut1), C, sA);
    d.Meet(L, T, d.Slope(T, Cut2), C, sA);
    d.Meet(A1R, T, d.Slope(T, TangentR), C, sA1);
    d.Meet(A1L, T, d.Slope(T, TangentL), C, sA1);
    d.Meet(AR, T, d.Slope(T, TangentR), C, sA);
    d.Meet(AL, T, d.Slope(T, TangentL), C, sA);
    d.Set(K1, tx[K], ty[C] + sA1 * (tx[K] - tx[C]));
    d.Set(L1, tx[L], ty[C] + sA1 * (tx[L] - tx[C]));
    CopyTableToDevice(0, 99);
}

// ----------------------------------------------------------- drawing
// The points a to b of an arc of the outline, scaled.
void ArcRange(int arc, int a, int b) { DrawPointPathScaled(&OutlineArcs[arc][a], b - a + 1); }
// The generator through point j of a base arc and of the top arc over it.
void CylinderGenerator(int base, int top, int j) {
    const Pt a = ArcPoint(base, j), b = ArcPoint(top, j);
    DrawLine(Sx(a.x), Sy(a.y), Sx(b.x), Sy(b.y));
}
void ConeArc(int from, int to) {
    const Pt centre = DevicePt(Centre);
    DrawArc(CurveBox::AboutDevice(centre, Sx(SemiX), Sy(SemiY)), DevicePt(from), DevicePt(to));
}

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
    Line(DevicePt(Trace), DevicePt(A1End));
    Line(DevicePt(Trace), DevicePt(AEnd));
    Select(ThickPen(Black));
    Line(DevicePt(HLeft), {DevicePt(KRight).x, DevicePt(HLeft).y});
    Line({DevicePt(HLeft).x, DevicePt(KRight).y}, DevicePt(KRight));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), DevicePt(D), DevicePt(Dbar)}, 3);
    Line(ThinPen(Black), DevicePt(Dbar, -4, -20), DevicePt(Dbar, 7, -20));
    SelectTextColour(BlackText);
    const Pt kLeft = {DevicePt(HLeft).x, DevicePt(KRight).y};
    Labels(
        16, Times, Italic,
        {LabelNear(DevicePt(HLeft), 10, -18, "h"), LabelNear(kLeft, 10, 2, "k"), LabelNear(DevicePt(P), -4, -20, "P"),
         LabelNear(DevicePt(D), -6, -20, "D"), LabelNear(DevicePt(Dbar), -4, -20, "D")});
    Labels(18, Times, Italic, {LabelNear(DevicePt(AEnd), -20, -9, "a"), LabelNear(DevicePt(A1End), -20, -6, "a")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(A1End), -11, 3, "1")});
    Text15_23Page1();
}

void BasePointsA1B1() {
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(B1), DevicePt(A1)}, 3);
    Labels(16, Times, Italic, {LabelNear(DevicePt(A1), -4, 4, "A"), LabelNear(DevicePt(B1), -3, 5, "B")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(A1), 4, 11, "1"), LabelNear(DevicePt(B1), 6, 12, "1")});
}

void CylinderMeetsLineAtAB() {
    Line(EmeraldPen, DevicePt(A1), DevicePt(Acyl));
    Line(DevicePt(B1), DevicePt(Bcyl));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Acyl), DevicePt(Bcyl), DevicePt(B1), DevicePt(A1)}, 3);
    Labels(16, Times, Italic, {LabelNear(DevicePt(Acyl), 7, -3, "A"), LabelNear(DevicePt(Bcyl), 7, -3, "B")});
}

void VisibilityAtCylinder() {
    Line(ThickPen(White), DevicePt(Trace), DevicePt(A1End));
    Line(DevicePt(Trace), DevicePt(AEnd));
    Line(ThickPen(DarkBlue), DevicePt(Trace), DevicePt(BehindA1));
    Line(DevicePt(B1), DevicePt(A1End));
    Line(DevicePt(Trace), DevicePt(BehindA));
    Line(DevicePt(Bcyl), DevicePt(AEnd));
    Line(DashedPen(Blue), DevicePt(BehindA), DevicePt(Bcyl));
    Line(DevicePt(BehindA1), DevicePt(B1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Acyl), DevicePt(Bcyl), DevicePt(B1), DevicePt(A1)}, 3);
}

void ConeAndLine() {
    ComputeConeAndLine();
    Select(ThickPen(DarkBlue));
    ConeArc(TangentL, TangentR);
    Line(DevicePt(T), DevicePt(TangentR));
    Line(DevicePt(T), {DevicePt(TangentL).x - Sx(), DevicePt(TangentL).y});
    Line(DevicePt(C), DevicePt(ConeA1End));
    Line(DevicePt(C), DevicePt(ConeAEnd));
    Select(DashedPen(Blue));
    ConeArc(TangentR, TangentL);
    Line(EmeraldPen, DevicePt(T), DevicePt(T1));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(T), DevicePt(T1)}, 2.5);
    Labels(16, Times, Italic, {LabelNear(DevicePt(T), 10, -5, "T"), LabelNear(DevicePt(T1), 10, -7, "T")});
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(ConeA1End), -18, -6, "a"), LabelNear(DevicePt(ConeAEnd), -8, 6, "a")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(ConeA1End), -9, 1, "1"), LabelNear(DevicePt(T1), 19, 0, "1")});
    Text15_23Page2();
}

void ConePointA() {
    Line(EmeraldPen, DevicePt(Acone), DevicePt(A1cone));
    Select(ThinPen(Red));
    Dots({DevicePt(Acone), DevicePt(A1cone)}, 2.5);
    Labels(16, Times, Italic, {LabelNear(DevicePt(Acone), 1, -23, "A"), LabelNear(DevicePt(A1cone), 7, -23, "A")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(A1cone), 17, -14, "1")});
}

void TraceOfTA() {
    Line(DevicePt(T), DevicePt(Bcone));
    Line(DevicePt(T1), DevicePt(Bcone));
    Dots({DevicePt(Bcone)}, 2.5);
    Labels(16, Times, Italic, {LabelNear(DevicePt(Bcone), -45, -5, "B = B")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(Bcone), -11, 3, "1")});
}

void TraceOfLineC() {
    Dots({DevicePt(C)}, 2.5);
    Labels(16, Times, Italic, {LabelNear(DevicePt(C), -12, 3, "C = C")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(C), 24, 10, "1")});
}

void TraceCBCutsBase() {
    Line(ThickPen(DarkGreen), DevicePt(C), DevicePt(Bcone));
    Select(ThinPen(Red));
    Dots({DevicePt(Cut1), DevicePt(Cut2), DevicePt(C), DevicePt(Bcone)}, 2.5);
    Labels(14, Times, Regular, {LabelNear(DevicePt(Cut1), -2, 4, "1"), LabelNear(DevicePt(Cut2), -5, 4, "2")});
}

void GeneratorsMeetLineAtKL() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(Cut1), DevicePt(T));
    Line(DevicePt(Cut2), DevicePt(T));
    Dots({DevicePt(K), DevicePt(L)}, 2.5);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Cut1), DevicePt(Cut2)}, 2.5);
    Labels(16, Times, Italic, {LabelNear(DevicePt(K), -18, -6, "K"), LabelNear(DevicePt(L), -14, -5, "L")});
}

void VisibilityAtCone() {
    Line(ThickPen(White), DevicePt(C), DevicePt(ConeA1End));
    Line(DevicePt(C), DevicePt(ConeAEnd));
    Line(ThickPen(DarkBlue), DevicePt(C), DevicePt(A1R));
    Line(DevicePt(ConeA1End), DevicePt(A1L));
    Line(DevicePt(C), DevicePt(AR));
    Line(DevicePt(ConeAEnd), DevicePt(AL));
    Line(DashedPen(Blue), DevicePt(A1R), DevicePt(A1L));
    Line(DevicePt(AR), DevicePt(AL));
    Select(ThinPen(Red));
    Dots({DevicePt(C), DevicePt(Acone), DevicePt(A1cone)}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L), DevicePt(K)}, 2.5);
}

void SecondaryProjectionsOfKL() {
    Line(EmeraldPen, DevicePt(K), DevicePt(K1));
    Line(DevicePt(L), DevicePt(L1));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(L), DevicePt(K), DevicePt(K1), DevicePt(L1)}, 2.5);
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
