// 14.67: the missing plan h' of the horizontal h that with the frontal f
// fixes the plane Σ, when A is as far from B as from Σ.  Σ touches the
// sphere Φ of centre A and radius R = |AB| (found by the right triangle).
// On Π4 ⊥ f (X1 ⊥ f'') Σ is a line through the point f̄' tangent to the
// circle Φ̄'; a point 1 of it carried back gives h'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/marks.h"
#include "kit/right_triangle.h"

namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 435, LeftX = 80;

constexpr int StepCount = 11;

using namespace horizontal_of_plane;
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing view(DesignUnits, PointX, PointY);

double FrontSlopeF;   // f'', to which X1 is perpendicular
double SphereRadius;  // R = |AB| by the right triangle


void Given() {
    SetCaption("    14.67  Доопределить  горизонталь,  задающую  плоскость");
    const double u = 3.0;  // design units per unit of the construction
    PointX[PA] = LeftX, PointY[PA] = AxisY, PointZ[PA] = AxisY - 45 * u;
    PointX[PB] = PointX[PA] + 30 * u, PointY[PB] = AxisY + 20 * u, PointZ[PB] = AxisY - 30 * u;
    PointX[Common] = PointX[PB] + 15 * u, PointY[Common] = AxisY, PointZ[Common] = AxisY - 25 * u;
    PointX[F3] = PointX[Common] + 50 * u, PointY[F3] = PointY[Common], PointZ[F3] = PointZ[Common] - 40 * u;
    PointX[H4] = PointX[Common] + 60 * u, PointZ[H4] = PointZ[Common];
    Select(LinkPen);
    for (int p : {PA, PB, Common}) Line(view.At(p), front.At(p));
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
    const Pt corner = front.At(Pt{PointX[PA], PointZ[PB]});
    Select(SignPen);
    Select(ColorBrush(Black));
    RightAngleSign(CornersOnAxes(corner, 1, 1, 11, 5.5, 5.5), front.Length(2), NoPen, NoBrush);
    Select(PurpleLegPen);
    view.Line(PA, PB);
    Line(front.At(PA), corner);
    Line(LinkPen, front.At(PB), corner);
    front.Dots(DotPen, ColorBrush(White), {PA, PB});
    view.Dots({PA, PB});
    Labels(20, Symbol, Regular, {{corner.x, corner.y, 8, -35, "D"}});
    Text14_67Page2();
}

// The true length R = |AB| by the right triangle on A'B'.
void TrueLengthAB() {
    const double slope3 = view.Slope(PA, PB);
    view.Set(Leg, PointAlong(view.Stored(PB), -1 / slope3, PointZ[PB] - PointZ[PA], SmallerX));
    const Pt legMid = {(view.X(PB) + view.X(Leg)) / 2, (view.Y(PB) + view.Y(Leg)) / 2};
    RightAngleSign(CornersAlongSlopes(view.At(PB), -1 / slope3, slope3, -1, -1, 11), view.Length(2));
    Select(SignPen);
    front.Line(Pt{PointX[PA] - 5, PointZ[PB] - 23}, Pt{PointX[PA] + 5, PointZ[PB] - 27});
    Tick(legMid, -5, 0, 5, 0);
    view.Line(PurpleLegPen, Leg, PB);
    view.Line(RadiusPen, Leg, PA);
    view.Dots(DotPen, ColorBrush(White), {PA, PB});
    view.Labels(20, Times, Italic, {{PA, 17, 45, "R"}});
}

// The new axis X1 ⊥ f''.
void NewAxisX1() {
    FrontSlopeF = front.Slope(Common, F3);
    Lerp(front, FPoint, Common, F3, 0.92);
    PointY[FPoint] = PointZ[FPoint];
    view.Set(X1Hi, PointAlong(view.Stored(FPoint), -1 / FrontSlopeF, 100, LargerX));
    view.Set(X1Lo, PointAlong(view.Stored(FPoint), -1 / FrontSlopeF, 190, SmallerX));
    Select(SignPen);
    view.Line(X1Lo, X1Hi);
    front.Line(Pt{10, AxisY}, Pt{PointX[Common], AxisY});
    view.Dots(DotPen, NoBrush, {PA, Common});
    front.Labels(20, Times, Regular, {{{15, AxisY}, 0, 3, "X"}});
    view.Labels(20, Times, Regular, {{{PointX[X1Lo], PointY[X1Lo]}, 5, -20, "X"}});
    view.Labels(15, Times, Regular, {{X1Lo, 19, -10, "1"}});
}

