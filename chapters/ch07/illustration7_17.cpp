// Illustration 7.17: the division of a circle into equal parts and the
// regular polygons inscribed with compass and straightedge: the triangle
// (steps 0-6), the hexagon (7-11), the pentagon (12-21), the general method
// on the heptagon (22-25) and the nonagon stepped from its top vertex both
// ways at once (26-32).  Design units, drawn through the figure's Drawing.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <vector>

namespace {


double R;
double LengthKB, PentagonSide;
Pt V[10];                 // vertices 1.. of the heptagon or nonagon
double Side;              // a7 or a9
Pt TickA[10], TickB[10];  // the nonagon's ticks
// The constructions' named points in design units, in the plane of the
// drawing: the centre O and the ends of its radius leader, the points of
// the pentagon's construction and of the leader at P, the ends of the
// pentagon's short arcs and their mirror images, the heptagon's apothem
// foot.  The constructions are drawn through Figure.
namespace Polygons {
enum : int {
    O,
    LeaderStartAtO,
    LeaderEndAtO,
    PointP,
    A,
    B,
    C,
    D,
    E,
    F,
    K,
    M,
    LeaderStartAtP,
    LeaderEndAtP,
    G1,
    G2,
    G1Mirrored,
    G2Mirrored,
    ApothemFoot,
    PointCount
};
PointTable<PointCount> P;
}  // namespace Polygons
const View Figure(DesignUnits, Polygons::P, Projection::Plan);
using namespace Polygons;

Pt CirclePointAt(Pt centre, double r, double degrees) {
    return {centre.x + r * std::cos(Radians(degrees)), centre.y + r * std::sin(Radians(degrees))};
}


void DesignCircle(Pt centre, double r) { Figure.EllipseArc(centre, r, r, 0, 0, FirstToFirst); }
// The arc of the circle (centre, r) counter-clockwise on the screen from the
// direction of `from` to that of `to`.
void ArcOf(Pt centre, double r, Pt from, Pt to) { Figure.Arc(centre, r, r, from, to); }

void TheCircle() {
    Select(ThickPen(DarkBlue));
    DesignCircle(Figure.Stored(O), R);
}
void CircleCentreCross() {
    Select(ThinPen(Black));
    Figure.Line({P[O].x - 8, P[O].y}, {P[O].x + 8, P[O].y});
    Figure.Line({P[O].x, P[O].y - 8}, {P[O].x, P[O].y + 8});
}
void CircleAxes() {
    Select(DashDotPen(Black));
    Figure.Line({P[O].x, P[O].y + R + 10}, {P[O].x, P[O].y - R - 10});
    Figure.Line({P[O].x + R + 10, P[O].y}, {P[O].x - R - 10, P[O].y});
}

// Dots at design points: red, and rings in blue or red on white.

// Labels at a point plus an offset: the name font (italic 20 unless told),
// the number font (upright 16) and the angle font (Symbol 20).
struct Named {
    Pt at;
    double dx, dy;
    const char* text;
};
void PolygonNames(double h, FontFace face, FontStyle style, std::initializer_list<Named> labels) {
    LabelFont(h, face, style);
    for (const Named& l : labels) Figure.Label(l.at, l.dx, l.dy, l.text);
    ReleaseFont();
}
void PolygonNames(std::initializer_list<Named> labels) { PolygonNames(20, Times, Italic, labels); }
void PolygonNumbers(std::initializer_list<Named> labels) { PolygonNames(16, Times, Regular, labels); }

// The radius leader from X to X': the line, its shelf 25 to the left, the
// arrow head at X and the name "R".
void RadiusLeader(Pt x, Pt x2) {
    Select(ThinPen(Black));
    Figure.Path({x, x2, Pt{x2.x - 25, x2.y}});
    Select(ColorBrush(Black));
    Figure.ArrowHead(x, Slope(x, x2), 10, 0, 2);
    PolygonNames({{x2, -18, -20, "R"}});
}

// The polygon through the points, outlined in ThickPen(DarkBlue) and filled pale
// blue over what lay inside.
void ShadedPolygon(std::initializer_list<Pt> corners) {
    Figure.Polygon(ThickPen(DarkBlue), PaleLavenderBrush, corners);
}
void FillVertices(int n) {
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    Figure.Polygon(&V[1], n);
}

// The two meeting points of the circles, A of smaller x.
void MeetCircles(Pt c1, double r1, Pt c2, double r2, Pt* a, Pt* b) {
    const Crossings circlesMeet = IntersectCircles(c1, r1, c2, r2);
    Pt p = {circlesMeet.a.x, circlesMeet.a.y}, q = {circlesMeet.b.x, circlesMeet.b.y};
    if (q.x < p.x) std::swap(p, q);
    *a = p;
    *b = q;
}
// The same meeting points set into the entries a and b.
void MeetCircles(Pt c1, double r1, Pt c2, double r2, int a, int b) {
    Pt p, q;
    MeetCircles(c1, r1, c2, r2, &p, &q);
    Figure.Set(a, p);
    Figure.Set(b, q);
}

// The n vertices of the regular polygon of side a from the top of the
// circle, each the next meeting of the circle with the compass circle about
// the vertex before it, counter-clockwise on the screen.
void StepVertices(int n, double a) {
    V[1] = {P[O].x, P[O].y - R};
    for (int k = 1; k < n; ++k) {
        Pt p, q;
        MeetCircles(Figure.Stored(O), R, V[k], a, &p, &q);
        if (k == 1) {
            V[2] = p;  // to the left of the top
        } else {
            const double dp = std::hypot(p.x - V[k - 1].x, p.y - V[k - 1].y);
            const double dq = std::hypot(q.x - V[k - 1].x, q.y - V[k - 1].y);
            V[k + 1] = dp > dq ? p : q;
        }
    }
}

// The visual angle of p about centre (counter-clockwise on the screen).
double ScreenAngle(Pt centre, Pt p) { return std::atan2(centre.y - p.y, p.x - centre.x); }

// The short arc of the circle (centre, r) between p and q.
void ShortArc(Pt centre, double r, Pt p, Pt q) {
    double turn = ScreenAngle(centre, q) - ScreenAngle(centre, p);
    while (turn < 0) turn += 2 * Pi;
    if (turn < Pi) ArcOf(centre, r, p, q);
    else ArcOf(centre, r, q, p);
}

// The neighbour of nonagon vertex v on the way back to vertex 1.
int TowardTop(int v) {
    static const int Back[10] = {0, 0, 1, 2, 3, 4, 7, 8, 9, 1};
    return Back[v];
}
void NonagonTick(int v) { ShortArc(V[TowardTop(v)], Side, TickA[v], TickB[v]); }

// ---------------------------------------------------------- text pages
// The names stand 5 design units after the words before them.  The
// formulas of pages 4 and 6 ("name  =  ... (180° / n ) tail") carry an open
// degree ring (RingRun) two units after the "180", and "/ n" two units
// after the ring.
// The pages' plain lines, printed before the runs with names in them.
constexpr Banded BodyText = TwoLevelHeight(21, 19.5);

const TextLine Page2Lines[] = {
    {410, 20, "Построение правильного шестиугольника"},
    {390, 40, "основано на том, что его сторона равна"},
    {390, 60, "радиусу описанной окружности."},
    {390, 100, "равных частей из двух диаметрально"},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {410, 410, 80, BlackText, {{RunFont::Body, 0, "Для деления окружности радиуса"},
                               {RunFont::Italic, 5, "R", 0, BlueText},
                               {RunFont::Body, 5, "на  6"}}},
    {390, 390, 120, BlackText, {{RunFont::Body, 0, "противоположных точек"},
                                {RunFont::Italic, 5, "A", 0, BlueText},
                                {RunFont::Body, 5, "и"},
                                {RunFont::Italic, 5, "D", 0, BlueText},
                                {RunFont::Body, 5, "проводят"}}},
    {390, 390, 140, BlackText, {{RunFont::Body, 0, "дуги радиуса"},
                                {RunFont::Italic, 5, "R", 0, BlueText},
                                {RunFont::Body, 1, ",  получая точки"},
                                {RunFont::Italic, 5, "B,  C,  E,  F.", 0, BlueText}}},
};
// clang-format on
const PageDescription Page2 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2SetLines};
MORLIN_PAGE("7.17", Page2);

