// 14.76: the plane through A (on a lateral edge of a quadrilateral pyramid)
// that cuts the pyramid in a parallelogram ABCD.  The plane meets opposite
// faces in parallel lines, so the sides are parallel to the lines in which
// opposite faces meet: m through the apex and the point 1 where the bases of
// Σ and Ω meet, and n through the apex and a point N found with the vertical
// auxiliary plane Γ that cuts Λ and Θ.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// A Greek name in the Symbol face (upright, height h design units) at the
// free point p of a view plus (dx, dy), with its primes in italic Times of the same
// height primeDx units further right ("Σ'", "Γ''"); both fonts released.
void GreekLabel(const View& view, Pt p, double dx, double dy, const char* letter, double primeDx) {
    const char* const primes = "'";
    const double h = 20;
    view.Labels(h, Symbol, Regular, {{p, dx, dy, letter}});
    view.Labels(h, Times, Italic, {{p, dx + primeDx, dy, primes}});
}


using namespace parallelogram_pyramid_section;

// ------------------------------------------------------------- givens
// The projection axis's design y (the base stands on it), the x the drawing
// starts from, and the design units of a unit of the construction.
constexpr double AxisY = 320, LeftX = 130, Unit = 3;
// The base corners in units: C0 at LeftX this far below the axis in the
// plan, the others by their x from LeftX and their depth from C0's.
constexpr double C0Depth = 50;
struct CornerGiven {
    int corner;
    double x, depthFromC0;
};
constexpr CornerGiven OtherCorners[] = {{C1, 105, 5}, {C2, 22, 18}, {C3, 42, -40}};
// The apex (x from LeftX, depth from C0's, height above the axis), in units.
constexpr double ApexX = 37, ApexDepthFromC0 = -12, ApexHeight = 65;
constexpr double AOnEdge = 0.1;  // A on the edge from C2 to the apex, a share of it
// Γ's trace: from C2' moved by GammaFromC2, to GammaBeyondC3 right of C3'.
constexpr Pt GammaFromC2 = {15, 30};
constexpr double GammaBeyondC3 = 90;
// The link line of A drawn from A'' to this short of A'; n drawn 3.8 times
// the apex's distance to N, and Γ ∩ Θ a tenth beyond N.
constexpr double LinkShortOfA = 30, NBeyondApex = 3.8, GammaThetaBeyondN = 1.1;

PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

constexpr Pen RedSidePen = ThickPen(Red);
constexpr Pen FoundDotPen = ThinPen(Red);  // 1 to 5 and N, the points where the planes meet

// Slopes read off the table: the plan of Γ (its trace) and n'.
double GammaPlan() { return plan.Slope(G12, G13); }
double PlanSlopeN() { return plan.Slope(Apex, N); }

// --------------------------------------------------------- construction
// Entry `into` := where the line through `point` of plan slope k meets the
// edge from the apex to `corner`: its plan where the plans meet, its height
// on that edge's front.
void OnEdge(int into, int point, double k, int corner) {
    plan.Meet(into, Apex, plan.Slope(corner, Apex), point, k);
    P[into].z = PointAtX(front.Stored(Apex), front.Slope(corner, Apex), P[into].x).y;
}

