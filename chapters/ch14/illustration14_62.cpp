// 14.62: the line a parallel to the plane Σ (Σ ⊥ Π2) whose points are
// equidistant from A, B and C, and the missing projection C''.  The line is
// perpendicular to the plane Γ(ABC); being parallel to Σ it has a'' ∥ Σ'',
// so the frontal f of Γ through A has f'' ⊥ Σ'', and f ∩ BC gives C''.  On
// Π4 ∥ Σ (X1 ⊥ f'') Γ is the line Γ₄; on Π5 = Γ the triangle shows in true
// shape, and the centre of its circumscribed circle is the point image of a,
// carried back to Π4, the frontal view and the plan.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 250, LeftX = 30;
constexpr double Unit = 3.15;  // design units per unit of the construction


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and every auxiliary view's y) as y, the frontal y as z.
using namespace equidistant_parallel_line;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);
constexpr Pen FoundDotPen = ThinPen(Red);  // the points the construction finds

// ------------------------------------------------------------------- givens
// In units, from LeftX and the ground: Σ'' from its top (at LeftX) down to
// the ground; A, B (level with the top of Σ'') and C' of the triangle.
constexpr double SigmaRise = 50, SigmaRun = 15;
constexpr double ARight = 30, ADepth = 60, ARise = 20, BRight = 50, BDeeper = 15, CRight = 75, CDepth = 30;
// Design lengths: f' on past C'; the link below C' that leads to C''; X1
// ∥ Σ'' this far past the end of f'', reaching back and on; the axis X
// (at the depth of C') from AxisStartX to this far past C'.
constexpr double FPastC = 35, CLinkStub = 20, X1PastF = 20, X1ReachBack = 100, X1ReachOn = 170;
constexpr double AxisStartX = 10, AxisPastC = 50;
// The axis X2 of the Π5 view: the y, and where it starts and ends; C5 this
// far along it; a'' this far each way from 2''.
constexpr double X2Y = 360, X2From = 400, X2To = 780, C5AlongX2 = 70, ALineReach = 95;
// The bisectors drawn from the sides' midpoints past O5, a4 from 3 past 2
// and a1 from 3 past 2, as shares of the way from the first point named.
constexpr double BisectorPastO5 = 1.2, A4Reach = 1.7, A1Reach = 1.9;

// Σ'', to which f'' is perpendicular and X1 parallel.
double SigmaFront() { return front.Slope(S0, S1); }
// Γ₄, the edge B₄C₄.
double GammaEdge4() { return plan.Slope(B4, C4); }
// C₅A₅ and B₅A₅, whose perpendicular bisectors meet in O₅.
double SlopeCA5() { return plan.Slope(C5, A5); }
double SlopeBA5() { return plan.Slope(B5, A5); }

