// 14.66: through A the line a parallel to the plane Σ(B, f) and equidistant
// from the lines h and f.  B' lies on f', so Σ' = f' and Σ ∥ Π2: a is a
// frontal through A, at the distance R of a' from f' from the line f.  At
// the same distance from h it touches the cylinder of axis h and radius R;
// on Π4 ⊥ h (X1 ⊥ h') the cylinder is the circle Γ̄'' about h̄'' and ā'' a
// tangent to it from Ā''.  A point 1 of the tangent gives a''.
#include "chapters/ch14/ch14_59.h"

#include <cmath>

#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 265, LeftX = 170;

constexpr int StepCount = 18;

// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and the new view's y) as y, the frontal y as z.
using namespace tangent_line_point;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View view(DesignUnits, P, Projection::Plan);

double HorizontalH;     // h', to which X1 is perpendicular
double CylinderRadius;  // R = |a' f'|

constexpr double Unit = 3.0;  // design units per unit of the construction
// The y of the axis X.
double AxisY;


void Given() {
    SetCaption("    14.66  Равноудалённая  от  прямых  параллельная  плоскости  прямая");
    const double u = Unit;
    P[F0].x = LeftX, P[F0].y = GroundY, P[F0].z = GroundY - 40 * u;
    P[F1].x = P[F0].x + 60 * u, P[F1].y = P[F0].y, P[F1].z = P[F0].z - 40 * u;
    P[H2].x = LeftX + 15 * u, P[H2].y = GroundY + 40 * u, P[H2].z = P[F0].z;
    P[H3].x = P[H2].x + 65 * u, P[H3].y = P[F0].y, P[H3].z = P[H2].z;
    P[PA].x = P[H2].x, P[PA].y = GroundY + 20 * u, P[PA].z = P[F0].z - 30 * u;
    P[PB].x = P[F1].x - 15 * u, P[PB].y = P[F0].y, P[PB].z = P[F0].z;
    Select(LinkPen);
    for (int p : {F0, H3, PA, PB}) TwoViewLink(view, front, p);
    Select(GivenPen);
    front.Line(F0, F1);
    view.Line(F0, F1);
    front.Line(H2, H3);
    view.Line(H2, H3);
    Select(DotPen);
    for (int p : {F0, H3, PA, PB}) {
        front.Dot(p);
        view.Dot(p);
    }
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{PA, -5, -24, "A''"}, {PB, -5, -23, "B''"}, {F1, -28, -10, "f''"}, {H2, 30, -22, "h''"}});
    view.Labels(20, Times, Italic,
                {{PA, -5, 3, "A'"}, {PB, -21, -22, "B'"}, {F1, -15, -25, "f'"}, {H2, 30, -15, "h'"}});
    Text14_66Page1();
}

// Σ' = f', and the axis X.
void PlaneAndAxis() {
    AxisY = P[F0].z + 25 * Unit;
    view.Line(GivenPen, view.Stored(F1), Pt{P[F1].x + 30, P[F1].y});
    front.Line(SignPen, Pt{50, AxisY}, Pt{P[H3].x + 50, AxisY});
    view.Labels(22, Symbol, Regular, {{F1, 28, -24, "S"}});
    view.Labels(20, Times, Italic, {{F1, 8, -23, "="}, {F1, 39, -24, "'"}});
    front.Labels(20, Times, Regular, {{{55, AxisY}, 0, -22, "X"}});
    Text14_66Page2();
}

// a' through A' parallel to f'.
void PlanOfA() {
    view.Set(ALo, P[F0].x + 10, P[PA].y);
    view.Set(AHi, P[H3].x + 40, P[PA].y);
    view.Line(SoughtPen, ALo, AHi);
    view.Dots(DotPen, NoBrush, {PA});
    view.Labels(20, Times, Italic, {{AHi, -100, 2, "a'"}});
}

// The new axis X1 ⊥ h'.
void NewAxisX1() {
    HorizontalH = view.Slope(H2, H3);
    Lerp(view, Axis1, H3, H2, 1.1);
    view.Set(X1Lo, PointAlong(view.Stored(Axis1), -1 / HorizontalH, 120, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(Axis1), -1 / HorizontalH, 120, LargerX));
    view.Line(SignPen, X1Lo, X1Hi);
    view.Labels(20, Times, Regular, {{X1Lo, -20, 5, "X"}});
    view.Labels(15, Times, Regular, {{X1Lo, -6, 14, "1"}});
}

