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
// The names of the points in both views; the mirror points' names are
// barred over (BarLength: how far in the front and in the plan).
// clang-format off
const LabelInView NamesOfAB[] = {
    {&front, {A, -3, -22, "A''"}}, {&front, {B, -3, -22, "B''"}},
    {&plan, {A, -3, -22, "A'"}}, {&plan, {B, -8, 3, "B'"}},
};
constexpr TableLabel NamesOfMirrorsInFront[] = {{ABar, -27, -10, "A''"}, {BBar, -5, -25, "B''"}};
constexpr TableLabel NamesOfMirrorsInPlan[] = {{ABar, -23, -10, "A'"}, {BBar, -7, 7, "B'"}};
constexpr double BarLengthsInFront[] = {19, 20}, BarLengthInPlan = 15;
// clang-format on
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
// The pens of both figures by role: the faces' traces, the mirror
// segments and lines, the rays, the marks of equal halves and the bars.
constexpr Pen TracePen = ThickPen(DarkBlue), MirrorPen = ThickPen(Teal), RayPen = ThickPen(Red);
constexpr Pen MarkPen = ThinPen(Black), PointPen = ThinPen(DarkBlue);
// The names of the points are in one font.
constexpr double NameHeight = 20;
// The projection axis's right end (both illustrations).
constexpr double AxisRight = 410;

// The frontal traces from the far end of one face through the edge point to
// the far end of the other, and the horizontal projection of the edge, down
// from the axis to 10 units above the window's bottom edge.
constexpr double EdgeAboveBottom = 10;
void TracesAtEdge(const View& front, double axisY, int farS, int edge, int farW) {
    front.Path(TracePen, {farS, edge, farW});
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
    front.Set(m, MirrorInPoint(front.Stored(p), foot));
}

// The plan of point i on the plan of the line through entry `through` of
// slope k: its depth where that line reaches its x.
void OnPlanLine(const View& plan, int i, int through, double k) { plan.PointAtX(i, through, k, plan.Stored(i).x); }

// The equality strokes on the halves of the mirror segment p - f - m (at
// their middles): one stroke on each half, or two with the second ones
// slanting apart.
void EqualHalves(const View& front, int p, int f, int m, bool doubled) {
    const Pt nearHalf = Midpoint(front.Stored(p), front.Stored(f));
    const Pt farHalf = Midpoint(front.Stored(f), front.Stored(m));
    Select(MarkPen);
    if (!doubled) {
        for (const Pt g : {nearHalf, farHalf}) front.Line(MarkPen, g + Pt{-3, -6}, g + Pt{3, 6});
        return;
    }
    front.Line(MarkPen, nearHalf + Pt{3, -6}, nearHalf + Pt{-3, 6});
    front.Line(MarkPen, nearHalf + Pt{8, -3}, nearHalf + Pt{2, 9});
    front.Line(MarkPen, farHalf + Pt{3, -6}, farHalf + Pt{-3, 6});
    front.Line(MarkPen, farHalf + Pt{-2, -9}, farHalf + Pt{-8, 3});
}

// The overbar of a mirror point's name: a thin black line from the name's
// place to the right by length design units.
void Overbar(const View& view, const TableLabel& name, double length) {
    const Pt start = view.Stored(name.point) + Pt{name.dx, name.dy};
    view.Line(MarkPen, start, start + Pt{length, 0});
}
// Points as open dots in one view.
void OpenDots(const View& view, std::initializer_list<int> points) { view.Dots(PointPen, ColorBrush(White), points); }

// ------------------------------------------------------------------ 4.28

// The names of the faces' traces and of A and B in both views.
void NamesOfTracesAndOfAB() {
    using namespace ray_through_two_faces;
    NamesOfFarTraces(front, S, W);
    LabelsInViews(NameHeight, Times, Italic, NamesOfAB);
}
// The ray from A broken at L and at K to B, in one view.
void RayThroughBreakPoints(const View& view) {
    using namespace ray_through_two_faces;
    view.Path(RayPen, {A, L, K, B});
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
    const double slopeOfMirrorsInPlan = plan.Slope(ABar, BBar);
    OnPlanLine(plan, L, ABar, slopeOfMirrorsInPlan);
    OnPlanLine(plan, K, ABar, slopeOfMirrorsInPlan);
}

void Given() {
    SetCaption("   4.28  Отражение  от  двугранника");
    Construct();
    TracesAtEdge(front, AxisY, S, E, W);
    plan.ProjectionAxis(AxisY, AxisRight);
    OpenDots(front, {A, B});
    OpenDots(plan, {A, B});
    OpenDots(front, {E});
    SelectTextColour(BlackText);
    NamesOfTracesAndOfAB();
    Text4_28Page1();
}

