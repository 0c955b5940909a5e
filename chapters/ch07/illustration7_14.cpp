// Illustration 7.14: the parabola.  Its definition by focus and directrix
// with the point construction, the tangent and the normal (steps 0-9); the
// focus and the directrix found from the vertex, the axis and a point
// (10-16); the points from the vertex, the axis and a point by dividing two
// segments into 5, 6 and 25 parts (17-26); the parabola touching two lines
// as the envelope of its tangents (27-30).  Design units, drawn through the
// parabola's Drawing.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

short ParabolaFrame = 0;
short ParabolaDivisions = 0;

namespace {


// Construction 1 and 2.
double Ox, AxisY, FocusX, DirectrixX, PointSpacing, VertexToDirectrix;
double SlopeOfTangent;
Pt FocusDirectrixPoints[160];  // points of the parabola of construction 1

// Construction 3 and 4.
Pt FirstSegmentDivisions[30], SecondSegmentDivisions[30], ParabolaPointsR[30];
Pt Kept[6];  // the six-part construction's points, whole design units
// A point cut to whole design units, each coordinate towards zero.
Pt WholeUnits(Pt p) { return {std::trunc(p.x), std::trunc(p.y)}; }
// The focus F on the axis of the construction in force.
Pt Focus() { return {FocusX, AxisY}; }
// The axis X of the construction from the vertex O and a point M, and its
// point at x.
constexpr double XAxisY = 430;
Pt OnXAxis(double x) { return {x, XAxisY}; }

// The constructions are drawn through Parabola; the names, numerals and the
// boxes that wipe them stand at the whole device pixels of their design
// places (Letters).
// The named points of constructions 1 and 2 (by the focus and the
// directrix), in the plane of the drawing.
namespace ByFocus {
enum : int { M, D, K, TangentEnd, NormalEnd1, NormalEnd2, A, B, C, PointCount };
PointTable<PointCount> P;
}  // namespace ByFocus
const View Parabola(DesignUnits, ByFocus::P, Projection::Plan);
const View Letters(DesignUnitsOnPixels, ByFocus::P, Projection::Plan);
using namespace ByFocus;
// The named points of constructions 3 and 4 (by divided segments): the
// vertex, the point B3 and the end of the y axis.
namespace ByDivisions {
enum : int { Vertex, B3, YAxisEnd, PointCount };
PointTable<PointCount> P;
}  // namespace ByDivisions
const View Divided(DesignUnits, ByDivisions::P, Projection::Plan);
using ByDivisions::Vertex, ByDivisions::B3, ByDivisions::YAxisEnd;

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

// The point of the line through v of slope k at distance 13 on the side of
// the smaller (side 0) or larger x.
Pt At13(Pt v, double k, int side) {
    const Crossings alongK = PointsAlong(v, k, 13);
    return side == 0 ? Pt{alongK.a.x, alongK.a.y} : Pt{alongK.b.x, alongK.b.y};
}
// The corners of the right-angle sign at v between the directions (ku, su)
// and (kw, sw), its dot midway between the ends of its sides.
RightAngleCorners CornersOf13(Pt v, double ku, int su, double kw, int sw) {
    const Pt u = At13(v, ku, su), w = At13(v, kw, sw);
    const Pt z = At13(u, kw, sw);
    return {u, z, w, Midpoint(u, w)};
}

// The points of the parabola of focus FocusX and directrix DirectrixX on the
// axis AxisY:
// point i at x = Ox + (i + 1) h.
void ParabolaPoints(int count, double h) {
    for (int i = 0; i < count; ++i) {
        const double x = Ox + (i + 1) * h;
        const double rho = (Ox - DirectrixX) + (i + 1) * h;
        FocusDirectrixPoints[i] = {x, AxisY - ClampedRoot(rho * rho - (x - FocusX) * (x - FocusX))};
    }
}
void ParabolaLine(int count, bool mirrored) {
    const Pt o = {Ox, AxisY};
    auto at = [&](int i) {
        return mirrored ? Pt{FocusDirectrixPoints[i].x, 2 * AxisY - FocusDirectrixPoints[i].y}
                        : FocusDirectrixPoints[i];
    };
    Parabola.Line(o, at(0));
    for (int i = 1; i < count; ++i) Parabola.PathTo(at(i));
}

// Step 3's labels of point i: two red "R" at the point plus these offsets.
const double RLabels[9][4] = {{-36, -19, 18, 18},  {-32, -19, 8, 25},   {-40, -19, -2, 35},
                              {-55, -19, -12, 45}, {-65, -19, -23, 55}, {-75, -19, -32, 60},
                              {-85, -19, -45, 70}, {-95, -19, -50, 70}, {-100, -19, -53, 70}};
void EraseLabel(double x, double y) {
    Select(ThinPen(White));
    Letters.Rectangle({x - 1, y}, {x + 10, y + 15});
}
void EraseRLabels(int i) {
    EraseLabel(FocusDirectrixPoints[i].x + RLabels[i][0], FocusDirectrixPoints[i].y + RLabels[i][1]);
    EraseLabel(FocusDirectrixPoints[i].x + RLabels[i][2], FocusDirectrixPoints[i].y + RLabels[i][3]);
}

// Construction 3 with n parts: the division points of OB and MB and the
// points R_i where the ray O Q_i meets the parallel to the axis through
// P_(n - i).
constexpr double AxisSlope = -0.25;
void Divide3(int n) {
    ParabolaDivisions = static_cast<short>(n);
    for (int j = 1; j < n; ++j) {
        FirstSegmentDivisions[j] = PointAt(Divided.Stored(Vertex), Divided.Stored(B3), static_cast<double>(j) / n);
        SecondSegmentDivisions[j] = PointAt(Parabola.Stored(M), Divided.Stored(B3), static_cast<double>(j) / n);
    }
}
void PointR(int i) {
    const int n = ParabolaDivisions;
    ParabolaPointsR[i] = IntersectLines(Divided.Stored(Vertex),
                                        Slope(Divided.Stored(Vertex), SecondSegmentDivisions[i]),
                                        {FirstSegmentDivisions[n - i].x, FirstSegmentDivisions[n - i].y}, AxisSlope);
}
void Curve3() {
    const int n = ParabolaDivisions;
    Parabola.Line(Divided.Stored(Vertex), ParabolaPointsR[n - 1]);
    for (int i = n - 2; i >= 1; --i) Parabola.PathTo(ParabolaPointsR[i]);
    Parabola.PathTo(Parabola.Stored(M));
}
void Scene3(bool withYAxis) {
    Select(ThinPen(Black));
    Parabola.Line({60, 550}, {580, 420});
    if (withYAxis) {
        Select(ThinPen(DarkBlue));
        Parabola.Line(Divided.Stored(Vertex), Divided.Stored(YAxisEnd));
        Parabola.Line(Divided.Stored(B3), Parabola.Stored(M));
    }
}
// The numerals of the division points: from the vertex on OB, from B on MB.
void DivisionNumerals(int n) {
    for (int j = 1; j < n; ++j) Numeral(FirstSegmentDivisions[j], -16, -8, j);
    for (int j = 1; j < n; ++j) Numeral(SecondSegmentDivisions[j], -12, -19, n - j);
}
void DivisionMarks(int n) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 1; j < n; ++j) Parabola.Dot(FirstSegmentDivisions[j]);
    for (int j = 1; j < n; ++j) Parabola.Dot(SecondSegmentDivisions[j]);
}
// The key frame of the rays: ray i of n with its parallel and its point.
void RayFrame(int i, const double (*offsets)[2]) {
    const int n = ParabolaDivisions;
    PointR(i);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Parabola.Line(FirstSegmentDivisions[n - i], ParabolaPointsR[i]);
    Parabola.Line(SecondSegmentDivisions[i], Divided.Stored(Vertex));
    Parabola.Dot(FirstSegmentDivisions[n - i]);
    Parabola.Dot(SecondSegmentDivisions[i]);
    Select(ThinPen(Red));
    Parabola.Dot(ParabolaPointsR[i]);
    SelectTextColour(RedText);
    Numeral(ParabolaPointsR[i], offsets[i][0], offsets[i][1], n - i);
}