// Every point from the givens, in the order the steps show them.
void Construct() {
    P[C0] = {LeftX, AxisY + C0Depth * Unit, AxisY};
    for (const CornerGiven& c : OtherCorners) P[c.corner] = {LeftX + c.x * Unit, P[C0].y + c.depthFromC0 * Unit, AxisY};
    P[Apex] = {LeftX + ApexX * Unit, P[C0].y + ApexDepthFromC0 * Unit, AxisY - ApexHeight * Unit};
    // A on the edge apex-C2, its plan on that edge's plan.
    front.PointAt(A, C2, Apex, AOnEdge);
    plan.PointAtX(A, Apex, plan.Slope(Apex, C2), P[A].x);
    // 1, where the bases of the opposite faces Σ and Ω meet (on the base
    // line); m through the apex and 1, and B on the edge apex-C1 with AB ∥ m
    // (met in both views).
    plan.Meet(One, C0, plan.Slope(C0, C3), C1, plan.Slope(C1, C2));
    P[One].z = AxisY;
    plan.Meet(B, A, plan.Slope(One, Apex), Apex, plan.Slope(C1, Apex));
    front.Meet(B, A, front.Slope(One, Apex), Apex, front.Slope(C1, Apex));
    // The vertical plane Γ; 2 and 5 where it meets the base sides of Λ and
    // Θ (on the base line), 3 and 4 where it meets their edges.
    plan.Set(G12, P[C2].x + GammaFromC2.x, P[C2].y + GammaFromC2.y);
    plan.Set(G13, P[C3].x + GammaBeyondC3, P[C3].y);
    plan.Meet(Two, C2, plan.Slope(C0, C2), G12, GammaPlan());
    plan.Meet(Five, C3, plan.Slope(C3, C1), G12, GammaPlan());
    P[Two].z = P[Five].z = AxisY;
    OnEdge(Three, G12, GammaPlan(), C0);
    OnEdge(Four, G12, GammaPlan(), C1);
    // N where Γ ∩ Θ meets Γ ∩ Λ: a point of n = Λ ∩ Θ, its plan on Γ's.
    front.Meet(N, Two, front.Slope(Two, Three), Five, front.Slope(Five, Four));
    plan.PointAtX(N, G12, GammaPlan(), P[N].x);
    front.PointAt(NPast, Five, N, GammaThetaBeyondN);
    P[NEnd] = PointAt(P[Apex], P[N], NBeyondApex);
    // C on the edge apex-C3 with BC ∥ n, D on the edge apex-C0 with AD ∥ n.
    const double frontSlopeN = front.Slope(Apex, NEnd);
    plan.Meet(C, B, PlanSlopeN(), Apex, plan.Slope(Apex, C3));
    P[C].z = Meet(front.Stored(B), frontSlopeN, front.Stored(Apex), front.Slope(Apex, C3)).y;
    plan.Meet(D, A, PlanSlopeN(), Apex, plan.Slope(C0, Apex));
    P[D].z = Meet(front.Stored(A), frontSlopeN, front.Stored(Apex), front.Slope(C0, Apex)).y;
}

// ---------------------------------------------------------------- steps
// A leader of three corners at design offsets from a plan point: those of
// the faces Σ and Ω (from C2 and C0), of Λ and Θ's traces (from C1 and C0)
// and of 4'.
using Leader = Pt[3];
constexpr Leader SigmaLeader = {{70, -20}, {100, 20}, {120, 20}}, OmegaLeader = {{55, -40}, {40, -70}, {20, -70}};
constexpr Leader LambdaLeader = {{-80, -40}, {-60, -60}, {-40, -60}}, ThetaLeader = {{35, 0}, {-5, -50}, {-25, -50}};
constexpr Leader FourLeader = {{0, 0}, {30, -8}, {50, -8}};
void PlanLeader(int from, const Leader& corners) {
    const Pt p = plan.Stored(from);
    plan.Path(SignPen, {p + corners[0], p + corners[1], p + corners[2]});
}
// The link line of A from A'' to short of A'.
void LinkOfA(Pen pen) { LineBetweenViews(pen, front, front.Stored(A), plan, Pt{P[A].x, P[A].y - LinkShortOfA}); }

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenNames[] = {{A, -20, -20, "A''"}};
constexpr TableLabel PlanOfANames[] = {{A, -7, -26, "A'"}};
constexpr TableLabel PointOnePlanNames[] = {{One, 30, -60, "k'"}, {One, 70, -10, "l'"}};
constexpr TableLabel PointOnePlanNumbers[] = {{One, -18, -10, "1'"}};
constexpr TableLabel PointOneFrontNumbers[] = {{One, -15, -18, "1''"}};
constexpr TableLabel LineMFrontNames[] = {{One, 37, -70, "m''"}};
constexpr TableLabel LineMPlanNames[] = {{One, 63, -40, "m'"}};
constexpr TableLabel VertexBFrontNames[] = {{B, 7, -18, "B''"}};
constexpr TableLabel VertexBPlanNames[] = {{B, -3, 4, "B'"}};
constexpr TableLabel PointsTwoThreePlanNumbers[] = {{Two, 7, -7, "2'"}, {Three, 7, -7, "3'"}};
constexpr TableLabel PointsTwoThreeFrontNumbers[] = {{Two, -16, 3, "2''"}, {Three, 7, -8, "3''"}};
constexpr TableLabel PointsFourFivePlanNumbers[] = {{Four, 37, -25, "4'"}, {Five, 10, -11, "5'"}};
constexpr TableLabel PointsFourFiveFrontNumbers[] = {{Four, 4, -16, "4''"}, {Five, 7, 3, "5''"}};
constexpr TableLabel PointNNames[] = {{N, 7, -19, "N''"}};
constexpr TableLabel LineNFrontNames[] = {{NEnd, 7, -12, "n''"}};
constexpr TableLabel LineNPlanNames[] = {{N, -24, -1, "N'"}};
constexpr TableLabel LineNPlanNames2[] = {{NEnd, 7, -12, "n'"}};
constexpr TableLabel VertexCPlanNames[] = {{C, 7, -15, "C'"}};
constexpr TableLabel VertexCFrontNames[] = {{C, 7, -2, "C''"}};
constexpr TableLabel VertexDPlanNames[] = {{D, -23, -12, "D'"}};
constexpr TableLabel VertexDFrontNames[] = {{D, -27, -12, "D''"}};

