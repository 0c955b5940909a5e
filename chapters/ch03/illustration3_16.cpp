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
// Everything is computed in device pixels and kept from step to step in the
// file's values below.  Circle radii follow ScaleY in scenes 1 to 3 and
// ScaleX in scene 4, so circles stay round.  Outlines are drawn unfilled;
// visibility is shown by erasing a whole outline in white and drawing it
// again in visible and hidden arcs.
#include <cmath>

#include "chapters/ch03/ch03_part3.h"
#include "kit/drawing.h"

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
// Scene 1: sphere 2's centre and both radii (design units); C and the
// semi-axes of the common circle's plan.
double Sphere2X, Sphere2FrontY, Sphere1Radius, Sphere2Radius, CircleX, CircleA, CircleB;
// Scene 2: the radii of the cone's base and of the sphere (design units).
double ConeRadius, SphereRadius;
// Scene 3: cylinder 2's plan centre, both radii (design units) and the
// contour generators of both in the front view.
double Cylinder2X, Cylinder2Y, Cylinder1Radius, Cylinder2Radius;
double Cylinder1Left, Cylinder1Right, Cylinder2Left, Cylinder2Right;
// Scene 4: cone 2's base centre, both radii (design units) and the base
// ends of both in the front view.
double Cone2X, Cone2Y, Cone1Radius, Cone2Radius, Cone1Left, Cone1Right, Cone2Left, Cone2Right;
// The height of the apex in the front view: scene 2's cone, and both cones
// of scene 4 (their common apex S); each scene sets it.
double ApexY;
// Scene 3: the height of both cylinders' top in the front view.
double CylindersTopY;

// CentrePen lines through (x, y): a horizontal one `across` design units to
// either side and a vertical one `along` design units up and down (0 leaves
// it out).
void CrossLines(double x, double y, double across, double along) {
    if (across > 0) DrawLine(x - across * Sx(), y, x + across * Sx(), y);
    if (along > 0) DrawLine(x, y - along * Sy(), x, y + along * Sy());
}


// ---------------------------------------------------------------- scene 1
// Sphere 1: frontal centre (FirstX, SphereFrontY), horizontal centre (FirstX,
// PlanY), radius Sphere1Radius.  Sphere 2: (Sphere2X, Sphere2FrontY) and (Sphere2X, PlanY),
// radius Sphere2Radius.  The point table: 1'' and 2'' where the outlines
// cross in the front view, A (the lower) and B where they cross in the plan,
// C'' (its z alone; C' is at CircleX) the centre of the common circle, 3'
// and 4' (their y alone, sharing the entries of 1 and 2) the ends of its
// plan's minor axis, and OnEquator (its x alone) where the circle's front
// view meets the sphere's equator.  The semi-axes are in CircleA and CircleB.
namespace SpheresScene {
enum : int { Point1 = 1, Point2, C, A = 10, B, OnEquator };
constexpr int Point3 = Point1, Point4 = Point2;
}  // namespace SpheresScene
double R1() { return Sphere1Radius * Sy(); }
double R2() { return Sphere2Radius * Sy(); }

// The visible half of the ellipse (the half of smaller x, between the ends
// beside 4' and 3').
void VisibleEllipseHalf() {
    Select(OutlinePen);
    DrawEllipseArcBetweenSlopes(CircleX, PlanY, CircleA, CircleB, -UprightSlope, UprightSlope, FirstToSecond);
}

