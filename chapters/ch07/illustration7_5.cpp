// Illustration 7.5: the epicycloid and the hypocycloid.  A circle rolls
// without sliding outside, then inside a guiding circle; both are divided
// into arcs of equal length, and at every position the point of the curve is
// found on the circle of connection, about the guiding centre through the
// corresponding division point of the rolling circle's start position.  One
// construction stage per press; each curve ends as a continuous trace.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

short RollingFrame = 0;

namespace {

// p + len * u(a), u(a) = (cos a, -sin a): angles counterclockwise on the
// screen.
Pt Polar(Pt p, double len, double a) { return {p.x + len * std::cos(a), p.y - len * std::sin(a)}; }


// The fixed points of both figures, design units: the epicycloid's P (the
// rolling circle's first centre), O (the guiding circle's centre) and T
// (the tracing point's start, where the circles touch); the hypocycloid's
// O', P' and S'.
enum : int { P, O, T, HypoO, HypoP, HypoS, PointCount };
PointTable<PointCount> Points;
const View d(DesignUnits, Points, Projection::Plan);

// The givens.  The epicycloid: the rolling circle's radius and first
// centre, the guiding circle's radius (by screen band), and the direction
// from P to O; both circles in arcs of a tenth of the rolling circle.  The
// hypocycloid: the guiding circle's centre and radius, the rolling circle a
// quarter of it, the rolling circle in tenths, the guiding one in
// fortieths.
constexpr double EpiRollingRadius = 50;
constexpr BandedDesign EpiGuideRadiusByBand = DesignBands1(150, 150, 135);
constexpr Pt EpiFirstCentre = {65, 180};
constexpr double Theta0 = -Pi / 6;
constexpr Pt HypoGuideCentre = {240, 270};
constexpr double HypoGuideRadius = 220, HypoRollingRadius = HypoGuideRadius / 4;
// The divisions of half a turn: the rolling circles' tenths (Pi / 5 each),
// the hypocycloid's guiding circle's fortieths; the curves' samples, 20 to
// a division of the epicycloid, the hypocycloid's 200 to half a turn.
constexpr int RollingHalfTurn = 5;
constexpr int HypoGuideHalfTurn = 20;
constexpr int EpiSamplesPerDivision = 20;
constexpr int HypoSamplesHalfTurn = 200;
// The hypocycloid's guiding radius over its rolling one.
constexpr double HypoRatio = HypoGuideRadius / HypoRollingRadius;

// The epicycloid's construction, found by the first step from its givens
// (its guiding radius is the band's of that moment): the division points
// D_j of the rolling circle and G_j of the guiding one, the angle about O
// of one arc of the guide, and the continuous trace through its drawn
// points; the hypocycloid's divisions D'_k and G'_j and trace.
struct RollingFigures {
    double epiGuideRadius, deltaPsi;
    std::array<Pt, 10> epiRollingDivisions;
    std::array<Pt, 21> epiGuideDivisions;
    std::array<Pt, 401> epiTrace;
    std::array<Pt, 9> hypoRollingDivisions;
    std::array<Pt, 39> hypoGuideDivisions;
    std::array<Pt, 401> hypoTrace;
};
RollingFigures Built;

void ConstructEpicycloid() {
    const double r = EpiRollingRadius, R = EpiGuideRadiusByBand.Value();
    Built.epiGuideRadius = R;
    d.Set(P, EpiFirstCentre);
    d.Set(O, Polar(d.Stored(P), R + r, Theta0));
    d.Set(T, Polar(d.Stored(P), r, Theta0));
    for (std::size_t j = 0; j < Built.epiRollingDivisions.size(); ++j)
        Built.epiRollingDivisions[j] = Polar(d.Stored(P), r, Theta0 - static_cast<double>(j) * Pi / RollingHalfTurn);
    Built.deltaPsi = (Pi / RollingHalfTurn) * r / R;
    for (std::size_t j = 0; j < Built.epiGuideDivisions.size(); ++j)
        Built.epiGuideDivisions[j] = Polar(d.Stored(O), R, Theta0 + Pi - static_cast<double>(j) * Built.deltaPsi);
    for (int k = 1; k <= int(Built.epiTrace.size()); ++k) {
        const double a = k * Built.deltaPsi / EpiSamplesPerDivision;
        const Pt rollingCentre = Polar(d.Stored(O), R + r, Theta0 + Pi - a);
        Built.epiTrace[k - 1] = Polar(rollingCentre, r,
                                      Theta0 - a - k * Pi / (RollingHalfTurn * EpiSamplesPerDivision));
    }
}

void ConstructHypocycloid() {
    d.Set(HypoO, HypoGuideCentre);
    d.Set(HypoP, Points[HypoO].x + HypoGuideRadius - HypoRollingRadius, Points[HypoO].y);
    d.Set(HypoS, Points[HypoO].x + HypoGuideRadius, Points[HypoO].y);
    double a = Pi / RollingHalfTurn;
    for (std::size_t k = 0; k < Built.hypoRollingDivisions.size() && a < 2 * Pi; ++k, a += Pi / RollingHalfTurn)
        Built.hypoRollingDivisions[k] = Polar(d.Stored(HypoP), HypoRollingRadius, a);
    a = Pi / HypoGuideHalfTurn;
    for (std::size_t j = 0; j < Built.hypoGuideDivisions.size() && a < 2 * Pi; ++j, a += Pi / HypoGuideHalfTurn)
        Built.hypoGuideDivisions[j] = Polar(d.Stored(HypoO), HypoGuideRadius, a);
    double psi = 0;
    for (Pt& e : Built.hypoTrace) {
        const Pt rollingCentre = Polar(d.Stored(HypoO), HypoGuideRadius - HypoRollingRadius, psi);
        e = Polar(rollingCentre, HypoRollingRadius, psi - HypoRatio * psi);
        psi += Pi / HypoSamplesHalfTurn;
    }
}

// The division points of a run, each a red mark on white.
template <std::size_t N>
void DivisionMarks(const std::array<Pt, N>& points, std::size_t first = 0) {
    for (std::size_t j = first; j < N; ++j) d.Dots(ThinPen(Red), ColorBrush(White), {points[j]});
}

// The same points with their marks centred on them as drawn: the curve
// points' marks.
const View curveMarks(CentredMarks);
// A red mark about a curve point as drawn.
void CurveMark(Pt p) { curveMarks.Dot(p, Red); }

// The drawing's left part, where the figures roll, whitened from the top
// of the window to its bottom up to design x `right`.
void WhiteFigureArea(double right) { WhiteToBottomEdge(0, 0, right); }

// ------------------------------------------------------------ epicycloid
// Position i of the epicycloid: the rolling circle's centre C_i, the
// division D_i of its start position, the curve's point E_i and the radius
// of the circle of connection about O through D_i.
struct EpiPosition {
    Pt centreC, startCircleD, curvePointE;
    double radiusOfConnection;
};
EpiPosition EpiPositionAt(int i) {
    const double R = Built.epiGuideRadius, r = EpiRollingRadius;
    const double psi = i * Built.deltaPsi, alpha = i * Pi / 5;
    const Pt centreC = Polar(d.Stored(O), R + r, Theta0 + Pi - psi);
    const Pt startCircleD = Polar(d.Stored(P), r, Theta0 - alpha);
    return {centreC, startCircleD, Polar(centreC, r, Theta0 - alpha - psi), Distance(d.Stored(O), startCircleD)};
}
// The point of the curve of position j: T for the start.
Pt EpiCurvePoint(int j) { return j == 0 ? d.Stored(T) : EpiPositionAt(j).curvePointE; }
// The position the rolling circle stands at.
EpiPosition EpiNow() { return EpiPositionAt(RollingFrame); }

// The path of the centre so far: the arc about O from C_i to P, and O-C_i.
void CentrePath(const EpiPosition& at) {
    Select(ThinPen(Green));
    d.Line(d.Stored(O), at.centreC);
    d.Arc(d.Stored(O), Built.epiGuideRadius + EpiRollingRadius, at.centreC, d.Stored(P));
}

void EpiOutlines() {
    Select(ThickPen(DarkBlue));
    d.Circle(d.Stored(P), EpiRollingRadius);
    d.Circle(d.Stored(O), Built.epiGuideRadius);
}

// The path of the rolling circle's centre with the centres O, P and C_i
// marked, and the rolling circle about C_i (ThinPen(DarkBlue)).
void RollingCircle(const EpiPosition& at) {
    CentrePath(at);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.Stored(O), d.Stored(P), at.centreC}, 2);
    Select(ThinPen(DarkBlue));
    d.Circle(at.centreC, EpiRollingRadius);
}

