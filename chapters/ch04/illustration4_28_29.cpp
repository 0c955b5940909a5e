// Illustrations 4.28 and 4.29: a ray reflected by a dihedral angle of two
// frontally projecting planes, by the method of mirror points.  In 4.28 the
// ray leaves A and, reflected by both faces, passes through B: the line of
// the mirror points of A and B cuts the faces at the break points L and K.
// In 4.29 a ray falls on one face at B: the mirror point of A gives the
// first reflected ray to C on the other face, and the mirror of a point
// beyond C gives the second.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr Pen LinkThick = ThickPen(Green);
// The slopes of the frontal traces of the faces S and W, set by the first
// step of either illustration.
double SlopeS, SlopeW;


// The frontal traces from the far end of one face through the edge point to
// the far end of the other, and the horizontal projection of the edge.
void TracesAtEdge(int farS, int edge, int farW) {
    Select(ThickPen(DarkBlue));
    front.Path({farS, edge, farW});
    DrawLine(tx[edge], OriginY, tx[edge], ScreenHeight - 10 * ScaleY);
}

// "f", its subscript "0" and the plane's name in brackets at both far ends.
void NamesOfFarTraces(int farS, int farW) {
    Labels(21, Times, Italic, {{tx[farS], tz[farS], -10, -30, "f"}, {tx[farW], tz[farW], -10, -30, "f"}});
    Labels(15, Times, Regular, {{tx[farS], tz[farS], -4, -18, "0"}, {tx[farW], tz[farW], -4, -18, "0"}});
    Labels(24, Symbol, Regular, {{tx[farS], tz[farS], 5, -33, "(S)"}, {tx[farW], tz[farW], 5, -33, "(W)"}});
}

// The mirror point m of point p in the face through (tx[on], tz[on]) of
// slope k, with the foot f of the perpendicular (frontal view).
void Mirror(int p, int on, double k, int f, int m) {
    const Pt footFront = IntersectLines({tx[p], tz[p]}, -1 / k, {tx[on], tz[on]}, k);
    tx[f] = footFront.x;
    tz[f] = footFront.y;
    tx[m] = 2 * tx[f] - tx[p];
    tz[m] = 2 * tz[f] - tz[p];
}

// The midpoints of the two halves of a mirror segment, where its equality
// strokes stand (both illustrations).
enum : int { NearHalfMid = 31, FarHalfMid = 32 };

// The equality strokes on the halves of the mirror segment p - f - m: one
// stroke on each half, or two with the second ones slanting apart.
void EqualHalves(int p, int f, int m, bool doubled) {
    tx[NearHalfMid] = Mid(tx[p], tx[f]);
    tz[NearHalfMid] = Mid(tz[p], tz[f]);
    tx[FarHalfMid] = Mid(tx[f], tx[m]);
    tz[FarHalfMid] = Mid(tz[f], tz[m]);
    Select(ThinPen(Black));
    for (int g : {NearHalfMid, FarHalfMid}) {
        const double x = tx[g], y = tz[g];
        if (!doubled) {
            DrawLine(x - 3 * ScaleX, y - 6 * ScaleY, x + 3 * ScaleX, y + 6 * ScaleY);
            continue;
        }
        DrawLine(x + 3 * ScaleX, y - 6 * ScaleY, x - 3 * ScaleX, y + 6 * ScaleY);
        if (g == NearHalfMid) DrawLine(x + 8 * ScaleX, y - 3 * ScaleY, x + 2 * ScaleX, y + 9 * ScaleY);
        else DrawLine(x - 2 * ScaleX, y - 9 * ScaleY, x - 8 * ScaleX, y + 3 * ScaleY);
    }
}

// The overbar of a mirror point's label: a thin black line from (x, y) plus
// (dx, dy) to the right by length design units.
void Overbar(double x, double y, double dx, double dy, double length) {
    Line(ThinPen(Black), x + dx * ScaleX, y + dy * ScaleY, x + (dx + length) * ScaleX, y + dy * ScaleY);
}

