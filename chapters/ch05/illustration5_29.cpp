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

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz.  The triangle
// ABC and the point 1 of its horizontal A-1; after the first displacement
// the plans A1, B1, C1 and 1'1 (their front views keep the given heights);
// after the second the true size, of which B2, C2, A2 keep their x on the
// horizontal edge view and their y from the first displacement; where the
// angle alpha is drawn on the edge view.
enum : int { A, B, C, One, A1 = 10, B1, C1, One1, B2 = 21, C2, A2, AlphaVertex = 25 };

// The triangle's views in whole pixels, three corners each: the given
// frontal and horizontal projections (0, 3), after the first displacement
// (6) and the true size (9); kept for the redraws.
POINT TriangleCorners[12];

void VertexDot(double x, double y) {
    Select(ThinPen(DarkBlue));
    Dot(x, y, 2);
}
void FillTriangleAt(int first) {
    Select(ThickPen(DarkBlue));
    Select(TanBrush);
    DrawPolygon(&TriangleCorners[first], 3);
}
double PlanDistance(int i, int j) { return std::hypot(tx[i] - tx[j], ty[i] - ty[j]); }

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
                               .shift = WholeShift(-15, -2, -10, 0, 0),
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.29", Page1);

}  // namespace

void Text5_29Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.29  Определить  наклон  плоскости");
    OriginY = 250 * ScaleY;
    StoreAxisPoint(A, 40, 100, 30);
    StoreAxisPoint(B, 130, 200, 200);
    StoreAxisPoint(C, 240, 30, 50);
    for (int i = 0; i < 3; ++i) {
        TriangleCorners[i] = {Trunc(tx[A + i]), Trunc(tz[A + i])};
        TriangleCorners[3 + i] = {Trunc(tx[A + i]), Trunc(ty[A + i])};
    }
    FillTriangleAt(0);
    FillTriangleAt(3);
    Select(ColorBrush(White));
    for (int i = 0; i < 3; ++i) {
        VertexDot(tx[A + i], tz[A + i]);
        VertexDot(tx[A + i], ty[A + i]);
    }
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {{tx[A], ty[A], -21, -12, "A'"},
            {tx[B], ty[B], -4, 3, "B'"},
            {tx[C], ty[C], -4, -20, "C'"},
            {tx[A], tz[A], -23, -12, "A''"},
            {tx[B], tz[B], -5, -20, "B''"},
            {tx[C], tz[C], -4, 3, "C''"}});
    Text5_29Page1();
}

void HorizontalA1() {
    const double slopeBCFront = front.Slope(B, C);
    const double slopeBCPlan = plan.Slope(B, C);
    tz[One] = tz[A];
    tx[One] = tx[C] + (tz[A] - tz[C]) / slopeBCFront;
    PointAtX(plan, One, C, slopeBCPlan, tx[One]);
    const double slopeH = plan.Slope(One, A);
    const double hEndY = ty[A] + (tx[C] - tx[A]) * slopeH;
    Select(ThickPen(DarkBlue));
    DrawLine(tx[A], tz[A], tx[C], tz[A]);
    DrawLine(tx[A], ty[A], tx[C], hEndY);
    Line(EmeraldPen, tx[One], tz[One], tx[One], ty[One]);
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    plan.Dots(ThinPen(Red), ColorBrush(White), {One});
    VertexDot(tx[A], tz[A]);
    VertexDot(tx[A], ty[A]);
    Labels(16, Times, Regular, {{tx[One], tz[One], 3, -19, "1''"}, {tx[One], ty[One], -2, 5, "1'"}});
}

void FirstDisplacementInPlan() {
    tx[A1] = 370 * ScaleX;
    ty[A1] = OriginY + 280 * ScaleY;
    const double lengthA1 = std::hypot(ty[One] - ty[A], tx[One] - tx[A]);
    tx[One1] = tx[A1];
    ty[One1] = ty[A1] - lengthA1;
    const double lengthAB = PlanDistance(A, B);
    const double lengthAC = PlanDistance(A, C);
    const double length1C = PlanDistance(One, C);
    const double length1B = PlanDistance(One, B);
    const Crossings c1Crossings = IntersectCircles({tx[A1], ty[A1]}, lengthAC, {tx[One1], ty[One1]}, length1C);
    plan.Set(C1, c1Crossings.b);
    const Crossings b1Crossings = IntersectCircles({tx[A1], ty[A1]}, lengthAB, {tx[One1], ty[One1]}, length1B);
    plan.Set(B1, b1Crossings.a);
    for (int i = 0; i < 3; ++i) TriangleCorners[6 + i] = {Trunc(tx[A1 + i]), Trunc(ty[A1 + i])};
    FillTriangleAt(6);
    DrawLine(tx[A1], ty[A1], tx[One1], ty[One1] - 40 * ScaleY);
    Select(ColorBrush(White));
    for (int i = A1; i <= C1; ++i) VertexDot(tx[i], ty[i]);
    plan.Dots(ThinPen(Red), ColorBrush(White), {One1});
    plan.Labels(19, Times, Italic, {{A1, -23, -10, "A'"}, {B1, 1, 3, "B'"}, {C1, -22, -12, "C'"}});
    plan.Labels(16, Times, Regular, {{One1, 5, 4, "1'"}});
    plan.Labels(14, Times, Regular, {{A1, -12, 0, "1"}, {B1, 11, 13, "1"}, {C1, -12, -2, "1"}, {One1, 13, 14, "1"}});
}