void Scene1Step0() {
    using namespace SpheresScene;
    SetCaption("    3.16  Пересечение  поверхностей");
    Sphere1Radius = 130;
    Sphere2Radius = 100;
    OriginY = 300 * Sy();
    FirstX = 160 * Sx();
    SphereFrontY = 150 * Sy();
    PlanY = 420 * Sy();
    Sphere2X = 225 * Sx();
    Sphere2FrontY = 118 * Sy();
    Select(OutlinePen);
    EllipseOutline({FirstX, SphereFrontY}, R1());
    EllipseOutline({FirstX, PlanY}, R1());
    EllipseOutline({Sphere2X, Sphere2FrontY}, R2());
    EllipseOutline({Sphere2X, PlanY}, R2());
    Select(CentrePen);
    DrawLine(FirstX - 140 * Sx(), SphereFrontY, FirstX + 140 * Sx(), SphereFrontY);
    DrawLine(FirstX - 140 * Sx(), PlanY, FirstX + 140 * Sx(), PlanY);
    DrawLine(Sphere2X - 110 * Sx(), Sphere2FrontY, Sphere2X + 110 * Sx(), Sphere2FrontY);
    DrawLine(Sphere2X - 110 * Sx(), PlanY, Sphere2X + 110 * Sx(), PlanY);
    DrawLine(FirstX, 560 * Sy(), FirstX, 10 * Sy());
    CrossLines(Sphere2X, Sphere2FrontY, 0, 110);
    CrossLines(Sphere2X, PlanY, 0, 110);
    SelectTextColour(BlackText);
    Text3_16Page1();
}

void Scene1Step1() {
    using namespace SpheresScene;
    const Crossings points12Front = IntersectCircles({FirstX, SphereFrontY}, R1(), {Sphere2X, Sphere2FrontY}, R2());
    tx[Point1] = points12Front.a.x;
    tz[Point1] = points12Front.a.y;
    tx[Point2] = points12Front.b.x;
    tz[Point2] = points12Front.b.y;
    Select(OutlinePen);
    DrawLine(tx[Point1], tz[Point1], tx[Point2], tz[Point2]);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], tz[Point1]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], tz[Point2]}});
    Labels(16, Regular, {{tx[Point1], tz[Point1], -3, -18, "1''"}, {tx[Point2], tz[Point2], 7, -3, "2''"}});
}

void Scene1Step2() {
    using namespace SpheresScene;
    const Crossings pointsABPlan = IntersectCircles({FirstX, PlanY}, R1(), {Sphere2X, PlanY}, R2());
    tx[A] = pointsABPlan.a.x;
    ty[A] = pointsABPlan.a.y;
    tx[B] = pointsABPlan.b.x;
    ty[B] = pointsABPlan.b.y;
    Select(ErasePen);
    EllipseOutline({FirstX, SphereFrontY}, R1());
    EllipseOutline({Sphere2X, Sphere2FrontY}, R2());
    EllipseOutline({FirstX, PlanY}, R1());
    Select(OutlinePen);
    CircleArcFromTo(FirstX, SphereFrontY, R1(), tx[Point1], tz[Point1], tx[Point2], tz[Point2]);
    CircleArcFromTo(Sphere2X, Sphere2FrontY, R2(), tx[Point2], tz[Point2], tx[Point1], tz[Point1]);
    CircleArcFromTo(FirstX, PlanY, R1(), tx[B], ty[B], tx[A], ty[A]);
    Select(HiddenPen);
    CircleArcFromTo(FirstX, SphereFrontY, R1(), tx[Point2], tz[Point2], tx[Point1], tz[Point1]);
    CircleArcFromTo(Sphere2X, Sphere2FrontY, R2(), tx[Point1], tz[Point1], tx[Point2], tz[Point2]);
    CircleArcFromTo(FirstX, PlanY, R1(), tx[A], ty[A], tx[B], ty[B]);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], tz[Point1]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], tz[Point2]}});
}

void Scene1Step3() {
    using namespace SpheresScene;
    CircleA = (tx[Point2] - tx[Point1]) / 2;
    CircleX = (tx[Point1] + tx[Point2]) / 2;
    Select(Link);
    DrawLine(tx[Point1], tz[Point1], tx[Point1], PlanY);
    DrawLine(tx[Point2], tz[Point2], tx[Point2], PlanY);
    Select(PointPen);
    DrawLine(tx[Point1], PlanY, tx[Point2], PlanY);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], tz[Point1]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], tz[Point2]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], PlanY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], PlanY}});
    Labels(16, Regular, {{tx[Point1], PlanY, 4, 3, "1'"}, {tx[Point2], PlanY, -14, 3, "2'"}});
}

