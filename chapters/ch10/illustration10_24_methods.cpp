// Exercise 10.24, questions 7 and 8: how was the line of intersection
// found?  Six (question 7) or four (question 8) small drawings with their
// lines of intersection, drawing k in answer box k wherever the layout has
// put that box; L is the box's left edge and M its middle.
//
// Question 7 asks for the lines drawn without auxiliary surfaces (two
// plane curves seen edge-on), question 8 for those found by level planes;
// every drawing of question 8 shows one auxiliary element in red.
//
// Visibility comes from the painting order: an outline is drawn solid, a
// nearer body is painted white over it, and the outline is drawn once more
// dashed, which shows only where the solid line is gone.
#include "chapters/ch10/illustration10_24.h"
#include "chapters/ch10/frame.h"

#include <array>
#include <utility>
#include <vector>

using namespace quiz10_24;

namespace {

double L = 0, M = 0;  // the box's left edge and middle, device pixels

double FrameX(double dx) { return L + dx * ScaleX; }
double FrameY(double dy) { return M + dy * ScaleY; }

// The mirror image of the polyline `from` in the vertical line x = axis,
// into `to`.
template <std::size_t N>
void MirrorRun(const std::array<POINT, N>& from, std::array<POINT, N>& to, double axis) {
    for (std::size_t i = 0; i < N; ++i) to[i] = {Trunc(2 * axis - from[i].x), from[i].y};
}

// ------------------------------------------------------------ question 7

// Two cones circumscribed about one sphere: the line is two conics seen
// edge-on.
void TwoCones7() {
    const double vx = FrameX(105), vy = FrameY(-66), b0x = FrameX(40), b1x = FrameX(170), by = FrameY(66);
    const double k = Slope(b0x, by, vx, vy);
    const double sx = FrameX(105), sy = FrameY(10);
    const Pt footT = IntersectLines({sx, sy}, -1 / k, {vx, vy}, k);
    const double tX = footT.x, tY = footT.y, tMirror = 2 * sx - tX;
    const double rho = Distance({sx, sy}, {tX, tY});
    const double wx = FrameX(190), wy = FrameY(30);
    const double a = 20 * ScaleY / (wx - sx);
    const double ex = FrameX(35), ey = sy + a * (ex - sx);
    const Crossings contactsU = EllipseTangentsFromPoint(sx, sy, rho, rho, wx, wy);
    double ux = contactsU.a.x, uy = contactsU.a.y, u2x = contactsU.b.x, u2y = contactsU.b.y;
    if (u2x > ux) {
        std::swap(ux, u2x);
        std::swap(uy, u2y);
    }
    const double ku = Slope(wx, wy, ux, uy), ku2 = Slope(wx, wy, u2x, u2y);
    const Pt baseB1 = IntersectLines({ex, ey}, -1 / a, {wx, wy}, ku);
    const double b1X = baseB1.x, b1Y = baseB1.y;
    const Pt baseB2 = IntersectLines({ex, ey}, -1 / a, {wx, wy}, ku2);
    const double b2X = baseB2.x, b2Y = baseB2.y;
    double crossingC[5][2];
    auto cross = [&](int i, double k1, double k2) {
        const Pt crossing = IntersectLines({vx, vy}, k1, {wx, wy}, k2);
        crossingC[i][0] = crossing.x;
        crossingC[i][1] = crossing.y;
    };
    cross(1, k, ku);
    cross(2, -k, ku2);
    cross(3, -k, ku);
    cross(4, k, ku2);

    Select(ThinPen(Red));
    WholeCircle(sx, sy, rho);
    Line({tX, tY}, {tMirror, tY});
    Line({ux, uy}, {u2x, u2y});
    Select(Visible);
    Path({{crossingC[1][0], crossingC[1][1]}, {vx, vy}, {crossingC[3][0], crossingC[3][1]}});
    Path({{crossingC[4][0], crossingC[4][1]}, {b0x, by}, {b1x, by}, {crossingC[2][0], crossingC[2][1]}});
    Path({{crossingC[3][0], crossingC[3][1]}, {wx, wy}, {crossingC[2][0], crossingC[2][1]}});
    Path({{crossingC[1][0], crossingC[1][1]}, {b1X, b1Y}, {b2X, b2Y}, {crossingC[4][0], crossingC[4][1]}});
    Line({crossingC[1][0], crossingC[1][1]}, {crossingC[2][0], crossingC[2][1]});
    Line({crossingC[3][0], crossingC[3][1]}, {crossingC[4][0], crossingC[4][1]});
    Select(Hidden);
    Line({crossingC[1][0], crossingC[1][1]}, {crossingC[4][0], crossingC[4][1]});
    Line({crossingC[2][0], crossingC[2][1]}, {crossingC[3][0], crossingC[3][1]});
    Line({crossingC[1][0], crossingC[1][1]}, {crossingC[3][0], crossingC[3][1]});
    Line({crossingC[4][0], crossingC[4][1]}, {crossingC[2][0], crossingC[2][1]});
    Select(AxisPen);
    Line({sx, FrameY(-72)}, {sx, FrameY(74)});
    Line({wx, wy}, {ex, ey});
    // The marks take the brush in force, the button's, as on the page.
    Select(ThinPen(Black));
    Select(DoneButtonBrush);
    for (int i = 1; i <= 4; ++i) Dot(crossingC[i][0], crossingC[i][1], 3);
}

// A cone and an ellipsoid of revolution whose axes cross, by concentric
// spheres about the ellipsoid's centre.
void ConeEllipsoid7() {
    const double vx = FrameX(105), vy = FrameY(-66), b0x = FrameX(40), b1x = FrameX(170), by = FrameY(66);
    const double k = Slope(b0x, by, vx, vy);
    const double ox = FrameX(105), oy = FrameY(24), a = 75 * ScaleX, b = Sy(37);
    const Crossings outlinePQ = IntersectLineEllipse(ox, oy, a, b, vx, vy, k);
    const double px = outlinePQ.a.x, py = outlinePQ.a.y, qx = outlinePQ.b.x, qy = outlinePQ.b.y;
    const Pt footF = IntersectLines({ox, oy}, -1 / k, {vx, vy}, k);
    const double fy = footF.y;
    const double rho0 = Distance({ox, oy}, {footF.x, footF.y});
    const double rhoP = Distance({ox, oy}, {px, py}), rhoQ = Distance({ox, oy}, {qx, qy});
    // The point of the curve on the sphere of radius r: the circle it cuts
    // from the ellipsoid, seen as a vertical at the x returned here, at the
    // height of its crossing with the generatrix.
    auto curveX = [&](double r) {
        const Crossings sphereOnOutline = IntersectEllipseCircle(ox, oy, a, b, ox, r);
        return sphereOnOutline.a.x;
    };
    const double endX = curveX(rho0);
    // The line's two branches from Q and from P to the sphere that touches
    // the cone, and their mirror images in the axis.
    std::array<POINT, 101> fromQ, fromP, mirrorQ, mirrorP;
    fromQ[0] = DeviceSample(qx, qy);
    fromP[0] = DeviceSample(px, py);
    const double d = (rhoQ - rho0) * 0.01, d2 = (rhoP - rho0) * 0.01;
    for (int j = 1; j <= 99; ++j) {
        const double r = rhoQ - j * d;
        const double cx = curveX(r);
        const Crossings sphereOnGeneratrix = IntersectLineCircle({ox, oy}, r, {vx, vy}, k);
        fromQ[j] = DeviceSample(cx, sphereOnGeneratrix.a.y);
    }
    for (int j = 0; j <= 98; ++j) {
        const double r = rhoP - j * d2;
        const double cx = curveX(r);
        const Crossings sphereOnGeneratrix = IntersectLineCircle({ox, oy}, r, {vx, vy}, k);
        fromP[j + 1] = DeviceSample(cx, sphereOnGeneratrix.b.y);
    }
    fromQ[100] = DeviceSample(endX, fy);
    fromP[100] = DeviceSample(endX, fy);
    MirrorRun(fromQ, mirrorQ, ox);
    MirrorRun(fromP, mirrorP, ox);

    Select(Visible);
    ArcDeg(ox, oy, a, b, 0, 0);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    FilledPolygon({vx, vy, b0x, by, b1x, by});
    Select(Visible);
    Path({{px, py}, {vx, vy}, {2 * ox - px, py}});
    Path({{qx, qy}, {b0x, by}, {b1x, by}, {2 * ox - qx, qy}});
    for (const auto* branch : {&fromQ, &fromP, &mirrorQ, &mirrorP}) DrawPointPath(*branch);
    Select(Hidden);
    Line({px, py}, {qx, qy});
    Line({2 * ox - px, py}, {2 * ox - qx, qy});
    ArcDeg(ox, oy, a, b, 0, 0);
    Select(AxisPen);
    Line({vx, FrameY(-72)}, {vx, FrameY(74)});
    Line({ox - a - Sx(5), oy}, {ox + a + Sx(5), oy});
    Dots(ThinPen(Red), ColorBrush(Red), {{ox, oy}}, 1.8);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    for (const auto& p : {std::pair{px, py}, {qx, qy}, {2 * ox - px, py}, {2 * ox - qx, qy}}) Dot(p.first, p.second, 3);
}

// An elliptic and a circular cylinder with two points of contact: the line
// is two ellipses seen edge-on as the diagonals.
void Cylinders7() {
    const double cx = FrameX(105), cy = FrameY(42), e = Sy(24), h = FrameY(-30);
    const double l = FrameX(60), r = FrameX(150), top = FrameY(-66), bottom = FrameY(5);
    Select(Visible);
    Select(ColorBrush(White));
    RectangleBetween(FrameX(35), cy - e, FrameX(175), cy + e);
    ArcDeg(cx, cy, 45 * ScaleX, e, 0, 0);
    Path({{FrameX(35), cy - e},
          {FrameX(175), cy - e},
          {FrameX(175), cy + e},
          {FrameX(35), cy + e},
          {FrameX(35), cy - e}});
    Path({{l, h - e}, {l, top}, {r, top}, {r, h - e}, {l, h + e}, {l, bottom}, {r, bottom}, {r, h + e}, {l, h - e}});
    Path({{l, h - e}, {FrameX(35), h - e}, {FrameX(35), h + e}, {l, h + e}});
    Path({{r, h - e}, {FrameX(175), h - e}, {FrameX(175), h + e}, {r, h + e}});
    Select(Hidden);
    Path({{l, h - e}, {l, h + e}, {r, h + e}, {r, h - e}, {l, h - e}});
    Select(AxisPen);
    Line({cx, FrameY(-72)}, {cx, FrameY(73)});
    Line({FrameX(25), h}, {FrameX(185), h});
    Line({FrameX(25), cy}, {FrameX(185), cy});
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    Dot(cx, cy - e, 3);
    Dot(cx, cy + e, 3);
    Dot(cx, h, 3);
    for (const auto& p : {std::pair{l, h - e}, {l, h + e}, {r, h - e}, {r, h + e}, {l, cy}, {r, cy}})
        Dot(p.first, p.second, 2);
}

// A half torus and a vertical cylinder, by frontal level planes.  The
// radii are lengths in the unit of x, also where they lie along y.
void TorusCylinder7() {
    const double ox = FrameX(105), oy = FrameY(15), n = FrameY(47);
    const double ro = 83 * ScaleX, ri = 36 * ScaleX, r = (ro - ri) / 2, m = (ro + ri) / 2;
    const double xc = FrameX(110), yt = oy - ro - Sy(4);
    const double yiL = oy - HalfChordAt(ri, xc - r - ox), yiR = oy - HalfChordAt(ri, xc + r - ox);
    const double yoL = oy - HalfChordAt(ro, xc - r - ox), yoR = oy - HalfChordAt(ro, xc + r - ox);
    // Four polylines of 101 points: the outer circle with the left and the
    // right line, the inner one likewise.
    std::array<POINT, 101> outerLeft, outerRight, innerLeft, innerRight;
    for (auto* line : {&outerLeft, &outerRight, &innerLeft, &innerRight}) (*line)[0] = DeviceSample(xc, oy - m);
    for (int j = 1; j <= 100; ++j) {
        const double y = n + r - j * r / 100;
        const Crossings planeOnTube = IntersectLineCircle({ox - m, n}, r, {0, y}, 0);
        const double x1 = planeOnTube.a.x, x2 = planeOnTube.b.x;
        const double rOut = ox - x1, rIn = ox - x2, cylinderLineOffset = (ox - m) - x1;
        const double xl = xc - cylinderLineOffset, xr = xc + cylinderLineOffset;
        outerLeft[j] = DeviceSample(xl, oy - HalfChordAt(rOut, xl - ox));
        outerRight[j] = DeviceSample(xr, oy - HalfChordAt(rOut, xr - ox));
        innerLeft[j] = DeviceSample(xl, oy - HalfChordAt(rIn, xl - ox));
        innerRight[j] = DeviceSample(xr, oy - HalfChordAt(rIn, xr - ox));
    }
    Select(Visible);
    ArcDeg(ox, oy, ro, ro, 0, 180);
    ArcDeg(ox, oy, ri, ri, 0, 180);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    RectangleBetween(xc - r, yt, xc + r, oy);
    Select(Visible);
    ArcDeg(ox - m, n, r, r, 90, 270);
    ArcDeg(ox + m, n, r, r, -90, 90);
    Line({ox - m, n - r}, {ox + m, n - r});
    Line({ox - m, n + r}, {ox + m, n + r});
    Line({ox - m - r, oy}, {ox - m + r, oy});
    Line({ox + m - r, oy}, {ox + m + r, oy});
    WholeCircle(xc, n, r);
    Path({{xc - r, yoL}, {xc - r, yt}, {xc + r, yt}, {xc + r, yoR}});
    Path({{xc - r, yiL}, {xc - r, oy}, {xc + r, oy}, {xc + r, yiR}});
    for (const auto* line : {&outerLeft, &outerRight, &innerLeft, &innerRight}) DrawPointPath(*line);
    Select(Hidden);
    ArcDeg(ox, oy, ro, ro, 0, 180);
    ArcDeg(ox, oy, ri, ri, 0, 180);
    ArcDeg(ox - m, n, r, r, -90, 90);
    ArcDeg(ox + m, n, r, r, 90, 270);
    Line({xc - r, yiL}, {xc - r, yoL});
    Line({xc + r, yiR}, {xc + r, yoR});
    Select(AxisPen);
    Line({ox - ro - Sx(5), n}, {ox + ro + Sx(5), n});
    Line({ox - m, n + r + Sy(3)}, {ox - m, oy});
    Line({ox + m, n + r + Sy(3)}, {ox + m, oy});
    ArcDeg(ox, oy, m, m, 0, 180);
    Line({xc, n + r + Sy(3)}, {xc, yt});
    Select(ThinPen(Black));
    for (const auto& p : {std::pair{xc - r, yoL}, {xc + r, yoR}, {xc - r, yiL}, {xc + r, yiR}})
        Dot(p.first, p.second, 2);
    Dot(xc, n - r, 2.5);
    Dot(xc, n + r, 2.5);
    Dot(xc, oy - m, 2.5);
}

// An oblique cone and a vertical elliptic cylinder, by planes through the
// cone's apex.
void ConeCylinder7() {
    const double b = FrameY(-13), n = FrameY(32), cx = FrameX(100), q = 39 * ScaleX;
    const double sx = FrameX(40), sy = FrameY(-73);
    const double ex = FrameX(110), ea = 40 * ScaleX, eb = Sy(32);
    const Crossings contactsT = EllipseTangentsFromPoint(cx, n, q, Sy(39), sx, n);
    double t1x = contactsT.a.x, t1y = contactsT.a.y, t2x = contactsT.b.x, t2y = contactsT.b.y;
    if (t2y < t1y) {
        std::swap(t1x, t2x);
        std::swap(t1y, t2y);
    }
    const double k = Slope(sx, sy, FrameX(139), b);
    const double eX = FrameX(71), eY = sy + k * (eX - sx);
    const Crossings pointG = IntersectEllipseCircle(ex, n, ea, eb, cx, q);
    const double gx = pointG.a.x, gy = pointG.a.y;
    const Crossings contactH = EllipseTangentsFromPoint(ex, n, ea, eb, sx, n);
    const double hx = contactH.a.y < contactH.b.y ? contactH.a.x : contactH.b.x,
                 hy = std::fmin(contactH.a.y, contactH.b.y);
    // The generatrix through the base point of the plane through S and
    // (px, py): its far crossing with the base circle.
    auto farBase = [&](double px, double py) {
        return IntersectLineCircle({cx, n}, q, {sx, n}, Slope(sx, n, px, py)).b;
    };
    auto raise = [&](double x, double baseX) { return sy + (x - sx) * (b - sy) / (baseX - sx); };
    const Pt kPoint = farBase(hx, hy);
    const double kx = kPoint.x, ky = kPoint.y;
    const double h2y = raise(hx, kx);
    // The line's two branches from H, one to E and one to G.
    std::array<POINT, 101> branchToE, branchToG;
    branchToE[0] = DeviceSample(hx, h2y);
    branchToG[0] = DeviceSample(hx, h2y);
    for (int j = 1; j <= 99; ++j) {
        const double py = hy + j * (n - hy) / 100;
        const double baseX = farBase(hx, py).x;
        const Crossings frontPlaneOnEllipse = IntersectLineEllipse(ex, n, ea, eb, sx, n, Slope(sx, n, hx, py));
        branchToE[j] = DeviceSample(frontPlaneOnEllipse.b.x, raise(frontPlaneOnEllipse.b.x, baseX));
        const double py2 = ky + j * (gy - ky) / 100;
        const double baseX2 = farBase(kx, py2).x;
        const Crossings backPlaneOnEllipse = IntersectLineEllipse(ex, n, ea, eb, sx, n, Slope(sx, n, kx, py2));
        branchToG[j] = DeviceSample(backPlaneOnEllipse.a.x, raise(backPlaneOnEllipse.a.x, baseX2));
    }
    branchToE[100] = DeviceSample(eX, eY);
    branchToG[100] = DeviceSample(gx, b);

    Select(Visible);
    WholeCircle(cx, n, q);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    FilledPolygon({sx, n, t1x, t1y, t2x, t2y});
    DrawEllipse(CurveBox::AboutDevice({ex, n}, ea, eb));
    Select(Visible);
    ArcDeg(ex, n, ea, eb, 0, 0);
    Path({{eX, eY},
          {sx, sy},
          {FrameX(61), b},
          {FrameX(149), b},
          {FrameX(149), FrameY(-65)},
          {FrameX(71), FrameY(-65)},
          {eX, eY}});
    Line({sx, n}, {t1x, t1y});
    Line({sx, n}, {t2x, t2y});
    DrawPointPath(branchToE);
    DrawPointPath(branchToG);
    Select(Hidden);
    Line({eX, eY}, {FrameX(139), b});
    Line({eX, eY}, {FrameX(71), b});
    WholeCircle(cx, n, q);
    Select(AxisPen);
    Line({FrameX(30), n}, {FrameX(159), n});
    Line({sx, sy}, {cx, b});
    Line({ex, sy}, {ex, n + Sy(42)});
    Line({cx, n - Sy(39)}, {cx, n + Sy(39)});
    Select(ThinPen(Black));
    Dot(eX, eY, 2);
    Dot(gx, gy, 2);
    Dot(FrameX(71), n, 2);
    Dot(gx, 2 * n - gy, 2);
    Dot(gx, b, 2);
}

// Two surfaces whose line of intersection falls into two plane curves,
// drawn as the segments through the crossings of their outlines.
void TwoConics7() {
    const double ox = FrameX(105), oy = M, k = std::tan(Radians(60));
    const Crossings chordD = IntersectLineCircle({ox, oy}, Sy(70), {FrameX(125), oy}, k);
    const double d1x = chordD.a.x, d1y = chordD.a.y, d2x = chordD.b.x, d2y = chordD.b.y;
    const double qx = (d1x + d2x) / 2, qy = (d1y + d2y) / 2;
    const double a = 70 * ScaleX, b = Sy(30);
    const std::vector<POINT> outline = EllipsePoints(qx, qy, 65 * ScaleX, Sy(39.5), k, 200);
    auto at = [&outline](int i) { return std::pair<double, double>{outline[i].x, outline[i].y}; };
    const auto i1 = at(78), i2 = at(310), i3 = at(142), i4 = at(344);
    const Pt pointZ = Meet({i1.first, i1.second}, Slope(i1.first, i1.second, i2.first, i2.second),
                           {i3.first, i3.second}, Slope(i3.first, i3.second, i4.first, i4.second));
    const Crossings chordZ = IntersectLineCircle({ox, oy}, a, pointZ, k);
    const double z1x = chordZ.a.x, z1y = chordZ.a.y, z2x = chordZ.b.x, z2y = chordZ.b.y;

    Select(Visible);
    DrawPointPath(outline);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDevice({ox, oy}, a, b));
    Select(Hidden);
    DrawPointPath(outline);
    ArcDeg(ox, oy, a, b, 0, 0);
    Select(Visible);
    ArcTo({ox, oy}, a, b, {i3.first, i3.second}, {i1.first, i1.second});
    ArcTo({ox, oy}, a, b, {i4.first, i4.second}, {i2.first, i2.second});
    Line({i1.first, i1.second}, {i2.first, i2.second});
    Line({i3.first, i3.second}, {i4.first, i4.second});
    Select(AxisPen);
    Line({d1x, d1y}, {d2x, d2y});
    Line({FrameX(25), oy}, {FrameX(185), oy});
    Select(ThinPen(Red));
    WholeCircle(ox, oy, a);
    Line({z1x, z1y}, {z2x, z2y});
    Select(ThinPen(Black));
    for (const auto& p : {i1, i2, i3, i4}) Dot(p.first, p.second, 3);
}

