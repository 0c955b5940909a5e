// Illustration 13.7: the ellipse affine to a circle.  The principal
// directions of the affinity (the circle through A and A' centred on the
// axis meets it in N and M) carry the circle's radii along AN and AM to the
// semi-axes of the ellipse.  Points in design units, scaled when drawn.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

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
const PageDescription Page1 = {.height = Body13D, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.7", Page1);

const Drawing d(DesignUnits);
// The axis m from its left end; A and A'; K, the midpoint of AA', with the
// ticks of its halves; O on m below K; N and M where the circle about O
// through A and A' meets m; 1 and 2 on the given circle along AN and AM,
// their images 1' and 2'; the right-angle sign at K.
// clang-format off
enum : int {
    AxisStart = 0, AxisEnd = 1, A = 3, A1 = 4, K = 5, TickAK = 6, TickKA1 = 7, O = 10, N = 11, M = 12,
    P1 = 15, P2 = 16, P1Image = 17, P2Image = 18, SignLeg1 = 20, SignLeg2 = 21, SignCorner = 22, SignDot = 23,
};
// clang-format on

// The radius of the given circle about A; the slopes of the direction of
// affinity AA' and of the axis m; the radius of the circle about the axis
// point through A and A'; the slope of the principal direction A'N'.
// Design units.
double CircleRadius, DirectionSlope, AxisSlope, CentreCircleRadius, ImageNSlope;

void Given() {
    SetCaption("    13.7  Эллипс, родственный окружности");
    const double scale = 1.25;
    OriginY = 260;
    tx[AxisStart] = 30;
    ty[AxisStart] = OriginY;
    tx[AxisEnd] = tx[AxisStart] + 350 * scale;
    ty[AxisEnd] = OriginY - 50 * scale;
    CircleRadius = 50 * scale;
    tx[A] = tx[AxisStart] + 50 * scale;
    ty[A] = ty[AxisStart] - 80 * scale;
    tx[A1] = tx[A] + 150 * scale;
    ty[A1] = ty[AxisStart] + 120 * scale;
    d.Line(ThickPen(Purple), AxisStart, AxisEnd);
    Select(ThickPen(DarkBlue));
    d.Circle(A, CircleRadius);
    d.Line(ThickPen(Green), A, A1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, FloatScaled{3});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{A, -20, -14, "A"}, {A1, 2, 0, "A'"}, {A, -50, -70, "a"}, {AxisEnd, -150, -1, "m"}});
    Text13_7Page1();
}

void CentreOnAxis() {
    DirectionSlope = d.Slope(A, A1);
    AxisSlope = d.Slope(AxisStart, AxisEnd);
    d.Meet(O, K, -1 / DirectionSlope, AxisStart, AxisSlope);
    const double r = 13;
    const Crossings signLeg1Crossings = PointsAlong({tx[K], ty[K]}, DirectionSlope, r);
    d.Set(SignLeg1, signLeg1Crossings.a);
    const Crossings signLeg2Crossings = PointsAlong({tx[K], ty[K]}, -1 / DirectionSlope, r);
    d.Set(SignLeg2, signLeg2Crossings.b);
    const Crossings signCornerCrossings = PointsAlong({tx[SignLeg2], ty[SignLeg2]}, DirectionSlope, r);
    d.Set(SignCorner, signCornerCrossings.a);
    tx[SignDot] = (tx[SignLeg1] + tx[SignLeg2]) / 2;
    ty[SignDot] = (ty[SignLeg1] + ty[SignLeg2]) / 2;
    d.Line(ThickPen(Teal), K, O);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O}, FloatScaled{3});
    d.Dots(ThinPen(Red), ColorBrush(Red), {K}, FloatScaled{3});
    d.Path(ThinPen(Black), {SignLeg1, SignCorner, SignLeg2});
    Select(ColorBrush(Black));
    d.Dots({SignDot}, FloatScaled{2});
    d.Labels(20, Times, Italic, {{O, 5, -1, "O"}});
}

}  // namespace

void Text13_7Page1() { PrintPage(Page1); }

