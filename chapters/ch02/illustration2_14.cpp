// Illustration 2.14: the simplest positional problems, the point M where a
// line m meets a projecting plane.  One projection of M is read off where
// the projection of m crosses the plane's main trace, the other lies on the
// other projection of m; then the direction of sight shows which part of m
// the plane hides.  Four problems: a frontally projecting plane (steps
// 0-5), a horizontally projecting one (6-11), a horizontal level plane
// (12-16) and a frontally projecting triangle (17-22).
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <vector>

namespace {

// The axis, at one design height in every problem.
constexpr double AxisY = 260;

// Every problem keeps its points in design units, in a table of its own
// (an entry's x in both views, its y in the plan, its z in the front
// view), over the line m, given from MStart to MEnd, which each table holds
// first.
enum : int { MStart, MEnd, LineEnds };
// Problem 1: the frontally projecting plane by its traces (f'' up to
// FTraceEnd, h' down to HTraceEnd) and the point M.
namespace FrontalPlaneScene {
enum : int { FTraceEnd = LineEnds, HTraceEnd, M, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The traces meet on the axis below the end of h'.
Pt TracesMeet();
}  // namespace FrontalPlaneScene
// Problem 2: the horizontally projecting plane by its traces and the
// point M.
namespace HorizontalPlaneScene {
enum : int { FTraceEnd = LineEnds, HTraceEnd, M, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The traces meet on the axis above the end of f''.
Pt TracesMeet();
}  // namespace HorizontalPlaneScene
// Problem 3: the horizontal level plane and the point M, whose z is first
// set as the height of the plane's frontal trace.
namespace LevelPlaneScene {
enum : int { M = LineEnds, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace LevelPlaneScene
// Problem 4: the frontally projecting triangle ABC, the point M and the
// point where m' crosses B'C', which bounds the hidden part of m'.
namespace TriangleScene {
enum : int { A = LineEnds, B, C, M, MOnBC, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace TriangleScene

// The sight arrow of a problem, in the front view's space: the x of its
// upright shaft, the height of its tail and of its tip.
struct Sight {
    double x, tail, tip;
};
constexpr Sight FirstSight = {250, 20, 60}, SecondSight = {100, 500, 460}, ThirdSight = {100, 20, 60},
                FourthSight = {290, 20, 60};

Pt FrontalPlaneScene::TracesMeet() { return {P[HTraceEnd].x, AxisY}; }
Pt HorizontalPlaneScene::TracesMeet() { return {P[FTraceEnd].x, AxisY}; }

// The slopes of the line m's views, of a problem's own table.
double SlopeOfMFront(const View& front) { return front.Slope(MStart, MEnd); }
double SlopeOfMPlan(const View& plan) { return plan.Slope(MStart, MEnd); }

constexpr Brush RegionBrush = PaleLavenderBrush;
constexpr COLORREF RegionColour = 16772075;  // of PaleLavenderBrush
// The sight arrow's shaft, and its head in red filled red, its base
// SightHeadLength from its tip; the red marks of M.
constexpr Pen ShaftPen = ThickPen(Red), SightHeadPen = ThinPen(Red), MarkOfMPen = ThinPen(Red);
constexpr Brush SightHeadBrush = ColorBrush(Red), ErasedHeadBrush = ColorBrush(White), MarkOfMBrush = ColorBrush(Red);
constexpr double SightHeadLength = 12;
// The white box that takes back an upward sight's head: its sides' offsets
// from the tip.
constexpr double HeadWipeLeft = -8, HeadWipeTop = -2, HeadWipeRight = 8, HeadWipeBottom = 15;
constexpr Pen PointPen = ThinPen(DarkBlue);

// ----------------------------------------------------------------- givens
// The line m of problems 1 and 2, of problem 3 and of problem 4, from MStart
// to MEnd, as sheet points (x, the plan's y, the front's z).
constexpr Pt3 LineOfProblems1And2[] = {{80, 360, 210}, {280, 410, 80}};
constexpr Pt3 LineOfProblem3[] = {{80, 310, 210}, {310, 510, 50}};
constexpr Pt3 LineOfProblem4[] = {{80, 310, 80}, {310, 510, 180}};
// Problem 1's frontally projecting plane: f'' up to FrontalFTraceEnd, h'
// down to FrontalHTraceEnd.  Problem 2's horizontally projecting plane: h'
// down to HorizontalHTraceEnd, f'' up to HorizontalFTraceEnd.
constexpr Pt FrontalFTraceEnd = {120, 40}, FrontalHTraceEnd = {310, 540};
constexpr Pt HorizontalHTraceEnd = {270, 510}, HorizontalFTraceEnd = {50, 30};
// Problem 3's level plane, LevelPlaneHeight above the axis; its trace's name
// at LevelTraceNameX, the subscript at LevelTraceIndexX.
constexpr double LevelPlaneHeight = 120, LevelTraceNameX = 362, LevelTraceIndexX = 372;
// Problem 4's triangle: A and B, and C, whose front lies on A''B'', at
// TriangleC's x and plan depth.
constexpr Pt3 TriangleA = {60, 380, 140}, TriangleB = {250, 510, 110};
constexpr Pt TriangleC = {340, 340};
// The drawing's right edge, where the axis and the planes end.
constexpr double DrawingRight = 400;

// A problem's line m from its two ends.
template <std::size_t N>
void SetLineM(PointTable<N>& P, const Pt3 (&m)[2]) {
    P[MStart] = m[0];
    P[MEnd] = m[1];
}

// Problems 1 and 2: m, the traces, and M.  The plane projects into the
// view `main` as its main trace, from where the traces meet the axis to
// the entry mainEnd (f'' of problem 1, h' of problem 2): M's projection
// there is where m's projection meets that trace; its other projection
// lies on m's other projection, on the link line.
template <std::size_t N>
void BuildProjectingPlaneScene(PointTable<N>& P, const View& main, int mainEnd, Pt mainEndAt, const View& other,
                               int otherEnd, Pt otherEndAt, Pt (*tracesMeet)(), int m) {
    SetLineM(P, LineOfProblems1And2);
    main.Set(mainEnd, mainEndAt);
    other.Set(otherEnd, otherEndAt);
    main.Meet(m, MStart, main.Slope(MStart, MEnd), mainEnd, Slope(tracesMeet(), main.Stored(mainEnd)));
    other.PointAtX(m, MStart, other.Slope(MStart, MEnd), P[m].x);
}
// Problem 1: M'' where m'' meets f'', M' below it on m'.
void BuildFrontalPlaneScene() {
    using namespace FrontalPlaneScene;
    BuildProjectingPlaneScene(P, front, FTraceEnd, FrontalFTraceEnd, plan, HTraceEnd, FrontalHTraceEnd, TracesMeet, M);
}
// Problem 2: M' where m' meets h', M'' above it on m''.
void BuildHorizontalPlaneScene() {
    using namespace HorizontalPlaneScene;
    BuildProjectingPlaneScene(P, plan, HTraceEnd, HorizontalHTraceEnd, front, FTraceEnd, HorizontalFTraceEnd,
                              TracesMeet, M);
}
// Problem 3: m, and M'' where m'' reaches the level plane, M' below it on
// m'.
void BuildLevelPlaneScene() {
    using namespace LevelPlaneScene;
    SetLineM(P, LineOfProblem3);
    P[M].z = AxisY - LevelPlaneHeight;
    P[M].x = PointAtY(front.Stored(MStart), SlopeOfMFront(front), P[M].z).x;
    plan.PointAtX(M, MStart, SlopeOfMPlan(plan), P[M].x);
}
// Problem 4: m and the triangle; M'' where m'' meets the triangle's front
// A''C'', M' below it on m', and the competing point of m' on B'C'.
void BuildTriangleScene() {
    using namespace TriangleScene;
    SetLineM(P, LineOfProblem4);
    P[A] = TriangleA;
    P[B] = TriangleB;
    front.PointAtX(C, A, front.Slope(A, B), TriangleC.x);
    P[C].y = TriangleC.y;
    front.Meet(M, MStart, SlopeOfMFront(front), A, front.Slope(A, B));
    plan.PointAtX(M, MStart, SlopeOfMPlan(plan), P[M].x);
    plan.Meet(MOnBC, B, plan.Slope(C, B), MStart, SlopeOfMPlan(plan));
}

void DrawLineM(const View& plan, const View& front) {
    plan.Line(LinePen, MStart, MEnd);
    front.Line(LinePen, MStart, MEnd);
}
// The shaded region of a plane, with no outline of its own; a link
// painted over in white.
constexpr Pen UnoutlinedPen = ThinPen(White), LinkErasePen = ThinPen(White);
void SelectRegion() {
    Select(UnoutlinedPen);
    Select(RegionBrush);
}
// The window white from its left edge to the drawing's right edge, from
// top to bottom.
void BlankDrawing() { WhiteToBottomEdge(0, 0, DrawingRight); }
// Labels in black.
void Label20(const View& view, int k, double dx, double dy, const char* text) {
    SelectTextColour(BlackText);
    view.Labels(20, Times, Italic, {{k, dx, dy, text}});
}

// The sight arrow: an upright shaft from its tail to its tip and a full
// head whose base lies SightHeadLength from the tip, above it (side 0) or
// below it (side 1).
void SightArrowWithShaft(const View& front, const Sight& s, View::ArrowHeadSide side) {
    front.Line(ShaftPen, Pt{s.x, s.tail}, Pt{s.x, s.tip});
    Select(SightHeadPen);
    Select(SightHeadBrush);
    front.ArrowHead(Pt{s.x, s.tip}, Slope(Pt{s.x, s.tail}, Pt{s.x, s.tip}), SightHeadLength, side, View::WholeHead);
}

void EraseSightArrow(const View& front, const Sight& s, View::ArrowHeadSide side) {
    front.Line(ErasePen, Pt{s.x, s.tail}, Pt{s.x, s.tip});
    Select(ErasedHeadBrush);
    front.ArrowHead(Pt{s.x, s.tip}, Slope(Pt{s.x, s.tail}, Pt{s.x, s.tip}), SightHeadLength, side, View::WholeHead);
}
// The link M''M' of the point k, and its erasure.  The link is erased by
// drawing it again in white; where it ran over the shaded plane that would
// leave a white stripe across the shade, so the link first notes which of
// its pixels showed the shade, and the erasure gives those back (the lines
// it crossed keep their white gaps).  The shade noted is what one press
// leaves for the next: the item's state.
struct State {
    ShadeUnderLink shadeUnderLinkM;
};
State state;
void LinkKeepingShade(const View& plan, const View& front, int k) {
    state.shadeUnderLinkM.Note(plan, front, k, RegionColour);
    TwoViewLink(LinkPen, front, plan, k);
}
void EraseLink(const View& plan, const View& front, int k) {
    TwoViewLink(LinkErasePen, front, plan, k);
    state.shadeUnderLinkM.GiveBack();
}
// The red marks of M in both views.
void MarksM(const View& plan, const View& front, int k) {
    Select(MarkOfMPen);
    Select(MarkOfMBrush);
    front.Dot(k);
    plan.Dot(k);
}

const TextLine PageLines[] = {
    {470, 300, "Пересечение прямой  с проецирующей"},
    {440, 320, "плоскостью  находим  по  пересечению её"},
    {440, 340, "проекции  с  главным  следом плоскости."},
};

// ------------------------------------------------------------ problem 1
void FirstProblem() {
    using namespace FrontalPlaneScene;
    BuildFrontalPlaneScene();
    SetCaption("    2.14  Простейшие позиционные задачи");
    const Pt tracesMeet = TracesMeet();
    SelectRegion();
    plan.Rectangle(tracesMeet, Pt{0, P[HTraceEnd].y});
    plan.ProjectionAxis(AxisY, DrawingRight, AxisPen);
    DrawLineM(plan, front);
    plan.Path({front.Stored(FTraceEnd), tracesMeet, plan.Stored(HTraceEnd)});
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{MStart, -5, -24, "m'"}});
    front.Labels(21, Times, Italic, {{MStart, 8, -2, "m''"}});
    front.Labels(22, Times, Italic, {{FTraceEnd, 20, -17, "f''"}});
    plan.Labels(22, Times, Italic, {{HTraceEnd, 12, -25, "h'"}});
    front.Labels(14, Times, Regular, {{FTraceEnd, 30, -5, "0"}});
    plan.Labels(14, Times, Regular, {{HTraceEnd, 26, -14, "0"}});
    Text2_14Page1();
}

void FrontOfMOnTrace() {
    using namespace FrontalPlaneScene;
    front.Dot(M, Red);
    Label20(front, M, 15, -7, "M''");
}

void PlanOfM() {
    using namespace FrontalPlaneScene;
    LinkKeepingShade(plan, front, M);
    MarksM(plan, front, M);
    Label20(plan, M, 10, -18, "M'");
}

void SightInPlan() {
    using namespace FrontalPlaneScene;
    SightArrowWithShaft(front, FirstSight, View::BackTowardsSmallerX);
}

void VisibilityInPlan() {
    using namespace FrontalPlaneScene;
    plan.Line(ErasePen, MStart, MEnd);
    plan.Line(LinePen, MEnd, M);
    plan.Line(HiddenPen, MStart, M);
    plan.Dot(M, Red);
}

void FirstProblemAnswer() {
    using namespace FrontalPlaneScene;
    EraseSightArrow(front, FirstSight, View::BackTowardsSmallerX);
    EraseLink(plan, front, M);
    plan.Dot(M, Red);
    front.Dot(M, Red);
}

// ------------------------------------------------------------ problem 2
void SecondProblem() {
    using namespace HorizontalPlaneScene;
    BuildHorizontalPlaneScene();
    const Pt tracesMeet = TracesMeet();
    BlankDrawing();
    SelectRegion();
    front.Rectangle(tracesMeet, Pt{DrawingRight, P[FTraceEnd].z});
    plan.ProjectionAxis(AxisY, DrawingRight, AxisPen);
    DrawLineM(plan, front);
    plan.Path({plan.Stored(HTraceEnd), tracesMeet, front.Stored(FTraceEnd)});
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{MEnd, -5, -24, "m'"}});
    front.Labels(20, Times, Italic, {{MEnd, 8, -2, "m''"}});
    front.Labels(22, Times, Italic, {{FTraceEnd, 12, 3, "f''"}});
    plan.Labels(22, Times, Italic, {{HTraceEnd, 12, -15, "h'"}});
    front.Labels(14, Times, Regular, {{FTraceEnd, 22, 15, "0"}});
    plan.Labels(14, Times, Regular, {{HTraceEnd, 26, -4, "0"}});
}

void PlanOfMOnTrace() {
    using namespace HorizontalPlaneScene;
    plan.Dot(M, Red);
    Label20(plan, M, 9, -18, "M'");
}

void FrontOfM() {
    using namespace HorizontalPlaneScene;
    LinkKeepingShade(plan, front, M);
    plan.Dot(M, Red);
    front.Dot(M, Red);
    Label20(front, M, 10, -5, "M''");
}

void SightInFront() {
    using namespace HorizontalPlaneScene;
    SightArrowWithShaft(front, SecondSight, View::BackTowardsLargerX);
}

void VisibilityInFront() {
    using namespace HorizontalPlaneScene;
    front.Line(ErasePen, MStart, MEnd);
    front.Line(LinePen, MStart, M);
    front.Line(HiddenPen, MEnd, M);
    front.Dot(M, Red);
}

void SecondProblemAnswer() {
    using namespace HorizontalPlaneScene;
    front.Line(ErasePen, Pt{SecondSight.x, SecondSight.tail}, Pt{SecondSight.x, SecondSight.tip});
    Select(ErasePen);
    Select(ErasedHeadBrush);
    front.RectangleAbout(Pt{SecondSight.x, SecondSight.tip}, HeadWipeLeft, HeadWipeTop, HeadWipeRight, HeadWipeBottom);
    EraseLink(plan, front, M);
    front.Dot(M, Red);
    plan.Dot(M, Red);
}

// ------------------------------------------------------------ problem 3
void ThirdProblem() {
    using namespace LevelPlaneScene;
    BuildLevelPlaneScene();
    BlankDrawing();
    SelectRegion();
    plan.Rectangle(Pt{0, AxisY}, AtWindowEdge(Pt{DrawingRight, 0}, WindowEdge::Bottom));
    plan.ProjectionAxis(AxisY, DrawingRight, AxisPen);
    front.Line(LinePen, Pt{0, P[M].z}, Pt{DrawingRight, P[M].z});
    DrawLineM(plan, front);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{MEnd, -5, -27, "m'"}});
    front.Labels(20, Times, Italic, {{MEnd, 4, -2, "m''"}});
    front.Labels(22, Times, Italic, {{Pt{LevelTraceNameX, P[M].z}, 0, -27, "f''"}});
    front.Labels(14, Times, Regular, {{Pt{LevelTraceIndexX, P[M].z}, 0, -17, "0"}});
}

void FrontOfMOnLevelPlane() {
    using namespace LevelPlaneScene;
    front.Dot(M, Red);
    Label20(front, M, -20, -22, "M''");
}

void PlanOfMOnLevelPlane() {
    using namespace LevelPlaneScene;
    LinkKeepingShade(plan, front, M);
    MarksM(plan, front, M);
    Label20(plan, M, -20, 5, "M'");
}

void VisibilityUnderLevelPlane() {
    using namespace LevelPlaneScene;
    SightArrowWithShaft(front, ThirdSight, View::BackTowardsSmallerX);
    plan.Line(ErasePen, MStart, MEnd);
    plan.Line(LinePen, M, MEnd);
    plan.Line(HiddenPen, M, MStart);
    plan.Dot(M, Red);
}

void ThirdProblemAnswer() {
    using namespace LevelPlaneScene;
    EraseSightArrow(front, ThirdSight, View::BackTowardsSmallerX);
    EraseLink(plan, front, M);
    MarksM(plan, front, M);
}

// ------------------------------------------------------------ problem 4
void FourthProblem() {
    using namespace TriangleScene;
    BuildTriangleScene();
    ClearScreen();
    Select(LinePen);
    Select(RegionBrush);
    front.Line(A, C);
    plan.Polygon({A, B, C});
    DrawLineM(plan, front);
    front.Dots(PointPen, ColorBrush(White), {A, B, C});
    plan.Dots(PointPen, ColorBrush(White), {A, B, C});
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{A, -20, -12, "A'"}, {B, -5, 4, "B'"}, {C, 8, -14, "C'"}});
    front.Labels(20, Times, Italic, {{A, -10, 4, "A''"}, {B, -8, -22, "B''"}, {C, 8, -14, "C''"}});
    plan.Labels(20, Times, Italic, {{MStart, 5, -22, "m'"}});
    front.Labels(20, Times, Italic, {{MStart, 5, -22, "m''"}});
    Text2_14Page1();
}

