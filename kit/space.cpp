/*
 * Draws figures given in design units on the screen. A point, a table index or a point with an
 * offset first becomes a device place through the view's At and OnDevice, and the drawing words
 * then pass that place to the free routines that draw it. Moves given in pixels are added after
 * this step, so the scale does not touch them. Many words that take a pen or brush select it,
 * leave it selected and go on to their form without one; a few put the former selection back
 * through SelectionKept. Words that write text must select a font, measure while it is in force,
 * then release it.
 */
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <algorithm>
#include <concepts>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "kit/curves.h"
#include "kit/page_ink.h"
#include "kit/set_label.h"
#include "kit/drafting.h"
#include "kit/right_triangle.h"
#include "kit/shading.h"
#include "kit/signs.h"
#include "kit/solvers.h"
#include "kit/surface.h"
#include "kit/text_page.h"

namespace {
// The device routines of kit/drawing.h still take their device points as
// Pt: a device point handed to them.
Pt Handed(DevicePoint p) { return {p.x, p.y}; }

// The polyline through device corners in order, in the pen in force: a
// line from the first to the second, then on to each next.
void PathThrough(const std::vector<Pt>& corners) {
    // One corner makes no line, and an empty list has no corners[0] to read, so both draw nothing.
    if (corners.size() < 2) return;
    DrawLine(corners[0], corners[1]);
    // PathTo goes on from where the last line ended, so the DrawLine above has to come first; with
    // exactly two corners this loop does not run.
    for (std::size_t k = 2; k < corners.size(); ++k) ::PathTo(corners[k]);
}

// A corner sampled on the device, kept in design units.
[[gnu::noinline]] SampledPoint Sampled(POINT p) { return SampledPoint({DesignX(p.x), DesignY(p.y)}); }
// A turn in degrees in the unit the platform's fonts take it, tenths of a
// degree.
int TenthsOfDegree(double degrees) { return static_cast<int>(std::lround(degrees * 10)); }

// The pen and brush in force when it is made, selected again when it goes:
// a word that draws in a pen or brush of its own and leaves the caller's in
// force.
class SelectionKept {
public:
    // SelectObject hands back the object it replaces, so a stock pen and brush are selected for a
    // moment just to learn which ones were in force.
    [[gnu::noinline]] SelectionKept()
        : pen_(SelectObject(ScreenDC, GetStockObject(NULL_PEN))),
          brush_(SelectObject(ScreenDC, GetStockObject(NULL_BRUSH))) {
        // Without this the null pen and brush would stay selected, and whatever is drawn next
        // would have neither outline nor filling.
        Restore();
    }
    [[gnu::noinline]] ~SelectionKept() { Restore(); }
    // A copy would put the same pen and brush back a second time, at its own end, and so undo a
    // selection made in between.
    SelectionKept(const SelectionKept&) = delete;
    SelectionKept& operator=(const SelectionKept&) = delete;

private:
    void Restore() const {
        SelectObject(ScreenDC, pen_);
        SelectObject(ScreenDC, brush_);
    }
    // The handles are borrowed: nothing here deletes them, so the pen and brush have to outlive
    // this object.
    HGDIOBJ pen_, brush_;
};

// A sampled corner back at its whole pixel.
[[gnu::noinline]] POINT PixelOf(SampledPoint p) {
    // The way through design units can bring pixel 100 back as 99.9999; lround still gives 100,
    // where the cast alone would give 99.
    return {static_cast<int>(std::lround(Sx(p.at.x))), static_cast<int>(std::lround(Sy(p.at.y)))};
}
// A sampled corner at its whole pixel, wherever the view is moved.
DevicePoint SampleOnDevice(Pt sampled) {
    // No view takes part here, only the window's own scale, which is why a moved view leaves the
    // sample where it was.
    const POINT p = PixelOf(SampledPoint(sampled));
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}
}  // namespace

// The device places of a view's points for the words that keep to the
// screen (kit/fixed_on_screen.h), which the view befriends through this.
struct FixedOnScreen {
    static DevicePoint OnDevice(const View& view, Pt p) { return view.OnDevice(p); }
    static Pt At(const View& view, Pt p) { return view.At(p); }
    static View MovedOnDevice(const View& view, ScreenOffset move) { return view.MovedOnDevice(move.dx, move.dy); }
};

DevicePoint View::OnDevice(int i) const {
    // At already answers in device pixels. The separate type DevicePoint keeps such a place from
    // being taken for a design point and scaled a second time.
    const Pt p = At(i);
    return {p.x, p.y};
}

DevicePoint View::OnDevice(Pt p) const {
    const Pt d = At(p);
    return {d.x, d.y};
}

void View::Dot(Pt p, double r) const { ::Dot(Handed(OnDevice(p)), r); }

void View::Dot(int i, Colour colour, double r) const { DotInColour(OnDevice(i), colour, r); }

void View::Polygon(Pen pen, Brush brush, std::initializer_list<Pt> corners) const {
    Select(pen);
    // NoBrush means that the brush in force stays, so the polygon is filled with whatever the
    // caller selected last.
    if (brush != NoBrush) Select(brush);
    Polygon(corners);
}

void View::Rectangle(Pen pen, Brush brush, Pt a, Pt b) const {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    Rectangle(a, b);
}

void View::Circle(Pen pen, Pt centre, double r) const {
    Select(pen);
    Circle(centre, r);
}
void View::Ellipse(Pen pen, Pt centre, double rx, double ry) const {
    Select(pen);
    Ellipse(centre, rx, ry);
}
void View::Arc(Pen pen, Pt centre, double r, Pt from, Pt to) const {
    Select(pen);
    Arc(centre, r, from, to);
}
void View::Arc(Pen pen, Pt centre, double rx, double ry, Pt from, Pt to) const {
    Select(pen);
    Arc(centre, rx, ry, from, to);
}
void View::Arc(Pen pen, Pt centre, double r, double k1, double k2, ArcEnds ends) const {
    Select(pen);
    Arc(centre, r, k1, k2, ends);
}

void View::Polygon(Pen pen, Brush brush, PointFamily corners) const {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    std::vector<POINT> pixels(static_cast<std::size_t>(corners.count));
    for (int k = 0; k < corners.count; ++k) pixels[static_cast<std::size_t>(k)] = ::PixelPoint(At(corners(k)));
    DrawPolygon(pixels);
}

void View::Polygon(const Pt* corners, int n, PolygonOutline outline) const {
    std::vector<POINT> pixels;
    for (int i = 0; i < n; ++i) pixels.push_back(::PixelPoint(At(corners[i])));
    // Both cases use the same whole-pixel corners, so a filled shape and an outlined one with
    // equal corners cover each other exactly at their corners.
    if (outline == PolygonOutline::Drawn) DrawPolygon(pixels);
    else FillPointPath(pixels);
}

void View::PathTo(int i) const { ::PathTo(Handed(OnDevice(i))); }
void View::PathTo(Pt p) const { ::PathTo(Handed(OnDevice(p))); }

void View::Tick(int i, double dx1, double dy1, double dx2, double dy2) const {
    ::Tick(Handed(OnDevice(i)), dx1, dy1, dx2, dy2);
}
void View::Tick(Pt p, double dx1, double dy1, double dx2, double dy2) const {
    ::Tick(Handed(OnDevice(p)), dx1, dy1, dx2, dy2);
}

