// Illustration 12.15: the rectangular isometry of the cup, a ring with a
// bridge that carries a cylinder with a through hole.  At the left its
// front view (half view, half section) above its plan, both hatched where
// cut; at the right the isometric picture grows from the ring's ellipses to
// the finished part.  Lengths of the views are scaled by ScaleY in both
// directions (their circles stay round); the isometric ellipses take ScaleX
// across and ScaleY down.  Device pixels.
#include "chapters/ch12/ch12_part3.h"
#include "kit/drawing.h"

#include <array>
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

// The cup's radii (design units) and the two lengths kept in pixels: the
// ring's height h and the bridge's half-width w.
double R, R1, R2, R3, R4;
double HeightOfRing, HalfWidthOfBar;
// The plan's centre, the front view's base line, the plan's crossings of
// the bar's edge with the circles R, r4, r2 and r1, and the slopes from the
// centre to the crossings with R and r1.
double PlanCentreX, PlanCentreY, FrontBaseY;
double BarEdgeOnRX, BarEdgeOnR4X, BarEdgeOnR2X, BarEdgeOnR1X;
double SlopeToBarEdgeOnR, SlopeToBarEdgeOnR1;
// The isometric frame and the slopes of the construction.
double& Ox = OriginX;
double& Oy = OriginY;
double SlopeToInnerRingBreak, XAxisSlope;
// Slopes from the ellipses' centres to the legs' and the bar's points.
double SlopeToEdge1OnR4, SlopeToEdge2OnR4, SlopeToEdge1OnR, SlopeToEdge2OnR, SlopeToBarOnCylinderUpper,
    SlopeToBarOnCylinderLower;

double Squared(double v) { return v * v; }

// ---------------------------------------------------------------- views
// A front-view height (a multiple of h) as a device y.
double FrontHeightY(double m) { return FrontBaseY - m * HeightOfRing; }
double RadiusX(double r) { return PlanCentreX + r * ScaleY; }

void OutlineThrough(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    PathFrom({p[0], p[1]});
    for (size_t i = 2; i + 1 < xy.size(); i += 2) PathTo({p[i], p[i + 1]});
    CloseClipFigure();
}

void HatchViews() {
    const double sy = ScaleY;
    BeginClipPath();
    DrawCircleArcBetweenSlopes(PlanCentreX, PlanCentreY, R * sy, SlopeToBarEdgeOnR, -SlopeToBarEdgeOnR, SecondToSecond);
    CloseClipFigure();
    OutlineThrough({BarEdgeOnRX, PlanCentreY + HalfWidthOfBar, BarEdgeOnR4X, PlanCentreY + HalfWidthOfBar,
                    PlanCentreX - R4 * sy, PlanCentreY, BarEdgeOnR4X, PlanCentreY - HalfWidthOfBar, BarEdgeOnRX,
                    PlanCentreY - HalfWidthOfBar});
    OutlineThrough({RadiusX(R),      FrontBaseY,         RadiusX(R),        FrontHeightY(4),    RadiusX(R2),
                    FrontHeightY(4), RadiusX(R2),        FrontHeightY(5.1), RadiusX(R3),        FrontHeightY(5.1),
                    RadiusX(R3),     FrontHeightY(3.25), RadiusX(R4),       FrontHeightY(3.25), RadiusX(R4),
                    FrontHeightY(1), RadiusX(R1),        FrontHeightY(1),   RadiusX(R1),        FrontBaseY});
    ClipToPath();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 250; ++i) DrawLine(0, 8 * i * ScaleY, 8 * i * ScaleX, 0);
    RemoveClip();
    // The hatching the leg's figure let into the hole of radius r4.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    const double r = R4 * sy;
    DrawChord(CurveBox::AboutDevice({PlanCentreX, PlanCentreY}, r, r), {BarEdgeOnR4X, PlanCentreY - HalfWidthOfBar},
              {BarEdgeOnR4X, PlanCentreY + HalfWidthOfBar});
}

