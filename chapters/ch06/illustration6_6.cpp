// Illustration 6.6: the generators of an oblique cone inclined at a given
// angle alpha to the horizontal plane.  A right circular cone with the same
// apex, whose generators all make the angle alpha with П1, meets the given
// cone in the answer: the crossings 1 and 2 of the two base circles give the
// generators S1 and S2.
#include "chapters/ch06/ch06.h"

#include <cmath>

namespace {

// The construction in design units, drawn through one Drawing.
const View Views(DesignUnits);
// The apex S and the crossings 1 and 2 of the two cones' bases (on the
// horizontal plane), seen through the plan and the front.
enum { S, Point1, Point2, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

double Axis, RadiusOfBase, RadiusOfRightCone, SlopeBaseT1, SlopeBaseT2;
int Alpha;
Pt BaseCentre, T1, T2, RightConeBaseEnd, M;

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
constexpr Banded BodyHeight = TwoLevelHeightScaledFrom(20, 21, 19.5);
constexpr Banded AlphaHeight = FixedHeight(23);
constexpr SetFont Body = SetFont(BodyHeight, Times, Regular);
constexpr SetFont AlphaFont = SetFont(AlphaHeight, Symbol, Regular);
constexpr SetFont IndexFont = SetFont(FixedHeight(15), Times, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {485, 485, 20, BlackText, {{Body, 0, "Задача:", 0, BlueText}, {Body, 5, "Построить образующие конуса,"}}},
    {485, 485, 43, BlackText, {{Body, 0, "наклонённые  под углом"},
                               {AlphaFont, 10, "a", -3, RedText},
                               {Body, 10, "к горизон-"}}},
};
// clang-format on
const PageBlock Page1Rows[] = {{BodyHeight, BlackText, Page1Lines}};
const PageDescription Page1 = {.height = AlphaHeight,
                               .colour = RedText,
                               .lines = {},
                               .face = Symbol,
                               .runs = Page1Rows,
                               .setLines = Page1SetLines};
const PageBlock Page2Rows[] = {{BodyHeight, BlackText, Page2Lines}};
// clang-format off
const SetLine Page2SetLines[] = {
    {485, 485, 163, BlackText, {{Body, 0, "нены  под  углом"},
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
                               .runs = Page2Rows,
                               .setLines = Page2SetLines};
const PageDescription Page3 = {.height = BodyHeight,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("6.6", Page1);
MORLIN_PAGE("6.6", Page2);
MORLIN_PAGE("6.6", Page3);

void FrontalTriangle() {
    Views.Line(Pt{BaseCentre.x - RadiusOfBase, Axis}, Pt{BaseCentre.x + RadiusOfBase, Axis});
    Views.PathTo(front.Stored(S));
    Views.PathTo(Pt{BaseCentre.x - RadiusOfBase, Axis});
}
void VisibleBase() { Views.CircleArc(BaseCentre, RadiusOfBase, SlopeBaseT1, SlopeBaseT2, FirstToFirst); }
void HiddenBase() { Views.CircleArc(BaseCentre, RadiusOfBase, SlopeBaseT2, SlopeBaseT1, FirstToFirst); }
void Tangents() {
    Views.Line(plan.Stored(S), T1);
    Views.Line(plan.Stored(S), T2);
}
void AngleArc() {
    Select(ThinPen(Red));
    Views.CircleArc(RightConeBaseEnd, 35, std::tan(Radians(Alpha)), 0, SecondToSecond);
}
void AlphaLabel() {
    SelectTextColour(RedText);
    LabelFont(23, Symbol, Regular);
    Views.Label(RightConeBaseEnd, -50, -33, "a");
    ReleaseFont();
}
void ApexLabels() {
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{front.Stored(S), 8, -10, "S''"}, {plan.Stored(S), 8, -12, "S'"}});
}
void FrontalAnswerLabels() { front.Labels(16, Times, Regular, {{Point1, 4, 3, "1''"}, {Point2, 4, 3, "2''"}}); }

}  // namespace

// The α and the heading lead TextFontHeight, which is the body's.
void Text6_6Page1() {
    if (TextHidden) return;
    TextFontHeight = static_cast<short>(BodyHeight.Height());
    Select(ThinPen(DarkBlue));
    Views.LineToRightEdge(Pt{485, 93});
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
    Axis = 190;
    BaseCentre = {120, Axis + 140};
    RadiusOfBase = 100;
    P[S] = {238, Axis + 175, Axis - 180};
    Alpha = 48;
    // The apex's plan lies outside the base, so both tangent points exist.
    const Crossings tangents = TangentPointsFromPoint(BaseCentre, RadiusOfBase, plan.Stored(S));
    if (tangents.count != 0) {
        T1 = tangents.a;
        T2 = tangents.b;
    }
    SlopeBaseT1 = Slope(T1, BaseCentre);
    SlopeBaseT2 = Slope(T2, BaseCentre);
    Views.ProjectionAxis(Axis, 420);
    Select(ThickPen(DarkBlue));
    FrontalTriangle();
    VisibleBase();
    Tangents();
    Select(DashedPen(Blue));
    HiddenBase();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 2);
    front.Dots({S}, 2);
    ApexLabels();
    Text6_6Page1();
}

void AuxiliaryConeOfTheAngle() {
    RadiusOfRightCone = (Axis - P[S].z) / std::tan(Radians(Alpha));
    RightConeBaseEnd = {P[S].x + RadiusOfRightCone, Axis};
    Select(ThinPen(Red));
    Views.Line(front.Stored(S), Pt{P[S].x - RadiusOfRightCone, Axis});
    Views.PathTo(RightConeBaseEnd);
    Views.PathTo(front.Stored(S));
    AngleArc();
    Views.EllipseOutline(plan.Stored(S), RadiusOfRightCone);
    plan.Dots({S}, 2);
    front.Dots({S}, 2);
    AlphaLabel();
    Text6_6Page2();
}

void BasesMeet() {
    const Crossings points12 = IntersectCircles(plan.Stored(S), RadiusOfRightCone, BaseCentre, RadiusOfBase);
    P[Point1] = {points12.a.x, points12.a.y, Axis};
    P[Point2] = {points12.b.x, points12.b.y, Axis};
    Select(ColorBrush(Red));
    plan.Dots({Point1}, 3);
    plan.Dots({Point2}, 3);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, {{Point1, -14, 2, "1'"}, {Point2, -13, -19, "2'"}});
    Text6_6Page3();
}

