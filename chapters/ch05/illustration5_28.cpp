// Illustration 5.28: the angle between two intersecting lines a and b (their
// common point A) by turning their plane about a horizontal h (through point
// 1 of b and point 2 of a) until it is parallel to the horizontal plane.  The
// right triangle on O'A' and the height difference of A above h gives the
// radius R of A's turn; the turned lines meet at Ā and the angle between
// them, copied beside the drawing, is the answer.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The slope of the horizontal h' (the axis of the turn).
double SlopeH;

void Circle28(Pen pen, double x, double y) {
    Select(pen);
    Dot(x, y, FloatScaled{3});
}

const TextLine PageLines[] = {
    {460, 20, "Угол  между  пересекающимися"},
    {430, 40, "прямыми  находят  поворотом  вокруг"},
    {430, 60, "горизонтали  (или  фронтали)."},
};
const PageDescription Page1 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = PageLines,
                               .shift = {-15},
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.28", Page1);

}  // namespace

void Text5_28Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("   5.28  Найти  угол  междк  прямыми");
    OriginY = 260 * ScaleY;
    StoreAxisPoint(0, 60, 30, 40);
    StoreAxisPoint(1, 270, 180, 230);
    StoreAxisPoint(2, 400, 80, 40);
    ProjectionAxis(450 * ScaleX);
    Select(ThickPen(4));
    front.Line(0, 1);
    PathTo({tx[2], tz[2]});
    plan.Line(0, 1);
    PathTo({tx[2], ty[2]});
    Circle28(ThinPen(4), tx[1], ty[1]);
    Circle28(ThinPen(4), tx[1], tz[1]);
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{tx[0], tz[0], 10, -7, "a''"}, {tx[0], ty[0], 15, -12, "a'"},
                      {tx[2], tz[2], -50, -63, "b''"}, {tx[2], ty[2], -60, 42, "b'"}});
    Labels(19, 0, 3, {{tx[1], tz[1], -3, -21, "A''"}, {tx[1], ty[1], -25, -5, "A'"}});
    Text5_28Page1();
}

void Step1() {
    const double slopeAf = front.Slope(0, 1);
    const double slopeAh = plan.Slope(0, 1);
    tz[3] = tz[2];
    tx[3] = tx[1] + (tz[3] - tz[1]) / slopeAf;
    ty[3] = ty[1] + (tx[3] - tx[1]) * slopeAh;
    tx[10] = tx[3] - 70 * ScaleX;
    Line(ThickPen(6), tx[2], tz[2], tx[10], tz[3]);
    Circle28(ThinPen(9), tx[2], tz[2]);
    Circle28(ThinPen(9), tx[3], tz[3]);
    front.Labels(16, 0, 0, {{2, 8, -8, "1''"}, {3, 6, 3, "2''"}});
    Labels(21, 0, 3, {{tx[10], tz[2], 8, -22, "h''"}});
}

void Step2() {
    SlopeH = plan.Slope(3, 2);
    ty[10] = ty[2] + (tx[10] - tx[2]) * SlopeH;
    Line(EmeraldPen, tx[3], tz[3], tx[3], ty[3]);
    plan.Line(ThickPen(6), 2, 10);
    Circle28(ThinPen(9), tx[3], tz[3]);
    Circle28(ThinPen(9), tx[3], ty[3]);
    Circle28(ThinPen(9), tx[2], ty[2]);
    plan.Labels(16, 0, 0, {{2, 8, -8, "1'"}, {3, 6, -19, "2'"}});
    plan.Labels(21, 0, 3, {{10, 8, -25, "h'"}});
}

void Step3() {
    plan.Meet(4, 1, -1 / SlopeH, 2, SlopeH);
    plan.Line(ThickPen(5), 1, 4);
    Circle28(ThinPen(9), tx[4], ty[4]);
    Circle28(ThinPen(4), tx[1], ty[1]);
    RightAngleSign(CornersInto5(tx[4], ty[4], SlopeH, 13 * ScaleY, ty, 11, 0), Sy(2));
    plan.Labels(18, 0, 3, {{4, -20, -17, "O'"}});
}

