// Illustration 7.4: the cycloid.  A circle resting on a line is divided into
// twenty parts, the divisions are laid off along the line and the circle is
// rolled one division per press; a horizontal link from each division point
// gives the next point of the curve.  The curtate and prolate cycloids follow
// as key frames, one rolling position per press.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <iterator>


namespace {

// The construction in design units: the base line at AxisY, the rolling
// circle of radius R about the centre c resting on it; the second radius of
// the curtate and of the prolate figure.
constexpr double AxisY = 230, R = 80, CentreX = 140, CentreY = AxisY - R;
constexpr Pt Centre = {CentreX, CentreY};
constexpr double CurtateRadius = 0.75 * R, ProlateRadius = 1.5 * R;
// The circles are divided into twentieths (Pi / 10 each); the figure lays
// the places B_i off along the base line at 1.05 times the arcs to them; the
// shelf leader starts on the circle at 153 degrees.
constexpr int Divisions = 20;
constexpr double LaidOffShare = 1.05, LeaderDegrees = 153;

// The division points A_0 to A_20 of the circle, their places B_0 to B_20
// laid off along the base line, the same divisions A'_0 to A'_20 of the
// circles of the curtate and of the prolate figure, and the anchor of the
// shelf leader.
enum : int { LeaderAnchor, SingleCount };
constexpr PointFamily A{SingleCount, Divisions + 1}, B{A.End(), Divisions + 1}, CurtateA{B.End(), Divisions + 1},
    ProlateA{CurtateA.End(), Divisions + 1};
PointTable<ProlateA.End()> P;
const View d(DesignUnits, P, Projection::Plan);

// The second circle of the curtate or the prolate figure: its radius and
// its divisions.
double SecondRadius(bool curtate) { return curtate ? CurtateRadius : ProlateRadius; }
PointFamily SecondA(bool curtate) { return curtate ? CurtateA : ProlateA; }

// Point j of the cycloid: A_(20-j) carried over to the circle rolled to B_j;
// the same of the second radius.
Pt CurvePoint(int j) { return {P[A(Divisions - j)].x + P[B(j)].x - CentreX, P[A(Divisions - j)].y}; }
Pt SecondCurvePoint(bool curtate, int j) {
    const PointFamily second = SecondA(curtate);
    return {P[second(Divisions - j)].x - CentreX + P[B(j)].x, P[second(Divisions - j)].y};
}

void BaseLine() { d.LineAcross(ThinPen(Black), AxisY); }

// The division points of the circle of radius r about the centre into a
// family, from the lowest point on, each angle stepped on from the last.
void DivideCircle(PointFamily into, double r) {
    double phi = 0;
    for (int i = 0; i <= Divisions; ++i) {
        d.Set(into(i), CentreX + r * std::sin(phi), CentreY + r * std::cos(phi));
        phi += Pi / (Divisions / 2);
    }
}

// The circle's divisions and their places on the base line (each an arc's
// length laid off, the angle stepped on as DivideCircle steps it).
void ComputeDivisions() {
    DivideCircle(A, R);
    double phi = 0;
    for (int i = 0; i <= Divisions; ++i) {
        d.Set(B(i), CentreX + LaidOffShare * R * phi, AxisY);
        phi += Pi / (Divisions / 2);
    }
    d.Set(LeaderAnchor, CentreX - R * std::sin(Radians(LeaderDegrees)), CentreY + R * std::cos(Radians(LeaderDegrees)));
}

void ComputeSecondCircle(bool curtate) { DivideCircle(SecondA(curtate), SecondRadius(curtate)); }

// The circles' divisions, their places on the base line and the second
// circles' divisions of both figures.
void Construct() {
    ComputeDivisions();
    ComputeSecondCircle(true);
    ComputeSecondCircle(false);
}

void ShelfLeader() {
    const Pt anchor = d.Stored(LeaderAnchor);
    d.Path(ThinPen(Black), {anchor, anchor + Pt{-15, -30}, anchor + Pt{-95, -30}});
}

// "R / n" and "D = 2p" on the leader's shelf, and, with withDelta, the "D"
// beside B_9 under the line.
void ShelfLabels(bool withDelta) {
    SelectTextColour(CrimsonText);
    // "R / n" follows the measured pi, which is wider in the Symbol face
    // than the shelf's fixed place for it allows.
    d.SetLabelAbout(
        d.Stored(LeaderAnchor), -92, -50,
        {{LabelRunFont(20, Symbol, Regular), 0, "D = 2p"}, {LabelRunFont(19, Times, Italic), 1, "R / n", 1}});
    if (withDelta) {
        LabelFont(20, Symbol, Regular);
        d.Label(d.Stored(B(9)), 10, 3, "D");
        ReleaseFont();
    }
}

void DivisionDots(int from) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = from; i <= Divisions; ++i) d.Dot(A(i));
    for (int i = from; i <= Divisions; ++i) d.Dot(B(i));
}

