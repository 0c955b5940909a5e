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

namespace {


// The point table holds device pixels.
const Drawing d(DevicePixels);


double XAtY(double px, double py, double k, double y) { return px + (y - py) / k; }

void LineEllipse(int first, int second, double cx, double cy, double a, double b, double px, double py, double k) {
    IntersectLineEllipse(cx, cy, a, b, px, py, k);
    tx[first] = IsectAX;
    ty[first] = IsectAY;
    if (second >= 0) {
        tx[second] = IsectBX;
        ty[second] = IsectBY;
    }
}
void Moved(int to, int from, double dx, double dy) {
    tx[to] = tx[from] + dx;
    ty[to] = ty[from] + dy;
}

// A polygon of the point table's corners in the current pen, filled with
// the brush of slot `brush`.
void FilledPolygonOf(std::initializer_list<int> ids, Brush brush) {
    int n = 0;
    for (int i : ids) QuadPts[n++] = {Trunc(tx[i]), Trunc(ty[i])};
    Select(brush);
    DrawPolygon(&QuadPts[0], n);
}
void OutlineXY(const double* xy, int n, Brush brush) {
    for (int k = 0; k < n; ++k) QuadPts[k] = {Trunc(xy[2 * k]), Trunc(xy[2 * k + 1])};
    Select(brush);
    DrawPolygon(&QuadPts[0], n);
}

// The white rectangle that takes a label away, at its labelled point.
void EraseLabel(double x, double y, double w) { WhiteRectPx(x, y - Sy(5), x + w, y + Sy(25)); }

// The base plane: its edges, the hidden piece of the back edge and its name.
void BasePlane(bool setBlack) {
    Select(DashedPen(12));
    Line({WorkX27, WorkY12}, {WorkX26, WorkY12});
    Select(ThinPen(0));
    Line({RandomValue, WorkY12}, {WorkX27, WorkY12});
    Line({WorkX26, WorkY12}, {WorkX13, WorkY12});
    const double left = RandomValue - Length1 - 5, right = WorkX13 - Length1;
    Line({left, WorkY13}, {right, WorkY13});
    Line({RandomValue, WorkY12}, {left, WorkY13});
    Line({WorkX13, WorkY12}, {right, WorkY13});
    if (setBlack) SelectTextColour(BlackText);
    LabelFont(28, 1, 0);
    TextAt(Trunc(Sx(790 - 160)), Trunc(Sy(545 - 25)), "P");
    ReleaseFont();
}

void BasePlaneValues() {
    WorkY12 = Sy(310);
    RandomValue = Sx(210);
    WorkX13 = Sx(790);
    WorkY13 = Sy(545);
    Length1 = Sy(190);
}

// The two tangent points from (px, py) to an ellipse (first, second).
void TangentsFromPoint(double cx, double cy, double a, double b, double px, double py, double& x1, double& y1, double& x2,
              double& y2) {
    EllipseTangentsFromPoint(cx, cy, a, b, px, py);
    x1 = IsectAX;
    y1 = IsectAY;
    x2 = IsectBX;
    y2 = IsectBY;
}
void SlopePoints(double cx, double cy, double a, double b, double k, double& x1, double& y1, double& x2, double& y2) {
    EllipsePointsWithSlope(cx, cy, a, b, k);
    x1 = IsectAX;
    y1 = IsectAY;
    x2 = IsectBX;
    y2 = IsectBY;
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

// ------------------------------------------------------------ two cones
void SetUpTwoCones10_11() {
    BasePlaneValues();
    WorkX2 = Sx(375), WorkY2 = Sy(460), EllipseA = Sy(85), EllipseB = Sy(40);
    WorkX3 = Sx(580), WorkY3 = Sy(405), Length3 = Sy(110), Length4 = Sy(75);
    WorkX14 = Sx(330), WorkY14 = Sy(235);
    WorkX15 = Sx(485), WorkY15 = Sy(65);
    TangentsFromPoint(WorkX3, WorkY3, Length3, Length4, WorkX14, WorkY14, WorkX16, WorkY16, WorkX17, WorkY17);
    Slope4 = Slope(WorkX3, WorkY3, WorkX16, WorkY16);
    Slope5 = Slope(WorkX3, WorkY3, WorkX17, WorkY17);
    TangentsFromPoint(WorkX2, WorkY2, EllipseA, EllipseB, WorkX15, WorkY15, WorkX18, WorkY18, WorkX19, WorkY19);
    Slope6 = Slope(WorkX2, WorkY2, WorkX18, WorkY18);
    Slope7 = Slope(WorkX2, WorkY2, WorkX19, WorkY19);
    WorkX27 = XAtY(WorkX15, WorkY15, Slope(WorkX15, WorkY15, WorkX19, WorkY19), WorkY12);
    WorkX26 = XAtY(WorkX14, WorkY14, Slope(WorkX14, WorkY14, WorkX16, WorkY16), WorkY12);
    Slope25 = Slope(WorkX14, WorkY14, WorkX15, WorkY15);
    WorkY21 = Sy(520);
    WorkX21 = XAtY(WorkX14, WorkY14, Slope25, WorkY21);
    EllipseTangentsFromPoint(WorkX3, WorkY3, Length3, Length4, WorkX21, WorkY21);
    WorkX22 = IsectAX, WorkY22 = IsectAY;
    Slope2 = Slope(WorkX21, WorkY21, WorkX22, WorkY22);
    LineEllipse(1, 2, WorkX2, WorkY2, EllipseA, EllipseB, WorkX21, WorkY21, Slope2);
    EllipseTangentsFromPoint(WorkX2, WorkY2, EllipseA, EllipseB, WorkX21, WorkY21);
    WorkX23 = IsectBX, WorkY23 = IsectBY;
    Slope3 = Slope(WorkX21, WorkY21, WorkX23, WorkY23);
    WorkY24 = WorkY12;
    WorkX24 = XAtY(WorkX21, WorkY21, Slope3, WorkY12);
}

void DrawTwoCones10_11() {
    BasePlane(true);
    Select(ThickPen(4));
    DrawEllipseArcBetweenSlopes(WorkX2, WorkY2, EllipseA, EllipseB, Slope7, Slope6, 1);
    DrawEllipseArcBetweenSlopes(WorkX3, WorkY3, Length3, Length4, Slope5, Slope4, 2);
    Line({WorkX14, WorkY14}, {WorkX16, WorkY16});
    Line({WorkX14, WorkY14}, {WorkX17, WorkY17});
    Line({WorkX15, WorkY15}, {WorkX18, WorkY18});
    Line({WorkX15, WorkY15}, {WorkX19, WorkY19});
    Select(DashedPen(12));
    DrawEllipseArcBetweenSlopes(WorkX2, WorkY2, EllipseA, EllipseB, Slope6, Slope7, 2);
    DrawEllipseArcBetweenSlopes(WorkX3, WorkY3, Length3, Length4, Slope4, Slope5, 1);
}

void NextPlaneTwoCones10_11() {
    WorkY8 = 0.075 * (Slope2 - Slope3);
    Slope2 -= WorkY8;
    LineEllipse(5, 6, WorkX2, WorkY2, EllipseA, EllipseB, WorkX21, WorkY21, Slope2);
    LineEllipse(7, 8, WorkX3, WorkY3, Length3, Length4, WorkX21, WorkY21, Slope2);
    Slope8 = Slope(WorkX15, WorkY15, tx[5], ty[5]);
    Slope10 = Slope(WorkX15, WorkY15, tx[6], ty[6]);
    Slope9 = Slope(WorkX14, WorkY14, tx[7], ty[7]);
    Slope1 = Slope(WorkX14, WorkY14, tx[8], ty[8]);
    d.Set(9, Meet({WorkX15, WorkY15}, Slope8, {WorkX14, WorkY14}, Slope9));
    d.Set(10, Meet({WorkX15, WorkY15}, Slope8, {WorkX14, WorkY14}, Slope1));
    d.Set(11, Meet({WorkX15, WorkY15}, Slope10, {WorkX14, WorkY14}, Slope9));
    d.Set(12, Meet({WorkX15, WorkY15}, Slope10, {WorkX14, WorkY14}, Slope1));
}

// ------------------------------------------------ a cone and a cylinder
void SetUpConeCylinder10_11() {
    WorkX2 = Sx(335), WorkY2 = Sy(460), EllipseA = Sy(85), EllipseB = Sy(45);
    OriginX = Sx(335 + 115), OriginY = Sy(460 - 285);
    Slope25 = Slope(WorkX2, WorkY2, OriginX, OriginY);
    WorkX14 = Sx(275), WorkY14 = Sy(175);
    TangentsFromPoint(WorkX3, WorkY3, Length3, Length4, WorkX14, WorkY14, WorkX16, WorkY16, WorkX17, WorkY17);
    Slope4 = Slope(WorkX3, WorkY3, WorkX16, WorkY16);
    Slope5 = Slope(WorkX3, WorkY3, WorkX17, WorkY17);
    SlopePoints(WorkX2, WorkY2, EllipseA, EllipseB, Slope25, WorkX18, WorkY18, WorkX19, WorkY19);
    Slope6 = Slope(WorkX2, WorkY2, WorkX18, WorkY18);
    Slope7 = Slope(WorkX2, WorkY2, WorkX19, WorkY19);
    SlopePoints(OriginX, OriginY, EllipseA, EllipseB, Slope25, WorkX20, WorkY20, WorkX11, WorkY11);
    WorkX27 = XAtY(WorkX18, WorkY18, Slope25, WorkY12);
    WorkX26 = XAtY(WorkX14, WorkY14, Slope(WorkX14, WorkY14, WorkX16, WorkY16), WorkY12);
    WorkY21 = Sy(520 - 19);
    WorkX21 = XAtY(WorkX14, WorkY14, Slope25, WorkY21);
    TangentsFromPoint(WorkX3, WorkY3, Length3, Length4, WorkX21, WorkY21, WorkX22, WorkY22, WorkX23, WorkY23);
    Slope2 = Slope(WorkX21, WorkY21, WorkX22, WorkY22);
    Slope3 = Slope(WorkX21, WorkY21, WorkX23, WorkY23);
    LineEllipse(1, 2, WorkX2, WorkY2, EllipseA, EllipseB, WorkX21, WorkY21, Slope2);
}

void DrawConeCylinder10_11() {
    BasePlane(true);
    Select(ThickPen(4));
    DrawEllipseArcBetweenSlopes(WorkX2, WorkY2, EllipseA, EllipseB, Slope7, Slope6, 1);
    DrawEllipseArcBetweenSlopes(OriginX, OriginY, EllipseA, EllipseB, 0, 0, 0);
    DrawEllipseArcBetweenSlopes(WorkX3, WorkY3, Length3, Length4, Slope5, Slope4, 2);
    Line({WorkX14, WorkY14}, {WorkX16, WorkY16});
    Line({WorkX14, WorkY14}, {WorkX17, WorkY17});
    Line({WorkX18, WorkY18}, {WorkX20, WorkY20});
    Line({WorkX19, WorkY19}, {WorkX11, WorkY11});
    Select(DashedPen(12));
    DrawEllipseArcBetweenSlopes(WorkX3, WorkY3, Length3, Length4, Slope4, Slope5, 1);
    DrawEllipseArcBetweenSlopes(WorkX2, WorkY2, EllipseA, EllipseB, Slope6, Slope7, 2);
}

void NextPlaneConeCylinder10_11() {
    Slope2 -= 0.075 * (Slope2 - Slope3);
    const double dx = OriginX - WorkX2, dy = OriginY - WorkY2;
    LineEllipse(9, 10, WorkX2, WorkY2, EllipseA, EllipseB, WorkX21, WorkY21, Slope2);
    Moved(17, 9, dx, dy);
    Moved(18, 10, dx, dy);
    LineEllipse(11, 12, WorkX3, WorkY3, Length3, Length4, WorkX21, WorkY21, Slope2);
    Slope8 = Slope(WorkX14, WorkY14, tx[11], ty[11]);
    Slope9 = Slope(WorkX14, WorkY14, tx[12], ty[12]);
    d.Set(13, Meet({tx[9], ty[9]}, Slope25, {WorkX14, WorkY14}, Slope8));
    d.Set(14, Meet({tx[9], ty[9]}, Slope25, {WorkX14, WorkY14}, Slope9));
    d.Set(15, Meet({tx[10], ty[10]}, Slope25, {WorkX14, WorkY14}, Slope8));
    d.Set(16, Meet({tx[10], ty[10]}, Slope25, {WorkX14, WorkY14}, Slope9));
}

// ------------------------------------------------------- two cylinders
void SetUpTwoCylinders10_11() {
    WorkY12 = Sy(310) + Sx(15);
    WorkX2 = Sx(320), WorkY2 = Sy(465), EllipseA = Sy(90), EllipseB = Sy(50);
    OriginX = Sx(320 + 185), OriginY = Sy(465 - 270);
    Slope2 = Slope(WorkX2, WorkY2, OriginX, OriginY);
    WorkX3 = Sx(580), WorkY3 = Sy(405), Length3 = Sy(110), Length4 = Sy(66);
    WorkX29 = Sx(580 - 325), WorkY29 = Sy(405 - 170);
    Slope3 = Slope(WorkX29, WorkY29, WorkX3, WorkY3);
    SlopePoints(WorkX2, WorkY2, EllipseA, EllipseB, Slope2, WorkX14, WorkY14, WorkX15, WorkY15);
    Slope4 = Slope(WorkX2, WorkY2, WorkX14, WorkY14);
    Slope5 = Slope(WorkX2, WorkY2, WorkX15, WorkY15);
    SlopePoints(OriginX, OriginY, EllipseA, EllipseB, Slope2, WorkX16, WorkY16, WorkX17, WorkY17);
    SlopePoints(WorkX3, WorkY3, Length3, Length4, Slope3, WorkX18, WorkY18, WorkX19, WorkY19);
    Slope6 = Slope(WorkX3, WorkY3, WorkX18, WorkY18);
    Slope7 = Slope(WorkX3, WorkY3, WorkX19, WorkY19);
    SlopePoints(WorkX29, WorkY29, Length3, Length4, Slope3, WorkX20, WorkY20, WorkX11, WorkY11);
    WorkX27 = XAtY(WorkX19, WorkY19, Slope3, WorkY12);
    WorkX26 = XAtY(WorkX18, WorkY18, Slope3, WorkY12);
}

void DrawTwoCylinders10_11() {
    BasePlane(false);
    Select(ThickPen(4));
    DrawEllipseArcBetweenSlopes(WorkX2, WorkY2, EllipseA, EllipseB, Slope4, Slope5, 1);
    DrawEllipseArcBetweenSlopes(OriginX, OriginY, EllipseA, EllipseB, 0, 0, 0);
    DrawEllipseArcBetweenSlopes(WorkX3, WorkY3, Length3, Length4, Slope7, Slope6, 2);
    DrawEllipseArcBetweenSlopes(WorkX29, WorkY29, Length3, Length4, 0, 0, 0);
    Line({WorkX14, WorkY14}, {WorkX16, WorkY16});
    Line({WorkX15, WorkY15}, {WorkX17, WorkY17});
    Line({WorkX18, WorkY18}, {WorkX20, WorkY20});
    Line({WorkX19, WorkY19}, {WorkX11, WorkY11});
    Select(DashedPen(12));
    DrawEllipseArcBetweenSlopes(WorkX2, WorkY2, EllipseA, EllipseB, Slope5, Slope4, 2);
    DrawEllipseArcBetweenSlopes(WorkX3, WorkY3, Length3, Length4, Slope6, Slope7, 1);
}

void NextPlaneTwoCylinders10_11() {
    const double ax = OriginX - WorkX2, ay = OriginY - WorkY2;
    const double bx = WorkX29 - WorkX3, by = WorkY29 - WorkY3;
    const double px = tx[2], py = ty[2] - Sy(5);
    LineEllipse(11, 12, WorkX2, WorkY2, EllipseA, EllipseB, px, py, Slope25);
    Moved(13, 11, ax, ay);
    Moved(14, 12, ax, ay);
    LineEllipse(15, 16, WorkX3, WorkY3, Length3, Length4, px, py, Slope25);
    Moved(17, 15, bx, by);
    Moved(18, 16, bx, by);
    d.Set(19, Meet({tx[11], ty[11]}, Slope2, {tx[15], ty[15]}, Slope3));
    d.Set(20, Meet({tx[11], ty[11]}, Slope2, {tx[16], ty[16]}, Slope3));
    d.Set(21, Meet({tx[12], ty[12]}, Slope2, {tx[15], ty[15]}, Slope3));
    d.Set(22, Meet({tx[12], ty[12]}, Slope2, {tx[16], ty[16]}, Slope3));
}

namespace {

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
    SetUpTwoCones10_11();
    DrawTwoCones10_11();
    Text10_11Page1();
}

void Step1() {
    Dots(ThinPen(9), ColorBrush(14), {{WorkX14, WorkY14}, {WorkX15, WorkY15}});
    Labels(22, 3, {{WorkX14, WorkY14, -25, -20, "S"}});
    Labels(16, 0, {{WorkX14, WorkY14, -15, -10, "2"}});
    Labels(22, 3, {{WorkX15, WorkY15, 11, -15, "S"}});
    Labels(16, 0, {{WorkX15, WorkY15, 21, -5, "1"}});
    Text10_11Page2();
}

void Step2() {
    Select(ThickPen(9));
    Line({WorkX15, WorkY15}, {WorkX21, WorkY21});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX21, WorkY21}, {WorkX14, WorkY14}, {WorkX15, WorkY15}});
    Labels(22, 3, {{WorkX21, WorkY21, -20, -5, "K"}});
}