// Construction 4: the tangents P_j Q_j of n parts.
constexpr Pt E1 = {128, 500}, E2 = {588, 86}, C4 = {450, 500};
Pt A4, B4;
void Divide4(int n) {
    ParabolaDivisions = static_cast<short>(n);
    for (int j = 1; j < n; ++j) {
        FirstSegmentDivisions[j] = PointAt(A4, C4, static_cast<double>(j) / n);
        SecondSegmentDivisions[j] = PointAt(C4, B4, static_cast<double>(j) / n);
    }
}

// ---------------------------------------------------------- text pages
// The names stand 5 units after the words before them; the exponent of y²
// is 15 pixels high on every client.
// The fixed start of the pages: the blue title, then the plain lines in
// black, before the runs with names in them.
constexpr Banded BodyText = TwoLevelHeight(21, 19.5);

const TextLine Page1Title[] = {{560, 15, "Парабола"}};
const TextLine Page1Lines[] = {{430, 40, "Параболой называется кривая, все точки"}};
const PageBlock Page1Runs[] = {{FixedHeight(23), BlueText, Page1Title}, {BodyText, BlackText, Page1Lines}};
// clang-format off
const SetLine Page1SetLines[] = {
    {410, 410, 60, BlackText, {{RunFont::Body, 0, "которой равноудалены от прямой"},
                               {RunFont::Italic, 5, "d", 0, BlueText},
                               {RunFont::Body, 5, "(директ-"}}},
    {410, 410, 80, BlackText, {{RunFont::Body, 0, "рисы) и от точки"},
                               {RunFont::Italic, 5, "F", 0, BlueText},
                               {RunFont::Body, 5, "(фокуса)."}}},
};
// clang-format on
const PageDescription Page1 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = {},
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
MORLIN_PAGE("7.14", Page1);

