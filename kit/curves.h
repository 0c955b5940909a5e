// Arcs, conic curves and the polyline buffer PolyBuf.  Device pixels.
#pragma once

void DrawEllipseArcBetweenSlopes(double cx, double cy, double rx, double ry, double k1, double k2,
                                 int which);
void DrawCircleArcBetweenSlopes(double cx, double cy, double r, double k1, double k2, int which);
// Polyline of the n + 1 points from PolyBuf[start]; returns start + 2n + 2,
// the index after the stretch.
int DrawPolyBuf(int n, int start);
int DrawPolyBufScaled(int n, int start);
void FillPolyBuf(int n, int start);
void FillPolyBufScaled(int n, int start);
void DrawParabola(double x0, double y0, double x1, double k, int n);
void ParabolaByFocusToPolyBuf(double vx, double vy, double fx, double fy, double h, int m, int side);
void ParabolaToPolyBuf(double x0, double y0, double w, double h, int n);
void DrawHyperbola(double x0, double y0, double x1, double a, double b, int n);
