// 14.66: through A the line a parallel to the plane Σ(B, f) and equidistant
// from the lines h and f.  B' lies on f', so Σ' = f' and Σ ∥ Π2: a is a
// frontal through A, at the distance R of a' from f' from the line f.  At
// the same distance from h it touches the cylinder of axis h and radius R;
// on Π4 ⊥ h (X1 ⊥ h') the cylinder is the circle Γ̄'' about h̄'' and ā'' a
// tangent to it from Ā''.  A point 1 of the tangent gives a''.
#include "chapters/ch14/ch14_59.h"

#include <cmath>

#include "kit/drawing.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 265, LeftX = 170;

constexpr int StepCount = 18;

// The problem's points (ch14_59.h), named for the tests as well: x in
// PointX, the plan y (and the new view's y) in PointY, the frontal y in
// PointZ.
using namespace tangent_line_point;
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing view(DesignUnits, PointX, PointY);

double HorizontalH;     // h', to which X1 is perpendicular
double CylinderRadius;  // R = |a' f'|

constexpr double Unit = 3.0;  // design units per unit of the construction
// The y of the axis X.
double AxisY;


void Given() {
    SetCaption("    14.66  Равноудалённая  от  прямых  параллельная  плоскости  прямая");
    const double u = Unit;
    PointX[F0] = LeftX, PointY[F0] = GroundY, PointZ[F0] = GroundY - 40 * u;
    PointX[F1] = PointX[F0] + 60 * u, PointY[F1] = PointY[F0], PointZ[F1] = PointZ[F0] - 40 * u;
    PointX[H2] = LeftX + 15 * u, PointY[H2] = GroundY + 40 * u, PointZ[H2] = PointZ[F0];
    PointX[H3] = PointX[H2] + 65 * u, PointY[H3] = PointY[F0], PointZ[H3] = PointZ[H2];
    PointX[PA] = PointX[H2], PointY[PA] = GroundY + 20 * u, PointZ[PA] = PointZ[F0] - 30 * u;
    PointX[PB] = PointX[F1] - 15 * u, PointY[PB] = PointY[F0], PointZ[PB] = PointZ[F0];
    Select(LinkPen);
    for (int p : {F0, H3, PA, PB}) Line(view.At(p), front.At(p));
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
    AxisY = PointZ[F0] + 25 * Unit;
    view.Line(GivenPen, view.Stored(F1), Pt{PointX[F1] + 30, PointY[F1]});
    front.Line(SignPen, Pt{50, AxisY}, Pt{PointX[H3] + 50, AxisY});
    view.Labels(22, Symbol, Regular, {{F1, 28, -24, "S"}});
    view.Labels(20, Times, Italic, {{F1, 8, -23, "="}, {F1, 39, -24, "'"}});
    front.Labels(20, Times, Regular, {{{55, AxisY}, 0, -22, "X"}});
    Text14_66Page2();
}

// a' through A' parallel to f'.
void PlanOfA() {
    view.Set(ALo, PointX[F0] + 10, PointY[PA]);
    view.Set(AHi, PointX[H3] + 40, PointY[PA]);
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
    view.Set(HPoint, PointAlong(view.Stored(Axis1), HorizontalH, AxisY - PointZ[H3], SmallerX));
    view.Meet(FootA, Axis1, -1 / HorizontalH, PA, HorizontalH);
    view.Set(NewA, PointAlong(view.Stored(FootA), HorizontalH, AxisY - PointZ[PA], SmallerX));
    Select(LinkPen);
    view.Line(H2, Axis1);
    view.Line(PA, FootA);
    Select(HeightPen);
    front.Line(front.Stored(H3), Pt{PointX[H3], AxisY});
    view.Line(Axis1, HPoint);
    front.Line(front.Stored(PA), Pt{PointX[PA], AxisY});
    view.Line(FootA, NewA);
    Select(DotPen);
    front.Dot(PA);
    view.Dot(PA);
    front.Dot(H3);
    view.Dot(NewA);
    view.Dots(DotPen, ColorBrush(DarkBlue), {HPoint}, 2);
    LabelBar(view.At(HPoint), -8, 10, -24);
    LabelBar(view.At(NewA), -8, 10, -24);
    view.Labels(20, Times, Italic, {{HPoint, -8, -24, "h''"}, {NewA, -8, -24, "A''"}});
}

// The cylinder: the circle Γ̄'' of radius R = |a' f'| about h̄''.
void Cylinder() {
    CylinderRadius = PointY[PA] - PointY[F1];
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
    view.Path({view.Stored(Leader1), view.Stored(Leader2), Pt{PointX[Leader2] - 25, PointY[Leader2]}});
    view.ArrowHead(view.Stored(Leader1), slope1, 9, 0, 2);
    DimensionArrows(view.At(Pt{PointX[PA] + 50, PointY[PA]}), 0, view.At(Pt{PointX[PA] + 50, PointY[F1]}), 1, 200,
                    view.Length(9));
    view.Labels(20, Times, Italic, {{Leader2, -18, -20, "R"}});
    view.Labels(20, Times, Italic, {{{PointX[PA], PointY[F1]}, 32, 20, "R"}});
}

// The tangent ā'' from Ā'' to Γ̄''.
void TangentA() {
    view.Set(Touch, EllipseTangentsFromPoint(PointX[HPoint], PointY[HPoint], CylinderRadius, CylinderRadius,
                                             PointX[NewA], PointY[NewA])
                        .a);
    Lerp(view, AEnd, NewA, Touch, 2.2);
    view.Line(SoughtPen, NewA, AEnd);
    view.Dots(ThinPen(Red), ColorBrush(Red), {Touch}, 2);
    view.Dots(DotPen, ColorBrush(White), {NewA});
    LabelBar(view.At(AEnd), -8, 10, -26);
    view.Labels(20, Times, Italic, {{AEnd, -8, -26, "a''"}});
}

// A point 1 of a on the new view.
void PointOneOnNewView() {
    Lerp(view, One, Touch, AEnd, 0.45);
    view.Dots(DotPen, NoBrush, {One});
    LabelBar(view.At(One), -10, 4, 7);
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
    const double length3 = SegmentLength(PointX[One], PointY[One], PointX[FootOne], PointY[FootOne]);
    PointZ[P1] = AxisY - length3;
    const Pt onAxis = front.At(Pt{PointX[P1], AxisY});
    Line(LinkPen, view.At(P1), onAxis);
    Select(HeightPen);
    Line(onAxis, front.At(P1));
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

ProblemPoints tangent_line_point::Points() { return {PointX, PointY, PointZ}; }
