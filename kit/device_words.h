// The free routines over device points: what the Drawing (kit/drawing.h)
// and the views of kit/space.h draw through, and the words of the chapters'
// cards, which draw in card pixels.  An illustration holds design points only
// and reaches the device through its views alone.
//
// Free points (Pt) here are device pixels; design offsets and radii are
// scaled here (dx by ScaleX, dy and r by ScaleY), as the marks and labels of
// marks.h do.  Products with the scale are taken in double: v * (double)ScaleX,
// never in float.  Nothing here saves or restores the pen, brush or text
// colour: what a routine selects stays selected.
#pragma once

#include <initializer_list>

#include "kit/device.h"
#include "kit/drafting.h"
#include "kit/globals.h"
#include "kit/marks.h"
#include "kit/point.h"
#include "kit/solvers.h"

// ------------------------------------------------------------------ the scale
// Sx, Sy (kit/device.h) scale a design value; a design point in device
// pixels:
inline Pt Dev(Pt design) { return {Sx(design.x), Sy(design.y)}; }
inline Pt Dev(double designX, double designY) { return {Sx(designX), Sy(designY)}; }

// ---------------------------------------------------------------------- lines
// In the current pen, or after selecting the palette slot pen (DrawLine(pen, x1,
// y1, x2, y2) of surface.h is the same for four numbers).
void DrawLine(Pt a, Pt b);
void DrawLine(Pen pen, Pt a, Pt b);
// A polyline: DrawLine for the first piece, then LineTo from the pen
// position, so that a dashed pen's pattern runs on along the path.
void DrawPath(std::initializer_list<Pt> points);
void DrawPath(Pen pen, std::initializer_list<Pt> points);

// A path drawn piece by piece in the pen in force: PathFrom moves the pen
// position to p without drawing, PathTo draws from the pen position to p
// (both truncated), so that a dashed pen's pattern runs on along the path.
void PathFrom(Pt p);
void PathTo(Pt p);

// ------------------------------------------------ lines to the window's edges
// A horizontal line at device y across the whole window, from its left edge
// to its right edge (ScreenWidth), in the pen in force or after selecting
// pen; the same from the device point `from` to the right edge, after
// selecting pen.
void LineAcross(double y);
void LineAcross(Pen pen, double y);
void LineToRightEdge(Pen pen, Pt from);

// ----------------------------------------- painting a line over, its end kept
// The segment from a to b in the pen in force, the pixel at b left as it
// was.  A line is painted over in white from the end it was drawn from; the
// point it runs into stays drawn (a corner, a point of a line that is kept),
// and the platform's lines cover both their ends, so the last pixel is
// spared here rather than left to the direction of the stroke.
void LineSparingEnd(Pt a, Pt b);

// -------------------------------------------- polygons, polylines, rectangles
// Corners in whole device pixels (a drawing's own POINT array:
// DrawPolygon(&corners[3], 4)).  A polygon is closed and filled, a rectangle (right and bottom as the
// drawing interface takes them) outlined and filled: in the pen and brush in
// force, or after selecting the pen and brush given (NoBrush keeps the brush
// in force).
void DrawPolygon(const POINT* corners, int n);
void DrawPolygon(Pen pen, Brush brush, const POINT* corners, int n);
void DrawPolyline(const POINT* corners, int n);
// The same over every corner of a contiguous container of POINTs: a
// drawing's own C array, std::array or std::vector.
template <class Corners, class = IfCornerContainer<Corners>>
inline void DrawPolygon(const Corners& corners) {
    DrawPolygon(std::data(corners), static_cast<int>(std::size(corners)));
}
template <class Corners, class = IfCornerContainer<Corners>>
inline void DrawPolygon(Pen pen, Brush brush, const Corners& corners) {
    DrawPolygon(pen, brush, std::data(corners), static_cast<int>(std::size(corners)));
}
template <class Corners, class = IfCornerContainer<Corners>>
inline void DrawPolyline(const Corners& corners) {
    DrawPolyline(std::data(corners), static_cast<int>(std::size(corners)));
}
void DrawRectangle(int left, int top, int right, int bottom);
void DrawRectangle(Pen pen, Brush brush, int left, int top, int right, int bottom);
// A rectangle with corners rounded by ellipses of w by h pixels.
void DrawRoundRectangle(int left, int top, int right, int bottom, int w, int h);
// A polygon outlined in the colour `edge` and filled in `fill`, with a
// thin solid pen and a solid brush made for it; the pen and brush selected
// before are selected again afterwards.
void DrawPolygonInColours(COLORREF edge, COLORREF fill, const POINT* corners, int n);
// The brush that fills nothing: the rectangles and polygons drawn next are
// outlines only (until another brush is selected).
void SelectHollowBrush();
// The colour of one device pixel, and one pixel painted (a shade kept under
// a line and put back).
COLORREF PixelColour(int x, int y);
void PaintPixel(int x, int y, COLORREF colour);

