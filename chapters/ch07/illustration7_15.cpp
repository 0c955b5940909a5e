// Illustration 7.15: the hyperbola.  Its points by focal circles, both
// branches by symmetry, the axes, the rectangle and the asymptotes, and the
// tangent and normal at a point (steps 0-19); the branch through a point
// with given asymptotes (20-34); the arc from the vertex, the direction of
// the real axis and a point (35-46).  Design units, scaled where drawn.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <span>

namespace {

// The construction in design units, drawn through one view.
const View Plane(DesignUnits);

// Labels of points plus offsets: italic (the names) or upright (indices and
// axes) of the given height, black.
void HyperbolaLabels(double h, FontStyle style, std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    Plane.Labels(h, Times, style, labels);
}
// A point found or given, marked by a red ring, white inside.
void Ring(Pt p, double r = 3) { Plane.Dots(ThinPen(Red), ColorBrush(White), {p}, r); }

// ---------------------------------------------------- construction 1
constexpr Pt O1 = {390, 385};
constexpr double HalfFocalDistance = 90, SemiAxisA = 72;  // c and a
constexpr Pt F1 = {O1.x + HalfFocalDistance, O1.y}, F2 = {O1.x - HalfFocalDistance, O1.y},
             V1 = {O1.x + SemiAxisA, O1.y}, V2 = {O1.x - SemiAxisA, O1.y};
const double SemiAxisB = std::sqrt(HalfFocalDistance * HalfFocalDistance - SemiAxisA * SemiAxisA);  // b
// How many denser points the branches are drawn through from step 16 on.
constexpr int BranchPointCount = 27;
// The point M is the branch point of this number.
constexpr int PointMIndex = 18;

// Mirror images in the real axis X, in the imaginary axis Y and in a point.
Pt MirrorX(Pt p) { return {p.x, 2 * O1.y - p.y}; }
Pt MirrorY(Pt p) { return {2 * O1.x - p.x, p.y}; }
Pt MirrorIn(Pt centre, Pt p) { return {2 * centre.x - p.x, 2 * centre.y - p.y}; }

// The focal radii of the branch's point at the distance d beyond the
// vertex: R from F2, R - 2a from F1.
struct FocalRadii {
    double fromF2, fromF1;
};
FocalRadii FocalRadiiAt(double d) {
    const double r2 = HalfFocalDistance + SemiAxisA + d;
    return {r2, r2 - 2 * SemiAxisA};
}
// The point of the right branch above the axis at the distance d beyond
// the vertex: the upper meeting point of the focal circles.
Pt FocalPoint(double d) {
    const FocalRadii r = FocalRadiiAt(d);
    return IntersectCircles(F2, r.fromF2, F1, r.fromF1).b;
}

// The points a table of distances beyond the vertex gives, from slot 1 (slot
// 0 stands for the vertex and is not drawn through).
template <int Count, typename Distance>
std::array<Pt, Count + 1> FocalPointsAt(Distance distance) {
    std::array<Pt, Count + 1> points{};
    for (int i = 1; i <= Count; ++i) points[i] = FocalPoint(distance(i));
    return points;
}
// The denser points: every 2 units up to 36, then every 19.
const std::array<Pt, BranchPointCount + 1> BranchPoints = FocalPointsAt<BranchPointCount>(
    [](int i) { return i <= 18 ? 2 * i : 36 + 19 * (i - 18); });
const Pt PointM = BranchPoints[PointMIndex];

// The tangent at M halves the angle between its focal radii: its ends N and
// N' lie about M, N halfway from F2 to the point at |MF2| along F1M.
struct TangentEnds {
    Pt n, nPrime;
};
const TangentEnds Tangent = [] {
    const Pt m = PointM;
    const double l = std::hypot(m.x - F2.x, m.y - F2.y);
    const Pt t = PointsAlong(m, Slope(F1, m), l).a;
    const Pt n = Midpoint(F2, t);
    return TangentEnds{n, MirrorIn(m, n)};
}();

// The short arcs of both focal circles across the point p.
void FocalArcs(Pt p, double d, double rs) {
    const FocalRadii r = FocalRadiiAt(d);
    const struct {
        Pt centre;
        double radius;
    } circles[] = {{F2, r.fromF2}, {F1, r.fromF1}};
    for (const auto& circle : circles) {
        const Crossings arcEnds = IntersectCircles(p, rs, circle.centre, circle.radius);
        Pt a = arcEnds.a, b = arcEnds.b;
        if (b.x < a.x) std::swap(a, b);
        Plane.ArcInDesignBox(circle.centre, circle.radius, b, a);
    }
}

// The axes X and Y through O, to these distances either side of it; their
// names stand by the axes' right and top ends.
constexpr double XAxisHalf = 342, YAxisHalf = 150;
constexpr Pt XNameAt = {O1.x + XAxisHalf - 12, O1.y + 4}, YNameAt = {O1.x - 15, O1.y - YAxisHalf + 4};

void Axes1(bool solid) {
    solid ? Select(ThinPen(Black)) : Select(DashDotPen(Black));
    Plane.Line(Pt{O1.x - XAxisHalf, O1.y}, Pt{O1.x + XAxisHalf, O1.y});
    Plane.Line(Pt{O1.x, O1.y - YAxisHalf}, Pt{O1.x, O1.y + YAxisHalf});
}

// A dimension from the measured point down to the line at y (its extension
// line runs on past it) and across to the y axis, with a head at each end.
constexpr double ExtensionPastDimension = 5;
// The dimension lines of c (O to F1) and of a (O to V1), one above the other;
// the heads at their ends, whole notched ones along a nearly level slope,
// their backs inwards.
constexpr double FocalDimensionY = 510, VertexDimensionY = 470;
constexpr double HeadSlope = 0.01, HeadLength = 10;
void Dimension(Pt from, double y) {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Plane.Line(from, Pt{from.x, y + ExtensionPastDimension});
    Plane.Line(Pt{from.x, y}, Pt{O1.x, y});
    Plane.ArrowHead(Pt{from.x, y}, HeadSlope, HeadLength, View::BackTowardsSmallerX, View::WholeHead);
    Plane.ArrowHead(Pt{O1.x, y}, HeadSlope, HeadLength, View::BackTowardsLargerX, View::WholeHead);
}

void FociLabels() {
    HyperbolaLabels(18, Italic, {{F1, 4, 4, "F"}, {F2, -20, 4, "F"}});
    HyperbolaLabels(14, Regular, {{F1, 14, 14, "1"}, {F2, -10, 14, "2"}});
}
void HyperbolaVertexLabels() {
    HyperbolaLabels(18, Italic, {{V1, -18, 4, "A"}, {V2, 4, 4, "A"}});
    HyperbolaLabels(14, Regular, {{V1, -8, 14, "1"}, {V2, 14, 14, "2"}});
}
void AxisNames() { HyperbolaLabels(18, Regular, {{XNameAt, 0, 0, "X"}, {YNameAt, 0, 0, "Y"}}); }

struct FocalStep {
    double d, rs;
    Pt rAt, rFrom;  // "R" at rFrom + rAt
    Pt r2aAt;       // "R − 2a" at F1 + r2aAt
};
// The focal points drawn one a press, from slot 1 (slot 0 stands for the
// vertex): their distances beyond the vertex, the arcs' radius and the places
// of their labels.
// clang-format off
constexpr FocalStep Focal[] = {{0, 0, {0, 0}, {0, 0}, {0, 0}},
                                              {6, 10, {70, -28}, F2, {0, -23}},
                                              {20, 19, {75, -36}, F2, {5, -30}},
                                              {35, 15, {77, -42}, F2, {8, -30}},
                                              {55, 10, {10, -55}, O1, {19, -45}},
                                              {90, 10, {10, -64}, O1, {32, -52}},
                                              {145, 10, {15, -74}, O1, {50, -65}},
                                              {210, 10, {15, -82}, O1, {75, -85}}};
// clang-format on
constexpr int FocalPointCount = static_cast<int>(std::size(Focal)) - 1;
const std::array<Pt, FocalPointCount + 1> CoarsePoints = FocalPointsAt<FocalPointCount>(
    [](int n) { return Focal[n].d; });

// Point n of steps 3 to 9: its focal radii, its arcs and its labels.
void FocalConstruction(int n) {
    const FocalStep& s = Focal[n];
    Select(ThinPen(Red));
    Plane.Line(F2, CoarsePoints[n]);
    Plane.Line(F1, CoarsePoints[n]);
    FocalArcs(CoarsePoints[n], s.d, s.rs);
}
void FocalLabels(int n) {
    const FocalStep& s = Focal[n];
    HyperbolaLabels(18, Italic, {{s.rFrom, s.rAt.x, s.rAt.y, "R"}, {F1, s.r2aAt.x, s.r2aAt.y, "R − 2a"}});
}

// A quarter of the branches: from the vertex through the points, mirrored.
void Quarter(std::span<const Pt> points, Pt (*mirror)(Pt)) {
    const Pt v = mirror(V1);
    Plane.Line(v, mirror(points[1]));
    for (const Pt& p : points.subspan(2)) Plane.PathTo(mirror(p));
}
Pt Same(Pt p) { return p; }
Pt Both(Pt p) { return MirrorX(MirrorY(p)); }
void Branches(std::span<const Pt> points) {
    Quarter(points, Same);
    Quarter(points, MirrorX);
    Quarter(points, MirrorY);
    Quarter(points, Both);
}

// ---------------------------------------------------- construction 2
constexpr Pt O2 = {350, 510}, M2 = {380, 400};
constexpr double K2Slope = 13.0 / 15;
// The line l1 through M parallel to k1 (level, at M's y), from where it
// meets k2 to its right end.
constexpr double LevelLineLeftX = O2.x - (O2.y - M2.y) / K2Slope, LevelLineRightX = 660;
// The asymptotes as drawn: k1 level through O to x 750, k2 back from O to
// x 50; the line l2 through M parallel to k2, from the height of k2's end
// down to k1.
constexpr double K1EndX = 750, K2EndX = 50;
const Pt K1End = {K1EndX, O2.y}, K2End = PointAtX(O2, K2Slope, K2EndX);
const Pt L2Top = PointAtY(M2, K2Slope, K2End.y), L2Bottom = PointAtY(M2, K2Slope, O2.y);

struct RayRow {
    double f;
    Pt uNum, uIdx, vNum, vIdx, pNum;
};
// The rays of the pencil through O, from slot 1: each where it meets l1, as
// a share of l1 from its right end, and the places of its labels.
constexpr RayRow Rays[] = {{},
                           {0.06, {-6, -25}, {1, -16}, {-5, 5}, {3, 14}, {-3, -24}},
                           {0.26, {-6, -25}, {3, -16}, {-26, -15}, {-16, -6}, {-3, -24}},
                           {0.5, {-6, -25}, {2, -16}, {-26, -12}, {-17, -3}, {-3, -24}},
                           {0.7, {4, 4}, {13, 13}, {3, -21}, {12, -12}, {-3, -20}},
                           {0.79, {9, 4}, {17, 13}, {3, -21}, {12, -12}, {-3, -22}},
                           {0.84, {-11, 4}, {-3, 13}, {-10, 4}, {0, 13}, {-3, -22}}};
constexpr int RayCount = static_cast<int>(std::size(Rays)) - 1;
// The numbers the rays' points and the divisions are named by.
constexpr const char* Digits[] = {"0", "1", "2", "3", "4", "5", "6"};
static_assert(RayCount < static_cast<int>(std::size(Digits)));

// Ray k of the pencil through O: where it meets l1 (onL1) and l2 (onL2),
// and the hyperbola's point where the parallels to k2 through onL1 and to
// k1 through onL2 meet.
struct RayPoints {
    Pt onL1, onL2, point;
};
const std::array<RayPoints, RayCount + 1> RaysOfPencil = [] {
    std::array<RayPoints, RayCount + 1> rays{};
    for (int k = 1; k <= RayCount; ++k) {
        const RayRow& r = Rays[k];
        const Pt onL1 = {r.f * LevelLineLeftX + (1 - r.f) * LevelLineRightX, M2.y};
        const Pt onL2 = IntersectLines(M2, K2Slope, O2, (M2.y - O2.y) / (onL1.x - O2.x));
        rays[k] = {onL1, onL2, IntersectLines(onL1, K2Slope, onL2, 0)};
    }
    return rays;
}();

void RayStep(int k) {
    const RayRow& r = Rays[k];
    const Pt onL1 = RaysOfPencil[k].onL1, onL2 = RaysOfPencil[k].onL2;
    Select(ThickPen(Olive));
    Plane.Line(O2, k <= 3 ? onL1 : onL2);
    Select(ThinPen(Olive));
    Select(ColorBrush(White));
    Plane.Dots({O2}, 2);
    Ring(onL1);
    Ring(onL2);
    HyperbolaLabels(18, Regular, {{onL1, r.uNum.x, r.uNum.y, Digits[k]}, {onL2, r.vNum.x, r.vNum.y, Digits[k]}});
    HyperbolaLabels(14, Regular, {{onL1, r.uIdx.x, r.uIdx.y, "1"}, {onL2, r.vIdx.x, r.vIdx.y, "2"}});
}
void PointStep(int k) {
    const Pt onL1 = RaysOfPencil[k].onL1, onL2 = RaysOfPencil[k].onL2;
    Select(ThinPen(Red));
    Plane.Path({onL2, RaysOfPencil[k].point, onL1});
    Ring(onL1);
    Ring(onL2);
    Ring(RaysOfPencil[k].point);
    HyperbolaLabels(18, Regular, {{RaysOfPencil[k].point, Rays[k].pNum.x, Rays[k].pNum.y, Digits[k]}});
}

// ---------------------------------------------------- construction 3
constexpr Pt A3 = {350, 525}, M3 = {638, 327}, O3 = {92, 525};
// The axes through O as drawn: the level one from x 40 to 700, its name X
// below its right end; the upright one from 20 units below O up to y 325.
constexpr double XAxis3Left = 40, XAxis3Right = 700, YAxis3Below = 20, YAxis3Top = 325;
constexpr Pt XName3At = {XAxis3Right - 18, O3.y + 3};
// The corners of the rectangle ABMC: B below M on A's level, C above A on M's.
constexpr Pt B3 = {M3.x, A3.y}, C3 = {A3.x, M3.y};
// MC and MB each in five equal parts: division k of each, k = 1 to 4
// between the ends.
constexpr int Parts = 5;
constexpr double MCPart = (M3.x - C3.x) / Parts, MBPart = (B3.y - M3.y) / Parts;
static_assert(Parts <= static_cast<int>(std::size(Digits)));
Pt OnMC(int k) { return {M3.x - MCPart * k, M3.y}; }
Pt OnMB(int k) { return {M3.x, M3.y + MBPart * k}; }
// The hyperbola's point k: where the lines from A through division k of MC
// and from O through division k of MB meet.
const std::array<Pt, Parts> P3 = [] {
    std::array<Pt, Parts> points{};
    for (int k = 1; k < Parts; ++k) points[k] = IntersectLines(A3, Slope(A3, OnMC(k)), O3, Slope(O3, OnMB(k)));
    return points;
}();

// ---------------------------------------------------------- text pages
// The names (blue italic) stand 5 units after the words before them, their
// indices half a unit after them, 10 units lower (exponents 2 units
// higher); punctuation touches the run before.  The headings of the constructions are in this colour:
constexpr COLORREF Heading = OrchidText;

// The blue title and the plain lines of page 1, before its runs.
const TextLine Page1Title[] = {{300, 7, "Гипербола"}};
const TextLine Page1Lines[] = {
    {50, 30, "Гиперболой называется кривая, для которой разность расстояний от любой её точки"},
    {30, 50, "до двух данных точек (фокусов) есть величина постоянная. Если выбрать систему"},
};
const PageBlock Page1Runs[] = {{FixedHeight(23), BlueText, Page1Title},
                               {TwoLevelHeight(21, 19.5), BlackText, Page1Lines}};
// clang-format off
const SetLine Page1SetLines[] = {
    {50, 50, 75, BlueText, {{RunFont::Body, 0, "координат  XOY  так, чтобы фокусы имели координаты", 0, BlackText},
                        {RunFont::Italic, 5, "F"},
                        {RunFont::Index, 0.5, "1", 10},
                        {RunFont::Italic, 1, "(c, 0),"},
                        {RunFont::Italic, 5, "F"},
                        {RunFont::Index, 0.5, "2", 10},
                        {RunFont::Italic, 1, "(− c, 0)"},
                        {RunFont::Body, 1, ",  вершины", 0, BlackText}}},
    {30, 30, 97, BlueText, {{RunFont::Body, 0, "гиперболы будут в точках", 0, BlackText},
                        {RunFont::Italic, 5, "A"},
                        {RunFont::Index, 0.5, "1", 10},
                        {RunFont::Italic, 1, "(a, 0),"},
                        {RunFont::Italic, 5, "A"},
                        {RunFont::Index, 0.5, "2", 10},
                        {RunFont::Italic, 1, "(− a, 0)"},
                        {RunFont::Body, 1, ",  и для любой её точки", 0, BlackText},
                        {RunFont::Italic, 5, "M:"}}},
    {30, 30, 119, BlueText, {{RunFont::Italic, 0, "|MF"},
                         {RunFont::Index, 0.5, "1", 10},
                         {RunFont::Italic, 5, "− MF"},
                         {RunFont::Index, 0.5, "2", 10},
                         {RunFont::Italic, 1, "| = 2a"},
                         {RunFont::Body, 1, ".  Её уравнение:", 0, BlackText},
                         {RunFont::Italic, 5, "x"},
                         {RunFont::Index, 0.5, "2", -2},
                         {RunFont::Italic, 1, "/"},
                         {RunFont::Italic, 1, "a"},
                         {RunFont::Index, 0.5, "2", -2},
                         {RunFont::Italic, 5, "− y"},
                         {RunFont::Index, 0.5, "2", -2},
                         {RunFont::Italic, 1, "/"},
                         {RunFont::Italic, 1, "b"},
                         {RunFont::Index, 0.5, "2", -2},
                         {RunFont::Body, 5, "= 1 ("},
                         {RunFont::Italic, 1, "b"},
                         {RunFont::Index, 0.5, "2", -2},
                         {RunFont::Italic, 5, "= c"},
                         {RunFont::Index, 0.5, "2", -2},
                         {RunFont::Italic, 5, "− a"},
                         {RunFont::Index, 0.5, "2", -2},
                         {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page1 = {.height = TwoLevelHeight(21, 19.5),
                               .colour = BlackText,
                               .lines = {},
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .flowFonts = {.index = 15},
                               .setLines = Page1SetLines};
MORLIN_PAGE("7.15", Page1);

// clang-format off
const SetLine Page2SetLines[] = {
    {50, 50, 140, BlueText, {{RunFont::Italic, 0, "A"},
                         {RunFont::Index, 0.5, "1", 10},
                         {RunFont::Italic, 1, "A"},
                         {RunFont::Index, 0.5, "2", 10},
                         {RunFont::Body, 5, "– действительная ось гиперболы,", 0, BlackText},
                         {RunFont::Italic, 5, "|A"},
                         {RunFont::Index, 0.5, "1", 10},
                         {RunFont::Italic, 1, "A"},
                         {RunFont::Index, 0.5, "2", 10},
                         {RunFont::Italic, 1, "| = 2a,  a < c,"}}},
    {50, 50, 162, BlueText, {{RunFont::Italic, 0, "B"},
                         {RunFont::Index, 0.5, "1", 10},
                         {RunFont::Italic, 1, "B"},
                         {RunFont::Index, 0.5, "2", 10},
                         {RunFont::Body, 5, "– мнимая ось гиперболы,", 0, BlackText},
                         {RunFont::Italic, 5, "|B"},
                         {RunFont::Index, 0.5, "1", 10},
                         {RunFont::Italic, 1, "B"},
                         {RunFont::Index, 0.5, "2", 10},
                         {RunFont::Italic, 1, "| = 2b."}}},
    {50, 50, 185, BlueText, {{RunFont::Body, 0, "Диагонали", 0, BlackText},
                         {RunFont::Italic, 5, "k"},
                         {RunFont::Index, 0.5, "1", 10},
                         {RunFont::Italic, 1, ", k"},
                         {RunFont::Index, 0.5, "2", 10},
                         {RunFont::Body, 5, "являются асимптотами гиперболы.", 0, BlackText}}},
};
// clang-format on
const PageDescription Page2 = {.height = TwoLevelHeight(21, 19.5),
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .flowFonts = {.index = 15},
                               .setLines = Page2SetLines};
MORLIN_PAGE("7.15", Page2);

// clang-format off
const SetLine Page3SetLines[] = {
    {50, 50, 20, BlackText, {{RunFont::Body, 0, "Чтобы построить касательную в точке"},
                             {RunFont::Italic, 5, "M", 0, BlueText}}},
    {30, 30, 40, BlackText, {{RunFont::Body, 0, "гиперболы, достаточно точку"}, {RunFont::Italic, 5, "M", 0, BlueText}}},
    {30, 30, 60, BlueText, {{RunFont::Body, 0, "соединить с фокусами", 0, BlackText},
                        {RunFont::Italic, 5, "F"},
                        {RunFont::Index, 0.5, "1", 10},
                        {RunFont::Italic, 1, ", F"},
                        {RunFont::Index, 0.5, "2", 10},
                        {RunFont::Body, 1, ". Касательная", 0, BlackText}}},
    {30, 30, 82, BlueText, {{RunFont::Body, 0, "– биссектриса угла между", 0, BlackText},
                        {RunFont::Italic, 5, "M F"},
                        {RunFont::Index, 0.5, "1", 10},
                        {RunFont::Body, 5, "и", 0, BlackText},
                        {RunFont::Italic, 5, "M F"},
                        {RunFont::Index, 0.5, "2", 10},
                        {RunFont::Body, 1, ".", 0, BlackText}}},
    {50, 50, 102, BlackText, {{RunFont::Body, 0, "Нормаль перпендикулярна касательной."}}},
    {430, 430, 20, BlueText, {{RunFont::Body, 0, "Уравнение касательной в точке", 0, BlackText},
                          {RunFont::Italic, 5, "M (x"},
                          {RunFont::Index, 0.5, "0", 10},
                          {RunFont::Italic, 1, ", y"},
                          {RunFont::Index, 0.5, "0", 10},
                          {RunFont::Italic, 1, ")"},
                          {RunFont::Body, 2, ":", 0, BlackText}}},
    {500, 500, 42, BlueText, {{RunFont::Italic, 0, "x x"},
                          {RunFont::Index, 0.5, "0", 10},
                          {RunFont::Italic, 5, "/ a"},
                          {RunFont::Index, 0.5, "2", -2},
                          {RunFont::Italic, 5, "−  y y"},
                          {RunFont::Index, 0.5, "0", 10},
                          {RunFont::Italic, 5, "/ b"},
                          {RunFont::Index, 0.5, "2", -2},
                          {RunFont::Italic, 5, "="},
                          {RunFont::Body, 5, "1."}}},
};
// clang-format on
const PageDescription Page3 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .flowFonts = {.index = 15},
                               .setLines = Page3SetLines};
MORLIN_PAGE("7.15", Page3);

// clang-format off
const SetLine Page4SetLines[] = {
    {425, 425, 10, BlueText, {{RunFont::Body, 0, "Построение гиперболы по её асимптотам", 0, Heading},
                          {RunFont::Italic, 5, "k"},
                          {RunFont::Index, 0.5, "1", 10},
                          {RunFont::Italic, 1, ", k"},
                          {RunFont::Index, 0.5, "2", 10}}},
    {410, 410, 30, Heading, {{RunFont::Body, 0, "и точке гиперболы"}, {RunFont::Italic, 5, "M", 0, BlueText}}},
    {410, 410, 60, BlueText, {{RunFont::Body, 0, "1)"}}},
    {410, 410, 83, BlueText, {{RunFont::Body, 0, "2)"}}},
    {410, 410, 126, BlueText, {{RunFont::Body, 0, "3)"}}},
    {410, 410, 169, BlueText, {{RunFont::Body, 0, "4)"}}},
    {432, 432, 60, BlueText, {{RunFont::Body, 0, "через", 0, BlackText},
                          {RunFont::Italic, 5, "M"},
                          {RunFont::Body, 5, "проводят", 0, BlackText},
                          {RunFont::Italic, 5, "l"},
                          {RunFont::Index, 0.5, "1", 10},
                          {RunFont::Italic, 5, "|| k"},
                          {RunFont::Index, 0.5, "1", 10},
                          {RunFont::Italic, 1, ", l"},
                          {RunFont::Index, 0.5, "2", 10},
                          {RunFont::Italic, 5, "|| k"},
                          {RunFont::Index, 0.5, "2", 10},
                          {RunFont::Body, 1, ";", 0, BlackText}}},
    {432, 432, 83, BlackText, {{RunFont::Body, 0, "из центра"},
                               {RunFont::Italic, 5, "O", 0, BlueText},
                               {RunFont::Body, 5, "проводят пучок лучей,"}}},
    {432, 432, 103, BlueText, {{RunFont::Body, 0, "пересекающих прямые", 0, BlackText},
                           {RunFont::Italic, 5, "l"},
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Italic, 1, ", l"},
                           {RunFont::Index, 0.5, "2", 10},
                           {RunFont::Body, 1, ";", 0, BlackText}}},
    {432, 432, 126, BlueText, {{RunFont::Body, 0, "из точек", 0, BlackText},
                           {RunFont::Body, 5, "1"},
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Body, 1, ", 2"},
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Body, 1, "..."},
                           {RunFont::Body, 5, "и", 0, BlackText},
                           {RunFont::Body, 5, "1"},
                           {RunFont::Index, 0.5, "2", 10},
                           {RunFont::Body, 1, ", 2"},
                           {RunFont::Index, 0.5, "2", 10},
                           {RunFont::Body, 1, "..."}}},
    {432, 432, 146, BlueText, {{RunFont::Body, 0, "проводят параллели асимптотам", 0, BlackText},
                           {RunFont::Italic, 5, "k"},
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Italic, 1, ", k"},
                           {RunFont::Index, 0.5, "2", 10},
                           {RunFont::Body, 1, ";", 0, BlackText}}},
    {432, 432, 169, BlackText, {{RunFont::Body, 0, "точки пересечения этих прямых"}}},
    {432, 432, 189, BlackText, {{RunFont::Body, 0, "принадлежат гиперболе."}}},
};
// clang-format on
const PageDescription Page4 = {.height = TwoLevelHeight(21, 19.5),
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .flowFonts = {.index = 14},
                               .setLines = Page4SetLines};
