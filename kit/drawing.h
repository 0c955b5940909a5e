// The drafting vocabulary every construction is written in: one point type,
// the design-to-device scale, lines, paths, dots, labels, slopes and
// intersections, both for free points and for the entries of a point table.
//
// A construction keeps its points in design units, in a table of its own
// named by its enum, and the kit scales them once, when it draws.  An
// illustration says once how its table is drawn, by the Drawing it draws
// through: scaled (DesignUnits), each point at its whole device pixel with
// its marks and labels placed about that pixel (DesignUnitsOnPixels).  A
// Drawing given no arrays draws free points only (every
// entry lies outside it).  An illustration's own table:
//
//   enum : int { AxisLeft, AxisRight, A, A1, Foot, PointCount };  // the file's points
//   CheckedArray<double, PointCount> X{}, Y{};
//   const Drawing d(DesignUnits, X, Y);
//   constexpr Pen AxisPen = DashDotPen(Black);
//
//   void Given() {
//       d.Line(AxisPen, AxisLeft, AxisRight);
//       d.Dots(ThinPen(Red), ColorBrush(Red), {A, A1});
//       d.Labels(20, Times, Italic, {{A, -20, -14, "A"}, {A1, 2, 0, "A'"}});
//       d.Meet(Foot, A, d.Slope(A, A1), AxisLeft, 0.5);   // where they cross
//   }
//
// The device words here (Drawing::At, X, Y, PixelPoint, Length, Radii, and
// the free routines over device points: Line(Pt, Pt), Path, Dots, RedDot,
// LabelNear, MovedBy, ShiftedBy, LabelBar, Tick, PathTo, CornersOn*, ...)
// are the words of the chapters still to be converted to the views of
// kit/space.h, where a construction holds design points only and the view
// alone reaches the device.  A converted chapter draws through a View.
//
// Free points (Pt) and the free routines below are device pixels; design
// offsets and radii are scaled here (dx by ScaleX, dy and r by ScaleY), as
// the marks and labels of marks.h do.  Products with the scale are taken in
// double: v * (double)ScaleX, never in float.  Nothing here saves or restores
// the pen, brush or text colour: what a routine selects stays selected.
#pragma once

#include <cmath>
#include <initializer_list>

#include "kit/checked.h"
#include "kit/device.h"
#include "kit/drafting.h"
#include "kit/globals.h"
#include "kit/marks.h"
#include "kit/point.h"
#include "kit/solvers.h"

// ------------------------------------------------------------------ points
// Pt (kit/point.h): a point in device pixels (or design units, where a
// routine says so).

// --------------------------------------------------------------- the scale
// Sx, Sy (kit/device.h) scale a design value; a design point in device
// pixels:
inline Pt Dev(Pt design) { return {Sx(design.x), Sy(design.y)}; }
inline Pt Dev(double designX, double designY) { return {Sx(designX), Sy(designY)}; }

// ------------------------------------------------------------------- lines
// In the current pen, or after selecting the palette slot pen (Line(pen, x1,
// y1, x2, y2) of surface.h is the same for four numbers).
void Line(Pt a, Pt b);
void Line(Pen pen, Pt a, Pt b);
// A polyline: DrawLine for the first piece, then LineTo from the pen
// position, so that a dashed pen's pattern runs on along the path.
void Path(std::initializer_list<Pt> points);
void Path(Pen pen, std::initializer_list<Pt> points);
// A closed polyline: the path back to its first point.
void ClosedPath(Pen pen, std::initializer_list<Pt> points);

// A path drawn piece by piece in the pen in force: PathFrom moves the pen
// position to p without drawing, PathTo draws from the pen position to p
// (both truncated), so that a dashed pen's pattern runs on along the path.
void PathFrom(Pt p);
void PathTo(Pt p);

// ------------------------------------------ polygons, polylines, rectangles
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
// A polygon outlined and filled in one colour of its own (a shade), with a
// solid pen and brush made for it; the pen and brush selected before are
// selected again afterwards.
void DrawPolygonInColour(COLORREF colour, const POINT* corners, int n);
// The brush that fills nothing: the rectangles and polygons drawn next are
// outlines only (until another brush is selected).
void SelectHollowBrush();
// The colour of one device pixel, and one pixel painted (a shade kept under
// a line and put back).
COLORREF PixelColour(int x, int y);
void PaintPixel(int x, int y, COLORREF colour);

