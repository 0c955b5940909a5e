// Illustration 4.27: the ray from A that passes through B after reflection
// from a plane given by two intersecting lines a and b.  The perpendiculars
// k and l from A and B to the plane span the plane of the ray; their feet K
// and L bound the segment on which the break point N lies, and N is where
// the line from B to the point symmetric to A about the plane crosses KL.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr int A = 1, B = 2, A1 = 3, A2 = 4, B1 = 5, B2 = 6, S = 7, F = 8, H = 9;
constexpr int R = 10, P3 = 11, P4 = 12, P5 = 13, K = 14, L = 15, ABar = 16, TickOnAK = 17, TickOnKABar = 18, N = 19;
constexpr int LineKPlanEnd = 20, LineLPlanEnd = 21, LineKFrontEnd = 22, LineLFrontEnd = 23, FLeaderPoint = 24,
              HLeaderPoint = 25;
// The slopes of the lines a and b in both views, of the plane's horizontal
// h' and frontal f''.
double SlopeAPlan, SlopeAFront, SlopeBFront, SlopeBPlan, SlopeH, SlopeF;

void BothViews(Pen pen, int i, int j) {
    plan.Line(pen, i, j);
    front.Line(i, j);
}

void ClearToAxis400() {
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    ProjectionAxis(400 * ScaleX);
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
    Labels(21, Times, Italic,
           {{tx[A], tz[A], aFrontLabelDx, -20, "A''"},
            {tx[B], tz[B], bFrontLabelDx, -20, "B''"},
            {tx[A], ty[A], aPlanLabelDx, aPlanLabelDy, "A'"},
            {tx[B], ty[B], -20, 4, "B'"},
            {tx[A2], tz[A2], -25, 14, "a''"},
            {tx[B2], tz[B2], -17, 19, "b''"},
            {tx[A2], ty[A2], -30, -2, "a'"},
            {tx[B2], ty[B2], -30, 15, "b'"}});
}

void LeaderFrom(double x, double y, double dx1, double dy1, double dx2, double dy2) {
    Select(ThinPen(Black));
    DrawLine(x, y, x + dx1 * ScaleX, y + dy1 * ScaleY);
    PathTo({x + dx2 * ScaleX, y + dy2 * ScaleY});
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
    {430, 430, 18, BlackText, {{RunFont::Body, 0, "Задача:", 0, HeadingBlue},
                               {Words, 5, "Определить направление луча,", 2}}},
    {430, 430, 43, BlackText, {{Words, 0, "который, выйдя из точки"}, {Name1, 5, "A", -1},
                               {Words, 1, ", после отражения"}}},
    {430, 430, 66, BlackText, {{Words, 0, "от плоскости общего положения"}, {Sign1, 5, "S", -2}, {Words, 1, "("},
                               {Name1, 1, "a, b", -2}, {Words, 1, ")"}}},
    {430, 430, 89, BlackText, {{Words, 0, "пройдёт через точку"}, {Name1, 5, "B.", -1}}},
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
    {430, 430, 145, BlackText, {{Words, 0, "лежат в одной плоскости. Опустив из"}, {Name2, 5, "A"}, {Words, 5, "и"}}},
    {430, 430, 165, BlackText, {{Name2, 0, "B"}, {Words, 5, "перпендикуляры"}, {Name2, 5, "k ,  l"},
                                {Words, 5, "на плоскость"}, {Sign2, 5, "S", -3}, {Words, 1, ","}}},
    {430, 430, 185, BlackText, {{Words, 0, "получим эту плоскость"}, {Sign2, 5, "G", -3}, {Words, 1, "("},
                                {Name2, 1, "k , l"}, {Words, 1, ") ."}}},
    {450, 450, 205, BlackText, {{Words, 0, "Основания"}, {Name2, 5, "K ,  L"}, {Words, 5, "перпендикуляров"}}},
    {430, 430, 225, BlackText, {{Words, 0, "ограничивают отрезок прямой"}, {Sign2, 5, "G З S", -3}, {Words, 1, ","}}},
    {430, 430, 245, BlackText, {{Words, 0, "на котором лежит точка излома"}, {Name2, 5, "N"}}},
    {430, 430, 325, BlackText, {{Words, 0, "точке"}, {Name2, 5, "A"}, {Words, 5, "относительно отражающей"}}},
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
                               .runs = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.27", Page2);

}  // namespace

