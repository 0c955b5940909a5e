// Illustration 16.14, the half-column with a half-cylindrical abacus
// (steps 35-59): the column's own shadow and its shadow on the wall by the
// tangent ray 3-1-2; the shadow of the abacus's lower edge on the column by
// reverse rays from points of the column back to the edge; the abacus's
// shadow on the wall left of the column; its own shadow (point 4) and the
// shadows of its lower and upper edges on the wall by direct rays; then
// every shadow filled.
#include "chapters/ch16/ch16_14.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "kit/drawing.h"

// The scene is written in the words of practice (frame.h).
namespace practice {
namespace {

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(8);
constexpr Brush OwnBrush = MidGreyBrush;

// The column's radius R and the abacus's Ra, both about (T14.x, T1.y) in
// the plan: the circles K and Ka.
double AbacusRadius;
// The reverse rays'
// angle on the column and its step; the edge point of the direct rays and
// its step; the passes over a repeated step (design units, radians).
double RayAngle, AngleStep, EdgeX, EdgeStep;
int RepeatedPasses;

// The shadow contours, in device pixels.  On the column: the shadow of the
// abacus's lower edge from A'' to 1'' (step 45), then the corners that close
// the column's shaded part and the first point again (step 57).
std::array<POINT, 142> ColumnShadow;
// On the wall right of the column: the lower edge's shadow from 3'' to two
// steps beyond 4 (step 52), its last point moved to 5'' at step 58; the
// upper edge's shadow from 5'' to the abacus's upper right corner (step 55);
// the corners that close it and the first point again (step 58).
std::array<POINT, 109> WallShadow;
constexpr int UpperEdgeFirst = 83;
// On the wall left of the column: the abacus's shadow from the column's
// contour to the abacus's end (step 47), the corner under the contour and
// the first point again (step 58).
std::array<POINT, 8> LeftWallShadow;
// The device y of A'', where the abacus's shadow crosses the column's left
// contour (step 44).
int AFrontY;
// The abacus's own shadow right of 4 on its front face (step 57).
std::array<POINT, 4> AbacusShadedFace;

void AbacusPoints() {
    const double s = 2.1;
    RadiusR = 50 * s;
    AbacusRadius = 80 * s;
    d.Set(0, 20, 490);
    d.Set(1, tx[0], ty[0] - 60 * s);
    d.Set(14, tx[0] + 90 * s, ty[1]);
    d.Set(2, tx[14] + RadiusR + 70 * s, ty[1] - 15 * s);
    d.Set(4, tx[14], ty[1] + AbacusRadius);
    d.Set(10, tx[14] - RadiusR, ty[2] - 8 * s);
    d.Set(11, tx[14] + RadiusR, ty[10]);
    d.Set(12, tx[10], ty[10] - 110 * s);
    d.Set(13, tx[14] - AbacusRadius, ty[12] - 25 * s);
    d.Set(15, tx[14] + AbacusRadius, ty[13]);
    const double c = std::cos(Pi / 4), sn = std::sin(Pi / 4);
    d.Set(20, tx[14] + RadiusR * c, ty[1] + RadiusR * sn);
    d.Set(21, tx[20] + (ty[20] - ty[1]), ty[1]);
    d.Set(22, tx[20] - (ty[4] - ty[20]), ty[4]);
    d.Set(23, tx[20], ty[12] + (tx[20] - tx[22]) + 1);
    d.Set(24, tx[21], ty[12] + (tx[21] - tx[22]) + 1);
    d.Set(25, tx[14] + AbacusRadius * c, ty[1] + AbacusRadius * sn);
    d.Set(26, tx[25] + (ty[25] - ty[1]), ty[1]);
    d.Set(27, tx[26], ty[12] + (tx[26] - tx[25]));
    d.Set(28, tx[27], ty[27] - (ty[12] - ty[13]));
    CopyTableToDevice(0, 99);
}

// The abacus's edge point that shades the point (x, y) of the column or
// the wall: the reverse ray of slope -1 meets Ka at its smaller x.
Pt ReverseRay(double x, double y) {
    const Crossings hits = IntersectLineCircle(tx[14], ty[1], AbacusRadius, x, y, -1);
    return hits.a;
}
// The point of the abacus's front arc at the abscissa x, and where its
// plan ray meets the wall line.
double FrontArcY(double x) {
    const double d = x - tx[14];
    return ty[1] + ClampedRoot(AbacusRadius * AbacusRadius - d * d);
}
double WallX(double x) { return x + (FrontArcY(x) - ty[1]); }

// ------------------------------------------------------- the base drawing
Pt CentreK() { return DeviceXY(14, 1); }
void FrontHalf(double r) {
    const Pt c = CentreK();
    DrawArc(CurveBox::AboutDevice(c, Sx(r), Sy(r)), {c.x - Sx(r), c.y}, {c.x + Sx(r), c.y});
}

void TraceAbacusColumnSection() {
    TraceClosed({DeviceXY(0, 1), DeviceXY(10, 1)});
    FrontHalf(RadiusR);
    TraceClosed({DeviceXY(11, 1), DeviceXY(2, 1), DevicePt(2), DeviceXY(0, 2), DeviceXY(0, 1)});
}

void PlanAndContours() {
    Line(OutlinePen, DeviceXY(0, 1), DeviceXY(10, 1));
    FrontHalf(RadiusR);
    Line(DeviceXY(11, 1), DeviceXY(2, 1));
    FrontHalf(AbacusRadius);
}

void AxisAndStroke() {
    Line(CentrePen, ShiftedBy(DeviceXY(14, 4), 0, 5), ShiftedBy(DeviceXY(14, 13), 0, -5));
    const Pt c = CentreK();
    Line(AxisPen, {c.x - Sx(10), c.y}, {c.x + Sx(10), c.y});
}

void Contours() {
    Line(DevicePt(10), DeviceXY(10, 12));
    Line(DevicePt(11), DeviceXY(11, 12));
}

void AbacusBaseDrawing() {
    ClearScreen();
    Hatch(TraceAbacusColumnSection);
    PlanAndContours();
    Select(ColorBrush(14));
    DrawRectangle(Trunc(DevicePt(13).x), Trunc(DevicePt(12).y), Trunc(DevicePt(15).x), Trunc(DevicePt(13).y));
    Contours();
    AxisAndStroke();
}

// A' on the column's left contour at the wall, and A'' where the abacus's
// shadow crosses that contour (its device y kept at step 44).
Pt APlan() { return DeviceXY(10, 1); }
Pt AFront() { return {DevicePt(10).x, static_cast<double>(AFrontY)}; }

// A link line from p, len design units up (negative) or down.
void LinkLine(Pt p, double len) { Line(p, ShiftedBy(p, 0, len)); }

// --------------------------------------------------------- reverse rays
// The reverse ray from the column's or the wall's point c: its edge point
// Q, the shadow's front y in LastRay, the links, the rays, the arrows
// (radius 12) and the dots.
void ReverseRayFrom(Pt c) {
    const Pt q = ReverseRay(c.x, c.y);
    LastRay = {c.x, q, ty[12] + (c.x - q.x)};
    const double planArrowX = 0.4 * c.x + 0.6 * q.x;
    const double planArrowY = 0.4 * c.y + 0.6 * q.y;
    const double frontArrowX = 0.6 * c.x + 0.4 * q.x;
    const double frontArrowY = 0.4 * ty[12] + 0.6 * LastRay.shadowFrontY;
    const Pt C = Dev(c.x, c.y), Q = Dev(q.x, q.y), qEdge = {Q.x, DevicePt(12).y}, shadow = Dev(c.x, LastRay.shadowFrontY);
    Select(LinkPen);
    LinkLine(Q, -15);
    LinkLine(qEdge, 15);
    LinkLine(C, -15);
    LinkLine(shadow, 15);
    Select(RayPen);
    Line(C, Q);
    Line(qEdge, shadow);
    DrawCircleNeedle(planArrowX, planArrowY, 12, -1, 1);
    DrawCircleNeedle(frontArrowX, frontArrowY, 12, 1, 0);
    Dots({C, Q, qEdge, shadow});
}

// The constructions so far, drawn again on the base drawing.
void LinksAgain() {
    Select(LinkPen);
    LinkLine(DevicePt(20), -15);
    LinkLine(DevicePt(21), -15);
    LinkLine(DevicePt(22), -15);
    LinkLine(DeviceXY(22, 12), 15);
}

void OwnShadowLines() {
    Line(BuildPen, DeviceXY(20, 10), DeviceXY(20, 23));
    Line(DeviceXY(21, 10), DeviceXY(21, 24));
}

void TangentRayLabels() {
    Labels(16, 0, {LabelNear(DevicePt(20), 8, -3, "1'"), LabelNear(DevicePt(21), 4, 3, "2'"), LabelNear(DevicePt(22), 4, 3, "3'"), LabelNear(DeviceXY(22, 12), -4, -18, "3''"),
             LabelNear(DevicePt(23), -20, -2, "1''"), LabelNear(DevicePt(24), 8, 2, "2''")});
    Labels(18, 3, {LabelNear(APlan(), -18, 4, "A'"), LabelNear(AFront(), -24, 2, "A''")});
}

void PointFourLabels() {
    Labels(16, 0, {LabelNear(DevicePt(25), 8, -3, "4'"), LabelNear(DeviceXY(25, 12), -18, -18, "4''"), LabelNear(DeviceXY(25, 13), -12, -18, "4''"),
             LabelNear(DevicePt(26), 4, 3, "5'"), LabelNear(DevicePt(27), -19, -4, "5''"), LabelNear(DevicePt(28), 6, -23, "5''")});
}

// The bars over the names of the upper points 4 and 5.
void Bars() {
    Select(AxisPen);
    Tick(DeviceXY(25, 13), -12, -19, 0, -19);
    Tick(DevicePt(28), 6, -24, 12, -24);
}

// A direct ray from the front arc's point at EdgeX to the wall, from its
// edge at the design y `edge`: the links (the one at the wall `wallLink`
// long), the rays and the dots (the wall's foot too when `footDot`).
void DirectRay(double edge, double wallLink, bool footDot) {
    const double arcY = FrontArcY(EdgeX);
    const double wallX = WallX(EdgeX);
    const double shadowY = edge + (wallX - EdgeX);
    LastRay.fromX = EdgeX;
    LastRay.shadow = {wallX, shadowY};
    const Pt p = Dev(EdgeX, arcY), onEdge = Dev(EdgeX, edge), wall = Dev(wallX, ty[1]),
             f = Dev(wallX, shadowY);
    Select(LinkPen);
    LinkLine(p, -15);
    LinkLine(onEdge, 15);
    LinkLine(wall, -wallLink);
    LinkLine(f, 15);
    Select(RayPen);
    Line(p, wall);
    Line(onEdge, f);
    if (footDot) Dots({p, f, onEdge, wall});
    else Dots({p, f, onEdge});
}

// The drawing so far on the base drawing; the upper edge's curve too when
// `upper`, and the arrows before the bars when `arrows`.
void AllConstructions(bool upper, bool arrows) {
    AbacusBaseDrawing();
    LinksAgain();
    OwnShadowLines();
    Line(DeviceXY(25, 12), DeviceXY(25, 13));
    Line(DeviceXY(26, 27), DeviceXY(26, 28));
    DrawPointPath(LeftWallShadow.data(), 6);
    DrawPointPath(ColumnShadow.data(), 137);
    DrawPointPath(WallShadow.data(), 83);
    if (upper) DrawPointPath(&WallShadow[UpperEdgeFirst], 21);
    UseRays();
    Line(DevicePt(21), DevicePt(22));
    Line(DeviceXY(22, 12), DevicePt(24));
    Line(DevicePt(25), DevicePt(26));
    Line(DeviceXY(25, 12), DevicePt(27));
    Line(DeviceXY(25, 13), DevicePt(28));
    Dots({DevicePt(20), DevicePt(21), DevicePt(22), DeviceXY(22, 12), DevicePt(23), DevicePt(24), APlan(), AFront(), DevicePt(25), DeviceXY(25, 12), DeviceXY(25, 13), DevicePt(26),
           DevicePt(27), DevicePt(28)});
    if (arrows) {
        d.Set(32, 0.4 * tx[20] + 0.6 * tx[21], 0.4 * ty[20] + 0.6 * ty[21]);
        d.Set(33, 0.28 * tx[23] + 0.72 * tx[24], 0.28 * ty[23] + 0.72 * ty[24]);
        d.Set(34, 0.4 * tx[25] + 0.6 * tx[26], 0.4 * ty[25] + 0.6 * ty[26]);
        d.Set(35, 0.4 * tx[25] + 0.6 * tx[27], 0.4 * ty[12] + 0.6 * ty[27]);
        d.Set(36, 0.4 * tx[25] + 0.6 * tx[28], 0.4 * ty[13] + 0.6 * ty[28]);
        DrawCircleNeedle(tx[32], ty[32], 15, -1, 0);
        DrawCircleNeedle(tx[33], ty[33], 15, 1, 0);
        DrawCircleNeedle(tx[34], ty[34], 15, -1, 0);
        DrawCircleNeedle(tx[35], ty[35], 15, 1, 0);
        DrawCircleNeedle(tx[36], ty[36], 15, 1, 0);
    }
    Bars();
    TangentRayLabels();
    PointFourLabels();
    Text16_14Page8();
    Text16_14Page9();
}

// The abacus's own shadow right of 4 on its front face.
void AbacusOwnShadow() {
    DrawPolygon(AbacusShadedFace);
}

}  // namespace

// ------------------------------------------------------------- the steps
void Step35() {
    AbacusPoints();
    AbacusBaseDrawing();
    Text16_14Page8();
}

void Step36() {
    Dots(ThinPen(9), ColorBrush(9), {DevicePt(20)});
    Labels(16, 0, {LabelNear(DevicePt(20), 8, -3, "1'")});
}

void Step37() {
    Line(LinkPen, DevicePt(20), ShiftedBy(DevicePt(20), 0, -43));
    Line(BuildPen, DeviceXY(20, 10), DeviceXY(20, 12));
    Select(RayPen);
    Dots({DevicePt(20)});
}

void Step38() {
    Line(DevicePt(20), DevicePt(21));
    Dots({DevicePt(21)});
    Labels(16, 0, {LabelNear(DevicePt(21), 4, 3, "2'")});
}

void Step39() {
    Line(LinkPen, DevicePt(21), ShiftedBy(DevicePt(21), 0, -41));
    Line(BuildPen, DeviceXY(21, 10), ShiftedBy(DeviceXY(21, 12), 0, 10));
    Select(RayPen);
    Dots({DevicePt(21)});
}

void Step40() {
    Line(DevicePt(20), DevicePt(22));
    Dots({DevicePt(22)});
    Labels(16, 0, {LabelNear(DevicePt(22), 4, 3, "3'")});
}

void Step41() {
    Select(LinkPen);
    LinkLine(DevicePt(22), -15);
    LinkLine(DeviceXY(22, 12), 15);
    Select(RayPen);
    Dots({DevicePt(22), DeviceXY(22, 12)});
    Labels(16, 0, {LabelNear(DeviceXY(22, 12), -4, -18, "3''")});
}

void Step42() {
    Line(DeviceXY(22, 12), DevicePt(24));
    Dots({DevicePt(23), DevicePt(24)});
    Labels(16, 0, {LabelNear(DevicePt(23), -20, -2, "1''"), LabelNear(DevicePt(24), 8, -2, "2''")});
    RepeatedPasses = 0;
    RayAngle = Radians(80);
    AngleStep = Radians(25);
}

// Reverse rays from the column at 80, 105, 130 and 155 degrees.
void Step43() {
    ReverseRayFrom({tx[14] + RadiusR * std::cos(RayAngle), ty[1] + RadiusR * std::sin(RayAngle)});
    if (RepeatedPasses < 3) {
        ++RepeatedPasses;
        HoldStep();
        RayAngle += AngleStep;
    }
}

// The same from the column's left contour at the wall, A'.
void Step44() {
    ReverseRayFrom({tx[14] - RadiusR, ty[1]});
    AFrontY = DevY(LastRay.shadowFrontY);
    Select(ErasePen);
    Select(ColorBrush(14));
    Dot(ShiftedBy(APlan(), 8, -14), 12);
    Labels(18, 3, {LabelNear(APlan(), 2, -22, "A'"), LabelNear(AFront(), -22, 4, "A''")});
}

// The shadow of the abacus's lower edge on the column, from A'' (180
// degrees) to 1'' (45 degrees).
void Step45() {
    double angle = Pi;
    const double angleStep = Pi / 180;
    for (int j = 0; j <= 135; ++j) {
        const double x = tx[14] + RadiusR * std::cos(angle), y = ty[1] + RadiusR * std::sin(angle);
        const Pt q = ReverseRay(x, y);
        ColumnShadow[j] = {DevX(x), DevY(ty[12] + x - q.x)};
        angle -= angleStep;
    }
    ColumnShadow[136] = {DevX(tx[20]), DevY(ty[23])};
    Select(BuildPen);
    DrawPointPath(ColumnShadow.data(), 137);
}

// One reverse ray from the wall between the abacus's end and the column.
void Step46() {
    const Pt w = {tx[14] - (RadiusR + AbacusRadius) / 2, ty[1]};
    const Pt q = ReverseRay(w.x, w.y);
    const Pt W = Dev(w.x, w.y), Q = Dev(q.x, q.y), qEdge = {Q.x, DevicePt(12).y}, F = Dev(w.x, ty[12] + (w.x - q.x));
    Select(LinkPen);
    LinkLine(Q, -20);
    LinkLine(qEdge, 15);
    LinkLine(F, 15);
    LinkLine(W, -15);
    Dots(ThinPen(9), ColorBrush(9), {W, Q});
    Line(Q, W);
    Dots({qEdge}, 2);
    Line(qEdge, F);
    Dots({F}, 2);
}

// The abacus's shadow on the wall left of the column.
void Step47() {
    for (int k = 0; k <= 5; ++k) {
        const double x = tx[10] - k * (tx[10] - tx[13]) / 5;
        const Pt q = ReverseRay(x, ty[1]);
        LeftWallShadow[k] = {DevX(x), DevY(ty[12] + x - q.x)};
    }
    Select(BuildPen);
    DrawPointPath(LeftWallShadow.data(), 6);
    DrawPointPath(ColumnShadow.data(), 137);
}

void Step48() {
    AbacusBaseDrawing();
    LinksAgain();
    OwnShadowLines();
    DrawPointPath(LeftWallShadow.data(), 6);
    DrawPointPath(ColumnShadow.data(), 137);
    UseRays();
    Line(DevicePt(21), DevicePt(22));
    Line(DeviceXY(22, 12), DevicePt(24));
    Dots({DevicePt(20), DevicePt(21), DevicePt(22), DeviceXY(22, 12), DevicePt(23), DevicePt(24), APlan(), AFront()});
    TangentRayLabels();
    Text16_14Page8();
    Text16_14Page9();
}

// The abacus's own shadow: the line through 4 on its front face.
void Step49() {
    Select(LinkPen);
    LinkLine(DevicePt(25), -40);
    LinkLine(DeviceXY(25, 12), 25);
    Line(BuildPen, DeviceXY(25, 12), DeviceXY(25, 13));
    Select(RayPen);
    Dots({DevicePt(25), DeviceXY(25, 12), DeviceXY(25, 13)});
    Select(AxisPen);
    Tick(DeviceXY(25, 13), -12, -19, 0, -19);
    Labels(16, 0, {LabelNear(DevicePt(25), 8, -3, "4'"), LabelNear(DeviceXY(25, 12), -18, -18, "4''"), LabelNear(DeviceXY(25, 13), -12, -18, "4''")});
}

// Its shadow on the wall.
void Step50() {
    Select(LinkPen);
    LinkLine(DevicePt(26), -15);
    LinkLine(DeviceXY(26, 27), 15);
    Line(BuildPen, DeviceXY(26, 27), DeviceXY(26, 28));
    Select(RayPen);
    Line(DevicePt(25), DevicePt(26));
    Line(DeviceXY(25, 12), DevicePt(27));
    Line(DeviceXY(25, 13), DevicePt(28));
    Dots({DevicePt(26), DevicePt(27), DevicePt(28)});
    Select(AxisPen);
    Tick(DevicePt(28), 6, -24, 12, -24);
    Labels(16, 0, {LabelNear(DevicePt(26), 4, 3, "5'"), LabelNear(DevicePt(27), -19, -4, "5''"), LabelNear(DevicePt(28), 6, -23, "5''")});
    RepeatedPasses = 0;
    EdgeStep = (tx[25] - tx[22]) / 4;
    EdgeX = tx[22] + 2 + EdgeStep;
}

// Direct rays from the lower edge between 3 and 4.
void Step51() {
    DirectRay(ty[12], 18, true);
    if (RepeatedPasses < 2) {
        ++RepeatedPasses;
        HoldStep();
        EdgeX += EdgeStep;
    }
}

// The lower edge's shadow on the wall, two steps beyond 4.
void Step52() {
    for (int k = 0; k <= 82; ++k) {
        const double x = tx[22] + k * (tx[25] - tx[22]) / 80, xw = WallX(x);
        WallShadow[k] = {DevX(xw), DevY(ty[12] + xw - x)};
    }
    Select(BuildPen);
    DrawPointPath(WallShadow.data(), 83);
}

void Step53() {
    AllConstructions(false, false);
    RepeatedPasses = 0;
    EdgeStep = (tx[15] - tx[25]) / 5;
    EdgeX = tx[25] + EdgeStep + 6;
}

// Direct rays from the upper edge beyond 4.
void Step54() {
    DirectRay(ty[13], 15, false);
    if (RepeatedPasses < 3) {
        ++RepeatedPasses;
        HoldStep();
        EdgeX += EdgeStep;
    }
}

// The upper edge's shadow on the wall, from T28 to the abacus's upper
// right corner, which touches the wall.
void Step55() {
    POINT* upperEdge = &WallShadow[UpperEdgeFirst];
    upperEdge[0] = PixelPoint(DevicePt(28));
    for (int k = 0; k <= 18; ++k) {
        const double x = tx[25] + k * (tx[15] - tx[25]) / 20, xw = WallX(x);
        upperEdge[1 + k] = {DevX(xw), DevY(ty[13] + xw - x)};
    }
    upperEdge[20] = {DevX(tx[15]), DevY(ty[13])};
    Select(BuildPen);
    DrawPointPath(upperEdge, 21);
}

void Step56() { AllConstructions(true, true); }

// The shadows on the column.
void Step57() {
    const Pt closing[] = {DeviceXY(20, 10), DeviceXY(11, 10), DeviceXY(11, 12), DeviceXY(10, 12)};
    for (int k = 0; k < 4; ++k) ColumnShadow[137 + k] = PixelPoint(closing[k]);
    ColumnShadow[141] = ColumnShadow[0];
    AbacusShadedFace = {PixelPoint(DeviceXY(25, 13)), PixelPoint(DeviceXY(25, 12)), PixelPoint(DeviceXY(15, 12)),
                        PixelPoint(DeviceXY(15, 13))};
    Select(AxisPen);
    Select(OwnBrush);
    FillPointPath(ColumnShadow);
    AbacusOwnShadow();
    UseRays();
    Line(DeviceXY(22, 12), DevicePt(24));
    Line(DeviceXY(25, 12), DevicePt(27));
    Line(DeviceXY(25, 13), DevicePt(28));
    Dots({DeviceXY(22, 12), DevicePt(23), APlan(), AFront(), DeviceXY(25, 12), DeviceXY(25, 13)});
}

// The shadows on the wall.
void Step58() {
    WallShadow[UpperEdgeFirst - 1] = PixelPoint(DevicePt(27));
    const Pt closing[] = {DeviceXY(15, 12), DeviceXY(11, 12), DeviceXY(11, 10), DeviceXY(21, 10)};
    for (int k = 0; k < 4; ++k) WallShadow[104 + k] = PixelPoint(closing[k]);
    WallShadow[108] = WallShadow[0];
    LeftWallShadow[6] = PixelPoint(DeviceXY(10, 12));
    LeftWallShadow[7] = LeftWallShadow[0];
    Select(ThinPen(7));
    Select(CastBrush);
    FillPointPath(WallShadow);
    FillPointPath(LeftWallShadow);
    UseRays();
    Line(DeviceXY(22, 12), DevicePt(24));
    Line(DeviceXY(25, 12), DevicePt(27));
    Line(DeviceXY(25, 13), DevicePt(28));
    Dots({DevicePt(24), APlan(), AFront(), DeviceXY(25, 12), DeviceXY(25, 13), DevicePt(27), DevicePt(28)});
    DrawCircleNeedle(tx[33], ty[33], 15, 1, 0);
    DrawCircleNeedle(tx[35], ty[35], 15, 1, 0);
    DrawCircleNeedle(tx[36], ty[36], 15, 1, 0);
    Labels(16, 0, {LabelNear(DevicePt(27), -19, -4, "5''")});
}

// The finished drawing.
void Step59() {
    ClearScreen();
    Hatch(TraceAbacusColumnSection);
    Select(ThinPen(7));
    Select(DarkBrush);
    FillPointPath(WallShadow);
    DrawPointPath(WallShadow);
    FillPointPath(LeftWallShadow);
    DrawPointPath(LeftWallShadow);
    Select(AxisPen);
    Select(OwnBrush);
    FillPointPath(ColumnShadow);
    AbacusOwnShadow();
    PlanAndContours();
    ClosedPath(OutlinePen, {DeviceXY(13, 12), DeviceXY(15, 12), DeviceXY(15, 13), DeviceXY(13, 13)});
    Contours();
    AxisAndStroke();
    Text16_14Page8();
    Text16_14Page9();
}

}  // namespace practice
