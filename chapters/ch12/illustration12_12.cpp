// Illustration 12.12: the isometry of a housing built from its drawing.  At
// the left the front view (half view, half section) above the plan; at the
// right the isometric picture grows: base, cradle, notch, slot, groove and
// tunnel (steps 1-22), a clean redraw (step 23) and a quarter cut away by
// the planes X = 100 and Y = 70 with its two faces hatched (steps 24-29).
// Device pixels.  Model X runs to the lower left, Y to the lower right, Z
// up; Tn = (tx[n], ty[n]) and Un = (tx[n], tz[n]), a point and the one
// above it.
#include "chapters/ch12/ch12_part3.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

const TextLine PageLines[] = {
    {40, 390, "Построим изометрию детали по её"},
    {20, 410, "ортографической проекции."},
    {40, 430, "Деталь расположим так,  чтобы  её"},
    {20, 450, "габаритный параллелепипед  был  на-"},
    {20, 470, "правлен  гранями  вдоль  плоскостей"},
    {20, 490, "координат."},
    {40, 510, "Четверть вырежем фронтальной  и"},
    {20, 530, "профильной  плоскостями  уровня."},
};
const PageDescription Page = {Body12, BlackText, PageLines};
MORLIN_PAGE("12.12", Page);

// The drawing's quantities (device pixels unless said).  The views: the
// housing's left x, the front view's base line, the plan's top, the
// housing's width and depth, the notch's radius and the walls' thickness
// (the plain 20, times ScaleY where used); the slope of the cradle's flank
// in the front view.
double HousingLeft, FrontBase, PlanTop, HousingWidth, HousingDepth, NotchRadius, WallThickness;
double FlankSlope;
double& Ox = OriginX;
double& Oy = OriginY;
// The isometric axes: the device ends of X and Y and their slopes.
double XAxisEndX, XAxisEndY, YAxisEndX, YAxisEndY;
double XAxisSlope, YAxisSlope;
// The picture's lengths and slopes, set by the step that first needs them
// and read by the later ones: the feet of the cradle along X and its height,
// the slopes of the near and far flank, the slot's depth, the groove's depth,
// the middle of the edge in the face X = 200 and the tunnel's half width.
double FootLength, CradleHeight, NearFlankSlope, FarFlankSlope, SlotDepth, GrooveDepth;
double FaceMidX, FaceMidY, TunnelHalfWidth;

double HousingCentreX() { return HousingLeft + HousingWidth / 2; }
double G1() { return tx[0]; }
double G2() { return tx[1]; }
double YB() { return ty[0]; }
double YG() { return ty[1]; }
double YS() { return tz[0]; }
double YF() { return ty[2]; }
double Q() { return tx[2]; }
double Qm() { return 2 * HousingLeft + HousingWidth - Q(); }
double Ee() { return WallThickness * ScaleY; }

void Rect(double x1, double y1, double x2, double y2) {
    DrawRectangle(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2));
}
// The point table's two sets of points, device pixels: Tn and Un.
const Drawing T(DevicePixels, tx, ty), U(DevicePixels, tx, tz);
// The segment Tn-Um.
void TU(int n, int m) { Line(T.At(n), U.At(m)); }

// Laying off a length from (px, py) along the axes: +X is the first point
// of IntersectLineCircle, +Y the second.
void Lay(double px, double py, double len, double k, bool second, double* x, double* y) {
    const Crossings hits = IntersectLineCircle(px, py, len, px, py, k);
    *x = second ? hits.b.x : hits.a.x;
    *y = second ? hits.b.y : hits.a.y;
}
void LayT(int n, double px, double py, double len, double k, bool second) { Lay(px, py, len, k, second, &tx[n], &ty[n]); }
void LayU(int n, double px, double py, double len, double k, bool second) { Lay(px, py, len, k, second, &tx[n], &tz[n]); }
void MeetU(int n, double x1, double y1, double k1, double x2, double y2, double k2) {
    const ::Pt p = Meet({x1, y1}, k1, {x2, y2}, k2);
    tx[n] = p.x;
    tz[n] = p.y;
}

// The notch ellipse of the centre Un (257 points, whole pixels).
std::vector<POINT> NotchEllipse(int n) {
    return EllipsePoints(tx[n], tz[n], 1.22 * NotchRadius, 0.71 * NotchRadius, -1 / YAxisSlope, 128);
}
// The notch arc of centre Un (its points 30 to 158), its ends stored as
// T(end60) and T(end140).
void NotchArc(int n, int end140, int end60) {
    const std::vector<POINT> notch = NotchEllipse(n);
    tx[end140] = notch[158].x;
    ty[end140] = notch[158].y;
    tx[end60] = notch[30].x;
    ty[end60] = notch[30].y;
    DrawPointPath(&notch[30], 129);
}
void FourNotchArcs() {
    NotchArc(25, 29, 30);
    NotchArc(26, 31, 32);
    NotchArc(27, 33, 34);
    NotchArc(28, 35, 36);
}
// The part of the far edge of a wall's notch that the wall hides.
void HiddenNotchParts() {
    for (int n : {25, 27}) DrawPointPath(&NotchEllipse(n)[106], 129);
}

