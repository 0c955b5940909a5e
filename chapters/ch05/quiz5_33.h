// Exercise 5.33: what its step function, its picture questions and its
// click handler share: the answer key and the drawing frame of a picture
// box, in which a point (u, v) is the design point (Answers.slot4Left[b] + u,
// Answers.slot4MidY[b] + v) (u from the box's left edge, v from its middle,
// downwards), drawn through a Drawing in design units.
#pragma once

#include <initializer_list>

#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

namespace transformations_quiz {

// Points are design points.
using ::Pt;

// The box whose frame the points below are taken in.
void UseBox(int b);
// The point (u, v) of the box.
Pt SlotPoint(double u, double v);
// The box's design x of u, design y of v.
double SlotU(double u);
double SlotV(double v);
// The point of the line through p of slope k on the circle (centre, r): the one
// with the larger x when larger, else the smaller.
Pt OnCircle(Pt centre, double r, Pt p, double k, bool larger);
// The point at distance r from p along slope k (larger or smaller x).
Pt AlongFrom(Pt p, double k, double r, bool larger);
// The meet of the circles (c1, r1) and (c2, r2): the first crossing when
// first, else the second.
Pt CircleMeet(Pt c1, double r1, Pt c2, double r2, bool first);

// A filled polygon through design points, its corners at their whole device
// pixels, in the pen and brush in force.
void FillCorners(std::initializer_list<Pt> points);

// The question text in Times 25, black, at design positions.
void Question(std::initializer_list<TextLine> lines);

}  // namespace transformations_quiz
