// Illustration 12.12: the isometry of a housing built from its drawing.  At
// the left the front view (half view, half section) above the plan; at the
// right the isometric picture grows: base, cradle, notch, slot, groove and
// tunnel (steps 1-22), a clean redraw (step 23) and a quarter cut away by
// the planes X = 100 and Y = 70 with its two faces hatched (steps 24-29).
// Device pixels.  Model X runs to the lower left, Y to the lower right, Z
// up; Tn = (X[n], Y[n]) and Un = (X[n], Z[n]), a point and the one above
// it.
#include "chapters/ch12/ch12_part3.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>
#include <utility>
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
// The isometric axes: their origin, the device ends of X and Y and their
// slopes.
double Ox, Oy;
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
// The slot end's mirror image about the centre line, and the cradle's inset
// from the back and front faces.
double MirroredSlotEndX() { return 2 * HousingLeft + HousingWidth - SlotEndX; }
double WallInset() { return WallThickness * ScaleY; }

void Rect(double x1, double y1, double x2, double y2) { DrawRectangle(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2)); }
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
    GrooveCentre, GrooveAtX130, GrooveAtX70, GrooveInnerAtX130, GrooveInnerAtX70, GrooveFloorCorner,
    Origin, CornerX, CornerY, CornerXY, X200Y20, X0Y20, X0Y120, X200Y120, X160Y20, X40Y20, X40Y120, X160Y120,
    X160Y50, X160Y90, X40Y50, X40Y90, NotchCentreY20, NotchCentreY50, NotchCentreY90, NotchCentreY120,
    NotchY20At140, NotchY20At60, NotchY50At140, NotchY50At60, NotchY90At140, NotchY90At60, NotchY120At140,
    NotchY120At60, FlankFootY50, FlankFootY90, SlotFloorY90, SlotFloorY50, FloorEdgeEnd, FarFlankEdgeEnd,
    TunnelY35, TunnelY105, TunnelFloorEnd, TunnelFloorAtCut,
    // From step 16, where the floor's back edge comes out from behind the
    // slot's side and where it goes behind the near one.
    FloorEdgeReappears, FloorEdgeHidden, PointCount
};
// clang-format on
CheckedArray<double, PointCount> X{}, Y{}, Z{};
// The table's two sets of points, device pixels: Tn and Un.
const Drawing T(DevicePixels, X, Y), U(DevicePixels, X, Z);
// The cradle's four feet and the four notches' centres.
constexpr int CradleFeet[] = {X160Y20, X40Y20, X40Y120, X160Y120};
constexpr int NotchCentres[] = {NotchCentreY20, NotchCentreY50, NotchCentreY90, NotchCentreY120};
// The segment from Tn to Um.
void TToU(int n, int m) { Line(T.At(n), U.At(m)); }


