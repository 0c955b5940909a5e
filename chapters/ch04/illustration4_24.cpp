// Illustration 4.24: the ray from A that passes through B after reflection
// from a horizontally projecting plane.  The angles of incidence and
// reflection are equal, so the triangles AKN and BLN are similar and
// AK : BL = KN : NL; the ratio survives in the projections, so N' divides
// K'L' in the ratio A'K' : B'L', found with parallel lines.
#include <cmath>
#include <utility>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

using namespace ch04b;

namespace {

// The construction in design units: each point in space shows as (x, y) in the
// plan and as (x, z) in the front view.  U1, U2 and V1, V2 carry the parallel
// marks on N'B' and K'K1'.  The figure of the reasoning beside the drawing
// is a figure in the plane of the sheet, seen as the front view is: its A,
// B, their feet K, L and the point of reflection N.
enum : int { T, T0, A, B, K, L, K1, N, U1, U2, V1, V2, FigureA, FigureB, FigureK, FigureL, FigureN, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis, and where it ends on the right.
constexpr double AxisY = 200, AxisRight = 400;
constexpr Brush FieldBrush = BoxFrontBrush;

// ------------------------------------------------------------------ givens
// The plane's trace from T to T0 on the axis; the points A and B of the
// ray, each by its x and its distances above and below the axis.
constexpr Pt GivenT = {20, 480};
constexpr double T0X = 370;
struct AxisGiven {
    int point;
    double x, above, below;
};
constexpr AxisGiven GivenAB[] = {{A, 135, AxisY - 35, 510 - AxisY}, {B, 350, AxisY - 120, 405 - AxisY}};
// The plane's trace on the frontal plane rises this far above T0.
constexpr double FrontTraceRise = 20;

// The figure of the reasoning beside the drawing, in the page's room: A
// and B over the base line KL at AuxBaseY (drawn from AuxBaseFrom to
// AuxBaseTo); the ray reflected at N, found where the line from A to B's
// mirror image in the base meets the base.  The equal angles at N are
// marked by an arc of AngleArcRadius at N and two of EqualArcRadii at A and
// at B, from the upright (of slope AlongPerpendicular) to the ray.
constexpr Pt AuxA = {498, 430}, AuxB = {738, 382};
constexpr double AuxBaseY = 510, AuxBaseFrom = 466, AuxBaseTo = 786;
constexpr double AngleArcRadius = 25, EqualArcRadii[] = {22, 28}, AlongPerpendicular = 100;
constexpr Pt AuxK = {AuxA.x, AuxBaseY}, AuxL = {AuxB.x, AuxBaseY};
const View figure(DesignUnits, P, Projection::Front);
// The right angles at the feet K and L, their sides 13 units long, the dot
// in the angle.
constexpr SignOnAxes AuxRightAngleAtK = {AuxK, 1, -1, 13, 7, -6}, AuxRightAngleAtL = {AuxL, -1, -1, 13, -6, -6};

// The marks of the figure: a parallel mark is two strokes across a line,
// each ParallelMarkHalf either side of it, the second stroke a unit lower as
// the figure draws it; an equal-length mark is a stroke across the middle.
constexpr double ParallelMarkHalf = 5;
constexpr Pt SecondStrokeDrop = {0, 1};
constexpr Pt EqualMarkFrom = {-10, 2}, EqualMarkTo = {10, -2};

// The pens of the figure by role.
constexpr Pen TracePen = ThickPen(DarkBlue), PointPen = ThinPen(DarkBlue), FootPen = ThickPen(Teal);
constexpr Pen RatioPen = ThickPen(Olive), RayPen = ThickPen(Red), MarkPen = ThinPen(Black);
constexpr Pen FieldEdgePen = ThinPen(White);

// The slope of the plane's trace T'T0' and of K'K1', to which the lines of
// the ratio construction are parallel.
double SlopeTrace() { return plan.Slope(T, T0); }
double SlopeKK1() { return plan.Slope(K, K1); }

// The parallel marks of BN and K1K stand at these shares of the way from
// B and from K1.
constexpr double U1OnBN = 0.25, U2OnBN = 0.17, V1OnK1K = 0.25, V2OnK1K = 0.19;

// -------------------------------------------------------------- construction
// K and L the feet of A and B on the trace, at their heights; K1 on the
// perpendicular to the trace through B as far from B as K from A; N where
// the line through B parallel to KK1 meets the trace, so that KN : NL =
// AK : BL (the angle of incidence equals the angle of reflection); N'' on
// K''L''.  U1, U2 and V1, V2 carry the parallel marks.  In the figure of
// the reasoning, N where the line from A to B's mirror image in the base
// meets the base.
void Construct() {
    plan.Set(T, GivenT);
    plan.Set(T0, T0X, AxisY);
    for (const AxisGiven& g : GivenAB) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    const double trace = SlopeTrace();
    plan.Set(K, Meet(plan.Stored(T), trace, plan.Stored(A), -1 / trace));
    plan.Set(L, Meet(plan.Stored(T), trace, plan.Stored(B), -1 / trace));
    P[K].z = P[A].z;
    P[L].z = P[B].z;
    plan.Set(K1, PointsAlong(plan.Stored(B), -1 / trace, Distance(plan, A, K)).b);
    plan.Set(N, Meet(plan.Stored(T), trace, plan.Stored(B), SlopeKK1()));
    front.PointAtX(N, K, front.Slope(L, K), P[N].x);
    plan.PointAt(U1, B, N, U1OnBN);
    plan.PointAt(U2, B, N, U2OnBN);
    plan.PointAt(V1, K1, K, V1OnK1K);
    plan.PointAt(V2, K1, K, V2OnK1K);
    figure.Set(FigureA, AuxA);
    figure.Set(FigureB, AuxB);
    figure.Set(FigureK, AuxK);
    figure.Set(FigureL, AuxL);
    figure.Set(FigureN, Meet(AuxA, Slope(AuxA, MirrorInLevel(AuxB, AuxBaseY)), AuxK, 0));
}

// ------------------------------------------------------------------- steps

void TracesThroughT0() { plan.Path(TracePen, {plan.Stored(T), plan.Stored(T0), Pt{T0X, AxisY - FrontTraceRise}}); }

// Points as open dots in one view.
void OpenDots(const View& view, std::initializer_list<int> points) { view.Dots(PointPen, ColorBrush(White), points); }

// The figure of the reasoning: the ray from A reflected at N on the line
// KL to B, its feet K and L and the equal angles at N.
constexpr TableLabel FigureNames[] = {{FigureA, -5, -25, "A"},
                                      {FigureB, -5, -25, "B"},
                                      {FigureK, -5, 5, "K"},
                                      {FigureL, -5, 5, "L"},
                                      {FigureN, -5, 5, "N"}};
void AuxiliaryFigure() {
    const Pt n = figure.Stored(FigureN);
    figure.Line(FootPen, FigureA, FigureK);
    figure.Line(FootPen, FigureB, FigureL);
    figure.Line(MarkPen, Pt{AuxBaseFrom, AuxBaseY}, Pt{AuxBaseTo, AuxBaseY});
    figure.Path(RayPen, {FigureA, FigureN, FigureB});
    figure.Dots(PointPen, ColorBrush(White), {FigureA, FigureB, FigureK, FigureL, FigureN});
    figure.RightAngleSign(AuxRightAngleAtK, 2);
    figure.RightAngleSign(AuxRightAngleAtL, 2);
    const double slopeNA = figure.Slope(FigureN, FigureA);
    const double slopeNB = figure.Slope(FigureN, FigureB);
    figure.Arc(ThinPen(Black), n, AngleArcRadius, slopeNA, 0, SecondToSecond);
    figure.Arc(ThinPen(Black), n, AngleArcRadius, 0, slopeNB, FirstToFirst);
    for (double r : EqualArcRadii) {
        figure.Arc(ThinPen(Black), AuxA, r, AlongPerpendicular, slopeNA, FirstToFirst);
        figure.Arc(ThinPen(Black), AuxB, r, slopeNB, AlongPerpendicular, SecondToFirst);
    }
    figure.Labels(21, Times, Italic, FigureNames);
}

// The two short strokes of a parallel mark: the circles about the points i
// and j of the horizontal view cut with the lines perpendicular to K'K1';
// the first results joined, then the second ones.
void ParallelMark(int i, int j) {
    const Crossings ends = PointsAlong(plan.Stored(i), -1 / SlopeKK1(), ParallelMarkHalf);
    const Crossings ends2 = PointsAlong(plan.Stored(j), -1 / SlopeKK1(), ParallelMarkHalf);
    plan.Line(MarkPen, ends.a, ends2.a);
    plan.Line(MarkPen, ends.b + SecondStrokeDrop, ends2.b + SecondStrokeDrop);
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
    {440, 253, "KN : NL = K'N' : N'L'  =>"},
    {510, 278, "  =>  A'K' : B'L' = K'N' : N'L'."},
};

// The lines with the names of points and triangles set into them, each run
// after the ink of the run before: a name a word space after a word, a
// comma touching the name before it.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
// clang-format off
const SetLine Page1SetLines[] = {
    {440, 50, BlackText, {{Words, 0, "который, выйдя из заданной точки"}, {Name, 5, "A"},
                          {Words, 1, ",  после"}}},
    {440, 90, BlackText, {{Words, 0, "плоскости, пройдёт через точку"}, {Name, 5, "B."}}},
};
const SetLine Page2SetLines[] = {
    {440, 145, BlackText, {{Words, 0, "отражения, поэтому треугольники"}, {Name, 5, "AKN"}}},
    {440, 165, BlackText, {{Words, 0, "и"}, {Name, 5, "BLN"}, {Words, 5, "подобны, т.е."},
                           {Name, 5, "AK : BL = KN : NL."}}},
    {460, 185, BlackText, {{Words, 0, "Так как"}, {Name, 5, "AK || BL, KN || NL,"}, {Words, 5, "то про-"}}},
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
                               .blocks = Page1Text,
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
                               .blocks = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.24", Page2);

}  // namespace

void Text4_24Page1() { PrintPage(Page1); }

void Text4_24Page2() {
    if (TextHidden) return;
    RuleToRightEdge(440, 115);
    PrintPage(Page2);
    front.Line(ThinPen(Black), Pt{630, 230}, Pt{630, 270});
}

namespace {

// The points' names in both views, in the order the steps set them; the
// given A and B and the reflected point N are named again with the answer.
constexpr double NameHeight = 21, NumberHeight = 15;
const LabelInView GivenNames[] = {{&plan, {A, -10, 4, "A'"}},
                                  {&plan, {B, 7, -22, "B'"}},
                                  {&front, {A, 5, -24, "A''"}},
                                  {&front, {B, 7, -22, "B''"}}};
const TableLabel KLInPlan[] = {{K, -25, -15, "K'"}, {L, -22, -15, "L'"}};
const TableLabel KLInFront[] = {{K, -12, -25, "K''"}, {L, 8, 5, "L''"}};
const TableLabel K1InPlan[] = {{K1, -5, 5, "K'"}};
const TableLabel K1IndexInPlan[] = {{K1, 10, 15, "1"}};
const LabelInView NameOfNOnPlan[] = {{&plan, {N, -28, -12, "N'"}}};
const LabelInView NameOfNOnFront[] = {{&front, {N, -32, 2, "N''"}}};

void Given() {
    SetCaption("   4.24  Отражение  от  проецирующей  плоскости");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    TracesThroughT0();
    OpenDots(plan, {A, B});
    OpenDots(front, {A, B});
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, GivenNames);
    Text4_24Page1();
}

void Reasoning() {
    AuxiliaryFigure();
    Text4_24Page2();
}

void FeetKLOnPlan() {
    const double trace = SlopeTrace();
    plan.RightAngleSign(CornersAlong(plan.Stored(K), {-1 / trace, 1}, {trace, -1}, 15, {.dotDx = 1, .dotDy = 1}), 2);
    plan.RightAngleSign(CornersAlong(plan.Stored(L), {-1 / trace, 1}, {trace, 1}, 15, {.dotDy = 1}), 2);
    plan.Line(FootPen, B, L);
    plan.Line(FootPen, A, K);
    OpenDots(plan, {K, L, B, A});
    plan.Labels(NameHeight, Times, Italic, KLInPlan);
}

void FeetKLOnFrontal() {
    TwoViewLink(LinkPen, plan, front, K);
    TwoViewLink(LinkPen, plan, front, L);
    front.Line(FootPen, K, A);
    front.Line(FootPen, L, B);
    OpenDots(front, {A, B, K, L});
    OpenDots(plan, {K, L});
    front.Labels(NameHeight, Times, Italic, KLInFront);
}

void ParallelThroughB() {
    plan.Line(RatioPen, B, K1);
    plan.Line(RatioPen, A, K);
    OpenDots(plan, {K1, A, K});
    for (const auto& [p, q] : {std::pair{B, K1}, std::pair{A, K}}) {
        const Pt middle = Midpoint(plan.Stored(p), plan.Stored(q));
        plan.Line(MarkPen, middle + EqualMarkFrom, middle + EqualMarkTo);
    }
    plan.Labels(NameHeight, Times, Italic, K1InPlan);
    plan.Labels(NumberHeight, Times, Regular, K1IndexInPlan);
}

void LineKK1() {
    plan.Line(RatioPen, K, K1);
    OpenDots(plan, {K, K1});
}

void DivisionPointN() {
    plan.Line(RatioPen, B, N);
    OpenDots(plan, {B, N});
    ParallelMark(U1, U2);
    ParallelMark(V1, V2);
    LabelsInViews(NameHeight, Times, Italic, NameOfNOnPlan);
}

void RayOnPlan() {
    plan.Line(RayPen, A, N);
    plan.Line(RayPen, B, N);
    OpenDots(plan, {B, N, A});
}

void TraceKLOnFrontal() {
    front.Line(TracePen, K, L);
    OpenDots(front, {L, K});
}

void NOnFrontal() {
    TwoViewLink(LinkPen, plan, front, N);
    OpenDots(plan, {N});
    OpenDots(front, {N});
    LabelsInViews(NameHeight, Times, Italic, NameOfNOnFront);
}

void RayOnFrontal() {
    front.Path(RayPen, {A, N, B});
    OpenDots(front, {A, B, N});
}

void FinishedDrawing() {
    ClearUpToPage(435, 0);
    front.Rectangle(FieldEdgePen, FieldBrush, Pt{0, 0}, Pt{T0X, AxisY});
    plan.ProjectionAxis(AxisY, AxisRight);
    TracesThroughT0();
    plan.Path(RayPen, {A, N, B});
    front.Path(RayPen, {A, N, B});
    OpenDots(plan, {A, B, N});
    OpenDots(front, {A, B, N});
    LabelsInViews(NameHeight, Times, Italic, GivenNames);
    LabelsInViews(NameHeight, Times, Italic, NameOfNOnFront);
    LabelsInViews(NameHeight, Times, Italic, NameOfNOnPlan);
    Text4_24Page1();
    Text4_24Page2();
}

const StepRoutine Steps[] = {Given,        Reasoning,      FeetKLOnPlan, FeetKLOnFrontal,  ParallelThroughB,
                             LineKK1,      DivisionPointN, RayOnPlan,    TraceKLOnFrontal, NOnFrontal,
                             RayOnFrontal, FinishedDrawing};

}  // namespace

void Illustration4_24() { RunStep(Steps); }
