// Illustration 8.2: the half-meridian of a surface of revolution through a
// given point A.  A vase-shaped body with a vertical axis in Monge's drawing;
// the parallel through A'' gives A'; the radial segment m' through A' is the
// horizontal projection of the half-meridian; six points on it are carried
// up to the frontal view along the parallels, and the curve m'' through their
// frontal projections is the answer.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

// The construction's points are seen in the plan (x, y) and the front
// (x, z) views of the table below.  The givens: the body's base, its belly
// arcs' radius and centres, its neck arcs' radius and height, the axis and
// the plan's centre, and the point A''.
constexpr double BaseY = 340;
constexpr double RadiusOfBellyArc = 160;
constexpr double RightBellyCentreX = 150;
constexpr double LeftBellyCentreX = 210;
constexpr double RadiusOfNeckArc = 70;
constexpr double NeckY = 80;
constexpr double AxisX = 180;
constexpr double PlanCentreX = AxisX;
constexpr double PlanCentreY = 400;
constexpr double AFrontX = 245;
constexpr double AFrontY = 150;
// The equator stands this share of the belly radius above the base, the
// top edge this share of the neck radius above the neck.
constexpr double EquatorAboveBaseShare = 0.55;
constexpr double TopEdgeAboveNeckShare = 0.8;
// 5' divides 4'3' at this share from 4'; 6' halves 1'2'.
constexpr double ShareOf5From4 = 0.35;
// m' is named near 1', a tenth of the way to 4'.
constexpr double ShareOfMNameFrom1 = 0.1;
// The figure bends m'' one unit left of 3'' below the neck, where the
// meridian passes through 3'' itself: the drawn curve keeps that bend.
constexpr double BendLeftOf3Below = 1;
// The centre lines' overhangs: the plan's level one beyond the equator's
// circle, the axis below the base and above the top edge, the plan's
// upright one above its centre and below the equator's circle.
constexpr double PlanLevelOverhang = 25;
constexpr double AxisBelowBase = 10;
constexpr double AxisAboveTopEdge = 20;
constexpr double PlanUprightAboveCentre = 10;
constexpr double PlanUprightBelowEquator = 20;
// The heights of the equator and the top edge; the equator's radius is the
// belly radius less the belly centres' half spread.
constexpr double EquatorY = BaseY - EquatorAboveBaseShare * RadiusOfBellyArc;
constexpr double TopEdgeY = NeckY - TopEdgeAboveNeckShare * RadiusOfNeckArc;
constexpr double RadiusOfEquator = RadiusOfBellyArc - (LeftBellyCentreX - RightBellyCentreX) / 2;

// Where the level line at height y meets a circle: a its left crossing, b
// its right one.
Crossings LevelCrossings(Pt centre, double r, double y) { return LineMeetsCircle(centre, r, {0, y}, 0); }

// The construction's points: the body's outline in the frontal plane
// through the axis (the belly arcs' centres at the equator, the neck arcs'
// centres at the neck, the ends of the base and of the top edge), A, where
// m' is named, and the six points of m' carried to the front, each on its
// parallel (2, 3, 5 and 6 meet it twice in the front, on the base or above
// the equator, at the top edge or on the belly, above or below the neck or
// the equator); where 5' is named, level with it at 4''s x; the plan's
// centre O, the ends of the plan's centre lines and of the axis in the
// front.  Then the ends of the parallels (LeftEnd, RightEnd, below) and
// the samples of the half-meridian m through A, in space.
enum : int {
    RightBellyCentre,
    LeftBellyCentre,
    RightNeckCentre,
    LeftNeckCentre,
    BaseLeft,
    BaseRight,
    TopLeft,
    TopRight,
    A,
    MName,
    Point1OnEquator,
    Point2OnBase,
    Point2AboveEquator,
    Point3OnTopEdge,
    Point3OnBelly,
    Point4OnNeck,
    Point5AboveNeck,
    Point5BelowNeck,
    Point6AboveEquator,
    Point6BelowEquator,
    Name5At,
    O,
    PlanLevelLeftEnd,
    PlanLevelRightEnd,
    PlanUprightTopEnd,
    PlanUprightBottomEnd,
    AxisBottomEnd,
    AxisTopEnd,
    SingleCount
};
// The parallels drawn: the equator, the base, the top edge and the neck,
// the parallels through A and through the points carried to the front (2,
// 3, 5 and 6 at both their heights).  Each is given by its ends in the
// frontal plane through the axis, left and right, which the front shows as
// its level line and the plan as the ends of its diameter across.
enum : int {
    EquatorParallel,
    BaseParallel,
    Parallel2AboveEquator,
    TopEdgeParallel,
    Parallel3OnBelly,
    NeckParallel,
    ParallelThroughA,
    Parallel5AboveNeck,
    Parallel5BelowNeck,
    Parallel6AboveEquator,
    Parallel6BelowEquator,
    ParallelCount
};
constexpr PointFamily LeftEnd{SingleCount, ParallelCount}, RightEnd{LeftEnd.End(), ParallelCount};
// m'' in order, from the top edge down: 3'' there, MeridianSamplesOnAnArc
// - 1 samples along the left neck arc and 4'' (NeckArc); the arc mirrored
// about the neck, nearest first (NeckArcBelow); 3'' on the belly, bent
// BendLeftOf3Below left, A'' and 2'' above the equator, MeridianSamplesOnAnArc
// samples along the left belly arc and 1'' (BellyArc); the arc mirrored about
// the equator, nearest first (BellyArcBelow).
constexpr int ArcSamples = MeridianSamplesOnAnArc;
constexpr PointFamily NeckArc{RightEnd.End(), ArcSamples + 1};
constexpr PointFamily NeckArcBelow{NeckArc.End(), ArcSamples - 1};
// The belly arc's first entries before its samples: 3'' on the belly, A''
// and 2'' above the equator.
enum : int { LeadIn3OnBelly, LeadInA, LeadIn2AboveEquator, BellyArcLeadIn };
constexpr PointFamily BellyArc{NeckArcBelow.End(), BellyArcLeadIn + ArcSamples + 1};
constexpr PointFamily BellyArcBelow{BellyArc.End(), ArcSamples};
constexpr PointFamily HalfMeridian{NeckArc.first, BellyArcBelow.End() - NeckArc.first};
static_assert(HalfMeridian.count == static_cast<int>(FrontalHalfMeridianCount));
constexpr int PointCount = HalfMeridian.End();
using Table = PointTable<PointCount>;

