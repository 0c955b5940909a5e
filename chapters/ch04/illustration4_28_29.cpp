// Illustrations 4.28 and 4.29: a ray reflected by a dihedral angle of two
// frontally projecting planes, by the method of mirror points.  In 4.28 the
// ray leaves A and, reflected by both faces, passes through B: the line of
// the mirror points of A and B cuts the faces at the break points L and K.
// In 4.29 a ray falls on one face at B: the mirror point of A gives the
// first reflected ray to C on the other face, and the mirror of a point
// beyond C gives the second.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

using namespace ch04b;

// Each illustration keeps its points in design units in a table of its
// own: x with y for the horizontal projection, with z for the frontal one.
namespace ray_through_two_faces {
// The edge point of the dihedral angle and the far ends of the faces' traces
// S and W; A and B, the feet of their perpendiculars on the faces and their
// mirror points; the break points L and K of the ray.
enum : int { E, S, W, A, B, FootOfA, ABar, FootOfB, BBar, L, K, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis; the edge point and the faces' far ends in the front view; A and B.
constexpr double AxisY = 340;
constexpr Pt GivenEdge = {240, 325}, GivenFarS = {40, 175}, GivenFarW = {390, 35};
constexpr Pt3 GivenA = {145, 400, 175}, GivenB = {220, 500, 115};
}  // namespace ray_through_two_faces

namespace ray_reflected_twice {
// The far end of S, the edge point, the far end of W; A, B on S, the foot F
// of A's perpendicular on S and A's mirror point; C on W, the mirror point
// D-bar beyond C, the foot of its perpendicular on W and its mirror D; the
// ends of the second reflected ray in the front view and in the plan.
enum : int { S, E, W, A, B, F, ABar, C, DBar, FootOfD, D, MirrorRayEnd, MirrorRayPlanEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis; the faces' far ends and the edge point in the front view; A;
// B on the face S at this share of the way from S to the edge, its depth;
// D-bar as far beyond C as this share of BC; the second ray's ends drawn
// this share of CD past D in the front view and in the plan.
constexpr double AxisY = 320;
constexpr Pt GivenFarS = {60, AxisY - 280}, GivenEdge = {200, AxisY - 30}, GivenFarW = {380, AxisY - 270};
constexpr Pt3 GivenA = {150, AxisY + 170, AxisY - 260};
constexpr double BShareFromS = 0.4, GivenBDepth = AxisY + 140;
constexpr double DBarBeyondC = 0.6, RayPastDFront = 0.5, RayPastDPlan = 0.6;
}  // namespace ray_reflected_twice

namespace {

constexpr Pen LinkThick = ThickPen(Green);
// The projection axis's right end (both illustrations).
constexpr double AxisRight = 410;

// The frontal traces from the far end of one face through the edge point to
// the far end of the other, and the horizontal projection of the edge, down
// from the axis to 10 units above the window's bottom edge.
constexpr double EdgeAboveBottom = 10;
void TracesAtEdge(const View& front, double axisY, int farS, int edge, int farW) {
    Select(ThickPen(DarkBlue));
    front.Path({farS, edge, farW});
    const double x = front.Stored(edge).x;
    front.Line(Pt{x, axisY}, Pt{x, WindowBottomOf(front) - EdgeAboveBottom});
}

// "f", its subscript "0" and the plane's name in brackets at both far ends.
void NamesOfFarTraces(const View& front, int farS, int farW) {
    front.Labels(21, Times, Italic, {{farS, -10, -30, "f"}, {farW, -10, -30, "f"}});
    front.Labels(15, Times, Regular, {{farS, -4, -18, "0"}, {farW, -4, -18, "0"}});
    front.Labels(24, Symbol, Regular, {{farS, 5, -33, "(S)"}, {farW, 5, -33, "(W)"}});
}

// The mirror point m of point p in the face through `on` of slope k, with
// the foot f of the perpendicular (frontal view).
void Mirror(const View& front, int p, int on, double k, int f, int m) {
    const Pt foot = Meet(front.Stored(p), -1 / k, front.Stored(on), k);
    front.Set(f, foot);
    front.Set(m, 2 * foot - front.Stored(p));
}

// The equality strokes on the halves of the mirror segment p - f - m (at
// their middles): one stroke on each half, or two with the second ones
// slanting apart.
void EqualHalves(const View& front, int p, int f, int m, bool doubled) {
    const Pt nearHalf = Midpoint(front.Stored(p), front.Stored(f));
    const Pt farHalf = Midpoint(front.Stored(f), front.Stored(m));
    Select(ThinPen(Black));
    if (!doubled) {
        for (const Pt g : {nearHalf, farHalf}) front.Line(g + Pt{-3, -6}, g + Pt{3, 6});
        return;
    }
    front.Line(nearHalf + Pt{3, -6}, nearHalf + Pt{-3, 6});
    front.Line(nearHalf + Pt{8, -3}, nearHalf + Pt{2, 9});
    front.Line(farHalf + Pt{3, -6}, farHalf + Pt{-3, 6});
    front.Line(farHalf + Pt{-2, -9}, farHalf + Pt{-8, 3});
}

// The overbar of a mirror point's label: a thin black line from entry i
// plus (dx, dy) to the right by length design units.
void Overbar(const View& view, int i, double dx, double dy, double length) {
    const Pt start = view.Stored(i) + Pt{dx, dy};
    view.Line(ThinPen(Black), start, start + Pt{length, 0});
}

// ------------------------------------------------------------------ 4.28
// The names of the faces' traces and of A and B in both views.
void NamesOfTracesAndOfAB() {
    using namespace ray_through_two_faces;
    NamesOfFarTraces(front, S, W);
    front.Labels(20, Times, Italic, {{A, -3, -22, "A''"}, {B, -3, -22, "B''"}});
    plan.Labels(20, Times, Italic, {{A, -3, -22, "A'"}, {B, -8, 3, "B'"}});
}
// The ray from A broken at L and at K to B, in one view.
void RayThroughBreakPoints(const View& view) {
    using namespace ray_through_two_faces;
    view.Path(ThickPen(Red), {A, L, K, B});
}

const TextLine Page28Lines1[] = {
    {536, 30, "Определить направление"},
    {466, 50, "луча, который, выйдя из точки A,"},
    {466, 70, "после последовательного отражения"},
    {466, 90, "от двух заданных плоскостей пройдёт"},
    {466, 110, "через точку B."},
    {493, 130, "Отражающие плоскости – фронталь-"},
    {466, 150, "но проецирующие."},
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
    {466, 225, BlackText, {{Words, 0, "''мнимые'' точки"}, {Words, 5, "A"}, BarOverLetters(0, 1, 4),
                           {Words, 5, "и"}, {Words, 5, "B"}, BarOverLetters(0, 1, 4), {Words, 1, "."}}},
    {466, 305, BlackText, {{Words, 0, "лежит на прямой"}, {Words, 5, "A"}, BarOverLetters(0, 1, 4),
                           {Words, 3, "B"}, BarOverLetters(0, 1, 4), {Words, 1, "."}}},
};
// clang-format on

// ------------------------------------------------------------------ 4.29
// clang-format off
const TextLine Page29Lines1[] = {
    {475, 30, "Задан отражающий двугранный угол"},
    {453, 50, "(представлен двумя фронтально про-"},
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
                                         .blocks = Page28StatementText};
MORLIN_PAGE("4.28", Page28Statement);

const TextLine Page28SolutionHeading[] = {{465, 183, "Решение:"}};
const PageBlock Page28SolutionText[] = {
    {PageBody, BlackText, Page28Lines2},
};
const PageDescription Page28Solution = {.height = FixedHeight(23),
                                        .colour = HeadingBlue,
                                        .lines = Page28SolutionHeading,
                                        .blocks = Page28SolutionText,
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
    if (PrintPage(Page28Statement)) TextFontHeight = static_cast<short>(PageBody.Height());
}

void Text4_28Page2() {
    if (!PrintPage(Page28Solution)) return;
    TextFontHeight = static_cast<short>(PageBody.Height());
    ray_through_two_faces::plan.Line(ThinPen(Violet), Pt{465, 180}, Pt{780, 180});
    Select(ThinPen(Black));
}

void Text4_29Page1() { PrintPage(Page29Statement); }

void Text4_29Page2() { PrintPage(Page29Solution); }

namespace ray_through_two_faces {
namespace {

// The slopes of the faces' frontal traces S and W.
double SlopeS() { return front.Slope(E, S); }
double SlopeW() { return front.Slope(E, W); }

// The mirror points of A in S and of B in W; the line through them cuts
// the faces at the break points L and K, in both views (a mirror point and
// a break point keep the depth of their ray's end).
void Construct() {
    front.Set(E, GivenEdge);
    front.Set(S, GivenFarS);
    front.Set(W, GivenFarW);
    P[A] = GivenA;
    P[B] = GivenB;
    Mirror(front, A, E, SlopeS(), FootOfA, ABar);
    Mirror(front, B, E, SlopeW(), FootOfB, BBar);
    const double slopeMirrors = front.Slope(ABar, BBar);
    front.Set(L, Meet(front.Stored(E), SlopeS(), front.Stored(ABar), slopeMirrors));
    front.Set(K, Meet(front.Stored(E), SlopeW(), front.Stored(ABar), slopeMirrors));
    P[ABar].y = P[A].y;
    P[BBar].y = P[B].y;
    const double slopeRayH = (P[B].y - P[A].y) / (P[BBar].x - P[ABar].x);
    P[L].y = P[A].y + (P[L].x - P[ABar].x) * slopeRayH;
    P[K].y = P[A].y + (P[K].x - P[ABar].x) * slopeRayH;
}

void Given() {
    SetCaption("   4.28  Отражение  от  двугранника");
    Construct();
    TracesAtEdge(front, AxisY, S, E, W);
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {E});
    SelectTextColour(BlackText);
    NamesOfTracesAndOfAB();
    Text4_28Page1();
}

void MirrorPointsOnFrontal() {
    front.Line(ThickPen(Teal), A, ABar);
    front.Line(ThickPen(Teal), B, BBar);
    Overbar(front, ABar, -27, -10, 19);
    Overbar(front, BBar, -5, -25, 20);
    EqualHalves(front, A, FootOfA, ABar, false);
    EqualHalves(front, B, FootOfB, BBar, true);
    const double slopeS = SlopeS(), slopeW = SlopeW();
    front.RightAngleSign(CornersAlong(front.Stored(FootOfA), {-1 / slopeS, 1}, {slopeS, -1}, 13), 2);
    front.RightAngleSign(CornersAlong(front.Stored(FootOfB), {-1 / slopeW, 1}, {slopeW, 1}, 13), 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, FootOfA, FootOfB, ABar, BBar});
    front.Labels(20, Times, Italic, {{ABar, -27, -10, "A''"}, {BBar, -5, -25, "B''"}});
    Text4_28Page2();
}

// The names of the break points L and K of the ray, per view.
constexpr double BreakNameHeight = 20;
constexpr TableLabel NamesOfBreakPointsInFront[] = {{L, 2, -22, "L''"}, {K, 5, 0, "K''"}};
constexpr TableLabel NamesOfBreakPointsInPlan[] = {{L, -10, 4, "L'"}, {K, -4, 3, "K'"}};

void LineOfMirrorPointsOnFrontal() {
    front.Line(ThickPen(Teal), ABar, BBar);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar, BBar, L, K});
    front.Labels(BreakNameHeight, Times, Italic, NamesOfBreakPointsInFront);
}

void RayOnFrontal() {
    RayThroughBreakPoints(front);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, K});
}