void EpiFirstFrame() {
    d.Line(ThinPen(White), O, P);
    RollingCircle(EpiNow());
    d.Dot(T, Red);
    // G_11, where the rolling circle touches the guiding one after its first roll.
    d.Dots(ThinPen(Red), ColorBrush(White), {Built.epiGuideDivisions[1]});
}

void EpiFrame() {
    const int i = ++RollingFrame;
    WhiteFigureArea(490);
    EpiOutlines();
    RollingCircle(EpiNow());
    DivisionMarks(Built.epiRollingDivisions);
    DivisionMarks(Built.epiGuideDivisions);
    for (int j = 0; j < i; ++j) CurveMark(EpiCurvePoint(j));
}

void EpiConnection() {
    const EpiPosition at = EpiNow();
    Select(ThinPen(DarkGreen));
    d.Arc(d.Stored(O), at.radiusOfConnection, at.curvePointE, at.startCircleD);
    d.Dot(at.curvePointE, Red);
    d.Dots(ThinPen(Red), ColorBrush(White), {at.startCircleD});
}

void EpiRadii() {
    const EpiPosition at = EpiNow();
    Select(ThinPen(Red));
    d.Line(d.Stored(P), at.startCircleD);
    d.Line(at.centreC, at.curvePointE);
    d.Dots(ThinPen(Red), ColorBrush(White), {at.startCircleD});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.Stored(P), at.centreC}, 2);
}

