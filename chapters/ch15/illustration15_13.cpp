// Illustration 15.13: the perspective of a circle of the object plane.
// ConeOfVisualRays and SketchPage: an isometric sketch of the apparatus,
// the cone of visual rays and the truncated ellipse in which the picture
// plane cuts it.  From PlanAndPicture to EllipseThroughPoints: the
// construction by the circumscribed square, plan on the left and
// picture on the right: the square's perspective as a trapezoid through P
// and the distance point D, four ellipse points where the circle touches
// the square, four more by a half-circle on the trapezoid's near side, four
// by an arbitrary line through the half-circle's centre, then the ellipse.
// Points in design units in a table for each stage, which computes its own.
#include "chapters/ch15/ch15_10.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace circle_in_perspective {
PointTable<SquarePoints::SquarePointCount> Square;
}  // namespace circle_in_perspective

using namespace circle_in_perspective;

namespace {

// Free points in design units: a mark set about a point's exact place.
const View scaled(DesignUnits);

constexpr Pen BlueAxisDashDot = DashDotPen(Blue);
// The construction's lines and the white marks of its points.
constexpr Pen BuildPen = ThinPen(DarkBlue);
constexpr Brush MarkBrush = ColorBrush(White);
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

// ConeOfVisualRays and SketchPage, the isometric sketch: the object plane and the picture, the
// strip of the plane Σ, S1 and S, the circle (its centre, its right end)
// with the tangent point T of the cone from S and where k cuts it (1 and 2).
namespace SketchPoints {
// clang-format off
enum : int {
    PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd, BaseStart, BaseEnd, PictureTopEnd, PictureTopStart, HorizonStart, HorizonEnd,   // the object plane's corners, k, the picture's top, the horizon
    StripStart, StripEnd, S1, S, BaseMiddle, FarEdgeMiddle, Centre, T, P,   // the strip's foot, S1, S, the middle of k and of the far edge, the circle's centre, T, P
    CircleOnBase1, CircleOnBase2, CircleRight, RightRayOnBase, RightImage,   // the circle on k, its right end, where the ray from S1 to it crosses k, its perspective
    SketchPointCount
};
// clang-format on
}  // namespace SketchPoints
PointTable<SketchPoints::SketchPointCount> Sketch;
const View sketch(CentredMarks, Sketch, Projection::Plan);

// The view of the plan's and the picture's points (circle_in_perspective::Square).
const View square(CentredMarks, Square, Projection::Plan);

// ------------------------------------------------- stage 1: the sketch
// The isometric sketch's givens: the object plane from its corner
// SketchOrigin, its depth edge DepthEdge and its side edge SideEdge long
// along the isometric axes at IsometricDegrees to the level (rising and
// falling); k BaseShare of the way along the depth edges, the picture
// PictureHeight high, the eye EyeHeight above the object plane; the strip
// of Σ StripShare of the way along them, StripHeight high, S1 at its
// middle; the circle's centre CentreShare of the way from k's middle to the
// far edge's, its radius SketchCircleRadius drawn IsoStretchX across and
// IsoStretchY down as the isometry shows it.
constexpr Pt SketchOrigin = {20, 450};
constexpr double DepthEdge = 322, SideEdge = 161, IsometricDegrees = 30;
constexpr double BaseShare = 0.45, PictureHeight = 230, EyeHeight = 195.5;
constexpr double StripShare = 0.13, StripHeight = 55;
constexpr double CentreShare = 0.25, SketchCircleRadius = 69, IsoStretchX = 1.22, IsoStretchY = 0.71;
constexpr double CircleSemiX = SketchCircleRadius * IsoStretchX, CircleSemiY = SketchCircleRadius * IsoStretchY;

// The slope of k and of every line along the depth edge.
double BaseSlope() { return std::tan(Radians(IsometricDegrees)); }

void ComputeSketch() {
    using namespace SketchPoints;
    // The cosine and sine of the axes' angle (the sine as the cosine of its
    // complement).
    const double axisCos = std::cos(Radians(IsometricDegrees)), axisSin = std::cos(Radians(90 - IsometricDegrees));
    sketch.Set(PlaneOrigin, SketchOrigin);
    sketch.Set(PlaneDepthEnd, Sketch[PlaneOrigin].x + DepthEdge * axisCos, Sketch[PlaneOrigin].y - DepthEdge * axisSin);
    sketch.Set(PlaneFarCorner, Sketch[PlaneDepthEnd].x + SideEdge * axisCos,
               Sketch[PlaneDepthEnd].y + SideEdge * axisSin);
    sketch.Set(PlaneSideEnd, Sketch[PlaneOrigin].x + SideEdge * axisCos, Sketch[PlaneOrigin].y + SideEdge * axisSin);
    sketch.PointAt(BaseStart, PlaneOrigin, PlaneDepthEnd, BaseShare);
    sketch.PointAt(BaseEnd, PlaneSideEnd, PlaneFarCorner, BaseShare);
    sketch.Set(PictureTopEnd, Sketch[BaseEnd].x, Sketch[BaseEnd].y - PictureHeight);
    sketch.Set(PictureTopStart, Sketch[BaseStart].x, Sketch[BaseStart].y - PictureHeight);
    sketch.Set(HorizonStart, Sketch[BaseStart].x, Sketch[BaseStart].y - EyeHeight);
    sketch.Set(HorizonEnd, Sketch[BaseEnd].x, Sketch[BaseEnd].y - EyeHeight);
    sketch.PointAt(StripStart, PlaneOrigin, PlaneDepthEnd, StripShare);
    sketch.PointAt(StripEnd, PlaneSideEnd, PlaneFarCorner, StripShare);
    sketch.Midpoint(S1, StripStart, StripEnd);
    sketch.Set(S, Sketch[S1].x, Sketch[S1].y - EyeHeight);
    sketch.Midpoint(BaseMiddle, BaseStart, BaseEnd);
    sketch.Midpoint(FarEdgeMiddle, PlaneDepthEnd, PlaneFarCorner);
    sketch.PointAt(Centre, BaseMiddle, FarEdgeMiddle, CentreShare);
    sketch.Set(T, EllipseTangentsFromPoint(sketch.Stored(Centre), CircleSemiX, CircleSemiY, sketch.Stored(S)).a);
    sketch.Midpoint(P, HorizonStart, HorizonEnd);
    const Crossings circleOnBase1And2 = LineMeetsEllipse(sketch.Stored(Centre), CircleSemiX, CircleSemiY,
                                                         sketch.Stored(BaseStart), BaseSlope());
    sketch.Set(CircleOnBase1, circleOnBase1And2.a);
    sketch.Set(CircleOnBase2, circleOnBase1And2.b);
    sketch.Set(CircleRight, Sketch[Centre].x + CircleSemiX, Sketch[Centre].y);
    sketch.Meet(RightRayOnBase, S1, sketch.Slope(S1, CircleRight), BaseStart, BaseSlope());
    sketch.PointAtX(RightImage, S, sketch.Slope(S, CircleRight), Sketch[RightRayOnBase].x);
}

// The perspective of the circle in the sketch, where the picture plane cuts
// the cone of visual rays: the point of each visual ray above where its
// plan crosses the base line, for 37 points of the circle, cut to whole
// design units.
std::array<Pt, 37> SectionCurve() {
    using namespace SketchPoints;
    const double k = BaseSlope();
    std::array<Pt, 37> curve;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const double a = (12 - static_cast<int>(i)) * Pi / 25;
        const Pt w = {Sketch[Centre].x + CircleSemiX * std::cos(a), Sketch[Centre].y + CircleSemiY * std::sin(a)};
        const Pt x = Meet(sketch.Stored(S1), Slope(sketch.Stored(S1), w), sketch.Stored(BaseStart), k);
        curve[i] = WholeDesignUnits(PointAtX(w, Slope(sketch.Stored(S), w), x.x));
    }
    return curve;
}