// -------------------------------------------------------------- construction
// Σ'', A, B and C' given.  The plane Γ of the triangle holds the frontal f
// through A with f'' ⊥ Σ''; its point 1 on BC gives C''.  On Π4 (X1 ∥ Σ'',
// so Π4 ⊥ Σ and f) Γ is the edge Γ₄; on Π5 ∥ Γ the triangle is true, and
// the centre O₅ of its circumcircle is the image of a.  2₄ on Γ₄ and a₄ ⊥ Γ₄
// through it (a ∥ Σ) meet X1 in 3₄; 2 and 3 carried back give a'' and a'.
void Construct() {
    front.Set(S0, LeftX, GroundY - SigmaRise * Unit);
    front.Set(S1, P[S0].x + SigmaRun * Unit, GroundY);
    P[A] = Pt3{LeftX + ARight * Unit, GroundY + ADepth * Unit, GroundY - ARise * Unit};
    P[B] = Pt3{LeftX + BRight * Unit, P[A].y + BDeeper * Unit, P[S0].z};
    plan.Set(C, LeftX + CRight * Unit, GroundY + CDepth * Unit);
    // f through A, and C'' from its point 1 on BC.
    const double sigmaFront = SigmaFront(), normal = -1 / sigmaFront;
    front.Meet(FFoot, S0, sigmaFront, A, -1 / sigmaFront);
    front.PointAtX(FEnd, A, normal, P[C].x);
    plan.Set(One, PointAtY(plan.Stored(B), plan.Slope(B, C), P[A].y));
    front.PointAtX(One, A, normal, P[One].x);
    front.PointAtX(C, B, front.Slope(B, One), P[C].x);
    // Π4: links ⊥ X1, the depths below C' carried along them.
    front.Set(Axis1, PointAlong(front.Stored(FEnd), -1 / sigmaFront, X1PastF, LargerX));
    P[Axis1].y = P[Axis1].z;
    plan.Set(X1Lo, PointAlong(plan.Stored(Axis1), sigmaFront, X1ReachBack, SmallerX));
    plan.Set(X1Hi, PointAlong(plan.Stored(Axis1), sigmaFront, X1ReachOn, LargerX));
    plan.Set(A4Foot, plan.Stored(Axis1));
    plan.Set(B4Foot, Meet(front.Stored(B), normal, plan.Stored(Axis1), sigmaFront));
    plan.Set(C4, Meet(front.Stored(C), normal, plan.Stored(Axis1), sigmaFront));
    plan.Set(A4, PointAlong(plan.Stored(A4Foot), normal, P[A].y - P[C].y, LargerX));
    plan.Set(B4, PointAlong(plan.Stored(B4Foot), normal, P[B].y - P[C].y, LargerX));
    // Π5: the Π4 images along X2, the distances of the frontal images from
    // X1 below it.
    const double x0 = X2From + C5AlongX2;
    plan.Set(C5, x0, X2Y + Distance(plan.Stored(C4), front.Stored(C)));
    plan.Set(A5, x0 + Distance(plan, C4, A4), X2Y + Distance(plan.Stored(A4Foot), front.Stored(A)));
    plan.Set(B5, x0 + Distance(plan, C4, B4), X2Y + Distance(plan.Stored(B4Foot), front.Stored(B)));
    // O₅ where the perpendicular bisectors of C₅A₅ and B₅A₅ meet.
    plan.Midpoint(MidCA, C5, A5);
    plan.Midpoint(MidBA, B5, A5);
    plan.Meet(O5, MidCA, -1 / SlopeCA5(), MidBA, -1 / SlopeBA5());
    plan.Midpoint(CaTickC, C5, MidCA);
    plan.Midpoint(CaTickA, MidCA, A5);
    plan.Midpoint(BaTickB, B5, MidBA);
    plan.Midpoint(BaTickA, MidBA, A5);
    plan.PointAt(CaBisectorEnd, MidCA, O5, BisectorPastO5);
    plan.PointAt(BaBisectorEnd, MidBA, O5, BisectorPastO5);
    // 2₄ at O₅'s distance along X2 from C₄ on Γ₄; a₄ ⊥ Γ₄ meets X1 in 3₄.
    const double gammaEdge4 = GammaEdge4();
    plan.Set(Two4, PointAlong(plan.Stored(C4), gammaEdge4, P[O5].x - P[C5].x, LargerX));
    plan.Meet(Three4, Axis1, sigmaFront, Two4, -1 / gammaEdge4);
    plan.PointAt(A4End, Three4, Two4, A4Reach);
    // 2'' at O₅'s distance from X2, a'' ∥ Σ'' through it; 2' at the depth
    // read on Π4; 3 on a'' and on the axis X.
    plan.Meet(TwoFoot, Two4, normal, Axis1, sigmaFront);
    front.Set(Two, PointAlong(plan.Stored(TwoFoot), normal, P[O5].y - X2Y, SmallerX));
    front.Set(A2Lo, PointAlong(front.Stored(Two), sigmaFront, ALineReach, SmallerX));
    front.Set(A2Hi, PointAlong(front.Stored(Two), sigmaFront, ALineReach, LargerX));
    P[Two].y = P[C].y + Distance(plan, TwoFoot, Two4);
    front.Set(Three, Meet(front.Stored(Two), sigmaFront, plan.Stored(Three4), normal));
    P[Three].y = P[C].y;
    plan.PointAt(A1End, Three, Two, A1Reach);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{A, -16, -21, "A''"}, {B, -7, -23, "B''"}, {S0, 27, 9, "''"}};
