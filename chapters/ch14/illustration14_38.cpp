// 14.38: the frontal projection of a line b at the distance 20 from the
// point A.  A'B' runs parallel to the axis, so the perpendicular AB is a
// frontal line: the circle about A'' meets the link line of B' in B''1 and
// B''2, and the tangents there are the two solutions b''1, b''2.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace line_at_distance {
PointTable<PointCount> P;
}  // namespace line_at_distance
using namespace line_at_distance;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from and the design units of a
// unit of the construction; A on GroundY in the front, ADepth below it in
// the plan; b' by its start from A' and its end (its x from the start, its
// depth from A'); all in units of the construction.
constexpr double GroundY = 210, LeftX = 150, Unit = 1.7;
constexpr double ADepth = 160;
constexpr Pt BStartFromA = {50, 30}, BEndFrom = {100, -40};
// The circle of the points at the distance R from A drawn this far wider
// than |A'B'|, its arc from ArcAngle down to its mirror; R's leader at
// LeaderAngle, this far past the circle, its shelf and arrowhead; b''2
// drawn from this far right of b''1's start to this far short of b''s end;
// the right-angle signs: their sides and dots.
constexpr double RadiusPastB = 30, ArcAngle = 120, LeaderAngle = 105, LeaderPast = 35, ShelfLength = 65,
                 ArrowLength = 10;
constexpr double B2StartPast = 10, B2EndShort = 40, SignSide = 13, SignDot = 2;


// The table in design units: X, Y the horizontal view, X, Z the frontal.

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Read off the table: the radius of the circle drawn about A''.
double Radius() { return P[B].x - P[A].x + RadiusPastB; }

// -------------------------------------------------------------- construction
// B' on b' level with A'; B''1 and B''2 on the circle about A'' plumb over
// B'; b''1 and b''2 through them perpendicular to A''B''1 and A''B''2.
void Construct() {
    P[A] = {LeftX, GroundY + ADepth * Unit, GroundY};
    plan.Set(BStart, P[A].x + BStartFromA.x * Unit, P[A].y + BStartFromA.y * Unit);
    plan.Set(BEnd, P[BStart].x + BEndFrom.x * Unit, P[A].y + BEndFrom.y * Unit);
    plan.Set(B, PointAtY(plan.Stored(BStart), plan.Slope(BEnd, BStart), P[A].y));
    const double r = Radius(), bend = r + LeaderPast;
    front.Set(ArcStart, PointOnEllipse(front.Stored(A), r, r, ArcAngle));
    front.Set(ArcEnd, MirrorInLevel(front.Stored(ArcStart), P[A].z));
    front.Set(RArrowTip, PointOnEllipse(front.Stored(A), r, r, LeaderAngle));
    front.Set(RLeaderBend, PointOnEllipse(front.Stored(A), bend, bend, LeaderAngle));
    front.Set(B1, P[B].x, P[A].z + HalfChordAt(r, P[B].x - P[A].x));
    front.Set(B2, MirrorInLevel(front.Stored(B1), P[A].z));
    // b''1 through B''1 perpendicular to A''B''1, b''2 through B''2, its
    // mirror image in A''s level.
    const double normal1 = -1 / front.Slope(A, B1), normal2 = -1 / front.Slope(A, B2);
    front.PointAtX(BStart, B1, normal1, P[BStart].x);
    front.PointAtX(B1End, B1, normal1, P[BEnd].x - B2EndShort);
    front.PointAtX(B2Start, B2, normal2, P[BStart].x + B2StartPast);
    front.PointAtX(B2End, B2, normal2, P[BEnd].x - B2EndShort);
}

// -------------------------------------------------------------------- steps