// ------------------------------------------------------------------ 4.28
constexpr int E28 = 0, S28 = 1, W28 = 2, A28 = 3, B28 = 4, FootOfA28 = 5, ABar28 = 6, FootOfB28 = 7, BBar28 = 8,
              L28 = 11, K28 = 12;

// The names of the faces' traces and of A and B in both views.
void NamesOfTracesAndOfAB() {
    NamesOfFarTraces(S28, W28);
    Labels(20, Times, Italic,
           {{tx[A28], tz[A28], -3, -22, "A''"},
            {tx[B28], tz[B28], -3, -22, "B''"},
            {tx[A28], ty[A28], -3, -22, "A'"},
            {tx[B28], ty[B28], -8, 3, "B'"}});
}
// The ray from A broken at L and at K to B, in one view.
void RayThroughBreakPoints(bool frontal) {
    Select(ThickPen(Red));
    const CheckedArray<double, 200>& y = frontal ? tz : ty;
    DrawLine(tx[A28], y[A28], tx[L28], y[L28]);
    PathTo({tx[K28], y[K28]});
    PathTo({tx[B28], y[B28]});
}

const TextLine Page28Lines1[] = {
    {536, 30, "Определить направление"},
    {466, 50, "луча, который, выйдя из точки A,"},
    {466, 70, "после последовательного отражения"},
    {466, 90, "от двух заданных плоскостей пройдёт"},
    {466, 110, "через точку B."},
    {493, 130, "Отражающие плоскости - фронталь-"},
    {466, 150, "но-проецирующие."},
};

const TextLine Page28Lines2[] = {
    {553, 185, "Для нахождения точек"},
    {466, 205, "отражения на гранях используются"},
    {491, 245, "Действительно, луч из B в A"},
    {465, 265, "совпадает с лучом из A в B, поэтому"},
    {466, 285, "отрезок KL между точками отражения"},
};
// The lines that name the mirror points, each barred over its letter (the
// bar four units below the line's y, just above the capitals), each name a
// word space after the words before it and the full stop one unit after
// the ink of the last.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
// clang-format off
const SetLine Page28MirrorLines[] = {
    {466, 466, 225, BlackText, {{Words, 0, "''мнимые'' точки"}, {Words, 5, "A"}, BarOverLetters(0, 1, 4),
                                {Words, 5, "и"}, {Words, 5, "B"}, BarOverLetters(0, 1, 4), {Words, 1, "."}}},
    {466, 466, 305, BlackText, {{Words, 0, "лежит на прямой"}, {Words, 5, "A"}, BarOverLetters(0, 1, 4),
                                {Words, 3, "B"}, BarOverLetters(0, 1, 4), {Words, 1, "."}}},
};
// clang-format on

// ------------------------------------------------------------------ 4.29
constexpr int S29 = 1, E29 = 2, W29 = 3, A29 = 4, B29 = 5, F29 = 6, ABar29 = 7, C29 = 8, DBar29 = 9;
constexpr int FootOfD29 = 10, D29 = 11, MirrorRayEnd29 = 12, MirrorRayPlanEnd29 = 13;

// clang-format off
const TextLine Page29Lines1[] = {
    {475, 30, "Задан отражающий двугранный угол"},
    {453, 50, "(представлен двумя фронтально-про-"},
    {453, 70, "ецирующими плоскостями) и падаю-"},
    {453, 90, "щий на него луч AB."},
    {475, 110, "Требуется определить направление"},
    {453, 130, "луча, отражённого двугранным углом."},
};
// clang-format on

// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read.
const TextLine Page28StatementHeading[] = {{465, 28, "Задача:"}};
const PageBlock Page28StatementText[] = {
    {PageBody, BlackText, Page28Lines1},
};
const PageDescription Page28Statement = {.height = FixedHeight(23),
                                         .colour = HeadingBlue,
                                         .lines = Page28StatementHeading,
                                         .runs = Page28StatementText};
MORLIN_PAGE("4.28", Page28Statement);

