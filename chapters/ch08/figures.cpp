// Small figures that recur in the illustrations of chapter 8: centre
// crosses and leaders.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

void CentreCross(const View& view, Pt centre, double half) {
    view.Line(centre - Pt{half, 0}, centre + Pt{half, 0});
    view.Line(centre - Pt{0, half}, centre + Pt{0, half});
}

void LeaderToShelf(const View& view, Pt p, double ex, double ey, double sx) {
    view.Path(ThinPen(Black), {p, p + Pt{ex, ey}, p + Pt{sx, ey}});
}
