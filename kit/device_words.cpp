/*
 * Turns points held as doubles into platform calls on ScreenDC, with Trunc cutting coordinates to
 * whole pixels where they are handed over. The overloads that take a pen or brush select it first
 * and then go through the same drawing as the plain ones. What they share is the state of ScreenDC
 * itself: the selected pen and brush, the pen position, an open path and the clip region all carry
 * over from one call to the next, so the order of calls matters. A right-angle sign takes two
 * steps: a Corners function computes its four points and RightAngleSign draws them.
 */
#include "kit/device_words.h"

#include <cstring>

#include "kit/curves.h"
#include "kit/device.h"
#include "kit/geometry.h"
#include "kit/signs.h"
#include "kit/solvers.h"
#include "kit/surface.h"

// ---------------------------------------------------------------------- lines
void DrawLine(Pt a, Pt b) { DrawLine(a.x, a.y, b.x, b.y); }

void DrawLine(Pen pen, Pt a, Pt b) {
    Select(pen);
    DrawLine(a, b);
}

void DrawPath(std::initializer_list<Pt> points) {
    // The guard also keeps p[1] and the step p += 2 inside the list: with a single point p would
    // pass end() without meeting it and the loop would run on.
    if (points.size() < 2) return;
    const Pt* p = points.begin();
    DrawLine(p[0].x, p[0].y, p[1].x, p[1].y);
    // For {A, B, C} DrawLine has drawn A to B, and this loop runs once, from the pen position at B
    // to C.
    for (p += 2; p != points.end(); ++p) LineTo(ScreenDC, Trunc(p->x), Trunc(p->y));
}

void DrawPath(Pen pen, std::initializer_list<Pt> points) {
    Select(pen);
    DrawPath(points);
}

// The null last argument means that the former pen position is not reported, so a path left half
// drawn cannot be resumed from here.
void PathFrom(Pt p) { MoveToEx(ScreenDC, Trunc(p.x), Trunc(p.y), nullptr); }
void PathTo(Pt p) { LineTo(ScreenDC, Trunc(p.x), Trunc(p.y)); }

// -------------------------------------------- polygons, polylines, rectangles
void DrawPolygon(const POINT* corners, int n) { Polygon(ScreenDC, corners, n); }

void DrawPolygon(Pen pen, Brush brush, const POINT* corners, int n) {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    DrawPolygon(corners, n);
}

void DrawPolyline(const POINT* corners, int n) { Polyline(ScreenDC, corners, n); }

// Rectangle leaves out the right column and the bottom row: with a one-pixel pen, left 10 and
// right 20 cover the pixels 10 to 19.
void DrawRectangle(int left, int top, int right, int bottom) { Rectangle(ScreenDC, left, top, right, bottom); }

void DrawRoundRectangle(int left, int top, int right, int bottom, int w, int h) {
    RoundRect(ScreenDC, left, top, right, bottom, w, h);
}

