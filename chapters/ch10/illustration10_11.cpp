// Illustration 10.11: the method of the rotating plane for conical and
// cylindrical surfaces, in one pictorial view.  Auxiliary planes through a
// fixed line (the line of the vertices; the line through the vertex
// parallel to the cylinder; for two cylinders, planes parallel to both)
// cut both surfaces along generators, found from each plane's trace on the
// base plane.  Three sub-figures: two cones, a cone and a cylinder, two
// cylinders.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"

#include <cmath>
#include <initializer_list>

namespace ill10_11 {
namespace TwoCones {
CheckedArray<double, PointCount> X{}, Y{};
// The sub-figure's table as it is drawn.
const Drawing Figure(DesignUnits, X, Y);
}  // namespace TwoCones
namespace ConeCylinder {
CheckedArray<double, PointCount> X{}, Y{};
const Drawing Figure(DesignUnits, X, Y);
}  // namespace ConeCylinder
namespace TwoCylinders {
CheckedArray<double, PointCount> X{}, Y{};
const Drawing Figure(DesignUnits, X, Y);
}  // namespace TwoCylinders
}  // namespace ill10_11

using namespace ill10_11;

namespace {

void SetUpTwoCones();
void DrawTwoCones();
void NextPlaneTwoCones();
void SetUpConeCylinder();
void DrawConeCylinder();
void NextPlaneConeCylinder();
void SetUpTwoCylinders();
void DrawTwoCylinders();
void NextPlaneTwoCylinders();

// The base plane P: its back edge's y and ends, its front edge's y and the
// shift of the front edge to the left; where the back edge is hidden.
double PlaneBackY = 0, PlaneLeftX = 0, PlaneRightX = 0, PlaneFrontY = 0, PlaneSkew = 0;
double HiddenEdgeLeft = 0, HiddenEdgeRight = 0;
// The two surfaces' bases on P (centres and semi-axes), and the second
// cylinder's top base.
double Base1X = 0, Base1Y = 0, Base1A = 0, Base1B = 0;
double Base2X = 0, Base2Y = 0, Base2A = 0, Base2B = 0;
double Top2X = 0, Top2Y = 0;
// The centre of the first cylinder's top.
double FirstTopX = 0, FirstTopY = 0;
// An ellipse on the plane P: its centre and semi-axes.  The bases and the
// cylinders' tops (the first cylinder's top about the origin).
struct EllipseOnPlane {
    double cx, cy, a, b;
};
EllipseOnPlane FirstBase() { return {Base1X, Base1Y, Base1A, Base1B}; }
EllipseOnPlane SecondBase() { return {Base2X, Base2Y, Base2A, Base2B}; }
EllipseOnPlane FirstTop() { return {FirstTopX, FirstTopY, Base1A, Base1B}; }
EllipseOnPlane SecondTop() { return {Top2X, Top2Y, Base2A, Base2B}; }

// Two cones, and a cone with a cylinder: the vertices (S1 of the first
// surface, S2 of the second), the contour generators' feet on the bases and
// their slopes from the bases' centres; the trace K of the fixed line, the
// points M and N where the limiting traces touch the base of the second
// surface, the slope of the trace shown last (stepping from KM towards KN)
// and of KN; for two cones the slope of the line of the vertices and where
// the trace KN meets the back edge, for the cone and cylinder the
// direction of the cylinder's generators and its contour's ends on its top.
double Apex1X = 0, Apex1Y = 0, Apex2X = 0, Apex2Y = 0;
double Contour1aX = 0, Contour1aY = 0, Contour1bX = 0, Contour1bY = 0;
double Contour2aX = 0, Contour2aY = 0, Contour2bX = 0, Contour2bY = 0;
double Contour1aSlope = 0, Contour1bSlope = 0, Contour2aSlope = 0, Contour2bSlope = 0;
double PointKX = 0, PointKY = 0, PointMX = 0, PointMY = 0, PointNX = 0, PointNY = 0;
double TraceSlope = 0, LastTraceSlope = 0;
double VertexLineSlope = 0, LastTraceX = 0, LastTraceY = 0;
double CylinderSlope = 0, Top1aX = 0, Top1aY = 0, Top1bX = 0, Top1bY = 0;

// Two cylinders: the directions of their generators, their contour
// generators' ends on the bases and tops and the contours' slopes from the
// bases' centres; the point L through which the lines parallel to both run,
// the traces K1 and K2 of those lines, and the slope of the planes' traces.
double Cylinder1Slope = 0, Cylinder2Slope = 0;
double Cyl1BaseAX = 0, Cyl1BaseAY = 0, Cyl1BaseBX = 0, Cyl1BaseBY = 0;
double Cyl1TopAX = 0, Cyl1TopAY = 0, Cyl1TopBX = 0, Cyl1TopBY = 0;
double Cyl2BaseAX = 0, Cyl2BaseAY = 0, Cyl2BaseBX = 0, Cyl2BaseBY = 0;
double Cyl2TopAX = 0, Cyl2TopAY = 0, Cyl2TopBX = 0, Cyl2TopBY = 0;
double Cyl1ContourASlope = 0, Cyl1ContourBSlope = 0, Cyl2ContourASlope = 0, Cyl2ContourBSlope = 0;
double PointLX = 0, PointLY = 0, Trace1X = 0, Trace1Y = 0, Trace2X = 0, Trace2Y = 0;
double ParallelTraceSlope = 0;

// Every point, length and radius of the figures is in design units, in
// the values above and each sub-figure's table; the free points are drawn
// through the first table's drawing (all three scale alike).
const Drawing& d = TwoCones::Figure;


double XAtY(double px, double py, double k, double y) { return px + (y - py) / k; }

// Entries first and second of the figure := where the line through
// `through` of slope k crosses the ellipse (the first crossing only when
// second is negative).
void LineEllipse(const Drawing& figure, int first, int second, const EllipseOnPlane& e, Pt through, double k) {
    const Crossings crossings = IntersectLineEllipse(e.cx, e.cy, e.a, e.b, through.x, through.y, k);
    figure.Set(first, crossings.a);
    if (second >= 0) figure.Set(second, crossings.b);
}
// Entry `to` of the figure := entry `from` moved by (dx, dy).
void Moved(const Drawing& figure, int to, int from, double dx, double dy) {
    figure.Set(to, figure.Stored(from) + Pt{dx, dy});
}

// A polygon of the point table's corners in the current pen, filled with
// the brush of slot `brush`.
void FilledPolygonOf(const Drawing& figure, std::initializer_list<int> ids, Brush brush) {
    Select(brush);
    figure.Polygon(ids);
}
// The triangle of a plane through a vertex and two base points, in the
// current pen, filled with `brush`.
void PlaneTriangle(const Drawing& figure, Pt vertex, int first, int second, Brush brush) {
    Select(brush);
    PolygonOf({figure.At(vertex), figure.At(first), figure.At(second)});
}

// The white rectangle that takes a label away, at its labelled point.
void EraseLabel(const Drawing& figure, int labelled) {
    const Pt p = figure.Stored(labelled);
    WhiteRectPx(figure.At(p + Pt{0, -5}), figure.At(p + Pt{10, 25}));
}

// The base plane: its edges, the hidden piece of the back edge and its name.
void BasePlane(bool setBlack) {
    Select(DashedPen(Blue));
    d.Line(Pt{HiddenEdgeLeft, PlaneBackY}, Pt{HiddenEdgeRight, PlaneBackY});
    Select(ThinPen(Black));
    d.Line(Pt{PlaneLeftX, PlaneBackY}, Pt{HiddenEdgeLeft, PlaneBackY});
    d.Line(Pt{HiddenEdgeRight, PlaneBackY}, Pt{PlaneRightX, PlaneBackY});
    // The front edge's left corner lies five pixels further left than the
    // skew takes it, at every size.
    const Pt left = MovedByPixels(d.At(Pt{PlaneLeftX - PlaneSkew, PlaneFrontY}), -5, 0);
    const double right = PlaneRightX - PlaneSkew;
    Line(left, d.At(Pt{right, PlaneFrontY}));
    Line(d.At(Pt{PlaneLeftX, PlaneBackY}), left);
    d.Line(Pt{PlaneRightX, PlaneBackY}, Pt{right, PlaneFrontY});
    if (setBlack) SelectTextColour(BlackText);
    LabelFont(28, Symbol, Regular);
    d.Label(Pt{PlaneRightX - 160, PlaneFrontY - 25}, 0, 0, "P");
    ReleaseFont();
}

void BasePlaneValues() {
    PlaneBackY = 310;
    PlaneLeftX = 210;
    PlaneRightX = 790;
    PlaneFrontY = 545;
    PlaneSkew = 190;
}

// The two tangent points from a point to an ellipse.
void TangentsFromPoint(const EllipseOnPlane& e, Pt from, double& x1, double& y1, double& x2, double& y2) {
    const Crossings contacts = EllipseTangentsFromPoint(e.cx, e.cy, e.a, e.b, from.x, from.y);
    x1 = contacts.a.x;
    y1 = contacts.a.y;
    x2 = contacts.b.x;
    y2 = contacts.b.y;
}
// The two points of an ellipse where its tangent has the slope k.
void SlopePoints(const EllipseOnPlane& e, double k, double& x1, double& y1, double& x2, double& y2) {
    const Crossings slopePoints = EllipsePointsWithSlope(e.cx, e.cy, e.a, e.b, k);
    x1 = slopePoints.a.x;
    y1 = slopePoints.a.y;
    x2 = slopePoints.b.x;
    y2 = slopePoints.b.y;
}

// clang-format off
const TextLine MethodLines[] = {
    {35, 10, "Способ вращающейся плоскости применяют"},
    {10, 30, "для  построения  линии  пересечения  любых"},
    {10, 50, "конических  и  цилиндрических  поверхно-"},
    {10, 70, "стей.  Используют  вспомогательные  плос-"},
    {10, 90, "кости  общего  положения,  пересекающие"},
    {10, 110, "обе  поверхности  по  прямым  образующим."},
};
// clang-format on
const TextLine TwoConesLines[] = {
    {30, 10, "Чтобы построить линию пересечения двух  ко-"},
    {10, 30, "нусов,  через  их  вершины  проводят  прямую."},
    {30, 50, "Каждая  плоскость,  проходящая  через  эту"},
    {10, 70, "прямую,  рассекает  оба  конуса  по  образую-"},
    {10, 90, "щим,  которые  находят  по  точкам  пересече-"},
    {10, 110, "ния  её  следа  с  основаниями  конусов."},
};
const TextLine ConeCylinderLines[] = {
    {60, 10, "Чтобы построить линию пересечения"},
    {35, 30, "конуса  и  цилиндра,  через  вершину"},
    {35, 50, "конуса  проводят  прямую,  параллель-"},
    {35, 70, "ную  образующим  цилиндра.  Каждая"},
    {35, 90, "плоскость,  проходящая  через  эту  пря-"},
    {410, 10, "мую,  рассекает  конус  и  цилиндр  по"},
    {410, 30, "образующим,  которые  находят  по  точ-"},
    {410, 50, "кам  пересечения  следа  секущей  плос-"},
    {410, 70, "кости  с  основаниями  конуса  и  цилиндра."},
};
// clang-format off
const TextLine TwoCylindersLines[] = {
    {60, 10, "Для  двух  цилиндров  через  произволь-"},
    {35, 30, "ную  точку  проводят  прямые,  парал-"},
    {35, 50, "лельные  образующим  обоих  цилиндров,"},
    {35, 70, "и  находят  их  следы  на  плоскости  ос-"},
    {35, 90, "нований.  Вспомогательные  плоскости,"},
    {410, 10, "параллельные  обоим  цилиндрам,  име-"},
    {410, 30, "ют  следы,  параллельные  прямой,  сое-"},
    {410, 50, "диняющей  эти  следы.  Каждая  из  них"},
    {410, 70, "рассекает  цилиндры  по  двум  образующим."},
};
// clang-format on

// Every page of the illustration: black, the body height kept for the labels.
constexpr PageDescription OnePage(PageItems<TextLine> lines) {
    return {.height = PageBody, .colour = BlackText, .lines = lines, .setsTextFontHeight = true};
}
const PageDescription MethodPage = OnePage(MethodLines);
const PageDescription TwoConesPage = OnePage(TwoConesLines);
const PageDescription ConeCylinderPage = OnePage(ConeCylinderLines);
const PageDescription TwoCylindersPage = OnePage(TwoCylindersLines);
MORLIN_PAGE("10.11", MethodPage);
MORLIN_PAGE("10.11", TwoConesPage);
MORLIN_PAGE("10.11", ConeCylinderPage);
MORLIN_PAGE("10.11", TwoCylindersPage);

}  // namespace

