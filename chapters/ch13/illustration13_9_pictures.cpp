// Exercise 13.9: the finished constructions beside the stage boxes of
// questions 2-4.  Every point is computed in design units and scaled at the
// drawing call, so the pictures do not depend on the answers: the same
// picture each time, scaled with the window.
#include <cmath>

#include "chapters/ch13/exercise13_9.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction drawn in design units, scaled when drawn.
const View d(DesignUnits);

// A group of labels in one font, in black: each at its point plus an offset.
struct Tag {
    Pt at;
    double dx, dy;
    const char* text;
};
void TagsAt(double h, FontFace face, FontStyle style, std::initializer_list<Tag> tags) {
    SelectTextColour(BlackText);
    LabelFont(h, face, style);
    for (const Tag& t : tags) {
        d.Label(t.at + Pt{t.dx, t.dy}, 0, 0, t.text);
    }
    ReleaseFont();
}

// ---------------------------------------------------------------- question 2
// The pentagon ABCDE: both projections of A, B, C and the frontal
// projections of D and E given; the axis of the affinity between the two
// projections found from the sides AB and BC, then D' and E'.
void Pentagon() {
    const double k = 1.25;
    const Pt a2 = {95, 260}, a1 = {95, 260 + 150 * k};
    const Pt b2 = {95 + 40 * k, 260 - 80 * k}, b1 = {b2.x, a1.y + 30 * k};
    const Pt c2 = {b2.x + 80 * k, b2.y + 50 * k}, c1 = {c2.x, b1.y - 45 * k};
    const Pt e2 = {b2.x, 260 + 16 * k};
    const Pt d2 = {c2.x + 20 * k, e2.y - 20 * k};
    const Pt p1 = Meet(b2, Slope(a2, b2), b1, Slope(a1, b1));
    const Pt p2 = Meet(b2, Slope(b2, c2), b1, Slope(b1, c1));
    const double km = Slope(p1, p2);
    const Pt p4 = Meet(e2, Slope(a2, e2), p1, km);
    const Pt e1 = PointAtX(a1, Slope(a1, p4), e2.x);
    const Pt p3 = Meet(d2, Slope(c2, d2), p1, km);
    const Pt d1 = PointAtX(c1, Slope(c1, p3), d2.x);

    d.Line(ThickPen(Purple), p1, p2);
    Select(ThickPen(Teal));
    d.Path({a2, p1, a1});
    d.Path({c2, p2, c1});
    d.Path({e2, p4, a1});
    d.Path({d2, p3, c1});
    Select(ThickPen(DarkBlue));
    Select(ButtonBrush);
    d.Polygon({a2, b2, c2, d2, e2});
    d.Polygon({a1, b1, c1, d1, e1});
    Select(ThickPen(Green));
    d.Line(e2, e1);
    d.Line(d2, d1);
    d.Line(ThinPen(Black), Pt{20, 310}, Pt{425, 310});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {a2, a1, b2, b1, c2, c1, e2, d2, e1, d1}, 2);
    Select(ThinPen(Purple));
    d.Dots({p1, p2, p4, p3}, 2);
    TagsAt(18, Times, Regular, {{{25, 290}, 0, 0, "X"}});
    TagsAt(18, Times, Italic,
           {{a2, -21, -12, "A''"},
            {b2, -5, -21, "B''"},
            {c2, 2, -18, "C''"},
            {d2, -24, 5, "D''"},
            {e2, -24, 0, "E''"},
            {a1, -18, 2, "A'"},
            {b1, -3, 3, "B'"},
            {c1, -3, 2, "C'"},
            {d1, -20, -16, "D'"},
            {e1, -20, -13, "E'"},
            {p1, 40, -30, "m"}});
    TagsAt(16, Times, Regular, {{p1, -2, 5, "1"}, {p2, -4, 4, "2"}, {p4, -2, -18, "4"}, {p3, 1, -18, "3"}});
}