void Text4_27Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(PageBody.Pixels());
}

void Text4_27Page2() {
    if (TextHidden == 1) return;
    RuleToRightEdge(430, 115);
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(PageBody.Pixels());
}

namespace {

void Given() {
    SetCaption("   4.27  Задача  об  отражении");
    OriginY = 305 * ScaleY;
    StoreAxisPoint(A, 117, 278, 188);
    StoreAxisPoint(B, 38, 174, 86);
    StoreAxisPoint(A1, 110, 102, 100);
    StoreAxisPoint(A2, 400, 261, 231);
    StoreAxisPoint(B1, 175, 87, 216);
    StoreAxisPoint(B2, 371, 290, 0);
    SlopeAPlan = Slope(tx[A1], ty[A1], tx[A2], ty[A2]);
    SlopeAFront = Slope(tx[A1], tz[A1], tx[A2], tz[A2]);
    SlopeBFront = Slope(tx[B1], tz[B1], tx[B2], tz[B2]);
    const Pt sFront = IntersectLines({tx[A1], tz[A1]}, SlopeAFront, {tx[B1], tz[B1]}, SlopeBFront);
    tx[S] = sFront.x;
    tz[S] = sFront.y;
    PointAtX(plan, S, A1, SlopeAPlan, tx[S]);
    SlopeBPlan = Slope(tx[B1], ty[B1], tx[S], ty[S]);
    PointAtX(plan, B2, B1, SlopeBPlan, tx[B2]);
    ProjectionAxis(400 * ScaleX);
    GivenLinesAB(-20, 4, -22, -22);
    Text4_27Page1();
}

void FrontalOfThePlane() {
    ty[F] = ty[B2];
    tx[F] = tx[A1] + (ty[B2] - ty[A1]) / SlopeAPlan;
    PointAtX(front, F, A1, SlopeAFront, tx[F]);
    tx[FLeaderPoint] = Mid(tx[F], tx[B2]);
    tz[FLeaderPoint] = Mid(tz[F], tz[B2]);
    Connect(F);
    BothViews(ThickPen(Teal), F, B2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B2}, 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B2}, 2);
    LeaderFrom(tx[FLeaderPoint], tz[FLeaderPoint], -20, -40, -50, -40);
    plan.Labels(16, Times, Regular, {{F, -5, 4, "1'"}});
    front.Labels(16, Times, Regular, {{F, -15, 8, "1''"}});
    Labels(21, Times, Italic,
           {{tx[FLeaderPoint], tz[FLeaderPoint], -35, -65, "f ''"}, {tx[B2], ty[B2], -50, -25, "f '"}});
    Text4_27Page2();
}

void HorizontalOfThePlane() {
    tz[H] = tz[A1];
    tx[H] = tx[B1] + (tz[A1] - tz[B1]) / SlopeBFront;
    PointAtX(plan, H, B1, SlopeBPlan, tx[H]);
    tx[HLeaderPoint] = 0.7 * tx[A1] + 0.3 * tx[H];
    ty[HLeaderPoint] = 0.7 * ty[A1] + 0.3 * ty[H];
    Connect(H);
    BothViews(ThickPen(Magenta), H, A1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {H});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {H});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1}, 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1}, 2);
    LeaderFrom(tx[HLeaderPoint], ty[HLeaderPoint], -60, 30, -80, 30);
    LeaderFrom(tx[A1] + 20 * ScaleX, tz[A1], -70, 60, -95, 60);
    plan.Labels(16, Times, Regular, {{H, 5, 2, "2'"}});
    front.Labels(16, Times, Regular, {{H, -15, -18, "2''"}});
    Labels(21, Times, Italic, {{tx[HLeaderPoint], ty[HLeaderPoint], -72, 10, "h'"}, {tx[A1], tz[A1], -70, 40, "h''"}});
}

