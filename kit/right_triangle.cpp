// Figures of the right-triangle method (see right_triangle.h).
#include "kit/right_triangle.h"

#include <cmath>

#include "kit/device.h"
#include "kit/kit.h"
#include "kit/globals.h"
#include "kit/signs.h"
#include "kit/solvers.h"
#include "kit/surface.h"

void DeltaLabel(double x, double y, const char* letter, double h) {
    Select(ThinPen(Black));
    // The sign takes its corner and size through Trunc, while the letter below is placed from x
    // and y as passed.
    DrawTriangleSign(Trunc(x), Trunc(y), Trunc(10 * static_cast<double>(ScaleY)));
    LabelFont(h, Times, Italic);
    Label(x, y, 16, -15, letter);
    ReleaseFont();
}

double SegmentLength(double x1, double y1, double x2, double y2) {
    // Squaring drops each difference's sign, so the ends may be swapped: (0, 0) to (3, 4) gives
    // sqrt(9 + 16) = 5.
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}
