// Illustration 7.13: the cissoid.  On each ray from the pole O the point of
// the curve lies as far from O as the circle q lies from the line p along
// the ray.  Rays one a press until the points leave the top of the screen,
// then the two branches, one ray's two equal segments, the clean picture
// and the asymptote p.  The construction is kept in design units and drawn
// through its view; the branches are kept as design points.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <cmath>
#include <vector>

short CissoidRay = 0;
std::vector<Pt> CissoidUpperBranch, CissoidLowerBranch, CissoidMirroredCircle;

namespace {

// The construction, design units: the pole O, the circle q through it (its
// centre and radius), the line p, the tangent of q opposite O, at its x, and
// the spacing of the rays' ends on p.
constexpr Pt Pole = {70, 275};
constexpr double RadiusOfQ = 120;
constexpr Pt CentreOfQ = {Pole.x + RadiusOfQ, Pole.y};
constexpr double LineP = Pole.x + 2 * RadiusOfQ;
constexpr double RaySpacing = 29;
// The right edge of the drawing's side and the end of its level axis.
constexpr double DrawingRight = 400;
const View Cissoid(DesignUnits);

// A point's mirror image in the level axis through O.
Pt Mirrored(Pt p) { return {p.x, 2 * Pole.y - p.y}; }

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
    SetCaption("    7.13  Циссоида");
    CissoidUpperBranch = {Pole};
    CissoidLowerBranch = {Pole};
    CissoidMirroredCircle = {Pt{}};
    Select(ThickPen(Black));
    Axes();
    CircleAndLine();
    Cissoid.Dots(ThinPen(Red), ColorBrush(White), {Pole}, 3);
    CissoidLabels(false);
    CissoidRay = 1;
    Text7_13Page1();
}

void RaysAndTheirPoints() {
    // The ray n above the axis ends at T on p and meets q again at M; the
    // point P of the curve lies on it as far from O as M from T.  The ray
    // below the axis is its mirror image.
    const int n = CissoidRay;
    const Pt t = {LineP, Pole.y - n * RaySpacing};
    const double k = Slope(Pole, t);
    const Pt m = LineMeetsCircle(CentreOfQ, RadiusOfQ, t, k).b;
    const Pt p = PointsAlong(Pole, k, Distance(t, m)).b;
    for (std::vector<Pt>* points : {&CissoidUpperBranch, &CissoidLowerBranch, &CissoidMirroredCircle})
        points->resize(n + 1);
    CissoidUpperBranch[n] = p;
    CissoidLowerBranch[n] = Mirrored(p);
    CissoidMirroredCircle[n] = Mirrored(m);
    Select(ThinPen(DarkBlue));
    Cissoid.Line(Pole, t);
    Cissoid.Line(Pole, Mirrored(t));
    // The marks above the axis stand a pixel lower than their points, as
    // the drawing has always set them.
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    MovedOnScreen(Cissoid, {0, 1}).Dot(t, 2);
    MovedOnScreen(Cissoid, {1, 1}).Dot(m, 2);
    Cissoid.Dots({Mirrored(t), Mirrored(m)}, 2);
    Cissoid.Dots({Pole}, 3);
    Select(ColorBrush(Red));
    MovedOnScreen(Cissoid, {0, 1}).Dot(p, 2);
    Cissoid.Dots({Mirrored(p)}, 2);
    if (p.y > 0) {
        CissoidRay++;
        HoldStep();
    }
}

void CissoidBranches() {
    Select(ThinPen(Red));
    Cissoid.PointPath(CissoidUpperBranch);
    Cissoid.PointPath(CissoidLowerBranch);
}

void EqualSegmentsOnARay() {
    // The seventh ray below the axis: |OP'| = |T'M'|.
    Select(ThickPen(Red));
    Cissoid.Line(Pole, CissoidLowerBranch[7]);
    Cissoid.Line(Pt{LineP, Pole.y + 7 * RaySpacing}, CissoidMirroredCircle[7]);
}

void FinishedCissoid() {
    WhiteToBottomEdge(0, 0, DrawingRight);
    Select(ThinPen(Black));
    Axes();
    CircleAndLine();
    Select(ThickPen(DarkBlue));
    Cissoid.PointPath(CissoidUpperBranch);
    Cissoid.PointPath(CissoidLowerBranch);
    CissoidLabels(true);
}

void Asymptote() {
    Select(ThickPen(Red));
    Cissoid.Line(WindowEdge::Top, Pt{LineP, 0}, WindowEdge::Bottom);
}

const StepRoutine Steps[] = {GivenCircleAndLine,  RaysAndTheirPoints, CissoidBranches,
                             EqualSegmentsOnARay, FinishedCissoid,    Asymptote};

}  // namespace

void Illustration7_13() { RunStep(Steps); }
