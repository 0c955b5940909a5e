// Task type 7: a wood screw, a prismatic key joint, a splined joint in an
// oblique view and the conventional representation of splines.
#include <cmath>
#include <utility>
#include <vector>

#include "hallor/picture.h"

namespace {

// Angles are kept in degrees throughout and converted just before a trigonometric call.
double Rad(double degrees) { return degrees * Pi / 180; }

void WoodScrew() {
    // The point's length follows from the half-thickness 13·ScaleY, so the
    // cone keeps its 20 degrees on the screen; the head is measured so too.
    const double apex = 225 + YX(13 / std::tan(Rad(20)));
    // The head widens by 13 on either side of the shank, 67 up to 54, over a length of YX(13), so
    // its flanks stand at 45 degrees on the screen.
    const double head = 45 - YX(13);
    UseThick();
    MoveTo(99, 72);
    // Each tooth takes 11 units: up 5 over 2.5, down over 2.5, then a flat of 6. The last flat
    // would end at 154, so it is replaced by 148, where the tooth has already come down; that
    // final step has no length.
    for (int i = 0; i < 5; ++i) {
        LineToPt(101.5 + 11 * i, 67);
        LineToPt(104 + 11 * i, 72);
        LineToPt(i < 4 ? 110 + 11 * i : 148, 72);
    }
    // The upper outline is left open from 87 to 159. The wavy line drawn later starts and ends at
    // these two points and bounds the cut-away patch.
    Seg(45, 67, 87, 67);
    Seg(159, 67, 225, 67);
    Run({225, 67, apex, 80, 225, 93});
    Run({225, 93, 45, 93, 45, 67});
    Seg(225, 67, 225, 93);
    Seg(55, 67, 55, 93);
    // The head's halves mirror each other about the axis y 80: 54 and 106, 77 and 83. The 6 units
    // between 77 and 83 are the slot.
    Run({45, 67, head, 54, head, 77});
    Run({45, 93, head, 106, head, 83});
    Run({head, 54, head - 4, 54, head - 4, 77});
    Run({head, 106, head - 4, 106, head - 4, 83});
    Run({head - 4, 77, head + 6, 77, head + 6, 83, head - 4, 83});
    UseThin();
    Select(ColorBrush(Black));
    // The root line keeps 5 inside the outline, 72 against 67 and 88 against 93. Its own tip uses
    // the half-thickness 8 with the same 20 degrees, so it runs parallel to the cone. It stops at
    // 147 and resumes at 99, because the cut teeth lie between.
    Run({55, 88, 225, 88, 225 + YX(8 / std::tan(Rad(20))), 80, 225, 72, 147, 72});
    Seg(99, 72, 55, 72);
    // The extension lines carry on the cone's sides. The tip lies YX(35.72) past 225, leaving
    // 42.28 up to 78, and 42.28 · tan 20 is 15.39, hence 80 + 15.39 and 80 - 15.39. A new angle or
    // thickness changes both numbers.
    Seg(apex, 80, 225 + YX(78), 95.39);
    Seg(apex, 80, 225 + YX(78), 64.61);
    ArcDeg(apex, 80, 40, -20, 20);
    Run({apex + YX(40), 80, apex - YX(5), 55, apex - YX(5) - 30, 55});
    // 73.3 is the tip's 35.7 plus 40 · cos 20, the end of the dimension arc of radius 40. The two
    // heads mirror each other about y 80, at 12.68 from it.
    DrawArrowHead(PX(224 + YX(73.3)), PY(92.68), -std::tan(Rad(75)), 7 * ScaleY, 1, 2);
    DrawArrowHead(PX(224 + YX(73.3)), PY(67.32), std::tan(Rad(75)), 8 * ScaleY, 1, 2);
    Bezier7({87, 67, 99, 73, 111, 78, 123, 77, 135, 78, 147, 71, 159, 67});
    HatchBegin();
    // The hatch needs a closed figure of its own, so the tooth profile is traced again and has to
    // stay in step with the loop above. The way back goes straight through control points of the
    // wavy line, which follows the curve approximately.
    MoveTo(99, 72);
    for (int i = 0; i < 5; ++i) {
        LineToPt(101.5 + 11 * i, 67);
        LineToPt(104 + 11 * i, 72);
        LineToPt(i < 4 ? 110 + 11 * i : 148, 72);
    }
    LineToPt(135, 78);
    LineToPt(123, 77);
    LineToPt(111, 78);
    LineToPt(99, 73);
    CloseRegion();
    HatchEnd(HatchRising, 6);
    UseThin();
    // The small ring is the degree sign after the label 40.
    Ring(apex - 8, 43, 2.3);  // 8 to the left of the apex
    UseCentre();
    Seg(31 - YX(13), 80, apex + 5, 80);
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(16), Times, Italic);
    PlaceLabel(apex - 28, 40, "40");
    ReleaseTestFont();
}

