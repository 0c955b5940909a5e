// Illustration 11.5: the approximate development of an oblique cylinder by
// its normal section.  The cylinder is replaced by an inscribed prism of
// twelve generators; a plane perpendicular to the generators cuts the
// normal section, which is rotated about its horizontal trace into the
// horizontal plane and rolled out along a straight line; every generator's
// parts above and below the section are laid off from that line.  Steps 3
// to 7 run once a generator.  The final picture is computed again from
// forty generators.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// Both views of the cylinder; 0 with the ground line, 1 without.
void DrawCylinderViews(int withoutGround);

constexpr int MaxPoints = 41;

// The given data, device pixels.
double Yb, Yt, H, X1, X3, Yc, A, B, K, Dx, L, X0, Y0;
// The plane of the normal section: the top end of its front trace and the
// foot of its horizontal trace on the ground line.
Pt T1;
double Xs;
// The division: base points, section points, rotated x, development
// generators (x, upper end, lower end).
Pt Bp[MaxPoints], Sp[MaxPoints];
double Rx[MaxPoints], Xd[MaxPoints], Ud[MaxPoints], Ld[MaxPoints];
int J;  // the generator the current pass draws

Pt RotatedPoint(int i) { return {Rx[i], Bp[i].y}; }
Pt OnGround(int i) { return {Bp[i].x, Yb}; }
Pt DevelopmentPoint(int i) { return {Xd[i], Y0}; }

void GivenCylinder() {
    Yb = Sy(190);
    Yt = Sy(40);
    H = Yb - Yt;
    X1 = Sx(120);
    X3 = Sx(280);
    Yc = Sy(320);
    A = Sx(55);
    B = Sy(70);
    K = (Yt - Yb) / (X3 - X1);
    Dx = X3 - X1;
    L = std::sqrt(Dx * Dx + H * H);
    X0 = Sx(420);
    Y0 = Sy(170);
}

// The division into n generators; the closing one, n, a first chord
// beyond generator n - 1.
void Divide(int n) {
    const Pt p = {0.7 * (X1 + A) + 0.3 * (X3 + A), 0.7 * Yb + 0.3 * Yt};
    T1 = {p.x - (Yt - Sy(20) - p.y) * K, Yt - Sy(20)};
    Xs = p.x - (Yb - p.y) * K;
    for (int i = 0; i < n; ++i) {
        const double phi = Pi + i * 2 * Pi / n;
        Bp[i] = {X1 + A * std::cos(phi), i == 0 ? Yc : Yc - B * std::sin(phi)};
        const Pt sectionPoint = IntersectLines({Bp[i].x, Yb}, K, T1, -1 / K);
        Sp[i] = {sectionPoint.x, sectionPoint.y};
        Rx[i] = Xs - std::hypot(Sp[i].x - Xs, Sp[i].y - Yb);
        const double f = (Yb - Sp[i].y) / H;
        Xd[i] = i == 0 ? X0 : Xd[i - 1] + std::hypot(Rx[i] - Rx[i - 1], Bp[i].y - Bp[i - 1].y);
        Ud[i] = Y0 - f * L;
        Ld[i] = Y0 + (1 - f) * L;
    }
    Xd[n] = Xd[n - 1] + (Xd[1] - Xd[0]);
    Ud[n] = Ud[0];
    Ld[n] = Ld[0];
}

void TraceOfPlane() {
    Select(ThickPen(Red));
    Path({{T1.x, T1.y}, {Xs, Yb}, {Xs, Yb + Sy(30)}});
}
void TraceLetterLabel() {
    SelectFont(0, Trunc(22 * ScaleY), Symbol, Regular);
    TextAt(Trunc(T1.x + Sx(10)), Trunc(Yt - Sy(34)), "S");
    ReleaseFont();
    SelectFont(0, Trunc(22 * ScaleY), Times, Italic);
    TextAt(Trunc(T1.x + Sx(22)), Trunc(Yt - Sy(34)), "''");
    ReleaseFont();
}

void TopViewGenerators() {
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 12; ++i) DrawLine(Bp[i].x, Bp[i].y, Bp[i].x + Dx, Bp[i].y);
}

