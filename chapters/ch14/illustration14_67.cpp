// 14.67: the missing plan h' of the horizontal h that with the frontal f
// fixes the plane Σ, when A is as far from B as from Σ.  Σ touches the
// sphere Φ of centre A and radius R = |AB| (found by the right triangle).
// On Π4 ⊥ f (X1 ⊥ f'') Σ is a line through the point f̄' tangent to the
// circle Φ̄'; a point 1 of it carried back gives h'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/marks.h"
#include "kit/right_triangle.h"

namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 435, LeftX = 80;

constexpr int StepCount = 11;

using namespace horizontal_of_plane;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View view(DesignUnits, P, Projection::Plan);

double FrontSlopeF;   // f'', to which X1 is perpendicular
double SphereRadius;  // R = |AB| by the right triangle


void Given() {
    SetCaption("    14.67  Доопределить  горизонталь,  задающую  плоскость");
    const double u = 3.0;  // design units per unit of the construction
    P[PA].x = LeftX, P[PA].y = AxisY, P[PA].z = AxisY - 45 * u;
    P[PB].x = P[PA].x + 30 * u, P[PB].y = AxisY + 20 * u, P[PB].z = AxisY - 30 * u;
    P[Common].x = P[PB].x + 15 * u, P[Common].y = AxisY, P[Common].z = AxisY - 25 * u;
    P[F3].x = P[Common].x + 50 * u, P[F3].y = P[Common].y, P[F3].z = P[Common].z - 40 * u;
    P[H4].x = P[Common].x + 60 * u, P[H4].z = P[Common].z;
    Select(LinkPen);
    for (int p : {PA, PB, Common}) TwoViewLink(view, front, p);
    Select(GivenPen);
    front.Line(Common, F3);
    view.Line(Common, F3);
    front.Line(Common, H4);
    Select(DotPen);
    for (int p : {PA, PB, Common}) {
        front.Dot(p);
        view.Dot(p);
    }
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{PA, -5, -25, "A''"}, {PB, -5, -24, "B''"}, {F3, -103, 50, "f''"}, {H4, -20, -22, "h''"}});
    view.Labels(20, Times, Italic, {{PA, -12, 5, "A'"}, {PB, 8, -12, "B'"}, {F3, -15, -25, "f'"}});
    Text14_67Page1();
}

// The difference of heights Δ of A and B.
void HeightDifference() {
    const Pt corner = Pt{P[PA].x, P[PB].z};
    Select(SignPen);
    Select(ColorBrush(Black));
    front.RightAngleSign(SignOnAxes{corner, 1, 1, 11, 5.5, 5.5}, 2, NoPen, NoBrush);
    Select(PurpleLegPen);
    view.Line(PA, PB);
    front.Line(front.Stored(PA), corner);
    front.Line(LinkPen, front.Stored(PB), corner);
    front.Dots(DotPen, ColorBrush(White), {PA, PB});
    view.Dots({PA, PB});
    front.Labels(20, Symbol, Regular, {{corner, 8, -35, "D"}});
    Text14_67Page2();
}

// The true length R = |AB| by the right triangle on A'B'.
void TrueLengthAB() {
    const double slope3 = view.Slope(PA, PB);
    view.Set(Leg, PointAlong(view.Stored(PB), -1 / slope3, P[PB].z - P[PA].z, SmallerX));
    const Pt legMid = PointBetween(view.Stored(PB), view.Stored(Leg), 0.5);
    view.RightAngleSign(SignAlongSlopes{view.Stored(PB), -1 / slope3, slope3, -1, -1, 11}, 2);
    Select(SignPen);
    front.Line(Pt{P[PA].x - 5, P[PB].z - 23}, Pt{P[PA].x + 5, P[PB].z - 27});
    view.Tick(legMid, -5, 0, 5, 0);
    view.Line(PurpleLegPen, Leg, PB);
    view.Line(RadiusPen, Leg, PA);
    view.Dots(DotPen, ColorBrush(White), {PA, PB});
    view.Labels(20, Times, Italic, {{PA, 17, 45, "R"}});
}

// The new axis X1 ⊥ f''.
void NewAxisX1() {
    FrontSlopeF = front.Slope(Common, F3);
    Lerp(front, FPoint, Common, F3, 0.92);
    P[FPoint].y = P[FPoint].z;
    view.Set(X1Hi, PointAlong(view.Stored(FPoint), -1 / FrontSlopeF, 100, LargerX));
    view.Set(X1Lo, PointAlong(view.Stored(FPoint), -1 / FrontSlopeF, 190, SmallerX));
    Select(SignPen);
    view.Line(X1Lo, X1Hi);
    front.Line(Pt{10, AxisY}, Pt{P[Common].x, AxisY});
    view.Dots(DotPen, NoBrush, {PA, Common});
    front.Labels(20, Times, Regular, {{{15, AxisY}, 0, 3, "X"}});
    view.Labels(20, Times, Regular, {{{P[X1Lo].x, P[X1Lo].y}, 5, -20, "X"}});
    view.Labels(15, Times, Regular, {{X1Lo, 19, -10, "1"}});
}

