// Illustration 5.14: the distance from a point L to the plane of a triangle
// ABC.  A horizontal h of the plane and a new frontal plane perpendicular
// to it (X1 perpendicular to h') make the plane frontally projecting; the
// perpendicular d from L''1 to its new view is the distance, and its foot N
// is carried back to both given views.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace point_to_plane_distance {
PointTable<PointCount> P;
}  // namespace point_to_plane_distance

using namespace point_to_plane_distance;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 225;
constexpr double AxisRight = 400;
// The givens: L and the plane's A, B, C, each by its x and its depth below
// and height above the axis.  X1 perpendicular to h' X1PastA right of A',
// reaching X1On and X1Back either side; the edge view drawn EdgePastA1
// right of A''1; N's link drawn NLinkPast of N'N''1 past N'; the
// right-angle signs of sides SignSide, the figure setting the dot of the
// sign at N' a unit right of its diagonal's middle (NSignDotShift).
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint GivenL = {110, 45, 200}, GivenC = {60, 155, 170}, GivenB = {180, 55, 40}, GivenA = {350, 185, 90};
constexpr Pt3 InViews(GivenPoint p) { return {p.x, AxisY + p.depth, AxisY - p.height}; }
constexpr double X1PastA = 60, X1On = 130, X1Back = 100, EdgePastA1 = 30, NLinkPast = 0.1, SignSide = 13;
constexpr Pt NSignDotShift = {1, 0};

// The slopes of the horizontal h' (the axis X1 runs perpendicular to it)
// and of the plane's edge view in the new frontal view.
double SlopeH() { return plan.Slope(A, One); }
double SlopeEdge() { return plan.Slope(A1, B1); }

// The point L and the plane ABC; its horizontal h through A (1 on CB); X1
// square to h' right of A', where ABC shows on edge; the
// perpendicular d from L''1 to the edge, its foot N carried back to the
// given views; the right-angle signs at both feet.
void Construct() {
    P[L] = InViews(GivenL);
    P[C] = InViews(GivenC);
    P[B] = InViews(GivenB);
    P[A] = InViews(GivenA);
    front.Set(One, PointAtY(front.Stored(C), front.Slope(C, B), P[A].z));
    plan.PointAtX(One, C, plan.Slope(C, B), P[One].x);
    const double slopeH = SlopeH();
    plan.PointAtX(X1OnH, A, slopeH, P[A].x + X1PastA);
    plan.PointAlong(X1End, X1OnH, -1 / slopeH, X1On, LargerX);
    plan.PointAlong(X1Start, X1OnH, -1 / slopeH, X1Back, SmallerX);
    plan.Meet(BOnX1, X1OnH, -1 / slopeH, B, slopeH);
    plan.Meet(LOnX1, X1OnH, -1 / slopeH, L, slopeH);
    plan.PointAlong(A1, X1OnH, slopeH, AxisY - P[A].z, LargerX);
    plan.PointAlong(B1, BOnX1, slopeH, AxisY - P[B].z, LargerX);
    plan.PointAlong(L1, LOnX1, slopeH, AxisY - P[L].z, LargerX);
    const double slopeEdge = SlopeEdge();
    plan.Meet(EdgeStart, X1OnH, -1 / slopeH, B1, slopeEdge);
    plan.PointAtX(EdgeEnd, A1, slopeEdge, P[A1].x + EdgePastA1);
    plan.Meet(N1, L1, -1 / slopeEdge, B1, slopeEdge);
    plan.PointAlong(N1SignSide, N1, -1 / slopeEdge, SignSide, LargerX);
    plan.PointAlong(N1SignOtherSide, N1, slopeEdge, SignSide, LargerX);
    plan.PointAlong(N1SignCorner, N1SignSide, slopeEdge, SignSide, LargerX);
    plan.Midpoint(N1SignDot, N1, N1SignCorner);
    plan.Meet(N, L, -1 / slopeH, N1, slopeH);
    plan.Set(NLinkEnd, (1 + NLinkPast) * plan.Stored(N) - NLinkPast * plan.Stored(N1));
    plan.PointAlong(NSignSide, N, slopeH, SignSide, LargerX);
    plan.PointAlong(NSignOtherSide, N, -1 / slopeH, SignSide, LargerX);
    plan.PointAlong(NSignCorner, NSignOtherSide, slopeH, SignSide, LargerX);
    plan.Set(NSignDot, Midpoint(plan.Stored(N), plan.Stored(NSignCorner)) + NSignDotShift);
    plan.Meet(N1OnX1, N1, slopeH, X1Start, -1 / slopeH);
    P[N].z = AxisY - Distance(plan, N1, N1OnX1);
}


// clang-format off
const TextLine PageLines[] = {
    {448, 30, "Расстояние  от  точки  до  плоскости"},
    {420, 50, "определяют,  переведя  плоскость  в  про-"},
    {420, 70, "ецирующее  положение  одной  заменой"},
    {420, 90, "плоскости  проекций  или  одним  плоско-"},
    {420, 110, "параллельным  перемещением."},
    {448, 130, "Для  этого  достаточно  иметь  линию"},
    {420, 150, "уровня  плоскости  и  любые  две  её"},
    {420, 170, "точки."},
};
// clang-format on

