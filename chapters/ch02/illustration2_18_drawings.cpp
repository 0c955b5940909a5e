// Illustration 2.18, questions 3 to 5: the two-view drawings in the answer
// boxes, drawing k in box k, and the headings of the three pages.
//
// Positions are design units relative to a box: x to the right of its left
// edge, y below its middle line (the axis of the drawing where one is
// drawn).  A point is the box origin plus (x, y), a design point drawn
// through the boxes' view; constructed points (ratios, intersections,
// parallels) are computed from those in design units.  In each box thick lines and filled figures come first, then dashed
// lines, thin lines, dots and labels.
#include <vector>

#include "chapters/ch02/ch02_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The boxes' drawings, in design units.
const View box(DesignUnits);

// The pens of every box: the given lines and traces thick, the links,
// stubs, dots and construction lines thin, hidden lines dashed, and the
// white edge of a filled figure, which has no outline of its own.
constexpr Pen GivenLinePen = ThickPen(Black);
constexpr Pen ThinLinePen = ThinPen(Black);
constexpr Pen HiddenLinePen = DashedPen(Black);
constexpr Pen FieldEdgePen = ThinPen(White);

// The left edge of the box being drawn and its middle (the level of the axis).
double BoxLeft = 0, BoxMiddleY = 0;

Pt BoxPt(double x, double y) { return {BoxLeft + x, BoxMiddleY + y}; }
// The point of line ab at x, and the point at x of the line through p
// parallel to ab.
Pt OnLineAtX(Pt a, Pt b, double x) { return PointAtX(a, Slope(a, b), x); }
Pt ParallelAtX(Pt p, Pt a, Pt b, double x) { return PointAtX(p, Slope(a, b), x); }

// The traces as one thick polyline: end of f0, the vanishing point X, end
// of h0.
void TracesFXH(Pt f, Pt x, Pt h) { box.Path(GivenLinePen, {{f.x, f.y}, {x.x, x.y}, {h.x, h.y}}); }
void FilledFigure(Pen pen, Brush brush, std::initializer_list<Pt> corners) { box.Polygon(pen, brush, corners); }
// Thin stubs of a triangle's vertices toward the axis: down from the
// frontal ones, up from the horizontal ones.
void VertexStubs(const Pt* frontal, const Pt* horizontal, int n, double len) {
    Select(ThinLinePen);
    for (int i = 0; i < n; ++i) {
        box.Line(frontal[i], frontal[i] + Pt{0, len});
        box.Line(horizontal[i], horizontal[i] - Pt{0, len});
    }
}
void VertexDots(const Pt* frontal, const Pt* horizontal, int n) {
    Select(ColorBrush(White));
    Select(ThinLinePen);
    for (int i = 0; i < n; ++i) box.Dots({frontal[i]}, 2);
    for (int i = 0; i < n; ++i) box.Dots({horizontal[i]}, 2);
}

// A label of a box: its font and its top-left corner.
enum Font { It, Up, Gr };
struct BoxLabel {
    double h;
    Font font;
    double x, y;
    const char* text;
};
void BoxLabels(std::initializer_list<BoxLabel> labels) {
    SelectTextColour(BlackText);
    for (const BoxLabel& l : labels) {
        LabelFont(l.h, l.font == Gr ? Symbol : Times, l.font == It ? Italic : Regular);
        box.Label(BoxPt(l.x, l.y), 0, 0, l.text);
        ReleaseFont();
    }
}

// A heading at design positions: two lines in Times 25 and, at design y
// letterY, the italic letter the first line ends with, a blank after its
// last word's ink (measured from where the first line is written).
void Heading(const char* first, Pt secondAt, const char* second, double letterY, double lh, const char* letter) {
    const Pt firstAt = {40, first[0] == '3' ? 10.0 : 9.0};
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    box.Label(firstAt, 0, 0, first);
    box.Label(secondAt, 0, 0, second);
    ReleaseFont();
    box.LabelsClearOfInk(Pt{0, 0}, {firstAt, Times, Regular, 25, first},
                         {{firstAt.x, letterY}, Times, Italic, lh, letter}, InkRoom::WordSpace());
}

