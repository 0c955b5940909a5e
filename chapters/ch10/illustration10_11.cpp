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
#include <vector>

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

// The point table holds device pixels.
const Drawing d(DevicePixels);


double XAtY(double px, double py, double k, double y) { return px + (y - py) / k; }

void LineEllipse(int first, int second, double cx, double cy, double a, double b, double px, double py, double k) {
    const Crossings lineEllipse = IntersectLineEllipse(cx, cy, a, b, px, py, k);
    tx[first] = lineEllipse.a.x;
    ty[first] = lineEllipse.a.y;
    if (second >= 0) {
        tx[second] = lineEllipse.b.x;
        ty[second] = lineEllipse.b.y;
    }
}
void Moved(int to, int from, double dx, double dy) {
    tx[to] = tx[from] + dx;
    ty[to] = ty[from] + dy;
}

// A polygon of the point table's corners in the current pen, filled with
// the brush of slot `brush`.
void FilledPolygonOf(std::initializer_list<int> ids, Brush brush) {
    std::vector<POINT> corners;
    for (int i : ids) corners.push_back({Trunc(tx[i]), Trunc(ty[i])});
    Select(brush);
    DrawPolygon(corners.data(), static_cast<int>(corners.size()));
}
void OutlineXY(const double* xy, int n, Brush brush) {
    std::vector<POINT> corners(n);
    for (int k = 0; k < n; ++k) corners[k] = {Trunc(xy[2 * k]), Trunc(xy[2 * k + 1])};
    Select(brush);
    DrawPolygon(corners.data(), n);
}

// The white rectangle that takes a label away, at its labelled point.
void EraseLabel(double x, double y, double w) { WhiteRectPx(x, y - Sy(5), x + w, y + Sy(25)); }

// The base plane: its edges, the hidden piece of the back edge and its name.
void BasePlane(bool setBlack) {
    Select(DashedPen(12));
    Line({HiddenEdgeLeft, PlaneBackY}, {HiddenEdgeRight, PlaneBackY});
    Select(ThinPen(0));
    Line({PlaneLeftX, PlaneBackY}, {HiddenEdgeLeft, PlaneBackY});
    Line({HiddenEdgeRight, PlaneBackY}, {PlaneRightX, PlaneBackY});
    const double left = PlaneLeftX - PlaneSkew - 5, right = PlaneRightX - PlaneSkew;
    Line({left, PlaneFrontY}, {right, PlaneFrontY});
    Line({PlaneLeftX, PlaneBackY}, {left, PlaneFrontY});
    Line({PlaneRightX, PlaneBackY}, {right, PlaneFrontY});
    if (setBlack) SelectTextColour(BlackText);
    LabelFont(28, 1, 0);
    TextAt(Trunc(Sx(790 - 160)), Trunc(Sy(545 - 25)), "P");
    ReleaseFont();
}

void BasePlaneValues() {
    PlaneBackY = Sy(310);
    PlaneLeftX = Sx(210);
    PlaneRightX = Sx(790);
    PlaneFrontY = Sy(545);
    PlaneSkew = Sy(190);
}

// The two tangent points from (px, py) to an ellipse (first, second).
void TangentsFromPoint(double cx, double cy, double a, double b, double px, double py, double& x1, double& y1, double& x2,
              double& y2) {
    const Crossings tangents = EllipseTangentsFromPoint(cx, cy, a, b, px, py);
    x1 = tangents.a.x;
    y1 = tangents.a.y;
    x2 = tangents.b.x;
    y2 = tangents.b.y;
}
void SlopePoints(double cx, double cy, double a, double b, double k, double& x1, double& y1, double& x2, double& y2) {
    const Crossings slopePoints = EllipsePointsWithSlope(cx, cy, a, b, k);
    x1 = slopePoints.a.x;
    y1 = slopePoints.a.y;
    x2 = slopePoints.b.x;
    y2 = slopePoints.b.y;
}

