// 14.70: the right triangle ABC on the segment AB whose right-angle vertex C
// lies on the segment ED ⊥ AB.  As E''D'' ⊥ A''B'', ED is a frontal (D' on
// the parallel to the axis through E').  C lies on the sphere Φ on AB as
// diameter (centre O, R = |AB|/2 by the right triangle); the frontal plane
// through ED cuts it in a circle seen true in the frontal view, which meets
// E''D'' in C''.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"

namespace {

constexpr int StepCount = 9;

using namespace vertex_on_perpendicular;
constexpr double AxisY = 335;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 80;   // the x the drawing starts from
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

double FrontSlopeED;  // E''D''
double SphereRadius;  // the sphere Φ on AB, one unit over |OA|
double CutRadius;     // the circle where the frontal plane of ED cuts Φ


void Given() {
    SetCaption("    14.70  Достроить  прямоугольный  треугольник");
    const double u = 3.5;  // design units per unit of the construction
    P[E].x = LeftX, P[E].y = AxisY + 10 * u, P[E].z = AxisY;
    P[D].x = P[E].x + 73 * u, P[D].z = P[E].z - 80 * u;
    FrontSlopeED = front.Slope(E, D);
    P[A].x = P[E].x + 20 * u, P[A].y = AxisY + 8 * u, P[A].z = P[D].z + 3 * u;
    P[B].x = P[D].x - 8 * u, P[B].y = P[A].y + 38 * u, P[B].z = P[A].z - (P[B].x - P[A].x) / FrontSlopeED;
    front.Line(GivenPen, E, D);
    Select(SoughtPen);
    front.Line(A, B);
    plan.Line(A, B);
    Select(LinkPen);
    for (int p : {E, A, B}) TwoViewLink(front, plan, p);
    front.Dots(DotPen, NoBrush, {E});
    plan.Dots({E});
    front.Dots({D, A});
    plan.Dots({A});
    front.Dots({B});
    plan.Dots({B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{A, -22, -12, "A''"}, {B, -25, -2, "B''"}, {E, -25, -12, "E''"}, {D, 8, -12, "D''"}});
    plan.Labels(20, Times, Italic, {{A, 8, -20, "A'"}, {B, 7, -12, "B'"}, {E, -20, -12, "E'"}});
    Text14_70Page1();
}

// ED ⊥ AB in the frontal view: the right angle where they meet.
void RightAngleAtE() {
    front.Meet(Corner, E, FrontSlopeED, A, -1 / FrontSlopeED);
    front.RightAngleSign(SignAlongSlopes{front.Stored(Corner), -1 / FrontSlopeED, FrontSlopeED, 1, -1, 13}, 2);
    Text14_70Page2();
}

// D' on the parallel to the axis through E'.
void PlanOfED() {
    P[D].y = P[E].y;
    plan.Line(GivenPen, E, D);
    plan.Dots(DotPen, ColorBrush(White), {E, D});
    plan.Labels(20, Times, Italic, {{D, 10, -15, "D'"}});
}

// O, the midpoint of AB.
void MidpointO() {
    Lerp(front, O, A, B, 0.5);
    Lerp(plan, O, A, B, 0.5);
    Lerp(front, TickAO, A, O, 0.5);
    Lerp(front, TickBO, B, O, 0.5);
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    plan.Dots({O});
    Select(SignPen);
    front.Tick(TickAO, 2, -6, -2, 6);
    front.Tick(TickBO, 2, -6, -2, 6);
    front.Labels(20, Times, Italic, {{O, 9, -14, "O''"}});
    plan.Labels(20, Times, Italic, {{O, 9, -15, "O'"}});
}

// R = |OB| by the right triangle on O'B'.
void RadiusByRightTriangle() {
    const double slope3 = plan.Slope(A, B);
    plan.Set(Leg, PointAlong(plan.Stored(B), -1 / slope3, P[O].z - P[A].z, SmallerX));
    const Pt foot = Pt{P[A].x, P[O].z};
    front.Line(LinkPen, front.Stored(O), foot);
    Select(PurpleLegPen);
    front.Line(foot, front.Stored(A));
    plan.Line(B, Leg);
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(B), -1 / slope3, slope3, -1, -1, 13}, 2);
    plan.Line(RadiusPen, O, Leg);
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    front.Dots(DotPen, ColorBrush(White), {A});
    plan.Dots({B});
    front.Labels(20, Symbol, Regular, {{foot, 7, -30, "D"}});
    front.Labels(20, Times, Italic, {{foot, 21, -30, "z"}});
    plan.Labels(20, Times, Italic, {{O, 0, 50, "R"}});
}

// The sphere Φ in both views.
void SphereF() {
    SphereRadius = SegmentLength(P[O].x, P[O].y, P[Leg].x, P[Leg].y) + 1;
    Select(RadiusPen);
    front.Circle(O, SphereRadius);
    plan.Circle(O, SphereRadius);
    front.Labels(21, Times, Regular, {{O, SphereRadius + 8, 20, "Ф''"}});
    plan.Labels(21, Times, Regular, {{O, SphereRadius + 8, 20, "Ф'"}});
}

// The circle where the frontal plane of ED cuts Φ, true in the frontal view.
void FrontalCut() {
    P[Cut].x = IntersectLineCircle({P[O].x, P[O].y}, SphereRadius, {P[E].x, P[E].y}, 0).a.x;
    CutRadius = P[O].x - P[Cut].x;
    front.Circle(O, CutRadius);
    const Pt low = Pt{P[Cut].x, P[E].y}, high = Pt{P[Cut].x, P[O].z};
    front.Line(LinkPen, low, high);
    front.Dots(ThinPen(Red), NoBrush, {low, high}, 2);
}

// C'' where that circle meets E''D'', and C' below it.
void VertexC() {
    front.Set(C, IntersectLineCircle({P[O].x, P[O].z}, CutRadius, {P[E].x, P[E].z}, FrontSlopeED).b);
    P[C].y = P[E].y;
    TwoViewLink(LinkPen, front, plan, C);
    const Pt cf = front.Stored(C), cp = plan.Stored(C);
    front.Path(SignPen, {front.Stored(C), Pt{cf.x + 50, cf.y + 30}, Pt{cf.x + 75, cf.y + 30}});
    plan.Path({plan.Stored(C), Pt{cp.x + 50, cp.y - 40}, Pt{cp.x + 70, cp.y - 40}});
    front.Dots(DotPen, NoBrush, {C});
    plan.Dots({C});
    front.Labels(20, Times, Italic, {{C, 55, 10, "C''"}});
    plan.Labels(20, Times, Italic, {{C, 55, -60, "C'"}});
}

void Triangle() {
    front.Path(SoughtPen, {A, C, B});
    plan.Path({A, C, B});
    Select(DotPen);
    for (int p : {C, A, B}) {
        front.Dot(p);
        plan.Dot(p);
    }
}

const StepRoutine Steps[] = {Given,   RightAngleAtE, PlanOfED, MidpointO, RadiusByRightTriangle,
                             SphereF, FrontalCut,    VertexC,  Triangle};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_70() { RunStep(Steps); }

ProblemPoints vertex_on_perpendicular::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
