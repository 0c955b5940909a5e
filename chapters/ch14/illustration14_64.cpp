// 14.64: the point of the line a equidistant from the frontal f1 and the
// plane Σ(A, f), where f ∥ f1 and f'' = f1''.  Such points lie on a parabolic
// cylinder Φ with generators parallel to f; on Π4 ⊥ f it projects to the
// parabola with focus f̄1' and directrix Σ̄'.  The new view is moved with its
// axis to a free place on the right (a change of planes combined with a
// plane-parallel displacement); P̄' = ā' ∩ Φ̄' is carried back to a' and a''.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"


namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 340, LeftX = 50;
constexpr double Unit = 3.0;  // design units per unit of the construction


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and the new view's y) as y, the frontal y as z.
using namespace parabola_point;
PointTable<PointCount> Table;

const View front(DesignUnits, Table, Projection::Front);
const View plan(DesignUnits, Table, Projection::Plan);

// ------------------------------------------------------------------- givens
// In units: f from its start (below the axis, above it) to its end; f1
// deeper by FDeeper, its front f''; a from its start (right of f's, on the
// axis in the plan, above the end of f'') to its end; A right of f's end,
// nearer, higher.
constexpr double FDepth = 20, FRise = 30, FRight = 90, FRiseOn = 30, FDeeper = 30;
constexpr double AStartRight = 10, AStartAboveF = 10, AEndLeftOfF = 5, AEndDeeper = 10, AEndDrop = 8;
constexpr double PointARightOfF = 10, PointANearer = 5, PointARise = 15;
// The share of a at which its point OnA is taken.
constexpr double OnAShare = 0.55;
// X1 ⊥ f'' this far past the end of f'', reaching back and on; the axis X
// drawn from AxisStartX to this far past A.
constexpr double X1PastF = 80, X1ReachBack = 115, X1ReachOn = 130, AxisStartX = 10, AxisPastA = 30;
// The moved axis X1 from this x at the height of X, Ā' this far along it.
constexpr double MovedAxisX = 440, NewAAlongMovedAxis = 80;
// The figure places P̄', where ā' meets the parabola as it is drawn, this
// share along ā' from its end.
constexpr double PShareOnA = 0.175;
// Σ̄' drawn from Ā past F̄ and from F̄ past Ā, ā' from 4̄ past its point on
// a, at these shares of the way; the ticks of the vertex's two halves at
// these shares from the foot on Σ̄' and from the focus.
constexpr double SigmaPastF = 1.2, SigmaPastA = 3.2, APastPoint = 1.5, FootTickShare = 0.55, FocusTickShare = 0.45;

constexpr Pen CurvePen = ThickPen(Purple);

// f'', to which X1 is perpendicular.
double FrontSlopeF() { return front.Slope(F0, F1); }
// Σ̄', from the new A to the new f: the directrix.
double DirectrixSlope() { return plan.Slope(NewA, NewF); }
// The foot of a point of the new view on the moved axis, and of a plan
// point on X.
Pt OnMovedAxis(int i) { return {Table[i].x, Table[Shifted].y}; }
Pt OnAxisX(int i) { return {Table[i].x, AxisY}; }

