// Illustration 11.8: the development of a cylindroid by triangulation.  Two
// guiding circles of equal diameter, one horizontal and one in a frontal-
// projecting plane, and the frontal plane as the plane of parallelism give
// the surface; its generators are frontal lines.  Nine generators cut the
// front half into eight patches; a diagonal splits each into two triangles,
// whose true sides are laid off one triangle a press.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


double Yb, Bv, Av, Yc, X1, X3, TiltedLeftEndY, TiltedRightEndY, K, Arc;
Pt Ct[9], Et[9], Cf[9], Ef[9];  // C_i and E_i in the top and the front view
Pt DC[9], DE[9];                // their developed points
double Len[9];                  // true lengths of the generators

double Dist3(double dx, double dy, double dz) { return std::sqrt(dx * dx + dy * dy + dz * dz); }

// The label offsets of generator i: top view C, E; front view C, E;
// development C, E.
struct Offsets {
    double tc[2], te[2], fc[2], fe[2], dc[2], de[2];
};
const Offsets Off[9] = {
    {{5, -15}, {-15, -15}, {5, 2}, {-5, -18}, {-15, -9}, {-15, -7}},
    {{6, -8}, {-16, -8}, {-13, 2}, {-17, -11}, {-11, -15}, {-12, 1}},
    {{8, -8}, {-16, -9}, {-16, 2}, {-17, -10}, {-11, -13}, {-12, 1}},
    {{-3, 2}, {-14, -12}, {-16, 2}, {-14, -12}, {-12, -12}, {-11, 1}},
    {{-13, 2}, {3, 2}, {-16, 2}, {-21, -13}, {-11, -9}, {-18, 1}},
    {{-5, -18}, {-13, 3}, {-5, 2}, {-21, -13}, {0, 3}, {-18, 1}},
    {{-2, -18}, {-16, 3}, {-5, 2}, {-21, -13}, {-1, 3}, {-19, 1}},
    {{5, -8}, {-22, -8}, {-10, 2}, {-22, -13}, {-5, 3}, {-19, 1}},
    {{5, -18}, {5, -18}, {-11, 3}, {-12, 3}, {-7, 3}, {-19, -1}},
};

void NumberedLabel(const Pt& p, const double* off, int number, const char* primes) {
    char text[16];
    FormatText(text, "%d%s", number, primes);
    TextAt(Trunc(p.x + Sx(off[0])), Trunc(p.y + Sy(off[1])), text);
}
void LabelFont16() { SelectFont(0, Trunc(16 * ScaleY), Times, Regular); }

// The four view labels of generator i; a front-view offset may be given
// in place of the table's.
void CylindroidGeneratorLabels(int i, const double* fc = nullptr, const double* fe = nullptr) {
    LabelFont16();
    NumberedLabel(Ct[i], Off[i].tc, 2 * i + 1, "'");
    NumberedLabel(Et[i], Off[i].te, 2 * i + 2, "'");
    NumberedLabel(Cf[i], fc ? fc : Off[i].fc, 2 * i + 1, "''");
    NumberedLabel(Ef[i], fe ? fe : Off[i].fe, 2 * i + 2, "''");
    ReleaseFont();
}

void GivenCylindroid() {
    const double m = 1.65;
    Yb = Sy(250);
    Bv = 50 * m * ScaleY;
    Av = Sx(30 * m);
    Yc = Yb + Bv + Sy(40);
    X1 = Sx(75);
    X3 = X1 + Av + Bv + Sx(40 * m);
    TiltedLeftEndY = Yb - Sy(40 * m);
    TiltedRightEndY = TiltedLeftEndY - 2 * ClampedRoot(Bv * Bv - Av * Av);
    K = (TiltedRightEndY - TiltedLeftEndY) / (2 * Av);
}