void Step4() {
    Line(EmeraldPen, tx[4], ty[4], tx[4], tz[3]);
    Line(ThickPen(5), tx[1], tz[1], tx[4], tz[3]);
    Select(ColorBrush(14));
    Circle28(ThinPen(9), tx[4], tz[3]);
    Circle28(ThinPen(9), tx[4], ty[4]);
    Circle28(ThinPen(4), tx[1], tz[1]);
    Labels(18, 0, 3, {{tx[4], tz[3], -25, 3, "O''"}});
}

void Step5() {
    Line(ThickPen(2), tx[1], tz[1], tx[1], tz[3]);
    Circle28(ThinPen(4), tx[1], tz[1]);
    DeltaLabel(tx[1] + 8 * ScaleX, tz[3] - 30 * ScaleY, "z");
}

void Step6() {
    const double heightDifference = tz[3] - tz[1];
    const Crossings ends = IntersectLineCircle(tx[1], ty[1], heightDifference, tx[1], ty[1], SlopeH);
    plan.Set(5, ends.b);
    plan.Line(ThickPen(2), 1, 5);
    Circle28(ThinPen(4), tx[1], ty[1]);
    DeltaLabel(tx[1] + 45 * ScaleX, ty[1] - 21 * ScaleY, "z");
}

void Step7() {
    plan.Line(ThickPen(9), 4, 5);
    Circle28(ThinPen(9), tx[4], ty[4]);
    SelectTextColour(RedText);
    plan.Labels(21, 0, 3, {{4, 60, 35, "R"}});
}

void Step8() {
    const double radiusR = std::hypot(tx[5] - tx[4], ty[5] - ty[4]);
    const double slopeOA = plan.Slope(4, 5);
    const Crossings ends = IntersectLineCircle(tx[4], ty[4], radiusR, tx[4], ty[4], -1 / SlopeH);
    plan.Set(6, ends.b);
    Select(ThinPen(9));
    DrawCircleArcBetweenSlopes(tx[4], ty[4], radiusR, -1 / SlopeH, slopeOA, FirstToFirst);
    plan.Line(ThickPen(5), 1, 6);
    Circle28(ThinPen(4), tx[6], ty[6]);
    Circle28(ThinPen(4), tx[1], ty[1]);
    Line(ThinPen(0), tx[6] - 3 * ScaleX, ty[6] + 7 * ScaleY, tx[6] + 12 * ScaleX, ty[6] + 7 * ScaleY);
    SelectTextColour(BlackText);
    plan.Labels(19, 0, 3, {{6, -3, 7, "A'"}});
}

void Step9() {
    WhiteRectPx(tx[1] - 30 * ScaleX, ty[1] - 5 * ScaleY, tx[1] - 10 * ScaleX, ty[1] + 10 * ScaleY);
    Select(ThinPen(0));
    DrawLine(tx[1], ty[1], tx[1] - 30 * ScaleX, ty[1] + 30 * ScaleY);
    PathTo({tx[1] - 50 * ScaleX, ty[1] + 30 * ScaleY});
    Select(ThickPen(4));
    plan.Line(6, 3);
    plan.Line(6, 2);
    Circle28(ThinPen(4), tx[6], ty[6]);
    Circle28(ThinPen(4), tx[1], ty[1]);
    Circle28(ThinPen(9), tx[3], ty[3]);
    Circle28(ThinPen(9), tx[2], ty[2]);
    plan.Labels(19, 0, 3, {{1, -45, 12, "A'"}});
}

void Step10() {
    const double slopeTurnedA = plan.Slope(3, 6);
    const double slopeTurnedB = plan.Slope(2, 6);
    tx[7] = tx[6] + 200 * ScaleX;
    ty[7] = ty[6] - 20 * ScaleY;
    const Crossings ends = IntersectLineCircle(tx[7], ty[7], 60 * ScaleY, tx[7], ty[7], slopeTurnedA);
    plan.Set(8, ends.a);
    const Crossings ends2 = IntersectLineCircle(tx[7], ty[7], 60 * ScaleY, tx[7], ty[7], slopeTurnedB);
    plan.Set(9, ends2.b);
    Select(ThickPen(4));
    plan.Line(8, 7);
    PathTo({tx[9], ty[9]});
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(tx[7], ty[7], 30 * ScaleY, slopeTurnedB, slopeTurnedA, FirstToSecond);
    plan.Labels(21, 1, 3, {{7, -10, -50, "a"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Illustration5_28() { RunStep(Steps); }
