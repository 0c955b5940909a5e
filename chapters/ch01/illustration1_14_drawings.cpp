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
#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

enum Op {
    End,
    Thick,         // thick line p0-p1
    Thin,          // thin line p0-p1
    Dotted,        // dotted black line (DottedPen(Black))
    RedThin,       // red thin line
    PolyThick,     // thick polyline p0..p(n-1)
    StubDown,      // thin stroke of length size down from p0
    StubUp,        // the same upwards
    LinkStubs,     // in space: the link line's ends at p0, a stroke of length
                   // size down from its front and one up from its plan
    LinkLine,      // in space: the thin link line from p0's front to its plan
    Dot,           // black filled circle of radius size at p0
    Ring,          // white filled circle of radius size at p0
    RingPale,      // circle filled with the pale brush of the "готово" button
    Figure,        // triangle p0 p1 p2 filled pale blue, outlined thick
    Band,          // parallelogram p0..p3 filled grey-blue, outlined white
    ItalicLabel,   // label in italic Times of height size
    UprightLabel,  // label in upright Times of height size
    GreekLabel,    // label in the Symbol face of height 22
};

// Which views of the box an element's points are drawn in.
enum class Seen {
    InBox,      // where they stand, (x, y)
    BothViews,  // the front (x, z), then the plan (x, y)
    FrontOnly,  // the front (x, z)
    PlanOnly,   // the plan (x, y)
};

struct Element {
    Op op;
    Seen seen;
    double size;
    const char* text;
    int n;
    Pt3 p[4];
};

constexpr double Stub = 10;  // a link line's stroke at a vertex of a plane

// Shorthands for the tables: elements of the box,
constexpr Element L(Op op, Pt a, Pt b) { return {op, Seen::InBox, 0, nullptr, 2, {{a.x, a.y}, {b.x, b.y}}}; }
constexpr Element CircleEl(Op op, double r, Pt a) { return {op, Seen::InBox, r, nullptr, 1, {{a.x, a.y}}}; }
constexpr Element TextEl(Op op, double h, Pt a, const char* text) {
    return {op, Seen::InBox, h, text, 1, {{a.x, a.y}}};
}
constexpr Element PolyThickEl(Pt a, Pt b, Pt c) {
    return {PolyThick, Seen::InBox, 0, nullptr, 3, {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}}};
}
// and elements of points in space.
constexpr Element Line(Op op, Pt3 a, Pt3 b, Seen seen = Seen::BothViews) { return {op, seen, 0, nullptr, 2, {a, b}}; }
constexpr Element Links(Pt3 a, double length = Stub) { return {LinkStubs, Seen::BothViews, length, nullptr, 1, {a}}; }
constexpr Element Link(Pt3 a) { return {LinkLine, Seen::BothViews, 0, nullptr, 1, {a}}; }
constexpr Element Mark(Op op, double r, Pt3 a, Seen seen = Seen::BothViews) { return {op, seen, r, nullptr, 1, {a}}; }
constexpr Element Tri(Pt3 a, Pt3 b, Pt3 c, Seen seen = Seen::BothViews) {
    return {Figure, seen, 0, nullptr, 3, {a, b, c}};
}
constexpr Element Quad(Pt3 a, Pt3 b, Pt3 c, Pt3 d) { return {Band, Seen::BothViews, 0, nullptr, 4, {a, b, c, d}}; }
constexpr Element EndOf = {End, Seen::InBox, 0, nullptr, 0, {}};

// The axis x12 between the views of a plane.
constexpr Element AxisAt(double y) { return L(Thin, {10, y}, {195, y}); }

// clang-format off
// ------------------------------------------------------------ question 2
// Where does the point P lie on the segment AB?  In boxes 1 and 3 it does:
// there P divides AB in a share of it; in boxes 2 and 4 (a profile segment)
// its two views stand at different shares.
namespace box2_1 {
constexpr Pt3 A = {40, 10, -45}, B = {195, 80, -70};
constexpr Pt3 P = A + 0.4 * (B - A);
}  // namespace box2_1
namespace box2_2 {
constexpr Pt3 A = {120, 16, -85}, B = {120, 80, -5}, P = {120, 48, -70.6};
}  // namespace box2_2
namespace box2_3 {
// P is also where the profile line a crosses AB.
constexpr Pt3 A = {40, 15, -40}, B = {200, 80, -55}, AStart = {96, 89, -89}, AEnd = {96, 8, -8};
constexpr Pt3 P = A + 0.35 * (B - A);
}  // namespace box2_3
namespace box2_4 {
constexpr Pt3 A = {120, 87, -87}, B = {120, 10, -10}, P = {120, 33.1, -63.9};
}  // namespace box2_4