void CylindroidOutlines() {
    Select(ThickPen(DarkBlue));
    EllipseOutline({X1, Yc}, Av, Bv);
    DrawCircleArcBetweenSlopes(X3, Yc, Bv, -UprightSlope, UprightSlope, SecondToSecond);
    DrawLine(X1, Yc - Bv, X3, Yc - Bv);
    DrawLine(X1, Yc + Bv, X3, Yc + Bv);
    Path({{X1 - Av, TiltedLeftEndY},
          {X1 + Av, TiltedRightEndY},
          {X3 + Bv, Yb},
          {X3 - Bv, Yb},
          {X1 - Av, TiltedLeftEndY}});
    Select(DashedPen(Blue));
    DrawCircleArcBetweenSlopes(X3, Yc, Bv, -UprightSlope, UprightSlope, FirstToFirst);
    Select(AxisPen);
    DrawLine(X1 - Av - Sx(10), Yc, X3 + Bv + Sx(10), Yc);
    DrawLine(X1, Yc + Bv + Sy(10), X1, Yc - Bv - Sy(10));
    DrawLine(X3, Yc + Bv + Sy(10), X3, Yc - Bv - Sy(10));
}
// Clears the views: a white rectangle up to x 398, short of the text
// pages, whose lines start at x 399 and 400.
void ClearViews() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(Sx(398)), ScreenHeight);
    CylindroidOutlines();
}

void Division() {
    Arc = Pi * Bv / 8;
    for (int i = 0; i <= 8; ++i) {
        Ct[i] = {X3 + Bv * std::cos(i * Pi / 8), Yc + Bv * std::sin(i * Pi / 8)};
        Cf[i] = {Ct[i].x, Yb};
        const double t = (Ct[i].y - Yc) / Bv;
        const double w = Av * ClampedRoot(1 - t * t);
        const double e = i < 4 ? X1 + w : i == 4 ? X1 : X1 - w;
        Et[i] = {e, i == 4 ? Yc + Bv : Ct[i].y};
        Ef[i] = {e, TiltedLeftEndY + K * (e - (X1 - Av))};
    }
}

// The top view of generator i from C_i' to E_i': dashed behind the inclined
// end (from the circle to the ellipse's near side) for i above 4.
void TopGenerator(int i, Pen pen) {
    if (i <= 4) {
        Select(pen);
        Line(Ct[i], Et[i]);
        return;
    }
    const Pt n = {2 * X1 - Et[i].x, Ct[i].y};
    Select(DashedPen(Red));
    Line(Ct[i], n);
    Select(pen);
    Line(n, Et[i]);
}
void FrontAndTopGenerator(int i, Pen pen) {
    TopGenerator(i, pen);
    Select(pen);
    Line(Cf[i], Ef[i]);
}
// The diagonal E_(i-1) C_i; its top view split where it passes behind the
// inclined end.
void Diagonal(int i) {
    Select(ThickPen(Teal));
    Line(Ef[i - 1], Cf[i]);
    if (i <= 4) {
        Line(Et[i - 1], Ct[i]);
    } else if (i == 5) {
        Select(DashedPen(Teal));
        Line(Et[i - 1], Ct[i]);
    } else {
        const double k = (Ct[i].y - Ct[i - 1].y) / (Ct[i].x - Et[i - 1].x);
        Pt x = Et[i - 1];
        const Crossings onBase = IntersectLineEllipse(X1, Yc, Av, Bv, Ct[i].x, Ct[i].y, k);
        if (onBase.count > 0) x = onBase.a;
        Line(Et[i - 1], x);
        Select(DashedPen(Teal));
        Line(x, Ct[i]);
    }
}
void BothViewDots(int i) { Dots(ThinPen(Red), ColorBrush(White), {Ct[i], Et[i], Cf[i], Ef[i]}, 2); }

void DevLabel(const Pt& p, const double* off, int number) {
    LabelFont16();
    NumberedLabel(p, off, number, "");
    ReleaseFont();
}

// The crossing of larger x of the circles (c1, r1) and (c2, r2), or the
// fallback where they miss.
Pt Farther(Pt c1, double r1, Pt c2, double r2, const Pt& fallback) {
    const Crossings circleCrossings = IntersectCircles(c1, r1, c2, r2);
    if (circleCrossings.count == 0) return fallback;
    return circleCrossings.a.x > circleCrossings.b.x ? Pt{circleCrossings.a.x, circleCrossings.a.y}
                                                     : Pt{circleCrossings.b.x, circleCrossings.b.y};
}

