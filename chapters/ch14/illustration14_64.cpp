// 14.64: the point of the line a equidistant from the frontal f1 and the
// plane Σ(A, f), where f ∥ f1 and f'' = f1''.  Such points lie on a parabolic
// cylinder Φ with generators parallel to f; on Π4 ⊥ f it projects to the
// parabola with focus f̄1' and directrix Σ̄'.  The new view is moved with its
// axis to a free place on the right (a change of planes combined with a
// plane-parallel displacement); P̄' = ā' ∩ Φ̄' is carried back to a' and a''.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/right_triangle.h"

#include <vector>

namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 340, LeftX = 50;

constexpr int StepCount = 12;

// The problem's points (ch14_59.h), named for the tests as well: x in
// PointX, the plan y (and the new view's y) in PointY, the frontal y in
// PointZ.
using namespace parabola_point;
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing view(DesignUnits, PointX, PointY);

double FrontSlopeF;  // f'', to which X1 is perpendicular
double Directrix;    // Σ̄', from the new A to the new f

constexpr Pen CurvePen = ThickPen(Purple);

void Given() {
    SetCaption("    14.64  Равноудалённая  от  плоскости  и  прямой  точка  прямой");
    const double u = 3.0;  // design units per unit of the construction
    PointX[F0] = LeftX, PointY[F0] = AxisY + 20 * u, PointZ[F0] = AxisY - 30 * u;
    PointX[F1] = PointX[F0] + 90 * u, PointY[F1] = PointY[F0], PointZ[F1] = PointZ[F0] - 30 * u;
    PointX[G2] = PointX[F0], PointY[G2] = PointY[F0] + 30 * u, PointZ[G2] = PointZ[F0];
    PointX[G3] = PointX[F1], PointY[G3] = PointY[G2], PointZ[G3] = PointZ[F1];
    PointX[A4] = PointX[F0] + 10 * u, PointY[A4] = AxisY, PointZ[A4] = PointZ[F1] - 10 * u;
    PointX[A5] = PointX[F1] - 5 * u, PointY[A5] = PointY[G2] + 10 * u, PointZ[A5] = PointZ[A4] + 8 * u;
    PointX[PA] = PointX[F1] + 10 * u, PointY[PA] = PointY[F0] - 5 * u, PointZ[PA] = PointZ[F0] - 15 * u;
    Select(GivenPen);
    front.Line(F0, F1);
    view.Line(F0, F1);
    view.Line(G2, G3);
    front.Line(A4, A5);
    view.Line(A4, A5);
    Select(LinkPen);
    Line(front.At(F0), view.At(G2));
    Line(front.At(PA), view.At(PA));
    Line(front.At(A4), view.At(A4));
    front.Dots(DotPen, NoBrush, {PA});
    view.Dots({PA});
    front.Dots({F0});
    view.Dots({F0, G2});
    front.Dots({A4});
    view.Dots({A4});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{F1, -185, 21, "f'' = f''"}, {A4, 60, -16, "a''"}, {PA, 10, -5, "A''"}});
    view.Labels(20, Times, Italic, {{F1, -50, -25, "f'"}, {G2, 40, 3, "f'"}, {A4, 40, 7, "a'"}, {PA, 10, -12, "A'"}});
    front.Labels(15, Times, Regular, {{F1, -177, 31, "1"}});
    view.Labels(15, Times, Regular, {{G2, 48, 13, "1"}});
    Text14_64Page1();
}

// The new axis X1 ⊥ f''.
void NewAxisX1() {
    FrontSlopeF = front.Slope(F0, F1);
    front.Set(Axis1, PointAlong(front.Stored(F1), FrontSlopeF, 80, LargerX));
    PointY[Axis1] = PointZ[Axis1];
    view.Set(X1Lo, PointAlong(view.Stored(Axis1), -1 / FrontSlopeF, 115, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(Axis1), -1 / FrontSlopeF, 130, LargerX));
    Select(SignPen);
    view.Line(X1Lo, X1Hi);
    front.Line(Pt{10, AxisY}, Pt{PointX[PA] + 30, AxisY});
    view.Dots(DotPen, NoBrush, {A4});
    front.Labels(20, Times, Regular, {{{15, AxisY}, 0, 3, "X"}});
    view.Labels(20, Times, Regular, {{{PointX[X1Lo], PointY[X1Lo]}, -7, -23, "X"}});
    view.Labels(15, Times, Regular, {{X1Lo, 7, -14, "1"}});
    Text14_64Page2();
}

