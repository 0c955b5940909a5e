// Illustration 2.6: level lines of a plane and its traces.  Each plane is
// shown twice: a two-view drawing with its traces on the left, and a
// pictorial view of the plane cut off by the coordinate planes on the right.
// Plane 1, of general position: horizontals, frontals and profile lines,
// with two animated sweeps; plane 2, of general position; plane 3,
// horizontally projecting; plane 4, frontally projecting; plane 5,
// profile-projecting, its horizontals built through a line AB, two presses
// a horizontal (the step table's repeated group); plane 6, a horizontal
// plane of level.
#include <cmath>
#include <iterator>

#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The plane shown, in design units, in two tables of its own.  Its traces
// in space: the point of the axis where they meet (only its x), the far
// ends of f0 (x, z) and of h0 (x, y).  Its pictorial view (x, y of the
// sheet): the origin O, the ends of the axes X and Y, and the corners of
// the plane cut off by the coordinate planes (plane 1 uses the first three).
enum : int { TracesMeet, FTraceEnd, HTraceEnd, PlanePointCount };
PointTable<PlanePointCount> PlanePoints;
enum : int { Origin, AxisXEnd, AxisYEnd, Corner1, Corner2, Corner3, Corner4, FramePointCount };
PointTable<FramePointCount> Frame;
// Plane 1's own points.  In space, seen in the front (x, z) and the plan
// (x, y) of the two-view drawing, four lines of each kind of level line
// (numbered 1 to 4 on the drawing): of a horizontal h, the start of its
// front, its point N on the frontal trace (on the axis in the plan) and the
// end of its plan; of a frontal f, the start of its plan, its point M on
// the horizontal trace (on the axis in the front) and the end of its front;
// of a profile line w, its points on the frontal and on the horizontal
// trace.  The red frontal that ends the frontals' sweep runs through the
// second frontal's M between ends of its own.
namespace Plane1Scene {
constexpr int LevelCount = 4;
enum : int { RedFrontalStart, RedFrontalEnd, SingleCount };
constexpr PointFamily HStart{SingleCount, LevelCount}, HOnTrace{HStart.End(), LevelCount},
    HEnd{HOnTrace.End(), LevelCount}, FStart{HEnd.End(), LevelCount}, FOnTrace{FStart.End(), LevelCount},
    FEnd{FOnTrace.End(), LevelCount}, WOnFTrace{FEnd.End(), LevelCount}, WOnHTrace{WOnFTrace.End(), LevelCount};
PointTable<WOnHTrace.End()> P;
const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);
// The red horizontal that ends the horizontals' sweep is the second
// horizontal; the red frontal runs through the second frontal's M.
constexpr int RedLevel = 1;
// The third profile line is lettered as the answer's line AB.
constexpr int AnswerLine = 2;

// The pictorial view (x, y of the sheet): the six level lines of each
// family across the triangle, by their ends on its sides (Corner1 to
// Corner3, Corner2 to Corner3, Corner2 to Corner1), LevelLineShare of a
// side apart; and the profile line AB of the answer (the second of the
// six) with A's foot on the axis X.
constexpr int HatchCount = 6;
enum : int { AFoot, PictureSingleCount };
constexpr PointFamily OnSide13{PictureSingleCount, HatchCount}, OnSide23{OnSide13.End(), HatchCount},
    OnSide21{OnSide23.End(), HatchCount};
PointTable<OnSide21.End()> Picture;
const View picture(DesignUnits, Picture, Projection::Plan);
// The answer's B on h0 and A on f0.
constexpr int PictureB = OnSide21(1), PictureA = OnSide13(HatchCount - 2);
}  // namespace Plane1Scene
// The own points of planes 2-6, each plane's in a scene of its own: in
// space, seen in the front (x, z) and the plan (x, y) of the two-view
// drawing, and in the pictorial view (x, y of the sheet).
//
// Plane 2, of general position.  In space: four horizontals, each by its
// point N on the frontal trace (on the axis in the plan) and its end above
// the horizontal trace's end; four frontals, each by its point M on the
// horizontal trace (on the axis in the front), the end of its plan below
// the frontal trace's end and the end of its front level with it; four
// profile lines, each by its point W on a trace and the ends of its plan
// and its front, ProfilePlansPast below the horizontal trace's end and
// ProfileFrontsPast above the frontal trace's end.  In the pictorial view:
// four horizontals, five frontals and five profile lines by their ends.
namespace Plane2Scene {
constexpr int LevelCount = 4, PictureFamilyCount = 5;
constexpr PointFamily HOnTrace{0, LevelCount}, HEnd{HOnTrace.End(), LevelCount}, FOnTrace{HEnd.End(), LevelCount},
    FPlanEnd{FOnTrace.End(), LevelCount}, FFrontEnd{FPlanEnd.End(), LevelCount}, WOnTrace{FFrontEnd.End(), LevelCount},
    WPlanEnd{WOnTrace.End(), LevelCount}, WFrontEnd{WPlanEnd.End(), LevelCount};
PointTable<WFrontEnd.End()> P;
const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);
constexpr PointFamily PictureHStart{0, LevelCount}, PictureHEnd{PictureHStart.End(), LevelCount},
    PictureFStart{PictureHEnd.End(), PictureFamilyCount}, PictureFEnd{PictureFStart.End(), PictureFamilyCount},
    PictureWStart{PictureFEnd.End(), PictureFamilyCount}, PictureWEnd{PictureWStart.End(), PictureFamilyCount};
PointTable<PictureWEnd.End()> Picture;
const View picture(DesignUnits, Picture, Projection::Plan);
constexpr double ProfilePlansPast = 50, ProfileFrontsPast = 20;
// The two-view horizontals and frontals stand LevelShare of a trace apart,
// the horizontals of the pictorial view LevelShare of side 1-4; the
// profile lines FamilyShare of the frontal trace's end to the horizontal
// trace's end apart, and the pictorial frontals and profile lines
// FamilyShare of their sides.
constexpr double LevelShare = 0.2, FamilyShare = 0.22;
// The lines lettered, counted from 0:
constexpr int LetteredH = 3;  // the fourth horizontal
constexpr int LetteredF = 3;  // the fourth frontal
constexpr int LetteredW = 2;  // the third profile line
}  // namespace Plane2Scene

// Plane 3, horizontally projecting: six horizontals, each by its point on
// the frontal trace and its end above the horizontal trace's end,
// ProjectingHorizontalsApart apart up from the axis; in the pictorial view
// six horizontals PictureHorizontalsApart apart up from side 1-2.  The
// names of the horizontals' plan and front stand at places of their own.
namespace Plane3Scene {
constexpr int LevelCount = 6;
constexpr PointFamily HOnTrace{0, LevelCount}, HEnd{HOnTrace.End(), LevelCount};
PointTable<HEnd.End()> P;
const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);
constexpr PointFamily PictureHStart{0, LevelCount}, PictureHEnd{PictureHStart.End(), LevelCount};
PointTable<PictureHEnd.End()> Picture;
const View picture(DesignUnits, Picture, Projection::Plan);
constexpr double ProjectingHorizontalsApart = 35, PictureHorizontalsApart = 20;
constexpr Pt PlanNamePlace{295, 470}, FrontNamePlace{250, 28};
}  // namespace Plane3Scene

// Plane 4, frontally projecting: five horizontals, each by its point on the
// frontal trace (a sixth of the trace apart) and its end level with the
// horizontal trace's end; in the pictorial view five horizontals from
// side 1-2 (a sixth of it apart), each PictureHRun across and down.
namespace Plane4Scene {
constexpr int LevelCount = 5;
constexpr PointFamily HOnTrace{0, LevelCount}, HEnd{HOnTrace.End(), LevelCount};
PointTable<HEnd.End()> P;
const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);
constexpr PointFamily PictureHStart{0, LevelCount};
PointTable<PictureHStart.End()> Picture;
const View picture(DesignUnits, Picture, Projection::Plan);
constexpr Pt PictureHRun{105, 105};
// The horizontal lettered (from 0), and the leader from its front to its
// name as offsets from that point.
constexpr int LetteredH = 1;
constexpr Pt LeaderBend{-30, -30}, LeaderEnd{-60, -30};
}  // namespace Plane4Scene

