// Illustration 4.24: the ray from A that passes through B after reflection
// from a horizontally projecting plane.  The angles of incidence and
// reflection are equal, so the triangles AKN and BLN are similar and
// AK : BL = KN : NL; the ratio survives in the projections, so N' divides
// K'L' in the ratio A'K' : B'L', found with parallel lines.
#include <cmath>
#include <utility>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr int T = 1, T0 = 2, A = 3, B = 4, K = 5, L = 6, K1 = 7, N = 8;
constexpr int U1 = 9, U2 = 10, V1 = 11, V2 = 12;
constexpr Brush FieldBrush = BoxFrontBrush;
// The slope of the plane's trace T'T0' and of K'K1', to which the lines of
// the ratio construction are parallel.
double SlopeTrace, SlopeKK1;

void TracesThroughT0() {
    Select(ThickPen(DarkBlue));
    plan.Line(T, T0);
    PathTo(PixelPt(DevX(370), DevY(180)));
}

void AuxiliaryFigure() {
    const double ax = Sx(498), ay = Sy(430), bx = Sx(738), by = Sy(382);
    const double kx = Sx(498), ky = Sy(510), lx = Sx(738), ly = Sy(510);
    const double nx = Sx(498 + (738 - 498) / (128.0 / 80 + 1)), ny = Sy(510);
    Line(ThickPen(Teal), ax, ay, kx, ky);
    Line(ThickPen(Teal), bx, by, lx, ly);
    Line(ThinPen(Black), Sx(466), Sy(510), Sx(786), Sy(510));
    Select(ThickPen(Red));
    DrawLine(ax, ay, nx, ny);
    PathTo({bx, by});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{ax, ay}, {bx, by}, {kx, ky}, {lx, ly}, {nx, ny}});
    RightAngleSign(
        {{Sx(498 + 13), Sy(510)}, {Sx(498 + 13), Sy(497)}, PixelPt(DevX(498), DevY(497)), {Sx(498 + 7), Sy(504)}},
        2 * ScaleY);
    RightAngleSign(
        {{Sx(738 - 13), Sy(510)}, {Sx(738 - 13), Sy(497)}, PixelPt(DevX(738), DevY(497)), {Sx(738 - 6), Sy(504)}},
        2 * ScaleY);
    const double a = Slope(nx, ny, ax, ay);
    const double b = Slope(nx, ny, bx, by);
    DrawCircleArcBetweenSlopes(nx, ny, 25 * ScaleY, a, 0, SecondToSecond);
    DrawCircleArcBetweenSlopes(nx, ny, 25 * ScaleY, 0, b, FirstToFirst);
    for (double r : {22.0, 28.0}) {
        DrawCircleArcBetweenSlopes(ax, ay, r * ScaleY, 100, a, FirstToFirst);
        DrawCircleArcBetweenSlopes(bx, by, r * ScaleY, b, 100, SecondToFirst);
    }
    Labels(21, Times, Italic,
           {{ax, ay, -5, -25, "A"},
            {bx, by, -5, -25, "B"},
            {kx, ky, -5, 5, "K"},
            {lx, ly, -5, 5, "L"},
            {nx, ny, -5, 5, "N"}});
}

// The two short strokes of a parallel mark: the circles of radius 5 about the
// points i and j of the horizontal view cut with the lines perpendicular to
// K'K1'; the first results joined, then the second ones one design unit
// lower.
void ParallelMark(int i, int j) {
    const Crossings ends = PointsAlong({tx[i], ty[i]}, -1 / SlopeKK1, 5 * ScaleY);
    const double ax = ends.a.x, ay = ends.a.y, bx = ends.b.x, by = ends.b.y;
    const Crossings ends2 = PointsAlong({tx[j], ty[j]}, -1 / SlopeKK1, 5 * ScaleY);
    Select(ThinPen(Black));
    DrawLine(ax, ay, ends2.a.x, ends2.a.y);
    DrawLine(bx, by + ScaleY, ends2.b.x, ends2.b.y + ScaleY);
}

void BlendPlanPoint(int k, double wa, int a, int b) {
    tx[k] = wa * tx[a] + (1 - wa) * tx[b];
    ty[k] = wa * ty[a] + (1 - wa) * ty[b];
}

const TextLine Page1Lines[] = {
    {510, 30, "Определить направление луча,"},
    {440, 70, "отражения от заданной проецирующей"},
};

