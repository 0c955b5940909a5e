// 14.65: the plan a' of a line a given by a'' alone, when a is parallel to
// the horizontally projecting plane Σ and equidistant from A and B.  The
// line a1 of Σ with a1'' = a'' is parallel to a.  On Π4 ∥ a1 (X1 ∥ a'') and
// then Π5 ⊥ a1 (X2 ⊥ ā1') the line a is a point ā'': on the perpendicular
// bisector n of Ā''B̄'' and on Γ̄'', the plane Γ through a (Γ'' = a'') seen
// at its distance Δ from X1.  ā' runs through it parallel to ā1'; the shift
// between them moves Σ' onto a'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drafting.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 348, LeftX = 60;
constexpr double Unit = 3.3;  // design units per unit of the construction


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and every auxiliary view's y) as y, the frontal y as z.
using namespace equidistant_line_in_plane;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------- givens
// In units: A on the ground in the plan, above it in the front; B right of
// A, below the ground and above it; Σ' from its start (right of A, below the
// ground) to its end; a'' from its start (left of B, above A'') to its end
// (right of the end of Σ', lower).
constexpr double ARise = 50, BRight = 35, BDepth = 8, BRise = 35;
constexpr double SigmaRight = 10, SigmaDepth = 15, SigmaRun = 50, SigmaDeeper = 25;
constexpr double AStartLeftOfB = 10, AStartAboveA = 10, AEndPastSigma = 5, AEndDrop = 30;
// The point 6 of a'' this share along it; the axis X drawn from AxisStartX
// to this far past a''.
constexpr double SixOnAShare = 0.8, AxisStartX = 10, AxisPastA = 30;
// Design lengths: X1 ∥ a'' this far from B'', reaching back and on from the
// foot of B''; X2 ⊥ ā1' this far past 6 of ā1', reaching back and on.
constexpr double X1FromB = 80, X1ReachBack = 200, X1ReachOn = 100;
constexpr double X2PastSix = 20, X2ReachBack = 140, X2ReachOn = 50;
// n drawn from NBefore on one side of the chord's midpoint to NAfter on the
// other, its ticks at TickAShare and TickBShare of the halves from Ā'' and
// B̄''; Δ measured at DeltaShare of the way from a''s point 4 to 5, Γ̄''
// drawn from GammaBefore to GammaAfter about its foot and its dimension at
// GammaDimShare of it.
constexpr double NBefore = 18, NAfter = 120, TickAShare = 0.58, TickBShare = 0.42;
constexpr double DeltaShare = 0.93, GammaBefore = 55, GammaAfter = 120, GammaDimShare = 0.9;
// The link below the start of a'' that leads to its plan; the left edge of
// the white box that clears the text column for the view on Π5.
constexpr double AStartLinkDrop = 30, TextColumnX = 440;

// The points carried to Π4 (their feet on X1 and their images), the depths
// below X laid off beyond X1.
constexpr struct {
    int point, foot, image;
} MovesToPi4[] = {{PA, FootA, NewA}, {PB, FootB, NewB}, {A4, Foot4, New4}, {A6, Foot6, New6}};

constexpr Pen FrontDepthPen = ThickEmeraldPen;
constexpr Pen PurpleBisectorPen = ThickPen(Purple);

// a'' = a1'', which X1 is parallel to.
double FrontSlopeA() { return front.Slope(A4, A5); }
// ā1', to which X2 is perpendicular.
double NewSlopeA1() { return plan.Slope(New4, New6); }
// Ā''B̄'', bisected by n.
double ChordSlopeAB() { return plan.Slope(A5v, B5v); }
// The axis X, three fifths of the way from B'' down to B'.
double AxisY() { return 0.4 * P[PB].z + 0.6 * P[PB].y; }

