// Illustration 1.3, Monge's drawing by unfolding the planes: a point A in
// the coordinate trihedral with its three projections, the cut along Y, the
// two turning planes, link lines and Monge's line; then a scaled
// three-plane drawing of the segment AB with A (20, 40, 60) and
// B (80, 70, -20), its hidden part dashed.  22 steps, in design units.
#include <cmath>
#include <iterator>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

PointTable<unfolded_trihedral::UnfoldingScene::PointCount> unfolded_trihedral::UnfoldingScene::P;
PointTable<unfolded_trihedral::SegmentScene::PointCount> unfolded_trihedral::SegmentScene::P;

namespace {

// The points of the two scenes, each in a table of its own (ch01.h): the
// unfolding and the three-plane drawing of AB.
namespace UnfoldingScene = unfolded_trihedral::UnfoldingScene;
namespace SegmentScene = unfolded_trihedral::SegmentScene;
using unfolded_trihedral::Frame::MongeTick;
using unfolded_trihedral::Frame::Origin;
using unfolded_trihedral::Frame::PlaneSide;

// Free design points: the frame, the link lines, the labels.
const View v(DesignUnits);

// The quantities of the drawing, read back from the scene's table when a
// step starts, and the points derived from them.
struct Quantities {
    double ox, oy, r;                     // origin and plane side
    double x, y, z;                       // coordinates of A as lengths
    double ex, ey;                        // end of the oblique Y axis
    double ax, ay;                        // A in the trihedral
    double a1x, a1y, a2x, a2y, a3x, a3y;  // its three projections
    double axX, azY;                      // the link lines' feet on X and on Z
    double ayX, ayY;                      // the corner of the link lines of A' and A''' (Y)
    double A1x, A1y;                      // A' on the turned horizontal plane
    double A3x, A3y;                      // A''' on the turned profile plane
};
Quantities CurrentFrame() {
    using namespace UnfoldingScene;
    Quantities f{};
    f.ox = Origin.x;
    f.oy = Origin.y;
    f.r = PlaneSide;
    f.x = P[ALengths].x;
    f.y = P[ALengths].y;
    f.z = P[ALengths].z;
    f.ex = P[YAxisEnd].x;
    f.ey = P[YAxisEnd].y;
    f.ax = P[A].x;
    f.ay = P[A].y;
    f.a1x = P[AHorizontal].x;
    f.a1y = P[AHorizontal].y;
    f.a2x = P[AFrontal].x;
    f.a2y = P[AFrontal].y;
    f.a3x = P[AProfile].x;
    f.a3y = P[AProfile].y;
    f.axX = f.ox - f.x;
    f.azY = f.oy - f.z;
    f.ayX = f.a3x;
    f.ayY = f.a1y;
    f.A1x = f.ox - f.x;
    f.A1y = f.oy + f.y;
    f.A3x = f.ox + f.y;
    f.A3y = f.oy - f.z;
    return f;
}

// The three plane letters П with their subscripts at design offsets from a
// corner of their planes.
struct PlaneName {
    Pt corner;
    double lx, ly;  // the letter's offset
    double sx, sy;  // its subscript's
    const char* sub;
};
void PlaneLetters(const PlaneName* names, int n) {
    LabelFont(25, Times, Regular);
    for (int i = 0; i < n; ++i) v.Label(names[i].corner, names[i].lx, names[i].ly, "П");
    ReleaseFont();
    LabelFont(18, Times, Regular);
    for (int i = 0; i < n; ++i) v.Label(names[i].corner, names[i].sx, names[i].sy, names[i].sub);
    ReleaseFont();
}

// The turn of the horizontal plane about the X axis.
void TurnHorizontalPlane() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    const double axx = f.ox - f.x;
    double angle = -1.2;
    const double angleStep = 0.015 * Pi;
    while (angle <= 0.376) {
        const Crossings onTurnPath = EllipsePointPair({f.ox, f.oy}, 1.07 * f.r, 0.33 * f.r, 7.894, angle);
        const double px = onTurnPath.a.x, py = onTurnPath.a.y;
        P[TurnedPoint].x = f.ox + (px - f.ox) * f.y / f.r;
        P[TurnedPoint].y = f.oy + (py - f.oy) * f.y / f.r;
        const double mx = P[TurnedPoint].x - f.x, my = P[TurnedPoint].y;
        Select(ThickPen(Red));
        v.Line(Pt{f.ox, f.oy}, Pt{px, py});
        v.Line(Pt{f.ox, f.oy}, Pt{f.ex, f.ey});
        v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{mx, my}}, 3);
        v.Line(Pt{px, py}, Pt{px - f.r, py});
        v.Line(Pt{px - f.r, py}, Pt{f.ox - f.r, f.oy});
        Select(ThinPen(Green));
        v.Line(Pt{mx, my}, Pt{P[TurnedPoint].x, P[TurnedPoint].y});
        v.Line(Pt{mx, my}, Pt{axx, f.oy});
        Sleep(8);
        v.Line(ThickPen(White), Pt{f.ox, f.oy}, Pt{px, py});
        v.Dots(ThinPen(White), ColorBrush(White), {Pt{mx, my}}, 3);
        v.Line(Pt{px, py}, Pt{px - f.r, py});
        v.Line(Pt{px - f.r, py}, Pt{f.ox - f.r, f.oy});
        v.Line(Pt{mx, my}, Pt{P[TurnedPoint].x, P[TurnedPoint].y});
        v.Line(Pt{mx, my}, Pt{axx, f.oy});
        angle = angle + angleStep;
    }
    v.Line(ThickPen(Red), Pt{f.ox, f.oy}, Pt{f.ox, f.oy + f.r});
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    v.Line(Pt{f.ox - f.r, f.oy}, Pt{f.ox - f.r, f.oy + f.r});
    v.Line(Pt{f.ox - f.r, f.oy + f.r}, Pt{f.ox, f.oy + f.r});
    Select(ThickPen(Green));
    v.Line(Pt{axx, f.oy + f.y}, Pt{axx, f.oy});
    v.Line(Pt{axx, f.oy + f.y}, Pt{f.ox, f.oy + f.y});
    v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{axx, f.oy + f.y}});
}

