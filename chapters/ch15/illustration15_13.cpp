// Illustration 15.13: the perspective of a circle of the object plane.
// Steps 0-1: an isometric sketch of the apparatus, the cone of visual rays
// and the truncated ellipse in which the picture plane cuts it.  Steps
// 2-25: the construction by the circumscribed square, plan on the left and
// picture on the right: the square's perspective as a trapezoid through P
// and the distance point D, four ellipse points where the circle touches
// the square, four more by a half-circle on the trapezoid's near side, four
// by an arbitrary line through the half-circle's centre, then the ellipse.
// Points in design units in tx, ty; each stage draws from its device copy.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Pen BlueAxisDashDot = DashDotPen(Blue);
constexpr Brush PlaneBrush = BoxTopBrush;
constexpr Brush StripBrush = TanBrush;
constexpr Brush ShadeBrush = PaleGreenBrush;

#define Sym25 25, Symbol, Regular
#define T13 13, Times, Regular
#define T14 14, Times, Regular
#define T15 15, Times, Regular
#define T16 16, Times, Regular
#define T16i 16, Times, Italic
#define T19i 19, Times, Italic
#define T21i 21, Times, Italic

// Steps 0-1, the isometric sketch: the object plane and the picture, the
// strip of the plane Σ, S1 and S, the circle (its centre, its right end)
// with the tangent point T of the cone from S and where k cuts it (1 and 2).
namespace SketchPoints {
// clang-format off
enum : int {
    PlaneOrigin = 0, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd, BaseStart, BaseEnd, PictureTopEnd, PictureTopStart, HorizonStart, HorizonEnd,   // the object plane's corners, k, the picture's top, the horizon
    StripStart, StripEnd, S1, S, BaseMiddle, FarEdgeMiddle, Centre, T, P,   // the strip's foot, S1, S, the middle of k and of the far edge, the circle's centre, T, P
    CircleOnBase1, CircleOnBase2, CircleRight = 22, RightRayOnBase, RightImage   // the circle on k, its right end, where the ray from S1 to it crosses k, its perspective
};
// clang-format on
}  // namespace SketchPoints

// Steps 2-25, the plan on the left and the picture on the right: the square
// ABCE about the circle of centre O touching it in 1-4, P1 of the plan, h,
// P1, P and D of the picture, the feet on k, the trapezoid A'B'C'E' with
// 1'-4' and O'; the half-circle on the near side and its points carried over
// by the diagonals, then by an arbitrary line and its mirror.
namespace SquarePoints {
// clang-format off
enum : int {
    O = 0, A, B, C, E, Touch1, Touch2, Touch3, Touch4, BaseLevel, PlanP1,   // O, the square, where the circle touches it, the level of k, P1 of the plan
    HorizonLeft, HorizonRight, PictureP1, P, D, Touch1OnBase = 17, Touch3OnBase, Touch4OnBase, Five1Plan, Five1,   // the horizon, P1, P, D, the feet of 1, 3, 4 on k, 5_1 in the plan and on k
    EImage, BImage, AImage, CImage, Touch2Image, Touch4Image, OImage, Touch1Image, Touch3Image,   // the trapezoid, 2', 4', O', 1', 3'
    HalfCentre, HalfSquareLeft, HalfSquareRight, HalfDiagonal1, HalfDiagonal2, Half1OnDiagonal, Half1OnAC, Half2OnDiagonal, Half2OnAC,   // the half-circle's centre, its square's lower corners, its points at 45 degrees, their perspectives on the diagonal and on A'C'
    ArbitraryMark, ArbitraryFoot, ArbitraryOnCircle, ArbitraryFar, ArbitraryPoint1, ArbitraryPoint2, MirrorFoot, MirrorPoint2, MirrorPoint1   // the arbitrary line: its mark, its foot, its point on the half-circle, on A'C'; its two points, the mirror's foot and points
};
// clang-format on
}  // namespace SquarePoints

// ------------------------------------------------- stage 1: the sketch
constexpr double CircleSemiX = 69 * 1.22, CircleSemiY = 69 * 0.71;  // the circle seen in isometry
// The perspective of the circle in the sketch, where the picture plane cuts
// the cone of visual rays: 37 points in whole design units.
std::array<POINT, 37> SectionCurve;

