// Illustration 7.14: the parabola.  Its definition by focus and directrix
// with the point construction, the tangent and the normal (ParabolaDefined
// to NormalAtM); the focus and the directrix found from the vertex, the
// axis and a point (GivenAxisVertexAndPoint to Directrix); the points from
// the vertex, the axis and a point by dividing two segments into 5, 6 and
// 25 parts (VertexAxisAndPointM to CurveOf25Divisions); the parabola
// touching two lines as the envelope of its tangents
// (TangentsAndTheirCorner to CurveOf27Divisions).  Design units, drawn through the
// parabola's Drawing.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ------------------------------------------------ constructions 1 and 2
// A parabola by its focus F and directrix d: the vertex O's x, the axis's
// height, F's and d's x.
struct FocusAndDirectrix {
    double vertexX, axisY, focusX, directrixX;
};
// The parabola of vertex (vertexX, axisY) through q: the tangent at q meets
// the axis as far behind the vertex as q's foot lies ahead of it, and the
// perpendicular to the tangent where it crosses the vertex's tangent meets
// the axis at F; d lies as far behind O as F lies ahead.
FocusAndDirectrix ParabolaThrough(double vertexX, double axisY, Pt q) {
    const double s = Slope({2 * vertexX - q.x, axisY}, q);
    const Pt fOnAxis = Meet({vertexX, q.y + s * (vertexX - q.x)}, -1 / s, {0, axisY}, 0);
    return {vertexX, axisY, fOnAxis.x, 2 * vertexX - fOnAxis.x};
}
// Construction 1's vertex, axis and point; construction 2 draws the same
// parabola's focus and directrix each 5 units nearer the vertex, on an
// axis 20 units higher.
constexpr double Vertex1X = 175, Axis1Y = 400, Axis2Y = 380, SecondNearer = 5;
constexpr Pt Through1 = {375, 225};
const FocusAndDirectrix First = ParabolaThrough(Vertex1X, Axis1Y, Through1);
const FocusAndDirectrix Second = {First.vertexX, Axis2Y, First.focusX - SecondNearer, First.directrixX + SecondNearer};
// The top and bottom ends of the directrix and of the vertex's tangent.
constexpr double DirectrixTop = 212.5, DirectrixBottom = 540, SecondDirectrixBottom = 520;

// Construction 1 takes 9 points at half the focal distance apart, then 90
// at a tenth of that; construction 2 takes 160 at 0.05 of its focal
// distance, M the 71st, and mirrors the first 140 below the axis.
constexpr int FirstPointCount = 9;
constexpr int FinePointsPerPoint = 10;
constexpr int SecondPointCount = 160;
constexpr int SecondMirroredCount = 140;
constexpr int MOnSecond = 70;
constexpr double SecondSpacingShare = 0.05;
// The normal at M is drawn this far either side of it.
constexpr double NormalReach = 100;
double FirstSpacing() { return (First.focusX - First.vertexX) / 2; }
double SecondSpacing() { return (Second.focusX - Second.vertexX) * SecondSpacingShare; }

Pt Focus(const FocusAndDirectrix& c) { return {c.focusX, c.axisY}; }
// The parabola's point i above the axis, at x = O + (i + 1) h: as far from F
// as from d.  (This and the solvers of constructions 3 and 4 below are kept
// out of line: inlined into each step's loops they would add about a
// kilobyte to the program's text.)
[[gnu::noinline]] Pt ParabolaPoint(const FocusAndDirectrix& c, int i, double h) {
    const double x = c.vertexX + (i + 1) * h;
    const double rho = (c.vertexX - c.directrixX) + (i + 1) * h;
    return {x, c.axisY - HalfChordAt(rho, x - c.focusX)};
}

// The points of construction 2, in the plane of the drawing: M on the
// parabola, D its foot on d, K the midpoint of DF (on the tangent at M),
// the tangent's end as far past M as K lies before it, the normal's ends.
namespace ByFocus {
enum : int { M, D, K, TangentEnd, NormalEnd1, NormalEnd2, PointCount };
PointTable<PointCount> P;
}  // namespace ByFocus
// The points of the construction from the vertex O, the axis X and a point
// M: A M's foot on the axis, B as far behind O, C where BM (the tangent at
// M) crosses the vertex's tangent, F the foot of C's perpendicular to BM.
namespace FromVertex {
enum : int { O, M, A, B, C, F, PointCount };
PointTable<PointCount> P;
}  // namespace FromVertex
// The points of construction 3 (by divided segments): the vertex, M, the
// corner B of the rectangle of OM and the end of the y axis.
namespace ByDivisions {
enum : int { Vertex, M, B3, YAxisEnd, PointCount };
PointTable<PointCount> P;
}  // namespace ByDivisions

// The constructions are drawn through Parabola; the names, numerals and the
// boxes that wipe them stand centred on their design places as drawn
// (Letters).
const View Parabola(DesignUnits, ByFocus::P, Projection::Plan);
const View Letters(CentredMarks, ByFocus::P, Projection::Plan);
const View Vertexed(DesignUnits, FromVertex::P, Projection::Plan);
const View Divided(DesignUnits, ByDivisions::P, Projection::Plan);

// The axis X of the construction from the vertex and its point at x.
constexpr double XAxisY = 430;
Pt OnXAxis(double x) { return {x, XAxisY}; }
// That construction's vertex and point M.
constexpr double Vertex2X = 300;
constexpr Pt GivenM = {500, 255};
// Its tangent BM's slope, and its directrix's x (as far behind O as F
// lies ahead).
double SlopeOfBM() {
    using namespace FromVertex;
    return (P[M].y - XAxisY) / (P[M].x - P[B].x);
}
double DirectrixFromVertex() { return 2 * Vertex2X - FromVertex::P[FromVertex::F].x; }