const TextLine Page28SolutionHeading[] = {{465, 183, "Решение:"}};
const PageBlock Page28SolutionText[] = {
    {PageBody, BlackText, Page28Lines2},
};
const PageDescription Page28Solution = {.height = FixedHeight(23),
                                        .colour = HeadingBlue,
                                        .lines = Page28SolutionHeading,
                                        .runs = Page28SolutionText,
                                        .setLines = Page28MirrorLines};
MORLIN_PAGE("4.28", Page28Solution);

const PageDescription Page29Statement = {.height = PageBody,
                                         .colour = BlackText,
                                         .lines = Page29Lines1,
                                         .setsTextFontHeight = true};
MORLIN_PAGE("4.29", Page29Statement);

// The page of the solution is left empty: its two lines hold no text (the
// sweep knows it as a page with no ink).
const TextLine Page29SolutionLines[] = {{465, 122, ""}, {440, 145, ""}};
const PageDescription Page29Solution = {.height = FixedHeight(22), .colour = BlackText, .lines = Page29SolutionLines};
MORLIN_PAGE("4.29", Page29Solution);

}  // namespace

void Text4_28Page1() {
    if (PrintPage(Page28Statement)) TextFontHeight = static_cast<short>(PageBody.Pixels());
}

void Text4_28Page2() {
    if (!PrintPage(Page28Solution)) return;
    TextFontHeight = static_cast<short>(PageBody.Pixels());
    Line(ThinPen(Violet), 465 * ScaleX, 180 * ScaleY, 780 * ScaleX, 180 * ScaleY);
    Select(ThinPen(Black));
}

void Text4_29Page1() { PrintPage(Page29Statement); }

void Text4_29Page2() { PrintPage(Page29Solution); }

namespace ill4_28 {
namespace {

void Given() {
    SetCaption("   4.28  Отражение  от  двугранника");
    OriginY = 340 * ScaleY;
    tx[E28] = 240 * ScaleX;
    tz[E28] = 325 * ScaleY;
    tx[S28] = 40 * ScaleX;
    tz[S28] = 175 * ScaleY;
    tx[W28] = 390 * ScaleX;
    tz[W28] = 35 * ScaleY;
    tx[A28] = 145 * ScaleX;
    tz[A28] = 175 * ScaleY;
    ty[A28] = 400 * ScaleY;
    tx[B28] = 220 * ScaleX;
    tz[B28] = 115 * ScaleY;
    ty[B28] = 500 * ScaleY;
    SlopeS = Slope(tx[E28], tz[E28], tx[S28], tz[S28]);
    SlopeW = Slope(tx[E28], tz[E28], tx[W28], tz[W28]);
    TracesAtEdge(S28, E28, W28);
    ProjectionAxis(410 * ScaleX);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A28, B28});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A28, B28});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {E28});
    SelectTextColour(BlackText);
    NamesOfTracesAndOfAB();
    Text4_28Page1();
}

void MirrorPointsOnFrontal() {
    Mirror(A28, E28, SlopeS, FootOfA28, ABar28);
    Mirror(B28, E28, SlopeW, FootOfB28, BBar28);
    front.Line(ThickPen(Teal), A28, ABar28);
    front.Line(B28, BBar28);
    Overbar(tx[ABar28], tz[ABar28], -27, -10, 19);
    Overbar(tx[BBar28], tz[BBar28], -5, -25, 20);
    EqualHalves(A28, FootOfA28, ABar28, false);
    EqualHalves(B28, FootOfB28, BBar28, true);
    RightAngleSign(CornersAlong(front.Stored(FootOfA28), {-1 / SlopeS, 1}, {SlopeS, -1}, Sy(13)), Sy(2));
    RightAngleSign(CornersAlong(front.Stored(FootOfB28), {-1 / SlopeW, 1}, {SlopeW, 1}, Sy(13)), Sy(2));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A28, B28, FootOfA28, FootOfB28, ABar28, BBar28});
    Labels(20, Times, Italic, {{tx[ABar28], tz[ABar28], -27, -10, "A''"}, {tx[BBar28], tz[BBar28], -5, -25, "B''"}});
    Text4_28Page2();
}

