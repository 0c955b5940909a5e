// Illustration 3.16, "Пересечение  поверхностей": surfaces that meet along
// lines found without auxiliary surfaces, in four scenes on a two-view
// drawing (frontal view above, horizontal view below, no axis drawn):
//   steps 0-8    two spheres meet in a circle;
//   steps 9-12   a cone of revolution and a sphere centred on its axis meet
//                in two circles;
//   steps 13-15  two cylinders with parallel generators meet in generators;
//   steps 16-21  two cones with a common apex meet in generators.
// Scenes 2 to 4 open on a cleared screen, and each scene prints one page.
//
// Everything is in design units: each scene keeps its points in a table of
// its own (x, the plan's y and the frontal view's y), and its centres,
// radii and heights in the named values below.  Outlines are drawn
// unfilled; visibility is shown by erasing a whole outline in white and
// drawing it again in visible and hidden arcs.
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

// The x of the first surface's axis (sphere 1, the cone and sphere, cylinder
// 1, the apex S) and the y of its plan's centre: set in scenes 1 and 3, kept
// (and moved) by scenes 2 and 4; the spheres' frontal centre of scenes 1
// and 2.
double FirstX, PlanY, SphereFrontY;
// The frontal view's base line: the cone's base in scene 2, the cylinders'
// bottom in scene 3, both cones' bases in scene 4.
double BaseY;
// Scene 1: sphere 2's centre and both radii; the semi-axes of the common
// circle's plan.
double Sphere2X, Sphere2FrontY, Sphere1Radius, Sphere2Radius, CircleA, CircleB;
// Scene 2: the radii of the cone's base and of the sphere.
double ConeRadius, SphereRadius;
// Scene 3: cylinder 2's plan centre, both radii and the contour generators
// of both in the front view.
double Cylinder2X, Cylinder2Y, Cylinder1Radius, Cylinder2Radius;
double Cylinder1Left, Cylinder1Right, Cylinder2Left, Cylinder2Right;
// Scene 4: cone 2's base centre, both radii and the base ends of both in the
// front view.
double Cone2X, Cone2Y, Cone1Radius, Cone2Radius, Cone1Left, Cone1Right, Cone2Left, Cone2Right;
// The height of the apex in the front view: scene 2's cone, and both cones
// of scene 4 (their common apex S); each scene sets it.
double ApexY;
// Scene 3: the height of both cylinders' top in the front view.
double CylindersTopY;

// The white-centred red mark of a found point.
void Marks(const View& view, std::initializer_list<int> points) { view.Dots(ThinPen(Red), ColorBrush(White), points); }
void Marks(const View& view, std::initializer_list<Pt> points) { view.Dots(ThinPen(Red), ColorBrush(White), points); }

// CentrePen lines through the free point c: a horizontal one `across` to
// either side and a vertical one `along` up and down (0 leaves it out).
void CrossLines(const View& view, Pt c, double across, double along) {
    if (across > 0) view.Line(c - Pt{across, 0}, c + Pt{across, 0});
    if (along > 0) view.Line(c - Pt{0, along}, c + Pt{0, along});
}

// The upright centre line at x from the height `from` to the height `to`.
void AxisLine(const View& view, double x, double from, double to) { view.Line(Pt{x, from}, Pt{x, to}); }