// ---------------------------------------------------------------- question 3
// The principal directions of the affinity of axis m taking A to A': the
// circle through A and A' centred on m meets m in B and C.
void PrincipalDirections() {
    const double k = 1.3;
    const Pt m1 = {30, 380}, m2 = {400, 300};
    const Pt a = {30 + 80 * k, 380 - 130 * k}, a1 = {30 + 70 * k, 380 + 60 * k};
    const Pt mid = Midpoint(a, a1);
    const double kaa = Slope(a, a1), kn = -1 / kaa, km = Slope(m1, m2);
    const Pt o = Meet(mid, kn, m1, km);
    const double r = Distance(o, a);
    const Crossings bAndCOnM = LineMeetsCircle(o, r, m1, km);
    const Pt b = {bAndCOnM.a.x, bAndCOnM.a.y}, c = {bAndCOnM.b.x, bAndCOnM.b.y};
    // The right-angle sign at M, on the side of larger x.
    const Crossings signOnAA1 = PointsAlong(mid, kaa, 13);
    const Pt s1 = {signOnAA1.b.x, signOnAA1.b.y};
    const Crossings signOnNormal = PointsAlong(mid, kn, 13);
    const Pt s2 = {signOnNormal.b.x, signOnNormal.b.y};
    const Crossings signCornerCrossings = PointsAlong(s2, kaa, 13);
    const Pt s3 = {signCornerCrossings.b.x, signCornerCrossings.b.y};
    const Pt sign = Midpoint(s3, mid);
    const Pt nEnd = {mid.x + 1.4 * (o.x - mid.x), mid.y + 1.4 * (o.y - mid.y)};

    d.Line(ThickPen(Purple), m1, m2);
    d.Line(ThickPen(Green), a, a1);
    Select(ThickPen(Teal));
    d.Line(mid, nEnd);
    d.Arc(o, r, r, 0, 0, FirstToFirst);
    d.Path(ThickPen(Red), {b, a, c, a1, b});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {a, a1});
    d.Dots(ThinPen(Red), ColorBrush(Red), {mid, o});
    Select(ColorBrush(White));
    d.Dots({b, c});
    Select(ThickPen(Black));
    for (const Pt& q : {Midpoint(a, mid), Midpoint(a1, mid)}) d.Line(Pt{q.x - 7, q.y}, Pt{q.x + 7, q.y});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Path({s2, s3, s1});
    d.Dots({sign}, 2);
    Select(ColorBrush(White));
    TagsAt(18, Times, Italic,
           {{a, -8, -22, "A"},
            {a1, -12, 5, "A'"},
            {{290, 300}, 0, 0, "m"},
            {mid, -23, -10, "M"},
            {o, -5, -21, "O"},
            {b, -50, -17, "B' = B"},
            {c, 0, -25, "C' = C"},
            {mid, 45, -18, "n"}});
}

