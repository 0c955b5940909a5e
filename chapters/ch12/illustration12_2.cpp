// Illustration 12.2: the pyramid ABCS built from the coordinates of its
// vertices by coordinate polylines, in reduced rectangular isometry, in
// reduced rectangular dimetry and in reduced oblique frontal dimetry.  Each
// axonometry takes its axes, four polylines (one vertex per press), the
// edges with the secondary horizontal projection, the visibility (in the
// two dimetries) and a clean picture.  Points in design units, scaled when
// drawn.
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

// The drawing's free design points, scaled when drawn.
const View d(DesignUnits);

// The given vertices A, B, C, S: Cartesian x, y, z.
const double Vertex[4][3] = {{90, 20, 70}, {50, 90, 20}, {20, 40, 90}, {80, 75, 100}};

// The three axonometries, in the order their steps run.
enum Axo { Iso, Dim, Oblique, AxoCount };

// An axonometry: its origin O, the length of its axes and the divisor of
// the coordinates (a coordinate is drawn axisLength / divisor design units
// a unit), the axis directions, the Y axis's share of the axis length and
// the Y coordinates' share.  The dimetry stands 80 units right of and 40
// below the isometry with axes 30 units longer; the oblique dimetry keeps
// the dimetry's origin, lengths and shares.
struct Axonometry {
    Pt origin;
    double axisLength, divisor;
    Pt xDirection, yDirection;
    double yAxisLengthShare, yCoordinateShare;
};
// The axes' angles below the level: the isometry's x and y axes both at
// 30 degrees; the standard dimetry's x axis at 7°10' and its y axis at
// 42°25'.
const double IsoAxisAngle = Pi / 6, DimXAxisAngle = Radians(7.166666666666667),
             DimYAxisAngle = Radians(42.416666666666664);
constexpr Pt IsoOrigin = {260, 290}, DimOrigin = {340, IsoOrigin.y + 40};
constexpr double IsoAxisLength = 270, DimAxisLength = IsoAxisLength + 30;
const Axonometry Axonometries[AxoCount] = {
    {IsoOrigin,
     IsoAxisLength,
     120,
     {-std::cos(IsoAxisAngle), std::sin(IsoAxisAngle)},
     {std::cos(IsoAxisAngle), std::sin(IsoAxisAngle)},
     1,
     1},
    {DimOrigin,
     DimAxisLength,
     110,
     {-std::cos(DimXAxisAngle), std::sin(DimXAxisAngle)},
     {std::cos(DimYAxisAngle), std::sin(DimYAxisAngle)},
     0.6,
     0.5},
    {DimOrigin, DimAxisLength, 110, {-1, 0}, {1 / std::sqrt(2), 1 / std::sqrt(2)}, 0.6, 0.5},
};

// The axes' ends.
Pt XAxisEnd(const Axonometry& a) {
    return {a.origin.x + a.axisLength * a.xDirection.x, a.origin.y + a.axisLength * a.xDirection.y};
}
Pt YAxisEnd(const Axonometry& a) {
    return {a.origin.x + a.yAxisLengthShare * a.axisLength * a.yDirection.x,
            a.origin.y + a.yAxisLengthShare * a.axisLength * a.yDirection.y};
}
Pt ZAxisEnd(const Axonometry& a) { return {a.origin.x, a.origin.y - a.axisLength}; }

// A vertex's coordinate polyline: its point on the X axis, its secondary
// horizontal projection and the vertex.
struct Polyline {
    Pt onX, foot, top;
};
using Polylines = std::array<std::array<Polyline, 4>, AxoCount>;
[[gnu::cold]] Polylines BuildPolylines() {
    Polylines all{};
    for (int a = 0; a < AxoCount; ++a) {
        const Axonometry& ax = Axonometries[a];
        const double k = ax.axisLength / ax.divisor;
        for (int i = 0; i < 4; ++i) {
            const double* vertex = Vertex[i];
            Polyline& l = all[a][i];
            l.onX = {ax.origin.x + vertex[0] * k * ax.xDirection.x, ax.origin.y + vertex[0] * k * ax.xDirection.y};
            l.foot = {l.onX.x + vertex[1] * ax.yCoordinateShare * k * ax.yDirection.x,
                      l.onX.y + vertex[1] * ax.yCoordinateShare * k * ax.yDirection.y};
            l.top = {l.foot.x, l.foot.y - vertex[2] * k};
        }
    }
    return all;
}
const Polylines CoordinatePolylines = BuildPolylines();

// What the presses change: the axonometry drawn (each from its AxesStep)
// and the vertex the next polyline press builds.
struct State {
    Axo shown = Iso;
    int nextVertex = 0;
};
State Presses;

const Axonometry& Shown() { return Axonometries[Presses.shown]; }
const Pt& TopCorner(int i) { return CoordinatePolylines[Presses.shown][i].top; }
const Pt& FootCorner(int i) { return CoordinatePolylines[Presses.shown][i].foot; }