void MirrorPointsOnPlan() {
    plan.Line(ThickPen(Teal), A, ABar);
    plan.Line(ThickPen(Teal), B, BBar);
    TwoViewLink(LinkThick, front, plan, ABar);
    TwoViewLink(front, plan, BBar);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar, BBar});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar, BBar});
    Overbar(plan, ABar, -23, -10, 15);
    Overbar(plan, BBar, -7, 7, 15);
    plan.Labels(20, Times, Italic, {{ABar, -23, -10, "A'"}, {BBar, -7, 7, "B'"}});
}

void LineOfMirrorPointsOnPlan() {
    plan.Line(ThickPen(Teal), ABar, BBar);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar, BBar});
}

void BreakPointsOnPlan() {
    TwoViewLink(LinkThick, front, plan, L);
    TwoViewLink(front, plan, K);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, K});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, K});
    plan.Labels(BreakNameHeight, Times, Italic, NamesOfBreakPointsInPlan);
}

void RayOnPlan() {
    RayThroughBreakPoints(plan);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, K, A, B});
}

void FinishedDrawing() {
    ClearScreen();
    TracesAtEdge(front, AxisY, S, E, W);
    RayThroughBreakPoints(front);
    RayThroughBreakPoints(plan);
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, L, K});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, L, K});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {E});
    SelectTextColour(BlackText);
    NamesOfTracesAndOfAB();
    front.Labels(BreakNameHeight, Times, Italic, NamesOfBreakPointsInFront);
    plan.Labels(BreakNameHeight, Times, Italic, NamesOfBreakPointsInPlan);
    Text4_28Page1();
    Text4_28Page2();
}

