// Signs, arrows and small figures.
#pragma once

#include <array>

#include "kit/palette.h"
#include "kit/point.h"

class Drawing;

void DrawAngleSign(float x, float y, float s);
void DrawPerpSign(float x, float y, float s);
void DrawTriangleSign(int x, int y, int s);
// The same with its left base corner at a whole device pixel and a side of
// `size` device pixels, truncated: a construction in design units draws it
// at the whole pixel of its place (PixelPoint of kit/device_words.h), of
// Drawing::Length of its size.
void DrawTriangleSign(POINT at, double size);
// A tick in pen: ThickPen(DarkBlue) ticks, ThickPen(Red) a wrong choice,
// ThickPen(White) erases a tick.
void DrawCheckMark(int x, int y, double s, Pen pen);
void DrawBox(int x, int y, int w, int h, int dx, int dy);
// The same box with its front's top-left corner at the free design point
// `corner` of the view, its front w by h and its depth dx across and dy up,
// all in the view's units, each truncated to whole pixels.
void DrawBox(const Drawing& view, Pt corner, double w, double h, double dx, double dy);
// Design units, scaled inside.
void DrawCircleNeedle(double cx, double cy, double r, double k, int side);
// An arrow head with its tip at (x, y) along slope k, l long, its back
// towards the smaller x (side 0) or the larger (side 1): form 0 fills the
// half tip - first barb - notch, form 1 the half notch - second barb - tip,
// form 2 the whole notched head.
// Returns its corners: tip, first barb, notch, second barb, tip.
using ArrowCorners = std::array<POINT, 5>;
ArrowCorners DrawArrowHead(double x, double y, double k, double l, int side, int form);
void DrawCircleWithDiameter(double cx, double cy, double k, double r);
