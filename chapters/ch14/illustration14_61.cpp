// 14.61: the frontal of the plane Σ (Σ ⊥ Π2, given by Σ'') equidistant from
// the lines a and b.  The plan is replaced by a plane perpendicular to Σ
// (X1 ⊥ Σ''): there Σ is the line Σ̄', every frontal of Σ a point, and the
// frontal sought is where the bisector m of the angle between ā' and b̄'
// meets Σ̄'.  Its distance Δ from X1 is the depth of f'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 310, LeftX = 40;
constexpr double Unit = 2.0;  // design units per unit of the construction


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and the new view's y) as y, the frontal y as z.
using namespace frontal_equidistant;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------- givens
// In units: Σ'' from the ground at LeftX up to its end; a from its start
// (A' on the axis X) to its end, b from its start to its end.  a' and b''
// fall Fall units for each unit across (a' by ten more).
constexpr double Fall = 5.0 / 14;
constexpr double SigmaRun = 100, SigmaRise = 60;
constexpr double ARight = 10, ARise = 25, ADepth = 10, ARun = 70, AExtraFall = 10;
constexpr double BRight = 70, BBelowA = 2, BDepth = 80, BRun = 40, BNearer = 15;
// Design lengths: X1 ⊥ Σ'' this far past the end of Σ'', reaching each way; the
// axis X from AxisStartX to this far past b's end; Σ̄' from this far past X1
// to that far; the arc about L̄' and how far it runs past each side; the
// end line of Δ and the dimension line's start; f' on past Σ''.
constexpr double X1PastSigma = 30, X1Reach = 120, AxisStartX = 10, AxisPastB = 20;
constexpr double SigmaNewFrom = 30, SigmaNewTo = 170, ArcRadius = 70, ArcPastSides = 15;
constexpr double DeltaEndLine = 80, DeltaLineStart = 75, FPastSigma = 10;
// The chord's ticks, a share of each half from its end; their stroke; the
// dimension arrows' size.
constexpr double ChordTickAlong = 0.6;
constexpr TickStroke ChordTick = {0, -5, 0, 5};
constexpr double ArrowSize = 9;
// The slope that stands for upright in the front's dimension of Δ.
constexpr double UprightSlope = 200;

// The points carried to the new view: their feet on X1 along links parallel
// to Σ'', their images at their depths below the axis X (A on the axis its
// own foot).
constexpr struct {
    int point, foot, image;
} MovesToNewView[] = {{BEnd, BEndFoot, BEndNew},
                      {AStart, AStartNew, AStartNew},
                      {AEnd, AEndFoot, AEndNew},
                      {BStart, BStartFoot, BStartNew}};

// Σ'', to which X1 is perpendicular; b̄' and ā'.
double SigmaFront() { return front.Slope(SigmaStart, SigmaEnd); }
double SlopeBNew() { return plan.Slope(BEndNew, BStartNew); }
double SlopeANew() { return plan.Slope(AStartNew, AEndNew); }
// The axis X, at the depth of A'.
double DepthAxis() { return P[AStart].y; }