// Plane 5, profile-projecting: its line AB, B on the horizontal trace and
// A on the frontal trace (the shares BShare and AShare of the way from the
// frontal trace's end to the horizontal trace's end), and the five
// horizontals through AB, a sixth of it apart.  In the pictorial view: A
// and B (PictureAShare of side 1-2, PictureBShare of side 4-3), the five
// horizontals of the plane from side 3-2 (a sixth of it apart), each
// PictureHRun to the left, and their points on AB.
namespace Plane5Scene {
constexpr int LevelCount = 5;
enum : int { A, B, SingleCount };
constexpr PointFamily OnAB{SingleCount, LevelCount};
PointTable<OnAB.End()> P;
const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);
constexpr double AShare = 0.6, BShare = 0.3;
enum : int { PictureA, PictureB, PictureSingleCount };
constexpr PointFamily PictureHStart{PictureSingleCount, LevelCount}, PictureOnAB{PictureHStart.End(), LevelCount};
PointTable<PictureOnAB.End()> Picture;
const View picture(DesignUnits, Picture, Projection::Plan);
constexpr double PictureAShare = 0.75, PictureBShare = 0.25, PictureHRun = 155;
}  // namespace Plane5Scene

// Plane 6, a horizontal plane of level: three of its lines, each by its
// ends on the left and the right of the plan at the shares of the plan's
// depth below the axis that LevelLineEnds gives; the same shares of
// sides 1-4 and 2-3 give their ends in the pictorial view.
namespace Plane6Scene {
constexpr double LevelLineEnds[][2] = {{0.2, 0.4}, {0.35, 0.9}, {0.75, 0.15}};
constexpr int LineCount = static_cast<int>(std::size(LevelLineEnds));
constexpr PointFamily Start{0, LineCount}, End{Start.End(), LineCount};
PointTable<End.End()> P;
const View plan(DesignUnits, P, Projection::Plan);
PointTable<End.End()> Picture;
const View picture(DesignUnits, Picture, Projection::Plan);
}  // namespace Plane6Scene
// The projection axis of the two-view drawings, from the window's left
// edge to x AxisRight.
constexpr double AxisY = 270, AxisRight = 410;
// Where the two-view level lines of the planes end on the right, and where
// those of planes 5 and 6 start on the left; the right end of plane 1's
// animated level lines.
constexpr double LevelLinesRight = 400, LevelLinesLeft = 30, SweepRight = 390;
// Level lines a sixth of a line apart (plane 1's profile lines, planes 4
// and 5): the five between its ends.
constexpr int Sixths = 6;
// The share of a pictorial side between two neighbouring level lines.
constexpr double LevelLineShare = 0.141;
// Plane 1's two-view level lines: horizontals and frontals LevelLinesApart
// above and below the axis, the fronts of the horizontals starting
// HStartsApart apart from SweepRight on, the plans of the frontals
// FStartsApart apart from LevelLinesRight on, the fronts of the frontals
// ending FEndsApart apart from FrontalsEnd on; the profile lines a sixth of
// the horizontal trace's run across, less ProfileLinesCloser, apart.
constexpr double LevelLinesApart = 50, HStartsApart = 10, FStartsApart = 15, FEndsApart = 10, FrontalsEnd = 360,
                 ProfileLinesCloser = 5;
// Plane 1's animated sweeps of its level lines, frame by frame:
constexpr int SweepFrames = 40;               // frames of a sweep
constexpr int SweepFrameMs = 20;              // how long each frame is shown
constexpr double SweepFrameStep = 5;          // how far a line moves a frame
constexpr double HorizontalSweepTop = 70;     // the horizontals sweep down from here
constexpr double FrontalSweepBottom = 470;    // the frontals sweep up from here
constexpr double FrontalSweepRight = 320;     // where the frontals' fronts end
constexpr double HorizontalSweepBlank = 430;  // the two-view drawing blanked up to this x
constexpr double FrontalSweepBlank = 450;     // before the horizontals' and the frontals' sweep

// Plane 1's pictorial frame: its origin, its axes X and Y at their angles
// below the level (X to the left, Y to the right) and their lengths, the
// axis Z up to Plane1AxisZTop; its triangle's corners on the axes X, Y and
// Z at their distances from the origin.
constexpr Pt Plane1Origin{680, 170};
constexpr double Plane1AxisXAngle = 7.17, Plane1AxisYAngle = 41.42, Plane1AxisXLength = 150, Plane1AxisYLength = 100,
                 Plane1AxisZTop = 20;
constexpr double Plane1CornerOnX = 100, Plane1CornerOnY = 55, Plane1CornerOnZ = 115;
// The pictorial frame of planes 2-6: its origin, the ends of its axes X and
// Y, the axis Z up to PictureAxisZTop.
constexpr Pt PlanesOrigin{680, 155}, PlanesAxisXEnd{530, 155}, PlanesAxisYEnd{750, 225};
constexpr double PictureAxisZTop = 5;

constexpr Pen EraseThickPen = ThickPen(White);
// The pictorial plane of planes 2-6 is filled with no outline of its own:
// its edges are drawn after.
constexpr Pen UnoutlinedPen = ThinPen(White);

// The two-view drawing as a whole sheet in design units: the traces'
// entries as the plan keeps them (x, y), their fronts as free points (x, z),
// and the lines and labels the level lines' scenes draw as free points.
const View sheet(DesignUnits, PlanePoints, Projection::Plan);
// The pictorial frame and plane; its origin O.
const View frame(DesignUnits, Frame, Projection::Plan);
Pt PictureOrigin() { return frame.Stored(Origin); }

// ------------------------------------------------------------ the planes

// The two-view values and the pictorial corners of a plane: offsets of
// its pictorial corners from the origin O (design units).
struct Plane {
    double tracesMeetX;             // x where both traces meet the axis (TracesMeet)
    double fTraceEndX, fTraceEndZ;  // end of the frontal trace
    double hTraceEndX, hTraceEndY;  // end of the horizontal trace
    double corner[4][2] = {};
    int outline[4] = {};  // the pictorial outline as a polyline of points
    int outlineCount = 0;
};

// Planes 1 to 6 in order (plane 1's pictorial corners come from its own
// frame, BuildPlane1).
const Plane Planes[] = {
    {.tracesMeetX = 70, .fTraceEndX = 300, .fTraceEndZ = 25, .hTraceEndX = 410, .hTraceEndY = 520},
    {.tracesMeetX = 190,
     .fTraceEndX = 60,
     .fTraceEndZ = 30,
     .hTraceEndX = 400,
     .hTraceEndY = 440,
     .corner = {{-100, 0}, {50, 50}, {90, -100}, {-130, -120}},
     .outline = {Corner4, Corner1, Corner2, Corner3},
     .outlineCount = 4},
    {.tracesMeetX = 100,
     .fTraceEndX = 100,
     .fTraceEndZ = 30,
     .hTraceEndX = 380,
     .hTraceEndY = 490,
     .corner = {{-110, 0}, {50, 50}, {50, -90}, {-110, -140}},
     .outline = {Corner4, Corner1, Corner2, Corner3},
     .outlineCount = 4},
    {.tracesMeetX = 100,
     .fTraceEndX = 380,
     .fTraceEndZ = 30,
     .hTraceEndX = 100,
     .hTraceEndY = 540,
     .corner = {{-110, 0}, {0, -80}, {105, 25}, {-5, 105}},
     .outline = {Corner4, Corner1, Corner2, Corner3},
     .outlineCount = 4},
    {.tracesMeetX = 0,
     .fTraceEndX = 30,
     .fTraceEndZ = 130,
     .hTraceEndX = 400,
     .hTraceEndY = 470,
     .corner = {{-155, -70}, {0, -70}, {50, 50}, {-105, 50}},
     .outline = {Corner1, Corner2, Corner3, Corner4},
     .outlineCount = 4},
    {.tracesMeetX = 0,
     .fTraceEndX = 30,
     .fTraceEndZ = 130,
     .hTraceEndX = 400,
     .hTraceEndY = 540,
     .corner = {{-190, -70}, {0, -70}, {115, 45}, {-75, 45}},
     .outline = {Corner1, Corner2, Corner3},
     .outlineCount = 3},
};
// The givens of plane `plane` (1 to 6).
const Plane& GivenPlane(int plane) { return Planes[plane - 1]; }

// The labels of a base figure.  Trace names on the two-view drawing are
// offsets from the trace ends (or absolute places for planes 5 and 6);
// pictorial trace names offsets from O.  A null text is not printed.
struct Named {
    double dx, dy, sdx, sdy;  // the letter, then its subscript "0"
    const char* text;
};
struct BaseLabels {
    double axisX;
    bool absoluteTraces;
    Named h1, f2, h, f, w;
    double zDy;
};