void LineOfMirrorPointsOnFrontal() {
    const double slopeMirrors = Slope(tx[ABar28], tz[ABar28], tx[BBar28], tz[BBar28]);
    const Pt l28Front = IntersectLines({tx[E28], tz[E28]}, SlopeS, {tx[ABar28], tz[ABar28]}, slopeMirrors);
    tx[L28] = l28Front.x;
    tz[L28] = l28Front.y;
    const Pt k28Front = IntersectLines({tx[E28], tz[E28]}, SlopeW, {tx[ABar28], tz[ABar28]}, slopeMirrors);
    tx[K28] = k28Front.x;
    tz[K28] = k28Front.y;
    front.Line(ThickPen(Teal), ABar28, BBar28);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar28, BBar28, L28, K28});
    Labels(20, Times, Italic, {{tx[L28], tz[L28], 2, -22, "L''"}, {tx[K28], tz[K28], 5, 0, "K''"}});
}

void RayOnFrontal() {
    RayThroughBreakPoints(true);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A28, B28});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A28, B28});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L28, K28});
}

void MirrorPointsOnPlan() {
    ty[ABar28] = ty[A28];
    ty[BBar28] = ty[B28];
    plan.Line(ThickPen(Teal), A28, ABar28);
    plan.Line(B28, BBar28);
    Line(LinkThick, tx[ABar28], tz[ABar28], tx[ABar28], ty[ABar28]);
    DrawLine(tx[BBar28], tz[BBar28], tx[BBar28], ty[BBar28]);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A28, B28});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A28, B28});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar28, BBar28});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar28, BBar28});
    Overbar(tx[ABar28], ty[ABar28], -23, -10, 15);
    Overbar(tx[BBar28], ty[BBar28], -7, 7, 15);
    Labels(20, Times, Italic, {{tx[ABar28], ty[ABar28], -23, -10, "A'"}, {tx[BBar28], ty[BBar28], -7, 7, "B'"}});
}

void LineOfMirrorPointsOnPlan() {
    const double slopeRayH = (ty[B28] - ty[A28]) / (tx[BBar28] - tx[ABar28]);
    ty[L28] = ty[A28] + (tx[L28] - tx[ABar28]) * slopeRayH;
    ty[K28] = ty[A28] + (tx[K28] - tx[ABar28]) * slopeRayH;
    plan.Line(ThickPen(Teal), ABar28, BBar28);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar28, BBar28});
}

void BreakPointsOnPlan() {
    Line(LinkThick, tx[L28], tz[L28], tx[L28], ty[L28]);
    DrawLine(tx[K28], tz[K28], tx[K28], ty[K28]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L28, K28});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L28, K28});
    Labels(20, Times, Italic, {{tx[L28], ty[L28], -10, 4, "L'"}, {tx[K28], ty[K28], -4, 3, "K'"}});
}

void RayOnPlan() {
    RayThroughBreakPoints(false);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L28, K28, A28, B28});
}

void FinishedDrawing() {
    ClearScreen();
    TracesAtEdge(S28, E28, W28);
    RayThroughBreakPoints(true);
    RayThroughBreakPoints(false);
    ProjectionAxis(410 * ScaleX);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A28, B28, L28, K28});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A28, B28, L28, K28});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {E28});
    SelectTextColour(BlackText);
    NamesOfTracesAndOfAB();
    Labels(20, Times, Italic,
           {{tx[L28], tz[L28], 2, -22, "L''"},
            {tx[K28], tz[K28], 5, 0, "K''"},
            {tx[L28], ty[L28], -10, 4, "L'"},
            {tx[K28], ty[K28], -4, 3, "K'"}});
    Text4_28Page1();
    Text4_28Page2();
}

const StepRoutine Steps[] = {Given,
                             MirrorPointsOnFrontal,
                             LineOfMirrorPointsOnFrontal,
                             RayOnFrontal,
                             MirrorPointsOnPlan,
                             LineOfMirrorPointsOnPlan,
                             BreakPointsOnPlan,
                             RayOnPlan,
                             FinishedDrawing,
                             nullptr};

}  // namespace
}  // namespace ill4_28