// -------------------------------------------------------------------- dots
// A disc of radius r design units (times ScaleY) about a device point, in
// the current pen and brush (Dot(x, y, r) of marks.h for two numbers).
void Dot(Pt p, double r = 3);
void Dots(std::initializer_list<Pt> points, double r = 3);
// The same after selecting the palette slots pen and brush; a brush of 0
// keeps the current brush.
void Dots(Pen pen, Brush brush, std::initializer_list<Pt> points, double r = 3);
// A red mark (ThinPen(Red), ColorBrush(Red), both left selected) about a device
// point: a point found by the construction.
void RedDot(Pt p, double r = 3);

// ------------------------------------------------------------------ labels
// Labels(h, face, style, {...}) of marks.h: one font for a group of labels
// at device points plus design offsets.  In Times:
void Labels(double h, FontStyle style, std::initializer_list<OffsetLabel> labels);

// ------------------------------------------------- roots, angles in degrees
// The square root of q, or 0 where rounding has left q a little below zero
// (or q is not a number): the half chord of a circle that a line only just
// touches.
inline double ClampedRoot(double q) { return std::sqrt(std::fmax(0.0, q)); }
// The half chord of a circle of radius r cut by a line at distance d from
// its centre: ClampedRoot(r * r - d * d).
inline double HalfChordAt(double r, double d) { return ClampedRoot(r * r - d * d); }
// An angle in degrees in radians: degrees * Pi / 180.
inline double Radians(double degrees) { return degrees * Pi / 180; }

// ------------------------------------------------------ slopes, crossings
// dy/dx from the first point to the second, in whatever units both are.  An
// upright line has an infinite slope (signed as dy is; NaN for two equal
// points), which Meet takes as the upright line.
inline double Slope(double x1, double y1, double x2, double y2) { return Quotient(y2 - y1, x2 - x1); }
inline double Slope(Pt a, Pt b) { return Quotient(b.y - a.y, b.x - a.x); }
// Where the line through a of slope ka meets the line through b of slope kb
// (IntersectLines); an upright line, of infinite slope, meets the other at
// its own x.
Pt Meet(Pt a, double ka, Pt b, double kb);
// The foot of the perpendicular from p on the line through `through` of
// slope k: where that line meets the normal through p (Meet).
Pt PerpendicularFoot(Pt p, Pt through, double k);

// ------------------------------------------------------- circles, ellipses
// The whole outline of an ellipse of radii rx, ry (device pixels) about a
// device point, unfilled, in the current pen: the arc whose ends coincide
// (DrawEllipseArcBetweenSlopes with k1 = k2 = 0, FirstToFirst).  Returns the
// ends of its level diameter (a the right-hand one when rx > 0).
Crossings EllipseOutline(Pt centre, double rx, double ry);
// The whole outline of the circle of radius r, from its rightmost point
// (DrawCircleArcBetweenSlopes with k1 = k2 = 0, FirstToFirst).  Returns the
// radius along x, (r, 0).
Pt EllipseOutline(Pt centre, double r);

// ------------------------------------------------------------------- ticks
// A short stroke from p + (dx1, dy1) to p + (dx2, dy2), offsets in design
// units, in the current pen: a tick on a line, an equal-length mark.
void Tick(Pt p, double dx1, double dy1, double dx2, double dy2);

// ------------------------------------------------------- the point table
struct CurveBox;  // below, with the arcs

enum PointUnits {
    DesignUnits,  // entries in design units, scaled when drawn
    // Entries in design units, each scaled and truncated to its whole device
    // pixel when drawn, before a mark's offset or radius is added to it: the
    // drawings whose marks sit about the pixel of their point.
    DesignUnitsOnPixels,
};

// One label of a table point: the entry, the design offset of the text's
// top-left corner from the point, the text.
struct TableLabel {
    int point;
    double dx, dy;
    const char* text;
};

// One label of a free point of a drawing (in the drawing's units): the
// design offset of the text's top-left corner from the point, the text.
struct FreeLabel {
    Pt at;
    double dx, dy;
    const char* text;
};

