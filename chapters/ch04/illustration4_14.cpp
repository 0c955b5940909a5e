// Illustration 4.14: the distance from a point M to a line a.  Through M
// the plane perpendicular to a is passed (its horizontal h and frontal f,
// h' perpendicular to a', f'' to a''); the line meets it at N, found with a
// horizontally projecting plane through a; |MN| by the right-triangle
// method with the depth difference.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// ------------------------------------------------------------------ givens
// The axis's design y and its right end (the figure of MN alone ends it
// sooner); the ends of a and the point M, in space; h' ends at
// HEndBelowAxis under the axis, f'' at FEndAboveAxis over it; the trace of
// the projecting plane through a rises ProjectingTraceAboveAxis over the
// axis; the link of 2 runs TwoLinkPast beyond 2''; the depth difference is
// laid off DepthLegRightOfA to the right of a's end E2.  The views are
// cleared up to ViewsRight for the figure of MN alone.
constexpr double AxisY = 250, AxisRight = 410, AxisRightAlone = 400, ViewsRight = 415;
constexpr Pt3 GivenE1 = {80, AxisY + 185, AxisY - 40}, GivenE2 = {280, AxisY + 70, AxisY - 220},
              GivenM = {165, AxisY + 215, AxisY - 190};
constexpr double HEndBelowAxis = 10, FEndAboveAxis = 40, ProjectingTraceAboveAxis = 20, TwoLinkPast = 25;
constexpr double DepthLegRightOfA = 20;
// The signs Δ of the depth difference: beside its leg in the plan (from the
// point of a's end E2's x at M's depth) and beside the leg laid off at M''
// (from the point of that leg's x at M''s height).
constexpr Pt DepthSignInPlan = {-13, -40}, DepthSignInFront = {17, -5};
constexpr double DepthSignSize = 10;

// ------------------------------------------------------------------ points
// The construction's points in design units: points in space, (x, z) in the
// frontal and (x, y) in the horizontal projection; the ends of a, M, the ends
// of the level lines h and f through M, where a' meets the axis, the points 1
// and 2 of the plane's line on the projecting plane, the meeting point N,
// the end of the depth leg on the frontal view, and the ends of the depth
// difference's leg in the plan at M's and N's depths.
namespace Construction {
enum : int { E1, E2, M, HEnd, FEnd, AxisMeet, One, Two, N, DepthLegEnd, DepthAtM, DepthAtN, PointCount };
PointTable<PointCount> P;
}  // namespace Construction
const View front(DesignUnits, Construction::P, Projection::Front), plan(DesignUnits, Construction::P, Projection::Plan);

// The pens of the figure by role.
constexpr Pen GivenPen = ThickPen(DarkBlue), PointPen = ThinPen(DarkBlue), ProjectingPen = ThickPen(Red);
constexpr Pen DistancePen = ThickPen(Violet), DepthPen = ThickPen(Magenta), TrueLengthPen = ThickPen(Teal);
constexpr Pen MarkPen = ThinPen(Black);

// The level lines h and f through M square to a (h' square to a', f''
// square to a''), where a' meets the axis, the points 1 and 2 where the
// projecting plane through a cuts the plane of h and f (1 on h, 2 on the
// plane's line through the ends of h and f), the point N where 1-2 meets
// a, and the end of the leg of depth difference at M''.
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
    plan.Meet(One, M, -1 / slopeAPlan, E1, slopeAPlan);
    P[One].z = P[M].z;
    MeetInBothViews(plan, front, Two, {HEnd, plan.Slope(HEnd, FEnd)}, {E1, slopeAPlan},
                    {FEnd, front.Slope(HEnd, FEnd)});
    MeetInBothViews(front, plan, N, {E1, slopeAFront}, {One, front.Slope(One, Two)}, {One, plan.Slope(One, Two)});
    const double slopeMNFront = front.Slope(M, N);
    front.Set(DepthLegEnd, front.Stored(M) - SlopeVector(-1 / slopeMNFront, P[M].y - P[N].y));
    const double depthX = P[E2].x + DepthLegRightOfA;
    plan.Set(DepthAtM, {depthX, P[M].y});
    plan.Set(DepthAtN, {depthX, P[N].y});
}