void Given() {
    SetCaption("    14.76  Сечение  пирамиды  –  параллелограмм");
    Construct();
    front.Path(GivenPen, {C0, C1, Apex, C0});
    front.Line(GivenPen, Apex, C2);
    plan.Path(GivenPen, {C0, C2, C1, C3, C0});
    for (int c : {C0, C1, C2, C3}) plan.Line(GivenPen, Apex, c);
    front.Line(HiddenPen, Apex, C3);
    front.Dots(DotPen, NoBrush, {A});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenNames);
    Text14_76Page1();
}

// A' on the plan of the edge.
void PlanOfA() {
    LinkOfA(ThickLinkPen);
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots(DotPen, NoBrush, {A});
    plan.Labels(20, Times, Italic, PlanOfANames);
    Text14_76Page2();
}

// 1', where the bases of the opposite faces Σ and Ω meet.
void PointOnePlan() {
    // The link of A goes; the lines it crossed are drawn again.  The edge
    // A''C2'' runs close beside it below A'' and is drawn again from the
    // apex, followed, as at the first step, by the hidden edge from the apex.
    LinkOfA(ErasePen);
    front.Line(GivenPen, Apex, C2);
    front.Line(HiddenPen, Apex, C3);
    front.Line(GivenPen, C0, C1);
    plan.Line(GivenPen, C0, C3);
    plan.Line(GivenPen, Apex, C0);
    plan.Line(FacePen, C0, One);
    plan.Line(FacePen, C2, One);
    PlanLeader(C2, SigmaLeader);
    PlanLeader(C0, OmegaLeader);
    plan.Dots(FoundDotPen, NoBrush, {One});
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots(DotPen, NoBrush, {A});
    GreekLabel(plan, plan.Stored(C2), 105, 1, "W", 13);
    GreekLabel(plan, plan.Stored(C0), 25, -89, "S", 11);
    plan.Labels(20, Times, Italic, PointOnePlanNames);
    plan.Labels(16, Times, Regular, PointOnePlanNumbers);
}

void PointOneFront() {
    front.Line(SignPen, Pt{10, AxisY}, front.Stored(C0));
    TwoViewLink(ThickLinkPen, plan, front, One);
    plan.Dots(FoundDotPen, NoBrush, {One});
    front.Dots(FoundDotPen, NoBrush, {One});
    front.Labels(16, Times, Regular, PointOneFrontNumbers);
}

// m = Σ ∩ Ω, through the apex and 1.
void LineM() {
    front.Line(FacePen, One, Apex);
    plan.Line(FacePen, One, Apex);
    plan.Dots(FoundDotPen, NoBrush, {One});
    front.Dots(FoundDotPen, NoBrush, {One});
    front.Labels(20, Times, Italic, LineMFrontNames);
    plan.Labels(20, Times, Italic, LineMPlanNames);
}

// B on the edge apex-1, with AB ∥ m.
void VertexB() {
    plan.Line(RedSidePen, A, B);
    front.Line(RedSidePen, A, B);
    Select(DotPen);
    for (int p : {A, B}) {
        plan.Dot(p);
        front.Dot(p);
    }
    front.Labels(20, Times, Italic, VertexBFrontNames);
    plan.Labels(20, Times, Italic, VertexBPlanNames);
}

// The vertical plane Γ.
void VerticalPlaneGamma() {
    plan.Line(PlanePen, G12, G13);
    GreekLabel(plan, plan.Stored(G13), 3, 2, "G", 10);
}

