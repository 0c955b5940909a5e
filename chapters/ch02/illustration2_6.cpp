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

namespace {

// The point table, in design units.  Every plane: the point of the axis
// where its traces meet (only its x), the traces' far ends, and the corners
// of its pictorial view (plane 1 uses the first three).
enum : int { TracesMeet, FTraceEnd, HTraceEnd, Corner1, Corner2, Corner3, Corner4, PlanePointCount };
// Plane 1: the ends of a pictorial horizontal (step 1); the two-view level
// lines, each with its start, its point on a trace (only its x) and its
// other end (of a horizontal only the y of h''s end); and the profile
// line's points B and A of the pictorial view (step 11).
namespace Plane1Scene {
// clang-format off
enum : int { HatchStart = PlanePointCount, HatchEnd, Level1, Level2, Level3, Level4, Level1OnTrace, Level2OnTrace,
             Level3OnTrace, Level4OnTrace, Level1End, Level2End, Level3End, Level4End, PictureB, PictureA,
             PointCount };
// clang-format on
}  // namespace Plane1Scene
// Planes 2-6: plane 5's line AB in the two-view drawing (only their xs),
// the runs of pictorial level lines (each an entry for its start and one
// for its end, from PictureLine1 on), the runs of two-view level lines
// (LevelLines on; a family that needs two entries a line takes them in
// pairs), and plane 5's line AB in the pictorial view.
namespace LaterPlanesScene {
constexpr int RunLength = 10;
// clang-format off
enum : int { B = Plane1Scene::PointCount, A, PictureLine1, LevelLines = PictureLine1 + RunLength,
             PictureB = LevelLines + RunLength, PictureA, PointCount };
// The level lines the drawings letter, by their place in the run: plane
// 2's horizontal h (step 14), frontal f (its entry pair, step 16) and
// profile line w (step 18), and plane 4's horizontal h (step 23).
constexpr int HOfPlane2 = LevelLines + 3, FOfPlane2 = LevelLines + 6, WOfPlane2 = LevelLines + 2,
              HOfPlane4 = LevelLines + 1;
// clang-format on
}  // namespace LaterPlanesScene
CheckedArray<double, LaterPlanesScene::PointCount> X{}, Y{}, Z{};
// The projection axis of the two-view drawings.
constexpr double AxisY = 270;

// The pictorial view: its origin and the ends of its axes X and Y, set
// with the plane.
double PictureOriginX, PictureOriginY, AxisXEndX, AxisXEndY, AxisYEndX, AxisYEndY;
// The slopes of the plane's frontal and horizontal traces, set by the
// step that finds them (step 2 for plane 1, step 12 for plane 2).
double FrontalTraceSlope, HorizontalTraceSlope;
// The sides of plane 2 in the pictorial view (step 13 and 15), along
// which its families of level lines run.
double Side2To3, Side1To4, Side4To3;
// The steps along two sides of the pictorial plane between its level
// lines, set before each family is drawn.
double FirstStepX, FirstStepY, SecondStepX, SecondStepY;

constexpr Pen EraseThickPen = ThickPen(White);

// The repeat counter of steps 29 and 30 (the horizontals of plane 5).
short RepeatJ = 0;

// The whole sheet in design units: the entries as the pictorial view and
// the plan keep them (x, y), the front views as free points (x, z) and the
// lines and labels of both drawings.
const Drawing sheet(DesignUnits, X, Y);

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
void NameWithZero(double x, double y, const Named& n, double h, double subH) {
    if (!n.text) return;
    sheet.Labels(h, Times, Italic, {{{x, y}, n.dx, n.dy, n.text}});
    sheet.Labels(subH, Times, Regular, {{{x, y}, n.sdx, n.sdy, "0"}});
}

// The trace names of the two-view drawing and the axis "X".
void LabelTraces(int plane) {
    const BaseLabels& b = PlaneLabels[plane];
    sheet.Labels(21, Times, Regular, {{{b.axisX, 248}, 0, 0, "X"}});
    if (b.absoluteTraces) {
        NameWithZero(0, 0, b.h1, 22, 15);
        NameWithZero(0, 0, b.f2, 22, 15);
    } else {
        NameWithZero(X[HTraceEnd], Y[HTraceEnd], b.h1, 22, 15);
        NameWithZero(X[FTraceEnd], Z[FTraceEnd], b.f2, 22, 15);
    }
}

void LabelBase(int plane) {
    const BaseLabels& b = PlaneLabels[plane];
    SelectTextColour(BlackText);
    sheet.Labels(18, Times, Regular,
                 {{{AxisXEndX, AxisXEndY}, 0, 3, "X"},
                  {{AxisYEndX, AxisYEndY}, -3, 3, "Y"},
                  {{PictureOriginX, PictureOriginY}, 8, b.zDy, "Z"}});
    LabelTraces(plane);
    NameWithZero(PictureOriginX, PictureOriginY, b.h, 20, 14);
    NameWithZero(PictureOriginX, PictureOriginY, b.f, 20, 14);
    NameWithZero(PictureOriginX, PictureOriginY, b.w, 20, 14);
}

void SetTraces(int plane) {
    const Plane& p = Planes[plane];
    X[TracesMeet] = p.tracesMeetX;
    X[FTraceEnd] = p.fTraceEndX;
    Z[FTraceEnd] = p.fTraceEndZ;
    X[HTraceEnd] = p.hTraceEndX;
    Y[HTraceEnd] = p.hTraceEndY;
}

// The traces of plane 1-4 as one polyline through the axis point.
void PlaneTraces(int plane) {
    Select(TracePen);
    if (plane <= 4) {
        sheet.Path({{X[FTraceEnd], Z[FTraceEnd]}, {X[TracesMeet], AxisY}, {X[HTraceEnd], Y[HTraceEnd]}});
    } else {
        sheet.Line(Pt{X[FTraceEnd], Z[FTraceEnd]}, Pt{X[HTraceEnd], Z[FTraceEnd]});
        if (plane == 5) sheet.Line(Pt{X[FTraceEnd], Y[HTraceEnd]}, Pt{X[HTraceEnd], Y[HTraceEnd]});
    }
}

// Plane 1: the frame, the traces and the triangle of Corner1-Corner3.
void SetPlane1() {
    SetTraces(1);
    const double c7 = std::cos(Radians(7.17)), s7 = std::sin(Radians(7.17));
    const double c41 = std::cos(Radians(41.42)), s41 = std::sin(Radians(41.42));
    PictureOriginX = 680;
    PictureOriginY = 170;
    AxisXEndX = PictureOriginX - 150 * c7;
    AxisXEndY = PictureOriginY + 150 * s7;
    AxisYEndX = PictureOriginX + 100 * c41;
    AxisYEndY = PictureOriginY + 100 * s41;
    X[Corner1] = PictureOriginX - 100 * c7;
    Y[Corner1] = PictureOriginY + 100 * s7;
    X[Corner2] = PictureOriginX + 55 * c41;
    Y[Corner2] = PictureOriginY + 55 * s41;
    X[Corner3] = PictureOriginX;
    Y[Corner3] = PictureOriginY - 115;
}

void DrawBase1(bool labels) {
    sheet.ProjectionAxis(AxisY, 410, AxisPen);
    sheet.Line(Pt{PictureOriginX, PictureOriginY}, Pt{AxisXEndX, AxisXEndY});
    sheet.Line(Pt{PictureOriginX, PictureOriginY}, Pt{PictureOriginX, 20});
    sheet.Line(Pt{PictureOriginX, PictureOriginY}, Pt{AxisYEndX, AxisYEndY});
    Select(PaleGreenBrush);
    PlaneTraces(1);
    sheet.Polygon({Corner1, Corner2, Corner3});
    Select(DashedPen(Black));
    for (int k = Corner1; k <= Corner3; k++) sheet.Line(Pt{X[k], Y[k]}, Pt{PictureOriginX, PictureOriginY});
    SelectTextColour(BlackText);
    if (labels) LabelBase(1);
}

// Planes 2-6: the frame, the traces and the pictorial corners.
void SetPlane(int plane) {
    CurrentPlane = plane;
    SetTraces(plane);
    PictureOriginX = 680;
    PictureOriginY = 155;
    AxisXEndX = 530;
    AxisXEndY = 155;
    AxisYEndX = 750;
    AxisYEndY = 225;
    for (int k = 0; k < 4; k++) {
        X[Corner1 + k] = PictureOriginX + Planes[plane].corner[k][0];
        Y[Corner1 + k] = PictureOriginY + Planes[plane].corner[k][1];
    }
}

void DrawBase(int plane) {
    const Plane& p = Planes[plane];
    Select(ThinPen(White));
    Select(PaleGreenBrush);
    sheet.Polygon({Corner1, Corner2, Corner3, Corner4});
    if (plane == 6) sheet.Rectangle(Pt{X[FTraceEnd], AxisY}, Pt{X[HTraceEnd], Y[HTraceEnd]});
    sheet.ProjectionAxis(AxisY, 410, AxisPen);
    sheet.Line(Pt{PictureOriginX, PictureOriginY}, Pt{AxisXEndX, AxisXEndY});
    sheet.Line(Pt{PictureOriginX, PictureOriginY}, Pt{PictureOriginX, 5});
    sheet.Line(Pt{PictureOriginX, PictureOriginY}, Pt{AxisYEndX, AxisYEndY});
    PlaneTraces(plane);
    const int* o = p.outline;
    sheet.Line(Pt{X[o[0]], Y[o[0]]}, Pt{X[o[1]], Y[o[1]]});
    for (int k = 2; k < p.outlineCount; k++) PathTo(sheet.At(Pt{X[o[k]], Y[o[k]]}));
    LabelBase(plane);
}

void StartPlane(int plane) {
    SetPlane(plane);
    ClearScreen();
    DrawBase(plane);
}

// x on plane 1's frontal or horizontal trace at height y.
double OnFrontal1(double y) { return X[TracesMeet] + (y - AxisY) / FrontalTraceSlope; }
double OnHorizontal1(double y) { return X[TracesMeet] + (y - AxisY) / HorizontalTraceSlope; }

// The pictorial horizontals of step 1 and frontals of step 5 (lines only).
void PictorialHorizontals() {
    for (int i = 1; i <= 6; i++)
        sheet.Line(Pt{X[Corner1] + i * FirstStepX, Y[Corner1] + i * FirstStepY},
                   Pt{X[Corner2] + i * SecondStepX, Y[Corner2] + i * SecondStepY});
}
void PictorialFrontals() {
    for (int i = 1; i <= 6; i++)
        sheet.Line(Pt{X[Corner2] + i * FirstStepX, Y[Corner2] + i * FirstStepY},
                   Pt{X[Corner2] + i * SecondStepX, Y[Corner2] + i * SecondStepY});
}

void StepVectors(int a, int b, int c, int d) {
    FirstStepX = 0.141 * (X[b] - X[a]);
    FirstStepY = 0.141 * (Y[b] - Y[a]);
    SecondStepX = 0.141 * (X[d] - X[c]);
    SecondStepY = 0.141 * (Y[d] - Y[c]);
}

// The two-view drawing of plane 1 alone, blanked up to design x `right`
// and drawn again: axis, traces and their names.
void RedrawTwoView1(double right) {
    WhiteToBottomEdge(0, 0, right);
    sheet.ProjectionAxis(AxisY, 410, AxisPen);
    PlaneTraces(1);
    LabelTraces(1);
}

// The number labels "1" ... "4" at four points plus one offset.
void NumberLabels1to4(const double* xs, const double* ys, double dx, double dy) {
    sheet.Labels(15, Times, Regular,
                 {{{xs[0], ys[0]}, dx, dy, "1"},
                  {{xs[1], ys[1]}, dx, dy, "2"},
                  {{xs[2], ys[2]}, dx, dy, "3"},
                  {{xs[3], ys[3]}, dx, dy, "4"}});
}

void LabelsStep1() {
    sheet.Labels(16, Times, Regular,
                 {{{X[Corner1], Y[Corner1]}, 0, -27, "1"}, {{X[Corner1], Y[Corner1]}, 13, -45, "2"}});
}

// ------------------------------------------------------------ plane 1

void Step1_Sweep(bool horizontals) {
    using namespace Plane1Scene;
    RedrawTwoView1(horizontals ? 430 : 450);
    const double frameStep = 5;
    for (int frame = 0; frame < 40; frame++) {
        if (horizontals) {
            const double y = 70 + frame * frameStep;
            const double xf = OnFrontal1(y);
            const double yh = AxisY + HorizontalTraceSlope * (390 - xf);
            for (int pass = 0; pass < 2; pass++) {
                Select(pass == 0 ? TracePen : EraseThickPen);
                sheet.Line(Pt{390, y}, Pt{xf, y});
                sheet.Line(Pt{xf, AxisY}, Pt{390, yh});
                if (pass == 0) Select(LinkPen);
                sheet.Line(Pt{xf, y}, Pt{xf, AxisY});
                if (pass == 0) Sleep(20);
            }
        } else {
            const double y = 470 - frame * frameStep;
            const double xh = OnHorizontal1(y);
            const double z = AxisY + FrontalTraceSlope * (320 - xh);
            sheet.Line(LinkPen, Pt{xh, y}, Pt{xh, AxisY});
            sheet.Line(TracePen, Pt{xh, AxisY}, Pt{320, z});
            sheet.Line(Pt{390, y}, Pt{xh, y});
            Sleep(20);
            sheet.Line(EraseThickPen, Pt{xh, AxisY}, Pt{320, z});
            sheet.Line(Pt{390, y}, Pt{xh, y});
            sheet.Line(Pt{xh, y}, Pt{xh, AxisY});
        }
        sheet.ProjectionAxis(AxisY, 410, AxisPen);
        PlaneTraces(1);
    }
}

void FirstPlane() {
    SetCaption("    2.6  Линии  уровня  плоскости");
    SetPlane1();
    DrawBase1(true);
    Text2_6Page1();
}

void HorizontalsSweep() {
    using namespace Plane1Scene;
    StepVectors(Corner1, Corner3, Corner2, Corner3);
    Select(MarkPen);
    Select(ColorBrush(White));
    for (int i = 1; i <= 6; i++) {
        X[HatchStart] = X[Corner1] + i * FirstStepX;
        Y[HatchStart] = Y[Corner1] + i * FirstStepY;
        X[HatchEnd] = X[Corner2] + i * SecondStepX;
        Y[HatchEnd] = Y[Corner2] + i * SecondStepY;
        sheet.Line(Pt{X[HatchStart], Y[HatchStart]}, Pt{X[HatchEnd], Y[HatchEnd]});
        sheet.Dots({Pt{X[HatchStart], Y[HatchStart]}}, 2);
    }
    LabelsStep1();
}

void HorizontalsInFront() {
    using namespace Plane1Scene;
    FrontalTraceSlope = (Z[FTraceEnd] - AxisY) / (X[FTraceEnd] - X[TracesMeet]);
    HorizontalTraceSlope = (Y[HTraceEnd] - AxisY) / (X[HTraceEnd] - X[TracesMeet]);
    for (int i = 0; i < 4; i++) {
        const int k = Level1 + i, onTrace = Level1OnTrace + i;
        X[k] = 390 + 10 * i;
        Z[k] = AxisY - (50 * (i + 1));
        X[onTrace] = OnFrontal1(Z[k]);
        sheet.Line(TracePen, Pt{X[k], Z[k]}, Pt{X[onTrace], Z[k]});
        sheet.Dots(MarkPen, NoBrush, {{X[onTrace], Z[k]}});
        sheet.Labels(22, Times, Italic, {{{X[k], Z[k]}, -25, 4, "h''"}});
    }
    NumberLabels1to4(&X[Level1], &Z[Level1], -14, 14);
    sheet.Labels(18, Times, Regular,
                 {{{X[Level1OnTrace], Z[Level1]}, -22, -12, "1''"}, {{X[Level2OnTrace], Z[Level2]}, -22, -12, "2''"}});
}

void HorizontalsInPlan() {
    using namespace Plane1Scene;
    double xs[4], ys[4];
    for (int i = 0; i < 4; i++) {
        const int k = Level1 + i, onTrace = Level1OnTrace + i, end = Level1End + i;
        Y[end] = AxisY + HorizontalTraceSlope * (400 - X[onTrace]);
        sheet.Line(LinkPen, Pt{X[onTrace], Z[k]}, Pt{X[onTrace], AxisY});
        sheet.Line(TracePen, Pt{X[onTrace], AxisY}, Pt{400, Y[end]});
        sheet.Dots(MarkPen, NoBrush, {{X[onTrace], Z[k]}});
        sheet.Dots({Pt{X[onTrace], AxisY}}, 3);
        sheet.Labels(22, Times, Italic, {{{405, Y[end]}, 0, -6, "h'"}});
        xs[i] = 416;
        ys[i] = Y[end];
    }
    NumberLabels1to4(xs, ys, 0, 4);
    sheet.Labels(18, Times, Regular, {{{X[Level1OnTrace], 250}, 5, 0, "1'"}, {{X[Level2OnTrace], 250}, 5, 0, "2'"}});
}

void HorizontalsOfFirstPlane() {
    using namespace Plane1Scene;
    Step1_Sweep(true);
    X[Level2] = 400;
    Z[Level2] = 170;
    X[Level2OnTrace] = OnFrontal1(Z[Level2]);
    Y[Level2End] = AxisY + HorizontalTraceSlope * (400 - X[Level2OnTrace]);
    Select(ThinPen(Red));
    PictorialHorizontals();
    sheet.Line(ThickPen(Red), Pt{400, Z[Level2]}, Pt{X[Level2OnTrace], Z[Level2]});
    sheet.Line(Pt{X[Level2OnTrace], AxisY}, Pt{400, Y[Level2End]});
    sheet.Line(LinkPen, Pt{X[Level2OnTrace], Z[Level2]}, Pt{X[Level2OnTrace], AxisY});
    sheet.Dots(ThinPen(Red), NoBrush, {{X[Level2OnTrace], Z[Level2]}});
    sheet.Dots({Pt{X[Level2OnTrace], AxisY}}, 3);
    // "1" and "2" of step 1 printed again in white erase them.
    SelectTextColour(WhiteText);
    LabelsStep1();
    SelectTextColour(BlackText);
    sheet.Labels(22, Times, Italic, {{{375, 174}, 0, 0, "h''"}, {{405, Y[Level2End]}, 0, -6, "h'"}});
    Text2_6Page2();
}

void FrontalsOfFirstPlanePage() {
    ClearScreen();
    DrawBase1(false);
    StepVectors(Corner2, Corner1, Corner2, Corner3);
    Select(MarkPen);
    for (int i = 1; i <= 6; i++) {
        const double px = X[Corner2] + i * FirstStepX, py = Y[Corner2] + i * FirstStepY;
        sheet.Line(Pt{px, py}, Pt{X[Corner2] + i * SecondStepX, Y[Corner2] + i * SecondStepY});
        sheet.Dots({Pt{px, py}}, 2);
    }
    LabelBase(1);
    Text2_6Page3();
}

void FrontalsInPlan() {
    using namespace Plane1Scene;
    double xs[4], ys[4];
    for (int i = 0; i < 4; i++) {
        const int k = Level1 + i, onTrace = Level1OnTrace + i;
        X[k] = 400 + 15 * i;
        Y[k] = AxisY + (50 * (i + 1));
        X[onTrace] = OnHorizontal1(Y[k]);
        sheet.Line(TracePen, Pt{X[k], Y[k]}, Pt{X[onTrace], Y[k]});
        sheet.Dots(MarkPen, NoBrush, {{X[onTrace], Y[k]}});
        sheet.Labels(22, Times, Italic, {{{X[k], Y[k]}, -25, 4, "f'"}});
        xs[i] = X[k] - (i == 0 ? 16 : 17);
        ys[i] = Y[k];
    }
    NumberLabels1to4(xs, ys, 0, 14);
}

void FrontalsInFront() {
    using namespace Plane1Scene;
    double xs[4], ys[4];
    for (int i = 0; i < 4; i++) {
        const int k = Level1 + i, onTrace = Level1OnTrace + i, end = Level1End + i;
        X[end] = 360 + 10 * i;
        Z[end] = AxisY + FrontalTraceSlope * (X[end] - X[onTrace]);
        sheet.Line(LinkPen, Pt{X[onTrace], Y[k]}, Pt{X[onTrace], AxisY});
        sheet.Line(TracePen, Pt{X[onTrace], AxisY}, Pt{X[end], Z[end]});
        sheet.Dots(MarkPen, NoBrush, {{X[onTrace], Y[k]}});
        sheet.Dots({Pt{X[onTrace], AxisY}}, 3);
        sheet.Labels(22, Times, Italic, {{{X[end], Z[end]}, 7, -12, "f''"}});
        xs[i] = X[end];
        ys[i] = Z[end];
    }
    NumberLabels1to4(xs, ys, 15, -2);
}

void FrontalsOfFirstPlane() {
    using namespace Plane1Scene;
    Step1_Sweep(false);
    X[Level1] = 400;
    Y[Level1] = 370;
    X[Level1OnTrace] = OnHorizontal1(Y[Level1]);
    X[Level1End] = 360;
    Z[Level1End] = AxisY + FrontalTraceSlope * (X[Level1End] - X[Level1OnTrace]);
    Select(ThinPen(Red));
    PictorialFrontals();
    sheet.Line(ThickPen(Red), Pt{400, Y[Level1]}, Pt{X[Level1OnTrace], Y[Level1]});
    sheet.Line(Pt{X[Level1OnTrace], AxisY}, Pt{X[Level1End], Z[Level1End]});
    sheet.Line(LinkPen, Pt{X[Level1OnTrace], Y[Level1]}, Pt{X[Level1OnTrace], AxisY});
    sheet.Dots(ThinPen(Red), NoBrush, {{X[Level1OnTrace], Y[Level1]}});
    sheet.Dots({Pt{X[Level1OnTrace], AxisY}}, 3);
    sheet.Labels(22, Times, Italic, {{{375, 374}, 0, 0, "f'"}, {{367, Z[Level1End]}, 0, -12, "f''"}});
    Text2_6Page4();
}

void ProfileLinesPage() {
    ClearScreen();
    DrawBase1(false);
    StepVectors(Corner2, Corner1, Corner1, Corner3);
    Select(ColorBrush(White));
    for (int i = 1; i <= 6; i++) {
        const double px = X[Corner2] + i * FirstStepX, py = Y[Corner2] + i * FirstStepY;
        const double qx = X[Corner1] + (7 - i) * SecondStepX, qy = Y[Corner1] + (7 - i) * SecondStepY;
        sheet.Line(ThinPen(Red), Pt{px, py}, Pt{qx, qy});
        sheet.Dots(MarkPen, NoBrush, {{px, py}}, 2);
        sheet.Dots({Pt{qx, qy}}, 2);
    }
    LabelBase(1);
    Text2_6Page5();
}

void ProfileLinesOfFirstPlane() {
    using namespace Plane1Scene;
    const double spacing = (X[HTraceEnd] - X[TracesMeet]) / 6 - 5;
    double xs[4], zs[4], ys[4];
    for (int i = 1; i <= 4; i++) {
        const int k = Level1 + i - 1;
        X[k] = X[TracesMeet] + i * spacing;
        Z[k] = Z[FTraceEnd] + FrontalTraceSlope * (X[k] - X[FTraceEnd]);
        Y[k] = Y[HTraceEnd] + HorizontalTraceSlope * (X[k] - X[HTraceEnd]);
        sheet.Line(ThickPen(Red), Pt{X[k], Z[k]}, Pt{X[k], Y[k]});
        sheet.Dots(MarkPen, NoBrush, {{X[k], Y[k]}});
        sheet.Dots({Pt{X[k], Z[k]}}, 3);
        sheet.Dots({Pt{X[k], AxisY}}, 3);
        sheet.Labels(22, Times, Italic, {{{X[k], Z[k]}, 5, 10, "w''"}, {{X[k], Y[k]}, 5, -27, "w'"}});
        xs[i - 1] = X[k];
        zs[i - 1] = Z[k];
        ys[i - 1] = Y[k];
    }
    NumberLabels1to4(xs, zs, 15, 20);
    NumberLabels1to4(xs, ys, 15, -17);
}

void FirstPlaneAnswer() {
    using namespace Plane1Scene;
    // B on h0 (the second profile line of step 9), A its end on f0.
    Lerp(sheet, PictureB, Corner2, Corner1, 2 * 0.141);
    X[PictureA] = X[Corner1] + 5 * 0.141 * (X[Corner3] - X[Corner1]);
    Y[PictureA] = Y[Corner1] + 5 * 0.141 * (Y[Corner3] - Y[Corner1]);
    const double toOrigin = (PictureOriginY - Y[Corner1]) / (PictureOriginX - X[Corner1]);
    const double footY = PictureOriginY + toOrigin * (X[PictureA] - PictureOriginX);
    sheet.Path(ThickPen(Red), {{X[PictureA], Y[PictureA]}, {X[PictureA], footY}, {X[PictureB], Y[PictureB]}});
    sheet.Dots(ThinPen(Red), NoBrush, {{X[PictureB], Y[PictureB]}}, 2);
    sheet.Dots({Pt{X[PictureA], Y[PictureA]}}, 2);
    sheet.Dots({Pt{X[PictureA], footY}}, 2);
    SelectTextColour(RedText);
    sheet.Labels(20, Times, Italic,
                 {{{X[Level3], Z[Level3]}, -10, -25, "A''"},
                  {{X[Level3], Y[Level3]}, -10, 5, "B'"},
                  {{X[Level3], 248}, -25, 0, "A' = B''"}});
    sheet.Labels(18, Times, Italic,
                 {{{X[PictureA], Y[PictureA]}, -10, -25, "A"}, {{X[PictureB], Y[PictureB]}, 0, 5, "B"}});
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
        const int p = PictureLine1 + 2 * i;
        Lerp(sheet, p, a, b, f);
        const Pt onSide = IntersectLines({X[p], Y[p]}, k, {X[side.point], Y[side.point]}, side.slope);
        X[p + 1] = onSide.x;
        Y[p + 1] = onSide.y;
        if (i == 4) {
            const Pt onLastSide = IntersectLines({X[p], Y[p]}, k, {X[last.point], Y[last.point]}, last.slope);
            X[p] = onLastSide.x;
            Y[p] = onLastSide.y;
        }
        sheet.Line(Pt{X[p], Y[p]}, Pt{X[p + 1], Y[p + 1]});
    }
    for (int i = 0; i < 4; i++) sheet.Dots({Pt{X[PictureLine1 + 2 * i], Y[PictureLine1 + 2 * i]}}, 3);
}