const TextLine Page3Lines[] = {
    {410, 20, "Для деления окружности на пять равных"},
    {390, 40, "частей поступают так:"},
    {415, 160, "вписанного правильного пятиугольника."},
};
// The item numbers in blue.
const TextLine Page3Items[] = {{390, 60, "1)"}, {390, 100, "2)"}, {390, 140, "3)"}};
const PageBlock Page3Runs[] = {{BodyText, BlueText, Page3Items}};
// clang-format off
const SetLine Page3SetLines[] = {
    {415, 415, 60, BlackText, {{RunFont::Body, 0, "радиус"},
                               {RunFont::Italic, 5, "OA", 0, BlueText},
                               {RunFont::Body, 5, "делят пополам,"}}},
    {415, 415, 80, BlackText, {{RunFont::Body, 0, "получая точку"},
                               {RunFont::Italic, 5, "K", 0, BlueText},
                               {RunFont::Body, 1, ";"}}},
    {415, 415, 100, BlackText, {{RunFont::Body, 0, "из точки"},
                                {RunFont::Italic, 5, "K", 0, BlueText},
                                {RunFont::Body, 5, "проводят дугу радиусом"},
                                {RunFont::Italic, 5, "KB", 0, BlueText},
                                {RunFont::Body, 1, ",  по-"}}},
    {415, 415, 120, BlackText, {{RunFont::Body, 0, "лучая точку"},
                                {RunFont::Italic, 5, "M", 0, BlueText},
                                {RunFont::Body, 1, ";"}}},
    {415, 415, 140, BlackText, {{RunFont::Body, 0, "отрезок"},
                                {RunFont::Italic, 5, "BM", 0, BlueText},
                                {RunFont::Body, 5, "равен по длине стороне"}}},
};
// clang-format on
const PageDescription Page3 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .runs = Page3Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page3SetLines};
MORLIN_PAGE("7.17", Page3);

