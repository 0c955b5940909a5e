/*
 * Works on two levels that stay apart: geometry is solved in design units on the table's stored
 * numbers, and drawing turns those numbers into device positions at the last moment. The solver
 * words read entries through Stored and write the result back through Set, so later words can use
 * the found entry at once. The drawing words place their points through X, Y or At, which apply
 * the sideways offset, the scaling and the device shift in that order, and hand the result to the
 * free routines of the kit. Two views of one table may share a coordinate array, and the routines
 * over two views rely on that.
 */
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/curves.h"
#include "kit/device.h"
#include "kit/geometry.h"
#include "kit/set_label.h"
#include "kit/signs.h"
#include "kit/solvers.h"
#include "kit/surface.h"

// --------------------------------------------------------- entries, as stored
Pt Drawing::Stored(int i) const { return {xs_[i], ys_[i]}; }

// Const because the drawing itself does not change: the write goes through the spans into the
// caller's table, so another view over the same array sees the new value too.
void Drawing::Set(int i, double x, double y) const {
    xs_[i] = x;
    ys_[i] = y;
}

void Drawing::Set(int i, Pt p) const { Set(i, p.x, p.y); }

// Measured on the stored numbers, so neither the sideways offset nor the device shift affects it.
// The leading :: is needed because the member of the same name hides the free function.
double Drawing::Slope(int i, int j) const { return ::Slope({xs_[i], ys_[i]}, {xs_[j], ys_[j]}); }

// ------------------------------------------------ entries found by the solvers
void Drawing::Meet(int into, int i, double ki, int j, double kj) const {
    // Both points are read before Set writes, so within one view `into` may be i or j itself,
    // which then moves to the crossing.
    Set(into, ::Meet(Stored(i), ki, Stored(j), kj));
}

void Drawing::PointAt(int into, int p, int q, double t) const { Set(into, ::PointAt(Stored(p), Stored(q), t)); }

void Drawing::Midpoint(int into, int p, int q) const { Set(into, ::Midpoint(Stored(p), Stored(q))); }

void Drawing::PointAlong(int into, int from, double k, double r, bool largerX) const {
    Set(into, ::PointAlong(Stored(from), k, r, largerX));
}

void Drawing::PointAtX(int into, int through, double k, double x) const {
    Set(into, ::PointAtX(Stored(through), k, x));
}

// ------------------------------------------------------------ lines and paths
void Drawing::Line(int i, int j) const { DrawLine(X(i), Y(i), X(j), Y(j)); }

void Drawing::Line(Pen pen, int i, int j) const {
    Select(pen);
    Line(i, j);
}

// Both ends go through At, so free points get the same offset, scaling and shift as entries and
// the two kinds join up in one picture.
void Drawing::Line(Pt a, Pt b) const { DrawLine(At(a), At(b)); }

void Drawing::Line(Pen pen, Pt a, Pt b) const {
    Select(pen);
    Line(a, b);
}

void Drawing::CentreLines(Pt centre, double halfAcross, double halfUp) const {
    Line(Pt{centre.x - halfAcross, centre.y}, Pt{centre.x + halfAcross, centre.y});
    Line(Pt{centre.x, centre.y - halfUp}, Pt{centre.x, centre.y + halfUp});
}

void Drawing::CentreLines(Pen pen, Pt centre, double halfAcross, double halfUp) const {
    Select(pen);
    CentreLines(centre, halfAcross, halfUp);
}

void Drawing::Path(std::initializer_list<int> points) const {
    // With fewer than two points nothing is drawn, though the overload taking a pen has already
    // selected it by then.
    if (points.size() < 2) return;
    const int* p = points.begin();
    Line(p[0], p[1]);
    // LineTo starts from the current position, so the first segment must be drawn before this
    // loop. For entries {4, 7, 9}, Line draws 4 to 7 and one LineTo goes on to 9. The polyline is
    // not closed unless the first entry is repeated at the end.
    for (p += 2; p != points.end(); ++p) LineTo(ScreenDC, Trunc(X(*p)), Trunc(Y(*p)));
}

void Drawing::Path(Pen pen, std::initializer_list<int> points) const {
    Select(pen);
    Path(points);
}

void Drawing::Path(std::initializer_list<Pt> points) const {
    if (points.size() < 2) return;
    const Pt* p = points.begin();
    Line(p[0], p[1]);
    for (p += 2; p != points.end(); ++p) PathTo(At(*p));
}

void Drawing::Path(Pen pen, std::initializer_list<Pt> points) const {
    Select(pen);
    Path(points);
}

void Drawing::ProjectionAxis(double y, double right, Pen pen) const { Line(pen, Pt{0, y}, Pt{right, y}); }

