// Illustration 5.13: the distance between skew lines a and b.  Two changes
// of the projection planes make a projecting (X1 parallel to a', X2
// perpendicular to a''1); the perpendicular d from the point a'2 to b'2 is
// the distance, and its ends A and B are carried back to the given views.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz; the first new
// view, drawn above, keeps its points in tx/tz, the second in tx/ty.  The
// points 1, 2 of a and 3, 4 of b; a point of the first new axis X1
// (parallel to a') and its ends; the feet of 1-4 on X1 and their new
// views; where a''1 crosses the second new axis X2 and the ends of X2; the
// feet of the new views of 3 and 4 on X2; the point view of a, and 3 and 4,
// in the second new view; the ends of the common perpendicular d: B2 on
// b'2, B1 and A1 in the first new view, B and A in the given views; the
// corners of a right-angle sign (two side ends, corner, dot).
// clang-format off
enum : int {
    Point1 = 1, Point2, Point3, Point4, X1Through, X1Start, X1End, Point1OnX1 = 11, Point2OnX1, Point3OnX1, Point4OnX1,
    Point1View1 = 16, Point2View1, Point3View1, Point4View1, X2OnA, X2Start, X2End, Point3OnX2 = 28, Point4OnX2, AView2,
    Point3View2, Point4View2, B2 = 35, B1, A1, B, A, SignSide, SignOtherSide, SignCorner, SignDot,
};
// clang-format on

// The slopes of a' (the axis X1 runs parallel to it) and of a''1 (the axis
// X2 runs perpendicular to it).
double SlopeAPlan, SlopeA1;


// The right-angle mark at the corner (tx[corner], ty[corner]) with sides of slopes k
// and -1/k, its first corner on the larger-x side or the smaller; its
// corners go to the sign's entries.
RightAngleCorners SignCornersAt(int corner, double k, bool largerX) {
    PointAlong(plan, SignSide, corner, k, 13 * ScaleY, largerX);
    PointAlong(plan, SignOtherSide, corner, -1 / k, 13 * ScaleY, LargerX);
    tx[SignCorner] = tx[SignSide] + tx[SignOtherSide] - tx[corner];
    ty[SignCorner] = ty[SignSide] + ty[SignOtherSide] - ty[corner];
    tx[SignDot] = (tx[SignSide] + tx[SignOtherSide]) / 2;
    ty[SignDot] = (ty[SignSide] + ty[SignOtherSide]) / 2;
    return {plan.At(SignSide), plan.At(SignCorner), plan.At(SignOtherSide), plan.At(SignDot)};
}

const TextLine PageLines[] = {
    {400, 30, "Расстояние  между  скрещивающимися"},
    {380, 53, "прямыми  равно  длине  кратчайшего  отрезка,"},
    {380, 76, "соединяющего  их,  который  перпендикулярен"},
    {380, 99, "обеим  прямым."},
    {400, 122, "Заменой  плоскостей  проекций  одну  из"},
    {380, 145, "прямых  переводят  в  проецирующее  положение."},
};

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.13", Page1);

}  // namespace

void Text5_13Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.13  Скрещивающиеся  прямые");
    OriginY = 170 * ScaleY;
    StoreAxisPoint(1, 60, 0, 150);
    StoreAxisPoint(2, 220, 120, 30);
    StoreAxisPoint(3, 120, 140, 180);
    StoreAxisPoint(4, 270, 30, 130);
    ProjectionAxis(330 * ScaleX, ThickPen(Black));
    Select(ThickPen(DarkBlue));
    front.Line(Point1, Point2);
    front.Line(Point3, Point4);
    plan.Line(Point1, Point2);
    plan.Line(Point3, Point4);
    SelectTextColour(BlackText);
    Labels(22, Times, Italic,
           {{tx[Point1], tz[Point1], 5, -35, "a''"},
            {tx[Point3], tz[Point3], 20, -10, "b''"},
            {tx[Point1], ty[Point1], 5, -35, "a'"},
            {tx[Point3], ty[Point3], 15, -30, "b'"}});
    Labels(21, Times, Regular, {{7 * ScaleX, OriginY, 0, -22, "X"}});
    Text5_13Page1();
}

void FirstNewAxis() {
    SlopeAPlan = plan.Slope(Point1, Point2);
    PointAlong(plan, X1Through, Point1, -1 / SlopeAPlan, 140 * ScaleY, LargerX);
    tx[X1Start] = tx[X1Through] - 50 * ScaleX;
    tx[X1End] = tx[X1Through] + 170 * ScaleX;
    PointAtX(plan, X1Start, X1Through, SlopeAPlan, tx[X1Start]);
    PointAtX(plan, X1End, X1Through, SlopeAPlan, tx[X1End]);
    plan.Line(ThickPen(Black), X1Start, X1End);
    plan.Labels(21, Times, Regular, {{X1Start, -20, -5, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, -6, 4, "1"}});
}