// Construction 3's axis X runs from AxisStart to AxisEnd; the vertex lies
// 0.1 of the way along it, M 2.6 times (15, 100) before and above its end,
// the y axis runs on 0.3 of OB past B.
constexpr Pt AxisStart = {60, 550}, AxisEnd = {580, 420};
constexpr double VertexShare = 0.1, MReach = 2.6, YAxisOverhang = 0.3;
constexpr Pt MFromAxisEnd = {15, 100};
constexpr double AxisSlope = -0.25;

// The length of the sides of the right-angle signs.
constexpr double RightAngleSide = 13;

void Construct() {
    {
        using namespace ByFocus;
        const FocusAndDirectrix& c = Second;
        Parabola.Set(M, ParabolaPoint(c, MOnSecond, SecondSpacing()));
        Parabola.Set(D, {c.directrixX, P[M].y});
        Parabola.Set(K, Midpoint(Parabola.Stored(D), Focus(c)));
        Parabola.Set(TangentEnd, {2 * P[M].x - P[K].x, 2 * P[M].y - P[K].y});
        const double slopeOfTangent = Parabola.Slope(K, TangentEnd);
        const Crossings normalEnds = PointsAlong(Parabola.Stored(M), -1 / slopeOfTangent, NormalReach);
        Parabola.Set(NormalEnd1, {normalEnds.a.x, normalEnds.a.y});
        Parabola.Set(NormalEnd2, {normalEnds.b.x, normalEnds.b.y});
    }
    {
        using namespace FromVertex;
        Vertexed.Set(O, OnXAxis(Vertex2X));
        Vertexed.Set(M, GivenM);
        Vertexed.Set(A, OnXAxis(P[M].x));
        Vertexed.Set(B, OnXAxis(2 * Vertex2X - P[A].x));
        Vertexed.Set(C, {Vertex2X, P[M].y + SlopeOfBM() * (Vertex2X - P[M].x)});
        const Pt fOnAxis = Meet(Vertexed.Stored(C), -1 / SlopeOfBM(), OnXAxis(0), 0);
        Vertexed.Set(F, OnXAxis(fOnAxis.x));
    }
    {
        using namespace ByDivisions;
        Divided.Set(Vertex, PointAt(AxisStart, AxisEnd, VertexShare));
        Divided.Set(M, {AxisEnd.x - MFromAxisEnd.x * MReach, AxisEnd.y - MFromAxisEnd.y * MReach});
        const Pt b3Foot = Meet(Divided.Stored(Vertex), -1 / AxisSlope, Divided.Stored(M), AxisSlope);
        Divided.Set(B3, {b3Foot.x, b3Foot.y});
        Divided.Set(YAxisEnd, {(1 + YAxisOverhang) * P[B3].x - YAxisOverhang * P[Vertex].x,
                               (1 + YAxisOverhang) * P[B3].y - YAxisOverhang * P[Vertex].y});
    }
}

// A point cut to whole design units, each coordinate towards zero.
Pt WholeUnits(Pt p) { return {std::trunc(p.x), std::trunc(p.y)}; }

// Labels at design positions: italic for names, upright for axes and
// numerals; the text colour in force.
void ParabolaNames(std::initializer_list<TextLine> labels) {
    LabelFont(18, Times, Italic);
    for (const TextLine& l : labels) Letters.Label({l.x, l.y}, 0, 0, l.text);
    ReleaseFont();
}
void ParabolaNumerals(std::initializer_list<TextLine> labels) {
    LabelFont(18, Times, Regular);
    for (const TextLine& l : labels) Letters.Label({l.x, l.y}, 0, 0, l.text);
    ReleaseFont();
}
void Numeral(Pt at, double dx, double dy, int n) {
    char number[12];
    FormatText(number, "%i", n);
    LabelFont(18, Times, Regular);
    Letters.Label({at.x + dx, at.y + dy}, 0, 0, number);
    ReleaseFont();
}

// The point of the line through v of slope k at the right-angle sign's side
// on the side of the smaller (side 0) or larger x.
Pt AtSide(Pt v, double k, int side) {
    const Crossings alongK = PointsAlong(v, k, RightAngleSide);
    return side == 0 ? Pt{alongK.a.x, alongK.a.y} : Pt{alongK.b.x, alongK.b.y};
}
// The corners of the right-angle sign at v between the directions (ku, su)
// and (kw, sw), its dot midway between the ends of its sides.
RightAngleCorners RightAngleAt(Pt v, double ku, int su, double kw, int sw) {
    const Pt u = AtSide(v, ku, su), w = AtSide(v, kw, sw);
    const Pt z = AtSide(u, kw, sw);
    return {u, z, w, Midpoint(u, w)};
}

// The polyline from the vertex through the parabola's first `count` points
// of spacing h, or their mirror images below the axis.
void ParabolaLine(const FocusAndDirectrix& c, int count, double h, bool mirrored) {
    auto at = [&](int i) {
        const Pt p = ParabolaPoint(c, i, h);
        return mirrored ? Pt{p.x, 2 * c.axisY - p.y} : p;
    };
    Parabola.Line({c.vertexX, c.axisY}, at(0));
    for (int i = 1; i < count; ++i) Parabola.PathTo(at(i));
}
Pt FirstPoint(int i) { return ParabolaPoint(First, i, FirstSpacing()); }

// The labels PointsAtEqualDistances writes for point i: two red "R" at the point plus these offsets.
const double RLabels[FirstPointCount][4] = {{-36, -19, 18, 18},  {-32, -19, 8, 25},   {-40, -19, -2, 35},
                                            {-55, -19, -12, 45}, {-65, -19, -23, 55}, {-75, -19, -32, 60},
                                            {-85, -19, -45, 70}, {-95, -19, -50, 70}, {-100, -19, -53, 70}};