void PerpendicularsOnPlan() {
    SlopeH = Slope(tx[A1], ty[A1], tx[H], ty[H]);
    SlopeF = Slope(tx[B2], tz[B2], tx[F], tz[F]);
    const Crossings lineKPlanEnds = PointsAlong({tx[A], ty[A]}, -1 / SlopeH, 155 * ScaleY);
    tx[LineKPlanEnd] = lineKPlanEnds.b.x;
    ty[LineKPlanEnd] = lineKPlanEnds.b.y;
    const Crossings lineLPlanEnds = PointsAlong({tx[B], ty[B]}, -1 / SlopeH, 135 * ScaleY);
    tx[LineLPlanEnd] = lineLPlanEnds.b.x;
    ty[LineLPlanEnd] = lineLPlanEnds.b.y;
    const Pt foot = IntersectLines({tx[A], ty[A]}, -1 / SlopeH, {tx[A1], ty[A1]}, SlopeH);
    RightAngleSign(CornersAlong(foot, {-1 / SlopeH, 1}, {SlopeH, -1}, Sy(13)), Sy(2));
    plan.Line(ThickPen(Red), A, LineKPlanEnd);
    plan.Line(B, LineLPlanEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Labels(22, Times, Italic, {{LineKPlanEnd, -7, 8, "k'"}, {LineLPlanEnd, -2, 6, "l'"}});
}

void PerpendicularsOnFrontal() {
    const Crossings lineKFrontEnds = PointsAlong({tx[A], tz[A]}, -1 / SlopeF, 205 * ScaleY);
    tx[LineKFrontEnd] = lineKFrontEnds.b.x;
    tz[LineKFrontEnd] = lineKFrontEnds.b.y;
    const Crossings lineLFrontEnds = PointsAlong({tx[B], tz[B]}, -1 / SlopeF, 185 * ScaleY);
    tx[LineLFrontEnd] = lineLFrontEnds.b.x;
    tz[LineLFrontEnd] = lineLFrontEnds.b.y;
    const Pt foot = IntersectLines({tx[A], tz[A]}, -1 / SlopeF, {tx[B2], tz[B2]}, SlopeF);
    RightAngleSign(CornersAlong(foot, {-1 / SlopeF, -1}, {SlopeF, 1}, Sy(13), {.dotDy = 1}), Sy(2));
    front.Line(ThickPen(Red), A, LineKFrontEnd);
    front.Line(B, LineLFrontEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Labels(22, Times, Italic, {{LineKFrontEnd, -7, 3, "k''"}, {LineLFrontEnd, -2, 3, "l''"}});
}

void CutsOnFrontal() {
    const auto pointOnNormal = [](int p, int through, double k, int ref, double kh, int onto) {
        const Pt pFront = IntersectLines({tx[through], tz[through]}, k, {tx[onto], tz[onto]}, -1 / SlopeF);
        tx[p] = pFront.x;
        tz[p] = pFront.y;
        PointAtX(plan, p, ref, kh, tx[p]);
    };
    pointOnNormal(R, A1, SlopeAFront, A1, SlopeAPlan, A);
    pointOnNormal(P3, B1, SlopeBFront, B1, SlopeBPlan, A);
    pointOnNormal(P4, A1, SlopeAFront, A1, SlopeAPlan, B);
    pointOnNormal(P5, B1, SlopeBFront, B1, SlopeBPlan, B);
    front.Line(ThickPen(DarkBlue), A1, P4);
    front.Line(B1, P5);
    front.Dots(ThinPen(Red), ColorBrush(White), {P3, P4, P5});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1}, 2);
    front.Labels(16, Times, Regular, {{P3, 10, -8, "3''"}});
    front.Labels(16, Times, Regular, {{P4, -1, -19, "4''"}});
    front.Labels(16, Times, Regular, {{P5, 10, -8, "5''"}});
}

void CutsOnPlan() {
    Connect(P3);
    Connect(P4);
    Connect(P5);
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
    const double slopeCut = Slope(tx[P3], ty[P3], tx[R], ty[R]);
    const Pt kPlan = IntersectLines({tx[R], ty[R]}, slopeCut, {tx[A], ty[A]}, -1 / SlopeH);
    tx[K] = kPlan.x;
    ty[K] = kPlan.y;
    tz[K] = tz[A] - (tx[K] - tx[A]) / SlopeF;
    const Pt lPlan = IntersectLines({tx[P4], ty[P4]}, slopeCut, {tx[B], ty[B]}, -1 / SlopeH);
    tx[L] = lPlan.x;
    ty[L] = lPlan.y;
    tz[L] = tz[B] - (tx[L] - tx[B]) / SlopeF;
    plan.Line(ThickPen(Red), P3, K);
    plan.Line(P5, L);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P3, P4, P5});
    plan.Labels(20, Times, Italic, {{K, 1, -28, "K'"}, {L, -22, -14, "L'"}});
}

