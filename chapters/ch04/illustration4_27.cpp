// Illustration 4.27: the ray from A that passes through B after reflection
// from a plane given by two intersecting lines a and b.  The perpendiculars
// k and l from A and B to the plane span the plane of the ray; their feet K
// and L bound the segment on which the break point N lies, and N is where
// the line from B to the point symmetric to A about the plane crosses KL.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

using namespace ch04b;

namespace {

// The construction in design units: each point in space shows as (x, y) in the
// plan and as (x, z) in the front view.
enum : int {
    A,
    B,
    A1,
    A2,
    B1,
    B2,
    S,
    F,
    H,
    R,
    P3,
    P4,
    P5,
    K,
    L,
    ABar,
    TickOnAK,
    TickOnKABar,
    N,
    LineKPlanEnd,
    LineLPlanEnd,
    LineKFrontEnd,
    LineLFrontEnd,
    FLeaderPoint,
    HLeaderPoint,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis, and where it ends on the right.
constexpr double AxisY = 305, AxisRight = 400;

// ------------------------------------------------------------------ givens
// The points A and B of the ray and the plane's lines a (A1 to A2) and b
// (from B1; its plan is drawn through the plans of B1 and of S, where a and
// b meet), each by its x and its distances above and below the axis; the
// perpendiculars from A and B run these lengths in the plan and in the
// front view; the leader of h stands at this share from A1 to H.
struct AxisGiven {
    int point;
    double x, above, below;
};
constexpr AxisGiven Givens[] = {{A, 117, 278, 188},  {B, 38, 174, 86},   {A1, 110, 102, 100},
                                {A2, 400, 261, 231}, {B1, 175, 87, 216}, {B2, 371, 290, 0}};
constexpr double KPlanLength = 155, LPlanLength = 135, KFrontLength = 205, LFrontLength = 185, HLeaderShare = 0.3;

// The slopes of the lines a and b in both views, of the plane's horizontal
// h' and frontal f''.
double SlopeAPlan() { return plan.Slope(A1, A2); }
double SlopeAFront() { return front.Slope(A1, A2); }
double SlopeBFront() { return front.Slope(B1, B2); }
double SlopeBPlan() { return plan.Slope(B1, S); }
double SlopeH() { return plan.Slope(A1, H); }
double SlopeF() { return front.Slope(B2, F); }

// -------------------------------------------------------------- construction
// S where a and b meet, and b' through it; the plane's frontal f (f' level
// through B2', meeting a' at F) and horizontal h (h'' level through A1'',
// meeting b'' at H); the perpendiculars to the plane from A and B; the
// frontally projecting planes through them cut the plane's lines at R, 3
// (for A) and 4, 5 (for B), whose plans give the feet K and L; A mirrored
// in K is ABar, and the ray from ABar to B meets KL at the break point N.
void Construct() {
    for (const AxisGiven& g : Givens) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    front.Meet(S, A1, SlopeAFront(), B1, SlopeBFront());
    plan.PointAtX(S, A1, SlopeAPlan(), P[S].x);
    plan.PointAtX(B2, B1, SlopeBPlan(), P[B2].x);
    plan.Meet(F, A1, SlopeAPlan(), B2, 0);
    front.PointAtX(F, A1, SlopeAFront(), P[F].x);
    front.Midpoint(FLeaderPoint, F, B2);
    front.Meet(H, B1, SlopeBFront(), A1, 0);
    plan.PointAtX(H, B1, SlopeBPlan(), P[H].x);
    plan.PointAt(HLeaderPoint, A1, H, HLeaderShare);
    const double h = SlopeH(), f = SlopeF();
    plan.Set(LineKPlanEnd, PointsAlong(plan.Stored(A), -1 / h, KPlanLength).b);
    plan.Set(LineLPlanEnd, PointsAlong(plan.Stored(B), -1 / h, LPlanLength).b);
    front.Set(LineKFrontEnd, PointsAlong(front.Stored(A), -1 / f, KFrontLength).b);
    front.Set(LineLFrontEnd, PointsAlong(front.Stored(B), -1 / f, LFrontLength).b);
    // Point p where the line through `through` of slope k meets the frontal
    // view of the perpendicular from `onto`, carried to the plan along the
    // line through `through` of slope kh.
    const auto pointOnNormal = [f](int p, int through, double k, double kh, int onto) {
        front.Meet(p, through, k, onto, -1 / f);
        plan.PointAtX(p, through, kh, P[p].x);
    };
    pointOnNormal(R, A1, SlopeAFront(), SlopeAPlan(), A);
    pointOnNormal(P3, B1, SlopeBFront(), SlopeBPlan(), A);
    pointOnNormal(P4, A1, SlopeAFront(), SlopeAPlan(), B);
    pointOnNormal(P5, B1, SlopeBFront(), SlopeBPlan(), B);
    // The feet: the cut's plan meets the perpendiculars' plans, and the
    // fronts follow on the perpendiculars' fronts.
    const double slopeCut = plan.Slope(P3, R);
    plan.Meet(K, R, slopeCut, A, -1 / h);
    front.PointAtX(K, A, -1 / f, P[K].x);
    plan.Meet(L, P4, slopeCut, B, -1 / h);
    front.PointAtX(L, B, -1 / f, P[L].x);
    for (const View& view : {plan, front}) {
        view.Set(ABar, MirrorInPoint(view.Stored(A), view.Stored(K)));
        view.Midpoint(TickOnAK, A, K);
        view.Midpoint(TickOnKABar, K, ABar);
    }
    plan.Meet(N, K, plan.Slope(K, L), ABar, plan.Slope(ABar, B));
    P[N].z = Meet(front.Stored(K), front.Slope(K, L), front.Stored(ABar), front.Slope(ABar, B)).y;
}

// Where the plans of the perpendiculars meet h' and their fronts meet f'':
// the right angles they make there.
Pt PerpendicularFootOnH() { return Meet(plan.Stored(A), -1 / SlopeH(), plan.Stored(A1), SlopeH()); }
Pt PerpendicularFootOnF() { return Meet(front.Stored(A), -1 / SlopeF(), front.Stored(B2), SlopeF()); }

// ------------------------------------------------------------ pens and names
constexpr Pen GivenPen = ThickPen(DarkBlue), FrontalPen = ThickPen(Teal), HorizontalPen = ThickPen(Magenta),
              PerpendicularPen = ThickPen(Red), RayPen = ThickPen(Purple), LeaderPen = ThinPen(Black),
              TickPen = ThinPen(Black), PointPen = ThinPen(DarkBlue), CutPointPen = ThinPen(Red);
constexpr Brush PointFill = ColorBrush(White);
// Dots of S, B2 and A1, where the plane's lines meet, are smaller.
constexpr double MeetingDot = 2;

// The names' heights: the given points and lines, the feet and the break
// point, the perpendiculars, the numbered points.
constexpr double NameHeight = 21, FootNameHeight = 20, PerpendicularNameHeight = 22, NumberHeight = 16;
// The names of B' and of the lines a and b, and those of A and B'' where
// the figure first shows them and where it is drawn again alone with KL and
// with the finished ray.
const LabelInView LineNames[] = {{&plan, {B, -20, 4, "B'"}},
                                 {&front, {A2, -25, 14, "a''"}},
                                 {&front, {B2, -17, 19, "b''"}},
                                 {&plan, {A2, -30, -2, "a'"}},
                                 {&plan, {B2, -30, 15, "b'"}}};
const LabelInView GivenNames[] = {{&front, {A, -22, -20, "A''"}},
                                  {&front, {B, -22, -20, "B''"}},
                                  {&plan, {A, -20, 4, "A'"}}};
const LabelInView GivenNamesBesideKL[] = {{&front, {A, -22, -20, "A''"}},
                                          {&front, {B, -22, -20, "B''"}},
                                          {&plan, {A, -6, 6, "A'"}}};
const LabelInView GivenNamesBesideRay[] = {{&front, {A, -20, -20, "A''"}},
                                           {&front, {B, -20, -20, "B''"}},
                                           {&plan, {A, -6, 6, "A'"}}};
// The frontal's and the horizontal's points and names, each name at the
// end of its leader.
const LabelInView FrontalNumbers[] = {{&plan, {F, -5, 4, "1'"}}, {&front, {F, -15, 8, "1''"}}};
const LabelInView FrontalNames[] = {{&front, {FLeaderPoint, -35, -65, "f''"}}, {&plan, {B2, -50, -25, "f'"}}};
const LabelInView HorizontalNumbers[] = {{&plan, {H, 5, 2, "2'"}}, {&front, {H, -15, -18, "2''"}}};
const LabelInView HorizontalNames[] = {{&plan, {HLeaderPoint, -72, 10, "h'"}}, {&front, {A1, -70, 40, "h''"}}};
const TableLabel PerpendicularsInPlan[] = {{LineKPlanEnd, -7, 8, "k'"}, {LineLPlanEnd, -2, 6, "l'"}};
const TableLabel PerpendicularsInFront[] = {{LineKFrontEnd, -7, 3, "k''"}, {LineLFrontEnd, -2, 3, "l''"}};
const TableLabel CutsInFront[] = {{P3, 10, -8, "3''"}, {P4, -1, -19, "4''"}, {P5, 10, -8, "5''"}};
const TableLabel CutsInPlan[] = {{P3, 3, 3, "3'"}, {P4, -18, -5, "4'"}, {P5, 2, 3, "5'"}};
const TableLabel FeetInPlan[] = {{K, 1, -28, "K'"}, {L, -22, -14, "L'"}};
const TableLabel FeetInFront[] = {{K, -6, -30, "K''"}, {L, -27, -5, "L''"}};
const LabelInView FeetBesideKL[] = {{&front, {K, 5, -20, "K''"}},
                                    {&front, {L, -25, 4, "L''"}},
                                    {&plan, {K, 8, -10, "K'"}},
                                    {&plan, {L, -22, -14, "L'"}}};
const LabelInView SymmetricNames[] = {{&front, {ABar, 0, -26, "A''"}}, {&plan, {ABar, 0, 5, "A'"}}};
const LabelInView BreakPointNames[] = {{&front, {N, 3, -23, "N''"}}, {&plan, {N, -3, -22, "N'"}}};
const LabelInView BreakPointBesideRay[] = {{&front, {N, 5, -18, "N''"}}, {&plan, {N, -3, -22, "N'"}}};

// The leaders to f'', h' and h'': from the point by the bend's offset, then
// on to the end's.
struct Leader {
    Pt bend, end;
};
constexpr Leader FrontalLeader = {{-20, -40}, {-50, -40}}, HorizontalPlanLeader = {{-60, 30}, {-80, 30}},
                 HorizontalFrontLeader = {{-70, 60}, {-95, 60}};
// The leader to h'' starts this far right of A1''.
constexpr Pt HorizontalFrontLeaderStart = {20, 0};
// The equal-length ticks across A'K' and K'A-bar' in the plan, two across
// each in the front.
constexpr TickStroke PlanTick = {2, 7, -2, -7}, FrontTick = {-5, 7, 5, -7}, FrontSecondTick = {0, 12, 10, -2};
// The bar over the name of A-bar in each view: its left end from the
// point, its length.
constexpr Pt FrontBarStart = {0, -25}, PlanBarStart = {0, 6};
constexpr double FrontBarLength = 20, PlanBarLength = 17;
// The sides of the right-angle signs.
constexpr double SignSide = 13;

// ------------------------------------------------------------------- steps

void BothViews(Pen pen, int i, int j) {
    plan.Line(pen, i, j);
    front.Line(pen, i, j);
}

// The points' dots in both views, plan first.
void DotsInBothViews(Pen pen, std::initializer_list<int> points, double r = 3) {
    plan.Dots(pen, PointFill, points, r);
    front.Dots(pen, PointFill, points, r);
}

void LeaderFrom(Pt p, const Leader& leader) { front.Path(LeaderPen, p, {{0, 0}, leader.bend, leader.end}); }

void ClearToAxis400() {
    ClearUpToPage(AxisRight, 0);
    plan.ProjectionAxis(AxisY, AxisRight);
}

// The lines a and b, the points A, B and S, their names, those of A and
// of B'' as `pointNames` sets them.
void GivenLinesAB(std::span<const LabelInView> pointNames) {
    BothViews(GivenPen, A1, A2);
    BothViews(GivenPen, B1, B2);
    DotsInBothViews(PointPen, {A, B});
    DotsInBothViews(PointPen, {S}, MeetingDot);
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, pointNames);
    LabelsInViews(NameHeight, Times, Italic, LineNames);
}

// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read.  The names in italic and the
// signs in the Symbol face follow the ink of the words before them, a word
// space after it, a comma or a bracket touching it.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Name1 = SetFont(FixedHeight(23), Times, Italic);
constexpr SetFont Sign1 = SetFont(FixedHeight(25), Symbol, Regular);
constexpr SetFont Name2 = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont Sign2 = SetFont(FixedHeight(24), Symbol, Regular);

// clang-format off
const SetLine Page1SetLines[] = {
    {430, 18, BlackText, {{RunFont::Body, 0, "Задача:", 0, HeadingBlue},
                          {Words, 5, "Определить направление луча,", 2}}},
    {430, 43, BlackText, {{Words, 0, "который, выйдя из точки"}, {Name1, 5, "A", -1},
                          {Words, 1, ", после отражения"}}},
    {430, 66, BlackText, {{Words, 0, "от плоскости общего положения"}, {Sign1, 5, "S", -2}, {Words, 1, "("},
                          {Name1, 1, "a, b", -2}, {Words, 1, ")"}}},
    {430, 89, BlackText, {{Words, 0, "пройдёт через точку"}, {Name1, 5, "B.", -1}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {517, 125, "Падающий и отражённый лучи"},
    {430, 265, "отражённого луча."},
    {450, 285, "Точку отражения (излома) находим"},
    {430, 305, "с помощью ''мнимой'' точки, симметричной"},
    {430, 345, "плоскости."},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {430, 145, BlackText, {{Words, 0, "лежат в одной плоскости. Опустив из"}, {Name2, 5, "A"}, {Words, 5, "и"}}},
    {430, 165, BlackText, {{Name2, 0, "B"}, {Words, 5, "перпендикуляры"}, {Name2, 5, "k,  l"},
                           {Words, 5, "на плоскость"}, {Sign2, 5, "S", -3}, {Words, 1, ","}}},
    {430, 185, BlackText, {{Words, 0, "получим эту плоскость"}, {Sign2, 5, "G", -3}, {Words, 1, "("},
                           {Name2, 1, "k, l"}, {Words, 1, ")."}}},
    {450, 205, BlackText, {{Words, 0, "Основания"}, {Name2, 5, "K,  L"}, {Words, 5, "перпендикуляров"}}},
    {430, 225, BlackText, {{Words, 0, "ограничивают отрезок прямой"}, {Sign2, 5, "G З S", -3}, {Words, 1, ","}}},
    {430, 245, BlackText, {{Words, 0, "на котором лежит точка излома"}, {Name2, 5, "N"}}},
    {430, 325, BlackText, {{Words, 0, "точке"}, {Name2, 5, "A"}, {Words, 5, "относительно отражающей"}}},
};
// clang-format on

const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = {},
                               .colourAfter = BlackText,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.27", Page1);

const TextLine Page2Heading[] = {{430, 123, "Решение:"}};
const PageBlock Page2Text[] = {{PageBody, BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .blocks = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.27", Page2);

}  // namespace

void Text4_27Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(PageBody.Height());
}

void Text4_27Page2() {
    if (TextHidden) return;
    RuleToRightEdge(430, 115);
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(PageBody.Height());
}

namespace {

void Given() {
    SetCaption("   4.27  Задача  об  отражении");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    GivenLinesAB(GivenNames);
    Text4_27Page1();
}

void FrontalOfThePlane() {
    Connect(front, plan, F);
    BothViews(FrontalPen, F, B2);
    DotsInBothViews(PointPen, {F});
    DotsInBothViews(PointPen, {B2}, MeetingDot);
    LeaderFrom(front.Stored(FLeaderPoint), FrontalLeader);
    LabelsInViews(NumberHeight, Times, Regular, FrontalNumbers);
    LabelsInViews(NameHeight, Times, Italic, FrontalNames);
    Text4_27Page2();
}

void HorizontalOfThePlane() {
    Connect(front, plan, H);
    BothViews(HorizontalPen, H, A1);
    DotsInBothViews(PointPen, {H});
    DotsInBothViews(PointPen, {A1}, MeetingDot);
    LeaderFrom(plan.Stored(HLeaderPoint), HorizontalPlanLeader);
    LeaderFrom(front.Stored(A1) + HorizontalFrontLeaderStart, HorizontalFrontLeader);
    LabelsInViews(NumberHeight, Times, Regular, HorizontalNumbers);
    LabelsInViews(NameHeight, Times, Italic, HorizontalNames);
}

void PerpendicularsOnPlan() {
    const double h = SlopeH();
    plan.RightAngleSign(CornersAlong(PerpendicularFootOnH(), {-1 / h, 1}, {h, -1}, SignSide), 2);
    plan.Line(PerpendicularPen, A, LineKPlanEnd);
    plan.Line(PerpendicularPen, B, LineLPlanEnd);
    plan.Dots(PointPen, PointFill, {A, B});
    plan.Labels(PerpendicularNameHeight, Times, Italic, PerpendicularsInPlan);
}

void PerpendicularsOnFrontal() {
    const double f = SlopeF();
    front.RightAngleSign(CornersAlong(PerpendicularFootOnF(), {-1 / f, -1}, {f, 1}, SignSide, {.dotDy = 1}), 2);
    front.Line(PerpendicularPen, A, LineKFrontEnd);
    front.Line(PerpendicularPen, B, LineLFrontEnd);
    front.Dots(PointPen, PointFill, {A, B});
    front.Labels(PerpendicularNameHeight, Times, Italic, PerpendicularsInFront);
}

void CutsOnFrontal() {
    front.Line(GivenPen, A1, P4);
    front.Line(GivenPen, B1, P5);
    front.Dots(CutPointPen, PointFill, {P3, P4, P5});
    front.Dots(PointPen, PointFill, {A1}, MeetingDot);
    front.Labels(NumberHeight, Times, Regular, CutsInFront);
}

void CutsOnPlan() {
    for (int cut : {P3, P4, P5}) Connect(front, plan, cut);
    plan.Line(GivenPen, A1, P4);
    plan.Line(GivenPen, B1, P5);
    DotsInBothViews(CutPointPen, {P3, P4, P5});
    plan.Dots(PointPen, PointFill, {A1}, MeetingDot);
    plan.Labels(NumberHeight, Times, Regular, CutsInPlan);
}

void FeetKLOnPlan() {
    plan.Line(PerpendicularPen, P3, K);
    plan.Line(PerpendicularPen, P5, L);
    plan.Dots(PointPen, PointFill, {K, L});
    plan.Dots(CutPointPen, PointFill, {P3, P4, P5});
    plan.Labels(FootNameHeight, Times, Italic, FeetInPlan);
}

void FeetKLOnFrontal() {
    Connect(front, plan, K);
    Connect(front, plan, L);
    DotsInBothViews(PointPen, {K, L});
    front.Labels(FootNameHeight, Times, Italic, FeetInFront);
}

void SegmentKL() {
    BothViews(RayPen, K, L);
    DotsInBothViews(PointPen, {K, L});
}

void PerpendicularsAndKLAlone() {
    ClearToAxis400();
    BothViews(GivenPen, A1, A2);
    BothViews(GivenPen, B1, B2);
    BothViews(RayPen, K, L);
    BothViews(PerpendicularPen, A, K);
    BothViews(PerpendicularPen, B, L);
    DotsInBothViews(PointPen, {K, L});
    GivenLinesAB(GivenNamesBesideKL);
    LabelsInViews(FootNameHeight, Times, Italic, FeetBesideKL);
}

void PointSymmetricToA() {
    BothViews(PerpendicularPen, K, ABar);
    DotsInBothViews(PointPen, {K, ABar});
    Select(TickPen);
    for (int g : {TickOnAK, TickOnKABar}) {
        plan.Tick(g, PlanTick);
        front.Tick(g, FrontTick);
        front.Tick(g, FrontSecondTick);
    }
    // The bars over the names of the point symmetric to A.
    const Pt frontBar = front.Stored(ABar) + FrontBarStart, planBar = plan.Stored(ABar) + PlanBarStart;
    front.Line(TickPen, frontBar, frontBar + Pt{FrontBarLength, 0});
    plan.Line(TickPen, planBar, planBar + Pt{PlanBarLength, 0});
    LabelsInViews(NameHeight, Times, Italic, SymmetricNames);
}

void BreakPointN() {
    BothViews(RayPen, B, ABar);
    DotsInBothViews(PointPen, {K, ABar, N, B});
    LabelsInViews(FootNameHeight, Times, Italic, BreakPointNames);
}

void IncidentRay() {
    BothViews(RayPen, A, N);
    DotsInBothViews(PointPen, {A, N});
}

void FinishedRay() {
    ClearToAxis400();
    BothViews(GivenPen, A1, A2);
    BothViews(GivenPen, B1, B2);
    plan.Path(RayPen, {A, N, B});
    front.Path(RayPen, {A, N, B});
    DotsInBothViews(PointPen, {N});
    GivenLinesAB(GivenNamesBesideRay);
    LabelsInViews(FootNameHeight, Times, Italic, BreakPointBesideRay);
}

const StepRoutine Steps[] = {Given,
                             FrontalOfThePlane,
                             HorizontalOfThePlane,
                             PerpendicularsOnPlan,
                             PerpendicularsOnFrontal,
                             CutsOnFrontal,
                             CutsOnPlan,
                             FeetKLOnPlan,
                             FeetKLOnFrontal,
                             SegmentKL,
                             PerpendicularsAndKLAlone,
                             PointSymmetricToA,
                             BreakPointN,
                             IncidentRay,
                             FinishedRay};

}  // namespace

void Illustration4_27() { RunStep(Steps); }
