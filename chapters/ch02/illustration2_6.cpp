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

#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The pictorial view: its origin and the ends of its axes X and Y, the
// plane's corners 10-13 in whole pixels, set with the plane.
double PictureOriginX, PictureOriginY, AxisXEndX, AxisXEndY, AxisYEndX, AxisYEndY;
POINT PlaneCorners[4];
// The slopes of the plane's frontal and horizontal traces, set by the
// step that finds them (step 2 for plane 1, step 12 for plane 2).
double FrontalTraceSlope, HorizontalTraceSlope;
// The sides of plane 2 in the pictorial view (step 13 and 15), along
// which its families of level lines run.
double Side11To12, Side10To13, Side13To12;
// The steps along two sides of the pictorial plane between its level
// lines, set before each family is drawn.
double FirstStepX, FirstStepY, SecondStepX, SecondStepY;

constexpr Pen EraseThickPen = ThickPen(14);

// The repeat counter of steps 29 and 30 (the horizontals of plane 5).
short RepeatJ = 0;

// The point table in device pixels: the pictorial view's entries, blended
// and sloped.
const Drawing Pictorial(DevicePixels);

// ------------------------------------------------------------ the planes

// The two-view values and the pictorial corners of a plane: offsets of
// points 10-13 from the origin O (design units).
struct Plane {
    double meet;                 // tx[0]: x where both traces meet the axis
    double fx, fz;               // end of the frontal trace
    double hx, hy;               // end of the horizontal trace
    double corner[4][2];
    int outline[4];              // the pictorial outline as a polyline of points
    int outlineCount;
};

const Plane Planes[7] = {
    {},
    {70, 300, 25, 410, 520, {}, {}, 0},
    {190, 60, 30, 400, 440, {{-100, 0}, {50, 50}, {90, -100}, {-130, -120}}, {13, 10, 11, 12}, 4},
    {100, 100, 30, 380, 490, {{-110, 0}, {50, 50}, {50, -90}, {-110, -140}}, {13, 10, 11, 12}, 4},
    {100, 380, 30, 100, 540, {{-110, 0}, {0, -80}, {105, 25}, {-5, 105}}, {13, 10, 11, 12}, 4},
    {0, 30, 130, 400, 470, {{-155, -70}, {0, -70}, {50, 50}, {-105, 50}}, {10, 11, 12, 13}, 4},
    {0, 30, 130, 400, 540, {{-190, -70}, {0, -70}, {115, 45}, {-75, 45}}, {10, 11, 12}, 3},
};

// The labels of a base figure.  Trace names on the two-view drawing are
// offsets from the trace ends (or absolute places for planes 5 and 6);
// pictorial trace names offsets from O.  A null text is not printed.
struct Named {
    double dx, dy, sdx, sdy;   // the letter, then its subscript "0"
    const char* text;
};
struct BaseLabels {
    double axisX;
    bool absoluteTraces;
    Named h1, f2, h, f, w;
    double zDy;
};

const BaseLabels PlaneLabels[7] = {
    {},
    {15, false, {-45, -15, -33, -5, "h'"}, {-40, -5, -33, 5, "f ''"}, {-30, 30, -20, 41, "h"},
     {-73, -65, -69, -51, "f"}, {42, -15, 53, -3, "w"}, -155},
    {15, false, {-20, -40, -8, -30, "h'"}, {-27, -10, -20, 0, "f ''"}, {-30, 30, -20, 41, "h"},
     {-133, -65, -128, -51, "f"}, {75, -15, 86, -3, "w"}, -150},
    {15, false, {-50, -20, -38, -10, "h'"}, {-27, -10, -20, 0, "f ''"}, {-30, 32, -20, 43, "h"},
     {-128, -65, -123, -51, "f"}, {60, -15, 71, -3, "w"}, -150},
    {15, false, {-30, -25, -18, -15, "h'"}, {-37, -10, -30, 0, "f ''"}, {-70, 52, -60, 63, "h"},
     {-80, -60, -75, -46, "f"}, {65, -37, 76, -25, "w"}, -150},
    {10, true, {50, 475, 62, 485, "h'"}, {50, 102, 57, 112, "f ''"}, {-20, 55, -10, 66, "h"},
     {-80, -100, -75, -86, "f"}, {33, -37, 44, -25, "w"}, -150},
    {10, true, {0, 0, 0, 0, nullptr}, {50, 102, 57, 112, "f ''"}, {0, 0, 0, 0, nullptr},
     {-80, -100, -75, -86, "f"}, {55, -37, 66, -25, "w"}, -150},
};

int CurrentPlane = 1;

// A letter and its subscript "0" at a point plus offsets.
void NameWithZero(double x, double y, const Named& n, double h, double subH) {
    if (!n.text) return;
    Labels(h, 3, {{x, y, n.dx, n.dy, n.text}});
    Labels(subH, 0, {{x, y, n.sdx, n.sdy, "0"}});
}

