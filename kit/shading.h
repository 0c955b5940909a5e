// Shaded disks and fans.  Integer device pixels; colours as components 0-255.
#pragma once

#include "kit/point.h"

// Colour of intensity k from the base colour (r, g, b): each component
// Trunc(c * k) & 255.
unsigned int ShadeColour(int r, int g, int b, double k);
// The disks: a radius R of 0 or less draws nothing.
void ShadeDiskPixels(int cx, int cy, int R, int r, int g, int b);
// (A view shades a disc about a design centre by View::ShadedDisc.)
void ShadeDiskLines(int cx, int cy, int R, int r, int g, int b);
// The same about a design centre with a design radius: the centre scaled by
// ScaleX and ScaleY, the radius by ScaleY, each truncated to whole pixels.
void ShadeDiskLines(Pt centre, double R, int r, int g, int b);
void ShadeLitDisk(int cx, int cy, int R, int D, int a, int f, int r, int g, int b);
// The same about a design centre, with a design radius and depth: the centre
// and the radius scaled by ScaleX (its x) and ScaleY, the depth by ScaleY,
// each truncated to whole pixels.
void ShadeLitDisk(Pt centre, double R, double D, int a, int f, int r, int g, int b);