// The names of the points, a table per step that names them; the figure of
// MN alone names M and N again, smaller.
constexpr double LineNameHeight = 22;
constexpr TableLabel NameOfLineAInPlan[] = {{Construction::E1, -22, -15, "a'"}};
constexpr TableLabel NameOfLineAInFront[] = {{Construction::E1, -30, -15, "a''"}};
// clang-format off
const LabelInView NamesOfM[] = {{&plan, {Construction::M, -38, -10, "M'"}}, {&front, {Construction::M, -15, -24, "M''"}}};
const LabelInView NamesOfH[] = {{&front, {Construction::HEnd, 12, -23, "h''"}}, {&plan, {Construction::HEnd, 12, 57, "h'"}}};
const LabelInView NamesOfF[] = {{&front, {Construction::FEnd, -20, -52, "f''"}}, {&plan, {Construction::FEnd, -20, 5, "f'"}}};
constexpr TableLabel NamesOfOneTwoInPlan[] = {{Construction::One, -9, 8, "1'"}, {Construction::Two, 15, -7, "2'"}};
constexpr TableLabel NamesOfOneTwoInFront[] = {{Construction::One, -18, -18, "1''"}, {Construction::Two, -7, 6, "2''"}};
constexpr TableLabel NameOfNInFront[] = {{Construction::N, 12, -8, "N''"}};
constexpr TableLabel NameOfNInPlan[] = {{Construction::N, -27, -15, "N'"}};
const LabelInView NamesOfMNAlone[] = {
    {&plan, {Construction::M, -32, -10, "M'"}}, {&front, {Construction::M, -15, -24, "M''"}},
    {&plan, {Construction::N, -10, -24, "N'"}}, {&front, {Construction::N, -10, 10, "N''"}},
};
constexpr TableLabel NameOfTrueLength[] = {{Construction::DepthLegEnd, 0, 27, "|MN|"}};
// The names y of the depth difference, about the points of the signs'
// places (as DepthSignInPlan and DepthSignInFront say).
constexpr Pt DepthNameInPlan = {3, -55}, DepthNameInFront = {33, -20};
// clang-format on

void MarksOfM(Colour brush) {
    front.Dots(PointPen, ColorBrush(brush), {Construction::M}, 3);
    plan.Dots(PointPen, ColorBrush(brush), {Construction::M}, 3);
}
// Points as open dots in both views.
void OpenDots(std::initializer_list<int> points) {
    front.Dots(PointPen, ColorBrush(White), points);
    plan.Dots(PointPen, ColorBrush(White), points);
}

void LineA(Pen pen) {
    using namespace Construction;
    front.Line(pen, E1, E2);
    plan.Line(pen, E1, E2);
}

void LevelLines() {
    using namespace Construction;
    front.Line(GivenPen, M, FEnd);
    plan.Line(GivenPen, M, FEnd);
    plan.Line(GivenPen, M, HEnd);
    front.Line(GivenPen, M, HEnd);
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

void Given() {
    using namespace Construction;
    SetCaption("   4.14  Расстояние  от  точки  до  прямой");
    Construct();
    front.ProjectionAxis(AxisY, AxisRight);
    LineA(GivenPen);
    MarksOfM(DarkBlue);
    SelectTextColour(BlackText);
    plan.Labels(LineNameHeight, Times, Italic, NameOfLineAInPlan);
    front.Labels(LineNameHeight, Times, Italic, NameOfLineAInFront);
    LabelsInViews(22, Times, Italic, NamesOfM);
    Text4_14Page1();
}

void HorizontalThroughM() {
    using namespace Construction;
    plan.Line(GivenPen, M, HEnd);
    front.Line(GivenPen, M, HEnd);
    MarksOfM(White);
    LabelsInViews(22, Times, Italic, NamesOfH);
}

void FrontalThroughM() {
    using namespace Construction;
    front.Line(GivenPen, M, FEnd);
    plan.Line(GivenPen, M, FEnd);
    MarksOfM(White);
    LabelsInViews(19, Times, Italic, NamesOfF);
}

void PerpendicularPlane() {
    using namespace Construction;
    Select(PointPen);
    Select(PaleGreenBrush);
    front.Polygon({M, HEnd, FEnd});
    plan.Polygon({M, HEnd, FEnd});
    LevelLines();
    LineA(GivenPen);
    MarksOfM(DarkBlue);
}

void ProjectingPlaneThroughA() {
    using namespace Construction;
    plan.Path(ProjectingPen,
              {plan.Stored(E2), plan.Stored(AxisMeet), {P[AxisMeet].x, AxisY - ProjectingTraceAboveAxis}});
}

void PointsOneTwoOnPlan() {
    using namespace Construction;
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One, Two});
    plan.Labels(16, Times, Regular, NamesOfOneTwoInPlan);
}