void PlanOfGlass() {
    const double sy = ScaleY;
    Select(ThickPen(DarkBlue));
    EllipseOutline({PlanCentreX, PlanCentreY}, R * sy);
    DrawCircleArcBetweenSlopes(PlanCentreX, PlanCentreY, R2 * sy, UprightSlope, -UprightSlope, FirstToFirst);
    DrawCircleArcBetweenSlopes(PlanCentreX, PlanCentreY, R3 * sy, UprightSlope, -UprightSlope, FirstToFirst);
    for (double s : {-1.0, 1.0}) {
        Line({2 * PlanCentreX - BarEdgeOnR2X, PlanCentreY + s * HalfWidthOfBar},
             {2 * PlanCentreX - BarEdgeOnRX, PlanCentreY + s * HalfWidthOfBar});
        Line({BarEdgeOnR4X, PlanCentreY + s * HalfWidthOfBar}, {BarEdgeOnRX, PlanCentreY + s * HalfWidthOfBar});
    }
    const double r = R4 * sy;
    DrawArc(CurveBox::AboutDevice({PlanCentreX, PlanCentreY}, r, r), {BarEdgeOnR4X, PlanCentreY - HalfWidthOfBar},
            {BarEdgeOnR4X, PlanCentreY + HalfWidthOfBar});
    DrawCircleArcBetweenSlopes(PlanCentreX, PlanCentreY, R1 * sy, -SlopeToBarEdgeOnR1, SlopeToBarEdgeOnR1,
                               FirstToFirst);
}

// The front view's outline, as segments between two heights or two x.
struct FrontEdge {
    bool vertical;
    double at;        // x of a vertical (as a radius from the axis), height of a horizontal
    double from, to;  // heights of a vertical, radii of a horizontal
};
double FrontXOfRadius(double r) {
    return r == -1000 ? BarEdgeOnRX : r == -1001 ? BarEdgeOnR4X : r == -1002 ? BarEdgeOnR2X : RadiusX(r);
}

void FrontViewOfGlass() {
    Select(ThickPen(DarkBlue));
    // The radii here are signed (left of the axis negative); the three names
    // stand for the crossings with the bar's edge.
    constexpr double xR = -1000, x4 = -1001, x2 = -1002;
    // clang-format off
    const FrontEdge edges[] = {
        {true, -R, 0, 4},       {true, R, 0, 4},       {false, 0, -R, R},       {false, 1, xR, R4},
        {true, xR, 1, 4},       {false, 4, -R, x2},    {false, 4, R2, R},       {true, x4, 1, 3.25},
        {true, R4, 1, 3.25},    {false, 3.25, x4, R4}, {true, -R2, 4, 5.1},     {true, R2, 4, 5.1},
        {false, 5.1, -R2, R2},  {true, x2, 3.25, 4},   {true, R3, 3.25, 5.1},   {true, R1, 0, 1},
    };
    // clang-format on
    for (const FrontEdge& e : edges) {
        if (e.vertical) Line({FrontXOfRadius(e.at), FrontHeightY(e.from)}, {FrontXOfRadius(e.at), FrontHeightY(e.to)});
        else Line({FrontXOfRadius(e.from), FrontHeightY(e.at)}, {FrontXOfRadius(e.to), FrontHeightY(e.at)});
    }
}

void GlassCentreLines() {
    const double sy = ScaleY, l = (R + 10) * sy;
    Select(AxisPen);
    Line({PlanCentreX, PlanCentreY - l}, {PlanCentreX, PlanCentreY + l});
    Line({PlanCentreX - l, PlanCentreY}, {PlanCentreX + l, PlanCentreY});
    Line({PlanCentreX, FrontBaseY + 10 * sy}, {PlanCentreX, FrontHeightY(5.1) - 10 * sy});
}

