// Illustration 1.14, questions 2 to 9: the two-view drawings in the answer
// boxes, drawing k in box k.
//
// A drawing is a table of elements in the order they are drawn, in design
// units from its box's origin: the box's left edge on its middle line.  A
// point of the drawing's space is a Pt3 seen in both views of the box: its
// plan at (x, y), its front at (x, z), y and z below the middle line (the
// front mostly above it, so z mostly negative).  An element of such points
// draws its front and then its plan; an element of the box itself (an axis,
// a trace, a label, a view that is no view of a line) stands where its
// points stand, at (x, y).
#include <array>

#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// What an element draws, by its part in the drawing.
enum Op {
    End,
    Drawn,                // a line of the drawing, thick, p0-p1
    Construction,         // an axis, a link or a trace line, thin, p0-p1
    Continued,            // a trace run on past the axis, dotted black
    PlaneHorizontal,      // a plane's horizontal line, thin red
    Traces,               // a plane's traces meeting on the axis, a thick polyline p0..p(n-1)
    StubDown,             // thin stroke of length size down from p0
    StubUp,               // the same upwards
    LinkStubs,            // in space: the link line's ends at p0, a stroke of length
                          // size down from its front and one up from its plan
    LinkLine,             // in space: the thin link line from p0's front to its plan
    Dot,                  // black dot of radius size at p0, outlined thin black
    OpenDot,              // white dot of radius size at p0, outlined thin black
    PaleOpenDot,          // the same filled with DoneButtonBrush, a pale cyan
    FilledTriangle,       // triangle p0 p1 p2 filled pale blue, outlined thick
    FilledParallelogram,  // parallelogram p0..p3 filled with ButtonBrush, a
                          // grey-blue, outlined white
    ItalicLabel,          // label in italic Times of height size
    UprightLabel,         // label in upright Times of height size
    GreekLabel,           // label in the Symbol face of height size, whose
                          // Latin letters are set as Greek ones
};

// Which views of the box an element's points are drawn in.
enum class Seen {
    InBox,      // where they stand, (x, y)
    BothViews,  // the front (x, z), then the plan (x, y)
    FrontOnly,  // the front (x, z)
    PlanOnly,   // the plan (x, y)
};

// The most points an element holds: a parallelogram's four corners.
constexpr int MostPoints = 4;
struct Element {
    Op op;
    Seen seen;
    double size;
    const char* text;
    int n;
    Pt3 p[MostPoints];
};

constexpr double Stub = 10;  // a link line's stroke at a vertex of a plane
// The radii of the marks of points: the points of question 2's segments and
// of question 7's profile lines, and every other.
constexpr double SegmentPointMark = 3;
constexpr double PointMark = 2;

// Shorthands for the tables: elements of the box,
constexpr Element L(Op op, Pt a, Pt b) { return {op, Seen::InBox, 0, nullptr, 2, {{a.x, a.y}, {b.x, b.y}}}; }
constexpr Element TextEl(Op op, double h, Pt a, const char* text) {
    return {op, Seen::InBox, h, text, 1, {{a.x, a.y}}};
}
constexpr Element TracesEl(Pt a, Pt b, Pt c) {
    return {Traces, Seen::InBox, 0, nullptr, 3, {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}}};
}
// and elements of points in space,
constexpr Projection InFront = Projection::Front;
constexpr Projection InPlan = Projection::Plan;
constexpr Element Line(Op op, Pt3 a, Pt3 b, Seen seen = Seen::BothViews) { return {op, seen, 0, nullptr, 2, {a, b}}; }
constexpr Element Links(Pt3 a, double length = Stub) { return {LinkStubs, Seen::BothViews, length, nullptr, 1, {a}}; }
constexpr Element StubEl(Op op, Pt3 a, Seen seen) { return {op, seen, Stub, nullptr, 1, {a}}; }
constexpr Element Link(Pt3 a) { return {LinkLine, Seen::BothViews, 0, nullptr, 1, {a}}; }
constexpr Element Mark(Op op, double r, Pt3 a, Seen seen = Seen::BothViews) { return {op, seen, r, nullptr, 1, {a}}; }
constexpr Element Tri(Pt3 a, Pt3 b, Pt3 c, Seen seen = Seen::BothViews) {
    return {FilledTriangle, seen, 0, nullptr, 3, {a, b, c}};
}
constexpr Element Quad(Pt3 a, Pt3 b, Pt3 c, Pt3 d) {
    return {FilledParallelogram, Seen::BothViews, 0, nullptr, 4, {a, b, c, d}};
}
// and the name of a point in space set at a design offset from its front
// or its plan.
constexpr Element NameEl(Op op, double h, Pt3 at, Projection view, Pt offset, const char* text) {
    return TextEl(op, h, {at.x + offset.x, (view == Projection::Front ? at.z : at.y) + offset.y}, text);
}
// The heights of the labels: the names of lines (a unit smaller in boxes 4
// and 5 of questions 5 and 6), of points (a unit smaller in box 1 of
// question 7 and in question 9), the numbers of points, the indices of
// traces and of plans, and the names of planes with their primes.
constexpr double LineNameHeight = 21;
constexpr double SmallLineNameHeight = 20;
constexpr double PointNameHeight = 19;
constexpr double SmallPointNameHeight = 18;
constexpr double NumberNameHeight = 16;
constexpr double IndexHeight = 14;
constexpr double PlaneNameHeight = 22;
constexpr Element LineName(Pt3 at, Projection view, Pt offset, const char* text) {
    return NameEl(ItalicLabel, LineNameHeight, at, view, offset, text);
}
constexpr Element SmallLineName(Pt3 at, Projection view, Pt offset, const char* text) {
    return NameEl(ItalicLabel, SmallLineNameHeight, at, view, offset, text);
}
constexpr Element PointName(Pt3 at, Projection view, Pt offset, const char* text) {
    return NameEl(ItalicLabel, PointNameHeight, at, view, offset, text);
}
constexpr Element SmallPointName(Pt3 at, Projection view, Pt offset, const char* text) {
    return NameEl(ItalicLabel, SmallPointNameHeight, at, view, offset, text);
}
constexpr Element NumberName(Pt3 at, Projection view, Pt offset, const char* text) {
    return NameEl(UprightLabel, NumberNameHeight, at, view, offset, text);
}
// The same set where they stand in the box: a line's name, the index of a
// trace or a plan, a plane's name (in the Symbol face: "S" is set as a
// sigma, "W" as an omega, "Q" as a theta) and the primes after it.
constexpr Element LineNameAt(Pt at, const char* text) { return TextEl(ItalicLabel, LineNameHeight, at, text); }
constexpr Element IndexAt(Pt at, const char* text) { return TextEl(UprightLabel, IndexHeight, at, text); }
constexpr Element PlaneNameAt(Pt at, const char* text) { return TextEl(GreekLabel, PlaneNameHeight, at, text); }
constexpr Element PrimesAt(Pt at, const char* text) { return TextEl(ItalicLabel, PlaneNameHeight, at, text); }
// The plane names as the Symbol face sets them: (Σ), (Ω), (Θ) and Ω.
constexpr const char* BracketedSigma = "(S)";
constexpr const char* BracketedOmega = "(W)";
constexpr const char* BracketedTheta = "(Q)";
constexpr const char* Omega = "W";
constexpr Element EndOf = {End, Seen::InBox, 0, nullptr, 0, {}};

