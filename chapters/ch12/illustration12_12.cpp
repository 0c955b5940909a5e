// Illustration 12.12: the isometry of a housing built from its drawing.  At
// the left the front view (half view, half section) above the plan; at the
// right the isometric picture grows: base, cradle, notch, slot, groove and
// tunnel, a clean redraw and a quarter cut away by the planes X = 100 and
// Y = 70 with its two faces hatched.
// Design units.  Model X runs to the lower left, Y to the lower right, Z
// up; Tn = (P[n].x, P[n].y) and Un = (P[n].x, P[n].z), a point and the one above
// it.
#include "chapters/ch12/ch12_part3.h"
#include "kit/space.h"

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

// The views: the housing's left x, the front view's base line, the plan's
// top, the housing's width and depth, the notch's radius and the walls'
// thickness.
constexpr double HousingLeft = 50;
constexpr double FrontBase = 195;
constexpr double PlanTop = 230;
constexpr double HousingWidth = 200;
constexpr double HousingDepth = 140;
constexpr double NotchRadius = 40;
constexpr double WallThickness = 20;
constexpr double HousingCentreX = HousingLeft + HousingWidth / 2;
// The front view's levels and edges: the groove's left and right x, the
// base's top, the groove's floor, the cradle's top and the slot's floor
// (y's).
constexpr double GrooveLeftX = HousingLeft + 70;
constexpr double GrooveRightX = HousingLeft + 130;
constexpr double BaseTopY = FrontBase - 90;
constexpr double GrooveFloorY = FrontBase - 72;
constexpr double CradleTopY = FrontBase - 175;
constexpr double SlotFloorY = BaseTopY - 20;
// The x's of the cradle's top edge, left and right of the notch, and of
// the notch's sides.
constexpr double CradleLeftX = HousingCentreX - NotchRadius - 20;
constexpr double CradleRightX = HousingCentreX + NotchRadius + 20;
// The plan's middle line and the slot's sides in the plan.
constexpr double PlanMiddleY = PlanTop + HousingDepth / 2;
// The isometric axes' origin.
constexpr Pt AxesOrigin = {575, 260};
// The slope of the cradle's flank in the front view, the x where the
// slot's floor meets it, and that x's mirror image about the centre line.
const double FlankSlope = Slope({HousingLeft + HousingWidth, BaseTopY}, {CradleRightX, CradleTopY});
const double SlotEndX = HousingLeft + HousingWidth + Quotient(SlotFloorY - BaseTopY, FlankSlope);
double MirroredSlotEndX() { return 2 * HousingLeft + HousingWidth - SlotEndX; }
// The ends of the isometric axes X and Y and their slopes.
const Pt XAxisEnd = {AxesOrigin.x - 240 * std::cos(Pi / 6), AxesOrigin.y + 250 * std::sin(Pi / 6)};
const Pt YAxisEnd = {AxesOrigin.x + 240 * std::cos(Pi / 6), XAxisEnd.y};
const double XAxisSlope = Slope(AxesOrigin, XAxisEnd);
const double YAxisSlope = Slope(AxesOrigin, YAxisEnd);
// The picture's lengths: the base's height, the feet of the cradle along X
// and its height, the slot's depth, the groove's depth and half width, the
// tunnel's half width and how far its top stands below the groove's floor;
// the runs of the slot floor's back edge and of the far flank's edge past
// X 40 that show.
constexpr double FootLength = HousingWidth / 2 - NotchRadius - 20;
constexpr double CradleHeight = BaseTopY - CradleTopY;
constexpr double SlotDepth = SlotFloorY - CradleTopY;
constexpr double GrooveDepth = GrooveFloorY - BaseTopY;
constexpr double TunnelHalfWidth = WallThickness + 15;
constexpr double BaseHeight = FrontBase - BaseTopY;
constexpr double GrooveHalfWidth = (GrooveRightX - GrooveLeftX) / 2;
constexpr double TunnelHeightBelowGroove = 30;
constexpr double FloorEdgeRun = 13;
constexpr double FarFlankEdgeRun = 19;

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
    TunnelY35, TunnelY105, TunnelFloorEnd, TunnelFloorAtCut, FaceX200Middle,
    // The cut faces' corners C1-C17 (all in the picture, the T view).
    X100Y140Z0, X100Y140Z72, X100Y105Z0, X100Y105Z42, X100Y70Z42, X100Y120Z90, X100Y120Z135, X100Y90Z135,
    X100Y70Z72, X130Y70Z72, X130Y70Z90, X100Y70Z90, X200Y70Z42, X200Y70Z90, SlotEndY70Z110, X100Y70Z110,
    X100Y90Z110,
    // Where the floor's back edge comes out from behind the
    // slot's side and where it goes behind the near one.
    FloorEdgeReappears, FloorEdgeHidden, PointCount
};
// clang-format on
PointTable<PointCount> P;
// The table's two sets of points, Tn and Un, and the views drawn from
// their own design points.
const View T(DesignUnits, P, Projection::Plan), U(DesignUnits, P, Projection::Front),
    views(DesignUnits, P, Projection::Plan);
// The cradle's four feet and the four notches' centres.
constexpr int CradleFeet[] = {X160Y20, X40Y20, X40Y120, X160Y120};
constexpr int NotchCentres[] = {NotchCentreY20, NotchCentreY50, NotchCentreY90, NotchCentreY120};
// The segment from Tn to Um.
void TToU(int n, int m) { views.Line(T.Stored(n), U.Stored(m)); }


