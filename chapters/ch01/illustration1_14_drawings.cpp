// Illustration 1.14, questions 2 to 9: the two-view drawings in the answer
// boxes, drawing k in box k.
//
// Each box's points are points in space, named once in its namespace in
// design units from the box's origin (its left edge on its middle line): a
// point's plan stands at (x, y) and its front at (x, z), y and z below the
// middle line (the front mostly above it, so z mostly negative).  A box's
// drawing is a table of what it draws, layer over layer: its faces, its
// segments between points in space (in the views each is seen in, front
// first), its segments in the box itself (an axis, a link line, traces
// that are one line across the axis), the link lines found where a front
// and a plan cross, the marks of its points and their names.  One routine
// draws every box from its table.
#include <algorithm>
#include <initializer_list>

#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The views of the box a face, a segment or a mark of points in space is
// drawn in: the front (x, z), then the plan (x, y).
enum class Seen { BothViews, FrontOnly, PlanOnly };

constexpr Projection InFront = Projection::Front;
constexpr Projection InPlan = Projection::Plan;
constexpr Pt Front(Pt3 p) { return ProjectionOf(p, InFront); }
constexpr Pt Plan(Pt3 p) { return ProjectionOf(p, InPlan); }

// The pens of the drawing by their part in it, and the pen and brushes of
// the points' marks.
constexpr Pen DrawnPen = ThickPen(Black);        // a line of the drawing
constexpr Pen ConstructionPen = ThinPen(Black);  // an axis, a link, a trace's line
constexpr Pen RunOnPen = DottedPen(Black);       // a trace run on past the axis
constexpr Pen HorizontalPen = ThinPen(Red);      // a plane's horizontal line
constexpr Pen TriangleOutlinePen = ThickPen(Black);
constexpr Brush TriangleBrush = PaleLavenderBrush;
constexpr Pen ParallelogramOutlinePen = ThinPen(White);
constexpr Brush ParallelogramBrush = ButtonBrush;  // a grey-blue
constexpr Pen MarkPen = ThinPen(Black);
constexpr Brush FilledMark = ColorBrush(Black);
constexpr Brush OpenMark = ColorBrush(White);
constexpr Brush PaleMark = DoneButtonBrush;  // a pale cyan

// The radii of the marks of points: the points of question 2's segments and
// of question 7's profile lines, and every other.
constexpr double SegmentPointMark = 3;
constexpr double PointMark = 2;
// A link line's stroke at a vertex of a plane, drawn from the front down
// and from the plan up.
constexpr double LinkEnd = 10;

// A face of points in space: the triangle abc, outlined thick and filled
// pale lavender, or the parallelogram abcd, its fourth corner d = a + c - b,
// in the pen and brush it gives.
enum class Shape { Triangle, Parallelogram };
struct Face {
    Pt3 a, b, c;
    Seen seen = Seen::BothViews;
    Shape shape = Shape::Triangle;
    Pen outline = TriangleOutlinePen;
    Brush fill = TriangleBrush;
};
constexpr Pt3 FourthCorner(Pt3 a, Pt3 b, Pt3 c) { return a + c - b; }
// A segment between two points in space, in one pen.
struct Segment {
    Pen pen = DrawnPen;
    Pt3 from, to;
    Seen seen = Seen::BothViews;
};
// The ends of the link line of p, in the views `seen`: each `length` long
// from one view toward the other (from a front above the plan down, from
// the plan up), the views of the segment from p to the point that far
// nearer to the axis in both.
constexpr Segment LinkEnds(Pt3 p, Seen seen = Seen::BothViews, double length = LinkEnd) {
    const double towardPlan = p.z < p.y ? length : -length;
    return {ConstructionPen, p, p + Pt3{0, -towardPlan, towardPlan}, seen};
}
// A segment of the box itself, between two of its places.
struct BoxSegment {
    Pen pen = DrawnPen;
    Pt from, to;
};
// The axis x12 between the views of a plane.
constexpr double AxisLeft = 10;
constexpr double AxisRight = 195;
constexpr BoxSegment AxisAt(double y) { return {ConstructionPen, {AxisLeft, y}, {AxisRight, y}}; }
// The whole link line of p, from its front to its plan.
constexpr BoxSegment LinkLine(Pt3 p) { return {ConstructionPen, Front(p), Plan(p)}; }
// The traces f0 and h0 of a plane that are one line across the axis: from
// f0's end, seen in the front, to h0's end, seen in the plan.
constexpr BoxSegment TracesInOneLine(Pt3 f0End, Pt3 h0End) { return {DrawnPen, Front(f0End), Plan(h0End)}; }
// The link line at the x where the front of the line `frontSeen` crosses
// the plan of the line `planSeen`, from the one front to the other there.
struct CrossingLink {
    struct Line {
        Pt3 start, end;
    };
    Line frontSeen, planSeen;
};
// A point's mark: a dot outlined in MarkPen.
struct Mark {
    Pt3 at;
    Brush brush = OpenMark;
    double radius = PointMark;
    Seen seen = Seen::BothViews;
};

// The fonts of the names: of lines (a unit smaller in boxes 4 and 5 of
// questions 5 and 6), of points (a unit smaller in box 1 of question 7 and
// in question 9), the numbers of points, the indices of traces and of
// plans, the names of planes (in the Symbol face: "S" is set as a sigma,
// "W" as an omega, "Q" as a theta) and their primes.
struct NameFont {
    double height;
    FontFace face;
    FontStyle style;
};
constexpr NameFont LineNames = {21, Times, Italic};
constexpr NameFont SmallLineNames = {20, Times, Italic};
constexpr NameFont PointNames = {19, Times, Italic};
constexpr NameFont SmallPointNames = {18, Times, Italic};
constexpr NameFont PointNumbers = {16, Times, Regular};
constexpr NameFont Indices = {14, Times, Regular};
constexpr NameFont PlaneNames = {22, Symbol, Regular};
constexpr NameFont Primes = {22, Times, Italic};
// The plane names as the Symbol face sets them: (Σ), (Ω), (Θ) and Ω.
constexpr const char* BracketedSigma = "(S)";
constexpr const char* BracketedOmega = "(W)";
constexpr const char* BracketedTheta = "(Q)";
constexpr const char* Omega = "W";
// A name, its text's top-left corner at a place of the box.
struct Name {
    NameFont font;
    Pt at;
    const char* text = nullptr;
};
// The name of a point in space at a design offset from its front or plan.
constexpr Name NameOf(NameFont font, Pt3 p, Projection view, Pt offset, const char* text) {
    return {font, {p.x + offset.x, ProjectionOf(p, view).y + offset.y}, text};
}

