// Illustration 14.24: the equilateral triangle ABC whose altitude CD lies on
// the horizontal h.  The right-triangle method gives |AB|; the right
// triangle on the hypotenuse |AB| with the leg |AB|/2 gives |CD|; CD being
// horizontal, C'D' ⊥ A'B' shows it undistorted, which gives C' and C''.
// Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace equilateral_altitude {
PointTable<PointCount> P;
}  // namespace equilateral_altitude
using namespace equilateral_altitude;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from and the design units of a
// unit of the construction; A and B by their x from LeftX, their frontal
// y from GroundY and their plan's y below their frontal one, in units of
// the construction.
constexpr double GroundY = 75, LeftX = 120, Unit = 2.4;
constexpr Pt3 AGiven = {0, 155, 30}, BGiven = {90, 140, -15};
// h'' drawn from 5 design units right of A'' to 5 units of the construction
// short of B''; the arc about E drawn where it crosses a circle of this
// radius about K; the ticks on the altitude in pairs, at these shares of its
// length; the dimension of y_A − y_B beside B' (its extension lines a
// little further), its arrowheads' length (on the upright line they take
// the kit's UprightSlope); the right-angle signs: their sides and dots.
constexpr double HStartPastA = 5, HEndShortOfB = 5, KArcRadius = 40;
constexpr double DoubleTickShares[] = {0.5, 0.47};
constexpr double DimensionRightOfB = 35, ExtensionRightOfB = 40, ArrowLength = 12;
constexpr double SignSide = 13, SignDot = 2;


const View plan(DesignUnits, P, Projection::Plan);    // X, Y: the horizontal view
const View front(DesignUnits, P, Projection::Front);  // X, Z: the frontal view

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen AltitudePen = ThickPen(Teal);  // h'' and the lines |CD|
constexpr Pen ExtensionPen = ThinPen(Purple);
constexpr Pen DimensionPen = ThickPen(Purple);

// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Достроить равносторонний тре-", 0, BlackText)}},
    {470, 30, BlackText, {{RunFont::Body, 0, "угольник"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " с высотой"),
                          WithinBlanks(RunFont::Italic, " CD", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " на гори-")}},
    {470, 50, BlackText, {{RunFont::Body, 0, "зонтали"}, WithinBlanks(RunFont::Italic, " h.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 75), .runStyle = Ch14Runs});
MORLIN_PAGE("14.24", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {460, 85, BlackText, {{RunFont::Body, 0, "1) способом  прямоугольного  треуголь-"}}},
    {480, 105, BlackText, {{RunFont::Body, 0, "ника определим длину  стороны  тре-"}}},
    {480, 125, BlackText, {{RunFont::Body, 0, "угольника"}, WithinBlanks(RunFont::Italic, " ABC")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.24", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 150, BlackText, {{RunFont::Body, 0, "2) найдем величину"}, WithinBlanks(RunFont::Italic, " |CD|"),
                           WithinBlanks(RunFont::Body, " как катет пря-")}},
    {480, 170, BlackText, {{RunFont::Body, 0, "моугольного треугольника  с  гипоте-"}}},
    {480, 190, BlackText, {{RunFont::Body, 0, "нузой"}, WithinBlanks(RunFont::Italic, " |AB|"),
                           WithinBlanks(RunFont::Body, " и  катетом"), WithinBlanks(RunFont::Italic, " 0.5|AB|")}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.24", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 215, BlackText, {{RunFont::Body, 0, "3) так как высота"}, WithinBlanks(RunFont::Italic, " CD"),
                           WithinBlanks(RunFont::Body, " лежит на горизон-")}},
    {480, 235, BlackText, {{RunFont::Body, 0, "тали,  то"}, WithinBlanks(RunFont::Italic, " C'D'"),
                           WithinBlanks(RunFont::Symbol, " ^", -1), WithinBlanks(RunFont::Italic, " A'B'"),
                           WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " |C'D'| = |CD|")}},
    {600, 260, BlackText, {{RunFont::Italic, 0, "=>  C'  =>  C''."}}},
    {585, 280, BlackText, {{RunFont::Body, 0, "Решений – два варианта."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = {.sign = 23, .space = RunSpace::OneBlank},
                               .setLines = Page4Runs};
MORLIN_PAGE("14.24", Page4);

// Read off the table: y_A − y_B, a leg of the right triangle on A''B''; half
// its hypotenuse, |AB| / 2; |CD|, the altitude, true on A''K.
double DepthDifference() { return P[A].y - P[B].y; }
double HalfAB() {
    return 0.5 * std::sqrt(DepthDifference() * DepthDifference() + std::pow(P[A].x - P[B].x, 2) +
                           std::pow(P[A].z - P[B].z, 2));
}
double TrueCD() { return Distance(front, K, A); }

// -------------------------------------------------------------- construction
// A given point: its x from LeftX, its frontal y from GroundY and its plan
// below that, in units of the construction.
void GivenPoint(int i, Pt3 p) {
    P[i].x = LeftX + p.x * Unit;
    P[i].z = GroundY + p.z * Unit;
    P[i].y = P[i].z + p.y * Unit;
}
// The pair of ticks from a towards b, at DoubleTickShares, into `into`.
void SetDoubleTick(const View& v, int a, int b, PointFamily into) {
    int k = 0;
    for (const double t : DoubleTickShares) v.PointAt(into(k++), a, b, t);
}

// D the midpoint of AB, where the altitude's horizontal h meets it; E on
// the leg y_A − y_B turned from B'' ⊥ A''B'', so that A''E is |AB|; K on the
// circles of radius |AB| / 2 about E and about the midpoint O of A''E, so
// that A''K is the altitude |CD|; C' at |CD| from D' ⊥ A'B', C'' on h''.
void Construct() {
    GivenPoint(A, AGiven);
    GivenPoint(B, BGiven);
    front.Midpoint(D, A, B);
    plan.Midpoint(D, A, B);
    front.Set(HStart, P[A].x + HStartPastA, P[D].z);
    front.Set(HEnd, P[B].x - HEndShortOfB * Unit, P[D].z);
    front.Set(E, PointAlong(front.Stored(B), -1 / front.Slope(A, B), DepthDifference(), LargerX));
    front.Midpoint(TickE, B, E);
    front.Midpoint(O, A, E);
    const double half = HalfAB();
    front.Set(K, CircleMeetsCircle(front.Stored(O), half, front.Stored(E), half).a);
    const Crossings common = CircleMeetsCircle(front.Stored(K), KArcRadius, front.Stored(E), half);
    front.Set(ArcStart, common.a);
    front.Set(ArcEnd, common.b);
    plan.Set(C, PointAlong(plan.Stored(D), -1 / plan.Slope(A, B), TrueCD(), SmallerX));
    P[C].z = P[D].z;
    SetDoubleTick(plan, D, C, TicksPlanCD);
    SetDoubleTick(front, A, K, TicksTrueCD);
}

// The right-angle signs at B'' (A''B'' and the leg B''E) and at D' (A'B'
// and D'C').
RightAngleCorners SignAtB() {
    const double k = front.Slope(A, B);
    return SignCornersAt(front, B, {k, SmallerX}, {-1 / k, LargerX}, SignSide);
}
RightAngleCorners SignAtD() {
    const double k = plan.Slope(A, B);
    return SignCornersAt(plan, D, {k, SmallerX}, {-1 / k, SmallerX}, SignSide);
}

// -------------------------------------------------------------------- steps
// A pair of ticks kept in the table.
void DoubleTick(const View& v, PointFamily ticks) {
    for (const int tick : ticks) {
        Select(TickPen);
        v.Tick(tick, -4, 7, 4, -7);
    }
}

void LabelCD() { plan.Labels(20, Times, Italic, {{D, -40, -88, "|CD|"}}); }

void MarkAtD() {
    const RightAngleCorners sign = SignAtD();
    plan.Path(ThinPen(Black), {sign.from, sign.corner, sign.to});
    plan.Dots(ThinPen(Black), ColorBrush(Black), {sign.dot}, SignDot);
}

const TableLabel GivenFrontNames[] = {{A, 2, -27, "A''"}, {B, 10, -12, "B''"}, {D, 2, 3, "D''"}};
const TableLabel GivenPlanNames[] = {{A, -8, 4, "A'"}, {B, 10, -20, "B'"}, {D, 2, 3, "D'"}};
const TableLabel NameOfH[] = {{HEnd, -10, 3, "h''"}};
void Given() {
    Construct();
    SetCaption("    14.24  Построить  равносторонний  треугольник");
    front.Line(AltitudePen, HStart, HEnd);
    front.Line(SidePen, A, B);
    plan.Line(SidePen, A, B);
    front.Dots(PointPen, ColorBrush(White), {D, A, B});
    plan.Dots(PointPen, ColorBrush(White), {D, A, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    front.Labels(20, Times, Italic, NameOfH);
    Text14_24Page1();
}

void DifferenceOfDepths() {
    const double x = P[B].x + DimensionRightOfB;
    plan.Line(ExtensionPen, plan.Stored(A), Pt{P[B].x + ExtensionRightOfB, P[A].y});
    plan.Line(ExtensionPen, plan.Stored(B), Pt{P[B].x + ExtensionRightOfB, P[B].y});
    plan.Line(DimensionPen, Pt{x, P[A].y}, Pt{x, P[B].y});
    plan.Dots(PointPen, ColorBrush(White), {A, B});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.ArrowHead(Pt{x, P[A].y}, UprightSlope, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    plan.ArrowHead(Pt{x, P[B].y}, UprightSlope, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    const Pt at = {P[B].x - 30, P[D].y + 4};
    plan.Labels(20, Times, Italic, {{at, 0, 0, "y   −  y"}});
    plan.Labels(15, Times, Italic, {{at, 7, 10, "A"}, {at, 51, 10, "B"}});
    Text14_24Page2();
}

void PointE() {
    front.Line(DimensionPen, B, E);
    front.Dots(PointPen, ColorBrush(White), {B});
    Select(TickPen);
    front.Tick(TickE, -7, 0, 7, 0);
    const double x = P[B].x + DimensionRightOfB;
    plan.Line(TickPen, Pt{x - 7, P[D].y - 2}, Pt{x + 7, P[D].y + 2});
    front.RightAngleSign(SignAtB(), SignDot);
}

const TableLabel TrueLengthABFrontNames[] = {{A, 120, -15, "|AB|"}};
void TrueLengthAB() {
    front.Line(ThickPen(Red), A, E);
    front.Dots(PointPen, ColorBrush(White), {A});
    front.Labels(20, Times, Italic, TrueLengthABFrontNames);
}

void ApexK() {
    Select(ThinPen(Red));
    const double half = HalfAB();
    front.Arc(front.Stored(O), half, half, front.Stored(A), front.Stored(E), BoxCut::AtDesignSums);
    front.Arc(front.Stored(E), half, half, front.Stored(ArcStart), front.Stored(ArcEnd), BoxCut::AtDesignSums);
    front.Dots(ThinPen(Red), ColorBrush(White), {O}, 2);
    front.Line(ThickPen(Red), E, K);
    front.Labels(20, Times, Italic, {{Pt{P[A].x + 160, P[K].z - 70}, 0, 0, "0.5 |AB|"}});
    Text14_24Page3();
}

void TrueHeightCD() {
    front.Line(AltitudePen, A, K);
    front.Dots(PointPen, ColorBrush(White), {A});
}

const TableLabel PlanOfCPlanNames[] = {{C, -23, -12, "C'"}};
void PlanOfC() {
    plan.Line(AltitudePen, D, C);
    DoubleTick(plan, TicksPlanCD);
    DoubleTick(front, TicksTrueCD);
    plan.RightAngleSign(SignAtD(), SignDot);
    plan.Dots(PointPen, ColorBrush(White), {D, C});
    plan.Labels(20, Times, Italic, PlanOfCPlanNames);
    LabelCD();
    Text14_24Page4();
}

void TrianglePlan() {
    plan.Path(SidePen, {A, C, B});
    plan.Dots(PointPen, ColorBrush(White), {A, C, B});
}

const TableLabel FrontOfCFrontNames[] = {{C, -23, -12, "C''"}};
void FrontOfC() {
    plan.Line(ThickLinkPen, plan.Stored(C), front.Stored(C));
    front.Line(AltitudePen, HStart, C);
    front.Dots(PointPen, ColorBrush(White), {C});
    plan.Dots(PointPen, ColorBrush(White), {C});
    front.Labels(20, Times, Italic, FrontOfCFrontNames);
}

void TriangleFront() {
    front.Path(SidePen, {front.Stored(A), front.Stored(C), front.Stored(B)});
    front.Dots(PointPen, ColorBrush(White), {C, A, B});
}

const TableLabel TriangleFrontNames[] = {{A, 2, -27, "A''"}};
void Triangle() {
    Select(SidePen);
    Select(FaceBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    front.Line(AltitudePen, front.Stored(D), front.Stored(C));
    plan.Line(AltitudePen, D, C);
    Select(TickPen);
    plan.Tick(TicksPlanCD(0), -4, 7, 4, -7);
    plan.Tick(TicksPlanCD(1), -4, 7, 4, -7);
    MarkAtD();
    front.Dots(PointPen, ColorBrush(White), {C, A, B, D});
    plan.Dots(PointPen, ColorBrush(White), {C, A, B, D});
    LabelCD();
    // The label of A'' stands inside the frontal triangle: the fill would
    // leave the vertex unnamed.
    front.Labels(20, Times, Italic, TriangleFrontNames);
}

const StepRoutine Steps[] = {Given,   DifferenceOfDepths, PointE,   TrueLengthAB,  ApexK,   TrueHeightCD,
                             PlanOfC, TrianglePlan,       FrontOfC, TriangleFront, Triangle};

}  // namespace

void Text14_24Page1() { PrintPage(Page1); }
void Text14_24Page2() { PrintPage(Page2); }
void Text14_24Page3() { PrintPage(Page3); }
void Text14_24Page4() { PrintPage(Page4); }

void Illustration14_24() { RunStep(Steps); }
