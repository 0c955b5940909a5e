// The window's own regions that a drawing fills or clears: the whole window
// under the clip in force, and a strip of it down to its bottom edge.
#pragma once

#include "kit/device_point.h"

struct ScreenLength;  // a length fixed on the screen (kit/fixed_on_screen.h)

// The rectangle of the whole window in the pen and brush in force, which the
// clip in force (ClipToPath, ClipToPolygon) cuts to its region: a clipped
// figure filled before it is hatched.
void FillClipRegion();

// The white strip (as WhiteRectPx) from the design corner (x1, y1) to
// design x2 and `beyond` more on the screen (ScreenLength,
// kit/fixed_on_screen.h), down to the window's bottom edge: a drawing's
// side cleared up to a pixel past its last column.
void WhiteToBottomEdge(double x1, double y1, double x2, ScreenLength beyond);