// The notch ellipse of the centre Un (257 points, whole pixels).
std::vector<POINT> NotchEllipse(int n) {
    return EllipsePoints(X[n], Z[n], 1.22 * NotchRadius, 0.71 * NotchRadius, -1 / YAxisSlope, 128);
}
// The notch arc of centre Un (its points 30 to 158), its ends stored as
// T(end60) and T(end140).
void NotchArc(int n, int end140, int end60) {
    const std::vector<POINT> notch = NotchEllipse(n);
    X[end140] = notch[158].x;
    Y[end140] = notch[158].y;
    X[end60] = notch[30].x;
    Y[end60] = notch[30].y;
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
    Path({{SlotEndX, SlotFloorY},
          {HousingLeft + HousingWidth, BaseTopY},
          {HousingLeft + HousingWidth, GrooveFloorY + 30 * sy},
          {HousingCentreX(), GrooveFloorY + 30 * sy},
          {HousingCentreX(), SlotFloorY},
          {SlotEndX, SlotFloorY}});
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
    const double sx = ScaleX, sy = ScaleY, centreX = HousingCentreX(), inset = WallInset();
    Select(ThickPen(Black));
    Path({{HousingLeft, PlanTop},
          {HousingLeft + HousingWidth, PlanTop},
          {HousingLeft + HousingWidth, PlanTop + HousingDepth},
          {HousingLeft, PlanTop + HousingDepth},
          {HousingLeft, PlanTop}});
    Line({HousingLeft, PlanTop + inset}, {HousingLeft + HousingWidth, PlanTop + inset});
    Line({HousingLeft, PlanTop + HousingDepth - inset}, {HousingLeft + HousingWidth, PlanTop + HousingDepth - inset});
    for (double x : {GrooveLeftX, GrooveRightX}) {
        Line({x, PlanTop}, {x, PlanTop + inset});
        Line({x, PlanTop + HousingDepth}, {x, PlanTop + HousingDepth - inset});
    }
    for (double x : {centreX - NotchRadius, centreX - NotchRadius - 20 * sx, centreX + NotchRadius,
                     centreX + NotchRadius + 20 * sx})
        Line({x, PlanTop + inset}, {x, PlanTop + HousingDepth - inset});
    Rect(SlotEndX, PlanTop + HousingDepth / 2 - 20 * sy, MirroredSlotEndX(), PlanTop + HousingDepth / 2 + 20 * sy);
}
void FrontOfHousing() {
    const double sx = ScaleX, sy = ScaleY, centreX = HousingCentreX();
    Select(ThickPen(Black));
    Path({{GrooveLeftX, BaseTopY},
          {HousingLeft, BaseTopY},
          {HousingLeft, FrontBase},
          {HousingLeft + HousingWidth, FrontBase},
          {HousingLeft + HousingWidth, BaseTopY}});
    DrawCircleArcBetweenSlopes(centreX, CradleTopY, NotchRadius, 0, 0, SecondToFirst);
    Path({{centreX - NotchRadius, CradleTopY}, {centreX - NotchRadius - 20 * sx, CradleTopY}, {HousingLeft, BaseTopY}});
    Path({{centreX + NotchRadius, CradleTopY},
          {centreX + NotchRadius + 20 * sx, CradleTopY},
          {HousingLeft + HousingWidth, BaseTopY}});
    Line({HousingLeft + HousingWidth, GrooveFloorY + 30 * sy}, {centreX, GrooveFloorY + 30 * sy});
    Line({SlotEndX, SlotFloorY}, {centreX, SlotFloorY});
    Rect(GrooveLeftX, BaseTopY, GrooveRightX, GrooveFloorY);
}
void HiddenPlanLines() {
    const double sy = ScaleY, inset = WallInset();
    Select(DashedPen(Black));
    for (double x : {GrooveLeftX, GrooveRightX}) Line({x, PlanTop + HousingDepth - inset}, {x, PlanTop + inset});
    Line({HousingLeft, PlanTop + inset + 15 * sy}, {HousingLeft + HousingWidth, PlanTop + inset + 15 * sy});
    Line({HousingLeft, PlanTop + HousingDepth - inset - 15 * sy},
         {HousingLeft + HousingWidth, PlanTop + HousingDepth - inset - 15 * sy});
}
void FrontCentreLine() {
    Line({HousingCentreX(), CradleTopY - 10 * ScaleY}, {HousingCentreX(), FrontBase + 10 * ScaleY});
}
void PlanCentreLine() {
    Line({HousingCentreX(), PlanTop - 10 * ScaleY}, {HousingCentreX(), PlanTop + HousingDepth + 10 * ScaleY});
}
void HousingCentreLines() {
    const double sx = ScaleX, centreX = HousingCentreX();
    Select(AxisPen);
    FrontCentreLine();
    PlanCentreLine();
    Line({HousingLeft - 10 * sx, PlanTop + HousingDepth / 2},
         {HousingLeft + HousingWidth + 10 * sx, PlanTop + HousingDepth / 2});
    Line({centreX - 20 * sx, CradleTopY}, {centreX + 20 * sx, CradleTopY});
}
void AxonometricAxes() {
    Line({Ox, Oy}, {XAxisEndX, XAxisEndY});
    Line({Ox, Oy}, {YAxisEndX, YAxisEndY});
    Line({Ox, Oy}, {Ox, Oy - 240 * ScaleY});
}
// The plan's lines of the slot's floor (step 8).
void SlotPlanLines() {
    const double sx = ScaleX, sy = ScaleY, centreX = HousingCentreX();
    Line({centreX - NotchRadius - 20 * sx, PlanTop + HousingDepth / 2 + 19 * sy},
         {centreX + NotchRadius + 20 * sx, PlanTop + HousingDepth / 2 + 19 * sy});
    Line({centreX - NotchRadius - 20 * sx, PlanTop + HousingDepth / 2 - 20 * sy},
         {centreX + NotchRadius + 20 * sx, PlanTop + HousingDepth / 2 - 20 * sy});
}

// The faces drawn filled, in whole pixels, kept for the steps that draw
// them again: the cradle envelope's silhouette H (step 7) and the four
// shoulder tops Q1-Q4 (step 11), each a quadrilateral between the notch's
// end and the cradle's top edge: Q1 and Q2 at X 140-160 on the walls Y 20-50
// and Y 90-120, Q3 and Q4 at X 40-60 on the same walls.
struct FilledFaces {
    std::array<POINT, 6> Envelope;
    std::array<POINT, 4> ShoulderX140Y20, ShoulderX140Y90, ShoulderX40Y20, ShoulderX40Y90;
};
FilledFaces Faces;
POINT WholeT(int n) { return {Trunc(X[n]), Trunc(Y[n])}; }
POINT WholeU(int n) { return {Trunc(X[n]), Trunc(Z[n])}; }