// -------------------------------------------------------------- construction
// f, f1, a and A given.  On Π4 (X1 ⊥ f'', moved off to the right at the
// height of X) f is the point f̄', f1 the focus and Σ the directrix Σ̄'
// through Ā' and f̄'; the feet on X1 keep their distances from A's, the
// depths below X are laid off below the moved axis.  The vertex lies midway
// between the focus and Σ̄'; where ā' meets the parabola is P̄', carried
// back to a' and a''.
void Construct() {
    const Pt3 f0 = {LeftX, AxisY + FDepth * Unit, AxisY - FRise * Unit};
    const Pt3 f1 = {f0.x + FRight * Unit, f0.y, f0.z - FRiseOn * Unit};
    Table[F0] = f0;
    Table[F1] = f1;
    Table[G2] = {f0.x, f0.y + FDeeper * Unit, f0.z};
    Table[G3] = {f1.x, Table[G2].y, f1.z};
    Table[A4] = {f0.x + AStartRight * Unit, AxisY, f1.z - AStartAboveF * Unit};
    Table[A5] = {f1.x - AEndLeftOfF * Unit, Table[G2].y + AEndDeeper * Unit, Table[A4].z + AEndDrop * Unit};
    Table[PA] = {f1.x + PointARightOfF * Unit, f0.y - PointANearer * Unit, f0.z - PointARise * Unit};
    // X1 and the feet of the links to it, parallel to f''.
    const double frontSlopeF = FrontSlopeF(), normal = -1 / frontSlopeF;
    front.Set(Axis1, PointAlong(front.Stored(F1), frontSlopeF, X1PastF, LargerX));
    Table[Axis1].y = Table[Axis1].z;
    plan.Set(X1Lo, PointAlong(plan.Stored(Axis1), normal, X1ReachBack, SmallerX));
    plan.Set(X1Hi, PointAlong(plan.Stored(Axis1), normal, X1ReachOn, LargerX));
    plan.Set(FootA, Meet(front.Stored(PA), frontSlopeF, plan.Stored(Axis1), normal));
    plan.Set(Foot4, Meet(front.Stored(A4), frontSlopeF, plan.Stored(Axis1), normal));
    front.PointAt(OnA, A4, A5, OnAShare);
    plan.PointAt(OnA, A4, A5, OnAShare);
    plan.Set(OnAFoot, Meet(front.Stored(OnA), frontSlopeF, plan.Stored(Axis1), normal));
    // The moved axis, the feet along it at their distances from A's foot,
    // the depths below X below it.
    plan.Set(Shifted, MovedAxisX, AxisY);
    const double newAX = Table[Shifted].x + NewAAlongMovedAxis;
    // A point of the new view: its foot `along` past Ā''s on the moved
    // axis, its depth below it that of `depthOf` below X (A4 lies on X).
    const auto layOff = [](int into, double x, int depthOf) {
        plan.Set(into, x, Table[Shifted].y + Table[depthOf].y - Table[A4].y);
    };
    layOff(NewA, newAX, PA);
    layOff(NewF, newAX + Distance(plan, Axis1, FootA), F0);
    layOff(Focus, Table[NewF].x, G2);
    layOff(NewOnA, newAX + Distance(plan, OnAFoot, FootA), OnA);
    layOff(New4, newAX + Distance(plan, Foot4, FootA), A4);
    plan.PointAt(SigmaLo, NewF, NewA, SigmaPastF);
    plan.PointAt(SigmaHi, NewA, NewF, SigmaPastA);
    plan.PointAt(AEnd, New4, NewOnA, APastPoint);
    // The parabola's axis: the perpendicular from the focus to Σ̄', the
    // vertex midway.
    const double directrix = DirectrixSlope();
    plan.Meet(SigmaFoot, Focus, -1 / directrix, NewA, directrix);
    plan.Midpoint(Vertex, SigmaFoot, Focus);
    plan.PointAt(FootTick, SigmaFoot, Vertex, FootTickShare);
    plan.PointAt(FocusTick, Focus, Vertex, FocusTickShare);
    // P̄', and P' on a' at its depth, P'' on a''.
    plan.PointAt(NewP, AEnd, New4, PShareOnA);
    plan.Set(P, PointAtY(plan.Stored(A4), plan.Slope(A4, A5), Table[NewP].y));
    front.PointAtX(P, A4, front.Slope(A4, A5), Table[P].x);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{F1, -185, 21, "f'' = f''"}, {A4, 60, -16, "a''"}, {PA, 10, -5, "A''"}};
constexpr TableLabel GivenPlanNames[] = {{F1, -50, -25, "f'"},
                                         {G2, 40, 3, "f'"},
                                         {A4, 40, 7, "a'"},
                                         {PA, 10, -12, "A'"}};