void MirrorPointsOnFrontal() {
    front.Line(MirrorPen, A, ABar);
    front.Line(MirrorPen, B, BBar);
    for (int i : {0, 1}) Overbar(front, NamesOfMirrorsInFront[i], BarLengthsInFront[i]);
    EqualHalves(front, A, FootOfA, ABar, false);
    EqualHalves(front, B, FootOfB, BBar, true);
    const double slopeS = SlopeS(), slopeW = SlopeW();
    front.RightAngleSign(CornersAlong(front.Stored(FootOfA), {-1 / slopeS, 1}, {slopeS, -1}, 13), 2);
    front.RightAngleSign(CornersAlong(front.Stored(FootOfB), {-1 / slopeW, 1}, {slopeW, 1}, 13), 2);
    OpenDots(front, {A, B, FootOfA, FootOfB, ABar, BBar});
    front.Labels(NameHeight, Times, Italic, NamesOfMirrorsInFront);
    Text4_28Page2();
}

// The names of the break points L and K of the ray, per view.
constexpr TableLabel NamesOfBreakPointsInFront[] = {{L, 2, -22, "L''"}, {K, 5, 0, "K''"}};
constexpr TableLabel NamesOfBreakPointsInPlan[] = {{L, -10, 4, "L'"}, {K, -4, 3, "K'"}};

void LineOfMirrorPointsOnFrontal() {
    front.Line(MirrorPen, ABar, BBar);
    OpenDots(front, {ABar, BBar, L, K});
    front.Labels(NameHeight, Times, Italic, NamesOfBreakPointsInFront);
}

void RayOnFrontal() {
    RayThroughBreakPoints(front);
    OpenDots(front, {A, B});
    OpenDots(plan, {A, B});
    OpenDots(front, {L, K});
}

void MirrorPointsOnPlan() {
    plan.Line(MirrorPen, A, ABar);
    plan.Line(MirrorPen, B, BBar);
    TwoViewLink(LinkThick, front, plan, ABar);
    TwoViewLink(front, plan, BBar);
    OpenDots(front, {A, B});
    OpenDots(plan, {A, B});
    OpenDots(front, {ABar, BBar});
    OpenDots(plan, {ABar, BBar});
    for (const TableLabel& name : NamesOfMirrorsInPlan) Overbar(plan, name, BarLengthInPlan);
    plan.Labels(NameHeight, Times, Italic, NamesOfMirrorsInPlan);
}

void LineOfMirrorPointsOnPlan() {
    plan.Line(MirrorPen, ABar, BBar);
    OpenDots(plan, {ABar, BBar});
}

void BreakPointsOnPlan() {
    TwoViewLink(LinkThick, front, plan, L);
    TwoViewLink(front, plan, K);
    OpenDots(plan, {L, K});
    OpenDots(front, {L, K});
    plan.Labels(NameHeight, Times, Italic, NamesOfBreakPointsInPlan);
}

void RayOnPlan() {
    RayThroughBreakPoints(plan);
    OpenDots(plan, {L, K, A, B});
}

void FinishedDrawing() {
    ClearScreen();
    TracesAtEdge(front, AxisY, S, E, W);
    RayThroughBreakPoints(front);
    RayThroughBreakPoints(plan);
    plan.ProjectionAxis(AxisY, AxisRight);
    OpenDots(front, {A, B, L, K});
    OpenDots(plan, {A, B, L, K});
    OpenDots(front, {E});
    SelectTextColour(BlackText);
    NamesOfTracesAndOfAB();
    front.Labels(NameHeight, Times, Italic, NamesOfBreakPointsInFront);
    plan.Labels(NameHeight, Times, Italic, NamesOfBreakPointsInPlan);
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

// The names of the points, per view and step; the mirror points' names are
// barred over, BarInFront and BarInPlan long; the angle's name g.
// clang-format off
const LabelInView NamesOfAB[] = {
    {&front, {A, -3, -22, "A''"}}, {&front, {B, 7, -18, "B''"}},
    {&plan, {A, -3, 3, "A'"}}, {&plan, {B, -3, -22, "B'"}},
};
constexpr TableLabel AngleName[] = {{E, -3, -53, "g"}};
constexpr TableLabel ABarInFront[] = {{ABar, -3, -22, "A''"}}, ABarInPlan[] = {{ABar, -3, 5, "A'"}};
constexpr TableLabel CInFront[] = {{C, 4, 2, "C''"}}, CInPlan[] = {{C, -3, 2, "C'"}};
constexpr TableLabel DBarInFront[] = {{DBar, -5, -24, "D''"}}, DBarInPlan[] = {{DBar, -5, 6, "D'"}};
constexpr TableLabel DInFront[] = {{D, 0, -22, "D''"}}, DInPlan[] = {{D, -25, -5, "D'"}};
constexpr double BarInFront = 20, BarInPlan = 15;
// The bar over the plan's A' stands a unit lower than the name's place.
constexpr double ABarPlanBarDrop = 1;
// clang-format on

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
    front.Set(DBar, PointAt(front.Stored(B), front.Stored(C), 1 + DBarBeyondC));
    Mirror(front, DBar, E, SlopeW(), FootOfD, D);
    front.Set(MirrorRayEnd, PointAt(front.Stored(C), front.Stored(D), 1 + RayPastDFront));
    P[ABar].y = P[A].y;
    const double slopeOfRayInPlan = plan.Slope(ABar, B);
    OnPlanLine(plan, C, ABar, slopeOfRayInPlan);
    OnPlanLine(plan, DBar, ABar, slopeOfRayInPlan);
    P[D].y = P[DBar].y;
    plan.Set(MirrorRayPlanEnd, PointAt(plan.Stored(C), plan.Stored(D), 1 + RayPastDPlan));
}

