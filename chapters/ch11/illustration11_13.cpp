// Illustration 11.13: the projections of a pyramid built from its complete
// development, a parallelogram with a 60-degree corner whose long side is
// twice the short one: four regular triangles, the development of a regular
// tetrahedron.  The base is drawn at the scale 1 : 1.5, the apex projects to
// the base's centroid, and the height comes from the true apothem of a
// face, the apex turned down into the horizontal plane.  All points are
// design units, scaled at each drawing call.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The remark of the last page: red (160, 0, 0).
constexpr COLORREF RemarkRed = 160;

// The construction drawn in design units, scaled when drawn.
const View d(DesignUnits);
Pt P[33];
double Edge, Radius, ApothemLength, SlopeBC, HeightOfPyramid;
constexpr double FrontY = 170;

// A label of a design point: the offset is added in design units and the
// sum scaled.
FreeLabel Tag(const Pt& at, double dx, double dy, const char* text) { return {at + Pt{dx, dy}, 0, 0, text}; }
void BarOverLabel(const Pt& p, double x1, double y, double x2) {
    Select(ThinPen(Black));
    d.Line(Pt{p.x + x1, p.y + y}, Pt{p.x + x2, p.y + y});
}
void ArcTo(const Pt& centre, double r, const Pt& from, const Pt& to) { d.ArcInDesignBox(centre, r, from, to); }
Pt FrontViewOf(int i) { return {P[i].x, FrontY}; }
Pt ApexFrontView() { return {P[25].x, FrontY - HeightOfPyramid}; }

void Development() {
    Edge = 110;
    Radius = 25;
    const double cosine = std::cos(Pi / 3), s = std::sin(Pi / 3);
    P[0] = {500, 400};
    P[1] = {P[0].x + Edge * cosine, P[0].y + Edge * s};
    P[2] = {P[0].x + 2 * Edge, P[0].y};
    P[3] = {P[1].x + 2 * Edge, P[1].y};
    P[4] = {P[2].x - Edge, P[2].y};
    P[5] = {P[3].x - Edge, P[3].y};
    P[6] = {P[3].x - Radius, P[3].y};
    P[7] = {(1 - Radius / Edge) * P[2].x + Radius / Edge * P[3].x,
            (1 - Radius / Edge) * P[2].y + Radius / Edge * P[3].y};
    P[8] = {P[1].x - 13 * cosine, P[1].y - 13 * s};
    P[9] = {P[1].x + 13 * s, P[1].y - 13 * cosine};
    P[10] = {P[9].x - 13 * cosine, P[9].y - 13 * s};
    P[11] = {(P[8].x + P[9].x) / 2, (P[8].y + P[9].y) / 2};
    Select(ThickPen(DarkBlue));
    d.Path({P[0], P[1], P[3], P[2], P[0]});
    d.Line(P[1], P[2]);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    ArcTo(P[3], Radius, P[7], P[6]);
    d.Path({P[8], P[10], P[9]});
    d.Dots({P[11]}, 2);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Regular, {Tag(P[3], -Radius - 20, -22, "60")});
    d.EllipseOutline(Pt{P[3].x - Radius - 1, P[3].y - 19}, 2.5);
}

Pt CirclesMeet(const Pt& a, const Pt& b, double r) {
    const Crossings circleCrossings = IntersectCircles(a, r, b, r);
    if (circleCrossings.count == 0) return a;
    return {circleCrossings.a.x, circleCrossings.a.y};
}
Pt OnCircleThrough(const Pt& centre, double r, const Pt& through, double k, bool larger) {
    const Crossings rimCrossings = IntersectLineCircle(centre, r, through, k);
    if (rimCrossings.count == 0) return centre;
    return larger ? Pt{rimCrossings.b.x, rimCrossings.b.y} : Pt{rimCrossings.a.x, rimCrossings.a.y};
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.13  Построить проекции пирамиды по её развёртке");
    Development();
    Text11_13Page1();
}

void ApexImages() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {P[4], P[5]}, 2);
    Text11_13Page2();
}