void KeyJoint() {
    UseThick();
    // Three keys of length 55 in side view. Their left ends 45, 135 and 230 fix the views below,
    // so a shifted key needs its lower view shifted too. The corners are cut by 3.5.
    for (double x0 : {45.0, 135.0, 230.0}) {
        Run({x0 + 3.5, 107, x0 + 51.5, 107, x0 + 55, 110.5, x0 + 55, 118.5, x0 + 51.5, 122, x0 + 3.5, 122, x0, 118.5,
             x0, 110.5, x0 + 3.5, 107});
        Seg(x0, 110.51, x0 + 55, 110.51);
        Seg(x0, 118.7, x0 + 55, 118.7);
    }
    Box(45, 137, 100, 155);
    Box(48.5, 140.5, 96.5, 151.5);
    Seg(48.5, 140.5, 45, 137);
    Seg(48.5, 151.5, 44, 154);
    Seg(96.5, 140.5, 99, 136);
    Seg(95.5, 150.5, 99, 154);
    // A half circle replaces the square left end: radius 9 about y 146 gives 137 and 155, the
    // heights of the straight edges. The inner arc is 3.5 smaller, like the chamfer.
    ArcDeg(144, 146, 9, 90, 270);
    Run({144, 137, 190, 137, 190, 155, 144, 155});
    ArcDeg(144, 146, 5.5, 90, 270);
    Run({144, 140.5, 186.5, 140.5, 186.5, 151.5, 144, 151.5});
    Seg(186.5, 140.5, 189, 136);
    Seg(185.5, 150.5, 189, 154);
    ArcDeg(239, 146, 9, 90, 270);
    // 270 to 450 is the right half; the end angle is written past 360 so that the sweep counts
    // upwards.
    ArcDeg(276, 146, 9, 270, 450);
    Seg(239, 137, 276, 137);
    Seg(239, 155, 276, 155);
    ArcDeg(239, 146, 5.5, 90, 270);
    ArcDeg(276, 146, 5.5, 270, 450);
    Seg(239, 140.5, 276, 140.5);
    Seg(239, 151.5, 276, 151.5);
    Seg(20, 77, 120, 77);
    Seg(20, 33, 45, 33);
    Seg(95, 33, 120, 33);
    Seg(35, 33, 35, 13);
    Seg(105, 33, 105, 13);
    Seg(35, 77, 35, 92);
    Seg(105, 77, 105, 92);
    Seg(35, 25, 105, 25);
    Run({45, 28, 45, 39, 95, 39, 95, 28, 45, 28});
    // The upper points of the shaft's circle at x 203 and 217, from the
    // device radius 25·ScaleY and the device half-width 7·ScaleX.
    double rise = std::pow(25 * ScaleY, 2) - std::pow(7 * ScaleX, 2);
    // With equal scales the root is sqrt(625 - 49) = 24, so top is 31. If the half-width reached
    // the radius, the root would be of zero or a negative number; the test then puts top at the
    // centre height 55.
    const double top = 55 - (rise > 0 ? std::sqrt(rise) : 0) / ScaleY;
    // With equal scales this is atan2(24, 7), about 73.7 degrees. The arc then runs from 106.3
    // round the bottom to 433.7 and leaves the key's width open at the top.
    const double open = std::atan2((55 - top) * ScaleY, 7 * ScaleX) * 180 / Pi;  // angle of (217, 31)
    ArcDeg(210, 55, 25, 180 - open, 360 + open);
    Run({203, 39, 203, 25, 217, 25, 217, 39, 203, 39});
    Seg(203, 28, 217, 28);
    UseThin();
    Bezier7({35, 13, 45, 8, 55, 11, 65, 13, 75, 14, 85, 8, 105, 13});
    Bezier7({35, 92, 45, 89, 55, 87, 70, 86.5, 85, 88, 95, 93, 105, 92});
    Bezier7({28, 33, 45, 47, 60, 49, 75, 50, 90, 48, 100, 41, 111, 33});
    Bezier7({20, 33, 25, 41, 27, 49, 23, 55, 20, 61, 15, 69, 20, 77});
    Bezier7({120, 33, 116, 41, 114, 49, 117, 55, 120, 61, 124, 69, 120, 77});
    HatchBegin();
    MoveTo(35, 13);
    // The list begins with the current point again, followed by two cubic pieces of three points
    // each. LineToPt then continues from the last one, (105, 13).
    BezierTo({35, 13, 45, 8, 55, 11, 65, 13, 75, 14, 85, 8, 105, 13});
    LineToPt(105, 25);
    LineToPt(35, 25);
    CloseRegion();
    MoveTo(35, 92);
    BezierTo({35, 92, 45, 89, 55, 87, 70, 86.5, 85, 88, 95, 93, 105, 92});
    LineToPt(105, 77);
    LineToPt(35, 77);
    CloseRegion();
    // Three figures make up the hub's section: the outer box, the shaft's circle closed by a chord
    // at top, and the keyway from 25 down to that chord. The last two meet along the chord without
    // overlapping, so an even-odd fill leaves them blank together.
    BoxFigure(165, 10, 255, 93);
    MoveTo(203, top);
    ArcTo(210, 55, 25, 180 - open, 360 + open);
    CloseRegion();
    Loop({203, top, 203, 25, 217, 25, 217, top});
    HatchEnd(HatchRising, 9);
    HatchBegin();
    MoveTo(203, top);
    ArcTo(210, 55, 25, 180 - open, 360 + open);
    CloseRegion();
    // For the shaft the keyway is taken from the other side of the chord, top down to 39.
    Loop({203, top, 203, 39, 217, 39, 217, top});
    MoveTo(28, 33);
    BezierTo({28, 33, 45, 47, 60, 49, 75, 50, 90, 48, 100, 41, 111, 33});
    LineToPt(95, 33);
    LineToPt(95, 39);
    LineToPt(45, 39);
    LineToPt(45, 33);
    CloseRegion();
    HatchEnd(HatchFalling, 8);
    HatchBegin();
    // The key starts at 28 while the hub's keyway starts at 25, so a blank gap of 3 remains above
    // the key.
    BoxFigure(203, 28, 217, 39);
    HatchEnd(HatchSteep, 3.5);
    UseCentre();
    Seg(20, 55, 120, 55);
    Seg(200 - YX(25), 55, 210 + YX(35), 55);
    Seg(210, 15, 210, 87);
    Seg(40, 145.5, 105, 145.5);
    Seg(130, 145.5, 195, 145.5);
    Seg(225, 145.5, 290, 145.5);
}