const TextLine Page2Lines[] = {
    {528, 125, "Угол падения равен углу"},
    {440, 205, "порция сохраняется и на проекциях:"},
    {460, 302, "Остальное ясно из построения."},
};
const TextLine Page2Italic[] = {
    {440, 230, "AK : BL = A'K' : B'L',"},
    {440, 253, "KN : NL = K'N' : N'L'"},
    {640, 253, "= >"},
    {510, 278, "  = >  A'K' : B'L' = K'N' : N'L'."},
};

// The lines with the names of points and triangles set into them, each run
// after the ink of the run before: a name a word space after a word, a
// comma touching the name before it.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
// clang-format off
const SetLine Page1SetLines[] = {
    {440, 440, 50, BlackText, {{Words, 0, "который, выйдя из заданной точки"}, {Name, 5, "A"},
                               {Words, 1, ",  после"}}},
    {440, 440, 90, BlackText, {{Words, 0, "плоскости, пройдёт через точку"}, {Name, 5, "B."}}},
};
const SetLine Page2SetLines[] = {
    {440, 440, 145, BlackText, {{Words, 0, "отражения, поэтому треугольники"}, {Name, 5, "AKN"}}},
    {440, 440, 165, BlackText, {{Words, 0, "и"}, {Name, 5, "BLN"}, {Words, 5, "подобны, т.е."},
                                {Name, 5, "AK : BL = KN : NL."}}},
    {460, 460, 185, BlackText, {{Words, 0, "Так как"}, {Name, 5, "AK | | BL , KN | | NL ,"}, {Words, 5, "то про-"}}},
};
// clang-format on
// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read.
const TextLine Page1Heading[] = {{440, 28, "Задача:"}};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.24", Page1);

const TextLine Page2Heading[] = {{440, 123, "Решение:"}};
const PageBlock Page2Text[] = {
    {PageBody, BlackText, Page2Lines},
    {FixedHeight(21), BlackText, Page2Italic, Times, Italic},
};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.24", Page2);

}  // namespace

void Text4_24Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(PageBody.Pixels());
}

void Text4_24Page2() {
    if (TextHidden == 1) return;
    RuleToRightEdge(440, 115);
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(PageBody.Pixels());
    Select(ThinPen(Black));
    DrawLine(630 * ScaleX, 230 * ScaleY, 630 * ScaleX, 270 * ScaleY);
}

namespace {

void Given() {
    SetCaption("   4.24  Отражение  от  проецирующей  плоскости");
    OriginY = 200 * ScaleY;
    tx[T] = 20 * ScaleX;
    ty[T] = 480 * ScaleY;
    tx[T0] = 370 * ScaleX;
    ty[T0] = OriginY;
    tx[A] = 135 * ScaleX;
    ty[A] = 510 * ScaleY;
    tz[A] = 35 * ScaleY;
    tx[B] = 350 * ScaleX;
    ty[B] = 405 * ScaleY;
    tz[B] = 120 * ScaleY;
    ProjectionAxis(400 * ScaleX);
    TracesThroughT0();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[A], ty[A], -10, 4, "A'"},
            {tx[B], ty[B], 7, -22, "B'"},
            {tx[A], tz[A], 5, -24, "A''"},
            {tx[B], tz[B], 7, -22, "B''"}});
    Text4_24Page1();
}

void Reasoning() {
    AuxiliaryFigure();
    Text4_24Page2();
}

void FeetKLOnPlan() {
    SlopeTrace = Slope(tx[T], ty[T], tx[T0], ty[T0]);
    const Pt kPlan = IntersectLines({tx[T], ty[T]}, SlopeTrace, {tx[A], ty[A]}, -1 / SlopeTrace);
    tx[K] = kPlan.x;
    ty[K] = kPlan.y;
    const Pt lPlan = IntersectLines({tx[T], ty[T]}, SlopeTrace, {tx[B], ty[B]}, -1 / SlopeTrace);
    tx[L] = lPlan.x;
    ty[L] = lPlan.y;
    RightAngleSign(
        CornersAlong(plan.Stored(K), {-1 / SlopeTrace, 1}, {SlopeTrace, -1}, Sy(15), {.dotDx = 1, .dotDy = 1}), Sy(2));
    RightAngleSign(CornersAlong(plan.Stored(L), {-1 / SlopeTrace, 1}, {SlopeTrace, 1}, Sy(15), {.dotDy = 1}), Sy(2));
    plan.Line(ThickPen(Teal), B, L);
    plan.Line(ThickPen(Teal), A, K);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Labels(21, Times, Italic, {{K, -25, -15, "K'"}, {L, -22, -15, "L'"}});
}