// The two fixed circles about c and the dot at c.
void FixedCircles(bool curtate) {
    Select(ThickPen(DarkBlue));
    d.Circle(Centre, R);
    Select(ThickPen(Teal));
    d.Circle(Centre, SecondRadius(curtate));
    d.Dot(Centre, DarkBlue);
}

// The continuous curve of radius rho from a = -pi over 800 points.
void ContinuousCurve(double rho) {
    Select(ThickPen(DarkBlue));
    CurvePolyline(d, -Pi, Pi / 200, 800, [rho](double a) {
        return Pt{CentreX + 1.05 * R * a - rho * std::sin(a), CentreY + rho * std::cos(a)};
    });
}

// The centre of the circle rolled to B_k.
Pt RolledCentre(int k) { return {P[B(k)].x, CentreY}; }

void RollingPosition(int k) {
    if (k > 1) {
        // The previous circle, its centre, link and radius, erased in white.
        Select(ThickPen(White));
        Select(ColorBrush(White));
        d.Circle(RolledCentre(k - 1), R);
        d.Dots({RolledCentre(k - 1)});
        d.Line(d.Stored(A(21 - k)), CurvePoint(k - 1));
        d.Line(RolledCentre(k - 1), d.Stored(B(k - 1)));
        // The white pen notched the base line where the circle touched it.
        BaseLine();
    }
    Select(ThickPen(DarkBlue));
    d.Circle(Centre, R);
    Select(ThinPen(DarkBlue));
    d.Circle(RolledCentre(k), R);
    Select(ThickPen(Green));
    if (k < Divisions) d.Line(d.Stored(A(Divisions - k)), CurvePoint(k));
    d.Line(RolledCentre(k), d.Stored(B(k)));
    DivisionDots(1);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    for (int j = 0; j <= k; ++j) d.Dots({CurvePoint(j)});
    d.Dots({Centre, RolledCentre(k)});
    d.Dot(A(0));
    if (k == Divisions) {
        Select(ThickPen(DarkBlue));
        d.Line(CurvePoint(Divisions), CurvePoint(Divisions - 1));
        for (int j = Divisions - 2; j >= 0; --j) d.PathTo(CurvePoint(j));
    }
}

// The setting of the curtate (CurtateSetting) and prolate (ProlateSetting)
// key frames.
void SecondFigure(bool curtate) {
    DivisionDots(0);
    d.Line(Centre, curtate ? Pt{CentreX, AxisY} : d.Stored(SecondA(curtate)(0)));
    d.Dot(SecondA(curtate)(0));
    ShelfLabels(true);
}

void KeyFrame(bool curtate) {
    const int m = StepRepeat() + 1;
    ClearScreen();
    BaseLine();
    if (curtate) ShelfLeader();
    FixedCircles(curtate);
    DivisionDots(0);
    if (curtate) ShelfLabels(true);
    const PointFamily second = SecondA(curtate);
    Select(ThickPen(Green));
    d.Line(d.Stored(second(Divisions - m)), SecondCurvePoint(curtate, m));
    d.Line(RolledCentre(m), d.Stored(B(m)));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Line(Centre, d.Stored(curtate ? A(Divisions - m) : second(Divisions - m)));
    d.Dots({second(Divisions - m), B(m)});
    Select(ThinPen(Teal));
    d.Circle(RolledCentre(m), SecondRadius(curtate));
    Select(ThinPen(DarkBlue));
    d.Circle(RolledCentre(m), R);
    Select(ColorBrush(DarkBlue));
    d.Dots({RolledCentre(m)});
    for (int j = 0; j <= m; ++j) d.Dots({SecondCurvePoint(curtate, j)});
    if (curtate) {
        Text7_4Page2();
    } else {
        Text7_4Page3();
    }
}

