// Small figures that recur in the illustrations of chapter 8: centre
// crosses and leaders.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

void CentreCross(const Drawing& view, Pt centre, double half) {
    view.Line(centre - Pt{half, 0}, centre + Pt{half, 0});
    view.Line(centre - Pt{0, half}, centre + Pt{0, half});
}

void LeaderToShelf(double x, double y, double ex, double ey, double sx) {
    Select(ThinPen(Black));
    Path({{x, y}, {x + ex * ScaleX, y + ey * ScaleY}, {x + sx * ScaleX, y + ey * ScaleY}});
}