// The turn of the profile plane about the Z axis.
void TurnProfilePlane() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    const double azy = f.oy - f.z;
    double angle = Pi / 3 + 0.126;
    const double angleStep = 0.015 * Pi;
    while (angle >= -0.375) {
        const Crossings onTurnPath = EllipsePointPair({f.ox, f.oy}, 1.07 * f.r, 0.33 * f.r, 0.127, angle);
        const double px = onTurnPath.a.x, py = onTurnPath.a.y;
        P[TurnedPoint].x = f.ox + (px - f.ox) * f.y / f.r;
        P[TurnedPoint].y = f.oy + (py - f.oy) * f.y / f.r;
        const double nx = P[TurnedPoint].x, ny = P[TurnedPoint].y - f.z;
        v.Line(ThickPen(Red), Pt{f.ox, f.oy}, Pt{px, py});
        v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{nx, ny}}, 3);
        v.Line(Pt{px, py}, Pt{px, py - f.r});
        v.Line(Pt{px, py - f.r}, Pt{f.ox, f.oy - f.r});
        Select(ThinPen(Green));
        v.Line(Pt{P[TurnedPoint].x, P[TurnedPoint].y}, Pt{nx, ny});
        v.Line(Pt{nx, ny}, Pt{f.ox, azy});
        Sleep(8);
        Select(ThinPen(White));
        Select(ColorBrush(White));
        v.Line(Pt{px, py}, Pt{px, py - f.r});
        v.Line(Pt{px, py - f.r}, Pt{f.ox, f.oy - f.r});
        v.Line(Pt{P[TurnedPoint].x, P[TurnedPoint].y}, Pt{nx, ny});
        v.Line(Pt{nx, ny}, Pt{f.ox, azy});
        v.Dots({Pt{nx, ny}}, 3);
        Select(ThickPen(White));
        v.Line(Pt{f.ox, f.oy}, Pt{px, py});
        angle = angle - angleStep;
    }
    v.Line(ThickPen(Red), Pt{f.ox, f.oy}, Pt{f.ox + f.r, f.oy});
    Select(ThickPen(Green));
    v.Line(Pt{f.ox + f.y, azy}, Pt{f.ox, azy});
    v.Line(Pt{f.ox + f.y, azy}, Pt{f.ox + f.y, f.oy});
    v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{f.ox + f.y, azy}});
    v.Line(Pt{f.ox + f.r, f.oy}, Pt{f.ox + f.r, f.oy - f.r});
    v.Line(Pt{f.ox + f.r, f.oy - f.r}, Pt{f.ox, f.oy - f.r});
}

