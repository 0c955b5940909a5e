// Illustration 5.11: the distance from a point A to a line a in general
// position.  A new frontal plane parallel to a (X1 parallel to a') shows a in
// true length; a new horizontal plane perpendicular to it (X2 perpendicular
// to a''1) shows it as the point a'2, and a'2A'2 is the distance.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr Pen ThickLinkPen = ThickPen(Green);
constexpr Pen DistancePen = ThickPen(Red);

// The point table: A and the points 1, 2 of a; the axis X1 (through
// X1Point), the feet on it and the first new views; the axis X2 and the foot
// on it of A's new view; the point view of a and A in the second new view;
// the places of the equality ticks, right-angle signs and distance marks;
// the drawn ends of a'', a' and a''1.
// clang-format off
enum : int {
    A, P1, P2, X1Point, X1Start, X1End, FootP2, FootA, NewP1, NewP2, NewA, X2Point, X2End, X2Start, FootX2,
    PointViewA, A2, TickP1 = 20, TickP2, TickA, SignP2a, SignP2b, SignP2c, AfStart = 31, AfEnd, AhStart, AhEnd,
    SignX2a, SignX2b, SignX2c, MarkA = 39, MarkA2, MarkP1, MarkNewP1, NewLineStart, NewLineEnd,
};
// clang-format on

// The slopes of a' (the axis X1 runs parallel to it) and of a''1 (the axis
// X2 runs perpendicular to it).
double SlopeA, SlopeA1;

void BlackDot(double x, double y) {
    Select(ColorBrush(Black));
    Dot(x, y, 2);
}

// The right-angle sign T1 -> T3 -> T2 at the foot f, its dot midway between
// the foot and T3.
void FootSign(Pt foot, Pt t1, Pt t2, Pt t3) { RightAngleSign({t1, t3, t2, Midpoint(foot, t3)}, 2 * Sy(), AxisPen); }

const TextLine PageLines[] = {
    {401, 30, "Для  определения  расстояния  от  точки"},
    {368, 53, "до  прямой  общего  положения  достаточно"},
    {367, 76, "перевести  прямую  в  проецирующее  поло-"},
    {368, 99, "жение  двумя  заменами  плоскостей  проекций."},
};

const PageDescription Page1 = {.height = TwoLevelHeight(22, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.11", Page1);

}  // namespace

void Text5_11Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.11  Расстояние  от  точки  до  прямой");
    OriginY = 195 * ScaleY;
    StoreAxisPoint(A, 140, 155, 40);
    StoreAxisPoint(P1, 100, 55, 155);
    StoreAxisPoint(P2, 240, 170, 70);
    SlopeA = plan.Slope(P1, P2);
    tx[AfStart] = 1.1 * tx[P1] - 0.1 * tx[P2];
    tz[AfStart] = 1.1 * tz[P1] - 0.1 * tz[P2];
    tx[AfEnd] = 1.1 * tx[P2] - 0.1 * tx[P1];
    tz[AfEnd] = 1.1 * tz[P2] - 0.1 * tz[P1];
    tx[AhStart] = 1.15 * tx[P1] - 0.15 * tx[P2];
    ty[AhStart] = 1.15 * ty[P1] - 0.15 * ty[P2];
    tx[AhEnd] = 1.12 * tx[P2] - 0.12 * tx[P1];
    ty[AhEnd] = 1.12 * ty[P2] - 0.12 * ty[P1];
    ProjectionAxis(320 * ScaleX, AxisPen);
    Select(LinePen);
    front.Line(AfStart, AfEnd);
    plan.Line(AhStart, AhEnd);
    MarkPoint(tx[A], tz[A], ColorBrush(DarkBlue));
    MarkPoint(tx[A], ty[A], ColorBrush(DarkBlue));
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[A], ty[A], 7, -8, "A'"},
            {tx[A], tz[A], -27, -14, "A''"},
            {tx[AhEnd], ty[AhEnd], -2, -24, "a'"},
            {tx[AfEnd], tz[AfEnd], 4, -18, "a''"}});
    Labels(21, Times, Regular, {{10 * ScaleX, OriginY, 0, -22, "X"}});
    Text5_11Page1();
}

void FirstNewAxis() {
    PointAlong(plan, X1Point, P1, -1 / SlopeA, 85 * ScaleY, LargerX);
    plan.Set(X1Start, tx[X1Point] - 50 * ScaleX, LineYAt(tx[X1Point], ty[X1Point], SlopeA, tx[X1Point] - 50 * ScaleX));
    PointAlong(plan, X1End, X1Point, SlopeA, 250 * ScaleY, LargerX);
    Select(AxisPen);
    plan.Line(X1Start, X1End);
    plan.Labels(21, Times, Regular, {{X1Start, -10, 2, "X"}});
    plan.Labels(16, Times, Regular, {{X1Start, 3, 12, "1"}});
}

