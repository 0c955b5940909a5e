// Illustration 5.17: the distance between two planes given by triangles ABC
// and DEF.  A horizontal h of ABC and a new frontal plane perpendicular to
// it make ABC projecting (the line S''); DEF, carried through all three of
// its points, falls on the parallel line W'', and the common perpendicular
// of the two lines is the distance d.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace parallel_planes_distance {
PointTable<PointCount> P;
}  // namespace parallel_planes_distance

using namespace parallel_planes_distance;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 260, AxisRight = 380;

// The given triangle: each vertex's x, front view's y and plan's y.
struct GivenPoint {
    int point;
    double x, frontY, planY;
};
const GivenPoint Triangle[] = {{A, 70, 60, 310}, {B, 200, 210, 510}, {C, 270, 100, 410}};
// D, E, F: the points of the sides of ABC at the weights given, scaled by
// 1.9 in space and shifted, so that DEF is parallel to ABC.
struct SidePoint {
    int point, a, b;
    double weight;
};
const SidePoint SidePoints[] = {{D, A, B, 0.65}, {E, A, C, 0.4}, {F, B, C, 0.5}};
// The scale of DEF about the axis's height and the shift after it.
constexpr double DEFScale = 1.9;
constexpr Pt3 DEFShift = {-120, -200, 180};
// h drawn HBeforeOne left of 1; X1 through the point X1PastC right of C';
// S'' drawn SBeforeC1 left of C''1 and SPastA1 right of A''1, W'' WPastE1
// right of E''1; the names of S and W and the perpendicular's foot on W at
// their weights along the traces; the sign at the foot on S of sides
// SignSideLength.
struct Weights {
    double first, second;
};
constexpr double HBeforeOne = 80, X1PastC = 100, SBeforeC1 = 100, SPastA1 = 120, WPastE1 = 70;
constexpr Weights SLabelWeights = {0.1, 0.9}, WLabelWeights = {0.95, 0.05}, PerpOnWWeights = {0.85, 0.15};
constexpr double SignSideLength = 13;
// D, E, F with their feet on X1 and their new views.
struct Carried {
    int point, foot, view;
    const char* name;
};
const Carried DEF[] = {{D, DOnX1, D1, "D''"}, {E, EOnX1, E1, "E''"}, {F, FOnX1, F1, "F''"}};

// The slopes of A''B'' and A'B', of ABC's horizontal h' (the axis X1 runs
// perpendicular to it) and of ABC's edge view S'' in the new frontal view.
double SlopeH() { return plan.Slope(C, One); }
double SlopeEdge() { return plan.Slope(A1, C1); }

void WeighPoints(int i, int a, int b, Weights w) { plan.Set(i, w.first * plan.Stored(a) + w.second * plan.Stored(b)); }
// The leader from G through G + (toX, dy) to G + (endX, dy), in ThinPen(Black).
void LeaderFrom(int g, double toX, double dy, double endX) {
    Select(ThinPen(Black));
    const Pt p = plan.Stored(g);
    plan.Path({p, p + Pt{toX, dy}, p + Pt{endX, dy}});
}
// The point on the new frontal plane of a given point: its foot on X1 into
// `foot`, itself (at its height above the axis) into `image`.
void Carry(int foot, int image, int point) {
    const double slopeH = SlopeH();
    plan.Set(foot, Meet(plan.Stored(point), slopeH, plan.Stored(COnX1), -1 / slopeH));
    plan.PointAlong(image, foot, slopeH, AxisY - P[point].z, LargerX);
}

// clang-format off
const TextLine Page1Lines[] = {
    {445, 20, "Чтобы  найти  расстояние  между  плос-"},
    {432, 40, "костями,  их  переводят  в  проецирую-"},
    {432, 60, "щее  положение  с  помощью  горизонтали"},
    {432, 80, "одной  плоскости  и  двух  её  точек."},
    {445, 100, "Так  как  параллельность  плоскостей"},
    {432, 120, "заранее  не  предполагается,  преобразо-"},
    {432, 140, "ванную  проекцию  второй  плоскости"},
    {432, 160, "строят  по  трём  её  точкам."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {445, 190, "Плоскости  параллельны,  поэтому  рас-"},
    {432, 210, "стояние  между  ними  равно  расстоянию"},
    {445, 250, "Если  бы  плоскости  не  были  парал-"},
    {432, 270, "лельны,  расстояние  было  бы  равно  0."},
};
// The traces' names follow the words of their line: the planes' signs in
// the Symbol face, each with its primes under one bar.
constexpr SetFont TraceSign = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {432, 233, BlackText, {{RunFont::Body, 0, "между их следами"},
                           {TraceSign, 8, "S", -4},
                           {RunFont::Body, 1, "''", -2},
                           BarOverRuns(2, -1),
                           {TraceSign, 1, ",  W", -4},
                           BarOverLetters(3, 1, -1),
                           {RunFont::Body, 0, "''", -2},
                           BarOverRuns(1, -1),
                           {RunFont::Body, 1, "."}}},
};
// clang-format on

