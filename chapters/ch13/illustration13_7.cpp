// Illustration 13.7: the ellipse affine to a circle.  The principal
// directions of the affinity (the circle through A and A' centred on the
// axis meets it in N and M) carry the circle's radii along AN and AM to the
// semi-axes of the ellipse.  Points in design units, scaled when drawn.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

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

// The axis m from its left end; A and A'; K, the midpoint of AA', with the
// ticks of its halves; O on m below K; N and M where the circle about O
// through A and A' meets m; 1 and 2 on the given circle along AN and AM,
// their images 1' and 2'; the right-angle sign at K.
// clang-format off
enum : int {
    AxisStart, AxisEnd, A, A1, K, TickAK, TickKA1, O, N, M, P1, P2, P1Image, P2Image, SignLeg1, SignLeg2,
    SignCorner, SignDot, PointCount,
};
// clang-format on
// The points' x and y, design units.
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

// The radius of the given circle about A; the slopes of the direction of
// affinity AA' and of the axis m; the radius of the circle about the axis
// point through A and A'; the slope of the principal direction A'N'.
// Design units.
double CircleRadius, DirectionSlope, AxisSlope, CentreCircleRadius, ImageNSlope;

void Given() {
    SetCaption("    13.7  Эллипс, родственный окружности");
    const double scale = 1.25;
    P[AxisStart].x = 30;
    P[AxisStart].y = 260;
    P[AxisEnd].x = P[AxisStart].x + 350 * scale;
    P[AxisEnd].y = P[AxisStart].y - 50 * scale;
    CircleRadius = 50 * scale;
    P[A].x = P[AxisStart].x + 50 * scale;
    P[A].y = P[AxisStart].y - 80 * scale;
    P[A1].x = P[A].x + 150 * scale;
    P[A1].y = P[AxisStart].y + 120 * scale;
    d.Line(ThickPen(Purple), AxisStart, AxisEnd);
    Select(ThickPen(DarkBlue));
    d.Circle(A, CircleRadius);
    d.Line(ThickPen(Green), A, A1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, 3);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{A, -20, -14, "A"}, {A1, 2, 0, "A'"}, {A, -50, -70, "a"}, {AxisEnd, -150, -1, "m"}});
    Text13_7Page1();
}

void CentreOnAxis() {
    DirectionSlope = d.Slope(A, A1);
    AxisSlope = d.Slope(AxisStart, AxisEnd);
    d.Meet(O, K, -1 / DirectionSlope, AxisStart, AxisSlope);
    const double r = 13;
    const Crossings signLeg1Crossings = PointsAlong({P[K].x, P[K].y}, DirectionSlope, r);
    d.Set(SignLeg1, signLeg1Crossings.a);
    const Crossings signLeg2Crossings = PointsAlong({P[K].x, P[K].y}, -1 / DirectionSlope, r);
    d.Set(SignLeg2, signLeg2Crossings.b);
    const Crossings signCornerCrossings = PointsAlong({P[SignLeg2].x, P[SignLeg2].y}, DirectionSlope, r);
    d.Set(SignCorner, signCornerCrossings.a);
    P[SignDot].x = (P[SignLeg1].x + P[SignLeg2].x) / 2;
    P[SignDot].y = (P[SignLeg1].y + P[SignLeg2].y) / 2;
    d.Line(ThickPen(Teal), K, O);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O}, 3);
    d.Dots(ThinPen(Red), ColorBrush(Red), {K}, 3);
    d.Path(ThinPen(Black), {SignLeg1, SignCorner, SignLeg2});
    Select(ColorBrush(Black));
    d.Dots({SignDot}, 2);
    d.Labels(20, Times, Italic, {{O, 5, -1, "O"}});
}

}  // namespace

void Text13_7Page1() { PrintPage(Page1); }