// The box's left edge and middle: the layout's design values.
void UseBox4(int k) {
    BoxLeft = AnswerLayout().board4.left[k];
    BoxMiddleY = AnswerLayout().board4.top[k] + AnswerLayout().board4.height / 2;
}
void UseBox6(int k) {
    BoxLeft = AnswerLayout().board6.left[k];
    BoxMiddleY = AnswerLayout().board6.midY[k];
}

// ------------------------------------------------------------ question 3
// Box 1, wrong: a horizontal line whose horizontal projection is not
// parallel to h0.
void Q3Box1() {
    const Pt x = BoxPt(50, 0), f = BoxPt(170, -84), h = BoxPt(146, 90);
    const Pt n2 = PointAt(f, x, 0.6);
    const Pt n1 = {n2.x, BoxMiddleY};
    box.Line(GivenLinePen, x, f);
    box.Line(GivenLinePen, x, h);
    box.Line(GivenLinePen, n2, {BoxPt(168, 0).x, n2.y});
    box.Line(GivenLinePen, n1, BoxPt(170, 90));
    box.Line(ThinLinePen, BoxPt(10, 0), BoxPt(230, 0));
    box.Line(ThinLinePen, n1, n2);
    box.Dots(ThinLinePen, ColorBrush(White), {n2 + Pt{1, 0}, n1 + Pt{1, 0}});
    BoxLabels({{21, It, 175, -45.6, "a''"},
               {21, It, 171, 65, "a'"},
               {21, It, 81, 70, "h"},
               {15, Up, 91, 80, "0"},
               {22, Gr, 99, 68, "(S)"},
               {20, It, 105, -89, "f"},
               {15, Up, 112, -79, "0"},
               {22, Gr, 120, -91, "(S)"}});
}

// Box 2, right: the line meets AB and BC of the triangle.
void Q3Box2() {
    const Pt fr[3] = {BoxPt(50, -72), BoxPt(122, -24), BoxPt(194, -84)};
    const Pt ho[3] = {BoxPt(50, 12), BoxPt(122, 84), BoxPt(194, 48)};
    FilledFigure(GivenLinePen, ColorBrush(White), {fr[0], fr[1], fr[2]});
    FilledFigure(GivenLinePen, ColorBrush(White), {ho[0], ho[1], ho[2]});
    const Pt a0 = BoxPt(38, -54), a1 = BoxPt(200, -54);
    box.Line(GivenLinePen, a0, a1);
    const Pt p1f = Meet(a0, 0.0, fr[0], Slope(fr[0], fr[1]));
    const Pt p2f = Meet(a0, 0.0, fr[1], Slope(fr[1], fr[2]));
    const Pt p1h = OnLineAtX(ho[0], ho[1], p1f.x);
    const Pt p2h = OnLineAtX(ho[1], ho[2], p2f.x);
    box.Line(GivenLinePen, OnLineAtX(p1h, p2h, a0.x), OnLineAtX(p1h, p2h, a1.x));
    box.Line(ThinLinePen, p1f, p1h);
    box.Line(ThinLinePen, p2f, p2h);
    VertexStubs(fr, ho, 3, 10);
    box.Dots(ThinLinePen, ColorBrush(White), {p1f + Pt{1, 0}, p1h + Pt{1, 0}, p2f + Pt{1, 0}, p2h + Pt{1, 0}});
    VertexDots(fr, ho, 3);
    BoxLabels({{20, It, 27, -84, "A''"},
               {20, It, 129, -26, "B''"},
               {20, It, 199, -93, "C''"},
               {20, It, 31, 1, "A'"},
               {20, It, 96, 76, "B'"},
               {20, It, 200, 39, "C'"},
               {21, It, 195, -54, "a''"},
               {21, It, 207, 71, "a'"}});
}

