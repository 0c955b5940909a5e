// Illustration 7.17: the division of a circle into equal parts and the
// regular polygons inscribed with compass and straightedge: the triangle
// (GivenCircle to Triangle), the hexagon (SecondCircle to Hexagon), the
// pentagon (ThirdCircle to Pentagon), the general method on the heptagon
// (FourthCircle to InscribedCircle) and the nonagon stepped from its top
// vertex both ways at once (NonagonVertices to AngleOfTheNonagon).  Design units, drawn through the figure's Drawing.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <vector>

namespace {

// Each construction's circle: its centre and radius.  The triangle's and
// the hexagon's have the radius 170, the pentagon's 180; the heptagon and
// the nonagon share one of radius 175.
struct Circle {
    Pt centre;
    double r;
};
constexpr Circle TriangleCircle = {{300, 355}, 170}, HexagonCircle = {{220, 355}, 170},
                 PentagonCircle = {{220, 355}, 180}, StepCircle = {{200, 355}, 175};
// The radius leaders run out from the circle this far, at these angles
// (degrees, counter-clockwise from the right on the screen's y down); the
// triangle's P lies at -130 degrees.
constexpr double LeaderReach = 35, LeaderAngleAtO = 120, LeaderAngleAtP = -120, AngleOfP = -130;

Pt CirclePointAt(Pt centre, double r, double degrees) {
    return {centre.x + r * std::cos(Radians(degrees)), centre.y + r * std::sin(Radians(degrees))};
}

// The constructions' named points in design units, in the plane of the
// drawing, a table each.  The triangle: the centre O and the ends of its
// radius leader, P on the circle, A and B where the circle of radius R
// about P meets it, C opposite P, the ends of the leader at P.
namespace TriangleScene {
enum : int { O, LeaderStartAtO, LeaderEndAtO, PointP, A, B, C, LeaderStartAtP, LeaderEndAtP, PointCount };
PointTable<PointCount> P;
}  // namespace TriangleScene
// The hexagon: O and its leader, the diameter's ends A and D, and B, F and
// C, E where the circles of radius R about them meet the circle.
namespace HexagonScene {
enum : int { O, LeaderStartAtO, LeaderEndAtO, A, B, C, D, E, F, PointCount };
PointTable<PointCount> P;
}  // namespace HexagonScene
// The pentagon: O, A on the horizontal diameter and K the midpoint of OA,
// B at the top, M where the arc about K through B meets the diameter, the
// vertices C, F (the side's arc about B) and D, E (about C and F), and the
// ends G1, G2 of the short arc about F and their mirror images.
namespace PentagonScene {
enum : int { O, A, K, B, M, C, D, E, F, G1, G2, G1Mirrored, G2Mirrored, PointCount };
PointTable<PointCount> P;
}  // namespace PentagonScene
const View TriangleFigure(DesignUnits, TriangleScene::P, Projection::Plan);
const View HexagonFigure(DesignUnits, HexagonScene::P, Projection::Plan);
const View PentagonFigure(DesignUnits, PentagonScene::P, Projection::Plan);
// Free points of every construction are drawn through Figure.
const View Figure(DesignUnits);

void DesignCircle(Pt centre, double r) { Figure.Arc(centre, r, r, 0, 0, FirstToFirst); }
// The arc of the circle (centre, r) counter-clockwise on the screen from the
// direction of `from` to that of `to`.
void ArcOf(Pt centre, double r, Pt from, Pt to) { Figure.Arc(centre, r, r, from, to); }

// The centre cross and the dash-dot axes run this far about the centre and
// beyond the circle.
constexpr double CentreCrossHalf = 8, AxisOverhang = 10;
void TheCircle(const Circle& c) {
    Select(ThickPen(DarkBlue));
    DesignCircle(c.centre, c.r);
}
void CircleCentreCross(const Circle& c) {
    const Pt o = c.centre;
    Figure.CentreLines(ThinPen(Black), o, CentreCrossHalf, CentreCrossHalf);
}
void CircleAxes(const Circle& c) {
    const Pt o = c.centre;
    const double r = c.r;
    Select(DashDotPen(Black));
    Figure.Line({o.x, o.y + r + AxisOverhang}, {o.x, o.y - r - AxisOverhang});
    Figure.Line({o.x + r + AxisOverhang, o.y}, {o.x - r - AxisOverhang, o.y});
}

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
    Figure.Path(ThinPen(Black), {x, x2, Pt{x2.x - 25, x2.y}});
    Select(ColorBrush(Black));
    Figure.ArrowHead(x, Slope(x, x2), 10, View::BackTowardsSmallerX, View::WholeHead);
    PolygonNames({{x2, -18, -20, "R"}});
}

