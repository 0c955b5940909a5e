// Illustration 1.3, Monge's drawing by unfolding the planes: a point A in
// the coordinate trihedral with its three projections, the cut along Y, the
// two turning planes, link lines and Monge's line; then a scaled
// three-plane drawing of the segment AB with A (20, 40, 60) and
// B (80, 70, -20), its hidden part dashed.  22 steps, device pixels.
#include <cmath>
#include <iterator>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"

double MongeTickAcross = 0, MongeTickDown = 0;
double UnfoldedPlaneSide = 0;
CheckedArray<double, UnfoldingScene1_3::PointCount> UnfoldingScene1_3::X{}, UnfoldingScene1_3::Y{},
    UnfoldingScene1_3::Z{};
CheckedArray<double, SegmentScene1_3::PointCount> SegmentScene1_3::X{}, SegmentScene1_3::Y{}, SegmentScene1_3::Z{};

namespace {

// The points of the two scenes, each in a table of its own (ch01.h): the
// unfolding (steps 0-12) and the three-plane drawing of AB (steps 13-21).
namespace UnfoldingScene = UnfoldingScene1_3;
namespace SegmentScene = SegmentScene1_3;

// C, where AB meets the frontal plane: its frontal projection (step 16) on
// the axis X and its horizontal one (step 17).
double PointCX, PointCY;

// The quantities of the drawing, read back from their globals when a step
// starts, and the points derived from them.
struct Quantities {
    double ox, oy, r;                     // origin and plane side
    double x, y, z;                       // coordinates of A as lengths
    double ex, ey;                        // end of the oblique Y axis
    double s, t;                          // ScaleX and ScaleY
    double ax, ay;                        // A in the trihedral
    double a1x, a1y, a2x, a2y, a3x, a3y;  // its three projections
    double axX, azY;                      // the link lines' feet on X and on Z
    double ayX, ayY;                      // the corner of the link lines of A' and A''' (Y)
    double A1x, A1y;                      // A' on the turned horizontal plane
    double A3x, A3y;                      // A''' on the turned profile plane
    double u;                             // the tick of the scaled drawing across (MongeTickAcross)
};
Quantities CurrentFrame() {
    using namespace UnfoldingScene;
    Quantities f{};
    f.ox = OriginX;
    f.oy = OriginY;
    f.r = UnfoldedPlaneSide;
    f.x = X[ALengths];
    f.y = Y[ALengths];
    f.z = Z[ALengths];
    f.ex = X[YAxisEnd];
    f.ey = Y[YAxisEnd];
    f.s = Sx();
    f.t = Sy();
    f.ax = X[A];
    f.ay = Y[A];
    f.a1x = X[AHorizontal];
    f.a1y = Y[AHorizontal];
    f.a2x = X[AFrontal];
    f.a2y = Y[AFrontal];
    f.a3x = X[AProfile];
    f.a3y = Y[AProfile];
    f.axX = f.ox - f.x;
    f.azY = f.oy - f.z;
    f.ayX = f.a3x;
    f.ayY = f.a1y;
    f.A1x = f.ox - f.x;
    f.A1y = f.oy + f.y;
    f.A3x = f.ox + f.y;
    f.A3y = f.oy - f.z;
    f.u = MongeTickAcross;
    return f;
}

// The three plane letters П with their subscripts at the given corners.
struct PlaneName {
    double lx, ly;  // the letter
    double sx, sy;  // its subscript
    const char* sub;
};
void PlaneLetters(const PlaneName* names, int n) {
    LabelFont(25, Times, Regular);
    for (int i = 0; i < n; ++i) TextAt(Trunc(names[i].lx), Trunc(names[i].ly), "П");
    ReleaseFont();
    LabelFont(18, Times, Regular);
    for (int i = 0; i < n; ++i) TextAt(Trunc(names[i].sx), Trunc(names[i].sy), names[i].sub);
    ReleaseFont();
}

// The turn of the horizontal plane about the X axis (step 5).
void TurnHorizontalPlane() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    const double axx = f.ox - f.x;
    double angle = -1.2;
    const double angleStep = 0.015 * Pi;
    while (angle <= 0.376) {
        const Crossings onTurnPath = EllipsePointPair(f.ox, f.oy, 1.07 * f.r, 0.33 * f.r, 7.894, angle);
        const double px = onTurnPath.a.x, py = onTurnPath.a.y;
        X[TurnedPoint] = f.ox + (px - f.ox) * f.y / f.r;
        Y[TurnedPoint] = f.oy + (py - f.oy) * f.y / f.r;
        const double mx = X[TurnedPoint] - f.x, my = Y[TurnedPoint];
        Select(ThickPen(Red));
        DrawLine(f.ox, f.oy, px, py);
        DrawLine(f.ox, f.oy, f.ex, f.ey);
        Dots(ThinPen(Blue), ColorBrush(Blue), {{mx, my}}, 3);
        DrawLine(px, py, px - f.r, py);
        DrawLine(px - f.r, py, f.ox - f.r, f.oy);
        Select(ThinPen(Green));
        DrawLine(mx, my, X[TurnedPoint], Y[TurnedPoint]);
        DrawLine(mx, my, axx, f.oy);
        Sleep(8);
        Select(ThickPen(White));
        DrawLine(f.ox, f.oy, px, py);
        Dots(ThinPen(White), ColorBrush(White), {{mx, my}}, 3);
        DrawLine(px, py, px - f.r, py);
        DrawLine(px - f.r, py, f.ox - f.r, f.oy);
        DrawLine(mx, my, X[TurnedPoint], Y[TurnedPoint]);
        DrawLine(mx, my, axx, f.oy);
        angle = angle + angleStep;
    }
    Select(ThickPen(Red));
    DrawLine(f.ox, f.oy, f.ox, f.oy + f.r);
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    DrawLine(f.ox - f.r, f.oy, f.ox - f.r, f.oy + f.r);
    DrawLine(f.ox - f.r, f.oy + f.r, f.ox, f.oy + f.r);
    Select(ThickPen(Green));
    DrawLine(axx, f.oy + f.y, axx, f.oy);
    DrawLine(axx, f.oy + f.y, f.ox, f.oy + f.y);
    Dots(ThinPen(Blue), ColorBrush(Blue), {{axx, f.oy + f.y}});
}