// ----------------------------------------------------------- hypocycloid
// Position i: the rolling circle's centre C'_i, its touching point K'_i
// with the guide, the division D'_i of its start position, the curve's
// point E'_i and the radius of the circle of connection through D'_i.
struct HypoPosition {
    Pt centreC, guideK, startCircleD, curvePointE;
    double radiusOfConnection;
};
HypoPosition HypoPositionAt(int i) {
    const double psi = i * Pi / 20;
    const Pt centreC = Polar(d.Stored(HypoO), HypoGuideRadius - HypoRollingRadius, psi);
    const Pt guideK = Polar(d.Stored(HypoO), HypoGuideRadius, psi);
    const Pt startCircleD = Polar(d.Stored(HypoP), HypoRollingRadius, -i * Pi / 5);
    return {centreC, guideK, startCircleD, Polar(centreC, HypoRollingRadius, psi - i * Pi / 5),
            Distance(d.Stored(HypoO), startCircleD)};
}
Pt HypoCurvePoint(int j) { return j == 0 ? d.Stored(HypoS) : HypoPositionAt(j).curvePointE; }

// The circle of connection about O' from the direction of D'_i
// counterclockwise to that of E'_i.  Taken between the points themselves:
// E'_10 and E'_30 lie straight above and below O', where a slope has no
// value.
void HypoConnection(const HypoPosition& at) {
    Select(ThinPen(DarkGreen));
    d.Arc(d.Stored(HypoO), at.radiusOfConnection, at.startCircleD, at.curvePointE);
}

void HypoFigure() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dot(d.Stored(HypoO), HypoGuideRadius);
    d.Circle(d.Stored(HypoP), HypoRollingRadius);
    Select(DashDotPen(Black));
    d.Circle(d.Stored(HypoO), HypoGuideRadius - HypoRollingRadius);
}

// The positions of the hypocycloid, one a press: its last.
constexpr int HypoLastFrame = 40;

void HypoFrame() {
    const int i = ++RollingFrame;
    const HypoPosition at = HypoPositionAt(i);
    WhiteFigureArea(485);
    HypoFigure();
    Select(ThinPen(Green));
    d.Line(d.Stored(HypoO), at.guideK);
    HypoConnection(at);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.Stored(HypoO), d.Stored(HypoP), at.centreC}, 2);
    Select(ThinPen(DarkBlue));
    d.Circle(at.centreC, HypoRollingRadius);
    DivisionMarks(Built.hypoRollingDivisions);
    DivisionMarks(Built.hypoGuideDivisions);
    for (int j = 0; j <= i; ++j) CurveMark(HypoCurvePoint(j));
    Text7_5Page2();
    if (i < HypoLastFrame) HoldStep();
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {510, 40, "Эпициклоидой называется"},
    {500, 60, "траектория точки окружности,"},
    {500, 80, "перекатываемой без скольже-"},
    {500, 100, "ния по направляющей (внешнее"},
    {500, 120, "касание)."},
    {510, 140, "Для построения перекатывае-"},
    {500, 160, "мую и направляющую окруж-"},
    {500, 180, "ности делят на части дугами"},
    {500, 200, "равной длины."},
    {510, 220, "Когда центр подвижной окруж-"},
    {500, 240, "ности попадает на радиус точ-"},
    {500, 260, "ки деления, точку эпициклоиды"},
    {500, 280, "указывает  окружность  связи."},
    {510, 300, "Уравнение  эпициклоиды:"},
    {510, 380, "Для удлинённой или укоро-"},
    {493, 400, "ченной эпициклоиды от точки"},
    {493, 420, "нормальной эпициклоиды по"},
    {493, 440, "соответствующему радиусу"},
    {493, 460, "производящей окружности откла-"},
    {493, 480, "дывают  отрезок  длиной  d."},
};
const TextLine Page2Lines[] = {
    {505, 40, "Гипоциклоидой называется"},
    {490, 60, "траектория точки производящей"},
    {490, 80, "окружности, перекатываемой без"},
    {490, 100, "скольжения по направляющей"},
    {490, 120, "(внутреннее касание)."},
    {505, 140, "Построение выполняется так"},
    {490, 160, "же: обе окружности делят на"},
    {490, 180, "части дугами равной длины и"},
    {490, 200, "проводят окружности связи."},
    {505, 220, "Точку гипоциклоиды находят"},
    {490, 240, "на окружности связи, когда"},
    {490, 260, "центр производящей окружности"},
    {490, 280, "приходит на радиус деления."},
    {505, 300, "Уравнение гипоциклоиды:"},
    {485, 380, "Удлинённые или укороченные  гипо-"},
    {465, 400, "циклоиды называются гипотрохоидами."},
    {486, 420, "При соотношении  радиусов  направ-"},
    {466, 440, "ляющей  и  перекатываемой  окружнос-"},
    {466, 480, "ре  ветви  и  называется  астроидой."},
};