const TextLine Page4Lines[] = {
    {380, 60, "его представляют совокупностью равных"},
    {380, 80, "равнобедренных треугольников с общей"},
    {380, 100, "вершиной в центре описанной окружности."},
    {400, 120, "Отсюда следует формула"},
    {380, 170, "позволяющая строить вписанный правиль-"},
    {380, 210, "тельными засечками циркулем."},
    {400, 230, "Радиус вписанной окружности:"},
};
// clang-format off
const SetLine Page4SetLines[] = {
    {400, 400, 20, BlackText, {{RunFont::Body, 0, "Чтобы разделить окружность на"},
                               {RunFont::Italic, 5, "n", 0, BlueText},
                               {RunFont::Body, 5, "равных"}}},
    {380, 380, 40, BlackText, {{RunFont::Body, 0, "частей и вписать правильный"},
                               {RunFont::Italic, 5, "n", 0, BlueText},
                               {RunFont::Body, 1, "-угольник,"}}},
    {380, 380, 190, BlackText, {{RunFont::Body, 0, "ный многоугольник по длине стороны"},
                                {RunFont::Italic, 5, "a", 0, BlueText},
                                {RunFont::Body, 5, "последова-"}}},
    {500, 500, 145, BlueText, {{RunFont::Italic, 0, "a  =  2 R"},
                           {RunFont::Body, 5, "sin (180"},
                           RingRun(2, 5),
                           CellAfter(RunFont::Italic, 2, "/ n"),
                           {RunFont::Body, 1, "),"}}},
    {500, 500, 255, BlueText, {{RunFont::Italic, 0, "r  =  R"},
                           {RunFont::Body, 5, "cos (180"},
                           RingRun(2, 5),
                           CellAfter(RunFont::Italic, 2, "/ n"),
                           {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page4 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page4SetLines};
MORLIN_PAGE("7.17", Page4);

// clang-format off
const TextLine Page5Lines[] = {
    {450, 285, "Построение засечками показывает, что"},
    {430, 305, "правильный многоугольник имеет ось"},
    {430, 325, "симметрии, проходящую через исходную"},
    {430, 345, "вершину перпендикулярно противолежащей"},
    {430, 365, "стороне (при нечётном числе вершин)"},
    {430, 385, "или через противолежащую вершину"},
    {430, 405, "(при чётном числе вершин)."},
    {430, 445, "симметрии – столько же, сколько вершин."},
};
// clang-format on
// clang-format off
const SetLine Page5SetLines[] = {
    {450, 450, 425, BlackText, {{RunFont::Body, 0, "Правильный многоугольник имеет"},
                                {RunFont::Italic, 5, "n", 0, BlueText},
                                {RunFont::Body, 5, "осей"}}},
};
// clang-format on
const PageDescription Page5 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page5SetLines};
MORLIN_PAGE("7.17", Page5);

const TextLine Page6Lines[] = {
    {450, 465, "Из вершин правильного многоугольника"},
    {430, 485, "его стороны видны под одним углом"},
};
// clang-format off
const SetLine Page6SetLines[] = {
    {500, 500, 510, BlueText, {{RunFont::SymbolBody, 0, "a"},
                           {RunFont::Body, 5, "= 180"},
                           RingRun(2, 5),
                           CellAfter(RunFont::Italic, 2, "/ n"),
                           {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page6 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page6SetLines};
MORLIN_PAGE("7.17", Page6);

// clang-format off
const SetLine Page1SetLines[] = {
    {410, 410, 20, BlackText, {{RunFont::Body, 0, "Для деления окружности радиуса"},
                               {RunFont::Italic, 5, "R", 0, BlueText},
                               {RunFont::Body, 5, "на три"}}},
    {390, 390, 40, BlackText, {{RunFont::Body, 0, "равные части (построения правильного"}}},
    {390, 390, 120, BlackText, {{RunFont::Body, 0, "искомого правильного треугольника."}}},
    {390, 390, 60, BlackText, {{RunFont::Body, 0, "треугольника) из точки"},
                               {RunFont::Italic, 5, "P", 0, BlueText},
                               {RunFont::Body, 5, "окружности"}}},
    {390, 390, 80, BlackText, {{RunFont::Body, 0, "дугой радиуса"},
                               {RunFont::Italic, 5, "R", 0, BlueText},
                               {RunFont::Body, 1, ",  получая точки"},
                               {RunFont::Italic, 5, "A, B.", 0, BlueText}}},
    {410, 410, 100, BlackText, {{RunFont::Body, 0, "Проведя прямую"},
                                {RunFont::Italic, 5, "PO", 0, BlueText},
                                {RunFont::Body, 1, ",  найдём вершину"},
                                {RunFont::Italic, 5, "C", 0, BlueText}}},
};
// clang-format on
const PageDescription Page1 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page1SetLines};
MORLIN_PAGE("7.17", Page1);

}  // namespace

void Text7_17Page1() { PrintPage(Page1); }

void Text7_17Page2() { PrintPage(Page2); }

void Text7_17Page3() { PrintPage(Page3); }

// Leaves ThinPen(DarkBlue) selected (the degree rings).
void Text7_17Page4() { PrintPage(Page4); }

void Text7_17Page5() { PrintPage(Page5); }

// Leaves ThinPen(DarkBlue) selected (the degree ring).
void Text7_17Page6() { PrintPage(Page6); }

namespace {

void GivenCircle() {
    SetCaption("    7.17  Построение правильных многоугольников");
    Figure.Set(O, {300, 355});
    R = 170;
    Figure.Set(LeaderStartAtO, CirclePointAt(Figure.Stored(O), R, 120));
    Figure.Set(LeaderEndAtO, CirclePointAt(Figure.Stored(O), R + 35, 120));
    SelectTextColour(BlackText);
    TheCircle();
    CircleCentreCross();
    RadiusLeader(Figure.Stored(LeaderStartAtO), Figure.Stored(LeaderEndAtO));
    PolygonNames({{Figure.Stored(O), -8, 8, "O"}});
    Text7_17Page1();
}

void PointPOnTheCircle() {
    Figure.Set(PointP, CirclePointAt(Figure.Stored(O), R, -130));
    MeetCircles(Figure.Stored(O), R, Figure.Stored(PointP), R, A, B);
    Figure.RedDot(Figure.Stored(PointP));
    PolygonNames({{Figure.Stored(PointP), -18, -20, "P"}});
}

void CircleAboutP() {
    Figure.Set(LeaderStartAtP, CirclePointAt(Figure.Stored(PointP), R, -120));
    Figure.Set(LeaderEndAtP, CirclePointAt(Figure.Stored(PointP), R + 35, -120));
    DesignCircle(Figure.Stored(PointP), R);  // in the red pen of the dot
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    RadiusLeader(Figure.Stored(LeaderStartAtP), Figure.Stored(LeaderEndAtP));
    PolygonNames({{Figure.Stored(A), -14, 0, "A"}, {Figure.Stored(B), 7, -20, "B"}});
}

void ChordAB() {
    Select(ThickPen(DarkBlue));
    Figure.Line(A, B);
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
}

void PointCOpposite() {
    const Crossings cCrossings = PointsAlong(Figure.Stored(O), (P[O].y - P[PointP].y) / (P[O].x - P[PointP].x), R);
    Figure.Set(C, {cCrossings.b.x, cCrossings.b.y});
    Select(ThinPen(Red));
    Figure.Line(PointP, C);
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    PolygonNames({{Figure.Stored(C), 6, -2, "C"}});
}

void TriangleSides() {
    Select(ThickPen(DarkBlue));
    Figure.Path({Figure.Stored(A), Figure.Stored(C), Figure.Stored(B)});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
}

void Triangle() {
    ShadedPolygon({Figure.Stored(A), Figure.Stored(B), Figure.Stored(C)});
    Select(ThinPen(Red));
    Figure.Line(PointP, C);
    DesignCircle(Figure.Stored(PointP), R);
    CircleCentreCross();
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    PolygonNames({{Figure.Stored(O), -8, 8, "O"}});
}

void SecondCircle() {
    Figure.Set(O, {220, 355});
    R = 170;
    Figure.Set(LeaderStartAtO, CirclePointAt(Figure.Stored(O), R, 120));
    Figure.Set(LeaderEndAtO, CirclePointAt(Figure.Stored(O), R + 35, 120));
    ClearScreen();
    SelectTextColour(BlackText);
    TheCircle();
    CircleCentreCross();
    RadiusLeader(Figure.Stored(LeaderStartAtO), Figure.Stored(LeaderEndAtO));
    CircleAxes();
    PolygonNames({{Figure.Stored(O), 8, 8, "O"}});
    Text7_17Page2();
}

void EndsOfTheDiameter() {
    Figure.Set(A, {P[O].x, P[O].y - R});
    Figure.Set(D, {P[O].x, P[O].y + R});
    Figure.RedDot(Figure.Stored(A));
    Figure.RedDot(Figure.Stored(D));
    PolygonNames({{Figure.Stored(A), 9, -23, "A"}, {Figure.Stored(D), 8, 4, "D"}});
}

void CirclesAboutTheEnds() {
    MeetCircles(Figure.Stored(O), R, Figure.Stored(A), R, F, B);
    MeetCircles(Figure.Stored(O), R, Figure.Stored(D), R, E, C);
    Select(ThinPen(Red));
    ArcOf(Figure.Stored(A), R, {P[A].x - R, P[A].y}, {P[A].x + R, P[A].y});
    ArcOf(Figure.Stored(D), R, {P[D].x + R, P[D].y}, {P[D].x - R, P[D].y});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {E});
    PolygonNames({{Figure.Stored(B), 10, -12, "B"},
                  {Figure.Stored(F), -22, -12, "F"},
                  {Figure.Stored(C), 10, -12, "C"},
                  {Figure.Stored(E), -22, -11, "E"}});
}

void HexagonSides() {
    Select(ThickPen(DarkBlue));
    Figure.Path({Figure.Stored(A), Figure.Stored(B), Figure.Stored(C), Figure.Stored(D), Figure.Stored(E),
                 Figure.Stored(F), Figure.Stored(A)});
    Figure.RedDot(Figure.Stored(A));
    Figure.RedDot(Figure.Stored(D));
    for (Pt p : {Figure.Stored(B), Figure.Stored(F), Figure.Stored(C), Figure.Stored(E)})
        Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
}

void Hexagon() {
    ShadedPolygon(
        {Figure.Stored(A), Figure.Stored(B), Figure.Stored(C), Figure.Stored(D), Figure.Stored(E), Figure.Stored(F)});
    Select(ThinPen(Red));
    ArcOf(Figure.Stored(A), R, {P[A].x - R, P[A].y}, {P[A].x + R, P[A].y});
    ArcOf(Figure.Stored(D), R, {P[D].x + R, P[D].y}, {P[D].x - R, P[D].y});
    CircleAxes();
    for (Pt p :
         {Figure.Stored(B), Figure.Stored(F), Figure.Stored(C), Figure.Stored(E), Figure.Stored(A), Figure.Stored(D)})
        Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
}

void ThirdCircle() {
    Figure.Set(O, {220, 355});
    R = 180;
    ClearScreen();
    SelectTextColour(BlackText);
    TheCircle();
    CircleCentreCross();
    CircleAxes();
    PolygonNames({{Figure.Stored(O), 8, 3, "O"}});
    Text7_17Page3();
}

void PointsAAndK() {
    Figure.Set(A, {P[O].x - R, P[O].y});
    Figure.Set(K, {P[O].x - R / 2, P[O].y});
    Figure.RedDot(Figure.Stored(A));
    PolygonNames({{Figure.Stored(A), -17, 3, "A"}});
}

void MidpointK() {
    Figure.RedDot(Figure.Stored(K));
    PolygonNames({{Figure.Stored(K), -15, -22, "K"}});
}

void ArcToM() {
    Figure.Set(B, {P[O].x, P[O].y - R});
    LengthKB = std::hypot(P[K].x - P[O].x, R);
    Figure.Set(M, {P[K].x + LengthKB, P[O].y});
    Select(ThinPen(Red));
    ArcOf(Figure.Stored(K), LengthKB, Figure.Stored(M), {P[K].x, P[K].y - LengthKB});
    Select(ThickPen(Red));
    Figure.Line(K, B);
    Figure.RedDot(Figure.Stored(B));
    Figure.RedDot(Figure.Stored(M));
    PolygonNames({{Figure.Stored(B), 8, -20, "B"}, {Figure.Stored(M), -8, 3, "M"}});
}

void SideMB() {
    PentagonSide = std::hypot(P[M].x - P[O].x, R);
    Select(ThickPen(Teal));
    Figure.Line(M, B);
    Figure.RedDot(Figure.Stored(B));
    Figure.RedDot(Figure.Stored(M));
}

void ArcOfTheSide() {
    MeetCircles(Figure.Stored(B), PentagonSide, Figure.Stored(O), R, F, C);
    Select(ThinPen(Teal));
    ArcOf(Figure.Stored(B), PentagonSide, Figure.Stored(F), Figure.Stored(C));
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    Figure.RedDot(Figure.Stored(M));
}

void SidesBCAndBF() {
    Select(ThickPen(Teal));
    Figure.Line(B, C);
    Figure.Line(B, F);
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    Figure.RedDot(Figure.Stored(M));
    Figure.RedDot(Figure.Stored(B));
}

void VertexDE() {
    Pt p, q;
    MeetCircles(Figure.Stored(C), PentagonSide, Figure.Stored(O), R, &p, &q);
    Figure.Set(D, q);
    MeetCircles(Figure.Stored(F), PentagonSide, Figure.Stored(O), R, &p, &q);
    Figure.Set(E, p);
    const Crossings g1Crossings = PointsAlong(Figure.Stored(F), (P[E].y - P[F].y) / (P[E].x - 60 - P[F].x),
                                              PentagonSide);
    Figure.Set(G1, {g1Crossings.b.x, g1Crossings.b.y});
    const Crossings g2Crossings = PointsAlong(Figure.Stored(F), (P[E].y - P[F].y) / (P[E].x + 60 - P[F].x),
                                              PentagonSide);
    Figure.Set(G2, {g2Crossings.b.x, g2Crossings.b.y});
    Figure.Set(G1Mirrored, {2 * P[O].x - P[G1].x, P[G1].y});
    Figure.Set(G2Mirrored, {2 * P[O].x - P[G2].x, P[G2].y});
    Select(ThickPen(Teal));
    Figure.Line(C, D);
    Figure.Line(F, E);
    Select(ThinPen(Teal));
    ArcOf(Figure.Stored(F), PentagonSide, Figure.Stored(G1), Figure.Stored(G2));
    ArcOf(Figure.Stored(C), PentagonSide, Figure.Stored(G2Mirrored), Figure.Stored(G1Mirrored));
    for (Pt v : {Figure.Stored(D), Figure.Stored(E), Figure.Stored(C), Figure.Stored(F)})
        Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {v});
    PolygonNames({{Figure.Stored(C), 9, -10, "C"},
                  {Figure.Stored(F), -20, -10, "F"},
                  {Figure.Stored(D), -5, 4, "D"},
                  {Figure.Stored(E), -6, 4, "E"}});
}

void SideDE() {
    Select(ThickPen(Teal));
    Figure.Line(D, E);
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {D});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {E});
}