void AxisLettersXYZ() {
    SelectTextColour(BlackText);
    const Axonometry& a = Shown();
    d.Labels(18, Times, Regular, {{XAxisEnd(a), 0, 3, "X"}, {YAxisEnd(a), -15, 3, "Y"}, {ZAxisEnd(a), -20, 3, "Z"}});
}
void AxisLines() {
    const Axonometry& a = Shown();
    d.Line(a.origin, XAxisEnd(a));
    d.Line(a.origin, YAxisEnd(a));
    d.Line(a.origin, ZAxisEnd(a));
}

void AxesStep() {
    Presses.shown = static_cast<Axo>(StepRepeat());
    const Axo a = Presses.shown;
    if (a == Iso) SetCaption("    12.2  Координатная  ломаная");
    else ClearScreen();
    Select(ThickPen(Black));
    AxisLines();
    d.Dots(ThinPen(Black), ColorBrush(White), {Shown().origin}, 3);
    AxisLettersXYZ();
    if (a == Iso) Text12_2Page1();
    if (a == Dim) Text12_2Page2();
    if (a == Oblique) Text12_2Page3();
    Presses.nextVertex = 0;
}

const char* const Names[4] = {"A", "B", "C", "S"};
const char* const Primes[4] = {"A'", "B'", "C'", "S'"};
// Offsets of the label at the vertex, and of the primed label at its
// secondary projection in each axonometry.
const Pt TopOffset[4] = {{-7, -22}, {8, -8}, {-7, -22}, {-11, -20}};
// clang-format off
const Pt FootOffset[3][4] = {{{-6, 4}, {-6, 4}, {-20, -27}, {-6, 4}},
                            {{-10, 4}, {-7, 4}, {5, -10}, {-6, 4}},
                            {{-8, 4}, {-6, 4}, {7, -10}, {-6, 4}}};
// clang-format on

void PolylineStep() {
    const int i = Presses.nextVertex;
    const Polyline& l = CoordinatePolylines[Presses.shown][i];
    const Pt p1 = l.onX, p2 = l.foot, p3 = l.top;
    d.Path(ThickPen(DarkGreen), {p1, p2, Pt{p3.x, p3.y}});
    d.Dots(ThinPen(Red), ColorBrush(Red), {p1}, 3);
    d.Dots({p2}, 3);
    d.Dots({p3}, 3);
    const Axo a = Presses.shown;
    Pt top = TopOffset[i];
    if (i == 1 && a == Oblique) top = {6, -2};
    const Pt foot = FootOffset[a][i];
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{p3, top.x, top.y, Names[i]}, {p2, foot.x, foot.y, Primes[i]}});
    if (i < 3) {
        Presses.nextVertex++;
        HoldStep();
    }
}

void EdgeStep() {
    static const int Edges[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    Select(ThickPen(DarkBlue));
    for (const auto& e : Edges) d.Line(TopCorner(e[0]), TopCorner(e[1]));
    Select(ThinPen(DarkBlue));
    for (const auto& e : Edges) d.Line(FootCorner(e[0]), FootCorner(e[1]));
    Select(ThinPen(Red));
    for (int i = 0; i < 4; ++i) {
        d.Dots({TopCorner(i)}, 3);
        d.Dots({FootCorner(i)}, 3);
    }
}

// AC and A'B' lie behind: erased and drawn again dashed.
void VisibilityStep() {
    d.Line(ThickPen(White), TopCorner(0), TopCorner(2));
    d.Line(ThinPen(White), FootCorner(0), FootCorner(1));
    Select(DashedPen(Blue));
    d.Line(TopCorner(0), TopCorner(2));
    d.Line(FootCorner(0), FootCorner(1));
    Select(ThinPen(Red));
    d.Dots({TopCorner(0)}, 3);
    d.Dots({TopCorner(2)}, 3);
    d.Dots({FootCorner(0)}, 3);
    d.Dots({FootCorner(1)}, 3);
}

void FinalStep() {
    const Axo a = Presses.shown;
    WhiteToBottomEdge(0, 0, 400);
    WhiteToBottomRight(390, 300);
    Select(ThinPen(Black));
    AxisLines();
    Select(ThickPen(DarkBlue));
    static const int Solid[5][2] = {{0, 1}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (const auto& e : Solid) d.Line(TopCorner(e[0]), TopCorner(e[1]));
    if (a != Iso) Select(DashedPen(Blue));
    d.Line(TopCorner(0), TopCorner(2));
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 4; ++i) d.Dots({TopCorner(i)}, 2);
    const Pt b = a == Iso ? Pt{8, -8} : Pt{-3, 3};
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{TopCorner(0), -7, -22, "A"},
              {TopCorner(1), b.x, b.y, "B"},
              {TopCorner(2), -7, -22, "C"},
              {TopCorner(3), -11, -20, "S"}});
    AxisLettersXYZ();
}

