// Illustration 11.12: a pyramid restored from its development, the second
// problem.  The development is a regular pentagon; with F the midpoint of
// CD, the fold lines BF, FE and EB bound the base, and the faces BCF, EDF
// and ABE fold up until C, D and A meet at the apex S.  Its horizontal
// projection lies where the perpendiculars to BF through C and to EF
// through D meet; its height comes from turning the face ABE about BE.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The development and both views are drawn in design units through d.
const View d(DesignUnits);

Pt V[5], F, SPlan, T1, T2, K1, K2, Q, BFront, EFront, FFront, SFront;
// Where the face's height h, turned about Q, reaches the level of S'.
Pt TurnedHeightEnd;
double SlopeBF, SlopeEF, HeightOfFaceABE, SPlanBelowE, HeightOfPyramid, AxisY;

enum { A, B, C, D, E };

Pt OnCircleOfRadius(const Pt& centre, double r, double k, bool larger) {
    const Crossings rimCrossings = PointsAlong(centre, k, r);
    if (rimCrossings.count == 0) return centre;
    return larger ? Pt{rimCrossings.b.x, rimCrossings.b.y} : Pt{rimCrossings.a.x, rimCrossings.a.y};
}
// The corners of the drawing's filled polygons, whole device pixels.
Pt Corners[20];
void PolygonOfCorners(int first, int n) { d.Polygon(&Corners[first], n); }
void PutCorner(int i, const Pt& p) { Corners[i] = p; }

void Pentagon(Brush brush) {
    for (int i = 0; i < 5; ++i) PutCorner(i, V[i]);
    Select(brush);
    PolygonOfCorners(0, 5);
}

void DevelopmentLabels() {
    d.Labels(20, Times, Italic,
             {{V[B], -24, -10, "B'"},
              {V[E], 5, -10, "E'"},
              {F, -5, 4, "F'"},
              {SPlan, -5, -25, "S'"},
              {SFront, 0, -20, "S''"},
              {FFront, 0, 3, "F''"},
              {BFront, -10, -22, "B''"},
              {EFront, 3, -22, "E''"}});
}

// The finished drawing: the pentagon and the faces shaded, outlined in the
// given pen.
void FinishedPyramid(Pen pen, bool axis) {
    PutCorner(5, BFront), PutCorner(6, FFront), PutCorner(7, SFront);
    PutCorner(8, EFront), PutCorner(9, FFront), PutCorner(10, SFront);
    PutCorner(11, V[B]), PutCorner(12, SPlan), PutCorner(13, F);
    PutCorner(14, V[E]), PutCorner(15, SPlan), PutCorner(16, F);
    PutCorner(17, V[E]), PutCorner(18, SPlan), PutCorner(19, V[B]);
    ClearScreen();
    if (axis) {
        Select(ThinPen(Black));
        d.Line(Pt{0, AxisY}, Pt{V[B].x, AxisY});
        d.Line(Pt{V[E].x, AxisY}, Pt{400, AxisY});
    }
    Select(pen);
    Pentagon(MistBrush);
    Select(FaintLavenderBrush);
    PolygonOfCorners(5, 3);
    PolygonOfCorners(11, 3);
    Select(PaleLavenderBrush);
    PolygonOfCorners(17, 3);
    Select(ButtonBrush);
    PolygonOfCorners(14, 3);
    PolygonOfCorners(8, 3);
    DevelopmentLabels();
    Text11_12Page1();
    Text11_12Page2();
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.12  Восстановить  пирамиду  по  её  развёртке");
    AxisY = 180;
    for (int i = 0; i < 5; ++i) {
        const double a = Pi / 2 + 0.4 * Pi * i;
        V[i] = {195 + 160 * std::cos(a), 395 - 160 * std::sin(a)};
    }
    Select(ThinPen(Black));
    d.Line(Pt{0, AxisY}, Pt{400, AxisY});
    Select(ThickPen(DarkBlue));
    Pentagon(LavenderGreyBrush);
    SelectTextColour(BlackText);
    d.Labels(
        20, Times, Italic,
        {{V[A], -3, -22, "A"}, {V[B], -17, -10, "B"}, {V[C], -17, 0, "C"}, {V[D], 3, 0, "D"}, {V[E], 7, -10, "E"}});
    Text11_12Page1();
}