// "h'", "h''" and the like with their index "j" (22 and 16 italic).
void LevelName(Pt at, Pt nameOffset, const char* name, Pt indexOffset) {
    sheet.Labels(22, Times, Italic, {{{at.x, at.y}, nameOffset.x, nameOffset.y, name}});
    sheet.Labels(16, Times, Italic, {{{at.x, at.y}, indexOffset.x, indexOffset.y, "j"}});
}

void SecondPlane() {
    StartPlane(2);
    FrontalTraceSlope = (Z[FTraceEnd] - AxisY) / (X[FTraceEnd] - X[TracesMeet]);
    HorizontalTraceSlope = (Y[HTraceEnd] - AxisY) / (X[HTraceEnd] - X[TracesMeet]);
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
        const int p = PictureLine1 + 2 * i;
        Lerp(sheet, p, Corner1, Corner4, 0.2 * (i + 1));
        const Pt onSide2To3 = IntersectLines({X[p], Y[p]}, side1To2, {X[Corner2], Y[Corner2]}, Side2To3);
        X[p + 1] = onSide2To3.x;
        Y[p + 1] = onSide2To3.y;
        sheet.Line(Pt{X[p], Y[p]}, Pt{X[p + 1], Y[p + 1]});
        sheet.Dots({Pt{X[p], Y[p]}}, 3);
    }
}