constexpr Element Q2B1[] = {
    Line(Thick, box2_1::A, box2_1::B),
    Links(box2_1::A, 15), Links(box2_1::B, 15), Links(box2_1::P, 15),
    Mark(RingPale, 3, box2_1::A), Mark(RingPale, 3, box2_1::B), Mark(Dot, 3, box2_1::P),
    TextEl(ItalicLabel, 19, {13, -57}, "A''"), TextEl(ItalicLabel, 19, {203, -80}, "B''"),
    TextEl(ItalicLabel, 19, {97, -79}, "P''"), TextEl(ItalicLabel, 19, {16, -2}, "A'"),
    TextEl(ItalicLabel, 19, {203, 70}, "B'"), TextEl(ItalicLabel, 19, {96, 45}, "P'"), EndOf};
constexpr Element Q2B2[] = {
    Line(Thick, box2_2::A, box2_2::B),
    Mark(Ring, 3, box2_2::A), Mark(Ring, 3, box2_2::B), Mark(Dot, 3, box2_2::P),
    TextEl(ItalicLabel, 19, {128, -93}, "A''"), TextEl(ItalicLabel, 19, {128, -15}, "B''"),
    TextEl(ItalicLabel, 19, {93, -79.6}, "P''"), TextEl(ItalicLabel, 19, {128, 8}, "A'"),
    TextEl(ItalicLabel, 19, {128, 71}, "B'"), TextEl(ItalicLabel, 19, {98, 38}, "P'"), EndOf};
constexpr Element Q2B3[] = {
    Line(Thick, box2_3::A, box2_3::B), Line(Thick, box2_3::AStart, box2_3::AEnd),
    Mark(Ring, 3, box2_3::A), Mark(Ring, 3, box2_3::B), Mark(Dot, 3, box2_3::P),
    TextEl(ItalicLabel, 19, {14, -48}, "A''"), TextEl(ItalicLabel, 19, {208, -65}, "B''"),
    TextEl(ItalicLabel, 19, {101, -42.3}, "P''"), TextEl(ItalicLabel, 19, {18, 7}, "A'"),
    TextEl(ItalicLabel, 19, {208, 71}, "B'"), TextEl(ItalicLabel, 19, {101, 18.8}, "P'"),
    TextEl(ItalicLabel, 19, {102, -87.3}, "a''"), TextEl(ItalicLabel, 19, {102, 72.8}, "a'"), EndOf};
constexpr Element Q2B4[] = {
    Line(Thick, box2_4::A, box2_4::B),
    Mark(Ring, 3, box2_4::A), Mark(Ring, 3, box2_4::B), Mark(Dot, 3, box2_4::P),
    TextEl(ItalicLabel, 19, {128, -94}, "A''"), TextEl(ItalicLabel, 19, {128, -20}, "B''"),
    TextEl(ItalicLabel, 19, {93, -72.9}, "P''"), TextEl(ItalicLabel, 19, {128, 2}, "B'"),
    TextEl(ItalicLabel, 19, {128, 76}, "A'"), TextEl(ItalicLabel, 19, {98, 23.1}, "P'"), EndOf};

// ------------------------------------------------------------ question 3
// Lines parallel to the frontal plane.
constexpr Element Q3B1[] = {
    Line(Thick, {45, 80, -45}, {180, 15, -45}),
    TextEl(ItalicLabel, 21, {55, -69}, "a''"), TextEl(ItalicLabel, 21, {55, 48}, "a'"), EndOf};
constexpr Element Q3B2[] = {
    Line(Thick, {40, 38, -85}, {190, 38, -45}),
    TextEl(ItalicLabel, 21, {175, -71}, "b''"), TextEl(ItalicLabel, 21, {175, 43}, "b'"), EndOf};
// n is a projecting line: its plan is a point, marked with its link line's end.
constexpr Element Q3B3[] = {
    L(Thick, {120, -85}, {120, 0}), L(Thin, {120, 50}, {120, 40}), CircleEl(Dot, 2, {120.5, 50}),
    TextEl(ItalicLabel, 21, {130, -60}, "n''"), TextEl(ItalicLabel, 21, {130, 42}, "n'"), EndOf};
