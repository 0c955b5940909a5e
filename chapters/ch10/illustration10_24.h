// Exercise 10.24: the drafting shorthands its question pages share.  The
// forms over numbers take device pixels; the forms over a Drawing take its
// free points and radii in its units.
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

// A filled polygon through the points, in the pen and brush in force.
inline void FilledPolygon(std::initializer_list<double> xy) {
    std::vector<POINT> corners;
    const double* v = xy.begin();
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) corners.push_back({Trunc(v[i]), Trunc(v[i + 1])});
    DrawPolygon(corners.data(), static_cast<int>(corners.size()));
}
inline void RectangleBetween(double x1, double y1, double x2, double y2) {
    DrawRectangle(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2));
}

// The arc of the ellipse about (cx, cy) with semi-axes rx, ry, counter-
// clockwise as seen on the screen from the ray at screen angle a1 to the
// ray at a2 (degrees from +x, upward first); equal rays draw the whole
// outline.
inline void ArcDeg(double cx, double cy, double rx, double ry, double a1, double a2) {
    const double t1 = Radians(a1), t2 = Radians(a2);
    DrawArc(CurveBox::AboutDevice({cx, cy}, rx, ry), {cx + 100 * std::cos(t1), cy - 100 * std::sin(t1)},
            {cx + 100 * std::cos(t2), cy - 100 * std::sin(t2)});
}
// The same from the direction of the point `from` to that of `to`.
inline void ArcTo(Pt centre, double rx, double ry, Pt from, Pt to) {
    DrawArc(CurveBox::AboutDevice(centre, rx, ry), from, to);
}
inline void WholeCircle(double cx, double cy, double r) { ArcDeg(cx, cy, r, r, 0, 0); }
// The same about a free point of a drawing, radii in its units.
inline void ArcDeg(const Drawing& d, Pt centre, double rx, double ry, double a1, double a2) {
    const Pt c = d.At(centre);
    ArcDeg(c.x, c.y, d.Length(rx), d.Length(ry), a1, a2);
}
inline void WholeCircle(const Drawing& d, Pt centre, double r) { ArcDeg(d, centre, r, r, 0, 0); }


// The question line of a page: the first line at design (40, 10), the
// second, when given, at (x2, 35), black Times 25.
inline void QuestionLines(const char* first, double x2, const char* second) {
    SelectTextColour(BlackText);
    SelectFont(0, Trunc(25 * ScaleY), Times, Regular);
    TextAt(DevX(40), DevY(10), first);
    if (second) TextAt(DevX(x2), DevY(35), second);
    ReleaseFont();
}

// Where the line through (px, py) of slope k meets the level y.
inline double XAtLevel(double px, double py, double k, double y) { return px + (y - py) / k; }

}  // namespace quiz10_24