void GeneratorsInPlan() {
    plan.Line(ThickPen(Red), S, Point1);
    plan.Line(ThickPen(Red), S, Point2);
    plan.Dots(ThinPen(Red), ColorBrush(White), {S}, 2);
}

void PointsInFront() {
    Views.Line(ThinPen(DarkGreen), front.Stored(Point1), plan.Stored(Point1));
    Views.Line(ThinPen(DarkGreen), front.Stored(Point2), plan.Stored(Point2));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    front.Dots({Point1, Point2}, 3);
    plan.Dots({Point1, Point2}, 3);
    SelectTextColour(BlackText);
    FrontalAnswerLabels();
}

void GeneratorsInFront() {
    front.Line(ThickPen(Red), S, Point1);
    front.Line(DashedPen(Red), S, Point2);
    front.Dots(ThinPen(Red), ColorBrush(White), {S}, 2);
}

void Answer() {
    M = {0.25 * P[S].x + 0.75 * RightConeBaseEnd.x, 0.25 * P[S].z + 0.75 * Axis};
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
    Select(ThinPen(DarkBlue));
    plan.Dots({S}, 2);
    front.Dots({S}, 2);
    front.Dots({Point1, Point2}, 3);
    plan.Dots({Point1, Point2}, 3);
    Select(ThinPen(Red));
    Views.Line(M, RightConeBaseEnd);
    Views.PathTo(Pt{RightConeBaseEnd.x - 60, Axis});
    AngleArc();
    AlphaLabel();
    ApexLabels();
    plan.Labels(16, Times, Regular, {{Point1, -14, 2, "1'"}, {Point2, -12, -19, "2'"}});
    FrontalAnswerLabels();
    Text6_6Page1();
    Text6_6Page2();
    Text6_6Page3();
}

const StepRoutine Steps[] = {GivenConeAndAngle, AuxiliaryConeOfTheAngle, BasesMeet, GeneratorsInPlan,
                             PointsInFront,     GeneratorsInFront,       Answer};

}  // namespace

void Illustration6_6() { RunStep(Steps); }