// ------------------------------------------------------------ text pages
// The three pages share their opening and closing lines; each names its
// axonometry in the lines between and gives its formula of the radius
// vector.  20.5 rather than 21: the quoted first line reaches the right
// margin at 21.
constexpr Banded FormulaPageBody = HeightAbove165(20.5, 19.5);
const TextLine Common[] = {
    {430, 10, "Для построений объектов  в  аксонометрии  по"},
    {405, 30, "координатам вершин используются координатные"},
    {405, 50, "ломаные.  Построим  пирамиду  ABCS,  если"},
    {500, 75, "A (90, 20, 70),  B (50, 90, 20), "},
    {500, 100, "C (20, 40, 90),  S (80, 75, 100)."},
};
const TextLine Closing[] = {
    {430, 200, "Выбрав  масштабные отрезки вдоль  осей,  вы-"},
    {410, 220, "полняем построение.  Вторичная  горизонтальная"},
    {410, 240, "проекция  A'B'C'S'  позволяет определить  ви-"},
    {410, 260, "димость."},
};
const TextLine IsometryLines[] = {{430, 130, "В прямоугольной  приведённой изометрии  для"}};
const TextLine DimetryLines[] = {{430, 130, "В прямоугольной  приведённой  диметрии  для"}};
const TextLine ObliqueDimetryLines[] = {{430, 130, "В  косоугольной  фронтальной  диметрии   для"}};
// The coordinates of a point one unit after the bracket before them, the
// bracket after them one unit after their ink.
constexpr SetFont Coordinates = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine PointLine[] = {
    {410, 150, BlackText, {{RunFont::Body, 0, "точки  ("},
                           {Coordinates, 1, "x,  y,  z"},
                           {RunFont::Body, 1, ")  имеем"}}},
};
// The radius vector's formula: each unit vector's subscript half a unit
// after its letter, the sign after it a word space on, the bars over R and
// the e's; the full stop one unit after the last subscript.
constexpr SetFont Vector = {FixedHeight(22), Times, Italic};
constexpr SetFont Subscript = {FixedHeight(15), Times, Italic};
const SetLine IsometryFormula[] = {
    PointLine[0],
    {530, 175, BlackText, {{Vector, 0, "R  =  x e"}, BarOverLetters(0, 1), BarOverLetters(8, 1, 5),
                           {Subscript, 0.5, "x", 9},
                           {Vector, 8, "+  y e"}, BarOverLetters(5, 1, 5),
                           {Subscript, 0.5, "y", 9},
                           {Vector, 8, "+  z e"}, BarOverLetters(5, 1, 5),
                           {Subscript, 0.5, "z", 9},
                           {Vector, 1, "."}}},
};
const SetLine DimetryFormula[] = {
    PointLine[0],
    {530, 175, BlackText, {{Vector, 0, "R  =  x e"}, BarOverLetters(0, 1), BarOverLetters(8, 1, 5),
                           {Subscript, 0.5, "x", 9},
                           {Vector, 8, "+  0.5 y e"}, BarOverLetters(9, 1, 5),
                           {Subscript, 0.5, "y", 9},
                           {Vector, 8, "+  z e"}, BarOverLetters(5, 1, 5),
                           {Subscript, 0.5, "z", 9},
                           {Vector, 1, "."}}},
};
// clang-format on
const PageBlock IsometryRuns[] = {{FormulaPageBody, BlackText, IsometryLines}, {FormulaPageBody, BlackText, Closing}};
const PageBlock DimetryRuns[] = {{FormulaPageBody, BlackText, DimetryLines}, {FormulaPageBody, BlackText, Closing}};
const PageBlock ObliqueDimetryRuns[] = {{FormulaPageBody, BlackText, ObliqueDimetryLines},
                                        {FormulaPageBody, BlackText, Closing}};
const PageDescription IsometryPage = {.height = FormulaPageBody,
                                      .colour = BlackText,
                                      .lines = Common,
                                      .blocks = IsometryRuns,
                                      .setLines = IsometryFormula};
const PageDescription DimetryPage = {.height = FormulaPageBody,
                                     .colour = BlackText,
                                     .lines = Common,
                                     .blocks = DimetryRuns,
                                     .setLines = DimetryFormula};
const PageDescription ObliqueDimetryPage = {.height = FormulaPageBody,
                                            .colour = BlackText,
                                            .lines = Common,
                                            .blocks = ObliqueDimetryRuns,
                                            .setLines = DimetryFormula};
MORLIN_PAGE("12.2", IsometryPage);
MORLIN_PAGE("12.2", DimetryPage);
MORLIN_PAGE("12.2", ObliqueDimetryPage);

}  // namespace

void Text12_2Page1() { PrintPage(IsometryPage); }
void Text12_2Page2() { PrintPage(DimetryPage); }
void Text12_2Page3() { PrintPage(ObliqueDimetryPage); }

namespace {

// clang-format off
const StepRoutine Steps[] = {
    AxesStep, PolylineStep, EdgeStep, FinalStep, AxesStep, PolylineStep, EdgeStep, VisibilityStep, FinalStep,
    AxesStep, PolylineStep, EdgeStep, VisibilityStep, FinalStep,
};
// clang-format on

}  // namespace

void Illustration12_2() { RunStep(Steps); }
