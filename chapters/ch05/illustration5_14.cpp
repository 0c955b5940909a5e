// Illustration 5.14: the distance from a point L to the plane of a triangle
// ABC.  A horizontal h of the plane and a new frontal plane perpendicular
// to it (X1 perpendicular to h') make the plane frontally projecting; the
// perpendicular d from L''1 to its new view is the distance, and its foot N
// is carried back to both given views.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans and the new view over X1 in tx/ty, front views in
// tx/tz.  The point L and the triangle's corners C, B, A; the point 1
// where the horizontal h through A meets CB; the point where X1 crosses h'
// (A's foot on X1) and the ends of X1; B's foot on X1, the new views A1
// and B1, L's foot on X1 and its new view L1; the ends of the plane's edge
// view; the foot N1 of the perpendicular d from L1 and its right-angle
// sign (side ends, corner, dot); N (N' on the perpendicular from L' to h',
// N'' at the height of N1), the end of N's link past N', the right-angle
// sign at N'; the foot of N1 on X1.
// clang-format off
enum : int {
    L, C, B, A, One, X1OnH, X1Start, X1End, BOnX1, A1, B1, LOnX1, L1, EdgeStart, EdgeEnd, N1, N1SignSide,
    N1SignOtherSide, N1SignCorner, N1SignDot, N = 21, NLinkEnd, NSignSide, NSignOtherSide, NSignCorner, NSignDot,
    N1OnX1,
};
// clang-format on

// The slopes of the horizontal h' (the axis X1 runs perpendicular to it)
// and of the plane's edge view in the new frontal view.
double SlopeH, SlopeEdge;


// clang-format off
const TextLine PageLines[] = {
    {448, 30, "Расстояние  от  точки  до  плоскости"},
    {420, 50, "определяют,  переведя  плоскость  в  про-"},
    {420, 70, "ецирующее  положение  одной  заменой"},
    {420, 90, "плоскости  проекций  или  одним  плоско-"},
    {420, 110, "параллельным  перемещением."},
    {448, 130, "Для  этого  достаточно  иметь  линию"},
    {420, 150, "уровня  плоскости  и  любые  две  её"},
    {420, 170, "точки."},
};
// clang-format on

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.14", Page1);

}  // namespace

void Text5_14Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.14  Расстояние  от  точки  до  плоскости");
    OriginY = 225 * ScaleY;
    StoreAxisPoint(L, 110, 200, 45);
    StoreAxisPoint(C, 60, 170, 155);
    StoreAxisPoint(B, 180, 40, 55);
    StoreAxisPoint(A, 350, 90, 185);
    POINT planCorners[3], frontCorners[3];
    for (int i = 0; i < 3; ++i) {
        planCorners[i] = {Trunc(tx[C + i]), Trunc(ty[C + i])};
        frontCorners[i] = {Trunc(tx[C + i]), Trunc(tz[C + i])};
    }
    ProjectionAxis(400 * ScaleX, ThickPen(Black));
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    DrawPolygon(planCorners, 3);
    DrawPolygon(frontCorners, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[L], ty[L]}, {tx[L], tz[L]}});
    Select(ColorBrush(White));
    for (int i = C; i <= A; ++i) Dot(plan.At(i), FloatScaled{3});
    for (int i = C; i <= A; ++i) Dot(front.At(i), FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[C], ty[C], -14, 3, "C '"},
            {tx[B], ty[B], 8, -16, "B'"},
            {tx[A], ty[A], -7, 5, "A'"},
            {tx[C], tz[C], -25, -18, "C ''"},
            {tx[B], tz[B], 8, 1, "B''"},
            {tx[A], tz[A], 10, -8, "A''"},
            {tx[L], ty[L], -20, -18, "L'"},
            {tx[L], tz[L], 8, -8, "L''"}});
    Labels(21, Times, Regular, {{10 * ScaleX, OriginY, 0, -22, "X"}});
    Text5_14Page1();
}

void Horizontal() {
    const double slopeABPlan = plan.Slope(C, B);
    const double slopeABFront = front.Slope(C, B);
    tx[One] = tx[C] + (tz[A] - tz[C]) / slopeABFront;
    PointAtX(plan, One, C, slopeABPlan, tx[One]);
    Line(EmeraldPen, tx[One], tz[A], tx[One], ty[One]);
    Select(ThickPen(Teal));
    DrawLine(tx[A], tz[A], tx[One], tz[A]);
    plan.Line(A, One);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}, {tx[A], tz[A]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[One], tz[A]}}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One}, 2);
    Labels(21, Times, Italic, {{tx[One], tz[A], 50, -22, "h''"}, {tx[One], ty[B], 50, 68, "h'"}});
    Labels(16, Times, Regular, {{tx[One], tz[A], -20, -5, "1''"}, {tx[One], ty[One], -19, -12, "1'"}});
}

void NewAxis() {
    SlopeH = plan.Slope(A, One);
    tx[X1OnH] = tx[A] + 60 * ScaleX;
    PointAtX(plan, X1OnH, A, SlopeH, tx[X1OnH]);
    PointAlong(plan, X1End, X1OnH, -1 / SlopeH, 130 * ScaleY, LargerX);
    PointAlong(plan, X1Start, X1OnH, -1 / SlopeH, 100 * ScaleY, SmallerX);
    plan.Line(ThickPen(Black), X1Start, X1End);
    plan.Labels(21, Times, Regular, {{X1Start, -13, 4, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, 3, 14, "1"}});
}

