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
constexpr Pt3 Vertices[] = {{90, 20, 70}, {50, 90, 20}, {20, 40, 90}, {80, 75, 100}};
constexpr int VertexCount = static_cast<int>(std::size(Vertices));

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
using Polylines = std::array<std::array<Polyline, VertexCount>, AxoCount>;
[[gnu::cold]] Polylines BuildPolylines() {
    Polylines all{};
    for (int a = 0; a < AxoCount; ++a) {
        const Axonometry& ax = Axonometries[a];
        const double k = ax.axisLength / ax.divisor;
        for (int i = 0; i < VertexCount; ++i) {
            const Pt3 vertex = Vertices[i];
            Polyline& l = all[a][i];
            l.onX = {ax.origin.x + vertex.x * k * ax.xDirection.x, ax.origin.y + vertex.x * k * ax.xDirection.y};
            l.foot = {l.onX.x + vertex.y * ax.yCoordinateShare * k * ax.yDirection.x,
                      l.onX.y + vertex.y * ax.yCoordinateShare * k * ax.yDirection.y};
            l.top = {l.foot.x, l.foot.y - vertex.z * k};
        }
    }
    return all;
}
const Polylines CoordinatePolylines = BuildPolylines();

// Which axonometry a step draws: the step table runs each axonometry's
// steps in turn (Steps, below), so a step that each axonometry runs once
// draws the axonometry of its repeat; the polyline step, run once a
// vertex, that of its repeat over the vertex count, for the vertex of the
// remainder.  The visibility step is run by the dimetries only.
Axo OnceEachAxonometry() { return static_cast<Axo>(StepRepeat()); }
const Polyline& CornersOf(Axo a, int i) { return CoordinatePolylines[a][i]; }

// The vertices' names, at the vertex and at its secondary projection; the
// edges of the pyramid, those the clean picture draws solid, and the edge
// behind (dashed in the dimetries).
const char* const Names[VertexCount] = {"A", "B", "C", "S"};
const char* const Primes[VertexCount] = {"A'", "B'", "C'", "S'"};
constexpr int Edges[][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
constexpr int SolidEdges[][2] = {{0, 1}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
constexpr int EdgeBehind[2] = {0, 2}, FootEdgeBehind[2] = {0, 1};
// Offsets of the label at the vertex and of the primed label at its
// secondary projection, in each axonometry; the clean picture's names
// (B there as its polyline step sets it in the dimetries, and a little
// lower in the oblique dimetry's polyline step).
// clang-format off
const Pt TopOffset[AxoCount][VertexCount] = {{{-7, -22}, {8, -8}, {-7, -22}, {-11, -20}},
                                             {{-7, -22}, {8, -8}, {-7, -22}, {-11, -20}},
                                             {{-7, -22}, {6, -2}, {-7, -22}, {-11, -20}}};
const Pt FootOffset[AxoCount][VertexCount] = {{{-6, 4}, {-6, 4}, {-20, -27}, {-6, 4}},
                                              {{-10, 4}, {-7, 4}, {5, -10}, {-6, 4}},
                                              {{-8, 4}, {-6, 4}, {7, -10}, {-6, 4}}};
const Pt FinalOffset[AxoCount][VertexCount] = {{{-7, -22}, {8, -8}, {-7, -22}, {-11, -20}},
                                               {{-7, -22}, {-3, 3}, {-7, -22}, {-11, -20}},
                                               {{-7, -22}, {-3, 3}, {-7, -22}, {-11, -20}}};
// clang-format on
// The clean picture clears the drawing up to DrawingRight and the page's
// lower part from LowerPageFrom.
constexpr double DrawingRight = 400;
constexpr Pt LowerPageFrom = {390, 300};
// The points' dots, red; the white pens that paint the edges behind out.
constexpr Pen PointPen = ThinPen(Red);
constexpr Brush PointBrush = ColorBrush(Red);
constexpr Pen EdgeErasePen = ThickPen(White), FootEdgeErasePen = ThinPen(White);

void AxisLettersXYZ(Axo shown) {
    SelectTextColour(BlackText);
    const Axonometry& a = Axonometries[shown];
    d.Labels(18, Times, Regular, {{XAxisEnd(a), 0, 3, "X"}, {YAxisEnd(a), -15, 3, "Y"}, {ZAxisEnd(a), -20, 3, "Z"}});
}
// The axes: thick as given, thin under the finished figure.
void AxisLines(Pen pen, Axo shown) {
    const Axonometry& a = Axonometries[shown];
    d.Line(pen, a.origin, XAxisEnd(a));
    d.Line(pen, a.origin, YAxisEnd(a));
    d.Line(pen, a.origin, ZAxisEnd(a));
}

void AxesStep() {
    const Axo a = OnceEachAxonometry();
    if (a == Iso) SetCaption("    12.2  Координатная  ломаная");
    else ClearScreen();
    AxisLines(ThickPen(Black), a);
    d.Dots(ThinPen(Black), ColorBrush(White), {Axonometries[a].origin}, 3);
    AxisLettersXYZ(a);
    if (a == Iso) Text12_2Page1();
    if (a == Dim) Text12_2Page2();
    if (a == Oblique) Text12_2Page3();
}

// One vertex's coordinate polyline a press.
void PolylineStep() {
    const Axo a = static_cast<Axo>(StepRepeat() / VertexCount);
    const int i = StepRepeat() % VertexCount;
    const Polyline& l = CornersOf(a, i);
    d.Path(ThickPen(DarkGreen), {l.onX, l.foot, l.top});
    d.Dots(PointPen, PointBrush, {l.onX, l.foot, l.top}, 3);
    const Pt top = TopOffset[a][i], foot = FootOffset[a][i];
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{l.top, top.x, top.y, Names[i]}, {l.foot, foot.x, foot.y, Primes[i]}});
}