// ------------------------------------------------------------ isometry
// The picture's entries (tx, ty; tz a raised level where said): the end of
// the axis X; the x's of the ring's outer ellipse's ends; where the inner
// ellipse of the ring's base stops being seen; the bar's edges through the
// axis at the height h; where they meet the ellipses of radius R and r4 at
// that height (upper and lower; tz of Edge1OnR4Upper the top of its
// vertical, cut off by the bar); the end of the centre marks on the axis X;
// where the second edge meets the ellipse r2 at 3.25h (tz the cylinder's
// foot at 4h above them); where the first edge, raised by 3h, meets the
// cylinder's top ellipse and reaches its left outline.
// clang-format off
enum : int {
    XAxisEnd, RingLeft, RingRight, InnerRingBreak, BarEdge1, BarEdge2, Edge1OnRUpper, Edge1OnRLower, Edge2OnRUpper,
    Edge2OnRLower, Edge1OnR4Upper, Edge1OnR4Lower, Edge2OnR4Upper, Edge2OnR4Lower, CentreMarkEnd = 15,
    BarOnCylinderUpper, BarOnCylinderLower, Edge1OnCylinderTop, Edge1AtCylinderOutline,
};
// clang-format on
// The image of the horizontal circle of radius rho at height m h.
double EllipseCentreY(double m) { return Oy - m * HeightOfRing; }
void EllipseArcAt(double rho, double m, double k1, double k2, int which) {
    DrawEllipseArcBetweenSlopes(Ox, EllipseCentreY(m), 1.22 * rho * ScaleX, 0.71 * rho * ScaleY, k1, k2, which);
}
void WholeEllipseArc(double rho, double m) { EllipseArcAt(rho, m, 0, 0, 0); }
// The line through (px, py) of slope k met by WholeEllipseArc(rho, m): the upper point
// into entry up, the lower into entry down.
void MeetEllipseAt(double rho, double m, double px, double py, int up, int down) {
    const Crossings ellipseCrossings = IntersectLineEllipse(Ox, EllipseCentreY(m), 1.22 * rho * ScaleX,
                                                            0.71 * rho * ScaleY, px, py, XAxisSlope);
    tx[up] = ellipseCrossings.a.x;
    ty[up] = ellipseCrossings.a.y;
    tx[down] = ellipseCrossings.b.x;
    ty[down] = ellipseCrossings.b.y;
}
// Point n raised by m h.
double HeightAbove(int n, double m) { return ty[n] - m * HeightOfRing; }
void Vertical(int n, double m) { Line({tx[n], ty[n]}, {tx[n], HeightAbove(n, m)}); }
// The segment between points a and b, both raised by m h.
void RaisedSegment(int a, int b, double m) { Line({tx[a], HeightAbove(a, m)}, {tx[b], HeightAbove(b, m)}); }

void ClearPicture() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(Ox - 150 * ScaleX), ScreenHeight, ScreenWidth, 0);
}
void GlassRing() {
    Select(ThickPen(DarkBlue));
    WholeEllipseArc(R, 1);
    WholeEllipseArc(R1, 1);
    EllipseArcAt(R, 0, 0, 0, 2);
    EllipseArcAt(R1, 0, SlopeToInnerRingBreak, -SlopeToInnerRingBreak, 0);
    Line({tx[RingLeft], Oy}, {tx[RingLeft], Oy - HeightOfRing});
    Line({tx[RingRight], Oy}, {tx[RingRight], Oy - HeightOfRing});
}
void AxonometricAxes() {
    Select(ThinPen(Black));
    Line({Ox, Oy}, {Ox, Oy - 130 * ScaleY});
    Line({Ox, Oy}, {tx[XAxisEnd], ty[XAxisEnd]});
    Line({Ox, Oy}, {2 * Ox - tx[XAxisEnd], ty[XAxisEnd]});
}
// Red dots on the axis at the heights m h.
void AxisDots(std::initializer_list<double> heights) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (double m : heights) DrawCircle(Ox, EllipseCentreY(m), 2 * ScaleY);
}
void ZAxis() {
    Select(ThinPen(Black));
    Line({Ox, Oy}, {Ox, Oy - 6.2 * HeightOfRing});
}
void CylinderOutlines() {
    const double a = 1.22 * R2 * ScaleX;
    Line({Ox - a, EllipseCentreY(4)}, {Ox - a, EllipseCentreY(5.1)});
    Line({Ox + a, EllipseCentreY(4)}, {Ox + a, EllipseCentreY(5.1)});
}
// The cup's two front faces in whole pixels (corners 0-5 and 6-10), set by
// the step that builds them and drawn again by later steps.
std::array<POINT, 11> Faces;
void ErasePolygons() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawPolygon(&Faces[0], 6);
    DrawPolygon(&Faces[6], 5);
}
// The chord of WholeEllipseArc(r2, 3.25h) from BarOnCylinderLower to
// BarOnCylinderUpper, in the pen and brush in force.
void BarChord() {
    const double a = 1.22 * R2 * ScaleX, b = 0.71 * R2 * ScaleY, y = EllipseCentreY(3.25);
    DrawChord(CurveBox::AboutDevice({Ox, y}, a, b), {tx[BarOnCylinderLower], ty[BarOnCylinderLower]},
              {tx[BarOnCylinderUpper], ty[BarOnCylinderUpper]});
}
void PutQuadCorner(int q, double x, double y) { Faces[q] = {Trunc(x), Trunc(y)}; }