const TextLine MethodLines[] = {
    {35, 10, "Способ вращающейся плоскости применяют"},
    {10, 30, "для  построения  линии  пересечения  любых"},
    {10, 50, "конических  и  цилиндрических  поверхно-"},
    {10, 70, "стей.  Используют  вспомогательные  плос-"},
    {10, 90, "кости  общего  положения,  пересекающие"},
    {10, 110, "обе  поверхности  по  прямым  образующим."},
};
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
    BasePlaneValues();
    Base1X = Sx(375), Base1Y = Sy(460), Base1A = Sy(85), Base1B = Sy(40);
    Base2X = Sx(580), Base2Y = Sy(405), Base2A = Sy(110), Base2B = Sy(75);
    Apex2X = Sx(330), Apex2Y = Sy(235);
    Apex1X = Sx(485), Apex1Y = Sy(65);
    TangentsFromPoint(Base2X, Base2Y, Base2A, Base2B, Apex2X, Apex2Y, Contour2aX, Contour2aY, Contour2bX, Contour2bY);
    Contour2aSlope = Slope(Base2X, Base2Y, Contour2aX, Contour2aY);
    Contour2bSlope = Slope(Base2X, Base2Y, Contour2bX, Contour2bY);
    TangentsFromPoint(Base1X, Base1Y, Base1A, Base1B, Apex1X, Apex1Y, Contour1aX, Contour1aY, Contour1bX, Contour1bY);
    Contour1aSlope = Slope(Base1X, Base1Y, Contour1aX, Contour1aY);
    Contour1bSlope = Slope(Base1X, Base1Y, Contour1bX, Contour1bY);
    HiddenEdgeLeft = XAtY(Apex1X, Apex1Y, Slope(Apex1X, Apex1Y, Contour1bX, Contour1bY), PlaneBackY);
    HiddenEdgeRight = XAtY(Apex2X, Apex2Y, Slope(Apex2X, Apex2Y, Contour2aX, Contour2aY), PlaneBackY);
    VertexLineSlope = Slope(Apex2X, Apex2Y, Apex1X, Apex1Y);
    PointKY = Sy(520);
    PointKX = XAtY(Apex2X, Apex2Y, VertexLineSlope, PointKY);
    const Crossings tangents = EllipseTangentsFromPoint(Base2X, Base2Y, Base2A, Base2B, PointKX, PointKY);
    PointMX = tangents.a.x, PointMY = tangents.a.y;
    TraceSlope = Slope(PointKX, PointKY, PointMX, PointMY);
    LineEllipse(1, 2, Base1X, Base1Y, Base1A, Base1B, PointKX, PointKY, TraceSlope);
    const Crossings tangents2 = EllipseTangentsFromPoint(Base1X, Base1Y, Base1A, Base1B, PointKX, PointKY);
    PointNX = tangents2.b.x, PointNY = tangents2.b.y;
    LastTraceSlope = Slope(PointKX, PointKY, PointNX, PointNY);
    LastTraceY = PlaneBackY;
    LastTraceX = XAtY(PointKX, PointKY, LastTraceSlope, PlaneBackY);
}

void DrawTwoCones() {
    BasePlane(true);
    Select(ThickPen(4));
    DrawEllipseArcBetweenSlopes(Base1X, Base1Y, Base1A, Base1B, Contour1bSlope, Contour1aSlope, FirstToSecond);
    DrawEllipseArcBetweenSlopes(Base2X, Base2Y, Base2A, Base2B, Contour2bSlope, Contour2aSlope, SecondToFirst);
    Line({Apex2X, Apex2Y}, {Contour2aX, Contour2aY});
    Line({Apex2X, Apex2Y}, {Contour2bX, Contour2bY});
    Line({Apex1X, Apex1Y}, {Contour1aX, Contour1aY});
    Line({Apex1X, Apex1Y}, {Contour1bX, Contour1bY});
    Select(DashedPen(12));
    DrawEllipseArcBetweenSlopes(Base1X, Base1Y, Base1A, Base1B, Contour1aSlope, Contour1bSlope, SecondToFirst);
    DrawEllipseArcBetweenSlopes(Base2X, Base2Y, Base2A, Base2B, Contour2aSlope, Contour2bSlope, FirstToSecond);
}

void NextPlaneTwoCones() {
    const double traceStep = 0.075 * (TraceSlope - LastTraceSlope);
    TraceSlope -= traceStep;
    LineEllipse(5, 6, Base1X, Base1Y, Base1A, Base1B, PointKX, PointKY, TraceSlope);
    LineEllipse(7, 8, Base2X, Base2Y, Base2A, Base2B, PointKX, PointKY, TraceSlope);
    const double toFirst5 = Slope(Apex1X, Apex1Y, tx[5], ty[5]);
    const double toFirst6 = Slope(Apex1X, Apex1Y, tx[6], ty[6]);
    const double toSecond7 = Slope(Apex2X, Apex2Y, tx[7], ty[7]);
    const double toSecond8 = Slope(Apex2X, Apex2Y, tx[8], ty[8]);
    d.Set(9, Meet({Apex1X, Apex1Y}, toFirst5, {Apex2X, Apex2Y}, toSecond7));
    d.Set(10, Meet({Apex1X, Apex1Y}, toFirst5, {Apex2X, Apex2Y}, toSecond8));
    d.Set(11, Meet({Apex1X, Apex1Y}, toFirst6, {Apex2X, Apex2Y}, toSecond7));
    d.Set(12, Meet({Apex1X, Apex1Y}, toFirst6, {Apex2X, Apex2Y}, toSecond8));
}