void FrontOfMOnTriangle() {
    using namespace TriangleScene;
    front.Dot(M, Red);
    Label20(front, M, -2, -24, "M''");
}

void PlanOfMOnTriangle() {
    using namespace TriangleScene;
    LinkKeepingShade(plan, front, M);
    MarksM(plan, front, M);
    Label20(plan, M, 9, -18, "M'");
}

void SightOnTriangle() {
    using namespace TriangleScene;
    SightArrowWithShaft(front, FourthSight, View::BackTowardsSmallerX);
}

void VisibilityUnderTriangle() {
    using namespace TriangleScene;
    // The competing point of m' on B'C' bounds the hidden part.
    plan.Line(ErasePen, MStart, MEnd);
    plan.Line(LinePen, MStart, M);
    plan.Line(LinePen, MEnd, MOnBC);
    plan.Line(HiddenPen, MOnBC, M);
    plan.Dot(M, Red);
}

void FourthProblemAnswer() {
    using namespace TriangleScene;
    EraseSightArrow(front, FourthSight, View::BackTowardsSmallerX);
    EraseLink(plan, front, M);
    plan.Dot(M, Red);
    front.Dot(M, Red);
}

const PageDescription Page1 = {.height = PageBody2,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.14", Page1);

// clang-format off
const StepRoutine Steps[] = {
    FirstProblem, FrontOfMOnTrace, PlanOfM, SightInPlan, VisibilityInPlan, FirstProblemAnswer, SecondProblem, PlanOfMOnTrace, FrontOfM, SightInFront, VisibilityInFront, SecondProblemAnswer, ThirdProblem, FrontOfMOnLevelPlane,
    PlanOfMOnLevelPlane, VisibilityUnderLevelPlane, ThirdProblemAnswer, FourthProblem, FrontOfMOnTriangle, PlanOfMOnTriangle, SightOnTriangle, VisibilityUnderTriangle, FourthProblemAnswer,
};
// clang-format on

}  // namespace