const TextLine Page2Title[] = {{560, 15, "Парабола"}};
const TextLine Page2Lines[] = {
    {430, 100, "Если оси координат  X, Y  провести через"},
    {410, 140, "уравнение параболы в виде"},
};
const PageBlock Page2Runs[] = {{FixedHeight(23), BlueText, Page2Title}, {BodyText, BlackText, Page2Lines}};
// clang-format off
const SetLine Page2SetLines[] = {
    {410, 410, 120, BlackText, {{RunFont::Body, 0, "вершину"},
                                {RunFont::Italic, 5, "O", 0, BlueText},
                                {RunFont::Body, 5, "параболы  и  её  фокус"},
                                {RunFont::Italic, 5, "F", 0, BlueText},
                                {RunFont::Body, 1, ",  получим"}}},
    {550, 550, 165, BlueText, {{RunFont::Italic, 0, "y"},
                           {SetFont(ConstantHeight(15), Times, Regular), 1, "2", -2},
                           {RunFont::Italic, 3, "= 2 p x,"}}},
    {410, 410, 187, BlackText, {{RunFont::Body, 0, "где"},
                                {RunFont::Italic, 5, "p", 0, BlueText},
                                {RunFont::Body, 5, "– расстояние от фокуса до директрисы."}}},
};
// clang-format on
const PageDescription Page2 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = {},
                               .runs = Page2Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("7.14", Page2);

