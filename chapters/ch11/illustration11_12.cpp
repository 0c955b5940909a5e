// Illustration 11.12: a pyramid restored from its development, the second
// problem.  The development is a regular pentagon; with F the midpoint of
// CD, the fold lines BF, FE and EB bound the base, and the faces BCF, EDF
// and ABE fold up until C, D and A meet at the apex S.  Its horizontal
// projection lies where the perpendiculars to BF through C and to EF
// through D meet; its height comes from turning the face ABE about BE.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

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
POINT Corners[20];
void PolygonOfCorners(int first, int n) { DrawPolygon(&Corners[first], n); }
void PutCorner(int i, const Pt& p) { Corners[i] = {Trunc(p.x), Trunc(p.y)}; }

void Pentagon(Brush brush) {
    for (int i = 0; i < 5; ++i) PutCorner(i, V[i]);
    Select(brush);
    PolygonOfCorners(0, 5);
}

void DevelopmentLabels() {
    Labels(FloatScaled{20}, Italic,
           {{V[B].x, V[B].y, -24, -10, "B'"},
            {V[E].x, V[E].y, 5, -10, "E '"},
            {F.x, F.y, -5, 4, "F '"},
            {SPlan.x, SPlan.y, -5, -25, "S '"},
            {SFront.x, SFront.y, 0, -20, "S ''"},
            {FFront.x, FFront.y, 0, 3, "F ''"},
            {BFront.x, BFront.y, -10, -22, "B''"},
            {EFront.x, EFront.y, 3, -22, "E ''"}});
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
        DrawLine(0, AxisY, V[B].x, AxisY);
        DrawLine(V[E].x, AxisY, Sx(400), AxisY);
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
    AxisY = Sy(180);
    for (int i = 0; i < 5; ++i) {
        const double a = Pi / 2 + 0.4 * Pi * i;
        V[i] = {Sx(195) + 160 * ScaleY * std::cos(a), Sy(395) - 160 * ScaleY * std::sin(a)};
    }
    Select(ThinPen(Black));
    DrawLine(0, AxisY, Sx(400), AxisY);
    Select(ThickPen(DarkBlue));
    Pentagon(LavenderGreyBrush);
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, Italic,
           {{V[A].x, V[A].y, -3, -22, "A"},
            {V[B].x, V[B].y, -17, -10, "B"},
            {V[C].x, V[C].y, -17, 0, "C"},
            {V[D].x, V[D].y, 3, 0, "D"},
            {V[E].x, V[E].y, 7, -10, "E"}});
    Text11_12Page1();
}

void MidpointF() {
    F = {(V[C].x + V[D].x) / 2, (V[C].y + V[D].y) / 2};
    WhiteRectPx(MovedBy(V[B], -20, -10), MovedBy(V[B], -2, 10));
    Select(DashDotDotPen(Black));
    Path({V[B], F, {V[E].x, V[E].y}, {V[B].x, V[B].y}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {V[A], V[B], V[C], V[D], V[E], F}, 2);
    Labels(FloatScaled{20}, Italic,
           {{V[B].x, V[B].y, -24, -10, "B'"}, {V[E].x, V[E].y, 7, -10, "E '"}, {F.x, F.y, -5, 4, "F '"}});
    Text11_12Page2();
}

void PerpendicularsToBFAndEF() {
    SlopeBF = (F.y - V[B].y) / (F.x - V[B].x);
    SlopeEF = (F.y - V[E].y) / (F.x - V[E].x);
    SPlan = Meet(V[C], -1 / SlopeBF, V[D], -1 / SlopeEF);
    const double r = 90 * ScaleY, m = 13 * ScaleY;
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
    Path({markK1OnPerpendicular, markK1Corner, {markK1OnFold.x, markK1OnFold.y}});
    DrawCircle(markK1Dot.x, markK1Dot.y, 2 * ScaleY);
    Path({markK2OnPerpendicular, markK2Corner, {markK2OnFold.x, markK2OnFold.y}});
    DrawCircle(markK2Dot.x, markK2Dot.y, 2 * ScaleY);
    Select(ThinPen(Red));
    Line(T1, V[C]);
    Line(T2, V[D]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {V[C], V[D], SPlan}, 2);
    Labels(FloatScaled{20}, Italic, {{SPlan.x, SPlan.y, -5, -25, "S '"}});
}

void LateralEdgesInPlan() {
    Select(ThickPen(DarkBlue));
    Line(MovedBy(V[B], 0, -1), SPlan);
    Line(MovedBy(V[E], 0, -1), SPlan);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {V[B], V[C], V[D], V[E], SPlan}, 2);
}

