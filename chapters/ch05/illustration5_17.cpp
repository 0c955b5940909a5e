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

// The projection axis's height, where it ends on the right, and the place
// of its name X.
constexpr double AxisY = 260, AxisRight = 380;
constexpr Pt AxisNameAt = {10, AxisY + 4};

// The given triangle: each vertex's x, front view's y and plan's y.
struct GivenPoint {
    int point;
    double x, frontY, planY;
};
const GivenPoint Triangle[] = {{A, 70, 60, 310}, {B, 200, 210, 510}, {C, 270, 100, 410}};
// D, E, F: the points of the sides ab of ABC a weight of the way from b to
// a (PointAt), scaled in space and shifted, so that DEF is parallel to ABC.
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
// X1 runs X1Back from C's foot on it toward the plan and X1Ahead on.
constexpr double X1Back = 100, X1Ahead = 165;
// The pens by role: the planes' outlines and edge views; the horizontal h;
// the link lines; the heights carried to X1, of A and C and of D, E and F;
// the distance d; the open dots of the new views.
constexpr Pen PlanePen = ThickPen(DarkBlue), HorizontalPen = ThickPen(Teal), LinkLinePen = EmeraldPen;
constexpr Pen HeightOfABCPen = ThickPen(Olive), HeightOfDEFPen = ThickPen(DarkGreen), DistancePen = ThickPen(Red);
constexpr Pen NewViewDotPen = ThinPen(DarkBlue);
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
// A point's foot on the projection axis, where its link line starts.
Pt OnAxis(int i) { return {P[i].x, AxisY}; }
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
        const Pt3 onSide = PointAt(P[p.b], P[p.a], p.weight);
        P[p.point].x = DEFScale * onSide.x + DEFShift.x;
        P[p.point].z = AxisY + DEFScale * (onSide.z - AxisY) + DEFShift.z;
        P[p.point].y = AxisY + DEFScale * (onSide.y - AxisY) + DEFShift.y;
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
    plan.PointAlong(X1Start, COnX1, -1 / slopeH, X1Back, SmallerX);
    plan.PointAlong(X1End, COnX1, -1 / slopeH, X1Ahead, LargerX);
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
    Select(PlanePen);
    Select(MistBrush);
    front.Polygon({D, E, F});
    plan.Polygon({D, E, F});
    Select(BoxFrontBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    front.Path(DashedPen(Blue), {D, E, F, D});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    plan.Labels(21, Times, Regular, {{AxisNameAt, 0, 0, "X"}});
    Text5_17Page1();
}

const LabelInView HorizontalOfABCNames[] = {{&front, {HEnd, 5, -22, "h''"}}, {&plan, {HEnd, 5, 6, "h'"}}};
const LabelInView HorizontalOfABCNumbers[] = {{&front, {One, -2, -20, "1''"}}, {&plan, {One, -8, 4, "1'"}}};

void HorizontalOfABC() {
    TwoViewLink(LinkLinePen, plan, front, One);
    front.Line(HorizontalPen, HEnd, C);
    plan.Line(HorizontalPen, HEnd, C);
    front.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    LabelsInViews(20, Times, Italic, HorizontalOfABCNames);
    LabelsInViews(18, Times, Regular, HorizontalOfABCNumbers);
}

constexpr TableLabel NewAxisName[] = {{X1Start, -26, -10, "X"}};
constexpr TableLabel NewAxisIndex[] = {{X1Start, -10, -1, "1"}};

void NewAxis() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.Labels(21, Times, Regular, NewAxisName);
    plan.Labels(15, Times, Regular, NewAxisIndex);
}

const LabelInView NewViewsOfAAndCNames[] = {{&plan, {C1, -2, 5, "C''"}}, {&plan, {A1, -2, 5, "A''"}}};