// The notch ellipse of the centre Un (257 points as drawn).
std::vector<SampledPoint> NotchEllipse(int n) {
    return U.TiltedEllipseCorners(U.Stored(n), 1.22 * NotchRadius, 0.71 * NotchRadius, -1 / YAxisSlope, 128);
}
// The notch arc of centre Un runs from its ellipse's point 30 (at X 60) to
// its point 158 (at X 140).
constexpr int NotchArcFirst = 30;
constexpr int NotchArcLast = 158;
constexpr int NotchArcPoints = NotchArcLast - NotchArcFirst + 1;
// The ends of the notch arc of centre Un, as T(end60) and T(end140).
void NotchArcEnds(int n, int end140, int end60) {
    std::array<Pt, 257> notch;
    EllipsePoints(P[n].x, P[n].z, 1.22 * NotchRadius, 0.71 * NotchRadius, -1 / YAxisSlope, 128, notch.data());
    T.Set(end140, notch[NotchArcLast]);
    T.Set(end60, notch[NotchArcFirst]);
}
// The four notch arcs, in the pen in force.
void FourNotchArcs() {
    for (int n : NotchCentres) U.Path(&NotchEllipse(n)[NotchArcFirst], NotchArcPoints);
}
// The part of the far edge of a wall's notch that the wall hides.
void HiddenNotchParts() {
    for (int n : {NotchCentreY20, NotchCentreY90}) U.Path(&NotchEllipse(n)[106], 129);
}

// ------------------------------------------------------------ the views
void SectionPath() {
    views.Path({{SlotEndX, SlotFloorY},
                {HousingLeft + HousingWidth, BaseTopY},
                {HousingLeft + HousingWidth, GrooveFloorY + 30},
                {HousingCentreX, GrooveFloorY + 30},
                {HousingCentreX, SlotFloorY},
                {SlotEndX, SlotFloorY}});
}
void SectionOfHousing() {
    BeginClipPath();
    SectionPath();
    CloseClipFigure();
    ClipToPath();
    Select(ThinPen(Black));
    views.HatchLines({20, FrontBase}, {170, FrontBase - 150}, 8, 1, HousingLeft + HousingWidth);
    RemoveClip();
}
// The plan's outline.
void PlanOutline() {
    views.Path({{HousingLeft, PlanTop},
                {HousingLeft + HousingWidth, PlanTop},
                {HousingLeft + HousingWidth, PlanTop + HousingDepth},
                {HousingLeft, PlanTop + HousingDepth},
                {HousingLeft, PlanTop}});
}
// The plan's lines of the walls' inner faces.
void PlanWallLines() {
    views.Line(Pt{HousingLeft, PlanTop + WallThickness}, Pt{HousingLeft + HousingWidth, PlanTop + WallThickness});
    views.Line(Pt{HousingLeft, PlanTop + HousingDepth - WallThickness},
               Pt{HousingLeft + HousingWidth, PlanTop + HousingDepth - WallThickness});
}
void PlanOfHousing() {
    Select(ThickPen(Black));
    PlanOutline();
    PlanWallLines();
    for (double x : {GrooveLeftX, GrooveRightX}) {
        views.Line(Pt{x, PlanTop}, Pt{x, PlanTop + WallThickness});
        views.Line(Pt{x, PlanTop + HousingDepth}, Pt{x, PlanTop + HousingDepth - WallThickness});
    }
    for (double x : {HousingCentreX - NotchRadius, CradleLeftX, HousingCentreX + NotchRadius, CradleRightX})
        views.Line(Pt{x, PlanTop + WallThickness}, Pt{x, PlanTop + HousingDepth - WallThickness});
    views.Rectangle({SlotEndX, PlanMiddleY - 20}, {MirroredSlotEndX(), PlanMiddleY + 20});
}
void FrontOfHousing() {
    Select(ThickPen(Black));
    views.Path({{GrooveLeftX, BaseTopY},
                {HousingLeft, BaseTopY},
                {HousingLeft, FrontBase},
                {HousingLeft + HousingWidth, FrontBase},
                {HousingLeft + HousingWidth, BaseTopY}});
    views.Arc({HousingCentreX, CradleTopY}, NotchRadius, 0, 0, SecondToFirst);
    views.Path({{HousingCentreX - NotchRadius, CradleTopY}, {CradleLeftX, CradleTopY}, {HousingLeft, BaseTopY}});
    views.Path({{HousingCentreX + NotchRadius, CradleTopY},
                {CradleRightX, CradleTopY},
                {HousingLeft + HousingWidth, BaseTopY}});
    views.Line(Pt{HousingLeft + HousingWidth, GrooveFloorY + 30}, Pt{HousingCentreX, GrooveFloorY + 30});
    views.Line(Pt{SlotEndX, SlotFloorY}, Pt{HousingCentreX, SlotFloorY});
    views.Rectangle({GrooveLeftX, BaseTopY}, {GrooveRightX, GrooveFloorY});
}
void HiddenPlanLines() {
    Select(DashedPen(Black));
    for (double x : {GrooveLeftX, GrooveRightX})
        views.Line(Pt{x, PlanTop + HousingDepth - WallThickness}, Pt{x, PlanTop + WallThickness});
    views.Line(Pt{HousingLeft, PlanTop + WallThickness + 15},
               Pt{HousingLeft + HousingWidth, PlanTop + WallThickness + 15});
    views.Line(Pt{HousingLeft, PlanTop + HousingDepth - WallThickness - 15},
               Pt{HousingLeft + HousingWidth, PlanTop + HousingDepth - WallThickness - 15});
}
void FrontCentreLine() { views.Line(Pt{HousingCentreX, CradleTopY - 10}, Pt{HousingCentreX, FrontBase + 10}); }
void PlanCentreLine() { views.Line(Pt{HousingCentreX, PlanTop - 10}, Pt{HousingCentreX, PlanTop + HousingDepth + 10}); }
void HousingCentreLines() {
    Select(AxisPen);
    FrontCentreLine();
    PlanCentreLine();
    views.Line(Pt{HousingLeft - 10, PlanMiddleY}, Pt{HousingLeft + HousingWidth + 10, PlanMiddleY});
    views.Line(Pt{HousingCentreX - 20, CradleTopY}, Pt{HousingCentreX + 20, CradleTopY});
}
void AxonometricAxes() {
    views.Line(AxesOrigin, XAxisEnd);
    views.Line(AxesOrigin, YAxisEnd);
    views.Line(AxesOrigin, AxesOrigin - Pt{0, 240});
}
// The plan's lines of the slot's floor.
void SlotPlanLines() {
    views.Line(Pt{CradleLeftX, PlanMiddleY + 19}, Pt{CradleRightX, PlanMiddleY + 19});
    views.Line(Pt{CradleLeftX, PlanMiddleY - 20}, Pt{CradleRightX, PlanMiddleY - 20});
}