// ------------------------------------------------------------ the views
// The next offset of a hatch family 8 design units apart, in whole pixels
// (at least one further, on the smallest clients).
int HatchNext(int i) {
    const int next = Trunc(i + 8 * ScaleY);
    return next > i ? next : i + 1;
}
void SectionPath() {
    const double sy = ScaleY;
    Path({{Q(), YF()}, {HousingLeft + HousingWidth, YB()}, {HousingLeft + HousingWidth, YG() + 30 * sy}, {HousingCentreX(), YG() + 30 * sy},
          {HousingCentreX(), YF()}, {Q(), YF()}});
}
void SectionOfHousing() {
    const double sx = ScaleX, sy = ScaleY;
    BeginClipPath();
    SectionPath();
    CloseClipFigure();
    ClipToPath();
    Select(ThinPen(0));
    for (int i = 0; i <= HousingLeft + HousingWidth; i = HatchNext(i)) Line({20 * sx + i, FrontBase}, {170 * sx + i, FrontBase - 150 * sy});
    // On a client wider than 4:3 the section's upper left corner lies left
    // of the first line: the family goes on leftwards, 8 units apart.
    const int step = HatchNext(0);
    for (int i = -step; i >= Trunc(HousingCentreX() - 130 * sx) - step; i -= step)
        Line({20 * sx + i, FrontBase}, {170 * sx + i, FrontBase - 150 * sy});
    RemoveClip();
}
void PlanOfHousing() {
    const double sx = ScaleX, sy = ScaleY, c = HousingCentreX(), e = Ee();
    Select(ThickPen(0));
    Path({{HousingLeft, PlanTop}, {HousingLeft + HousingWidth, PlanTop}, {HousingLeft + HousingWidth, PlanTop + HousingDepth}, {HousingLeft, PlanTop + HousingDepth}, {HousingLeft, PlanTop}});
    Line({HousingLeft, PlanTop + e}, {HousingLeft + HousingWidth, PlanTop + e});
    Line({HousingLeft, PlanTop + HousingDepth - e}, {HousingLeft + HousingWidth, PlanTop + HousingDepth - e});
    for (double x : {G1(), G2()}) {
        Line({x, PlanTop}, {x, PlanTop + e});
        Line({x, PlanTop + HousingDepth}, {x, PlanTop + HousingDepth - e});
    }
    for (double x : {c - NotchRadius, c - NotchRadius - 20 * sx, c + NotchRadius, c + NotchRadius + 20 * sx}) Line({x, PlanTop + e}, {x, PlanTop + HousingDepth - e});
    Rect(Q(), PlanTop + HousingDepth / 2 - 20 * sy, Qm(), PlanTop + HousingDepth / 2 + 20 * sy);
}
void FrontOfHousing() {
    const double sx = ScaleX, sy = ScaleY, c = HousingCentreX();
    Select(ThickPen(0));
    Path({{G1(), YB()}, {HousingLeft, YB()}, {HousingLeft, FrontBase}, {HousingLeft + HousingWidth, FrontBase}, {HousingLeft + HousingWidth, YB()}});
    DrawCircleArcBetweenSlopes(c, YS(), NotchRadius, 0, 0, SecondToFirst);
    Path({{c - NotchRadius, YS()}, {c - NotchRadius - 20 * sx, YS()}, {HousingLeft, YB()}});
    Path({{c + NotchRadius, YS()}, {c + NotchRadius + 20 * sx, YS()}, {HousingLeft + HousingWidth, YB()}});
    Line({HousingLeft + HousingWidth, YG() + 30 * sy}, {c, YG() + 30 * sy});
    Line({Q(), YF()}, {c, YF()});
    Rect(G1(), YB(), G2(), YG());
}
void HiddenPlanLines() {
    const double sy = ScaleY, e = Ee();
    Select(DashedPen(0));
    for (double x : {G1(), G2()}) Line({x, PlanTop + HousingDepth - e}, {x, PlanTop + e});
    Line({HousingLeft, PlanTop + e + 15 * sy}, {HousingLeft + HousingWidth, PlanTop + e + 15 * sy});
    Line({HousingLeft, PlanTop + HousingDepth - e - 15 * sy}, {HousingLeft + HousingWidth, PlanTop + HousingDepth - e - 15 * sy});
}
void FrontCentreLine() { Line({HousingCentreX(), YS() - 10 * ScaleY}, {HousingCentreX(), FrontBase + 10 * ScaleY}); }
void PlanCentreLine() { Line({HousingCentreX(), PlanTop - 10 * ScaleY}, {HousingCentreX(), PlanTop + HousingDepth + 10 * ScaleY}); }
void HousingCentreLines() {
    const double sx = ScaleX, c = HousingCentreX();
    Select(AxisPen);
    FrontCentreLine();
    PlanCentreLine();
    Line({HousingLeft - 10 * sx, PlanTop + HousingDepth / 2}, {HousingLeft + HousingWidth + 10 * sx, PlanTop + HousingDepth / 2});
    Line({c - 20 * sx, YS()}, {c + 20 * sx, YS()});
}
void AxonometricAxes() {
    Line({Ox, Oy}, {XAxisEndX, XAxisEndY});
    Line({Ox, Oy}, {YAxisEndX, YAxisEndY});
    Line({Ox, Oy}, {Ox, Oy - 240 * ScaleY});
}
// The plan's lines of the slot's floor (step 8).
void SlotPlanLines() {
    const double sx = ScaleX, sy = ScaleY, c = HousingCentreX();
    Line({c - NotchRadius - 20 * sx, PlanTop + HousingDepth / 2 + 19 * sy}, {c + NotchRadius + 20 * sx, PlanTop + HousingDepth / 2 + 19 * sy});
    Line({c - NotchRadius - 20 * sx, PlanTop + HousingDepth / 2 - 20 * sy}, {c + NotchRadius + 20 * sx, PlanTop + HousingDepth / 2 - 20 * sy});
}