void EraseLabel(double x, double y) {
    Select(ThinPen(White));
    Letters.Rectangle({x - 1, y}, {x + 10, y + 15});
}
void EraseRLabels(int i) {
    const Pt p = FirstPoint(i);
    EraseLabel(p.x + RLabels[i][0], p.y + RLabels[i][1]);
    EraseLabel(p.x + RLabels[i][2], p.y + RLabels[i][3]);
}

// Construction 3 with n parts: the division points j of OB (from O) and of
// MB (from M), and the point R_i where the ray O Q_i meets the parallel to
// the axis through P_(n - i).
Pt OnOB(int n, int j) {
    using namespace ByDivisions;
    return PointAt(Divided.Stored(Vertex), Divided.Stored(B3), static_cast<double>(j) / n);
}
Pt OnMB(int n, int j) {
    using namespace ByDivisions;
    return PointAt(Divided.Stored(M), Divided.Stored(B3), static_cast<double>(j) / n);
}
// Kept out of line, as ParabolaPoint is.
[[gnu::noinline]] Pt PointR(int n, int i) {
    const Pt o = Divided.Stored(ByDivisions::Vertex), p = OnOB(n, n - i);
    return Meet(o, Slope(o, OnMB(n, i)), {p.x, p.y}, AxisSlope);
}
void Curve3(int n) {
    Parabola.Line(Divided.Stored(ByDivisions::Vertex), PointR(n, n - 1));
    for (int i = n - 2; i >= 1; --i) Parabola.PathTo(PointR(n, i));
    Parabola.PathTo(Divided.Stored(ByDivisions::M));
}
void Scene3(bool withYAxis) {
    using namespace ByDivisions;
    Select(ThinPen(Black));
    Parabola.Line(AxisStart, AxisEnd);
    if (withYAxis) {
        Select(ThinPen(DarkBlue));
        Divided.Line(Vertex, YAxisEnd);
        Divided.Line(B3, M);
    }
}
// The numerals of the division points: from the vertex on OB, from B on MB.
void DivisionNumerals(int n) {
    for (int j = 1; j < n; ++j) Numeral(OnOB(n, j), -16, -8, j);
    for (int j = 1; j < n; ++j) Numeral(OnMB(n, j), -12, -19, n - j);
}
void DivisionMarks(int n) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 1; j < n; ++j) Parabola.Dot(OnOB(n, j));
    for (int j = 1; j < n; ++j) Parabola.Dot(OnMB(n, j));
}
// The key frame of the rays: ray i of n with its parallel and its point.
void RayFrame(int n, int i, const double (*offsets)[2]) {
    const Pt r = PointR(n, i);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Parabola.Line(OnOB(n, n - i), r);
    Parabola.Line(OnMB(n, i), Divided.Stored(ByDivisions::Vertex));
    Parabola.Dot(OnOB(n, n - i));
    Parabola.Dot(OnMB(n, i));
    Select(ThinPen(Red));
    Parabola.Dot(r);
    SelectTextColour(RedText);
    Numeral(r, offsets[i][0], offsets[i][1], n - i);
}
// A ray a press, rays 1 to n - 1: the step stands n - 1 times in the
// table, and which time it runs (StepRepeat) says which ray it draws.
void RaysOf(int n, const double (*offsets)[2]) { RayFrame(n, 1 + StepRepeat(), offsets); }

// Construction 4: the parabola touching E1C and E2C at A and B, 0.1 of the
// way from E1 and E2 to C, as the envelope of the tangents P_j Q_j of n
// parts of AC and CB.
constexpr Pt E1 = {128, 500}, E2 = {588, 86}, C4 = {450, 500};
constexpr double TouchingShare = 0.1;
const Pt A4 = PointAt(E1, C4, TouchingShare), B4 = PointAt(E2, C4, TouchingShare);
// Kept out of line, as ParabolaPoint is.
[[gnu::noinline]] Pt OnAC(int n, int j) { return PointAt(A4, C4, static_cast<double>(j) / n); }
[[gnu::noinline]] Pt OnCB(int n, int j) { return PointAt(C4, B4, static_cast<double>(j) / n); }

// ---------------------------------------------------------- text pages
// The names stand 5 units after the words before them; the exponent of y²
// keeps one height at every size of the window.
// The fixed start of the pages: the blue title, then the plain lines in
// black, before the runs with names in them.
constexpr Banded BodyText = HeightAbove165(21, 19.5);

const TextLine Page1Title[] = {{560, 15, "Парабола"}};
const TextLine Page1Lines[] = {{430, 40, "Параболой называется кривая, все точки"}};
const PageBlock Page1Runs[] = {{FixedHeight(23), BlueText, Page1Title}, {BodyText, BlackText, Page1Lines}};
// clang-format off
const SetLine Page1SetLines[] = {
    {410, 60, BlackText, {{RunFont::Body, 0, "которой равноудалены от прямой"},
                          {RunFont::Italic, 5, "d", 0, BlueText},
                          {RunFont::Body, 5, "(директ-"}}},
    {410, 80, BlackText, {{RunFont::Body, 0, "рисы) и от точки"},
                          {RunFont::Italic, 5, "F", 0, BlueText},
                          {RunFont::Body, 5, "(фокуса)."}}},
};
// clang-format on
const PageDescription Page1 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = Page1Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
MORLIN_PAGE("7.14", Page1);

