// Illustration 12.10: the parallelepiped ABCDEFGH projected onto the plane
// П along its diagonal BH, given the projection B' of B and the face ABCD
// parallel to П.  B and H share one projection; both faces project into
// translates of themselves.  Design units.
#include "chapters/ch12/ch12.h"
#include "kit/space.h"

namespace parallelepiped {
PointTable<PointCount> P;
}  // namespace parallelepiped
using namespace parallelepiped;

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
    {412, 30, "поэтому  её  проекция – равный  ей  парал-"},
    {412, 50, "лелограмм  A'B'C'D',  причём"},
    {412, 70, "AB || A'B',  BC || B'C',  CD || C'D',  DA || D'A'."},
    {430, 90, "То же верно и для грани  EFGH.  По пра-"},
    {411, 110, "вилам  видимости  при  проекции по s видны"},
    {412, 130, "рёбра  A'B',  B'C',  C'D',  D'A'  и  A'E',  B'F',"},
    {640, 150, "C'G',  E'F',  F'G'."},
};

const PageDescription Page1 = {.height = Body12, .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("12.10", Page1);
const PageDescription Page2 = {.height = Body12, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("12.10", Page2);

const View d(CentredMarks, P, Projection::Plan);

// The given corners and their projections, in the order the faces run.
void ProjectedDots() { d.Dots(ThinPen(DarkBlue), NoBrush, {A1, B1, C1, D1, E1, F1, G1, H1}, 3); }

constexpr TableLabel TLabel = {T, -49, 2, "B' = H'"};
// Labels of points in Times italic 20.
void LabelsOfPoints(std::initializer_list<TableLabel> labels) { d.Labels(20, Times, Italic, labels); }

// The point `from` moved as `base` is moved to `to`.
Pt Translated(int from, int base, int to) { return d.Stored(from) + (d.Stored(to) - d.Stored(base)); }

void Given() {
    SetCaption("    12.10  Вторичные  аксонометрические  проекции");
    // The drawing is the figure's sketch at 1.2, 100 units higher.
    constexpr double s = 1.2;
    d.Set(A, s * 240, s * 240 - 100);
    d.Set(B, d.Stored(A) + Pt{140 * s, 0});
    d.Set(C, d.Stored(A) + Pt{220 * s, 50 * s});
    d.Set(D, d.Stored(A) + Pt{80 * s, 50 * s});
    d.Set(E, d.Stored(A) + Pt{0, 40 * s});
    d.Set(F, d.Stored(B) + Pt{0, 40 * s});
    d.Set(G, d.Stored(C) + Pt{0, 40 * s});
    d.Set(H, d.Stored(D) + Pt{0, 40 * s});
    d.Set(Plane0, s * 100, s * 380 - 100);
    d.Set(Plane1, d.Stored(Plane0) + Pt{380 * s, 0});
    d.Set(Plane2, d.Stored(Plane1) + Pt{-60 * s, 150 * s});
    d.Set(Plane3, P[Plane0].x - 60 * s, P[Plane2].y);
    d.Set(T, PointAt(d.Stored(B), d.Stored(H), 2.4));
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    d.Polygon({Plane0, Plane1, Plane2, Plane3});
    Select(ColorBrush(White));
    d.Polygon({A, B, C, D});
    d.Line(A, E);
    d.Line(D, H);
    d.Line(C, G);
    d.Line(E, H);
    d.Line(H, G);
    Select(DashedPen(Blue));
    d.Line(B, F);
    d.Line(G, F);
    d.Line(F, E);
    d.Line(ThickPen(Red), B, T);
    d.Dots(ThinPen(DarkBlue), NoBrush, {T, A, B, C, D, E, F, G, H}, 3);
    SelectTextColour(BlackText);
    LabelsOfPoints({{A, -5, -22, "A"},
                    {B, -5, -22, "B"},
                    {C, -5, -22, "C"},
                    {D, -19, -3, "D"},
                    {E, -8, 3, "E"},
                    {F, 5, -20, "F"},
                    {G, -8, 3, "G"},
                    {H, -1, 3, "H"},
                    {H, -40, 30, "s"},
                    TLabel});
    d.Labels(22, Symbol, Regular, {{Plane1, -30, 3, "P"}});
    Text12_10Page1();
}

void SecondaryBase() {
    for (int i = 0; i < 4; ++i) d.Set(A1 + i, Translated(A + i, B, T));
    Select(ThinPen(DarkBlue));
    Select(BoxFrontBrush);
    d.Polygon({A1, B1, C1, D1});
    Select(ColorBrush(White));
    d.Dots({A1, B1, C1, D1}, 3);
    LabelsOfPoints({TLabel, {A1, -10, 3, "A'"}, {C1, -5, 2, "C'"}, {D1, -5, 2, "D'"}});
    Text12_10Page2();
}

void SecondaryTop() {
    for (int i = 0; i < 4; ++i) d.Set(E1 + i, Translated(E + i, H, T));
    d.Path({E1, F1, G1, H1, E1});
    Select(ColorBrush(White));
    d.Dots({E1, F1, G1, H1}, 3);
    LabelsOfPoints({{E1, -10, -22, "E'"}, {F1, -5, -22, "F'"}, {G1, -2, 2, "G'"}});
}

void SecondaryEdges() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 4; ++i) d.Line(A1 + i, E1 + i);
    d.Dots({A1, B1, C1, D1, E1, F1, G1, H1}, 3);
}

void Base() {
    Select(ThickPen(DarkBlue));
    d.Path({A1, B1, C1, D1, A1});
    ProjectedDots();
}

void EdgesAAndC() {
    Select(ThickPen(DarkBlue));
    d.Line(A1, E1);
    d.Line(C1, G1);
    ProjectedDots();
}

void TopAndEdgeB() {
    Select(ThickPen(DarkBlue));
    d.Path({E1, F1, G1});
    d.Line(B1, F1);
    ProjectedDots();
}

// The three edges at H' = B' are hidden: wiped in white 2 px, then dashed.
// The white band crosses the label of T, which is printed again.
void HiddenEdges() {
    Select(ThickPen(White));
    d.Line(D1, H1);
    d.Path({G1, H1, E1});
    Select(DashedPen(Blue));
    d.Line(D1, H1);
    d.Path({G1, H1, E1});
    ProjectedDots();
    LabelsOfPoints({TLabel});
}

const StepRoutine Steps[] = {Given, SecondaryBase, SecondaryTop, SecondaryEdges,
                             Base,  EdgesAAndC,    TopAndEdgeB,  HiddenEdges};

}  // namespace

// The page's corner is ruled off from the drawing.
void Text12_10Page1() {
    if (!PrintPage(Page1)) return;
    d.Path(ThinPen(DarkBlue), {Pt{0, 120}, Pt{370, 120}, Pt{370, 0}});
}

void Text12_10Page2() { PrintPage(Page2); }

void Illustration12_10() { RunStep(Steps); }
