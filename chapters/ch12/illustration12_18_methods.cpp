// Exercise 12.18, question 4: four constructions, each the picture of one
// method of building in axonometry: a sphere by plane sections (oblique
// dimetry), a torus by inscribed spheres (isometry), the intersection line
// of a cone and a cylinder found directly in isometry, and the true length
// of a segment from its coordinate increments.  Design units, converted
// where they are drawn.
#include "chapters/ch12/ch12_part3.h"
#include "kit/space.h"

#include <cmath>
#include <vector>

namespace {


// The pictures' free design points: lines, circles, dots and labels centred
// on their point as drawn; the arcs boxed about their design centre.
const View view(CentredMarks);
const View arcs(DesignUnits);

void DesignCircleAt(Pt centre, double r) { view.Circle(centre, r); }
void SmallDotAt(Pt centre) { view.Dots({centre}, 2); }

// ------------------------------------------------------ picture 1
void SphereBySections(Pt o) {
    const double R = 60;
    const Pt diagonal = {std::cos(Radians(45)), std::sin(Radians(45))};
    const Pt c1 = o + Pt{-230, -40}, c2 = c1 + Pt{70, 0}, s = o + Pt{-48, -27};
    const double ds[6] = {-0.75 * R, -0.5 * R, -0.25 * R, 0.25 * R, 0.5 * R, 0.75 * R};
    // Radius of the circle that a plane at distance d from the centre cuts from the sphere, by
    // Pythagoras. For d = 45 it is 60 * sqrt(1 - 0.5625), about 39.7. d must stay within -R to R,
    // or the root is taken of a negative number.
    auto radius = [R](double d) { return R * std::sqrt(1 - (d / R) * (d / R)); };
    Select(AxisPen);
    view.Line({c1.x - 35, c1.y}, {c2.x + 35, c1.y});
    view.Line({c1.x, c1.y - 35}, {c1.x, c1.y + 35});
    Select(ThickPen(Black));
    view.Line(o, o + Pt{0, -76});
    view.Line(o, o + Pt{-76, 0});
    view.Line(o, o + 38 * diagonal);
    DesignCircleAt(c1, 30);
    DesignCircleAt(c2, 30);
    view.Line(s - 30 * diagonal, s + 30 * diagonal);
    DesignCircleAt(s, R);
    // The section planes are parallel to the picture, so their circles keep their true radii and
    // only the centres move, by half of d along the receding axis: d = 45 shifts a centre by 22.5.
    for (double d : ds) DesignCircleAt(s + (d / 2) * diagonal, radius(d));
    Select(ThinPen(Black));
    view.Line({c2.x, c2.y - 30}, {c2.x, c2.y + 30});
    for (double d : ds) {
        // The two plane views are at half scale, so radii and distances are halved here, matching
        // the outline circles of 30 = R / 2.
        const double rho = radius(d) / 2;
        view.Line({c2.x + d / 2, c2.y - rho}, {c2.x + d / 2, c2.y + rho});
    }
    // Sections at d and -d have equal radii and coincide in this view, so the positive distances
    // are enough.
    for (double d : {0.25 * R, 0.5 * R, 0.75 * R}) DesignCircleAt(c1, radius(d) / 2);
    SmallDotAt(s);
    SmallDotAt(s - 30 * diagonal);
    SmallDotAt(s + 30 * diagonal);
    for (double d : ds) SmallDotAt(s + (d / 2) * diagonal);
}

// ------------------------------------------------------ picture 2
void TorusBySpheres(Pt o) {
    Select(AxisPen);
    // The path of the sphere centres: 61 and 35.5 are 1.22 and 0.71 times 50, the factors the
    // cone's base also uses. Equal start and end points give the whole ellipse.
    arcs.Arc(o, 61, 35.5, {o.x, o.y + 35.5}, {o.x, o.y + 35.5});
    Select(ThickPen(Black));
    // Steps of 12 degrees in the ellipse's parameter; i = 30 would repeat the first circle. A
    // sphere's outline has the same radius wherever it stands, so 30 is constant.
    for (int i = 0; i < 30; ++i) DesignCircleAt(o + Pt{61 * std::cos(i * Pi / 15), 35.5 * std::sin(i * Pi / 15)}, 30);
}

// ------------------------------------------------------ picture 3
void ConeAndCylinder(Pt o) {
    const double m = 0.92, k = std::tan(Radians(30));
    const Pt e = {std::cos(Radians(30)), std::sin(Radians(30))};
    const double A = 1.22 * 45 * m, B = 0.71 * 45 * m, r = 19 * m;
    const Pt v = o - Pt{0, 90 * m};
    // The cone's outline touches its base ellipse where the tangents from the apex do. The apex is
    // 90 units above the centre and the ellipse rises only 0.71 * 45, about 32, so the tangents
    // exist.
    const Crossings tangentPoints = EllipseTangentsFromPoint({o.x, o.y}, A, B, {v.x, v.y});
    const Pt uR = {tangentPoints.a.x, tangentPoints.a.y}, uL = {tangentPoints.b.x, tangentPoints.b.y};
    const double tangentSlope = Slope(o, uR);
    const Pt f = o + (75 * m) * e, endFaceCentre = f - Pt{0, 40 * m}, endFaceTop = endFaceCentre - Pt{0, r};
    const std::vector<POINT> endFace = EllipsePoints(endFaceCentre.x, endFaceCentre.y, 1.22 * r, 0.71 * r, -1 / k, 100);
    auto E = [&endFace](int j) { return PixelPt(endFace[j]); };
    // t is above f at the apex's height, so v to t is parallel to the cylinder's axis. Each plane
    // through that line therefore cuts the cylinder along generatrices and the cone along lines
    // through v.
    const Pt t = f - Pt{0, 90 * m}, n = o + (45 * m) * e;
    // The top generatrix lies in the plane of both axes, whose trace on the end face is vertical.
    // Its base point n is known directly, 45 units along e, so no search is needed.
    const Pt xTop = Meet(v, Slope(v, n), endFaceTop, k);
    // One auxiliary plane through the apex for each end-face point.
    static const int Js[6] = {137, 7, 97, 112, 152, 127};
    // Indexed by end-face point number, so only the entries listed in Js receive a computed point;
    // a new index must be added there before it is used below.
    Pt g[201], d[201], x[201];
    for (int j : Js) {
        const Pt ej = E(j);
        // The plane's trace on the end face runs from t through the point and meets the base plane
        // at g, on the line through f parallel to the x axis.
        g[j] = Meet(t, Slope(t, ej), f, -k);
        // From g the plane's trace on the base is parallel to the cylinder's axis, hence slope k;
        // where it crosses the base ellipse, the cone's generatrix starts.
        const Crossings baseCrossings = LineMeetsEllipse({o.x, o.y}, A, B, {g[j].x, g[j].y}, k);
        d[j] = {baseCrossings.b.x, baseCrossings.b.y};
        // Both generatrices lie in the same auxiliary plane, so their crossing in the picture is a
        // true point of the intersection line.
        x[j] = Meet(v, Slope(v, d[j]), ej, k);
    }
    const Pt e97 = E(97);
    const Crossings found = LineMeetsEllipse({o.x, o.y}, A, B, {e97.x, e97.y}, k);
    const double arcEndSlope = Slope(o, {found.b.x, found.b.y});
    view.Line(AxisPen, {o.x, o.y + 5}, {o.x, v.y - 5});
    Select(ThickPen(Black));
    // The apex is straight above o, so the two tangent points mirror each other and -tangentSlope
    // gives the left one. The arc ends where the cylinder's generatrix through point 97 crosses
    // the base.
    view.Arc(o, A, B, -tangentSlope, arcEndSlope, FirstToSecond);
    view.Line(v, x[7]);
    view.Line(v, uL);
    view.Line(E(7), x[7]);
    view.Line(e97, x[97]);
    // Listed in order round the end face, with the index falling and wrapping past 0 between 7 and
    // 152; numeric order would make the joined segments cross back.
    const Pt curve[7] = {x[7], xTop, x[152], x[137], x[127], x[112], x[97]};
    for (int i = 0; i + 1 < 7; ++i) view.Line(curve[i], curve[i + 1]);
    DrawPointPathScaled(endFace);
    Select(ThinPen(Black));
    view.Line(endFaceTop, {o.x, o.y - 59 * m});
    view.Line(o, f);
    view.Line(v, n);
    view.Line(v, d[137]);
    view.Line(t, g[137]);
    view.Line(v, t);
    view.Line(f, t);
    view.Line(t, g[7]);
    view.Line(g[137], d[137]);
    view.Line(E(137), x[137]);
    view.Line(g[137], g[7]);
    view.Line(v, d[97]);
    view.Line(t, g[97]);
    view.Line(g[97], d[97]);
    for (Pt p : {xTop, x[137], x[7], x[97], x[112], x[152], x[127]}) SmallDotAt(p);
}

// ------------------------------------------------------ picture 4
void TrueLength(Pt o) {
    const double m = 1.45;
    const Pt e = {std::cos(Radians(30)), std::sin(Radians(30))};
    // x runs left and z up at full scale, y along e at half: y = 25 is drawn as 12.5 * m.
    auto P = [&](double x, double y, double z) { return o + Pt{-m * x, 0} + (0.5 * m * y) * e + Pt{0, -m * z}; };
    const Pt a = P(20, 25, 70), b = P(60, 60, 40);
    const Pt xa = o - Pt{20 * m, 0}, xb = o - Pt{60 * m, 0};
    const Pt a1 = xa + (12.5 * m) * e, b1 = xb + (30 * m) * e;
    const Pt ya = o + (12.5 * m) * e, yb = o + (30 * m) * e;
    const Pt za = o - Pt{0, 70 * m}, zb = o - Pt{0, 40 * m};
    const double dx = 40 * m, dz = 30 * m;
    // Measured on the picture between ya and yb, then doubled to undo the 0.5 coefficient: 17.5 *
    // m becomes 35 * m. b1 and a1 share their heights with yb and ya.
    const double dy = 2 * std::sqrt((ya.x - yb.x) * (ya.x - yb.x) + (b1.y - a1.y) * (b1.y - a1.y));
    const Pt kp = o + Pt{-160, 0}, kq = {kp.x - dx, kp.y}, l = {kp.x - dx, kp.y - dy};
    // The first right triangle's hypotenuse, kp to l, is the segment's true horizontal length.
    // Setting dz off perpendicular to it at kp makes mp to l the true length: sqrt(40² + 35² +
    // 30²) * m, about 61 * m.
    const Crossings rimCrossings = PointsAlong(kp, -1 / Slope(kp, l), dz);
    const Pt mp = {rimCrossings.b.x, rimCrossings.b.y};
    const Pt xEnd = o + Pt{-105, 0}, zEnd = o + Pt{0, -108}, yEnd = o + 50 * e;
    Select(ThickPen(Black));
    view.Line(a, b);
    view.Line(mp, l);
    Select(ThinPen(Black));
    view.Line(o, xEnd);
    view.Line(o, zEnd);
    view.Line(o, yEnd);
    view.Line(xa, a1);
    view.Line(xb, b1);
    view.Line(a1, b1);
    view.Line(a1, a);
    view.Line(b1, b);
    view.Line(a1, ya);
    view.Line(b1, yb);
    view.Line(kp, kq);
    view.Line(kq, l);
    view.Line(l, kp);
    view.Line(kp, mp);
    view.Line(a, za);
    view.Line(b, zb);
    SmallDotAt({a.x, a.y + 1});
    SmallDotAt({b.x + 1, b.y});
    struct Label {
        Pt at;
        const char* text;
    };
    // clang-format off
    const Label italic[] = {
        {{xa.x - 44, o.y - 17}, "dx"}, {{ya.x + 15, ya.y - 10}, "dy"}, {{o.x + 6, za.y + 12}, "dz"},
        {{kp.x - 40, kp.y + 3}, "dx"}, {{l.x - 18, kp.y - 40}, "dy"}, {{kp.x + 18, kp.y - 18}, "dz"},
        {{l.x + 48, l.y - 14}, "|AB|"}, {{a.x - 15, a.y - 12}, "A"},   {{b.x - 15, b.y - 12}, "B"},
    };
    // clang-format on
    LabelFont(18, Times, Italic);
    for (const Label& t : italic) view.Label(t.at, 0, 0, t.text);
    ReleaseFont();
    const Label plain[] = {{yEnd + Pt{4, -6}, "0.5"}, {zEnd + Pt{5, -3}, "1"}, {xEnd + Pt{5, 3}, "1"}};
    LabelFont(13, Times, Regular);
    for (const Label& t : plain) view.Label(t.at, 0, 0, t.text);
    ReleaseFont();
}

}  // namespace

void axonometry_quiz::MethodPicture(short mode, short cell) {
    Select(ThinPen(DarkRed));
    // The brush must be chosen before the rectangle that it fills; for other modes the current
    // brush stays.
    if (mode == 0) Select(ColorBrush(White));
    else if (mode == 1) Select(HighlightBrush);
    const double l = AnswerLayout().pictureLeft[cell], t = AnswerLayout().pictureTop[cell];
    arcs.Rectangle({l, t}, {l + 320, t + 150});
    SelectTextColour(BlackText);
    // Picks the construction for this cell; a value outside 1 to 4 leaves just the frame.
    switch (AnswerFlags[20 + cell]) {
    case 1: SphereBySections({l + 280, t + 100}); break;
    case 2: TorusBySpheres({l + 160, t + 75}); break;
    case 3: ConeAndCylinder({l + 140, t + 93}); break;
    case 4: TrueLength({l + 250, t + 115}); break;
    default: break;
    }
}