// The view on Π4: h as the point h̄'', and Ā''.
void ViewOnPi4() {
    view.Set(HPoint, PointAlong(view.Stored(Axis1), HorizontalH, AxisY - P[H3].z, SmallerX));
    view.Meet(FootA, Axis1, -1 / HorizontalH, PA, HorizontalH);
    view.Set(NewA, PointAlong(view.Stored(FootA), HorizontalH, AxisY - P[PA].z, SmallerX));
    Select(LinkPen);
    view.Line(H2, Axis1);
    view.Line(PA, FootA);
    Select(HeightPen);
    front.Line(front.Stored(H3), Pt{P[H3].x, AxisY});
    view.Line(Axis1, HPoint);
    front.Line(front.Stored(PA), Pt{P[PA].x, AxisY});
    view.Line(FootA, NewA);
    Select(DotPen);
    front.Dot(PA);
    view.Dot(PA);
    front.Dot(H3);
    view.Dot(NewA);
    view.Dots(DotPen, ColorBrush(DarkBlue), {HPoint}, 2);
    view.LabelBar(HPoint, -8, 10, -24);
    view.LabelBar(NewA, -8, 10, -24);
    view.Labels(20, Times, Italic, {{HPoint, -8, -24, "h''"}, {NewA, -8, -24, "A''"}});
}

// The cylinder: the circle Γ̄'' of radius R = |a' f'| about h̄''.
void Cylinder() {
    CylinderRadius = P[PA].y - P[F1].y;
    const double angle = Radians(-110);
    const Pt hPoint = view.Stored(HPoint);
    view.Set(Leader1, hPoint.x + CylinderRadius * std::cos(angle), hPoint.y + CylinderRadius * std::sin(angle));
    view.Set(Leader2, hPoint.x + (CylinderRadius + 40) * std::cos(angle),
             hPoint.y + (CylinderRadius + 40) * std::sin(angle));
    const double slope1 = -std::tan(Radians(110));
    Select(GivenPen);
    view.Circle(HPoint, CylinderRadius);
    Select(SignPen);
    Select(ColorBrush(Black));
    view.Path({view.Stored(Leader1), view.Stored(Leader2), Pt{P[Leader2].x - 25, P[Leader2].y}});
    view.ArrowHead(view.Stored(Leader1), slope1, 9, 0, 2);
    DimensionArrows(view, Pt{P[PA].x + 50, P[PA].y}, 0, Pt{P[PA].x + 50, P[F1].y}, 1, 200, 9);
    view.Labels(20, Times, Italic, {{Leader2, -18, -20, "R"}});
    view.Labels(20, Times, Italic, {{{P[PA].x, P[F1].y}, 32, 20, "R"}});
}

// The tangent ā'' from Ā'' to Γ̄''.
void TangentA() {
    view.Set(
        Touch,
        EllipseTangentsFromPoint(P[HPoint].x, P[HPoint].y, CylinderRadius, CylinderRadius, P[NewA].x, P[NewA].y).a);
    Lerp(view, AEnd, NewA, Touch, 2.2);
    view.Line(SoughtPen, NewA, AEnd);
    view.Dots(ThinPen(Red), ColorBrush(Red), {Touch}, 2);
    view.Dots(DotPen, ColorBrush(White), {NewA});
    view.LabelBar(AEnd, -8, 10, -26);
    view.Labels(20, Times, Italic, {{AEnd, -8, -26, "a''"}});
}

// A point 1 of a on the new view.
void PointOneOnNewView() {
    Lerp(view, One, Touch, AEnd, 0.45);
    view.Dots(DotPen, NoBrush, {One});
    view.LabelBar(One, -10, 4, 7);
    view.Labels(16, Times, Regular, {{One, -10, 7, "1''"}});
}

// 1' on a'.
void PointOnePlan() {
    view.Meet(FootOne, One, HorizontalH, Axis1, -1 / HorizontalH);
    view.Meet(P1, One, HorizontalH, ALo, 0);
    view.Line(LinkPen, One, P1);
    view.Dots(DotPen, NoBrush, {One, P1});
    view.Labels(16, Times, Regular, {{P1, -2, 4, "1'"}});
}

// 1'' at the height read on the new view.
void PointOneFront() {
    const double length3 = SegmentLength(P[One].x, P[One].y, P[FootOne].x, P[FootOne].y);
    P[P1].z = AxisY - length3;
    const Pt onAxis = Pt{P[P1].x, AxisY};
    view.Line(LinkPen, view.Stored(P1), onAxis);
    Select(HeightPen);
    front.Line(onAxis, front.Stored(P1));
    view.Line(One, FootOne);
    view.Dots(DotPen, NoBrush, {One, P1});
    front.Dots({P1});
    front.Labels(16, Times, Regular, {{P1, -3, -20, "1''"}});
}

// a'' through A'' and 1''.
void FrontOfA() {
    front.Line(SoughtPen, PA, P1);
    front.Dots(DotPen, NoBrush, {PA, P1});
    front.Labels(20, Times, Italic, {{P1, -90, -44, "a''"}});
}

// Steps 11 to 17 draw nothing.
const StepRoutine Steps[StepCount] = {Given,    PlaneAndAxis,      PlanOfA,      NewAxisX1,     ViewOnPi4, Cylinder,
                                      TangentA, PointOneOnNewView, PointOnePlan, PointOneFront, FrontOfA};

}  // namespace

void Illustration14_66() { RunStep(Steps); }

ProblemPoints tangent_line_point::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
