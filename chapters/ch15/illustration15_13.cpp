// Illustration 15.13: the perspective of a circle of the object plane.
// Steps 0-1: an isometric sketch of the apparatus, the cone of visual rays
// and the truncated ellipse in which the picture plane cuts it.  Steps
// 2-25: the construction by the circumscribed square, plan on the left and
// picture on the right: the square's perspective as a trapezoid through P
// and the distance point D, four ellipse points where the circle touches
// the square, four more by a half-circle on the trapezoid's near side, four
// by an arbitrary line through the half-circle's centre, then the ellipse.
// Points in design units in the file's own table; each stage computes its own.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 60;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
// The same points scaled, not cut to their pixels: the marks and letters
// set about a point's exact place.
const Drawing scaled(DesignUnits, X, Y);

constexpr Pen BlueAxisDashDot = DashDotPen(Blue);
constexpr Brush PlaneBrush = BoxTopBrush;
constexpr Brush StripBrush = TanBrush;
constexpr Brush ShadeBrush = PaleGreenBrush;

constexpr double PlaneLetterHeight = 25;   // Π and Σ of the sketch, Symbol
constexpr double IndexHeight = 13;         // indices, Times
constexpr double PlaneIndexHeight = 14;    // indices of Π, Times
constexpr double ImageNumberHeight = 14;   // numbers of the images of the points of contact, Times
constexpr double CircleNumberHeight = 15;  // numbers of the base circle's points, Times
constexpr double TouchNumberHeight = 16;   // numbers of the points of contact, Times
constexpr double ImageLabelHeight = 16;    // names of the images, Times italic
constexpr double PointLabelHeight = 19;    // point names and the horizon, Times italic
constexpr double SketchLabelHeight = 21;   // letters of the sketch, Times italic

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
    d.Set(PlaneDepthEnd, X[PlaneOrigin] + 322 * axisCos, Y[PlaneOrigin] - 322 * axisSin);
    d.Set(PlaneFarCorner, X[PlaneDepthEnd] + 161 * axisCos, Y[PlaneDepthEnd] + 161 * axisSin);
    d.Set(PlaneSideEnd, X[PlaneOrigin] + 161 * axisCos, Y[PlaneOrigin] + 161 * axisSin);
    d.Set(BaseStart, 0.55 * X[PlaneOrigin] + 0.45 * X[PlaneDepthEnd], 0.55 * Y[PlaneOrigin] + 0.45 * Y[PlaneDepthEnd]);
    d.Set(BaseEnd, 0.55 * X[PlaneSideEnd] + 0.45 * X[PlaneFarCorner],
          0.55 * Y[PlaneSideEnd] + 0.45 * Y[PlaneFarCorner]);
    d.Set(PictureTopEnd, X[BaseEnd], Y[BaseEnd] - 230);
    d.Set(PictureTopStart, X[BaseStart], Y[BaseStart] - 230);
    d.Set(HorizonStart, X[BaseStart], Y[BaseStart] - 195.5);
    d.Set(HorizonEnd, X[BaseEnd], Y[BaseEnd] - 195.5);
    d.Set(StripStart, 0.87 * X[PlaneOrigin] + 0.13 * X[PlaneDepthEnd], 0.87 * Y[PlaneOrigin] + 0.13 * Y[PlaneDepthEnd]);
    d.Set(StripEnd, 0.87 * X[PlaneSideEnd] + 0.13 * X[PlaneFarCorner],
          0.87 * Y[PlaneSideEnd] + 0.13 * Y[PlaneFarCorner]);
    Lerp(d, 12, 10, 11, 0.5);
    d.Set(S, X[S1], Y[S1] - 195.5);
    Lerp(d, 14, 4, 5, 0.5);
    Lerp(d, 15, 1, 2, 0.5);
    d.Set(Centre, 0.75 * X[BaseMiddle] + 0.25 * X[FarEdgeMiddle], 0.75 * Y[BaseMiddle] + 0.25 * Y[FarEdgeMiddle]);
    const Crossings pointsToT = EllipseTangentsFromPoint(X[Centre], Y[Centre], CircleSemiX, CircleSemiY, X[S], Y[S]);
    d.Set(T, pointsToT.a);
    d.Set(P, (X[HorizonStart] + X[HorizonEnd]) / 2, (Y[HorizonStart] + Y[HorizonEnd]) / 2);
    const double k = std::tan(Radians(30));  // the base line
    const Crossings circleOnBase1And2 = IntersectLineEllipse(X[Centre], Y[Centre], CircleSemiX, CircleSemiY,
                                                             X[BaseStart], Y[BaseStart], k);
    d.Set(CircleOnBase1, circleOnBase1And2.a);
    d.Set(CircleOnBase2, circleOnBase1And2.b);
    d.Set(CircleRight, X[Centre] + CircleSemiX, Y[Centre]);
    d.Meet(RightRayOnBase, S1, d.Slope(S1, CircleRight), BaseStart, k);
    d.Set(RightImage, X[RightRayOnBase], Y[S] + d.Slope(S, CircleRight) * (X[RightRayOnBase] - X[S]));
    // The perspective of the circle: the point of each visual ray above
    // where its plan crosses the base line.
    for (int i = 0; i <= 36; ++i) {
        const double a = (12 - i) * Pi / 25;
        const Pt w = {X[Centre] + CircleSemiX * std::cos(a), Y[Centre] + CircleSemiY * std::sin(a)};
        const Pt x = Meet(d.Stored(S1), Slope(d.Stored(S1), w), d.Stored(BaseStart), k);
        SectionCurve[i] = {Trunc(x.x), Trunc(w.y + (x.x - w.x) * Slope(d.Stored(S), w))};
    }
}