// The formula of a page: two lines in Times italic 22, each phi in the
// Symbol face two units up and the "1" upright, every run after the ink of
// the run before.
const SetFont FormulaItalic = SetFont(FixedHeight(22), Times, Italic);
const SetFont FormulaPhi = SetFont(FixedHeight(22), Symbol, Italic);
const SetFont FormulaOne = SetFont(FixedHeight(22), Times, Regular);
// clang-format off
const SetLine EpiFormula[] = {
    {500, 325, BlueText, {{FormulaItalic, 0, "x = (R + r) cos"}, {FormulaPhi, 5, "j", -2},
                          {FormulaItalic, 5, "− r cos ("}, {FormulaOne, 1, "1"},
                          {FormulaItalic, 5, "+ R / r)"}, {FormulaPhi, 2, "j", -2}}},
    {500, 350, BlueText, {{FormulaItalic, 0, "y = (R + r) sin"}, {FormulaPhi, 5, "j", -2},
                          {FormulaItalic, 5, "− r sin ("}, {FormulaOne, 1, "1"},
                          {FormulaItalic, 5, "+ R / r)"}, {FormulaPhi, 2, "j.", -2}}},
};
const SetLine HypoFormula[] = {
    {500, 325, BlueText, {{FormulaItalic, 0, "x = (R − r) cos"}, {FormulaPhi, 5, "j", -2},
                          {FormulaItalic, 5, "+ r cos ("}, {FormulaOne, 1, "1"},
                          {FormulaItalic, 5, "− R / r)"}, {FormulaPhi, 2, "j,", -2}}},
    {500, 350, BlueText, {{FormulaItalic, 0, "y = (R − r) sin"}, {FormulaPhi, 5, "j", -2},
                          {FormulaItalic, 5, "+ r sin ("}, {FormulaOne, 1, "1"},
                          {FormulaItalic, 5, "− R / r)"}, {FormulaPhi, 2, "j.", -2}}},
};
// clang-format on
// The line of the astroid's ratio: the ratio in blue italic after the ink
// of "тей", the words after it, each two blanks on as the lines about it.
const SetFont RatioBody = SetFont(PageBody, Times, Regular);
const SetFont RatioFont = SetFont(FixedHeight(22), Times, Italic);
// clang-format off
const SetLine RadiusRatio[] = {
    {466, 460, BlackText, {{RatioBody, 0, "тей"},
                           {RatioFont, 8, "R = 4r", 0, BlueText},
                           {RatioBody, 8, "гипоциклоида имеет четы-"}}},
};
// clang-format on

// A page: the blue title and the formula, then the text in black, whose
// height the labels of later steps take.
const TextLine Page1Title[] = {{600, 15, "Эпициклоида"}};
const PageDescription Page1Head = {.height = FixedHeight(24),
                                   .colour = BlueText,
                                   .lines = Page1Title,
                                   .setLines = EpiFormula};
const PageDescription Page1Rest = {.height = PageBody,
                                   .colour = BlackText,
                                   .lines = Page1Lines,
                                   .setsTextFontHeight = true};
MORLIN_PAGE("7.5", Page1Head);
MORLIN_PAGE("7.5", Page1Rest);

