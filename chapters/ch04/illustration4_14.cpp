// Illustration 4.14: the distance from a point M to a line a.  Through M
// the plane perpendicular to a is passed (its horizontal h and frontal f,
// h' perpendicular to a', f'' to a''); the line meets it at N, found with a
// horizontally projecting plane through a; |MN| by the right-triangle
// method with the depth difference.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

// The construction's points in design units: x with y for the frontal and
// the horizontal projection; the ends of a, M, the ends of the level lines
// h and f through M, where a' meets the axis, the points 1 and 2 of the
// plane's line on the projecting plane, the meeting point N and the end of
// the depth leg on the frontal view.
namespace Construction {
enum : int { E1, E2, M, HEnd, FEnd, AxisMeet, One, Two, N, DepthLegEnd };
CheckedArray<double, 200> X, FrontY, PlanY;
}  // namespace Construction
const Drawing front(DesignUnits, Construction::X, Construction::FrontY),
    plan(DesignUnits, Construction::X, Construction::PlanY);
// The axis's design y; the slopes of a'' and a'.
constexpr double AxisY = 250;
double SlopeAFront, SlopeAPlan;

void MarksOfM(Colour brush) {
    front.Dots(ThinPen(DarkBlue), ColorBrush(brush), {Construction::M}, 3);
    plan.Dots({Construction::M}, 3);
}

void LineA(Pen pen) {
    using namespace Construction;
    Select(pen);
    front.Line(E1, E2);
    plan.Line(E1, E2);
}

void LevelLines() {
    using namespace Construction;
    Select(ThickPen(DarkBlue));
    front.Line(M, FEnd);
    plan.Line(M, FEnd);
    plan.Line(M, HEnd);
    front.Line(M, HEnd);
}

// clang-format off
const TextLine PageLines[] = {
    {470, 30, "Чтобы  найти  расстояние  от  точки"},
    {435, 53, "до  прямой,  проводим  через  точку  пло-"},
    {435, 76, "скость,  перпендикулярную  прямой  (за-"},
    {435, 99, "дав  её  фронталью  и  горизонталью),"},
    {435, 122, "находим  точку  пересечения  этой  плос-"},
    {435, 145, "кости  с  прямой,  а  затем  длину  полу-"},
    {435, 168, "ченного  отрезка  способом  прямоуголь-"},
    {435, 191, "ного  треугольника."},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = PageLines,
                               .shift = TallShift(10),
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.14", Page1);

}  // namespace

void Text4_14Page1() { PrintPage(Page1); }

namespace {

void Given() {
    using namespace Construction;
    SetCaption("   4.14  Расстояние  от  точки  до  прямой");
    X[E1] = 80, FrontY[E1] = AxisY - 40, PlanY[E1] = AxisY + 185;
    X[E2] = 280, FrontY[E2] = AxisY - 220, PlanY[E2] = AxisY + 70;
    X[M] = 165, FrontY[M] = AxisY - 190, PlanY[M] = AxisY + 215;
    front.ProjectionAxis(AxisY, 410);
    LineA(ThickPen(DarkBlue));
    MarksOfM(DarkBlue);
    SelectTextColour(BlackText);
    Labels(22, Italic,
           {LabelNear(plan.At(E1), -22, -15, "a'"), LabelNear(front.At(E1), -30, -15, "a''"),
            LabelNear(plan.At(M), -38, -10, "M'"), LabelNear(front.At(M), -15, -24, "M''")});
    Text4_14Page1();
}

void HorizontalThroughM() {
    using namespace Construction;
    SlopeAFront = front.Slope(E1, E2);
    SlopeAPlan = plan.Slope(E1, E2);
    PlanY[HEnd] = AxisY + 10;
    X[HEnd] = X[M] - (PlanY[HEnd] - PlanY[M]) * SlopeAPlan;
    FrontY[HEnd] = FrontY[M];
    plan.Set(AxisMeet, X[E1] + (AxisY - PlanY[E1]) / SlopeAPlan, AxisY);
    Select(ThickPen(DarkBlue));
    plan.Line(M, HEnd);
    front.Line(M, HEnd);
    MarksOfM(White);
    Labels(22, Italic, {LabelNear(front.At(HEnd), 12, -23, "h''"), LabelNear(plan.At(HEnd), 12, 57, "h'")});
}

void FrontalThroughM() {
    using namespace Construction;
    FrontY[FEnd] = AxisY - 40;
    X[FEnd] = X[M] - (FrontY[FEnd] - FrontY[M]) * SlopeAFront;
    PlanY[FEnd] = PlanY[M];
    Select(ThickPen(DarkBlue));
    front.Line(M, FEnd);
    plan.Line(M, FEnd);
    MarksOfM(White);
    Labels(19, Italic, {LabelNear(front.At(FEnd), -20, -52, "f''"), LabelNear(plan.At(FEnd), -20, 5, "f'")});
}

void PerpendicularPlane() {
    using namespace Construction;
    Select(ThinPen(DarkBlue));
    Select(PaleGreenBrush);
    front.Polygon({M, HEnd, FEnd});
    plan.Polygon({M, HEnd, FEnd});
    LevelLines();
    LineA(ThickPen(DarkBlue));
    MarksOfM(DarkBlue);
}

void ProjectingPlaneThroughA() {
    using namespace Construction;
    Select(ThickPen(Red));
    plan.Path({plan.Stored(E2), plan.Stored(AxisMeet), {X[AxisMeet], AxisY - 20}});
}

void PointsOneTwoOnPlan() {
    using namespace Construction;
    const double kH = plan.Slope(HEnd, FEnd);
    const double kF = front.Slope(HEnd, FEnd);
    plan.Meet(One, M, -1 / SlopeAPlan, E1, SlopeAPlan);
    FrontY[One] = FrontY[M];
    plan.Meet(Two, HEnd, kH, E1, SlopeAPlan);
    FrontY[Two] = FrontY[FEnd] + (X[Two] - X[FEnd]) * kF;
    Dots(ThinPen(Red), ColorBrush(Red), {plan.At(One), plan.At(Two)});
    Labels(16, Regular, {LabelNear(plan.At(One), -9, 8, "1'"), LabelNear(plan.At(Two), 15, -7, "2'")});
}

void PointsOneTwoOnFrontal() {
    using namespace Construction;
    Select(LinkPen);
    Line(plan.At(One), front.At(One));
    Line(plan.At(Two), front.At({X[Two], FrontY[Two] + 25}));
    Dots(ThinPen(Red), ColorBrush(Red), {front.At(One), front.At(Two), plan.At(One), plan.At(Two)});
    Labels(16, Regular, {LabelNear(front.At(One), -18, -18, "1''"), LabelNear(front.At(Two), -7, 6, "2''")});
}

void MeetingPointN() {
    using namespace Construction;
    front.Meet(N, E1, SlopeAFront, One, front.Slope(One, Two));
    PlanY[N] = PlanY[One] + (X[N] - X[One]) * plan.Slope(One, Two);
    Select(ThickPen(Red));
    front.Line(Two, One);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    Labels(21, Italic, {LabelNear(front.At(N), 12, -8, "N''")});
}

void NOnPlan() {
    using namespace Construction;
    Select(LinkPen);
    Line(front.At(N), plan.At(N));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(N), front.At(N)});
    Labels(21, Italic, {LabelNear(plan.At(N), -27, -15, "N'")});
}

