/*
 * Finds where a line through a point meets a circle about it, and draws strokes from flat offset
 * lists; neither function keeps state.
 */
#include "chapters/ch11/frame.h"

#include "kit/kit.h"

Pt OnMarkCircle(const Pt& v, double k, bool larger, double r) {
    const Crossings markCrossings = PointsAlong(v, k, r);
    if (markCrossings.count == 0) return v;
    return larger ? Pt{markCrossings.b.x, markCrossings.b.y} : Pt{markCrossings.a.x, markCrossings.a.y};
}

void StrokesAbout(const View& view, const Pt& centre, std::initializer_list<double> xy) {
    const double* p = xy.begin();
    // Adding to i avoids unsigned wrap-around on short lists; six numbers give one stroke, the
    // last two ignored.
    for (std::size_t i = 0; i + 3 < xy.size(); i += 4) view.Tick(centre, p[i], p[i + 1], p[i + 2], p[i + 3]);
}