// The arc of the circle's ellipse from the end of the radius to entry
// `from` counterclockwise to that of the radius to entry `to`.
void CircleArc(int from, int to, ArcEnds which) {
    using namespace SketchPoints;
    sketch.Arc(sketch.Stored(Centre), CircleSemiX, CircleSemiY, sketch.Slope(Centre, from), sketch.Slope(Centre, to),
               which);
}

// Fills the region the path just made encloses with the brush: the path
// becomes the clip region of the whole window's rectangle (nothing outside
// the clip is painted).
void ShadePath(Brush brush) {
    ClipToPath();
    Select(brush);
    FillClipRegion();
    RemoveClip();
}

void ConeOfVisualRays() {
    using namespace SketchPoints;
    SetCaption("    15.13    Перспектива  окружности  в  предметной  плоскости");
    ComputeSketch();
    ClearScreen();
    Select(ThinPen(White));
    Select(PlaneBrush);
    sketch.Polygon({PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd});
    sketch.Polygon({BaseStart, BaseEnd, PictureTopEnd, PictureTopStart});
    Select(StripBrush);
    sketch.Polygon({{StripStart, 0, 0}, {StripStart, 0, -StripHeight}, {StripEnd, 0, -StripHeight}, {StripEnd, 0, 0}});
    // The circle's part beyond the base line (the arc from 2 to 1 closed by
    // its chord), and the sector of the cone S-1-T.
    BeginClipPath();
    CircleArc(CircleOnBase2, CircleOnBase1, SecondToFirst);
    ShadePath(ShadeBrush);
    BeginClipPath();
    sketch.Path(ThinPen(White), {S, CircleOnBase1, T, S});
    ShadePath(ShadeBrush);
    sketch.Line(ThickPen(DarkBlue), BaseStart, BaseEnd);
    sketch.Line(ThickPen(DarkBlue), HorizonStart, HorizonEnd);
    sketch.Line(ThickPen(DarkBlue), StripStart, StripEnd);
    CircleArc(CircleOnBase2, CircleOnBase1, SecondToFirst);
    sketch.Path(SectionCurve());
    sketch.Line(ThickPen(Red), S1, CircleRight);
    sketch.Line(ThickPen(Red), S, CircleRight);
    sketch.Line(ThickPen(Red), RightRayOnBase, RightImage);
    Select(BuildPen);
    Select(ColorBrush(DarkBlue));
    CircleArc(CircleOnBase1, CircleOnBase2, FirstToSecond);
    sketch.Path(BuildPen, {PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd, PlaneOrigin});
    sketch.Path(BuildPen, {BaseStart, PictureTopStart, PictureTopEnd, BaseEnd});
    sketch.Line(BuildPen, S1, S);
    sketch.Line(BuildPen, S, T);
    sketch.Line(BuildPen, S, CircleOnBase1);
    sketch.Line(BuildPen, S, CircleOnBase2);
    sketch.Line(BuildPen, S, P);
    sketch.Tick(StripStart, 0, 0, 0, -StripHeight);
    sketch.Tick(StripEnd, 0, -StripHeight, 0, 0);
    sketch.Dots({S1, S, P});
    Select(ColorBrush(White));
    sketch.Dots({CircleOnBase1, CircleOnBase2, CircleRight, RightRayOnBase, RightImage});
    SelectTextColour(BlackText);
    sketch.Labels(PlaneLetterHeight, Symbol, Regular,
                  {{PictureTopStart, -30, 0, "P"}, {PlaneFarCorner, -25, 12, "P"}, {StripStart, 7, -40, "S"}});
    sketch.Labels(PlaneIndexHeight, Times, Regular, {{PictureTopStart, -12, 2, "0"}, {PlaneFarCorner, -8, 26, "1"}});
    sketch.Labels(
        SketchLabelHeight, Times, Italic,
        {{P, -5, 4, "P"}, {HorizonEnd, -18, -5, "h"}, {BaseEnd, 5, 3, "k"}, {S, -18, -14, "S"}, {S1, -5, 4, "S"}});
    sketch.Labels(IndexHeight, Times, Regular, {{S1, 5, 14, "1"}});
    sketch.Labels(CircleNumberHeight, Times, Regular, {{CircleOnBase1, -10, 2, "1"}, {CircleOnBase2, -10, 2, "2"}});
    Text15_13Page1();
}

