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
// S where a and b meet, and b' through it; the plane's frontal f (through
// B2, F on a) and horizontal h (through A1, H on b); the perpendiculars to
// the plane from A and B; the frontally projecting planes through them cut
// the plane's lines at R, 3 (for A) and 4, 5 (for B), whose plans give the
// feet K and L; A mirrored in K is ABar, and the ray from ABar to B meets
// KL at the break point N.
void Construct() {
    for (const AxisGiven& g : Givens) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    front.Set(S, Meet(front.Stored(A1), SlopeAFront(), front.Stored(B1), SlopeBFront()));
    plan.PointAtX(S, A1, SlopeAPlan(), P[S].x);
    plan.PointAtX(B2, B1, SlopeBPlan(), P[B2].x);
    P[F].y = P[B2].y;
    P[F].x = P[A1].x + (P[B2].y - P[A1].y) / SlopeAPlan();
    front.PointAtX(F, A1, SlopeAFront(), P[F].x);
    front.Midpoint(FLeaderPoint, F, B2);
    P[H].z = P[A1].z;
    P[H].x = P[B1].x + (P[A1].z - P[B1].z) / SlopeBFront();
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
        front.Set(p, Meet(front.Stored(through), k, front.Stored(onto), -1 / f));
        plan.PointAtX(p, through, kh, P[p].x);
    };
    pointOnNormal(R, A1, SlopeAFront(), SlopeAPlan(), A);
    pointOnNormal(P3, B1, SlopeBFront(), SlopeBPlan(), A);
    pointOnNormal(P4, A1, SlopeAFront(), SlopeAPlan(), B);
    pointOnNormal(P5, B1, SlopeBFront(), SlopeBPlan(), B);
    const double slopeCut = plan.Slope(P3, R);
    plan.Set(K, Meet(plan.Stored(R), slopeCut, plan.Stored(A), -1 / h));
    P[K].z = P[A].z - (P[K].x - P[A].x) / f;
    plan.Set(L, Meet(plan.Stored(P4), slopeCut, plan.Stored(B), -1 / h));
    P[L].z = P[B].z - (P[L].x - P[B].x) / f;
    for (const View& view : {plan, front}) {
        view.Set(ABar, 2 * view.Stored(K) - view.Stored(A));
        view.Midpoint(TickOnAK, A, K);
        view.Midpoint(TickOnKABar, K, ABar);
    }
    plan.Set(N, Meet(plan.Stored(K), plan.Slope(K, L), plan.Stored(ABar), plan.Slope(ABar, B)));
    P[N].z = Meet(front.Stored(K), front.Slope(K, L), front.Stored(ABar), front.Slope(ABar, B)).y;
}

// ------------------------------------------------------------------- steps

void BothViews(Pen pen, int i, int j) {
    plan.Line(pen, i, j);
    front.Line(i, j);
}

void ClearToAxis400() {
    ClearUpToPage(AxisRight, 0);
    plan.ProjectionAxis(AxisY, AxisRight);
}

// The lines a and b, the points A, B and S, and their labels; the labels of
// A', A'' and B'' stand at the offsets given.
void GivenLinesAB(double aPlanLabelDx, double aPlanLabelDy, double aFrontLabelDx, double bFrontLabelDx) {
    BothViews(ThickPen(DarkBlue), A1, A2);
    BothViews(ThickPen(DarkBlue), B1, B2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 2);
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{A, aFrontLabelDx, -20, "A''"}, {B, bFrontLabelDx, -20, "B''"}});
    plan.Labels(21, Times, Italic, {{A, aPlanLabelDx, aPlanLabelDy, "A'"}, {B, -20, 4, "B'"}});
    front.Labels(21, Times, Italic, {{A2, -25, 14, "a''"}, {B2, -17, 19, "b''"}});
    plan.Labels(21, Times, Italic, {{A2, -30, -2, "a'"}, {B2, -30, 15, "b'"}});
}

// A leader from the point p (design units) by the offsets (dx1, dy1), then on
// to (dx2, dy2).
void LeaderFrom(Pt p, double dx1, double dy1, double dx2, double dy2) {
    front.Path(ThinPen(Black), {p, p + Pt{dx1, dy1}, p + Pt{dx2, dy2}});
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
    GivenLinesAB(-20, 4, -22, -22);
    Text4_27Page1();
}

void FrontalOfThePlane() {
    Connect(front, plan, F);
    BothViews(ThickPen(Teal), F, B2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B2}, 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B2}, 2);
    LeaderFrom(front.Stored(FLeaderPoint), -20, -40, -50, -40);
    plan.Labels(16, Times, Regular, {{F, -5, 4, "1'"}});
    front.Labels(16, Times, Regular, {{F, -15, 8, "1''"}});
    front.Labels(21, Times, Italic, {{FLeaderPoint, -35, -65, "f''"}});
    plan.Labels(21, Times, Italic, {{B2, -50, -25, "f'"}});
    Text4_27Page2();
}

void HorizontalOfThePlane() {
    Connect(front, plan, H);
    BothViews(ThickPen(Magenta), H, A1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {H});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {H});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1}, 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1}, 2);
    LeaderFrom(plan.Stored(HLeaderPoint), -60, 30, -80, 30);
    LeaderFrom(front.Stored(A1) + Pt{20, 0}, -70, 60, -95, 60);
    plan.Labels(16, Times, Regular, {{H, 5, 2, "2'"}});
    front.Labels(16, Times, Regular, {{H, -15, -18, "2''"}});
    plan.Labels(21, Times, Italic, {{HLeaderPoint, -72, 10, "h'"}});
    front.Labels(21, Times, Italic, {{A1, -70, 40, "h''"}});
}