// clang-format off
// Planes 1 to 6 in order: the x of the axis's name; whether the trace
// names stand at absolute places; h', f'' on the drawing and h, f, w
// about the pictorial origin; the drop of the axis Z's name.
const BaseLabels PlaneLabels[] = {
    {15, false, {-45, -15, -33, -5, "h'"}, {-40, -5, -33, 5, "f''"}, {-30, 30, -20, 41, "h"},
     {-73, -65, -69, -51, "f"}, {42, -15, 53, -3, "w"}, -155},
    {15, false, {-20, -40, -8, -30, "h'"}, {-27, -10, -20, 0, "f''"}, {-30, 30, -20, 41, "h"},
     {-133, -65, -128, -51, "f"}, {75, -15, 86, -3, "w"}, -150},
    {15, false, {-50, -20, -38, -10, "h'"}, {-27, -10, -20, 0, "f''"}, {-30, 32, -20, 43, "h"},
     {-128, -65, -123, -51, "f"}, {60, -15, 71, -3, "w"}, -150},
    {15, false, {-30, -25, -18, -15, "h'"}, {-37, -10, -30, 0, "f''"}, {-70, 52, -60, 63, "h"},
     {-80, -60, -75, -46, "f"}, {65, -37, 76, -25, "w"}, -150},
    {10, true, {50, 475, 62, 485, "h'"}, {50, 102, 57, 112, "f''"}, {-20, 55, -10, 66, "h"},
     {-80, -100, -75, -86, "f"}, {33, -37, 44, -25, "w"}, -150},
    {10, true, {0, 0, 0, 0, nullptr}, {50, 102, 57, 112, "f''"}, {0, 0, 0, 0, nullptr},
     {-80, -100, -75, -86, "f"}, {55, -37, 66, -25, "w"}, -150},
};
// The labels of plane `plane` (1 to 6).
const BaseLabels& LabelsOfPlane(int plane) { return PlaneLabels[plane - 1]; }
// clang-format on


// A letter and its subscript "0" at a point plus offsets.
void NameWithZero(Pt at, const Named& n, double h, double subH) {
    if (!n.text) return;
    sheet.Labels(h, Times, Italic, {{at, n.dx, n.dy, n.text}});
    sheet.Labels(subH, Times, Regular, {{at, n.sdx, n.sdy, "0"}});
}

// The trace names of the two-view drawing and the axis "X".
void LabelTraces(int plane) {
    const BaseLabels& b = LabelsOfPlane(plane);
    sheet.Labels(21, Times, Regular, {{{b.axisX, 248}, 0, 0, "X"}});
    if (b.absoluteTraces) {
        NameWithZero({0, 0}, b.h1, 22, 15);
        NameWithZero({0, 0}, b.f2, 22, 15);
    } else {
        NameWithZero(sheet.Stored(HTraceEnd), b.h1, 22, 15);
        NameWithZero({PlanePoints[FTraceEnd].x, PlanePoints[FTraceEnd].z}, b.f2, 22, 15);
    }
}

void LabelBase(int plane) {
    const BaseLabels& b = LabelsOfPlane(plane);
    SelectTextColour(BlackText);
    frame.Labels(18, Times, Regular, {{AxisXEnd, 0, 3, "X"}, {AxisYEnd, -3, 3, "Y"}, {Origin, 8, b.zDy, "Z"}});
    LabelTraces(plane);
    NameWithZero(PictureOrigin(), b.h, 20, 14);
    NameWithZero(PictureOrigin(), b.f, 20, 14);
    NameWithZero(PictureOrigin(), b.w, 20, 14);
}

void SetTraces(int plane) {
    const Plane& p = GivenPlane(plane);
    PlanePoints[TracesMeet].x = p.tracesMeetX;
    PlanePoints[FTraceEnd].x = p.fTraceEndX;
    PlanePoints[FTraceEnd].z = p.fTraceEndZ;
    PlanePoints[HTraceEnd].x = p.hTraceEndX;
    PlanePoints[HTraceEnd].y = p.hTraceEndY;
}

// The traces of plane 1-4 as one polyline through the axis point.
void PlaneTraces(int plane) {
    Select(TracePen);
    if (plane <= 4) {
        sheet.Path({{PlanePoints[FTraceEnd].x, PlanePoints[FTraceEnd].z},
                    {PlanePoints[TracesMeet].x, AxisY},
                    {PlanePoints[HTraceEnd].x, PlanePoints[HTraceEnd].y}});
    } else {
        sheet.Line(Pt{PlanePoints[FTraceEnd].x, PlanePoints[FTraceEnd].z},
                   Pt{PlanePoints[HTraceEnd].x, PlanePoints[FTraceEnd].z});
        if (plane == 5)
            sheet.Line(Pt{PlanePoints[FTraceEnd].x, PlanePoints[HTraceEnd].y},
                       Pt{PlanePoints[HTraceEnd].x, PlanePoints[HTraceEnd].y});
    }
}

// ------------------------------------------------------------ plane 1

// The current plane's traces in the two-view drawing as drawn: where they
// meet the axis, the frontal trace's end (its x and z) and the horizontal
// trace's end; and their slopes.
Pt TracesMeetOnAxis() { return {PlanePoints[TracesMeet].x, AxisY}; }
Pt FrontalTraceEnd() { return {PlanePoints[FTraceEnd].x, PlanePoints[FTraceEnd].z}; }
Pt HorizontalTraceEnd() { return sheet.Stored(HTraceEnd); }
double FrontalTraceSlope() { return Slope(TracesMeetOnAxis(), FrontalTraceEnd()); }
double HorizontalTraceSlope() { return Slope(TracesMeetOnAxis(), HorizontalTraceEnd()); }

// The point `shares` level-line shares of the pictorial side from corner a
// to corner b away from a: where a level line of plane 1 meets that side.
Pt SharesAlong(int a, int b, int shares) {
    const double stepX = LevelLineShare * (Frame[b].x - Frame[a].x);
    const double stepY = LevelLineShare * (Frame[b].y - Frame[a].y);
    return {Frame[a].x + shares * stepX, Frame[a].y + shares * stepY};
}

// Plane 1: its traces, its pictorial frame and triangle, and every level
// line of both its drawings.
void BuildPlane1() {
    using namespace Plane1Scene;
    SetTraces(1);
    const double cx = std::cos(Radians(Plane1AxisXAngle)), sx = std::sin(Radians(Plane1AxisXAngle));
    const double cy = std::cos(Radians(Plane1AxisYAngle)), sy = std::sin(Radians(Plane1AxisYAngle));
    const Pt o = Plane1Origin;
    frame.Set(Origin, o);
    frame.Set(AxisXEnd, o.x - Plane1AxisXLength * cx, o.y + Plane1AxisXLength * sx);
    frame.Set(AxisYEnd, o.x + Plane1AxisYLength * cy, o.y + Plane1AxisYLength * sy);
    frame.Set(Corner1, o.x - Plane1CornerOnX * cx, o.y + Plane1CornerOnX * sx);
    frame.Set(Corner2, o.x + Plane1CornerOnY * cy, o.y + Plane1CornerOnY * sy);
    frame.Set(Corner3, o.x, o.y - Plane1CornerOnZ);

    const double kF = FrontalTraceSlope(), kH = HorizontalTraceSlope();
    for (int k = 0; k < LevelCount; k++) {
        const double h = AxisY - (LevelLinesApart * (k + 1));
        const double nx = PointAtY(TracesMeetOnAxis(), kF, h).x;
        const double hStartX = SweepRight + HStartsApart * k;
        P[HOnTrace(k)] = {nx, AxisY, h};
        P[HStart(k)] = {hStartX, PointAtX({nx, AxisY}, kH, hStartX).y, h};
        P[HEnd(k)] = {LevelLinesRight, PointAtX({nx, AxisY}, kH, LevelLinesRight).y, h};

        const double d = AxisY + LevelLinesApart * (k + 1);
        const double mx = PointAtY(TracesMeetOnAxis(), kH, d).x;
        const double fStartX = LevelLinesRight + FStartsApart * k, fEndX = FrontalsEnd + FEndsApart * k;
        P[FOnTrace(k)] = {mx, d, AxisY};
        P[FStart(k)] = {fStartX, d, PointAtX({mx, AxisY}, kF, fStartX).y};
        P[FEnd(k)] = {fEndX, d, PointAtX({mx, AxisY}, kF, fEndX).y};

        const double spacing = (PlanePoints[HTraceEnd].x - PlanePoints[TracesMeet].x) / Sixths - ProfileLinesCloser;
        const double wx = PlanePoints[TracesMeet].x + (k + 1) * spacing;
        P[WOnFTrace(k)] = {wx, AxisY, PointAtX(FrontalTraceEnd(), kF, wx).y};
        P[WOnHTrace(k)] = {wx, PointAtX(HorizontalTraceEnd(), kH, wx).y, AxisY};
    }
    const double redDepth = P[FOnTrace(RedLevel)].y, redX = P[FOnTrace(RedLevel)].x;
    P[RedFrontalStart] = {LevelLinesRight, redDepth, PointAtX({redX, AxisY}, kF, LevelLinesRight).y};
    P[RedFrontalEnd] = {FrontalsEnd, redDepth, PointAtX({redX, AxisY}, kF, FrontalsEnd).y};

    for (int k = 0; k < HatchCount; k++) {
        picture.Set(OnSide13(k), SharesAlong(Corner1, Corner3, k + 1));
        picture.Set(OnSide23(k), SharesAlong(Corner2, Corner3, k + 1));
        picture.Set(OnSide21(k), SharesAlong(Corner2, Corner1, k + 1));
    }
    picture.Set(AFoot, PointAtX(PictureOrigin(), frame.Slope(Corner1, Origin), picture.Stored(PictureA).x));
}