// The faces drawn filled, in whole pixels: the notched end face (corners
// 0-5) and the shoulder tops Q1-Q4 (10-25), kept for the steps that draw
// them again.
std::array<POINT, 26> Faces;
void PutQuadCorner(int q, double x, double y) { Faces[q] = {Trunc(x), Trunc(y)}; }
void CornerT(int q, int n) { PutQuadCorner(q, tx[n], ty[n]); }
void CornerU(int q, int n) { PutQuadCorner(q, tx[n], tz[n]); }

// ------------------------------------------------------------ steps 0-11
void Step0() {
    const double sx = ScaleX, sy = ScaleY;
    SetCaption("    12.12  Корпус");
    HousingLeft = 50 * sx;
    FrontBase = 195 * sy;
    PlanTop = 230 * sy;
    HousingWidth = 200 * sy;
    HousingDepth = 140 * sy;
    NotchRadius = 40 * sy;
    WallThickness = 20;
    tx[0] = HousingLeft + 70 * sx;
    tx[1] = HousingLeft + 130 * sx;
    ty[0] = FrontBase - 90 * sy;
    ty[1] = FrontBase - 72 * sy;
    tz[0] = FrontBase - 175 * sy;
    ty[2] = YB() - 20 * sy;
    FlankSlope = Slope(HousingLeft + HousingWidth, YB(), HousingCentreX() + NotchRadius + 20 * sx, YS());   // upright on a client 3 times as wide
    tx[2] = HousingLeft + HousingWidth + Quotient(YF() - YB(), FlankSlope);
    Ox = 575 * sx;
    Oy = 260 * sy;
    const double cos30 = std::cos(Pi / 6);
    const double sin30 = std::sin(Pi / 6);
    XAxisEndX = Ox - 240 * sy * cos30;
    XAxisEndY = Oy + 250 * sy * sin30;
    YAxisEndX = Ox + 240 * sy * cos30;
    YAxisEndY = XAxisEndY;
    XAxisSlope = (XAxisEndY - Oy) / (XAxisEndX - Ox);
    YAxisSlope = (YAxisEndY - Oy) / (YAxisEndX - Ox);
    SectionOfHousing();
    Select(ThinPen(0));
    AxonometricAxes();
    PlanOfHousing();
    FrontOfHousing();
    HiddenPlanLines();
    HousingCentreLines();
    Text12_12Page1();
}

void Step1() {
    LayT(10, Ox, Oy, HousingWidth, XAxisSlope, false);
    LayT(11, Ox, Oy, HousingDepth, YAxisSlope, true);
    LayT(12, tx[10], ty[10], HousingDepth, YAxisSlope, true);
    Select(ThickPen(9));
    Path({{Ox, Oy}, {tx[10], ty[10]}, {tx[12], ty[12]}, {tx[11], ty[11]}, {Ox, Oy}});
    Path({{HousingLeft, PlanTop}, {HousingLeft + HousingWidth, PlanTop}, {HousingLeft + HousingWidth, PlanTop + HousingDepth}, {HousingLeft, PlanTop + HousingDepth}, {HousingLeft, PlanTop}});
    Line({HousingLeft, FrontBase}, {HousingLeft + HousingWidth, FrontBase});
}

