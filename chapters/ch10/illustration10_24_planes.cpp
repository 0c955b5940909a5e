// Exercise 10.24, questions 3 and 4: which pairs of surfaces meet in plane
// curves?  Four small drawings in two views on each page, drawing k in
// answer box k wherever the layout has put that box: its front view above
// and its top view below the box's middle M, on common vertical axes.
// Question 3 shows the surfaces only, question 4 also their lines of
// intersection, built in the drawing.
//
// Visibility comes from the painting order: an outline is drawn solid, a
// nearer body is then painted white over it, and the covered outline is
// drawn once more dashed, which shows only where the solid line is gone.
#include "chapters/ch10/illustration10_24.h"

#include <array>

using namespace quiz10_24;

namespace {

double L = 0, M = 0;  // the box's left edge and middle, device pixels

void Anchor(int k) {
    L = Sx(Answers.slot4Left[k]);  // the layout's design values scaled once
    M = Sy(Answers.slot4MidY[k]);
}
double FrameX(double dx) { return L + dx * ScaleX; }
double FrameY(double dy) { return M + dy * ScaleY; }

// ------------------------------------------------------------ question 3

// A horizontal cylinder crossing a spherical segment.
void Segment3() {
    const double x = FrameX(120), cy = FrameY(-55), sy = FrameY(8), chord = FrameY(-20);
    const Crossings chordEnds = IntersectLineCircle({x, sy}, Sy(53), {0, chord}, 0);
    const double p1x = chordEnds.a.x, p2x = chordEnds.b.x;
    Select(Visible);
    Select(ColorBrush(White));
    ArcTo({x, sy}, Sy(53), Sy(53), {p2x, chord}, {p1x, chord});
    Line({p1x, chord}, {p2x, chord});
    DrawCircle(x, cy, Sy(35));
    const double by = FrameY(40), rb = x - p1x;
    WholeCircle(x, by, rb);
    RectangleBetween(x - Sy(35), FrameY(-10), x + Sy(35), FrameY(90));
    Select(Hidden);
    WholeCircle(x, by, rb);
    Select(AxisPen);
    Line({x, FrameY(-92)}, {x, FrameY(92)});
    Line({x - Sy(45), cy}, {x + Sy(45), cy});
    Line({x - rb - Sy(10), by}, {x + rb + Sy(10), by});
}

// A right circular cone and an oblique elliptic cone with a common apex.
void Cones3() {
    const double x = FrameX(90), e = FrameX(150), sy = FrameY(-90), base = FrameY(-10), ty0 = FrameY(45);
    const Crossings contactsT = EllipseTangentsFromPoint(e, ty0, Sy(52), Sy(45), x, ty0);
    double t1x = contactsT.a.x, t1y = contactsT.a.y, t2x = contactsT.b.x, t2y = contactsT.b.y;
    if (t2y < t1y) {
        std::swap(t1x, t2x);
        std::swap(t1y, t2y);
    }
    Select(Visible);
    ArcDeg(x, ty0, Sy(45), Sy(45), 50, -50);
    Line({x - Sy(45), base}, {x, sy});
    Line({x - Sy(45), base}, {e + Sy(52), base});
    ArcDeg(e, ty0, Sy(52), Sy(45), 226, 134);
    Line({x, sy}, {e + Sy(52), base});
    Dots(ThinPen(Black), ColorBrush(Black), {{x, ty0}}, 1.8);
    Select(Hidden);
    Line({x, sy}, {x + Sy(45), base});
    Line({x, sy}, {e - Sy(52), base});
    ArcDeg(e, ty0, Sy(52), Sy(45), 135, 225);
    ArcDeg(x, ty0, Sy(45), Sy(45), -45, 45);
    Line({x, ty0}, {t1x, t1y});
    Line({x, ty0}, {t2x, t2y});
    Select(AxisPen);
    Line({x - Sy(55), ty0}, {e + Sy(62), ty0});
    Line({x, sy}, {x, ty0 + Sy(47)});
    Line({e, ty0 - Sy(50)}, {e, ty0 + Sy(50)});
    Line({x, sy}, {e, base});
}

// A circular and an elliptic cylinder with two points of contact.
void Cylinders3() {
    const double x = FrameX(120), a = Sy(52), h = FrameY(-40), top = FrameY(50);
    Select(Visible);
    Select(ColorBrush(White));
    RectangleBetween(x - a, FrameY(-85), x + a, M);
    RectangleBetween(FrameX(48), FrameY(20), FrameX(192), FrameY(80));
    DrawEllipse(CurveBox::AboutDevice({x, top}, a, Sy(30)));
    Select(Hidden);
    RectangleBetween(FrameX(48), FrameY(-70), FrameX(192), FrameY(-10));
    Line({x - a, FrameY(-70)}, {x - a, FrameY(-10)});
    Line({x + a - ScaleX, FrameY(-70)}, {x + a - ScaleX, FrameY(-10)});
    Select(Visible);
    Path({{x - a, FrameY(-70)}, {FrameX(48), FrameY(-70)}, {FrameX(48), FrameY(-10)}, {x - a, FrameY(-10)}});
    Path({{x + a, FrameY(-70)}, {FrameX(192), FrameY(-70)}, {FrameX(192), FrameY(-10)}, {x + a, FrameY(-10)}});
    Select(AxisPen);
    Line({x, FrameY(-92)}, {x, FrameY(90)});
    Line({FrameX(38), h}, {FrameX(202), h});
    Line({FrameX(38), top}, {FrameX(202), top});
    Dots(ThinPen(Black), ColorBrush(White), {{x, FrameY(20)}}, 3);
    Dot(x, FrameY(80), 3);
    Dot(x, h, 3);
}

// A half torus pierced by a vertical cylinder.
void Torus3() {
    const double xc = FrameX(122.5), cy = FrameY(10), left = FrameX(55), right = FrameX(190), ty0 = FrameY(55);
    const double rm = xc - left, ro = rm + Sy(25), ri = rm - Sy(23), rc = Sy(34);
    const double yo = cy - HalfChordAt(ro, rc), yi = cy - HalfChordAt(ri, rc);
    Select(Visible);
    Select(ColorBrush(White));
    ArcDeg(left, ty0, Sy(25), Sy(25), 90, 270);
    ArcDeg(right, ty0, Sy(25), Sy(25), -90, 90);
    Line({left, ty0 - Sy(25)}, {right, ty0 - Sy(25)});
    Line({left, ty0 + Sy(25)}, {right, ty0 + Sy(25)});
    ArcTo({xc, cy}, ro, ro, {xc - rc, yo}, {xc - ro, cy});
    ArcTo({xc, cy}, ro, ro, {xc + ro, cy}, {xc + rc, yo});
    ArcTo({xc, cy}, ri, ri, {xc - rc, yi}, {xc - ri, cy});
    ArcTo({xc, cy}, ri, ri, {xc + ri, cy}, {xc + rc, yi});
    Line({left - Sy(25), cy}, {left + Sy(25), cy});
    Line({right - Sy(25), cy}, {right + Sy(25), cy});
    Path({{xc - rc, yo}, {xc - rc, FrameY(-87)}, {xc + rc, FrameY(-87)}, {xc + rc, yo}});
    Path({{xc - rc, yi}, {xc - rc, cy}, {xc + rc, cy}, {xc + rc, yi}});
    DrawCircle(xc, ty0, rc);
    Select(Hidden);
    Line({xc - rc, yi}, {xc - rc, yo});
    Line({xc + rc, yi}, {xc + rc, yo});
    ArcDeg(xc, cy, ri, ri, 0, 180);
    ArcDeg(xc, cy, ro, ro, 0, 180);
    ArcDeg(left, ty0, Sy(25), Sy(25), -90, 90);
    ArcDeg(right, ty0, Sy(25), Sy(25), 90, 270);
    Select(AxisPen);
    Line({left - Sy(35), ty0}, {right + Sy(40), ty0});
    Line({left, ty0 - Sy(30)}, {left, ty0 + Sy(35)});
    Line({right, ty0 - Sy(30)}, {right, ty0 + Sy(35)});
    ArcDeg(xc, cy, rm, rm, 0, 180);
    Line({xc, cy - Sy(95)}, {xc, ty0 + Sy(39)});
}

// ------------------------------------------------------------ question 4

// A cone and a cylinder whose axes cross, by concentric spheres.
void ConeCylinder4() {
    const double x = FrameX(120), sy = FrameY(-90), base = FrameY(-9), ts = FrameY(45);
    const double k = (base - sy) / Sy(47), n = -1 / k;
    const double ox = x, oy = sy / 4 + 3 * base / 4;
    const Pt footF = IntersectLines({ox, oy}, n, {x, sy}, k);
    const double fx = footF.x, fy = footF.y;
    const double rMin = Distance({ox, oy}, {fx, fy});
    const Crossings cylinderOnGeneratrix = IntersectLineCircle({fx, fy}, Sy(25), {x, sy}, k);
    const double p1x = cylinderOnGeneratrix.a.x, p1y = cylinderOnGeneratrix.a.y, p2x = cylinderOnGeneratrix.b.x,
                 p2y = cylinderOnGeneratrix.b.y;
    const Crossings outwardP3 = PointsAlong({p1x, p1y}, n, Sy(50));
    const double p3x = outwardP3.b.x, p3y = outwardP3.b.y;
    const Crossings outwardP4 = PointsAlong({p2x, p2y}, n, Sy(50));
    const double p4x = outwardP4.b.x, p4y = outwardP4.b.y;
    const double xe = (p3x + p4x) / 2;
    const double rMax = Distance({ox, oy}, {p1x, p1y}), d = (rMax - rMin) / 50;
    const Crossings inscribedOnContour = IntersectLineCircle({ox, oy}, rMin, {p1x, p1y}, n);
    const double ex = XAtLevel(inscribedOnContour.b.x, inscribedOnContour.b.y, k, fy), ey = fy;
    const double eTop = ts - HalfChordAt(fx - x, ex - x);
    // Six polylines of 51 points: the two front branches, their top views
    // and the mirrors of those.
    std::array<POINT, 51> front1, front2, top1, top2, mirror1, mirror2;
    auto put = [](std::array<POINT, 51>& line, int m, double px, double py) { line[m] = {Trunc(px), Trunc(py)}; };
    put(front1, 0, p1x, p1y);
    put(front2, 0, p2x, p2y);
    put(top1, 0, p1x, ts);
    put(mirror1, 0, p1x, ts);
    put(top2, 0, p2x, ts);
    put(mirror2, 0, p2x, ts);
    for (int m = 1; m <= 49; ++m) {
        const double r = rMax - m * d;
        const Crossings sphereOnContour = IntersectLineCircle({ox, oy}, r, {p1x, p1y}, n);
        const double qx = sphereOnContour.b.x, qy = sphereOnContour.b.y;
        const Crossings sphereOnGeneratrix = IntersectLineCircle({ox, oy}, r, {x, sy}, k);
        const double ax = sphereOnGeneratrix.a.x, ay = sphereOnGeneratrix.a.y, bx = sphereOnGeneratrix.b.x,
                     by = sphereOnGeneratrix.b.y;
        const double ux = XAtLevel(qx, qy, k, ay), vx = XAtLevel(qx, qy, k, by);
        const double uTop = ts - HalfChordAt(ax - x, ux - x), vTop = ts - HalfChordAt(bx - x, vx - x);
        put(front1, m, ux, ay);
        put(front2, m, vx, by);
        put(top1, m, ux, uTop);
        put(top2, m, vx, vTop);
        put(mirror1, m, ux, 2 * ts - uTop);
        put(mirror2, m, vx, 2 * ts - vTop);
    }
    put(front1, 50, ex, ey);
    put(front2, 50, ex, ey);
    put(top1, 50, ex, eTop);
    put(top2, 50, ex, eTop);
    put(mirror1, 50, ex, 2 * ts - eTop);
    put(mirror2, 50, ex, 2 * ts - eTop);

    const double coveredSectorX = x + HalfChordAt(Sy(47), Sy(25));
    Select(Visible);
    Path({{x, sy}, {x - Sy(47), base}, {x + Sy(47), base}, {p2x, p2y}});
    Line({x, sy}, {p1x, p1y});
    ArcTo({x, ts}, Sy(47), Sy(47), {coveredSectorX, ts - Sy(25)}, {coveredSectorX, ts + Sy(25)});
    Path({{p1x, p1y}, {p3x, p3y}, {p4x, p4y}, {p2x, p2y}});
    const double ea = (p4x - p3x) / 2;
    ArcDeg(xe, ts, ea, Sy(25), 0, 0);
    Line({xe, ts - Sy(24)}, {FrameX(132), ts - Sy(24)});
    Line({xe, ts + Sy(25)}, {FrameX(132), ts + Sy(25)});
    DrawPointPath(front1);
    DrawPointPath(front2);
    DrawPointPath(top1);
    DrawPointPath(mirror1);
    Select(Hidden);
    DrawPointPath(top2);
    DrawPointPath(mirror2);
    Line({p1x, p1y}, {p2x, p2y});
    ArcTo({x, ts}, Sy(47), Sy(47), {coveredSectorX, ts + Sy(25)}, {coveredSectorX, ts - Sy(25)});
    Select(AxisPen);
    Line({x, sy}, {x, ts + Sy(47)});
    Line({x - Sy(57), ts}, {x + Sy(87), ts});
    Line({ox + (ox - fx) / 2, oy + (oy - fy) / 2}, {fx + 2.5 * (fx - ox), fy + 2.5 * (fy - oy)});
    Line({xe, ts - Sy(30)}, {xe, ts + Sy(30)});
    Dots(ThinPen(Black), ColorBrush(Black), {{x, ts}}, 2);
    Dots(ThinPen(Black), ColorBrush(White), {{ox, oy}}, 2);
    Dot(p1x, p1y, 2.8);
    Dot(p2x, p2y, 2.8);
    Dot(p1x, ts, 2.8);
    Dot(p2x, ts, 2.8);
}

// A hexagonal prism with a conical chamfer: its faces cut the cone in
// hyperbolas, drawn as circular arcs.
void Prism4() {
    const double x = FrameX(120), hy = FrameY(35), top = FrameY(-60), bottom = FrameY(-30), tip = FrameY(-87);
    const Crossings hexagonCorner = IntersectCircles({x - Sy(60), hy}, Sy(60), {x, hy}, Sy(60));
    const double a = std::fabs(hexagonCorner.a.y - hy);
    const double k = -Sy(27) / Sy(20);
    const double yv = top + (Sy(60) - a) * k;
    Select(Visible);
    Select(ColorBrush(White));
    Path({{x - Sy(60), hy},
          {x - Sy(30), hy - a},
          {x + Sy(30), hy - a},
          {x + Sy(60), hy},
          {x + Sy(30), hy + a},
          {x - Sy(30), hy + a},
          {x - Sy(60), hy}});
    WholeCircle(x, hy, Sy(40));
    Path({{x - Sy(60), top}, {x - Sy(60), bottom}, {x + Sy(60), bottom}, {x + Sy(60), top}});
    Line({x - Sy(30), top}, {x - Sy(30), bottom});
    Line({x + Sy(30), top}, {x + Sy(30), bottom});
    Path({{x - Sy(60), top}, {x - Sy(40), tip}, {x + Sy(40), tip}, {x + Sy(60), top}});
    const CircleThrough leftArc = CircleThroughThreePoints(x - Sy(60), top, x - Sy(45), yv, x - Sy(30), top);
    const double lx = leftArc.centre.x, ly = leftArc.centre.y, lr = leftArc.radius;
    ArcDeg(lx, ly, lr, lr, 0, 180);
    const CircleThrough middleArc = CircleThroughThreePoints(x - Sy(30), top, x, yv, x + Sy(30), top);
    const double fr = middleArc.radius, fy = middleArc.centre.y;
    ArcTo({x, fy}, fr, fr, {x + Sy(30), top}, {x - Sy(30), top});
    const double rx = 2 * x - lx;
    ArcDeg(rx, ly, lr, lr, 0, 180);
    Select(AxisPen);
    Line({x - Sy(70), hy}, {x + Sy(70), hy});
    Line({x, FrameY(-92)}, {x, hy + a + Sy(7)});
}

// A cone and a cylinder circumscribed about one sphere, with a side view:
// their line of intersection falls into two ellipses.
void Circumscribed4() {
    const double x = FrameX(65), xp = x + Sx(112), sy = FrameY(-92), base = FrameY(-22), ts = FrameY(38);
    const double k = -Sy(70) / Sy(50);
    const double oy = 0.45 * sy + 0.55 * base;
    const Pt footF = IntersectLines({x, oy}, -1 / k, {x, sy}, k);
    const double fx = footF.x, fy = footF.y, f2x = 2 * x - fx;
    const double r = Distance({x, oy}, {fx, fy});
    const Pt pointG1 = IntersectLines({xp, sy}, k, {0, oy - r}, 0);
    const double g1x = pointG1.x, g1y = oy - r;
    const Pt pointG2 = IntersectLines({xp, sy}, k, {0, oy + r}, 0);
    const double g2x = pointG2.x, g2y = oy + r;
    const double g3x = 2 * xp - g1x, g4x = 2 * xp - g2x;
    const double ellipseOffset = (g1x + g4x) / 2 - xp, eb = (g3x - g2x) / 2;
    const double ellipse1Y = ts + ellipseOffset, ellipse2Y = ts - ellipseOffset;
    const double halfLength = Sy(54);

    Select(Visible);
    WholeCircle(x, ts, Sy(50));
    Select(ThinPen(White));
    Select(ColorBrush(White));
    RectangleBetween(x - r, ts - halfLength, x + r, ts + halfLength);
    Select(Visible);
    Path({{x, sy}, {x - Sy(50), base}, {x + Sy(50), base}, {x, sy}});
    WholeCircle(x, oy, r);
    Line({x - r, ts - halfLength}, {x + r, ts - halfLength});
    Line({x - r, ts + halfLength}, {x + r, ts + halfLength});
    for (double side : {x - r, x + r}) {
        Line({side, ts - halfLength}, {side, ellipse2Y});
        Line({side, ellipse1Y}, {side, ts + halfLength});
    }
    Line({xp, sy}, {g1x, g1y});
    Path({{g2x, g2y}, {xp - Sy(50), base}, {xp + Sy(50), base}, {g4x, g2y}});
    Line({xp, sy}, {g3x, g1y});
    Line({xp - halfLength, g1y}, {xp - halfLength, g2y});
    Line({xp + halfLength, g1y}, {xp + halfLength, g2y});
    Line({xp - halfLength, g1y}, {g1x, g1y});
    Line({g3x, g1y}, {xp + halfLength, g1y});
    Line({xp - halfLength, g2y}, {g2x, g2y});
    Line({g4x, g2y}, {xp + halfLength, g2y});
    Line({g1x, g1y}, {g4x, g2y});
    Line({g2x, g2y}, {g3x, g1y});
    ArcDeg(x, ellipse1Y, r, eb, 0, 180);
    ArcDeg(x, ellipse2Y, r, eb, 180, 360);
    Select(Hidden);
    ArcDeg(x, ellipse1Y, r, eb, 180, 360);
    ArcDeg(x, ellipse2Y, r, eb, 0, 180);
    Line({x - r, ellipse2Y}, {x - r, ellipse1Y});
    Line({x + r, ellipse2Y}, {x + r, ellipse1Y});
    Line({g1x, g1y}, {g2x, g2y});
    Line({g3x, g1y}, {g4x, g2y});
    Line({g1x, g1y}, {g3x, g1y});
    Line({g2x, g2y}, {g4x, g2y});
    WholeCircle(x, ts, Sy(50));
    Select(AxisPen);
    Line({x, sy}, {x, ts + Sy(55)});
    Line({x - Sy(55), ts}, {x + Sy(55), ts});
    Line({fx - Sx(20), oy}, {xp + Sy(58), oy});
    Line({xp, sy}, {xp, FrameY(-12)});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double x1 = (g1x + g4x) / 2, x2 = (g2x + g3x) / 2;
    Path({{x1, oy}, {x1, ellipse1Y}, {x, ellipse1Y}});
    Path({{x2, oy}, {x2, ellipse2Y}, {x, ellipse2Y}});
    Line({xp - halfLength, ts - halfLength}, {xp + halfLength, ts + halfLength});
    DrawCircle(x, ts, Sy(1.8));
    Select(ColorBrush(White));
    for (const auto& p : {std::pair{fx, fy}, {f2x, fy}, {fx, ts}, {f2x, ts}, {xp, fy}})
        DrawCircle(p.first, p.second, Sy(3));
    for (const auto& p : {std::pair{g1x, g1y}, {g2x, g2y}, {g3x, g1y}, {g4x, g2y}, {x, ellipse1Y}, {x, ellipse2Y}})
        DrawCircle(p.first, p.second, Sy(2));
}

// A sphere and a cylinder whose axis misses the sphere's centre; the line
// is found point by point on the cylinder.
void SphereCylinder4() {
    // The cylinder's axis stands 20 units right of the sphere's centre, a
    // length taken in the unit of the radii so that the quarter turn below
    // starts at I2 whatever the client's shape.
    const double x = FrameX(120), xc = x + Sy(20), fy = FrameY(-50), ty0 = FrameY(43);
    const double rs = Sy(40), rc = Sy(30), left = xc - rc;
    const Crossings pointsI = IntersectCircles({x, fy}, rs, {xc, fy}, rc);
    const double i1x = pointsI.a.x, i1y = pointsI.a.y, i2x = pointsI.b.x, i2y = pointsI.b.y;
    const double ya = ty0 - HalfChordAt(rs, x - left), yb = 2 * ty0 - ya;
    const double theta0 = -std::atan((i1y - fy) / (i1x - xc));
    // The line in the top view, above and below the centre line.
    std::array<POINT, 51> upperHalf, lowerHalf;
    for (int m = 0; m <= 50; ++m) {
        const double t = theta0 - m * Pi / 100;
        const double px = xc + rc * std::cos(t), py = fy + rc * std::sin(t);
        const double rho = HalfChordAt(rs, py - fy);
        const double yTop = ty0 - HalfChordAt(rho, px - x);
        upperHalf[m] = {Trunc(px), Trunc(yTop)};
        lowerHalf[m] = {Trunc(px), Trunc(2 * ty0 - yTop)};
    }
    upperHalf[0].x = lowerHalf[0].x = Trunc(i2x);
    upperHalf[0].y = lowerHalf[0].y = Trunc(ty0);
    upperHalf[50].x = lowerHalf[50].x = Trunc(left);
    upperHalf[50].y = Trunc(ya);
    lowerHalf[50].y = Trunc(yb);

    Select(Visible);
    ArcTo({x, fy}, rs, rs, {i2x, i2y}, {i1x, i1y});
    ArcTo({x, ty0}, rs, rs, {left, ya}, {left, yb});
    WholeCircle(xc, fy, rc);
    Path(
        {{left, ya}, {left, FrameY(-3)}, {xc + rc, FrameY(-3)}, {xc + rc, FrameY(88)}, {left, FrameY(88)}, {left, yb}});
    DrawPointPath(upperHalf);
    DrawPointPath(lowerHalf);
    Select(Hidden);
    Line({left, ya}, {left, yb});
    ArcTo({x, ty0}, rs, rs, {left, yb}, {left, ya});
    ArcTo({x, fy}, rs, rs, {i1x, i1y}, {i2x, i2y});
    Select(AxisPen);
    Line({x, FrameY(-93)}, {x, FrameY(93)});
    Line({xc, fy - Sy(35)}, {xc, FrameY(93)});
    Line({x - Sy(45), fy}, {xc + Sy(35), fy});
    Line({x - Sy(45), ty0}, {xc + Sy(35), ty0});
    Dots(ThinPen(Black), ColorBrush(White), {{i1x, i1y}}, 3);
    Dot(i2x, i2y, 3);
    Dot(i2x, ty0, 3);
    Dot(left, fy, 3);
    Dot(left, ya, 3);
    Dot(left, yb, 3);
}

}  // namespace

void Quiz10_24Drawing3(int k) {
    if (k < 1 || k > 4) return;
    Anchor(k);
    switch (k) {
    case 1: Segment3(); break;
    case 2: Cones3(); break;
    case 3: Cylinders3(); break;
    default: Torus3(); break;
    }
}

void Quiz10_24Drawing4(int k) {
    if (k < 1 || k > 4) return;
    Anchor(k);
    switch (k) {
    case 1: ConeCylinder4(); break;
    case 2: Prism4(); break;
    case 3: Circumscribed4(); break;
    default: SphereCylinder4(); break;
    }
}
