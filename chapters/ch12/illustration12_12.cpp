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

// clang-format off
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
// clang-format on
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
// The front view's levels and edges: the groove's left and right x, the
// base's top, the groove's floor, the cradle's top and the slot's floor
// (y's), and the x where the slot's floor meets the right flank.
double GrooveLeftX, GrooveRightX, BaseTopY, GrooveFloorY, CradleTopY, SlotFloorY, SlotEndX;
double G1() { return GrooveLeftX; }
double G2() { return GrooveRightX; }
double YB() { return BaseTopY; }
double YG() { return GrooveFloorY; }
double YS() { return CradleTopY; }
double YF() { return SlotFloorY; }
double Q() { return SlotEndX; }
double Qm() { return 2 * HousingLeft + HousingWidth - Q(); }
double Ee() { return WallThickness * ScaleY; }

void Rect(double x1, double y1, double x2, double y2) { DrawRectangle(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2)); }
// The point table's two sets of points, device pixels: Tn and Un.
const Drawing T(DevicePixels, tx, ty), U(DevicePixels, tx, tz);
// The entries, named by their model X and Y (Z is the pair's two levels):
// the groove in the face Y = 140 (its middle, its edges at X 130 and 70 on
// the face and across the wall, the corner of its floor); the origin and
// the base's corners; the walls' inner edges (Y 20 and 120) at the ends;
// the cradle's feet (X 160 and 40) and the slot's sides (Y 50 and 90)
// there; the notches' centres and the ends of their arcs at X 140 and 60;
// on the near flank the slot's sides at the flank's foot and its floor;
// the end of the floor's back edge and of the far flank's edge; the
// tunnel's sides in the face X = 200 (Y 35 and 105), the end of its floor
// and the floor's end at the cut.
// clang-format off
enum : int {
    GrooveCentre = 3, GrooveAtX130, GrooveAtX70, GrooveInnerAtX130, GrooveInnerAtX70, GrooveFloorCorner,
    Origin, CornerX, CornerY, CornerXY, X200Y20, X0Y20, X0Y120, X200Y120, X160Y20, X40Y20, X40Y120, X160Y120,
    X160Y50, X160Y90, X40Y50, X40Y90, NotchCentreY20, NotchCentreY50, NotchCentreY90, NotchCentreY120,
    NotchY20At140, NotchY20At60, NotchY50At140, NotchY50At60, NotchY90At140, NotchY90At60, NotchY120At140,
    NotchY120At60, FlankFootY50, FlankFootY90, SlotFloorY90, SlotFloorY50, FloorEdgeEnd, FarFlankEdgeEnd,
    TunnelY35, TunnelY105, TunnelFloorEnd, TunnelFloorAtCut,
    // From step 16 the flank's feet give way to where the floor's back
    // edge comes out from behind the slot's side and where it goes behind
    // the near one.
    FloorEdgeReappears = FlankFootY50, FloorEdgeHidden = FlankFootY90,
};
// clang-format on
// The segment Tn-Um.
void TU(int n, int m) { Line(T.At(n), U.At(m)); }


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
    NotchArc(NotchCentreY20, NotchY20At140, NotchY20At60);
    NotchArc(NotchCentreY50, NotchY50At140, NotchY50At60);
    NotchArc(NotchCentreY90, NotchY90At140, NotchY90At60);
    NotchArc(NotchCentreY120, NotchY120At140, NotchY120At60);
}
// The part of the far edge of a wall's notch that the wall hides.
void HiddenNotchParts() {
    for (int n : {NotchCentreY20, NotchCentreY90}) DrawPointPath(&NotchEllipse(n)[106], 129);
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
    Path({{Q(), YF()},
          {HousingLeft + HousingWidth, YB()},
          {HousingLeft + HousingWidth, YG() + 30 * sy},
          {HousingCentreX(), YG() + 30 * sy},
          {HousingCentreX(), YF()},
          {Q(), YF()}});
}
void SectionOfHousing() {
    const double sx = ScaleX, sy = ScaleY;
    BeginClipPath();
    SectionPath();
    CloseClipFigure();
    ClipToPath();
    Select(ThinPen(Black));
    for (int i = 0; i <= HousingLeft + HousingWidth; i = HatchNext(i))
        Line({20 * sx + i, FrontBase}, {170 * sx + i, FrontBase - 150 * sy});
    // On a client wider than 4:3 the section's upper left corner lies left
    // of the first line: the family goes on leftwards, 8 units apart.
    const int step = HatchNext(0);
    for (int i = -step; i >= Trunc(HousingCentreX() - 130 * sx) - step; i -= step)
        Line({20 * sx + i, FrontBase}, {170 * sx + i, FrontBase - 150 * sy});
    RemoveClip();
}
void PlanOfHousing() {
    const double sx = ScaleX, sy = ScaleY, c = HousingCentreX(), e = Ee();
    Select(ThickPen(Black));
    Path({{HousingLeft, PlanTop},
          {HousingLeft + HousingWidth, PlanTop},
          {HousingLeft + HousingWidth, PlanTop + HousingDepth},
          {HousingLeft, PlanTop + HousingDepth},
          {HousingLeft, PlanTop}});
    Line({HousingLeft, PlanTop + e}, {HousingLeft + HousingWidth, PlanTop + e});
    Line({HousingLeft, PlanTop + HousingDepth - e}, {HousingLeft + HousingWidth, PlanTop + HousingDepth - e});
    for (double x : {G1(), G2()}) {
        Line({x, PlanTop}, {x, PlanTop + e});
        Line({x, PlanTop + HousingDepth}, {x, PlanTop + HousingDepth - e});
    }
    for (double x : {c - NotchRadius, c - NotchRadius - 20 * sx, c + NotchRadius, c + NotchRadius + 20 * sx})
        Line({x, PlanTop + e}, {x, PlanTop + HousingDepth - e});
    Rect(Q(), PlanTop + HousingDepth / 2 - 20 * sy, Qm(), PlanTop + HousingDepth / 2 + 20 * sy);
}
void FrontOfHousing() {
    const double sx = ScaleX, sy = ScaleY, c = HousingCentreX();
    Select(ThickPen(Black));
    Path({{G1(), YB()},
          {HousingLeft, YB()},
          {HousingLeft, FrontBase},
          {HousingLeft + HousingWidth, FrontBase},
          {HousingLeft + HousingWidth, YB()}});
    DrawCircleArcBetweenSlopes(c, YS(), NotchRadius, 0, 0, SecondToFirst);
    Path({{c - NotchRadius, YS()}, {c - NotchRadius - 20 * sx, YS()}, {HousingLeft, YB()}});
    Path({{c + NotchRadius, YS()}, {c + NotchRadius + 20 * sx, YS()}, {HousingLeft + HousingWidth, YB()}});
    Line({HousingLeft + HousingWidth, YG() + 30 * sy}, {c, YG() + 30 * sy});
    Line({Q(), YF()}, {c, YF()});
    Rect(G1(), YB(), G2(), YG());
}
void HiddenPlanLines() {
    const double sy = ScaleY, e = Ee();
    Select(DashedPen(Black));
    for (double x : {G1(), G2()}) Line({x, PlanTop + HousingDepth - e}, {x, PlanTop + e});
    Line({HousingLeft, PlanTop + e + 15 * sy}, {HousingLeft + HousingWidth, PlanTop + e + 15 * sy});
    Line({HousingLeft, PlanTop + HousingDepth - e - 15 * sy},
         {HousingLeft + HousingWidth, PlanTop + HousingDepth - e - 15 * sy});
}
void FrontCentreLine() { Line({HousingCentreX(), YS() - 10 * ScaleY}, {HousingCentreX(), FrontBase + 10 * ScaleY}); }
void PlanCentreLine() {
    Line({HousingCentreX(), PlanTop - 10 * ScaleY}, {HousingCentreX(), PlanTop + HousingDepth + 10 * ScaleY});
}
void HousingCentreLines() {
    const double sx = ScaleX, c = HousingCentreX();
    Select(AxisPen);
    FrontCentreLine();
    PlanCentreLine();
    Line({HousingLeft - 10 * sx, PlanTop + HousingDepth / 2},
         {HousingLeft + HousingWidth + 10 * sx, PlanTop + HousingDepth / 2});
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
    Line({c - NotchRadius - 20 * sx, PlanTop + HousingDepth / 2 + 19 * sy},
         {c + NotchRadius + 20 * sx, PlanTop + HousingDepth / 2 + 19 * sy});
    Line({c - NotchRadius - 20 * sx, PlanTop + HousingDepth / 2 - 20 * sy},
         {c + NotchRadius + 20 * sx, PlanTop + HousingDepth / 2 - 20 * sy});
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
    GrooveLeftX = HousingLeft + 70 * sx;
    GrooveRightX = HousingLeft + 130 * sx;
    BaseTopY = FrontBase - 90 * sy;
    GrooveFloorY = FrontBase - 72 * sy;
    CradleTopY = FrontBase - 175 * sy;
    SlotFloorY = YB() - 20 * sy;
    FlankSlope = Slope(HousingLeft + HousingWidth, YB(), HousingCentreX() + NotchRadius + 20 * sx,
                       YS());  // upright on a client 3 times as wide
    SlotEndX = HousingLeft + HousingWidth + Quotient(YF() - YB(), FlankSlope);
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
    Select(ThinPen(Black));
    AxonometricAxes();
    PlanOfHousing();
    FrontOfHousing();
    HiddenPlanLines();
    HousingCentreLines();
    Text12_12Page1();
}

