// Illustration 4.21: completing the horizontal projection of a triangle ABC
// whose plane is perpendicular to the plane of a triangle KLM.  The
// perpendicular n from B to KLM lies in ABC and meets AC at 3: n'' is drawn
// perpendicular to the frontal f'' of KLM, n' perpendicular to its
// horizontal h', and B' lies on n' on the link line of B''.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

using namespace ch04b;

namespace {

// The construction in design units: each point in space shows as (x, y) in the
// plan and as (x, z) in the front view.
// The feet of n on f'' (FootOnFrontal, in the front) and on h'
// (FootOnHorizontal, in the plan) are two points, each of one view.
enum : int {
    K,
    L,
    M,
    A,
    B,
    C,
    P1,
    FEnd,
    P2,
    HEnd,
    P3,
    FootOnFrontal,
    NFrontEnd,
    NPlanFarEnd,
    NPlanEndPastB,
    FootOnHorizontal,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis, and where it ends on the right.
constexpr double AxisY = 275, AxisRight = 450;
constexpr Brush PlaneBrush = PlaneQuadBrush;
constexpr Brush TriangleBrush = PaleGreenBrush;

// ------------------------------------------------------------------ givens
// The plane KLM and the triangle ABC (B'' only: B' is to be found), each
// point by its x and its distances above and below the axis; f'' runs this
// far past 1'' and h' this far past M'; the perpendicular n' runs this far
// from 3' away from B' and past it, and n'' ends this far short of its foot
// on f''.
struct AxisGiven {
    int point;
    double x, above, below;
};
constexpr AxisGiven Givens[] = {{K, 25, 75, 145},   {L, 155, 235, 65}, {M, 285, 130, 220},
                                {A, 275, 200, 155}, {B, 390, 115, 0},  {C, 490, 255, 270}};
constexpr double FPastOne = 150, HPastM = 100, NPlanFarLength = 160, NPlanPastB = 90, NFrontShortOfFoot = 17;

// The slopes of KLM's frontal f'' and horizontal h'.
double SlopeF() { return front.Slope(K, P1); }
double SlopeH() { return plan.Slope(P2, M); }

// -------------------------------------------------------------- construction
// The horizontal through K (1 on LM at K's depth) gives the frontal's
// slope f''; the frontal through M (2 on KL at M's height) the horizontal's
// h'.  The perpendicular n from B to the plane is square to f'' and h'; its
// front view meets A''C'' at 3'', 3' lies on A'C', and B' on n' through 3'.
void Construct() {
    for (const AxisGiven& g : Givens) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    plan.Set(P1, PointAtY(plan.Stored(L), plan.Slope(L, M), P[K].y));
    front.PointAtX(P1, L, front.Slope(L, M), P[P1].x);
    front.PointAtX(FEnd, K, SlopeF(), P[P1].x + FPastOne);
    front.Set(P2, PointAtY(front.Stored(L), front.Slope(K, L), P[M].z));
    plan.PointAtX(P2, L, plan.Slope(K, L), P[P2].x);
    plan.PointAtX(HEnd, P2, SlopeH(), P[M].x + HPastM);

    const double f = SlopeF(), h = SlopeH();
    front.Set(P3, Meet(front.Stored(B), -1 / f, front.Stored(A), front.Slope(A, C)));
    front.Set(FootOnFrontal, Meet(front.Stored(B), -1 / f, front.Stored(K), f));
    P[NFrontEnd].x = P[FootOnFrontal].x - NFrontShortOfFoot;
    P[NFrontEnd].z = P[B].z - (P[NFrontEnd].x - P[B].x) / f;
    plan.PointAtX(P3, A, plan.Slope(A, C), P[P3].x);
    plan.Set(NPlanFarEnd, AlongSide(plan.Stored(P3), -1 / h, NPlanFarLength, 1));
    plan.Set(NPlanEndPastB, AlongSide(plan.Stored(P3), -1 / h, NPlanPastB, -1));
    plan.Set(FootOnHorizontal, Meet(plan.Stored(P3), -1 / h, plan.Stored(M), h));
    P[B].y = P[P3].y - (P[B].x - P[P3].x) / h;
}

// ------------------------------------------------------------------- steps

const TextLine Page1Lines[] = {
    {495, 103, "проекцию треугольника ABC, плос-"},
    {495, 126, "кость которого перпендикулярна"},
    {495, 149, "плоскости треугольника KLM."},
};

const TextLine Page2Lines[] = {
    {495, 200, "стить перпендикуляр на плоскость"},  {495, 220, "KLM, то он будет лежать в плос-"},
    {495, 240, "кости ABC и, следовательно, пере-"}, {495, 260, "сечёт AC. Это позволяет найти"},
    {495, 280, "горизонтальную проекцию перпен-"},   {495, 300, "дикуляра, а затем и проекцию B'."},
};
const TextLine Page2Items[] = {
    {490, 325, "1)"},
    {490, 350, "2)"},
    {490, 420, "3)"},
};
// The heading, its statement a word space after its ink, and the steps of
// the solution, each run after the ink of the run before: a sign (⊂, ∈, ⊥
// and the crossing ∩, in the Symbol face "М", "О", "^" and "З") six units
// clear of the names on both sides of it, three units above the line, B'
// a blank after the arrow; in item 2 the crossing's names four units clear
// of it and the arrow a word space after them.
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont Sign = SetFont(FixedHeight(25), Symbol, Regular);
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {490, 180, BlackText, {{Words, 0, "Решение:", 0, HeadingBlue}, {Words, 5, "Если из точки B опу-"}}},
    {515, 325, BlackText, {{Name, 0, "h,  f"}, {Sign, 6, "М", -3}, {Words, 6, "пл. KLM"}}},
    {515, 350, BlackText, {{Words, 0, "B''"}, {Sign, 6, "О", -3}, {Name, 6, "n''"}, {Sign, 6, "^", -3},
                           {Name, 6, "f''  =>"}}},
    {515, 375, BlackText, {{Name, 0, "=>  3'' =  n''"}, {Sign, 4, "З", -3}, {Words, 4, "A''C''"},
                           {Name, 8, "=>"}}},
    {515, 400, BlackText, {{Name, 0, "=>  3'"}}},
    {515, 420, BlackText, {{Name, 0, "3'"}, {Sign, 6, "О", -3}, {Name, 6, "n'"}, {Sign, 6, "^", -3},
                           {Name, 6, "h'  =>"}, {Words, 5, "B'"}}},
};
// clang-format on

void FillTriangle(Brush brush, int a, int b, int c, const View& view) {
    Select(ThickPen(DarkBlue));
    Select(brush);
    view.Polygon({a, b, c});
}

// Each page opens with its heading (or its item's number) in blue; the
// text follows in black at the body height, which later labels read.
// The statement continues its heading a word space after its ink.
const SetLine Page1Heading[] = {
    {490,
     80,
     BlackText,
     {{RunFont::Body, 0, "Задача:", 0, HeadingBlue}, {RunFont::Body, 5, "Достроить горизонтальную"}}},
};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page1Text,
                               .setsTextFontHeight = true,
                               .setLines = Page1Heading};