// ---------------------------------------------------------------- question 4
// The section of a vertical cylinder by the plane of traces f and h: the
// affinity between the plane's projections (axis m through the vanishing
// point P and T), its principal directions from the circle through C' and
// C'' centred on m, and the ellipse from the radii along them.
void CylinderSection() {
    const double k = 0.72;
    const double axisY = 338, R = 100 * k, top = axisY - 250 * k;
    const Pt c1 = {328, axisY + R + 10 * k};
    const Pt p = {328 - 200 * k, axisY};
    const Pt f = {400 - 20 * k, top - 20 * k};
    const Pt h = {256 + 0.6 * R, c1.y + R + 50 * k};
    const double kf = Slope(p, f), kh = Slope(p, h);
    const Pt one1 = PointAtY(p, kh, c1.y), one2 = {one1.x, axisY};
    const Pt c2 = PointAtX(one2, kf, 328);
    const Pt two2 = PointAtX(one2, kf, 256), three2 = PointAtX(one2, kf, 400);
    const Pt two1 = {256, c1.y}, three1 = {400, c1.y};
    const Pt t = PointAtY(one2, kf, c1.y);
    const double km = Slope(p, t);
    const Pt mid = Midpoint(c1, c2);
    const Pt o = PointAtY(p, km, mid.y);
    const double ro = Distance(o, c1);
    const Crossings aAndB = LineMeetsEllipse({o.x, o.y}, ro, ro, {p.x, p.y}, km);
    const Pt a = {aAndB.a.x, aAndB.a.y}, b = {aAndB.b.x, aAndB.b.y};
    const double kb = Slope(c1, b), ka = Slope(c1, a);
    const Crossings twelve1Crossings = LineMeetsEllipse({c1.x, c1.y}, R, R, {c1.x, c1.y}, kb);
    const Pt four1 = {twelve1Crossings.b.x, twelve1Crossings.b.y},
             twelve1 = {twelve1Crossings.a.x, twelve1Crossings.a.y};
    const Crossings fifteen1Crossings = LineMeetsEllipse({c1.x, c1.y}, R, R, {c1.x, c1.y}, ka);
    const Pt five1 = {fifteen1Crossings.a.x, fifteen1Crossings.a.y},
             fifteen1 = {fifteen1Crossings.b.x, fifteen1Crossings.b.y};
    const double kb2 = Slope(c2, b), ka2 = Slope(c2, a);
    const Pt four2 = PointAtX(c2, kb2, four1.x), twelve2 = PointAtX(c2, kb2, twelve1.x);
    const Pt five2 = PointAtX(c2, ka2, five1.x), fifteen2 = PointAtX(c2, ka2, fifteen1.x);
    const Pt mLow = PointAtX(p, km, t.x - 55 * k), mHigh = PointAtX(p, km, p.x + 125 * k);

    d.Line(ThinPen(Black), Pt{20, axisY}, Pt{430, axisY});
    Select(ThickPen(DarkBlue));
    d.Arc(c1, R, R, 0, 0, FirstToFirst);
    d.Path({Pt{256, axisY}, Pt{256, top}, Pt{400, top}, Pt{400, axisY}, Pt{256, axisY}});
    d.Path({f, p, h});
    // The section: the ellipse about c2, its half axes reaching 4 and 5.
    d.TiltedEllipse(c2, Distance(c2, four2), Distance(c2, five2), kb2, 500);
    Select(AxisPen);
    d.Line(Pt{328, top - 10}, Pt{328, c1.y + R + 10});
    d.Line(Pt{328 - R - 10, c1.y}, Pt{328 + R + 10, c1.y});
    Select(ThickPen(Teal));
    d.Line(three1, one1);
    d.Line(one2, three2);
    d.Line(one2, t);
    d.Line(one1, t);
    d.Line(ThickPen(Purple), mLow, mHigh);
    Select(ThickPen(Green));
    d.Line(one1, Pt{one1.x, 360});
    d.Line(one2, Pt{one2.x, 345});
    d.Line(four1, four2);
    d.Line(five1, five2);
    Select(ThickPen(DarkGreen));
    d.Line(c1, c2);
    d.Line(mid, o);
    Select(ThickPen(Red));
    d.Arc(o, ro, ro, 0, 0, FirstToFirst);
    d.Path({b, c2, a});
    d.Path({b, c1, a});
    Select(ThickPen(Purple));
    d.Line(five2, fifteen2);
    d.Line(four2, twelve2);
    Select(ThinPen(Black));
    const double q1 = (mid.y + c2.y) / 2, q2 = (c1.y + mid.y) / 2;
    d.Line(Pt{322, q1 + 9}, Pt{334, q1 + 13});
    d.Line(Pt{322, q2 - 2}, Pt{334, q2 + 2});
    d.Path({four2, Pt{four2.x + 10, four2.y + 30}, Pt{four2.x + 26, four2.y + 30}});
    d.Path({five2, Pt{five2.x - 20, five2.y - 40}, Pt{five2.x - 5, five2.y - 40}});
    d.Dots(ThinPen(Red), ColorBrush(White), {p, t, mid, o, a, b, four1, five1, four2, five2, twelve2, fifteen2});
    Select(ThinPen(DarkBlue));
    d.Dots({c1, one1, one2, c2, three1, two1, three2, two2});
    Select(ThinPen(White));
    d.Dots({{one2.x + 2, one2.y + 13}}, 9);
    d.Dots({{c2.x + 60, c2.y - 40}}, 10);
    TagsAt(19, Times, Italic,
           {{f, -20, -23, "f"},
            {h, 8, -19, "h"},
            {p, -20, 3, "P"},
            {c1, 50, 4, "f'"},
            {c2, 50, -47, "f''"},
            {c1, 8, 3, "C'"},
            {c2, 8, -12, "C''"},
            {t, -17, -12, "T"},
            {mHigh, -80, 130, "m"},
            {mid, 6, -12, "M"},
            {o, -20, -13, "O"},
            {a, -23, -2, "A"},
            {b, 1, 6, "B"}});
    TagsAt(14, Times, Regular, {{f, -13, -13, "0"}, {h, 19, -9, "0"}});
    TagsAt(22, Symbol, Regular, {{f, -5, -26, "(S)"}, {h, 27, -22, "(S)"}});
    TagsAt(16, Times, Regular,
           {{one1, -10, 6, "1'"},
            {one2, -5, 6, "1''"},
            {two1, -14, -17, "2'"},
            {two2, -18, -12, "2''"},
            {three1, 7, -16, "3'"},
            {three2, 8, -10, "3''"},
            {four1, 9, -2, "4'"},
            {five1, -11, 6, "5'"},
            {four2, 13, 14, "4''"},
            {five2, -18, -56, "5''"}});
}

}  // namespace

void affinity_quiz::DrawPicture(int question) {
    switch (question) {
    case 2: Pentagon(); break;
    case 3: PrincipalDirections(); break;
    case 4: CylinderSection(); break;
    default: break;
    }
    Select(ColorBrush(White));
}