// Box 3, wrong: the line passes through C, its second point is not in the
// plane.
void Q3Box3() {
    const Pt fr[3] = {BoxPt(50, -85), BoxPt(122, -13), BoxPt(194, -67)};
    const Pt ho[3] = {BoxPt(50, 11), BoxPt(122, 71), BoxPt(194, 23)};
    FilledFigure(GivenLinePen, ColorBrush(White), {fr[0], fr[1], fr[2]});
    FilledFigure(GivenLinePen, ColorBrush(White), {ho[0], ho[1], ho[2]});
    box.Line(GivenLinePen, fr[2], BoxPt(38, -55));
    box.Line(GivenLinePen, ho[2], BoxPt(38, 83));
    VertexStubs(fr, ho, 3, 10);
    VertexDots(fr, ho, 3);
    BoxLabels({{20, It, 29, -96, "A''"},
               {20, It, 130, -20, "B''"},
               {20, It, 199, -76, "C''"},
               {20, It, 30, 4, "A'"},
               {20, It, 114, 73, "B'"},
               {20, It, 199, 14, "C'"},
               {21, It, 33, -53, "a''"},
               {21, It, 45, 57, "a'"}});
}

// Box 4, right: the plane by its traces; the line through its traces M on
// h0 and N on f0.
void Q3Box4() {
    const Pt x = BoxPt(188, 0), f = BoxPt(32, -85), h = BoxPt(86, 89);
    const Pt m1 = PointAt(x, h, 0.6);
    const Pt m2 = {m1.x, BoxMiddleY};
    const Pt n1 = {m2.x - (x.x - m2.x), BoxMiddleY};
    const Pt n2 = OnLineAtX(x, f, n1.x);
    box.Line(GivenLinePen, x, f);
    box.Line(GivenLinePen, x, h);
    box.Line(GivenLinePen, n2, m2);
    box.Line(GivenLinePen, m1, n1);
    box.Line(HiddenLinePen, n2, PointAt(n2, m2, -0.35));
    box.Line(HiddenLinePen, n1, PointAt(n1, m1, -0.35));
    box.Line(HiddenLinePen, m2, PointAt(m2, n2, -0.3));
    box.Line(HiddenLinePen, m1, PointAt(m1, n1, -0.3));
    box.Line(ThinLinePen, BoxPt(15, 0), BoxPt(225, 0));
    box.Line(ThinLinePen, m1, m2);
    box.Line(ThinLinePen, n1, n2);
    box.Dots(ThinLinePen, ColorBrush(White), {m1 + Pt{1, 1}, m2 + Pt{1, 0}, n2 + Pt{1, 1}, n1 + Pt{1, 0}});
    BoxLabels({{20, It, 79.6, -28.69, "a''"},
               {20, It, 80.6, 30, "a'"},
               {21, It, 158, 30, "h"},
               {15, Up, 168, 40, "0"},
               {22, Gr, 176, 28, "(S)"},
               {20, It, 118, -67, "f"},
               {15, Up, 125, -57, "0"},
               {22, Gr, 133, -69, "(S)"}});
}

// ------------------------------------------------------------ question 4
// Boxes 1 to 3 draw their dots in the brush the done button left (they
// choose none).

// Box 1, wrong: A' on h0 but A'' on f0.
void Q4Box1() {
    const Pt f = BoxPt(170, -60), x = BoxPt(40, 0);
    const Pt h = {f.x - 40, BoxPt(0, 65).y};
    const Pt a1 = PointAt(h, x, 0.4);
    const Pt a2 = OnLineAtX(x, f, a1.x);
    TracesFXH(f, x, h);
    box.Line(ThinLinePen, BoxPt(15, 0), BoxPt(190, 0));
    box.Line(ThinLinePen, a2, a1);
    Select(ThinLinePen);
    box.Dots({a1, a2});
    BoxLabels({{20, It, 175, -60, "f''"},
               {14, Up, 182, -50, "0"},
               {20, It, 140, 49, "h'"},
               {14, Up, 150, 59, "0"},
               {20, It, 85, 44, "A'"},
               {20, It, 85, -47.92, "A''"}});
}

