// The frame of the chapter's problems on the plane of a triangle ABC in two
// views (4.12, 4.13), over a drawing's own two views (design units, the
// views sharing their x): the point of a line at a given x, the point 2 that
// gives the plane's frontal through C, and the link line shown for a moment
// and taken away again.
#pragma once

#include "kit/drawing.h"
#include "kit/space.h"

// Entry into := the point of the line through entries a and c, in both
// views, at x.
void PointOfLineAt(const View& plan, const View& front, int into, int a, int c, double x);

// Entry into := the point 2 of AB whose plan lies on the horizontal level of
// C: the frontal of the plane ABC through C passes through it.
void FrontalPointOnAB(const View& plan, const View& front, int into, int a, int b, int c);

// The link line of entry p taken away: from its front view to its plan in
// white (ThinPen(White)), then its pieces inside the two triangles, from p
// to entry onAC of AC, in the fill pen (PlaneQuadPen), and the axis at the
// views' height axisY out to x 400 again; the caller redraws the rest the
// white track crossed.
void WipeLink(const View& plan, const View& front, int p, int onAC, double axisY);
