// Illustration 8.3: the seven surfaces of revolution of the second order in
// two-view drawings, one per step.  The upper row turns a straight
// generator about a vertical axis: the circular cone, the cylinder and the
// one-sheet hyperboloid; the lower row turns a conic about its axis of
// symmetry: the oblate and the prolate ellipsoid, the paraboloid and the
// two-sheet hyperboloid, each with its contour, two meridians and two
// parallels.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// Every point and length in design units, drawn through one Drawing.
const View d(DesignUnits);

// The upper row: the frontal view between the levels Bottom and Top, the
// horizontal views below it, centred on CentreY; each surface turns about
// its own axis, the generator's circle of radius R.
constexpr double Top = 10, Bottom = 140, Right = 400;
constexpr double R = 50, CentreY = Bottom + R + 20;
constexpr double ConeAxis = 80, CylinderAxis = ConeAxis + 2 * R + 20, HyperboloidAxis = CylinderAxis + 2 * R + 20;

// The position of angle a on the circle of radius r about c.
Pt Position(Pt c, double r, double a) { return c + r * Pt{std::cos(a), std::sin(a)}; }

void SurfaceCentreCross(Pt centre) {
    Select(ThinPen(Black));
    CentreCross(d, centre, 10);
}

// A figure of the lower row: its axis x, the centres of its frontal and
// horizontal views, its semi-axes (across and along the axis).
struct Figure {
    double axisX, frontY, planY, a, b;
    Pt Front() const { return {axisX, frontY}; }
    Pt Plan() const { return {axisX, planY}; }
};
constexpr double LowerAxisY = 425;
constexpr Figure OblateShape = {ConeAxis - 18, 380, 485, 0.92 * R, 0.62 * R};
constexpr Figure ProlateShape = {OblateShape.axisX + 95, OblateShape.frontY - 15, OblateShape.planY + 10, 0.65 * R,
                                 OblateShape.a};
constexpr Figure ParaboloidShape = {ProlateShape.axisX + 90, ProlateShape.frontY - 5, ProlateShape.planY,
                                    1.2 * ProlateShape.a, ProlateShape.b};
constexpr Figure TwoSheetShape = {ParaboloidShape.axisX + 105, ParaboloidShape.frontY, ParaboloidShape.planY, 50, 15};

// Five diameters of the horizontal view at pi/6 .. 5 pi/6; the first two
// also call meridian(x of P).
template <class Meridian>
void Diameters(const Figure& f, double r, Meridian meridian, bool page) {
    for (int k = 1; k <= 5; ++k) {
        const Pt p = Position(f.Plan(), r, k * Pi / 6);
        d.Line(p, 2 * f.Plan() - p);
        if (k <= 2) meridian(p.x);
        if (page) Text8_3Page3();
    }
}

// A parallel of half-length r at height y.
void Parallel(const Figure& f, double r, double y) { d.Line(Pt{f.axisX - r, y}, Pt{f.axisX + r, y}); }

// An ellipsoid of the lower row.
void Ellipsoid(const Figure& f, bool page) {
    Select(ThinPen(DarkBlue));
    Diameters(
        f, f.a, [&f](double px) { d.Ellipse(f.Front(), std::fabs(px - f.axisX), f.b); }, page);
    Parallel(f, f.a, f.planY);
    d.Line(f.Front() - Pt{0, f.b}, f.Front() + Pt{0, f.b});
    Parallel(f, f.a, f.frontY);
    // The parallels at three quarters of the half-width.
    const double h = f.b * std::sqrt(1 - 0.75 * 0.75);
    Parallel(f, 0.75 * f.a, f.frontY - h);
    Parallel(f, 0.75 * f.a, f.frontY + h);
    d.Circle(f.Plan(), 0.75 * f.a);
    Select(ThickPen(DarkBlue));
    d.Ellipse(f.Front(), f.a, f.b);
    d.Circle(f.Plan(), f.a);
}

// The paraboloid's contour: vertex at the bottom, the half-width f.a at the
// height 2 f.b above it; meridian through px the parabola of the same
// vertex and height out to px.
constexpr int ParabolaSteps = 300;
double ParabolaK(const Figure& f, double halfWidth) { return 2 * f.b / (halfWidth * halfWidth); }
// The contour's point after j of its steps.
Pt ParabolaPoint(const Figure& f, int j) {
    const double x = j * f.a / ParabolaSteps;
    return {f.axisX + x, f.frontY + f.b - ParabolaK(f, f.a) * x * x};
}

void DrawParaboloid(const Figure& f) {
    const Pt vertex = f.Front() + Pt{0, f.b};
    Select(ThickPen(DarkBlue));
    d.Circle(f.Plan(), f.a);
    DrawParabola(d, vertex, f.axisX + f.a, ParabolaK(f, f.a), ParabolaSteps);
    const Pt p1 = ParabolaPoint(f, 150), p2 = ParabolaPoint(f, 250);
    Select(ThinPen(DarkBlue));
    Diameters(
        f, f.a, [&f, vertex](double px) { DrawParabola(d, vertex, px, ParabolaK(f, px - f.axisX), ParabolaSteps); },
        false);
    Parallel(f, f.a, f.planY);
    Parallel(f, f.a, f.frontY - f.b);
    d.Line(f.Front() - Pt{0, f.b}, vertex);
    Parallel(f, p1.x - f.axisX, p1.y);
    Parallel(f, p2.x - f.axisX, p2.y);
    d.Circle(f.Plan(), p1.x - f.axisX);
    d.Circle(f.Plan(), p2.x - f.axisX);
}