// A trace's name: its letter f or h with its top-left corner at `at`, its
// index 0 and the plane's name in brackets after it, each at an offset from
// the letter's corner.
struct TraceName {
    Pt at;
    const char* letter;
    const char* plane;
    Pt indexAfter;
    Pt planeAfter;
};
// Where the index and the plane's name stand after f and after h (h wider).
constexpr Pt FIndexAfter = {7, 11};
constexpr Pt FPlaneAfter = {15, -2};
constexpr Pt HIndexAfter = {11, 11};
constexpr Pt HPlaneAfter = {18, -2};
constexpr TraceName F0(Pt at, const char* plane, Pt indexAfter = FIndexAfter) {
    return {at, "f", plane, indexAfter, FPlaneAfter};
}
constexpr TraceName H0(Pt at, const char* plane, Pt indexAfter = HIndexAfter, Pt planeAfter = HPlaneAfter) {
    return {at, "h", plane, indexAfter, planeAfter};
}
// Question 8's h0 names: the index a unit higher (as the indices of h' in
// question 7), the plane's name two units further right.
constexpr Pt H0IndexFurther = {11, 10};
constexpr Pt H0PlaneFurther = {20, -2};

// Up to N entries of a box's table, as many as its list gives (a list
// longer than N is no constant: the table does not compile).
template <class T, int N>
struct Entries {
    T entry[N] = {};
    int count = 0;
    constexpr Entries() = default;
    constexpr Entries(std::initializer_list<T> list) : count(int(list.size())) {
        if (list.size() > N) throw "a box's list is longer than its entries";
        int i = 0;
        for (const T& t : list) entry[i++] = t;
    }
    constexpr const T* begin() const { return entry; }
    constexpr const T* end() const { return entry + count; }
};

// What one box draws, layer over layer, each layer up to the most a box
// draws of it (checked below the table of the boxes).
struct BoxDrawing {
    Entries<Face, 1> faces = {};
    Entries<Segment, 6> segments = {};
    Entries<BoxSegment, 2> boxSegments = {};
    Entries<CrossingLink, 1> crossingLinks = {};
    Entries<Mark, 5> marks = {};
    Entries<Name, 8> names = {};
    Entries<TraceName, 2> traceNames = {};
};

// The slopes of the front and plan views of the line through a and b, and
// the place of that front at x.
constexpr double FrontSlope(Pt3 a, Pt3 b) { return (b.z - a.z) / (b.x - a.x); }
constexpr double PlanSlope(Pt3 a, Pt3 b) { return (b.y - a.y) / (b.x - a.x); }
constexpr Pt FrontAtX(Pt3 a, Pt3 b, double x) { return PointAtX(Front(a), FrontSlope(a, b), x); }
constexpr Pt PlanAtX(Pt3 a, Pt3 b, double x) { return PointAtX(Plan(a), PlanSlope(a, b), x); }
// The point whose front is `front` and whose plan lies on the plan of the
// line through a and b.
constexpr Pt3 OnPlanOf(Pt3 a, Pt3 b, Pt front) { return {front.x, PlanAtX(a, b, front.x).y, front.y}; }

// clang-format off
// ------------------------------------------------------------ question 2
// A point of a profile segment AB whose plan stands the share planShare of
// the way from A' to B' and its front the share frontShare of the way from
// A'' to B'': on AB only when the two shares are one.
constexpr Pt3 AtShares(Pt3 a, Pt3 b, double planShare, double frontShare) {
    return {a.x, a.y + planShare * (b.y - a.y), a.z + frontShare * (b.z - a.z)};
}
// Where does the point P lie on the segment AB?  In boxes 1 and 3 it does:
// there P divides AB in a share of it; in boxes 2 and 4 (a profile segment)
// its two views stand at different shares.
namespace box2_1 {
constexpr Pt3 A = {40, 10, -45}, B = {195, 80, -70};
constexpr Pt3 P = PointAt(A, B, 0.4);
// The link lines' ends of a segment's points, longer than a plane's.
constexpr double SegmentLinkEnd = 15;
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, A, B},
                 LinkEnds(A, Seen::BothViews, SegmentLinkEnd), LinkEnds(B, Seen::BothViews, SegmentLinkEnd),
                 LinkEnds(P, Seen::BothViews, SegmentLinkEnd)},
    .marks = {{A, PaleMark, SegmentPointMark}, {B, PaleMark, SegmentPointMark}, {P, FilledMark, SegmentPointMark}},
    .names = {NameOf(PointNames, A, InFront, {-27, -12}, "A''"),
              NameOf(PointNames, B, InFront, {8, -10}, "B''"),
              NameOf(PointNames, P, InFront, {-5, -24}, "P''"),
              NameOf(PointNames, A, InPlan, {-24, -12}, "A'"),
              NameOf(PointNames, B, InPlan, {8, -10}, "B'"),
              NameOf(PointNames, P, InPlan, {-6, 7}, "P'")}};
}  // namespace box2_1
namespace box2_2 {
constexpr Pt3 A = {120, 16, -85}, B = {120, 80, -5};
constexpr Pt3 P = AtShares(A, B, 0.5, 0.18);
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, A, B}},
    .marks = {{A, OpenMark, SegmentPointMark}, {B, OpenMark, SegmentPointMark}, {P, FilledMark, SegmentPointMark}},
    .names = {NameOf(PointNames, A, InFront, {8, -8}, "A''"),
              NameOf(PointNames, B, InFront, {8, -10}, "B''"),
              NameOf(PointNames, P, InFront, {-27, -9}, "P''"),
              NameOf(PointNames, A, InPlan, {8, -8}, "A'"),
              NameOf(PointNames, B, InPlan, {8, -9}, "B'"),
              NameOf(PointNames, P, InPlan, {-22, -10}, "P'")}};
}  // namespace box2_2
namespace box2_3 {
// P is where the profile line a crosses AB.  The names of P and of a
// stand right of the line a, a's in the height of the points' names: P'' a
// little below P'' and P' clear above P', a's beside a's upper end, each at
// the fraction of a unit it was set at.
constexpr Pt3 A = {40, 15, -40};
constexpr Pt3 B = {200, 80, -55};
constexpr Pt3 aStart = {96, 89, -89};
constexpr Pt3 aEnd = {96, 8, -8};
constexpr Pt3 P = PointAtX(A, B, aStart.x);
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, A, B}, {DrawnPen, aStart, aEnd}},
    .marks = {{A, OpenMark, SegmentPointMark}, {B, OpenMark, SegmentPointMark}, {P, FilledMark, SegmentPointMark}},
    .names = {NameOf(PointNames, A, InFront, {-26, -8}, "A''"),
              NameOf(PointNames, B, InFront, {8, -10}, "B''"),
              NameOf(PointNames, P, InFront, {5, 2.95}, "P''"),
              NameOf(PointNames, A, InPlan, {-22, -8}, "A'"),
              NameOf(PointNames, B, InPlan, {8, -9}, "B'"),
              NameOf(PointNames, P, InPlan, {5, -18.95}, "P'"),
              NameOf(PointNames, aStart, InFront, {6, 1.7}, "a''"),
              NameOf(PointNames, aStart, InPlan, {6, -16.2}, "a'")}};
}  // namespace box2_3
namespace box2_4 {
constexpr Pt3 A = {120, 87, -87}, B = {120, 10, -10};
constexpr Pt3 P = AtShares(A, B, 0.7, 0.3);
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, A, B}},
    .marks = {{A, OpenMark, SegmentPointMark}, {B, OpenMark, SegmentPointMark}, {P, FilledMark, SegmentPointMark}},
    .names = {NameOf(PointNames, A, InFront, {8, -7}, "A''"),
              NameOf(PointNames, B, InFront, {8, -10}, "B''"),
              NameOf(PointNames, P, InFront, {-27, -9}, "P''"),
              NameOf(PointNames, B, InPlan, {8, -8}, "B'"),
              NameOf(PointNames, A, InPlan, {8, -11}, "A'"),
              NameOf(PointNames, P, InPlan, {-22, -10}, "P'")}};
}  // namespace box2_4


