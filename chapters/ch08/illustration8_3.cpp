// Illustration 8.3: the seven surfaces of revolution of the second order in
// two-view drawings, one per step.  The upper row turns a straight
// generator about a vertical axis: the circular cone, the cylinder and the
// one-sheet hyperboloid; the lower row turns a conic about its axis of
// symmetry: the oblate and the prolate ellipsoid, the paraboloid and the
// two-sheet hyperboloid, each with its contour, two meridians and two
// parallels.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


// Upper row.
double R, CentreY, X1, X2, X3;
// The figure of the lower row being drawn: axis x, frontal and horizontal
// centre, semi-axes.
double FigureAxisX, FigureFrontCentreY, FigurePlanCentreY, SemiA, SemiB;

// The position of angle a on the circle of radius r about (cx, cy).
Pt Position(double cx, double cy, double r, double a) { return {cx + r * std::cos(a), cy + r * std::sin(a)}; }

void SurfaceCentreCross(double x, double y) {
    Select(ThinPen(Black));
    CentreCross(x, y, 10);
}

// Five diameters of the horizontal view at pi/6 .. 5 pi/6; the first two
// also call meridian(x of P).
template <class Meridian>
void Diameters(double r, Meridian meridian, bool page) {
    for (int k = 1; k <= 5; ++k) {
        const Pt p = Position(FigureAxisX, FigurePlanCentreY, r, k * Pi / 6);
        DrawLine(p.x, p.y, 2 * FigureAxisX - p.x, 2 * FigurePlanCentreY - p.y);
        if (k <= 2) meridian(p.x);
        if (page) Text8_3Page3();
    }
}

// An ellipsoid of the lower row on the current figure data.
void Ellipsoid(bool page) {
    Select(ThinPen(DarkBlue));
    Diameters(
        SemiA,
        [](double px) {
            EllipseOutline({FigureAxisX, FigureFrontCentreY}, std::fabs(px - FigureAxisX), SemiB);
        },
        page);
    DrawLine(FigureAxisX - SemiA, FigurePlanCentreY, FigureAxisX + SemiA, FigurePlanCentreY);
    DrawLine(FigureAxisX, FigureFrontCentreY - SemiB, FigureAxisX, FigureFrontCentreY + SemiB);
    DrawLine(FigureAxisX - SemiA, FigureFrontCentreY, FigureAxisX + SemiA, FigureFrontCentreY);
    const double d = SemiB * std::sqrt(1 - 0.75 * 0.75);
    DrawLine(FigureAxisX - 0.75 * SemiA, FigureFrontCentreY - d, FigureAxisX + 0.75 * SemiA, FigureFrontCentreY - d);
    DrawLine(FigureAxisX - 0.75 * SemiA, FigureFrontCentreY + d, FigureAxisX + 0.75 * SemiA, FigureFrontCentreY + d);
    EllipseOutline({FigureAxisX, FigurePlanCentreY}, 0.75 * SemiA);
    Select(ThickPen(DarkBlue));
    EllipseOutline({FigureAxisX, FigureFrontCentreY}, SemiA, SemiB);
    EllipseOutline({FigureAxisX, FigurePlanCentreY}, SemiA);
}

// A parallel of half-length r at height y, and its circle in the top view.
void ParallelPair(double r, double y) { DrawLine(FigureAxisX - r, y, FigureAxisX + r, y); }

// The parallels of the lower row pass through points of the contour as
// DrawParabola and DrawHyperbola draw it, whole pixels.
void Paraboloid() {
    Select(ThickPen(DarkBlue));
    EllipseOutline({FigureAxisX, FigurePlanCentreY}, SemiA);
    const double k = 2 * SemiB / (SemiA * SemiA);
    DrawParabola(FigureAxisX, FigureFrontCentreY + SemiB, FigureAxisX + SemiA, k, 300);
    const POINT p1 = ParabolaBranchPoint(FigureAxisX, FigureFrontCentreY + SemiB, FigureAxisX + SemiA, k, 300, 150);
    const POINT p2 = ParabolaBranchPoint(FigureAxisX, FigureFrontCentreY + SemiB, FigureAxisX + SemiA, k, 300, 250);
    const double r1 = p1.x - FigureAxisX, y1 = p1.y;
    const double r2 = p2.x - FigureAxisX, y2 = p2.y;
    Select(ThinPen(DarkBlue));
    Diameters(
        SemiA,
        [](double px) {
            DrawParabola(FigureAxisX, FigureFrontCentreY + SemiB, px,
                         2 * SemiB / ((px - FigureAxisX) * (px - FigureAxisX)), 300);
        },
        false);
    DrawLine(FigureAxisX - SemiA, FigurePlanCentreY, FigureAxisX + SemiA, FigurePlanCentreY);
    DrawLine(FigureAxisX - SemiA, FigureFrontCentreY - SemiB, FigureAxisX + SemiA, FigureFrontCentreY - SemiB);
    DrawLine(FigureAxisX, FigureFrontCentreY - SemiB, FigureAxisX, FigureFrontCentreY + SemiB);
    ParallelPair(r1, y1);
    ParallelPair(r2, y2);
    EllipseOutline({FigureAxisX, FigurePlanCentreY}, r1);
    EllipseOutline({FigureAxisX, FigurePlanCentreY}, r2);
}