const PageDescription Page1 = {.height = HeightAbove165(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.14", Page1);

}  // namespace

void Text5_14Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.14  Расстояние  от  точки  до  плоскости");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight, ThickPen(Black));
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    plan.Polygon({C, B, A});
    front.Polygon({C, B, A});
    plan.Dot(L, DarkBlue);
    front.Dots({L});
    Select(ColorBrush(White));
    plan.Dots({C, B, A});
    front.Dots({C, B, A});
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{C, -14, 3, "C'"}, {B, 8, -16, "B'"}, {A, -7, 5, "A'"}});
    front.Labels(21, Times, Italic, {{C, -25, -18, "C''"}, {B, 8, 1, "B''"}, {A, 10, -8, "A''"}});
    plan.Labels(21, Times, Italic, {{L, -20, -18, "L'"}});
    front.Labels(21, Times, Italic, {{L, 8, -8, "L''"}});
    plan.Labels(21, Times, Regular, {{Pt{10, AxisY}, 0, -22, "X"}});
    Text5_14Page1();
}

void Horizontal() {
    TwoViewLink(EmeraldPen, front, plan, One);
    Select(ThickPen(Teal));
    front.Line(A, One);
    plan.Line(A, One);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots({A});
    front.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    plan.Dots({One}, 2);
    front.Labels(21, Times, Italic, {{One, 50, -22, "h''"}});
    plan.Labels(21, Times, Italic, {{Pt{P[One].x, P[B].y}, 50, 68, "h'"}});
    front.Labels(16, Times, Regular, {{One, -20, -5, "1''"}});
    plan.Labels(16, Times, Regular, {{One, -19, -12, "1'"}});
}

void NewAxis() {
    plan.Line(ThickPen(Black), X1Start, X1End);
    plan.Labels(21, Times, Regular, {{X1Start, -13, 4, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, 3, 14, "1"}});
}

void PlaneOnEdge() {
    Select(EmeraldPen);
    const int links[3][2] = {{B, BOnX1}, {A, X1OnH}, {L, LOnX1}};
    for (const auto& l : links) plan.Path({Pt{P[l[0]].x, AxisY}, plan.Stored(l[0]), plan.Stored(l[1])});
    Select(ThickPen(DarkGreen));
    plan.Line(BOnX1, B1);
    plan.Line(X1OnH, A1);
    plan.Line(LOnX1, L1);
    for (int i : {B, A, L}) front.Line(Pt{P[i].x, AxisY}, front.Stored(i));
    plan.Line(ThickPen(DarkBlue), EdgeStart, EdgeEnd);
    plan.Dot(L, DarkBlue);
    front.Dots({L});
    Select(ColorBrush(White));
    front.Dots({B, A});
    plan.Dots({B, A, A1, B1, L1});
    plan.Labels(21, Times, Italic, {{B1, 10, -8, "B''"}, {A1, 10, -8, "A''"}, {L1, 10, -8, "L''"}});
    plan.Labels(14, Times, Regular, {{B1, 22, 3, "1"}, {A1, 22, 3, "1"}, {L1, 22, 3, "1"}});
}

void PerpendicularD() {
    plan.Line(ThickPen(Red), L1, N1);
    plan.Dots(ThinPen(Red), ColorBrush(White), {N1});
    Select(ThinPen(DarkBlue));
    plan.Dot(L1);
    plan.RightAngleSign(
        {plan.Stored(N1SignSide), plan.Stored(N1SignCorner), plan.Stored(N1SignOtherSide), plan.Stored(N1SignDot)}, 2);
    plan.Labels(23, Times, Italic, {{L1, -40, 16, "d"}});
    plan.Labels(21, Times, Italic, {{N1, -28, 0, "N''"}});
    plan.Labels(14, Times, Regular, {{N1, -15, 11, "1"}});
}

void FootInPlan() {
    plan.Line(ThinPen(Green), NLinkEnd, N1);
    plan.Line(ThickPen(Red), N, L);
    plan.Dots(ThinPen(Red), ColorBrush(White), {N, N1});
    plan.Dot(L, DarkBlue);
    plan.RightAngleSign(
        {plan.Stored(NSignSide), plan.Stored(NSignCorner), plan.Stored(NSignOtherSide), plan.Stored(NSignDot)}, 2);
    plan.Labels(21, Times, Italic, {{N, -17, 3, "N'"}});
}

void FootInFront() {
    plan.Line(ThinPen(Green), plan.Stored(N), Pt{P[N].x, AxisY});
    Select(ThickPen(Olive));
    plan.Line(N1OnX1, N1);
    front.Line(Pt{P[N].x, AxisY}, front.Stored(N));
    front.Line(ThickPen(Red), L, N);
    plan.Dots(ThinPen(Red), ColorBrush(White), {N});
    front.Dots({N});
    plan.Dots({N1});
    front.Dot(L, DarkBlue);
    front.Labels(21, Times, Italic, {{N, -25, -15, "N''"}});
}

const StepRoutine Steps[] = {Given, Horizontal, NewAxis, PlaneOnEdge, PerpendicularD, FootInPlan, FootInFront};

}  // namespace

void Illustration5_14() { RunStep(Steps); }