// ------------------------------------------------------------ question 3
// Lines parallel to the frontal plane.
namespace box3_1 {
constexpr Pt3 aStart = {45, 80, -45}, aEnd = {180, 15, -45};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, aStart, aEnd}},
    .names = {NameOf(LineNames, aStart, InFront, {10, -24}, "a''"),
              NameOf(LineNames, aStart, InPlan, {10, -32}, "a'")}};
}  // namespace box3_1
namespace box3_2 {
constexpr Pt3 bStart = {40, 38, -85}, bEnd = {190, 38, -45};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, bStart, bEnd}},
    .names = {NameOf(LineNames, bEnd, InFront, {-15, -26}, "b''"),
              NameOf(LineNames, bEnd, InPlan, {-15, 5}, "b'")}};
}  // namespace box3_2
// n is a projecting line: its plan is a point, marked with its link line's
// end and a dot.
namespace box3_3 {
constexpr Pt3 nTop = {120, 50, -85}, nFoot = {120, 50, 0};
// The plan's dot stands half a unit right of the link's end.
constexpr Pt3 DotBesideLink = {0.5, 0, 0};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, nTop, nFoot, Seen::FrontOnly},
                 LinkEnds(nFoot, Seen::PlanOnly)},
    .marks = {{nFoot + DotBesideLink, FilledMark, PointMark, Seen::PlanOnly}},
    .names = {NameOf(LineNames, nTop, InFront, {10, 25}, "n''"),
              NameOf(LineNames, nFoot, InPlan, {10, -8}, "n'")}};
}  // namespace box3_3
namespace box3_4 {
constexpr Pt3 mStart = {30, 35, -55}, mEnd = {210, 35, -55};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, mStart, mEnd}},
    .names = {NameOf(LineNames, mStart, InFront, {10, -22}, "m''"),
              NameOf(LineNames, mStart, InPlan, {10, 5}, "m'")}};
}  // namespace box3_4

// ------------------------------------------------------------ question 4
// Horizontal lines.  In boxes 1, 5 and 6 the plan stands above the front.
namespace box4_1 {
constexpr Pt3 mStart = {20, -10, -40}, mEnd = {175, -10, 60};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, mStart, mEnd}},
    .names = {NameOf(LineNames, mEnd, InPlan, {-30, -22}, "m'"),
              NameOf(LineNames, mEnd, InFront, {-40, -8}, "m''")}};
}  // namespace box4_1
namespace box4_2 {
constexpr Pt3 aStart = {25, 0, -40}, aEnd = {180, 55, -40};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, aStart, aEnd}},
    .names = {NameOf(LineNames, aEnd, InFront, {-40, 2}, "a''"),
              NameOf(LineNames, aEnd, InPlan, {-30, -32}, "a'")}};
}  // namespace box4_2
namespace box4_3 {
constexpr Pt3 aStart = {25, 60, -10}, aEnd = {190, 20, -50};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, aStart, aEnd}},
    .names = {NameOf(LineNames, aEnd, InFront, {-40, -14}, "a''"),
              NameOf(LineNames, aEnd, InPlan, {-30, 7}, "a'")}};
}  // namespace box4_3
// b is a projecting line: its front is a point, marked with a dot and its
// link line's end.
namespace box4_4 {
constexpr Pt3 bFar = {95, -10, -45}, bNear = {95, 70, -45};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, bFar, bNear, Seen::PlanOnly},
                 LinkEnds(bFar, Seen::FrontOnly)},
    .marks = {{bFar, FilledMark, PointMark, Seen::FrontOnly}},
    .names = {NameOf(LineNames, bFar, InFront, {7, -12}, "b''"),
              NameOf(LineNames, bFar, InPlan, {7, 30}, "b'")}};
}  // namespace box4_4
namespace box4_5 {
constexpr Pt3 pStart = {25, -35, 45}, pEnd = {185, -35, 45};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, pStart, pEnd}},
    .names = {NameOf(LineNames, pStart, InFront, {30, 2}, "p''"),
              NameOf(LineNames, pStart, InPlan, {30, 3}, "p'")}};
}  // namespace box4_5
// b is a projecting line: its plan is a point, marked with a dot and its
// link line's end.
namespace box4_6 {
constexpr Pt3 bTop = {90, -60, -5}, bFoot = {90, -60, 65};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, bTop, bFoot, Seen::FrontOnly},
                 LinkEnds(bTop, Seen::PlanOnly)},
    .marks = {{bTop, FilledMark, PointMark, Seen::PlanOnly}},
    .names = {NameOf(LineNames, bTop, InPlan, {7, -12}, "b'"),
              NameOf(LineNames, bTop, InFront, {7, 30}, "b''")}};
}  // namespace box4_6

// ------------------------------------------------------------ questions 5, 6
// Pairs of lines that meet (question 5) and skew lines (question 6).  Box 2
// of question 5 is also box 2 of question 6; boxes 1, 3 and 6 of both draw
// alike from points of their own, box 5 of both a profile segment AB beside
// one line a.
//
// Box 1: the lines a and b, a named at its start and b at its end.
constexpr BoxDrawing TwoLinesPicture(Pt3 aStart, Pt3 aEnd, Pt3 bStart, Pt3 bEnd) {
    return {.segments = {{DrawnPen, aStart, aEnd}, {DrawnPen, bStart, bEnd}},
            .names = {NameOf(LineNames, aStart, InFront, {5, -26}, "a''"),
                      NameOf(LineNames, bEnd, InFront, {-18, -30}, "b''"),
                      NameOf(LineNames, aStart, InPlan, {5, -21}, "a'"),
                      NameOf(LineNames, bEnd, InPlan, {-20, 3}, "b'")}};
}

// Box 3: the second line's plan stands above its front, and the two pairs
// of views cross on one link line: where the first's front crosses the
// second's plan, the second's front crosses the first's plan (the height of
// the second's end, given to the tenth, puts it there).  The link runs from
// the one front to the other.  The first line is named at its start, the
// second at its end, in both views at one offset.
struct ViewNames {
    const char* front;
    const char* plan;
};
constexpr ViewNames NamesOfA = {"a''", "a'"};
constexpr ViewNames NamesOfB = {"b''", "b'"};
constexpr Pt SecondNameFromEnd = {-17, -19};
constexpr BoxDrawing CrossingOnOneLinkPicture(Pt3 firstStart, Pt3 firstEnd, ViewNames first, Pt3 secondStart,
                                              Pt3 secondEnd, ViewNames second) {
    return {.segments = {{DrawnPen, firstStart, firstEnd}, {DrawnPen, secondStart, secondEnd}},
            .crossingLinks = {{{firstStart, firstEnd}, {secondStart, secondEnd}}},
            .names = {NameOf(LineNames, firstStart, InFront, {-3, 8}, first.front),
                      NameOf(LineNames, secondEnd, InPlan, SecondNameFromEnd, second.plan),
                      NameOf(LineNames, firstStart, InPlan, {-3, 5}, first.plan),
                      NameOf(LineNames, secondEnd, InFront, SecondNameFromEnd, second.front)}};
}

