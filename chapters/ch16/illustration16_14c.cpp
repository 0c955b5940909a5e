// Illustration 16.14, the half-column with a rectangular abacus (steps
// 19-34): the column's own shadow where the rays touch it, its shadow on
// the wall, the shadow of the abacus on the column (an arc of a circle
// found from the tangent ray 2-1-3), the abacus's shadow on the wall and the
// shadow of its corner A on the column, then a clean drawing of them all.
#include "chapters/ch16/ch16_14.h"

#include <algorithm>
#include <cmath>
#include "kit/drawing.h"

// The scene is written in the words of practice (frame.h).
namespace practice {
namespace {

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(8);
constexpr Brush OwnBrush = MidGreyBrush;

void ColumnPoints() {
    const double s = 2.0;
    RadiusR = 50 * s;
    d.Set(0, 20, 510);
    d.Set(1, tx[0], ty[0] - 60 * s);
    d.Set(14, tx[0] + 90 * s, ty[1]);
    d.Set(2, tx[0], ty[1] - 20 * s);
    d.Set(3, tx[1] + 25 * s, ty[1]);
    // The abacus's front 25 screen units (not 25 s) beyond the column.
    d.Set(4, tx[3], ty[1] + RadiusR + 25 * Sy());
    d.Set(5, tx[14] + RadiusR + 15 * s, ty[4]);
    d.Set(10, tx[14] - RadiusR, ty[2] - 10 * s);
    d.Set(11, tx[14] + RadiusR, ty[10]);
    d.Set(12, tx[10], ty[10] - 120 * s);
    d.Set(13, tx[3], ty[12] - 25 * s);
    d.Set(15, tx[5], ty[5]);
    const double c = std::cos(Pi / 4), sn = std::sin(Pi / 4);
    d.Set(20, tx[14] + RadiusR * c - 1, ty[1] + RadiusR * sn - 1);
    d.Set(21, tx[20] + (ty[20] - ty[1]), ty[1]);
    d.Set(22, tx[20] - (ty[4] - ty[20]), ty[4]);
    d.Set(23, tx[20], ty[12] + (tx[20] - tx[22]));
    const double dx = tx[23] - tx[14];
    d.Set(24, tx[14], ty[23] + ClampedRoot(RadiusR * RadiusR - dx * dx) - 2);
    const Crossings hits = IntersectLineCircle(tx[24], ty[24], RadiusR, tx[3], ty[12], 1);
    d.Set(25, hits.a.x, hits.a.y);
    d.Set(26, tx[10], ty[12] + (tx[10] - tx[3]));
    const Pt meet = IntersectLines(tx[5], ty[5], -1, 0, ty[1], 0);
    d.Set(27, meet.x, ty[12] + (meet.x - tx[5]));
    d.Set(28, tx[27], ty[27] - (ty[12] - ty[13]));
    const Crossings hits2 = IntersectLineCircle(tx[14], ty[1], RadiusR, tx[4], ty[4], -1);
    d.Set(29, tx[25], hits2.a.y);
    CopyTableToDevice(0, 99);
}

// The plan's circle K of the column about (T14.x, T1.y) and its ends on
// the wall line.
Pt CentreK() { return DeviceXY(14, 1); }
void FrontHalfK() { DrawArc(CurveBox::AboutDevice(CentreK(), Sx(RadiusR), Sy(RadiusR)), DeviceXY(10, 1), DeviceXY(11, 1)); }

// The wall's band from x 20 to T27.x + 10 and the column's half-disc.
void TraceColumnSection() {
    const Pt end = ShiftedBy(DeviceXY(27, 1), 10, 0), back = {end.x, DevicePt(2).y};
    TraceClosed({DeviceXY(0, 1), DeviceXY(10, 1)});
    FrontHalfK();
    TraceClosed({DeviceXY(11, 1), end, back, DevicePt(2), DeviceXY(0, 1)});
}

// The plan lines, the abacus's plan, the column's contours and the
// abacus's front face, white.
void Column() {
    Line(OutlinePen, DeviceXY(0, 1), DeviceXY(10, 1));
    FrontHalfK();
    Line(DeviceXY(11, 1), ShiftedBy(DeviceXY(27, 1), 10, 0));
    Path({DevicePt(3), DeviceXY(3, 4), DevicePt(5), DeviceXY(5, 1)});
    Line(DevicePt(10), DeviceXY(10, 12));
    Line(DevicePt(11), DeviceXY(11, 12));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(DevicePt(13).x), Trunc(DevicePt(12).y), Trunc(DevicePt(15).x), Trunc(DevicePt(13).y));
}

void AxisAndStroke() {
    Line(CentrePen, ShiftedBy(DeviceXY(14, 4), 0, 5), ShiftedBy(DeviceXY(14, 13), 0, -5));
    const Pt c = CentreK();
    Line(AxisPen, {c.x - Sx(10), c.y}, {c.x + Sx(10), c.y});
}

// The shadows on the wall: right of the column, and under the abacus's
// left overhang.
void WallShadows() {
    PolygonOf({{DevicePt(14).x + Sx(RadiusR), DevicePt(10).y}, {DevicePt(14).x + Sx(RadiusR), DevicePt(12).y}, DeviceXY(5, 12), DeviceXY(5, 13), DevicePt(28), DeviceXY(28, 27),
             DeviceXY(21, 27), DeviceXY(21, 10)});
    PolygonOf({DeviceXY(3, 12), DeviceXY(10, 26), DeviceXY(10, 12)});
}

// The shadows on the column: the own shadow right of 1'' with the band
// under the abacus, its lit part under the arc from A* to 1'' taken back.
void ColumnShadows(Pen pen) {
    Select(pen);
    Select(OwnBrush);
    PolygonOf({DeviceXY(20, 10), DevicePt(23), DevicePt(25), DeviceXY(10, 26), DeviceXY(10, 12), DeviceXY(11, 12), DeviceXY(11, 10)});
    Select(ErasePen);
    Select(ColorBrush(14));
    DrawPie(CurveBox::AboutDevice(DevicePt(24), Sx(RadiusR), Sy(RadiusR)), DevicePt(23), DevicePt(25));
}

void ShadowOfA() {
    Labels(18, 3, {LabelNear(DevicePt(25), -3, 4, "A*")});
    Labels(13, 0, {LabelNear(DevicePt(25), 7, 14, "2")});
}

// Entry into := the point t of the way from (ax, ay) to (bx, by): an
// arrow's tip on the ray between them.
void Tip(int into, double ax, double bx, double ay, double by, double t = 0.6) {
    d.Set(into, (1 - t) * ax + t * bx, (1 - t) * ay + t * by);
}

}  // namespace