// ------------------------------------------------ a cone and a cylinder
void SetUpConeCylinder() {
    Base1X = Sx(335), Base1Y = Sy(460), Base1A = Sy(85), Base1B = Sy(45);
    OriginX = Sx(335 + 115), OriginY = Sy(460 - 285);
    CylinderSlope = Slope(Base1X, Base1Y, OriginX, OriginY);
    Apex2X = Sx(275), Apex2Y = Sy(175);
    TangentsFromPoint(Base2X, Base2Y, Base2A, Base2B, Apex2X, Apex2Y, Contour2aX, Contour2aY, Contour2bX, Contour2bY);
    Contour2aSlope = Slope(Base2X, Base2Y, Contour2aX, Contour2aY);
    Contour2bSlope = Slope(Base2X, Base2Y, Contour2bX, Contour2bY);
    SlopePoints(Base1X, Base1Y, Base1A, Base1B, CylinderSlope, Contour1aX, Contour1aY, Contour1bX, Contour1bY);
    Contour1aSlope = Slope(Base1X, Base1Y, Contour1aX, Contour1aY);
    Contour1bSlope = Slope(Base1X, Base1Y, Contour1bX, Contour1bY);
    SlopePoints(OriginX, OriginY, Base1A, Base1B, CylinderSlope, Top1aX, Top1aY, Top1bX, Top1bY);
    HiddenEdgeLeft = XAtY(Contour1aX, Contour1aY, CylinderSlope, PlaneBackY);
    HiddenEdgeRight = XAtY(Apex2X, Apex2Y, Slope(Apex2X, Apex2Y, Contour2aX, Contour2aY), PlaneBackY);
    PointKY = Sy(520 - 19);
    PointKX = XAtY(Apex2X, Apex2Y, CylinderSlope, PointKY);
    TangentsFromPoint(Base2X, Base2Y, Base2A, Base2B, PointKX, PointKY, PointMX, PointMY, PointNX, PointNY);
    TraceSlope = Slope(PointKX, PointKY, PointMX, PointMY);
    LastTraceSlope = Slope(PointKX, PointKY, PointNX, PointNY);
    LineEllipse(1, 2, Base1X, Base1Y, Base1A, Base1B, PointKX, PointKY, TraceSlope);
}

void DrawConeCylinder() {
    BasePlane(true);
    Select(ThickPen(4));
    DrawEllipseArcBetweenSlopes(Base1X, Base1Y, Base1A, Base1B, Contour1bSlope, Contour1aSlope, FirstToSecond);
    EllipseOutline({OriginX, OriginY}, Base1A, Base1B);
    DrawEllipseArcBetweenSlopes(Base2X, Base2Y, Base2A, Base2B, Contour2bSlope, Contour2aSlope, SecondToFirst);
    Line({Apex2X, Apex2Y}, {Contour2aX, Contour2aY});
    Line({Apex2X, Apex2Y}, {Contour2bX, Contour2bY});
    Line({Contour1aX, Contour1aY}, {Top1aX, Top1aY});
    Line({Contour1bX, Contour1bY}, {Top1bX, Top1bY});
    Select(DashedPen(12));
    DrawEllipseArcBetweenSlopes(Base2X, Base2Y, Base2A, Base2B, Contour2aSlope, Contour2bSlope, FirstToSecond);
    DrawEllipseArcBetweenSlopes(Base1X, Base1Y, Base1A, Base1B, Contour1aSlope, Contour1bSlope, SecondToFirst);
}

