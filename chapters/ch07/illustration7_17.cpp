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


Pt O;
double R;
Pt LeaderStartAtO, LeaderEndAtO;  // the ends of the radius leader at O
Pt PointP, A, B, C, D, E, F, K, M, LeaderStartAtP, LeaderEndAtP;
Pt G1, G2, G1Mirrored, G2Mirrored;  // the ends of the pentagon's short arcs
double LengthKB, PentagonSide;
Pt V[10];                 // vertices 1.. of the heptagon or nonagon
Pt ApothemFoot;           // the heptagon's apothem foot
double Side;              // a7 or a9
Pt TickA[10], TickB[10];  // the nonagon's ticks
// The constructions are kept in design units and drawn through Figure.
const View Figure(DesignUnits);

Pt CirclePointAt(Pt centre, double r, double degrees) {
    return {centre.x + r * std::cos(Radians(degrees)), centre.y + r * std::sin(Radians(degrees))};
}


void DesignCircle(Pt centre, double r) { Figure.EllipseArc(centre, r, r, 0, 0, FirstToFirst); }
// The arc of the circle (centre, r) counter-clockwise on the screen from the
// direction of `from` to that of `to`.
void ArcOf(Pt centre, double r, Pt from, Pt to) { Figure.Arc(centre, r, r, from, to); }