void Given() {
    const double sx = ScaleX, sy = ScaleY;
    SetCaption("    12.15  Стакан");
    R = 100;
    R1 = R * 0.6;
    R2 = R1 * 0.63;
    R3 = R2 * 0.65;
    R4 = R * 0.8;
    HeightOfRing = 30 * sy;
    HalfWidthOfBar = (R2 - 5) * sy;
    PlanCentreX = 170 * sx;
    PlanCentreY = 320 * sy;
    FrontBaseY = PlanCentreY - R * sy - 40 * sy;
    BarEdgeOnRX = PlanCentreX - ClampedRoot(Squared(R * sy) - Squared(HalfWidthOfBar));
    BarEdgeOnR4X = PlanCentreX - ClampedRoot(Squared(R4 * sy) - Squared(HalfWidthOfBar));
    BarEdgeOnR2X = PlanCentreX - ClampedRoot(Squared(R2 * sy) - Squared(HalfWidthOfBar));
    BarEdgeOnR1X = PlanCentreX - ClampedRoot(Squared(R1 * sy) - Squared(HalfWidthOfBar));
    SlopeToBarEdgeOnR = -HalfWidthOfBar / (BarEdgeOnRX - PlanCentreX);
    SlopeToBarEdgeOnR1 = -HalfWidthOfBar / (BarEdgeOnR1X - PlanCentreX);
    Ox = 500 * sx;
    Oy = 400 * sy;
    tx[XAxisEnd] = Ox - 130 * sx * std::cos(Radians(30));
    ty[XAxisEnd] = Oy + 130 * sy * std::sin(Radians(30));
    HatchViews();
    PlanOfGlass();
    FrontViewOfGlass();
    GlassCentreLines();
    AxonometricAxes();
    Text12_15Page1();
}

void RingOutline() {
    const double sx = ScaleX, sy = ScaleY;
    tx[RingLeft] = Ox - 1.22 * R * sx;
    tx[RingRight] = Ox + 1.22 * R * sx;
    tx[InnerRingBreak] = Ox + 1.22 * R1 * sx * ClampedRoot(1 - 0.25 * Squared(HeightOfRing) / Squared(0.71 * R1 * sy));
    ty[InnerRingBreak] = Oy - 0.5 * HeightOfRing;
    SlopeToInnerRingBreak = Slope(Ox, Oy, tx[InnerRingBreak], ty[InnerRingBreak]);
    ClearPicture();
    GlassRing();
    AxonometricAxes();
    AxisDots({0, 1});
    Text12_15Page1();
}

void BarEdges() {
    XAxisSlope = Slope(Ox, Oy, tx[XAxisEnd], ty[XAxisEnd]);
    const Crossings barEdge1And2 = PointsAlong({Ox, EllipseCentreY(1)}, -XAxisSlope, HalfWidthOfBar);
    tx[BarEdge1] = barEdge1And2.a.x;
    ty[BarEdge1] = barEdge1And2.a.y;
    tx[BarEdge2] = barEdge1And2.b.x;
    ty[BarEdge2] = barEdge1And2.b.y;
    MeetEllipseAt(R, 1, tx[BarEdge1], ty[BarEdge1], Edge1OnRUpper, Edge1OnRLower);
    MeetEllipseAt(R, 1, tx[BarEdge2], ty[BarEdge2], Edge2OnRUpper, Edge2OnRLower);
    Select(ThinPen(Black));
    RaisedSegment(Edge1OnRUpper, Edge1OnRLower, 0);
    RaisedSegment(Edge2OnRUpper, Edge2OnRLower, 0);
}

