// Exercise 8.18: the small two-view drawings of questions 2, 4 and 5 (drawing
// k in answer box k wherever the layout has put that box), the hyperbolic
// paraboloid on a cube of question 3 and the turned part of question 6.
//
// Everything is in design units.  A drawing in an answer box gives its
// points in space in box units (x from the box's left edge, y and z down
// from the box's middle): the horizontal view shows (x, y) below the
// middle, the frontal view (x, z) above it.  Each drawing names its givens
// first and computes its points into a table of its own, points in space in
// design units (AnswerBox::InSpace) seen through the drawing's plan and
// front views; the cube and the turned part stand in the question's frame,
// placed from the exercise's top.
#include <cmath>
#include <iterator>

#include "chapters/ch08/exercise8_18.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// Free points of the drawings in their answer boxes, in design units.
const View sheet(DesignUnits);

// The outlines and hidden lines of the drawings; their centre lines are the
// chapter's CentrePen.
constexpr Pen Outline = ThickPen(Black);
constexpr Pen Hidden = DashedPen(Black);

// How far a circle's centre lines overhang it, and a body's axis its outline.
constexpr double CentreLineOverhang = 6;
constexpr double AxisOverhang = 8;

// The directions from a circle's centre on the screen that bound its halves
// and quarters (the kit's arcs run counterclockwise from one to the other).
constexpr Pt Up = {0, -1};
constexpr Pt Down = {0, 1};
constexpr Pt Leftward = {-1, 0};
constexpr Pt Rightward = {1, 0};

// An answer box: its left edge and its middle, where a drawing stands.  A
// drawing's givens are points in space in box units, (x, y, z) from the
// box's left edge and down from its middle; InSpace takes one to the
// drawing's table, in design units, and InFront a point of the frontal
// view given in box units (x, z) to its place there.
struct AnswerBox {
    double left, middle;
    Pt3 InSpace(Pt3 p) const { return {left + p.x, middle + p.y, middle + p.z}; }
    Pt InFront(Pt xz) const { return {left + xz.x, middle + xz.y}; }
};
// A point in space in design units in the horizontal and the frontal view.
constexpr Pt PlanOf(Pt3 p) { return ProjectionOf(p, Projection::Plan); }
constexpr Pt FrontOf(Pt3 p) { return ProjectionOf(p, Projection::Front); }
// The point in space at height z whose horizontal view is `plan`.
constexpr Pt3 AtHeight(Pt plan, double z) { return {plan.x, plan.y, z}; }
// The depth of a point of a line on a surface, a line that only the
// frontal view shows: the near one of the surface's points over that point
// of the frontal view, on the surface's circle of radius r about depth
// centreY that passes over it (a cylinder's or a cone's parallel, a torus's
// tube section), offCentre from the circle's centre.
double NearDepth(double centreY, double r, double offCentre) { return centreY + HalfChordAt(r, offCentre); }

// A base circle of radius r about c in the horizontal view, part of it in
// sight: the arc counterclockwise from the ray to `drawnFrom` to the ray to
// `drawnTo` drawn as outline, the rest hidden.
void BaseCircleInPartSeen(Pt c, double r, Pt drawnFrom, Pt drawnTo) {
    sheet.Arc(Outline, c, r, drawnFrom, drawnTo);
    sheet.Arc(Hidden, c, r, drawnTo, drawnFrom);
}

// The horizontal view of a level tube of radius r between the circles about
// `left` and `right`: the outer half of each circle drawn and its inner half
// hidden, and the two level lines joining the circles drawn as outline.
void LevelTubePlan(Pt left, Pt right, double r) {
    BaseCircleInPartSeen(left, r, left + Up, left + Down);
    BaseCircleInPartSeen(right, r, right + Down, right + Up);
    sheet.Line(Outline, left - Pt{0, r}, right - Pt{0, r});
    sheet.Line(Outline, left + Pt{0, r}, right + Pt{0, r});
}

// A centre line across a circle of radius r about c, level or upright,
// overhanging it by `over`.
void LevelCentreLine(Pt c, double r, double over) { sheet.Line(CentrePen, c - Pt{r + over, 0}, c + Pt{r + over, 0}); }
void UprightCentreLine(Pt c, double r, double over) { sheet.Line(CentrePen, c - Pt{0, r + over}, c + Pt{0, r + over}); }
// The two centre lines of a circle.
void CircleCentreLines(Pt c, double r) {
    sheet.CentreLines(CentrePen, c, r + CentreLineOverhang, r + CentreLineOverhang);
}
// A thin cross of half-size h.
void ThinCross(Pt c, double h) {
    sheet.Line(ThinPen(Black), c - Pt{h, 0}, c + Pt{h, 0});
    sheet.Line(ThinPen(Black), c - Pt{0, h}, c + Pt{0, h});
}
// An equal-length mark: the thin stroke of half-length h through p
// perpendicular to the line of slope k (not level) that it marks.
void MarkAcross(Pt p, double k, double h) {
    const Crossings ends = PointsAlong(p, -1 / k, h);
    sheet.Line(ThinPen(Black), ends.a, ends.b);
}
// A line on a surface of question 5 in the frontal view: its two pieces
// from entry `start` to `bend` and on to `end` in outline, with the small
// white marks of its ends and its bend.
void LineOnSurface(const View& front, int start, int bend, int end) {
    front.Path(Outline, {start, bend, end});
    front.Dots(ThinPen(Black), ColorBrush(White), {start, bend, end});
}

// The letters of A's projections, Times italic.
constexpr double LetterHeight = 18;

// Where a drawing of question 4 sets the names of A's projections, from
// each projection.
struct ALabelOffsets {
    Pt front, plan;
};
// The point A of question 4 (in design units): its two projections, the
// link between them, their marks and labels at the drawing's offsets.
void PointAViews(Pt3 a, const ALabelOffsets& labels) {
    const Pt f = FrontOf(a), h = PlanOf(a);
    sheet.Line(ThinPen(Black), f, h);
    sheet.Dots(ThinPen(Black), ColorBrush(White), {f, h});
    SelectTextColour(BlackText);
    sheet.Labels(LetterHeight, Times, Italic,
                 {{f, labels.front.x, labels.front.y, "A''"}, {h, labels.plan.x, labels.plan.y, "A'"}});
}

// The centre lines of a body between two circles level with each other in
// the horizontal view: the axis's line from beyond the left circle (radius
// leftR) to beyond the right one (rightR), and an upright centre line
// across each circle, overhanging it by `uprightOverhang`.
void LevelAxisCentreLines(Pt left, double leftR, Pt right, double rightR, double uprightOverhang) {
    sheet.Line(CentrePen, left - Pt{leftR + AxisOverhang, 0}, right + Pt{rightR + AxisOverhang, 0});
    UprightCentreLine(left, leftR, uprightOverhang);
    UprightCentreLine(right, rightR, uprightOverhang);
}

// The ends of a level base's diameter parallel to the frontal plane, in the
// drawing's table: the base's centre in box units `half` to either side.
void SetDiameterEnds(AnswerBox box, auto& table, int left, int right, Pt3 centre, double half) {
    const Pt3 across = {half, 0, 0};
    table[left] = box.InSpace(centre - across);
    table[right] = box.InSpace(centre + across);
}