void Step1() {
    T.Set(CornerX, PointAlong({Ox, Oy}, XAxisSlope, HousingWidth, SmallerX));
    T.Set(CornerY, PointAlong({Ox, Oy}, YAxisSlope, HousingDepth, LargerX));
    PointAlong(T, CornerXY, CornerX, YAxisSlope, HousingDepth, LargerX);
    Select(ThickPen(Red));
    Path({{Ox, Oy}, {tx[CornerX], ty[CornerX]}, {tx[CornerXY], ty[CornerXY]}, {tx[CornerY], ty[CornerY]}, {Ox, Oy}});
    Path({{HousingLeft, PlanTop},
          {HousingLeft + HousingWidth, PlanTop},
          {HousingLeft + HousingWidth, PlanTop + HousingDepth},
          {HousingLeft, PlanTop + HousingDepth},
          {HousingLeft, PlanTop}});
    Line({HousingLeft, FrontBase}, {HousingLeft + HousingWidth, FrontBase});
}

void Step2() {
    const double up = 90 * ScaleY;
    tx[Origin] = Ox;
    tz[Origin] = Oy - up;
    for (int n : {CornerX, CornerY, CornerXY}) tz[n] = ty[n] - up;
    Line({Ox, Oy}, {Ox, tz[Origin]});
    for (int n : {CornerX, CornerY, CornerXY}) TU(n, n);
    Line({HousingLeft + HousingWidth, FrontBase}, {HousingLeft + HousingWidth, YB()});
    Line({HousingLeft, FrontBase}, {HousingLeft, YB()});
}