// ------------------------------------------------------------ question 8

// A cone and a quarter torus, by eccentric spheres.
void ConeTorus8() {
    const double vx = FrameX(100), vy = FrameY(-80), tX = FrameX(200), tY = FrameY(80);
    const double k = Slope(vx, vy, FrameX(175), FrameY(80));
    const double ro = Sy(140), ri = Sy(40), rm = Sy(90);
    const Crossings outerA = IntersectLineCircle({tX, tY}, ro, {vx, vy}, k);
    const double ax = outerA.a.x, ay = outerA.a.y;
    const Crossings innerB = IntersectLineCircle({tX, tY}, ri, {vx, vy}, k);
    const double bx = innerB.a.x, by = innerB.a.y;
    const Crossings outerC = PointsAlong({tX, tY}, Slope(tX, tY, bx, by), ro);
    const double cx = outerC.a.x, cy = outerC.a.y;
    // The meridian plane through Q = (1 - s) A + s C: its circle lies on a
    // sphere about the cone's axis, which cuts the cone in a horizontal
    // circle at the height of G; the point of the curve is the meridian
    // plane's trace at that height.
    struct Meridian {
        double dx, dy, ex, ey, kx, ky, rho, gx, gy, px, py;
    };
    auto meridian = [&](double s) {
        Meridian w{};
        const double qx = (1 - s) * ax + s * cx, qy = (1 - s) * ay + s * cy;
        const double sigma = Slope(tX, tY, qx, qy);
        const Crossings centreD = PointsAlong({tX, tY}, sigma, rm);
        w.dx = centreD.a.x;
        w.dy = centreD.a.y;
        const Crossings outerEndE = PointsAlong({tX, tY}, sigma, ro);
        w.ex = outerEndE.a.x;
        w.ey = outerEndE.a.y;
        w.kx = vx;
        w.ky = w.dy - (vx - w.dx) / sigma;
        w.rho = Distance({w.kx, w.ky}, {w.ex, w.ey});
        const Crossings sphereOnConeG = IntersectLineCircle({w.kx, w.ky}, w.rho, {vx, vy}, k);
        w.gx = sphereOnConeG.a.x;
        w.gy = sphereOnConeG.a.y;
        w.px = tX + (w.gy - tY) / sigma;
        w.py = w.gy;
        return w;
    };
    // The curve is drawn to the meridian of s = 1.099 and then joined to B
    // at every size: the geometry scales with the box, and meridians further
    // on turn the curve back across the cone in a spike.
    constexpr int last = 1099;
    std::array<POINT, last + 2> curve;
    curve[0] = DeviceSample(ax, ay);
    for (int j = 1; j <= 1299; ++j) {
        const Meridian w = meridian(0.001 * j);
        if (j <= last) curve[j] = DeviceSample(w.px, w.py);
    }
    curve[last + 1] = DeviceSample(bx, by);
    const Meridian example = meridian(0.38);

    Select(Visible);
    Path({{ax, ay}, {vx, vy}, {FrameX(25), FrameY(80)}, {FrameX(175), FrameY(80)}, {bx, by}});
    ArcTo({tX, tY}, ro, ro, {tX, tY - ro}, {ax, ay});
    ArcTo({tX, tY}, ri, ri, {tX, tY - ri}, {bx, by});
    Line({tX, tY - ri}, {tX, tY - ro});
    DrawPointPath(curve);
    Select(Hidden);
    Line({ax, ay}, {bx, by});
    ArcTo({tX, tY}, ro, ro, {ax, ay}, {tX - ro, tY});
    ArcTo({tX, tY}, ri, ri, {bx, by}, {tX - ri, tY});
    Select(AxisPen);
    Line({vx, FrameY(-85)}, {vx, FrameY(85)});
    ArcTo({tX, tY}, rm, rm, {tX, tY - rm}, {tX - rm, tY});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line({tX, tY}, {example.ex, example.ey});
    Line({example.dx, example.dy}, {example.kx, example.ky});
    const double thirtyDegreeSlope = std::tan(Radians(30));
    DrawCircleArcBetweenSlopes(example.kx, example.ky, example.rho + 0.5 * ScaleX, thirtyDegreeSlope, thirtyDegreeSlope,
                               FirstToSecond);
    Line({example.gx, example.gy}, {2 * vx - example.gx, example.gy});
    Dot(example.kx, example.ky, 2);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    Line({tX - Sx(7), tY}, {tX + Sx(7), tY});
    Line({tX, tY - Sy(7)}, {tX, tY + Sy(7)});
    Dot(ax, ay, 3);
    Dot(bx, by, 3);
    Dot(example.px, example.py, 3);
}