void Step3() {
    Select(ThinPen(9));
    Line({WorkX21, WorkY21}, {WorkX22, WorkY22});
    Line({WorkX21, WorkY21}, {WorkX24, WorkY24});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX21, WorkY21}, {WorkX22, WorkY22}, {WorkX23, WorkY23}});
    Labels(21, 3, {{WorkX22, WorkY22, 5, 5, "M"}});
    Labels(21, 3, {{WorkX23, WorkY23, 0, -22, "N"}});
}

void Step4() {
    d.Dots(ThinPen(9), ColorBrush(14), {1, 2});
    LabelFont(20, 0, 0);
    Label(tx[1], ty[1], 0, 5, "1");
    Label(tx[2], ty[2], 0, 5, "2");
    ReleaseFont();
}

void Step5() {
    d.Set(3, Meet({WorkX15, WorkY15}, Slope(WorkX15, WorkY15, tx[1], ty[1]),
                  {WorkX14, WorkY14}, Slope(WorkX14, WorkY14, WorkX22, WorkY22)));
    d.Set(4, Meet({WorkX15, WorkY15}, Slope(WorkX15, WorkY15, tx[2], ty[2]),
                  {WorkX14, WorkY14}, Slope(WorkX14, WorkY14, WorkX22, WorkY22)));
    Select(ThinPen(9));
    const double tri[] = {WorkX15, WorkY15, tx[1], ty[1], tx[2], ty[2]};
    OutlineXY(tri, 3, PlaneQuadBrush);
    Line({WorkX22, WorkY22}, {WorkX14, WorkY14});
    RedDot(d.At(3));
    RedDot(d.At(4));
    d.Dots(ThinPen(9), ColorBrush(14), {1, 2});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX22, WorkY22}, {WorkX14, WorkY14}, {WorkX15, WorkY15}});
}