// ------------------------------------------------------------ steps 0-11
void Given() {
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
    SlotFloorY = BaseTopY - 20 * sy;
    FlankSlope = Slope(HousingLeft + HousingWidth, BaseTopY, HousingCentreX() + NotchRadius + 20 * sx,
                       CradleTopY);  // upright on a client 3 times as wide
    SlotEndX = HousingLeft + HousingWidth + Quotient(SlotFloorY - BaseTopY, FlankSlope);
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

void BaseCorners() {
    T.Set(CornerX, PointAlong({Ox, Oy}, XAxisSlope, HousingWidth, SmallerX));
    T.Set(CornerY, PointAlong({Ox, Oy}, YAxisSlope, HousingDepth, LargerX));
    PointAlong(T, CornerXY, CornerX, YAxisSlope, HousingDepth, LargerX);
    Select(ThickPen(Red));
    Path({{Ox, Oy}, {X[CornerX], Y[CornerX]}, {X[CornerXY], Y[CornerXY]}, {X[CornerY], Y[CornerY]}, {Ox, Oy}});
    Path({{HousingLeft, PlanTop},
          {HousingLeft + HousingWidth, PlanTop},
          {HousingLeft + HousingWidth, PlanTop + HousingDepth},
          {HousingLeft, PlanTop + HousingDepth},
          {HousingLeft, PlanTop}});
    Line({HousingLeft, FrontBase}, {HousingLeft + HousingWidth, FrontBase});
}

void HousingHeight() {
    const double up = 90 * ScaleY;
    X[Origin] = Ox;
    Z[Origin] = Oy - up;
    for (int n : {CornerX, CornerY, CornerXY}) Z[n] = Y[n] - up;
    Line({Ox, Oy}, {Ox, Z[Origin]});
    for (int n : {CornerX, CornerY, CornerXY}) TToU(n, n);
    Line({HousingLeft + HousingWidth, FrontBase}, {HousingLeft + HousingWidth, BaseTopY});
    Line({HousingLeft, FrontBase}, {HousingLeft, BaseTopY});
}

void Box() {
    Path({{X[Origin], Z[Origin]},
          {X[CornerX], Z[CornerX]},
          {X[CornerXY], Z[CornerXY]},
          {X[CornerY], Z[CornerY]},
          {X[Origin], Z[Origin]}});
    Line({HousingLeft, BaseTopY}, {HousingCentreX(), BaseTopY});
}

void WallInsetPoints() {
    const double inset = WallInset();
    T.Set(X200Y20, PointAlong(U.Stored(CornerX), YAxisSlope, inset, LargerX));
    T.Set(X0Y20, PointAlong(U.Stored(Origin), YAxisSlope, inset, LargerX));
    T.Set(X0Y120, PointAlong(U.Stored(CornerY), YAxisSlope, inset, SmallerX));
    T.Set(X200Y120, PointAlong(U.Stored(CornerXY), YAxisSlope, inset, SmallerX));
    T.Line(X200Y20, X0Y20);
    T.Line(X0Y120, X200Y120);
    Line({HousingLeft, PlanTop + inset}, {HousingLeft + HousingWidth, PlanTop + inset});
    Line({HousingLeft, PlanTop + HousingDepth - inset}, {HousingLeft + HousingWidth, PlanTop + HousingDepth - inset});
}

void FeetAndCradle() {
    const double sx = ScaleX;
    FootLength = HousingWidth / 2 - NotchRadius - 20 * sx;
    CradleHeight = BaseTopY - CradleTopY;
    PointAlong(T, X160Y20, X200Y20, XAxisSlope, FootLength, LargerX);
    PointAlong(T, X40Y20, X0Y20, XAxisSlope, FootLength, SmallerX);
    PointAlong(T, X40Y120, X0Y120, XAxisSlope, FootLength, SmallerX);
    PointAlong(T, X160Y120, X200Y120, XAxisSlope, FootLength, LargerX);
    for (int n : CradleFeet) Z[n] = Y[n] - CradleHeight;
    Select(ThickPen(Teal));
    for (int n : CradleFeet) TToU(n, n);
    Line({HousingCentreX() - NotchRadius - 20 * sx, BaseTopY}, {HousingCentreX() - NotchRadius - 20 * sx, CradleTopY});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int n : CradleFeet) Dot(X[n], Y[n], FloatScaled{3});
    Dot(HousingCentreX() - NotchRadius - 20 * sx, BaseTopY, FloatScaled{3});
}

void WallOutline() {
    const double sx = ScaleX, sy = ScaleY, centreX = HousingCentreX(), inset = WallInset();
    Select(ThickPen(Red));
    Path({{X[X200Y20], Y[X200Y20]}, {X[X160Y20], Z[X160Y20]}, {X[X40Y20], Z[X40Y20]}, {X[X0Y20], Y[X0Y20]}});
    Path({{X[X0Y120], Y[X0Y120]}, {X[X40Y120], Z[X40Y120]}, {X[X160Y120], Z[X160Y120]}, {X[X200Y120], Y[X200Y120]}});
    U.Line(X160Y20, X160Y120);
    U.Line(X40Y20, X40Y120);
    Path({{HousingLeft, BaseTopY}, {centreX - NotchRadius - 20 * sx, CradleTopY}, {centreX - NotchRadius, CradleTopY}});
    Path({{HousingLeft + HousingWidth, BaseTopY},
          {centreX + NotchRadius + 20 * sx, CradleTopY},
          {centreX + NotchRadius, CradleTopY}});
    for (double x : {centreX - NotchRadius - 20 * sx, centreX + NotchRadius + 20 * sx}) {
        Line({x, PlanTop + HousingDepth / 2 + 20 * sy}, {x, PlanTop + HousingDepth - inset});
        Line({x, PlanTop + HousingDepth / 2 - 20 * sy}, {x, PlanTop + inset});
    }
}

void EnvelopeOfFaces() {
    const double sx = ScaleX;
    Faces.Envelope = {WholeT(X200Y20), WholeU(X160Y20), WholeU(X40Y20),
                      WholeU(X40Y120), WholeT(X0Y120),  WholeT(X200Y120)};
    Select(ThickPen(White));
    Select(ColorBrush(White));
    Path({{X[CornerX], Y[CornerX]}, {Ox, Oy}, {X[CornerY], Y[CornerY]}});
    AxonometricAxes();
    for (int n : CradleFeet) Dot(X[n], Y[n], FloatScaled{3});
    Dot(HousingCentreX() - NotchRadius - 20 * sx, BaseTopY, FloatScaled{3});
    Line({HousingCentreX() - NotchRadius - 20 * sx, BaseTopY}, {HousingCentreX() - NotchRadius - 20 * sx, CradleTopY});
    DrawPolygon(Faces.Envelope.data(), 6);
    Select(ThickPen(Red));
    U.Line(X160Y120, X160Y20);
    U.Line(X160Y120, X40Y120);
    TToU(X200Y120, X160Y120);
    Path({{X[X200Y20], Y[X200Y20]},
          {X[X160Y20], Z[X160Y20]},
          {X[X40Y20], Z[X40Y20]},
          {X[X40Y120], Z[X40Y120]},
          {X[X0Y120], Y[X0Y120]},
          {X[X200Y120], Y[X200Y120]}});
    U.Line(CornerX, CornerXY);
    U.Line(CornerXY, CornerY);
    Line({HousingLeft, BaseTopY}, {HousingCentreX(), BaseTopY});
    Line({HousingLeft, BaseTopY}, {HousingCentreX() - NotchRadius - 20 * sx, CradleTopY});
}