// The turn of the profile plane about the Z axis (step 6).
void TurnProfilePlane() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    const double azy = f.oy - f.z;
    double angle = Pi / 3 + 0.126;
    const double angleStep = 0.015 * Pi;
    while (angle >= -0.375) {
        const Crossings onTurnPath = EllipsePointPair(f.ox, f.oy, 1.07 * f.r, 0.33 * f.r, 0.127, angle);
        const double px = onTurnPath.a.x, py = onTurnPath.a.y;
        X[TurnedPoint] = f.ox + (px - f.ox) * f.y / f.r;
        Y[TurnedPoint] = f.oy + (py - f.oy) * f.y / f.r;
        const double nx = X[TurnedPoint], ny = Y[TurnedPoint] - f.z;
        Select(ThickPen(Red));
        DrawLine(f.ox, f.oy, px, py);
        Dots(ThinPen(Blue), ColorBrush(Blue), {{nx, ny}}, 3);
        DrawLine(px, py, px, py - f.r);
        DrawLine(px, py - f.r, f.ox, f.oy - f.r);
        Select(ThinPen(Green));
        DrawLine(X[TurnedPoint], Y[TurnedPoint], nx, ny);
        DrawLine(nx, ny, f.ox, azy);
        Sleep(8);
        Select(ThinPen(White));
        Select(ColorBrush(White));
        DrawLine(px, py, px, py - f.r);
        DrawLine(px, py - f.r, f.ox, f.oy - f.r);
        DrawLine(X[TurnedPoint], Y[TurnedPoint], nx, ny);
        DrawLine(nx, ny, f.ox, azy);
        Dot(nx, ny, 3);
        Select(ThickPen(White));
        DrawLine(f.ox, f.oy, px, py);
        angle = angle - angleStep;
    }
    Select(ThickPen(Red));
    DrawLine(f.ox, f.oy, f.ox + f.r, f.oy);
    Select(ThickPen(Green));
    DrawLine(f.ox + f.y, azy, f.ox, azy);
    DrawLine(f.ox + f.y, azy, f.ox + f.y, f.oy);
    Dots(ThinPen(Blue), ColorBrush(Blue), {{f.ox + f.y, azy}});
    DrawLine(f.ox + f.r, f.oy, f.ox + f.r, f.oy - f.r);
    DrawLine(f.ox + f.r, f.oy - f.r, f.ox, f.oy - f.r);
}

// The scaled ticks and arrows of the three-plane drawing (step 12).  Its
// lengths across follow ScaleX and its lengths down ScaleY, so that on every
// screen the ticks stay on the axes and the points inside the planes: a
// tick of ten coordinate units is u = 25 ScaleX across (MongeTickAcross) and
// v = 25 ScaleY down (MongeTickDown), the plane side 255 ScaleX across and
// R = 255 ScaleY down.
void ScaledAxes() {
    const double s = Sx(), t = Sy();
    const Quantities f = CurrentFrame();
    const double R = f.r, Rx = 255 * s, ox = f.ox, oy = f.oy;
    Select(ThickPen(Blue));
    DrawLine(ox - Rx, oy, ox + Rx, oy);
    DrawLine(ox, oy - R, ox, oy + R);
    Select(ThinPen(Blue));
    Path({{ox + Rx, oy}, {ox + Rx, oy - R}, {ox - Rx, oy - R}, {ox - Rx, oy + R}, {ox, oy + R}});
    Path({{ox - Rx + 12 * s, oy - 3 * t}, {ox - Rx, oy}, {ox - Rx + 12 * s, oy + 2 * t}});
    Path({{ox + Rx - 12 * s, oy - 3 * t}, {ox + Rx, oy}, {ox + Rx - 12 * s, oy + 2 * t}});
    Path({{ox - 3 * s, oy + R - 12 * t}, {ox, oy + R}, {ox + 2 * s, oy + R - 12 * t}});
    Path({{ox - 3 * s, oy - R + 12 * t}, {ox, oy - R}, {ox + 2 * s, oy - R + 12 * t}});
    MongeTickAcross = 25 * s;
    MongeTickDown = 25 * t;
    Select(ThickPen(Red));
    for (int k = 1; k <= 9; ++k) {
        const double d = k * MongeTickAcross, e = k * MongeTickDown;
        DrawLine(ox - d, oy - 5 * t, ox - d, oy + 5 * t);
        DrawLine(ox + d, oy - 5 * t, ox + d, oy + 5 * t);
        DrawLine(ox - 5 * s, oy - e, ox + 5 * s, oy - e);
        DrawLine(ox - 5 * s, oy + e, ox + 5 * s, oy + e);
    }
}

