// The frame of the chapter's problems on the plane of a triangle ABC in two
// views (4.12, 4.13): a point in both views, the point of a line at a given
// x, the point 2 that gives the plane's frontal through C, the axis, and the
// link line shown for a moment and taken away again.
#pragma once

#include "kit/drawing.h"

// A point in both views: its x and its frontal and horizontal y (device
// pixels).
struct ViewPoint {
    double x, frontY, planY;
};

// The point of the line through a and c, in both views, at the device x.
ViewPoint PointOfLineAt(const ViewPoint& a, const ViewPoint& c, double x);

// The point 2 of AB whose plan lies on the horizontal level of C: the
// frontal of the plane ABC through C passes through it.
ViewPoint FrontalPointOnAB(const ViewPoint& a, const ViewPoint& b, const ViewPoint& c);

// A link line at p taken away: white (ThinPen(White)), then its pieces inside
// the two triangles, from p to the point onAC of AC, in the fill pen
// (PlaneQuadPen), and the axis again; the caller redraws the rest the white
// track crossed.
void WipeLink(const ViewPoint& p, const ViewPoint& onAC);
// The same for entry p of a drawing's own two views (design units): the link
// from its front view to its plan in white, the pieces to entry onAC in the
// fill pen, and the axis at the views' height axisY out to x 400.
void WipeLink(const Drawing& plan, const Drawing& front, int p, int onAC, double axisY);