void PointsAtY50() {
    const double inset = WallInset();
    U.Set(X160Y50,
          PointAlong({(X[X160Y20] + X[X160Y120]) / 2, (Z[X160Y20] + Z[X160Y120]) / 2}, YAxisSlope, inset, SmallerX));
    U.Set(X160Y90,
          PointAlong({(X[X160Y20] + X[X160Y120]) / 2, (Z[X160Y20] + Z[X160Y120]) / 2}, YAxisSlope, inset, LargerX));
    U.Set(X40Y50,
          PointAlong({(X[X40Y20] + X[X40Y120]) / 2, (Z[X40Y20] + Z[X40Y120]) / 2}, YAxisSlope, inset, SmallerX));
    U.Set(X40Y90, PointAlong({(X[X40Y20] + X[X40Y120]) / 2, (Z[X40Y20] + Z[X40Y120]) / 2}, YAxisSlope, inset, LargerX));
    Select(ThickPen(Red));
    U.Line(X160Y50, X40Y50);
    U.Line(X160Y90, X40Y90);
    SlotPlanLines();
}

// The nine centre markers of step 9, in the pen and brush in force.
void NineMarkers() {
    const double sy = ScaleY, centreX = HousingCentreX(), inset = WallInset();
    for (int n : NotchCentres) Dot(X[n], Z[n], FloatScaled{3});
    for (double y : {PlanTop + HousingDepth / 2 - 20 * sy, PlanTop + HousingDepth / 2 + 20 * sy, PlanTop + inset,
                     PlanTop + HousingDepth - inset})
        Dot(centreX, y, FloatScaled{3});
    Dot(centreX, CradleTopY, FloatScaled{3});
}

void WallEnds() {
    // Each notch's centre midway between the wall's ends at X 160 and 40.
    struct Between {
        int centre, endX160, endX40;
    };
    static const Between Ends[4] = {{NotchCentreY20, X160Y20, X40Y20},
                                    {NotchCentreY50, X160Y50, X40Y50},
                                    {NotchCentreY90, X160Y90, X40Y90},
                                    {NotchCentreY120, X160Y120, X40Y120}};
    for (const Between& e : Ends) {
        X[e.centre] = (X[e.endX160] + X[e.endX40]) / 2;
        Z[e.centre] = (Z[e.endX160] + Z[e.endX40]) / 2;
    }
    Select(ThinPen(DarkGreen));
    Select(ColorBrush(DarkGreen));
    NineMarkers();
}

void Notches() {
    Select(ThickPen(Red));
    FourNotchArcs();
    DrawCircleArcBetweenSlopes(HousingCentreX(), CradleTopY, NotchRadius, 0, 0, SecondToFirst);
}

// The shoulder tops Q1-Q4.
void ShoulderCorners() {
    Faces.ShoulderX140Y20 = {WholeT(NotchY20At140), WholeT(NotchY50At140), WholeU(X160Y50), WholeU(X160Y20)};
    Faces.ShoulderX140Y90 = {WholeT(NotchY90At140), WholeT(NotchY120At140), WholeU(X160Y120), WholeU(X160Y90)};
    Faces.ShoulderX40Y20 = {WholeT(NotchY20At60), WholeU(X40Y20), WholeU(X40Y50), WholeT(NotchY50At60)};
    Faces.ShoulderX40Y90 = {WholeT(NotchY90At60), WholeU(X40Y90), WholeU(X40Y120), WholeT(NotchY120At60)};
}
void ShoulderTops() {
    Select(ColorBrush(White));
    for (const auto* shoulder :
         {&Faces.ShoulderX140Y20, &Faces.ShoulderX140Y90, &Faces.ShoulderX40Y20, &Faces.ShoulderX40Y90})
        DrawPolygon(shoulder->data(), 4);
}

void Shoulders() {
    const double sy = ScaleY, centreX = HousingCentreX(), inset = WallInset();
    ShoulderCorners();
    Select(ThickPen(White));
    Select(ColorBrush(White));
    U.Line(X160Y20, X40Y20);
    PathTo({X[X40Y120], Z[X40Y120]});
    PathTo({X[X160Y120], Z[X160Y120]});
    PathTo({X[X160Y20], Z[X160Y20]});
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
    for (double x : {centreX - NotchRadius, centreX + NotchRadius}) {
        Line({x, PlanTop + HousingDepth / 2 + 20 * sy}, {x, PlanTop + HousingDepth - inset});
        Line({x, PlanTop + HousingDepth / 2 - 20 * sy}, {x, PlanTop + inset});
    }
    Line({HousingLeft, PlanTop + inset}, {HousingLeft + HousingWidth, PlanTop + inset});
    Line({HousingLeft, PlanTop + HousingDepth - inset}, {HousingLeft + HousingWidth, PlanTop + HousingDepth - inset});
    SlotPlanLines();
    Select(AxisPen);
    FrontCentreLine();
    PlanCentreLine();
}

// ----------------------------------------------------------- steps 12-22
void NearFlank() {
    NearFlankSlope = Slope(X[X160Y20], Z[X160Y20], X[X200Y20], Y[X200Y20]);
    U.Set(FlankFootY50, Meet(U.Stored(X160Y50), NearFlankSlope, T.Stored(X200Y20), YAxisSlope));
    U.Set(FlankFootY90, Meet(U.Stored(X160Y90), NearFlankSlope, T.Stored(X200Y20), YAxisSlope));
    Select(ThickPen(Red));
    U.Line(X160Y50, FlankFootY50);
    U.Line(X160Y90, FlankFootY90);
}