constexpr TableLabel GivenFrontIndices[] = {{F1, -177, 31, "1"}};
constexpr TableLabel GivenPlanIndices[] = {{G2, 48, 13, "1"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1Lo, 7, -14, "1"}};
constexpr TableLabel MovedAxisNames[] = {{Shifted, 5, 3, "X"}};
constexpr TableLabel MovedAxisIndices[] = {{Shifted, 19, 12, "1"}};
constexpr TableLabel NewViewNames[] = {{NewA, -7, 6, "A'"},
                                       {NewF, -22, 4, "f'"},
                                       {SigmaHi, 21, -10, "'"},
                                       {New4, -15, 40, "a'"},
                                       {Focus, -7, 8, "f'"}};
constexpr TableLabel NewViewSigns[] = {{SigmaHi, 10, -10, "S"}};
constexpr TableLabel NewViewIndices[] = {{Focus, 2, 18, "1"}};
constexpr TableLabel ParabolaSigns[] = {{AEnd, 63, 10, "F"}};
constexpr TableLabel ParabolaNames[] = {{AEnd, 76, 10, "'"}};
constexpr TableLabel NewPointPNames[] = {{NewP, 10, -12, "P'"}};
constexpr TableLabel PlanOfPNames[] = {{P, 7, -20, "P'"}};
constexpr TableLabel FrontOfPNames[] = {{P, 7, 4, "P''"}};

void Given() {
    Construct();
    SetCaption("    14.64  Равноудалённая  от  плоскости  и  прямой  точка  прямой");
    front.Line(GivenPen, F0, F1);
    plan.Line(GivenPen, F0, F1);
    plan.Line(GivenPen, G2, G3);
    front.Line(GivenPen, A4, A5);
    plan.Line(GivenPen, A4, A5);
    LineBetweenViews(LinkPen, front, F0, plan, G2);
    TwoViewLink(LinkPen, front, plan, PA);
    TwoViewLink(LinkPen, front, plan, A4);
    front.Dots(DotPen, NoBrush, {PA, F0, A4});
    plan.Dots(DotPen, NoBrush, {PA, F0, G2, A4});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    front.Labels(15, Times, Regular, GivenFrontIndices);
    plan.Labels(15, Times, Regular, GivenPlanIndices);
    Text14_64Page1();
}

// The new axis X1 ⊥ f''.
void NewAxisX1() {
    plan.Line(SignPen, X1Lo, X1Hi);
    front.Line(SignPen, Pt{AxisStartX, AxisY}, Pt{Table[PA].x + AxisPastA, AxisY});
    plan.Dots(DotPen, NoBrush, {A4});
    front.Labels(20, Times, Regular, {{{15, AxisY}, 0, 3, "X"}});
    plan.Labels(20, Times, Regular, {{plan.Stored(X1Lo), -7, -23, "X"}});
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
    Text14_64Page2();
}

// The links to X1, parallel to f''.
void LinksToX1() {
    LineBetweenViews(LinkPen, front, PA, plan, FootA);
    LineBetweenViews(LinkPen, front, F1, plan, Axis1);
    LineBetweenViews(LinkPen, front, A4, plan, Foot4);
    plan.Path(LinkPen, {plan.Stored(OnA), front.Stored(OnA), plan.Stored(OnAFoot)});
    front.Dots(DotPen, NoBrush, {PA, A4, OnA});
    plan.Dots(DotPen, NoBrush, {OnA, Foot4});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Axis1, FootA, OnAFoot}, 2);
}

// The moved axis X1, up to the right edge.
void MovedAxis() {
    Select(SignPen);
    plan.Line(plan.Stored(Shifted), WindowEdge::Right);
    plan.Labels(20, Times, Regular, MovedAxisNames);
    plan.Labels(15, Times, Regular, MovedAxisIndices);
    Text14_64Page3();
}

// The feet laid off along the moved axis at their distances from A's.
void FeetOnMovedAxis() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {OnMovedAxis(NewA), OnMovedAxis(NewF), OnMovedAxis(NewOnA)}, 2);
    plan.Dots(DotPen, ColorBrush(White), {OnMovedAxis(New4)});
}

