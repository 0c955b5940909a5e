// Illustration 5.17: the distance between two planes given by triangles ABC
// and DEF.  A horizontal h of ABC and a new frontal plane perpendicular to
// it make ABC projecting (the line S''); DEF, carried through all three of
// its points, falls on the parallel line W'', and the common perpendicular
// of the two lines is the distance d.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans and the new view over X1 in tx/ty, front views in
// tx/tz.  The triangle ABC; the point 1 where the horizontal h through C
// meets AB; the end of h' (step 1), then the point where X1 crosses h'
// (C's foot on X1); A's foot on X1, the new views C1 and A1, the ends of
// ABC's edge view S'' and where its label's leader starts; the triangle
// DEF, the feet of D, E, F on X1 and their new views; where DEF's edge view
// W'' meets X1, its far end and where its label's leader starts; the ends
// of the common perpendicular d on W'' and on S'', the ends and corner of
// its right-angle sign.
// clang-format off
enum : int {
    A, B, C, One = 10, COnX1, AOnX1, C1, A1, SStart, SEnd, SLabelAt, D = 20, E, F, DOnX1 = 30, EOnX1, FOnX1, D1 = 34,
    E1, F1, WOnX1, WEnd, WLabelAt, PerpOnW, PerpOnS, SignSide, SignOtherSide, SignCorner, HEnd = COnX1,
};
// clang-format on

// The slopes of A''B'' and A'B', of ABC's horizontal h' (the axis X1 runs
// perpendicular to it) and of ABC's edge view S'' in the new frontal view.
double SlopeABFront, SlopeABPlan, SlopeH, SlopeEdge;

void WeighPoints(int i, int a, double wa, int b, double wb) {
    tx[i] = wa * tx[a] + wb * tx[b];
    ty[i] = wa * ty[a] + wb * ty[b];
}
// The leader from G through G + (toX, dy) to G + (endX, dy), in ThinPen(Black).
void LeaderFrom(int g, double toX, double dy, double endX) {
    Select(ThinPen(Black));
    DrawLine(tx[g], ty[g], tx[g] + toX * ScaleX, ty[g] + dy * ScaleY);
    PathTo({tx[g] + endX * ScaleX, ty[g] + dy * ScaleY});
}
// The point on the new frontal plane of a point with horizontal view
// (x, y) and height h: its foot on X1 into `foot`, itself into `image`.
void Carry(int foot, int image, double x, double y, double h) {
    plan.Set(foot, Meet({x, y}, SlopeH, {tx[COnX1], ty[COnX1]}, -1 / SlopeH));
    PointAlong(plan, image, foot, SlopeH, h, LargerX);
}

// clang-format off
const TextLine Page1Lines[] = {
    {445, 20, "Чтобы  найти  расстояние  между  плос-"},
    {432, 40, "костями,  их  переводят  в  проецирую-"},
    {432, 60, "щее  положение  с  помощью  горизонтали"},
    {432, 80, "одной  плоскости  и  двух  её  точек."},
    {445, 100, "Так  как  параллельность  плоскостей"},
    {432, 120, "заранее  не  предполагается,  преобразо-"},
    {432, 140, "ванную  проекцию  второй  плоскости"},
    {432, 160, "строят  по  трём  её  точкам."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {445, 190, "Плоскости  параллельны,  поэтому  рас-"},
    {432, 210, "стояние  между  ними  равно  расстоянию"},
    {445, 250, "Если  бы  плоскости  не  были  парал-"},
    {432, 270, "лельны,  расстояние  было  бы  равно  0."},
};
// The traces' names follow the words of their line: the planes' signs in
// the Symbol face, each with its primes under one bar.
constexpr SetFont TraceSign = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {432, 432, 233, BlackText, {{RunFont::Body, 0, "между их следами"},
                                {TraceSign, 8, "S", -4},
                                {RunFont::Body, 1, "''", -2},
                                BarOverRuns(2, -1),
                                {TraceSign, 1, ",  W", -4},
                                BarOverLetters(3, 1, -1),
                                {RunFont::Body, 0, "''", -2},
                                BarOverRuns(1, -1),
                                {RunFont::Body, 1, "."}}},
};
// clang-format on

const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.17", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.17", Page2);

}  // namespace

void Text5_17Page1() { PrintPage(Page1); }