void Step3() {
    Path({{tx[Origin], tz[Origin]},
          {tx[CornerX], tz[CornerX]},
          {tx[CornerXY], tz[CornerXY]},
          {tx[CornerY], tz[CornerY]},
          {tx[Origin], tz[Origin]}});
    Line({HousingLeft, YB()}, {HousingCentreX(), YB()});
}

void Step4() {
    const double e = Ee();
    T.Set(X200Y20, PointAlong(U.Stored(CornerX), YAxisSlope, e, LargerX));
    T.Set(X0Y20, PointAlong(U.Stored(Origin), YAxisSlope, e, LargerX));
    T.Set(X0Y120, PointAlong(U.Stored(CornerY), YAxisSlope, e, SmallerX));
    T.Set(X200Y120, PointAlong(U.Stored(CornerXY), YAxisSlope, e, SmallerX));
    T.Line(X200Y20, X0Y20);
    T.Line(X0Y120, X200Y120);
    Line({HousingLeft, PlanTop + e}, {HousingLeft + HousingWidth, PlanTop + e});
    Line({HousingLeft, PlanTop + HousingDepth - e}, {HousingLeft + HousingWidth, PlanTop + HousingDepth - e});
}

void Step5() {
    const double sx = ScaleX;
    FootLength = HousingWidth / 2 - NotchRadius - 20 * sx;
    CradleHeight = YB() - YS();
    PointAlong(T, X160Y20, X200Y20, XAxisSlope, FootLength, LargerX);
    PointAlong(T, X40Y20, X0Y20, XAxisSlope, FootLength, SmallerX);
    PointAlong(T, X40Y120, X0Y120, XAxisSlope, FootLength, SmallerX);
    PointAlong(T, X160Y120, X200Y120, XAxisSlope, FootLength, LargerX);
    for (int n = X160Y20; n <= X160Y120; ++n) tz[n] = ty[n] - CradleHeight;
    Select(ThickPen(Teal));
    for (int n = X160Y20; n <= X160Y120; ++n) TU(n, n);
    Line({HousingCentreX() - NotchRadius - 20 * sx, YB()}, {HousingCentreX() - NotchRadius - 20 * sx, YS()});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int n = X160Y20; n <= X160Y120; ++n) Dot(tx[n], ty[n], FloatScaled{3});
    Dot(HousingCentreX() - NotchRadius - 20 * sx, YB(), FloatScaled{3});
}

void Step6() {
    const double sx = ScaleX, sy = ScaleY, c = HousingCentreX(), e = Ee();
    Select(ThickPen(Red));
    Path({{tx[X200Y20], ty[X200Y20]}, {tx[X160Y20], tz[X160Y20]}, {tx[X40Y20], tz[X40Y20]}, {tx[X0Y20], ty[X0Y20]}});
    Path({{tx[X0Y120], ty[X0Y120]},
          {tx[X40Y120], tz[X40Y120]},
          {tx[X160Y120], tz[X160Y120]},
          {tx[X200Y120], ty[X200Y120]}});
    U.Line(X160Y20, X160Y120);
    U.Line(X40Y20, X40Y120);
    Path({{HousingLeft, YB()}, {c - NotchRadius - 20 * sx, YS()}, {c - NotchRadius, YS()}});
    Path({{HousingLeft + HousingWidth, YB()}, {c + NotchRadius + 20 * sx, YS()}, {c + NotchRadius, YS()}});
    for (double x : {c - NotchRadius - 20 * sx, c + NotchRadius + 20 * sx}) {
        Line({x, PlanTop + HousingDepth / 2 + 20 * sy}, {x, PlanTop + HousingDepth - e});
        Line({x, PlanTop + HousingDepth / 2 - 20 * sy}, {x, PlanTop + e});
    }
}