// The arc of the circle's ellipse from the end of the radius of slope k1
// counterclockwise to that of slope k2 (DrawEllipseArcBetweenSlopes).
void CircleArc(int from, int to, int which) {
    using namespace SketchPoints;
    const Pt centre = d.At(Centre);
    DrawEllipseArcBetweenSlopes(centre.x, centre.y, d.Length(CircleSemiX), d.Length(CircleSemiY), d.Slope(Centre, from),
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
    const Pt stripStart = d.At(StripStart), stripEnd = d.At(StripEnd);
    const Pt stripStartTop = MovedBy(stripStart, 0, -55), stripEndTop = MovedBy(stripEnd, 0, -55);
    ClearScreen();
    Select(ThinPen(White));
    Select(PlaneBrush);
    d.Polygon({PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd});
    d.Polygon({BaseStart, BaseEnd, PictureTopEnd, PictureTopStart});
    Select(StripBrush);
    const POINT strip[4] = {{Trunc(stripStart.x), Trunc(stripStart.y)},
                            {Trunc(stripStartTop.x), Trunc(stripStartTop.y)},
                            {Trunc(stripEndTop.x), Trunc(stripEndTop.y)},
                            {Trunc(stripEnd.x), Trunc(stripEnd.y)}};
    DrawPolygon(strip, 4);
    // The circle's part beyond the base line (the arc from 2 to 1 closed by
    // its chord), and the sector of the cone S-1-T.
    const Pt centre = d.At(Centre);
    BeginClipPath();
    CircleArc(CircleOnBase2, CircleOnBase1, 2);
    ShadePath(ShadeBrush, MovedBy(centre, -CircleSemiX, -CircleSemiY), MovedBy(centre, CircleSemiX, CircleSemiY));
    BeginClipPath();
    d.Path(ThinPen(White), {S, CircleOnBase1, T, S});
    const Pt s = d.At(S), one = d.At(CircleOnBase1), t = d.At(T);
    ShadePath(ShadeBrush, {std::min({s.x, one.x, t.x}), std::min({s.y, one.y, t.y})},
              {std::max({s.x, one.x, t.x}), std::max({s.y, one.y, t.y})});
    d.Line(ThickPen(DarkBlue), BaseStart, BaseEnd);
    d.Line(HorizonStart, HorizonEnd);
    d.Line(StripStart, StripEnd);
    CircleArc(CircleOnBase2, CircleOnBase1, 2);
    DrawPointPathScaled(SectionCurve);
    d.Line(ThickPen(Red), S1, CircleRight);
    d.Line(S, CircleRight);
    d.Line(RightRayOnBase, RightImage);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    CircleArc(CircleOnBase1, CircleOnBase2, 1);
    d.Path(ThinPen(DarkBlue), {PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd, PlaneOrigin});
    d.Path(ThinPen(DarkBlue), {BaseStart, PictureTopStart, PictureTopEnd, BaseEnd});
    d.Line(S1, S);
    d.Line(S, T);
    d.Line(S, CircleOnBase1);
    d.Line(S, CircleOnBase2);
    d.Line(S, P);
    Line(stripStart, stripStartTop);
    Line(stripEndTop, stripEnd);
    d.Dots({S1, S, P});
    Select(ColorBrush(White));
    d.Dots({CircleOnBase1, CircleOnBase2, CircleRight, RightRayOnBase, RightImage});
    SelectTextColour(BlackText);
    Labels(PlaneLetterHeight, Symbol, Regular,
           {LabelNear(d.At(PictureTopStart), -30, 0, "P"), LabelNear(d.At(PlaneFarCorner), -25, 12, "P"),
            LabelNear(d.At(StripStart), 7, -40, "S")});
    Labels(PlaneIndexHeight, Times, Regular,
           {LabelNear(d.At(PictureTopStart), -12, 2, "0"), LabelNear(d.At(PlaneFarCorner), -8, 26, "1")});
    Labels(SketchLabelHeight, Times, Italic,
           {LabelNear(d.At(P), -5, 4, "P"), LabelNear(d.At(HorizonEnd), -18, -5, "h"),
            LabelNear(d.At(BaseEnd), 5, 3, "k"), LabelNear(d.At(S), -18, -14, "S"), LabelNear(d.At(S1), -5, 4, "S")});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(S1), 5, 14, "1")});
    Labels(CircleNumberHeight, Times, Regular,
           {LabelNear(d.At(CircleOnBase1), -10, 2, "1"), LabelNear(d.At(CircleOnBase2), -10, 2, "2")});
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
    return {X[n], Y[HalfCentre]};
}
Pt FootOnNearSide(Pt p) {
    using namespace SquarePoints;
    return {p.x, Y[HalfCentre]};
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
    d.Set(A, X[O] - R, Y[O] - R);
    d.Set(B, X[O] + R, Y[O] - R);
    d.Set(C, X[O] + R, Y[O] + R);
    d.Set(E, X[O] - R, Y[O] + R);
    d.Set(Touch1, X[A], Y[O]);
    d.Set(Touch2, X[O], Y[A]);
    d.Set(Touch3, X[B], Y[O]);
    d.Set(Touch4, X[O], Y[C]);
    d.Set(BaseLevel, 10, 520);
    d.Set(PlanP1, 0.57 * X[E] + 0.43 * X[O], Y[BaseLevel]);
    d.Set(HorizonLeft, X[B] + 100, Y[BaseLevel] - 260);
    d.Set(HorizonRight, X[HorizonLeft] + 370, Y[HorizonLeft]);
    d.Set(PictureP1, X[HorizonLeft] + 150, Y[BaseLevel]);
    d.Set(P, X[PictureP1], Y[HorizonLeft]);
    d.Set(D, X[P] + 160, Y[HorizonLeft]);
    d.Set(Touch1OnBase, X[PictureP1] - (X[PlanP1] - X[E]), Y[BaseLevel]);
    d.Set(Touch3OnBase, X[PictureP1] + (X[C] - X[PlanP1]), Y[BaseLevel]);
    d.Set(Touch4OnBase, X[PictureP1] + (X[O] - X[PlanP1]), Y[BaseLevel]);
    d.Meet(Five1Plan, B, -1, BaseLevel, 0);
    d.Set(Five1, X[PictureP1] - (X[PlanP1] - X[Five1Plan]), Y[BaseLevel]);
    const double diagonal = d.Slope(Five1, D);  // 5₁-D
    d.Meet(EImage, P, d.Slope(P, Touch1OnBase), Five1, diagonal);
    d.Meet(BImage, P, d.Slope(P, Touch3OnBase), Five1, diagonal);
    d.Set(AImage, RayAtHeight(d.Stored(Touch1OnBase), Y[BImage]));
    d.Set(CImage, RayAtHeight(d.Stored(Touch3OnBase), Y[EImage]));
    d.Set(Touch2Image, RayAtHeight(d.Stored(Touch4OnBase), Y[BImage]));
    d.Set(Touch4Image, RayAtHeight(d.Stored(Touch4OnBase), Y[EImage]));
    d.Meet(OImage, P, d.Slope(P, Touch4OnBase), Five1, diagonal);
    d.Set(Touch1Image, RayAtHeight(d.Stored(Touch1OnBase), Y[OImage]));
    d.Set(Touch3Image, RayAtHeight(d.Stored(Touch3OnBase), Y[OImage]));
    d.Set(HalfCentre, (X[EImage] + X[CImage]) / 2, Y[CImage]);
    const double r = X[CImage] - X[HalfCentre];
    CircleRadius = r;
    d.Set(HalfSquareLeft, X[HalfCentre] - r, Y[HalfCentre] + r);
    d.Set(HalfSquareRight, X[HalfCentre] + r, Y[HalfSquareLeft]);
    const Crossings halfDiagonal1Crossings = PointsAlong({X[HalfCentre], Y[HalfCentre]}, 1, r);
    d.Set(HalfDiagonal1, halfDiagonal1Crossings.b);
    const Crossings halfDiagonal2Crossings = PointsAlong({X[HalfCentre], Y[HalfCentre]}, -1, r);
    d.Set(HalfDiagonal2, halfDiagonal2Crossings.a);
    const double ac = d.Slope(AImage, CImage);  // A'C'
    d.Set(Half1OnDiagonal, RayMeet(FootOnNearSide(HalfDiagonal1), d.Stored(Five1), diagonal));
    d.Set(Half1OnAC, RayMeet(FootOnNearSide(HalfDiagonal1), d.Stored(AImage), ac));
    d.Set(Half2OnDiagonal, RayMeet(FootOnNearSide(HalfDiagonal2), d.Stored(Five1), diagonal));
    d.Set(Half2OnAC, RayMeet(FootOnNearSide(HalfDiagonal2), d.Stored(AImage), ac));
    d.Set(ArbitraryMark, X[HalfSquareLeft], 0.6 * Y[HalfSquareLeft] + 0.4 * Y[HalfCentre]);
    const double arbitrary = d.Slope(HalfCentre, ArbitraryMark);
    d.Meet(ArbitraryFoot, HalfCentre, arbitrary, HalfSquareLeft, 0);
    const Crossings arbitraryOnCircleCrossings = PointsAlong({X[HalfCentre], Y[HalfCentre]}, arbitrary, r);
    d.Set(ArbitraryOnCircle, arbitraryOnCircleCrossings.a);
    d.Set(ArbitraryFar, RayAtHeight(FootOnNearSide(ArbitraryFoot), Y[AImage]));
    d.Set(ArbitraryPoint1, RayMeet(FootOnNearSide(ArbitraryOnCircle), d.Stored(OImage), d.Slope(OImage, ArbitraryFar)));
    d.Set(ArbitraryPoint2, RayMeet(FootOnNearSide(ArbitraryOnCircle), d.Stored(OImage),
                                   Slope(d.Stored(OImage), FootOnNearSide(ArbitraryFoot))));
    d.Set(MirrorFoot, 2 * X[HalfCentre] - X[ArbitraryOnCircle], Y[HalfCentre]);
    d.Set(MirrorPoint2, RayAtHeight(d.Stored(MirrorFoot), Y[ArbitraryPoint2]));
    d.Set(MirrorPoint1, RayAtHeight(d.Stored(MirrorFoot), Y[ArbitraryPoint1]));
    // The outer ends of the two visible pieces of the diagonal 5₁-D.
    DiagonalEnd1 = {0.6 * X[Five1] + 0.4 * X[EImage], 0.6 * Y[Five1] + 0.4 * Y[EImage]};
    DiagonalEnd2 = {0.6 * X[D] + 0.4 * X[BImage], 0.6 * Y[D] + 0.4 * Y[BImage]};
}

