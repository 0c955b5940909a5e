// Illustration 4.3: an isosceles triangle ABC with apex A whose base of a
// given length lies on a frontal f.  The altitude is drawn on the frontal
// projection perpendicular to f'' (the right angle keeps its size there),
// the base is laid off along f'' half on each side of the foot D, and the
// horizontal projection follows by lines of connection.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in space, in design units: (x, z) in the
// frontal and (x, y) in the horizontal projection; the ends of the frontal
// f, the apex A, the foot D of the altitude, the base ends B and C and the
// midpoints of the two halves of B''C'' on the frontal view.
namespace Isosceles {
enum : int { FStart, FEnd, A, D, B, C, MidBD, MidDC, PointCount };
PointTable<PointCount> P;
}  // namespace Isosceles
const View plan(DesignUnits, Isosceles::P, Projection::Plan), front(DesignUnits, Isosceles::P, Projection::Front);
// The axis's design y and half the base's length; the given length |BC|
// stands in the text column from BaseSampleLeft at height BaseSampleY.
constexpr double AxisY = 280, HalfBase = 130;
// Where the projection axis ends on the right.
constexpr double AxisRight = 400;
constexpr double BaseSampleLeft = 510, BaseSampleY = 60, BaseSampleTick = 3;
// The frontal f by its ends and the apex A.
constexpr Pt3 GivenFStart = {60, AxisY + 55, AxisY - 40}, GivenFEnd = {330, AxisY + 55, AxisY - 250},
              GivenA = {275, AxisY + 230, AxisY - 40};

// The names: A and f in both views, the base's ends and its length on the
// frontal view, the base's ends on the plan.
const LabelInView GivenNames[] = {{&front, {Isosceles::A, -10, 5, "A''"}},
                                  {&plan, {Isosceles::A, -10, 5, "A'"}},
                                  {&plan, {Isosceles::FStart, -10, 5, "f'"}},
                                  {&front, {Isosceles::FStart, -10, 5, "f''"}}};
const TableLabel BaseInFront[] = {{Isosceles::B, -20, -20, "B''"},
                                  {Isosceles::C, -20, -20, "C''"},
                                  {Isosceles::D, -50, -25, "|BC|"}};
const TableLabel BaseInPlan[] = {{Isosceles::B, 5, -22, "B'"}, {Isosceles::C, -25, -22, "C'"}};
// The name of the given length over its sample in the text column.
constexpr double BaseSampleNameX = 615, BaseSampleNameY = 35;
// The equal-halves tick across each half of B''C''.
constexpr TickStroke HalfTick{-9, -3, 9, 3};
// The right-angle sign at D: sides of SignSide along f'' and the altitude,
// its dot set a unit right of and below the middle (SignDotShift).
constexpr double SignSide = 13;
constexpr Pt SignDotShift = {1, 1};
// The pens by role: the given frontal f and the triangle; the base and
// the given length; the given length's end ticks; the altitude; the link
// lines; the dots; a thick white pen that paints out a line drawn before.
constexpr Pen GivenPen = ThickPen(DarkBlue), BasePen = ThickPen(Red), BaseTickPen = ThinPen(Red);
constexpr Pen AltitudePen = ThickPen(Teal), LinkLinePen = ThinPen(Green), PointPen = ThinPen(DarkBlue);
constexpr Pen PaintOutPen = ThickPen(White);

// The slope of f''.
double FrontSlopeOfF() { return front.Slope(Isosceles::FStart, Isosceles::FEnd); }

// The foot D of the altitude from A'' on f'', the base's ends half its
// length either side along f'' (on f in the plan), the halves' midpoints.
void Construct() {
    using namespace Isosceles;
    P[FStart] = GivenFStart;
    P[FEnd] = GivenFEnd;
    P[A] = GivenA;
    const double slopeF = FrontSlopeOfF();
    front.Meet(D, FStart, slopeF, A, -1 / slopeF);
    const Pt half = SlopeVector(slopeF, HalfBase);
    front.Set(B, front.Stored(D) - half);
    front.Set(C, front.Stored(D) + half);
    front.Set(MidBD, Midpoint(front.Stored(D), front.Stored(B)));
    front.Set(MidDC, Midpoint(front.Stored(D), front.Stored(C)));
    P[B].y = P[FStart].y;
    P[C].y = P[FStart].y;
}

void RightAngleAtD() {
    using namespace Isosceles;
    const double slopeF = FrontSlopeOfF();
    front.RightAngleSign(SignAlongSlopes{.vertex = front.Stored(D),
                                         .kn = slopeF,
                                         .kw = -1 / slopeF,
                                         .su = 1,
                                         .sw = 1,
                                         .side = SignSide,
                                         .dotDx = SignDotShift.x,
                                         .dotDy = SignDotShift.y},
                         2);
}

void HalvesTicks() {
    using namespace Isosceles;
    Select(BasePen);
    front.Tick(MidBD, HalfTick);
    front.Tick(MidDC, HalfTick);
}