// The faces drawn filled, at the design points of their corners, for the
// steps that draw them: the cradle envelope's silhouette H and the four
// shoulder tops Q1-Q4, each a quadrilateral between the notch's
// end and the cradle's top edge: Q1 and Q2 at X 140-160 on the walls Y 20-50
// and Y 90-120, Q3 and Q4 at X 40-60 on the same walls.
struct FilledFaces {
    std::array<Pt, 6> Envelope;
    std::array<Pt, 4> ShoulderX140Y20, ShoulderX140Y90, ShoulderX40Y20, ShoulderX40Y90;
};
Pt WholeT(int n) { return T.Stored(n); }
Pt WholeU(int n) { return U.Stored(n); }
FilledFaces Faces() {
    return {{WholeT(X200Y20), WholeU(X160Y20), WholeU(X40Y20), WholeU(X40Y120), WholeT(X0Y120), WholeT(X200Y120)},
            {WholeT(NotchY20At140), WholeT(NotchY50At140), WholeU(X160Y50), WholeU(X160Y20)},
            {WholeT(NotchY90At140), WholeT(NotchY120At140), WholeU(X160Y120), WholeU(X160Y90)},
            {WholeT(NotchY20At60), WholeU(X40Y20), WholeU(X40Y50), WholeT(NotchY50At60)},
            {WholeT(NotchY90At60), WholeU(X40Y90), WholeU(X40Y120), WholeT(NotchY120At60)}};
}

// ---------------------------------------------------------- construction
// The slopes of the near and the far flank in the picture: from the foot of
// the cradle's top edge on the wall Y 20 down to the base's edge.
double NearFlankSlope() { return Slope({P[X160Y20].x, P[X160Y20].z}, {P[X200Y20].x, P[X200Y20].y}); }
double FarFlankSlope() { return Slope({P[X40Y20].x, P[X40Y20].z}, {P[X0Y20].x, P[X0Y20].y}); }