void Text10_11Page1() { PrintPage(MethodPage); }
void Text10_11Page2() {
    if (TextHidden == 1) return;
    // The first page's last line reaches below 130 with its descenders:
    // the white rectangle takes it in whole.
    WhiteRect(0, 0, 420, 140);
    PrintPage(TwoConesPage);
}
void Text10_11Page3() { PrintPage(ConeCylinderPage); }
void Text10_11Page4() { PrintPage(TwoCylindersPage); }

namespace {

// ------------------------------------------------------------ two cones
void SetUpTwoCones() {
    using namespace TwoCones;
    BasePlaneValues();
    Base1X = 375, Base1Y = 460, Base1A = 85, Base1B = 40;
    Base2X = 580, Base2Y = 405, Base2A = 110, Base2B = 75;
    Apex2X = 330, Apex2Y = 235;
    Apex1X = 485, Apex1Y = 65;
    TangentsFromPoint(SecondBase(), {Apex2X, Apex2Y}, Contour2aX, Contour2aY, Contour2bX, Contour2bY);
    Contour2aSlope = Slope(Base2X, Base2Y, Contour2aX, Contour2aY);
    Contour2bSlope = Slope(Base2X, Base2Y, Contour2bX, Contour2bY);
    TangentsFromPoint(FirstBase(), {Apex1X, Apex1Y}, Contour1aX, Contour1aY, Contour1bX, Contour1bY);
    Contour1aSlope = Slope(Base1X, Base1Y, Contour1aX, Contour1aY);
    Contour1bSlope = Slope(Base1X, Base1Y, Contour1bX, Contour1bY);
    HiddenEdgeLeft = XAtY(Apex1X, Apex1Y, Slope(Apex1X, Apex1Y, Contour1bX, Contour1bY), PlaneBackY);
    HiddenEdgeRight = XAtY(Apex2X, Apex2Y, Slope(Apex2X, Apex2Y, Contour2aX, Contour2aY), PlaneBackY);
    VertexLineSlope = Slope(Apex2X, Apex2Y, Apex1X, Apex1Y);
    PointKY = 520;
    PointKX = XAtY(Apex2X, Apex2Y, VertexLineSlope, PointKY);
    const Crossings contactM = EllipseTangentsFromPoint(Base2X, Base2Y, Base2A, Base2B, PointKX, PointKY);
    PointMX = contactM.a.x, PointMY = contactM.a.y;
    TraceSlope = Slope(PointKX, PointKY, PointMX, PointMY);
    LineEllipse(Figure, P1, P2, FirstBase(), {PointKX, PointKY}, TraceSlope);
    const Crossings contactN = EllipseTangentsFromPoint(Base1X, Base1Y, Base1A, Base1B, PointKX, PointKY);
    PointNX = contactN.b.x, PointNY = contactN.b.y;
    LastTraceSlope = Slope(PointKX, PointKY, PointNX, PointNY);
    LastTraceY = PlaneBackY;
    LastTraceX = XAtY(PointKX, PointKY, LastTraceSlope, PlaneBackY);
}

void DrawTwoCones() {
    BasePlane(true);
    Select(ThickPen(DarkBlue));
    d.EllipseArc({Base1X, Base1Y}, Base1A, Base1B, Contour1bSlope, Contour1aSlope, FirstToSecond);
    d.EllipseArc({Base2X, Base2Y}, Base2A, Base2B, Contour2bSlope, Contour2aSlope, SecondToFirst);
    d.Line(Pt{Apex2X, Apex2Y}, Pt{Contour2aX, Contour2aY});
    d.Line(Pt{Apex2X, Apex2Y}, Pt{Contour2bX, Contour2bY});
    d.Line(Pt{Apex1X, Apex1Y}, Pt{Contour1aX, Contour1aY});
    d.Line(Pt{Apex1X, Apex1Y}, Pt{Contour1bX, Contour1bY});
    Select(DashedPen(Blue));
    d.EllipseArc({Base1X, Base1Y}, Base1A, Base1B, Contour1aSlope, Contour1bSlope, SecondToFirst);
    d.EllipseArc({Base2X, Base2Y}, Base2A, Base2B, Contour2aSlope, Contour2bSlope, FirstToSecond);
}

void NextPlaneTwoCones() {
    using namespace TwoCones;
    const double traceStep = 0.075 * (TraceSlope - LastTraceSlope);
    TraceSlope -= traceStep;
    LineEllipse(Figure, P5, P6, FirstBase(), {PointKX, PointKY}, TraceSlope);
    LineEllipse(Figure, P3, P4, SecondBase(), {PointKX, PointKY}, TraceSlope);
    const double toFirst5 = Slope(Apex1X, Apex1Y, X[P5], Y[P5]);
    const double toFirst6 = Slope(Apex1X, Apex1Y, X[P6], Y[P6]);
    const double toSecond3 = Slope(Apex2X, Apex2Y, X[P3], Y[P3]);
    const double toSecond4 = Slope(Apex2X, Apex2Y, X[P4], Y[P4]);
    Figure.Set(Cross53, Meet({Apex1X, Apex1Y}, toFirst5, {Apex2X, Apex2Y}, toSecond3));
    Figure.Set(Cross54, Meet({Apex1X, Apex1Y}, toFirst5, {Apex2X, Apex2Y}, toSecond4));
    Figure.Set(Cross63, Meet({Apex1X, Apex1Y}, toFirst6, {Apex2X, Apex2Y}, toSecond3));
    Figure.Set(Cross64, Meet({Apex1X, Apex1Y}, toFirst6, {Apex2X, Apex2Y}, toSecond4));
}

// ------------------------------------------------ a cone and a cylinder
void SetUpConeCylinder() {
    using namespace ConeCylinder;
    Base1X = 335, Base1Y = 460, Base1A = 85, Base1B = 45;
    FirstTopX = (335 + 115), FirstTopY = (460 - 285);
    CylinderSlope = Slope(Base1X, Base1Y, FirstTopX, FirstTopY);
    Apex2X = 275, Apex2Y = 175;
    TangentsFromPoint(SecondBase(), {Apex2X, Apex2Y}, Contour2aX, Contour2aY, Contour2bX, Contour2bY);
    Contour2aSlope = Slope(Base2X, Base2Y, Contour2aX, Contour2aY);
    Contour2bSlope = Slope(Base2X, Base2Y, Contour2bX, Contour2bY);
    SlopePoints(FirstBase(), CylinderSlope, Contour1aX, Contour1aY, Contour1bX, Contour1bY);
    Contour1aSlope = Slope(Base1X, Base1Y, Contour1aX, Contour1aY);
    Contour1bSlope = Slope(Base1X, Base1Y, Contour1bX, Contour1bY);
    SlopePoints(FirstTop(), CylinderSlope, Top1aX, Top1aY, Top1bX, Top1bY);
    HiddenEdgeLeft = XAtY(Contour1aX, Contour1aY, CylinderSlope, PlaneBackY);
    HiddenEdgeRight = XAtY(Apex2X, Apex2Y, Slope(Apex2X, Apex2Y, Contour2aX, Contour2aY), PlaneBackY);
    PointKY = (520 - 19);
    PointKX = XAtY(Apex2X, Apex2Y, CylinderSlope, PointKY);
    TangentsFromPoint(SecondBase(), {PointKX, PointKY}, PointMX, PointMY, PointNX, PointNY);
    TraceSlope = Slope(PointKX, PointKY, PointMX, PointMY);
    LastTraceSlope = Slope(PointKX, PointKY, PointNX, PointNY);
    LineEllipse(Figure, P1, P2, FirstBase(), {PointKX, PointKY}, TraceSlope);
}

void DrawConeCylinder() {
    BasePlane(true);
    Select(ThickPen(DarkBlue));
    d.EllipseArc({Base1X, Base1Y}, Base1A, Base1B, Contour1bSlope, Contour1aSlope, FirstToSecond);
    d.EllipseOutline({FirstTopX, FirstTopY}, Base1A, Base1B);
    d.EllipseArc({Base2X, Base2Y}, Base2A, Base2B, Contour2bSlope, Contour2aSlope, SecondToFirst);
    d.Line(Pt{Apex2X, Apex2Y}, Pt{Contour2aX, Contour2aY});
    d.Line(Pt{Apex2X, Apex2Y}, Pt{Contour2bX, Contour2bY});
    d.Line(Pt{Contour1aX, Contour1aY}, Pt{Top1aX, Top1aY});
    d.Line(Pt{Contour1bX, Contour1bY}, Pt{Top1bX, Top1bY});
    Select(DashedPen(Blue));
    d.EllipseArc({Base2X, Base2Y}, Base2A, Base2B, Contour2aSlope, Contour2bSlope, FirstToSecond);
    d.EllipseArc({Base1X, Base1Y}, Base1A, Base1B, Contour1aSlope, Contour1bSlope, SecondToFirst);
}

void NextPlaneConeCylinder() {
    using namespace ConeCylinder;
    TraceSlope -= 0.075 * (TraceSlope - LastTraceSlope);
    const double dx = FirstTopX - Base1X, dy = FirstTopY - Base1Y;
    LineEllipse(Figure, P5, P6, FirstBase(), {PointKX, PointKY}, TraceSlope);
    Moved(Figure, P5Top, P5, dx, dy);
    Moved(Figure, P6Top, P6, dx, dy);
    LineEllipse(Figure, P3, P4, SecondBase(), {PointKX, PointKY}, TraceSlope);
    const double toApex3 = Slope(Apex2X, Apex2Y, X[P3], Y[P3]);
    const double toApex4 = Slope(Apex2X, Apex2Y, X[P4], Y[P4]);
    Figure.Set(Cross53, Meet({X[P5], Y[P5]}, CylinderSlope, {Apex2X, Apex2Y}, toApex3));
    Figure.Set(Cross54, Meet({X[P5], Y[P5]}, CylinderSlope, {Apex2X, Apex2Y}, toApex4));
    Figure.Set(Cross63, Meet({X[P6], Y[P6]}, CylinderSlope, {Apex2X, Apex2Y}, toApex3));
    Figure.Set(Cross64, Meet({X[P6], Y[P6]}, CylinderSlope, {Apex2X, Apex2Y}, toApex4));
}

// ------------------------------------------------------- two cylinders
void SetUpTwoCylinders() {
    PlaneBackY = 310 + 15;
    Base1X = 320, Base1Y = 465, Base1A = 90, Base1B = 50;
    FirstTopX = (320 + 185), FirstTopY = (465 - 270);
    Cylinder1Slope = Slope(Base1X, Base1Y, FirstTopX, FirstTopY);
    Base2X = 580, Base2Y = 405, Base2A = 110, Base2B = 66;
    Top2X = (580 - 325), Top2Y = (405 - 170);
    Cylinder2Slope = Slope(Top2X, Top2Y, Base2X, Base2Y);
    SlopePoints(FirstBase(), Cylinder1Slope, Cyl1BaseAX, Cyl1BaseAY, Cyl1BaseBX, Cyl1BaseBY);
    Cyl1ContourASlope = Slope(Base1X, Base1Y, Cyl1BaseAX, Cyl1BaseAY);
    Cyl1ContourBSlope = Slope(Base1X, Base1Y, Cyl1BaseBX, Cyl1BaseBY);
    SlopePoints(FirstTop(), Cylinder1Slope, Cyl1TopAX, Cyl1TopAY, Cyl1TopBX, Cyl1TopBY);
    SlopePoints(SecondBase(), Cylinder2Slope, Cyl2BaseAX, Cyl2BaseAY, Cyl2BaseBX, Cyl2BaseBY);
    Cyl2ContourASlope = Slope(Base2X, Base2Y, Cyl2BaseAX, Cyl2BaseAY);
    Cyl2ContourBSlope = Slope(Base2X, Base2Y, Cyl2BaseBX, Cyl2BaseBY);
    SlopePoints(SecondTop(), Cylinder2Slope, Cyl2TopAX, Cyl2TopAY, Cyl2TopBX, Cyl2TopBY);
    HiddenEdgeLeft = XAtY(Cyl2BaseBX, Cyl2BaseBY, Cylinder2Slope, PlaneBackY);
    HiddenEdgeRight = XAtY(Cyl2BaseAX, Cyl2BaseAY, Cylinder2Slope, PlaneBackY);
}

void DrawTwoCylinders() {
    BasePlane(false);
    Select(ThickPen(DarkBlue));
    d.EllipseArc({Base1X, Base1Y}, Base1A, Base1B, Cyl1ContourASlope, Cyl1ContourBSlope, FirstToSecond);
    d.EllipseOutline({FirstTopX, FirstTopY}, Base1A, Base1B);
    d.EllipseArc({Base2X, Base2Y}, Base2A, Base2B, Cyl2ContourBSlope, Cyl2ContourASlope, SecondToFirst);
    d.EllipseOutline({Top2X, Top2Y}, Base2A, Base2B);
    d.Line(Pt{Cyl1BaseAX, Cyl1BaseAY}, Pt{Cyl1TopAX, Cyl1TopAY});
    d.Line(Pt{Cyl1BaseBX, Cyl1BaseBY}, Pt{Cyl1TopBX, Cyl1TopBY});
    d.Line(Pt{Cyl2BaseAX, Cyl2BaseAY}, Pt{Cyl2TopAX, Cyl2TopAY});
    d.Line(Pt{Cyl2BaseBX, Cyl2BaseBY}, Pt{Cyl2TopBX, Cyl2TopBY});
    Select(DashedPen(Blue));
    d.EllipseArc({Base1X, Base1Y}, Base1A, Base1B, Cyl1ContourBSlope, Cyl1ContourASlope, SecondToFirst);
    d.EllipseArc({Base2X, Base2Y}, Base2A, Base2B, Cyl2ContourASlope, Cyl2ContourBSlope, FirstToSecond);
}

void NextPlaneTwoCylinders() {
    using namespace TwoCylinders;
    const double ax = FirstTopX - Base1X, ay = FirstTopY - Base1Y;
    const double bx = Top2X - Base2X, by = Top2Y - Base2Y;
    const double px = X[M], py = Y[M] - 5;
    LineEllipse(Figure, P4, P3, FirstBase(), {px, py}, ParallelTraceSlope);
    Moved(Figure, P4Top, P4, ax, ay);
    Moved(Figure, P3Top, P3, ax, ay);
    LineEllipse(Figure, P6, P5, SecondBase(), {px, py}, ParallelTraceSlope);
    Moved(Figure, P6Top, P6, bx, by);
    Moved(Figure, P5Top, P5, bx, by);
    Figure.Set(Cross46, Meet({X[P4], Y[P4]}, Cylinder1Slope, {X[P6], Y[P6]}, Cylinder2Slope));
    Figure.Set(Cross45, Meet({X[P4], Y[P4]}, Cylinder1Slope, {X[P5], Y[P5]}, Cylinder2Slope));
    Figure.Set(Cross36, Meet({X[P3], Y[P3]}, Cylinder1Slope, {X[P6], Y[P6]}, Cylinder2Slope));
    Figure.Set(Cross35, Meet({X[P3], Y[P3]}, Cylinder1Slope, {X[P5], Y[P5]}, Cylinder2Slope));
}

void TwoConesPlaneLabels() {
    using namespace TwoCones;
    LabelFont(18, Times, Regular);
    Figure.Label({X[P5], Y[P5]}, -11, -17, "5");
    Figure.Label({X[P6], Y[P6]}, 8, -20, "6");
    Figure.Label({X[P3], Y[P3]}, -3, -20, "3");
    Figure.Label({X[P4], Y[P4]}, 2, -18, "4");
    ReleaseFont();
}
void CylindersPlaneLabels() {
    using namespace TwoCylinders;
    LabelFont(18, Times, Regular);
    Figure.Label({X[P4], Y[P4]}, -5, -22, "4");
    Figure.Label({X[P3], Y[P3]}, -5, -22, "3");
    Figure.Label({X[P6], Y[P6]}, -3, -22, "6");
    Figure.Label({X[P5], Y[P5]}, -2, -22, "5");
    ReleaseFont();
}
void NumberLabels(const Drawing& figure, int a, int b) {
    LabelFont(18, Times, Regular);
    figure.Label(figure.Stored(a), 0, 5, "1");
    figure.Label(figure.Stored(b), 0, 5, "2");
    ReleaseFont();
}
double RaisedMY() {
    using namespace TwoCylinders;
    return Y[M] - 1;
}
void RaisedChords() {
    using namespace TwoCylinders;
    Select(ThickPen(Magenta));
    Figure.Line(N, NTraceOnBase2);
    Figure.Line(Pt{X[M], RaisedMY()}, Pt{X[P1], Y[P1] - 1});
}

void GivenTwoCones() {
    SetCaption("10.11  Метод  вращающейся  плоскости");
    SetUpTwoCones();
    DrawTwoCones();
    Text10_11Page1();
}

void TwoVertices() {
    d.Dots(ThinPen(Red), ColorBrush(White), {{Apex2X, Apex2Y}, {Apex1X, Apex1Y}});
    d.Labels(22, Times, Italic, {FreeLabel{{Apex2X, Apex2Y}, -25, -20, "S"}});
    d.Labels(16, Times, Regular, {FreeLabel{{Apex2X, Apex2Y}, -15, -10, "2"}});
    d.Labels(22, Times, Italic, {FreeLabel{{Apex1X, Apex1Y}, 11, -15, "S"}});
    d.Labels(16, Times, Regular, {FreeLabel{{Apex1X, Apex1Y}, 21, -5, "1"}});
    Text10_11Page2();
}

void LineOfVerticesMeetsBase() {
    Select(ThickPen(Red));
    d.Line(Pt{Apex1X, Apex1Y}, Pt{PointKX, PointKY});
    d.Dots(ThinPen(Red), ColorBrush(White), {{PointKX, PointKY}, {Apex2X, Apex2Y}, {Apex1X, Apex1Y}});
    d.Labels(22, Times, Italic, {FreeLabel{{PointKX, PointKY}, -20, -5, "K"}});
}

void PlaneTraceMAndN() {
    Select(ThinPen(Red));
    d.Line(Pt{PointKX, PointKY}, Pt{PointMX, PointMY});
    d.Line(Pt{PointKX, PointKY}, Pt{LastTraceX, LastTraceY});
    d.Dots(ThinPen(Red), ColorBrush(White), {{PointKX, PointKY}, {PointMX, PointMY}, {PointNX, PointNY}});
    d.Labels(21, Times, Italic, {FreeLabel{{PointMX, PointMY}, 5, 5, "M"}});
    d.Labels(21, Times, Italic, {FreeLabel{{PointNX, PointNY}, 0, -22, "N"}});
}

void BasePoints1And2() {
    using namespace TwoCones;
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    LabelFont(20, Times, Regular);
    Figure.Label({X[P1], Y[P1]}, 0, 5, "1");
    Figure.Label({X[P2], Y[P2]}, 0, 5, "2");
    ReleaseFont();
}

void GeneratorsOfTwoCones() {
    using namespace TwoCones;
    Figure.Set(Cross1M, Meet({Apex1X, Apex1Y}, Slope(Apex1X, Apex1Y, X[P1], Y[P1]), {Apex2X, Apex2Y},
                             Slope(Apex2X, Apex2Y, PointMX, PointMY)));
    Figure.Set(Cross2M, Meet({Apex1X, Apex1Y}, Slope(Apex1X, Apex1Y, X[P2], Y[P2]), {Apex2X, Apex2Y},
                             Slope(Apex2X, Apex2Y, PointMX, PointMY)));
    Select(ThinPen(Red));
    PlaneTriangle(Figure, {Apex1X, Apex1Y}, P1, P2, PlaneQuadBrush);
    Figure.Line(Pt{PointMX, PointMY}, Pt{Apex2X, Apex2Y});
    RedDot(Figure.At(Cross1M));
    RedDot(Figure.At(Cross2M));
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{PointMX, PointMY}, {Apex2X, Apex2Y}, {Apex1X, Apex1Y}});
}