void NewFrontalView() {
    for (int i = 0; i < 4; ++i) {
        const int p = Point1 + i, foot = Point1OnX1 + i, view = Point1View1 + i;
        front.Set(foot, Meet({tx[p], ty[p]}, -1 / SlopeAPlan, {tx[X1Start], ty[X1Start]}, SlopeAPlan));
        PointAlong(front, view, foot, -1 / SlopeAPlan, OriginY - tz[p], LargerX);
        Select(ThinPen(Green));
        DrawLine(tx[p], ty[p], tx[foot], tz[foot]);
        DrawLine(tx[p], ty[p], tx[p], OriginY);
        Select(ThickPen(DarkGreen));
        front.Line(view, foot);
        DrawLine(tx[p], tz[p], tx[p], OriginY);
    }
    Select(ThickPen(DarkBlue));
    front.Line(Point1View1, Point2View1);
    front.Line(Point3View1, Point4View1);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point1, Point2}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point1, Point2}, 2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point3, Point4}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point3, Point4}, 2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point1View1, Point2View1, Point3View1, Point4View1}, 2);
    front.Labels(22, Times, Italic, {{Point1View1, 55, -5, "a''"}, {Point3View1, 15, -30, "b''"}});
    front.Labels(14, Times, Regular, {{Point1View1, 66, 5, "1"}, {Point3View1, 26, -20, "1"}});
    Labels(16, Times, Regular,
           {{tx[Point1], tz[Point1], 5, 3, "1''"},
            {tx[Point2], tz[Point2], 6, -10, "2''"},
            {tx[Point3], tz[Point3], -17, -10, "3''"},
            {tx[Point4], tz[Point4], 6, -10, "4''"},
            {tx[Point1], ty[Point1], -15, -10, "1'"},
            {tx[Point2], ty[Point2], 7, -10, "2'"},
            {tx[Point3], ty[Point3], -16, -10, "3'"},
            {tx[Point4], ty[Point4], 6, -10, "4'"},
            {tx[Point1View1], tz[Point1View1], 2, 3, "1''"},
            {tx[Point2View1], tz[Point2View1], -2, 3, "2''"},
            {tx[Point3View1], tz[Point3View1], -4, 3, "3''"},
            {tx[Point4View1], tz[Point4View1], -20, -7, "4''"}});
    front.Labels(
        14, Times, Regular,
        {{Point1View1, 10, 12, "1"}, {Point2View1, 6, 12, "1"}, {Point3View1, 4, 12, "1"}, {Point4View1, -12, 2, "1"}});
}

void SecondNewAxis() {
    SlopeA1 = front.Slope(Point1View1, Point2View1);
    tx[X2OnA] = tx[Point2View1] + 40 * ScaleX;
    ty[X2OnA] = tz[Point2View1] + (tx[X2OnA] - tx[Point2View1]) * SlopeA1;
    tx[X2Start] = tx[X2OnA] - 10 * ScaleX;
    tx[X2End] = tx[X2OnA] + 15 * ScaleX;
    ty[X2Start] = ty[X2OnA] - (tx[X2Start] - tx[X2OnA]) / SlopeA1;
    ty[X2End] = ty[X2OnA] - (tx[X2End] - tx[X2OnA]) / SlopeA1;
    plan.Line(ThickPen(Black), X2Start, X2End);
    plan.Labels(21, Times, Regular, {{X2Start, -10, -27, "X"}});
    plan.Labels(15, Times, Regular, {{X2Start, 4, -18, "2"}});
}

void PointViewOfA() {
    const double depthA = std::hypot(tx[Point1] - tx[Point1OnX1], ty[Point1] - tz[Point1OnX1]);
    const double depthB1 = std::hypot(tx[Point3] - tx[Point3OnX1], ty[Point3] - tz[Point3OnX1]);
    const double depthB2 = std::hypot(tx[Point4] - tx[Point4OnX1], ty[Point4] - tz[Point4OnX1]);
    plan.Set(Point3OnX2, Meet({tx[Point3View1], tz[Point3View1]}, SlopeA1, {tx[X2Start], ty[X2Start]}, -1 / SlopeA1));
    plan.Set(Point4OnX2, Meet({tx[Point4View1], tz[Point4View1]}, SlopeA1, {tx[X2Start], ty[X2Start]}, -1 / SlopeA1));
    PointAlong(plan, AView2, X2OnA, SlopeA1, depthA, LargerX);
    PointAlong(plan, Point3View2, Point3OnX2, SlopeA1, depthB1, LargerX);
    PointAlong(plan, Point4View2, Point4OnX2, SlopeA1, depthB2, LargerX);
    Select(ThinPen(Green));
    DrawLine(tx[Point3View1], tz[Point3View1], tx[Point3OnX2], ty[Point3OnX2]);
    DrawLine(tx[Point4View1], tz[Point4View1], tx[Point4OnX2], ty[Point4OnX2]);
    DrawLine(tx[Point2View1], tz[Point2View1], tx[X2OnA], ty[X2OnA]);
    Select(ThickPen(Teal));
    plan.Line(X2OnA, AView2);
    plan.Line(Point3OnX2, Point3View2);
    plan.Line(Point4OnX2, Point4View2);
    for (int i = 0; i < 4; ++i) DrawLine(tx[Point1 + i], ty[Point1 + i], tx[Point1OnX1 + i], tz[Point1OnX1 + i]);
    plan.Line(ThickPen(DarkBlue), Point4View2, Point3View2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AView2});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point1, Point2, Point3, Point4}, 2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point1View1, Point2View1, Point3View1, Point4View1}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point4View2, Point3View2}, 2);
    plan.Labels(22, Times, Italic, {{AView2, 5, -25, "a'"}, {Point3View2, 3, -35, "b'"}});
    plan.Labels(16, Times, Regular, {{Point3View2, -4, 4, "3'"}, {Point4View2, -2, -21, "4'"}});
    plan.Labels(
        14, Times, Regular,
        {{Point3View2, 14, -25, "2"}, {AView2, 16, -15, "2"}, {Point3View2, 4, 13, "2"}, {Point4View2, 6, -12, "2"}});
}