constexpr TableLabel GivenPlanNames[] = {{A, -22, -12, "A'"}, {B, 9, -7, "B'"}, {C, 3, 3, "C'"}};
constexpr TableLabel GivenFrontSigns[] = {{S0, 17, 10, "S"}};
constexpr TableLabel FrontalThroughAFrontNames[] = {{A, 30, -35, "f''"}};
constexpr TableLabel FrontalThroughAPlanNumbers[] = {{One, 3, 3, "1'"}};
constexpr TableLabel PointOneFrontNumbers[] = {{One, -18, 6, "1''"}};
constexpr TableLabel FrontOfCNames[] = {{C, 7, 0, "C''"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1Lo, 9, -12, "1"}};
constexpr TableLabel ViewOnPi4Names[] = {{C4, 10, -12, "C'"},
                                         {A4, 10, -12, "A'"},
                                         {B4, 10, -12, "B'"},
                                         {C4, 41, -67, "'"}};
constexpr TableLabel ViewOnPi4Signs[] = {{C4, 30, -67, "G"}};
constexpr TableLabel ViewOnPi5PlanNames[] = {{C5, -28, -12, "C''"}, {A5, 12, -3, "A''"}, {B5, 0, 7, "B''"}};
constexpr TableLabel CircumcentreO5Names[] = {{O5, 10, -10, "a''"}};
constexpr TableLabel PointTwoOnPi4Numbers[] = {{Two4, 10, -15, "2'"}};
constexpr TableLabel LineAOnPi4Numbers[] = {{Three4, 5, -18, "3'"}};
constexpr TableLabel LineAOnPi4Names[] = {{A4End, -15, -25, "a'"}};
constexpr TableLabel LineAFrontNumbers[] = {{Two, 5, -20, "2''"}};
constexpr TableLabel LineAFrontNames[] = {{A2Hi, -2, -45, "a''"}};
constexpr TableLabel PointTwoPlanNumbers[] = {{Two, 7, -12, "2'"}};
constexpr TableLabel PointThreeFrontNumbers[] = {{Three, 5, -19, "3''"}};
constexpr TableLabel PointThreePlanNumbers[] = {{Three, -15, -17, "3'"}};
constexpr TableLabel LineAPlanNames[] = {{A1End, -5, 3, "a'"}};

void Given() {
    Construct();
    SetCaption("    14.62  Параллельная  плоскости  равноудалённая  от  точек  прямая");
    front.Line(GivenPen, S0, S1);
    TwoViewLink(LinkPen, front, plan, A);
    TwoViewLink(LinkPen, front, plan, B);
    plan.Line(LinkPen, plan.Stored(C), Pt{P[C].x, P[C].y - CLinkStub});
    front.Dots(DotPen, NoBrush, {A, B});
    plan.Dots(DotPen, NoBrush, {A, B, C});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    front.Labels(22, Symbol, Regular, GivenFrontSigns);
    Text14_62Page1();
}

void TrianglePlan() {
    plan.Path(GivenPen, {A, B, C, A});
    plan.Dots(DotPen, NoBrush, {A, B, C});
    Text14_62Page2();
}

// The frontal f of Γ through A, with f'' ⊥ Σ''.
void FrontalThroughA() {
    const double sigmaFront = SigmaFront();
    plan.Line(FrontalPen, plan.Stored(A), Pt{P[C].x + FPastC, P[A].y});
    front.Line(FrontalPen, FEnd, FFoot);
    front.RightAngleSign(SignAlongSlopes{front.Stored(FFoot), -1 / sigmaFront, sigmaFront, 1, -1, 11}, 2);
    front.Dots(DotPen, ColorBrush(White), {A});
    plan.Dots(DotPen, ColorBrush(White), {A, One});
    front.Labels(20, Times, Italic, FrontalThroughAFrontNames);
    plan.Labels(20, Times, Italic, {{{P[C].x, P[A].y}, 20, -25, "f'"}});
    plan.Labels(16, Times, Regular, FrontalThroughAPlanNumbers);
}

void PointOneFront() {
    TwoViewLink(LinkPen, plan, front, One);
    front.Dots(DotPen, NoBrush, {One});
    plan.Dots(DotPen, NoBrush, {One});
    front.Labels(16, Times, Regular, PointOneFrontNumbers);
}

// C'' on B''1''.
void FrontOfC() {
    front.Line(GivenPen, B, C);
    LineBetweenViews(LinkPen, plan, Pt{P[C].x, P[C].y - CLinkStub}, front, front.Stored(C));
    front.Dots(DotPen, NoBrush, {One, C, B});
    front.Labels(20, Times, Italic, FrontOfCNames);
}

