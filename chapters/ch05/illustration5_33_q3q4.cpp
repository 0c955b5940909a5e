// Exercise 5.33, questions 3 and 4: which drawings use a transformation of
// the drawing at all, and which use a plane-parallel displacement.  Each
// box's drawing stands in the frame of its box (see transformations_quiz.h).
#include "chapters/ch05/quiz5_33.h"

#include <cmath>

using namespace transformations_quiz;

namespace {

// The boxes' drawings, in design units.
const View box(DesignUnits);


// Question 3, box 1 (wrong): a level line meets a sphere.
void Q3Sphere() {
    const BoxFrame slot = FrameOfBox(1);
    const Pt f2 = slot.At(120, -46), f1 = slot.At(120, 46);
    const double r = 43;
    const Pt n2a = slot.At(40, -72), n2b = slot.At(200, -72), n1a = slot.At(55, 92), n1b = slot.At(185, -15);
    // The level line cuts the sphere in a circle lying in a horizontal plane. Half of that plane's
    // chord in the frontal view is the circle's radius rho: the line runs 26 above the centre, so
    // rho is sqrt(43*43 - 26*26), about 34.2.
    const Pt e = OnCircle(f2, r, n2a, 0, LargerX);
    const double rho = e.x - f2.x;
    const double k = Slope(n1a, n1b);
    // A horizontal section appears in the plan undistorted, so the line meets the sphere where its
    // plan crosses the circle of radius rho about f1. The circle of radius r would give points
    // that are not on the sphere at this height.
    const Pt p1 = OnCircle(f1, rho, n1a, k, SmallerX), p2 = OnCircle(f1, rho, n1a, k, LargerX);
    const Pt q1 = {p1.x, n2a.y}, q2 = {p2.x, n2a.y};
    // The filled circle goes down first, so the outlines, the line and its points drawn later stay
    // visible on top of it.
    box.Dots(ThinPen(Black), PaleLavenderBrush, {f1}, rho);  // the sphere's plan outline, filled
    Select(ThickPen(Black));
    box.Arc(f2, r, 0, 0, FirstToFirst);
    box.Arc(f1, r, 0, 0, FirstToFirst);
    box.Line(n2a, q1);
    box.Line(e, n2b);
    box.Line(n1a, p1);
    box.Line(n1b, p2);
    // The dashes run past 2'' up to the outline at e. Between them the line has already left the
    // sphere but is still hidden behind it in the frontal view.
    box.Line(DashedPen(Black), q1, e);
    box.Line(DashedPen(Black), p1, p2);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    box.Line(e, {e.x, f1.y});
    box.Line(p1, q1);
    box.Line(p2, q2);
    for (Pt mark : {f1, f2}) {
        box.Line(mark + Pt{-5, 0}, mark + Pt{5, 0});
        box.Line(mark + Pt{0, -5}, mark + Pt{0, 5});
    }
    box.Dots(ThinPen(Black), ColorBrush(White), {p1, p2, q1, q2});
    box.Labels(20, Times, Italic, {{slot.At(195, -73), 0, 0, "n''"}, {slot.At(180, -11), 0, 0, "n'"}});
    box.Labels(16, Times, Regular, {{q1, 4, 2, "1''"}, {p1, 8, -6, "1'"}, {q2, -15, 2, "2''"}, {p2, -7, 6, "2'"}});
    box.Labels(20, Times, Regular, {{slot.At(50, -47), 0, 0, "Ф''"}, {slot.At(55, 42), 0, 0, "Ф'"}});
}

// Question 3, box 2 (right): the true shape of a triangle of a plane by
// turning the plane about its horizontal trace into the horizontal plane.
void Q3Rabatment() {
    const BoxFrame slot = FrameOfBox(2);
    const Pt x = slot.At(80, -20), fEnd = slot.At(200, -85), hEnd = slot.At(192, 70);
    const double kf = Slope(x, fEnd), kh = Slope(x, hEnd);
    const Pt t2[3] = {slot.At(139, -47), slot.At(154, -37), slot.At(181, -67)};
    Pt m[3], k[3], t1[3], n[3], tb[3];
    for (int i = 0; i < 3; ++i) {
        // A horizontal of the plane is drawn through each corner: level in the frontal view up to
        // the trace at m, down to the axis at k, then parallel to the horizontal trace in the
        // plan. That puts t1 in the plane. For corner 0 at (139, -47), m is at x about 129.9 and
        // t1 at (139, -12.7).
        m[i] = Meet(x, kf, t2[i], 0);
        k[i] = {m[i].x, x.y};
        t1[i] = PointAtX(k[i], kh, t2[i].x);
    }
    const double r = Distance(x, m[0]);
    // In the turn about the horizontal trace a point of the plane moves square to that trace in
    // the plan, and its distance from x stays the same. So n[0] is where the perpendicular through
    // k[0] meets the circle through m[0]; the smaller x is the crossing on the far side of the
    // trace.
    n[0] = OnCircle(x, r, k[0], -1 / kh, SmallerX);
    const double kr = Slope(x, n[0]);
    const Pt f = OnCircle(x, 112, x, kr, LargerX);
    // The turned frontal trace is a straight line through x and n[0], so the other two points come
    // from meeting it, without circles of their own. This needs n[0] and kr to be known first.
    for (int i = 1; i < 3; ++i) n[i] = Meet(x, kr, k[i], -1 / kh);
    // A horizontal stays parallel to the trace after the turn, and the corner itself moves square
    // to the trace. The crossing of these two lines is the corner of the true shape.
    for (int i = 0; i < 3; ++i) tb[i] = Meet(n[i], kh, t1[i], -1 / kh);
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    box.Path({fEnd, x, hEnd});
    box.Polygon({t1[0], t1[1], t1[2]});
    box.Polygon({t2[0], t2[1], t2[2]});
    box.Polygon({tb[0], tb[1], tb[2]});
    box.Line(x, f);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    box.Line(slot.At(10, -20), slot.At(230, -20));
    box.Path({t2[0], m[0], k[0], t1[0]});
    box.Line(k[0], n[0]);
    box.Arc(x, r, kf, kr, FirstToFirst);
    box.Path({n[0], tb[0], t1[0]});
    for (int i = 1; i < 3; ++i) box.Path({k[i], n[i], tb[i], t1[i]});
    for (int i = 1; i < 3; ++i) box.Path({t2[i], m[i], k[i]});
    for (int i = 0; i < 3; ++i) {
        box.Dots(ThinPen(Black), ColorBrush(White), {t2[i]}, 2);
        box.Dots(ThinPen(Black), ColorBrush(White), {t1[i]}, 2);
        box.Dots(ThinPen(Black), ColorBrush(White), {tb[i]}, 2);
    }
    box.Dots(ThinPen(Black), ColorBrush(White), {m[0], n[0], k[0]});
    box.Labels(16, Times, Regular,
               {{m[0], -3, -20, "1''"}, {{k[0].x, slot.V(-36)}, 5, 0, "1'"}, {n[0], -17, 4, "1''"}});
    box.LabelBar(n[0], -17, -6, 4);
    box.Labels(19, Times, Italic, {{slot.At(203, -85), 0, 0, "f"}, {slot.At(199, 60), 0, 0, "h"}, {f, -20, -20, "f"}});
    box.LabelBar(f, -20, -8, -21);
    box.Labels(14, Times, Regular, {{slot.At(209, -75), 0, 0, "0"}, {slot.At(209, 70), 0, 0, "0"}, {f, -14, -10, "0"}});
}

// Question 3, box 3 (wrong): a line meets a vertical cylinder.
void Q3Cylinder() {
    const BoxFrame slot = FrameOfBox(3);
    const double r = 40;
    const double left = slot.U(80), right = left + 2 * r, mid = left + r;
    const Pt centre = {mid, slot.V(50)};
    const Pt a2a = slot.At(50, -80), a2b = slot.At(190, -15), a1a = slot.At(70, 90), a1b = slot.At(180, -10);
    const double k1 = Slope(a1a, a1b), k2 = Slope(a2a, a2b);
    // The cylinder is vertical, so its whole side surface projects into this circle. The meeting
    // points are read straight from the plan and carried up to the frontal line by their x, with
    // no auxiliary construction.
    const Pt p1 = OnCircle(centre, r, a1a, k1, SmallerX), p2 = OnCircle(centre, r, a1a, k1, LargerX);
    const Pt q1 = PointAtX(a2a, k2, p1.x), q2 = PointAtX(a2a, k2, p2.x), g = PointAtX(a2a, k2, right);
    Select(ThickPen(Black));
    box.Arc(centre, r, 0, 0, FirstToFirst);
    box.Path({{left, slot.V(-85)}, {left, slot.V(0)}, {right, slot.V(0)}, {right, slot.V(-85)}, {left, slot.V(-85)}});
    box.Line(a2a, q1);
    box.Line(g, a2b);
    box.Line(a1a, a1b);
    // From 1'' to the right outline the line is inside the cylinder or behind it, hence the
    // dashes; the solid line resumes at g.
    box.Line(DashedPen(Black), g, q1);
    box.Line(DashDotPen(Black), {slot.U(70), slot.V(50)}, {right + 10, slot.V(50)});
    box.Line(DashDotPen(Black), {mid, slot.V(-90)}, {mid, slot.V(50) + r + 10});
    box.Line(ThinPen(Black), p1, q1);
    box.Line(ThinPen(Black), p2, q2);
    box.Dots(ThinPen(Black), ColorBrush(White), {p1, p2, q1, q2});
    box.Labels(16, Times, Regular,
               {{q1, -3, -19, "1''"}, {p1, 10, -8, "1'"}, {q2, -4, -19, "2''"}, {p2, 10, -8, "2'"}});
    box.Labels(19, Times, Italic, {{slot.At(42, -74), 0, 0, "a''"}, {slot.At(55, 78), 0, 0, "a'"}});
    box.Labels(20, Times, Regular, {{{right, slot.V(-65)}, 6, 0, "Ф''"}, {{right, slot.V(70)}, -5, 0, "Ф'"}});
}

// Question 3, box 4 (right): the distance from a point to the plane of a
// triangle by a change of projection planes.
void Q3Distance() {
    const BoxFrame slot = FrameOfBox(4);
    const Pt v2[3] = {slot.At(15, -50), slot.At(60, -83), slot.At(110, -30)};
    const Pt v1[3] = {slot.At(15, 20), slot.At(60, 60), slot.At(110, 40)};
    const Pt p2 = slot.At(105, -62), p1 = slot.At(105, 18);
    // The level line through corner 0 is found on side 1-2 in the frontal view and carried to the
    // same side in the plan by its x. Its plan direction kh sets the new axis: an axis square to
    // it shows the triangle edge-on.
    const Pt l2 = Meet(v2[0], 0, v2[1], Slope(v2[1], v2[2]));
    const Pt l1 = PointAtX(v1[1], Slope(v1[1], v1[2]), l2.x);
    const double kh = Slope(v1[0], l1);
    const Pt h = PointAlong(l1, kh, 30, LargerX);
    const Pt s = PointAlong(h, -1 / kh, 35, SmallerX);
    const Pt o = Meet(h, -1 / kh, slot.At(0, 0), 0);
    const Pt f2 = Meet(v1[1], kh, h, -1 / kh), f3 = Meet(v1[2], kh, h, -1 / kh), fp = Meet(p1, kh, h, -1 / kh);
    // Distances along the new axis are taken from o, its crossing with the old axis, and swung
    // onto the old axis by arcs about o. They carry no sign, which works because all four feet lie
    // on the same side of o; a foot beyond o would land at a mirrored place.
    const double d1 = Distance(o, h), d2 = Distance(o, f2), d3 = Distance(o, f3), dp = Distance(o, fp);
    // The new view keeps the heights of the frontal view. The three corners come out at about
    // (201.7, -50), (223.9, -83) and (188.1, -30), which lie on one line, so w2 and w3 are enough
    // to draw the plane.
    const Pt w1 = {o.x + d1, v2[0].y}, w2 = {o.x + d2, v2[1].y}, w3 = {o.x + d3, v2[2].y};
    const Pt pb = {o.x + dp, p2.y};
    const double ks = Slope(w2, w3);
    // The plane is edge-on here, so the perpendicular from the point to its line shows the
    // distance in true length.
    const Pt d = PerpendicularFoot(pb, w2, ks);
    auto down = [&slot](Pt p) { return Pt{p.x, slot.V(0)}; };
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    box.Polygon({v1[0], v1[1], v1[2]});
    box.Polygon({v2[0], v2[1], v2[2]});
    box.Line(w2, w3);
    box.Line(pb, d);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    // This box's axis runs one unit past the others', as the figure draws it.
    constexpr double AxisRightOfThisBox = BoxFrame::AxisRight + 1;
    box.Line(slot.AxisStart(), slot.At(AxisRightOfThisBox, 0));
    box.Line(l2, l1);
    box.Line(v1[0], h);
    box.Path({s, o, {o.x, slot.V(-15)}});
    box.Line(v1[1], f2);
    box.Line(v1[2], f3);
    for (double r : {d1, d2, d3}) box.Arc(o, r, -1 / kh, 0, SecondToFirst);
    box.Path({v2[0], w1, down(w1)});
    // The link of corner 1 is drawn in two pieces, with a gap from -62 to -43 that leaves room for
    // the label beside w1.
    box.Path({v2[1], w2, {w2.x, slot.V(-62)}});
    box.Line({w2.x, slot.V(-43)}, down(w2));
    box.Path({v2[2], w3, down(w3)});
    box.Path({p2, pb, down(pb)});
    box.Line(p1, fp);
    box.Arc(o, dp, -1 / kh, 0, SecondToFirst);
    // The small arcs here and at d span two perpendicular directions and mark the right angles.
    box.Arc(h, 6, kh, -1 / kh, SecondToSecond);
    box.Arc(d, 6, -1 / ks, ks, SecondToSecond);
    box.Dots(ThinPen(Black), ColorBrush(White), {p2, p1, pb});
    for (int i = 0; i < 3; ++i) {
        box.Dots(ThinPen(Black), ColorBrush(White), {v1[i]}, 2);
        box.Dots(ThinPen(Black), ColorBrush(White), {v2[i]}, 2);
    }
    box.Dots(ThinPen(Black), ColorBrush(White), {w1, w2, w3, l2, l1}, 2);
    box.Labels(17, Times, Italic, {{p2, 3, -18, "P''"}, {p1, 3, -16, "P'"}, {pb, 3, -19, "P''"}});
    box.Labels(12, Times, Regular, {{pb, 10, -10, "1"}});
    box.Labels(18, Times, Italic, {{pb, 17, -7, "d"}});
    box.Labels(18, Symbol, Regular, {{slot.At(50, -71), 0, 0, "S"}, {slot.At(55, 10), 0, 0, "S"}, {w1, 10, -12, "S"}});
    box.Labels(18, Times, Regular, {{slot.At(60, -71), 0, 0, "''"}, {slot.At(65, 10), 0, 0, "'"}, {w1, 20, -12, "''"}});
}

// Question 4, box 1 (wrong): the dihedral angle at the edge V0V2 of a
// tetrahedron by two changes of projection planes.
void Q4Changes() {
    const BoxFrame slot = FrameOfBox(1);
    const Pt v2[4] = {slot.At(37, -66), slot.At(57, -86), slot.At(98, -39), slot.At(111, -66)};
    const Pt v1[4] = {slot.At(37, 34), slot.At(57, -20), slot.At(98, -13), slot.At(111, 14)};
    // The heights of the corners above the axis, which is drawn at -39. They must agree with v2:
    // corner 0 stands at -66, giving 27, and corner 1 at -86, giving 47. A corner moved in v2
    // needs its height changed too.
    const double height[4] = {27, 47, 0, 27};
    const Pt e = Meet(v2[1], Slope(v2[1], v2[2]), v2[0], 0);
    const Pt x1Middle = slot.At(95, 43);
    // The first new axis is parallel to the plan of edge V0V2, so the edge appears in true length
    // in the view w. Corner 2 has height 0 and therefore lies on the axis itself.
    const double k0 = Slope(v1[0], v1[2]);
    const Pt x1a = PointAlong(x1Middle, k0, 50, SmallerX), x1b = PointAlong(x1Middle, k0, 50, LargerX);
    Pt g[4], w[4];
    for (int i = 0; i < 4; ++i) {
        g[i] = PerpendicularFoot(v1[i], x1Middle, k0);
        w[i] = i == 2 ? g[i] : PointAlong(g[i], -1 / k0, height[i], LargerX);
    }
    // The apparent crossing of edges 0-3 and 1-2 in the new view, where edge 0-3 changes from
    // solid to dashed. The point e does the same for edge 1-2 in the frontal view.
    const Pt q = Meet(w[0], Slope(w[0], w[3]), w[1], Slope(w[1], w[2]));
    // The second new axis is square to the edge's true-length view, so the edge projects into a
    // point there.
    const double k4 = Slope(w[0], w[2]);
    const Pt p = PointAlong(w[2], k4, 55, LargerX);
    const Pt x2a = PointAlong(p, -1 / k4, 43, SmallerX), x2b = PointAlong(p, -1 / k4, 43, LargerX);
    // An image lies on the link through w[i], as far beyond the second axis as the plan point is
    // from the first. Corners 0 and 2 share one link and have equal distances to the first axis,
    // so their images coincide and image(0) serves for both.
    auto image = [&](int i) { return PointAlong(Meet(w[i], k4, p, -1 / k4), k4, Distance(v1[i], g[i]), LargerX); };
    const Pt z02 = image(0), z1 = image(1), z3 = image(3);
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    box.Polygon({v1[0], v1[1], v1[2]});
    box.Polygon({v1[0], v1[3], v1[2]});
    // The silhouettes are filled with a white outline and their edges are then redrawn one by one.
    // A black outline would already have drawn as solid the parts that must appear dashed.
    Select(ThinPen(White));
    box.Polygon({v2[0], v2[1], e, v2[3], v2[2]});
    box.Polygon({w[0], w[2], w[3], q, w[1]});
    box.Line(ThickPen(Black), v2[0], v2[1]);
    box.Path(ThickPen(Black), {v2[0], v2[3], v2[2], v2[0]});
    box.Line(ThickPen(Black), v2[1], e);
    box.Path(ThickPen(Black), {w[0], w[2], w[3], q});
    box.Path(ThickPen(Black), {w[2], w[1], w[0]});
    box.Path(ThickPen(Black), {z3, z02, z1});
    box.Line(DashedPen(Black), e, v2[2]);
    box.Line(DashedPen(Black), q, w[0]);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    box.Line(x1a, x1b);
    box.Line(slot.At(27, -39), slot.At(121, -39));
    for (int i = 0; i < 4; ++i) box.Path({v2[i], v1[i], w[i]});
    box.Line(w[2], z02);
    box.Line(w[1], z1);
    box.Line(w[3], z3);
    box.Line(x2a, x2b);
    // With the edge seen as a point, both faces are seen as lines, and the angle between them is
    // the dihedral angle in true size.
    box.Arc(z02, 15, Slope(z02, z3), Slope(z02, z1), FirstToFirst);
    box.Labels(18, Symbol, Regular, {{z02, 15, 0, "a"}});
}

// Question 4, box 2 (right): a segment made vertical by two plane-parallel
// displacements.
void Q4Segment() {
    const BoxFrame slot = FrameOfBox(2);
    const Pt a2 = slot.At(30, -30), b2 = slot.At(70, -65), a1 = slot.At(30, 25), b1 = slot.At(70, 80);
    const double l = Distance(a1, b1);
    // The first displacement lays the plan of AB parallel to the axis with its length l unchanged,
    // here sqrt(40*40 + 55*55), about 68. The heights stay as they were, so the frontal view now
    // shows the true length.
    const Pt a11 = {b1.x + 20, slot.V(40)}, b11 = {a11.x + l, slot.V(40)};
    const Pt a21 = {a11.x, a2.y}, b21 = {b11.x, b2.y};
    // The true length combines the height difference with the plan length: sqrt(35*35 + 68*68),
    // about 76.5.
    const double len = std::sqrt((b2.y - a2.y) * (b2.y - a2.y) + l * l);
    const double x2 = b11.x + 45;
    // The second displacement stands that length upright with its lower end 10 above the axis.
    // Distances from the frontal plane do not change, so the plan stays at level 40 and shrinks to
    // the single point a12.
    const Pt a22 = {x2, slot.V(0) - len - 10}, b22 = {x2, slot.V(-10)}, a12 = {x2, slot.V(40)};
    const Pt m1 = Midpoint(a1, b1), m2 = Midpoint(a11, b11), m3 = Midpoint(a21, b21), m4 = Midpoint(a22, b22);
    box.Line(ThickPen(Black), a1, b1);
    box.Line(ThickPen(Black), a2, b2);
    box.Line(ThickPen(Black), a11, b11);
    box.Line(ThickPen(Black), a21, b21);
    box.Line(ThickPen(Black), a22, b22);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    box.Line(slot.At(10, 0), slot.At(230, 0));
    box.Path({a11, a21, a2});
    box.Path({b11, b21, b2});
    box.Path({b11, a12, b22});
    // Matching ticks mark equal lengths: one tick on both plans of AB, two on both frontal views
    // that show its true length.
    box.Line(m1 + Pt{-6, 2}, m1 + Pt{6, -2});
    box.Line(m2 + Pt{-6, 6}, m2 + Pt{6, -6});
    box.Line(m3 + Pt{2, 6}, m3 + Pt{-2, -6});
    box.Line(m3 + Pt{-2, 8}, m3 + Pt{-6, -4});
    box.Dots(ThinPen(Black), ColorBrush(Black), {a12}, 2);
    box.Line(ThinPen(Black), m4 + Pt{-6, 2}, m4 + Pt{6, -2});
    box.Line(ThinPen(Black), m4 + Pt{-6, 6}, m4 + Pt{6, 2});
    box.Dots(ThinPen(Black), ColorBrush(White), {a1, b1, a2, b2, a11, b11, a21, b21, a22, b22}, 2);
    box.Labels(18, Times, Italic,
               {{a1, -19, -9, "A'"},
                {b1, -22, -5, "B'"},
                {a2, -8, 3, "A''"},
                {b2, -6, -19, "B''"},
                {a11, -6, 3, "A'"},
                {b11, -7, 3, "B'"},
                {a21, 6, -3, "A''"},
                {b21, -6, -22, "B''"},
                {a22, 6, -7, "A''"},
                {b22, 6, -15, "B''"},
                {a12, -20, 3, "A' = B'"}});
    box.Labels(14, Times, Regular,
               {{a11, 4, 13, "1"},
                {b11, 3, 13, "1"},
                {a21, 16, 7, "1"},
                {b21, 4, -12, "1"},
                {a22, 16, 3, "2"},
                {b22, 16, -5, "2"},
                {a12, -10, 13, "2"},
                {a12, 23, 13, "2"}});
}

// Question 4, box 3 (wrong): a parallelogram turned about its frontal line
// AD until it is parallel to the frontal plane.
void Q4Parallelogram() {
    const BoxFrame slot = FrameOfBox(3);
    const Pt a1 = slot.At(70, 85), b1 = slot.At(120, 55), c1 = slot.At(190, 55), d1 = slot.At(140, 85);
    const Pt a2 = slot.At(70, 35), b2 = slot.At(120, 35), c2 = slot.At(190, -25), d2 = slot.At(140, -25);
    // AB is level in the frontal view, so its plan length l is its true length, about 58.3. The
    // slope k belongs to AD, the line of the turn.
    const double l = Distance(a1, b1), k = Slope(a2, d2);
    // B moves square to AD in the frontal view until its distance from A equals the true length.
    // The smaller x picks the crossing on the other side of AD from b2, so the turned shape opens
    // away from the original one.
    const Pt bb = OnCircle(a2, l, b2, -1 / k, SmallerX);
    // The turn keeps opposite sides parallel and equal, so C follows from D by the same shift that
    // leads from A to B.
    const Pt cb = {d2.x + bb.x - a2.x, d2.y + bb.y - a2.y};
    // The two slopes point 30 to either side of bb along AD and limit the arc to a short piece
    // through bb. They give directions; the radius of the arc is l.
    const double k6 = Slope(a2, PointAlong(bb, k, 30, SmallerX));
    const double k7 = Slope(a2, PointAlong(bb, k, 30, LargerX));
    const Pt m1 = Midpoint(a2, bb), m2 = Midpoint(a1, b1);
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    box.Polygon({a1, b1, c1, d1});
    box.Polygon({a2, b2, c2, d2});
    Select(ButtonBrush);
    box.Polygon({a2, bb, cb, d2});
    box.Line(ThinPen(Black), b2, bb);
    box.Line(ThinPen(Black), c2, cb);
    box.Arc(a2, l, k7, k6, FirstToSecond);
    box.Line(m1 + Pt{-6, 0}, m1 + Pt{6, 0});
    box.Line(m2 + Pt{-5, -5}, m2 + Pt{5, 5});
    box.Labels(18, Times, Italic,
               {{a1, -18, -9, "A'"},
                {b1, -2, 2, "B'"},
                {c1, 5, -9, "C'"},
                {d1, 11, -8, "D'"},
                {a2, -23, -9, "A''"},
                {b2, 10, -8, "B''"},
                {c2, 5, -9, "C''"},
                {d2, 5, -19, "D''"},
                {bb, -18, -22, "B''"},
                {cb, -28, -12, "C''"}});
    box.Labels(14, Times, Regular, {{bb, -8, -13, "1"}, {cb, -17, -2, "1"}});
}

// Question 4, box 4 (right): the dihedral angle at the edge V0V2 of a
// tetrahedron by two plane-parallel displacements.
void Q4Displacements() {
    const BoxFrame slot = FrameOfBox(4);
    const Pt v2[4] = {slot.At(12, -27), slot.At(32, -47), slot.At(73, 0), slot.At(86, -27)};
    const Pt v1[4] = {slot.At(12, 73), slot.At(32, 19), slot.At(73, 26), slot.At(86, 53)};
    const Pt e = Meet(v2[1], Slope(v2[1], v2[2]), v2[0], 0);
    Pt m[4], mf[4];
    // The first displacement moves the plan without changing its shape, with edge V0V2 laid
    // parallel to the axis. The other two corners are rebuilt from their distances to the ends of
    // that edge and must stay on opposite sides of it, as in v1, or the solid would be mirrored.
    m[0] = {v1[3].x + 10, slot.V(40)};
    m[2] = {m[0].x + Distance(v1[0], v1[2]), m[0].y};
    // The centres differ in x only: the meet with the smaller y is the second.
    m[1] = CircleMeet(m[0], Distance(v1[0], v1[1]), m[2], Distance(v1[1], v1[2]), false);
    m[3] = CircleMeet(m[0], Distance(v1[0], v1[3]), m[2], Distance(v1[3], v1[2]), true);
    // The x comes from the displaced plan and the height from the old frontal view. The edge is
    // now parallel to the frontal plane, so mf[0] to mf[2] is its true length.
    for (int i = 0; i < 4; ++i) mf[i] = {m[i].x, v2[i].y};
    // The point where edge 0-3 changes to dashes, on the level of both its corners. The offset of
    // 10 fits these coordinates: edge 1-2 crosses that level at x about 156.8, and corner 3 stands
    // at about 166.8. Moving a corner means fitting it again.
    const Pt k = {mf[3].x - 10, slot.V(-27)};
    const double l = Distance(mf[0], mf[2]);
    Pt n[4];
    // The second displacement stands the frontal view with its edge upright, again without
    // changing its shape. Corners 1 and 3 both lie on one side of the edge in mf, so both take the
    // crossing with the larger x.
    n[2] = {m[3].x + 25, slot.V(0)};
    n[0] = {n[2].x, n[2].y - l};
    // The centres differ in y only: the meet with the larger x is the first.
    n[1] = CircleMeet(n[0], Distance(mf[0], mf[1]), n[2], Distance(mf[1], mf[2]), true);
    n[3] = CircleMeet(n[0], Distance(mf[0], mf[3]), n[2], Distance(mf[3], mf[2]), true);
    // The plan after the second displacement takes x from the upright view and y from the
    // displaced plan. The edge becomes the point n0h, and the lines to n1h and n3h enclose the
    // dihedral angle in true size.
    const Pt n0h = {n[2].x, slot.V(40)}, n1h = {n[1].x, m[1].y}, n3h = {n[3].x, m[3].y};
    const Pt j = PointAt(n[3], n[0], 0.15);
    const double k8 = Slope(n0h, n3h), k9 = Slope(n0h, n1h);
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    box.Polygon({v1[0], v1[1], v1[2]});
    box.Polygon({v1[0], v1[3], v1[2]});
    box.Polygon({m[0], m[1], m[2]});
    box.Polygon({m[0], m[3], m[2]});
    Select(ThinPen(White));
    box.Polygon({v2[0], v2[1], e, v2[3], v2[2]});
    box.Polygon({mf[0], mf[2], mf[3], k, mf[1]});
    box.Polygon({n[2], n[0], n[1], j, n[3]});
    box.Line(ThickPen(Black), v2[0], v2[1]);
    box.Path(ThickPen(Black), {v2[0], v2[3], v2[2], v2[0]});
    box.Line(ThickPen(Black), v2[1], e);
    box.Path(ThickPen(Black), {mf[0], mf[2], mf[1], mf[0]});
    box.Path(ThickPen(Black), {mf[2], mf[3], k});
    box.Line(ThickPen(Black), n[2], n[0]);
    box.Path(ThickPen(Black), {n[2], n[1], n[0]});
    box.Path(ThickPen(Black), {n[2], n[3], j});
    box.Path(ThickPen(Black), {n1h, n0h, n3h});
    box.Line(DashedPen(Black), e, v2[2]);
    box.Line(DashedPen(Black), mf[0], k);
    box.Line(DashedPen(Black), j, n[0]);
    box.Line(ThinPen(Black), slot.AxisStart(), slot.AxisEnd());
    box.Line(ThinPen(Black), v2[0], mf[0]);
    box.Line(ThinPen(Black), v2[1], mf[1]);
    for (int i = 0; i < 4; ++i) box.Line(m[i], mf[i]);
    box.Path({m[2], n0h, n[2]});
    box.Path({m[1], n1h, n[1]});
    box.Path({m[3], n3h, {n3h.x, n3h.y - 20}});
    // Together with the short piece above n3h this forms the link of corner 3, left open in the
    // middle so that it does not cross the letter of the angle.
    box.Line(n[3], {n[3].x, n[3].y + 50});
    box.Arc(n0h, 15, k8, k9, FirstToFirst);
    box.Labels(18, Symbol, Regular, {{n0h, 17, -9, "a"}});
}

}  // namespace

// The slots are drawn before the pictures, which go on top of them. Box numbers stay tied to the
// answers wherever AnswerLayout puts the boxes: box b is slot 12 + b, so the pictures of boxes 2
// and 4 must remain the right ones, matching 14 and 16 in RightSlots.
void transformations_quiz::DrawQuestion3() {
    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Four);
    Q3Sphere();
    Q3Rabatment();
    Q3Cylinder();
    Q3Distance();
    Question(
        {{40, 10, "3. Среди приведённых отметьте построения,"}, {300, 35, "где применены преобразования чертежа."}});
}

// Box b is slot 16 + b here, so boxes 2 and 4 match the right slots 18 and 20. Exchanging two of
// the pictures between boxes would require the same change in RightSlots.
void transformations_quiz::DrawQuestion4() {
    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Four);
    Q4Changes();
    Q4Segment();
    Q4Parallelogram();
    Q4Displacements();
    Question({{40, 10, "4. На каком чертеже применено плоскопараллельное перемещение?"}});
}