constexpr StepRoutine Drawn[] = {
    Given,
    MirrorPointsOnFrontal,
    LineOfMirrorPointsOnFrontal,
    RayOnFrontal,
    MirrorPointsOnPlan,
    LineOfMirrorPointsOnPlan,
    BreakPointsOnPlan,
    RayOnPlan,
    FinishedDrawing,
};
// The drawing stands for one press more.
constexpr auto Steps = StepsThenIdlePresses<1>(Drawn);

}  // namespace
}  // namespace ray_through_two_faces

void Illustration4_28() { RunStep(ray_through_two_faces::Steps); }

namespace ray_reflected_twice {
namespace {

// The slopes of the faces' frontal traces S and W.
double SlopeS() { return front.Slope(E, S); }
double SlopeW() { return front.Slope(E, W); }

// The mirror point of A in S; the reflected ray from B away from it meets W
// at C; the point D-bar beyond C on that ray, and its mirror D in W, give
// the second reflected ray CD.  In the plan the mirror points keep their
// points' depths, and C and D-bar lie on the plan of the first reflected
// ray.
void Construct() {
    front.Set(S, GivenFarS);
    front.Set(E, GivenEdge);
    front.Set(W, GivenFarW);
    P[A] = GivenA;
    front.Set(B, PointAt(front.Stored(S), front.Stored(E), BShareFromS));
    P[B].y = GivenBDepth;
    Mirror(front, A, S, SlopeS(), F, ABar);
    front.Set(C, Meet(front.Stored(E), SlopeW(), front.Stored(ABar), front.Slope(B, ABar)));
    front.Set(DBar, (1 + DBarBeyondC) * front.Stored(C) - DBarBeyondC * front.Stored(B));
    Mirror(front, DBar, E, SlopeW(), FootOfD, D);
    front.Set(MirrorRayEnd, (1 + RayPastDFront) * front.Stored(D) - RayPastDFront * front.Stored(C));
    P[ABar].y = P[A].y;
    const double slopeRayH = (P[B].y - P[A].y) / (P[B].x - P[ABar].x);
    P[C].y = P[A].y + (P[C].x - P[ABar].x) * slopeRayH;
    P[DBar].y = P[A].y + (P[DBar].x - P[ABar].x) * slopeRayH;
    P[D].y = P[DBar].y;
    plan.Set(MirrorRayPlanEnd, (1 + RayPastDPlan) * plan.Stored(D) - RayPastDPlan * plan.Stored(C));
}

void Given() {
    SetCaption("   4.29  Отражение  от  двугранника");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThinPen(Black));
    front.Arc(front.Stored(E), 25, SlopeW(), SlopeS(), FirstToSecond);
    TracesAtEdge(front, AxisY, S, E, W);
    front.Line(ThickPen(Red), A, B);
    plan.Line(ThickPen(Red), A, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {E});
    SelectTextColour(BlackText);
    NamesOfFarTraces(front, S, W);
    front.Labels(24, Symbol, Regular, {{E, -3, -53, "g"}});
    front.Labels(20, Times, Italic, {{A, -3, -22, "A''"}, {B, 7, -18, "B''"}});
    plan.Labels(20, Times, Italic, {{A, -3, 3, "A'"}, {B, -3, -22, "B'"}});
    Text4_29Page1();
}

void MirrorPointOfAOnFrontal() {
    const double slopeS = SlopeS();
    front.Line(ThickPen(Teal), A, ABar);
    Overbar(front, ABar, -3, -22, 20);
    EqualHalves(front, A, F, ABar, false);
    front.RightAngleSign(CornersAlong(front.Stored(F), {-1 / slopeS, 1}, {slopeS, -1}, 13), 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar, A});
    front.Labels(20, Times, Italic, {{ABar, -3, -22, "A''"}});
    Text4_29Page2();
}