// clang-format off
const SetLine Page1[] = {
    {458, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Найти  фронтальную  проекцию")}},
    {470, 30, BlackText, {{RunFont::Body, 0, "прямой  "}, WithinBlanks(RunFont::Italic, "a", 0, GivenBlue),
                          {RunFont::Body, 1, ",  если  расстояние  от"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "точки  "}, WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  до  прямой  "),
                          WithinBlanks(RunFont::Italic, "a", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  равно  "),
                          WithinBlanks(RunFont::Italic, "|AB| =", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " 20.", 0, GivenBlue)}},
    {480, 70, BlackText, {{RunFont::Body, 0, "Сколько  возможно  решений?"}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {483, 105, BlackText, {{RunFont::Body, 0, "Расстояние  от  точки  до  прямой"}}},
    {460, 125, BlackText, {{RunFont::Body, 0, "равно  длине  перпендикуляра,  опу-"}}},
    {460, 145, BlackText, {{RunFont::Body, 0, "щенного  из  точки  на  прямую.  Здесь"}}},
    {460, 165, BlackText, {{RunFont::Body, 0, "этот  перпендикуляр  –  фронталь  (его"}}},
    {460, 185, BlackText, {{RunFont::Body, 0, "горизонтальная  проекция  параллель-"}}},
    {460, 205, BlackText, {{RunFont::Body, 0, "на  оси),  и  на  фронтальной  проекции"}}},
    {460, 225, BlackText, {{RunFont::Body, 0, "он  виден  в  натуральную  величину."}}},
    {460, 250, BlackText, {{RunFont::Body, 0, "1)  Из  центра  "}, WithinBlanks(RunFont::Italic, "A''"),
                           WithinBlanks(RunFont::Body, "  проводим  окруж-")}},
    {460, 270, BlackText, {{RunFont::Body, 0, "ность  радиуса  "}, WithinBlanks(RunFont::Italic, "R"),
                           WithinBlanks(RunFont::Body, " = 20;")}},
    {460, 295, BlackText, {{RunFont::Body, 0, "2)  линия  связи  из  точки  "},
                           WithinBlanks(RunFont::Italic, "B'"), WithinBlanks(RunFont::Body, "  пере-")}},
    {460, 315, BlackText, {{RunFont::Body, 0, "секает  окружность  в  точках  "},
                           WithinBlanks(RunFont::Italic, "B''"), {RunFont::Index, 1, "1", 10},
                           {RunFont::Body, 1, ","}, WithinBlanks(RunFont::Italic, "  B''"),
                           {RunFont::Index, 1, "2", 10}, {RunFont::Body, 1, ";"}}},
    {460, 340, BlackText, {{RunFont::Body, 0, "3)  касательные  "}, WithinBlanks(RunFont::Italic, "b''"),
                           {RunFont::Index, 1, "1", 10}, {RunFont::Italic, 1, ",  b''"},
                           {RunFont::Index, 1, "2", 10}, WithinBlanks(RunFont::Body, "  к  окружности  в")}},
    {460, 360, BlackText, {{RunFont::Body, 0, "этих  точках  –  два  решения."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(458, 97)});
MORLIN_PAGE("14.38", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.38", Page2Text);

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {A, -25, -12, "A''"}},
                                  {&plan, {A, -22, -12, "A'"}},
                                  {&plan, {B, 9, -5, "B'"}},
                                  {&plan, {BEnd, -48, 5, "b'"}}};
const LabelInView SphereOfRadius20Names[] = {{&front, {RLeaderBend, -55, -22, "R = 20"}}};
const LabelInView PointsB1B2Names[] = {{&front, {B1, 5, -3, "B''"}}, {&front, {B2, 5, -20, "B''"}}};
const LabelInView PointsB1B2Indices[] = {{&front, {B1, 17, 7, "1"}}, {&front, {B2, 17, -10, "2"}}};

void Given() {
    Construct();
    SetCaption("    14.38  Найти  фронтальную  проекцию  прямой");
    plan.Line(ThickPen(DarkBlue), BStart, BEnd);   // b'
    TwoViewLink(ThickPen(Green), front, plan, A);  // the link line of A
    plan.Line(ThinPen(Red), A, B);                 // A'B'
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_38Page1();
}

void SphereOfRadius20() {
    Select(ThickPen(Red));
    const double r = Radius();
    front.Arc(front.Stored(A), r, r, front.Stored(ArcStart), front.Stored(ArcEnd));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    front.Path({front.Stored(A), front.Stored(RLeaderBend),
                Pt{P[RLeaderBend].x - ShelfLength, P[RLeaderBend].z}});  // with its shelf
    front.ArrowHead(front.Stored(RArrowTip), front.Slope(A, RArrowTip), ArrowLength, View::BackTowardsLargerX,
                    View::WholeHead);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    LabelsInViews(20, Times, Italic, SphereOfRadius20Names);
    Text14_38Page2();
}

void PointsB1B2() {
    LineBetweenViews(ThickPen(Green), plan, B, front, B2);
    Select(ThinPen(DarkBlue));
    plan.Dots({B});
    front.Dots({B1, B2});
    LabelsInViews(20, Times, Italic, PointsB1B2Names);
    LabelsInViews(15, Times, Regular, PointsB1B2Indices);
}

const TableLabel FrontsOfBFrontNames[] = {{B1End, 0, 7, "b''"}, {B2End, -2, -30, "b''"}};
const TableLabel FrontsOfBFrontLabels[] = {{B1End, 9, 17, "1"}, {B2End, 7, -20, "2"}};
void FrontsOfB() {
    const double k = front.Slope(A, B1);
    front.Line(ThinPen(Red), A, B1);
    front.Line(ThinPen(Red), A, B2);
    front.Line(ThickPen(DarkBlue), BStart, B1End);   // b''1
    front.Line(ThickPen(DarkBlue), B2Start, B2End);  // b''2
    Select(ThinPen(DarkBlue));
    front.Dots({B1, B2, A});
    front.RightAngleSign(SignOnRoots{front.Stored(B1), k, -1 / k, SignSide, {SmallerX, SmallerX, SmallerX}}, SignDot);
    front.RightAngleSign(SignOnRoots{front.Stored(B2), -k, 1 / k, SignSide, {SmallerX, SmallerX, SmallerX}}, SignDot);
    front.Labels(20, Times, Italic, FrontsOfBFrontNames);
    front.Labels(15, Times, Regular, FrontsOfBFrontLabels);
}

const StepRoutine Steps[] = {Given, SphereOfRadius20, PointsB1B2, FrontsOfB};

}  // namespace

void Text14_38Page1() { PrintPage(Page1Text); }
void Text14_38Page2() { PrintPage(Page2Text); }

void Illustration14_38() { RunStep(Steps); }