void TriangleFront() {
    front.Path(GivenPen, {B, A, C});
    front.Dots(DotPen, NoBrush, {B, C, A});
    Text14_62Page3();
}

// The axis X and the new axis X1 ⊥ f'' (parallel to Σ'').
void NewAxisX1() {
    plan.Line(SignPen, Pt{AxisStartX, P[C].y}, Pt{P[C].x + AxisPastC, P[C].y});
    plan.Line(SignPen, X1Lo, X1Hi);
    front.Line(LinkPen, FEnd, Axis1);
    plan.Dots(DotPen, NoBrush, {C});
    plan.Labels(20, Times, Regular, {{{15, P[C].y}, 0, 3, "X"}, {plan.Stored(X1Lo), -5, -22, "X"}});
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
}

// The Π4 view: links perpendicular to X1, the depths carried along them.
void ViewOnPi4() {
    LineBetweenViews(LinkPen, front, B, plan, B4Foot);
    LineBetweenViews(LinkPen, front, C, plan, C4);
    plan.Line(DepthPen, A4Foot, A4);
    plan.Line(DepthPen, B4Foot, B4);
    plan.Line(DepthPen, plan.Stored(A), Pt{P[A].x, P[C].y});
    plan.Line(DepthPen, plan.Stored(B), Pt{P[B].x, P[C].y});
    plan.Line(GivenPen, B4, C4);
    front.Dots(DotPen, NoBrush, {A, B});
    plan.Dots(DotPen, NoBrush, {A, B});
    front.Dots(DotPen, NoBrush, {C});
    plan.Dots(DotPen, NoBrush, {A4, B4, C4});
    plan.LabelBar(C4, 10, 28, -12);
    plan.LabelBar(A4, 10, 27, -12);
    plan.LabelBar(B4, 10, 27, -12);
    plan.LabelBar(C4, 30, 48, -67);
    plan.Labels(20, Times, Italic, ViewOnPi4Names);
    plan.Labels(22, Symbol, Regular, ViewOnPi4Signs);
}

void NewAxisX2() {
    front.Line(SignPen, Pt{X2From, X2Y}, Pt{X2To, X2Y});
    front.Labels(20, Times, Regular, {{{X2From, X2Y}, 8, 2, "X"}});
    front.Labels(15, Times, Regular, {{{X2From, X2Y}, 23, 12, "2"}});
}

// The Π5 view, Γ itself: the Π4 images laid along X2, the distances of the
// frontal images from X1 laid off below it.
void ViewOnPi5() {
    for (int p : {C5, A5, B5}) LineBetweenViews(LinkPen, front, Pt{P[p].x, X2Y}, plan, plan.Stored(p));
    Select(DotPen);
    for (int p : {C5, A5, B5}) front.Dot(Pt{P[p].x, X2Y});
    plan.Dots({C5, A5, B5});
    const Pt cOnX2 = Pt{P[C5].x, X2Y}, aOnX2 = Pt{P[A5].x, X2Y}, bOnX2 = Pt{P[B5].x, X2Y};
    front.LabelBar(cOnX2, 10, 28, 5);
    front.LabelBar(aOnX2, 10, 27, 5);
    front.LabelBar(bOnX2, -22, -5, 5);
    plan.LabelBar(C5, -28, -8, -12);
    plan.LabelBar(A5, 12, 31, -3);
    plan.LabelBar(B5, 0, 20, 7);
    front.Labels(20, Times, Italic, {{cOnX2, 10, 5, "C'"}, {aOnX2, 10, 5, "A'"}, {bOnX2, -22, 5, "B'"}});
    plan.Labels(20, Times, Italic, ViewOnPi5PlanNames);
}

void TriangleOnPi5() {
    plan.Path(GivenPen, {C5, A5, B5, C5});
    plan.Dots(DotPen, NoBrush, {C5, A5, B5});
}