void Given() {
    SetCaption("   4.29  Отражение  от  двугранника");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(MarkPen);
    front.Arc(MarkPen, front.Stored(E), 25, SlopeW(), SlopeS(), FirstToSecond);
    TracesAtEdge(front, AxisY, S, E, W);
    front.Line(RayPen, A, B);
    plan.Line(RayPen, A, B);
    OpenDots(front, {A, B});
    OpenDots(plan, {A, B});
    OpenDots(front, {E});
    SelectTextColour(BlackText);
    NamesOfFarTraces(front, S, W);
    front.Labels(24, Symbol, Regular, AngleName);
    LabelsInViews(NameHeight, Times, Italic, NamesOfAB);
    Text4_29Page1();
}

void MirrorPointOfAOnFrontal() {
    const double slopeS = SlopeS();
    front.Line(MirrorPen, A, ABar);
    Overbar(front, ABarInFront[0], BarInFront);
    EqualHalves(front, A, F, ABar, false);
    front.RightAngleSign(CornersAlong(front.Stored(F), {-1 / slopeS, 1}, {slopeS, -1}, 13), 2);
    OpenDots(front, {ABar, A});
    front.Labels(NameHeight, Times, Italic, ABarInFront);
    Text4_29Page2();
}

void ReflectedLineOnFrontal() {
    front.Line(MirrorPen, ABar, B);
    OpenDots(front, {ABar, B});
}

void FirstReflectedRayOnFrontal() {
    front.Line(RayPen, B, C);
    OpenDots(front, {B, C});
    front.Labels(NameHeight, Times, Italic, CInFront);
}

void PointBeyondCOnFrontal() {
    front.Line(MirrorPen, C, DBar);
    Overbar(front, DBarInFront[0], BarInFront);
    OpenDots(front, {DBar, C});
    front.Labels(NameHeight, Times, Italic, DBarInFront);
}

void MirrorPointDOnFrontal() {
    const double slopeW = SlopeW();
    front.Line(MirrorPen, DBar, D);
    EqualHalves(front, DBar, FootOfD, D, true);
    front.RightAngleSign(CornersAlong(front.Stored(FootOfD), {-1 / slopeW, 1}, {slopeW, 1}, 13), 2);
    OpenDots(front, {DBar, D});
    front.Labels(NameHeight, Times, Italic, DInFront);
}

void SecondReflectedRayOnFrontal() {
    front.Path(RayPen, {C, D, MirrorRayEnd});
    OpenDots(front, {D, C});
}

void MirrorPointOfAOnPlan() {
    TwoViewLink(LinkThick, front, plan, ABar);
    plan.Line(MirrorPen, A, ABar);
    Overbar(plan, {ABar, ABarInPlan[0].dx, ABarInPlan[0].dy + ABarPlanBarDrop, ""}, BarInPlan);
    OpenDots(plan, {A});
    OpenDots(front, {ABar});
    OpenDots(plan, {ABar});
    plan.Labels(NameHeight, Times, Italic, ABarInPlan);
}

void ReflectedLineOnPlan() {
    plan.Line(MirrorPen, ABar, B);
    OpenDots(plan, {ABar, B});
}

void FirstReflectedRayOnPlan() {
    TwoViewLink(LinkThick, front, plan, C);
    plan.Line(RayPen, B, C);
    OpenDots(plan, {C});
    OpenDots(front, {C});
    OpenDots(plan, {B});
    plan.Labels(NameHeight, Times, Italic, CInPlan);
}

void PointBeyondCOnPlan() {
    TwoViewLink(LinkThick, front, plan, DBar);
    plan.Line(MirrorPen, C, DBar);
    Overbar(plan, DBarInPlan[0], BarInPlan);
    OpenDots(plan, {C});
    OpenDots(front, {DBar});
    OpenDots(plan, {DBar});
    plan.Labels(NameHeight, Times, Italic, DBarInPlan);
}

void MirrorPointDOnPlan() {
    TwoViewLink(LinkThick, front, plan, D);
    plan.Line(MirrorPen, DBar, D);
    OpenDots(front, {D});
    OpenDots(plan, {DBar});
    OpenDots(plan, {D});
    plan.Labels(NameHeight, Times, Italic, DInPlan);
}

void SecondReflectedRayOnPlan() {
    plan.Path(RayPen, {C, D, MirrorRayPlanEnd});
    OpenDots(plan, {D, C});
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
