// Illustration 7.13: the cissoid.  On each ray from the pole O the point of
// the curve lies as far from O as the circle q lies from the line p along
// the ray.  Rays one a press until the points leave the top of the screen,
// then the two branches, one ray's two equal segments, the clean picture
// and the asymptote p.  The construction is kept in design units and drawn
// through its view of its table of points.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"


namespace {

// The construction, design units: the pole O, the circle q through it (its
// centre and radius), the line p, the tangent of q opposite O, at its x, and
// the spacing of the rays' ends on p.
constexpr Pt Pole = {70, 275};
constexpr double RadiusOfQ = 120;
constexpr Pt CentreOfQ = {Pole.x + RadiusOfQ, Pole.y};
constexpr double LineP = Pole.x + 2 * RadiusOfQ;
constexpr double RaySpacing = 29;
// The rays drawn one a press above the axis and their mirror images below
// it: the fourteenth is the first whose point of the curve lies above the
// top of the drawing.
constexpr int RayCount = 14;
// The ray whose two equal segments are shown.
constexpr int ShownRay = 7;
// The right edge of the drawing's side and the end of its level axis.
constexpr double DrawingRight = 400;

// The pole and the circle's centre; ray n above the axis (ray 0 the axis
// itself) ends at T(n) on p and meets q again at M(n); the point Curve(n)
// lies on it as far from O as M(n) from T(n).  The rays below the axis are
// their mirror images in the axis, each point's image a family of its own.
enum : int { O, CentreQ, SingleCount };
constexpr PointFamily T{SingleCount, RayCount + 1}, M{T.End(), RayCount + 1}, Curve{M.End(), RayCount + 1},
    TBelow{Curve.End(), RayCount + 1}, MBelow{TBelow.End(), RayCount + 1}, CurveBelow{MBelow.End(), RayCount + 1};
PointTable<CurveBelow.End()> P;
const View Cissoid(DesignUnits, P, Projection::Plan);

void Construct() {
    P[O] = Pt3{Pole.x, Pole.y};
    P[CentreQ] = Pt3{CentreOfQ.x, CentreOfQ.y};
    P[T(0)] = P[M(0)] = P[Curve(0)] = P[O];
    for (int n = 1; n <= RayCount; ++n) {
        Cissoid.Set(T(n), {LineP, Pole.y - n * RaySpacing});
        const double k = Slope(Pole, Cissoid.Stored(T(n)));
        Cissoid.Set(M(n), LineMeetsCircle(CentreOfQ, RadiusOfQ, Cissoid.Stored(T(n)), k).b);
        Cissoid.Set(Curve(n), PointsAlong(Pole, k, Distance(Cissoid.Stored(T(n)), Cissoid.Stored(M(n)))).b);
    }
    for (int n = 0; n <= RayCount; ++n) {
        Cissoid.Set(TBelow(n), MirrorInLevel(Cissoid.Stored(T(n)), Pole.y));
        Cissoid.Set(MBelow(n), MirrorInLevel(Cissoid.Stored(M(n)), Pole.y));
        Cissoid.Set(CurveBelow(n), MirrorInLevel(Cissoid.Stored(Curve(n)), Pole.y));
    }
}

}  // namespace

Pt CissoidLowerBranchPoint(int n) { return Cissoid.Stored(CurveBelow(n)); }
Pt CissoidMirroredCirclePoint(int n) { return Cissoid.Stored(MBelow(n)); }