// The point at the x of entry n on k, and its foot on the near side.
Pt BaseOf(int n) {
    using namespace SquarePoints;
    return d.XOfYOf(n, BaseLevel);
}
Pt FootOf(int n) {
    using namespace SquarePoints;
    return d.XOfYOf(n, HalfCentre);
}

void FrontHalfCircle() {
    using namespace SquarePoints;
    const Pt halfCentre = d.At(HalfCentre);
    DrawCircleArcBetweenSlopes(halfCentre.x, halfCentre.y, d.Length(CircleRadius), 0, 0, SecondToFirst);
    Select(ThinPen(DarkBlue));
    Path({FootOf(HalfSquareLeft), d.At(HalfSquareLeft), d.At(HalfSquareRight), FootOf(HalfSquareRight)});
}

void HalfCircleAxis() {
    using namespace SquarePoints;
    Select(BlueAxisDashDot);
    Line(d.At(HalfCentre), MovedBy(d.XOfYOf(HalfCentre, HalfSquareLeft), 0, 5));
}

void PlanAndPicture() {
    using namespace SquarePoints;
    ComputeSquare();
    ClearScreen();
    Select(ThickPen(Black));
    Line({0, d.At(BaseLevel).y}, MovedBy(d.XOfYOf(B, BaseLevel), 30, 0));
    Line(d.XOfYOf(HorizonLeft, BaseLevel), d.XOfYOf(HorizonRight, BaseLevel));
    d.Line(HorizonLeft, HorizonRight);
    Select(ThickPen(DarkBlue));
    const Pt o = d.At(O);
    EllipseOutline({o.x, o.y}, d.Length(Radius), d.Length(Radius));
    d.Line(ThinPen(DarkBlue), Touch1, Touch3);
    d.Line(Touch2, Touch4);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanP1, PictureP1, P, D});
    d.Dots(ThinPen(Red), ColorBrush(Red), {Touch4Image});
    d.Labels(PointLabelHeight, Times, Italic,
             {{Pt{770, Y[P]}, 0, 4, "h"}, {Pt{770, Y[PlanP1]}, 0, 4, "k"}, {Pt{X[B], Y[PlanP1]}, 20, 4, "k"}});
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(D), -3, -22, "D"), LabelNear(d.At(P), -3, -22, "P"), LabelNear(d.At(P), 62, -22, "|SP|"),
            LabelNear(d.At(PictureP1), -3, 4, "P"), LabelNear(d.At(PlanP1), -3, 4, "P")});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(PictureP1), 7, 14, "1"), LabelNear(d.At(PlanP1), 7, 14, "1")});
    Text15_13Page3();
}