double RimY;

void TwoSheetHyperboloid() {
    const double rim = SemiA;  // R'
    const double a = 0.35 * rim, b = SemiB;
    Select(ThickPen(DarkBlue));
    EllipseOutline({FigureAxisX, FigurePlanCentreY}, rim);
    DrawHyperbola(FigureAxisX, FigureFrontCentreY, FigureAxisX + rim, a, b, 200);
    const POINT p1 = HyperbolaBranchPoint(FigureAxisX, FigureFrontCentreY, FigureAxisX + rim, a, b, 200, 75);
    const POINT p2 = HyperbolaBranchPoint(FigureAxisX, FigureFrontCentreY, FigureAxisX + rim, a, b, 200, 130);
    const double r1 = p1.x - FigureAxisX, y1 = p1.y;
    const double r2 = p2.x - FigureAxisX, y2 = p2.y;
    // The rim is the curve's end at x offset R'.  The kit stops its points
    // when the summed steps pass the end, so the last point may be missing
    // from the curve; its height is taken as the kit would draw it.
    RimY = Trunc(2 * FigureFrontCentreY - Trunc(FigureFrontCentreY - (b / a) * std::sqrt(a * a + rim * rim)));
    Select(ThinPen(DarkBlue));
    Diameters(
        rim,
        [](double px) {
            const double h = ClampedRoot((RimY - FigureFrontCentreY) * (RimY - FigureFrontCentreY) - SemiB * SemiB);
            // On a client a few pixels high the truncated rim comes no further
            // from the centre than the vertex: no hyperbola reaches it.
            if (h == 0) return;
            DrawHyperbola(FigureAxisX, FigureFrontCentreY, px, SemiB * (px - FigureAxisX) / h, SemiB, 300);
        },
        false);
    DrawLine(FigureAxisX, FigureFrontCentreY + b, FigureAxisX, RimY);
    DrawLine(FigureAxisX, FigureFrontCentreY - b, FigureAxisX, 2 * FigureFrontCentreY - RimY);
    DrawLine(FigureAxisX - rim, FigurePlanCentreY, FigureAxisX + rim, FigurePlanCentreY);
    ParallelPair(rim, RimY);
    ParallelPair(r1, y1);
    ParallelPair(r2, y2);
    ParallelPair(rim, 2 * FigureFrontCentreY - RimY);
    ParallelPair(r1, 2 * FigureFrontCentreY - y1);
    ParallelPair(r2, 2 * FigureFrontCentreY - y2);
    EllipseOutline({FigureAxisX, FigurePlanCentreY}, r1);
    EllipseOutline({FigureAxisX, FigurePlanCentreY}, r2);
}

}  // namespace