void Step2() {
    const double up = 90 * ScaleY;
    tx[9] = Ox;
    tz[9] = Oy - up;
    for (int n : {10, 11, 12}) tz[n] = ty[n] - up;
    Line({Ox, Oy}, {Ox, tz[9]});
    for (int n : {10, 11, 12}) TU(n, n);
    Line({HousingLeft + HousingWidth, FrontBase}, {HousingLeft + HousingWidth, YB()});
    Line({HousingLeft, FrontBase}, {HousingLeft, YB()});
}

void Step3() {
    Path({{tx[9], tz[9]}, {tx[10], tz[10]}, {tx[12], tz[12]}, {tx[11], tz[11]}, {tx[9], tz[9]}});
    Line({HousingLeft, YB()}, {HousingCentreX(), YB()});
}

void Step4() {
    const double e = Ee();
    LayT(13, tx[10], tz[10], e, YAxisSlope, true);
    LayT(14, tx[9], tz[9], e, YAxisSlope, true);
    LayT(15, tx[11], tz[11], e, YAxisSlope, false);
    LayT(16, tx[12], tz[12], e, YAxisSlope, false);
    T.Line(13, 14);
    T.Line(15, 16);
    Line({HousingLeft, PlanTop + e}, {HousingLeft + HousingWidth, PlanTop + e});
    Line({HousingLeft, PlanTop + HousingDepth - e}, {HousingLeft + HousingWidth, PlanTop + HousingDepth - e});
}

void Step5() {
    const double sx = ScaleX;
    FootLength = HousingWidth / 2 - NotchRadius - 20 * sx;
    CradleHeight = YB() - YS();
    LayT(17, tx[13], ty[13], FootLength, XAxisSlope, true);
    LayT(18, tx[14], ty[14], FootLength, XAxisSlope, false);
    LayT(19, tx[15], ty[15], FootLength, XAxisSlope, false);
    LayT(20, tx[16], ty[16], FootLength, XAxisSlope, true);
    for (int n = 17; n <= 20; ++n) tz[n] = ty[n] - CradleHeight;
    Select(ThickPen(6));
    for (int n = 17; n <= 20; ++n) TU(n, n);
    Line({HousingCentreX() - NotchRadius - 20 * sx, YB()}, {HousingCentreX() - NotchRadius - 20 * sx, YS()});
    Select(ThinPen(9));
    Select(ColorBrush(14));
    for (int n = 17; n <= 20; ++n) Dot(tx[n], ty[n], FloatScaled{3});
    Dot(HousingCentreX() - NotchRadius - 20 * sx, YB(), FloatScaled{3});
}

void Step6() {
    const double sx = ScaleX, sy = ScaleY, c = HousingCentreX(), e = Ee();
    Select(ThickPen(9));
    Path({{tx[13], ty[13]}, {tx[17], tz[17]}, {tx[18], tz[18]}, {tx[14], ty[14]}});
    Path({{tx[15], ty[15]}, {tx[19], tz[19]}, {tx[20], tz[20]}, {tx[16], ty[16]}});
    U.Line(17, 20);
    U.Line(18, 19);
    Path({{HousingLeft, YB()}, {c - NotchRadius - 20 * sx, YS()}, {c - NotchRadius, YS()}});
    Path({{HousingLeft + HousingWidth, YB()}, {c + NotchRadius + 20 * sx, YS()}, {c + NotchRadius, YS()}});
    for (double x : {c - NotchRadius - 20 * sx, c + NotchRadius + 20 * sx}) {
        Line({x, PlanTop + HousingDepth / 2 + 20 * sy}, {x, PlanTop + HousingDepth - e});
        Line({x, PlanTop + HousingDepth / 2 - 20 * sy}, {x, PlanTop + e});
    }
}

void Step7() {
    const double sx = ScaleX;
    CornerT(0, 13);
    CornerU(1, 17);
    CornerU(2, 18);
    CornerU(3, 19);
    CornerT(4, 15);
    CornerT(5, 16);
    Select(ThickPen(14));
    Select(ColorBrush(14));
    Path({{tx[10], ty[10]}, {Ox, Oy}, {tx[11], ty[11]}});
    AxonometricAxes();
    for (int n = 17; n <= 20; ++n) Dot(tx[n], ty[n], FloatScaled{3});
    Dot(HousingCentreX() - NotchRadius - 20 * sx, YB(), FloatScaled{3});
    Line({HousingCentreX() - NotchRadius - 20 * sx, YB()}, {HousingCentreX() - NotchRadius - 20 * sx, YS()});
    DrawPolygon(&Faces[0], 6);
    Select(ThickPen(9));
    U.Line(20, 17);
    U.Line(20, 19);
    TU(16, 20);
    Path({{tx[13], ty[13]}, {tx[17], tz[17]}, {tx[18], tz[18]}, {tx[19], tz[19]}, {tx[15], ty[15]},
          {tx[16], ty[16]}});
    U.Line(10, 12);
    U.Line(12, 11);
    Line({HousingLeft, YB()}, {HousingCentreX(), YB()});
    Line({HousingLeft, YB()}, {HousingCentreX() - NotchRadius - 20 * sx, YS()});
}

