// Illustration 11.10: the conventional development of a sphere by conical
// belts.  The parallels at 30 and 60 degrees cut each hemisphere into a cap
// and two belts; the meridian is replaced by the inscribed polygon, so that
// the cap becomes a cone and each belt a truncated cone, developed exactly
// at the scale 0.65 along one vertical axis; the lower hemisphere follows
// as the mirror image.  Everything is kept in design units and scaled at
// each drawing call.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

constexpr double Scale = 0.65;

const Pt T = {160, 140}, V = {160, 420};
constexpr double R = 130;
// ---------------------------------------------------------- construction
// The parallels' radii and levels at 30 and 60 degrees; for the cap (1) and
// the two belts (2, 3): the developed radius L1 or the inner and outer
// radii, the half-angle of the developed sector, the y of the cone's apex on
// the axis of the views, and the apex A of the development; the level of
// the development's equator.  The left ends of the developed arcs; the right
// ends are their mirrors in x 550.
struct Belts {
    double r30, r60, y30, y60, l1, halfAngle1, apexY2, l2Inner, l2Outer, halfAngle2, apexY3, l3Inner, l3Outer,
        halfAngle3, ym;
    Pt a1, a2, a3;
    Pt capLeft, belt2InnerLeft, belt2OuterLeft, belt3InnerLeft, belt3OuterLeft;
};
Belts Develop();
const Belts Built = Develop();
const double &R30 = Built.r30, &R60 = Built.r60, &Y30 = Built.y30, &Y60 = Built.y60, &L1 = Built.l1,
             &HalfAngle1 = Built.halfAngle1, &ApexY2 = Built.apexY2, &L2Inner = Built.l2Inner, &L2Outer = Built.l2Outer,
             &HalfAngle2 = Built.halfAngle2, &ApexY3 = Built.apexY3, &L3Inner = Built.l3Inner, &L3Outer = Built.l3Outer,
             &HalfAngle3 = Built.halfAngle3, &Ym = Built.ym;
const Pt &A1 = Built.a1, &A2 = Built.a2, &A3 = Built.a3;
const Pt &CapLeft = Built.capLeft, &Belt2InnerLeft = Built.belt2InnerLeft, &Belt2OuterLeft = Built.belt2OuterLeft,
         &Belt3InnerLeft = Built.belt3InnerLeft, &Belt3OuterLeft = Built.belt3OuterLeft;

// The construction drawn in design units, scaled when drawn.
const View d(DesignUnits);

Pt MirroredRight(const Pt& p) { return {1100 - p.x, p.y}; }
Pt Low(const Pt& p) { return {p.x, 2 * Ym - p.y}; }

void SmallDot(double x, double y) { d.Dots({{x, y}}, 2); }
// The arc about centre of radius r counter-clockwise from `from` to `to`.
void ArcFrom(const Pt& centre, double r, const Pt& from, const Pt& to) {
    d.Arc(centre, r, r, from, to, BoxCut::AtDesignSums);
}

// The left end of the arc about the apex of radius r for the half-angle a.
Pt LeftEnd(const Pt& apex, double r, double a) {
    const double k = -1 / std::tan(a);
    const Crossings arcEnds = PointsAlong(apex, k, r);
    if (arcEnds.count == 0) return apex;
    return {arcEnds.a.x, arcEnds.a.y};
}

void Chords() {
    const double ys[] = {Y60, Y30, V.y, 2 * V.y - Y30, 2 * V.y - Y60};
    const double rs[] = {R60, R30, R, R30, R60};
    for (int i = 0; i < 5; ++i) d.Line(Pt{V.x - rs[i], ys[i]}, Pt{V.x + rs[i], ys[i]});
}
void Polygon12() {
    const double lo30 = 2 * V.y - Y30, lo60 = 2 * V.y - Y60;
    d.Path({Pt{V.x, V.y - R}, Pt{V.x - R60, Y60}, Pt{V.x - R30, Y30}, Pt{V.x - R, V.y}, Pt{V.x - R30, lo30},
            Pt{V.x - R60, lo60}, Pt{V.x, V.y + R}, Pt{V.x + R60, lo60}, Pt{V.x + R30, lo30}, Pt{V.x + R, V.y},
            Pt{V.x + R30, Y30}, Pt{V.x + R60, Y60}, Pt{V.x, V.y - R}});
}

