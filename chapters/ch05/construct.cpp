// Constructions that recur in the illustrations of chapter 5: points along a
// slope, feet on a new axis, point markers, right-angle marks and the ticks
// of equal lengths.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

void PointAlong5(double cx, double cy, double k, double r, bool largerX, double* x, double* y) {
    const Crossings cut = IntersectLineCircle(cx, cy, r, cx, cy, k);
    if (cut.count == 0) {
        *x = cx;
        *y = cy;
        return;
    }
    const Pt p = largerX ? cut.b : cut.a;
    *x = p.x;
    *y = p.y;
}

void TablePointAlong5(int i, int c, double k, double r, bool largerX) {
    double x, y;
    PointAlong5(tx[c], ty[c], k, r, largerX, &x, &y);
    tx[i] = x;
    ty[i] = y;
}

void TableFoot5(int i, double px, double py, double ax, double ay, double k) {
    const Pt meetI = IntersectLines(px, py, -1 / k, ax, ay, k);
    tx[i] = meetI.x;
    ty[i] = meetI.y;
}

void UpNormal5(double k, double r, double* dx, double* dy) {
    const Pt along = SlopeVector(-1 / k, r);
    const double s = along.y > 0 ? -1 : 1;
    *dx = s * along.x;
    *dy = s * along.y;
}

double TableDistance5(int i, int j) { return std::hypot(tx[i] - tx[j], ty[i] - ty[j]); }

void PointMark5(double x, double y, Brush brush) {
    Dots(ThinPen(4), brush, {{x, y}}, FloatScaled{3});
}

void OpenPoint5(double x, double y, Pen pen) { Dots(pen, ColorBrush(14), {{x, y}}, FloatScaled{3}); }

RightAngleCorners CornersAtFoot5(double fx, double fy, double k, bool flip, double lift) {
    const Pt along = SlopeVector(-1 / k, 13 * ScaleY);
    double vx = along.x, vy = along.y;
    if (flip) {
        vx = -vx;
        vy = -vy;
    }
    const Pt along2 = SlopeVector(k, 13 * ScaleY);
    const double wx = along2.x, wy = along2.y;
    const double px = fx + vx, py = fy + vy;
    const double rx = px - wx, ry = py - wy;
    return {{px, py - lift * ScaleY}, {rx, ry}, {fx - wx, fy - wy}, {(fx + rx) / 2, (fy + ry) / 2}};
}

void Ticks5(double x1, double y1, double x2, double y2, int count, bool vertical, bool level) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    auto stroke = [&](double ax, double ay, double bx, double by) {
        DrawLine(mx + ax * ScaleX, my + ay * ScaleY, mx + bx * ScaleX, my + by * ScaleY);
    };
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