// The caption and the points of the picture, set at the first step.
void SetUpPicture() {
    using namespace UnfoldingScene;
    const double s = Sx(), t = Sy();
    SetCaption("   1.3  Эпюр  Монжа");
    OriginX = 290 * s;
    OriginY = 270 * t;
    UnfoldedPlaneSide = 255 * t;
    X[ALengths] = 140 * s;
    Y[ALengths] = 110 * t;
    Z[ALengths] = 170 * t;
    const double cos45 = std::cos(Radians(45));
    X[YAxisEnd] = OriginX + 0.5 * UnfoldedPlaneSide * cos45;
    Y[YAxisEnd] = OriginY + 0.5 * UnfoldedPlaneSide * std::sin(Radians(45));
    const double h = 0.5 * Y[ALengths] * cos45;
    X[A] = OriginX - X[ALengths] + h;
    Y[A] = OriginY + h - Z[ALengths];
    X[AHorizontal] = OriginX - X[ALengths] + h;
    Y[AHorizontal] = OriginY + h;
    X[AFrontal] = OriginX - X[ALengths];
    Y[AFrontal] = OriginY - Z[ALengths];
    X[AProfile] = OriginX + h;
    Y[AProfile] = OriginY + h - Z[ALengths];
}

}  // namespace

namespace {

void PointInTrihedral() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(Blue));
    DrawLine(f.ox - f.r, f.oy, f.ox, f.oy);
    DrawLine(f.ox, f.oy, f.ox, f.oy - f.r);
    DrawLine(f.ox, f.oy, f.ex, f.ey);
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    Path({{f.ex, f.ey},
          {f.ex, f.ey - f.r},
          {f.ox, f.oy - f.r},
          {f.ox - f.r, f.oy - f.r},
          {f.ox - f.r, f.oy},
          {f.ex - f.r, f.ey},
          {f.ex, f.ey}});
    Dots(ThinPen(Blue), ColorBrush(Blue), {{f.ax, f.ay}});
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    TextAt(Trunc(f.ox - 23 * f.s), Trunc(f.oy - 23 * f.t), "O");
    TextAt(Trunc(f.ox - f.r + 7 * f.s), Trunc(f.oy - 23 * f.t), "X");
    TextAt(Trunc(f.ox - 20 * f.s), Trunc(f.oy - f.r + 3 * f.t), "Z");
    TextAt(Trunc(f.ex + 4 * f.s), Trunc(f.ey + 4 * f.t), "Y");
    TextAt(Trunc(f.ax + 10 * f.s), Trunc(f.ay - 25 * f.t), "A (x, y, z)");
    ReleaseFont();
    const PlaneName names[3] = {
        {f.ox - f.r + 7 * f.s, f.oy - f.r + 4 * f.t, f.ox - f.r + 24 * f.s, f.oy - f.r + 16 * f.t, "2"},
        {f.ex + 6 * f.s, f.ey - f.r - 26 * f.t, f.ex + 23 * f.s, f.ey - f.r - 14 * f.t, "3"},
        {f.ex - f.r - 5 * f.s, f.ey + 4 * f.t, f.ex - f.r + 11 * f.s, f.ey + 16 * f.t, "1"}};
    PlaneLetters(names, 3);
    Text1_3Page1();
}

void ThreeProjectionsOfA() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Dot(f.a2x, f.a2y, 3);
    Dot(f.a3x, f.a3y, 3);
    Dot(f.a1x, f.a1y, 3);
    DrawLine(f.ax, f.ay, f.a2x, f.a2y);
    DrawLine(f.ax, f.ay, f.a1x, f.a1y);
    DrawLine(f.ax, f.ay, f.a3x, f.a3y);
    LabelFont(23, Times, Italic);
    TextAt(Trunc(f.a2x + 5 * f.s), Trunc(f.a2y - 28 * f.t), "A'' (x, 0, z)");
    TextAt(Trunc(f.a3x + 13 * f.s), Trunc(f.a3y - 15 * f.t), "A''' (0, y, z)");
    TextAt(Trunc(f.a1x + 5 * f.s), Trunc(f.a1y + 5 * f.t), "A' (x, y, 0)");
    ReleaseFont();
    Text1_3Page2();
}

void CoordinatePolylines() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(Green));
    DrawLine(f.a1x, f.a1y, f.ayX, f.ayY);
    DrawLine(f.ayX, f.ayY, f.a3x, f.a3y);
    DrawLine(f.a3x, f.a3y, f.ox, f.azY);
    DrawLine(f.ox, f.azY, f.a2x, f.a2y);
    DrawLine(f.a2x, f.a2y, f.axX, f.oy);
    DrawLine(f.axX, f.oy, f.a1x, f.a1y);
    Dots(ThinPen(Blue), ColorBrush(Blue), {{f.a2x, f.a2y}, {f.a3x, f.a3y}, {f.a1x, f.a1y}});
}

void ProjectionsOnly() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    WhiteRectPx(f.ax - 10 * f.s, f.ay - 25 * f.t, f.ax + 100 * f.s, f.ay + 5 * f.t);
    Select(ThickPen(White));
    DrawLine(f.ax, f.ay, f.a2x, f.a2y);
    DrawLine(f.ax, f.ay, f.a1x, f.a1y);
    DrawLine(f.ax, f.ay, f.a3x, f.a3y);
    Dots(ThinPen(Blue), ColorBrush(Blue), {{f.a2x, f.a2y}, {f.a3x, f.a3y}, {f.a1x, f.a1y}});
    Select(ThickPen(DarkBlue));
    DrawLine(f.ox - f.r, f.oy, f.ox, f.oy);
    DrawLine(f.ox, f.oy, f.ox, f.oy - f.r);
    DrawLine(f.ox, f.oy, f.ex, f.ey);
    Text1_3Page3();
}

void CutAlongY() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(Red));
    DrawLine(f.ox, f.oy, f.ex, f.ey);
    Text1_3Page4();
}