void Step8() {
    const double e = Ee();
    LayU(21, (tx[17] + tx[20]) / 2, (tz[17] + tz[20]) / 2, e, YAxisSlope, false);
    LayU(22, (tx[17] + tx[20]) / 2, (tz[17] + tz[20]) / 2, e, YAxisSlope, true);
    LayU(23, (tx[18] + tx[19]) / 2, (tz[18] + tz[19]) / 2, e, YAxisSlope, false);
    LayU(24, (tx[18] + tx[19]) / 2, (tz[18] + tz[19]) / 2, e, YAxisSlope, true);
    Select(ThickPen(9));
    U.Line(21, 23);
    U.Line(22, 24);
    SlotPlanLines();
}

// The nine centre markers of step 9, in the pen and brush in force.
void NineMarkers() {
    const double sy = ScaleY, c = HousingCentreX(), e = Ee();
    for (int n = 25; n <= 28; ++n) Dot(tx[n], tz[n], FloatScaled{3});
    for (double y : {PlanTop + HousingDepth / 2 - 20 * sy, PlanTop + HousingDepth / 2 + 20 * sy, PlanTop + e, PlanTop + HousingDepth - e}) Dot(c, y, FloatScaled{3});
    Dot(c, YS(), FloatScaled{3});
}

void Step9() {
    static const int Ends[4][2] = {{17, 18}, {21, 23}, {22, 24}, {19, 20}};
    for (int i = 0; i < 4; ++i) {
        tx[25 + i] = (tx[Ends[i][0]] + tx[Ends[i][1]]) / 2;
        tz[25 + i] = (tz[Ends[i][0]] + tz[Ends[i][1]]) / 2;
    }
    Select(ThinPen(2));
    Select(ColorBrush(2));
    NineMarkers();
}

void Step10() {
    Select(ThickPen(9));
    FourNotchArcs();
    DrawCircleArcBetweenSlopes(HousingCentreX(), YS(), NotchRadius, 0, 0, SecondToFirst);
}

// The shoulder tops Q1-Q4 in Faces 10-25.
void ShoulderCorners() {
    CornerT(10, 29), CornerT(11, 31), CornerU(12, 21), CornerU(13, 17);
    CornerT(14, 33), CornerT(15, 35), CornerU(16, 20), CornerU(17, 22);
    CornerT(18, 30), CornerU(19, 18), CornerU(20, 23), CornerT(21, 32);
    CornerT(22, 34), CornerU(23, 24), CornerU(24, 19), CornerT(25, 36);
}
void ShoulderTops() {
    Select(ColorBrush(14));
    for (int q = 10; q < 26; q += 4) DrawPolygon(&Faces[q], 4);
}

void Step11() {
    const double sy = ScaleY, c = HousingCentreX(), e = Ee();
    ShoulderCorners();
    Select(ThickPen(14));
    Select(ColorBrush(14));
    U.Line(17, 18);
    PathTo({tx[19], tz[19]});
    PathTo({tx[20], tz[20]});
    PathTo({tx[17], tz[17]});
    U.Line(21, 23);
    U.Line(22, 24);
    Select(ThinPen(14));
    NineMarkers();
    Select(ThickPen(9));
    FourNotchArcs();
    Select(ThickPen(14));
    HiddenNotchParts();
    Select(ThickPen(9));
    T.Line(30, 32);
    T.Line(34, 36);
    ShoulderTops();
    for (double x : {c - NotchRadius, c + NotchRadius}) {
        Line({x, PlanTop + HousingDepth / 2 + 20 * sy}, {x, PlanTop + HousingDepth - e});
        Line({x, PlanTop + HousingDepth / 2 - 20 * sy}, {x, PlanTop + e});
    }
    Line({HousingLeft, PlanTop + e}, {HousingLeft + HousingWidth, PlanTop + e});
    Line({HousingLeft, PlanTop + HousingDepth - e}, {HousingLeft + HousingWidth, PlanTop + HousingDepth - e});
    SlotPlanLines();
    Select(AxisPen);
    FrontCentreLine();
    PlanCentreLine();
}

// ----------------------------------------------------------- steps 12-22
void Step12() {
    NearFlankSlope = Slope(tx[17], tz[17], tx[13], ty[13]);
    MeetU(37, tx[21], tz[21], NearFlankSlope, tx[13], ty[13], YAxisSlope);
    MeetU(38, tx[22], tz[22], NearFlankSlope, tx[13], ty[13], YAxisSlope);
    Select(ThickPen(9));
    U.Line(21, 37);
    U.Line(22, 38);
}

