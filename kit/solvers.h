// Line, circle and conic solvers.  Results go to the shared result globals
// (LineIsectX/Y, IsectAX..IsectBY) or through pointers, as told.
#pragma once

// ---- lines and circles
void IntersectLines(double x1, double y1, double k1, double x2, double y2, double k2);
int IntersectLineCircle(double cx, double cy, double r, double px, double py, double k);
int IntersectCircles(double x1, double y1, double r1, double x2, double y2, double r2);
// 0 when the point is inside the circle (no tangent), 1 when |dx| or |dy| = r
// (the point itself in both pairs), else 2 (point 1 the larger x).
int TangentPointsFromPoint(double cx, double cy, double r, double px, double py, double* x1,
                           double* y1, double* x2, double* y2);
// Centre in LineIsectX/Y, radius in EllipseB2, angles (degrees) in WorkD1/WorkD2.
void CircleThroughThreePoints(double x1, double y1, double x2, double y2, double x3, double y3);
int PointWithinSegmentBox(double x1, double y1, double x2, double y2, double x, double y);
// Vector of length r along slope k, pointing right, in LineIsectX/Y.
void SlopeVector(double k, double r);

// ---- conics
int IntersectLineEllipse(double x0, double y0, double a, double b, double px, double py, double k);
void EllipsePointsWithSlope(double x0, double y0, double a, double b, double k);
int EllipseTangentsFromPoint(double x0, double y0, double a, double b, double px, double py);
int IntersectEllipseCircle(double x0, double y0, double a, double b, double cx, double r);
void EllipsePointPair(double cx, double cy, double a, double b, double k, double t);
void EllipseDiameterParams(double a, double b, double k);
// 2n + 1 points of the tilted ellipse into PolyBuf[0 .. 4n + 1].
void EllipseToPolyBuf(double cx, double cy, double a, double b, double k, int n);
// n + 1 points of half the outline into tx[0..n], ty[0..n].
void HalfEllipseToArrays(double cx, double cy, double a, double b, double k, int n);
void ParabolaTangentsFromPoint(double a, double b, double c, double d, double e, double f,
                               double* x1, double* y1, double* x2, double* y2);
void IntersectLineParabola(double a, double b, double c, double d, double e, double f, double g,
                           double* x1, double* y1, double* x2, double* y2);