void DrawPolygonInColours(COLORREF edge, COLORREF fill, const POINT* corners, int n) {
    HPEN pen = CreatePen(PS_SOLID, 1, edge);
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldPen = SelectObject(ScreenDC, pen);
    HGDIOBJ oldBrush = SelectObject(ScreenDC, brush);
    DrawPolygon(corners, n);
    // The former pen and brush go back before the deletions, because GDI does not delete an object
    // that is still selected into a device context.
    SelectObject(ScreenDC, oldPen);
    SelectObject(ScreenDC, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

// A stock object belongs to the system, so there is no handle to keep or delete here.
void SelectHollowBrush() { SelectObject(ScreenDC, GetStockObject(NULL_BRUSH)); }

// GetPixel returns CLR_INVALID for a pixel outside the clipping region, which is no colour to put
// back with PaintPixel.
COLORREF PixelColour(int x, int y) { return GetPixel(ScreenDC, x, y); }
void PaintPixel(int x, int y, COLORREF colour) { SetPixel(ScreenDC, x, y, colour); }

void DrawRectangle(Pen pen, Brush brush, int left, int top, int right, int bottom) {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    DrawRectangle(left, top, right, bottom);
}

// ----------------------------------------------------------------------- dots
void Dot(Pt p, double r) { Dot(p.x, p.y, r); }

void Dots(std::initializer_list<Pt> points, double r) {
    for (const Pt& p : points) Dot(p.x, p.y, r);
}

void Dots(Pen pen, Brush brush, std::initializer_list<Pt> points, double r) {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    Dots(points, r);
}

// --------------------------------------------------------------------- labels
void Labels(double h, FontStyle style, std::initializer_list<OffsetLabel> labels) { Labels(h, Times, style, labels); }

// ---------------------------------------------------------- circles, ellipses
Crossings EllipseOutline(Pt centre, double rx, double ry) {
    return DrawEllipseArcBetweenSlopes(centre.x, centre.y, rx, ry, 0, 0, FirstToFirst);
}

Pt EllipseOutline(Pt centre, double r) { return DrawCircleArcBetweenSlopes(centre.x, centre.y, r, 0, 0, FirstToFirst); }

// ---------------------------------------------------------------------- ticks
void Tick(Pt p, double dx1, double dy1, double dx2, double dy2) {
    // The two ends are independent offsets from p: dx1 = -2 and dx2 = 2 with both dy at 0 give a
    // level stroke of 4 design units centred on p.
    DrawLine(p.x + Sx(dx1), p.y + Sy(dy1), p.x + Sx(dx2), p.y + Sy(dy2));
}

// ----------------------------------------------------------- bars over labels
void LabelBar(Pt p, double dx1, double dx2, double dy) {
    DrawLine(ThinPen(Black), p.x + Sx(dx1), p.y + Sy(dy), p.x + Sx(dx2), p.y + Sy(dy));
}

// ----------------------------------------- painting a line over, its end kept
void LineSparingEnd(Pt a, Pt b) {
    const int x = Trunc(b.x), y = Trunc(b.y);
    // Read before the line is drawn: afterwards the pixel could hold the line's own colour, and
    // the last step would put that back.
    const COLORREF kept = GetPixel(ScreenDC, x, y);
    DrawLine(a, b);
    SetPixel(ScreenDC, x, y, kept);
}

// ------------------------------------------- device points moved and combined
Pt ShiftedBy(Pt p, double dx, double dy) {
    // The sum is truncated, not its terms: p.x = 10.6 with a scaled offset of 0.7 gives 11, where
    // truncating each term would give 10.
    return {static_cast<double>(Trunc(p.x + Sx(dx))), static_cast<double>(Trunc(p.y + Sy(dy)))};
}

void WhiteRectPx(Pen edge, Pt a, Pt b) {
    Select(edge);
    Select(ColorBrush(White));
    Rectangle(ScreenDC, Trunc(a.x), Trunc(a.y), Trunc(b.x), Trunc(b.y));
}

void ClipToPolygon(std::initializer_list<Pt> corners) {
    ClipToPolygon(corners.begin(), static_cast<int>(corners.size()));
}

void ClipToPolygon(const Pt* corners, int n) {
    // With fewer than two corners the clip region stays as it was.
    if (n < 2) return;
    BeginPath(ScreenDC);
    const Pt* p = corners;
    DrawLine(p[0].x, p[0].y, p[1].x, p[1].y);
    for (p += 2; p != corners + n; ++p) LineTo(ScreenDC, Trunc(p->x), Trunc(p->y));
    // Runs back to the first corner, so that the recorded outline is closed before the path ends.
    LineTo(ScreenDC, Trunc(corners->x), Trunc(corners->y));
    EndPath(ScreenDC);
    // RGN_AND intersects the polygon with the clip already in force, so repeated calls can only
    // narrow it; a region elsewhere needs RemoveClip first.
    SelectClipPath(ScreenDC, RGN_AND);
}

void ClipBesidePage(double pageLeft, double pageBottom) {
    const double left = Sx(pageLeft), bottom = Sy(pageBottom), right = ScreenWidth, foot = ScreenHeight;
    // The six corners walk round an L, with (left, bottom) as its inner corner. With left = 600,
    // bottom = 500 and a window of 800 by 700, it keeps x from 0 to 600 over the full height, and
    // x from 600 to 800 only between y = 500 and 700.
    ClipToPolygon({{0, 0}, {left, 0}, {left, bottom}, {right, bottom}, {right, foot}, {0, foot}});
}

// A null region drops the whole clip, not just the latest narrowing: after two nested clips, one
// call removes both.
void RemoveClip() { SelectClipRgn(ScreenDC, nullptr); }

void BeginClipPath() { BeginPath(ScreenDC); }

// Works only while a path is open, so it belongs between BeginClipPath and ClipToPath.
void CloseClipFigure() { CloseFigure(ScreenDC); }

void ClipToPath() {
    EndPath(ScreenDC);
    SelectClipPath(ScreenDC, RGN_AND);
}

// ------------------------------------------------------------- measuring text
SIZE TextExtent(const char* text) { return TextExtent(text, static_cast<int>(std::strlen(text))); }

// The byte text[length] is read, so length must not exceed the string's own length; the
// terminating zero ends the loop. For a letter stored as C3 A9 and a length of 1, A9 masked with
// C0 gives 80, and the length grows to 2.
SIZE TextExtent(const char* text, int length) {
    // A length that ends inside a UTF-8 letter takes in its continuation
    // bytes, so that no letter is measured in part.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    SIZE size{};
    GetTextExtentPoint32A(ScreenDC, text, length, &size);
    return size;
}

// -------------------------------------------------------------- turned labels
void TurnedLabel(double h, FontFace face, FontStyle style, int escapement, Pt p, double dx, double dy,
                 const char* text) {
    // The text has to be drawn between SelectFont and ReleaseFont, since this font serves the one
    // label only. An escapement of 900 is a quarter turn.
    SelectFont(escapement, Trunc(h * Sy()), face, style);
    TextAt(Trunc(p.x + Sx(dx)), Trunc(p.y + Sy(dy)), text);
    ReleaseFont();
}

// --------------------------------------------- polygons through device points
void PolygonOf(std::initializer_list<Pt> corners) {
    POINT pts[32];
    int n = 0;
    for (const Pt& p : corners) {
        // Checked before the write, so that pts is not overrun; corners past the 32nd are dropped
        // and the polygon closes from the 32nd to the first.
        if (n == 32) break;
        pts[n++] = {Trunc(p.x), Trunc(p.y)};
    }
    Polygon(ScreenDC, pts, n);
}

void PolygonOf(Pen pen, Brush brush, std::initializer_list<Pt> corners) {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    PolygonOf(corners);
}

// ----------------------------------------------- arcs, chords, pies, ellipses
CurveBox CurveBox::AboutDevice(Pt centre, double rx, double ry) {
    // Each edge is truncated by itself, so the width can change by a pixel as the centre moves:
    // with rx = 10.2, a centre at 100.5 gives 90 to 110, and one at 100 gives 89 to 110.
    return {Trunc(centre.x - rx), Trunc(centre.y - ry), Trunc(centre.x + rx), Trunc(centre.y + ry)};
}

CurveBox CurveBox::AboutDesign(Pt centre, double rx, double ry) {
    // Centre and radius are added before scaling, so both must be design values; where the two
    // scales differ, equal radii give a box that is not square.
    return {DevX(centre.x - rx), DevY(centre.y - ry), DevX(centre.x + rx), DevY(centre.y + ry)};
}

void DrawArc(const CurveBox& b, Pt from, Pt to) {
    // Only the directions from the box's centre count, so from and to need not lie on the curve.
    // Arc neither uses nor moves the pen position.
    Arc(ScreenDC, b.left, b.top, b.right, b.bottom, Trunc(from.x), Trunc(from.y), Trunc(to.x), Trunc(to.y));
}

void DrawChord(const CurveBox& b, Pt from, Pt to) {
    // Chord closes the arc with a straight line between its ends, whereas Pie closes it with two
    // radii to the centre of the box.
    Chord(ScreenDC, b.left, b.top, b.right, b.bottom, Trunc(from.x), Trunc(from.y), Trunc(to.x), Trunc(to.y));
}

void DrawPie(const CurveBox& b, Pt from, Pt to) {
    Pie(ScreenDC, b.left, b.top, b.right, b.bottom, Trunc(from.x), Trunc(from.y), Trunc(to.x), Trunc(to.y));
}

void DrawEllipse(const CurveBox& b) { Ellipse(ScreenDC, b.left, b.top, b.right, b.bottom); }

// --------------------------------------- Bezier curves through stored corners
void DrawBezier(const POINT* corners, int n) { PolyBezier(ScreenDC, corners, n); }

// ------------------------------------------------ lines to the window's edges
void LineAcross(double y) { DrawLine({0, y}, {static_cast<double>(ScreenWidth), y}); }
void LineAcross(Pen pen, double y) { DrawLine(pen, {0, y}, {static_cast<double>(ScreenWidth), y}); }
void LineToRightEdge(Pen pen, Pt from) { DrawLine(pen, from, {static_cast<double>(ScreenWidth), from.y}); }

// ---------------------------------------------------------- right-angle signs
void RightAngleSign(const RightAngleCorners& sign, double dotR, Pen pen, Brush brush) {
    Select(pen);
    DrawPath({sign.from, sign.corner, sign.to});
    // Returns before the brush is selected, so a sign without a dot leaves the brush in force
    // unchanged.
    if (dotR <= 0) return;
    Select(brush);
    DrawCircle(sign.dot.x, sign.dot.y, dotR);
}

RightAngleCorners CornersOnAxes(Pt foot, int sx, int sy, double size, double dotDx, double dotDy) {
    // Device y grows downwards, so sy = -1 puts the sign above the foot. With foot (100, 200), sx
    // = 1, sy = -1, size 10 and scales 1.5 and 2, the path runs (115, 200), (115, 180), (100,
    // 180). The dot's offset is not multiplied by sx and sy, so its signs must be given to match.
    const double cx = foot.x + sx * size * Sx();
    const double cy = foot.y + sy * size * Sy();
    return {{cx, foot.y}, {cx, cy}, {foot.x, cy}, {foot.x + dotDx * Sx(), foot.y + dotDy * Sy()}};
}

RightAngleCorners CornersOfVectors(Pt v, Pt u, Pt w, double dotDx, double dotDy) {
    // u and w are already in pixels; only the dot's offset is scaled. With v = (0, 0), u = (10,
    // 0), w = (0, -10) and no offset, the dot falls at (5, -5), the middle of the square.
    return {{v.x + u.x, v.y + u.y},
            {v.x + u.x + w.x, v.y + u.y + w.y},
            {v.x + w.x, v.y + w.y},
            {v.x + 0.5 * (u.x + w.x) + dotDx * Sx(), v.y + 0.5 * (u.y + w.y) + dotDy * Sy()}};
}

RightAngleCorners CornersAlongSlopes(Pt v, double kn, double kw, int su, int sw, double side, double lift, double dotDx,
                                     double dotDy) {
    const Pt alongN = SlopeVector(kn, side);
    // Dev scales x and y separately, so where the scales differ the side's length in pixels
    // depends on its slope.
    const Pt u = Dev(alongN.x, alongN.y);
    const Pt alongW = SlopeVector(kw, side);
    const Pt w = Dev(alongW.x, alongW.y);
    const Pt p1 = {v.x + su * u.x, v.y + su * u.y};
    const Pt p3 = {v.x + sw * w.x, v.y + sw * w.y};
    // The lift is subtracted because device y grows downwards, and it moves the corner alone: the
    // side ends and the dot stay where they are.
    return {p1,
            {p1.x + sw * w.x, p1.y + sw * w.y - lift * Sy()},
            p3,
            {0.5 * (p1.x + p3.x) + dotDx * Sx(), 0.5 * (p1.y + p3.y) + dotDy * Sy()}};
}

RightAngleCorners CornersOfSlopeVectors(Pt v, SideOnSlope uSide, SideOnSlope wSide, double side, double dotDx,
                                        double dotDy) {
    // The length is scaled before the vector is made and Dev is not applied, so both sides get the
    // same length in pixels whatever their slopes, unlike in CornersAlongSlopes. A sense of -1
    // turns the vector round.
    const Pt u = uSide.sense * SlopeVector(uSide.slope, Sy(side));
    const Pt w = wSide.sense * SlopeVector(wSide.slope, Sy(side));
    return CornersOfVectors(v, u, w, dotDx, dotDy);
}
