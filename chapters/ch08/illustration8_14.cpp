// Illustration 8.14: the projections of a sphere from its centre O and a
// point A of its surface.  Both projections are circles of the radius |OA|,
// found by the right-triangle method: the leg O''A'', the depth difference
// of O and A, and the hypotenuse R; the last step shades the sphere.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The given centre and point in both views, and the points the
// construction finds (design units).
enum : int { OFront, AFront, OPlan, APlan, E, T, C1, C2, C3, D, M, N, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
constexpr double AxisY = 275;
// The sphere's radius: the hypotenuse of the right triangle on O''A''.
double SphereRadius() { return std::hypot(P[T].x - P[OFront].x, P[T].y - P[OFront].y); }

void PointMarks() { d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {OFront, OPlan, AFront, APlan}); }

void CentreAndPointLabels(double h) {
    SelectTextColour(BlackText);
    d.Labels(h, Times, Italic,
             {{OPlan, -28, -16, "O'"}, {APlan, -18, 4, "A'"}, {OFront, -28, 4, "O''"}, {AFront, -24, -17, "A''"}});
}

void DeltaYLabel(int at, double dx, double dy, double lx, double ly) {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.TriangleSign(d.Stored(at) + Pt{dx, dy}, 11);
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{at, lx, ly, "y"}});
}

void ExtensionLines() {
    d.Line(ThinPen(Green), d.Stored(OPlan), Pt{P[E].x, P[OPlan].y});
    d.Line(ThinPen(Green), d.Stored(APlan), Pt{P[E].x, P[APlan].y});
}

// The right-angle sign at A'' between the leg and the depth difference.
void RightAngleAtA() { d.RightAngleSign({d.Stored(C1), d.Stored(C3), d.Stored(C2), d.Stored(D)}, 2); }

// The slanting leader from M to the depth difference's label.
constexpr Pt LeaderBend = {30, -50};

void GivenCentreAndPoint() {
    SetCaption("    8.14  Построить  сферу");
    d.Set(OFront, 200, AxisY - 140);
    d.Set(AFront, 270, AxisY - 210);
    d.Set(OPlan, 200, AxisY + 145);
    d.Set(APlan, 270, AxisY + 225);
    d.Line(ThinPen(Black), Pt{0, AxisY}, Pt{410, AxisY});
    PointMarks();
    CentreAndPointLabels(22);
    Text8_14Page1();
}

void SegmentOA() {
    d.Line(ThickPen(Teal), OPlan, APlan);
    d.Line(OFront, AFront);
    PointMarks();
    Text8_14Page2();
}

void DepthDifference() {
    d.Set(E, P[APlan].x + 100, (P[OPlan].y + P[APlan].y) / 2);
    ExtensionLines();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {OPlan, APlan});
    d.Line(ThickPen(Red), Pt{P[E].x, P[OPlan].y}, Pt{P[E].x, P[APlan].y});
    DeltaYLabel(E, 10, 5, 28, -10);
}

void RightTriangle() {
    const double depthDifference = std::fabs(P[APlan].y - P[OPlan].y);
    const double k = d.Slope(AFront, OFront), kn = -1 / k;
    const Pt a = d.Stored(AFront);
    d.Set(T, PointsAlong(a, kn, depthDifference).b);
    d.Set(C1, PointsAlong(a, kn, 13).b);
    d.Set(C2, PointsAlong(a, k, 13).a - Pt{1, 0});
    d.Set(C3, PointsAlong(d.Stored(C1), k, 13).a + Pt{-1, 1});
    d.Set(D, Midpoint(a, d.Stored(C3)) + Pt{1, 1});
    d.Set(M, Midpoint(a, d.Stored(T)));
    RightAngleAtA();
    d.Path({d.Stored(M), d.Stored(M) + LeaderBend, d.Stored(M) + Pt{70, -50}});
    DeltaYLabel(M, 36, -59, 54, -74);
    d.Line(ThickPen(Red), AFront, T);
}