void PlaneOnEdge() {
    plan.Meet(BOnX1, X1OnH, -1 / SlopeH, B, SlopeH);
    plan.Meet(LOnX1, X1OnH, -1 / SlopeH, L, SlopeH);
    PointAlong(plan, A1, X1OnH, SlopeH, OriginY - tz[A], LargerX);
    PointAlong(plan, B1, BOnX1, SlopeH, OriginY - tz[B], LargerX);
    PointAlong(plan, L1, LOnX1, SlopeH, OriginY - tz[L], LargerX);
    SlopeEdge = plan.Slope(A1, B1);
    plan.Meet(EdgeStart, X1OnH, -1 / SlopeH, B1, SlopeEdge);
    tx[EdgeEnd] = tx[A1] + 30 * ScaleX;
    PointAtX(plan, EdgeEnd, A1, SlopeEdge, tx[EdgeEnd]);
    Select(EmeraldPen);
    const int links[3][2] = {{B, BOnX1}, {A, X1OnH}, {L, LOnX1}};
    for (const auto& l : links) {
        DrawLine(tx[l[0]], OriginY, tx[l[0]], ty[l[0]]);
        PathTo({tx[l[1]], ty[l[1]]});
    }
    Select(ThickPen(DarkGreen));
    plan.Line(BOnX1, B1);
    plan.Line(X1OnH, A1);
    plan.Line(LOnX1, L1);
    for (int i : {B, A, L}) DrawLine(tx[i], OriginY, tx[i], tz[i]);
    plan.Line(ThickPen(DarkBlue), EdgeStart, EdgeEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[L], ty[L]}, {tx[L], tz[L]}});
    Select(ColorBrush(White));
    for (int i : {B, A}) Dot(front.At(i), FloatScaled{3});
    for (int i : {B, A}) Dot(plan.At(i), FloatScaled{3});
    for (int i : {A1, B1, L1}) Dot(plan.At(i), FloatScaled{3});
    plan.Labels(21, Times, Italic, {{B1, 10, -8, "B''"}, {A1, 10, -8, "A''"}, {L1, 10, -8, "L''"}});
    plan.Labels(14, Times, Regular, {{B1, 22, 3, "1"}, {A1, 22, 3, "1"}, {L1, 22, 3, "1"}});
}

void PerpendicularD() {
    plan.Meet(N1, L1, -1 / SlopeEdge, B1, SlopeEdge);
    plan.Line(ThickPen(Red), L1, N1);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[N1], ty[N1]}});
    Select(ThinPen(DarkBlue));
    Dot(plan.At(L1), FloatScaled{3});
    PointAlong(plan, N1SignSide, N1, -1 / SlopeEdge, 13 * ScaleY, LargerX);
    PointAlong(plan, N1SignOtherSide, N1, SlopeEdge, 13 * ScaleY, LargerX);
    PointAlong(plan, N1SignCorner, N1SignSide, SlopeEdge, 13 * ScaleY, LargerX);
    tx[N1SignDot] = (tx[N1] + tx[N1SignCorner]) / 2;
    ty[N1SignDot] = (ty[N1] + ty[N1SignCorner]) / 2;
    RightAngleSign({plan.At(N1SignSide), plan.At(N1SignCorner), plan.At(N1SignOtherSide), plan.At(N1SignDot)}, Sy(2));
    plan.Labels(23, Times, Italic, {{L1, -40, 16, "d"}});
    plan.Labels(21, Times, Italic, {{N1, -28, 0, "N ''"}});
    plan.Labels(14, Times, Regular, {{N1, -15, 11, "1"}});
}

void FootInPlan() {
    plan.Meet(N, L, -1 / SlopeH, N1, SlopeH);
    tx[NLinkEnd] = 1.1 * tx[N] - 0.1 * tx[N1];
    ty[NLinkEnd] = 1.1 * ty[N] - 0.1 * ty[N1];
    plan.Line(ThinPen(Green), NLinkEnd, N1);
    plan.Line(ThickPen(Red), N, L);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[N], ty[N]}, {tx[N1], ty[N1]}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[L], ty[L]}});
    PointAlong(plan, NSignSide, N, SlopeH, 13 * ScaleY, LargerX);
    PointAlong(plan, NSignOtherSide, N, -1 / SlopeH, 13 * ScaleY, LargerX);
    PointAlong(plan, NSignCorner, NSignOtherSide, SlopeH, 13 * ScaleY, LargerX);
    tx[NSignDot] = (tx[N] + tx[NSignCorner]) / 2 + ScaleX;
    ty[NSignDot] = (ty[N] + ty[NSignCorner]) / 2;
    RightAngleSign({plan.At(NSignSide), plan.At(NSignCorner), plan.At(NSignOtherSide), plan.At(NSignDot)}, Sy(2));
    plan.Labels(21, Times, Italic, {{N, -17, 3, "N '"}});
}

void FootInFront() {
    plan.Meet(N1OnX1, N1, SlopeH, X1Start, -1 / SlopeH);
    const double distance = std::hypot(tx[N1] - tx[N1OnX1], ty[N1] - ty[N1OnX1]);
    tz[N] = OriginY - distance;
    Line(ThinPen(Green), tx[N], ty[N], tx[N], OriginY);
    Select(ThickPen(Olive));
    plan.Line(N1OnX1, N1);
    DrawLine(tx[N], OriginY, tx[N], tz[N]);
    front.Line(ThickPen(Red), L, N);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[N], ty[N]}, {tx[N], tz[N]}, {tx[N1], ty[N1]}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[L], tz[L]}});
    front.Labels(21, Times, Italic, {{N, -25, -15, "N ''"}});
}

const StepRoutine Steps[] = {Given, Horizontal, NewAxis, PlaneOnEdge, PerpendicularD, FootInPlan, FootInFront};

}  // namespace

void Illustration5_14() { RunStep(Steps); }