// Box 5: AB beside the line a, meeting it in question 5 and not in 6.
namespace lineBesideAB {
constexpr Pt3 aStart = {20, 61, -56}, aEnd = {180, 21, -26};
constexpr Segment LineA = {DrawnPen, aStart, aEnd};
constexpr Name AFrontName = NameOf(SmallLineNames, aStart, InFront, {-2, 7}, "a''");
constexpr Name APlanName = NameOf(SmallLineNames, aStart, InPlan, {-2, -24}, "a'");
}  // namespace lineBesideAB

// Box 6: the plans of a and b are one line a' = b', named by planName; b's
// front only stands apart, from BFrontStart to BFrontEnd, named at its end.
constexpr Pt BFrontStart = {35, -10};
constexpr Pt BFrontEnd = {190, -60};
constexpr BoxDrawing OnePlanPicture(Pt3 aStart, Pt3 aEnd, Name planName) {
    const Pt3 bStart = OnPlanOf(aStart, aEnd, BFrontStart);
    const Pt3 bEnd = OnPlanOf(aStart, aEnd, BFrontEnd);
    return {.segments = {{DrawnPen, aStart, aEnd}, {DrawnPen, bStart, bEnd, Seen::FrontOnly}},
            .names = {NameOf(LineNames, aStart, InFront, {10, -19}, "a''"), planName,
                      NameOf(LineNames, bEnd, InFront, {-35, -12}, "b''")}};
}

// ------------------------------------------------------------ question 5
namespace box5_1 {
constexpr Pt3 aStart = {20, 35, -30};
constexpr Pt3 aEnd = {130, 60, -60};
constexpr Pt3 bStart = {70, 10, -60};
constexpr Pt3 bEnd = {180, 35, -10};
constexpr BoxDrawing Picture = TwoLinesPicture(aStart, aEnd, bStart, bEnd);
}  // namespace box5_1
namespace box5_2 {
constexpr Pt3 hStart = {25, 25, -25};
constexpr Pt3 hEnd = {170, 65, -25};
constexpr Pt3 fStart = {42, 49, -5};
constexpr Pt3 fEnd = {196, 49, -49};
// h and f meet at M, where f's front reaches h's height, on f's plan; the
// drawing sets M's link, from its plan up to its front, a unit left of it.
constexpr Pt3 M = {PointAtY(Front(fStart), FrontSlope(fStart, fEnd), hStart.z).x, fStart.y, hStart.z};
constexpr Pt3 LinkLeftOfMeet = {1, 0, 0};
constexpr Pt3 LinkOfM = M - LinkLeftOfMeet;
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, hStart, hEnd}, {DrawnPen, fStart, fEnd}},
    .boxSegments = {{ConstructionPen, Plan(LinkOfM), Front(LinkOfM)}},
    .names = {NameOf(LineNames, hStart, InFront, {-3, -22}, "h''"),
              NameOf(LineNames, fEnd, InFront, {-20, -20}, "f''"),
              NameOf(LineNames, hStart, InPlan, {-3, -21}, "h'"),
              NameOf(LineNames, fEnd, InPlan, {-20, -25}, "f'")}};
}  // namespace box5_2
namespace box5_3 {
constexpr Pt3 aStart = {20, 20, -60};
constexpr Pt3 aEnd = {160, 50, -5};
constexpr Pt3 bStart = {40, 0, 50};
constexpr Pt3 bEnd = {180, -40, 33.2};
constexpr BoxDrawing Picture = CrossingOnOneLinkPicture(aStart, aEnd, NamesOfA, bStart, bEnd, NamesOfB);
}  // namespace box5_3
namespace box5_4 {
// a meets the profile line w at K, the point of w at the height where a's
// front reaches w's x; a's plan runs from its end through K's plan on to
// its start, whose front is given (a's ends to the half and the tenth, as
// the drawing sets them).
constexpr Pt3 wStart = {100, 10, -10};
constexpr Pt3 wEnd = {100, 73, -73};
constexpr Pt3 aEnd = {30, 66.5, -61.5};
// a's start's front, a point of the frontal plane.
constexpr Pt3 AStartFront = {180, 0, -18.6};
constexpr Pt3 K = PointAtZ(wStart, wEnd, PointAtX(FootOnPlane(aEnd, InFront), AStartFront, wStart.x).z);
constexpr Pt3 aStart = OnPlanOf(aEnd, K, Front(AStartFront));
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, wStart, wEnd}, {DrawnPen, aStart, aEnd}},
    .names = {NameOf(SmallLineNames, wEnd, InFront, {7, -3}, "w''"),
              NameOf(SmallLineNames, wEnd, InPlan, {7, -15}, "w'"),
              NameOf(SmallLineNames, aEnd, InFront, {-2, 7}, "a''"),
              NameOf(SmallLineNames, aEnd, InPlan, {-2, -24}, "a'")}};
}  // namespace box5_4
namespace box5_5 {
constexpr Pt3 A = {100, 70, -12}, B = {100, 12, -70};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, A, B}, lineBesideAB::LineA},
    .marks = {{A, FilledMark}, {B, FilledMark}},
    .names = {NameOf(PointNames, A, InFront, {7, -8}, "A''"),
              NameOf(PointNames, A, InPlan, {7, -12}, "A'"),
              NameOf(PointNames, B, InFront, {7, -4}, "B''"),
              NameOf(PointNames, B, InPlan, {7, -6}, "B'"),
              lineBesideAB::AFrontName, lineBesideAB::APlanName}};
}  // namespace box5_5
namespace box5_6 {
constexpr Pt3 aStart = {20, 20, -50}, aEnd = {180, 50, -20};
constexpr BoxDrawing Picture = OnePlanPicture(aStart, aEnd, NameOf(LineNames, aEnd, InPlan, {-75, -35}, "a' = b'"));
}  // namespace box5_6