void MidpointF() {
    F = {(V[C].x + V[D].x) / 2, (V[C].y + V[D].y) / 2};
    d.WhiteBox(V[B] + Pt{-20, -10}, V[B] + Pt{-2, 10});
    Select(DashDotDotPen(Black));
    d.Path({V[B], F, V[E], V[B]});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[A], V[B], V[C], V[D], V[E], F}, 2);
    d.Labels(20, Times, Italic, {{V[B], -24, -10, "B'"}, {V[E], 7, -10, "E'"}, {F, -5, 4, "F'"}});
    Text11_12Page2();
}

void PerpendicularsToBFAndEF() {
    SlopeBF = (F.y - V[B].y) / (F.x - V[B].x);
    SlopeEF = (F.y - V[E].y) / (F.x - V[E].x);
    SPlan = Meet(V[C], -1 / SlopeBF, V[D], -1 / SlopeEF);
    const double r = 90, m = 13;
    T1 = OnCircleOfRadius(SPlan, r, -1 / SlopeBF, true);
    T2 = OnCircleOfRadius(SPlan, r, -1 / SlopeEF, false);
    K1 = Meet(V[C], -1 / SlopeBF, V[B], SlopeBF);
    // The right-angle marks at K1 and K2, the feet of the perpendiculars from
    // C and D on the fold lines BF and EF: each mark's end on the
    // perpendicular and on the fold line, its corner and its dot.
    const Pt markK1OnPerpendicular = OnCircleOfRadius(K1, m, -1 / SlopeBF, false);
    const Pt markK1OnFold = OnCircleOfRadius(K1, m, SlopeBF, false);
    const Pt markK1Corner = Meet(markK1OnFold, -1 / SlopeBF, markK1OnPerpendicular, SlopeBF);
    const Pt markK1Dot = {(K1.x + markK1Corner.x) / 2, (K1.y + markK1Corner.y) / 2};
    K2 = Meet(V[D], -1 / SlopeEF, V[E], SlopeEF);
    const Pt markK2OnPerpendicular = OnCircleOfRadius(K2, m, -1 / SlopeEF, true);
    const Pt markK2OnFold = OnCircleOfRadius(K2, m, SlopeEF, true);
    const Pt markK2Corner = Meet(markK2OnFold, -1 / SlopeEF, markK2OnPerpendicular, SlopeEF);
    const Pt markK2Dot = {(K2.x + markK2Corner.x) / 2, (K2.y + markK2Corner.y) / 2};
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Path({markK1OnPerpendicular, markK1Corner, markK1OnFold});
    d.Dots({markK1Dot}, 2);
    d.Path({markK2OnPerpendicular, markK2Corner, markK2OnFold});
    d.Dots({markK2Dot}, 2);
    Select(ThinPen(Red));
    d.Line(T1, V[C]);
    d.Line(T2, V[D]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[C], V[D], SPlan}, 2);
    d.Labels(20, Times, Italic, {{SPlan, -5, -25, "S'"}});
}

void LateralEdgesInPlan() {
    Select(ThickPen(DarkBlue));
    d.Line(V[B] + Pt{0, -1}, SPlan);
    d.Line(V[E] + Pt{0, -1}, SPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[B], V[C], V[D], V[E], SPlan}, 2);
}

void ApexToF() {
    Select(ThickPen(DarkBlue));
    d.Line(SPlan, Pt{SPlan.x, F.y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SPlan, F}, 2);
}

void FrontOfBase() {
    BFront = {V[B].x, AxisY};
    EFront = {V[E].x, AxisY};
    Select(ThickPen(White));
    d.Line(Pt{0, AxisY}, Pt{400, AxisY});
    Select(ThinPen(Black));
    d.Line(Pt{0, AxisY}, Pt{V[B].x, AxisY});
    d.Line(Pt{V[E].x, AxisY}, Pt{400, AxisY});
    Select(ThickPen(DarkBlue));
    d.Line(BFront, EFront);
    Select(EmeraldPen);
    d.Line(V[B], BFront);
    d.Line(V[E], EFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[B], V[E], BFront, EFront}, 2);
    d.Labels(20, Times, Italic, {{BFront, -10, -22, "B''"}, {EFront, 3, -22, "E''"}});
}

void ProjectionLinesRemoved() {
    Select(ThinPen(White));
    d.Line(V[B], BFront);
    d.Line(V[E], EFront);
}