void Step7() {
    const double sx = ScaleX;
    CornerT(0, X200Y20);
    CornerU(1, X160Y20);
    CornerU(2, X40Y20);
    CornerU(3, X40Y120);
    CornerT(4, X0Y120);
    CornerT(5, X200Y120);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    Path({{tx[CornerX], ty[CornerX]}, {Ox, Oy}, {tx[CornerY], ty[CornerY]}});
    AxonometricAxes();
    for (int n = X160Y20; n <= X160Y120; ++n) Dot(tx[n], ty[n], FloatScaled{3});
    Dot(HousingCentreX() - NotchRadius - 20 * sx, YB(), FloatScaled{3});
    Line({HousingCentreX() - NotchRadius - 20 * sx, YB()}, {HousingCentreX() - NotchRadius - 20 * sx, YS()});
    DrawPolygon(&Faces[0], 6);
    Select(ThickPen(Red));
    U.Line(X160Y120, X160Y20);
    U.Line(X160Y120, X40Y120);
    TU(X200Y120, X160Y120);
    Path({{tx[X200Y20], ty[X200Y20]},
          {tx[X160Y20], tz[X160Y20]},
          {tx[X40Y20], tz[X40Y20]},
          {tx[X40Y120], tz[X40Y120]},
          {tx[X0Y120], ty[X0Y120]},
          {tx[X200Y120], ty[X200Y120]}});
    U.Line(CornerX, CornerXY);
    U.Line(CornerXY, CornerY);
    Line({HousingLeft, YB()}, {HousingCentreX(), YB()});
    Line({HousingLeft, YB()}, {HousingCentreX() - NotchRadius - 20 * sx, YS()});
}

void Step8() {
    const double e = Ee();
    U.Set(X160Y50,
          PointAlong({(tx[X160Y20] + tx[X160Y120]) / 2, (tz[X160Y20] + tz[X160Y120]) / 2}, YAxisSlope, e, SmallerX));
    U.Set(X160Y90,
          PointAlong({(tx[X160Y20] + tx[X160Y120]) / 2, (tz[X160Y20] + tz[X160Y120]) / 2}, YAxisSlope, e, LargerX));
    U.Set(X40Y50,
          PointAlong({(tx[X40Y20] + tx[X40Y120]) / 2, (tz[X40Y20] + tz[X40Y120]) / 2}, YAxisSlope, e, SmallerX));
    U.Set(X40Y90, PointAlong({(tx[X40Y20] + tx[X40Y120]) / 2, (tz[X40Y20] + tz[X40Y120]) / 2}, YAxisSlope, e, LargerX));
    Select(ThickPen(Red));
    U.Line(X160Y50, X40Y50);
    U.Line(X160Y90, X40Y90);
    SlotPlanLines();
}

// The nine centre markers of step 9, in the pen and brush in force.
void NineMarkers() {
    const double sy = ScaleY, c = HousingCentreX(), e = Ee();
    for (int n = NotchCentreY20; n <= NotchCentreY120; ++n) Dot(tx[n], tz[n], FloatScaled{3});
    for (double y : {PlanTop + HousingDepth / 2 - 20 * sy, PlanTop + HousingDepth / 2 + 20 * sy, PlanTop + e,
                     PlanTop + HousingDepth - e})
        Dot(c, y, FloatScaled{3});
    Dot(c, YS(), FloatScaled{3});
}

void Step9() {
    static const int Ends[4][2] = {{X160Y20, X40Y20}, {X160Y50, X40Y50}, {X160Y90, X40Y90}, {X40Y120, X160Y120}};
    for (int i = 0; i < 4; ++i) {
        tx[NotchCentreY20 + i] = (tx[Ends[i][0]] + tx[Ends[i][1]]) / 2;
        tz[NotchCentreY20 + i] = (tz[Ends[i][0]] + tz[Ends[i][1]]) / 2;
    }
    Select(ThinPen(DarkGreen));
    Select(ColorBrush(DarkGreen));
    NineMarkers();
}

void Step10() {
    Select(ThickPen(Red));
    FourNotchArcs();
    DrawCircleArcBetweenSlopes(HousingCentreX(), YS(), NotchRadius, 0, 0, SecondToFirst);
}