constexpr Element Q3B4[] = {
    Line(Thick, {30, 35, -55}, {210, 35, -55}),
    TextEl(ItalicLabel, 21, {40, -77}, "m''"), TextEl(ItalicLabel, 21, {40, 40}, "m'"), EndOf};

// ------------------------------------------------------------ question 4
// Horizontal lines.  In boxes 1, 5 and 6 the plan stands above the front.
constexpr Element Q4B1[] = {
    Line(Thick, {20, -10, -40}, {175, -10, 60}),
    TextEl(ItalicLabel, 21, {145, -32}, "m'"), TextEl(ItalicLabel, 21, {135, 52}, "m''"), EndOf};
constexpr Element Q4B2[] = {
    Line(Thick, {25, 0, -40}, {180, 55, -40}),
    TextEl(ItalicLabel, 21, {140, -38}, "a''"), TextEl(ItalicLabel, 21, {150, 23}, "a'"), EndOf};
constexpr Element Q4B3[] = {
    Line(Thick, {25, 60, -10}, {190, 20, -50}),
    TextEl(ItalicLabel, 21, {150, -64}, "a''"), TextEl(ItalicLabel, 21, {160, 27}, "a'"), EndOf};
// b is a projecting line: its front is a point, marked with its link line's end.
constexpr Element Q4B4[] = {
    L(Thick, {95, -10}, {95, 70}), CircleEl(Dot, 2, {95, -45}), L(Thin, {95, -45}, {95, -35}),
    TextEl(ItalicLabel, 21, {102, -57}, "b''"), TextEl(ItalicLabel, 21, {102, 20}, "b'"), EndOf};
constexpr Element Q4B5[] = {
    Line(Thick, {25, -35, 45}, {185, -35, 45}),
    TextEl(ItalicLabel, 21, {55, 47}, "p''"), TextEl(ItalicLabel, 21, {55, -32}, "p'"), EndOf};
// b is a projecting line: its plan is a point.
constexpr Element Q4B6[] = {
    L(Thick, {90, -5}, {90, 65}), CircleEl(Dot, 2, {90, -60}), L(Thin, {90, -60}, {90, -50}),
    TextEl(ItalicLabel, 21, {97, -72}, "b'"), TextEl(ItalicLabel, 21, {97, 25}, "b''"), EndOf};

// ------------------------------------------------------------ question 5
// Pairs of lines that meet.  Box 2 of question 5 is also box 2 of question 6.
// In box 3 the second line's plan stands above its front.
namespace box5_5 {
constexpr Pt3 A = {100, 70, -12}, B = {100, 12, -70};
}  // namespace box5_5
constexpr Element Q5B1[] = {
    Line(Thick, {20, 35, -30}, {130, 60, -60}), Line(Thick, {70, 10, -60}, {180, 35, -10}),
    TextEl(ItalicLabel, 21, {25, -56}, "a''"), TextEl(ItalicLabel, 21, {162, -40}, "b''"),
    TextEl(ItalicLabel, 21, {25, 14}, "a'"), TextEl(ItalicLabel, 21, {160, 38}, "b'"), EndOf};
constexpr Element Q5B2[] = {
    Line(Thick, {25, 25, -25}, {170, 65, -25}), Line(Thick, {42, 49, -5}, {196, 49, -49}),
    L(Thin, {111, 49}, {111, -25}),
    TextEl(ItalicLabel, 21, {22, -47}, "h''"), TextEl(ItalicLabel, 21, {176, -69}, "f''"),
    TextEl(ItalicLabel, 21, {22, 4}, "h'"), TextEl(ItalicLabel, 21, {176, 24}, "f'"), EndOf};
constexpr Element Q5B3[] = {
    L(Thin, {116.8, -22.0}, {116.8, 40.8}),
    Line(Thick, {20, 20, -60}, {160, 50, -5}), Line(Thick, {40, 0, 50}, {180, -40, 33.2}),
    TextEl(ItalicLabel, 21, {17, -52}, "a''"), TextEl(ItalicLabel, 21, {163, -59}, "b'"),
    TextEl(ItalicLabel, 21, {17, 25}, "a'"), TextEl(ItalicLabel, 21, {163, 14.2}, "b''"), EndOf};