// -------------------------------------------------------------- construction
// Σ'', a and b given.  On the new view (X1 ⊥ Σ'') Σ is the line Σ̄', a and b
// are ā' and b̄' crossing in L̄'; the bisector m of their angle (through the
// midpoint of a chord of the arc about L̄') meets Σ̄' in f̄', whose distance
// Δ from X1 is the depth of f'.
void Construct() {
    front.Set(SigmaStart, LeftX, GroundY);
    front.Set(SigmaEnd, P[SigmaStart].x + SigmaRun * Unit, P[SigmaStart].z - SigmaRise * Unit);
    P[AStart] = Pt3{P[SigmaStart].x + ARight * Unit, GroundY + ADepth * Unit, GroundY - ARise * Unit};
    const double aEndX = P[AStart].x + ARun * Unit;
    P[AEnd] = Pt3{aEndX, P[AStart].y + (aEndX - P[AStart].x) * Fall + AExtraFall * Unit, GroundY};
    P[BStart] = Pt3{P[SigmaStart].x + BRight * Unit, GroundY + BDepth * Unit, P[AStart].z + BBelowA * Unit};
    P[BEnd] = Pt3{P[BStart].x + BRun * Unit, P[BStart].y - BNearer * Unit, P[BStart].z + BRun * Unit * Fall};
    // The new view.
    const double sigmaFront = SigmaFront();
    front.Set(X1OnSigma, PointAlong(front.Stored(SigmaEnd), sigmaFront, X1PastSigma, LargerX));
    P[X1OnSigma].y = P[X1OnSigma].z;
    plan.Set(X1Lo, PointAlong(plan.Stored(X1OnSigma), -1 / sigmaFront, X1Reach, SmallerX));
    plan.Set(X1Hi, PointAlong(plan.Stored(X1OnSigma), -1 / sigmaFront, X1Reach, LargerX));
    const double depthAxis = DepthAxis();
    for (const auto& m : MovesToNewView) {
        plan.Set(m.foot, Meet(front.Stored(m.point), sigmaFront, plan.Stored(X1OnSigma), -1 / sigmaFront));
        if (m.image != m.foot)
            plan.Set(m.image, PointAlong(plan.Stored(m.foot), sigmaFront, P[m.point].y - depthAxis, LargerX));
    }
    plan.Set(SigmaLo, PointAlong(plan.Stored(X1OnSigma), sigmaFront, SigmaNewFrom, LargerX));
    plan.Set(SigmaHi, PointAlong(plan.Stored(X1OnSigma), sigmaFront, SigmaNewTo, LargerX));
    // L̄', the arc across the angle and the bisector m to f̄'.
    const double slopeBNew = SlopeBNew(), slopeANew = SlopeANew();
    plan.Meet(Cross, BEndNew, slopeBNew, AStartNew, slopeANew);
    const Pt cross = plan.Stored(Cross);
    plan.Set(OnB, PointAlong(plan.Stored(Cross), slopeBNew, ArcRadius, SmallerX));
    plan.Set(OnA, PointAlong(plan.Stored(Cross), slopeANew, ArcRadius, SmallerX));
    plan.Set(ArcFrom, CircleMeetsCircle({P[OnB].x, P[OnB].y}, ArcPastSides, cross, ArcRadius).b);
    plan.Set(ArcTo, CircleMeetsCircle({P[OnA].x, P[OnA].y}, ArcPastSides, cross, ArcRadius).a);
    plan.Midpoint(Mid, OnB, OnA);
    plan.Meet(F, SigmaLo, sigmaFront, Cross, plan.Slope(Cross, Mid));
    plan.PointAt(TickB, OnB, Mid, ChordTickAlong);
    plan.PointAt(TickA, OnA, Mid, ChordTickAlong);
    // Δ, and f' at that depth.
    plan.Set(Ext, PointAlong(plan.Stored(F), -1 / sigmaFront, DeltaEndLine, SmallerX));
    plan.Set(DeltaStart, PointAlong(plan.Stored(F), -1 / sigmaFront, DeltaLineStart, SmallerX));
    plan.Meet(DeltaEnd, DeltaStart, sigmaFront, X1OnSigma, -1 / sigmaFront);
    const double delta = Distance(plan, DeltaStart, DeltaEnd);
    plan.Set(FStart, P[SigmaStart].x, P[AStart].y + delta);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{AEnd, -70, -17, "a''"}, {BStart, 34, -10, "b''"}, {SigmaEnd, -41, 5, "''"}};
constexpr TableLabel GivenPlanNames[] = {{AEnd, -70, -25, "a'"}, {BStart, 35, -10, "b'"}};
constexpr TableLabel GivenFrontSigns[] = {{SigmaEnd, -52, 5, "S"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1Lo, 7, -15, "1"}};
constexpr TableLabel NewViewNames[] = {{AEndNew, -50, -12, "a'"}, {BStartNew, 11, 8, "b'"}, {SigmaHi, -30, -2, "'"}};
constexpr TableLabel NewViewSigns[] = {{SigmaHi, -40, -2, "S"}};
constexpr TableLabel CrossingLNames[] = {{Cross, -7, 7, "L'"}};
constexpr TableLabel BisectorNames[] = {{F, -27, -12, "f'"}, {Mid, -8, -35, "m"}};
constexpr TableLabel DistanceDeltaSigns[] = {{DeltaStart, -50, 2, "D"}};
constexpr TableLabel FrontalPlanNames[] = {{FStart, 10, 3, "f'"}};
constexpr TableLabel FrontalFrontNames[] = {{SigmaEnd, -90, 5, "f'' ="}};

void Given() {
    Construct();
    SetCaption("    14.61  Равноудалённая  от  прямых  фронталь  в  плоскости");
    front.Line(GivenPen, SigmaStart, SigmaEnd);
    front.Line(GivenPen, AStart, AEnd);
    plan.Line(GivenPen, AStart, AEnd);
    front.Line(GivenPen, BStart, BEnd);
    plan.Line(GivenPen, BStart, BEnd);
    TwoViewLink(LinkPen, front, plan, AStart);
    TwoViewLink(LinkPen, front, plan, BEnd);
    front.Dots(DotPen, NoBrush, {AStart});
    plan.Dots(DotPen, NoBrush, {AStart, BEnd});
    front.Dots(DotPen, NoBrush, {BEnd});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    front.Labels(20, Symbol, Regular, GivenFrontSigns);
    Text14_61Page1();
}

// The new axis X1 ⊥ Σ''.
void NewAxisX1() {
    plan.Line(SignPen, Pt{AxisStartX, P[AStart].y}, Pt{P[BEnd].x + AxisPastB, P[AStart].y});
    plan.Line(SignPen, X1Lo, X1Hi);
    plan.Dots(DotPen, NoBrush, {AStart});
    plan.Labels(20, Times, Regular, {{{15, P[AStart].y}, 0, 3, "X"}, {plan.Stored(X1Lo), -7, -25, "X"}});
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
    Text14_61Page2();
}