// The distance of a point's plan from O: its parallel's radius.
double RadiusInPlan(Pt3 p) { return std::hypot(p.x - PlanCentreX, p.y - PlanCentreY); }
// The parallel k of radius r at height z: its ends either side of the axis.
void SetParallel(Table& t, int k, double r, double z) {
    t[LeftEnd(k)] = {AxisX - r, PlanCentreY, z};
    t[RightEnd(k)] = {AxisX + r, PlanCentreY, z};
}

// The height of a circle's upper half at x (its centre's height where x
// misses the circle).
double UpperArcY(Pt centre, double r, double x) { return centre.y - HalfChordAt(r, x - centre.x); }
// The point at distance r from O on the ray of slope k.
Pt PointOnRay(double k, double r) { return PointsAlong({PlanCentreX, PlanCentreY}, k, r).b; }
// A point mirrored in space about the level plane at height z.
Pt3 MirroredAbout(double z, Pt3 p) { return {p.x, p.y, 2 * z - p.z}; }
// The samples of m along a left arc of the front, about `centre` (x, z) of
// radius r, at the steps 1 to `steps` of MeridianSamplesOnAnArc equal steps
// from the plan `from` towards `to`: each sample's plan on m', its height
// that of the arc at its plan's distance from O, into the family from its
// entry `into` on.
void SampleArc(Table& t, PointFamily into, int first, Pt3 from, Pt3 to, int steps, Pt centre, double r) {
    for (int i = 1; i <= steps; ++i) {
        const Pt q = PointAt(Pt{from.x, from.y}, {to.x, to.y}, (1.0 / MeridianSamplesOnAnArc) * i);
        t[into(first + i - 1)] = {q.x, q.y, UpperArcY(centre, r, AxisX - RadiusInPlan({q.x, q.y, 0}))};
    }
}
// The mirror images of an arc's samples about the level of the point after
// them (the family's last), nearest first, into the family `into`.
void MirrorArc(Table& t, PointFamily arc, PointFamily into) {
    const Pt3 pivot = t[arc(arc.count - 1)];
    for (int j = 1; j <= into.count; ++j) t[into(j - 1)] = MirroredAbout(pivot.z, t[arc(arc.count - 1 - j)]);
}

