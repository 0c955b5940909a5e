// Illustration 1.14, questions 2 to 9: the two-view drawings in the answer
// boxes, drawing k in box k.
//
// A drawing is a list of elements in the order they are drawn.  Point (x, y)
// of box k stands x design units right of the box's left edge and y below
// its vertical middle; yx carries the frontal heights, which are measured
// with the horizontal scale factor.
#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

struct P {
    double x, y;
    double yx = 0;
};

enum Op {
    End,
    Thick,         // thick line p0-p1
    Thin,          // thin line p0-p1
    Dotted,        // dotted black line (DottedPen(Black))
    RedThin,       // red thin line
    PolyThick,     // thick polyline p0..p(n-1)
    StubDown,      // thin stroke of length size (10 by default) down from p0
    StubUp,        // the same upwards
    Dot,           // black filled circle of radius size at p0
    Ring,          // white filled circle of radius size at p0
    RingPale,      // circle filled with the pale brush of the "готово" button
    Figure,        // triangle p0 p1 p2 filled pale blue, outlined thick
    Band,          // parallelogram p0..p3 filled grey-blue, outlined white
    ItalicLabel,   // label in italic Times of height size
    UprightLabel,  // label in upright Times of height size
    GreekLabel,    // label in the Symbol face of height 22
};

struct Element {
    Op op;
    double size;
    const char* text;
    int n;
    P p[4];
};

constexpr double Stub = 10;

// Shorthands for the tables.
constexpr Element L(Op op, P a, P b) { return {op, 0, nullptr, 2, {a, b}}; }
constexpr Element StubEl(Op op, P a, double len = Stub) { return {op, len, nullptr, 1, {a}}; }
constexpr Element CircleEl(Op op, double r, P a) { return {op, r, nullptr, 1, {a}}; }
constexpr Element TextEl(Op op, double h, P a, const char* text) { return {op, h, text, 1, {a}}; }
constexpr Element PolyThickEl(P a, P b, P c) { return {PolyThick, 0, nullptr, 3, {a, b, c}}; }
constexpr Element Tri(P a, P b, P c) { return {Figure, 0, nullptr, 3, {a, b, c}}; }
constexpr Element Quad(P a, P b, P c, P d) { return {Band, 0, nullptr, 4, {a, b, c, d}}; }
constexpr Element EndOf = {End, 0, nullptr, 0, {}};