// The slope of the front view of the line through a and b, and the place of
// that front at x.
constexpr double FrontSlope(Pt3 a, Pt3 b) { return (b.z - a.z) / (b.x - a.x); }
constexpr Pt FrontAtX(Pt3 a, Pt3 b, double x) { return PointAtX(ProjectionOf(a, InFront), FrontSlope(a, b), x); }

// The axis x12 between the views of a plane.
constexpr Element AxisAt(double y) { return L(Construction, {10, y}, {195, y}); }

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
constexpr Pt3 P = A + 0.4 * (B - A);
}  // namespace box2_1
namespace box2_2 {
constexpr Pt3 A = {120, 16, -85}, B = {120, 80, -5};
constexpr Pt3 P = AtShares(A, B, 0.5, 0.18);
}  // namespace box2_2
namespace box2_3 {
// P is also where the profile line a crosses AB; a is named in the height
// of the points' names.
constexpr Pt3 A = {40, 15, -40};
constexpr Pt3 B = {200, 80, -55};
constexpr Pt3 aStart = {96, 89, -89};
constexpr Pt3 aEnd = {96, 8, -8};
constexpr Pt3 P = A + 0.35 * (B - A);
}  // namespace box2_3
namespace box2_4 {
constexpr Pt3 A = {120, 87, -87}, B = {120, 10, -10};
constexpr Pt3 P = AtShares(A, B, 0.7, 0.3);
}  // namespace box2_4

constexpr Element Q2B1[] = {
    Line(Drawn, box2_1::A, box2_1::B),
    Links(box2_1::A, 15), Links(box2_1::B, 15), Links(box2_1::P, 15),
    Mark(PaleOpenDot, SegmentPointMark, box2_1::A), Mark(PaleOpenDot, SegmentPointMark, box2_1::B), Mark(Dot, SegmentPointMark, box2_1::P),
    PointName(box2_1::A, InFront, {-27, -12}, "A''"),
    PointName(box2_1::B, InFront, {8, -10}, "B''"),
    PointName(box2_1::P, InFront, {-5, -24}, "P''"),
    PointName(box2_1::A, InPlan, {-24, -12}, "A'"),
    PointName(box2_1::B, InPlan, {8, -10}, "B'"),
    PointName(box2_1::P, InPlan, {-6, 7}, "P'"), EndOf};
constexpr Element Q2B2[] = {
    Line(Drawn, box2_2::A, box2_2::B),
    Mark(OpenDot, SegmentPointMark, box2_2::A), Mark(OpenDot, SegmentPointMark, box2_2::B), Mark(Dot, SegmentPointMark, box2_2::P),
    PointName(box2_2::A, InFront, {8, -8}, "A''"),
    PointName(box2_2::B, InFront, {8, -10}, "B''"),
    PointName(box2_2::P, InFront, {-27, -9}, "P''"),
    PointName(box2_2::A, InPlan, {8, -8}, "A'"),
    PointName(box2_2::B, InPlan, {8, -9}, "B'"),
    PointName(box2_2::P, InPlan, {-22, -10}, "P'"), EndOf};
constexpr Element Q2B3[] = {
    Line(Drawn, box2_3::A, box2_3::B), Line(Drawn, box2_3::aStart, box2_3::aEnd),
    Mark(OpenDot, SegmentPointMark, box2_3::A), Mark(OpenDot, SegmentPointMark, box2_3::B), Mark(Dot, SegmentPointMark, box2_3::P),
    PointName(box2_3::A, InFront, {-26, -8}, "A''"),
    PointName(box2_3::B, InFront, {8, -10}, "B''"),
    PointName(box2_3::P, InFront, {5, 2.95}, "P''"),
    PointName(box2_3::A, InPlan, {-22, -8}, "A'"),
    PointName(box2_3::B, InPlan, {8, -9}, "B'"),
    PointName(box2_3::P, InPlan, {5, -18.95}, "P'"),
    NameEl(ItalicLabel, PointNameHeight, box2_3::aStart, InFront, {6, 1.7}, "a''"),
    NameEl(ItalicLabel, PointNameHeight, box2_3::aStart, InPlan, {6, -16.2}, "a'"), EndOf};
constexpr Element Q2B4[] = {
    Line(Drawn, box2_4::A, box2_4::B),
    Mark(OpenDot, SegmentPointMark, box2_4::A), Mark(OpenDot, SegmentPointMark, box2_4::B), Mark(Dot, SegmentPointMark, box2_4::P),
    PointName(box2_4::A, InFront, {8, -7}, "A''"),
    PointName(box2_4::B, InFront, {8, -10}, "B''"),
    PointName(box2_4::P, InFront, {-27, -9}, "P''"),
    PointName(box2_4::B, InPlan, {8, -8}, "B'"),
    PointName(box2_4::A, InPlan, {8, -11}, "A'"),
    PointName(box2_4::P, InPlan, {-22, -10}, "P'"), EndOf};

// ------------------------------------------------------------ question 3
// Lines parallel to the frontal plane.
namespace box3_1 {
constexpr Pt3 aStart = {45, 80, -45}, aEnd = {180, 15, -45};
}  // namespace box3_1
constexpr Element Q3B1[] = {
    Line(Drawn, box3_1::aStart, box3_1::aEnd),
    LineName(box3_1::aStart, InFront, {10, -24}, "a''"),
    LineName(box3_1::aStart, InPlan, {10, -32}, "a'"), EndOf};
namespace box3_2 {
constexpr Pt3 bStart = {40, 38, -85}, bEnd = {190, 38, -45};
}  // namespace box3_2
constexpr Element Q3B2[] = {
    Line(Drawn, box3_2::bStart, box3_2::bEnd),
    LineName(box3_2::bEnd, InFront, {-15, -26}, "b''"),
    LineName(box3_2::bEnd, InPlan, {-15, 5}, "b'"), EndOf};
