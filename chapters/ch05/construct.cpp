// Constructions that recur in the illustrations of chapter 5: points along a
// slope, feet on a new axis, point markers, right-angle marks and the ticks
// of equal lengths.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

Pt UpwardNormal(double k, double r) {
    const Pt normal = SlopeVector(-1 / k, r);
    const double s = normal.y > 0 ? -1 : 1;
    return {s * normal.x, s * normal.y};
}

void MarkPoint(const View& view, int i, Brush brush) { view.Dots(ThinPen(DarkBlue), brush, {i}, 3); }

void OpenPoint(const View& view, int i, Pen pen) { view.Dots(pen, ColorBrush(White), {i}, 3); }

void OpenPoint(const View& view, Pt p, Pen pen) { view.Dots(pen, ColorBrush(White), {p}, 3); }

RightAngleCorners RightAngleCornersAtFoot(Pt foot, double k, bool flip, double lift) {
    const Pt v = flip ? -1 * SlopeVector(-1 / k, 13) : SlopeVector(-1 / k, 13);
    const Pt w = SlopeVector(k, 13);
    const Pt p = foot + v, r = p - w;
    return {p - Pt{0, lift}, r, foot - w, Midpoint(foot, r)};
}

namespace {

// The ticks about their middle, a point of the view.
void TicksAbout(const View& view, Pt middle, int count, TickStrokes strokes) {
    const bool vertical = strokes == TickStrokes::ForUpright, level = strokes == TickStrokes::Level;
    auto stroke = [&](double ax, double ay, double bx, double by) { view.Tick(middle, ax, ay, bx, by); };
    if (count == 3 && level) {
        for (double dy : {-5.0, 1.0, 7.0}) stroke(-8, dy, 11, dy);
        return;
    }
    if (count == 1) {
        if (vertical) stroke(-8, -6, 8, 6);
        else stroke(-8, 6, 8, -6);
        return;
    }
    if (vertical) {
        stroke(-8, -10, 8, 2);
        stroke(-8, -2, 8, 10);
    } else {
        stroke(-11, 4, 5, -8);
        stroke(-5, 8, 11, -4);
    }
    if (count == 3) stroke(1, 12, 17, 0);
}

}  // namespace

void EqualLengthTicks(const View& view, Pt a, Pt b, int count, TickStrokes strokes) {
    TicksAbout(view, Midpoint(a, b), count, strokes);
}