// A table of points seen as one view of a drawing: x from xs, y from ys (X
// and Y of the illustration's own table; X and Z for the frontal view of a
// two-view drawing; none for a drawing of free points only), in the units
// the illustration keeps them in.  Slopes and crossings are computed in
// the stored units; everything drawn is converted to device pixels.
class Drawing {
public:
    // The entries are the arrays' own (any length): an illustration's table of
    // its named points, as its enum indexes them.
    explicit Drawing(PointUnits units, CheckedSpan<double> xs = {}, CheckedSpan<double> ys = {})
        : units_(units), xs_(xs), ys_(ys) {}

    // Entry i on the device.
    double X(int i) const;
    double Y(int i) const;
    Pt At(int i) const;
    // The x of entry i with the y of entry j, on the device (a point on the
    // upright through i at the level of j).
    Pt XOfYOf(int i, int j) const;
    // Entry i as stored.
    Pt Stored(int i) const;
    void Set(int i, double x, double y) const;
    void Set(int i, Pt p) const;

    // The segment between entries i and j, in the current pen or in pen.
    void Line(int i, int j) const;
    void Line(Pen pen, int i, int j) const;
    // A polyline through the entries in order.
    void Path(std::initializer_list<int> points) const;
    void Path(Pen pen, std::initializer_list<int> points) const;
    // Dots of radius r design units at the entries, current pen and brush or
    // after selecting pen and brush (a brush of 0 keeps the current one).
    void Dot(int i, double r = 3) const;
    void Dots(std::initializer_list<int> points, double r = 3) const;
    void Dots(Pen pen, Brush brush, std::initializer_list<int> points, double r = 3) const;
    // Labels at entries plus design offsets, in one font (see ::Labels).
    void Labels(double h, FontFace face, FontStyle style, std::initializer_list<TableLabel> labels) const;
    // The same at free points.
    void Labels(double h, FontFace face, FontStyle style, std::initializer_list<FreeLabel> labels) const;
    // One label at a free point plus a design offset, in the font in force
    // (::Label of marks.h): a label among others whose fonts a step sets.
    void Label(Pt p, double dx, double dy, const char* text) const;
    // The whole outline of a circle (radius r) or an ellipse (radii rx, ry)
    // about entry i, lengths in the table's units, unfilled, current pen;
    // it returns the ends of the level diameter (device pixels), as
    // EllipseOutline does.
    Crossings Circle(int i, double r) const { return Ellipse(i, r, r); }
    Crossings Ellipse(int i, double rx, double ry) const;
    // The box of an arc, chord, pie or ellipse of radii rx, ry (the table's
    // units) about entry i: CurveBox::AboutDevice of the entry on the device
    // and the radii scaled (rx by ScaleX, ry by ScaleY).
    CurveBox BoxAbout(int i, double rx, double ry) const;

    // A polygon through the entries in order, closed and filled in the pen
    // and brush in force, its corners in whole device pixels (DrawPolygon).
    void Polygon(std::initializer_list<int> points) const;
    // The same through free points in the table's units (the corners of a
    // plane drawn in a pictorial view).
    void Polygon(std::initializer_list<Pt> corners) const;
    // The rectangle from the corner a (left, top) to b (right, bottom, as the
    // drawing interface takes them), both in the table's units and each at
    // its whole device pixel (PixelPoint), outlined and filled in the pen and
    // brush in force (DrawRectangle).
    void Rectangle(Pt a, Pt b) const;
    // The same with rounded corners, their ellipses `corner` units wide and
    // high (each truncated to whole device pixels; DrawRoundRectangle).
    void RoundRectangle(Pt a, Pt b, double corner) const;