void HorizontalsOfSecondPlane() {
    using namespace LaterPlanesScene;
    for (int i = 0; i < 4; i++) {
        const double f = 0.2 * (i + 1);
        const int k = LevelLines + i;
        X[k] = X[TracesMeet] + f * (X[FTraceEnd] - X[TracesMeet]);
        Z[k] = AxisY + f * (Z[FTraceEnd] - AxisY);
        Y[k] = AxisY + HorizontalTraceSlope * (X[HTraceEnd] - X[k]);
        Select(ThickPen(Red));
        sheet.Line(Pt{X[k], Z[k]}, Pt{X[HTraceEnd], Z[k]});
        sheet.Line(Pt{X[k], AxisY}, Pt{X[HTraceEnd], Y[k]});
        sheet.Line(LinkPen, Pt{X[k], Z[k]}, Pt{X[k], AxisY});
        sheet.Dots(ThinPen(Red), NoBrush, {{X[k], Z[k]}});
        sheet.Dots({Pt{X[k], AxisY}}, 3);
    }
    LevelName({X[HOfPlane2], 400}, {140, 0}, "h'", {152, 10});
    LevelName({X[HOfPlane2], Z[HOfPlane2]}, {140, -28}, "h''", {152, -18});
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
        const int k = LevelLines + 2 * i;
        X[k] = X[TracesMeet] + f * (X[HTraceEnd] - X[TracesMeet]);
        Y[k] = AxisY + f * (Y[HTraceEnd] - AxisY);
        const Pt onFrontalTrace = IntersectLines({X[k], AxisY}, FrontalTraceSlope, {0, Z[FTraceEnd]}, 0);
        X[k + 1] = onFrontalTrace.x;
        Select(ThickPen(Red));
        sheet.Line(Pt{X[k], Y[k]}, Pt{X[FTraceEnd], Y[k]});
        sheet.Line(Pt{X[k], AxisY}, Pt{X[k + 1], Z[FTraceEnd]});
        sheet.Line(LinkPen, Pt{X[k], Y[k]}, Pt{X[k], AxisY});
        sheet.Dots(ThinPen(Red), NoBrush, {{X[k], Y[k]}});
        sheet.Dots({Pt{X[k], AxisY}}, 3);
    }
    LevelName({X[TracesMeet], Y[FOfPlane2]}, {40, 5}, "f'", {48, 15});
    LevelName({X[FOfPlane2], 155}, {-40, 0}, "f''", {-32, 10});
}