void Hypotenuse() {
    d.Set(N, Midpoint(d.Stored(OFront), d.Stored(T)));
    d.Line(ThickPen(DarkBlue), OFront, T);
    SelectTextColour(BlackText);
    d.Labels(23, Times, Italic, {{N, -5, 4, "R"}});
}

void OutlineCircles() {
    Select(ThickPen(DarkBlue));
    const double sphereRadius = SphereRadius();
    d.Circle(OFront, sphereRadius);
    d.Circle(OPlan, sphereRadius);
}

// The shaded sphere's colour at its centre, a white just off full.
constexpr Tint SphereLitColour{253, 253, 253};
void ShadedSphere() {
    const double sphereRadius = SphereRadius();
    for (const int centre : {OPlan, OFront}) d.ShadedDisc(d.Stored(centre), sphereRadius, SphereLitColour);
    ExtensionLines();
    RightAngleAtA();
    d.Line(ThinPen(Black), d.Stored(M), d.Stored(M) + LeaderBend);
    d.Line(ThickPen(Red), AFront, T);
    d.Line(ThickPen(DarkBlue), OFront, T);
    d.Line(ThickPen(Teal), OPlan, APlan);
    d.Line(OFront, AFront);
    PointMarks();
    SelectTextColour(BlackText);
    d.Labels(23, Times, Italic, {{N, -5, 4, "R"}});
    CentreAndPointLabels(23);
}

const StepRoutine Steps[] = {GivenCentreAndPoint, SegmentOA,      DepthDifference, RightTriangle,
                             Hypotenuse,          OutlineCircles, ShadedSphere};

}  // namespace

void Illustration8_14() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

const TextLine Page1Lines[] = {
    {488, 120, "если  известно  положение  её"},
    {488, 160, "ности."},
};
// The statement two blanks (the page's word space) after the ink of its
// heading; the blue "A" a word space after the words before it, the words
// after it a word space after its ink.
// clang-format off
const SetLine Page1Point[] = {
    {485, 100, BlackText, {{RunFont::Body, 0, "Задача:", 0, NavyText},
                           {RunFont::Body, 10, "построить  проекции  сферы,"}}},
    {488, 140, BlackText, {{RunFont::Body, 0, "центра  и  одна  точка"}, {RunFont::Italic, 5, "A", 0, BlueText},
                           {RunFont::Body, 5, "на её поверх-"}}},
};
// clang-format on
const PageBlock Page1Runs[] = {
    {.height = SteppedBody8, .colour = BlackText, .lines = Page1Lines},
};
const PageDescription Page1 = {.height = SteppedBody8,
                               .colour = NavyText,
                               .lines = {},
                               .blocks = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page1Point};
MORLIN_PAGE("8.14", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {488, 205, "сферы  –  окружности  одного  и"},
    {488, 225, "того  же  радиуса."},
    {510, 245, "Методом  прямоугольного  тре-"},
    {510, 285, "Это  и  есть  радиус  сферы."},
};
// The solution two blanks after the ink of its heading; "|OA|." a word
// space (5 units) after the words of its line, within two blanks of them at
// every size.
const SetLine Page2Length[] = {
    {485, 185, BlackText, {{RunFont::Body, 0, "Решение:", 0, NavyText},
                           {RunFont::Body, 10, "ортогональные  проекции"}}},
    {488, 265, BlackText, {{RunFont::Body, 0, "угольника  находим  длину"},
                           {RunFont::Italic, 5, "|OA|.", 0, BlueText}}},
};
// clang-format on
const PageBlock Page2Runs[] = {
    {.height = SteppedBody8, .colour = BlackText, .lines = Page2Lines},
};
const PageDescription Page2 = {.height = SteppedBody8,
                               .colour = NavyText,
                               .lines = {},
                               .blocks = Page2Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page2Length};
MORLIN_PAGE("8.14", Page2);

}  // namespace

// The page leaves the blue of its letter selected, as it always did.
void Text8_14Page1() { PrintPage(Page1); }

void Text8_14Page2() {
    if (!PrintPage(Page2)) return;
    d.Line(ThinPen(DarkBlue), Pt{485, 182}, WindowEdge::Right);
}