void TwoConesNextPlanes() {
    using namespace TwoCones;
    Figure.Dots(ThinPen(White), ColorBrush(White), {{X[P1], Y[P1]}, {X[P2], Y[P2]}});
    EraseLabel(Figure, P1);
    EraseLabel(Figure, P2);
    Select(ThinPen(White));
    PlaneTriangle(Figure, {Apex1X, Apex1Y}, P1, P2, ColorBrush(White));
    Figure.Line(Pt{PointMX, PointMY}, Pt{Apex2X, Apex2Y});
    DrawTwoCones();
    NextPlaneTwoCones();
    Select(ThinPen(Red));
    Figure.Line(Pt{PointKX, PointKY}, Pt{LastTraceX, LastTraceY});
    Figure.Line(Pt{PointKX, PointKY}, Pt{X[P3], Y[P3]});
    PlaneTriangle(Figure, {Apex1X, Apex1Y}, P5, P6, PlaneQuadBrush);
    PlaneTriangle(Figure, {Apex2X, Apex2Y}, P3, P4, PlaneQuadBrush);
    Figure.Line(Pt{X[P5], Y[P5]}, Pt{Apex1X, Apex1Y});
    Figure.Line(Pt{X[P6], Y[P6]}, Pt{Apex1X, Apex1Y});
    Figure.Line(Pt{PointKX, PointKY}, Pt{PointMX, PointMY});
    for (int i : {P5, P6, P3, P4}) Figure.Dots(ThinPen(Red), ColorBrush(White), {i});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{PointNX, PointNY}});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{PointMX, PointMY}});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{Apex2X, Apex2Y}});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{Apex1X, Apex1Y}});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {Cross1M, Cross2M, Cross53, Cross54, Cross63, Cross64});
    TwoConesPlaneLabels();
}

