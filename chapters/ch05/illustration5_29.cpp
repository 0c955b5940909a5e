// Illustration 5.29: the inclination of the plane of a triangle ABC to the
// horizontal plane and its true size, by two plane-parallel displacements
// on a drawing without an axis.  The horizontal projection is moved until
// the horizontal A-1 of the plane is perpendicular to the frontal plane
// (subscript 1): the frontal projection becomes the edge view, whose angle
// with the horizontal is the inclination α.  A second displacement lays the
// edge view horizontal (subscript 2): the horizontal projection then shows
// the triangle in true size.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The construction in design units: plans in X/Y, front views in X/Z.
// The triangle ABC and the point 1 of its horizontal A-1; after the first
// displacement A1, B1, C1 and 1'1 (their front views keep the given
// heights) and the end of the displaced horizontal beyond 1'1; after the
// second the true size B2, C2, A2 (front views on the axis, plans at the
// first displacement's depths); where the angle alpha is drawn on the edge
// view.
enum : int { A, B, C, One, A1, B1, C1, One1, HorizontalEnd1, B2, C2, A2, AlphaVertex, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, where the edge view is laid level.
constexpr double AxisY = 250;

// The triangle's vertices: small dots in the current brush.
void VertexDots(const View& view, std::initializer_list<int> points) {
    view.Dots(ThinPen(DarkBlue), NoBrush, points, 2);
}
// One view of the triangle, filled.
void FillTriangle(const View& view, int a, int b, int c) {
    Select(ThickPen(DarkBlue));
    Select(TanBrush);
    view.Polygon({a, b, c});
}

// clang-format off
const TextLine PageLines[] = {
    {533, 20, "Определить  угол  наклона"},
    {508, 40, "треугольника  ABC  к  горизон-"},
    {507, 60, "тальной  плоскости  проекций  и"},
    {508, 80, "его  натуральную  величину"},
    {508, 100, "плоскопараллельным  переносом."},
};
// clang-format on
const PageDescription Page1 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = PageLines,
                               .shift = Shift15(-15, -2, -10, 0, 0).Truncated(),
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.29", Page1);

}  // namespace

void Text5_29Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.29  Определить  наклон  плоскости");
    P[A] = {40, AxisY + 30, AxisY - 100};
    P[B] = {130, AxisY + 200, AxisY - 200};
    P[C] = {240, AxisY + 50, AxisY - 30};
    FillTriangle(front, A, B, C);
    FillTriangle(plan, A, B, C);
    Select(ColorBrush(White));
    VertexDots(front, {A, B, C});
    VertexDots(plan, {A, B, C});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic,
                {{plan.Stored(A), -21, -12, "A'"},
                 {plan.Stored(B), -4, 3, "B'"},
                 {plan.Stored(C), -4, -20, "C'"},
                 {front.Stored(A), -23, -12, "A''"},
                 {front.Stored(B), -5, -20, "B''"},
                 {front.Stored(C), -4, 3, "C''"}});
    Text5_29Page1();
}

void HorizontalA1() {
    const double slopeBCFront = front.Slope(B, C);
    const double slopeBCPlan = plan.Slope(B, C);
    P[One].z = P[A].z;
    P[One].x = P[C].x + (P[A].z - P[C].z) / slopeBCFront;
    plan.PointAtX(One, C, slopeBCPlan, P[One].x);
    const double slopeH = plan.Slope(One, A);
    const Pt hEnd = {P[C].x, P[A].y + (P[C].x - P[A].x) * slopeH};
    Select(ThickPen(DarkBlue));
    front.Line(Pt{P[A].x, P[A].z}, Pt{P[C].x, P[A].z});
    plan.Line(plan.Stored(A), hEnd);
    TwoViewLink(EmeraldPen, front, plan, One);
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    plan.Dots(ThinPen(Red), ColorBrush(White), {One});
    VertexDots(front, {A});
    VertexDots(plan, {A});
    plan.Labels(16, Times, Regular, {{front.Stored(One), 3, -19, "1''"}, {plan.Stored(One), -2, 5, "1'"}});
}

