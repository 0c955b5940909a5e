// 14.61: the frontal of the plane Σ (Σ ⊥ Π2, given by Σ'') equidistant from
// the lines a and b.  The plan is replaced by a plane perpendicular to Σ
// (X1 ⊥ Σ''): there Σ is the line Σ̄', every frontal of Σ a point, and the
// frontal sought is where the bisector m of the angle between ā' and b̄'
// meets Σ̄'.  Its distance Δ from X1 is the depth of f'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 310, LeftX = 40;

constexpr int StepCount = 8;

// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and the new view's y) as y, the frontal y as z.
using namespace frontal_equidistant;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View view(DesignUnits, P, Projection::Plan);

double SigmaFront;  // Σ'', to which X1 is perpendicular
double SlopeBNew;   // b̄'
double SlopeANew;   // ā'


void Given() {
    SetCaption("    14.61  Равноудалённая  от  прямых  фронталь  в  плоскости");
    const double u = 2.0;  // design units per unit of the construction
    const double rise = 5.0 / 14;
    P[SigmaStart].x = LeftX, P[SigmaStart].z = GroundY;
    P[SigmaEnd].x = P[SigmaStart].x + 100 * u, P[SigmaEnd].z = P[SigmaStart].z - 60 * u;
    P[AStart].x = P[SigmaStart].x + 10 * u, P[AStart].z = GroundY - 25 * u, P[AStart].y = GroundY + 10 * u;
    P[AEnd].x = P[AStart].x + 70 * u, P[AEnd].z = GroundY,
    P[AEnd].y = P[AStart].y + (P[AEnd].x - P[AStart].x) * rise + 10 * u;
    P[BStart].x = P[SigmaStart].x + 70 * u, P[BStart].z = P[AStart].z + 2 * u, P[BStart].y = GroundY + 80 * u;
    P[BEnd].x = P[BStart].x + 40 * u, P[BEnd].z = P[BStart].z + 40 * u * rise, P[BEnd].y = P[BStart].y - 15 * u;
    Select(GivenPen);
    front.Line(SigmaStart, SigmaEnd);
    front.Line(AStart, AEnd);
    view.Line(AStart, AEnd);
    front.Line(BStart, BEnd);
    view.Line(BStart, BEnd);
    Select(LinkPen);
    TwoViewLink(front, view, AStart);
    TwoViewLink(front, view, BEnd);
    front.Dots(DotPen, NoBrush, {AStart});
    view.Dots({AStart});
    front.Dots({BEnd});
    view.Dots({BEnd});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{AEnd, -70, -17, "a''"}, {BStart, 34, -10, "b''"}, {SigmaEnd, -41, 5, "''"}});
    view.Labels(20, Times, Italic, {{AEnd, -70, -25, "a'"}, {BStart, 35, -10, "b'"}});
    front.Labels(20, Symbol, Regular, {{SigmaEnd, -52, 5, "S"}});
    Text14_61Page1();
}

// The new axis X1 ⊥ Σ''.
void NewAxisX1() {
    SigmaFront = front.Slope(SigmaStart, SigmaEnd);
    front.Set(X1OnSigma, PointAlong(front.Stored(SigmaEnd), SigmaFront, 30, LargerX));
    P[X1OnSigma].y = P[X1OnSigma].z;
    view.Set(X1Lo, PointAlong(view.Stored(X1OnSigma), -1 / SigmaFront, 120, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(X1OnSigma), -1 / SigmaFront, 120, LargerX));
    Select(SignPen);
    view.Line(Pt{10, P[AStart].y}, Pt{P[BEnd].x + 20, P[AStart].y});
    view.Line(X1Lo, X1Hi);
    view.Dots(DotPen, NoBrush, {AStart});
    view.Labels(20, Times, Regular, {{{15, P[AStart].y}, 0, 3, "X"}, {{P[X1Lo].x, P[X1Lo].y}, -7, -25, "X"}});
    view.Labels(15, Times, Regular, {{X1Lo, 7, -15, "1"}});
    Text14_61Page2();
}

// The new view: each point's foot on X1 along a link parallel to Σ'', its
// depth below the axis X laid off from the foot.
void NewView() {
    const double depthAxis = P[AStart].y;
    const struct {
        int point, foot, image;
    } moves[] = {{BEnd, BEndFoot, BEndNew},
                 {AStart, AStartNew, AStartNew},
                 {AEnd, AEndFoot, AEndNew},
                 {BStart, BStartFoot, BStartNew}};
    for (const auto& m : moves) {
        view.Set(m.foot, Meet(front.Stored(m.point), SigmaFront, view.Stored(X1OnSigma), -1 / SigmaFront));
        if (m.image != m.foot)
            view.Set(m.image, PointAlong(view.Stored(m.foot), SigmaFront, P[m.point].y - depthAxis, LargerX));
    }
    view.Set(SigmaLo, PointAlong(view.Stored(X1OnSigma), SigmaFront, 30, LargerX));
    view.Set(SigmaHi, PointAlong(view.Stored(X1OnSigma), SigmaFront, 170, LargerX));
    Select(LinkPen);
    LineAcross(front, BEnd, view, BEndFoot);
    LineAcross(front, AStart, view, AStartNew);
    LineAcross(front, AEnd, view, AEndFoot);
    LineAcross(front, BStart, view, BStartFoot);
    LineAcross(front, SigmaEnd, view, SigmaLo);
    front.Line(Pt{P[AEnd].x, depthAxis}, front.Stored(AEnd));
    front.Line(Pt{P[BStart].x, depthAxis}, front.Stored(BStart));
    Select(DepthPen);
    view.Line(BEndFoot, BEndNew);
    view.Line(AEndFoot, AEndNew);
    view.Line(BStartFoot, BStartNew);
    for (int p : {AEnd, BStart, BEnd}) LineAcross(view, view.Stored(p), front, Pt{P[p].x, depthAxis});
    Select(GivenPen);
    view.Line(BEndNew, BStartNew);
    view.Line(AStartNew, AEndNew);
    view.Line(SigmaLo, SigmaHi);
    Select(DotPen);
    front.Dot(AStart);
    view.Dot(AEnd);
    front.Dots({AEnd, BStart, BEnd});
    view.Dots({BStart, BEnd, BEndNew, AStartNew, AEndNew, BStartNew});
    view.LabelBar(AEndNew, -50, -34, -11);
    view.LabelBar(BStartNew, 11, 27, 8);
    view.LabelBar(SigmaHi, -40, -24, -2);
    view.Labels(20, Times, Italic, {{AEndNew, -50, -12, "a'"}, {BStartNew, 11, 8, "b'"}, {SigmaHi, -30, -2, "'"}});
    view.Labels(20, Symbol, Regular, {{SigmaHi, -40, -2, "S"}});
}