constexpr Element Q5B4[] = {
    Line(Thick, {100, 10, -10}, {100, 73, -73}), Line(Thick, {180, 12.9, -18.6}, {30, 66.5, -61.5}),
    TextEl(ItalicLabel, 20, {107, -76}, "w''"), TextEl(ItalicLabel, 20, {107, 58}, "w'"),
    TextEl(ItalicLabel, 20, {28, -54.5}, "a''"), TextEl(ItalicLabel, 20, {28, 42.5}, "a'"), EndOf};
constexpr Element Q5B5[] = {
    Line(Thick, box5_5::A, box5_5::B), Line(Thick, {20, 61, -56}, {180, 21, -26}),
    Mark(Dot, 2, box5_5::A), Mark(Dot, 2, box5_5::B),
    TextEl(ItalicLabel, 19, {107, -20}, "A''"), TextEl(ItalicLabel, 19, {107, 58}, "A'"),
    TextEl(ItalicLabel, 19, {107, -74}, "B''"), TextEl(ItalicLabel, 19, {107, 6}, "B'"),
    TextEl(ItalicLabel, 20, {18, -49}, "a''"), TextEl(ItalicLabel, 20, {18, 37}, "a'"), EndOf};
// The plans of a and b are one line; b's front only is drawn apart.
constexpr Element Q5B6[] = {
    Line(Thick, {20, 20, -50}, {180, 50, -20}), L(Thick, {35, -10}, {190, -60}),
    TextEl(ItalicLabel, 21, {30, -69}, "a''"), TextEl(ItalicLabel, 21, {105, 15}, "a' = b'"),
    TextEl(ItalicLabel, 21, {155, -72}, "b''"), EndOf};

// ------------------------------------------------------------ question 6
// Skew lines.  In box 3 the second line's plan stands above its front.
namespace box6_5 {
constexpr Pt3 A = {100, 65, -12}, B = {100, 12, -63};
}  // namespace box6_5
constexpr Element Q6B1[] = {
    Line(Thick, {20, 25, -30}, {130, 60, -60}), Line(Thick, {70, 25, -60}, {180, 37, -10}),
    TextEl(ItalicLabel, 21, {25, -56}, "a''"), TextEl(ItalicLabel, 21, {162, -40}, "b''"),
    TextEl(ItalicLabel, 21, {25, 4}, "a'"), TextEl(ItalicLabel, 21, {160, 40}, "b'"), EndOf};
constexpr Element Q6B3[] = {
    L(Thin, {114.8, -21.4}, {114.8, 40.3}),
    Line(Thick, {20, 20, -60}, {160, 50, -3}), Line(Thick, {40, 0, 65}, {180, -40, 18.8}),
    TextEl(ItalicLabel, 21, {17, -52}, "b''"), TextEl(ItalicLabel, 21, {163, -59}, "a'"),
    TextEl(ItalicLabel, 21, {17, 25}, "b'"), TextEl(ItalicLabel, 21, {163, -0.2}, "a''"), EndOf};
constexpr Element Q6B4[] = {
    Line(Thick, {20, 13, -13}, {180, 63, -63}), Line(Thick, {20, -27, 37}, {180, 23, -13}),
    TextEl(ItalicLabel, 20, {140, -73}, "b''"), TextEl(ItalicLabel, 20, {132, 53}, "b'"),
    TextEl(ItalicLabel, 20, {155, -28}, "a''"), TextEl(ItalicLabel, 20, {150, 20}, "a'"), EndOf};
constexpr Element Q6B5[] = {
    Line(Thick, box6_5::A, box6_5::B), Line(Thick, {20, 61, -56}, {180, 21, -26}),
    Mark(Dot, 2, box6_5::A), Mark(Dot, 2, box6_5::B),
    TextEl(ItalicLabel, 19, {107, -19}, "A''"), TextEl(ItalicLabel, 19, {108, 53}, "A'"),
    TextEl(ItalicLabel, 19, {107, -69}, "B''"), TextEl(ItalicLabel, 19, {107, 6}, "B'"),
    TextEl(ItalicLabel, 20, {18, -49}, "a''"), TextEl(ItalicLabel, 20, {18, 37}, "a'"), EndOf};
// The plans of a and b are one line; b's front only is drawn apart.
constexpr Element Q6B6[] = {
    Line(Thick, {20, 35, -50}, {180, 50, -15}), L(Thick, {35, -10}, {190, -60}),
    TextEl(ItalicLabel, 21, {30, -69}, "a''"), TextEl(ItalicLabel, 21, {90, 17}, "a' = b'"),
    TextEl(ItalicLabel, 21, {155, -72}, "b''"), EndOf};

