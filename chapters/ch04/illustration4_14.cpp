// Illustration 4.14: the distance from a point M to a line a.  Through M
// the plane perpendicular to a is passed (its horizontal h and frontal f,
// h' perpendicular to a', f'' to a''); the line meets it at N, found with a
// horizontally projecting plane through a; |MN| by the right-triangle
// method with the depth difference.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in design units: points in space, (x, z) in the
// frontal and (x, y) in the horizontal projection; the ends of a, M, the ends
// of the level lines h and f through M, where a' meets the axis, the points 1
// and 2 of the plane's line on the projecting plane, the meeting point N and
// the end of the depth leg on the frontal view.
namespace Construction {
enum : int { E1, E2, M, HEnd, FEnd, AxisMeet, One, Two, N, DepthLegEnd, PointCount };
PointTable<PointCount> P;
}  // namespace Construction
const View front(DesignUnits, Construction::P, Projection::Front), plan(DesignUnits, Construction::P, Projection::Plan);
// The axis's design y; the ends of a and the point M, in space; h' ends at
// HEndBelowAxis under the axis, f'' at FEndAboveAxis over it.
constexpr double AxisY = 250;
constexpr Pt3 GivenE1 = {80, AxisY + 185, AxisY - 40}, GivenE2 = {280, AxisY + 70, AxisY - 220},
              GivenM = {165, AxisY + 215, AxisY - 190};
constexpr double HEndBelowAxis = 10, FEndAboveAxis = 40;

// The level lines h and f through M square to a (h' square to a', f''
// square to a''), where a' meets the axis, the points 1 and 2 where the
// projecting plane through a cuts the plane of h and f, the point N where
// 1-2 meets a, and the end of the leg of depth difference at M''.
void Construct() {
    using namespace Construction;
    P[E1] = GivenE1;
    P[E2] = GivenE2;
    P[M] = GivenM;
    const double slopeAFront = front.Slope(E1, E2), slopeAPlan = plan.Slope(E1, E2);
    plan.Set(HEnd, PointAtY(plan.Stored(M), -1 / slopeAPlan, AxisY + HEndBelowAxis));
    P[HEnd].z = P[M].z;
    plan.Set(AxisMeet, PointAtY(plan.Stored(E1), slopeAPlan, AxisY));
    front.Set(FEnd, PointAtY(front.Stored(M), -1 / slopeAFront, AxisY - FEndAboveAxis));
    P[FEnd].y = P[M].y;
    const double kH = plan.Slope(HEnd, FEnd);
    const double kF = front.Slope(HEnd, FEnd);
    plan.Meet(One, M, -1 / slopeAPlan, E1, slopeAPlan);
    P[One].z = P[M].z;
    plan.Meet(Two, HEnd, kH, E1, slopeAPlan);
    P[Two].z = P[FEnd].z + (P[Two].x - P[FEnd].x) * kF;
    front.Meet(N, E1, slopeAFront, One, front.Slope(One, Two));
    P[N].y = P[One].y + (P[N].x - P[One].x) * plan.Slope(One, Two);
    const double slopeMNFront = front.Slope(M, N);
    front.Set(DepthLegEnd, front.Stored(M) - SlopeVector(-1 / slopeMNFront, P[M].y - P[N].y));
}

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
                               .shift = ShiftAbove165(10),
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.14", Page1);

}  // namespace

void Text4_14Page1() { PrintPage(Page1); }