// L̄' where ā' and b̄' cross.
void CrossingL() {
    SlopeBNew = view.Slope(BEndNew, BStartNew);
    SlopeANew = view.Slope(AStartNew, AEndNew);
    view.Meet(Cross, BEndNew, SlopeBNew, AStartNew, SlopeANew);
    Select(GivenPen);
    view.Line(Cross, BEndNew);
    view.Line(Cross, AEndNew);
    view.Dots(DotPen, NoBrush, {AEndNew, BEndNew, Cross});
    view.LabelBar(Cross, -7, 9, 7);
    view.Labels(20, Times, Italic, {{Cross, -7, 7, "L'"}});
}

// An arc of radius 70 about L̄' across the angle, 15 past each side.
void ArcAcrossAngle() {
    const Pt cross = view.Stored(Cross);
    view.Set(OnB, PointAlong(view.Stored(Cross), SlopeBNew, 70, SmallerX));
    view.Set(OnA, PointAlong(view.Stored(Cross), SlopeANew, 70, SmallerX));
    view.Set(ArcFrom, IntersectCircles({P[OnB].x, P[OnB].y}, 15, cross, 70).b);
    view.Set(ArcTo, IntersectCircles({P[OnA].x, P[OnA].y}, 15, cross, 70).a);
    Select(ArcPen);
    view.ArcInDesignBox(cross, 70, view.Stored(ArcFrom), view.Stored(ArcTo));
}

// The bisector m through the chord's midpoint, and f̄' = m ∩ Σ̄'.
void Bisector() {
    Lerp(view, Mid, OnB, OnA, 0.5);
    const double bisector = view.Slope(Cross, Mid);
    view.Meet(F, SigmaLo, SigmaFront, Cross, bisector);
    Lerp(view, TickB, OnB, Mid, 0.6);
    Lerp(view, TickA, OnA, Mid, 0.6);
    view.Line(ArcPen, OnB, OnA);
    Select(SignPen);
    view.Tick(TickB, 0, -5, 0, 5);
    view.Tick(TickA, 0, -5, 0, 5);
    view.LabelBar(F, -27, -11, -12);
    view.Line(RedBisectorPen, Cross, F);
    view.Dots(DotPen, NoBrush, {Cross, F});
    view.Labels(20, Times, Italic, {{F, -27, -12, "f'"}, {Mid, -8, -35, "m"}});
}

// Δ, the distance of f̄' from X1, with a dimension line.
void DistanceDelta() {
    view.Set(Ext, PointAlong(view.Stored(F), -1 / SigmaFront, 80, SmallerX));
    view.Set(DeltaStart, PointAlong(view.Stored(F), -1 / SigmaFront, 75, SmallerX));
    view.Meet(DeltaEnd, DeltaStart, SigmaFront, X1OnSigma, -1 / SigmaFront);
    Select(SignPen);
    Select(ColorBrush(Black));
    view.Line(F, Ext);
    DimensionArrows(view, view.Stored(DeltaStart), 0, view.Stored(DeltaEnd), 1, SigmaFront, 9);
    view.Dots(DotPen, ColorBrush(White), {F});
    view.Labels(20, Symbol, Regular, {{DeltaStart, -50, 2, "D"}});
}

// f' at the depth Δ, parallel to the axis; f'' on Σ''.
void Frontal() {
    const double depth = SegmentLength(P[DeltaStart].x, P[DeltaStart].y, P[DeltaEnd].x, P[DeltaEnd].y);
    view.Set(FStart, P[SigmaStart].x, P[AStart].y + depth);
    const Pt low = Pt{P[SigmaEnd].x, P[FStart].y}, high = Pt{P[SigmaEnd].x, P[AStart].y};
    Select(ColorBrush(Black));
    DimensionArrows(front, low, 0, high, 1, 200, 9);
    view.Line(GivenPen, view.Stored(FStart), Pt{P[SigmaEnd].x + 10, P[FStart].y});
    front.Labels(20, Symbol, Regular, {{low, -15, -50, "D"}});
    view.Labels(20, Times, Italic, {{FStart, 10, 3, "f'"}});
    front.Labels(20, Times, Italic, {{SigmaEnd, -90, 5, "f'' ="}});
}

const StepRoutine Steps[] = {Given, NewAxisX1, NewView, CrossingL, ArcAcrossAngle, Bisector, DistanceDelta, Frontal};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_61() { RunStep(Steps); }

ProblemPoints frontal_equidistant::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