// ------------------------------------------------------------ question 6
namespace box6_1 {
constexpr Pt3 aStart = {20, 25, -30};
constexpr Pt3 aEnd = {130, 60, -60};
constexpr Pt3 bStart = {70, 25, -60};
constexpr Pt3 bEnd = {180, 37, -10};
constexpr BoxDrawing Picture = TwoLinesPicture(aStart, aEnd, bStart, bEnd);
}  // namespace box6_1
namespace box6_3 {
constexpr Pt3 bStart = {20, 20, -60};
constexpr Pt3 bEnd = {160, 50, -3};
constexpr Pt3 aStart = {40, 0, 65};
constexpr Pt3 aEnd = {180, -40, 18.8};
constexpr BoxDrawing Picture = CrossingOnOneLinkPicture(bStart, bEnd, NamesOfB, aStart, aEnd, NamesOfA);
}  // namespace box6_3
namespace box6_4 {
constexpr Pt3 bStart = {20, 13, -13};
constexpr Pt3 bEnd = {180, 63, -63};
constexpr Pt3 aStart = {20, -27, 37};
constexpr Pt3 aEnd = {180, 23, -13};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, bStart, bEnd}, {DrawnPen, aStart, aEnd}},
    .names = {NameOf(SmallLineNames, bEnd, InFront, {-40, -10}, "b''"),
              NameOf(SmallLineNames, bEnd, InPlan, {-48, -10}, "b'"),
              NameOf(SmallLineNames, aEnd, InFront, {-25, -15}, "a''"),
              NameOf(SmallLineNames, aEnd, InPlan, {-30, -3}, "a'")}};
}  // namespace box6_4
namespace box6_5 {
constexpr Pt3 A = {100, 65, -12}, B = {100, 12, -63};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, A, B}, lineBesideAB::LineA},
    .marks = {{A, FilledMark}, {B, FilledMark}},
    .names = {NameOf(PointNames, A, InFront, {7, -7}, "A''"),
              NameOf(PointNames, A, InPlan, {8, -12}, "A'"),
              NameOf(PointNames, B, InFront, {7, -6}, "B''"),
              NameOf(PointNames, B, InPlan, {7, -6}, "B'"),
              lineBesideAB::AFrontName, lineBesideAB::APlanName}};
}  // namespace box6_5
namespace box6_6 {
constexpr Pt3 aStart = {20, 35, -50}, aEnd = {180, 50, -15};
constexpr BoxDrawing Picture = OnePlanPicture(aStart, aEnd, NameOf(LineNames, aStart, InPlan, {70, -18}, "a' = b'"));
}  // namespace box6_6

// ------------------------------------------------------------ question 7
// Parallel lines.  In box 1 two profile lines through A and B, in box 5 the
// second line's plan stands above its front; boxes 2 and 6 show a view that
// is no line's (two plans; the fronts of two lines over one plan of both).
namespace box7_1 {
constexpr Pt3 LeftStart = {55, 7, -7};
constexpr Pt3 LeftEnd = {55, 67, -67};
constexpr Pt3 RightStart = {145, 7, -7};
constexpr Pt3 RightEnd = {145, 67, -67};
constexpr Pt3 LeftA = {55, 60, -14};
constexpr Pt3 LeftB = {55, 14, -60};
constexpr Pt3 RightA = {145, 14, -14};
constexpr Pt3 RightB = {145, 60, -60};
// The names stand right of the lines, the lower point's of a view a little
// higher over its point than the upper one's.
constexpr Pt LowerPointName = {8, -11};
constexpr Pt UpperPointName = {8, -9};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, LeftStart, LeftEnd}, {DrawnPen, RightStart, RightEnd}},
    .marks = {{LeftA, PaleMark, SegmentPointMark}, {LeftB, PaleMark, SegmentPointMark},
              {RightA, PaleMark, SegmentPointMark}, {RightB, PaleMark, SegmentPointMark}},
    .names = {NameOf(SmallPointNames, LeftA, InFront, LowerPointName, "A''"),
              NameOf(SmallPointNames, LeftB, InFront, UpperPointName, "B''"),
              NameOf(SmallPointNames, LeftA, InPlan, LowerPointName, "A'"),
              NameOf(SmallPointNames, LeftB, InPlan, UpperPointName, "B'"),
              NameOf(SmallPointNames, RightA, InFront, LowerPointName, "A''"),
              NameOf(SmallPointNames, RightB, InFront, UpperPointName, "B''"),
              NameOf(SmallPointNames, RightB, InPlan, LowerPointName, "B'"),
              NameOf(SmallPointNames, RightA, InPlan, UpperPointName, "A'")}};
}  // namespace box7_1
// Box 2: the plans h'1 and h'2 of two horizontal lines under the axis,
// their heights not shown (left at 0).
namespace box7_2 {
constexpr Pt AxisStart = {15, -20};
constexpr Pt AxisEnd = {190, -20};
constexpr Pt3 H1Start = {30, 60};
constexpr Pt3 H1End = {95, 5};
constexpr Pt3 H2Start = {110, 50};
constexpr Pt3 H2End = {175, -5};
constexpr Pt H1Name = {50, 5};
constexpr Pt H2Name = {140, 30};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, H1Start, H1End, Seen::PlanOnly}, {DrawnPen, H2Start, H2End, Seen::PlanOnly}},
    .boxSegments = {{ConstructionPen, AxisStart, AxisEnd}},
    .names = {{LineNames, H1Name, "h'"}, {LineNames, H2Name, "h'"},
              {Indices, H1Name + H0IndexFurther, "1"}, {Indices, H2Name + H0IndexFurther, "2"}}};
}  // namespace box7_2
// Box 3: two projecting lines, a's plan a point and b's front a point, each
// marked with a dot.
namespace box7_3 {
constexpr Pt3 aLow = {55, 30, 10}, aHigh = {55, 30, -65};
constexpr Pt3 bNear = {135, 65, -30}, bFar = {135, -10, -30};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, aLow, aHigh, Seen::FrontOnly}, {DrawnPen, bNear, bFar, Seen::PlanOnly}},
    .marks = {{aLow, FilledMark, PointMark, Seen::PlanOnly}, {bNear, FilledMark, PointMark, Seen::FrontOnly}},
    .names = {NameOf(LineNames, aLow, InFront, {8, -20}, "a''"), NameOf(LineNames, aLow, InPlan, {-3, 3}, "a'"),
              NameOf(LineNames, bNear, InFront, {-5, -24}, "b''"), NameOf(LineNames, bNear, InPlan, {8, -35}, "b'")}};
}  // namespace box7_3
namespace box7_4 {
constexpr Pt3 aStart = {20, 30, -15};
constexpr Pt3 aEnd = {130, 60, -65};
constexpr Pt3 bStart = {80, 5, -15};
constexpr Pt3 bEnd = {190, 35, -65};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, aStart, aEnd}, {DrawnPen, bStart, bEnd}},
    .names = {NameOf(LineNames, aStart, InFront, {8, -30}, "a''"),
              NameOf(LineNames, aStart, InPlan, {8, 10}, "a'"),
              NameOf(LineNames, bEnd, InFront, {-25, 15}, "b''"),
              NameOf(LineNames, bEnd, InPlan, {-25, -27}, "b'")}};
}  // namespace box7_4
namespace box7_5 {
constexpr Pt3 aStart = {20, 30, -15};
constexpr Pt3 aEnd = {130, 60, -65};
constexpr Pt3 bStart = {80, -15, 5};
constexpr Pt3 bEnd = {190, -65, 35};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, aStart, aEnd}, {DrawnPen, bStart, bEnd}},
    .names = {NameOf(LineNames, aStart, InFront, {8, -30}, "a''"),
              NameOf(LineNames, aStart, InPlan, {8, 10}, "a'"),
              NameOf(LineNames, bEnd, InPlan, {-25, 14}, "b'"),
              NameOf(LineNames, bEnd, InFront, {-25, -27}, "b''")}};
}  // namespace box7_5
// Box 6: the fronts of a and b over the one plan of both, from a's start
// to b's end.
namespace box7_6 {
constexpr Pt3 aStart = {20, 25, -5};
constexpr Pt3 bEnd = {180, 65, -55};
constexpr Pt3 aEnd = OnPlanOf(aStart, bEnd, {140, -65});
constexpr Pt3 bStart = OnPlanOf(aStart, bEnd, {60, 5});
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, aStart, aEnd, Seen::FrontOnly}, {DrawnPen, bStart, bEnd, Seen::FrontOnly},
                 {DrawnPen, aStart, bEnd, Seen::PlanOnly}},
    .names = {{LineNames, {55, -50}, "a''"}, {LineNames, {115, -20}, "b''"}, {LineNames, {95, 22}, "a' = b'"}}};
}  // namespace box7_6