const TextLine Page4Title[] = {{425, 15, "Построение касательной в точке параболы"}};
const TextLine Page4Lines[] = {{410, 65, "Касательная к параболе параллельна бис-"}};
const PageBlock Page4Runs[] = {{TwoLevelHeight(23, 21.5), BlueText, Page4Title}, {BodyText, BlackText, Page4Lines}};
// clang-format off
const SetLine Page4SetLines[] = {
    {430, 430, 45, BlackText, {{RunFont::Body, 0, "Соединим точку"},
                               {RunFont::Italic, 5, "M", 0, BlueText},
                               {RunFont::Body, 5, "параболы с её фокусом."}}},
    {410, 410, 85, BlackText, {{RunFont::Body, 0, "сектрисе угла между отрезком"},
                               {RunFont::Italic, 5, "MF", 0, BlueText},
                               {RunFont::Body, 5, "и осью  X."}}},
    {410, 410, 105, BlackText, {{RunFont::Body, 0, "Нормаль в точке"},
                                {RunFont::Italic, 5, "M", 0, BlueText},
                                {RunFont::Body, 5, "перпендикулярна к ней."}}},
};
// clang-format on
const PageDescription Page4 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = {},
                               .runs = Page4Runs,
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
    {25, 25, 40, BlackText, {{RunFont::Body, 0, "вершине"},
                             {RunFont::Italic, 5, "O", 0, BlueText},
                             {RunFont::Body, 1, ", оси  X  и точке"},
                             {RunFont::Italic, 5, "M", 0, BlueText},
                             {RunFont::Body, 1, ":"}}},
    {25, 25, 60, BlackText, {{RunFont::Body, 0, "1)  через вершину"},
                             {RunFont::Italic, 5, "O", 0, BlueText},
                             {RunFont::Body, 5, "проводят ось  Y  и"}}},
    {25, 25, 85, BlackText, {{RunFont::Body, 0, "из точки"},
                             {RunFont::Italic, 5, "M", 0, BlueText},
                             {RunFont::Body, 5, "опускают  на  неё перпен-"}}},
    {47, 47, 105, BlackText, {{RunFont::Body, 0, "дикуляр"},
                              {RunFont::Italic, 5, "MB", 0, BlueText},
                              {RunFont::Body, 1, ";"}}},
    {25, 25, 125, BlackText, {{RunFont::Body, 0, "2)  делят отрезок"},
                              {RunFont::Italic, 5, "OB", 0, BlueText},
                              {RunFont::Body, 5, "на"},
                              {RunFont::Italic, 5, "N", 0, BlueText},
                              {RunFont::Body, 5, "равных  частей  и  на"}}},
    {47, 47, 145, BlackText, {{RunFont::Body, 0, "столько же частей – отрезок"},
                              {RunFont::Italic, 5, "MB", 0, BlueText},
                              {RunFont::Body, 1, ";"}}},
    {434, 434, 20, BlackText, {{RunFont::Body, 0, "3)  из вершины"},
                               {RunFont::Italic, 5, "O", 0, BlueText},
                               {RunFont::Body, 5, "проводят лучи к"}}},
    {456, 456, 40, BlackText, {{RunFont::Body, 0, "точкам деления"},
                               {RunFont::Italic, 5, "MB", 0, BlueText},
                               {RunFont::Body, 1, ", а из точек"}}},
    {456, 456, 60, BlackText, {{RunFont::Body, 0, "деления"},
                               {RunFont::Italic, 5, "OB", 0, BlueText},
                               {RunFont::Body, 5, "– параллели оси  X;"}}},
    {434, 434, 80, BlackText, {{RunFont::Body, 0, "4)  последовательно отмечают пересечение луча"}}},
    {456, 456, 100, BlackText, {{RunFont::Body, 0, "и прямой: получают ряд точек"}}},
    {456, 456, 120, BlackText, {{RunFont::Body, 0, "параболы."}}},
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
    {45, 45, 20, BlackText, {{RunFont::Body, 0, "Если известны вершина"},
                             {RunFont::Italic, 5, "O", 0, BlueText},
                             {RunFont::Body, 1, ", точка"}}},
    {25, 25, 40, BlackText, {{RunFont::Body, 0, "параболы"},
                             {RunFont::Italic, 5, "M", 0, BlueText},
                             {RunFont::Body, 5, "и направление оси  X,  то"}}},
    {25, 25, 60, BlackText, {{RunFont::Body, 0, "директрису и фокус можно найти"}}},
    {25, 25, 80, BlackText, {{RunFont::Body, 0, "следующим образом:"}}},
    {430, 430, 20, BlueText, {{RunFont::Body, 0, "1)"}}},
    {430, 430, 40, BlueText, {{RunFont::Body, 0, "2)"}}},
    {430, 430, 120, BlueText, {{RunFont::Body, 0, "3)"}}},
    {430, 430, 160, BlueText, {{RunFont::Body, 0, "4)"}}},
    {430, 430, 200, BlueText, {{RunFont::Body, 0, "5)"}}},
    {452, 452, 20, BlackText, {{RunFont::Body, 0, "проводим ось  Y;"}}},
    {452, 452, 200, BlackText, {{RunFont::Body, 0, "проводим директрису."}}},
    {452, 452, 40, BlackText, {{RunFont::Body, 0, "расстояние от точки"},
                               {RunFont::Italic, 5, "M", 0, BlueText},
                               {RunFont::Body, 5, "до оси  Y"}}},
    {452, 452, 60, BlackText, {{RunFont::Body, 0, "откладываем по оси  X  от"},
                               {RunFont::Italic, 5, "O", 0, BlueText},
                               {RunFont::Body, 1, ", получая"}}},
    {452, 452, 80, BlackText, {{RunFont::Body, 0, "точку"},
                               {RunFont::Italic, 5, "B", 0, BlueText},
                               {RunFont::Body, 1, ";"},
                               {RunFont::Italic, 5, "MB", 0, BlueText},
                               {RunFont::Body, 5, "– касательная"}}},
    {452, 452, 100, BlackText, {{RunFont::Body, 0, "к параболе в точке"},
                                {RunFont::Italic, 5, "M", 0, BlueText},
                                {RunFont::Body, 1, ";"}}},
    {452, 452, 120, BlackText, {{RunFont::Body, 0, "отмечаем точку"},
                                {RunFont::Italic, 5, "C", 0, BlueText},
                                {RunFont::Body, 5, "пересечения"}}},
    {452, 452, 140, BlackText, {{RunFont::Body, 0, "касательной"},
                                {RunFont::Italic, 5, "MB", 0, BlueText},
                                {RunFont::Body, 5, "с осью  Y;"}}},
    {452, 452, 160, BlueText, {{RunFont::Body, 0, "восставляем", 0, BlackText},
                           {RunFont::Italic, 5, "CF"},
                           {RunFont::SymbolBody, 5, "^"},
                           {RunFont::Italic, 5, "MB"},
                           {RunFont::Body, 1, ",", 0, BlackText}}},
    {452, 452, 180, BlackText, {{RunFont::Body, 0, "находим фокус"},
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
    {50, 50, 20, BlackText, {{RunFont::Body, 0, "Параболу, касающуюся в точках"},
                             {RunFont::Italic, 5, "A, B", 0, BlueText}}},
    {30, 30, 40, BlackText, {{RunFont::Body, 0, "двух прямых, пересекающихся в точке"},
                             {RunFont::Italic, 5, "C", 0, BlueText},
                             {RunFont::Body, 1, ", строят так:"}}},
    {50, 50, 65, BlackText, {{RunFont::Body, 0, "1)  отрезки"},
                             {RunFont::Italic, 5, "AC", 0, BlueText},
                             {RunFont::Body, 5, "и"},
                             {RunFont::Italic, 5, "CB", 0, BlueText},
                             {RunFont::Body, 5, "делят на одинаковое"}}},
    {50, 50, 145, BlackText, {{RunFont::Body, 0, "3)  через"},
                              {RunFont::Italic, 5, "A, B", 0, BlueText},
                              {RunFont::Body, 5, "проводят огибающую"}}},
    {72, 72, 85, BlackText, {{RunFont::Body, 0, "число равных частей;"}}},
    {50, 50, 105, BlackText, {{RunFont::Body, 0, "2)  соединяют соответствующие точки"}}},
    {72, 72, 125, BlackText, {{RunFont::Body, 0, "деления – получают семейство касательных;"}}},
    {72, 72, 165, BlackText, {{RunFont::Body, 0, "семейства отрезков."}}},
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

void ParabolaDefined() {
    SetCaption("    7.14  Парабола");
    Ox = 175;
    AxisY = 400;
    const double s = Slope({2 * Ox - 375, AxisY}, {375, 225});
    const Pt fOnAxis = IntersectLines({Ox, 225 + s * (Ox - 375)}, -1 / s, {0, AxisY}, 0);
    FocusX = fOnAxis.x;
    DirectrixX = 2 * Ox - FocusX;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Parabola.Dot(Focus());
    Select(ThickPen(Red));
    Parabola.Line({DirectrixX, 212.5}, {DirectrixX, 540});
    SelectTextColour(RedText);
    ParabolaNames({{DirectrixX - 16, 227.5, "d"}, {FocusX + 3, 404, "F"}});
    Text7_14Page1();
}

void AxisOfTheParabola() {
    Select(ThinPen(Black));
    Parabola.Line({50, AxisY}, {500, AxisY});
    Select(ThinPen(Red));
    Parabola.Dot(Focus());
    ParabolaNumerals({{485, 404, "X"}});
    Text7_14Page2();
}

void FocusAndDirectrix() {
    PointSpacing = (FocusX - Ox) / 2;
    VertexToDirectrix = Ox - DirectrixX;
    ParabolaFrame = 0;
    Select(ThinPen(Black));
    Parabola.Line({175, 212.5}, {175, 540});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Parabola.Dot({Ox, AxisY});
    Select(ColorBrush(White));
    ParabolaNames({{158, 379, "O"}, {145, 404, "p/2"}, {183, 404, "p/2"}});
    ParabolaNumerals({{159, 216.5, "Y"}});
}

void PointsAtEqualDistances() {
    const int i = ParabolaFrame;
    ParabolaPoints(9, PointSpacing);
    if (i >= 1) EraseRLabels(i - 1);
    SelectTextColour(RedText);
    ParabolaNames({{FocusDirectrixPoints[i].x + RLabels[i][0], FocusDirectrixPoints[i].y + RLabels[i][1], "R"},
                   {FocusDirectrixPoints[i].x + RLabels[i][2], FocusDirectrixPoints[i].y + RLabels[i][3], "R"}});
    if (i == 0) Text7_14Page3();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Parabola.Path({Pt{DirectrixX, FocusDirectrixPoints[i].y}, FocusDirectrixPoints[i], Focus()});
    Parabola.Dot(FocusDirectrixPoints[i]);
    if (ParabolaFrame < 8) {
        ParabolaFrame++;
        HoldStep();
    }
}

void ParabolaThroughNinePoints() {
    EraseRLabels(8);
    Select(ThickPen(DarkBlue));
    ParabolaLine(9, false);
    Select(ThinPen(Red));
    for (int i = 0; i < 9; ++i) Parabola.Dot(FocusDirectrixPoints[i]);
}

void ParabolaThroughNinetyPoints() {
    Select(ThickPen(White));
    ParabolaLine(9, false);
    ParabolaPoints(90, PointSpacing / 10);
    Select(ThickPen(DarkBlue));
    ParabolaLine(90, false);
    Select(ThinPen(Red));
    for (int i = 9; i < 90; i += 10) Parabola.Dot(FocusDirectrixPoints[i]);
}

void PointMAndTheDirectrix() {
    DirectrixX += 5;
    FocusX -= 5;
    AxisY = 380;
    ClearScreen();
    Select(ThinPen(Black));
    Parabola.Line({50, AxisY}, {500, AxisY});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Parabola.Dot(Focus());
    Select(ThickPen(Red));
    Parabola.Line({DirectrixX, 212.5}, {DirectrixX, 520});
    SelectTextColour(RedText);
    ParabolaNames({{DirectrixX - 15, 227.5, "d"}, {FocusX - 5, 384, "F"}});
    SelectTextColour(BlackText);
    ParabolaNumerals({{485, 384, "X"}});
    ParabolaPoints(160, (FocusX - Ox) * 0.05);
    Parabola.Set(M, FocusDirectrixPoints[70]);
    Select(ThickPen(DarkBlue));
    ParabolaLine(160, false);
    ParabolaLine(140, true);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Parabola.Dot(Parabola.Stored(M));
    ParabolaNames({{P[M].x + 11, P[M].y - 4, "M"}});
    Text7_14Page4();
}

void FocalRadiusAndPerpendicular() {
    Parabola.Set(D, {DirectrixX, P[M].y});
    Select(ThickPen(Teal));
    Parabola.Path({Parabola.Stored(D), Parabola.Stored(M), Focus()});
    Select(ThinPen(Red));
    Parabola.Dot(Parabola.Stored(M));
    Select(ColorBrush(Red));
    Parabola.Dot(Focus());
}

void TangentAtM() {
    Parabola.Set(K, Midpoint(Parabola.Stored(D), Focus()));
    Parabola.Set(TangentEnd, {2 * P[M].x - P[K].x, 2 * P[M].y - P[K].y});
    Select(ThinPen(Teal));
    Parabola.Line(Parabola.Stored(D), Focus());
    Select(ThickPen(Black));
    for (Pt t : {Midpoint(Parabola.Stored(D), Parabola.Stored(K)), Midpoint(Parabola.Stored(K), Focus())})
        Parabola.Line({t.x - 6, t.y}, {t.x + 6, t.y});
    Select(ThickPen(Magenta));
    Parabola.Line(K, TangentEnd);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Parabola.Dot(Parabola.Stored(M));
    Select(ColorBrush(Red));
    Parabola.Dot(Focus());
    ParabolaNames({{P[TangentEnd].x - 55, P[TangentEnd].y - 10, "t (M)"}});
}

void NormalAtM() {
    SlopeOfTangent = Slope(Parabola.Stored(K), Parabola.Stored(TangentEnd));
    const Crossings normalEnds = PointsAlong(Parabola.Stored(M), -1 / SlopeOfTangent, 100);
    Parabola.Set(NormalEnd1, {normalEnds.a.x, normalEnds.a.y});
    Parabola.Set(NormalEnd2, {normalEnds.b.x, normalEnds.b.y});
    Select(ThickPen(Magenta));
    Parabola.Line(NormalEnd1, NormalEnd2);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Parabola.Dot(Parabola.Stored(M));
    Parabola.RightAngleSign(CornersOf13(Parabola.Stored(M), -1 / SlopeOfTangent, 0, SlopeOfTangent, 1), 2);
    ParabolaNames({{P[NormalEnd1].x - 45, P[NormalEnd1].y + 5, "n (M)"}});
}

void GivenAxisVertexAndPoint() {
    Ox = 300;
    Parabola.Set(M, {500, 255});
    ClearScreen();
    Select(ThinPen(Black));
    Parabola.Line(OnXAxis(50), OnXAxis(675));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Parabola.Dot(OnXAxis(Ox));
    Parabola.Dot(Parabola.Stored(M));
    SelectTextColour(BlackText);
    ParabolaNames({{295, 434, "O"}, {507, 250, "M"}});
    ParabolaNumerals({{660, 434, "X"}});
    Text7_14Page5();
}

void TangentAtTheVertex() {
    Select(ThinPen(Black));
    Parabola.Line(OnXAxis(Ox), {Ox, 242.5});
    Select(ThinPen(DarkBlue));
    Parabola.Dot(OnXAxis(Ox));
    ParabolaNumerals({{283, 246.5, "Y"}});
}

void FootOfMOnTheAxis() {
    Parabola.Set(A, OnXAxis(P[M].x));
    Select(ThickPen(Teal));
    Parabola.Line(OnXAxis(Ox), Parabola.Stored(A));
    Select(EmeraldPen);
    Parabola.Line(M, A);
    Select(ThinPen(DarkBlue));
    Parabola.Dot(OnXAxis(Ox));
    Parabola.Dot(Parabola.Stored(M));
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Parabola.Dot(Parabola.Stored(A));
    Select(ThinPen(Black));
    Parabola.Path({Pt{P[A].x + 13, P[A].y}, Pt{P[A].x + 13, P[A].y - 13}, Pt{P[A].x, P[A].y - 13}});
    Select(ColorBrush(Black));
    Parabola.Dot(Pt{P[A].x + 6.5, P[A].y - 6.5}, 2);
    ParabolaNames({{495, 434, "A"}});
}

void PointBOppositeA() {
    Parabola.Set(B, OnXAxis(2 * Ox - P[A].x));
    Select(ThickPen(Teal));
    Parabola.Line(OnXAxis(Ox), Parabola.Stored(B));
    Select(ThickPen(Black));
    // The marks of the equal halves OA and OB.
    for (Pt t : {Midpoint(OnXAxis(Ox), Parabola.Stored(A)), Midpoint(OnXAxis(Ox), Parabola.Stored(B))})
        Parabola.Line({t.x - 4, t.y + 6}, {t.x + 4, t.y - 6});
    Select(ThinPen(Red));
    Parabola.Dot(Parabola.Stored(B));  // in the black brush of the right-angle dot
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Parabola.Dot(OnXAxis(Ox));
    ParabolaNames({{95, 434, "B"}});
}

void TangentThroughB() {
    SlopeOfTangent = (P[M].y - XAxisY) / (P[M].x - P[B].x);
    Parabola.Set(C, {Ox, P[M].y + SlopeOfTangent * (Ox - P[M].x)});
    Select(ThickPen(Teal));
    Parabola.Line(B, M);
    Select(ThinPen(DarkBlue));
    Parabola.Dot(Parabola.Stored(M));
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Parabola.Dot(Parabola.Stored(B));
    Parabola.Dot(Parabola.Stored(C));
    ParabolaNames({{285, 325.5, "C"}});
}

void FocusFromTheTangent() {
    const Pt fOnAxis = IntersectLines(Parabola.Stored(C), -1 / SlopeOfTangent, OnXAxis(0), 0);
    FocusX = fOnAxis.x;
    Select(EmeraldPen);
    Parabola.Line(Parabola.Stored(C), OnXAxis(FocusX));
    Select(ThinPen(Red));
    Parabola.Dot(Parabola.Stored(C));
    Select(ColorBrush(Red));
    Parabola.Dot(OnXAxis(FocusX));
    Parabola.RightAngleSign(CornersOf13(Parabola.Stored(C), -1 / SlopeOfTangent, 1, SlopeOfTangent, 1), 2);
    ParabolaNames({{FocusX - 5, 434, "F"}});
}

void Directrix() {
    DirectrixX = 2 * Ox - FocusX;
    Select(ThickPen(Red));
    Parabola.Line({DirectrixX, 242.5}, {DirectrixX, 550});
    ParabolaNames({{DirectrixX - 15, 257.5, "d"}});
}

void VertexAxisAndPointM() {
    Divided.Set(Vertex, {0.9 * 60 + 0.1 * 580, 0.9 * 550 + 0.1 * 420});
    Parabola.Set(M, {580 - 15 * 2.6, 420 - 100 * 2.6});
    ClearScreen();
    Scene3(false);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Parabola.Dot(Divided.Stored(Vertex));
    Parabola.Dot(Parabola.Stored(M));
    SelectTextColour(BlackText);
    ParabolaNames({{109, 541, "O"}, {538, 165, "M"}});
    ParabolaNumerals({{570, 426, "X"}});
    Text7_14Page6();
}

void RectangleOfMAndTheVertex() {
    const Pt b3Foot = IntersectLines(Divided.Stored(Vertex), -1 / AxisSlope, Parabola.Stored(M), AxisSlope);
    Divided.Set(B3, {b3Foot.x, b3Foot.y});
    Divided.Set(YAxisEnd, {1.3 * ByDivisions::P[B3].x - 0.3 * ByDivisions::P[Vertex].x,
                           1.3 * ByDivisions::P[B3].y - 0.3 * ByDivisions::P[Vertex].y});
    Scene3(true);
    Select(ThinPen(Red));
    Parabola.Dot(Divided.Stored(Vertex));
    Parabola.Dot(Parabola.Stored(M));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Parabola.Dot(Divided.Stored(B3));
    Parabola.RightAngleSign(CornersOf13(Divided.Stored(Vertex), AxisSlope, 0, -1 / AxisSlope, 0), 2);
    ParabolaNames({{ByDivisions::P[B3].x + 4, ByDivisions::P[B3].y - 25, "B"}});
    ParabolaNumerals({{ByDivisions::P[YAxisEnd].x + 8, ByDivisions::P[YAxisEnd].y, "Y"}});
}

void FirstSideDivided() {
    Divide3(5);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 1; j < 5; ++j) Parabola.Dot(FirstSegmentDivisions[j]);
    for (int j = 1; j < 5; ++j) Numeral(FirstSegmentDivisions[j], -16, -8, j);
}

void SecondSideDivided() {
    for (int j = 1; j < 5; ++j) Parabola.Dot(SecondSegmentDivisions[j]);
    for (int j = 1; j < 5; ++j) Numeral(SecondSegmentDivisions[j], -12, -19, 5 - j);
    ParabolaFrame = 1;
}

void RaysOfTheDivisions() {
    static const double Offsets[5][2] = {{0, 0}, {1, 3}, {2, 3}, {2, 2}, {3, -1}};
    RayFrame(ParabolaFrame, Offsets);
    if (ParabolaFrame < ParabolaDivisions - 1) {
        ParabolaFrame++;
        HoldStep();
    }
}

void CurveThroughTheDivisions() {
    Select(ThickPen(DarkBlue));
    Curve3();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 1; i < ParabolaDivisions; ++i) Parabola.Dot(ParabolaPointsR[i]);
    Select(ColorBrush(Red));
    Parabola.Dot(Divided.Stored(Vertex));
    Parabola.Dot(Parabola.Stored(M));
}