void ComputeSketch() {
    using namespace SketchPoints;
    const double axisCos = std::cos(Radians(30)), axisSin = std::cos(Radians(60));
    d.Set(PlaneOrigin, 20, 450);
    d.Set(PlaneDepthEnd, tx[PlaneOrigin] + 322 * axisCos, ty[PlaneOrigin] - 322 * axisSin);
    d.Set(PlaneFarCorner, tx[PlaneDepthEnd] + 161 * axisCos, ty[PlaneDepthEnd] + 161 * axisSin);
    d.Set(PlaneSideEnd, tx[PlaneOrigin] + 161 * axisCos, ty[PlaneOrigin] + 161 * axisSin);
    d.Set(BaseStart, 0.55 * tx[PlaneOrigin] + 0.45 * tx[PlaneDepthEnd],
          0.55 * ty[PlaneOrigin] + 0.45 * ty[PlaneDepthEnd]);
    d.Set(BaseEnd, 0.55 * tx[PlaneSideEnd] + 0.45 * tx[PlaneFarCorner],
          0.55 * ty[PlaneSideEnd] + 0.45 * ty[PlaneFarCorner]);
    d.Set(PictureTopEnd, tx[BaseEnd], ty[BaseEnd] - 230);
    d.Set(PictureTopStart, tx[BaseStart], ty[BaseStart] - 230);
    d.Set(HorizonStart, tx[BaseStart], ty[BaseStart] - 195.5);
    d.Set(HorizonEnd, tx[BaseEnd], ty[BaseEnd] - 195.5);
    d.Set(StripStart, 0.87 * tx[PlaneOrigin] + 0.13 * tx[PlaneDepthEnd],
          0.87 * ty[PlaneOrigin] + 0.13 * ty[PlaneDepthEnd]);
    d.Set(StripEnd, 0.87 * tx[PlaneSideEnd] + 0.13 * tx[PlaneFarCorner],
          0.87 * ty[PlaneSideEnd] + 0.13 * ty[PlaneFarCorner]);
    Lerp(d, 12, 10, 11, 0.5);
    d.Set(S, tx[S1], ty[S1] - 195.5);
    Lerp(d, 14, 4, 5, 0.5);
    Lerp(d, 15, 1, 2, 0.5);
    d.Set(Centre, 0.75 * tx[BaseMiddle] + 0.25 * tx[FarEdgeMiddle], 0.75 * ty[BaseMiddle] + 0.25 * ty[FarEdgeMiddle]);
    const Crossings pointsToT = EllipseTangentsFromPoint(tx[Centre], ty[Centre], CircleSemiX, CircleSemiY, tx[S],
                                                         ty[S]);
    d.Set(T, pointsToT.a);
    d.Set(P, (tx[HorizonStart] + tx[HorizonEnd]) / 2, (ty[HorizonStart] + ty[HorizonEnd]) / 2);
    const double k = std::tan(Radians(30));  // the base line
    const Crossings circleOnBase1And2 = IntersectLineEllipse(tx[Centre], ty[Centre], CircleSemiX, CircleSemiY,
                                                             tx[BaseStart], ty[BaseStart], k);
    d.Set(CircleOnBase1, circleOnBase1And2.a);
    d.Set(CircleOnBase2, circleOnBase1And2.b);
    d.Set(CircleRight, tx[Centre] + CircleSemiX, ty[Centre]);
    d.Meet(RightRayOnBase, S1, d.Slope(S1, CircleRight), BaseStart, k);
    d.Set(RightImage, tx[RightRayOnBase], ty[S] + d.Slope(S, CircleRight) * (tx[RightRayOnBase] - tx[S]));
    // The perspective of the circle: the point of each visual ray above
    // where its plan crosses the base line.
    for (int i = 0; i <= 36; ++i) {
        const double a = (12 - i) * Pi / 25;
        const Pt w = {tx[Centre] + CircleSemiX * std::cos(a), ty[Centre] + CircleSemiY * std::sin(a)};
        const Pt x = Meet(d.Stored(S1), Slope(d.Stored(S1), w), d.Stored(BaseStart), k);
        SectionCurve[i] = {Trunc(x.x), Trunc(w.y + (x.x - w.x) * Slope(d.Stored(S), w))};
    }
    CopyTableToDevice(0, 49);
}

// The arc of the circle's ellipse from the end of the radius of slope k1
// counterclockwise to that of slope k2 (DrawEllipseArcBetweenSlopes).
void CircleArc(int from, int to, int which) {
    using namespace SketchPoints;
    const Pt centre = DevicePt(Centre);
    DrawEllipseArcBetweenSlopes(centre.x, centre.y, Sx(CircleSemiX), Sy(CircleSemiY), d.Slope(Centre, from),
                                d.Slope(Centre, to), which);
}

// Fills the region the path just made encloses with the brush: the path
// becomes the clip region of a rectangle that covers it (the box from lo
// to hi, widened by a pixel; nothing outside the clip is painted, so the
// whole client area would paint the same pixels, only slower).
void ShadePath(Brush brush, Pt lo, Pt hi) {
    ClipToPath();
    Select(brush);
    DrawRectangle(std::max(0, Trunc(lo.x) - 1), std::max(0, Trunc(lo.y) - 1), std::min(ScreenWidth, Trunc(hi.x) + 2),
                  std::min(ScreenHeight, Trunc(hi.y) + 2));
    RemoveClip();
}