// The two-view drawing's axis and the pictorial axes X, Z (up to zTop) and
// Y, in the axis pen.
void Axes(double zTop) {
    sheet.ProjectionAxis(AxisY, AxisRight, AxisPen);
    frame.Line(Origin, AxisXEnd);
    frame.Line(PictureOrigin(), Pt{Frame[Origin].x, zTop});
    frame.Line(Origin, AxisYEnd);
}

// Plane 1's base figure: the axes, the traces, the pictorial triangle and
// its edges to the origin; its names when `labels`.
void DrawBase1(bool labels) {
    Axes(Plane1AxisZTop);
    Select(PaleGreenBrush);
    PlaneTraces(1);
    frame.Polygon({Corner1, Corner2, Corner3});
    Select(DashedPen(Black));
    for (int k = Corner1; k <= Corner3; k++) frame.Line(k, Origin);
    SelectTextColour(BlackText);
    if (labels) LabelBase(1);
}

// Planes 2-6: the frame, the traces and the pictorial corners.
void SetPlane(int plane) {
    SetTraces(plane);
    frame.Set(Origin, PlanesOrigin);
    frame.Set(AxisXEnd, PlanesAxisXEnd);
    frame.Set(AxisYEnd, PlanesAxisYEnd);
    for (int k = 0; k < 4; k++)
        frame.Set(Corner1 + k, PlanesOrigin.x + GivenPlane(plane).corner[k][0],
                  PlanesOrigin.y + GivenPlane(plane).corner[k][1]);
}

// The base figure of planes 2-6: the pictorial plane filled (and plane 6's
// plan), the axes, the traces, the pictorial outline and the names.
void DrawBase(int plane) {
    const Plane& p = GivenPlane(plane);
    Select(UnoutlinedPen);
    Select(PaleGreenBrush);
    frame.Polygon({Corner1, Corner2, Corner3, Corner4});
    if (plane == 6)
        sheet.Rectangle(Pt{PlanePoints[FTraceEnd].x, AxisY}, Pt{PlanePoints[HTraceEnd].x, PlanePoints[HTraceEnd].y});
    Axes(PictureAxisZTop);
    PlaneTraces(plane);
    const int* o = p.outline;
    frame.Line(o[0], o[1]);
    for (int k = 2; k < p.outlineCount; k++) frame.PathTo(o[k]);
    LabelBase(plane);
}

// The two-view drawing of plane 1 alone, blanked up to design x `right`
// and drawn again: axis, traces and their names.
void RedrawTwoView1(double right) {
    WhiteToBottomEdge(0, 0, right);
    sheet.ProjectionAxis(AxisY, AxisRight, AxisPen);
    PlaneTraces(1);
    LabelTraces(1);
}

// The numbers "1" ... "4" of a family of four level lines, at its entries
// in a view plus one offset.
void NumberLabels(const View& view, PointFamily at, double dx, double dy) {
    view.Labels(15, Times, Regular,
                {{at(0), dx, dy, "1"}, {at(1), dx, dy, "2"}, {at(2), dx, dy, "3"}, {at(3), dx, dy, "4"}});
}

// The names of plane 1's level lines, as offsets from their entries: h''
// at the start of a horizontal's front, h' at the end of its plan, f' at
// the start of a frontal's plan, f'' at the end of its front.
constexpr Pt HFrontName{-25, 4}, HPlanName{5, -6}, FPlanName{-25, 4}, FFrontName{7, -12};
// The numbers of the frontals at the starts of their plans, the first a
// little further right.
const TableLabel FrontalNumbersInPlan[] = {
    {Plane1Scene::FStart(0), -16, 14, "1"},
    {Plane1Scene::FStart(1), -17, 14, "2"},
    {Plane1Scene::FStart(2), -17, 14, "3"},
    {Plane1Scene::FStart(3), -17, 14, "4"},
};
// The numbers 1 and 2 of the first pictorial horizontals, at Corner1.
const TableLabel HatchNumbers[] = {{Corner1, 0, -27, "1"}, {Corner1, 13, -45, "2"}};

// Plane 1's sweeps: each frame's level line drawn in both views, shown and
// erased, then the axis and the traces drawn again over what it erased.
void SweepFrameDone() {
    sheet.ProjectionAxis(AxisY, AxisRight, AxisPen);
    PlaneTraces(1);
}

// The horizontals swept down from HorizontalSweepTop: the front level,
// its point on f0 linked down to the axis, the plan from there to
// SweepRight; each drawn and then drawn again in the erasing pen.
void SweepHorizontals() {
    RedrawTwoView1(HorizontalSweepBlank);
    for (int frame = 0; frame < SweepFrames; frame++) {
        const double y = HorizontalSweepTop + frame * SweepFrameStep;
        const double xf = PointAtY(TracesMeetOnAxis(), FrontalTraceSlope(), y).x;
        const double yh = PointAtX({xf, AxisY}, HorizontalTraceSlope(), SweepRight).y;
        for (int pass = 0; pass < 2; pass++) {
            Select(pass == 0 ? TracePen : EraseThickPen);
            sheet.Line(Pt{SweepRight, y}, Pt{xf, y});
            sheet.Line(Pt{xf, AxisY}, Pt{SweepRight, yh});
            if (pass == 0) Select(LinkPen);
            sheet.Line(Pt{xf, y}, Pt{xf, AxisY});
            if (pass == 0) Sleep(SweepFrameMs);
        }
        SweepFrameDone();
    }
}

// The frontals swept up from FrontalSweepBottom: the plan level, its point
// on h0 linked up to the axis, the front from there to FrontalSweepRight.
void SweepFrontals() {
    RedrawTwoView1(FrontalSweepBlank);
    for (int frame = 0; frame < SweepFrames; frame++) {
        const double y = FrontalSweepBottom - frame * SweepFrameStep;
        const double xh = PointAtY(TracesMeetOnAxis(), HorizontalTraceSlope(), y).x;
        const double z = PointAtX({xh, AxisY}, FrontalTraceSlope(), FrontalSweepRight).y;
        sheet.Line(LinkPen, Pt{xh, y}, Pt{xh, AxisY});
        sheet.Line(TracePen, Pt{xh, AxisY}, Pt{FrontalSweepRight, z});
        sheet.Line(Pt{SweepRight, y}, Pt{xh, y});
        Sleep(SweepFrameMs);
        sheet.Line(EraseThickPen, Pt{xh, AxisY}, Pt{FrontalSweepRight, z});
        sheet.Line(Pt{SweepRight, y}, Pt{xh, y});
        sheet.Line(Pt{xh, y}, Pt{xh, AxisY});
        SweepFrameDone();
    }
}

void FirstPlane() {
    SetCaption("    2.6  Линии  уровня  плоскости");
    BuildPlane1();
    DrawBase1(true);
    Text2_6Page1();
}

void HorizontalsSweep() {
    using namespace Plane1Scene;
    Select(MarkPen);
    Select(ColorBrush(White));
    for (int k = 0; k < HatchCount; k++) {
        picture.Line(OnSide13(k), OnSide23(k));
        picture.Dot(OnSide13(k), 2);
    }
    frame.Labels(16, Times, Regular, HatchNumbers);
}

void HorizontalsInFront() {
    using namespace Plane1Scene;
    for (int k = 0; k < LevelCount; k++) {
        front.Line(TracePen, HStart(k), HOnTrace(k));
        front.Dots(MarkPen, NoBrush, {HOnTrace(k)});
        front.Labels(22, Times, Italic, {LabelAt(HStart(k), HFrontName, "h''")});
    }
    NumberLabels(front, HStart, -14, 14);
    front.Labels(18, Times, Regular, {{HOnTrace(0), -22, -12, "1''"}, {HOnTrace(1), -22, -12, "2''"}});
}