// The construction from the givens: the outline (the neck arcs touch the
// belly arcs at the neck's height; the base and the top edge end on the
// arcs), A' on the parallel through A'' (at its front point, where the
// plumb line through A'' meets it), m' from O through A', its points 1' to
// 4' on the parallels of the equator, the bottom, the top edge and the
// neck, 5' and 6' between them, and the frontal projections of all six on
// their parallels; the centre lines and the parallels' ends.
Table Construct() {
    Table p;
    const Pt rightBelly = {RightBellyCentreX, EquatorY}, leftBelly = {LeftBellyCentreX, EquatorY};
    const double rightNeckX = LevelCrossings(rightBelly, RadiusOfBellyArc + RadiusOfNeckArc, NeckY).b.x;
    const double leftNeckX = LevelCrossings(leftBelly, RadiusOfBellyArc + RadiusOfNeckArc, NeckY).a.x;
    p[RightBellyCentre] = {RightBellyCentreX, PlanCentreY, EquatorY};
    p[LeftBellyCentre] = {LeftBellyCentreX, PlanCentreY, EquatorY};
    p[RightNeckCentre] = {rightNeckX, PlanCentreY, NeckY};
    p[LeftNeckCentre] = {leftNeckX, PlanCentreY, NeckY};
    p[BaseLeft] = {LevelCrossings(leftBelly, RadiusOfBellyArc, BaseY).a.x, PlanCentreY, BaseY};
    p[BaseRight] = {LevelCrossings(rightBelly, RadiusOfBellyArc, BaseY).b.x, PlanCentreY, BaseY};
    p[TopLeft] = {LevelCrossings({leftNeckX, NeckY}, RadiusOfNeckArc, TopEdgeY).b.x, PlanCentreY, TopEdgeY};
    p[TopRight] = {LevelCrossings({rightNeckX, NeckY}, RadiusOfNeckArc, TopEdgeY).a.x, PlanCentreY, TopEdgeY};
    // The radii of the parallels of the base, the top edge and the neck, and
    // of the one through A'', where it meets the right belly arc.
    const double radiusOfBase = (p[BaseRight].x - p[BaseLeft].x) / 2;
    const double radiusOfTopEdge = (p[TopRight].x - p[TopLeft].x) / 2;
    const double radiusOfNeck = (p[RightNeckCentre].x - RadiusOfNeckArc) - AxisX;
    const double radiusOfA = LevelCrossings(rightBelly, RadiusOfBellyArc, AFrontY).b.x - AxisX;
    const double aPlanY = PlanCentreY + HalfChordAt(radiusOfA, AFrontX - AxisX);
    p[A] = {AFrontX, aPlanY, AFrontY};
    const double slopeOfM = Slope({PlanCentreX, PlanCentreY}, {AFrontX, aPlanY});
    const Pt point1 = PointOnRay(slopeOfM, RadiusOfEquator), point4 = PointOnRay(slopeOfM, radiusOfNeck);
    const Pt point3 = PointOnRay(slopeOfM, radiusOfTopEdge), point2 = PointOnRay(slopeOfM, radiusOfBase);
    p[Point1OnEquator] = {point1.x, point1.y, EquatorY};
    p[Point4OnNeck] = {point4.x, point4.y, NeckY};
    const Pt mName = PointAt(point1, point4, ShareOfMNameFrom1);
    p[MName] = {mName.x, mName.y};
    // 2'' on the base and mirrored above the equator.
    p[Point2OnBase] = {point2.x, point2.y, BaseY};
    p[Point2AboveEquator] = MirroredAbout(EquatorY, p[Point2OnBase]);
    // 3'' at the top edge and on the belly below the top edge's parallel.
    p[Point3OnTopEdge] = {point3.x, point3.y, TopEdgeY};
    p[Point3OnBelly] = {point3.x, point3.y, UpperArcY(rightBelly, RadiusOfBellyArc, AxisX + radiusOfTopEdge)};
    // 5' between 4' and 3', its parallel on the neck above and below.
    const Pt point5 = PointAt(point4, point3, ShareOf5From4);
    const double radiusOf5 = RadiusInPlan({point5.x, point5.y, 0});
    p[Point5AboveNeck] = {point5.x, point5.y, UpperArcY({leftNeckX, NeckY}, RadiusOfNeckArc, AxisX - radiusOf5)};
    p[Point5BelowNeck] = MirroredAbout(NeckY, p[Point5AboveNeck]);
    // 6' halfway between 1' and 2', its parallel on the belly.
    const Pt point6 = Midpoint(point1, point2);
    const double radiusOf6 = RadiusInPlan({point6.x, point6.y, 0});
    p[Point6AboveEquator] = {point6.x, point6.y, UpperArcY(leftBelly, RadiusOfBellyArc, AxisX - radiusOf6)};
    p[Point6BelowEquator] = MirroredAbout(EquatorY, p[Point6AboveEquator]);
    p[Name5At] = {point4.x, point5.y};

    // The centre lines: the plan's level one from O beyond the equator's
    // circle either side, its upright one above O and below that circle;
    // the axis in the front below the base and above the top edge.
    p[O] = {PlanCentreX, PlanCentreY};
    p[PlanLevelLeftEnd] = {AxisX - RadiusOfEquator - PlanLevelOverhang, PlanCentreY};
    p[PlanLevelRightEnd] = {AxisX + RadiusOfEquator + PlanLevelOverhang, PlanCentreY};
    p[PlanUprightTopEnd] = {AxisX, PlanCentreY - PlanUprightAboveCentre};
    p[PlanUprightBottomEnd] = {AxisX, PlanCentreY + RadiusOfEquator + PlanUprightBelowEquator};
    p[AxisBottomEnd] = {AxisX, PlanCentreY, BaseY + AxisBelowBase};
    p[AxisTopEnd] = {AxisX, PlanCentreY, TopEdgeY - AxisAboveTopEdge};

    // Each parallel at the height of the point it is drawn for.
    SetParallel(p, EquatorParallel, RadiusOfEquator, p[Point1OnEquator].z);
    SetParallel(p, BaseParallel, radiusOfBase, p[Point2OnBase].z);
    SetParallel(p, Parallel2AboveEquator, radiusOfBase, p[Point2AboveEquator].z);
    SetParallel(p, TopEdgeParallel, radiusOfTopEdge, p[Point3OnTopEdge].z);
    SetParallel(p, Parallel3OnBelly, radiusOfTopEdge, p[Point3OnBelly].z);
    SetParallel(p, NeckParallel, radiusOfNeck, p[Point4OnNeck].z);
    SetParallel(p, ParallelThroughA, radiusOfA, p[A].z);
    SetParallel(p, Parallel5AboveNeck, radiusOf5, p[Point5AboveNeck].z);
    SetParallel(p, Parallel5BelowNeck, radiusOf5, p[Point5BelowNeck].z);
    SetParallel(p, Parallel6AboveEquator, radiusOf6, p[Point6AboveEquator].z);
    SetParallel(p, Parallel6BelowEquator, radiusOf6, p[Point6BelowEquator].z);

    // m: down the neck arc from 3 at the top edge to 4 and mirrored about
    // the neck; on through 3 on the belly, A and 2 above the equator, down
    // the belly arc to 1 and mirrored about the equator.
    p[NeckArc(0)] = p[Point3OnTopEdge];
    SampleArc(p, NeckArc, 1, p[Point3OnTopEdge], p[Point4OnNeck], ArcSamples - 1, {leftNeckX, NeckY}, RadiusOfNeckArc);
    p[NeckArc(ArcSamples)] = p[Point4OnNeck];
    MirrorArc(p, NeckArc, NeckArcBelow);
    p[BellyArc(LeadIn3OnBelly)] = p[Point3OnBelly] - Pt3{BendLeftOf3Below, 0, 0};
    p[BellyArc(LeadInA)] = p[A];
    p[BellyArc(LeadIn2AboveEquator)] = p[Point2AboveEquator];
    SampleArc(p, BellyArc, BellyArcLeadIn, p[Point2OnBase], p[Point1OnEquator], ArcSamples, leftBelly,
              RadiusOfBellyArc);
    p[BellyArc(BellyArcLeadIn + ArcSamples)] = p[Point1OnEquator];
    MirrorArc(p, BellyArc, BellyArcBelow);
    return p;
}