void ReflectedLineOnFrontal() {
    front.Line(ThickPen(Teal), ABar, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar, B});
}

void FirstReflectedRayOnFrontal() {
    front.Line(ThickPen(Red), B, C);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C});
    front.Labels(20, Times, Italic, {{C, 4, 2, "C''"}});
}

void PointBeyondCOnFrontal() {
    front.Line(ThickPen(Teal), C, DBar);
    Overbar(front, DBar, -5, -24, 20);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {DBar, C});
    front.Labels(20, Times, Italic, {{DBar, -5, -24, "D''"}});
}

void MirrorPointDOnFrontal() {
    const double slopeW = SlopeW();
    front.Line(ThickPen(Teal), DBar, D);
    EqualHalves(front, DBar, FootOfD, D, true);
    front.RightAngleSign(CornersAlong(front.Stored(FootOfD), {-1 / slopeW, 1}, {slopeW, 1}, 13), 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {DBar, D});
    front.Labels(20, Times, Italic, {{D, 0, -22, "D''"}});
}

void SecondReflectedRayOnFrontal() {
    front.Path(ThickPen(Red), {C, D, MirrorRayEnd});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {D, C});
}

void MirrorPointOfAOnPlan() {
    TwoViewLink(LinkThick, front, plan, ABar);
    plan.Line(ThickPen(Teal), A, ABar);
    Overbar(plan, ABar, -3, 6, 15);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar});
    plan.Labels(20, Times, Italic, {{ABar, -3, 5, "A'"}});
}

