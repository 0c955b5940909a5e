// Illustration 5.7: the true shape of a triangle ABC of a plane given by its
// traces, by coincidence.  Level lines give the frontal projection; the
// plane is then turned about its horizontal trace: one point of the frontal
// trace gives the turned trace, the level lines through its points are laid
// down parallel to h0', and each vertex comes onto its level line along the
// perpendicular to h0'.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans and the turned plane in tx/ty, front views in
// tx/tz.  The point of X where the traces meet, the top of f0 (only x and
// z), the end of h0; the triangle ABC; the points 1, 2, 3 where the level
// lines through A, B, C meet X (only x: 1' on X, 1'' at A's height); the
// turned 3, the end of the turned f0, the end of the turned level line
// through 3, then the same for 2 and 1; the turned C, B, A.
// clang-format off
enum : int {
    TracesMeet, FTraceTop, HTraceEnd, A, B, C, One, Two, Three, ThreeTurned = 10, FTraceTurnedEnd, LevelThreeEnd,
    TwoTurned, LevelTwoEnd, OneTurned, LevelOneEnd, CTurned = 21, BTurned, ATurned,
};
// clang-format on

constexpr Pen LevelPen = ThickPen(Olive);
constexpr Brush FaceBrush = CreamBrush;

// The slopes of the plane's horizontal trace h0', its frontal trace f0''
// and the turned frontal trace.
double SlopeH0, SlopeF0, SlopeF0Turned;

void FaceTriangle(int a, int b, int c, bool frontal) {
    const int ids[3] = {a, b, c};
    POINT corners[3];
    for (int k = 0; k < 3; ++k) corners[k] = {Trunc(tx[ids[k]]), Trunc(frontal ? tz[ids[k]] : ty[ids[k]])};
    Select(ThickPen(DarkBlue));
    Select(FaceBrush);
    DrawPolygon(corners, 3);
}
// A label of a turned element: its text (a letter in Times italic of height
// 19, a digit upright of height 16) at p + (dx, dy) and a bar `bar` units
// long along its top edge.
void BarLabel(Pt p, double dx, double dy, const char* text, double bar) {
    const bool digit = text[0] >= '0' && text[0] <= '9';
    Labels(digit ? 16 : 19, Times, digit ? Regular : Italic, {{p.x, p.y, dx, dy, text}});
    LabelBar(p, dx, dx + bar, dy);
}
// The x of the end of a turned level line through point p.
void LevelEnd(int end, int p, double dx) {
    tx[end] = tx[TracesMeet] + dx * ScaleX;
    PointAtX(plan, end, p, SlopeH0, tx[end]);
}
// The perpendiculars to h0' and the turned level lines of the final picture.
const int Perpendiculars[][2] = {{A, ATurned}, {B, BTurned}, {C, CTurned}};

// clang-format off
const TextLine PageLines[] = {
    {450, 40, "Для  определения  натуральной  вели-"},
    {422, 63, "чины  плоской  фигуры  способом  со-"},
    {422, 86, "вмещения  находят  совмещённое  поло-"},
    {421, 109, "жение  следа  (с  помощью  любой  его"},
    {421, 132, "точки)  и  линии  уровня  плоскости,  про-"},
    {421, 155, "ходящие  через  её  характерные  точки."},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("5.7", Page1);

}  // namespace

void Text5_7Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.7  Способ  совмещения");
    OriginY = 210 * ScaleY;
    tx[TracesMeet] = 320 * ScaleX;
    StoreAxisPoint(FTraceTop, 60, 195, 0);
    StoreAxisPoint(HTraceEnd, 115, 0, 285);
    StoreAxisPoint(A, 45, 0, 95);
    StoreAxisPoint(B, 80, 0, 175);
    StoreAxisPoint(C, 230, 0, 45);
    ProjectionAxis(400 * ScaleX);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[FTraceTop], tz[FTraceTop], tx[TracesMeet], OriginY);
    PathTo({tx[HTraceEnd], ty[HTraceEnd]});
    FaceTriangle(A, B, C, false);
    for (int i = A; i <= C; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], ty[i]}}, FloatScaled{3});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{A, -20, -4, "A'"}, {B, -20, 0, "B'"}, {C, 5, 2, "C '"}});
    Labels(20, Times, Italic,
           {{tx[FTraceTop], tz[FTraceTop], -30, -8, "f ''"}, {tx[HTraceEnd], ty[HTraceEnd], -28, -18, "h'"}});
    Labels(15, Times, Regular,
           {{tx[FTraceTop], tz[FTraceTop], -22, 2, "0"}, {tx[HTraceEnd], ty[HTraceEnd], -20, -8, "0"}});
    Text5_7Page1();
}

