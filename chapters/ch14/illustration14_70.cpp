// 14.70: the right triangle ABC on the segment AB whose right-angle vertex C
// lies on the segment ED ⊥ AB.  As E''D'' ⊥ A''B'', ED is a frontal (D' on
// the parallel to the axis through E').  C lies on the sphere Φ on AB as
// diameter (centre O, R = |AB|/2 by the right triangle); the frontal plane
// through ED cuts it in a circle seen true in the frontal view, which meets
// E''D'' in C''.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/right_triangle.h"

namespace {

constexpr int StepCount = 9;

using namespace vertex_on_perpendicular;
constexpr double AxisY = 335;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 80;   // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing plan(DesignUnits, PointX, PointY);

double FrontSlopeED;  // E''D''
double SphereRadius;  // the sphere Φ on AB, one unit over |OA|
double CutRadius;     // the circle where the frontal plane of ED cuts Φ


void Given() {
    SetCaption("    14.70  Достроить  прямоугольный  треугольник");
    const double u = 3.5;  // design units per unit of the construction
    PointX[E] = LeftX, PointY[E] = AxisY + 10 * u, PointZ[E] = AxisY;
    PointX[D] = PointX[E] + 73 * u, PointZ[D] = PointZ[E] - 80 * u;
    FrontSlopeED = front.Slope(E, D);
    PointX[A] = PointX[E] + 20 * u, PointY[A] = AxisY + 8 * u, PointZ[A] = PointZ[D] + 3 * u;
    PointX[B] = PointX[D] - 8 * u, PointY[B] = PointY[A] + 38 * u,
    PointZ[B] = PointZ[A] - (PointX[B] - PointX[A]) / FrontSlopeED;
    front.Line(GivenPen, E, D);
    Select(SoughtPen);
    front.Line(A, B);
    plan.Line(A, B);
    Select(LinkPen);
    for (int p : {E, A, B}) Line(front.At(p), plan.At(p));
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
    RightAngleSign(CornersAlongSlopes(front.At(Corner), -1 / FrontSlopeED, FrontSlopeED, 1, -1, 13), front.Length(2));
    Text14_70Page2();
}

// D' on the parallel to the axis through E'.
void PlanOfED() {
    PointY[D] = PointY[E];
    plan.Line(GivenPen, E, D);
    plan.Dots(DotPen, ColorBrush(White), {E, D});
    plan.Labels(20, Times, Italic, {{D, 10, -15, "D'"}});
}

// O, the midpoint of AB.
void MidpointO() {
    Lerp(front, O, A, B, 0.5);
    Lerp(plan, O, A, B, 0.5);
    Lerp(front, Tick20, A, O, 0.5);
    Lerp(front, Tick21, B, O, 0.5);
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    plan.Dots({O});
    Select(SignPen);
    Tick(front.At(Tick20), 2, -6, -2, 6);
    Tick(front.At(Tick21), 2, -6, -2, 6);
    front.Labels(20, Times, Italic, {{O, 9, -14, "O''"}});
    plan.Labels(20, Times, Italic, {{O, 9, -15, "O'"}});
}

// R = |OB| by the right triangle on O'B'.
void RadiusByRightTriangle() {
    const double slope3 = plan.Slope(A, B);
    plan.Set(Leg, PointAlong(plan.Stored(B), -1 / slope3, PointZ[O] - PointZ[A], SmallerX));
    const Pt foot = front.At(Pt{PointX[A], PointZ[O]});
    Line(LinkPen, front.At(O), foot);
    Select(PurpleLegPen);
    Line(foot, front.At(A));
    plan.Line(B, Leg);
    RightAngleSign(CornersAlongSlopes(plan.At(B), -1 / slope3, slope3, -1, -1, 13), plan.Length(2));
    plan.Line(RadiusPen, O, Leg);
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    front.Dots(DotPen, ColorBrush(White), {A});
    plan.Dots({B});
    Labels(20, Symbol, Regular, {{foot.x, foot.y, 7, -30, "D"}});
    Labels(20, Italic, {{foot.x, foot.y, 21, -30, "z"}});
    plan.Labels(20, Times, Italic, {{O, 0, 50, "R"}});
}

// The sphere Φ in both views.
void SphereF() {
    SphereRadius = SegmentLength(PointX[O], PointY[O], PointX[Leg], PointY[Leg]) + 1;
    Select(RadiusPen);
    front.Circle(O, SphereRadius);
    plan.Circle(O, SphereRadius);
    front.Labels(21, Times, Regular, {{O, SphereRadius + 8, 20, "Ф''"}});
    plan.Labels(21, Times, Regular, {{O, SphereRadius + 8, 20, "Ф'"}});
}

// The circle where the frontal plane of ED cuts Φ, true in the frontal view.
void FrontalCut() {
    PointX[Cut] = IntersectLineCircle({PointX[O], PointY[O]}, SphereRadius, {PointX[E], PointY[E]}, 0).a.x;
    CutRadius = PointX[O] - PointX[Cut];
    front.Circle(O, CutRadius);
    const Pt low = plan.At(Pt{PointX[Cut], PointY[E]}), high = front.At(Pt{PointX[Cut], PointZ[O]});
    Line(LinkPen, low, high);
    Dots(ThinPen(Red), NoBrush, {low, high}, 2);
}

// C'' where that circle meets E''D'', and C' below it.
void VertexC() {
    front.Set(C, IntersectLineCircle({PointX[O], PointZ[O]}, CutRadius, {PointX[E], PointZ[E]}, FrontSlopeED).b);
    PointY[C] = PointY[E];
    Line(LinkPen, front.At(C), plan.At(C));
    const Pt cf = front.Stored(C), cp = plan.Stored(C);
    front.Path(SignPen, {front.Stored(C), Pt{cf.x + 50, cf.y + 30}, Pt{cf.x + 75, cf.y + 30}});
    Path({plan.At(C), front.At(Pt{cp.x + 50, cp.y - 40}), front.At(Pt{cp.x + 70, cp.y - 40})});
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

ProblemPoints vertex_on_perpendicular::Points() { return {PointX, PointY, PointZ}; }