void NextPlaneConeCylinder() {
    TraceSlope -= 0.075 * (TraceSlope - LastTraceSlope);
    const double dx = OriginX - Base1X, dy = OriginY - Base1Y;
    LineEllipse(9, 10, Base1X, Base1Y, Base1A, Base1B, PointKX, PointKY, TraceSlope);
    Moved(17, 9, dx, dy);
    Moved(18, 10, dx, dy);
    LineEllipse(11, 12, Base2X, Base2Y, Base2A, Base2B, PointKX, PointKY, TraceSlope);
    const double toApex11 = Slope(Apex2X, Apex2Y, tx[11], ty[11]);
    const double toApex12 = Slope(Apex2X, Apex2Y, tx[12], ty[12]);
    d.Set(13, Meet({tx[9], ty[9]}, CylinderSlope, {Apex2X, Apex2Y}, toApex11));
    d.Set(14, Meet({tx[9], ty[9]}, CylinderSlope, {Apex2X, Apex2Y}, toApex12));
    d.Set(15, Meet({tx[10], ty[10]}, CylinderSlope, {Apex2X, Apex2Y}, toApex11));
    d.Set(16, Meet({tx[10], ty[10]}, CylinderSlope, {Apex2X, Apex2Y}, toApex12));
}

// ------------------------------------------------------- two cylinders
void SetUpTwoCylinders() {
    PlaneBackY = Sy(310) + Sx(15);
    Base1X = Sx(320), Base1Y = Sy(465), Base1A = Sy(90), Base1B = Sy(50);
    OriginX = Sx(320 + 185), OriginY = Sy(465 - 270);
    Cylinder1Slope = Slope(Base1X, Base1Y, OriginX, OriginY);
    Base2X = Sx(580), Base2Y = Sy(405), Base2A = Sy(110), Base2B = Sy(66);
    Top2X = Sx(580 - 325), Top2Y = Sy(405 - 170);
    Cylinder2Slope = Slope(Top2X, Top2Y, Base2X, Base2Y);
    SlopePoints(Base1X, Base1Y, Base1A, Base1B, Cylinder1Slope, Cyl1BaseAX, Cyl1BaseAY, Cyl1BaseBX, Cyl1BaseBY);
    Cyl1ContourASlope = Slope(Base1X, Base1Y, Cyl1BaseAX, Cyl1BaseAY);
    Cyl1ContourBSlope = Slope(Base1X, Base1Y, Cyl1BaseBX, Cyl1BaseBY);
    SlopePoints(OriginX, OriginY, Base1A, Base1B, Cylinder1Slope, Cyl1TopAX, Cyl1TopAY, Cyl1TopBX, Cyl1TopBY);
    SlopePoints(Base2X, Base2Y, Base2A, Base2B, Cylinder2Slope, Cyl2BaseAX, Cyl2BaseAY, Cyl2BaseBX, Cyl2BaseBY);
    Cyl2ContourASlope = Slope(Base2X, Base2Y, Cyl2BaseAX, Cyl2BaseAY);
    Cyl2ContourBSlope = Slope(Base2X, Base2Y, Cyl2BaseBX, Cyl2BaseBY);
    SlopePoints(Top2X, Top2Y, Base2A, Base2B, Cylinder2Slope, Cyl2TopAX, Cyl2TopAY, Cyl2TopBX, Cyl2TopBY);
    HiddenEdgeLeft = XAtY(Cyl2BaseBX, Cyl2BaseBY, Cylinder2Slope, PlaneBackY);
    HiddenEdgeRight = XAtY(Cyl2BaseAX, Cyl2BaseAY, Cylinder2Slope, PlaneBackY);
}

void DrawTwoCylinders() {
    BasePlane(false);
    Select(ThickPen(4));
    DrawEllipseArcBetweenSlopes(Base1X, Base1Y, Base1A, Base1B, Cyl1ContourASlope, Cyl1ContourBSlope, FirstToSecond);
    EllipseOutline({OriginX, OriginY}, Base1A, Base1B);
    DrawEllipseArcBetweenSlopes(Base2X, Base2Y, Base2A, Base2B, Cyl2ContourBSlope, Cyl2ContourASlope, SecondToFirst);
    EllipseOutline({Top2X, Top2Y}, Base2A, Base2B);
    Line({Cyl1BaseAX, Cyl1BaseAY}, {Cyl1TopAX, Cyl1TopAY});
    Line({Cyl1BaseBX, Cyl1BaseBY}, {Cyl1TopBX, Cyl1TopBY});
    Line({Cyl2BaseAX, Cyl2BaseAY}, {Cyl2TopAX, Cyl2TopAY});
    Line({Cyl2BaseBX, Cyl2BaseBY}, {Cyl2TopBX, Cyl2TopBY});
    Select(DashedPen(12));
    DrawEllipseArcBetweenSlopes(Base1X, Base1Y, Base1A, Base1B, Cyl1ContourBSlope, Cyl1ContourASlope, SecondToFirst);
    DrawEllipseArcBetweenSlopes(Base2X, Base2Y, Base2A, Base2B, Cyl2ContourASlope, Cyl2ContourBSlope, FirstToSecond);
}

