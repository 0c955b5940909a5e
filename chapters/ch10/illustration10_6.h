// Illustration 10.6: what its two files share.  Design units, scaled when
// drawn.
#pragma once

// The torus (its centre in the front view and the radii of its outer and
// inner circles there), the plan circles of its two tubes and the
// cylinder, read by every step of both files, and the table of points the
// first step constructs.
namespace torus_and_cylinder {
// The drawing's points 1 to 11 (X, Y the plan; Z the front, the Second
// entries' Z on the second section circle): 5 and 6 lie on the cylinder's
// contour generators (X their x, Y of Point5 the cylinder's top in the front
// view), 11 on its axis (Y the plan); then the points of a sweep's sample:
// where the depth's line meets the right tube's outer and inner circle (X),
// the cylinder's generators (X, and Z the outer point above each), and the
// inner points above them (Z).
enum : int {
    Point5,
    Point6,
    Point6Second,
    Point2,
    Point1,
    Point3,
    Point4,
    Point4Second,
    Point7,
    Point8,
    Point8Second,
    Point9,
    Point10,
    Point10Second,
    Point11,
    Point11Second,
    OuterCut,
    InnerCut,
    CylinderCut1,
    CylinderCut2,
    Inner1,
    Inner2,
    EntryCount,
};
extern PointTable<EntryCount> P;
// The givens: the torus's centre and radii; the plan circles of its tubes
// about the ends of its outline on the base line (the right tube's
// left edge on the inner circle), on the line TubePlanY; the cylinder's
// contour generators (x) and its top (front y), its plan circle's centre
// this far behind the tubes' line.
constexpr Pt TorusCentre = {276, 283};
constexpr double TorusOuterRadius = 264, TorusInnerRadius = 120;
constexpr double TubeLeftX = ((TorusCentre.x - TorusOuterRadius) + (TorusCentre.x - TorusInnerRadius)) / 2;
constexpr double TubeRightX = ((TorusCentre.x + TorusOuterRadius) + (TorusCentre.x + TorusInnerRadius)) / 2;
constexpr double TubePlanY = 415, TubeRadius = (TorusCentre.x - TorusInnerRadius) - TubeLeftX;
constexpr double CylinderLeftX = 120, CylinderRightX = 295, CylinderTopY = 12;
constexpr double CylinderRadius = (CylinderRightX - CylinderLeftX) / 2;
constexpr Pt CylinderCentre = {(CylinderLeftX + CylinderRightX) / 2, TubePlanY + 30};

// DrawEllipseArcBetweenSlopes with slopes 0 on the circle (cx, cy, r):
// FirstToSecond the upper half, FirstToFirst the whole circle.
void HalfCircle(double cx, double cy, double r, ArcEnds which);
// Red dots at all points 1 to 11 (plan and front), then (AllPoints)
// their bars and labels (with the offsets of the first two pictures of
// the line when late).
void AllPoints(bool late);
void AllDots();
// The torus, the cylinder and their axes.
void DrawFigure();
// The four presses of the line of intersection: the line, its visibility,
// the outline's corrections, the final picture.
void DrawIntersectionLine();
}  // namespace torus_and_cylinder