void Illustration4_28() { RunStep(ill4_28::Steps); }

namespace ill4_29 {
namespace {

// The slope of the horizontal projection of the rays through B', set where
// C' is found and read again for D'.
double SlopeRayH;

void Given() {
    SetCaption("   4.29  Отражение  от  двугранника");
    OriginY = 320 * ScaleY;
    tx[S29] = 60 * ScaleX;
    tz[S29] = OriginY - 280 * ScaleY;
    tx[E29] = 200 * ScaleX;
    tz[E29] = OriginY - 30 * ScaleY;
    tx[W29] = 380 * ScaleX;
    tz[W29] = OriginY - 270 * ScaleY;
    tx[A29] = 150 * ScaleX;
    tz[A29] = OriginY - 260 * ScaleY;
    ty[A29] = OriginY + 170 * ScaleY;
    tx[B29] = 0.6 * tx[S29] + 0.4 * tx[E29];
    tz[B29] = 0.6 * tz[S29] + 0.4 * tz[E29];
    ty[B29] = OriginY + 140 * ScaleY;
    SlopeS = Slope(tx[E29], tz[E29], tx[S29], tz[S29]);
    SlopeW = Slope(tx[E29], tz[E29], tx[W29], tz[W29]);
    ProjectionAxis(410 * ScaleX);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(tx[E29], tz[E29], 25 * ScaleY, SlopeW, SlopeS, FirstToSecond);
    TracesAtEdge(S29, E29, W29);
    front.Line(ThickPen(Red), A29, B29);
    plan.Line(A29, B29);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A29, B29});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A29, B29});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {E29});
    SelectTextColour(BlackText);
    NamesOfFarTraces(S29, W29);
    SelectFont(0, Trunc(24 * ScaleY), Symbol, Regular);
    TextAt(Trunc(tx[E29] - 3 * ScaleX), Trunc(tz[E29] - 53 * ScaleY), "g");
    ReleaseFont();
    Labels(20, Times, Italic,
           {{tx[A29], tz[A29], -3, -22, "A''"},
            {tx[B29], tz[B29], 7, -18, "B''"},
            {tx[A29], ty[A29], -3, 3, "A'"},
            {tx[B29], ty[B29], -3, -22, "B'"}});
    Text4_29Page1();
}

void MirrorPointOfAOnFrontal() {
    Mirror(A29, S29, SlopeS, F29, ABar29);
    front.Line(ThickPen(Teal), A29, ABar29);
    Overbar(tx[ABar29], tz[ABar29], -3, -22, 20);
    EqualHalves(A29, F29, ABar29, false);
    RightAngleSign(CornersAlong(front.Stored(F29), {-1 / SlopeS, 1}, {SlopeS, -1}, Sy(13)), Sy(2));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar29, A29});
    front.Labels(20, Times, Italic, {{ABar29, -3, -22, "A''"}});
    Text4_29Page2();
}

void ReflectedLineOnFrontal() {
    front.Line(ThickPen(Teal), ABar29, B29);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar29, B29});
}

void FirstReflectedRayOnFrontal() {
    const double slopeReflected = (tz[ABar29] - tz[B29]) / (tx[ABar29] - tx[B29]);
    const Pt c29Front = IntersectLines({tx[E29], tz[E29]}, SlopeW, {tx[ABar29], tz[ABar29]}, slopeReflected);
    tx[C29] = c29Front.x;
    tz[C29] = c29Front.y;
    front.Line(ThickPen(Red), B29, C29);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B29, C29});
    front.Labels(20, Times, Italic, {{C29, 4, 2, "C''"}});
}

void PointBeyondCOnFrontal() {
    tx[DBar29] = 1.6 * tx[C29] - 0.6 * tx[B29];
    tz[DBar29] = 1.6 * tz[C29] - 0.6 * tz[B29];
    front.Line(ThickPen(Teal), C29, DBar29);
    Overbar(tx[DBar29], tz[DBar29], -5, -24, 20);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {DBar29, C29});
    front.Labels(20, Times, Italic, {{DBar29, -5, -24, "D''"}});
}