MORLIN_PAGE("7.15", Page4);

// clang-format off
const SetLine Page5SetLines[] = {
    {425, 425, 10, Heading, {{RunFont::Body, 0, "Построение гиперболы по вершине"},
                             {RunFont::Italic, 5, "A", 0, BlueText},
                             {RunFont::Body, 1, ", направ-"}}},
    {410, 410, 30, Heading, {{RunFont::Body, 0, "лению действительной оси и точке гиперболы"},
                             {RunFont::Italic, 5, "M", 0, BlueText}}},
    {410, 410, 60, BlueText, {{RunFont::Body, 0, "1)"}}},
    {410, 410, 123, BlueText, {{RunFont::Body, 0, "2)"}}},
    {410, 410, 166, BlueText, {{RunFont::Body, 0, "3)"}}},
    {410, 410, 209, BlueText, {{RunFont::Body, 0, "4)"}}},
    {410, 410, 252, BlueText, {{RunFont::Body, 0, "5)"}}},
    {432, 432, 60, BlackText, {{RunFont::Body, 0, "из точки"},
                               {RunFont::Italic, 5, "M", 0, BlueText},
                               {RunFont::Body, 5, "опускают перпендикуляр на"}}},
    {432, 432, 100, BlackText, {{RunFont::Body, 0, "прямоугольник"},
                                {RunFont::Italic, 5, "M B A C", 0, BlueText},
                                {RunFont::Body, 1, ";"}}},
    {432, 432, 123, BlackText, {{RunFont::Body, 0, "отрезки"},
                                {RunFont::Italic, 5, "M B", 0, BlueText},
                                {RunFont::Body, 5, "и"},
                                {RunFont::Italic, 5, "M C", 0, BlueText},
                                {RunFont::Body, 5, "делят на"}}},
    {432, 432, 186, BlackText, {{RunFont::Body, 0, "точку"},
                                {RunFont::Italic, 5, "B',  |B'A| = |BA|", 0, BlueText},
                                {RunFont::Body, 1, ";"}}},
    {432, 432, 209, BlackText, {{RunFont::Body, 0, "из"},
                                {RunFont::Italic, 5, "B'", 0, BlueText},
                                {RunFont::Body, 5, "проводят два пучка лучей"}}},
    {432, 432, 229, BlackText, {{RunFont::Body, 0, "к точкам деления"},
                                {RunFont::Italic, 5, "M B", 0, BlueText},
                                {RunFont::Body, 5, "и"},
                                {RunFont::Italic, 5, "M C", 0, BlueText},
                                {RunFont::Body, 1, ";"}}},
    {432, 432, 80, BlackText, {{RunFont::Body, 0, "действительную ось и строят"}}},
    {432, 432, 143, BlackText, {{RunFont::Body, 0, "одинаковое число равных частей;"}}},
    {432, 432, 166, BlackText, {{RunFont::Body, 0, "на действительной оси отмечают"}}},
    {432, 432, 252, BlackText, {{RunFont::Body, 0, "точки пересечения соответствующих"}}},
    {432, 432, 272, BlackText, {{RunFont::Body, 0, "лучей принадлежат гиперболе."}}},
};
// clang-format on
const PageDescription Page5 = {.height = TwoLevelHeight(21, 19.5),
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .flowFonts = {.index = 15},
                               .setLines = Page5SetLines};