void CircumscribedSquare() {
    using namespace SquarePoints;
    d.Path(ThinPen(DarkBlue), {A, B, C, E, A});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Touch1, Touch2, Touch3, Touch4});
    Labels(TouchNumberHeight, Times, Regular,
           {LabelNear(d.At(Touch1), -12, -8, "1"), LabelNear(d.At(Touch2), 2, -17, "2"),
            LabelNear(d.At(Touch3), 7, -8, "3"), LabelNear(d.At(Touch4), 4, 4, "4")});
    Labels(PointLabelHeight, Times, Italic,
           {LabelNear(d.At(A), -14, -13, "A"), LabelNear(d.At(B), 8, -13, "B"), LabelNear(d.At(C), 8, -13, "C"),
            LabelNear(d.At(E), -14, -13, "E")});
}

void SquareLinkedToBase() {
    using namespace SquarePoints;
    Select(LinkPen);
    for (int i : {E, C, Touch4}) Line(d.At(i), BaseOf(i));
    d.Line(ThickPen(Red), B, Five1Plan);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    const Pt five1Plan = d.At(Five1Plan);
    DrawCircleArcBetweenSlopes(five1Plan.x, five1Plan.y, d.Length(20), 0, -1, FirstToFirst);
    Dot(MovedBy(five1Plan, 41, -14), 2.5);
    Select(ThinPen(DarkBlue));
    for (int i : {C, E, Touch4}) Dot(BaseOf(i));
    d.Dots({Touch4, Five1Plan, Touch1OnBase, Touch3OnBase, Touch4OnBase, Five1});
    const double y = d.At(BaseLevel).y;
    Labels(TouchNumberHeight, Times, Regular,
           {{d.At(Touch1).x, y, -10, 4, "1"},
            {d.At(Touch3).x, y, -10, 4, "3"},
            {d.At(Touch4).x, y, -10, 4, "4"},
            {d.At(Touch1OnBase).x, y, -10, 4, "1"},
            {d.At(Touch3OnBase).x, y, -10, 4, "3"},
            {d.At(Touch4OnBase).x, y, -10, 4, "4"},
            {d.At(Five1).x, y, 4, 4, "5"},
            LabelNear(five1Plan, 4, 4, "5"),
            LabelNear(five1Plan, 23, -18, "45")});
    Labels(IndexHeight, Times, Regular,
           {{d.At(Touch1).x, y, -2, 11, "1"},
            {d.At(Touch3).x, y, -2, 11, "1"},
            {d.At(Touch4).x, y, -2, 11, "1"},
            {d.At(Touch1OnBase).x, y, -2, 11, "1"},
            {d.At(Touch3OnBase).x, y, -2, 11, "1"},
            {d.At(Touch4OnBase).x, y, -2, 11, "1"},
            {d.At(Five1).x, y, 12, 11, "1"},
            LabelNear(five1Plan, 12, 11, "1")});
}

