// Exercise 5.33, questions 5 and 6: which drawings use a rotation about a
// projecting line, and which a rotation about a level line.  Each box's
// drawing stands in the frame of its box (see transformations_quiz.h).
#include "chapters/ch05/quiz5_33.h"

#include <cmath>

using namespace transformations_quiz;

namespace {

// The boxes' drawings, in design units.
const View box(DesignUnits);

// A label with a bar over it: the bar from p + (du1, dv) to p + (du2, dv),
// the text at p + (du, dv) in the font in force.
struct Barred {
    Pt p;
    // The brace lists below fill these fields by position, with the two bar ends before the text
    // offsets. {tb[0], 0, 10, 0, 5, "1'"} gives a bar 10 units long that starts at the left edge
    // of its text, and both take the same dv.
    double du1, du2, du, dv;
    const char* text;
};
// All the bars go first and the texts second, so one font serves the whole list and is released
// once at the end. Every tag of a call therefore shares one height and style; tags in another size
// need a call of their own.
void BarredTags(double h, FontStyle style, std::initializer_list<Barred> tags) {
    for (const Barred& t : tags) box.LabelBar(t.p, t.du1, t.du2, t.dv);
    LabelFont(h, Times, style);
    for (const Barred& t : tags) box.Label(t.p, t.du, t.dv, t.text);
    ReleaseFont();
}

// Question 5, box 1 (right): the section of a prism by a frontal-projecting
// plane turned about its horizontal trace into the horizontal plane.
void Q5Prism() {
    const BoxFrame slot = FrameOfBox(1);
    // In a box v grows downwards from the axis, so frontal projections stand at negative v and
    // horizontal ones at positive v. The point x is where the two traces meet on the axis.
    const Pt x = slot.At(120, 0), fEnd = slot.At(230, -75);
    const double kf = Slope(x, fEnd);
    // These must repeat the u values of the base points below, since each edge of the prism stands
    // straight above its base point.
    const double edges[3] = {145, 180, 205};
    const Pt base[3] = {slot.At(145, 40), slot.At(180, 70), slot.At(205, 30)};
    Pt onEdge[3], t[3], tb[3];
    double r[3];
    for (int i = 0; i < 3; ++i) {
        // The plane is seen edge-on in the frontal projection, so each section point lies where
        // its edge crosses the frontal trace. For the edge at u = 145 that is v = 25 * (-75 /
        // 110), about -17.
        onEdge[i] = PointAtX(x, kf, slot.U(edges[i]));
        r[i] = Distance(x, onEdge[i]);
        // The frontal projection of a section point turns about x and comes down on the axis, r to
        // the left of it. For the first point r is about 30, so it lands near u = 90.
        t[i] = {x.x - r[i], x.y};
        // The horizontal projection moves square to the horizontal trace, which is parallel to the
        // axis here. It keeps the y of its base point and takes its x from the turned point, so tb
        // shows the section in true shape.
        tb[i] = {t[i].x, base[i].y};
    }
    // The largest arc has a radius of about 103 and would rise to v = -103 above x. These two
    // directions bound the gap left at its top, so it is drawn in two pieces, from kf to k2 and
    // from k3 down to the axis.
    const double k2 = Slope(x, slot.At(160, -73)), k3 = Slope(x, slot.At(80, -73));
    Select(ThickPen(Black));
    Select(ButtonBrush);
    box.Polygon({base[0], base[1], base[2]});
    box.Polygon({tb[0], tb[1], tb[2]});
    Select(ThinPen(White));
    // The part of the frontal projection under the section is filled here, before the traces and
    // edges, so that their strokes lie over the fill.
    box.Polygon({slot.At(180, 0), slot.At(205, 0), onEdge[2], onEdge[1]});
    box.Path(ThickPen(Black), {fEnd, x, slot.At(120, 90)});
    for (int i = 0; i < 3; ++i) box.Line(slot.At(edges[i], 0), onEdge[i]);
    box.Line(slot.At(145, 0), slot.At(205, 0));
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    box.Line(slot.AxisStart(), slot.AxisEnd());
    // The edges are split at the section. The stretch from the axis up to the plane is drawn
    // above, and this is the rest, from the plane up to the top of the prism at v = -73.
    for (int i = 0; i < 3; ++i) box.Line(slot.At(edges[i], -73), onEdge[i]);
    box.Line(slot.At(145, -73), slot.At(205, -73));
    box.Arc(x, r[0], kf, 0, FirstToSecond);
    box.Arc(x, r[1], kf, 0, FirstToSecond);
    box.Arc(x, r[2], kf, k2, FirstToFirst);
    box.Arc(x, r[2], k3, 0, SecondToSecond);
    for (int i = 0; i < 3; ++i) box.Path({base[i], tb[i], t[i]});
    // The dots come after the lines, so their white discs cover the line ends that meet in them.
    for (int i = 0; i < 3; ++i) box.Dots(ThinPen(Black), ColorBrush(White), {base[i], onEdge[i], tb[i], t[i]}, 2);
    SelectTextColour(BlackText);
    box.Labels(16, Times, Regular,
               {{base[0], -10, 2, "1'"},
                {base[1], -3, 3, "2'"},
                {base[2], 6, -9, "3'"},
                {onEdge[0], 6, -3, "1''"},
                {onEdge[1], 6, -3, "2''"},
                {onEdge[2], 6, -3, "3''"}});
    BarredTags(16, Regular,
               {{tb[0], 0, 10, 0, 5, "1'"},
                {tb[1], -3, 7, -3, 5, "2'"},
                {tb[2], 6, 16, 6, -17, "3'"},
                {t[0], 8, 19, 7, -17, "1''"},
                {t[1], 6, 17, 6, -17, "2''"},
                {t[2], 5, 16, 5, -17, "3''"}});
    box.Labels(19, Times, Italic, {{slot.At(223, -96), 0, 0, "f"}, {slot.At(126, 75), 0, 0, "h"}});
    box.Labels(14, Times, Regular, {{slot.At(229, -87), 0, 0, "0"}, {slot.At(136, 84), 0, 0, "0"}});
}

// Question 5, box 2 (wrong): a plane moved parallel to the horizontal plane
// until its horizontal trace is perpendicular to the axis.
void Q5Move() {
    const BoxFrame slot = FrameOfBox(2);
    const Pt x = slot.At(20, 0), fEnd = slot.At(130, -68), hEnd = slot.At(110, 85);
    const double kh = Slope(x, hEnd);
    // A point on the frontal trace and its horizontal projection on the axis. With the trace
    // running from (20, 0) to (130, -68), (75, -34) is its midpoint; if an end of the trace moves,
    // this point has to move with it.
    const Pt p2 = slot.At(75, -34), p1 = slot.At(75, 0);
    const Pt pd = PointAt(x, hEnd, 0.6);
    // The level line through the point has a horizontal projection parallel to the horizontal
    // trace. The distance between the two is measured at pd, which may be any point of the trace;
    // 0.6 only places the dimension where there is room.
    const Pt qd = PerpendicularFoot(pd, p1, kh);
    const double d = Distance(pd, qd);
    const Pt xb = slot.At(150, 0);
    // The move keeps two things: the distance d from the horizontal trace, about 38 here, and the
    // height, 34. With the new trace standing upright at u = 150, the point comes to about u = 188
    // at the same v as p2.
    const Pt p1b = {xb.x + d, slot.V(0)}, p2b = {xb.x + d, slot.V(-34)};
    // A factor above 1 carries the new frontal trace on past p2b, to a little over twice its
    // distance from xb.
    const Pt e = PointAt(xb, p2b, 2.1);
    const double dimY = slot.V(85 - 30);
    box.Path(ThickPen(Black), {fEnd, x, hEnd});
    box.Path(ThickPen(Black), {slot.At(150, 85), xb, e});
    box.Line(ThinPen(Black), slot.AxisStart(), slot.AxisEnd());
    box.Line(ThinPen(Black), pd, qd);
    box.Path(ThinPen(Black), {p2, p1, PointAtX(p1, kh, slot.U(120))});
    box.Path(ThinPen(Black), {{xb.x + d, slot.V(85)}, p2b, p2});
    box.Line(ThinPen(Black), {xb.x, dimY}, {xb.x + d, dimY});
    // The ticks on these four lines mark the ends of the two equal dimensions d, first on the old
    // position and then on the new one.
    box.Line(ThinPen(Black), pd + Pt{-5, 0}, pd + Pt{5, 0});
    box.Line(ThinPen(Black), qd + Pt{-5, 0}, qd + Pt{5, 0});
    box.Line(ThinPen(Black), Pt{xb.x, dimY} + Pt{-5, -5}, Pt{xb.x, dimY} + Pt{5, 5});
    box.Line(ThinPen(Black), Pt{xb.x + d, dimY} + Pt{-5, -5}, Pt{xb.x + d, dimY} + Pt{5, 5});
    box.Dots(ThinPen(Black), ColorBrush(White), {p2, p1, p2b, p1b});
    box.Labels(19, Times, Italic,
               {{pd, 1, -28, "d"},
                {slot.At(164, 37), 0, 0, "d"},
                {slot.At(105, -83), 0, 0, "f"},
                {slot.At(87, 72), 0, 0, "h"}});
    box.LabelBar(e, -23, -9, -16);
    box.LabelBar(slot.At(130, 71), 0, 14, 0);
    box.Labels(19, Times, Italic, {{e, -23, -15, "f"}, {slot.At(130, 72), 0, 0, "h"}});
    box.Labels(14, Times, Regular,
               {{slot.At(111, -73), 0, 0, "0"},
                {e, -17, -5, "0"},
                {slot.At(97, 82), 0, 0, "0"},
                {slot.At(140, 82), 0, 0, "0"}});
    box.Labels(16, Times, Regular, {{p2, -10, -18, "1''"}, {p1, 6, -18, "1'"}});
    BarredTags(16, Regular, {{p2b, -10, 2, -10, -18, "1''"}, {p1b, 6, 16, 6, -18, "1'"}});
}

// Question 5, box 3 (wrong): the distance between two parallel lines by two
// changes of projection planes.
void Q5Parallels() {
    const BoxFrame slot = FrameOfBox(3);
    const double axis = slot.V(-30);
    // The two lines must stay parallel in both projections: a and b both run 50 across and 32 down
    // in the frontal one, and 50 across and 40 up in the horizontal one. The steps below take one
    // slope from a and use it for b too.
    const Pt a2[2] = {slot.At(45, -70), slot.At(95, -38)}, a1[2] = {slot.At(45, 20), slot.At(95, -20)};
    const Pt b2[2] = {slot.At(75, -90), slot.At(125, -58)}, b1[2] = {slot.At(75, 20), slot.At(125, -20)};
    // The new axis x1 takes the slope of the horizontal projections, so the new plane is parallel
    // to both lines and shows them in true length. The perpendiculars are written as -1 / k, so
    // this slope must not be zero.
    const double k1 = Slope(a1[0], a1[1]);
    const Pt x1Middle = slot.At(110, 30);
    const Pt x1a = PointAlong(x1Middle, k1, 60, SmallerX), x1b = PointAlong(x1Middle, k1, 60, LargerX);
    // The new projection of an end: from its foot on x1, its height along
    // the normal to x1, on the side of the larger x.
    auto first = [&](Pt h, Pt f) {
        // Heights are counted from this box's own axis at v = -30, not from v = 0. The ends of a
        // are 40 and 8 above it, those of b 60 and 28.
        return PointAlong(PerpendicularFoot(h, x1Middle, k1), -1 / k1, axis - f.y, LargerX);
    };
    const Pt na[2] = {first(a1[0], a2[0]), first(a1[1], a2[1])};
    const Pt nb[2] = {first(b1[0], b2[0]), first(b1[1], b2[1])};
    const double k2 = Slope(na[0], na[1]);
    const Pt m = Midpoint(na[1], nb[1]);
    const Pt r2 = PointAlong(m, k2, 60, LargerX);
    // The second axis is square to the new projections of the lines, so on the plane beyond it
    // each line shrinks to a point.
    const Pt x2a = PointAlong(r2, -1 / k2, 40, SmallerX), x2b = PointAlong(r2, -1 / k2, 40, LargerX);
    auto point = [&](Pt end, Pt given) {
        // A point keeps its distance from x1 in the replaced projection. Since a' and b' are
        // parallel to x1, either end of a line gives the same result: about 48 beyond x2 for a and
        // 30 for b.
        return PointAlong(Meet(end, k2, r2, -1 / k2), k2, Distance(given, PerpendicularFoot(given, x1Middle, k1)),
                          LargerX);
    };
    const Pt ab = point(na[1], a1[0]), bb = point(nb[1], b1[0]);
    box.Line(ThickPen(Black), a2[0], a2[1]);
    box.Line(ThickPen(Black), a1[0], a1[1]);
    box.Line(ThickPen(Black), b2[0], b2[1]);
    box.Line(ThickPen(Black), b1[0], b1[1]);
    box.Line(ThickPen(Black), na[0], na[1]);
    box.Line(ThickPen(Black), nb[0], nb[1]);
    box.Dots(ThinPen(Black), ColorBrush(Black), {ab}, 2);
    box.Dots(ThinPen(Black), ColorBrush(Black), {bb}, 2);
    Select(ColorBrush(White));
    box.Line(ThinPen(Black), {slot.U(30), axis}, {slot.U(135), axis});
    for (int i = 0; i < 2; ++i) {
        box.Line(ThinPen(Black), a2[i], a1[i]);
        box.Line(ThinPen(Black), b2[i], b1[i]);
    }
    box.Line(ThinPen(Black), x1a, x1b);
    for (int i = 0; i < 2; ++i) {
        box.Line(ThinPen(Black), a1[i], na[i]);
        box.Line(ThinPen(Black), b1[i], nb[i]);
    }
    box.Line(ThinPen(Black), x2a, x2b);
    box.Line(ThinPen(Black), na[1], ab);
    box.Line(ThinPen(Black), nb[1], bb);
    box.Line(ThinPen(Black), ab, bb);
    for (int i = 0; i < 2; ++i)
        box.Dots(ThinPen(Black), ColorBrush(White), {a2[i], a1[i], b2[i], b1[i], na[i], nb[i]}, 2);
    box.Labels(18, Times, Italic,
               {{a2[0], 7, 16, "a''"}, {b2[0], 14, 21, "b''"}, {a1[0], 9, -34, "a'"}, {b1[0], 18, -13, "b'"}});
    BarredTags(18, Italic,
               {{na[0], 23, 40, 21, -40, "a''"},
                {nb[0], 25, 41, 24, -40, "b''"},
                {ab, -20, -7, -20, -10, "a'"},
                {bb, 8, 21, 8, -8, "b'"}});
    box.Labels(19, Symbol, Italic, {{ab, 13, -8, "r"}});
}

// Question 5, box 4 (right): a segment turned about the vertical line
// through one end until it is parallel to the frontal plane.
void Q5Turn() {
    const BoxFrame slot = FrameOfBox(4);
    const Pt b2 = slot.At(82, -15), a2 = slot.At(120, -85), b1 = slot.At(82, 20), a1 = slot.At(120, 75);
    const double l = Distance(a1, b1), kb = Slope(a1, b1);
    // A lies on the axis of rotation and stays put, while B swings about it at constant height.
    // Its horizontal projection comes level with A', l = sqrt(38^2 + 55^2), about 67, to the
    // right, and its frontal projection keeps the y of b2.
    const Pt bb1 = {a1.x + l, a1.y}, bb2 = {bb1.x, b2.y};
    const double k4 = Slope(a2, bb2);
    box.Line(ThickPen(Black), b2, a2);
    box.Line(ThickPen(Black), b1, a1);
    box.Line(ThickPen(Black), a1, bb1);
    // After the turn the frontal projection shows the true length: sqrt(67^2 + 70^2), about 97.
    // Its angle with the level line through B is the true slope of AB, marked by the arc of radius
    // 20 below.
    box.Line(ThickPen(Black), a2, bb2);
    box.Line(DashDotPen(Black), {slot.U(120), a2.y - 8}, slot.At(120, 0));
    box.Line(ThinPen(Black), slot.AxisStart(), slot.AxisEnd());
    box.Path(ThinPen(Black), {bb1, bb2, b2});
    box.Arc(a1, l, 0, kb, FirstToSecond);
    box.Arc(bb2, 20, k4, 0, SecondToSecond);
    box.Dots(ThinPen(Black), ColorBrush(White), {b1, a1, b2, a2, bb2, bb1});
    box.Labels(18, Times, Italic,
               {{b2, -25, -9, "B''"},
                {b1, -21, -9, "B'"},
                {a2, -25, -9, "A''"},
                {a1, -21, -7, "A'"},
                {bb2, -27, -50, "|AB|"},
                {{a2.x, b2.y}, 6, -30, "n''"}});
    BarredTags(18, Italic, {{bb2, 7, 26, 7, -8, "B''"}, {bb1, 7, 22, 7, -8, "B'"}});
    box.Labels(18, Symbol, Regular, {{bb2, -32, -22, "a"}});
}

// Question 6, box 1 (wrong): a point turned about a vertical axis into the
// plane of two parallel lines.
void Q6Point() {
    const BoxFrame slot = FrameOfBox(1);
    const Pt a2[2] = {slot.At(20, -70), slot.At(90, -5)}, a1[2] = {slot.At(20, 50), slot.At(90, 20)};
    const Pt b2[2] = {slot.At(50, -80), slot.At(120, -15)}, b1[2] = {slot.At(50, 70), slot.At(120, 40)};
    const Pt n = slot.At(175, 48), p2 = slot.At(215, -40), p1 = slot.At(215, 35);
    // P turns in a level plane, so that plane is cut with the two lines first. At v = -40 it meets
    // a'' near u = 52 and b'' near u = 93.
    const Pt q1 = Meet(p2, 0, a2[0], Slope(a2[0], a2[1])), q2 = Meet(p2, 0, b2[0], Slope(b2[0], b2[1]));
    const Pt h1 = PointAtX(a1[0], Slope(a1[0], a1[1]), q1.x), h2 = PointAtX(b1[0], Slope(b1[0], b1[1]), q2.x);
    const double kh = Slope(h1, h2);
    const double r = Distance(n, p1);
    const Pt pb1 = OnCircle(n, r, h1, kh, SmallerX), pb2 = OnCircle(n, r, h1, kh, LargerX);
    const double k5 = Slope(n, p1), k6 = Slope(n, pb2), k7 = Slope(n, pb1);
    box.Line(ThickPen(Black), a2[0], a2[1]);
    box.Line(ThickPen(Black), a1[0], a1[1]);
    box.Line(ThickPen(Black), b2[0], b2[1]);
    box.Line(ThickPen(Black), b1[0], b1[1]);
    box.Line(DashDotPen(Black), slot.At(175, -85), slot.At(175, 0));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    box.Line(slot.AxisStart(), slot.AxisEnd());
    // The frontal projection of the circle's plane; its v has to equal that of p2, as it carries
    // the points 1'' and 2'' too.
    box.Line(p2, slot.At(20, -40));
    box.Arc(n, r, 0, 0, FirstToFirst);
    box.Line(n, p1);
    box.Line(n, pb2);
    box.Line(n, pb1);
    box.Line(PointAtX(h1, kh, slot.U(20)), PointAtX(h1, kh, pb2.x + 10));
    // The two angles of turn get different radii, 12 and 17, so that their arcs can be told apart.
    box.Arc(n, 12, k6, k5, FirstToFirst);
    box.Arc(n, 17, k7, k5, SecondToFirst);
    box.Dots(ThinPen(Black), ColorBrush(Black), {n}, 2);
    box.Dot(p2, Black);
    box.Dot(p1, Black);
    box.Dots(ThinPen(Black), ColorBrush(White), {q1, q2, h1, h2}, 2);
    box.Dots(ThinPen(Black), ColorBrush(White), {pb1});
    box.Dots(ThinPen(Black), ColorBrush(White), {pb2});
    SelectTextColour(BlackText);
    box.Labels(18, Times, Italic,
               {{slot.At(15, -88), 0, 0, "a''"},
                {slot.At(61, -90), 0, 0, "b''"},
                {slot.At(15, 51), 0, 0, "a'"},
                {slot.At(45, 72), 0, 0, "b'"},
                {slot.At(153, -75), 0, 0, "n''"},
                {n, -13, -18, "n'"},
                {p1, 3, -20, "P'"},
                {p2, -6, -22, "P''"}});
    box.Labels(16, Times, Regular, {{q1, -1, -19, "1''"}, {q2, -1, -19, "2''"}, {h1, -2, 3, "1'"}, {h2, -2, 3, "2'"}});
}

// Question 6, box 2 (right): the true shape of a triangle turned about its
// level line through A until it is parallel to the horizontal plane.
void Q6Triangle() {
    const BoxFrame slot = FrameOfBox(2);
    const Pt a2 = slot.At(30, -40), b2 = slot.At(100, -85), c2 = slot.At(180, -15);
    const Pt a1 = slot.At(30, 22), b1 = slot.At(100, 12), c1 = slot.At(180, 72);
    // The level line through A is parallel to the axis in the frontal projection, hence the slope
    // 0. It meets BC at 1'', and 1' is found on B'C' at the same x, near u = 151.
    const Pt q2 = Meet(a2, 0, b2, Slope(b2, c2));
    const Pt q1 = PointAtX(b1, Slope(b1, c1), q2.x);
    const double kh = Slope(a1, q1);
    const Pt o = PerpendicularFoot(c1, a1, kh);
    // The leg is the height of C above h, and 2 more.
    const double leg = c2.y - a2.y + 2;
    // A right triangle on the drawing gives the true radius of turn of C. One leg is C'O', about
    // 14, the other is laid off from C' parallel to h', 27 long, and the hypotenuse r is about 31.
    const Pt d = PointAlong(c1, kh, leg, LargerX);
    const double r = Distance(o, d);
    const Pt cb = PointAlong(o, -1 / kh, r, SmallerX);
    // B needs no triangle of its own. Point 1 lies on the axis and does not move, and B, 1 and C
    // stay in line, so B arrives where its path square to h' meets the line from the turned C
    // through 1'.
    const Pt bb = Meet(b1, -1 / kh, cb, Slope(cb, q1));
    const double k6 = Slope(o, d);
    const Pt m = Midpoint(c1, d), f = PerpendicularFoot(b1, a1, kh);
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    box.Polygon({a2, b2, c2});
    box.Polygon({a1, b1, c1});
    // The true shape is a path closed by repeating its first point, not a filled polygon, so the
    // projection it overlaps stays visible.
    box.Path({cb, bb, a1, cb});
    box.Line(DashDotPen(Black), a2, {c2.x + 20, slot.V(-40)});
    box.Line(DashDotPen(Black), a1, o);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    box.Line(c1, o);
    box.Line(c2, {c2.x + 20, c2.y});
    box.Line({c2.x + 15, c2.y}, {c2.x + 15, slot.V(-40)});
    box.Line(c1, d);
    box.Line(o, d);
    box.Line(o, cb);
    box.Line(f, bb);
    box.Arc(o, r, -1 / kh, k6, SecondToFirst);
    // A leader for the label C', which is set on the short level stroke 40 units above the point.
    box.Path({c1, c1 + Pt{-10, -40}, c1 + Pt{10, -40}});
    // This tick and the next one mark equal lengths: the height difference on the frontal
    // projection and the leg laid off from C'.
    box.Line({c2.x + 10, slot.V(-30)}, {c2.x + 20, slot.V(-26)});
    box.Line(m + Pt{-2, 4}, m + Pt{2, -4});
    box.Arc(c1, 8, -1 / kh, kh, SecondToFirst);
    box.Arc(f, 8, -1 / kh, kh, FirstToSecond);
    box.Dots(ThinPen(Black), ColorBrush(White), {a2, b2, c2, a1, b1, c1}, 2);
    box.Dots(ThinPen(Black), ColorBrush(White), {q1, q2, o}, 2.5);
    box.Dots(ThinPen(Black), ColorBrush(White), {cb}, 2);
    box.Dots(ThinPen(Black), ColorBrush(White), {bb}, 2);
    box.Labels(18, Times, Italic,
               {{a2, -20, -12, "A''"},
                {a1, -17, -12, "A'"},
                {b2, -20, -11, "B''"},
                {b1, -17, -16, "B'"},
                {c2, -7, 2, "C''"},
                {c1, -8, -58, "C'"},
                {o, -3, -19, "O'"}});
    box.Labels(16, Times, Regular, {{q2, -2, -19, "1''"}, {q1, -1, -19, "1'"}});
}

// Question 6, box 3 (right): the angle between two planes from the
// perpendiculars dropped on them from a point, their plane turned about its
// frontal line until it is parallel to the frontal plane.
void Q6Planes() {
    const BoxFrame slot = FrameOfBox(3);
    const Pt x1 = slot.At(15, 0), f1End = slot.At(60, -90), h1End = slot.At(100, 85);
    const Pt x2 = slot.At(220, 0), f2End = slot.At(160, -85), h2End = slot.At(160, 90);
    const double f1Slope = Slope(x1, f1End), h1Slope = Slope(x1, h1End), f2Slope = Slope(x2, f2End),
                 h2Slope = Slope(x2, h2End);
    const Pt l2 = slot.At(120, -12), l1 = slot.At(120, 20);
    // A line square to a plane has projections square to the like-named traces of that plane, so
    // each perpendicular from L is dropped on a trace in its own projection.
    const Pt footOnF1 = PerpendicularFoot(l2, x1, f1Slope), footOnH1 = PerpendicularFoot(l1, x1, h1Slope),
             footOnF2 = PerpendicularFoot(l2, x2, f2Slope), footOnH2 = PerpendicularFoot(l1, x2, h2Slope);
    const Pt pastF1 = PointAt(l2, footOnF1, 1.25), pastF2 = PointAt(l2, footOnF2, 1.25),
             pastH1 = PointAt(l1, footOnH1, 1.3), pastH2 = PointAt(l1, footOnH2, 1.3);
    const Pt p1 = PointAt(l1, footOnH1, 0.85);
    // Points 1 and 2 must have the same depth, so that 12 is a frontal line. 0.85 chooses that
    // depth on the first perpendicular, and the point of equal y on the second follows from its
    // slope: 120 + 36 / (2 / 3), about 174.
    const Pt p1b = {l1.x + (p1.y - l1.y) / Slope(l1, footOnH2), p1.y};
    const Pt q1 = PointAtX(l2, Slope(l2, footOnF1), p1.x), q2 = PointAtX(l2, Slope(l2, footOnF2), p1b.x);
    const double line12Slope = Slope(q1, q2);
    const Pt o = PerpendicularFoot(l2, q1, line12Slope);
    // The leg is the depth of the frontal line 12 behind L, and 7 more.
    const double leg = p1.y - l1.y + 7;
    const Pt d = PointAlong(l2, line12Slope, leg, LargerX);
    const double r = Distance(o, d);
    // The turned L lies on the line through O square to 1''2'', at the hypotenuse r from O.
    // SmallerX picks the end above 1''2'', away from L''.
    const Pt lb = PointAlong(o, -1 / line12Slope, r, SmallerX);
    // Points 1 and 2 lie on the axis of rotation and stay where they are, so the lines from them
    // to the turned L show the angle between the perpendiculars in true size.
    const double turnedTo1Slope = Slope(lb, q1), turnedTo2Slope = Slope(lb, q2), turnRadiusSlope = Slope(o, d);
    const Pt m = Midpoint(l2, d);
    const double s = 8;
    box.Path(ThickPen(Black), {f1End, x1, h1End});
    box.Path(ThickPen(Black), {f2End, x2, h2End});
    box.Path(ThickPen(Black), {q1, lb, q2});
    box.Path(ThickPen(Black), {q1, l2, q2});
    box.Path(ThickPen(Black), {p1, l1, p1b});
    box.Line(DashDotPen(Black), p1, p1b);
    box.Line(DashDotPen(Black), q1, q2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    // This box's axis starts one unit before the others', as the figure
    // draws it.
    constexpr double AxisLeftOfThisBox = BoxFrame::AxisLeft - 1;
    box.Line(slot.At(AxisLeftOfThisBox, 0), slot.AxisEnd());
    box.Dots(ThinPen(Black), ColorBrush(Black), {l1}, 2.5);
    box.Dots(ThinPen(Black), ColorBrush(Black), {l2}, 2.5);
    Select(ColorBrush(White));
    box.Path(ThinPen(Black), {pastF1, l2, pastF2});
    box.Path(ThinPen(Black), {pastH1, l1, pastH2});
    box.Line(ThinPen(Black), l2, o);
    box.Path(ThinPen(Black), {l2, d, o});
    box.Line(ThinPen(Black), o, lb);
    box.Arc(o, r, turnRadiusSlope, -1 / line12Slope, FirstToSecond);
    box.Arc(footOnF1, s, f1Slope, -1 / f1Slope, FirstToSecond);
    box.Arc(footOnH1, s, h1Slope, -1 / h1Slope, SecondToSecond);
    box.Arc(footOnF2, s, f2Slope, -1 / f2Slope, FirstToFirst);
    box.Arc(footOnH2, s, h2Slope, -1 / h2Slope, SecondToFirst);
    box.Arc(o, s, -1 / line12Slope, line12Slope, SecondToSecond);
    box.Arc(lb, 15, turnedTo1Slope, turnedTo2Slope, SecondToFirst);
    box.Arc(lb, 19, turnedTo1Slope, turnedTo2Slope, SecondToFirst);
    box.Line(ThinPen(Black), l1, {l1.x, p1.y});
    // Matching ticks here and on the leg at L'' show that the depth of 12 is the length carried
    // over to the triangle.
    box.Line(ThinPen(Black), l1 + Pt{-5, 22}, l1 + Pt{5, 18});
    box.Line(ThinPen(Black), m + Pt{-2, 5}, m + Pt{2, -5});
    // Only short stubs of the links between the projections of 1 and 2 are drawn, which keeps the
    // middle of the box clear.
    box.Line(ThinPen(Black), p1, p1 + Pt{0, -15});
    box.Line(ThinPen(Black), p1b, p1b + Pt{0, -15});
    box.Line(ThinPen(Black), q1, q1 + Pt{0, 15});
    box.Line(ThinPen(Black), q2, q2 + Pt{0, 25});
    box.Dots(ThinPen(Black), ColorBrush(White), {p1, p1b, q1, q2, o}, 2);
    box.Dots(ThinPen(Black), ColorBrush(White), {lb}, 2.5);
    box.Labels(16, Times, Regular, {{q1, -18, -2, "1''"}, {p1, 5, 1, "1'"}, {q2, 3, 7, "2''"}, {p1b, -10, 1, "2'"}});
    box.Labels(17, Times, Italic, {{l2, -25, -5, "L''"}, {l1, -16, -10, "L'"}});
    box.Labels(18, Symbol, Regular, {{lb, 10, 11, "a"}});
}

// Question 6, box 4 (wrong): the distance between two skew lines, a being a
// level line, by one change of projection planes that shows a as a point.
void Q6Skew() {
    const BoxFrame slot = FrameOfBox(4);
    const Pt a2[2] = {slot.At(20, -20), slot.At(100, -20)}, a1[2] = {slot.At(20, 70), slot.At(100, 40)};
    const Pt b2[2] = {slot.At(30, -82), slot.At(110, -32)}, b1[2] = {slot.At(30, 45), slot.At(110, 80)};
    const double ka = Slope(a1[0], a1[1]);
    const Pt h = PointAlong(a1[1], ka, 50, LargerX);
    // The new axis is square to a'. Since a is level, the new plane is then square to the line
    // itself and shows it as a point.
    const Pt x1a = PointAlong(h, -1 / ka, 50, SmallerX), x1b = PointAlong(h, -1 / ka, 50, LargerX);
    const double axis = slot.V(0);
    // One point stands for the whole of a, because both its ends are at height 20 and on the same
    // link. For b each end is carried over by itself, with the heights 82 and 32.
    const Pt ab = PointAlong(h, ka, axis - a2[0].y, LargerX);
    auto carried = [&](Pt p1, Pt p2) { return PointAlong(Meet(p1, ka, h, -1 / ka), ka, axis - p2.y, LargerX); };
    const Pt bb1 = carried(b1[0], b2[0]), bb2 = carried(b1[1], b2[1]);
    const double kb = Slope(bb1, bb2);
    // With a seen as a point, the perpendicular from it to the new projection of b is the distance
    // between the lines in true length.
    const Pt kk = PerpendicularFoot(ab, bb1, kb);
    // The common perpendicular is then carried back in this order: K to b' along the link, from K'
    // to J' square to a', and from both up to the frontal projection. The right angle at a' holds
    // because a is level.
    const Pt k1 = Meet(kk, ka, b1[0], Slope(b1[0], b1[1]));
    const Pt j1 = PerpendicularFoot(k1, a1[0], ka);
    const Pt k2 = PointAtX(b2[0], Slope(b2[0], b2[1]), k1.x);
    const Pt j2 = {j1.x, a2[0].y};
    box.Line(ThickPen(Black), a2[0], a2[1]);
    box.Line(ThickPen(Black), a1[0], a1[1]);
    box.Line(ThickPen(Black), b2[0], b2[1]);
    box.Line(ThickPen(Black), b1[0], b1[1]);
    box.Line(ThickPen(Black), bb1, bb2);
    box.Line(ThickPen(Black), k1, j1);
    box.Line(ThickPen(Black), k2, j2);
    box.Line(ThickPen(Black), ab, kk);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    // The axis stops at u = 120, short of the other boxes' end, because x1 and the new projection
    // take up the space to the right.
    box.Line(slot.At(8, 0), slot.At(120, 0));
    box.Line(a1[1], ab);
    box.Line(x1a, x1b);
    box.Line(b1[0], bb1);
    box.Line(b1[1], bb2);
    box.Dot(ab, Black);
    box.Line(kk, k1);
    box.Line(k1, k2);
    box.Line(j1, j2);
    for (int i = 0; i < 2; ++i) {
        box.Line(a2[i], a1[i]);
        box.Line(b2[i], b1[i]);
    }
    box.Arc(kk, 8, kb, -1 / kb, FirstToSecond);
    box.Arc(j1, 8, ka, -1 / ka, SecondToFirst);
    box.Dots(ThinPen(Black), ColorBrush(White), {kk, k1, j1, k2, j2});
    for (int i = 0; i < 2; ++i) box.Dots(ThinPen(Black), ColorBrush(White), {a2[i], a1[i], b2[i], b1[i]}, 2);
    box.Dots(ThinPen(Black), ColorBrush(White), {bb1}, 2);
    box.Dots(ThinPen(Black), ColorBrush(White), {bb2}, 2);
    box.Labels(18, Times, Italic,
               {{slot.At(40, -38), 0, 0, "a''"},
                {slot.At(50, -89), 0, 0, "b''"},
                {slot.At(30, 65), 0, 0, "a'"},
                {slot.At(49, 38), 0, 0, "b'"}});
    BarredTags(18, Italic, {{bb1, -2, 14, -3, 17, "b''"}, {ab, -17, -1, -18, -12, "a''"}});
    box.Labels(19, Symbol, Regular, {{ab, 14, -18, "r"}});
}

}  // namespace

void transformations_quiz::DrawQuestion5() {
    ClearScreen();
    // The slots have to be there before the drawings, which are laid over them. Each drawing picks
    // its box by the number it gives to FrameOfBox, so the order of the calls below does not
    // decide where it stands.
    DrawAnswerSlots(SlotBoardOf::Four);
    SelectTextColour(BlackText);
    Q5Prism();
    Q5Move();
    Q5Parallels();
    Q5Turn();
    Question({{40, 10, "5. На каком чертеже применён поворот"}, {250, 35, "вокруг  проецирующей  прямой?"}});
}

void transformations_quiz::DrawQuestion6() {
    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Four);
    SelectTextColour(BlackText);
    Q6Point();
    Q6Triangle();
    Q6Planes();
    Q6Skew();
    Question({{40, 10, "6. На каком чертеже применён поворот вокруг прямой уровня?"}});
}