// -------------------------------------------------------------- construction
// A, B, Σ' and a'' given; a1 of Σ with a1'' = a'' through its points 4 and
// 6.  Π4 ∥ a1 (X1 ∥ a''): A, B, 4 and 6 carried over by their depths below
// X; Π5 ⊥ a1 (X2 ⊥ ā1'): Ā'' and B̄'' at their distances from X1.  n, the
// perpendicular bisector of Ā''B̄'', meets Γ̄'' (at the distance Δ of a''
// from X1) in ā''; ā' ∥ ā1' through it, and the shift between ā1' and ā'
// moves Σ' onto a'.
void Construct() {
    P[PA] = Pt3{LeftX, GroundY, GroundY - ARise * Unit};
    P[PB] = Pt3{LeftX + BRight * Unit, GroundY + BDepth * Unit, GroundY - BRise * Unit};
    P[S2].x = LeftX + SigmaRight * Unit, P[S2].y = GroundY + SigmaDepth * Unit;
    P[S3].x = P[S2].x + SigmaRun * Unit, P[S3].y = P[S2].y + SigmaDeeper * Unit;
    P[A4].x = P[PB].x - AStartLeftOfB * Unit, P[A4].z = P[PA].z - AStartAboveA * Unit;
    P[A5].x = P[S3].x + AEndPastSigma * Unit, P[A5].z = P[A4].z + AEndDrop * Unit;
    const double frontSlopeA = FrontSlopeA(), planSlopeSigma = plan.Slope(S2, S3);
    front.PointAt(A6, A4, A5, SixOnAShare);
    plan.PointAtX(A6, S2, planSlopeSigma, P[A6].x);
    plan.PointAtX(A4, S2, planSlopeSigma, P[A4].x);
    // Π4.
    plan.Set(FootB, PointAlong(front.Stored(PB), -1 / frontSlopeA, X1FromB, LargerX));
    plan.Set(X1Lo, PointAlong(plan.Stored(FootB), frontSlopeA, X1ReachBack, SmallerX));
    plan.Set(X1Hi, PointAlong(plan.Stored(FootB), frontSlopeA, X1ReachOn, LargerX));
    const double normal = -1 / frontSlopeA, axisY = AxisY();
    for (const auto& m : MovesToPi4) {
        if (m.point != PB) plan.Set(m.foot, Meet(front.Stored(m.point), normal, plan.Stored(FootB), frontSlopeA));
        plan.Set(m.image, PointAlong(plan.Stored(m.foot), normal, P[m.point].y - axisY, LargerX));
    }
    // Π5.
    const double newSlopeA1 = NewSlopeA1();
    plan.Set(Axis2, PointAlong(plan.Stored(New6), newSlopeA1, X2PastSix, LargerX));
    plan.Set(X2Lo, PointAlong(plan.Stored(Axis2), -1 / newSlopeA1, X2ReachBack, SmallerX));
    plan.Set(X2Hi, PointAlong(plan.Stored(Axis2), -1 / newSlopeA1, X2ReachOn, LargerX));
    plan.Meet(FootA2, NewA, newSlopeA1, Axis2, -1 / newSlopeA1);
    plan.Meet(FootB2, NewB, newSlopeA1, Axis2, -1 / newSlopeA1);
    const double aFromX1 = Distance(front.Stored(PA), plan.Stored(FootA));
    const double bFromX1 = Distance(front.Stored(PB), plan.Stored(FootB));
    plan.Set(A5v, PointAlong(plan.Stored(FootA2), newSlopeA1, aFromX1, LargerX));
    plan.Set(B5v, PointAlong(plan.Stored(FootB2), newSlopeA1, bFromX1, LargerX));
    // n, the perpendicular bisector of Ā''B̄''.
    plan.Midpoint(Mid, A5v, B5v);
    const double chordSlopeAB = ChordSlopeAB();
    plan.Set(NLo, PointAlong(plan.Stored(Mid), -1 / chordSlopeAB, NBefore, LargerX));
    plan.Set(NHi, PointAlong(plan.Stored(Mid), -1 / chordSlopeAB, NAfter, SmallerX));
    plan.PointAt(TickA, A5v, Mid, TickAShare);
    plan.PointAt(TickB, B5v, Mid, TickBShare);
    // Δ measured from a'' near its end (drawn in the frontal view), and Γ̄''
    // at Δ from X2.
    plan.Set(Dim1, PointAt(front.Stored(A4), front.Stored(A5), DeltaShare));
    plan.Meet(Dim2, Dim1, -1 / frontSlopeA, X1Lo, frontSlopeA);
    const double delta = Distance(front.Stored(A4), plan.Stored(Foot4));
    plan.Set(GammaFoot, PointAlong(plan.Stored(Axis2), newSlopeA1, delta, LargerX));
    plan.Set(GammaLo, PointAlong(plan.Stored(GammaFoot), -1 / newSlopeA1, GammaBefore, LargerX));
    plan.Set(GammaHi, PointAlong(plan.Stored(GammaFoot), -1 / newSlopeA1, GammaAfter, SmallerX));
    plan.Meet(Answer, GammaFoot, -1 / newSlopeA1, Mid, -1 / chordSlopeAB);
    plan.PointAt(Dim3, GammaLo, GammaHi, GammaDimShare);
    plan.Meet(Dim4, Dim3, newSlopeA1, Axis2, -1 / newSlopeA1);
    // ā' on Π4 through ā'' ∥ ā1', between the links of 6 and 4.
    plan.Meet(AEnd2, Answer, newSlopeA1, New6, -1 / frontSlopeA);
    plan.Meet(AEnd1, Answer, newSlopeA1, New4, -1 / frontSlopeA);
    // a': Σ' and its points 4 and 6 moved away from the axis by that shift.
    const double shift = Distance(plan, New4, AEnd1);
    plan.Set(Moved4, P[A4].x, P[A4].y + shift);
    plan.Set(Moved6, P[A6].x, P[A6].y + shift);
    plan.Set(Moved2, P[S2].x, P[S2].y + shift);
    plan.Set(Moved3, P[S3].x, P[S3].y + shift);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{PA, 10, -12, "A''"}, {PB, 10, -10, "B''"}, {A5, -2, 5, "a''"}};