void FeetKLOnFrontal() {
    Connect(K);
    Connect(L);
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
    Labels(20, Times, Italic,
           {{tx[K], tz[K], 5, -20, "K''"},
            {tx[L], tz[L], -25, 4, "L''"},
            {tx[K], ty[K], 8, -10, "K'"},
            {tx[L], ty[L], -22, -14, "L'"}});
}

void PointSymmetricToA() {
    tx[ABar] = 2 * tx[K] - tx[A];
    ty[ABar] = 2 * ty[K] - ty[A];
    tz[ABar] = 2 * tz[K] - tz[A];
    tx[TickOnAK] = Mid(tx[A], tx[K]);
    ty[TickOnAK] = Mid(ty[A], ty[K]);
    tz[TickOnAK] = Mid(tz[A], tz[K]);
    tx[TickOnKABar] = Mid(tx[K], tx[ABar]);
    ty[TickOnKABar] = Mid(ty[K], ty[ABar]);
    tz[TickOnKABar] = Mid(tz[K], tz[ABar]);
    BothViews(ThickPen(Red), K, ABar);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar});
    Select(ThinPen(Black));
    for (int g : {TickOnAK, TickOnKABar}) {
        DrawLine(tx[g] + 2 * ScaleX, ty[g] + 7 * ScaleY, tx[g] - 2 * ScaleX, ty[g] - 7 * ScaleY);
        DrawLine(tx[g] - 5 * ScaleX, tz[g] + 7 * ScaleY, tx[g] + 5 * ScaleX, tz[g] - 7 * ScaleY);
        DrawLine(tx[g], tz[g] + 12 * ScaleY, tx[g] + 10 * ScaleX, tz[g] - 2 * ScaleY);
    }
    DrawLine(tx[ABar], tz[ABar] - 25 * ScaleY, tx[ABar] + 20 * ScaleX, tz[ABar] - 25 * ScaleY);
    DrawLine(tx[ABar], ty[ABar] + 6 * ScaleY, tx[ABar] + 17 * ScaleX, ty[ABar] + 6 * ScaleY);
    Labels(21, Times, Italic, {{tx[ABar], tz[ABar], 0, -26, "A''"}, {tx[ABar], ty[ABar], 0, 5, "A'"}});
}

void BreakPointN() {
    const double slopeKLPlan = Slope(tx[K], ty[K], tx[L], ty[L]);
    const Pt nPlan = IntersectLines({tx[K], ty[K]}, slopeKLPlan, {tx[ABar], ty[ABar]},
                                    Slope(tx[ABar], ty[ABar], tx[B], ty[B]));
    tx[N] = nPlan.x;
    ty[N] = nPlan.y;
    const Pt nFront = IntersectLines({tx[K], tz[K]}, Slope(tx[K], tz[K], tx[L], tz[L]), {tx[ABar], tz[ABar]},
                                     Slope(tx[ABar], tz[ABar], tx[B], tz[B]));
    tz[N] = nFront.y;
    BothViews(ThickPen(Purple), B, ABar);
    for (int i : {K, ABar, N}) {
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
    }
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Labels(20, Times, Italic, {{tx[N], tz[N], 3, -23, "N ''"}, {tx[N], ty[N], -3, -22, "N '"}});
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
    Labels(20, Times, Italic, {{tx[N], tz[N], 5, -18, "N ''"}, {tx[N], ty[N], -3, -22, "N '"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, FrontalOfThePlane, HorizontalOfThePlane, PerpendicularsOnPlan, PerpendicularsOnFrontal, CutsOnFrontal, CutsOnPlan, FeetKLOnPlan, FeetKLOnFrontal, SegmentKL, PerpendicularsAndKLAlone,
                              PointSymmetricToA, BreakPointN, IncidentRay, FinishedRay};
// clang-format on

}  // namespace

void Illustration4_27() { RunStep(Steps); }
