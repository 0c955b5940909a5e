// Illustration 4.3: an isosceles triangle ABC with apex A whose base of a
// given length lies on a frontal f.  The altitude is drawn on the frontal
// projection perpendicular to f'' (the right angle keeps its size there),
// the base is laid off along f'' half on each side of the foot D, and the
// horizontal projection follows by lines of connection.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in design units, each projection a point of
// its own: the ends of f'' and f', the apex A, the foot D'' of the altitude,
// the base ends B and C in both views and the midpoints of the two halves
// of B''C''.
namespace Isosceles {
enum : int {
    FStartFront,
    FEndFront,
    FStartPlan,
    FEndPlan,
    AFront,
    APlan,
    DFront,
    BFront,
    CFront,
    BPlan,
    CPlan,
    MidBD,
    MidDC,
    PointCount
};
PointTable<PointCount> P;
}  // namespace Isosceles
const View d(DesignUnits, Isosceles::P, Projection::Plan);
// The axis's design y, half the base's length, the slope of f''.
constexpr double AxisY = 280, HalfBase = 130;
double SlopeF;

void RightAngleAtD() {
    using namespace Isosceles;
    d.RightAngleSign(SignAlongSlopes{d.Stored(DFront), SlopeF, -1 / SlopeF, 1, 1, 13, 0, 1, 1}, 2);
}

void HalvesTicks() {
    using namespace Isosceles;
    Select(ThickPen(Red));
    d.Tick(MidBD, -9, -3, 9, 3);
    d.Tick(MidDC, -9, -3, 9, 3);
}

// Each page opens with its heading in blue; the text follows in black, the
// names and the triangle's sign after the ink of the words before them.
constexpr SetFont Symbols = SetFont(FixedHeight(22), Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
const TextLine Page1Lines[] = {{515, 302, "Построить  равнобедренный  тре-"}};
// clang-format off
const SetLine Page1SetLines[] = {
    {445, 445, 325, BlackText, {{RunFont::Body, 0, "угольник"}, {Symbols, 5, "ABC", -1},
                                {RunFont::Body, 1, ", основание которого имеет"}}},
    {445, 445, 348, BlackText, {{RunFont::Body, 0, "длину"}, {Symbols, 5, "|BC|", -2},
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
     530,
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
                               .runs = Page1Text,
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
    d.Set(FStartFront, 60, AxisY - 40);
    d.Set(FEndFront, 330, AxisY - 250);
    d.Set(FStartPlan, 60, AxisY + 55);
    d.Set(FEndPlan, 330, AxisY + 55);
    d.Set(AFront, 275, AxisY - 40);
    d.Set(APlan, 275, AxisY + 230);
    d.ProjectionAxis(AxisY, 400);
    Select(ThickPen(DarkBlue));
    d.Line(FStartPlan, FEndPlan);
    d.Line(FStartFront, FEndFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AFront, APlan});
    // The given length |BC| in the text column.
    Select(ThickPen(Red));
    d.Line({510, 60}, {770, 60});
    Select(ThinPen(Red));
    d.Line({510, 57}, {510, 63});
    d.Line({770, 57}, {770, 63});
    SelectTextColour(BlackText);
    Labels(21, Times, Regular, {{0, 0, 615, 35, "|BC|"}});
    d.Labels(
        21, Times, Italic,
        {{AFront, -10, 5, "A''"}, {APlan, -10, 5, "A'"}, {FStartPlan, -10, 5, "f'"}, {FStartFront, -10, 5, "f''"}});
    Text4_3Page1();
}

void AltitudeOnFrontal() {
    using namespace Isosceles;
    SlopeF = d.Slope(FStartFront, FEndFront);
    d.Meet(DFront, FStartFront, SlopeF, AFront, -1 / SlopeF);
    Select(ThickPen(Teal));
    d.Line(AFront, DFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AFront, DFront});
    RightAngleAtD();
    Text4_3Page2();
}

void BaseAlongFrontal() {
    using namespace Isosceles;
    // Half the base along f'' on each side of the foot.
    const Pt half = SlopeVector(SlopeF, HalfBase);
    d.Set(BFront, d.Stored(DFront) - half);
    d.Set(CFront, d.Stored(DFront) + half);
    d.Set(MidBD, Midpoint(d.Stored(DFront), d.Stored(BFront)));
    d.Set(MidDC, Midpoint(d.Stored(DFront), d.Stored(CFront)));
    Select(ThickPen(White));
    d.Line(FStartFront, FEndFront);
    Select(ThickPen(DarkBlue));
    d.Line(FStartFront, BFront);
    d.Line(FEndFront, CFront);
    Select(ThickPen(Red));
    d.Line(BFront, CFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BFront, CFront, DFront});
    HalvesTicks();
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{BFront, -20, -20, "B''"}, {CFront, -20, -20, "C''"}, {DFront, -50, -25, "|BC|"}});
}

void FrontalTriangle() {
    using namespace Isosceles;
    Select(ThickPen(DarkBlue));
    d.Path({BFront, AFront, CFront});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BFront, CFront, DFront, AFront});
}

void BaseOnPlan() {
    using namespace Isosceles;
    d.Set(BPlan, P[BFront].x, P[FStartPlan].y);
    d.Set(CPlan, P[CFront].x, P[FStartPlan].y);
    Select(ThinPen(Green));
    d.Line(BFront, BPlan);
    d.Line(CFront, CPlan);
    Select(ThickPen(White));
    d.Line(FStartPlan, FEndPlan);
    Select(ThickPen(Red));
    d.Line(BPlan, CPlan);
    Select(ThickPen(DarkBlue));
    d.Line(FStartPlan, BPlan);
    d.Line(FEndPlan, CPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BFront, CFront, BPlan, CPlan});
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{BPlan, 5, -22, "B'"}, {CPlan, -25, -22, "C'"}});
}

void PlanTriangle() {
    using namespace Isosceles;
    Select(ThickPen(DarkBlue));
    d.Path({BPlan, APlan, CPlan});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BPlan, CPlan, APlan});
}

void FilledTriangle() {
    using namespace Isosceles;
    Select(ThickPen(White));
    d.Line(BFront, BPlan);
    d.Line(CFront, CPlan);
    // The erased lines of connection crossed the axis.
    d.ProjectionAxis(AxisY, 400);
    Select(ThickPen(DarkBlue));
    Select(PlaneQuadBrush);
    d.Polygon({AFront, BFront, CFront});
    d.Polygon({APlan, BPlan, CPlan});
    Select(ThickPen(Teal));
    d.Line(AFront, DFront);
    RightAngleAtD();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BPlan, CPlan, APlan, BFront, CFront, AFront, DFront});
    HalvesTicks();
}

const StepRoutine Steps[] = {Given,      AltitudeOnFrontal, BaseAlongFrontal, FrontalTriangle,
                             BaseOnPlan, PlanTriangle,      FilledTriangle};

}  // namespace

void Illustration4_3() { RunStep(Steps); }