void SixDivisions() {
    Divide3(6);
    ClearScreen();
    Scene3(true);
    DivisionMarks(6);
    Select(ThinPen(DarkBlue));
    Parabola.Dot(Divided.Stored(B3));
    ParabolaFrame = 1;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Parabola.Dot(Divided.Stored(Vertex));
    Parabola.Dot(Parabola.Stored(M));
    SelectTextColour(BlackText);
    ParabolaNames({{109, 541, "O"}, {538, 165, "M"}, {ByDivisions::P[B3].x + 4, ByDivisions::P[B3].y - 25, "B"}});
    ParabolaNumerals({{570, 426, "X"}, {ByDivisions::P[YAxisEnd].x + 8, ByDivisions::P[YAxisEnd].y, "Y"}});
    Parabola.RightAngleSign(CornersOf13(Divided.Stored(Vertex), AxisSlope, 0, -1 / AxisSlope, 0), 2);
    DivisionNumerals(6);
    Text7_14Page6();
}

void RaysOfSixDivisions() {
    static const double Offsets[6][2] = {{0, 0}, {1, 3}, {2, 3}, {2, 2}, {3, 0}, {-11, -19}};
    RayFrame(ParabolaFrame, Offsets);
    Kept[ParabolaFrame] = WholeUnits(ParabolaPointsR[ParabolaFrame]);
    if (ParabolaFrame < ParabolaDivisions - 1) {
        ParabolaFrame++;
        HoldStep();
    }
}