// ------------------------------------------------------------ question 8
// Projecting planes.  Boxes 1, 2 and 4 give a plane by its traces f0 and h0
// beside the axis, as boxes 1, 3 and 6 of question 9 do: each trace's name
// f, its index 0 and the plane's name in brackets.
// Box 1: the traces of a plane perpendicular to the horizontal plane, f0
// upright down to the axis and h0 on from where they meet on it: lines in
// space, f0 in the frontal plane (its plan on the axis) seen in the front,
// h0 in the horizontal plane (its front on the axis) seen in the plan.
namespace box8_1 {
constexpr double AxisY = 5;
constexpr Pt3 F0Top = {50, AxisY, -70};
constexpr Pt3 TracesMeet = {F0Top.x, AxisY, AxisY};
constexpr Pt3 H0End = {160, 65, AxisY};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, F0Top, TracesMeet, Seen::FrontOnly}, {DrawnPen, TracesMeet, H0End, Seen::PlanOnly}},
    .boxSegments = {AxisAt(AxisY)},
    .traceNames = {F0({62, -60}, BracketedSigma), H0({140, 32}, BracketedSigma, {12, 10}, H0PlaneFurther)}};
}  // namespace box8_1
// Box 2: a plane whose traces f0 and h0 are one line across the axis.
namespace box8_2 {
constexpr double AxisY = 0;
constexpr Pt3 F0End = {20, AxisY, -65};
constexpr Pt3 H0End = {165, 60, AxisY};
constexpr BoxDrawing Picture = {
    .boxSegments = {AxisAt(AxisY), TracesInOneLine(F0End, H0End)},
    .traceNames = {F0({50, -68}, BracketedSigma, {6, 11}), H0({98, 45}, BracketedSigma, H0IndexFurther, H0PlaneFurther)}};
}  // namespace box8_2
namespace box8_3 {
// The triangle stands perpendicular to the frontal plane: its front is the
// line A''C'' with B'' on it.  The front rings of A and B stand a unit
// below that line.  B's height is given to the tenth, as the drawing sets
// it.
constexpr Pt3 A = {40, 17, -17};
constexpr Pt3 B = {100, 59, -39.9};
// C's front stands on the line A''B''.
constexpr double CX = 150;
constexpr Pt3 C = {CX, 34, FrontAtX(A, B, CX).y};
constexpr Pt3 RingBelowLine = {0, 0, 1};
constexpr BoxDrawing Picture = {
    .faces = {{A, C, B, Seen::PlanOnly}},
    .segments = {{DrawnPen, A, C, Seen::FrontOnly}, LinkEnds(C), LinkEnds(B)},
    .boxSegments = {LinkLine(A), AxisAt(0)},
    .marks = {{A + RingBelowLine, OpenMark, PointMark, Seen::FrontOnly}, {C},
              {B + RingBelowLine, OpenMark, PointMark, Seen::FrontOnly},
              {A, OpenMark, PointMark, Seen::PlanOnly}, {B, OpenMark, PointMark, Seen::PlanOnly}},
    .names = {NameOf(PointNames, A, InFront, {-12, -22}, "A''"),
              NameOf(PointNames, C, InFront, {9, -10}, "C''"),
              NameOf(PointNames, B, InFront, {-10, -21}, "B''"),
              NameOf(PointNames, A, InPlan, {-21, -12}, "A'"),
              NameOf(PointNames, C, InPlan, {8, -12}, "C'"),
              NameOf(PointNames, B, InPlan, {8, -3}, "B'")}};
}  // namespace box8_3
// Box 4: a horizontal plane, given by its trace f0 alone, level above the
// axis.
namespace box8_4 {
constexpr double AxisY = 10;
constexpr Pt3 F0Start = {15, AxisY, -20};
constexpr Pt3 F0End = {190, AxisY, -20};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, F0Start, F0End, Seen::FrontOnly}},
    .boxSegments = {AxisAt(AxisY)},
    .traceNames = {F0({67, -50}, BracketedSigma)}};
}  // namespace box8_4
namespace box8_5 {
// A parallelogram K1 K2 K3 K4, its sides K1K2 and K4K3 drawn thick.
constexpr Pt3 K1 = {35, 30, -20};
constexpr Pt3 K2 = {115, 30, -65};
constexpr Pt3 K3 = {175, 65, -55};
constexpr Pt3 K4 = FourthCorner(K1, K2, K3);
constexpr double AxisY = 5;
// The plane's names in its two views, each Ω with its primes after it.
constexpr Pt OmegaFrontName = {90, -45};
constexpr Pt OmegaPlanName = {105, 40};
constexpr Pt PrimesAfterOmega = {15, 0};
constexpr BoxDrawing Picture = {
    .faces = {{K1, K2, K3, Seen::BothViews, Shape::Parallelogram, ParallelogramOutlinePen, ParallelogramBrush}},
    .segments = {{DrawnPen, K1, K2}, {DrawnPen, K4, K3},
                 LinkEnds(K1), LinkEnds(K2), LinkEnds(K3), LinkEnds(K4)},
    .boxSegments = {AxisAt(AxisY)},
    .marks = {{K1}, {K2}, {K3}, {K4}},
    .names = {{PlaneNames, OmegaFrontName, Omega}, {Primes, OmegaFrontName + PrimesAfterOmega, "''"},
              {PlaneNames, OmegaPlanName, Omega}, {Primes, OmegaPlanName + PrimesAfterOmega, "'"}}};
}  // namespace box8_5
namespace box8_6 {
constexpr Pt3 A = {35, 30, -20};
constexpr Pt3 B = {125, 55, -60};
constexpr Pt3 C = {175, 30, -20};
constexpr double AxisY = 5;
constexpr BoxDrawing Picture = {
    .faces = {{A, B, C}},
    .segments = {LinkEnds(A), LinkEnds(B), LinkEnds(C)},
    .boxSegments = {AxisAt(AxisY)},
    .marks = {{A}, {B}, {C}},
    .names = {NameOf(PointNames, A, InFront, {-12, -22}, "A''"),
              NameOf(PointNames, C, InFront, {-5, -23}, "C''"),
              NameOf(PointNames, B, InFront, {8, -15}, "B''"),
              NameOf(PointNames, A, InPlan, {-21, -12}, "A'"),
              NameOf(PointNames, C, InPlan, {-4, 3}, "C'"),
              NameOf(PointNames, B, InPlan, {8, -3}, "B'")}};
}  // namespace box8_6