// The 0 is a filler: At wants a whole point, and just the y of its result is used.
void Drawing::LineAcross(double y) const { ::LineAcross(At(Pt{0, y}).y); }

void Drawing::LineAcross(Pen pen, double y) const { ::LineAcross(pen, At(Pt{0, y}).y); }

// ------------------------------------------------------------ dots and labels
void Drawing::Dot(int i, double r) const { ::Dot(X(i), Y(i), r); }

void Drawing::Dots(std::initializer_list<int> points, double r) const {
    for (int i : points) Dot(i, r);
}

void Drawing::Dots(Pen pen, Brush brush, std::initializer_list<int> points, double r) const {
    Select(pen);
    // The test keeps NoBrush from reaching Select, so the dots are filled with whatever brush was
    // selected before the call.
    if (brush != NoBrush) Select(brush);
    Dots(points, r);
}

void Drawing::Dots(std::initializer_list<Pt> points, double r) const {
    for (const Pt& p : points) ::Dot(At(p), r);
}

void Drawing::Dots(Pen pen, Brush brush, std::initializer_list<Pt> points, double r) const {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    Dots(points, r);
}

void Drawing::Labels(double h, FontFace face, FontStyle style, std::initializer_list<TableLabel> labels) const {
    Labels(h, face, style, std::span<const TableLabel>(labels.begin(), labels.size()));
}

void Drawing::Labels(double h, FontFace face, FontStyle style, std::span<const TableLabel> labels) const {
    // One font serves the whole run of labels: it is set up before the loop and released after it,
    // so a label needing another height or face belongs in a separate call.
    LabelFont(h, face, style);
    for (const TableLabel& l : labels) ::Label(X(l.point), Y(l.point), l.dx, l.dy, l.text);
    ReleaseFont();
}

void Drawing::Labels(double h, FontFace face, FontStyle style, std::span<const TableLabel> table,
                     std::initializer_list<int> points) const {
    LabelFont(h, face, style);
    // The outer loop runs over the requested points, so they set the drawing order, not the table.
    // Given {5, 2}, the rows of point 5 come first. A point with two rows gets both labels, a
    // point with none is passed over silently, and a point given twice is labelled twice.
    for (int point : points)
        for (const TableLabel& l : table)
            if (l.point == point) ::Label(X(l.point), Y(l.point), l.dx, l.dy, l.text);
    ReleaseFont();
}

void Drawing::Labels(double h, FontFace face, FontStyle style, std::initializer_list<FreeLabel> labels) const {
    LabelFont(h, face, style);
    for (const FreeLabel& l : labels) {
        const Pt p = At(l.at);
        ::Label(p.x, p.y, l.dx, l.dy, l.text);
    }
    ReleaseFont();
}

void Drawing::Label(Pt p, double dx, double dy, const char* text) const {
    const Pt at = At(p);
    ::Label(at.x, at.y, dx, dy, text);
}

// ---------------------------------------------------- polygons and rectangles
void Drawing::Polygon(std::initializer_list<int> points) const {
    std::vector<POINT> corners;
    // At(i) is already a device position, so the free PixelPoint is named here. The member of that
    // name expects a design point and would apply the offset, scaling and shift a second time.
    for (int i : points) corners.push_back(::PixelPoint(At(i)));
    DrawPolygon(corners);
}

void Drawing::Polygon(std::initializer_list<Pt> corners) const {
    std::vector<POINT> pixels;
    for (const Pt& p : corners) pixels.push_back(PixelPoint(p));
    DrawPolygon(pixels);
}

void Drawing::Rectangle(Pt a, Pt b) const {
    const POINT from = PixelPoint(a), to = PixelPoint(b);
    DrawRectangle(from.x, from.y, to.x, to.y);
}

void Drawing::RoundRectangle(Pt a, Pt b, double corner) const {
    const POINT from = PixelPoint(a), to = PixelPoint(b);
    const Pt size = CurveRadii(corner, corner);
    DrawRoundRectangle(from.x, from.y, to.x, to.y, Trunc(size.x), Trunc(size.y));
}

void Drawing::RoundRectangle(Pen pen, Brush brush, Pt a, Pt b, double corner) const {
    Select(pen);
    Select(brush);
    RoundRectangle(a, b, corner);
}

void Drawing::RectangleAbout(Pt p, double left, double top, double right, double bottom) const {
    const Pt c = At(p);
    // The side offsets are scaled and added first, and the sum is truncated once. With c.x at
    // 100.6, left at -10, right at 10 and a scale of 1.5, the sides fall at 85.6 and 115.6, drawn
    // at 85 and 115. The top and left offsets are therefore negative for a box that surrounds the
    // point.
    DrawRectangle(Trunc(c.x + left * Sx()), Trunc(c.y + top * Sy()), Trunc(c.x + right * Sx()),
                  Trunc(c.y + bottom * Sy()));
}