void PointsOneTwoOnFrontal() {
    using namespace Construction;
    TwoViewLink(LinkPen, plan, front, One);
    plan.Line(LinkPen, plan.Stored(Two), front.Stored(Two) + Pt{0, TwoLinkPast});
    front.Dots(ThinPen(Red), ColorBrush(Red), {One, Two});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One, Two});
    front.Labels(16, Times, Regular, NamesOfOneTwoInFront);
}

void MeetingPointN() {
    using namespace Construction;
    front.Line(ProjectingPen, Two, One);
    front.Dots(PointPen, ColorBrush(White), {N});
    front.Labels(21, Times, Italic, NameOfNInFront);
}

void NOnPlan() {
    using namespace Construction;
    TwoViewLink(LinkPen, front, plan, N);
    OpenDots({N});
    plan.Labels(21, Times, Italic, NameOfNInPlan);
}

void SegmentMN() {
    using namespace Construction;
    front.Line(DistancePen, N, M);
    plan.Line(DistancePen, N, M);
    OpenDots({N});
    MarksOfM(White);
}

void SegmentMNAlone() {
    using namespace Construction;
    WhiteToBottomEdge(0, 0, ViewsRight);
    front.ProjectionAxis(AxisY, AxisRightAlone);
    LineA(DistancePen);
    front.Line(DistancePen, N, M);
    plan.Line(DistancePen, N, M);
    MarksOfM(White);
    OpenDots({N});
    SelectTextColour(BlackText);
    plan.Labels(LineNameHeight, Times, Italic, NameOfLineAInPlan);
    front.Labels(LineNameHeight, Times, Italic, NameOfLineAInFront);
    LabelsInViews(20, Times, Italic, NamesOfMNAlone);
}

void DepthDifference() {
    using namespace Construction;
    plan.Line(EmeraldPen, N, DepthAtN);
    plan.Line(EmeraldPen, M, DepthAtM);
    plan.Line(DepthPen, DepthAtM, DepthAtN);
    plan.Dots(PointPen, ColorBrush(White), {M, N});
    Select(MarkPen);
    const Pt aEndAtMDepth = {P[E2].x, P[M].y};
    plan.TriangleSign(aEndAtMDepth + DepthSignInPlan, DepthSignSize);
    plan.Labels(22, Times, Italic, {{aEndAtMDepth, DepthNameInPlan.x, DepthNameInPlan.y, "y"}});
}

void DepthLeg() {
    using namespace Construction;
    front.Line(DepthPen, M, DepthLegEnd);
    front.Dots(PointPen, ColorBrush(White), {M});
    Select(MarkPen);
    const Pt legAtMHeight = {P[DepthLegEnd].x, P[M].z};
    front.TriangleSign(legAtMHeight + DepthSignInFront, DepthSignSize);
    front.Labels(22, Times, Italic, {{legAtMHeight, DepthNameInFront.x, DepthNameInFront.y, "y"}});
}

void TrueLengthMN() {
    using namespace Construction;
    front.Line(TrueLengthPen, N, DepthLegEnd);
    front.Dots(PointPen, ColorBrush(White), {N});
    front.Labels(19, Times, Italic, NameOfTrueLength);
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalThroughM, FrontalThroughM, PerpendicularPlane, ProjectingPlaneThroughA, PointsOneTwoOnPlan, PointsOneTwoOnFrontal, MeetingPointN, NOnPlan, SegmentMN, SegmentMNAlone,
                              DepthDifference, DepthLeg, TrueLengthMN};
// clang-format on

}  // namespace

void Illustration4_14() { RunStep(Steps); }