// The parallels, then the cap's cone and the two belts' truncated cones
// developed one below the other on the vertical x 550, the equator's level
// half a unit below the last belt's outer arc.
Belts Develop() {
    Belts f{};
    f.r30 = R * std::cos(Pi / 6);
    f.r60 = R * std::cos(Pi / 3);
    f.y30 = V.y - R * std::sin(Pi / 6);
    f.y60 = V.y - R * std::sin(Pi / 3);
    f.l1 = Scale * std::sqrt(f.r60 * f.r60 + (R - R * std::sin(Pi / 3)) * (R - R * std::sin(Pi / 3)));
    f.halfAngle1 = Pi * Scale * f.r60 / f.l1;
    f.a1 = {550, 150};
    f.capLeft = LeftEnd(f.a1, f.l1, f.halfAngle1);
    f.apexY2 = f.y30 + f.r30 * (f.y60 - f.y30) / (f.r30 - f.r60);
    f.l2Inner = Scale * std::sqrt(f.r60 * f.r60 + (f.apexY2 - f.y60) * (f.apexY2 - f.y60));
    f.l2Outer = Scale * std::sqrt(f.r30 * f.r30 + (f.apexY2 - f.y30) * (f.apexY2 - f.y30));
    f.halfAngle2 = Pi * Scale * f.r60 / f.l2Inner;
    f.a2 = {550, f.a1.y + f.l1 - f.l2Inner};
    f.belt2InnerLeft = LeftEnd(f.a2, f.l2Inner, f.halfAngle2);
    f.belt2OuterLeft = LeftEnd(f.a2, f.l2Outer, f.halfAngle2);
    f.apexY3 = V.y + R * (f.y30 - V.y) / (R - f.r30);
    f.l3Inner = Scale * std::sqrt(f.r30 * f.r30 + (f.apexY3 - f.y30) * (f.apexY3 - f.y30));
    f.l3Outer = Scale * std::sqrt(R * R + (f.apexY3 - V.y) * (f.apexY3 - V.y));
    f.halfAngle3 = Pi * Scale * f.r30 / f.l3Inner;
    f.a3 = {550, f.a2.y + f.l2Outer - f.l3Inner};
    f.belt3InnerLeft = LeftEnd(f.a3, f.l3Inner, f.halfAngle3);
    f.belt3OuterLeft = LeftEnd(f.a3, f.l3Outer, f.halfAngle3);
    f.ym = f.a3.y + f.l3Outer + 0.5;
    return f;
}

// A development's arc length "2πR" (with the index of its radius, if
// any) whose 2 stands at the design point `two`: π, R and the index at the
// design's offsets after it, moved right together where the 2's ink would
// reach the π, so that the terms keep a step of the screen clear at every
// size.
constexpr InkRoom TermGap{1};
void ArcLength(Pt two, const char* index) {
    const FontLabel terms[] = {{{0, 0}, Times, Italic, 20, "2"},
                               {{10, 0}, Symbol, Regular, 20, "p"},
                               {{22, 0}, Times, Italic, 20, "R"},
                               {{32, 10}, Times, Regular, 14, index}};
    d.LabelsClearOfInk(two, terms, index ? 4 : 3, TermGap);
}

void Cap() {
    Select(ThickPen(Red));
    ArcFrom(A1, L1, CapLeft, MirroredRight(CapLeft));
    d.Line(A1, CapLeft);
    d.Line(A1, MirroredRight(CapLeft));
    d.Path({Pt{V.x, V.y - R}, Pt{V.x - R60, Y60}, Pt{V.x + R60, Y60}, Pt{V.x, V.y - R}});
    Select(ThinPen(Black));
    d.Path({Pt{V.x + 0.4 * R60, Y60}, Pt{V.x + 0.4 * R60 + 20, Y60 - 30}, Pt{V.x + 0.6 * R60 + 38, Y60 - 30}});
    d.Labels(20, Times, Italic,
             {{{V.x - R60 + 24, V.y - R - 14}, 0, 0, "L"},
              {{V.x + 0.4 * R60 + 28, Y60 - 55}, 0, 0, "R"},
              {{A1.x - 18, A1.y - 25}, 0, 0, "L"}});
    d.Labels(14, Times, Regular, {{{V.x + 0.4 * R60 + 39, Y60 - 45}, 0, 0, "1"}});
    ArcLength(Pt{A1.x - 20, A1.y + 15}, "1");
}

