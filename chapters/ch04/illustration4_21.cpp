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
// plan and as (x, z) in the front view.  1 and 2 are the points of the
// horizontal through K and the frontal through M on the opposite sides, FEnd
// and HEnd the far ends of f and h; HMiddle the middle of h' (its leader).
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
    HMiddle,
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
// The leader from the middle of h' down to its name: its bend and its end.
constexpr Pt HLeaderBend = {-25, 60}, HLeaderEnd = {-50, 60};

// The pens of the figure by role.
constexpr Pen OutlinePen = ThickPen(DarkBlue), PointPen = ThinPen(DarkBlue), LeaderPen = ThinPen(Black);
constexpr Pen FrontalPen = ThickPen(Olive), HorizontalPen = ThickPen(Teal), PerpendicularPen = ThickPen(Red);

// The names of the points, a table per step that names them.
// clang-format off
const LabelInView GivenLabels[] = {
    {&front, {K, -10, 5, "K''"}}, {&front, {L, -5, -23, "L''"}}, {&front, {M, -5, 5, "M''"}},
    {&plan, {K, -10, 5, "K'"}}, {&plan, {L, -5, -23, "L'"}}, {&plan, {M, -20, 5, "M'"}},
    {&front, {A, -22, 5, "A''"}}, {&front, {B, 10, -8, "B''"}}, {&front, {C, 8, -10, "C''"}},
    {&plan, {A, -20, -17, "A'"}}, {&plan, {C, 8, -13, "C'"}},
};
const TableLabel OnePlanLabel[] = {{P1, 8, -13, "1'"}};
const TableLabel OneFrontLabel[] = {{P1, -6, -22, "1''"}};
const TableLabel FFrontLabel[] = {{P1, -55, 2, "f''"}};
const TableLabel TwoFrontLabel[] = {{P2, -15, -15, "2''"}};
const TableLabel TwoPlanLabel[] = {{P2, -20, -15, "2'"}};
const TableLabel HPlanLabel[] = {{HMiddle, -45, 38, "h'"}};
const TableLabel ThreeFrontLabel[] = {{P3, 2, -19, "3''"}};
const TableLabel ThreePlanLabel[] = {{P3, 10, -12, "3'"}};
const TableLabel NFrontLabel[] = {{P3, 23, 20, "n''"}};
const TableLabel NPlanLabel[] = {{P3, 30, -60, "n'"}};
const TableLabel BPlanLabel[] = {{B, 11, -13, "B'"}};
// clang-format on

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
    front.PointAtX(NFrontEnd, B, -1 / f, P[FootOnFrontal].x - NFrontShortOfFoot);
    plan.PointAtX(P3, A, plan.Slope(A, C), P[P3].x);
    plan.Set(NPlanFarEnd, AlongSide(plan.Stored(P3), -1 / h, NPlanFarLength, 1));
    plan.Set(NPlanEndPastB, AlongSide(plan.Stored(P3), -1 / h, NPlanPastB, -1));
    plan.Set(FootOnHorizontal, Meet(plan.Stored(P3), -1 / h, plan.Stored(M), h));
    plan.PointAtX(B, P3, -1 / h, P[B].x);
    plan.Midpoint(HMiddle, P2, M);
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
    Select(OutlinePen);
    Select(brush);
    view.Polygon({a, b, c});
}
// Points as open dots in one view or in both.
void OpenDots(const View& view, std::initializer_list<int> points) { view.Dots(PointPen, ColorBrush(White), points); }
void OpenDots(std::initializer_list<int> points) {
    OpenDots(front, points);
    OpenDots(plan, points);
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
    plan.Line(OutlinePen, A, C);
    OpenDots(front, {A, B, C, K, L, M});
    OpenDots(plan, {K, L, M, A, C});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, GivenLabels);
    Text4_21Page1();
}

void HorizontalOfKLMOnPlan() {
    plan.Line(FrontalPen, K, P1);
    OpenDots(plan, {P1, K});
    plan.Labels(16, Times, Regular, OnePlanLabel);
    Text4_21Page2();
}

void FrontalOfKLM() {
    TwoViewLink(LinkPen, front, plan, P1);
    front.Line(FrontalPen, K, FEnd);
    OpenDots({P1});
    OpenDots(front, {K});
    front.Labels(16, Times, Regular, OneFrontLabel);
    front.Labels(21, Times, Italic, FFrontLabel);
}

void HorizontalOfKLMOnFrontal() {
    front.Line(HorizontalPen, M, P2);
    OpenDots(front, {P2, M});
    front.Labels(16, Times, Regular, TwoFrontLabel);
}

void HorizontalOfKLM() {
    TwoViewLink(LinkPen, front, plan, P2);
    plan.Line(HorizontalPen, HEnd, P2);
    OpenDots(plan, {P2});
    OpenDots(front, {P2, M});
    OpenDots(plan, {M});
    const Pt hMiddle = plan.Stored(HMiddle);
    plan.Path(LeaderPen, {hMiddle, hMiddle + HLeaderBend, hMiddle + HLeaderEnd});
    plan.Labels(16, Times, Regular, TwoPlanLabel);
    plan.Labels(22, Times, Italic, HPlanLabel);
}

void PerpendicularNOnFrontal() {
    const double f = SlopeF();
    front.RightAngleSign(CornersAlong(front.Stored(FootOnFrontal), {-1 / f, -1}, {f, -1}, 13), 2);
    front.Line(PerpendicularPen, B, NFrontEnd);
    OpenDots(front, {P3, B});
    front.Labels(16, Times, Regular, ThreeFrontLabel);
    front.Labels(21, Times, Italic, NFrontLabel);
}

void PointThreeOnPlan() {
    TwoViewLink(LinkPen, front, plan, P3);
    OpenDots({P3});
    plan.Labels(16, Times, Regular, ThreePlanLabel);
}

void PerpendicularNOnPlan() {
    plan.Line(PerpendicularPen, NPlanFarEnd, NPlanEndPastB);
    OpenDots(plan, {P3});
    const double h = SlopeH();
    plan.RightAngleSign(CornersAlong(plan.Stored(FootOnHorizontal), {-1 / h, -1}, {h, 1}, 13), 2);
    plan.Labels(21, Times, Italic, NPlanLabel);
}

void BOnPlan() {
    TwoViewLink(LinkPen, front, plan, B);
    OpenDots({B});
    plan.Labels(22, Times, Italic, BPlanLabel);
}

void TriangleOnPlan() {
    plan.Path(OutlinePen, {A, B, C});
    OpenDots(plan, {A, B, C});
}

void FinishedDrawing() {
    FillTriangle(TriangleBrush, A, B, C, plan);
    FillTriangle(TriangleBrush, A, B, C, front);
    TwoViewLink(LinkPen, front, plan, P3);
    plan.Line(PerpendicularPen, B, NPlanEndPastB);
    front.Line(PerpendicularPen, B, NFrontEnd);
    OpenDots(front, {P3, A, B, C});
    OpenDots(plan, {P3, A, B, C});
    plan.Labels(16, Times, Regular, ThreePlanLabel);
    front.Labels(21, Times, Italic, NFrontLabel);
    plan.Labels(21, Times, Italic, NPlanLabel);
}

const StepRoutine Steps[] = {Given,           HorizontalOfKLMOnPlan,   FrontalOfKLM,     HorizontalOfKLMOnFrontal,
                             HorizontalOfKLM, PerpendicularNOnFrontal, PointThreeOnPlan, PerpendicularNOnPlan,
                             BOnPlan,         TriangleOnPlan,          FinishedDrawing};

}  // namespace

void Illustration4_21() { RunStep(Steps); }