void Pentagon() {
    ClearScreen();
    TheCircle();
    ShadedPolygon({Figure.Stored(B), Figure.Stored(C), Figure.Stored(D), Figure.Stored(E), Figure.Stored(F)});
    for (Pt v : {Figure.Stored(D), Figure.Stored(E), Figure.Stored(C), Figure.Stored(F), Figure.Stored(B)})
        Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {v});
    PolygonNames({{Figure.Stored(B), 8, -20, "B"},
                  {Figure.Stored(C), 9, -10, "C"},
                  {Figure.Stored(F), -20, -10, "F"},
                  {Figure.Stored(D), -5, 4, "D"},
                  {Figure.Stored(E), -6, 4, "E"}});
    Text7_17Page3();
}

void FourthCircle() {
    Figure.Set(O, {200, 355});
    R = 175;
    ClearScreen();
    SelectTextColour(BlackText);
    TheCircle();
    CircleCentreCross();
    CircleAxes();
    PolygonNames(19, Times, Italic, {{Figure.Stored(O), 8, 3, "O"}});
    Text7_17Page4();
}

void HeptagonVertices() {
    Side = 2 * R * std::sin(Pi / 7);
    StepVertices(7, Side);
    FillVertices(7);
    CircleAxes();
    for (int i = 1; i <= 7; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[i]});
    PolygonNames(18, Times, Italic, {{Figure.Stored(O), 9, 4, "O"}});
    PolygonNumbers({{V[1], 8, -20, "1"},
                    {V[2], -12, -19, "2"},
                    {V[3], -15, -5, "3"},
                    {V[4], -12, 3, "4"},
                    {V[5], 4, 3, "5"},
                    {V[6], 10, -9, "6"},
                    {V[7], 4, -19, "7"}});
}