void Scene1Step4() {
    using namespace SpheresScene;
    const double dx = tx[Point2] - tx[Point1], dy = tz[Point2] - tz[Point1];
    CircleB = std::sqrt(dx * dx + dy * dy) / 2;
    tz[C] = (tz[Point1] + tz[Point2]) / 2;
    ty[Point3] = PlanY + CircleB;
    ty[Point4] = PlanY - CircleB;
    Select(Link);
    DrawLine(CircleX, tz[C], CircleX, PlanY);
    Dots(ThinPen(Red), ColorBrush(White), {{CircleX, tz[C]}});
    Dots(ThinPen(Red), ColorBrush(White), {{CircleX, PlanY}});
    Labels(18, Times, Italic, {{CircleX, tz[C], 4, -17, "C''"}, {CircleX, PlanY, 5, -18, "C'"}});
}

void Scene1Step5() {
    using namespace SpheresScene;
    Select(Leader);
    Path({{CircleX, ty[Point4]},
          {CircleX + 20 * Sx(), ty[Point4] - 30 * Sy()},
          {CircleX + 40 * Sx(), ty[Point4] - 30 * Sy()}});
    Path({{CircleX, ty[Point3]},
          {CircleX + 20 * Sx(), ty[Point3] + 30 * Sy()},
          {CircleX + 40 * Sx(), ty[Point3] + 30 * Sy()}});
    Select(OutlinePen);
    EllipseOutline({CircleX, PlanY}, CircleA, CircleB);
    Select(PointPen);
    DrawLine(CircleX, ty[Point3], CircleX, ty[Point4]);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], PlanY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], PlanY}});
    Dots(ThinPen(Red), ColorBrush(White), {{CircleX, ty[Point3]}});
    Dots(ThinPen(Red), ColorBrush(White), {{CircleX, ty[Point4]}});
    Dots(ThinPen(Red), ColorBrush(White), {{CircleX, PlanY}});
    Labels(16, Regular, {{CircleX, ty[Point3], 25, 12, "3'"}, {CircleX, ty[Point4], 25, -48, "4'"}});
}

void Scene1Step6() {
    using namespace SpheresScene;
    Select(ErasePen);
    EllipseOutline({CircleX, PlanY}, CircleA, CircleB);
    VisibleEllipseHalf();
    Select(HiddenPen);
    DrawEllipseArcBetweenSlopes(CircleX, PlanY, CircleA, CircleB, -UprightSlope, UprightSlope, SecondToFirst);
    Dots(ThinPen(Red), ColorBrush(White), {{CircleX, ty[Point3]}});
    Dots(ThinPen(Red), ColorBrush(White), {{CircleX, ty[Point4]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], PlanY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], PlanY}});
}

void Scene1Step7() {
    using namespace SpheresScene;
    Select(ErasePen);
    EllipseOutline({Sphere2X, PlanY}, R2());
    Select(OutlinePen);
    CircleArcFromTo(Sphere2X, PlanY, R2(), CircleX, ty[Point3], CircleX, ty[Point4]);
    VisibleEllipseHalf();
    Select(HiddenPen);
    CircleArcFromTo(Sphere2X, PlanY, R2(), CircleX, ty[Point4], CircleX, ty[Point3]);
    Dots(ThinPen(Red), ColorBrush(White), {{CircleX, ty[Point3]}});
    Dots(ThinPen(Red), ColorBrush(White), {{CircleX, ty[Point4]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], PlanY}});
}