// The two-sheet hyperboloid's contour: the hyperbola of semi-axes a (across)
// and f.b (along the axis) out to the rim, of radius f.a; a meridian through
// px is the contour narrowed in the ratio of px's offset to the rim's, so
// that it reaches the rim's height at px.
constexpr int HyperbolaSteps = 200, MeridianSteps = 300;
void DrawTwoSheetHyperboloid(const Figure& f) {
    const double rim = f.a;  // R'
    const double a = 0.35 * rim;
    // The lower branch's height at the offset x from the axis.
    auto below = [&](double x) { return f.frontY + (f.b / a) * std::sqrt(a * a + x * x); };
    const double rimY = below(rim);
    Select(ThickPen(DarkBlue));
    d.Circle(f.Plan(), rim);
    DrawHyperbola(d, f.Front(), f.axisX + rim, a, f.b, HyperbolaSteps);
    const double r1 = 75 * rim / HyperbolaSteps, r2 = 130 * rim / HyperbolaSteps;
    Select(ThinPen(DarkBlue));
    Diameters(
        f, rim,
        [&f, a, rim](double px) { DrawHyperbola(d, f.Front(), px, a * (px - f.axisX) / rim, f.b, MeridianSteps); },
        false);
    d.Line(f.Front() + Pt{0, f.b}, Pt{f.axisX, rimY});
    d.Line(f.Front() - Pt{0, f.b}, Pt{f.axisX, 2 * f.frontY - rimY});
    Parallel(f, rim, f.planY);
    for (const double r : {rim, r1, r2}) {
        Parallel(f, r, below(r));
        Parallel(f, r, 2 * f.frontY - below(r));
    }
    d.Circle(f.Plan(), r1);
    d.Circle(f.Plan(), r2);
}

void ConeGenerator() {
    SetCaption("    8.3  Поверхности  вращения  второго  порядка");
    d.Line(ThinPen(Black), Pt{0, Bottom}, Pt{Right, Bottom});
    d.Line(CentrePen, Pt{ConeAxis, Top}, Pt{ConeAxis, Bottom});
    Select(ThinPen(DarkBlue));
    d.Line(Pt{ConeAxis - R, Bottom}, Pt{ConeAxis + R, Top});
    d.Line(Pt{ConeAxis - R, CentreY}, Pt{ConeAxis + R, CentreY});
    Text8_3Page1();
}

// The generator turned to nine places: its plan a diameter of the circle,
// its frontal view from the bottom at P's x to the top at the mirrored x.
void CircularCone() {
    const Pt centre = {ConeAxis, CentreY};
    Pt p = centre;
    Select(ThinPen(DarkBlue));
    for (int k = 9; k >= 1; --k) {
        p = Position(centre, R, k * 0.1 * Pi);
        const Pt q = MirrorInPoint(p, centre);
        d.Line(p, q);
        d.Line(Pt{p.x, Bottom}, Pt{q.x, Top});
        Text8_3Page2();
    }
    Select(ThickPen(DarkBlue));
    d.Circle(centre, R);
    const double mirrored = 2 * ConeAxis - p.x;
    d.Line(Pt{p.x, Bottom}, Pt{mirrored, Top});
    d.Line(Pt{mirrored, Bottom}, Pt{p.x, Top});
}

void CylinderGenerator() {
    d.Line(CentrePen, Pt{CylinderAxis, Top}, Pt{CylinderAxis, Bottom});
    d.Line(ThinPen(DarkBlue), Pt{CylinderAxis - R, Top}, Pt{CylinderAxis - R, Bottom});
}

void CircularCylinder() {
    const Pt centre = {CylinderAxis, CentreY};
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k = 9; k >= 1; --k) {
        const Pt p = Position(centre, R, k * 0.1 * Pi);
        d.Line(Pt{p.x, Bottom}, Pt{p.x, Top});
        d.Dots({p}, 1);
    }
    SurfaceCentreCross(centre);
    Select(ThickPen(DarkBlue));
    d.Circle(centre, R);
    d.Line(Pt{CylinderAxis - R, Top}, Pt{CylinderAxis - R, Bottom});
    // The right contour one unit outside the circle.
    d.Line(Pt{CylinderAxis + R + 1, Top}, Pt{CylinderAxis + R + 1, Bottom});
}