// ------------------------------------------------------------ question 2
// clang-format off
constexpr Element Q2B1[] = {
    L(Thick, {40, -45}, {195, -70}), L(Thick, {40, 10}, {195, 80}),
    StubEl(StubDown, {40, -45}, 15), StubEl(StubDown, {195, -70}, 15), StubEl(StubDown, {102, -55}, 15),
    StubEl(StubUp, {40, 10}, 15), StubEl(StubUp, {195, 80}, 15), StubEl(StubUp, {102, 38}, 15),
    CircleEl(RingPale, 3, {40, -45}), CircleEl(RingPale, 3, {195, -70}), CircleEl(RingPale, 3, {40, 10}),
    CircleEl(RingPale, 3, {195, 80}), CircleEl(Dot, 3, {102, -55}), CircleEl(Dot, 3, {102, 38}),
    TextEl(ItalicLabel, 19, {13, -57}, "A''"), TextEl(ItalicLabel, 19, {203, -80}, "B''"),
    TextEl(ItalicLabel, 19, {97, -79}, "P''"), TextEl(ItalicLabel, 19, {16, -2}, "A'"),
    TextEl(ItalicLabel, 19, {203, 70}, "B'"), TextEl(ItalicLabel, 19, {96, 45}, "P'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q2B2[] = {
    L(Thick, {120, -85}, {120, -5}), L(Thick, {120, 16}, {120, 80}),
    CircleEl(Ring, 3, {120, -85}), CircleEl(Ring, 3, {120, -5}), CircleEl(Ring, 3, {120, 16}), CircleEl(Ring, 3, {120, 80}),
    CircleEl(Dot, 3, {120, -70.6}), CircleEl(Dot, 3, {120, 48}),
    TextEl(ItalicLabel, 19, {128, -93}, "A''"), TextEl(ItalicLabel, 19, {128, -15}, "B''"),
    TextEl(ItalicLabel, 19, {93, -79.6}, "P''"), TextEl(ItalicLabel, 19, {128, 8}, "A'"),
    TextEl(ItalicLabel, 19, {128, 71}, "B'"), TextEl(ItalicLabel, 19, {98, 38}, "P'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q2B3[] = {
    L(Thick, {40, -40}, {200, -55}), L(Thick, {40, 15}, {200, 80}),
    L(Thick, {96, -89}, {96, -8}), L(Thick, {96, 89}, {96, 8}),
    CircleEl(Ring, 3, {40, -40}), CircleEl(Ring, 3, {200, -55}), CircleEl(Ring, 3, {40, 15}), CircleEl(Ring, 3, {200, 80}),
    CircleEl(Dot, 3, {96, -45.3}), CircleEl(Dot, 3, {96, 37.8}),
    TextEl(ItalicLabel, 19, {14, -48}, "A''"), TextEl(ItalicLabel, 19, {208, -65}, "B''"),
    TextEl(ItalicLabel, 19, {101, -42.3}, "P''"), TextEl(ItalicLabel, 19, {18, 7}, "A'"),
    TextEl(ItalicLabel, 19, {208, 71}, "B'"), TextEl(ItalicLabel, 19, {101, 18.8}, "P'"),
    TextEl(ItalicLabel, 19, {102, -87.3}, "a''"), TextEl(ItalicLabel, 19, {102, 72.8}, "a'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q2B4[] = {
    L(Thick, {120, -87}, {120, -10}), L(Thick, {120, 10}, {120, 87}),
    CircleEl(Ring, 3, {120, -87}), CircleEl(Ring, 3, {120, -10}), CircleEl(Ring, 3, {120, 10}), CircleEl(Ring, 3, {120, 87}),
    CircleEl(Dot, 3, {120, -63.9}), CircleEl(Dot, 3, {120, 33.1}),
    TextEl(ItalicLabel, 19, {128, -94}, "A''"), TextEl(ItalicLabel, 19, {128, -20}, "B''"),
    TextEl(ItalicLabel, 19, {93, -72.9}, "P''"), TextEl(ItalicLabel, 19, {128, 2}, "B'"),
    TextEl(ItalicLabel, 19, {128, 76}, "A'"), TextEl(ItalicLabel, 19, {98, 23.1}, "P'"), EndOf};
// clang-format on

// ------------------------------------------------------------ question 3
// clang-format off
constexpr Element Q3B1[] = {
    L(Thick, {45, -45}, {180, -45}), L(Thick, {45, 80}, {180, 15}),
    TextEl(ItalicLabel, 21, {55, -69}, "a''"), TextEl(ItalicLabel, 21, {55, 48}, "a'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q3B2[] = {
    L(Thick, {40, -85}, {190, -45}), L(Thick, {40, 38}, {190, 38}),
    TextEl(ItalicLabel, 21, {175, -71}, "b''"), TextEl(ItalicLabel, 21, {175, 43}, "b'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q3B3[] = {
    L(Thick, {120, -85}, {120, 0}), L(Thin, {120, 50}, {120, 40}), CircleEl(Dot, 2, {120.5, 50}),
    TextEl(ItalicLabel, 21, {130, -60}, "n''"), TextEl(ItalicLabel, 21, {130, 42}, "n'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q3B4[] = {
    L(Thick, {30, -55}, {210, -55}), L(Thick, {30, 0, 35}, {210, 0, 35}),
    TextEl(ItalicLabel, 21, {40, -77}, "m''"), TextEl(ItalicLabel, 21, {40, 5, 35}, "m'"), EndOf};
// clang-format on

// ------------------------------------------------------------ question 4
// clang-format off
constexpr Element Q4B1[] = {
    L(Thick, {20, -10}, {175, -10}), L(Thick, {20, -40}, {175, 60}),
    TextEl(ItalicLabel, 21, {145, -32}, "m'"), TextEl(ItalicLabel, 21, {135, 52}, "m''"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q4B2[] = {
    L(Thick, {25, -40}, {180, -40}), L(Thick, {25, 0}, {180, 55}),
    TextEl(ItalicLabel, 21, {140, -38}, "a''"), TextEl(ItalicLabel, 21, {150, 23}, "a'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q4B3[] = {
    L(Thick, {25, -10}, {190, -50}), L(Thick, {25, 60}, {190, 20}),
    TextEl(ItalicLabel, 21, {150, -64}, "a''"), TextEl(ItalicLabel, 21, {160, 27}, "a'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q4B4[] = {
    L(Thick, {95, -10}, {95, 70}), CircleEl(Dot, 2, {95, -45}), L(Thin, {95, -45}, {95, -35}),
    TextEl(ItalicLabel, 21, {102, -57}, "b''"), TextEl(ItalicLabel, 21, {102, 20}, "b'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q4B5[] = {
    L(Thick, {25, 45}, {185, 45}), L(Thick, {25, -35}, {185, -35}),
    TextEl(ItalicLabel, 21, {55, 47}, "p''"), TextEl(ItalicLabel, 21, {55, -32}, "p'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q4B6[] = {
    L(Thick, {90, -5}, {90, 65}), CircleEl(Dot, 2, {90, -60}), L(Thin, {90, -60}, {90, -50}),
    TextEl(ItalicLabel, 21, {97, -72}, "b'"), TextEl(ItalicLabel, 21, {97, 25}, "b''"), EndOf};
// clang-format on

// ------------------------------------------------------------ question 5
// Box 2 of question 5 is also box 2 of question 6.
// clang-format off
constexpr Element Q5B2[] = {
    L(Thick, {25, 0, -25}, {170, 0, -25}), L(Thick, {25, 25}, {170, 65}),
    L(Thick, {42, 20, -25}, {196, -24, -25}), L(Thick, {42, 49}, {196, 49}),
    L(Thin, {111, 49}, {111, 0, -25}),
    TextEl(ItalicLabel, 21, {22, -22, -25}, "h''"), TextEl(ItalicLabel, 21, {176, -44, -25}, "f''"),
    TextEl(ItalicLabel, 21, {22, 4}, "h'"), TextEl(ItalicLabel, 21, {176, 24}, "f'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q5B1[] = {
    L(Thick, {20, 0, -30}, {130, 0, -60}), L(Thick, {20, 35}, {130, 60}),
    L(Thick, {70, 0, -60}, {180, 0, -10}), L(Thick, {70, 10}, {180, 35}),
    TextEl(ItalicLabel, 21, {25, -26, -30}, "a''"), TextEl(ItalicLabel, 21, {162, -30, -10}, "b''"),
    TextEl(ItalicLabel, 21, {25, 14}, "a'"), TextEl(ItalicLabel, 21, {160, 38}, "b'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q5B3[] = {
    L(Thin, {116.8, -22.0}, {116.8, 40.8}),
    L(Thick, {20, 20}, {160, 50}), L(Thick, {20, -60}, {160, -5}), L(Thick, {40, 0}, {180, -40}),
    L(Thick, {40, 50}, {180, 33.2}),
    TextEl(ItalicLabel, 21, {17, -52}, "a''"), TextEl(ItalicLabel, 21, {163, -59}, "b'"),
    TextEl(ItalicLabel, 21, {17, 25}, "a'"), TextEl(ItalicLabel, 21, {163, 14.2}, "b''"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q5B4[] = {
    L(Thick, {100, -10}, {100, -73}), L(Thick, {100, 10}, {100, 73}),
    L(Thick, {180, 12.9}, {30, 66.5}), L(Thick, {180, -18.6}, {30, -61.5}),
    TextEl(ItalicLabel, 20, {107, -76}, "w''"), TextEl(ItalicLabel, 20, {107, 58}, "w'"),
    TextEl(ItalicLabel, 20, {28, -54.5}, "a''"), TextEl(ItalicLabel, 20, {28, 42.5}, "a'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q5B5[] = {
    L(Thick, {100, -12}, {100, -70}), L(Thick, {100, 70}, {100, 12}),
    L(Thick, {20, -56}, {180, -26}), L(Thick, {20, 61}, {180, 21}),
    CircleEl(Dot, 2, {100, 70}), CircleEl(Dot, 2, {100, -12}), CircleEl(Dot, 2, {100, 12}), CircleEl(Dot, 2, {100, -70}),
    TextEl(ItalicLabel, 19, {107, -20}, "A''"), TextEl(ItalicLabel, 19, {107, 58}, "A'"),
    TextEl(ItalicLabel, 19, {107, -74}, "B''"), TextEl(ItalicLabel, 19, {107, 6}, "B'"),
    TextEl(ItalicLabel, 20, {18, -49}, "a''"), TextEl(ItalicLabel, 20, {18, 37}, "a'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q5B6[] = {
    L(Thick, {20, -50}, {180, -20}), L(Thick, {20, 20}, {180, 50}), L(Thick, {35, -10}, {190, -60}),
    TextEl(ItalicLabel, 21, {30, -69}, "a''"), TextEl(ItalicLabel, 21, {105, 15}, "a' = b'"),
    TextEl(ItalicLabel, 21, {155, -72}, "b''"), EndOf};
// clang-format on

// ------------------------------------------------------------ question 6
// clang-format off
constexpr Element Q6B1[] = {
    L(Thick, {20, 0, -30}, {130, 0, -60}), L(Thick, {20, 25}, {130, 60}),
    L(Thick, {70, 0, -60}, {180, 0, -10}), L(Thick, {70, 25}, {180, 37}),
    TextEl(ItalicLabel, 21, {25, -26, -30}, "a''"), TextEl(ItalicLabel, 21, {162, -30, -10}, "b''"),
    TextEl(ItalicLabel, 21, {25, 4}, "a'"), TextEl(ItalicLabel, 21, {160, 40}, "b'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q6B3[] = {
    L(Thin, {114.8, -21.4}, {114.8, 40.3}),
    L(Thick, {20, 20}, {160, 50}), L(Thick, {20, -60}, {160, -3}), L(Thick, {40, 0}, {180, -40}),
    L(Thick, {40, 65}, {180, 18.8}),
    TextEl(ItalicLabel, 21, {17, -52}, "b''"), TextEl(ItalicLabel, 21, {163, -59}, "a'"),
    TextEl(ItalicLabel, 21, {17, 25}, "b'"), TextEl(ItalicLabel, 21, {163, -0.2}, "a''"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q6B4[] = {
    L(Thick, {20, 13}, {180, 63}), L(Thick, {20, -13}, {180, -63}),
    L(Thick, {20, -27}, {180, 23}), L(Thick, {20, 37}, {180, -13}),
    TextEl(ItalicLabel, 20, {140, -73}, "b''"), TextEl(ItalicLabel, 20, {132, 53}, "b'"),
    TextEl(ItalicLabel, 20, {155, -28}, "a''"), TextEl(ItalicLabel, 20, {150, 20}, "a'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q6B5[] = {
    L(Thick, {100, -12}, {100, -63}), L(Thick, {100, 65}, {100, 12}),
    L(Thick, {20, -56}, {180, -26}), L(Thick, {20, 61}, {180, 21}),
    CircleEl(Dot, 2, {100, 65}), CircleEl(Dot, 2, {100, -12}), CircleEl(Dot, 2, {100, 12}), CircleEl(Dot, 2, {100, -63}),
    TextEl(ItalicLabel, 19, {107, -19}, "A''"), TextEl(ItalicLabel, 19, {108, 53}, "A'"),
    TextEl(ItalicLabel, 19, {107, -69}, "B''"), TextEl(ItalicLabel, 19, {107, 6}, "B'"),
    TextEl(ItalicLabel, 20, {18, -49}, "a''"), TextEl(ItalicLabel, 20, {18, 37}, "a'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q6B6[] = {
    L(Thick, {20, -50}, {180, -15}), L(Thick, {35, -10}, {190, -60}), L(Thick, {20, 35}, {180, 50}),
    TextEl(ItalicLabel, 21, {30, -69}, "a''"), TextEl(ItalicLabel, 21, {90, 17}, "a' = b'"),
    TextEl(ItalicLabel, 21, {155, -72}, "b''"), EndOf};
// clang-format on

// ------------------------------------------------------------ question 7
// clang-format off
constexpr Element Q7B1[] = {
    L(Thick, {55, 0, -7}, {55, 0, -67}), L(Thick, {55, 7}, {55, 67}),
    L(Thick, {145, 0, -7}, {145, 0, -67}), L(Thick, {145, 7}, {145, 67}),
    CircleEl(RingPale, 3, {55, -7, -7}), CircleEl(RingPale, 3, {55, 7, -67}), CircleEl(RingPale, 3, {55, 14}),
    CircleEl(RingPale, 3, {55, 60}),
    CircleEl(RingPale, 3, {145, -7, -7}), CircleEl(RingPale, 3, {145, 7, -67}), CircleEl(RingPale, 3, {145, 14}),
    CircleEl(RingPale, 3, {145, 60}),
    TextEl(ItalicLabel, 18, {63, -18, -7}, "A''"), TextEl(ItalicLabel, 18, {63, -2, -67}, "B''"),
    TextEl(ItalicLabel, 18, {63, 49}, "A'"), TextEl(ItalicLabel, 18, {63, 5}, "B'"),
    TextEl(ItalicLabel, 18, {153, -18, -7}, "A''"), TextEl(ItalicLabel, 18, {153, -2, -67}, "B''"),
    TextEl(ItalicLabel, 18, {153, 49}, "B'"), TextEl(ItalicLabel, 18, {153, 5}, "A'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q7B2[] = {
    L(Thin, {15, -20}, {190, -20}),
    L(Thick, {30, 60}, {95, 5}), L(Thick, {110, 50}, {175, -5}),
    TextEl(ItalicLabel, 21, {50, 5}, "h'"), TextEl(ItalicLabel, 21, {140, 30}, "h'"),
    TextEl(UprightLabel, 14, {61, 15}, "1"), TextEl(UprightLabel, 14, {151, 40}, "2"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q7B3[] = {
    L(Thick, {55, 10}, {55, -65}), L(Thick, {135, 65}, {135, -10}),
    CircleEl(Dot, 2, {55, 30}), CircleEl(Dot, 2, {135, -30}),
    TextEl(ItalicLabel, 21, {63, -10}, "a''"), TextEl(ItalicLabel, 21, {52, 33}, "a'"),
    TextEl(ItalicLabel, 21, {130, -54}, "b''"), TextEl(ItalicLabel, 21, {143, 30}, "b'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q7B4[] = {
    L(Thick, {20, -15}, {130, -65}), L(Thick, {20, 30}, {130, 60}),
    L(Thick, {80, -15}, {190, -65}), L(Thick, {80, 5}, {190, 35}),
    TextEl(ItalicLabel, 21, {28, -45}, "a''"), TextEl(ItalicLabel, 21, {28, 40}, "a'"),
    TextEl(ItalicLabel, 21, {165, -50}, "b''"), TextEl(ItalicLabel, 21, {165, 8}, "b'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q7B5[] = {
    L(Thick, {20, -15}, {130, -65}), L(Thick, {20, 30}, {130, 60}),
    L(Thick, {80, -15}, {190, -65}), L(Thick, {80, 5}, {190, 35}),
    TextEl(ItalicLabel, 21, {28, -45}, "a''"), TextEl(ItalicLabel, 21, {28, 40}, "a'"),
    TextEl(ItalicLabel, 21, {165, -51}, "b'"), TextEl(ItalicLabel, 21, {165, 8}, "b''"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q7B6[] = {
    L(Thick, {20, -5}, {140, -65}), L(Thick, {60, 5}, {180, -55}), L(Thick, {20, 25}, {180, 65}),
    TextEl(ItalicLabel, 21, {55, -50}, "a''"), TextEl(ItalicLabel, 21, {115, -20}, "b''"),
    TextEl(ItalicLabel, 21, {95, 22}, "a' = b'"), EndOf};
// clang-format on

// ------------------------------------------------------------ question 8
// clang-format off
constexpr Element Q8B1[] = {
    PolyThickEl({50, 0, -70}, {50, 5}, {160, 65}), L(Thin, {10, 5}, {195, 5}),
    TextEl(ItalicLabel, 21, {62, 10, -70}, "f"), TextEl(UprightLabel, 14, {69, 21, -70}, "0"),
    TextEl(GreekLabel, 22, {77, 8, -70}, "(S)"),
    TextEl(ItalicLabel, 21, {140, 32}, "h"), TextEl(UprightLabel, 14, {152, 42}, "0"), TextEl(GreekLabel, 22, {160, 30}, "(S)"),
    EndOf};
// clang-format on
// clang-format off
constexpr Element Q8B2[] = {
    L(Thin, {10, 0}, {195, 0}), L(Thick, {20, -65}, {165, 60}),
    TextEl(ItalicLabel, 21, {50, -68}, "f"), TextEl(UprightLabel, 14, {56, -57}, "0"), TextEl(GreekLabel, 22, {65, -70}, "(S)"),
    TextEl(ItalicLabel, 21, {98, 45}, "h"), TextEl(UprightLabel, 14, {109, 55}, "0"), TextEl(GreekLabel, 22, {118, 43}, "(S)"),
    EndOf};
// clang-format on
// clang-format off
constexpr Element Q8B3[] = {
    Tri({40, 17}, {150, 34}, {100, 59}), L(Thick, {40, -17}, {150, -59}),
    L(Thin, {40, -17}, {40, 17}), StubEl(StubDown, {150, -59}), StubEl(StubDown, {100, -39.9}),
    StubEl(StubUp, {150, 34}), StubEl(StubUp, {100, 59}), L(Thin, {10, 0}, {195, 0}),
    CircleEl(Ring, 2, {40, -16}), CircleEl(Ring, 2, {150, -59}), CircleEl(Ring, 2, {100, -38.9}),
    CircleEl(Ring, 2, {40, 17}), CircleEl(Ring, 2, {150, 34}), CircleEl(Ring, 2, {100, 59}),
    TextEl(ItalicLabel, 19, {28, -39}, "A''"), TextEl(ItalicLabel, 19, {159, -69}, "C''"),
    TextEl(ItalicLabel, 19, {90, -60.9}, "B''"), TextEl(ItalicLabel, 19, {19, 5}, "A'"),
    TextEl(ItalicLabel, 19, {158, 22}, "C'"), TextEl(ItalicLabel, 19, {108, 56}, "B'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q8B4[] = {
    L(Thick, {15, -20}, {190, -20}), L(Thin, {10, 10}, {195, 10}),
    TextEl(ItalicLabel, 21, {67, -50}, "f"), TextEl(UprightLabel, 14, {74, -39}, "0"), TextEl(GreekLabel, 22, {82, -52}, "(S)"),
    EndOf};
// clang-format on
// clang-format off
constexpr Element Q8B5[] = {
    Quad({35, -20}, {115, -65}, {175, -55}, {95, -10}),
    Quad({35, 30}, {115, 30}, {175, 65}, {95, 65}),
    L(Thick, {35, -20}, {115, -65}), L(Thick, {95, -10}, {175, -55}),
    L(Thick, {35, 30}, {115, 30}), L(Thick, {95, 65}, {175, 65}),
    L(Thin, {10, 5}, {195, 5}),
    StubEl(StubDown, {35, -20}), StubEl(StubDown, {115, -65}), StubEl(StubDown, {175, -55}), StubEl(StubDown, {95, -10}),
    StubEl(StubUp, {35, 30}), StubEl(StubUp, {115, 30}), StubEl(StubUp, {175, 65}), StubEl(StubUp, {95, 65}),
    CircleEl(Ring, 2, {35, -20}), CircleEl(Ring, 2, {115, -65}), CircleEl(Ring, 2, {175, -55}), CircleEl(Ring, 2, {95, -10}),
    CircleEl(Ring, 2, {35, 30}), CircleEl(Ring, 2, {115, 30}), CircleEl(Ring, 2, {175, 65}), CircleEl(Ring, 2, {95, 65}),
    TextEl(GreekLabel, 22, {90, -45}, "W"), TextEl(ItalicLabel, 22, {105, -45}, "''"),
    TextEl(GreekLabel, 22, {105, 40}, "W"), TextEl(ItalicLabel, 22, {120, 40}, "'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q8B6[] = {
    Tri({35, -20}, {125, -60}, {175, -20}), Tri({35, 30}, {125, 55}, {175, 30}),
    L(Thin, {10, 5}, {195, 5}),
    StubEl(StubDown, {35, -20}), StubEl(StubDown, {125, -60}), StubEl(StubDown, {175, -20}),
    StubEl(StubUp, {35, 30}), StubEl(StubUp, {125, 55}), StubEl(StubUp, {175, 30}),
    CircleEl(Ring, 2, {35, -20}), CircleEl(Ring, 2, {125, -60}), CircleEl(Ring, 2, {175, -20}),
    CircleEl(Ring, 2, {35, 30}), CircleEl(Ring, 2, {125, 55}), CircleEl(Ring, 2, {175, 30}),
    TextEl(ItalicLabel, 19, {23, -42}, "A''"), TextEl(ItalicLabel, 19, {170, -43}, "C''"),
    TextEl(ItalicLabel, 19, {133, -75}, "B''"), TextEl(ItalicLabel, 19, {14, 18}, "A'"),
    TextEl(ItalicLabel, 19, {171, 33}, "C'"), TextEl(ItalicLabel, 19, {133, 52}, "B'"), EndOf};
// clang-format on

// ------------------------------------------------------------ question 9
// clang-format off
constexpr Element Q9B1[] = {
    L(Thick, {15, 0, -30}, {190, 0, -30}), L(Thick, {15, 50}, {190, 50}), L(Thin, {10, 0}, {195, 0}),
    TextEl(ItalicLabel, 21, {67, -27, -30}, "f"), TextEl(UprightLabel, 14, {74, -16, -30}, "0"),
    TextEl(GreekLabel, 22, {82, -29, -30}, "(W)"),
    TextEl(ItalicLabel, 21, {67, 24}, "h"), TextEl(UprightLabel, 14, {78, 35}, "0"), TextEl(GreekLabel, 22, {85, 22}, "(W)"),
    EndOf};
// clang-format on
// clang-format off
constexpr Element Q9B2[] = {
    Tri({35, 0, -20}, {120, 0, -60}, {165, 0, -20}), Tri({35, 25}, {120, 25}, {165, 65}),
    L(Thin, {10, 0}, {195, 0}),
    StubEl(StubDown, {35, 0, -20}), StubEl(StubDown, {120, 0, -60}), StubEl(StubDown, {165, 0, -20}),
    StubEl(StubUp, {35, 25}), StubEl(StubUp, {120, 25}), StubEl(StubUp, {165, 65}),
    CircleEl(Ring, 2, {35, 0, -20}), CircleEl(Ring, 2, {120, 0, -60}), CircleEl(Ring, 2, {165, 0, -20}),
    CircleEl(Ring, 2, {35, 25}), CircleEl(Ring, 2, {120, 25}), CircleEl(Ring, 2, {165, 65}),
    TextEl(ItalicLabel, 18, {23, -22, -20}, "A''"), TextEl(ItalicLabel, 18, {128, -12, -60}, "C''"),
    TextEl(ItalicLabel, 18, {168, -20, -20}, "B''"), TextEl(ItalicLabel, 18, {13, 13}, "A'"),
    TextEl(ItalicLabel, 18, {128, 13}, "C'"), TextEl(ItalicLabel, 18, {173, 55}, "B'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q9B3[] = {
    PolyThickEl({185, 0, -65}, {80, 0}, {20, 70}), L(Thin, {10, 0}, {195, 0}),
    L(Dotted, {80, 0}, {98, -21}), L(Dotted, {80, 0}, {48.5, 0, 19.5}),
    TextEl(ItalicLabel, 21, {122, -72}, "f"), TextEl(UprightLabel, 14, {129, -61}, "0"), TextEl(GreekLabel, 22, {137, -74}, "(S)"),
    TextEl(ItalicLabel, 21, {42, 49}, "h"), TextEl(UprightLabel, 14, {53, 60}, "0"), TextEl(GreekLabel, 22, {60, 47}, "(S)"),
    EndOf};
// clang-format on
// clang-format off
constexpr Element Q9B4[] = {
    Tri({45, -17}, {115, -62}, {165, -30}), Tri({45, 25}, {115, 59.6}, {165, 35}),
    L(RedThin, {165, -30}, {25, -30}), L(RedThin, {165, 35}, {25, 35}),
    L(Thin, {10, 0}, {195, 0}),
    StubEl(StubDown, {45, -17}), StubEl(StubDown, {115, -62}), StubEl(StubDown, {165, -30}),
    StubEl(StubUp, {45, 25}), StubEl(StubUp, {115, 59.6}), StubEl(StubUp, {165, 35}),
    L(Thin, {65.2, -30}, {65.2, 35}),
    CircleEl(Ring, 2, {45, -17}), CircleEl(Ring, 2, {115, -62}), CircleEl(Ring, 2, {165, -30}), CircleEl(Ring, 2, {65.2, -30}),
    CircleEl(Ring, 2, {45, 25}), CircleEl(Ring, 2, {165, 35}), CircleEl(Ring, 2, {115, 59.6}), CircleEl(Ring, 2, {65.2, 35}),
    TextEl(ItalicLabel, 18, {20, -25}, "A''"), TextEl(ItalicLabel, 18, {125, -75}, "C''"),
    TextEl(ItalicLabel, 18, {173, -42}, "B''"), TextEl(ItalicLabel, 18, {23, 13}, "A'"),
    TextEl(ItalicLabel, 18, {123, 57.6}, "C'"), TextEl(ItalicLabel, 18, {173, 25}, "B'"),
    TextEl(UprightLabel, 16, {59.2, -48}, "1''"), TextEl(UprightLabel, 16, {59.2, 39}, "1'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q9B5[] = {
    Tri({35, -30}, {95, -60}, {165, -17}), L(Thick, {35, 30}, {165, 62.5}),
    L(Thin, {10, 0}, {195, 0}),
    StubEl(StubDown, {35, -30}), StubEl(StubDown, {95, -60}), StubEl(StubDown, {165, -17}),
    StubEl(StubUp, {35, 30}), StubEl(StubUp, {95, 45}), StubEl(StubUp, {165, 62.5}),
    CircleEl(Ring, 2, {35, -30}), CircleEl(Ring, 2, {95, -60}), CircleEl(Ring, 2, {165, -17}),
    CircleEl(Ring, 2, {35, 30}), CircleEl(Ring, 2, {95, 45}), CircleEl(Ring, 2, {165, 62.5}),
    TextEl(ItalicLabel, 18, {23, -52}, "A''"), TextEl(ItalicLabel, 18, {103, -73}, "C''"),
    TextEl(ItalicLabel, 18, {168, -37}, "B''"), TextEl(ItalicLabel, 18, {13, 18}, "A'"),
    TextEl(ItalicLabel, 18, {87, 49}, "C'"), TextEl(ItalicLabel, 18, {173, 52.5}, "B'"), EndOf};
// clang-format on
// clang-format off
constexpr Element Q9B6[] = {
    L(Thick, {185, 0, -65}, {20, 70}), L(Thin, {10, 0}, {195, 0}),
    TextEl(ItalicLabel, 21, {122, -5, -65}, "f"), TextEl(UprightLabel, 14, {129, 6, -65}, "0"),
    TextEl(GreekLabel, 22, {137, -7, -65}, "(Q)"),
    TextEl(ItalicLabel, 21, {50, 49}, "h"), TextEl(UprightLabel, 14, {61, 60}, "0"), TextEl(GreekLabel, 22, {68, 47}, "(Q)"),
    EndOf};
// clang-format on

// The drawings of each question, box 1 first.
// clang-format off
const Element* const Drawings[10][6] = {
    {}, {},
    {Q2B1, Q2B2, Q2B3, Q2B4},
    {Q3B1, Q3B2, Q3B3, Q3B4},
    {Q4B1, Q4B2, Q4B3, Q4B4, Q4B5, Q4B6},
    {Q5B1, Q5B2, Q5B3, Q5B4, Q5B5, Q5B6},
    {Q6B1, Q5B2, Q6B3, Q6B4, Q6B5, Q6B6},
    {Q7B1, Q7B2, Q7B3, Q7B4, Q7B5, Q7B6},
    {Q8B1, Q8B2, Q8B3, Q8B4, Q8B5, Q8B6},
    {Q9B1, Q9B2, Q9B3, Q9B4, Q9B5, Q9B6},
};
// clang-format on

// The origin of the box being drawn (its left edge on its middle line),
// in the layout's design units, and the boxes' drawing over them.
double OriginL, OriginM;
const View Box(DesignUnits);

// Point p of the box being drawn: its design place from the box's origin,
// lowered by its frontal height (measured across).
Pt Picture(const P& p) { return {OriginL + p.x, OriginM + p.y + p.yx}; }

void DrawCircleElement(const Element& e, Brush brush) {
    Select(ThinPen(Black));
    Select(brush);
    Box.Dots({Picture(e.p[0])}, e.size);
}

void Polygon3or4(const Element& e) {
    Pt corners[4];
    for (int i = 0; i < e.n; ++i) corners[i] = Picture(e.p[i]);
    Box.Polygon(corners, e.n);
}

void DrawTextElement(const Element& e, FontFace face, FontStyle style) {
    SelectTextColour(BlackText);
    Box.Labels(e.size, face, style, {{Picture(e.p[0]), 0, 0, e.text}});
}

void DrawElement(const Element& e) {
    switch (e.op) {
    case End: break;
    case Thick:
    case Thin:
    case Dotted:
    case RedThin:
        if (e.op == Thick) Select(ThickPen(Black));
        if (e.op == Thin) Select(ThinPen(Black));
        if (e.op == Dotted) Select(DottedPen(Black));
        if (e.op == RedThin) Select(ThinPen(Red));
        Box.Line(Picture(e.p[0]), Picture(e.p[1]));
        break;
    case PolyThick:
        Select(ThickPen(Black));
        Box.Line(Picture(e.p[0]), Picture(e.p[1]));
        for (int i = 2; i < e.n; ++i) Box.PathTo(Picture(e.p[i]));
        break;
    case StubDown:
    case StubUp: {
        Select(ThinPen(Black));
        const Pt foot = Picture(e.p[0]);
        Box.Line(foot, foot + Pt{0, e.op == StubDown ? e.size : -e.size});
        break;
    }
    case Dot: DrawCircleElement(e, ColorBrush(Black)); break;
    case Ring: DrawCircleElement(e, ColorBrush(White)); break;
    case RingPale: DrawCircleElement(e, DoneButtonBrush); break;
    case Figure:
        Select(ThickPen(Black));
        Select(PaleLavenderBrush);
        Polygon3or4(e);
        break;
    case Band:
        Select(ThinPen(White));
        Select(ButtonBrush);
        Polygon3or4(e);
        break;
    case ItalicLabel: DrawTextElement(e, Times, Italic); break;
    case UprightLabel: DrawTextElement(e, Times, Regular); break;
    case GreekLabel: DrawTextElement(e, Symbol, Regular); break;
    }
}

}  // namespace

void quiz1_14::DrawDrawings(int question) {
    if (question < 2 || question > 9) return;
    const int boxes = question <= 3 ? 4 : 6;
    for (int k = 1; k <= boxes; ++k) {
        if (question <= 3) {
            OriginL = Answers.slot4Left[k];
            OriginM = Answers.slot4Top[k] + Answers.slot4Height / 2;
        } else {
            OriginL = Answers.slot6Left[k];
            OriginM = Answers.slot6MidY[k];
        }
        for (const Element* e = Drawings[question][k - 1]; e->op != End; ++e) DrawElement(*e);
    }
}