// A point of the oblique view: station s along the axis, polar (r, theta).
struct Oblique {
    // Picture coordinates of station 0 on the axis.
    double x0, y0;
    // The axis climbs to the right at 30 degrees and r is not foreshortened, so circles across the
    // axis stay circles. Station 45 moves a point 38.97 to the right and 22.5 up. The radial part
    // of x goes through YX to keep the circles round, and y is subtracted because it grows
    // downwards.
    void At(double s, double r, double theta, double* x, double* y) const {
        *x = x0 + s * std::cos(Rad(30)) + YX(r * std::cos(Rad(theta)));
        *y = y0 - s * std::sin(Rad(30)) - r * std::sin(Rad(theta));
    }
    // dy1 and dy2 lift the first and second end by hand, in picture units, where the computed ends
    // need a small correction.
    void Line(double s1, double r1, double t1, double s2, double r2, double t2, double dy1 = 0, double dy2 = 0) const {
        double a, b, c, d;
        At(s1, r1, t1, &a, &b);
        At(s2, r2, t2, &c, &d);
        Seg(a, b - dy1, c, d - dy2);
    }
    // Radius 0 yields the centre on the axis whatever the angle, so the arc follows from the
    // station alone.
    void ArcAt(double s, double r, double a, double b) const {
        double cx, cy;
        At(s, 0, 0, &cx, &cy);
        ArcDeg(cx, cy, r, a, b);
    }
};

