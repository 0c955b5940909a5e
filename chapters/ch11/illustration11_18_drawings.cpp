// Exercise 11.18: the drawings of questions 2 to 5.  Every point is kept in
// design units (800 x 600) and drawn through one Drawing, which scales it
// when it reaches the device; the layout values (AnswerLayout().top, the four
// answer boxes, the naming frames) are design units too.  Nothing here is
// clicked.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "chapters/ch11/exercise11_18.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The bodies' outlines, fine lines, hidden lines, axes and links, and the
// brush of their faces.
constexpr Pen BodyPen = ThickPen(Black);
constexpr Pen FinePen = ThinPen(Black);
constexpr Pen HiddenPen = DashedPen(Black);
constexpr Pen LinkPen = EmeraldPen;
constexpr Brush FillBrush = ButtonBrush;

// The drawings' free design points, scaled when drawn.
const View d(DesignUnits);

Pt Add(Pt a, double dx, double dy) { return {a.x + dx, a.y + dy}; }

void PathOf(Pen pen, const Pt* p, int n) {
    d.Line(pen, p[0], p[1]);
    for (int i = 2; i < n; ++i) d.PathTo(p[i]);
}
// A filled development: the polygon of n corners in the fill brush,
// outlined in `pen`.
void FillOf(Pen pen, const Pt* p, int n) {
    Select(pen);
    Select(FillBrush);
    d.Polygon(p, n);
}
void FilledShape(Pen pen, std::initializer_list<Pt> pts) { FillOf(pen, pts.begin(), (int)pts.size()); }

// Labels: a text at its point plus a design offset, in black.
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
void BlackTags(std::initializer_list<Tag> tags) { TagsAt(18, Times, Italic, tags); }
void Indices(double h, std::initializer_list<Tag> tags) { TagsAt(h, Times, Regular, tags); }
// How far a formula's term after a sign keeps clear of the sign's ink.
constexpr InkRoom TermGap{1};
// Labels with an index, each set as a label of runs: the letter and its
// primes in the labels' italic at the point plus the design offset, the
// index in Times upright of height 13 a unit after their ink and ten units
// lower, so that it stands at its letter at every size.
struct IndexedTag {
    Pt at;
    double dx, dy;
    const char* text;
    const char* index;
};
constexpr SetFont TagFont = LabelRunFont(18, Times, Italic);
constexpr SetFont TagIndexFont = LabelRunFont(13, Times, Regular);
constexpr double TagIndexGap = 1, TagIndexDrop = 10;
void IndexedTags(std::initializer_list<IndexedTag> tags) {
    SelectTextColour(BlackText);
    for (const IndexedTag& t : tags)
        d.SetLabelAbout(t.at + Pt{t.dx, t.dy}, 0, 0,
                        {{TagFont, 0, t.text}, {TagIndexFont, TagIndexGap, t.index, TagIndexDrop}});
}

// The crossing of the line through p of slope k with the circle about centre of
// radius r, on the side of greater x (right) or smaller x.
Pt LineCircle(Pt centre, double r, Pt p, double k, bool right) {
    const Crossings rimCrossings = LineMeetsCircle(centre, r, p, k);
    if (rimCrossings.count == 0) return p;
    const bool aRight = rimCrossings.a.x > rimCrossings.b.x;
    return right == aRight ? Pt{rimCrossings.a.x, rimCrossings.a.y} : Pt{rimCrossings.b.x, rimCrossings.b.y};
}

}  // namespace

