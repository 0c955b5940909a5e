// The Drawing: the words a view of a construction's table draws with, for
// the entries of the table and for free points alike (its entries and the
// solvers that set them, lines and paths, dots and labels, polygons and
// rectangles, curves, arrowheads), and the routines over views of one
// table (distances and entries found in two views, link lines, the names
// of planes' traces, faces of a solid).
//
// A construction keeps its points in space in design units, in a table of
// its own named by its enum, and draws them through the Views of
// kit/space.h, which are Drawings of one projection of that table; the kit
// scales them once, when it draws.  An illustration says once how its
// table is drawn, by the units of its views: scaled (DesignUnits), or with
// its marks centred on its points as drawn (CentredMarks: the kit takes each
// point to its whole device pixel and sets its dots, signs and labels about
// that pixel, so that the lines through a point meet at its dot's centre at
// every size).  A view given no table
// draws free points only.  README.md's "Adding a chapter" shows a whole illustration.
//
// Included here, so that a view's words come with the geometry they take:
// the geometry of design numbers (kit/geometry.h: slopes, where lines meet,
// points along lines, distances, and the solvers of kit/solvers.h), the
// free routines over device points that the kit draws through and the
// chapters' cards draw with in card pixels (kit/device_words.h: DrawLine,
// DrawPath, DrawPolygon..., named apart from a view's Line and Path), the
// labels of runs (kit/label_runs.h), and an illustration's caption and
// steps (kit/steps.h).
//
// Every public word takes entries, design points and design lengths, and
// gives back design values only; where a drawing puts a
// point on the device is its own (protected, below): the words of a
// Drawing and of a View, the kit's routines over drawings named there as
// friends, and the tests' reader DrawnAt reach it, no chapter.  An
// illustration draws through a View; a chapter names a Drawing only where
// it hands views to a routine of its own, or draws free points through a
// Drawing of its units alone.
//
// Nothing here saves or restores the pen, brush or text colour: what a
// routine selects stays selected.
#pragma once

#include <initializer_list>
#include <span>

#include "kit/checked.h"
#include "kit/curves.h"
#include "kit/device.h"
#include "kit/device_words.h"
#include "kit/drafting.h"
#include "kit/geometry.h"
#include "kit/globals.h"
#include "kit/label_runs.h"
#include "kit/marks.h"
#include "kit/point.h"
#include "kit/solvers.h"
#include "kit/steps.h"

// --------------------------- a drawing's units, and the labels its words take
enum PointUnits {
    DesignUnits,  // entries in design units, scaled when drawn
    // Entries in design units whose marks (dots, signs, labels, offsets and
    // radii) are centred on the point as drawn: each point is scaled and
    // truncated to its whole device pixel before a mark's offset or radius
    // is added to it, so that the lines through it meet at its dot's centre.
    CentredMarks,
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

// A table of points seen as one view of a drawing: x from xs, y from ys
// (the two coordinates of the table's points that the view's projection
// shows; none for a drawing of free points only), in the units
// the illustration keeps them in.  Slopes and crossings are computed in
// the stored units; everything drawn is converted to device pixels.  Free
// points a Drawing takes are in the table's units too (a construction's own
// points, not entries), drawn as entries are.
class Drawing {
public:
    // The entries are the arrays' own (any length): an illustration's table of
    // its named points, as its enum indexes them.  Every point the drawing
    // places, entry or free, is moved `laidOffAcross` design units across
    // before it is scaled (View's constructor says when).
    constexpr explicit Drawing(PointUnits units, CheckedSpan<double> xs = {}, CheckedSpan<double> ys = {},
                               double laidOffAcross = 0)
        : units_(units), laidOffAcross_(static_cast<float>(laidOffAcross)), xs_(xs), ys_(ys) {}

    // ---- entries, as stored
    Pt Stored(int i) const;
    void Set(int i, double x, double y) const;
    void Set(int i, Pt p) const;
    // The slope from entry i to entry j.
    double Slope(int i, int j) const;