void Apothem() {
    Figure.Set(ApothemFoot, {(V[3].x + V[4].x) / 2, (V[3].y + V[4].y) / 2});
    Select(ThinPen(Red));
    for (int i : {1, 2, 7, 6, 5}) Figure.Line(Figure.Stored(O), V[i]);
    Select(ThickPen(Red));
    Figure.Path({Figure.Stored(O), V[3], V[4], Figure.Stored(O)});
    for (int i = 1; i <= 7; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[i]});
    Select(ThickPen(Teal));
    Figure.Line(O, ApothemFoot);
    Select(ThinPen(Black));
    ArcOf(Figure.Stored(O), 35, V[3], V[4]);
    ArcOf(Figure.Stored(O), 45, V[3], Figure.Stored(ApothemFoot));
    PolygonNames(
        {{V[3], 37, -32, "R"}, {Figure.Stored(ApothemFoot), 47, -38, "r"}, {Figure.Stored(ApothemFoot), -6, -35, "a"}});
}

void InscribedCircle() {
    Select(ThickPen(Teal));
    DesignCircle(Figure.Stored(O), R * std::cos(Pi / 7));
}

void NonagonVertices() {
    Side = 2 * R * std::sin(Pi / 9);
    StepVertices(9, Side);
    for (int v = 2; v <= 9; ++v) {
        MeetCircles(V[v], 25, V[TowardTop(v)], Side, &TickA[v], &TickB[v]);
    }
    ClearScreen();
    TheCircle();
    Figure.RedDot(V[1]);
    CircleCentreCross();
    PolygonNames(19, Times, Italic, {{Figure.Stored(O), 8, 3, "O"}});
    PolygonNumbers({{V[1], 7, -18, "1"}});
    Text7_17Page4();
}