// n is a projecting line: its plan is a point, marked with its link line's
// end and a dot.
namespace box3_3 {
constexpr Pt3 nTop = {120, 50, -85}, nFoot = {120, 50, 0};
// The plan's dot stands half a unit right of the link's end.
constexpr Pt3 DotBesideLink = {0.5, 0, 0};
}  // namespace box3_3
constexpr Element Q3B3[] = {
    Line(Drawn, box3_3::nTop, box3_3::nFoot, Seen::FrontOnly), StubEl(StubUp, box3_3::nFoot, Seen::PlanOnly),
    Mark(Dot, PointMark, box3_3::nFoot + box3_3::DotBesideLink, Seen::PlanOnly),
    LineName(box3_3::nTop, InFront, {10, 25}, "n''"), LineName(box3_3::nFoot, InPlan, {10, -8}, "n'"), EndOf};
namespace box3_4 {
constexpr Pt3 mStart = {30, 35, -55}, mEnd = {210, 35, -55};
}  // namespace box3_4
constexpr Element Q3B4[] = {
    Line(Drawn, box3_4::mStart, box3_4::mEnd),
    LineName(box3_4::mStart, InFront, {10, -22}, "m''"),
    LineName(box3_4::mStart, InPlan, {10, 5}, "m'"), EndOf};

// ------------------------------------------------------------ question 4
// Horizontal lines.  In boxes 1, 5 and 6 the plan stands above the front.
namespace box4_1 {
constexpr Pt3 mStart = {20, -10, -40}, mEnd = {175, -10, 60};
}  // namespace box4_1
constexpr Element Q4B1[] = {
    Line(Drawn, box4_1::mStart, box4_1::mEnd),
    LineName(box4_1::mEnd, InPlan, {-30, -22}, "m'"),
    LineName(box4_1::mEnd, InFront, {-40, -8}, "m''"), EndOf};
namespace box4_2 {
constexpr Pt3 aStart = {25, 0, -40}, aEnd = {180, 55, -40};
}  // namespace box4_2
constexpr Element Q4B2[] = {
    Line(Drawn, box4_2::aStart, box4_2::aEnd),
    LineName(box4_2::aEnd, InFront, {-40, 2}, "a''"),
    LineName(box4_2::aEnd, InPlan, {-30, -32}, "a'"), EndOf};
namespace box4_3 {
constexpr Pt3 aStart = {25, 60, -10}, aEnd = {190, 20, -50};
}  // namespace box4_3
constexpr Element Q4B3[] = {
    Line(Drawn, box4_3::aStart, box4_3::aEnd),
    LineName(box4_3::aEnd, InFront, {-40, -14}, "a''"),
    LineName(box4_3::aEnd, InPlan, {-30, 7}, "a'"), EndOf};
// b is a projecting line: its front is a point, marked with a dot and its
// link line's end.
namespace box4_4 {
constexpr Pt3 bFar = {95, -10, -45}, bNear = {95, 70, -45};
}  // namespace box4_4
constexpr Element Q4B4[] = {
    Line(Drawn, box4_4::bFar, box4_4::bNear, Seen::PlanOnly), Mark(Dot, PointMark, box4_4::bFar, Seen::FrontOnly),
    StubEl(StubDown, box4_4::bFar, Seen::FrontOnly),
    LineName(box4_4::bFar, InFront, {7, -12}, "b''"), LineName(box4_4::bFar, InPlan, {7, 30}, "b'"), EndOf};
namespace box4_5 {
constexpr Pt3 pStart = {25, -35, 45}, pEnd = {185, -35, 45};
}  // namespace box4_5
constexpr Element Q4B5[] = {
    Line(Drawn, box4_5::pStart, box4_5::pEnd),
    LineName(box4_5::pStart, InFront, {30, 2}, "p''"),
    LineName(box4_5::pStart, InPlan, {30, 3}, "p'"), EndOf};
// b is a projecting line: its plan is a point, marked with a dot and its
// link line's end.
namespace box4_6 {
constexpr Pt3 bTop = {90, -60, -5}, bFoot = {90, -60, 65};
}  // namespace box4_6
constexpr Element Q4B6[] = {
    Line(Drawn, box4_6::bTop, box4_6::bFoot, Seen::FrontOnly), Mark(Dot, PointMark, box4_6::bTop, Seen::PlanOnly),
    StubEl(StubDown, box4_6::bTop, Seen::PlanOnly),
    LineName(box4_6::bTop, InPlan, {7, -12}, "b'"), LineName(box4_6::bTop, InFront, {7, 30}, "b''"), EndOf};

// ------------------------------------------------------------ questions 5, 6
// Box 5 of both questions: a profile segment AB beside the line a, meeting
// it in question 5 and not in question 6; the names of A and B at their
// offsets from their views.
namespace lineBesideAB {
constexpr Pt3 aStart = {20, 61, -56}, aEnd = {180, 21, -26};
}  // namespace lineBesideAB
struct NamesOfAB {
    Pt aFront, aPlan, bFront, bPlan;
};
constexpr std::array<Element, 11> SegmentABBesideLineA(Pt3 A, Pt3 B, NamesOfAB names) {
    return {Line(Drawn, A, B), Line(Drawn, lineBesideAB::aStart, lineBesideAB::aEnd),
            Mark(Dot, PointMark, A), Mark(Dot, PointMark, B),
            PointName(A, InFront, names.aFront, "A''"),
            PointName(A, InPlan, names.aPlan, "A'"),
            PointName(B, InFront, names.bFront, "B''"),
            PointName(B, InPlan, names.bPlan, "B'"),
            SmallLineName(lineBesideAB::aStart, InFront, {-2, 7}, "a''"),
            SmallLineName(lineBesideAB::aStart, InPlan, {-2, -24}, "a'"), EndOf};
}
// Box 6 of both: the plans of a and b are one line; b's front only is drawn
// apart, with its name.
namespace frontOfBApart {
constexpr Pt Start = {35, -10};
constexpr Pt End = {190, -60};
constexpr Pt NameAt = {155, -72};
}  // namespace frontOfBApart
constexpr Element BFrontApart = L(Drawn, frontOfBApart::Start, frontOfBApart::End);
constexpr Element BFrontName = LineNameAt(frontOfBApart::NameAt, "b''");

// ------------------------------------------------------------ question 5
// Pairs of lines that meet.  Box 2 of question 5 is also box 2 of question 6.
// In box 3 the second line's plan stands above its front.
namespace box5_5 {
constexpr Pt3 A = {100, 70, -12}, B = {100, 12, -70};
}  // namespace box5_5
namespace box5_1 {
constexpr Pt3 aStart = {20, 35, -30};
constexpr Pt3 aEnd = {130, 60, -60};
constexpr Pt3 bStart = {70, 10, -60};
constexpr Pt3 bEnd = {180, 35, -10};
}  // namespace box5_1
constexpr Element Q5B1[] = {
    Line(Drawn, box5_1::aStart, box5_1::aEnd), Line(Drawn, box5_1::bStart, box5_1::bEnd),
    LineName(box5_1::aStart, InFront, {5, -26}, "a''"),
    LineName(box5_1::bEnd, InFront, {-18, -30}, "b''"),
    LineName(box5_1::aStart, InPlan, {5, -21}, "a'"),
    LineName(box5_1::bEnd, InPlan, {-20, 3}, "b'"), EndOf};