// An oblique circular cylinder with horizontal bases (questions 2 and 5):
// the centres of its lower and upper bases, level with each other in the
// horizontal view, and their radius, in box units.
struct ObliqueCylinderGivens {
    Pt3 lowerCentre, upperCentre;
    double radius;
};
namespace oblique_cylinder {
// The bases' centres and the ends of their diameters parallel to the
// frontal plane, which bound the frontal view's parallelogram; and the line
// on the surface of question 5: a level piece from PieceStart to Bend, then
// one along the generator through Bend to PieceEnd.
enum : int {
    LowerCentre,
    UpperCentre,
    LowerLeft,
    LowerRight,
    UpperLeft,
    UpperRight,
    PieceStart,
    Bend,
    PieceEnd,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

void Construct(AnswerBox box, const ObliqueCylinderGivens& g) {
    P[LowerCentre] = box.InSpace(g.lowerCentre);
    P[UpperCentre] = box.InSpace(g.upperCentre);
    SetDiameterEnds(box, P, LowerLeft, LowerRight, g.lowerCentre, g.radius);
    SetDiameterEnds(box, P, UpperLeft, UpperRight, g.upperCentre, g.radius);
}

// In the horizontal view the left half of the lower circle and the right
// half of the upper one are joined by the outline, the other halves hidden;
// the frontal view is the parallelogram with its axis.
void Draw(double r) {
    const Pt lower = plan.Stored(LowerCentre), upper = plan.Stored(UpperCentre);
    LevelAxisCentreLines(lower, r, upper, r, AxisOverhang);
    LevelTubePlan(lower, upper, r);
    front.Path(Outline, {LowerLeft, LowerRight, UpperRight, UpperLeft, LowerLeft});
    front.Line(CentrePen, LowerCentre, UpperCentre);
}
}  // namespace oblique_cylinder

// ---------------------------------------------------------------- question 2
void Q2Cylinder(AnswerBox box) {
    constexpr ObliqueCylinderGivens Cylinder = {
        .lowerCentre = {65, 50, 0}, .upperCentre = {175, 50, -80}, .radius = 35};
    oblique_cylinder::Construct(box, Cylinder);
    oblique_cylinder::Draw(Cylinder.radius);
}

// Half a torus whose axis is perpendicular to the frontal plane: its upper
// half in the frontal view, the tube from above in the horizontal view.
namespace half_torus {
// The givens: the centre, the radii of the centre circle and of the tube,
// and how far the axis overhangs both views.  The frontal view's inner
// outline is drawn InnerOutlineAllowance outside the tube's inner side, as
// the figure draws it.
constexpr Pt3 Centre = {122, 50, 0};
constexpr double CircleRadius = 50;
constexpr double TubeRadius = 33;
constexpr double AxisEndOverhang = 5;
constexpr double InnerOutlineAllowance = 2;
constexpr double OuterRadius = CircleRadius + TubeRadius;
constexpr double InnerOutlineRadius = CircleRadius - TubeRadius + InnerOutlineAllowance;

// The centre, and the centres of the tube's sections in the plane of the
// axis, seen as the two circles of the horizontal view; the ends of the
// upright centre line through both views, from below the horizontal view's
// tube to above the frontal outline.
enum : int { TorusCentre, LeftSection, RightSection, CentreLineBottom, CentreLineTop, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

void Construct(AnswerBox box) {
    P[TorusCentre] = box.InSpace(Centre);
    SetDiameterEnds(box, P, LeftSection, RightSection, Centre, CircleRadius);
    P[CentreLineBottom] = P[TorusCentre] + Pt3{0, TubeRadius + AxisEndOverhang, 0};
    P[CentreLineTop] = P[TorusCentre] - Pt3{0, 0, OuterRadius + AxisEndOverhang};
}
}  // namespace half_torus

void Q2Torus(AnswerBox box) {
    using namespace half_torus;
    Construct(box);
    const double r = TubeRadius;
    const Pt o = front.Stored(TorusCentre);
    const Pt left = plan.Stored(LeftSection), right = plan.Stored(RightSection);
    LevelAxisCentreLines(left, r, right, r, CentreLineOverhang);
    LevelCentreLine(o, OuterRadius, AxisOverhang);
    LineBetweenViews(CentrePen, plan, CentreLineBottom, front, CentreLineTop);
    // The upper halves of the centre circle and of the outer and inner
    // outlines.
    sheet.Arc(CentrePen, o, CircleRadius, o + Rightward, o + Leftward);
    sheet.Arc(Outline, o, OuterRadius, o + Rightward, o + Leftward);
    sheet.Arc(Outline, o, InnerOutlineRadius, o + Rightward, o + Leftward);
    LevelTubePlan(left, right, r);
}

// A right circular cone whose axis is parallel to the frontal plane and
// inclined: its base seen edge-on in the frontal view, an ellipse with the
// two contour generators in the horizontal view.
namespace inclined_cone {
// The givens: the ends of the base's diameter parallel to the frontal
// plane (on the axis's line in the horizontal view), the slope of the
// frontal view's generator from the left end to the apex, how far the
// axis overhangs, and the equal-length marks: one across the middle of
// the base's right half, one on the upper half of the ellipse's upright
// axis (the radius), PlanMarkBelowTop below the ellipse's top (a little
// above that half's middle, where the drawing sets it), rising
// PlanMarkHalfRise to either side.
constexpr Pt3 BaseLeftEnd = {70, 48, -12};
constexpr Pt3 BaseRightEnd = {110, 48, -87};
constexpr double GeneratorSlope = 3.0 / 20;
constexpr double ConeAxisOverhang = 5;
constexpr double MarkHalfLength = 5;
constexpr double PlanMarkBelowTop = 20;
constexpr double PlanMarkHalfRise = 2.5;

// The ends and the centre of the base's diameter, the apex on the
// perpendicular to the diameter through its centre, all on the axis's level
// line in the horizontal view; the feet of the two contour generators on
// the base, where the tangents from the apex's horizontal view touch the
// base's ellipse (the apex lies outside it); the middle of the base's right
// half, where the frontal view's mark crosses it; the ends of the axis's
// centre line in the frontal view and in the horizontal one, and of the
// plan's mark.
enum : int {
    BaseLeft,
    BaseRight,
    BaseCentre,
    Apex,
    ContourFoot,
    MirroredContourFoot,
    RightHalfMiddle,
    AxisBelowBase,
    AxisBeyondApex,
    PlanAxisLeft,
    PlanAxisRight,
    PlanMarkStart,
    PlanMarkEnd,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The base's radius, and the half axis across of its ellipse in the
// horizontal view (the ellipse's upright half axis is the radius).
double BaseRadius() { return Distance(front.Stored(BaseLeft), front.Stored(BaseRight)) / 2; }
double HalfAcross() { return (P[BaseRight].x - P[BaseLeft].x) / 2; }

void Construct(AnswerBox box) {
    P[BaseLeft] = box.InSpace(BaseLeftEnd);
    P[BaseRight] = box.InSpace(BaseRightEnd);
    const Pt baseLeft = front.Stored(BaseLeft), baseRight = front.Stored(BaseRight);
    const double axisPlanY = P[BaseLeft].y;
    const Pt centre = Midpoint(baseLeft, baseRight);
    const Pt apex = Meet(centre, -1 / Slope(baseLeft, baseRight), baseLeft, GeneratorSlope);
    P[BaseCentre] = {centre.x, axisPlanY, centre.y};
    P[Apex] = {apex.x, axisPlanY, apex.y};
    const Crossings feet = EllipseTangentsFromPoint(plan.Stored(BaseCentre), HalfAcross(), BaseRadius(),
                                                    plan.Stored(Apex));
    // Each foot is the base's point over its plan: on the base's edge-on
    // line in the frontal view.
    auto onBase = [&](Pt foot) { return AtHeight(foot, PointAtX(baseLeft, Slope(baseLeft, baseRight), foot.x).y); };
    P[ContourFoot] = onBase(feet.a);
    P[MirroredContourFoot] = onBase(MirrorInLevel(feet.a, axisPlanY));
    P[RightHalfMiddle] = FromProjection(Midpoint(centre, baseRight), Projection::Front, axisPlanY);
    const Pt along = (apex - centre) / Distance(apex, centre);
    P[AxisBelowBase] = FromProjection(centre - ConeAxisOverhang * along, Projection::Front, axisPlanY);
    P[AxisBeyondApex] = FromProjection(apex + ConeAxisOverhang * along, Projection::Front, axisPlanY);
    P[PlanAxisLeft] = P[BaseLeft] - Pt3{AxisOverhang, 0, 0};
    P[PlanAxisRight] = P[Apex] + Pt3{AxisOverhang, 0, 0};
    const Pt planMark = {centre.x, axisPlanY - BaseRadius() + PlanMarkBelowTop};
    P[PlanMarkStart] = AtHeight(planMark + Pt{-MarkHalfLength, PlanMarkHalfRise}, centre.y);
    P[PlanMarkEnd] = AtHeight(planMark + Pt{MarkHalfLength, -PlanMarkHalfRise}, centre.y);
}
}  // namespace inclined_cone

void Q2Cone(AnswerBox box) {
    using namespace inclined_cone;
    Construct(box);
    // Centre lines: the axis, the horizontal view's axis line and the
    // vertical through the ellipse's centre.
    front.Line(CentrePen, AxisBelowBase, AxisBeyondApex);
    plan.Line(CentrePen, PlanAxisLeft, PlanAxisRight);
    UprightCentreLine(plan.Stored(BaseCentre), BaseRadius(), CentreLineOverhang);
    // Link lines and the equal-length marks of the base's halves.
    for (const int i : {BaseLeft, BaseRight, Apex}) LineBetweenViews(ThinPen(Black), front, i, plan, i);
    MarkAcross(front.Stored(RightHalfMiddle), front.Slope(BaseLeft, BaseRight), MarkHalfLength);
    plan.Line(ThinPen(Black), PlanMarkStart, PlanMarkEnd);
    // The outline.
    front.Path(Outline, {BaseLeft, BaseRight, Apex, BaseLeft});
    sheet.Ellipse(Outline, plan.Stored(BaseCentre), HalfAcross(), BaseRadius());
    plan.Line(Outline, Apex, ContourFoot);
    plan.Line(Outline, Apex, MirroredContourFoot);
}

// An oblique truncated cone with horizontal circular bases.
namespace truncated_cone {
// The givens: the centres of the lower and the upper base and their radii.
// The horizontal view's outer tangents are drawn at the slope of the
// difference of the radii over the distance of the centres (a little less
// steep than the true common tangents), each touching each circle where the
// circle's own tangent has that slope: the upper one up the page, the lower
// one its mirror image in the line of centres, but for its end on the small
// circle, drawn LowerTangentRise above the mirror image, as the figure
// draws it.
constexpr Pt3 LowerCentreGiven = {75, 47, -5};
constexpr Pt3 UpperCentreGiven = {180, 47, -87};
constexpr double LowerRadius = 40;
constexpr double UpperRadius = 25;
constexpr double LowerTangentRise = 0.5;
constexpr double TangentSlope = (LowerRadius - UpperRadius) / (UpperCentreGiven.x - LowerCentreGiven.x);

// The bases' centres and the ends of their diameters parallel to the
// frontal plane; the ends of the upper and the lower outer tangent on the
// large (lower) and the small (upper) base.
enum : int {
    LowerCentre,
    UpperCentre,
    LowerLeft,
    LowerRight,
    UpperLeft,
    UpperRight,
    UpperOnLarge,
    UpperOnSmall,
    LowerOnLarge,
    LowerOnSmall,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

void Construct(AnswerBox box) {
    P[LowerCentre] = box.InSpace(LowerCentreGiven);
    P[UpperCentre] = box.InSpace(UpperCentreGiven);
    SetDiameterEnds(box, P, LowerLeft, LowerRight, LowerCentreGiven, LowerRadius);
    SetDiameterEnds(box, P, UpperLeft, UpperRight, UpperCentreGiven, UpperRadius);
    const Pt3 lower = P[LowerCentre], upper = P[UpperCentre];
    const Pt upperOnLarge = EllipsePointsWithSlope(PlanOf(lower), LowerRadius, LowerRadius, TangentSlope).a;
    const Pt upperOnSmall = EllipsePointsWithSlope(PlanOf(upper), UpperRadius, UpperRadius, TangentSlope).a;
    P[UpperOnLarge] = AtHeight(upperOnLarge, lower.z);
    P[UpperOnSmall] = AtHeight(upperOnSmall, upper.z);
    P[LowerOnLarge] = AtHeight(MirrorInLevel(upperOnLarge, lower.y), lower.z);
    P[LowerOnSmall] = AtHeight(MirrorInLevel(upperOnSmall, upper.y) - Pt{0, LowerTangentRise}, upper.z);
}
}  // namespace truncated_cone

void Q2TruncatedCone(AnswerBox box) {
    using namespace truncated_cone;
    Construct(box);
    const Pt lower = plan.Stored(LowerCentre), upper = plan.Stored(UpperCentre);
    LevelAxisCentreLines(lower, LowerRadius, upper, UpperRadius, CentreLineOverhang);
    front.Line(CentrePen, LowerCentre, UpperCentre);
    front.Path(Outline, {LowerLeft, LowerRight, UpperRight, UpperLeft, LowerLeft});
    // The horizontal view: the small circle whole, the outer tangents, and
    // the large circle's arc outside them drawn, the arc between them hidden.
    sheet.Circle(Outline, upper, UpperRadius);
    plan.Line(Outline, UpperOnLarge, UpperOnSmall);
    plan.Line(Outline, LowerOnLarge, LowerOnSmall);
    BaseCircleInPartSeen(lower, LowerRadius, plan.Stored(UpperOnLarge), plan.Stored(LowerOnLarge));
}

// ---------------------------------------------------------------- question 4
// A cone whose axis is perpendicular to the frontal plane, apex towards the
// viewer; A below the axis on the far side: hidden from above.
namespace cone_towards_viewer {
// The givens: the base's centre (its height in the horizontal view that of
// the base's edge) and radius, the apex's height in the horizontal view,
// and A in the frontal view, across and down from the centre in base radii.
constexpr Pt3 BaseCentreGiven = {120, 5, -45};
constexpr double BaseRadius = 40;
constexpr double ApexY = 87;
constexpr double AAcross = -0.5;
constexpr double ADown = 0.6;
constexpr double CentreDotRadius = 1.5;
constexpr ALabelOffsets ALabels = {.front = {-1, -21}, .plan = {2, 2}};

// The base's centre, the ends of its level diameter, the apex on the axis,
// and A on its parallel (the circle about the axis through A, its radius
// the distance of A'' from the centre in the frontal view), seen from above
// as the level line through the point of the contour (from the apex to the
// base's right end) that far across from the axis; the ends of the
// parallel's level diameter; and the ends of the upright centre line through
// both views, from above the frontal view's circle to below the apex.
enum : int {
    BaseCentre,
    BaseLeft,
    BaseRight,
    Apex,
    A,
    ParallelLeft,
    ParallelRight,
    CentreLineTop,
    CentreLineBottom,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

double ParallelRadius() { return BaseRadius * std::sqrt(AAcross * AAcross + ADown * ADown); }

void Construct(AnswerBox box) {
    const double rd = BaseRadius, rho = ParallelRadius();
    P[BaseCentre] = box.InSpace(BaseCentreGiven);
    SetDiameterEnds(box, P, BaseLeft, BaseRight, BaseCentreGiven, rd);
    P[Apex] = box.InSpace({BaseCentreGiven.x, ApexY, BaseCentreGiven.z});
    const Pt apexPlan = plan.Stored(Apex);
    const double parallelPlanY = PointAtX(apexPlan, plan.Slope(Apex, BaseRight), apexPlan.x + rho).y;
    const Pt3 centre = P[BaseCentre];
    const Pt af = FrontOf(centre) + Pt{AAcross * rd, ADown * rd};
    P[A] = {af.x, parallelPlanY, af.y};
    P[ParallelLeft] = {centre.x - rho, parallelPlanY, centre.z};
    P[ParallelRight] = {centre.x + rho, parallelPlanY, centre.z};
    P[CentreLineTop] = centre - Pt3{0, 0, rd + AxisOverhang};
    P[CentreLineBottom] = P[Apex] + Pt3{0, CentreLineOverhang, 0};
}
}  // namespace cone_towards_viewer

void Q4Cone(AnswerBox box) {
    using namespace cone_towards_viewer;
    Construct(box);
    const double rd = BaseRadius;
    const Pt centre = front.Stored(BaseCentre);
    LevelCentreLine(centre, rd, AxisOverhang);
    LineBetweenViews(CentrePen, front, CentreLineTop, plan, CentreLineBottom);
    sheet.Circle(Outline, centre, rd);
    plan.Path(Outline, {BaseLeft, BaseRight, Apex, BaseLeft});
    sheet.Dots(ThinPen(Black), ColorBrush(Black), {centre}, CentreDotRadius);
    // A's parallel in both views, and the link from its left end.
    sheet.Circle(ThinPen(Black), centre, ParallelRadius());
    plan.Line(ThinPen(Black), ParallelLeft, ParallelRight);
    LineBetweenViews(ThinPen(Black), front, ParallelLeft, plan, ParallelLeft);
    PointAViews(P[A], ALabels);
}

// A sphere; A above the equator: visible from above.
namespace sphere {
// The givens: the centre and the radius, and A in the frontal view, across
// and up from the centre in radii, inside the outline.
constexpr Pt3 CentreGiven = {120, 47, -47};
constexpr double Radius = 42;
constexpr double AAcross = -0.4;
constexpr double AUp = -0.6;
constexpr ALabelOffsets ALabels = {.front = {-20, 2}, .plan = {-4, 2}};
static_assert(AAcross * AAcross + AUp * AUp < 1, "A'' lies inside the sphere's frontal outline");

// The centre, A's parallel (the level circle through A, seen in the frontal
// view as the level chord through A'') by the ends of its diameter parallel
// to the frontal plane, and A on it, A' plumb under A'' up the page; the
// ends of the upright centre line between the views, from below the
// frontal outline to above the horizontal one.
enum : int { Centre, ParallelLeft, ParallelRight, A, CentreLineTop, CentreLineBottom, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

double ParallelRadius() { return (P[ParallelRight].x - P[ParallelLeft].x) / 2; }

void Construct(AnswerBox box) {
    P[Centre] = box.InSpace(CentreGiven);
    const Pt3 o = P[Centre];
    const Pt af = FrontOf(o) + Pt{AAcross * Radius, AUp * Radius};
    const Crossings level = LineMeetsCircle(FrontOf(o), Radius, af, 0);
    P[ParallelLeft] = {level.a.x, o.y, af.y};
    P[ParallelRight] = {level.b.x, o.y, af.y};
    P[A] = {af.x, o.y - HalfChordAt(ParallelRadius(), af.x - o.x), af.y};
    P[CentreLineTop] = o + Pt3{0, 0, Radius + CentreLineOverhang};
    P[CentreLineBottom] = o - Pt3{0, Radius + CentreLineOverhang, 0};
}
}  // namespace sphere

void Q4Sphere(AnswerBox box) {
    using namespace sphere;
    Construct(box);
    const double r = Radius;
    const Pt o = front.Stored(Centre), above = plan.Stored(Centre);
    CircleCentreLines(o, r);
    CircleCentreLines(above, r);
    LineBetweenViews(CentrePen, front, CentreLineTop, plan, CentreLineBottom);
    sheet.Circle(Outline, o, r);
    sheet.Circle(Outline, above, r);
    // A's parallel in both views, and the link from its right end.
    front.Line(ThinPen(Black), ParallelLeft, ParallelRight);
    LineBetweenViews(ThinPen(Black), front, ParallelRight, plan, ParallelRight);
    sheet.Circle(ThinPen(Black), above, ParallelRadius());
    PointAViews(P[A], ALabels);
}

// An oblique triangular prism; A on the diagonal of the lateral face that
// faces downwards: hidden from above.  Its vertices, each a lateral edge's
// lower or upper end, and A are a table of points in space seen in both
// views.
namespace prism {
// The givens: the lower base's vertices (all at one frontal height), the
// lateral edge that carries each to the upper vertex of its name, A the
// given share of the way along the diagonal from MiddleLower to FrontUpper,
// and the white disc beside A'' that clears the hidden edge behind its
// label.
constexpr Pt3 BackLowerVertex = {50, 20, -5};
constexpr Pt3 MiddleLowerVertex = {90, 50, -5};
constexpr Pt3 FrontLowerVertex = {20, 80, -5};
constexpr Pt3 LateralEdge = {130, 0, -70};
constexpr double AShare = 0.72;
constexpr double LabelDiscRadius = 14;
constexpr Pt LabelDiscOffset = {13, 0};
constexpr ALabelOffsets ALabels = {.front = {7, -8}, .plan = {6, -17}};

enum : int { BackLower, BackUpper, MiddleLower, MiddleUpper, FrontLower, FrontUpper, A, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

void Construct(AnswerBox box) {
    P[BackLower] = box.InSpace(BackLowerVertex);
    P[BackUpper] = box.InSpace(BackLowerVertex + LateralEdge);
    P[MiddleLower] = box.InSpace(MiddleLowerVertex);
    P[MiddleUpper] = box.InSpace(MiddleLowerVertex + LateralEdge);
    P[FrontLower] = box.InSpace(FrontLowerVertex);
    P[FrontUpper] = box.InSpace(FrontLowerVertex + LateralEdge);
    P[A] = PointAt(P[MiddleLower], P[FrontUpper], AShare);
}
}  // namespace prism

void Q4Prism(AnswerBox box) {
    using namespace prism;
    Construct(box);
    plan.Line(Hidden, BackLower, MiddleLower);
    plan.Line(Hidden, MiddleLower, FrontLower);
    plan.Line(Hidden, MiddleLower, MiddleUpper);
    front.Line(Hidden, BackLower, BackUpper);
    // The hidden edge is wiped where A'' is named.
    sheet.Dot(front.Stored(A) + LabelDiscOffset, White, LabelDiscRadius);
    plan.Line(Outline, BackLower, BackUpper);
    plan.Line(Outline, FrontLower, FrontUpper);
    plan.Path(Outline, {BackUpper, MiddleUpper, FrontUpper, BackUpper});
    plan.Line(Outline, BackLower, FrontLower);
    front.Line(Outline, MiddleLower, MiddleUpper);
    front.Line(Outline, FrontLower, FrontUpper);
    front.Line(Outline, MiddleUpper, FrontUpper);
    front.Line(Outline, MiddleLower, FrontLower);
    // The diagonal that carries A.
    front.Line(ThinPen(Black), MiddleLower, FrontUpper);
    plan.Line(ThinPen(Black), MiddleLower, FrontUpper);
    PointAViews(P[A], ALabels);
}

// An oblique circular cylinder; A on a generator of its front half: visible
// from above.
namespace cylinder_through_a {
// The givens: the centres of the lower and the upper base and their
// radius, A in the frontal view (x, z), the crosses at the centres in the
// horizontal view.  Of the two contour generators of the horizontal view,
// parallel to its axis, the near one (down the page) is drawn
// NearContourRise above the ends of the bases' diameters it joins, as the
// figure draws it.
constexpr Pt3 LowerCentreGiven = {70, 55, 0};
constexpr Pt3 UpperCentreGiven = {180, 35, -80};
constexpr Pt AFront = {120, -52};
constexpr double Radius = 33;
constexpr double CrossHalfSize = 7;
constexpr double NearContourRise = 1;
constexpr ALabelOffsets ALabels = {.front = {-18, -20}, .plan = {6, -20}};

// The bases' centres and the ends of their diameters parallel to the
// frontal plane (the frontal view's parallelogram); the ends of each base's
// diameter perpendicular to the axis's horizontal projection, far and
// near, where the contour generators touch the bases, and the near one's
// ends as it is drawn; the generator through A, from
// the lower base to the upper one, each end found from A'' along the
// frontal view's axis and then on its base's front half; and A on it, A'
// where the generator's horizontal view reaches A''.
enum : int {
    LowerCentre,
    UpperCentre,
    LowerLeft,
    LowerRight,
    UpperLeft,
    UpperRight,
    LowerFar,
    LowerNear,
    UpperFar,
    UpperNear,
    NearContourLower,
    NearContourUpper,
    GeneratorLower,
    GeneratorUpper,
    A,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

void Construct(AnswerBox box) {
    const double r = Radius;
    P[LowerCentre] = box.InSpace(LowerCentreGiven);
    P[UpperCentre] = box.InSpace(UpperCentreGiven);
    SetDiameterEnds(box, P, LowerLeft, LowerRight, LowerCentreGiven, r);
    SetDiameterEnds(box, P, UpperLeft, UpperRight, UpperCentreGiven, r);
    const Pt3 lower = P[LowerCentre], upper = P[UpperCentre];
    const double acrossAxis = -1 / plan.Slope(LowerCentre, UpperCentre);
    const Crossings lowerDiameter = PointsAlong(PlanOf(lower), acrossAxis, r),
                    upperDiameter = PointsAlong(PlanOf(upper), acrossAxis, r);
    P[LowerFar] = AtHeight(lowerDiameter.a, lower.z);
    P[LowerNear] = AtHeight(lowerDiameter.b, lower.z);
    P[UpperFar] = AtHeight(upperDiameter.a, upper.z);
    P[UpperNear] = AtHeight(upperDiameter.b, upper.z);
    P[NearContourLower] = P[LowerNear] - Pt3{0, NearContourRise, 0};
    P[NearContourUpper] = P[UpperNear] - Pt3{0, NearContourRise, 0};
    const Pt af = box.InFront(AFront);
    const double kf = front.Slope(LowerCentre, UpperCentre);
    auto endOn = [&](Pt3 base) {
        const Pt onBase = PointAtY(af, kf, base.z);
        return Pt3{onBase.x, base.y + HalfChordAt(r, onBase.x - base.x), onBase.y};
    };
    P[GeneratorLower] = endOn(lower);
    P[GeneratorUpper] = endOn(upper);
    const Pt3 lowerEnd = P[GeneratorLower], upperEnd = P[GeneratorUpper];
    const Pt ah = PointAt(PlanOf(lowerEnd), PlanOf(upperEnd), (af.x - lowerEnd.x) / (upperEnd.x - lowerEnd.x));
    P[A] = {ah.x, ah.y, af.y};
}
}  // namespace cylinder_through_a

void Q4Cylinder(AnswerBox box) {
    using namespace cylinder_through_a;
    Construct(box);
    const double r = Radius;
    const Pt lower = plan.Stored(LowerCentre), upper = plan.Stored(UpperCentre);
    front.Line(CentrePen, LowerCentre, UpperCentre);
    plan.Line(CentrePen, LowerCentre, UpperCentre);
    front.Path(Outline, {LowerLeft, LowerRight, UpperRight, UpperLeft, LowerLeft});
    // The horizontal view: the upper base whole, the lower base's arc
    // outside the contour generators drawn and the arc between them hidden,
    // and the two contour generators.
    sheet.Circle(Outline, upper, r);
    BaseCircleInPartSeen(lower, r, plan.Stored(LowerFar), plan.Stored(LowerNear));
    plan.Line(Outline, LowerFar, UpperFar);
    plan.Line(Outline, NearContourLower, NearContourUpper);
    ThinCross(lower, CrossHalfSize);
    ThinCross(upper, CrossHalfSize);
    // The generator through A in both views, linked at its lower end.
    front.Line(ThinPen(Black), GeneratorLower, GeneratorUpper);
    LineBetweenViews(ThinPen(Black), front, GeneratorLower, plan, GeneratorLower);
    plan.Line(ThinPen(Black), GeneratorLower, GeneratorUpper);
    PointAViews(P[A], ALabels);
}

// ---------------------------------------------------------------- question 5
// A right circular cylinder: an inclined and a horizontal piece, both curves.
namespace upright_cylinder {
// The givens: the base's centre and radius, the top's frontal height, the
// ends of the axis line, and the line on the surface in the frontal view
// (x, z): from PieceStartFront down to the bend BendInside within the
// right outline, then level to PieceEndFront.
constexpr Pt3 BaseCentreGiven = {120, 50, 0};
constexpr double Radius = 37;
constexpr double TopZ = -80;
constexpr double AxisTopZ = -90;
constexpr double AxisBottomY = 92;
constexpr double BendInside = 15;
constexpr Pt PieceStartFront = {110, -70};
constexpr Pt PieceEndFront = {100, -20};
constexpr Pt BendFront = {BaseCentreGiven.x + Radius - BendInside, PieceEndFront.y};

// The base's centre and the right end of its level diameter, the top's
// left end over the base's (the frontal view's rectangle between them), the
// axis line's ends above the frontal view and below the horizontal one, and
// the line on the surface on the cylinder's near half.
enum : int { BaseCentre, BaseRight, TopLeft, AxisTop, AxisBottom, PieceStart, Bend, PieceEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

void Construct(AnswerBox box) {
    const Pt3 c = BaseCentreGiven;
    P[BaseCentre] = box.InSpace(c);
    P[BaseRight] = box.InSpace(c + Pt3{Radius, 0, 0});
    P[TopLeft] = box.InSpace({c.x - Radius, c.y, TopZ});
    P[AxisTop] = box.InSpace({c.x, c.y, AxisTopZ});
    P[AxisBottom] = box.InSpace({c.x, AxisBottomY, c.z});
    auto onSurface = [&](Pt xz) { return box.InSpace({xz.x, NearDepth(c.y, Radius, xz.x - c.x), xz.y}); };
    P[PieceStart] = onSurface(PieceStartFront);
    P[Bend] = onSurface(BendFront);
    P[PieceEnd] = onSurface(PieceEndFront);
}
}  // namespace upright_cylinder

void Q5Cylinder(AnswerBox box) {
    using namespace upright_cylinder;
    Construct(box);
    const Pt above = plan.Stored(BaseCentre);
    LevelCentreLine(above, Radius, AxisOverhang);
    sheet.Circle(Outline, above, Radius);
    // The frontal outline, filled white, then the axis over it and on down
    // through the horizontal view.
    sheet.Rectangle(Outline, ColorBrush(White), front.Stored(TopLeft), front.Stored(BaseRight));
    LineBetweenViews(CentrePen, front, AxisTop, plan, AxisBottom);
    LineOnSurface(front, PieceStart, Bend, PieceEnd);
}

// A quarter of a torus whose axis is perpendicular to the frontal plane: a
// piece on a meridian's ray and one straight up, both curves.
namespace quarter_torus {
// The givens: the centre, the radii of the centre circle and of the tube,
// the crosses at the centre, and the line on the surface: along the
// meridian at 45 degrees, up and to the left, from PieceStartFromCentre to
// BendFromCentre from the centre, then UprightPieceLength straight up.
constexpr Pt3 Centre = {170, 55, 10};
constexpr double CircleRadius = 68;
constexpr double TubeRadius = 32;
constexpr double CrossHalfSize = 8;
constexpr double PieceStartFromCentre = 93;
constexpr double BendFromCentre = 48;
constexpr double UprightPieceLength = 50;
constexpr double OuterRadius = CircleRadius + TubeRadius;
constexpr double InnerRadius = CircleRadius - TubeRadius;

// The centre and the centre of the tube's section at the left end of the
// quarter (in the horizontal view the circle of the tube); the ends of the
// tube's sections at the quarter's ends, the frontal view's outer and inner
// ones (its outline closed there) and the horizontal view's far and near
// ones (the quarter's outline there); the ends of the horizontal view's
// centre line; and the line on the surface on the torus's near side: its
// start, its bend and its end.
enum : int {
    TorusCentre,
    LeftSection,
    LeftSectionOuter,
    LeftSectionInner,
    TopSectionInner,
    TopSectionOuter,
    LeftSectionFar,
    LeftSectionNear,
    TopSectionFar,
    TopSectionNear,
    CentreLineLeft,
    CentreLineRight,
    PieceStart,
    Bend,
    PieceEnd,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

void Construct(AnswerBox box) {
    P[TorusCentre] = box.InSpace(Centre);
    const Pt3 centre = P[TorusCentre];
    P[LeftSection] = centre - Pt3{CircleRadius, 0, 0};
    P[LeftSectionOuter] = centre - Pt3{OuterRadius, 0, 0};
    P[LeftSectionInner] = centre - Pt3{InnerRadius, 0, 0};
    P[TopSectionInner] = centre - Pt3{0, 0, InnerRadius};
    P[TopSectionOuter] = centre - Pt3{0, 0, OuterRadius};
    P[LeftSectionFar] = P[LeftSection] - Pt3{0, TubeRadius, 0};
    P[LeftSectionNear] = P[LeftSection] + Pt3{0, TubeRadius, 0};
    P[TopSectionFar] = centre + Pt3{0, -TubeRadius, -CircleRadius};
    P[TopSectionNear] = centre + Pt3{0, TubeRadius, -CircleRadius};
    P[CentreLineLeft] = P[LeftSection] - Pt3{TubeRadius + AxisOverhang, 0, 0};
    P[CentreLineRight] = centre + Pt3{AxisOverhang, 0, 0};
    const Pt o = front.Stored(TorusCentre);
    const Pt upLeft = std::sqrt(0.5) * Pt{-1, -1};
    const Pt bend = o + BendFromCentre * upLeft;
    // A point of the frontal view on the near side: its depth where the
    // tube's section through it is crossed, off the centre circle by its
    // distance from the centre less that circle's radius.
    const double axisY = P[TorusCentre].y;
    auto onSurface = [&](Pt f) { return Pt3{f.x, NearDepth(axisY, TubeRadius, Distance(f, o) - CircleRadius), f.y}; };
    P[PieceStart] = onSurface(o + PieceStartFromCentre * upLeft);
    P[Bend] = onSurface(bend);
    P[PieceEnd] = onSurface(bend - Pt{0, UprightPieceLength});
}
}  // namespace quarter_torus

void Q5Torus(AnswerBox box) {
    using namespace quarter_torus;
    Construct(box);
    // The frontal view: the outer and inner outlines and the centre circle,
    // each the quarter from straight up round to the left, closed by the
    // tube's sections at both ends.
    const Pt o = front.Stored(TorusCentre);
    sheet.Arc(Outline, o, OuterRadius, o + Up, o + Leftward);
    sheet.Arc(Outline, o, InnerRadius, o + Up, o + Leftward);
    sheet.Arc(CentrePen, o, CircleRadius, o + Up, o + Leftward);
    front.Line(Outline, LeftSectionOuter, LeftSectionInner);
    front.Line(Outline, TopSectionInner, TopSectionOuter);
    ThinCross(o, CrossHalfSize);
    // The horizontal view: the tube's circle at the left end, its far half
    // hidden, and the quarter's outline to the centre's upright.
    const Pt section = plan.Stored(LeftSection);
    plan.Line(CentrePen, CentreLineLeft, CentreLineRight);
    BaseCircleInPartSeen(section, TubeRadius, section + Up, section + Down);
    plan.Path(Outline, {LeftSectionFar, TopSectionFar, TopSectionNear, LeftSectionNear});
    // The meridian's ray and the line on the surface.
    front.Line(DottedPen(Black), TorusCentre, Bend);
    LineOnSurface(front, PieceStart, Bend, PieceEnd);
}

// An oblique circular cylinder: a horizontal piece and one along a
// generator, which is straight.
namespace cylinder_line {
// The givens: the cylinder, and the line on it: level at frontal height
// LevelPieceZ from PieceStartX to the bend at BendX, then along the
// generator through the bend down to GeneratorPieceEndZ.
constexpr ObliqueCylinderGivens Cylinder = {.lowerCentre = {75, 45, -5}, .upperCentre = {165, 45, -85}, .radius = 37};
constexpr double LevelPieceZ = -65;
constexpr double PieceStartX = 167;
constexpr double BendX = 127;
constexpr double GeneratorPieceEndZ = -30;

// The cylinder's points, and the line's on its near side, its second piece
// parallel to the axis: each across from the axis's point at its height.
void Construct(AnswerBox box) {
    using namespace oblique_cylinder;
    oblique_cylinder::Construct(box, Cylinder);
    const Pt3 lower = P[LowerCentre];
    const double k = front.Slope(LowerCentre, UpperCentre);
    auto onSurface = [&](Pt f) {
        return Pt3{f.x, NearDepth(lower.y, Cylinder.radius, f.x - PointAtY(FrontOf(lower), k, f.y).x), f.y};
    };
    const Pt bend = box.InFront({BendX, LevelPieceZ});
    P[PieceStart] = onSurface(box.InFront({PieceStartX, LevelPieceZ}));
    P[Bend] = onSurface(bend);
    P[PieceEnd] = onSurface(PointAtY(bend, k, box.middle + GeneratorPieceEndZ));
}
}  // namespace cylinder_line

void Q5ObliqueCylinder(AnswerBox box) {
    using namespace oblique_cylinder;
    cylinder_line::Construct(box);
    Draw(cylinder_line::Cylinder.radius);
    LineOnSurface(front, PieceStart, Bend, PieceEnd);
}

// A right circular cone: a curve piece and one along a generator, which is
// straight.
namespace upright_cone {
// The givens: the base's centre and radius, the apex's frontal height,
// and the line on the surface in the frontal view (x, z): from
// PieceStartInside within the right outline at PieceStartZ, along
// CurvePiece back to the bend, then along the generator through the bend
// up to GeneratorPieceEndZ.
constexpr Pt3 BaseCentreGiven = {125, 50, 0};
constexpr double Radius = 40;
constexpr double ApexZ = -85;
constexpr double CentreDotRadius = 2;
constexpr double PieceStartInside = 15;
constexpr double PieceStartZ = -7;
constexpr double GeneratorPieceEndZ = -45;
constexpr Pt CurvePiece = {40, 5};
constexpr Pt PieceStartFront = {BaseCentreGiven.x + Radius - PieceStartInside, PieceStartZ};
constexpr Pt BendFront = PieceStartFront - CurvePiece;

// The base's centre and the ends of its level diameter, the apex, the
// ends of the axis line, and the line on the surface on the cone's near
// side: its start, its bend and its end on the generator through the bend.
enum : int { BaseCentre, BaseLeft, BaseRight, Apex, AxisTop, AxisBottom, PieceStart, Bend, PieceEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

void Construct(AnswerBox box) {
    const Pt3 c = BaseCentreGiven;
    P[BaseCentre] = box.InSpace(c);
    P[BaseLeft] = box.InSpace(c - Pt3{Radius, 0, 0});
    P[BaseRight] = box.InSpace(c + Pt3{Radius, 0, 0});
    P[Apex] = box.InSpace({c.x, c.y, ApexZ});
    P[AxisTop] = box.InSpace({c.x, c.y, ApexZ - CentreLineOverhang});
    P[AxisBottom] = box.InSpace({c.x, c.y, c.z + CentreLineOverhang});
    // A point of the frontal view on the near side: its parallel's radius
    // grows from the apex down to the base.
    const Pt3 base = P[BaseCentre], apex = P[Apex];
    auto onSurface = [&](Pt f) {
        const double r = Radius * (f.y - apex.z) / (base.z - apex.z);
        return Pt3{f.x, NearDepth(base.y, r, f.x - base.x), f.y};
    };
    const Pt bend = box.InFront(BendFront);
    P[PieceStart] = onSurface(box.InFront(PieceStartFront));
    P[Bend] = onSurface(bend);
    P[PieceEnd] = onSurface(PointAtY(FrontOf(apex), Slope(FrontOf(apex), bend), box.middle + GeneratorPieceEndZ));
}
}  // namespace upright_cone

void Q5Cone(AnswerBox box) {
    using namespace upright_cone;
    Construct(box);
    const Pt above = plan.Stored(BaseCentre);
    CircleCentreLines(above, Radius);
    front.Line(CentrePen, AxisTop, AxisBottom);
    front.Path(Outline, {Apex, BaseRight, BaseLeft, Apex});
    sheet.Circle(Outline, above, Radius);
    sheet.Dots(ThinPen(Black), ColorBrush(Black), {above}, CentreDotRadius);
    front.Line(DottedPen(Black), Apex, PieceEnd);
    LineOnSurface(front, PieceStart, Bend, PieceEnd);
}

// The four drawings of each question that has them, box by box.
using DrawingInBox = void (*)(AnswerBox);
struct QuestionDrawings {
    int question;
    DrawingInBox inBox[4];
};
constexpr QuestionDrawings DrawingsOfQuestions[] = {
    {2, {Q2Cylinder, Q2Torus, Q2Cone, Q2TruncatedCone}},
    {4, {Q4Cone, Q4Sphere, Q4Prism, Q4Cylinder}},
    {5, {Q5Cylinder, Q5Torus, Q5ObliqueCylinder, Q5Cone}},
};

}  // namespace

// The exercise numbers the board's boxes from 1.
void surfaces_quiz::DrawDrawing(int question, int k) {
    const int box = k - 1;
    for (const QuestionDrawings& q : DrawingsOfQuestions) {
        if (q.question != question || box < 0 || box >= static_cast<int>(std::size(q.inBox))) continue;
        const Pt origin = SlotOrigin(SlotBoardOf::Four, k);
        q.inBox[box]({origin.x, origin.y});
    }
}

// A cube in oblique projection, its receding edges at half length along the
// diagonal, and the skew quadrilateral of the diagonals of its four side
// faces filled, with rulings of the hyperbolic paraboloid spanned on it.  Its table holds the
// points of the picture, a plane view of them (z is not used).
namespace {
namespace cube {
// The givens: the edge, the front face's lower left corner (its x, and its
// height below the exercise's top), and the count of rulings drawn between
// the quadrilateral's sides.  The receding edges run at 45 degrees, half
// the edge long: each step back and up is half the edge over the square
// root of two, which the figure takes to two places, a given of its own.
constexpr double CubeEdge = 260;
constexpr double CubeFrontLeft = 65;
constexpr double CubeFrontBottomBelowTop = 380;
constexpr double DrawnRootOfTwo = 1.41;
constexpr int PatchRulings = 15;

// The corners of each face, from the lower left one round against the
// clock, each back corner behind the front corner of its name; and the
// ends of the rulings, which divide evenly two opposite sides of the
// quadrilateral: the left face's diagonal, from the back face's lower left
// corner to the front's top left one, and the right face's, from the
// front's lower right corner to the back's top right one.
enum FaceCorner : int { LowerLeft, LowerRight, TopRight, TopLeft, FaceCorners };
constexpr PointFamily Front{0, FaceCorners}, Back{Front.End(), FaceCorners};
constexpr PointFamily RulingStart{Back.End(), PatchRulings}, RulingEnd{RulingStart.End(), PatchRulings};
PointTable<RulingEnd.End()> P;
const View picture(DesignUnits, P, Projection::Plan);

void Construct() {
    const double depth = CubeEdge / 2 / DrawnRootOfTwo;
    const Pt3 lowerLeft = {CubeFrontLeft, AnswerLayout().top + CubeFrontBottomBelowTop, 0};
    P[Front(LowerLeft)] = lowerLeft;
    P[Front(LowerRight)] = lowerLeft + Pt3{CubeEdge, 0, 0};
    P[Front(TopRight)] = P[Front(LowerRight)] - Pt3{0, CubeEdge, 0};
    P[Front(TopLeft)] = lowerLeft - Pt3{0, CubeEdge, 0};
    for (int k = 0; k < FaceCorners; ++k) P[Back(k)] = P[Front(k)] + Pt3{depth, -depth, 0};
    for (int k = 0; k < PatchRulings; ++k) {
        const double t = (k + 1) / (PatchRulings + 1.0);
        picture.PointAt(RulingStart(k), Back(LowerLeft), Front(TopLeft), t);
        picture.PointAt(RulingEnd(k), Front(LowerRight), Back(TopRight), t);
    }
}
}  // namespace cube
}  // namespace

void surfaces_quiz::DrawCube() {
    using namespace cube;
    Construct();
    // The skew quadrilateral filled, then the cube's edges over it.
    sheet.Polygon(ThinPen(White), PaleLavenderBrush,
                  {picture.Stored(Front(TopLeft)), picture.Stored(Back(LowerLeft)), picture.Stored(Front(LowerRight)),
                   picture.Stored(Back(TopRight))});
    for (int k = 0; k < FaceCorners; ++k) {
        const int next = (k + 1) % FaceCorners;
        picture.Line(ThinPen(Black), Front(k), Front(next));
        picture.Line(ThinPen(Black), Back(k), Back(next));
        picture.Line(ThinPen(Black), Front(k), Back(k));
    }
    // The quadrilateral's sides: the diagonals of the left and the right
    // face, and those of the bottom and the top face, the first and the
    // last of the rulings between the other two.
    picture.Line(Outline, Front(TopLeft), Back(LowerLeft));
    picture.Line(Outline, Front(LowerRight), Back(TopRight));
    picture.Line(ThinPen(DarkBlue), Back(LowerLeft), Front(LowerRight));
    picture.Line(ThinPen(DarkBlue), Front(TopLeft), Back(TopRight));
    for (int k = 0; k < PatchRulings; ++k) picture.Line(ThinPen(DarkBlue), RulingStart(k), RulingEnd(k));
}

// A turned part with a horizontal axis: a cylindrical shank chamfered at its
// left end, a groove midway between the shank and the head, and a hexagonal
// head.  The front view (x, z) shows it from the side; the profile view
// (y, z), set to the right of it, shows it from its left end: the hexagon,
// a vertex straight down, behind the circles of the shank and of its
// chamfered end.
namespace {
namespace turned_part {
// The givens: the axis, level, its height below the exercise's top and its
// depth (the x at which the profile view stands on the sheet); along the
// axis (x on the sheet) the shank's ends and its radius, the chamfer, the
// groove's radius, the head's faces and its hexagon's circumradius; and
// how far the centre lines overhang.
constexpr double AxisBelowTop = 200;
constexpr double AxisDepth = 362;
constexpr double ShankLeft = 60;
constexpr double ShankRight = 190;
constexpr double ShankRadius = 50;
constexpr double Chamfer = 10;
constexpr double GrooveRadius = 10;
constexpr double HeadLeft = 210;
constexpr double HeadRight = 255;
constexpr double HexagonCircumradius = 80;
constexpr int HexagonCorners = 6;
constexpr double PartCentreLineOverhang = 10;
constexpr double ChamferedRadius = ShankRadius - Chamfer;

// The outline's points above and below the axis: the chamfered end's, the
// shank's at the chamfer and its lower right corner, and the groove's
// centres on the shank's outline, midway between the shank and the head;
// the ends of the axis's centre line in the front view; the axis seen
// end-on and the ends of the profile view's centre lines; and the head's
// hexagon on its left and its right face, from the vertex straight down
// round every sixth of a turn, the vertex straight up opposite it.
enum : int {
    EndTop,
    EndBottom,
    ShankTopLeft,
    ShankBottomLeft,
    ShankBottomRight,
    GrooveTop,
    GrooveBottom,
    AxisLeft,
    AxisRight,
    EndCentre,
    EndLevelLeft,
    EndLevelRight,
    EndUprightTop,
    EndUprightBottom,
    SingleCount
};
constexpr PointFamily LeftFace{SingleCount, HexagonCorners}, RightFace{LeftFace.End(), HexagonCorners};
constexpr int VertexDown = 0, VertexUp = HexagonCorners / 2;
PointTable<RightFace.End()> P;
const View front(DesignUnits, P, Projection::Front), end(DesignUnits, P, Projection::Profile);

void Construct() {
    const Pt3 axis = {0, AxisDepth, AnswerLayout().top + AxisBelowTop};
    auto onOutline = [&](double x, double r) { return axis + Pt3{x, 0, r}; };
    const double chamferedEnd = ShankLeft - Chamfer;
    P[EndTop] = onOutline(chamferedEnd, -ChamferedRadius);
    P[EndBottom] = onOutline(chamferedEnd, ChamferedRadius);
    P[ShankTopLeft] = onOutline(ShankLeft, -ShankRadius);
    P[ShankBottomLeft] = onOutline(ShankLeft, ShankRadius);
    P[ShankBottomRight] = onOutline(ShankRight, ShankRadius);
    const double grooveX = (ShankRight + HeadLeft) / 2;
    P[GrooveTop] = onOutline(grooveX, -ShankRadius);
    P[GrooveBottom] = onOutline(grooveX, ShankRadius);
    P[AxisLeft] = onOutline(chamferedEnd - PartCentreLineOverhang, 0);
    P[AxisRight] = onOutline(HeadRight + PartCentreLineOverhang, 0);
    // The head's vertices, each a corner of the hexagon about the axis in
    // the profile view, on both faces: the first at 90 degrees from the
    // level, turning down the page, straight down.
    const Pt centre = ProjectionOf(axis, Projection::Profile);
    for (int k = 0; k < HexagonCorners; ++k) {
        const Pt corner = PointOnEllipse(centre, HexagonCircumradius, HexagonCircumradius,
                                         90 + 360 * k / HexagonCorners);
        P[LeftFace(k)] = FromProjection(corner, Projection::Profile, HeadLeft);
        P[RightFace(k)] = FromProjection(corner, Projection::Profile, HeadRight);
    }
    // The end view's centre lines overhang the hexagon: across its flats,
    // up and down past its vertices.
    P[EndCentre] = axis;
    const double halfAcrossFlats = HexagonCircumradius * std::cos(Pi / HexagonCorners);
    P[EndLevelLeft] = axis - Pt3{0, halfAcrossFlats + PartCentreLineOverhang, 0};
    P[EndLevelRight] = axis + Pt3{0, halfAcrossFlats + PartCentreLineOverhang, 0};
    P[EndUprightTop] = axis - Pt3{0, 0, HexagonCircumradius + PartCentreLineOverhang};
    P[EndUprightBottom] = axis + Pt3{0, 0, HexagonCircumradius + PartCentreLineOverhang};
}
}  // namespace turned_part
}  // namespace

void surfaces_quiz::DrawPart() {
    using namespace turned_part;
    Construct();
    // The front view: the shank and its chamfered end, the groove's arcs, the
    // head between its vertices straight up and down, and the lateral edges
    // through the vertices between those on the far side (the near side's
    // lie over them in this view).
    sheet.Rectangle(Outline, ColorBrush(White), front.Stored(ShankTopLeft), front.Stored(ShankBottomRight));
    sheet.Polygon(
        Outline, ColorBrush(White),
        {front.Stored(ShankTopLeft), front.Stored(EndTop), front.Stored(EndBottom), front.Stored(ShankBottomLeft)});
    const Pt grooveTop = front.Stored(GrooveTop), grooveBottom = front.Stored(GrooveBottom);
    sheet.Arc(Outline, grooveTop, GrooveRadius, grooveTop + Leftward, grooveTop + Rightward);
    sheet.Arc(Outline, grooveBottom, GrooveRadius, grooveBottom + Rightward, grooveBottom + Leftward);
    sheet.Rectangle(Outline, ColorBrush(White), front.Stored(LeftFace(VertexUp)), front.Stored(RightFace(VertexDown)));
    for (int k = VertexDown + 1; k < VertexUp; ++k) front.Line(Outline, LeftFace(k), RightFace(k));
    // The end view: the hexagon, and the circles of the shank and of its
    // chamfered end over it; then the centre lines of both views.
    end.Polygon(Outline, ColorBrush(White), LeftFace);
    const Pt centre = end.Stored(EndCentre);
    sheet.Circle(Outline, centre, ShankRadius);
    sheet.Circle(Outline, centre, ChamferedRadius);
    front.Line(CentrePen, AxisLeft, AxisRight);
    end.Line(CentrePen, EndLevelLeft, EndLevelRight);
    end.Line(CentrePen, EndUprightTop, EndUprightBottom);
}
