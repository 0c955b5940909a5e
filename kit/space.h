// A construction's points in space and the views it draws them through.
//
// A construction keeps its named points in one table of points in space
// (PointTable: x, y, z in design units, indexed by its enum).  A View shows
// that table, or free points alone, as one projection: the plan (x, y), the
// front (x, z) or the profile (y, z).  It is the only place where design
// units become the screen: its words take entries, design points, points
// moved by design offsets (OffsetPoint, LabelPlace), design lengths and
// colours by name (a palette colour, or a Tint off the palette); the view
// scales and places them, by one scale across and down.  Its units say where the marks about a point (a dot, a
// sign, a point a design offset away) are measured from: from the point as
// scaled (DesignUnits) or from the point as drawn
// (CentredMarks).
//
// The View's words, in the order of their groups below:
// - the view itself, and the words of a Drawing it keeps;
// - the design words, which draw what they are given as the view scales
//  it: lines and paths; arcs and curves; polygons, regions and fills;
//  labels and indices; dots and signs; erasing;
// - last, the words that keep to the screen, each group headed by what it
//  keeps: the window's edges and the page beside the drawing; places
//  between points as drawn; labels set by their font as the screen
//  writes it (by its ink or its advances); curves as the screen holds
//  their samples.
// A design word may have forms that keep to the screen: such a form has
// the word's name, is told by an argument's type (WindowEdge,
// MarkOnCurve, SymmetricHalf, ...) and stands in the last groups.  The
// types this header gives the words are declared before the class, the
// screen's under the headings of their groups.  Marks whose size or offset
// the drawing gives in steps of the screen, the same at every size of the
// window, are no words of the view: they are free words over a view in
// kit/fixed_on_screen.h.
//
// A word given a pen, a brush or a colour (Dot(A, Red), a white box)
// selects them and leaves them selected, so that the words after it draw
// on in them, unless it says that the pen and brush in force before are
// in force after (a pen or brush made for the one call).
//
//   constexpr Pt3 AGiven = {120, 340, 80}, BGiven = {260, 300, 140};  // the givens
//   enum : int { A, B, M, PointCount };                       // the file's points
//   PointTable<PointCount> P;                                 // (x, y, z) each
//   const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
//
//   void Construct() {                             // every point from the givens
//       P[A] = AGiven;                             // plan (120, 340), front (120, 80)
//       P[B] = BGiven;
//       P[M] = PointAt(P[A], P[B], 0.5);           // the middle of AB
//   }
//   void Given() {                                 // the steps draw from the table
//       Construct();
//       front.Line(ThinPen(Blue), A, B);
//       plan.Line(ThinPen(Blue), A, B);
//   }
//   void Middle() {
//       TwoViewLink(ThinPen(Black), front, plan, M);
//       plan.Dot(M, Red);                          // a found point
//       plan.Labels(20, Times, Italic, {{M, -20, -14, "M"}});
//       plan.LabelBar(M, -2, 8, -3);               // the bar over its name
//   }
//
// A view is a Drawing (kit/drawing.h), whose device words (X, Y, At, ...)
// are protected: a chapter reaches none of them, through a view or as a
// Drawing; the kit's routines over drawings (TwoViewLink, Distance,
// MeetInBothViews, ...) take a view as a Drawing.  Beside the views, and
// included here: the lines and white boxes between two views
// (kit/view_links.h), the rules and shifts of the pages beside a drawing
// (kit/page_rules.h), curves sampled on the design grid (kit/design_grid.h)
// and the window's regions a drawing fills or clears
// (kit/window_regions.h).  Last, a construction's points in a new system
// of planes of projection (NewSystem), seen through views of their own.
#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "kit/banded.h"
#include "kit/checked.h"
#include "kit/curves.h"
#include "kit/design_grid.h"
#include "kit/device_point.h"
#include "kit/drawing.h"
#include "kit/page_rules.h"
#include "kit/point.h"
#include "kit/view_links.h"
#include "kit/window_regions.h"