void HorizontalPlaneTurned() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Text1_3Page5();
    // The rectangles over the plane letters reach a few units past the
    // subscript, whose digit is wider than its place on 5:4 screens.
    WhiteRectPx(f.ex - f.r - 6 * f.s, f.ey + 4 * f.t, f.ex - f.r + 22 * f.s, f.ey + 34 * f.t);
    // Over the label of A' and, two units lower than its cell, the
    // descenders of its letters and brackets.
    WhiteRectPx(f.a1x + 3 * f.s, f.a1y + 5 * f.t, f.a1x + 92 * f.s, f.a1y + 29 * f.t);
    Dots(ThinPen(White), ColorBrush(White), {{f.a1x, f.a1y}});
    Select(ThickPen(White));
    DrawLine(f.ex, f.ey, f.ex - f.r, f.ey);
    DrawLine(f.ex - f.r, f.ey, f.ox - f.r, f.oy);
    DrawLine(f.a1x, f.a1y, f.ayX, f.ayY);
    DrawLine(f.a1x, f.a1y, f.axX, f.oy);
    TurnHorizontalPlane();
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    TextAt(Trunc(f.A1x + 5 * f.s), Trunc(f.A1y + 5 * f.t), "A' (x, y, 0)");
    TextAt(Trunc(f.ox - 22 * f.s), Trunc(f.oy + f.r - 23 * f.t), "Y");
    ReleaseFont();
    const PlaneName name = {f.ox - f.r + 7 * f.s, f.oy + f.r - 30 * f.t, f.ox - f.r + 23 * f.s, f.oy + f.r - 18 * f.t,
                            "1"};
    PlaneLetters(&name, 1);
}

void ProfilePlaneTurned() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Text1_3Page6();
    Select(ThickPen(White));
    DrawLine(f.ox, f.oy, f.ex, f.ey);
    WhiteRectPx(f.ex + 4 * f.s, f.ey - f.r - 26 * f.t, f.ex + 36 * f.s, f.ey - f.r + 4 * f.t);
    WhiteRectPx(f.a3x - 5 * f.s, f.a3y - 15 * f.t, f.a3x + 108 * f.s, f.a3y + 10 * f.t);
    WhiteRectPx(f.ex + 2 * f.s, f.ey + 4 * f.t, f.ex + 19 * f.s, f.ey + 34 * f.t);
    Dots(ThinPen(White), ColorBrush(White), {{f.a3x, f.a3y}});
    Select(ThickPen(White));
    DrawLine(f.ex, f.ey, f.ex, f.ey - f.r);
    DrawLine(f.ex, f.ey - f.r, f.ox, f.oy - f.r);
    DrawLine(f.ayX, f.ayY, f.a3x, f.a3y);
    DrawLine(f.a3x, f.a3y, f.ox, f.azY);
    TurnProfilePlane();
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    TextAt(Trunc(f.A3x + 13 * f.s), Trunc(f.A3y - 15 * f.t), "A''' (0, y, z)");
    TextAt(Trunc(f.ox + f.r - 20 * f.s), Trunc(f.oy - 23 * f.t), "Y");
    ReleaseFont();
    const PlaneName name = {f.ox + f.r - 31 * f.s, f.oy - f.r + 4 * f.t, f.ox + f.r - 14 * f.s, f.oy - f.r + 16 * f.t,
                            "3"};
    PlaneLetters(&name, 1);
    Text1_3Page7();
}

void ArcsOfTheTurn() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(Green));
    DrawCircleArcBetweenSlopes(f.ox, f.oy, f.y, UprightSlope, 0, FirstToFirst);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    RightAngleSign(CornersOnAxes({f.axX, f.oy}, -1, -1, 12, -5, -5), Sy(2), NoPen, NoBrush);
    RightAngleSign(CornersOnAxes({f.ox, f.azY}, -1, -1, 12, -5, -6), Sy(2), NoPen, NoBrush);
    RightAngleSign(CornersOnAxes({f.ox + f.y, f.oy}, 1, -1, 12, 7, -6), Sy(2), NoPen, NoBrush);
    RightAngleSign(CornersOnAxes({f.ox, f.oy + f.y}, -1, 1, 12, -5, 7), Sy(2), NoPen, NoBrush);
    Select(ThickPen(Blue));
    DrawLine(f.ox, f.oy, f.ox, f.oy + f.r);
    DrawLine(f.ox, f.oy, f.ox + f.r, f.oy);
    LabelFont(21, Times, Italic);
    TextAt(Trunc(f.ox - 0.5 * f.x), Trunc(f.oy), "x");
    TextAt(Trunc(f.ox - 0.5 * f.x), Trunc(f.oy - 23 * f.t), "x");
    TextAt(Trunc(f.ox - 15 * f.s), Trunc(f.oy - 0.6 * f.z), "z");
    TextAt(Trunc(f.ox + 9 * f.s), Trunc(f.oy - 0.6 * f.z), "z");
    TextAt(Trunc(f.ox - 15 * f.s), Trunc(f.oy + 0.35 * f.y), "y");
    TextAt(Trunc(f.ox + 0.5 * f.y), Trunc(f.oy - 24 * f.t), "y");
    ReleaseFont();
}

void MongeLine() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(White));
    DrawCircleArcBetweenSlopes(f.ox, f.oy, f.y, UprightSlope, 0, FirstToFirst);
    Select(ThickPen(Blue));
    DrawLine(f.ox, f.oy, f.ox + f.y, f.oy + f.y);
    Select(ThinPen(Red));
    Path({{f.ox + 0.6 * f.y, f.oy + 0.6 * f.y},
          {f.ox + 130 * f.s, f.oy + 40 * f.t},
          {f.ox + 252 * f.s, f.oy + 40 * f.t}});
    EllipseOutline({f.ox + 58 * f.s, f.oy + 10 * f.t}, 3 * f.s);
    DrawCircleArcBetweenSlopes(f.ox, f.oy, 30 * f.s, 1, 0, FirstToFirst);
    Select(ThickPen(Green));
    DrawLine(f.ox, f.oy + f.y, f.ox + f.y, f.oy + f.y);
    DrawLine(f.ox + f.y, f.oy, f.ox + f.y, f.oy + f.y);
    SelectTextColour(RedText);
    LabelFont(21, Times, Italic);
    TextAt(Trunc(f.ox + 132 * f.s), Trunc(f.oy + 15 * f.t), "прямая Монжа");
    TextAt(Trunc(f.ox + 33 * f.s), Trunc(f.oy + 6 * f.t), "45");
    ReleaseFont();
    SelectTextColour(BlackText);
}

