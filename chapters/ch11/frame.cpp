#include "chapters/ch11/frame.h"

#include "kit/kit.h"

Pt OnMarkCircle(const Pt& v, double k, bool larger) {
    if (IntersectLineCircle(v.x, v.y, 13 * ScaleY, v.x, v.y, k) == 0) return v;
    return larger ? Pt{IsectBX, IsectBY} : Pt{IsectAX, IsectAY};
}

void StrokesAbout(const Pt& c, std::initializer_list<double> xy) {
    const double* p = xy.begin();
    for (std::size_t i = 0; i + 3 < xy.size(); i += 4)
        Line(MovedBy(c, p[i], p[i + 1]), MovedBy(c, p[i + 2], p[i + 3]));
}
