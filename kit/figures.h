// Figures that recur across the illustrations: pen and brush shorthands,
// point marks, labels at a point plus an offset, the two-view point with its
// link line, right-angle marks, trace names, temporary pens, white erasing
// rectangles and text pages drawn from a table of lines.
//
// Conventions: positions named x, y are device pixels (doubles, truncated
// where they are drawn); offsets dx, dy and sizes are design units, scaled
// here by ScaleX across and ScaleY down.  Nothing here saves or restores the
// pen, brush or text colour: what a routine selects stays selected.
#pragma once

#include "platform/win.h"
#include "kit/text_page.h"

// --------------------------------------------------------- pens and brushes
// ThinPen k, ThickPen k and ColorBrush k of the sixteen base colours.
void UseThinPen(int k);
void UseThickPen(int k);
void UseBrush(int k);

// Creates a pen (style PS_*, width in pixels, colour) into a temporary slot
// (234 or 236) and selects it.
void SelectTempPen(int slot, int style, int width, COLORREF colour);
// Selects the object of nextSlot and deletes the temporary pen of slot.
void ReleaseTempPen(int slot, int nextSlot);

// ------------------------------------------------------------------- lines
// A polyline through n points given as x, y pairs in device pixels: one
// DrawLine for the first piece, then LineTo from the pen position.
void DrawPath(const double* xy, int n);

// ------------------------------------------------------------------- marks
// DrawCircle about (x, y) of radius r * ScaleY, in the current pen and brush.
void Mark(double x, double y, double r);
// The same after selecting ThinPen pen and ColorBrush brush (base colours).
void MarkWith(double x, double y, double r, int pen, int brush);

// ------------------------------------------------------------------ labels
// SelectFont(0, trunc(h * ScaleY), face, style); release with ReleaseFont().
void LabelFont(double h, int face, int style);
// TextAt(trunc(x + dx * ScaleX), trunc(y + dy * ScaleY), text) in the
// current font and text colour.
void Label(double x, double y, double dx, double dy, const char* text);
// One label of a table: offset from its point and its text.
struct PointLabel {
    double dx, dy;
    const char* text;
};

// A trace name put together from pieces: the base letters (italic, height
// baseH) at the point plus (dx, dy), the subscript "0" (Times upright,
// height subH) subDx further right and 10 units lower, and, when plane is
// not null, the plane's name in parentheses in the Symbol face (upright,
// height planeH) planeDx right of the base.  Every font is released.
void TraceLabel(double x, double y, double dx, double dy, const char* base, double subDx,
                const char* plane, double planeDx, double baseH, double subH, double planeH);

// ---------------------------------------------------------- two-view points
// Point i of a two-view drawing: tx[i] its device x, ty[i] the device y of
// its horizontal projection, tz[i] that of its frontal projection.
// The link line from the frontal to the horizontal projection, current pen.
void TwoViewLink(int i);
// Marks of radius r (design units) at the frontal, then the horizontal
// projection, in the current pen and brush.
void TwoViewMarks(int i, double r);
// Labels of both projections (current font): nameH at P' + (dxH, dyH),
// nameF at P'' + (dxF, dyF); a null name is skipped.
void TwoViewLabels(int i, const char* nameH, double dxH, double dyH, const char* nameF,
                   double dxF, double dyF);
// The link polyline through a Monge's line: from P' across to (x3, P'.y),
// up or down to the profile projection (x3, P''.y) and back across to P''.
void MongeLink(int i, double x3);

// ------------------------------------------------------- right-angle marks
// The square corner beside the foot (fx, fy) of a line on an axis: a stroke
// from (fx + sx * size, fy) to the corner (fx + sx * size, fy + sy * size)
// and on to (fx, fy + sy * size), sx and sy being +1 or -1; then a dot of
// radius dotR about (fx + dotDx, fy + dotDy).  Sizes in design units;
// current pen and brush.
void RightAngleMark(double fx, double fy, int sx, int sy, double size, double dotDx,
                    double dotDy, double dotR);