// ------------------------------------------------------------ question 7
// Parallel lines.  In box 1 two profile lines through A and B, in box 5 the
// second line's plan stands above its front; boxes 2, 3 and 6 show a view
// that is no line's (two plans, two projecting lines, one plan of both).
namespace box7_1 {
constexpr Pt3 LeftStart = {55, 7, -7}, LeftEnd = {55, 67, -67}, RightStart = {145, 7, -7}, RightEnd = {145, 67, -67};
constexpr Pt3 LeftA = {55, 60, -14}, LeftB = {55, 14, -60}, RightA = {145, 14, -14}, RightB = {145, 60, -60};
}  // namespace box7_1
constexpr Element Q7B1[] = {
    Line(Thick, box7_1::LeftStart, box7_1::LeftEnd), Line(Thick, box7_1::RightStart, box7_1::RightEnd),
    Mark(RingPale, 3, box7_1::LeftA), Mark(RingPale, 3, box7_1::LeftB),
    Mark(RingPale, 3, box7_1::RightA), Mark(RingPale, 3, box7_1::RightB),
    TextEl(ItalicLabel, 18, {63, -25}, "A''"), TextEl(ItalicLabel, 18, {63, -69}, "B''"),
    TextEl(ItalicLabel, 18, {63, 49}, "A'"), TextEl(ItalicLabel, 18, {63, 5}, "B'"),
    TextEl(ItalicLabel, 18, {153, -25}, "A''"), TextEl(ItalicLabel, 18, {153, -69}, "B''"),
    TextEl(ItalicLabel, 18, {153, 49}, "B'"), TextEl(ItalicLabel, 18, {153, 5}, "A'"), EndOf};
constexpr Element Q7B2[] = {
    L(Thin, {15, -20}, {190, -20}),
    L(Thick, {30, 60}, {95, 5}), L(Thick, {110, 50}, {175, -5}),
    TextEl(ItalicLabel, 21, {50, 5}, "h'"), TextEl(ItalicLabel, 21, {140, 30}, "h'"),
    TextEl(UprightLabel, 14, {61, 15}, "1"), TextEl(UprightLabel, 14, {151, 40}, "2"), EndOf};
constexpr Element Q7B3[] = {
    L(Thick, {55, 10}, {55, -65}), L(Thick, {135, 65}, {135, -10}),
    CircleEl(Dot, 2, {55, 30}), CircleEl(Dot, 2, {135, -30}),
    TextEl(ItalicLabel, 21, {63, -10}, "a''"), TextEl(ItalicLabel, 21, {52, 33}, "a'"),
    TextEl(ItalicLabel, 21, {130, -54}, "b''"), TextEl(ItalicLabel, 21, {143, 30}, "b'"), EndOf};
constexpr Element Q7B4[] = {
    Line(Thick, {20, 30, -15}, {130, 60, -65}), Line(Thick, {80, 5, -15}, {190, 35, -65}),
    TextEl(ItalicLabel, 21, {28, -45}, "a''"), TextEl(ItalicLabel, 21, {28, 40}, "a'"),
    TextEl(ItalicLabel, 21, {165, -50}, "b''"), TextEl(ItalicLabel, 21, {165, 8}, "b'"), EndOf};
constexpr Element Q7B5[] = {
    Line(Thick, {20, 30, -15}, {130, 60, -65}), Line(Thick, {80, -15, 5}, {190, -65, 35}),
    TextEl(ItalicLabel, 21, {28, -45}, "a''"), TextEl(ItalicLabel, 21, {28, 40}, "a'"),
    TextEl(ItalicLabel, 21, {165, -51}, "b'"), TextEl(ItalicLabel, 21, {165, 8}, "b''"), EndOf};
constexpr Element Q7B6[] = {
    L(Thick, {20, -5}, {140, -65}), L(Thick, {60, 5}, {180, -55}), L(Thick, {20, 25}, {180, 65}),
    TextEl(ItalicLabel, 21, {55, -50}, "a''"), TextEl(ItalicLabel, 21, {115, -20}, "b''"),
    TextEl(ItalicLabel, 21, {95, 22}, "a' = b'"), EndOf};