void View::LabelBar(int i, double dx1, double dx2, double dy) const { ::LabelBar(Handed(OnDevice(i)), dx1, dx2, dy); }
void View::LabelBar(Pt p, double dx1, double dx2, double dy) const { ::LabelBar(Handed(OnDevice(p)), dx1, dx2, dy); }

void View::WhiteBox(Pt a, Pt b) const { WhiteRectPx(Handed(OnDevice(a)), Handed(OnDevice(b))); }


void View::RightAngleSign(const RightAngleCorners& corners, double dotR, Pen pen, Brush brush) const {
    // The radius is scaled by Length here and nowhere after: the routine called takes a
    // ScreenLength as it stands.
    RightAngleSignFixedOnScreen(*this, corners, ScreenLength{Length(dotR)}, pen, brush);
}

void RightAngleSignFixedOnScreen(const View& view, const RightAngleCorners& corners, ScreenLength dotR, Pen pen,
                                 Brush brush) {
    // The four corners go through the view and follow its moves, while dotR is used without
    // scaling.
    const auto at = [&view](Pt p) { return Handed(FixedOnScreen::OnDevice(view, p)); };
    ::RightAngleSign({at(corners.from), at(corners.corner), at(corners.to), at(corners.dot)}, dotR.length, pen, brush);
}


void ArrowHeadFixedOnScreen(const View& view, Pt tail, Pt tip, ScreenLength length, View::ArrowHeadSide side,
                            View::ArrowHeadForm form) {
    const DevicePoint t = FixedOnScreen::OnDevice(view, tip), from = FixedOnScreen::OnDevice(view, tail);
    // The slope is taken between the device places, not the design points, because different
    // scales across and down would change it. An arrow that stands plumb has a run of 0, so the
    // division is left to Quotient.
    DrawArrowHead(t.x, t.y, Quotient(t.y - from.y, t.x - from.x), length.length, side, form);
}

void View::FilledTiltedEllipse(int i, double a, double b, double k, int n) const {
    const DevicePoint c = OnDevice(i);
    // The radii are scaled before the outline is found, so the samples are computed on the shape
    // as it stands on the device.
    const Pt radii = Radii(a, b);
    FillPointPath(EllipsePoints(c.x, c.y, radii.x, radii.y, k, n));
}

void View::Line(Pen pattern, double width, int i, int j) const {
    // This must be made before the temporary pen is selected, or it would keep that pen instead of
    // the caller's. It goes at the end of the block, after ReleaseTempPen, and so has the last
    // word on the selection.
    const SelectionKept kept;
    // The width comes in design units and is turned into pixels here, so the pen grows with the
    // window.
    SelectTempPenLike(SecondTemporaryPen, pattern, PixelLength(width));
    Line(i, j);
    ReleaseTempPen(SecondTemporaryPen, pattern);
}

void View::Path(const Pt* points, int n) const {
    std::vector<POINT> pixels;
    for (int k = 0; k < n; ++k) pixels.push_back(::PixelPoint(At(points[k])));
    DrawPointPath(pixels);
}

void View::Path(PointFamily points) const {
    std::vector<POINT> pixels;
    for (int i : points) pixels.push_back(::PixelPoint(At(i)));
    DrawPointPath(pixels);
}

void View::FilledFace(FillColour colour, std::initializer_list<Pt> corners, std::optional<FillColour> edge) const {
    std::vector<POINT> pixels;
    for (const Pt& p : corners) pixels.push_back(::PixelPoint(At(p)));
    if (edge) DrawPolygonInColours(edge->Platform(), colour.Platform(), pixels.data(), static_cast<int>(pixels.size()));
    else {
        const SelectionKept kept;
        FilledFaces(colour.Platform(), pixels.data(), {0}, static_cast<int>(pixels.size()));
    }
}

void View::FilledFace(FillColour colour, std::initializer_list<int> corners) const {
    const SelectionKept kept;
    ::FilledFaces(colour, {{*this, corners}});
}

void View::WhiteBox(int i, const BoxSides& sides) const {
    // The four sides are moves from the point's device place, not coordinates of their own, so the
    // box goes with the point when the view is moved.
    const Pt p = Handed(OnDevice(i));
    WhiteRectPx(MovedBy(p, sides.left, sides.top), MovedBy(p, sides.right, sides.bottom));
}

void View::WhiteBox(Pen edge, int i, const BoxSides& sides) const {
    const Pt p = Handed(OnDevice(i));
    WhiteRectPx(edge, MovedBy(p, sides.left, sides.top), MovedBy(p, sides.right, sides.bottom));
}

View View::MovedOnDevice(double dx, double dy) const {
    // The move is made on a copy: this view keeps its place, and both can be drawn in side by
    // side.
    View moved(*this);
    moved.MoveOnDevice(dx, dy);
    return moved;
}

View MovedOnScreen(const View& view, ScreenOffset move) { return FixedOnScreen::MovedOnDevice(view, move); }

// Pixels() is already a device distance, so it goes to MovedOnDevice without scaling; the 0 keeps
// the height of the view unchanged.
View View::ShiftedWithPage(const Banded& shift) const { return MovedOnDevice(shift.Pixels(), 0); }
// TextShiftX is read at the moment of the call. A view made before a later ShiftTextPagesAcross
// keeps the old shift and has to be made again to follow the pages.
View View::ShiftedWithTextPages() const { return MovedOnDevice(static_cast<double>(TextShiftX), 0); }
View View::ShiftedWithTextPages(const Banded& more) const { return MovedOnDevice(TextShiftX + more.Pixels(), 0); }

// ---- curves through sampled points, labels with bars, texts at points

void View::TiltedEllipse(int i, double a, double b, double k, int n) const {
    const DevicePoint c = OnDevice(i);
    const Pt radii = Radii(a, b);
    DrawPointPath(EllipsePoints(c.x, c.y, radii.x, radii.y, k, n));
}

// ----------------------------------- arcs boxed by a rule, tilted outlines
void View::Arc(Pt centre, double rx, double ry, Pt from, Pt to, BoxCut) const {
    DrawArc(CurveBox::AboutDesign(centre, rx, ry), Handed(OnDevice(from)), Handed(OnDevice(to)));
}

void View::Arc(Pt centre, double rx, double ry, const OffsetPoint& from, const OffsetPoint& to) const {
    // AboutDevice takes a centre and radii already on the device, so both are converted here
    // first.
    const Pt radii = Radii(rx, ry);
    DrawArc(CurveBox::AboutDevice(At(centre), radii.x, radii.y), Handed(OnDevice(from)), Handed(OnDevice(to)));
}

// BoxCut carries no data into the body; it only picks this overload, which hands CurveBox the
// design centre and radii, where the form above hands it device ones.
void View::Arc(Pt centre, double rx, double ry, const OffsetPoint& from, const OffsetPoint& to, BoxCut) const {
    DrawArc(CurveBox::AboutDesign(centre, rx, ry), Handed(OnDevice(from)), Handed(OnDevice(to)));
}

void View::Chord(Pt centre, double rx, double ry, Pt from, Pt to, BoxCut) const {
    DrawChord(CurveBox::AboutDesign(centre, rx, ry), Handed(OnDevice(from)), Handed(OnDevice(to)));
}

void View::Pie(Pt centre, double r, Pt from, Pt to, BoxCut) const {
    DrawPie(CurveBox::AboutDesign(centre, r, r), Handed(OnDevice(from)), Handed(OnDevice(to)));
}

void View::FilledEllipse(Pt centre, double rx, double ry, BoxCut) const {
    DrawEllipse(CurveBox::AboutDesign(centre, rx, ry));
}