// ---------------------------------------------------------------- scene 1
// Sphere 1: frontal centre (FirstX, SphereFrontY), horizontal centre
// (FirstX, PlanY), radius Sphere1Radius.  Sphere 2: (Sphere2X,
// Sphere2FrontY) and (Sphere2X, PlanY), radius Sphere2Radius.  The table:
// 1 and 2 where the outlines cross in the front view (their plans on the
// plan's centre line), A (the lower) and B where they cross in the plan, C
// the centre of the common circle (C' on the centre line), 3' and 4' the
// ends of its plan's minor axis, and OnEquator where the circle's front view
// meets the sphere's equator.
namespace SpheresScene {
enum : int { Point1, Point2, Point3, Point4, A, B, C, OnEquator, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace SpheresScene

// The visible half of the ellipse (the half of smaller x, between the ends
// beside 4' and 3').
void VisibleEllipseHalf() {
    using namespace SpheresScene;
    Select(OutlinePen);
    plan.EllipseArc(plan.Stored(C), CircleA, CircleB, -UprightSlope, UprightSlope, FirstToSecond);
}

void GivenSpheres() {
    using namespace SpheresScene;
    SetCaption("    3.16  Пересечение  поверхностей");
    Sphere1Radius = 130;
    Sphere2Radius = 100;
    FirstX = 160;
    SphereFrontY = 150;
    PlanY = 420;
    Sphere2X = 225;
    Sphere2FrontY = 118;
    Select(OutlinePen);
    front.EllipseOutline({FirstX, SphereFrontY}, Sphere1Radius);
    plan.EllipseOutline({FirstX, PlanY}, Sphere1Radius);
    front.EllipseOutline({Sphere2X, Sphere2FrontY}, Sphere2Radius);
    plan.EllipseOutline({Sphere2X, PlanY}, Sphere2Radius);
    Select(CentrePen);
    CrossLines(front, {FirstX, SphereFrontY}, 140, 0);
    CrossLines(plan, {FirstX, PlanY}, 140, 0);
    CrossLines(front, {Sphere2X, Sphere2FrontY}, 110, 0);
    CrossLines(plan, {Sphere2X, PlanY}, 110, 0);
    AxisLine(front, FirstX, 560, 10);
    CrossLines(front, {Sphere2X, Sphere2FrontY}, 0, 110);
    CrossLines(plan, {Sphere2X, PlanY}, 0, 110);
    SelectTextColour(BlackText);
    Text3_16Page1();
}

void CommonCircleInFront() {
    using namespace SpheresScene;
    const Crossings points12Front = IntersectCircles({FirstX, SphereFrontY}, Sphere1Radius, {Sphere2X, Sphere2FrontY},
                                                     Sphere2Radius);
    P[Point1].x = points12Front.a.x;
    P[Point1].z = points12Front.a.y;
    P[Point2].x = points12Front.b.x;
    P[Point2].z = points12Front.b.y;
    P[Point1].y = P[Point2].y = PlanY;
    Select(OutlinePen);
    front.Line(Point1, Point2);
    Marks(front, {Point1});
    Marks(front, {Point2});
    front.Labels(16, Times, Regular, {{Point1, -3, -18, "1''"}, {Point2, 7, -3, "2''"}});
}

void SpheresVisibility() {
    using namespace SpheresScene;
    const Crossings pointsABPlan = IntersectCircles({FirstX, PlanY}, Sphere1Radius, {Sphere2X, PlanY}, Sphere2Radius);
    plan.Set(A, pointsABPlan.a);
    plan.Set(B, pointsABPlan.b);
    const Pt sphere1Front{FirstX, SphereFrontY}, sphere2Front{Sphere2X, Sphere2FrontY}, sphere1Plan{FirstX, PlanY};
    Select(ErasePen);
    front.EllipseOutline(sphere1Front, Sphere1Radius);
    front.EllipseOutline(sphere2Front, Sphere2Radius);
    plan.EllipseOutline(sphere1Plan, Sphere1Radius);
    Select(OutlinePen);
    front.CircleArcFromTo(sphere1Front, Sphere1Radius, front.Stored(Point1), front.Stored(Point2));
    front.CircleArcFromTo(sphere2Front, Sphere2Radius, front.Stored(Point2), front.Stored(Point1));
    plan.CircleArcFromTo(sphere1Plan, Sphere1Radius, plan.Stored(B), plan.Stored(A));
    Select(HiddenPen);
    front.CircleArcFromTo(sphere1Front, Sphere1Radius, front.Stored(Point2), front.Stored(Point1));
    front.CircleArcFromTo(sphere2Front, Sphere2Radius, front.Stored(Point1), front.Stored(Point2));
    plan.CircleArcFromTo(sphere1Plan, Sphere1Radius, plan.Stored(A), plan.Stored(B));
    Marks(front, {Point1});
    Marks(front, {Point2});
}

void PlansOfPointsOneAndTwo() {
    using namespace SpheresScene;
    CircleA = (P[Point2].x - P[Point1].x) / 2;
    P[C].x = (P[Point1].x + P[Point2].x) / 2;
    P[C].y = PlanY;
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
    CircleB = Distance(front.Stored(Point1), front.Stored(Point2)) / 2;
    P[C].z = (P[Point1].z + P[Point2].z) / 2;
    plan.Set(Point3, P[C].x, PlanY + CircleB);
    plan.Set(Point4, P[C].x, PlanY - CircleB);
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
    Select(Leader);
    plan.Path({p4, p4 + Pt{20, -30}, p4 + Pt{40, -30}});
    plan.Path({p3, p3 + Pt{20, 30}, p3 + Pt{40, 30}});
    Select(OutlinePen);
    plan.EllipseOutline(plan.Stored(C), CircleA, CircleB);
    Select(PointPen);
    plan.Line(Point3, Point4);
    Marks(plan, {Point1, Point2, Point3, Point4, C});
    plan.Labels(16, Times, Regular, {{Point3, 25, 12, "3'"}, {Point4, 25, -48, "4'"}});
}

void CommonEllipseVisibility() {
    using namespace SpheresScene;
    Select(ErasePen);
    plan.EllipseOutline(plan.Stored(C), CircleA, CircleB);
    VisibleEllipseHalf();
    Select(HiddenPen);
    plan.EllipseArc(plan.Stored(C), CircleA, CircleB, -UprightSlope, UprightSlope, SecondToFirst);
    Marks(plan, {Point3, Point4, Point1, Point2});
}

void SecondSphereVisibilityInPlan() {
    using namespace SpheresScene;
    const Pt sphere2Plan{Sphere2X, PlanY};
    Select(ErasePen);
    plan.EllipseOutline(sphere2Plan, Sphere2Radius);
    Select(OutlinePen);
    plan.CircleArcFromTo(sphere2Plan, Sphere2Radius, plan.Stored(Point3), plan.Stored(Point4));
    VisibleEllipseHalf();
    Select(HiddenPen);
    plan.CircleArcFromTo(sphere2Plan, Sphere2Radius, plan.Stored(Point4), plan.Stored(Point3));
    Marks(plan, {Point3, Point4, Point1});
}

void PointsOnEquator() {
    using namespace SpheresScene;
    P[OnEquator].x = P[Point1].x + Quotient(SphereFrontY - P[Point1].z, front.Slope(Point1, Point2));
    P[OnEquator].z = SphereFrontY;
    const double halfChord = std::sqrt(Sphere1Radius * Sphere1Radius - std::pow(P[OnEquator].x - FirstX, 2));
    const Pt equator = front.Stored(OnEquator);
    const Pt upper{P[OnEquator].x, PlanY - halfChord}, lower{P[OnEquator].x, PlanY + halfChord};
    Select(Link);
    front.Line(equator, equator + Pt{0, 25});
    plan.Line(upper, upper - Pt{0, 25});
    plan.Line(lower, lower - Pt{0, 25});
    Marks(front, {OnEquator});
    Marks(plan, {upper, lower});
}

// ---------------------------------------------------------------- scene 2
// The axis at FirstX, the sphere's frontal centre at SphereFrontY and its
// horizontal centre at PlanY; the cone's apex at ApexY, its base line at
// BaseY and its base corners BaseLeft and BaseRight.  The left contour
// generator meets the sphere's outline in LowerCircleLeft and
// UpperCircleLeft, the ends of the two common circles' front views; their
// mirror images in the axis are LowerCircleRight (2) and UpperCircleRight
// (1), whose plans stand on the plan's centre line.
namespace ConeSphereScene {
enum : int { BaseLeft, BaseRight, LowerCircleLeft, UpperCircleLeft, LowerCircleRight, UpperCircleRight, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
Pt Apex() { return {FirstX, ApexY}; }
Pt SphereFront() { return {FirstX, SphereFrontY}; }
}  // namespace ConeSphereScene

void GivenConeAndSphere() {
    using namespace ConeSphereScene;
    FirstX += 40;
    SphereFrontY += 30;
    ConeRadius = 120;
    SphereRadius = 90;
    ApexY = 25;
    BaseY = 280;
    front.Set(BaseLeft, FirstX - 120, BaseY);
    front.Set(BaseRight, FirstX + 120, BaseY);
    ClearScreen();
    Select(OutlinePen);
    plan.EllipseOutline({FirstX, PlanY}, ConeRadius);
    front.Path({front.Stored(BaseLeft), Apex(), front.Stored(BaseRight), front.Stored(BaseLeft)});
    front.EllipseOutline(SphereFront(), SphereRadius);
    plan.EllipseOutline({FirstX, PlanY}, SphereRadius);
    Select(CentrePen);
    AxisLine(front, FirstX, 15, 290);
    CrossLines(plan, {FirstX, PlanY}, 130, 130);
    CrossLines(front, SphereFront(), 100, 0);
    Text3_16Page2();
}

// The level lines of the two common circles in the front view.
void CircleLines() {
    using namespace ConeSphereScene;
    front.Line(LowerCircleLeft, LowerCircleRight);
    front.Line(UpperCircleLeft, UpperCircleRight);
}

void CommonCirclesInFront() {
    using namespace ConeSphereScene;
    const double generatorSlope = Slope(front.Stored(BaseLeft), Apex());
    const Crossings circlesOnGenerator = IntersectLineCircle(SphereFront(), SphereRadius, Apex(), generatorSlope);
    front.Set(LowerCircleLeft, circlesOnGenerator.a);
    front.Set(UpperCircleLeft, circlesOnGenerator.b);
    front.Set(LowerCircleRight, 2 * FirstX - P[LowerCircleLeft].x, P[LowerCircleLeft].z);
    front.Set(UpperCircleRight, 2 * FirstX - P[UpperCircleLeft].x, P[UpperCircleLeft].z);
    P[LowerCircleRight].y = P[UpperCircleRight].y = PlanY;
    Select(OutlinePen);
    CircleLines();
}

void ConeAndSphereVisibilityInFront() {
    using namespace ConeSphereScene;
    const auto at = [](int i) { return front.Stored(i); };
    Select(ErasePen);
    front.Line(at(BaseLeft), Apex());
    front.Line(at(BaseRight), Apex());
    front.EllipseOutline(SphereFront(), SphereRadius);
    Select(OutlinePen);
    front.Line(BaseLeft, LowerCircleLeft);
    front.Line(Apex(), at(UpperCircleLeft));
    front.Line(BaseRight, LowerCircleRight);
    front.Line(Apex(), at(UpperCircleRight));
    front.CircleArcFromTo(SphereFront(), SphereRadius, at(UpperCircleLeft), at(LowerCircleLeft));
    front.CircleArcFromTo(SphereFront(), SphereRadius, at(LowerCircleRight), at(UpperCircleRight));
    Select(HiddenPen);
    front.Line(LowerCircleLeft, UpperCircleLeft);
    front.Line(LowerCircleRight, UpperCircleRight);
    front.CircleArcFromTo(SphereFront(), SphereRadius, at(UpperCircleRight), at(UpperCircleLeft));
    front.CircleArcFromTo(SphereFront(), SphereRadius, at(LowerCircleLeft), at(LowerCircleRight));
    // The white lines above also took pixels of the axis, the sphere's centre
    // line and the ends of the two circles where the lines now drawn dashed
    // cross them: draw those again, in the order the given drawing and
    // CommonCirclesInFront drew them.
    Select(CentrePen);
    AxisLine(front, FirstX, 15, 290);
    CrossLines(front, SphereFront(), 100, 0);
    Select(OutlinePen);
    CircleLines();
}

void CommonCirclesInPlan() {
    using namespace ConeSphereScene;
    const double visibleRadius = FirstX - P[UpperCircleLeft].x;
    const double hiddenRadius = FirstX - P[LowerCircleLeft].x;
    Select(OutlinePen);
    plan.EllipseOutline({FirstX, PlanY}, visibleRadius);
    Select(HiddenPen);
    plan.EllipseOutline({FirstX, PlanY}, hiddenRadius);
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
// Cylinder 1: base circle centre (FirstX, PlanY), radius Cylinder1Radius;
// cylinder 2: (Cylinder2X, Cylinder2Y), radius Cylinder2Radius.  The
// frontal view runs from BaseY (bottom) to CylindersTopY (top); its contour
// generators stand at Cylinder1Left and Cylinder1Right (cylinder 1) and
// Cylinder2Left and Cylinder2Right (cylinder 2).  The base circles cross in
// 1' and 2', whose front views stand on the base line.
namespace CylindersScene {
enum : int { Point1, Point2, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The top of the common generator through entry i in the front view.
Pt TopOf(int i) { return {P[i].x, CylindersTopY}; }
}  // namespace CylindersScene

void GivenCylinders() {
    using namespace CylindersScene;
    BaseY = 250;
    CylindersTopY = 20;
    FirstX = 200;
    PlanY = 400;
    Cylinder2X = 280;
    Cylinder2Y = 440;
    Cylinder1Radius = 130;
    Cylinder2Radius = 110;
    Cylinder1Left = 70;
    Cylinder1Right = 330;
    Cylinder2Left = 170;
    Cylinder2Right = 390;
    ClearScreen();
    Select(OutlinePen);
    plan.EllipseOutline({FirstX, PlanY}, Cylinder1Radius);
    plan.EllipseOutline({Cylinder2X, Cylinder2Y}, Cylinder2Radius);
    front.Rectangle({Cylinder1Left, BaseY}, {Cylinder2Right, CylindersTopY});
    Select(HiddenPen);
    AxisLine(front, Cylinder1Right, BaseY, CylindersTopY);
    AxisLine(front, Cylinder2Left, BaseY, CylindersTopY);
    Select(CentrePen);
    AxisLine(front, FirstX, 260, 10);
    AxisLine(front, Cylinder2X, 260, 10);
    CrossLines(plan, {FirstX, PlanY}, 140, 140);
    CrossLines(plan, {Cylinder2X, Cylinder2Y}, 120, 120);
    Text3_16Page3();
}

void CylinderBasesCrossInPlan() {
    using namespace CylindersScene;
    const Crossings points12Plan = IntersectCircles({FirstX, PlanY}, Cylinder1Radius, {Cylinder2X, Cylinder2Y},
                                                    Cylinder2Radius);
    plan.Set(Point1, points12Plan.a);
    plan.Set(Point2, points12Plan.b);
    P[Point1].z = P[Point2].z = BaseY;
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
// The apex S at FirstX, frontal y ApexY, horizontal y PlanY (kept from
// scene 3); the base line at BaseY.  Cone 1: base circle centre S', radius
// Cone1Radius; cone 2: centre (Cone2X, Cone2Y), radius Cone2Radius.
// Frontal base ends: Cone1Left and Cone1Right (cone 1), Cone2Left and
// Cone2Right (cone 2).  The contour generators of cone 2 touch its base
// circle in T1, T2; the base circles cross in 1' (Point1, the lower point)
// and 2' (Point2), whose front views stand on the base line.
namespace ConesScene {
enum : int { Point1, Point2, T1, T2, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
Pt ApexFront() { return {FirstX, ApexY}; }
Pt ApexPlan() { return {FirstX, PlanY}; }
Pt BaseAt(double x) { return {x, BaseY}; }
}  // namespace ConesScene

void GivenConesWithCommonApex() {
    using namespace ConesScene;
    FirstX = 290;
    ApexY = 20;
    BaseY = 250;
    Cone1Radius = 130;
    Cone2Radius = 120;
    Cone2X = 150;
    Cone2Y = 435;
    Cone1Left = FirstX - Cone1Radius;
    Cone1Right = FirstX + Cone1Radius;
    Cone2Left = Cone2X - Cone2Radius;
    Cone2Right = Cone2X + Cone2Radius;
    const Crossings tangentPoints = EllipseTangentsFromPoint(Cone2X, Cone2Y, Cone2Radius, Cone2Radius, FirstX, PlanY);
    plan.Set(T1, tangentPoints.a);
    plan.Set(T2, tangentPoints.b);
    ClearScreen();
    Select(OutlinePen);
    plan.EllipseOutline(ApexPlan(), Cone1Radius);
    plan.EllipseOutline({Cone2X, Cone2Y}, Cone2Radius);
    front.Path({BaseAt(Cone1Left), ApexFront(), BaseAt(Cone1Right)});
    front.Path({BaseAt(Cone2Left), ApexFront(), BaseAt(Cone2Right)});
    front.Line(BaseAt(Cone2Left), BaseAt(Cone1Right));
    plan.Line(ApexPlan(), plan.Stored(T1));
    plan.Line(ApexPlan(), plan.Stored(T2));
    LabelFont(19, Times, Italic);
    front.Label(ApexFront(), 8, -12, "S''");
    plan.Label(ApexPlan(), 8, -10, "S'");
    ReleaseFont();
    Text3_16Page4();
}

void ConeBasesCrossInPlan() {
    using namespace ConesScene;
    const Crossings points12Plan = IntersectCircles(ApexPlan(), Cone1Radius, {Cone2X, Cone2Y}, Cone2Radius);
    plan.Set(Point2, points12Plan.a);
    plan.Set(Point1, points12Plan.b);
    P[Point1].z = P[Point2].z = BaseY;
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

void CommonGenerators() {
    using namespace ConesScene;
    front.Line(ApexFront(), front.Stored(Point1));
    front.Line(ApexFront(), front.Stored(Point2));
    plan.Line(ApexPlan(), plan.Stored(Point1));
    plan.Line(ApexPlan(), plan.Stored(Point2));
}

void CommonGeneratorsOfCones() {
    using namespace ConesScene;
    Select(Common);
    CommonGenerators();
    Marks(front, {Point1});
    Marks(front, {Point2});
    Marks(plan, {Point1});
    Marks(plan, {Point2});
}

void ConesVisibilityInPlan() {
    using namespace ConesScene;
    const Pt cone2Plan{Cone2X, Cone2Y};
    const Pt p1 = plan.Stored(Point1), p2 = plan.Stored(Point2);
    Select(ErasePen);
    plan.EllipseOutline(ApexPlan(), Cone1Radius);
    plan.EllipseOutline(cone2Plan, Cone2Radius);
    plan.Line(ApexPlan(), plan.Stored(T1));
    plan.Line(ApexPlan(), plan.Stored(T2));
    Select(OutlinePen);
    plan.CircleArcFromTo(cone2Plan, Cone2Radius, p2, p1);
    plan.CircleArcFromTo(ApexPlan(), Cone1Radius, p1, p2);
    Select(HiddenPen);
    plan.CircleArcFromTo(ApexPlan(), Cone1Radius, p2, p1);
    plan.CircleArcFromTo(cone2Plan, Cone2Radius, p1, p2);
    plan.Line(ApexPlan(), plan.Stored(T1));
    plan.Line(ApexPlan(), plan.Stored(T2));
    // The white lines also took pixels of the linking lines where they
    // cross them: draw those again, as ConeBaseCrossingsInFront did,
    // under the generators.
    Select(Link);
    TwoViewLink(plan, front, Point1);
    TwoViewLink(plan, front, Point2);
    Select(Common);
    plan.Line(ApexPlan(), p1);
    plan.Line(ApexPlan(), p2);
    Marks(plan, {Point1});
    Marks(plan, {Point2});
}

void ConesVisibilityInFront() {
    using namespace ConesScene;
    Select(ErasePen);
    front.Line(ApexFront(), front.Stored(Point2));
    front.Line(BaseAt(Cone1Left), ApexFront());
    front.Line(BaseAt(Cone2Right), ApexFront());
    Select(CommonHidden);
    front.Line(ApexFront(), front.Stored(Point2));
    Select(HiddenPen);
    front.Line(BaseAt(Cone1Left), ApexFront());
    front.Line(BaseAt(Cone2Right), ApexFront());
    // The white lines above also took pixels of the base line at their feet
    // and of the visible contours and S''1'' near the apex: draw those again.
    Select(OutlinePen);
    front.Line(BaseAt(Cone2Left), ApexFront());
    front.Line(ApexFront(), BaseAt(Cone1Right));
    front.Line(BaseAt(Cone2Left), BaseAt(Cone1Right));
    front.Line(Common, ApexFront(), front.Stored(Point1));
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
// 1.15, 20 above 1.65), shifted 10 design units left (in whole pixels) above
// 1.65.
constexpr Banded PageShift = ShiftBy(0, 0, 0, 0, -10).Truncated();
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