void ConeOfVisualRays() {
    using namespace SketchPoints;
    SetCaption("    15.13    Перспектива  окружности  в  предметной  плоскости");
    ComputeSketch();
    const Pt stripStart = DevicePt(StripStart), stripEnd = DevicePt(StripEnd);
    const Pt stripStartTop = {stripStart.x, stripStart.y - Sy(55)}, stripEndTop = {stripEnd.x, stripEnd.y - Sy(55)};
    ClearScreen();
    Select(ThinPen(White));
    Select(PlaneBrush);
    PolygonOf({DevicePt(PlaneOrigin), DevicePt(PlaneDepthEnd), DevicePt(PlaneFarCorner), DevicePt(PlaneSideEnd)});
    PolygonOf({DevicePt(BaseStart), DevicePt(BaseEnd), DevicePt(PictureTopEnd), DevicePt(PictureTopStart)});
    Select(StripBrush);
    const POINT strip[4] = {{Trunc(stripStart.x), Trunc(stripStart.y)},
                            {Trunc(stripStartTop.x), Trunc(stripStartTop.y)},
                            {Trunc(stripEndTop.x), Trunc(stripEndTop.y)},
                            {Trunc(stripEnd.x), Trunc(stripEnd.y)}};
    DrawPolygon(strip, 4);
    // The circle's part beyond the base line (the arc from 2 to 1 closed by
    // its chord), and the sector of the cone S-1-T.
    const Pt centre = DevicePt(Centre);
    BeginClipPath();
    CircleArc(CircleOnBase2, CircleOnBase1, 2);
    ShadePath(ShadeBrush, {centre.x - Sx(CircleSemiX), centre.y - Sy(CircleSemiY)},
              {centre.x + Sx(CircleSemiX), centre.y + Sy(CircleSemiY)});
    BeginClipPath();
    Path(ThinPen(White), {DevicePt(S), DevicePt(CircleOnBase1), DevicePt(T), DevicePt(S)});
    const Pt s = DevicePt(S), one = DevicePt(CircleOnBase1), t = DevicePt(T);
    ShadePath(ShadeBrush, {std::min({s.x, one.x, t.x}), std::min({s.y, one.y, t.y})},
              {std::max({s.x, one.x, t.x}), std::max({s.y, one.y, t.y})});
    Line(ThickPen(DarkBlue), DevicePt(BaseStart), DevicePt(BaseEnd));
    Line(DevicePt(HorizonStart), DevicePt(HorizonEnd));
    Line(DevicePt(StripStart), DevicePt(StripEnd));
    CircleArc(CircleOnBase2, CircleOnBase1, 2);
    DrawPointPathScaled(SectionCurve);
    Line(ThickPen(Red), DevicePt(S1), DevicePt(CircleRight));
    Line(DevicePt(S), DevicePt(CircleRight));
    Line(DevicePt(RightRayOnBase), DevicePt(RightImage));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    CircleArc(CircleOnBase1, CircleOnBase2, 1);
    Path(ThinPen(DarkBlue), {DevicePt(PlaneOrigin), DevicePt(PlaneDepthEnd), DevicePt(PlaneFarCorner),
                             DevicePt(PlaneSideEnd), DevicePt(PlaneOrigin)});
    Path(ThinPen(DarkBlue),
         {DevicePt(BaseStart), DevicePt(PictureTopStart), DevicePt(PictureTopEnd), DevicePt(BaseEnd)});
    Line(DevicePt(S1), DevicePt(S));
    Line(DevicePt(S), DevicePt(T));
    Line(DevicePt(S), DevicePt(CircleOnBase1));
    Line(DevicePt(S), DevicePt(CircleOnBase2));
    Line(DevicePt(S), DevicePt(P));
    Line(stripStart, stripStartTop);
    Line(stripEndTop, stripEnd);
    Dots({DevicePt(S1), DevicePt(S), DevicePt(P)});
    Select(ColorBrush(White));
    Dots({DevicePt(CircleOnBase1), DevicePt(CircleOnBase2), DevicePt(CircleRight), DevicePt(RightRayOnBase),
          DevicePt(RightImage)});
    SelectTextColour(BlackText);
    Labels(Sym25, {LabelNear(DevicePt(PictureTopStart), -30, 0, "P"), LabelNear(DevicePt(PlaneFarCorner), -25, 12, "P"),
                   LabelNear(DevicePt(StripStart), 7, -40, "S")});
    Labels(T14, {LabelNear(DevicePt(PictureTopStart), -12, 2, "0"), LabelNear(DevicePt(PlaneFarCorner), -8, 26, "1")});
    Labels(T21i, {LabelNear(DevicePt(P), -5, 4, "P"), LabelNear(DevicePt(HorizonEnd), -18, -5, "h"),
                  LabelNear(DevicePt(BaseEnd), 5, 3, "k"), LabelNear(DevicePt(S), -18, -14, "S"),
                  LabelNear(DevicePt(S1), -5, 4, "S")});
    Labels(T13, {LabelNear(DevicePt(S1), 5, 14, "1")});
    Labels(T15, {LabelNear(DevicePt(CircleOnBase1), -10, 2, "1"), LabelNear(DevicePt(CircleOnBase2), -10, 2, "2")});
    Text15_13Page1();
}

void SketchPage() { Text15_13Page2(); }

// ------------------------------------- stage 2: the circumscribed square
constexpr double Radius = 110;

// The point of the ray from P toward q at the height y.
Pt RayAtHeight(Pt toward, double y) {
    using namespace SquarePoints;
    const Pt p = d.Stored(P);
    return {p.x + (y - p.y) / Slope(p, toward), y};
}
// The foot of slot n on the trapezoid's near side (the height of the half-circle's centre).
Pt FootOnNearSide(int n) {
    using namespace SquarePoints;
    return {tx[n], ty[HalfCentre]};
}
Pt FootOnNearSide(Pt p) {
    using namespace SquarePoints;
    return {p.x, ty[HalfCentre]};
}
// Where the ray from P toward q meets the line through a of slope k.
Pt RayMeet(Pt toward, Pt a, double k) {
    using namespace SquarePoints;
    return Meet(d.Stored(P), Slope(d.Stored(P), toward), a, k);
}