// ------------------------------------------------------- points in space
// A point in space in design units.  A table's entry that a construction
// gives two coordinates ({x, y}) lies at z = 0.
struct Pt3 {
    double x = 0, y = 0, z = 0;
};
constexpr Pt3 operator+(Pt3 a, Pt3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Pt3 operator-(Pt3 a, Pt3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Pt3 operator*(double k, Pt3 a) { return {k * a.x, k * a.y, k * a.z}; }
// Points of the line ab in space: the point a share t of the way from a to
// b (a + t (b - a), each coordinate as PointAt takes it in a plane), the
// point whose x is x (where the line, not a profile one, reaches a given
// link line of its views), the point whose z is z (where the line, not
// a level one, reaches a given height of the front view) and the point
// whose y is y (where the line, not a frontal one, reaches a given depth).
constexpr Pt3 PointAt(Pt3 a, Pt3 b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}
constexpr Pt3 PointAtX(Pt3 a, Pt3 b, double x) { return PointAt(a, b, (x - a.x) / (b.x - a.x)); }
constexpr Pt3 PointAtZ(Pt3 a, Pt3 b, double z) { return PointAt(a, b, (z - a.z) / (b.z - a.z)); }
constexpr Pt3 PointAtY(Pt3 a, Pt3 b, double y) { return PointAt(a, b, (y - a.y) / (b.y - a.y)); }

class View;

// A construction's named points: N points in space, indexed by its enum,
// all at the origin until set.  P[A] = {x, y, z} sets an entry, P[A].z
// reads or sets one coordinate, Pt3 a = P[A] reads it whole.
template <std::size_t N>
class PointTable {
public:
    PointTable() = default;
    // The first entries in order, the rest at the origin.
    PointTable(std::initializer_list<Pt3> points) {
        std::size_t i = 0;
        for (const Pt3& p : points) (*this)[i++] = p;
    }

    // An entry, read and set through its coordinates.
    struct Entry {
        double &x, &y, &z;
        Entry(double& ex, double& ey, double& ez) : x(ex), y(ey), z(ez) {}
        Entry(const Entry&) = default;
        const Entry& operator=(Pt3 p) const {
            x = p.x;
            y = p.y;
            z = p.z;
            return *this;
        }
        const Entry& operator=(const Entry& e) const { return *this = Pt3(e); }
        operator Pt3() const { return {x, y, z}; }
    };
    template <class I>
    Entry operator[](I i) {
        return {x_[i], y_[i], z_[i]};
    }
    template <class I>
    Pt3 operator[](I i) const {
        return {x_[i], y_[i], z_[i]};
    }
    static constexpr std::size_t size() { return N; }
    // The table's x, y or z coordinates as a checked span of its N
    // entries: the table handed whole to a reader that takes it apart by
    // coordinate (a problem's points as its tests read them).
    CheckedSpan<double> Xs() { return x_; }
    CheckedSpan<double> Ys() { return y_; }
    CheckedSpan<double> Zs() { return z_; }

private:
    friend class View;
    CheckedArray<double, N> x_{}, y_{}, z_{};
};

// A family of numbered entries of a point table: `count` entries from
// `first` on (the points 1 to 8 carried onto a line, the four corners of a
// right-angle sign, the divisions of a circle).  F(k) is its k-th entry,
// from 0; F.End() the entry after its last, where the next family or the
// table's count begins; `for (int i : F)` runs through its entries in order:
//
//   enum : int { A, B, SingleCount };
//   constexpr PointFamily Division{SingleCount, 12}, Corner{Division.End(), 4};
//   PointTable<Corner.End()> P;                  // P[Division(3)], P[Corner(0)]
//
// An index outside the family is a programming error: in the checked build
// it stops the program; otherwise it names no entry of any table (-1), so
// that a read yields the origin and a write changes nothing.
struct PointFamily {
    int first, count;
    constexpr int operator()(int k) const {
        if (k < 0 || k >= count) {
#ifdef MORLIN_CHECKED
            CheckedIndexFault(k, static_cast<std::size_t>(count < 0 ? 0 : count));
#endif
            return -1;
        }
        return first + k;
    }
    constexpr int End() const { return first + count; }

    struct Iterator {
        int i;
        constexpr int operator*() const { return i; }
        constexpr Iterator& operator++() {
            ++i;
            return *this;
        }
        constexpr bool operator!=(Iterator other) const { return i != other.i; }
    };
    constexpr Iterator begin() const { return {first}; }
    constexpr Iterator end() const { return {count < 0 ? first : End()}; }
};

// Which two coordinates of its points a view shows, across and down.
enum class Projection {
    Plan,     // x, y: the horizontal projection
    Front,    // x, z: the frontal projection
    Profile,  // y, z: the profile projection
};
// The point a projection shows of a point in space: the plan (x, y), the
// front (x, z) or the profile (y, z), as a view of that projection shows a
// table's entry.
constexpr Pt ProjectionOf(Pt3 p, Projection seen) {
    return seen == Projection::Plan ? Pt{p.x, p.y} : seen == Projection::Front ? Pt{p.x, p.z} : Pt{p.y, p.z};
}
// The point in space a projection shows as p, its third coordinate `other`
// (the height of a point found in the plan, the depth of one found in the
// front, the x of one found in the profile): a solver's point in one view
// made a whole entry.
constexpr Pt3 FromProjection(Pt p, Projection seen, double other) {
    return seen == Projection::Plan    ? Pt3{p.x, p.y, other}
           : seen == Projection::Front ? Pt3{p.x, other, p.y}
                                       : Pt3{other, p.x, p.y};
}

// The foot of a point in space on a coordinate plane: its plan on z = 0,
// its front on y = 0, its profile on x = 0.
constexpr Pt3 FootOnPlane(Pt3 p, Projection onto) {
    return onto == Projection::Plan    ? Pt3{p.x, p.y, 0}
           : onto == Projection::Front ? Pt3{p.x, 0, p.z}
                                       : Pt3{0, p.y, p.z};
}

// ------------------------------------------------- the signs of a right angle
// The sign of a right angle along the axes at a foot: its corner at
// (foot.x + sx size, foot.y + sy size) in design units, its sides from the
// point level with the foot to the one plumb with it, its dot at the foot
// moved by (dotDx, dotDy) (CornersOnAxes about the foot as placed).
struct SignOnAxes {
    Pt foot;
    int sx, sy;
    double size, dotDx, dotDy;
};

// The sign of a right angle along two slopes at a vertex (CornersAlongSlopes
// about the vertex as placed): sides of `side` design units along kn
// and kw, taken su and sw times (+1 or -1), the corner raised by `lift`
// units, the dot midway between the side ends moved by (dotDx, dotDy).
struct SignAlongSlopes {
    Pt vertex;
    double kn, kw;
    int su, sw;
    double side, lift = 0, dotDx = 0, dotDy = 0;
};
// The sign of a right angle along the vectors of two sides at a vertex
// (CornersOfSlopeVectors about the vertex as placed): each side `side`
// design units long along its slope in its sense, the corner at the two
// sides' sum; its dot midway between the side ends, moved by (dotDx,
// dotDy) design units.
struct SignOfSlopeVectors {
    Pt vertex;
    SideOnSlope u, w;
    double side;
    double dotDx = 0, dotDy = 0;
};
// The sign of a right angle at a vertex between the slopes k1 and k2 (its
// sides `side` design units long): the end of its first side on the line
// of slope k1 through the vertex, the end of its second on the line of
// slope k2, its corner on the line of slope k2 through the first end, each
// the crossing of larger or smaller x that picks names; its dot midway
// between the vertex and the corner.
struct SignOnRoots {
    Pt vertex;
    double k1, k2, side;
    SignCornerPicks picks;
};
// The ways of giving a right-angle sign whose corners a view finds about
// its vertex or foot as it places them (View::RightAngleSign).
template <class Sign>
concept SignByConstruction = std::same_as<Sign, SignOnAxes> || std::same_as<Sign, SignAlongSlopes> ||
    std::same_as<Sign, SignOfSlopeVectors> || std::same_as<Sign, SignOnRoots>;

// ----------------------------------------------- labels at design offsets
// A label of entry i at a design offset given as one value (an offset
// named once and set at several entries): an entry of Labels.
constexpr TableLabel LabelAt(int i, Pt offset, const char* text) { return {i, offset.x, offset.y, text}; }

struct SampledPoint;

// ---------------------------------------------- points moved by design offsets
// An entry, a free point or a sampled corner of a curve (SampledPoint,
// where it was drawn) moved by a design offset (dx, dy), the offset added
// to the point as placed (as a Tick's ends are): the end of a line, a dot
// or a white box set a given way off its point, a sketch's point set off a
// curve's corner; an offset of (0, 0) is the point itself.  Made by
// LabelPlace, the point stands where a label set at that offset stands: a
// disc that wipes a label, an arc that ends where a label stands.
struct OffsetPoint {
    OffsetPoint(int entry, double odx, double ody) : dx(odx), dy(ody), i(entry) {}
    OffsetPoint(Pt point, double odx, double ody) : at(point), dx(odx), dy(ody), i(-1) {}
    OffsetPoint(const SampledPoint& corner, Pt offset = {0, 0});  // after SampledPoint
    Pt at{};
    double dx, dy;
    int i;
    // How the point itself is placed before its offset: as the view places
    // it, where a label set at the offset stands, or where a sample was drawn.
    enum Placed : unsigned char { AsPoint, AtLabelPlace, AtSample } placed = AsPoint;
};
inline OffsetPoint LabelPlace(int entry, double dx, double dy) {
    OffsetPoint o(entry, dx, dy);
    o.placed = OffsetPoint::AtLabelPlace;
    return o;
}
inline OffsetPoint LabelPlace(Pt point, double dx, double dy) {
    OffsetPoint o(point, dx, dy);
    o.placed = OffsetPoint::AtLabelPlace;
    return o;
}

// --------------------------------------- the rules a view's words take by name
// How a path through a run of points is stroked: segment by segment, each
// drawn on from the last, or as one figure.
enum class PathStroke { SegmentBySegment, AsOneFigure };
// Where the path through a run of sampled points begins: at the run's first
// point (a line to the next, as a Path begins) or on from the pen's
// position (PathTo).
enum class RunStart { AtFirst, FromPen };

// A short stroke about a point: its two ends' design offsets from the
// point it marks (View::Tick), a table's entry for a mark drawn again.
struct TickStroke {
    double dx1, dy1, dx2, dy2;
};

// The box of a curve that closes on points computed in design units
// (BoxCut::AtDesignSums): its sides at the centre less and plus the radii,
// each placed as a point is.  A curve word given no BoxCut boxes its curve
// about its centre as the view places it.
enum class BoxCut { AtDesignSums };

// Whether a polygon's outline is drawn (View::Polygon through a
// construction's own corners): in the pen in force about the region filled
// in the brush in force, or not at all (a section's face filled alone,
// outlined after by Path).
enum class PolygonOutline { Drawn, NotDrawn };

// The sides of a white box about a point (View::WhiteBox): their design
// offsets from the point, left and right across, top and bottom down.
struct BoxSides {
    BoxSides(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    double left, top, right, bottom;
};

// A name and its small index each at a design offset of its own from a
// point (View::IndexedNames): the name ("A*", "(B*)") at the point plus
// (dx, dy), the index ("1", "2") at the point plus (ix, iy), as a label's
// place is set; an empty index draws nothing.
struct IndexedNameAt {
    Pt at;
    double dx, dy;
    const char* name;
    const char* index;
    double ix, iy;
};
// The same about entry `point` of the view's table.
struct IndexedNameOf {
    int point;
    double dx, dy;
    const char* name;
    const char* index;
    double ix, iy;
};

// ============================================ types of the screen's words
// What the words of the View's last groups take: each keeps its place or
// measure to the screen, as its group below says, by the two rules named
// at the head of those groups (the least spacing the view can show, a
// place as drawn).
//
// -------------------------- the window's edges and the page beside it
// The edges of the window.
enum class WindowEdge { Left, Top, Right, Bottom };
// A point out at the window's edge (View::PathTo, Rectangle, WhiteBox):
// the point `at` as the view places it, taken level to the left or right
// edge or plumb to the top or bottom edge; or, given two edges, the corner
// of the window where they meet.
struct AtWindowEdge {
    AtWindowEdge(const OffsetPoint& point, WindowEdge edge) : at(point), first(edge), second(edge) {}
    AtWindowEdge(Pt point, WindowEdge edge) : at(point, 0, 0), first(edge), second(edge) {}
    AtWindowEdge(WindowEdge across, WindowEdge down) : at(Pt{0, 0}, 0, 0), first(across), second(down) {}
    OffsetPoint at;
    WindowEdge first, second;
};
// A point of the window (View::Line): a fraction of its width and of
// its height ({1, 1} the bottom-right corner) moved by a design offset.
struct WindowPoint {
    constexpr WindowPoint(Pt windowFraction, Pt designOffset) : fraction(windowFraction), offset(designOffset) {}
    Pt fraction;
    Pt offset;
};

// ------------- labels set by their font as the screen writes it: ink, advances
// A label in a font of its own: its place (the text's top-left corner),
// the font's face, style and height in design units, the text.
struct FontLabel {
    Pt at;
    FontFace face;
    FontStyle style;
    double h;
    const char* text;
};
// The room a label set after another keeps from the other's ink
// (View::LabelsClearOfInk): `units` design units, scaled as a height is,
// or, WordSpace(), the blank of the first label's font (a word after the
// words before it); the labels after the first are moved on together,
// the least spacing the view can show at a time, as far as it takes, so
// that no ink comes nearer than the room and the moved labels keep their
// places to each other.
struct InkRoom {
    double units = 0;
    bool wordSpace = false;
    static constexpr InkRoom WordSpace() { return {0, true}; }
};
// A label a white box takes back (View::WhiteBox): its text written at the
// box's point plus its design offset (dx, dy) as a label's place is set, in
// Times of height h design units and the style, measured by its whole ink
// and text cell, the glyphs at the ink's edges and the cell's foot
// included.
struct LabelInk {
    double dx, dy, h;
    FontStyle style;
    const char* text;
};
// A name and its small index, set one after the other as type is set
// (View::IndexedNames on one line); an empty index draws nothing.
struct IndexedName {
    const char* name;
    const char* index;
};

// -------------------------------- curves as the screen holds their samples
// Where a mark (a dot, a name) stands beside a curve
// drawn through its samples, so that it lines up with the curve where the
// curve is drawn, not where it was computed: Plumb under a sample (across
// at the column the sample is drawn in, down where the point is placed) or
// Level with one (down at the sample's row, across as placed).  A mark on
// a sample itself, in both coordinates, is a mark of a view whose marks
// stand about drawn points (CentredMarks).
enum class MarkOnCurve { Plumb, Level };
// The other half of a symmetric curve, drawn as the mirror image of the
// half computed, so that the two halves match exactly: each point as drawn
// mirrored about the design line x = at (Upright) or y = at (Level) as the
// view places that line, then moved back across it by `lift` design units.
// The image is a drawn sample's (OfDrawnSample: the reflection taken to its
// place as drawn, as the samples of the half it mirrors are) or the
// reflection itself (AsReflected: the place of a label, which
// the label then cuts as it cuts its own).
struct SymmetricHalf {
    enum Line { Upright, Level } line;
    double at;
    double lift = 0;
    enum Image : bool { AsReflected, OfDrawnSample } image = OfDrawnSample;
};

// A point of a curve that a view sampled as it draws it
// (View::TiltedEllipseCorners), kept in design units: a view's words draw
// it again exactly where it was drawn, wherever the view itself is moved:
// the corners a drawing keeps of a curve whose parts and tangents it draws
// later.
struct SampledPoint {
    SampledPoint() = default;
    explicit SampledPoint(Pt sampled) : at(sampled) {}
    Pt at;
};
inline OffsetPoint::OffsetPoint(const SampledPoint& corner, Pt offset)
    : at(corner.at), dx(offset.x), dy(offset.y), i(-1), placed(AtSample) {}

// One view of a construction's table, or of free points only (a view made
// from its units alone, which has no entries).
class View : public Drawing {
public:
    // -------------------------- the view and the words of a Drawing it keeps
    constexpr explicit View(PointUnits units) : Drawing(units) {}
    // A view of the table's projection `seen`, each point it draws (entry
    // or free point, given in the projection's coordinates) moved
    // `laidOffAcross` design units across: a profile view beside the front
    // one, its depths laid off right of its own axis as far as the plan
    // lays them off below the projection axis.
    template <std::size_t N>
    constexpr View(PointUnits units, PointTable<N>& table, Projection seen, double laidOffAcross = 0)
        : Drawing(units, seen == Projection::Profile ? table.y_ : table.x_,
                  seen == Projection::Plan ? table.y_ : table.z_, laidOffAcross) {}
    // A view keeps every public word of a Drawing (kit/drawing.h), by its
    // groups there: its entries as stored (Stored, Set, Slope), the entries
    // its solvers find (Meet, PointAt, Midpoint, PointAlong, PointAtX),
    // lines and paths (Line, Path, ProjectionAxis, LineAcross), dots and
    // labels (Dot, Dots, Labels, Label), polygons and rectangles (Polygon,
    // Rectangle, RoundRectangle, RectangleAbout), curves (Circle, Ellipse,
    // Arc, Chord, Pie, FilledEllipse) and arrowheads (ArrowHead).  A word the view adds forms
    // of its own to would hide the Drawing's forms, which are declared again
    // for it: these five here, the rest in their groups below.
    using Drawing::Dot;
    using Drawing::Dots;
    using Drawing::Line;
    using Drawing::Path;
    using Drawing::Polygon;

    // ------------------------------------------------------- lines and paths
    // The path on from the pen position to entry i or to a free point, in
    // the pen in force (after a Line, so that a dashed pen runs on).
    void PathTo(int i) const;
    void PathTo(Pt p) const;
    // The pen moved to entry i without drawing (::PathFrom): the start of a
    // path drawn on piece by piece (PathTo, a Path from the pen).
    void PathFrom(int i) const;
    // The pen position moved to a free point without drawing (::PathFrom):
    // the start of a path that PathTo runs on, or of a clip path's figure.
    void PathFrom(Pt p) const;
    // A short stroke from the point plus (dx1, dy1) to the point plus
    // (dx2, dy2), in the pen in force: a tick, a barb, an equal-length mark.
    void Tick(int i, double dx1, double dy1, double dx2, double dy2) const;
    void Tick(Pt p, double dx1, double dy1, double dx2, double dy2) const;
    void Tick(int i, const TickStroke& s) const { Tick(i, s.dx1, s.dy1, s.dx2, s.dy2); }
    // The segment between two OffsetPoints and the polyline through them, in
    // the pen in force or after selecting pen.
    void Line(const OffsetPoint& a, const OffsetPoint& b) const;
    void Line(Pen pen, const OffsetPoint& a, const OffsetPoint& b) const;
    void Path(std::initializer_list<OffsetPoint> points) const;
    void Path(Pen pen, std::initializer_list<OffsetPoint> points) const;
    // The same polyline through points all moved from one free point, given
    // as their design offsets from it (the point itself at {0, 0}): a leader
    // from a point to its label, the head of an arrow.
    void Path(Pt at, std::initializer_list<Pt> offsets) const;
    void Path(Pen pen, Pt at, std::initializer_list<Pt> offsets) const;
    // The segment between entries i and j in a pen of the style and colour
    // of the palette pen `pattern`, `width` design units wide, made for the
    // line and released after it, the pen in force before in force after: a
    // line that widens with the window.
    void Line(Pen pattern, double width, int i, int j) const;
    // The path through the first n of a construction's own design points
    // in order (a curve it sampled in design units), each placed as a point
    // is, in the pen in force: segment by segment, or stroked as one figure,
    // its corners joined and a dashed pen's pattern run on through them
    // (PathStroke::AsOneFigure); the same through an array or vector of
    // them whole.
    void Path(const Pt* points, int n) const;
    void Path(const Pt* points, int n, PathStroke stroke) const;
    template <class Points>
    void Path(const Points& points) const {
        Path(std::data(points), static_cast<int>(std::size(points)));
    }
    // The path through the entries of a family in order (PointFamily: a
    // curve's samples kept in the table), in the pen in force.
    void Path(PointFamily points) const;
    // The path through the design points first..last (either direction) of
    // a construction's run of points, begun as `start` says, in the pen in
    // force.
    void Path(const Pt* points, int first, int last, RunStart start) const;

    // ------------------------------------------------------- arcs and curves
    // Circles, ellipses and their arcs about entry i or a free point, radii
    // in design units, in the pen in force or after selecting pen.  A curve
    // is boxed about its centre as the view places it, its radii scaled as
    // lengths are; given BoxCut, its box is cut at the design sums instead.
    //
    // An arc is one word, Arc, and its radii say its rule: given one radius
    // r, it is the arc of its circle, its ends found on the circle along the
    // slopes or rays that bound it; given two, rx and ry, it is the arc of
    // the curve in the box they span (an ellipse, a circle when they are
    // equal), its ends where the slopes or rays cut that curve.  Its forms,
    // by how the bounds are given (c its centre):
    // - two slopes from c, k1 and k2 (kit/curves.h: ArcEnds names which ends
    //  of the two diameters it runs between): Arc(c, r, k1, k2, ends),
    //  with a pen first, and Arc(c, rx, ry, k1, k2, ends), c a free point
    //  or an OffsetPoint;
    // - the rays from c to the points `from` and `to`, counterclockwise
    //  from the first to the second (equal rays: the whole outline):
    //  Arc(c, r, from, to) and Arc(c, rx, ry, from, to), each with a pen
    //  first or in the pen in force, the rays to free points or to OffsetPoints (an arc that ends on a
    //  ray set a given way off a point), the box cut at the design sums
    //  given BoxCut;
    // - a box given by two corners in place of c and its radii:
    //  Arc(topLeft, bottomRight, from, to);
    // - a second bound on a mirrored half (SymmetricHalf): among the words
    //  that keep to the screen, below; an arc whose radius is fixed on the
    //  screen is ArcFixedOnScreen (kit/fixed_on_screen.h).
    // A chord and a pie take the rays as Arc does, in the pen (and brush) in
    // force: a pie of a circle given its one radius r.
    void Circle(int i, double r) const { Drawing::Circle(i, r); }
    void Ellipse(int i, double rx, double ry) const { Drawing::Ellipse(i, rx, ry); }
    void Circle(Pt centre, double r) const { Drawing::Circle(centre, r); }
    void Ellipse(Pt centre, double rx, double ry) const { Drawing::Ellipse(centre, rx, ry); }
    void Circle(Pen pen, Pt centre, double r) const;
    void Ellipse(Pen pen, Pt centre, double rx, double ry) const;
    void Arc(Pen pen, Pt centre, double r, double k1, double k2, ArcEnds ends) const;
    void Arc(const OffsetPoint& centre, double rx, double ry, double k1, double k2, ArcEnds ends) const;
    void Arc(Pen pen, Pt centre, double r, Pt from, Pt to) const;
    void Arc(Pen pen, Pt centre, double rx, double ry, Pt from, Pt to) const;
    using Drawing::Arc;
    using Drawing::Chord;
    using Drawing::Pie;
    void Arc(Pt centre, double rx, double ry, Pt from, Pt to, BoxCut cut) const;
    void Arc(Pt centre, double rx, double ry, const OffsetPoint& from, const OffsetPoint& to) const;
    void Arc(Pt centre, double rx, double ry, const OffsetPoint& from, const OffsetPoint& to, BoxCut cut) const;
    void Chord(Pt centre, double rx, double ry, Pt from, Pt to, BoxCut cut) const;
    void Pie(Pt centre, double r, Pt from, Pt to, BoxCut cut) const;
    void Arc(const OffsetPoint& topLeft, const OffsetPoint& bottomRight, Pt from, Pt to) const;
    // The outline of the ellipse of semi-axes a and b (design units, a along
    // slope k, scaled as lengths are) about entry i or a free point,
    // as 2n + 1 points of it sampled about the centre as placed
    // (EllipsePoints), drawn through in the pen in force:
    // FilledTiltedEllipse's outline.
    void TiltedEllipse(int i, double a, double b, double k, int n) const;
    void TiltedEllipse(Pt centre, double a, double b, double k, int n) const;
    // A part of the outline of TiltedEllipse(centre, a, b, k, n): its
    // corners first to first + count - 1 of the 2n + 1, drawn through in
    // the pen in force: a terminator's seen half, its hidden half.
    void TiltedEllipse(Pt centre, double a, double b, double k, int n, int first, int count) const;
    // The cubic Bezier curve through n design corners (a start, then three a
    // segment), in the pen in force.
    void Bezier(const Pt* corners, int n) const;
    // The cubic Bezier curve (as Bezier) through corners each set as an
    // OffsetPoint: in a view of CentredMarks a corner a
    // design offset away from a point of the curve as drawn.
    void Bezier(std::initializer_list<OffsetPoint> corners) const;
    // The parabola of vertex `vertex` and focus `focus` (free points) as
    // ParabolaByFocusPoints samples it: m / 2 points a branch from the
    // vertex, the radius h design units longer a point, side picking the
    // solve's root; each branch drawn through its points in the pen in
    // force.  Nothing is drawn for fewer than two points.
    void ParabolaByFocus(Pt vertex, Pt focus, double h, int m, int side) const;

    // ------------------------------------------- polygons, regions and fills
    // A polygon through free points, after selecting pen and brush (NoBrush
    // keeps the brush in force).
    void Polygon(Pen pen, Brush brush, std::initializer_list<Pt> corners) const;
    // The rectangle from the corner a (left, top) to b as Rectangle draws
    // it, after selecting pen and brush (NoBrush keeps the brush in force).
    void Rectangle(Pen pen, Brush brush, Pt a, Pt b) const;
    using Drawing::Rectangle;
    // A polygon through the first n of a construction's own corners, or
    // through an array or vector of them whole, filled in the brush in force
    // and outlined in the pen in force, or not outlined given
    // PolygonOutline::NotDrawn (a section's face, outlined after by
    // Path).
    void Polygon(const Pt* corners, int n, PolygonOutline outline = PolygonOutline::Drawn) const;
    template <class Points>
    void Polygon(const Points& corners, PolygonOutline outline) const {
        Polygon(std::data(corners), static_cast<int>(std::size(corners)), outline);
    }
    // A polygon through points each moved by a design offset (OffsetPoint),
    // in the pen and brush in force: a strip raised a given height above its
    // foot, an arrowhead set by its barbs' offsets from its tip (LabelPlace).
    void Polygon(std::initializer_list<OffsetPoint> corners) const;
    // A polygon through the entries of a family in order (PointFamily: a
    // regular polygon's corners, a face's), after selecting pen and brush
    // (NoBrush keeps the brush in force).
    void Polygon(Pen pen, Brush brush, PointFamily corners) const;
    // Filled curves, in the pen and brush in force: the whole ellipse of
    // radii rx, ry (as Ellipse; given BoxCut, its box cut at the design
    // sums), and the region of TiltedEllipse(i, a, b, k, n).  A filled
    // circle is a Dot of its radius.
    using Drawing::FilledEllipse;
    void FilledEllipse(Pt centre, double rx, double ry, BoxCut cut) const;
    void FilledTiltedEllipse(int i, double a, double b, double k, int n) const;
    // One face through design corners or through entries, filled in a solid
    // brush of `colour` made for it (FilledFaces) and edged in the pen in
    // force; or, through design corners given an `edge`, edged in a thin
    // solid pen of that colour made for it as well: a shade of a graded
    // surface edged in its own colour meets the next without a seam.  The
    // pen and brush in force before are in force after.
    void FilledFace(FillColour colour, std::initializer_list<Pt> corners,
                    std::optional<FillColour> edge = std::nullopt) const;
    void FilledFace(FillColour colour, std::initializer_list<int> corners) const;

    // ---------------------------------------------------- labels and indices
    // The bar over a label at the point (::LabelBar: from the point plus
    // (dx1, dy) to the point plus (dx2, dy), in ThinPen(Black)); its form
    // that spans the label's text as written is among the labels set by
    // their font as the screen writes it, below.
    void LabelBar(int i, double dx1, double dx2, double dy) const;
    void LabelBar(Pt p, double dx1, double dx2, double dy) const;
    using Drawing::Labels;
    // A label turned `degrees` anticlockwise (::TurnedLabel: a font of
    // height h design units, face and style as Labels takes them, turned to
    // the nearest tenth of a degree), its turned top-left corner at the free
    // point `at` or at entry i plus the design offset (dx, dy), the offset
    // scaled and added where the point is placed; the font released.
    void TurnedLabel(double h, FontFace face, FontStyle style, double degrees, Pt at, double dx, double dy,
                     const char* text) const;
    void TurnedLabel(double h, FontFace face, FontStyle style, double degrees, int i, double dx, double dy,
                     const char* text) const;
    // The coordinate difference (::DeltaLabel: the delta glyph and its
    // italic letter of height h) with its corner at a free point.
    void DeltaLabel(Pt at, const char* letter, double h = 21) const;
    // Names with small indices, each name in Times italic of height h, its
    // index in Times upright of height ih.  One word in two forms, by how
    // the names are placed: each name and index at its own offset from its
    // point, free or an entry (IndexedNameAt, IndexedNameOf; the names
    // first, then the indices), here; or
    // one after another on one line by their advances, among the labels set
    // by their font as the screen writes it, below.  Fonts released.
    void IndexedNames(double h, double ih, std::initializer_list<IndexedNameAt> names) const;
    void IndexedNames(double h, double ih, std::initializer_list<IndexedNameOf> names) const;

    // -------------------------------------------------------- dots and signs
    // A dot of radius r design units at a free point, in the pen and brush
    // in force: a point's mark, or any filled circle.
    void Dot(Pt p, double r = 3) const;
    // A dot of radius r design units at entry i or a free point in a colour
    // of its own (ThinPen(colour) and ColorBrush(colour)): a point found by
    // the construction, Dot(A, Red).
    void Dot(int i, Colour colour, double r = 3) const;
    void Dot(Pt p, Colour colour, double r = 3) const;
    // A dot of radius r design units at an OffsetPoint, in the pen and brush
    // in force.
    void Dot(const OffsetPoint& p, double r = 3) const;
    // Dots of radius r design units at OffsetPoints, after selecting pen
    // and brush (NoBrush keeps the brush in force): marks set a unit off
    // their points among marks at their points.
    void Dots(Pen pen, Brush brush, std::initializer_list<OffsetPoint> points, double r = 3) const;
    // A disc of radius r design units about a free point, shaded as a ball
    // lit from the viewer: the colour `lit` at its centre, darker towards
    // its rim (each channel times the fourth root of 1 - (d / r)^2 at the
    // distance d from the centre); the pen and brush in force stay.  The
    // colour is a base colour or a tint off the palette (Tint).
    void ShadedDisc(Pt centre, double r, Colour lit) const;
    void ShadedDisc(Pt centre, double r, Tint lit) const;
    // The sign of a right angle (::RightAngleSign): its two sides, its
    // corner and its dot, in pen and brush (by default ThinPen(Black) and
    // ColorBrush(Black)), the dot's radius dotR in design units.  One word
    // in two forms, by how the sign is given.  Through its design corners
    // (RightAngleCorners: the ends of its sides, its corner, its dot):
    void RightAngleSign(const RightAngleCorners& corners, double dotR, Pen pen = ThinPen(Black),
                        Brush brush = ColorBrush(Black)) const;
    // By a construction of its corners about its vertex or foot as placed,
    // one type a way (SignByConstruction):
    template <SignByConstruction Sign>
    void RightAngleSign(const Sign& sign, double dotR, Pen pen = ThinPen(Black), Brush brush = ColorBrush(Black)) const;
    // The sign of perpendicularity at a free point, `size` design units, in
    // the pen in force.
    void PerpSign(Pt at, double size) const;
    // The triangle sign with its left base corner at a free point and a side
    // of `size` design units.
    void TriangleSign(Pt at, double size) const;
    // The sign of a diameter: the circle of radius r design units about a
    // free point, struck through from centre - halfStroke to centre +
    // halfStroke (a design offset: one r long ends the stroke on the
    // circle, a longer one runs it past), in the pen in force.
    void DiameterSign(Pt centre, double r, Pt halfStroke) const;
    // The sight arrow on the vertical through entry i, its offsets design
    // units down from the point (up when negative): the shaft from `tail` to
    // `tip` and the wings from `half` either side at `wing` to the tip, in
    // the pen in force.
    void SightArrow(int i, double tip, double tail, double wing, double half) const;
    using Drawing::ArrowHead;

    // --------------------------------------------------------------- erasing
    // What a white box covers is cleared: it is drawn in ThinPen(White) (or
    // in an edge pen given) and ColorBrush(White), as a white disc is,
    // which is a Dot in White (Dot(p, White, r)).
    //
    // A white box from the corner a to the corner b (free points or OffsetPoints).
    void WhiteBox(Pt a, Pt b) const;
    void WhiteBox(const OffsetPoint& a, const OffsetPoint& b) const;
    // A white box about entry i or a free point, its sides at design offsets
    // from the point (BoxSides), its edge in ThinPen(White) or in `edge` (a
    // wider pen whitens past the box).
    void WhiteBox(int i, const BoxSides& sides) const;
    void WhiteBox(Pen edge, int i, const BoxSides& sides) const;
    void WhiteBox(Pt p, const BoxSides& sides) const;
    // A white line in ThinPen(White) from the free point `from` up to the
    // free point `to`, the point `to` itself left as it was drawn: a line
    // painted over from the end it was drawn from, sparing the point or the
    // kept line it runs into.
    void WhiteLine(Pt from, Pt to) const;

    // ===================================== the words that keep to the screen
    // Each word below places or measures something where the screen holds
    // it at this size of the window, not by the design rule alone: the
    // window's edge, a point as drawn rather than as computed, a text's ink
    // as it is written, a curve's samples as drawn.  Each group's
    // heading says what it keeps.  Two rules of the view are named for them:
    // the least spacing the view can show (the step from one place of the
    // screen to the next, a design length that shrinks as the window grows)
    // and a point's place as drawn (the place of the screen that holds it).
    //
    // -------------------------- the window's edges and the page beside it
    // The line from a free point straight out to an edge of the window
    // (level to the left or right edge, plumb to the top or bottom one), in
    // the pen in force or after selecting pen, ending `shortBy` design units
    // short of the edge: a rule that runs on under a page, an axis kept
    // clear of the window's border.
    void Line(Pt from, WindowEdge to) const;
    void Line(Pen pen, Pt from, WindowEdge to, double shortBy = 0) const;
    // The line through a free point from one edge of the window to the
    // opposite one, in the pen in force: an upright down the whole window.
    void Line(WindowEdge from, Pt through, WindowEdge to) const;
    // The line between two points of the window (WindowPoint), in the pen
    // in force: a hatch line across the window, which the clip in force
    // cuts to a face.
    void Line(WindowPoint from, WindowPoint to) const;
    // The path on from the pen position to a point out at the window's edge
    // (AtWindowEdge): a curve run on off the screen.
    void PathTo(const AtWindowEdge& to) const;
    // A rectangle out to the window's edges (a corner or both AtWindowEdge),
    // in the pen and brush in force, and a white box so (as WhiteBox): a
    // plane's region or a blank that runs down to the foot of the window, a
    // plane seen edge to edge as a band, a picture cleared beside its page.
    void Rectangle(Pt topLeft, const AtWindowEdge& bottomRight) const;
    void Rectangle(const AtWindowEdge& topLeft, const AtWindowEdge& bottomRight) const;
    void WhiteBox(const OffsetPoint& topLeft, const AtWindowEdge& bottomRight) const;
    // Labels (as Labels) whose points are measured from the window's right
    // or bottom edge (WindowEdge): by the right edge, each point's x its
    // design distance left of that edge and its y a design y of the view; by
    // the bottom edge, its y its design distance above that edge and its x a
    // design x of the view; the distance scaled as a length is: an axis's
    // name at the end of a line run to the edge.
    void Labels(double h, FontFace face, FontStyle style, std::initializer_list<FreeLabel> labels,
                WindowEdge fromEdge) const;
    // The same view moved across with the page beside it: by a banded shift
    // (as the page's lines take it), by the shift of the
    // text pages in force (ShiftTextPagesAcross), or by both: the rules and
    // marks that follow a page's lines.
    View ShiftedWithPage(const Banded& shift) const;
    View ShiftedWithTextPages() const;
    View ShiftedWithTextPages(const Banded& more) const;
    // A text in a page's font (PrintPiece) whose place is the free point
    // `at`: a number written beside a drawing in the page's type.
    void PrintText(const PageFont& font, Pt at, const char* text) const;

    // ---------------------------------------- places between points as drawn
    // Hatch lines parallel to the segment from a to b (free points) as
    // drawn, the first on it and each next moved the way of sense (+1 right,
    // -1 left) by `spacing` design units as the view shows them (cut down
    // to a whole number of the least spacing it can show, and never none),
    // as long as the move is at most `reachX` design units across; in the
    // pen in force, which the clip in force cuts to a face.
    void HatchLines(Pt a, Pt b, double spacing, int sense, double reachX) const;
    // A free point where this view draws it, back in design units: a
    // construction that goes on from a sampled point as it is drawn, so that
    // what it adds meets the curve on the screen.
    Pt WhereDrawn(Pt p) const;

    // -------- labels set by their font as the screen writes it: ink, advances
    // The bar over a label (as LabelBar) spanning its text as written, the
    // label written with it, where the bar's ends are not given as offsets:
    // the label at the free point `at` plus its design offset (dx, dy),
    // truncated as a label's place is, in a font of height h, face and
    // style as Labels takes them, and the bar along the top edge of its
    // text cell over the text's whole width, both in the base colour given
    // (the bar in its ThinPen; White takes back a label written so): the
    // name of a point carried to a new plane.  The font, text colour, pen
    // and brush in force before are in force after.
    void LabelBar(double h, FontFace face, FontStyle style, Colour colour, Pt at, double dx, double dy,
                  const char* text) const;
    // A label of runs (each run after the ink of the one
    // before, a run at its own x at its design x in this view, kept clear
    // of the ink before) whose first run stands at the free point `at` plus
    // the design offset (dx, dy), or at an OffsetPoint (LabelPlace: its
    // place cut as a label's is, so that the runs after it follow the
    // first's ink as it is written); its runs written out, or as a step
    // puts them together (a span).
    void SetLabelAbout(Pt at, double dx, double dy, std::initializer_list<SetRun> runs) const;
    void SetLabelAbout(const OffsetPoint& place, std::initializer_list<SetRun> runs) const;
    void SetLabelAbout(const OffsetPoint& place, std::span<const SetRun> runs) const;
    // Names with small indices (as IndexedNames) set one after another on
    // one line ("B'1 = A'2") by their advances, as type is set, not by their
    // inks: the first name's top-left corner at the free point `at` plus the
    // design offset (dx, dy), placed as a label's; each index at its name's
    // advance and `drop` design units lower, the next name `gap` design
    // units after the index's advance (an empty index draws nothing: "(L1)"
    // closes its bracket after the index).  Fonts released.
    void IndexedNames(double h, double ih, Pt at, double dx, double dy, std::initializer_list<IndexedName> names,
                      double drop, double gap = 0) const;
    // Labels each in a font of its own, set as a formula's pieces or as a
    // label and its index, about the free point `at` (each FontLabel's `at`
    // its design offset from the point, placed as Labels places a
    // FreeLabel): the first at its place, the rest moved right together as
    // far as it takes for the ink of the second to keep `room` (InkRoom)
    // after the ink of the first as it is written; none moved where the
    // second keeps it already.  Fonts released.
    void LabelsClearOfInk(Pt at, const FontLabel* labels, int n, InkRoom room) const;
    template <std::size_t N>
    void LabelsClearOfInk(Pt at, const FontLabel (&labels)[N], InkRoom room) const {
        LabelsClearOfInk(at, labels, static_cast<int>(N), room);
    }
    // The same for one label after a text written before it (`before` as
    // Labels wrote it about the point, measured, not written again): the
    // letter of a heading after its words, the index of a relation.
    void LabelsClearOfInk(Pt at, const FontLabel& before, const FontLabel& label, InkRoom room) const;
    // The largest label height, from h down by whole units, at which text
    // written at design x in the face and style (LabelPageFont) ends
    // its ink at or before design x `right`: a line kept inside its box.
    double LabelHeightFitting(double h, FontFace face, FontStyle style, double x, const char* text, double right) const;
    // A label's place taken back: the white box about entry i (BoxSides)
    // widened to take in the whole ink and text cell of each label set
    // about the entry (LabelInk), so that nothing of the label stays.
    void WhiteBox(int i, const BoxSides& sides, std::initializer_list<LabelInk> labels) const;
    // The labels set about a free point taken back the same way, with no
    // box of their own: the white box over their inks and text cells alone.
    void WhiteBox(Pt p, std::initializer_list<LabelInk> labels) const;

    // -------------------------------- curves as the screen holds their samples
    // The 2n + 1 corners of TiltedEllipse(centre, a, b, k, n) as drawn
    // (SampledPoint), into `into` or returned; the corners a drawing keeps
    // of a curve whose parts and tangents it draws later (Line, Path).
    void TiltedEllipseCorners(Pt centre, double a, double b, double k, int n, SampledPoint* into) const;
    std::vector<SampledPoint> TiltedEllipseCorners(Pt centre, double a, double b, double k, int n) const;
    // The segment from a free point to a sampled corner of a curve, or from
    // the corner to a free point (a line is drawn from its first end), in
    // the pen in force.
    void Line(Pt from, SampledPoint corner) const;
    void Line(SampledPoint corner, Pt to) const;
    // The path through sampled corners of a curve in order, in the pen in
    // force: a part of a sampled curve.
    void Path(const SampledPoint* corners, int n) const;
    // Labels (as Labels) whose points are placed by a sampled curve
    // (MarkOnCurve, as Dots places dots): names plumb under the samples of a
    // line.
    void Labels(double h, FontFace face, FontStyle style, std::initializer_list<FreeLabel> labels,
                MarkOnCurve place) const;
    // Dots of radius r design units at points placed by a sampled curve
    // (MarkOnCurve: plumb under a sample or level with one), each
    // centre then moved by a design offset (a dot set a unit off a sample),
    // in the pen and brush in force.
    void Dots(std::initializer_list<Pt> points, double r, MarkOnCurve place, Pt offset = {0, 0}) const;
    // The other half of a symmetric curve, each point mirrored as drawn
    // (SymmetricHalf), in the pen in force: the segment from a free point to
    // the mirror image of another, the path through the mirror images of
    // sampled points first..last or of all of them (as Path, segment by
    // segment).
    void Line(Pt from, Pt to, SymmetricHalf mirror) const;
    void Path(const Pt* points, int first, int last, RunStart start, SymmetricHalf mirror) const;
    void Path(const Pt* points, int n, SymmetricHalf mirror) const;
    template <class Points>
    void Path(const Points& points, SymmetricHalf mirror) const {
        Path(std::data(points), static_cast<int>(std::size(points)), mirror);
    }
    // The arc in the box of radii rx, ry (as Arc) counterclockwise from the
    // ray to `from` as drawn to the ray to its mirror image (SymmetricHalf):
    // an arc that closes a sampled line on its mirrored half.
    void Arc(Pt centre, double rx, double ry, Pt from, SymmetricHalf toMirrorOfFrom) const;
    // A dot of radius r design units about the mirror image of a free point
    // as drawn (SymmetricHalf), in the pen and brush in force: a mark of the
    // mirrored half of a sampled line.
    void Dot(Pt p, double r, SymmetricHalf mirror) const;
    // Labels (as Labels) and the bar over a label (as LabelBar) about the
    // mirror images of free points as drawn (SymmetricHalf): the names of
    // the points of a line's mirrored half.
    void Labels(double h, FontFace face, FontStyle style, std::initializer_list<FreeLabel> labels,
                SymmetricHalf mirror) const;
    void LabelBar(Pt p, double dx1, double dx2, double dy, SymmetricHalf mirror) const;
    // The point's image on a symmetric curve's other half, back in design
    // units where the mirrored half draws it (as WhereDrawn).
    Pt WhereDrawn(Pt p, SymmetricHalf mirror) const;

    friend void LineBetweenViews(const View& fromView, int i, const View& toView, int j);
    friend void LineBetweenViews(Pen pen, const View& fromView, int i, const View& toView, int j);
    friend void LineBetweenViews(Pen pen, const View& fromView, Pt a, const View& toView, Pt b);
    friend void LineBetweenViews(const View& fromView, Pt a, const View& toView, Pt b);
    friend void WhiteBoxBetweenViews(const View& fromView, Pt a, const View& toView, Pt b);
    friend class ShadeUnderLink;

private:
    // The words that keep lengths and offsets fixed on the screen
    // (kit/fixed_on_screen.h) reach the view's device places through this.
    friend struct FixedOnScreen;
    // The same view with every place it gives on the device moved by (dx,
    // dy) device pixels (MovedOnScreen, ShiftedWithPage).
    View MovedOnDevice(double dx, double dy) const;
    // Where this view places an entry, a free point or an OffsetPoint on
    // the device (kit/device_point.h), for its own words.
    DevicePoint OnDevice(int i) const;
    DevicePoint OnDevice(Pt p) const;
    DevicePoint OnDevice(const OffsetPoint& p) const;
    DevicePoint OnDevice(const AtWindowEdge& p) const;
    // A free point where a mark beside a sampled curve stands (MarkOnCurve).
    DevicePoint OnDevice(Pt p, MarkOnCurve place) const;
    // The mirror image of a free point's whole device pixel (SymmetricHalf).
    DevicePoint MirroredSampleOf(Pt p, SymmetricHalf mirror) const;
    // The white box from a to b widened over the labels set about the
    // device point p (WhiteBox with LabelInk).
    void WhiteBoxOverInk(Pt p, Pt a, Pt b, std::initializer_list<LabelInk> labels) const;
    // The labels `after` set clear of the ink of `before` (LabelsClearOfInk),
    // `before` written first or only measured.
    void SetClearOfInk(Pt at, const FontLabel& before, const FontLabel* after, int n, InkRoom room,
                       bool writeBefore) const;
    // Dot in a colour about a device point.
    void DotInColour(DevicePoint at, Colour colour, double r) const;
};

// ----------------------------------------------- labels in two views at once
// A label of a table's entry in one of the views of a construction drawn in
// several (its plan, its front): the view that sets it, and the label.
struct LabelInView {
    const View* view;
    TableLabel label;
};
// Labels each set by its own view, in order, in one font: the names of a
// figure's points in its plan and its front, in the order the figure names
// them.
void LabelsInViews(double h, FontFace face, FontStyle style, std::span<const LabelInView> labels);

// ------------------------------------------------ new systems of planes
// A construction's points in a new system of planes of projection: each
// point's view on the new plane and the foot of its link on the new axis,
// indexed by the construction's enum as its table of points in space is.
// Both are kept where they stand on the sheet (x across, y down, in design
// units), as the plan's points are, and drawn through `view` and `foot` in
// the rounding of DesignUnits.
template <std::size_t N>
struct NewSystem {
    NewSystem() = default;
    // The views are the tables' own: a system is never copied.
    NewSystem(const NewSystem&) = delete;
    NewSystem& operator=(const NewSystem&) = delete;

    PointTable<N> views, feet;
    const View view{DesignUnits, views, Projection::Plan};  // the points on the new plane
    const View foot{DesignUnits, feet, Projection::Plan};   // their feet on the new axis
};