void Scene1Step8() {
    using namespace SpheresScene;
    tx[OnEquator] = tx[Point1] +
                    Quotient(SphereFrontY - tz[Point1], Slope(tx[Point1], tz[Point1], tx[Point2], tz[Point2]));
    const double dx = tx[OnEquator] - FirstX;
    const double halfChord = std::sqrt(R1() * R1() - dx * dx);
    const double upper = PlanY - halfChord, lower = PlanY + halfChord;
    Select(Link);
    DrawLine(tx[OnEquator], SphereFrontY, tx[OnEquator], SphereFrontY + 25 * Sy());
    DrawLine(tx[OnEquator], upper, tx[OnEquator], upper - 25 * Sy());
    DrawLine(tx[OnEquator], lower, tx[OnEquator], lower - 25 * Sy());
    Dots(ThinPen(Red), ColorBrush(White), {{tx[OnEquator], SphereFrontY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[OnEquator], upper}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[OnEquator], lower}});
}

// ---------------------------------------------------------------- scene 2
// The axis at FirstX, the sphere's frontal centre at SphereFrontY and its
// horizontal centre at PlanY; the cone's apex at ApexY, its base line
// at OriginY and its base corners at the x of BaseLeft and BaseRight.  The
// left contour generator meets the sphere's outline in LowerCircleLeft and
// UpperCircleLeft, the ends of the two common circles' front views; their
// mirror images in the axis (x alone) are LowerCircleRight (2'') and
// UpperCircleRight (1'').
namespace ConeSphereScene {
enum : int { BaseLeft = 1, BaseRight, LowerCircleLeft, UpperCircleLeft, LowerCircleRight, UpperCircleRight };
}
double ConeR() { return ConeRadius * Sy(); }
double SphereR() { return SphereRadius * Sy(); }

void Scene2Step9() {
    using namespace ConeSphereScene;
    FirstX += 40 * Sx();
    SphereFrontY += 30 * Sy();
    ConeRadius = 120;
    SphereRadius = 90;
    ApexY = 25 * Sy();
    OriginY = 280 * Sy();
    tx[BaseLeft] = FirstX - 120 * Sx();
    tx[BaseRight] = FirstX + 120 * Sx();
    ClearScreen();
    Select(OutlinePen);
    EllipseOutline({FirstX, PlanY}, ConeR());
    Path({{tx[BaseLeft], OriginY}, {FirstX, ApexY}, {tx[BaseRight], OriginY}, {tx[BaseLeft], OriginY}});
    EllipseOutline({FirstX, SphereFrontY}, SphereR());
    EllipseOutline({FirstX, PlanY}, SphereR());
    Select(CentrePen);
    DrawLine(FirstX, 15 * Sy(), FirstX, 290 * Sy());
    CrossLines(FirstX, PlanY, 130, 130);
    CrossLines(FirstX, SphereFrontY, 100, 0);
    Text3_16Page2();
}

void Scene2Step10() {
    using namespace ConeSphereScene;
    const double generatorSlope = (ApexY - OriginY) / (FirstX - tx[BaseLeft]);
    const Crossings circlesOnGenerator = IntersectLineCircle({FirstX, SphereFrontY}, SphereR(), {FirstX, ApexY},
                                                             generatorSlope);
    tx[LowerCircleLeft] = circlesOnGenerator.a.x;
    tz[LowerCircleLeft] = circlesOnGenerator.a.y;
    tx[UpperCircleLeft] = circlesOnGenerator.b.x;
    tz[UpperCircleLeft] = circlesOnGenerator.b.y;
    tx[LowerCircleRight] = 2 * FirstX - tx[LowerCircleLeft];
    tx[UpperCircleRight] = 2 * FirstX - tx[UpperCircleLeft];
    Select(OutlinePen);
    DrawLine(tx[LowerCircleLeft], tz[LowerCircleLeft], tx[LowerCircleRight], tz[LowerCircleLeft]);
    DrawLine(tx[UpperCircleLeft], tz[UpperCircleLeft], tx[UpperCircleRight], tz[UpperCircleLeft]);
}