const TextLine Page2Title[] = {{560, 15, "Парабола"}};
const TextLine Page2Lines[] = {
    {430, 100, "Если оси координат  X, Y  провести через"},
    {410, 140, "уравнение параболы в виде"},
};
const PageBlock Page2Runs[] = {{FixedHeight(23), BlueText, Page2Title}, {BodyText, BlackText, Page2Lines}};
// The parabola's exponent: 15 high on every client, never scaled.
constexpr Banded ExponentHeight = Everywhere(InPixels(15));
// clang-format off
const SetLine Page2SetLines[] = {
    {410, 120, BlackText, {{RunFont::Body, 0, "вершину"},
                           {RunFont::Italic, 5, "O", 0, BlueText},
                           {RunFont::Body, 5, "параболы  и  её  фокус"},
                           {RunFont::Italic, 5, "F", 0, BlueText},
                           {RunFont::Body, 1, ",  получим"}}},
    {550, 165, BlueText, {{RunFont::Italic, 0, "y"},
                      {SetFont(ExponentHeight, Times, Regular), 1, "2", -2},
                      {RunFont::Italic, 3, "= 2 p x,"}}},
    {410, 187, BlackText, {{RunFont::Body, 0, "где"},
                           {RunFont::Italic, 5, "p", 0, BlueText},
                           {RunFont::Body, 5, "– расстояние от фокуса до директрисы."}}},
};
// clang-format on
const PageDescription Page2 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = Page2Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("7.14", Page2);

const TextLine Page4Title[] = {{425, 15, "Построение касательной в точке параболы"}};
const TextLine Page4Lines[] = {{410, 65, "Касательная к параболе параллельна бис-"}};
const PageBlock Page4Runs[] = {{HeightAbove165(23, 21.5), BlueText, Page4Title}, {BodyText, BlackText, Page4Lines}};
// clang-format off
const SetLine Page4SetLines[] = {
    {430, 45, BlackText, {{RunFont::Body, 0, "Соединим точку"},
                          {RunFont::Italic, 5, "M", 0, BlueText},
                          {RunFont::Body, 5, "параболы с её фокусом."}}},
    {410, 85, BlackText, {{RunFont::Body, 0, "сектрисе угла между отрезком"},
                          {RunFont::Italic, 5, "MF", 0, BlueText},
                          {RunFont::Body, 5, "и осью  X."}}},
    {410, 105, BlackText, {{RunFont::Body, 0, "Нормаль в точке"},
                           {RunFont::Italic, 5, "M", 0, BlueText},
                           {RunFont::Body, 5, "перпендикулярна к ней."}}},
};
// clang-format on
const PageDescription Page4 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = Page4Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page4SetLines};
MORLIN_PAGE("7.14", Page4);

const TextLine Page3Lines[] = {
    {430, 215, "Параболу можно построить по её уравнению"},
    {410, 235, "или непосредственно по определению – по"},
    {410, 255, "фокусу и директрисе (см. рис.)."},
};
const PageDescription Page3 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.14", Page3);

const TextLine Page6Lines[] = {{45, 20, "Параболу можно построить по точкам по её"}};
// clang-format off
const SetLine Page6SetLines[] = {
    {25, 40, BlackText, {{RunFont::Body, 0, "вершине"},
                         {RunFont::Italic, 5, "O", 0, BlueText},
                         {RunFont::Body, 1, ", оси  X  и точке"},
                         {RunFont::Italic, 5, "M", 0, BlueText},
                         {RunFont::Body, 1, ":"}}},
    {25, 60, BlackText, {{RunFont::Body, 0, "1)  через вершину"},
                         {RunFont::Italic, 5, "O", 0, BlueText},
                         {RunFont::Body, 5, "проводят ось  Y  и"}}},
    {25, 85, BlackText, {{RunFont::Body, 0, "из точки"},
                         {RunFont::Italic, 5, "M", 0, BlueText},
                         {RunFont::Body, 5, "опускают  на  неё перпен-"}}},
    {47, 105, BlackText, {{RunFont::Body, 0, "дикуляр"},
                          {RunFont::Italic, 5, "MB", 0, BlueText},
                          {RunFont::Body, 1, ";"}}},
    {25, 125, BlackText, {{RunFont::Body, 0, "2)  делят отрезок"},
                          {RunFont::Italic, 5, "OB", 0, BlueText},
                          {RunFont::Body, 5, "на"},
                          {RunFont::Italic, 5, "N", 0, BlueText},
                          {RunFont::Body, 5, "равных  частей  и  на"}}},
    {47, 145, BlackText, {{RunFont::Body, 0, "столько же частей – отрезок"},
                          {RunFont::Italic, 5, "MB", 0, BlueText},
                          {RunFont::Body, 1, ";"}}},
    {434, 20, BlackText, {{RunFont::Body, 0, "3)  из вершины"},
                          {RunFont::Italic, 5, "O", 0, BlueText},
                          {RunFont::Body, 5, "проводят лучи к"}}},
    {456, 40, BlackText, {{RunFont::Body, 0, "точкам деления"},
                          {RunFont::Italic, 5, "MB", 0, BlueText},
                          {RunFont::Body, 1, ", а из точек"}}},
    {456, 60, BlackText, {{RunFont::Body, 0, "деления"},
                          {RunFont::Italic, 5, "OB", 0, BlueText},
                          {RunFont::Body, 5, "– параллели оси  X;"}}},
    {434, 80, BlackText, {{RunFont::Body, 0, "4)  последовательно отмечают пересечение луча"}}},
    {456, 100, BlackText, {{RunFont::Body, 0, "и прямой: получают ряд точек"}}},
    {456, 120, BlackText, {{RunFont::Body, 0, "параболы."}}},
};
// clang-format on
const PageDescription Page6 = {.height = FixedHeight(19.5),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page6SetLines};
MORLIN_PAGE("7.14", Page6);