    // Free points and lengths in the table's units (a construction's own
    // points, not entries), drawn as entries are: on the device, the
    // drawing calls truncate.
    Pt At(Pt p) const;
    double Length(double r) const { return Sy(r); }
    // A length truncated to whole device pixels: the radius a routine that
    // shades whole pixels takes.
    int PixelLength(double r) const { return Trunc(Length(r)); }
    // The radii rx, ry of a curve (the table's units) on the device: rx
    // times ScaleX, ry times ScaleY, not truncated.
    Pt Radii(double rx, double ry) const { return {Sx(rx), Sy(ry)}; }
    // The point in whole device pixels (a corner of a drawing's own curve).
    POINT PixelPoint(Pt p) const;
    // A rectangle about a free point, its sides at design offsets from the
    // point on the device (left and right times ScaleX, top and bottom times
    // ScaleY), each side truncated to its pixel; in the pen and brush in
    // force (a white box that clears a label's place).
    void RectangleAbout(Pt p, double left, double top, double right, double bottom) const;
    void Line(Pt a, Pt b) const;
    void Line(Pen pen, Pt a, Pt b) const;
    // The projection axis at the table's height y, from the window's left
    // edge to x right, in pen (which stays selected).
    void ProjectionAxis(double y, double right, Pen pen = ThinPen(Black)) const;
    // A horizontal line at the table's height y across the whole window
    // (::LineAcross at that height on the device), in the pen in force or
    // after selecting pen: an axis that runs from edge to edge.
    void LineAcross(double y) const;
    void LineAcross(Pen pen, double y) const;
    void Path(std::initializer_list<Pt> points) const;
    void Path(Pen pen, std::initializer_list<Pt> points) const;
    void Dots(std::initializer_list<Pt> points, double r = 3) const;
    void Dots(Pen pen, Brush brush, std::initializer_list<Pt> points, double r = 3) const;
    // The whole outline of the circle of radius r (::EllipseOutline), an arc
    // of a circle or of an ellipse between two slopes from its centre
    // (DrawCircleArcBetweenSlopes, DrawEllipseArcBetweenSlopes), and the arc
    // of the ellipse boxed about a centre (CurveBox::AboutDevice of the
    // centre and radii on the device) from the ray to `from` to the ray to
    // `to` (DrawArc).
    Pt EllipseOutline(Pt centre, double r) const;
    // The whole outline of the ellipse of radii rx, ry about a free point
    // (::EllipseOutline of its device centre and radii).
    Crossings EllipseOutline(Pt centre, double rx, double ry) const;
    // The whole notched arrowhead of DrawArrowHead (form 2) or one of its
    // halves (form 0, 1), its tip at the free point `tip`, along slope k,
    // `length` units long, its back towards the smaller x (side 0) or the
    // larger (side 1), in the pen and brush in force.
    void ArrowHead(Pt tip, double k, double length, int side, int form) const;
    Pt CircleArc(Pt centre, double r, double k1, double k2, int which) const;
    Crossings EllipseArc(Pt centre, double rx, double ry, double k1, double k2, int which) const;
    void Arc(Pt centre, double rx, double ry, Pt from, Pt to) const;
    // The arc of the circle of radius r about centre, counterclockwise from
    // the direction of `from` to the direction of `to` (::CircleArcFromTo).
    Pt CircleArcFromTo(Pt centre, double r, Pt from, Pt to) const;
    // The chord of that ellipse between the same rays, its inside in the brush
    // in force (DrawChord).
    void Chord(Pt centre, double rx, double ry, Pt from, Pt to) const;
    // The pie of that ellipse between the same rays (the sector with its two
    // radii), its inside in the brush in force (DrawPie).
    void Pie(Pt centre, double rx, double ry, Pt from, Pt to) const;
    // The whole ellipse of radii rx, ry about a free point, outlined and
    // filled in the pen and brush in force (DrawEllipse of the box about the
    // centre and radii on the device, CurveBox::AboutDevice): a shaded
    // section.
    void FilledEllipse(Pt centre, double rx, double ry) const;

    // The slope from entry i to entry j.
    double Slope(int i, int j) const;
    // Entry into := where the line through entry i of slope ki meets the line
    // through entry j of slope kj.
    void Meet(int into, int i, double ki, int j, double kj) const;

private:
    PointUnits units_;
    CheckedSpan<double> xs_;
    CheckedSpan<double> ys_;
};

// ----------------------------------------------------------------- caption
// The main window's caption (UTF-8, set whole).
void SetCaption(const char* caption);