void ProfileLinesOfSecondPlanePage() {
    StartPlane(2);
    PictorialFamily(Corner2, Corner1, Side2To3, {Corner4, Side4To3}, {Corner1, Side1To4});
    Text2_6Page6(3);
}

void ProfileLinesOfSecondPlane() {
    using namespace LaterPlanesScene;
    for (int i = 0; i < 4; i++) {
        const int k = LevelLines + i;
        X[k] = X[FTraceEnd] + 0.22 * (i + 1) * (X[HTraceEnd] - X[FTraceEnd]);
        if (X[k] < X[TracesMeet]) {
            Y[k] = AxisY;
            Z[k] = Z[FTraceEnd] + FrontalTraceSlope * (X[k] - X[FTraceEnd]);
        } else {
            Y[k] = Y[HTraceEnd] + HorizontalTraceSlope * (X[k] - X[HTraceEnd]);
            Z[k] = AxisY;
        }
        Select(ThickPen(Red));
        sheet.Line(Pt{X[k], Y[k]}, Pt{X[k], Y[HTraceEnd] + 50});
        sheet.Line(Pt{X[k], Z[k]}, Pt{X[k], Z[FTraceEnd] - 20});
        sheet.Line(LinkPen, Pt{X[k], Y[k]}, Pt{X[k], Z[k]});
        sheet.Dots(ThinPen(Red), NoBrush, {{X[k], Y[k]}});
        sheet.Dots({Pt{X[k], Z[k]}}, 3);
    }
    LevelName({X[WOfPlane2], Z[WOfPlane2]}, {8, -140}, "w''", {19, -130});
    LevelName({X[WOfPlane2], Y[WOfPlane2]}, {8, 70}, "w'", {19, 80});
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
        sheet.Line(Pt{X[Corner1], Y[Corner1] - 20 * k}, Pt{X[Corner2], Y[Corner2] - 20 * k});
        sheet.Dots({Pt{X[Corner1], Y[Corner1] - 20 * k}}, 2);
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
        const int p = PictureLine1 + i - 1;
        X[p] = (i * X[Corner1] + (6 - i) * X[Corner2]) / 6;
        Y[p] = (i * Y[Corner1] + (6 - i) * Y[Corner2]) / 6;
        sheet.Line(Pt{X[p], Y[p]}, Pt{X[p] + 105, Y[p] + 105});
        sheet.Dots({Pt{X[p], Y[p]}}, 2);
    }
    for (int i = 1; i <= 5; i++) {
        const int k = LevelLines + i - 1;
        X[k] = (i * X[TracesMeet] + (6 - i) * X[FTraceEnd]) / 6;
        Z[k] = (i * AxisY + (6 - i) * Z[FTraceEnd]) / 6;
        sheet.Line(TracePen, Pt{X[k], 540}, Pt{X[k], AxisY});
        sheet.Dots(MarkPen, NoBrush, {{X[k], AxisY}});
        sheet.Dots({Pt{X[k], Z[k]}}, 3);
    }
    const double x2 = X[HOfPlane4], z2 = Z[HOfPlane4];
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
    X[PictureB] = 0.75 * X[Corner4] + 0.25 * X[Corner3];
    Y[PictureB] = 0.75 * Y[Corner4] + 0.25 * Y[Corner3];
    X[PictureA] = 0.25 * X[Corner1] + 0.75 * X[Corner2];
    Y[PictureA] = 0.25 * Y[Corner1] + 0.75 * Y[Corner2];
    Select(MarkPen);
    Select(ColorBrush(White));
    for (int i = 1; i <= 5; i++) {
        const int p = PictureLine1 + i - 1;
        X[p] = (i * X[Corner2] + (6 - i) * X[Corner3]) / 6;
        Y[p] = (i * Y[Corner2] + (6 - i) * Y[Corner3]) / 6;
        sheet.Line(Pt{X[p], Y[p]}, Pt{X[p] - 155, Y[p]});
        sheet.Dots({Pt{X[p], Y[p]}}, 2);
        X[LevelLines + i - 1] = (i * X[PictureB] + (6 - i) * X[PictureA]) / 6;
        Y[LevelLines + i - 1] = (i * Y[PictureB] + (6 - i) * Y[PictureA]) / 6;
    }
}