// The polygon through the points, outlined in ThickPen(DarkBlue) and filled pale
// blue over what lay inside.
void ShadedPolygon(std::initializer_list<Pt> corners) {
    Figure.Polygon(ThickPen(DarkBlue), PaleLavenderBrush, corners);
}

// The two meeting points of the circles, A of smaller x.
void MeetCircles(Pt c1, double r1, Pt c2, double r2, Pt* a, Pt* b) {
    const Crossings circlesMeet = CircleMeetsCircle(c1, r1, c2, r2);
    Pt p = {circlesMeet.a.x, circlesMeet.a.y}, q = {circlesMeet.b.x, circlesMeet.b.y};
    if (q.x < p.x) std::swap(p, q);
    *a = p;
    *b = q;
}
// The same meeting points set into the entries a and b of a view's table.
void MeetCircles(const View& v, Pt c1, double r1, Pt c2, double r2, int a, int b) {
    Pt p, q;
    MeetCircles(c1, r1, c2, r2, &p, &q);
    v.Set(a, p);
    v.Set(b, q);
}

// The pentagon's lengths: KB, the radius of the arc to M, and BM, its side.
double LengthKB() {
    using namespace PentagonScene;
    return std::hypot(P[K].x - P[O].x, PentagonCircle.r);
}
double PentagonSide() {
    using namespace PentagonScene;
    return std::hypot(P[M].x - P[O].x, PentagonCircle.r);
}
// The short arc about F through E runs between the points at the side's
// length from F towards E moved 60 units left and right.
constexpr double PentagonArcSpread = 60;

void Construct() {
    {
        using namespace TriangleScene;
        const Circle& c = TriangleCircle;
        TriangleFigure.Set(O, c.centre);
        TriangleFigure.Set(LeaderStartAtO, CirclePointAt(c.centre, c.r, LeaderAngleAtO));
        TriangleFigure.Set(LeaderEndAtO, CirclePointAt(c.centre, c.r + LeaderReach, LeaderAngleAtO));
        TriangleFigure.Set(PointP, CirclePointAt(c.centre, c.r, AngleOfP));
        MeetCircles(TriangleFigure, c.centre, c.r, TriangleFigure.Stored(PointP), c.r, A, B);
        TriangleFigure.Set(LeaderStartAtP, CirclePointAt(TriangleFigure.Stored(PointP), c.r, LeaderAngleAtP));
        TriangleFigure.Set(LeaderEndAtP,
                           CirclePointAt(TriangleFigure.Stored(PointP), c.r + LeaderReach, LeaderAngleAtP));
        const Crossings cCrossings = PointsAlong(c.centre, (P[O].y - P[PointP].y) / (P[O].x - P[PointP].x), c.r);
        TriangleFigure.Set(C, {cCrossings.b.x, cCrossings.b.y});
    }
    {
        using namespace HexagonScene;
        const Circle& c = HexagonCircle;
        HexagonFigure.Set(O, c.centre);
        HexagonFigure.Set(LeaderStartAtO, CirclePointAt(c.centre, c.r, LeaderAngleAtO));
        HexagonFigure.Set(LeaderEndAtO, CirclePointAt(c.centre, c.r + LeaderReach, LeaderAngleAtO));
        HexagonFigure.Set(A, {P[O].x, P[O].y - c.r});
        HexagonFigure.Set(D, {P[O].x, P[O].y + c.r});
        MeetCircles(HexagonFigure, c.centre, c.r, HexagonFigure.Stored(A), c.r, F, B);
        MeetCircles(HexagonFigure, c.centre, c.r, HexagonFigure.Stored(D), c.r, E, C);
    }
    {
        using namespace PentagonScene;
        const Circle& c = PentagonCircle;
        const double R = c.r;
        PentagonFigure.Set(O, c.centre);
        PentagonFigure.Set(A, {P[O].x - R, P[O].y});
        PentagonFigure.Set(K, {P[O].x - R / 2, P[O].y});
        PentagonFigure.Set(B, {P[O].x, P[O].y - R});
        PentagonFigure.Set(M, {P[K].x + LengthKB(), P[O].y});
        MeetCircles(PentagonFigure, PentagonFigure.Stored(B), PentagonSide(), c.centre, R, F, C);
        Pt p, q;
        MeetCircles(PentagonFigure.Stored(C), PentagonSide(), c.centre, R, &p, &q);
        PentagonFigure.Set(D, q);
        MeetCircles(PentagonFigure.Stored(F), PentagonSide(), c.centre, R, &p, &q);
        PentagonFigure.Set(E, p);
        const Crossings g1Crossings = PointsAlong(
            PentagonFigure.Stored(F), (P[E].y - P[F].y) / (P[E].x - PentagonArcSpread - P[F].x), PentagonSide());
        PentagonFigure.Set(G1, {g1Crossings.b.x, g1Crossings.b.y});
        const Crossings g2Crossings = PointsAlong(
            PentagonFigure.Stored(F), (P[E].y - P[F].y) / (P[E].x + PentagonArcSpread - P[F].x), PentagonSide());
        PentagonFigure.Set(G2, {g2Crossings.b.x, g2Crossings.b.y});
        PentagonFigure.Set(G1Mirrored, MirrorInUpright(PentagonFigure.Stored(G1), P[O].x));
        PentagonFigure.Set(G2Mirrored, MirrorInUpright(PentagonFigure.Stored(G2), P[O].x));
    }
}

