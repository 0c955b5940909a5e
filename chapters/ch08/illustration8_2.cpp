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

// The free points (levels and rings of the parallels, leaders) drawn in
// design units through the view d; the construction's points seen in the
// plan (x, y) and the front (x, z) views of the table below.
const View d(DesignUnits);

// The givens: the body's base, its belly arcs' radius and centres, its
// neck arcs' radius and height, the axis and the plan's centre, and the
// point A''.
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
// m'' bends one unit left of 3'' below the neck.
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

// The parallel through A'' meets the right belly arc at its radius.
const double RadiusOfParallelA = LevelCrossings({RightBellyCentreX, EquatorY}, RadiusOfBellyArc, AFrontY).b.x - AxisX;

// The construction's points: the body's outline in the frontal plane
// through the axis (the belly arcs' centres at the equator, the neck arcs'
// centres at the neck, the ends of the base and of the top edge), A, where
// m' is named, and the six points of m' carried to the front, each on its
// parallel (2, 3, 5 and 6 meet it twice in the front, on the base or above
// the equator, at the top edge or on the belly, above or below the neck or
// the equator); where 5' is named, level with it at 4''s x.  Then the
// samples of the half-meridian m through A, in space.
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
    SingleCount
};
// m'' in order, from the top edge down: 3'' there, MeridianSamplesOnAnArc
// - 1 samples along the left neck arc and 4'' (NeckArc); the arc mirrored
// about the neck, nearest first (NeckArcBelow); 3'' on the belly, bent
// BendLeftOf3Below left, A'' and 2'' above the equator, MeridianSamplesOnAnArc
// samples along the left belly arc and 1'' (BellyArc); the arc mirrored about
// the equator, nearest first (BellyArcBelow).
constexpr int ArcSamples = MeridianSamplesOnAnArc;
constexpr PointFamily NeckArc{SingleCount, ArcSamples + 1};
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

// The radii of the parallels of the equator (a given's), the base, the top edge and the
// neck, and of the parallels through 5' and 6'.
double RadiusOfEquatorParallel(const Table&) { return RadiusOfEquator; }
double RadiusOfBottom(const Table& t) { return (t[BaseRight].x - t[BaseLeft].x) / 2; }
double RadiusOfTopEdge(const Table& t) { return (t[TopRight].x - t[TopLeft].x) / 2; }
double RadiusOfNeck(const Table& t) { return (t[RightNeckCentre].x - RadiusOfNeckArc) - AxisX; }
// The distance of a point's plan from O: its parallel's radius.
double RadiusInPlan(Pt3 p) { return std::hypot(p.x - PlanCentreX, p.y - PlanCentreY); }
double RadiusOfParallel5(const Table& t) { return RadiusInPlan(t[Point5AboveNeck]); }
double RadiusOfParallel6(const Table& t) { return RadiusInPlan(t[Point6AboveEquator]); }