void HorizontalsInPlan() {
    using namespace Plane1Scene;
    for (int k = 0; k < LevelCount; k++) {
        sheet.Line(LinkPen, front.Stored(HOnTrace(k)), plan.Stored(HOnTrace(k)));
        plan.Line(TracePen, HOnTrace(k), HEnd(k));
        front.Dots(MarkPen, NoBrush, {HOnTrace(k)});
        plan.Dot(HOnTrace(k), 3);
        plan.Labels(22, Times, Italic, {LabelAt(HEnd(k), HPlanName, "h'")});
    }
    NumberLabels(plan, HEnd, 16, 4);
    plan.Labels(18, Times, Regular, {{HOnTrace(0), 5, -20, "1'"}, {HOnTrace(1), 5, -20, "2'"}});
}

void HorizontalsOfFirstPlane() {
    using namespace Plane1Scene;
    SweepHorizontals();
    Select(ThinPen(Red));
    for (int k = 0; k < HatchCount; k++) picture.Line(OnSide13(k), OnSide23(k));
    front.Line(ThickPen(Red), HStart(RedLevel), HOnTrace(RedLevel));
    plan.Line(ThickPen(Red), HOnTrace(RedLevel), HEnd(RedLevel));
    sheet.Line(LinkPen, front.Stored(HOnTrace(RedLevel)), plan.Stored(HOnTrace(RedLevel)));
    front.Dots(ThinPen(Red), NoBrush, {HOnTrace(RedLevel)});
    plan.Dot(HOnTrace(RedLevel), 3);
    // The numbers 1 and 2 of step 1 printed again in white erase them.
    SelectTextColour(WhiteText);
    frame.Labels(16, Times, Regular, HatchNumbers);
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {LabelAt(HStart(RedLevel), HFrontName, "h''")});
    plan.Labels(22, Times, Italic, {LabelAt(HEnd(RedLevel), HPlanName, "h'")});
    Text2_6Page2();
}

void FrontalsOfFirstPlanePage() {
    using namespace Plane1Scene;
    ClearScreen();
    DrawBase1(false);
    Select(MarkPen);
    for (int k = 0; k < HatchCount; k++) {
        picture.Line(OnSide21(k), OnSide23(k));
        picture.Dot(OnSide21(k), 2);
    }
    LabelBase(1);
    Text2_6Page3();
}

void FrontalsInPlan() {
    using namespace Plane1Scene;
    for (int k = 0; k < LevelCount; k++) {
        plan.Line(TracePen, FStart(k), FOnTrace(k));
        plan.Dots(MarkPen, NoBrush, {FOnTrace(k)});
        plan.Labels(22, Times, Italic, {LabelAt(FStart(k), FPlanName, "f'")});
    }
    plan.Labels(15, Times, Regular, FrontalNumbersInPlan);
}

void FrontalsInFront() {
    using namespace Plane1Scene;
    for (int k = 0; k < LevelCount; k++) {
        sheet.Line(LinkPen, plan.Stored(FOnTrace(k)), front.Stored(FOnTrace(k)));
        front.Line(TracePen, FOnTrace(k), FEnd(k));
        plan.Dots(MarkPen, NoBrush, {FOnTrace(k)});
        front.Dot(FOnTrace(k), 3);
        front.Labels(22, Times, Italic, {LabelAt(FEnd(k), FFrontName, "f''")});
    }
    NumberLabels(front, FEnd, 15, -2);
}

void FrontalsOfFirstPlane() {
    using namespace Plane1Scene;
    SweepFrontals();
    Select(ThinPen(Red));
    for (int k = 0; k < HatchCount; k++) picture.Line(OnSide21(k), OnSide23(k));
    plan.Line(ThickPen(Red), RedFrontalStart, FOnTrace(RedLevel));
    front.Line(ThickPen(Red), FOnTrace(RedLevel), RedFrontalEnd);
    sheet.Line(LinkPen, plan.Stored(FOnTrace(RedLevel)), front.Stored(FOnTrace(RedLevel)));
    plan.Dots(ThinPen(Red), NoBrush, {FOnTrace(RedLevel)});
    front.Dot(FOnTrace(RedLevel), 3);
    plan.Labels(22, Times, Italic, {LabelAt(RedFrontalStart, FPlanName, "f'")});
    front.Labels(22, Times, Italic, {LabelAt(RedFrontalEnd, FFrontName, "f''")});
    Text2_6Page4();
}

void ProfileLinesPage() {
    using namespace Plane1Scene;
    ClearScreen();
    DrawBase1(false);
    Select(ColorBrush(White));
    for (int k = 0; k < HatchCount; k++) {
        const int onSide13 = OnSide13(HatchCount - 1 - k);
        picture.Line(ThinPen(Red), OnSide21(k), onSide13);
        picture.Dots(MarkPen, NoBrush, {OnSide21(k)}, 2);
        picture.Dot(onSide13, 2);
    }
    LabelBase(1);
    Text2_6Page5();
}

void ProfileLinesOfFirstPlane() {
    using namespace Plane1Scene;
    for (int k = 0; k < LevelCount; k++) {
        sheet.Line(ThickPen(Red), front.Stored(WOnFTrace(k)), plan.Stored(WOnHTrace(k)));
        plan.Dots(MarkPen, NoBrush, {WOnHTrace(k)});
        front.Dot(WOnFTrace(k), 3);
        plan.Dot(WOnFTrace(k), 3);
        front.Labels(22, Times, Italic, {{WOnFTrace(k), 5, 10, "w''"}});
        plan.Labels(22, Times, Italic, {{WOnHTrace(k), 5, -27, "w'"}});
    }
    NumberLabels(front, WOnFTrace, 15, 20);
    NumberLabels(plan, WOnHTrace, 15, -17);
}

void FirstPlaneAnswer() {
    using namespace Plane1Scene;
    picture.Path(ThickPen(Red), {PictureA, AFoot, PictureB});
    picture.Dots(ThinPen(Red), NoBrush, {PictureB}, 2);
    picture.Dot(PictureA, 2);
    picture.Dot(AFoot, 2);
    SelectTextColour(RedText);
    front.Labels(20, Times, Italic, {{WOnFTrace(AnswerLine), -10, -25, "A''"}});
    plan.Labels(20, Times, Italic,
                {{WOnHTrace(AnswerLine), -10, 5, "B'"}, {WOnFTrace(AnswerLine), -25, -22, "A' = B''"}});
    picture.Labels(18, Times, Italic, {{PictureA, -10, -25, "A"}, {PictureB, 0, 5, "B"}});
}
// ----------------------------------------------------------- planes 2-6

// A line through a point of the table, by its slope in the pictorial view.
struct Through {
    int point;
    double slope;
};
// The five lines of a pictorial family of plane 2 into the entries from
// `start` and `end`: from P = a + f (b - a) (f = 0.22, 0.44, ...) to the
// meeting of the line of slope k through P with the side; the last
// (f = 1.1) starts on the line `last`.
void BuildPictorialFamily(PointFamily start, PointFamily end, int a, int b, double k, Through side, Through last) {
    using namespace Plane2Scene;
    for (int i = 0; i < PictureFamilyCount; i++) {
        const Pt p = PointAt(frame.Stored(a), frame.Stored(b), FamilyShare * (i + 1));
        picture.Set(start(i), p);
        picture.Set(end(i), Meet(p, k, frame.Stored(side.point), side.slope));
        if (i == PictureFamilyCount - 1) picture.Set(start(i), Meet(p, k, frame.Stored(last.point), last.slope));
    }
}
// The five lines of a pictorial family of plane 2, in the thin red pen,
// the first four starts dotted.
void PictorialFamily(PointFamily start, PointFamily end) {
    using namespace Plane2Scene;
    Select(ColorBrush(White));
    for (int i = 0; i < PictureFamilyCount; i++) picture.Line(ThinPen(Red), start(i), end(i));
    for (int i = 0; i < PictureFamilyCount - 1; i++) picture.Dot(start(i), 3);
}

// "h'", "h''" and the like with their index "j" (22 and 16 italic), at a
// free point or at an entry of a view.
void LevelName(Pt at, Pt nameOffset, const char* name, Pt indexOffset) {
    sheet.Labels(22, Times, Italic, {{{at.x, at.y}, nameOffset.x, nameOffset.y, name}});
    sheet.Labels(16, Times, Italic, {{{at.x, at.y}, indexOffset.x, indexOffset.y, "j"}});
}
void LevelName(const View& view, int at, Pt nameOffset, const char* name, Pt indexOffset) {
    view.Labels(22, Times, Italic, {LabelAt(at, nameOffset, name)});
    view.Labels(16, Times, Italic, {LabelAt(at, indexOffset, "j")});
}

