// Shaded disks and fans.  Integer device pixels; colours as components 0-255.
#pragma once

// Colour of intensity k from the base colour (r, g, b): each component
// Trunc(c * k) & 255.
unsigned int ShadeColour(int r, int g, int b, double k);
// The disks: a radius R of 0 or less draws nothing.
void ShadeDiskPixels(int cx, int cy, int R, int r, int g, int b);
void ShadeDiskLines(int cx, int cy, int R, int r, int g, int b);
void ShadeLitDisk(int cx, int cy, int R, int D, int a, int f, int r, int g, int b);
