// Illustration 7.8: the second projection of a curve on a torus.  The
// frontal view of a quarter torus carries the curve's given projection, a
// broken line 1''2''3''; its horizontal projection is found point by point,
// first the characteristic points, then intermediate ones by the torus's
// parallels, and drawn at last as three polylines, hidden below the equator.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <cmath>

std::array<TorusCurvePiece, 3> TorusCurvePieces;

namespace {

// Device geometry of step 0: the generating circle's radius and centre, the
// axis, the centre of the horizontal view; the points of the curve in both
// views (F frontal, H horizontal), indexed by their numbers 1..10.
double L, Cx, Cy, AxisX, Ox, Oy, K1, K2;
Pt F[11], H[11];

// The left and right points of the generating circle at the level z.
double LeftAt(double z) { return Cx - ClampedRoot(L * L - (z - Cy) * (z - Cy)); }
double RightAt(double z) { return 2 * Cx - LeftAt(z); }
// The front point of the parallel of radius rho above x.
double TorusFrontY(double rho, double x) { return Oy + ClampedRoot(rho * rho - (x - AxisX) * (x - AxisX)); }
// The points on the pieces 1''2'' and 2''3'' at the level z.
double OnOuter(double z) { return F[1].x + (z - F[1].y) / K1; }
double OnInner(double z) { return F[2].x + (z - F[2].y) / K2; }

// clang-format off
const PointLabel FrontLabels[11] = {
    {0, 0, ""},        {-15, 2, "1''"},   {-4, -18, "2''"},  {6, 3, "3''"},    {-11, -18, "4''"},
    {-11, -18, "5''"}, {-12, -17, "6''"}, {2, -17, "7''"},   {-10, -18, "8''"}, {-10, -18, "9''"},
    {2, -18, "10''"},
};
// clang-format on
// clang-format off
const PointLabel TopLabels[11] = {
    {0, 0, ""},      {-14, -18, "1'"}, {6, -16, "2'"}, {8, -8, "3'"},  {-7, 4, "4'"},  {6, -12, "5'"},
    {-32, 13, "6'"}, {0, 3, "7'"},     {6, -12, "8'"}, {-2, 3, "9'"},  {-2, 5, "10'"},
};
// clang-format on

void CurvePointLabels(int from, int to) {
    LabelFont(16, Times, Regular);
    for (int i = from; i <= to; ++i) {
        Label(F[i].x, F[i].y, FrontLabels[i].dx, FrontLabels[i].dy, FrontLabels[i].text);
        Label(H[i].x, H[i].y, TopLabels[i].dx, TopLabels[i].dy, TopLabels[i].text);
    }
    ReleaseFont();
}
void FrontLabelsOnly(int from, int to) {
    LabelFont(16, Times, Regular);
    for (int i = from; i <= to; ++i) Label(F[i].x, F[i].y, FrontLabels[i].dx, FrontLabels[i].dy, FrontLabels[i].text);
    ReleaseFont();
}

// The quarter of the horizontal view from the leftmost point to the front.
void LowerLeftQuarter(double r) { DrawCircleArcBetweenSlopes(Ox, Oy, r, 0, -UprightSlope, SecondToSecond); }

void QuarterTorusOutline() {
    Select(DashedPen(Blue));
    DrawCircleArcBetweenSlopes(Cx, Cy, L, -UprightSlope, UprightSlope, SecondToSecond);
    DrawLine(F[2].x, F[2].y, F[3].x, F[3].y);
    Select(DashDotPen(Black));
    DrawLine(Cx, Cy - L - 10 * ScaleY, Cx, Cy + L + 10 * ScaleY);
    DrawLine(Cx - L - 10 * ScaleX, Cy, AxisX + 10 * ScaleX, Cy);
    LowerLeftQuarter(2 * L);
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(Cx, Cy, L, -UprightSlope, UprightSlope, FirstToFirst);
    Path({{Cx, Cy - L}, {AxisX, Cy - L}, {AxisX, Cy + L}, {Cx, Cy + L}});
    DrawLine(F[2].x, F[2].y, F[1].x, F[1].y);
    LowerLeftQuarter(3 * L);
    LowerLeftQuarter(L);
    DrawLine(AxisX - 3 * L, Oy, AxisX - L, Oy);
    DrawLine(AxisX, Oy + L, AxisX, Oy + 3 * L);
}

// The pair of parallels at the levels Cy + d and Cy - d with the points
// a (on 1''2'' below), b (on 1''2'' above) and c (on 2''3'' above); the
// link of the inner parallel starts at the lower or the upper level.
void TorusParallels(double d, int a, int b, int c, Pen outerLinkPen, bool innerFromBelow) {
    const double zl = Cy + d, zu = Cy - d;
    const double xl = LeftAt(zl), xr = RightAt(zl);
    const double ro = AxisX - xl, ri = AxisX - xr;
    F[a] = {OnOuter(zl), zl};
    F[b] = {OnOuter(zu), zu};
    F[c] = {OnInner(zu), zu};
    H[a] = {F[a].x, TorusFrontY(ro, F[a].x)};
    H[b] = {F[b].x, TorusFrontY(ro, F[b].x)};
    H[c] = {F[c].x, TorusFrontY(ri, F[c].x)};
    Select(outerLinkPen);
    DrawLine(xl, zl, xl, Oy);
    Select(ThinPen(DarkGreen));
    DrawLine(xr, innerFromBelow ? zl : zu, xr, Oy);
    for (int i : {a, b, c}) DrawLine(F[i].x, F[i].y, H[i].x, H[i].y);
    Select(ThickPen(Teal));
    DrawLine(xl, zl, AxisX, zl);
    DrawLine(xl, zu, AxisX, zu);
    LowerLeftQuarter(ro);
    LowerLeftQuarter(ri);
    Select(ThinPen(Red));
    for (int i : {a, b, c}) Dot(H[i], FloatScaled{3});
    for (int i : {a, b, c}) Dot(F[i], FloatScaled{3});
    CurvePointLabels(a, c);
}

// Each piece runs in CurveSteps equal level steps, the first one's a share
// of its height (1 / 80, the double 0.0125).
constexpr int CurveSteps = 80;
constexpr double CurveStepShare = 1.0 / CurveSteps;

// The three pieces of the horizontal projection, 81 points each: 1'-4',
// 4'-2' and 3'-2'.  Every level is taken from its index, so the last one is
// exactly the equator or the top line.
void SampleCurve() {
    const double step1 = (F[1].y - Cy) * CurveStepShare, step2 = L / CurveSteps;
    const Pt starts[3] = {H[1], H[4], H[3]};
    for (int piece = 0; piece < 3; ++piece) {
        TorusCurvePiece& points = TorusCurvePieces[piece];
        points[0] = {Trunc(starts[piece].x), Trunc(starts[piece].y)};
        for (int i = 1; i <= CurveSteps; ++i) {
            const double z = piece == 0 ? F[1].y - i * step1 : Cy - i * step2;
            const double x = piece == 2 ? OnInner(z) : OnOuter(z);
            const double rho = piece == 2 ? AxisX - RightAt(z) : AxisX - LeftAt(z);
            points[i] = {Trunc(x), Trunc(TorusFrontY(rho, x))};
        }
    }
}

void FinalMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : {2, 1, 3}) Dot(F[i], FloatScaled{3});
    Dot(H[1], FloatScaled{3});
    Dot(H[2], FloatScaled{3});
    Dot(F[4], FloatScaled{3});
    Dot(H[3], FloatScaled{3});
    Dot(H[4], FloatScaled{3});
}