// Question 2: a triangular prism whose lateral edges are level lines,
// developed by rolling its faces out in the plan about the edges.
void developments_quiz::DrawRollingDrawing() {
    const double k = 1.15;
    const double len = 150 * k;
    const double yA = 150, yB = yA + 30 * k, yC = yB + 20 * k;
    // Frontal view: left ends (index 0) and right ends (index 1).
    const Pt fA0 = {90, yA}, fB0 = {90 + 40 * k, yB}, fC0 = {90 - 25 * k, yC};
    const Pt fA1 = Add(fA0, len, 0), fB1 = Add(fB0, len, 0), fC1 = Add(fC0, len, 0);
    // Plan: the left ends on one level, the right ends on another.
    const double planLeft = yC + 160 * k, planRight = yC + 50 * k;
    const Pt hA0 = {fA0.x, planLeft}, hB0 = {fB0.x, planLeft}, hC0 = {fC0.x, planLeft};
    const Pt hA1 = {fA1.x, planRight}, hB1 = {fB1.x, planRight}, hC1 = {fC1.x, planRight};
    const double s = (planRight - planLeft) / len;
    const double across = -1 / s;
    const double ab = Distance(fA0, fB0), ca = Distance(fC0, fA0), bc = Distance(fB0, fC0);
    // The faces rolled out: each new vertex on the perpendicular to the
    // edges through its edge's end, at the true base side from the last.
    const Pt rA1 = LineCircle(hB1, ab, hA1, across, true);
    const Pt rA0 = LineCircle(hB0, ab, hA0, across, true);
    const Pt rC1 = LineCircle(rA1, ca, hC1, across, true);
    const Pt rC0 = LineCircle(rA0, ca, hC0, across, true);
    const Pt rB1 = LineCircle(rC1, bc, hB1, across, true);
    const Pt rB0 = LineCircle(rC0, bc, hB0, across, true);

    FilledShape(ThinPen(White), {hB1, rA1, rC1, rB1, rB0, rC0, rA0, hB0});
    // Frontal view.
    d.Line(BodyPen, fA0, fA1);
    d.Line(BodyPen, fB0, fB1);
    d.Line(BodyPen, fC0, fC1);
    d.Path(BodyPen, {fA0, fB0, fC0, fA0});
    d.Path(BodyPen, {fA1, fB1, fC1});
    d.Line(HiddenPen, fC1, fA1);
    // Plan.
    d.Line(BodyPen, hA0, hA1);
    d.Line(BodyPen, hB0, hB1);
    d.Line(BodyPen, hC0, hC1);
    d.Line(BodyPen, hB0, hC0);
    d.Line(BodyPen, hB1, hC1);
    // Development.
    d.Path(BodyPen, {hB1, rA1, rA0, hB0});
    d.Path(BodyPen, {rA1, rC1, rC0, rA0});
    d.Path(BodyPen, {rC1, rB1, rB0, rC0});
    d.Line(FinePen, hA1, rA1);
    d.Line(FinePen, hC1, rC1);
    d.Line(FinePen, hB1, rB1);
    d.Dots(FinePen, ColorBrush(White),
           {fA0, fB0, fC0, fA1, fB1, fC1, hA0, hB0, hC0, hA1, hB1, hC1, rA1, rC1, rB1, rA0, rC0, rB0}, 2);

    BlackTags({{fA1, 4, -22, "A''"},
               {fB1, 6, -12, "B''"},
               {fC1, -6, 2, "C''"},
               {hA1, -18, -22, "A'"},
               {hB1, 4, -22, "B'"},
               {hC1, -20, -22, "C'"},
               {rA1, 6, -8, "A"},
               {rC1, 6, -20, "C"},
               {rB1, 2, 4, "B"}});
    IndexedTags({{fA0, -24, -20, "A''", "1"},
                 {fB0, -8, 2, "B''", "1"},
                 {fC0, -24, -6, "C''", "1"},
                 {hA0, -4, 2, "A'", "1"},
                 {hB0, 6, -4, "B'", "1"},
                 {hC0, -16, 2, "C'", "1"},
                 {rA0, -18, -2, "A", "1"},
                 {rC0, -18, 2, "C", "1"},
                 {rB0, 4, 2, "B", "1"}});
}