// The heptagon and the nonagon, stepped round their circle with the
// compass: each a table of its vertices 1 to n (the family's entries 0 to
// n - 1), the heptagon's with the foot of its apothem on side 34, the
// nonagon's with the ends of each vertex's tick (vertices 2 to 9).
constexpr int HeptagonSides = 7, NonagonSides = 9;
// The heptagon's apothem is drawn to the side from this vertex to the next.
constexpr int ApothemSideStart = 3;
namespace HeptagonScene {
constexpr PointFamily Vertex{0, HeptagonSides};
enum : int { ApothemFootAt = Vertex.End(), PointCount };
PointTable<PointCount> P;
}  // namespace HeptagonScene
namespace NonagonScene {
constexpr PointFamily Vertex{0, NonagonSides}, TickA{Vertex.End(), NonagonSides - 1},
    TickB{TickA.End(), NonagonSides - 1};
PointTable<TickB.End()> P;
}  // namespace NonagonScene
const View HeptagonFigure(DesignUnits, HeptagonScene::P, Projection::Plan);
const View NonagonFigure(DesignUnits, NonagonScene::P, Projection::Plan);

// The side of the regular n-gon inscribed in the step circle, 2 R sin (180 / n).
double SteppedSide(int n) { return 2 * StepCircle.r * std::sin(Pi / n); }
// Vertex i (1 to n) of the polygon in the view's family.
Pt VertexOf(const View& view, PointFamily vertex, int i) { return view.Stored(vertex(i - 1)); }
// Its vertices, each the next meeting of the circle with the compass
// circle about the vertex before it, counter-clockwise on the screen from
// the top.
void StepVertices(const View& view, PointFamily vertex) {
    const Circle& c = StepCircle;
    const int n = vertex.count;
    const double side = SteppedSide(n);
    view.Set(vertex(0), Pt{c.centre.x, c.centre.y - c.r});
    for (int k = 1; k < n; ++k) {
        Pt p, q;
        MeetCircles(c.centre, c.r, VertexOf(view, vertex, k), side, &p, &q);
        if (k == 1) {
            view.Set(vertex(1), p);  // to the left of the top
        } else {
            const Pt before = VertexOf(view, vertex, k - 1);
            const double dp = std::hypot(p.x - before.x, p.y - before.y);
            const double dq = std::hypot(q.x - before.x, q.y - before.y);
            view.Set(vertex(k), dp > dq ? p : q);
        }
    }
}
Pt HeptagonVertex(int i) { return VertexOf(HeptagonFigure, HeptagonScene::Vertex, i); }
Pt NonagonVertex(int i) { return VertexOf(NonagonFigure, NonagonScene::Vertex, i); }

void FillVertices(const View& view, PointFamily vertex) { view.Polygon(ThickPen(DarkBlue), PaleLavenderBrush, vertex); }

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
// The nonagon's ticks: the ends of the short arc of the side's length about
// the neighbour towards vertex 1, where it crosses a circle of radius 25
// about the vertex.
constexpr double TickRadius = 25;

// Both polygons' vertices, the apothem's foot (the midpoint of side 34)
// and the nonagon's ticks.
void ConstructSteppedPolygons() {
    using namespace NonagonScene;
    StepVertices(HeptagonFigure, HeptagonScene::Vertex);
    HeptagonFigure.Set(HeptagonScene::ApothemFootAt,
                       Midpoint(HeptagonVertex(ApothemSideStart), HeptagonVertex(ApothemSideStart + 1)));
    StepVertices(NonagonFigure, Vertex);
    for (int v = 2; v <= NonagonSides; ++v) {
        Pt a, b;
        MeetCircles(NonagonVertex(v), TickRadius, NonagonVertex(TowardTop(v)), SteppedSide(NonagonSides), &a, &b);
        NonagonFigure.Set(TickA(v - 2), a);
        NonagonFigure.Set(TickB(v - 2), b);
    }
}
Pt ApothemFoot() { return HeptagonFigure.Stored(HeptagonScene::ApothemFootAt); }
void NonagonTick(int v) {
    using namespace NonagonScene;
    ShortArc(NonagonVertex(TowardTop(v)), SteppedSide(NonagonSides), NonagonFigure.Stored(TickA(v - 2)),
             NonagonFigure.Stored(TickB(v - 2)));
}