void Text5_17Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.17  Найти  расстояние  между  плоскостями");
    OriginY = 260 * ScaleY;
    const double data[3][3] = {{70, 60, 310}, {200, 210, 510}, {270, 100, 410}};
    for (int i = 0; i < 3; ++i) {
        tx[A + i] = data[i][0] * ScaleX;
        tz[A + i] = data[i][1] * ScaleY;
        ty[A + i] = data[i][2] * ScaleY;
    }
    // D, E, F: points of the sides of ABC scaled by 1.9 in space and
    // shifted, so that DEF is parallel to ABC.
    const int ends[3][2] = {{A, B}, {A, C}, {B, C}};
    const double weights[3] = {0.65, 0.4, 0.5};
    for (int i = 0; i < 3; ++i) {
        const double w = weights[i];
        const int a = ends[i][0], b = ends[i][1];
        const double x = w * tx[a] + (1 - w) * tx[b];
        const double fy = w * tz[a] + (1 - w) * tz[b];
        const double hy = w * ty[a] + (1 - w) * ty[b];
        tx[D + i] = 1.9 * x - 120 * ScaleX;
        tz[D + i] = OriginY + 1.9 * (fy - OriginY) + 180 * ScaleY;
        ty[D + i] = OriginY + 1.9 * (hy - OriginY) - 200 * ScaleY;
    }
    POINT abcFront[3], abcPlan[3], defFront[3], defPlan[3];
    for (int i = 0; i < 3; ++i) {
        abcFront[i] = {Trunc(tx[A + i]), Trunc(tz[A + i])};
        abcPlan[i] = {Trunc(tx[A + i]), Trunc(ty[A + i])};
        defFront[i] = {Trunc(tx[D + i]), Trunc(tz[D + i])};
        defPlan[i] = {Trunc(tx[D + i]), Trunc(ty[D + i])};
    }
    SlopeABFront = front.Slope(A, B);
    SlopeABPlan = plan.Slope(A, B);
    ProjectionAxis(380 * ScaleX);
    Select(ThickPen(DarkBlue));
    Select(MistBrush);
    DrawPolygon(defFront, 3);
    DrawPolygon(defPlan, 3);
    Select(BoxFrontBrush);
    DrawPolygon(abcFront, 3);
    DrawPolygon(abcPlan, 3);
    Select(DashedPen(Blue));
    front.Line(D, E);
    PathTo(PixelPt(defFront[2].x, defFront[2].y));
    PathTo(PixelPt(defFront[0].x, defFront[0].y));
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{tx[A], tz[A], -18, -15, "A''"},
            {tx[B], tz[B], -5, 2, "B''"},
            {tx[C], tz[C], 8, -12, "C ''"},
            {tx[A], ty[A], -20, -12, "A'"},
            {tx[B], ty[B], -5, 2, "B'"},
            {tx[C], ty[C], -4, 7, "C '"},
            {tx[D], tz[D], -23, -12, "D''"},
            {tx[E], tz[E], -22, 7, "E''"},
            {tx[F], tz[F], 8, -12, "F''"},
            {tx[D], ty[D], -22, -12, "D'"},
            {tx[E], ty[E], -17, 5, "E'"},
            {tx[F], ty[F], -8, 5, "F '"}});
    Labels(21, Times, Regular, {{10 * ScaleX, 264 * ScaleY, 0, 0, "X"}});
    Text5_17Page1();
}

void HorizontalOfABC() {
    tx[One] = tx[A] + (tz[C] - tz[A]) / SlopeABFront;
    tz[One] = tz[C];
    ty[One] = LineYAt(tx[A], ty[A], SlopeABPlan, tx[One]);
    SlopeH = plan.Slope(C, One);
    tx[HEnd] = tx[One] - 80 * ScaleX;
    ty[HEnd] = LineYAt(tx[C], ty[C], SlopeH, tx[HEnd]);
    Line(EmeraldPen, tx[One], ty[One], tx[One], tz[One]);
    Select(ThickPen(Teal));
    DrawLine(tx[HEnd], tz[C], tx[C], tz[C]);
    plan.Line(HEnd, C);
    front.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    Labels(20, Times, Italic,
           {{tx[One] - 75 * ScaleX, tz[C] - 22 * ScaleY, 0, 0, "h''"}, {tx[HEnd], ty[HEnd], 5, 6, "h'"}});
    Labels(18, Times, Regular, {{tx[One], tz[One], -2, -20, "1''"}, {tx[One], ty[One], -8, 4, "1'"}});
}

void NewAxis() {
    tx[COnX1] = tx[C] + 100 * ScaleX;
    ty[COnX1] = LineYAt(tx[C], ty[C], SlopeH, tx[COnX1]);
    const Pt x1Start = PointAlong(plan.Stored(COnX1), -1 / SlopeH, 100 * ScaleY, SmallerX);
    const Pt x1End = PointAlong(plan.Stored(COnX1), -1 / SlopeH, 165 * ScaleY, LargerX);
    Line(ThinPen(Black), x1Start.x, x1Start.y, x1End.x, x1End.y);
    Labels(21, Times, Regular, {{x1Start.x, x1Start.y, -26, -10, "X"}});
    Labels(15, Times, Regular, {{x1Start.x, x1Start.y, -10, -1, "1"}});
}