void ApexToF() {
    Select(ThickPen(DarkBlue));
    DrawLine(SPlan.x, SPlan.y, SPlan.x, F.y);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {SPlan, F}, 2);
}

void FrontOfBase() {
    BFront = {V[B].x, AxisY};
    EFront = {V[E].x, AxisY};
    Select(ThickPen(White));
    DrawLine(0, AxisY, Sx(400), AxisY);
    Select(ThinPen(Black));
    DrawLine(0, AxisY, V[B].x, AxisY);
    DrawLine(V[E].x, AxisY, Sx(400), AxisY);
    Select(ThickPen(DarkBlue));
    Line(BFront, EFront);
    Select(EmeraldPen);
    Line(V[B], BFront);
    Line(V[E], EFront);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {V[B], V[E], BFront, EFront}, 2);
    Labels(FloatScaled{20}, Italic, {{BFront.x, BFront.y, -10, -22, "B''"}, {EFront.x, EFront.y, 3, -22, "E ''"}});
}

void ProjectionLinesRemoved() {
    Select(ThinPen(White));
    Line(V[B], BFront);
    Line(V[E], EFront);
}

void HeightOfFace() {
    HeightOfFaceABE = V[B].y - V[A].y;
    Select(ThickPen(Magenta));
    DrawLine(V[A].x, V[A].y, V[A].x, V[B].y);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {V[A]}, 2);
    Labels(FloatScaled{20}, Italic, {{V[A].x, V[A].y, 8, 40, "h"}});
}

void HeightCarried() {
    Q = {V[E].x + Sx(40), V[E].y};
    WhiteRectPx(MovedBy(V[E], 4, -10), MovedBy(V[E], 30, 10));
    Select(EmeraldPen);
    DrawLine(V[A].x, V[A].y, Q.x, V[A].y);
    DrawLine(V[E].x, V[E].y, Q.x, V[E].y);
    Select(ThickPen(Magenta));
    DrawLine(Q.x, V[A].y, Q.x, V[E].y);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {V[E]}, 2);
    Labels(FloatScaled{20}, Italic, {{V[E].x, V[E].y, 5, 4, "E '"}});
}

void HeightTurned() {
    Select(ThickPen(Magenta));
    DrawArc(CurveBox::AboutDevice({Q.x, Q.y}, HeightOfFaceABE, HeightOfFaceABE), {Q.x, Q.y + HeightOfFaceABE},
            {Q.x, Q.y - HeightOfFaceABE});
    DrawLine(Q.x, Q.y + HeightOfFaceABE, Q.x, Q.y);
}

void HeightOnLevel() {
    SPlanBelowE = SPlan.y - V[E].y;
    TurnedHeightEnd = {Q.x + ClampedRoot(HeightOfFaceABE * HeightOfFaceABE - SPlanBelowE * SPlanBelowE), SPlan.y};
    const Crossings level = IntersectLineCircle(Q, HeightOfFaceABE, SPlan, 0);
    if (level.count > 0) TurnedHeightEnd = level.b;
    Select(ThickPen(Magenta));
    Line(Q, TurnedHeightEnd);
    Select(ThickPen(DarkBlue));
    DrawLine(Q.x, SPlan.y, TurnedHeightEnd.x, TurnedHeightEnd.y);
    Select(EmeraldPen);
    DrawLine(SPlan.x, SPlan.y, Q.x, SPlan.y);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {V[D]}, 2);
    Select(ThinPen(Black));
    Path({MovedBy(TurnedHeightEnd, -25, 0),
          MovedBy(TurnedHeightEnd, -75, 50),
          {TurnedHeightEnd.x - Sx(100), TurnedHeightEnd.y + Sy(50)}});
    Labels(FloatScaled{20}, Italic,
           {{TurnedHeightEnd.x, TurnedHeightEnd.y, -10, -47, "h"},
            {TurnedHeightEnd.x, TurnedHeightEnd.y, -92, 30, "h''"}});
}

void FrontOfApex() {
    HeightOfPyramid = TurnedHeightEnd.x - Q.x;
    FFront = {SPlan.x, AxisY};
    SFront = {SPlan.x, AxisY - HeightOfPyramid};
    Select(ThickPen(DarkBlue));
    Line(FFront, SFront);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {FFront, SFront}, 2);
    Labels(FloatScaled{20}, Italic,
           {{SFront.x, SFront.y, 0, -20, "S ''"},
            {FFront.x, FFront.y, 0, 3, "F ''"},
            {FFront.x, FFront.y, 8, -30, "h''"}});
}

void FrontEdges() {
    Select(ThickPen(DarkBlue));
    Line(BFront, SFront);
    Line(EFront, SFront);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {BFront, EFront, SFront}, 2);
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