namespace {

void MidpointK() {
    P[K].x = (P[A].x + P[A1].x) / 2;
    P[K].y = (P[A].y + P[A1].y) / 2;
    P[TickAK].x = 0.45 * P[A].x + 0.55 * P[K].x;
    P[TickAK].y = 0.45 * P[A].y + 0.55 * P[K].y;
    P[TickKA1].x = (P[K].x + P[A1].x) / 2;
    P[TickKA1].y = (P[K].y + P[A1].y) / 2;
    Select(ThickPen(Black));
    d.Tick(TickAK, -7, 0, 7, 0);
    d.Tick(TickKA1, -7, 0, 7, 0);
    d.Dots(ThinPen(Red), ColorBrush(Red), {K}, 3);
    d.Labels(20, Times, Italic, {{K, -21, -9, "K"}});
}

void CircleThroughA() {
    CentreCircleRadius = std::hypot(P[O].x - P[A].x, P[O].y - P[A].y);
    Select(ThickPen(Teal));
    d.Circle(O, CentreCircleRadius);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, 3);
}

void PointsNM() {
    const Crossings onAxis = IntersectLineEllipse(P[O].x, P[O].y, CentreCircleRadius, CentreCircleRadius,
                                                  P[AxisStart].x, P[AxisStart].y, AxisSlope);
    // The first crossing has the smaller y here: N, the upper point.
    P[N].x = onAxis.a.x;
    P[N].y = onAxis.a.y;
    P[M].x = onAxis.b.x;
    P[M].y = onAxis.b.y;
    d.Dots(ThinPen(Red), ColorBrush(White), {N, M}, 3);
    d.Labels(20, Times, Italic, {{N, 7, 1, "N"}, {M, -18, 3, "M"}});
}

void AnglesAtAAndA1() {
    d.Path(ThickPen(Red), {N, A, M});
    d.Path(ThickPen(Red), {N, A1, M});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, 3);
    d.Dots(ThinPen(Red), ColorBrush(White), {N, M}, 3);
}

void PointsOnCircle() {
    const double slopeToN = d.Slope(A, N);
    ImageNSlope = d.Slope(A1, N);
    const Crossings pointsToP1 = IntersectLineEllipse(P[A].x, P[A].y, CircleRadius, CircleRadius, P[A].x, P[A].y,
                                                      slopeToN);
    d.Set(P1, pointsToP1.b);
    const Crossings pointsToP2 = IntersectLineEllipse(P[A].x, P[A].y, CircleRadius, CircleRadius, P[A].x, P[A].y,
                                                      -1 / slopeToN);
    d.Set(P2, pointsToP2.b);
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1, P2}, 3);
    d.Labels(17, Times, Regular, {{P1, 7, -17, "1"}, {P2, 8, -19, "2"}});
}

void ImagesOfPoints() {
    d.Meet(P1Image, P1, DirectionSlope, A1, ImageNSlope);
    d.Meet(P2Image, P2, DirectionSlope, A1, -1 / ImageNSlope);
    d.Line(ThickPen(Green), P1, P1Image);
    d.Line(ThickPen(Green), P2, P2Image);
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1, P2, P1Image, P2Image}, 3);
    d.Labels(17, Times, Regular, {{P1Image, 10, -12, "1'"}, {P2Image, -19, -6, "2'"}});
}

void Ellipse() {
    const double semiAxisN = std::hypot(P[P1Image].x - P[A1].x, P[P1Image].y - P[A1].y);
    const double semiAxisM = std::hypot(P[P2Image].x - P[A1].x, P[P2Image].y - P[A1].y);
    const std::vector<POINT> image = EllipsePoints(P[A1].x, P[A1].y, semiAxisN, semiAxisM, ImageNSlope, 500);
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(image);
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1Image, P2Image}, 3);
    d.Labels(20, Times, Italic, {{A1, -30, 50, "a'"}});
}

const StepRoutine Steps[] = {Given,          MidpointK,      CentreOnAxis,   CircleThroughA, PointsNM,
                             AnglesAtAAndA1, PointsOnCircle, ImagesOfPoints, Ellipse};

}  // namespace

void Illustration13_7() { RunStep(Steps); }