void ThreePlaneDrawing() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    WhiteRectPx(f.ox + f.y + 10 * f.s, f.oy - f.z - 15 * f.t, f.ox + f.y + 108 * f.s, f.oy - f.z + 13 * f.t);
    WhiteRectPx(f.ox - f.x + 2 * f.s, f.oy + f.y + 5 * f.t, f.ox - f.x + 94 * f.s, f.oy + f.y + 32 * f.t);
    WhiteRectPx(f.a2x + 2 * f.s, f.a2y - 28 * f.t, f.a2x + 94 * f.s, f.a2y - 1 * f.t);
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    TextAt(Trunc(f.A3x + 13 * f.s), Trunc(f.A3y - 15 * f.t), "A''' (y, z)");
    TextAt(Trunc(f.A1x + 5 * f.s), Trunc(f.A1y + 5 * f.t), "A' (x, y)");
    TextAt(Trunc(f.a2x + 5 * f.s), Trunc(f.a2y - 28 * f.t), "A'' (x, z)");
    ReleaseFont();
    Text1_3Page10();
}

void ScaledDrawing() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    ClearScreen();
    ScaledAxes();
    const double Rx = 255 * f.s;
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    TextAt(Trunc(f.ox + 5 * f.s), Trunc(f.oy), "O");
    TextAt(Trunc(f.ox - 255 * f.s + 7 * f.s), Trunc(f.oy - 25 * f.t), "X");
    TextAt(Trunc(f.ox - 20 * f.s), Trunc(f.oy - f.r + 3 * f.t), "Z");
    TextAt(Trunc(f.ox + 255 * f.s - 20 * f.s), Trunc(f.oy - 23 * f.t), "Y");
    TextAt(Trunc(f.ox - 22 * f.s), Trunc(f.oy + f.r - 23 * f.t), "Y");
    ReleaseFont();
    const PlaneName names[3] = {
        {f.ox - Rx + 7 * f.s, f.oy - f.r + 4 * f.t, f.ox - Rx + 24 * f.s, f.oy - f.r + 16 * f.t, "2"},
        {f.ox + Rx - 31 * f.s, f.oy - f.r + 4 * f.t, f.ox + Rx - 14 * f.s, f.oy - f.r + 16 * f.t, "3"},
        {f.ox - Rx + 7 * f.s, f.oy + f.r - 30 * f.t, f.ox - Rx + 23 * f.s, f.oy + f.r - 18 * f.t, "1"}};
    PlaneLetters(names, 3);
    Text1_3Page11();
}

void PointAByCoordinates() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    const double v = MongeTickDown;
    X[A] = f.ox - 2 * f.u;
    Y[A] = f.oy + 4 * v;
    Z[A] = f.oy - 6 * v;
    X[B] = f.ox - 8 * f.u;
    Y[B] = f.oy + 7 * v;
    Z[B] = f.oy + 2 * v;
    Select(ThickPen(Green));
    DrawLine(X[A], Y[A], X[A], Z[A]);
    Dots(ThinPen(Blue), ColorBrush(Blue), {{X[A], Y[A]}, {X[A], Z[A]}});
    Select(ThickPen(Red));
    DrawLine(X[A], f.oy + 5 * f.t, X[A], f.oy - 5 * f.t);
    LabelFont(19, Times, Italic);
    TextAt(Trunc(X[A] - 23 * f.s), Trunc(Y[A] + 7 * f.t), "A'(20, 40)");
    TextAt(Trunc(X[A] - 35 * f.s), Trunc(Z[A] - 23 * f.t), "A'' (20, 60)");
    ReleaseFont();
}

void PointBByCoordinates() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(Green));
    DrawLine(X[B], Y[B], X[B], Z[B]);
    Select(ThinPen(Blue));
    Dot(X[B], Y[B], 3);
    Dot(X[B], Z[B], 3);
    Select(ThickPen(Red));
    DrawLine(X[B], f.oy + 5 * f.t, X[B], f.oy - 5 * f.t);
    LabelFont(19, Times, Italic);
    TextAt(Trunc(X[B] - 35 * f.s), Trunc(Y[B] + 7 * f.t), "B' (80, 70)");
    TextAt(Trunc(X[B] + 5 * f.s), Trunc(Z[B] + 3 * f.t), "B'' (80, -20)");
    ReleaseFont();
}

void SegmentAB() {
    using namespace SegmentScene;
    Select(ThickPen(Blue));
    DrawLine(X[B], Y[B], X[A], Y[A]);
    DrawLine(X[B], Z[B], X[A], Z[A]);
    Text1_3Page12();
}