void View::TiltedEllipse(Pt centre, double a, double b, double k, int n) const {
    const DevicePoint c = OnDevice(centre);
    const Pt radii = Radii(a, b);
    DrawPointPath(EllipsePoints(c.x, c.y, radii.x, radii.y, k, n));
}

void View::LabelBar(double h, FontFace face, FontStyle style, Colour colour, Pt at, double dx, double dy,
                    const char* text) const {
    // The bar at the end selects a pen of its own, and this gives the caller's pen back when the
    // word is done.
    const SelectionKept kept;
    const COLORREF before = SetTextColor(ScreenDC, PlatformColour(colour));
    const Pt place = ShiftedBy(Handed(OnDevice(at)), dx, dy);
    LabelFont(h, face, style);
    ::TextAt(static_cast<int>(place.x), static_cast<int>(place.y), text);
    // The width has to be measured while the label's font is still selected, since after
    // ReleaseFont the measure would be that of another font.
    const SIZE size = TextExtent(text);
    ReleaseFont();
    // The text colour goes back before the bar is drawn, as the bar takes its colour from the pen
    // and not from the text colour.
    SetTextColor(ScreenDC, before);
    Select(ThinPen(colour));
    // The bar lies at the height at which the text was placed and is as long as the text: with
    // place.x at 40 and a width of 25 it runs from 40 to 65.
    DrawLine(place.x, place.y, place.x + size.cx, place.y);
}

void View::SetLabelAbout(Pt at, double dx, double dy, std::initializer_list<SetRun> runs) const {
    SetLabelAbout(OffsetPoint(at, dx, dy), runs);
}

void View::SetLabelAbout(const OffsetPoint& place, std::initializer_list<SetRun> runs) const {
    // The span only looks into the list's storage, which lives until this call is over, so the
    // runs need no copy.
    SetLabelAbout(place, std::span(runs.begin(), runs.size()));
}

void View::SetLabelAbout(const OffsetPoint& place, std::span<const SetRun> runs) const {
    PrintSetLabel(OnDevice(place), runs, this);
}

// Only the column is wanted; the 0 merely completes the point.
double DesignXColumn(const View& view, double x) { return FixedOnScreen::OnDevice(view, {x, 0}).x; }

void View::PrintText(const PageFont& font, Pt at, const char* text) const {
    const DevicePoint p = OnDevice(at);
    ::PrintPiece(font, p.x, p.y, text);
}

// ---------------- window edges, signs, curves and texts at design points

void View::DiameterSign(Pt centre, double r, Pt halfStroke) const {
    Circle(centre, r);
    // The stroke reaches equally far to both sides: a centre at (10, 10) and a halfStroke of (3,
    // -4) give a line from (7, 14) to (13, 6).
    Line(centre - halfStroke, centre + halfStroke);
}

void View::Bezier(const Pt* corners, int n) const {
    std::vector<POINT> pixels;
    for (int i = 0; i < n; ++i) pixels.push_back(::PixelPoint(At(corners[i])));
    DrawBezier(pixels.data(), n);
}

void View::TriangleSign(Pt at, double size) const { DrawTriangleSign(::PixelPoint(At(at)), Length(size)); }

void View::TiltedEllipseCorners(Pt centre, double a, double b, double k, int n, SampledPoint* into) const {
    // The caller's array needs room for as many samples as the vector form returns; the number
    // written is not reported back.
    for (const SampledPoint& p : TiltedEllipseCorners(centre, a, b, k, n)) *into++ = p;
}

std::vector<SampledPoint> View::TiltedEllipseCorners(Pt centre, double a, double b, double k, int n) const {
    const DevicePoint c = OnDevice(centre);
    const Pt radii = Radii(a, b);
    const std::vector<POINT> pixels = EllipsePoints(c.x, c.y, radii.x, radii.y, k, n);
    std::vector<SampledPoint> corners(pixels.size());
    // The corners are found as pixels and kept in design units, so that PixelOf can bring each of
    // them back to the very pixel of the outline. Lines drawn to them later then meet the curve.
    for (std::size_t i = 0; i < pixels.size(); ++i) corners[i] = Sampled(pixels[i]);
    return corners;
}

void View::Path(const SampledPoint* corners, int n) const {
    // Besides leaving out a path with no line in it, this keeps a negative n from becoming a huge
    // size in the cast below.
    if (n < 2) return;
    std::vector<POINT> pixels(static_cast<std::size_t>(n));
    // The samples were taken from device places and already hold the view's move, so they go
    // through PixelOf and not through At, which would add the move again.
    for (int k = 0; k < n; ++k) pixels[k] = PixelOf(corners[k]);
    DrawPointPath(pixels);
}

// The free end is placed by this view, while the sampled end stays at its own pixel even if this
// view has been moved since.
void View::Line(Pt from, SampledPoint corner) const { DrawLine(Handed(OnDevice(from)), PixelPt(PixelOf(corner))); }
void View::Line(SampledPoint corner, Pt to) const { DrawLine(PixelPt(PixelOf(corner)), Handed(OnDevice(to))); }

[[gnu::noinline]] DevicePoint View::OnDevice(Pt p, MarkOnCurve place) const {
    DevicePoint c = OnDevice(p);
    // Just one coordinate is cut to a whole pixel and the other keeps its fraction: (12.7, 30.4)
    // becomes (12, 30.4) for Plumb and (12.7, 30) otherwise.
    if (place == MarkOnCurve::Plumb) c.x = Trunc(c.x);
    else c.y = Trunc(c.y);
    return c;
}

// ------------------------------------------------------------ nudged views


void FillClipRegion() { DrawRectangle(0, 0, ScreenWidth, ScreenHeight); }

// The height and the shift are cut to whole pixels one by one and then added: 10.6 and 5.6 give 10
// + 5 = 15, where cutting their sum of 16.2 would give 16.
void RuleUnderShiftedPage(Pen pen, double x, double y, double shiftY) {
    ::LineToRightEdge(pen, {Sx(x), static_cast<double>(Trunc(Sy(y))) + Trunc(Sy(shiftY))});
}

void View::Dot(Pt p, Colour colour, double r) const { DotInColour(OnDevice(p), colour, r); }

void View::DotInColour(DevicePoint at, Colour colour, double r) const {
    ::Dots(ThinPen(colour), ColorBrush(colour), {Handed(at)}, r);
}

void View::ShadedDisc(Pt centre, double r, Colour lit) const {
    const COLORREF c = PlatformColour(lit);
    // The colour is split into its three bytes so that both forms end in the same shading by Tint.
    ShadedDisc(centre, r, Tint{GetRValue(c), GetGValue(c), GetBValue(c)});
}

void View::ShadedDisc(Pt centre, double r, Tint lit) const {
    const POINT c = ::PixelPoint(At(centre));
    ShadeDiskPixels(c.x, c.y, Trunc(Length(r)), lit.r, lit.g, lit.b);
}

void View::TiltedEllipse(Pt centre, double a, double b, double k, int n, int first, int count) const {
    const DevicePoint c = OnDevice(centre);
    const Pt radii = Radii(a, b);
    // The whole outline is sampled even when only a part is drawn, so the part falls on the same
    // pixels as the full ellipse with the same n.
    const std::vector<POINT> corners = EllipsePoints(c.x, c.y, radii.x, radii.y, k, n);
    // A run that does not fit is left out as a whole, not shortened: of 41 samples, first 10 with
    // count 31 is drawn and count 32 is not.
    if (first < 0 || count < 0 || first + count > static_cast<int>(corners.size())) return;
    DrawPointPath(corners.data() + first, count);
}