void ReflectedLineOnPlan() {
    plan.Line(ThickPen(Teal), ABar, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ABar, B});
}

void FirstReflectedRayOnPlan() {
    TwoViewLink(LinkThick, front, plan, C);
    plan.Line(ThickPen(Red), B, C);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Labels(20, Times, Italic, {{C, -3, 2, "C'"}});
}

void PointBeyondCOnPlan() {
    TwoViewLink(LinkThick, front, plan, DBar);
    plan.Line(ThickPen(Teal), C, DBar);
    Overbar(plan, DBar, -5, 6, 15);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {DBar});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {DBar});
    plan.Labels(20, Times, Italic, {{DBar, -5, 6, "D'"}});
}

void MirrorPointDOnPlan() {
    TwoViewLink(LinkThick, front, plan, D);
    plan.Line(ThickPen(Teal), DBar, D);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {D});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {DBar});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D});
    plan.Labels(20, Times, Italic, {{D, -25, -5, "D'"}});
}

void SecondReflectedRayOnPlan() {
    plan.Path(ThickPen(Red), {C, D, MirrorRayPlanEnd});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D, C});
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, MirrorPointOfAOnFrontal, ReflectedLineOnFrontal, FirstReflectedRayOnFrontal, PointBeyondCOnFrontal, MirrorPointDOnFrontal, SecondReflectedRayOnFrontal, MirrorPointOfAOnPlan, ReflectedLineOnPlan, FirstReflectedRayOnPlan, PointBeyondCOnPlan,
                              MirrorPointDOnPlan, SecondReflectedRayOnPlan,
};
// clang-format on
// The drawing stands for seven presses more.
constexpr auto Steps = StepsThenIdlePresses<7>(Drawn);

}  // namespace
}  // namespace ray_reflected_twice

void Illustration4_29() { RunStep(ray_reflected_twice::Steps); }