void Step6() {
    Dots(ThinPen(14), ColorBrush(14), {{tx[1], ty[1]}, {tx[2], ty[2]}});
    EraseLabel(tx[1], ty[1], Sx(10));
    EraseLabel(tx[2], ty[2], Sx(10));
    Select(ThinPen(14));
    const double tri[] = {WorkX15, WorkY15, tx[1], ty[1], tx[2], ty[2]};
    OutlineXY(tri, 3, ColorBrush(14));
    Line({WorkX22, WorkY22}, {WorkX14, WorkY14});
    DrawTwoCones10_11();
    NextPlaneTwoCones10_11();
    Select(ThinPen(9));
    Line({WorkX21, WorkY21}, {WorkX24, WorkY24});
    Line({WorkX21, WorkY21}, {tx[7], ty[7]});
    const double t1[] = {WorkX15, WorkY15, tx[5], ty[5], tx[6], ty[6]};
    OutlineXY(t1, 3, PlaneQuadBrush);
    const double t2[] = {WorkX14, WorkY14, tx[7], ty[7], tx[8], ty[8]};
    OutlineXY(t2, 3, PlaneQuadBrush);
    Line({tx[5], ty[5]}, {WorkX15, WorkY15});
    Line({tx[6], ty[6]}, {WorkX15, WorkY15});
    Line({WorkX21, WorkY21}, {WorkX22, WorkY22});
    for (int i = 5; i <= 8; ++i) d.Dots(ThinPen(9), ColorBrush(14), {i});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX23, WorkY23}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX22, WorkY22}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX14, WorkY14}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX15, WorkY15}});
    d.Dots(ThinPen(9), ColorBrush(9), {3, 4, 9, 10, 11, 12});
    TwoConesPlaneLabels();
}