const TextLine Page1Lines[] = {
    {435, 20, "Построим вторую проекцию кривой, рас-"},
    {410, 40, "положенной  на  поверхности  тора."},
};
const TextLine Page2Lines[] = {
    {438, 70, "Начнём с того, что отметим характерные"},
    {411, 90, "точки кривой: её крайние точки и точку"},
    {411, 110, "смены видимости."},
    {430, 130, "Затем отметим несколько промежуточ-"},
    {411, 150, "ных точек с помощью проходящих через"},
    {411, 170, "них параллелей тора (окружностей)."},
    {438, 190, "На рисунке применён приём, делающий"},
    {411, 210, "построение более экономичным."},
};

const PageDescription Page1 = {.height = FixedBody7,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.8", Page1);
const PageDescription Page2 = {.height = FixedBody7,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.8", Page2);

}  // namespace

// The separator under the statement at the float product of the scale.
void Text7_8Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(410 * ScaleX, 65 * ScaleY, ScreenWidth, 65 * ScaleY);
}
void Text7_8Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("    7.8  Построить  кривую  на  торе");
    L = 90 * ScaleY;
    Cx = 160 * ScaleX;
    Cy = 220 * ScaleY - L;
    AxisX = Cx + 2 * L;
    Ox = AxisX;
    Oy = Cy + L + 40 * ScaleY;
    F[1] = {Cx - 0.5 * L, Cy + std::sqrt(L * L - 0.25 * L * L)};
    F[2] = {Cx + 1.25 * L, Cy - L};
    F[3] = {AxisX, Cy};
    QuarterTorusOutline();
    Select(ThinPen(DarkBlue));
    for (int i : {2, 1, 3}) Dot(F[i], FloatScaled{3});
    SelectTextColour(BlackText);
    FrontLabelsOnly(1, 3);
    Text7_8Page1();
}

