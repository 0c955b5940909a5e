// Exercise 10.24: the drafting shorthands its question pages share, over
// the free design points of a view.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "chapters/ch10/ch10_part4.h"
#include "kit/drawing.h"
#include "kit/solvers.h"
#include "kit/space.h"

namespace surfaces_meet_quiz {

// The visible outlines, the hidden lines and the axes of the drawings.
constexpr Pen Visible = ThickPen(Black);
constexpr Pen Hidden = DashedPen(Black);

// A filled polygon through free points of a drawing, in its units (x, y
// pairs), in the pen and brush in force.
inline void FilledPolygon(const View& d, std::initializer_list<double> xy) {
    std::vector<Pt> corners;
    const double* v = xy.begin();
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) corners.push_back({v[i], v[i + 1]});
    d.Polygon(corners.data(), static_cast<int>(corners.size()));
}

// A point of the ray from a centre at an arc's end, taken this far out (in
// a drawing's units) so that its whole pixel keeps the ray's direction.
constexpr double ArcRayReach = 1000;
// The arc of the ellipse about a free point of a drawing with semi-axes rx,
// ry (its units), counterclockwise as seen on the screen from the ray at
// screen angle a1 to the ray at a2 (degrees from +x, upward first: the
// ray's point at minus the angle, toward smaller y); equal rays draw the
// whole outline.  Kept out of line: its callers are many, and each would
// copy the rays' trigonometry.
[[gnu::noinline]] inline void ArcDeg(const View& d, Pt centre, double rx, double ry, double a1, double a2) {
    d.Arc(centre, rx, ry, PointOnEllipse(centre, ArcRayReach, ArcRayReach, -a1),
          PointOnEllipse(centre, ArcRayReach, ArcRayReach, -a2));
}
inline void WholeCircle(const View& d, Pt centre, double r) { ArcDeg(d, centre, r, r, 0, 0); }
// The whole ellipse of radii rx, ry about a free point of a drawing,
// outlined and filled in the pen and brush in force.
inline void FilledEllipse(const View& d, Pt centre, double rx, double ry) { d.FilledEllipse(centre, rx, ry); }

// An answer box's place on its page, design units: its left edge and the
// height of its middle.  A drawing in a box gives its points from them, so
// that it stands in whichever box the layout deals it.
struct AnswerBox {
    double left, mid;
    double X(double dx) const { return left + dx; }
    double Y(double dy) const { return mid + dy; }
};

// The question line of a page: the first line at design (40, 10), the
// second, when given, at (x2, 35), black Times 25.
inline void QuestionLines(const char* first, double x2, const char* second) {
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    const View page(DesignUnits);
    page.Label({40, 10}, 0, 0, first);
    if (second) page.Label({x2, 35}, 0, 0, second);
    ReleaseFont();
}


}  // namespace surfaces_meet_quiz