// The box from the axes' origin (its base corners, their tops), the walls'
// inner edges, the cradle's feet, the slot's sides, the notches' centres
// and their arcs' ends, the slot on the near flank and its floor's back
// edge, the groove, the tunnel, and the corners of the quarter's cut faces.
void Construct() {
    T.Set(Origin, AxesOrigin);
    T.Set(CornerX, PointAlong(AxesOrigin, XAxisSlope, HousingWidth, SmallerX));
    T.Set(CornerY, PointAlong(AxesOrigin, YAxisSlope, HousingDepth, LargerX));
    T.PointAlong(CornerXY, CornerX, YAxisSlope, HousingDepth, LargerX);
    U.Set(Origin, AxesOrigin - Pt{0, BaseHeight});
    for (int n : {CornerX, CornerY, CornerXY}) P[n].z = P[n].y - BaseHeight;
    T.Set(X200Y20, PointAlong(U.Stored(CornerX), YAxisSlope, WallThickness, LargerX));
    T.Set(X0Y20, PointAlong(U.Stored(Origin), YAxisSlope, WallThickness, LargerX));
    T.Set(X0Y120, PointAlong(U.Stored(CornerY), YAxisSlope, WallThickness, SmallerX));
    T.Set(X200Y120, PointAlong(U.Stored(CornerXY), YAxisSlope, WallThickness, SmallerX));
    T.PointAlong(X160Y20, X200Y20, XAxisSlope, FootLength, LargerX);
    T.PointAlong(X40Y20, X0Y20, XAxisSlope, FootLength, SmallerX);
    T.PointAlong(X40Y120, X0Y120, XAxisSlope, FootLength, SmallerX);
    T.PointAlong(X160Y120, X200Y120, XAxisSlope, FootLength, LargerX);
    for (int n : CradleFeet) P[n].z = P[n].y - CradleHeight;
    U.Set(X160Y50, PointAlong({(P[X160Y20].x + P[X160Y120].x) / 2, (P[X160Y20].z + P[X160Y120].z) / 2}, YAxisSlope,
                              WallThickness, SmallerX));
    U.Set(X160Y90, PointAlong({(P[X160Y20].x + P[X160Y120].x) / 2, (P[X160Y20].z + P[X160Y120].z) / 2}, YAxisSlope,
                              WallThickness, LargerX));
    U.Set(X40Y50, PointAlong({(P[X40Y20].x + P[X40Y120].x) / 2, (P[X40Y20].z + P[X40Y120].z) / 2}, YAxisSlope,
                             WallThickness, SmallerX));
    U.Set(X40Y90, PointAlong({(P[X40Y20].x + P[X40Y120].x) / 2, (P[X40Y20].z + P[X40Y120].z) / 2}, YAxisSlope,
                             WallThickness, LargerX));
    // Each notch's centre midway between the wall's ends at X 160 and 40.
    struct Between {
        int centre, endX160, endX40;
    };
    static const Between Ends[4] = {{NotchCentreY20, X160Y20, X40Y20},
                                    {NotchCentreY50, X160Y50, X40Y50},
                                    {NotchCentreY90, X160Y90, X40Y90},
                                    {NotchCentreY120, X160Y120, X40Y120}};
    for (const Between& e : Ends) {
        P[e.centre].x = (P[e.endX160].x + P[e.endX40].x) / 2;
        P[e.centre].z = (P[e.endX160].z + P[e.endX40].z) / 2;
    }
    NotchArcEnds(NotchCentreY20, NotchY20At140, NotchY20At60);
    NotchArcEnds(NotchCentreY50, NotchY50At140, NotchY50At60);
    NotchArcEnds(NotchCentreY90, NotchY90At140, NotchY90At60);
    NotchArcEnds(NotchCentreY120, NotchY120At140, NotchY120At60);
    U.Set(FlankFootY50, Meet(U.Stored(X160Y50), NearFlankSlope(), T.Stored(X200Y20), YAxisSlope));
    U.Set(FlankFootY90, Meet(U.Stored(X160Y90), NearFlankSlope(), T.Stored(X200Y20), YAxisSlope));
    U.Set(SlotFloorY90,
          Meet({P[X160Y90].x, P[X160Y90].z + SlotDepth}, XAxisSlope, U.Stored(X160Y90), NearFlankSlope()));
    U.Set(SlotFloorY50, Meet(U.Stored(SlotFloorY90), YAxisSlope, U.Stored(X160Y50), NearFlankSlope()));
    U.Set(FloorEdgeHidden, Meet(U.Stored(SlotFloorY50), XAxisSlope, U.Stored(X160Y90), NearFlankSlope()));
    U.Set(FloorEdgeReappears, Meet(U.Stored(SlotFloorY50), XAxisSlope, T.Stored(NotchY90At140), YAxisSlope));
    P[FloorEdgeEnd].x = P[X40Y50].x + FloorEdgeRun;
    U.PointAtX(FloorEdgeEnd, SlotFloorY50, XAxisSlope, P[FloorEdgeEnd].x);
    P[FarFlankEdgeEnd].x = P[X40Y50].x + FarFlankEdgeRun;
    U.PointAtX(FarFlankEdgeEnd, X40Y50, FarFlankSlope(), P[FarFlankEdgeEnd].x);
    P[GrooveCentre].x = (P[CornerY].x + P[CornerXY].x) / 2;
    P[GrooveCentre].z = (P[CornerY].z + P[CornerXY].z) / 2;
    U.PointAlong(GrooveAtX130, GrooveCentre, XAxisSlope, GrooveHalfWidth, SmallerX);
    U.PointAlong(GrooveAtX70, GrooveCentre, XAxisSlope, GrooveHalfWidth, LargerX);
    P[GrooveAtX130].y = P[GrooveAtX130].z + GrooveDepth;
    P[GrooveAtX70].y = P[GrooveAtX70].z + GrooveDepth;
    const double dx = P[X200Y120].x - P[CornerXY].x, dy = P[X200Y120].y - P[CornerXY].z;
    for (auto [inner, outer] : {std::pair{GrooveInnerAtX130, GrooveAtX130}, std::pair{GrooveInnerAtX70, GrooveAtX70}}) {
        P[inner].x = P[outer].x + dx;
        P[inner].z = P[outer].z + dy;
    }
    const Pt grooveFloorCorner = Meet(T.Stored(X200Y120), XAxisSlope, T.Stored(GrooveAtX70), YAxisSlope);
    P[GrooveFloorCorner].x = grooveFloorCorner.x;
    P[GrooveFloorCorner].y = grooveFloorCorner.y;
    T.Midpoint(FaceX200Middle, CornerX, CornerXY);
    T.PointAlong(TunnelY35, FaceX200Middle, YAxisSlope, TunnelHalfWidth, SmallerX);
    T.PointAlong(TunnelY105, FaceX200Middle, YAxisSlope, TunnelHalfWidth, LargerX);
    const double tunnelTop = (FrontBase - GrooveFloorY) - TunnelHeightBelowGroove;
    P[TunnelY35].z = P[TunnelY35].y - tunnelTop;
    P[TunnelY105].z = P[TunnelY105].y - tunnelTop;
    const Pt tunnelFloorEnd = Meet(U.Stored(TunnelY35), YAxisSlope, T.Stored(TunnelY35), XAxisSlope);
    P[TunnelFloorEnd].x = tunnelFloorEnd.x;
    P[TunnelFloorEnd].y = tunnelFloorEnd.y;
    T.Midpoint(X100Y140Z0, CornerXY, CornerY);
    T.Set(X100Y140Z72, P[X100Y140Z0].x, P[GrooveCentre].z + GrooveDepth);
    T.Set(X100Y105Z0, T.Stored(X100Y140Z0) + (T.Stored(TunnelY105) - T.Stored(CornerXY)));
    T.Set(X100Y105Z42, P[X100Y105Z0].x, P[X100Y105Z0].y - (P[TunnelY105].y - P[TunnelY105].z));
    T.Set(X200Y70Z42, P[FaceX200Middle].x, (P[TunnelY35].z + P[TunnelY105].z) / 2);
    T.Set(X200Y70Z90, P[FaceX200Middle].x, (P[CornerX].z + P[CornerXY].z) / 2);
    T.Meet(X100Y70Z42, X200Y70Z42, XAxisSlope, X100Y105Z42, YAxisSlope);
    T.Midpoint(X100Y120Z90, X0Y120, X200Y120);
    T.Set(X100Y120Z135, P[X100Y120Z90].x, P[NotchCentreY120].z + NotchRadius);
    T.Set(X100Y90Z135, P[NotchCentreY90].x, P[NotchCentreY90].z + NotchRadius);
    T.Set(SlotEndY70Z110, Midpoint(U.Stored(SlotFloorY90), U.Stored(SlotFloorY50)));
    T.PointAtX(X100Y70Z72, X100Y140Z72, YAxisSlope, P[X100Y70Z42].x);
    T.Set(X130Y70Z72, T.Stored(X100Y70Z72) + (T.Stored(GrooveAtX130) - T.Stored(X100Y140Z72)));
    T.Set(X130Y70Z90, T.Stored(X130Y70Z72) - Pt{0, GrooveDepth});
    T.PointAtX(X100Y70Z90, X130Y70Z90, XAxisSlope, P[X100Y70Z72].x);
    T.PointAtX(X100Y70Z110, SlotEndY70Z110, XAxisSlope, P[X100Y70Z90].x);
    T.Set(X100Y90Z110, PointAtX(U.Stored(SlotFloorY90), XAxisSlope, P[X100Y90Z135].x));
    T.Meet(TunnelFloorAtCut, TunnelY35, XAxisSlope, X100Y105Z42, YAxisSlope);
}