void FirstDisplacementInPlan() {
    P[A1] = {370, AxisY + 280, AxisY - (AxisY - P[A].z)};
    const double lengthA1 = Distance(plan, One, A);
    P[One1] = {P[A1].x, AxisY + (P[A1].y - lengthA1 - AxisY), AxisY - (AxisY - P[A].z)};
    P[HorizontalEnd1] = {P[A1].x, AxisY + (P[One1].y - 40 - AxisY), AxisY - (AxisY - P[A].z)};
    const double lengthAB = Distance(plan, A, B);
    const double lengthAC = Distance(plan, A, C);
    const double length1C = Distance(plan, One, C);
    const double length1B = Distance(plan, One, B);
    const Crossings c1Crossings = CircleMeetsCircle(plan.Stored(A1), lengthAC, plan.Stored(One1), length1C);
    plan.Set(C1, c1Crossings.b);
    P[C1].z = P[C].z;
    const Crossings b1Crossings = CircleMeetsCircle(plan.Stored(A1), lengthAB, plan.Stored(One1), length1B);
    plan.Set(B1, b1Crossings.a);
    P[B1].z = P[B].z;
    FillTriangle(plan, A1, B1, C1);
    plan.Line(A1, HorizontalEnd1);
    Select(ColorBrush(White));
    VertexDots(plan, {A1, B1, C1});
    plan.Dots(ThinPen(Red), ColorBrush(White), {One1});
    plan.Labels(19, Times, Italic, {{A1, -23, -10, "A'"}, {B1, 1, 3, "B'"}, {C1, -22, -12, "C'"}});
    plan.Labels(16, Times, Regular, {{One1, 5, 4, "1'"}});
    plan.Labels(14, Times, Regular, {{A1, -12, 0, "1"}, {B1, 11, 13, "1"}, {C1, -12, -2, "1"}, {One1, 13, 14, "1"}});
}

void EdgeViewAndInclination() {
    const double slopeEdge = (P[C].z - P[B].z) / (P[C1].x - P[B1].x);
    P[AlphaVertex].x = 0.4 * P[C1].x + 0.6 * P[B1].x;
    P[AlphaVertex].z = 0.4 * P[C].z + 0.6 * P[B].z;
    Select(ThinPen(Red));
    front.Line(B, B1);
    front.Line(C, C1);
    front.Line(Pt{P[C].x, P[A].z}, front.Stored(A1));
    Select(EmeraldPen);
    TwoViewLink(plan, front, B1);
    TwoViewLink(plan, front, C1);
    TwoViewLink(plan, front, HorizontalEnd1);
    front.Line(ThickPen(DarkBlue), B1, C1);
    VertexDots(plan, {B1, C1});
    VertexDots(front, {B1, C1, One1});
    Select(ThinPen(Black));
    front.Line(front.Stored(AlphaVertex), front.Stored(AlphaVertex) + Pt{45, 0});
    front.Arc(front.Stored(AlphaVertex), 28, 0, slopeEdge, FirstToFirst);
    front.Labels(21, Symbol, Regular, {{AlphaVertex, 30, -25, "a"}});
    front.Labels(19, Times, Italic, {{A1, 5, -5, "A''"}, {B1, -5, -23, "B''"}, {C1, 5, -2, "C''"}});
    front.Labels(14, Times, Regular, {{A1, 15, 5, "1"}, {B1, 5, -13, "1"}, {C1, 16, 8, "1"}});
}

void EdgeViewLaidLevel() {
    const double edgeLength = std::hypot(P[B].z - P[C].z, P[B1].x - P[C1].x);
    P[C2].x = 510;
    P[B2].x = P[C2].x + edgeLength;
    const double edgeRatio = (P[C1].x - P[One1].x) / (P[C1].x - P[B1].x);
    P[A2].x = P[C2].x + edgeLength * edgeRatio;
    P[B2].z = P[C2].z = P[A2].z = AxisY;
    front.Line(ThickPen(DarkBlue), B2, C2);
    VertexDots(front, {B2, C2, A2});
    front.Labels(19, Times, Italic, {{A2, 5, 3, "A''"}, {B2, -24, 3, "B''"}, {C2, 5, 3, "C''"}});
    front.Labels(14, Times, Regular, {{A2, 15, 13, "2"}, {B2, -10, 13, "2"}, {C2, 16, 13, "2"}});
}

void TrueSize() {
    P[C2].y = P[C1].y;
    P[B2].y = P[B1].y;
    P[A2].y = P[A1].y;
    FillTriangle(plan, C2, B2, A2);
    Select(ThinPen(Red));
    plan.Line(B1, B2);
    plan.Line(C1, C2);
    plan.Line(A1, A2);
    Select(EmeraldPen);
    for (int i : {B2, C2, A2}) TwoViewLink(plan, front, i);
    Select(TanBrush);
    VertexDots(front, {B2, C2, A2});
    VertexDots(plan, {A1, B1, C1, B2, C2, A2});
    plan.Labels(19, Times, Italic, {{A2, 9, -10, "A'"}, {B2, -20, -25, "B'"}, {C2, 5, -23, "C'"}});
    plan.Labels(14, Times, Regular, {{A2, 20, 0, "2"}, {B2, -10, -15, "2"}, {C2, 16, -13, "2"}});
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, HorizontalA1, FirstDisplacementInPlan, EdgeViewAndInclination, EdgeViewLaidLevel, TrueSize,
};
// clang-format on
// The drawing stands for 9 presses more.
constexpr auto Steps = StepsThenIdlePresses<9>(Drawn);

}  // namespace

void Illustration5_29() { RunStep(Steps); }
