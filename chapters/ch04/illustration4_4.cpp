// Illustration 4.4: a square ABCD with the vertex A given and the side BC on
// a horizontal h.  B' is the foot of the perpendicular from A' to h' (the
// right angle keeps its size on the horizontal projection), |AB| is found
// by the right-triangle method on the frontal projection and laid off on h'
// from B' to give C', and D follows from the parallel sides.  Step 11 draws
// the finished square on a cleared drawing.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

// The square's points in design units: x with y for the frontal and the
// horizontal projection; the ends of h, the vertices and the end of the
// depth leg on the frontal view.
namespace Square {
enum : int { HStart, HEnd, A, B, C, D, DepthLegEnd };
CheckedArray<double, 200> X, FrontY, PlanY;
}  // namespace Square
const Drawing front(DesignUnits, Square::X, Square::FrontY), plan(DesignUnits, Square::X, Square::PlanY);
// The axis's design y and its right end; the slopes of h' and A''B'', the
// true length of the side.
constexpr double AxisY = 240, AxisRight = 420;
double SlopeH, SlopeAB, TrueLengthAB;

void TrueLengthLabel(Pt at, double dx, double dy) { Labels(20, Times, Italic, {LabelNear(at, dx, dy, "|AB|")}); }

void RightAngleAtB() {
    RightAngleSign(CornersAlongSlopes(plan.At(Square::B), -1 / SlopeH, SlopeH, 1, 1, 15), plan.Length(2));
}

const TextLine Page1Lines[] = {
    {513, 292, "Построить квадрат  ABCD,  сто-"},
    {445, 315, "рона  BC  которого  лежит  на  заданной"},
};
const TextLine Page2Lines[] = {
    {445, 388, "угол  между  AB  и  горизонталью  h"},  {445, 411, "проецируется  без  искажения."},
    {470, 434, "Найдя  точку  B,  определяем  сто-"},   {445, 457, "рону  квадрата  |AB|  способом  прямо-"},
    {445, 480, "угольного  треугольника.  Остальные"},  {445, 503, "вершины  строим,  пользуясь  тем,  что"},
    {445, 526, "параллельность  сторон  сохраняется."},
};

// Each page opens with its heading in blue; the text follows in black, the
// names in italic and the perpendicular's sign after the ink of the words
// before them.
constexpr SetFont Name = SetFont(FixedHeight(22), Times, Italic);
constexpr double PerpSignGap = 3, PerpSignSize = 14;
const TextLine Page1Heading[] = {{445, 292, "Задача:"}};
const SetLine Page1SetLines[] = {{445, 445, 338, BlackText, {{RunFont::Body, 0, "горизонтали"}, {Name, 10, "h."}}}};
const PageBlock Page1Text[] = {{FixedHeight(21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.4", Page1);

// The solution's first names continue its heading, a word space after it.
constexpr double HeadingGap = 8;
// clang-format off
const SetLine Page2SetLines[] = {
    {445, 445, 365, BlackText, {{RunFont::Body, 0, "Решение:", 0, BlueText}, {RunFont::Body, HeadingGap, "A' B'"},
                                SignRun(SignShape::Perpendicular, PerpSignGap, PerpSignSize, 16, BlackText),
                                {Name, PerpSignGap, "h'"},
                                {RunFont::Body, 1, ",  так  как   прямой"}}},
};
// clang-format on
const PageBlock Page2Text[] = {{FixedHeight(21), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(21),
                               .colour = BlueText,
                               .lines = {},
                               .runs = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.4", Page2);

}  // namespace

void Text4_4Page1() { PrintPage(Page1); }

void Text4_4Page2() { PrintPage(Page2); }

namespace {

void Given() {
    using namespace Square;
    SetCaption("   4.4  Построить  квадрат");
    X[HStart] = 60, PlanY[HStart] = AxisY + 45;
    X[HEnd] = 350, PlanY[HEnd] = AxisY + 300;
    FrontY[HStart] = FrontY[HEnd] = AxisY - 60;
    X[A] = 240, FrontY[A] = AxisY - 190, PlanY[A] = AxisY + 35;
    front.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    front.Line(HStart, HEnd);
    plan.Line(HStart, HEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A), plan.At(A)});
    LabelsIn(BlackText, 22, Times, Italic,
             {LabelNear(plan.At(HStart), 1, 20, "h'"), LabelNear(front.At(HStart), 5, 5, "h''"),
              LabelNear(plan.At(A), 11, -21, "A'"), LabelNear(front.At(A), -4, -25, "A''")});
    Text4_4Page1();
}

void FootBOnPlan() {
    using namespace Square;
    SlopeH = plan.Slope(HStart, HEnd);
    plan.Meet(B, A, -1 / SlopeH, HStart, SlopeH);
    FrontY[B] = FrontY[HStart];
    Select(ThickPen(DarkBlue));
    plan.Line(A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    RightAngleAtB();
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {{B, -22, 7, "B'"}});
    Text4_4Page2();
}

void BOnFrontal() {
    using namespace Square;
    Select(ThinPen(Green));
    Line(front.At(B), plan.At(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(B), front.At(B)});
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{B, 9, 4, "B''"}});
}

void SideABOnFrontal() {
    using namespace Square;
    Select(ThickPen(DarkBlue));
    front.Line(B, A);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
}

void DepthDifference() {
    using namespace Square;
    Select(ThinPen(Green));
    plan.Line(plan.Stored(A), {X[B], PlanY[A]});
    Select(ThickPen(Red));
    plan.Line(plan.Stored(B), {X[B], PlanY[A]});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    const Pt delta = plan.At({X[B] - 31, PlanY[A] + 45});
    DeltaLabel(delta.x, delta.y, "y", 22);
}

void DepthLeg() {
    using namespace Square;
    SlopeAB = front.Slope(B, A);
    front.Set(DepthLegEnd, front.Stored(B) - SlopeVector(-1 / SlopeAB, PlanY[B] - PlanY[A]));
    Select(ThickPen(Red));
    front.Line(B, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    RightAngleSign(CornersAlongSlopes(front.At(B), -1 / SlopeAB, SlopeAB, -1, 1, 15), front.Length(2));
    const Pt delta = front.At(front.Stored(DepthLegEnd) + Pt{11, 37});
    DeltaLabel(delta.x, delta.y, "y", 22);
}

void TrueLengthOfSide() {
    using namespace Square;
    Select(ThickPen(Teal));
    front.Line(A, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    TrueLengthLabel(front.At(DepthLegEnd), 35, -62);
}

void SideBCOnPlan() {
    using namespace Square;
    TrueLengthAB = Distance(front.Stored(A), front.Stored(DepthLegEnd));
    plan.Set(C, plan.Stored(B) + SlopeVector(SlopeH, TrueLengthAB));
    FrontY[C] = FrontY[HStart];
    Select(ThickPen(White));
    plan.Line(HStart, HEnd);
    Select(ThickPen(DarkBlue));
    plan.Line(HStart, B);
    plan.Line(HEnd, C);
    Select(ThickPen(Teal));
    plan.Line(B, C);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, B});
    TrueLengthLabel(plan.At(B), 20, 60);
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {{C, -22, 7, "C'"}});
}

