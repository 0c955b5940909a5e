// Illustration 6.6: the generators of an oblique cone inclined at a given
// angle alpha to the horizontal plane.  A right circular cone with the same
// apex, whose generators all make the angle alpha with П1, meets the given
// cone in the answer: the crossings 1 and 2 of the two base circles give the
// generators S1 and S2.
#include "chapters/ch06/ch06.h"

#include <cmath>

namespace {

// ---------------------------------------------------------------- givens
// The axis X at AxisY, drawn to AxisRight; the cone's base, a circle on the
// horizontal plane (its centre's x, plan y, front z, in design units, and
// its radius), its apex S; the angle alpha in degrees.
constexpr double AxisY = 190;
constexpr double AxisRight = 420;
constexpr Pt3 GivenBaseCentre = {120, AxisY + 140, AxisY};
constexpr double BaseRadius = 100;
constexpr Pt3 GivenS = {238, AxisY + 175, AxisY - 180};
constexpr double AlphaDegrees = 48;
// The arc that marks alpha at the right cone's base, its radius; the
// answer marks it on legs from the base this long back along X and this
// share of the way down the generator from S''.
constexpr double AngleArcRadius = 35;
constexpr double AngleLegLength = 60;
constexpr double AngleLegShare = 0.75;

// ---------------------------------------------------------- the points
// The apex S, the crossings 1 and 2 of the two cones' bases (on the
// horizontal plane), the given base's centre, its ends in the front and
// the touching points T1, T2 of the tangents from S' that outline its plan,
// and the ends of the right cone's base in the frontal plane through S.
enum : int { S, Point1, Point2, BaseCentre, BaseLeft, BaseRight, T1, T2, RightConeLeft, RightConeRight, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The sheet: the axis, arcs and lines between stored points.
const View sheet(DesignUnits);

// The radius of the right cone of apex S whose generators make alpha with
// the horizontal plane.
double RightConeRadius() { return (AxisY - P[S].z) / std::tan(Radians(AlphaDegrees)); }

// Every further point from the givens: the base's outline, the right
// cone's base and the crossings of the two bases.
void Construct() {
    P[S] = GivenS;
    P[BaseCentre] = GivenBaseCentre;
    P[BaseLeft] = GivenBaseCentre - Pt3{BaseRadius, 0, 0};
    P[BaseRight] = GivenBaseCentre + Pt3{BaseRadius, 0, 0};
    // The apex's plan lies outside the base, so both tangent points exist.
    const Crossings tangents = CircleTangentsFromPoint(plan.Stored(BaseCentre), BaseRadius, plan.Stored(S));
    plan.Set(T1, tangents.a);
    plan.Set(T2, tangents.b);
    const double r = RightConeRadius();
    P[RightConeLeft] = Pt3{P[S].x - r, P[S].y, AxisY};
    P[RightConeRight] = Pt3{P[S].x + r, P[S].y, AxisY};
    const Crossings bases = CircleMeetsCircle(plan.Stored(S), r, plan.Stored(BaseCentre), BaseRadius);
    P[Point1] = Pt3{bases.a.x, bases.a.y, AxisY};
    P[Point2] = Pt3{bases.b.x, bases.b.y, AxisY};
}

// ------------------------------------------------------------ the pages
const TextLine Page1Lines[] = {
    {485, 66, "тальной  плоскости  проекций."},
};
const TextLine Page2Lines[] = {
    {505, 103, "Строим  прямой  круговой  конус  с"},
    {485, 123, "вершиной  в  вершине  данного  ко-"},
    {485, 143, "нуса;  все  его  образующие  накло-"},
};
// clang-format off
const TextLine Page3Lines[] = {
    {507, 186, "Конусы  пересекаются  по  пря-"},
    {485, 206, "мым  образующим,  которые  и  яв-"},
    {485, 226, "ляются  решением  задачи."},
    {507, 246, "Количество  образующих-решений"},
    {485, 266, "зависит  от  того,  как  пересека-"},
    {485, 286, "ются  горизонтальные  следы  конусов."},
};
// clang-format on

// The body's height and the red α's, in the Symbol face.  On page 1 the
// statement follows the heading a word space after its ink; on both pages
// the α and the words after it follow the words before them, and the
// subscript of П its letter.
constexpr Banded BodyHeight = Height1Scaled(20, 21, 19.5);
constexpr Banded AlphaHeight = FixedHeight(23);
constexpr SetFont Body = SetFont(BodyHeight, Times, Regular);
constexpr SetFont AlphaFont = SetFont(AlphaHeight, Symbol, Regular);
constexpr SetFont IndexFont = SetFont(FixedHeight(15), Times, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {485, 20, BlackText, {{Body, 0, "Задача:", 0, BlueText}, {Body, 5, "Построить образующие конуса,"}}},
    {485, 43, BlackText, {{Body, 0, "наклонённые  под углом"},
                          {AlphaFont, 10, "a", -3, RedText},
                          {Body, 10, "к горизон-"}}},
};
// clang-format on
const PageBlock Page1Rows[] = {{BodyHeight, BlackText, Page1Lines}};
const PageDescription Page1 = {.height = AlphaHeight,
                               .colour = RedText,
                               .lines = {},
                               .face = Symbol,
                               .blocks = Page1Rows,
                               .setLines = Page1SetLines};
const PageBlock Page2Rows[] = {{BodyHeight, BlackText, Page2Lines}};
// clang-format off
const SetLine Page2SetLines[] = {
    {485, 163, BlackText, {{Body, 0, "нены  под  углом"},
                           {AlphaFont, 10, "a", -3, RedText},
                           {Body, 10, "к  П"},
                           {IndexFont, 1, "1", 9},
                           {Body, 1, "."}}},
};
// clang-format on
const PageDescription Page2 = {.height = AlphaHeight,
                               .colour = RedText,
                               .lines = {},
                               .face = Symbol,
                               .blocks = Page2Rows,
                               .setLines = Page2SetLines};
const PageDescription Page3 = {.height = BodyHeight,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("6.6", Page1);
MORLIN_PAGE("6.6", Page2);
MORLIN_PAGE("6.6", Page3);

// ----------------------------------------------------- drawn by the steps
// The given cone's front, its base's visible and hidden arcs and the
// tangents from S' that outline its plan, each in the pen in force.
void FrontalTriangle() { front.Path({BaseLeft, BaseRight, S, BaseLeft}); }
void VisibleBase() {
    sheet.Arc(plan.Stored(BaseCentre), BaseRadius, plan.Slope(T1, BaseCentre), plan.Slope(T2, BaseCentre),
              FirstToFirst);
}
void HiddenBase() {
    sheet.Arc(plan.Stored(BaseCentre), BaseRadius, plan.Slope(T2, BaseCentre), plan.Slope(T1, BaseCentre),
              FirstToFirst);
}
void Tangents() {
    plan.Line(S, T1);
    plan.Line(S, T2);
}
void RedAngleArc() {
    Select(ThinPen(Red));
    sheet.Arc(front.Stored(RightConeRight), AngleArcRadius, std::tan(Radians(AlphaDegrees)), 0, SecondToSecond);
}
void AlphaLabel() {
    SelectTextColour(RedText);
    LabelFont(23, Symbol, Regular);
    sheet.Label(front.Stored(RightConeRight), -50, -33, "a");
    ReleaseFont();
}
void ApexLabels() {
    SelectTextColour(BlackText);
    sheet.Labels(19, Times, Italic, {{front.Stored(S), 8, -10, "S''"}, {plan.Stored(S), 8, -12, "S'"}});
}
const TableLabel FrontalAnswerLabelsLabels[] = {{Point1, 4, 3, "1''"}, {Point2, 4, 3, "2''"}};
void FrontalAnswerLabels() {
    SelectTextColour(BlackText);
    front.Labels(16, Times, Regular, FrontalAnswerLabelsLabels);
}

}  // namespace

// The α and the heading lead TextFontHeight, which is the body's.
void Text6_6Page1() {
    if (TextHidden) return;
    TextFontHeight = static_cast<short>(BodyHeight.Height());
    Select(ThinPen(DarkBlue));
    sheet.Line(Pt{485, 93}, WindowEdge::Right);
    PrintPage(Page1);
}
void Text6_6Page2() {
    if (TextHidden) return;
    TextFontHeight = static_cast<short>(BodyHeight.Height());
    PrintPage(Page2);
}
void Text6_6Page3() { PrintPage(Page3); }

namespace {

void GivenConeAndAngle() {
    SetCaption("    6.6  Образующие  конуса,  наклонённые  под  заданным  углом");
    Construct();
    sheet.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    FrontalTriangle();
    VisibleBase();
    Tangents();
    Select(DashedPen(Blue));
    HiddenBase();
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.Stored(S), front.Stored(S)}, 2);
    ApexLabels();
    Text6_6Page1();
}

void AuxiliaryConeOfTheAngle() {
    Select(ThinPen(Red));
    front.Path({S, RightConeLeft, RightConeRight, S});
    RedAngleArc();
    sheet.Circle(plan.Stored(S), RightConeRadius());
    sheet.Dots(ThinPen(Red), ColorBrush(White), {plan.Stored(S), front.Stored(S)}, 2);
    AlphaLabel();
    Text6_6Page2();
}

const TableLabel BasesMeetLabels[] = {{Point1, -14, 2, "1'"}, {Point2, -13, -19, "2'"}};
void BasesMeet() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point1, Point2}, 3);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, BasesMeetLabels);
    PrintPage(Page3);
}