// Generator j in both views (steps 3 and 8).
void GeneratorAndLinks(int j) {
    Select(ThickPen(DarkGreen));
    DrawLine(Bp[j].x, Bp[j].y, Bp[j].x + Dx, Bp[j].y);
    DrawLine(Bp[j].x, Yb, Bp[j].x + Dx, Yt);
    Select(EmeraldPen);
    Line(Bp[j], OnGround(j));
    Dots(ThinPen(Red), ColorBrush(Red), {Bp[j], OnGround(j)}, FloatScaled{3});
}

// The rotation of section point j into the horizontal plane (steps 5, 10).
void RotationOfGenerator(int j) {
    Select(EmeraldPen);
    DrawCircleArcBetweenSlopes(Xs, Yb, std::hypot(Sp[j].x - Xs, Sp[j].y - Yb), -1 / K, 0, SecondToSecond);
    DrawLine(Rx[j], Yb, Rx[j], Bp[j].y);
    Select(ColorBrush(White));
    DrawCircle(Rx[j], Yb, 2 * ScaleY);
    Dots(ThinPen(Red), ColorBrush(White), {Sp[j], RotatedPoint(j)}, FloatScaled{3});
}

// Generator j laid off on the development at x (Xd[at]).
void Laid(int j, int at) {
    Select(ThickPen(Magenta));
    Line(Sp[j], OnGround(j));
    DrawLine(Xd[at], Y0, Xd[at], Ud[at]);
    Select(ThickPen(DarkGreen));
    DrawLine(Xd[at], Y0, Xd[at], Ld[at]);
}

void Pass6() {
    Laid(J, J);
    if (J > 0) {
        Select(ThickPen(Red));
        Line(DevelopmentPoint(J - 1), DevelopmentPoint(J));
        Line(RotatedPoint(J - 1), RotatedPoint(J));
        Dots(ThinPen(Red), ColorBrush(White),
             {Sp[J], DevelopmentPoint(J), DevelopmentPoint(J - 1), RotatedPoint(J - 1), RotatedPoint(J)},
             FloatScaled{3});
    } else {
        Dots(ThinPen(Red), ColorBrush(White), {Sp[J], DevelopmentPoint(J)}, FloatScaled{3});
    }
    Dots(ThinPen(Red), ColorBrush(Red), {OnGround(J)}, FloatScaled{3});
}

void Pass7() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(Sx(400)), ScreenHeight);
    DrawCylinderViews(0);
    TraceOfPlane();
    if (J > 0) {
        Select(ThickPen(Red));
        Line(RotatedPoint(0), RotatedPoint(1));
        for (int i = 2; i <= J; ++i) PathTo({Rx[i], Bp[i].y});
    }
    for (int i = 0; i < 12; ++i) Dots(ThinPen(Red), ColorBrush(Red), {Bp[i]}, FloatScaled{3});
    TopViewGenerators();
    for (int i = 0; i <= J; ++i) Dots(ThinPen(Red), ColorBrush(White), {RotatedPoint(i)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {Sp[J], DevelopmentPoint(J)}, FloatScaled{3});
    SelectTextColour(BlackText);
    TraceLetterLabel();
}

void Closing() {
    Xd[12] = Xd[11] + (Xd[1] - Xd[0]);
    Ud[12] = Ud[0];
    Ld[12] = Ld[0];
    Laid(0, 12);
    Select(ThickPen(Red));
    Line(DevelopmentPoint(11), DevelopmentPoint(12));
    Line(RotatedPoint(11), RotatedPoint(0));
    Dots(ThinPen(Red), ColorBrush(White), {Sp[0], DevelopmentPoint(12), RotatedPoint(11), RotatedPoint(0)},
         FloatScaled{3});
}

// The developed upper and lower bases, through the twelve generators and
// the closing one, whole device pixels.
void Bases() {
    POINT upper[13], lower[13];
    for (int i = 0; i <= 12; ++i) {
        upper[i] = {Trunc(Xd[i]), Trunc(Ud[i])};
        lower[i] = {Trunc(Xd[i]), Trunc(Ld[i])};
    }
    Select(ThickPen(DarkBlue));
    DrawPointPath(upper, 13);
    DrawPointPath(lower, 13);
}