void SlotFloor() {
    const double x = HousingCentreX() + NotchRadius + 20 * ScaleX;
    SlotDepth = SlotFloorY - CradleTopY;
    U.Set(SlotFloorY90, Meet({X[X160Y90], Z[X160Y90] + SlotDepth}, XAxisSlope, U.Stored(X160Y90), NearFlankSlope));
    Select(ThickPen(Teal));
    Path({{X[X160Y90], Z[X160Y90]}, {X[X160Y90], Z[X160Y90] + SlotDepth}, {X[SlotFloorY90], Z[SlotFloorY90]}});
    Line({x, CradleTopY}, {x, SlotFloorY});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(X[SlotFloorY90], Z[SlotFloorY90], FloatScaled{3});
    Dot(SlotEndX, SlotFloorY, FloatScaled{3});
}

void SlotFloorAtY50() {
    U.Set(SlotFloorY50, Meet(U.Stored(SlotFloorY90), YAxisSlope, U.Stored(X160Y50), NearFlankSlope));
    Select(ThickPen(Red));
    U.Line(SlotFloorY90, SlotFloorY50);
    Select(ThinPen(Red));
    Dot(X[SlotFloorY90], Z[SlotFloorY90], FloatScaled{3});
}

// The slot's outline on the near slanted face.
void SlotOnSlantedFace() {
    U.Line(SlotFloorY50, X160Y50);
    U.Line(SlotFloorY90, X160Y90);
    U.Line(SlotFloorY90, SlotFloorY50);
}

void Slot() {
    const double sx = ScaleX, sy = ScaleY, x = HousingCentreX() + NotchRadius + 20 * sx;
    Select(ThickPen(White));
    Path({{X[X160Y90], Z[X160Y90]}, {X[X160Y90], Z[X160Y90] + SlotDepth}, {X[SlotFloorY90], Z[SlotFloorY90]}});
    U.Line(X160Y50, FlankFootY50);
    U.Line(X160Y90, FlankFootY90);
    Line({x, CradleTopY}, {x, SlotFloorY});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dot(SlotEndX, SlotFloorY, FloatScaled{3});
    Dot(X[SlotFloorY90], Z[SlotFloorY90], FloatScaled{3});
    Select(ThickPen(Red));
    SlotOnSlantedFace();
    const double x0 = HousingCentreX() - NotchRadius - 20 * sx;
    Path({{x0, PlanTop + HousingDepth / 2 - 20 * sy},
          {MirroredSlotEndX(), PlanTop + HousingDepth / 2 - 20 * sy},
          {MirroredSlotEndX(), PlanTop + HousingDepth / 2 + 19 * sy},
          {x0, PlanTop + HousingDepth / 2 + 19 * sy}});
}

// The visible pieces of the slot floor's back edge and of the far face's
// edge.
void SlotBackEdges() {
    U.Line(SlotFloorY50, FloorEdgeHidden);
    U.Line(FloorEdgeReappears, FloorEdgeEnd);
    U.Line(X40Y50, FarFlankEdgeEnd);
}

void FarFlank() {
    const double sx = ScaleX, sy = ScaleY;
    FarFlankSlope = Slope(X[X40Y20], Z[X40Y20], X[X0Y20], Y[X0Y20]);
    U.Set(FloorEdgeHidden, Meet(U.Stored(SlotFloorY50), XAxisSlope, U.Stored(X160Y90), NearFlankSlope));
    U.Set(FloorEdgeReappears, Meet(U.Stored(SlotFloorY50), XAxisSlope, T.Stored(NotchY90At140), YAxisSlope));
    X[FloorEdgeEnd] = X[X40Y50] + 13 * sx;
    PointAtX(U, FloorEdgeEnd, SlotFloorY50, XAxisSlope, X[FloorEdgeEnd]);
    X[FarFlankEdgeEnd] = X[X40Y50] + 19 * sx;
    PointAtX(U, FarFlankEdgeEnd, X40Y50, FarFlankSlope, X[FarFlankEdgeEnd]);
    Select(ThickPen(Red));
    SlotBackEdges();
    const double x0 = HousingCentreX() + NotchRadius + 20 * sx;
    Path({{x0, PlanTop + HousingDepth / 2 - 20 * sy},
          {SlotEndX - sx, PlanTop + HousingDepth / 2 - 20 * sy},
          {SlotEndX - sx, PlanTop + HousingDepth / 2 + 19 * sy},
          {x0, PlanTop + HousingDepth / 2 + 19 * sy}});
    Line({HousingCentreX(), SlotFloorY}, {SlotEndX, SlotFloorY});
}

void Groove() {
    const double sx = ScaleX, centreX = HousingCentreX(), inset = WallInset();
    GrooveDepth = GrooveFloorY - BaseTopY;
    X[GrooveCentre] = (X[CornerY] + X[CornerXY]) / 2;
    Z[GrooveCentre] = (Z[CornerY] + Z[CornerXY]) / 2;
    PointAlong(U, GrooveAtX130, GrooveCentre, XAxisSlope, 30 * sx, SmallerX);
    PointAlong(U, GrooveAtX70, GrooveCentre, XAxisSlope, 30 * sx, LargerX);
    Y[GrooveAtX130] = Z[GrooveAtX130] + GrooveDepth;
    Y[GrooveAtX70] = Z[GrooveAtX70] + GrooveDepth;
    Select(ThickPen(Red));
    Path({{X[GrooveAtX130], Z[GrooveAtX130]},
          {X[GrooveAtX130], Y[GrooveAtX130]},
          {X[GrooveAtX70], Y[GrooveAtX70]},
          {X[GrooveAtX70], Z[GrooveAtX70]}});
    for (double x : {centreX - 30 * sx, centreX + 30 * sx}) {
        Line({x, PlanTop}, {x, PlanTop + inset});
        Line({x, PlanTop + HousingDepth - inset}, {x, PlanTop + HousingDepth});
    }
    Rect(GrooveLeftX, BaseTopY, GrooveRightX, GrooveFloorY);
    Select(AxisPen);
    FrontCentreLine();
}