void FoldLines() {
    Select(DashDotDotPen(Black));
    d.Path({P[1], P[4], P[5], P[2]});
    d.Dots(ThinPen(Red), ColorBrush(Red), {P[4], P[5]}, 2);
}

void VerticesAB() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P[0], P[1]});
    d.Labels(20, Times, Italic, {Tag(P[0], -5, -22, "A"), Tag(P[1], -5, 4, "B"), Tag(P[4], -5, -22, "C")});
}

void ApexS() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P[2], P[3]});
    d.Labels(20, Times, Italic, {Tag(P[5], -5, 4, "S")});
}

void NamesAB() { d.Labels(20, Times, Italic, {Tag(P[3], -5, 4, "B"), Tag(P[2], -5, -22, "A")}); }

void BaseTriangle() {
    Edge *= 1.5;
    P[20] = {200, 250};
    P[21] = {P[20].x - Edge / 2, P[20].y};
    P[22] = {P[20].x + Edge / 2, P[20].y};
    P[23] = CirclesMeet(P[21], P[22], Edge);
    Select(ThickPen(DarkBlue));
    d.Path({P[21], P[22], P[23], P[21]});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P[21], P[22], P[23]});
    d.Labels(20, Times, Italic, {Tag(P[21], -20, -10, "A'"), Tag(P[23], -8, 4, "B'"), Tag(P[22], 8, -8, "C'")});
    d.Labels(23, Times, Regular, {Tag({20, 20}, 0, 0, "1 : 1.5")});
}

void LateralEdgesInPlan() {
    P[25] = {P[20].x, (2 * P[20].y + P[23].y) / 3};
    Select(ThickPen(DarkBlue));
    for (int i : {21, 22, 23}) d.Line(P[i], P[25]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P[21], P[22], P[23], P[25]});
    d.Labels(20, Times, Italic, {Tag(P[25], -6, -24, "S'")});
    Text11_13Page3();
}

void ApothemOfFace() {
    ApothemLength = P[23].y - P[20].y;
    SlopeBC = (P[22].y - P[23].y) / (P[22].x - P[23].x);
    P[26] = {(P[22].x + P[23].x) / 2, (P[22].y + P[23].y) / 2};
    P[27] = {2 * P[26].x - P[21].x, 2 * P[26].y - P[21].y};
    Select(ThickPen(Teal));
    d.Line(P[25], P[26]);
    d.Line(P[26], P[27]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P[25], P[27], P[26]});
    BarOverLabel(P[27], -5, -23, 10);
    d.Labels(20, Times, Italic, {Tag(P[27], -5, -23, "K'")});
    d.Labels(16, Times, Regular, {Tag(P[26], 10, -10, "1'")});
}

void PerpendicularToBC() {
    P[28] = OnCircleThrough(P[23], ApothemLength + 10, P[23], -1 / SlopeBC, false);
    P[29] = OnCircleThrough(P[23], ApothemLength + 10, P[23], -1 / SlopeBC, true);
    P[30] = OnCircleThrough(P[23], ApothemLength, P[23], -1 / SlopeBC, true);
    Select(ThinPen(Black));
    d.Line(P[28], P[29]);
    Select(ThickPen(Green));
    d.Line(P[27], P[30]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P[23], P[30], P[27]});
    BarOverLabel(P[30], 0, 9, 18);
    d.Labels(20, Times, Italic, {Tag(P[30], 0, 9, "K''")});
}

void ApothemTurned() {
    P[31] = OnCircleThrough(P[23], ApothemLength, P[25], SlopeBC, false);
    Select(ThickPen(Teal));
    ArcTo(P[23], ApothemLength, P[31], P[30]);
    Select(ThickPen(Green));
    d.Line(P[25], P[31]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P[31], P[25], P[30]});
    BarOverLabel(P[31], -15, 7, 3);
    d.Labels(20, Times, Italic, {Tag(P[31], -15, 7, "S''")});
}