namespace {

void CircleAndLine() {
    Select(ThickPen(Teal));
    Cissoid.Circle(CentreOfQ, RadiusOfQ);
    Cissoid.Line(WindowEdge::Top, Pt{LineP, 0}, WindowEdge::Bottom);
}

void Axes() {
    Cissoid.Line(WindowEdge::Top, Pole, WindowEdge::Bottom);
    Cissoid.Line({0, Pole.y}, {DrawingRight, Pole.y});
}

void CissoidLabels(bool withQ) {
    SelectTextColour(BlackText);
    constexpr Pt onP = {LineP, 0};
    Cissoid.Labels(20, Times, Italic, {{Pole, -19, 2, "O"}, {onP, 8, 48, "p"}});
    if (withQ) Cissoid.Labels(20, Times, Italic, {{onP, -50, 152, "q"}});
}

const TextLine PageLines[] = {
    {472, 40, "Циссоида – множество точек, ле-"},
    {450, 63, "жащих на лучах пучка с центром в"},
    {450, 86, "полюсе  O;  каждая точка удалена от"},
    {450, 109, "полюса на расстояние, равное отрезку"},
    {450, 132, "луча между образующей окружно-"},
    {450, 155, "стью  q  и прямой  p."},
    {472, 178, "Уравнение циссоиды"},
    {472, 228, "Прямая  p  является асимптотой."},
};

// The blue title and the formula, set as a line: each phi just clear of the
// word before it, the words after it a blank on and the closing bracket
// touching it; then the text in black, whose height the labels of later
// steps take.
const TextLine Title[] = {{590, 15, "Циссоида"}};
constexpr SetFont FormulaFont = SetFont(FixedHeight(23), Times, Italic), Phi = SetFont(FixedHeight(24), Symbol, Italic);
// clang-format off
const SetLine Formula[] = {
    {520, 203, BlueText, {{FormulaFont, 0, "r   =  d (cosec"}, {Phi, 4, "j", -3},
                          {FormulaFont, 10, "−  cos"}, {Phi, 4, "j", -3},
                          {FormulaFont, 1, ")."}}},
};
// clang-format on
const PageDescription Page1Head = {.height = FixedHeight(24), .colour = BlueText, .lines = Title, .setLines = Formula};
const PageDescription Page1Text = {.height = HeightAbove165(22, 21.5),
                                   .colour = BlackText,
                                   .lines = PageLines,
                                   .setsTextFontHeight = true};
MORLIN_PAGE("7.13", Page1Head);
MORLIN_PAGE("7.13", Page1Text);

}  // namespace

// The equation first, then the definition; leaves the text colour black.
void Text7_13Page1() {
    if (!PrintPage(Page1Head)) return;
    PrintPage(Page1Text);
}

namespace {

void GivenCircleAndLine() {
    Construct();
    SetCaption("    7.13  Циссоида");
    Select(ThickPen(Black));
    Axes();
    CircleAndLine();
    Cissoid.Dots(ThinPen(Red), ColorBrush(White), {Pole}, 3);
    CissoidLabels(false);
    Text7_13Page1();
}

// Ray n a press, above the axis and below it, and its points T, M and P.
void RayAndItsPoints() {
    const int n = StepRepeat() + 1;
    Select(ThinPen(DarkBlue));
    Cissoid.Line(O, T(n));
    Cissoid.Line(O, TBelow(n));
    // The figure sets the marks above the axis a step of the screen below
    // their points, M also a step to the right.
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    MovedOnScreen(Cissoid, {0, 1}).Dots({T(n)}, 2);
    MovedOnScreen(Cissoid, {1, 1}).Dots({M(n)}, 2);
    Cissoid.Dots({TBelow(n), MBelow(n)}, 2);
    Cissoid.Dots({O}, 3);
    Select(ColorBrush(Red));
    MovedOnScreen(Cissoid, {0, 1}).Dots({Curve(n)}, 2);
    Cissoid.Dots({CurveBelow(n)}, 2);
}

void CissoidBranches() {
    Select(ThinPen(Red));
    Cissoid.Path(Curve);
    Cissoid.Path(CurveBelow);
}

void EqualSegmentsOnARay() {
    // The shown ray below the axis: |OP'| = |T'M'|.
    Select(ThickPen(Red));
    Cissoid.Line(O, CurveBelow(ShownRay));
    Cissoid.Line(TBelow(ShownRay), MBelow(ShownRay));
}

void FinishedCissoid() {
    WhiteToBottomEdge(0, 0, DrawingRight);
    Select(ThinPen(Black));
    Axes();
    CircleAndLine();
    Select(ThickPen(DarkBlue));
    Cissoid.Path(Curve);
    Cissoid.Path(CurveBelow);
    CissoidLabels(true);
}

void Asymptote() {
    Select(ThickPen(Red));
    Cissoid.Line(WindowEdge::Top, Pt{LineP, 0}, WindowEdge::Bottom);
}

constexpr StepRoutine Given[] = {GivenCircleAndLine};
constexpr StepRoutine EachRay[] = {RayAndItsPoints};
constexpr StepRoutine TheCurve[] = {CissoidBranches, EqualSegmentsOnARay, FinishedCissoid, Asymptote};
constexpr auto Steps = StepsWithRepeatedGroup<RayCount>(Given, EachRay, TheCurve);

}  // namespace

void Illustration7_13() { RunStep(Steps); }
