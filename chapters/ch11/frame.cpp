#include "chapters/ch11/frame.h"

#include "kit/kit.h"

Pt OnMarkCircle(const Pt& v, double k, bool larger) {
    const Crossings onCircle = IntersectLineCircle(v, 13 * ScaleY, v, k);
    if (onCircle.count == 0) return v;
    return larger ? Pt{onCircle.b.x, onCircle.b.y} : Pt{onCircle.a.x, onCircle.a.y};
}

void StrokesAbout(const Pt& c, std::initializer_list<double> xy) {
    const double* p = xy.begin();
    for (std::size_t i = 0; i + 3 < xy.size(); i += 4) Line(MovedBy(c, p[i], p[i + 1]), MovedBy(c, p[i + 2], p[i + 3]));
}
