// Illustration 4.4: a square ABCD with the vertex A given and the side BC on
// a horizontal h.  B' is the foot of the perpendicular from A' to h' (the
// right angle keeps its size on the horizontal projection), |AB| is found
// by the right-triangle method on the frontal projection and laid off on h'
// from B' to give C', and D follows from the parallel sides.  The last step
// (FinishedSquare) draws the finished square on a cleared drawing.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace {

// The square's points in design units: points in space, (x, z) in the frontal
// and (x, y) in the horizontal projection; the ends of h, the vertices and the
// end of the depth leg on the frontal view.
namespace Square {
enum : int { HStart, HEnd, A, B, C, D, DepthLegEnd, PointCount };
PointTable<PointCount> P;
}  // namespace Square
const View front(DesignUnits, Square::P, Projection::Front), plan(DesignUnits, Square::P, Projection::Plan);
// ------------------------------------------------------------------ givens
// The axis's design y and its right end; the horizontal h (its ends, at
// one height) and the vertex A, in design units from the axis.
constexpr double AxisY = 240, AxisRight = 420;
constexpr Pt3 GivenHStart = {60, AxisY + 45, AxisY - 60}, GivenHEnd = {350, AxisY + 300, AxisY - 60};
constexpr Pt3 GivenA = {240, AxisY + 35, AxisY - 190};

// The slopes of h' and A''B''; the true length of the side, the hypotenuse
// of the right triangle on A''B'' and the depth difference of A and B.
double SlopeH() { return plan.Slope(Square::HStart, Square::HEnd); }
double SlopeAB() { return front.Slope(Square::B, Square::A); }
double TrueLengthAB() { return Distance(front.Stored(Square::A), front.Stored(Square::DepthLegEnd)); }

// -------------------------------------------------------------- construction
// B the foot of A on h (AB square to h is seen square in the plan, h being
// horizontal); the depth difference laid off square to A''B'' gives the
// true length; C on h that length from B, D where the parallel to h
// through A meets the perpendicular through C.
void Construct() {
    using namespace Square;
    P[HStart] = GivenHStart;
    P[HEnd] = GivenHEnd;
    P[A] = GivenA;
    const double h = SlopeH();
    plan.Meet(B, A, -1 / h, HStart, h);
    P[B].z = P[HStart].z;
    front.Set(DepthLegEnd, front.Stored(B) - SlopeVector(-1 / SlopeAB(), P[B].y - P[A].y));
    plan.Set(C, plan.Stored(B) + SlopeVector(h, TrueLengthAB()));
    P[C].z = P[HStart].z;
    plan.Meet(D, C, -1 / h, A, h);
    P[D].z = P[A].z;
}

// ------------------------------------------------------------------- steps
// The pens by their roles: h and the square's sides, the rims of the
// points, the links between the views, the depth leg, the true length, and
// the thick white pen that wipes h' before it is drawn again in its parts.
constexpr Pen SquarePen = ThickPen(DarkBlue), PointPen = ThinPen(DarkBlue), GreenLinkPen = ThinPen(Green),
              LegPen = ThickPen(Red), TrueLengthPen = ThickPen(Teal), ErasingPen = ThickPen(White);

void TrueLengthLabel(const View& view, int i, double dx, double dy) {
    view.Labels(20, Times, Italic, {{i, dx, dy, "|AB|"}});
}