// ------------------------------------------------------------------- steps
// One step of an illustration whose steps are a table of functions: nothing
// once StepIndex has reached the step count, otherwise the step StepIndex
// names (none when it names no entry), then StepIndex moves on by one.  A
// step that sets StepIndex itself (to repeat or go back) is moved on from
// the value it set, as a switch over StepIndex would be.
//
// A step that is to run again at the next press (an animation that draws a
// frame a press, a construction that takes one vertex a press) calls
// HoldStep: RunStep then leaves StepIndex where it was.
//
// GoToStep(step): the next press runs step `step`, an entry of the
// illustration's own enum of its steps where it drives them by its own
// switch over StepIndex (GoToStep(Given)).  Inside a step RunStep runs,
// StepIndex becomes `step` when the step returns (instead of moving on by
// one; it wins over HoldStep); outside RunStep StepIndex becomes `step` at
// once.  AdvanceStep: an illustration driven by its own switch moves on by
// one.
//
// Inside a step RunStep runs, the table is asked by the step's routines:
// GoToStep(routine): the next press runs the entry of the running table
// that holds `routine` (GoToStep(TrueLength)): the nearest one at or before
// the running entry, a press that goes back to repeat a group of steps;
// where none is, the first after it, a press that skips ahead.  A routine
// the table lacks runs no step next; outside RunStep it does nothing.
// StepRepeat(): how many entries before the running one hold the running
// routine, 0 at its first: which frame of an animation, which vertex of a
// construction drawn one a press, a repeated entry draws.
// StepReached(routine): whether an entry at or before the running one holds
// `routine`: the construction has come to the part that starts with it.
using StepRoutine = void (*)();
void RunStep(const StepRoutine* steps, int count);
void HoldStep();
void GoToStep(int step);
void GoToStep(StepRoutine step);
int StepRepeat();
bool StepReached(StepRoutine step);
void AdvanceStep();
template <int N>
inline void RunStep(const StepRoutine (&steps)[N]) {
    RunStep(steps, N);
}
// The place of `step` in a step table (its first entry), for a jump made
// before RunStep runs, outside any step: pages that run round start again
// at their first (GoToStep(StepNumber(Steps, FirstPage))).  A step the
// table lacks gives the table's count: no step runs.
template <int N>
inline int StepNumber(const StepRoutine (&steps)[N], StepRoutine step) {
    for (int i = 0; i < N; ++i)
        if (steps[i] == step) return i;
    return N;
}
// The routine the next press runs (StepIndex's entry of the table), nullptr
// once the table's steps are done: what an illustration does before RunStep
// (clear the screen or not) is told by the step due.
template <int N>
inline StepRoutine StepDue(const StepRoutine (&steps)[N]) {
    return StepIndex >= 0 && StepIndex < N ? steps[StepIndex] : nullptr;
}

// ------------------------------------------------ labels in a text colour
// Selects the text colour (it stays selected), then Labels: the point names
// of a drawing in black, its found lengths in red.
void LabelsIn(COLORREF colour, double h, FontFace face, FontStyle style, std::initializer_list<OffsetLabel> labels);

// ------------------------------------------------------- bars over labels
// The bar over a label (the name of a turned or rabatted point, "Ā'"): a
// stroke in ThinPen(Black) (slot 181, left selected) from p + (dx1, dy) to
// p + (dx2, dy), offsets in design units.
void LabelBar(Pt p, double dx1, double dx2, double dy);

// ------------------------------------------- runs of a label set one after another
// A label inside a drawing made of runs in different fonts (an italic
// letter and its index: "от  L" and its "1" in 16.24) is a set line
// (SetRun of kit/text_page.h) printed at its place by PrintSetLabel, so
// that the label holds together at every size.
#include "kit/text_page.h"
// A label of runs (PrintSetLabel of kit/text_page.h) from the device point p.
inline double PrintSetLabel(Pt p, std::initializer_list<SetRun> runs) { return PrintSetLabel(p.x, p.y, runs); }
// The font of a run of a drawing's label: height h design units (times
// ScaleY, truncated, as LabelFont cuts it), face and style.
inline PageFont LabelPageFont(double h, FontFace face, FontStyle style) { return {Trunc(h * Sy()), face, style}; }
// The label height h, made smaller by whole design units (never below one)
// until the ink of text, written at device x in that font, ends at or
// before device x `right`: a line that must stay inside its box on a screen
// where its letters grow wider than the scale.  Whole units keep the font
// one of the label sizes start-up makes ready.
inline double LabelHeightFitting(double h, FontFace face, FontStyle style, double x, const char* text, double right) {
    while (h > 1 && TextInk(LabelPageFont(h, face, style), x, text).right > right) h -= 1;
    return h;
}

