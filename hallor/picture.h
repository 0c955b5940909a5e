// Drawing helpers of the picture places: points are design offsets from
// the corner of the place being drawn, x times ScaleX and y times ScaleY.
#pragma once

#include <initializer_list>

#include "hallor/hallor.h"

// The corner (device pixels) that the helpers below draw relative to.
void SetPictureOrigin(double left, double top);
void SetPictureOriginToPlace(int place);
double PX(double x);  // device x of a design offset
double PY(double y);  // device y of a design offset

// A run of points x1, y1, x2, y2, ...: one line from the first point to the
// second, then line-to the others (in a path: one open figure).
void Run(std::initializer_list<double> xy);
// The same run closed back to its first point (a figure of a region).
void Loop(std::initializer_list<double> xy);
void Seg(double x1, double y1, double x2, double y2);
void Box(double x1, double y1, double x2, double y2);        // outline and fill
void BoxFigure(double x1, double y1, double x2, double y2);  // in a path
// A circle of radius r (times ScaleY), outlined with the current pen and
// not filled.
void Ring(double cx, double cy, double r);
// Filled with the current brush.
void Disc(double cx, double cy, double r);
// The arc of radius r (times ScaleY) about (cx, cy) running counter-
// clockwise (as the screen shows it) from angle a to angle b, in degrees.
void ArcDeg(double cx, double cy, double r, double a, double b);
// Seven points: two cubic Bézier segments.
void Bezier7(std::initializer_list<double> xy);
void Arrow(double x, double y, double k, double length, int side);
void PlaceLabel(double x, double y, const char* text);
// A number of degrees: the number written as PlaceLabel writes it, in the
// selected font, and its ring (radius 2.5 times ScaleY, current pen)
// ringDy below the label's top, one design unit clear of the number's ink.
void DegreeLabel(double x, double y, const char* number, double ringDy);

enum HatchDirection { HatchFalling, HatchRising, HatchSteep };
// Begins the path of a hatched region; figures follow; HatchEnd selects it
// as the clip region, draws the window-anchored hatch lines in ThinPen(Black)
// and removes the clip.
void HatchBegin();
void HatchEnd(HatchDirection direction, double step);

// The frame of a picture place: ThinPen(DarkRed), white or pale yellow brush,
// the 320 by 165 box and black text.
void DrawPlaceBox(short highlight, short place);

// Pens.
void UseThick();
void UseThin();
void UseCentre();
void UseDashed();
void UseDotted();
void UseCutting();
void UseWide();
void UseRed();

// Continues the current figure of a path along the two cubic segments of
// seven points (the first point is where the figure stands), as line-to
// steps, so that a region can be closed along a break line.
void BezierTo(std::initializer_list<double> xy);
// Starts a figure at a point (move-to).
void MoveTo(double x, double y);
void LineToPt(double x, double y);
void CloseRegion();
// The arc of radius r (times ScaleY) about (cx, cy) running counter-
// clockwise from the direction of the point (x1, y1) to that of (x2, y2).
void ArcDir(double cx, double cy, double r, double x1, double y1, double x2, double y2);
// Continues the current figure along an arc from angle a to angle b
// (degrees; counter-clockwise when b > a, clockwise when b < a) in
// line-to steps.
void ArcTo(double cx, double cy, double r, double a, double b);
// A half disc (the half on the side of angle `towards`) as a path figure.
void HalfDiscFigure(double cx, double cy, double r, double towards);

// Lengths measured with the other axis's factor: b·ScaleY written as a
// design x length, and b·ScaleX written as a design y length.  Parts of a
// picture built this way keep their shape when the two factors differ.
double YX(double b);
double XY(double b);