    // ---- entries found by the solvers
    // The same geometry as the free solver of the same name (kit/geometry.h,
    // kit/solvers.h), said of entries: the free solver takes points and
    // returns the point it finds; the view's takes entries of its table (in
    // its stored units) and sets the entry `into` to that point, returning
    // nothing, so that a construction of one view writes its found points
    // straight into its table.  Called for the frontal and the horizontal
    // view in turn, PointAt and Midpoint blend all three coordinates of a
    // point in space (into must then be neither p nor q).
    //
    // Where the line through entry i of slope ki meets the line through
    // entry j of slope kj (::Meet).
    void Meet(int into, int i, double ki, int j, double kj) const;
    // p + t (q - p) for any t (0.5 the midpoint, 1.3 beyond q; ::PointAt).
    void PointAt(int into, int p, int q, double t) const;
    // The midpoint of p and q (::Midpoint).
    void Midpoint(int into, int p, int q) const;
    // The point at distance r from entry `from` on the line of slope k
    // through it, the one of larger x or of smaller x (::PointAlong).
    void PointAlong(int into, int from, double k, double r, bool largerX) const;
    // The point of the line through entry `through` of slope k whose x is x
    // (::PointAtX).
    void PointAtX(int into, int through, double k, double x) const;

    // ---- lines and paths
    // The segment between entries i and j, or between two free points, in
    // the current pen or after selecting pen.
    void Line(int i, int j) const;
    void Line(Pen pen, int i, int j) const;
    void Line(Pt a, Pt b) const;
    void Line(Pen pen, Pt a, Pt b) const;
    // A polyline through the entries or the free points in order.
    void Path(std::initializer_list<int> points) const;
    void Path(Pen pen, std::initializer_list<int> points) const;
    void Path(std::initializer_list<Pt> points) const;
    void Path(Pen pen, std::initializer_list<Pt> points) const;
    // The two centre lines of a circle or an ellipse about a free point, in
    // the pen in force or after selecting pen: the level one reaching
    // halfAcross either side of the centre, then the upright one reaching
    // halfUp above and below it.
    void CentreLines(Pt centre, double halfAcross, double halfUp) const;
    void CentreLines(Pen pen, Pt centre, double halfAcross, double halfUp) const;
    // The projection axis at the table's height y, from the window's left
    // edge to x right, in pen (which stays selected).
    void ProjectionAxis(double y, double right, Pen pen = ThinPen(Black)) const;
    // A horizontal line at the table's height y across the whole window
    // (::LineAcross at that height on the device), in the pen in force or
    // after selecting pen: an axis that runs from edge to edge.
    void LineAcross(double y) const;
    void LineAcross(Pen pen, double y) const;

    // ---- dots and labels
    // Dots of radius r design units at the entries or the free points,
    // current pen and brush or after selecting pen and brush (NoBrush keeps
    // the current one).
    void Dot(int i, double r = 3) const;
    void Dots(std::initializer_list<int> points, double r = 3) const;
    void Dots(Pen pen, Brush brush, std::initializer_list<int> points, double r = 3) const;
    void Dots(std::initializer_list<Pt> points, double r = 3) const;
    void Dots(Pen pen, Brush brush, std::initializer_list<Pt> points, double r = 3) const;
    // Labels at entries plus design offsets, in one font (see ::Labels):
    // written out, or a figure's table of them (its points' names, each
    // named once where the file declares its points).
    void Labels(double h, FontFace face, FontStyle style, std::initializer_list<TableLabel> labels) const;
    void Labels(double h, FontFace face, FontStyle style, std::span<const TableLabel> labels) const;
    // The rows of a figure's table of labels whose points are given, point by
    // point in the order given: the names of the points a step finds, from
    // the one table of the figure's names.
    void Labels(double h, FontFace face, FontStyle style, std::span<const TableLabel> table,
                std::initializer_list<int> points) const;
    // The same at free points.
    void Labels(double h, FontFace face, FontStyle style, std::initializer_list<FreeLabel> labels) const;
    // One label at a free point plus a design offset, in the font in force
    // (::Label of marks.h): a label among others whose fonts a step sets.
    void Label(Pt p, double dx, double dy, const char* text) const;

    // ---- polygons and rectangles
    // A polygon through the entries in order, closed and filled in the pen
    // and brush in force, its corners in whole device pixels (DrawPolygon).
    void Polygon(std::initializer_list<int> points) const;
    // The same through free points (the corners of a plane drawn in a
    // pictorial view).
    void Polygon(std::initializer_list<Pt> corners) const;
    // The rectangle from the corner a (left, top) to b (right, bottom, as the
    // drawing interface takes them), each at its whole device pixel
    // (PixelPoint), outlined and filled in the pen and brush in force
    // (DrawRectangle).
    void Rectangle(Pt a, Pt b) const;
    // The same with rounded corners, their ellipses `corner` units wide and
    // high (the radii of a curve, each truncated to whole device pixels;
    // DrawRoundRectangle).
    void RoundRectangle(Pt a, Pt b, double corner) const;
    // The same after selecting pen and brush, left selected (a box of its
    // own outline and fill).
    void RoundRectangle(Pen pen, Brush brush, Pt a, Pt b, double corner) const;
    // A rectangle about a free point, its sides at design offsets from the
    // point on the device (left and right times ScaleX, top and bottom times
    // ScaleY), each side truncated to its pixel; in the pen and brush in
    // force (a white box that clears a label's place).
    void RectangleAbout(Pt p, double left, double top, double right, double bottom) const;

