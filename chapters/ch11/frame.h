// The frame of chapter 11: the words its developments of prisms share.
#pragma once

#include "kit/drawing.h"

#include <initializer_list>

// Where the line of slope k through v meets the circle of 13 design units
// (times ScaleY) about v: the second crossing when `larger`, else the first;
// v itself where the line misses the circle.
Pt OnMarkCircle(const Pt& v, double k, bool larger);

// Strokes in the current pen about c: each four numbers of xy are the design
// offsets of one stroke's ends from c.
void StrokesAbout(const Pt& centre, std::initializer_list<double> xy);