// The height of a circle's upper half at x (its centre's height where x
// misses the circle).
double UpperArcY(Pt centre, double r, double x) {
    const double off = x - centre.x;
    return centre.y - ClampedRoot(r * r - off * off);
}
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
// their parallels.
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
    const double aPlanY = PlanCentreY + HalfChordAt(RadiusOfParallelA, AFrontX - AxisX);
    p[A] = {AFrontX, aPlanY, AFrontY};
    const double slopeOfM = Slope({PlanCentreX, PlanCentreY}, {AFrontX, aPlanY});
    const Pt point1 = PointOnRay(slopeOfM, RadiusOfEquator), point4 = PointOnRay(slopeOfM, RadiusOfNeck(p));
    const Pt point3 = PointOnRay(slopeOfM, RadiusOfTopEdge(p)), point2 = PointOnRay(slopeOfM, RadiusOfBottom(p));
    p[Point1OnEquator] = {point1.x, point1.y, EquatorY};
    p[Point4OnNeck] = {point4.x, point4.y, NeckY};
    const Pt mName = PointAt(point1, point4, ShareOfMNameFrom1);
    p[MName] = {mName.x, mName.y};
    // 2'' on the base and mirrored above the equator.
    p[Point2OnBase] = {point2.x, point2.y, BaseY};
    p[Point2AboveEquator] = MirroredAbout(EquatorY, p[Point2OnBase]);
    // 3'' at the top edge and on the belly below the top edge's parallel.
    p[Point3OnTopEdge] = {point3.x, point3.y, TopEdgeY};
    p[Point3OnBelly] = {point3.x, point3.y, UpperArcY(rightBelly, RadiusOfBellyArc, AxisX + RadiusOfTopEdge(p))};
    // 5' between 4' and 3', its parallel on the neck above and below.
    const Pt point5 = PointAt(point4, point3, ShareOf5From4);
    p[Point5AboveNeck] = {point5.x, point5.y};
    p[Point5AboveNeck].z = UpperArcY({leftNeckX, NeckY}, RadiusOfNeckArc, AxisX - RadiusInPlan(p[Point5AboveNeck]));
    p[Point5BelowNeck] = MirroredAbout(NeckY, p[Point5AboveNeck]);
    // 6' halfway between 1' and 2', its parallel on the belly.
    const Pt point6 = Midpoint(point1, point2);
    p[Point6AboveEquator] = {point6.x, point6.y};
    p[Point6AboveEquator].z = UpperArcY(leftBelly, RadiusOfBellyArc, AxisX - RadiusInPlan(p[Point6AboveEquator]));
    p[Point6BelowEquator] = MirroredAbout(EquatorY, p[Point6AboveEquator]);
    p[Name5At] = {point4.x, point5.y};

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
// The point of a parallel of radius r on the body's left outline, at height
// z in the front (or at the plan's centre line).
Pt LeftOutlineAt(double r, double z) { return {AxisX - r, z}; }

// m'' as the front shows its samples.
std::array<Pt, FrontalHalfMeridianCount> FrontOfHalfMeridian() {
    std::array<Pt, FrontalHalfMeridianCount> m;
    for (int k = 0; k < HalfMeridian.count; ++k) m[k] = front.Stored(HalfMeridian(k));
    return m;
}

}  // namespace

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
// parallel's radius (of the table) and pen, its frontal projections (the
// second NoPoint where it meets the parallel once), the one on an edge of
// the body whose level is drawn already (NoPoint if none), whether the
// parallel is drawn in the plan too, and the names of the frontal
// projections.
constexpr int NoPoint = -1;
struct CarriedPoint {
    double (*radius)(const Table&);
    Pen pen;
    int frontal[2];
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
    {.radius = RadiusOfEquatorParallel,
     .pen = ThickPen(DarkBlue),
     .frontal = {Point1OnEquator, NoPoint},
     .names = {{CarriedNameHeight, Point1OnEquator, 5, 2, "1''"}}},
    {.radius = RadiusOfBottom,
     .pen = ThinPen(DarkBlue),
     .frontal = {Point2OnBase, Point2AboveEquator},
     .onEdge = Point2OnBase,
     .names = {{CarriedNameHeight, Point2AboveEquator, 9, 1, "2''"}, NamesOf2OnBase[0], NamesOf2OnBase[1]}},
    {.radius = RadiusOfTopEdge,
     .pen = ThinPen(DarkBlue),
     .frontal = {Point3OnTopEdge, Point3OnBelly},
     .onEdge = Point3OnTopEdge,
     .names = {{CarriedNameHeight, Point3OnTopEdge, -3, -18, "3''"},
               {CarriedNameHeight, Point3OnBelly, 44, -63, "3''"},
               {LedIndexHeight, Point3OnBelly, 51, -55, "1"}}},
    {.radius = RadiusOfNeck,
     .pen = ThickPen(DarkBlue),
     .frontal = {Point4OnNeck, NoPoint},
     .names = {{CarriedNameHeight, Point4OnNeck, -18, 2, "4''"}}},
    {.radius = RadiusOfParallel5,
     .pen = ThickPen(Olive),
     .frontal = {Point5AboveNeck, Point5BelowNeck},
     .inPlan = true,
     .names = {{CarriedNameHeight, Point5AboveNeck, -17, 2, "5''"},
               {CarriedNameHeight, Point5BelowNeck, -17, 1, "5''"},
               {IndexHeight, Point5BelowNeck, -10, 8, "1"}}},
    {.radius = RadiusOfParallel6,
     .pen = ThickPen(Olive),
     .frontal = {Point6AboveEquator, Point6BelowEquator},
     .inPlan = true,
     .names = {{CarriedNameHeight, Point6AboveEquator, -17, 2, "6''"},
               {CarriedNameHeight, Point6BelowEquator, -21, 1, "6''"},
               {IndexHeight, Point6BelowEquator, -14, 8, "1"}}},
};
// 3'' on the belly is named at the end of a leader.
constexpr int LedToItsName = Point3OnBelly;