// The scaled ticks and arrows of the three-plane drawing: a tick
// of ten coordinate units is MongeTick design units, nine of them within
// the plane side.
void ScaledAxes() {
    const double R = PlaneSide, ox = Origin.x, oy = Origin.y;
    Select(ThickPen(Blue));
    v.Line(Pt{ox - R, oy}, Pt{ox + R, oy});
    v.Line(Pt{ox, oy - R}, Pt{ox, oy + R});
    Select(ThinPen(Blue));
    v.Path({Pt{ox + R, oy}, Pt{ox + R, oy - R}, Pt{ox - R, oy - R}, Pt{ox - R, oy + R}, Pt{ox, oy + R}});
    v.Path({Pt{ox - R + 12, oy - 3}, Pt{ox - R, oy}, Pt{ox - R + 12, oy + 2}});
    v.Path({Pt{ox + R - 12, oy - 3}, Pt{ox + R, oy}, Pt{ox + R - 12, oy + 2}});
    v.Path({Pt{ox - 3, oy + R - 12}, Pt{ox, oy + R}, Pt{ox + 2, oy + R - 12}});
    v.Path({Pt{ox - 3, oy - R + 12}, Pt{ox, oy - R}, Pt{ox + 2, oy - R + 12}});
    Select(ThickPen(Red));
    for (int k = 1; k <= 9; ++k) {
        const double d = k * MongeTick;
        v.Line(Pt{ox - d, oy - 5}, Pt{ox - d, oy + 5});
        v.Line(Pt{ox + d, oy - 5}, Pt{ox + d, oy + 5});
        v.Line(Pt{ox - 5, oy - d}, Pt{ox + 5, oy - d});
        v.Line(Pt{ox - 5, oy + d}, Pt{ox + 5, oy + d});
    }
}

// The caption and the points of the picture, set at the first step.
void SetUpPicture() {
    using namespace UnfoldingScene;
    SetCaption("   1.3  Эпюр  Монжа");
    P[ALengths].x = 140;
    P[ALengths].y = 110;
    P[ALengths].z = 170;
    const double cos45 = std::cos(Radians(45));
    P[YAxisEnd].x = Origin.x + 0.5 * PlaneSide * cos45;
    P[YAxisEnd].y = Origin.y + 0.5 * PlaneSide * std::sin(Radians(45));
    const double h = 0.5 * P[ALengths].y * cos45;
    P[A].x = Origin.x - P[ALengths].x + h;
    P[A].y = Origin.y + h - P[ALengths].z;
    P[AHorizontal].x = Origin.x - P[ALengths].x + h;
    P[AHorizontal].y = Origin.y + h;
    P[AFrontal].x = Origin.x - P[ALengths].x;
    P[AFrontal].y = Origin.y - P[ALengths].z;
    P[AProfile].x = Origin.x + h;
    P[AProfile].y = Origin.y + h - P[ALengths].z;
}

}  // namespace

namespace {

void PointInTrihedral() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(Blue));
    v.Line(Pt{f.ox - f.r, f.oy}, Pt{f.ox, f.oy});
    v.Line(Pt{f.ox, f.oy}, Pt{f.ox, f.oy - f.r});
    v.Line(Pt{f.ox, f.oy}, Pt{f.ex, f.ey});
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    v.Path({Pt{f.ex, f.ey}, Pt{f.ex, f.ey - f.r}, Pt{f.ox, f.oy - f.r}, Pt{f.ox - f.r, f.oy - f.r},
            Pt{f.ox - f.r, f.oy}, Pt{f.ex - f.r, f.ey}, Pt{f.ex, f.ey}});
    v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{f.ax, f.ay}});
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    v.Label({f.ox, f.oy}, -23, -23, "O");
    v.Label({f.ox - f.r, f.oy}, 7, -23, "X");
    v.Label({f.ox, f.oy - f.r}, -20, 3, "Z");
    v.Label({f.ex, f.ey}, 4, 4, "Y");
    v.Label({f.ax, f.ay}, 10, -25, "A (x, y, z)");
    ReleaseFont();
    const PlaneName names[3] = {{{f.ox - f.r, f.oy - f.r}, 7, 4, 24, 16, "2"},
                                {{f.ex, f.ey - f.r}, 6, -26, 23, -14, "3"},
                                {{f.ex - f.r, f.ey}, -5, 4, 11, 16, "1"}};
    PlaneLetters(names, 3);
    Text1_3Page1();
}

void ThreeProjectionsOfA() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    v.Dots({Pt{f.a2x, f.a2y}}, 3);
    v.Dots({Pt{f.a3x, f.a3y}}, 3);
    v.Dots({Pt{f.a1x, f.a1y}}, 3);
    v.Line(Pt{f.ax, f.ay}, Pt{f.a2x, f.a2y});
    v.Line(Pt{f.ax, f.ay}, Pt{f.a1x, f.a1y});
    v.Line(Pt{f.ax, f.ay}, Pt{f.a3x, f.a3y});
    LabelFont(23, Times, Italic);
    v.Label({f.a2x, f.a2y}, 5, -28, "A'' (x, 0, z)");
    v.Label({f.a3x, f.a3y}, 13, -15, "A''' (0, y, z)");
    v.Label({f.a1x, f.a1y}, 5, 5, "A' (x, y, 0)");
    ReleaseFont();
    Text1_3Page2();
}