// ----------------------------------------------------------------- steps
void Given() {
    SetCaption("    12.12  Корпус");
    Construct();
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
    Select(ThickPen(Red));
    T.Path({Origin, CornerX, CornerXY, CornerY, Origin});
    PlanOutline();
    views.Line(Pt{HousingLeft, FrontBase}, Pt{HousingLeft + HousingWidth, FrontBase});
}

void HousingHeight() {
    Select(ThickPen(Red));
    TToU(Origin, Origin);
    for (int n : {CornerX, CornerY, CornerXY}) TToU(n, n);
    views.Line(Pt{HousingLeft + HousingWidth, FrontBase}, Pt{HousingLeft + HousingWidth, BaseTopY});
    views.Line(Pt{HousingLeft, FrontBase}, Pt{HousingLeft, BaseTopY});
}

void Box() {
    Select(ThickPen(Red));
    U.Path({Origin, CornerX, CornerXY, CornerY, Origin});
    views.Line(Pt{HousingLeft, BaseTopY}, Pt{HousingCentreX, BaseTopY});
}

void WallInsetPoints() {
    Select(ThickPen(Red));
    const double inset = WallThickness;
    T.Line(X200Y20, X0Y20);
    T.Line(X0Y120, X200Y120);
    views.Line(Pt{HousingLeft, PlanTop + inset}, Pt{HousingLeft + HousingWidth, PlanTop + inset});
    views.Line(Pt{HousingLeft, PlanTop + HousingDepth - inset},
               Pt{HousingLeft + HousingWidth, PlanTop + HousingDepth - inset});
}

void FeetAndCradle() {
    Select(ThickPen(Teal));
    for (int n : CradleFeet) TToU(n, n);
    views.Line(Pt{CradleLeftX, BaseTopY}, Pt{CradleLeftX, CradleTopY});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int n : CradleFeet) T.Dot(n);
    views.Dots({Pt{CradleLeftX, BaseTopY}});
}

void WallOutline() {
    const double centreX = HousingCentreX, inset = WallThickness;
    Select(ThickPen(Red));
    views.Path({T.Stored(X200Y20), U.Stored(X160Y20), U.Stored(X40Y20), T.Stored(X0Y20)});
    views.Path({T.Stored(X0Y120), U.Stored(X40Y120), U.Stored(X160Y120), T.Stored(X200Y120)});
    U.Line(X160Y20, X160Y120);
    U.Line(X40Y20, X40Y120);
    views.Path({{HousingLeft, BaseTopY}, {CradleLeftX, CradleTopY}, {centreX - NotchRadius, CradleTopY}});
    views.Path(
        {{HousingLeft + HousingWidth, BaseTopY}, {CradleRightX, CradleTopY}, {centreX + NotchRadius, CradleTopY}});
    for (double x : {CradleLeftX, CradleRightX}) {
        views.Line(Pt{x, PlanMiddleY + 20}, Pt{x, PlanTop + HousingDepth - inset});
        views.Line(Pt{x, PlanMiddleY - 20}, Pt{x, PlanTop + inset});
    }
}