void FrontOfTriangle() {
    SlopeH0 = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[TracesMeet]);
    SlopeF0 = (tz[FTraceTop] - OriginY) / (tx[FTraceTop] - tx[TracesMeet]);
    for (int i = 0; i < 3; ++i) {
        tx[One + i] = tx[A + i] + (OriginY - ty[A + i]) / SlopeH0;
        tz[A + i] = OriginY + (tx[One + i] - tx[TracesMeet]) * SlopeF0;
    }
    FaceTriangle(A, B, C, true);
    Select(LevelPen);
    for (int i = 0; i < 3; ++i) {
        DrawLine(tx[A + i], ty[A + i], tx[One + i], OriginY);
        DrawLine(tx[A + i], tz[A + i], tx[One + i], tz[A + i]);
    }
    Select(LinkPen);
    for (int i = 0; i < 3; ++i) DrawLine(tx[One + i], tz[A + i], tx[One + i], OriginY);
    for (int i = 0; i < 3; ++i) Dots(ThinPen(Red), ColorBrush(Red), {{tx[One + i], OriginY}}, 2);
    for (int i = 0; i < 3; ++i) Dots(ThinPen(Red), ColorBrush(Red), {{tx[One + i], tz[A + i]}}, 2);
    for (int i = 0; i < 3; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A + i], tz[A + i]}}, FloatScaled{3});
    for (int i = 0; i < 3; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A + i], ty[A + i]}}, FloatScaled{3});
    front.Labels(19, Times, Italic, {{A, -22, -14, "A''"}, {B, -22, -12, "B''"}, {C, -12, 3, "C ''"}});
    Labels(16, Times, Regular,
           {{tx[One], OriginY, 3, -18, "1'"},
            {tx[Two], OriginY, 3, -18, "2'"},
            {tx[Three], OriginY, 3, -18, "3'"},
            {tx[One], tz[A], 5, -18, "1''"},
            {tx[Two], tz[B], 5, -18, "2''"},
            {tx[Three], tz[C], 5, -18, "3''"}});
}

void TurnedPointThree() {
    const double radius = std::hypot(tx[Three] - tx[TracesMeet], OriginY - tz[C]);
    const Crossings threeTurnedCrossings = IntersectLineCircle({tx[TracesMeet], OriginY}, radius, {tx[Three], OriginY},
                                                               -1 / SlopeH0);
    plan.Set(ThreeTurned, threeTurnedCrossings.b);
    SlopeF0Turned = (ty[ThreeTurned] - OriginY) / (tx[ThreeTurned] - tx[TracesMeet]);
    Line(LinkPen, tx[Three], OriginY, tx[ThreeTurned], ty[ThreeTurned]);
    Select(ThinPen(Magenta));
    DrawCircleArcBetweenSlopes(tx[TracesMeet], OriginY, radius, SlopeF0Turned, SlopeF0, FirstToSecond);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[ThreeTurned], ty[ThreeTurned]}, {tx[Three], OriginY}}, 2);
    BarLabel(plan.At(ThreeTurned), 6, -4, "3", 7);
}

void TurnedFrontalTrace() {
    tx[FTraceTurnedEnd] = tx[TracesMeet] + 140 * ScaleX;
    ty[FTraceTurnedEnd] = OriginY + (tx[FTraceTurnedEnd] - tx[TracesMeet]) * SlopeF0Turned;
    Line(ThickPen(Teal), tx[TracesMeet], OriginY, tx[FTraceTurnedEnd], ty[FTraceTurnedEnd]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[ThreeTurned], ty[ThreeTurned]}}, 2);
    BarLabel(plan.At(FTraceTurnedEnd), -18, 2, "f", 12);
    plan.Labels(15, Times, Regular, {{FTraceTurnedEnd, -9, 12, "0"}});
}