// The crossing generator: from the circle's point at pi to its point at
// 0.3 pi in plan, from the bottom to the top in the frontal view.
void HyperboloidGenerator() {
    const Pt centre = {HyperboloidAxis, CentreY};
    d.Line(CentrePen, Pt{HyperboloidAxis, Bottom}, Pt{HyperboloidAxis, Top});
    Select(ThinPen(DarkBlue));
    const Pt p = Position(centre, R, Pi), q = Position(centre, R, 0.3 * Pi);
    d.Line(p, q);
    d.Line(Pt{p.x, Bottom}, Pt{q.x, Top});
}

void OneSheetHyperboloid() {
    const Pt centre = {HyperboloidAxis, CentreY};
    Select(ThinPen(DarkBlue));
    for (int k = 1; k <= 19; ++k) {
        const Pt p = Position(centre, R, Pi - k * 0.1 * Pi), q = Position(centre, R, 0.3 * Pi - k * 0.1 * Pi);
        d.Line(p, q);
        d.Line(Pt{p.x, Bottom}, Pt{q.x, Top});
    }
    SurfaceCentreCross(centre);
    Select(ThickPen(DarkBlue));
    d.Circle(centre, R);
}

void OblateEllipsoid() {
    Select(ThinPen(Black));
    d.Line(Pt{0, LowerAxisY}, Pt{Right, LowerAxisY});
    Ellipsoid(OblateShape, true);
}

void ProlateEllipsoid() { Ellipsoid(ProlateShape, false); }

void ParaboloidOfRevolution() { DrawParaboloid(ParaboloidShape); }

void HyperboloidOfTwoSheets() { DrawTwoSheetHyperboloid(TwoSheetShape); }

const StepRoutine Steps[] = {ConeGenerator,          CircularCone,          CylinderGenerator, CircularCylinder,
                             HyperboloidGenerator,   OneSheetHyperboloid,   OblateEllipsoid,   ProlateEllipsoid,
                             ParaboloidOfRevolution, HyperboloidOfTwoSheets};

}  // namespace

void Illustration8_3() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {


const TextLine Page1Lines[] = {
    {415, 66, "извольной  оси,  есть  поверхность  по-"},
    {435, 112, "Если  ось  вращения  является  осью"},
    {415, 135, "симметрии  кривой,  то  порядок  поверх-"},
};
// The heading in blue, the words of the theorem a word space after it; the
// lines that name the order: the blue italic n a word space after the
// words before it, the words after it a word space after its ink.
constexpr SetFont Page1Italic = {FixedHeight(23), Times, Italic};
// clang-format off
const SetLine Page1Orders[] = {
    {415, 20, BlackText, {{RunFont::Body, 0, "Теорема:", 0, BlueText},
                          {RunFont::Body, 5, "поверхность,  образованная"}}},
    {415, 43, BlackText, {{RunFont::Body, 0, "вращением  кривой  порядка"},
                          {Page1Italic, 5, "n", -1, BlueText},
                          {RunFont::Body, 5, "вокруг про-"}}},
    {415, 89, BlackText, {{RunFont::Body, 0, "рядка"}, {Page1Italic, 5, "2 n.", -1, BlueText}}},
    {415, 158, BlackText, {{RunFont::Body, 0, "ности  вращения  равен"}, {Page1Italic, 5, "n.", -1, BlueText}}},
};
const PageBlock Page1Runs[] = {{.height = Body8Tall21, .colour = BlackText, .lines = Page1Lines}};
// clang-format on
const PageDescription Page1 = {.height = Body8Tall21,
                               .colour = BlueText,
                               .lines = {},
                               .blocks = Page1Runs,
                               .setLines = Page1Orders};
MORLIN_PAGE("8.3", Page1);

// In the blue that page 1 leaves selected.
// clang-format off
const TextLine Page2Lines[] = {
    {442, 195, "Из  теоремы  следует,  что  все  линей-"},
    {415, 215, "чатые  поверхности  вращения  (с  пря-"},
    {415, 235, "молинейной  образующей)  второго  порядка."},
    {442, 255, "Если  образующая  пересекает  ось,"},
    {415, 275, "параллельна  ей  или  скрещивается  с"},
    {415, 295, "ней,  то  получаются  соответственно"},
    {415, 315, "круговой  конус,  цилиндр  или  одно-"},
    {415, 335, "полостный  гиперболоид  вращения."},
};
// clang-format on
const PageDescription Page2 = {.height = Body8Tall21, .colour = BlueText, .lines = Page2Lines};
MORLIN_PAGE("8.3", Page2);

// clang-format off
const TextLine Page3Lines[] = {
    {442, 365, "Согласно  теореме,  поверхности  вра-"},
    {415, 385, "щения  второго  порядка  образуются"},
    {415, 405, "также  вращением  кривой  второго"},
    {415, 425, "порядка  (эллипса,  параболы  или  ги-"},
    {415, 445, "перболы)  вокруг  её  оси  симметрии."},
};
// clang-format on
const PageDescription Page3 = {.height = Body8Tall21, .colour = BlueText, .lines = Page3Lines};
MORLIN_PAGE("8.3", Page3);

}  // namespace

void Text8_3Page1() { PrintPage(Page1); }

void Text8_3Page2() { PrintPage(Page2); }

void Text8_3Page3() { PrintPage(Page3); }