void Text2_14Page1() { PrintPage(Page1); }

// The card: the upper triangle's white ground, the axis in the thin pen;
// the segments, the lower triangle, the upper one's edges and the plane's
// trace in the thick pen; the upper triangle's hidden edges dotted.
void Card2_14() {
    static const CardStroke Sketch[] = {
        {'w', 'Q', 3, {385, 760, 412, 780, 360, 810}},
        {'t', 'L', 2, {280, 815, 510, 815}},
        {'T', 'L', 2, {398, 788, 375, 779}},
        {0, 'L', 2, {398, 838, 375, 862}},
        {0, 'Q', 3, {385, 880, 412, 840, 360, 830}},
        {0, 'L', 3, {385, 760, 412, 780, 398, 788}},
        {0, 'L', 2, {375, 779, 385, 760}},
        {0, 'L', 3, {355, 882, 420, 815, 420, 755}},
        {'d', 'L', 3, {398, 788, 360, 810, 375, 779}},
    };
    DrawCard(14, 274, 732, "2.14  Простейшие  позиционные", 455, 749, "задачи", Sketch);
}

void Illustration2_14() { RunStep(Steps); }

line_meets_projecting_plane::TwoViewPoint line_meets_projecting_plane::PointM(int problem) {
    switch (problem) {
    case 1:
        return {FrontalPlaneScene::P[FrontalPlaneScene::M].x, FrontalPlaneScene::P[FrontalPlaneScene::M].y,
                FrontalPlaneScene::P[FrontalPlaneScene::M].z};
    case 2:
        return {HorizontalPlaneScene::P[HorizontalPlaneScene::M].x, HorizontalPlaneScene::P[HorizontalPlaneScene::M].y,
                HorizontalPlaneScene::P[HorizontalPlaneScene::M].z};
    case 3:
        return {LevelPlaneScene::P[LevelPlaneScene::M].x, LevelPlaneScene::P[LevelPlaneScene::M].y,
                LevelPlaneScene::P[LevelPlaneScene::M].z};
    default:
        return {TriangleScene::P[TriangleScene::M].x, TriangleScene::P[TriangleScene::M].y,
                TriangleScene::P[TriangleScene::M].z};
    }
}

double line_meets_projecting_plane::ProjectionAxisY() { return AxisY; }