void CrossingC() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    const double frontSlope = (Z[B] - Z[A]) / (X[B] - X[A]);
    PointCX = X[A] + (f.oy - Z[A]) / frontSlope;
    const double planSlope = (Y[B] - Y[A]) / (X[B] - X[A]);
    PointCY = Y[A] + (PointCX - X[A]) * planSlope;
    Select(ThickPen(White));
    DrawLine(X[B], Z[B], X[A], Z[A]);
    Select(ThickPen(Blue));
    DrawLine(PointCX, f.oy, X[A], Z[A]);
    Select(DashedPen(Blue));
    DrawLine(PointCX, f.oy, X[B], Z[B]);
    Dots(ThinPen(Blue), ColorBrush(White), {{PointCX, f.oy}, {X[B], Z[B]}});
    LabelFont(19, Times, Italic);
    TextAt(Trunc(PointCX - 14 * f.s), Trunc(f.oy - 22 * f.t), "C''");
    ReleaseFont();
    Text1_3Page13();
}

void HiddenPartDashed() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(White));
    DrawLine(X[B], Y[B], X[A], Y[A]);
    Select(ThickPen(Blue));
    DrawLine(PointCX, PointCY, X[A], Y[A]);
    Select(DashedPen(Blue));
    DrawLine(PointCX, PointCY, X[B], Y[B]);
    Select(ThickPen(Green));
    DrawLine(PointCX, f.oy, PointCX, PointCY);
    Dots(ThinPen(Blue), ColorBrush(White), {{PointCX, f.oy}, {PointCX, PointCY}, {X[B], Y[B]}});
    LabelFont(19, Times, Italic);
    TextAt(Trunc(PointCX + 2 * f.s), Trunc(PointCY), "C'");
    TextAt(Trunc(X[B] + 5 * f.s), Trunc(Z[B] + 3 * f.t), "B'' (80, -20)");
    ReleaseFont();
}

void ProfileProjectionsOfAB() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    Y[AProfile] = f.ox + 4 * f.u;
    Y[BProfile] = f.ox + 7 * f.u;
    Dots(ThinPen(Blue), ColorBrush(Blue), {{Y[AProfile], Z[A]}});
    Dots(ThinPen(Blue), ColorBrush(White), {{Y[BProfile], Z[B]}});
    LabelFont(19, Times, Italic);
    TextAt(Trunc(Y[AProfile] - 35 * f.s), Trunc(Z[A] - 22 * f.t), "A''' (40, 60)");
    TextAt(Trunc(Y[BProfile] + 11 * f.s), Trunc(Z[B] - 16 * f.t), "B''' (70, -20)");
    ReleaseFont();
}

void ProfileSegment() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    const double profileSlope = (Z[B] - Z[A]) / (Y[BProfile] - Y[AProfile]);
    const double traceX = Y[AProfile] + (f.oy - Z[A]) / profileSlope;
    Select(ThickPen(Blue));
    DrawLine(Y[AProfile], Z[A], traceX, f.oy);
    Select(DashedPen(Blue));
    DrawLine(traceX, f.oy, Y[BProfile], Z[B]);
    Dots(ThinPen(Blue), ColorBrush(White), {{Y[BProfile], Z[B]}, {traceX, f.oy}});
    LabelFont(19, Times, Italic);
    TextAt(Trunc(traceX), Trunc(f.oy - 22 * f.t), "C'''");
    ReleaseFont();
}

void ProfileLinkOfAnEnd() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    const int i = StepIndex == 20 ? A : B;
    const double px3 = Y[i + AProfile - A];
    Select(ThickPen(Green));
    Path({{X[i], Y[i]}, {f.ox, Y[i]}, {px3, f.oy}, {px3, Z[i]}, {X[i], Z[i]}});
    Select(ThickPen(Red));
    DrawLine(f.ox - 5 * f.s, Y[i], f.ox + 5 * f.s, Y[i]);
    DrawLine(px3, f.oy - 5 * f.t, px3, f.oy + 5 * f.t);
    DrawLine(f.ox - 5 * f.s, Z[i], f.ox + 5 * f.s, Z[i]);
    if (i == A) {
        Dots(ThinPen(Blue), ColorBrush(Blue), {{px3, Z[i]}, {X[i], Y[i]}, {X[i], Z[i]}});
    } else {
        Dots(ThinPen(Blue), ColorBrush(White), {{px3, Z[i]}, {X[i], Y[i]}, {X[i], Z[i]}});
    }
}

// clang-format off
const StepRoutine Steps[] = {
    PointInTrihedral, ThreeProjectionsOfA, CoordinatePolylines, ProjectionsOnly, CutAlongY, HorizontalPlaneTurned,
    ProfilePlaneTurned, ArcsOfTheTurn, Text1_3Page8, MongeLine, Text1_3Page9, ThreePlaneDrawing, ScaledDrawing,
    PointAByCoordinates, PointBByCoordinates, SegmentAB, CrossingC, HiddenPartDashed, ProfileProjectionsOfAB,
    ProfileSegment, ProfileLinkOfAnEnd, ProfileLinkOfAnEnd,
};
// clang-format on

}  // namespace

void Illustration1_3() {
    if (StepIndex == 22) return;
    if (StepIndex == 0) SetUpPicture();
    RunStep(Steps);
}

// ------------------------------------------------------------- text pages