MORLIN_PAGE("4.21", Page1);

const PageBlock Page2Text[] = {
    {PageBody, BlackText, Page2Lines},
    {PageBody, HeadingBlue, Page2Items},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.21", Page2);

}  // namespace

void Text4_21Page1() { PrintPage(Page1); }

void Text4_21Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   4.21  Достроить  проекцию  треугольника");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    FillTriangle(PlaneBrush, K, L, M, front);
    FillTriangle(PlaneBrush, K, L, M, plan);
    FillTriangle(TriangleBrush, A, B, C, front);
    plan.Line(ThickPen(DarkBlue), A, C);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, K, L, M});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K, L, M, A, C});
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{K, -10, 5, "K''"}, {L, -5, -23, "L''"}, {M, -5, 5, "M''"}});
    plan.Labels(22, Times, Italic, {{K, -10, 5, "K'"}, {L, -5, -23, "L'"}, {M, -20, 5, "M'"}});
    front.Labels(22, Times, Italic, {{A, -22, 5, "A''"}, {B, 10, -8, "B''"}, {C, 8, -10, "C''"}});
    plan.Labels(22, Times, Italic, {{A, -20, -17, "A'"}, {C, 8, -13, "C'"}});
    Text4_21Page1();
}

void HorizontalOfKLMOnPlan() {
    plan.Line(ThickPen(Olive), K, P1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, K});
    plan.Labels(16, Times, Regular, {{P1, 8, -13, "1'"}});
    Text4_21Page2();
}