void COnFrontal() {
    using namespace Square;
    Select(ThinPen(Green));
    Line(plan.At(C), front.At(C));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(C), plan.At(C)});
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{C, 9, 4, "C''"}});
}

void SideCDOnPlan() {
    using namespace Square;
    plan.Meet(D, C, -1 / SlopeH, A, SlopeH);
    FrontY[D] = FrontY[A];
    Select(ThickPen(DarkBlue));
    plan.Path({C, D, A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D, C, A});
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {{D, -5, 5, "D'"}});
}

void DOnFrontal() {
    using namespace Square;
    Select(ThickPen(DarkBlue));
    front.Path({C, D, A});
    Select(ThinPen(Green));
    Line(plan.At(D), front.At(D));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A), front.At(D), front.At(C), plan.At(D)});
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{D, -4, -25, "D''"}});
}

void FinishedSquare() {
    using namespace Square;
    WhiteRectPx({0, 0}, {front.At({AxisRight, 0}).x, static_cast<double>(ScreenHeight)});
    front.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    front.Line(HStart, HEnd);
    plan.Line(HStart, HEnd);
    Select(PlaneQuadBrush);
    plan.Polygon({A, B, C, D});
    front.Polygon({A, B, C, D});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {front.At(A), front.At(D), front.At(C), front.At(B), plan.At(D), plan.At(B), plan.At(C), plan.At(A)});
    // The names of B'' and C'' stand 10 and 20 device pixels left of their
    // places of the steps before, clear of the square's filled side.
    LabelsIn(BlackText, 22, Times, Italic,
             {LabelNear(plan.At(HStart), 1, 20, "h'"), LabelNear(front.At(HStart), 5, 5, "h''"),
              LabelNear(plan.At(A), 11, -21, "A'"), LabelNear(plan.At(B), -22, 7, "B'"),
              LabelNear(plan.At(C), -22, 7, "C'"), LabelNear(plan.At(D), -5, 5, "D'"),
              LabelNear(front.At(A), -4, -25, "A''"), LabelNear(front.At(D), -4, -25, "D''"),
              LabelNear(front.At(B) - Pt{10, 0}, 9, 4, "B''"), LabelNear(front.At(C) - Pt{20, 0}, 9, 4, "C''")});
    TrueLengthLabel(plan.At(B), 20, 60);
    RightAngleAtB();
    Labels(21, Times, Regular, {LabelNear(front.At({10, AxisY}), 0, -22, "X")});
}

// clang-format off
const StepRoutine Steps[] = {Given, FootBOnPlan, BOnFrontal, SideABOnFrontal, DepthDifference, DepthLeg, TrueLengthOfSide, SideBCOnPlan, COnFrontal, SideCDOnPlan, DOnFrontal,
                              FinishedSquare};
// clang-format on

}  // namespace

void Illustration4_4() { RunStep(Steps); }