struct Polar {
    // Radius and angle in degrees, counted anticlockwise from the right.
    double r, t;
};

// Tooth corners: root corners at theta +- 15 on the root circle, tip
// corners where the sides (parallel to the centre line) meet the tip circle.
Polar RootCorner(double r, double theta, int sign) { return {r, theta + 15 * sign}; }
// The half-width of a tooth is the same at root and tip, so the tip angle is narrower. Root 27
// gives a half-width of 6.99, and asin(6.99 / 34.5) is about 11.7 degrees instead of 15. The tip
// radius must not be less than the half-width, or asin has no result.
Polar TipCorner(double root, double tip, double theta, int sign) {
    double half = root * std::sin(Rad(15));
    return {tip, theta + sign * std::asin(half / tip) * 180 / Pi};
}

void Edge(const Oblique& o, double s1, Polar a, double s2, Polar b) { o.Line(s1, a.r, a.t, s2, b.r, b.t); }

// Hidden lines are left out by hand: the code lists just the edges and arc pieces to be seen from
// the front left end. Changing a radius, a station or the axis direction therefore means working
// out the cut angles and fractions below again.
void ObliqueSplines() {
    UseThick();
    const Oblique shaft{50, 120};
    shaft.ArcAt(0, 22.5, 0, 360);
    // 120 and -60 degrees stand at right angles to the 30-degree axis, so these two lines are the
    // cylinder's outline, and its rear end shows only the arc between them.
    shaft.Line(0, 22.5, 120, 45, 22.5, 120);
    shaft.Line(0, 22.5, -60, 45, 22.5, -60, 0, 1);
    shaft.ArcAt(45, 22.5, -60, 120);
    // Root arcs run between teeth, 15 to 45 for example. 153.56 and -93.56 are where the front
    // cylinder starts to cover the circle: acos(22.5 / 27) is 33.56 degrees, added to 120 and
    // taken from -60.
    static const double rootArcs[5][2] = {{15, 45}, {75, 105}, {135, 153.56}, {-93.56, -75}, {-45, -15}};
    for (const auto& a : rootArcs) shaft.ArcAt(45, 27, a[0], a[1]);
    auto R = [](double t, int s) { return RootCorner(27, t, s); };
    auto T = [](double t, int s) { return TipCorner(27, 34.5, t, s); };
    // The teeth at 180 and 240 are missing because the front cylinder covers them.
    for (double t : {0.0, 60.0, 120.0, 300.0}) {
        Edge(shaft, 45, R(t, -1), 45, T(t, -1));
        Edge(shaft, 45, T(t, -1), 45, T(t, 1));
        Edge(shaft, 45, T(t, 1), 45, R(t, 1));
    }
    auto Along = [&](Polar p) { Edge(shaft, 45, p, 67.5, p); };
    Along(T(0, -1));
    Along(T(0, 1));
    Along(R(0, 1));
    Along(T(60, 1));
    Along(T(60, -1));
    Along(R(60, -1));
    Along(T(120, 1));
    Along(T(120, -1));
    Along(R(120, -1));
    Along(T(300, 1));
    Along(R(300, 1));
    auto Back = [&](Polar a, Polar b) { Edge(shaft, 67.5, a, 67.5, b); };
    Back(R(0, 1), T(0, 1));
    Back(T(0, 1), T(0, -1));
    Back(R(60, -1), T(60, -1));
    Back(T(60, -1), T(60, 1));
    Back(R(120, -1), T(120, -1));
    Back(T(300, 1), R(300, 1));
    shaft.ArcAt(67.5, 27, 15, 45);
    // The tip edge of the tooth at 60 hides the start of this arc. That edge lies 34.5 · cos 48.31
    // = 22.95 from the axis, acos(22.95 / 27) is 31.8, and 120 - 31.8 gives 88.2. The tooth at 0
    // gives -28.2 likewise.
    shaft.ArcAt(67.5, 27, 88.2, 105);
    shaft.ArcAt(67.5, 27, -45, -28.2);
    shaft.ArcAt(112.5, 22.5, -60, 120);
    Polar t60 = T(60, 1), t0 = T(0, -1);
    // The rear cylinder's outline ends at the tooth corners that cover its beginning.
    shaft.Line(112.5, 22.5, 120, 67.5, t60.r, t60.t);
    shaft.Line(112.5, 22.5, -60, 67.5, t0.r, t0.t, 1, 0);
    // The hub.
    const Oblique hub{227.43, 93.75};
    hub.ArcAt(0, 52.5, 0, 360);
    hub.ArcAt(22.5, 52.5, -60, 120);
    hub.Line(0, 52.5, 120, 22.5, 52.5, 120);
    hub.Line(0, 52.5, -60, 22.5, 52.5, -60);
    // The hub's radii 28 and 36.5 exceed the shaft's 27 and 34.5, which leaves play at root and
    // tip.
    auto B = [](double t, int s) { return RootCorner(28, t, s); };
    auto D = [](double t, int s) { return TipCorner(28, 36.5, t, s); };
    for (int k = 0; k < 6; ++k) {
        double t = 60 * k;
        Edge(hub, 0, B(t, -1), 0, D(t, -1));
        Edge(hub, 0, B(t, 1), 0, D(t, 1));
        Edge(hub, 0, D(t, -1), 0, D(t, 1));
        // The root between two slots is drawn as a straight chord. For k 5 the far corner lies at
        // 345 degrees, the same point as -15, so the ring closes.
        Edge(hub, 0, B(t, 1), 0, B(t + 60, -1));
    }
    auto Pt = [&](double s, Polar p, double* x, double* y) { hub.At(s, p.r, p.t, x, y); };
    double x, y, x2, y2;
    for (Polar p : {B(0, -1), B(60, 1)}) {
        Pt(0, p, &x, &y);
        Seg(x, y, x + 8, y - 6);
    }
    // Draws the first part f of an edge, from a towards b, where the front rim covers the rest.
    // The projection is linear, so 0.75 of an edge from station 0 to 22.5 ends at 16.875. x, y, x2
    // and y2 are shared and overwritten by each call.
    auto Partial = [&](double s1, Polar a, double s2, Polar b, double f) {
        Pt(s1, a, &x, &y);
        Pt(s2, b, &x2, &y2);
        Seg(x, y, x + (x2 - x) * f, y + (y2 - y) * f);
    };
    Partial(0, B(120, 1), 22.5, B(120, 1), 0.75);
    Edge(hub, 0, B(180, -1), 22.5, B(180, -1));
    Partial(22.5, B(180, -1), 22.5, B(120, 1), 0.78);
    Edge(hub, 0, B(180, 1), 22.5, B(180, 1));
    Edge(hub, 22.5, B(180, 1), 22.5, B(240, -1));
    Edge(hub, 22.5, B(240, -1), 0, B(240, -1));
    Edge(hub, 0, B(240, 1), 22.5, B(240, 1));
    Partial(22.5, B(240, 1), 22.5, B(300, -1), 0.75);
    Partial(0, B(300, -1), 22.5, B(300, -1), 0.73);
    Edge(hub, 0, D(180, 1), 22.5, D(180, 1));
    Partial(22.5, D(180, 1), 22.5, D(180, -1), 0.7);
    Edge(hub, 22.5, B(180, 1), 22.5, D(180, 1));
    Edge(hub, 0, D(240, -1), 22.5, D(240, -1));
    Partial(22.5, D(240, -1), 22.5, D(240, 1), 0.7);
    Edge(hub, 22.5, B(240, -1), 22.5, D(240, -1));
    UseThin();
    // The crosses mark the axis at both ends of shaft and hub. The second is station 112.5 of the
    // shaft: 50 + 97.43 and 120 - 56.25. They are plain numbers, so moving an origin does not move
    // them.
    for (const auto& c : {std::pair<double, double>{50, 120}, {147.43, 63.75}, {227.43, 93.75}, {246.91, 82.5}}) {
        Seg(c.first - 10, c.second, c.first + 10, c.second);
        Seg(c.first, c.second - 10, c.first, c.second + 10);
    }
    UseCentre();
    shaft.Line(-11.25, 0, 0, 123.75, 0, 0);
    hub.Line(-11.25, 0, 0, 33.75, 0, 0);
}

