// The frame of the chapter's positional problems: the marks of points (a
// given point red, a point found on the way hollow, a point sought hollow in
// blue) and the two given triangles of 3.4 and 3.6 in both views.
#pragma once

// The triangles abc and def of a drawing in both its views, in
// ThickPen(DarkBlue) (left selected).
class View;
void GivenTriangles(const View& plan, const View& front, int a, int b, int c, int d, int e, int f);