// clang-format off
const SetLine Page5SetLines[] = {
    {45, 20, BlackText, {{RunFont::Body, 0, "Если известны вершина"},
                         {RunFont::Italic, 5, "O", 0, BlueText},
                         {RunFont::Body, 1, ", точка"}}},
    {25, 40, BlackText, {{RunFont::Body, 0, "параболы"},
                         {RunFont::Italic, 5, "M", 0, BlueText},
                         {RunFont::Body, 5, "и направление оси  X,  то"}}},
    {25, 60, BlackText, {{RunFont::Body, 0, "директрису и фокус можно найти"}}},
    {25, 80, BlackText, {{RunFont::Body, 0, "следующим образом:"}}},
    {430, 20, BlueText, {{RunFont::Body, 0, "1)"}}},
    {430, 40, BlueText, {{RunFont::Body, 0, "2)"}}},
    {430, 120, BlueText, {{RunFont::Body, 0, "3)"}}},
    {430, 160, BlueText, {{RunFont::Body, 0, "4)"}}},
    {430, 200, BlueText, {{RunFont::Body, 0, "5)"}}},
    {452, 20, BlackText, {{RunFont::Body, 0, "проводим ось  Y;"}}},
    {452, 200, BlackText, {{RunFont::Body, 0, "проводим директрису."}}},
    {452, 40, BlackText, {{RunFont::Body, 0, "расстояние от точки"},
                          {RunFont::Italic, 5, "M", 0, BlueText},
                          {RunFont::Body, 5, "до оси  Y"}}},
    {452, 60, BlackText, {{RunFont::Body, 0, "откладываем по оси  X  от"},
                          {RunFont::Italic, 5, "O", 0, BlueText},
                          {RunFont::Body, 1, ", получая"}}},
    {452, 80, BlackText, {{RunFont::Body, 0, "точку"},
                          {RunFont::Italic, 5, "B", 0, BlueText},
                          {RunFont::Body, 1, ";"},
                          {RunFont::Italic, 5, "MB", 0, BlueText},
                          {RunFont::Body, 5, "– касательная"}}},
    {452, 100, BlackText, {{RunFont::Body, 0, "к параболе в точке"},
                           {RunFont::Italic, 5, "M", 0, BlueText},
                           {RunFont::Body, 1, ";"}}},
    {452, 120, BlackText, {{RunFont::Body, 0, "отмечаем точку"},
                           {RunFont::Italic, 5, "C", 0, BlueText},
                           {RunFont::Body, 5, "пересечения"}}},
    {452, 140, BlackText, {{RunFont::Body, 0, "касательной"},
                           {RunFont::Italic, 5, "MB", 0, BlueText},
                           {RunFont::Body, 5, "с осью  Y;"}}},
    {452, 160, BlueText, {{RunFont::Body, 0, "восставляем", 0, BlackText},
                      {RunFont::Italic, 5, "CF"},
                      {RunFont::SymbolBody, 5, "^"},
                      {RunFont::Italic, 5, "MB"},
                      {RunFont::Body, 1, ",", 0, BlackText}}},
    {452, 180, BlackText, {{RunFont::Body, 0, "находим фокус"},
                           {RunFont::Italic, 5, "F", 0, BlueText},
                           {RunFont::Body, 1, ";"}}},
};
// clang-format on
const PageDescription Page5 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page5SetLines};
MORLIN_PAGE("7.14", Page5);

// clang-format off
const SetLine Page7SetLines[] = {
    {50, 20, BlackText, {{RunFont::Body, 0, "Параболу, касающуюся в точках"},
                         {RunFont::Italic, 5, "A, B", 0, BlueText}}},
    {30, 40, BlackText, {{RunFont::Body, 0, "двух прямых, пересекающихся в точке"},
                         {RunFont::Italic, 5, "C", 0, BlueText},
                         {RunFont::Body, 1, ", строят так:"}}},
    {50, 65, BlackText, {{RunFont::Body, 0, "1)  отрезки"},
                         {RunFont::Italic, 5, "AC", 0, BlueText},
                         {RunFont::Body, 5, "и"},
                         {RunFont::Italic, 5, "CB", 0, BlueText},
                         {RunFont::Body, 5, "делят на одинаковое"}}},
    {50, 145, BlackText, {{RunFont::Body, 0, "3)  через"},
                          {RunFont::Italic, 5, "A, B", 0, BlueText},
                          {RunFont::Body, 5, "проводят огибающую"}}},
    {72, 85, BlackText, {{RunFont::Body, 0, "число равных частей;"}}},
    {50, 105, BlackText, {{RunFont::Body, 0, "2)  соединяют соответствующие точки"}}},
    {72, 125, BlackText, {{RunFont::Body, 0, "деления – получают семейство касательных;"}}},
    {72, 165, BlackText, {{RunFont::Body, 0, "семейства отрезков."}}},
};
// clang-format on
const PageDescription Page7 = {.height = FixedHeight(19.5),
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page7SetLines};
MORLIN_PAGE("7.14", Page7);

}  // namespace

void Text7_14Page1() { PrintPage(Page1); }

void Text7_14Page2() { PrintPage(Page2); }

void Text7_14Page3() { PrintPage(Page3); }

void Text7_14Page4() { PrintPage(Page4); }

void Text7_14Page5() { PrintPage(Page5); }

void Text7_14Page6() { PrintPage(Page6); }

void Text7_14Page7() { PrintPage(Page7); }