// Box 2, right: A on the frontal trace.
void Q4Box2() {
    const Pt f = BoxPt(50, -60), x = BoxPt(160, 0);
    const Pt h = {f.x + 20, BoxPt(0, 67).y};
    const Pt a2 = PointAt(f, x, 0.35);
    const Pt a1 = {a2.x, BoxMiddleY};
    TracesFXH(f, x, h);
    box.Line(ThinLinePen, BoxPt(15, 0), BoxPt(190, 0));
    box.Line(ThinLinePen, a2, a1);
    Select(ThinLinePen);
    box.Dots({a2, a1});
    BoxLabels({{20, It, 21, -70, "f''"},
               {14, Up, 28, -60, "0"},
               {20, It, 45, 50, "h'"},
               {14, Up, 55, 60, "0"},
               {20, It, 81.5, 5, "A'"},
               {20, It, 86.5, -62, "A''"}});
}

// Box 3, right: a horizontally projecting plane, A' on h0.
void Q4Box3() {
    const Pt f = BoxPt(80, -70), x = BoxPt(80, 0), h = BoxPt(150, 60);
    const Pt a1 = PointAt(h, x, 0.35);
    const Pt a2 = {a1.x, BoxPt(0, -40).y};
    TracesFXH(f, x, h);
    box.Line(ThinLinePen, BoxPt(15, 0), BoxPt(190, 0));
    box.Line(ThinLinePen, a2, a1);
    Select(ThinLinePen);
    box.Dots({a2, a1});
    BoxLabels({{20, It, 50, -70, "f''"},
               {14, Up, 57, -60, "0"},
               {20, It, 160, 46, "h'"},
               {14, Up, 170, 56, "0"},
               {20, It, 115.5, 44, "A'"},
               {20, It, 123.5, -64, "A''"}});
}

// Box 4, wrong: A'' on K''M'' but A' 10 below K'.
void Q4Box4() {
    const Pt fr[3] = {BoxPt(50, -10), BoxPt(110, -57), BoxPt(155, -27)};
    const Pt ho[3] = {BoxPt(50, 25), BoxPt(110, 60), BoxPt(155, 15)};
    FilledFigure(GivenLinePen, PaleLavenderBrush, {fr[0], fr[1], fr[2]});
    FilledFigure(GivenLinePen, PaleLavenderBrush, {ho[0], ho[1], ho[2]});
    const Pt a2 = PointAt(fr[2], fr[0], 0.35);
    const Pt a1 = {a2.x, ho[0].y + 10};
    box.Line(ThinLinePen, a2, a1);
    VertexStubs(fr, ho, 3, 10);
    VertexDots(fr, ho, 3);
    Select(ThinLinePen);
    box.Dots({a2, a1});
    BoxLabels({{18, It, 96.25, 27, "A'"},
               {18, It, 108.25, -41.05, "A''"},
               {18, It, 28, -23, "K''"},
               {18, It, 117, -72, "L''"},
               {18, It, 162, -39, "M''"},
               {18, It, 28, 12, "K'"},
               {18, It, 117, 55, "L'"},
               {18, It, 162, 3, "M'"}});
}

// Box 5, right: A on the line from K to the point 1 of LM.
void Q4Box5() {
    const Pt fr[3] = {BoxPt(45, -10), BoxPt(85, -65), BoxPt(155, -30)};
    const Pt ho[3] = {BoxPt(45, 20), BoxPt(85, 65), BoxPt(155, 10)};
    FilledFigure(GivenLinePen, ButtonBrush, {fr[0], fr[1], fr[2]});
    FilledFigure(GivenLinePen, ButtonBrush, {ho[0], ho[1], ho[2]});
    const Pt p1f = PointAt(fr[2], fr[1], 0.4), p1h = PointAt(ho[2], ho[1], 0.4);
    const Pt a2 = PointAt(p1f, fr[0], 0.4), a1 = PointAt(p1h, ho[0], 0.4);
    box.Line(ThinLinePen, fr[0], PointAt(p1f, fr[0], -0.2));
    box.Line(ThinLinePen, ho[0], PointAt(p1h, ho[0], -0.2));
    box.Line(ThinLinePen, fr[0], ho[0]);
    box.Line(ThinLinePen, p1f, p1h);
    box.Line(ThinLinePen, a2, a1);
    VertexStubs(fr + 1, ho + 1, 2, 10);
    const Pt vf[4] = {fr[0], fr[1], fr[2], p1f};
    const Pt vh[4] = {ho[0], ho[1], ho[2], p1h};
    VertexDots(vf, vh, 4);
    Select(ThinLinePen);
    box.Dots({a2, a1});
    BoxLabels({{18, It, 88.2, 30.2, "A'"},
               {18, It, 84.2, -50.4, "A''"},
               {18, It, 23, -23, "K''"},
               {18, It, 60, -71, "L''"},
               {18, It, 162, -42, "M''"},
               {18, It, 23, 8, "K'"},
               {18, It, 94, 58, "L'"},
               {18, It, 162, -2, "M'"},
               {16, Up, 124, 35, "1'"},
               {16, Up, 124, -64, "1''"}});
}

