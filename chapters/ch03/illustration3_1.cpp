// Illustration 3.1: the point where a line meets a plane.  The line is
// enclosed in a projecting plane, that plane's line of intersection with the
// given plane is found, and the line meets it in the point sought.
// Problem 1: the plane of a triangle ABC, the line m enclosed in a frontally
// projecting plane; visibility by competing points.
// Problem 2: the plane of two parallel lines a and b, the line m enclosed in
// a horizontally projecting plane.
#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace line_meets_plane::Triangle {
PointTable<PointCount> P;
}  // namespace line_meets_plane::Triangle

namespace {

// ------------------------------------------------------------- givens
// The projection axis's design y, shared by both problems, and the x where
// it ends.  A point's plan lies its depth below the axis (y = AxisY +
// depth), its front its height above it (z = AxisY - height).
constexpr double AxisY = 260;
constexpr double AxisRight = 425;
// Each projecting plane's trace along m runs on this far across past m's
// start.
constexpr double TraceOverhang = 50;

// Problem 1, the points of line_meets_plane::Triangle: the triangle ABC and
// the line m from MStart to MEnd (the givens); FrontTraceStart, where the
// front trace of the frontally projecting plane through m (m'' itself) ends
// past MStart; TraceOnAxis, where that trace meets the axis; PlanTraceEnd,
// the end of its plan trace, square to the axis; OnAB and OnAC, the points 1
// and 2 where the plane cuts AB and AC; N, the point sought; OnBC and
// OnMBelowBC, the competing points of BC and of m on the linking line
// through 2' (the front of OnMBelowBC alone is drawn); OnMBelowAB, the point
// of m competing with 1 of AB on the linking line through 1'' (its plan
// alone is drawn).
namespace TriangleScene {
using namespace line_meets_plane::Triangle;
constexpr Pt3 AGiven = {55, AxisY + 80, AxisY - 50}, BGiven = {245, AxisY + 250, AxisY - 210},
              CGiven = {345, AxisY + 45, AxisY - 90};
constexpr Pt3 MStartGiven = {60, AxisY + 160, AxisY - 180}, MEndGiven = {375, AxisY + 80, AxisY - 20};
// How far the plan trace of the projecting plane runs below the axis.
constexpr double PlanTraceLength = 270;

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The slopes of m in the two views.
double FrontSlopeOfM() { return front.Slope(MStart, MEnd); }
double PlanSlopeOfM() { return plan.Slope(MStart, MEnd); }
// The names of N in the two views, set at every step that draws N.
constexpr TableLabel NameOfNInFront = {N, 5, -23, "N''"}, NameOfNInPlan = {N, -5, 5, "N'"};

void Construct() {
    P[A] = AGiven;
    P[B] = BGiven;
    P[C] = CGiven;
    P[MStart] = MStartGiven;
    P[MEnd] = MEndGiven;
    // The frontally projecting plane through m: its front trace is m''
    // produced both ways, to the axis; its plan trace runs down from there.
    front.PointAtX(FrontTraceStart, MStart, FrontSlopeOfM(), P[MStart].x - TraceOverhang);
    front.Set(TraceOnAxis, PointAtY(front.Stored(MEnd), FrontSlopeOfM(), AxisY));
    P[TraceOnAxis].y = AxisY;
    P[PlanTraceEnd] = {P[TraceOnAxis].x, AxisY + PlanTraceLength, AxisY};
    // The plane cuts AB and AC where m'' crosses A''B'' and A''C''; the line
    // 1-2 so found meets m' in N'.
    MeetInBothViews(front, plan, OnAB, {MStart, FrontSlopeOfM()}, {A, front.Slope(A, B)}, {A, plan.Slope(A, B)});
    MeetInBothViews(front, plan, OnAC, {MStart, FrontSlopeOfM()}, {A, front.Slope(A, C)}, {A, plan.Slope(A, C)});
    MeetInBothViews(plan, front, N, {MStart, PlanSlopeOfM()}, {OnAB, plan.Slope(OnAB, OnAC)},
                    {MStart, FrontSlopeOfM()});
    // The competing points: the point of m plumb under 1 of AB in the plan,
    // and the points of m and of BC on the link where m' crosses B'C'.
    plan.PointAtX(OnMBelowAB, MStart, PlanSlopeOfM(), P[OnAB].x);
    MeetInBothViews(plan, front, OnBC, {MStart, PlanSlopeOfM()}, {B, plan.Slope(B, C)}, {B, front.Slope(B, C)});
    front.PointAtX(OnMBelowBC, MStart, FrontSlopeOfM(), P[OnBC].x);
}
}  // namespace TriangleScene

// Problem 2: the parallels a and b and the line m, each from its start to
// its end (the givens, but b's end, which lies on b at BEndX); the
// horizontally projecting plane through m, its plan trace m' produced from
// PlanTraceStart (past MStart) to the axis at TraceOnAxis, its front trace
// from there up to FrontTraceEnd; OnA and OnB, the points 2 and 1 where that
// plane cuts a and b; N, the point sought; HiddenPlanStart and
// HiddenFrontStart, where the hidden parts of m' and m'' begin; the corners
// of the plane's patch, a parallelogram about a and b in each view.
namespace ParallelsScene {
// clang-format off
enum : int {
    AStart, AEnd, BStart, BEnd, MStart, MEnd, PlanTraceStart, TraceOnAxis, FrontTraceEnd, OnA, OnB, N,
    HiddenPlanStart, HiddenFrontStart, PatchByAStart, PatchByAEnd, PatchByBEnd, PatchByBStart, PointCount
};
// clang-format on
constexpr Pt3 AStartGiven = {100, AxisY + 50, AxisY - 180}, AEndGiven = {300, AxisY + 150, AxisY - 30},
              BStartGiven = {130, AxisY + 160, AxisY - 230};
constexpr double BEndX = 330;
constexpr Pt3 MStartGiven = {90, AxisY + 250, AxisY - 80}, MEndGiven = {340, AxisY + 40, AxisY - 130};
// How far the front trace of the projecting plane runs above the axis.
constexpr double FrontTraceLength = 160;
// The patch: in the front its corners by AStart, AEnd and BStart stand at
// these design offsets from those points, the corner by BEnd completing the
// parallelogram; in the plan the corners by AStart and BStart stand these
// depths from theirs, the other two on the lines through them parallel to
// a', at the x of the front.
constexpr Pt PatchFromAStart = {-40, -10}, PatchFromAEnd = {3, 24}, PatchFromBStart = {0, -20};
constexpr double PatchDepthFromAStart = -35, PatchDepthFromBStart = 10;
// The hidden parts of m run from N to just inside the patch's edge: m' from
// this far across before 1' (on b'), m'' from this far across past its
// crossing with b''.
constexpr double HiddenPlanBeforeOnB = 6, HiddenFrontPastB = 17;

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The slopes of m and of a (and so of b) in the two views.
double FrontSlopeOfM() { return front.Slope(MStart, MEnd); }
double PlanSlopeOfM() { return plan.Slope(MStart, MEnd); }
double FrontSlopeOfA() { return front.Slope(AStart, AEnd); }
double PlanSlopeOfA() { return plan.Slope(AStart, AEnd); }
// The names of N in the two views.
constexpr TableLabel NameOfNInFront = {N, 2, -23, "N''"}, NameOfNInPlan = {N, -10, 8, "N'"};

void Construct() {
    P[AStart] = AStartGiven;
    P[AEnd] = AEndGiven;
    P[BStart] = BStartGiven;
    P[MStart] = MStartGiven;
    P[MEnd] = MEndGiven;
    // b, parallel to a, from its start to BEndX; then the patch about them.
    front.PointAtX(BEnd, BStart, FrontSlopeOfA(), BEndX);
    plan.PointAtX(BEnd, BStart, PlanSlopeOfA(), BEndX);
    front.Set(PatchByAStart, front.Stored(AStart) + PatchFromAStart);
    front.Set(PatchByAEnd, front.Stored(AEnd) + PatchFromAEnd);
    front.Set(PatchByBStart, front.Stored(BStart) + PatchFromBStart);
    front.Set(PatchByBEnd, front.Stored(PatchByAEnd) + front.Stored(PatchByBStart) - front.Stored(PatchByAStart));
    P[PatchByAStart].y = P[AStart].y + PatchDepthFromAStart;
    P[PatchByBStart].y = P[BStart].y + PatchDepthFromBStart;
    plan.PointAtX(PatchByAEnd, PatchByAStart, PlanSlopeOfA(), P[PatchByAEnd].x);
    plan.PointAtX(PatchByBEnd, PatchByBStart, PlanSlopeOfA(), P[PatchByBEnd].x);
    // The horizontally projecting plane through m: its plan trace is m'
    // produced both ways, to the axis; its front trace runs up from there.
    plan.PointAtX(PlanTraceStart, MStart, PlanSlopeOfM(), P[MStart].x - TraceOverhang);
    plan.Set(TraceOnAxis, PointAtY(plan.Stored(MStart), PlanSlopeOfM(), AxisY));
    P[TraceOnAxis].z = AxisY;
    P[FrontTraceEnd] = {P[TraceOnAxis].x, AxisY, AxisY - FrontTraceLength};
    // The plane cuts a and b where m' crosses a' and b'; the line 2-1 so
    // found meets m'' in N''.
    MeetInBothViews(plan, front, OnA, {MStart, PlanSlopeOfM()}, {AStart, PlanSlopeOfA()}, {AStart, FrontSlopeOfA()});
    MeetInBothViews(plan, front, OnB, {MStart, PlanSlopeOfM()}, {BStart, PlanSlopeOfA()}, {BStart, FrontSlopeOfA()});
    MeetInBothViews(front, plan, N, {OnA, front.Slope(OnA, OnB)}, {MStart, FrontSlopeOfM()}, {MStart, PlanSlopeOfM()});
    // Where the hidden parts of m begin, just inside the patch.
    plan.PointAtX(HiddenPlanStart, MStart, PlanSlopeOfM(), P[OnB].x - HiddenPlanBeforeOnB);
    const Pt mMeetsBInFront = Meet(front.Stored(MStart), FrontSlopeOfM(), front.Stored(BStart), FrontSlopeOfA());
    front.PointAtX(HiddenFrontStart, MStart, FrontSlopeOfM(), mMeetsBInFront.x + HiddenFrontPastB);
}
}  // namespace ParallelsScene

// ------------------------------------------------------ pens and marks
constexpr Brush PlaneBrush = PlaneQuadBrush;
// The point sought and the competing points of m are open dots.
constexpr Brush OpenDotBrush = ColorBrush(White);
// The sight arrow at a competing point, along its link: the design offsets
// of its tip, its tail and its wings' ends from the point (down in the plan,
// up in the front), and the wings' half spread.
constexpr double ArrowTip = 45, ArrowTail = 70, ArrowWingEnd = 55, ArrowHalfSpread = 4;
// The label heights: the names of points (A', N'') and of lines (m', a''), the
// numbers of the points found (1', 2''), the indices of competing points.
constexpr double PointNameHeight = 20, LineNameHeight = 22, NumberHeight = 16, IndexHeight = 13;

// ------------------------------------------------------------ pages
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

// Every page of 3.1: its lines in black at the chapter's body height.
constexpr PageDescription BodyPage(PageItems<TextLine> lines) {
    return {.height = PageBody3, .colour = BlackText, .lines = lines, .setsTextFontHeight = true};
}
const PageDescription Page1 = BodyPage(Page1Lines);
MORLIN_PAGE("3.1", Page1);
const PageDescription Page2 = BodyPage(Page2Lines);
MORLIN_PAGE("3.1", Page2);
const PageDescription Page3 = BodyPage(Page3Lines);
MORLIN_PAGE("3.1", Page3);
const PageDescription Page4 = BodyPage(Page4Lines);
MORLIN_PAGE("3.1", Page4);

}  // namespace