void SegmentMN() {
    using namespace Construction;
    Select(ThickPen(Violet));
    front.Line(N, M);
    plan.Line(N, M);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(N), front.At(N)});
    MarksOfM(White);
}

void SegmentMNAlone() {
    using namespace Construction;
    WhiteToBottomEdge(0, 0, 415);
    front.ProjectionAxis(AxisY, 400);
    LineA(ThickPen(Violet));
    front.Line(N, M);
    plan.Line(N, M);
    MarksOfM(White);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(N), plan.At(N)});
    SelectTextColour(BlackText);
    Labels(22, Italic, {LabelNear(plan.At(E1), -22, -15, "a'"), LabelNear(front.At(E1), -30, -15, "a''")});
    Labels(20, Italic,
           {LabelNear(plan.At(M), -32, -10, "M'"), LabelNear(front.At(M), -15, -24, "M''"),
            LabelNear(plan.At(N), -10, -24, "N'"), LabelNear(front.At(N), -10, 10, "N''")});
}

void DepthDifference() {
    using namespace Construction;
    const double x = X[E2] + 20;
    Select(EmeraldPen);
    plan.Line(plan.Stored(N), {x, PlanY[N]});
    plan.Line(plan.Stored(M), {x, PlanY[M]});
    Select(ThickPen(Magenta));
    plan.Line({x, PlanY[M]}, {x, PlanY[N]});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    Select(ThinPen(Black));
    DrawTriangleSign(plan.PixelPoint({X[E2] - 13, PlanY[M] - 40}), plan.Length(10));
    Labels(22, Italic, {LabelNear(plan.At({X[E2], PlanY[M]}), 3, -55, "y")});
}

void DepthLeg() {
    using namespace Construction;
    const double slopeMNFront = front.Slope(M, N);
    front.Set(DepthLegEnd, front.Stored(M) - SlopeVector(-1 / slopeMNFront, PlanY[M] - PlanY[N]));
    Select(ThickPen(Magenta));
    front.Line(M, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    Select(ThinPen(Black));
    DrawTriangleSign(front.PixelPoint({X[DepthLegEnd] + 17, FrontY[M] - 5}), front.Length(10));
    Labels(22, Italic, {LabelNear(front.At({X[DepthLegEnd], FrontY[M]}), 33, -20, "y")});
}

void TrueLengthMN() {
    using namespace Construction;
    Select(ThickPen(Teal));
    front.Line(N, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    Labels(19, Italic, {LabelNear(front.At(DepthLegEnd), 0, 27, "|M N|")});
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalThroughM, FrontalThroughM, PerpendicularPlane, ProjectingPlaneThroughA, PointsOneTwoOnPlan, PointsOneTwoOnFrontal, MeetingPointN, NOnPlan, SegmentMN, SegmentMNAlone,
                              DepthDifference, DepthLeg, TrueLengthMN};
// clang-format on

}  // namespace

void Illustration4_14() { RunStep(Steps); }
