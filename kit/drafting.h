// Two-view drafting: pen and brush shorthands, polylines, the points of a
// two-view drawing with their link lines, Monge's link, points given by the
// axis, faces filled with a temporary brush, arcs
// between points, segments of the point table and white erasing rectangles.
//
// Conventions: positions named x, y are device pixels (doubles, truncated
// where they are drawn); offsets dx, dy and sizes are design units, scaled
// here by ScaleX across and ScaleY down.  Nothing here saves or restores the
// pen, brush or text colour: what a routine selects stays selected.
#pragma once

#include <initializer_list>

#include "platform/win.h"
#include "kit/palette.h"
#include "kit/point.h"

// Creates a pen (style PS_*, width in pixels, colour) into a temporary slot
// (TemporaryPen or SecondTemporaryPen) and selects it.
void SelectTempPen(Pen slot, int style, int width, COLORREF colour);
// A pen in the style and colour of the palette pen `pattern` (a pen of the
// palette's table, or else a thin pen of a base colour), `width` pixels
// wide, made into the temporary slot as SelectTempPen makes it, and selected.
void SelectTempPenLike(Pen slot, Pen pattern, int width);
// Selects next and deletes the temporary pen of slot.
void ReleaseTempPen(Pen slot, Pen next);
// The same for a solid brush of colour, made into the slot TemporaryBrush
// and selected; its release selects next and deletes it.
void SelectTempBrush(COLORREF colour);
void ReleaseTempBrush(Brush next);
// The same made of a colour off the palette (FillColour): a solid pen
// `width` pixels wide into the slot, and a solid brush; a shade drawn
// stroke by stroke in colours that change along it.
void SelectTempPen(Pen slot, int width, FillColour colour);
void SelectTempBrush(FillColour colour);

// ------------------------------------------------------------------- lines
// A polyline through n points given as x, y pairs in device pixels: one
// DrawLine for the first piece, then LineTo from the pen position.
void DrawPath(const double* xy, int n);

// ----------------------------------------------- faces with a temporary brush
// Fills the polygons of n corners from corners[first] (a drawing's own
// corners) for each first given, in the current pen, with a solid brush of
// the colour created into the free slot 10; then selects the white brush
// (slot 85) in its place and frees it.
void FilledFaces(COLORREF colour, const POINT* corners, std::initializer_list<int> firsts, int n);

// ------------------------------------------------------- arcs between points
// The arc of the circle of centre (cx, cy) and radius r (device pixels),
// outline only in the current pen, drawn counterclockwise as seen on the
// screen from the direction of (px, py) to the direction of (qx, qy), both
// seen from the centre (the points need not lie on the circle).
// Returns what DrawCircleArcBetweenSlopes returns for the ray to (qx, qy):
// the vector of length r along it pointing right.
Pt CircleArcFromTo(double cx, double cy, double r, double px, double py, double qx, double qy);

// ----------------------------------------------------------------- erasing
// White rectangle (ThinPen(White), ColorBrush(White), both left selected) between
// two device corners.
void WhiteRectPx(double x1, double y1, double x2, double y2);
// The same between two design corners.
void WhiteRect(double x1, double y1, double x2, double y2);
// The drawing area left of a page, the client's whole height, in white (as
// WhiteRectPx): up to design x pageX, and on tall screens (where the page
// stands further left) tallShift design units less, ShiftAbove165's band
// correction of the page's place.
void ClearUpToPage(double pageX, double tallShift);
// The same from the design corner (x1, y1) to the window's right edge
// (ScreenWidth) at design y2: a band a page clears before it prints.
void WhiteToRightEdge(double x1, double y1, double y2);
// The same from the design corner (x1, y1) to the window's bottom-right
// corner (ScreenWidth, ScreenHeight).
void WhiteToBottomRight(double x1, double y1);
// The same from the design corner (x1, y1) to design x2 at the window's
// bottom edge (ScreenHeight): a band of the drawing wiped to the foot.
void WhiteToBottomEdge(double x1, double y1, double x2);