namespace {

void ConeGenerator() {
    SetCaption("    8.3  Поверхности  вращения  второго  порядка");
    R = 50 * ScaleY;
    CentreY = Sy(140) + R + Sy(20);
    X1 = Sx(80);
    Select(ThinPen(Black));
    DrawLine(0, Sy(140), Sx(400), Sy(140));
    Select(CentrePen);
    DrawLine(X1, Sy(10), X1, Sy(140));
    Select(ThinPen(DarkBlue));
    DrawLine(X1 - R, Sy(140), X1 + R, Sy(10));
    DrawLine(X1 - R, CentreY, X1 + R, CentreY);
    Text8_3Page1();
}

void CircularCone() {
    Pt p = {0, 0};
    Select(ThinPen(DarkBlue));
    for (int k = 9; k >= 1; --k) {
        p = Position(X1, CentreY, R, k * 0.1 * Pi);
        const double qx = 2 * X1 - p.x, qy = 2 * CentreY - p.y;
        DrawLine(p.x, p.y, qx, qy);
        DrawLine(p.x, Sy(140), qx, Sy(10));
        Text8_3Page2();
    }
    Select(ThickPen(DarkBlue));
    EllipseOutline({X1, CentreY}, R);
    DrawLine(p.x, Sy(140), 2 * X1 - p.x, Sy(10));
    DrawLine(2 * X1 - p.x, Sy(140), p.x, Sy(10));
}

void CylinderGenerator() {
    X2 = X1 + 2 * R + Sx(20);
    Select(CentrePen);
    DrawLine(X2, Sy(10), X2, Sy(140));
    Select(ThinPen(DarkBlue));
    DrawLine(X2 - R, Sy(10), X2 - R, Sy(140));
}

void CircularCylinder() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k = 9; k >= 1; --k) {
        const Pt p = Position(X2, CentreY, R, k * 0.1 * Pi);
        DrawLine(p.x, Sy(140), p.x, Sy(10));
        DrawCircle(p.x, p.y, ScaleY);
    }
    SurfaceCentreCross(X2, CentreY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({X2, CentreY}, R);
    DrawLine(X2 - R, Sy(10), X2 - R, Sy(140));
    DrawLine(X2 + R + ScaleX, Sy(10), X2 + R + ScaleX, Sy(140));
}

void HyperboloidGenerator() {
    X3 = X2 + 2 * R + Sx(20);
    Select(CentrePen);
    DrawLine(X3, Sy(140), X3, Sy(10));
    Select(ThinPen(DarkBlue));
    const Pt p = Position(X3, CentreY, R, Pi), q = Position(X3, CentreY, R, 0.3 * Pi);
    DrawLine(p.x, p.y, q.x, q.y);
    DrawLine(p.x, Sy(140), q.x, Sy(10));
}

void OneSheetHyperboloid() {
    Select(ThinPen(DarkBlue));
    for (int k = 1; k <= 19; ++k) {
        const Pt p = Position(X3, CentreY, R, Pi - k * 0.1 * Pi), q = Position(X3, CentreY, R, 0.3 * Pi - k * 0.1 * Pi);
        DrawLine(p.x, p.y, q.x, q.y);
        DrawLine(p.x, Sy(140), q.x, Sy(10));
    }
    SurfaceCentreCross(X3, CentreY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({X3, CentreY}, R);
}

void OblateEllipsoid() {
    FigureAxisX = X1 - Sx(18);
    FigureFrontCentreY = Sy(380);
    FigurePlanCentreY = Sy(485);
    SemiA = 0.92 * R;
    SemiB = 0.62 * R;
    Select(ThinPen(Black));
    DrawLine(0, Sy(425), Sx(400), Sy(425));
    Ellipsoid(true);
}

void ProlateEllipsoid() {
    SemiB = SemiA;
    SemiA = 0.65 * R;
    FigureFrontCentreY -= Sy(15);
    FigurePlanCentreY += Sy(10);
    FigureAxisX += Sx(95);
    Ellipsoid(false);
}

void ParaboloidOfRevolution() {
    FigureAxisX += Sx(90);
    FigureFrontCentreY -= Sy(5);
    SemiA *= 1.2;
    Paraboloid();
}

void HyperboloidOfTwoSheets() {
    FigureAxisX += Sx(105);
    SemiA = 50 * ScaleX;
    SemiB = 15 * ScaleY;
    TwoSheetHyperboloid();
}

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
    {415, 415, 20, BlackText, {{RunFont::Body, 0, "Теорема:", 0, BlueText},
                               {RunFont::Body, 5, "поверхность,  образованная"}}},
    {415, 415, 43, BlackText, {{RunFont::Body, 0, "вращением  кривой  порядка"},
                               {Page1Italic, 5, "n", -1, BlueText},
                               {RunFont::Body, 5, "вокруг про-"}}},
    {415, 415, 89, BlackText, {{RunFont::Body, 0, "рядка"}, {Page1Italic, 5, "2 n .", -1, BlueText}}},
    {415, 415, 158, BlackText, {{RunFont::Body, 0, "ности  вращения  равен"}, {Page1Italic, 5, "n .", -1, BlueText}}},
};
const PageBlock Page1Runs[] = {{.height = Body8Tall21, .colour = BlackText, .lines = Page1Lines}};
// clang-format on
const PageDescription Page1 = {.height = Body8Tall21,
                               .colour = BlueText,
                               .lines = {},
                               .runs = Page1Runs,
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