void Scene2Step11() {
    using namespace ConeSphereScene;
    Select(ErasePen);
    DrawLine(tx[BaseLeft], OriginY, FirstX, ApexY);
    DrawLine(tx[BaseRight], OriginY, FirstX, ApexY);
    EllipseOutline({FirstX, SphereFrontY}, SphereR());
    Select(OutlinePen);
    DrawLine(tx[BaseLeft], OriginY, tx[LowerCircleLeft], tz[LowerCircleLeft]);
    DrawLine(FirstX, ApexY, tx[UpperCircleLeft], tz[UpperCircleLeft]);
    DrawLine(tx[BaseRight], OriginY, tx[LowerCircleRight], tz[LowerCircleLeft]);
    DrawLine(FirstX, ApexY, tx[UpperCircleRight], tz[UpperCircleLeft]);
    CircleArcFromTo(FirstX, SphereFrontY, SphereR(), tx[UpperCircleLeft], tz[UpperCircleLeft], tx[LowerCircleLeft],
                    tz[LowerCircleLeft]);
    CircleArcFromTo(FirstX, SphereFrontY, SphereR(), tx[LowerCircleRight], tz[LowerCircleLeft], tx[UpperCircleRight],
                    tz[UpperCircleLeft]);
    Select(HiddenPen);
    DrawLine(tx[LowerCircleLeft], tz[LowerCircleLeft], tx[UpperCircleLeft], tz[UpperCircleLeft]);
    DrawLine(tx[LowerCircleRight], tz[LowerCircleLeft], tx[UpperCircleRight], tz[UpperCircleLeft]);
    CircleArcFromTo(FirstX, SphereFrontY, SphereR(), tx[UpperCircleRight], tz[UpperCircleLeft], tx[UpperCircleLeft],
                    tz[UpperCircleLeft]);
    CircleArcFromTo(FirstX, SphereFrontY, SphereR(), tx[LowerCircleLeft], tz[LowerCircleLeft], tx[LowerCircleRight],
                    tz[LowerCircleLeft]);
    // The white lines above also took pixels of the axis, the sphere's centre
    // line and the ends of the two circles where the lines now drawn dashed
    // cross them: draw those again, in the order of steps 9 and 10.
    Select(CentrePen);
    DrawLine(FirstX, 15 * Sy(), FirstX, 290 * Sy());
    CrossLines(FirstX, SphereFrontY, 100, 0);
    Select(OutlinePen);
    DrawLine(tx[LowerCircleLeft], tz[LowerCircleLeft], tx[LowerCircleRight], tz[LowerCircleLeft]);
    DrawLine(tx[UpperCircleLeft], tz[UpperCircleLeft], tx[UpperCircleRight], tz[UpperCircleLeft]);
}

void Scene2Step12() {
    using namespace ConeSphereScene;
    const double visibleRadius = FirstX - tx[UpperCircleLeft];
    const double hiddenRadius = FirstX - tx[LowerCircleLeft];
    Select(OutlinePen);
    EllipseOutline({FirstX, PlanY}, visibleRadius);
    Select(HiddenPen);
    EllipseOutline({FirstX, PlanY}, hiddenRadius);
    Select(Link);
    DrawLine(tx[UpperCircleRight], tz[UpperCircleLeft], tx[UpperCircleRight], PlanY);
    DrawLine(tx[LowerCircleRight], tz[LowerCircleLeft], tx[LowerCircleRight], PlanY);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[UpperCircleRight], tz[UpperCircleLeft]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[LowerCircleRight], tz[LowerCircleLeft]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[UpperCircleRight], PlanY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[LowerCircleRight], PlanY}});
    Labels(16, Regular,
           {{tx[UpperCircleRight], tz[UpperCircleLeft], 5, -16, "1''"},
            {tx[LowerCircleRight], tz[LowerCircleLeft], 7, -10, "2''"},
            {tx[UpperCircleRight], PlanY, 4, 2, "1'"},
            {tx[LowerCircleRight], PlanY, -15, 2, "2'"}});
}