void FinishedCylinderDevelopment() {
    Divide(40);
    // The development's outline, whole device pixels: the upper base left
    // to right over 40 generators, the lower one back, closed.
    POINT outline[83];
    for (int i = 0; i <= 40; ++i) {
        outline[i] = {Trunc(Xd[i]), Trunc(Ud[i])};
        outline[41 + i] = {Trunc(Xd[40 - i]), Trunc(Ld[40 - i])};
    }
    outline[82] = outline[0];
    ClearScreen();
    DrawCylinderViews(1);
    Select(ThickPen(DarkBlue));
    Select(LavenderGreyBrush);
    FillPointPath(outline, 83);
    DrawPointPath(outline, 83);
    Select(AxisPen);
    DrawLine(Xd[20], Ud[20] - Sy(20), Xd[20], Ld[20] + Sy(10));
}


void DrawCylinderViews(int withoutGround) {
    if (withoutGround == 0) {
        Select(ThinPen(Black));
        DrawLine(0, Yb, Sx(350), Yb);
    }
    Select(DashedPen(Blue));
    DrawEllipseArcBetweenSlopes(X1, Yc, A, B, 100, -100, SecondToFirst);
    Select(ThickPen(DarkBlue));
    DrawEllipseArcBetweenSlopes(X1, Yc, A, B, 100, -100, FirstToSecond);
    EllipseOutline({X3, Yc}, A, B);
    DrawLine(X1, Yc - B, X3, Yc - B);
    DrawLine(X1, Yc + B, X3, Yc + B);
    Path({{X1 - A, Yb}, {X1 + A, Yb}, {X3 + A, Yt}, {X3 - A, Yt}, {X1 - A, Yb}});
    Select(AxisPen);
    DrawLine(X1 - A - Sx(10), Yc, X3 + A + Sx(20), Yc);
    DrawLine(X1, Yc - B - Sy(10), X1, Yc + B + Sy(10));
    DrawLine(X3, Yc - B - Sy(10), X3, Yc + B + Sy(10));
    DrawLine(1.1 * X1 - 0.1 * X3, 1.1 * Yb - 0.1 * Yt, 1.1 * X3 - 0.1 * X1, 1.1 * Yt - 0.1 * Yb);
}


void Step0() {
    SetCaption("    11.5  Приближённая  развёртка  цилиндра  способом нормального  сечения");
    GivenCylinder();
    DrawCylinderViews(0);
    Text11_5Page1();
}

void Step1() {
    Divide(12);
    SelectTextColour(BlackText);
    TraceOfPlane();
    TraceLetterLabel();
}

void Step2() {
    Divide(12);
    for (int i = 0; i < 12; ++i) Dots(ThinPen(Red), ColorBrush(Red), {Bp[i]}, FloatScaled{3});
    TopViewGenerators();
    J = 0;
    Text11_5Page2();
}

void Step3() { GeneratorAndLinks(J); }

void Step4() { Dots(ThinPen(Red), ColorBrush(White), {Sp[J]}, FloatScaled{3}); }

void Step5() { RotationOfGenerator(J); }

void Step7() {
    Pass7();
    Text11_5Page1();
    if (J < 11) {
        ++J;
        GoToStep(3);
    }
}

void Step8() { GeneratorAndLinks(0); }

void Step9() { Dots(ThinPen(Red), ColorBrush(White), {Sp[0]}, FloatScaled{3}); }

void Step10() { RotationOfGenerator(0); }

void Step13() {
    FinishedCylinderDevelopment();
    Text11_5Page1();
    Text11_5Page2();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Pass6, Step7, Step8, Step9, Step10, Closing, Bases, Step13,
};

}  // namespace

void Illustration11_5() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {35, 430, "Чтобы построить развёртку, цилиндр"},      {15, 450, "располагают так, чтобы его образующие"},
    {15, 470, "стали линиями уровня, приближённо"},       {15, 490, "заменяют вписанной призмой и развёр-"},
    {15, 510, "тывают её способом нормального сечения."},
};
const PageDescription Page1 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.5", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {440, 430, "Натуральный  вид сечения  находят"},
    {420, 450, "вращением вокруг следа секущей плоско-"},
    {420, 470, "сти, затем на линии развёртки отклады-"},
    {420, 490, "вают натуральные длины хорд сечения."},
    {440, 510, "Остальное ясно из построения."},
};
// clang-format on
const PageDescription Page2 = {.height = SteppedBody11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.5", Page2);

}  // namespace

void Text11_5Page1() { PrintPage(Page1); }

void Text11_5Page2() { PrintPage(Page2); }