void EnvelopeOfFaces() {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    T.Path({CornerX, Origin, CornerY});
    AxonometricAxes();
    for (int n : CradleFeet) T.Dot(n);
    views.Dots({Pt{CradleLeftX, BaseTopY}});
    views.Line(Pt{CradleLeftX, BaseTopY}, Pt{CradleLeftX, CradleTopY});
    views.Polygon(Faces().Envelope.data(), 6);
    Select(ThickPen(Red));
    U.Line(X160Y120, X160Y20);
    U.Line(X160Y120, X40Y120);
    TToU(X200Y120, X160Y120);
    views.Path({T.Stored(X200Y20), U.Stored(X160Y20), U.Stored(X40Y20), U.Stored(X40Y120), T.Stored(X0Y120),
                T.Stored(X200Y120)});
    U.Line(CornerX, CornerXY);
    U.Line(CornerXY, CornerY);
    views.Line(Pt{HousingLeft, BaseTopY}, Pt{HousingCentreX, BaseTopY});
    views.Line(Pt{HousingLeft, BaseTopY}, Pt{CradleLeftX, CradleTopY});
}

void PointsAtY50() {
    Select(ThickPen(Red));
    U.Line(X160Y50, X40Y50);
    U.Line(X160Y90, X40Y90);
    SlotPlanLines();
}

// The nine centre markers of the notches, in the pen and brush in force.
void NineMarkers() {
    const double centreX = HousingCentreX, inset = WallThickness;
    for (int n : NotchCentres) U.Dot(n);
    for (double y : {PlanMiddleY - 20, PlanMiddleY + 20, PlanTop + inset, PlanTop + HousingDepth - inset})
        views.Dots({Pt{centreX, y}});
    views.Dots({Pt{centreX, CradleTopY}});
}

void WallEnds() {
    Select(ThinPen(DarkGreen));
    Select(ColorBrush(DarkGreen));
    NineMarkers();
}

void Notches() {
    Select(ThickPen(Red));
    FourNotchArcs();
    views.Arc({HousingCentreX, CradleTopY}, NotchRadius, 0, 0, SecondToFirst);
}

// The shoulder tops Q1-Q4, filled white in the pen in force.
void ShoulderTops() {
    const FilledFaces faces = Faces();
    Select(ColorBrush(White));
    for (const auto* shoulder :
         {&faces.ShoulderX140Y20, &faces.ShoulderX140Y90, &faces.ShoulderX40Y20, &faces.ShoulderX40Y90})
        views.Polygon(shoulder->data(), 4);
}

void Shoulders() {
    const double centreX = HousingCentreX, inset = WallThickness;
    Select(ThickPen(White));
    Select(ColorBrush(White));
    U.Line(X160Y20, X40Y20);
    U.PathTo(X40Y120);
    U.PathTo(X160Y120);
    U.PathTo(X160Y20);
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
        views.Line(Pt{x, PlanMiddleY + 20}, Pt{x, PlanTop + HousingDepth - inset});
        views.Line(Pt{x, PlanMiddleY - 20}, Pt{x, PlanTop + inset});
    }
    views.Line(Pt{HousingLeft, PlanTop + inset}, Pt{HousingLeft + HousingWidth, PlanTop + inset});
    views.Line(Pt{HousingLeft, PlanTop + HousingDepth - inset},
               Pt{HousingLeft + HousingWidth, PlanTop + HousingDepth - inset});
    SlotPlanLines();
    Select(AxisPen);
    FrontCentreLine();
    PlanCentreLine();
}

// ------------------------------------------------- the slot, the groove, the tunnel
void NearFlank() {
    Select(ThickPen(Red));
    U.Line(X160Y50, FlankFootY50);
    U.Line(X160Y90, FlankFootY90);
}

void SlotFloor() {
    const double x = CradleRightX;
    Select(ThickPen(Teal));
    U.Path({U.Stored(X160Y90), Pt{P[X160Y90].x, P[X160Y90].z + SlotDepth}, U.Stored(SlotFloorY90)});
    views.Line(Pt{x, CradleTopY}, Pt{x, SlotFloorY});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    U.Dot(SlotFloorY90);
    views.Dots({Pt{SlotEndX, SlotFloorY}});
}

void SlotFloorAtY50() {
    U.Line(ThickPen(Red), SlotFloorY90, SlotFloorY50);
    Select(ThinPen(Red));
    U.Dot(SlotFloorY90);
}

// The slot's outline on the near slanted face.
void SlotOnSlantedFace() {
    U.Line(SlotFloorY50, X160Y50);
    U.Line(SlotFloorY90, X160Y90);
    U.Line(SlotFloorY90, SlotFloorY50);
}

void Slot() {
    const double x = CradleRightX;
    Select(ThickPen(White));
    U.Path({U.Stored(X160Y90), Pt{P[X160Y90].x, P[X160Y90].z + SlotDepth}, U.Stored(SlotFloorY90)});
    U.Line(X160Y50, FlankFootY50);
    U.Line(X160Y90, FlankFootY90);
    views.Line(Pt{x, CradleTopY}, Pt{x, SlotFloorY});
    views.Dots(ThinPen(White), ColorBrush(White), {Pt{SlotEndX, SlotFloorY}});
    U.Dot(SlotFloorY90);
    Select(ThickPen(Red));
    SlotOnSlantedFace();
    const double x0 = CradleLeftX;
    views.Path({{x0, PlanMiddleY - 20},
                {MirroredSlotEndX(), PlanMiddleY - 20},
                {MirroredSlotEndX(), PlanMiddleY + 19},
                {x0, PlanMiddleY + 19}});
}

// The visible pieces of the slot floor's back edge and of the far face's
// edge.
void SlotBackEdges() {
    U.Line(SlotFloorY50, FloorEdgeHidden);
    U.Line(FloorEdgeReappears, FloorEdgeEnd);
    U.Line(X40Y50, FarFlankEdgeEnd);
}