// ---------------------------------------------------------------- scene 3
// Cylinder 1: base circle centre (FirstX, PlanY), radius Cylinder1Radius;
// cylinder 2: (Cylinder2X, Cylinder2Y), radius Cylinder2Radius.  The frontal view runs from
// OriginY (bottom) to CylindersTopY (top); its contour generators stand at
// Cylinder1Left and Cylinder1Right (cylinder 1) and Cylinder2Left and Cylinder2Right (cylinder 2).
// The base circles cross in 1' and 2', Point1 and Point2 of the table.
namespace CylindersScene {
enum : int { Point1 = 1, Point2 };
}
void Scene3Step13() {
    using namespace CylindersScene;
    OriginY = 250 * Sy();
    CylindersTopY = 20 * Sy();
    FirstX = 200 * Sx();
    PlanY = 400 * Sy();
    Cylinder2X = 280 * Sx();
    Cylinder2Y = 440 * Sy();
    Cylinder1Radius = 130;
    Cylinder2Radius = 110;
    Cylinder1Left = 70 * Sx();
    Cylinder1Right = 330 * Sx();
    Cylinder2Left = 170 * Sx();
    Cylinder2Right = 390 * Sx();
    ClearScreen();
    Select(OutlinePen);
    EllipseOutline({FirstX, PlanY}, Cylinder1Radius * Sy());
    EllipseOutline({Cylinder2X, Cylinder2Y}, Cylinder2Radius * Sy());
    DrawRectangle(Trunc(Cylinder1Left), Trunc(OriginY), Trunc(Cylinder2Right), Trunc(CylindersTopY));
    Select(HiddenPen);
    DrawLine(Cylinder1Right, OriginY, Cylinder1Right, CylindersTopY);
    DrawLine(Cylinder2Left, OriginY, Cylinder2Left, CylindersTopY);
    Select(CentrePen);
    DrawLine(FirstX, 260 * Sy(), FirstX, 10 * Sy());
    DrawLine(Cylinder2X, 260 * Sy(), Cylinder2X, 10 * Sy());
    CrossLines(FirstX, PlanY, 140, 140);
    CrossLines(Cylinder2X, Cylinder2Y, 120, 120);
    Text3_16Page3();
}

void Scene3Step14() {
    using namespace CylindersScene;
    const Crossings points12Plan = IntersectCircles({FirstX, PlanY}, Cylinder1Radius * Sy(), {Cylinder2X, Cylinder2Y},
                                                    Cylinder2Radius * Sy());
    tx[Point1] = points12Plan.a.x;
    ty[Point1] = points12Plan.a.y;
    tx[Point2] = points12Plan.b.x;
    ty[Point2] = points12Plan.b.y;
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], ty[Point1]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], ty[Point2]}});
    Labels(16, Regular, {{tx[Point1], ty[Point1], -4, 3, "1'"}, {tx[Point2], ty[Point2], 6, -15, "2'"}});
}

void Scene3Step15() {
    using namespace CylindersScene;
    Select(Link);
    DrawLine(tx[Point1], ty[Point1], tx[Point1], OriginY);
    DrawLine(tx[Point2], ty[Point2], tx[Point2], OriginY);
    Select(Common);
    DrawLine(tx[Point1], OriginY, tx[Point1], CylindersTopY);
    Select(CommonHidden);
    DrawLine(tx[Point2], OriginY, tx[Point2], CylindersTopY);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], ty[Point1]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], ty[Point2]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], OriginY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], OriginY}});
    Labels(16, Regular, {{tx[Point1], OriginY, 6, 3, "1''"}, {tx[Point2], OriginY, 6, 3, "2''"}});
}

// ---------------------------------------------------------------- scene 4
// The apex S at FirstX, frontal y ApexY, horizontal y PlanY (kept from
// scene 3); the base line at OriginY.  Cone 1: base circle centre S',
// radius Cone1Radius; cone 2: centre (Cone2X, Cone2Y), radius Cone2Radius (both
// design units times ScaleX).  Frontal base ends: Cone1Left and Cone1Right
// (cone 1), Cone2Left and Cone2Right (cone 2).  The contour generators of cone 2
// touch its base circle in T1, T2; the base circles cross in 1' (Point1,
// the lower point) and 2' (Point2).
namespace ConesScene {
enum : int { Point1 = 3, Point2, T1 = 10, T2 };
}
double Cone1R() { return Cone1Radius * Sx(); }
double Cone2R() { return Cone2Radius * Sx(); }