void NextPlaneTwoCylinders() {
    const double ax = OriginX - Base1X, ay = OriginY - Base1Y;
    const double bx = Top2X - Base2X, by = Top2Y - Base2Y;
    const double px = tx[2], py = ty[2] - Sy(5);
    LineEllipse(11, 12, Base1X, Base1Y, Base1A, Base1B, px, py, ParallelTraceSlope);
    Moved(13, 11, ax, ay);
    Moved(14, 12, ax, ay);
    LineEllipse(15, 16, Base2X, Base2Y, Base2A, Base2B, px, py, ParallelTraceSlope);
    Moved(17, 15, bx, by);
    Moved(18, 16, bx, by);
    d.Set(19, Meet({tx[11], ty[11]}, Cylinder1Slope, {tx[15], ty[15]}, Cylinder2Slope));
    d.Set(20, Meet({tx[11], ty[11]}, Cylinder1Slope, {tx[16], ty[16]}, Cylinder2Slope));
    d.Set(21, Meet({tx[12], ty[12]}, Cylinder1Slope, {tx[15], ty[15]}, Cylinder2Slope));
    d.Set(22, Meet({tx[12], ty[12]}, Cylinder1Slope, {tx[16], ty[16]}, Cylinder2Slope));
}

void TwoConesPlaneLabels() {
    LabelFont(18, 0, 0);
    Label(tx[5], ty[5], -11, -17, "5");
    Label(tx[6], ty[6], 8, -20, "6");
    Label(tx[7], ty[7], -3, -20, "3");
    Label(tx[8], ty[8], 2, -18, "4");
    ReleaseFont();
}
void CylindersPlaneLabels() {
    LabelFont(18, 0, 0);
    Label(tx[11], ty[11], -5, -22, "4");
    Label(tx[12], ty[12], -5, -22, "3");
    Label(tx[15], ty[15], -3, -22, "6");
    Label(tx[16], ty[16], -2, -22, "5");
    ReleaseFont();
}
void NumberLabels(int a, int b) {
    LabelFont(18, 0, 0);
    Label(tx[a], ty[a], 0, 5, "1");
    Label(tx[b], ty[b], 0, 5, "2");
    ReleaseFont();
}
double RaisedMY() { return ty[2] - Sy(1); }
void RaisedChords() {
    Select(ThickPen(13));
    d.Line(1, 3);
    Line({tx[2], RaisedMY()}, {tx[4], ty[4] - Sy(1)});
}

void Step0() {
    SetCaption("10.11  Метод  вращающейся  плоскости");
    SetUpTwoCones();
    DrawTwoCones();
    Text10_11Page1();
}

void Step1() {
    Dots(ThinPen(9), ColorBrush(14), {{Apex2X, Apex2Y}, {Apex1X, Apex1Y}});
    Labels(22, 3, {{Apex2X, Apex2Y, -25, -20, "S"}});
    Labels(16, 0, {{Apex2X, Apex2Y, -15, -10, "2"}});
    Labels(22, 3, {{Apex1X, Apex1Y, 11, -15, "S"}});
    Labels(16, 0, {{Apex1X, Apex1Y, 21, -5, "1"}});
    Text10_11Page2();
}

void Step2() {
    Select(ThickPen(9));
    Line({Apex1X, Apex1Y}, {PointKX, PointKY});
    Dots(ThinPen(9), ColorBrush(14), {{PointKX, PointKY}, {Apex2X, Apex2Y}, {Apex1X, Apex1Y}});
    Labels(22, 3, {{PointKX, PointKY, -20, -5, "K"}});
}

void Step3() {
    Select(ThinPen(9));
    Line({PointKX, PointKY}, {PointMX, PointMY});
    Line({PointKX, PointKY}, {LastTraceX, LastTraceY});
    Dots(ThinPen(9), ColorBrush(14), {{PointKX, PointKY}, {PointMX, PointMY}, {PointNX, PointNY}});
    Labels(21, 3, {{PointMX, PointMY, 5, 5, "M"}});
    Labels(21, 3, {{PointNX, PointNY, 0, -22, "N"}});
}

void Step4() {
    d.Dots(ThinPen(9), ColorBrush(14), {1, 2});
    LabelFont(20, 0, 0);
    Label(tx[1], ty[1], 0, 5, "1");
    Label(tx[2], ty[2], 0, 5, "2");
    ReleaseFont();
}

