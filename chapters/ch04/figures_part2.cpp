// The small figures that the drawings and pages of 4.18 to 4.29 share:
// points along a slope, right-angle marks, and the headings, pieces and
// signs of the text pages.
#include <cmath>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace ch04b {

Pt AlongSide(Pt p, double k, double r, int towards) {
    const double n = std::sqrt(k * k + 1);
    const double s = towards > 0 ? 1.0 : -1.0;
    return {p.x + s * r / n, p.y + s * k * r / n};
}

RightAngleCorners CornersAlong(Pt v, SideOnSlope first, SideOnSlope second, double side, SignOffsets offsets) {
    const Pt a = AlongSide(v, first.slope, side, first.sense);
    const Pt b = AlongSide(v, second.slope, side, second.sense);
    const Pt corner = a + b - v;
    return {a, corner + Pt{offsets.cornerDx, offsets.cornerDy}, b,
            Midpoint(v, corner) + Pt{offsets.dotDx, offsets.dotDy}};
}

void RuleToRightEdge(double x, double y) {
    const View page(DesignUnits);
    page.Line(ThinPen(DarkBlue), Pt{x, y}, WindowEdge::Right);
}

void Connect(const View& front, const View& plan, int i, double dx) {
    front.Line(LinkPen, front.Stored(i) + Pt{dx, 0}, plan.Stored(i) + Pt{dx, 0});
}

}  // namespace ch04b