// Ā' on X1 (A lies in the frontal plane), and f̄' the point 10.
void NewViewOfAF() {
    view.Set(NewA, Meet(view.Stored(FPoint), -1 / FrontSlopeF, front.Stored(PA), FrontSlopeF));
    LineAcross(LinkPen, front, PA, view, NewA);
    const Pt f = view.Stored(FPoint);
    view.LabelBar(NewA, 5, 21, -20);
    view.Path({view.Stored(FPoint), Pt{f.x + 50, f.y + 30}, Pt{f.x + 75, f.y + 30}});
    view.LabelBar(FPoint, 60, 76, 6);
    front.Dots(DotPen, NoBrush, {PA});
    view.Dots({NewA, FPoint});
    view.Labels(20, Times, Italic, {{NewA, 5, -20, "A'"}, {FPoint, 60, 6, "f'"}});
}

// The sphere Φ on Π4: the circle of radius R about Ā'.
void SphereOnPi4() {
    SphereRadius = SegmentLength(P[PA].x, P[PA].y, P[Leg].x, P[Leg].y);
    const Pt a = view.Stored(NewA);
    const Pt left = Pt{a.x - SphereRadius, a.y};
    Select(RadiusPen);
    view.Circle(NewA, SphereRadius);
    Select(SignPen);
    Select(ColorBrush(Black));
    view.Line(view.Stored(NewA), left);
    front.ArrowHead(left, 0.01, 9, 1, 2);
    const Pt name = Pt{a.x - SphereRadius, a.y - SphereRadius};
    front.LabelBar(name, 17, 34, 17);
    view.Dots(DotPen, ColorBrush(White), {NewA});
    view.Labels(20, Times, Italic, {{NewA, -60, -21, "R"}});
    front.Labels(20, Times, Italic, {{name, 28, 17, "'"}});
    front.Labels(20, Symbol, Regular, {{name, 17, 17, "F"}});
}

// Σ̄' from f̄' tangent to Φ̄'.
void TangentPlane() {
    view.Set(Touch,
             EllipseTangentsFromPoint(P[NewA].x, P[NewA].y, SphereRadius, SphereRadius, P[FPoint].x, P[FPoint].y).b);
    Lerp(view, SigmaLo, FPoint, Touch, 2.2);
    Lerp(view, SigmaHi, Touch, FPoint, 2.7);
    Lerp(view, LabelFoot, FPoint, SigmaHi, 0.4);
    view.Line(GivenPen, SigmaLo, SigmaHi);
    view.Dots(ThinPen(Red), NoBrush, {Touch}, 2);
    view.Dots(DotPen, NoBrush, {FPoint});
    const Pt l = view.Stored(LabelFoot);
    view.Path(SignPen, {view.Stored(LabelFoot), Pt{l.x - 5, l.y - 40}, Pt{l.x + 50, l.y - 40}});
    view.LabelBar(LabelFoot, 0, 17, -61);
    view.LabelBar(LabelFoot, 35, 51, -61);
    view.Labels(20, Symbol, Regular, {{LabelFoot, 0, -61, "S"}});
    view.Labels(20, Times, Italic, {{LabelFoot, 11, -61, "' = h'"}});
}

// A point 1 of h on the new view.
void PointOneOnNewView() {
    Lerp(view, One, FPoint, SigmaHi, 0.7);
    view.Dots(ThinPen(Red), ColorBrush(Red), {One});
    view.LabelBar(One, -6, 7, -20);
    view.Labels(16, Times, Regular, {{One, -5, -20, "1'"}});
}

// 1'' on h''.
void PointOneFront() {
    const Pt p = Meet(view.Stored(One), FrontSlopeF, front.Stored(Common), 0);
    P[P1].x = p.x;
    P[P1].z = p.y;
    LineAcross(LinkPen, view, One, front, P1);
    view.Dots(ThinPen(Red), NoBrush, {One});
    front.Dots({P1});
    front.Labels(16, Times, Regular, {{P1, 7, 3, "1''"}});
}

// 1' at the depth read on the new view.
void PointOnePlan() {
    view.Meet(FootOne, One, FrontSlopeF, FPoint, -1 / FrontSlopeF);
    const double length3 = SegmentLength(P[One].x, P[One].y, P[FootOne].x, P[FootOne].y);
    P[P1].y = AxisY + length3;
    const Pt onAxis = Pt{P[P1].x, AxisY};
    front.Line(LinkPen, front.Stored(P1), onAxis);
    Select(DepthPen);
    view.Line(One, FootOne);
    view.Line(onAxis, view.Stored(P1));
    view.Dots(ThinPen(Red), NoBrush, {One});
    front.Dots({P1});
    view.Dots({P1});
    view.Labels(16, Times, Regular, {{P1, 8, -12, "1'"}});
}

// h' through 2' and 1'.
void PlanOfH() {
    Lerp(view, HEnd, Common, P1, 1.7);
    view.Line(GivenPen, Common, HEnd);
    view.Dots(ThinPen(Red), NoBrush, {P1});
    view.Labels(20, Times, Italic, {{HEnd, 4, -20, "h'"}});
}

const StepRoutine Steps[] = {Given,        HeightDifference,  TrueLengthAB,  NewAxisX1,    NewViewOfAF, SphereOnPi4,
                             TangentPlane, PointOneOnNewView, PointOneFront, PointOnePlan, PlanOfH};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_67() { RunStep(Steps); }

ProblemPoints horizontal_of_plane::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