// The radius of the circle in the square, and the outer ends of the two
// visible pieces of the diagonal 5₁-D (design units).
double CircleRadius;
Pt DiagonalEnd1, DiagonalEnd2;

void ComputeSquare() {
    using namespace SquarePoints;
    const double R = Radius;
    d.Set(O, 205, 330);
    d.Set(A, tx[O] - R, ty[O] - R);
    d.Set(B, tx[O] + R, ty[O] - R);
    d.Set(C, tx[O] + R, ty[O] + R);
    d.Set(E, tx[O] - R, ty[O] + R);
    d.Set(Touch1, tx[A], ty[O]);
    d.Set(Touch2, tx[O], ty[A]);
    d.Set(Touch3, tx[B], ty[O]);
    d.Set(Touch4, tx[O], ty[C]);
    d.Set(BaseLevel, 10, 520);
    d.Set(PlanP1, 0.57 * tx[E] + 0.43 * tx[O], ty[BaseLevel]);
    d.Set(HorizonLeft, tx[B] + 100, ty[BaseLevel] - 260);
    d.Set(HorizonRight, tx[HorizonLeft] + 370, ty[HorizonLeft]);
    d.Set(PictureP1, tx[HorizonLeft] + 150, ty[BaseLevel]);
    d.Set(P, tx[PictureP1], ty[HorizonLeft]);
    d.Set(D, tx[P] + 160, ty[HorizonLeft]);
    d.Set(Touch1OnBase, tx[PictureP1] - (tx[PlanP1] - tx[E]), ty[BaseLevel]);
    d.Set(Touch3OnBase, tx[PictureP1] + (tx[C] - tx[PlanP1]), ty[BaseLevel]);
    d.Set(Touch4OnBase, tx[PictureP1] + (tx[O] - tx[PlanP1]), ty[BaseLevel]);
    d.Meet(Five1Plan, B, -1, BaseLevel, 0);
    d.Set(Five1, tx[PictureP1] - (tx[PlanP1] - tx[Five1Plan]), ty[BaseLevel]);
    const double diagonal = d.Slope(Five1, D);  // 5₁-D
    d.Meet(EImage, P, d.Slope(P, Touch1OnBase), Five1, diagonal);
    d.Meet(BImage, P, d.Slope(P, Touch3OnBase), Five1, diagonal);
    d.Set(AImage, RayAtHeight(d.Stored(Touch1OnBase), ty[BImage]));
    d.Set(CImage, RayAtHeight(d.Stored(Touch3OnBase), ty[EImage]));
    d.Set(Touch2Image, RayAtHeight(d.Stored(Touch4OnBase), ty[BImage]));
    d.Set(Touch4Image, RayAtHeight(d.Stored(Touch4OnBase), ty[EImage]));
    d.Meet(OImage, P, d.Slope(P, Touch4OnBase), Five1, diagonal);
    d.Set(Touch1Image, RayAtHeight(d.Stored(Touch1OnBase), ty[OImage]));
    d.Set(Touch3Image, RayAtHeight(d.Stored(Touch3OnBase), ty[OImage]));
    d.Set(HalfCentre, (tx[EImage] + tx[CImage]) / 2, ty[CImage]);
    const double r = tx[CImage] - tx[HalfCentre];
    CircleRadius = r;
    d.Set(HalfSquareLeft, tx[HalfCentre] - r, ty[HalfCentre] + r);
    d.Set(HalfSquareRight, tx[HalfCentre] + r, ty[HalfSquareLeft]);
    const Crossings halfDiagonal1Crossings = PointsAlong({tx[HalfCentre], ty[HalfCentre]}, 1, r);
    d.Set(HalfDiagonal1, halfDiagonal1Crossings.b);
    const Crossings halfDiagonal2Crossings = PointsAlong({tx[HalfCentre], ty[HalfCentre]}, -1, r);
    d.Set(HalfDiagonal2, halfDiagonal2Crossings.a);
    const double ac = d.Slope(AImage, CImage);  // A'C'
    d.Set(Half1OnDiagonal, RayMeet(FootOnNearSide(HalfDiagonal1), d.Stored(Five1), diagonal));
    d.Set(Half1OnAC, RayMeet(FootOnNearSide(HalfDiagonal1), d.Stored(AImage), ac));
    d.Set(Half2OnDiagonal, RayMeet(FootOnNearSide(HalfDiagonal2), d.Stored(Five1), diagonal));
    d.Set(Half2OnAC, RayMeet(FootOnNearSide(HalfDiagonal2), d.Stored(AImage), ac));
    d.Set(ArbitraryMark, tx[HalfSquareLeft], 0.6 * ty[HalfSquareLeft] + 0.4 * ty[HalfCentre]);
    const double arbitrary = d.Slope(HalfCentre, ArbitraryMark);
    d.Meet(ArbitraryFoot, HalfCentre, arbitrary, HalfSquareLeft, 0);
    const Crossings arbitraryOnCircleCrossings = PointsAlong({tx[HalfCentre], ty[HalfCentre]}, arbitrary, r);
    d.Set(ArbitraryOnCircle, arbitraryOnCircleCrossings.a);
    d.Set(ArbitraryFar, RayAtHeight(FootOnNearSide(ArbitraryFoot), ty[AImage]));
    d.Set(ArbitraryPoint1, RayMeet(FootOnNearSide(ArbitraryOnCircle), d.Stored(OImage), d.Slope(OImage, ArbitraryFar)));
    d.Set(ArbitraryPoint2, RayMeet(FootOnNearSide(ArbitraryOnCircle), d.Stored(OImage),
                                   Slope(d.Stored(OImage), FootOnNearSide(ArbitraryFoot))));
    d.Set(MirrorFoot, 2 * tx[HalfCentre] - tx[ArbitraryOnCircle], ty[HalfCentre]);
    d.Set(MirrorPoint2, RayAtHeight(d.Stored(MirrorFoot), ty[ArbitraryPoint2]));
    d.Set(MirrorPoint1, RayAtHeight(d.Stored(MirrorFoot), ty[ArbitraryPoint1]));
    // The outer ends of the two visible pieces of the diagonal 5₁-D.
    DiagonalEnd1 = {0.6 * tx[Five1] + 0.4 * tx[EImage], 0.6 * ty[Five1] + 0.4 * ty[EImage]};
    DiagonalEnd2 = {0.6 * tx[D] + 0.4 * tx[BImage], 0.6 * ty[D] + 0.4 * ty[BImage]};
    CopyTableToDevice(0, 59);
}