void Step1() {
    H[1] = {F[1].x, Oy};
    H[2] = {F[2].x, TorusFrontY(2 * L, F[2].x)};
    H[3] = {AxisX, Oy + L};
    Select(ThinPen(DarkGreen));
    DrawLine(F[1].x, F[1].y, H[1].x, H[1].y);
    DrawLine(F[2].x, F[2].y, H[2].x, H[2].y);
    Select(ThinPen(DarkBlue));
    Dot(F[1], FloatScaled{3});
    Dot(F[2], FloatScaled{3});
    Select(ThinPen(Red));
    for (int i = 1; i <= 3; ++i) Dot(H[i], FloatScaled{3});
    LabelFont(16, Times, Regular);
    for (int i = 1; i <= 3; ++i) Label(H[i].x, H[i].y, TopLabels[i].dx, TopLabels[i].dy, TopLabels[i].text);
    ReleaseFont();
    Text7_8Page2();
}

void Step2() {
    K1 = (F[2].y - F[1].y) / (F[2].x - F[1].x);
    K2 = (F[2].y - Cy) / (F[2].x - AxisX);
    F[4] = {OnOuter(Cy), Cy};
    H[4] = {F[4].x, TorusFrontY(3 * L, F[4].x)};
    Select(ThinPen(DarkGreen));
    DrawLine(F[4].x, F[4].y, H[4].x, H[4].y);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(H[4], FloatScaled{3});
    Dot(F[4], FloatScaled{3});
    CurvePointLabels(4, 4);
}

void Step3() {
    TorusParallels(0.45 * L, 5, 6, 7, ThinPen(DarkGreen), false);
    Select(ThinPen(Black));
    Path(
        {{H[6].x, H[6].y}, {H[6].x - 20 * ScaleX, H[6].y + 30 * ScaleY}, {H[6].x - 40 * ScaleX, H[6].y + 30 * ScaleY}});
}

void Step4() { TorusParallels(0.75 * L, 8, 9, 10, ThinPen(Green), true); }

void Step5() {
    SampleCurve();
    Select(DashedPen(Red));
    DrawPointPath(TorusCurvePieces[0]);
    Select(ThickPen(Red));
    DrawPointPath(TorusCurvePieces[1]);
    DrawPointPath(TorusCurvePieces[2]);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 1; i <= 3; ++i) Dot(H[i], FloatScaled{3});
}

void Step6() {
    ClearScreen();
    QuarterTorusOutline();
    Select(DashedPen(Blue));
    DrawPointPath(TorusCurvePieces[0]);
    Select(ThickPen(DarkBlue));
    DrawPointPath(TorusCurvePieces[1]);
    DrawPointPath(TorusCurvePieces[2]);
    FinalMarks();
    CurvePointLabels(1, 4);
    Text7_8Page1();
    Text7_8Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};

}  // namespace

void Illustration7_8() { RunStep(Steps); }
