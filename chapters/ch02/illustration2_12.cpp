// Illustration 2.12: any segment AB can be put into a projecting plane, one
// trace taken along a projection of the segment and the other perpendicular
// to the axis: a frontally projecting plane, a horizontally
// projecting one, and a horizontal level plane for a horizontal
// segment.  In each variant the segment then moves step by
// step and stays in the same plane.
#include <algorithm>
#include <iterator>

#include "browser/card_sketch.h"
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction in design units: the point of the axis where the
// plane's traces meet (only its x), the segment AB and the far end of the
// trace drawn along a projection of AB (f'' of the frontally projecting
// plane, h' of the horizontally projecting one).  X is a point's x in both
// views, Y its y in the plan, Z its y in the front view.
enum : int { TracesMeet, A, B, TraceEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis, and where it and the drawing end on the right.
constexpr double AxisY = 260, DrawingRight = 400;


// The slope of AB's front view, the frontal trace of the frontally
// projecting plane through it.
double SlopeOfABFront() { return front.Slope(A, B); }


// ----------------------------------------------------------------- givens
// The segment AB of the first two variants and the level segment of the
// third, as sheet points (x, the plan's y, the front's z).  The trace drawn
// along a projection of AB ends TraceOverhang right of B; the trace across
// the axis runs down to PerpendicularTraceBottom (frontally projecting
// plane) or up to PerpendicularTraceTop (horizontally projecting plane);
// the names of the level plane's trace stand at LevelTraceNameX and its
// subscript at LevelTraceIndexX.
constexpr Pt3 GivenA = {100, 360, 210};
constexpr Pt3 GivenB = {200, 410, 80};
constexpr Pt3 GivenLevelA = {100, 330, 180};
constexpr Pt3 GivenLevelB = {280, 440, 180};
constexpr double TraceOverhang = 50;
constexpr double PerpendicularTraceBottom = AxisY + 250, PerpendicularTraceTop = 30;
constexpr double LevelTraceNameX = 355, LevelTraceIndexX = 362;
// Each press moves the segment within its plane: in the frontally
// projecting plane A' and B' move apart in depth; in the horizontally
// projecting one (which starts from the last frontal turn) A'' and B''
// apart in height; in the level plane A moves along it.
constexpr Pt3 FrontalTurnOfA = {0, -10, 0}, FrontalTurnOfB = {0, 10, 0};
constexpr Pt3 HorizontalTurnOfA = {0, 0, -10}, HorizontalTurnOfB = {0, 0, 5};
constexpr Pt3 LevelMoveOfA = {10, -3, 0};
// How many presses turn the segment in the frontally projecting plane (the
// step table below holds as many).
constexpr int FrontalTurns = 5;

// The x where the line through points a and b of a view crosses the axis,
// as one quotient of cross products (PointAtY over the slope finds the same
// point but rounds a pixel apart at some sizes).
double AxisCrossingX(Pt a, Pt b) { return (a.x * (b.y - AxisY) - b.x * (a.y - AxisY)) / (b.y - a.y); }

// The frontally projecting plane through AB after `turns` presses: the
// segment, where its traces meet the axis, and the end of f'' along A''B''.
void BuildFrontalScene(int turns) {
    P[A] = GivenA + turns * FrontalTurnOfA;
    P[B] = GivenB + turns * FrontalTurnOfB;
    P[TracesMeet].x = AxisCrossingX(front.Stored(A), front.Stored(B));
    P[TraceEnd].x = P[B].x + TraceOverhang;
    P[TraceEnd].z = PointAtX(front.Stored(A), SlopeOfABFront(), P[TraceEnd].x).y;
}

// The horizontally projecting plane through AB after `turns` presses, the
// segment as the last frontal turn left it: the segment, where the traces
// meet the axis, and the end of h' along A'B'.
void BuildHorizontalScene(int turns) {
    BuildFrontalScene(FrontalTurns);
    P[A] = P[A] + turns * HorizontalTurnOfA;
    P[B] = P[B] + turns * HorizontalTurnOfB;
    P[TracesMeet].x = AxisCrossingX(plan.Stored(A), plan.Stored(B));
    P[TraceEnd].x = P[B].x + TraceOverhang;
    P[TraceEnd].y = PointAtX(plan.Stored(A), plan.Slope(A, B), P[TraceEnd].x).y;
}

// The level segment after `moves` presses.
void BuildLevelScene(int moves) {
    P[A] = GivenLevelA + moves * LevelMoveOfA;
    P[B] = GivenLevelB;
}

enum TraceSet { NoTraces, FrontalSet, HorizontalSet, LevelSet };

// Markers of the projections in the thin dark blue pen and the brush in
// force (the white one of the last clearing).
void MarksF() {
    Select(ThinPen(DarkBlue));
    front.Dots({A, B});
}
void MarksH() {
    Select(ThinPen(DarkBlue));
    plan.Dots({A, B});
}

// The drawing's half of the screen whitened, the page beside it kept.
void ClearDrawing() { WhiteToBottomEdge(0, 0, DrawingRight); }

void TraceLines(TraceSet set) {
    Select(ThickPen(Red));
    switch (set) {
    case FrontalSet:
        front.Path({front.Stored(A), {P[TracesMeet].x, AxisY}, {P[TracesMeet].x, PerpendicularTraceBottom}});
        front.Line(B, TraceEnd);
        break;
    case HorizontalSet:
        plan.Path({plan.Stored(A), {P[TracesMeet].x, AxisY}, {P[TracesMeet].x, PerpendicularTraceTop}});
        plan.Line(B, TraceEnd);
        break;
    case LevelSet:
        front.Line(front.Stored(A), {0, P[A].z});
        front.Line(front.Stored(B), {DrawingRight, P[B].z});
        break;
    case NoTraces: break;
    }
}

void LabelTraceSet(TraceSet set) {
    SelectTextColour(BlackText);
    switch (set) {
    case FrontalSet:
        front.Labels(22, Times, Italic, {{TraceEnd, 5, -2, "f''"}});
        front.Labels(15, Times, Regular, {{TraceEnd, 12, 8, "0"}});
        break;
    case HorizontalSet:
        plan.Labels(22, Times, Italic, {{TraceEnd, 11, -10, "h'"}});
        plan.Labels(15, Times, Regular, {{TraceEnd, 23, 0, "0"}});
        break;
    case LevelSet:
        front.Labels(22, Times, Italic, {{Pt{LevelTraceNameX, P[A].z}, 0, -27, "f''"}});
        front.Labels(15, Times, Regular, {{Pt{LevelTraceIndexX, P[A].z}, 0, -17, "0"}});
        break;
    case NoTraces: break;
    }
}

// The axis, both projections of AB with their links, markers and labels,
// and the traces of a set between the links and the markers.
void BasePicture(TraceSet set, bool levelLabels) {
    front.Line(AxisPen, Pt{0, AxisY}, Pt{DrawingRight, AxisY});
    Select(SegmentPen);
    plan.Line(A, B);
    front.Line(A, B);
    Select(LinkPen);
    TwoViewLink(front, plan, A);
    TwoViewLink(front, plan, B);
    TraceLines(set);
    MarksH();
    MarksF();
    SelectTextColour(BlackText);
    if (levelLabels) {
        plan.Labels(21, Times, Italic, {{A, 8, -20, "A'"}, {B, 8, -20, "B'"}});
        front.Labels(21, Times, Italic, {{A, -2, -23, "A''"}, {B, -2, -23, "B''"}});
    } else {
        plan.Labels(21, Times, Italic, {{A, 8, -20, "A'"}, {B, 8, -20, "B'"}});
        front.Labels(21, Times, Italic, {{A, 8, -7, "A''"}, {B, 7, -6, "B''"}});
    }
    LabelTraceSet(set);
}

// clang-format off
const TextLine Page1Lines[] = {
    {467, 220, "Любой отрезок (общего или частного"},
    {440, 240, "положения)  можно поместить в проеци-"},
    {440, 260, "рующую плоскость. Для этого достаточ-"},
    {440, 280, "но один след плоскости взять совпадаю-"},
    {440, 300, "щим с проекцией отрезка, а второй след"},
    {440, 320, "направить перпендикулярно оси  X."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {467, 345, "Любой отрезок  частного  положения"},
    {440, 365, "можно  поместить  в  плоскость   уровня"},
    {440, 385, "(плоскость уровня является дважды про-"},
    {440, 405, "ецирующей)."},
};

const PageDescription Page1 = {.height = LargePageBody2,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.12", Page1);

// The first page greyed where the second follows it: its own lines at its
// own fit, so that the grey covers the black letter for letter.
const PageDescription Page1Grey = {.height = LargePageBody2,
                                   .colour = GreyText,
                                   .lines = Page1Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("2.12", Page1Grey);
const PageDescription Page2 = {.height = LargePageBody2,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.12", Page2);

// The segment AB in both views, no traces yet.
void GivenSegment() {
    BuildFrontalScene(0);
    SetCaption("    2.12  Отрезок  в  проецирующей  плоскости");
    SelectTextColour(BlackText);
    BasePicture(NoTraces, false);
    Text2_12Page1();
}

// The frontally projecting plane through AB: its traces.
void FrontalPlaneTraces() {
    TraceLines(FrontalSet);
    LabelTraceSet(FrontalSet);
    MarksF();
}

// A press of TurnInFrontalPlane: AB turned within that plane, redrawn
// with its traces.
void TurnInFrontalPlane() {
    BuildFrontalScene(StepRepeat() + 1);
    ClearDrawing();
    BasePicture(FrontalSet, false);
}

// The given segment again, for the horizontally projecting plane.
void GivenSegmentAgain() {
    BuildHorizontalScene(0);
    ClearScreen();
    BasePicture(NoTraces, false);
    Text2_12Page1();
}

// The horizontally projecting plane through AB: its traces.
void HorizontalPlaneTraces() {
    TraceLines(HorizontalSet);
    LabelTraceSet(HorizontalSet);
    MarksH();
    MarksF();
}

// A press of TurnInHorizontalPlane: AB turned within that plane, redrawn
// with its traces.
void TurnInHorizontalPlane() {
    BuildHorizontalScene(StepRepeat() + 1);
    ClearDrawing();
    BasePicture(HorizontalSet, false);
}

// A level segment (a horizontal line) in its plane of level.
void LevelSegment() {
    BuildLevelScene(0);
    ClearDrawing();
    BasePicture(NoTraces, true);
    Text2_12Page2();
}

// The frontal trace of the plane of level.
void LevelPlaneTraces() {
    TraceLines(LevelSet);
    LabelTraceSet(LevelSet);
    MarksF();
}

// A press of MoveInLevelPlane: the level segment moved within its plane.
void MoveInLevelPlane() {
    BuildLevelScene(StepRepeat() + 1);
    ClearDrawing();
    BasePicture(LevelSet, true);
}

// clang-format off
constexpr StepRoutine Steps[] = {
    GivenSegment, FrontalPlaneTraces, TurnInFrontalPlane, TurnInFrontalPlane, TurnInFrontalPlane,
    TurnInFrontalPlane, TurnInFrontalPlane, GivenSegmentAgain, HorizontalPlaneTraces,
    TurnInHorizontalPlane, TurnInHorizontalPlane, TurnInHorizontalPlane, TurnInHorizontalPlane,
    TurnInHorizontalPlane, LevelSegment, LevelPlaneTraces, MoveInLevelPlane, MoveInLevelPlane,
    MoveInLevelPlane, MoveInLevelPlane,
};
// clang-format on
static_assert(std::count(std::begin(Steps), std::end(Steps), TurnInFrontalPlane) == FrontalTurns);

}  // namespace

void Text2_12Page1() { PrintPage(Page1); }
void Text2_12Page2() {
    PrintPage(Page1Grey);
    PrintPage(Page2);
}

// The card: the segment's two views in the thick pen; the axis, the
// plane's traces and the end points in the thin pen.
void Card2_12() {
    static const CardStroke Sketch[] = {
        {'T', 'L', 2, {615, 591, 660, 627}},
        {0, 'L', 2, {615, 705, 660, 645}},
        {'t', 'L', 2, {535, 635, 767, 635}},
        {0, 'L', 3, {595, 575, 670, 635, 670, 712}},
        {0, 'M', 4, {615, 591, 660, 627, 615, 705, 660, 645}},
    };
    DrawCard(12, 534, 552, "2.12  Отрезок  в  проецирующей", 690, 569, "плоскости", Sketch);
}

void Illustration2_12() { RunStep(Steps); }