// The new view: the depths below the axis X laid off below the moved axis.
void NewView() {
    plan.Line(DepthPen, OnMovedAxis(NewA), plan.Stored(NewA));
    LineBetweenViews(DepthPen, plan, plan.Stored(PA), front, OnAxisX(PA));
    plan.Line(DepthPen, OnMovedAxis(NewF), plan.Stored(Focus));
    LineBetweenViews(DepthPen, plan, plan.Stored(G2), front, OnAxisX(F0));
    LineBetweenViews(DepthPen, plan, plan.Stored(OnA), front, OnAxisX(OnA));
    plan.Line(DepthPen, OnMovedAxis(NewOnA), plan.Stored(NewOnA));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {OnMovedAxis(NewA), OnMovedAxis(NewF), OnMovedAxis(NewOnA)}, 2);
    plan.Line(GivenPen, SigmaLo, SigmaHi);
    plan.Line(GivenPen, AEnd, New4);
    plan.Dots(DotPen, ColorBrush(White), {NewA, PA, NewF, F0, G2, OnA, NewOnA, New4});
    plan.Dots(DotPen, ColorBrush(DarkBlue), {Focus});
    Select(SignPen);
    plan.LabelBar(NewA, -7, 9, 7);
    plan.LabelBar(NewF, -22, -6, 4);
    plan.LabelBar(SigmaHi, 10, 27, -9);
    plan.LabelBar(New4, -15, 0, 41);
    plan.LabelBar(Focus, -7, 9, 8);
    plan.Labels(20, Times, Italic, NewViewNames);
    plan.Labels(22, Symbol, Regular, NewViewSigns);
    plan.Labels(15, Times, Regular, NewViewIndices);
}

// The perpendicular from the focus to the directrix Σ̄'.
void PerpendicularToDirectrix() {
    const double directrix = DirectrixSlope();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(SigmaFoot), -1 / directrix, directrix, -1, 1, 11}, 2);
    plan.Line(ThinPen(Red), Focus, SigmaFoot);
    plan.Dots(DotPen, ColorBrush(DarkBlue), {Focus});
}

// The vertex midway, with the equal halves ticked.
void VertexMidway() {
    Select(SignPen);
    plan.Tick(FootTick, -5, 0, 5, 0);
    plan.Tick(FocusTick, -3, 0, 6, 0);
    plan.Dots(ThinPen(Red), ColorBrush(White), {Vertex}, 2);
}

// The parabola Φ̄' of focus f̄1' and vertex 61.
void Parabola() {
    Select(CurvePen);
    plan.ParabolaByFocus(plan.Stored(Vertex), plan.Stored(Focus), 3.0, 50, 0);
    plan.Dots(ThinPen(Red), NoBrush, {Vertex}, 2);
    plan.LabelBar(AEnd, 63, 81, 11);
    plan.Labels(22, Symbol, Regular, ParabolaSigns);
    plan.Labels(20, Times, Italic, ParabolaNames);
}

// P̄' where ā' meets the parabola.
void NewPointP() {
    plan.Dot(NewP, Red);
    plan.LabelBar(NewP, 11, 25, -11);
    plan.Labels(20, Times, Italic, NewPointPNames);
}

// P' on a' at the depth of P̄'.
void PlanOfP() {
    plan.Line(LinkPen, NewP, P);
    plan.Dots(ThinPen(Red), NoBrush, {NewP, P});
    plan.Labels(20, Times, Italic, PlanOfPNames);
}

// P'' on a''.
void FrontOfP() {
    TwoViewLink(LinkPen, plan, front, P);
    front.Dots(ThinPen(Red), NoBrush, {P});
    plan.Dots(ThinPen(Red), NoBrush, {P});
    front.Labels(20, Times, Italic, FrontOfPNames);
}

const StepRoutine Steps[] = {
    Given,        NewAxisX1, LinksToX1, MovedAxis, FeetOnMovedAxis, NewView, PerpendicularToDirectrix,
    VertexMidway, Parabola,  NewPointP, PlanOfP,   FrontOfP};

}  // namespace

void Illustration14_64() { RunStep(Steps); }

ProblemPoints parabola_point::Points() { return {Table.Xs(), Table.Ys(), Table.Zs()}; }