// Box 6, wrong: the plane of the parallel lines a and b; A'' on a'' but A'
// on b'.
void Q4Box6() {
    const Pt aFrontStart = BoxPt(25, -5), aFrontEnd = BoxPt(130, -65), aPlanStart = BoxPt(25, 20),
             aPlanEnd = BoxPt(130, 60);
    const double d = 50;
    const Pt bFrontStart = {aFrontStart.x + d, aFrontStart.y}, bFrontEnd = {aFrontEnd.x + d, aFrontEnd.y},
             bPlanStart = {aPlanStart.x + d, aPlanStart.y}, bPlanEnd = {aPlanEnd.x + d, aPlanEnd.y};
    FilledFigure(FieldEdgePen, ButtonBrush, {aFrontStart, aFrontEnd, bFrontEnd, bFrontStart});
    FilledFigure(FieldEdgePen, ButtonBrush, {aPlanStart, aPlanEnd, bPlanEnd, bPlanStart});
    box.Line(GivenLinePen, aFrontStart, aFrontEnd);
    box.Line(GivenLinePen, aPlanStart, aPlanEnd);
    box.Line(GivenLinePen, bFrontStart, bFrontEnd);
    box.Line(GivenLinePen, bPlanStart, bPlanEnd);
    const Pt p2 = PointAt(aFrontStart, aFrontEnd, 0.75);
    const Pt p1 = OnLineAtX(bPlanStart, bPlanEnd, p2.x);
    box.Line(ThinLinePen, p2, p1);
    box.Dots(ThinLinePen, ColorBrush(White), {p2, p1});
    BoxLabels({{20, It, 94.75, -71, "A''"},
               {20, It, 111.75, 10.95, "A'"},
               {20, It, 48, -45, "a''"},
               {20, It, 137, -40, "b''"},
               {20, It, 52, 39, "a'"},
               {20, It, 145, 27, "b'"}});
}

// ------------------------------------------------------------ question 5
// Box 1, right: a horizontal line with a' parallel to h0.
void Q5Box1() {
    const Pt f = BoxPt(165, -65), x = BoxPt(110, 0);
    const Pt h = {x.x - 85, BoxPt(0, 60).y};
    TracesFXH(f, x, h);
    const Pt s = {x.x + 60, BoxPt(0, 7).y};
    const double endY = h.y + 10;
    box.Line(GivenLinePen, s, PointAtY(s, Slope(x, h), endY));
    box.Line(GivenLinePen, BoxPt(170, -25), BoxPt(25, -25));
    box.Line(ThinLinePen, BoxPt(15, 0), BoxPt(190, 0));
    BoxLabels({{20, It, 173, -69, "f"},
               {14, Up, 180, -59, "0"},
               {20, It, 40, 50, "h"},
               {14, Up, 50, 60, "0"},
               {20, It, 132, 32, "a'"},
               {20, It, 55, -47, "a''"}});
}