// The seen half of the parallel of radius r in the plan, about O.
void HalfParallelInPlan(double r) { d.Arc({PlanCentreX, PlanCentreY}, r, 0, 0, SecondToFirst); }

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

// The level line of the parallel of radius r at height z, right end first.
void ParallelLevel(double r, double z) { d.Line(Pt{AxisX + r, z}, Pt{AxisX - r, z}); }

// The outline of the body, its edges and the three parallels of the top
// view, in the body's pen.
constexpr Pen BodyPen = ThickPen(DarkBlue);
void BodyOutline() {
    Select(BodyPen);
    d.Arc(front.Stored(RightBellyCentre), RadiusOfBellyArc, front.Slope(RightBellyCentre, BaseRight),
          front.Slope(RightBellyCentre, RightNeckCentre), FirstToFirst);
    d.Arc(front.Stored(LeftBellyCentre), RadiusOfBellyArc, front.Slope(LeftBellyCentre, LeftNeckCentre),
          front.Slope(LeftBellyCentre, BaseLeft), SecondToSecond);
    d.Arc(front.Stored(RightNeckCentre), RadiusOfNeckArc, front.Slope(RightNeckCentre, TopRight),
          front.Slope(RightBellyCentre, RightNeckCentre), SecondToSecond);
    d.Arc(front.Stored(LeftNeckCentre), RadiusOfNeckArc, front.Slope(LeftBellyCentre, LeftNeckCentre),
          front.Slope(LeftNeckCentre, TopLeft), FirstToFirst);
    d.Line(front.Stored(BaseRight), front.Stored(BaseLeft));
    d.Line(front.Stored(TopLeft), front.Stored(TopRight));
    HalfParallelInPlan(RadiusOfEquator);
    HalfParallelInPlan(RadiusOfTopEdge(P));
    HalfParallelInPlan(RadiusOfNeck(P));
}

// The hidden bottom circle and the centre lines.
void VaseCentreLines() {
    const Pt o = {PlanCentreX, PlanCentreY};
    Select(DashedPen(Blue));
    HalfParallelInPlan(RadiusOfBottom(P));
    Select(CentrePen);
    d.Line(o, Pt{AxisX - RadiusOfEquator - PlanLevelOverhang, PlanCentreY});
    d.Line(o, Pt{AxisX + RadiusOfEquator + PlanLevelOverhang, PlanCentreY});
    d.Line(Pt{AxisX, BaseY + AxisBelowBase}, Pt{AxisX, TopEdgeY - AxisAboveTopEdge});
    d.Line(Pt{AxisX, PlanCentreY - PlanUprightAboveCentre},
           Pt{AxisX, PlanCentreY + RadiusOfEquator + PlanUprightBelowEquator});
}