// 2 and 3, where Γ meets the base side and the edge of Λ.
void PointsTwoThreePlan() {
    plan.Line(DotPen, C2, Two);
    plan.Line(DotPen, Apex, Three);
    PlanLeader(C1, LambdaLeader);
    PlanLeader(C0, ThetaLeader);
    plan.Dots(FoundDotPen, NoBrush, {Two, Three});
    plan.Labels(16, Times, Regular, PointsTwoThreePlanNumbers);
    GreekLabel(plan, plan.Stored(C1), -55, -80, "Q", 11);
    GreekLabel(plan, plan.Stored(C0), -20, -70, "L", 10);
}

void PointsTwoThreeFront() {
    front.Line(DotPen, Apex, Three);
    TwoViewLink(ThickLinkPen, plan, front, Two);
    TwoViewLink(ThickLinkPen, plan, front, Three);
    Select(FoundDotPen);
    for (int p : {Two, Three}) {
        plan.Dot(p);
        front.Dot(p);
    }
    front.Labels(16, Times, Regular, PointsTwoThreeFrontNumbers);
}

// Γ ∩ Λ in the frontal view.
void GammaCutsLambda() {
    front.Line(PlanePen, Two, Three);
    front.Dots(FoundDotPen, NoBrush, {Two, Three});
}

// 4 and 5, where Γ meets the edge and the base side of Θ.
void PointsFourFivePlan() {
    PlanLeader(Four, FourLeader);
    plan.Dots(FoundDotPen, NoBrush, {Four, Five});
    plan.Labels(16, Times, Regular, PointsFourFivePlanNumbers);
}

void PointsFourFiveFront() {
    TwoViewLink(ThickLinkPen, plan, front, Five);
    TwoViewLink(ThickLinkPen, plan, front, Four);
    Select(FoundDotPen);
    for (int p : {Five, Four}) {
        plan.Dot(p);
        front.Dot(p);
    }
    front.Labels(16, Times, Regular, PointsFourFiveFrontNumbers);
}

// N'', where Γ ∩ Θ meets Γ ∩ Λ: a point of n = Λ ∩ Θ.
void PointN() {
    front.Line(PlanePen, Five, NPast);
    front.Dots(FoundDotPen, NoBrush, {N, Five, Four});
    front.Labels(19, Times, Italic, PointNNames);
}

// n through the apex and N.
void LineNFront() {
    front.Line(PlanePen, Apex, NEnd);
    front.Dots(FoundDotPen, NoBrush, {N});
    front.Labels(20, Times, Italic, LineNFrontNames);
}

void LineNPlan() {
    TwoViewLink(ThickLinkPen, front, plan, N);
    plan.Line(PlanePen, Apex, NEnd);
    front.Dots(FoundDotPen, NoBrush, {N});
    plan.Dots(FoundDotPen, NoBrush, {N});
    plan.Labels(19, Times, Italic, LineNPlanNames);
    plan.Labels(20, Times, Italic, LineNPlanNames2);
}

// C on the edge apex-3, with BC ∥ n.
void VertexC() {
    plan.Line(RedSidePen, B, C);
    front.Line(RedSidePen, B, C);
    Select(DotPen);
    for (int p : {B, C}) {
        front.Dot(p);
        plan.Dot(p);
    }
    plan.Labels(20, Times, Italic, VertexCPlanNames);
    front.Labels(20, Times, Italic, VertexCFrontNames);
}

// D on the edge apex-0, with AD ∥ n.
void VertexD() {
    plan.Line(RedSidePen, D, C);
    front.Line(RedSidePen, D, C);
    Select(DotPen);
    for (int p : {D, C}) {
        front.Dot(p);
        plan.Dot(p);
    }
    plan.Labels(20, Times, Italic, VertexDPlanNames);
    front.Labels(20, Times, Italic, VertexDFrontNames);
}

void Parallelogram() {
    plan.Line(RedSidePen, D, A);
    front.Line(RedSidePen, D, A);
    Select(DotPen);
    for (int p : {D, A}) {
        front.Dot(p);
        plan.Dot(p);
    }
}

// clang-format off
const StepRoutine Steps[] = {Given,  PlanOfA,  PointOnePlan,  PointOneFront,  LineM,  VertexB,  VerticalPlaneGamma,  PointsTwoThreePlan,  PointsTwoThreeFront,
                             GammaCutsLambda, PointsFourFivePlan, PointsFourFiveFront, PointN, LineNFront, LineNPlan, VertexC, VertexD, Parallelogram};
// clang-format on

}  // namespace

void Illustration14_76() { RunStep(Steps); }

ProblemPoints parallelogram_pyramid_section::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