// The shoulder tops Q1-Q4 in Faces 10-25.
void ShoulderCorners() {
    CornerT(10, NotchY20At140), CornerT(11, NotchY50At140), CornerU(12, X160Y50), CornerU(13, X160Y20);
    CornerT(14, NotchY90At140), CornerT(15, NotchY120At140), CornerU(16, X160Y120), CornerU(17, X160Y90);
    CornerT(18, NotchY20At60), CornerU(19, X40Y20), CornerU(20, X40Y50), CornerT(21, NotchY50At60);
    CornerT(22, NotchY90At60), CornerU(23, X40Y90), CornerU(24, X40Y120), CornerT(25, NotchY120At60);
}
void ShoulderTops() {
    Select(ColorBrush(White));
    for (int q = 10; q < 26; q += 4) DrawPolygon(&Faces[q], 4);
}

void Step11() {
    const double sy = ScaleY, c = HousingCentreX(), e = Ee();
    ShoulderCorners();
    Select(ThickPen(White));
    Select(ColorBrush(White));
    U.Line(X160Y20, X40Y20);
    PathTo({tx[X40Y120], tz[X40Y120]});
    PathTo({tx[X160Y120], tz[X160Y120]});
    PathTo({tx[X160Y20], tz[X160Y20]});
    U.Line(X160Y50, X40Y50);
    U.Line(X160Y90, X40Y90);
    Select(ThinPen(White));
    NineMarkers();
    Select(ThickPen(Red));
    FourNotchArcs();
    Select(ThickPen(White));
    HiddenNotchParts();
    Select(ThickPen(Red));
    T.Line(NotchY20At60, NotchY50At60);
    T.Line(NotchY90At60, NotchY120At60);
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
    NearFlankSlope = Slope(tx[X160Y20], tz[X160Y20], tx[X200Y20], ty[X200Y20]);
    U.Set(FlankFootY50, Meet(U.Stored(X160Y50), NearFlankSlope, T.Stored(X200Y20), YAxisSlope));
    U.Set(FlankFootY90, Meet(U.Stored(X160Y90), NearFlankSlope, T.Stored(X200Y20), YAxisSlope));
    Select(ThickPen(Red));
    U.Line(X160Y50, FlankFootY50);
    U.Line(X160Y90, FlankFootY90);
}

void Step13() {
    const double x = HousingCentreX() + NotchRadius + 20 * ScaleX;
    SlotDepth = YF() - YS();
    U.Set(SlotFloorY90, Meet({tx[X160Y90], tz[X160Y90] + SlotDepth}, XAxisSlope, U.Stored(X160Y90), NearFlankSlope));
    Select(ThickPen(Teal));
    Path({{tx[X160Y90], tz[X160Y90]}, {tx[X160Y90], tz[X160Y90] + SlotDepth}, {tx[SlotFloorY90], tz[SlotFloorY90]}});
    Line({x, YS()}, {x, YF()});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(tx[SlotFloorY90], tz[SlotFloorY90], FloatScaled{3});
    Dot(Q(), YF(), FloatScaled{3});
}

void Step14() {
    U.Set(SlotFloorY50, Meet(U.Stored(SlotFloorY90), YAxisSlope, U.Stored(X160Y50), NearFlankSlope));
    Select(ThickPen(Red));
    U.Line(SlotFloorY90, SlotFloorY50);
    Select(ThinPen(Red));
    Dot(tx[SlotFloorY90], tz[SlotFloorY90], FloatScaled{3});
}

// The slot's outline on the near slanted face.
void SlotOnSlantedFace() {
    U.Line(SlotFloorY50, X160Y50);
    U.Line(SlotFloorY90, X160Y90);
    U.Line(SlotFloorY90, SlotFloorY50);
}

void Step15() {
    const double sx = ScaleX, sy = ScaleY, x = HousingCentreX() + NotchRadius + 20 * sx;
    Select(ThickPen(White));
    Path({{tx[X160Y90], tz[X160Y90]}, {tx[X160Y90], tz[X160Y90] + SlotDepth}, {tx[SlotFloorY90], tz[SlotFloorY90]}});
    U.Line(X160Y50, FlankFootY50);
    U.Line(X160Y90, FlankFootY90);
    Line({x, YS()}, {x, YF()});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dot(Q(), YF(), FloatScaled{3});
    Dot(tx[SlotFloorY90], tz[SlotFloorY90], FloatScaled{3});
    Select(ThickPen(Red));
    SlotOnSlantedFace();
    const double x0 = HousingCentreX() - NotchRadius - 20 * sx;
    Path({{x0, PlanTop + HousingDepth / 2 - 20 * sy},
          {Qm(), PlanTop + HousingDepth / 2 - 20 * sy},
          {Qm(), PlanTop + HousingDepth / 2 + 19 * sy},
          {x0, PlanTop + HousingDepth / 2 + 19 * sy}});
}

// The visible pieces of the slot floor's back edge and of the far face's
// edge.
void SlotBackEdges() {
    U.Line(SlotFloorY50, FloorEdgeHidden);
    U.Line(FloorEdgeReappears, FloorEdgeEnd);
    U.Line(X40Y50, FarFlankEdgeEnd);
}