void SketchPage() { Text15_13Page2(); }

// ------------------------------------- stage 2: the circumscribed square
constexpr double Radius = 110;
// The square's givens: the plan's circle about PlanCentre of radius
// Radius in its square ABCE; k at BaseY from BaseLeftX, the plan's P1
// PlanP1Share of the way from E to O along it; the picture's horizon from
// HorizonFromB right of B and HorizonAboveK above k, HorizonLength long,
// its P PictureP1Along along it, D PrincipalDistance right of P.  The
// arbitrary line through the half-circle's centre passes the left side of
// its square ArbitraryMarkShare of the way up from its lower corner; the
// diagonal 5₁-D is drawn in two visible pieces, each VisibleDiagonalShare
// of the way to E' and to B'.
constexpr Pt PlanCentre = {205, 330};
constexpr double BaseY = 520, BaseLeftX = 10, PlanP1Share = 0.43;
constexpr double HorizonFromB = 100, HorizonAboveK = 260, HorizonLength = 370, PictureP1Along = 150;
constexpr double PrincipalDistance = 160;
constexpr double ArbitraryMarkShare = 0.4, VisibleDiagonalShare = 0.4;
// The figure marks the half-circle's points carried onto the diagonal 5₁-D
// this far below them.
constexpr double DiagonalMarkBelow = 1;
// The plan's diagonal from B through E, which meets k at 5₁.
constexpr double DiagonalSlope = -1;
// The names h and k of the horizon and the base stand at this x, short of
// the lines' right ends.
constexpr double LineNameX = 770;

// The point of the ray from P toward q at the height y.
Pt RayAtHeight(Pt toward, double y) {
    using namespace SquarePoints;
    const Pt p = square.Stored(P);
    return PointAtY(p, Slope(p, toward), y);
}
// The foot of slot n on the trapezoid's near side (the height of the half-circle's centre).
Pt FootOnNearSide(int n) {
    using namespace SquarePoints;
    return {Square[n].x, Square[HalfCentre].y};
}
Pt FootOnNearSide(Pt p) {
    using namespace SquarePoints;
    return {p.x, Square[HalfCentre].y};
}
// The point of k as far from the picture's P1 as entry n of the plan is
// from the plan's P1: a plan point carried onto the picture's base.
Pt CarriedToPicture(int n) {
    using namespace SquarePoints;
    return {Square[PictureP1].x + (Square[n].x - Square[PlanP1].x), Square[BaseLevel].y};
}
// Where the ray from P toward q meets the line through a of slope k.
Pt RayMeet(Pt toward, Pt a, double k) {
    using namespace SquarePoints;
    return Meet(square.Stored(P), Slope(square.Stored(P), toward), a, k);
}