// ------------------------------------------------------------ question 9
// Planes in general position.
// Box 1: a plane parallel to the axis, its traces f0 above it and h0 below.
namespace box9_1 {
constexpr double AxisY = 0;
constexpr Pt3 F0Start = {15, AxisY, -30};
constexpr Pt3 F0End = {190, AxisY, -30};
constexpr Pt3 H0Start = {15, 50, AxisY};
constexpr Pt3 H0End = {190, 50, AxisY};
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, F0Start, F0End, Seen::FrontOnly}, {DrawnPen, H0Start, H0End, Seen::PlanOnly}},
    .boxSegments = {AxisAt(AxisY)},
    .traceNames = {F0({67, -57}, BracketedOmega), H0({67, 24}, BracketedOmega)}};
}  // namespace box9_1
namespace box9_2 {
// ABC with its side AC horizontal.
constexpr Pt3 A = {35, 25, -20};
constexpr Pt3 B = {165, 65, -20};
constexpr Pt3 C = {120, 25, -60};
constexpr BoxDrawing Picture = {
    .faces = {{A, C, B}},
    .segments = {LinkEnds(A), LinkEnds(C), LinkEnds(B)},
    .boxSegments = {AxisAt(0)},
    .marks = {{A}, {C}, {B}},
    .names = {NameOf(SmallPointNames, A, InFront, {-12, -22}, "A''"),
              NameOf(SmallPointNames, C, InFront, {8, -12}, "C''"),
              NameOf(SmallPointNames, B, InFront, {3, -20}, "B''"),
              NameOf(SmallPointNames, A, InPlan, {-22, -12}, "A'"),
              NameOf(SmallPointNames, C, InPlan, {8, -12}, "C'"),
              NameOf(SmallPointNames, B, InPlan, {8, -10}, "B'")}};
}  // namespace box9_2
// Box 3: a plane in general position by its traces, f0 from the right down
// to where they meet on the axis and h0 on from there; each runs on dotted
// past the axis along its own line, by RunOnShare of its length.
namespace box9_3 {
// The traces are lines in space: f0 in the frontal plane (its plan on the
// axis), seen in the front, h0 in the horizontal plane (its front on the
// axis), seen in the plan.
constexpr double AxisY = 0;
constexpr Pt3 F0End = {185, AxisY, -65};
constexpr Pt3 TracesMeet = {80, AxisY, AxisY};
constexpr Pt3 H0End = {20, 70, AxisY};
constexpr double RunOnShare = 0.3;
constexpr Pt3 F0RunOn = PointAt(F0End, TracesMeet, 1 + RunOnShare);
constexpr Pt3 H0RunOn = PointAt(H0End, TracesMeet, 1 + RunOnShare);
constexpr BoxDrawing Picture = {
    .segments = {{DrawnPen, F0End, TracesMeet, Seen::FrontOnly}, {DrawnPen, TracesMeet, H0End, Seen::PlanOnly},
                 {RunOnPen, TracesMeet, H0RunOn, Seen::PlanOnly}, {RunOnPen, TracesMeet, F0RunOn, Seen::FrontOnly}},
    .boxSegments = {AxisAt(AxisY)},
    .traceNames = {F0({122, -72}, BracketedSigma), H0({42, 49}, BracketedSigma)}};
}  // namespace box9_3
namespace box9_4 {
// ABC with its horizontal h through B, which meets AC at 1: the point of
// AC's front view at B's height, on h.
constexpr Pt3 A = {45, 25, -17};
constexpr Pt3 B = {165, 35, -30};
// C's plan puts A'C' through 1' on h' (59.62 there), to the tenth.
constexpr Pt3 C = {115, 59.6, -62};
constexpr Pt3 HEnd = {25, 35, -30};
constexpr Pt3 One = {PointAtY(Front(A), FrontSlope(A, C), B.z).x, B.y, B.z};
constexpr BoxDrawing Picture = {
    .faces = {{A, C, B}},
    .segments = {{HorizontalPen, B, HEnd}, LinkEnds(A), LinkEnds(C), LinkEnds(B)},
    .boxSegments = {AxisAt(0), LinkLine(One)},
    .marks = {{A}, {C}, {B}, {One}},
    .names = {NameOf(SmallPointNames, A, InFront, {-25, -8}, "A''"),
              NameOf(SmallPointNames, C, InFront, {10, -13}, "C''"),
              NameOf(SmallPointNames, B, InFront, {8, -12}, "B''"),
              NameOf(SmallPointNames, A, InPlan, {-22, -12}, "A'"),
              NameOf(SmallPointNames, C, InPlan, {8, -2}, "C'"),
              NameOf(SmallPointNames, B, InPlan, {8, -10}, "B'"),
              NameOf(PointNumbers, One, InFront, {-6, -18}, "1''"),
              NameOf(PointNumbers, One, InPlan, {-6, 4}, "1'")}};
}  // namespace box9_4
namespace box9_5 {
// ABC perpendicular to the horizontal plane: its plan is the line A'B',
// B' on the line A'C' below B's given front.
constexpr Pt3 A = {35, 30, -30};
constexpr Pt3 C = {95, 45, -60};
constexpr Pt3 B = OnPlanOf(A, C, {165, -17});
constexpr BoxDrawing Picture = {
    .faces = {{A, C, B, Seen::FrontOnly}},
    .segments = {{DrawnPen, A, B, Seen::PlanOnly}, LinkEnds(A), LinkEnds(C), LinkEnds(B)},
    .boxSegments = {AxisAt(0)},
    .marks = {{A}, {C}, {B}},
    .names = {NameOf(SmallPointNames, A, InFront, {-12, -22}, "A''"),
              NameOf(SmallPointNames, C, InFront, {8, -13}, "C''"),
              NameOf(SmallPointNames, B, InFront, {3, -20}, "B''"),
              NameOf(SmallPointNames, A, InPlan, {-22, -12}, "A'"),
              NameOf(SmallPointNames, C, InPlan, {-8, 4}, "C'"),
              NameOf(SmallPointNames, B, InPlan, {8, -10}, "B'")}};
}  // namespace box9_5
// Box 6: a plane whose traces f0 and h0 are one line across the axis.
namespace box9_6 {
constexpr double AxisY = 0;
constexpr Pt3 F0End = {185, AxisY, -65};
constexpr Pt3 H0End = {20, 70, AxisY};
constexpr BoxDrawing Picture = {
    .boxSegments = {TracesInOneLine(F0End, H0End), AxisAt(AxisY)},
    .traceNames = {F0({122, -70}, BracketedTheta), H0({50, 49}, BracketedTheta)}};
}  // namespace box9_6
// clang-format on