void NewFrontalView() {
    plan.Meet(FootP2, P2, -1 / SlopeA, X1Point, SlopeA);
    plan.Meet(FootA, A, -1 / SlopeA, X1Point, SlopeA);
    PointAlong(plan, NewP1, X1Point, -1 / SlopeA, OriginY - tz[P1], LargerX);
    PointAlong(plan, NewP2, FootP2, -1 / SlopeA, OriginY - tz[P2], LargerX);
    PointAlong(plan, NewA, FootA, -1 / SlopeA, OriginY - tz[A], LargerX);
    plan.Set(NewLineStart, 1.1 * tx[NewP1] - 0.1 * tx[NewP2], 1.1 * ty[NewP1] - 0.1 * ty[NewP2]);
    plan.Set(NewLineEnd, 1.1 * tx[NewP2] - 0.1 * tx[NewP1], 1.1 * ty[NewP2] - 0.1 * ty[NewP1]);
    Select(ThickLinkPen);
    const int feet[3][2] = {{P1, NewP1}, {P2, NewP2}, {A, NewA}};
    for (const auto& f : feet) {
        DrawLine(tx[f[0]], tz[f[0]], tx[f[0]], ty[f[0]]);
        PathTo({tx[f[1]], ty[f[1]]});
    }
    Select(LinePen);
    plan.Line(NewLineStart, NewLineEnd);
    MarkPoint(tx[NewA], ty[NewA], ColorBrush(DarkBlue));
    MarkPoint(tx[A], tz[A], ColorBrush(DarkBlue));
    MarkPoint(tx[A], ty[A], ColorBrush(DarkBlue));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {NewP1, NewP2}, 2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2}, 2);
    // The equal-length strokes on the heights and on the new link lines.
    tz[TickP1] = 0.5 * tz[P1] + 0.5 * OriginY;
    tz[TickP2] = 0.5 * tz[P2] + 0.5 * OriginY;
    tz[TickA] = 0.4 * tz[A] + 0.6 * OriginY;
    plan.Set(TickP1, 0.8 * tx[NewP1] + 0.2 * tx[P1], 0.8 * ty[NewP1] + 0.2 * ty[P1]);
    plan.Set(TickP2, 0.7 * tx[NewP2] + 0.3 * tx[P2], 0.7 * ty[NewP2] + 0.3 * ty[P2]);
    plan.Set(TickA, 0.75 * tx[NewA] + 0.25 * tx[A], 0.75 * ty[NewA] + 0.25 * ty[A]);
    Select(AxisPen);
    Tick({tx[P1], tz[TickP1]}, -6, -2, 6, 2);
    Tick({tx[TickP1], ty[TickP1]}, -7, 0, 7, 0);
    Tick({tx[P2], tz[TickP2]}, -6, -5, 6, -1);
    Tick({tx[P2], tz[TickP2]}, -6, 1, 6, 5);
    Tick({tx[TickP2], ty[TickP2]}, -7, 0, 7, 0);
    Tick({tx[TickP2], ty[TickP2]}, -11, -6, 3, -6);
    Tick({tx[A], tz[TickA]}, -6, -2, 6, 2);
    Tick({tx[A], tz[TickA]}, -6, 3, 6, 7);
    Tick({tx[A], tz[TickA]}, -6, 9, 6, 13);
    Tick({tx[TickA], ty[TickA]}, -7, 0, 7, 0);
    Tick({tx[TickA], ty[TickA]}, -11, -6, 3, -6);
    Tick({tx[TickA], ty[TickA]}, -15, -12, -1, -12);
    // Beside 2 on the axis, and at F2 on X1.
    Select(AxisPen);
    DrawLine(tx[P2], OriginY - 13 * ScaleY, tx[P2] + 13 * ScaleX, OriginY - 13 * ScaleY);
    PathTo({tx[P2] + 13 * ScaleX, OriginY});
    BlackDot(tx[P2] + 6.5 * ScaleX, OriginY - 6.5 * ScaleY);
    PointAlong(plan, SignP2a, FootP2, SlopeA, 13 * ScaleY, LargerX);
    PointAlong(plan, SignP2b, FootP2, -1 / SlopeA, 13 * ScaleY, SmallerX);
    PointAlong(plan, SignP2c, SignP2b, SlopeA, 13 * ScaleY, LargerX);
    FootSign(plan.At(FootP2), plan.At(SignP2a), plan.At(SignP2b), plan.At(SignP2c));
    plan.Labels(21, Times, Italic, {{NewA, 8, -6, "A''"}, {NewLineEnd, 2, -26, "a''"}});
    plan.Labels(15, Times, Regular, {{NewA, 21, 4, "1"}, {NewLineEnd, 15, -16, "1"}});
    Labels(16, Times, Regular,
           {{tx[P1], tz[P1], -10, -22, "1''"},
            {tx[P2], tz[P2], -6, -22, "2''"},
            {tx[P1], ty[P1], -16, -6, "1'"},
            {tx[P2], ty[P2], -16, -20, "2'"},
            {tx[NewP1], ty[NewP1], -6, 3, "1''"},
            {tx[NewP2], ty[NewP2], -6, 3, "2''"}});
    plan.Labels(13, Times, Regular, {{NewP1, 5, 11, "1"}, {NewP2, 5, 11, "1"}});
}