// The links to X1, parallel to f''.
void LinksToX1() {
    const double normal = -1 / FrontSlopeF;
    view.Set(FootA, Meet(front.Stored(PA), FrontSlopeF, view.Stored(Axis1), normal));
    view.Set(Foot4, Meet(front.Stored(A4), FrontSlopeF, view.Stored(Axis1), normal));
    Lerp(front, OnA, A4, A5, 0.55);
    Lerp(view, OnA, A4, A5, 0.55);
    view.Set(OnAFoot, Meet(front.Stored(OnA), FrontSlopeF, view.Stored(Axis1), normal));
    Select(LinkPen);
    Line(front.At(PA), view.At(FootA));
    Line(front.At(F1), view.At(Axis1));
    Line(front.At(A4), view.At(Foot4));
    Path({view.At(OnA), front.At(OnA), view.At(OnAFoot)});
    front.Dots(DotPen, NoBrush, {PA, A4, OnA});
    view.Dots({OnA, Foot4});
    view.Dots(ThinPen(Red), ColorBrush(Red), {Axis1, FootA, OnAFoot}, 2);
}

// The moved axis X1, up to the right edge.
void MovedAxis() {
    view.Set(Shifted, 440, AxisY);
    Select(SignPen);
    Line(view.At(Shifted), {double(ScreenWidth), view.Y(Shifted)});
    view.Labels(20, Times, Regular, {{Shifted, 5, 3, "X"}});
    view.Labels(15, Times, Regular, {{Shifted, 19, 12, "1"}});
    Text14_64Page3();
}

// The feet laid off along the moved axis at their distances from A's.
void FeetOnMovedAxis() {
    PointX[NewA] = PointX[Shifted] + 80;
    const Pt footA = view.Stored(FootA);
    PointX[NewF] = PointX[NewA] + SegmentLength(PointX[Axis1], PointY[Axis1], footA.x, footA.y);
    PointX[NewOnA] = PointX[NewA] + SegmentLength(PointX[OnAFoot], PointY[OnAFoot], footA.x, footA.y);
    PointX[New4] = PointX[NewA] + SegmentLength(PointX[Foot4], PointY[Foot4], footA.x, footA.y);
    view.Dots(
        ThinPen(Red), ColorBrush(Red),
        {Pt{PointX[NewA], PointY[Shifted]}, Pt{PointX[NewF], PointY[Shifted]}, Pt{PointX[NewOnA], PointY[Shifted]}}, 2);
    view.Dots(DotPen, ColorBrush(White), {Pt{PointX[New4], PointY[Shifted]}});
}

// The new view: the depths below the axis X laid off below the moved axis.
void NewView() {
    const double depth0 = PointY[A4];
    PointY[NewA] = PointY[Shifted] + PointY[PA] - depth0;
    PointY[NewF] = PointY[Shifted] + PointY[F0] - depth0;
    PointX[Focus] = PointX[NewF];
    PointY[Focus] = PointY[Shifted] + PointY[G2] - depth0;
    PointY[NewOnA] = PointY[Shifted] + PointY[OnA] - depth0;
    PointY[New4] = PointY[Shifted];
    Lerp(view, SigmaLo, NewF, NewA, 1.2);
    Lerp(view, SigmaHi, NewA, NewF, 3.2);
    Lerp(view, AEnd, New4, NewOnA, 1.5);
    Select(DepthPen);
    view.Line(Pt{PointX[NewA], PointY[Shifted]}, view.Stored(NewA));
    Line(view.At(PA), front.At(Pt{PointX[PA], AxisY}));
    view.Line(Pt{PointX[NewF], PointY[Shifted]}, view.Stored(Focus));
    Line(view.At(G2), front.At(Pt{PointX[F0], AxisY}));
    Line(view.At(OnA), front.At(Pt{PointX[OnA], AxisY}));
    view.Line(Pt{PointX[NewOnA], PointY[Shifted]}, view.Stored(NewOnA));
    view.Dots(
        ThinPen(Red), ColorBrush(Red),
        {Pt{PointX[NewA], PointY[Shifted]}, Pt{PointX[NewF], PointY[Shifted]}, Pt{PointX[NewOnA], PointY[Shifted]}}, 2);
    Select(GivenPen);
    view.Line(SigmaLo, SigmaHi);
    view.Line(AEnd, New4);
    view.Dots(DotPen, ColorBrush(White), {NewA, PA, NewF, F0, G2, OnA, NewOnA, New4});
    view.Dots(DotPen, ColorBrush(DarkBlue), {Focus});
    Select(SignPen);
    LabelBar(view.At(NewA), -7, 9, 7);
    LabelBar(view.At(NewF), -22, -6, 4);
    LabelBar(view.At(SigmaHi), 10, 27, -9);
    LabelBar(view.At(New4), -15, 0, 41);
    LabelBar(view.At(Focus), -7, 9, 8);
    view.Labels(20, Times, Italic,
                {{NewA, -7, 6, "A'"},
                 {NewF, -22, 4, "f'"},
                 {SigmaHi, 21, -10, "'"},
                 {New4, -15, 40, "a'"},
                 {Focus, -7, 8, "f'"}});
    view.Labels(22, Symbol, Regular, {{SigmaHi, 10, -10, "S"}});
    view.Labels(15, Times, Regular, {{Focus, 2, 18, "1"}});
}