// The radius of the circle in the square, from the half circle's centre
// to C', and the outer ends of the two visible pieces of the diagonal 5₁-D,
// two fifths of the way to E' and to B' (design units).
double CircleRadius() { return Square[SquarePoints::CImage].x - Square[SquarePoints::HalfCentre].x; }
Pt DiagonalEnd1() {
    using namespace SquarePoints;
    return PointAt(square.Stored(Five1), square.Stored(EImage), VisibleDiagonalShare);
}
Pt DiagonalEnd2() {
    using namespace SquarePoints;
    return PointAt(square.Stored(D), square.Stored(BImage), VisibleDiagonalShare);
}

void ComputeSquare() {
    using namespace SquarePoints;
    const double R = Radius;
    square.Set(O, PlanCentre);
    square.Set(A, Square[O].x - R, Square[O].y - R);
    square.Set(B, Square[O].x + R, Square[O].y - R);
    square.Set(C, Square[O].x + R, Square[O].y + R);
    square.Set(E, Square[O].x - R, Square[O].y + R);
    square.Set(Touch1, Square[A].x, Square[O].y);
    square.Set(Touch2, Square[O].x, Square[A].y);
    square.Set(Touch3, Square[B].x, Square[O].y);
    square.Set(Touch4, Square[O].x, Square[C].y);
    square.Set(BaseLevel, BaseLeftX, BaseY);
    square.Set(PlanP1, PointAt(square.Stored(E), square.Stored(O), PlanP1Share).x, Square[BaseLevel].y);
    square.Set(HorizonLeft, Square[B].x + HorizonFromB, Square[BaseLevel].y - HorizonAboveK);
    square.Set(HorizonRight, Square[HorizonLeft].x + HorizonLength, Square[HorizonLeft].y);
    square.Set(PictureP1, Square[HorizonLeft].x + PictureP1Along, Square[BaseLevel].y);
    square.Set(P, Square[PictureP1].x, Square[HorizonLeft].y);
    square.Set(D, Square[P].x + PrincipalDistance, Square[HorizonLeft].y);
    square.Set(Touch1OnBase, CarriedToPicture(Touch1));
    square.Set(Touch3OnBase, CarriedToPicture(Touch3));
    square.Set(Touch4OnBase, CarriedToPicture(Touch4));
    square.Meet(Five1Plan, B, DiagonalSlope, BaseLevel, 0);
    square.Set(Five1, CarriedToPicture(Five1Plan));
    const double diagonal = square.Slope(Five1, D);  // 5₁-D
    square.Meet(EImage, P, square.Slope(P, Touch1OnBase), Five1, diagonal);
    square.Meet(BImage, P, square.Slope(P, Touch3OnBase), Five1, diagonal);
    square.Set(AImage, RayAtHeight(square.Stored(Touch1OnBase), Square[BImage].y));
    square.Set(CImage, RayAtHeight(square.Stored(Touch3OnBase), Square[EImage].y));
    square.Set(Touch2Image, RayAtHeight(square.Stored(Touch4OnBase), Square[BImage].y));
    square.Set(Touch4Image, RayAtHeight(square.Stored(Touch4OnBase), Square[EImage].y));
    square.Meet(OImage, P, square.Slope(P, Touch4OnBase), Five1, diagonal);
    square.Set(Touch1Image, RayAtHeight(square.Stored(Touch1OnBase), Square[OImage].y));
    square.Set(Touch3Image, RayAtHeight(square.Stored(Touch3OnBase), Square[OImage].y));
    square.Set(HalfCentre, Midpoint(square.Stored(EImage), square.Stored(CImage)).x, Square[CImage].y);
    const double r = CircleRadius();
    square.Set(HalfSquareLeft, Square[HalfCentre].x - r, Square[HalfCentre].y + r);
    square.Set(HalfSquareRight, Square[HalfCentre].x + r, Square[HalfSquareLeft].y);
    const Crossings halfDiagonal1Crossings = PointsAlong({Square[HalfCentre].x, Square[HalfCentre].y}, 1, r);
    square.Set(HalfDiagonal1, halfDiagonal1Crossings.b);
    const Crossings halfDiagonal2Crossings = PointsAlong({Square[HalfCentre].x, Square[HalfCentre].y}, -1, r);
    square.Set(HalfDiagonal2, halfDiagonal2Crossings.a);
    const double ac = square.Slope(AImage, CImage);  // A'C'
    square.Set(Half1OnDiagonal, RayMeet(FootOnNearSide(HalfDiagonal1), square.Stored(Five1), diagonal));
    square.Set(Half1OnAC, RayMeet(FootOnNearSide(HalfDiagonal1), square.Stored(AImage), ac));
    square.Set(Half2OnDiagonal, RayMeet(FootOnNearSide(HalfDiagonal2), square.Stored(Five1), diagonal));
    square.Set(Half2OnAC, RayMeet(FootOnNearSide(HalfDiagonal2), square.Stored(AImage), ac));
    square.Set(ArbitraryMark, PointAt(square.Stored(HalfSquareLeft), FootOnNearSide(square.Stored(HalfSquareLeft)),
                                      ArbitraryMarkShare));
    const double arbitrary = square.Slope(HalfCentre, ArbitraryMark);
    square.Meet(ArbitraryFoot, HalfCentre, arbitrary, HalfSquareLeft, 0);
    const Crossings arbitraryOnCircleCrossings = PointsAlong({Square[HalfCentre].x, Square[HalfCentre].y}, arbitrary,
                                                             r);
    square.Set(ArbitraryOnCircle, arbitraryOnCircleCrossings.a);
    square.Set(ArbitraryFar, RayAtHeight(FootOnNearSide(ArbitraryFoot), Square[AImage].y));
    square.Set(ArbitraryPoint1,
               RayMeet(FootOnNearSide(ArbitraryOnCircle), square.Stored(OImage), square.Slope(OImage, ArbitraryFar)));
    square.Set(ArbitraryPoint2, RayMeet(FootOnNearSide(ArbitraryOnCircle), square.Stored(OImage),
                                        Slope(square.Stored(OImage), FootOnNearSide(ArbitraryFoot))));
    square.Set(MirrorFoot, MirrorInUpright(square.Stored(ArbitraryOnCircle), Square[HalfCentre].x).x,
               Square[HalfCentre].y);
    square.Set(MirrorPoint2, RayAtHeight(square.Stored(MirrorFoot), Square[ArbitraryPoint2].y));
    square.Set(MirrorPoint1, RayAtHeight(square.Stored(MirrorFoot), Square[ArbitraryPoint1].y));
}