// The point at the x of entry n on k, and its foot on the near side.
Pt BaseOf(int n) {
    using namespace SquarePoints;
    return DeviceXY(n, BaseLevel);
}
Pt FootOf(int n) {
    using namespace SquarePoints;
    return DeviceXY(n, HalfCentre);
}

void FrontHalfCircle() {
    using namespace SquarePoints;
    const Pt halfCentre = DevicePt(HalfCentre);
    DrawCircleArcBetweenSlopes(halfCentre.x, halfCentre.y, Sx(CircleRadius), 0, 0, SecondToFirst);
    Select(ThinPen(DarkBlue));
    Path({FootOf(HalfSquareLeft), DevicePt(HalfSquareLeft), DevicePt(HalfSquareRight), FootOf(HalfSquareRight)});
}

void HalfCircleAxis() {
    using namespace SquarePoints;
    Select(BlueAxisDashDot);
    Line(DevicePt(HalfCentre), {DevicePt(HalfCentre).x, DevicePt(HalfSquareLeft).y + Sy(5)});
}

void PlanAndPicture() {
    using namespace SquarePoints;
    ComputeSquare();
    ClearScreen();
    Select(ThickPen(Black));
    Line({0, DevicePt(BaseLevel).y}, {DevicePt(B).x + Sx(30), DevicePt(BaseLevel).y});
    Line(DeviceXY(HorizonLeft, BaseLevel), DeviceXY(HorizonRight, BaseLevel));
    Line(DevicePt(HorizonLeft), DevicePt(HorizonRight));
    Select(ThickPen(DarkBlue));
    const Pt o = DevicePt(O);
    EllipseOutline({o.x, o.y}, Sx(Radius), Sy(Radius));
    Line(ThinPen(DarkBlue), DevicePt(Touch1), DevicePt(Touch3));
    Line(DevicePt(Touch2), DevicePt(Touch4));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(PlanP1), DevicePt(PictureP1), DevicePt(P), DevicePt(D)});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Touch4Image)});
    const double h = Sx(770);
    Labels(T19i, {{h, DevicePt(P).y, 0, 4, "h"},
                  {h, DevicePt(PlanP1).y, 0, 4, "k"},
                  {DevicePt(B).x, DevicePt(PlanP1).y, 20, 4, "k"}});
    Labels(T19i, {LabelNear(DevicePt(D), -3, -22, "D"), LabelNear(DevicePt(P), -3, -22, "P"),
                  LabelNear(DevicePt(P), 62, -22, "| SP |"), LabelNear(DevicePt(PictureP1), -3, 4, "P"),
                  LabelNear(DevicePt(PlanP1), -3, 4, "P")});
    Labels(T13, {LabelNear(DevicePt(PictureP1), 7, 14, "1"), LabelNear(DevicePt(PlanP1), 7, 14, "1")});
    Text15_13Page3();
}

void CircumscribedSquare() {
    using namespace SquarePoints;
    Path(ThinPen(DarkBlue), {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(E), DevicePt(A)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Touch1), DevicePt(Touch2), DevicePt(Touch3), DevicePt(Touch4)});
    Labels(T16, {LabelNear(DevicePt(Touch1), -12, -8, "1"), LabelNear(DevicePt(Touch2), 2, -17, "2"),
                 LabelNear(DevicePt(Touch3), 7, -8, "3"), LabelNear(DevicePt(Touch4), 4, 4, "4")});
    Labels(T19i, {LabelNear(DevicePt(A), -14, -13, "A"), LabelNear(DevicePt(B), 8, -13, "B"),
                  LabelNear(DevicePt(C), 8, -13, "C"), LabelNear(DevicePt(E), -14, -13, "E")});
}