void DevelopC(int i) {
    const double d = Dist3(Ef[i - 1].y - Yb, Et[i - 1].x - Ct[i].x, Ct[i - 1].y - Ct[i].y);
    DC[i] = Farther(DE[i - 1], d, DC[i - 1], Arc, DC[i - 1]);
    Select(ThickPen(Teal));
    Line(DE[i - 1], DC[i]);
    Select(ThickPen(Red));
    Line(DC[i - 1], DC[i]);
    Dots(ThinPen(Red), ColorBrush(White), {DC[i - 1], DE[i - 1], DC[i]}, 2);
    DevLabel(DC[i], Off[i].dc, 2 * i + 1);
}
void DevelopE(int i) {
    Len[i] = std::hypot(Ef[i].y - Yb, Et[i].x - Ct[i].x);
    const double chordLength = Dist3(Ef[i - 1].y - Ef[i].y, Et[i - 1].x - Et[i].x, Ct[i - 1].y - Ct[i].y);
    DE[i] = Farther(DC[i], Len[i], DE[i - 1], chordLength, DE[i - 1]);
    Select(ThickPen(Red));
    Line(DC[i], DE[i]);
    Line(DE[i - 1], DE[i]);
    Dots(ThinPen(Red), ColorBrush(White), {DE[i - 1], DC[i], DE[i]}, 2);
    DevLabel(DE[i], Off[i].de, 2 * i + 2);
}

void PatchView(int i) {
    FrontAndTopGenerator(i, i == 4 ? ThickPen(Red) : ThinPen(Red));
    Diagonal(i);
    Dots(ThinPen(Red), ColorBrush(White), {Et[i - 1], Ct[i], Et[i], Ef[i - 1], Cf[i], Ef[i]}, 2);
    CylindroidGeneratorLabels(i);
}

// The views of patch i = 5 to 8 after a clearing.
void BackPatchView(int i) {
    ClearViews();
    if (i == 5) {
        FrontAndTopGenerator(4, ThickPen(Red));
    } else {
        FrontAndTopGenerator(i - 1, ThinPen(Red));
    }
    Diagonal(i);
    FrontAndTopGenerator(i, i == 8 ? ThickPen(Red) : ThinPen(Red));
    BothViewDots(i - 1);
    BothViewDots(i);
    static const double nine[] = {-5, 2}, thirteen[] = {-3, 2}, fourteen[] = {-21, -14}, fifteen[] = {-1, -18},
                        sixteen[] = {-22, -14};
    switch (i) {
    case 5: CylindroidGeneratorLabels(4, nine); break;
    case 7: CylindroidGeneratorLabels(6, thirteen, fourteen); break;
    case 8: CylindroidGeneratorLabels(7, fifteen, sixteen); break;
    default: CylindroidGeneratorLabels(i - 1); break;
    }
    CylindroidGeneratorLabels(i);
}

void FinishedCylindroidDevelopment() {
    ClearScreen();
    CylindroidOutlines();
    POINT outline[18];
    for (int i = 0; i <= 8; ++i) {
        outline[i] = {Trunc(DE[i].x), Trunc(DE[i].y)};
        outline[9 + i] = {Trunc(DC[8 - i].x), Trunc(DC[8 - i].y)};
    }
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    DrawPolygon(outline, 18);
    Select(DashDotDotPen(Black));
    Path({DE[0], DC[1], {DE[1].x, DE[1].y}});
    for (int i = 2; i <= 8; ++i) {
        PathTo({DC[i].x, DC[i].y});
        PathTo({DE[i].x, DE[i].y});
    }
}

void Step0() {
    SetCaption("    11.8  Развёртка  цилиндроида");
    GivenCylindroid();
    CylindroidOutlines();
    Text11_8Page1();
}