void GivenConeAndCylinder() {
    ClearScreen();
    SetUpConeCylinder();
    DrawConeCylinder();
    Text10_11Page3();
}

void ConeVertex() {
    d.Dots(ThinPen(Red), ColorBrush(White), {{Apex2X, Apex2Y}});
    d.Labels(20, Times, Italic, {FreeLabel{{Apex2X, Apex2Y}, -20, -20, "S"}});
}

void LineThroughVertexMeetsBase() {
    Select(ThickPen(Red));
    d.Line(Pt{Apex2X, Apex2Y}, Pt{PointKX, PointKY});
    d.Dots(ThinPen(Red), ColorBrush(White), {{Apex2X, Apex2Y}, {PointKX, PointKY}});
    d.Labels(20, Times, Italic, {FreeLabel{{PointKX, PointKY}, -20, -10, "K"}});
}

void ConeCylinderTrace() {
    Select(ThinPen(Red));
    d.Line(Pt{PointKX, PointKY}, Pt{PointMX, PointMY});
    d.Line(Pt{PointKX, PointKY}, Pt{PointNX, PointNY});
    d.Dots(ThinPen(Red), ColorBrush(White), {{PointMX, PointMY}, {PointNX, PointNY}, {PointKX, PointKY}});
    d.Labels(20, Times, Italic, {FreeLabel{{PointMX, PointMY}, 0, 3, "M"}});
    d.Labels(20, Times, Italic, {FreeLabel{{PointNX, PointNY}, 0, 3, "N"}});
}