// The point at the x of entry n on k.
Pt BaseOf(int n) {
    using namespace SquarePoints;
    return {Square[n].x, Square[BaseLevel].y};
}

void FrontHalfCircle() {
    using namespace SquarePoints;
    square.Arc(square.Stored(HalfCentre), CircleRadius(), 0, 0, SecondToFirst);
    square.Path(BuildPen, {FootOnNearSide(HalfSquareLeft), square.Stored(HalfSquareLeft),
                           square.Stored(HalfSquareRight), FootOnNearSide(HalfSquareRight)});
}

void HalfCircleAxis() {
    using namespace SquarePoints;
    Select(BlueAxisDashDot);
    square.Line({HalfCentre, 0, 0}, {Pt{Square[HalfCentre].x, Square[HalfSquareLeft].y}, 0, 5});
}

// The horizon's name, at the right of the picture.
FreeLabel HorizonName() {
    using namespace SquarePoints;
    return {Pt{LineNameX, Square[P].y}, 0, 4, "h"};
}

// The names of the trapezoid's corners, and those of some of them in the
// order given.
constexpr TableLabel TrapezoidNames[] = {{SquarePoints::AImage, -13, -17, "A'"},
                                         {SquarePoints::BImage, 9, -8, "B'"},
                                         {SquarePoints::CImage, 7, -13, "C'"},
                                         {SquarePoints::EImage, -13, -17, "E'"}};
void TrapezoidLabels(std::initializer_list<int> corners) {
    for (int corner : corners)
        for (const TableLabel& name : TrapezoidNames)
            if (name.point == corner) square.Labels(ImageLabelHeight, Times, Italic, {name});
}

void PlanAndPicture() {
    using namespace SquarePoints;
    ComputeSquare();
    ClearScreen();
    square.Line(ThickPen(Black), {Pt{0, Square[BaseLevel].y}, 0, 0}, {BaseOf(B), 30, 0});
    square.Line(ThickPen(Black), BaseOf(HorizonLeft), BaseOf(HorizonRight));
    square.Line(ThickPen(Black), HorizonLeft, HorizonRight);
    Select(ThickPen(DarkBlue));
    square.Ellipse(square.Stored(O), Radius, Radius);
    square.Line(BuildPen, Touch1, Touch3);
    square.Line(BuildPen, Touch2, Touch4);
    square.Dots(BuildPen, ColorBrush(DarkBlue), {PlanP1, PictureP1, P, D});
    square.Dot(Touch4Image, Red);
    square.Labels(
        PointLabelHeight, Times, Italic,
        {HorizonName(), {Pt{LineNameX, Square[PlanP1].y}, 0, 4, "k"}, {Pt{Square[B].x, Square[PlanP1].y}, 20, 4, "k"}});
    square.Labels(
        PointLabelHeight, Times, Italic,
        {{D, -3, -22, "D"}, {P, -3, -22, "P"}, {P, 62, -22, "|SP|"}, {PictureP1, -3, 4, "P"}, {PlanP1, -3, 4, "P"}});
    square.Labels(IndexHeight, Times, Regular, {{PictureP1, 7, 14, "1"}, {PlanP1, 7, 14, "1"}});
    Text15_13Page3();
}