// A polygon through device points (truncated), in the pen and brush in
// force; at most 32 corners.
void PolygonOf(std::initializer_list<Pt> corners);
void PolygonOf(Pen pen, Brush brush, std::initializer_list<Pt> corners);

// ----------------------------------------------------------------------- dots
// A disc of radius r design units (times ScaleY) about a device point, in
// the current pen and brush (Dot(x, y, r) of marks.h for two numbers).
void Dot(Pt p, double r = 3);
void Dots(std::initializer_list<Pt> points, double r = 3);
// The same after selecting the palette slots pen and brush; a brush of 0
// keeps the current brush.
void Dots(Pen pen, Brush brush, std::initializer_list<Pt> points, double r = 3);

// ---------------------------------------------------------- circles, ellipses
// The whole outline of an ellipse of radii rx, ry (device pixels) about a
// device point, unfilled, in the current pen: the arc whose ends coincide
// (DrawEllipseArcBetweenSlopes with k1 = k2 = 0, FirstToFirst).  Returns the
// ends of its level diameter (a the right-hand one when rx > 0).
Crossings EllipseOutline(Pt centre, double rx, double ry);
// The whole outline of the circle of radius r, from its rightmost point
// (DrawCircleArcBetweenSlopes with k1 = k2 = 0, FirstToFirst).  Returns the
// radius along x, (r, 0).
Pt EllipseOutline(Pt centre, double r);