void PerpendicularsOnPlan() {
    const double h = SlopeH();
    const Pt foot = Meet(plan.Stored(A), -1 / h, plan.Stored(A1), h);
    plan.RightAngleSign(CornersAlong(foot, {-1 / h, 1}, {h, -1}, 13), 2);
    plan.Line(ThickPen(Red), A, LineKPlanEnd);
    plan.Line(B, LineLPlanEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Labels(22, Times, Italic, {{LineKPlanEnd, -7, 8, "k'"}, {LineLPlanEnd, -2, 6, "l'"}});
}

void PerpendicularsOnFrontal() {
    const double f = SlopeF();
    const Pt foot = Meet(front.Stored(A), -1 / f, front.Stored(B2), f);
    front.RightAngleSign(CornersAlong(foot, {-1 / f, -1}, {f, 1}, 13, {.dotDy = 1}), 2);
    front.Line(ThickPen(Red), A, LineKFrontEnd);
    front.Line(B, LineLFrontEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Labels(22, Times, Italic, {{LineKFrontEnd, -7, 3, "k''"}, {LineLFrontEnd, -2, 3, "l''"}});
}

void CutsOnFrontal() {
    front.Line(ThickPen(DarkBlue), A1, P4);
    front.Line(B1, P5);
    front.Dots(ThinPen(Red), ColorBrush(White), {P3, P4, P5});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1}, 2);
    front.Labels(16, Times, Regular, {{P3, 10, -8, "3''"}});
    front.Labels(16, Times, Regular, {{P4, -1, -19, "4''"}});
    front.Labels(16, Times, Regular, {{P5, 10, -8, "5''"}});
}

void CutsOnPlan() {
    Connect(front, plan, P3);
    Connect(front, plan, P4);
    Connect(front, plan, P5);
    plan.Line(ThickPen(DarkBlue), A1, P4);
    plan.Line(B1, P5);
    plan.Dots(ThinPen(Red), ColorBrush(White), {P3, P4, P5});
    front.Dots(ThinPen(Red), ColorBrush(White), {P3, P4, P5});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1}, 2);
    plan.Labels(16, Times, Regular, {{P3, 3, 3, "3'"}});
    plan.Labels(16, Times, Regular, {{P4, -18, -5, "4'"}});
    plan.Labels(16, Times, Regular, {{P5, 2, 3, "5'"}});
}

void FeetKLOnPlan() {
    plan.Line(ThickPen(Red), P3, K);
    plan.Line(P5, L);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P3, P4, P5});
    plan.Labels(20, Times, Italic, {{K, 1, -28, "K'"}, {L, -22, -14, "L'"}});
}

void FeetKLOnFrontal() {
    Connect(front, plan, K);
    Connect(front, plan, L);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Labels(20, Times, Italic, {{K, -6, -30, "K''"}, {L, -27, -5, "L''"}});
}

void SegmentKL() {
    BothViews(ThickPen(Purple), K, L);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
}

void PerpendicularsAndKLAlone() {
    ClearToAxis400();
    BothViews(ThickPen(DarkBlue), A1, A2);
    BothViews(ThickPen(DarkBlue), B1, B2);
    BothViews(ThickPen(Purple), K, L);
    BothViews(ThickPen(Red), A, K);
    BothViews(ThickPen(Red), B, L);
    for (int i : {K, L}) {
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
    }
    GivenLinesAB(-6, 6, -22, -22);
    front.Labels(20, Times, Italic, {{K, 5, -20, "K''"}, {L, -25, 4, "L''"}});
    plan.Labels(20, Times, Italic, {{K, 8, -10, "K'"}, {L, -22, -14, "L'"}});
}

void PointSymmetricToA() {
    BothViews(ThickPen(Red), K, ABar);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar});
    Select(ThinPen(Black));
    for (int g : {TickOnAK, TickOnKABar}) {
        const Pt inPlan = plan.Stored(g), inFront = front.Stored(g);
        plan.Line(inPlan + Pt{2, 7}, inPlan + Pt{-2, -7});
        front.Line(inFront + Pt{-5, 7}, inFront + Pt{5, -7});
        front.Line(inFront + Pt{0, 12}, inFront + Pt{10, -2});
    }
    // The bars over the names of the point symmetric to A.
    front.Line(front.Stored(ABar) + Pt{0, -25}, front.Stored(ABar) + Pt{20, -25});
    plan.Line(plan.Stored(ABar) + Pt{0, 6}, plan.Stored(ABar) + Pt{17, 6});
    front.Labels(21, Times, Italic, {{ABar, 0, -26, "A''"}});
    plan.Labels(21, Times, Italic, {{ABar, 0, 5, "A'"}});
}

void BreakPointN() {
    BothViews(ThickPen(Purple), B, ABar);
    for (int i : {K, ABar, N}) {
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
    }
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Labels(20, Times, Italic, {{N, 3, -23, "N''"}});
    plan.Labels(20, Times, Italic, {{N, -3, -22, "N'"}});
}

void IncidentRay() {
    BothViews(ThickPen(Purple), A, N);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
}

void FinishedRay() {
    ClearToAxis400();
    BothViews(ThickPen(DarkBlue), A1, A2);
    BothViews(ThickPen(DarkBlue), B1, B2);
    Select(ThickPen(Purple));
    plan.Path({A, N, B});
    front.Path({A, N, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    GivenLinesAB(-6, 6, -20, -20);
    front.Labels(20, Times, Italic, {{N, 5, -18, "N''"}});
    plan.Labels(20, Times, Italic, {{N, -3, -22, "N'"}});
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