// ------------------------------------------------------------ question 8
// Projecting planes.  Boxes 1, 2 and 4 give a plane by its traces f0 and h0
// beside the axis, as boxes 1, 3 and 6 of question 9 do.
namespace box8_3 {
// The triangle stands perpendicular to the frontal plane: its front is the
// line A''C'' with B'' on it.  The front rings of A and B stand a unit
// below that line.
constexpr Pt3 A = {40, 17, -17}, B = {100, 59, -39.9}, C = {150, 34, -59};
constexpr Pt3 RingBelowLine = {0, 0, 1};
}  // namespace box8_3
namespace box8_5 {
// A parallelogram K1 K2 K3 K4, its sides K1K2 and K4K3 drawn thick.
constexpr Pt3 K1 = {35, 30, -20}, K2 = {115, 30, -65}, K3 = {175, 65, -55}, K4 = {95, 65, -10};
}  // namespace box8_5
namespace box8_6 {
constexpr Pt3 A = {35, 30, -20}, B = {125, 55, -60}, C = {175, 30, -20};
}  // namespace box8_6
constexpr Element Q8B1[] = {
    PolyThickEl({50, -70}, {50, 5}, {160, 65}), AxisAt(5),
    TextEl(ItalicLabel, 21, {62, -60}, "f"), TextEl(UprightLabel, 14, {69, -49}, "0"),
    TextEl(GreekLabel, 22, {77, -62}, "(S)"),
    TextEl(ItalicLabel, 21, {140, 32}, "h"), TextEl(UprightLabel, 14, {152, 42}, "0"), TextEl(GreekLabel, 22, {160, 30}, "(S)"),
    EndOf};
constexpr Element Q8B2[] = {
    AxisAt(0), L(Thick, {20, -65}, {165, 60}),
    TextEl(ItalicLabel, 21, {50, -68}, "f"), TextEl(UprightLabel, 14, {56, -57}, "0"), TextEl(GreekLabel, 22, {65, -70}, "(S)"),
    TextEl(ItalicLabel, 21, {98, 45}, "h"), TextEl(UprightLabel, 14, {109, 55}, "0"), TextEl(GreekLabel, 22, {118, 43}, "(S)"),
    EndOf};
constexpr Element Q8B3[] = {
    Tri(box8_3::A, box8_3::C, box8_3::B, Seen::PlanOnly), Line(Thick, box8_3::A, box8_3::C, Seen::FrontOnly),
    Link(box8_3::A), Links(box8_3::C), Links(box8_3::B), AxisAt(0),
    Mark(Ring, 2, box8_3::A + box8_3::RingBelowLine, Seen::FrontOnly), Mark(Ring, 2, box8_3::C),
    Mark(Ring, 2, box8_3::B + box8_3::RingBelowLine, Seen::FrontOnly),
    Mark(Ring, 2, box8_3::A, Seen::PlanOnly), Mark(Ring, 2, box8_3::B, Seen::PlanOnly),
    TextEl(ItalicLabel, 19, {28, -39}, "A''"), TextEl(ItalicLabel, 19, {159, -69}, "C''"),
    TextEl(ItalicLabel, 19, {90, -60.9}, "B''"), TextEl(ItalicLabel, 19, {19, 5}, "A'"),
    TextEl(ItalicLabel, 19, {158, 22}, "C'"), TextEl(ItalicLabel, 19, {108, 56}, "B'"), EndOf};
constexpr Element Q8B4[] = {
    L(Thick, {15, -20}, {190, -20}), AxisAt(10),
    TextEl(ItalicLabel, 21, {67, -50}, "f"), TextEl(UprightLabel, 14, {74, -39}, "0"), TextEl(GreekLabel, 22, {82, -52}, "(S)"),
    EndOf};
constexpr Element Q8B5[] = {
    Quad(box8_5::K1, box8_5::K2, box8_5::K3, box8_5::K4),
    Line(Thick, box8_5::K1, box8_5::K2), Line(Thick, box8_5::K4, box8_5::K3), AxisAt(5),
    Links(box8_5::K1), Links(box8_5::K2), Links(box8_5::K3), Links(box8_5::K4),
    Mark(Ring, 2, box8_5::K1), Mark(Ring, 2, box8_5::K2), Mark(Ring, 2, box8_5::K3), Mark(Ring, 2, box8_5::K4),
    TextEl(GreekLabel, 22, {90, -45}, "W"), TextEl(ItalicLabel, 22, {105, -45}, "''"),
    TextEl(GreekLabel, 22, {105, 40}, "W"), TextEl(ItalicLabel, 22, {120, 40}, "'"), EndOf};
