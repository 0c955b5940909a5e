// Illustration 3.1: the point where a line meets a plane.
// Problem 1: the plane of a triangle ABC, the line m enclosed in
// a frontally projecting plane; visibility by competing points.
// Problem 2: the plane of two parallel lines a and b, the line
// m enclosed in a horizontally projecting plane.
#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace line_meets_plane::Triangle {
// Problem 1's points in design units: x, the plan's y (Y) and the frontal
// view's (Z).
PointTable<PointCount> P;
}  // namespace line_meets_plane::Triangle

namespace {

// The projection axis's design y, shared by both problems, and the x where
// it ends.
constexpr double AxisY = 260;
constexpr double AxisRight = 425;

// Problem 1: the triangle ABC and the line m from MStart to MEnd; TraceEnd
// keeps at its x where the front trace of the frontally projecting plane
// through m meets the axis and at its y the end of its plan trace; OnAB and
// OnAC are the points 1 and 2 where that plane cuts AB and AC; N is the point
// sought; OnBC and OnMBelowBC are the competing points on the linking line
// through 2', and OnMBelowAB is the point of m on the linking line through
// 1'' (its plan alone is drawn, as OnMBelowBC's front view alone is).
namespace TriangleScene {
using namespace line_meets_plane::Triangle;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The slopes of m in the two views.
double FrontSlopeOfM() { return front.Slope(MStart, MEnd); }
double PlanSlopeOfM() { return plan.Slope(MStart, MEnd); }
}  // namespace TriangleScene
// Problem 2: the parallels a and b and the line m, each from its start to
// its end; TraceEnd keeps at its x where the plan trace of the horizontally
// projecting plane through m meets the axis; OnA and OnB are the points 2
// and 1 where that plane cuts a and b; N is the point sought; MPlanStart
// starts m' a little before MStart; the hidden parts of m start at
// HiddenPlanStart (in the plan) and HiddenFrontStart (in the front view).
// The plane's patch is the parallelogram Patch0 to Patch3 in both views.
namespace ParallelsScene {
// clang-format off
enum : int { TraceEnd, AStart, AEnd, BStart, BEnd, MStart, MEnd, OnA, OnB, N, HiddenPlanStart, HiddenFrontStart,
             MPlanStart, Patch0, Patch1, Patch2, Patch3, PointCount };
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The slopes of m and of a (and so of b) in the two views.
double FrontSlopeOfM() { return front.Slope(MStart, MEnd); }
double PlanSlopeOfM() { return plan.Slope(MStart, MEnd); }
double FrontSlopeOfA() { return front.Slope(AStart, AEnd); }
double PlanSlopeOfA() { return plan.Slope(AStart, AEnd); }
}  // namespace ParallelsScene

constexpr Brush PlaneBrush = PlaneQuadBrush;

void Use(Pen pen, Brush brush) {
    Select(pen);
    Select(brush);
}

// Clears the drawing area (the text pages stay) and draws the axis.
void ClearDrawingAndAxis() {
    ClearUpToPage(AxisRight, 0);
    TriangleScene::front.ProjectionAxis(AxisY, AxisRight, AxisPen);
}
// Problem 1: both projections of the triangle, filled.
void DrawTriangles() {
    using namespace TriangleScene;
    Use(GivenPen, PlaneBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
}

void LabelsOfTriangle(bool withN) {
    using namespace TriangleScene;
    LabelFont(20, Times, Italic);
    plan.Label(plan.Stored(A), -20, -15, "A'");
    plan.Label(plan.Stored(B), 0, 0, "B'");
    plan.Label(plan.Stored(C), 8, -12, "C'");
    front.Label(front.Stored(A), -22, -15, "A''");
    front.Label(front.Stored(B), 0, -23, "B''");
    front.Label(front.Stored(C), 8, -12, "C''");
    ReleaseFont();
    if (withN) {
        LabelFont(20, Times, Italic);
        front.Label(front.Stored(N), 5, -23, "N''");
        plan.Label(plan.Stored(N), -5, 5, "N'");
        ReleaseFont();
    }
    LabelFont(22, Times, Italic);
    plan.Label(plan.Stored(MStart), 15, -3, "m'");
    front.Label(front.Stored(MStart), 15, -15, "m''");
    ReleaseFont();
}

// The redrawn picture of problem 1 after a clear: axis, triangles, the
// visible parts of m (as far as settled), hidden parts dashed, N and labels.
void RedrawProblem1(int settled) {
    using namespace TriangleScene;
    ClearDrawingAndAxis();
    DrawTriangles();
    Select(GivenPen);
    if (settled == 0) {
        front.Line(MStart, MEnd);
        plan.Line(MStart, MEnd);
    } else {
        front.Line(MStart, OnAB);
        front.Line(N, MEnd);
        if (settled == 1) {
            plan.Line(MStart, MEnd);
        } else {
            plan.Line(MStart, N);
            plan.Line(MEnd, OnBC);
        }
        front.Line(HiddenPen, OnAB, N);
        if (settled == 2) plan.Line(OnBC, N);
    }
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    plan.Dots({N});
    LabelsOfTriangle(true);
}

// Problem 2: the two parallelogram patches, outlined in white.
void DrawPatches() {
    using namespace ParallelsScene;
    Use(ThinPen(White), PlaneBrush);
    front.Polygon({Patch0, Patch1, Patch2, Patch3});
    plan.Polygon({Patch0, Patch1, Patch2, Patch3});
}

void DrawParallels() {
    using namespace ParallelsScene;
    Select(GivenPen);
    front.Line(AStart, AEnd);
    plan.Line(AStart, AEnd);
    front.Line(BStart, BEnd);
    plan.Line(BStart, BEnd);
}

void LabelsOfParallels() {
    using namespace ParallelsScene;
    LabelFont(22, Times, Italic);
    plan.Label(plan.Stored(MStart), 5, -3, "m'");
    front.Label(front.Stored(MStart), 4, 0, "m''");
    plan.Label(plan.Stored(AEnd), -15, 2, "a'");
    front.Label(front.Stored(AEnd), -5, -27, "a''");
    plan.Label(plan.Stored(BEnd), -15, -28, "b'");
    front.Label({P[AEnd].x, P[BEnd].z}, -5, -10, "b''");
    ReleaseFont();
}

const TextLine Page1Lines[] = {
    {470, 30, "Для того, чтобы найти точку пересече-"},
    {450, 53, "ния  прямой  и  плоскости:"},
    {450, 78, "1)  поместим прямую  в  проецирующую"},
    {475, 101, "плоскость"},
};
const TextLine Page2Lines[] = {
    {450, 126, "2)  найдем линию пересечения этой  про-"},
    {475, 149, "ецирующей  плоскости с плоскостью,"},
    {475, 172, "заданной  в  условиях  задачи"},
};
const TextLine Page3Lines[] = {
    {450, 197, "3)  прямая  пересекается с найденной ли-"},
    {475, 220, "нией – это и есть искомая точка встре-"},
    {475, 243, "чи  прямой  с  плоскостью."},
};
const TextLine Page4Lines[] = {
    {460, 300, "Видимость определяем методом конку-"},
    {440, 323, "рирующих точек – из двух точек  видимой"},
    {440, 346, "является  та,  что  ближе  к  наблюдателю."},
};

const PageDescription Page1 = {.height = PageBody3,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.1", Page1);

const PageDescription Page2 = {.height = PageBody3,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.1", Page2);

const PageDescription Page3 = {.height = PageBody3,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.1", Page3);

const PageDescription Page4 = {.height = PageBody3,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.1", Page4);

}  // namespace

void Text3_1Page1() { PrintPage(Page1); }
void Text3_1Page2() { PrintPage(Page2); }
void Text3_1Page3() { PrintPage(Page3); }
void Text3_1Page4() { PrintPage(Page4); }

namespace {

// ------------------------------------------- problem 1: triangle ABC
void FirstProblem() {
    using namespace TriangleScene;
    SetCaption("    3.1  Прямая  и  плоскость");
    P[A] = {55, AxisY + 80, AxisY - 50};
    P[B] = {245, AxisY + 250, AxisY - 210};
    P[C] = {345, AxisY + 45, AxisY - 90};
    P[MStart] = {60, AxisY + 160, AxisY - 180};
    P[MEnd] = {375, AxisY + 80, AxisY - 20};
    front.ProjectionAxis(AxisY, AxisRight, AxisPen);
    DrawTriangles();
    front.Line(MStart, MEnd);
    plan.Line(MStart, MEnd);
    SelectTextColour(BlackText);
    LabelsOfTriangle(false);
    Text3_1Page1();
}

void ProjectingPlaneThroughM() {
    using namespace TriangleScene;
    const double frontSlopeOfM = FrontSlopeOfM();
    P[TraceEnd].x = P[MEnd].x + (AxisY - P[MEnd].z) / frontSlopeOfM;
    P[TraceEnd].y = AxisY + 270;
    front.PointAtX(OnAB, MStart, frontSlopeOfM, P[MStart].x - 50);
    front.Path(AuxPen, {front.Stored(MEnd), {P[TraceEnd].x, AxisY}, plan.Stored(TraceEnd)});
    front.Line(MStart, OnAB);
}

void PlaneMeetsABAndACInFront() {
    using namespace TriangleScene;
    const double frontSlopeOfM = FrontSlopeOfM();
    MeetInBothViews(front, plan, OnAB, {MStart, frontSlopeOfM}, {A, front.Slope(A, B)}, {A, plan.Slope(A, B)});
    MeetInBothViews(front, plan, OnAC, {MStart, frontSlopeOfM}, {A, front.Slope(A, C)}, {A, plan.Slope(A, C)});
    front.Dot(OnAB, Red);
    front.Dot(OnAC, Red);
    front.Labels(16, Times, Regular, {{OnAB, -10, -20, "1''"}, {OnAC, -5, -20, "2''"}});
    Text3_1Page2();
}

void PointsOneAndTwoInPlan() {
    using namespace TriangleScene;
    Select(LinkPen);
    TwoViewLink(front, plan, OnAB);
    TwoViewLink(front, plan, OnAC);
    Select(PointPen);
    plan.Dots({OnAB, OnAC});
    front.Dots({OnAB, OnAC});
    plan.Labels(16, Times, Regular, {{OnAB, -11, 6, "1'"}, {OnAC, 10, -20, "2'"}});
}

void PlanOfN() {
    using namespace TriangleScene;
    MeetInBothViews(plan, front, N, {MStart, PlanSlopeOfM()}, {OnAB, plan.Slope(OnAB, OnAC)},
                    {MStart, FrontSlopeOfM()});
    plan.Line(AuxPen, OnAB, OnAC);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    plan.Labels(20, Times, Italic, {{N, -5, 5, "N'"}});
    Text3_1Page3();
}

void FrontOfN() {
    using namespace TriangleScene;
    TwoViewLink(LinkPen, plan, front, N);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    plan.Dot(N);
    front.Labels(20, Times, Italic, {{N, 5, -23, "N''"}});
}

void FirstProblemRedrawn() {
    RedrawProblem1(0);
    Text3_1Page4();
}

void CompetingPointsOnAB() {
    using namespace TriangleScene;
    // Competing points on the linking line through 1'': the point of AB
    // and the point of m below it.
    plan.PointAtX(OnMBelowAB, MStart, PlanSlopeOfM(), P[OnAB].x);
    TwoViewLink(LinkPen, front, plan, OnAB);
    front.Dot(OnAB, Red);
    plan.Dot(OnAB);
    plan.Dots(ThinPen(Red), ColorBrush(White), {OnMBelowAB});
    Select(PointPen);
    plan.SightArrow(OnAB, 45, 70, 55, 4, false);
    LabelFont(16, Times, Regular);
    front.Label(front.Stored(OnAB), -5, -22, "1''");
    plan.Label(plan.Stored(OnMBelowAB), -15, -24, "1'");
    plan.Label(plan.Stored(OnAB), -5, 5, "1'");
    ReleaseFont();
    plan.Labels(13, Times, Regular, {{OnMBelowAB, -8, -16, "2"}, {OnAB, 2, 13, "1"}});
}

void VisibilityInFront() {
    using namespace TriangleScene;
    Use(GivenPen, PlaneBrush);
    front.Polygon({A, B, C});
    front.Line(N, MEnd);
    front.Line(HiddenPen, OnAB, N);
    TwoViewLink(LinkPen, front, plan, OnAB);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    plan.Dots(ThinPen(Red), ColorBrush(White), {OnMBelowAB});
    front.Dot(OnAB, Red);
    plan.Dot(OnAB);
    front.Labels(20, Times, Italic, {{N, 5, -23, "N''"}});
}

void RedrawnForPlanVisibility() { RedrawProblem1(1); }

void CompetingPointsOnBC() {
    using namespace TriangleScene;
    // Competing points on the linking line through 2': the point of m
    // and the point of BC above it.
    MeetInBothViews(plan, front, OnBC, {MStart, PlanSlopeOfM()}, {B, plan.Slope(B, C)}, {B, front.Slope(B, C)});
    front.PointAtX(OnMBelowBC, MStart, FrontSlopeOfM(), P[OnBC].x);
    TwoViewLink(LinkPen, plan, front, OnBC);
    Select(PointPen);
    front.SightArrow(OnBC, -45, -70, -55, 4, true);
    front.Dots(ThinPen(Red), ColorBrush(White), {OnMBelowBC});
    plan.Dot(OnBC, Red);
    front.Dot(OnBC);
    LabelFont(16, Times, Regular);
    plan.Label(plan.Stored(OnBC), 0, 3, "2'");
    front.Label(front.Stored(OnMBelowBC), 5, -19, "2''");
    front.Label(front.Stored(OnBC), 5, -20, "2''");
    ReleaseFont();
    front.Labels(13, Times, Regular, {{OnMBelowBC, 14, -11, "1"}, {OnBC, 14, -12, "2"}});
}

void VisibilityInPlan() {
    using namespace TriangleScene;
    Use(GivenPen, PlaneBrush);
    plan.Polygon({A, B, C});
    plan.Line(MStart, N);
    TwoViewLink(LinkPen, plan, front, OnBC);
    plan.Line(HiddenPen, OnBC, N);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Dots(ThinPen(Red), ColorBrush(White), {OnMBelowBC});
    plan.Dot(OnBC, Red);
    front.Dot(OnBC);
    plan.Labels(20, Times, Italic, {{N, -5, 5, "N'"}});
}

void FirstProblemAnswer() { RedrawProblem1(2); }

// -------------------------------- problem 2: parallel lines a and b
void SecondProblem() {
    using namespace ParallelsScene;
    P[AStart] = {100, AxisY + 50, AxisY - 180};
    P[AEnd] = {300, AxisY + 150, AxisY - 30};
    P[BStart] = {130, AxisY + 160, AxisY - 230};
    P[MStart] = {90, AxisY + 250, AxisY - 80};
    P[MEnd] = {340, AxisY + 40, AxisY - 130};
    const double frontSlopeOfA = FrontSlopeOfA();
    const double planSlopeOfA = PlanSlopeOfA();
    front.PointAtX(BEnd, BStart, frontSlopeOfA, 330);
    plan.PointAtX(BEnd, BStart, planSlopeOfA, 330);
    // The patch: a parallelogram about a and b, its corners 0 and 1 off the
    // ends of a, 3 off the start of b, 2 completing it in the front view.
    front.Set(Patch0, P[AStart].x - 40, P[AStart].z - 10);
    front.Set(Patch1, P[AEnd].x + 3, P[AStart].z + 3 + (P[AEnd].x - P[AStart].x + 28) * frontSlopeOfA);
    front.Set(Patch3, P[BStart].x, P[BStart].z - 20);
    front.Set(Patch2, front.Stored(Patch1) + front.Stored(Patch3) - front.Stored(Patch0));
    P[Patch0].y = P[AStart].y - 35;
    P[Patch1].y = P[AStart].y - 35 + (P[AEnd].x + 43 - P[AStart].x) * planSlopeOfA;
    P[Patch3].y = P[BStart].y + 10;
    P[Patch2].y = P[BStart].y + 10 + (P[Patch2].x - P[BStart].x) * planSlopeOfA;
    ClearDrawingAndAxis();
    DrawPatches();
    DrawParallels();
    front.Line(MStart, MEnd);
    plan.Line(MStart, MEnd);
    SelectTextColour(BlackText);
    LabelsOfParallels();
}

void HorizontallyProjectingPlaneThroughM() {
    using namespace ParallelsScene;
    P[TraceEnd].x = P[MStart].x + (AxisY - P[MStart].y) / PlanSlopeOfM();
    plan.Set(MPlanStart, 1.2 * plan.Stored(MStart) - 0.2 * plan.Stored(MEnd));
    plan.Path(AuxPen, {plan.Stored(MEnd), {P[TraceEnd].x, AxisY}, {P[TraceEnd].x, AxisY - 160}});
    plan.Line(MStart, MPlanStart);
}

void PlaneMeetsAAndBInPlan() {
    using namespace ParallelsScene;
    const double planSlopeOfM = PlanSlopeOfM();
    const double frontSlopeOfA = FrontSlopeOfA();
    const double planSlopeOfA = PlanSlopeOfA();
    MeetInBothViews(plan, front, OnA, {MStart, planSlopeOfM}, {AStart, planSlopeOfA}, {AStart, frontSlopeOfA});
    MeetInBothViews(plan, front, OnB, {MStart, planSlopeOfM}, {BStart, planSlopeOfA}, {BStart, frontSlopeOfA});
    plan.Dot(OnA, Red);
    plan.Dot(OnB);
    plan.Labels(16, Times, Regular, {{OnA, -5, 6, "2'"}, {OnB, -5, 5, "1'"}});
}

void PointsOneAndTwoInFront() {
    using namespace ParallelsScene;
    Select(LinkPen);
    // The link of 2 stands one design unit right of its point.
    const Pt nudge{1, 0};
    plan.Line(plan.Stored(OnA) + nudge, front.Stored(OnA) + nudge);
    TwoViewLink(plan, front, OnB);
    front.Dot(OnA, Red);
    front.Dot(OnB);
    plan.Dots({OnA, OnB});
    front.Labels(16, Times, Regular, {{OnA, 0, -20, "2''"}, {OnB, -3, -22, "1''"}});
}

void FrontOfNInSecondProblem() {
    using namespace ParallelsScene;
    MeetInBothViews(front, plan, N, {OnA, front.Slope(OnA, OnB)}, {MStart, FrontSlopeOfM()}, {MStart, PlanSlopeOfM()});
    front.Line(AuxPen, OnB, OnA);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    front.Labels(20, Times, Italic, {{N, 2, -23, "N''"}});
}

void PlanOfNInSecondProblem() {
    using namespace ParallelsScene;
    TwoViewLink(LinkPen, front, plan, N);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    plan.Dot(N);
    plan.Labels(20, Times, Italic, {{N, -10, 8, "N'"}});
}

void SecondProblemAnswer() {
    using namespace ParallelsScene;
    const double frontSlopeOfM = FrontSlopeOfM();
    plan.PointAtX(HiddenPlanStart, MStart, PlanSlopeOfM(), P[OnB].x - 6);
    const Pt mMeetsBFront = Meet(front.Stored(MStart), frontSlopeOfM, front.Stored(BStart), FrontSlopeOfA());
    front.PointAtX(HiddenFrontStart, MStart, frontSlopeOfM, mMeetsBFront.x + 17);
    ClearDrawingAndAxis();
    Select(GivenPen);
    plan.Line(MStart, N);
    front.Line(N, MEnd);
    DrawPatches();
    DrawParallels();
    front.Line(MStart, N);
    plan.Line(MEnd, N);
    Select(HiddenPen);
    plan.Line(HiddenPlanStart, N);
    front.Line(HiddenFrontStart, N);
    Select(SoughtPen);
    front.Dot(N);
    plan.Dot(N);
    LabelsOfParallels();
    LabelFont(20, Times, Italic);
    front.Label(front.Stored(N), 2, -23, "N''");
    plan.Label(plan.Stored(N), -10, 8, "N'");
    ReleaseFont();
}

// clang-format off
const StepRoutine Steps[] = {FirstProblem, ProjectingPlaneThroughM, PlaneMeetsABAndACInFront, PointsOneAndTwoInPlan, PlanOfN, FrontOfN, FirstProblemRedrawn, CompetingPointsOnAB, VisibilityInFront, RedrawnForPlanVisibility, CompetingPointsOnBC,
                              VisibilityInPlan, FirstProblemAnswer, SecondProblem, HorizontallyProjectingPlaneThroughM, PlaneMeetsAAndBInPlan, PointsOneAndTwoInFront, FrontOfNInSecondProblem, PlanOfNInSecondProblem, SecondProblemAnswer};
// clang-format on

}  // namespace

void Illustration3_1() { RunStep(Steps); }