void Step16() {
    const double sx = ScaleX, sy = ScaleY;
    FarFlankSlope = Slope(tx[X40Y20], tz[X40Y20], tx[X0Y20], ty[X0Y20]);
    U.Set(FloorEdgeHidden, Meet(U.Stored(SlotFloorY50), XAxisSlope, U.Stored(X160Y90), NearFlankSlope));
    U.Set(FloorEdgeReappears, Meet(U.Stored(SlotFloorY50), XAxisSlope, T.Stored(NotchY90At140), YAxisSlope));
    tx[FloorEdgeEnd] = tx[X40Y50] + 13 * sx;
    PointAtX(U, FloorEdgeEnd, SlotFloorY50, XAxisSlope, tx[FloorEdgeEnd]);
    tx[FarFlankEdgeEnd] = tx[X40Y50] + 19 * sx;
    PointAtX(U, FarFlankEdgeEnd, X40Y50, FarFlankSlope, tx[FarFlankEdgeEnd]);
    Select(ThickPen(Red));
    SlotBackEdges();
    const double x0 = HousingCentreX() + NotchRadius + 20 * sx;
    Path({{x0, PlanTop + HousingDepth / 2 - 20 * sy},
          {Q() - sx, PlanTop + HousingDepth / 2 - 20 * sy},
          {Q() - sx, PlanTop + HousingDepth / 2 + 19 * sy},
          {x0, PlanTop + HousingDepth / 2 + 19 * sy}});
    Line({HousingCentreX(), YF()}, {Q(), YF()});
}

void Step17() {
    const double sx = ScaleX, c = HousingCentreX(), e = Ee();
    GrooveDepth = YG() - YB();
    tx[GrooveCentre] = (tx[CornerY] + tx[CornerXY]) / 2;
    tz[GrooveCentre] = (tz[CornerY] + tz[CornerXY]) / 2;
    PointAlong(U, GrooveAtX130, GrooveCentre, XAxisSlope, 30 * sx, SmallerX);
    PointAlong(U, GrooveAtX70, GrooveCentre, XAxisSlope, 30 * sx, LargerX);
    ty[GrooveAtX130] = tz[GrooveAtX130] + GrooveDepth;
    ty[GrooveAtX70] = tz[GrooveAtX70] + GrooveDepth;
    Select(ThickPen(Red));
    Path({{tx[GrooveAtX130], tz[GrooveAtX130]},
          {tx[GrooveAtX130], ty[GrooveAtX130]},
          {tx[GrooveAtX70], ty[GrooveAtX70]},
          {tx[GrooveAtX70], tz[GrooveAtX70]}});
    for (double x : {c - 30 * sx, c + 30 * sx}) {
        Line({x, PlanTop}, {x, PlanTop + e});
        Line({x, PlanTop + HousingDepth - e}, {x, PlanTop + HousingDepth});
    }
    Rect(G1(), YB(), G2(), YG());
    Select(AxisPen);
    FrontCentreLine();
}

void Step18() {
    const double dx = tx[X200Y120] - tx[CornerXY], dy = ty[X200Y120] - tz[CornerXY];
    for (int k = 0; k < 2; ++k) {
        tx[GrooveInnerAtX130 + k] = tx[GrooveAtX130 + k] + dx;
        tz[GrooveInnerAtX130 + k] = tz[GrooveAtX130 + k] + dy;
    }
    Select(ThickPen(Red));
    U.Line(GrooveAtX130, GrooveInnerAtX130);
    U.Line(GrooveAtX70, GrooveInnerAtX70);
}

void Step19() {
    const Pt grooveFloorCorner = IntersectLines({tx[X200Y120], ty[X200Y120]}, XAxisSlope,
                                                {tx[GrooveAtX70], ty[GrooveAtX70]}, YAxisSlope);
    tx[GrooveFloorCorner] = grooveFloorCorner.x;
    ty[GrooveFloorCorner] = grooveFloorCorner.y;
    Select(ThickPen(White));
    U.Line(CornerXY, CornerY);
    Select(ThickPen(Red));
    U.Line(GrooveAtX130, CornerXY);
    U.Line(GrooveAtX70, CornerY);
    T.Line(GrooveAtX70, GrooveFloorCorner);
}

// The tunnel's opening in the face X = 200.
void TunnelOpening() {
    Path({{tx[TunnelY35], ty[TunnelY35]},
          {tx[TunnelY35], tz[TunnelY35]},
          {tx[TunnelY105], tz[TunnelY105]},
          {tx[TunnelY105], ty[TunnelY105]}});
}