void Step7() {
    ClearScreen();
    SetUpConeCylinder10_11();
    DrawConeCylinder10_11();
    Text10_11Page3();
}

void Step8() {
    Dots(ThinPen(9), ColorBrush(14), {{WorkX14, WorkY14}});
    Labels(20, 3, {{WorkX14, WorkY14, -20, -20, "S"}});
}

void Step9() {
    Select(ThickPen(9));
    Line({WorkX14, WorkY14}, {WorkX21, WorkY21});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX14, WorkY14}, {WorkX21, WorkY21}});
    Labels(20, 3, {{WorkX21, WorkY21, -20, -10, "K"}});
}

void Step10() {
    Select(ThinPen(9));
    Line({WorkX21, WorkY21}, {WorkX22, WorkY22});
    Line({WorkX21, WorkY21}, {WorkX23, WorkY23});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX22, WorkY22}, {WorkX23, WorkY23}, {WorkX21, WorkY21}});
    Labels(20, 3, {{WorkX22, WorkY22, 0, 3, "M"}});
    Labels(20, 3, {{WorkX23, WorkY23, 0, 3, "N"}});
}

void Step11() {
    const double dx = OriginX - WorkX2, dy = OriginY - WorkY2;
    Moved(5, 1, dx, dy);
    Moved(6, 2, dx, dy);
    Slope8 = Slope(WorkX14, WorkY14, WorkX22, WorkY22);
    d.Set(7, Meet({tx[1], ty[1]}, Slope25, {WorkX14, WorkY14}, Slope8));
    d.Set(8, Meet({tx[2], ty[2]}, Slope25, {WorkX14, WorkY14}, Slope8));
    d.Dots(ThinPen(9), ColorBrush(14), {1, 2});
    NumberLabels(1, 2);
}