void CurveOf25Divisions() {
    Select(ThickPen(White));
    Curve3();
    Divide3(25);
    for (int i = 1; i < 25; ++i) PointR(i);
    Select(ThickPen(DarkBlue));
    Curve3();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 1; i <= 5; ++i) Parabola.Dot(Kept[i]);
    Select(ColorBrush(Red));
    Parabola.Dot(Divided.Stored(Vertex));
    Parabola.Dot(Parabola.Stored(M));
}

void TangentsAndTheirCorner() {
    A4 = PointAt(E1, C4, 0.1);
    B4 = PointAt(E2, C4, 0.1);
    ClearScreen();
    Select(ThickPen(Teal));
    Parabola.Path({E2, C4, E1});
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

void TangentsDivided() {
    Divide4(5);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 1; j < 5; ++j) {
        Parabola.Dot(FirstSegmentDivisions[j]);
        Parabola.Dot(SecondSegmentDivisions[j]);
    }
    SelectTextColour(BlackText);
    for (int j = 1; j < 5; ++j) {
        Numeral({FirstSegmentDivisions[j].x, 504}, -3, 0, j);
        Numeral(SecondSegmentDivisions[j], 8, -9, j);
    }
}

void LinksOfTheDivisions() {
    for (int j = 1; j < 5; ++j) {
        Parabola.Line(FirstSegmentDivisions[j], SecondSegmentDivisions[j]);
        Parabola.Dot(FirstSegmentDivisions[j]);
        Parabola.Dot(SecondSegmentDivisions[j]);
    }
}

