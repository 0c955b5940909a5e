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

// The pens by role, and the heights of the names: of the points, of the
// points' numbers, of the new axis's index and of the new views' indices.
constexpr Pen AxisPen = ThickPen(Black), PlanePen = ThickPen(DarkBlue), PointPen = ThinPen(DarkBlue);
constexpr Pen HorizontalPen = ThickPen(Teal), CarriedPen = ThickPen(DarkGreen), DistancePen = ThickPen(Red);
constexpr Pen FoundPen = ThinPen(Red), BackLinkPen = ThinPen(Green), CarriedBackPen = ThickPen(Olive);
constexpr double NameHeight = 21, NumberHeight = 16, AxisIndexHeight = 15, IndexHeight = 14;

// The slopes of the horizontal h' (the axis X1 runs perpendicular to it)
// and of the plane's edge view in the new frontal view.
double SlopeH() { return plan.Slope(A, One); }
double SlopeEdge() { return plan.Slope(A1, B1); }

// The point L and the plane ABC; its horizontal h through A (1 on CB); X1
// square to h' right of A', where ABC shows on edge; the perpendicular d
// from L''1 to the edge, its foot N carried back to the given views.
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
    plan.Meet(N, L, -1 / slopeH, N1, slopeH);
    plan.Set(NLinkEnd, PointAt(plan.Stored(N1), plan.Stored(N), 1 + NLinkPast));
    plan.Meet(N1OnX1, N1, slopeH, X1Start, -1 / slopeH);
    P[N].z = AxisY - Distance(plan, N1, N1OnX1);
}


// The right-angle sign at entry `vertex` of the plan: its sides SignSide
// long along kFirst and kSecond toward the larger x, its corner at the end
// of the first side moved along kSecond, its dot midway between the vertex
// and the corner, moved by dotShift.
RightAngleCorners SignAt(int vertex, double kFirst, double kSecond, Pt dotShift = {0, 0}) {
    const Pt v = plan.Stored(vertex);
    const Pt first = PointAlong(v, kFirst, SignSide, LargerX), second = PointAlong(v, kSecond, SignSide, LargerX);
    const Pt corner = PointAlong(first, kSecond, SignSide, LargerX);
    return {first, corner, second, Midpoint(v, corner) + dotShift};
}

// ------------------------------------------------------------------ names
// clang-format off
const LabelInView GivenNames[] = {
    {&plan, {C, -14, 3, "C'"}}, {&plan, {B, 8, -16, "B'"}}, {&plan, {A, -7, 5, "A'"}},
    {&front, {C, -25, -18, "C''"}}, {&front, {B, 8, 1, "B''"}}, {&front, {A, 10, -8, "A''"}},
    {&plan, {L, -20, -18, "L'"}}, {&front, {L, 8, -8, "L''"}},
};
constexpr FreeLabel AxisName = {Pt{10, AxisY}, 0, -22, "X"};
constexpr TableLabel HFrontName[] = {{One, 50, -22, "h''"}};
const LabelInView OneNumbers[] = {{&front, {One, -20, -5, "1''"}}, {&plan, {One, -19, -12, "1'"}}};
constexpr TableLabel X1Name[] = {{X1Start, -13, 4, "X"}}, X1Index[] = {{X1Start, 3, 14, "1"}};
constexpr TableLabel NewViewNames[] = {{B1, 10, -8, "B''"}, {A1, 10, -8, "A''"}, {L1, 10, -8, "L''"}};
constexpr TableLabel NewViewIndices[] = {{B1, 22, 3, "1"}, {A1, 22, 3, "1"}, {L1, 22, 3, "1"}};
constexpr TableLabel DName[] = {{L1, -40, 16, "d"}};
constexpr TableLabel N1Name[] = {{N1, -28, 0, "N''"}}, N1Index[] = {{N1, -15, 11, "1"}};
constexpr TableLabel NPlanName[] = {{N, -17, 3, "N'"}}, NFrontName[] = {{N, -25, -15, "N''"}};
// The name h' stands below and right of 1' at B''s depth.
constexpr Pt HPlanNameFromOneAtBDepth = {50, 68};
// clang-format on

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

const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("5.14", Page1);

}  // namespace