// A ring segment about the apex between the radii li and lo, from the
// given left ends (counter-clockwise through the bottom), or, mirrored,
// from the right ends through the top.
void RingArcs(const Pt& apex, double li, double lo, const Pt& inL, const Pt& outL, bool mirrored) {
    if (!mirrored) {
        ArcFrom(apex, li, inL, MirroredRight(inL));
        ArcFrom(apex, lo, outL, MirroredRight(outL));
    } else {
        ArcFrom(apex, li, MirroredRight(inL), inL);
        ArcFrom(apex, lo, MirroredRight(outL), outL);
    }
    d.Line(inL, outL);
    d.Line(MirroredRight(inL), MirroredRight(outL));
}

void Belt2() {
    d.Line(ThinPen(Red), Pt{V.x, ApexY2}, Pt{V.x + R60, Y60});
    d.Line(AxisPen, Pt{V.x, V.y + R + 10}, Pt{V.x, ApexY2 - 10});
    Select(ThickPen(Red));
    RingArcs(A2, L2Inner, L2Outer, Belt2InnerLeft, Belt2OuterLeft, false);
    d.Path({Pt{V.x - R60, Y60}, Pt{V.x - R30, Y30}, Pt{V.x + R30, Y30}, Pt{V.x + R60, Y60}});
    Select(ThinPen(Black));
    SmallDot(V.x, ApexY2);
    SmallDot(V.x + R30, Y30);
    const Pt e = MirroredRight(Belt2InnerLeft);
    d.Labels(20, Times, Italic,
             {{{V.x - R30 + 7, Y60 + 5}, 0, 0, "L"},
              {{V.x + 0.4 * R60, V.y - R60 - 25}, 0, 0, "R"},
              {{V.x + 23, ApexY2 - 2}, 0, 0, "L"},
              {{e.x + 17, e.y - 15}, 0, 0, "L"},
              {{e.x + 62, e.y + 15}, 0, 0, "r = L"}});
    d.Labels(14, Times, Regular,
             {{{V.x + 0.4 * R60 + 10, V.y - R60 - 15}, 0, 0, "2"},
              {{V.x + 33, ApexY2 + 8}, 0, 0, "1"},
              {{e.x + 101, e.y + 25}, 0, 0, "1"}});
    ArcLength(Pt{A2.x + 28, A2.y + 55}, "2");
}

void Belt3() {
    Select(ThickPen(Red));
    RingArcs(A3, L3Inner, L3Outer, Belt3InnerLeft, Belt3OuterLeft, false);
    d.Path({Pt{V.x - R30, Y30}, Pt{V.x - R, V.y}, Pt{V.x + R, V.y}, Pt{V.x + R30, Y30}});
    Select(ThinPen(Black));
    SmallDot(V.x + R30, Y30);
    const Pt e = MirroredRight(Belt3InnerLeft);
    d.Labels(20, Times, Italic,
             {{{V.x - R - 8, V.y - 45}, 0, 0, "L"},
              {{V.x + 0.4 * R, V.y - 22}, 0, 0, "R"},
              {{e.x + 3, e.y + 12}, 0, 0, "L"}});
    ArcLength(Pt{578, 255}, nullptr);
}

void RotationAxis(double below) { d.Line(AxisPen, Pt{550, Belt2OuterLeft.y - 10}, Pt{550, A3.y + L3Outer + below}); }