void Step5() {
    d.Set(3, Meet({Apex1X, Apex1Y}, Slope(Apex1X, Apex1Y, tx[1], ty[1]), {Apex2X, Apex2Y},
                  Slope(Apex2X, Apex2Y, PointMX, PointMY)));
    d.Set(4, Meet({Apex1X, Apex1Y}, Slope(Apex1X, Apex1Y, tx[2], ty[2]), {Apex2X, Apex2Y},
                  Slope(Apex2X, Apex2Y, PointMX, PointMY)));
    Select(ThinPen(9));
    const double tri[] = {Apex1X, Apex1Y, tx[1], ty[1], tx[2], ty[2]};
    OutlineXY(tri, 3, PlaneQuadBrush);
    Line({PointMX, PointMY}, {Apex2X, Apex2Y});
    RedDot(d.At(3));
    RedDot(d.At(4));
    d.Dots(ThinPen(9), ColorBrush(14), {1, 2});
    Dots(ThinPen(9), ColorBrush(14), {{PointMX, PointMY}, {Apex2X, Apex2Y}, {Apex1X, Apex1Y}});
}

void Step6() {
    Dots(ThinPen(14), ColorBrush(14), {{tx[1], ty[1]}, {tx[2], ty[2]}});
    EraseLabel(tx[1], ty[1], Sx(10));
    EraseLabel(tx[2], ty[2], Sx(10));
    Select(ThinPen(14));
    const double tri[] = {Apex1X, Apex1Y, tx[1], ty[1], tx[2], ty[2]};
    OutlineXY(tri, 3, ColorBrush(14));
    Line({PointMX, PointMY}, {Apex2X, Apex2Y});
    DrawTwoCones();
    NextPlaneTwoCones();
    Select(ThinPen(9));
    Line({PointKX, PointKY}, {LastTraceX, LastTraceY});
    Line({PointKX, PointKY}, {tx[7], ty[7]});
    const double t1[] = {Apex1X, Apex1Y, tx[5], ty[5], tx[6], ty[6]};
    OutlineXY(t1, 3, PlaneQuadBrush);
    const double t2[] = {Apex2X, Apex2Y, tx[7], ty[7], tx[8], ty[8]};
    OutlineXY(t2, 3, PlaneQuadBrush);
    Line({tx[5], ty[5]}, {Apex1X, Apex1Y});
    Line({tx[6], ty[6]}, {Apex1X, Apex1Y});
    Line({PointKX, PointKY}, {PointMX, PointMY});
    for (int i = 5; i <= 8; ++i) d.Dots(ThinPen(9), ColorBrush(14), {i});
    Dots(ThinPen(9), ColorBrush(14), {{PointNX, PointNY}});
    Dots(ThinPen(9), ColorBrush(14), {{PointMX, PointMY}});
    Dots(ThinPen(9), ColorBrush(14), {{Apex2X, Apex2Y}});
    Dots(ThinPen(9), ColorBrush(14), {{Apex1X, Apex1Y}});
    d.Dots(ThinPen(9), ColorBrush(9), {3, 4, 9, 10, 11, 12});
    TwoConesPlaneLabels();
}

void Step7() {
    ClearScreen();
    SetUpConeCylinder();
    DrawConeCylinder();
    Text10_11Page3();
}

void Step8() {
    Dots(ThinPen(9), ColorBrush(14), {{Apex2X, Apex2Y}});
    Labels(20, 3, {{Apex2X, Apex2Y, -20, -20, "S"}});
}

void Step9() {
    Select(ThickPen(9));
    Line({Apex2X, Apex2Y}, {PointKX, PointKY});
    Dots(ThinPen(9), ColorBrush(14), {{Apex2X, Apex2Y}, {PointKX, PointKY}});
    Labels(20, 3, {{PointKX, PointKY, -20, -10, "K"}});
}

void Step10() {
    Select(ThinPen(9));
    Line({PointKX, PointKY}, {PointMX, PointMY});
    Line({PointKX, PointKY}, {PointNX, PointNY});
    Dots(ThinPen(9), ColorBrush(14), {{PointMX, PointMY}, {PointNX, PointNY}, {PointKX, PointKY}});
    Labels(20, 3, {{PointMX, PointMY, 0, 3, "M"}});
    Labels(20, 3, {{PointNX, PointNY, 0, 3, "N"}});
}