void Step20() {
    const double sy = ScaleY;
    FaceMidX = (tx[CornerX] + tx[CornerXY]) / 2;
    FaceMidY = (ty[CornerX] + ty[CornerXY]) / 2;
    TunnelHalfWidth = WallThickness * sy + 15 * sy;
    T.Set(TunnelY35, PointAlong({FaceMidX, FaceMidY}, YAxisSlope, TunnelHalfWidth, SmallerX));
    T.Set(TunnelY105, PointAlong({FaceMidX, FaceMidY}, YAxisSlope, TunnelHalfWidth, LargerX));
    const double up = (FrontBase - YG()) - 30 * sy;
    tz[TunnelY35] = ty[TunnelY35] - up;
    tz[TunnelY105] = ty[TunnelY105] - up;
    Select(ThickPen(Red));
    TunnelOpening();
    Line({HousingLeft + HousingWidth, YG() + 30 * sy}, {HousingCentreX(), YG() + 30 * sy});
}

void Step21() {
    Select(ThickPen(White));
    T.Line(CornerX, CornerXY);
    Select(ThickPen(Red));
    T.Line(TunnelY35, CornerX);
    T.Line(TunnelY105, CornerXY);
}

void Step22() {
    const Pt tunnelFloorEnd = IntersectLines({tx[TunnelY35], tz[TunnelY35]}, YAxisSlope, {tx[TunnelY35], ty[TunnelY35]},
                                             XAxisSlope);
    tx[TunnelFloorEnd] = tunnelFloorEnd.x;
    ty[TunnelFloorEnd] = tunnelFloorEnd.y;
    Select(ThickPen(Red));
    T.Line(TunnelY35, TunnelFloorEnd);
}

