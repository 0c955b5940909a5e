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

// ---------------------------------------------------------------- givens
// The figure is drawn at Scale: the axis m from its start 350 across and 50
// up; A 50 across and 80 up from m's start, the centre of the given circle;
// A' 150 right of A and 120 below m's start.
constexpr double Scale = 1.25;
constexpr Pt3 AxisStartAt = {30, 260};
constexpr Pt3 AxisEndAt = {AxisStartAt.x + 350 * Scale, AxisStartAt.y - 50 * Scale};
constexpr Pt3 AAt = {AxisStartAt.x + 50 * Scale, AxisStartAt.y - 80 * Scale};
constexpr Pt3 A1At = {AAt.x + 150 * Scale, AxisStartAt.y + 120 * Scale};
constexpr double CircleRadius = 50 * Scale;
// The tick of AK stands 0.45 of AK from K, a little off its middle; the
// right-angle sign at K has legs of SignLeg.
constexpr double AKTickFromK = 0.45, SignLeg = 13;

// ---------------------------------------------------------- construction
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
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

// The slopes of the direction of affinity AA', of the axis m and of the
// principal direction A'N; the radius of the circle about O through A and A'.
double DirectionSlope() { return d.Slope(A, A1); }
double AxisSlope() { return d.Slope(AxisStart, AxisEnd); }
double ImageNSlope() { return d.Slope(A1, N); }
double CentreCircleRadius() { return Distance(d, O, A); }

void Construct() {
    P[AxisStart] = AxisStartAt;
    P[AxisEnd] = AxisEndAt;
    P[A] = AAt;
    P[A1] = A1At;
    d.Midpoint(K, A, A1);
    d.Set(TickAK, PointAt(d.Stored(K), d.Stored(A), AKTickFromK));
    d.Midpoint(TickKA1, K, A1);
    // O: the perpendicular bisector of AA' meets m.
    const double direction = DirectionSlope();
    d.Meet(O, K, -1 / direction, AxisStart, AxisSlope());
    d.Set(SignLeg1, PointsAlong(d.Stored(K), direction, SignLeg).a);
    d.Set(SignLeg2, PointsAlong(d.Stored(K), -1 / direction, SignLeg).b);
    d.Set(SignCorner, PointsAlong(d.Stored(SignLeg2), direction, SignLeg).a);
    d.Midpoint(SignDot, SignLeg1, SignLeg2);
    // N and M on m; the first crossing has the smaller y here: N, the upper.
    const double r = CentreCircleRadius();
    const Crossings onAxis = LineMeetsEllipse({P[O].x, P[O].y}, r, r, {P[AxisStart].x, P[AxisStart].y}, AxisSlope());
    d.Set(N, onAxis.a);
    d.Set(M, onAxis.b);
    // 1 and 2: the radii of the given circle along AN and AM.
    const double slopeToN = d.Slope(A, N);
    d.Set(P1, LineMeetsEllipse({P[A].x, P[A].y}, CircleRadius, CircleRadius, {P[A].x, P[A].y}, slopeToN).b);
    d.Set(P2, LineMeetsEllipse({P[A].x, P[A].y}, CircleRadius, CircleRadius, {P[A].x, P[A].y}, -1 / slopeToN).b);
    // Their images along the direction of affinity on A'N and A'M.
    const double imageN = ImageNSlope();
    d.Meet(P1Image, P1, direction, A1, imageN);
    d.Meet(P2Image, P2, direction, A1, -1 / imageN);
}

// ----------------------------------------------------------------- steps
const TableLabel GivenNames[] = {{A, -20, -14, "A"}, {A1, 2, 0, "A'"}, {A, -50, -70, "a"}, {AxisEnd, -150, -1, "m"}};
void Given() {
    Construct();
    SetCaption("    13.7  Эллипс, родственный окружности");
    d.Line(ThickPen(Purple), AxisStart, AxisEnd);
    Select(ThickPen(DarkBlue));
    d.Circle(A, CircleRadius);
    d.Line(ThickPen(Green), A, A1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, 3);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, GivenNames);
    Text13_7Page1();
}

const TableLabel CentreOnAxisNames[] = {{O, 5, -1, "O"}};
void CentreOnAxis() {
    d.Line(ThickPen(Teal), K, O);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O}, 3);
    d.Dots(ThinPen(Red), ColorBrush(Red), {K}, 3);
    d.Path(ThinPen(Black), {SignLeg1, SignCorner, SignLeg2});
    Select(ColorBrush(Black));
    d.Dots({SignDot}, 2);
    d.Labels(20, Times, Italic, CentreOnAxisNames);
}

}  // namespace

void Text13_7Page1() { PrintPage(Page1); }

namespace {

const TableLabel MidpointKNames[] = {{K, -21, -9, "K"}};
void MidpointK() {
    Select(ThickPen(Black));
    d.Tick(TickAK, -7, 0, 7, 0);
    d.Tick(TickKA1, -7, 0, 7, 0);
    d.Dots(ThinPen(Red), ColorBrush(Red), {K}, 3);
    d.Labels(20, Times, Italic, MidpointKNames);
}

void CircleThroughA() {
    Select(ThickPen(Teal));
    d.Circle(O, CentreCircleRadius());
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, 3);
}

const TableLabel PointsNMNames[] = {{N, 7, 1, "N"}, {M, -18, 3, "M"}};
void PointsNM() {
    d.Dots(ThinPen(Red), ColorBrush(White), {N, M}, 3);
    d.Labels(20, Times, Italic, PointsNMNames);
}

void AnglesAtAAndA1() {
    d.Path(ThickPen(Red), {N, A, M});
    d.Path(ThickPen(Red), {N, A1, M});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, 3);
    d.Dots(ThinPen(Red), ColorBrush(White), {N, M}, 3);
}

const TableLabel PointsOnCircleNames[] = {{P1, 7, -17, "1"}, {P2, 8, -19, "2"}};
void PointsOnCircle() {
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1, P2}, 3);
    d.Labels(17, Times, Regular, PointsOnCircleNames);
}

const TableLabel ImagesOfPointsNames[] = {{P1Image, 10, -12, "1'"}, {P2Image, -19, -6, "2'"}};
void ImagesOfPoints() {
    d.Line(ThickPen(Green), P1, P1Image);
    d.Line(ThickPen(Green), P2, P2Image);
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1, P2, P1Image, P2Image}, 3);
    d.Labels(17, Times, Regular, ImagesOfPointsNames);
}

// The ellipse about A' with the semi-axes A'1' and A'2', the first along
// A'N, as 2 * EllipseHalfSamples + 1 points in whole design units.
constexpr int EllipseHalfSamples = 500;
const TableLabel EllipseNames[] = {{A1, -30, 50, "a'"}};
void Ellipse() {
    const double semiAxisN = Distance(d, P1Image, A1), semiAxisM = Distance(d, P2Image, A1);
    const std::vector<POINT> image = EllipsePoints(P[A1].x, P[A1].y, semiAxisN, semiAxisM, ImageNSlope(),
                                                   EllipseHalfSamples);
    Select(ThickPen(DarkBlue));
    DrawPointPathScaled(image);
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1Image, P2Image}, 3);
    d.Labels(20, Times, Italic, EllipseNames);
}

const StepRoutine Steps[] = {Given,          MidpointK,      CentreOnAxis,   CircleThroughA, PointsNM,
                             AnglesAtAAndA1, PointsOnCircle, ImagesOfPoints, Ellipse};

}  // namespace

void Illustration13_7() { RunStep(Steps); }