void LevelLineThree() {
    LevelEnd(LevelThreeEnd, ThreeTurned, -130);
    plan.Line(LevelPen, ThreeTurned, LevelThreeEnd);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[ThreeTurned], ty[ThreeTurned]}}, 2);
}

void TurnedC() {
    plan.Meet(CTurned, ThreeTurned, SlopeH0, C, -1 / SlopeH0);
    plan.Line(LinkPen, C, CTurned);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[CTurned], ty[CTurned]}, {tx[C], ty[C]}}, FloatScaled{3});
    BarLabel(plan.At(CTurned), 6, 2, "C", 13);
}

void TurnedPointTwo() {
    plan.Set(TwoTurned, Meet({tx[TracesMeet], OriginY}, SlopeF0Turned, {tx[Two], OriginY}, -1 / SlopeH0));
    Line(LinkPen, tx[Two], OriginY, tx[TwoTurned], ty[TwoTurned]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[TwoTurned], ty[TwoTurned]}, {tx[Two], OriginY}}, 2);
    BarLabel(plan.At(TwoTurned), 6, -4, "2", 7);
}

void LevelLineTwo() {
    LevelEnd(LevelTwoEnd, TwoTurned, -80);
    plan.Line(LevelPen, TwoTurned, LevelTwoEnd);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[TwoTurned], ty[TwoTurned]}}, 2);
}

void TurnedB() {
    plan.Meet(BTurned, TwoTurned, SlopeH0, B, -1 / SlopeH0);
    plan.Line(LinkPen, B, BTurned);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[BTurned], ty[BTurned]}, {tx[B], ty[B]}}, FloatScaled{3});
    BarLabel(plan.At(BTurned), -6, 4, "B", 13);
}

void TurnedPointOne() {
    plan.Set(OneTurned, Meet({tx[TracesMeet], OriginY}, SlopeF0Turned, {tx[One], OriginY}, -1 / SlopeH0));
    Line(LinkPen, tx[One], OriginY, tx[OneTurned], ty[OneTurned]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[OneTurned], ty[OneTurned]}, {tx[One], OriginY}}, 2);
    BarLabel(plan.At(OneTurned), 6, -4, "1", 7);
}

void LevelLineOne() {
    LevelEnd(LevelOneEnd, OneTurned, 40);
    plan.Line(LevelPen, OneTurned, LevelOneEnd);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[OneTurned], ty[OneTurned]}}, 2);
}

void TurnedA() {
    plan.Meet(ATurned, OneTurned, SlopeH0, A, -1 / SlopeH0);
    plan.Line(LinkPen, A, ATurned);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[ATurned], ty[ATurned]}, {tx[A], ty[A]}}, FloatScaled{3});
    BarLabel(plan.At(ATurned), 6, 2, "A", 13);
}

void TrueShape() {
    FaceTriangle(CTurned, BTurned, ATurned, false);
    Select(LinkPen);
    for (const auto& p : Perpendiculars) DrawLine(tx[p[0]], ty[p[0]], tx[p[1]], ty[p[1]]);
    DrawLine(tx[One], OriginY, tx[OneTurned], ty[OneTurned]);
    Select(LevelPen);
    plan.Line(ThreeTurned, LevelThreeEnd);
    plan.Line(TwoTurned, LevelTwoEnd);
    plan.Line(OneTurned, LevelOneEnd);
    for (const auto& p : Perpendiculars) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[p[1]], ty[p[1]]}, {tx[p[0]], ty[p[0]]}}, FloatScaled{3});
    }
    Dots(ThinPen(Red), ColorBrush(Red),
         {{tx[OneTurned], ty[OneTurned]},
          {tx[One], OriginY},
          {tx[TwoTurned], ty[TwoTurned]},
          {tx[Two], OriginY},
          {tx[ThreeTurned], ty[ThreeTurned]},
          {tx[Three], OriginY}},
         2);
}

// clang-format off
const StepRoutine Steps[] = {Given, FrontOfTriangle, TurnedPointThree, TurnedFrontalTrace, LevelLineThree, TurnedC, TurnedPointTwo, LevelLineTwo, TurnedB, TurnedPointOne, LevelLineOne,
                              TurnedA, TrueShape};
// clang-format on

}  // namespace

void Illustration5_7() { RunStep(Steps); }