// Each page opens with its heading in blue; the text follows in black, the
// names and the triangle's sign after the ink of the words before them.
constexpr SetFont Symbols = SetFont(FixedHeight(22), Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
const TextLine Page1Lines[] = {{515, 302, "Построить  равнобедренный  тре-"}};
// clang-format off
const SetLine Page1SetLines[] = {
    {445, 325, BlackText, {{RunFont::Body, 0, "угольник"}, {Symbols, 5, "ABC", -1},
                           {RunFont::Body, 1, ", основание которого имеет"}}},
    {445, 348, BlackText, {{RunFont::Body, 0, "длину"}, {Symbols, 5, "|BC|", -2},
                           {RunFont::Body, 5, "и  лежит на фронтали"}, {Name, 5, "f."}}},
};
// clang-format on

// The triangle's sign is a run of the first line, between its word and its
// name.
constexpr double TriangleSignGap = 5, TriangleSignSize = 10;
const TextLine Page2Lines[] = {
    {445, 403, "лярна  основанию BC  и  проецируется"},
    {445, 426, "на  фронтальную плоскость без искаже-"},
    {445, 449, "ния  прямого  угла.  А  так  как  BC  || f,"},
    {445, 472, "то  |B''C''| = |BC|."},
};
const SetLine Page2SetLines[] = {
    {530,
     380,
     BlackText,
     {{RunFont::Body, 0, "Высота"},
      SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 16),
      {RunFont::Body, 4, "ABC  перпендику-"}}},
};

const TextLine Page1Heading[] = {{445, 302, "Задача:"}};
const PageBlock Page1Text[] = {{FixedHeight(21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.3", Page1);

const TextLine Page2Heading[] = {{445, 380, "Решение:"}};
const PageDescription Page2 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .heading = Page2Heading,
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.3", Page2);

}  // namespace

void Text4_3Page1() { PrintPage(Page1); }

void Text4_3Page2() { PrintPage(Page2); }

namespace {

void Given() {
    using namespace Isosceles;
    SetCaption("   4.3  Равнобедренный  треугольник");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    plan.Line(GivenPen, FStart, FEnd);
    front.Line(GivenPen, FStart, FEnd);
    front.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots(PointPen, ColorBrush(White), {A});
    // The given length |BC| in the text column.
    constexpr double baseSampleRight = BaseSampleLeft + 2 * HalfBase;
    plan.Line(BasePen, Pt{BaseSampleLeft, BaseSampleY}, Pt{baseSampleRight, BaseSampleY});
    for (double x : {BaseSampleLeft, baseSampleRight})
        plan.Line(BaseTickPen, Pt{x, BaseSampleY - BaseSampleTick}, Pt{x, BaseSampleY + BaseSampleTick});
    SelectTextColour(BlackText);
    Labels(21, Times, Regular, {{0, 0, BaseSampleNameX, BaseSampleNameY, "|BC|"}});
    LabelsInViews(21, Times, Italic, GivenNames);
    Text4_3Page1();
}

void AltitudeOnFrontal() {
    using namespace Isosceles;
    front.Line(AltitudePen, A, D);
    front.Dots(PointPen, ColorBrush(White), {A, D});
    RightAngleAtD();
    Text4_3Page2();
}

void BaseAlongFrontal() {
    using namespace Isosceles;
    front.Line(PaintOutPen, FStart, FEnd);
    front.Line(GivenPen, FStart, B);
    front.Line(GivenPen, FEnd, C);
    front.Line(BasePen, B, C);
    front.Dots(PointPen, ColorBrush(White), {B, C, D});
    HalvesTicks();
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, BaseInFront);
}

void FrontalTriangle() {
    using namespace Isosceles;
    front.Path(GivenPen, {B, A, C});
    front.Dots(PointPen, ColorBrush(White), {B, C, D, A});
}

void BaseOnPlan() {
    using namespace Isosceles;
    TwoViewLink(LinkLinePen, front, plan, B);
    TwoViewLink(LinkLinePen, front, plan, C);
    plan.Line(PaintOutPen, FStart, FEnd);
    plan.Line(BasePen, B, C);
    plan.Line(GivenPen, FStart, B);
    plan.Line(GivenPen, FEnd, C);
    front.Dots(PointPen, ColorBrush(White), {B, C});
    plan.Dots(PointPen, ColorBrush(White), {B, C});
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, BaseInPlan);
}

void PlanTriangle() {
    using namespace Isosceles;
    plan.Path(GivenPen, {B, A, C});
    plan.Dots(PointPen, ColorBrush(White), {B, C, A});
}

void FilledTriangle() {
    using namespace Isosceles;
    TwoViewLink(PaintOutPen, front, plan, B);
    TwoViewLink(PaintOutPen, front, plan, C);
    // The erased lines of connection crossed the axis.
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(GivenPen);
    Select(PlaneQuadBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    front.Line(AltitudePen, A, D);
    RightAngleAtD();
    plan.Dots(PointPen, ColorBrush(White), {B, C, A});
    front.Dots(PointPen, ColorBrush(White), {B, C, A, D});
    HalvesTicks();
}

const StepRoutine Steps[] = {Given,      AltitudeOnFrontal, BaseAlongFrontal, FrontalTriangle,
                             BaseOnPlan, PlanTriangle,      FilledTriangle};

}  // namespace

void Illustration4_3() { RunStep(Steps); }