void CommonPerpendicularD() {
    const double slopeB2 = plan.Slope(Point3View2, Point4View2);
    plan.Meet(B2, Point3View2, slopeB2, AView2, -1 / slopeB2);
    plan.Line(ThickPen(Red), AView2, B2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AView2});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[B2], ty[B2]}});
    RightAngleSign(SignCornersAt(B2, slopeB2, true), Sy(2));
    plan.Labels(23, Times, Italic, {{AView2, -40, 17, "d"}});
}

void FootBInPointView() {
    plan.Labels(21, Times, Italic, {{B2, -20, 3, "B'"}});
    plan.Labels(15, Times, Regular, {{B2, -8, 13, "2"}});
}

void FootBInNewFront() {
    const double slopeB1 = front.Slope(Point4View1, Point3View1);
    plan.Set(B1, Meet({tx[B2], ty[B2]}, SlopeA1, {tx[Point3View1], tz[Point3View1]}, slopeB1));
    plan.Line(ThinPen(Green), B2, B1);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[B1], ty[B1]}, {tx[B2], ty[B2]}});
    plan.Labels(21, Times, Italic, {{B1, 4, 2, "B''"}});
    plan.Labels(14, Times, Regular, {{B1, 16, 12, "1"}});
}

void FootAInNewFront() {
    plan.Set(A1, Meet({tx[B1], ty[B1]}, -1 / SlopeA1, {tx[Point1View1], tz[Point1View1]}, SlopeA1));
    RightAngleSign(SignCornersAt(A1, SlopeA1, false), Sy(2));
    plan.Line(ThickPen(Red), B1, A1);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[B1], ty[B1]}, {tx[A1], ty[A1]}});
    plan.Labels(21, Times, Italic, {{A1, -10, -27, "A''"}});
    plan.Labels(14, Times, Regular, {{A1, 2, -17, "1"}});
}

void PerpendicularInPlan() {
    const double slopeBPlan = plan.Slope(Point4, Point3);
    plan.Meet(B, B1, -1 / SlopeAPlan, Point3, slopeBPlan);
    plan.Meet(A, A1, -1 / SlopeAPlan, Point1, SlopeAPlan);
    Select(ThinPen(Green));
    plan.Line(B1, B);
    plan.Line(A1, A);
    plan.Line(ThickPen(Red), B, A);
    Select(ThinPen(Red));
    for (int i : {B, A, B1, A1}) Dot(plan.At(i), FloatScaled{3});
    plan.Labels(21, Times, Italic, {{A, -20, -15, "A'"}, {B, -15, 5, "B'"}});
}

void PerpendicularInFront() {
    const double slopeAFront = front.Slope(Point2, Point1);
    const double slopeBFront = front.Slope(Point4, Point3);
    PointAtX(front, A, Point1, slopeAFront, tx[A]);
    PointAtX(front, B, Point3, slopeBFront, tx[B]);
    Select(ThinPen(Green));
    DrawLine(tx[A], ty[A], tx[A], tz[A]);
    DrawLine(tx[B], ty[B], tx[B], tz[B]);
    front.Line(ThickPen(Red), B, A);
    Dots(ThinPen(Red), ColorBrush(White), {front.At(B), front.At(A)}, FloatScaled{3});
    for (int i : {B, A}) Dot(plan.At(i), FloatScaled{3});
    front.Labels(21, Times, Italic, {{A, -20, -15, "A''"}, {B, -13, 7, "B''"}});
}

const StepRoutine Steps[] = {Given,           FirstNewAxis,         NewFrontalView,      SecondNewAxis,
                             PointViewOfA,    CommonPerpendicularD, FootBInPointView,    FootBInNewFront,
                             FootAInNewFront, PerpendicularInPlan,  PerpendicularInFront};

}  // namespace

void Illustration5_13() { RunStep(Steps); }
