// Illustration 12.10: the parallelepiped ABCDEFGH projected onto the plane
// П along its diagonal BH, given the projection B' of B and the face ABCD
// parallel to П.  B and H share one projection; both faces project into
// translates of themselves.  Design units.
#include "chapters/ch12/ch12.h"
#include "kit/space.h"

#include <span>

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

// ------------------------------------------------------------------ givens
// The figure's sketch, in its own units, drawn SketchScale times as large
// and SketchLift higher: the face ABCD by its corner A and the edges from A
// to B, C and D; the height of the edges AE, BF, CG, DH; the plane П by its
// corner Plane0 and its edges on to Plane1 and to Plane2 (Plane3 level
// with Plane2, as far across from Plane0 as Plane2 is from Plane1).
constexpr double SketchScale = 1.2, SketchLift = 100;
constexpr Pt SketchA = {240, 240}, AToB = {140, 0}, AToC = {220, 50}, AToD = {80, 50};
constexpr double EdgeHeight = 40;
constexpr Pt SketchPlane0 = {100, 380}, Plane0To1 = {380, 0}, Plane1To2 = {-60, 150};
// The direction s of the projection, along the diagonal BH: drawn from B to
// T, TOnBH times BH, where B' = H' stands.
constexpr double TOnBH = 2.4;
// A face of the parallelepiped has four corners.
constexpr int FaceCorners = 4;
// The page's corner is ruled off from the drawing along these.
constexpr double PageCornerBottom = 120, PageCornerRight = 370;

const View d(CentredMarks, P, Projection::Plan);

// The names: the given corners, the direction s, the projection B' = H' of
// B and H, then the projections of the faces' other corners, in one font.
const TableLabel GivenNames[] = {{A, -5, -22, "A"}, {B, -5, -22, "B"}, {C, -5, -22, "C"},
                                 {D, -19, -3, "D"}, {E, -8, 3, "E"},   {F, 5, -20, "F"},
                                 {G, -8, 3, "G"},   {H, -1, 3, "H"},   {H, -40, 30, "s"}};
const TableLabel TName[] = {{T, -49, 2, "B' = H'"}};
const TableLabel BaseNames[] = {{A1, -10, 3, "A'"}, {C1, -5, 2, "C'"}, {D1, -5, 2, "D'"}};
const TableLabel TopNames[] = {{E1, -10, -22, "E'"}, {F1, -5, -22, "F'"}, {G1, -2, 2, "G'"}};
void Names(std::span<const TableLabel> names) { d.Labels(20, Times, Italic, names); }

// ------------------------------------------------------------ construction
// The sketch's point p as the drawing shows it, and an offset of the sketch.
constexpr Pt Drawn(Pt p) { return {SketchScale * p.x, SketchScale * p.y - SketchLift}; }
constexpr Pt Scaled(Pt offset) { return {offset.x * SketchScale, offset.y * SketchScale}; }
// The point `from` moved as `base` is moved to `to`.
Pt Translated(int from, int base, int to) { return d.Stored(from) + (d.Stored(to) - d.Stored(base)); }

// The given parallelepiped and plane; T on the ray from B through H; the
// faces' projections, each face translated as its corner B or H is to T.
void Construct() {
    d.Set(A, Drawn(SketchA));
    d.Set(B, d.Stored(A) + Scaled(AToB));
    d.Set(C, d.Stored(A) + Scaled(AToC));
    d.Set(D, d.Stored(A) + Scaled(AToD));
    constexpr Pt down = Scaled({0, EdgeHeight});
    for (int i = 0; i < FaceCorners; ++i) d.Set(E + i, d.Stored(A + i) + down);
    d.Set(Plane0, Drawn(SketchPlane0));
    d.Set(Plane1, d.Stored(Plane0) + Scaled(Plane0To1));
    d.Set(Plane2, d.Stored(Plane1) + Scaled(Plane1To2));
    d.Set(Plane3, P[Plane0].x + Scaled(Plane1To2).x, P[Plane2].y);
    d.Set(T, PointAt(d.Stored(B), d.Stored(H), TOnBH));
    for (int i = 0; i < FaceCorners; ++i) d.Set(A1 + i, Translated(A + i, B, T));
    for (int i = 0; i < FaceCorners; ++i) d.Set(E1 + i, Translated(E + i, H, T));
}

// The given corners and their projections, in the order the faces run.
void ProjectedDots() { d.Dots(ThinPen(DarkBlue), NoBrush, {A1, B1, C1, D1, E1, F1, G1, H1}, 3); }

// -------------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    12.10  Вторичные  аксонометрические  проекции");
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
    Names(GivenNames);
    Names(TName);
    d.Labels(22, Symbol, Regular, {{Plane1, -30, 3, "P"}});
    Text12_10Page1();
}

void SecondaryBase() {
    Select(ThinPen(DarkBlue));
    Select(BoxFrontBrush);
    d.Polygon({A1, B1, C1, D1});
    Select(ColorBrush(White));
    d.Dots({A1, B1, C1, D1}, 3);
    Names(TName);
    Names(BaseNames);
    Text12_10Page2();
}

void SecondaryTop() {
    Select(ThinPen(DarkBlue));
    d.Path({E1, F1, G1, H1, E1});
    Select(ColorBrush(White));
    d.Dots({E1, F1, G1, H1}, 3);
    Names(TopNames);
}

void SecondaryEdges() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < FaceCorners; ++i) d.Line(A1 + i, E1 + i);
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

// The three edges at H' = B' are hidden: wiped in a thick white pen, then
// dashed.  The white band crosses the name at T, which is written again.
void HiddenEdges() {
    Select(ThickPen(White));
    d.Line(D1, H1);
    d.Path({G1, H1, E1});
    Select(DashedPen(Blue));
    d.Line(D1, H1);
    d.Path({G1, H1, E1});
    ProjectedDots();
    Names(TName);
}

const StepRoutine Steps[] = {Given, SecondaryBase, SecondaryTop, SecondaryEdges,
                             Base,  EdgesAAndC,    TopAndEdgeB,  HiddenEdges};

}  // namespace

// The page's corner is ruled off from the drawing.
void Text12_10Page1() {
    if (!PrintPage(Page1)) return;
    d.Path(ThinPen(DarkBlue), {Pt{0, PageCornerBottom}, Pt{PageCornerRight, PageCornerBottom}, Pt{PageCornerRight, 0}});
}

void Text12_10Page2() { PrintPage(Page2); }

void Illustration12_10() { RunStep(Steps); }