void LineBetweenViews(const View& fromView, int i, const View& toView, int j) {
    // Each index is looked up in its own view's table, so i and j need not name the same point.
    DrawLine(Handed(fromView.OnDevice(i)), Handed(toView.OnDevice(j)));
}

void LineBetweenViews(Pen pen, const View& fromView, int i, const View& toView, int j) {
    DrawLine(pen, Handed(fromView.OnDevice(i)), Handed(toView.OnDevice(j)));
}

void LineBetweenViews(Pen pen, const View& fromView, Pt a, const View& toView, Pt b) {
    DrawLine(pen, Handed(fromView.OnDevice(a)), Handed(toView.OnDevice(b)));
}

// Remembers which pixels of one column have the given colour, so that GiveBack can paint them
// again. The call belongs before anything is drawn over the column, because the colours are read
// from the screen as it is now.
void ShadeUnderLink::Note(const View& from, const View& to, int i, COLORREF colour) {
    // A new note replaces the last one; rows noted earlier and not yet given back are forgotten.
    rows_.clear();
    colour_ = colour;
    const DevicePoint a = from.OnDevice(i), b = to.OnDevice(i);
    // The column comes from the first view's point alone, so the link is taken to be plumb, with
    // the second point straight above or below.
    column_ = Trunc(a.x);
    // Either view may have the higher point, so the two heights are put in order; both end rows
    // belong to the run.
    const int top = std::min(Trunc(a.y), Trunc(b.y)), bottom = std::max(Trunc(a.y), Trunc(b.y));
    // The mask drops the top byte of the pixel that was read. The colour it is compared with is
    // not masked, so it must have a top byte of zero to match at all.
    for (int y = top; y <= bottom; ++y)
        if ((PixelColour(column_, y) & 0xFFFFFF) == colour) rows_.push_back(y);
}

void ShadeUnderLink::GiveBack() {
    // Only the noted rows are painted, so pixels that had another colour before are left alone.
    for (int y : rows_) PaintPixel(column_, y, colour_);
    // With the rows cleared, a second call paints nothing.
    rows_.clear();
}


// The turn is given in degrees and handed on in tenths: 22.5 becomes 225 and -30 becomes -300.
void View::TurnedLabel(double h, FontFace face, FontStyle style, double degrees, Pt at, double dx, double dy,
                       const char* text) const {
    ::TurnedLabel(h, face, style, TenthsOfDegree(degrees), Handed(OnDevice(at)), dx, dy, text);
}


void View::PerpSign(Pt at, double size) const {
    const DevicePoint p = OnDevice(at);
    DrawPerpSign(p.x, p.y, Length(size));
}


void View::DeltaLabel(Pt at, const char* letter, double h) const { ::DeltaLabel(Handed(OnDevice(at)), letter, h); }

void View::IndexedNames(double h, double ih, Pt at, double dx, double dy, std::initializer_list<IndexedName> names,
                        double drop, double gap) const {
    // The names are set one after another from this place, which the loop carries along the line.
    Pt place = ShiftedBy(Handed(OnDevice(at)), dx, dy);
    for (const IndexedName& n : names) {
        LabelFont(h, Times, Italic);
        ::Label(place.x, place.y, 0, 0, n.name);
        // The name's width decides where its index begins, so it is measured before its font is
        // released.
        const SIZE nameSize = TextExtent(n.name);
        ReleaseFont();
        LabelFont(ih, Times, Regular);
        // The index starts where the name ends: a name at 100 that is 12 wide puts its index at
        // 112. The drop lowers the index only.
        const Pt indexPlace = ShiftedBy({place.x + nameSize.cx, place.y}, 0, drop);
        // A name without an index has an empty string here and not a null pointer, as the first
        // character is read at once.
        if (*n.index != '\0') ::Label(indexPlace.x, indexPlace.y, 0, 0, n.index);
        const SIZE indexSize = TextExtent(n.index);
        ReleaseFont();
        // The next name starts after the index and the gap: an index at 112 that is 5 wide gives
        // 117, and the gap comes on top. The height is taken from place and not from indexPlace,
        // or each name would stand lower than the last by one more drop.
        place = ShiftedBy({indexPlace.x + indexSize.cx, place.y}, gap, 0);
    }
}


void View::Path(const Pt* points, int n, SymmetricHalf mirror) const {
    // A single point would make no line, and n of 0 would give a run from 0 to -1, so neither is
    // passed on.
    if (n > 1) Path(points, 0, n - 1, RunStart::AtFirst, mirror);
}


void ClipToPolygonMovedOnScreen(const View& view, std::initializer_list<PointMovedOnScreen> corners) {
    // Every corner has its own move in pixels, added after the view has placed the point, so the
    // moves do not grow with the window.
    std::vector<Pt> moved;
    for (const PointMovedOnScreen& c : corners)
        moved.push_back(MovedByPixels(Handed(FixedOnScreen::OnDevice(view, c.at)), c.move.dx, c.move.dy));
    ::ClipToPolygon(moved.data(), static_cast<int>(moved.size()));
}

void View::LabelsClearOfInk(Pt at, const FontLabel* labels, int n, InkRoom room) const {
    if (n < 1) return;
    // The first label keeps its place and is written too; the others are shifted together to clear
    // its ink. A label alone has nothing to clear and is written below as it stands.
    if (n > 1) return SetClearOfInk(at, labels[0], labels + 1, n - 1, room, true);
    const FontLabel& l = labels[0];
    ::Labels(l.h, l.face, l.style, {LabelNear(At(at), l.at.x, l.at.y, l.text)});
}

void View::LabelsClearOfInk(Pt at, const FontLabel& before, const FontLabel& label, InkRoom room) const {
    // The label in before is only measured here, not written: the caller writes it, and the new
    // label keeps clear of where its ink would be.
    SetClearOfInk(at, before, &label, 1, room, false);
}

void View::SetClearOfInk(Pt at, const FontLabel& before, const FontLabel* after, int n, InkRoom room,
                         bool writeBefore) const {
    const Pt p = At(at);
    // Where a label's cell is written across: the point plus its offset,
    // truncated as a label's place is.
    const auto writtenX = [&p](const FontLabel& l) { return Trunc(p.x + l.at.x * Sx()); };
    const PageFont beforeFont = LabelPageFont(before.h, before.face, before.style);
    // The width of a word space is the difference between two ink ends: "n n" and "nn" have the
    // same letters, so what the letters take up cancels and only the space remains. Otherwise the
    // room is a design length and is scaled.
    const double gap = room.wordSpace ? TextInk(beforeFont, 0, "n n").right - TextInk(beforeFont, 0, "nn").right
                                      : Length(room.units);
    // Ink is measured and not the text cell, since slanted or narrow letters can end before or
    // beyond their cell.
    const double beforeInk = TextInk(beforeFont, writtenX(before), before.text).right;
    const double afterInk =
        TextInk(LabelPageFont(after[0].h, after[0].face, after[0].style), writtenX(after[0]), after[0].text).left;
    if (writeBefore)
        ::Labels(before.h, before.face, before.style, {LabelNear(p, before.at.x, before.at.y, before.text)});
    // Whole pixels, so that every label after the first keeps its place to
    // the others and no ink comes nearer than the room.
    const double move = std::ceil(std::max(0.0, beforeInk + gap - afterInk));
    // If the ink before ends at 50.2, the gap is 4 and the ink after starts at 51, the shift is
    // 3.2 and rounds up to 4. Ink that starts at 60 is already clear, and the shift is 0, never to
    // the left. Only after[0] was measured; the rest take the same shift.
    for (int k = 0; k < n; ++k) {
        const FontLabel& l = after[k];
        ::Labels(l.h, l.face, l.style, {LabelNear({p.x + move, p.y}, l.at.x, l.at.y, l.text)});
    }
}

