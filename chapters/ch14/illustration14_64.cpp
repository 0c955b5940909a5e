// 14.64: the point of the line a equidistant from the frontal f1 and the
// plane Σ(A, f), where f ∥ f1 and f'' = f1''.  Such points lie on a parabolic
// cylinder Φ with generators parallel to f; on Π4 ⊥ f it projects to the
// parabola with focus f̄1' and directrix Σ̄'.  The new view is moved with its
// axis to a free place on the right (a change of planes combined with a
// plane-parallel displacement); P̄' = ā' ∩ Φ̄' is carried back to a' and a''.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"


namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 340, LeftX = 50;

constexpr int StepCount = 12;

// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and the new view's y) as y, the frontal y as z.
using namespace parabola_point;
PointTable<PointCount> Table;

const View front(DesignUnits, Table, Projection::Front);
const View view(DesignUnits, Table, Projection::Plan);

double FrontSlopeF;  // f'', to which X1 is perpendicular
double Directrix;    // Σ̄', from the new A to the new f

constexpr Pen CurvePen = ThickPen(Purple);

void Given() {
    SetCaption("    14.64  Равноудалённая  от  плоскости  и  прямой  точка  прямой");
    const double u = 3.0;  // design units per unit of the construction
    Table[F0].x = LeftX, Table[F0].y = AxisY + 20 * u, Table[F0].z = AxisY - 30 * u;
    Table[F1].x = Table[F0].x + 90 * u, Table[F1].y = Table[F0].y, Table[F1].z = Table[F0].z - 30 * u;
    Table[G2].x = Table[F0].x, Table[G2].y = Table[F0].y + 30 * u, Table[G2].z = Table[F0].z;
    Table[G3].x = Table[F1].x, Table[G3].y = Table[G2].y, Table[G3].z = Table[F1].z;
    Table[A4].x = Table[F0].x + 10 * u, Table[A4].y = AxisY, Table[A4].z = Table[F1].z - 10 * u;
    Table[A5].x = Table[F1].x - 5 * u, Table[A5].y = Table[G2].y + 10 * u, Table[A5].z = Table[A4].z + 8 * u;
    Table[PA].x = Table[F1].x + 10 * u, Table[PA].y = Table[F0].y - 5 * u, Table[PA].z = Table[F0].z - 15 * u;
    Select(GivenPen);
    front.Line(F0, F1);
    view.Line(F0, F1);
    view.Line(G2, G3);
    front.Line(A4, A5);
    view.Line(A4, A5);
    Select(LinkPen);
    LineAcross(front, F0, view, G2);
    TwoViewLink(front, view, PA);
    TwoViewLink(front, view, A4);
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
    Table[Axis1].y = Table[Axis1].z;
    view.Set(X1Lo, PointAlong(view.Stored(Axis1), -1 / FrontSlopeF, 115, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(Axis1), -1 / FrontSlopeF, 130, LargerX));
    Select(SignPen);
    view.Line(X1Lo, X1Hi);
    front.Line(Pt{10, AxisY}, Pt{Table[PA].x + 30, AxisY});
    view.Dots(DotPen, NoBrush, {A4});
    front.Labels(20, Times, Regular, {{{15, AxisY}, 0, 3, "X"}});
    view.Labels(20, Times, Regular, {{{Table[X1Lo].x, Table[X1Lo].y}, -7, -23, "X"}});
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
    LineAcross(front, PA, view, FootA);
    LineAcross(front, F1, view, Axis1);
    LineAcross(front, A4, view, Foot4);
    view.Path({view.Stored(OnA), front.Stored(OnA), view.Stored(OnAFoot)});
    front.Dots(DotPen, NoBrush, {PA, A4, OnA});
    view.Dots({OnA, Foot4});
    view.Dots(ThinPen(Red), ColorBrush(Red), {Axis1, FootA, OnAFoot}, 2);
}

// The moved axis X1, up to the right edge.
void MovedAxis() {
    view.Set(Shifted, 440, AxisY);
    Select(SignPen);
    view.LineToRightEdge(view.Stored(Shifted));
    view.Labels(20, Times, Regular, {{Shifted, 5, 3, "X"}});
    view.Labels(15, Times, Regular, {{Shifted, 19, 12, "1"}});
    Text14_64Page3();
}

// The feet laid off along the moved axis at their distances from A's.
void FeetOnMovedAxis() {
    Table[NewA].x = Table[Shifted].x + 80;
    const Pt footA = view.Stored(FootA);
    Table[NewF].x = Table[NewA].x + SegmentLength(Table[Axis1].x, Table[Axis1].y, footA.x, footA.y);
    Table[NewOnA].x = Table[NewA].x + SegmentLength(Table[OnAFoot].x, Table[OnAFoot].y, footA.x, footA.y);
    Table[New4].x = Table[NewA].x + SegmentLength(Table[Foot4].x, Table[Foot4].y, footA.x, footA.y);
    view.Dots(ThinPen(Red), ColorBrush(Red),
              {Pt{Table[NewA].x, Table[Shifted].y}, Pt{Table[NewF].x, Table[Shifted].y},
               Pt{Table[NewOnA].x, Table[Shifted].y}},
              2);
    view.Dots(DotPen, ColorBrush(White), {Pt{Table[New4].x, Table[Shifted].y}});
}