void Step11() {
    const double dx = OriginX - Base1X, dy = OriginY - Base1Y;
    Moved(5, 1, dx, dy);
    Moved(6, 2, dx, dy);
    const double toApexM = Slope(Apex2X, Apex2Y, PointMX, PointMY);
    d.Set(7, Meet({tx[1], ty[1]}, CylinderSlope, {Apex2X, Apex2Y}, toApexM));
    d.Set(8, Meet({tx[2], ty[2]}, CylinderSlope, {Apex2X, Apex2Y}, toApexM));
    d.Dots(ThinPen(9), ColorBrush(14), {1, 2});
    NumberLabels(1, 2);
}

void Step12() {
    Select(ThinPen(9));
    FilledPolygonOf({1, 2, 6, 5}, GridBrush);
    Line({Apex2X, Apex2Y}, {PointMX, PointMY});
    Select(ThickPen(4));
    EllipseOutline({OriginX, OriginY}, Base1A, Base1B);
    d.Dots(ThinPen(9), ColorBrush(14), {1, 2});
    Dots(ThinPen(9), ColorBrush(14), {{PointMX, PointMY}, {Apex2X, Apex2Y}});
    RedDot(d.At(7));
    RedDot(d.At(8));
}

void Step13() {
    Select(ThinPen(14));
    FilledPolygonOf({1, 2, 6, 5}, ColorBrush(14));
    EraseLabel(tx[1], ty[1], Sy(10));
    EraseLabel(tx[2], ty[2], Sy(10));
    Select(ThinPen(14));
    Line({Apex2X, Apex2Y}, {PointMX, PointMY});
    Dots(ThinPen(14), ColorBrush(14), {{tx[1], ty[1]}, {tx[2], ty[2]}});
    DrawConeCylinder();
    Select(ThinPen(9));
    Line({PointKX, PointKY}, {PointMX, PointMY});
    Line({PointKX, PointKY}, {PointNX, PointNY});
    Dots(ThinPen(9), ColorBrush(14), {{Apex2X, Apex2Y}});
    Dots(ThinPen(9), ColorBrush(14), {{PointKX, PointKY}});
    Dots(ThinPen(9), ColorBrush(14), {{PointMX, PointMY}});
    Dots(ThinPen(9), ColorBrush(14), {{PointNX, PointNY}});
    RedDot(d.At(7));
    RedDot(d.At(8));
}

void Step14() {
    NextPlaneConeCylinder();
    Select(ThinPen(9));
    tx[30] = Apex2X;
    ty[30] = Apex2Y;
    FilledPolygonOf({10, 9, 14, 12, 11, 13, 17, 18, 15, 30, 16}, GridBrush);
    Select(ThickPen(4));
    EllipseOutline({OriginX, OriginY}, Base1A, Base1B);
    Select(ThinPen(9));
    Line({PointKX, PointKY}, {tx[11], ty[11]});
    d.Line(9, 17);
    d.Line(10, 18);
    d.Line(30, 11);
    d.Line(30, 12);
    d.Dots(ThinPen(9), ColorBrush(14), {9, 10, 11, 12});
    Dots(ThinPen(9), ColorBrush(14), {{Apex2X, Apex2Y}, {PointKX, PointKY}});
    d.Dots(ThinPen(9), ColorBrush(9), {7, 8, 13, 14, 15, 16});
    LabelFont(18, 0, 0);
    Label(tx[11], ty[11], -3, -20, "3");
    Label(tx[12], ty[12], 2, -18, "4");
    Label(tx[9], ty[9], -9, -18, "5");
    Label(tx[10], ty[10], 9, -18, "6");
    ReleaseFont();
}

void Step15() {
    ClearScreen();
    SetUpTwoCylinders();
    DrawTwoCylinders();
    Text10_11Page4();
}

void Step16() {
    PointLX = Sx(118), PointLY = Sy(450);
    Trace2Y = Sy(502);
    Trace2X = XAtY(PointLX, PointLY, Cylinder2Slope, Trace2Y);
    Trace1Y = Sy(528);
    Trace1X = XAtY(PointLX, PointLY, Cylinder1Slope, Trace1Y);
    RedDot({PointLX, PointLY});
    Labels(20, 3, {{PointLX, PointLY, 5, -25, "T"}});
}