namespace box5_2 {
constexpr Pt3 hStart = {25, 25, -25};
constexpr Pt3 hEnd = {170, 65, -25};
constexpr Pt3 fStart = {42, 49, -5};
constexpr Pt3 fEnd = {196, 49, -49};
// The link of the point where h and f meet, where f's front reaches h's
// height: the drawing sets it a unit left of that meet.
constexpr double LinkLeftOfMeet = 1;
constexpr double LinkX = PointAtY(ProjectionOf(fStart, InFront), FrontSlope(fStart, fEnd), hStart.z).x - LinkLeftOfMeet;
}  // namespace box5_2
constexpr Element Q5B2[] = {
    Line(Drawn, box5_2::hStart, box5_2::hEnd), Line(Drawn, box5_2::fStart, box5_2::fEnd),
    L(Construction, {box5_2::LinkX, box5_2::fStart.y}, {box5_2::LinkX, box5_2::hStart.z}),
    LineName(box5_2::hStart, InFront, {-3, -22}, "h''"),
    LineName(box5_2::fEnd, InFront, {-20, -20}, "f''"),
    LineName(box5_2::hStart, InPlan, {-3, -21}, "h'"),
    LineName(box5_2::fEnd, InPlan, {-20, -25}, "f'"), EndOf};
namespace box5_3 {
constexpr Pt3 aStart = {20, 20, -60};
constexpr Pt3 aEnd = {160, 50, -5};
constexpr Pt3 bStart = {40, 0, 50};
constexpr Pt3 bEnd = {180, -40, 33.2};
// The link where a'' crosses b' (at x 116.84, taken to a tenth), from a''
// to b''.
constexpr double LinkX = 116.8;
}  // namespace box5_3
constexpr Element Q5B3[] = {
    L(Construction, FrontAtX(box5_3::aStart, box5_3::aEnd, box5_3::LinkX), FrontAtX(box5_3::bStart, box5_3::bEnd, box5_3::LinkX)),
    Line(Drawn, box5_3::aStart, box5_3::aEnd), Line(Drawn, box5_3::bStart, box5_3::bEnd),
    LineName(box5_3::aStart, InFront, {-3, 8}, "a''"),
    LineName(box5_3::bEnd, InPlan, {-17, -19}, "b'"),
    LineName(box5_3::aStart, InPlan, {-3, 5}, "a'"), LineNameAt({163, 14.2}, "b''"), EndOf};
namespace box5_4 {
constexpr Pt3 wStart = {100, 10, -10};
constexpr Pt3 wEnd = {100, 73, -73};
constexpr Pt3 aStart = {180, 12.9, -18.6};
constexpr Pt3 aEnd = {30, 66.5, -61.5};
}  // namespace box5_4
constexpr Element Q5B4[] = {
    Line(Drawn, box5_4::wStart, box5_4::wEnd), Line(Drawn, box5_4::aStart, box5_4::aEnd),
    SmallLineName(box5_4::wEnd, InFront, {7, -3}, "w''"),
    SmallLineName(box5_4::wEnd, InPlan, {7, -15}, "w'"),
    SmallLineName(box5_4::aEnd, InFront, {-2, 7}, "a''"),
    SmallLineName(box5_4::aEnd, InPlan, {-2, -24}, "a'"), EndOf};
constexpr auto Q5B5 = SegmentABBesideLineA(box5_5::A, box5_5::B, {{7, -8}, {7, -12}, {7, -4}, {7, -6}});
namespace box5_6 {
constexpr Pt3 aStart = {20, 20, -50}, aEnd = {180, 50, -20};
}  // namespace box5_6
constexpr Element Q5B6[] = {
    Line(Drawn, box5_6::aStart, box5_6::aEnd), BFrontApart,
    LineName(box5_6::aStart, InFront, {10, -19}, "a''"),
    LineName(box5_6::aEnd, InPlan, {-75, -35}, "a' = b'"),
    BFrontName, EndOf};

// ------------------------------------------------------------ question 6
// Skew lines.  In box 3 the second line's plan stands above its front.
namespace box6_5 {
constexpr Pt3 A = {100, 65, -12}, B = {100, 12, -63};
}  // namespace box6_5
namespace box6_1 {
constexpr Pt3 aStart = {20, 25, -30};
constexpr Pt3 aEnd = {130, 60, -60};
constexpr Pt3 bStart = {70, 25, -60};
constexpr Pt3 bEnd = {180, 37, -10};
}  // namespace box6_1
constexpr Element Q6B1[] = {
    Line(Drawn, box6_1::aStart, box6_1::aEnd), Line(Drawn, box6_1::bStart, box6_1::bEnd),
    LineName(box6_1::aStart, InFront, {5, -26}, "a''"),
    LineName(box6_1::bEnd, InFront, {-18, -30}, "b''"),
    LineName(box6_1::aStart, InPlan, {5, -21}, "a'"),
    LineName(box6_1::bEnd, InPlan, {-20, 3}, "b'"), EndOf};
namespace box6_3 {
constexpr Pt3 bStart = {20, 20, -60};
constexpr Pt3 bEnd = {160, 50, -3};
constexpr Pt3 aStart = {40, 0, 65};
constexpr Pt3 aEnd = {180, -40, 18.8};
// The link where b'' crosses a' (at x 114.85, taken to a tenth), from b''
// to a''.
constexpr double LinkX = 114.8;
}  // namespace box6_3
constexpr Element Q6B3[] = {
    L(Construction, FrontAtX(box6_3::bStart, box6_3::bEnd, box6_3::LinkX), FrontAtX(box6_3::aStart, box6_3::aEnd, box6_3::LinkX)),
    Line(Drawn, box6_3::bStart, box6_3::bEnd), Line(Drawn, box6_3::aStart, box6_3::aEnd),
    LineName(box6_3::bStart, InFront, {-3, 8}, "b''"),
    LineName(box6_3::aEnd, InPlan, {-17, -19}, "a'"),
    LineName(box6_3::bStart, InPlan, {-3, 5}, "b'"), LineNameAt({163, -0.2}, "a''"), EndOf};
