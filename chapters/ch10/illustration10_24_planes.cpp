// Exercise 10.24, questions 3 and 4: which pairs of surfaces meet in plane
// curves?  Four small drawings in two views on each page, drawing k in
// answer box k wherever the layout has put that box: its front view above
// and its top view below the box's middle, on common vertical axes.
// Question 3 shows the surfaces only, question 4 also their lines of
// intersection, built in the drawing.
//
// Visibility comes from the painting order: an outline is drawn solid, a
// nearer body is then painted white over it, and the covered outline is
// drawn once more dashed, which shows only where the solid line is gone.
#include "chapters/ch10/illustration10_24.h"

#include <array>

using namespace surfaces_meet_quiz;

namespace {

// The drawings' points are free design points, scaled when drawn.
const View d(DesignUnits);


// ------------------------------------------------------------ question 3

// A horizontal cylinder crossing a spherical segment.
void Segment3(const AnswerBox& box) {
    // The chord lies 28 above the sphere's centre, so its half-length is the square root of 53² -
    // 28², exactly 45. The circle drawn at cy has radius 35 and its centre 35 above the chord, so
    // it just touches the flat face.
    const double x = box.X(120), cy = box.Y(-55), sy = box.Y(8), chord = box.Y(-20);
    const Crossings chordEnds = LineMeetsCircle({x, sy}, 53, {0, chord}, 0);
    const double p1x = chordEnds.a.x, p2x = chordEnds.b.x;
    Select(Visible);
    Select(ColorBrush(White));
    // Arcs run counter-clockwise on the page from the first point to the second. Going from the
    // right end to the left one keeps the cap above the chord; with the ends exchanged, the large
    // part below it would be drawn.
    d.Arc({x, sy}, 53, 53, {p2x, chord}, {p1x, chord});
    d.Line({p1x, chord}, {p2x, chord});
    d.Dots({{x, cy}}, 35);
    // The segment's circle in the top view takes its radius, 45, from the chord found above. This
    // relies on a being the left crossing, otherwise rb would be negative.
    const double by = box.Y(40), rb = x - p1x;
    WholeCircle(d, {x, by}, rb);
    // The white rectangle wipes out the middle of the solid circle, which the dashed circle then
    // restores as a hidden line. The order solid, white, dashed must stay.
    d.Rectangle({x - 35, box.Y(-10)}, {x + 35, box.Y(90)});
    Select(Hidden);
    WholeCircle(d, {x, by}, rb);
    Select(AxisPen);
    d.Line({x, box.Y(-92)}, {x, box.Y(92)});
    d.Line({x - 45, cy}, {x + 45, cy});
    d.Line({x - rb - 10, by}, {x + rb + 10, by});
}

// A right circular cone and an oblique elliptic cone with a common apex.
void Cones3(const AnswerBox& box) {
    const double x = box.X(90), e = box.X(150), sy = box.Y(-90), base = box.Y(-10), ty0 = box.Y(45);
    // In the top view the common apex is 60 from the ellipse's centre, beyond its semi-axis of 52,
    // so two tangents exist. They touch the ellipse about 45 left of its centre and 22 above and
    // below it, and are the outline generatrices of the oblique cone.
    const Crossings contactsT = EllipseTangentsFromPoint({e, ty0}, 52, 45, {x, ty0});
    double t1x = contactsT.a.x, t1y = contactsT.a.y, t2x = contactsT.b.x, t2y = contactsT.b.y;
    if (t2y < t1y) {
        std::swap(t1x, t2x);
        std::swap(t1y, t2y);
    }
    Select(Visible);
    // From 50 to -50 degrees counter-clockwise is the long way round the left side. The circle and
    // the ellipse cross at about 52 degrees as seen from the circle's centre and 132 from the
    // ellipse's, so each solid arc ends close to the crossing and the dashed arcs below take over
    // inside the other base.
    ArcDeg(d, {x, ty0}, 45, 45, 50, -50);
    d.Line({x - 45, base}, {x, sy});
    d.Line({x - 45, base}, {e + 52, base});
    ArcDeg(d, {e, ty0}, 52, 45, 226, 134);
    d.Line({x, sy}, {e + 52, base});
    d.Dots(ThinPen(Black), ColorBrush(Black), {{x, ty0}}, 1.8);
    Select(Hidden);
    d.Line({x, sy}, {x + 45, base});
    d.Line({x, sy}, {e - 52, base});
    ArcDeg(d, {e, ty0}, 52, 45, 135, 225);
    ArcDeg(d, {x, ty0}, 45, 45, -45, 45);
    d.Line({x, ty0}, {t1x, t1y});
    d.Line({x, ty0}, {t2x, t2y});
    Select(AxisPen);
    d.Line({x - 55, ty0}, {e + 62, ty0});
    d.Line({x, sy}, {x, ty0 + 47});
    d.Line({e, ty0 - 50}, {e, ty0 + 50});
    d.Line({x, sy}, {e, base});
}

// A circular and an elliptic cylinder with two points of contact.
void Cylinders3(const AnswerBox& box) {
    const double x = box.X(120), a = 52, h = box.Y(-40), top = box.Y(50);
    Select(Visible);
    Select(ColorBrush(White));
    // This is the front view of the upright cylinder; the next rectangle is the lying one in the
    // top view. The ellipse's semi-axis of 30 is half the height of that rectangle (20 to 80), so
    // the ellipse touches both long sides, and these are the two points of contact.
    d.Rectangle({x - a, box.Y(-85)}, {x + a, box.mid});
    d.Rectangle({box.X(48), box.Y(20)}, {box.X(192), box.Y(80)});
    FilledEllipse(d, {x, top}, a, 30);
    Select(Hidden);
    // Filled with white, this rectangle covers the upright cylinder's sides between -70 and -10,
    // so they are drawn again dashed straight after it.
    d.Rectangle({box.X(48), box.Y(-70)}, {box.X(192), box.Y(-10)});
    d.Line({x - a, box.Y(-70)}, {x - a, box.Y(-10)});
    d.Line({x + a - 1, box.Y(-70)}, {x + a - 1, box.Y(-10)});
    Select(Visible);
    // The lying cylinder is hidden only behind the upright one. These two open paths go over the
    // dashed outline with solid lines to the left of x - a and to the right of x + a.
    d.Path({{x - a, box.Y(-70)}, {box.X(48), box.Y(-70)}, {box.X(48), box.Y(-10)}, {x - a, box.Y(-10)}});
    d.Path({{x + a, box.Y(-70)}, {box.X(192), box.Y(-70)}, {box.X(192), box.Y(-10)}, {x + a, box.Y(-10)}});
    Select(AxisPen);
    d.Line({x, box.Y(-92)}, {x, box.Y(90)});
    d.Line({box.X(38), h}, {box.X(202), h});
    d.Line({box.X(38), top}, {box.X(202), top});
    // The contacts at 20 and 80 in the top view lie one behind the other in the front view, so a
    // single mark at the height of the axis stands for both there.
    d.Dots(ThinPen(Black), ColorBrush(White), {{x, box.Y(20)}}, 3);
    d.Dots({{x, box.Y(80)}}, 3);
    d.Dots({{x, h}}, 3);
}

// A half torus pierced by a vertical cylinder.
void Torus3(const AnswerBox& box) {
    const double xc = box.X(122.5), cy = box.Y(10), left = box.X(55), right = box.X(190), ty0 = box.Y(55);
    // The tube's centre line has radius 67.5, which gives an outer radius of 92.5 and an inner one
    // of 44.5. Both must stay larger than rc = 34, or the cylinder's sides would not reach the
    // arcs and the half chords would have no real value.
    const double rm = xc - left, ro = rm + 25, ri = rm - 23, rc = 34;
    // These are the heights at which the cylinder's sides cross the outer and inner arcs: about 86
    // and 29 above cy.
    const double yo = cy - HalfChordAt(ro, rc), yi = cy - HalfChordAt(ri, rc);
    Select(Visible);
    Select(ColorBrush(White));
    ArcDeg(d, {left, ty0}, 25, 25, 90, 270);
    ArcDeg(d, {right, ty0}, 25, 25, -90, 90);
    d.Line({left, ty0 - 25}, {right, ty0 - 25});
    d.Line({left, ty0 + 25}, {right, ty0 + 25});
    // The solid arcs stop at the cylinder's sides and leave a gap between them. The full dashed
    // half circles drawn later show in that gap, as do the dashed pieces of the sides between yi
    // and yo, where the cylinder is inside the torus.
    d.Arc({xc, cy}, ro, ro, {xc - rc, yo}, {xc - ro, cy});
    d.Arc({xc, cy}, ro, ro, {xc + ro, cy}, {xc + rc, yo});
    d.Arc({xc, cy}, ri, ri, {xc - rc, yi}, {xc - ri, cy});
    d.Arc({xc, cy}, ri, ri, {xc + ri, cy}, {xc + rc, yi});
    d.Line({left - 25, cy}, {left + 25, cy});
    d.Line({right - 25, cy}, {right + 25, cy});
    d.Path({{xc - rc, yo}, {xc - rc, box.Y(-87)}, {xc + rc, box.Y(-87)}, {xc + rc, yo}});
    d.Path({{xc - rc, yi}, {xc - rc, cy}, {xc + rc, cy}, {xc + rc, yi}});
    d.Dots({{xc, ty0}}, rc);
    Select(Hidden);
    d.Line({xc - rc, yi}, {xc - rc, yo});
    d.Line({xc + rc, yi}, {xc + rc, yo});
    ArcDeg(d, {xc, cy}, ri, ri, 0, 180);
    ArcDeg(d, {xc, cy}, ro, ro, 0, 180);
    ArcDeg(d, {left, ty0}, 25, 25, -90, 90);
    ArcDeg(d, {right, ty0}, 25, 25, 90, 270);
    Select(AxisPen);
    d.Line({left - 35, ty0}, {right + 40, ty0});
    d.Line({left, ty0 - 30}, {left, ty0 + 35});
    d.Line({right, ty0 - 30}, {right, ty0 + 35});
    ArcDeg(d, {xc, cy}, rm, rm, 0, 180);
    d.Line({xc, cy - 95}, {xc, ty0 + 39});
}

// ------------------------------------------------------------ question 4

// A cone and a cylinder whose axes cross, by concentric spheres.
void ConeCylinder4(const AnswerBox& box) {
    const double x = box.X(120), sy = box.Y(-90), base = box.Y(-9), ts = box.Y(45);
    // k is the slope of the cone's right generatrix, 81/47, with y growing downwards, and n is the
    // slope at right angles to it. The cylinder's axis runs along n, so the cylinder's circles
    // appear in the front view as straight lines of slope k.
    const double k = (base - sy) / 47, n = -1 / k;
    // The spheres' common centre is the point where the axes cross, three quarters of the way down
    // the cone's height. Spheres centred there cut both surfaces in circles, which is what the
    // construction depends on.
    const double ox = x, oy = sy / 4 + 3 * base / 4;
    const Pt footF = Meet({ox, oy}, n, {x, sy}, k);
    const double fx = footF.x, fy = footF.y;
    // The perpendicular from the centre to the generatrix, about 30.5, is the radius of the sphere
    // inscribed in the cone. A smaller sphere would not reach the cone, so this is the lower limit
    // of the radii.
    const double rMin = Distance({ox, oy}, {fx, fy});
    // The cylinder's contour lines are 25 to either side of its axis, so they meet the generatrix
    // 25 from the foot of the perpendicular. The first point is the upper one and the second the
    // lower one, and the branches below keep this order.
    const Crossings cylinderOnGeneratrix = LineMeetsCircle({fx, fy}, 25, {x, sy}, k);
    const double p1x = cylinderOnGeneratrix.a.x, p1y = cylinderOnGeneratrix.a.y, p2x = cylinderOnGeneratrix.b.x,
                 p2y = cylinderOnGeneratrix.b.y;
    const Crossings outwardP3 = PointsAlong({p1x, p1y}, n, 50);
    const double p3x = outwardP3.b.x, p3y = outwardP3.b.y;
    const Crossings outwardP4 = PointsAlong({p2x, p2y}, n, 50);
    const double p4x = outwardP4.b.x, p4y = outwardP4.b.y;
    const double xe = (p3x + p4x) / 2;
    // The largest sphere passes through both contour points, since they are equally far from the
    // foot: the root of 30.5² + 25² is about 39.4. The 50 steps down to rMin are therefore about
    // 0.18 each.
    const double rMax = Distance({ox, oy}, {p1x, p1y}), radiusStep = (rMax - rMin) / 50;
    // The inscribed sphere touches the cone along one circle, at height fy, so both branches end
    // in the same point there. It lies where that circle's level line meets the line of slope k
    // through the sphere's crossing with the cylinder's contour.
    const Crossings inscribedOnContour = LineMeetsCircle({ox, oy}, rMin, {p1x, p1y}, n);
    const double ex = PointAtY(inscribedOnContour.b, k, fy).x, ey = fy;
    const double eTop = ts - HalfChordAt(fx - x, ex - x);
    // Six polylines of 51 points: the two front branches, their top views
    // and the mirrors of those.
    std::array<Pt, 51> front1, front2, top1, top2, mirror1, mirror2;
    auto put = [](std::array<Pt, 51>& line, int m, double px, double py) { line[m] = {px, py}; };
    put(front1, 0, p1x, p1y);
    put(front2, 0, p2x, p2y);
    put(top1, 0, p1x, ts);
    put(mirror1, 0, p1x, ts);
    put(top2, 0, p2x, ts);
    put(mirror2, 0, p2x, ts);
    // Both ends are set directly and the loop fills only 1 to 49. At step 50 the sphere merely
    // touches the generatrix, and rounding would decide whether two crossings are found.
    for (int m = 1; m <= 49; ++m) {
        const double r = rMax - m * radiusStep;
        const Crossings sphereOnContour = LineMeetsCircle({ox, oy}, r, {p1x, p1y}, n);
        const double qx = sphereOnContour.b.x, qy = sphereOnContour.b.y;
        // The two crossings give the levels of the two circles that the sphere cuts from the cone,
        // the upper for the first branch and the lower for the second. The cylinder's circle, the
        // line of slope k through (qx, qy), is then met with each level.
        const Crossings sphereOnGeneratrix = LineMeetsCircle({ox, oy}, r, {x, sy}, k);
        const double ax = sphereOnGeneratrix.a.x, ay = sphereOnGeneratrix.a.y, bx = sphereOnGeneratrix.b.x,
                     by = sphereOnGeneratrix.b.y;
        const double ux = PointAtY({qx, qy}, k, ay).x, vx = PointAtY({qx, qy}, k, by).x;
        // A point's distance from the centre line in the top view is half a chord of the cone's
        // circle at that level: the radius is ax - x and the chord stands ux - x from the centre.
        // The mirrored polylines reflect it with 2 * ts - y.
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

    // The cylinder, of half width 25, covers the base circle of radius 47 to the right of this x,
    // the root of 47² - 25², about 39.8 from the axis. The solid arc goes round the left between
    // the two end points and the dashed one closes it.
    const double coveredSectorX = x + HalfChordAt(47, 25);
    Select(Visible);
    d.Path({{x, sy}, {x - 47, base}, {x + 47, base}, {p2x, p2y}});
    d.Line({x, sy}, {p1x, p1y});
    d.Arc({x, ts}, 47, 47, {coveredSectorX, ts - 25}, {coveredSectorX, ts + 25});
    d.Path({{p1x, p1y}, {p3x, p3y}, {p4x, p4y}, {p2x, p2y}});
    const double ea = (p4x - p3x) / 2;
    ArcDeg(d, {xe, ts}, ea, 25, 0, 0);
    // The cylinder's outlines in the top view stop at about the common end of the two branches,
    // which is some 11 right of the cone's axis and 24 from the centre line.
    d.Line({xe, ts - 24}, {box.X(132), ts - 24});
    d.Line({xe, ts + 25}, {box.X(132), ts + 25});
    d.Path(front1);
    d.Path(front2);
    d.Path(top1);
    d.Path(mirror1);
    // The second branch is on the underside of the cylinder, so from above it is dashed, while the
    // first, on the upper side, is solid. In the front view both are solid.
    Select(Hidden);
    d.Path(top2);
    d.Path(mirror2);
    d.Line({p1x, p1y}, {p2x, p2y});
    d.Arc({x, ts}, 47, 47, {coveredSectorX, ts + 25}, {coveredSectorX, ts - 25});
    Select(AxisPen);
    d.Line({x, sy}, {x, ts + 47});
    d.Line({x - 57, ts}, {x + 87, ts});
    d.Line({ox + (ox - fx) / 2, oy + (oy - fy) / 2}, {fx + 2.5 * (fx - ox), fy + 2.5 * (fy - oy)});
    d.Line({xe, ts - 30}, {xe, ts + 30});
    d.Dots(ThinPen(Black), ColorBrush(Black), {{x, ts}}, 2);
    d.Dots(ThinPen(Black), ColorBrush(White), {{ox, oy}}, 2);
    d.Dots({{p1x, p1y}}, 2.8);
    d.Dots({{p2x, p2y}}, 2.8);
    d.Dots({{p1x, ts}}, 2.8);
    d.Dots({{p2x, ts}}, 2.8);
}

// A hexagonal prism with a conical chamfer: its faces cut the cone in
// hyperbolas, drawn as circular arcs.
void Prism4(const AnswerBox& box) {
    const double x = box.X(120), hy = box.Y(35), top = box.Y(-60), bottom = box.Y(-30), tip = box.Y(-87);
    // Two circles of radius 60 whose centres are 60 apart meet at a corner of the hexagon
    // inscribed in either. The corner is 30 from the middle horizontally and a, about 52,
    // vertically; a is also the distance from the axis to a face.
    const Crossings hexagonCorner = CircleMeetsCircle({x - 60, hy}, 60, {x, hy}, 60);
    const double a = std::fabs(hexagonCorner.a.y - hy);
    const double k = -27.0 / 20;
    // The chamfer's cone has radius 60 at top and rises 27 for every 20 inwards. It reaches the
    // middle of a face, 60 - 52 = 8 further in, about 10.9 higher, and that is the summit of each
    // curve; on the prism's edges the curves come down to top.
    const double yv = top + (60 - a) * k;
    Select(Visible);
    Select(ColorBrush(White));
    d.Path({{x - 60, hy},
            {x - 30, hy - a},
            {x + 30, hy - a},
            {x + 60, hy},
            {x + 30, hy + a},
            {x - 30, hy + a},
            {x - 60, hy}});
    WholeCircle(d, {x, hy}, 40);
    d.Path({{x - 60, top}, {x - 60, bottom}, {x + 60, bottom}, {x + 60, top}});
    d.Line({x - 30, top}, {x - 30, bottom});
    d.Line({x + 30, top}, {x + 30, bottom});
    d.Path({{x - 60, top}, {x - 40, tip}, {x + 40, tip}, {x + 60, top}});
    // The side faces are seen foreshortened to a width of 30 and the front face at its full 60, so
    // the arcs have different radii although their summits are level. The right arc is the left
    // one mirrored about x.
    const CircleThrough leftArc = CircleThroughThreePoints({x - 60, top}, {x - 45, yv}, {x - 30, top});
    const double lx = leftArc.centre.x, ly = leftArc.centre.y, lr = leftArc.radius;
    ArcDeg(d, {lx, ly}, lr, lr, 0, 180);
    const CircleThrough middleArc = CircleThroughThreePoints({x - 30, top}, {x, yv}, {x + 30, top});
    const double fr = middleArc.radius, fy = middleArc.centre.y;
    d.Arc({x, fy}, fr, fr, {x + 30, top}, {x - 30, top});
    const double rx = 2 * x - lx;
    ArcDeg(d, {rx, ly}, lr, lr, 0, 180);
    Select(AxisPen);
    d.Line({x - 70, hy}, {x + 70, hy});
    d.Line({x, box.Y(-92)}, {x, hy + a + 7});
}

// A cone and a cylinder circumscribed about one sphere, with a side view:
// their line of intersection falls into two ellipses.
void Circumscribed4(const AnswerBox& box) {
    const double x = box.X(65), xp = x + 112, sy = box.Y(-92), base = box.Y(-22), ts = box.Y(38);
    const double k = -70.0 / 50;
    const double oy = 0.45 * sy + 0.55 * base;
    const Pt footF = Meet({x, oy}, -1 / k, {x, sy}, k);
    const double fx = footF.x, fy = footF.y, f2x = 2 * x - fx;
    // This is the radius of the sphere that touches the cone, about 22.4. The cylinder gets the
    // same radius and centre, and two surfaces circumscribed about one sphere meet in plane
    // curves.
    const double r = Distance({x, oy}, {fx, fy});
    // In the side view the cylinder's upper and lower contour lines cross the cone's generatrices
    // in four points. They are about 11.5 from xp on the upper line and 43.5 on the lower; the
    // right pair is the mirror image of the left.
    const Pt pointG1 = Meet({xp, sy}, k, {0, oy - r}, 0);
    const double g1x = pointG1.x, g1y = oy - r;
    const Pt pointG2 = Meet({xp, sy}, k, {0, oy + r}, 0);
    const double g2x = pointG2.x, g2y = oy + r;
    const double g3x = 2 * xp - g1x, g4x = 2 * xp - g2x;
    // Each ellipse is seen edge-on in the side view as a diagonal between opposite points. From
    // 11.5 and 43.5, its middle is 16 off the axis and its half extent along the cylinder is 27.5;
    // these give the centre and semi-axis in the top view, and the other semi-axis is r.
    const double ellipseOffset = (g1x + g4x) / 2 - xp, eb = (g3x - g2x) / 2;
    const double ellipse1Y = ts + ellipseOffset, ellipse2Y = ts - ellipseOffset;
    const double halfLength = 54;

    Select(Visible);
    WholeCircle(d, {x, ts}, 50);
    // A white pen as well as a white brush clears the cylinder's area from the cone's base circle
    // without leaving a border. The sides are then drawn in pieces, because between the two
    // ellipse centres they are dashed.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Rectangle({x - r, ts - halfLength}, {x + r, ts + halfLength});
    Select(Visible);
    d.Path({{x, sy}, {x - 50, base}, {x + 50, base}, {x, sy}});
    WholeCircle(d, {x, oy}, r);
    d.Line({x - r, ts - halfLength}, {x + r, ts - halfLength});
    d.Line({x - r, ts + halfLength}, {x + r, ts + halfLength});
    for (double side : {x - r, x + r}) {
        d.Line({side, ts - halfLength}, {side, ellipse2Y});
        d.Line({side, ellipse1Y}, {side, ts + halfLength});
    }
    d.Line({xp, sy}, {g1x, g1y});
    d.Path({{g2x, g2y}, {xp - 50, base}, {xp + 50, base}, {g4x, g2y}});
    d.Line({xp, sy}, {g3x, g1y});
    d.Line({xp - halfLength, g1y}, {xp - halfLength, g2y});
    d.Line({xp + halfLength, g1y}, {xp + halfLength, g2y});
    d.Line({xp - halfLength, g1y}, {g1x, g1y});
    d.Line({g3x, g1y}, {xp + halfLength, g1y});
    d.Line({xp - halfLength, g2y}, {g2x, g2y});
    d.Line({g4x, g2y}, {xp + halfLength, g2y});
    d.Line({g1x, g1y}, {g4x, g2y});
    d.Line({g2x, g2y}, {g3x, g1y});
    // From above, only the half of each ellipse on the upper side of the cylinder is visible. For
    // the first it is the upper half on the page, for the second the lower; the other halves are
    // dashed.
    ArcDeg(d, {x, ellipse1Y}, r, eb, 0, 180);
    ArcDeg(d, {x, ellipse2Y}, r, eb, 180, 360);
    Select(Hidden);
    ArcDeg(d, {x, ellipse1Y}, r, eb, 180, 360);
    ArcDeg(d, {x, ellipse2Y}, r, eb, 0, 180);
    d.Line({x - r, ellipse2Y}, {x - r, ellipse1Y});
    d.Line({x + r, ellipse2Y}, {x + r, ellipse1Y});
    d.Line({g1x, g1y}, {g2x, g2y});
    d.Line({g3x, g1y}, {g4x, g2y});
    d.Line({g1x, g1y}, {g3x, g1y});
    d.Line({g2x, g2y}, {g4x, g2y});
    WholeCircle(d, {x, ts}, 50);
    Select(AxisPen);
    d.Line({x, sy}, {x, ts + 55});
    d.Line({x - 55, ts}, {x + 55, ts});
    d.Line({fx - 20, oy}, {xp + 58, oy});
    d.Line({xp, sy}, {xp, box.Y(-12)});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double x1 = (g1x + g4x) / 2, x2 = (g2x + g3x) / 2;
    // The connecting lines carry the ellipse centres from the side view to the top view. They turn
    // on the slanting line drawn below, which runs at 45 degrees through (xp, ts), so an offset of
    // 16 across becomes an offset of 16 down.
    d.Path({{x1, oy}, {x1, ellipse1Y}, {x, ellipse1Y}});
    d.Path({{x2, oy}, {x2, ellipse2Y}, {x, ellipse2Y}});
    d.Line({xp - halfLength, ts - halfLength}, {xp + halfLength, ts + halfLength});
    d.Dots({{x, ts}}, 1.8);
    Select(ColorBrush(White));
    for (const auto& p : {std::pair{fx, fy}, {f2x, fy}, {fx, ts}, {f2x, ts}, {xp, fy}})
        d.Dots({{p.first, p.second}}, 3);
    for (const auto& p : {std::pair{g1x, g1y}, {g2x, g2y}, {g3x, g1y}, {g4x, g2y}, {x, ellipse1Y}, {x, ellipse2Y}})
        d.Dots({{p.first, p.second}}, 2);
}

// A sphere and a cylinder whose axis misses the sphere's centre; the line
// is found point by point on the cylinder.
void SphereCylinder4(const AnswerBox& box) {
    // The cylinder's axis stands 20 units right of the sphere's centre.
    const double x = box.X(120), xc = x + 20, fy = box.Y(-50), ty0 = box.Y(43);
    const double rs = 40, rc = 30, left = xc - rc;
    // The centres are 20 apart and the radii are 40 and 30, so the outlines cross 27.5 right of
    // the sphere's centre and about 29 above and below it. The first point is the lower one, the
    // second the upper.
    const Crossings pointsI = CircleMeetsCircle({x, fy}, rs, {xc, fy}, rc);
    const double i1x = pointsI.a.x, i1y = pointsI.a.y, i2x = pointsI.b.x, i2y = pointsI.b.y;
    // The cylinder's leftmost generatrix is 10 left of the sphere's centre, so in the top view it
    // crosses the sphere's outline the root of 40² - 10², about 38.7, from the centre line.
    const double ya = ty0 - HalfChordAt(rs, x - left), yb = 2 * ty0 - ya;
    // The minus sign turns the angle of the lower crossing into that of the upper one, about -75.5
    // degrees, because y grows downwards. The points then proceed anticlockwise over the top of
    // the cylinder towards its left side.
    const double theta0 = -std::atan((i1y - fy) / (i1x - xc));
    // The line in the top view, above and below the centre line.
    std::array<Pt, 51> upperHalf, lowerHalf;
    for (int m = 0; m <= 50; ++m) {
        const double t = theta0 - m * Pi / 100;
        const double px = xc + rc * std::cos(t), py = fy + rc * std::sin(t);
        // The horizontal plane at py cuts the sphere in a circle of radius rho, and the half chord
        // at px gives the point's distance from the centre line. The underside of the cylinder
        // would give the same top view, as rho depends only on the square of py - fy.
        const double rho = HalfChordAt(rs, py - fy);
        const double yTop = ty0 - HalfChordAt(rho, px - x);
        upperHalf[m] = Pt{px, yTop};
        lowerHalf[m] = Pt{px, 2 * ty0 - yTop};
    }
    // The first point belongs on the centre line, where rho and px - x are both 27.5 and rounding
    // could upset the root. The last is put on the leftmost generatrix, so the curve joins the
    // outlines that end at ya and yb.
    upperHalf[0] = lowerHalf[0] = Pt{i2x, ty0};
    upperHalf[50] = Pt{left, ya};
    lowerHalf[50] = Pt{left, yb};

    Select(Visible);
    d.Arc({x, fy}, rs, rs, {i2x, i2y}, {i1x, i1y});
    d.Arc({x, ty0}, rs, rs, {left, ya}, {left, yb});
    WholeCircle(d, {xc, fy}, rc);
    // The cylinder's outline is left open on the left between ya and yb, where the generatrix is
    // inside the sphere; the dashed line closes it.
    d.Path({{left, ya}, {left, box.Y(-3)}, {xc + rc, box.Y(-3)}, {xc + rc, box.Y(88)}, {left, box.Y(88)}, {left, yb}});
    d.Path(upperHalf);
    d.Path(lowerHalf);
    Select(Hidden);
    d.Line({left, ya}, {left, yb});
    d.Arc({x, ty0}, rs, rs, {left, yb}, {left, ya});
    d.Arc({x, fy}, rs, rs, {i1x, i1y}, {i2x, i2y});
    Select(AxisPen);
    d.Line({x, box.Y(-93)}, {x, box.Y(93)});
    d.Line({xc, fy - 35}, {xc, box.Y(93)});
    d.Line({x - 45, fy}, {xc + 35, fy});
    d.Line({x - 45, ty0}, {xc + 35, ty0});
    d.Dots(ThinPen(Black), ColorBrush(White), {{i1x, i1y}}, 3);
    d.Dots({{i2x, i2y}}, 3);
    d.Dots({{i2x, ty0}}, 3);
    d.Dots({{left, fy}}, 3);
    d.Dots({{left, ya}}, 3);
    d.Dots({{left, yb}}, 3);
}

}  // namespace

void surfaces_meet_quiz::DrawQuestion3(int k) {
    // Drawings are numbered from 1, and the number also indexes the layout's arrays, so it is
    // checked before they are read. Any other number draws nothing, and the default case below can
    // only mean 4.
    if (k < 1 || k > 4) return;
    const AnswerBox box = {AnswerLayout().board4.left[k], AnswerLayout().board4.midY[k]};
    switch (k) {
    case 1: Segment3(box); break;
    case 2: Cones3(box); break;
    case 3: Cylinders3(box); break;
    default: Torus3(box); break;
    }
}

void surfaces_meet_quiz::DrawQuestion4(int k) {
    if (k < 1 || k > 4) return;
    // The box gets its place from the layout on each call, so a drawing follows its answer box
    // when the boxes are dealt differently; k selects both the drawing and the box.
    const AnswerBox box = {AnswerLayout().board4.left[k], AnswerLayout().board4.midY[k]};
    switch (k) {
    case 1: ConeCylinder4(box); break;
    case 2: Prism4(box); break;
    case 3: Circumscribed4(box); break;
    default: SphereCylinder4(box); break;
    }
}