void FarFlank() {
    Select(ThickPen(Red));
    SlotBackEdges();
    const double x0 = CradleRightX;
    views.Path({{x0, PlanMiddleY - 20},
                {SlotEndX - 1, PlanMiddleY - 20},
                {SlotEndX - 1, PlanMiddleY + 19},
                {x0, PlanMiddleY + 19}});
    views.Line(Pt{HousingCentreX, SlotFloorY}, Pt{SlotEndX, SlotFloorY});
}

void Groove() {
    const double centreX = HousingCentreX, inset = WallThickness;
    Select(ThickPen(Red));
    views.Path({U.Stored(GrooveAtX130), T.Stored(GrooveAtX130), T.Stored(GrooveAtX70), U.Stored(GrooveAtX70)});
    for (double x : {centreX - 30, centreX + 30}) {
        views.Line(Pt{x, PlanTop}, Pt{x, PlanTop + inset});
        views.Line(Pt{x, PlanTop + HousingDepth - inset}, Pt{x, PlanTop + HousingDepth});
    }
    views.Rectangle({GrooveLeftX, BaseTopY}, {GrooveRightX, GrooveFloorY});
    Select(AxisPen);
    FrontCentreLine();
}

void GrooveInner() {
    Select(ThickPen(Red));
    U.Line(GrooveAtX130, GrooveInnerAtX130);
    U.Line(GrooveAtX70, GrooveInnerAtX70);
}

void GrooveFloor() {
    U.Line(ThickPen(White), CornerXY, CornerY);
    Select(ThickPen(Red));
    U.Line(GrooveAtX130, CornerXY);
    U.Line(GrooveAtX70, CornerY);
    T.Line(GrooveAtX70, GrooveFloorCorner);
}

// The tunnel's opening in the face X = 200.
void TunnelOpening() {
    views.Path({T.Stored(TunnelY35), U.Stored(TunnelY35), U.Stored(TunnelY105), T.Stored(TunnelY105)});
}

void TunnelInFace() {
    Select(ThickPen(Red));
    TunnelOpening();
    views.Line(Pt{HousingLeft + HousingWidth, GrooveFloorY + 30}, Pt{HousingCentreX, GrooveFloorY + 30});
}

void TunnelEdges() {
    T.Line(ThickPen(White), CornerX, CornerXY);
    Select(ThickPen(Red));
    T.Line(TunnelY35, CornerX);
    T.Line(TunnelY105, CornerXY);
}

void TunnelFloor() { T.Line(ThickPen(Red), TunnelY35, TunnelFloorEnd); }