void CircumscribedSquare() {
    using namespace SquarePoints;
    square.Path(BuildPen, {A, B, C, E, A});
    square.Dots(BuildPen, ColorBrush(White), {Touch1, Touch2, Touch3, Touch4});
    square.Labels(TouchNumberHeight, Times, Regular,
                  {{Touch1, -12, -8, "1"}, {Touch2, 2, -17, "2"}, {Touch3, 7, -8, "3"}, {Touch4, 4, 4, "4"}});
    square.Labels(PointLabelHeight, Times, Italic,
                  {{A, -14, -13, "A"}, {B, 8, -13, "B"}, {C, 8, -13, "C"}, {E, -14, -13, "E"}});
}

void SquareLinkedToBase() {
    using namespace SquarePoints;
    Select(LinkPen);
    for (int i : {E, C, Touch4}) square.Line(square.Stored(i), BaseOf(i));
    square.Line(ThickPen(Red), B, Five1Plan);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    square.Arc(square.Stored(Five1Plan), 20, 0, -1, FirstToFirst);
    square.Dot({Five1Plan, 41, -14}, 2.5);
    Select(BuildPen);
    for (int i : {C, E, Touch4}) square.Dot(BaseOf(i));
    square.Dots({Touch4, Five1Plan, Touch1OnBase, Touch3OnBase, Touch4OnBase, Five1});
    square.Labels(TouchNumberHeight, Times, Regular,
                  {{BaseOf(Touch1), -10, 4, "1"},
                   {BaseOf(Touch3), -10, 4, "3"},
                   {BaseOf(Touch4), -10, 4, "4"},
                   {BaseOf(Touch1OnBase), -10, 4, "1"},
                   {BaseOf(Touch3OnBase), -10, 4, "3"},
                   {BaseOf(Touch4OnBase), -10, 4, "4"},
                   {BaseOf(Five1), 4, 4, "5"},
                   {square.Stored(Five1Plan), 4, 4, "5"},
                   {square.Stored(Five1Plan), 23, -18, "45"}});
    square.Labels(IndexHeight, Times, Regular,
                  {{BaseOf(Touch1), -2, 11, "1"},
                   {BaseOf(Touch3), -2, 11, "1"},
                   {BaseOf(Touch4), -2, 11, "1"},
                   {BaseOf(Touch1OnBase), -2, 11, "1"},
                   {BaseOf(Touch3OnBase), -2, 11, "1"},
                   {BaseOf(Touch4OnBase), -2, 11, "1"},
                   {BaseOf(Five1), 12, 11, "1"},
                   {square.Stored(Five1Plan), 12, 11, "1"}});
}

void DepthLinesToP() {
    using namespace SquarePoints;
    square.Line(BuildPen, Touch1OnBase, P);
    square.Line(BuildPen, Touch3OnBase, P);
    square.Line(BuildPen, Touch4OnBase, P);
    square.Dots(BuildPen, MarkBrush, {Touch1OnBase, Touch3OnBase, Touch4OnBase});
    Text15_13Page4();
}

void DiagonalToD() {
    using namespace SquarePoints;
    square.Line(ThickPen(Red), Five1, D);
    square.Dot(D, DarkBlue);
    square.Dots(BuildPen, MarkBrush, {Five1});
    TrapezoidLabels({BImage, EImage});
}

void Trapezoid() {
    using namespace SquarePoints;
    square.Path(ThickPen(DarkGreen), {BImage, AImage, EImage, CImage, BImage});
}

void TrapezoidOfSquare() {
    using namespace SquarePoints;
    square.Line(ThickPen(Red), Five1, D);
    square.Line(ThickPen(Red), B, Five1Plan);
    Trapezoid();
    square.Path(ThickPen(DarkGreen), {A, B, C, E, A});
    square.Dots(BuildPen, MarkBrush, {Five1Plan, Five1, Touch1, Touch2, Touch3, Touch4});
    TrapezoidLabels({AImage, CImage});
}

void EllipseLabels() {
    using namespace SquarePoints;
    square.Labels(ImageNumberHeight, Times, Regular,
                  {{Touch1Image, -13, -7, "1'"},
                   {Touch2Image, 3, -15, "2'"},
                   {Touch3Image, 8, -7, "3'"},
                   {Touch4Image, 8, 3, "4'"}});
}

