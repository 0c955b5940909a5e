// Illustration 3.16, "Пересечение  поверхностей": surfaces that meet along
// lines found without auxiliary surfaces, in four scenes on a two-view
// drawing (frontal view above, horizontal view below, no axis drawn):
//   GivenSpheres and on: two spheres meet in a circle;
//   GivenConeAndSphere and on: a cone of revolution and a sphere centred on
//                its axis meet in two circles;
//   GivenCylinders and on: two cylinders with parallel generators meet in
//                generators;
//   GivenConesWithCommonApex and on: two cones with a common apex meet in
//                generators.
// Scenes 2 to 4 open on a cleared screen, and each scene prints one page.
//
// Each scene has its givens, a table of points in space of its own (x, the
// plan's y, the frontal view's z) and a Construct() that its first step
// runs; its further steps only draw.  Outlines are drawn unfilled;
// visibility is shown by erasing a whole outline in white and drawing it
// again in visible and hidden arcs.
#include <cmath>

#include "chapters/ch03/ch03_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// Pens of the illustration.
constexpr Pen Link = EmeraldPen;        // linking lines between the views
constexpr Pen Leader = ThinPen(Black);  // label leaders
constexpr Pen Common = ThickPen(Red);   // visible common generators
constexpr Pen CommonHidden = DashedPen(Red);

// How far a centre line runs past the outline it crosses.
constexpr double CentreLineOverhang = 10;

// The white-centred red mark of a found point.
void Marks(const View& view, std::initializer_list<int> points) { view.Dots(ThinPen(Red), ColorBrush(White), points); }

// CentrePen lines through the free point c: a horizontal one `across` to
// either side and a vertical one `along` up and down (0 leaves it out).
void CrossLines(const View& view, Pt c, double across, double along) {
    if (across > 0) view.Line(c - Pt{across, 0}, c + Pt{across, 0});
    if (along > 0) view.Line(c - Pt{0, along}, c + Pt{0, along});
}

// The upright centre line at x from the height `from` to the height `to`.
void AxisLine(const View& view, double x, double from, double to) { view.Line(Pt{x, from}, Pt{x, to}); }