void SquareLinkedToBase() {
    using namespace SquarePoints;
    Select(LinkPen);
    for (int i : {E, C, Touch4}) Line(DevicePt(i), BaseOf(i));
    Line(ThickPen(Red), DevicePt(B), DevicePt(Five1Plan));
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    const Pt five1Plan = DevicePt(Five1Plan);
    DrawCircleArcBetweenSlopes(five1Plan.x, five1Plan.y, Sy(20), 0, -1, FirstToFirst);
    DrawCircle(five1Plan.x + Sx(41), five1Plan.y - Sy(14), Sy(2.5));
    Select(ThinPen(DarkBlue));
    for (int i : {C, E, Touch4}) Dot(BaseOf(i));
    Dots({DevicePt(Touch4), DevicePt(Five1Plan), DevicePt(Touch1OnBase), DevicePt(Touch3OnBase), DevicePt(Touch4OnBase),
          DevicePt(Five1)});
    const double y = DevicePt(BaseLevel).y;
    Labels(T16, {{DevicePt(Touch1).x, y, -10, 4, "1"},
                 {DevicePt(Touch3).x, y, -10, 4, "3"},
                 {DevicePt(Touch4).x, y, -10, 4, "4"},
                 {DevicePt(Touch1OnBase).x, y, -10, 4, "1"},
                 {DevicePt(Touch3OnBase).x, y, -10, 4, "3"},
                 {DevicePt(Touch4OnBase).x, y, -10, 4, "4"},
                 {DevicePt(Five1).x, y, 4, 4, "5"},
                 LabelNear(five1Plan, 4, 4, "5"),
                 LabelNear(five1Plan, 23, -18, "45")});
    Labels(T13, {{DevicePt(Touch1).x, y, -2, 11, "1"},
                 {DevicePt(Touch3).x, y, -2, 11, "1"},
                 {DevicePt(Touch4).x, y, -2, 11, "1"},
                 {DevicePt(Touch1OnBase).x, y, -2, 11, "1"},
                 {DevicePt(Touch3OnBase).x, y, -2, 11, "1"},
                 {DevicePt(Touch4OnBase).x, y, -2, 11, "1"},
                 {DevicePt(Five1).x, y, 12, 11, "1"},
                 LabelNear(five1Plan, 12, 11, "1")});
}

void DepthLinesToP() {
    using namespace SquarePoints;
    Line(ThinPen(DarkBlue), DevicePt(Touch1OnBase), DevicePt(P));
    Line(DevicePt(Touch3OnBase), DevicePt(P));
    Line(DevicePt(Touch4OnBase), DevicePt(P));
    Dots({DevicePt(Touch1OnBase), DevicePt(Touch3OnBase), DevicePt(Touch4OnBase)});
    Text15_13Page4();
}

void DiagonalToD() {
    using namespace SquarePoints;
    Line(ThickPen(Red), DevicePt(Five1), DevicePt(D));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(D)});
    Select(ColorBrush(White));
    Dots({DevicePt(Five1)});
    Labels(T16i, {LabelNear(DevicePt(BImage), 9, -8, "B'"), LabelNear(DevicePt(EImage), -13, -17, "E'")});
}

void Trapezoid() {
    using namespace SquarePoints;
    Path(ThickPen(DarkGreen),
         {DevicePt(BImage), DevicePt(AImage), DevicePt(EImage), DevicePt(CImage), DevicePt(BImage)});
}

void TrapezoidOfSquare() {
    using namespace SquarePoints;
    Line(ThickPen(Red), DevicePt(Five1), DevicePt(D));
    Line(DevicePt(B), DevicePt(Five1Plan));
    Trapezoid();
    Path(ThickPen(DarkGreen), {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(E), DevicePt(A)});
    Dots(
        ThinPen(DarkBlue), NoBrush,
        {DevicePt(Five1Plan), DevicePt(Five1), DevicePt(Touch1), DevicePt(Touch2), DevicePt(Touch3), DevicePt(Touch4)});
    Labels(T16i, {LabelNear(DevicePt(AImage), -13, -17, "A'"), LabelNear(DevicePt(CImage), 7, -13, "C'")});
}

void EllipseLabels() {
    using namespace SquarePoints;
    Labels(T14, {LabelNear(DevicePt(Touch1Image), -13, -7, "1'"), LabelNear(DevicePt(Touch2Image), 3, -15, "2'"),
                 LabelNear(DevicePt(Touch3Image), 8, -7, "3'"), LabelNear(DevicePt(Touch4Image), 8, 3, "4'")});
}

void TouchPoints() {
    using namespace SquarePoints;
    Line(ThinPen(DarkBlue), DevicePt(Touch1Image), DevicePt(Touch3Image));
    Dots({DevicePt(Touch2Image), DevicePt(Touch4Image), DevicePt(Touch1Image), DevicePt(Touch3Image)}, 2.5);
    EllipseLabels();
}

void HalfCircleOnNearSide() {
    using namespace SquarePoints;
    HalfCircleAxis();
    Select(ThinPen(DarkBlue));
    FrontHalfCircle();
    Dot(DeviceXY(HalfCentre, HalfSquareLeft), 2);
    Dots({DevicePt(HalfCentre)}, 2.5);
    Text15_13Page5();
}

void HalfSquare() {
    using namespace SquarePoints;
    Line(ThinPen(DarkBlue), DevicePt(HalfCentre), DevicePt(HalfSquareLeft));
    Line(DevicePt(HalfDiagonal1), DevicePt(HalfDiagonal2));
    Dots({DevicePt(HalfDiagonal1), DevicePt(HalfDiagonal2), DevicePt(HalfCentre)}, 2.5);
}