// A vertical and a horizontal cylinder in three views, by frontal level
// planes.  The horizontal cylinder's radius is a length in the unit of x.
void Cylinders8() {
    const double x0 = FrameX(90), verticalRadius = 45 * ScaleX, n = FrameY(42), r = verticalRadius / 2,
                 h = FrameY(-48.5);
    const double x2 = FrameX(135) + r + Sx(45);
    const Crossings contourEntries = IntersectLineCircle({x0, n}, verticalRadius, {0, n + r}, 0);
    const double entryLeftX = contourEntries.a.x, entryRightX = contourEntries.b.x;
    // The frontal plane y = N + r + u: its two points on each line of the
    // vertical cylinder, at the heights the side view gives.
    // The line's four arcs in the front view of one half of the vertical
    // cylinder: on its left line below and above the axis, on its right
    // line below and above it.
    using Arcs = std::array<std::array<POINT, 51>, 4>;
    auto plane = [&](double u, int i, Arcs& arcs) {
        const Crossings planeTrace = IntersectLineCircle({x0, n}, verticalRadius, {0, n + r + u}, 0);
        const double xp = planeTrace.a.x, hh = HalfChordAt(r, u);
        arcs[0][i] = DeviceSample(xp, h + hh);
        arcs[1][i] = DeviceSample(xp, h - hh);
        arcs[2][i] = DeviceSample(2 * x0 - xp, h + hh);
        arcs[3][i] = DeviceSample(2 * x0 - xp, h - hh);
    };
    // The front half and the back half.
    Arcs front, back;
    front[0][0] = DeviceSample(entryLeftX, h + r);
    front[1][0] = DeviceSample(entryLeftX, h - r);
    front[2][0] = DeviceSample(entryRightX, h + r);
    front[3][0] = DeviceSample(entryRightX, h - r);
    for (int j = 1; j <= 49; ++j) plane(j * r / 50, j, front);
    for (auto& arc : front) arc[50] = DeviceSample(x0, h);
    for (int a = 0; a < 2; ++a) back[a][0] = DeviceSample(FrameX(45), h);
    for (int a = 2; a < 4; ++a) back[a][0] = DeviceSample(FrameX(135), h);
    for (int j = 1; j <= 49; ++j) plane(-r + j * r / 50, j, back);
    back[0][50] = DeviceSample(entryLeftX, h + r);
    back[1][50] = DeviceSample(entryLeftX, h - r);
    back[2][50] = DeviceSample(entryRightX, h + r);
    back[3][50] = DeviceSample(entryRightX, h - r);
    const Crossings exampleTrace = IntersectLineCircle({x0, n}, verticalRadius, {0, n + 1.7 * r}, 0);
    const double exampleX = exampleTrace.b.x, exampleY = h + std::sqrt(0.51) * r;

    Select(Visible);
    WholeCircle(x0, n, verticalRadius);
    Path({{FrameX(45), h - r}, {FrameX(45), FrameY(-87)}, {FrameX(135), FrameY(-87)}, {FrameX(135), h - r}});
    Path({{FrameX(45), h + r}, {FrameX(45), FrameY(-10)}, {FrameX(135), FrameY(-10)}, {FrameX(135), h + r}});
    Path({{FrameX(25), n},
          {FrameX(155), n},
          {FrameX(155), n + verticalRadius},
          {FrameX(25), n + verticalRadius},
          {FrameX(25), n}});
    Path({{entryLeftX, h - r}, {FrameX(25), h - r}, {FrameX(25), h + r}, {entryLeftX, h + r}});
    Path({{entryRightX, h - r}, {FrameX(155), h - r}, {FrameX(155), h + r}, {entryRightX, h + r}});
    WholeCircle(x2, h, r + 0.5 * ScaleX);
    for (const auto& arc : front) DrawPointPath(arc);
    Select(Hidden);
    Line({entryLeftX, h - r}, {entryRightX, h - r});
    Line({entryLeftX, h + r}, {entryRightX, h + r});
    for (const auto& arc : back) DrawPointPath(arc);
    Dots(ThinPen(White), ColorBrush(White), {{FrameX(45), h}}, 4);
    Dot(FrameX(135), h, 4);
    Select(AxisPen);
    Line({FrameX(15), h}, {x2 + r + Sx(10), h});
    Line({x0, FrameY(-90)}, {x0, n + verticalRadius + Sy(5)});
    Line({FrameX(15), n + r}, {FrameX(165), n + r});
    Line({x2, h - r - Sy(8)}, {x2, h + r + Sy(8)});
    Select(ThinPen(Red));
    Path({{FrameX(25), n + 1.7 * r},
          {x2 + 0.7 * r, n + 1.7 * r},
          {x2 + 0.7 * r, exampleY},
          {exampleX, exampleY},
          {exampleX, n + 1.7 * r}});
    Select(ThinPen(Black));
    const Crossings diagonalEnds = PointsAlong({x2, n + r}, 1, r + Sx(15));
    Line({diagonalEnds.a.x, diagonalEnds.a.y}, {diagonalEnds.b.x, diagonalEnds.b.y});
    Dot(x0, n + verticalRadius, 3);
    Dot(x0, h, 3);
    Dot(exampleX, exampleY, 2);
}