void Step17() {
    Select(ThickPen(9));
    Line({PointLX, PointLY}, {Trace2X, Trace2Y});
    Line({PointLX, PointLY}, {Trace1X, Trace1Y});
    Dots(ThinPen(9), ColorBrush(14), {{Trace2X, Trace2Y}, {Trace1X, Trace1Y}});
    Labels(20, 3, {{Trace2X, Trace2Y, 0, 3, "K"}});
    Labels(20, 3, {{Trace1X, Trace1Y, -24, -10, "K"}});
    Labels(14, 0, {{Trace1X, Trace1Y, -11, 0, "1"}});
    Labels(14, 0, {{Trace2X, Trace2Y, 12, 13, "2"}});
}

void Step18() {
    Select(ThickPen(13));
    Line({Trace2X, Trace2Y}, {Trace1X, Trace1Y});
    Select(ThinPen(9));
    Dot(Trace2X, Trace2Y, 3);
    Dot(Trace1X, Trace1Y, 3);
}

void Step19() {
    ParallelTraceSlope = Slope(Trace2X, Trace2Y, Trace1X, Trace1Y);
    SlopePoints(Base1X, Base1Y, Base1A, Base1B, ParallelTraceSlope, tx[1], ty[1], tx[2], ty[2]);
    LineEllipse(3, -1, Base2X, Base2Y, Base2A, Base2B, tx[1], ty[1], ParallelTraceSlope);
    LineEllipse(4, 5, Base2X, Base2Y, Base2A, Base2B, tx[2], ty[2], ParallelTraceSlope);
    RaisedChords();
    Select(ThinPen(9));
    Dot(tx[1], ty[1], 3);
    Dot(tx[2], RaisedMY(), 3);
    Labels(20, 3, {{tx[1], ty[1], -3, -23, "N"}});
    Labels(20, 3, {{tx[2], ty[2], 0, 3, "M"}});
}

void Step20() {
    Moved(6, 2, OriginX - Base1X, OriginY - Base1Y);
    Moved(7, 4, Top2X - Base2X, Top2Y - Base2Y);
    Moved(8, 5, Top2X - Base2X, Top2Y - Base2Y);
    d.Set(9, Meet({tx[2], ty[2]}, Cylinder1Slope, {tx[4], ty[4]}, Cylinder2Slope));
    d.Set(10, Meet({tx[2], ty[2]}, Cylinder1Slope, {tx[5], ty[5]}, Cylinder2Slope));
    d.Dots(ThinPen(9), ColorBrush(14), {4, 5});
    NumberLabels(4, 5);
}

void Step21() {
    Select(ThinPen(9));
    FilledPolygonOf({4, 5, 8, 7}, GridBrush);
    d.Line(2, 6);
    RedDot(d.At(9));
    RedDot(d.At(10));
    d.Dots(ThinPen(9), ColorBrush(14), {4, 5});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], RaisedMY()}});
}

void Step22() {
    Select(ThinPen(14));
    FilledPolygonOf({4, 5, 8, 7}, ColorBrush(14));
    EraseLabel(tx[4], ty[4], Sx(10));
    EraseLabel(tx[5], ty[5], Sx(10));
    Select(ThinPen(14));
    d.Line(2, 6);
    Dots(ThinPen(14), ColorBrush(14), {{tx[4], ty[4]}, {tx[5], ty[5]}});
    DrawTwoCylinders();
    RaisedChords();
    RedDot(d.At(9));
    RedDot(d.At(10));
    d.Dots(ThinPen(9), ColorBrush(14), {1});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], RaisedMY()}});
}

void Step23() {
    NextPlaneTwoCylinders();
    Select(ThinPen(9));
    d.Line(12, 15);
    d.Dots(ThinPen(9), ColorBrush(14), {11, 12, 15, 16});
    CylindersPlaneLabels();
}

void Step24() {
    Select(ThinPen(9));
    FilledPolygonOf({12, 11, 20, 16, 15, 19, 13, 14, 21, 17, 18, 22}, GridBrush);
    Select(ThickPen(4));
    EllipseOutline({OriginX, OriginY}, Base1A, Base1B);
    EllipseOutline({Top2X, Top2Y}, Base2A, Base2B);
    Select(ThinPen(9));
    d.Line(11, 13);
    d.Line(12, 14);
    d.Line(15, 17);
    d.Line(16, 18);
    d.Dots(ThinPen(9), ColorBrush(14), {11, 12, 15, 16});
    d.Dots(ThinPen(9), ColorBrush(9), {9, 10, 19, 20, 21, 22});
    CylindersPlaneLabels();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5,
    Step6, Step7, Step8, Step9, Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17,
    Step18, Step19, Step20, Step21, Step22, Step23,
    Step24
};

}  // namespace

void Illustration10_11() { RunStep(Steps); }