// The trace names of the two-view drawing and the axis "X".
void LabelTraces(int plane) {
    const BaseLabels& b = PlaneLabels[plane];
    Labels(21, 0, {{Sx(b.axisX), Sy(248), 0, 0, "X"}});
    if (b.absoluteTraces) {
        NameWithZero(0, 0, b.h1, 22, 15);
        NameWithZero(0, 0, b.f2, 22, 15);
    } else {
        NameWithZero(tx[2], ty[2], b.h1, 22, 15);
        NameWithZero(tx[1], tz[1], b.f2, 22, 15);
    }
}

void LabelBase(int plane) {
    const BaseLabels& b = PlaneLabels[plane];
    SelectTextColour(BlackText);
    Labels(18, 0,
           {{AxisXEndX, AxisXEndY, 0, 3, "X"}, {AxisYEndX, AxisYEndY, -3, 3, "Y"}, {PictureOriginX, PictureOriginY, 8, b.zDy, "Z"}});
    LabelTraces(plane);
    NameWithZero(PictureOriginX, PictureOriginY, b.h, 20, 14);
    NameWithZero(PictureOriginX, PictureOriginY, b.f, 20, 14);
    NameWithZero(PictureOriginX, PictureOriginY, b.w, 20, 14);
}

void SetTraces(int plane) {
    const Plane& p = Planes[plane];
    tx[0] = Sx(p.meet);
    tx[1] = Sx(p.fx);
    tz[1] = Sy(p.fz);
    tx[2] = Sx(p.hx);
    ty[2] = Sy(p.hy);
}

