// Illustration 4.12: a plane through a line m perpendicular to the plane of
// a triangle ABC.  A horizontal h and a frontal f of ABC give the directions
// of the perpendicular n dropped from a point K of m (n'' perpendicular to
// f'', n' to h'); the plane of m and n is the answer.
#include "chapters/ch04/ch04.h"
#include "chapters/ch04/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// ------------------------------------------------------------------ givens
// The axis, drawn to AxisRight; the triangle ABC and the line m (M1 to M2),
// each point by its x and its distances above and below the axis; the
// frontal f drawn to a given x.
constexpr double AxisY = 280, AxisRight = 400;
enum : int { A, B, C, M1, M2, GivenCount };
struct AxisGiven {
    int point;
    double x, above, below;
};
constexpr AxisGiven Givens[] = {{A, 75, 120, 60},
                                {B, 195, 210, 225},
                                {C, 305, 35, 188},
                                {M1, 210, 255, 30},
                                {M2, 360, 210, 130}};
constexpr double FEndX = 105;
// n has no length of its own: each view draws its projection a reach of
// its own back from K and on past it, and its sign of the right angle at
// its foot on f'' or h' with sides of SignSide.
struct Reach {
    double back, on;
};
constexpr Reach NFrontReach = {150, 60}, NPlanReach = {135, 60};
constexpr double SignSide = 13;
// The figure sets the dot of the front sign a unit right of and below its
// corner's middle, and the marks of 1 and 2 a unit off the points where
// they would cover the lines through them: 1' below, 1'' right and below,
// 2' right.
constexpr Pt FrontSignDot = {1, 1};
constexpr Pt OneMarkInPlan = {0, 1}, OneMarkInFront = {1, 1}, TwoMarkInPlan = {1, 0};