// The corner of an oblique right angle with its vertex at (vx, vy): lines
// from (m1x, m1y) and from (m2x, m2y) to the corner (m3x, m3y) and a dot of
// radius dotR pixels (not scaled) midway between the vertex and the corner.
// Device pixels; current pen and brush.
void ObliqueRightAngleMark(double vx, double vy, double m1x, double m1y, double m2x,
                           double m2y, double m3x, double m3y, double dotR);

// ----------------------------------------------------------------- erasing
// White rectangle (ThinPen 14, ColorBrush 14, both left selected) between
// two device corners.
void WhiteRectPx(double x1, double y1, double x2, double y2);
// The same between two design corners.
void WhiteRect(double x1, double y1, double x2, double y2);

// ====================================================== label groups (ch02a)
#include <initializer_list>

// One label of a group: the device point (x, y) it names, the design offset
// (dx, dy) of the text's top-left corner from it, and the text.
struct OffsetLabel {
    double x, y, dx, dy;
    const char* text;
};
// One font for a group of labels: LabelFont(h, face, style), then Label for
// each entry, then ReleaseFont.
void DrawLabelGroup(double h, int face, int style, std::initializer_list<OffsetLabel> labels);

// ================================================ two-view points (ch03a)
// Point k of a two-view drawing given by its design x and its design
// distances above and below the axis y = OriginY: tx[k] = x * ScaleX,
// tz[k] = OriginY - above * ScaleY, ty[k] = OriginY + below * ScaleY.
void StoreAxisPoint(int k, double x, double above, double below);
// The y at x of the line through (px, py) of slope k (device pixels).
double LineYAt(double px, double py, double k, double x);
// The slope dy/dx of the line from (x1, y1) to (x2, y2).
double SlopeOf(double x1, double y1, double x2, double y2);
// A sight arrow on the vertical through x, in the current pen: the shaft from
// y + tail * ScaleY to the tip at y + tip * ScaleY (drawn tip first when
// tipFirst), then the head from (x - half, y + wing) through the tip to
// (x + half, y + wing).  Offsets in design units, signed.
void SightArrow(double x, double y, double tip, double tail, double wing, double half, bool tipFirst);
// The polygon of corners QuadPts[first .. first + n - 1] in the current pen
// and brush.
void DrawQuadPts(int first, int n);

// A trace name of three pieces about the point (x, y) (device pixels), each
// at its own design offset: the text with its parentheses, "f '' (     )",
// in Times italic of height textH; the plane's letter in the Symbol face,
// upright, of height signH, inside the parentheses; the subscript "0" in
// Times upright of height subH.  Every font is released.
struct TracePieces {
    const char* text;
    double textDx, textDy;
    const char* sign;
    double signDx, signDy;
    double subDx, subDy;
};
void DrawTracePieces(double x, double y, const TracePieces& name, double textH, double signH, double subH);

// ======================================== faces with a temporary brush (ch03c)
// Fills the polygons of n corners QuadPts[first ..] for each first given, in
// the current pen, with a solid brush of the colour created into the free
// slot 10; then selects the white brush (slot 85) in its place and frees it.
void FillFacesTemp(COLORREF colour, std::initializer_list<int> firsts, int n);



// ============================================== arcs between points (ch03b)
// The arc of the circle of centre (cx, cy) and radius r (device pixels),
// outline only in the current pen, drawn counterclockwise as seen on the
// screen from the direction of (px, py) to the direction of (qx, qy), both
// seen from the centre (the points need not lie on the circle).
void CircleArcFromTo(double cx, double cy, double r, double px, double py, double qx, double qy);
// The whole outline of that circle, unfilled: the arc whose ends coincide.
void CircleOutline(double cx, double cy, double r);