// ------------------------------------------------ blends of table entries
// Entry `into` of the view := p + t (q - p) for any t (0.5 the midpoint, 1.3
// beyond q), in x and the view's y.  Called for the frontal and the
// horizontal view in turn it blends all three coordinates (into must then be
// neither p nor q).
void Lerp(const Drawing& view, int into, int p, int q, double t);
// Entry `into` of the view := the midpoint of p and q, in x and the view's y.
void SetMidpoint(const Drawing& view, int into, int p, int q);
// Entry k of a two-view drawing given by its x and its distances above and
// below the projection axis at height axisY (all in the views' units): the
// frontal view's entry at axisY - above, the plan's at axisY + below, both at
// x.  The views share their x array.
void SetAxisPoint(const Drawing& plan, const Drawing& front, double axisY, int k, double x, double above, double below);
// Entry k of a two-view drawing given by its x (both views), its y in the
// plan and its z in the front view.  The views share their x array.
inline void SetTwoViewPoint(const Drawing& plan, const Drawing& front, int k, double x, double y, double z) {
    plan.Set(k, x, y);
    front.Set(k, x, z);
}
// The link line of entry i between its projections in two views of one
// drawing (the views share their x): from its place in `from` to its place
// in `to`, in the pen in force or after selecting pen.
void TwoViewLink(const Drawing& from, const Drawing& to, int i);
void TwoViewLink(Pen pen, const Drawing& from, const Drawing& to, int i);
// The link polyline of entry i through a Monge's line, in the pen in force:
// from its place in the plan across to x3 (the views' units), up or down to
// the height of its place in the front (its profile projection) and back
// across to that place.
void MongeLink(const Drawing& plan, const Drawing& front, int i, double x3);
// The trace name of three pieces (DrawTracePieces of kit/marks.h) about
// entry i of the view.
void DrawTracePieces(const Drawing& view, int i, const TracePieces& name, double textH, double signH, double subH);
// The same about a free point of the view (a name at the window's edge).
void DrawTracePieces(const Drawing& view, Pt at, const TracePieces& name, double textH, double signH, double subH);

// Faces of a solid: each the polygon through entries of one view, filled
// as FillFacesTemp (kit/drafting.h) fills them, in the pen in force and a
// solid brush of the colour made for the call; the white brush is selected
// afterwards.
struct ViewFace {
    const Drawing& view;
    std::initializer_list<int> corners;
};
void FillFacesTemp(COLORREF colour, std::initializer_list<ViewFace> faces);

// ---------------------------------- points along a slope, lengths in a view
// Entry `into` of the view := the point at distance r (stored units) from
// entry `from` on the line of slope k through it: the line-circle solve
// about the point itself, whose two results always exist; the one of larger
// x (LargerX) or of smaller x (SmallerX), as PointAlong of kit/solvers.h
// finds it.
void PointAlong(const Drawing& view, int into, int from, double k, double r, bool largerX);
// The distance between entries i and j of the view, in its stored units.
double Distance(const Drawing& view, int i, int j);

// ------------------------------------------ painting a line over, its end kept
// The segment from a to b in the pen in force, the pixel at b left as it
// was.  A line is painted over in white from the end it was drawn from; the
// point it runs into stays drawn (a corner, a point of a line that is kept),
// and the platform's lines cover both their ends, so the last pixel is
// spared here rather than left to the direction of the stroke.
void LineSparingEnd(Pt a, Pt b);