// ---------------------------------------------- the clean redraw, the quarter cut
void SectionAndViews() {
    ClearScreen();
    SectionOfHousing();
    PlanOfHousing();
    FrontOfHousing();
    Select(ThickPen(Black));
    T.Line(CornerXY, CornerY);
    for (int n : {CornerX, CornerY, CornerXY}) TToU(n, n);
    views.Path({U.Stored(CornerXY), U.Stored(GrooveAtX130), T.Stored(GrooveAtX130), T.Stored(GrooveAtX70),
                U.Stored(GrooveAtX70), U.Stored(CornerY), T.Stored(X0Y120)});
    T.Line(GrooveAtX70, GrooveFloorCorner);
    U.Line(GrooveAtX130, GrooveInnerAtX130);
    U.Line(GrooveAtX70, GrooveInnerAtX70);
    U.Line(Origin, CornerX);
    TunnelOpening();
    T.Line(TunnelY35, TunnelFloorEnd);
    T.Line(TunnelY35, CornerX);
    T.Line(TunnelY105, CornerXY);
    Select(ColorBrush(White));
    views.Polygon(Faces().Envelope.data(), 6);
    U.Line(X160Y20, X160Y120);
    U.PathTo(X40Y120);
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

// The cut faces' corners C1-C17 as drawn, as the test of the hatching
// reads them, and the corner U of CornerXY where the face X = 200's top
// edge ends.
housing::CutFaceCorners housing::CutCorners() {
    auto at = [](int n) { return T.WhereDrawn(T.Stored(n)); };
    return {at(X100Y140Z0),   at(X100Y140Z72), at(X100Y105Z0),     at(X100Y105Z42), at(X100Y70Z42), at(X100Y120Z90),
            at(X100Y120Z135), at(X100Y90Z135), at(X100Y70Z72),     at(X130Y70Z72),  at(X130Y70Z90), at(X100Y70Z90),
            at(X200Y70Z42),   at(X200Y70Z90),  at(SlotEndY70Z110), at(X100Y70Z110), at(X100Y90Z110)};
}
Pt housing::FaceX200TopEnd() { return U.WhereDrawn(U.Stored(CornerXY)); }

namespace {

// The outline lines of the cut faces, by the corners C1-C17 they join, as
// the cut is found: on the cut planes' traces C1-C2, C6-C7, C7-C8,
// C13-C14, C14-C15; beside the tunnel C1-C3, C3-C4, C4-C5, C13-C5; round
// the groove's corner C5-C9, C9-C2, C9-C10, C10-C11, C11-C12; at the slot
// C12-C6, C15-C16, C16-C17, C17-C8, C12-C16.
struct CutEdgeEnds {
    int from, to;
};
const CutEdgeEnds CutOnTraces[] = {{X100Y140Z0, X100Y140Z72},
                                   {X100Y120Z90, X100Y120Z135},
                                   {X100Y120Z135, X100Y90Z135},
                                   {X200Y70Z42, X200Y70Z90},
                                   {X200Y70Z90, SlotEndY70Z110}};
const CutEdgeEnds CutBesideTunnel[] = {{X100Y140Z0, X100Y105Z0},
                                       {X100Y105Z0, X100Y105Z42},
                                       {X100Y105Z42, X100Y70Z42},
                                       {X200Y70Z42, X100Y70Z42}};
const CutEdgeEnds CutRoundGroove[] = {{X100Y70Z42, X100Y70Z72},
                                      {X100Y70Z72, X100Y140Z72},
                                      {X100Y70Z72, X130Y70Z72},
                                      {X130Y70Z72, X130Y70Z90},
                                      {X130Y70Z90, X100Y70Z90}};
const CutEdgeEnds CutAtSlotFloor[] = {{X100Y70Z90, X100Y120Z90},
                                      {SlotEndY70Z110, X100Y70Z110},
                                      {X100Y70Z110, X100Y90Z110},
                                      {X100Y90Z110, X100Y90Z135},
                                      {X100Y70Z90, X100Y70Z110}};
// The cut's outline lines of one table, in the pen in force.
template <std::size_t N>
void CutEdges(const CutEdgeEnds (&edges)[N]) {
    for (const CutEdgeEnds& e : edges) T.Line(e.from, e.to);
}
// The whole outline of the cut faces, in the pen in force.
void CutOutline() {
    CutEdges(CutOnTraces);
    CutEdges(CutBesideTunnel);
    CutEdges(CutRoundGroove);
    CutEdges(CutAtSlotFloor);
}

void CutPlane() {
    Select(ThickPen(Red));
    CutEdges(CutOnTraces);
}

void CutNextToTunnel() {
    Select(ThickPen(Red));
    CutEdges(CutBesideTunnel);
}

void CutAtGroove() {
    Select(ThickPen(Red));
    CutEdges(CutRoundGroove);
}

void CutAtSlot() {
    Select(ThickPen(Red));
    CutEdges(CutAtSlotFloor);
}

void CutAtTunnel() {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    views.Polygon(Faces().ShoulderX140Y90.data(), 4);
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
    // between other ends: it goes too, or its line would stay beside the
    // erased edge from U of CornerX to U of CornerXY.
    T.Line(X200Y120, X200Y20);
    for (int n : {NotchCentreY90, NotchCentreY120}) U.Path(&NotchEllipse(n)[30], 129);
    Select(ThickPen(Black));
    U.Line(CornerY, GrooveAtX70);
    views.Line(U.Stored(CornerX), T.Stored(X200Y70Z90));
    T.Line(X0Y120, X100Y120Z90);
    T.Line(GrooveAtX70, X100Y140Z72);
    T.Line(CornerY, X100Y140Z0);
    views.Line(U.Stored(SlotFloorY50), T.Stored(SlotEndY70Z110));
    views.Line(U.Stored(TunnelY35), T.Stored(X200Y70Z42));
    U.Line(SlotFloorY50, FloorEdgeEnd);
    T.Line(TunnelY35, TunnelFloorAtCut);
    for (int n : {NotchCentreY120, NotchCentreY90}) U.Path(&NotchEllipse(n)[30], 67);
    CutOutline();
}

// The outline of a cut face through the corners given (a clip path).
std::vector<Pt> CutFace(std::initializer_list<int> corners) {
    std::vector<Pt> outline;
    for (int corner : corners) outline.push_back(T.Stored(corner));
    return outline;
}
// A hatch family 8 units apart, moved the way of `sense` as far as the
// drawing is wide, so that it crosses any face the clip leaves.
constexpr double DrawingWidth = 800;
void HatchFamily(double x0, double x1, int sense) { views.HatchLines({x0, 500}, {x1, 100}, 8, sense, DrawingWidth); }

void CutFaceHatched() {
    Select(ThinPen(DarkRed));
    BeginClipPath();
    T.Path(CutFace({X100Y140Z0, X100Y140Z72, X100Y70Z72, X100Y70Z42, X100Y105Z42, X100Y105Z0, X100Y140Z0}));
    T.Path(CutFace({X100Y120Z90, X100Y120Z135, X100Y90Z135, X100Y90Z110, X100Y70Z110, X100Y70Z90, X100Y120Z90}));
    ClipToPath();
    HatchFamily(850, 610, -1);
    RemoveClip();
    BeginClipPath();
    T.Path(CutFace({X200Y70Z42, X200Y70Z90, SlotEndY70Z110, X100Y70Z110, X100Y70Z90, X130Y70Z90, X130Y70Z72, X100Y70Z72,
                    X100Y70Z42, X200Y70Z42}));
    ClipToPath();
    HatchFamily(150, 380, 1);
    RemoveClip();
}

}  // namespace

void Text12_12Page1() { PrintPage(Page); }

namespace {

// clang-format off
const StepRoutine Steps[] = {
    Given, BaseCorners, HousingHeight, Box, WallInsetPoints, FeetAndCradle, WallOutline, EnvelopeOfFaces, PointsAtY50, WallEnds, Notches, Shoulders, NearFlank, SlotFloor, SlotFloorAtY50,
    Slot, FarFlank, Groove, GrooveInner, GrooveFloor, TunnelInFace, TunnelEdges, TunnelFloor, SectionAndViews, CutPlane, CutNextToTunnel, CutAtGroove, CutAtSlot, CutAtTunnel,
    CutFaceHatched,
};
// clang-format on

}  // namespace

void Illustration12_12() { RunStep(Steps); }