void FrontalOfKLM() {
    TwoViewLink(LinkPen, front, plan, P1);
    front.Line(ThickPen(Olive), K, FEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    front.Labels(16, Times, Regular, {{P1, -6, -22, "1''"}});
    front.Labels(21, Times, Italic, {{P1, -55, 2, "f''"}});
}

void HorizontalOfKLMOnFrontal() {
    front.Line(ThickPen(Teal), M, P2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2, M});
    front.Labels(16, Times, Regular, {{P2, -15, -15, "2''"}});
}

void HorizontalOfKLM() {
    TwoViewLink(LinkPen, front, plan, P2);
    plan.Line(ThickPen(Teal), HEnd, P2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2, M});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    const Pt hMiddle = Midpoint(plan.Stored(P2), plan.Stored(M));
    Select(ThinPen(Black));
    plan.Path({hMiddle, hMiddle + Pt{-25, 60}, hMiddle + Pt{-50, 60}});
    plan.Labels(16, Times, Regular, {{P2, -20, -15, "2'"}});
    plan.Labels(22, Times, Italic, {{hMiddle, -45, 38, "h'"}});
}

void PerpendicularNOnFrontal() {
    const double f = SlopeF();
    front.RightAngleSign(CornersAlong(front.Stored(FootOnFrontal), {-1 / f, -1}, {f, -1}, 13), 2);
    front.Line(ThickPen(Red), B, NFrontEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3, B});
    front.Labels(16, Times, Regular, {{P3, 2, -19, "3''"}});
    front.Labels(21, Times, Italic, {{P3, 23, 20, "n''"}});
}

void PointThreeOnPlan() {
    TwoViewLink(LinkPen, front, plan, P3);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    plan.Labels(16, Times, Regular, {{P3, 10, -12, "3'"}});
}

void PerpendicularNOnPlan() {
    plan.Line(ThickPen(Red), NPlanFarEnd, NPlanEndPastB);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    const double h = SlopeH();
    plan.RightAngleSign(CornersAlong(plan.Stored(FootOnHorizontal), {-1 / h, -1}, {h, 1}, 13), 2);
    plan.Labels(21, Times, Italic, {{P3, 30, -60, "n'"}});
}

void BOnPlan() {
    TwoViewLink(LinkPen, front, plan, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Labels(22, Times, Italic, {{B, 11, -13, "B'"}});
}

void TriangleOnPlan() {
    plan.Path(ThickPen(DarkBlue), {A, B, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C});
}

void FinishedDrawing() {
    FillTriangle(TriangleBrush, A, B, C, plan);
    FillTriangle(TriangleBrush, A, B, C, front);
    TwoViewLink(LinkPen, front, plan, P3);
    plan.Line(ThickPen(Red), B, NPlanEndPastB);
    front.Line(ThickPen(Red), B, NFrontEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3, A, B, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3, A, B, C});
    plan.Labels(16, Times, Regular, {{P3, 10, -12, "3'"}});
    front.Labels(21, Times, Italic, {{P3, 23, 20, "n''"}});
    plan.Labels(21, Times, Italic, {{P3, 30, -60, "n'"}});
}

const StepRoutine Steps[] = {Given,           HorizontalOfKLMOnPlan,   FrontalOfKLM,     HorizontalOfKLMOnFrontal,
                             HorizontalOfKLM, PerpendicularNOnFrontal, PointThreeOnPlan, PerpendicularNOnPlan,
                             BOnPlan,         TriangleOnPlan,          FinishedDrawing};

}  // namespace

void Illustration4_21() { RunStep(Steps); }