// ------------------------------------ device points moved and combined
// A label at the device point p: an entry of Labels.
inline OffsetLabel LabelNear(Pt p, double dx, double dy, const char* text) { return {p.x, p.y, dx, dy, text}; }
// The device point p moved by design (dx, dy), truncated as a label's place.
Pt ShiftedBy(Pt p, double dx, double dy);
// A device point taking x from one point and y from another.
inline Pt XOfYOf(Pt forX, Pt forY) { return {forX.x, forY.y}; }
// The device point p moved by design (dx, dy), not truncated.
inline Pt MovedBy(Pt p, double dx, double dy) { return {p.x + Sx(dx), p.y + Sy(dy)}; }
// The device point p moved by whole device pixels, not by design units: a
// mark that its drawing sets a pixel off its point.
inline Pt MovedByPixels(Pt p, double dx, double dy) { return {p.x + dx, p.y + dy}; }
// The point a + t (b - a) for any t (0.5 the midpoint, 1.3 beyond b), each
// coordinate a.x + t * (b.x - a.x).
inline Pt PointAt(Pt a, Pt b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }
// A point at whole device pixels: a corner of a box cut beforehand, an
// entry of a drawing's own POINT array.
inline Pt PixelPt(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }
inline Pt PixelPt(POINT p) { return PixelPt(p.x, p.y); }
// The distance between two points, in their units.
inline double Distance(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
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

// The clip region narrowed to the closed polygon through device points
// (a path), and the clip removed again.
void ClipToPolygon(std::initializer_list<Pt> corners);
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

// ------------------------------------------------------ measuring text
// The size in device pixels of text (its first `length` bytes; a length
// that ends inside a letter counts the whole letter) in the font in force.
SIZE TextExtent(const char* text);
SIZE TextExtent(const char* text, int length);

// ------------------------------------------------------ turned labels
// A label in a font of height h design units (times ScaleY, truncated),
// face and style as Labels takes them, turned by `escapement` tenths of a
// degree, its turned top-left corner at the device point p plus the design
// offset (dx, dy); the font is released.
void TurnedLabel(double h, FontFace face, FontStyle style, int escapement, Pt p, double dx, double dy,
                 const char* text);

// ------------------------------------------------------ names of shadows
// The name of a shadow point: its letter with star, primes or parentheses
// ("A*", "(B*)") at p + (dx, dy) and the index of the plane it lies on ("1",
// "2") at p + (ix, iy); an empty index is left out.
struct ShadowName {
    Pt p;
    double dx, dy;
    const char* name;
    const char* index;
    double ix, iy;
};
// The names of a group in Times italic of height nameH, then their indices
// in Times upright of height indexH (design units times ScaleY, truncated);
// both fonts released.
void ShadowNames(double nameH, double indexH, std::initializer_list<ShadowName> names);

// A polygon through device points (truncated), in the pen and brush in
// force; at most 32 corners.
void PolygonOf(std::initializer_list<Pt> corners);
void PolygonOf(Pen pen, Brush brush, std::initializer_list<Pt> corners);

// ------------------------------------------- arcs, chords, pies, ellipses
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

// ---------------------------------------------- a point of a line at an x
// Entry `into` of the view := the point of the line through entry
// `through` of slope k whose x is x (stored units).
void PointAtX(const Drawing& view, int into, int through, double k, double x);

// ------------------------------------------- a point found in two views
// A line of one view: through an entry of the table, by its slope there.
struct LineThrough {
    int point;
    double slope;
};
// Entry `into` found in two views of one table: where the lines `first` and
// `second` cross in the view `crossIn` (IntersectLines: parallel lines give
// no finite point), then carried along its link line (the same x) onto the
// line `onLine` of the view `other`.
void MeetInBothViews(const Drawing& crossIn, const Drawing& other, int into, LineThrough first, LineThrough second,
                     LineThrough onLine);

// ---- Bezier curves through stored corners
// The cubic Bezier curve through n corners (a start, then three a segment)
// in the pen in force, as DrawPolyline draws a polyline.
void DrawBezier(const POINT* corners, int n);

// ---- free points at an x, and whole-pixel corners
// The point of the line through p of slope k whose x is x (any units).
inline Pt PointAtX(Pt through, double k, double x) { return {x, through.y + k * (x - through.x)}; }
// The point of the line through p of slope k whose y is y (any units).
inline Pt PointAtY(Pt through, double k, double y) { return {through.x + (y - through.y) / k, y}; }
// The point p truncated to whole device pixels, for a drawing's own array
// of corners.
inline POINT PixelPoint(Pt p) { return {Trunc(p.x), Trunc(p.y)}; }

// ---- lines to the window's edges
// A horizontal line at device y across the whole window, from its left edge
// to its right edge (ScreenWidth), in the pen in force or after selecting
// pen; the same from the device point `from` to the right edge.
void LineAcross(double y);
void LineAcross(Pen pen, double y);
void LineToRightEdge(Pt from);
void LineToRightEdge(Pen pen, Pt from);
// An upright line at device x down the whole window, from its top edge to
// its bottom edge (ScreenHeight), in the pen in force.
void LineDown(double x);

// ---- right-angle signs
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