void Scene4Step16() {
    using namespace ConesScene;
    FirstX = 290 * Sx();
    ApexY = 20 * Sy();
    OriginY = 250 * Sy();
    Cone1Radius = 130;
    Cone2Radius = 120;
    Cone2X = 150 * Sx();
    Cone2Y = 435 * Sy();
    Cone1Left = FirstX - Cone1R();
    Cone1Right = FirstX + Cone1R();
    Cone2Left = Cone2X - Cone2R();
    Cone2Right = Cone2X + Cone2R();
    const Crossings tangentPoints = EllipseTangentsFromPoint(Cone2X, Cone2Y, Cone2R(), Cone2R(), FirstX, PlanY);
    tx[T1] = tangentPoints.a.x;
    ty[T1] = tangentPoints.a.y;
    tx[T2] = tangentPoints.b.x;
    ty[T2] = tangentPoints.b.y;
    ClearScreen();
    Select(OutlinePen);
    EllipseOutline({FirstX, PlanY}, Cone1R());
    EllipseOutline({Cone2X, Cone2Y}, Cone2R());
    Path({{Cone1Left, OriginY}, {FirstX, ApexY}, {Cone1Right, OriginY}});
    Path({{Cone2Left, OriginY}, {FirstX, ApexY}, {Cone2Right, OriginY}});
    DrawLine(Cone2Left, OriginY, Cone1Right, OriginY);
    DrawLine(FirstX, PlanY, tx[T1], ty[T1]);
    DrawLine(FirstX, PlanY, tx[T2], ty[T2]);
    Labels(19, Times, Italic, {{FirstX, ApexY, 8, -12, "S''"}, {FirstX, PlanY, 8, -10, "S'"}});
    Text3_16Page4();
}

void Scene4Step17() {
    using namespace ConesScene;
    const Crossings points12Plan = IntersectCircles({FirstX, PlanY}, Cone1R(), {Cone2X, Cone2Y}, Cone2R());
    tx[Point2] = points12Plan.a.x;
    ty[Point2] = points12Plan.a.y;
    tx[Point1] = points12Plan.b.x;
    ty[Point1] = points12Plan.b.y;
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], ty[Point1]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], ty[Point2]}});
    Labels(16, Regular, {{tx[Point2], ty[Point2], -4, 6, "2'"}, {tx[Point1], ty[Point1], -3, 4, "1'"}});
}

void Scene4Step18() {
    using namespace ConesScene;
    Select(Link);
    DrawLine(tx[Point1], ty[Point1], tx[Point1], OriginY);
    DrawLine(tx[Point2], ty[Point2], tx[Point2], OriginY);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], OriginY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], OriginY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], ty[Point1]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], ty[Point2]}});
    Labels(16, Regular, {{tx[Point1], OriginY, 6, 3, "1''"}, {tx[Point2], OriginY, 6, 3, "2''"}});
}

void CommonGenerators() {
    using namespace ConesScene;
    DrawLine(FirstX, ApexY, tx[Point1], OriginY);
    DrawLine(FirstX, ApexY, tx[Point2], OriginY);
    DrawLine(FirstX, PlanY, tx[Point1], ty[Point1]);
    DrawLine(FirstX, PlanY, tx[Point2], ty[Point2]);
}

void Scene4Step19() {
    using namespace ConesScene;
    Select(Common);
    CommonGenerators();
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], OriginY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], OriginY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], ty[Point1]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], ty[Point2]}});
}