// Plane 2: its traces and frame, and its level lines in both drawings.
void BuildPlane2() {
    using namespace Plane2Scene;
    SetPlane(2);
    const double kF = FrontalTraceSlope(), kH = HorizontalTraceSlope();
    const Pt fEnd = FrontalTraceEnd(), hEnd = HorizontalTraceEnd();
    for (int k = 0; k < LevelCount; k++) {
        const double f = LevelShare * (k + 1);
        const Pt n = PointAt(TracesMeetOnAxis(), fEnd, f);
        P[HOnTrace(k)] = {n.x, AxisY, n.y};
        P[HEnd(k)] = {hEnd.x, PointAtX({n.x, AxisY}, kH, hEnd.x).y, n.y};
        const Pt m = PointAt(TracesMeetOnAxis(), hEnd, f);
        P[FOnTrace(k)] = {m.x, m.y, AxisY};
        P[FPlanEnd(k)] = {fEnd.x, m.y, PointAtX({m.x, AxisY}, kF, fEnd.x).y};
        P[FFrontEnd(k)] = {Meet({m.x, AxisY}, kF, {0, fEnd.y}, 0).x, m.y, fEnd.y};
        const double wx = PointAt(fEnd, hEnd, FamilyShare * (k + 1)).x;
        if (wx < PlanePoints[TracesMeet].x) P[WOnTrace(k)] = {wx, AxisY, PointAtX(fEnd, kF, wx).y};
        else P[WOnTrace(k)] = {wx, PointAtX(hEnd, kH, wx).y, AxisY};
        P[WPlanEnd(k)] = {wx, hEnd.y + ProfilePlansPast, AxisY};
        P[WFrontEnd(k)] = {wx, AxisY, fEnd.y - ProfileFrontsPast};
    }
    const double side1To2 = frame.Slope(Corner1, Corner2), side2To3 = frame.Slope(Corner2, Corner3);
    const double side1To4 = frame.Slope(Corner1, Corner4), side4To3 = frame.Slope(Corner4, Corner3);
    for (int k = 0; k < LevelCount; k++) {
        const Pt start = PointAt(frame.Stored(Corner1), frame.Stored(Corner4), LevelShare * (k + 1));
        picture.Set(PictureHStart(k), start);
        picture.Set(PictureHEnd(k), Meet(start, side1To2, frame.Stored(Corner2), side2To3));
    }
    BuildPictorialFamily(PictureFStart, PictureFEnd, Corner1, Corner2, side1To4, {Corner4, side4To3},
                         {Corner2, side2To3});
    BuildPictorialFamily(PictureWStart, PictureWEnd, Corner2, Corner1, side2To3, {Corner4, side4To3},
                         {Corner1, side1To4});
}

void StartPlane2() {
    BuildPlane2();
    ClearScreen();
    DrawBase(2);
}

void SecondPlane() {
    StartPlane2();
    Text2_6Page6(1);
}

void LevelLinesInPicture() {
    using namespace Plane2Scene;
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int k = 0; k < LevelCount; k++) {
        picture.Line(PictureHStart(k), PictureHEnd(k));
        picture.Dot(PictureHStart(k), 3);
    }
}

void HorizontalsOfSecondPlane() {
    using namespace Plane2Scene;
    for (int k = 0; k < LevelCount; k++) {
        front.Line(ThickPen(Red), HOnTrace(k), HEnd(k));
        plan.Line(ThickPen(Red), HOnTrace(k), HEnd(k));
        sheet.Line(LinkPen, front.Stored(HOnTrace(k)), plan.Stored(HOnTrace(k)));
        front.Dots(ThinPen(Red), NoBrush, {HOnTrace(k)});
        plan.Dot(HOnTrace(k), 3);
    }
    LevelName(plan, HOnTrace(LetteredH), {140, 130}, "h'", {152, 140});
    LevelName(front, HOnTrace(LetteredH), {140, -28}, "h''", {152, -18});
}

void FrontalsOfSecondPlanePage() {
    using namespace Plane2Scene;
    StartPlane2();
    PictorialFamily(PictureFStart, PictureFEnd);
    Text2_6Page6(2);
}

void FrontalsOfSecondPlane() {
    using namespace Plane2Scene;
    for (int k = 0; k < LevelCount; k++) {
        plan.Line(ThickPen(Red), FOnTrace(k), FPlanEnd(k));
        front.Line(ThickPen(Red), FOnTrace(k), FFrontEnd(k));
        sheet.Line(LinkPen, plan.Stored(FOnTrace(k)), front.Stored(FOnTrace(k)));
        plan.Dots(ThinPen(Red), NoBrush, {FOnTrace(k)});
        front.Dot(FOnTrace(k), 3);
    }
    // f' above the traces' meeting point, level with the lettered frontal.
    LevelName({PlanePoints[TracesMeet].x, plan.Stored(FOnTrace(LetteredF)).y}, {40, 5}, "f'", {48, 15});
    LevelName(front, FOnTrace(LetteredF), {-40, -115}, "f''", {-32, -105});
}

void ProfileLinesOfSecondPlanePage() {
    using namespace Plane2Scene;
    StartPlane2();
    PictorialFamily(PictureWStart, PictureWEnd);
    Text2_6Page6(3);
}

void ProfileLinesOfSecondPlane() {
    using namespace Plane2Scene;
    for (int k = 0; k < LevelCount; k++) {
        plan.Line(ThickPen(Red), WOnTrace(k), WPlanEnd(k));
        front.Line(ThickPen(Red), WOnTrace(k), WFrontEnd(k));
        sheet.Line(LinkPen, plan.Stored(WOnTrace(k)), front.Stored(WOnTrace(k)));
        plan.Dots(ThinPen(Red), NoBrush, {WOnTrace(k)});
        front.Dot(WOnTrace(k), 3);
    }
    LevelName(front, WOnTrace(LetteredW), {8, -140}, "w''", {19, -130});
    LevelName(plan, WOnTrace(LetteredW), {8, 70}, "w'", {19, 80});
}

// ----------------------------------- plane 3, horizontally projecting
void BuildPlane3() {
    using namespace Plane3Scene;
    SetPlane(3);
    for (int k = 0; k < LevelCount; k++) {
        const double h = AxisY - ProjectingHorizontalsApart * (k + 1);
        P[HOnTrace(k)] = {PlanePoints[TracesMeet].x, AxisY, h};
        P[HEnd(k)] = {PlanePoints[HTraceEnd].x, PlanePoints[HTraceEnd].y, h};
        const double up = PictureHorizontalsApart * (k + 1);
        picture.Set(PictureHStart(k), {Frame[Corner1].x, Frame[Corner1].y - up});
        picture.Set(PictureHEnd(k), {Frame[Corner2].x, Frame[Corner2].y - up});
    }
}

void HorizontallyProjectingPlane() {
    BuildPlane3();
    ClearScreen();
    DrawBase(3);
    Text2_6Page7();
}

void LevelLinesOfProjectingPlaneInPicture() {
    using namespace Plane3Scene;
    Select(MarkPen);
    Select(ColorBrush(White));
    for (int k = 0; k < LevelCount; k++) {
        picture.Line(PictureHStart(k), PictureHEnd(k));
        picture.Dot(PictureHStart(k), 2);
    }
}

void HorizontalsOfProjectingPlane() {
    using namespace Plane3Scene;
    for (int k = 0; k < LevelCount; k++) front.Line(TracePen, HOnTrace(k), HEnd(k));
    for (int k = 0; k < LevelCount; k++) front.Dots(MarkPen, NoBrush, {HOnTrace(k)});
    plan.Dot(HOnTrace(0), 3);
    LevelName(PlanNamePlace, {0, 0}, "h' =", {12, 10});
    LevelName(FrontNamePlace, {0, 0}, "h''", {11, 10});
}

// ------------------------------------- plane 4, frontally projecting
void BuildPlane4() {
    using namespace Plane4Scene;
    SetPlane(4);
    for (int k = 0; k < LevelCount; k++) {
        const double t = static_cast<double>(LevelCount - k) / Sixths;
        const Pt n = PointAt(TracesMeetOnAxis(), FrontalTraceEnd(), t);
        P[HOnTrace(k)] = {n.x, AxisY, n.y};
        P[HEnd(k)] = {n.x, PlanePoints[HTraceEnd].y, n.y};
        picture.Set(PictureHStart(k), PointAt(frame.Stored(Corner1), frame.Stored(Corner2), t));
    }
}