void CoordinatePolylines() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(Green));
    v.Line(Pt{f.a1x, f.a1y}, Pt{f.ayX, f.ayY});
    v.Line(Pt{f.ayX, f.ayY}, Pt{f.a3x, f.a3y});
    v.Line(Pt{f.a3x, f.a3y}, Pt{f.ox, f.azY});
    v.Line(Pt{f.ox, f.azY}, Pt{f.a2x, f.a2y});
    v.Line(Pt{f.a2x, f.a2y}, Pt{f.axX, f.oy});
    v.Line(Pt{f.axX, f.oy}, Pt{f.a1x, f.a1y});
    v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{f.a2x, f.a2y}, Pt{f.a3x, f.a3y}, Pt{f.a1x, f.a1y}});
}

void ProjectionsOnly() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    WhiteRect(f.ax - 10, f.ay - 25, f.ax + 100, f.ay + 5);
    Select(ThickPen(White));
    v.Line(Pt{f.ax, f.ay}, Pt{f.a2x, f.a2y});
    v.Line(Pt{f.ax, f.ay}, Pt{f.a1x, f.a1y});
    v.Line(Pt{f.ax, f.ay}, Pt{f.a3x, f.a3y});
    v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{f.a2x, f.a2y}, Pt{f.a3x, f.a3y}, Pt{f.a1x, f.a1y}});
    Select(ThickPen(DarkBlue));
    v.Line(Pt{f.ox - f.r, f.oy}, Pt{f.ox, f.oy});
    v.Line(Pt{f.ox, f.oy}, Pt{f.ox, f.oy - f.r});
    v.Line(Pt{f.ox, f.oy}, Pt{f.ex, f.ey});
    Text1_3Page3();
}

void CutAlongY() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(Red));
    v.Line(Pt{f.ox, f.oy}, Pt{f.ex, f.ey});
    Text1_3Page4();
}

void HorizontalPlaneTurned() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Text1_3Page5();
    // The rectangles over the plane letters reach a few units past the
    // subscript, whose digit is wider than its place on 5:4 screens.
    WhiteRect(f.ex - f.r - 6, f.ey + 4, f.ex - f.r + 22, f.ey + 34);
    // Over the label of A' and, two units lower than its cell, the
    // descenders of its letters and brackets.
    WhiteRect(f.a1x + 3, f.a1y + 5, f.a1x + 92, f.a1y + 29);
    v.Dots(ThinPen(White), ColorBrush(White), {Pt{f.a1x, f.a1y}});
    Select(ThickPen(White));
    v.Line(Pt{f.ex, f.ey}, Pt{f.ex - f.r, f.ey});
    v.Line(Pt{f.ex - f.r, f.ey}, Pt{f.ox - f.r, f.oy});
    v.Line(Pt{f.a1x, f.a1y}, Pt{f.ayX, f.ayY});
    v.Line(Pt{f.a1x, f.a1y}, Pt{f.axX, f.oy});
    TurnHorizontalPlane();
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    v.Label({f.A1x, f.A1y}, 5, 5, "A' (x, y, 0)");
    v.Label({f.ox, f.oy + f.r}, -22, -23, "Y");
    ReleaseFont();
    const PlaneName name = {{f.ox - f.r, f.oy + f.r}, 7, -30, 23, -18, "1"};
    PlaneLetters(&name, 1);
}

void ProfilePlaneTurned() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Text1_3Page6();
    Select(ThickPen(White));
    v.Line(Pt{f.ox, f.oy}, Pt{f.ex, f.ey});
    WhiteRect(f.ex + 4, f.ey - f.r - 26, f.ex + 36, f.ey - f.r + 4);
    WhiteRect(f.a3x - 5, f.a3y - 15, f.a3x + 108, f.a3y + 10);
    WhiteRect(f.ex + 2, f.ey + 4, f.ex + 19, f.ey + 34);
    v.Dots(ThinPen(White), ColorBrush(White), {Pt{f.a3x, f.a3y}});
    Select(ThickPen(White));
    v.Line(Pt{f.ex, f.ey}, Pt{f.ex, f.ey - f.r});
    v.Line(Pt{f.ex, f.ey - f.r}, Pt{f.ox, f.oy - f.r});
    v.Line(Pt{f.ayX, f.ayY}, Pt{f.a3x, f.a3y});
    v.Line(Pt{f.a3x, f.a3y}, Pt{f.ox, f.azY});
    TurnProfilePlane();
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    v.Label({f.A3x, f.A3y}, 13, -15, "A''' (0, y, z)");
    v.Label({f.ox + f.r, f.oy}, -20, -23, "Y");
    ReleaseFont();
    const PlaneName name = {{f.ox + f.r, f.oy - f.r}, -31, 4, -14, 16, "3"};
    PlaneLetters(&name, 1);
    Text1_3Page7();
}