void Step13() {
    const double x = HousingCentreX() + NotchRadius + 20 * ScaleX;
    SlotDepth = YF() - YS();
    MeetU(39, tx[22], tz[22] + SlotDepth, XAxisSlope, tx[22], tz[22], NearFlankSlope);
    Select(ThickPen(6));
    Path({{tx[22], tz[22]}, {tx[22], tz[22] + SlotDepth}, {tx[39], tz[39]}});
    Line({x, YS()}, {x, YF()});
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(tx[39], tz[39], FloatScaled{3});
    Dot(Q(), YF(), FloatScaled{3});
}

void Step14() {
    MeetU(40, tx[39], tz[39], YAxisSlope, tx[21], tz[21], NearFlankSlope);
    Select(ThickPen(9));
    U.Line(39, 40);
    Select(ThinPen(9));
    Dot(tx[39], tz[39], FloatScaled{3});
}

// The slot's outline on the near slanted face.
void SlotOnSlantedFace() {
    U.Line(40, 21);
    U.Line(39, 22);
    U.Line(39, 40);
}

void Step15() {
    const double sx = ScaleX, sy = ScaleY, x = HousingCentreX() + NotchRadius + 20 * sx;
    Select(ThickPen(14));
    Path({{tx[22], tz[22]}, {tx[22], tz[22] + SlotDepth}, {tx[39], tz[39]}});
    U.Line(21, 37);
    U.Line(22, 38);
    Line({x, YS()}, {x, YF()});
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Dot(Q(), YF(), FloatScaled{3});
    Dot(tx[39], tz[39], FloatScaled{3});
    Select(ThickPen(9));
    SlotOnSlantedFace();
    const double x0 = HousingCentreX() - NotchRadius - 20 * sx;
    Path({{x0, PlanTop + HousingDepth / 2 - 20 * sy}, {Qm(), PlanTop + HousingDepth / 2 - 20 * sy}, {Qm(), PlanTop + HousingDepth / 2 + 19 * sy},
          {x0, PlanTop + HousingDepth / 2 + 19 * sy}});
}

// The visible pieces of the slot floor's back edge and of the far face's
// edge.
void SlotBackEdges() {
    U.Line(40, 38);
    U.Line(37, 41);
    U.Line(23, 42);
}

void Step16() {
    const double sx = ScaleX, sy = ScaleY;
    FarFlankSlope = Slope(tx[18], tz[18], tx[14], ty[14]);
    MeetU(38, tx[40], tz[40], XAxisSlope, tx[22], tz[22], NearFlankSlope);
    MeetU(37, tx[40], tz[40], XAxisSlope, tx[33], ty[33], YAxisSlope);
    tx[41] = tx[23] + 13 * sx;
    tz[41] = tz[40] + (tx[41] - tx[40]) * XAxisSlope;
    tx[42] = tx[23] + 19 * sx;
    tz[42] = tz[23] + (tx[42] - tx[23]) * FarFlankSlope;
    Select(ThickPen(9));
    SlotBackEdges();
    const double x0 = HousingCentreX() + NotchRadius + 20 * sx;
    Path({{x0, PlanTop + HousingDepth / 2 - 20 * sy}, {Q() - sx, PlanTop + HousingDepth / 2 - 20 * sy}, {Q() - sx, PlanTop + HousingDepth / 2 + 19 * sy},
          {x0, PlanTop + HousingDepth / 2 + 19 * sy}});
    Line({HousingCentreX(), YF()}, {Q(), YF()});
}

void Step17() {
    const double sx = ScaleX, c = HousingCentreX(), e = Ee();
    GrooveDepth = YG() - YB();
    tx[3] = (tx[11] + tx[12]) / 2;
    tz[3] = (tz[11] + tz[12]) / 2;
    LayU(4, tx[3], tz[3], 30 * sx, XAxisSlope, false);
    LayU(5, tx[3], tz[3], 30 * sx, XAxisSlope, true);
    ty[4] = tz[4] + GrooveDepth;
    ty[5] = tz[5] + GrooveDepth;
    Select(ThickPen(9));
    Path({{tx[4], tz[4]}, {tx[4], ty[4]}, {tx[5], ty[5]}, {tx[5], tz[5]}});
    for (double x : {c - 30 * sx, c + 30 * sx}) {
        Line({x, PlanTop}, {x, PlanTop + e});
        Line({x, PlanTop + HousingDepth - e}, {x, PlanTop + HousingDepth});
    }
    Rect(G1(), YB(), G2(), YG());
    Select(AxisPen);
    FrontCentreLine();
}

void Step18() {
    const double dx = tx[16] - tx[12], dy = ty[16] - tz[12];
    for (int n : {4, 5}) {
        tx[n + 2] = tx[n] + dx;
        tz[n + 2] = tz[n] + dy;
    }
    Select(ThickPen(9));
    U.Line(4, 6);
    U.Line(5, 7);
}