// ----------------------------------------------- arcs, chords, pies, ellipses
// The box an arc, chord, pie or ellipse is cut from, in device pixels (right
// and bottom as the drawing interface takes them).  Its constructor says how
// it is rounded, so that two drawings that cut their boxes differently call
// the same routines:
//   AboutDevice(c, rx, ry)  a device centre and device radii:
//                           Trunc(c.x - rx), Trunc(c.y - ry), Trunc(c.x + rx),
//                           Trunc(c.y + ry) (as DrawCircle cuts its box);
//   AboutDesign(c, rx, ry)  a design centre and design radii, the sums scaled:
//                           DevX(c.x - rx), DevY(c.y - ry), DevX(c.x + rx),
//                           DevY(c.y + ry);
//   Pixels(l, t, r, b)      a box already in whole pixels.
struct CurveBox {
    int left, top, right, bottom;
    static CurveBox AboutDevice(Pt centre, double rx, double ry);
    static CurveBox AboutDesign(Pt centre, double rx, double ry);
    static CurveBox Pixels(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
};
// Counter-clockwise on the screen from the ray through the device point
// `from` to the ray through `to` (both truncated; the whole curve when they
// coincide), in the pen in force; a chord's and a pie's inside in the brush
// in force.
void DrawArc(const CurveBox& box, Pt from, Pt to);
void DrawChord(const CurveBox& box, Pt from, Pt to);
void DrawPie(const CurveBox& box, Pt from, Pt to);
// The whole ellipse of the box, outlined and filled in the pen and brush in
// force.
void DrawEllipse(const CurveBox& box);

// --------------------------------------- Bezier curves through stored corners
// The cubic Bezier curve through n corners (a start, then three a segment)
// in the pen in force, as DrawPolyline draws a polyline.
void DrawBezier(const POINT* corners, int n);

// ---------------------------------------------------------------------- ticks
// A short stroke from p + (dx1, dy1) to p + (dx2, dy2), offsets in design
// units, in the current pen: a tick on a line, an equal-length mark.
void Tick(Pt p, double dx1, double dy1, double dx2, double dy2);

// ------------------------------------ device points moved and combined
// A label at the device point p: an entry of Labels.
inline OffsetLabel LabelNear(Pt p, double dx, double dy, const char* text) { return {p.x, p.y, dx, dy, text}; }
// The device point p moved by design (dx, dy), truncated as a label's place.
Pt ShiftedBy(Pt p, double dx, double dy);
// The device point p moved by design (dx, dy), not truncated.
inline Pt MovedBy(Pt p, double dx, double dy) { return {p.x + Sx(dx), p.y + Sy(dy)}; }
// The device point p moved by whole device pixels, not by design units: a
// mark that its drawing sets a pixel off its point.
inline Pt MovedByPixels(Pt p, double dx, double dy) { return {p.x + dx, p.y + dy}; }
// A point at whole device pixels: a corner of a box cut beforehand, an
// entry of a drawing's own POINT array.
inline Pt PixelPt(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }
inline Pt PixelPt(POINT p) { return PixelPt(p.x, p.y); }
// The point p truncated to whole device pixels, for a drawing's own array
// of corners.
inline POINT PixelPoint(Pt p) { return {Trunc(p.x), Trunc(p.y)}; }
// WhiteRectPx (kit/drafting.h) between two device points.
inline void WhiteRectPx(Pt a, Pt b) { WhiteRectPx(a.x, a.y, b.x, b.y); }
// The same with the box's edge drawn in `edge` instead of ThinPen(White) (a
// wider white pen, ThickPen(White), whitens the pixels along the edge outside
// the box too); edge and ColorBrush(White) stay selected.
void WhiteRectPx(Pen edge, Pt a, Pt b);
// A device coordinate p (a sample's whole pixel) mirrored about the device
// line at `axis`, to its whole pixel: trunc(2 axis - p), the mirror image of
// a line sampled in whole device pixels.
inline int MirroredPixel(double p, double axis) { return Trunc(2 * axis - p); }

// ---------------------------------------------------------------------- clips
// The clip region narrowed to the closed polygon through device points
// (a path), and the clip removed again.
void ClipToPolygon(std::initializer_list<Pt> corners);
void ClipToPolygon(const Pt* corners, int n);
// The clip region narrowed to the client outside a page's box: the box from
// design x pageLeft to the client's right edge and from its top down to
// design y pageBottom.  What is drawn next passes behind the page.
void ClipBesidePage(double pageLeft, double pageBottom);
void RemoveClip();
// A clip region of any outline the kit's words draw: BeginClipPath starts
// collecting what is drawn next as a path (nothing reaches the screen),
// CloseClipFigure closes the figure drawn so far back to its start,
// ClipToPath ends the path and narrows the clip region to its inside; the
// clip stays until RemoveClip.
void BeginClipPath();
void CloseClipFigure();
void ClipToPath();

// --------------------------------------------------------------------- labels
// Labels(h, face, style, {...}) of marks.h: one font for a group of labels
// at device points plus design offsets.  In Times:
void Labels(double h, FontStyle style, std::initializer_list<OffsetLabel> labels);

// ----------------------------------------------------------- bars over labels
// The bar over a label (the name of a turned or rabatted point, "Ā'"): a
// stroke in ThinPen(Black) (slot 181, left selected) from p + (dx1, dy) to
// p + (dx2, dy), offsets in design units.
void LabelBar(Pt p, double dx1, double dx2, double dy);

// ------------------------------------------------------------- measuring text
// The size in device pixels of text (its first `length` bytes; a length
// that ends inside a letter counts the whole letter) in the font in force.
SIZE TextExtent(const char* text);
SIZE TextExtent(const char* text, int length);

// -------------------------------------------------------------- turned labels
// A label in a font of height h design units (times ScaleY, truncated),
// face and style as Labels takes them, turned by `escapement` tenths of a
// degree, its turned top-left corner at the device point p plus the design
// offset (dx, dy); the font is released.
void TurnedLabel(double h, FontFace face, FontStyle style, int escapement, Pt p, double dx, double dy,
                 const char* text);

// ---------------------------------------------------------- right-angle signs
// The sign of a right angle, drawn by one routine in every drawing: its two
// short sides from `from` to `corner` and on to `to` as one path (DrawLine,
// then LineTo), then a disc of device radius dotR about `dot` (none when
// dotR <= 0).  The pen is selected before the sides and the brush before the
// disc; NoPen and NoBrush leave the ones in force.  Device pixels, truncated
// when drawn.
struct RightAngleCorners {
    Pt from, corner, to, dot;
};
// Which of the two crossings of a line and a circle each corner of a sign
// takes where a drawing finds its corners so (LargerX or SmallerX), in the
// order the sign runs: the end of its first side, its corner, the end of its
// second side.
struct SignCornerPicks {
    bool from, corner, to;
};
void RightAngleSign(const RightAngleCorners& sign, double dotR, Pen pen = ThinPen(Black),
                    Brush brush = ColorBrush(Black));
// The drawings find the corners in different ways, and each way rounds as
// its drawings always did (a corner summed from the vertex or from the first
// side, a dot between the side ends or on the diagonal), so each way is a
// constructor of its own; the sign itself is drawn only by RightAngleSign.
//
// Sides along the axes at the foot f (sx, sy = +1 or -1, size and the dot's
// offset in design units): the corner (f.x + sx size, f.y + sy size), from
// the point level with f to the one plumb with it, the dot at f moved by
// (dotDx, dotDy).
RightAngleCorners CornersOnAxes(Pt foot, int sx, int sy, double size, double dotDx, double dotDy);
// Sides along the device vectors u and w at the vertex v: from v + u, the
// corner v + u + w, to v + w, the dot at v + (u + w) / 2 moved by (dotDx,
// dotDy) design units.
RightAngleCorners CornersOfVectors(Pt v, Pt u, Pt w, double dotDx, double dotDy);
// Sides along the slopes kn and kw at the vertex v: u and w the vectors of
// length `side` design units along kn and kw (pointing right, scaled by
// ScaleX and ScaleY); from P1 = v + su u, the corner P1 + sw w raised by
// `lift` design units, to P3 = v + sw w; the dot midway between P1 and P3
// moved by (dotDx, dotDy) design units.
RightAngleCorners CornersAlongSlopes(Pt v, double kn, double kw, int su, int sw, double side, double lift = 0,
                                     double dotDx = 0, double dotDy = 0);
// One side of a right-angle sign: the slope it runs along and its sense,
// +1 towards larger x, -1 towards smaller x.
struct SideOnSlope {
    double slope;
    int sense;
};
// Sides along the device vectors su u and sw w at the vertex v (as
// CornersOfVectors takes them), u and w of length `side` design units
// (scaled as a height is, not across) along the slopes of the sides u and w,
// pointing right, su and sw their senses; the dot moved by (dotDx, dotDy)
// design units.
RightAngleCorners CornersOfSlopeVectors(Pt v, SideOnSlope u, SideOnSlope w, double side, double dotDx = 0,
                                        double dotDy = 0);