namespace {

void MidpointK() {
    tx[K] = (tx[A] + tx[A1]) / 2;
    ty[K] = (ty[A] + ty[A1]) / 2;
    tx[TickAK] = 0.45 * tx[A] + 0.55 * tx[K];
    ty[TickAK] = 0.45 * ty[A] + 0.55 * ty[K];
    tx[TickKA1] = (tx[K] + tx[A1]) / 2;
    ty[TickKA1] = (ty[K] + ty[A1]) / 2;
    Select(ThickPen(Black));
    Tick(d.At(TickAK), FloatScaled{-7}, FloatScaled{0}, FloatScaled{7}, FloatScaled{0});
    Tick(d.At(TickKA1), FloatScaled{-7}, FloatScaled{0}, FloatScaled{7}, FloatScaled{0});
    d.Dots(ThinPen(Red), ColorBrush(Red), {K}, FloatScaled{3});
    d.Labels(20, Times, Italic, {{K, -21, -9, "K"}});
}

void CircleThroughA() {
    CentreCircleRadius = std::hypot(tx[O] - tx[A], ty[O] - ty[A]);
    Select(ThickPen(Teal));
    d.Circle(O, CentreCircleRadius);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, FloatScaled{3});
}

void PointsNM() {
    const Crossings onAxis = IntersectLineEllipse(tx[O], ty[O], CentreCircleRadius, CentreCircleRadius, tx[AxisStart],
                                                  ty[AxisStart], AxisSlope);
    // The first crossing has the smaller y here: N, the upper point.
    tx[N] = onAxis.a.x;
    ty[N] = onAxis.a.y;
    tx[M] = onAxis.b.x;
    ty[M] = onAxis.b.y;
    d.Dots(ThinPen(Red), ColorBrush(White), {N, M}, FloatScaled{3});
    d.Labels(20, Times, Italic, {{N, 7, 1, "N"}, {M, -18, 3, "M"}});
}

void AnglesAtAAndA1() {
    d.Path(ThickPen(Red), {N, A, M});
    d.Path(ThickPen(Red), {N, A1, M});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, FloatScaled{3});
    d.Dots(ThinPen(Red), ColorBrush(White), {N, M}, FloatScaled{3});
}

void PointsOnCircle() {
    const double slopeToN = d.Slope(A, N);
    ImageNSlope = d.Slope(A1, N);
    const Crossings pointsToP1 = IntersectLineEllipse(tx[A], ty[A], CircleRadius, CircleRadius, tx[A], ty[A], slopeToN);
    d.Set(P1, pointsToP1.b);
    const Crossings pointsToP2 = IntersectLineEllipse(tx[A], ty[A], CircleRadius, CircleRadius, tx[A], ty[A],
                                                      -1 / slopeToN);
    d.Set(P2, pointsToP2.b);
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1, P2}, FloatScaled{3});
    d.Labels(17, Times, Regular, {{P1, 7, -17, "1"}, {P2, 8, -19, "2"}});
}

void ImagesOfPoints() {
    d.Meet(P1Image, P1, DirectionSlope, A1, ImageNSlope);
    d.Meet(P2Image, P2, DirectionSlope, A1, -1 / ImageNSlope);
    d.Line(ThickPen(Green), P1, P1Image);
    d.Line(ThickPen(Green), P2, P2Image);
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1, P2, P1Image, P2Image}, FloatScaled{3});
    d.Labels(17, Times, Regular, {{P1Image, 10, -12, "1'"}, {P2Image, -19, -6, "2'"}});
}

void Ellipse() {
    const double semiAxisN = std::hypot(tx[P1Image] - tx[A1], ty[P1Image] - ty[A1]);
    const double semiAxisM = std::hypot(tx[P2Image] - tx[A1], ty[P2Image] - ty[A1]);
    const std::vector<POINT> image = EllipsePoints(tx[A1], ty[A1], semiAxisN, semiAxisM, ImageNSlope, 500);
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(image);
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1Image, P2Image}, FloatScaled{3});
    d.Labels(20, Times, Italic, {{A1, -30, 50, "a'"}});
}

const StepRoutine Steps[] = {Given,          MidpointK,      CentreOnAxis,   CircleThroughA, PointsNM,
                             AnglesAtAAndA1, PointsOnCircle, ImagesOfPoints, Ellipse};

}  // namespace

void Illustration13_7() { RunStep(Steps); }