// Box 2, wrong: a'' parallel to f0 and a' parallel to h0.
void Q5Box2() {
    const Pt f = BoxPt(180, -50), x = BoxPt(60, 0);
    const Pt h = {f.x - 15, BoxPt(0, 65).y};
    TracesFXH(f, x, h);
    const Pt s2 = BoxPt(110, -62), s1 = BoxPt(110, 65);
    box.Line(GivenLinePen, s2, ParallelAtX(s2, x, f, BoxPt(25, 0).x));
    box.Line(GivenLinePen, s1, ParallelAtX(s1, x, h, BoxPt(25, 0).x));
    box.Line(ThinLinePen, BoxPt(15, 0), BoxPt(190, 0));
    BoxLabels({{20, It, 175, -44, "f"},
               {14, Up, 182, -34, "0"},
               {20, It, 168, 44, "h"},
               {14, Up, 178, 54, "0"},
               {20, It, 50, 39.38, "a'"},
               {20, It, 55, -63.58, "a''"}});
}

// Box 3, right: a parallel to AB of the triangle.
void Q5Box3() {
    const Pt fr[3] = {BoxPt(35, 0), BoxPt(125, -50), BoxPt(170, -15)};
    const Pt ho[3] = {BoxPt(35, 40), BoxPt(125, 10), BoxPt(170, 60)};
    FilledFigure(GivenLinePen, PaleLavenderBrush, {fr[0], fr[1], fr[2]});
    FilledFigure(GivenLinePen, PaleLavenderBrush, {ho[0], ho[1], ho[2]});
    const Pt s2 = BoxPt(25, -20), s1 = BoxPt(25, 67);
    box.Line(GivenLinePen, s2, ParallelAtX(s2, fr[0], fr[1], BoxPt(105, 0).x));
    box.Line(GivenLinePen, s1, ParallelAtX(s1, ho[0], ho[1], BoxPt(135, 0).x));
    VertexStubs(fr, ho, 3, 8);
    VertexDots(fr, ho, 3);
    BoxLabels({{18, It, 15, -12, "A''"},
               {18, It, 137, -62, "B''"},
               {18, It, 177, -25, "C''"},
               {18, It, 15, 30, "A'"},
               {18, It, 137, 0, "B'"},
               {18, It, 177, 50, "C'"},
               {20, It, 55, -63, "a''"},
               {20, It, 63, 52, "a'"}});
}

// Box 4, wrong: a'' parallel to B''C'' but a' parallel to A'C'.
void Q5Box4() {
    const Pt fr[3] = {BoxPt(35, -15), BoxPt(75, -60), BoxPt(165, -15)};
    const Pt ho[3] = {BoxPt(35, 45), BoxPt(75, 10), BoxPt(165, 60)};
    FilledFigure(GivenLinePen, PaleLavenderBrush, {fr[0], fr[1], fr[2]});
    FilledFigure(GivenLinePen, PaleLavenderBrush, {ho[0], ho[1], ho[2]});
    const Pt s2 = BoxPt(115, -63), s1 = BoxPt(40, 20);
    box.Line(GivenLinePen, s2, ParallelAtX(s2, fr[1], fr[2], BoxPt(185, 0).x));
    box.Line(GivenLinePen, s1, ParallelAtX(s1, ho[0], ho[2], BoxPt(185, 0).x));
    VertexStubs(fr, ho, 3, 8);
    VertexDots(fr, ho, 3);
    BoxLabels({{18, It, 13, -27, "A''"},
               {18, It, 54, -74, "B''"},
               {18, It, 172, -20, "C''"},
               {18, It, 13, 35, "A'"},
               {18, It, 52, -2, "B'"},
               {18, It, 172, 50, "C'"},
               {20, It, 147, -68, "a''"},
               {20, It, 150, 11.73, "a'"}});
}

// Box 5, right: a horizontally projecting plane with a' parallel to h0.
void Q5Box5() {
    const Pt f = BoxPt(60, -68), x = BoxPt(60, 0), h = BoxPt(170, 45);
    TracesFXH(f, x, h);
    const Pt s1 = BoxPt(40, 20);
    box.Line(GivenLinePen, s1, ParallelAtX(s1, x, h, BoxPt(150, 0).x));
    box.Line(GivenLinePen, BoxPt(40, -15), BoxPt(180, -55));
    box.Line(ThinLinePen, BoxPt(15, 0), BoxPt(190, 0));
    BoxLabels({{20, It, 70, -73, "f"},
               {14, Up, 78, -63, "0"},
               {20, It, 176, 30, "h"},
               {14, Up, 186, 40, "0"},
               {20, It, 80, 45, "a'"},
               {20, It, 150, -49, "a''"}});
}