void CurveOf27Divisions() {
    Divide4(27);
    // The corners of the tangent polygon and the midpoints of its sides,
    // in whole design units.
    Pt t[29];
    t[0] = A4;
    t[1] = FirstSegmentDivisions[1];
    for (int j = 1; j <= 25; ++j) {
        t[j + 1] = IntersectLines(FirstSegmentDivisions[j], Slope(FirstSegmentDivisions[j], SecondSegmentDivisions[j]),
                                  {FirstSegmentDivisions[j + 1].x, FirstSegmentDivisions[j + 1].y},
                                  Slope(FirstSegmentDivisions[j + 1], SecondSegmentDivisions[j + 1]));
    }
    t[27] = SecondSegmentDivisions[26];
    t[28] = B4;
    // The tangents' meeting points in whole units, and the midpoints of the
    // polygon's sides that the curve runs through.
    CheckedArray<Pt, 29> corners;
    CheckedArray<Pt, 29> midpoints;
    for (int i = 0; i <= 28; ++i) corners[i] = WholeUnits(t[i]);
    midpoints[0] = corners[0];
    for (int j = 1; j <= 28; ++j) midpoints[j] = WholeUnits(Midpoint(corners[j - 1], corners[j]));
    Select(ThickPen(DarkBlue));
    Parabola.Line(midpoints[0], midpoints[1]);
    for (int j = 2; j <= 28; ++j) Parabola.PathTo(midpoints[j]);
    Parabola.PathTo(B4);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Parabola.Dot(A4);
    Parabola.Dot(B4);
}

// clang-format off
const StepRoutine Steps[] = {
    ParabolaDefined, AxisOfTheParabola, FocusAndDirectrix, PointsAtEqualDistances, ParabolaThroughNinePoints, ParabolaThroughNinetyPoints, PointMAndTheDirectrix, FocalRadiusAndPerpendicular, TangentAtM, NormalAtM, GivenAxisVertexAndPoint, TangentAtTheVertex, FootOfMOnTheAxis, PointBOppositeA, TangentThroughB,
    FocusFromTheTangent, Directrix, VertexAxisAndPointM, RectangleOfMAndTheVertex, FirstSideDivided, SecondSideDivided, RaysOfTheDivisions, CurveThroughTheDivisions, SixDivisions, RaysOfSixDivisions, CurveThroughTheDivisions, CurveOf25Divisions, TangentsAndTheirCorner,
    TangentsDivided, LinksOfTheDivisions, CurveOf27Divisions,
};
// clang-format on

}  // namespace

void Illustration7_14() { RunStep(Steps); }
