// Exercise 10.24, questions 7 and 8: how was the line of intersection
// found?  Six (question 7) or four (question 8) small drawings with their
// lines of intersection, drawing k in answer box k wherever the layout has
// put that box (AnswerBox: its left edge and its middle).
//
// Question 7 asks for the lines drawn without auxiliary surfaces (two
// plane curves seen edge-on), question 8 for those found by level planes;
// every drawing of question 8 shows one auxiliary element in red.
//
// Visibility comes from the painting order: an outline is drawn solid, a
// nearer body is painted white over it, and the outline is drawn once more
// dashed, which shows only where the solid line is gone.
#include "chapters/ch10/illustration10_24.h"
#include "kit/fixed_on_screen.h"
#include "chapters/ch10/frame.h"

#include <array>
#include <utility>
#include <vector>

using namespace surfaces_meet_quiz;

namespace {

// The drawings' points are free design points, scaled when drawn.
const View d(DesignUnits);


// ------------------------------------------------------------ question 7

// Two cones circumscribed about one sphere: the line is two conics seen
// edge-on.
void TwoCones7(const AnswerBox& box) {
    const double vx = box.X(105), vy = box.Y(-66), b0x = box.X(40), b1x = box.X(170), by = box.Y(66);
    const double k = Slope({b0x, by}, {vx, vy});
    const double sx = box.X(105), sy = box.Y(10);
    const Pt footT = Meet({sx, sy}, -1 / k, {vx, vy}, k);
    const double tX = footT.x, tY = footT.y, tMirror = 2 * sx - tX;
    const double rho = Distance({sx, sy}, {tX, tY});
    const double wx = box.X(190), wy = box.Y(30);
    const double a = 20 / (wx - sx);
    const double ex = box.X(35), ey = sy + a * (ex - sx);
    const Crossings contactsU = EllipseTangentsFromPoint({sx, sy}, rho, rho, {wx, wy});
    double ux = contactsU.a.x, uy = contactsU.a.y, u2x = contactsU.b.x, u2y = contactsU.b.y;
    if (u2x > ux) {
        std::swap(ux, u2x);
        std::swap(uy, u2y);
    }
    const double ku = Slope({wx, wy}, {ux, uy}), ku2 = Slope({wx, wy}, {u2x, u2y});
    const Pt baseB1 = Meet({ex, ey}, -1 / a, {wx, wy}, ku);
    const double b1X = baseB1.x, b1Y = baseB1.y;
    const Pt baseB2 = Meet({ex, ey}, -1 / a, {wx, wy}, ku2);
    const double b2X = baseB2.x, b2Y = baseB2.y;
    double crossingC[5][2];
    auto cross = [&](int i, double k1, double k2) {
        const Pt pointC = Meet({vx, vy}, k1, {wx, wy}, k2);
        crossingC[i][0] = pointC.x;
        crossingC[i][1] = pointC.y;
    };
    cross(1, k, ku);
    cross(2, -k, ku2);
    cross(3, -k, ku);
    cross(4, k, ku2);

    Select(ThinPen(Red));
    WholeCircle(d, {sx, sy}, rho);
    d.Line({tX, tY}, {tMirror, tY});
    d.Line({ux, uy}, {u2x, u2y});
    Select(Visible);
    d.Path({{crossingC[1][0], crossingC[1][1]}, {vx, vy}, {crossingC[3][0], crossingC[3][1]}});
    d.Path({{crossingC[4][0], crossingC[4][1]}, {b0x, by}, {b1x, by}, {crossingC[2][0], crossingC[2][1]}});
    d.Path({{crossingC[3][0], crossingC[3][1]}, {wx, wy}, {crossingC[2][0], crossingC[2][1]}});
    d.Path({{crossingC[1][0], crossingC[1][1]}, {b1X, b1Y}, {b2X, b2Y}, {crossingC[4][0], crossingC[4][1]}});
    d.Line({crossingC[1][0], crossingC[1][1]}, {crossingC[2][0], crossingC[2][1]});
    d.Line({crossingC[3][0], crossingC[3][1]}, {crossingC[4][0], crossingC[4][1]});
    Select(Hidden);
    d.Line({crossingC[1][0], crossingC[1][1]}, {crossingC[4][0], crossingC[4][1]});
    d.Line({crossingC[2][0], crossingC[2][1]}, {crossingC[3][0], crossingC[3][1]});
    d.Line({crossingC[1][0], crossingC[1][1]}, {crossingC[3][0], crossingC[3][1]});
    d.Line({crossingC[4][0], crossingC[4][1]}, {crossingC[2][0], crossingC[2][1]});
    Select(AxisPen);
    d.Line({sx, box.Y(-72)}, {sx, box.Y(74)});
    d.Line({wx, wy}, {ex, ey});
    // The marks take the brush in force, the button's, as on the page.
    Select(ThinPen(Black));
    Select(DoneButtonBrush);
    for (int i = 1; i <= 4; ++i) d.Dots({{crossingC[i][0], crossingC[i][1]}}, 3);
}

// A cone and an ellipsoid of revolution whose axes cross, by concentric
// spheres about the ellipsoid's centre.
void ConeEllipsoid7(const AnswerBox& box) {
    const double vx = box.X(105), vy = box.Y(-66), b0x = box.X(40), b1x = box.X(170), by = box.Y(66);
    const double k = Slope({b0x, by}, {vx, vy});
    const double ox = box.X(105), oy = box.Y(24), a = 75, b = 37;
    const Crossings outlinePQ = LineMeetsEllipse({ox, oy}, a, b, {vx, vy}, k);
    const double px = outlinePQ.a.x, py = outlinePQ.a.y, qx = outlinePQ.b.x, qy = outlinePQ.b.y;
    const Pt footF = Meet({ox, oy}, -1 / k, {vx, vy}, k);
    const double fy = footF.y;
    const double rho0 = Distance({ox, oy}, {footF.x, footF.y});
    const double rhoP = Distance({ox, oy}, {px, py}), rhoQ = Distance({ox, oy}, {qx, qy});
    // The point of the curve on the sphere of radius r: the circle it cuts
    // from the ellipsoid, seen as a vertical at the x returned here, at the
    // height of its crossing with the generatrix.
    auto curveX = [&](double r) {
        const Crossings sphereOnOutline = EllipseMeetsCircle({ox, oy}, a, b, ox, r);
        return sphereOnOutline.a.x;
    };
    const double endX = curveX(rho0);
    // The line's two branches from Q and from P to the sphere that touches
    // the cone; their mirror images in the axis are drawn as the branches
    // are drawn, mirrored about the axis.
    std::array<Pt, 101> fromQ, fromP;
    fromQ[0] = {qx, qy};
    fromP[0] = {px, py};
    const double stepQ = (rhoQ - rho0) * 0.01, stepP = (rhoP - rho0) * 0.01;
    for (int j = 1; j <= 99; ++j) {
        const double r = rhoQ - j * stepQ;
        const double cx = curveX(r);
        const Crossings sphereOnGeneratrix = LineMeetsCircle({ox, oy}, r, {vx, vy}, k);
        fromQ[j] = {cx, sphereOnGeneratrix.a.y};
    }
    for (int j = 0; j <= 98; ++j) {
        const double r = rhoP - j * stepP;
        const double cx = curveX(r);
        const Crossings sphereOnGeneratrix = LineMeetsCircle({ox, oy}, r, {vx, vy}, k);
        fromP[j + 1] = {cx, sphereOnGeneratrix.b.y};
    }
    fromQ[100] = {endX, fy};
    fromP[100] = {endX, fy};

    Select(Visible);
    ArcDeg(d, {ox, oy}, a, b, 0, 0);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    FilledPolygon(d, {vx, vy, b0x, by, b1x, by});
    Select(Visible);
    d.Path({{px, py}, {vx, vy}, {2 * ox - px, py}});
    d.Path({{qx, qy}, {b0x, by}, {b1x, by}, {2 * ox - qx, qy}});
    for (const auto* branch : {&fromQ, &fromP}) d.Path(*branch);
    for (const auto* branch : {&fromQ, &fromP})
        d.Path(branch->data(), 0, 100, RunStart::AtFirst, {SymmetricHalf::Upright, ox});
    Select(Hidden);
    d.Line({px, py}, {qx, qy});
    d.Line({2 * ox - px, py}, {2 * ox - qx, qy});
    ArcDeg(d, {ox, oy}, a, b, 0, 0);
    Select(AxisPen);
    d.Line({vx, box.Y(-72)}, {vx, box.Y(74)});
    d.Line({ox - a - 5, oy}, {ox + a + 5, oy});
    d.Dots(ThinPen(Red), ColorBrush(Red), {{ox, oy}}, 1.8);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    for (const auto& p : {std::pair{px, py}, {qx, qy}, {2 * ox - px, py}, {2 * ox - qx, qy}})
        d.Dots({{p.first, p.second}}, 3);
}

// An elliptic and a circular cylinder with two points of contact: the line
// is two ellipses seen edge-on as the diagonals.
void Cylinders7(const AnswerBox& box) {
    const double cx = box.X(105), cy = box.Y(42), e = 24, h = box.Y(-30);
    const double l = box.X(60), r = box.X(150), top = box.Y(-66), bottom = box.Y(5);
    Select(Visible);
    Select(ColorBrush(White));
    d.Rectangle({box.X(35), cy - e}, {box.X(175), cy + e});
    ArcDeg(d, {cx, cy}, 45, e, 0, 0);
    d.Path({{box.X(35), cy - e}, {box.X(175), cy - e}, {box.X(175), cy + e}, {box.X(35), cy + e}, {box.X(35), cy - e}});
    d.Path({{l, h - e}, {l, top}, {r, top}, {r, h - e}, {l, h + e}, {l, bottom}, {r, bottom}, {r, h + e}, {l, h - e}});
    d.Path({{l, h - e}, {box.X(35), h - e}, {box.X(35), h + e}, {l, h + e}});
    d.Path({{r, h - e}, {box.X(175), h - e}, {box.X(175), h + e}, {r, h + e}});
    Select(Hidden);
    d.Path({{l, h - e}, {l, h + e}, {r, h + e}, {r, h - e}, {l, h - e}});
    Select(AxisPen);
    d.Line({cx, box.Y(-72)}, {cx, box.Y(73)});
    d.Line({box.X(25), h}, {box.X(185), h});
    d.Line({box.X(25), cy}, {box.X(185), cy});
    d.Dots(ThinPen(Black), ColorBrush(White), {{cx, cy - e}}, 3);
    d.Dots({{cx, cy + e}}, 3);
    d.Dots({{cx, h}}, 3);
    for (const auto& p : {std::pair{l, h - e}, {l, h + e}, {r, h - e}, {r, h + e}, {l, cy}, {r, cy}})
        d.Dots({{p.first, p.second}}, 2);
}

// A half torus and a vertical cylinder, by frontal level planes.  The
// radii are lengths in the unit of x, also where they lie along y.
void TorusCylinder7(const AnswerBox& box) {
    const double ox = box.X(105), oy = box.Y(15), n = box.Y(47);
    const double ro = 83, ri = 36, r = (ro - ri) / 2, m = (ro + ri) / 2;
    const double xc = box.X(110), yt = oy - ro - 4;
    const double yiL = oy - HalfChordAt(ri, xc - r - ox), yiR = oy - HalfChordAt(ri, xc + r - ox);
    const double yoL = oy - HalfChordAt(ro, xc - r - ox), yoR = oy - HalfChordAt(ro, xc + r - ox);
    // Four polylines of 101 points: the outer circle with the left and the
    // right line, the inner one likewise.
    std::array<Pt, 101> outerLeft, outerRight, innerLeft, innerRight;
    for (auto* line : {&outerLeft, &outerRight, &innerLeft, &innerRight}) (*line)[0] = {xc, oy - m};
    for (int j = 1; j <= 100; ++j) {
        const double y = n + r - j * r / 100;
        const Crossings planeOnTube = LineMeetsCircle({ox - m, n}, r, {0, y}, 0);
        const double x1 = planeOnTube.a.x, x2 = planeOnTube.b.x;
        const double rOut = ox - x1, rIn = ox - x2, cylinderLineOffset = (ox - m) - x1;
        const double xl = xc - cylinderLineOffset, xr = xc + cylinderLineOffset;
        outerLeft[j] = {xl, oy - HalfChordAt(rOut, xl - ox)};
        outerRight[j] = {xr, oy - HalfChordAt(rOut, xr - ox)};
        innerLeft[j] = {xl, oy - HalfChordAt(rIn, xl - ox)};
        innerRight[j] = {xr, oy - HalfChordAt(rIn, xr - ox)};
    }
    Select(Visible);
    ArcDeg(d, {ox, oy}, ro, ro, 0, 180);
    ArcDeg(d, {ox, oy}, ri, ri, 0, 180);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Rectangle({xc - r, yt}, {xc + r, oy});
    Select(Visible);
    ArcDeg(d, {ox - m, n}, r, r, 90, 270);
    ArcDeg(d, {ox + m, n}, r, r, -90, 90);
    d.Line({ox - m, n - r}, {ox + m, n - r});
    d.Line({ox - m, n + r}, {ox + m, n + r});
    d.Line({ox - m - r, oy}, {ox - m + r, oy});
    d.Line({ox + m - r, oy}, {ox + m + r, oy});
    WholeCircle(d, {xc, n}, r);
    d.Path({{xc - r, yoL}, {xc - r, yt}, {xc + r, yt}, {xc + r, yoR}});
    d.Path({{xc - r, yiL}, {xc - r, oy}, {xc + r, oy}, {xc + r, yiR}});
    for (const auto* line : {&outerLeft, &outerRight, &innerLeft, &innerRight}) d.Path(*line);
    Select(Hidden);
    ArcDeg(d, {ox, oy}, ro, ro, 0, 180);
    ArcDeg(d, {ox, oy}, ri, ri, 0, 180);
    ArcDeg(d, {ox - m, n}, r, r, -90, 90);
    ArcDeg(d, {ox + m, n}, r, r, 90, 270);
    d.Line({xc - r, yiL}, {xc - r, yoL});
    d.Line({xc + r, yiR}, {xc + r, yoR});
    Select(AxisPen);
    d.Line({ox - ro - 5, n}, {ox + ro + 5, n});
    d.Line({ox - m, n + r + 3}, {ox - m, oy});
    d.Line({ox + m, n + r + 3}, {ox + m, oy});
    ArcDeg(d, {ox, oy}, m, m, 0, 180);
    d.Line({xc, n + r + 3}, {xc, yt});
    Select(ThinPen(Black));
    for (const auto& p : {std::pair{xc - r, yoL}, {xc + r, yoR}, {xc - r, yiL}, {xc + r, yiR}})
        d.Dots({{p.first, p.second}}, 2);
    d.Dots({{xc, n - r}}, 2.5);
    d.Dots({{xc, n + r}}, 2.5);
    d.Dots({{xc, oy - m}}, 2.5);
}

// An oblique cone and a vertical elliptic cylinder, by planes through the
// cone's apex.
void ConeCylinder7(const AnswerBox& box) {
    const double b = box.Y(-13), n = box.Y(32), cx = box.X(100), q = 39;
    const double sx = box.X(40), sy = box.Y(-73);
    const double ex = box.X(110), ea = 40, eb = 32;
    const Crossings contactsT = EllipseTangentsFromPoint({cx, n}, q, 39, {sx, n});
    double t1x = contactsT.a.x, t1y = contactsT.a.y, t2x = contactsT.b.x, t2y = contactsT.b.y;
    if (t2y < t1y) {
        std::swap(t1x, t2x);
        std::swap(t1y, t2y);
    }
    const double k = Slope({sx, sy}, {box.X(139), b});
    const double eX = box.X(71), eY = sy + k * (eX - sx);
    const Crossings pointG = EllipseMeetsCircle({ex, n}, ea, eb, cx, q);
    const double gx = pointG.a.x, gy = pointG.a.y;
    const Crossings contactH = EllipseTangentsFromPoint({ex, n}, ea, eb, {sx, n});
    const double hx = contactH.a.y < contactH.b.y ? contactH.a.x : contactH.b.x,
                 hy = std::fmin(contactH.a.y, contactH.b.y);
    // The generatrix through the base point of the plane through S and
    // (px, py): its far crossing with the base circle.
    auto farBase = [&](double px, double py) {
        return LineMeetsCircle({cx, n}, q, {sx, n}, Slope({sx, n}, {px, py})).b;
    };
    auto raise = [&](double x, double baseX) { return sy + (x - sx) * (b - sy) / (baseX - sx); };
    const Pt kPoint = farBase(hx, hy);
    const double kx = kPoint.x, ky = kPoint.y;
    const double h2y = raise(hx, kx);
    // The line's two branches from H, one to E and one to G.
    std::array<Pt, 101> branchToE, branchToG;
    branchToE[0] = {hx, h2y};
    branchToG[0] = {hx, h2y};
    for (int j = 1; j <= 99; ++j) {
        const double py = hy + j * (n - hy) / 100;
        const double baseX = farBase(hx, py).x;
        const Crossings frontPlaneOnEllipse = LineMeetsEllipse({ex, n}, ea, eb, {sx, n}, Slope({sx, n}, {hx, py}));
        branchToE[j] = {frontPlaneOnEllipse.b.x, raise(frontPlaneOnEllipse.b.x, baseX)};
        const double py2 = ky + j * (gy - ky) / 100;
        const double baseX2 = farBase(kx, py2).x;
        const Crossings backPlaneOnEllipse = LineMeetsEllipse({ex, n}, ea, eb, {sx, n}, Slope({sx, n}, {kx, py2}));
        branchToG[j] = {backPlaneOnEllipse.a.x, raise(backPlaneOnEllipse.a.x, baseX2)};
    }
    branchToE[100] = {eX, eY};
    branchToG[100] = {gx, b};

    Select(Visible);
    WholeCircle(d, {cx, n}, q);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    FilledPolygon(d, {sx, n, t1x, t1y, t2x, t2y});
    FilledEllipse(d, {ex, n}, ea, eb);
    Select(Visible);
    ArcDeg(d, {ex, n}, ea, eb, 0, 0);
    d.Path({{eX, eY},
            {sx, sy},
            {box.X(61), b},
            {box.X(149), b},
            {box.X(149), box.Y(-65)},
            {box.X(71), box.Y(-65)},
            {eX, eY}});
    d.Line({sx, n}, {t1x, t1y});
    d.Line({sx, n}, {t2x, t2y});
    d.Path(branchToE);
    d.Path(branchToG);
    Select(Hidden);
    d.Line({eX, eY}, {box.X(139), b});
    d.Line({eX, eY}, {box.X(71), b});
    WholeCircle(d, {cx, n}, q);
    Select(AxisPen);
    d.Line({box.X(30), n}, {box.X(159), n});
    d.Line({sx, sy}, {cx, b});
    d.Line({ex, sy}, {ex, n + 42});
    d.Line({cx, n - 39}, {cx, n + 39});
    Select(ThinPen(Black));
    d.Dots({{eX, eY}}, 2);
    d.Dots({{gx, gy}}, 2);
    d.Dots({{box.X(71), n}}, 2);
    d.Dots({{gx, 2 * n - gy}}, 2);
    d.Dots({{gx, b}}, 2);
}

// Two surfaces whose line of intersection falls into two plane curves,
// drawn as the segments through the crossings of their outlines.
void TwoConics7(const AnswerBox& box) {
    const double ox = box.X(105), oy = box.mid, k = std::tan(Radians(60));
    const Crossings chordD = LineMeetsCircle({ox, oy}, 70, {box.X(125), oy}, k);
    const double d1x = chordD.a.x, d1y = chordD.a.y, d2x = chordD.b.x, d2y = chordD.b.y;
    const double qx = (d1x + d2x) / 2, qy = (d1y + d2y) / 2;
    const double a = 70, b = 30;
    // The tilted ellipse point by point, drawn through its points.
    std::array<Pt, 401> outline{};
    EllipsePoints(qx, qy, 65, 39.5, k, 200, outline.data());
    std::array<Pt, 401> outlinePixels{};
    for (std::size_t i = 0; i < outline.size(); ++i) outlinePixels[i] = outline[i];
    const Pt i1 = outline[78], i2 = outline[310], i3 = outline[142], i4 = outline[344];
    const Pt pointZ = Meet(i1, Slope(i1, i2), i3, Slope(i3, i4));
    const Crossings chordZ = LineMeetsCircle({ox, oy}, a, pointZ, k);
    const double z1x = chordZ.a.x, z1y = chordZ.a.y, z2x = chordZ.b.x, z2y = chordZ.b.y;

    Select(Visible);
    d.Path(outlinePixels);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    FilledEllipse(d, {ox, oy}, a, b);
    Select(Hidden);
    d.Path(outlinePixels);
    ArcDeg(d, {ox, oy}, a, b, 0, 0);
    Select(Visible);
    d.Arc({ox, oy}, a, b, i3, i1);
    d.Arc({ox, oy}, a, b, i4, i2);
    d.Line(i1, i2);
    d.Line(i3, i4);
    Select(AxisPen);
    d.Line({d1x, d1y}, {d2x, d2y});
    d.Line({box.X(25), oy}, {box.X(185), oy});
    Select(ThinPen(Red));
    WholeCircle(d, {ox, oy}, a);
    d.Line({z1x, z1y}, {z2x, z2y});
    Select(ThinPen(Black));
    d.Dots({i1, i2, i3, i4}, 3);
}

// ------------------------------------------------------------ question 8

// A cone and a quarter torus, by eccentric spheres.
void ConeTorus8(const AnswerBox& box) {
    const double vx = box.X(100), vy = box.Y(-80), tX = box.X(200), tY = box.Y(80);
    const double k = Slope({vx, vy}, {box.X(175), box.Y(80)});
    const double ro = 140, ri = 40, rm = 90;
    const Crossings outerA = LineMeetsCircle({tX, tY}, ro, {vx, vy}, k);
    const double ax = outerA.a.x, ay = outerA.a.y;
    const Crossings innerB = LineMeetsCircle({tX, tY}, ri, {vx, vy}, k);
    const double bx = innerB.a.x, by = innerB.a.y;
    const Crossings outerC = PointsAlong({tX, tY}, Slope({tX, tY}, {bx, by}), ro);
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
        const double sigma = Slope({tX, tY}, {qx, qy});
        const Crossings centreD = PointsAlong({tX, tY}, sigma, rm);
        w.dx = centreD.a.x;
        w.dy = centreD.a.y;
        const Crossings outerEndE = PointsAlong({tX, tY}, sigma, ro);
        w.ex = outerEndE.a.x;
        w.ey = outerEndE.a.y;
        w.kx = vx;
        w.ky = w.dy - (vx - w.dx) / sigma;
        w.rho = Distance({w.kx, w.ky}, {w.ex, w.ey});
        const Crossings sphereOnConeG = LineMeetsCircle({w.kx, w.ky}, w.rho, {vx, vy}, k);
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
    std::array<Pt, last + 2> curve;
    curve[0] = {ax, ay};
    for (int j = 1; j <= 1299; ++j) {
        const Meridian w = meridian(0.001 * j);
        if (j <= last) curve[j] = {w.px, w.py};
    }
    curve[last + 1] = {bx, by};
    const Meridian example = meridian(0.38);

    Select(Visible);
    d.Path({{ax, ay}, {vx, vy}, {box.X(25), box.Y(80)}, {box.X(175), box.Y(80)}, {bx, by}});
    d.Arc({tX, tY}, ro, ro, {tX, tY - ro}, {ax, ay});
    d.Arc({tX, tY}, ri, ri, {tX, tY - ri}, {bx, by});
    d.Line({tX, tY - ri}, {tX, tY - ro});
    d.Path(curve);
    Select(Hidden);
    d.Line({ax, ay}, {bx, by});
    d.Arc({tX, tY}, ro, ro, {ax, ay}, {tX - ro, tY});
    d.Arc({tX, tY}, ri, ri, {bx, by}, {tX - ri, tY});
    Select(AxisPen);
    d.Line({vx, box.Y(-85)}, {vx, box.Y(85)});
    d.Arc({tX, tY}, rm, rm, {tX, tY - rm}, {tX - rm, tY});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Line({tX, tY}, {example.ex, example.ey});
    d.Line({example.dx, example.dy}, {example.kx, example.ky});
    const double thirtyDegreeSlope = std::tan(Radians(30));
    d.Arc({example.kx, example.ky}, example.rho + 0.5, thirtyDegreeSlope, thirtyDegreeSlope, FirstToSecond);
    d.Line({example.gx, example.gy}, {2 * vx - example.gx, example.gy});
    d.Dots({{example.kx, example.ky}}, 2);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    d.Line({tX - 7, tY}, {tX + 7, tY});
    d.Line({tX, tY - 7}, {tX, tY + 7});
    d.Dots({{ax, ay}}, 3);
    d.Dots({{bx, by}}, 3);
    d.Dots({{example.px, example.py}}, 3);
}

// A vertical and a horizontal cylinder in three views, by frontal level
// planes.  The horizontal cylinder's radius is a length in the unit of x.
void Cylinders8(const AnswerBox& box) {
    const double x0 = box.X(90), verticalRadius = 45, n = box.Y(42), r = verticalRadius / 2, h = box.Y(-48.5);
    const double x2 = box.X(135) + r + 45;
    const Crossings contourEntries = LineMeetsCircle({x0, n}, verticalRadius, {0, n + r}, 0);
    const double entryLeftX = contourEntries.a.x, entryRightX = contourEntries.b.x;
    // The frontal plane y = N + r + u: its two points on each line of the
    // vertical cylinder, at the heights the side view gives.
    // The line's four arcs in the front view of one half of the vertical
    // cylinder: on its left line below and above the axis, on its right
    // line below and above it.
    using Arcs = std::array<std::array<Pt, 51>, 4>;
    auto plane = [&](double u, int i, Arcs& arcs) {
        const Crossings planeTrace = LineMeetsCircle({x0, n}, verticalRadius, {0, n + r + u}, 0);
        const double xp = planeTrace.a.x, hh = HalfChordAt(r, u);
        arcs[0][i] = {xp, h + hh};
        arcs[1][i] = {xp, h - hh};
        arcs[2][i] = {2 * x0 - xp, h + hh};
        arcs[3][i] = {2 * x0 - xp, h - hh};
    };
    // The front half and the back half.
    Arcs front, back;
    front[0][0] = {entryLeftX, h + r};
    front[1][0] = {entryLeftX, h - r};
    front[2][0] = {entryRightX, h + r};
    front[3][0] = {entryRightX, h - r};
    for (int j = 1; j <= 49; ++j) plane(j * r / 50, j, front);
    for (auto& arc : front) arc[50] = {x0, h};
    for (int a = 0; a < 2; ++a) back[a][0] = {box.X(45), h};
    for (int a = 2; a < 4; ++a) back[a][0] = {box.X(135), h};
    for (int j = 1; j <= 49; ++j) plane(-r + j * r / 50, j, back);
    back[0][50] = {entryLeftX, h + r};
    back[1][50] = {entryLeftX, h - r};
    back[2][50] = {entryRightX, h + r};
    back[3][50] = {entryRightX, h - r};
    const Crossings exampleTrace = LineMeetsCircle({x0, n}, verticalRadius, {0, n + 1.7 * r}, 0);
    const double exampleX = exampleTrace.b.x, exampleY = h + std::sqrt(0.51) * r;

    Select(Visible);
    WholeCircle(d, {x0, n}, verticalRadius);
    d.Path({{box.X(45), h - r}, {box.X(45), box.Y(-87)}, {box.X(135), box.Y(-87)}, {box.X(135), h - r}});
    d.Path({{box.X(45), h + r}, {box.X(45), box.Y(-10)}, {box.X(135), box.Y(-10)}, {box.X(135), h + r}});
    d.Path({{box.X(25), n},
            {box.X(155), n},
            {box.X(155), n + verticalRadius},
            {box.X(25), n + verticalRadius},
            {box.X(25), n}});
    d.Path({{entryLeftX, h - r}, {box.X(25), h - r}, {box.X(25), h + r}, {entryLeftX, h + r}});
    d.Path({{entryRightX, h - r}, {box.X(155), h - r}, {box.X(155), h + r}, {entryRightX, h + r}});
    WholeCircle(d, {x2, h}, r + 0.5);
    for (const auto& arc : front) d.Path(arc);
    Select(Hidden);
    d.Line({entryLeftX, h - r}, {entryRightX, h - r});
    d.Line({entryLeftX, h + r}, {entryRightX, h + r});
    for (const auto& arc : back) d.Path(arc);
    d.Dots(ThinPen(White), ColorBrush(White), {{box.X(45), h}}, 4);
    d.Dots({{box.X(135), h}}, 4);
    Select(AxisPen);
    d.Line({box.X(15), h}, {x2 + r + 10, h});
    d.Line({x0, box.Y(-90)}, {x0, n + verticalRadius + 5});
    d.Line({box.X(15), n + r}, {box.X(165), n + r});
    d.Line({x2, h - r - 8}, {x2, h + r + 8});
    Select(ThinPen(Red));
    d.Path({{box.X(25), n + 1.7 * r},
            {x2 + 0.7 * r, n + 1.7 * r},
            {x2 + 0.7 * r, exampleY},
            {exampleX, exampleY},
            {exampleX, n + 1.7 * r}});
    Select(ThinPen(Black));
    const Crossings diagonalEnds = PointsAlong({x2, n + r}, 1, r + 15);
    d.Line({diagonalEnds.a.x, diagonalEnds.a.y}, {diagonalEnds.b.x, diagonalEnds.b.y});
    d.Dots({{x0, n + verticalRadius}}, 3);
    d.Dots({{x0, h}}, 3);
    d.Dots({{exampleX, exampleY}}, 2);
}

// An oblique cylinder and an ellipsoid of revolution: the wrong answer,
// built with auxiliary oblique cylinders.
void CylinderEllipsoid8(const AnswerBox& box) {
    const double n = box.Y(50), ux = box.X(45), uy = box.Y(-75), wx = box.X(145), wy = box.mid;
    const double ea = 35, eb = 25;
    const double k = Slope({ux, uy}, {wx, wy});
    const double sx = box.X(115), sy = box.Y(-45), a = 30, bb = 40;
    const Crossings contourPQ = LineMeetsEllipse({sx, sy}, a, bb, {ux + ea, uy}, k);
    const double px = contourPQ.a.x, py = contourPQ.a.y, qx = contourPQ.b.x, qy = contourPQ.b.y;
    const Crossings backContourR = LineMeetsCircle({sx, n}, a, {0, n - eb}, 0);
    const double rx = backContourR.a.x, ry = n - eb;
    // At level z: the ellipsoid's section circle, moved along the
    // generatrices down to the lower base, cuts the base ellipse in Nz
    // behind the axis; the generatrix through Nz meets level z at x.
    auto halfWidth = [&](double z) {
        const Crossings sectionAtZ = LineMeetsEllipse({sx, sy}, a, bb, {sx, z}, 0);
        return std::fabs(sectionAtZ.b.x - sectionAtZ.a.x) / 2;
    };
    double lastNx = wx, lastNy = n;
    // The point N on the base, or the last one found where the moved
    // circle misses the base.
    auto backPoint = [&](double cx, double w) {
        const Crossings movedCircleOnBase = EllipseMeetsCircle({wx, n}, ea, eb, cx, w);
        if (movedCircleOnBase.count > 0) {
            lastNx = movedCircleOnBase.a.x;
            lastNy = movedCircleOnBase.a.y;
        }
        return Pt{lastNx, lastNy};
    };
    const double levelStep = (qy - py) / 200;
    // The line from P to Q in the front view, and the first 115 of its
    // points in the plan (the base's level n) and mirrored about it.
    std::array<Pt, 229> frontLine;
    std::array<Pt, 115> planLine, planMirror;
    frontLine[0] = {px, py};
    planLine[0] = {px, n};
    planMirror[0] = {px, n};
    double lastLevelX = px;
    for (int j = 1; j <= 227; ++j) {
        const double z = py + j * levelStep, w = halfWidth(z);
        const Pt nOnBase = backPoint(sx + (wy - z) / k, w);
        const double nx = nOnBase.x, ny = nOnBase.y;
        const double x = nx + (z - wy) / k;
        frontLine[j] = {x, z};
        if (j <= 114) {
            planLine[j] = {x, ny};
            planMirror[j] = {x, 2 * n - ny};
        }
        lastLevelX = x;
    }
    frontLine[228] = {qx, qy};
    const double z = py + 10, w = halfWidth(z);
    const double e2x = sx + w, e1x = sx - w, e2px = e2x + (wy - z) / k;
    const Pt exampleN = backPoint(e2px - w, w);
    const double exampleNX = exampleN.x, exampleNY = exampleN.y;
    const double gTop = exampleNX + (uy - wy) / k, xe = exampleNX + (z - wy) / k - 1;
    const double sigma = Slope({sx, n}, {rx, ry});

    Select(Visible);
    ArcDeg(d, {sx, sy}, a, bb, 0, 0);
    d.Line({ux, n - eb}, {wx, n - eb});
    d.Line({ux, n + eb}, {wx, n + eb});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    FilledPolygon(d, {ux - ea, uy, ux + ea, uy, wx + ea, wy, wx - ea, wy});
    d.Dots({{sx, n}}, a);
    Select(Visible);
    ArcDeg(d, {ux, n}, ea, eb, 0, 0);
    d.Arc({wx, n}, ea, eb, UprightSlope, UprightSlope, SecondToFirst);
    d.Path({{px, py}, {ux + ea, uy}, {ux - ea, uy}, {wx - ea, wy}, {wx + ea, wy}, {qx, qy}});
    d.Arc({sx, n}, a + 1, -sigma, sigma, SecondToSecond);
    d.Path(frontLine);
    d.Path(planLine);
    d.Path(planMirror);
    Select(Hidden);
    d.Arc({wx, n}, ea, eb, UprightSlope, UprightSlope, FirstToSecond);
    ArcDeg(d, {sx, sy}, a, bb, 0, 0);
    d.Line({px, py}, {qx, qy});
    d.Line({ux, n - eb}, {wx, n - eb});
    d.Line({ux, n + eb}, {wx, n + eb});
    d.Arc({sx, n}, a, sigma, -sigma, SecondToSecond);
    d.Arc({lastLevelX, n}, eb, UprightSlope, UprightSlope, FirstToSecond);
    Select(AxisPen);
    d.Line({sx - a - 5, sy}, {sx + a + 5, sy});
    d.Line({sx, sy - 45}, {sx, sy + 45});
    d.Line({box.X(5), n}, {box.X(185), n});
    d.Line({sx, n - 35}, {sx, n + 35});
    d.Line({ux, uy}, {wx, wy});
    Select(ThinPen(Red));
    d.Line({e2x, z}, {e1x, z});
    d.Path({{e2x, z}, {e2px, wy}, {e2px, n}});
    WholeCircle(d, {e2px - w, n}, w);
    // N's level drawn at the row nearest to it.
    const View onLevelOfN = MovedOnScreen(d, ToNearestRow);
    LineBetweenViews(onLevelOfN, {exampleNX, exampleNY}, d, {exampleNX, wy});
    d.PathTo(Pt{gTop, uy});
    LineBetweenViews(d, {xe, z}, onLevelOfN, {xe, exampleNY});
    onLevelOfN.Line(Pt{gTop, exampleNY}, Pt{exampleNX, exampleNY});
    Select(ThinPen(Black));
    d.Line({box.X(5), wy}, {box.X(245), wy});
    d.Dots({{px, py}}, 2.4);
    d.Dots({{qx, qy}}, 2.4);
    d.Dots({{xe, z}}, 2.4);
    onLevelOfN.Dot(Pt{xe, exampleNY}, 2.4);
}

// A surface of revolution and a sphere, by horizontal level planes.  The
// centres of the contour arcs stand 110 units (in the unit of y) off the
// axis.
void RevolutionSphere8(const AnswerBox& box) {
    const double ax = box.X(110), mc = box.Y(18), top = box.Y(-88), bottom = box.Y(-8), n = box.Y(45);
    const double rc = 158, rcx = ax - 110, lcx = ax + 110;
    const double kx = ax + 22, ky = box.Y(-50), s = 35;
    // The right contour's x at level y.
    auto contour = [&](double y) {
        const Crossings rightContour = LineMeetsCircle({rcx, mc}, rc, {0, y}, 0);
        return rightContour.b.x;
    };
    const double at = contour(top), ab = contour(bottom);
    const double t = at - ax, b = ab - ax;
    const Crossings contourOnSphereP = CircleMeetsCircle({rcx, mc}, rc, {kx, ky}, s);
    double p1x = contourOnSphereP.a.x, p1y = contourOnSphereP.a.y, p2x = contourOnSphereP.b.x,
           p2y = contourOnSphereP.b.y;
    if (p2x < p1x) {
        std::swap(p1x, p2x);
        std::swap(p1y, p2y);
    }
    const Crossings pointsY = CircleMeetsCircle({ax, n}, b, {kx, n}, s);
    const double y1x = pointsY.a.x, y1y = pointsY.a.y, y2x = pointsY.b.x, y2y = pointsY.b.y;
    const double re = contour(ky) - ax;
    const Crossings pointY5 = CircleMeetsCircle({ax, n}, re, {kx, n}, s);
    const double y5x = pointY5.a.x, y5y = pointY5.a.y;
    // The level z: the circles of the two surfaces in the top view cross
    // at the point of the line.
    struct Level {
        double r1, r2, x, yPlus, yMinus;
    };
    auto level = [&](double z) {
        Level v{};
        v.r1 = contour(z) - ax;
        const Crossings sphereSection = LineMeetsCircle({kx, ky}, s, {0, z}, 0);
        v.r2 = sphereSection.b.x - kx;
        const Crossings levelCircles = CircleMeetsCircle({ax, n}, v.r1, {kx, n}, v.r2);
        v.x = levelCircles.a.x;
        v.yPlus = levelCircles.a.y;
        v.yMinus = levelCircles.b.y;
        return v;
    };
    const double levelStep = (p2y - p1y) / 200;
    // The line from P1 to P2 in the front view, and in the top view its
    // halves on either side of the centre line n.
    std::array<Pt, 201> frontLine, topPlus, topMinus;
    frontLine[0] = {p1x, p1y};
    topPlus[0] = {p1x, n};
    topMinus[0] = {p1x, n};
    for (int j = 1; j <= 199; ++j) {
        const double z = p1y + j * levelStep;
        const Level v = level(z);
        frontLine[j] = {v.x, z};
        topPlus[j] = {v.x, v.yPlus};
        topMinus[j] = {v.x, v.yMinus};
    }
    frontLine[200] = {p2x, p2y};
    topPlus[200] = {p2x, n};
    topMinus[200] = {p2x, n};
    const double ez = p1y + 8;
    const Level example = level(ez);

    Select(Visible);
    d.Arc({rcx, mc}, rc, rc, {ab, bottom}, {at, top});
    d.Dots(ThinPen(White), ColorBrush(White), {{kx, ky}}, s);
    Select(Visible);
    d.Arc({lcx, mc}, rc, rc, {2 * ax - at, top}, {2 * ax - ab, bottom});
    d.Line({2 * ax - at, top}, {at, top});
    d.Line({2 * ax - ab, bottom}, {ab, bottom});
    d.Arc({ax, n}, b, b, {y2x, y2y}, {y1x, y1y});
    d.Arc({kx, ky}, s, s, {p2x, p2y}, {p1x, p1y});
    d.Arc({kx, n}, s + 0.5, s + 0.5, {y5x, y5y}, {y5x, 2 * n - y5y});
    // The top view is visible up to its point 105.
    d.Path(frontLine);
    d.Path(topPlus.data(), 106);
    d.Path(topMinus.data(), 106);
    WholeCircle(d, {ax, n}, t);
    Select(Hidden);
    d.Arc({rcx, mc}, rc, rc, {ab, bottom}, {at, top});
    d.Arc({kx, ky}, s, s, {p1x, p1y}, {p2x, p2y});
    d.Arc({ax, n}, b, b, {y1x, y1y}, {y2x, y2y});
    d.Arc({kx, n}, s, s, {y5x, 2 * n - y5y}, {y5x, y5y});
    d.Path(&topPlus[105], 96);
    d.Path(&topMinus[105], 96);
    Select(AxisPen);
    d.Line({ax, box.Y(-91)}, {ax, n + b + 8});
    d.Line({ab + 20, n}, {2 * ax - ab - 10, n});
    d.Line({kx - s - 5, ky}, {kx + s + 5, ky});
    d.Line({kx, ky - s - 5}, {kx, n + s + 15});
    Select(ThinPen(Red));
    d.Line({kx + example.r2, ez}, {ax - example.r1, ez});
    WholeCircle(d, {ax, n}, example.r1);
    WholeCircle(d, {kx, n}, example.r2);
    d.Line({example.x, example.yMinus}, {example.x, ez});
    Select(ThinPen(Black));
    for (const auto& p :
         {std::pair{p1x, p1y}, {p2x, p2y}, {p1x, n}, {p2x, n}, {example.x, ez}, {example.x, example.yMinus}})
        d.Dots({{p.first, p.second}}, 2.5);
}

}  // namespace

void surfaces_meet_quiz::DrawQuestion7(int k) {
    if (k < 1 || k > 6) return;
    const AnswerBox box = {AnswerLayout().board6.left[k], AnswerLayout().board6.midY[k]};
    switch (k) {
    case 1: TwoCones7(box); break;
    case 2: ConeEllipsoid7(box); break;
    case 3: Cylinders7(box); break;
    case 4: TorusCylinder7(box); break;
    case 5: ConeCylinder7(box); break;
    default: TwoConics7(box); break;
    }
}

void surfaces_meet_quiz::DrawQuestion8(int k) {
    if (k < 1 || k > 4) return;
    const AnswerBox box = {AnswerLayout().board4.left[k], AnswerLayout().board4.midY[k]};
    switch (k) {
    case 1: ConeTorus8(box); break;
    case 2: Cylinders8(box); break;
    case 3: CylinderEllipsoid8(box); break;
    default: RevolutionSphere8(box); break;
    }
}
