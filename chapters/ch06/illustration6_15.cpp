// Illustration 6.15: in the plane of triangle ABC, through A, a line at the
// distance d from the line m.  The lines at distance d from m touch the
// cylinder of radius d about m.  A new frontal plane parallel to m shows it
// in true length, a new horizontal plane perpendicular to it shows it as a
// point: the cylinder becomes the circle of radius d, the answer the tangent
// from A'2, and its crossing 1 with BC is carried back to every view.
#include "chapters/ch06/ch06.h"

#include <cmath>

namespace {

// ---------------------------------------------------------------- givens
// The triangle ABC and the ends U, V of the line m (x, plan y, front z, in
// design units); the distance d; the axis X at AxisY, drawn to AxisRight.
constexpr Pt3 GivenB = {35, 275, 155};
constexpr Pt3 GivenA = {120, 265, 50};
constexpr Pt3 GivenC = {245, 315, 115};
constexpr Pt3 GivenU = {80, 390, 60};
constexpr Pt3 GivenV = {200, 240, 140};
constexpr double DistanceD = 53;
constexpr double AxisY = 210;
constexpr double AxisRight = 270;
// The new axis X1, parallel to m': C's foot on it stands at X1FootCX, and
// it runs X1BeforeFootC back and X1AfterFootC on from that foot.
constexpr double X1FootCX = 260;
constexpr double X1BeforeFootC = 200;
constexpr double X1AfterFootC = 60;
// The new axis X2, square to m''1: m's foot on it lies X2FromV beyond V''1,
// and it runs X2HalfLength to either side of that foot.
constexpr double X2FromV = 110;
constexpr double X2HalfLength = 90;
// The sought line n is drawn from A through 1 to this multiple of A1, in
// each view.
constexpr double NReachNewPlan = 1.5;
constexpr double NReachNewFront = 1.5;
constexpr double NReachPlan = 2.1;
constexpr double NReachFront = 1.6;
// The radius d of the circle m'2 is marked at this angle (degrees).
constexpr double RadiusMarkDegrees = 150;
// The rule under the task starts here and runs to the window's edge.
constexpr Pt TaskRuleStart = {489, 75};

// ---------------------------------------------------------- the points
// The given points B, A, C and the ends U, V of m; the point 1 of BC on the
// sought line; T, where the tangent from A'2 touches the circle about m'2;
// the ends of the new axes, kept with the feet on them.
enum : int { B, A, C, U, V, Point1, T, X1Start, X1End, X2Start, X2End, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The two new systems: the points on the first new frontal plane (B''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (B'2) with their feet on the axis X2.  The whole of m projects to the
// point m'2, kept at V, as is its foot on X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
// The sheet: the axes, links and leaders drawn between stored points.
const View sheet(DesignUnits);

// The slopes of m' (the links into the first new system) and of m''1 (into
// the second).
double MPlanSlope() { return plan.Slope(U, V); }
double MNewFrontSlope() { return newFront.Slope(U, V); }

// Every further point from the givens: X1 and the new frontal views, X2 and
// the new horizontal views, the tangent from A'2 to the circle of radius d
// about m'2 and its crossing 1 with B'2C'2, carried back to every view.
void Construct() {
    P[B] = GivenB;
    P[A] = GivenA;
    P[C] = GivenC;
    P[U] = GivenU;
    P[V] = GivenV;
    const double mPlan = MPlanSlope();
    footOnX1.Set(C, PointAtX(plan.Stored(C), -1 / mPlan, X1FootCX));
    footOnX1.Set(X1Start, PointAlong(footOnX1.Stored(C), mPlan, X1BeforeFootC, SmallerX));
    footOnX1.Set(X1End, PointAlong(footOnX1.Stored(C), mPlan, X1AfterFootC, LargerX));
    for (int i : {B, A, U, V}) footOnX1.Set(i, Meet(plan.Stored(i), -1 / mPlan, footOnX1.Stored(X1Start), mPlan));
    for (int i : {B, A, C, U, V}) newFront.Set(i, PointAlong(footOnX1.Stored(i), -1 / mPlan, AxisY - P[i].z, LargerX));
    const double mNewFront = MNewFrontSlope();
    footOnX2.Set(V, PointAlong(newFront.Stored(V), mNewFront, X2FromV, LargerX));
    footOnX2.Set(X2Start, PointAlong(footOnX2.Stored(V), -1 / mNewFront, X2HalfLength, SmallerX));
    footOnX2.Set(X2End, PointAlong(footOnX2.Stored(V), -1 / mNewFront, X2HalfLength, LargerX));
    for (int i : {B, A, C})
        footOnX2.Set(i, Meet(newFront.Stored(i), mNewFront, footOnX2.Stored(X2End), -1 / mNewFront));
    for (int i : {B, A, C, V})
        newPlan.Set(i,
                    PointAlong(footOnX2.Stored(i), mNewFront, Distance(plan.Stored(i), footOnX1.Stored(i)), LargerX));
    const Pt m2 = newPlan.Stored(V), a2 = newPlan.Stored(A);
    newPlan.Set(T, CircleTangentsFromPoint(m2, DistanceD, a2).b);
    newPlan.Set(Point1, Meet(a2, newPlan.Slope(A, T), newPlan.Stored(B), newPlan.Slope(B, C)));
    newFront.Set(Point1, Meet(newPlan.Stored(Point1), mNewFront, newFront.Stored(B), newFront.Slope(B, C)));
    plan.Set(Point1, Meet(newFront.Stored(Point1), -1 / mPlan, plan.Stored(B), plan.Slope(B, C)));
    front.Set(Point1, PointAtX(front.Stored(B), front.Slope(B, C), P[Point1].x));
}

// The far end of the sought line n as a view draws it: from A through 1 to
// `reach` times A1.
Pt NEnd(const View& v, double reach) { return PointAt(v.Stored(A), v.Stored(Point1), reach); }

// ------------------------------------------------------------ the pages
const TextLine Page1Lines[] = {
    {554, 10, "В пл. ABC  через точку  A  про-"},
    {489, 30, "вести прямую, удалённую от прямой  m"},
    {489, 50, "на  расстояние  d."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {500, 80, "Искомая прямая является касательной"},
    {490, 100, "к  цилиндру  вращения  радиуса  d,"},
    {490, 120, "ось  которого  —  прямая  m."},
    {500, 140, "Если  прямую  m  поставить  в  про-"},
    {488, 160, "ецирующее  положение,  то  и  ци-"},
    {490, 180, "линдр  станет  проецирующим  и"},
    {490, 200, "примет  вид  окружности  ради-"},
    {490, 220, "уса  d,  а  касательная  к  цилиндру"},
    {491, 240, "изобразится  касательной  к  этой"},
    {490, 260, "окружности,  проходящей  через  A."},
    {500, 280, "Отмечаем  точку  пересечения  ка-"},
    {490, 300, "сательной  со  стороной  BC."},
    {500, 320, "Остальное  ясно  из  построения."},
};
// clang-format on
const TextLine Page3Lines[] = {
    {500, 350, "Решений  два,  если  точка  A  удалена"},
    {490, 370, "от  прямой  m  более,  чем  на  d."},
};
// The ρ of the distance follows the words before it, its bracket touching it.
constexpr SetFont Rho = SetFont(FixedHeight(22), Symbol, Regular);
// clang-format off
const SetLine Page3SetLines[] = {
    {500, 390, BlackText, {{RunFont::Body, 0, "Решений  нет,  если"},
                           {Rho, 10, "r", -2}, {RunFont::Body, 1, "(A, m) < d."}}},
    {500, 410, BlackText, {{RunFont::Body, 0, "Решение  одно,  если"},
                           {Rho, 10, "r", -2}, {RunFont::Body, 1, "(A, m) = d."}}},
};
// clang-format on

// Every line of the pages, and the rule under the task, moved by one shift
// of the window's size (PageShift); the task's heading in blue, its lines
// in black, the rule under them (Text6_15Page1).
constexpr Banded PageShift = Shift15(-5, 0, -10);
const TextLine Page1Heading[] = {{490, 10, "Задача:"}};
const PageBlock Page1Rows[] = {{.height = Body6_14, .colour = BlackText, .lines = Page1Lines, .shift = PageShift}};
const PageDescription Page1 = {.height = Body6_14,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .shift = PageShift,
                               .blocks = Page1Rows,
                               .setsTextFontHeight = true};
const PageDescription Page2 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
const PageDescription Page3 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
MORLIN_PAGE("6.15", Page1);
MORLIN_PAGE("6.15", Page2);
MORLIN_PAGE("6.15", Page3);

// ----------------------------------------------------- drawn by the steps
// The names of the points in each view (the text's corner from the point),
// in italics; the indices of the new systems beside them, upright; the axes'
// names at their ends.
const LabelInView GivenNames[] = {{&front, {U, -16, -18, "m''"}}, {&plan, {U, -18, 3, "m'"}},
                                  {&front, {B, -22, -10, "B''"}}, {&front, {A, -16, -18, "A''"}},
                                  {&front, {C, -5, -20, "C''"}},  {&plan, {B, -22, -10, "B'"}},
                                  {&plan, {A, -18, -18, "A'"}},   {&plan, {C, 5, -16, "C'"}}};
const TableLabel NewFrontNames[] = {{U, 12, -25, "m''"}, {B, -22, 0, "B''"}, {A, -16, 2, "A''"}, {C, 7, -13, "C''"}};
const TableLabel NewFrontIndices[] = {{U, 24, -15, "1"}, {B, -11, 10, "1"}, {A, -6, 12, "1"}, {C, 17, -3, "1"}};
const TableLabel NewPlanNames[] = {{V, 8, -5, "m'"}, {B, -22, -12, "B'"}, {A, -12, -30, "A'"}, {C, 7, -3, "C'"}};
const TableLabel NewPlanIndices[] = {{B, -12, -2, "2"}, {C, 17, 7, "2"}, {A, -2, -20, "2"}, {V, 20, 5, "2"}};
const TableLabel X1Name[] = {{X1Start, -13, 3, "X"}}, X1Index[] = {{X1Start, 0, 13, "1"}};
const TableLabel X2Name[] = {{X2End, -23, 3, "X"}}, X2Index[] = {{X2End, -10, 13, "2"}};
// The point 1 in each view: its name and, in the new systems, its index.
const TableLabel NewPlanName1[] = {{Point1, 3, -18, "1'"}}, NewPlanIndex1[] = {{Point1, 11, -9, "2"}};
const TableLabel NewFrontName1[] = {{Point1, 10, 27, "1''"}}, NewFrontIndex1[] = {{Point1, 16, 36, "1"}};
const TableLabel PlanName1[] = {{Point1, -4, 4, "1'"}};
const TableLabel FrontName1[] = {{Point1, 5, 2, "1''"}};
// The heights of the names: a point's and an axis's name and their
// indices; the point 1's name and index, smaller.
constexpr double NameHeight = 19, IndexHeight = 14, Name1Height = 16, Index1Height = 13;
// A point's names in a view: a name in italics and its index upright.
void Names(const View& v, std::span<const TableLabel> names, std::span<const TableLabel> indices = {}) {
    SelectTextColour(BlackText);
    v.Labels(NameHeight, Times, Italic, names);
    v.Labels(IndexHeight, Times, Regular, indices);
}
// The names of an axis of projection: X upright and its index.
void AxisNames(const View& v, std::span<const TableLabel> name, std::span<const TableLabel> index) {
    SelectTextColour(BlackText);
    v.Labels(NameHeight, Times, Regular, name);
    v.Labels(IndexHeight, Times, Regular, index);
}
// The point 1's name and its index.
void NamesOf1(const View& v, std::span<const TableLabel> name, std::span<const TableLabel> index = {}) {
    SelectTextColour(BlackText);
    v.Labels(Name1Height, Times, Regular, name);
    v.Labels(Index1Height, Times, Regular, index);
}

// The shelves in ThinPen(Black) that the names d and 1''1 stand on: from the
// point up by `rise`, then `run` across; d's name at `name` from its point.
struct Shelf {
    Pt rise;
    double run;
};
constexpr Shelf RadiusShelf = {{-30, -30}, -20};
constexpr Pt RadiusNameOffset = {-42, -49};
constexpr Shelf Point1Shelf = {{5, 50}, 20};
void ShelfLeader(Pt p, Shelf shelf) {
    const Pt q = p + shelf.rise;
    sheet.Path(ThinPen(Black), {p, q, q + Pt{shelf.run, 0}});
}

void OutlineBAC(const View& v) { v.Path(ThickPen(DarkBlue), {B, A, C, B}); }
// The given plane and line, as the task and the answer show them.
void GivenData() {
    OutlineBAC(front);
    OutlineBAC(plan);
    front.Line(ThickPen(DarkBlue), U, V);
    plan.Line(ThickPen(DarkBlue), U, V);
}
void NamesOfGivenData() {
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, GivenNames);
}
// The sought line n in a view, from A through 1 to `reach` times A1.
void SoughtLine(const View& v, double reach, Colour colour) {
    sheet.Line(ThickPen(colour), v.Stored(A), NEnd(v, reach));
}

}  // namespace

void Text6_15Page1() {
    if (!PrintPage(Page1)) return;
    // The rule under the task follows the page's lines by their shift.
    sheet.ShiftedWithPage(PageShift).Line(ThinPen(DarkBlue), TaskRuleStart, WindowEdge::Right);
}
void Text6_15Page2() { PrintPage(Page2); }
void Text6_15Page3() { PrintPage(Page3); }

namespace {

void GivenPlaneLineAndPoint() {
    SetCaption("   6.15  Дистантная  прямая  в  плоскости");
    Construct();
    GivenData();
    sheet.ProjectionAxis(AxisY, AxisRight);
    NamesOfGivenData();
    Text6_15Page1();
}

void FirstNewAxis() {
    footOnX1.Line(ThinPen(Black), X1Start, X1End);
    AxisNames(footOnX1, X1Name, X1Index);
    PrintPage(Page2);
}

void NewFrontalViews() {
    for (int i : {B, A, C, U, V}) {
        TwoViewLink(LinkPen, front, plan, i);
        sheet.Line(LinkPen, plan.Stored(i), newFront.Stored(i));
    }
    OutlineBAC(newFront);
    newFront.Line(ThickPen(DarkBlue), U, V);
    Names(newFront, NewFrontNames, NewFrontIndices);
}

void SecondNewAxis() {
    footOnX2.Line(ThinPen(Black), X2Start, X2End);
    AxisNames(footOnX2, X2Name, X2Index);
}

void NewPlanViews() {
    for (int i : {B, A, C, V}) sheet.Line(LinkPen, newFront.Stored(i), newPlan.Stored(i));
    OutlineBAC(newPlan);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {V}, 2);
    Names(newPlan, NewPlanNames, NewPlanIndices);
}

void CircleOfRadiusD() {
    const Pt radiusMark = PolarPoint(newPlan.Stored(V), DistanceD, DistanceD, RadiusMarkDegrees);
    sheet.Circle(ThickPen(Teal), newPlan.Stored(V), DistanceD);
    ShelfLeader(radiusMark, RadiusShelf);
    SelectTextColour(BlackText);
    sheet.Labels(NameHeight, Times, Italic, {{radiusMark, RadiusNameOffset.x, RadiusNameOffset.y, "d"}});
}

void TangentInNewPlan() {
    SoughtLine(newPlan, NReachNewPlan, Red);
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {Point1, T, A}, 3);
    NamesOf1(newPlan, NewPlanName1, NewPlanIndex1);
}

void LineInNewFront() {
    sheet.Line(LinkPen, newPlan.Stored(Point1), newFront.Stored(Point1));
    SoughtLine(newFront, NReachNewFront, Red);
    ShelfLeader(newFront.Stored(Point1), Point1Shelf);
    sheet.Dots(ThinPen(Red), ColorBrush(White), {newPlan.Stored(Point1), newFront.Stored(Point1), newFront.Stored(A)});
    NamesOf1(newFront, NewFrontName1, NewFrontIndex1);
}

void LineInPlan() {
    sheet.Line(LinkPen, newFront.Stored(Point1), plan.Stored(Point1));
    SoughtLine(plan, NReachPlan, Red);
    sheet.Dots(ThinPen(Red), ColorBrush(White), {newFront.Stored(Point1), plan.Stored(Point1), plan.Stored(A)});
    NamesOf1(plan, PlanName1);
}

void LineInFront() {
    sheet.Line(LinkPen, plan.Stored(Point1), front.Stored(Point1));
    SoughtLine(front, NReachFront, Red);
    sheet.Dots(ThinPen(Red), ColorBrush(White), {front.Stored(Point1), plan.Stored(Point1), front.Stored(A)});
    NamesOf1(front, FrontName1);
    PrintPage(Page3);
}

// The given data and the sought line alone, in the given data's blue.
void Answer() {
    ClearScreen();
    GivenData();
    SoughtLine(front, NReachFront, DarkBlue);
    SoughtLine(plan, NReachPlan, DarkBlue);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {front.Stored(Point1), plan.Stored(Point1), front.Stored(A), plan.Stored(A)});
    NamesOf1(front, FrontName1);
    NamesOf1(plan, PlanName1);
    NamesOfGivenData();
    Text6_15Page1();
    PrintPage(Page2);
    PrintPage(Page3);
}

const StepRoutine Steps[] = {
    GivenPlaneLineAndPoint, FirstNewAxis,   NewFrontalViews, SecondNewAxis, NewPlanViews, CircleOfRadiusD,
    TangentInNewPlan,       LineInNewFront, LineInPlan,      LineInFront,   Answer};

}  // namespace

void Illustration6_15() { RunStep(Steps); }