void TouchPoints() {
    using namespace SquarePoints;
    square.Line(BuildPen, Touch1Image, Touch3Image);
    square.Dots(BuildPen, MarkBrush, {Touch2Image, Touch4Image, Touch1Image, Touch3Image}, 2.5);
    EllipseLabels();
}

void HalfCircleOnNearSide() {
    using namespace SquarePoints;
    HalfCircleAxis();
    Select(BuildPen);
    FrontHalfCircle();
    square.Dots(BuildPen, MarkBrush, {Pt{Square[HalfCentre].x, Square[HalfSquareLeft].y}}, 2);
    square.Dots({HalfCentre}, 2.5);
    Text15_13Page5();
}

void HalfSquare() {
    using namespace SquarePoints;
    square.Line(BuildPen, HalfCentre, HalfSquareLeft);
    square.Line(BuildPen, HalfDiagonal1, HalfDiagonal2);
    square.Dots(BuildPen, MarkBrush, {HalfDiagonal1, HalfDiagonal2, HalfCentre}, 2.5);
}

void HalfPointsLinked() {
    using namespace SquarePoints;
    square.Line(LinkPen, square.Stored(HalfDiagonal1), FootOnNearSide(HalfDiagonal1));
    square.Line(LinkPen, square.Stored(HalfDiagonal2), FootOnNearSide(HalfDiagonal2));
    square.Dots(BuildPen, MarkBrush, {HalfDiagonal1, HalfDiagonal2}, 2.5);
}

// The mark of a point of the half-circle carried onto the diagonal 5₁-D,
// DiagonalMarkBelow under the point.
void MarkOnDiagonal(int i) { square.Dots(BuildPen, MarkBrush, {OffsetPoint(i, 0, DiagonalMarkBelow)}, 2.5); }

void HalfPointsOnBase() {
    using namespace SquarePoints;
    square.Line(BuildPen, FootOnNearSide(HalfDiagonal1), square.Stored(P));
    square.Line(BuildPen, FootOnNearSide(HalfDiagonal2), square.Stored(P));
    MarkOnDiagonal(Half1OnDiagonal);
    MarkOnDiagonal(Half2OnDiagonal);
}

void HalfPointsOnDiagonals() {
    using namespace SquarePoints;
    square.Line(BuildPen, Half1OnDiagonal, Half2OnAC);
    square.Line(BuildPen, Half2OnDiagonal, Half1OnAC);
    MarkOnDiagonal(Half1OnDiagonal);
    square.Dots({Half1OnAC}, 2.5);
    MarkOnDiagonal(Half2OnDiagonal);
    square.Dots({Half2OnAC}, 2.5);
}

void BaseCleared() {
    using namespace SquarePoints;
    square.WhiteBox({BaseOf(HorizonLeft), 0, -3}, {Pt{Square[HorizonRight].x, Square[P].y}, 0, 2});
    square.Line(ThickPen(Red), square.Stored(Five1), DiagonalEnd1());
    square.Line(ThickPen(Red), square.Stored(D), DiagonalEnd2());
    Trapezoid();
    HalfCircleAxis();
    Select(BuildPen);
    Select(ColorBrush(DarkBlue));
    square.Line(P, BImage);
    square.Line(P, AImage);
    square.Line(square.Stored(P), BaseOf(Touch4OnBase));
    square.Line(EImage, Touch1OnBase);
    square.Line(CImage, Touch3OnBase);
    square.Dots({D});
    Select(ColorBrush(White));
    square.Line(Touch1Image, Touch3Image);
    FrontHalfCircle();
    square.Dots({Five1, Touch1OnBase, Touch3OnBase, Touch4OnBase});
    square.Dots(
        {Touch2Image, Touch4Image, Touch1Image, Touch3Image, Half1OnDiagonal, Half1OnAC, Half2OnDiagonal, Half2OnAC},
        2.5);
    square.Dot(Pt{Square[HalfCentre].x, Square[HalfSquareLeft].y}, 2);
    EllipseLabels();
    square.Labels(ImageLabelHeight, Times, Italic, TrapezoidNames);
    // The horizon's name stood inside the erased band.
    square.Labels(PointLabelHeight, Times, Italic, {HorizonName()});
}

void ArbitraryLine() {
    using namespace SquarePoints;
    square.Line(BuildPen, HalfSquareLeft, ArbitraryFoot);
    square.Line(BuildPen, HalfCentre, ArbitraryFoot);
    square.Dots(BuildPen, MarkBrush, {ArbitraryOnCircle, HalfCentre}, 2.5);
    Text15_13Page6();
}

void ArbitraryLinked() {
    using namespace SquarePoints;
    square.Line(LinkPen, square.Stored(ArbitraryFoot), FootOnNearSide(ArbitraryFoot));
    Select(BuildPen);
    square.PathTo(FootOnNearSide(HalfSquareLeft));
}