namespace box6_4 {
constexpr Pt3 bStart = {20, 13, -13};
constexpr Pt3 bEnd = {180, 63, -63};
constexpr Pt3 aStart = {20, -27, 37};
constexpr Pt3 aEnd = {180, 23, -13};
}  // namespace box6_4
constexpr Element Q6B4[] = {
    Line(Drawn, box6_4::bStart, box6_4::bEnd), Line(Drawn, box6_4::aStart, box6_4::aEnd),
    SmallLineName(box6_4::bEnd, InFront, {-40, -10}, "b''"),
    SmallLineName(box6_4::bEnd, InPlan, {-48, -10}, "b'"),
    SmallLineName(box6_4::aEnd, InFront, {-25, -15}, "a''"),
    SmallLineName(box6_4::aEnd, InPlan, {-30, -3}, "a'"), EndOf};
constexpr auto Q6B5 = SegmentABBesideLineA(box6_5::A, box6_5::B, {{7, -7}, {8, -12}, {7, -6}, {7, -6}});
namespace box6_6 {
constexpr Pt3 aStart = {20, 35, -50}, aEnd = {180, 50, -15};
}  // namespace box6_6
constexpr Element Q6B6[] = {
    Line(Drawn, box6_6::aStart, box6_6::aEnd), BFrontApart,
    LineName(box6_6::aStart, InFront, {10, -19}, "a''"),
    LineName(box6_6::aStart, InPlan, {70, -18}, "a' = b'"),
    BFrontName, EndOf};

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
}  // namespace box7_1
constexpr Element Q7B1[] = {
    Line(Drawn, box7_1::LeftStart, box7_1::LeftEnd), Line(Drawn, box7_1::RightStart, box7_1::RightEnd),
    Mark(PaleOpenDot, SegmentPointMark, box7_1::LeftA), Mark(PaleOpenDot, SegmentPointMark, box7_1::LeftB),
    Mark(PaleOpenDot, SegmentPointMark, box7_1::RightA), Mark(PaleOpenDot, SegmentPointMark, box7_1::RightB),
    SmallPointName(box7_1::LeftA, InFront, {8, -11}, "A''"),
    SmallPointName(box7_1::LeftB, InFront, {8, -9}, "B''"),
    SmallPointName(box7_1::LeftA, InPlan, {8, -11}, "A'"),
    SmallPointName(box7_1::LeftB, InPlan, {8, -9}, "B'"),
    SmallPointName(box7_1::RightA, InFront, {8, -11}, "A''"),
    SmallPointName(box7_1::RightB, InFront, {8, -9}, "B''"),
    SmallPointName(box7_1::RightB, InPlan, {8, -11}, "B'"),
    SmallPointName(box7_1::RightA, InPlan, {8, -9}, "A'"), EndOf};
// Box 2: the plans h'1 and h'2 of two horizontal lines under the axis.
namespace box7_2 {
constexpr Pt AxisStart = {15, -20};
constexpr Pt AxisEnd = {190, -20};
constexpr Pt H1Start = {30, 60};
constexpr Pt H1End = {95, 5};
constexpr Pt H2Start = {110, 50};
constexpr Pt H2End = {175, -5};
}  // namespace box7_2
constexpr Element Q7B2[] = {
    L(Construction, box7_2::AxisStart, box7_2::AxisEnd),
    L(Drawn, box7_2::H1Start, box7_2::H1End), L(Drawn, box7_2::H2Start, box7_2::H2End),
    LineNameAt({50, 5}, "h'"), LineNameAt({140, 30}, "h'"),
    IndexAt({61, 15}, "1"), IndexAt({151, 40}, "2"), EndOf};
// Box 3: two projecting lines, a's plan a point and b's front a point, each
// marked with a dot.
namespace box7_3 {
constexpr Pt3 aLow = {55, 30, 10}, aHigh = {55, 30, -65};
constexpr Pt3 bNear = {135, 65, -30}, bFar = {135, -10, -30};
}  // namespace box7_3
constexpr Element Q7B3[] = {
    Line(Drawn, box7_3::aLow, box7_3::aHigh, Seen::FrontOnly), Line(Drawn, box7_3::bNear, box7_3::bFar, Seen::PlanOnly),
    Mark(Dot, PointMark, box7_3::aLow, Seen::PlanOnly), Mark(Dot, PointMark, box7_3::bNear, Seen::FrontOnly),
    LineName(box7_3::aLow, InFront, {8, -20}, "a''"), LineName(box7_3::aLow, InPlan, {-3, 3}, "a'"),
    LineName(box7_3::bNear, InFront, {-5, -24}, "b''"), LineName(box7_3::bNear, InPlan, {8, -35}, "b'"), EndOf};
namespace box7_4 {
constexpr Pt3 aStart = {20, 30, -15};
constexpr Pt3 aEnd = {130, 60, -65};
constexpr Pt3 bStart = {80, 5, -15};
constexpr Pt3 bEnd = {190, 35, -65};
}  // namespace box7_4
constexpr Element Q7B4[] = {
    Line(Drawn, box7_4::aStart, box7_4::aEnd), Line(Drawn, box7_4::bStart, box7_4::bEnd),
    LineName(box7_4::aStart, InFront, {8, -30}, "a''"),
    LineName(box7_4::aStart, InPlan, {8, 10}, "a'"),
    LineName(box7_4::bEnd, InFront, {-25, 15}, "b''"),
    LineName(box7_4::bEnd, InPlan, {-25, -27}, "b'"), EndOf};
namespace box7_5 {
constexpr Pt3 aStart = {20, 30, -15};
constexpr Pt3 aEnd = {130, 60, -65};
constexpr Pt3 bStart = {80, -15, 5};
constexpr Pt3 bEnd = {190, -65, 35};
}  // namespace box7_5
constexpr Element Q7B5[] = {
    Line(Drawn, box7_5::aStart, box7_5::aEnd), Line(Drawn, box7_5::bStart, box7_5::bEnd),
    LineName(box7_5::aStart, InFront, {8, -30}, "a''"),
    LineName(box7_5::aStart, InPlan, {8, 10}, "a'"),
    LineName(box7_5::bEnd, InPlan, {-25, 14}, "b'"),
    LineName(box7_5::bEnd, InFront, {-25, -27}, "b''"), EndOf};
// Box 6: the fronts of a and b over the one plan of both.
namespace box7_6 {
constexpr Pt AFrontStart = {20, -5};
constexpr Pt AFrontEnd = {140, -65};
constexpr Pt BFrontStart = {60, 5};
constexpr Pt BFrontEnd = {180, -55};
constexpr Pt PlanStart = {20, 25};
constexpr Pt PlanEnd = {180, 65};
}  // namespace box7_6
constexpr Element Q7B6[] = {
    L(Drawn, box7_6::AFrontStart, box7_6::AFrontEnd), L(Drawn, box7_6::BFrontStart, box7_6::BFrontEnd),
    L(Drawn, box7_6::PlanStart, box7_6::PlanEnd),
    LineNameAt({55, -50}, "a''"), LineNameAt({115, -20}, "b''"),
    LineNameAt({95, 22}, "a' = b'"), EndOf};

