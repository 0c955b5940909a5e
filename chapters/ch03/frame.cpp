/*
 * Outlines two triangles in two views under one pen selection.
 */
#include "chapters/ch03/frame.h"

#include "kit/drafting.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/kit.h"

// The same indices serve both views; each path repeats its first to close the triangle.
void GivenTriangles(const View& plan, const View& front, int a, int b, int c, int d, int e, int f) {
    Select(ThickPen(DarkBlue));
    front.Path({a, b, c, a});
    plan.Path({a, b, c, a});
    front.Path({d, e, f, d});
    plan.Path({d, e, f, d});
}