void GrooveInner() {
    const double dx = X[X200Y120] - X[CornerXY], dy = Y[X200Y120] - Z[CornerXY];
    for (auto [inner, outer] : {std::pair{GrooveInnerAtX130, GrooveAtX130}, std::pair{GrooveInnerAtX70, GrooveAtX70}}) {
        X[inner] = X[outer] + dx;
        Z[inner] = Z[outer] + dy;
    }
    Select(ThickPen(Red));
    U.Line(GrooveAtX130, GrooveInnerAtX130);
    U.Line(GrooveAtX70, GrooveInnerAtX70);
}

void GrooveFloor() {
    const Pt grooveFloorCorner = IntersectLines({X[X200Y120], Y[X200Y120]}, XAxisSlope,
                                                {X[GrooveAtX70], Y[GrooveAtX70]}, YAxisSlope);
    X[GrooveFloorCorner] = grooveFloorCorner.x;
    Y[GrooveFloorCorner] = grooveFloorCorner.y;
    Select(ThickPen(White));
    U.Line(CornerXY, CornerY);
    Select(ThickPen(Red));
    U.Line(GrooveAtX130, CornerXY);
    U.Line(GrooveAtX70, CornerY);
    T.Line(GrooveAtX70, GrooveFloorCorner);
}

// The tunnel's opening in the face X = 200.
void TunnelOpening() {
    Path({{X[TunnelY35], Y[TunnelY35]},
          {X[TunnelY35], Z[TunnelY35]},
          {X[TunnelY105], Z[TunnelY105]},
          {X[TunnelY105], Y[TunnelY105]}});
}

void TunnelInFace() {
    const double sy = ScaleY;
    FaceMidX = (X[CornerX] + X[CornerXY]) / 2;
    FaceMidY = (Y[CornerX] + Y[CornerXY]) / 2;
    TunnelHalfWidth = WallThickness * sy + 15 * sy;
    T.Set(TunnelY35, PointAlong({FaceMidX, FaceMidY}, YAxisSlope, TunnelHalfWidth, SmallerX));
    T.Set(TunnelY105, PointAlong({FaceMidX, FaceMidY}, YAxisSlope, TunnelHalfWidth, LargerX));
    const double up = (FrontBase - GrooveFloorY) - 30 * sy;
    Z[TunnelY35] = Y[TunnelY35] - up;
    Z[TunnelY105] = Y[TunnelY105] - up;
    Select(ThickPen(Red));
    TunnelOpening();
    Line({HousingLeft + HousingWidth, GrooveFloorY + 30 * sy}, {HousingCentreX(), GrooveFloorY + 30 * sy});
}

void TunnelEdges() {
    Select(ThickPen(White));
    T.Line(CornerX, CornerXY);
    Select(ThickPen(Red));
    T.Line(TunnelY35, CornerX);
    T.Line(TunnelY105, CornerXY);
}

void TunnelFloor() {
    const Pt tunnelFloorEnd = IntersectLines({X[TunnelY35], Z[TunnelY35]}, YAxisSlope, {X[TunnelY35], Y[TunnelY35]},
                                             XAxisSlope);
    X[TunnelFloorEnd] = tunnelFloorEnd.x;
    Y[TunnelFloorEnd] = tunnelFloorEnd.y;
    Select(ThickPen(Red));
    T.Line(TunnelY35, TunnelFloorEnd);
}

// ----------------------------------------------------------- steps 23-29
void SectionAndViews() {
    ClearScreen();
    SectionOfHousing();
    PlanOfHousing();
    FrontOfHousing();
    Select(ThickPen(Black));
    T.Line(CornerXY, CornerY);
    for (int n : {CornerX, CornerY, CornerXY}) TToU(n, n);
    Path({{X[CornerXY], Z[CornerXY]},
          {X[GrooveAtX130], Z[GrooveAtX130]},
          {X[GrooveAtX130], Y[GrooveAtX130]},
          {X[GrooveAtX70], Y[GrooveAtX70]},
          {X[GrooveAtX70], Z[GrooveAtX70]},
          {X[CornerY], Z[CornerY]},
          {X[X0Y120], Y[X0Y120]}});
    T.Line(GrooveAtX70, GrooveFloorCorner);
    U.Line(GrooveAtX130, GrooveInnerAtX130);
    U.Line(GrooveAtX70, GrooveInnerAtX70);
    U.Line(Origin, CornerX);
    TunnelOpening();
    T.Line(TunnelY35, TunnelFloorEnd);
    T.Line(TunnelY35, CornerX);
    T.Line(TunnelY105, CornerXY);
    Select(ColorBrush(White));
    DrawPolygon(Faces.Envelope.data(), 6);
    U.Line(X160Y20, X160Y120);
    PathTo({X[X40Y120], Z[X40Y120]});
    TToU(X200Y120, X160Y120);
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
CutFaceCorners CutCorners;
}  // namespace housing