// The polyline through the points of the curtate or the prolate figure.
void QPolyline(bool curtate) {
    Select(ThickPen(DarkBlue));
    d.Line(SecondCurvePoint(curtate, 0), SecondCurvePoint(curtate, 1));
    for (int j = 2; j <= Divisions; ++j) d.PathTo(SecondCurvePoint(curtate, j));
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {370, 300, "Точка, отмеченная на окружности,"},
    {340, 323, "которая катится без скольжения по прямой,"},
    {340, 346, "описывает кривую, называемую циклоидой."},
    {365, 369, "Для построения циклоиды окружность делят"},
    {335, 392, "на равные части и развёртывают её в прямую."},
    {365, 421, "Когда при качении центр окружности ока-"},
    {335, 444, "жется над точкой деления, точка займёт"},
    {335, 467, "положение, указанное горизонтальной  связкой."},
};
// The formula follows the ink of the words that introduce it, 8 units on,
// in blue italic 24; its second line under its first.
const SetFont FormulaFont = SetFont(FixedHeight(24), Times, Italic);
// clang-format off
const SetLine Page1Formula[] = {
    {370, 496, BlackText, {{RunFont::Body, 0, "Уравнение циклоиды"},
                           {FormulaFont, 8, "x = R (f  −  sin f),", 0, BlueText},
                           UnderRun(1, FormulaFont, "y = R cos f.", 23, BlueText)}},
};
// clang-format on

// The construction of pages 2 and 3 is told in the same words.
const char* const Construction[4] = {
    "Построение выполняется так же, как и для",
    "циклоиды: положение точки при качении",
    "круга показывает горизонтальная связка,",
    "проведённая из соответствующей точки деления.",
};

const TextLine Page2Lines[] = {
    {342, 300, "Укороченную  циклоиду  описывают  точки,"},
    {305, 320, "лежащие внутри круга, перекатываемого"},
    {305, 340, "без скольжения по прямой линии."},
    {335, 360, Construction[0]},
    {305, 380, Construction[1]},
    {305, 400, Construction[2]},
    {305, 420, Construction[3]},
    {305, 440, "Кривая не имеет точек возврата."},
    {340, 460, "Уравнение  укороченной циклоиды:"},
};
const TextLine Page2Formula[] = {
    {500, 490, "x = R  f  −  (R − d) sin f,"},
    {500, 513, "y = (R − d) cos f."},
};

const TextLine Page3Lines[] = {
    {335, 320, "Удлинённую  циклоиду  описывают  точки,"},
    {305, 340, "лежащие вне перекатываемого круга, на"},
    {305, 360, "продолжении любого из его радиусов."},
    {335, 380, Construction[0]},
    {305, 400, Construction[1]},
    {305, 420, Construction[2]},
    {305, 440, Construction[3]},
    {305, 460, "Кривая образует петли."},
    {340, 480, "Уравнение  удлинённой циклоиды:"},
};
const TextLine Page3Formula[] = {
    {500, 505, "x = R  f  −  (R + d) sin f,"},
    {500, 528, "y = (R + d) cos f."},
};

// Each page: its title and its formula in blue, then its text in black.

const PageDescription Page1 = {.height = FixedBody7,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {510, 270, "Циклоида", 26, BlueText},
                               .setLines = Page1Formula};
MORLIN_PAGE("7.4", Page1);