// An oblique cylinder and an ellipsoid of revolution: the wrong answer,
// built with auxiliary oblique cylinders.
void CylinderEllipsoid8() {
    const double n = FrameY(50), ux = FrameX(45), uy = FrameY(-75), wx = FrameX(145), wy = M;
    const double ea = 35 * ScaleX, eb = Sy(25);
    const double k = Slope(ux, uy, wx, wy);
    const double sx = FrameX(115), sy = FrameY(-45), a = Sy(30), bb = Sy(40);
    const Crossings contourPQ = IntersectLineEllipse(sx, sy, a, bb, ux + ea, uy, k);
    const double px = contourPQ.a.x, py = contourPQ.a.y, qx = contourPQ.b.x, qy = contourPQ.b.y;
    const Crossings backContourR = IntersectLineCircle({sx, n}, a, {0, n - eb}, 0);
    const double rx = backContourR.a.x, ry = n - eb;
    // At level z: the ellipsoid's section circle, moved along the
    // generatrices down to the lower base, cuts the base ellipse in Nz
    // behind the axis; the generatrix through Nz meets level z at x.
    auto halfWidth = [&](double z) {
        const Crossings sectionAtZ = IntersectLineEllipse(sx, sy, a, bb, sx, z, 0);
        return std::fabs(sectionAtZ.b.x - sectionAtZ.a.x) / 2;
    };
    double lastNx = wx, lastNy = n;
    // The point N on the base, or the last one found where the moved
    // circle misses the base.
    auto backPoint = [&](double cx, double w) {
        const Crossings movedCircleOnBase = IntersectEllipseCircle(wx, n, ea, eb, cx, w);
        if (movedCircleOnBase.count > 0) {
            lastNx = movedCircleOnBase.a.x;
            lastNy = movedCircleOnBase.a.y;
        }
        return Pt{lastNx, lastNy};
    };
    const double d = (qy - py) / 200;
    // The line from P to Q in the front view, and the first 115 of its
    // points in the plan (the base's level n) and mirrored about it.
    std::array<POINT, 229> frontLine;
    std::array<POINT, 115> planLine, planMirror;
    frontLine[0] = DeviceSample(px, py);
    planLine[0] = DeviceSample(px, n);
    planMirror[0] = DeviceSample(px, n);
    double lastLevelX = px;
    for (int j = 1; j <= 227; ++j) {
        const double z = py + j * d, w = halfWidth(z);
        const Pt nOnBase = backPoint(sx + (wy - z) / k, w);
        const double nx = nOnBase.x, ny = nOnBase.y;
        const double x = nx + (z - wy) / k;
        frontLine[j] = DeviceSample(x, z);
        if (j <= 114) {
            planLine[j] = DeviceSample(x, ny);
            planMirror[j] = DeviceSample(x, 2 * n - ny);
        }
        lastLevelX = x;
    }
    frontLine[228] = DeviceSample(qx, qy);
    const double z = py + 10 * ScaleY, w = halfWidth(z);
    const double e2x = sx + w, e1x = sx - w, e2px = e2x + (wy - z) / k;
    const Pt exampleN = backPoint(e2px - w, w);
    const double exampleNX = exampleN.x, exampleNY = exampleN.y;
    const double gTop = exampleNX + (uy - wy) / k, xe = exampleNX + (z - wy) / k - ScaleX;
    const double sigma = Slope(sx, n, rx, ry);

    Select(Visible);
    ArcDeg(sx, sy, a, bb, 0, 0);
    Line({ux, n - eb}, {wx, n - eb});
    Line({ux, n + eb}, {wx, n + eb});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    FilledPolygon({ux - ea, uy, ux + ea, uy, wx + ea, wy, wx - ea, wy});
    DrawCircle(sx, n, a);
    Select(Visible);
    ArcDeg(ux, n, ea, eb, 0, 0);
    DrawEllipseArcBetweenSlopes(wx, n, ea, eb, UprightSlope, UprightSlope, SecondToFirst);
    Path({{px, py}, {ux + ea, uy}, {ux - ea, uy}, {wx - ea, wy}, {wx + ea, wy}, {qx, qy}});
    DrawCircleArcBetweenSlopes(sx, n, a + ScaleX, -sigma, sigma, SecondToSecond);
    DrawPointPath(frontLine);
    DrawPointPath(planLine);
    DrawPointPath(planMirror);
    Select(Hidden);
    DrawEllipseArcBetweenSlopes(wx, n, ea, eb, UprightSlope, UprightSlope, FirstToSecond);
    ArcDeg(sx, sy, a, bb, 0, 0);
    Line({px, py}, {qx, qy});
    Line({ux, n - eb}, {wx, n - eb});
    Line({ux, n + eb}, {wx, n + eb});
    DrawCircleArcBetweenSlopes(sx, n, a, sigma, -sigma, SecondToSecond);
    DrawCircleArcBetweenSlopes(lastLevelX, n, eb, UprightSlope, UprightSlope, FirstToSecond);
    Select(AxisPen);
    Line({sx - a - Sx(5), sy}, {sx + a + Sx(5), sy});
    Line({sx, sy - Sy(45)}, {sx, sy + Sy(45)});
    Line({FrameX(5), n}, {FrameX(185), n});
    Line({sx, n - Sy(35)}, {sx, n + Sy(35)});
    Line({ux, uy}, {wx, wy});
    Select(ThinPen(Red));
    Line({e2x, z}, {e1x, z});
    Path({{e2x, z}, {e2px, wy}, {e2px, n}});
    WholeCircle(e2px - w, n, w);
    Path({{exampleNX, exampleNY + 0.5}, {exampleNX, wy}, {gTop, uy}});
    Line({xe, z}, {xe, exampleNY + 0.5});
    Line({gTop, exampleNY + 0.5}, {exampleNX, exampleNY + 0.5});
    Select(ThinPen(Black));
    Line({FrameX(5), wy}, {FrameX(245), wy});
    Dot(px, py, 2.4);
    Dot(qx, qy, 2.4);
    Dot(xe, z, 2.4);
    Dot(xe, exampleNY + 0.5, 2.4);
}