void Text5_14Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.14  Расстояние  от  точки  до  плоскости");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    Select(PlanePen);
    Select(BoxFrontBrush);
    plan.Polygon({C, B, A});
    front.Polygon({C, B, A});
    plan.Dot(L, DarkBlue);
    front.Dot(L, DarkBlue);
    plan.Dots(PointPen, ColorBrush(White), {C, B, A});
    front.Dots(PointPen, ColorBrush(White), {C, B, A});
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, GivenNames);
    plan.Labels(NameHeight, Times, Regular, {AxisName});
    Text5_14Page1();
}

void Horizontal() {
    TwoViewLink(LinkPen, front, plan, One);
    front.Line(HorizontalPen, A, One);
    plan.Line(HorizontalPen, A, One);
    plan.Dots(PointPen, ColorBrush(White), {A});
    front.Dots(PointPen, ColorBrush(White), {A});
    front.Dots(FoundPen, ColorBrush(Red), {One}, 2);
    plan.Dots(FoundPen, ColorBrush(Red), {One}, 2);
    front.Labels(NameHeight, Times, Italic, HFrontName);
    plan.Labels(NameHeight, Times, Italic,
                {{Pt{P[One].x, P[B].y}, HPlanNameFromOneAtBDepth.x, HPlanNameFromOneAtBDepth.y, "h'"}});
    LabelsInViews(NumberHeight, Times, Regular, OneNumbers);
}

void NewAxis() {
    plan.Line(AxisPen, X1Start, X1End);
    plan.Labels(NameHeight, Times, Regular, X1Name);
    plan.Labels(AxisIndexHeight, Times, Regular, X1Index);
}

void PlaneOnEdge() {
    const int links[3][2] = {{B, BOnX1}, {A, X1OnH}, {L, LOnX1}};
    for (const auto& l : links) plan.Path(LinkPen, {Pt{P[l[0]].x, AxisY}, plan.Stored(l[0]), plan.Stored(l[1])});
    plan.Line(CarriedPen, BOnX1, B1);
    plan.Line(CarriedPen, X1OnH, A1);
    plan.Line(CarriedPen, LOnX1, L1);
    for (int i : {B, A, L}) front.Line(CarriedPen, Pt{P[i].x, AxisY}, front.Stored(i));
    plan.Line(PlanePen, EdgeStart, EdgeEnd);
    plan.Dot(L, DarkBlue);
    front.Dot(L, DarkBlue);
    front.Dots(PointPen, ColorBrush(White), {B, A});
    plan.Dots(PointPen, ColorBrush(White), {B, A, A1, B1, L1});
    plan.Labels(NameHeight, Times, Italic, NewViewNames);
    plan.Labels(IndexHeight, Times, Regular, NewViewIndices);
}

void PerpendicularD() {
    plan.Line(DistancePen, L1, N1);
    plan.Dots(FoundPen, ColorBrush(White), {N1});
    plan.Dots(PointPen, ColorBrush(White), {L1});
    const double slopeEdge = SlopeEdge();
    plan.RightAngleSign(SignAt(N1, -1 / slopeEdge, slopeEdge), 2);
    plan.Labels(23, Times, Italic, DName);
    plan.Labels(NameHeight, Times, Italic, N1Name);
    plan.Labels(IndexHeight, Times, Regular, N1Index);
}

void FootInPlan() {
    plan.Line(BackLinkPen, NLinkEnd, N1);
    plan.Line(DistancePen, N, L);
    plan.Dots(FoundPen, ColorBrush(White), {N, N1});
    plan.Dot(L, DarkBlue);
    const double slopeH = SlopeH();
    plan.RightAngleSign(SignAt(N, slopeH, -1 / slopeH, NSignDotShift), 2);
    plan.Labels(NameHeight, Times, Italic, NPlanName);
}

void FootInFront() {
    plan.Line(BackLinkPen, plan.Stored(N), Pt{P[N].x, AxisY});
    plan.Line(CarriedBackPen, N1OnX1, N1);
    front.Line(CarriedBackPen, Pt{P[N].x, AxisY}, front.Stored(N));
    front.Line(DistancePen, L, N);
    plan.Dots(FoundPen, ColorBrush(White), {N});
    front.Dots(FoundPen, ColorBrush(White), {N});
    plan.Dots(FoundPen, ColorBrush(White), {N1});
    front.Dot(L, DarkBlue);
    front.Labels(NameHeight, Times, Italic, NFrontName);
}

const StepRoutine Steps[] = {Given, Horizontal, NewAxis, PlaneOnEdge, PerpendicularD, FootInPlan, FootInFront};

}  // namespace

void Illustration5_14() { RunStep(Steps); }