namespace {

// ------------------------------------------------------- construction 1
void ParabolaDefined() {
    Construct();
    SetCaption("    7.14  Парабола");
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Parabola.Dot(Focus(First));
    Select(ThickPen(Red));
    Parabola.Line({First.directrixX, DirectrixTop}, {First.directrixX, DirectrixBottom});
    SelectTextColour(RedText);
    ParabolaNames({{First.directrixX - 16, 227.5, "d"}, {First.focusX + 3, 404, "F"}});
    Text7_14Page1();
}

void AxisOfTheParabola() {
    Parabola.Line(ThinPen(Black), {50, First.axisY}, {500, First.axisY});
    Select(ThinPen(Red));
    Parabola.Dot(Focus(First));
    ParabolaNumerals({{485, 404, "X"}});
    Text7_14Page2();
}

void FocusAndDirectrix() {
    Parabola.Line(ThinPen(Black), {First.vertexX, DirectrixTop}, {First.vertexX, DirectrixBottom});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Parabola.Dot({First.vertexX, First.axisY});
    Select(ColorBrush(White));
    ParabolaNames({{158, 379, "O"}, {145, 404, "p/2"}, {183, 404, "p/2"}});
    ParabolaNumerals({{159, 216.5, "Y"}});
}

// A point a press: its distances to d and to F, and their names R; the
// step stands once for each point in the table (StepRepeat: which point).
void PointsAtEqualDistances() {
    const int i = StepRepeat();
    const Pt p = FirstPoint(i);
    if (i >= 1) EraseRLabels(i - 1);
    SelectTextColour(RedText);
    ParabolaNames({{p.x + RLabels[i][0], p.y + RLabels[i][1], "R"}, {p.x + RLabels[i][2], p.y + RLabels[i][3], "R"}});
    if (i == 0) Text7_14Page3();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Parabola.Path({Pt{First.directrixX, p.y}, p, Focus(First)});
    Parabola.Dot(p);
}

void ParabolaThroughNinePoints() {
    EraseRLabels(FirstPointCount - 1);
    Select(ThickPen(DarkBlue));
    ParabolaLine(First, FirstPointCount, FirstSpacing(), false);
    Select(ThinPen(Red));
    for (int i = 0; i < FirstPointCount; ++i) Parabola.Dot(FirstPoint(i));
}

void ParabolaThroughNinetyPoints() {
    Select(ThickPen(White));
    ParabolaLine(First, FirstPointCount, FirstSpacing(), false);
    const double h = FirstSpacing() / FinePointsPerPoint;
    Select(ThickPen(DarkBlue));
    ParabolaLine(First, FirstPointCount * FinePointsPerPoint, h, false);
    Select(ThinPen(Red));
    for (int i = FinePointsPerPoint - 1; i < FirstPointCount * FinePointsPerPoint; i += FinePointsPerPoint)
        Parabola.Dot(ParabolaPoint(First, i, h));
}

// ------------------------------------------------------- construction 2
void PointMAndTheDirectrix() {
    using namespace ByFocus;
    ClearScreen();
    Parabola.Line(ThinPen(Black), {50, Second.axisY}, {500, Second.axisY});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Parabola.Dot(Focus(Second));
    Select(ThickPen(Red));
    Parabola.Line({Second.directrixX, DirectrixTop}, {Second.directrixX, SecondDirectrixBottom});
    SelectTextColour(RedText);
    ParabolaNames({{Second.directrixX - 15, 227.5, "d"}, {Second.focusX - 5, 384, "F"}});
    SelectTextColour(BlackText);
    ParabolaNumerals({{485, 384, "X"}});
    Select(ThickPen(DarkBlue));
    ParabolaLine(Second, SecondPointCount, SecondSpacing(), false);
    ParabolaLine(Second, SecondMirroredCount, SecondSpacing(), true);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Parabola.Dot(Parabola.Stored(M));
    ParabolaNames({{P[M].x + 11, P[M].y - 4, "M"}});
    Text7_14Page4();
}

void FocalRadiusAndPerpendicular() {
    using namespace ByFocus;
    Parabola.Path(ThickPen(Teal), {Parabola.Stored(D), Parabola.Stored(M), Focus(Second)});
    Select(ThinPen(Red));
    Parabola.Dot(Parabola.Stored(M));
    Select(ColorBrush(Red));
    Parabola.Dot(Focus(Second));
}

void TangentAtM() {
    using namespace ByFocus;
    Parabola.Line(ThinPen(Teal), Parabola.Stored(D), Focus(Second));
    Select(ThickPen(Black));
    for (Pt t : {Midpoint(Parabola.Stored(D), Parabola.Stored(K)), Midpoint(Parabola.Stored(K), Focus(Second))})
        Parabola.Line({t.x - 6, t.y}, {t.x + 6, t.y});
    Parabola.Line(ThickPen(Magenta), K, TangentEnd);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Parabola.Dot(Parabola.Stored(M));
    Select(ColorBrush(Red));
    Parabola.Dot(Focus(Second));
    ParabolaNames({{P[TangentEnd].x - 55, P[TangentEnd].y - 10, "t (M)"}});
}

void NormalAtM() {
    using namespace ByFocus;
    const double slopeOfTangent = Slope(Parabola.Stored(K), Parabola.Stored(TangentEnd));
    Parabola.Line(ThickPen(Magenta), NormalEnd1, NormalEnd2);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Parabola.Dot(Parabola.Stored(M));
    Parabola.RightAngleSign(RightAngleAt(Parabola.Stored(M), -1 / slopeOfTangent, 0, slopeOfTangent, 1), 2);
    ParabolaNames({{P[NormalEnd1].x - 45, P[NormalEnd1].y + 5, "n (M)"}});
}

// ---------------------------------- the focus and directrix from the vertex
void GivenAxisVertexAndPoint() {
    using namespace FromVertex;
    ClearScreen();
    Parabola.Line(ThinPen(Black), OnXAxis(50), OnXAxis(675));
    Vertexed.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O, M});
    SelectTextColour(BlackText);
    ParabolaNames({{295, 434, "O"}, {507, 250, "M"}});
    ParabolaNumerals({{660, 434, "X"}});
    Text7_14Page5();
}

void TangentAtTheVertex() {
    using namespace FromVertex;
    Parabola.Line(ThinPen(Black), Vertexed.Stored(O), {Vertex2X, 242.5});
    Select(ThinPen(DarkBlue));
    Vertexed.Dots({O});
    ParabolaNumerals({{283, 246.5, "Y"}});
}