void ConeCylinderBasePoints() {
    using namespace ConeCylinder;
    const double dx = FirstTopX - Base1X, dy = FirstTopY - Base1Y;
    Moved(Figure, P1Top, P1, dx, dy);
    Moved(Figure, P2Top, P2, dx, dy);
    const double toApexM = Slope(Apex2X, Apex2Y, PointMX, PointMY);
    Figure.Set(Cross1M, Meet({X[P1], Y[P1]}, CylinderSlope, {Apex2X, Apex2Y}, toApexM));
    Figure.Set(Cross2M, Meet({X[P2], Y[P2]}, CylinderSlope, {Apex2X, Apex2Y}, toApexM));
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    NumberLabels(Figure, P1, P2);
}

void ConeCylinderGenerators() {
    using namespace ConeCylinder;
    Select(ThinPen(Red));
    FilledPolygonOf(Figure, {P1, P2, P2Top, P1Top}, GridBrush);
    Figure.Line(Pt{Apex2X, Apex2Y}, Pt{PointMX, PointMY});
    Select(ThickPen(DarkBlue));
    Figure.EllipseOutline({FirstTopX, FirstTopY}, Base1A, Base1B);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{PointMX, PointMY}, {Apex2X, Apex2Y}});
    RedDot(Figure.At(Cross1M));
    RedDot(Figure.At(Cross2M));
}