// Points of the circular views of the conventional representation.
struct View {
    double cx, cy;
    void At(double r, double t, double* x, double* y) const {
        *x = cx + YX(r * std::cos(Rad(t)));
        *y = cy - r * std::sin(Rad(t));
    }
};

// A shaft shows its full circle of radius 20 with the gaps around the top tooth, a hub its bore of
// radius 15 with two slots. With figure set the outline becomes a closed region for hatching;
// otherwise it is drawn with the current pen.
void ProfileRun(const View& v, bool shaft, bool figure) {
    double x, y;
    // The tooth (or slots) near the top, between the given polar points.
    const double tips[] = {41.19, 138.81, 161.19};
    // up raises the point straight upwards. For the tooth at 90 a lift of 5 takes 14.49 to 19.49,
    // close to the tip circle.
    auto P = [&](double r, double t, double up) {
        v.At(r, t, &x, &y);
        return std::pair<double, double>{x, y - up};
    };
    std::vector<std::pair<double, double>> pts;
    if (shaft) pts.push_back(P(20, tips[0], 0));
    pts.push_back(P(15, 45, 0));
    // A hub starts at 75 degrees, so the point at 45 is dropped again.
    if (!shaft) pts.clear();
    pts.push_back(P(15, 75, 0));
    pts.push_back(P(15, 75, 5));
    pts.push_back(P(15, 105, 5));
    pts.push_back(P(15, 105, 0));
    pts.push_back(P(15, 135, 0));
    pts.push_back(P(20, tips[1], 0));
    if (!shaft) {
        pts.push_back(P(20, tips[2], 0));
        pts.push_back(P(15, 165, 0));
    }
    if (figure) {
        MoveTo(pts[0].first, pts[0].second);
        for (std::size_t i = 1; i < pts.size(); ++i) LineToPt(pts[i].first, pts[i].second);
    } else {
        // Seg draws the first edge and the loop goes on from its second end, so it starts at index
        // 2.
        Seg(pts[0].first, pts[0].second, pts[1].first, pts[1].second);
        for (std::size_t i = 2; i < pts.size(); ++i) LineToPt(pts[i].first, pts[i].second);
    }
    if (figure) {
        // The arc has to start where the points ended and finish at the first one: 138.81 to
        // 401.19 for a shaft, 165 to 435 for a hub.
        if (shaft) ArcTo(v.cx, v.cy, 20, tips[1], 360 + tips[0]);
        else ArcTo(v.cx, v.cy, 15, 165, 360 + 75);
        CloseRegion();
    } else {
        if (shaft) ArcDeg(v.cx, v.cy, 20, tips[1], tips[0]);
        else ArcDeg(v.cx, v.cy, 15, 165, 75);
    }
}