// Question 3: a triangular prism whose lateral edges are frontal lines,
// developed by its normal section.
void developments_quiz::DrawNormalSectionDrawing() {
    const double k = 0.95;
    const double s = -80.0 / 120.0;
    const double ex = 120 * k, ey = 120 * k * s;
    // Frontal (f) and plan (h) views of the lower ends A, B, C and the
    // upper ends D, E, F.
    const double pA = 225 + 50 * k, pB = pA + 35 * k, pC = pB + 15 * k;
    const Pt fA = {70, 225}, fB = {70 + 50 * k, 225 - 20 * k}, fC = {70 + 35 * k, 225 + 20 * k};
    const Pt fD = Add(fA, ex, ey), fE = Add(fB, ex, ey), fF = Add(fC, ex, ey);
    const Pt hA = {fA.x, pA}, hB = {fB.x, pB}, hC = {fC.x, pC};
    const Pt hD = {fD.x, pA}, hE = {fE.x, pB}, hF = {fF.x, pC};
    // The section plane's frontal trace through the pivot T, perpendicular
    // to the edges, and the section points 1, 2, 3.
    const Pt T = {fE.x - 20 * k, 0.35 * fA.y + 0.65 * pA};
    const double kt = -1 / s;
    const Pt s1 = Meet(T, kt, fA, s), s2 = Meet(T, kt, fB, s), s3 = Meet(T, kt, fC, s);
    // The section rotated about T into the level of T, then down to the
    // plan level of each edge: the true shape.
    const double r1 = Distance(T, s1), r2 = Distance(T, s2), r3 = Distance(T, s3);
    const Pt l1 = {T.x + r1, T.y}, l2 = {T.x + r2, T.y}, l3 = {T.x + r3, T.y};
    const Pt t1 = {l1.x, pA}, t2 = {l2.x, pB}, t3 = {l3.x, pC};
    // The development on the level 420: the section straightened, the edges
    // laid off up to their upper and down to their lower ends.
    const double base = 420;
    const double x1 = 100, x2 = x1 + Distance(t1, t2), x3 = x2 + Distance(t2, t3), x4 = x3 + Distance(t3, t1);
    const Pt n1 = {x1, base}, n2 = {x2, base}, n3 = {x3, base}, n4 = {x4, base};
    const Pt dD = {x1, base - Distance(s1, fD)}, dE = {x2, base - Distance(s2, fE)}, dF = {x3, base - Distance(s3, fF)};
    const Pt dD2 = {x4, dD.y};
    const Pt dA = {x1, base + Distance(s1, fA)}, dB = {x2, base + Distance(s2, fB)}, dC = {x3, base + Distance(s3, fC)};
    const Pt dA2 = {x4, dA.y};

    FilledShape(ThinPen(White), {dD, dE, dF, dD2, dA2, dC, dB, dA});
    // Views.
    d.Line(BodyPen, fA, fD);
    d.Line(BodyPen, fB, fE);
    d.Line(BodyPen, fC, fF);
    d.Path(BodyPen, {fA, fB, fC, fA});
    d.Path(BodyPen, {fD, fE, fF});
    d.Line(HiddenPen, fD, fF);
    d.Line(BodyPen, hA, hD);
    d.Line(BodyPen, hB, hE);
    d.Line(BodyPen, hC, hF);
    d.Path(BodyPen, {hA, hB, hC, hA});
    d.Path(BodyPen, {hD, hE, hF});
    d.Line(HiddenPen, hD, hF);
    // The trace, from 20 % beyond point 1 to T and 10 units down.
    d.Path(BodyPen, {Pt{T.x + 1.2 * (s1.x - T.x), T.y + 1.2 * (s1.y - T.y)}, T, Add(T, 0, 10)});
    // Rotation and true shape.
    d.Line(FinePen, Pt{30, T.y}, Pt{fD.x + 150, T.y});
    Select(FinePen);
    d.Arc(T, r1, l1, s1);
    d.Arc(T, r2, l2, s2);
    d.Arc(T, r3, l3, s3);
    d.Path(FinePen, {l1, t1, hD});
    d.Path(FinePen, {l2, t2, hE});
    d.Path(FinePen, {l3, t3, hF});
    d.Path(BodyPen, {t1, t2, t3, t1});
    d.Path(FinePen, {t1, t2, t3, t1});
    // Development.
    d.Line(BodyPen, n1, n4);
    d.Line(BodyPen, dD, dA);
    d.Line(BodyPen, dE, dB);
    d.Line(BodyPen, dF, dC);
    d.Line(BodyPen, dD2, dA2);
    d.Path(BodyPen, {dD, dE, dF, dD2});
    d.Path(BodyPen, {dA, dB, dC, dA2});
    d.Dots(FinePen, ColorBrush(White), {fA, fB, fC, fD, fE, fF, hA, hB, hC, hD, hE,  hF, s1, s2, s3,
                                        t1, t2, t3, n1, n2, n3, n4, dD, dE, dF, dD2, dA, dB, dC, dA2},
           2);

    BlackTags({{fA, -28, -6, "A''"}, {fB, -26, -16, "B''"}, {fC, -12, 2, "C''"},  {fD, -20, -20, "D''"},
               {fE, 6, -12, "E''"},  {fF, 6, -8, "F''"},    {hA, -22, -10, "A'"}, {hB, 4, -20, "B'"},
               {hC, -18, 0, "C'"},   {hD, -4, -22, "D'"},   {hE, 4, -22, "E'"},   {hF, 4, 0, "F'"},
               {dA, -6, 2, "A"},     {dB, -6, 2, "B"},      {dC, -6, 2, "C"},     {dA2, -6, 2, "A"},
               {dD, -6, -22, "D"},   {dE, 6, -12, "E"},     {dF, -6, -22, "F"},   {dD2, -6, -22, "D"}});
    Indices(16, {{s1, -18, -10, "1''"},
                 {s2, 9, -3, "2''"},
                 {s3, 6, -8, "3''"},
                 {t1, 5, -14, "1'"},
                 {t2, 5, -2, "2'"},
                 {t3, -4, 2, "3'"},
                 {n1, -12, 0, "1"},
                 {n2, 3, 0, "2"},
                 {n3, 3, 0, "3"},
                 {n4, 3, 0, "1"}});
    // The bars over the true-shape names.
    d.Line(FinePen, Add(t1, 5, -13), Add(t1, 15, -13));
    d.Line(FinePen, Add(t2, 5, -1), Add(t2, 15, -1));
    d.Line(FinePen, Add(t3, -4, 3), Add(t3, 6, 3));
}