void FrontOfAB() {
    using namespace LaterPlanesScene;
    X[B] = 0.7 * X[FTraceEnd] + 0.3 * X[HTraceEnd];
    X[A] = 0.4 * X[FTraceEnd] + 0.6 * X[HTraceEnd];
    Select(ThickPen(Purple));
    sheet.Line(Pt{X[B], AxisY}, Pt{X[A], Z[FTraceEnd]});
    sheet.Line(Pt{X[PictureA], Y[PictureA]}, Pt{X[PictureB], Y[PictureB]});
    sheet.Dots(MarkPen, NoBrush, {{X[A], Z[FTraceEnd]}});
    sheet.Dots({Pt{X[B], AxisY}}, 3);
    for (int i = 1; i <= 5; i++) sheet.Dots({Pt{X[LevelLines + i - 1], Y[LevelLines + i - 1]}}, 2);
    sheet.Dots({Pt{X[PictureB], Y[PictureB]}}, 2);
    sheet.Dots({Pt{X[PictureA], Y[PictureA]}}, 2);
    sheet.Labels(20, Times, Italic, {{{X[A], 108}, -5, 0, "A''"}, {{X[B], 250}, -15, 0, "B''"}});
    sheet.Labels(17, Times, Italic,
                 {{{X[PictureA], Y[PictureA]}, -2, -20, "A"}, {{X[PictureB], Y[PictureB]}, -5, 3, "B"}});
}