void DepthLinesToP() {
    using namespace SquarePoints;
    d.Line(ThinPen(DarkBlue), Touch1OnBase, P);
    d.Line(Touch3OnBase, P);
    d.Line(Touch4OnBase, P);
    d.Dots({Touch1OnBase, Touch3OnBase, Touch4OnBase});
    Text15_13Page4();
}

void DiagonalToD() {
    using namespace SquarePoints;
    d.Line(ThickPen(Red), Five1, D);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D});
    Select(ColorBrush(White));
    d.Dots({Five1});
    Labels(ImageLabelHeight, Times, Italic,
           {LabelNear(d.At(BImage), 9, -8, "B'"), LabelNear(d.At(EImage), -13, -17, "E'")});
}

void Trapezoid() {
    using namespace SquarePoints;
    d.Path(ThickPen(DarkGreen), {BImage, AImage, EImage, CImage, BImage});
}

void TrapezoidOfSquare() {
    using namespace SquarePoints;
    d.Line(ThickPen(Red), Five1, D);
    d.Line(B, Five1Plan);
    Trapezoid();
    d.Path(ThickPen(DarkGreen), {A, B, C, E, A});
    d.Dots(ThinPen(DarkBlue), NoBrush, {Five1Plan, Five1, Touch1, Touch2, Touch3, Touch4});
    Labels(ImageLabelHeight, Times, Italic,
           {LabelNear(d.At(AImage), -13, -17, "A'"), LabelNear(d.At(CImage), 7, -13, "C'")});
}