void FeetKLOnFrontal() {
    tz[K] = tz[A];
    tz[L] = tz[B];
    Line(LinkPen, tx[K], ty[K], tx[K], tz[K]);
    Line(LinkPen, tx[L], ty[L], tx[L], tz[L]);
    front.Line(ThickPen(Teal), K, A);
    front.Line(ThickPen(Teal), L, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Labels(21, Times, Italic, {{K, -12, -25, "K''"}, {L, 8, 5, "L''"}});
}

void ParallelThroughB() {
    const double lengthAK = std::hypot(tx[A] - tx[K], ty[A] - ty[K]);
    const Crossings k1Crossings = PointsAlong({tx[B], ty[B]}, -1 / SlopeTrace, lengthAK);
    tx[K1] = k1Crossings.b.x;
    ty[K1] = k1Crossings.b.y;
    plan.Line(ThickPen(Olive), B, K1);
    plan.Line(ThickPen(Olive), A, K);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    Select(ThinPen(Black));
    for (const auto& [p, q] : {std::pair{B, K1}, std::pair{A, K}}) {
        const double mx = Mid(tx[p], tx[q]);
        const double my = Mid(ty[p], ty[q]);
        DrawLine(mx - 10 * ScaleX, my + 2 * ScaleY, mx + 10 * ScaleX, my - 2 * ScaleY);
    }
    plan.Labels(21, Times, Italic, {{K1, -5, 5, "K'"}});
    plan.Labels(15, Times, Regular, {{K1, 10, 15, "1"}});
}

void LineKK1() {
    SlopeKK1 = Slope(tx[K], ty[K], tx[K1], ty[K1]);
    plan.Line(ThickPen(Olive), K, K1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {K1});
}

void DivisionPointN() {
    const Pt nPlan = IntersectLines({tx[T], ty[T]}, SlopeTrace, {tx[B], ty[B]}, SlopeKK1);
    tx[N] = nPlan.x;
    ty[N] = nPlan.y;
    plan.Line(ThickPen(Olive), B, N);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    BlendPlanPoint(U1, 0.25, N, B);
    BlendPlanPoint(U2, 0.17, N, B);
    BlendPlanPoint(V1, 0.25, K, K1);
    BlendPlanPoint(V2, 0.19, K, K1);
    ParallelMark(U1, U2);
    ParallelMark(V1, V2);
    plan.Labels(21, Times, Italic, {{N, -28, -12, "N '"}});
}

void RayOnPlan() {
    plan.Line(ThickPen(Red), A, N);
    plan.Line(B, N);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
}

void TraceKLOnFrontal() {
    front.Line(ThickPen(DarkBlue), K, L);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
}

void NOnFrontal() {
    tz[N] = tz[K] + (tx[N] - tx[K]) * (tz[K] - tz[L]) / (tx[K] - tx[L]);
    Line(LinkPen, tx[N], ty[N], tx[N], tz[N]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Labels(21, Times, Italic, {{N, -32, 2, "N ''"}});
}

void RayOnFrontal() {
    Select(ThickPen(Red));
    front.Path({A, N, B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
}

void FinishedDrawing() {
    WhiteRectPx(0, 0, 435 * ScaleX, ScreenHeight);
    Select(FieldBrush);
    DrawRectangle(0, 0, DevX(370), DevY(200));
    ProjectionAxis(400 * ScaleX);
    TracesThroughT0();
    Select(ThickPen(Red));
    plan.Path({A, N, B});
    front.Path({A, N, B});
    for (int i : {A, B, N}) {
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
    }
    Labels(21, Times, Italic,
           {{tx[A], ty[A], -10, 4, "A'"},
            {tx[B], ty[B], 7, -22, "B'"},
            {tx[A], tz[A], 5, -24, "A''"},
            {tx[B], tz[B], 7, -22, "B''"},
            {tx[N], tz[N], -32, 2, "N ''"},
            {tx[N], ty[N], -28, -12, "N '"}});
    Text4_24Page1();
    Text4_24Page2();
}

// clang-format off
const StepRoutine Steps[] = {Given, Reasoning, FeetKLOnPlan, FeetKLOnFrontal, ParallelThroughB, LineKK1, DivisionPointN, RayOnPlan, TraceKLOnFrontal, NOnFrontal, RayOnFrontal,
                              FinishedDrawing};
// clang-format on

}  // namespace

void Illustration4_24() { RunStep(Steps); }