void FrontallyProjectingPlane() {
    BuildPlane4();
    ClearScreen();
    DrawBase(4);
    Text2_6Page8();
}

void LevelLinesOfFrontallyProjectingPlane() {
    using namespace Plane4Scene;
    Select(MarkPen);
    Select(ColorBrush(White));
    for (int k = 0; k < LevelCount; k++) {
        const Pt start = picture.Stored(PictureHStart(k));
        picture.Line(start, start + PictureHRun);
        picture.Dot(PictureHStart(k), 2);
    }
    for (int k = 0; k < LevelCount; k++) {
        plan.Line(TracePen, HEnd(k), HOnTrace(k));
        plan.Dots(MarkPen, NoBrush, {HOnTrace(k)});
        front.Dot(HOnTrace(k), 3);
    }
    const Pt lettered = front.Stored(HOnTrace(LetteredH));
    sheet.Path(AxisPen, {lettered, lettered + LeaderBend, lettered + LeaderEnd});
    front.Dots(MarkPen, NoBrush, {HOnTrace(LetteredH)});
    LevelName(front, HOnTrace(LetteredH), {-55, -60}, "h''", {-43, -50});
    LevelName(plan, HOnTrace(LetteredH), {7, 120}, "h'", {18, 130});
}

// ---------------------------------- plane 5, profile-projecting
void BuildPlane5() {
    using namespace Plane5Scene;
    SetPlane(5);
    const Pt fEnd = FrontalTraceEnd(), hEnd = HorizontalTraceEnd();
    P[A] = {PointAt(fEnd, hEnd, AShare).x, AxisY, fEnd.y};
    P[B] = {PointAt(fEnd, hEnd, BShare).x, hEnd.y, AxisY};
    picture.Set(PictureA, PointAt(frame.Stored(Corner1), frame.Stored(Corner2), PictureAShare));
    picture.Set(PictureB, PointAt(frame.Stored(Corner4), frame.Stored(Corner3), PictureBShare));
    for (int k = 0; k < LevelCount; k++) {
        const double t = static_cast<double>(k + 1) / Sixths;
        P[OnAB(k)] = PointAt(P[A], P[B], t);
        picture.Set(PictureHStart(k), PointAt(frame.Stored(Corner3), frame.Stored(Corner2), t));
        picture.Set(PictureOnAB(k), PointAt(picture.Stored(PictureA), picture.Stored(PictureB), t));
    }
}

void ProfileProjectingPlane() {
    BuildPlane5();
    ClearScreen();
    DrawBase(5);
    Text2_6Page9();
}

void LineABInPicture() {
    using namespace Plane5Scene;
    Select(MarkPen);
    Select(ColorBrush(White));
    for (int k = 0; k < LevelCount; k++) {
        const Pt start = picture.Stored(PictureHStart(k));
        picture.Line(start, Pt{start.x - PictureHRun, start.y});
        picture.Dot(PictureHStart(k), 2);
    }
}

void FrontOfAB() {
    using namespace Plane5Scene;
    front.Line(ThickPen(Purple), B, A);
    picture.Line(ThickPen(Purple), PictureA, PictureB);
    front.Dots(MarkPen, NoBrush, {A});
    front.Dot(B, 3);
    for (int k = 0; k < LevelCount; k++) picture.Dot(PictureOnAB(k), 2);
    picture.Dot(PictureB, 2);
    picture.Dot(PictureA, 2);
    front.Labels(20, Times, Italic, {{A, -5, -22, "A''"}, {B, -15, -20, "B''"}});
    picture.Labels(17, Times, Italic, {{PictureA, -2, -20, "A"}, {PictureB, -5, 3, "B"}});
}

void PlanOfAB() {
    using namespace Plane5Scene;
    sheet.Line(LinkPen, plan.Stored(B), front.Stored(B));
    sheet.Line(LinkPen, plan.Stored(A), front.Stored(A));
    front.Dots(MarkPen, NoBrush, {A});
    front.Dot(B, 3);
    plan.Dot(A, 3);
    plan.Dot(B, 3);
    plan.Labels(20, Times, Italic, {{A, 5, -20, "A'"}, {B, -5, 4, "B'"}});
}

void LineAB() {
    using namespace Plane5Scene;
    plan.Line(ThickPen(Purple), B, A);
    plan.Dots(MarkPen, NoBrush, {A});
    plan.Dot(B, 3);
}

// One of the five horizontals through AB a press (StepRepeat tells which):
// its front, then its plan.
void HorizontalThroughABInFront() {
    using namespace Plane5Scene;
    const int k = OnAB(StepRepeat());
    sheet.Line(TracePen, Pt{LevelLinesLeft, P[k].z}, Pt{LevelLinesRight, P[k].z});
    front.Dots(MarkPen, NoBrush, {k});
}

void HorizontalThroughABInPlan() {
    using namespace Plane5Scene;
    const int k = OnAB(StepRepeat());
    sheet.Line(TracePen, Pt{LevelLinesLeft, P[k].y}, Pt{LevelLinesRight, P[k].y});
    sheet.Line(LinkPen, plan.Stored(k), front.Stored(k));
    front.Dots(MarkPen, NoBrush, {k});
    plan.Dot(k, 3);
}

// ------------------------------------ plane 6, horizontal of level
void BuildPlane6() {
    using namespace Plane6Scene;
    SetPlane(6);
    const double depth = PlanePoints[HTraceEnd].y - AxisY;
    for (int k = 0; k < LineCount; k++) {
        const auto& e = LevelLineEnds[k];
        plan.Set(Start(k), {LevelLinesLeft, AxisY + (depth * e[0])});
        plan.Set(End(k), {LevelLinesRight, AxisY + (depth * e[1])});
        picture.Set(Start(k), PointAt(frame.Stored(Corner1), frame.Stored(Corner4), e[0]));
        picture.Set(End(k), PointAt(frame.Stored(Corner2), frame.Stored(Corner3), e[1]));
    }
}

void HorizontalLevelPlane() {
    BuildPlane6();
    ClearScreen();
    DrawBase(6);
    Text2_6Page10();
}

void LinesOfLevelPlane() {
    using namespace Plane6Scene;
    for (int k = 0; k < LineCount; k++) {
        plan.Line(MarkPen, Start(k), End(k));
        picture.Line(MarkPen, Start(k), End(k));
    }
}

// clang-format off
constexpr StepRoutine Opening[] = {
    FirstPlane, HorizontalsSweep, HorizontalsInFront, HorizontalsInPlan, HorizontalsOfFirstPlane, FrontalsOfFirstPlanePage, FrontalsInPlan, FrontalsInFront, FrontalsOfFirstPlane, ProfileLinesPage, ProfileLinesOfFirstPlane, FirstPlaneAnswer, SecondPlane, LevelLinesInPicture,
    HorizontalsOfSecondPlane, FrontalsOfSecondPlanePage, FrontalsOfSecondPlane, ProfileLinesOfSecondPlanePage, ProfileLinesOfSecondPlane, HorizontallyProjectingPlane, LevelLinesOfProjectingPlaneInPicture, HorizontalsOfProjectingPlane, FrontallyProjectingPlane, LevelLinesOfFrontallyProjectingPlane, ProfileProjectingPlane, LineABInPicture,
    FrontOfAB, PlanOfAB, LineAB,
};
// clang-format on
constexpr StepRoutine EachHorizontalThroughAB[] = {HorizontalThroughABInFront, HorizontalThroughABInPlan};
constexpr StepRoutine Closing[] = {HorizontalLevelPlane, LinesOfLevelPlane};
constexpr auto Steps = StepsWithRepeatedGroup<Plane5Scene::LevelCount>(Opening, EachHorizontalThroughAB, Closing);

}  // namespace

// The card: the plane's triangle in the thick pen; the axes and the
// horizontals across the triangle in the thin pen.
void Card2_6() {
    static const CardStroke Sketch[] = {
        {'T', 'Q', 3, {612, 303, 672, 231, 705, 328}},
        {'t', 'L', 2, {572, 308, 672, 295}},
        {0, 'L', 2, {672, 295, 672, 215}},
        {0, 'L', 2, {672, 295, 719, 342}},
        {0, 'L', 2, {619, 295, 701, 317}},
        {0, 'L', 2, {625, 286, 697, 306}},
        {0, 'L', 2, {632, 278, 694, 295}},
        {0, 'L', 2, {639, 270, 690, 284}},
        {0, 'L', 2, {646, 262, 686, 273}},
        {0, 'L', 2, {653, 254, 682, 262}},
        {0, 'L', 2, {660, 246, 679, 251}},
        {0, 'L', 2, {667, 238, 675, 240}},
    };
    DrawCard(6, 535, 192, "2.6  Линии уровня плоскости", 0, 0, nullptr, Sketch);
}

