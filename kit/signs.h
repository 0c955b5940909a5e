// Signs, arrows and small figures.
#pragma once

#include "kit/palette.h"

void DrawAngleSign(float x, float y, float s);
void DrawPerpSign(float x, float y, float s);
void DrawTriangleSign(int x, int y, int s);
// A tick in pen: ThickPen(4) ticks, ThickPen(9) a wrong choice,
// ThickPen(14) erases a tick.
void DrawCheckMark(int x, int y, double s, Pen pen);
void DrawBox(int x, int y, int w, int h, int dx, int dy);
// Design units, scaled inside.
void DrawCircleNeedle(double cx, double cy, double r, double k, int side);
// Overwrites QuadPts[0..4] and IsectAX..IsectBY.
void DrawArrowHead(double x, double y, double k, double l, int side, int form);
void DrawCircleWithDiameter(double cx, double cy, double k, double r);