// ------------------------------------------------------------ question 8
// Projecting planes.  Boxes 1, 2 and 4 give a plane by its traces f0 and h0
// beside the axis, as boxes 1, 3 and 6 of question 9 do.
// Box 1: the traces of a plane perpendicular to the horizontal plane, f0
// upright down to the axis and h0 on from where they meet on it.
namespace box8_1 {
constexpr double AxisY = 5;
constexpr Pt F0Top = {50, -70};
constexpr Pt TracesMeet = {50, AxisY};
constexpr Pt H0End = {160, 65};
}  // namespace box8_1
// Box 2: a plane whose traces f0 and h0 are one line across the axis.
namespace box8_2 {
constexpr double AxisY = 0;
constexpr Pt F0End = {20, -65};
constexpr Pt H0End = {165, 60};
}  // namespace box8_2
namespace box8_3 {
// The triangle stands perpendicular to the frontal plane: its front is the
// line A''C'' with B'' on it.  The front rings of A and B stand a unit
// below that line.
constexpr Pt3 A = {40, 17, -17};
constexpr Pt3 B = {100, 59, -39.9};
constexpr Pt3 C = {150, 34, -59};
constexpr Pt3 RingBelowLine = {0, 0, 1};
}  // namespace box8_3
// Box 4: a horizontal plane, given by its trace f0 alone, level above the
// axis.
namespace box8_4 {
constexpr double AxisY = 10;
constexpr Pt F0Start = {15, -20};
constexpr Pt F0End = {190, -20};
}  // namespace box8_4
namespace box8_5 {
// A parallelogram K1 K2 K3 K4, its sides K1K2 and K4K3 drawn thick.
constexpr Pt3 K1 = {35, 30, -20};
constexpr Pt3 K2 = {115, 30, -65};
constexpr Pt3 K3 = {175, 65, -55};
constexpr Pt3 K4 = {95, 65, -10};
}  // namespace box8_5
namespace box8_6 {
constexpr Pt3 A = {35, 30, -20};
constexpr Pt3 B = {125, 55, -60};
constexpr Pt3 C = {175, 30, -20};
}  // namespace box8_6
constexpr Element Q8B1[] = {
    TracesEl(box8_1::F0Top, box8_1::TracesMeet, box8_1::H0End), AxisAt(box8_1::AxisY),
    LineNameAt({62, -60}, "f"), IndexAt({69, -49}, "0"),
    PlaneNameAt({77, -62}, BracketedSigma),
    LineNameAt({140, 32}, "h"), IndexAt({152, 42}, "0"),
    PlaneNameAt({160, 30}, BracketedSigma),
    EndOf};
constexpr Element Q8B2[] = {
    AxisAt(box8_2::AxisY), L(Drawn, box8_2::F0End, box8_2::H0End),
    LineNameAt({50, -68}, "f"), IndexAt({56, -57}, "0"),
    PlaneNameAt({65, -70}, BracketedSigma),
    LineNameAt({98, 45}, "h"), IndexAt({109, 55}, "0"),
    PlaneNameAt({118, 43}, BracketedSigma),
    EndOf};
constexpr Element Q8B3[] = {
    Tri(box8_3::A, box8_3::C, box8_3::B, Seen::PlanOnly), Line(Drawn, box8_3::A, box8_3::C, Seen::FrontOnly),
    Link(box8_3::A), Links(box8_3::C), Links(box8_3::B), AxisAt(0),
    Mark(OpenDot, PointMark, box8_3::A + box8_3::RingBelowLine, Seen::FrontOnly), Mark(OpenDot, PointMark, box8_3::C),
    Mark(OpenDot, PointMark, box8_3::B + box8_3::RingBelowLine, Seen::FrontOnly),
    Mark(OpenDot, PointMark, box8_3::A, Seen::PlanOnly), Mark(OpenDot, PointMark, box8_3::B, Seen::PlanOnly),
    PointName(box8_3::A, InFront, {-12, -22}, "A''"),
    PointName(box8_3::C, InFront, {9, -10}, "C''"),
    PointName(box8_3::B, InFront, {-10, -21}, "B''"),
    PointName(box8_3::A, InPlan, {-21, -12}, "A'"),
    PointName(box8_3::C, InPlan, {8, -12}, "C'"),
    PointName(box8_3::B, InPlan, {8, -3}, "B'"), EndOf};
constexpr Element Q8B4[] = {
    L(Drawn, box8_4::F0Start, box8_4::F0End), AxisAt(box8_4::AxisY),
    LineNameAt({67, -50}, "f"), IndexAt({74, -39}, "0"),
    PlaneNameAt({82, -52}, BracketedSigma),
    EndOf};
constexpr Element Q8B5[] = {
    Quad(box8_5::K1, box8_5::K2, box8_5::K3, box8_5::K4),
    Line(Drawn, box8_5::K1, box8_5::K2), Line(Drawn, box8_5::K4, box8_5::K3), AxisAt(5),
    Links(box8_5::K1), Links(box8_5::K2), Links(box8_5::K3), Links(box8_5::K4),
    Mark(OpenDot, PointMark, box8_5::K1), Mark(OpenDot, PointMark, box8_5::K2), Mark(OpenDot, PointMark, box8_5::K3), Mark(OpenDot, PointMark, box8_5::K4),
    PlaneNameAt({90, -45}, Omega), PrimesAt({105, -45}, "''"),
    PlaneNameAt({105, 40}, Omega), PrimesAt({120, 40}, "'"), EndOf};
constexpr Element Q8B6[] = {
    Tri(box8_6::A, box8_6::B, box8_6::C), AxisAt(5),
    Links(box8_6::A), Links(box8_6::B), Links(box8_6::C),
    Mark(OpenDot, PointMark, box8_6::A), Mark(OpenDot, PointMark, box8_6::B), Mark(OpenDot, PointMark, box8_6::C),
    PointName(box8_6::A, InFront, {-12, -22}, "A''"),
    PointName(box8_6::C, InFront, {-5, -23}, "C''"),
    PointName(box8_6::B, InFront, {8, -15}, "B''"),
    PointName(box8_6::A, InPlan, {-21, -12}, "A'"),
    PointName(box8_6::C, InPlan, {-4, 3}, "C'"),
    PointName(box8_6::B, InPlan, {8, -3}, "B'"), EndOf};