void EllipseLabels() {
    using namespace SquarePoints;
    Labels(ImageNumberHeight, Times, Regular,
           {LabelNear(d.At(Touch1Image), -13, -7, "1'"), LabelNear(d.At(Touch2Image), 3, -15, "2'"),
            LabelNear(d.At(Touch3Image), 8, -7, "3'"), LabelNear(d.At(Touch4Image), 8, 3, "4'")});
}

void TouchPoints() {
    using namespace SquarePoints;
    d.Line(ThinPen(DarkBlue), Touch1Image, Touch3Image);
    d.Dots({Touch2Image, Touch4Image, Touch1Image, Touch3Image}, 2.5);
    EllipseLabels();
}

void HalfCircleOnNearSide() {
    using namespace SquarePoints;
    HalfCircleAxis();
    Select(ThinPen(DarkBlue));
    FrontHalfCircle();
    Dot(d.XOfYOf(HalfCentre, HalfSquareLeft), 2);
    d.Dots({HalfCentre}, 2.5);
    Text15_13Page5();
}

void HalfSquare() {
    using namespace SquarePoints;
    d.Line(ThinPen(DarkBlue), HalfCentre, HalfSquareLeft);
    d.Line(HalfDiagonal1, HalfDiagonal2);
    d.Dots({HalfDiagonal1, HalfDiagonal2, HalfCentre}, 2.5);
}