void ArcsOfTheTurn() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(Green));
    v.Arc({f.ox, f.oy}, f.y, UprightSlope, 0, FirstToFirst);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    v.RightAngleSign(SignOnAxes{{f.axX, f.oy}, -1, -1, 12, -5, -5}, 2, NoPen, NoBrush);
    v.RightAngleSign(SignOnAxes{{f.ox, f.azY}, -1, -1, 12, -5, -6}, 2, NoPen, NoBrush);
    v.RightAngleSign(SignOnAxes{{f.ox + f.y, f.oy}, 1, -1, 12, 7, -6}, 2, NoPen, NoBrush);
    v.RightAngleSign(SignOnAxes{{f.ox, f.oy + f.y}, -1, 1, 12, -5, 7}, 2, NoPen, NoBrush);
    Select(ThickPen(Blue));
    v.Line(Pt{f.ox, f.oy}, Pt{f.ox, f.oy + f.r});
    v.Line(Pt{f.ox, f.oy}, Pt{f.ox + f.r, f.oy});
    LabelFont(21, Times, Italic);
    v.Label({f.ox - 0.5 * f.x, f.oy}, 0, 0, "x");
    v.Label({f.ox - 0.5 * f.x, f.oy}, 0, -23, "x");
    v.Label({f.ox, f.oy - 0.6 * f.z}, -15, 0, "z");
    v.Label({f.ox, f.oy - 0.6 * f.z}, 9, 0, "z");
    v.Label({f.ox, f.oy + 0.35 * f.y}, -15, 0, "y");
    v.Label({f.ox + 0.5 * f.y, f.oy}, 0, -24, "y");
    ReleaseFont();
}

void MongeLine() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    Select(ThickPen(White));
    v.Arc({f.ox, f.oy}, f.y, UprightSlope, 0, FirstToFirst);
    v.Line(ThickPen(Blue), Pt{f.ox, f.oy}, Pt{f.ox + f.y, f.oy + f.y});
    Select(ThinPen(Red));
    v.Path({Pt{f.ox + 0.6 * f.y, f.oy + 0.6 * f.y}, Pt{f.ox + 130, f.oy + 40}, Pt{f.ox + 252, f.oy + 40}});
    v.Circle(Pt{f.ox + 58, f.oy + 10}, 3);
    v.Arc({f.ox, f.oy}, 30, 1, 0, FirstToFirst);
    Select(ThickPen(Green));
    v.Line(Pt{f.ox, f.oy + f.y}, Pt{f.ox + f.y, f.oy + f.y});
    v.Line(Pt{f.ox + f.y, f.oy}, Pt{f.ox + f.y, f.oy + f.y});
    SelectTextColour(RedText);
    LabelFont(21, Times, Italic);
    v.Label({f.ox, f.oy}, 132, 15, "прямая Монжа");
    v.Label({f.ox, f.oy}, 33, 6, "45");
    ReleaseFont();
    SelectTextColour(BlackText);
}

void ThreePlaneDrawing() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    WhiteRect(f.ox + f.y + 10, f.oy - f.z - 15, f.ox + f.y + 108, f.oy - f.z + 13);
    WhiteRect(f.ox - f.x + 2, f.oy + f.y + 5, f.ox - f.x + 94, f.oy + f.y + 32);
    WhiteRect(f.a2x + 2, f.a2y - 28, f.a2x + 94, f.a2y - 1);
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    v.Label({f.A3x, f.A3y}, 13, -15, "A''' (y, z)");
    v.Label({f.A1x, f.A1y}, 5, 5, "A' (x, y)");
    v.Label({f.a2x, f.a2y}, 5, -28, "A'' (x, z)");
    ReleaseFont();
    Text1_3Page10();
}

void ScaledDrawing() {
    using namespace UnfoldingScene;
    const Quantities f = CurrentFrame();
    ClearScreen();
    ScaledAxes();
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    v.Label({f.ox, f.oy}, 5, 0, "O");
    v.Label({f.ox - f.r, f.oy}, 7, -25, "X");
    v.Label({f.ox, f.oy - f.r}, -20, 3, "Z");
    v.Label({f.ox + f.r, f.oy}, -20, -23, "Y");
    v.Label({f.ox, f.oy + f.r}, -22, -23, "Y");
    ReleaseFont();
    const PlaneName names[3] = {{{f.ox - f.r, f.oy - f.r}, 7, 4, 24, 16, "2"},
                                {{f.ox + f.r, f.oy - f.r}, -31, 4, -14, 16, "3"},
                                {{f.ox - f.r, f.oy + f.r}, 7, -30, 23, -18, "1"}};
    PlaneLetters(names, 3);
    Text1_3Page11();
}