void PlanOfAB() {
    using namespace LaterPlanesScene;
    sheet.Line(LinkPen, Pt{X[B], Y[HTraceEnd]}, Pt{X[B], AxisY});
    sheet.Line(Pt{X[A], AxisY}, Pt{X[A], Z[FTraceEnd]});
    sheet.Dots(MarkPen, NoBrush, {{X[A], Z[FTraceEnd]}});
    sheet.Dots({Pt{X[B], AxisY}}, 3);
    sheet.Dots({Pt{X[A], AxisY}}, 3);
    sheet.Dots({Pt{X[B], Y[HTraceEnd]}}, 3);
    sheet.Labels(20, Times, Italic, {{{X[A], 250}, 5, 0, "A'"}, {{X[B], 474}, -5, 0, "B'"}});
}

void LineAB() {
    using namespace LaterPlanesScene;
    sheet.Line(ThickPen(Purple), Pt{X[B], Y[HTraceEnd]}, Pt{X[A], AxisY});
    sheet.Dots(MarkPen, NoBrush, {{X[A], AxisY}});
    sheet.Dots({Pt{X[B], Y[HTraceEnd]}}, 3);
    RepeatJ = 1;
}

void HorizontalThroughABInFront() {
    using namespace LaterPlanesScene;
    const int k = LevelLines + RepeatJ - 1;
    X[k] = (RepeatJ * X[B] + (6 - RepeatJ) * X[A]) / 6;
    Z[k] = (RepeatJ * AxisY + (6 - RepeatJ) * Z[FTraceEnd]) / 6;
    Y[k] = (RepeatJ * Y[HTraceEnd] + (6 - RepeatJ) * AxisY) / 6;
    sheet.Line(TracePen, Pt{30, Z[k]}, Pt{400, Z[k]});
    sheet.Dots(MarkPen, NoBrush, {{X[k], Z[k]}});
}