// --------------------------------------------------------------------- curves
void Drawing::Ellipse(int i, double rx, double ry) const {
    const Pt radii = CurveRadii(rx, ry);
    ::EllipseOutline(At(i), radii.x, radii.y);
}

void Drawing::Circle(Pt centre, double r) const { Ellipse(centre, r, r); }

void Drawing::Ellipse(Pt centre, double rx, double ry) const {
    const Pt radii = CurveRadii(rx, ry);
    ::EllipseOutline(At(centre), radii.x, radii.y);
}

void Drawing::Arc(Pt centre, double r, double k1, double k2, ArcEnds ends) const {
    const Pt c = At(centre);
    // A circle has one device radius here, so the vertical scale is chosen. The slopes are passed
    // on as given, without scaling.
    DrawCircleArcBetweenSlopes(c.x, c.y, CurveRadii(r, r).y, k1, k2, ends);
}

void Drawing::Arc(Pt centre, double rx, double ry, double k1, double k2, ArcEnds ends) const {
    const Pt c = At(centre), radii = CurveRadii(rx, ry);
    DrawEllipseArcBetweenSlopes(c.x, c.y, radii.x, radii.y, k1, k2, ends);
}

void Drawing::Arc(Pt centre, double rx, double ry, Pt from, Pt to) const {
    const Pt radii = CurveRadii(rx, ry);
    // The two bounds matter by their direction from the centre, so `from` and `to` need not lie on
    // the ellipse.
    DrawArc(CurveBox::AboutDevice(At(centre), radii.x, radii.y), At(from), At(to));
}

void Drawing::Arc(Pt centre, double r, Pt from, Pt to) const {
    const Pt c = At(centre), p = At(from), q = At(to);
    ::CircleArcFromTo(c.x, c.y, CurveRadii(r, r).y, p.x, p.y, q.x, q.y);
}

void Drawing::Chord(Pt centre, double rx, double ry, Pt from, Pt to) const {
    const Pt radii = CurveRadii(rx, ry);
    DrawChord(CurveBox::AboutDevice(At(centre), radii.x, radii.y), At(from), At(to));
}

void Drawing::Pie(Pt centre, double rx, double ry, Pt from, Pt to) const {
    const Pt radii = CurveRadii(rx, ry);
    DrawPie(CurveBox::AboutDevice(At(centre), radii.x, radii.y), At(from), At(to));
}

void Drawing::FilledEllipse(Pt centre, double rx, double ry) const {
    const Pt radii = CurveRadii(rx, ry);
    DrawEllipse(CurveBox::AboutDevice(At(centre), radii.x, radii.y));
}

// ----------------------------------------------------------------- arrowheads
void Drawing::ArrowHead(Pt tip, double k, double length, ArrowHeadSide side, ArrowHeadForm form) const {
    const Pt t = At(tip);
    DrawArrowHead(t.x, t.y, k, Length(length), side, form);
}

// --------------------------------------------------------------- device words
// X and Y kept out of line: every word of a drawing places its entries
// through them, and their bodies copied into each word would only make the
// program larger.
[[gnu::noinline]] double Drawing::X(int i) const {
    // The sideways offset is in design units and must be added before scaling, while shift_ is in
    // device pixels and must be added after it. At a scale of 1.5, an entry at 10.3 laid off by 20
    // comes to 45.45 in DesignUnits and to 45 in CentredMarks, plus the shift in either case.
    const double x = xs_[i] + laidOffAcross_;
    return (units_ == DesignUnits ? Sx(x) : DevX(x)) + shift_.x;
}

[[gnu::noinline]] double Drawing::Y(int i) const {
    return (units_ == DesignUnits ? Sy(ys_[i]) : DevY(ys_[i])) + shift_.y;
}

Pt Drawing::At(int i) const { return {X(i), Y(i)}; }

// Repeats for free points the arithmetic of X and Y, so a change to one must be made in the other,
// or lines between free points will miss the entries they should meet. The casts are there because
// braces refuse a narrowing conversion from int to double.
Pt Drawing::At(Pt design) const {
    const Pt p = {design.x + laidOffAcross_, design.y};
    const Pt d = units_ == DesignUnits ? Dev(p) : Pt{static_cast<double>(DevX(p.x)), static_cast<double>(DevY(p.y))};
    return {d.x + shift_.x, d.y + shift_.y};
}