void Step19() {
    ColumnPoints();
    ClearScreen();
    Hatch(TraceColumnSection);
    Column();
    AxisAndStroke();
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(13, 12), DeviceXY(15, 12), DeviceXY(15, 13), DeviceXY(3, 4), DeviceXY(3, 1), DevicePt(5), DeviceXY(5, 1)});
    Labels(18, 3, {LabelNear(DeviceXY(13, 12), 8, -22, "A'' = B''"), LabelNear(DeviceXY(15, 12), -65, -22, "C'' = D''"), LabelNear(DeviceXY(15, 13), -15, -20, "E''"),
             LabelNear(DeviceXY(3, 4), -21, -9, "A'"), LabelNear(DeviceXY(3, 1), -20, 4, "B'"), LabelNear(DeviceXY(5, 4), 7, -2, "C '")});
    Text16_14Page5();
}

void Step20() {
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(20)});
    Labels(16, 0, {LabelNear(DevicePt(20), 8, -3, "1'")});
}

void Step21() {
    Line(LinkPen, DevicePt(20), ShiftedBy(DevicePt(20), 0, -40));
    Line(BuildPen, DeviceXY(20, 10), DeviceXY(20, 12));
    Select(RayPen);
    Dots({DevicePt(20)});
}

void Step22() {
    Line(DevicePt(20), DevicePt(22));
    Dots({DevicePt(22)});
    Labels(16, 0, {LabelNear(DevicePt(22), 2, 4, "2'")});
}

void Step23() {
    Line(LinkPen, DevicePt(22), ShiftedBy(DevicePt(22), 0, -30));
    Line(DeviceXY(22, 12), ShiftedBy(DeviceXY(22, 12), 0, 30));
    Select(RayPen);
    Dots({DevicePt(22), DeviceXY(22, 12)});
    Labels(16, 0, {LabelNear(DeviceXY(22, 12), 2, -20, "2''")});
}

void Step24() {
    Line(DeviceXY(22, 12), DevicePt(23));
    Dots({DevicePt(23)});
    Labels(16, 0, {LabelNear(DevicePt(23), -20, -2, "1''")});
}

void Step25() {
    Select(BuildPen);
    DrawEllipseArcBetweenSlopes(DevicePt(24).x, DevicePt(24).y, Sx(RadiusR), Sy(RadiusR), 0, 0, FirstToSecond);   // its upper half
    Select(RayPen);
    Dots({DevicePt(23)});
}

void Step26() {
    Line(DevicePt(20), DevicePt(21));
    Dots({DevicePt(21)});
    Labels(16, 0, {LabelNear(DevicePt(21), 4, 3, "3'")});
    Text16_14Page6();
}