const PageBlock Page2Runs[] = {{FixedBody7, BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(24),
                               .colour = BlueText,
                               .lines = Page2Formula,
                               .style = Italic,
                               .title = {450, 270, "Укороченная циклоида", 26, BlueText},
                               .blocks = Page2Runs};
MORLIN_PAGE("7.4", Page2);

const PageBlock Page3Runs[] = {{FixedBody7, BlackText, Page3Lines}};
const PageDescription Page3 = {.height = FixedHeight(24),
                               .colour = BlueText,
                               .lines = Page3Formula,
                               .style = Italic,
                               .title = {460, 290, "Удлинённая циклоида", 26, BlueText},
                               .blocks = Page3Runs};
MORLIN_PAGE("7.4", Page3);

// A page, after which the labels of later steps take the height of its text.
void PrintCycloidPage(const PageDescription& page) {
    if (PrintPage(page)) TextFontHeight = static_cast<short>(FixedBody7.Height());
}

}  // namespace

void Text7_4Page1() { PrintCycloidPage(Page1); }

void Text7_4Page2() { PrintCycloidPage(Page2); }

void Text7_4Page3() { PrintCycloidPage(Page3); }

namespace {

void Given() {
    SetCaption("    7.4  Циклоида");
    Construct();
    BaseLine();
    Select(ThickPen(DarkBlue));
    d.Circle(Centre, R);
    d.Dot(Centre, DarkBlue);
    Text7_4Page1();
}

void CircleDivisions() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 0; i <= Divisions; ++i) d.Dot(A(i));
    ShelfLeader();
    ShelfLabels(false);
}

void DivisionsLaidOff() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 1; i <= Divisions; ++i) d.Dot(B(i));
    SelectTextColour(CrimsonText);
    LabelFont(20, Symbol, Regular);
    d.Label(d.Stored(B(9)), 10, 3, "D");
    ReleaseFont();
}

// A press a Roll: the circle rolled to division 1 to 20 in turn.
void Roll() { RollingPosition(StepRepeat() + 1); }

void Cycloid() {
    WhiteToRightEdge(0, 0, AxisY + 25);
    BaseLine();
    ContinuousCurve(R);
}

void CurtateGiven() {
    ClearScreen();
    BaseLine();
    FixedCircles(true);
    Text7_4Page2();
}

void CurtateSetting() {
    ShelfLeader();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    SecondFigure(true);
}

void CurtateFrame() { KeyFrame(true); }

void CurtatePolyline() { QPolyline(true); }

void CurtateCurve() {
    ClearScreen();
    BaseLine();
    ContinuousCurve(CurtateRadius);
    Text7_4Page2();
}

void ProlateSetting() {
    ClearScreen();
    BaseLine();
    ShelfLeader();
    FixedCircles(false);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    SecondFigure(false);
    Text7_4Page3();
}

void ProlateFrame() { KeyFrame(false); }

void ProlatePolyline() { QPolyline(false); }

void ProlateCurve() {
    ClearScreen();
    BaseLine();
    ContinuousCurve(ProlateRadius);
    Text7_4Page3();
}

// The circle rolled a division a press, then each figure's frames a
// division a press.
constexpr StepRoutine Opening[] = {Given, CircleDivisions, DivisionsLaidOff};
constexpr StepRoutine EachRoll[] = {Roll};
constexpr StepRoutine ToCurtate[] = {Cycloid, CurtateGiven, CurtateSetting};
constexpr StepRoutine EachCurtateFrame[] = {CurtateFrame};
constexpr StepRoutine ToProlate[] = {CurtatePolyline, CurtateCurve, ProlateSetting};
constexpr StepRoutine EachProlateFrame[] = {ProlateFrame};
constexpr StepRoutine Closing[] = {ProlatePolyline, ProlateCurve};
constexpr auto Rolled = StepsWithRepeatedGroup<Divisions>(Opening, EachRoll, ToCurtate);
constexpr auto Curtate = StepsWithRepeatedGroup<Divisions>(Rolled, EachCurtateFrame, ToProlate);
constexpr auto Steps = StepsWithRepeatedGroup<Divisions>(Curtate, EachProlateFrame, Closing);

}  // namespace

void Illustration7_4() { RunStep(Steps); }

Pt cycloid_by_divisions::DivisionOnLine(int k) { return d.Stored(B(k)); }
