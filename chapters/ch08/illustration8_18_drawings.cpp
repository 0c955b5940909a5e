// Exercise 8.18: the small two-view drawings of questions 2, 4 and 5 (drawing
// k in answer box k wherever the layout has put that box), the hyperbolic
// paraboloid on a cube of question 3 and the turned part of question 6.
//
// Everything is in design units.  A drawing's points are points in space in
// box units (x from the box's left edge, y and z down from the box's middle):
// the horizontal view shows (x, y) below the middle, the frontal view (x, z)
// above it.  Each drawing names its givens first and computes the rest; a
// point it finds in both views is one point in space in design units
// (AnswerBox::InSpace), shown by PlanOf and FrontOf.
#include <cmath>
#include <iterator>

#include "chapters/ch08/exercise8_18.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The drawings in their answer boxes, as free points in design units.
const View sheet(DesignUnits);

// The outlines and hidden lines of the drawings; their centre lines are the
// chapter's CentrePen.
constexpr Pen Outline = ThickPen(Black);
constexpr Pen Hidden = DashedPen(Black);

// How far a circle's centre lines overhang it, and a body's axis its outline.
constexpr double CentreLineOverhang = 6;
constexpr double AxisOverhang = 8;

// An answer box: its left edge and its middle, where a drawing stands.
struct AnswerBox {
    double left, middle;
    // A point of the horizontal view, (x, y) in box units, and one of the
    // frontal view, (x, z): the design point x from the box's left edge and
    // y or z down from its middle.
    Pt PlanAt(double x, double y) const { return {left + x, middle + y}; }
    Pt FrontAt(double x, double z) const { return {left + x, middle + z}; }
    Pt FrontAt(Pt xz) const { return FrontAt(xz.x, xz.y); }
    // A point in space in box units, in the horizontal and the frontal view.
    Pt Plan(Pt3 p) const { return PlanAt(p.x, p.y); }
    Pt Front(Pt3 p) const { return FrontAt(p.x, p.z); }
    // The same point in the drawing's space, for a table that the views
    // show: x, y and z from the box's left edge and middle.
    Pt3 InSpace(Pt3 p) const { return {left + p.x, middle + p.y, middle + p.z}; }
};
// A point in space in design units in the horizontal and the frontal view.
constexpr Pt PlanOf(Pt3 p) { return ProjectionOf(p, Projection::Plan); }
constexpr Pt FrontOf(Pt3 p) { return ProjectionOf(p, Projection::Front); }
// The point in space at height z whose horizontal view is `plan`.
constexpr Pt3 AtHeight(Pt plan, double z) { return {plan.x, plan.y, z}; }

// The frontal view in `box` of a body between two level bases (their
// centres in box units): the parallelogram (or trapezium) from the lower
// base's ends, across its centre `lowerHalf` each side, to the upper base's
// ends.
void FrontalOutline(AnswerBox box, Pt3 lowerCentre, double lowerHalf, Pt3 upperCentre, double upperHalf) {
    const Pt3 lowerAcross = {lowerHalf, 0, 0}, upperAcross = {upperHalf, 0, 0};
    sheet.Path(Outline, {box.Front(lowerCentre - lowerAcross), box.Front(lowerCentre + lowerAcross),
                         box.Front(upperCentre + upperAcross), box.Front(upperCentre - upperAcross),
                         box.Front(lowerCentre - lowerAcross)});
}

// The whole circle of radius r about c, and the whole ellipse of half axes
// rx (level) and ry (upright).
void Circle(Pen pen, Pt c, double r) {
    Select(pen);
    sheet.Circle(c, r);
}
void Ellipse(Pen pen, Pt c, double rx, double ry) {
    Select(pen);
    sheet.Ellipse(c, rx, ry);
}
// A rectangle from the corner a (left, top) to b, and a polygon through
// `corners`, outlined in `pen` and filled white over what lies under it.
void WhiteRectangle(Pen pen, Pt a, Pt b) {
    Select(pen);
    Select(ColorBrush(White));
    sheet.Rectangle(a, b);
}
template <std::size_t N>
void WhitePolygon(Pen pen, const Pt (&corners)[N]) {
    Select(pen);
    Select(ColorBrush(White));
    sheet.Polygon(corners, static_cast<int>(N));
}
// The arc of the circle of radius r about c, counterclockwise on the screen
// from the direction `from` to the direction `to`.
void ArcFrom(Pen pen, Pt c, double r, Pt from, Pt to) {
    Select(pen);
    sheet.CircleArc(c, r, c + from, c + to);
}
// The same arc from its point `start` to its point `end`.
void ArcBetween(Pen pen, Pt c, double r, Pt start, Pt end) {
    Select(pen);
    sheet.CircleArc(c, r, start, end);
}
// The circle's left, right, upper and lower halves, and its quarter from
// straight up round to the left.
void LeftHalf(Pen pen, Pt c, double r) { ArcFrom(pen, c, r, {0, -1}, {0, 1}); }
void RightHalf(Pen pen, Pt c, double r) { ArcFrom(pen, c, r, {0, 1}, {0, -1}); }
void UpperHalf(Pen pen, Pt c, double r) { ArcFrom(pen, c, r, {1, 0}, {-1, 0}); }
void LowerHalf(Pen pen, Pt c, double r) { ArcFrom(pen, c, r, {-1, 0}, {1, 0}); }
void UpperLeftQuarter(Pen pen, Pt c, double r) { ArcFrom(pen, c, r, {0, -1}, {-1, 0}); }