void BarMeetsR4() {
    MeetEllipseAt(R4, 1, tx[BarEdge1], ty[BarEdge1], Edge1OnR4Upper, Edge1OnR4Lower);
    MeetEllipseAt(R4, 1, tx[BarEdge2], ty[BarEdge2], Edge2OnR4Upper, Edge2OnR4Lower);
    SlopeToEdge1OnR4 = Slope(Ox, EllipseCentreY(1), tx[Edge1OnR4Upper], ty[Edge1OnR4Upper]);
    SlopeToEdge2OnR4 = Slope(Ox, EllipseCentreY(1), tx[Edge2OnR4Upper], ty[Edge2OnR4Upper]);
    ClearPicture();
    GlassRing();
    EllipseArcAt(R4, 1, SlopeToEdge2OnR4, SlopeToEdge1OnR4, 3);
    EllipseArcAt(R4, 1, SlopeToEdge2OnR4, SlopeToEdge1OnR4, 0);
    RaisedSegment(Edge1OnR4Upper, Edge1OnRUpper, 0);
    RaisedSegment(Edge1OnR4Lower, Edge1OnRLower, 0);
    RaisedSegment(Edge2OnR4Upper, Edge2OnRUpper, 0);
    RaisedSegment(Edge2OnR4Lower, Edge2OnRLower, 0);
    AxonometricAxes();
    Select(ThinPen(Black));
    RaisedSegment(Edge1OnRUpper, Edge1OnRLower, 0);
    RaisedSegment(Edge2OnRUpper, Edge2OnRLower, 0);
    AxisDots({0, 1});
    Text12_15Page1();
}

void Verticals() {
    Select(ThickPen(DarkBlue));
    for (int n : {Edge1OnRUpper, Edge1OnRLower, Edge2OnRUpper, Edge2OnRLower}) Vertical(n, 3);
    for (int n : {Edge1OnR4Upper, Edge1OnR4Lower, Edge2OnR4Upper, Edge2OnR4Lower}) Vertical(n, 2.25);
}

void RimArcs() {
    SlopeToEdge1OnR = Slope(Ox, EllipseCentreY(1), tx[Edge1OnRUpper], ty[Edge1OnRUpper]);
    SlopeToEdge2OnR = Slope(Ox, EllipseCentreY(1), tx[Edge2OnRUpper], ty[Edge2OnRUpper]);
    Select(ThickPen(DarkBlue));
    EllipseArcAt(R4, 3.25, SlopeToEdge2OnR4, SlopeToEdge1OnR4, 3);
    EllipseArcAt(R4, 3.25, SlopeToEdge2OnR4, SlopeToEdge1OnR4, 0);
    EllipseArcAt(R, 4, SlopeToEdge2OnR, SlopeToEdge1OnR, 3);
    EllipseArcAt(R, 4, SlopeToEdge2OnR, SlopeToEdge1OnR, 0);
    RaisedSegment(Edge1OnR4Upper, Edge1OnR4Lower, 2.25);
    RaisedSegment(Edge2OnR4Upper, Edge2OnR4Lower, 2.25);
    RaisedSegment(Edge1OnRUpper, Edge1OnRLower, 3);
    RaisedSegment(Edge2OnRUpper, Edge2OnRLower, 3);
    AxisDots({3.25, 4});
}

// The bar and the legs as step 9 leaves them, after the white polygons.
void LegsAndBar() {
    Select(ThickPen(DarkBlue));
    EllipseArcAt(R4, 1, SlopeToEdge2OnR4, SlopeToEdge1OnR4, 0);
    RaisedSegment(Edge2OnR4Upper, Edge2OnRUpper, 0);
    RaisedSegment(Edge2OnR4Lower, Edge2OnRLower, 0);
}

