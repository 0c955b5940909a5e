// Illustration 7.12: the strophoid.  Lines through the point S of the X
// axis cross the Y axis at Q; the circle about Q through the origin O marks
// two points of the curve on each line.  Eighteen lines one a press, the
// two upper branches, the whole curve mirrored about X, and the asymptote.
// Design units throughout; the branches are runs of points as drawn.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/fixed_on_screen.h"
#include "kit/space.h"

namespace {

const View d(DesignUnits);
constexpr Pt O = {185, 275};                                    // the origin O, the vertex of the curve
constexpr double DistanceD = 165;                               // |OS|
constexpr Pt S = {O.x + DistanceD, O.y};                        // the pole S on the X axis
constexpr SymmetricHalf AboutXAxis{SymmetricHalf::Level, O.y};  // the half below X, as drawn
constexpr double CrossingSpacing = 15;                          // spacing of the crossing points on Y
constexpr int LineCount = 18;                                   // the lines drawn one a press

double CrossY(int n) { return O.y - n * CrossingSpacing; }
// An upright line at design x across the whole window.
void UprightAcross(double x) { d.Line(WindowEdge::Top, Pt{x, 0}, WindowEdge::Bottom); }

// The two marks of the line from S through (O.x, qy): A of smaller x
// (beyond Q, the asymptotic branch) and B of larger x (the loop).
Crossings LineMarks(double qy) {
    const double r = O.y - qy;
    return PointsAlong({O.x, qy}, r / DistanceD, r);
}

// The strophoid's runs as drawn: the asymptotic
// branch (O, A_1 .. A_18) and the loop (O, B_1 .. B_18, ..., S), as far as
// the loop's construction lines reach above the window: past B_18 Q rises
// a length fixed on the screen a line, up to a height fixed on the screen
// above the window's top.
constexpr ScreenLength LoopRise{20}, LoopTop{-2400};
struct StrophoidRuns {
    CheckedArray<Pt, LineCount + 1> asymptotic;
    CheckedArray<Pt, 1350> loop;
    int loopLast;  // the number of pieces of the loop run (its points less one)
};
StrophoidRuns Runs() {
    StrophoidRuns runs;
    runs.asymptotic[0] = runs.loop[0] = O;
    for (int n = 1; n <= LineCount; ++n) {
        const Crossings marks = LineMarks(CrossY(n));
        runs.asymptotic[n] = marks.a;
        runs.loop[n] = marks.b;
    }
    int count = LineCount;
    const double rise = DesignHeightOf(d, LoopRise), last = DesignHeightOf(d, LoopTop);
    for (double q = CrossY(LineCount) - rise; q > last; q -= rise) {
        const Crossings marks = LineMarks(q);
        ++count;
        runs.loop[count] = marks.b;
    }
    ++count;
    runs.loop[count] = S;
    runs.loopLast = count;
    return runs;
}

void StrophoidAxes(Pen pen) {
    Select(pen);
    UprightAcross(O.x);
    d.Line({0, O.y}, {400, O.y});
}

void StrophoidAxisLabels(bool withO) {
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    if (withO) d.Label(O, -20, 3, "O");
    d.Label(S, 5, 3, "S");
    d.Label({O.x + DistanceD / 2, O.y}, -5, 3, "d");
    ReleaseFont();
}


const TextLine PageLines[] = {
    {490, 40, "Для  построения  строфоиды"},
    {465, 63, "через точку  S  оси  X,  удалённую"},
    {465, 86, "от начала координат  O  (вершины"},
    {465, 109, "строфоиды) на расстояние  d,"},
    {465, 132, "проводят прямые, пересекающие"},
    {465, 155, "ось  Y.  На каждой прямой от точки"},
    {465, 178, "её пересечения с осью  Y  делают"},
    {465, 201, "засечки радиусом, равным расстоя-"},
    {465, 224, "нию от этой точки до точки  O."},
    {490, 247, "Засечки – точки строфоиды."},
    {465, 270, "Строфоида симметрична относи-"},
    {465, 293, "тельно оси  X.  Её асимптота парал-"},
    {465, 316, "лельна оси  Y  и удалена от неё на  −d."},
    {490, 339, "Уравнение  строфоиды:"},
};

// The blue title, then the text in black, whose height the labels of later
// steps take; then the equation in blue, y² = x² (d - x) / (d + x), each
// exponent after its letter, the fraction at its own place with its bar
// over it, and the range (- d < x < d) in its brackets.  The fraction's bar
// in ThinPen(DarkBlue) stays selected; the text colour is left blue.
constexpr Banded BodyText = HeightAbove165(22, 21.5);
const TextLine Title[] = {{590, 15, "Строфоида"}};
const PageBlock PageText[] = {{BodyText, BlackText, PageLines}};
const SetFont Italic23 = SetFont(FixedHeight(23), Times, Italic);
const SetFont Exponent = SetFont(FixedHeight(15), Times, Regular);
const SetFont Bracket = SetFont(BodyText, Times, Regular);
// clang-format off
const SetLine Equation[] = {
    {560, 377, BlueText, {{Italic23, 0, "y"}, {Exponent, 1, "2"}, {Italic23, 7, "= x"}, {Exponent, 1, "2"},
                          OwnX(637, Italic23, 4, "d  −  x", -10), UnderRun(1, Italic23, "d + x", 15),
                          BarOverRuns(2, 13)}},
    {565, 415, BlueText, {{Bracket, 0, "("}, {Italic23, 1, "−d  <  x  <  d"}, {Bracket, 1, ")"}}},
};
// clang-format on
const PageDescription Page1 = {.height = FixedHeight(24),
                               .colour = BlueText,
                               .lines = Title,
                               .blocks = PageText,
                               .colourAfter = BlueText,
                               .setLines = Equation};
MORLIN_PAGE("7.12", Page1);

}  // namespace