void HorizontalThroughABInPlanThenNext() {
    using namespace LaterPlanesScene;
    const int k = LevelLines + RepeatJ - 1;
    sheet.Line(TracePen, Pt{30, Y[k]}, Pt{400, Y[k]});
    sheet.Line(LinkPen, Pt{X[k], Y[k]}, Pt{X[k], Z[k]});
    sheet.Dots(MarkPen, NoBrush, {{X[k], Z[k]}});
    sheet.Dots({Pt{X[k], Y[k]}}, 3);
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
        sheet.Line(Pt{30, AxisY + (270 * e[0])}, Pt{400, AxisY + (270 * e[1])});
        sheet.Line(Pt{X[Corner1] + e[0] * (X[Corner4] - X[Corner1]), Y[Corner1] + e[0] * (Y[Corner4] - Y[Corner1])},
                   Pt{X[Corner2] + e[1] * (X[Corner3] - X[Corner2]), Y[Corner2] + e[1] * (Y[Corner3] - Y[Corner2])});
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
constexpr Banded PageHeight = UnfittedHeight(21, 23, 21.5);

// A page of one table, and a block of one in its own colour.
constexpr PageDescription Page(const PageItems<TextLine>& lines, COLORREF colour = BlackText,
                               const PageItems<PageBlock>& runs = {}) {
    return {.height = PageHeight, .colour = colour, .lines = lines, .runs = runs, .setsTextFontHeight = true};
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