void CircleFigure(double cx, double cy, double r) {
    MoveTo(cx + r, cy);
    ArcTo(cx, cy, r, 0, 360);
    CloseRegion();
}

void ConventionalSplines() {
    const View v1{50, 52}, v2{275, 52}, s1{65, 130}, s2{170, 130}, s3{275, 130};
    const View* all[5] = {&v1, &v2, &s1, &s2, &s3};
    UseThick();
    for (const View* v : all) {
        Ring(v->cx, v->cy, 28);
        Ring(v->cx, v->cy, 9);
    }
    Run({160, 32, 160, 24, 100, 24, 100, 80, 160, 80, 160, 72});
    Seg(100, 32, 215, 32);
    Seg(100, 72, 215, 72);
    Seg(215, 32, 215, 72);
    Run({100, 32, 105, 37, 105, 67, 100, 72});
    Run({125, 72, 120, 67, 120, 37, 125, 32, 125, 52});
    Seg(105, 37, 120, 37);
    Seg(105, 67, 215, 67);
    Seg(120, 61, 215, 61);
    for (const View* v : {&v1, &s2, &s3}) ProfileRun(*v, true, false);
    for (const View* v : {&v2, &s1}) ProfileRun(*v, false, false);
    UseThin();
    Seg(120, 37, 215, 37);
    for (const View* v : {&v1, &s2, &s3}) ArcDeg(v->cx, v->cy, 15, 135, 45);
    // The thin circle covers what the profile leaves out, from the slot at 150 round the bottom to
    // the slot at 90.
    for (const View* v : {&v2, &s1}) ArcDeg(v->cx, v->cy, 20, 161.19, 78.7);
    HatchBegin();
    Loop({100, 80, 160, 80, 160, 72, 100, 72});
    Loop({100, 24, 160, 24, 160, 32, 100, 32});
    CircleFigure(s1.cx, s1.cy, 28);
    ProfileRun(s1, false, true);
    CircleFigure(s2.cx, s2.cy, 28);
    ProfileRun(s2, true, true);
    HatchEnd(HatchRising, 8);
    HatchBegin();
    Loop({215, 67, 120, 67, 120, 61, 215, 61});
    // The shaft's area is its profile less the bore of radius 9. In s3 nothing is hatched outside
    // the shaft.
    for (const View* v : {&s2, &s3}) {
        ProfileRun(*v, true, true);
        CircleFigure(v->cx, v->cy, 9);
    }
    HatchEnd(HatchFalling, 6);
    UseCentre();
    for (const View* v : all) {
        Seg(v->cx - 5 - YX(28), v->cy, v->cx + 5 + YX(28), v->cy);
        Seg(v->cx, v->cy - 33, v->cx, v->cy + 33);
    }
    Seg(95, 52, 220, 52);
    UseCutting();
    Seg(110, 19, 110, 7);
    Seg(110, 85, 110, 97);
    Seg(147, 19, 147, 7);
    Seg(147, 85, 147, 97);
    Seg(195, 27, 195, 15);
    Seg(195, 77, 195, 89);
    UseThin();
    Select(ColorBrush(Black));
    Seg(110, 12, 95, 12);
    Seg(110, 92, 95, 92);
    Seg(147, 12, 132, 12);
    Seg(147, 92, 132, 92);
    Seg(195, 20, 210, 20);
    Seg(195, 84, 210, 84);
    // The stems lie left of the strokes at 110 and 147 but right of the one at 195; the last
    // argument changes from 0 to 1 with the side.
    Arrow(110, 12, 0.01, 7, 0);
    Arrow(110, 92.1, 0.01, 7, 0);
    Arrow(147, 12, 0.01, 7, 0);
    Arrow(147, 92.1, 0.01, 7, 0);
    Arrow(195, 19.9, 0.01, 7, 1);
    Arrow(195, 84, 0.01, 7, 1);
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(16), Times, Italic);
    PlaceLabel(10, 147, "A - A");
    PlaceLabel(114, 147, "Б - Б");
    PlaceLabel(219, 147, "В - В");
    PlaceLabel(83, 4, "A");
    PlaceLabel(83, 83, "A");
    PlaceLabel(121, 4, "Б");
    PlaceLabel(121, 83, "Б");
    PlaceLabel(212, 12, "В");
    PlaceLabel(212, 75, "В");
    ReleaseTestFont();
}

}  // namespace

// Works on the answers from 42 + place, four below those of the threaded joints, with the same
// rule that an unknown value shows the empty box.
void DrawKeyJointItem(short state, short place) {
    DrawPlaceBox(state, place);
    switch (TaskAnswers[42 + place]) {
    case 1: WoodScrew(); break;
    case 2: KeyJoint(); break;
    case 3: ObliqueSplines(); break;
    case 4: ConventionalSplines(); break;
    default: break;
    }
}