void FootOfMOnTheAxis() {
    using namespace FromVertex;
    Vertexed.Line(ThickPen(Teal), O, A);
    Vertexed.Line(EmeraldPen, M, A);
    Select(ThinPen(DarkBlue));
    Vertexed.Dots({O, M});
    Vertexed.Dots(ThinPen(Red), ColorBrush(White), {A});
    Select(ThinPen(Black));
    const Pt a = Vertexed.Stored(A);
    Parabola.Path(
        {Pt{a.x + RightAngleSide, a.y}, Pt{a.x + RightAngleSide, a.y - RightAngleSide}, Pt{a.x, a.y - RightAngleSide}});
    Select(ColorBrush(Black));
    Parabola.Dot(Pt{a.x + RightAngleSide / 2, a.y - RightAngleSide / 2}, 2);
    ParabolaNames({{495, 434, "A"}});
}

void PointBOppositeA() {
    using namespace FromVertex;
    Vertexed.Line(ThickPen(Teal), O, B);
    Select(ThickPen(Black));
    // The marks of the equal halves OA and OB.
    for (Pt t : {Midpoint(Vertexed.Stored(O), Vertexed.Stored(A)), Midpoint(Vertexed.Stored(O), Vertexed.Stored(B))})
        Parabola.Line({t.x - 4, t.y + 6}, {t.x + 4, t.y - 6});
    Select(ThinPen(Red));
    Vertexed.Dots({B});  // in the black brush of the right-angle dot
    Vertexed.Dot(O, DarkBlue);
    ParabolaNames({{95, 434, "B"}});
}

void TangentThroughB() {
    using namespace FromVertex;
    Vertexed.Line(ThickPen(Teal), B, M);
    Select(ThinPen(DarkBlue));
    Vertexed.Dots({M});
    Vertexed.Dots(ThinPen(Red), ColorBrush(White), {B, C});
    ParabolaNames({{285, 325.5, "C"}});
}

void FocusFromTheTangent() {
    using namespace FromVertex;
    Vertexed.Line(EmeraldPen, C, F);
    Select(ThinPen(Red));
    Vertexed.Dots({C});
    Select(ColorBrush(Red));
    Vertexed.Dots({F});
    Parabola.RightAngleSign(RightAngleAt(Vertexed.Stored(C), -1 / SlopeOfBM(), 1, SlopeOfBM(), 1), 2);
    ParabolaNames({{P[F].x - 5, 434, "F"}});
}

void Directrix() {
    Select(ThickPen(Red));
    Parabola.Line({DirectrixFromVertex(), 242.5}, {DirectrixFromVertex(), 550});
    ParabolaNames({{DirectrixFromVertex() - 15, 257.5, "d"}});
}

// ------------------------------------------------------- construction 3
void VertexAxisAndPointM() {
    using namespace ByDivisions;
    ClearScreen();
    Scene3(false);
    Divided.Dots(ThinPen(Red), ColorBrush(Red), {Vertex, M});
    SelectTextColour(BlackText);
    ParabolaNames({{109, 541, "O"}, {538, 165, "M"}});
    ParabolaNumerals({{570, 426, "X"}});
    Text7_14Page6();
}

void RectangleOfMAndTheVertex() {
    using namespace ByDivisions;
    Scene3(true);
    Select(ThinPen(Red));
    Divided.Dots({Vertex, M});
    Divided.Dots(ThinPen(DarkBlue), ColorBrush(White), {B3});
    Parabola.RightAngleSign(RightAngleAt(Divided.Stored(Vertex), AxisSlope, 0, -1 / AxisSlope, 0), 2);
    ParabolaNames({{P[B3].x + 4, P[B3].y - 25, "B"}});
    ParabolaNumerals({{P[YAxisEnd].x + 8, P[YAxisEnd].y, "Y"}});
}

// Construction 3 first takes five parts, then six, then 25.
constexpr int FirstParts = 5;
constexpr int SecondParts = 6;
constexpr int FineParts = 25;

void FirstSideDivided() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 1; j < FirstParts; ++j) Parabola.Dot(OnOB(FirstParts, j));
    for (int j = 1; j < FirstParts; ++j) Numeral(OnOB(FirstParts, j), -16, -8, j);
}

void SecondSideDivided() {
    for (int j = 1; j < FirstParts; ++j) Parabola.Dot(OnMB(FirstParts, j));
    for (int j = 1; j < FirstParts; ++j) Numeral(OnMB(FirstParts, j), -12, -19, FirstParts - j);
}

void RaysOfTheDivisions() {
    static const double Offsets[FirstParts][2] = {{0, 0}, {1, 3}, {2, 3}, {2, 2}, {3, -1}};
    RaysOf(FirstParts, Offsets);
}

void CurveThroughDivisions(int n) {
    Select(ThickPen(DarkBlue));
    Curve3(n);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 1; i < n; ++i) Parabola.Dot(PointR(n, i));
    Select(ColorBrush(Red));
    Divided.Dots({ByDivisions::Vertex, ByDivisions::M});
}
void CurveThroughFiveParts() { CurveThroughDivisions(FirstParts); }
void CurveThroughSixParts() { CurveThroughDivisions(SecondParts); }

void SixDivisions() {
    using namespace ByDivisions;
    ClearScreen();
    Scene3(true);
    DivisionMarks(SecondParts);
    Select(ThinPen(DarkBlue));
    Divided.Dots({B3});
    Divided.Dots(ThinPen(Red), ColorBrush(Red), {Vertex, M});
    SelectTextColour(BlackText);
    ParabolaNames({{109, 541, "O"}, {538, 165, "M"}, {P[B3].x + 4, P[B3].y - 25, "B"}});
    ParabolaNumerals({{570, 426, "X"}, {P[YAxisEnd].x + 8, P[YAxisEnd].y, "Y"}});
    Parabola.RightAngleSign(RightAngleAt(Divided.Stored(Vertex), AxisSlope, 0, -1 / AxisSlope, 0), 2);
    DivisionNumerals(SecondParts);
    Text7_14Page6();
}