    // ---- curves
    // Radii and lengths in the table's units; each curve takes its radii to
    // the device by the one rule of CurveRadii (below), in the pen in force
    // (and a filled one in the brush in force).
    //
    // The whole outline of a circle of radius r or of an ellipse of radii
    // rx, ry about entry i or about a free point, unfilled
    // (::EllipseOutline); a circle is the ellipse of radii r, r.  None of the
    // curves gives back what it cut on the device: a point a construction
    // needs on a curve is a solver's.
    void Circle(int i, double r) const { Ellipse(i, r, r); }
    void Circle(Pt centre, double r) const;
    void Ellipse(int i, double rx, double ry) const;
    void Ellipse(Pt centre, double rx, double ry) const;
    // An arc is one word, Arc, its radii and its bounds telling its rule:
    // - of a circle (one radius r) or of an ellipse (rx, ry) between two
    //  slopes from its centre (DrawCircleArcBetweenSlopes,
    //  DrawEllipseArcBetweenSlopes);
    // - of the ellipse boxed about a centre (CurveBox::AboutDevice of the
    //  centre and radii on the device) from the ray to `from` to the ray to
    //  `to` (DrawArc);
    // - of the circle of radius r about centre, counterclockwise from the
    //  direction of `from` to the direction of `to` (::CircleArcFromTo).
    void Arc(Pt centre, double r, double k1, double k2, ArcEnds ends) const;
    void Arc(Pt centre, double rx, double ry, double k1, double k2, ArcEnds ends) const;
    void Arc(Pt centre, double rx, double ry, Pt from, Pt to) const;
    void Arc(Pt centre, double r, Pt from, Pt to) const;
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

    // ---- arrowheads
    // The side an arrowhead's back lies towards, and its form: the whole
    // notched head or one of its halves.
    enum ArrowHeadSide : int { BackTowardsSmallerX, BackTowardsLargerX };
    enum ArrowHeadForm : int { FirstHalfHead, SecondHalfHead, WholeHead };
    // The notched arrowhead of DrawArrowHead, its tip at the free point
    // `tip`, along slope k, `length` design units long (scaled as a height
    // is), its side and form as the names above give them, in the pen and
    // brush in force.
    void ArrowHead(Pt tip, double k, double length, ArrowHeadSide side, ArrowHeadForm form) const;

protected:
    // ---- where a point is drawn
    // Device values, for the words of a Drawing and of a View, and for the
    // kit's routines that draw through a drawing's points on the device and
    // the tests' reader of them, its friends here.
    friend Pt DrawnAt(const Drawing& drawing, int i);  // tests/browser_harness.h
    friend Pt DrawnAt(const Drawing& drawing, Pt p);
    friend void TwoViewLink(const Drawing& from, const Drawing& to, int i);
    friend void TwoViewLink(Pen pen, const Drawing& from, const Drawing& to, int i);
    friend void MongeLink(const Drawing& plan, const Drawing& front, int i, double x3);
    friend void DrawParabola(const Drawing& view, Pt vertex, double x1, double k, int n);
    friend void DrawHyperbola(const Drawing& view, Pt centre, double x1, double a, double b, int n);
    friend void DrawBox(const Drawing& view, Pt corner, double w, double h, double dx, double dy);
    friend void TraceLabel(const Drawing& view, int i, const TracePieces& name, double textH, double signH,
                           double subH);
    friend void TraceLabel(const Drawing& view, Pt at, const TracePieces& name, double textH, double signH,
                           double subH);
    friend void TraceLabel(const Drawing& view, int i, const struct TraceInBrackets& trace, double textH, double signH,
                           double subH);
    friend void TraceLabel(const Drawing& view, Pt at, const struct TraceInBrackets& trace, double textH, double signH,
                           double subH);
    // Entry i on the device.
    double X(int i) const;
    double Y(int i) const;
    Pt At(int i) const;
    // A free point on the device; the drawing calls truncate.
    Pt At(Pt p) const;
    // A length on the device: times ScaleY, as a height is, not truncated.
    double Length(double r) const { return Sy(r); }
    // The radii rx, ry of a curve on the device, as the curves take them
    // (CurveRadii).
    Pt Radii(double rx, double ry) const { return CurveRadii(rx, ry); }