void BarFaces() {
    const double sy = ScaleY;
    PutQuadCorner(0, tx[Edge1OnRLower], ty[Edge2OnRLower] - 5 * sy);
    PutQuadCorner(1, tx[Edge2OnRLower], ty[Edge2OnRLower]);
    PutQuadCorner(2, tx[Edge2OnR4Lower], ty[Edge2OnR4Lower]);
    PutQuadCorner(3, tx[Edge2OnR4Lower], HeightAbove(Edge2OnR4Lower, 2.25));
    PutQuadCorner(4, tx[Edge2OnR4Upper], HeightAbove(Edge2OnR4Upper, 2.25));
    PutQuadCorner(5, tx[Edge1OnRLower], HeightAbove(Edge1OnRLower, 3));
    PutQuadCorner(6, tx[Edge2OnR4Upper], ty[Edge2OnR4Upper]);
    PutQuadCorner(7, tx[Edge1OnR4Upper], ty[Edge1OnR4Upper]);
    PutQuadCorner(8, tx[Edge1OnR4Upper], HeightAbove(Edge1OnR4Upper, 3));
    PutQuadCorner(9, tx[Edge2OnRUpper], HeightAbove(Edge2OnRUpper, 3));
    PutQuadCorner(10, tx[Edge2OnRUpper], ty[Edge2OnRUpper]);
    tz[Edge1OnR4Upper] = LineYAt(tx[Edge2OnR4Upper], HeightAbove(Edge2OnR4Upper, 2.25), XAxisSlope, tx[Edge1OnR4Upper]);
    tx[CentreMarkEnd] = 0.9 * Ox + 0.1 * tx[XAxisEnd];
    ty[CentreMarkEnd] = 0.9 * Oy + 0.1 * ty[XAxisEnd];
    ClearPicture();
    GlassRing();
    ErasePolygons();
    LegsAndBar();
    for (int n : {Edge1OnRLower, Edge2OnRUpper, Edge2OnRLower}) Vertical(n, 3);
    Line({tx[Edge1OnR4Upper], ty[Edge1OnR4Upper]}, {tx[Edge1OnR4Upper], tz[Edge1OnR4Upper]});
    Vertical(Edge2OnR4Upper, 2.25);
    Vertical(Edge2OnR4Lower, 2.25);
    EllipseArcAt(R, 4, SlopeToEdge2OnR, SlopeToEdge1OnR, 3);
    EllipseArcAt(R, 4, SlopeToEdge2OnR, SlopeToEdge1OnR, 0);
    RaisedSegment(Edge2OnR4Upper, Edge2OnR4Lower, 2.25);
    RaisedSegment(Edge1OnRUpper, Edge1OnRLower, 3);
    RaisedSegment(Edge2OnRUpper, Edge2OnRLower, 3);
    AxonometricAxes();
    AxisDots({0, 1, 3.25, 4});
    Text12_15Page1();
}

void BarMeetsCylinder() {
    MeetEllipseAt(R2, 3.25, tx[Edge2OnR4Upper], HeightAbove(Edge2OnR4Upper, 2.25), BarOnCylinderUpper,
                  BarOnCylinderLower);
    tz[BarOnCylinderUpper] = ty[BarOnCylinderUpper] - 0.75 * HeightOfRing;
    tz[BarOnCylinderLower] = ty[BarOnCylinderLower] - 0.75 * HeightOfRing;
    Select(ThickPen(DarkBlue));
    WholeEllipseArc(R2, 3.25);
    WholeEllipseArc(R2, 4);
    WholeEllipseArc(R2, 5.1);
    CylinderOutlines();
    Line({tx[BarOnCylinderUpper], ty[BarOnCylinderUpper]}, {tx[BarOnCylinderUpper], tz[BarOnCylinderUpper]});
    Line({tx[BarOnCylinderLower], ty[BarOnCylinderLower]}, {tx[BarOnCylinderLower], tz[BarOnCylinderLower]});
    ZAxis();
    AxisDots({5.1});
}