// The new view: the depths below the axis X laid off below the moved axis.
void NewView() {
    const double depth0 = Table[A4].y;
    Table[NewA].y = Table[Shifted].y + Table[PA].y - depth0;
    Table[NewF].y = Table[Shifted].y + Table[F0].y - depth0;
    Table[Focus].x = Table[NewF].x;
    Table[Focus].y = Table[Shifted].y + Table[G2].y - depth0;
    Table[NewOnA].y = Table[Shifted].y + Table[OnA].y - depth0;
    Table[New4].y = Table[Shifted].y;
    Lerp(view, SigmaLo, NewF, NewA, 1.2);
    Lerp(view, SigmaHi, NewA, NewF, 3.2);
    Lerp(view, AEnd, New4, NewOnA, 1.5);
    Select(DepthPen);
    view.Line(Pt{Table[NewA].x, Table[Shifted].y}, view.Stored(NewA));
    LineAcross(view, view.Stored(PA), front, Pt{Table[PA].x, AxisY});
    view.Line(Pt{Table[NewF].x, Table[Shifted].y}, view.Stored(Focus));
    LineAcross(view, view.Stored(G2), front, Pt{Table[F0].x, AxisY});
    LineAcross(view, view.Stored(OnA), front, Pt{Table[OnA].x, AxisY});
    view.Line(Pt{Table[NewOnA].x, Table[Shifted].y}, view.Stored(NewOnA));
    view.Dots(ThinPen(Red), ColorBrush(Red),
              {Pt{Table[NewA].x, Table[Shifted].y}, Pt{Table[NewF].x, Table[Shifted].y},
               Pt{Table[NewOnA].x, Table[Shifted].y}},
              2);
    Select(GivenPen);
    view.Line(SigmaLo, SigmaHi);
    view.Line(AEnd, New4);
    view.Dots(DotPen, ColorBrush(White), {NewA, PA, NewF, F0, G2, OnA, NewOnA, New4});
    view.Dots(DotPen, ColorBrush(DarkBlue), {Focus});
    Select(SignPen);
    view.LabelBar(NewA, -7, 9, 7);
    view.LabelBar(NewF, -22, -6, 4);
    view.LabelBar(SigmaHi, 10, 27, -9);
    view.LabelBar(New4, -15, 0, 41);
    view.LabelBar(Focus, -7, 9, 8);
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
    view.RightAngleSign(SignAlongSlopes{view.Stored(SigmaFoot), -1 / Directrix, Directrix, -1, 1, 11}, 2);
    view.Line(ThinPen(Red), Focus, SigmaFoot);
    view.Dots(DotPen, ColorBrush(DarkBlue), {Focus});
}

// The vertex midway, with the equal halves ticked.
void VertexMidway() {
    Lerp(view, Vertex, SigmaFoot, Focus, 0.5);
    Lerp(view, FootTick, SigmaFoot, Vertex, 0.55);
    Lerp(view, FocusTick, Focus, Vertex, 0.45);
    Select(SignPen);
    view.Tick(FootTick, -5, 0, 5, 0);
    view.Tick(FocusTick, -3, 0, 6, 0);
    view.Dots(ThinPen(Red), ColorBrush(White), {Vertex}, 2);
}

// The parabola Φ̄' of focus f̄1' and vertex 61.
void Parabola() {
    Select(CurvePen);
    view.ParabolaByFocus(view.Stored(Vertex), view.Stored(Focus), 3.0, 50, 0);
    view.Dots(ThinPen(Red), NoBrush, {Vertex}, 2);
    view.LabelBar(AEnd, 63, 81, 11);
    view.Labels(22, Symbol, Regular, {{AEnd, 63, 10, "F"}});
    view.Labels(20, Times, Italic, {{AEnd, 76, 10, "'"}});
}

// P̄' where ā' meets the parabola.
void NewPointP() {
    Lerp(view, NewP, AEnd, New4, 0.175);
    view.Dots(ThinPen(Red), ColorBrush(Red), {NewP});
    view.LabelBar(NewP, 11, 25, -11);
    view.Labels(20, Times, Italic, {{NewP, 10, -12, "P'"}});
}

// P' on a' at the depth of P̄'.
void PlanOfP() {
    const double slope4 = view.Slope(A4, A5);
    Table[P].y = Table[NewP].y;
    Table[P].x = (Table[P].y - Table[A4].y) / slope4 + Table[A4].x;
    view.Line(LinkPen, NewP, P);
    view.Dots(ThinPen(Red), NoBrush, {NewP, P});
    view.Labels(20, Times, Italic, {{P, 7, -20, "P'"}});
}

// P'' on a''.
void FrontOfP() {
    const double slope5 = front.Slope(A4, A5);
    Table[P].z = (Table[P].x - Table[A4].x) * slope5 + Table[A4].z;
    Select(LinkPen);
    TwoViewLink(view, front, P);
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

ProblemPoints parabola_point::Points() { return {Table.Xs(), Table.Ys(), Table.Zs()}; }