// The construction's points, each in space: (x, y) in the plan and (x, z)
// in the front view.  One and Two are the points 1 on BC and 2 on AB of the
// horizontal h through A and the frontal f through C, HEnd and FEnd the
// drawn ends of h and f, OnAC1 and OnAC2 the points of AC on the links of 1
// and 2, K the point of m that n leaves.  The feet of n on f'' and on h'
// and n's drawn ends are places of one view each: n'' meets f'' and n'
// meets h' at points of different x.
enum : int {
    One = GivenCount,
    Two,
    OnAC1,
    OnAC2,
    K,
    HEnd,
    FEnd,
    FootOnFrontal,
    FootOnHorizontal,
    NFrontBack,
    NFrontOn,
    NPlanBack,
    NPlanOn,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The slopes of h' and f''.
double SlopeH() { return plan.Slope(A, One); }
double SlopeF() { return front.Slope(C, Two); }

// -------------------------------------------------------------- construction
// The horizontal h of ABC through A (1 on BC at A's height) and its
// frontal f through C (2 on AB); the points of AC on the links of 1 and 2;
// K the midpoint of m, and n through K, n'' perpendicular to f'' and n' to
// h', with its feet on them.
void Construct() {
    for (const AxisGiven& g : Givens) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    P[One] = PointAtZ(P[B], P[C], P[A].z);
    P[HEnd] = PointAtX(P[A], P[One], P[C].x);
    PointOfLineAt(plan, front, OnAC1, A, C, P[One].x);
    FrontalPointOnAB(plan, front, Two, A, B, C);
    P[FEnd] = PointAtX(P[C], P[Two], FEndX);
    PointOfLineAt(plan, front, OnAC2, A, C, P[Two].x);
    front.Midpoint(K, M1, M2);
    plan.Midpoint(K, M1, M2);
    const Pt kFront = front.Stored(K), kPlan = plan.Stored(K);
    const double nFront = -1 / SlopeF(), nPlan = -1 / SlopeH();
    front.Set(NFrontBack, kFront - SlopeVector(nFront, NFrontReach.back));
    front.Set(NFrontOn, kFront + SlopeVector(nFront, NFrontReach.on));
    plan.Set(NPlanBack, kPlan - SlopeVector(nPlan, NPlanReach.back));
    plan.Set(NPlanOn, kPlan + SlopeVector(nPlan, NPlanReach.on));
    front.Set(FootOnFrontal, Meet(kFront, nFront, front.Stored(C), SlopeF()));
    plan.Set(FootOnHorizontal, Meet(kPlan, nPlan, plan.Stored(A), SlopeH()));
}

// ------------------------------------------------------------------- labels
// Each point's names, in the view that shows them, as the steps add them.
const TableLabel TriangleInPlan[] = {{A, -18, -15, "A'"}, {B, -8, 3, "B'"}, {C, 3, 0, "C'"}, {M2, -15, -33, "m'"}};
const TableLabel TriangleInFront[] = {{A, -25, -13, "A''"},
                                      {B, 5, -18, "B''"},
                                      {C, 6, -5, "C''"},
                                      {M2, -15, -25, "m''"}};
const TableLabel OneInFront[] = {{One, 2, -20, "1''"}}, OneInPlan[] = {{One, -7, 6, "1'"}};
const TableLabel HInFront[] = {{HEnd, 0, 0, "h''"}}, HInPlan[] = {{HEnd, 0, 0, "h'"}};
const TableLabel TwoInFront[] = {{Two, -3, -23, "2''"}}, TwoInPlan[] = {{Two, -10, 4, "2'"}};
const TableLabel FInFront[] = {{FEnd, -20, -10, "f''"}}, FInPlan[] = {{FEnd, -20, -10, "f'"}};
const TableLabel KInFront[] = {{K, -18, -24, "K''"}}, KInPlan[] = {{K, 11, -14, "K'"}};
const TableLabel NInFront[] = {{K, -32, 30, "n''"}}, NInPlan[] = {{K, -23, 30, "n'"}};
constexpr double NameHeight = 21, DigitHeight = 16;

// The pens of the figure's lines and the given points' marks.
constexpr Pen PlanePen = ThickPen(Violet), HorizontalPen = ThickPen(Teal), FrontalPen = ThickPen(Olive);
constexpr Pen PerpendicularPen = ThickPen(DarkBlue), PointPen = ThinPen(DarkBlue);
constexpr Brush PointBrush = ColorBrush(White);

// A point's marks in both views.
void MarksOf(int i) {
    front.Dots(PointPen, PointBrush, {i});
    plan.Dots({i});
}

// ------------------------------------------------------------------- steps

// A link line taken away: white, then its pieces inside the two triangles
// (from the point on BC or AB to the point on AC) in the fill colour.  The
// white track crossed the axis, m', the edges AC and the level lines (the
// frontal once it is drawn): they are drawn again.
void RemoveLink(int p, int onAC, bool frontalDrawn) {
    WipeLink(plan, front, p, onAC, AxisY);
    front.Line(PlanePen, M1, M2);
    plan.Line(PlanePen, M1, M2);
    front.Line(PlanePen, A, C);
    plan.Line(PlanePen, A, C);
    front.Line(HorizontalPen, A, HEnd);
    plan.Line(HorizontalPen, A, HEnd);
    if (frontalDrawn) {
        front.Line(FrontalPen, C, FEnd);
        plan.Line(FrontalPen, C, FEnd);
    }
    for (int i : {A, C}) MarksOf(i);
}

// The marks of 1 and 2, set off their points as the figure sets them.
void MarksOf1() {
    plan.Dots(PointPen, PointBrush, {OffsetPoint(One, OneMarkInPlan.x, OneMarkInPlan.y)});
    front.Dots(PointPen, PointBrush, {OffsetPoint(One, OneMarkInFront.x, OneMarkInFront.y)});
}
void MarksOf2() {
    front.Dots(PointPen, PointBrush, {Two});
    plan.Dots(PointPen, PointBrush, {OffsetPoint(Two, TwoMarkInPlan.x, TwoMarkInPlan.y)});
}

// ------------------------------------------------------------ text pages

const TextLine Page1Lines[] = {
    {473, 130, "Две  плоскости  взаимно  перпендику-"},
    {450, 153, "лярны,  если  одна  из  них  проходит"},
    {450, 176, "через  перпендикуляр  к  другой."},
};
const TextLine Page2Blue[] = {{450, 255, "1)"}, {450, 301, "2)"}, {450, 324, "3)"}};
const TextLine Page2Lines[] = {
    {450, 228, "кость перпендикулярно  пл. ABC."},
    {472, 255, "проведём  фронталь  f  и горизонталь  h"},
    {472, 278, "в  пл. ABC,"},
    {472, 301, "выберем  любую  точку  на  прямой  m,"},
    {471, 324, "из этой точки опустим перпендикуляр n"},
    {472, 347, "на  пл. ABC."},
    {450, 398, "на  плоскости  ABC."},
};
// The example continues its heading a word space after its ink; the
// plane's Σ, its lines and the word after them follow the ink of the
// line's first word.
// clang-format off
const SetLine Page2SetLines[] = {
    {450, 205, BlackText, {{RunFont::Body, 0, "Пример:", 0, BlueText},
                           {RunFont::Body, 5, "Через прямую m провести плос-"}}},
    {475, 375, BlackText, {{SetFont(HeightAbove165(21, 20), Times, Regular), 0, "Плоскость"},
                           {SetFont(FixedHeight(25), Symbol, Regular), 10, "S", -3},
                           {SetFont(FixedHeight(22), Times, Italic), 1, "(m,  n)", -2},
                           {SetFont(HeightAbove165(21, 20), Times, Regular), 10, "перпендикуляр-"}}},
};
// clang-format on

const PageDescription Page1 = {.height = HeightAbove165(21, 20),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.12", Page1);

// The example's heading and the numbers of its steps in blue, the text in
// black.
const PageBlock Page2Text[] = {{HeightAbove165(21, 20), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = HeightAbove165(21, 20),
                               .colour = BlueText,
                               .lines = Page2Blue,
                               .blocks = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.12", Page2);

}  // namespace

void Text4_12Page1() { PrintPage(Page1); }

void Text4_12Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   4.12  Перпендикулярная  плоскость");
    Construct();
    front.ProjectionAxis(AxisY, AxisRight);
    Select(PlanePen);
    Select(PlaneQuadBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    front.Line(PlanePen, M1, M2);
    plan.Line(PlanePen, M1, M2);
    for (int i : {A, B, C}) MarksOf(i);
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, TriangleInPlan);
    front.Labels(NameHeight, Times, Italic, TriangleInFront);
    Text4_12Page1();
    Text4_12Page2();
}

void HorizontalOfABC() {
    front.Line(HorizontalPen, A, HEnd);
    plan.Line(HorizontalPen, A, HEnd);
    TwoViewLink(EmeraldPen, front, plan, One);
    MarksOf1();
    plan.Dots(PointPen, PointBrush, {A});
    front.Dots({A});
    SelectTextColour(BlackText);
    front.Labels(DigitHeight, Times, Regular, OneInFront);
    plan.Labels(DigitHeight, Times, Regular, OneInPlan);
    plan.Labels(NameHeight, Times, Italic, HInPlan);
    front.Labels(NameHeight, Times, Italic, HInFront);
}

void LinkOfPointOneGoes() {
    RemoveLink(One, OnAC1, false);
    MarksOf1();
}

void FrontalOfABC() {
    front.Line(FrontalPen, C, FEnd);
    plan.Line(FrontalPen, C, FEnd);
    TwoViewLink(EmeraldPen, plan, front, Two);
    MarksOf2();
    MarksOf(C);
    SelectTextColour(BlackText);
    front.Labels(DigitHeight, Times, Regular, TwoInFront);
    plan.Labels(DigitHeight, Times, Regular, TwoInPlan);
    front.Labels(NameHeight, Times, Italic, FInFront);
    plan.Labels(NameHeight, Times, Italic, FInPlan);
}

void LinkOfPointTwoGoes() {
    RemoveLink(Two, OnAC2, true);
    MarksOf1();
    MarksOf2();
}

void PointKOfM() {
    TwoViewLink(EmeraldPen, plan, front, K);
    MarksOf(K);
    SelectTextColour(BlackText);
    front.Labels(NameHeight, Times, Italic, KInFront);
    plan.Labels(NameHeight, Times, Italic, KInPlan);
}

// n'' perpendicular to f'', n' to h', both through K, each with the sign of
// its right angle at its foot.
void PerpendicularN() {
    const double f = SlopeF(), h = SlopeH();
    front.RightAngleSign(
        SignOfSlopeVectors{front.Stored(FootOnFrontal), {-1 / f, -1}, {f, 1}, SignSide, FrontSignDot.x, FrontSignDot.y},
        2);
    plan.RightAngleSign(SignOfSlopeVectors{plan.Stored(FootOnHorizontal), {-1 / h, 1}, {h, -1}, SignSide}, 2);
    front.Line(PerpendicularPen, NFrontOn, NFrontBack);
    plan.Line(PerpendicularPen, NPlanOn, NPlanBack);
    MarksOf(K);
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, NInPlan);
    front.Labels(NameHeight, Times, Italic, NInFront);
}

const StepRoutine Steps[] = {Given,     HorizontalOfABC, LinkOfPointOneGoes, FrontalOfABC, LinkOfPointTwoGoes,
                             PointKOfM, PerpendicularN};

}  // namespace

void Illustration4_12() { RunStep(Steps); }