void RaysOfSixDivisions() {
    static const double Offsets[SecondParts][2] = {{0, 0}, {1, 3}, {2, 3}, {2, 2}, {3, 0}, {-11, -19}};
    RaysOf(SecondParts, Offsets);
}

// The curve of 25 parts replaces that of six, whose points stay marked at
// their whole design units.
void CurveOf25Divisions() {
    Select(ThickPen(White));
    Curve3(SecondParts);
    Select(ThickPen(DarkBlue));
    Curve3(FineParts);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 1; i < SecondParts; ++i) Parabola.Dot(WholeUnits(PointR(SecondParts, i)));
    Select(ColorBrush(Red));
    Divided.Dots({ByDivisions::Vertex, ByDivisions::M});
}

// ------------------------------------------------------- construction 4
void TangentsAndTheirCorner() {
    ClearScreen();
    Parabola.Path(ThickPen(Teal), {E2, C4, E1});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Parabola.Dot(A4);
    Parabola.Dot(B4);
    Select(ColorBrush(White));
    Parabola.Dot(C4);
    SelectTextColour(RedText);
    ParabolaNames({{158.2, 503, "A"}, {583.2, 119.4, "B"}, {448, 503, "C"}});
    Text7_14Page7();
}

// The tangents are drawn of five parts, the envelope of 27.
constexpr int TangentParts = 5, EnvelopeParts = 27;

void TangentsDivided() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 1; j < TangentParts; ++j) {
        Parabola.Dot(OnAC(TangentParts, j));
        Parabola.Dot(OnCB(TangentParts, j));
    }
    SelectTextColour(BlackText);
    for (int j = 1; j < TangentParts; ++j) {
        Numeral({OnAC(TangentParts, j).x, 504}, -3, 0, j);
        Numeral(OnCB(TangentParts, j), 8, -9, j);
    }
}

void LinksOfTheDivisions() {
    for (int j = 1; j < TangentParts; ++j) {
        Parabola.Line(OnAC(TangentParts, j), OnCB(TangentParts, j));
        Parabola.Dot(OnAC(TangentParts, j));
        Parabola.Dot(OnCB(TangentParts, j));
    }
}

void CurveOf27Divisions() {
    constexpr int n = EnvelopeParts;
    // The corners of the tangent polygon: A, the tangents' meeting points,
    // B; the curve runs through the midpoints of its sides, all in whole
    // design units.
    CheckedArray<Pt, n + 2> corners;
    corners[0] = WholeUnits(A4);
    corners[1] = WholeUnits(OnAC(n, 1));
    for (int j = 1; j <= n - 2; ++j) {
        const Pt p = OnAC(n, j), q = OnAC(n, j + 1);
        corners[j + 1] = WholeUnits(Meet(p, Slope(p, OnCB(n, j)), {q.x, q.y}, Slope(q, OnCB(n, j + 1))));
    }
    corners[n] = WholeUnits(OnCB(n, n - 1));
    corners[n + 1] = WholeUnits(B4);
    CheckedArray<Pt, n + 2> midpoints;
    midpoints[0] = corners[0];
    for (int j = 1; j <= n + 1; ++j) midpoints[j] = WholeUnits(Midpoint(corners[j - 1], corners[j]));
    Select(ThickPen(DarkBlue));
    Parabola.Line(midpoints[0], midpoints[1]);
    for (int j = 2; j <= n + 1; ++j) Parabola.PathTo(midpoints[j]);
    Parabola.PathTo(B4);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Parabola.Dot(A4);
    Parabola.Dot(B4);
}

// The construction's outline: the points at equal distances one a press,
// later the rays of five and of six divisions one a press.
constexpr StepRoutine Definition[] = {ParabolaDefined, AxisOfTheParabola, FocusAndDirectrix};
constexpr StepRoutine EachPoint[] = {PointsAtEqualDistances};
// clang-format off
constexpr StepRoutine ToFiveDivisions[] = {
    ParabolaThroughNinePoints, ParabolaThroughNinetyPoints, PointMAndTheDirectrix, FocalRadiusAndPerpendicular, TangentAtM, NormalAtM, GivenAxisVertexAndPoint, TangentAtTheVertex, FootOfMOnTheAxis, PointBOppositeA, TangentThroughB,
    FocusFromTheTangent, Directrix, VertexAxisAndPointM, RectangleOfMAndTheVertex, FirstSideDivided, SecondSideDivided,
};
// clang-format on
constexpr StepRoutine EachRayOfFive[] = {RaysOfTheDivisions};
constexpr StepRoutine ToSixDivisions[] = {CurveThroughFiveParts, SixDivisions};
constexpr StepRoutine EachRayOfSix[] = {RaysOfSixDivisions};
constexpr StepRoutine Closing[] = {CurveThroughSixParts, CurveOf25Divisions,  TangentsAndTheirCorner,
                                   TangentsDivided,      LinksOfTheDivisions, CurveOf27Divisions};
constexpr auto Steps = StepsWithRepeatedGroup<SecondParts - 1>(
    StepsWithRepeatedGroup<FirstParts - 1>(
        StepsWithRepeatedGroup<FirstPointCount>(Definition, EachPoint, ToFiveDivisions), EachRayOfFive, ToSixDivisions),
    EachRayOfSix, Closing);

}  // namespace

void Illustration7_14() { RunStep(Steps); }