void Step12() {
    Select(ThinPen(9));
    FilledPolygonOf({1, 2, 6, 5}, GridBrush);
    Line({WorkX14, WorkY14}, {WorkX22, WorkY22});
    Select(ThickPen(4));
    DrawEllipseArcBetweenSlopes(OriginX, OriginY, EllipseA, EllipseB, 0, 0, 0);
    d.Dots(ThinPen(9), ColorBrush(14), {1, 2});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX22, WorkY22}, {WorkX14, WorkY14}});
    RedDot(d.At(7));
    RedDot(d.At(8));
}

void Step13() {
    Select(ThinPen(14));
    FilledPolygonOf({1, 2, 6, 5}, ColorBrush(14));
    EraseLabel(tx[1], ty[1], Sy(10));
    EraseLabel(tx[2], ty[2], Sy(10));
    Select(ThinPen(14));
    Line({WorkX14, WorkY14}, {WorkX22, WorkY22});
    Dots(ThinPen(14), ColorBrush(14), {{tx[1], ty[1]}, {tx[2], ty[2]}});
    DrawConeCylinder10_11();
    Select(ThinPen(9));
    Line({WorkX21, WorkY21}, {WorkX22, WorkY22});
    Line({WorkX21, WorkY21}, {WorkX23, WorkY23});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX14, WorkY14}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX21, WorkY21}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX22, WorkY22}});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX23, WorkY23}});
    RedDot(d.At(7));
    RedDot(d.At(8));
}