namespace {

using housing::CutCorners;
using CutCorner = POINT housing::CutFaceCorners::*;
using Cut = housing::CutFaceCorners;

POINT Whole(double x, double y) { return {Trunc(x), Trunc(y)}; }
void CutEdge(CutCorner from, CutCorner to) {
    const POINT &a = CutCorners.*from, &b = CutCorners.*to;
    Line({double(a.x), double(a.y)}, {double(b.x), double(b.y)});
}

// The nineteen outline lines of the cut faces, steps 24-27 in order: C1-C2,
// C6-C7, C7-C8, C13-C14, C14-C15 (step 24); C1-C3, C3-C4, C4-C5, C13-C5 (25);
// C5-C9, C9-C2, C9-C10, C10-C11, C11-C12 (26); C12-C6, C15-C16, C16-C17,
// C17-C8, C12-C16 (27).
struct CutEdgeEnds {
    CutCorner from, to;
};
// clang-format off
const CutEdgeEnds CutOutline[19] = {
    {&Cut::X100Y140Z0, &Cut::X100Y140Z72},    {&Cut::X100Y120Z90, &Cut::X100Y120Z135}, {&Cut::X100Y120Z135, &Cut::X100Y90Z135},
    {&Cut::X200Y70Z42, &Cut::X200Y70Z90},     {&Cut::X200Y70Z90, &Cut::SlotEndY70Z110},
    {&Cut::X100Y140Z0, &Cut::X100Y105Z0},     {&Cut::X100Y105Z0, &Cut::X100Y105Z42},   {&Cut::X100Y105Z42, &Cut::X100Y70Z42},
    {&Cut::X200Y70Z42, &Cut::X100Y70Z42},
    {&Cut::X100Y70Z42, &Cut::X100Y70Z72},     {&Cut::X100Y70Z72, &Cut::X100Y140Z72},   {&Cut::X100Y70Z72, &Cut::X130Y70Z72},
    {&Cut::X130Y70Z72, &Cut::X130Y70Z90},     {&Cut::X130Y70Z90, &Cut::X100Y70Z90},
    {&Cut::X100Y70Z90, &Cut::X100Y120Z90},    {&Cut::SlotEndY70Z110, &Cut::X100Y70Z110}, {&Cut::X100Y70Z110, &Cut::X100Y90Z110},
    {&Cut::X100Y90Z110, &Cut::X100Y90Z135},   {&Cut::X100Y70Z90, &Cut::X100Y70Z110},
};
// clang-format on
void CutOutlineRun(int first, int last) {
    for (int i = first; i < last; ++i) CutEdge(CutOutline[i].from, CutOutline[i].to);
}

void CutPlane() {
    Cut& cut = CutCorners;
    cut.X100Y140Z0 = Whole((X[CornerXY] + X[CornerY]) / 2, (Y[CornerXY] + Y[CornerY]) / 2);
    cut.X100Y140Z72 = Whole(double(cut.X100Y140Z0.x), Z[GrooveCentre] + GrooveDepth);
    cut.X100Y105Z0 = Whole(cut.X100Y140Z0.x + X[TunnelY105] - X[CornerXY],
                           cut.X100Y140Z0.y + Y[TunnelY105] - Y[CornerXY]);
    cut.X100Y105Z42 = Whole(double(cut.X100Y105Z0.x), cut.X100Y105Z0.y - (Y[TunnelY105] - Z[TunnelY105]));
    cut.X200Y70Z42 = Whole(FaceMidX, (Z[TunnelY35] + Z[TunnelY105]) / 2);
    cut.X200Y70Z90 = Whole(FaceMidX, (Z[CornerX] + Z[CornerXY]) / 2);
    const Pt tunnelTopAtCut = IntersectLines({double(cut.X200Y70Z42.x), double(cut.X200Y70Z42.y)}, XAxisSlope,
                                             {double(cut.X100Y105Z42.x), double(cut.X100Y105Z42.y)}, YAxisSlope);
    cut.X100Y70Z42 = Whole(tunnelTopAtCut.x, tunnelTopAtCut.y);
    cut.X100Y120Z90 = Whole((X[X0Y120] + X[X200Y120]) / 2, (Y[X0Y120] + Y[X200Y120]) / 2);
    cut.X100Y120Z135 = Whole(double(cut.X100Y120Z90.x), Z[NotchCentreY120] + NotchRadius);
    cut.X100Y90Z135 = Whole(X[NotchCentreY90], Z[NotchCentreY90] + NotchRadius);
    cut.SlotEndY70Z110 = Whole((X[SlotFloorY90] + X[SlotFloorY50]) / 2, (Z[SlotFloorY90] + Z[SlotFloorY50]) / 2);
    Select(ThickPen(Red));
    CutOutlineRun(0, 5);
}

void CutAtGroove() {
    Cut& cut = CutCorners;
    const double grooveFloorX = cut.X100Y70Z42.x;
    cut.X100Y70Z72 = Whole(grooveFloorX, cut.X100Y140Z72.y + (grooveFloorX - cut.X100Y140Z72.x) * YAxisSlope);
    cut.X130Y70Z72 = Whole(cut.X100Y70Z72.x + X[GrooveAtX130] - cut.X100Y140Z72.x,
                           cut.X100Y70Z72.y + Y[GrooveAtX130] - cut.X100Y140Z72.y);
    cut.X130Y70Z90 = Whole(double(cut.X130Y70Z72.x), cut.X130Y70Z72.y - GrooveDepth);
    const double baseTopX = cut.X100Y70Z72.x;
    cut.X100Y70Z90 = Whole(baseTopX, cut.X130Y70Z90.y + (baseTopX - cut.X130Y70Z90.x) * XAxisSlope);
    CutOutlineRun(9, 14);
}

void CutAtSlot() {
    Cut& cut = CutCorners;
    const double slotFloorX = cut.X100Y70Z90.x;
    cut.X100Y70Z110 = Whole(slotFloorX, cut.SlotEndY70Z110.y + (slotFloorX - cut.SlotEndY70Z110.x) * XAxisSlope);
    const double slotSideX = cut.X100Y90Z135.x;
    cut.X100Y90Z110 = Whole(slotSideX, Z[SlotFloorY90] + (slotSideX - X[SlotFloorY90]) * XAxisSlope);
    CutOutlineRun(14, 19);
}

void CutAtTunnel() {
    const Pt tunnelFloorAtCut = IntersectLines({X[TunnelY35], Y[TunnelY35]}, XAxisSlope,
                                               {double(CutCorners.X100Y105Z42.x), double(CutCorners.X100Y105Z42.y)},
                                               YAxisSlope);
    X[TunnelFloorAtCut] = tunnelFloorAtCut.x;
    Y[TunnelFloorAtCut] = tunnelFloorAtCut.y;
    Select(ThickPen(White));
    Select(ColorBrush(White));
    DrawPolygon(Faces.ShoulderX140Y90.data(), 4);
    TToU(CornerXY, CornerXY);
    TToU(X200Y120, X160Y120);
    U.Line(X160Y90, SlotFloorY90);
    U.Line(GrooveAtX130, GrooveInnerAtX130);
    TToU(GrooveAtX130, GrooveAtX130);
    TToU(TunnelY105, TunnelY105);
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
    Line({X[CornerX], Z[CornerX]}, {double(CutCorners.X200Y70Z90.x), double(CutCorners.X200Y70Z90.y)});
    Line({X[X0Y120], Y[X0Y120]}, {double(CutCorners.X100Y120Z90.x), double(CutCorners.X100Y120Z90.y)});
    Line({X[GrooveAtX70], Y[GrooveAtX70]}, {double(CutCorners.X100Y140Z72.x), double(CutCorners.X100Y140Z72.y)});
    Line({X[CornerY], Y[CornerY]}, {double(CutCorners.X100Y140Z0.x), double(CutCorners.X100Y140Z0.y)});
    Line({X[SlotFloorY50], Z[SlotFloorY50]},
         {double(CutCorners.SlotEndY70Z110.x), double(CutCorners.SlotEndY70Z110.y)});
    Line({X[TunnelY35], Z[TunnelY35]}, {double(CutCorners.X200Y70Z42.x), double(CutCorners.X200Y70Z42.y)});
    U.Line(SlotFloorY50, FloorEdgeEnd);
    T.Line(TunnelY35, TunnelFloorAtCut);
    for (int n : {NotchCentreY120, NotchCentreY90}) DrawPointPath(&NotchEllipse(n)[30], 67);
    CutOutlineRun(0, 19);
}

// The outline of a cut face through the corners given.
std::vector<POINT> CutFace(std::initializer_list<CutCorner> corners) {
    std::vector<POINT> outline;
    for (CutCorner corner : corners) outline.push_back(CutCorners.*corner);
    return outline;
}
void HatchFamily(double x0, double x1, int sign) {
    const double sx = ScaleX, sy = ScaleY;
    for (int i = 0; i < 1000; i = HatchNext(i)) Line({x0 * sx + sign * i, 500 * sy}, {x1 * sx + sign * i, 100 * sy});
}

void CutFaceHatched() {
    Select(ThinPen(DarkRed));
    BeginClipPath();
    DrawPointPath(CutFace({&Cut::X100Y140Z0, &Cut::X100Y140Z72, &Cut::X100Y70Z72, &Cut::X100Y70Z42, &Cut::X100Y105Z42,
                           &Cut::X100Y105Z0, &Cut::X100Y140Z0}));
    DrawPointPath(CutFace({&Cut::X100Y120Z90, &Cut::X100Y120Z135, &Cut::X100Y90Z135, &Cut::X100Y90Z110,
                           &Cut::X100Y70Z110, &Cut::X100Y70Z90, &Cut::X100Y120Z90}));
    ClipToPath();
    HatchFamily(850, 610, -1);
    RemoveClip();
    BeginClipPath();
    DrawPointPath(
        CutFace({&Cut::X200Y70Z42, &Cut::X200Y70Z90, &Cut::SlotEndY70Z110, &Cut::X100Y70Z110, &Cut::X100Y70Z90,
                 &Cut::X130Y70Z90, &Cut::X130Y70Z72, &Cut::X100Y70Z72, &Cut::X100Y70Z42, &Cut::X200Y70Z42}));
    ClipToPath();
    HatchFamily(150, 380, 1);
    RemoveClip();
}

}  // namespace

void Text12_12Page1() { PrintPage(Page); }

namespace {

void CutOutlineMiddle() { CutOutlineRun(5, 9); }

// clang-format off
const StepRoutine Steps[] = {
    Given, BaseCorners, HousingHeight, Box, WallInsetPoints, FeetAndCradle, WallOutline, EnvelopeOfFaces, PointsAtY50, WallEnds, Notches, Shoulders, NearFlank, SlotFloor, SlotFloorAtY50,
    Slot, FarFlank, Groove, GrooveInner, GrooveFloor, TunnelInFace, TunnelEdges, TunnelFloor, SectionAndViews, CutPlane, CutOutlineMiddle, CutAtGroove, CutAtSlot, CutAtTunnel,
    CutFaceHatched,
};
// clang-format on

}  // namespace

void Illustration12_12() { RunStep(Steps); }