// ---------------------------------------------------------------- scene 1
// Two spheres: their centres (both at one height of the plan) and radii.
// The table: the centres, 1 and 2 where the outlines cross in the front view
// (their plans on the plan's centre line), A (the lower) and B where the
// outlines cross in the plan, C the centre of the common circle, 3 and 4 the
// ends of its plan's minor axis, and the two points where the circle meets
// sphere 1's equator (one point in the front view, the far and the near one
// in the plan).
namespace SpheresScene {
constexpr Pt3 Sphere1Centre0 = {160, 420, 150}, Sphere2Centre0 = {225, 420, 118};
constexpr double Sphere1Radius = 130, Sphere2Radius = 100;
// The length of the linking stubs drawn up from the points on the equator.
constexpr double EquatorStub = 25;

enum : int { Sphere1, Sphere2, Point1, Point2, Point3, Point4, A, B, C, EquatorFar, EquatorNear, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The semi-axes of the common circle's plan: half the chord 1''2'' across,
// the circle's radius along the plan's y.
double EllipseAcross() { return (P[Point2].x - P[Point1].x) / 2; }
double EllipseAlong() { return Distance(front.Stored(Point1), front.Stored(Point2)) / 2; }

void Construct() {
    P[Sphere1] = Sphere1Centre0;
    P[Sphere2] = Sphere2Centre0;
    const double planY = Sphere1Centre0.y;
    const Crossings outlinesInFront = CircleMeetsCircle(front.Stored(Sphere1), Sphere1Radius, front.Stored(Sphere2),
                                                        Sphere2Radius);
    P[Point1] = {outlinesInFront.a.x, planY, outlinesInFront.a.y};
    P[Point2] = {outlinesInFront.b.x, planY, outlinesInFront.b.y};
    const Crossings outlinesInPlan = CircleMeetsCircle(plan.Stored(Sphere1), Sphere1Radius, plan.Stored(Sphere2),
                                                       Sphere2Radius);
    plan.Set(A, outlinesInPlan.a);
    plan.Set(B, outlinesInPlan.b);
    const Pt chordMiddle = Midpoint(front.Stored(Point1), front.Stored(Point2));
    P[C] = {chordMiddle.x, planY, chordMiddle.y};
    plan.Set(Point3, P[C].x, planY + EllipseAlong());
    plan.Set(Point4, P[C].x, planY - EllipseAlong());
    // The chord 1''2'' at the height of sphere 1's centre, and the circle of
    // the equator through that point.
    const double equatorZ = Sphere1Centre0.z;
    const double equatorX = P[Point1].x + Quotient(equatorZ - P[Point1].z, front.Slope(Point1, Point2));
    const double halfChord = std::sqrt(Sphere1Radius * Sphere1Radius - std::pow(equatorX - Sphere1Centre0.x, 2));
    P[EquatorFar] = {equatorX, planY - halfChord, equatorZ};
    P[EquatorNear] = {equatorX, planY + halfChord, equatorZ};
}
}  // namespace SpheresScene

// The visible half of the ellipse (the half of smaller x, between the ends
// beside 4' and 3').
void VisibleEllipseHalf() {
    using namespace SpheresScene;
    Select(OutlinePen);
    plan.Arc(plan.Stored(C), EllipseAcross(), EllipseAlong(), -UprightSlope, UprightSlope, FirstToSecond);
}

void GivenSpheres() {
    using namespace SpheresScene;
    Construct();
    SetCaption("    3.16  Пересечение  поверхностей");
    Select(OutlinePen);
    front.Circle(front.Stored(Sphere1), Sphere1Radius);
    plan.Circle(plan.Stored(Sphere1), Sphere1Radius);
    front.Circle(front.Stored(Sphere2), Sphere2Radius);
    plan.Circle(plan.Stored(Sphere2), Sphere2Radius);
    Select(CentrePen);
    CrossLines(front, front.Stored(Sphere1), Sphere1Radius + CentreLineOverhang, 0);
    CrossLines(plan, plan.Stored(Sphere1), Sphere1Radius + CentreLineOverhang, 0);
    CrossLines(front, front.Stored(Sphere2), Sphere2Radius + CentreLineOverhang, 0);
    CrossLines(plan, plan.Stored(Sphere2), Sphere2Radius + CentreLineOverhang, 0);
    // Sphere 1's axis, from below its plan to above its front view.
    AxisLine(front, P[Sphere1].x, P[Sphere1].y + Sphere1Radius + CentreLineOverhang,
             P[Sphere1].z - Sphere1Radius - CentreLineOverhang);
    CrossLines(front, front.Stored(Sphere2), 0, Sphere2Radius + CentreLineOverhang);
    CrossLines(plan, plan.Stored(Sphere2), 0, Sphere2Radius + CentreLineOverhang);
    SelectTextColour(BlackText);
    Text3_16Page1();
}

void CommonCircleInFront() {
    using namespace SpheresScene;
    Select(OutlinePen);
    front.Line(Point1, Point2);
    Marks(front, {Point1});
    Marks(front, {Point2});
    front.Labels(16, Times, Regular, {{Point1, -3, -18, "1''"}, {Point2, 7, -3, "2''"}});
}

void SpheresVisibility() {
    using namespace SpheresScene;
    const Pt sphere1Front = front.Stored(Sphere1), sphere2Front = front.Stored(Sphere2);
    const Pt sphere1Plan = plan.Stored(Sphere1);
    Select(ErasePen);
    front.Circle(sphere1Front, Sphere1Radius);
    front.Circle(sphere2Front, Sphere2Radius);
    plan.Circle(sphere1Plan, Sphere1Radius);
    Select(OutlinePen);
    front.Arc(sphere1Front, Sphere1Radius, front.Stored(Point1), front.Stored(Point2));
    front.Arc(sphere2Front, Sphere2Radius, front.Stored(Point2), front.Stored(Point1));
    plan.Arc(sphere1Plan, Sphere1Radius, plan.Stored(B), plan.Stored(A));
    Select(HiddenPen);
    front.Arc(sphere1Front, Sphere1Radius, front.Stored(Point2), front.Stored(Point1));
    front.Arc(sphere2Front, Sphere2Radius, front.Stored(Point1), front.Stored(Point2));
    plan.Arc(sphere1Plan, Sphere1Radius, plan.Stored(A), plan.Stored(B));
    Marks(front, {Point1});
    Marks(front, {Point2});
}

void PlansOfPointsOneAndTwo() {
    using namespace SpheresScene;
    Select(Link);
    TwoViewLink(front, plan, Point1);
    TwoViewLink(front, plan, Point2);
    Select(PointPen);
    plan.Line(Point1, Point2);
    Marks(front, {Point1});
    Marks(front, {Point2});
    Marks(plan, {Point1});
    Marks(plan, {Point2});
    plan.Labels(16, Times, Regular, {{Point1, 4, 3, "1'"}, {Point2, -14, 3, "2'"}});
}

void CentreOfCommonCircle() {
    using namespace SpheresScene;
    Select(Link);
    TwoViewLink(front, plan, C);
    Marks(front, {C});
    Marks(plan, {C});
    LabelFont(18, Times, Italic);
    front.Label(front.Stored(C), 4, -17, "C''");
    plan.Label(plan.Stored(C), 5, -18, "C'");
    ReleaseFont();
}

void CommonCircleInPlan() {
    using namespace SpheresScene;
    const Pt p3 = plan.Stored(Point3), p4 = plan.Stored(Point4);
    // The leaders of 4' and 3': a slant 20 across and 30 up (for 3', down),
    // then 20 across to the name.
    Select(Leader);
    plan.Path({p4, p4 + Pt{20, -30}, p4 + Pt{40, -30}});
    plan.Path({p3, p3 + Pt{20, 30}, p3 + Pt{40, 30}});
    Select(OutlinePen);
    plan.Ellipse(plan.Stored(C), EllipseAcross(), EllipseAlong());
    Select(PointPen);
    plan.Line(Point3, Point4);
    Marks(plan, {Point1, Point2, Point3, Point4, C});
    plan.Labels(16, Times, Regular, {{Point3, 25, 12, "3'"}, {Point4, 25, -48, "4'"}});
}

void CommonEllipseVisibility() {
    using namespace SpheresScene;
    Select(ErasePen);
    plan.Ellipse(plan.Stored(C), EllipseAcross(), EllipseAlong());
    VisibleEllipseHalf();
    Select(HiddenPen);
    plan.Arc(plan.Stored(C), EllipseAcross(), EllipseAlong(), -UprightSlope, UprightSlope, SecondToFirst);
    Marks(plan, {Point3, Point4, Point1, Point2});
}

void SecondSphereVisibilityInPlan() {
    using namespace SpheresScene;
    const Pt sphere2Plan = plan.Stored(Sphere2);
    Select(ErasePen);
    plan.Circle(sphere2Plan, Sphere2Radius);
    Select(OutlinePen);
    plan.Arc(sphere2Plan, Sphere2Radius, plan.Stored(Point3), plan.Stored(Point4));
    VisibleEllipseHalf();
    Select(HiddenPen);
    plan.Arc(sphere2Plan, Sphere2Radius, plan.Stored(Point4), plan.Stored(Point3));
    Marks(plan, {Point3, Point4, Point1});
}

void PointsOnEquator() {
    using namespace SpheresScene;
    const Pt equator = front.Stored(EquatorFar), far = plan.Stored(EquatorFar), near = plan.Stored(EquatorNear);
    Select(Link);
    front.Line(equator, equator + Pt{0, EquatorStub});
    plan.Line(far, far - Pt{0, EquatorStub});
    plan.Line(near, near - Pt{0, EquatorStub});
    Marks(front, {EquatorFar});
    Marks(plan, {EquatorFar, EquatorNear});
}

// ---------------------------------------------------------------- scene 2
// A cone of revolution on an upright axis, its base below, and a sphere
// centred on the axis.  The table: the apex, the base's centre and its ends
// in the front view, the sphere's centre, and where the cone's left contour
// generator meets the sphere's outline (LowerCircleLeft, UpperCircleLeft:
// the ends of the two common circles' front views) with their mirror images
// in the axis, LowerCircleRight (2) and UpperCircleRight (1), whose plans
// stand on the plan's centre line.
namespace ConeSphereScene {
constexpr Pt3 Apex0 = {200, 420, 25}, BaseCentre0 = {200, 420, 280}, SphereCentre0 = {200, 420, 180};
constexpr double ConeRadius = 120, SphereRadius = 90;

enum : int {
    Apex,
    BaseCentre,
    BaseLeft,
    BaseRight,
    SphereCentre,
    LowerCircleLeft,
    UpperCircleLeft,
    LowerCircleRight,
    UpperCircleRight,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The mirror image of p in the cone's axis.
Pt3 MirroredInAxis(Pt3 p) { return {2 * Apex0.x - p.x, p.y, p.z}; }

void Construct() {
    P[Apex] = Apex0;
    P[BaseCentre] = BaseCentre0;
    P[SphereCentre] = SphereCentre0;
    P[BaseLeft] = BaseCentre0 - Pt3{ConeRadius, 0, 0};
    P[BaseRight] = BaseCentre0 + Pt3{ConeRadius, 0, 0};
    const double generatorSlope = Slope(front.Stored(BaseLeft), front.Stored(Apex));
    const Crossings circlesOnGenerator = LineMeetsCircle(front.Stored(SphereCentre), SphereRadius, front.Stored(Apex),
                                                         generatorSlope);
    P[LowerCircleLeft] = {circlesOnGenerator.a.x, SphereCentre0.y, circlesOnGenerator.a.y};
    P[UpperCircleLeft] = {circlesOnGenerator.b.x, SphereCentre0.y, circlesOnGenerator.b.y};
    P[LowerCircleRight] = MirroredInAxis(P[LowerCircleLeft]);
    P[UpperCircleRight] = MirroredInAxis(P[UpperCircleLeft]);
}

// The cone's axis, from above the apex to below the base, and the sphere's
// level centre line in the front view.
void CentreLinesInFront() {
    AxisLine(front, P[Apex].x, P[Apex].z - CentreLineOverhang, P[BaseCentre].z + CentreLineOverhang);
    CrossLines(front, front.Stored(SphereCentre), SphereRadius + CentreLineOverhang, 0);
}
}  // namespace ConeSphereScene

void GivenConeAndSphere() {
    using namespace ConeSphereScene;
    Construct();
    ClearScreen();
    Select(OutlinePen);
    plan.Circle(plan.Stored(BaseCentre), ConeRadius);
    front.Path({BaseLeft, Apex, BaseRight, BaseLeft});
    front.Circle(front.Stored(SphereCentre), SphereRadius);
    plan.Circle(plan.Stored(SphereCentre), SphereRadius);
    Select(CentrePen);
    AxisLine(front, P[Apex].x, P[Apex].z - CentreLineOverhang, P[BaseCentre].z + CentreLineOverhang);
    CrossLines(plan, plan.Stored(BaseCentre), ConeRadius + CentreLineOverhang, ConeRadius + CentreLineOverhang);
    CrossLines(front, front.Stored(SphereCentre), SphereRadius + CentreLineOverhang, 0);
    Text3_16Page2();
}

// The level lines of the two common circles in the front view.
void CircleLines() {
    using namespace ConeSphereScene;
    front.Line(LowerCircleLeft, LowerCircleRight);
    front.Line(UpperCircleLeft, UpperCircleRight);
}

void CommonCirclesInFront() {
    Select(OutlinePen);
    CircleLines();
}

void ConeAndSphereVisibilityInFront() {
    using namespace ConeSphereScene;
    const auto at = [](int i) { return front.Stored(i); };
    const Pt sphereFront = front.Stored(SphereCentre);
    Select(ErasePen);
    front.Line(BaseLeft, Apex);
    front.Line(BaseRight, Apex);
    front.Circle(sphereFront, SphereRadius);
    Select(OutlinePen);
    front.Line(BaseLeft, LowerCircleLeft);
    front.Line(Apex, UpperCircleLeft);
    front.Line(BaseRight, LowerCircleRight);
    front.Line(Apex, UpperCircleRight);
    front.Arc(sphereFront, SphereRadius, at(UpperCircleLeft), at(LowerCircleLeft));
    front.Arc(sphereFront, SphereRadius, at(LowerCircleRight), at(UpperCircleRight));
    Select(HiddenPen);
    front.Line(LowerCircleLeft, UpperCircleLeft);
    front.Line(LowerCircleRight, UpperCircleRight);
    front.Arc(sphereFront, SphereRadius, at(UpperCircleRight), at(UpperCircleLeft));
    front.Arc(sphereFront, SphereRadius, at(LowerCircleLeft), at(LowerCircleRight));
    // The white lines above also took pixels of the axis, the sphere's centre
    // line and the ends of the two circles where the lines now drawn dashed
    // cross them: draw those again, in the order the given drawing and
    // CommonCirclesInFront drew them.
    Select(CentrePen);
    CentreLinesInFront();
    Select(OutlinePen);
    CircleLines();
}

void CommonCirclesInPlan() {
    using namespace ConeSphereScene;
    const double visibleRadius = P[Apex].x - P[UpperCircleLeft].x;
    const double hiddenRadius = P[Apex].x - P[LowerCircleLeft].x;
    Select(OutlinePen);
    plan.Circle(plan.Stored(Apex), visibleRadius);
    Select(HiddenPen);
    plan.Circle(plan.Stored(Apex), hiddenRadius);
    Select(Link);
    TwoViewLink(front, plan, UpperCircleRight);
    TwoViewLink(front, plan, LowerCircleRight);
    Marks(front, {UpperCircleRight});
    Marks(front, {LowerCircleRight});
    Marks(plan, {UpperCircleRight});
    Marks(plan, {LowerCircleRight});
    LabelFont(16, Times, Regular);
    front.Label(front.Stored(UpperCircleRight), 5, -16, "1''");
    front.Label(front.Stored(LowerCircleRight), 7, -10, "2''");
    plan.Label(plan.Stored(UpperCircleRight), 4, 2, "1'");
    plan.Label(plan.Stored(LowerCircleRight), -15, 2, "2'");
    ReleaseFont();
}

// ---------------------------------------------------------------- scene 3
// Two upright cylinders standing on one base plane, of one height: the
// centres of their bases and their radii.  The table: the base centres and
// 1 and 2 where the base circles cross (1' and 2' in the plan, on the base
// line in the front view).
namespace CylindersScene {
constexpr Pt3 Cylinder1Base0 = {200, 400, 250}, Cylinder2Base0 = {280, 440, 250};
constexpr double Cylinder1Radius = 130, Cylinder2Radius = 110, TopZ = 20;

enum : int { Cylinder1Base, Cylinder2Base, Point1, Point2, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The contour generators of both cylinders in the front view, at the x of
// their bases' ends.
constexpr double Cylinder1Left = Cylinder1Base0.x - Cylinder1Radius,
                 Cylinder1Right = Cylinder1Base0.x + Cylinder1Radius;
constexpr double Cylinder2Left = Cylinder2Base0.x - Cylinder2Radius,
                 Cylinder2Right = Cylinder2Base0.x + Cylinder2Radius;

// The top of the common generator through entry i in the front view.
Pt TopOf(int i) { return {P[i].x, TopZ}; }

void Construct() {
    P[Cylinder1Base] = Cylinder1Base0;
    P[Cylinder2Base] = Cylinder2Base0;
    const Crossings basesCross = CircleMeetsCircle(plan.Stored(Cylinder1Base), Cylinder1Radius,
                                                   plan.Stored(Cylinder2Base), Cylinder2Radius);
    P[Point1] = {basesCross.a.x, basesCross.a.y, Cylinder1Base0.z};
    P[Point2] = {basesCross.b.x, basesCross.b.y, Cylinder1Base0.z};
}
}  // namespace CylindersScene

void GivenCylinders() {
    using namespace CylindersScene;
    Construct();
    const double baseZ = P[Cylinder1Base].z;
    ClearScreen();
    Select(OutlinePen);
    plan.Circle(plan.Stored(Cylinder1Base), Cylinder1Radius);
    plan.Circle(plan.Stored(Cylinder2Base), Cylinder2Radius);
    front.Rectangle({Cylinder1Left, baseZ}, {Cylinder2Right, TopZ});
    Select(HiddenPen);
    AxisLine(front, Cylinder1Right, baseZ, TopZ);
    AxisLine(front, Cylinder2Left, baseZ, TopZ);
    Select(CentrePen);
    AxisLine(front, P[Cylinder1Base].x, baseZ + CentreLineOverhang, TopZ - CentreLineOverhang);
    AxisLine(front, P[Cylinder2Base].x, baseZ + CentreLineOverhang, TopZ - CentreLineOverhang);
    CrossLines(plan, plan.Stored(Cylinder1Base), Cylinder1Radius + CentreLineOverhang,
               Cylinder1Radius + CentreLineOverhang);
    CrossLines(plan, plan.Stored(Cylinder2Base), Cylinder2Radius + CentreLineOverhang,
               Cylinder2Radius + CentreLineOverhang);
    Text3_16Page3();
}

void CylinderBasesCrossInPlan() {
    using namespace CylindersScene;
    Marks(plan, {Point1});
    Marks(plan, {Point2});
    plan.Labels(16, Times, Regular, {{Point1, -4, 3, "1'"}, {Point2, 6, -15, "2'"}});
}

void CommonGeneratorsOfCylinders() {
    using namespace CylindersScene;
    Select(Link);
    TwoViewLink(plan, front, Point1);
    TwoViewLink(plan, front, Point2);
    front.Line(Common, front.Stored(Point1), TopOf(Point1));
    front.Line(CommonHidden, front.Stored(Point2), TopOf(Point2));
    Marks(plan, {Point1});
    Marks(plan, {Point2});
    Marks(front, {Point1});
    Marks(front, {Point2});
    front.Labels(16, Times, Regular, {{Point1, 6, 3, "1''"}, {Point2, 6, 3, "2''"}});
}

// ---------------------------------------------------------------- scene 4
// Two cones with a common apex S, their bases on one level plane: cone 1's
// base centred under S, cone 2's elsewhere.  The table: the apex, the base
// centres, T1 and T2 where cone 2's contour generators in the plan touch its
// base circle, and 1 (the lower in the plan) and 2 where the base circles
// cross, on the base line in the front view.
namespace ConesScene {
constexpr double BaseZ = 250;
constexpr Pt3 Apex0 = {290, 400, 20}, Cone2Base0 = {150, 435, BaseZ};
constexpr double Cone1Radius = 130, Cone2Radius = 120;

enum : int { Apex, Cone1Base, Cone2Base, Point1, Point2, T1, T2, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The ends of both bases in the front view.
constexpr double Cone1Left = Apex0.x - Cone1Radius, Cone1Right = Apex0.x + Cone1Radius;
constexpr double Cone2Left = Cone2Base0.x - Cone2Radius, Cone2Right = Cone2Base0.x + Cone2Radius;

// The point at x on the base line in the front view.
Pt BaseAt(double x) { return {x, BaseZ}; }

void Construct() {
    P[Apex] = Apex0;
    P[Cone1Base] = {Apex0.x, Apex0.y, BaseZ};
    P[Cone2Base] = Cone2Base0;
    const Crossings tangentPoints = EllipseTangentsFromPoint({Cone2Base0.x, Cone2Base0.y}, Cone2Radius, Cone2Radius,
                                                             {Apex0.x, Apex0.y});
    plan.Set(T1, tangentPoints.a);
    plan.Set(T2, tangentPoints.b);
    const Crossings basesCross = CircleMeetsCircle(plan.Stored(Cone1Base), Cone1Radius, plan.Stored(Cone2Base),
                                                   Cone2Radius);
    P[Point2] = {basesCross.a.x, basesCross.a.y, BaseZ};
    P[Point1] = {basesCross.b.x, basesCross.b.y, BaseZ};
}
}  // namespace ConesScene

void GivenConesWithCommonApex() {
    using namespace ConesScene;
    Construct();
    const Pt apexFront = front.Stored(Apex), apexPlan = plan.Stored(Apex);
    ClearScreen();
    Select(OutlinePen);
    plan.Circle(apexPlan, Cone1Radius);
    plan.Circle(plan.Stored(Cone2Base), Cone2Radius);
    front.Path({BaseAt(Cone1Left), apexFront, BaseAt(Cone1Right)});
    front.Path({BaseAt(Cone2Left), apexFront, BaseAt(Cone2Right)});
    front.Line(BaseAt(Cone2Left), BaseAt(Cone1Right));
    plan.Line(Apex, T1);
    plan.Line(Apex, T2);
    LabelFont(19, Times, Italic);
    front.Label(apexFront, 8, -12, "S''");
    plan.Label(apexPlan, 8, -10, "S'");
    ReleaseFont();
    Text3_16Page4();
}

void ConeBasesCrossInPlan() {
    using namespace ConesScene;
    Marks(plan, {Point1});
    Marks(plan, {Point2});
    plan.Labels(16, Times, Regular, {{Point2, -4, 6, "2'"}, {Point1, -3, 4, "1'"}});
}

void ConeBaseCrossingsInFront() {
    using namespace ConesScene;
    Select(Link);
    TwoViewLink(plan, front, Point1);
    TwoViewLink(plan, front, Point2);
    Marks(front, {Point1});
    Marks(front, {Point2});
    Marks(plan, {Point1});
    Marks(plan, {Point2});
    front.Labels(16, Times, Regular, {{Point1, 6, 3, "1''"}, {Point2, 6, 3, "2''"}});
}

void CommonGeneratorsOfCones() {
    using namespace ConesScene;
    Select(Common);
    front.Line(Apex, Point1);
    front.Line(Apex, Point2);
    plan.Line(Apex, Point1);
    plan.Line(Apex, Point2);
    Marks(front, {Point1});
    Marks(front, {Point2});
    Marks(plan, {Point1});
    Marks(plan, {Point2});
}

void ConesVisibilityInPlan() {
    using namespace ConesScene;
    const Pt apexPlan = plan.Stored(Apex), cone2Plan = plan.Stored(Cone2Base);
    const Pt p1 = plan.Stored(Point1), p2 = plan.Stored(Point2);
    Select(ErasePen);
    plan.Circle(apexPlan, Cone1Radius);
    plan.Circle(cone2Plan, Cone2Radius);
    plan.Line(Apex, T1);
    plan.Line(Apex, T2);
    Select(OutlinePen);
    plan.Arc(cone2Plan, Cone2Radius, p2, p1);
    plan.Arc(apexPlan, Cone1Radius, p1, p2);
    Select(HiddenPen);
    plan.Arc(apexPlan, Cone1Radius, p2, p1);
    plan.Arc(cone2Plan, Cone2Radius, p1, p2);
    plan.Line(Apex, T1);
    plan.Line(Apex, T2);
    // The white lines also took pixels of the linking lines where they
    // cross them: draw those again, as ConeBaseCrossingsInFront did,
    // under the generators.
    Select(Link);
    TwoViewLink(plan, front, Point1);
    TwoViewLink(plan, front, Point2);
    Select(Common);
    plan.Line(Apex, Point1);
    plan.Line(Apex, Point2);
    Marks(plan, {Point1});
    Marks(plan, {Point2});
}

void ConesVisibilityInFront() {
    using namespace ConesScene;
    const Pt apexFront = front.Stored(Apex);
    Select(ErasePen);
    front.Line(Apex, Point2);
    front.Line(BaseAt(Cone1Left), apexFront);
    front.Line(BaseAt(Cone2Right), apexFront);
    Select(CommonHidden);
    front.Line(Apex, Point2);
    Select(HiddenPen);
    front.Line(BaseAt(Cone1Left), apexFront);
    front.Line(BaseAt(Cone2Right), apexFront);
    // The white lines above also took pixels of the base line at their feet
    // and of the visible contours and S''1'' near the apex: draw those again.
    Select(OutlinePen);
    front.Line(BaseAt(Cone2Left), apexFront);
    front.Line(apexFront, BaseAt(Cone1Right));
    front.Line(BaseAt(Cone2Left), BaseAt(Cone1Right));
    front.Line(Common, apexFront, front.Stored(Point1));
    Marks(front, {Point2});
    Marks(front, {Point1});
}

// clang-format off
const StepRoutine Steps[] = {
    // two spheres
    GivenSpheres, CommonCircleInFront, SpheresVisibility, PlansOfPointsOneAndTwo, CentreOfCommonCircle,
    CommonCircleInPlan, CommonEllipseVisibility, SecondSphereVisibilityInPlan, PointsOnEquator,
    // a cone and a sphere on its axis
    GivenConeAndSphere, CommonCirclesInFront, ConeAndSphereVisibilityInFront, CommonCirclesInPlan,
    // two cylinders with parallel generators
    GivenCylinders, CylinderBasesCrossInPlan, CommonGeneratorsOfCylinders,
    // two cones with a common apex
    GivenConesWithCommonApex, ConeBasesCrossInPlan, ConeBaseCrossingsInFront, CommonGeneratorsOfCones,
    ConesVisibilityInPlan, ConesVisibilityInFront,
};
// clang-format on

// ------------------------------------------------------------- text pages
// The four pages: the small body (20, 21 in the text scale above a scale of
// 1.15, 20 above 1.65), shifted 10 design units left above 1.65.
constexpr Banded PageShift = Shift15(0, 0, 0, 0, -10).Truncated();
constexpr PageDescription PageOf(const PageItems<TextLine>& lines) {
    return {.height = SmallPageBody3Tall20,
            .colour = BlackText,
            .lines = lines,
            .shift = PageShift,
            .setsTextFontHeight = true};
}

constexpr TextLine Page1Lines[] = {
    {440, 20, "Поверхности вращения, имеющие общую ось"},
    {420, 40, "вращения, пересекаются по одной или несколь-"},
    {420, 60, "ким  окружностям."},
    {437, 80, "В частности, две сферы пересекаются всегда"},
    {420, 100, "по  окружности."},
    {440, 120, "На  рис.  фронтальная проекция пересечения"},
    {420, 140, "сфер определяется сразу  –  это отрезок, длина"},
    {421, 160, "которого равна диаметру окружности пересече-"},
    {420, 180, "ния,   а   горизонтальная проекция пересечения"},
    {420, 200, "сфер  суть  эллипс."},
};
constexpr TextLine Page2Lines[] = {
    {438, 20, "Поверхности вращения, имеющие общую ось"},
    {420, 40, "вращения, пересекаются по одной или несколь-"},
    {420, 60, "ким  окружностям."},
    {439, 80, "В частности,  сфера,  центр которой лежит на"},
    {421, 100, "оси конуса вращения, пересекают конус по  од-"},
    {420, 120, "ной  или  двум  окружностям."},
    {440, 140, "На рис.  фронтальная  проекция пересечения"},
    {420, 160, "конуса и сферы определяется сразу – это отрез-"},
    {421, 180, "ки, длины которых равны диаметрам окружнос-"},
    {420, 200, "тей пересечения, а горизонтальная проекция ли-"},
    {420, 220, "нии  пересечения  –  две окружности."},
};
constexpr TextLine Page3Lines[] = {
    {455, 20, "Если образующие цилиндров параллельны,"},
    {442, 40, "эти цилиндры пересекаются по прямолиней-"},
    {444, 60, "ным образующим."},
};
constexpr TextLine Page4Lines[] = {
    {452, 20, "Конусы с общей вершиной пересекаются по"},
    {435, 40, "прямолинейным  образующим."},
};

const PageDescription Page1 = PageOf(Page1Lines);
MORLIN_PAGE("3.16", Page1);
const PageDescription Page2 = PageOf(Page2Lines);
MORLIN_PAGE("3.16", Page2);
const PageDescription Page3 = PageOf(Page3Lines);
MORLIN_PAGE("3.16", Page3);
const PageDescription Page4 = PageOf(Page4Lines);
MORLIN_PAGE("3.16", Page4);

}  // namespace

void Text3_16Page1() { PrintPage(Page1); }
void Text3_16Page2() { PrintPage(Page2); }
void Text3_16Page3() { PrintPage(Page3); }
void Text3_16Page4() { PrintPage(Page4); }

void Illustration3_16() { RunStep(Steps); }