void PointAByCoordinates() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    P[A].x = f.ox - 2 * MongeTick;
    P[A].y = f.oy + 4 * MongeTick;
    P[A].z = f.oy - 6 * MongeTick;
    P[B].x = f.ox - 8 * MongeTick;
    P[B].y = f.oy + 7 * MongeTick;
    P[B].z = f.oy + 2 * MongeTick;
    v.Line(ThickPen(Green), Pt{P[A].x, P[A].y}, Pt{P[A].x, P[A].z});
    v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{P[A].x, P[A].y}, Pt{P[A].x, P[A].z}});
    Select(ThickPen(Red));
    v.Line(Pt{P[A].x, f.oy + 5}, Pt{P[A].x, f.oy - 5});
    LabelFont(19, Times, Italic);
    v.Label({P[A].x, P[A].y}, -23, 7, "A'(20, 40)");
    v.Label({P[A].x, P[A].z}, -35, -23, "A'' (20, 60)");
    ReleaseFont();
}

void PointBByCoordinates() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    v.Line(ThickPen(Green), Pt{P[B].x, P[B].y}, Pt{P[B].x, P[B].z});
    Select(ThinPen(Blue));
    v.Dots({Pt{P[B].x, P[B].y}}, 3);
    v.Dots({Pt{P[B].x, P[B].z}}, 3);
    Select(ThickPen(Red));
    v.Line(Pt{P[B].x, f.oy + 5}, Pt{P[B].x, f.oy - 5});
    LabelFont(19, Times, Italic);
    v.Label({P[B].x, P[B].y}, -35, 7, "B' (80, 70)");
    v.Label({P[B].x, P[B].z}, 5, 3, "B'' (80, −20)");
    ReleaseFont();
}

void SegmentAB() {
    using namespace SegmentScene;
    Select(ThickPen(Blue));
    v.Line(Pt{P[B].x, P[B].y}, Pt{P[A].x, P[A].y});
    v.Line(Pt{P[B].x, P[B].z}, Pt{P[A].x, P[A].z});
    Text1_3Page12();
}

// C, where AB meets the frontal plane: its frontal projection on
// the axis X at the design y axisY, and its horizontal one.
struct PointC {
    double x, planY;
};
PointC CrossingOfFrontalPlane(double axisY) {
    using namespace SegmentScene;
    const double frontSlope = (P[B].z - P[A].z) / (P[B].x - P[A].x);
    const double x = P[A].x + (axisY - P[A].z) / frontSlope;
    const double planSlope = (P[B].y - P[A].y) / (P[B].x - P[A].x);
    return {x, P[A].y + (x - P[A].x) * planSlope};
}

void CrossingC() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    const PointC c = CrossingOfFrontalPlane(f.oy);
    v.Line(ThickPen(White), Pt{P[B].x, P[B].z}, Pt{P[A].x, P[A].z});
    v.Line(ThickPen(Blue), Pt{c.x, f.oy}, Pt{P[A].x, P[A].z});
    v.Line(DashedPen(Blue), Pt{c.x, f.oy}, Pt{P[B].x, P[B].z});
    v.Dots(ThinPen(Blue), ColorBrush(White), {Pt{c.x, f.oy}, Pt{P[B].x, P[B].z}});
    LabelFont(19, Times, Italic);
    v.Label({c.x, f.oy}, -14, -22, "C''");
    ReleaseFont();
    Text1_3Page13();
}

void HiddenPartDashed() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    const PointC c = CrossingOfFrontalPlane(f.oy);
    v.Line(ThickPen(White), Pt{P[B].x, P[B].y}, Pt{P[A].x, P[A].y});
    v.Line(ThickPen(Blue), Pt{c.x, c.planY}, Pt{P[A].x, P[A].y});
    v.Line(DashedPen(Blue), Pt{c.x, c.planY}, Pt{P[B].x, P[B].y});
    v.Line(ThickPen(Green), Pt{c.x, f.oy}, Pt{c.x, c.planY});
    v.Dots(ThinPen(Blue), ColorBrush(White), {Pt{c.x, f.oy}, Pt{c.x, c.planY}, Pt{P[B].x, P[B].y}});
    LabelFont(19, Times, Italic);
    v.Label({c.x, c.planY}, 2, 0, "C'");
    v.Label({P[B].x, P[B].z}, 5, 3, "B'' (80, −20)");
    ReleaseFont();
}