void Step19() {
    const Pt meet = IntersectLines(tx[16], ty[16], XAxisSlope, tx[5], ty[5], YAxisSlope);
    tx[8] = meet.x;
    ty[8] = meet.y;
    Select(ThickPen(14));
    U.Line(12, 11);
    Select(ThickPen(9));
    U.Line(4, 12);
    U.Line(5, 11);
    T.Line(5, 8);
}

// The tunnel's opening in the face X = 200.
void TunnelOpening() {
    Path({{tx[43], ty[43]}, {tx[43], tz[43]}, {tx[44], tz[44]}, {tx[44], ty[44]}});
}

void Step20() {
    const double sy = ScaleY;
    FaceMidX = (tx[10] + tx[12]) / 2;
    FaceMidY = (ty[10] + ty[12]) / 2;
    TunnelHalfWidth = WallThickness * sy + 15 * sy;
    LayT(43, FaceMidX, FaceMidY, TunnelHalfWidth, YAxisSlope, false);
    LayT(44, FaceMidX, FaceMidY, TunnelHalfWidth, YAxisSlope, true);
    const double up = (FrontBase - YG()) - 30 * sy;
    tz[43] = ty[43] - up;
    tz[44] = ty[44] - up;
    Select(ThickPen(9));
    TunnelOpening();
    Line({HousingLeft + HousingWidth, YG() + 30 * sy}, {HousingCentreX(), YG() + 30 * sy});
}

void Step21() {
    Select(ThickPen(14));
    T.Line(10, 12);
    Select(ThickPen(9));
    T.Line(43, 10);
    T.Line(44, 12);
}

void Step22() {
    const Pt meet = IntersectLines(tx[43], tz[43], YAxisSlope, tx[43], ty[43], XAxisSlope);
    tx[45] = meet.x;
    ty[45] = meet.y;
    Select(ThickPen(9));
    T.Line(43, 45);
}

// ----------------------------------------------------------- steps 23-29
void Step23() {
    ClearScreen();
    SectionOfHousing();
    PlanOfHousing();
    FrontOfHousing();
    Select(ThickPen(0));
    T.Line(12, 11);
    for (int n : {10, 11, 12}) TU(n, n);
    Path({{tx[12], tz[12]}, {tx[4], tz[4]}, {tx[4], ty[4]}, {tx[5], ty[5]}, {tx[5], tz[5]}, {tx[11], tz[11]},
          {tx[15], ty[15]}});
    T.Line(5, 8);
    U.Line(4, 6);
    U.Line(5, 7);
    U.Line(9, 10);
    TunnelOpening();
    T.Line(43, 45);
    T.Line(43, 10);
    T.Line(44, 12);
    Select(ColorBrush(14));
    DrawPolygon(&Faces[0], 6);
    U.Line(17, 20);
    PathTo({tx[19], tz[19]});
    TU(16, 20);
    U.Line(10, 12);
    FourNotchArcs();
    Select(ThickPen(14));
    U.Line(17, 18);
    U.Line(18, 19);
    U.Line(19, 20);
    U.Line(20, 17);
    HiddenNotchParts();
    Select(ThickPen(0));
    T.Line(30, 32);
    T.Line(34, 36);
    ShoulderTops();
    SlotOnSlantedFace();
    SlotBackEdges();
    HiddenPlanLines();
    HousingCentreLines();
    Text12_12Page1();
}

}  // namespace

namespace housing {
std::array<POINT, 18> CutCorners;
}  // namespace housing