void EdgeStep() {
    const Axo a = OnceEachAxonometry();
    Select(ThickPen(DarkBlue));
    for (const auto& e : Edges) d.Line(CornersOf(a, e[0]).top, CornersOf(a, e[1]).top);
    Select(ThinPen(DarkBlue));
    for (const auto& e : Edges) d.Line(CornersOf(a, e[0]).foot, CornersOf(a, e[1]).foot);
    for (int i = 0; i < VertexCount; ++i) d.Dots(PointPen, PointBrush, {CornersOf(a, i).top, CornersOf(a, i).foot}, 3);
}

// AC and A'B' lie behind: erased and drawn again dashed.
void VisibilityStep() {
    const Axo a = static_cast<Axo>(StepRepeat() + Dim);
    const Pt top0 = CornersOf(a, EdgeBehind[0]).top, top1 = CornersOf(a, EdgeBehind[1]).top;
    const Pt foot0 = CornersOf(a, FootEdgeBehind[0]).foot, foot1 = CornersOf(a, FootEdgeBehind[1]).foot;
    d.Line(EdgeErasePen, top0, top1);
    d.Line(FootEdgeErasePen, foot0, foot1);
    Select(DashedPen(Blue));
    d.Line(top0, top1);
    d.Line(foot0, foot1);
    d.Dots(PointPen, PointBrush, {top0, top1, foot0, foot1}, 3);
}

void FinalStep() {
    const Axo a = OnceEachAxonometry();
    WhiteToBottomEdge(0, 0, DrawingRight);
    WhiteToBottomRight(LowerPageFrom.x, LowerPageFrom.y);
    AxisLines(ThinPen(Black), a);
    Select(ThickPen(DarkBlue));
    for (const auto& e : SolidEdges) d.Line(CornersOf(a, e[0]).top, CornersOf(a, e[1]).top);
    if (a != Iso) Select(DashedPen(Blue));
    d.Line(CornersOf(a, EdgeBehind[0]).top, CornersOf(a, EdgeBehind[1]).top);
    for (int i = 0; i < VertexCount; ++i) d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CornersOf(a, i).top}, 2);
    SelectTextColour(BlackText);
    LabelFont(18, Times, Italic);
    for (int i = 0; i < VertexCount; ++i)
        d.Label(CornersOf(a, i).top, FinalOffset[a][i].x, FinalOffset[a][i].y, Names[i]);
    ReleaseFont();
    AxisLettersXYZ(a);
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
// A page of the three: the common lines, then the lines naming its
// axonometry with the closing ones, then its formula.
PageDescription FormulaPage(PageItems<PageBlock> runs, PageItems<SetLine> formula) {
    return {.height = FormulaPageBody, .colour = BlackText, .lines = Common, .blocks = runs, .setLines = formula};
}
const PageDescription IsometryPage = FormulaPage(IsometryRuns, IsometryFormula);
const PageDescription DimetryPage = FormulaPage(DimetryRuns, DimetryFormula);
const PageDescription ObliqueDimetryPage = FormulaPage(ObliqueDimetryRuns, DimetryFormula);
MORLIN_PAGE("12.2", IsometryPage);
MORLIN_PAGE("12.2", DimetryPage);
MORLIN_PAGE("12.2", ObliqueDimetryPage);

}  // namespace

void Text12_2Page1() { PrintPage(IsometryPage); }
void Text12_2Page2() { PrintPage(DimetryPage); }
void Text12_2Page3() { PrintPage(ObliqueDimetryPage); }

namespace {

// Each axonometry: its axes, a polyline a vertex, the edges, (in the
// dimetries) the visibility, the clean picture.
// clang-format off
constexpr StepRoutine Steps[] = {
    AxesStep, PolylineStep, PolylineStep, PolylineStep, PolylineStep, EdgeStep, FinalStep,
    AxesStep, PolylineStep, PolylineStep, PolylineStep, PolylineStep, EdgeStep, VisibilityStep, FinalStep,
    AxesStep, PolylineStep, PolylineStep, PolylineStep, PolylineStep, EdgeStep, VisibilityStep, FinalStep,
};
// clang-format on
STEP_TABLE_CHECK(StepEntries(Steps, PolylineStep) == AxoCount * VertexCount);
STEP_TABLE_CHECK(StepEntries(Steps, AxesStep) == AxoCount);

}  // namespace

void Illustration12_2() { RunStep(Steps); }