// O₅, the centre of the circle through A₅, B₅, C₅: the image of a.
void CircumcentreO5() {
    const double slope5 = SlopeCA5(), slope6 = SlopeBA5();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(MidCA), -1 / slope5, slope5, 1, 1, 11}, 2);
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(MidBA), -1 / slope6, slope6, -1, -1, 11}, 2);
    for (int t : {CaTickC, CaTickA}) {
        plan.Tick(t, 3, -7, -3, 7);
        plan.Tick(t, 7, -4, 1, 11);
    }
    for (int t : {BaTickB, BaTickA}) plan.Tick(t, -3, -7, 3, 7);
    plan.LabelBar(O5, 10, 28, -9);
    plan.Line(RedBisectorPen, MidCA, CaBisectorEnd);
    plan.Line(RedBisectorPen, MidBA, BaBisectorEnd);
    plan.Dot(O5, Teal);
    plan.Labels(20, Times, Italic, CircumcentreO5Names);
}

// 2₄, the point of a on Π4, at O₅'s distance along X2 from C₄ on Γ₄.
void PointTwoOnPi4() {
    const Pt onX2 = Pt{P[O5].x, X2Y};
    plan.Line(LinkPen, plan.Stored(O5), onX2);
    plan.Dots(ThinPen(Teal), NoBrush, {O5});
    plan.Dots(FoundDotPen, ColorBrush(White), {Two4});
    plan.Dot(onX2);
    plan.LabelBar(onX2, -16, -5, 5);
    plan.LabelBar(Two4, 9, 20, -15);
    plan.Labels(16, Times, Regular, {{onX2, -15, 5, "2'"}});
    plan.Labels(16, Times, Regular, PointTwoOnPi4Numbers);
}

// a₄ ⊥ Γ₄ through 2₄, meeting X1 in 3₄.
void LineAOnPi4() {
    const double gammaEdge4 = GammaEdge4();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(Two4), -1 / gammaEdge4, gammaEdge4, -1, 1, 11}, 2);
    plan.LabelBar(Three4, 5, 15, -18);
    plan.LabelBar(A4End, -15, 1, -24);
    plan.Line(SoughtPen, A4End, Three4);
    plan.Dots(FoundDotPen, ColorBrush(White), {Two4, Three4});
    plan.Labels(16, Times, Regular, LineAOnPi4Numbers);
    plan.Labels(20, Times, Italic, LineAOnPi4Names);
}

// 2'' at O₅'s distance from X2, and a'' through it parallel to Σ''.
void LineAFront() {
    LineBetweenViews(LinkPen, plan, Two4, front, Two);
    front.Line(SoughtPen, A2Lo, A2Hi);
    front.Dots(FoundDotPen, NoBrush, {Two});
    plan.Dots(FoundDotPen, NoBrush, {Two4});
    front.Labels(16, Times, Regular, LineAFrontNumbers);
    front.Labels(20, Times, Italic, LineAFrontNames);
}

// 2' at the depth read on Π4.
void PointTwoPlan() {
    TwoViewLink(LinkPen, front, plan, Two);
    front.Dots(FoundDotPen, NoBrush, {Two});
    plan.Dots(FoundDotPen, NoBrush, {Two});
    plan.Labels(16, Times, Regular, PointTwoPlanNumbers);
}

// 3, the point of a in the frontal plane: 3'' on a'', 3' on the axis X.
void PointThree() {
    plan.Path(LinkPen, {plan.Stored(Three4), front.Stored(Three), plan.Stored(Three)});
    plan.Dots(FoundDotPen, NoBrush, {Three4, Three});
    front.Dots(FoundDotPen, NoBrush, {Three});
    front.Labels(16, Times, Regular, PointThreeFrontNumbers);
    plan.Labels(16, Times, Regular, PointThreePlanNumbers);
}

// a' through 3' and 2'.
void LineAPlan() {
    plan.Line(SoughtPen, Three, A1End);
    plan.Dots(FoundDotPen, NoBrush, {Two, Three});
    plan.Labels(20, Times, Italic, LineAPlanNames);
}

const StepRoutine Steps[] = {Given,         TrianglePlan, FrontalThroughA, PointOneFront, FrontOfC,      TriangleFront,
                             NewAxisX1,     ViewOnPi4,    NewAxisX2,       ViewOnPi5,     TriangleOnPi5, CircumcentreO5,
                             PointTwoOnPi4, LineAOnPi4,   LineAFront,      PointTwoPlan,  PointThree,    LineAPlan};

}  // namespace

void Illustration14_62() { RunStep(Steps); }

ProblemPoints equidistant_parallel_line::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