// Box 6, wrong: the plane of the parallel lines m and n; a is a horizontal
// line whose horizontal projection is not parallel to the plane's
// horizontals, shown by the horizontal at the height of a''.
void Q5Box6() {
    const Pt mFrontStart = BoxPt(25, -5), mFrontEnd = BoxPt(130, -65), mPlanStart = BoxPt(25, 30),
             mPlanEnd = BoxPt(130, 70);
    const Pt nFrontStart = BoxPt(80, 2), nFrontEnd = BoxPt(185, -58), nPlanStart = BoxPt(80, 10),
             nPlanEnd = BoxPt(185, 50);
    FilledFigure(WideLightGreyPen, ButtonBrush, {mFrontStart, mFrontEnd, nFrontEnd, nFrontStart});
    FilledFigure(WideLightGreyPen, ButtonBrush, {mPlanStart, mPlanEnd, nPlanEnd, nPlanStart});
    box.Line(GivenLinePen, mFrontStart, mFrontEnd);
    box.Line(GivenLinePen, mPlanStart, mPlanEnd);
    box.Line(GivenLinePen, nFrontStart, nFrontEnd);
    box.Line(GivenLinePen, nPlanStart, nPlanEnd);
    const Pt aFrontStart = BoxPt(20, -40), aFrontEnd = BoxPt(180, -40);
    box.Line(GivenLinePen, aFrontStart, aFrontEnd);
    box.Line(GivenLinePen, BoxPt(20, 60), BoxPt(180, 5));
    // Where a'' meets m'' and n'', and the points below on m' and n'.
    const Pt pm2 = PointAtY(mFrontStart, Slope(mFrontStart, mFrontEnd), aFrontStart.y);
    const Pt pn2 = PointAtY(nFrontStart, Slope(nFrontStart, nFrontEnd), aFrontStart.y);
    const Pt pm1 = OnLineAtX(mPlanStart, mPlanEnd, pm2.x), pn1 = OnLineAtX(nPlanStart, nPlanEnd, pn2.x);
    box.Line(ThinLinePen, PointAt(pm1, pn1, -0.2), PointAt(pn1, pm1, -0.2));
    box.Line(ThinLinePen, pm2, pm1);
    box.Line(ThinLinePen, pn2, pn1);
    BoxLabels({{19, It, 33, -10, "m''"},
               {19, It, 95, -8, "n''"},
               {19, It, 126, 50, "m'"},
               {19, It, 168, 51, "n'"},
               {19, It, 40, -60, "a''"},
               {19, It, 40, 53, "a'"}});
}

}  // namespace

void incidence_quiz::DrawDrawings(int question) {
    if (question == 3) {
        void (*const boxes[])() = {Q3Box1, Q3Box2, Q3Box3, Q3Box4};
        for (int k = 1; k <= 4; ++k) {
            UseBox4(k);
            boxes[k - 1]();
        }
        Heading("3. Укажите чертежи,  где прямая", {240, 35}, "принадлежит заданной плоскости", 9, 26, "a");
    } else if (question == 4) {
        void (*const boxes[])() = {Q4Box1, Q4Box2, Q4Box3, Q4Box4, Q4Box5, Q4Box6};
        for (int k = 1; k <= 6; ++k) {
            UseBox6(k);
            boxes[k - 1]();
        }
        Heading("4. Покажите  рисунки,  где точка", {270, 30}, "принадлежит заданной плоскости", 9, 25, "A");
    } else if (question == 5) {
        void (*const boxes[])() = {Q5Box1, Q5Box2, Q5Box3, Q5Box4, Q5Box5, Q5Box6};
        for (int k = 1; k <= 6; ++k) {
            UseBox6(k);
            boxes[k - 1]();
        }
        Heading("5. Укажите рисунки,  где прямая", {270, 30}, "параллельна заданной плоскости", 9, 25, "a");
    }
}