void FirstTicks() {
    Select(ThickPen(Red));
    NonagonTick(2);
    NonagonTick(9);
    Select(ThickPen(DarkBlue));
    Figure.Line(V[1], V[2]);
    Figure.Line(V[1], V[9]);
    Figure.RedDot(V[1]);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {V[2]});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {V[9]});
    PolygonNames({{V[1], -52, 16, "a"}});
    PolygonNumbers({{V[2], -17, -12, "2"}, {V[9], 8, -12, "9"}});
}

void TicksOfTheNextPair() {
    // The ticks and sides of the next pair, on both sides of the axis.
    const int pair = StepRepeat(), left = pair + 3, right = 11 - left;  // 3 and 8, 4 and 7, 5 and 6
    Select(ThickPen(Red));
    NonagonTick(left);
    NonagonTick(right);
    Select(ThickPen(DarkBlue));
    Figure.Line(V[left - 1], V[left]);
    Figure.Line(V[right + 1], V[right]);
    // The last pair, 5 and 6, closes the side between them.
    if (left == 5) Figure.Line(V[5], V[6]);
    for (int v : {left - 1, right + 1, left, right}) Figure.Dots(ThinPen(Red), ColorBrush(White), {V[v]});
    static const Named Offsets[3][2] = {{{{0, 0}, -15, -4, "3"}, {{0, 0}, 8, -4, "8"}},
                                        {{{0, 0}, -10, 3, "4"}, {{0, 0}, 3, 3, "7"}},
                                        {{{0, 0}, -3, 4, "5"}, {{0, 0}, -5, 4, "6"}}};
    const Named* o = Offsets[pair];
    PolygonNumbers({{V[left], o[0].dx, o[0].dy, o[0].text}, {V[right], o[1].dx, o[1].dy, o[1].text}});
}