    // ---- whole pixels, for the words of a Drawing and of a View alone
    // The point in whole device pixels (a corner of a drawing's own curve).
    POINT PixelPoint(Pt p) const;
    // A length truncated to whole device pixels: the radius a routine that
    // shades whole pixels takes.
    int PixelLength(double r) const { return Trunc(Length(r)); }
    // The drawing's places moved on by (dx, dy) device pixels.
    void MoveOnDevice(double dx, double dy) {
        shift_.x += dx;
        shift_.y += dy;
    }

private:
    // The one rule by which the curves take their radii to the device: a
    // radius across (rx) times ScaleX, a radius down (ry) times ScaleY, not
    // truncated, as a curve's box about a design centre is cut
    // (CurveBox::AboutDesign) and a mark's offsets are scaled.  A circle
    // drawn about one radius r takes it as its radius down,
    // CurveRadii(r, r).y, as a dot's radius is scaled (Dot of marks.h).  On
    // every 4:3 picture ScaleX is ScaleY and the two are one.
    Pt CurveRadii(double rx, double ry) const { return {Sx(rx), Sy(ry)}; }

    PointUnits units_;
    // The design distance every point is moved across before it is scaled
    // (a float, which keeps a Drawing as small as it was).
    float laidOffAcross_;
    CheckedSpan<double> xs_;
    CheckedSpan<double> ys_;
    // Where every place this drawing gives on the device is moved, in device
    // pixels ({0, 0} but for a view moved on the screen:
    // MovedOnScreen, View::ShiftedWithPage).
    Pt shift_{0, 0};
};

// -------------------------------- distances, and entries found in two views
// The distance between entries i and j of the view, in its stored units.
double Distance(const Drawing& view, int i, int j);
// A line of one view: through an entry of the table, by its slope there.
struct LineThrough {
    int point;
    double slope;
};
// Entry `into` found in two views of one table: where the lines `first` and
// `second` cross in the view `crossIn` (::Meet: parallel lines give
// no finite point), then carried along its link line (the same x) onto the
// line `onLine` of the view `other`.
void MeetInBothViews(const Drawing& crossIn, const Drawing& other, int into, LineThrough first, LineThrough second,
                     LineThrough onLine);

// ------------------------------------------------------ link lines across views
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

// ------------------------------------------------- the names of planes' traces
// The name of a plane's trace (h'₀, f''₀, f''₀(Σ)), a label of the
// drafting set about entry i of the view or about a free point of it: one
// word, its two forms the two ways its pieces are placed.  A name of three
// pieces, each at the offset its drawing gives it (TracePieces, as
// DrawTracePieces of kit/marks.h sets them):
void TraceLabel(const Drawing& view, int i, const TracePieces& name, double textH, double signH, double subH);
void TraceLabel(const Drawing& view, Pt at, const TracePieces& name, double textH, double signH, double subH);
// A name with its plane in brackets, "f''₀(Σ)", set as one label of runs
// (PrintSetLabel), each run after the ink of the one before, moved by the
// design offset (dx, dy): the letter in Times italic of height textH, its
// primes in the same font one and a half units after its ink (clear of the
// hook of an italic f), the index "0" in Times upright of height subH a
// unit after their ink and indexDy units lower, then the brackets in the
// letter's font with the plane's letter (the Symbol face, upright, of
// height signH, planeDy units lower) inside them, the opening bracket two
// units after the index (its foot leans towards it), the rest a unit after
// the ink before them.
struct TraceInBrackets {
    const char* letter;
    const char* primes;
    const char* plane;
    double dx, dy;
    double indexDy, planeDy;
};
void TraceLabel(const Drawing& view, int i, const TraceInBrackets& trace, double textH, double signH, double subH);
void TraceLabel(const Drawing& view, Pt at, const TraceInBrackets& trace, double textH, double signH, double subH);

// ----------------------------------------------------------- faces of a solid
// Faces of a solid: each the polygon through entries of one view, filled
// as FilledFaces of kit/drafting.h fills them, in the pen in force and a
// solid brush of the colour made for the call; the white brush is selected
// afterwards.
struct ViewFace {
    const Drawing& view;
    std::initializer_list<int> corners;
};
void FilledFaces(FillColour colour, std::initializer_list<ViewFace> faces);