void Mirrored() {
    Select(ThickPen(Teal));
    const Pt a3 = {550, A3.y + 2 * L3Outer}, a2 = {550, 2 * Ym - A2.y}, a1 = {550, 2 * Ym - A1.y};
    RingArcs(a3, L3Inner, L3Outer, Low(Belt3InnerLeft), Low(Belt3OuterLeft), true);
    RingArcs(a2, L2Inner, L2Outer, Low(Belt2InnerLeft), Low(Belt2OuterLeft), true);
    ArcFrom(a1, L1, MirroredRight(Low(CapLeft)), Low(CapLeft));
    d.Line(a1, Low(CapLeft));
    d.Line(a1, MirroredRight(Low(CapLeft)));
    RotationAxis(230);
    Select(ThinPen(Teal));
    SmallDot(550, Ym);
    SmallDot(550, a3.y - L3Inner);
    SmallDot(550, a2.y - L2Inner);
    Select(ThinPen(Red));
    SmallDot(550, A1.y + L1);
    SmallDot(550, A2.y + L2Outer);
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.10  Условная  развёртка  способом  конусов");
    d.Line(ThinPen(Black), Pt{0, 280}, Pt{315, 280});
    Select(AxisPen);
    for (const Pt& c : {T, V}) {
        d.Line(Pt{20, c.y}, Pt{300, c.y});
        d.Line(Pt{c.x, c.y - R - 10}, Pt{c.x, c.y + R + 10});
    }
    Select(ThickPen(DarkBlue));
    d.Arc(T, R, R, 0, 0, FirstToFirst);
    d.Arc(V, R, R, 0, 0, FirstToFirst);
    Text11_10Page1();
}

void BeltsInPlan() {
    Select(ThickPen(DarkBlue));
    Chords();
    d.Arc(T, R30, R30, 0, 0, FirstToFirst);
    d.Arc(T, R60, R60, 0, 0, FirstToFirst);
}

void InscribedPolygon() {
    Select(ThickPen(Teal));
    Polygon12();
    Chords();
    d.Arc(T, R30, R30, 0, 0, FirstToFirst);
    d.Arc(T, R60, R60, 0, 0, FirstToFirst);
    d.Arc(T, R, R, 0, 0, FirstToFirst);
}

void DevelopmentBegins() {
    ClearScreen();
    Select(ThickPen(Teal));
    Polygon12();
    Chords();
    Select(AxisPen);
    d.Line(Pt{V.x, V.y + R + 10}, Pt{V.x, V.y - R - 10});
    Text11_10Page2();
}

void MirrorLine() {
    RotationAxis(100);
    d.Line(Pt{Belt3OuterLeft.x, A3.y + L3Outer}, Pt{MirroredRight(Belt3OuterLeft).x, A3.y + L3Outer});
}

const StepRoutine Steps[] = {Given, BeltsInPlan, InscribedPolygon, DevelopmentBegins, Cap,
                             Belt2, Belt3,       MirrorLine,       Mirrored};

}  // namespace

void Illustration11_10() { RunStep(Steps); }

namespace {

// The page of 11.10, printed beside the projections at first (page 1) and
// at the top left after the screen is cleared (page 2).
constexpr Banded SpherePageBody = Height15Scaled(21, 21.5, 21.5, 21.5, 20);

// clang-format off
const TextLine Page1Lines[] = {
    {440, 15, "Условную развёртку поверхности вращения"},
    {420, 35, "можно выполнить, разделив её паралле-"},
    {420, 55, "лями на пояса и заменив каждый пояс"},
    {420, 75, "приближённо усечённым круговым конусом."},
    {440, 95, "Рассмотрим такую развёртку на"},
    {420, 115, "примере сферы."},
};
// clang-format on
const PageDescription Page1 = {.height = SpherePageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.10", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {40, 15, "Условную развёртку поверхности вращения"},
    {20, 35, "можно выполнить, разделив её паралле-"},
    {20, 55, "лями на пояса и заменив каждый пояс"},
    {20, 75, "приближённо усечённым круговым конусом."},
    {40, 95, "Рассмотрим такую развёртку на"},
    {20, 115, "примере сферы."},
};
// clang-format on
const PageDescription Page2 = {.height = SpherePageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.10", Page2);

}  // namespace

void Text11_10Page1() { PrintPage(Page1); }

void Text11_10Page2() { PrintPage(Page2); }