void Step14() {
    NextPlaneConeCylinder10_11();
    Select(ThinPen(9));
    tx[30] = WorkX14;
    ty[30] = WorkY14;
    FilledPolygonOf({10, 9, 14, 12, 11, 13, 17, 18, 15, 30, 16}, GridBrush);
    Select(ThickPen(4));
    DrawEllipseArcBetweenSlopes(OriginX, OriginY, EllipseA, EllipseB, 0, 0, 0);
    Select(ThinPen(9));
    Line({WorkX21, WorkY21}, {tx[11], ty[11]});
    d.Line(9, 17);
    d.Line(10, 18);
    d.Line(30, 11);
    d.Line(30, 12);
    d.Dots(ThinPen(9), ColorBrush(14), {9, 10, 11, 12});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX14, WorkY14}, {WorkX21, WorkY21}});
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
    SetUpTwoCylinders10_11();
    DrawTwoCylinders10_11();
    Text10_11Page4();
}

void Step16() {
    WorkX21 = Sx(118), WorkY21 = Sy(450);
    WorkY22 = Sy(502);
    WorkX22 = XAtY(WorkX21, WorkY21, Slope3, WorkY22);
    WorkY23 = Sy(528);
    WorkX23 = XAtY(WorkX21, WorkY21, Slope2, WorkY23);
    RedDot({WorkX21, WorkY21});
    Labels(20, 3, {{WorkX21, WorkY21, 5, -25, "T"}});
}