// ---------------------------------------------------------- text pages
// The names stand 5 design units after the words before them.  The
// formulas of pages 4 and 6 ("name  =  ... (180° / n ) tail") carry an open
// degree ring (RingAfterInk) two units after the "180", and "/ n" two units
// after the ring.
// The pages' plain lines, printed before the runs with names in them.
constexpr Banded BodyText = HeightAbove165(21, 19.5);

const TextLine Page2Lines[] = {
    {410, 20, "Построение правильного шестиугольника"},
    {390, 40, "основано на том, что его сторона равна"},
    {390, 60, "радиусу описанной окружности."},
    {390, 100, "равных частей из двух диаметрально"},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {410, 80, BlackText, {{RunFont::Body, 0, "Для деления окружности радиуса"},
                          {RunFont::Italic, 5, "R", 0, BlueText},
                          {RunFont::Body, 5, "на  6"}}},
    {390, 120, BlackText, {{RunFont::Body, 0, "противоположных точек"},
                           {RunFont::Italic, 5, "A", 0, BlueText},
                           {RunFont::Body, 5, "и"},
                           {RunFont::Italic, 5, "D", 0, BlueText},
                           {RunFont::Body, 5, "проводят"}}},
    {390, 140, BlackText, {{RunFont::Body, 0, "дуги радиуса"},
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
    {415, 60, BlackText, {{RunFont::Body, 0, "радиус"},
                          {RunFont::Italic, 5, "OA", 0, BlueText},
                          {RunFont::Body, 5, "делят пополам,"}}},
    {415, 80, BlackText, {{RunFont::Body, 0, "получая точку"},
                          {RunFont::Italic, 5, "K", 0, BlueText},
                          {RunFont::Body, 1, ";"}}},
    {415, 100, BlackText, {{RunFont::Body, 0, "из точки"},
                           {RunFont::Italic, 5, "K", 0, BlueText},
                           {RunFont::Body, 5, "проводят дугу радиусом"},
                           {RunFont::Italic, 5, "KB", 0, BlueText},
                           {RunFont::Body, 1, ",  по-"}}},
    {415, 120, BlackText, {{RunFont::Body, 0, "лучая точку"},
                           {RunFont::Italic, 5, "M", 0, BlueText},
                           {RunFont::Body, 1, ";"}}},
    {415, 140, BlackText, {{RunFont::Body, 0, "отрезок"},
                           {RunFont::Italic, 5, "BM", 0, BlueText},
                           {RunFont::Body, 5, "равен по длине стороне"}}},
};
// clang-format on
const PageDescription Page3 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .blocks = Page3Runs,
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
    {400, 20, BlackText, {{RunFont::Body, 0, "Чтобы разделить окружность на"},
                          {RunFont::Italic, 5, "n", 0, BlueText},
                          {RunFont::Body, 5, "равных"}}},
    {380, 40, BlackText, {{RunFont::Body, 0, "частей и вписать правильный"},
                          {RunFont::Italic, 5, "n", 0, BlueText},
                          {RunFont::Body, 1, "-угольник,"}}},
    {380, 190, BlackText, {{RunFont::Body, 0, "ный многоугольник по длине стороны"},
                           {RunFont::Italic, 5, "a", 0, BlueText},
                           {RunFont::Body, 5, "последова-"}}},
    {500, 145, BlueText, {{RunFont::Italic, 0, "a  =  2 R"},
                      {RunFont::Body, 5, "sin (180"},
                      RingAfterInk(RingFill::Open, 2, 5),
                      CellAfter(RunFont::Italic, 2, "/ n"),
                      {RunFont::Body, 1, "),"}}},
    {500, 255, BlueText, {{RunFont::Italic, 0, "r  =  R"},
                      {RunFont::Body, 5, "cos (180"},
                      RingAfterInk(RingFill::Open, 2, 5),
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
    {450, 425, BlackText, {{RunFont::Body, 0, "Правильный многоугольник имеет"},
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
    {500, 510, BlueText, {{RunFont::SymbolBody, 0, "a"},
                      {RunFont::Body, 5, "= 180"},
                      RingAfterInk(RingFill::Open, 2, 5),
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
    {410, 20, BlackText, {{RunFont::Body, 0, "Для деления окружности радиуса"},
                          {RunFont::Italic, 5, "R", 0, BlueText},
                          {RunFont::Body, 5, "на три"}}},
    {390, 40, BlackText, {{RunFont::Body, 0, "равные части (построения правильного"}}},
    {390, 120, BlackText, {{RunFont::Body, 0, "искомого правильного треугольника."}}},
    {390, 60, BlackText, {{RunFont::Body, 0, "треугольника) из точки"},
                          {RunFont::Italic, 5, "P", 0, BlueText},
                          {RunFont::Body, 5, "окружности"}}},
    {390, 80, BlackText, {{RunFont::Body, 0, "дугой радиуса"},
                          {RunFont::Italic, 5, "R", 0, BlueText},
                          {RunFont::Body, 1, ",  получая точки"},
                          {RunFont::Italic, 5, "A, B.", 0, BlueText}}},
    {410, 100, BlackText, {{RunFont::Body, 0, "Проведя прямую"},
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

// ------------------------------------------------------------ the triangle
void GivenCircle() {
    using namespace TriangleScene;
    Construct();
    ConstructSteppedPolygons();
    SetCaption("    7.17  Построение правильных многоугольников");
    SelectTextColour(BlackText);
    TheCircle(TriangleCircle);
    CircleCentreCross(TriangleCircle);
    RadiusLeader(TriangleFigure.Stored(LeaderStartAtO), TriangleFigure.Stored(LeaderEndAtO));
    PolygonNames({{TriangleFigure.Stored(O), -8, 8, "O"}});
    Text7_17Page1();
}

void PointPOnTheCircle() {
    using namespace TriangleScene;
    TriangleFigure.Dot(TriangleFigure.Stored(PointP), Red);
    PolygonNames({{TriangleFigure.Stored(PointP), -18, -20, "P"}});
}

void CircleAboutP() {
    using namespace TriangleScene;
    DesignCircle(TriangleFigure.Stored(PointP), TriangleCircle.r);  // in the red pen of the dot
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    RadiusLeader(TriangleFigure.Stored(LeaderStartAtP), TriangleFigure.Stored(LeaderEndAtP));
    PolygonNames({{TriangleFigure.Stored(A), -14, 0, "A"}, {TriangleFigure.Stored(B), 7, -20, "B"}});
}

void ChordAB() {
    using namespace TriangleScene;
    TriangleFigure.Line(ThickPen(DarkBlue), A, B);
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
}

void PointCOpposite() {
    using namespace TriangleScene;
    TriangleFigure.Line(ThinPen(Red), PointP, C);
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    PolygonNames({{TriangleFigure.Stored(C), 6, -2, "C"}});
}

void TriangleSides() {
    using namespace TriangleScene;
    TriangleFigure.Path(ThickPen(DarkBlue),
                        {TriangleFigure.Stored(A), TriangleFigure.Stored(C), TriangleFigure.Stored(B)});
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
}

void Triangle() {
    using namespace TriangleScene;
    ShadedPolygon({TriangleFigure.Stored(A), TriangleFigure.Stored(B), TriangleFigure.Stored(C)});
    Select(ThinPen(Red));
    TriangleFigure.Line(PointP, C);
    DesignCircle(TriangleFigure.Stored(PointP), TriangleCircle.r);
    CircleCentreCross(TriangleCircle);
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    TriangleFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    PolygonNames({{TriangleFigure.Stored(O), -8, 8, "O"}});
}

// ------------------------------------------------------------- the hexagon
void SecondCircle() {
    using namespace HexagonScene;
    ClearScreen();
    SelectTextColour(BlackText);
    TheCircle(HexagonCircle);
    CircleCentreCross(HexagonCircle);
    RadiusLeader(HexagonFigure.Stored(LeaderStartAtO), HexagonFigure.Stored(LeaderEndAtO));
    CircleAxes(HexagonCircle);
    PolygonNames({{HexagonFigure.Stored(O), 8, 8, "O"}});
    Text7_17Page2();
}

void EndsOfTheDiameter() {
    using namespace HexagonScene;
    HexagonFigure.Dot(HexagonFigure.Stored(A), Red);
    HexagonFigure.Dot(HexagonFigure.Stored(D), Red);
    PolygonNames({{HexagonFigure.Stored(A), 9, -23, "A"}, {HexagonFigure.Stored(D), 8, 4, "D"}});
}

// The arcs of radius R about A and D, across the circle.
void ArcsAboutTheEnds() {
    using namespace HexagonScene;
    const double R = HexagonCircle.r;
    Select(ThinPen(Red));
    ArcOf(HexagonFigure.Stored(A), R, {P[A].x - R, P[A].y}, {P[A].x + R, P[A].y});
    ArcOf(HexagonFigure.Stored(D), R, {P[D].x + R, P[D].y}, {P[D].x - R, P[D].y});
}

void CirclesAboutTheEnds() {
    using namespace HexagonScene;
    ArcsAboutTheEnds();
    HexagonFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    HexagonFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    HexagonFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    HexagonFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {E});
    PolygonNames({{HexagonFigure.Stored(B), 10, -12, "B"},
                  {HexagonFigure.Stored(F), -22, -12, "F"},
                  {HexagonFigure.Stored(C), 10, -12, "C"},
                  {HexagonFigure.Stored(E), -22, -11, "E"}});
}

void HexagonSides() {
    using namespace HexagonScene;
    const View& h = HexagonFigure;
    Select(ThickPen(DarkBlue));
    h.Path({h.Stored(A), h.Stored(B), h.Stored(C), h.Stored(D), h.Stored(E), h.Stored(F), h.Stored(A)});
    h.Dot(h.Stored(A), Red);
    h.Dot(h.Stored(D), Red);
    for (Pt p : {h.Stored(B), h.Stored(F), h.Stored(C), h.Stored(E)}) h.Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
}

void Hexagon() {
    using namespace HexagonScene;
    const View& h = HexagonFigure;
    ShadedPolygon({h.Stored(A), h.Stored(B), h.Stored(C), h.Stored(D), h.Stored(E), h.Stored(F)});
    ArcsAboutTheEnds();
    CircleAxes(HexagonCircle);
    for (Pt p : {h.Stored(B), h.Stored(F), h.Stored(C), h.Stored(E), h.Stored(A), h.Stored(D)})
        h.Dots(ThinPen(DarkBlue), ColorBrush(White), {p});
}

// ------------------------------------------------------------ the pentagon
void ThirdCircle() {
    using namespace PentagonScene;
    ClearScreen();
    SelectTextColour(BlackText);
    TheCircle(PentagonCircle);
    CircleCentreCross(PentagonCircle);
    CircleAxes(PentagonCircle);
    PolygonNames({{PentagonFigure.Stored(O), 8, 3, "O"}});
    Text7_17Page3();
}

void PointsAAndK() {
    using namespace PentagonScene;
    PentagonFigure.Dot(PentagonFigure.Stored(A), Red);
    PolygonNames({{PentagonFigure.Stored(A), -17, 3, "A"}});
}

void MidpointK() {
    using namespace PentagonScene;
    PentagonFigure.Dot(PentagonFigure.Stored(K), Red);
    PolygonNames({{PentagonFigure.Stored(K), -15, -22, "K"}});
}

void ArcToM() {
    using namespace PentagonScene;
    const View& g = PentagonFigure;
    Select(ThinPen(Red));
    ArcOf(g.Stored(K), LengthKB(), g.Stored(M), {P[K].x, P[K].y - LengthKB()});
    Select(ThickPen(Red));
    g.Line(K, B);
    g.Dot(g.Stored(B), Red);
    g.Dot(g.Stored(M), Red);
    PolygonNames({{g.Stored(B), 8, -20, "B"}, {g.Stored(M), -8, 3, "M"}});
}

void SideMB() {
    using namespace PentagonScene;
    const View& g = PentagonFigure;
    Select(ThickPen(Teal));
    g.Line(M, B);
    g.Dot(g.Stored(B), Red);
    g.Dot(g.Stored(M), Red);
}

void ArcOfTheSide() {
    using namespace PentagonScene;
    const View& g = PentagonFigure;
    Select(ThinPen(Teal));
    ArcOf(g.Stored(B), PentagonSide(), g.Stored(F), g.Stored(C));
    g.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    g.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    g.Dot(g.Stored(M), Red);
}

void SidesBCAndBF() {
    using namespace PentagonScene;
    const View& g = PentagonFigure;
    Select(ThickPen(Teal));
    g.Line(B, C);
    g.Line(B, F);
    g.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    g.Dots(ThinPen(DarkBlue), ColorBrush(White), {F});
    g.Dot(g.Stored(M), Red);
    g.Dot(g.Stored(B), Red);
}

void VertexDE() {
    using namespace PentagonScene;
    const View& g = PentagonFigure;
    Select(ThickPen(Teal));
    g.Line(C, D);
    g.Line(F, E);
    Select(ThinPen(Teal));
    ArcOf(g.Stored(F), PentagonSide(), g.Stored(G1), g.Stored(G2));
    ArcOf(g.Stored(C), PentagonSide(), g.Stored(G2Mirrored), g.Stored(G1Mirrored));
    for (Pt v : {g.Stored(D), g.Stored(E), g.Stored(C), g.Stored(F)}) g.Dots(ThinPen(DarkBlue), ColorBrush(White), {v});
    PolygonNames({{g.Stored(C), 9, -10, "C"},
                  {g.Stored(F), -20, -10, "F"},
                  {g.Stored(D), -5, 4, "D"},
                  {g.Stored(E), -6, 4, "E"}});
}

void SideDE() {
    using namespace PentagonScene;
    PentagonFigure.Line(ThickPen(Teal), D, E);
    PentagonFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {D});
    PentagonFigure.Dots(ThinPen(DarkBlue), ColorBrush(White), {E});
}

void Pentagon() {
    using namespace PentagonScene;
    const View& g = PentagonFigure;
    ClearScreen();
    TheCircle(PentagonCircle);
    ShadedPolygon({g.Stored(B), g.Stored(C), g.Stored(D), g.Stored(E), g.Stored(F)});
    for (Pt v : {g.Stored(D), g.Stored(E), g.Stored(C), g.Stored(F), g.Stored(B)})
        g.Dots(ThinPen(DarkBlue), ColorBrush(White), {v});
    PolygonNames({{g.Stored(B), 8, -20, "B"},
                  {g.Stored(C), 9, -10, "C"},
                  {g.Stored(F), -20, -10, "F"},
                  {g.Stored(D), -5, 4, "D"},
                  {g.Stored(E), -6, 4, "E"}});
    Text7_17Page3();
}

// ------------------------------------------------------- the heptagon
void FourthCircle() {
    ClearScreen();
    SelectTextColour(BlackText);
    TheCircle(StepCircle);
    CircleCentreCross(StepCircle);
    CircleAxes(StepCircle);
    PolygonNames(19, Times, Italic, {{StepCircle.centre, 8, 3, "O"}});
    Text7_17Page4();
}

void HeptagonVertices() {
    FillVertices(HeptagonFigure, HeptagonScene::Vertex);
    CircleAxes(StepCircle);
    for (int i = 1; i <= HeptagonSides; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {HeptagonVertex(i)});
    PolygonNames(18, Times, Italic, {{StepCircle.centre, 9, 4, "O"}});
    PolygonNumbers({{HeptagonVertex(1), 8, -20, "1"},
                    {HeptagonVertex(2), -12, -19, "2"},
                    {HeptagonVertex(3), -15, -5, "3"},
                    {HeptagonVertex(4), -12, 3, "4"},
                    {HeptagonVertex(5), 4, 3, "5"},
                    {HeptagonVertex(6), 10, -9, "6"},
                    {HeptagonVertex(7), 4, -19, "7"}});
}

void Apothem() {
    const Pt o = StepCircle.centre;
    Select(ThinPen(Red));
    for (int i : {1, 2, 7, 6, 5}) Figure.Line(o, HeptagonVertex(i));
    Select(ThickPen(Red));
    Figure.Path({o, HeptagonVertex(3), HeptagonVertex(4), o});
    for (int i = 1; i <= HeptagonSides; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {HeptagonVertex(i)});
    Figure.Line(ThickPen(Teal), o, ApothemFoot());
    Select(ThinPen(Black));
    ArcOf(o, 35, HeptagonVertex(3), HeptagonVertex(4));
    ArcOf(o, 45, HeptagonVertex(3), ApothemFoot());
    PolygonNames({{HeptagonVertex(3), 37, -32, "R"}, {ApothemFoot(), 47, -38, "r"}, {ApothemFoot(), -6, -35, "a"}});
}

void InscribedCircle() {
    Select(ThickPen(Teal));
    DesignCircle(StepCircle.centre, StepCircle.r * std::cos(Pi / HeptagonSides));
}

// -------------------------------------------------------- the nonagon
void NonagonVertices() {
    ClearScreen();
    TheCircle(StepCircle);
    Figure.Dot(NonagonVertex(1), Red);
    CircleCentreCross(StepCircle);
    PolygonNames(19, Times, Italic, {{StepCircle.centre, 8, 3, "O"}});
    PolygonNumbers({{NonagonVertex(1), 7, -18, "1"}});
    Text7_17Page4();
}

void FirstTicks() {
    Select(ThickPen(Red));
    NonagonTick(2);
    NonagonTick(9);
    Select(ThickPen(DarkBlue));
    Figure.Line(NonagonVertex(1), NonagonVertex(2));
    Figure.Line(NonagonVertex(1), NonagonVertex(9));
    Figure.Dot(NonagonVertex(1), Red);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {NonagonVertex(2)});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {NonagonVertex(9)});
    PolygonNames({{NonagonVertex(1), -52, 16, "a"}});
    PolygonNumbers({{NonagonVertex(2), -17, -12, "2"}, {NonagonVertex(9), 8, -12, "9"}});
}

void TicksOfTheNextPair() {
    // The ticks and sides of the next pair, on both sides of the axis.
    const int pair = StepRepeat(), left = pair + 3, right = 11 - left;  // 3 and 8, 4 and 7, 5 and 6
    Select(ThickPen(Red));
    NonagonTick(left);
    NonagonTick(right);
    Select(ThickPen(DarkBlue));
    Figure.Line(NonagonVertex(left - 1), NonagonVertex(left));
    Figure.Line(NonagonVertex(right + 1), NonagonVertex(right));
    // The last pair, 5 and 6, closes the side between them.
    if (left == 5) Figure.Line(NonagonVertex(5), NonagonVertex(6));
    for (int i : {left - 1, right + 1, left, right}) Figure.Dots(ThinPen(Red), ColorBrush(White), {NonagonVertex(i)});
    static const Named Offsets[3][2] = {{{{0, 0}, -15, -4, "3"}, {{0, 0}, 8, -4, "8"}},
                                        {{{0, 0}, -10, 3, "4"}, {{0, 0}, 3, 3, "7"}},
                                        {{{0, 0}, -3, 4, "5"}, {{0, 0}, -5, 4, "6"}}};
    const Named* o = Offsets[pair];
    PolygonNumbers(
        {{NonagonVertex(left), o[0].dx, o[0].dy, o[0].text}, {NonagonVertex(right), o[1].dx, o[1].dy, o[1].text}});
}

// The nonagon's axis of symmetry, dash-dot through the centre.
void NonagonAxis(Pen pen, double fromY, double toY) {
    Select(pen);
    Figure.Line({StepCircle.centre.x, fromY}, {StepCircle.centre.x, toY});
}
double AxisTop() { return StepCircle.centre.y - StepCircle.r - AxisOverhang; }
double AxisBottom() { return StepCircle.centre.y + StepCircle.r + AxisOverhang; }

void Nonagon() {
    FillVertices(NonagonFigure, NonagonScene::Vertex);
    Select(ThickPen(Red));
    for (int i = 2; i <= NonagonSides; ++i) NonagonTick(i);
    NonagonAxis(DashDotPen(Black), AxisTop(), AxisBottom());
    CircleCentreCross(StepCircle);
    Figure.Dot(NonagonVertex(1), Red);
    for (int i = 2; i <= NonagonSides; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {NonagonVertex(i)});
    PolygonNames(19, Times, Italic, {{StepCircle.centre, 8, 3, "O"}});
    PolygonNames({{NonagonVertex(1), -52, 16, "a"}});
    Text7_17Page5();
}

// The nonagon's angle at vertex 1 is drawn as an arc of radius 85, the axis
// leaving a gap from 88 to 105 below the vertex for the middle alpha.
constexpr double AngleArcRadius = 85, AxisGapFrom = 88, AxisGapTo = 105;

void AngleOfTheNonagon() {
    const double k = Slope(NonagonVertex(1), NonagonVertex(2));
    const Crossings w1Crossings = PointsAlong(NonagonVertex(1), k, AngleArcRadius);
    const Pt w1 = {w1Crossings.a.x, w1Crossings.a.y};
    const Crossings w2Crossings = PointsAlong(NonagonVertex(1), -k, AngleArcRadius);
    const Pt w2 = {w2Crossings.b.x, w2Crossings.b.y};
    Select(ThickPen(Red));
    for (int i : {3, 4, 5, 8, 7, 6}) Figure.Line(NonagonVertex(1), NonagonVertex(i));
    Figure.Dots(ThinPen(Red), ColorBrush(White), {NonagonVertex(1)});
    for (int i = 3; i <= 8; ++i) Figure.Dots(ThinPen(DarkBlue), ColorBrush(White), {NonagonVertex(i)});
    Select(ThinPen(Black));
    ArcOf(NonagonVertex(1), AngleArcRadius, w1, w2);
    // The axis wiped and drawn again with a gap for the middle alpha;
    // the ring at vertex 1 and the centre cross it crossed come back.
    NonagonAxis(ThinPen(White), AxisTop(), AxisBottom());
    NonagonAxis(DashDotPen(Black), AxisTop(), NonagonVertex(1).y + AxisGapFrom);
    Figure.Line({StepCircle.centre.x, NonagonVertex(1).y + AxisGapTo}, {StepCircle.centre.x, AxisBottom()});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {NonagonVertex(1)});
    CircleCentreCross(StepCircle);
    PolygonNames(20, Symbol, Regular,
                 {{w1, -8, 7, "a"},
                  {w1, 14, 33, "a"},
                  {w1, 42, 48, "a"},
                  {NonagonVertex(1), -5, 84, "a"},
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