// The page; leaves the fraction's pen and the blue text colour selected.
void Text7_12Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(BodyText.Height());
}

namespace {

void GivenPoleAndLine() {
    SetCaption("    7.12  Строфоида");
    StrophoidAxes(ThickPen(Black));
    d.Dots(ThinPen(Red), ColorBrush(White), {S}, 3);
    Select(ColorBrush(Red));
    d.Dots({O}, 3);
    StrophoidAxisLabels(true);
    Text7_12Page1();
}

// Line n a press, n from 1: its circle about Q through O and its two
// points of the curve.
void CircleOnTheLine() {
    const int n = StepRepeat() + 1;
    const double qy = CrossY(n);
    const double r = O.y - qy;
    const Crossings marks = LineMarks(qy);
    Select(ThinPen(Teal));
    d.Line(S, {O.x - DistanceD, 2 * qy - O.y});
    d.Circle({O.x, qy}, r);
    d.Dots(ThinPen(Red), ColorBrush(White), {{O.x, qy}}, 2);
    d.Dots({S}, 3);
    Select(ColorBrush(Red));
    d.Dots({O}, 3);
    d.Dots({marks.a, marks.b}, 2);
}

void StrophoidBranches() {
    // The last line's construction in white, then the branches.
    const double qy = CrossY(LineCount);
    d.Dots(ThinPen(White), ColorBrush(White), {S}, 3);
    d.Dots({{O.x, qy}}, 2);
    d.Circle({O.x, qy}, O.y - qy);
    d.Line(S, {O.x - DistanceD, 2 * qy - O.y});
    Select(ThickPen(Black));
    UprightAcross(O.x);
    const StrophoidRuns runs = Runs();
    Select(ThickPen(DarkBlue));
    d.Path(runs.asymptotic);
    d.Path(runs.loop.data(), runs.loopLast + 1);
    Select(ThinPen(Red));
    d.Dots({S}, 3);
    Select(ColorBrush(Red));
    d.Dots({O}, 3);
}

void FinishedStrophoid() {
    ClearScreen();
    StrophoidAxes(ThinPen(Black));
    const StrophoidRuns runs = Runs();
    Select(ThickPen(DarkBlue));
    d.Path(runs.asymptotic);
    d.Path(runs.loop.data(), runs.loopLast + 1);
    // Mirrored about the X axis as drawn.
    d.Path(runs.asymptotic, AboutXAxis);
    d.Path(runs.loop.data(), runs.loopLast + 1, AboutXAxis);
    Select(ThinPen(Red));
    d.Dots({S}, 3);
    StrophoidAxisLabels(false);
    Text7_12Page1();
}

void Asymptote() {
    Select(ThickPen(Red));
    UprightAcross(O.x - DistanceD);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{{O.x - DistanceD / 2, O.y}, -5, 3, "−d"}});
}

constexpr StepRoutine Given[] = {GivenPoleAndLine};
constexpr StepRoutine EachLine[] = {CircleOnTheLine};
constexpr StepRoutine Curve[] = {StrophoidBranches, FinishedStrophoid, Asymptote};
constexpr auto Steps = StepsWithRepeatedGroup<LineCount>(Given, EachLine, Curve);

}  // namespace

void Illustration7_12() { RunStep(Steps); }