PointTable<PointCount> P = Construct();
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The rings of the points and of where a parallel meets the outline (those
// smaller), and the pen of the link lines.
constexpr Pen RingPen = ThinPen(Red);
constexpr Brush RingFill = ColorBrush(White);
constexpr double OutlineRingRadius = 2;
constexpr Pen LinkLinePen = ThinPen(DarkGreen);

// m'' as the front shows the samples of m, in order.
std::array<Pt, HalfMeridian.count> FrontOfHalfMeridian() {
    std::array<Pt, HalfMeridian.count> m;
    for (int k = 0; k < HalfMeridian.count; ++k) m[k] = front.Stored(HalfMeridian(k));
    return m;
}

}  // namespace

// The answer as the chapter's tests read it (ch08.h): the same samples of
// the table's family HalfMeridian that the steps draw m'' through.
const std::array<Pt, FrontalHalfMeridianCount> FrontalHalfMeridian = FrontOfHalfMeridian();

namespace {

// A name of a point in the front: its height, the entry, its offset, the
// text.
struct NumberName {
    double height;
    int point;
    double dx, dy;
    const char* text;
};
// The six points carried from m' to the front, each on its parallel: the
// parallel's pen, its frontal projections, each with the parallel it lies
// on (the second NoPoint where the point has one), the one on an edge of
// the body whose level is drawn already (NoPoint if none), whether the
// parallel is drawn in the plan too, and the names of the frontal
// projections.
constexpr int NoPoint = -1;
struct OnParallel {
    int point = NoPoint, parallel = NoPoint;
};
struct CarriedPoint {
    Pen pen;
    OnParallel frontal[2];
    int onEdge = NoPoint;
    bool inPlan = false;
    NumberName names[3];
};
enum : int { Point1, Point2, Point3, Point4, Point5, Point6, CarriedCount };

// The heights of the carried points' names and of their indices 1; of
// 2'' on the base and of the index at the end of 3'''s leader.
constexpr double CarriedNameHeight = 16;
constexpr double IndexHeight = 13;
constexpr double BaseNameHeight = 15;
constexpr double LedIndexHeight = 14;
// The names of 2'' on the base, written again after the later links are
// erased.
constexpr NumberName NamesOf2OnBase[] = {{BaseNameHeight, Point2OnBase, 3, 2, "2''"},
                                         {IndexHeight, Point2OnBase, 10, 10, "1"}};

constexpr CarriedPoint Carried[CarriedCount] = {
    {.pen = ThickPen(DarkBlue),
     .frontal = {{Point1OnEquator, EquatorParallel}},
     .names = {{CarriedNameHeight, Point1OnEquator, 5, 2, "1''"}}},
    {.pen = ThinPen(DarkBlue),
     .frontal = {{Point2OnBase, BaseParallel}, {Point2AboveEquator, Parallel2AboveEquator}},
     .onEdge = Point2OnBase,
     .names = {{CarriedNameHeight, Point2AboveEquator, 9, 1, "2''"}, NamesOf2OnBase[0], NamesOf2OnBase[1]}},
    {.pen = ThinPen(DarkBlue),
     .frontal = {{Point3OnTopEdge, TopEdgeParallel}, {Point3OnBelly, Parallel3OnBelly}},
     .onEdge = Point3OnTopEdge,
     .names = {{CarriedNameHeight, Point3OnTopEdge, -3, -18, "3''"},
               {CarriedNameHeight, Point3OnBelly, 44, -63, "3''"},
               {LedIndexHeight, Point3OnBelly, 51, -55, "1"}}},
    {.pen = ThickPen(DarkBlue),
     .frontal = {{Point4OnNeck, NeckParallel}},
     .names = {{CarriedNameHeight, Point4OnNeck, -18, 2, "4''"}}},
    {.pen = ThickPen(Olive),
     .frontal = {{Point5AboveNeck, Parallel5AboveNeck}, {Point5BelowNeck, Parallel5BelowNeck}},
     .inPlan = true,
     .names = {{CarriedNameHeight, Point5AboveNeck, -17, 2, "5''"},
               {CarriedNameHeight, Point5BelowNeck, -17, 1, "5''"},
               {IndexHeight, Point5BelowNeck, -10, 8, "1"}}},
    {.pen = ThickPen(Olive),
     .frontal = {{Point6AboveEquator, Parallel6AboveEquator}, {Point6BelowEquator, Parallel6BelowEquator}},
     .inPlan = true,
     .names = {{CarriedNameHeight, Point6AboveEquator, -17, 2, "6''"},
               {CarriedNameHeight, Point6BelowEquator, -21, 1, "6''"},
               {IndexHeight, Point6BelowEquator, -14, 8, "1"}}},
};
// 3'' on the belly is named at the end of a leader.
constexpr int LedToItsName = Point3OnBelly;

// The seen half of parallel k in the plan, about O through its ends.
void HalfParallelInPlan(Pen pen, int k) {
    plan.Arc(pen, plan.Stored(O), Distance(plan, O, RightEnd(k)), 0, 0, SecondToFirst);
}
// The level line of parallel k in the front, right end first.
void ParallelLevel(Pen pen, int k) { front.Line(pen, RightEnd(k), LeftEnd(k)); }

// The heights of the points' names, and of the numbers of the points of m'
// in the plan (those at its ends a size larger).
constexpr double PointNameHeight = 20;
constexpr double PlanNumberHeight = 15;
constexpr double PlanEndNumberHeight = 16;
// A point's name in black Times italic.
void PointName(int i, const View& view, double dx, double dy, const char* text) {
    SelectTextColour(BlackText);
    view.Labels(PointNameHeight, Times, Italic, {TableLabel{i, dx, dy, text}});
}
// Names stand this far above the shelves of their leaders; m'' is named on
// its curve this far below and left of A''.
constexpr double ShelfNameRise = 20;
constexpr Pt MeridianNameBelowA = {-3, 70};
void MeridianFrontName() { PointName(A, front, MeridianNameBelowA.x, MeridianNameBelowA.y, "m''"); }
// The drawing's band, left of the pages, ends at this x.
constexpr double DrawingBandRightX = 400;
// A point's number (1', 2'' ...) in black Times at height h.
void PointNumber(double h, int i, const View& view, double dx, double dy, const char* text) {
    SelectTextColour(BlackText);
    view.Labels(h, Times, Regular, {TableLabel{i, dx, dy, text}});
}
void PointNumber(const NumberName& n) { PointNumber(n.height, n.point, front, n.dx, n.dy, n.text); }

// The outline of the body, its edges and the three parallels of the top
// view, in the body's pen.
constexpr Pen BodyPen = ThickPen(DarkBlue);
void BodyOutline() {
    front.Arc(BodyPen, front.Stored(RightBellyCentre), RadiusOfBellyArc, front.Slope(RightBellyCentre, BaseRight),
              front.Slope(RightBellyCentre, RightNeckCentre), FirstToFirst);
    front.Arc(BodyPen, front.Stored(LeftBellyCentre), RadiusOfBellyArc, front.Slope(LeftBellyCentre, LeftNeckCentre),
              front.Slope(LeftBellyCentre, BaseLeft), SecondToSecond);
    front.Arc(BodyPen, front.Stored(RightNeckCentre), RadiusOfNeckArc, front.Slope(RightNeckCentre, TopRight),
              front.Slope(RightBellyCentre, RightNeckCentre), SecondToSecond);
    front.Arc(BodyPen, front.Stored(LeftNeckCentre), RadiusOfNeckArc, front.Slope(LeftBellyCentre, LeftNeckCentre),
              front.Slope(LeftNeckCentre, TopLeft), FirstToFirst);
    front.Line(BodyPen, BaseRight, BaseLeft);
    front.Line(BodyPen, TopLeft, TopRight);
    for (int k : {EquatorParallel, TopEdgeParallel, NeckParallel}) HalfParallelInPlan(BodyPen, k);
}

// The hidden bottom circle and the centre lines.
void VaseCentreLines() {
    HalfParallelInPlan(DashedPen(Blue), BaseParallel);
    plan.Line(CentrePen, O, PlanLevelLeftEnd);
    plan.Line(CentrePen, O, PlanLevelRightEnd);
    front.Line(CentrePen, AxisBottomEnd, AxisTopEnd);
    plan.Line(CentrePen, PlanUprightTopEnd, PlanUprightBottomEnd);
}

// A's two projections, dotted.
constexpr Pen DotOfAPen = ThinPen(DarkBlue);
void DotsOfA() {
    plan.Dots(DotOfAPen, ColorBrush(DarkBlue), {A});
    front.Dots(DotOfAPen, ColorBrush(DarkBlue), {A});
}

// A leader from a point to the shelf its name stands on: the elbow at
// (elbowDx, elbowDy) from the point, the shelf level from there to
// shelfEndDx, the name nameAlong right of the shelf's left end.
struct Leader {
    double elbowDx, elbowDy, shelfEndDx, nameAlong;
};
// The leaders of A'' and A' (up right and down left), of m' from where it
// is named, and of 3'' on the belly (whose name its carried point's names
// place, none on the shelf).
constexpr Leader LeaderOfAFront = {35, -15, 55, 6};
constexpr Leader LeaderOfAPlan = {-20, 80, -40, 5};
constexpr Leader LeaderOfMPlan = {50, -40, 70, 5};
constexpr Leader LeaderOf3OnBelly = {40, -40, 60, 0};
void DrawLeader(const View& view, int i, const Leader& l) {
    LeaderToShelf(view, view.Stored(i), l.elbowDx, l.elbowDy, l.shelfEndDx);
}
// The name of a point of a table on its leader's shelf.
void NameOnShelf(int i, const View& view, const Leader& l, const char* text) {
    const Pt at = {std::min(l.elbowDx, l.shelfEndDx) + l.nameAlong, l.elbowDy - ShelfNameRise};
    PointName(i, view, at.x, at.y, text);
}
void LeaderOfA() { DrawLeader(front, A, LeaderOfAFront); }
void LeaderOfM() { DrawLeader(plan, MName, LeaderOfMPlan); }

// ------------------------------------ a point carried to the front on its parallel
// The highest of a carried point's frontal projections, with its parallel.
const OnParallel& Highest(const CarriedPoint& c) {
    const OnParallel& other = c.frontal[1];
    return other.point != NoPoint && P[other.point].z < P[c.frontal[0].point].z ? other : c.frontal[0];
}

// The link from the parallel's end on the outline in the plan up to its
// highest level, and from the point's plan up to its highest frontal
// projection.
void ParallelLink(Pen pen, const CarriedPoint& c) { TwoViewLink(pen, plan, front, LeftEnd(Highest(c).parallel)); }
void PointLink(Pen pen, const CarriedPoint& c) { TwoViewLink(pen, plan, front, Highest(c).point); }

// The parallel's levels in the front, but on an edge of the body.
void ParallelLevels(const CarriedPoint& c) {
    for (const OnParallel& f : c.frontal)
        if (f.point != NoPoint && f.point != c.onEdge) ParallelLevel(c.pen, f.parallel);
}
// The rings where the parallel meets the outline: in the plan and at each
// frontal projection.
void ParallelRings(const CarriedPoint& c) {
    plan.Dots(RingPen, RingFill, {LeftEnd(c.frontal[0].parallel)}, OutlineRingRadius);
    for (const OnParallel& f : c.frontal)
        if (f.point != NoPoint) front.Dots(RingPen, RingFill, {LeftEnd(f.parallel)}, OutlineRingRadius);
}
// The rings of the point's frontal projections and of its plan.
void PointRings(const CarriedPoint& c) {
    for (const OnParallel& f : c.frontal)
        if (f.point != NoPoint) front.Dots(RingPen, RingFill, {f.point});
    plan.Dots(RingPen, RingFill, {c.frontal[0].point});
}

void ParallelStep(int k) {
    const CarriedPoint& c = Carried[k];
    ParallelLink(LinkLinePen, c);
    ParallelLevels(c);
    ParallelRings(c);
}

void PointFrontStep(int k) {
    const CarriedPoint& c = Carried[k];
    PointLink(LinkLinePen, c);
    for (const OnParallel& f : c.frontal)
        if (f.point == LedToItsName) DrawLeader(front, f.point, LeaderOf3OnBelly);
    PointRings(c);
    for (const NumberName& n : c.names)
        if (n.text) PointNumber(n);
}

// The links of the carried points [first, end) drawn white, last first.
void LinksErased(int first, int end) {
    for (int k = end - 1; k >= first; --k) {
        PointLink(ErasingPen, Carried[k]);
        ParallelLink(ErasingPen, Carried[k]);
    }
}

// What stands on the drawing after `found` points are carried to the
// front, drawn again after a white erase has cut through it: the body, the
// centre lines, the parallel through A, m' (once found), the parallels
// found so far and the rings and dots.
void RedrawStanding(int found) {
    BodyOutline();
    VaseCentreLines();
    ParallelLevel(ThickPen(Teal), ParallelThroughA);
    HalfParallelInPlan(ThickPen(Teal), ParallelThroughA);
    if (found > 0) plan.Line(ThickPen(Red), Point1OnEquator, Point4OnNeck);
    for (int k = 0; k < found; ++k)
        if (Carried[k].inPlan) HalfParallelInPlan(ThickPen(Olive), Carried[k].frontal[0].parallel);
    for (int k = 0; k < found; ++k) ParallelLevels(Carried[k]);
    for (int k = 0; k < found; ++k) ParallelRings(Carried[k]);
    for (int k = 0; k < found; ++k) PointRings(Carried[k]);
    DotsOfA();
}

// The frontal projections of the six points, and A''.
void FrontalRings() {
    front.Dots(RingPen, RingFill,
               {Point5AboveNeck, Point5BelowNeck, Point6AboveEquator, Point6BelowEquator, Point3OnTopEdge,
                Point3OnBelly, Point4OnNeck, Point2OnBase, Point2AboveEquator, Point1OnEquator});
    front.Dot(A, DarkBlue);
}

// The broken line through the frontal projections, top to bottom.
constexpr int BrokenLineOrder[] = {
    Point3OnTopEdge,    Point5AboveNeck,    Point4OnNeck,    Point5BelowNeck,    Point3OnBelly, A,
    Point2AboveEquator, Point6AboveEquator, Point1OnEquator, Point6BelowEquator, Point2OnBase};
void BrokenLineThrough(Pen pen) {
    std::array<Pt, std::size(BrokenLineOrder)> line;
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = front.Stored(BrokenLineOrder[i]);
    Select(pen);
    front.Path(line);
}
// The curve m'' through the samples of m.
void HalfMeridianFront(Pen pen) {
    Select(pen);
    front.Path(FrontOfHalfMeridian());
}

// ------------------------------------------------------------------ steps
void GivenVaseAndPointA() {
    SetCaption("    8.2  Построение  полумеридиана");
    BodyOutline();
    LeaderOfA();
    front.Dot(A, DarkBlue);
    VaseCentreLines();
    NameOnShelf(A, front, LeaderOfAFront, "A''");
    Text8_2Page1();
}

void ParallelOfA() {
    TwoViewLink(LinkLinePen, front, plan, LeftEnd(ParallelThroughA));
    ParallelLevel(ThickPen(Teal), ParallelThroughA);
    HalfParallelInPlan(ThickPen(Teal), ParallelThroughA);
    front.Dot(A, DarkBlue);
    front.Dots(RingPen, RingFill, {LeftEnd(ParallelThroughA)}, OutlineRingRadius);
    plan.Dots(RingPen, RingFill, {LeftEnd(ParallelThroughA)}, OutlineRingRadius);
    Text8_2Page2();
}

void PointAPlan() {
    TwoViewLink(LinkLinePen, front, plan, A);
    DrawLeader(plan, A, LeaderOfAPlan);
    DotsOfA();
    NameOnShelf(A, plan, LeaderOfAPlan, "A'");
}

void ParallelLinksErased() {
    TwoViewLink(ErasingPen, front, plan, LeftEnd(ParallelThroughA));
    TwoViewLink(ErasingPen, front, plan, A);
    RedrawStanding(0);
}

void HalfMeridianPlan() {
    LeaderOfM();
    plan.Line(ThickPen(Red), Point1OnEquator, Point4OnNeck);
    plan.Dot(A, DarkBlue);
    NameOnShelf(MName, plan, LeaderOfMPlan, "m'");
    Text8_2Page3();
}

void PointsOnMeridianPlan() {
    plan.Dots(RingPen, RingFill, {Point1OnEquator, Point2OnBase, Point3OnTopEdge, Point4OnNeck});
    PointNumber(PlanEndNumberHeight, Point1OnEquator, plan, 6, -3, "1'");
    PointNumber(PlanEndNumberHeight, Point4OnNeck, plan, -15, -14, "4'");
    PointNumber(PlanNumberHeight, Point2OnBase, plan, -6, 3, "2'");
    PointNumber(PlanNumberHeight, Point3OnTopEdge, plan, -17, -7, "3'");
}

void Parallel1() { ParallelStep(Point1); }
void Point1Front() { PointFrontStep(Point1); }
void Parallel2() { ParallelStep(Point2); }
void Point2Front() { PointFrontStep(Point2); }
void Parallel3() { ParallelStep(Point3); }
void Point3Front() { PointFrontStep(Point3); }
void Parallel4() { ParallelStep(Point4); }
void Point4Front() { PointFrontStep(Point4); }

void FirstLinksErased() {
    LinksErased(Point1, Point5);
    RedrawStanding(Point5);
}

// The parallel of a point found between two others, in the plan, and its
// plan's ring.
void ParallelInPlan(int k) {
    HalfParallelInPlan(ThickPen(Olive), Carried[k].frontal[0].parallel);
    plan.Dots(RingPen, RingFill, {Carried[k].frontal[0].point});
}

void Point5Plan() {
    ParallelInPlan(Point5);
    PointNumber(PlanNumberHeight, Name5At, plan, 13, -9, "5'");
}
void Parallel5() { ParallelStep(Point5); }
void Point5Front() { PointFrontStep(Point5); }

void Point6Plan() {
    ParallelInPlan(Point6);
    PointNumber(PlanNumberHeight, Point6AboveEquator, plan, -6, 3, "6'");
}
void Parallel6() { ParallelStep(Point6); }
void Point6Front() { PointFrontStep(Point6); }

void LaterLinksErased() {
    LinksErased(Point5, CarriedCount);
    RedrawStanding(CarriedCount);
    for (const NumberName& n : NamesOf2OnBase) PointNumber(n);
}

void BrokenLineThroughPoints() {
    BrokenLineThrough(ThickPen(Red));
    FrontalRings();
}

// The broken line wiped in white and what it crossed drawn again, the
// curve m'' through the points drawn in its place.
void BrokenLineWipedHalfMeridianFront() {
    BrokenLineThrough(ThickPen(White));
    RedrawStanding(CarriedCount);
    HalfMeridianFront(ThickPen(Red));
    FrontalRings();
    MeridianFrontName();
}

// The drawing's band wiped to its foot, and the result drawn clean on it.
void DrawingWipedCleanResult() {
    WhiteToBottomEdge(0, 0, DrawingBandRightX);
    LeaderOfM();
    BodyOutline();
    plan.Line(BodyPen, Point1OnEquator, Point4OnNeck);
    HalfMeridianFront(BodyPen);
    VaseCentreLines();
    DotsOfA();
    NameOnShelf(MName, plan, LeaderOfMPlan, "m'");
    MeridianFrontName();
    PointName(A, front, -26, -5, "A''");
    PointName(A, plan, -20, -3, "A'");
}

const StepRoutine Steps[] = {
    GivenVaseAndPointA,
    ParallelOfA,
    PointAPlan,
    ParallelLinksErased,
    HalfMeridianPlan,
    PointsOnMeridianPlan,
    Parallel1,
    Point1Front,
    Parallel2,
    Point2Front,
    Parallel3,
    Point3Front,
    Parallel4,
    Point4Front,
    FirstLinksErased,
    Point5Plan,
    Parallel5,
    Point5Front,
    Point6Plan,
    Parallel6,
    Point6Front,
    LaterLinksErased,
    BrokenLineThroughPoints,
    BrokenLineWipedHalfMeridianFront,
    DrawingWipedCleanResult,
};

}  // namespace