namespace {

// The subscript digits of the pages' plane letters П1 (page 5) and П3
// (page 6): the starts of their lines and the digits' rows, design units.
enum : int { PlaneOneDigit, PlaneThreeDigit, DigitCount };
CheckedArray<double, DigitCount> DigitX{{430, 430}}, DigitY{{400, 462}};
const Drawing Digits(DesignUnits, DigitX, DigitY);

// A subscript digit (its entry k) on its row after the last П of a body
// line written with the page's shift, a design unit after the letter's ink.
// Its fixed place (design x plus a correction by band) stands 7 to 19 units
// clear of the letter in this face, so the digit follows the measured letter.
void Subscript(int k, int height, const char* digit, const TextLine& line, int bodyH, double shift) {
    PieceAfterText({bodyH, Times, Regular}, Trunc(PageX(line.x, line.x) + shift), line.text, "П",
                   {height, Times, Regular}, digit, Digits.Y(k), 1);
}

constexpr HeightRule Body21Rule = FixedHeight(21);
constexpr HeightRule BodyHRule = TwoLevelHeight(21, 20);

const TextLine Page1Lines[] = {
    {440, 370, "Рассмотрим декартов координатный трёх-"},
    {410, 390, "гранник и точку A (x, y, z)."},
};
const PageDescription Page1 = {.height = Body21Rule,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {550, 340, "Эпюр Монжа", 27, BlackText}};
MORLIN_PAGE("1.3", Page1);

// The page on the lines of connection: its last line names the coordinates
// in italic a word space after its words, the bracket close after them.
// clang-format off
const TextLine Page8Lines[] = {
    {425, 370, "На эпюре Монжа проекции точки согласованы"},
    {410, 390, "линиями связи, перпендикулярными координат-"},
    {410, 410, "ным  осям.  По любым  двум проекциям точки с"},
    {410, 430, "помощью линий  связи  можно  найти третью её"},
    {410, 450, "проекцию и определить положение точки в про-"},
};
const SetLine Page8Coordinates[] = {
    {410, 410, 470, BlackText, {{RunFont::Body, 0, "странстве (т.е. найти числовые значения"},
                                {RunFont::Italic, 5, "x, y, z"},
                                {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page8 = {.height = BodyHRule,
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .shift = TallShift(-5),
                               .setsTextFontHeight = true,
                               .setLines = Page8Coordinates};
MORLIN_PAGE("1.3", Page8);

// The coordinates taken positive, the reason a word space after them.
const TextLine Page9Lines[] = {
    {435, 490, "Без умаления  общности можно считать,  что"},
    {410, 530, "гранник  мы  выбираем по своему усмотрению."},
};
// clang-format off
const SetLine Page9Positive[] = {
    {410, 410, 510, BlackText, {{RunFont::Italic, 0, "x, y, z > 0,"},
                                {RunFont::Body, 5, "так как декартов координатный трёх-"}}},
};
// clang-format on
const PageDescription Page9 = {.height = BodyHRule,
                               .colour = BlackText,
                               .lines = Page9Lines,
                               .shift = TallShift(-5),
                               .setsTextFontHeight = true,
                               .setLines = Page9Positive};
MORLIN_PAGE("1.3", Page9);

// The same sentence opening the page on negative coordinates.
const TextLine Page10Lines[] = {
    {445, 370, "Без умаления общности можно считать,  что"},
    {410, 410, "гранник  мы  выбираем по своему усмотрению."},
    {435, 430, "Однако точки с отрицательными координата-"},
    {410, 450, "ми  также  можно  изображать на эпюре."},
};
// clang-format off
const SetLine Page10Positive[] = {
    {410, 410, 390, BlackText, {{RunFont::Body, 0, "x, y, z > 0,"},
                                {RunFont::Body, 5, "так как декартов координатный трёх-"}}},
};
// clang-format on
const PageDescription Page10 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = Page10Lines,
                                .shift = TallShift(-5),
                                .setsTextFontHeight = true,
                                .setLines = Page10Positive};
MORLIN_PAGE("1.3", Page10);

const TextLine Page11Lines[] = {
    {425, 370, "Точки с отрицательными координатами можно"},
    // (a unit left of the column, so that its hyphen ends left of the margin)
    {409, 390, "изображать на эпюре. Построим, например, отре-"},
    {410, 410, "зок  AB, если  A(20, 40, 60) и B(80, 70, -20), учи-"},
    {410, 430, "тывая, что направление положительного отсчёта"},
    {410, 450, "от  начала  вдоль  координатной оси показывает"},
    {410, 470, "стрелка."},
};
const PageDescription Page11 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = Page11Lines,
                                .shift = TallShift(-10),
                                .title = {550, 340, "Эпюр Монжа", 27, BlackText},
                                .setsTextFontHeight = true};
MORLIN_PAGE("1.3", Page11);

const TextLine Page2Lines[] = {
    {440, 410, "A', A'', A'''  - ортогональные проекции точ-"},
    {405, 430, "ки  A  на горизонтальную, фронтальную и про-"},
    {405, 450, "фильную координатные плоскости.  По любым"},
    {405, 470, "двум проекциям можно определить положение"},
    {405, 490, "точки  A  в пространстве."},
};
const PageDescription Page2 = {.height = Body21Rule, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("1.3", Page2);

const TextLine Page3Lines[] = {
    {435, 370, "По любым двум проекциям можно  опреде-"},
    {410, 390, "лить положение точки A в пространстве."},
    {435, 412, "Удалим  изображение  точки  A ,  сохранив"},
    {410, 432, "изображения  её  проекций  A',  A'',  A'''."},
};
const PageDescription Page3 = {.height = Body21Rule, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("1.3", Page3);

const TextLine Page4Lines[] = {{435, 454, "Выполним  разрез  вдоль  оси  Y."}};
const PageDescription Page4 = {.height = Body21Rule, .colour = BlackText, .lines = Page4Lines};
MORLIN_PAGE("1.3", Page4);

// The turn of the horizontal plane: the subscripts of its two П follow the
// letters' ink, and the full stop after the last one follows the digit.
const TextLine Page5Lines[] = {
    {430, 370, "Выполним  разрез  вдоль  оси  Y."},
    {430, 392, "Повернём горизонтальную плоскость П   во-"},
    {430, 412, "круг оси  X  до совмещения  с  фронтальной"},
};
constexpr SetFont PlaneIndex = {FixedHeight(16), Times, Regular};
// clang-format off
const SetLine Page5Frontal[] = {
    {430, 430, 432, BlackText, {{RunFont::Body, 0, "плоскостью П"}, {PlaneIndex, 1, "2", 8}, {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Body21Rule,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setLines = Page5Frontal};
MORLIN_PAGE("1.3", Page5);

const TextLine Page6Lines[] = {
    {430, 454, "Повернём профильную плоскость П   вокруг"},
    {430, 474, "оси  Z  до совмещения с фронтальной  плос-"},
};
// clang-format off
const SetLine Page6Frontal[] = {
    {430, 430, 494, BlackText, {{RunFont::Body, 0, "костью П"}, {PlaneIndex, 1, "2", 8}, {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page6 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setLines = Page6Frontal};
MORLIN_PAGE("1.3", Page6);

const TextLine Page7Lines[] = {{430, 518, "Получим  трёхплоскостной  эпюр Монжа."}};
const PageDescription Page7 = {.height = Body21Rule, .colour = BlackText, .lines = Page7Lines};
MORLIN_PAGE("1.3", Page7);

}  // namespace

void Text1_3Page1() { PrintPage(Page1); }
void Text1_3Page2() { PrintPage(Page2); }

void Text1_3Page3() {
    if (TextHidden == 1) return;
    WhiteToBottomRight(405, 370);
    PrintPage(Page3);
}

void Text1_3Page4() { PrintPage(Page4); }

void Text1_3Page5() {
    if (TextHidden == 1) return;
    WhiteToBottomRight(405, 370);
    PrintPage(Page5);
    const int sub = ScaledFontHeight(16);
    Subscript(PlaneOneDigit, sub, "1", Page5Lines[1], Page5.height.Pixels(), 0);
}

void Text1_3Page6() {
    if (!PrintPage(Page6)) return;
    const int sub = ScaledFontHeight(16);
    Subscript(PlaneThreeDigit, sub, "3", Page6Lines[0], ScaledFontHeight(20.5), 0);
}

void Text1_3Page7() { PrintPage(Page7); }

void Text1_3Page8() {
    if (TextHidden == 1) return;
    WhiteToBottomRight(405, 370);
    PrintPage(Page8);
}

void Text1_3Page9() { PrintPage(Page9); }

void Text1_3Page10() {
    if (TextHidden == 1) return;
    WhiteToBottomRight(400, 370);
    PrintPage(Page10);
}

void Text1_3Page11() { PrintPage(Page11); }

namespace {
// The paragraph on hidden projections: page 12 prints it below the opening
// lines, page 13 the same lines 40 units higher.  The first line stands a
// unit left of the indent and the third has one blank after "ки,", so that
// both end left of the margin.
constexpr TextLine HiddenProjections[] = {
    {429, 410, "Принято считать, что координатные плоскости"},
    {410, 430, "непрозрачны.  Это значит, что все проекции точ-"},
    {410, 450, "ки, у которой хотя бы одна из координат отрица-"},
    {410, 470, "тельна, невидимы.  Невидимые  линии и отрезки"},
    {410, 490, "(составленные  невидимыми точками) изобража-"},
    {410, 510, "ют  штриховыми."},
};

// The paragraph's lines `up` design units higher.
struct RaisedParagraph {
    TextLine lines[std::size(HiddenProjections)];
};
constexpr RaisedParagraph HiddenParagraphRaisedBy(double up) {
    RaisedParagraph raised = {};
    for (size_t i = 0; i < std::size(HiddenProjections); ++i)
        raised.lines[i] = {HiddenProjections[i].x, HiddenProjections[i].y - up, HiddenProjections[i].text};
    return raised;
}
constexpr RaisedParagraph HiddenParagraphOnPage13 = HiddenParagraphRaisedBy(40);

// The page on negative coordinates: its opening lines, then the paragraph.
const TextLine Page12Lines[] = {
    {430, 370, "Точки с отрицательными координатами можно"},
    {410, 390, "изображать на эпюре."},
};
const PageBlock Page12Runs[] = {
    {.height = BodyHRule, .colour = BlackText, .lines = HiddenProjections, .shift = TallShift(-10)},
};
const PageDescription Page12 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = Page12Lines,
                                .shift = TallShift(-10),
                                .runs = Page12Runs,
                                .setsTextFontHeight = true};
MORLIN_PAGE("1.3", Page12);

// The page on the segment that crosses П1: the paragraph raised, then the
// segment's lines; the words after the subscript follow its ink.
const TextLine Page13Lines[] = {
    {430, 490, "На рис. в точке C(C', C'') отрезок AB пересека-"},
    {410, 530, "венно здесь все его проекции - штриховые."},
};
const PageBlock Page13Runs[] = {
    {.height = BodyHRule, .colour = BlackText, .lines = Page13Lines, .shift = TallShift(-10)},
};
// clang-format off
const SetLine Page13Crossing[] = {
    {410, 410, 510, BlackText, {{RunFont::Body, 0, "ет плоскость П"},
                                {SetFont(FixedHeight(16), Times, Regular), 1, "1", 9},
                                {RunFont::Body, 1, ",  скрываясь  за ней.  Соответст-"}}},
};
// clang-format on
const PageDescription Page13 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = HiddenParagraphOnPage13.lines,
                                .shift = TallShift(-10),
                                .runs = Page13Runs,
                                .setsTextFontHeight = true,
                                .setLines = Page13Crossing};
MORLIN_PAGE("1.3", Page13);
}  // namespace

void Text1_3Page12() {
    if (TextHidden == 1) return;
    // From a unit left of the column, where the previous page's second line
    // begins.
    WhiteToBottomRight(399, 370);
    PrintPage(Page12);
}

void Text1_3Page13() {
    if (TextHidden == 1) return;
    WhiteToBottomRight(400, 370);
    PrintPage(Page13);
}