void NewViewsOfAAndC() {
    plan.Path(LinkLinePen, {OnAxis(C), plan.Stored(C), plan.Stored(COnX1)});
    plan.Path(LinkLinePen, {OnAxis(A), plan.Stored(A), plan.Stored(AOnX1)});
    front.Line(HeightOfABCPen, OnAxis(C), front.Stored(C));
    front.Line(HeightOfABCPen, OnAxis(A), front.Stored(A));
    plan.Line(HeightOfABCPen, COnX1, C1);
    plan.Line(HeightOfABCPen, AOnX1, A1);
    plan.Dots(NewViewDotPen, ColorBrush(White), {C1, A1});
    LabelsInViews(20, Times, Italic, NewViewsOfAAndCNames);
    plan.LabelBar(C1, 0, 23, 6);
    plan.LabelBar(A1, -2, 16, 6);
}

// A plane on edge in the new view: its line from `from` to `to`, the open
// dots of the new views it was found through, and its name at the end of a
// leader from the point `nameAt` of the line, LeaderAcross to the right
// and leaderDown below it, on to LeaderEnd: the plane's sign in the Symbol
// face and its primes under a bar from BarLeft to barRight at barDown.
constexpr double LeaderAcross = 50, LeaderEnd = 80, BarLeft = 55;
struct PlaneOnEdge {
    int from, to;
    std::initializer_list<int> dots;
    int nameAt;
    double leaderDown, barRight, barDown;
    TableLabel sign, primes;
};
void DrawPlaneOnEdge(const PlaneOnEdge& e) {
    const Pt p = plan.Stored(e.nameAt);
    plan.Path(ThinPen(Black), {p, p + Pt{LeaderAcross, e.leaderDown}, p + Pt{LeaderEnd, e.leaderDown}});
    plan.LabelBar(e.nameAt, BarLeft, e.barRight, e.barDown);
    plan.Line(PlanePen, e.from, e.to);
    plan.Dots(NewViewDotPen, ColorBrush(White), e.dots);
    plan.Labels(23, Symbol, Regular, {e.sign});
    plan.Labels(21, Times, Italic, {e.primes});
}
const PlaneOnEdge PlaneS = {
    SStart, SEnd, {C1, A1}, SLabelAt, 45, 75, 22, {SLabelAt, 55, 21, "S"}, {SLabelAt, 69, 22, "''"}};
const PlaneOnEdge PlaneW = {
    WEnd, WOnX1, {D1, E1, F1}, WLabelAt, 30, 80, 9, {WLabelAt, 55, 7, "W"}, {WLabelAt, 72, 9, "''"}};

void PlaneSOnEdge() { DrawPlaneOnEdge(PlaneS); }

void NewViewsOfDEF() {
    for (const Carried& c : DEF) {
        plan.Path(LinkLinePen, {OnAxis(c.point), plan.Stored(c.point), plan.Stored(c.foot)});
    }
    for (const Carried& c : DEF) {
        front.Line(HeightOfDEFPen, OnAxis(c.point), front.Stored(c.point));
        plan.Line(HeightOfDEFPen, c.foot, c.view);
    }
    plan.Dots(NewViewDotPen, ColorBrush(White), {D1, E1, F1});
    for (const Carried& c : DEF) {
        plan.LabelBar(c.view, -2, 18, 5);
        plan.Labels(20, Times, Italic, {{c.view, -2, 5, c.name}});
    }
}

void PlaneWOnEdge() { DrawPlaneOnEdge(PlaneW); }

const LabelInView DistanceDNames[] = {{&plan, {PerpOnW, 32, 25, "d"}}};

void DistanceD() {
    plan.Path(ThinPen(Black), {SignOtherSide, SignCorner, SignSide});
    plan.Dots(ThinPen(Black), ColorBrush(Black), {Midpoint(plan.Stored(PerpOnS), plan.Stored(SignCorner))}, 2);
    plan.Line(DistancePen, PerpOnW, PerpOnS);
    LabelsInViews(22, Times, Italic, DistanceDNames);
    Text5_17Page2();
}

const StepRoutine Steps[] = {Given,        HorizontalOfABC, NewAxis,      NewViewsOfAAndC,
                             PlaneSOnEdge, NewViewsOfDEF,   PlaneWOnEdge, DistanceD};

}  // namespace

void Illustration5_17() { RunStep(Steps); }