// ------------------------------------------------------------ question 9
// Planes in general position.
// Box 1: a plane parallel to the axis, its traces f0 above it and h0 below.
namespace box9_1 {
constexpr double AxisY = 0;
constexpr double TraceStartX = 15;
constexpr double TraceEndX = 190;
constexpr double F0Y = -30;
constexpr double H0Y = 50;
}  // namespace box9_1
namespace box9_2 {
// ABC with its side AC horizontal.
constexpr Pt3 A = {35, 25, -20};
constexpr Pt3 B = {165, 65, -20};
constexpr Pt3 C = {120, 25, -60};
}  // namespace box9_2
namespace box9_4 {
// ABC with its horizontal h through B, which meets AC at 1: the point of
// AC's front view at B's height, on h.
constexpr Pt3 A = {45, 25, -17};
constexpr Pt3 B = {165, 35, -30};
constexpr Pt3 C = {115, 59.6, -62};
constexpr Pt3 HEnd = {25, 35, -30};
constexpr Pt OneInFront = PointAtY(ProjectionOf(A, InFront), FrontSlope(A, C), B.z);
constexpr Pt3 One = {OneInFront.x, B.y, B.z};
}  // namespace box9_4
// Box 3: a plane in general position by its traces, f0 from the right down
// to where they meet on the axis and h0 on from there; each run on dotted
// past the axis along its own line.
namespace box9_3 {
constexpr double AxisY = 0;
constexpr Pt F0End = {185, -65};
constexpr Pt TracesMeet = {80, AxisY};
constexpr Pt H0End = {20, 70};
constexpr Pt H0RunOn = {98, -21};
constexpr Pt F0RunOn = {48.5, 19.5};
}  // namespace box9_3
namespace box9_5 {
// ABC perpendicular to the horizontal plane: its plan is the line A'B'.
constexpr Pt3 A = {35, 30, -30};
constexpr Pt3 B = {165, 62.5, -17};
constexpr Pt3 C = {95, 45, -60};
}  // namespace box9_5
constexpr Element Q9B1[] = {
    L(Drawn, {box9_1::TraceStartX, box9_1::F0Y}, {box9_1::TraceEndX, box9_1::F0Y}),
    L(Drawn, {box9_1::TraceStartX, box9_1::H0Y}, {box9_1::TraceEndX, box9_1::H0Y}), AxisAt(box9_1::AxisY),
    LineNameAt({67, -57}, "f"), IndexAt({74, -46}, "0"),
    PlaneNameAt({82, -59}, BracketedOmega),
    LineNameAt({67, 24}, "h"), IndexAt({78, 35}, "0"),
    PlaneNameAt({85, 22}, BracketedOmega),
    EndOf};
constexpr Element Q9B2[] = {
    Tri(box9_2::A, box9_2::C, box9_2::B), AxisAt(0),
    Links(box9_2::A), Links(box9_2::C), Links(box9_2::B),
    Mark(OpenDot, PointMark, box9_2::A), Mark(OpenDot, PointMark, box9_2::C), Mark(OpenDot, PointMark, box9_2::B),
    SmallPointName(box9_2::A, InFront, {-12, -22}, "A''"),
    SmallPointName(box9_2::C, InFront, {8, -12}, "C''"),
    SmallPointName(box9_2::B, InFront, {3, -20}, "B''"),
    SmallPointName(box9_2::A, InPlan, {-22, -12}, "A'"),
    SmallPointName(box9_2::C, InPlan, {8, -12}, "C'"),
    SmallPointName(box9_2::B, InPlan, {8, -10}, "B'"), EndOf};
constexpr Element Q9B3[] = {
    TracesEl(box9_3::F0End, box9_3::TracesMeet, box9_3::H0End), AxisAt(box9_3::AxisY),
    L(Continued, box9_3::TracesMeet, box9_3::H0RunOn), L(Continued, box9_3::TracesMeet, box9_3::F0RunOn),
    LineNameAt({122, -72}, "f"), IndexAt({129, -61}, "0"),
    PlaneNameAt({137, -74}, BracketedSigma),
    LineNameAt({42, 49}, "h"), IndexAt({53, 60}, "0"),
    PlaneNameAt({60, 47}, BracketedSigma),
    EndOf};
constexpr Element Q9B4[] = {
    Tri(box9_4::A, box9_4::C, box9_4::B), Line(PlaneHorizontal, box9_4::B, box9_4::HEnd), AxisAt(0),
    Links(box9_4::A), Links(box9_4::C), Links(box9_4::B), Link(box9_4::One),
    Mark(OpenDot, PointMark, box9_4::A), Mark(OpenDot, PointMark, box9_4::C), Mark(OpenDot, PointMark, box9_4::B), Mark(OpenDot, PointMark, box9_4::One),
    SmallPointName(box9_4::A, InFront, {-25, -8}, "A''"),
    SmallPointName(box9_4::C, InFront, {10, -13}, "C''"),
    SmallPointName(box9_4::B, InFront, {8, -12}, "B''"),
    SmallPointName(box9_4::A, InPlan, {-22, -12}, "A'"),
    SmallPointName(box9_4::C, InPlan, {8, -2}, "C'"),
    SmallPointName(box9_4::B, InPlan, {8, -10}, "B'"),
    NumberName(box9_4::One, InFront, {-6, -18}, "1''"),
    NumberName(box9_4::One, InPlan, {-6, 4}, "1'"), EndOf};
constexpr Element Q9B5[] = {
    Tri(box9_5::A, box9_5::C, box9_5::B, Seen::FrontOnly), Line(Drawn, box9_5::A, box9_5::B, Seen::PlanOnly),
    AxisAt(0),
    Links(box9_5::A), Links(box9_5::C), Links(box9_5::B),
    Mark(OpenDot, PointMark, box9_5::A), Mark(OpenDot, PointMark, box9_5::C), Mark(OpenDot, PointMark, box9_5::B),
    SmallPointName(box9_5::A, InFront, {-12, -22}, "A''"),
    SmallPointName(box9_5::C, InFront, {8, -13}, "C''"),
    SmallPointName(box9_5::B, InFront, {3, -20}, "B''"),
    SmallPointName(box9_5::A, InPlan, {-22, -12}, "A'"),
    SmallPointName(box9_5::C, InPlan, {-8, 4}, "C'"),
    SmallPointName(box9_5::B, InPlan, {8, -10}, "B'"), EndOf};
// Box 6: a plane whose traces f0 and h0 are one line across the axis.
namespace box9_6 {
constexpr double AxisY = 0;
constexpr Pt F0End = {185, -65};
constexpr Pt H0End = {20, 70};
}  // namespace box9_6
constexpr Element Q9B6[] = {
    L(Drawn, box9_6::F0End, box9_6::H0End), AxisAt(box9_6::AxisY),
    LineNameAt({122, -70}, "f"), IndexAt({129, -59}, "0"),
    PlaneNameAt({137, -72}, BracketedTheta),
    LineNameAt({50, 49}, "h"), IndexAt({61, 60}, "0"),
    PlaneNameAt({68, 47}, BracketedTheta),
    EndOf};