void ConeCylinderPlaneErased() {
    using namespace ConeCylinder;
    Select(ThinPen(White));
    FilledPolygonOf(Figure, {P1, P2, P2Top, P1Top}, ColorBrush(White));
    EraseLabel(Figure, P1);
    EraseLabel(Figure, P2);
    Select(ThinPen(White));
    Figure.Line(Pt{Apex2X, Apex2Y}, Pt{PointMX, PointMY});
    Figure.Dots(ThinPen(White), ColorBrush(White), {{X[P1], Y[P1]}, {X[P2], Y[P2]}});
    DrawConeCylinder();
    Select(ThinPen(Red));
    Figure.Line(Pt{PointKX, PointKY}, Pt{PointMX, PointMY});
    Figure.Line(Pt{PointKX, PointKY}, Pt{PointNX, PointNY});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{Apex2X, Apex2Y}});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{PointKX, PointKY}});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{PointMX, PointMY}});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{PointNX, PointNY}});
    RedDot(Figure.At(Cross1M));
    RedDot(Figure.At(Cross2M));
}

void ConeCylinderNextPlanes() {
    using namespace ConeCylinder;
    NextPlaneConeCylinder();
    Select(ThinPen(Red));
    X[Apex] = Apex2X;
    Y[Apex] = Apex2Y;
    FilledPolygonOf(Figure, {P6, P5, Cross54, P4, P3, Cross53, P5Top, P6Top, Cross63, Apex, Cross64}, GridBrush);
    Select(ThickPen(DarkBlue));
    Figure.EllipseOutline({FirstTopX, FirstTopY}, Base1A, Base1B);
    Select(ThinPen(Red));
    Figure.Line(Pt{PointKX, PointKY}, Pt{X[P3], Y[P3]});
    Figure.Line(P5, P5Top);
    Figure.Line(P6, P6Top);
    Figure.Line(Apex, P3);
    Figure.Line(Apex, P4);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P5, P6, P3, P4});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{Apex2X, Apex2Y}, {PointKX, PointKY}});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {Cross1M, Cross2M, Cross53, Cross54, Cross63, Cross64});
    LabelFont(18, Times, Regular);
    Figure.Label({X[P3], Y[P3]}, -3, -20, "3");
    Figure.Label({X[P4], Y[P4]}, 2, -18, "4");
    Figure.Label({X[P5], Y[P5]}, -9, -18, "5");
    Figure.Label({X[P6], Y[P6]}, 9, -18, "6");
    ReleaseFont();
}