void View::TurnedLabel(double h, FontFace face, FontStyle style, double degrees, int i, double dx, double dy,
                       const char* text) const {
    ::TurnedLabel(h, face, style, TenthsOfDegree(degrees), Handed(OnDevice(i)), dx, dy, text);
}


void ArcFixedOnScreen(const View& view, Pt centre, ScreenLength r, double k1, double k2, ArcEnds ends) {
    const DevicePoint c = FixedOnScreen::OnDevice(view, centre);
    // The centre follows the view, but the radius goes in as pixels and stays the same size at
    // every scale.
    DrawCircleArcBetweenSlopes(c.x, c.y, r.length, k1, k2, ends);
}


void View::PathFrom(Pt p) const { ::PathFrom(Handed(OnDevice(p))); }

void View::Line(WindowPoint from, WindowPoint to) const {
    const auto onDevice = [this](const WindowPoint& p) {
        // The fraction finds a place in the window and the offset is added as the view places it:
        // half of a window 800 wide, with an offset that lands at 20, gives 420.
        const DevicePoint o = OnDevice(p.offset);
        return Pt{p.fraction.x * ScreenWidth + o.x, p.fraction.y * ScreenHeight + o.y};
    };
    DrawLine(onDevice(from), onDevice(to));
}

void View::HatchLines(Pt a, Pt b, double spacing, int sense, double reachX) const {
    const double reach = Length(reachX);
    const DevicePoint from = OnDevice(a), to = OnDevice(b);
    // The lines are counted in pixels, starting with the one from a to b itself: a step of 7
    // within a reach of 20 draws at 0, 7 and 14. The sense of 1 or -1 sends them right or left.
    for (int i = 0; i <= reach;) {
        DrawLine({from.x + sense * i, from.y}, {to.x + sense * i, to.y});
        const int next = i + PixelLength(spacing);
        // In a small window the spacing can come to 0 pixels, and next would then equal i for
        // ever; going on by one pixel at least makes the loop end.
        i = next > i ? next : i + 1;
    }
}


double View::LabelHeightFitting(double h, FontFace face, FontStyle style, double x, const char* text,
                                double right) const {
    return ::LabelHeightFitting(h, face, style, OnDevice(Pt{x, 0}).x, text, OnDevice(Pt{right, 0}).x);
}


void BarOverPageLetters(const PageDescription& page, const TextLine& line, double fontH, std::string_view letters) {
    const std::size_t at = std::string_view(line.text).find(letters), len = letters.size();
    const double x = Trunc(PageTextX(page, line.x, line.y)), y = Trunc(Sy(line.y));
    // The bar fits only if the line was written in this same font, as the widths below are
    // measured in it.
    SelectFont(0, fontH, Times, Regular);
    // Both ends are measured from the start of the line: for "ABC" in "angle ABC" the first
    // measure takes 6 characters and the second 9, and the bar spans the difference. Where the
    // letters occur more than once, the first place gets the bar.
    const SIZE head = TextExtent(line.text, static_cast<int>(at));
    const SIZE upTo = TextExtent(line.text, static_cast<int>(at + len));
    ReleaseFont();
    Select(ThinPen(Black));
    DrawLine(x + head.cx, y, x + upTo.cx, y);
}


void View::WhiteBox(Pt p, const BoxSides& sides) const {
    const Pt at = Handed(OnDevice(p));
    WhiteRectPx(MovedBy(at, sides.left, sides.top), MovedBy(at, sides.right, sides.bottom));
}

void View::Path(Pt at, std::initializer_list<Pt> offsets) const {
    const Pt p = Handed(OnDevice(at));
    std::vector<Pt> corners;
    // Every offset counts from the same point and not from the corner before: (0, 0), (3, 0), (3,
    // 4) are three places about it, not three steps.
    for (const Pt& o : offsets) corners.push_back(MovedBy(p, o.x, o.y));
    PathThrough(corners);
}

void View::Path(Pen pen, Pt at, std::initializer_list<Pt> offsets) const {
    Select(pen);
    Path(at, offsets);
}


Pt WholeDesignUnits(Pt p) { return {static_cast<double>(Trunc(p.x)), static_cast<double>(Trunc(p.y))}; }

void View::IndexedNames(double h, double ih, std::initializer_list<IndexedNameAt> names) const {
    // All names are written first and all indices after, so each of the two fonts is selected only
    // once, and an index lies on top of a name it touches.
    LabelFont(h, Times, Italic);
    for (const IndexedNameAt& n : names) {
        const DevicePoint p = OnDevice(n.at);
        ::Label(p.x, p.y, n.dx, n.dy, n.name);
    }
    ReleaseFont();
    LabelFont(ih, Times, Regular);
    for (const IndexedNameAt& n : names) {
        const DevicePoint p = OnDevice(n.at);
        // Here a name may go without an index by a null pointer as well as by an empty string; the
        // pointer is tested before it is read.
        if (n.index && *n.index) ::Label(p.x, p.y, n.ix, n.iy, n.index);
    }
    ReleaseFont();
}


void View::IndexedNames(double h, double ih, std::initializer_list<IndexedNameOf> names) const {
    // Two passes again, so that no name is written over an index.
    for (const IndexedNameOf& n : names) Labels(h, Times, Italic, {TableLabel{n.point, n.dx, n.dy, n.name}});
    for (const IndexedNameOf& n : names)
        if (n.index && *n.index) Labels(ih, Times, Regular, {TableLabel{n.point, n.ix, n.iy, n.index}});
}

void WhiteToBottomEdge(double x1, double y1, double x2, ScreenLength beyond) {
    // The pixels in beyond are added after x2 is scaled, so the margin stays equally wide in every
    // window.
    WhiteRectPx(Sx(x1), Sy(y1), Sx(x2) + beyond.length, ScreenHeight);
}

[[gnu::noinline]] DevicePoint View::MirroredSampleOf(Pt p, SymmetricHalf mirror) const {
    // The mirror image is built from the whole pixel at which the point itself is drawn, not from
    // its exact place, so the two halves of a curve match pixel for pixel.
    const POINT pixel = ::PixelPoint(At(p));
    // The line's position is put into both coordinates, so one call serves an upright and a level
    // line; each case below reads only the one it needs.
    const Pt axis = At(Pt{mirror.at, mirror.at});
    const auto reflected = [&mirror](int coordinate, double line) {
        // The plain image lies as far beyond the line as the pixel lies before it: with the line
        // at 100, pixel 130 goes to 2 * 100 - 130 = 70.
        return mirror.image == SymmetricHalf::OfDrawnSample ? MirroredPixel(coordinate, line) : 2 * line - coordinate;
    };
    // An upright line swaps left and right and keeps the row; otherwise above and below are
    // swapped and the column is kept. The lift is scaled and taken off the mirrored coordinate
    // only.
    if (mirror.line == SymmetricHalf::Upright)
        return {reflected(pixel.x, axis.x) - Sx(mirror.lift), static_cast<double>(pixel.y)};
    return {static_cast<double>(pixel.x), reflected(pixel.y, axis.y) - Sy(mirror.lift)};
}

