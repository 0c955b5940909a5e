// Exercise 10.24: the drafting shorthands its question pages share, over
// the free design points of a Drawing.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "chapters/ch10/ch10_part4.h"
#include "kit/drawing.h"

namespace quiz10_24 {

// The visible outlines, the hidden lines and the axes of the drawings.
constexpr Pen Visible = ThickPen(Black);
constexpr Pen Hidden = DashedPen(Black);

// A filled polygon through free points of a drawing, in its units (x, y
// pairs), in the pen and brush in force.
inline void FilledPolygon(const Drawing& d, std::initializer_list<double> xy) {
    std::vector<POINT> corners;
    const double* v = xy.begin();
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) corners.push_back(d.PixelPoint({v[i], v[i + 1]}));
    DrawPolygon(corners.data(), static_cast<int>(corners.size()));
}

// The arc of the ellipse about a free point of a drawing with semi-axes rx,
// ry (its units), counterclockwise as seen on the screen from the ray at
// screen angle a1 to the ray at a2 (degrees from +x, upward first); equal
// rays draw the whole outline.  The rays are taken through device points
// 100 pixels out from the centre.
inline void ArcDeg(const Drawing& d, Pt centre, double rx, double ry, double a1, double a2) {
    const Pt c = d.At(centre);
    const double t1 = Radians(a1), t2 = Radians(a2);
    DrawArc(CurveBox::AboutDevice(c, d.Length(rx), d.Length(ry)), {c.x + 100 * std::cos(t1), c.y - 100 * std::sin(t1)},
            {c.x + 100 * std::cos(t2), c.y - 100 * std::sin(t2)});
}
inline void WholeCircle(const Drawing& d, Pt centre, double r) { ArcDeg(d, centre, r, r, 0, 0); }
// The whole ellipse of radii rx, ry about a free point of a drawing,
// outlined and filled in the pen and brush in force.
inline void FilledEllipse(const Drawing& d, Pt centre, double rx, double ry) {
    DrawEllipse(CurveBox::AboutDevice(d.At(centre), d.Length(rx), d.Length(ry)));
}

// The question line of a page: the first line at design (40, 10), the
// second, when given, at (x2, 35), black Times 25.
inline void QuestionLines(const char* first, double x2, const char* second) {
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    const Drawing page(DesignUnits);
    page.Label({40, 10}, 0, 0, first);
    if (second) page.Label({x2, 35}, 0, 0, second);
    ReleaseFont();
}


}  // namespace quiz10_24