// A's two projections, dotted.
void DotsOfA() { d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {plan.Stored(A), front.Stored(A)}); }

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
void DrawLeader(Pt p, const Leader& l) { LeaderToShelf(d, p, l.elbowDx, l.elbowDy, l.shelfEndDx); }
// The name of a point of a table on its leader's shelf.
void NameOnShelf(int i, const View& view, const Leader& l, const char* text) {
    const Pt at = {std::min(l.elbowDx, l.shelfEndDx) + l.nameAlong, l.elbowDy - ShelfNameRise};
    PointName(i, view, at.x, at.y, text);
}
void LeaderOfA() { DrawLeader(front.Stored(A), LeaderOfAFront); }
void LeaderOfM() { DrawLeader(plan.Stored(MName), LeaderOfMPlan); }

// ------------------------------------ a point carried to the front on its parallel
// The highest of a carried point's frontal projections.
double HighestFront(const CarriedPoint& c) {
    double z = P[c.frontal[0]].z;
    if (c.frontal[1] != NoPoint && P[c.frontal[1]].z < z) z = P[c.frontal[1]].z;
    return z;
}

// The link from the parallel's outline in the plan up to its highest level,
// and from the point's plan up to its highest frontal projection.
void ParallelLink(const CarriedPoint& c) {
    const double r = c.radius(P);
    d.Line(LeftOutlineAt(r, PlanCentreY), LeftOutlineAt(r, HighestFront(c)));
}
void PointLink(const CarriedPoint& c) {
    const Pt p = plan.Stored(c.frontal[0]);
    d.Line(p, Pt{p.x, HighestFront(c)});
}

// The parallel's levels in the front, but on an edge of the body.
void ParallelLevels(const CarriedPoint& c) {
    const double r = c.radius(P);
    Select(c.pen);
    for (int i : c.frontal)
        if (i != NoPoint && i != c.onEdge) ParallelLevel(r, P[i].z);
}
// The rings where the parallel meets the outline: in the plan and at each
// frontal projection.
void ParallelRings(const CarriedPoint& c) {
    const double r = c.radius(P);
    d.Dots(RingPen, RingFill, {LeftOutlineAt(r, PlanCentreY)}, OutlineRingRadius);
    for (int i : c.frontal)
        if (i != NoPoint) d.Dots(RingPen, RingFill, {LeftOutlineAt(r, P[i].z)}, OutlineRingRadius);
}
// The rings of the point's frontal projections and of its plan.
void PointRings(const CarriedPoint& c) {
    for (int i : c.frontal)
        if (i != NoPoint) front.Dots(RingPen, RingFill, {i});
    plan.Dots(RingPen, RingFill, {c.frontal[0]});
}

void ParallelStep(int k) {
    const CarriedPoint& c = Carried[k];
    Select(LinkLinePen);
    ParallelLink(c);
    ParallelLevels(c);
    ParallelRings(c);
}

void PointFrontStep(int k) {
    const CarriedPoint& c = Carried[k];
    Select(LinkLinePen);
    PointLink(c);
    for (int i : c.frontal)
        if (i == LedToItsName) DrawLeader(front.Stored(i), LeaderOf3OnBelly);
    PointRings(c);
    for (const NumberName& n : c.names)
        if (n.text) PointNumber(n);
}

// The links of the carried points [first, end) drawn white, last first.
void LinksErased(int first, int end) {
    Select(ThinPen(White));
    for (int k = end - 1; k >= first; --k) {
        PointLink(Carried[k]);
        ParallelLink(Carried[k]);
    }
}