void ProfileProjectionsOfAB() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    P[AProfile].y = f.ox + 4 * MongeTick;
    P[BProfile].y = f.ox + 7 * MongeTick;
    v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{P[AProfile].y, P[A].z}});
    v.Dots(ThinPen(Blue), ColorBrush(White), {Pt{P[BProfile].y, P[B].z}});
    LabelFont(19, Times, Italic);
    v.Label({P[AProfile].y, P[A].z}, -35, -22, "A''' (40, 60)");
    v.Label({P[BProfile].y, P[B].z}, 11, -16, "B''' (70, −20)");
    ReleaseFont();
}

void ProfileSegment() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    const double profileSlope = (P[B].z - P[A].z) / (P[BProfile].y - P[AProfile].y);
    const double traceX = P[AProfile].y + (f.oy - P[A].z) / profileSlope;
    v.Line(ThickPen(Blue), Pt{P[AProfile].y, P[A].z}, Pt{traceX, f.oy});
    v.Line(DashedPen(Blue), Pt{traceX, f.oy}, Pt{P[BProfile].y, P[B].z});
    v.Dots(ThinPen(Blue), ColorBrush(White), {Pt{P[BProfile].y, P[B].z}, Pt{traceX, f.oy}});
    LabelFont(19, Times, Italic);
    v.Label({traceX, f.oy}, 0, -22, "C'''");
    ReleaseFont();
}

void ProfileLinkOfAnEnd() {
    using namespace SegmentScene;
    const Quantities f = CurrentFrame();
    const int i = StepRepeat() == 0 ? A : B;
    const double px3 = P[i == A ? AProfile : BProfile].y;
    v.Path(ThickPen(Green), {Pt{P[i].x, P[i].y}, Pt{f.ox, P[i].y}, Pt{px3, f.oy}, Pt{px3, P[i].z}, Pt{P[i].x, P[i].z}});
    Select(ThickPen(Red));
    v.Line(Pt{f.ox - 5, P[i].y}, Pt{f.ox + 5, P[i].y});
    v.Line(Pt{px3, f.oy - 5}, Pt{px3, f.oy + 5});
    v.Line(Pt{f.ox - 5, P[i].z}, Pt{f.ox + 5, P[i].z});
    if (i == A) {
        v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{px3, P[i].z}, Pt{P[i].x, P[i].y}, Pt{P[i].x, P[i].z}});
    } else {
        v.Dots(ThinPen(Blue), ColorBrush(White), {Pt{px3, P[i].z}, Pt{P[i].x, P[i].y}, Pt{P[i].x, P[i].z}});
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
    if (StepDue(Steps) == PointInTrihedral) SetUpPicture();
    RunStep(Steps);
}

// ------------------------------------------------------------- text pages