void MirrorPointDOnFrontal() {
    Mirror(DBar29, E29, SlopeW, FootOfD29, D29);
    front.Line(ThickPen(Teal), DBar29, D29);
    EqualHalves(DBar29, FootOfD29, D29, true);
    RightAngleSign(CornersAlong(front.Stored(FootOfD29), {-1 / SlopeW, 1}, {SlopeW, 1}, Sy(13)), Sy(2));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {DBar29, D29});
    front.Labels(20, Times, Italic, {{D29, 0, -22, "D''"}});
}

void SecondReflectedRayOnFrontal() {
    tx[MirrorRayEnd29] = 1.5 * tx[D29] - 0.5 * tx[C29];
    tz[MirrorRayEnd29] = 1.5 * tz[D29] - 0.5 * tz[C29];
    Select(ThickPen(Red));
    front.Path({C29, D29, MirrorRayEnd29});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {D29, C29});
}

void MirrorPointOfAOnPlan() {
    ty[ABar29] = ty[A29];
    Line(LinkThick, tx[ABar29], tz[ABar29], tx[ABar29], ty[ABar29]);
    plan.Line(ThickPen(Teal), A29, ABar29);
    Overbar(tx[ABar29], ty[ABar29], -3, 6, 15);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A29});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar29});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar29});
    plan.Labels(20, Times, Italic, {{ABar29, -3, 5, "A'"}});
}

void ReflectedLineOnPlan() {
    plan.Line(ThickPen(Teal), ABar29, B29);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar29, B29});
}

void FirstReflectedRayOnPlan() {
    SlopeRayH = (ty[B29] - ty[A29]) / (tx[B29] - tx[ABar29]);
    ty[C29] = ty[A29] + (tx[C29] - tx[ABar29]) * SlopeRayH;
    Line(LinkThick, tx[C29], tz[C29], tx[C29], ty[C29]);
    plan.Line(ThickPen(Red), B29, C29);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C29});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C29});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B29});
    plan.Labels(20, Times, Italic, {{C29, -3, 2, "C'"}});
}

void PointBeyondCOnPlan() {
    ty[DBar29] = ty[A29] + (tx[DBar29] - tx[ABar29]) * SlopeRayH;
    Line(LinkThick, tx[DBar29], tz[DBar29], tx[DBar29], ty[DBar29]);
    plan.Line(ThickPen(Teal), C29, DBar29);
    Overbar(tx[DBar29], ty[DBar29], -5, 6, 15);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C29});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {DBar29});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {DBar29});
    plan.Labels(20, Times, Italic, {{DBar29, -5, 6, "D'"}});
}

void MirrorPointDOnPlan() {
    ty[D29] = ty[DBar29];
    Line(LinkThick, tx[D29], tz[D29], tx[D29], ty[D29]);
    plan.Line(ThickPen(Teal), DBar29, D29);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {D29});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {DBar29});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D29});
    plan.Labels(20, Times, Italic, {{D29, -25, -5, "D'"}});
}

void SecondReflectedRayOnPlan() {
    tx[MirrorRayPlanEnd29] = 1.6 * tx[D29] - 0.6 * tx[C29];
    ty[MirrorRayPlanEnd29] = 1.6 * ty[D29] - 0.6 * ty[C29];
    Select(ThickPen(Red));
    plan.Path({C29, D29, MirrorRayPlanEnd29});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D29, C29});
}

// clang-format off
const StepRoutine Steps[] = {Given, MirrorPointOfAOnFrontal, ReflectedLineOnFrontal, FirstReflectedRayOnFrontal, PointBeyondCOnFrontal, MirrorPointDOnFrontal, SecondReflectedRayOnFrontal, MirrorPointOfAOnPlan, ReflectedLineOnPlan, FirstReflectedRayOnPlan, PointBeyondCOnPlan,
                              MirrorPointDOnPlan, SecondReflectedRayOnPlan, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace
}  // namespace ill4_29

void Illustration4_29() { RunStep(ill4_29::Steps); }