const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.17", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.17", Page2);

}  // namespace

void Text5_17Page1() { PrintPage(Page1); }

void Text5_17Page2() { PrintPage(Page2); }

namespace {

// The plane ABC and the plane DEF (enlarged from points of ABC's sides);
// ABC's horizontal h through C (1 on AB); X1 square to h' right of C'; the
// new views of both planes, on edge as the parallel lines S'' and W''; the
// perpendicular d between them.
void Construct() {
    for (const GivenPoint& g : Triangle) {
        P[g.point].x = g.x;
        P[g.point].z = g.frontY;
        P[g.point].y = g.planY;
    }
    for (const SidePoint& p : SidePoints) {
        const double w = p.weight;
        const double x = w * P[p.a].x + (1 - w) * P[p.b].x;
        const double fy = w * P[p.a].z + (1 - w) * P[p.b].z;
        const double hy = w * P[p.a].y + (1 - w) * P[p.b].y;
        P[p.point].x = DEFScale * x + DEFShift.x;
        P[p.point].z = AxisY + DEFScale * (fy - AxisY) + DEFShift.z;
        P[p.point].y = AxisY + DEFScale * (hy - AxisY) + DEFShift.y;
    }
    front.Set(One, PointAtY(front.Stored(A), front.Slope(A, B), P[C].z));
    plan.PointAtX(One, A, plan.Slope(A, B), P[One].x);
    const double slopeH = SlopeH();
    P[HEnd].x = P[One].x - HBeforeOne;
    plan.PointAtX(HEnd, C, slopeH, P[HEnd].x);
    P[HEnd].z = P[C].z;
    P[COnX1].x = P[C].x + X1PastC;
    plan.PointAtX(COnX1, C, slopeH, P[COnX1].x);
    plan.PointAlong(C1, COnX1, slopeH, AxisY - P[C].z, LargerX);
    Carry(AOnX1, A1, A);
    const double slopeEdge = SlopeEdge();
    P[SStart].x = P[C1].x - SBeforeC1;
    plan.PointAtX(SStart, C1, slopeEdge, P[SStart].x);
    P[SEnd].x = P[A1].x + SPastA1;
    plan.PointAtX(SEnd, C1, slopeEdge, P[SEnd].x);
    WeighPoints(SLabelAt, SStart, SEnd, SLabelWeights);
    for (const Carried& c : DEF) Carry(c.foot, c.view, c.point);
    plan.Meet(WOnX1, D1, slopeEdge, COnX1, -1 / slopeH);
    P[WEnd].x = P[E1].x + WPastE1;
    plan.PointAtX(WEnd, E1, slopeEdge, P[WEnd].x);
    WeighPoints(WLabelAt, WEnd, WOnX1, WLabelWeights);
    WeighPoints(PerpOnW, WEnd, WOnX1, PerpOnWWeights);
    plan.Meet(PerpOnS, PerpOnW, -1 / slopeEdge, SStart, slopeEdge);
    plan.PointAlong(SignSide, PerpOnS, slopeEdge, SignSideLength, SmallerX);
    plan.PointAlong(SignOtherSide, PerpOnS, -1 / slopeEdge, SignSideLength, SmallerX);
    plan.PointAlong(SignCorner, SignOtherSide, slopeEdge, SignSideLength, SmallerX);
}

const LabelInView GivenNames[] = {
    {&front, {A, -18, -15, "A''"}}, {&front, {B, -5, 2, "B''"}},  {&front, {C, 8, -12, "C''"}},
    {&plan, {A, -20, -12, "A'"}},   {&plan, {B, -5, 2, "B'"}},    {&plan, {C, -4, 7, "C'"}},
    {&front, {D, -23, -12, "D''"}}, {&front, {E, -22, 7, "E''"}}, {&front, {F, 8, -12, "F''"}},
    {&plan, {D, -22, -12, "D'"}},   {&plan, {E, -17, 5, "E'"}},   {&plan, {F, -8, 5, "F'"}}};

void Given() {
    SetCaption("   5.17  Найти  расстояние  между  плоскостями");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    front.Polygon({D, E, F});
    plan.Polygon({D, E, F});
    Select(BoxFrontBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    front.Path(DashedPen(Blue), {D, E, F, D});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    plan.Labels(21, Times, Regular, {{Pt{10, 264}, 0, 0, "X"}});
    Text5_17Page1();
}

const LabelInView HorizontalOfABCNames[] = {{&plan, {HEnd, 5, 6, "h'"}}};
const LabelInView HorizontalOfABCNumbers[] = {{&front, {One, -2, -20, "1''"}}, {&plan, {One, -8, 4, "1'"}}};

void HorizontalOfABC() {
    TwoViewLink(EmeraldPen, plan, front, One);
    front.Line(ThickPen(Teal), HEnd, C);
    plan.Line(ThickPen(Teal), HEnd, C);
    front.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    front.Labels(20, Times, Italic, {{Pt{P[One].x - 75, P[C].z - 22}, 0, 0, "h''"}});
    LabelsInViews(20, Times, Italic, HorizontalOfABCNames);
    LabelsInViews(18, Times, Regular, HorizontalOfABCNumbers);
}

void NewAxis() {
    const double slopeH = SlopeH();
    const Pt x1Start = PointAlong(plan.Stored(COnX1), -1 / slopeH, 100, SmallerX);
    const Pt x1End = PointAlong(plan.Stored(COnX1), -1 / slopeH, 165, LargerX);
    plan.Line(ThinPen(Black), x1Start, x1End);
    plan.Labels(21, Times, Regular, {{x1Start, -26, -10, "X"}});
    plan.Labels(15, Times, Regular, {{x1Start, -10, -1, "1"}});
}

const LabelInView NewViewsOfAAndCNames[] = {{&plan, {C1, -2, 5, "C''"}}, {&plan, {A1, -2, 5, "A''"}}};

void NewViewsOfAAndC() {
    plan.Path(EmeraldPen, {Pt{P[C].x, AxisY}, plan.Stored(C), plan.Stored(COnX1)});
    plan.Path(EmeraldPen, {Pt{P[A].x, AxisY}, plan.Stored(A), plan.Stored(AOnX1)});
    front.Line(ThickPen(Olive), Pt{P[C].x, AxisY}, front.Stored(C));
    front.Line(ThickPen(Olive), Pt{P[A].x, AxisY}, front.Stored(A));
    plan.Line(ThickPen(Olive), COnX1, C1);
    plan.Line(ThickPen(Olive), AOnX1, A1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1, A1});
    LabelsInViews(20, Times, Italic, NewViewsOfAAndCNames);
    plan.LabelBar(C1, 0, 23, 6);
    plan.LabelBar(A1, -2, 16, 6);
}

const LabelInView PlaneSOnEdgeSigns[] = {{&plan, {SLabelAt, 55, 21, "S"}}};
const LabelInView PlaneSOnEdgeNames[] = {{&plan, {SLabelAt, 69, 22, "''"}}};

void PlaneSOnEdge() {
    LeaderFrom(SLabelAt, 50, 45, 80);
    plan.LabelBar(SLabelAt, 55, 75, 22);
    plan.Line(ThickPen(DarkBlue), SStart, SEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1, A1});
    LabelsInViews(23, Symbol, Regular, PlaneSOnEdgeSigns);
    LabelsInViews(21, Times, Italic, PlaneSOnEdgeNames);
}

