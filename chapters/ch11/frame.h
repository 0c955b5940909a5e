// The frame of chapter 11: the words its developments of prisms share.
#pragma once

#include "kit/drawing.h"
#include "kit/space.h"

#include <initializer_list>

// The radius of the circle about a vertex that a right-angle mark's ends
// lie on, in design units.
constexpr double MarkRadius = 13;
// Where the line of slope k through v meets the circle of radius r about v
// (in v's units): the second crossing when `larger`, else the first; v
// itself where the line misses the circle.
Pt OnMarkCircle(const Pt& v, double k, bool larger, double r);

// Strokes in the current pen about a point seen in view: each four numbers
// of xy are the design offsets of one stroke's ends from it (View::Tick).
void StrokesAbout(const View& view, const Pt& centre, std::initializer_list<double> xy);