// Ā' on X1 (A lies in the frontal plane), and f̄' the point 10.
void NewViewOfAF() {
    view.Set(NewA, Meet(view.Stored(FPoint), -1 / FrontSlopeF, front.Stored(PA), FrontSlopeF));
    Line(LinkPen, front.At(PA), view.At(NewA));
    const Pt f = view.Stored(FPoint);
    LabelBar(view.At(NewA), 5, 21, -20);
    Path({view.At(FPoint), front.At(Pt{f.x + 50, f.y + 30}), front.At(Pt{f.x + 75, f.y + 30})});
    LabelBar(view.At(FPoint), 60, 76, 6);
    front.Dots(DotPen, NoBrush, {PA});
    view.Dots({NewA, FPoint});
    view.Labels(20, Times, Italic, {{NewA, 5, -20, "A'"}, {FPoint, 60, 6, "f'"}});
}

// The sphere Φ on Π4: the circle of radius R about Ā'.
void SphereOnPi4() {
    SphereRadius = SegmentLength(PointX[PA], PointY[PA], PointX[Leg], PointY[Leg]);
    const Pt a = view.Stored(NewA);
    const Pt left = front.At(Pt{a.x - SphereRadius, a.y});
    Select(RadiusPen);
    view.Circle(NewA, SphereRadius);
    Select(SignPen);
    Select(ColorBrush(Black));
    Line(view.At(NewA), left);
    DrawArrowHead(left.x, left.y, 0.01, front.Length(9), 1, 2);
    const Pt name = front.At(Pt{a.x - SphereRadius, a.y - SphereRadius});
    LabelBar(name, 17, 34, 17);
    view.Dots(DotPen, ColorBrush(White), {NewA});
    view.Labels(20, Times, Italic, {{NewA, -60, -21, "R"}});
    Labels(20, Italic, {{name.x, name.y, 28, 17, "'"}});
    Labels(20, Symbol, Regular, {{name.x, name.y, 17, 17, "F"}});
}

// Σ̄' from f̄' tangent to Φ̄'.
void TangentPlane() {
    view.Set(Touch, EllipseTangentsFromPoint(PointX[NewA], PointY[NewA], SphereRadius, SphereRadius, PointX[FPoint],
                                             PointY[FPoint])
                        .b);
    Lerp(view, SigmaLo, FPoint, Touch, 2.2);
    Lerp(view, SigmaHi, Touch, FPoint, 2.7);
    Lerp(view, LabelFoot, FPoint, SigmaHi, 0.4);
    view.Line(GivenPen, SigmaLo, SigmaHi);
    view.Dots(ThinPen(Red), NoBrush, {Touch}, 2);
    view.Dots(DotPen, NoBrush, {FPoint});
    const Pt l = view.Stored(LabelFoot);
    Path(SignPen, {view.At(LabelFoot), front.At(Pt{l.x - 5, l.y - 40}), front.At(Pt{l.x + 50, l.y - 40})});
    LabelBar(view.At(LabelFoot), 0, 17, -61);
    LabelBar(view.At(LabelFoot), 35, 51, -61);
    view.Labels(20, Symbol, Regular, {{LabelFoot, 0, -61, "S"}});
    view.Labels(20, Times, Italic, {{LabelFoot, 11, -61, "' = h'"}});
}

// A point 1 of h on the new view.
void PointOneOnNewView() {
    Lerp(view, One, FPoint, SigmaHi, 0.7);
    view.Dots(ThinPen(Red), ColorBrush(Red), {One});
    LabelBar(view.At(One), -6, 7, -20);
    view.Labels(16, Times, Regular, {{One, -5, -20, "1'"}});
}

// 1'' on h''.
void PointOneFront() {
    const Pt p = Meet(view.Stored(One), FrontSlopeF, front.Stored(Common), 0);
    PointX[P1] = p.x;
    PointZ[P1] = p.y;
    Line(LinkPen, view.At(One), front.At(P1));
    view.Dots(ThinPen(Red), NoBrush, {One});
    front.Dots({P1});
    front.Labels(16, Times, Regular, {{P1, 7, 3, "1''"}});
}

// 1' at the depth read on the new view.
void PointOnePlan() {
    view.Meet(FootOne, One, FrontSlopeF, FPoint, -1 / FrontSlopeF);
    const double length3 = SegmentLength(PointX[One], PointY[One], PointX[FootOne], PointY[FootOne]);
    PointY[P1] = AxisY + length3;
    const Pt onAxis = front.At(Pt{PointX[P1], AxisY});
    Line(LinkPen, front.At(P1), onAxis);
    Select(DepthPen);
    view.Line(One, FootOne);
    Line(onAxis, view.At(P1));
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

ProblemPoints horizontal_of_plane::Points() { return {PointX, PointY, PointZ}; }