void HalfPointsLinked() {
    using namespace SquarePoints;
    Select(LinkPen);
    Line(d.At(HalfDiagonal1), FootOf(HalfDiagonal1));
    Line(d.At(HalfDiagonal2), FootOf(HalfDiagonal2));
    d.Dots(ThinPen(DarkBlue), NoBrush, {HalfDiagonal1, HalfDiagonal2}, 2.5);
}

// A mark one design unit lower than slot i.
void LoweredDot(int i) { Dot(MovedBy(d.At(i), 0, 1), 2.5); }

void HalfPointsOnBase() {
    using namespace SquarePoints;
    Select(ThinPen(DarkBlue));
    Line(FootOf(HalfDiagonal1), d.At(P));
    Line(FootOf(HalfDiagonal2), d.At(P));
    LoweredDot(Half1OnDiagonal);
    LoweredDot(Half2OnDiagonal);
}

void HalfPointsOnDiagonals() {
    using namespace SquarePoints;
    d.Line(ThinPen(DarkBlue), Half1OnDiagonal, Half2OnAC);
    d.Line(Half2OnDiagonal, Half1OnAC);
    LoweredDot(Half1OnDiagonal);
    d.Dots({Half1OnAC}, 2.5);
    LoweredDot(Half2OnDiagonal);
    d.Dots({Half2OnAC}, 2.5);
}

void BaseCleared() {
    using namespace SquarePoints;
    WhiteRectPx(MovedBy(d.XOfYOf(HorizonLeft, BaseLevel), 0, -3), MovedBy(d.XOfYOf(HorizonRight, P), 0, 2));
    Select(ThickPen(Red));
    d.Line(d.Stored(Five1), DiagonalEnd1);
    d.Line(d.Stored(D), DiagonalEnd2);
    Trapezoid();
    HalfCircleAxis();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(P, BImage);
    d.Line(P, AImage);
    Line(d.At(P), BaseOf(Touch4OnBase));
    d.Line(EImage, Touch1OnBase);
    d.Line(CImage, Touch3OnBase);
    d.Dots({D});
    Select(ColorBrush(White));
    d.Line(Touch1Image, Touch3Image);
    FrontHalfCircle();
    d.Dots({Five1, Touch1OnBase, Touch3OnBase, Touch4OnBase});
    d.Dots({Touch2Image, Touch4Image, Touch1Image, Touch3Image, Half1OnDiagonal, Half1OnAC, Half2OnDiagonal, Half2OnAC},
           2.5);
    Dot(d.XOfYOf(HalfCentre, HalfSquareLeft), 2);
    EllipseLabels();
    Labels(ImageLabelHeight, Times, Italic,
           {LabelNear(d.At(AImage), -13, -17, "A'"), LabelNear(d.At(BImage), 9, -8, "B'"),
            LabelNear(d.At(CImage), 7, -13, "C'"), LabelNear(d.At(EImage), -13, -17, "E'")});
    // The horizon's name stood inside the erased band.
    d.Labels(PointLabelHeight, Times, Italic, {{Pt{770, Y[P]}, 0, 4, "h"}});
}

void ArbitraryLine() {
    using namespace SquarePoints;
    d.Line(HalfSquareLeft, ArbitraryFoot);
    d.Line(HalfCentre, ArbitraryFoot);
    d.Dots({ArbitraryOnCircle, HalfCentre}, 2.5);
    Text15_13Page6();
}