void NewViewsOfDEF() {
    for (const Carried& c : DEF) {
        plan.Path(EmeraldPen, {Pt{P[c.point].x, AxisY}, plan.Stored(c.point), plan.Stored(c.foot)});
    }
    Select(ThickPen(DarkGreen));
    for (const Carried& c : DEF) {
        front.Line(Pt{P[c.point].x, AxisY}, front.Stored(c.point));
        plan.Line(c.foot, c.view);
    }
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D1, E1, F1});
    for (const Carried& c : DEF) {
        plan.LabelBar(c.view, -2, 18, 5);
        plan.Labels(20, Times, Italic, {{c.view, -2, 5, c.name}});
    }
}

const LabelInView PlaneWOnEdgeSigns[] = {{&plan, {WLabelAt, 55, 7, "W"}}};
const LabelInView PlaneWOnEdgeNames[] = {{&plan, {WLabelAt, 72, 9, "''"}}};

void PlaneWOnEdge() {
    LeaderFrom(WLabelAt, 50, 30, 80);
    plan.LabelBar(WLabelAt, 55, 80, 9);
    plan.Line(ThickPen(DarkBlue), WEnd, WOnX1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D1, E1, F1});
    LabelsInViews(23, Symbol, Regular, PlaneWOnEdgeSigns);
    LabelsInViews(21, Times, Italic, PlaneWOnEdgeNames);
}

const LabelInView DistanceDNames[] = {{&plan, {PerpOnW, 32, 25, "d"}}};

void DistanceD() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Path({SignOtherSide, SignCorner, SignSide});
    plan.Dots({Midpoint(plan.Stored(PerpOnS), plan.Stored(SignCorner))}, 2);
    plan.Line(ThickPen(Red), PerpOnW, PerpOnS);
    LabelsInViews(22, Times, Italic, DistanceDNames);
    Text5_17Page2();
}

const StepRoutine Steps[] = {Given,        HorizontalOfABC, NewAxis,      NewViewsOfAAndC,
                             PlaneSOnEdge, NewViewsOfDEF,   PlaneWOnEdge, DistanceD};

}  // namespace

void Illustration5_17() { RunStep(Steps); }