namespace {

// Frame 0 of question 4: a right cylinder cut by a plane and half its
// development.
void TruncatedCylinder() {
    const double k = 1.77, r = 20 * k;
    const Pt b0 = {AnswerLayout().naming.left[1] + 15, AnswerLayout().top + 120};
    const Pt b1 = Add(b0, 2 * r, 0);
    const Pt top0 = Add(b0, 0, -55 * k), top1 = Add(b1, 0, -30 * k);
    const double planeSlope = Slope(top0, top1);
    const Pt baseCentre = {b0.x + r, b0.y + 60};
    auto planeY = [&](double x) { return top0.y + (x - top0.x) * planeSlope; };
    const double x0 = b0.x + 2 * r + 20;
    const double step = Pi * r / 36;
    Pt dev[39];
    for (int j = 0; j <= 36; ++j) {
        const double a = Radians(5 + 5 * j);
        dev[j] = {x0 + j * step, planeY(baseCentre.x + r * std::cos(a))};
    }
    dev[37] = {dev[36].x, b0.y};
    dev[38] = {x0, b0.y};
    FillOf(BodyPen, dev, 39);
    // The generatrix of point 10 (55 degrees) on the drawing and on the
    // development.
    const double a10 = Radians(55);
    const Pt g10 = {baseCentre.x + r * std::cos(a10), b0.y};
    const Pt g10Top = {g10.x, planeY(g10.x)};
    const Pt g10Plan = {g10.x, baseCentre.y - r * std::sin(a10)};
    const Pt d10 = dev[10], d10Foot = {dev[10].x, b0.y};

    d.Path(BodyPen, {b0, top0, top1, b1, b0});
    d.Line(BodyPen, g10, g10Top);
    Select(BodyPen);
    d.Circle(baseCentre, r);
    d.Line(BodyPen, Pt{x0, b0.y}, dev[0]);
    d.Line(BodyPen, Pt{x0, b0.y}, dev[37]);
    d.Line(ThickPen(White), dev[37], dev[36]);
    d.Line(AxisPen, Pt{dev[36].x - 1, dev[36].y - 10}, Pt{dev[36].x - 1, b0.y + 10});
    d.CentreLines(AxisPen, baseCentre, r + 5, r + 5);
    d.Line(LinkPen, g10Top, d10);
    d.Line(LinkPen, g10Plan, g10);
    d.Line(FinePen, d10Foot, d10);
    d.Dots(FinePen, ColorBrush(White), {g10Top, g10, g10Plan, d10, d10Foot}, 3);
    // The arc's length πR: R moved right where the π's ink would come
    // within a unit of it, so that the two stay apart.
    SelectTextColour(BlackText);
    const FontLabel arcLength[] = {{{50, 5}, Symbol, Regular, 18, "p"}, {{60, 5}, Times, Italic, 18, "R"}};
    d.LabelsClearOfInk(Pt{x0, b0.y}, arcLength, TermGap);
}

// Frame 1: a pyramid SABC developed into its faces and its base.
void PyramidFaces() {
    const double k = 1.45;
    const Pt S = {AnswerLayout().naming.left[2] + 25, AnswerLayout().top + 50};
    const Pt A = Add(S, 50 * k, 100 * k), B = Add(S, 110 * k, 80 * k), C = Add(S, 80 * k, 30 * k);
    const double sa = Distance(S, A);
    const Pt A0 = {S.x + std::sqrt(sa * sa - 100), S.y - 10};
    const Pt A1 = CircleCrossing(C, Distance(C, A0), B, Distance(A, B), LargerX, B);
    FilledShape(BodyPen, {S, A, B, A1, C, A0});
    d.Line(BodyPen, S, B);
    d.Line(BodyPen, S, C);
    d.Path(BodyPen, {A, B, C, A0});
    d.Path(BodyPen, {C, A1, B});
    d.Dots(FinePen, ColorBrush(White), {S, A, B, C, A0, A1}, 2);
    BlackTags(
        {{S, -14, -10, "S"}, {A, -6, 2, "A"}, {B, 4, 0, "B"}, {C, -16, -4, "C"}, {A0, 2, -20, "A"}, {A1, 4, -8, "A"}});
}

// Frame 2: an inclined circular cylinder developed by rolling; the
// development is built in whole design units.
void InclinedCylinder() {
    const double k = 0.9, r = 24 * k;
    const double shiftX = 85 * k, shiftY = -60 * k;
    const double g = -60.0 / 85.0;
    const Pt P = {AnswerLayout().naming.left[3] + 65, AnswerLayout().top + 150};
    const Pt P2 = Add(P, 2 * r, 0);
    const Pt U = Add(P, shiftX, shiftY), U2 = Add(U, 2 * r, 0);
    const Pt lc = {P.x + r, P.y + 25 + r}, uc = Add(lc, shiftX, 0);
    const double arcStep = Pi * r / 25;
    Pt q[26];
    q[0] = P;
    for (int i = 1; i <= 25; ++i) {
        const double a = Radians(7 * i + 180);
        const Pt through = {lc.x + r * std::cos(a), P.y};
        const Pt n = LineCircle(q[i - 1], arcStep, through, -1 / g, false);
        q[i] = {std::trunc(n.x), std::trunc(n.y)};
    }
    Pt outline[52];
    for (int i = 0; i <= 25; ++i) {
        outline[i] = q[i];
        outline[51 - i] = Add(q[i], shiftX, shiftY);
    }
    FillOf(BodyPen, outline, 52);
    // Frontal view.
    d.Line(BodyPen, U, U2);
    d.Line(BodyPen, P2, U2);
    d.Line(BodyPen, P, P2);
    // Plan.
    d.Line(BodyPen, Pt{lc.x, lc.y - (r - 0.5)}, Pt{uc.x, uc.y - (r - 0.5)});
    d.Line(BodyPen, Pt{lc.x, lc.y + (r - 1)}, Pt{uc.x, uc.y + (r - 1)});
    Select(BodyPen);
    d.Arc(lc, r, -UprightSlope, UprightSlope, FirstToFirst);
    d.Circle(uc, r);
    Select(HiddenPen);
    d.Arc(lc, r, -UprightSlope, UprightSlope, SecondToSecond);
    // The last generatrix of the development, dash-dot.
    const Pt q25Top = Add(q[25], shiftX, shiftY);
    d.Line(ThickPen(White), q[25], q25Top);
    d.Line(AxisPen, q[25], q25Top);
    d.Line(AxisPen, Pt{P.x - 5, lc.y}, Pt{uc.x + r + 10, lc.y});
    d.Line(AxisPen, Pt{lc.x, lc.y - (r - 0.5) - 5}, Pt{lc.x, lc.y + (r - 1) + 5});
    d.Line(AxisPen, Pt{uc.x, uc.y - (r - 0.5) - 5}, Pt{uc.x, uc.y + (r - 1) + 5});
    d.Line(AxisPen, Add(P, r, 0), Add(U, r, 0));
    // A sample point M on the lower base and its generatrix.
    const double am = Radians(62.4 + 180);
    const Pt M = {lc.x + r * std::cos(am), lc.y - r * std::sin(am)};
    const Pt foot = {M.x, P.y};
    d.Path(FinePen, {M, foot, q[12]});
    d.Line(FinePen, M, Add(M, shiftX, 0));
    d.Line(FinePen, q[12], Add(q[12], shiftX, shiftY));
    d.Dots(FinePen, ColorBrush(White), {M, foot, q[12]}, 2.2);
}

// Question 5, picture 1: half a hemisphere developed by cones, three belts
// and a cap.
void SphereByCones(double L, double Ym) {
    const Pt O = {L + 30, Ym + 75};
    const double R = 65;
    const double h[4] = {0, 0.27 * R, 0.54 * R, 0.8 * R};
    double rp[4];
    for (int i = 0; i < 4; ++i) rp[i] = std::sqrt(R * R - h[i] * h[i]);
    double outerEndY = O.y, firstOuterX = O.x;
    Select(BodyPen);
    for (int i = 1; i <= 4; ++i) {
        const double lowerY = O.y - h[i - 1];
        double l = 0, inner = 0;
        if (i <= 3) {
            const double slope = (h[i] - h[i - 1]) / (rp[i - 1] - rp[i]);
            l = rp[i - 1] * std::sqrt(1 + slope * slope);
            inner = l - (h[i] - h[i - 1]);
        } else {
            const double slope = rp[3] / h[3];
            l = rp[3] * std::sqrt(1 + slope * slope);
        }
        const Pt arcCentre = {O.x, lowerY - l};
        const double half = Pi * rp[i - 1] / l;
        const Pt outerEnd = {arcCentre.x + l * std::sin(half), arcCentre.y + l * std::cos(half)};
        const Pt below = Add(arcCentre, 0, l);
        Select(BodyPen);
        d.Arc(arcCentre, l, below, outerEnd);
        if (i <= 3) {
            const Pt innerEnd = {arcCentre.x + inner * std::sin(half), arcCentre.y + inner * std::cos(half)};
            Select(BodyPen);
            d.Arc(arcCentre, inner, below, innerEnd);
            d.Line(BodyPen, outerEnd, innerEnd);
        } else {
            d.Line(BodyPen, outerEnd, arcCentre);
        }
        if (i == 1) firstOuterX = outerEnd.x;
        if (i == 3) outerEndY = outerEnd.y;
    }
    d.Line(AxisPen, Pt{O.x, O.y + 15}, Pt{O.x, outerEndY});
    d.Line(AxisPen, Pt{O.x - 20, O.y}, Pt{firstOuterX, O.y});
}

// Picture 2: three gores of a hemisphere.
void SphereByGores(double L, double Ym) {
    const double R = 115;
    const double equator = Ym + 82;
    const double pole = 0.45 * Pi * R;
    const double halfWidth = R * std::tan(Radians(15));
    const double phi[5] = {0, 15, 30, 45, 60};
    for (int g = 0; g < 3; ++g) {
        const double ax = L + 60 + g * 2 * halfWidth;
        Pt side[11];
        for (int i = 0; i < 5; ++i) {
            const double y = equator - pole * phi[i] / 90;
            const double w = halfWidth * std::cos(Radians(phi[i]));
            side[i] = {ax - w, y};
            side[10 - i] = {ax + w, y};
        }
        side[5] = {ax, equator - pole};
        PathOf(BodyPen, side, 11);
        for (int i = 1; i < 5; ++i) d.Line(FinePen, side[i], side[10 - i]);
        d.Line(AxisPen, Pt{ax, equator - pole - 5}, Pt{ax, equator + 5});
    }
    d.Line(AxisPen, Pt{L + 60 - halfWidth - 10, equator}, Pt{L + 60 + 5 * halfWidth + 10, equator});
}

// Picture 3: half an oblique cone developed by triangulation.
void ObliqueCone(double L, double Ym) {
    const double R = 70, height = 70;
    const Pt baseCentre = {L - 70, Ym};
    const Pt apex = {L - 70 + R + 56, Ym};
    const Pt S0 = {L + 30, Ym - 60};
    const double step = Pi * R / 18;
    Pt dev[19];
    for (int j = 0; j <= 18; ++j) {
        const double a = Radians(10 * j);
        const Pt base = {baseCentre.x + R * std::cos(a), baseCentre.y - R * std::sin(a)};
        const double length = std::hypot(Distance(base, apex), height);
        dev[j] = j == 0 ? Pt{S0.x, S0.y + length} : CircleCrossing(S0, length, dev[j - 1], step, LargerX, dev[j - 1]);
    }
    d.Line(BodyPen, S0, dev[0]);
    PathOf(BodyPen, dev, 19);
    d.Line(AxisPen, S0, dev[18]);
    for (int j = 2; j <= 16; j += 2) d.Line(FinePen, S0, dev[j]);
}

// Picture 4: half a conoid developed by triangulation.
void HalfConoid(double L, double Ym) {
    const double R = 55, height = 55;
    const Pt baseCentre = {L + 50, Ym + 40};
    const double directrixX = L + 50 - R - 16.5;
    Pt base[7], dir[7];
    for (int j = 0; j <= 6; ++j) {
        const double a = Radians(30 * j);
        base[j] = {baseCentre.x + R * std::cos(a), baseCentre.y - R * std::sin(a)};
        dir[j] = {directrixX, base[j].y};
    }
    auto generatrix = [&](int j) { return std::hypot(base[j].x - dir[j].x, height); };
    const double arc = Pi * R / 6;
    Pt D[7], B[7];
    D[0] = {L + 60, Ym - 50};
    B[0] = {D[0].x, D[0].y + generatrix(0)};
    const double shiftD[3] = {0, -2, 2}, shiftB[3] = {0, -2, -2};
    for (int j = 1; j <= 6; ++j) {
        const double diagonal = std::hypot(Distance(base[j - 1], dir[j]), height);
        const double dirStep = std::fabs(dir[j].y - dir[j - 1].y);
        D[j] = CircleCrossing(B[j - 1], diagonal, D[j - 1], dirStep, LargerX, D[j - 1]);
        if (j <= 2) D[j].y += shiftD[j];
        B[j] = CircleCrossing(D[j], generatrix(j), B[j - 1], arc, LargerX, B[j - 1]);
        if (j <= 2) B[j].y += shiftB[j];
    }
    d.Line(BodyPen, D[0], B[0]);
    Pt outline[14];
    for (int j = 0; j <= 6; ++j) {
        outline[j] = D[6 - j];
        outline[7 + j] = B[j];
    }
    PathOf(BodyPen, outline, 14);
    Pt zigzag[13];
    for (int j = 0; j < 6; ++j) {
        zigzag[2 * j] = B[j];
        zigzag[2 * j + 1] = D[j + 1];
    }
    PathOf(FinePen, zigzag, 12);
    d.Line(AxisPen, D[6], B[6]);
}

}  // namespace

void developments_quiz::DrawMethodDrawings() {
    TruncatedCylinder();
    PyramidFaces();
    InclinedCylinder();
}

void developments_quiz::DrawSpherePictures() {
    for (int k = 1; k <= 4; ++k) {
        const double L = AnswerLayout().board4.left[k], Ym = AnswerLayout().board4.midY[k];
        switch (k) {
        case 1: SphereByCones(L, Ym); break;
        case 2: SphereByGores(L, Ym); break;
        case 3: ObliqueCone(L, Ym); break;
        case 4: HalfConoid(L, Ym); break;
        default: break;
        }
    }
}