void View::Path(const Pt* points, int first, int last, RunStart start) const {
    // A run may go backwards: with last below first the points are taken in falling order, and
    // both ends belong to the run.
    const int step = last >= first ? 1 : -1;
    int k = first;
    if (start == RunStart::AtFirst) {
        // A single point has no second one, and points[k + step] would lie outside the run.
        if (first == last) return;
        DrawLine(Handed(OnDevice(points[k])), Handed(OnDevice(points[k + step])));
        k += 2 * step;
    }
    for (; step > 0 ? k <= last : k >= last; k += step) ::PathTo(Handed(OnDevice(points[k])));
}

void View::Path(const Pt* points, int first, int last, RunStart start, SymmetricHalf mirror) const {
    // The walk is the same as in the run without a mirror, so a half and its image have the same
    // corners in the same order.
    const int step = last >= first ? 1 : -1;
    int k = first;
    if (start == RunStart::AtFirst) {
        if (first == last) return;
        DrawLine(Handed(MirroredSampleOf(points[k], mirror)), Handed(MirroredSampleOf(points[k + step], mirror)));
        k += 2 * step;
    }
    for (; step > 0 ? k <= last : k >= last; k += step) ::PathTo(Handed(MirroredSampleOf(points[k], mirror)));
}

Pt View::WhereDrawn(Pt p) const {
    const POINT pixel = ::PixelPoint(At(p));
    // DesignX and DesignY know nothing of the view, so in a moved view the answer includes the
    // move and says where the point is seen, in design units of the window.
    return {DesignX(pixel.x), DesignY(pixel.y)};
}

double DesignLengthOf(const View&, ScreenLength l) { return l.length / Sx(); }
// Heights have a scale of their own, so a length measured downwards has to use this one and not
// the one above.
double DesignHeightOf(const View&, ScreenLength l) { return l.length / Sy(); }
double WindowBottomOf(const View&) { return DesignY(ScreenHeight); }

Pt DesignOffsetOf(const View&, ScreenOffset o) { return {o.dx / Sx(), o.dy / Sy()}; }

Pt View::WhereDrawn(Pt p, SymmetricHalf mirror) const {
    const DevicePoint pixel = MirroredSampleOf(p, mirror);
    return {DesignX(pixel.x), DesignY(pixel.y)};
}

void View::Dots(std::initializer_list<Pt> points, double r, MarkOnCurve place, Pt offset) const {
    // Moving the origin gives the offset as a bare device distance. It is added after the point
    // has been cut to its pixel, so the cut depends on the point alone.
    const Pt shift = MovedBy({0, 0}, offset.x, offset.y);
    for (const Pt& p : points) {
        const DevicePoint c = OnDevice(p, place);
        ::Dot({c.x + shift.x, c.y + shift.y}, r);
    }
}

void View::PathFrom(int i) const { ::PathFrom(Handed(OnDevice(i))); }

void View::Labels(double h, FontFace face, FontStyle style, std::initializer_list<FreeLabel> labels,
                  SymmetricHalf mirror) const {
    LabelFont(h, face, style);
    for (const FreeLabel& l : labels) {
        // Only the place is mirrored. The offsets dx and dy go on unchanged, so they have to be
        // chosen for the side on which the label ends up.
        const DevicePoint p = MirroredSampleOf(l.at, mirror);
        ::Label(p.x, p.y, l.dx, l.dy, l.text);
    }
    ReleaseFont();
}

void View::LabelBar(Pt p, double dx1, double dx2, double dy, SymmetricHalf mirror) const {
    ::LabelBar(Handed(MirroredSampleOf(p, mirror)), dx1, dx2, dy);
}

void View::Labels(double h, FontFace face, FontStyle style, std::initializer_list<FreeLabel> labels,
                  MarkOnCurve place) const {
    LabelFont(h, face, style);
    for (const FreeLabel& l : labels) {
        const DevicePoint p = OnDevice(l.at, place);
        ::Label(p.x, p.y, l.dx, l.dy, l.text);
    }
    ReleaseFont();
}

void View::Line(Pt from, Pt to, SymmetricHalf mirror) const {
    // Only the second end is mirrored; given the same point twice, this joins a point to its own
    // image.
    DrawLine(Handed(OnDevice(from)), Handed(MirroredSampleOf(to, mirror)));
}


void View::Dot(Pt p, double r, SymmetricHalf mirror) const { ::Dot(Handed(MirroredSampleOf(p, mirror)), r); }

void View::Arc(Pt centre, double rx, double ry, Pt from, SymmetricHalf toMirrorOfFrom) const {
    const Pt radii = Radii(rx, ry);
    // One design point fixes both ends: the arc goes from its place to its mirror image, so it
    // lies evenly about the line if the centre is on it.
    DrawArc(CurveBox::AboutDevice(Handed(OnDevice(centre)), radii.x, radii.y), Handed(OnDevice(from)),
            Handed(MirroredSampleOf(from, toMirrorOfFrom)));
}


void View::Path(const Pt* points, int n, PathStroke stroke) const {
    // This case keeps to the plain path; the other hands all corners to DrawPolyline in one call.
    if (stroke == PathStroke::SegmentBySegment) return Path(points, n);
    std::vector<POINT> pixels;
    for (int i = 0; i < n; ++i) pixels.push_back(::PixelPoint(At(points[i])));
    DrawPolyline(pixels);
}

void WhiteBoxBetweenViews(const View& fromView, Pt a, const View& toView, Pt b) {
    WhiteRectPx(Handed(fromView.OnDevice(a)), Handed(toView.OnDevice(b)));
}


// Sets the shift anew and does not add to the last one. ShiftedWithTextPages reads it, so this has
// to be called before the views that should follow the pages are made.
void ShiftTextPagesAcross(const Banded& shift) { TextShiftX = Trunc(shift.Pixels()); }

// Kept out of line: a dozen words below place their OffsetPoints through it, and
// its body copied into each of them would only make the program larger.
[[gnu::noinline]] DevicePoint View::OnDevice(const OffsetPoint& p) const {
    // An index of 0 or more wins over everything else, and p.at is then not read. With a negative
    // index the point is in p.at: a sample goes to its own pixel without the view, any other point
    // through the view.
    const DevicePoint at = p.i >= 0                            ? OnDevice(p.i)
                           : p.placed == OffsetPoint::AtSample ? SampleOnDevice(p.at)
                                                               : OnDevice(p.at);
    // A label's place is found with ShiftedBy, the same step LabelBar and IndexedNames use, so
    // that marks set by it stand exactly at the label.
    if (p.placed == OffsetPoint::AtLabelPlace) {
        const Pt cut = ShiftedBy(Handed(at), p.dx, p.dy);
        return {cut.x, cut.y};
    }
    // The offset is a distance and is only scaled, keeping its fraction: at a scale of 1.5, a dx
    // of 4 takes 100 to 106.
    return {at.x + Sx(p.dx), at.y + Sy(p.dy)};
}

void View::Line(const OffsetPoint& a, const OffsetPoint& b) const {
    DrawLine(Handed(OnDevice(a)), Handed(OnDevice(b)));
}

void View::Line(Pen pen, const OffsetPoint& a, const OffsetPoint& b) const {
    Select(pen);
    Line(a, b);
}