void GivenTwoCylinders() {
    ClearScreen();
    SetUpTwoCylinders();
    DrawTwoCylinders();
    Text10_11Page4();
}

void PointL() {
    PointLX = 118, PointLY = 450;
    Trace2Y = 502;
    Trace2X = XAtY(PointLX, PointLY, Cylinder2Slope, Trace2Y);
    Trace1Y = 528;
    Trace1X = XAtY(PointLX, PointLY, Cylinder1Slope, Trace1Y);
    RedDot(d.At(Pt{PointLX, PointLY}));
    d.Labels(20, Times, Italic, {FreeLabel{{PointLX, PointLY}, 5, -25, "T"}});
}

void LinesThroughLTraces() {
    Select(ThickPen(Red));
    d.Line(Pt{PointLX, PointLY}, Pt{Trace2X, Trace2Y});
    d.Line(Pt{PointLX, PointLY}, Pt{Trace1X, Trace1Y});
    d.Dots(ThinPen(Red), ColorBrush(White), {{Trace2X, Trace2Y}, {Trace1X, Trace1Y}});
    d.Labels(20, Times, Italic, {FreeLabel{{Trace2X, Trace2Y}, 0, 3, "K"}});
    d.Labels(20, Times, Italic, {FreeLabel{{Trace1X, Trace1Y}, -24, -10, "K"}});
    d.Labels(14, Times, Regular, {FreeLabel{{Trace1X, Trace1Y}, -11, 0, "1"}});
    d.Labels(14, Times, Regular, {FreeLabel{{Trace2X, Trace2Y}, 12, 13, "2"}});
}

