// Exercise 5.33: what its step function, its picture questions and its
// click handler share: the answer key and the drawing frame of a picture
// box, in which a point (u, v) lies at the device x of Answers.slot4Left[b] + u,
// the device y of Answers.slot4MidY[b] + v (u from the box's left edge, v from
// its middle, downwards; the layout in design units).
#pragma once

#include <initializer_list>

#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

namespace quiz5_33 {

// Points are the kit's device points.
using ::Pt;

// The box whose frame the points below are taken in.
void UseBox(int b);
// The point (u, v) of the box.
Pt SlotPoint(double u, double v);
// The box's device x of u, device y of v.
double SlotU(double u);
double SlotV(double v);
// Design offsets and midpoints are the kit's MovedBy and Midpoint.
// The foot of p on the line through a of slope k.
Pt FootFrom(Pt p, Pt a, double k);
// The point of the line through p of slope k on the circle (centre, r): the one
// with the larger x when larger, else the smaller.
Pt OnCircle(Pt centre, double r, Pt p, double k, bool larger);
// The point at distance r from p along slope k (larger or smaller x).
Pt AlongFrom(Pt p, double k, double r, bool larger);
// The meet of the circles (c1, r1) and (c2, r2): the first crossing when
// first, else the second.
Pt CircleMeet(Pt c1, double r1, Pt c2, double r2, bool first);

// A filled polygon in the pen and brush in force.
void FillCorners(std::initializer_list<Pt> points);
// arc(C, R, k1 -> k2, w) in the pen in force.
void Arc(Pt centre, double r, double k1, double k2, int w);

// One label at a point plus a design offset.
struct Tag {
    Pt p;
    double du, dv;
    const char* text;
};
void Tags(double h, FontFace face, FontStyle style, std::initializer_list<Tag> tags);

// The question text in Times 25, black, at design positions.
void Question(std::initializer_list<TextLine> lines);

}  // namespace quiz5_33