void View::Path(std::initializer_list<OffsetPoint> points) const {
    std::vector<Pt> corners;
    for (const OffsetPoint& p : points) corners.push_back(Handed(OnDevice(p)));
    PathThrough(corners);
}

void View::Path(Pen pen, std::initializer_list<OffsetPoint> points) const {
    Select(pen);
    Path(points);
}

namespace {
// A device point taken out to an edge of the window: level to its left or
// right edge, plumb to its top or bottom edge.
[[gnu::noinline]] Pt OutToEdge(Pt p, WindowEdge edge) {
    switch (edge) {
    case WindowEdge::Left: return {0, p.y};
    case WindowEdge::Top: return {p.x, 0};
    case WindowEdge::Right: return {static_cast<double>(ScreenWidth), p.y};
    case WindowEdge::Bottom: return {p.x, static_cast<double>(ScreenHeight)};
    }
    // Reached only by a value that is none of the four edges; the point then stays where it is.
    return p;
}
}  // namespace

[[gnu::noinline]] DevicePoint View::OnDevice(const AtWindowEdge& p) const {
    // The edges are applied one after the other: Right and then Bottom gives the window's lower
    // right corner, while the same edge twice moves one coordinate and leaves the other at the
    // point's.
    const Pt out = OutToEdge(OutToEdge(Handed(OnDevice(p.at)), p.first), p.second);
    return {out.x, out.y};
}

void View::Line(Pt from, WindowEdge to) const {
    const Pt start = Handed(OnDevice(from));
    DrawLine(start, OutToEdge(start, to));
}

void View::Line(Pen pen, Pt from, WindowEdge to, double shortBy) const {
    const Pt start = Handed(OnDevice(from));
    // The end is drawn back into the window, which means a smaller coordinate at the right and
    // bottom edges and a larger one at the left and top.
    const double back = to == WindowEdge::Right || to == WindowEdge::Bottom ? -shortBy : shortBy;
    const bool level = to == WindowEdge::Left || to == WindowEdge::Right;
    // The move goes along the line: for Right a shortBy of 10 is -10 across and 0 down, for Top it
    // is 0 across and 10 down.
    DrawLine(pen, start, MovedBy(OutToEdge(start, to), level ? back : 0, level ? 0 : back));
}

void View::Line(WindowEdge from, Pt through, WindowEdge to) const {
    const Pt p = Handed(OnDevice(through));
    // Two opposite edges give a level or plumb line through the point. Two neighbouring edges do
    // not: from (5, 5), Left and Top give (0, 5) and (5, 0), and the line between them passes the
    // point by.
    DrawLine(OutToEdge(p, from), OutToEdge(p, to));
}

void View::PathTo(const AtWindowEdge& to) const { ::PathTo(Handed(OnDevice(to))); }

void View::Rectangle(Pt topLeft, const AtWindowEdge& bottomRight) const {
    const POINT a = ::PixelPoint(Handed(OnDevice(topLeft))), b = ::PixelPoint(Handed(OnDevice(bottomRight)));
    DrawRectangle(a.x, a.y, b.x, b.y);
}

void View::Rectangle(const AtWindowEdge& topLeft, const AtWindowEdge& bottomRight) const {
    const POINT a = ::PixelPoint(Handed(OnDevice(topLeft))), b = ::PixelPoint(Handed(OnDevice(bottomRight)));
    DrawRectangle(a.x, a.y, b.x, b.y);
}

void View::WhiteBox(const OffsetPoint& topLeft, const AtWindowEdge& bottomRight) const {
    WhiteRectPx(Handed(OnDevice(topLeft)), Handed(OnDevice(bottomRight)));
}

void View::Dot(const OffsetPoint& p, double r) const { ::Dot(Handed(OnDevice(p)), r); }

void View::WhiteBox(const OffsetPoint& a, const OffsetPoint& b) const {
    WhiteRectPx(Handed(OnDevice(a)), Handed(OnDevice(b)));
}


void View::Dots(Pen pen, Brush brush, std::initializer_list<OffsetPoint> points, double r) const {
    Select(pen);
    if (brush != NoBrush) Select(brush);
    for (const OffsetPoint& p : points) Dot(p, r);
}


namespace {
// The device corners of a right-angle sign found about its vertex or foot
// on the device, one way a routine; `view` gives the device places of the
// view's points and lengths (At, Length).
template <class Device>
RightAngleCorners CornersOnDevice(const Device& view, const SignOnAxes& sign) {
    return CornersOnAxes(view.At(sign.foot), sign.sx, sign.sy, sign.size, sign.dotDx, sign.dotDy);
}
template <class Device>
RightAngleCorners CornersOnDevice(const Device& view, const SignAlongSlopes& sign) {
    return CornersAlongSlopes(view.At(sign.vertex), sign.kn, sign.kw, sign.su, sign.sw, sign.side, sign.lift,
                              sign.dotDx, sign.dotDy);
}
template <class Device>
RightAngleCorners CornersOnDevice(const Device& view, const SignOfSlopeVectors& sign) {
    return CornersOfSlopeVectors(view.At(sign.vertex), sign.u, sign.w, sign.side, sign.dotDx, sign.dotDy);
}
template <class Device>
RightAngleCorners CornersOnDevice(const Device& view, const SignOnRoots& sign) {
    const Pt v = view.At(sign.vertex);
    // The side is scaled once and used for all three steps, so the sign has equal sides on the
    // device.
    const double side = view.Length(sign.side);
    const Pt from = ::PointAlong(v, sign.k1, side, sign.picks.from);
    const Pt to = ::PointAlong(v, sign.k2, side, sign.picks.to);
    // The corner is reached from the end of the first side, going along the second slope.
    const Pt corner = ::PointAlong(from, sign.k2, side, sign.picks.corner);
    // The dot lies halfway between the vertex and the opposite corner: (0, 0) and (10, 10) put it
    // at (5, 5).
    return {from, corner, to, {(corner.x + v.x) / 2, (corner.y + v.y) / 2}};
}
}  // namespace

template <SignByConstruction Sign>
void View::RightAngleSign(const Sign& sign, double dotR, Pen pen, Brush brush) const {
    // The view's device places, lent to the corner finders above.
    struct Device {
        // A class inside a member function has that function's access to the view, so the free
        // corner finders can use At and Length through it without being friends. It holds a
        // reference only and must not outlive the call.
        const View& view;
        Pt At(Pt p) const { return view.At(p); }
        double Length(double l) const { return view.Length(l); }
    };
    const Device device{*this};
    ::RightAngleSign(CornersOnDevice(device, sign), Length(dotR), pen, brush);
}
// The template's body is in this source, so other sources can link only to the kinds instantiated
// here. A new kind of sign needs its own CornersOnDevice above and a line in this list.
template void View::RightAngleSign(const SignOnAxes&, double, Pen, Brush) const;
template void View::RightAngleSign(const SignAlongSlopes&, double, Pen, Brush) const;
template void View::RightAngleSign(const SignOfSlopeVectors&, double, Pen, Brush) const;
template void View::RightAngleSign(const SignOnRoots&, double, Pen, Brush) const;

void RightAngleSignFixedOnScreen(const View& view, const SignOfSlopeVectors& sign, ScreenLength dotR, Pen pen,
                                 Brush brush) {
    // The side is used as it stands, without Length, so the sign keeps its size on the screen; the
    // sense turns the vector about when it is negative. Only the vertex goes through the view.
    const Pt u = sign.u.sense * SlopeVector(sign.u.slope, sign.side);
    const Pt w = sign.w.sense * SlopeVector(sign.w.slope, sign.side);
    ::RightAngleSign(CornersOfVectors(FixedOnScreen::At(view, sign.vertex), u, w, sign.dotDx, sign.dotDy), dotR.length,
                     pen, brush);
}