void HalfPointsLinked() {
    using namespace SquarePoints;
    Select(LinkPen);
    Line(DevicePt(HalfDiagonal1), FootOf(HalfDiagonal1));
    Line(DevicePt(HalfDiagonal2), FootOf(HalfDiagonal2));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(HalfDiagonal1), DevicePt(HalfDiagonal2)}, 2.5);
}

// A mark one design unit lower than slot i.
void LoweredDot(int i) { Dot(DevicePt(i, 0, 1), 2.5); }

void HalfPointsOnBase() {
    using namespace SquarePoints;
    Select(ThinPen(DarkBlue));
    Line(FootOf(HalfDiagonal1), DevicePt(P));
    Line(FootOf(HalfDiagonal2), DevicePt(P));
    LoweredDot(Half1OnDiagonal);
    LoweredDot(Half2OnDiagonal);
}

void HalfPointsOnDiagonals() {
    using namespace SquarePoints;
    Line(ThinPen(DarkBlue), DevicePt(Half1OnDiagonal), DevicePt(Half2OnAC));
    Line(DevicePt(Half2OnDiagonal), DevicePt(Half1OnAC));
    LoweredDot(Half1OnDiagonal);
    Dots({DevicePt(Half1OnAC)}, 2.5);
    LoweredDot(Half2OnDiagonal);
    Dots({DevicePt(Half2OnAC)}, 2.5);
}

void BaseCleared() {
    using namespace SquarePoints;
    WhiteRectPx(DevicePt(HorizonLeft).x, DevicePt(BaseLevel).y - Sy(3), DevicePt(HorizonRight).x,
                DevicePt(P).y + Sy(2));
    Select(ThickPen(Red));
    Line(DevicePt(Five1), Dev(DiagonalEnd1));
    Line(DevicePt(D), Dev(DiagonalEnd2));
    Trapezoid();
    HalfCircleAxis();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(P), DevicePt(BImage));
    Line(DevicePt(P), DevicePt(AImage));
    Line(DevicePt(P), BaseOf(Touch4OnBase));
    Line(DevicePt(EImage), DevicePt(Touch1OnBase));
    Line(DevicePt(CImage), DevicePt(Touch3OnBase));
    Dots({DevicePt(D)});
    Select(ColorBrush(White));
    Line(DevicePt(Touch1Image), DevicePt(Touch3Image));
    FrontHalfCircle();
    Dots({DevicePt(Five1), DevicePt(Touch1OnBase), DevicePt(Touch3OnBase), DevicePt(Touch4OnBase)});
    Dots({DevicePt(Touch2Image), DevicePt(Touch4Image), DevicePt(Touch1Image), DevicePt(Touch3Image),
          DevicePt(Half1OnDiagonal), DevicePt(Half1OnAC), DevicePt(Half2OnDiagonal), DevicePt(Half2OnAC)},
         2.5);
    Dot(DeviceXY(HalfCentre, HalfSquareLeft), 2);
    EllipseLabels();
    Labels(T16i, {LabelNear(DevicePt(AImage), -13, -17, "A'"), LabelNear(DevicePt(BImage), 9, -8, "B'"),
                  LabelNear(DevicePt(CImage), 7, -13, "C'"), LabelNear(DevicePt(EImage), -13, -17, "E'")});
    // The horizon's name stood inside the erased band.
    Labels(T19i, {{Sx(770), DevicePt(P).y, 0, 4, "h"}});
}

void ArbitraryLine() {
    using namespace SquarePoints;
    Line(DevicePt(HalfSquareLeft), DevicePt(ArbitraryFoot));
    Line(DevicePt(HalfCentre), DevicePt(ArbitraryFoot));
    Dots({DevicePt(ArbitraryOnCircle), DevicePt(HalfCentre)}, 2.5);
    Text15_13Page6();
}

void ArbitraryLinked() {
    using namespace SquarePoints;
    Select(LinkPen);
    Line(DevicePt(ArbitraryFoot), FootOf(ArbitraryFoot));
    Select(ThinPen(DarkBlue));
    PathTo(FootOf(HalfSquareLeft));
}

void ArbitraryOnBase() {
    using namespace SquarePoints;
    Select(ThinPen(DarkBlue));
    Line(FootOf(ArbitraryFoot), DevicePt(P));
    Line(DevicePt(AImage), DevicePt(ArbitraryFar));
}

void LineThroughCentre() {
    using namespace SquarePoints;
    Line(ThinPen(DarkBlue), DevicePt(OImage), DevicePt(ArbitraryFar));
    Line(DevicePt(OImage), FootOf(ArbitraryFoot));
}

void MirrorLinked() {
    using namespace SquarePoints;
    Select(LinkPen);
    Line(DevicePt(ArbitraryOnCircle), FootOf(ArbitraryOnCircle));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(ArbitraryOnCircle)}, 2.5);
}

void MirrorOnBase() {
    using namespace SquarePoints;
    Select(ThinPen(DarkBlue));
    Line(FootOf(ArbitraryOnCircle), DevicePt(P));
    Dots({DevicePt(ArbitraryPoint1), DevicePt(ArbitraryPoint2)}, 2.5);
}