MORLIN_PAGE("7.15", Page5);

}  // namespace

void Text7_15Page1() { PrintPage(Page1); }

void Text7_15Page2() { PrintPage(Page2); }

void Text7_15Page3() { PrintPage(Page3); }

void Text7_15Page4() { PrintPage(Page4); }

void Text7_15Page5() { PrintPage(Page5); }

namespace {

void Foci() {
    SetCaption("    7.15  Гипербола");
    Plane.RedDot(F1);
    Plane.RedDot(F2);
    FociLabels();
    Text7_15Page1();
}

void FocalDistance() {
    Axes1(false);
    Dimension(F1, FocalDimensionY);
    Plane.RedDot(F1);
    Plane.RedDot(F2);
    HyperbolaLabels(18, Italic, {{O1, 6, 3, "O"}, {O1, 45, 106, "c"}});
    AxisNames();
}

void Vertices() {
    Dimension(V1, VertexDimensionY);
    Ring(V1);
    Ring(V2);
    HyperbolaLabels(18, Italic, {{O1, 35, 66, "a"}});
    HyperbolaVertexLabels();
}

void FirstFocalPoint() {
    FocalConstruction(1);
    Ring(CoarsePoints[1]);
    FocalLabels(1);
}

// A press a FocalPoints: the construction again with the points 1 to n,
// one more a press (FirstFocalPoint drew point 1).
void FocalPoints() {
    const int n = StepRepeat() + 2;
    ClearScreen();
    Axes1(false);
    Dimension(F1, FocalDimensionY);
    Dimension(V1, VertexDimensionY);
    Plane.RedDot(F1);
    Plane.RedDot(F2);
    Ring(V1);
    Ring(V2);
    FocalConstruction(n);
    for (int i = 1; i <= n; ++i) Ring(CoarsePoints[i]);
    FociLabels();
    HyperbolaLabels(18, Italic, {{O1, 6, 3, "O"}, {O1, 45, 106, "c"}, {O1, 35, 66, "a"}});
    AxisNames();
    HyperbolaVertexLabels();
    FocalLabels(n);
    Text7_15Page1();
}

void FirstQuarter() {
    Select(ThickPen(DarkBlue));
    Quarter(CoarsePoints, Same);
    Ring(V1);
    for (const Pt& p : std::span(CoarsePoints).subspan(1)) Ring(p);
}

void SecondQuarter() {
    Select(ThickPen(DarkBlue));
    Quarter(CoarsePoints, MirrorX);
    Ring(V1);
}

void OtherQuarters() {
    Select(ThickPen(DarkBlue));
    Quarter(CoarsePoints, MirrorY);
    Quarter(CoarsePoints, Both);
    Ring(V2);
}

void Hyperbola() {
    ClearScreen();
    Axes1(true);
    Select(ThickPen(DarkBlue));
    Branches(CoarsePoints);
    Select(ThickPen(Teal));
    Plane.Line(V1, V2);
    Plane.RedDot(F1);
    Plane.RedDot(F2);
    Ring(V1);
    Ring(V2);
    FociLabels();
    HyperbolaVertexLabels();
    AxisNames();
    HyperbolaLabels(18, Italic, {{O1, 5, 13, "O"}, {O1, 35, -20, "a"}});
    Text7_15Page1();
    Text7_15Page2();
}

void ImaginaryAxis() {
    const Pt b1 = {O1.x, O1.y - SemiAxisB}, b2 = {O1.x, O1.y + SemiAxisB};
    Select(DottedPen(Red));
    Plane.EllipseOutline(O1, HalfFocalDistance, HalfFocalDistance);
    Select(ThinPen(DarkBlue));
    // The rectangle of the axes 2a and 2b about O.
    Plane.Line(Pt{V1.x, b1.y}, Pt{V1.x, b2.y});
    for (Pt p : {Pt{V2.x, b2.y}, Pt{V2.x, b1.y}, Pt{V1.x, b1.y}}) Plane.PathTo(p);
    Select(ThickPen(Teal));
    Plane.Line(b1, b2);
    Ring(V1);
    Ring(V2);
    Ring(b1, 2);
    Ring(b2, 2);
    HyperbolaLabels(18, Italic, {{b1, 6, -24, "B"}, {b2, 6, 4, "B"}, {O1, 6, -42, "b"}});
    HyperbolaLabels(14, Regular, {{b1, 16, -14, "1"}, {b2, 16, 14, "2"}});
}

// The asymptotes k1 and k2 of slopes -+b/a through O, drawn across the
// branches: from 5 units short of the last focal point's x (k1) and 8 short
// of its mirror image's (k2) to their images in O.
constexpr double K1ShortOfLastPoint = 5, K2ShortOfLastPoint = 8;

void Asymptotes() {
    const double x7 = CoarsePoints[FocalPointCount].x, k = SemiAxisB / SemiAxisA;
    const Pt s1 = {x7 - K1ShortOfLastPoint, O1.y - (x7 - K1ShortOfLastPoint - O1.x) * k};
    const double s2x = 2 * O1.x - x7 + K2ShortOfLastPoint;
    const Pt s2 = {s2x, O1.y - (O1.x - s2x) * k};
    Select(ThickPen(Teal));
    Plane.Line(s1, Both(s1));
    Plane.Line(s2, Both(s2));
    Select(ThinPen(Teal));
    Plane.Dots({O1}, 2);
    HyperbolaLabels(18, Italic, {{s1, -67, 15, "k"}, {s2, 48, 15, "k"}});
    HyperbolaLabels(14, Regular, {{s1, -58, 24, "1"}, {s2, 55, 24, "2"}});
}

void BranchesAndPointM() {
    ClearScreen();
    Axes1(false);
    Plane.RedDot(F1);
    Plane.RedDot(F2);
    Select(ThickPen(DarkBlue));
    Branches(BranchPoints);
    Ring(PointM);
    FociLabels();
    HyperbolaLabels(18, Italic, {{PointM, 12, -8, "M"}});
    AxisNames();
    Text7_15Page3();
}

void FocalRadii() {
    Select(ThinPen(Red));
    Plane.Path({F1, PointM, F2});
    Ring(PointM);
}

void TangentAtM() {
    Select(ThickPen(Teal));
    Plane.Line(Tangent.n, Tangent.nPrime);
    Ring(PointM);
}

void Normal() {
    const Pt m = PointM;
    const double s = Slope(Tangent.n, Tangent.nPrime);
    // The normal is drawn 90 units each side of M; its right-angle mark has
    // sides of 13.
    const double normalHalfLength = 90, rightAngleMarkSide = 13;
    const Crossings normalEnds = PointsAlong(m, -1 / s, normalHalfLength);
    Select(ThickPen(Teal));
    Plane.Line(normalEnds.a, normalEnds.b);
    Ring(m);
    const Pt w1 = PointsAlong(m, -1 / s, rightAngleMarkSide).a;
    const Pt w2 = PointsAlong(m, s, rightAngleMarkSide).b;
    const Pt w3 = PointsAlong(w1, s, rightAngleMarkSide).b;
    Select(ThinPen(Black));
    Plane.Path({w1, w3, w2});
    Select(ColorBrush(Black));
    Plane.Dots({Midpoint(w1, w2)}, 2);
}

void GivenAsymptotes() {
    ClearScreen();
    Select(ThinPen(Black));
    Plane.Line(O2, K1End);
    Plane.Line(O2, K2End);
    Plane.RedDot(M2);
    Select(ThinPen(Olive));
    Select(ColorBrush(White));
    Plane.Dots({O2}, 2);
    HyperbolaLabels(19, Italic, {{K1End, -10, 4, "k"}, {K2End, -12, 5, "k"}, {M2, 0, -22, "M"}, {O2, -6, 4, "O"}});
    HyperbolaLabels(14, Regular, {{K1End, -2, 14, "1"}, {K2End, -3, 15, "2"}});
    Text7_15Page4();
}

void GivenLines() {
    Select(ThickPen(Teal));
    Plane.Line(Pt{LevelLineLeftX, M2.y}, Pt{LevelLineRightX, M2.y});
    Plane.Line(L2Top, L2Bottom);
    Plane.RedDot(M2);
    HyperbolaLabels(19, Italic, {{Pt{LevelLineRightX, M2.y}, 0, -25, "l"}, {L2Top + Pt{10, -20}, 0, 0, "l"}});
    HyperbolaLabels(14, Regular, {{Pt{LevelLineRightX, M2.y}, 6, -15, "1"}, {L2Top + Pt{16, -10}, 0, 0, "2"}});
}

void AsymptoteBranch() {
    Select(ThickPen(DarkBlue));
    Plane.Line(RaysOfPencil[1].point, RaysOfPencil[2].point);
    for (Pt p : {RaysOfPencil[3].point, M2, RaysOfPencil[4].point, RaysOfPencil[5].point, RaysOfPencil[6].point})
        Plane.PathTo(p);
    for (int k = 1; k <= RayCount; ++k) Ring(RaysOfPencil[k].point);
    Plane.RedDot(M2);
}

void GivenPointAndAxes() {
    ClearScreen();
    Select(DashDotPen(Black));
    Plane.Line(Pt{XAxis3Left, O3.y}, Pt{XAxis3Right, O3.y});
    Plane.Line(Pt{O3.x, O3.y + YAxis3Below}, Pt{O3.x, YAxis3Top});
    Plane.RedDot(A3);
    Plane.RedDot(M3);
    HyperbolaLabels(18, Italic, {{A3, -3, 3, "A"}, {O3, 6, 3, "O"}, {M3, 9, -10, "M"}});
    HyperbolaLabels(18, Regular, {{O3, -18, -190, "Y"}, {XName3At, 0, 0, "X"}});
    Text7_15Page5();
}

void RaysFromM() {
    Select(ThickPen(Teal));
    Plane.Line(M3, B3);
    Plane.Line(M3, C3);
    Select(DottedPen(Blue));
    Plane.PathTo(A3);
    Plane.RedDot(A3);
    Plane.RedDot(M3);
    Ring(B3, 2);
    Ring(C3, 2);
    HyperbolaLabels(18, Italic, {{B3, -3, 3, "B"}, {C3, -18, -10, "C"}});
}

void RayDivisions() {
    static const char* const Primed[Parts] = {"", "1'", "2'", "3'", "4'"};
    for (int k = 1; k < Parts; ++k) {
        Ring(OnMC(k));
        Ring(OnMB(k));
    }
    for (int k = 1; k < Parts; ++k) {
        HyperbolaLabels(17, Regular, {{OnMB(k), 8, -9, Primed[k]}, {OnMC(k), -3, -20, Digits[k]}});
    }
}

void PointBranch() {
    Select(ThickPen(DarkBlue));
    Plane.Line(A3, P3[Parts - 1]);
    for (int k = Parts - 2; k >= 1; --k) Plane.PathTo(P3[k]);
    Plane.PathTo(M3);
    Plane.RedDot(A3);
    Plane.RedDot(M3);
    for (int k = 1; k < Parts; ++k) Plane.RedDot(P3[k]);
}

// Presses in pairs, one pair a ray: the ray of the pencil through O, then
// its point.
void Ray() { RayStep(StepRepeat() + 1); }
void RayPoint() { PointStep(StepRepeat() + 1); }

// Presses in pairs, one pair a division: the lines from A and O through
// division k, then their meeting point.
void DivisionLines() {
    const int k = StepRepeat() + 1;
    Select(ThickPen(Olive));
    Plane.Line(A3, OnMC(k));
    Plane.Line(O3, OnMB(k));
    Plane.RedDot(A3);
    Ring(OnMC(k));
    Ring(OnMB(k));
}
void DivisionMeet() {
    const int k = StepRepeat() + 1;
    Plane.RedDot(P3[k]);
}

// clang-format off
constexpr StepRoutine Steps[] = {
    Foci, FocalDistance, Vertices, FirstFocalPoint, FocalPoints, FocalPoints, FocalPoints,
    FocalPoints, FocalPoints, FocalPoints, FirstQuarter, SecondQuarter, OtherQuarters,
    Hyperbola, ImaginaryAxis, Asymptotes, BranchesAndPointM, FocalRadii, TangentAtM, Normal, GivenAsymptotes,
    GivenLines, Ray, RayPoint, Ray, RayPoint, Ray, RayPoint, Ray, RayPoint, Ray, RayPoint, Ray,
    RayPoint, AsymptoteBranch, GivenPointAndAxes, RaysFromM, RayDivisions, DivisionLines,
    DivisionMeet, DivisionLines, DivisionMeet, DivisionLines, DivisionMeet, DivisionLines,
    DivisionMeet, PointBranch
};
// clang-format on

// The presses of the repeated steps are the entries of their tables: one a
// focal point, a pair a ray, a pair a division.
constexpr int EntriesOf(StepRoutine step) {
    int n = 0;
    for (StepRoutine s : Steps) n += s == step;
    return n;
}
static_assert(EntriesOf(FirstFocalPoint) + EntriesOf(FocalPoints) == FocalPointCount);
static_assert(EntriesOf(Ray) == RayCount && EntriesOf(RayPoint) == RayCount);
static_assert(EntriesOf(DivisionLines) == Parts - 1 && EntriesOf(DivisionMeet) == Parts - 1);

}  // namespace

void Illustration7_15() { RunStep(Steps); }