// The device x of a glyph or subscript put at design x into a text line that
// starts at design lineX: the line's start follows ScaleX, the distance into
// the line follows the text itself, whose width grows as its font height:
// textScale is the line's font height over its height at 800x600.
double InlineX(double lineX, double x, double textScale);

// ================================= pieces set by the ink of a text (ch01b)
// The signs of the Symbol face come partly from a fallback face whose widths
// differ from the face's own letters, so a subscript or a dot set at a fixed
// offset after such a text can land on its last glyph.  These measure where
// the text actually inks and move the piece just enough to clear it.

// The device columns a text inks when written at device x in the font
// selected in ScreenDC (left inclusive, right exclusive); an empty span
// (left == right == x) when it inks nothing.
InkSpan InkOf(double x, const char* text);
// The x of a piece whose ink spans [x + a, x + b] set into the gap from lo
// to hi (device pixels): x itself when the piece lies inside the gap,
// otherwise moved the least way to lie inside it, or centred in a gap too
// narrow for it.
double FitInGap(double x, double a, double b, double lo, double hi);

// ============================= pieces set into a text line (ch01a)
// A piece (a subscript digit after a letter, a closing bracket) written at
// device (x, y) in Times of height pieceH and style pieceStyle, into a text
// line written at device lineX in Times of height bodyH and style bodyStyle.
// The gap it may take runs from one design unit right of the ink of the
// line's first headLen bytes to one design unit left of the ink of what
// follows them after the blanks, or, when only blanks follow, to the device
// x limit.  The piece stays at x where its ink lies inside that gap and,
// when maxLead is not negative, begins at most maxLead design units after
// the gap's left end; otherwise it goes to the gap's left end, right after
// the head (centred in a gap too narrow for it).  Returns the x used.
double PieceInLine(double x, double y, const char* piece, int pieceH, int pieceStyle, double lineX,
                   const char* line, size_t headLen, int bodyH, int bodyStyle, double limit,
                   double maxLead = -1);
// A subscript digit after the last "П" of the line (upright, maxLead 3).
double SubscriptAfterPi(double x, double y, const char* digit, int digitH, double lineX,
                        const char* line, int bodyH, double limit);
// The largest height, not above h pixels, at which every one of the lines,
// written by PrintLines in Times of the given style and shift, inks left of
// design x 795; h itself where they already do.
int FitLinesHeight(const TextLine* lines, int count, int h, int style, double shift);
template <int N>
inline int FitLinesHeight(const TextLine (&lines)[N], int h, int style, double shift) {
    return FitLinesHeight(lines, N, h, style, shift);
}
// The centre x of a degree sign of radius r (pixels) after a number whose
// ink ends at device x end: x itself where the sign's left edge lies one to
// four design units after the end, otherwise the nearer of those places.
double DegreeSignX(double x, double end, double r);
// A piece (a letter with its primes, a formula) written into the blanks of a
// text line: the line was written at device lineX in Times of height bodyH
// and style bodyStyle; the piece, in Times of pieceH and pieceStyle, goes to
// device (x, y) where its ink lies inside the gap nearest to it (a run of
// two or more blanks, or the room after the line's end up to limit), three
// design units clear of the words on either side; otherwise it moves the
// least way into that gap (centred in a gap too narrow for it).  Returns
// the x used.
double PieceInBlanks(double x, double y, const char* piece, int pieceH, int pieceStyle, double lineX,
                     const char* line, int bodyH, int bodyStyle, double limit);

// ================================ segments of the point table in one view
// The frontal (tx, tz) or horizontal (tx, ty) projection of the segment
// between points i and j of the point table, in the current pen.
void FrontalSegment(int i, int j);
void HorizontalSegment(int i, int j);
// The closed outline of triangle a, b, c in the frontal (tz) or horizontal
// (ty) projection, one polyline from a, in the current pen.
void ViewTriangle(int a, int b, int c, bool frontal);