void Step27() {
    Line(LinkPen, DevicePt(21), ShiftedBy(DevicePt(21), 0, -41));
    Line(BuildPen, DeviceXY(21, 10), ShiftedBy(DeviceXY(21, 12), 0, 20));
    Select(RayPen);
    Dots({DevicePt(21)});
}

void Step28() {
    Line(DevicePt(23), DeviceXY(21, 27));
    Dots({DeviceXY(21, 27)});
    Labels(16, 0, {LabelNear(DeviceXY(21, 27), 8, 4, "3''")});
}

void Step29() {
    Line(DeviceXY(5, 12), DevicePt(27));
    Line(DevicePt(5), DeviceXY(27, 1));
    Line(DeviceXY(5, 13), DevicePt(28));
    Line(LinkPen, DeviceXY(27, 1), ShiftedBy(DeviceXY(27, 1), 0, -35));
    Line(DevicePt(27), ShiftedBy(DevicePt(27), 0, 25));
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(5, 12), DevicePt(5), DeviceXY(5, 13)});
    Dots(ThinPen(9), ColorBrush(9), {DeviceXY(27, 1), DevicePt(27), DevicePt(28)});
    Labels(18, 3, {LabelNear(DevicePt(28), -15, -37, "E*"), LabelNear(DevicePt(27), -25, 5, "C*")});
    Labels(13, 0, {LabelNear(DevicePt(28), -5, -27, "2"), LabelNear(DevicePt(27), -15, 15, "2")});
}

void Step30() { Path(BuildPen, {DeviceXY(5, 13), DevicePt(28), DevicePt(27), DeviceXY(21, 27)}); }

void Step31() {
    Line(RayPen, DeviceXY(3, 12), DevicePt(25));
    Line(DeviceXY(3, 4), DeviceXY(25, 29));
    Dots({DevicePt(25), DeviceXY(25, 29)});
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(3, 4)});
    ShadowOfA();
    Text16_14Page7();
}

void Step32() {
    Select(ThinPen(7));
    Select(CastBrush);
    WallShadows();
    Line(RayPen, DeviceXY(3, 12), DevicePt(25));
    Line(DeviceXY(5, 12), DevicePt(27));
    Line(DevicePt(5), DeviceXY(27, 1));
    Line(DevicePt(23), DeviceXY(21, 27));
    Dots(ThinPen(9), ColorBrush(9), {DeviceXY(21, 27), DevicePt(25), DeviceXY(27, 1), DevicePt(28)});
    Dots(ThinPen(4), ColorBrush(14), {DeviceXY(3, 12), DeviceXY(3, 4), DeviceXY(5, 12), DeviceXY(5, 13)});
}

void Step33() {
    ColumnShadows(AxisPen);
    AxisAndStroke();
    Line(OutlinePen, DevicePt(11), DeviceXY(11, 12));
    Line(DevicePt(10), DeviceXY(10, 12));
    Tip(30, tx[22], tx[21], ty[12], ty[27], 0.88);
    Tip(31, tx[20], tx[21], ty[20], ty[1]);
    Tip(32, tx[5], tx[27], ty[12], ty[27]);
    Tip(33, tx[5], tx[28], ty[13], ty[28]);
    Tip(34, tx[5], tx[27], ty[4], ty[1]);
    Tip(35, tx[3], tx[25], ty[12], ty[25], 0.4);
    Tip(36, tx[3], tx[25], ty[4], ty[29]);
    Select(RayPen);
    Select(ColorBrush(9));
    Line(DeviceXY(22, 12), DeviceXY(21, 27));
    Line(DeviceXY(5, 13), DevicePt(28));
    Line(DeviceXY(3, 12), DevicePt(25));
    const struct {
        int tip;
        double k;
    } arrows[] = {{30, 1}, {31, -1}, {32, 1}, {33, 1}, {34, -1}, {35, 1}, {36, -1}};
    for (const auto& a : arrows) DrawCircleNeedle(tx[a.tip], ty[a.tip], 17, a.k, 0);
    Dots({DeviceXY(21, 27), DevicePt(23), DeviceXY(22, 12), DevicePt(25)});
    ShadowOfA();
    Labels(16, 0, {LabelNear(DevicePt(23), -20, -2, "1''")});
}

void Step34() {
    ClearScreen();
    Select(ThinPen(7));
    Select(CastBrush);
    WallShadows();
    ColumnShadows(ThinPen(8));
    Hatch(TraceColumnSection);
    Column();
    AxisAndStroke();
    Text16_14Page5();
    Text16_14Page6();
    Text16_14Page7();
}

}  // namespace practice