// The shift is already included when the point is cut to a pixel, so a fractional shift can change
// which pixel is chosen.
POINT Drawing::PixelPoint(Pt p) const { return ::PixelPoint(At(p)); }

// ---------------------------------- distances, and entries found in two views

double Distance(const Drawing& view, int i, int j) {
    // Uses the two coordinates this view shows, so it gives the length of the projection, not the
    // length in space. Entries at (0, 0) and (3, 4) are 5 apart.
    const Pt a = view.Stored(i), b = view.Stored(j);
    return std::hypot(b.x - a.x, b.y - a.y);
}

void MeetInBothViews(const Drawing& crossIn, const Drawing& other, int into, LineThrough first, LineThrough second,
                     LineThrough onLine) {
    const Pt a = crossIn.Stored(first.point), b = crossIn.Stored(second.point);
    crossIn.Set(into, Meet(a, first.slope, b, second.slope));
    // Reads the x that the line above has just stored, which works because both views share the x
    // array; the order cannot be swapped. Lines through (0, 0) with slope 1 and (10, 0) with slope
    // -1 cross at (5, 5); a line through (0, 20) with slope 0.5 then gives y = 22.5 in the other
    // view. onLine.point must not be `into`, whose x has been overwritten by now.
    other.PointAtX(into, onLine.point, onLine.slope, other.Stored(into).x);
}

// ---------------------------------------------- lines and names across views
void TwoViewLink(const Drawing& from, const Drawing& to, int i) { DrawLine(from.At(i), to.At(i)); }

void TwoViewLink(Pen pen, const Drawing& from, const Drawing& to, int i) { DrawLine(pen, from.At(i), to.At(i)); }

void MongeLink(const Drawing& plan, const Drawing& front, int i, double x3) {
    const Pt p = plan.Stored(i), f = front.Stored(i);
    // With the plan entry at (40, 90), the front entry at (40, 30) and x3 = 120, the path runs
    // (40, 90), (120, 90), (120, 30), (40, 30). Each corner is placed by the view whose height it
    // takes, so each view's own offset and shift apply.
    DrawPath({plan.At(i), plan.At(Pt{x3, p.y}), front.At(Pt{x3, f.y}), front.At(i)});
}

void TraceLabel(const Drawing& view, int i, const TracePieces& name, double textH, double signH, double subH) {
    const Pt at = view.At(i);
    DrawTracePieces(at.x, at.y, name, textH, signH, subH);
}

void TraceLabel(const Drawing& view, Pt at, const TracePieces& name, double textH, double signH, double subH) {
    const Pt device = view.At(at);
    DrawTracePieces(device.x, device.y, name, textH, signH, subH);
}

namespace {
// A trace's name in brackets about its device point p.
void TraceInBracketsAt(Pt p, const TraceInBrackets& trace, double textH, double signH, double subH) {
    const SetFont name = LabelRunFont(textH, Times, Italic), index = LabelRunFont(subH, Times, Regular),
                  plane = LabelRunFont(signH, Symbol, Regular);
    // The offset moves the start of the whole label, so the runs keep their spacing from one
    // another whatever dx and dy are.
    const Pt at = MovedBy(p, trace.dx, trace.dy);
    PrintSetLabel(DevicePoint{at.x, at.y}, {{name, 0, trace.letter},
                                            {name, 1.5, trace.primes},
                                            {index, 1, "0", trace.indexDy},
                                            {name, 2, "("},
                                            {plane, 1, trace.plane, trace.planeDy},
                                            {name, 1, ")"}});
}
}  // namespace

void TraceLabel(const Drawing& view, int i, const TraceInBrackets& trace, double textH, double signH, double subH) {
    TraceInBracketsAt(view.At(i), trace, textH, signH, subH);
}

void TraceLabel(const Drawing& view, Pt at, const TraceInBrackets& trace, double textH, double signH, double subH) {
    TraceInBracketsAt(view.At(at), trace, textH, signH, subH);
}

// ----------------------------------------------------------- faces of a solid
void FilledFaces(FillColour colour, std::initializer_list<ViewFace> faces) {
    // The brush has to be in its slot before TemporaryBrush is selected. One brush serves all the
    // faces, which are filled in list order, so a later face covers an earlier one where they
    // overlap.
    GdiSlots[10] = CreateSolidBrush(colour.Platform());
    Select(TemporaryBrush);
    for (const ViewFace& face : faces) face.view.Polygon(face.corners);
    // Must come before the deletion: GDI does not delete a brush that is still selected into a
    // device context.
    Select(ColorBrush(White));
    DeleteSlot(TemporaryBrush);
}
