// Illustration 12.10: the parallelepiped ABCDEFGH projected onto the plane
// П along its diagonal BH, given the projection B' of B and the face ABCD
// parallel to П.  B and H share one projection; both faces project into
// translates of themselves.  Device points, truncated, in Corners.
#include "chapters/ch12/ch12.h"
#include "kit/drawing.h"

namespace parallelepiped {
std::array<POINT, 21> Corners;
}  // namespace parallelepiped
using parallelepiped::Corners;

namespace {

// clang-format off
const TextLine Page1Lines[] = {
    {40, 10, "Построить  проекцию  параллелепипеда"},
    {22, 30, "ABCDEFGH  на  плоскость  П  по  направ-"},
    {22, 50, "лению  диагонали   BH,  если  задана  проек-"},
    {22, 70, "ция   B'   вершины   B,  а  также  известно,"},
    {22, 90, "что  грань  ABCD  параллельна  пл. П."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {430, 10, "Грань  ABCD  параллельна  плоскости  П,"},
    {412, 30, "поэтому  её  проекция - равный  ей  парал-"},
    {412, 50, "лелограмм  A'B'C'D',  причём"},
    {412, 70, "AB || A' B',  BC || B' C',  CD || C' D',  DA || D' A'."},
    {430, 90, "То же верно и для грани  EFGH.  По пра-"},
    {411, 110, "вилам  видимости  при  проекции по s видны"},
    {412, 130, "рёбра  A' B',  B' C',  C' D',  D' A'  и  A' E',  B' F',"},
    {640, 150, "C' G',  E' F',  F' G'."},
};

const PageDescription Page1 = {.height = Body12, .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("12.10", Page1);
const PageDescription Page2 = {.height = Body12, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("12.10", Page2);

// Corners positions: A-D 0-3, E-H 4-7, the plane 8-11, A'-D' 12-15,
// E'-H' 16-19; T, the common projection of B and H, 20.
constexpr int T = 20;
// Point i of the table, device pixels.
Pt CornerPt(int i) { return {double(Corners[i].x), double(Corners[i].y)}; }
void PutCornerPx(int i, double x, double y) { Corners[i] = {Trunc(x), Trunc(y)}; }
void FrameCorner(int i, double u, double v) { PutCornerPx(i, 1.2 * u * ScaleX, (1.2 * v - 100) * ScaleY); }
void ProjectedDots() {
    Select(ThinPen(DarkBlue));
    Dots({CornerPt(12), CornerPt(13), CornerPt(14), CornerPt(15), CornerPt(16), CornerPt(17), CornerPt(18),
          CornerPt(19)},
         FloatScaled{3});
}

struct PointLabel {
    int point;
    double dx, dy;
    const char* text;
};
constexpr PointLabel TLabel = {T, -49, 2, "B' = H'"};
// Labels at table points plus design offsets, in Times italic 20.
void LabelsOfPoints(std::initializer_list<PointLabel> labels) {
    SelectFont(0, Trunc(20 * ScaleY), Times, Italic);
    for (const PointLabel& l : labels)
        TextAt(Trunc(CornerPt(l.point).x + l.dx * ScaleX), Trunc(CornerPt(l.point).y + l.dy * ScaleY), l.text);
    ReleaseFont();
}

void Given() {
    SetCaption("    12.10  Вторичные  аксонометрические  проекции");
    FrameCorner(0, 240, 240);
    const double du = 1.2 * ScaleX, dv = 1.2 * ScaleY;
    PutCornerPx(1, CornerPt(0).x + 140 * du, CornerPt(0).y);
    PutCornerPx(2, CornerPt(0).x + 220 * du, CornerPt(0).y + 50 * dv);
    PutCornerPx(3, CornerPt(0).x + 80 * du, CornerPt(0).y + 50 * dv);
    for (int i = 0; i < 4; ++i) PutCornerPx(4 + i, CornerPt(i).x, CornerPt(i).y + 40 * dv);
    FrameCorner(8, 100, 380);
    PutCornerPx(9, CornerPt(8).x + 380 * du, CornerPt(8).y);
    PutCornerPx(10, CornerPt(9).x - 60 * du, CornerPt(9).y + 150 * dv);
    PutCornerPx(11, CornerPt(8).x - 60 * du, CornerPt(10).y);
    PutCornerPx(T, 2.4 * CornerPt(7).x - 1.4 * CornerPt(1).x, 2.4 * CornerPt(7).y - 1.4 * CornerPt(1).y);
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawPolygon(&Corners[8], 4);
    Select(ColorBrush(White));
    DrawPolygon(&Corners[0], 4);
    Line(CornerPt(0), CornerPt(4));
    Line(CornerPt(3), CornerPt(7));
    Line(CornerPt(2), CornerPt(6));
    Line(CornerPt(4), CornerPt(7));
    Line(CornerPt(7), CornerPt(6));
    Select(DashedPen(Blue));
    Line(CornerPt(1), CornerPt(5));
    Line(CornerPt(6), CornerPt(5));
    Line(CornerPt(5), CornerPt(4));
    Select(ThickPen(Red));
    Line(CornerPt(1), CornerPt(T));
    Select(ThinPen(DarkBlue));
    Dots({CornerPt(T), CornerPt(0), CornerPt(1), CornerPt(2), CornerPt(3), CornerPt(4), CornerPt(5), CornerPt(6),
          CornerPt(7)},
         FloatScaled{3});
    SelectTextColour(BlackText);
    LabelsOfPoints({{0, -5, -22, "A"},
                    {1, -5, -22, "B"},
                    {2, -5, -22, "C"},
                    {3, -19, -3, "D"},
                    {4, -8, 3, "E"},
                    {5, 5, -20, "F"},
                    {6, -8, 3, "G"},
                    {7, -1, 3, "H"},
                    {7, -40, 30, "s"},
                    TLabel});
    SelectFont(0, Trunc(22 * ScaleY), Symbol, Regular);
    TextAt(Trunc(CornerPt(9).x - 30 * ScaleX), Trunc(CornerPt(9).y + 3 * ScaleY), "P");
    ReleaseFont();
    Text12_10Page1();
}

void SecondaryBase() {
    for (int i = 0; i < 4; ++i)
        PutCornerPx(12 + i, CornerPt(i).x + CornerPt(T).x - CornerPt(1).x,
                    CornerPt(i).y + CornerPt(T).y - CornerPt(1).y);
    Select(ThinPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawPolygon(&Corners[12], 4);
    Select(ColorBrush(White));
    Dots({CornerPt(12), CornerPt(13), CornerPt(14), CornerPt(15)}, FloatScaled{3});
    LabelsOfPoints({TLabel, {12, -10, 3, "A'"}, {14, -5, 2, "C'"}, {15, -5, 2, "D'"}});
    Text12_10Page2();
}

void SecondaryTop() {
    for (int i = 0; i < 4; ++i)
        PutCornerPx(16 + i, CornerPt(4 + i).x + CornerPt(T).x - CornerPt(7).x,
                    CornerPt(4 + i).y + CornerPt(T).y - CornerPt(7).y);
    Path({CornerPt(16), CornerPt(17), CornerPt(18), CornerPt(19), CornerPt(16)});
    Select(ColorBrush(White));
    Dots({CornerPt(16), CornerPt(17), CornerPt(18), CornerPt(19)}, FloatScaled{3});
    LabelsOfPoints({{16, -10, -22, "E'"}, {17, -5, -22, "F'"}, {18, -2, 2, "G'"}});
}

void SecondaryEdges() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 4; ++i) Line(CornerPt(12 + i), CornerPt(16 + i));
    Dots({CornerPt(12), CornerPt(13), CornerPt(14), CornerPt(15), CornerPt(16), CornerPt(17), CornerPt(18),
          CornerPt(19)},
         FloatScaled{3});
}

void Base() {
    Select(ThickPen(DarkBlue));
    Path({CornerPt(12), CornerPt(13), CornerPt(14), CornerPt(15), CornerPt(12)});
    ProjectedDots();
}

void EdgesAAndC() {
    Select(ThickPen(DarkBlue));
    Line(CornerPt(12), CornerPt(16));
    Line(CornerPt(14), CornerPt(18));
    ProjectedDots();
}

void TopAndEdgeB() {
    Select(ThickPen(DarkBlue));
    Path({CornerPt(16), CornerPt(17), CornerPt(18)});
    Line(CornerPt(13), CornerPt(17));
    ProjectedDots();
}

// The three edges at H' = B' are hidden: wiped in white 2 px, then dashed.
// The white band crosses the label of T, which is printed again.
void HiddenEdges() {
    Select(ThickPen(White));
    Line(CornerPt(15), CornerPt(19));
    Path({CornerPt(18), CornerPt(19), CornerPt(16)});
    Select(DashedPen(Blue));
    Line(CornerPt(15), CornerPt(19));
    Path({CornerPt(18), CornerPt(19), CornerPt(16)});
    ProjectedDots();
    LabelsOfPoints({TLabel});
}

const StepRoutine Steps[] = {Given, SecondaryBase, SecondaryTop, SecondaryEdges,
                             Base,  EdgesAAndC,    TopAndEdgeB,  HiddenEdges};

}  // namespace

// The page's corner is ruled off from the drawing.
void Text12_10Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    Path({{0, 120 * ScaleY}, {370 * ScaleX, 120 * ScaleY}, PixelPt(Trunc(370 * ScaleX), 0)});
}

void Text12_10Page2() { PrintPage(Page2); }

void Illustration12_10() { RunStep(Steps); }
