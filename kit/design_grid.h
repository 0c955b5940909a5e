// Curves sampled on the design grid: points cut to whole design units before
// a view scales them, so that a curve keeps the same samples at every size
// of the window (a view then draws them point by point, Path).
#pragma once

#include <vector>

#include "kit/point.h"

// The design point truncated toward zero to whole design units.
Pt WholeDesignUnits(Pt p);
// The 2n + 1 points of the ellipse of semi-axes a and b (a along slope k)
// about a design centre, sampled as EllipsePoints samples it and each cut
// to whole design units (as WholeDesignUnits cuts).
std::vector<Pt> EllipseOnDesignGrid(Pt centre, double a, double b, double k, int n);
