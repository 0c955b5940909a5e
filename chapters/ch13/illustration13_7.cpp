// Illustration 13.7: the ellipse affine to a circle.  The principal
// directions of the affinity (the circle through A and A' centred on the
// axis meets it in N and M) carry the circle's radii along AN and AM to the
// semi-axes of the ellipse.  Points in design units, scaled when drawn.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const TextLine Page1Lines[] = {
    {480, 10, "Построим эллипс, в который преобразуется"},
    {470, 30, "при родстве окружность."},
    {480, 50, "Главные направления родства сразу дают"},
    {470, 70, "направления полуосей эллипса и те два"},
    {470, 90, "радиуса окружности, которые переходят"},
    {470, 110, "в эти полуоси; по ним находим и длины"},
    {470, 130, "полуосей эллипса."},
};
const PageDescription Page1 = {.height = Body13D,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.7", Page1);

const Drawing d(DesignUnits);

// The radius of the given circle about A; the slopes of the direction of
// affinity AA' and of the axis m; the radius of the circle about the axis
// point through A and A'; the slope of the principal direction A'N'.
// Design units.
double CircleRadius, DirectionSlope, AxisSlope, CentreCircleRadius, ImageNSlope;

void Step0() {
    SetCaption("    13.7  Эллипс, родственный окружности");
    const double scale = 1.25;
    OriginY = 260;
    tx[0] = 30;
    ty[0] = OriginY;
    tx[1] = tx[0] + 350 * scale;
    ty[1] = OriginY - 50 * scale;
    CircleRadius = 50 * scale;
    tx[3] = tx[0] + 50 * scale;
    ty[3] = ty[0] - 80 * scale;
    tx[4] = tx[3] + 150 * scale;
    ty[4] = ty[0] + 120 * scale;
    d.Line(ThickPen(5), 0, 1);
    Select(ThickPen(4));
    d.Circle(3, CircleRadius);
    d.Line(ThickPen(10), 3, 4);
    d.Dots(ThinPen(4), ColorBrush(4), {3, 4}, FloatScaled{3});
    SelectTextColour(BlackText);
    d.Labels(20, 0, 3,
             {{3, -20, -14, "A"},
              {4, 2, 0, "A'"},
              {3, -50, -70, "a"},
              {1, -150, -1, "m"}});
    Text13_7Page1();
}

void Step2() {
    DirectionSlope = d.Slope(3, 4);
    AxisSlope = d.Slope(0, 1);
    d.Meet(10, 5, -1 / DirectionSlope, 0, AxisSlope);
    const double r = 13;
    IntersectLineCircle(tx[5], ty[5], r, tx[5], ty[5], DirectionSlope);
    d.TakeA(20);
    IntersectLineCircle(tx[5], ty[5], r, tx[5], ty[5], -1 / DirectionSlope);
    d.TakeB(21);
    IntersectLineCircle(tx[21], ty[21], r, tx[21], ty[21], DirectionSlope);
    d.TakeA(22);
    tx[23] = (tx[20] + tx[21]) / 2;
    ty[23] = (ty[20] + ty[21]) / 2;
    d.Line(ThickPen(6), 5, 10);
    d.Dots(ThinPen(4), ColorBrush(14), {10}, FloatScaled{3});
    d.Dots(ThinPen(9), ColorBrush(9), {5}, FloatScaled{3});
    d.Path(ThinPen(0), {20, 22, 21});
    Select(ColorBrush(0));
    d.Dots({23}, FloatScaled{2});
    d.Labels(20, 0, 3, {{10, 5, -1, "O"}});
}

}  // namespace

void Text13_7Page1() { PrintPage(Page1); }

namespace {

void Step1() {
    tx[5] = (tx[3] + tx[4]) / 2;
    ty[5] = (ty[3] + ty[4]) / 2;
    tx[6] = 0.45 * tx[3] + 0.55 * tx[5];
    ty[6] = 0.45 * ty[3] + 0.55 * ty[5];
    tx[7] = (tx[5] + tx[4]) / 2;
    ty[7] = (ty[5] + ty[4]) / 2;
    Select(ThickPen(0));
    Tick(d.At(6), FloatScaled{-7}, FloatScaled{0}, FloatScaled{7}, FloatScaled{0});
    Tick(d.At(7), FloatScaled{-7}, FloatScaled{0}, FloatScaled{7}, FloatScaled{0});
    d.Dots(ThinPen(9), ColorBrush(9), {5}, FloatScaled{3});
    d.Labels(20, 0, 3, {{5, -21, -9, "K"}});
}

void Step3() {
    CentreCircleRadius = std::hypot(tx[10] - tx[3], ty[10] - ty[3]);
    Select(ThickPen(6));
    d.Circle(10, CentreCircleRadius);
    d.Dots(ThinPen(4), ColorBrush(4), {3, 4}, FloatScaled{3});
}

void Step4() {
    IntersectLineEllipse(tx[10], ty[10], CentreCircleRadius, CentreCircleRadius, tx[0], ty[0], AxisSlope);
    // IsectA has the smaller y here: N, the upper point.
    tx[11] = IsectAX;
    ty[11] = IsectAY;
    tx[12] = IsectBX;
    ty[12] = IsectBY;
    d.Dots(ThinPen(9), ColorBrush(14), {11, 12}, FloatScaled{3});
    d.Labels(20, 0, 3, {{11, 7, 1, "N"}, {12, -18, 3, "M"}});
}

void Step5() {
    d.Path(ThickPen(9), {11, 3, 12});
    d.Path(ThickPen(9), {11, 4, 12});
    d.Dots(ThinPen(4), ColorBrush(4), {3, 4}, FloatScaled{3});
    d.Dots(ThinPen(9), ColorBrush(14), {11, 12}, FloatScaled{3});
}

void Step6() {
    const double slopeToN = d.Slope(3, 11);
    ImageNSlope = d.Slope(4, 11);
    IntersectLineEllipse(tx[3], ty[3], CircleRadius, CircleRadius, tx[3], ty[3], slopeToN);
    d.TakeB(15);
    IntersectLineEllipse(tx[3], ty[3], CircleRadius, CircleRadius, tx[3], ty[3], -1 / slopeToN);
    d.TakeB(16);
    d.Dots(ThinPen(4), NoBrush, {15, 16}, FloatScaled{3});
    d.Labels(17, 0, 0, {{15, 7, -17, "1"}, {16, 8, -19, "2"}});
}

void Step7() {
    d.Meet(17, 15, DirectionSlope, 4, ImageNSlope);
    d.Meet(18, 16, DirectionSlope, 4, -1 / ImageNSlope);
    d.Line(ThickPen(10), 15, 17);
    d.Line(ThickPen(10), 16, 18);
    d.Dots(ThinPen(4), NoBrush, {15, 16, 17, 18}, FloatScaled{3});
    d.Labels(17, 0, 0, {{17, 10, -12, "1'"}, {18, -19, -6, "2'"}});
}

void Step8() {
    const double semiAxisN = std::hypot(tx[17] - tx[4], ty[17] - ty[4]);
    const double semiAxisM = std::hypot(tx[18] - tx[4], ty[18] - ty[4]);
    EllipseToPolyBuf(tx[4], ty[4], semiAxisN, semiAxisM, ImageNSlope, 500);
    Select(ThickPen(4));
    DrawPolyBufScaled(1000, 0);
    d.Dots(ThinPen(4), NoBrush, {17, 18}, FloatScaled{3});
    d.Labels(20, 0, 3, {{4, -30, 50, "a'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};

}  // namespace

void Illustration13_7() { RunStep(Steps); }