// The traces of plane 1-4 as one polyline through the axis point.
void PlaneTraces(int plane) {
    Select(TracePen);
    if (plane <= 4) {
        Path({{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    } else {
        DrawLine(tx[1], tz[1], tx[2], tz[1]);
        if (plane == 5) DrawLine(tx[1], ty[2], tx[2], ty[2]);
    }
}

// Plane 1: the frame, the traces and the triangle 10-11-12.
void SetPlane1() {
    OriginY = Sy(270);
    SetTraces(1);
    const double c7 = std::cos(Radians(7.17)), s7 = std::sin(Radians(7.17));
    const double c41 = std::cos(Radians(41.42)), s41 = std::sin(Radians(41.42));
    PictureOriginX = Sx(680);
    PictureOriginY = Sy(170);
    AxisXEndX = PictureOriginX - Sx(150 * c7);
    AxisXEndY = PictureOriginY + Sy(150 * s7);
    AxisYEndX = PictureOriginX + Sx(100 * c41);
    AxisYEndY = PictureOriginY + Sy(100 * s41);
    tx[10] = PictureOriginX - Sx(100 * c7);
    ty[10] = PictureOriginY + Sy(100 * s7);
    tx[11] = PictureOriginX + Sx(55 * c41);
    ty[11] = PictureOriginY + Sy(55 * s41);
    tx[12] = PictureOriginX;
    ty[12] = PictureOriginY - Sy(115);
    for (int k = 0; k < 3; k++) PlaneCorners[k] = {Trunc(tx[10 + k]), Trunc(ty[10 + k])};
}

void DrawBase1(bool labels) {
    ProjectionAxis(Sx(410), AxisPen);
    DrawLine(PictureOriginX, PictureOriginY, AxisXEndX, AxisXEndY);
    DrawLine(PictureOriginX, PictureOriginY, PictureOriginX, Sy(20));
    DrawLine(PictureOriginX, PictureOriginY, AxisYEndX, AxisYEndY);
    Select(PaleGreenBrush);
    PlaneTraces(1);
    DrawPolygon(PlaneCorners, 3);
    Select(DashedPen(0));
    for (int k = 10; k <= 12; k++) DrawLine(tx[k], ty[k], PictureOriginX, PictureOriginY);
    SelectTextColour(BlackText);
    if (labels) LabelBase(1);
}

// Planes 2-6: the frame, the traces and the corners 10-13.
void SetPlane(int plane) {
    CurrentPlane = plane;
    SetTraces(plane);
    PictureOriginX = Sx(680);
    PictureOriginY = Sy(155);
    AxisXEndX = Sx(530);
    AxisXEndY = Sy(155);
    AxisYEndX = Sx(750);
    AxisYEndY = Sy(225);
    for (int k = 0; k < 4; k++) {
        tx[10 + k] = PictureOriginX + Sx(Planes[plane].corner[k][0]);
        ty[10 + k] = PictureOriginY + Sy(Planes[plane].corner[k][1]);
        PlaneCorners[k] = {Trunc(tx[10 + k]), Trunc(ty[10 + k])};
    }
}

void DrawBase(int plane) {
    const Plane& p = Planes[plane];
    Select(ThinPen(14));
    Select(PaleGreenBrush);
    DrawPolygon(PlaneCorners, 4);
    if (plane == 6) DrawRectangle(Trunc(tx[1]), Trunc(OriginY), Trunc(tx[2]), Trunc(ty[2]));
    ProjectionAxis(Sx(410), AxisPen);
    DrawLine(PictureOriginX, PictureOriginY, AxisXEndX, AxisXEndY);
    DrawLine(PictureOriginX, PictureOriginY, PictureOriginX, Sy(5));
    DrawLine(PictureOriginX, PictureOriginY, AxisYEndX, AxisYEndY);
    PlaneTraces(plane);
    const int* o = p.outline;
    DrawLine(tx[o[0]], ty[o[0]], tx[o[1]], ty[o[1]]);
    for (int k = 2; k < p.outlineCount; k++) PathTo({tx[o[k]], ty[o[k]]});
    LabelBase(plane);
}

void StartPlane(int plane) {
    SetPlane(plane);
    ClearScreen();
    DrawBase(plane);
}

// x on plane 1's frontal or horizontal trace at height y.
double OnFrontal1(double y) { return tx[0] + (y - OriginY) / FrontalTraceSlope; }
double OnHorizontal1(double y) { return tx[0] + (y - OriginY) / HorizontalTraceSlope; }

// The pictorial horizontals of step 1 and frontals of step 5 (lines only).
void PictorialHorizontals() {
    for (int i = 1; i <= 6; i++)
        DrawLine(tx[10] + i * FirstStepX, ty[10] + i * FirstStepY, tx[11] + i * SecondStepX, ty[11] + i * SecondStepY);
}
void PictorialFrontals() {
    for (int i = 1; i <= 6; i++)
        DrawLine(tx[11] + i * FirstStepX, ty[11] + i * FirstStepY, tx[11] + i * SecondStepX, ty[11] + i * SecondStepY);
}

void StepVectors(int a, int b, int c, int d) {
    FirstStepX = 0.141 * (tx[b] - tx[a]);
    FirstStepY = 0.141 * (ty[b] - ty[a]);
    SecondStepX = 0.141 * (tx[d] - tx[c]);
    SecondStepY = 0.141 * (ty[d] - ty[c]);
}

// The two-view drawing of plane 1 alone, blanked up to design x `right`
// and drawn again: axis, traces and their names.
void RedrawTwoView1(double right) {
    WhiteRectPx(0, 0, Sx(right), ScreenHeight);
    ProjectionAxis(Sx(410), AxisPen);
    PlaneTraces(1);
    LabelTraces(1);
}

// The number labels "1" ... "4" at four points plus one offset.
void NumberLabels1to4(const double* xs, const double* ys, double dx, double dy) {
    Labels(15, 0,
           {{xs[0], ys[0], dx, dy, "1"}, {xs[1], ys[1], dx, dy, "2"}, {xs[2], ys[2], dx, dy, "3"},
            {xs[3], ys[3], dx, dy, "4"}});
}

void LabelsStep1() {
    Labels(16, 0, {{tx[10], ty[10], 0, -27, "1"}, {tx[10], ty[10], 13, -45, "2"}});
}

// ------------------------------------------------------------ plane 1

void Step1_Sweep(bool horizontals) {
    RedrawTwoView1(horizontals ? 430 : 450);
    const double frameStep = 5 * ScaleY;
    for (int frame = 0; frame < 40; frame++) {
        if (horizontals) {
            const double y = Sy(70) + frame * frameStep;
            const double xf = OnFrontal1(y);
            const double yh = OriginY + HorizontalTraceSlope * (Sx(390) - xf);
            tx[20] = xf;
            tz[20] = y;
            ty[20] = yh;
            for (int pass = 0; pass < 2; pass++) {
                Select(pass == 0 ? TracePen : EraseThickPen);
                DrawLine(Sx(390), y, xf, y);
                DrawLine(xf, OriginY, Sx(390), yh);
                if (pass == 0) Select(LinkPen);
                DrawLine(xf, y, xf, OriginY);
                if (pass == 0) Sleep(20);
            }
        } else {
            const double y = Sy(470) - frame * frameStep;
            const double xh = OnHorizontal1(y);
            const double z = OriginY + FrontalTraceSlope * (Sx(320) - xh);
            tx[20] = xh;
            ty[20] = y;
            tz[20] = z;
            Line(LinkPen, xh, y, xh, OriginY);
            Line(TracePen, xh, OriginY, Sx(320), z);
            DrawLine(Sx(390), y, xh, y);
            Sleep(20);
            Line(EraseThickPen, xh, OriginY, Sx(320), z);
            DrawLine(Sx(390), y, xh, y);
            DrawLine(xh, y, xh, OriginY);
        }
        ProjectionAxis(Sx(410), AxisPen);
        PlaneTraces(1);
    }
}

void Step0() {
    SetCaption("    2.6  Линии  уровня  плоскости");
    SetPlane1();
    DrawBase1(true);
    Text2_6Page1();
}

void Step1() {
    StepVectors(10, 12, 11, 12);
    Select(MarkPen);
    Select(ColorBrush(14));
    for (int i = 1; i <= 6; i++) {
        tx[15] = tx[10] + i * FirstStepX;
        ty[15] = ty[10] + i * FirstStepY;
        tx[16] = tx[11] + i * SecondStepX;
        ty[16] = ty[11] + i * SecondStepY;
        DrawLine(tx[15], ty[15], tx[16], ty[16]);
        Dot(tx[15], ty[15], 2);
    }
    LabelsStep1();
}

void Step2() {
    FrontalTraceSlope = (tz[1] - OriginY) / (tx[1] - tx[0]);
    HorizontalTraceSlope = (ty[2] - OriginY) / (tx[2] - tx[0]);
    for (int k = 20; k <= 23; k++) {
        tx[k] = Sx(10 * k + 190);
        tz[k] = OriginY - Sy(50 * (k - 19));
        tx[k + 10] = OnFrontal1(tz[k]);
        Line(TracePen, tx[k], tz[k], tx[k + 10], tz[k]);
        Dots(MarkPen, NoBrush, {{tx[k + 10], tz[k]}});
        Labels(22, 3, {{tx[k], tz[k], -25, 4, "h''"}});
    }
    NumberLabels1to4(&tx[20], &tz[20], -14, 14);
    Labels(18, 0, {{tx[30], tz[20], -22, -12, "1''"}, {tx[31], tz[21], -22, -12, "2''"}});
}

void Step3() {
    double xs[4], ys[4];
    for (int k = 20; k <= 23; k++) {
        ty[k + 15] = OriginY + HorizontalTraceSlope * (Sx(400) - tx[k + 10]);
        Line(LinkPen, tx[k + 10], tz[k], tx[k + 10], OriginY);
        Line(TracePen, tx[k + 10], OriginY, Sx(400), ty[k + 15]);
        Dots(MarkPen, NoBrush, {{tx[k + 10], tz[k]}});
        Dot(tx[k + 10], OriginY, 3);
        Labels(22, 3, {{Sx(405), ty[k + 15], 0, -6, "h'"}});
        xs[k - 20] = Sx(416);
        ys[k - 20] = ty[k + 15];
    }
    NumberLabels1to4(xs, ys, 0, 4);
    Labels(18, 0, {{tx[30], Sy(250), 5, 0, "1'"}, {tx[31], Sy(250), 5, 0, "2'"}});
}

void Step4() {
    Step1_Sweep(true);
    tx[21] = Sx(400);
    tz[21] = Sy(170);
    tx[31] = OnFrontal1(tz[21]);
    ty[36] = OriginY + HorizontalTraceSlope * (Sx(400) - tx[31]);
    Select(ThinPen(9));
    PictorialHorizontals();
    Line(ThickPen(9), Sx(400), tz[21], tx[31], tz[21]);
    DrawLine(tx[31], OriginY, Sx(400), ty[36]);
    Line(LinkPen, tx[31], tz[21], tx[31], OriginY);
    Dots(ThinPen(9), NoBrush, {{tx[31], tz[21]}});
    Dot(tx[31], OriginY, 3);
    // "1" and "2" of step 1 printed again in white erase them.
    SelectTextColour(WhiteText);
    LabelsStep1();
    SelectTextColour(BlackText);
    Labels(22, 3, {{Sx(375), Sy(174), 0, 0, "h''"}, {Sx(405), ty[36], 0, -6, "h'"}});
    Text2_6Page2();
}

void Step5() {
    ClearScreen();
    DrawBase1(false);
    StepVectors(11, 10, 11, 12);
    Select(MarkPen);
    for (int i = 1; i <= 6; i++) {
        const double px = tx[11] + i * FirstStepX, py = ty[11] + i * FirstStepY;
        DrawLine(px, py, tx[11] + i * SecondStepX, ty[11] + i * SecondStepY);
        Dot(px, py, 2);
    }
    LabelBase(1);
    Text2_6Page3();
}

void Step6() {
    double xs[4], ys[4];
    for (int k = 20; k <= 23; k++) {
        tx[k] = Sx(15 * k + 100);
        ty[k] = OriginY + Sy(50 * (k - 19));
        tx[k + 10] = OnHorizontal1(ty[k]);
        Line(TracePen, tx[k], ty[k], tx[k + 10], ty[k]);
        Dots(MarkPen, NoBrush, {{tx[k + 10], ty[k]}});
        Labels(22, 3, {{tx[k], ty[k], -25, 4, "f '"}});
        xs[k - 20] = tx[k] - Sx(k == 20 ? 16 : 17);
        ys[k - 20] = ty[k];
    }
    NumberLabels1to4(xs, ys, 0, 14);
}

void Step7() {
    double xs[4], ys[4];
    for (int k = 20; k <= 23; k++) {
        tx[k + 15] = Sx(10 * k + 160);
        tz[k + 15] = OriginY + FrontalTraceSlope * (tx[k + 15] - tx[k + 10]);
        Line(LinkPen, tx[k + 10], ty[k], tx[k + 10], OriginY);
        Line(TracePen, tx[k + 10], OriginY, tx[k + 15], tz[k + 15]);
        Dots(MarkPen, NoBrush, {{tx[k + 10], ty[k]}});
        Dot(tx[k + 10], OriginY, 3);
        Labels(22, 3, {{tx[k + 15], tz[k + 15], 7, -12, "f ''"}});
        xs[k - 20] = tx[k + 15];
        ys[k - 20] = tz[k + 15];
    }
    NumberLabels1to4(xs, ys, 15, -2);
}

void Step8() {
    Step1_Sweep(false);
    tx[20] = Sx(400);
    ty[20] = Sy(370);
    tx[30] = OnHorizontal1(ty[20]);
    tx[35] = Sx(360);
    tz[35] = OriginY + FrontalTraceSlope * (tx[35] - tx[30]);
    Select(ThinPen(9));
    PictorialFrontals();
    Line(ThickPen(9), Sx(400), ty[20], tx[30], ty[20]);
    DrawLine(tx[30], OriginY, tx[35], tz[35]);
    Line(LinkPen, tx[30], ty[20], tx[30], OriginY);
    Dots(ThinPen(9), NoBrush, {{tx[30], ty[20]}});
    Dot(tx[30], OriginY, 3);
    Labels(22, 3, {{Sx(375), Sy(374), 0, 0, "f '"}, {Sx(367), tz[35], 0, -12, "f ''"}});
    Text2_6Page4();
}

void Step9() {
    ClearScreen();
    DrawBase1(false);
    StepVectors(11, 10, 10, 12);
    Select(ColorBrush(14));
    for (int i = 1; i <= 6; i++) {
        const double px = tx[11] + i * FirstStepX, py = ty[11] + i * FirstStepY;
        const double qx = tx[10] + (7 - i) * SecondStepX, qy = ty[10] + (7 - i) * SecondStepY;
        Line(ThinPen(9), px, py, qx, qy);
        Dots(MarkPen, NoBrush, {{px, py}}, 2);
        Dot(qx, qy, 2);
    }
    LabelBase(1);
    Text2_6Page5();
}

void Step10() {
    const double spacing = (tx[2] - tx[0]) / 6 - Sx(5);
    double xs[4], zs[4], ys[4];
    for (int i = 1; i <= 4; i++) {
        const int k = 19 + i;
        tx[k] = tx[0] + i * spacing;
        tz[k] = tz[1] + FrontalTraceSlope * (tx[k] - tx[1]);
        ty[k] = ty[2] + HorizontalTraceSlope * (tx[k] - tx[2]);
        Line(ThickPen(9), tx[k], tz[k], tx[k], ty[k]);
        Dots(MarkPen, NoBrush, {{tx[k], ty[k]}});
        Dot(tx[k], tz[k], 3);
        Dot(tx[k], OriginY, 3);
        Labels(22, 3, {{tx[k], tz[k], 5, 10, "w''"}, {tx[k], ty[k], 5, -27, "w'"}});
        xs[i - 1] = tx[k];
        zs[i - 1] = tz[k];
        ys[i - 1] = ty[k];
    }
    NumberLabels1to4(xs, zs, 15, 20);
    NumberLabels1to4(xs, ys, 15, -17);
}

void Step11() {
    // B on h0 (the second profile line of step 9), A its end on f0.
    Lerp(Pictorial, 15, 11, 10, 2 * 0.141);
    tx[16] = tx[10] + 5 * 0.141 * (tx[12] - tx[10]);
    tz[16] = ty[10] + 5 * 0.141 * (ty[12] - ty[10]);
    const double toOrigin = (PictureOriginY - ty[10]) / (PictureOriginX - tx[10]);
    const double footY = PictureOriginY + toOrigin * (tx[16] - PictureOriginX);
    Path(ThickPen(9), {{tx[16], tz[16]}, {tx[16], footY}, {tx[15], ty[15]}});
    Dots(ThinPen(9), NoBrush, {{tx[15], ty[15]}}, 2);
    Dot(tx[16], tz[16], 2);
    Dot(tx[16], footY, 2);
    SelectTextColour(RedText);
    Labels(20, 3,
           {{tx[22], tz[22], -10, -25, "A''"},
            {tx[22], ty[22], -10, 5, "B'"},
            {tx[22], Sy(248), -25, 0, "A' = B''"}});
    Labels(18, 3, {{tx[16], tz[16], -10, -25, "A"}, {tx[15], ty[15], 0, 5, "B"}});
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
    Select(ThinPen(9));
    Select(ColorBrush(14));
    for (int i = 0; i < 5; i++) {
        const double f = 0.22 * (i + 1);
        const int p = 21 + 2 * i;
        Lerp(Pictorial, p, a, b, f);
        const Pt meet = IntersectLines(tx[p], ty[p], k, tx[side.point], ty[side.point], side.slope);
        tx[p + 1] = meet.x;
        ty[p + 1] = meet.y;
        if (i == 4) {
            const Pt meet2 = IntersectLines(tx[p], ty[p], k, tx[last.point], ty[last.point], last.slope);
            tx[p] = meet2.x;
            ty[p] = meet2.y;
        }
        DrawLine(tx[p], ty[p], tx[p + 1], ty[p + 1]);
    }
    for (int i = 0; i < 4; i++) Dot(tx[21 + 2 * i], ty[21 + 2 * i], 3);
}

// "h'", "h''" and the like with their index "j" (22 and 16 italic).
void LevelName(Pt at, Pt nameOffset, const char* name, Pt indexOffset) {
    Labels(22, 3, {{at.x, at.y, nameOffset.x, nameOffset.y, name}});
    Labels(16, 3, {{at.x, at.y, indexOffset.x, indexOffset.y, "j"}});
}

void Step12() {
    StartPlane(2);
    FrontalTraceSlope = (tz[1] - OriginY) / (tx[1] - tx[0]);
    HorizontalTraceSlope = (ty[2] - OriginY) / (tx[2] - tx[0]);
    Text2_6Page6(1);
}

void Step13() {
    const double side1011 = Pictorial.Slope(10, 11);
    Side11To12 = Pictorial.Slope(11, 12);
    Side10To13 = Pictorial.Slope(10, 13);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    for (int i = 0; i < 4; i++) {
        const int p = 21 + 2 * i;
        Lerp(Pictorial, p, 10, 13, 0.2 * (i + 1));
        const Pt meet = IntersectLines(tx[p], ty[p], side1011, tx[11], ty[11], Side11To12);
        tx[p + 1] = meet.x;
        ty[p + 1] = meet.y;
        DrawLine(tx[p], ty[p], tx[p + 1], ty[p + 1]);
        Dot(tx[p], ty[p], 3);
    }
}

void Step14() {
    for (int i = 0; i < 4; i++) {
        const double f = 0.2 * (i + 1);
        const int k = 31 + i;
        tx[k] = tx[0] + f * (tx[1] - tx[0]);
        tz[k] = OriginY + f * (tz[1] - OriginY);
        ty[k] = OriginY + HorizontalTraceSlope * (tx[2] - tx[k]);
        Select(ThickPen(9));
        DrawLine(tx[k], tz[k], tx[2], tz[k]);
        DrawLine(tx[k], OriginY, tx[2], ty[k]);
        Line(LinkPen, tx[k], tz[k], tx[k], OriginY);
        Dots(ThinPen(9), NoBrush, {{tx[k], tz[k]}});
        Dot(tx[k], OriginY, 3);
    }
    LevelName({tx[34], Sy(400)}, {140, 0}, "h'", {152, 10});
    LevelName({tx[34], tz[34]}, {140, -28}, "h''", {152, -18});
}

void Step15() {
    StartPlane(2);
    Side13To12 = Pictorial.Slope(13, 12);
    PictorialFamily(10, 11, Side10To13, {13, Side13To12}, {11, Side11To12});
    Text2_6Page6(2);
}

void Step16() {
    for (int i = 0; i < 4; i++) {
        const double f = 0.2 * (i + 1);
        const int k = 31 + 2 * i;
        tx[k] = tx[0] + f * (tx[2] - tx[0]);
        ty[k] = OriginY + f * (ty[2] - OriginY);
        const Pt meet = IntersectLines(tx[k], OriginY, FrontalTraceSlope, 0, tz[1], 0);
        tx[k + 1] = meet.x;
        Select(ThickPen(9));
        DrawLine(tx[k], ty[k], tx[1], ty[k]);
        DrawLine(tx[k], OriginY, tx[k + 1], tz[1]);
        Line(LinkPen, tx[k], ty[k], tx[k], OriginY);
        Dots(ThinPen(9), NoBrush, {{tx[k], ty[k]}});
        Dot(tx[k], OriginY, 3);
    }
    LevelName({tx[0], ty[37]}, {40, 5}, "f '", {48, 15});
    LevelName({tx[37], Sy(155)}, {-40, 0}, "f ''", {-32, 10});
}

void Step17() {
    StartPlane(2);
    PictorialFamily(11, 10, Side11To12, {13, Side13To12}, {10, Side10To13});
    Text2_6Page6(3);
}

void Step18() {
    for (int i = 0; i < 4; i++) {
        const int k = 31 + i;
        tx[k] = tx[1] + 0.22 * (i + 1) * (tx[2] - tx[1]);
        if (tx[k] < tx[0]) {
            ty[k] = OriginY;
            tz[k] = tz[1] + FrontalTraceSlope * (tx[k] - tx[1]);
        } else {
            ty[k] = ty[2] + HorizontalTraceSlope * (tx[k] - tx[2]);
            tz[k] = OriginY;
        }
        Select(ThickPen(9));
        DrawLine(tx[k], ty[k], tx[k], ty[2] + Sy(50));
        DrawLine(tx[k], tz[k], tx[k], tz[1] - Sy(20));
        Line(LinkPen, tx[k], ty[k], tx[k], tz[k]);
        Dots(ThinPen(9), NoBrush, {{tx[k], ty[k]}});
        Dot(tx[k], tz[k], 3);
    }
    LevelName({tx[33], tz[33]}, {8, -140}, "w''", {19, -130});
    LevelName({tx[33], ty[33]}, {8, 70}, "w'", {19, 80});
}

// ----------------------------------- plane 3, horizontally projecting
void Step19() {
    StartPlane(3);
    Text2_6Page7();
}

void Step20() {
    Select(MarkPen);
    Select(ColorBrush(14));
    for (int k = 1; k <= 6; k++) {
        DrawLine(tx[10], ty[10] - Sy(20 * k), tx[11], ty[11] - Sy(20 * k));
        Dot(tx[10], ty[10] - Sy(20 * k), 2);
    }
}

void Step21() {
    for (int k = 1; k <= 6; k++) Line(TracePen, Sx(100), OriginY - Sy(35 * k), Sx(380), OriginY - Sy(35 * k));
    for (int k = 1; k <= 6; k++) Dots(MarkPen, NoBrush, {{Sx(100), OriginY - Sy(35 * k)}});
    Dot(Sx(100), OriginY, 3);
    LevelName({Sx(295), Sy(470)}, {0, 0}, "h' =", {12, 10});
    LevelName({Sx(250), Sy(28)}, {0, 0}, "h''", {11, 10});
}

// ------------------------------------- plane 4, frontally projecting
void Step22() {
    StartPlane(4);
    Text2_6Page8();
}

void Step23() {
    Select(MarkPen);
    Select(ColorBrush(14));
    for (int i = 1; i <= 5; i++) {
        const int p = 20 + i;
        tx[p] = (i * tx[10] + (6 - i) * tx[11]) / 6;
        ty[p] = (i * ty[10] + (6 - i) * ty[11]) / 6;
        DrawLine(tx[p], ty[p], tx[p] + Sx(105), ty[p] + Sy(105));
        Dot(tx[p], ty[p], 2);
    }
    for (int i = 1; i <= 5; i++) {
        const int k = 30 + i;
        tx[k] = (i * tx[0] + (6 - i) * tx[1]) / 6;
        tz[k] = (i * OriginY + (6 - i) * tz[1]) / 6;
        Line(TracePen, tx[k], Sy(540), tx[k], OriginY);
        Dots(MarkPen, NoBrush, {{tx[k], OriginY}});
        Dot(tx[k], tz[k], 3);
    }
    const double x2 = tx[32], z2 = tz[32];
    Path(AxisPen, {{x2, z2}, {x2 - Sx(30), z2 - Sy(30)}, {x2 - Sx(60), z2 - Sy(30)}});
    Dots(MarkPen, NoBrush, {{x2, z2}});
    LevelName({x2, z2}, {-55, -60}, "h''", {-43, -50});
    LevelName({x2, Sy(390)}, {7, 0}, "h'", {18, 10});
}

// ---------------------------------- plane 5, profile-projecting
void Step24() {
    StartPlane(5);
    Text2_6Page9();
}

void Step25() {
    // B on h0 and A on f0: the line AB of the plane.
    tx[41] = 0.75 * tx[13] + 0.25 * tx[12];
    ty[41] = 0.75 * ty[13] + 0.25 * ty[12];
    tx[42] = 0.25 * tx[10] + 0.75 * tx[11];
    ty[42] = 0.25 * ty[10] + 0.75 * ty[11];
    Select(MarkPen);
    Select(ColorBrush(14));
    for (int i = 1; i <= 5; i++) {
        const int p = 20 + i;
        tx[p] = (i * tx[11] + (6 - i) * tx[12]) / 6;
        ty[p] = (i * ty[11] + (6 - i) * ty[12]) / 6;
        DrawLine(tx[p], ty[p], tx[p] - Sx(155), ty[p]);
        Dot(tx[p], ty[p], 2);
        tx[30 + i] = (i * tx[41] + (6 - i) * tx[42]) / 6;
        ty[30 + i] = (i * ty[41] + (6 - i) * ty[42]) / 6;
    }
}

void Step26() {
    tx[3] = 0.7 * tx[1] + 0.3 * tx[2];
    tx[4] = 0.4 * tx[1] + 0.6 * tx[2];
    Select(ThickPen(5));
    DrawLine(tx[3], OriginY, tx[4], tz[1]);
    DrawLine(tx[42], ty[42], tx[41], ty[41]);
    Dots(MarkPen, NoBrush, {{tx[4], tz[1]}});
    Dot(tx[3], OriginY, 3);
    for (int i = 1; i <= 5; i++) Dot(tx[30 + i], ty[30 + i], 2);
    Dot(tx[41], ty[41], 2);
    Dot(tx[42], ty[42], 2);
    Labels(20, 3, {{tx[4], Sy(108), -5, 0, "A''"}, {tx[3], Sy(250), -15, 0, "B''"}});
    Labels(17, 3, {{tx[42], ty[42], -2, -20, "A"}, {tx[41], ty[41], -5, 3, "B"}});
}

void Step27() {
    Line(LinkPen, tx[3], ty[2], tx[3], OriginY);
    DrawLine(tx[4], OriginY, tx[4], tz[1]);
    Dots(MarkPen, NoBrush, {{tx[4], tz[1]}});
    Dot(tx[3], OriginY, 3);
    Dot(tx[4], OriginY, 3);
    Dot(tx[3], ty[2], 3);
    Labels(20, 3, {{tx[4], Sy(250), 5, 0, "A'"}, {tx[3], Sy(474), -5, 0, "B'"}});
}

void Step28() {
    Line(ThickPen(5), tx[3], ty[2], tx[4], OriginY);
    Dots(MarkPen, NoBrush, {{tx[4], OriginY}});
    Dot(tx[3], ty[2], 3);
    RepeatJ = 1;
}

void Step29() {
    const int k = 30 + RepeatJ;
    tx[k] = (RepeatJ * tx[3] + (6 - RepeatJ) * tx[4]) / 6;
    tz[k] = (RepeatJ * OriginY + (6 - RepeatJ) * tz[1]) / 6;
    ty[k] = (RepeatJ * ty[2] + (6 - RepeatJ) * OriginY) / 6;
    Line(TracePen, Sx(30), tz[k], Sx(400), tz[k]);
    Dots(MarkPen, NoBrush, {{tx[k], tz[k]}});
}

void Step30() {
    const int k = 30 + RepeatJ;
    Line(TracePen, Sx(30), ty[k], Sx(400), ty[k]);
    Line(LinkPen, tx[k], ty[k], tx[k], tz[k]);
    Dots(MarkPen, NoBrush, {{tx[k], tz[k]}});
    Dot(tx[k], ty[k], 3);
    // Steps 29 and 30 again for the next horizontal, five in all.
    if (RepeatJ < 5) {
        RepeatJ++;
        GoToStep(29);
    }
}

// ------------------------------------ plane 6, horizontal of level
void Step31() {
    SetPlane(6);
    ClearScreen();
    DrawBase(6);
    Text2_6Page10();
}

void Step32() {
    static const double Ends[3][2] = {{0.2, 0.4}, {0.35, 0.9}, {0.75, 0.15}};
    Select(MarkPen);
    for (const auto& e : Ends) {
        DrawLine(Sx(30), OriginY + Sy(270 * e[0]), Sx(400), OriginY + Sy(270 * e[1]));
        DrawLine(tx[10] + e[0] * (tx[13] - tx[10]), ty[10] + e[0] * (ty[13] - ty[10]),
                 tx[11] + e[1] * (tx[12] - tx[11]), ty[11] + e[1] * (ty[12] - ty[11]));
    }
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
    Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25,
    Step26, Step27, Step28, Step29, Step30, Step31, Step32,
};

}  // namespace

void Card2_6() {
    if (!CardShown(6)) return;
    DrawCardFrame(1, 2);
    TextAt(DevX(535), Trunc(192 * ScaleY - ScrollPixels), "2.6  Линии уровня плоскости");
    static const CardPoint Triangle[] = {{612, 303}, {672, 231}, {705, 328}};
    static const CardSegment Axes[] = {{572, 308, 672, 295}, {672, 295, 672, 215}, {672, 295, 719, 342}};
    static const CardSegment Horizontals[] = {{619, 295, 701, 317}, {625, 286, 697, 306}, {632, 278, 694, 295},
                                              {639, 270, 690, 284}, {646, 262, 686, 273}, {653, 254, 682, 262},
                                              {660, 246, 679, 251}, {667, 238, 675, 240}};
    Select(ColorBrush(14));
    Select(CardThickPen2(6));
    DrawCardPolygon(Triangle);
    Select(CardThinPen2(6));
    DrawCardSegments(Axes);
    DrawCardSegments(Horizontals);
}

void Illustration2_6() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// No headings; lines 20 apart, paragraph starts further right.

namespace {

// 21 * ScaleY; 23 * ScaleY above 1 and 21.5 * TextScaleY above 1.65.
constexpr HeightRule PageHeight = UnfittedHeight(21, 23, 21.5);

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
const PageBlock Page6HorizontalsBlocks[] = {
    RuleBlock(Page6FrontalsLines, MidGreyText), RuleBlock(Page6ProfilesLines, MidGreyText), RuleBlock(Page6ReminderLines, BlackText)};
const PageDescription Page6Horizontals = Page(Page6HorizontalsLines, BlackText, Page6HorizontalsBlocks);
MORLIN_PAGE("2.6", Page6Horizontals);
const PageBlock Page6FrontalsBlocks[] = {
    RuleBlock(Page6FrontalsLines, BlackText), RuleBlock(Page6ProfilesLines, MidGreyText), RuleBlock(Page6ReminderLines, BlackText)};
const PageDescription Page6Frontals = Page(Page6HorizontalsLines, MidGreyText, Page6FrontalsBlocks);
MORLIN_PAGE("2.6", Page6Frontals);
const PageBlock Page6ProfilesBlocks[] = {
    RuleBlock(Page6FrontalsLines, MidGreyText), RuleBlock(Page6ProfilesLines, BlackText), RuleBlock(Page6ReminderLines, BlackText)};
const PageDescription Page6Profiles = Page(Page6HorizontalsLines, MidGreyText, Page6ProfilesBlocks);
MORLIN_PAGE("2.6", Page6Profiles);

const TextLine Page7Lines[] = {
    {480, 300, "В горизонтально проецирующей"},
    {460, 320, "плоскости все горизонтали"},
    {460, 340, "имеют общую горизонтальную"},
    {461, 360, "проекцию, совпадающую с"},
    {460, 380, "горизонтальным следом"},
    {460, 400, "плоскости."},
};
const PageDescription Page7 = Page(Page7Lines);
MORLIN_PAGE("2.6", Page7);

const TextLine Page8Lines[] = {
    {480, 300, "Горизонтали фронтально"},
    {460, 320, "проецирующей плоскости –"},
    {460, 340, "фронтально проецирующие"},
    {460, 360, "прямые; их фронтальные проекции –"},
    {460, 380, "точки на фронтальном следе"},
    {460, 400, "плоскости."},
};
const PageDescription Page8 = Page(Page8Lines);
MORLIN_PAGE("2.6", Page8);

const TextLine Page9Lines[] = {
    {480, 300, "Для построения горизонталей"},
    {460, 320, "профильно проецирующей"},
    {461, 340, "плоскости используют прямую"},
    {460, 360, "общего положения этой плоскости,"},
    {460, 380, "как показано на чертеже."},
};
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