constexpr Element Q8B6[] = {
    Tri(box8_6::A, box8_6::B, box8_6::C), AxisAt(5),
    Links(box8_6::A), Links(box8_6::B), Links(box8_6::C),
    Mark(Ring, 2, box8_6::A), Mark(Ring, 2, box8_6::B), Mark(Ring, 2, box8_6::C),
    TextEl(ItalicLabel, 19, {23, -42}, "A''"), TextEl(ItalicLabel, 19, {170, -43}, "C''"),
    TextEl(ItalicLabel, 19, {133, -75}, "B''"), TextEl(ItalicLabel, 19, {14, 18}, "A'"),
    TextEl(ItalicLabel, 19, {171, 33}, "C'"), TextEl(ItalicLabel, 19, {133, 52}, "B'"), EndOf};

// ------------------------------------------------------------ question 9
// Planes in general position.
namespace box9_2 {
// ABC with its side AC horizontal.
constexpr Pt3 A = {35, 25, -20}, B = {165, 65, -20}, C = {120, 25, -60};
}  // namespace box9_2
namespace box9_4 {
// ABC with its horizontal h through B, which meets AC at 1 (x 65.2, as the
// drawing rounds it: the share (B.z - A.z) / (C.z - A.z) of AC lies at 65.22).
constexpr Pt3 A = {45, 25, -17}, B = {165, 35, -30}, C = {115, 59.6, -62};
constexpr Pt3 HEnd = {25, 35, -30}, One = {65.2, B.y, B.z};
}  // namespace box9_4
namespace box9_5 {
// ABC perpendicular to the horizontal plane: its plan is the line A'B'.
constexpr Pt3 A = {35, 30, -30}, B = {165, 62.5, -17}, C = {95, 45, -60};
}  // namespace box9_5
constexpr Element Q9B1[] = {
    L(Thick, {15, -30}, {190, -30}), L(Thick, {15, 50}, {190, 50}), AxisAt(0),
    TextEl(ItalicLabel, 21, {67, -57}, "f"), TextEl(UprightLabel, 14, {74, -46}, "0"),
    TextEl(GreekLabel, 22, {82, -59}, "(W)"),
    TextEl(ItalicLabel, 21, {67, 24}, "h"), TextEl(UprightLabel, 14, {78, 35}, "0"), TextEl(GreekLabel, 22, {85, 22}, "(W)"),
    EndOf};
constexpr Element Q9B2[] = {
    Tri(box9_2::A, box9_2::C, box9_2::B), AxisAt(0),
    Links(box9_2::A), Links(box9_2::C), Links(box9_2::B),
    Mark(Ring, 2, box9_2::A), Mark(Ring, 2, box9_2::C), Mark(Ring, 2, box9_2::B),
    TextEl(ItalicLabel, 18, {23, -42}, "A''"), TextEl(ItalicLabel, 18, {128, -72}, "C''"),
    TextEl(ItalicLabel, 18, {168, -40}, "B''"), TextEl(ItalicLabel, 18, {13, 13}, "A'"),
    TextEl(ItalicLabel, 18, {128, 13}, "C'"), TextEl(ItalicLabel, 18, {173, 55}, "B'"), EndOf};
constexpr Element Q9B3[] = {
    PolyThickEl({185, -65}, {80, 0}, {20, 70}), AxisAt(0),
    L(Dotted, {80, 0}, {98, -21}), L(Dotted, {80, 0}, {48.5, 19.5}),
    TextEl(ItalicLabel, 21, {122, -72}, "f"), TextEl(UprightLabel, 14, {129, -61}, "0"), TextEl(GreekLabel, 22, {137, -74}, "(S)"),
    TextEl(ItalicLabel, 21, {42, 49}, "h"), TextEl(UprightLabel, 14, {53, 60}, "0"), TextEl(GreekLabel, 22, {60, 47}, "(S)"),
    EndOf};
constexpr Element Q9B4[] = {
    Tri(box9_4::A, box9_4::C, box9_4::B), Line(RedThin, box9_4::B, box9_4::HEnd), AxisAt(0),
    Links(box9_4::A), Links(box9_4::C), Links(box9_4::B), Link(box9_4::One),
    Mark(Ring, 2, box9_4::A), Mark(Ring, 2, box9_4::C), Mark(Ring, 2, box9_4::B), Mark(Ring, 2, box9_4::One),
    TextEl(ItalicLabel, 18, {20, -25}, "A''"), TextEl(ItalicLabel, 18, {125, -75}, "C''"),
    TextEl(ItalicLabel, 18, {173, -42}, "B''"), TextEl(ItalicLabel, 18, {23, 13}, "A'"),
    TextEl(ItalicLabel, 18, {123, 57.6}, "C'"), TextEl(ItalicLabel, 18, {173, 25}, "B'"),
    TextEl(UprightLabel, 16, {59.2, -48}, "1''"), TextEl(UprightLabel, 16, {59.2, 39}, "1'"), EndOf};