// clang-format on

// The drawings of each question from question 2 on, box 1 first: four
// boxes to a page of the four-slot board, six to one of the six-slot board.
struct QuestionDrawings {
    const Element* const* boxes;
    int count;
};
template <int N>
constexpr QuestionDrawings Boxes(const Element* const (&boxes)[N]) {
    return {boxes, N};
}
constexpr int FirstDrawnQuestion = 2;
constexpr const Element* Question2[] = {Q2B1, Q2B2, Q2B3, Q2B4};
constexpr const Element* Question3[] = {Q3B1, Q3B2, Q3B3, Q3B4};
constexpr const Element* Question4[] = {Q4B1, Q4B2, Q4B3, Q4B4, Q4B5, Q4B6};
constexpr const Element* Question5[] = {Q5B1, Q5B2, Q5B3, Q5B4, Q5B5.data(), Q5B6};
constexpr const Element* Question6[] = {Q6B1, Q5B2, Q6B3, Q6B4, Q6B5.data(), Q6B6};
constexpr const Element* Question7[] = {Q7B1, Q7B2, Q7B3, Q7B4, Q7B5, Q7B6};
constexpr const Element* Question8[] = {Q8B1, Q8B2, Q8B3, Q8B4, Q8B5, Q8B6};
constexpr const Element* Question9[] = {Q9B1, Q9B2, Q9B3, Q9B4, Q9B5, Q9B6};
constexpr QuestionDrawings Drawings[] = {
    Boxes(Question2), Boxes(Question3), Boxes(Question4), Boxes(Question5),
    Boxes(Question6), Boxes(Question7), Boxes(Question8), Boxes(Question9),
};

// The boxes' drawing: free design points of the layout.
const View Box(DesignUnits);

// Point p of an element of the box with its origin at `origin`.
Pt InBox(Pt origin, Pt3 p) { return {origin.x + p.x, origin.y + p.y}; }

void DrawCircleElement(const Element& e, Pt origin, Brush brush) {
    Select(ThinPen(Black));
    Select(brush);
    Box.Dots({InBox(origin, e.p[0])}, e.size);
}

void DrawPolygon(const Element& e, Pt origin) {
    Pt corners[MostPoints];
    for (int i = 0; i < e.n; ++i) corners[i] = InBox(origin, e.p[i]);
    Box.Polygon(corners, e.n);
}

void DrawTextElement(const Element& e, Pt origin, FontFace face, FontStyle style) {
    SelectTextColour(BlackText);
    Box.Labels(e.size, face, style, {{InBox(origin, e.p[0]), 0, 0, e.text}});
}

// The pen of a line of the box, by its part in the drawing.
Pen LinePen(Op op) {
    switch (op) {
    case Drawn: return ThickPen(Black);
    case Construction: return ThinPen(Black);
    case Continued: return DottedPen(Black);
    default: return ThinPen(Red);
    }
}

// An element of the box, its points where they stand.
void DrawInBox(const Element& e, Pt origin) {
    switch (e.op) {
    case End:
    case LinkStubs:
    case LinkLine: break;
    case Drawn:
    case Construction:
    case Continued:
    case PlaneHorizontal:
        Select(LinePen(e.op));
        Box.Line(InBox(origin, e.p[0]), InBox(origin, e.p[1]));
        break;
    case Traces:
        Select(ThickPen(Black));
        Box.Line(InBox(origin, e.p[0]), InBox(origin, e.p[1]));
        for (int i = 2; i < e.n; ++i) Box.PathTo(InBox(origin, e.p[i]));
        break;
    case StubDown:
    case StubUp: {
        Select(ThinPen(Black));
        const Pt foot = InBox(origin, e.p[0]);
        Box.Line(foot, foot + Pt{0, e.op == StubDown ? e.size : -e.size});
        break;
    }
    case Dot: DrawCircleElement(e, origin, ColorBrush(Black)); break;
    case OpenDot: DrawCircleElement(e, origin, ColorBrush(White)); break;
    case PaleOpenDot: DrawCircleElement(e, origin, DoneButtonBrush); break;
    case FilledTriangle:
        Select(ThickPen(Black));
        Select(PaleLavenderBrush);
        DrawPolygon(e, origin);
        break;
    case FilledParallelogram:
        Select(ThinPen(White));
        Select(ButtonBrush);
        DrawPolygon(e, origin);
        break;
    case ItalicLabel: DrawTextElement(e, origin, Times, Italic); break;
    case UprightLabel: DrawTextElement(e, origin, Times, Regular); break;
    case GreekLabel: DrawTextElement(e, origin, Symbol, Regular); break;
    }
}

// An element of points in space as one view shows it, each point set in
// the box where its projection stands: the plan (x, y), the front (x, z).
Element InView(const Element& e, Projection view) {
    Element seen = e;
    seen.seen = Seen::InBox;
    for (int i = 0; i < e.n; ++i) seen.p[i].y = ProjectionOf(e.p[i], view).y;
    return seen;
}

void DrawElement(const Element& e, Pt origin) {
    if (e.seen == Seen::InBox) return DrawInBox(e, origin);
    if (e.op == LinkLine) {
        Select(ThinPen(Black));
        return Box.Line(InBox(origin, InView(e, Projection::Front).p[0]), InBox(origin, e.p[0]));
    }
    if (e.op == LinkStubs) {
        Element front = InView(e, Projection::Front), plan = InView(e, Projection::Plan);
        front.op = StubDown;
        plan.op = StubUp;
        DrawInBox(front, origin);
        return DrawInBox(plan, origin);
    }
    if (e.seen != Seen::PlanOnly) DrawInBox(InView(e, Projection::Front), origin);
    if (e.seen != Seen::FrontOnly) DrawInBox(InView(e, Projection::Plan), origin);
}

}  // namespace

void projection_quiz::DrawDrawings(int question) {
    const int drawn = question - FirstDrawnQuestion;
    if (drawn < 0 || drawn >= int(sizeof Drawings / sizeof Drawings[0])) return;
    const QuestionDrawings& drawings = Drawings[drawn];
    const bool fourSlots = drawings.count == 4;
    for (int k = 1; k <= drawings.count; ++k) {
        const Pt origin = fourSlots ? Pt{Answers.slot4Left[k], Answers.slot4MidY[k]}
                                    : Pt{Answers.slot6Left[k], Answers.slot6MidY[k]};
        for (const Element* e = drawings.boxes[k - 1]; e->op != End; ++e) DrawElement(*e, origin);
    }
}
