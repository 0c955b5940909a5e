// Illustration 12.15: the rectangular isometry of the cup, a ring with a
// bridge that carries a cylinder with a through hole.  At the left its
// front view (half view, half section) above its plan, both hatched where
// cut; at the right the isometric picture grows from the ring's ellipses to
// the finished part.  Design units: the views' circles are circles, the
// isometric ellipses have the semi-axes 1.22 rho across and 0.71 rho down.
#include "chapters/ch12/ch12_part3.h"
#include "kit/space.h"

#include <cmath>

namespace {

const TextLine PageLines[] = {
    {430, 10, "Построим прямоугольную изометрию  детали"},
    {402, 30, "''Стакан'', представляющей собой кольцо с пере-"},
    {403, 50, "мычкой,  поддерживающей  цилиндр  со  сквоз-"},
    {402, 70, "ным  отверстием."},
    {431, 90, "Построение включает  в  себя  ряд  горизон-"},
    {402, 110, "тальных  изометрических  окружностей  (эллип-"},
    {402, 130, "сы), смещённых друг относительно друга вдоль"},
    {402, 150, "оси  Z."},
};
const PageDescription Page = {Body12, BlackText, PageLines};
MORLIN_PAGE("12.15", Page);

// The cup's radii, the ring's height h and the bridge's half-width w.
constexpr double R = 100, R1 = R * 0.6, R2 = R1 * 0.63, R3 = R2 * 0.65, R4 = R * 0.8;
constexpr double HeightOfRing = 30, HalfWidthOfBar = R2 - 5;
// The plan's centre and the front view's base line.
constexpr Pt PlanCentre{170, 320};
constexpr double FrontBaseY = PlanCentre.y - R - 40;
// The origin of the isometric picture.
constexpr double Ox = 500, Oy = 400;
// The picture's sizes: the axis X drawn AxisXLength at AxisXAngle degrees
// below the level; a circle of radius r seen as the ellipse of semi-axes
// IsoMajor r and IsoMinor r; the heights, in h, of the bar (1), of the
// legs' tops on r4 (LegTop) and on R (RingTop), of the cylinder's foot
// ellipse where the bar meets it (CylinderFoot), of the cylinder's foot
// (CylinderBase) and of its top (CylinderTop); the lower bar face's
// corner LowerFaceDrop under the second edge's lower point; the centre
// marks end CentreMarkShare of the way along the axis X.
constexpr double AxisXLength = 130, AxisXAngle = 30, IsoMajor = 1.22, IsoMinor = 0.71;
constexpr double LegTop = 2.25, RingTop = 3, CylinderFoot = 3.25, CylinderBase = 4, CylinderTop = 5.1;
constexpr double LowerFaceDrop = 5, CentreMarkShare = 0.1;
// The white disc that clears the cylinder's foot in the finished picture is
// drawn with the minor semi-axis 0.72 r2, a little more than its ellipse's,
// as the figure has it.
constexpr double FootDiscMinor = 0.72;
// The pens by role: the cup's outlines, the hatching, the construction's
// thin lines, the axis dots; white ones whiten what a later step draws over.
constexpr Pen OutlinePen = ThickPen(DarkBlue), HatchPen = ThinPen(DarkBlue), ThinLinePen = ThinPen(Black);
constexpr Pen DotPen = ThinPen(Red), WhitePen = ThinPen(White), ThickWhitePen = ThickPen(White);

double Squared(double v) { return v * v; }
// The x where the bar's edge (w from the plan's centre line) meets the circle
// of radius r, left of the centre.
double BarEdgeOn(double r) { return PlanCentre.x - ClampedRoot(Squared(r) - Squared(HalfWidthOfBar)); }
const double BarEdgeOnRX = BarEdgeOn(R), BarEdgeOnR4X = BarEdgeOn(R4), BarEdgeOnR2X = BarEdgeOn(R2),
             BarEdgeOnR1X = BarEdgeOn(R1);
// The slopes from the centre to the crossings with R and r1.
const double SlopeToBarEdgeOnR = -HalfWidthOfBar / (BarEdgeOnRX - PlanCentre.x);
const double SlopeToBarEdgeOnR1 = -HalfWidthOfBar / (BarEdgeOnR1X - PlanCentre.x);

// The picture's points: the end of the axis X; the ring's outer ellipse's
// ends; where the inner ellipse of the ring's base stops being seen; the
// bar's edges through the axis at the height h; where they meet the
// ellipses of radius R and r4 at that height (upper and lower) and the top
// of the vertical from Edge1OnR4Upper, cut off by the bar; the end of the
// centre marks on the axis X; where the second edge meets the ellipse r2
// at 3.25h and the cylinder's foot at 4h above them; where the first edge,
// raised by 3h, meets the cylinder's top ellipse and reaches its left
// outline; the corner of the lower bar face under Edge1OnRLower.
// clang-format off
enum : int {
    XAxisEnd, RingLeft, RingRight, InnerRingBreak, BarEdge1, BarEdge2, Edge1OnRUpper, Edge1OnRLower, Edge2OnRUpper,
    Edge2OnRLower, Edge1OnR4Upper, Edge1OnR4Lower, Edge2OnR4Upper, Edge2OnR4Lower, Edge1OnR4UpperCut, CentreMarkEnd,
    BarOnCylinderUpper, BarOnCylinderLower, CylinderFootUpper, CylinderFootLower, Edge1OnCylinderTop,
    Edge1AtCylinderOutline, LowerFaceCorner, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

// ---------------------------------------------------------------- views
// A front-view height (a multiple of h) and the x of a radius right of the
// axis.
double FrontHeightY(double m) { return FrontBaseY - m * HeightOfRing; }
double RadiusX(double r) { return PlanCentre.x + r; }

void OutlineThrough(std::initializer_list<Pt> corners) {
    const Pt* p = corners.begin();
    d.PathFrom(*p);
    for (++p; p != corners.end(); ++p) d.PathTo(*p);
    CloseClipFigure();
}

void HatchViews() {
    const double w = HalfWidthOfBar, cy = PlanCentre.y;
    BeginClipPath();
    d.Arc(PlanCentre, R, SlopeToBarEdgeOnR, -SlopeToBarEdgeOnR, SecondToSecond);
    CloseClipFigure();
    OutlineThrough({{BarEdgeOnRX, cy + w},
                    {BarEdgeOnR4X, cy + w},
                    {PlanCentre.x - R4, cy},
                    {BarEdgeOnR4X, cy - w},
                    {BarEdgeOnRX, cy - w}});
    OutlineThrough({{RadiusX(R), FrontBaseY},
                    {RadiusX(R), FrontHeightY(4)},
                    {RadiusX(R2), FrontHeightY(4)},
                    {RadiusX(R2), FrontHeightY(CylinderTop)},
                    {RadiusX(R3), FrontHeightY(CylinderTop)},
                    {RadiusX(R3), FrontHeightY(CylinderFoot)},
                    {RadiusX(R4), FrontHeightY(CylinderFoot)},
                    {RadiusX(R4), FrontHeightY(1)},
                    {RadiusX(R1), FrontHeightY(1)},
                    {RadiusX(R1), FrontBaseY}});
    ClipToPath();
    Select(HatchPen);
    for (int i = 0; i < 250; ++i) d.Line(Pt{0, 8.0 * i}, Pt{8.0 * i, 0});
    RemoveClip();
    // The hatching the leg's figure let into the hole of radius r4.
    Select(WhitePen);
    Select(ColorBrush(White));
    d.Chord(PlanCentre, R4, R4, {BarEdgeOnR4X, cy - w}, {BarEdgeOnR4X, cy + w});
}

void PlanOfGlass() {
    const double w = HalfWidthOfBar, cy = PlanCentre.y;
    Select(OutlinePen);
    d.Circle(PlanCentre, R);
    d.Arc(PlanCentre, R2, UprightSlope, -UprightSlope, FirstToFirst);
    d.Arc(PlanCentre, R3, UprightSlope, -UprightSlope, FirstToFirst);
    for (double s : {-1.0, 1.0}) {
        d.Line(Pt{2 * PlanCentre.x - BarEdgeOnR2X, cy + s * w}, Pt{2 * PlanCentre.x - BarEdgeOnRX, cy + s * w});
        d.Line(Pt{BarEdgeOnR4X, cy + s * w}, Pt{BarEdgeOnRX, cy + s * w});
    }
    d.Arc(PlanCentre, R4, R4, {BarEdgeOnR4X, cy - w}, {BarEdgeOnR4X, cy + w});
    d.Arc(PlanCentre, R1, -SlopeToBarEdgeOnR1, SlopeToBarEdgeOnR1, FirstToFirst);
}

// The front view's outline, as segments between two heights (in h) at an x
// or between two x at a height.
struct FrontEdge {
    bool vertical;
    double at;        // x of a vertical, height of a horizontal
    double from, to;  // heights of a vertical, x of a horizontal
};

void FrontViewOfGlass() {
    Select(OutlinePen);
    // The x of the radii left and right of the axis, and where the bar's edge
    // crosses the circles R, r4 and r2.
    const double xR = BarEdgeOnRX, x4 = BarEdgeOnR4X, x2 = BarEdgeOnR2X;
    const double lR = RadiusX(-R), rR = RadiusX(R), l2 = RadiusX(-R2), r2 = RadiusX(R2);
    const double r4 = RadiusX(R4), r3 = RadiusX(R3), r1 = RadiusX(R1);
    // clang-format off
    const FrontEdge edges[] = {
        {true, lR, 0, 4},                {true, rR, 0, 4},           {false, 0, lR, rR},
        {false, 1, xR, r4},              {true, xR, 1, 4},           {false, 4, lR, x2},
        {false, 4, r2, rR},              {true, x4, 1, CylinderFoot}, {true, r4, 1, CylinderFoot},
        {false, CylinderFoot, x4, r4},   {true, l2, 4, CylinderTop}, {true, r2, 4, CylinderTop},
        {false, CylinderTop, l2, r2},    {true, x2, CylinderFoot, 4}, {true, r3, CylinderFoot, CylinderTop},
        {true, r1, 0, 1},
    };
    // clang-format on
    for (const FrontEdge& e : edges) {
        if (e.vertical) d.Line(Pt{e.at, FrontHeightY(e.from)}, Pt{e.at, FrontHeightY(e.to)});
        else d.Line(Pt{e.from, FrontHeightY(e.at)}, Pt{e.to, FrontHeightY(e.at)});
    }
}

void GlassCentreLines() {
    const double l = R + 10, cx = PlanCentre.x, cy = PlanCentre.y;
    Select(AxisPen);
    d.Line(Pt{cx, cy - l}, Pt{cx, cy + l});
    d.Line(Pt{cx - l, cy}, Pt{cx + l, cy});
    d.Line(Pt{cx, FrontBaseY + 10}, Pt{cx, FrontHeightY(CylinderTop) - 10});
}

// ------------------------------------------------------------ isometry
// The centre of the image of the horizontal circle at height m h, and the
// image of the circle of radius rho there.
Pt EllipseCentre(double m) { return {Ox, Oy - m * HeightOfRing}; }
// The slope from the centre of the ellipses at height m h to the table's
// point n.
double SlopeTo(int n, double m) { return Slope(EllipseCentre(m), d.Stored(n)); }
// The slope of the axis X.
double XAxisSlope() { return SlopeTo(XAxisEnd, 0); }
void EllipseArcAt(double rho, double m, double k1, double k2, ArcEnds which) {
    d.Arc(EllipseCentre(m), IsoMajor * rho, IsoMinor * rho, k1, k2, which);
}
void WholeEllipseArc(double rho, double m) { EllipseArcAt(rho, m, 0, 0, FirstToFirst); }
// The line through p of the axis X's slope met by WholeEllipseArc(rho, m):
// the upper point into entry up, the lower into entry down.
void MeetEllipseAt(double rho, double m, Pt p, int up, int down) {
    const Pt c = EllipseCentre(m);
    const Crossings crossings = LineMeetsEllipse({c.x, c.y}, IsoMajor * rho, IsoMinor * rho, {p.x, p.y}, XAxisSlope());
    d.Set(up, crossings.a);
    d.Set(down, crossings.b);
}
// Point n raised by m h.
Pt Raised(int n, double m) { return {P[n].x, P[n].y - m * HeightOfRing}; }
void Vertical(int n, double m) { d.Line(d.Stored(n), Raised(n, m)); }
// The segment between points a and b, both raised by m h.
void RaisedSegment(int a, int b, double m) { d.Line(Raised(a, m), Raised(b, m)); }

// The picture's side of the screen cleared: from 150 units left of the
// origin to the window's right edge, the whole height.
void ClearPicture() { WhiteToBottomRight(Ox - 150, 0); }
void GlassRing() {
    Select(OutlinePen);
    WholeEllipseArc(R, 1);
    WholeEllipseArc(R1, 1);
    EllipseArcAt(R, 0, 0, 0, SecondToFirst);
    EllipseArcAt(R1, 0, SlopeTo(InnerRingBreak, 0), -SlopeTo(InnerRingBreak, 0), FirstToFirst);
    Vertical(RingLeft, 1);
    Vertical(RingRight, 1);
}
void AxonometricAxes() {
    const Pt o{Ox, Oy};
    Select(ThinLinePen);
    d.Line(o, Pt{Ox, Oy - 130});
    d.Line(o, d.Stored(XAxisEnd));
    d.Line(o, Pt{2 * Ox - P[XAxisEnd].x, P[XAxisEnd].y});
}
// Red dots on the axis at the heights m h.
void AxisDots(std::initializer_list<double> heights) {
    Select(DotPen);
    Select(ColorBrush(Red));
    for (double m : heights) d.Dots({EllipseCentre(m)}, 2);
}
void ZAxis() { d.Line(ThinLinePen, Pt{Ox, Oy}, EllipseCentre(6.2)); }
void CylinderOutlines() {
    const double a = IsoMajor * R2;
    d.Line(EllipseCentre(4) - Pt{a, 0}, EllipseCentre(CylinderTop) - Pt{a, 0});
    d.Line(EllipseCentre(4) + Pt{a, 0}, EllipseCentre(CylinderTop) + Pt{a, 0});
}
// The cup's two front faces, whited out where later steps draw over them.
void ErasePolygons() {
    Select(WhitePen);
    Select(ColorBrush(White));
    d.Polygon({d.Stored(LowerFaceCorner), d.Stored(Edge2OnRLower), d.Stored(Edge2OnR4Lower),
               Raised(Edge2OnR4Lower, LegTop), Raised(Edge2OnR4Upper, LegTop), Raised(Edge1OnRLower, RingTop)});
    d.Polygon({d.Stored(Edge2OnR4Upper), d.Stored(Edge1OnR4Upper), Raised(Edge1OnR4Upper, RingTop),
               Raised(Edge2OnRUpper, RingTop), d.Stored(Edge2OnRUpper)});
}
// The chord of WholeEllipseArc(r2, 3.25h) from BarOnCylinderLower to
// BarOnCylinderUpper, in the pen and brush in force.
void BarChord() {
    d.Chord(EllipseCentre(CylinderFoot), IsoMajor * R2, IsoMinor * R2, d.Stored(BarOnCylinderLower),
            d.Stored(BarOnCylinderUpper));
}

// Every point of the picture: the axis X; the ring's outline; the bar's
// edges and where they meet the ellipses of R and r4 at the bar's height;
// the bar's faces' corners and the centre marks' end; where the second
// edge raised to the legs' top meets the cylinder's ellipse there, and the
// cylinder's foot above those points; where the first edge raised to the
// ring's top meets the cylinder's top and its left outline.
void Construct() {
    d.Set(XAxisEnd, Ox - AxisXLength * std::cos(Radians(AxisXAngle)), Oy + AxisXLength * std::sin(Radians(AxisXAngle)));
    d.Set(RingLeft, Ox - IsoMajor * R, Oy);
    d.Set(RingRight, Ox + IsoMajor * R, Oy);
    d.Set(InnerRingBreak, Ox + IsoMajor * R1 * ClampedRoot(1 - Squared(0.5 * HeightOfRing) / Squared(IsoMinor * R1)),
          Oy - 0.5 * HeightOfRing);
    const Crossings barEdges = PointsAlong(EllipseCentre(1), -XAxisSlope(), HalfWidthOfBar);
    d.Set(BarEdge1, barEdges.a);
    d.Set(BarEdge2, barEdges.b);
    MeetEllipseAt(R, 1, d.Stored(BarEdge1), Edge1OnRUpper, Edge1OnRLower);
    MeetEllipseAt(R, 1, d.Stored(BarEdge2), Edge2OnRUpper, Edge2OnRLower);
    MeetEllipseAt(R4, 1, d.Stored(BarEdge1), Edge1OnR4Upper, Edge1OnR4Lower);
    MeetEllipseAt(R4, 1, d.Stored(BarEdge2), Edge2OnR4Upper, Edge2OnR4Lower);
    d.Set(LowerFaceCorner, P[Edge1OnRLower].x, P[Edge2OnRLower].y - LowerFaceDrop);
    d.Set(Edge1OnR4UpperCut, PointAtX(Raised(Edge2OnR4Upper, LegTop), XAxisSlope(), P[Edge1OnR4Upper].x));
    d.Set(CentreMarkEnd, PointAt(Pt{Ox, Oy}, d.Stored(XAxisEnd), CentreMarkShare));
    MeetEllipseAt(R2, CylinderFoot, Raised(Edge2OnR4Upper, LegTop), BarOnCylinderUpper, BarOnCylinderLower);
    d.Set(CylinderFootUpper, Raised(BarOnCylinderUpper, CylinderBase - CylinderFoot));
    d.Set(CylinderFootLower, Raised(BarOnCylinderLower, CylinderBase - CylinderFoot));
    const Pt top = EllipseCentre(CylinderTop), edge1 = Raised(Edge1OnRUpper, RingTop);
    d.Set(Edge1OnCylinderTop,
          LineMeetsEllipse({top.x, top.y}, IsoMajor * R2, IsoMinor * R2, {edge1.x, edge1.y}, XAxisSlope()).a);
    d.Set(Edge1AtCylinderOutline, PointAtX(edge1, XAxisSlope(), Ox - IsoMajor * R2));
}

void Given() {
    Construct();
    SetCaption("    12.15  Стакан");
    HatchViews();
    PlanOfGlass();
    FrontViewOfGlass();
    GlassCentreLines();
    AxonometricAxes();
    Text12_15Page1();
}

void RingOutline() {
    ClearPicture();
    GlassRing();
    AxonometricAxes();
    AxisDots({0, 1});
    Text12_15Page1();
}

void BarEdges() {
    Select(ThinLinePen);
    d.Line(Edge1OnRUpper, Edge1OnRLower);
    d.Line(Edge2OnRUpper, Edge2OnRLower);
}

void BarMeetsR4() {
    ClearPicture();
    GlassRing();
    EllipseArcAt(R4, 1, SlopeTo(Edge2OnR4Upper, 1), SlopeTo(Edge1OnR4Upper, 1), SecondToSecond);
    EllipseArcAt(R4, 1, SlopeTo(Edge2OnR4Upper, 1), SlopeTo(Edge1OnR4Upper, 1), FirstToFirst);
    d.Line(Edge1OnR4Upper, Edge1OnRUpper);
    d.Line(Edge1OnR4Lower, Edge1OnRLower);
    d.Line(Edge2OnR4Upper, Edge2OnRUpper);
    d.Line(Edge2OnR4Lower, Edge2OnRLower);
    AxonometricAxes();
    Select(ThinLinePen);
    d.Line(Edge1OnRUpper, Edge1OnRLower);
    d.Line(Edge2OnRUpper, Edge2OnRLower);
    AxisDots({0, 1});
    Text12_15Page1();
}

void Verticals() {
    Select(OutlinePen);
    for (int n : {Edge1OnRUpper, Edge1OnRLower, Edge2OnRUpper, Edge2OnRLower}) Vertical(n, RingTop);
    for (int n : {Edge1OnR4Upper, Edge1OnR4Lower, Edge2OnR4Upper, Edge2OnR4Lower}) Vertical(n, LegTop);
}

void RimArcs() {
    Select(OutlinePen);
    EllipseArcAt(R4, CylinderFoot, SlopeTo(Edge2OnR4Upper, 1), SlopeTo(Edge1OnR4Upper, 1), SecondToSecond);
    EllipseArcAt(R4, CylinderFoot, SlopeTo(Edge2OnR4Upper, 1), SlopeTo(Edge1OnR4Upper, 1), FirstToFirst);
    EllipseArcAt(R, 4, SlopeTo(Edge2OnRUpper, 1), SlopeTo(Edge1OnRUpper, 1), SecondToSecond);
    EllipseArcAt(R, 4, SlopeTo(Edge2OnRUpper, 1), SlopeTo(Edge1OnRUpper, 1), FirstToFirst);
    RaisedSegment(Edge1OnR4Upper, Edge1OnR4Lower, LegTop);
    RaisedSegment(Edge2OnR4Upper, Edge2OnR4Lower, LegTop);
    RaisedSegment(Edge1OnRUpper, Edge1OnRLower, RingTop);
    RaisedSegment(Edge2OnRUpper, Edge2OnRLower, RingTop);
    AxisDots({CylinderFoot, 4});
}

// The bar and the legs as BarFaces leaves them, after the white polygons.
void LegsAndBar() {
    Select(OutlinePen);
    EllipseArcAt(R4, 1, SlopeTo(Edge2OnR4Upper, 1), SlopeTo(Edge1OnR4Upper, 1), FirstToFirst);
    d.Line(Edge2OnR4Upper, Edge2OnRUpper);
    d.Line(Edge2OnR4Lower, Edge2OnRLower);
}

void BarFaces() {
    ClearPicture();
    GlassRing();
    ErasePolygons();
    LegsAndBar();
    for (int n : {Edge1OnRLower, Edge2OnRUpper, Edge2OnRLower}) Vertical(n, RingTop);
    d.Line(Edge1OnR4Upper, Edge1OnR4UpperCut);
    Vertical(Edge2OnR4Upper, LegTop);
    Vertical(Edge2OnR4Lower, LegTop);
    EllipseArcAt(R, 4, SlopeTo(Edge2OnRUpper, 1), SlopeTo(Edge1OnRUpper, 1), SecondToSecond);
    EllipseArcAt(R, 4, SlopeTo(Edge2OnRUpper, 1), SlopeTo(Edge1OnRUpper, 1), FirstToFirst);
    RaisedSegment(Edge2OnR4Upper, Edge2OnR4Lower, LegTop);
    RaisedSegment(Edge1OnRUpper, Edge1OnRLower, RingTop);
    RaisedSegment(Edge2OnRUpper, Edge2OnRLower, RingTop);
    AxonometricAxes();
    AxisDots({0, 1, CylinderFoot, 4});
    Text12_15Page1();
}

void BarMeetsCylinder() {
    Select(OutlinePen);
    WholeEllipseArc(R2, CylinderFoot);
    WholeEllipseArc(R2, 4);
    WholeEllipseArc(R2, CylinderTop);
    CylinderOutlines();
    d.Line(BarOnCylinderUpper, CylinderFootUpper);
    d.Line(BarOnCylinderLower, CylinderFootLower);
    ZAxis();
    AxisDots({CylinderTop});
}

// The cylinder standing on the bar, its foot behind the bar's faces.
void GlassCylinder() {
    Select(OutlinePen);
    CylinderOutlines();
    EllipseArcAt(R2, 4, SlopeTo(BarOnCylinderUpper, CylinderFoot), 0, SecondToFirst);
    EllipseArcAt(R2, 4, 0, SlopeTo(BarOnCylinderLower, CylinderFoot), SecondToSecond);
}

void CylinderArcs() {
    Select(ThickWhitePen);
    Select(ColorBrush(White));
    d.Line(BarOnCylinderLower, BarOnCylinderUpper);
    RaisedSegment(Edge1OnRUpper, Edge1OnRLower, RingTop);
    RaisedSegment(Edge2OnRUpper, Edge2OnRLower, RingTop);
    EllipseArcAt(R2, CylinderFoot, SlopeTo(BarOnCylinderUpper, CylinderFoot), SlopeTo(BarOnCylinderLower, CylinderFoot),
                 SecondToSecond);
    WholeEllipseArc(R2, 4);
    BarChord();
    Select(OutlinePen);
    d.Line(BarOnCylinderUpper, CylinderFootUpper);
    d.Line(Raised(Edge1OnRUpper, RingTop), d.Stored(Edge1OnCylinderTop));
    d.Line(Raised(Edge1OnRLower, RingTop), d.Stored(Edge1AtCylinderOutline));
    GlassCylinder();
    Select(OutlinePen);
    d.Line(Raised(Edge2OnRUpper, RingTop), d.Stored(CylinderFootUpper));
    d.Line(Raised(Edge2OnRLower, RingTop), d.Stored(CylinderFootLower));
    EllipseArcAt(R2, CylinderFoot, SlopeTo(BarOnCylinderLower, CylinderFoot), SlopeTo(BarOnCylinderUpper, CylinderFoot),
                 SecondToSecond);
    WholeEllipseArc(R2, CylinderTop);
    ZAxis();
    AxisDots({CylinderTop});
}

void CentreMarks() {
    const Pt end = d.Stored(CentreMarkEnd);
    Select(ThinLinePen);
    for (double m : {CylinderTop, 0.0, 1.0}) {
        const double lift = m * HeightOfRing;
        d.Line(Pt{end.x, 2 * Oy - end.y - lift}, Pt{2 * Ox - end.x, end.y - lift});
        d.Line(Pt{2 * Ox - end.x, 2 * Oy - end.y - lift}, Pt{end.x, end.y - lift});
    }
    d.Line(Pt{Ox, Oy - 140}, Pt{Ox, Oy - 165});
    for (double m : {0.0, 1.0}) d.Line(EllipseCentre(m) - Pt{0, 10}, EllipseCentre(m) + Pt{0, 10});
}

void Finished() {
    ClearPicture();
    GlassRing();
    ErasePolygons();
    d.FilledEllipse(EllipseCentre(CylinderFoot), IsoMajor * R2, FootDiscMinor * R2);
    Select(OutlinePen);
    EllipseArcAt(R4, 1, SlopeTo(Edge2OnR4Upper, 1), SlopeTo(Edge1OnR4Upper, 1), FirstToFirst);
    Select(WhitePen);
    Select(ColorBrush(White));
    BarChord();
    Select(OutlinePen);
    d.Line(Edge2OnR4Upper, Edge2OnRUpper);
    d.Line(Edge2OnR4Lower, Edge2OnRLower);
    for (int n : {Edge1OnRLower, Edge2OnRUpper, Edge2OnRLower}) Vertical(n, RingTop);
    Vertical(Edge2OnR4Upper, LegTop);
    Vertical(Edge2OnR4Lower, LegTop);
    EllipseArcAt(R, 4, SlopeTo(Edge2OnRUpper, 1), SlopeTo(Edge1OnRUpper, 1), SecondToSecond);
    EllipseArcAt(R, 4, SlopeTo(Edge2OnRUpper, 1), SlopeTo(Edge1OnRUpper, 1), FirstToFirst);
    d.Line(d.Stored(Edge1OnCylinderTop), Raised(Edge1OnRUpper, RingTop));
    d.Line(d.Stored(Edge1AtCylinderOutline), Raised(Edge1OnRLower, RingTop));
    d.Line(BarOnCylinderUpper, CylinderFootUpper);
    d.Line(BarOnCylinderLower, CylinderFootLower);
    d.Line(d.Stored(CylinderFootUpper), Raised(Edge2OnRUpper, RingTop));
    d.Line(d.Stored(CylinderFootLower), Raised(Edge2OnRLower, RingTop));
    d.Line(d.Stored(BarOnCylinderUpper), Raised(Edge2OnR4Upper, LegTop));
    d.Line(d.Stored(BarOnCylinderLower), Raised(Edge2OnR4Lower, LegTop));
    GlassCylinder();
    WholeEllipseArc(R2, CylinderTop);
    EllipseArcAt(R2, CylinderFoot, SlopeTo(BarOnCylinderLower, CylinderFoot), SlopeTo(BarOnCylinderUpper, CylinderFoot),
                 SecondToSecond);
    WholeEllipseArc(R3, CylinderTop);
    CentreMarks();
    Text12_15Page1();
}

}  // namespace

void Text12_15Page1() { PrintPage(Page); }

namespace {

void BottomEllipses() {
    Select(OutlinePen);
    WholeEllipseArc(R, 0);
    WholeEllipseArc(R1, 0);
    AxisDots({0});
}

void EllipsesAtHeightOne() {
    Select(OutlinePen);
    WholeEllipseArc(R, 1);
    WholeEllipseArc(R1, 1);
    AxisDots({1});
}

void EllipseR4() {
    Select(OutlinePen);
    WholeEllipseArc(R4, 1);
}

const StepRoutine Steps[] = {
    Given,   BottomEllipses, EllipsesAtHeightOne, RingOutline,  BarEdges, EllipseR4, BarMeetsR4, Verticals,
    RimArcs, BarFaces,       BarMeetsCylinder,    CylinderArcs, Finished,
};

}  // namespace

void Illustration12_15() { RunStep(Steps); }