constexpr TableLabel GivenPlanNames[] = {{PA, 10, -12, "A'"}, {PB, 10, -12, "B'"}, {S3, 19, -12, "'"}};
constexpr TableLabel GivenPlanSigns[] = {{S3, 8, -12, "S"}};
constexpr TableLabel LineOfSigmaA1PlanNames[] = {{S3, 28, -10, "=  a'"}};
constexpr TableLabel LineOfSigmaA1FrontNames[] = {{A5, 24, 5, "=  a''"}};
constexpr TableLabel LineOfSigmaA1PlanIndices[] = {{S3, 58, 0, "1"}};
constexpr TableLabel LineOfSigmaA1FrontIndices[] = {{A5, 54, 15, "1"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1Lo, 24, -5, "1"}};
constexpr TableLabel ViewOnPi4Names[] = {{NewA, -4, -24, "A'"}, {NewB, -24, -10, "B'"}, {New4, 40, 22, "a'"}};
constexpr TableLabel ViewOnPi4Indices[] = {{New4, 50, 32, "1"}};
constexpr TableLabel NewAxisX2Names[] = {{X2Hi, -8, -22, "X"}};
constexpr TableLabel NewAxisX2Indices[] = {{X2Hi, 5, -12, "2"}};
constexpr TableLabel ViewOnPi5Names[] = {{A5v, 12, -15, "A''"}, {B5v, -26, 3, "B''"}};
constexpr TableLabel BisectorNNames[] = {{NLo, -18, -90, "n"}};
constexpr TableLabel DistanceDeltaPlanSigns[] = {{Dim1, 15, -17, "D"}};
constexpr TableLabel DistanceDeltaFrontSigns[] = {{A5, 74, 3, "=  G"}};
constexpr TableLabel DistanceDeltaFrontNames[] = {{A5, 105, 3, "''"}};
constexpr TableLabel AnswerOnPi5Signs[] = {{Dim4, 15, -18, "D"}};
constexpr TableLabel AnswerOnPi5Signs2[] = {{GammaHi, 7, 3, "G"}};
constexpr TableLabel AnswerOnPi5Names[] = {{GammaHi, 18, 3, "''"}, {Answer, 10, -10, "a''"}};
constexpr TableLabel AnswerOnPi4Names[] = {{AEnd1, 65, -4, "a'"}};
constexpr TableLabel AnswerPlanNames[] = {{Moved2, 90, 54, "a'"}};