// A surface of revolution and a sphere, by horizontal level planes.  The
// centres of the contour arcs stand 110 units (in the unit of y) off the
// axis.
void RevolutionSphere8() {
    const double ax = FrameX(110), mc = FrameY(18), top = FrameY(-88), bottom = FrameY(-8), n = FrameY(45);
    const double rc = Sy(158), rcx = ax - Sy(110), lcx = ax + Sy(110);
    const double kx = ax + Sx(22), ky = FrameY(-50), s = Sy(35);
    // The right contour's x at level y.
    auto contour = [&](double y) {
        const Crossings rightContour = IntersectLineCircle({rcx, mc}, rc, {0, y}, 0);
        return rightContour.b.x;
    };
    const double at = contour(top), ab = contour(bottom);
    const double t = at - ax, b = ab - ax;
    const Crossings contourOnSphereP = IntersectCircles({rcx, mc}, rc, {kx, ky}, s);
    double p1x = contourOnSphereP.a.x, p1y = contourOnSphereP.a.y, p2x = contourOnSphereP.b.x,
           p2y = contourOnSphereP.b.y;
    if (p2x < p1x) {
        std::swap(p1x, p2x);
        std::swap(p1y, p2y);
    }
    const Crossings pointsY = IntersectCircles({ax, n}, b, {kx, n}, s);
    const double y1x = pointsY.a.x, y1y = pointsY.a.y, y2x = pointsY.b.x, y2y = pointsY.b.y;
    const double re = contour(ky) - ax;
    const Crossings pointY5 = IntersectCircles({ax, n}, re, {kx, n}, s);
    const double y5x = pointY5.a.x, y5y = pointY5.a.y;
    // The level z: the circles of the two surfaces in the top view cross
    // at the point of the line.
    struct Level {
        double r1, r2, x, yPlus, yMinus;
    };
    auto level = [&](double z) {
        Level v{};
        v.r1 = contour(z) - ax;
        const Crossings sphereSection = IntersectLineCircle({kx, ky}, s, {0, z}, 0);
        v.r2 = sphereSection.b.x - kx;
        const Crossings levelCircles = IntersectCircles({ax, n}, v.r1, {kx, n}, v.r2);
        v.x = levelCircles.a.x;
        v.yPlus = levelCircles.a.y;
        v.yMinus = levelCircles.b.y;
        return v;
    };
    const double d = (p2y - p1y) / 200;
    // The line from P1 to P2 in the front view, and in the top view its
    // halves on either side of the centre line n.
    std::array<POINT, 201> frontLine, topPlus, topMinus;
    frontLine[0] = DeviceSample(p1x, p1y);
    topPlus[0] = DeviceSample(p1x, n);
    topMinus[0] = DeviceSample(p1x, n);
    for (int j = 1; j <= 199; ++j) {
        const double z = p1y + j * d;
        const Level v = level(z);
        frontLine[j] = DeviceSample(v.x, z);
        topPlus[j] = DeviceSample(v.x, v.yPlus);
        topMinus[j] = DeviceSample(v.x, v.yMinus);
    }
    frontLine[200] = DeviceSample(p2x, p2y);
    topPlus[200] = DeviceSample(p2x, n);
    topMinus[200] = DeviceSample(p2x, n);
    const double ez = p1y + 8 * ScaleY;
    const Level example = level(ez);

    Select(Visible);
    ArcTo({rcx, mc}, rc, rc, {ab, bottom}, {at, top});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawCircle(kx, ky, s);
    Select(Visible);
    ArcTo({lcx, mc}, rc, rc, {2 * ax - at, top}, {2 * ax - ab, bottom});
    Line({2 * ax - at, top}, {at, top});
    Line({2 * ax - ab, bottom}, {ab, bottom});
    ArcTo({ax, n}, b, b, {y2x, y2y}, {y1x, y1y});
    ArcTo({kx, ky}, s, s, {p2x, p2y}, {p1x, p1y});
    ArcTo({kx, n}, s + 0.5 * ScaleY, s + 0.5 * ScaleY, {y5x, y5y}, {y5x, 2 * n - y5y});
    // The top view is visible up to its point 105.
    DrawPointPath(frontLine);
    DrawPointPath(topPlus.data(), 106);
    DrawPointPath(topMinus.data(), 106);
    WholeCircle(ax, n, t);
    Select(Hidden);
    ArcTo({rcx, mc}, rc, rc, {ab, bottom}, {at, top});
    ArcTo({kx, ky}, s, s, {p1x, p1y}, {p2x, p2y});
    ArcTo({ax, n}, b, b, {y1x, y1y}, {y2x, y2y});
    ArcTo({kx, n}, s, s, {y5x, 2 * n - y5y}, {y5x, y5y});
    DrawPointPath(&topPlus[105], 96);
    DrawPointPath(&topMinus[105], 96);
    Select(AxisPen);
    Line({ax, FrameY(-91)}, {ax, n + b + Sy(8)});
    Line({ab + Sx(20), n}, {2 * ax - ab - Sx(10), n});
    Line({kx - s - Sx(5), ky}, {kx + s + Sx(5), ky});
    Line({kx, ky - s - Sy(5)}, {kx, n + s + Sy(15)});
    Select(ThinPen(Red));
    Line({kx + example.r2, ez}, {ax - example.r1, ez});
    WholeCircle(ax, n, example.r1);
    WholeCircle(kx, n, example.r2);
    Line({example.x, example.yMinus}, {example.x, ez});
    Select(ThinPen(Black));
    for (const auto& p :
         {std::pair{p1x, p1y}, {p2x, p2y}, {p1x, n}, {p2x, n}, {example.x, ez}, {example.x, example.yMinus}})
        Dot(p.first, p.second, 2.5);
}

}  // namespace

void Quiz10_24Drawing7(int k) {
    if (k < 1 || k > 6) return;
    L = Sx(Answers.slot6Left[k]);  // the layout's design values scaled once
    M = Sy(Answers.slot6MidY[k]);
    switch (k) {
    case 1: TwoCones7(); break;
    case 2: ConeEllipsoid7(); break;
    case 3: Cylinders7(); break;
    case 4: TorusCylinder7(); break;
    case 5: ConeCylinder7(); break;
    default: TwoConics7(); break;
    }
}

void Quiz10_24Drawing8(int k) {
    if (k < 1 || k > 4) return;
    L = Sx(Answers.slot4Left[k]);
    M = Sy(Answers.slot4MidY[k]);
    switch (k) {
    case 1: ConeTorus8(); break;
    case 2: Cylinders8(); break;
    case 3: CylinderEllipsoid8(); break;
    default: RevolutionSphere8(); break;
    }
}