void EdgeViewAndInclination() {
    const double slopeEdge = (tz[C] - tz[B]) / (tx[C1] - tx[B1]);
    tx[AlphaVertex] = 0.4 * tx[C1] + 0.6 * tx[B1];
    tz[AlphaVertex] = 0.4 * tz[C] + 0.6 * tz[B];
    Select(ThinPen(Red));
    DrawLine(tx[B], tz[B], tx[B1], tz[B]);
    DrawLine(tx[C], tz[C], tx[C1], tz[C]);
    DrawLine(tx[C], tz[A], tx[A1], tz[A]);
    Select(EmeraldPen);
    DrawLine(tx[B1], ty[B1], tx[B1], tz[B]);
    DrawLine(tx[C1], ty[C1], tx[C1], tz[C]);
    DrawLine(tx[One1], ty[One1] - 40 * ScaleY, tx[One1], tz[A]);
    Line(ThickPen(DarkBlue), tx[B1], tz[B], tx[C1], tz[C]);
    VertexDot(tx[B1], ty[B1]);
    VertexDot(tx[C1], ty[C1]);
    VertexDot(tx[B1], tz[B]);
    VertexDot(tx[C1], tz[C]);
    VertexDot(tx[One1], tz[One]);
    Select(ThinPen(Black));
    DrawLine(tx[AlphaVertex], tz[AlphaVertex], tx[AlphaVertex] + 45 * ScaleX, tz[AlphaVertex]);
    DrawCircleArcBetweenSlopes(tx[AlphaVertex], tz[AlphaVertex], 28 * ScaleY, 0, slopeEdge, FirstToFirst);
    front.Labels(21, Symbol, Regular, {{AlphaVertex, 30, -25, "a"}});
    Labels(19, Times, Italic,
           {{tx[A1], tz[A], 5, -5, "A''"}, {tx[B1], tz[B], -5, -23, "B''"}, {tx[C1], tz[C], 5, -2, "C''"}});
    Labels(14, Times, Regular,
           {{tx[A1], tz[A], 15, 5, "1"}, {tx[B1], tz[B], 5, -13, "1"}, {tx[C1], tz[C], 16, 8, "1"}});
}

void EdgeViewLaidLevel() {
    const double edgeLength = std::hypot(tz[B] - tz[C], tx[B1] - tx[C1]);
    tx[C2] = 510 * ScaleX;
    tx[B2] = tx[C2] + edgeLength;
    const double edgeRatio = (tx[C1] - tx[One1]) / (tx[C1] - tx[B1]);
    tx[A2] = tx[C2] + edgeLength * edgeRatio;
    Line(ThickPen(DarkBlue), tx[B2], OriginY, tx[C2], OriginY);
    for (int i = B2; i <= A2; ++i) VertexDot(tx[i], OriginY);
    Labels(19, Times, Italic,
           {{tx[A2], OriginY, 5, 3, "A''"}, {tx[B2], OriginY, -24, 3, "B''"}, {tx[C2], OriginY, 5, 3, "C''"}});
    Labels(14, Times, Regular,
           {{tx[A2], OriginY, 15, 13, "2"}, {tx[B2], OriginY, -10, 13, "2"}, {tx[C2], OriginY, 16, 13, "2"}});
}

void TrueSize() {
    ty[C2] = ty[C1];
    ty[B2] = ty[B1];
    ty[A2] = ty[A1];
    TriangleCorners[9] = {Trunc(tx[C2]), Trunc(ty[C2])};
    TriangleCorners[10] = {Trunc(tx[B2]), Trunc(ty[B2])};
    TriangleCorners[11] = {Trunc(tx[A2]), Trunc(ty[A2])};
    FillTriangleAt(9);
    Select(ThinPen(Red));
    plan.Line(B1, B2);
    plan.Line(C1, C2);
    plan.Line(A1, A2);
    Select(EmeraldPen);
    for (int i = B2; i <= A2; ++i) DrawLine(tx[i], ty[i], tx[i], OriginY);
    Select(TanBrush);
    for (int i = B2; i <= A2; ++i) VertexDot(tx[i], OriginY);
    for (int i = A1; i <= C1; ++i) VertexDot(tx[i], ty[i]);
    for (int i = B2; i <= A2; ++i) VertexDot(tx[i], ty[i]);
    Labels(19, Times, Italic,
           {{tx[A2], ty[A1], 9, -10, "A'"}, {tx[B2], ty[B1], -20, -25, "B'"}, {tx[C2], ty[C1], 5, -23, "C'"}});
    Labels(14, Times, Regular,
           {{tx[A2], ty[A1], 20, 0, "2"}, {tx[B2], ty[B1], -10, -15, "2"}, {tx[C2], ty[C1], 16, -13, "2"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalA1, FirstDisplacementInPlan, EdgeViewAndInclination, EdgeViewLaidLevel, TrueSize, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace

void Illustration5_29() { RunStep(Steps); }