namespace {

using housing::CutCorners;

double Cxn(int n) { return CutCorners[n].x; }
double Cyn(int n) { return CutCorners[n].y; }
void StoreC(int n, double x, double y) { CutCorners[n] = {Trunc(x), Trunc(y)}; }
void CC(int n, int m) { Line({Cxn(n), Cyn(n)}, {Cxn(m), Cyn(m)}); }

// The nineteen outline lines of the cut faces, steps 24-27 in order.
const int CutOutline[19][2] = {{1, 2},  {6, 7},  {7, 8},   {13, 14}, {14, 15}, {1, 3},   {3, 4},
                               {4, 5},  {13, 5}, {5, 9},   {9, 2},   {9, 10},  {10, 11}, {11, 12},
                               {12, 6}, {15, 16}, {16, 17}, {17, 8},  {12, 16}};
void CutOutlineRun(int first, int last) {
    for (int i = first; i < last; ++i) CC(CutOutline[i][0], CutOutline[i][1]);
}

void Step24() {
    StoreC(1, (tx[12] + tx[11]) / 2, (ty[12] + ty[11]) / 2);
    StoreC(2, Cxn(1), tz[3] + GrooveDepth);
    StoreC(3, Cxn(1) + tx[44] - tx[12], Cyn(1) + ty[44] - ty[12]);
    StoreC(4, Cxn(3), Cyn(3) - (ty[44] - tz[44]));
    StoreC(13, FaceMidX, (tz[43] + tz[44]) / 2);
    StoreC(14, FaceMidX, (tz[10] + tz[12]) / 2);
    const Pt crossing = IntersectLines(Cxn(13), Cyn(13), XAxisSlope, Cxn(4), Cyn(4), YAxisSlope);
    StoreC(5, crossing.x, crossing.y);
    StoreC(6, (tx[15] + tx[16]) / 2, (ty[15] + ty[16]) / 2);
    StoreC(7, Cxn(6), tz[28] + NotchRadius);
    StoreC(8, tx[27], tz[27] + NotchRadius);
    StoreC(15, (tx[39] + tx[40]) / 2, (tz[39] + tz[40]) / 2);
    Select(ThickPen(9));
    CutOutlineRun(0, 5);
}

void Step26() {
    const double x9 = Cxn(5);
    StoreC(9, x9, Cyn(2) + (x9 - Cxn(2)) * YAxisSlope);
    StoreC(10, Cxn(9) + tx[4] - Cxn(2), Cyn(9) + ty[4] - Cyn(2));
    StoreC(11, Cxn(10), Cyn(10) - GrooveDepth);
    const double x12 = Cxn(9);
    StoreC(12, x12, Cyn(11) + (x12 - Cxn(11)) * XAxisSlope);
    CutOutlineRun(9, 14);
}

void Step27() {
    const double x16 = Cxn(12);
    StoreC(16, x16, Cyn(15) + (x16 - Cxn(15)) * XAxisSlope);
    const double x17 = Cxn(8);
    StoreC(17, x17, tz[39] + (x17 - tx[39]) * XAxisSlope);
    CutOutlineRun(14, 19);
}

void Step28() {
    const Pt meet = IntersectLines(tx[43], ty[43], XAxisSlope, Cxn(4), Cyn(4), YAxisSlope);
    tx[46] = meet.x;
    ty[46] = meet.y;
    Select(ThickPen(14));
    Select(ColorBrush(14));
    DrawPolygon(&Faces[14], 4);
    TU(12, 12);
    TU(16, 20);
    U.Line(22, 39);
    U.Line(4, 6);
    TU(4, 4);
    TU(44, 44);
    T.Line(44, 12);
    U.Line(12, 4);
    U.Line(10, 12);
    T.Line(16, 15);
    T.Line(4, 5);
    T.Line(12, 11);
    U.Line(40, 39);
    U.Line(44, 43);
    U.Line(40, 37);
    U.Line(41, 38);
    T.Line(43, 45);
    // The top edge of the face X = 200 also stands there as the closing
    // edge T16-T13 of the envelope's polygon, between other ends: it goes
    // too, or its pixels would stay beside the erased U10-U12.
    T.Line(16, 13);
    for (int n : {27, 28}) DrawPointPath(&NotchEllipse(n)[30], 129);
    Select(ThickPen(0));
    U.Line(11, 5);
    Line({tx[10], tz[10]}, {Cxn(14), Cyn(14)});
    Line({tx[15], ty[15]}, {Cxn(6), Cyn(6)});
    Line({tx[5], ty[5]}, {Cxn(2), Cyn(2)});
    Line({tx[11], ty[11]}, {Cxn(1), Cyn(1)});
    Line({tx[40], tz[40]}, {Cxn(15), Cyn(15)});
    Line({tx[43], tz[43]}, {Cxn(13), Cyn(13)});
    U.Line(40, 41);
    T.Line(43, 46);
    for (int n : {28, 27}) DrawPointPath(&NotchEllipse(n)[30], 67);
    CutOutlineRun(0, 19);
}

// The outline of a cut face through the corners given.
std::vector<POINT> CutFace(std::initializer_list<int> corners) {
    std::vector<POINT> outline;
    for (int n : corners) outline.push_back(CutCorners[n]);
    return outline;
}
void HatchFamily(double x0, double x1, int sign) {
    const double sx = ScaleX, sy = ScaleY;
    for (int i = 0; i < 1000; i = HatchNext(i))
        Line({x0 * sx + sign * i, 500 * sy}, {x1 * sx + sign * i, 100 * sy});
}

void Step29() {
    Select(ThinPen(1));
    BeginClipPath();
    DrawPointPath(CutFace({1, 2, 9, 5, 4, 3, 1}));
    DrawPointPath(CutFace({6, 7, 8, 17, 16, 12, 6}));
    ClipToPath();
    HatchFamily(850, 610, -1);
    RemoveClip();
    BeginClipPath();
    DrawPointPath(CutFace({13, 14, 15, 16, 12, 11, 10, 9, 5, 13}));
    ClipToPath();
    HatchFamily(150, 380, 1);
    RemoveClip();
}

}  // namespace

void Text12_12Page1() { PrintPage(Page); }

namespace {

void Step25() {
    CutOutlineRun(5, 9);
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27, Step28,
    Step29,
};

}  // namespace

void Illustration12_12() { RunStep(Steps); }
