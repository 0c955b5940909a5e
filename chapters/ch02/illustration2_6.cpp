// Illustration 2.6: level lines of a plane and its traces.  Each plane is
// shown twice: a two-view drawing with its traces on the left, and a
// pictorial view of the plane cut off by the coordinate planes on the right.
// Plane 1 (steps 0-11, general position): horizontals, frontals and profile
// lines, with two animated sweeps; plane 2 (12-18, general position);
// plane 3 (19-21, horizontally projecting); plane 4 (22-23, frontally
// projecting); plane 5 (24-30, profile-projecting, its horizontals built
// through a line AB, one per two presses: steps 29 and 30 run five times);
// plane 6 (31-32, horizontal plane of level).
#include <cmath>

#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The plane shown, in design units, in a table of its own: the point of the
// axis where its traces meet (only its x), the traces' far ends, and the
// corners of its pictorial view (plane 1 uses the first three).
enum : int { TracesMeet, FTraceEnd, HTraceEnd, Corner1, Corner2, Corner3, Corner4, PlanePointCount };
PointTable<PlanePointCount> PlanePoints;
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
// The own points of planes 2-6: plane 5's line AB in the two-view drawing
// (only their xs) and in the pictorial view; and, each in a table of its
// own, the run of pictorial level lines (an entry for each line's start and
// one for its end) and the run of two-view level lines (a family that needs
// two entries a line takes them in pairs).
namespace LaterPlanesScene {
constexpr int RunLength = 10;
enum : int { B, A, PictureB, PictureA, PointCount };
PointTable<PointCount> P;
PointTable<RunLength> PictureLines, LevelLines;
const View pictureLines(DesignUnits, PictureLines, Projection::Plan);
// The level line each drawing letters, by its line of the family (from 0,
// as the family's loop counts its lines): plane 2's horizontal h,
// frontal f (its pair of entries from 2 f on) and profile line w, and
// plane 4's horizontal h.
constexpr int HOfPlane2 = 3;
constexpr int FOfPlane2 = 3;
constexpr int WOfPlane2 = 2;
constexpr int HOfPlane4 = 1;
}  // namespace LaterPlanesScene
// The projection axis of the two-view drawings, from the window's left
// edge to x AxisRight.
constexpr double AxisY = 270, AxisRight = 410;
// Where the two-view level lines of the planes end on the right, and where
// those of planes 5 and 6 start on the left; the right end of plane 1's
// animated level lines.
constexpr double LevelLinesRight = 400, LevelLinesLeft = 30, SweepRight = 390;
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
// Plane 1's animated sweeps: SweepFrames frames SweepFrameStep apart, the
// horizontals from HorizontalSweepTop down, the frontals from
// FrontalSweepBottom up with their fronts ending at FrontalSweepRight; the
// two-view drawing blanked up to x HorizontalSweepBlank or
// FrontalSweepBlank first; each frame shown SweepFrameMs.
constexpr int SweepFrames = 40, SweepFrameMs = 20;
constexpr double SweepFrameStep = 5, HorizontalSweepTop = 70, FrontalSweepBottom = 470, FrontalSweepRight = 320,
                 HorizontalSweepBlank = 430, FrontalSweepBlank = 450;

// The pictorial view: its origin and the ends of its axes X and Y, set
// with the plane.
Pt PictureOrigin, AxisXEnd, AxisYEnd;
// The sides of plane 2 in the pictorial view, along
// which its families of level lines run.
double Side2To3, Side1To4, Side4To3;

constexpr Pen EraseThickPen = ThickPen(White);

// The repeat counter of steps 29 and 30 (the horizontals of plane 5).
short RepeatJ = 0;

// The whole sheet in design units: the plane's entries as the pictorial
// view and the plan keep them (x, y), the front views as free points (x, z)
// and the lines and labels of both drawings.
const View sheet(DesignUnits, PlanePoints, Projection::Plan);

// ------------------------------------------------------------ the planes

// The two-view values and the pictorial corners of a plane: offsets of
// its pictorial corners from the origin O (design units).
struct Plane {
    double tracesMeetX;             // x where both traces meet the axis (TracesMeet)
    double fTraceEndX, fTraceEndZ;  // end of the frontal trace
    double hTraceEndX, hTraceEndY;  // end of the horizontal trace
    double corner[4][2];
    int outline[4];  // the pictorial outline as a polyline of points
    int outlineCount;
};

