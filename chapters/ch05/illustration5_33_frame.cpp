// Exercise 5.33: the drawing frame of the picture boxes and the small
// geometry the four drawings of a picture question take from it.
#include "chapters/ch05/quiz5_33.h"

#include <cmath>

namespace quiz5_33 {

namespace {
int Box = 1;
}

void UseBox(int b) { Box = b; }
double SlotU(double u) { return Sx(Answers.slot4Left[Box] + u); }
double SlotV(double v) { return Sy(Answers.slot4MidY[Box] + v); }
Pt SlotPoint(double u, double v) { return {SlotU(u), SlotV(v)}; }
Pt FootFrom(Pt p, Pt a, double k) { return Meet(a, k, p, -1 / k); }

Pt OnCircle(Pt centre, double r, Pt p, double k, bool larger) {
    const Crossings crossings = IntersectLineCircle(centre, r, p, k);
    return larger ? crossings.b : crossings.a;
}
Pt AlongFrom(Pt p, double k, double r, bool larger) { return OnCircle(p, r, p, k, larger); }

Pt CircleMeet(Pt c1, double r1, Pt c2, double r2, bool first) {
    const Crossings cross = IntersectCircles(c1, r1, c2, r2);
    return first ? cross.a : cross.b;
}

void FillCorners(std::initializer_list<Pt> points) {
    POINT corners[8];
    int n = 0;
    for (const Pt& p : points)
        if (n < 8) corners[n++] = {Trunc(p.x), Trunc(p.y)};
    DrawPolygon(corners, n);
}
void Arc(Pt centre, double r, double k1, double k2, int w) {
    DrawCircleArcBetweenSlopes(centre.x, centre.y, r, k1, k2, w);
}

void Tags(double h, FontFace face, FontStyle style, std::initializer_list<Tag> tags) {
    LabelFont(h, face, style);
    for (const Tag& t : tags) Label(t.p.x, t.p.y, t.du, t.dv, t.text);
    ReleaseFont();
}

void Question(std::initializer_list<TextLine> lines) {
    SelectTextColour(BlackText);
    PrintLines(lines.begin(), static_cast<int>(lines.size()), LabelPageFont(25, Times, Regular).height, Times, Regular,
               0);
}

}  // namespace quiz5_33