// What stands on the drawing after `found` points are carried to the
// front, drawn again after a white erase has cut through it: the body, the
// centre lines, the parallel through A, m' (once found), the parallels
// found so far and the rings and dots.
void RedrawStanding(int found) {
    BodyOutline();
    VaseCentreLines();
    Select(ThickPen(Teal));
    ParallelLevel(RadiusOfParallelA, AFrontY);
    HalfParallelInPlan(RadiusOfParallelA);
    if (found > 0) plan.Line(ThickPen(Red), Point1OnEquator, Point4OnNeck);
    for (int k = 0; k < found; ++k)
        if (Carried[k].inPlan) {
            Select(ThickPen(Olive));
            HalfParallelInPlan(Carried[k].radius(P));
        }
    for (int k = 0; k < found; ++k) ParallelLevels(Carried[k]);
    for (int k = 0; k < found; ++k) ParallelRings(Carried[k]);
    for (int k = 0; k < found; ++k) PointRings(Carried[k]);
    for (int k = 0; k < found; ++k) plan.Dots(RingPen, RingFill, {Carried[k].frontal[0]});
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
void BrokenLineThrough() {
    std::array<Pt, std::size(BrokenLineOrder)> line;
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = front.Stored(BrokenLineOrder[i]);
    d.PointPath(line);
}

// ------------------------------------------------------------------ steps
void GivenVaseAndPointA() {
    SetCaption("    8.2  Построение  полумеридиана");
    SelectTextColour(BlackText);
    BodyOutline();
    LeaderOfA();
    front.Dot(A, DarkBlue);
    VaseCentreLines();
    NameOnShelf(A, front, LeaderOfAFront, "A''");
    Text8_2Page1();
}

void ParallelOfA() {
    d.Line(LinkLinePen, LeftOutlineAt(RadiusOfParallelA, AFrontY), LeftOutlineAt(RadiusOfParallelA, PlanCentreY));
    Select(ThickPen(Teal));
    ParallelLevel(RadiusOfParallelA, AFrontY);
    HalfParallelInPlan(RadiusOfParallelA);
    front.Dot(A, DarkBlue);
    d.Dots(RingPen, RingFill,
           {LeftOutlineAt(RadiusOfParallelA, AFrontY), LeftOutlineAt(RadiusOfParallelA, PlanCentreY)},
           OutlineRingRadius);
    Text8_2Page2();
}

void PointAPlan() {
    Select(LinkLinePen);
    d.Line(front.Stored(A), plan.Stored(A));
    DrawLeader(plan.Stored(A), LeaderOfAPlan);
    DotsOfA();
    NameOnShelf(A, plan, LeaderOfAPlan, "A'");
}

void ParallelLinksErased() {
    Select(ThinPen(White));
    d.Line(LeftOutlineAt(RadiusOfParallelA, AFrontY), LeftOutlineAt(RadiusOfParallelA, PlanCentreY));
    d.Line(front.Stored(A), plan.Stored(A));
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
    Select(ThickPen(Olive));
    HalfParallelInPlan(Carried[k].radius(P));
    plan.Dots(RingPen, RingFill, {Carried[k].frontal[0]});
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
    Select(ThickPen(Red));
    BrokenLineThrough();
    FrontalRings();
}

// The broken line wiped in white and what it crossed drawn again, the
// curve m'' through the points drawn in its place.
void BrokenLineWipedHalfMeridianFront() {
    Select(ThickPen(White));
    BrokenLineThrough();
    RedrawStanding(CarriedCount);
    Select(ThickPen(Red));
    d.PointPath(FrontalHalfMeridian);
    FrontalRings();
    MeridianFrontName();
}

// The drawing's band wiped to its foot, and the result drawn clean on it.
void DrawingWipedCleanResult() {
    WhiteToBottomEdge(0, 0, DrawingBandRightX);
    LeaderOfM();
    BodyOutline();
    plan.Line(BodyPen, Point1OnEquator, Point4OnNeck);
    d.PointPath(FrontalHalfMeridian);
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

// The rule over the first stage, from the pages' left margin to the edge.
constexpr Pt Page2RuleStart = {435, 110};

void Text8_2Page2() {
    if (!PrintPage(Page2)) return;
    d.Line(ThinPen(DarkBlue), Page2RuleStart, WindowEdge::Right);
}

void Text8_2Page3() { PrintPage(Page3); }