void ArbitraryLinked() {
    using namespace SquarePoints;
    Select(LinkPen);
    Line(d.At(ArbitraryFoot), FootOf(ArbitraryFoot));
    Select(ThinPen(DarkBlue));
    PathTo(FootOf(HalfSquareLeft));
}

void ArbitraryOnBase() {
    using namespace SquarePoints;
    Select(ThinPen(DarkBlue));
    Line(FootOf(ArbitraryFoot), d.At(P));
    d.Line(AImage, ArbitraryFar);
}

void LineThroughCentre() {
    using namespace SquarePoints;
    d.Line(ThinPen(DarkBlue), OImage, ArbitraryFar);
    Line(d.At(OImage), FootOf(ArbitraryFoot));
}

void MirrorLinked() {
    using namespace SquarePoints;
    Select(LinkPen);
    Line(d.At(ArbitraryOnCircle), FootOf(ArbitraryOnCircle));
    d.Dots(ThinPen(DarkBlue), NoBrush, {ArbitraryOnCircle}, 2.5);
}

void MirrorOnBase() {
    using namespace SquarePoints;
    Select(ThinPen(DarkBlue));
    Line(FootOf(ArbitraryOnCircle), d.At(P));
    d.Dots({ArbitraryPoint1, ArbitraryPoint2}, 2.5);
}

void MirrorOfArbitraryPoint() {
    using namespace SquarePoints;
    const Pt mirror = d.XOfYOf(MirrorFoot, ArbitraryOnCircle);
    Select(ThinPen(DarkBlue));
    Line(d.At(ArbitraryOnCircle), mirror);
    d.Dots({ArbitraryOnCircle}, 2.5);
    Dot(mirror, 2.5);
}

void MirrorPointLinked() {
    using namespace SquarePoints;
    const Pt mirror = d.XOfYOf(MirrorFoot, ArbitraryOnCircle);
    Select(LinkPen);
    Line(mirror, d.At(MirrorFoot));
    Select(ThinPen(DarkBlue));
    Dot(mirror, 2.5);
}

void MirrorLineToP() {
    using namespace SquarePoints;
    d.Line(ThinPen(DarkBlue), MirrorFoot, P);
}

void ArbitraryPointsJoined() {
    using namespace SquarePoints;
    d.Line(ThinPen(DarkBlue), ArbitraryPoint1, MirrorPoint1);
    d.Line(ArbitraryPoint2, MirrorPoint2);
    d.Dots({ArbitraryPoint1, ArbitraryPoint2, MirrorPoint2, MirrorPoint1}, 2.5);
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
        quarters[j][0] = {Trunc(X[ends[j][0]]), Trunc(Y[ends[j][0]])};
        quarters[j][9] = {Trunc(X[ends[j][1]]), Trunc(Y[ends[j][1]])};
    }
    for (int k = 1; k <= 8; ++k) {
        const double a = k * Pi / 20;
        const Pt w = {X[HalfCentre] - r * std::cos(a), Y[HalfCentre] + r * std::sin(a)};
        const Pt g = Meet(w, Slope(d.Stored(HalfCentre), w), {0, Y[HalfSquareLeft]}, 0);
        const Pt mirror = {2 * X[HalfCentre] - w.x, Y[HalfCentre]};
        const Pt n = RayMeet(FootOnNearSide(w), o, Slope(o, FootOnNearSide(g)));
        const Pt n2 = RayAtHeight(mirror, n.y);
        const Pt h = RayAtHeight(FootOnNearSide(g), Y[BImage]);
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
    scaled.Dots({Pt{X[P], Y[P]}}, 2);
    const std::array<EllipseQuarter, 4> quarters = EllipseQuarters();
    Select(ThickPen(DarkBlue));
    for (const EllipseQuarter& quarter : quarters) DrawPointPathScaled(quarter);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Touch1Image, ArbitraryPoint1, Half2OnAC, Touch2Image, Half1OnDiagonal, MirrorPoint1, Touch3Image,
            MirrorPoint2, Half1OnAC, Touch4Image, ArbitraryPoint2, Half2OnDiagonal},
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