constexpr Element Q9B5[] = {
    Tri(box9_5::A, box9_5::C, box9_5::B, Seen::FrontOnly), Line(Thick, box9_5::A, box9_5::B, Seen::PlanOnly),
    AxisAt(0),
    Links(box9_5::A), Links(box9_5::C), Links(box9_5::B),
    Mark(Ring, 2, box9_5::A), Mark(Ring, 2, box9_5::C), Mark(Ring, 2, box9_5::B),
    TextEl(ItalicLabel, 18, {23, -52}, "A''"), TextEl(ItalicLabel, 18, {103, -73}, "C''"),
    TextEl(ItalicLabel, 18, {168, -37}, "B''"), TextEl(ItalicLabel, 18, {13, 18}, "A'"),
    TextEl(ItalicLabel, 18, {87, 49}, "C'"), TextEl(ItalicLabel, 18, {173, 52.5}, "B'"), EndOf};
constexpr Element Q9B6[] = {
    L(Thick, {185, -65}, {20, 70}), AxisAt(0),
    TextEl(ItalicLabel, 21, {122, -70}, "f"), TextEl(UprightLabel, 14, {129, -59}, "0"),
    TextEl(GreekLabel, 22, {137, -72}, "(Q)"),
    TextEl(ItalicLabel, 21, {50, 49}, "h"), TextEl(UprightLabel, 14, {61, 60}, "0"), TextEl(GreekLabel, 22, {68, 47}, "(Q)"),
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
constexpr const Element* Question5[] = {Q5B1, Q5B2, Q5B3, Q5B4, Q5B5, Q5B6};
constexpr const Element* Question6[] = {Q6B1, Q5B2, Q6B3, Q6B4, Q6B5, Q6B6};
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
    Pt corners[4];
    for (int i = 0; i < e.n; ++i) corners[i] = InBox(origin, e.p[i]);
    Box.Polygon(corners, e.n);
}

void DrawTextElement(const Element& e, Pt origin, FontFace face, FontStyle style) {
    SelectTextColour(BlackText);
    Box.Labels(e.size, face, style, {{InBox(origin, e.p[0]), 0, 0, e.text}});
}

// An element of the box, its points where they stand.
void DrawInBox(const Element& e, Pt origin) {
    switch (e.op) {
    case End:
    case LinkStubs:
    case LinkLine: break;
    case Thick:
    case Thin:
    case Dotted:
    case RedThin:
        if (e.op == Thick) Select(ThickPen(Black));
        if (e.op == Thin) Select(ThinPen(Black));
        if (e.op == Dotted) Select(DottedPen(Black));
        if (e.op == RedThin) Select(ThinPen(Red));
        Box.Line(InBox(origin, e.p[0]), InBox(origin, e.p[1]));
        break;
    case PolyThick:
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
    case Ring: DrawCircleElement(e, origin, ColorBrush(White)); break;
    case RingPale: DrawCircleElement(e, origin, DoneButtonBrush); break;
    case Figure:
        Select(ThickPen(Black));
        Select(PaleLavenderBrush);
        DrawPolygon(e, origin);
        break;
    case Band:
        Select(ThinPen(White));
        Select(ButtonBrush);
        DrawPolygon(e, origin);
        break;
    case ItalicLabel: DrawTextElement(e, origin, Times, Italic); break;
    case UprightLabel: DrawTextElement(e, origin, Times, Regular); break;
    case GreekLabel: DrawTextElement(e, origin, Symbol, Regular); break;
    }
}

// An element of points in space as one view shows it: the plan keeps
// (x, y), the front takes (x, z).
Element InView(const Element& e, Projection view) {
    Element seen = e;
    seen.seen = Seen::InBox;
    if (view == Projection::Front)
        for (int i = 0; i < e.n; ++i) seen.p[i].y = e.p[i].z;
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

void quiz1_14::DrawDrawings(int question) {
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