void Given() {
    Construct();
    SetCaption("    14.65  Доопределить  прямую");
    TwoViewLink(LinkPen, plan, front, PA);
    TwoViewLink(LinkPen, plan, front, PB);
    front.Line(LinkPen, front.Stored(A4), Pt{P[A4].x, P[A4].z + AStartLinkDrop});
    plan.Line(GivenPen, S2, S3);
    front.Line(GivenPen, A4, A5);
    front.Dots(DotPen, NoBrush, {PA, PB, A4});
    plan.Dots(DotPen, NoBrush, {PA, PB});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    plan.Labels(22, Symbol, Regular, GivenPlanSigns);
    Text14_65Page1(0);
}

// a1 of Σ with a1'' = a''; the text column is cleared for the view on Π5.
void LineOfSigmaA1() {
    front.WhiteBox({Pt{TextColumnX, 0}, 0, 0}, AtWindowEdge(WindowEdge::Right, WindowEdge::Bottom));
    LineBetweenViews(LinkPen, front, Pt{P[A4].x, P[A4].z + AStartLinkDrop}, plan, plan.Stored(A4));
    TwoViewLink(LinkPen, front, plan, A6);
    front.Dots(DotPen, NoBrush, {A6});
    plan.Dots(DotPen, NoBrush, {A6, A4});
    plan.Labels(20, Times, Italic, LineOfSigmaA1PlanNames);
    front.Labels(20, Times, Italic, LineOfSigmaA1FrontNames);
    plan.Labels(15, Times, Regular, LineOfSigmaA1PlanIndices);
    front.Labels(15, Times, Regular, LineOfSigmaA1FrontIndices);
    Text14_65Page1(1);
    Text14_65Page2();
}

// The axis X and the new axis X1 ∥ a''.
void NewAxisX1() {
    const double axisY = AxisY();
    plan.Line(SignPen, X1Lo, X1Hi);
    front.Line(SignPen, Pt{AxisStartX, axisY}, Pt{P[A5].x + AxisPastA, axisY});
    front.Labels(20, Times, Regular, {{{15, axisY}, 0, 3, "X"}});
    plan.Labels(20, Times, Regular, {{plan.Stored(X1Lo), 10, -15, "X"}});
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
}

// The view on Π4: the depths below X laid off beyond X1.
void ViewOnPi4() {
    const double axisY = AxisY();
    for (const auto& m : MovesToPi4) LineBetweenViews(LinkPen, front, m.point, plan, m.foot);
    Select(DepthPen);
    for (const auto& m : MovesToPi4) {
        LineBetweenViews(DepthPen, plan, plan.Stored(m.point), front, Pt{P[m.point].x, axisY});
        plan.Line(DepthPen, m.foot, m.image);
    }
    plan.Line(GivenPen, New4, New6);
    Select(DotPen);
    for (const auto& m : MovesToPi4) {
        front.Dot(m.point);
        plan.Dot(m.point);
        plan.Dot(m.image);
    }
    plan.LabelBar(NewA, -4, 12, -24);
    plan.LabelBar(NewB, -24, -8, -10);
    plan.LabelBar(New4, 40, 56, 23);
    plan.Labels(20, Times, Italic, ViewOnPi4Names);
    plan.Labels(15, Times, Regular, ViewOnPi4Indices);
}

// The new axis X2 ⊥ ā1'.
void NewAxisX2() {
    plan.Line(SignPen, X2Lo, X2Hi);
    plan.Labels(20, Times, Regular, NewAxisX2Names);
    plan.Labels(15, Times, Regular, NewAxisX2Indices);
}

// The view on Π5: the distances of A'' and B'' from X1 laid off beyond X2.
void ViewOnPi5() {
    plan.Line(LinkPen, NewA, FootA2);
    plan.Line(LinkPen, NewB, FootB2);
    plan.Line(FrontDepthPen, FootA2, A5v);
    plan.Line(FrontDepthPen, FootB2, B5v);
    LineBetweenViews(FrontDepthPen, front, PA, plan, FootA);
    LineBetweenViews(FrontDepthPen, front, PB, plan, FootB);
    plan.Dots(DotPen, NoBrush, {NewA, NewB});
    front.Dots(DotPen, NoBrush, {PA, PB});
    plan.Dots(DotPen, NoBrush, {A5v, B5v});
    plan.LabelBar(A5v, 12, 31, -14);
    plan.LabelBar(B5v, -26, -7, 4);
    plan.Labels(20, Times, Italic, ViewOnPi5Names);
    Text14_65Page3();
}