void Step17() {
    Select(ThickPen(9));
    Line({WorkX21, WorkY21}, {WorkX22, WorkY22});
    Line({WorkX21, WorkY21}, {WorkX23, WorkY23});
    Dots(ThinPen(9), ColorBrush(14), {{WorkX22, WorkY22}, {WorkX23, WorkY23}});
    Labels(20, 3, {{WorkX22, WorkY22, 0, 3, "K"}});
    Labels(20, 3, {{WorkX23, WorkY23, -24, -10, "K"}});
    Labels(14, 0, {{WorkX23, WorkY23, -11, 0, "1"}});
    Labels(14, 0, {{WorkX22, WorkY22, 12, 13, "2"}});
}

void Step18() {
    Select(ThickPen(13));
    Line({WorkX22, WorkY22}, {WorkX23, WorkY23});
    Select(ThinPen(9));
    Dot(WorkX22, WorkY22, 3);
    Dot(WorkX23, WorkY23, 3);
}

void Step19() {
    Slope25 = Slope(WorkX22, WorkY22, WorkX23, WorkY23);
    SlopePoints(WorkX2, WorkY2, EllipseA, EllipseB, Slope25, tx[1], ty[1], tx[2], ty[2]);
    LineEllipse(3, -1, WorkX3, WorkY3, Length3, Length4, tx[1], ty[1], Slope25);
    LineEllipse(4, 5, WorkX3, WorkY3, Length3, Length4, tx[2], ty[2], Slope25);
    RaisedChords();
    Select(ThinPen(9));
    Dot(tx[1], ty[1], 3);
    Dot(tx[2], RaisedMY(), 3);
    Labels(20, 3, {{tx[1], ty[1], -3, -23, "N"}});
    Labels(20, 3, {{tx[2], ty[2], 0, 3, "M"}});
}

void Step20() {
    Moved(6, 2, OriginX - WorkX2, OriginY - WorkY2);
    Moved(7, 4, WorkX29 - WorkX3, WorkY29 - WorkY3);
    Moved(8, 5, WorkX29 - WorkX3, WorkY29 - WorkY3);
    d.Set(9, Meet({tx[2], ty[2]}, Slope2, {tx[4], ty[4]}, Slope3));
    d.Set(10, Meet({tx[2], ty[2]}, Slope2, {tx[5], ty[5]}, Slope3));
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
    DrawTwoCylinders10_11();
    RaisedChords();
    RedDot(d.At(9));
    RedDot(d.At(10));
    d.Dots(ThinPen(9), ColorBrush(14), {1});
    Dots(ThinPen(9), ColorBrush(14), {{tx[2], RaisedMY()}});
}

void Step23() {
    NextPlaneTwoCylinders10_11();
    Select(ThinPen(9));
    d.Line(12, 15);
    d.Dots(ThinPen(9), ColorBrush(14), {11, 12, 15, 16});
    CylindersPlaneLabels();
}

void Step24() {
    Select(ThinPen(9));
    FilledPolygonOf({12, 11, 20, 16, 15, 19, 13, 14, 21, 17, 18, 22}, GridBrush);
    Select(ThickPen(4));
    DrawEllipseArcBetweenSlopes(OriginX, OriginY, EllipseA, EllipseB, 0, 0, 0);
    DrawEllipseArcBetweenSlopes(WorkX29, WorkY29, Length3, Length4, 0, 0, 0);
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
