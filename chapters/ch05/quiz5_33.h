// Exercise 5.33: what its step function, its picture questions and its
// click handler share: the answer key and the drawing frame of a picture
// box, in which a point (u, v) is the design point (AnswerLayout().board4.left[b] + u,
// AnswerLayout().board4.midY[b] + v) (u from the box's left edge, v from its middle,
// downwards), drawn through a View in design units.  Each drawing takes the
// frame of its own box.
#pragma once

#include <initializer_list>

#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

namespace transformations_quiz {

// Points are design points.
using ::Pt;

// A picture box's frame: its point (u, v) is the design point
// (left + u, middle + v).
struct BoxFrame {
    double left, middle;
    // The point (u, v) of the box.
    Pt At(double u, double v) const { return {U(u), V(v)}; }
    // The box's design x of u, design y of v.
    double U(double u) const { return left + u; }
    double V(double v) const { return middle + v; }
    // The projection axis x12 along the box's middle, from u AxisLeft to
    // AxisRight.
    static constexpr double AxisLeft = 8, AxisRight = 232;
    Pt AxisStart() const { return At(AxisLeft, 0); }
    Pt AxisEnd() const { return At(AxisRight, 0); }
};
// The frame of picture box b of the layout.
BoxFrame FrameOfBox(int b);
// The point of the line through p of slope k on the circle (centre, r): the one
// with the larger x (LargerX, kit/solvers.h) or the smaller (SmallerX).
Pt OnCircle(Pt centre, double r, Pt p, double k, bool larger);
// The meet of the circles (c1, r1) and (c2, r2): the first crossing when
// first, else the second.
Pt CircleMeet(Pt c1, double r1, Pt c2, double r2, bool first);

// The question text in Times 25, black, at design positions.
void Question(std::initializer_list<TextLine> lines);

}  // namespace transformations_quiz