void LineBetweenViews(const View& fromView, Pt a, const View& toView, Pt b) {
    DrawLine(Handed(fromView.OnDevice(a)), Handed(toView.OnDevice(b)));
}

void View::Labels(double h, FontFace face, FontStyle style, std::initializer_list<FreeLabel> labels,
                  WindowEdge fromEdge) const {
    LabelFont(h, face, style);
    for (const FreeLabel& l : labels) {
        const DevicePoint p = OnDevice(l.at);
        // One coordinate counts inwards from the edge and the other comes from the view: in a
        // window 800 wide, an at.x that scales to 30 puts the label at 770. Every edge other than
        // Right is treated as the bottom.
        if (fromEdge == WindowEdge::Right) ::Label(ScreenWidth - Length(l.at.x), p.y, l.dx, l.dy, l.text);
        else ::Label(p.x, ScreenHeight - Length(l.at.y), l.dx, l.dy, l.text);
    }
    ReleaseFont();
}

void RuleBesideShiftedPage(Pen pen, const PageDescription& page, double x, RuleFrom from, const Banded& offset,
                           double bottom) {
    const double onPage = PageX(x, x) + page.shift.Pixels();
    // For a rule that belongs to a written line the page column is first brought to the pixel at
    // which text is written; the offset is added after that, so it does not change which pixel is
    // found.
    const double across = (from == RuleFrom::WrittenLine ? ::WrittenPixel(onPage) : onPage) + offset.Pixels();
    DrawLine(pen, across, 0, across, Sy(bottom));
}


void View::WhiteLine(Pt from, Pt to) const {
    Select(ThinPen(White));
    ::LineSparingEnd(Handed(OnDevice(from)), Handed(OnDevice(to)));
}

void View::Arc(const OffsetPoint& topLeft, const OffsetPoint& bottomRight, Pt from, Pt to) const {
    // The box is given by two corners, each brought to a whole pixel by itself, and not by a
    // centre and radii.
    const POINT a = ::PixelPoint(Handed(OnDevice(topLeft))), b = ::PixelPoint(Handed(OnDevice(bottomRight)));
    DrawArc(CurveBox::Pixels(a.x, a.y, b.x, b.y), Handed(OnDevice(from)), Handed(OnDevice(to)));
}


void View::ParabolaByFocus(Pt vertex, Pt focus, double h, int m, int side) const {
    const int half = m / 2;
    // Each branch needs two points to make a line, so an m below 4 draws nothing.
    if (half < 2) return;
    // The samples are found in the design space as the window scales it,
    // then moved with the view by its place of the design origin.
    const POINT origin = ::PixelPoint(At(Pt{0, 0}));
    std::vector<POINT> points = ParabolaByFocusPoints(vertex.x, vertex.y, focus.x, focus.y, h, m, side);
    for (POINT& p : points) p = {p.x + origin.x, p.y + origin.y};
    // The samples hold one branch after the other. They are drawn as two paths so that no line
    // joins the end of the first to the start of the second: with m of 41, points 0 to 19 and then
    // 20 to 39.
    DrawPointPath(&points[0], half);
    DrawPointPath(&points[half], half);
}


void View::Bezier(std::initializer_list<OffsetPoint> corners) const {
    std::vector<POINT> pixels;
    for (const OffsetPoint& c : corners) pixels.push_back(::PixelPoint(Handed(OnDevice(c))));
    DrawBezier(pixels.data(), static_cast<int>(pixels.size()));
}

void View::Polygon(std::initializer_list<OffsetPoint> corners) const {
    std::vector<POINT> pixels;
    for (const OffsetPoint& c : corners) pixels.push_back(::PixelPoint(Handed(OnDevice(c))));
    DrawPolygon(pixels);
}


void View::WhiteBox(int i, const BoxSides& sides, std::initializer_list<LabelInk> labels) const {
    const Pt p = Handed(OnDevice(i));
    // The given sides are the least box; ink that reaches beyond them widens it, and nothing makes
    // it smaller.
    WhiteBoxOverInk(p, MovedBy(p, sides.left, sides.top), MovedBy(p, sides.right, sides.bottom), labels);
}

void View::WhiteBox(Pt p, std::initializer_list<LabelInk> labels) const {
    // Without a label the inside-out box below would stay as it is, and its huge values do not fit
    // into whole pixels.
    if (labels.size() == 0) return;
    constexpr double Far = std::numeric_limits<double>::max();
    // The box starts inside out, its first corner at the largest value and its second at the
    // smallest, so the first label replaces both in the comparisons.
    WhiteBoxOverInk(Handed(OnDevice(p)), {Far, Far}, {-Far, -Far}, labels);
}

void View::WhiteBoxOverInk(Pt p, Pt a, Pt b, std::initializer_list<LabelInk> labels) const {
    for (const LabelInk& l : labels) {
        const Pt at = ShiftedBy(p, l.dx, l.dy);
        const PageFont font = LabelPageFont(l.h, Times, l.style);
        const InkSpan ink = TextInk(font, at.x, l.text);
        // The box keeps one pixel free to the left and right of the ink and one below the letters;
        // ink from 40 to 62 widens it to 39 and 63. The top is the label's own height, without a
        // margin.
        a = {std::min(a.x, ink.left - 1), std::min(a.y, at.y)};
        b = {std::max(b.x, ink.right + 1), std::max(b.y, at.y + font.height + 1)};
    }
    WhiteRectPx(Trunc(a.x), Trunc(a.y), Trunc(b.x), Trunc(b.y));
}


void View::Arc(const OffsetPoint& centre, double rx, double ry, double k1, double k2, ArcEnds ends) const {
    const DevicePoint c = OnDevice(centre);
    const Pt radii = Radii(rx, ry);
    DrawEllipseArcBetweenSlopes(c.x, c.y, radii.x, radii.y, k1, k2, ends);
}


std::vector<Pt> EllipseOnDesignGrid(Pt centre, double a, double b, double k, int n) {
    std::vector<Pt> points;
    // Neither a view nor the scale takes part: the centre and radii go in as design units, so the
    // samples fall on whole design units and not on pixels, and they can be drawn in any view
    // afterwards.
    for (const POINT& p : EllipsePoints(centre.x, centre.y, a, b, k, n))
        points.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    return points;
}

void View::SightArrow(int i, double tip, double tail, double wing, double half) const {
    // All heights are offsets from point i in design units. With tip 10, tail 30, wing 16 and half
    // 4, the shaft runs from (0, 30) to (0, 10) and the wings start at (-4, 16) and (4, 16).
    const OffsetPoint tipEnd(i, 0, tip), tailEnd(i, 0, tail);
    Line(tailEnd, tipEnd);
    // The two wings are one path through the tip, so they meet at the very place where the shaft
    // ends.
    Path({OffsetPoint(i, -half, wing), tipEnd, OffsetPoint(i, half, wing)});
}

void LabelsInViews(double h, FontFace face, FontStyle style, std::span<const LabelInView> labels) {
    // Each label names its own view by pointer, which must not be null and must stay valid during
    // the call.
    for (const LabelInView& l : labels) l.view->Labels(h, face, style, {l.label});
}