// The perpendicular from the focus to the directrix Σ̄'.
void PerpendicularToDirectrix() {
    Directrix = view.Slope(NewA, NewF);
    view.Meet(SigmaFoot, Focus, -1 / Directrix, NewA, Directrix);
    RightAngleSign(CornersAlongSlopes(view.At(SigmaFoot), -1 / Directrix, Directrix, -1, 1, 11), view.Length(2));
    view.Line(ThinPen(Red), Focus, SigmaFoot);
    view.Dots(DotPen, ColorBrush(DarkBlue), {Focus});
}

// The vertex midway, with the equal halves ticked.
void VertexMidway() {
    Lerp(view, Vertex, SigmaFoot, Focus, 0.5);
    Lerp(view, FootTick, SigmaFoot, Vertex, 0.55);
    Lerp(view, FocusTick, Focus, Vertex, 0.45);
    Select(SignPen);
    Tick(view.At(FootTick), -5, 0, 5, 0);
    Tick(view.At(FocusTick), -3, 0, 6, 0);
    view.Dots(ThinPen(Red), ColorBrush(White), {Vertex}, 2);
}

// The parabola Φ̄' of focus f̄1' and vertex 61.
void Parabola() {
    const std::vector<POINT> parabola = ParabolaByFocusPoints(PointX[Vertex], PointY[Vertex], PointX[Focus],
                                                              PointY[Focus], 3.0, 50, 0);
    Select(CurvePen);
    DrawPointPath(&parabola[0], 25);
    DrawPointPath(&parabola[25], 25);
    view.Dots(ThinPen(Red), NoBrush, {Vertex}, 2);
    LabelBar(view.At(AEnd), 63, 81, 11);
    view.Labels(22, Symbol, Regular, {{AEnd, 63, 10, "F"}});
    view.Labels(20, Times, Italic, {{AEnd, 76, 10, "'"}});
}

// P̄' where ā' meets the parabola.
void NewPointP() {
    Lerp(view, NewP, AEnd, New4, 0.175);
    view.Dots(ThinPen(Red), ColorBrush(Red), {NewP});
    LabelBar(view.At(NewP), 11, 25, -11);
    view.Labels(20, Times, Italic, {{NewP, 10, -12, "P'"}});
}

// P' on a' at the depth of P̄'.
void PlanOfP() {
    const double slope4 = view.Slope(A4, A5);
    PointY[P] = PointY[NewP];
    PointX[P] = (PointY[P] - PointY[A4]) / slope4 + PointX[A4];
    view.Line(LinkPen, NewP, P);
    view.Dots(ThinPen(Red), NoBrush, {NewP, P});
    view.Labels(20, Times, Italic, {{P, 7, -20, "P'"}});
}

// P'' on a''.
void FrontOfP() {
    const double slope5 = front.Slope(A4, A5);
    PointZ[P] = (PointX[P] - PointX[A4]) * slope5 + PointZ[A4];
    Select(LinkPen);
    Line(view.At(P), front.At(P));
    front.Dots(ThinPen(Red), NoBrush, {P});
    view.Dots({P});
    front.Labels(20, Times, Italic, {{P, 7, 4, "P''"}});
}

const StepRoutine Steps[] = {
    Given,        NewAxisX1, LinksToX1, MovedAxis, FeetOnMovedAxis, NewView, PerpendicularToDirectrix,
    VertexMidway, Parabola,  NewPointP, PlanOfP,   FrontOfP};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_64() { RunStep(Steps); }

ProblemPoints parabola_point::Points() { return {PointX, PointY, PointZ}; }