void GeneratorsInPlan() {
    plan.Line(ThickPen(Red), S, Point1);
    plan.Line(ThickPen(Red), S, Point2);
    plan.Dots(ThinPen(Red), ColorBrush(White), {S}, 2);
}

void PointsInFront() {
    sheet.Line(ThinPen(DarkGreen), front.Stored(Point1), plan.Stored(Point1));
    sheet.Line(ThinPen(DarkGreen), front.Stored(Point2), plan.Stored(Point2));
    sheet.Dots(ThinPen(Red), ColorBrush(Red),
               {front.Stored(Point1), front.Stored(Point2), plan.Stored(Point1), plan.Stored(Point2)}, 3);
    FrontalAnswerLabels();
}

void GeneratorsInFront() {
    front.Line(ThickPen(Red), S, Point1);
    front.Line(DashedPen(Red), S, Point2);
    front.Dots(ThinPen(Red), ColorBrush(White), {S}, 2);
}

const TableLabel AnswerLabels[] = {{Point1, -14, 2, "1'"}, {Point2, -12, -19, "2'"}};
void Answer() {
    const Pt baseEnd = front.Stored(RightConeRight);
    const Pt legStart = PointAt(front.Stored(S), baseEnd, AngleLegShare);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    FrontalTriangle();
    VisibleBase();
    Tangents();
    front.Line(S, Point1);
    plan.Line(S, Point1);
    plan.Line(S, Point2);
    Select(DashedPen(Blue));
    HiddenBase();
    front.Line(S, Point2);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.Stored(S), front.Stored(S)}, 2);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {front.Stored(Point1), front.Stored(Point2), plan.Stored(Point1), plan.Stored(Point2)}, 3);
    sheet.Path(ThinPen(Red), {legStart, baseEnd, baseEnd - Pt{AngleLegLength, 0}});
    RedAngleArc();
    AlphaLabel();
    ApexLabels();
    plan.Labels(16, Times, Regular, AnswerLabels);
    FrontalAnswerLabels();
    Text6_6Page1();
    Text6_6Page2();
    PrintPage(Page3);
}

const StepRoutine Steps[] = {GivenConeAndAngle, AuxiliaryConeOfTheAngle, BasesMeet, GeneratorsInPlan,
                             PointsInFront,     GeneratorsInFront,       Answer};

}  // namespace

void Illustration6_6() { RunStep(Steps); }