// The drawings of each question from question 2 on, box 1 first: four
// boxes to a page of the four-slot board, six to one of the six-slot board.
constexpr int FirstDrawnQuestion = 2;
constexpr std::initializer_list<const BoxDrawing*> Drawings[] = {
    {&box2_1::Picture, &box2_2::Picture, &box2_3::Picture, &box2_4::Picture},
    {&box3_1::Picture, &box3_2::Picture, &box3_3::Picture, &box3_4::Picture},
    {&box4_1::Picture, &box4_2::Picture, &box4_3::Picture, &box4_4::Picture, &box4_5::Picture, &box4_6::Picture},
    {&box5_1::Picture, &box5_2::Picture, &box5_3::Picture, &box5_4::Picture, &box5_5::Picture, &box5_6::Picture},
    {&box6_1::Picture, &box5_2::Picture, &box6_3::Picture, &box6_4::Picture, &box6_5::Picture, &box6_6::Picture},
    {&box7_1::Picture, &box7_2::Picture, &box7_3::Picture, &box7_4::Picture, &box7_5::Picture, &box7_6::Picture},
    {&box8_1::Picture, &box8_2::Picture, &box8_3::Picture, &box8_4::Picture, &box8_5::Picture, &box8_6::Picture},
    {&box9_1::Picture, &box9_2::Picture, &box9_3::Picture, &box9_4::Picture, &box9_5::Picture, &box9_6::Picture},
};

// Each layer of a box's table holds as many entries as the box that draws
// most of it.
template <class T, int N>
constexpr int Capacity(const Entries<T, N>&) {
    return N;
}
template <class Layer>
constexpr bool HoldsTheMostDrawn(Layer BoxDrawing::*layer) {
    int most = 0;
    for (const std::initializer_list<const BoxDrawing*>& boxes : Drawings)
        for (const BoxDrawing* box : boxes) most = std::max(most, (box->*layer).count);
    return most == Capacity(BoxDrawing{}.*layer);
}
static_assert(HoldsTheMostDrawn(&BoxDrawing::faces) && HoldsTheMostDrawn(&BoxDrawing::segments) &&
              HoldsTheMostDrawn(&BoxDrawing::boxSegments) && HoldsTheMostDrawn(&BoxDrawing::crossingLinks) &&
              HoldsTheMostDrawn(&BoxDrawing::marks) && HoldsTheMostDrawn(&BoxDrawing::names) &&
              HoldsTheMostDrawn(&BoxDrawing::traceNames));

// The boxes' drawing: free design points of the layout.
const View Box(DesignUnits);

// Point p of the box with its origin at `origin`.
Pt InBox(Pt origin, Pt p) { return {origin.x + p.x, origin.y + p.y}; }

// The views a face, segment or mark is seen in, front first.
struct SeenIn {
    Projection views[2];
    int count;
};
SeenIn Views(Seen seen) {
    switch (seen) {
    case Seen::FrontOnly: return {{InFront}, 1};
    case Seen::PlanOnly: return {{InPlan}, 1};
    default: return {{InFront, InPlan}, 2};
    }
}

// A name in the box with its origin at `origin`.
void DrawName(const Name& name, Pt origin) {
    Box.Labels(name.font.height, name.font.face, name.font.style, {{InBox(origin, name.at), 0, 0, name.text}});
}

// A face in each view it is seen in, outlined and filled in its pen and
// brush.
void DrawFace(const Face& face, Pt origin) {
    const Pt3 corners[] = {face.a, face.b, face.c, FourthCorner(face.a, face.b, face.c)};
    const int count = face.shape == Shape::Triangle ? 3 : 4;
    const SeenIn seen = Views(face.seen);
    for (int v = 0; v < seen.count; ++v) {
        Pt seenCorners[std::size(corners)];
        for (int i = 0; i < count; ++i) seenCorners[i] = InBox(origin, ProjectionOf(corners[i], seen.views[v]));
        Select(face.outline);
        Select(face.fill);
        Box.Polygon(seenCorners, count);
    }
}

// A segment between points in space in each view it is seen in.
void DrawSegment(const Segment& s, Pt origin) {
    const SeenIn seen = Views(s.seen);
    for (int v = 0; v < seen.count; ++v)
        Box.Line(s.pen, InBox(origin, ProjectionOf(s.from, seen.views[v])),
                 InBox(origin, ProjectionOf(s.to, seen.views[v])));
}

// The link line where one line's front crosses the other's plan, from the
// one front to the other.
void DrawCrossingLink(const CrossingLink& link, Pt origin) {
    const CrossingLink::Line &f = link.frontSeen, &p = link.planSeen;
    const double x = Meet(Front(f.start), FrontSlope(f.start, f.end), Plan(p.start), PlanSlope(p.start, p.end)).x;
    Box.Line(ConstructionPen, InBox(origin, FrontAtX(f.start, f.end, x)), InBox(origin, FrontAtX(p.start, p.end, x)));
}

// A point's mark in each view it is seen in.
void DrawMark(const Mark& m, Pt origin) {
    const SeenIn seen = Views(m.seen);
    for (int v = 0; v < seen.count; ++v)
        Box.Dots(MarkPen, m.brush, {InBox(origin, ProjectionOf(m.at, seen.views[v]))}, m.radius);
}

// A trace's name: its letter, its index 0 and the plane's name.
void DrawTraceName(const TraceName& trace, Pt origin) {
    DrawName({LineNames, trace.at, trace.letter}, origin);
    DrawName({Indices, trace.at + trace.indexAfter, "0"}, origin);
    DrawName({PlaneNames, trace.at + trace.planeAfter, trace.plane}, origin);
}

// One box's drawing at its origin, layer over layer.
void DrawBox(const BoxDrawing& box, Pt origin) {
    for (const Face& face : box.faces) DrawFace(face, origin);
    for (const Segment& s : box.segments) DrawSegment(s, origin);
    for (const BoxSegment& s : box.boxSegments) Box.Line(s.pen, InBox(origin, s.from), InBox(origin, s.to));
    for (const CrossingLink& link : box.crossingLinks) DrawCrossingLink(link, origin);
    for (const Mark& m : box.marks) DrawMark(m, origin);
    SelectTextColour(BlackText);
    for (const Name& name : box.names) DrawName(name, origin);
    for (const TraceName& trace : box.traceNames) DrawTraceName(trace, origin);
}

}  // namespace

void projection_quiz::DrawDrawings(int question) {
    const int drawn = question - FirstDrawnQuestion;
    if (drawn < 0 || drawn >= int(std::size(Drawings))) return;
    const std::initializer_list<const BoxDrawing*>& boxes = Drawings[drawn];
    int box = 0;
    for (const BoxDrawing* drawing : boxes) DrawBox(*drawing, SlotOrigin(SlotBoardFor(boxes.size()), ++box));
}