void Text3_1Page1() { PrintPage(Page1); }
void Text3_1Page2() { PrintPage(Page2); }
void Text3_1Page3() { PrintPage(Page3); }
void Text3_1Page4() { PrintPage(Page4); }

namespace {

// ------------------------------------------- what both problems draw
// Clears the drawing area (the text pages stay) and draws the axis.
void ClearDrawingAndAxis() {
    ClearUpToPage(AxisRight, 0);
    TriangleScene::front.ProjectionAxis(AxisY, AxisRight, AxisPen);
}

// Problem 1: the triangle filled, in one view or in both.
void DrawTriangle(const View& view) {
    using namespace TriangleScene;
    Select(GivenPen);
    Select(PlaneBrush);
    view.Polygon({A, B, C});
}
void DrawTriangles() {
    DrawTriangle(TriangleScene::front);
    DrawTriangle(TriangleScene::plan);
}

void LabelsOfTriangle(bool withN) {
    using namespace TriangleScene;
    plan.Labels(PointNameHeight, Times, Italic, {{A, -20, -15, "A'"}, {B, 0, 0, "B'"}, {C, 8, -12, "C'"}});
    front.Labels(PointNameHeight, Times, Italic, {{A, -22, -15, "A''"}, {B, 0, -23, "B''"}, {C, 8, -12, "C''"}});
    if (withN) {
        front.Labels(PointNameHeight, Times, Italic, {NameOfNInFront});
        plan.Labels(PointNameHeight, Times, Italic, {NameOfNInPlan});
    }
    plan.Labels(LineNameHeight, Times, Italic, {{MStart, 15, -3, "m'"}});
    front.Labels(LineNameHeight, Times, Italic, {{MStart, 15, -15, "m''"}});
}

// How far the visibility of m is settled when problem 1 is drawn again.
enum class Visibility { Unsettled, SettledInFront, SettledInBoth };

// The redrawn picture of problem 1 after a clear: axis, triangles, m (its
// hidden parts dashed where its visibility is settled), N and the labels.
void RedrawProblem1(Visibility settled) {
    using namespace TriangleScene;
    ClearDrawingAndAxis();
    DrawTriangles();
    Select(GivenPen);
    if (settled == Visibility::Unsettled) {
        front.Line(MStart, MEnd);
        plan.Line(MStart, MEnd);
    } else {
        front.Line(MStart, OnAB);
        front.Line(N, MEnd);
        if (settled == Visibility::SettledInFront) {
            plan.Line(MStart, MEnd);
        } else {
            plan.Line(MStart, N);
            plan.Line(MEnd, OnBC);
        }
        front.Line(HiddenPen, OnAB, N);
        if (settled == Visibility::SettledInBoth) plan.Line(OnBC, N);
    }
    front.Dots(SoughtPen, OpenDotBrush, {N});
    plan.Dots({N});
    LabelsOfTriangle(true);
}

// Problem 2: the two parallelogram patches, outlined in white.
void DrawPatches() {
    using namespace ParallelsScene;
    Select(ThinPen(White));
    Select(PlaneBrush);
    front.Polygon({PatchByAStart, PatchByAEnd, PatchByBEnd, PatchByBStart});
    plan.Polygon({PatchByAStart, PatchByAEnd, PatchByBEnd, PatchByBStart});
}

void DrawParallels() {
    using namespace ParallelsScene;
    Select(GivenPen);
    front.Line(AStart, AEnd);
    plan.Line(AStart, AEnd);
    front.Line(BStart, BEnd);
    plan.Line(BStart, BEnd);
}

// The names of m, a and b; b'' stands plumb over a'''s name, at the height
// of b's end.
void LabelsOfParallels() {
    using namespace ParallelsScene;
    plan.Labels(LineNameHeight, Times, Italic, {{MStart, 5, -3, "m'"}});
    front.Labels(LineNameHeight, Times, Italic, {{MStart, 4, 0, "m''"}});
    plan.Labels(LineNameHeight, Times, Italic, {{AEnd, -15, 2, "a'"}});
    front.Labels(LineNameHeight, Times, Italic, {{AEnd, -5, -27, "a''"}});
    plan.Labels(LineNameHeight, Times, Italic, {{BEnd, -15, -28, "b'"}});
    front.Labels(LineNameHeight, Times, Italic, {FreeLabel{{P[AEnd].x, P[BEnd].z}, -5, -10, "b''"}});
}

// ------------------------------------------- problem 1: triangle ABC
void FirstProblem() {
    using namespace TriangleScene;
    SetCaption("    3.1  Прямая  и  плоскость");
    Construct();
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
    // The plan trace runs on from the front one where it meets the axis: the
    // two views share one drawing space.
    front.Path(AuxPen, {front.Stored(MEnd), front.Stored(TraceOnAxis), plan.Stored(PlanTraceEnd)});
    front.Line(AuxPen, MStart, FrontTraceStart);
}

void PlaneMeetsABAndACInFront() {
    using namespace TriangleScene;
    front.Dot(OnAB, Red);
    front.Dot(OnAC, Red);
    front.Labels(NumberHeight, Times, Regular, {{OnAB, -10, -20, "1''"}, {OnAC, -5, -20, "2''"}});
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
    plan.Labels(NumberHeight, Times, Regular, {{OnAB, -11, 6, "1'"}, {OnAC, 10, -20, "2'"}});
}

void PlanOfN() {
    using namespace TriangleScene;
    plan.Line(AuxPen, OnAB, OnAC);
    plan.Dots(SoughtPen, OpenDotBrush, {N});
    plan.Labels(PointNameHeight, Times, Italic, {NameOfNInPlan});
    Text3_1Page3();
}

void FrontOfN() {
    using namespace TriangleScene;
    TwoViewLink(LinkPen, plan, front, N);
    front.Dots(SoughtPen, OpenDotBrush, {N});
    plan.Dot(N);
    front.Labels(PointNameHeight, Times, Italic, {NameOfNInFront});
}

void FirstProblemRedrawn() {
    RedrawProblem1(Visibility::Unsettled);
    Text3_1Page4();
}

void CompetingPointsOnAB() {
    using namespace TriangleScene;
    TwoViewLink(LinkPen, front, plan, OnAB);
    front.Dot(OnAB, Red);
    plan.Dot(OnAB);
    plan.Dots(PointPen, OpenDotBrush, {OnMBelowAB});
    Select(PointPen);
    plan.SightArrow(OnAB, ArrowTip, ArrowTail, ArrowWingEnd, ArrowHalfSpread);
    front.Labels(NumberHeight, Times, Regular, {{OnAB, -5, -22, "1''"}});
    plan.Labels(NumberHeight, Times, Regular, {{OnMBelowAB, -15, -24, "1'"}, {OnAB, -5, 5, "1'"}});
    plan.Labels(IndexHeight, Times, Regular, {{OnMBelowAB, -8, -16, "2"}, {OnAB, 2, 13, "1"}});
}

void VisibilityInFront() {
    using namespace TriangleScene;
    DrawTriangle(front);
    front.Line(N, MEnd);
    front.Line(HiddenPen, OnAB, N);
    TwoViewLink(LinkPen, front, plan, OnAB);
    front.Dots(SoughtPen, OpenDotBrush, {N});
    plan.Dots(PointPen, OpenDotBrush, {OnMBelowAB});
    front.Dot(OnAB, Red);
    plan.Dot(OnAB);
    front.Labels(PointNameHeight, Times, Italic, {NameOfNInFront});
}

void RedrawnForPlanVisibility() { RedrawProblem1(Visibility::SettledInFront); }

void CompetingPointsOnBC() {
    using namespace TriangleScene;
    TwoViewLink(LinkPen, plan, front, OnBC);
    Select(PointPen);
    front.SightArrow(OnBC, -ArrowTip, -ArrowTail, -ArrowWingEnd, ArrowHalfSpread);
    front.Dots(PointPen, OpenDotBrush, {OnMBelowBC});
    plan.Dot(OnBC, Red);
    front.Dot(OnBC);
    plan.Labels(NumberHeight, Times, Regular, {{OnBC, 0, 3, "2'"}});
    front.Labels(NumberHeight, Times, Regular, {{OnMBelowBC, 5, -19, "2''"}, {OnBC, 5, -20, "2''"}});
    front.Labels(IndexHeight, Times, Regular, {{OnMBelowBC, 14, -11, "1"}, {OnBC, 14, -12, "2"}});
}

void VisibilityInPlan() {
    using namespace TriangleScene;
    DrawTriangle(plan);
    plan.Line(MStart, N);
    TwoViewLink(LinkPen, plan, front, OnBC);
    plan.Line(HiddenPen, OnBC, N);
    plan.Dots(SoughtPen, OpenDotBrush, {N});
    front.Dots(PointPen, OpenDotBrush, {OnMBelowBC});
    plan.Dot(OnBC, Red);
    front.Dot(OnBC);
    plan.Labels(PointNameHeight, Times, Italic, {NameOfNInPlan});
}

void FirstProblemAnswer() { RedrawProblem1(Visibility::SettledInBoth); }

// -------------------------------- problem 2: parallel lines a and b
void SecondProblem() {
    using namespace ParallelsScene;
    Construct();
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
    // The front trace runs on from the plan one where it meets the axis.
    plan.Path(AuxPen, {plan.Stored(MEnd), plan.Stored(TraceOnAxis), front.Stored(FrontTraceEnd)});
    plan.Line(AuxPen, MStart, PlanTraceStart);
}

void PlaneMeetsAAndBInPlan() {
    using namespace ParallelsScene;
    plan.Dot(OnA, Red);
    plan.Dot(OnB);
    plan.Labels(NumberHeight, Times, Regular, {{OnA, -5, 6, "2'"}, {OnB, -5, 5, "1'"}});
}

void PointsOneAndTwoInFront() {
    using namespace ParallelsScene;
    Select(LinkPen);
    // The link of 2 stands one design unit right of its points.
    const Pt linkOfTwoAside{1, 0};
    plan.Line(plan.Stored(OnA) + linkOfTwoAside, front.Stored(OnA) + linkOfTwoAside);
    TwoViewLink(plan, front, OnB);
    front.Dot(OnA, Red);
    front.Dot(OnB);
    plan.Dots({OnA, OnB});
    front.Labels(NumberHeight, Times, Regular, {{OnA, 0, -20, "2''"}, {OnB, -3, -22, "1''"}});
}

void FrontOfNInSecondProblem() {
    using namespace ParallelsScene;
    front.Line(AuxPen, OnB, OnA);
    front.Dots(SoughtPen, OpenDotBrush, {N});
    front.Labels(PointNameHeight, Times, Italic, {NameOfNInFront});
}

void PlanOfNInSecondProblem() {
    using namespace ParallelsScene;
    TwoViewLink(LinkPen, front, plan, N);
    front.Dots(SoughtPen, OpenDotBrush, {N});
    plan.Dot(N);
    plan.Labels(PointNameHeight, Times, Italic, {NameOfNInPlan});
}

void SecondProblemAnswer() {
    using namespace ParallelsScene;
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
    front.Labels(PointNameHeight, Times, Italic, {NameOfNInFront});
    plan.Labels(PointNameHeight, Times, Italic, {NameOfNInPlan});
}

// clang-format off
const StepRoutine Steps[] = {
    FirstProblem, ProjectingPlaneThroughM, PlaneMeetsABAndACInFront, PointsOneAndTwoInPlan, PlanOfN, FrontOfN,
    FirstProblemRedrawn, CompetingPointsOnAB, VisibilityInFront, RedrawnForPlanVisibility, CompetingPointsOnBC,
    VisibilityInPlan, FirstProblemAnswer,
    SecondProblem, HorizontallyProjectingPlaneThroughM, PlaneMeetsAAndBInPlan, PointsOneAndTwoInFront,
    FrontOfNInSecondProblem, PlanOfNInSecondProblem, SecondProblemAnswer};
// clang-format on

}  // namespace

void Illustration3_1() { RunStep(Steps); }
