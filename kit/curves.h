// Arcs, conic curves and paths through a drawing's own points.  Device
// pixels.
#pragma once

#include <vector>

#include "kit/point.h"
#include "kit/solvers.h"
#include "platform/win.h"

// The slope that stands for an upright line in the arcs between slopes (a
// line through the centre steep enough to end at the top and the bottom).
constexpr double UprightSlope = 200;

// Which ends of the two diameters an arc between slopes runs between.  Each
// slope's diameter has a first end (the ellipse's upper end, the one of
// smaller y; the circle's right-hand end) and a second; the arc runs counter-
// clockwise on the screen from an end of the k1 diameter to an end of the k2
// diameter.  The values are the `which` numbers the routines take.
enum ArcEnds : int {
    FirstToFirst = 0,
    FirstToSecond = 1,
    SecondToFirst = 2,
    SecondToSecond = 3,
};

// The arc of the ellipse of radii rx, ry about (cx, cy) between the slopes
// k1 and k2, in the pen in force; k1 = k2 with FirstToFirst is the whole
// outline (EllipseOutline of kit/device_words.h).  Returns the crossings of the
// k2 diameter with the ellipse.
Crossings DrawEllipseArcBetweenSlopes(double cx, double cy, double rx, double ry, double k1, double k2, int which);
// The same for the circle of radius r.  Returns the vector of length r along
// k2 pointing right (SlopeVector).
Pt DrawCircleArcBetweenSlopes(double cx, double cy, double r, double k1, double k2, int which);
// The path through a drawing's own count points (one DrawLine, then
// LineTo; nothing for fewer than two points), and its inside filled in the
// brush in force (the outline becomes the clip for one full-screen
// rectangle).  The Scaled forms take the points in design units and scale
// each by ScaleX and ScaleY, truncated when drawn.
void DrawPointPath(const POINT* points, int count);
void DrawPointPathScaled(const POINT* points, int count);
void FillPointPath(const POINT* points, int count);
void FillPointPathScaled(const POINT* points, int count);
template <class Points, class = IfCornerContainer<Points>>
inline void DrawPointPath(const Points& points) {
    DrawPointPath(std::data(points), static_cast<int>(std::size(points)));
}
template <class Points, class = IfCornerContainer<Points>>
inline void FillPointPath(const Points& points) {
    FillPointPath(std::data(points), static_cast<int>(std::size(points)));
}
template <class Points, class = IfCornerContainer<Points>>
inline void DrawPointPathScaled(const Points& points) {
    DrawPointPathScaled(std::data(points), static_cast<int>(std::size(points)));
}
template <class Points, class = IfCornerContainer<Points>>
inline void FillPointPathScaled(const Points& points) {
    FillPointPathScaled(std::data(points), static_cast<int>(std::size(points)));
}
// The parabola y = y0 - k (x - x0)^2 of vertex (x0, y0) out to x1 in n
// steps of x, its two branches as whole-pixel polylines in the pen in force.
void DrawParabola(double x0, double y0, double x1, double k, int n);
// The points of two parabolas, device pixels: the parabola of vertex v and
// focus f (design units) as m / 2 points of each branch (m even), the
// radius h longer a point; the parabola of vertex (x0, y0), half-width w
// and height h as 2n + 2 points (the left branch from the vertex, then the
// right one).
std::vector<POINT> ParabolaByFocusPoints(double vx, double vy, double fx, double fy, double h, int m, int side);
std::vector<POINT> ParabolaPoints(double x0, double y0, double w, double h, int n);
// The 2n + 1 points of the tilted ellipse that EllipsePoints of
// kit/solvers.h gives, centre and semi-axes in device pixels, each
// truncated to its whole pixel: written into the caller's array of at least
// 2n + 1 entries, or returned (none for a negative n).
void EllipsePoints(double cx, double cy, double a, double b, double k, int n, POINT* into);
std::vector<POINT> EllipsePoints(double cx, double cy, double a, double b, double k, int n);
// The hyperbola of centre (x0, y0) and semi-axes a (across) and b (along
// the upright axis) out to x1 in n steps of x: its four quarter branches as
// whole-pixel polylines in the pen in force.
void DrawHyperbola(double x0, double y0, double x1, double a, double b, int n);
// DrawParabola and DrawHyperbola of a drawing (kit/drawing.h): the vertex
// or centre, the end x1, the semi-axes and k in the drawing's units (the
// parabola y = y0 - k (x - x0)^2 there), drawn on the device in whole pixels.
class Drawing;
void DrawParabola(const Drawing& view, Pt vertex, double x1, double k, int n);
void DrawHyperbola(const Drawing& view, Pt centre, double x1, double a, double b, int n);