// The cylinder standing on the bar, its foot behind the bar's faces.
void GlassCylinder() {
    Select(ThickPen(DarkBlue));
    CylinderOutlines();
    EllipseArcAt(R2, 4, SlopeToBarOnCylinderUpper, 0, 2);
    EllipseArcAt(R2, 4, 0, SlopeToBarOnCylinderLower, 3);
}

void CylinderArcs() {
    SlopeToBarOnCylinderUpper = Slope(Ox, EllipseCentreY(3.25), tx[BarOnCylinderUpper], ty[BarOnCylinderUpper]);
    SlopeToBarOnCylinderLower = Slope(Ox, EllipseCentreY(3.25), tx[BarOnCylinderLower], ty[BarOnCylinderLower]);
    const Crossings edge1OnCylinderTopCrossings = IntersectLineEllipse(Ox, EllipseCentreY(5.1), 1.22 * R2 * ScaleX,
                                                                       0.71 * R2 * ScaleY, tx[Edge1OnRUpper],
                                                                       HeightAbove(Edge1OnRUpper, 3), XAxisSlope);
    tx[Edge1OnCylinderTop] = edge1OnCylinderTopCrossings.a.x;
    ty[Edge1OnCylinderTop] = edge1OnCylinderTopCrossings.a.y;
    tx[Edge1AtCylinderOutline] = Ox - 1.22 * R2 * ScaleX;
    ty[Edge1AtCylinderOutline] = LineYAt(tx[Edge1OnRUpper], HeightAbove(Edge1OnRUpper, 3), XAxisSlope,
                                         tx[Edge1AtCylinderOutline]);
    Select(ThickPen(White));
    Select(ColorBrush(White));
    RaisedSegment(BarOnCylinderLower, BarOnCylinderUpper, 0);
    RaisedSegment(Edge1OnRUpper, Edge1OnRLower, 3);
    RaisedSegment(Edge2OnRUpper, Edge2OnRLower, 3);
    EllipseArcAt(R2, 3.25, SlopeToBarOnCylinderUpper, SlopeToBarOnCylinderLower, 3);
    WholeEllipseArc(R2, 4);
    BarChord();
    Select(ThickPen(DarkBlue));
    Line({tx[BarOnCylinderUpper], ty[BarOnCylinderUpper]}, {tx[BarOnCylinderUpper], tz[BarOnCylinderUpper]});
    Line({tx[Edge1OnRUpper], HeightAbove(Edge1OnRUpper, 3)}, {tx[Edge1OnCylinderTop], ty[Edge1OnCylinderTop]});
    Line({tx[Edge1OnRLower], HeightAbove(Edge1OnRLower, 3)}, {tx[Edge1AtCylinderOutline], ty[Edge1AtCylinderOutline]});
    GlassCylinder();
    Select(ThickPen(DarkBlue));
    Line({tx[Edge2OnRUpper], HeightAbove(Edge2OnRUpper, 3)}, {tx[BarOnCylinderUpper], tz[BarOnCylinderUpper]});
    Line({tx[Edge2OnRLower], HeightAbove(Edge2OnRLower, 3)}, {tx[BarOnCylinderLower], tz[BarOnCylinderLower]});
    EllipseArcAt(R2, 3.25, SlopeToBarOnCylinderLower, SlopeToBarOnCylinderUpper, 3);
    WholeEllipseArc(R2, 5.1);
    ZAxis();
    AxisDots({5.1});
}

void CentreMarks() {
    const double sy = ScaleY;
    Select(ThinPen(Black));
    for (double m : {5.1, 0.0, 1.0}) {
        const double lift = m * HeightOfRing;
        Line({tx[CentreMarkEnd], 2 * Oy - ty[CentreMarkEnd] - lift},
             {2 * Ox - tx[CentreMarkEnd], ty[CentreMarkEnd] - lift});
        Line({2 * Ox - tx[CentreMarkEnd], 2 * Oy - ty[CentreMarkEnd] - lift},
             {tx[CentreMarkEnd], ty[CentreMarkEnd] - lift});
    }
    Line({Ox, Oy - 140 * sy}, {Ox, Oy - 165 * sy});
    for (double m : {0.0, 1.0}) Line({Ox, EllipseCentreY(m) - 10 * sy}, {Ox, EllipseCentreY(m) + 10 * sy});
}