const Plane Planes[7] = {
    {},
    {70, 300, 25, 410, 520, {}, {}, 0},
    {190, 60, 30, 400, 440, {{-100, 0}, {50, 50}, {90, -100}, {-130, -120}}, {Corner4, Corner1, Corner2, Corner3}, 4},
    {100, 100, 30, 380, 490, {{-110, 0}, {50, 50}, {50, -90}, {-110, -140}}, {Corner4, Corner1, Corner2, Corner3}, 4},
    {100, 380, 30, 100, 540, {{-110, 0}, {0, -80}, {105, 25}, {-5, 105}}, {Corner4, Corner1, Corner2, Corner3}, 4},
    {0, 30, 130, 400, 470, {{-155, -70}, {0, -70}, {50, 50}, {-105, 50}}, {Corner1, Corner2, Corner3, Corner4}, 4},
    {0, 30, 130, 400, 540, {{-190, -70}, {0, -70}, {115, 45}, {-75, 45}}, {Corner1, Corner2, Corner3}, 3},
};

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
const BaseLabels PlaneLabels[7] = {
    {},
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
// clang-format on

int CurrentPlane = 1;

// A letter and its subscript "0" at a point plus offsets.
void NameWithZero(Pt at, const Named& n, double h, double subH) {
    if (!n.text) return;
    sheet.Labels(h, Times, Italic, {{at, n.dx, n.dy, n.text}});
    sheet.Labels(subH, Times, Regular, {{at, n.sdx, n.sdy, "0"}});
}

// The trace names of the two-view drawing and the axis "X".
void LabelTraces(int plane) {
    const BaseLabels& b = PlaneLabels[plane];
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
    const BaseLabels& b = PlaneLabels[plane];
    SelectTextColour(BlackText);
    sheet.Labels(18, Times, Regular, {{AxisXEnd, 0, 3, "X"}, {AxisYEnd, -3, 3, "Y"}, {PictureOrigin, 8, b.zDy, "Z"}});
    LabelTraces(plane);
    NameWithZero(PictureOrigin, b.h, 20, 14);
    NameWithZero(PictureOrigin, b.f, 20, 14);
    NameWithZero(PictureOrigin, b.w, 20, 14);
}

void SetTraces(int plane) {
    const Plane& p = Planes[plane];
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
    const double stepX = LevelLineShare * (PlanePoints[b].x - PlanePoints[a].x);
    const double stepY = LevelLineShare * (PlanePoints[b].y - PlanePoints[a].y);
    return {PlanePoints[a].x + shares * stepX, PlanePoints[a].y + shares * stepY};
}

// Plane 1: its traces, its pictorial frame and triangle, and every level
// line of both its drawings.
void BuildPlane1() {
    using namespace Plane1Scene;
    SetTraces(1);
    const double c7 = std::cos(Radians(7.17)), s7 = std::sin(Radians(7.17));
    const double c41 = std::cos(Radians(41.42)), s41 = std::sin(Radians(41.42));
    PictureOrigin = {680, 170};
    AxisXEnd.x = PictureOrigin.x - 150 * c7;
    AxisXEnd.y = PictureOrigin.y + 150 * s7;
    AxisYEnd.x = PictureOrigin.x + 100 * c41;
    AxisYEnd.y = PictureOrigin.y + 100 * s41;
    PlanePoints[Corner1].x = PictureOrigin.x - 100 * c7;
    PlanePoints[Corner1].y = PictureOrigin.y + 100 * s7;
    PlanePoints[Corner2].x = PictureOrigin.x + 55 * c41;
    PlanePoints[Corner2].y = PictureOrigin.y + 55 * s41;
    PlanePoints[Corner3].x = PictureOrigin.x;
    PlanePoints[Corner3].y = PictureOrigin.y - 115;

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

        const double spacing = (PlanePoints[HTraceEnd].x - PlanePoints[TracesMeet].x) / 6 - ProfileLinesCloser;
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
    picture.Set(AFoot,
                PointAtX(PictureOrigin, Slope(sheet.Stored(Corner1), PictureOrigin), picture.Stored(PictureA).x));
}

void DrawBase1(bool labels) {
    sheet.ProjectionAxis(AxisY, AxisRight, AxisPen);
    sheet.Line(PictureOrigin, AxisXEnd);
    sheet.Line(PictureOrigin, Pt{PictureOrigin.x, 20});
    sheet.Line(PictureOrigin, AxisYEnd);
    Select(PaleGreenBrush);
    PlaneTraces(1);
    sheet.Polygon({Corner1, Corner2, Corner3});
    Select(DashedPen(Black));
    for (int k = Corner1; k <= Corner3; k++) sheet.Line(sheet.Stored(k), PictureOrigin);
    SelectTextColour(BlackText);
    if (labels) LabelBase(1);
}

// Planes 2-6: the frame, the traces and the pictorial corners.
void SetPlane(int plane) {
    CurrentPlane = plane;
    SetTraces(plane);
    PictureOrigin = {680, 155};
    AxisXEnd = {530, 155};
    AxisYEnd = {750, 225};
    for (int k = 0; k < 4; k++) {
        PlanePoints[Corner1 + k].x = PictureOrigin.x + Planes[plane].corner[k][0];
        PlanePoints[Corner1 + k].y = PictureOrigin.y + Planes[plane].corner[k][1];
    }
}

void DrawBase(int plane) {
    const Plane& p = Planes[plane];
    Select(ThinPen(White));
    Select(PaleGreenBrush);
    sheet.Polygon({Corner1, Corner2, Corner3, Corner4});
    if (plane == 6)
        sheet.Rectangle(Pt{PlanePoints[FTraceEnd].x, AxisY}, Pt{PlanePoints[HTraceEnd].x, PlanePoints[HTraceEnd].y});
    sheet.ProjectionAxis(AxisY, AxisRight, AxisPen);
    sheet.Line(PictureOrigin, AxisXEnd);
    sheet.Line(PictureOrigin, Pt{PictureOrigin.x, 5});
    sheet.Line(PictureOrigin, AxisYEnd);
    PlaneTraces(plane);
    const int* o = p.outline;
    sheet.Line(Pt{PlanePoints[o[0]].x, PlanePoints[o[0]].y}, Pt{PlanePoints[o[1]].x, PlanePoints[o[1]].y});
    for (int k = 2; k < p.outlineCount; k++) sheet.PathTo(Pt{PlanePoints[o[k]].x, PlanePoints[o[k]].y});
    LabelBase(plane);
}

void StartPlane(int plane) {
    SetPlane(plane);
    ClearScreen();
    DrawBase(plane);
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

// The sweep of plane 1's horizontals down from HorizontalSweepTop, or of
// its frontals up from FrontalSweepBottom: each frame's line in both views
// drawn, shown and erased, the axis and traces drawn again.
void Sweep(bool horizontals) {
    RedrawTwoView1(horizontals ? HorizontalSweepBlank : FrontalSweepBlank);
    for (int frame = 0; frame < SweepFrames; frame++) {
        if (horizontals) {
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
        } else {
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
        }
        sheet.ProjectionAxis(AxisY, AxisRight, AxisPen);
        PlaneTraces(1);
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
    sheet.Labels(16, Times, Regular, HatchNumbers);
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
    Sweep(true);
    Select(ThinPen(Red));
    for (int k = 0; k < HatchCount; k++) picture.Line(OnSide13(k), OnSide23(k));
    front.Line(ThickPen(Red), HStart(RedLevel), HOnTrace(RedLevel));
    plan.Line(ThickPen(Red), HOnTrace(RedLevel), HEnd(RedLevel));
    sheet.Line(LinkPen, front.Stored(HOnTrace(RedLevel)), plan.Stored(HOnTrace(RedLevel)));
    front.Dots(ThinPen(Red), NoBrush, {HOnTrace(RedLevel)});
    plan.Dot(HOnTrace(RedLevel), 3);
    // The numbers 1 and 2 of step 1 printed again in white erase them.
    SelectTextColour(WhiteText);
    sheet.Labels(16, Times, Regular, HatchNumbers);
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
    Sweep(false);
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
// The five lines of a pictorial family from P = a + f (b - a) to the
// meeting of the line of slope k through P with the side; the last
// (f = 1.1) starts on the line `last`.
void PictorialFamily(int a, int b, double k, Through side, Through last) {
    using namespace LaterPlanesScene;
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 0; i < 5; i++) {
        const double f = 0.22 * (i + 1);
        const int p = 2 * i;
        pictureLines.Set(p, PointAt(sheet.Stored(a), sheet.Stored(b), f));
        const Pt onSide = Meet({PictureLines[p].x, PictureLines[p].y}, k,
                               {PlanePoints[side.point].x, PlanePoints[side.point].y}, side.slope);
        PictureLines[p + 1].x = onSide.x;
        PictureLines[p + 1].y = onSide.y;
        if (i == 4) {
            const Pt onLastSide = Meet({PictureLines[p].x, PictureLines[p].y}, k,
                                       {PlanePoints[last.point].x, PlanePoints[last.point].y}, last.slope);
            PictureLines[p].x = onLastSide.x;
            PictureLines[p].y = onLastSide.y;
        }
        sheet.Line(Pt{PictureLines[p].x, PictureLines[p].y}, Pt{PictureLines[p + 1].x, PictureLines[p + 1].y});
    }
    for (int i = 0; i < 4; i++) sheet.Dots({Pt{PictureLines[2 * i].x, PictureLines[2 * i].y}}, 3);
}

// "h'", "h''" and the like with their index "j" (22 and 16 italic).
void LevelName(Pt at, Pt nameOffset, const char* name, Pt indexOffset) {
    sheet.Labels(22, Times, Italic, {{{at.x, at.y}, nameOffset.x, nameOffset.y, name}});
    sheet.Labels(16, Times, Italic, {{{at.x, at.y}, indexOffset.x, indexOffset.y, "j"}});
}

void SecondPlane() {
    StartPlane(2);
    Text2_6Page6(1);
}

void LevelLinesInPicture() {
    using namespace LaterPlanesScene;
    const double side1To2 = sheet.Slope(Corner1, Corner2);
    Side2To3 = sheet.Slope(Corner2, Corner3);
    Side1To4 = sheet.Slope(Corner1, Corner4);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 0; i < 4; i++) {
        const int p = 2 * i;
        pictureLines.Set(p, PointAt(sheet.Stored(Corner1), sheet.Stored(Corner4), 0.2 * (i + 1)));
        const Pt onSide2To3 = Meet({PictureLines[p].x, PictureLines[p].y}, side1To2,
                                   {PlanePoints[Corner2].x, PlanePoints[Corner2].y}, Side2To3);
        PictureLines[p + 1].x = onSide2To3.x;
        PictureLines[p + 1].y = onSide2To3.y;
        sheet.Line(Pt{PictureLines[p].x, PictureLines[p].y}, Pt{PictureLines[p + 1].x, PictureLines[p + 1].y});
        sheet.Dots({Pt{PictureLines[p].x, PictureLines[p].y}}, 3);
    }
}

void HorizontalsOfSecondPlane() {
    using namespace LaterPlanesScene;
    for (int i = 0; i < 4; i++) {
        const double f = 0.2 * (i + 1);
        const int k = i;
        LevelLines[k].x = PlanePoints[TracesMeet].x + f * (PlanePoints[FTraceEnd].x - PlanePoints[TracesMeet].x);
        LevelLines[k].z = AxisY + f * (PlanePoints[FTraceEnd].z - AxisY);
        LevelLines[k].y = AxisY + HorizontalTraceSlope() * (PlanePoints[HTraceEnd].x - LevelLines[k].x);
        Select(ThickPen(Red));
        sheet.Line(Pt{LevelLines[k].x, LevelLines[k].z}, Pt{PlanePoints[HTraceEnd].x, LevelLines[k].z});
        sheet.Line(Pt{LevelLines[k].x, AxisY}, Pt{PlanePoints[HTraceEnd].x, LevelLines[k].y});
        sheet.Line(LinkPen, Pt{LevelLines[k].x, LevelLines[k].z}, Pt{LevelLines[k].x, AxisY});
        sheet.Dots(ThinPen(Red), NoBrush, {{LevelLines[k].x, LevelLines[k].z}});
        sheet.Dots({Pt{LevelLines[k].x, AxisY}}, 3);
    }
    LevelName({LevelLines[HOfPlane2].x, 400}, {140, 0}, "h'", {152, 10});
    LevelName({LevelLines[HOfPlane2].x, LevelLines[HOfPlane2].z}, {140, -28}, "h''", {152, -18});
}

void FrontalsOfSecondPlanePage() {
    StartPlane(2);
    Side4To3 = sheet.Slope(Corner4, Corner3);
    PictorialFamily(Corner1, Corner2, Side1To4, {Corner4, Side4To3}, {Corner2, Side2To3});
    Text2_6Page6(2);
}

void FrontalsOfSecondPlane() {
    using namespace LaterPlanesScene;
    for (int i = 0; i < 4; i++) {
        const double f = 0.2 * (i + 1);
        const int k = 2 * i;
        LevelLines[k].x = PlanePoints[TracesMeet].x + f * (PlanePoints[HTraceEnd].x - PlanePoints[TracesMeet].x);
        LevelLines[k].y = AxisY + f * (PlanePoints[HTraceEnd].y - AxisY);
        const Pt onFrontalTrace = Meet({LevelLines[k].x, AxisY}, FrontalTraceSlope(), {0, PlanePoints[FTraceEnd].z}, 0);
        LevelLines[k + 1].x = onFrontalTrace.x;
        Select(ThickPen(Red));
        sheet.Line(Pt{LevelLines[k].x, LevelLines[k].y}, Pt{PlanePoints[FTraceEnd].x, LevelLines[k].y});
        sheet.Line(Pt{LevelLines[k].x, AxisY}, Pt{LevelLines[k + 1].x, PlanePoints[FTraceEnd].z});
        sheet.Line(LinkPen, Pt{LevelLines[k].x, LevelLines[k].y}, Pt{LevelLines[k].x, AxisY});
        sheet.Dots(ThinPen(Red), NoBrush, {{LevelLines[k].x, LevelLines[k].y}});
        sheet.Dots({Pt{LevelLines[k].x, AxisY}}, 3);
    }
    LevelName({PlanePoints[TracesMeet].x, LevelLines[2 * FOfPlane2].y}, {40, 5}, "f'", {48, 15});
    LevelName({LevelLines[2 * FOfPlane2].x, 155}, {-40, 0}, "f''", {-32, 10});
}

void ProfileLinesOfSecondPlanePage() {
    StartPlane(2);
    PictorialFamily(Corner2, Corner1, Side2To3, {Corner4, Side4To3}, {Corner1, Side1To4});
    Text2_6Page6(3);
}

void ProfileLinesOfSecondPlane() {
    using namespace LaterPlanesScene;
    for (int i = 0; i < 4; i++) {
        const int k = i;
        LevelLines[k].x = PlanePoints[FTraceEnd].x +
                          0.22 * (i + 1) * (PlanePoints[HTraceEnd].x - PlanePoints[FTraceEnd].x);
        if (LevelLines[k].x < PlanePoints[TracesMeet].x) {
            LevelLines[k].y = AxisY;
            LevelLines[k].z = PlanePoints[FTraceEnd].z +
                              FrontalTraceSlope() * (LevelLines[k].x - PlanePoints[FTraceEnd].x);
        } else {
            LevelLines[k].y = PlanePoints[HTraceEnd].y +
                              HorizontalTraceSlope() * (LevelLines[k].x - PlanePoints[HTraceEnd].x);
            LevelLines[k].z = AxisY;
        }
        Select(ThickPen(Red));
        sheet.Line(Pt{LevelLines[k].x, LevelLines[k].y}, Pt{LevelLines[k].x, PlanePoints[HTraceEnd].y + 50});
        sheet.Line(Pt{LevelLines[k].x, LevelLines[k].z}, Pt{LevelLines[k].x, PlanePoints[FTraceEnd].z - 20});
        sheet.Line(LinkPen, Pt{LevelLines[k].x, LevelLines[k].y}, Pt{LevelLines[k].x, LevelLines[k].z});
        sheet.Dots(ThinPen(Red), NoBrush, {{LevelLines[k].x, LevelLines[k].y}});
        sheet.Dots({Pt{LevelLines[k].x, LevelLines[k].z}}, 3);
    }
    LevelName({LevelLines[WOfPlane2].x, LevelLines[WOfPlane2].z}, {8, -140}, "w''", {19, -130});
    LevelName({LevelLines[WOfPlane2].x, LevelLines[WOfPlane2].y}, {8, 70}, "w'", {19, 80});
}

// ----------------------------------- plane 3, horizontally projecting
void HorizontallyProjectingPlane() {
    StartPlane(3);
    Text2_6Page7();
}

void LevelLinesOfProjectingPlaneInPicture() {
    Select(MarkPen);
    Select(ColorBrush(White));
    for (int k = 1; k <= 6; k++) {
        sheet.Line(Pt{PlanePoints[Corner1].x, PlanePoints[Corner1].y - 20 * k},
                   Pt{PlanePoints[Corner2].x, PlanePoints[Corner2].y - 20 * k});
        sheet.Dots({Pt{PlanePoints[Corner1].x, PlanePoints[Corner1].y - 20 * k}}, 2);
    }
}

void FrontalsOfProjectingPlane() {
    for (int k = 1; k <= 6; k++) sheet.Line(TracePen, Pt{100, AxisY - 35 * k}, Pt{380, AxisY - 35 * k});
    for (int k = 1; k <= 6; k++) sheet.Dots(MarkPen, NoBrush, {{100, AxisY - 35 * k}});
    sheet.Dots({Pt{100, AxisY}}, 3);
    LevelName({295, 470}, {0, 0}, "h' =", {12, 10});
    LevelName({250, 28}, {0, 0}, "h''", {11, 10});
}

// ------------------------------------- plane 4, frontally projecting
void FrontallyProjectingPlane() {
    StartPlane(4);
    Text2_6Page8();
}

void LevelLinesOfFrontallyProjectingPlane() {
    using namespace LaterPlanesScene;
    Select(MarkPen);
    Select(ColorBrush(White));
    for (int i = 1; i <= 5; i++) {
        const int p = i - 1;
        PictureLines[p].x = (i * PlanePoints[Corner1].x + (6 - i) * PlanePoints[Corner2].x) / 6;
        PictureLines[p].y = (i * PlanePoints[Corner1].y + (6 - i) * PlanePoints[Corner2].y) / 6;
        sheet.Line(Pt{PictureLines[p].x, PictureLines[p].y}, Pt{PictureLines[p].x + 105, PictureLines[p].y + 105});
        sheet.Dots({Pt{PictureLines[p].x, PictureLines[p].y}}, 2);
    }
    for (int i = 1; i <= 5; i++) {
        const int k = i - 1;
        LevelLines[k].x = (i * PlanePoints[TracesMeet].x + (6 - i) * PlanePoints[FTraceEnd].x) / 6;
        LevelLines[k].z = (i * AxisY + (6 - i) * PlanePoints[FTraceEnd].z) / 6;
        sheet.Line(TracePen, Pt{LevelLines[k].x, 540}, Pt{LevelLines[k].x, AxisY});
        sheet.Dots(MarkPen, NoBrush, {{LevelLines[k].x, AxisY}});
        sheet.Dots({Pt{LevelLines[k].x, LevelLines[k].z}}, 3);
    }
    const double x2 = LevelLines[HOfPlane4].x, z2 = LevelLines[HOfPlane4].z;
    sheet.Path(AxisPen, {{x2, z2}, {x2 - 30, z2 - 30}, {x2 - 60, z2 - 30}});
    sheet.Dots(MarkPen, NoBrush, {{x2, z2}});
    LevelName({x2, z2}, {-55, -60}, "h''", {-43, -50});
    LevelName({x2, 390}, {7, 0}, "h'", {18, 10});
}

// ---------------------------------- plane 5, profile-projecting
void ProfileProjectingPlane() {
    StartPlane(5);
    Text2_6Page9();
}

void LineABInPicture() {
    using namespace LaterPlanesScene;
    // B on h0 and A on f0: the line AB of the plane.
    P[PictureB].x = 0.75 * PlanePoints[Corner4].x + 0.25 * PlanePoints[Corner3].x;
    P[PictureB].y = 0.75 * PlanePoints[Corner4].y + 0.25 * PlanePoints[Corner3].y;
    P[PictureA].x = 0.25 * PlanePoints[Corner1].x + 0.75 * PlanePoints[Corner2].x;
    P[PictureA].y = 0.25 * PlanePoints[Corner1].y + 0.75 * PlanePoints[Corner2].y;
    Select(MarkPen);
    Select(ColorBrush(White));
    for (int i = 1; i <= 5; i++) {
        const int p = i - 1;
        PictureLines[p].x = (i * PlanePoints[Corner2].x + (6 - i) * PlanePoints[Corner3].x) / 6;
        PictureLines[p].y = (i * PlanePoints[Corner2].y + (6 - i) * PlanePoints[Corner3].y) / 6;
        sheet.Line(Pt{PictureLines[p].x, PictureLines[p].y}, Pt{PictureLines[p].x - 155, PictureLines[p].y});
        sheet.Dots({Pt{PictureLines[p].x, PictureLines[p].y}}, 2);
        LevelLines[i - 1].x = (i * P[PictureB].x + (6 - i) * P[PictureA].x) / 6;
        LevelLines[i - 1].y = (i * P[PictureB].y + (6 - i) * P[PictureA].y) / 6;
    }
}

void FrontOfAB() {
    using namespace LaterPlanesScene;
    P[B].x = 0.7 * PlanePoints[FTraceEnd].x + 0.3 * PlanePoints[HTraceEnd].x;
    P[A].x = 0.4 * PlanePoints[FTraceEnd].x + 0.6 * PlanePoints[HTraceEnd].x;
    Select(ThickPen(Purple));
    sheet.Line(Pt{P[B].x, AxisY}, Pt{P[A].x, PlanePoints[FTraceEnd].z});
    sheet.Line(Pt{P[PictureA].x, P[PictureA].y}, Pt{P[PictureB].x, P[PictureB].y});
    sheet.Dots(MarkPen, NoBrush, {{P[A].x, PlanePoints[FTraceEnd].z}});
    sheet.Dots({Pt{P[B].x, AxisY}}, 3);
    for (int i = 1; i <= 5; i++) sheet.Dots({Pt{LevelLines[i - 1].x, LevelLines[i - 1].y}}, 2);
    sheet.Dots({Pt{P[PictureB].x, P[PictureB].y}}, 2);
    sheet.Dots({Pt{P[PictureA].x, P[PictureA].y}}, 2);
    sheet.Labels(20, Times, Italic, {{{P[A].x, 108}, -5, 0, "A''"}, {{P[B].x, 250}, -15, 0, "B''"}});
    sheet.Labels(17, Times, Italic,
                 {{{P[PictureA].x, P[PictureA].y}, -2, -20, "A"}, {{P[PictureB].x, P[PictureB].y}, -5, 3, "B"}});
}

void PlanOfAB() {
    using namespace LaterPlanesScene;
    sheet.Line(LinkPen, Pt{P[B].x, PlanePoints[HTraceEnd].y}, Pt{P[B].x, AxisY});
    sheet.Line(Pt{P[A].x, AxisY}, Pt{P[A].x, PlanePoints[FTraceEnd].z});
    sheet.Dots(MarkPen, NoBrush, {{P[A].x, PlanePoints[FTraceEnd].z}});
    sheet.Dots({Pt{P[B].x, AxisY}}, 3);
    sheet.Dots({Pt{P[A].x, AxisY}}, 3);
    sheet.Dots({Pt{P[B].x, PlanePoints[HTraceEnd].y}}, 3);
    sheet.Labels(20, Times, Italic, {{{P[A].x, 250}, 5, 0, "A'"}, {{P[B].x, 474}, -5, 0, "B'"}});
}

void LineAB() {
    using namespace LaterPlanesScene;
    sheet.Line(ThickPen(Purple), Pt{P[B].x, PlanePoints[HTraceEnd].y}, Pt{P[A].x, AxisY});
    sheet.Dots(MarkPen, NoBrush, {{P[A].x, AxisY}});
    sheet.Dots({Pt{P[B].x, PlanePoints[HTraceEnd].y}}, 3);
    RepeatJ = 1;
}

void HorizontalThroughABInFront() {
    using namespace LaterPlanesScene;
    const int k = RepeatJ - 1;
    LevelLines[k].x = (RepeatJ * P[B].x + (6 - RepeatJ) * P[A].x) / 6;
    LevelLines[k].z = (RepeatJ * AxisY + (6 - RepeatJ) * PlanePoints[FTraceEnd].z) / 6;
    LevelLines[k].y = (RepeatJ * PlanePoints[HTraceEnd].y + (6 - RepeatJ) * AxisY) / 6;
    sheet.Line(TracePen, Pt{LevelLinesLeft, LevelLines[k].z}, Pt{LevelLinesRight, LevelLines[k].z});
    sheet.Dots(MarkPen, NoBrush, {{LevelLines[k].x, LevelLines[k].z}});
}

void HorizontalThroughABInPlanThenNext() {
    using namespace LaterPlanesScene;
    const int k = RepeatJ - 1;
    sheet.Line(TracePen, Pt{LevelLinesLeft, LevelLines[k].y}, Pt{LevelLinesRight, LevelLines[k].y});
    sheet.Line(LinkPen, Pt{LevelLines[k].x, LevelLines[k].y}, Pt{LevelLines[k].x, LevelLines[k].z});
    sheet.Dots(MarkPen, NoBrush, {{LevelLines[k].x, LevelLines[k].z}});
    sheet.Dots({Pt{LevelLines[k].x, LevelLines[k].y}}, 3);
    // This step and the one before again for the next horizontal, five in all.
    if (RepeatJ < 5) {
        RepeatJ++;
        GoToStep(HorizontalThroughABInFront);
    }
}

// ------------------------------------ plane 6, horizontal of level
void HorizontalLevelPlane() {
    SetPlane(6);
    ClearScreen();
    DrawBase(6);
    Text2_6Page10();
}

void LinesOfLevelPlane() {
    static const double Ends[3][2] = {{0.2, 0.4}, {0.35, 0.9}, {0.75, 0.15}};
    Select(MarkPen);
    for (const auto& e : Ends) {
        sheet.Line(Pt{LevelLinesLeft, AxisY + (270 * e[0])}, Pt{LevelLinesRight, AxisY + (270 * e[1])});
        sheet.Line(Pt{PlanePoints[Corner1].x + e[0] * (PlanePoints[Corner4].x - PlanePoints[Corner1].x),
                      PlanePoints[Corner1].y + e[0] * (PlanePoints[Corner4].y - PlanePoints[Corner1].y)},
                   Pt{PlanePoints[Corner2].x + e[1] * (PlanePoints[Corner3].x - PlanePoints[Corner2].x),
                      PlanePoints[Corner2].y + e[1] * (PlanePoints[Corner3].y - PlanePoints[Corner2].y)});
    }
}

// clang-format off
const StepRoutine Steps[] = {
    FirstPlane, HorizontalsSweep, HorizontalsInFront, HorizontalsInPlan, HorizontalsOfFirstPlane, FrontalsOfFirstPlanePage, FrontalsInPlan, FrontalsInFront, FrontalsOfFirstPlane, ProfileLinesPage, ProfileLinesOfFirstPlane, FirstPlaneAnswer, SecondPlane, LevelLinesInPicture,
    HorizontalsOfSecondPlane, FrontalsOfSecondPlanePage, FrontalsOfSecondPlane, ProfileLinesOfSecondPlanePage, ProfileLinesOfSecondPlane, HorizontallyProjectingPlane, LevelLinesOfProjectingPlaneInPicture, FrontalsOfProjectingPlane, FrontallyProjectingPlane, LevelLinesOfFrontallyProjectingPlane, ProfileProjectingPlane, LineABInPicture,
    FrontOfAB, PlanOfAB, LineAB, HorizontalThroughABInFront, HorizontalThroughABInPlanThenNext, HorizontalLevelPlane, LinesOfLevelPlane,
};
// clang-format on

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