void DirectingTrace() {
    Select(ThickPen(Magenta));
    d.Line(Pt{Trace2X, Trace2Y}, Pt{Trace1X, Trace1Y});
    Select(ThinPen(Red));
    d.Dots({{Trace2X, Trace2Y}});
    d.Dots({{Trace1X, Trace1Y}});
}

void CylindersPlaneTrace() {
    using namespace TwoCylinders;
    ParallelTraceSlope = Slope(Trace2X, Trace2Y, Trace1X, Trace1Y);
    SlopePoints(FirstBase(), ParallelTraceSlope, X[N], Y[N], X[M], Y[M]);
    LineEllipse(Figure, NTraceOnBase2, -1, SecondBase(), {X[N], Y[N]}, ParallelTraceSlope);
    LineEllipse(Figure, P1, P2, SecondBase(), {X[M], Y[M]}, ParallelTraceSlope);
    RaisedChords();
    Select(ThinPen(Red));
    Figure.Dots({{X[N], Y[N]}});
    Figure.Dots({{X[M], RaisedMY()}});
    Figure.Labels(20, Times, Italic, {FreeLabel{{X[N], Y[N]}, -3, -23, "N"}});
    Figure.Labels(20, Times, Italic, {FreeLabel{{X[M], Y[M]}, 0, 3, "M"}});
}

void CylindersBasePoints() {
    using namespace TwoCylinders;
    Moved(Figure, MTop, M, FirstTopX - Base1X, FirstTopY - Base1Y);
    Moved(Figure, P1Top, P1, Top2X - Base2X, Top2Y - Base2Y);
    Moved(Figure, P2Top, P2, Top2X - Base2X, Top2Y - Base2Y);
    Figure.Set(CrossM1, Meet({X[M], Y[M]}, Cylinder1Slope, {X[P1], Y[P1]}, Cylinder2Slope));
    Figure.Set(CrossM2, Meet({X[M], Y[M]}, Cylinder1Slope, {X[P2], Y[P2]}, Cylinder2Slope));
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    NumberLabels(Figure, P1, P2);
}

void CylindersGenerators() {
    using namespace TwoCylinders;
    Select(ThinPen(Red));
    FilledPolygonOf(Figure, {P1, P2, P2Top, P1Top}, GridBrush);
    Figure.Line(M, MTop);
    RedDot(Figure.At(CrossM1));
    RedDot(Figure.At(CrossM2));
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{X[M], RaisedMY()}});
}

void CylindersPlaneErased() {
    using namespace TwoCylinders;
    Select(ThinPen(White));
    FilledPolygonOf(Figure, {P1, P2, P2Top, P1Top}, ColorBrush(White));
    EraseLabel(Figure, P1);
    EraseLabel(Figure, P2);
    Select(ThinPen(White));
    Figure.Line(M, MTop);
    Figure.Dots(ThinPen(White), ColorBrush(White), {{X[P1], Y[P1]}, {X[P2], Y[P2]}});
    DrawTwoCylinders();
    RaisedChords();
    RedDot(Figure.At(CrossM1));
    RedDot(Figure.At(CrossM2));
    Figure.Dots(ThinPen(Red), ColorBrush(White), {N});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {{X[M], RaisedMY()}});
}

void CylindersNextPlane() {
    using namespace TwoCylinders;
    NextPlaneTwoCylinders();
    Select(ThinPen(Red));
    Figure.Line(P3, P6);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P4, P3, P6, P5});
    CylindersPlaneLabels();
}

void CylindersLastPlane() {
    using namespace TwoCylinders;
    Select(ThinPen(Red));
    FilledPolygonOf(Figure, {P3, P4, Cross45, P5, P6, Cross46, P4Top, P3Top, Cross36, P6Top, P5Top, Cross35},
                    GridBrush);
    Select(ThickPen(DarkBlue));
    Figure.EllipseOutline({FirstTopX, FirstTopY}, Base1A, Base1B);
    Figure.EllipseOutline({Top2X, Top2Y}, Base2A, Base2B);
    Select(ThinPen(Red));
    Figure.Line(P4, P4Top);
    Figure.Line(P3, P3Top);
    Figure.Line(P6, P6Top);
    Figure.Line(P5, P5Top);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P4, P3, P6, P5});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {CrossM1, CrossM2, Cross46, Cross45, Cross36, Cross35});
    CylindersPlaneLabels();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenTwoCones, TwoVertices, LineOfVerticesMeetsBase, PlaneTraceMAndN, BasePoints1And2, GeneratorsOfTwoCones,
    TwoConesNextPlanes, GivenConeAndCylinder, ConeVertex, LineThroughVertexMeetsBase, ConeCylinderTrace, ConeCylinderBasePoints,
    ConeCylinderGenerators, ConeCylinderPlaneErased, ConeCylinderNextPlanes, GivenTwoCylinders, PointL, LinesThroughLTraces,
    DirectingTrace, CylindersPlaneTrace, CylindersBasePoints, CylindersGenerators, CylindersPlaneErased, CylindersNextPlane,
    CylindersLastPlane
};
// clang-format on

}  // namespace

void Illustration10_11() { RunStep(Steps); }