void SecondNewAxis() {
    SlopeA1 = plan.Slope(NewP2, NewP1);
    plan.Set(X2Point, tx[NewP2] + 50 * ScaleX, LineYAt(tx[NewP2], ty[NewP2], SlopeA1, tx[NewP2] + 50 * ScaleX));
    ty[X2End] = ScreenHeight - 10 * ScaleY;
    tx[X2End] = tx[X2Point] - (ty[X2End] - ty[X2Point]) * SlopeA1;
    PointAlong(plan, X2Start, X2Point, -1 / SlopeA1, 140 * ScaleY, LargerX);
    Select(AxisPen);
    plan.Line(X2End, X2Start);
    plan.Labels(21, Times, Regular, {{X2Start, 4, -12, "X"}});
    plan.Labels(16, Times, Regular, {{X2Start, 17, -2, "2"}});
}

void PointViewOfA() {
    const Pt foot = IntersectLines({tx[NewA], ty[NewA]}, SlopeA1, {tx[X2Point], ty[X2Point]}, -1 / SlopeA1);
    plan.Set(FootX2, foot.x, foot.y);
    const double depthOfLine = Distance(plan, P1, X1Point);
    const double depthOfA = Distance(plan, A, FootA);
    PointAlong(plan, PointViewA, X2Point, SlopeA1, depthOfLine, LargerX);
    PointAlong(plan, A2, FootX2, SlopeA1, depthOfA, LargerX);
    Select(ThickLinkPen);
    plan.Line(NewP2, PointViewA);
    plan.Line(NewA, A2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {NewP2}, 2);
    MarkPoint(tx[PointViewA], ty[PointViewA], ColorBrush(DarkBlue));
    MarkPoint(tx[A2], ty[A2], ColorBrush(DarkBlue));
    MarkPoint(tx[NewA], ty[NewA], ColorBrush(DarkBlue));
    PointAlong(plan, SignX2a, FootX2, SlopeA1, 13 * ScaleY, SmallerX);
    PointAlong(plan, SignX2b, FootX2, -1 / SlopeA1, 13 * ScaleY, SmallerX);
    PointAlong(plan, SignX2c, SignX2b, SlopeA1, 13 * ScaleY, SmallerX);
    FootSign(plan.At(FootX2), plan.At(SignX2a), plan.At(SignX2b), plan.At(SignX2c));
    // Equal distances marked by small circles and half circles.
    plan.Set(MarkA, 0.35 * tx[A] + 0.65 * tx[FootA], 0.35 * ty[A] + 0.65 * ty[FootA]);
    plan.Set(MarkA2, (tx[FootX2] + tx[A2]) / 2, (ty[FootX2] + ty[A2]) / 2);
    plan.Set(MarkP1, (tx[P1] + tx[X1Point]) / 2 + ScaleX, (ty[P1] + ty[X1Point]) / 2);
    plan.Set(MarkNewP1, (tx[X2Point] + tx[PointViewA]) / 2, (ty[X2Point] + ty[PointViewA]) / 2);
    Select(AxisPen);
    EllipseOutline({tx[MarkA], ty[MarkA]}, 5 * ScaleY);
    EllipseOutline({tx[MarkA2], ty[MarkA2]}, 5 * ScaleY);
    DrawCircleArcBetweenSlopes(tx[MarkP1], ty[MarkP1], 6 * ScaleY, 0, 0, SecondToFirst);
    DrawCircleArcBetweenSlopes(tx[MarkNewP1], ty[MarkNewP1], 6 * ScaleY, -100, 100, FirstToFirst);
    plan.Labels(21, Times, Italic, {{A2, 8, -6, "A'"}, {PointViewA, 8, -18, "a'"}});
    plan.Labels(15, Times, Regular, {{A2, 19, 4, "2"}, {PointViewA, 18, -8, "2"}});
}

void DistanceD() {
    Select(DistancePen);
    plan.Line(PointViewA, A2);
    MarkPoint(tx[PointViewA], ty[PointViewA], ColorBrush(DarkBlue));
    MarkPoint(tx[A2], ty[A2], ColorBrush(DarkBlue));
    plan.Labels(23, Times, Italic, {{A2, -40, -40, "d"}});
}

const StepRoutine Steps[] = {Given, FirstNewAxis, NewFrontalView, SecondNewAxis, PointViewOfA, DistanceD};

}  // namespace

void Illustration5_11() { RunStep(Steps); }