void Finished() {
    const double a = 1.22 * R2 * ScaleX, b = 0.72 * R2 * ScaleY, y = EllipseCentreY(3.25);
    ClearPicture();
    GlassRing();
    ErasePolygons();
    DrawEllipse(CurveBox::AboutDevice({Ox, y}, a, b));
    Select(ThickPen(DarkBlue));
    EllipseArcAt(R4, 1, SlopeToEdge2OnR4, SlopeToEdge1OnR4, 0);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    BarChord();
    Select(ThickPen(DarkBlue));
    RaisedSegment(Edge2OnR4Upper, Edge2OnRUpper, 0);
    RaisedSegment(Edge2OnR4Lower, Edge2OnRLower, 0);
    for (int n : {Edge1OnRLower, Edge2OnRUpper, Edge2OnRLower}) Vertical(n, 3);
    Vertical(Edge2OnR4Upper, 2.25);
    Vertical(Edge2OnR4Lower, 2.25);
    EllipseArcAt(R, 4, SlopeToEdge2OnR, SlopeToEdge1OnR, 3);
    EllipseArcAt(R, 4, SlopeToEdge2OnR, SlopeToEdge1OnR, 0);
    Line({tx[Edge1OnCylinderTop], ty[Edge1OnCylinderTop]}, {tx[Edge1OnRUpper], HeightAbove(Edge1OnRUpper, 3)});
    Line({tx[Edge1AtCylinderOutline], ty[Edge1AtCylinderOutline]}, {tx[Edge1OnRLower], HeightAbove(Edge1OnRLower, 3)});
    Line({tx[BarOnCylinderUpper], ty[BarOnCylinderUpper]}, {tx[BarOnCylinderUpper], tz[BarOnCylinderUpper]});
    Line({tx[BarOnCylinderLower], ty[BarOnCylinderLower]}, {tx[BarOnCylinderLower], tz[BarOnCylinderLower]});
    Line({tx[BarOnCylinderUpper], tz[BarOnCylinderUpper]}, {tx[Edge2OnRUpper], HeightAbove(Edge2OnRUpper, 3)});
    Line({tx[BarOnCylinderLower], tz[BarOnCylinderLower]}, {tx[Edge2OnRLower], HeightAbove(Edge2OnRLower, 3)});
    Line({tx[BarOnCylinderUpper], ty[BarOnCylinderUpper]}, {tx[Edge2OnR4Upper], HeightAbove(Edge2OnR4Upper, 2.25)});
    Line({tx[BarOnCylinderLower], ty[BarOnCylinderLower]}, {tx[Edge2OnR4Lower], HeightAbove(Edge2OnR4Lower, 2.25)});
    GlassCylinder();
    WholeEllipseArc(R2, 5.1);
    EllipseArcAt(R2, 3.25, SlopeToBarOnCylinderLower, SlopeToBarOnCylinderUpper, 3);
    WholeEllipseArc(R3, 5.1);
    CentreMarks();
    Text12_15Page1();
}

}  // namespace

void Text12_15Page1() { PrintPage(Page); }

namespace {

void BottomEllipses() {
    Select(ThickPen(DarkBlue));
    WholeEllipseArc(R, 0);
    WholeEllipseArc(R1, 0);
    AxisDots({0});
}

void EllipsesAtHeightOne() {
    Select(ThickPen(DarkBlue));
    WholeEllipseArc(R, 1);
    WholeEllipseArc(R1, 1);
    AxisDots({1});
}

void EllipseR4() {
    Select(ThickPen(DarkBlue));
    WholeEllipseArc(R4, 1);
}

const StepRoutine Steps[] = {
    Given,   BottomEllipses, EllipsesAtHeightOne, RingOutline,  BarEdges, EllipseR4, BarMeetsR4, Verticals,
    RimArcs, BarFaces,       BarMeetsCylinder,    CylinderArcs, Finished,
};

}  // namespace

void Illustration12_15() { RunStep(Steps); }