void TheCircle() {
    Select(ThickPen(DarkBlue));
    DesignCircle(O, R);
}
void CircleCentreCross() {
    Select(ThinPen(Black));
    Figure.Line({O.x - 8, O.y}, {O.x + 8, O.y});
    Figure.Line({O.x, O.y - 8}, {O.x, O.y + 8});
}
void CircleAxes() {
    Select(DashDotPen(Black));
    Figure.Line({O.x, O.y + R + 10}, {O.x, O.y - R - 10});
    Figure.Line({O.x + R + 10, O.y}, {O.x - R - 10, O.y});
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

// The n vertices of the regular polygon of side a from the top of the
// circle, each the next meeting of the circle with the compass circle about
// the vertex before it, counter-clockwise on the screen.
void StepVertices(int n, double a) {
    V[1] = {O.x, O.y - R};
    for (int k = 1; k < n; ++k) {
        Pt p, q;
        MeetCircles(O, R, V[k], a, &p, &q);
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
    O = {300, 355};
    R = 170;
    LeaderStartAtO = CirclePointAt(O, R, 120);
    LeaderEndAtO = CirclePointAt(O, R + 35, 120);
    SelectTextColour(BlackText);
    TheCircle();
    CircleCentreCross();
    RadiusLeader(LeaderStartAtO, LeaderEndAtO);
    PolygonNames({{O, -8, 8, "O"}});
    Text7_17Page1();
}

void PointPOnTheCircle() {
    PointP = CirclePointAt(O, R, -130);
    MeetCircles(O, R, PointP, R, &A, &B);
    Figure.RedDot(PointP);
    PolygonNames({{PointP, -18, -20, "P"}});
}

void CircleAboutP() {
    LeaderStartAtP = CirclePointAt(PointP, R, -120);
    LeaderEndAtP = CirclePointAt(PointP, R + 35, -120);
    DesignCircle(PointP, R);  // in the red pen of the dot
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    RadiusLeader(LeaderStartAtP, LeaderEndAtP);
    PolygonNames({{A, -14, 0, "A"}, {B, 7, -20, "B"}});
}

void ChordAB() {
    Select(ThickPen(DarkBlue));
    Figure.Line(A, B);
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
}

void PointCOpposite() {
    const Crossings cCrossings = PointsAlong(O, (O.y - PointP.y) / (O.x - PointP.x), R);
    C = {cCrossings.b.x, cCrossings.b.y};
    Select(ThinPen(Red));
    Figure.Line(PointP, C);
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    PolygonNames({{C, 6, -2, "C"}});
}

void TriangleSides() {
    Select(ThickPen(DarkBlue));
    Figure.Path({A, C, B});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
}

void Triangle() {
    ShadedPolygon({A, B, C});
    Select(ThinPen(Red));
    Figure.Line(PointP, C);
    DesignCircle(PointP, R);
    CircleCentreCross();
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    PolygonNames({{O, -8, 8, "O"}});
}

void SecondCircle() {
    O = {220, 355};
    R = 170;
    LeaderStartAtO = CirclePointAt(O, R, 120);
    LeaderEndAtO = CirclePointAt(O, R + 35, 120);
    ClearScreen();
    SelectTextColour(BlackText);
    TheCircle();
    CircleCentreCross();
    RadiusLeader(LeaderStartAtO, LeaderEndAtO);
    CircleAxes();
    PolygonNames({{O, 8, 8, "O"}});
    Text7_17Page2();
}

void EndsOfTheDiameter() {
    A = {O.x, O.y - R};
    D = {O.x, O.y + R};
    Figure.RedDot(A);
    Figure.RedDot(D);
    PolygonNames({{A, 9, -23, "A"}, {D, 8, 4, "D"}});
}

void CirclesAboutTheEnds() {
    MeetCircles(O, R, A, R, &F, &B);
    MeetCircles(O, R, D, R, &E, &C);
    Select(ThinPen(Red));
    ArcOf(A, R, {A.x - R, A.y}, {A.x + R, A.y});
    ArcOf(D, R, {D.x + R, D.y}, {D.x - R, D.y});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {E});
    PolygonNames({{B, 10, -12, "B"}, {F, -22, -12, "F"}, {C, 10, -12, "C"}, {E, -22, -11, "E"}});
}

void HexagonSides() {
    Select(ThickPen(DarkBlue));
    Figure.Path({A, B, C, D, E, F, A});
    Figure.RedDot(A);
    Figure.RedDot(D);
    for (Pt p : {B, F, C, E}) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
}

void Hexagon() {
    ShadedPolygon({A, B, C, D, E, F});
    Select(ThinPen(Red));
    ArcOf(A, R, {A.x - R, A.y}, {A.x + R, A.y});
    ArcOf(D, R, {D.x + R, D.y}, {D.x - R, D.y});
    CircleAxes();
    for (Pt p : {B, F, C, E, A, D}) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
}

void ThirdCircle() {
    O = {220, 355};
    R = 180;
    ClearScreen();
    SelectTextColour(BlackText);
    TheCircle();
    CircleCentreCross();
    CircleAxes();
    PolygonNames({{O, 8, 3, "O"}});
    Text7_17Page3();
}

void PointsAAndK() {
    A = {O.x - R, O.y};
    K = {O.x - R / 2, O.y};
    Figure.RedDot(A);
    PolygonNames({{A, -17, 3, "A"}});
}

void MidpointK() {
    Figure.RedDot(K);
    PolygonNames({{K, -15, -22, "K"}});
}

void ArcToM() {
    B = {O.x, O.y - R};
    LengthKB = std::hypot(K.x - O.x, R);
    M = {K.x + LengthKB, O.y};
    Select(ThinPen(Red));
    ArcOf(K, LengthKB, M, {K.x, K.y - LengthKB});
    Select(ThickPen(Red));
    Figure.Line(K, B);
    Figure.RedDot(B);
    Figure.RedDot(M);
    PolygonNames({{B, 8, -20, "B"}, {M, -8, 3, "M"}});
}

void SideMB() {
    PentagonSide = std::hypot(M.x - O.x, R);
    Select(ThickPen(Teal));
    Figure.Line(M, B);
    Figure.RedDot(B);
    Figure.RedDot(M);
}

void ArcOfTheSide() {
    MeetCircles(B, PentagonSide, O, R, &F, &C);
    Select(ThinPen(Teal));
    ArcOf(B, PentagonSide, F, C);
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    Figure.RedDot(M);
}

void SidesBCAndBF() {
    Select(ThickPen(Teal));
    Figure.Line(B, C);
    Figure.Line(B, F);
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    Figure.RedDot(M);
    Figure.RedDot(B);
}

void VertexDE() {
    Pt p, q;
    MeetCircles(C, PentagonSide, O, R, &p, &q);
    D = q;
    MeetCircles(F, PentagonSide, O, R, &p, &q);
    E = p;
    const Crossings g1Crossings = PointsAlong(F, (E.y - F.y) / (E.x - 60 - F.x), PentagonSide);
    G1 = {g1Crossings.b.x, g1Crossings.b.y};
    const Crossings g2Crossings = PointsAlong(F, (E.y - F.y) / (E.x + 60 - F.x), PentagonSide);
    G2 = {g2Crossings.b.x, g2Crossings.b.y};
    G1Mirrored = {2 * O.x - G1.x, G1.y};
    G2Mirrored = {2 * O.x - G2.x, G2.y};
    Select(ThickPen(Teal));
    Figure.Line(C, D);
    Figure.Line(F, E);
    Select(ThinPen(Teal));
    ArcOf(F, PentagonSide, G1, G2);
    ArcOf(C, PentagonSide, G2Mirrored, G1Mirrored);
    for (Pt v : {D, E, C, F}) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {v});
    PolygonNames({{C, 9, -10, "C"}, {F, -20, -10, "F"}, {D, -5, 4, "D"}, {E, -6, 4, "E"}});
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
    ShadedPolygon({B, C, D, E, F});
    for (Pt v : {D, E, C, F, B}) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {v});
    PolygonNames({{B, 8, -20, "B"}, {C, 9, -10, "C"}, {F, -20, -10, "F"}, {D, -5, 4, "D"}, {E, -6, 4, "E"}});
    Text7_17Page3();
}