namespace {

constexpr Banded Body21Rule = FixedHeight(21);
constexpr Banded BodyHRule = HeightAbove165(21, 20);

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
    {410, 470, BlackText, {{RunFont::Body, 0, "странстве (т.е. найти числовые значения"},
                           {RunFont::Italic, 5, "x, y, z"},
                           {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page8 = {.height = BodyHRule,
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .shift = ShiftAbove165(-5),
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
    {410, 510, BlackText, {{RunFont::Italic, 0, "x, y, z > 0,"},
                           {RunFont::Body, 5, "так как декартов координатный трёх-"}}},
};
// clang-format on
const PageDescription Page9 = {.height = BodyHRule,
                               .colour = BlackText,
                               .lines = Page9Lines,
                               .shift = ShiftAbove165(-5),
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
    {410, 390, BlackText, {{RunFont::Body, 0, "x, y, z > 0,"},
                           {RunFont::Body, 5, "так как декартов координатный трёх-"}}},
};
// clang-format on
const PageDescription Page10 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = Page10Lines,
                                .shift = ShiftAbove165(-5),
                                .setsTextFontHeight = true,
                                .setLines = Page10Positive};
MORLIN_PAGE("1.3", Page10);

const TextLine Page11Lines[] = {
    {425, 370, "Точки с отрицательными координатами можно"},
    // (a unit left of the column, so that its hyphen ends left of the margin)
    {409, 390, "изображать на эпюре. Построим, например, отре-"},
    {410, 410, "зок  AB, если  A(20, 40, 60) и B(80, 70, −20), учи-"},
    {410, 430, "тывая, что направление положительного отсчёта"},
    {410, 450, "от  начала  вдоль  координатной оси показывает"},
    {410, 470, "стрелка."},
};
const PageDescription Page11 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = Page11Lines,
                                .shift = ShiftAbove165(-10),
                                .title = {550, 340, "Эпюр Монжа", 27, BlackText},
                                .setsTextFontHeight = true};
MORLIN_PAGE("1.3", Page11);

const TextLine Page2Lines[] = {
    {440, 410, "A', A'', A'''  – ортогональные проекции точ-"},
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
    {435, 412, "Удалим  изображение  точки  A,  сохранив"},
    {410, 432, "изображения  её  проекций  A',  A'',  A'''."},
};
const PageDescription Page3 = {.height = Body21Rule, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("1.3", Page3);

const TextLine Page4Lines[] = {{435, 454, "Выполним  разрез  вдоль  оси  Y."}};
const PageDescription Page4 = {.height = Body21Rule, .colour = BlackText, .lines = Page4Lines};
MORLIN_PAGE("1.3", Page4);

// The turn of the horizontal plane: the subscripts of its two П follow the
// letters' ink, and the words or the full stop after them follow the digit.
const TextLine Page5Lines[] = {
    {430, 370, "Выполним  разрез  вдоль  оси  Y."},
    {430, 412, "круг оси  X  до совмещения  с  фронтальной"},
};
constexpr SetFont PlaneIndex = {FixedHeight(16), Times, Regular};
// clang-format off
const SetLine Page5Frontal[] = {
    {430, 392, BlackText, {{RunFont::Body, 0, "Повернём горизонтальную плоскость П"}, {PlaneIndex, 1, "1", 8},
                           {RunFont::Body, 5, "во-"}}},
    {430, 432, BlackText, {{RunFont::Body, 0, "плоскостью П"}, {PlaneIndex, 1, "2", 8}, {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Body21Rule,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setLines = Page5Frontal};
MORLIN_PAGE("1.3", Page5);

const TextLine Page6Lines[] = {
    {430, 474, "оси  Z  до совмещения с фронтальной  плос-"},
};
// clang-format off
const SetLine Page6Frontal[] = {
    {430, 454, BlackText, {{RunFont::Body, 0, "Повернём профильную плоскость П"}, {PlaneIndex, 1, "3", 8},
                           {RunFont::Body, 5, "вокруг"}}},
    {430, 494, BlackText, {{RunFont::Body, 0, "костью П"}, {PlaneIndex, 1, "2", 8}, {RunFont::Body, 1, "."}}},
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
    if (TextHidden) return;
    WhiteToBottomRight(405, 370);
    PrintPage(Page3);
}

void Text1_3Page4() { PrintPage(Page4); }

void Text1_3Page5() {
    if (TextHidden) return;
    WhiteToBottomRight(405, 370);
    PrintPage(Page5);
}

void Text1_3Page6() { PrintPage(Page6); }

void Text1_3Page7() { PrintPage(Page7); }

void Text1_3Page8() {
    if (TextHidden) return;
    WhiteToBottomRight(405, 370);
    PrintPage(Page8);
}

void Text1_3Page9() { PrintPage(Page9); }

void Text1_3Page10() {
    if (TextHidden) return;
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
    {.height = BodyHRule, .colour = BlackText, .lines = HiddenProjections, .shift = ShiftAbove165(-10)},
};
const PageDescription Page12 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = Page12Lines,
                                .shift = ShiftAbove165(-10),
                                .blocks = Page12Runs,
                                .setsTextFontHeight = true};
MORLIN_PAGE("1.3", Page12);

// The page on the segment that crosses П1: the paragraph raised, then the
// segment's lines; the words after the subscript follow its ink.
const TextLine Page13Lines[] = {
    {430, 490, "На рис. в точке C(C', C'') отрезок AB пересека-"},
    {410, 530, "венно здесь все его проекции – штриховые."},
};
const PageBlock Page13Runs[] = {
    {.height = BodyHRule, .colour = BlackText, .lines = Page13Lines, .shift = ShiftAbove165(-10)},
};
// clang-format off
const SetLine Page13Crossing[] = {
    {410, 510, BlackText, {{RunFont::Body, 0, "ет плоскость П"},
                           {SetFont(FixedHeight(16), Times, Regular), 1, "1", 9},
                           {RunFont::Body, 1, ",  скрываясь  за ней.  Соответст-"}}},
};
// clang-format on
const PageDescription Page13 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = HiddenParagraphOnPage13.lines,
                                .shift = ShiftAbove165(-10),
                                .blocks = Page13Runs,
                                .setsTextFontHeight = true,
                                .setLines = Page13Crossing};
MORLIN_PAGE("1.3", Page13);
}  // namespace

void Text1_3Page12() {
    if (TextHidden) return;
    // From a unit left of the column, where the previous page's second line
    // begins.
    WhiteToBottomRight(399, 370);
    PrintPage(Page12);
}

void Text1_3Page13() {
    if (TextHidden) return;
    WhiteToBottomRight(400, 370);
    PrintPage(Page13);
}