void HeightOfFace() {
    HeightOfFaceABE = V[B].y - V[A].y;
    Select(ThickPen(Magenta));
    d.Line(V[A], Pt{V[A].x, V[B].y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[A]}, 2);
    d.Labels(20, Times, Italic, {{V[A], 8, 40, "h"}});
}

void HeightCarried() {
    Q = {V[E].x + 40, V[E].y};
    d.WhiteBox(V[E] + Pt{4, -10}, V[E] + Pt{30, 10});
    Select(EmeraldPen);
    d.Line(V[A], Pt{Q.x, V[A].y});
    d.Line(V[E], Pt{Q.x, V[E].y});
    Select(ThickPen(Magenta));
    d.Line(Pt{Q.x, V[A].y}, Pt{Q.x, V[E].y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[E]}, 2);
    d.Labels(20, Times, Italic, {{V[E], 5, 4, "E'"}});
}

void HeightTurned() {
    Select(ThickPen(Magenta));
    d.Arc(Q, HeightOfFaceABE, HeightOfFaceABE, Q + Pt{0, HeightOfFaceABE}, Q - Pt{0, HeightOfFaceABE});
    d.Line(Pt{Q.x, Q.y + HeightOfFaceABE}, Q);
}

void HeightOnLevel() {
    SPlanBelowE = SPlan.y - V[E].y;
    TurnedHeightEnd = {Q.x + ClampedRoot(HeightOfFaceABE * HeightOfFaceABE - SPlanBelowE * SPlanBelowE), SPlan.y};
    const Crossings level = IntersectLineCircle(Q, HeightOfFaceABE, SPlan, 0);
    if (level.count > 0) TurnedHeightEnd = level.b;
    Select(ThickPen(Magenta));
    d.Line(Q, TurnedHeightEnd);
    Select(ThickPen(DarkBlue));
    d.Line(Pt{Q.x, SPlan.y}, TurnedHeightEnd);
    Select(EmeraldPen);
    d.Line(SPlan, Pt{Q.x, SPlan.y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {V[D]}, 2);
    Select(ThinPen(Black));
    d.Path({TurnedHeightEnd + Pt{-25, 0}, TurnedHeightEnd + Pt{-75, 50}, TurnedHeightEnd + Pt{-100, 50}});
    d.Labels(20, Times, Italic, {{TurnedHeightEnd, -10, -47, "h"}, {TurnedHeightEnd, -92, 30, "h''"}});
}

void FrontOfApex() {
    HeightOfPyramid = TurnedHeightEnd.x - Q.x;
    FFront = {SPlan.x, AxisY};
    SFront = {SPlan.x, AxisY - HeightOfPyramid};
    Select(ThickPen(DarkBlue));
    d.Line(FFront, SFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FFront, SFront}, 2);
    d.Labels(20, Times, Italic, {{SFront, 0, -20, "S''"}, {FFront, 0, 3, "F''"}, {FFront, 8, -30, "h''"}});
}

void FrontEdges() {
    Select(ThickPen(DarkBlue));
    d.Line(BFront, SFront);
    d.Line(EFront, SFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BFront, EFront, SFront}, 2);
}

void Pyramid() { FinishedPyramid(ThickPen(DarkBlue), true); }

void PyramidFinished() { FinishedPyramid(ThinPen(DarkBlue), false); }

const StepRoutine Steps[] = {
    Given,         MidpointF,    PerpendicularsToBFAndEF, LateralEdgesInPlan,
    ApexToF,       FrontOfBase,  ProjectionLinesRemoved,  HeightOfFace,
    HeightCarried, HeightTurned, HeightOnLevel,           FrontOfApex,
    FrontEdges,    Pyramid,      PyramidFinished,
};

}  // namespace

void Illustration11_12() { RunStep(Steps); }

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
MORLIN_PAGE("11.12", Page1);

const TextLine Page2Lines[] = {
    {448, 82, "Основанием пирамиды является равнобед-"},
    {430, 102, "ренный треугольник BEF."},
    {448, 122, "Вершину находим вращением боковых"},
    {430, 142, "граней вокруг рёбер основания: сначала"},
    {430, 162, "её горизонтальную проекцию по двум"},
    {430, 182, "граням, затем фронтальную — вращением"},
    {430, 202, "третьей грани."},
};
const PageDescription Page2 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .rule = {430, 78, ThinPen(DarkBlue)}};
MORLIN_PAGE("11.12", Page2);

}  // namespace

void Text11_12Page1() { PrintPage(Page1); }

void Text11_12Page2() { PrintPage(Page2); }