void Illustration2_6() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// No headings; lines 20 apart, paragraph starts further right.

namespace {

// 21 units high; 23 above the scale 1 and 21.5 text units above 1.65.
constexpr Banded PageHeight = Height1Unfitted(21, 23, 21.5);

// A page of one table, and a block of one in its own colour.
constexpr PageDescription Page(const PageItems<TextLine>& lines, COLORREF colour = BlackText,
                               const PageItems<PageBlock>& runs = {}) {
    return {.height = PageHeight, .colour = colour, .lines = lines, .blocks = runs, .setsTextFontHeight = true};
}
constexpr PageBlock RuleBlock(const PageItems<TextLine>& lines, COLORREF colour) {
    return {.height = PageHeight, .colour = colour, .lines = lines};
}

// The first paragraphs of pages 1 and 3, printed again in red by pages 2
// and 4.
const TextLine HorizontalsRule[] = {
    {500, 270, "Все горизонтали плоскости"},
    {470, 290, "параллельны между собой и ее"},
    {470, 310, "горизонтальному следу."},
};
const TextLine FrontalsRule[] = {
    {510, 270, "Все фронтали плоскости"},
    {480, 290, "параллельны между собой и ее"},
    {480, 310, "фронтальному следу."},
};

const TextLine Page1Lines[] = {
    {500, 330, "Горизонтальный след – это"},
    {470, 350, "нулевая горизонталь: он лежит"},
    {470, 370, "в горизонтальной плоскости"},
    {470, 390, "проекций и совпадает со своей"},
    {470, 410, "горизонтальной проекцией."},
    {500, 430, "Напомним, что слева показаны"},
    {470, 450, "лишь проекции плоскости, а не"},
    {470, 470, "сама плоскость; справа дано ее"},
    {470, 490, "наглядное изображение,"},
    {471, 510, "ограниченное плоскостями"},
    {470, 530, "проекций."},
};
const PageBlock Page1Block[] = {RuleBlock(Page1Lines, BlackText)};
const PageDescription Page1 = Page(HorizontalsRule, BlackText, Page1Block);
MORLIN_PAGE("2.6", Page1);

const PageDescription Page2 = Page(HorizontalsRule, RedText);
MORLIN_PAGE("2.6", Page2);

const TextLine Page3Lines[] = {
    {499, 330, "Фронтальный след – это"},
    {470, 350, "нулевая фронталь: он лежит"},
    {469, 370, "во фронтальной плоскости"},
    {470, 390, "проекций и совпадает со"},
    {470, 410, "своей фронтальной проекцией,"},
    {470, 430, "а его горизонтальная проекция"},
    {470, 450, "лежит на оси X."},
};
const PageBlock Page3Block[] = {RuleBlock(Page3Lines, BlackText)};
const PageDescription Page3 = Page(FrontalsRule, BlackText, Page3Block);
MORLIN_PAGE("2.6", Page3);

const PageDescription Page4 = Page(FrontalsRule, RedText);
MORLIN_PAGE("2.6", Page4);

const TextLine Page5Lines[] = {
    {495, 270, "Профильные прямые плоскости"},
    {480, 290, "параллельны между собой и ее"},
    {480, 310, "профильному следу."},
    {495, 330, "Профильный след – это нулевая"},
    {480, 350, "профильная прямая, расстояние"},
    {480, 370, "которой от профильной плоскости"},
    {480, 390, "проекций равно нулю."},
};
const PageDescription Page5 = Page(Page5Lines);
MORLIN_PAGE("2.6", Page5);

// Page 6: four paragraphs, the one being read (1 to 3) in black, the other
// two of the first three in grey, the last always black.
const TextLine Page6HorizontalsLines[] = {
    {450, 250, "Горизонтали, лежащие в одной"},
    {430, 270, "плоскости, параллельны между"},
    {430, 290, "собой и горизонтальному следу"},
    {430, 310, "этой плоскости."},
};
const TextLine Page6FrontalsLines[] = {
    {450, 330, "Фронтали плоскости параллельны"},
    {430, 350, "между собой и ее фронтальному"},
    {430, 370, "следу."},
};
const TextLine Page6ProfilesLines[] = {
    {450, 390, "Профильные прямые плоскости"},
    {430, 410, "параллельны между собой и"},
    {430, 430, "профильному следу этой"},
    {430, 450, "плоскости."},
};
const TextLine Page6ReminderLines[] = {
    {450, 470, "Справа показаны сами линии"},
    {430, 490, "уровня, а слева, на эпюре, – их"},
    {430, 510, "горизонтальные и фронтальные"},
    {430, 530, "проекции."},
};
// clang-format off
const PageBlock Page6HorizontalsBlocks[] = {
    RuleBlock(Page6FrontalsLines, MidGreyText), RuleBlock(Page6ProfilesLines, MidGreyText), RuleBlock(Page6ReminderLines, BlackText)};
// clang-format on
const PageDescription Page6Horizontals = Page(Page6HorizontalsLines, BlackText, Page6HorizontalsBlocks);
MORLIN_PAGE("2.6", Page6Horizontals);
// clang-format off
const PageBlock Page6FrontalsBlocks[] = {
    RuleBlock(Page6FrontalsLines, BlackText), RuleBlock(Page6ProfilesLines, MidGreyText), RuleBlock(Page6ReminderLines, BlackText)};
// clang-format on
const PageDescription Page6Frontals = Page(Page6HorizontalsLines, MidGreyText, Page6FrontalsBlocks);
MORLIN_PAGE("2.6", Page6Frontals);
// clang-format off
const PageBlock Page6ProfilesBlocks[] = {
    RuleBlock(Page6FrontalsLines, MidGreyText), RuleBlock(Page6ProfilesLines, BlackText), RuleBlock(Page6ReminderLines, BlackText)};
// clang-format on
const PageDescription Page6Profiles = Page(Page6HorizontalsLines, MidGreyText, Page6ProfilesBlocks);
MORLIN_PAGE("2.6", Page6Profiles);

// clang-format off
const TextLine Page7Lines[] = {
    {480, 300, "В горизонтально проецирующей"},
    {460, 320, "плоскости все горизонтали"},
    {460, 340, "имеют общую горизонтальную"},
    {461, 360, "проекцию, совпадающую с"},
    {460, 380, "горизонтальным следом"},
    {460, 400, "плоскости."},
};
// clang-format on
const PageDescription Page7 = Page(Page7Lines);
MORLIN_PAGE("2.6", Page7);

// clang-format off
const TextLine Page8Lines[] = {
    {480, 300, "Горизонтали фронтально"},
    {460, 320, "проецирующей плоскости –"},
    {460, 340, "фронтально проецирующие"},
    {460, 360, "прямые; их фронтальные проекции –"},
    {460, 380, "точки на фронтальном следе"},
    {460, 400, "плоскости."},
};
// clang-format on
const PageDescription Page8 = Page(Page8Lines);
MORLIN_PAGE("2.6", Page8);

// clang-format off
const TextLine Page9Lines[] = {
    {480, 300, "Для построения горизонталей"},
    {460, 320, "профильно проецирующей"},
    {461, 340, "плоскости используют прямую"},
    {460, 360, "общего положения этой плоскости,"},
    {460, 380, "как показано на чертеже."},
};
// clang-format on
const PageDescription Page9 = Page(Page9Lines);
MORLIN_PAGE("2.6", Page9);

const TextLine Page10Lines[] = {
    {480, 300, "Все прямые горизонтальной"},
    {460, 320, "плоскости уровня – горизонтали."},
};
const PageDescription Page10 = Page(Page10Lines);
MORLIN_PAGE("2.6", Page10);

}  // namespace

void Text2_6Page1() { PrintPage(Page1); }
void Text2_6Page2() { PrintPage(Page2); }
void Text2_6Page3() { PrintPage(Page3); }
void Text2_6Page4() { PrintPage(Page4); }
void Text2_6Page5() { PrintPage(Page5); }
void Text2_6Page6(int paragraph) {
    PrintPage(paragraph == 1 ? Page6Horizontals : paragraph == 2 ? Page6Frontals : Page6Profiles);
}
void Text2_6Page7() { PrintPage(Page7); }
void Text2_6Page8() { PrintPage(Page8); }
void Text2_6Page9() { PrintPage(Page9); }
void Text2_6Page10() { PrintPage(Page10); }