void Nonagon() {
    FillVertices(9);
    Select(ThickPen(Red));
    for (int v = 2; v <= 9; ++v) NonagonTick(v);
    Select(DashDotPen(Black));
    Figure.Line({P[O].x, P[O].y - R - 10}, {P[O].x, P[O].y + R + 10});
    CircleCentreCross();
    Figure.RedDot(V[1]);
    for (int i = 2; i <= 9; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[i]});
    PolygonNames(19, Times, Italic, {{Figure.Stored(O), 8, 3, "O"}});
    PolygonNames({{V[1], -52, 16, "a"}});
    Text7_17Page5();
}

void AngleOfTheNonagon() {
    const double k = (V[2].y - V[1].y) / (V[2].x - V[1].x);
    const Crossings w1Crossings = PointsAlong(V[1], k, 85);
    const Pt w1 = {w1Crossings.a.x, w1Crossings.a.y};
    const Crossings w2Crossings = PointsAlong(V[1], -k, 85);
    const Pt w2 = {w2Crossings.b.x, w2Crossings.b.y};
    Select(ThickPen(Red));
    for (int i : {3, 4, 5, 8, 7, 6}) Figure.Line(V[1], V[i]);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {V[1]});
    for (int i = 3; i <= 8; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[i]});
    Select(ThinPen(Black));
    ArcOf(V[1], 85, w1, w2);
    // The axis wiped and drawn again with a gap for the middle alpha;
    // the ring at vertex 1 and the centre cross it crossed come back.
    Select(ThinPen(White));
    Figure.Line({P[O].x, P[O].y - R - 10}, {P[O].x, P[O].y + R + 10});
    Select(DashDotPen(Black));
    Figure.Line({P[O].x, P[O].y - R - 10}, {P[O].x, V[1].y + 88});
    Figure.Line({P[O].x, V[1].y + 105}, {P[O].x, P[O].y + R + 10});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {V[1]});
    CircleCentreCross();
    PolygonNames(20, Symbol, Regular,
                 {{w1, -8, 7, "a"},
                  {w1, 14, 33, "a"},
                  {w1, 42, 48, "a"},
                  {V[1], -5, 84, "a"},
                  {w1, 107, 48, "a"},
                  {w1, 135, 33, "a"},
                  {w1, 157, 7, "a"}});
    Text7_17Page6();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenCircle, PointPOnTheCircle, CircleAboutP, ChordAB, PointCOpposite, TriangleSides, Triangle, SecondCircle, EndsOfTheDiameter, CirclesAboutTheEnds, HexagonSides, Hexagon, ThirdCircle, PointsAAndK, MidpointK,
    ArcToM, SideMB, ArcOfTheSide, SidesBCAndBF, VertexDE, SideDE, Pentagon, FourthCircle, HeptagonVertices, Apothem, InscribedCircle, NonagonVertices, FirstTicks,
    TicksOfTheNextPair, TicksOfTheNextPair, TicksOfTheNextPair, Nonagon, AngleOfTheNonagon,
};
// clang-format on

}  // namespace

void Illustration7_17() { RunStep(Steps); }