void ArbitraryOnBase() {
    using namespace SquarePoints;
    square.Line(BuildPen, FootOnNearSide(ArbitraryFoot), square.Stored(P));
    square.Line(BuildPen, AImage, ArbitraryFar);
}

void LineThroughCentre() {
    using namespace SquarePoints;
    square.Line(BuildPen, OImage, ArbitraryFar);
    square.Line(BuildPen, square.Stored(OImage), FootOnNearSide(ArbitraryFoot));
}

void MirrorLinked() {
    using namespace SquarePoints;
    square.Line(LinkPen, square.Stored(ArbitraryOnCircle), FootOnNearSide(ArbitraryOnCircle));
    square.Dots(BuildPen, MarkBrush, {ArbitraryOnCircle}, 2.5);
}

void MirrorOnBase() {
    using namespace SquarePoints;
    square.Line(BuildPen, FootOnNearSide(ArbitraryOnCircle), square.Stored(P));
    square.Dots(BuildPen, MarkBrush, {ArbitraryPoint1, ArbitraryPoint2}, 2.5);
}

void MirrorOfArbitraryPoint() {
    using namespace SquarePoints;
    const Pt mirror = Pt{Square[MirrorFoot].x, Square[ArbitraryOnCircle].y};
    square.Line(BuildPen, square.Stored(ArbitraryOnCircle), mirror);
    square.Dots(BuildPen, MarkBrush, {ArbitraryOnCircle}, 2.5);
    square.Dots({mirror}, 2.5);
}

void MirrorPointLinked() {
    using namespace SquarePoints;
    const Pt mirror = Pt{Square[MirrorFoot].x, Square[ArbitraryOnCircle].y};
    square.Line(LinkPen, mirror, square.Stored(MirrorFoot));
    square.Dots(BuildPen, MarkBrush, {mirror}, 2.5);
}

void MirrorLineToP() {
    using namespace SquarePoints;
    square.Line(BuildPen, MirrorFoot, P);
}

void ArbitraryPointsJoined() {
    using namespace SquarePoints;
    square.Line(BuildPen, ArbitraryPoint1, MirrorPoint1);
    square.Line(ArbitraryPoint2, MirrorPoint2);
    square.Dots(BuildPen, MarkBrush, {ArbitraryPoint1, ArbitraryPoint2, MirrorPoint2, MirrorPoint1}, 2.5);
}

// The ellipse, quarter by quarter, from the half-circle's points at 9 to
// 72 degrees carried into the picture as the arbitrary line's points were: ten
// points of each quarter in whole design units, its two ends given.
using EllipseQuarter = std::array<Pt, 10>;
std::array<EllipseQuarter, 4> EllipseQuarters() {
    using namespace SquarePoints;
    const double r = CircleRadius();
    const Pt o = square.Stored(OImage);
    std::array<EllipseQuarter, 4> quarters;
    const int ends[4][2] = {
        {Touch1Image, Touch4Image}, {Touch3Image, Touch4Image}, {Touch1Image, Touch2Image}, {Touch3Image, Touch2Image}};
    for (int j = 0; j < 4; ++j) {
        quarters[j][0] = WholeDesignUnits(square.Stored(ends[j][0]));
        quarters[j][9] = WholeDesignUnits(square.Stored(ends[j][1]));
    }
    for (int k = 1; k <= 8; ++k) {
        const double a = k * Pi / 20;
        const Pt w = {Square[HalfCentre].x - r * std::cos(a), Square[HalfCentre].y + r * std::sin(a)};
        const Pt g = Meet(w, Slope(square.Stored(HalfCentre), w), {0, Square[HalfSquareLeft].y}, 0);
        const Pt mirror = MirrorInUpright(FootOnNearSide(w), Square[HalfCentre].x);
        const Pt n = RayMeet(FootOnNearSide(w), o, Slope(o, FootOnNearSide(g)));
        const Pt n2 = RayAtHeight(mirror, n.y);
        const Pt h = RayAtHeight(FootOnNearSide(g), Square[BImage].y);
        const Pt f = RayMeet(FootOnNearSide(w), o, Slope(o, h));
        const Pt f2 = RayAtHeight(mirror, f.y);
        const Pt quarter[4] = {n, n2, f, f2};
        for (int j = 0; j < 4; ++j) quarters[j][k] = WholeDesignUnits(quarter[j]);
    }
    return quarters;
}

void EllipseThroughPoints() {
    using namespace SquarePoints;
    scaled.Dots(BuildPen, MarkBrush, {square.Stored(P)}, 2);
    const std::array<EllipseQuarter, 4> quarters = EllipseQuarters();
    Select(ThickPen(DarkBlue));
    for (const EllipseQuarter& quarter : quarters) square.Path(quarter);
    square.Dots(BuildPen, ColorBrush(White),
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