void Illustration8_2() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The numbers of the stages in blue, the text in black, one height.
constexpr Banded Body = FixedHeight(21.5);

const TextLine Page1Title[] = {{435, 40, "Задача:"}};
const TextLine Page1Lines[] = {
    {506, 40, "построить  полумеридиан"},
    {435, 63, "поверхности  вращения,  проходящий"},
    {435, 86, "через  заданную  точку  поверхности."},
};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Title,
                               .headingColour = BlueText};
MORLIN_PAGE("8.2", Page1);

const TextLine Page2Number[] = {{435, 116, "1)"}};
const TextLine Page2Lines[] = {
    {462, 117, "Находим  вторую  проекцию  точки"},
    {440, 140, "A  из  условия  её  принадлежности"},
    {440, 163, "параллели  поверхности."},
};
const PageDescription Page2 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .heading = Page2Number,
                               .headingColour = BlueText};
MORLIN_PAGE("8.2", Page2);

const TextLine Page3Numbers[] = {{435, 186, "2)"}, {435, 279, "3)"}};
// clang-format off
const TextLine Page3Lines[] = {
    {462, 187, "Строим  горизонтальную  проекцию"},
    {440, 210, "полумеридиана  m,  проходящего"},
    {440, 233, "через  точку  A,  –  радиальный"},
    {440, 256, "отрезок  m'  через  точку  A'."},
    {462, 280, "Выбрав  на  m'  точки  1',  2',  ...,"},
    {440, 303, "находим  с  помощью  соответствую-"},
    {440, 326, "щих  параллелей  их  фронтальные"},
    {440, 349, "проекции  1'',  2'',  ...,  через  ко-"},
    {440, 372, "торые  проходит  фронтальная  про-"},
    {440, 395, "екция  m''  искомого  полумеридиана."},
};
// clang-format on
const PageDescription Page3 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .heading = Page3Numbers,
                               .headingColour = BlueText};
MORLIN_PAGE("8.2", Page3);

}  // namespace

void Text8_2Page1() { PrintPage(Page1); }

// The rule over the first stage, from the pages' left margin to the edge,
// drawn through a view of the page's free points.
constexpr Pt Page2RuleStart = {435, 110};
const View page(DesignUnits);

void Text8_2Page2() {
    if (!PrintPage(Page2)) return;
    page.Line(ThinPen(DarkBlue), Page2RuleStart, WindowEdge::Right);
}

void Text8_2Page3() { PrintPage(Page3); }