void NewViewsOfAAndC() {
    PointAlong(plan, C1, COnX1, SlopeH, OriginY - tz[C], LargerX);
    Carry(AOnX1, A1, tx[A], ty[A], OriginY - tz[A]);
    Select(EmeraldPen);
    DrawLine(tx[C], OriginY, tx[C], ty[C]);
    PathTo({tx[COnX1], ty[COnX1]});
    DrawLine(tx[A], OriginY, tx[A], ty[A]);
    PathTo({tx[AOnX1], ty[AOnX1]});
    Select(ThickPen(Olive));
    DrawLine(tx[C], OriginY, tx[C], tz[C]);
    DrawLine(tx[A], OriginY, tx[A], tz[A]);
    plan.Line(COnX1, C1);
    plan.Line(AOnX1, A1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1, A1});
    plan.Labels(20, Times, Italic, {{C1, -2, 5, "C ''"}, {A1, -2, 5, "A''"}});
    LabelBar({tx[C1], ty[C1]}, 0, 23, 6);
    LabelBar({tx[A1], ty[A1]}, -2, 16, 6);
}

void PlaneSOnEdge() {
    SlopeEdge = plan.Slope(A1, C1);
    tx[SStart] = tx[C1] - 100 * ScaleX;
    ty[SStart] = LineYAt(tx[C1], ty[C1], SlopeEdge, tx[SStart]);
    tx[SEnd] = tx[A1] + 120 * ScaleX;
    ty[SEnd] = LineYAt(tx[C1], ty[C1], SlopeEdge, tx[SEnd]);
    WeighPoints(SLabelAt, SStart, 0.1, SEnd, 0.9);
    LeaderFrom(SLabelAt, 50, 45, 80);
    LabelBar({tx[SLabelAt], ty[SLabelAt]}, 55, 75, 22);
    plan.Line(ThickPen(DarkBlue), SStart, SEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C1, A1});
    plan.Labels(23, Symbol, Regular, {{SLabelAt, 55, 21, "S"}});
    plan.Labels(21, Times, Italic, {{SLabelAt, 69, 22, "''"}});
}

void NewViewsOfDEF() {
    const char* names[3] = {"D ''", "E ''", "F ''"};
    for (int i = 0; i < 3; ++i) {
        Carry(DOnX1 + i, D1 + i, tx[D + i], ty[D + i], OriginY - tz[D + i]);
        Select(EmeraldPen);
        DrawLine(tx[D + i], OriginY, tx[D + i], ty[D + i]);
        PathTo({tx[DOnX1 + i], ty[DOnX1 + i]});
    }
    Select(ThickPen(DarkGreen));
    for (int i = 0; i < 3; ++i) {
        DrawLine(tx[D + i], OriginY, tx[D + i], tz[D + i]);
        plan.Line(DOnX1 + i, D1 + i);
    }
    for (int i = 0; i < 3; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[D1 + i], ty[D1 + i]}});
    for (int i = 0; i < 3; ++i) {
        LabelBar({tx[D1 + i], ty[D1 + i]}, -2, 18, 5);
        plan.Labels(20, Times, Italic, {{D1 + i, -2, 5, names[i]}});
    }
}

void PlaneWOnEdge() {
    plan.Meet(WOnX1, D1, SlopeEdge, COnX1, -1 / SlopeH);
    tx[WEnd] = tx[E1] + 70 * ScaleX;
    ty[WEnd] = LineYAt(tx[E1], ty[E1], SlopeEdge, tx[WEnd]);
    WeighPoints(WLabelAt, WEnd, 0.95, WOnX1, 0.05);
    LeaderFrom(WLabelAt, 50, 30, 80);
    LabelBar({tx[WLabelAt], ty[WLabelAt]}, 55, 80, 9);
    plan.Line(ThickPen(DarkBlue), WEnd, WOnX1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D1, E1, F1});
    plan.Labels(23, Symbol, Regular, {{WLabelAt, 55, 7, "W"}});
    plan.Labels(21, Times, Italic, {{WLabelAt, 72, 9, "''"}});
}

void DistanceD() {
    WeighPoints(PerpOnW, WEnd, 0.85, WOnX1, 0.15);
    plan.Meet(PerpOnS, PerpOnW, -1 / SlopeEdge, SStart, SlopeEdge);
    PointAlong(plan, SignSide, PerpOnS, SlopeEdge, 13 * ScaleY, SmallerX);
    PointAlong(plan, SignOtherSide, PerpOnS, -1 / SlopeEdge, 13 * ScaleY, SmallerX);
    PointAlong(plan, SignCorner, SignOtherSide, SlopeEdge, 13 * ScaleY, SmallerX);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Path({SignOtherSide, SignCorner, SignSide});
    Dot((tx[PerpOnS] + tx[SignCorner]) / 2, (ty[PerpOnS] + ty[SignCorner]) / 2, 2);
    plan.Line(ThickPen(Red), PerpOnW, PerpOnS);
    plan.Labels(22, Times, Italic, {{PerpOnW, 32, 25, "d"}});
    Text5_17Page2();
}

const StepRoutine Steps[] = {Given,        HorizontalOfABC, NewAxis,      NewViewsOfAAndC,
                             PlaneSOnEdge, NewViewsOfDEF,   PlaneWOnEdge, DistanceD};

}  // namespace

void Illustration5_17() { RunStep(Steps); }