namespace {

// The names of the given line a by its end E1, per view.
constexpr double LineNameHeight = 22;
constexpr TableLabel NameOfLineAInPlan[] = {{Construction::E1, -22, -15, "a'"}};
constexpr TableLabel NameOfLineAInFront[] = {{Construction::E1, -30, -15, "a''"}};

void Given() {
    using namespace Construction;
    SetCaption("   4.14  Расстояние  от  точки  до  прямой");
    Construct();
    front.ProjectionAxis(AxisY, 410);
    LineA(ThickPen(DarkBlue));
    MarksOfM(DarkBlue);
    SelectTextColour(BlackText);
    plan.Labels(LineNameHeight, Times, Italic, NameOfLineAInPlan);
    front.Labels(LineNameHeight, Times, Italic, NameOfLineAInFront);
    plan.Labels(22, Times, Italic, {{M, -38, -10, "M'"}});
    front.Labels(22, Times, Italic, {{M, -15, -24, "M''"}});
    Text4_14Page1();
}

void HorizontalThroughM() {
    using namespace Construction;
    Select(ThickPen(DarkBlue));
    plan.Line(M, HEnd);
    front.Line(M, HEnd);
    MarksOfM(White);
    front.Labels(22, Times, Italic, {{HEnd, 12, -23, "h''"}});
    plan.Labels(22, Times, Italic, {{HEnd, 12, 57, "h'"}});
}

void FrontalThroughM() {
    using namespace Construction;
    Select(ThickPen(DarkBlue));
    front.Line(M, FEnd);
    plan.Line(M, FEnd);
    MarksOfM(White);
    front.Labels(19, Times, Italic, {{FEnd, -20, -52, "f''"}});
    plan.Labels(19, Times, Italic, {{FEnd, -20, 5, "f'"}});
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
    plan.Path(ThickPen(Red), {plan.Stored(E2), plan.Stored(AxisMeet), {P[AxisMeet].x, AxisY - 20}});
}

void PointsOneTwoOnPlan() {
    using namespace Construction;
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One, Two});
    plan.Labels(16, Times, Regular, {{One, -9, 8, "1'"}, {Two, 15, -7, "2'"}});
}

void PointsOneTwoOnFrontal() {
    using namespace Construction;
    Select(LinkPen);
    TwoViewLink(plan, front, One);
    plan.Line(plan.Stored(Two), {P[Two].x, P[Two].z + 25});
    front.Dots(ThinPen(Red), ColorBrush(Red), {One, Two});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One, Two});
    front.Labels(16, Times, Regular, {{One, -18, -18, "1''"}, {Two, -7, 6, "2''"}});
}

void MeetingPointN() {
    using namespace Construction;
    front.Line(ThickPen(Red), Two, One);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Labels(21, Times, Italic, {{N, 12, -8, "N''"}});
}

void NOnPlan() {
    using namespace Construction;
    Select(LinkPen);
    TwoViewLink(front, plan, N);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    plan.Labels(21, Times, Italic, {{N, -27, -15, "N'"}});
}

void SegmentMN() {
    using namespace Construction;
    Select(ThickPen(Violet));
    front.Line(N, M);
    plan.Line(N, M);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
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
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    SelectTextColour(BlackText);
    plan.Labels(LineNameHeight, Times, Italic, NameOfLineAInPlan);
    front.Labels(LineNameHeight, Times, Italic, NameOfLineAInFront);
    plan.Labels(20, Times, Italic, {{M, -32, -10, "M'"}});
    front.Labels(20, Times, Italic, {{M, -15, -24, "M''"}});
    plan.Labels(20, Times, Italic, {{N, -10, -24, "N'"}});
    front.Labels(20, Times, Italic, {{N, -10, 10, "N''"}});
}

void DepthDifference() {
    using namespace Construction;
    const double x = P[E2].x + 20;
    Select(EmeraldPen);
    plan.Line(plan.Stored(N), {x, P[N].y});
    plan.Line(plan.Stored(M), {x, P[M].y});
    plan.Line(ThickPen(Magenta), {x, P[M].y}, {x, P[N].y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    Select(ThinPen(Black));
    plan.TriangleSign({P[E2].x - 13, P[M].y - 40}, 10);
    plan.Labels(22, Times, Italic, {{{P[E2].x, P[M].y}, 3, -55, "y"}});
}

void DepthLeg() {
    using namespace Construction;
    front.Line(ThickPen(Magenta), M, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {M});
    Select(ThinPen(Black));
    front.TriangleSign({P[DepthLegEnd].x + 17, P[M].z - 5}, 10);
    front.Labels(22, Times, Italic, {{{P[DepthLegEnd].x, P[M].z}, 33, -20, "y"}});
}

void TrueLengthMN() {
    using namespace Construction;
    front.Line(ThickPen(Teal), N, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Labels(19, Times, Italic, {{DepthLegEnd, 0, 27, "|MN|"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalThroughM, FrontalThroughM, PerpendicularPlane, ProjectingPlaneThroughA, PointsOneTwoOnPlan, PointsOneTwoOnFrontal, MeetingPointN, NOnPlan, SegmentMN, SegmentMNAlone,
                              DepthDifference, DepthLeg, TrueLengthMN};
// clang-format on

}  // namespace

void Illustration4_14() { RunStep(Steps); }