// The same for the hypocycloid, and the ratio of the astroid in blue after
// the text; black again after.
const TextLine Page2Title[] = {{590, 15, "Гипоциклоида"}};
const PageDescription Page2Head = {.height = FixedHeight(24),
                                   .colour = BlueText,
                                   .lines = Page2Title,
                                   .setLines = HypoFormula};
const PageDescription Page2Rest = {.height = PageBody,
                                   .colour = BlackText,
                                   .lines = Page2Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .setLines = RadiusRatio};
MORLIN_PAGE("7.5", Page2Head);
MORLIN_PAGE("7.5", Page2Rest);

}  // namespace

void Text7_5Page1() {
    PrintPage(Page1Head);
    PrintPage(Page1Rest);
}

void Text7_5Page2() {
    PrintPage(Page2Head);
    PrintPage(Page2Rest);
}

namespace {

void EpiGiven() {
    SetCaption("    7.5  Эпициклоида,  гипоциклоида");
    ConstructEpicycloid();
    EpiOutlines();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O, P}, 2);
    Text7_5Page1();
}

void EpiDivisions() {
    d.Line(ThinPen(Green), O, P);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O, P}, 2);
    DivisionMarks(Built.epiRollingDivisions);
    d.Dot(T, Red);
}

void GuideDivisions() {
    DivisionMarks(Built.epiGuideDivisions, 1);
    RollingFrame = 1;
}

// The positions of the epicycloid come in groups: the last step of a group
// sends the next press back to the group's frame before it until the
// rolling circle has reached the group's last frame.
void RepeatGroup(int lastFrame) {
    if (RollingFrame < lastFrame) GoToStep(EpiFrame);
}
void Radii13() {
    EpiRadii();
    RepeatGroup(7);
}
void Connection15() {
    EpiConnection();
    RepeatGroup(10);
}
void Radii23() {
    EpiRadii();
    RepeatGroup(17);
}
void Connection25() {
    EpiConnection();
    RepeatGroup(20);
}

void EpiCurve() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Path(Built.epiTrace);
    d.Dot(T, Red);
}

void Epicycloid() {
    WhiteFigureArea(490);
    EpiOutlines();
    Select(ThickPen(Red));
    Select(ColorBrush(Red));
    d.Path(Built.epiTrace);
    d.Dot(T, Red);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O, P}, 2);
}

void HypoGiven() {
    ConstructHypocycloid();
    ClearScreen();
    HypoFigure();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {HypoO, HypoP}, 2);
    d.Dot(HypoS, Red);
    Text7_5Page2();
}

void HypoDivisions() {
    DivisionMarks(Built.hypoRollingDivisions);
    DivisionMarks(Built.hypoGuideDivisions);
    RollingFrame = 1;
}

void HypoFirstFrame() {
    const HypoPosition at = HypoPositionAt(1);
    Select(ThinPen(Green));
    d.Line(d.Stored(HypoO), at.guideK);
    HypoConnection(at);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {at.centreC}, 2);
    Select(ThinPen(DarkBlue));
    d.Circle(at.centreC, HypoRollingRadius);
    d.Dots(ThinPen(Red), ColorBrush(White), {at.startCircleD, at.guideK});
    d.Dot(at.curvePointE, Red);
}

void HypoCurve() {
    d.Line(ThinPen(White), d.Stored(HypoO), HypoPositionAt(RollingFrame).guideK);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {HypoO, HypoP}, 2);
    Select(ThinPen(Red));
    d.Path(Built.hypoTrace);
}

void Hypocycloid() {
    WhiteFigureArea(485);
    HypoFigure();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {HypoO, HypoP}, 2);
    Select(ThickPen(Red));
    d.Path(Built.hypoTrace);
    d.Dot(HypoS, Red);
    Text7_5Page2();
}

// clang-format off
const StepRoutine Steps[] = {
    EpiGiven, EpiDivisions, GuideDivisions, EpiFirstFrame,
    EpiConnection, EpiRadii, EpiFrame, EpiConnection, EpiFrame, EpiConnection,
    EpiRadii, EpiFrame, EpiConnection, Radii13, EpiFrame, Connection15,
    EpiFrame, EpiConnection, EpiRadii, EpiFrame, EpiConnection, EpiFrame,
    EpiConnection, Radii23, EpiFrame, Connection25,
    EpiCurve, Epicycloid, HypoGiven, HypoDivisions, HypoFirstFrame, HypoFrame, HypoCurve, Hypocycloid,
};
// clang-format on

}  // namespace

void Illustration7_5() { RunStep(Steps); }