void Step1() {
    Division();
    Select(ThickPen(Red));
    Line(Ct[0], Et[0]);
    Line(Ct[4], Et[4]);
    Select(ThinPen(Red));
    for (int i = 0; i <= 4; ++i) Line(Ct[i], Et[i]);
    for (int i = 0; i <= 4; ++i) Dots(ThinPen(Red), ColorBrush(White), {Ct[i], Et[i]}, 2);
    SelectTextColour(BlackText);
    LabelFont16();
    for (int i = 0; i <= 4; ++i) {
        NumberedLabel(Ct[i], Off[i].tc, 2 * i + 1, "'");
        NumberedLabel(Et[i], Off[i].te, 2 * i + 2, "'");
    }
    ReleaseFont();
    Text11_8Page2();
}

void Step2() {
    Select(EmeraldPen);
    for (int i = 0; i <= 4; ++i) {
        DrawLine(Cf[i].x, Cf[i].y, Cf[i].x, Cf[i].y + Sy(25));
        DrawLine(Ef[i].x, Ef[i].y, Ef[i].x, Ef[i].y + Sy(25));
    }
    Select(ThickPen(Red));
    Line(Cf[0], Ef[0]);
    Line(Cf[4], Ef[4]);
    Select(ThinPen(Red));
    for (int i = 0; i <= 4; ++i) Line(Cf[i], Ef[i]);
    for (int i = 0; i <= 4; ++i) BothViewDots(i);
    LabelFont16();
    for (int i = 0; i <= 4; ++i) {
        NumberedLabel(Cf[i], Off[i].fc, 2 * i + 1, "''");
        NumberedLabel(Ef[i], Off[i].fe, 2 * i + 2, "''");
    }
    ReleaseFont();
}

void Step3() {
    for (int i = 1; i <= 4; ++i) Diagonal(i);
    for (int i = 0; i <= 4; ++i) BothViewDots(i);
}

void Step4() {
    ClearViews();
    FrontAndTopGenerator(0, ThickPen(Red));
    Len[0] = std::hypot(Ef[0].y - Yb, Et[0].x - Ct[0].x);
    DE[0] = {Sx(420), Sy(248)};
    DC[0] = {Sx(420), Sy(248) + Len[0]};
    Select(ThickPen(Red));
    Line(DE[0], DC[0]);
    BothViewDots(0);
    Dots(ThinPen(Red), ColorBrush(White), {DE[0], DC[0]}, 2);
    CylindroidGeneratorLabels(0);
    DevLabel(DE[0], Off[0].de, 2);
    DevLabel(DC[0], Off[0].dc, 1);
}

void Step29() {
    FinishedCylindroidDevelopment();
    Text11_8Page1();
    Text11_8Page2();
}

void PatchStep() {
    const int s = StepIndex;
    const int i = s / 3 - 1;
    if (s % 3 == 2) {
        const int patch = (s - 2) / 3;
        if (patch <= 4) PatchView(patch);
        else BackPatchView(patch);
    } else if (s % 3 == 0) {
        DevelopC(i);
    } else {
        DevelopE(i);
    }
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, PatchStep,
    PatchStep, PatchStep, PatchStep, PatchStep, PatchStep, PatchStep,
    PatchStep, PatchStep, PatchStep, PatchStep, PatchStep, PatchStep,
    PatchStep, PatchStep, PatchStep, PatchStep, PatchStep, PatchStep,
    PatchStep, PatchStep, PatchStep, PatchStep, PatchStep, Step29
};
// clang-format on

}  // namespace

void Illustration11_8() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {415, 5, "Требуется изготовить из листового"},      {400, 24, "материала цилиндроид — переход между"},
    {399, 43, "двумя трубами равного диаметра, т. е."}, {400, 62, "построить его развёртку. Образующие"},
    {400, 81, "параллельны фронтальной плоскости."},
};
const PageDescription Page1 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.8", Page1);

const TextLine Page2Lines[] = {
    {415, 105, "Проведя ряд образующих, разобьём"},    {400, 124, "поверхность на неплоские отсеки."},
    {417, 143, "Каждый отсек заменяем двумя тре-"},    {400, 162, "угольниками, проведя диагональ. Длины"},
    {401, 181, "диагоналей и дуг находим по их двум"}, {401, 200, "проекциям."},
};
const PageDescription Page2 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.8", Page2);

}  // namespace

void Text11_8Page1() { PrintPage(Page1); }

void Text11_8Page2() { PrintPage(Page2); }