void ChordAB() {
    plan.Line(RedSoughtPen, A5v, B5v);
    plan.Dots(DotPen, NoBrush, {A5v, B5v});
}

// The perpendicular bisector n of Ā''B̄''.
void BisectorN() {
    const double chordSlopeAB = ChordSlopeAB();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(Mid), -1 / chordSlopeAB, chordSlopeAB, -1, -1, 6}, 0);
    plan.Tick(TickA, -1, -4, 1, 5);
    plan.Tick(TickB, -1, -4, 1, 5);
    plan.Line(PurpleBisectorPen, NLo, NHi);
    plan.Labels(20, Times, Italic, BisectorNNames);
}

// Δ, the distance of a'' (that is Γ'') from X1.
void DistanceDelta() {
    Select(ColorBrush(Black));
    DimensionArrows(plan, plan.Stored(Dim1), View::BackTowardsLargerX, plan.Stored(Dim2), View::BackTowardsSmallerX,
                    -1 / FrontSlopeA(), 7);
    plan.Labels(20, Symbol, Regular, DistanceDeltaPlanSigns);
    front.Labels(22, Symbol, Regular, DistanceDeltaFrontSigns);
    front.Labels(20, Times, Italic, DistanceDeltaFrontNames);
}

// Γ̄'' at the distance Δ from X2, and ā'' = Γ̄'' ∩ n.
void AnswerOnPi5() {
    plan.Line(GivenPen, GammaLo, GammaHi);
    DimensionArrows(plan, plan.Stored(Dim3), View::BackTowardsSmallerX, plan.Stored(Dim4), View::BackTowardsLargerX,
                    NewSlopeA1(), 7);
    plan.LabelBar(GammaHi, 7, 27, 4);
    plan.LabelBar(Answer, 10, 28, -10);
    plan.Dot(Answer, Red);
    plan.Labels(20, Symbol, Regular, AnswerOnPi5Signs);
    plan.Labels(22, Symbol, Regular, AnswerOnPi5Signs2);
    plan.Labels(20, Times, Italic, AnswerOnPi5Names);
}

// ā' on Π4 through ā'' parallel to ā1'.
void AnswerOnPi4() {
    plan.Line(LinkPen, AEnd2, Answer);
    plan.Line(DepthPen, New6, AEnd2);
    plan.Line(DepthPen, New4, AEnd1);
    plan.Line(RedSoughtPen, AEnd1, AEnd2);
    plan.Dot(Answer, Red);
    plan.Dots(DotPen, ColorBrush(White), {AEnd1, AEnd2, New4, New6});
    plan.LabelBar(AEnd1, 65, 81, -4);
    plan.Labels(20, Times, Italic, AnswerOnPi4Names);
}

// a': Σ' moved away from the axis by the shift between ā1' and ā'.
void AnswerPlan() {
    plan.Line(RedSoughtPen, Moved2, Moved3);
    plan.Line(DepthPen, A4, Moved4);
    plan.Line(DepthPen, A6, Moved6);
    plan.Dots(DotPen, NoBrush, {Moved4, Moved6, A4, A6});
    plan.Labels(20, Times, Italic, AnswerPlanNames);
}

// The answer's frontal projection, a'' over the given line.
void AnswerFront() {
    front.Line(RedSoughtPen, A4, A5);
    front.Dots(DotPen, NoBrush, {A6, A4});
}

// clang-format off
const StepRoutine Steps[] = {Given, LineOfSigmaA1, NewAxisX1, ViewOnPi4, NewAxisX2, ViewOnPi5, ChordAB,
                             BisectorN, DistanceDelta, AnswerOnPi5, AnswerOnPi4, AnswerPlan, AnswerFront};
// clang-format on

}  // namespace

void Illustration14_65() { RunStep(Steps); }

ProblemPoints equidistant_line_in_plane::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