// ----------------------------------------------------------- steps 23-29
void Step23() {
    ClearScreen();
    SectionOfHousing();
    PlanOfHousing();
    FrontOfHousing();
    Select(ThickPen(Black));
    T.Line(CornerXY, CornerY);
    for (int n : {CornerX, CornerY, CornerXY}) TU(n, n);
    Path({{tx[CornerXY], tz[CornerXY]},
          {tx[GrooveAtX130], tz[GrooveAtX130]},
          {tx[GrooveAtX130], ty[GrooveAtX130]},
          {tx[GrooveAtX70], ty[GrooveAtX70]},
          {tx[GrooveAtX70], tz[GrooveAtX70]},
          {tx[CornerY], tz[CornerY]},
          {tx[X0Y120], ty[X0Y120]}});
    T.Line(GrooveAtX70, GrooveFloorCorner);
    U.Line(GrooveAtX130, GrooveInnerAtX130);
    U.Line(GrooveAtX70, GrooveInnerAtX70);
    U.Line(Origin, CornerX);
    TunnelOpening();
    T.Line(TunnelY35, TunnelFloorEnd);
    T.Line(TunnelY35, CornerX);
    T.Line(TunnelY105, CornerXY);
    Select(ColorBrush(White));
    DrawPolygon(&Faces[0], 6);
    U.Line(X160Y20, X160Y120);
    PathTo({tx[X40Y120], tz[X40Y120]});
    TU(X200Y120, X160Y120);
    U.Line(CornerX, CornerXY);
    FourNotchArcs();
    Select(ThickPen(White));
    U.Line(X160Y20, X40Y20);
    U.Line(X40Y20, X40Y120);
    U.Line(X40Y120, X160Y120);
    U.Line(X160Y120, X160Y20);
    HiddenNotchParts();
    Select(ThickPen(Black));
    T.Line(NotchY20At60, NotchY50At60);
    T.Line(NotchY90At60, NotchY120At60);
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
// clang-format off
const int CutOutline[19][2] = {{1, 2},  {6, 7},  {7, 8},   {13, 14}, {14, 15}, {1, 3},   {3, 4},
                               {4, 5},  {13, 5}, {5, 9},   {9, 2},   {9, 10},  {10, 11}, {11, 12},
                               {12, 6}, {15, 16}, {16, 17}, {17, 8},  {12, 16}};
// clang-format on
void CutOutlineRun(int first, int last) {
    for (int i = first; i < last; ++i) CC(CutOutline[i][0], CutOutline[i][1]);
}

void Step24() {
    StoreC(1, (tx[CornerXY] + tx[CornerY]) / 2, (ty[CornerXY] + ty[CornerY]) / 2);
    StoreC(2, Cxn(1), tz[GrooveCentre] + GrooveDepth);
    StoreC(3, Cxn(1) + tx[TunnelY105] - tx[CornerXY], Cyn(1) + ty[TunnelY105] - ty[CornerXY]);
    StoreC(4, Cxn(3), Cyn(3) - (ty[TunnelY105] - tz[TunnelY105]));
    StoreC(13, FaceMidX, (tz[TunnelY35] + tz[TunnelY105]) / 2);
    StoreC(14, FaceMidX, (tz[CornerX] + tz[CornerXY]) / 2);
    const Pt crossing = IntersectLines({Cxn(13), Cyn(13)}, XAxisSlope, {Cxn(4), Cyn(4)}, YAxisSlope);
    StoreC(5, crossing.x, crossing.y);
    StoreC(6, (tx[X0Y120] + tx[X200Y120]) / 2, (ty[X0Y120] + ty[X200Y120]) / 2);
    StoreC(7, Cxn(6), tz[NotchCentreY120] + NotchRadius);
    StoreC(8, tx[NotchCentreY90], tz[NotchCentreY90] + NotchRadius);
    StoreC(15, (tx[SlotFloorY90] + tx[SlotFloorY50]) / 2, (tz[SlotFloorY90] + tz[SlotFloorY50]) / 2);
    Select(ThickPen(Red));
    CutOutlineRun(0, 5);
}

void Step26() {
    const double x9 = Cxn(5);
    StoreC(9, x9, Cyn(2) + (x9 - Cxn(2)) * YAxisSlope);
    StoreC(10, Cxn(9) + tx[GrooveAtX130] - Cxn(2), Cyn(9) + ty[GrooveAtX130] - Cyn(2));
    StoreC(11, Cxn(10), Cyn(10) - GrooveDepth);
    const double x12 = Cxn(9);
    StoreC(12, x12, Cyn(11) + (x12 - Cxn(11)) * XAxisSlope);
    CutOutlineRun(9, 14);
}

void Step27() {
    const double x16 = Cxn(12);
    StoreC(16, x16, Cyn(15) + (x16 - Cxn(15)) * XAxisSlope);
    const double x17 = Cxn(8);
    StoreC(17, x17, tz[SlotFloorY90] + (x17 - tx[SlotFloorY90]) * XAxisSlope);
    CutOutlineRun(14, 19);
}

void Step28() {
    const Pt tunnelFloorAtCut = IntersectLines({tx[TunnelY35], ty[TunnelY35]}, XAxisSlope, {Cxn(4), Cyn(4)},
                                               YAxisSlope);
    tx[TunnelFloorAtCut] = tunnelFloorAtCut.x;
    ty[TunnelFloorAtCut] = tunnelFloorAtCut.y;
    Select(ThickPen(White));
    Select(ColorBrush(White));
    DrawPolygon(&Faces[14], 4);
    TU(CornerXY, CornerXY);
    TU(X200Y120, X160Y120);
    U.Line(X160Y90, SlotFloorY90);
    U.Line(GrooveAtX130, GrooveInnerAtX130);
    TU(GrooveAtX130, GrooveAtX130);
    TU(TunnelY105, TunnelY105);
    T.Line(TunnelY105, CornerXY);
    U.Line(CornerXY, GrooveAtX130);
    U.Line(CornerX, CornerXY);
    T.Line(X200Y120, X0Y120);
    T.Line(GrooveAtX130, GrooveAtX70);
    T.Line(CornerXY, CornerY);
    U.Line(SlotFloorY50, SlotFloorY90);
    U.Line(TunnelY105, TunnelY35);
    U.Line(SlotFloorY50, FloorEdgeReappears);
    U.Line(FloorEdgeEnd, FloorEdgeHidden);
    T.Line(TunnelY35, TunnelFloorEnd);
    // The top edge of the face X = 200 also stands there as the closing
    // edge from T of X200Y120 to T of X200Y20 of the envelope's polygon,
    // between other ends: it goes too, or its pixels would stay beside the
    // erased edge from U of CornerX to U of CornerXY.
    T.Line(X200Y120, X200Y20);
    for (int n : {NotchCentreY90, NotchCentreY120}) DrawPointPath(&NotchEllipse(n)[30], 129);
    Select(ThickPen(Black));
    U.Line(CornerY, GrooveAtX70);
    Line({tx[CornerX], tz[CornerX]}, {Cxn(14), Cyn(14)});
    Line({tx[X0Y120], ty[X0Y120]}, {Cxn(6), Cyn(6)});
    Line({tx[GrooveAtX70], ty[GrooveAtX70]}, {Cxn(2), Cyn(2)});
    Line({tx[CornerY], ty[CornerY]}, {Cxn(1), Cyn(1)});
    Line({tx[SlotFloorY50], tz[SlotFloorY50]}, {Cxn(15), Cyn(15)});
    Line({tx[TunnelY35], tz[TunnelY35]}, {Cxn(13), Cyn(13)});
    U.Line(SlotFloorY50, FloorEdgeEnd);
    T.Line(TunnelY35, TunnelFloorAtCut);
    for (int n : {NotchCentreY120, NotchCentreY90}) DrawPointPath(&NotchEllipse(n)[30], 67);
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
    for (int i = 0; i < 1000; i = HatchNext(i)) Line({x0 * sx + sign * i, 500 * sy}, {x1 * sx + sign * i, 100 * sy});
}

void Step29() {
    Select(ThinPen(DarkRed));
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

void Step25() { CutOutlineRun(5, 9); }

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27, Step28,
    Step29,
};
// clang-format on

}  // namespace

void Illustration12_12() { RunStep(Steps); }