void FourthCircle() {
    O = {200, 355};
    R = 175;
    ClearScreen();
    SelectTextColour(BlackText);
    TheCircle();
    CircleCentreCross();
    CircleAxes();
    PolygonNames(19, Times, Italic, {{O, 8, 3, "O"}});
    Text7_17Page4();
}

void HeptagonVertices() {
    Side = 2 * R * std::sin(Pi / 7);
    StepVertices(7, Side);
    FillVertices(7);
    CircleAxes();
    for (int i = 1; i <= 7; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[i]});
    PolygonNames(18, Times, Italic, {{O, 9, 4, "O"}});
    PolygonNumbers({{V[1], 8, -20, "1"},
                    {V[2], -12, -19, "2"},
                    {V[3], -15, -5, "3"},
                    {V[4], -12, 3, "4"},
                    {V[5], 4, 3, "5"},
                    {V[6], 10, -9, "6"},
                    {V[7], 4, -19, "7"}});
}

void Apothem() {
    ApothemFoot = {(V[3].x + V[4].x) / 2, (V[3].y + V[4].y) / 2};
    Select(ThinPen(Red));
    for (int i : {1, 2, 7, 6, 5}) Figure.Line(O, V[i]);
    Select(ThickPen(Red));
    Figure.Path({O, V[3], V[4], O});
    for (int i = 1; i <= 7; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[i]});
    Select(ThickPen(Teal));
    Figure.Line(O, ApothemFoot);
    Select(ThinPen(Black));
    ArcOf(O, 35, V[3], V[4]);
    ArcOf(O, 45, V[3], ApothemFoot);
    PolygonNames({{V[3], 37, -32, "R"}, {ApothemFoot, 47, -38, "r"}, {ApothemFoot, -6, -35, "a"}});
}

void InscribedCircle() {
    Select(ThickPen(Teal));
    DesignCircle(O, R * std::cos(Pi / 7));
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
    PolygonNames(19, Times, Italic, {{O, 8, 3, "O"}});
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
    Figure.Line({O.x, O.y - R - 10}, {O.x, O.y + R + 10});
    CircleCentreCross();
    Figure.RedDot(V[1]);
    for (int i = 2; i <= 9; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[i]});
    PolygonNames(19, Times, Italic, {{O, 8, 3, "O"}});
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
    Figure.Line({O.x, O.y - R - 10}, {O.x, O.y + R + 10});
    Select(DashDotPen(Black));
    Figure.Line({O.x, O.y - R - 10}, {O.x, V[1].y + 88});
    Figure.Line({O.x, V[1].y + 105}, {O.x, O.y + R + 10});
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