void RightAngleAtB() {
    const double h = SlopeH();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(Square::B), -1 / h, h, 1, 1, 15}, 2);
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
const SetLine Page1SetLines[] = {{445, 338, BlackText, {{RunFont::Body, 0, "горизонтали"}, {Name, 10, "h."}}}};
const PageBlock Page1Text[] = {{FixedHeight(21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.4", Page1);

// The solution's first names continue its heading, a word space after it.
constexpr double HeadingGap = 8;
// clang-format off
const SetLine Page2SetLines[] = {
    {445, 365, BlackText, {{RunFont::Body, 0, "Решение:", 0, BlueText}, {RunFont::Body, HeadingGap, "A'B'"},
                           SignRun(SignShape::Perpendicular, PerpSignGap, PerpSignSize, 16, BlackText),
                           {Name, PerpSignGap, "h'"},
                           {RunFont::Body, 1, ",  так  как   прямой"}}},
};
// clang-format on
const PageBlock Page2Text[] = {{FixedHeight(21), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(21),
                               .colour = BlueText,
                               .lines = {},
                               .blocks = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.4", Page2);

}  // namespace

void Text4_4Page1() { PrintPage(Page1); }

void Text4_4Page2() { PrintPage(Page2); }

namespace {

const LabelInView GivenNames[] = {{&plan, {Square::HStart, 1, 20, "h'"}},
                                  {&front, {Square::HStart, 5, 5, "h''"}},
                                  {&plan, {Square::A, 11, -21, "A'"}},
                                  {&front, {Square::A, -4, -25, "A''"}}};

void Given() {
    using namespace Square;
    SetCaption("   4.4  Построить  квадрат");
    Construct();
    front.ProjectionAxis(AxisY, AxisRight);
    front.Line(SquarePen, HStart, HEnd);
    plan.Line(SquarePen, HStart, HEnd);
    front.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots(PointPen, ColorBrush(White), {A});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, GivenNames);
    Text4_4Page1();
}

const LabelInView FootBOnPlanNames[] = {{&plan, {Square::B, -22, 7, "B'"}}};

void FootBOnPlan() {
    using namespace Square;
    plan.Line(SquarePen, A, B);
    plan.Dots(PointPen, ColorBrush(White), {A, B});
    RightAngleAtB();
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, FootBOnPlanNames);
    Text4_4Page2();
}

const LabelInView BOnFrontalNames[] = {{&front, {Square::B, 9, 4, "B''"}}};

void BOnFrontal() {
    using namespace Square;
    TwoViewLink(GreenLinkPen, front, plan, B);
    plan.Dots(PointPen, ColorBrush(White), {B});
    front.Dots(PointPen, ColorBrush(White), {B});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, BOnFrontalNames);
}

void SideABOnFrontal() {
    using namespace Square;
    front.Line(SquarePen, B, A);
    front.Dots(PointPen, ColorBrush(White), {A, B});
}

void DepthDifference() {
    using namespace Square;
    plan.Line(GreenLinkPen, plan.Stored(A), {P[B].x, P[A].y});
    plan.Line(LegPen, plan.Stored(B), {P[B].x, P[A].y});
    plan.Dots(PointPen, ColorBrush(White), {A, B});
    plan.DeltaLabel({P[B].x - 31, P[A].y + 45}, "y", 22);
}

void DepthLeg() {
    using namespace Square;
    front.Line(LegPen, B, DepthLegEnd);
    front.Dots(PointPen, ColorBrush(White), {B});
    const double ab = SlopeAB();
    front.RightAngleSign(SignAlongSlopes{front.Stored(B), -1 / ab, ab, -1, 1, 15}, 2);
    front.DeltaLabel(front.Stored(DepthLegEnd) + Pt{11, 37}, "y", 22);
}

void TrueLengthOfSide() {
    using namespace Square;
    front.Line(TrueLengthPen, A, DepthLegEnd);
    front.Dots(PointPen, ColorBrush(White), {A, B});
    TrueLengthLabel(front, DepthLegEnd, 35, -62);
}

const LabelInView SideBCOnPlanNames[] = {{&plan, {Square::C, -22, 7, "C'"}}};

void SideBCOnPlan() {
    using namespace Square;
    plan.Line(ErasingPen, HStart, HEnd);
    plan.Line(SquarePen, HStart, B);
    plan.Line(SquarePen, HEnd, C);
    plan.Line(TrueLengthPen, B, C);
    plan.Dots(PointPen, ColorBrush(White), {C, B});
    TrueLengthLabel(plan, B, 20, 60);
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, SideBCOnPlanNames);
}

const LabelInView COnFrontalNames[] = {{&front, {Square::C, 9, 4, "C''"}}};

void COnFrontal() {
    using namespace Square;
    TwoViewLink(GreenLinkPen, plan, front, C);
    front.Dots(PointPen, ColorBrush(White), {C});
    plan.Dots(PointPen, ColorBrush(White), {C});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, COnFrontalNames);
}

const LabelInView SideCDOnPlanNames[] = {{&plan, {Square::D, -5, 5, "D'"}}};

void SideCDOnPlan() {
    using namespace Square;
    plan.Path(SquarePen, {C, D, A});
    plan.Dots(PointPen, ColorBrush(White), {D, C, A});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, SideCDOnPlanNames);
}

const LabelInView DOnFrontalNames[] = {{&front, {Square::D, -4, -25, "D''"}}};

void DOnFrontal() {
    using namespace Square;
    front.Path(SquarePen, {C, D, A});
    TwoViewLink(GreenLinkPen, plan, front, D);
    front.Dots(PointPen, ColorBrush(White), {A, D, C});
    plan.Dots(PointPen, ColorBrush(White), {D});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, DOnFrontalNames);
}

void FinishedSquare() {
    using namespace Square;
    WhiteToBottomEdge(0, 0, AxisRight);
    front.ProjectionAxis(AxisY, AxisRight);
    front.Line(SquarePen, HStart, HEnd);
    plan.Line(SquarePen, HStart, HEnd);
    Select(PlaneQuadBrush);
    plan.Polygon({A, B, C, D});
    front.Polygon({A, B, C, D});
    front.Dots(PointPen, ColorBrush(White), {A, D, C, B});
    plan.Dots(PointPen, ColorBrush(White), {D, B, C, A});
    // The names of the steps before, the plan's first (but h'' after h');
    // B'' and C'' stand 10 and 20 screen steps left of their places of the
    // steps before, clear of the square's filled side.
    SelectTextColour(BlackText);
    using Names = std::span<const LabelInView>;
    const Names given = GivenNames;
    for (const Names names : {given.first(3), Names(FootBOnPlanNames), Names(SideBCOnPlanNames),
                              Names(SideCDOnPlanNames), given.subspan(3), Names(DOnFrontalNames)})
        LabelsInViews(22, Times, Italic, names);
    const View bMoved = MovedOnScreen(front, {-10, 0}), cMoved = MovedOnScreen(front, {-20, 0});
    const LabelInView movedNames[] = {{&bMoved, BOnFrontalNames[0].label}, {&cMoved, COnFrontalNames[0].label}};
    LabelsInViews(22, Times, Italic, movedNames);
    TrueLengthLabel(plan, B, 20, 60);
    RightAngleAtB();
    front.Labels(21, Times, Regular, {{{10, AxisY}, 0, -22, "X"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, FootBOnPlan, BOnFrontal, SideABOnFrontal, DepthDifference, DepthLeg, TrueLengthOfSide, SideBCOnPlan, COnFrontal, SideCDOnPlan, DOnFrontal,
                              FinishedSquare};
// clang-format on

}  // namespace

void Illustration4_4() { RunStep(Steps); }