void Scene4Step20() {
    using namespace ConesScene;
    Select(ErasePen);
    EllipseOutline({FirstX, PlanY}, Cone1R());
    EllipseOutline({Cone2X, Cone2Y}, Cone2R());
    DrawLine(FirstX, PlanY, tx[T1], ty[T1]);
    DrawLine(FirstX, PlanY, tx[T2], ty[T2]);
    Select(OutlinePen);
    CircleArcFromTo(Cone2X, Cone2Y, Cone2R(), tx[Point2], ty[Point2], tx[Point1], ty[Point1]);
    CircleArcFromTo(FirstX, PlanY, Cone1R(), tx[Point1], ty[Point1], tx[Point2], ty[Point2]);
    Select(HiddenPen);
    CircleArcFromTo(FirstX, PlanY, Cone1R(), tx[Point2], ty[Point2], tx[Point1], ty[Point1]);
    CircleArcFromTo(Cone2X, Cone2Y, Cone2R(), tx[Point1], ty[Point1], tx[Point2], ty[Point2]);
    DrawLine(FirstX, PlanY, tx[T1], ty[T1]);
    DrawLine(FirstX, PlanY, tx[T2], ty[T2]);
    // The white lines also took pixels of the linking lines where they
    // cross them: draw those again, as step 18 did, under the generators.
    Select(Link);
    DrawLine(tx[Point1], ty[Point1], tx[Point1], OriginY);
    DrawLine(tx[Point2], ty[Point2], tx[Point2], OriginY);
    Select(Common);
    DrawLine(FirstX, PlanY, tx[Point1], ty[Point1]);
    DrawLine(FirstX, PlanY, tx[Point2], ty[Point2]);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], ty[Point1]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], ty[Point2]}});
}

void Scene4Step21() {
    using namespace ConesScene;
    Select(ErasePen);
    DrawLine(FirstX, ApexY, tx[Point2], OriginY);
    DrawLine(Cone1Left, OriginY, FirstX, ApexY);
    DrawLine(Cone2Right, OriginY, FirstX, ApexY);
    Select(CommonHidden);
    DrawLine(FirstX, ApexY, tx[Point2], OriginY);
    Select(HiddenPen);
    DrawLine(Cone1Left, OriginY, FirstX, ApexY);
    DrawLine(Cone2Right, OriginY, FirstX, ApexY);
    // The white lines above also took pixels of the base line at their feet
    // and of the visible contours and S''1'' near the apex: draw those again.
    Select(OutlinePen);
    DrawLine(Cone2Left, OriginY, FirstX, ApexY);
    DrawLine(FirstX, ApexY, Cone1Right, OriginY);
    DrawLine(Cone2Left, OriginY, Cone1Right, OriginY);
    Select(Common);
    DrawLine(FirstX, ApexY, tx[Point1], OriginY);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point2], OriginY}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], OriginY}});
}

// clang-format off
const StepRoutine Steps[] = {
    Scene1Step0, Scene1Step1, Scene1Step2, Scene1Step3, Scene1Step4, Scene1Step5, Scene1Step6,
    Scene1Step7, Scene1Step8, Scene2Step9, Scene2Step10, Scene2Step11, Scene2Step12, Scene3Step13,
    Scene3Step14, Scene3Step15, Scene4Step16, Scene4Step17, Scene4Step18, Scene4Step19, Scene4Step20,
    Scene4Step21,
};
// clang-format on

// ------------------------------------------------------------- text pages
// The four pages: the small body (20, 21 * TextScaleY above a ScaleY of
// 1.15, 20 * TextScaleY above 1.65), shifted by -10 * ScaleX (truncated)
// above 1.65.
constexpr ShiftRule PageShift = {.v165 = -10, .whole = true};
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
    {420, 140, "сфер определяется сразу  -  это отрезок, длина"},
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
    {420, 160, "конуса и сферы определяется сразу - это отрез-"},
    {421, 180, "ки, длины которых равны диаметрам окружнос-"},
    {420, 200, "тей пересечения, а горизонтальная проекция ли-"},
    {420, 220, "нии  пересечения  -  две окружности."},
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