void MirrorOfArbitraryPoint() {
    using namespace SquarePoints;
    const Pt mirror = DeviceXY(MirrorFoot, ArbitraryOnCircle);
    Select(ThinPen(DarkBlue));
    Line(DevicePt(ArbitraryOnCircle), mirror);
    Dots({DevicePt(ArbitraryOnCircle)}, 2.5);
    Dot(mirror, 2.5);
}

void MirrorPointLinked() {
    using namespace SquarePoints;
    const Pt mirror = DeviceXY(MirrorFoot, ArbitraryOnCircle);
    Select(LinkPen);
    Line(mirror, DevicePt(MirrorFoot));
    Select(ThinPen(DarkBlue));
    Dot(mirror, 2.5);
}

void MirrorLineToP() {
    using namespace SquarePoints;
    Line(ThinPen(DarkBlue), DevicePt(MirrorFoot), DevicePt(P));
}

void ArbitraryPointsJoined() {
    using namespace SquarePoints;
    Line(ThinPen(DarkBlue), DevicePt(ArbitraryPoint1), DevicePt(MirrorPoint1));
    Line(DevicePt(ArbitraryPoint2), DevicePt(MirrorPoint2));
    Dots({DevicePt(ArbitraryPoint1), DevicePt(ArbitraryPoint2), DevicePt(MirrorPoint2), DevicePt(MirrorPoint1)}, 2.5);
}

// The ellipse, quarter by quarter, from the half-circle's points at 9 to
// 72 degrees carried into the picture as the points 44 to 48 were: ten
// points of each quarter in whole design units, its two ends given.
using EllipseQuarter = std::array<POINT, 10>;
std::array<EllipseQuarter, 4> EllipseQuarters() {
    using namespace SquarePoints;
    const double r = CircleRadius;
    const Pt o = d.Stored(OImage);
    std::array<EllipseQuarter, 4> quarters;
    const int ends[4][2] = {
        {Touch1Image, Touch4Image}, {Touch3Image, Touch4Image}, {Touch1Image, Touch2Image}, {Touch3Image, Touch2Image}};
    for (int j = 0; j < 4; ++j) {
        quarters[j][0] = {Trunc(tx[ends[j][0]]), Trunc(ty[ends[j][0]])};
        quarters[j][9] = {Trunc(tx[ends[j][1]]), Trunc(ty[ends[j][1]])};
    }
    for (int k = 1; k <= 8; ++k) {
        const double a = k * Pi / 20;
        const Pt w = {tx[HalfCentre] - r * std::cos(a), ty[HalfCentre] + r * std::sin(a)};
        const Pt g = Meet(w, Slope(d.Stored(HalfCentre), w), {0, ty[HalfSquareLeft]}, 0);
        const Pt mirror = {2 * tx[HalfCentre] - w.x, ty[HalfCentre]};
        const Pt n = RayMeet(FootOnNearSide(w), o, Slope(o, FootOnNearSide(g)));
        const Pt n2 = RayAtHeight(mirror, n.y);
        const Pt h = RayAtHeight(FootOnNearSide(g), ty[BImage]);
        const Pt f = RayMeet(FootOnNearSide(w), o, Slope(o, h));
        const Pt f2 = RayAtHeight(mirror, f.y);
        const Pt quarter[4] = {n, n2, f, f2};
        for (int j = 0; j < 4; ++j) quarters[j][k] = {Trunc(quarter[j].x), Trunc(quarter[j].y)};
    }
    return quarters;
}

void EllipseThroughPoints() {
    using namespace SquarePoints;
    Select(ColorBrush(White));
    Dot(Dev(tx[P], ty[P]), 2);
    const std::array<EllipseQuarter, 4> quarters = EllipseQuarters();
    Select(ThickPen(DarkBlue));
    for (const EllipseQuarter& quarter : quarters) DrawPointPathScaled(quarter);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Touch1Image), DevicePt(ArbitraryPoint1), DevicePt(Half2OnAC), DevicePt(Touch2Image),
          DevicePt(Half1OnDiagonal), DevicePt(MirrorPoint1), DevicePt(Touch3Image), DevicePt(MirrorPoint2),
          DevicePt(Half1OnAC), DevicePt(Touch4Image), DevicePt(ArbitraryPoint2), DevicePt(Half2OnDiagonal)},
         2.5);
}

const StepRoutine Steps[] = {ConeOfVisualRays,
                             SketchPage,
                             PlanAndPicture,
                             CircumscribedSquare,
                             SquareLinkedToBase,
                             DepthLinesToP,
                             DiagonalToD,
                             TrapezoidOfSquare,
                             TouchPoints,
                             HalfCircleOnNearSide,
                             HalfSquare,
                             HalfPointsLinked,
                             HalfPointsOnBase,
                             HalfPointsOnDiagonals,
                             BaseCleared,
                             ArbitraryLine,
                             ArbitraryLinked,
                             ArbitraryOnBase,
                             LineThroughCentre,
                             MirrorLinked,
                             MirrorOnBase,
                             MirrorOfArbitraryPoint,
                             MirrorPointLinked,
                             MirrorLineToP,
                             ArbitraryPointsJoined,
                             EllipseThroughPoints};

}  // namespace

void Illustration15_13() { RunStep(Steps); }