// The horizontal view of a level tube of radius r between the circles about
// `left` and `right`: the inner half of each circle hidden, the outer halves
// and the two level lines joining the circles drawn as outline.
void LevelTubePlan(Pt left, Pt right, double r) {
    RightHalf(Hidden, left, r);
    LeftHalf(Hidden, right, r);
    LeftHalf(Outline, left, r);
    RightHalf(Outline, right, r);
    sheet.Line(Outline, left - Pt{0, r}, right - Pt{0, r});
    sheet.Line(Outline, left + Pt{0, r}, right + Pt{0, r});
}

// A centre line across a circle of radius r about c, level or upright,
// overhanging it by `over`.
void LevelCentreLine(Pt c, double r, double over) { sheet.Line(CentrePen, c - Pt{r + over, 0}, c + Pt{r + over, 0}); }
void UprightCentreLine(Pt c, double r, double over) { sheet.Line(CentrePen, c - Pt{0, r + over}, c + Pt{0, r + over}); }
// The two centre lines of a circle.
void CircleCentreLines(Pt c, double r) {
    LevelCentreLine(c, r, CentreLineOverhang);
    UprightCentreLine(c, r, CentreLineOverhang);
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
// from `start` to `bend` and on to `end` in outline, with the small white
// marks of its ends and its bend.
void LineOnSurface(Pt start, Pt bend, Pt end) {
    sheet.Path(Outline, {start, bend, end});
    sheet.Dots(ThinPen(Black), ColorBrush(White), {start, bend, end});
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

// An oblique circular cylinder with horizontal bases: the centres of its
// lower and upper bases, level with each other in the horizontal view, and
// their radius.
struct ObliqueCylinderGivens {
    Pt3 lowerCentre, upperCentre;
    double radius;
};
// In the horizontal view the left half of the lower circle and the right
// half of the upper one are joined by the outline, the other halves hidden;
// the frontal view is the parallelogram with its axis.
void ObliqueCylinder(AnswerBox box, const ObliqueCylinderGivens& g) {
    const double r = g.radius;
    const Pt3 l = g.lowerCentre, u = g.upperCentre;
    const Pt lower = box.Plan(l), upper = box.Plan(u);
    LevelAxisCentreLines(lower, r, upper, r, AxisOverhang);
    LevelTubePlan(lower, upper, r);
    FrontalOutline(box, l, r, u, r);
    sheet.Line(CentrePen, box.Front(l), box.Front(u));
}

// ---------------------------------------------------------------- question 2
void Q2Cylinder(AnswerBox box) {
    ObliqueCylinder(box, {.lowerCentre = {65, 50, 0}, .upperCentre = {175, 50, -80}, .radius = 35});
}

// Half a torus whose axis is perpendicular to the frontal plane: its upper
// half in the frontal view, the tube from above in the horizontal view.
void Q2Torus(AnswerBox box) {
    // The givens: the centre, the radii of the centre circle and of the tube,
    // and how far the axis overhangs both views.  The drawing sets the
    // frontal view's inner outline InnerOutlineAllowance outside the tube's
    // inner side.
    constexpr Pt3 Centre = {122, 50, 0};
    constexpr double CircleRadius = 50;
    constexpr double TubeRadius = 33;
    constexpr double AxisEndOverhang = 5;
    constexpr double InnerOutlineAllowance = 2;
    constexpr double InnerOutlineRadius = CircleRadius - TubeRadius + InnerOutlineAllowance;
    // The centres of the tube's sections in the plane of the axis, seen as
    // the two circles of the horizontal view.
    constexpr Pt3 LeftSection = Centre - Pt3{CircleRadius, 0, 0};
    constexpr Pt3 RightSection = Centre + Pt3{CircleRadius, 0, 0};
    const double r = TubeRadius, ro = CircleRadius + TubeRadius;
    const Pt front = box.Front(Centre), plan = box.Plan(Centre);
    const Pt left = box.Plan(LeftSection), right = box.Plan(RightSection);
    LevelAxisCentreLines(left, r, right, r, CentreLineOverhang);
    LevelCentreLine(front, ro, AxisOverhang);
    sheet.Line(CentrePen, plan + Pt{0, r + AxisEndOverhang}, front - Pt{0, ro + AxisEndOverhang});
    UpperHalf(CentrePen, front, CircleRadius);
    UpperHalf(Outline, front, ro);
    UpperHalf(Outline, front, InnerOutlineRadius);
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
// axis.  The drawing sets that second mark by eye, not at the half's
// middle: PlanMarkY below the box's middle, rising PlanMarkHalfRise to
// either side.
constexpr Pt3 BaseLeft = {70, 48, -12};
constexpr Pt3 BaseRight = {110, 48, -87};
constexpr double GeneratorSlope = 3.0 / 20;
constexpr double ConeAxisOverhang = 5;
constexpr double MarkHalfLength = 5;
constexpr double PlanMarkY = 25.5;
constexpr double PlanMarkHalfRise = 2.5;

// The cone in space, in design units: the ends and the centre of the base's
// diameter, the apex on the perpendicular to the diameter through its
// centre, all on the axis's level line in the horizontal view; the base's
// ellipse there (half axes across and upright) and the feet of the two
// contour generators on it, tangents from the apex's horizontal view.
struct Points {
    Pt3 baseLeft, baseRight, baseCentre, apex;
    double halfAcross, baseRadius;
    Crossings contourFeet;
};
Points Construct(AnswerBox box) {
    const Pt3 left = box.InSpace(BaseLeft), right = box.InSpace(BaseRight);
    const Pt baseLeft = FrontOf(left), baseRight = FrontOf(right);
    const Pt centre = Midpoint(baseLeft, baseRight);
    const Pt apex = Meet(centre, -1 / Slope(baseLeft, baseRight), baseLeft, GeneratorSlope);
    const double axisPlanY = left.y;
    const double halfAcross = (baseRight.x - baseLeft.x) / 2, baseRadius = Distance(baseLeft, baseRight) / 2;
    return {
        .baseLeft = left,
        .baseRight = right,
        .baseCentre = {centre.x, axisPlanY, centre.y},
        .apex = {apex.x, axisPlanY, apex.y},
        .halfAcross = halfAcross,
        .baseRadius = baseRadius,
        .contourFeet = EllipseTangentsFromPoint({centre.x, axisPlanY}, halfAcross, baseRadius, {apex.x, axisPlanY})};
}
}  // namespace inclined_cone

void Q2Cone(AnswerBox box) {
    using namespace inclined_cone;
    const Points c = Construct(box);
    const Pt baseLeft = FrontOf(c.baseLeft), baseRight = FrontOf(c.baseRight);
    const Pt baseCentre = FrontOf(c.baseCentre), apex = FrontOf(c.apex);
    const double axisPlanY = c.baseCentre.y;
    // Centre lines: the axis, the horizontal view's axis line and the
    // vertical through the ellipse's centre.
    const Pt along = (apex - baseCentre) / Distance(apex, baseCentre);
    sheet.Line(CentrePen, baseCentre - ConeAxisOverhang * along, apex + ConeAxisOverhang * along);
    sheet.Line(CentrePen, Pt{baseLeft.x - AxisOverhang, axisPlanY}, Pt{apex.x + AxisOverhang, axisPlanY});
    UprightCentreLine(PlanOf(c.baseCentre), c.baseRadius, CentreLineOverhang);
    // Link lines and the equal-length marks of the base's halves.
    for (const Pt& p : {baseLeft, baseRight, apex}) sheet.Line(ThinPen(Black), p, Pt{p.x, axisPlanY});
    MarkAcross(Midpoint(baseCentre, baseRight), Slope(baseLeft, baseRight), MarkHalfLength);
    const Pt planMark = {baseCentre.x, box.middle + PlanMarkY};
    sheet.Line(ThinPen(Black), planMark + Pt{-MarkHalfLength, PlanMarkHalfRise},
               planMark + Pt{MarkHalfLength, -PlanMarkHalfRise});
    // The outline.
    sheet.Path(Outline, {baseLeft, baseRight, apex, baseLeft});
    Ellipse(Outline, PlanOf(c.baseCentre), c.halfAcross, c.baseRadius);
    if (c.contourFeet.count != 0) {
        sheet.Line(Outline, PlanOf(c.apex), c.contourFeet.a);
        sheet.Line(Outline, PlanOf(c.apex), MirrorInLevel(c.contourFeet.a, axisPlanY));
    }
}

// An oblique truncated cone with horizontal circular bases.
namespace truncated_cone {
// The givens: the centres of the lower and the upper base and their radii.
// The drawing sets the lower outer tangent's end at the small circle
// LowerTangentRise above the mirror image of the upper tangent's end.
constexpr Pt3 LowerCentre = {75, 47, -5};
constexpr Pt3 UpperCentre = {180, 47, -87};
constexpr double LowerRadius = 40;
constexpr double UpperRadius = 25;
constexpr double LowerTangentRise = 0.5;

// The cone in space, in design units: the bases' centres and the ends of
// the two outer tangents of the horizontal view on the large (lower) and
// the small (upper) base.  The upper tangent, up the page, touches each
// circle where the circle's tangent has the slope of the difference of the
// radii over the distance of the centres; the lower one is its mirror
// image in the line of centres.
struct Points {
    Pt3 lowerCentre, upperCentre;
    Pt3 upperOnLarge, upperOnSmall, lowerOnLarge, lowerOnSmall;
};
Points Construct(AnswerBox box) {
    const Pt3 lower = box.InSpace(LowerCentre), upper = box.InSpace(UpperCentre);
    const double k = (LowerRadius - UpperRadius) / (UpperCentre.x - LowerCentre.x);
    const Pt upperOnLarge = EllipsePointsWithSlope({lower.x, lower.y}, LowerRadius, LowerRadius, k).a;
    const Pt upperOnSmall = EllipsePointsWithSlope({upper.x, upper.y}, UpperRadius, UpperRadius, k).a;
    const Pt lowerOnSmall = MirrorInLevel(upperOnSmall, upper.y) - Pt{0, LowerTangentRise};
    return {.lowerCentre = lower,
            .upperCentre = upper,
            .upperOnLarge = AtHeight(upperOnLarge, lower.z),
            .upperOnSmall = AtHeight(upperOnSmall, upper.z),
            .lowerOnLarge = AtHeight(MirrorInLevel(upperOnLarge, lower.y), lower.z),
            .lowerOnSmall = AtHeight(lowerOnSmall, upper.z)};
}
}  // namespace truncated_cone

void Q2TruncatedCone(AnswerBox box) {
    using namespace truncated_cone;
    const Points c = Construct(box);
    const Pt lower = PlanOf(c.lowerCentre), upper = PlanOf(c.upperCentre);
    LevelAxisCentreLines(lower, LowerRadius, upper, UpperRadius, CentreLineOverhang);
    sheet.Line(CentrePen, FrontOf(c.lowerCentre), FrontOf(c.upperCentre));
    FrontalOutline(box, LowerCentre, LowerRadius, UpperCentre, UpperRadius);
    // The horizontal view: the small circle whole, the outer tangents, and
    // the large circle's arc outside them drawn, the arc between them hidden.
    const Pt upperOnLarge = PlanOf(c.upperOnLarge), lowerOnLarge = PlanOf(c.lowerOnLarge);
    Circle(Outline, upper, UpperRadius);
    sheet.Line(Outline, upperOnLarge, PlanOf(c.upperOnSmall));
    sheet.Line(Outline, lowerOnLarge, PlanOf(c.lowerOnSmall));
    ArcBetween(Outline, lower, LowerRadius, upperOnLarge, lowerOnLarge);
    ArcBetween(Hidden, lower, LowerRadius, lowerOnLarge, upperOnLarge);
}

// ---------------------------------------------------------------- question 4
// A cone whose axis is perpendicular to the frontal plane, apex towards the
// viewer; A below the axis on the far side: hidden from above.
namespace cone_towards_viewer {
// The givens: the base's centre (its height in the horizontal view that of
// the base's edge) and radius, the apex's height in the horizontal view,
// and A in the frontal view, across and down from the centre in base radii.
constexpr Pt3 BaseCentre = {120, 5, -45};
constexpr double BaseRadius = 40;
constexpr double ApexY = 87;
constexpr double AAcross = -0.5;
constexpr double ADown = 0.6;
constexpr double CentreDotRadius = 1.5;
constexpr ALabelOffsets ALabels = {.front = {-1, -21}, .plan = {2, 2}};

// The cone in space, in design units: the base's centre, the ends of its
// level diameter, the apex on the axis, and A on the parallel of radius
// parallelRadius (the distance of A'' from the centre in the frontal view),
// seen from above as the level line through the point of the contour (from
// the apex to the base's right end) that far across from the axis; the
// ends of the parallel's level diameter.
struct Points {
    Pt3 baseCentre, baseLeft, baseRight, apex, a;
    double parallelRadius;
    Pt3 parallelLeft, parallelRight;
};
Points Construct(AnswerBox box) {
    const double rd = BaseRadius;
    const Pt3 centre = box.InSpace(BaseCentre);
    const Pt3 baseRight = box.InSpace(BaseCentre + Pt3{rd, 0, 0});
    const Pt3 apex = box.InSpace({BaseCentre.x, ApexY, BaseCentre.z});
    const double rho = rd * std::sqrt(AAcross * AAcross + ADown * ADown);
    const Pt apexPlan = PlanOf(apex);
    const double parallelPlanY = PointAtX(apexPlan, Slope(apexPlan, PlanOf(baseRight)), apexPlan.x + rho).y;
    const Pt af = FrontOf(centre) + Pt{AAcross * rd, ADown * rd};
    return {.baseCentre = centre,
            .baseLeft = box.InSpace(BaseCentre - Pt3{rd, 0, 0}),
            .baseRight = baseRight,
            .apex = apex,
            .a = {af.x, parallelPlanY, af.y},
            .parallelRadius = rho,
            .parallelLeft = {centre.x - rho, parallelPlanY, centre.z},
            .parallelRight = {centre.x + rho, parallelPlanY, centre.z}};
}
}  // namespace cone_towards_viewer

void Q4Cone(AnswerBox box) {
    using namespace cone_towards_viewer;
    const Points c = Construct(box);
    const double rd = BaseRadius, rho = c.parallelRadius;
    const Pt centre = FrontOf(c.baseCentre);
    const Pt baseLeft = PlanOf(c.baseLeft), baseRight = PlanOf(c.baseRight), apex = PlanOf(c.apex);
    LevelCentreLine(centre, rd, AxisOverhang);
    sheet.Line(CentrePen, centre - Pt{0, rd + AxisOverhang}, box.PlanAt(BaseCentre.x, ApexY + CentreLineOverhang));
    Circle(Outline, centre, rd);
    sheet.Path(Outline, {baseLeft, baseRight, apex, baseLeft});
    sheet.Dots(ThinPen(Black), ColorBrush(Black), {centre}, CentreDotRadius);
    // A's parallel in both views, and the link from its left end.
    Circle(ThinPen(Black), centre, rho);
    sheet.Line(ThinPen(Black), PlanOf(c.parallelLeft), PlanOf(c.parallelRight));
    sheet.Line(ThinPen(Black), FrontOf(c.parallelLeft), PlanOf(c.parallelLeft));
    PointAViews(c.a, ALabels);
}

// A sphere; A above the equator: visible from above.
namespace sphere {
// The givens: the centre and the radius, and A in the frontal view, across
// and up from the centre in radii, inside the outline.
constexpr Pt3 Centre = {120, 47, -47};
constexpr double Radius = 42;
constexpr double AAcross = -0.4;
constexpr double AUp = -0.6;
constexpr ALabelOffsets ALabels = {.front = {-20, 2}, .plan = {-4, 2}};
static_assert(AAcross * AAcross + AUp * AUp < 1, "A'' lies inside the sphere's frontal outline");

// The sphere in space, in design units: its centre, A's parallel (the level
// circle through A, seen in the frontal view as the level chord through
// A'') by the ends of its diameter parallel to the frontal plane and its
// radius, and A on it, A' plumb under A'' up the page.
struct Points {
    Pt3 centre, parallelLeft, parallelRight;
    double parallelRadius;
    Pt3 a;
};
Points Construct(AnswerBox box) {
    const Pt3 o = box.InSpace(Centre);
    const Pt af = FrontOf(o) + Pt{AAcross * Radius, AUp * Radius};
    const Crossings level = LineMeetsCircle(FrontOf(o), Radius, af, 0);
    const double rho = (level.b.x - level.a.x) / 2;
    return {.centre = o,
            .parallelLeft = {level.a.x, o.y, af.y},
            .parallelRight = {level.b.x, o.y, af.y},
            .parallelRadius = rho,
            .a = {af.x, o.y - HalfChordAt(rho, af.x - o.x), af.y}};
}
}  // namespace sphere

void Q4Sphere(AnswerBox box) {
    using namespace sphere;
    const Points c = Construct(box);
    const double r = Radius;
    const Pt front = FrontOf(c.centre), plan = PlanOf(c.centre);
    CircleCentreLines(front, r);
    CircleCentreLines(plan, r);
    sheet.Line(CentrePen, front + Pt{0, r + CentreLineOverhang}, plan - Pt{0, r + CentreLineOverhang});
    Circle(Outline, front, r);
    Circle(Outline, plan, r);
    // A's parallel in both views, and the link from its right end.
    sheet.Line(ThinPen(Black), FrontOf(c.parallelLeft), FrontOf(c.parallelRight));
    sheet.Line(ThinPen(Black), FrontOf(c.parallelRight), PlanOf(c.parallelRight));
    Circle(ThinPen(Black), plan, c.parallelRadius);
    PointAViews(c.a, ALabels);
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
    P[A] = PointAtInSpace(P[MiddleLower], P[FrontUpper], AShare);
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
    sheet.WhiteDisc(front.Stored(A) + LabelDiscOffset, LabelDiscRadius);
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
// horizontal view.  The drawing sets the far contour generator
// FarContourRise above the ends of the bases' diameters it joins.
constexpr Pt3 LowerCentre = {70, 55, 0};
constexpr Pt3 UpperCentre = {180, 35, -80};
constexpr Pt AFront = {120, -52};
constexpr double Radius = 33;
constexpr double CrossHalfSize = 7;
constexpr double FarContourRise = 1;
constexpr ALabelOffsets ALabels = {.front = {-18, -20}, .plan = {6, -20}};

// The cylinder in space, in design units: the bases' centres; the ends of
// each base's diameter perpendicular to the axis's horizontal projection,
// which the near and the far contour generator join; the generator through
// A, from the lower base to the upper one, each end found from A'' along
// the frontal view's axis and then on its base's front half; and A on it,
// A' where the generator's horizontal view reaches A''.
struct Points {
    Pt3 lowerCentre, upperCentre;
    Pt3 lowerNear, lowerFar, upperNear, upperFar;
    Pt3 generatorLower, generatorUpper, a;
};
Points Construct(AnswerBox box) {
    const double r = Radius;
    const Pt3 lower = box.InSpace(LowerCentre), upper = box.InSpace(UpperCentre);
    const double acrossAxis = -1 / Slope(PlanOf(lower), PlanOf(upper));
    const Crossings lowerDiameter = PointsAlong(PlanOf(lower), acrossAxis, r),
                    upperDiameter = PointsAlong(PlanOf(upper), acrossAxis, r);
    const Pt af = box.FrontAt(AFront.x, AFront.y);
    const double kf = Slope(FrontOf(lower), FrontOf(upper));
    auto endOn = [&](Pt3 base) {
        const Pt front = PointAtY(af, kf, base.z);
        return Pt3{front.x, base.y + HalfChordAt(r, front.x - base.x), front.y};
    };
    const Pt3 lowerEnd = endOn(lower), upperEnd = endOn(upper);
    const Pt ah = PointAt(PlanOf(lowerEnd), PlanOf(upperEnd), (af.x - lowerEnd.x) / (upperEnd.x - lowerEnd.x));
    return {.lowerCentre = lower,
            .upperCentre = upper,
            .lowerNear = AtHeight(lowerDiameter.a, lower.z),
            .lowerFar = AtHeight(lowerDiameter.b, lower.z),
            .upperNear = AtHeight(upperDiameter.a, upper.z),
            .upperFar = AtHeight(upperDiameter.b, upper.z),
            .generatorLower = lowerEnd,
            .generatorUpper = upperEnd,
            .a = {ah.x, ah.y, af.y}};
}
}  // namespace cylinder_through_a

void Q4Cylinder(AnswerBox box) {
    using namespace cylinder_through_a;
    const Points c = Construct(box);
    const double r = Radius;
    const Pt lower = PlanOf(c.lowerCentre), upper = PlanOf(c.upperCentre);
    sheet.Line(CentrePen, FrontOf(c.lowerCentre), FrontOf(c.upperCentre));
    sheet.Line(CentrePen, lower, upper);
    FrontalOutline(box, LowerCentre, r, UpperCentre, r);
    // The horizontal view: the upper base whole, the lower base's near arc
    // drawn and its far arc hidden, the two contour generators.
    Circle(Outline, upper, r);
    ArcBetween(Outline, lower, r, PlanOf(c.lowerNear), PlanOf(c.lowerFar));
    ArcBetween(Hidden, lower, r, PlanOf(c.lowerFar), PlanOf(c.lowerNear));
    sheet.Line(Outline, PlanOf(c.lowerNear), PlanOf(c.upperNear));
    const Pt farRise = {0, FarContourRise};
    sheet.Line(Outline, PlanOf(c.lowerFar) - farRise, PlanOf(c.upperFar) - farRise);
    ThinCross(lower, CrossHalfSize);
    ThinCross(upper, CrossHalfSize);
    // The generator through A in both views, linked at its lower end.
    sheet.Line(ThinPen(Black), FrontOf(c.generatorLower), FrontOf(c.generatorUpper));
    sheet.Line(ThinPen(Black), FrontOf(c.generatorLower), PlanOf(c.generatorLower));
    sheet.Line(ThinPen(Black), PlanOf(c.generatorLower), PlanOf(c.generatorUpper));
    PointAViews(c.a, ALabels);
}

// ---------------------------------------------------------------- question 5
// A right circular cylinder: an inclined and a horizontal piece, both curves.
void Q5Cylinder(AnswerBox box) {
    // The givens: the base's centre and radius, the top's frontal height, the
    // ends of the axis line, and the line on the surface in the frontal view
    // (x, z): from PieceStartFront down to the bend BendInside within the
    // right outline, then level to PieceEndFront.
    constexpr Pt3 BaseCentre = {120, 50, 0};
    constexpr double Radius = 37;
    constexpr double TopZ = -80;
    constexpr double AxisTopZ = -90;
    constexpr double AxisBottomY = 92;
    constexpr double BendInside = 15;
    constexpr Pt PieceStartFront = {110, -70};
    constexpr Pt PieceEndFront = {100, -20};
    constexpr Pt BendFront = {BaseCentre.x + Radius - BendInside, PieceEndFront.y};
    const double r = Radius;
    const Pt plan = box.Plan(BaseCentre);
    const Pt axisTop = box.FrontAt(BaseCentre.x, AxisTopZ);
    sheet.Line(CentrePen, axisTop, box.PlanAt(BaseCentre.x, AxisBottomY));
    LevelCentreLine(plan, r, AxisOverhang);
    Circle(Outline, plan, r);
    // The frontal outline, filled white, wipes the axis where it crosses the
    // body; the axis is drawn again over it from its top to the base's
    // centre, so that only its piece in the horizontal view stays as drawn.
    WhiteRectangle(Outline, box.FrontAt(BaseCentre.x - r, TopZ), box.Front(BaseCentre + Pt3{r, 0, 0}));
    sheet.Line(CentrePen, axisTop, box.Front(BaseCentre));
    LineOnSurface(box.FrontAt(PieceStartFront), box.FrontAt(BendFront), box.FrontAt(PieceEndFront));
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

// The torus in design units: its centre and the centre of the tube's
// section at the left end of the quarter (in the horizontal view the
// circle of the tube); and the line on the surface, which only the frontal
// view shows: its start, its bend and its end there.
struct Points {
    Pt3 centre, leftSection;
    Pt pieceStart, bend, pieceEnd;
};
Points Construct(AnswerBox box) {
    const Pt3 centre = box.InSpace(Centre);
    const Pt o = FrontOf(centre);
    const Pt upLeft = std::sqrt(0.5) * Pt{1, 1};
    const Pt bend = o - BendFromCentre * upLeft;
    return {.centre = centre,
            .leftSection = centre - Pt3{CircleRadius, 0, 0},
            .pieceStart = o - PieceStartFromCentre * upLeft,
            .bend = bend,
            .pieceEnd = bend - Pt{0, UprightPieceLength}};
}
}  // namespace quarter_torus

void Q5Torus(AnswerBox box) {
    using namespace quarter_torus;
    const Points c = Construct(box);
    const double rc = CircleRadius, r = TubeRadius, ro = rc + r, ri = rc - r;
    // The frontal view: the outer and inner outlines and the centre circle,
    // each the quarter from straight up round to the left, closed by the
    // tube's sections at both ends.
    const Pt o = FrontOf(c.centre);
    UpperLeftQuarter(Outline, o, ro);
    UpperLeftQuarter(Outline, o, ri);
    UpperLeftQuarter(CentrePen, o, rc);
    sheet.Line(Outline, o - Pt{ro, 0}, o - Pt{ri, 0});
    sheet.Line(Outline, o - Pt{0, ri}, o - Pt{0, ro});
    ThinCross(o, CrossHalfSize);
    // The horizontal view: the tube's circle at the left end, its far half
    // hidden, and the quarter's outline to the centre's upright.
    const Pt section = PlanOf(c.leftSection);
    sheet.Line(CentrePen, section - Pt{r + AxisOverhang, 0}, Pt{o.x + AxisOverhang, section.y});
    LeftHalf(Outline, section, r);
    RightHalf(Hidden, section, r);
    sheet.Path(Outline, {section - Pt{0, r}, Pt{o.x, section.y - r}, Pt{o.x, section.y + r}, section + Pt{0, r}});
    // The meridian's ray and the line on the surface.
    sheet.Line(DottedPen(Black), o, c.bend);
    LineOnSurface(c.pieceStart, c.bend, c.pieceEnd);
}

// An oblique circular cylinder: a horizontal piece and one along a
// generator, which is straight.
void Q5ObliqueCylinder(AnswerBox box) {
    // The givens: the cylinder, and the line on it: level at frontal height
    // LevelPieceZ from PieceStartX to the bend at BendX, then along the
    // generator through the bend down to GeneratorPieceEndZ.
    constexpr ObliqueCylinderGivens Cylinder = {
        .lowerCentre = {75, 45, -5}, .upperCentre = {165, 45, -85}, .radius = 37};
    constexpr double LevelPieceZ = -65;
    constexpr double PieceStartX = 167;
    constexpr double BendX = 127;
    constexpr double GeneratorPieceEndZ = -30;
    // The line's points in the frontal view, its second piece parallel to
    // the axis.
    const Pt pieceStart = box.FrontAt(PieceStartX, LevelPieceZ), bend = box.FrontAt(BendX, LevelPieceZ);
    const double k = Slope(box.Front(Cylinder.lowerCentre), box.Front(Cylinder.upperCentre));
    const Pt pieceEnd = PointAtY(bend, k, box.middle + GeneratorPieceEndZ);
    ObliqueCylinder(box, Cylinder);
    LineOnSurface(pieceStart, bend, pieceEnd);
}

// A right circular cone: a curve piece and one along a generator, which is
// straight.
void Q5Cone(AnswerBox box) {
    // The givens: the base's centre and radius, the apex's frontal height,
    // and the line on the surface in the frontal view (x, z): from
    // PieceStartInside within the right outline at PieceStartZ, along
    // CurvePiece back to the bend, then along the generator through the
    // bend up to GeneratorPieceEndZ.
    constexpr Pt3 BaseCentre = {125, 50, 0};
    constexpr double Radius = 40;
    constexpr double ApexZ = -85;
    constexpr double CentreDotRadius = 2;
    constexpr double PieceStartInside = 15;
    constexpr double PieceStartZ = -7;
    constexpr double GeneratorPieceEndZ = -45;
    constexpr Pt CurvePiece = {40, 5};
    constexpr Pt PieceStartFront = {BaseCentre.x + Radius - PieceStartInside, PieceStartZ};
    constexpr Pt BendFront = PieceStartFront - CurvePiece;
    const double r = Radius;
    // The apex, the base's centre from above, and the line's end on the
    // generator through the bend.
    const Pt apex = box.FrontAt(BaseCentre.x, ApexZ);
    const Pt plan = box.Plan(BaseCentre);
    const Pt bend = box.FrontAt(BendFront);
    const Pt pieceEnd = PointAtY(apex, Slope(apex, bend), box.middle + GeneratorPieceEndZ);
    CircleCentreLines(plan, r);
    sheet.Line(CentrePen, apex - Pt{0, CentreLineOverhang},
               box.FrontAt(BaseCentre.x, BaseCentre.z + CentreLineOverhang));
    sheet.Path(Outline, {apex, box.Front(BaseCentre + Pt3{r, 0, 0}), box.Front(BaseCentre - Pt3{r, 0, 0}), apex});
    Circle(Outline, plan, r);
    sheet.Dots(ThinPen(Black), ColorBrush(Black), {plan}, CentreDotRadius);
    sheet.Line(DottedPen(Black), apex, pieceEnd);
    LineOnSurface(box.FrontAt(PieceStartFront), bend, pieceEnd);
}

// The four drawings of each question that has them, box by box.
using Drawing = void (*)(AnswerBox);
struct QuestionDrawings {
    int question;
    Drawing inBox[4];
};
constexpr QuestionDrawings DrawingsOfQuestions[] = {
    {2, {Q2Cylinder, Q2Torus, Q2Cone, Q2TruncatedCone}},
    {4, {Q4Cone, Q4Sphere, Q4Prism, Q4Cylinder}},
    {5, {Q5Cylinder, Q5Torus, Q5ObliqueCylinder, Q5Cone}},
};

}  // namespace

void surfaces_quiz::DrawDrawing(int question, int k) {
    for (const QuestionDrawings& q : DrawingsOfQuestions) {
        if (q.question != question || k < 1 || k > static_cast<int>(std::size(q.inBox))) continue;
        q.inBox[k - 1]({Answers.slot4Left[k], Answers.slot4MidY[k]});
    }
}

// A cube in oblique projection, its receding edges at half length along the
// diagonal, and the skew quadrilateral of four face diagonals filled, with
// rulings of the patch between them.  Its corners: the front face's from
// the lower left one round against the clock, and the back face's, each
// behind the front corner of its number.
namespace {
namespace cube {
constexpr double CubeEdge = 260;
constexpr double CubeFrontLeft = 65;
constexpr double CubeFrontBottomBelowTop = 380;  // from the exercise's top
// The receding edges run at 45 degrees, half the edge long: each step back
// and up is half the edge over the square root of two.  The drawing takes
// that root to two places, a given of its own.
constexpr double DrawnRootOfTwo = 1.41;
constexpr int PatchRulings = 15;
constexpr PointFamily Front{0, 4}, Back{Front.End(), Front.count};
PointTable<Back.End()> P;
const View picture(DesignUnits, P, Projection::Plan);

// The cube's corners from its lower left front corner: the front face's
// square, and each back corner the receding edge's step back and up behind
// the front corner of its number.
void Construct() {
    const double depth = CubeEdge / 2 / DrawnRootOfTwo;
    const Pt3 lowerLeft = {CubeFrontLeft, Answers.top + CubeFrontBottomBelowTop, 0};
    P[Front(0)] = lowerLeft;
    P[Front(1)] = lowerLeft + Pt3{CubeEdge, 0, 0};
    P[Front(2)] = P[Front(1)] - Pt3{0, CubeEdge, 0};
    P[Front(3)] = lowerLeft - Pt3{0, CubeEdge, 0};
    for (int k = 0; k < Front.count; ++k) P[Back(k)] = P[Front(k)] + Pt3{depth, -depth, 0};
}
}  // namespace cube
}  // namespace

void surfaces_quiz::DrawCube() {
    using namespace cube;
    Construct();
    // The skew quadrilateral: the diagonals of the front and back faces and
    // the two that join their ends, each pair of opposite sides carrying
    // the rulings.
    const Pt frontTopLeft = PlanOf(P[Front(3)]), backLowerLeft = PlanOf(P[Back(0)]),
             frontLowerRight = PlanOf(P[Front(1)]), backTopRight = PlanOf(P[Back(2)]);
    sheet.Polygon(ThinPen(White), PaleLavenderBrush, {frontTopLeft, backLowerLeft, frontLowerRight, backTopRight});
    for (int k = 0; k < Front.count; ++k) {
        const int next = (k + 1) % Front.count;
        picture.Line(ThinPen(Black), Front(k), Front(next));
        picture.Line(ThinPen(Black), Back(k), Back(next));
        picture.Line(ThinPen(Black), Front(k), Back(k));
    }
    sheet.Line(Outline, frontTopLeft, backLowerLeft);
    sheet.Line(Outline, frontLowerRight, backTopRight);
    sheet.Line(ThinPen(DarkBlue), backLowerLeft, frontLowerRight);
    sheet.Line(ThinPen(DarkBlue), frontTopLeft, backTopRight);
    for (int i = 1; i <= PatchRulings; ++i) {
        const double t = i / (PatchRulings + 1.0);
        sheet.Line(ThinPen(DarkBlue), PointAt(backLowerLeft, frontTopLeft, t),
                   PointAt(frontLowerRight, backTopRight, t));
    }
}

// A turned part with a horizontal axis: a cylindrical shank chamfered at its
// left end, a groove midway between the shank and the head, a hexagonal
// head from the side and the part's end view (the hexagon with a vertex
// straight down, and the circles of the shank and of its chamfered end).
namespace {
constexpr double PartAxisBelowTop = 200;  // from the exercise's top
constexpr double ShankLeft = 60;
constexpr double ShankRight = 190;
constexpr double ShankRadius = 50;
constexpr double Chamfer = 10;
constexpr double GrooveRadius = 10;
constexpr double HeadLeft = 210;
constexpr double HeadRight = 255;
constexpr double EndViewX = 362;
constexpr double HexagonCircumradius = 80;
constexpr double PartCentreLineOverhang = 10;
constexpr double GrooveX = (ShankRight + HeadLeft) / 2;
constexpr double ChamferedRadius = ShankRadius - Chamfer;
}  // namespace

void surfaces_quiz::DrawPart() {
    const double axisY = Answers.top + PartAxisBelowTop;
    auto at = [&](double x, double dy) { return Pt{x, axisY + dy}; };
    // The side view: the hexagon's vertices straight up and down bound the
    // head, and its slanting edges show at half the circumradius.
    const double edgeHeight = HexagonCircumradius / 2;
    WhiteRectangle(Outline, at(ShankLeft, -ShankRadius), at(ShankRight, ShankRadius));
    sheet.Polygon(Outline, ColorBrush(White),
                  {at(ShankLeft, -ShankRadius), at(ShankLeft - Chamfer, -ChamferedRadius),
                   at(ShankLeft - Chamfer, ChamferedRadius), at(ShankLeft, ShankRadius)});
    LowerHalf(Outline, at(GrooveX, -ShankRadius), GrooveRadius);
    UpperHalf(Outline, at(GrooveX, ShankRadius), GrooveRadius);
    WhiteRectangle(Outline, at(HeadLeft, -HexagonCircumradius), at(HeadRight, HexagonCircumradius));
    sheet.Line(Outline, at(HeadLeft, -edgeHeight), at(HeadRight, -edgeHeight));
    sheet.Line(Outline, at(HeadLeft, edgeHeight), at(HeadRight, edgeHeight));
    // The end view.
    const Pt centre = at(EndViewX, 0);
    Pt hexagon[6];
    for (int i = 0; i < static_cast<int>(std::size(hexagon)); ++i) {
        const double a = Radians(90 + 60 * i);
        hexagon[i] = centre + HexagonCircumradius * Pt{std::cos(a), std::sin(a)};
    }
    WhitePolygon(Outline, hexagon);
    Circle(Outline, centre, ShankRadius);
    Circle(Outline, centre, ChamferedRadius);
    const double halfAcrossFlats = HexagonCircumradius * std::cos(Pi / 6);
    const double overhang = PartCentreLineOverhang;
    sheet.Line(CentrePen, at(ShankLeft - Chamfer - overhang, 0), at(HeadRight + overhang, 0));
    sheet.Line(CentrePen, at(EndViewX - halfAcrossFlats - overhang, 0), at(EndViewX + halfAcrossFlats + overhang, 0));
    sheet.Line(CentrePen, at(EndViewX, -(HexagonCircumradius + overhang)),
               at(EndViewX, HexagonCircumradius + overhang));
}