// The new view: each point's foot on X1 along a link parallel to Σ'', its
// depth below the axis X laid off from the foot.
void NewView() {
    const double depthAxis = DepthAxis();
    LineBetweenViews(LinkPen, front, BEnd, plan, BEndFoot);
    LineBetweenViews(LinkPen, front, AStart, plan, AStartNew);
    LineBetweenViews(LinkPen, front, AEnd, plan, AEndFoot);
    LineBetweenViews(LinkPen, front, BStart, plan, BStartFoot);
    LineBetweenViews(LinkPen, front, SigmaEnd, plan, SigmaLo);
    front.Line(LinkPen, Pt{P[AEnd].x, depthAxis}, front.Stored(AEnd));
    front.Line(LinkPen, Pt{P[BStart].x, depthAxis}, front.Stored(BStart));
    plan.Line(DepthPen, BEndFoot, BEndNew);
    plan.Line(DepthPen, AEndFoot, AEndNew);
    plan.Line(DepthPen, BStartFoot, BStartNew);
    for (int p : {AEnd, BStart, BEnd}) LineBetweenViews(DepthPen, plan, plan.Stored(p), front, Pt{P[p].x, depthAxis});
    plan.Line(GivenPen, BEndNew, BStartNew);
    plan.Line(GivenPen, AStartNew, AEndNew);
    plan.Line(GivenPen, SigmaLo, SigmaHi);
    front.Dots(DotPen, NoBrush, {AStart, AEnd, BStart, BEnd});
    plan.Dots(DotPen, NoBrush, {AEnd, BStart, BEnd, BEndNew, AStartNew, AEndNew, BStartNew});
    plan.LabelBar(AEndNew, -50, -34, -11);
    plan.LabelBar(BStartNew, 11, 27, 8);
    plan.LabelBar(SigmaHi, -40, -24, -2);
    plan.Labels(20, Times, Italic, NewViewNames);
    plan.Labels(20, Symbol, Regular, NewViewSigns);
}

// L̄' where ā' and b̄' cross.
void CrossingL() {
    plan.Line(GivenPen, Cross, BEndNew);
    plan.Line(GivenPen, Cross, AEndNew);
    plan.Dots(DotPen, NoBrush, {AEndNew, BEndNew, Cross});
    plan.LabelBar(Cross, -7, 9, 7);
    plan.Labels(20, Times, Italic, CrossingLNames);
}

// An arc about L̄' across the angle, a little past each side.
void ArcAcrossAngle() {
    Select(ArcPen);
    plan.Arc(plan.Stored(Cross), ArcRadius, ArcRadius, plan.Stored(ArcFrom), plan.Stored(ArcTo), BoxCut::AtDesignSums);
}

// The bisector m through the chord's midpoint, and f̄' = m ∩ Σ̄'.
void Bisector() {
    plan.Line(ArcPen, OnB, OnA);
    Select(SignPen);
    plan.Tick(TickB, ChordTick);
    plan.Tick(TickA, ChordTick);
    plan.LabelBar(F, -27, -11, -12);
    plan.Line(RedBisectorPen, Cross, F);
    plan.Dots(DotPen, NoBrush, {Cross, F});
    plan.Labels(20, Times, Italic, BisectorNames);
}

// Δ, the distance of f̄' from X1, with a dimension line.
void DistanceDelta() {
    Select(ColorBrush(Black));
    plan.Line(SignPen, F, Ext);
    DimensionArrows(plan, plan.Stored(DeltaStart), View::BackTowardsSmallerX, plan.Stored(DeltaEnd),
                    View::BackTowardsLargerX, SigmaFront(), ArrowSize);
    plan.Dots(DotPen, ColorBrush(White), {F});
    plan.Labels(20, Symbol, Regular, DistanceDeltaSigns);
}

// f' at the depth Δ, parallel to the axis; f'' on Σ''.
void Frontal() {
    const Pt low = Pt{P[SigmaEnd].x, P[FStart].y}, high = Pt{P[SigmaEnd].x, P[AStart].y};
    Select(ColorBrush(Black));
    DimensionArrows(front, low, View::BackTowardsSmallerX, high, View::BackTowardsLargerX, UprightSlope, ArrowSize);
    plan.Line(GivenPen, plan.Stored(FStart), Pt{P[SigmaEnd].x + FPastSigma, P[FStart].y});
    front.Labels(20, Symbol, Regular, {{low, -15, -50, "D"}});
    plan.Labels(20, Times, Italic, FrontalPlanNames);
    front.Labels(20, Times, Italic, FrontalFrontNames);
}

const StepRoutine Steps[] = {Given, NewAxisX1, NewView, CrossingL, ArcAcrossAngle, Bisector, DistanceDelta, Frontal};

}  // namespace

void Illustration14_61() { RunStep(Steps); }

ProblemPoints frontal_equidistant::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