void FootOfHeight() {
    const Pt footOnLine = IntersectLines(P[25], SlopeBC, P[23], -1 / SlopeBC);
    P[32] = {footOnLine.x, footOnLine.y};
    Select(ThickPen(White));
    d.Line(P[25], P[31]);
    Select(ThickPen(Green));
    d.Line(P[25], P[32]);
    Select(ThickPen(Red));
    d.Line(P[32], P[31]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P[31], P[25]});
    d.Labels(22, Times, Italic, {Tag(P[31], 0, -55, "h")});
    d.Labels(15, Times, Regular, {Tag(P[31], 10, -45, "1")});
}

void FrontOfBase() {
    Select(ThickPen(DarkBlue));
    d.Line(FrontViewOf(21), FrontViewOf(22));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FrontViewOf(21), FrontViewOf(22), FrontViewOf(20)});
    d.Labels(
        20, Times, Italic,
        {Tag(FrontViewOf(21), -5, 4, "A''"), Tag(FrontViewOf(20), -5, 4, "B''"), Tag(FrontViewOf(22), -15, 4, "C''")});
}

void HeightInFront() {
    HeightOfPyramid = std::hypot(P[31].x - P[32].x, P[31].y - P[32].y);
    Select(ThickPen(Red));
    d.Line(FrontViewOf(20), ApexFrontView());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FrontViewOf(20)});
    d.Labels(22, Times, Italic, {Tag(FrontViewOf(20), 7, -40, "h")});
    d.Labels(15, Times, Regular, {Tag(FrontViewOf(20), 17, -30, "1")});
}

void FrontEdges() {
    Select(ThickPen(DarkBlue));
    d.Path({FrontViewOf(21), ApexFrontView(), FrontViewOf(22)});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FrontViewOf(21), FrontViewOf(22), ApexFrontView()});
    d.Labels(20, Times, Italic, {Tag(ApexFrontView(), -6, -22, "S''")});
}

void ThirdFrontEdge() {
    Select(ThickPen(DarkBlue));
    d.Line(FrontViewOf(20), ApexFrontView());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {ApexFrontView(), FrontViewOf(20)});
}

// clang-format off
const StepRoutine Steps[] = {
    Given, ApexImages, FoldLines, VerticesAB, ApexS, NamesAB, BaseTriangle, LateralEdgesInPlan, ApothemOfFace, PerpendicularToBC, ApothemTurned, FootOfHeight, FrontOfBase, HeightInFront, FrontEdges,
    ThirdFrontEdge,
};
// clang-format on

}  // namespace

void Illustration11_13() { RunStep(Steps); }

namespace {

const TextLine Page1Heading[] = {{425, 15, "Задача:"}};
const TextLine Page1Lines[] = {
    {490, 15, "Дана совмещённая с горизонтальной"},
    {430, 35, "плоскостью полная развёртка пирамиды."},
    {430, 55, "Построить проекции пирамиды."},
};
const PageDescription Page1 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("11.13", Page1);

const TextLine Page2Lines[] = {
    {440, 85, "Заметим, что в подобном параллелограмме"},
    {430, 105, "большая сторона вдвое больше меньшей,"},
    {430, 125, "и он делится на четыре правильных"},
    {430, 145, "треугольника."},
    {440, 165, "Значит, параллелограмм — развёртка"},
    {430, 185, "тетраэдра, рёбра которого равны"},
    {430, 205, "меньшей стороне."},
    {440, 225, "Основанием можно считать любой"},
    {430, 245, "из треугольников, например"},
    {430, 265, "треугольник ABC."},
};
const PageDescription Page2 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .rule = {430, 78, ThinPen(DarkBlue)}};
MORLIN_PAGE("11.13", Page2);

}  // namespace

void Text11_13Page1() { PrintPage(Page1); }

void Text11_13Page2() { PrintPage(Page2); }

namespace {

const TextLine Page3Lines[] = {
    {440, 290, "Чтобы найти высоту тетраэдра, используем"},
    {430, 310, "положение вершины S, совмещённой с пл."},
};
const PageDescription Page3 = {.height = Body11,
                               .colour = RemarkRed,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.13", Page3);

}  // namespace

void Text11_13Page3() { PrintPage(Page3); }
