// Illustration 9.11: the triaxial ellipsoid in its canonical position, in
// three views and an auxiliary fourth; then, for a point A of the surface
// given by its frontal projection, its other projections through an
// elliptic parallel, and the tangent plane at A from the tangents to the
// parallel and to the elliptic meridian through A.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

// The ellipsoid, device pixels: its semi-axes along x, y and z; the centre
// x of the frontal and horizontal views, the frontal view's centre y, the
// horizontal view's, and the profile view's centre x.
double SemiAxisA, SemiAxisB, SemiAxisC, CentreX, FrontCentreY, PlanCentreY, ProfileCentreX;
// The parallel through A: the semi-axes of its horizontal view (signed, as
// found); the slope of its trace carried from the profile view.  The
// elliptic meridian through A: its semi-axis along x and the slope of its
// normal at A'' in the frontal view.
double ParallelSemiX, ParallelSemiY, CarrySlope, MeridianSemiA, MeridianNormal;

const TextLine Page1Lines[] = {
    {470, 20, "Поверхность  трёхосного  эллипсоида"},
    {450, 40, "задаётся  уравнением"},
    {518, 90, "–  большая,  средняя  и  малая"},
    {450, 110, "полуоси  эллипсоида."},
    {469, 130, "Очерки  эллипсоида  на  плоскостях"},
    {448, 150, "проекций  –  эллипсы.  Две  проекции"},
    {450, 170, "вполне  определяют  эллипсоид,  но"},
    {449, 190, "в  построениях  полезна  и  третья"},
    {450, 210, "проекция."},
};
const TextLine Page2Lines[] = {
    {471, 235, "Такое  уравнение  и  расположение"},
    {451, 255, "проекций  называют  каноническими."},
    {451, 275, "Очерк  эллипсоида  на  любой  другой"},
    {451, 295, "плоскости  проекций  –  эллипс,"},
    {450, 315, "полуоси  которого  обозначим"},
    {450, 335, "через"},
    {560, 335, ";  тогда"},
};
const TextLine Page3Lines[] = {
    {470, 235, "На  чертеже  вторая  проекция  точки"},
    {449, 255, "A  эллипсоида  найдена  с  помощью"},
    {451, 275, "третьей  проекции.  Положения  любых"},
    {450, 295, "точек  эллипсоида  на  плоскостях"},
    {451, 315, "проекций  связаны  эллиптическими"},
    {451, 335, "параллелями  и  меридианами."},
};
const TextLine Page4Lines[] = {
    {470, 360, "С  помощью  параллели  и  меридиана,"},
    {450, 380, "проходящих  через  точку  поверхно-"},
    {450, 400, "сти,  легко  построить  касательную"},
    {450, 420, "плоскость  к  эллипсоиду.  Её  задают"},
    {450, 440, "касательные  к  эллиптической  парал-"},
    {450, 460, "лели  и  к  эллиптическому  меридиану."},
};

const PageDescription Page1 = {.height = SurfaceBody, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.11", Page1);
const PageDescription Page2 = {.height = SurfaceBody, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.11", Page2);
const PageDescription Page3 = {.height = SurfaceBody, .colour = BlackText, .lines = Page3Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.11", Page3);
const PageDescription Page4 = {.height = SurfaceBody, .colour = BlackText, .lines = Page4Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.11", Page4);

double XA() { return tx[0]; }
double ZA() { return tz[0]; }

void OpenDot(double x, double y) {
    Select(ThinPen(9));
    Select(ColorBrush(14));
    DrawCircle(x, y, 3 * ScaleY);
}
void EllipseCentreLines(double cx, double cy, double a, double b) {
    Select(DashDotPen(0));
    DrawLine(cx - a - 10 * ScaleX, cy, cx + a + 10 * ScaleX, cy);
    DrawLine(cx, cy - b - 10 * ScaleY, cx, cy + b + 10 * ScaleY);
}
void PointLeader(double x, double y, double dx, double dy, double dx2) {
    Select(ThinPen(0));
    Path({{x, y}, {x + dx * ScaleX, y + dy * ScaleX}, {x + dx2 * ScaleX, y + dy * ScaleX}});
}

// The two views (frontal and horizontal), and the profile view when asked.
void EllipsoidViews(bool profile) {
    EllipseCentreLines(CentreX, FrontCentreY, SemiAxisA, SemiAxisC);
    EllipseCentreLines(CentreX, PlanCentreY, SemiAxisA, SemiAxisB);
    if (profile) EllipseCentreLines(ProfileCentreX, FrontCentreY, SemiAxisB, SemiAxisC);
    Select(ThickPen(4));
    EllipseOutline({CentreX, FrontCentreY}, SemiAxisA, SemiAxisC);
    EllipseOutline({CentreX, PlanCentreY}, SemiAxisA, SemiAxisB);
    if (profile) EllipseOutline({ProfileCentreX, FrontCentreY}, SemiAxisB, SemiAxisC);
}

// The parallel through A: the ends of its frontal and profile traces.
void ParallelEnds() {
    const Crossings onEllipse = IntersectLineEllipse(CentreX, FrontCentreY, SemiAxisA, SemiAxisC, XA(), ZA(), 0);
    tx[1] = onEllipse.a.x;
    tx[2] = onEllipse.b.x;
    const Crossings onEllipse2 = IntersectLineEllipse(ProfileCentreX, FrontCentreY, SemiAxisB, SemiAxisC, XA(), ZA(), 0);
    tx[3] = onEllipse2.a.x;
    tx[4] = onEllipse2.b.x;
}
void ParallelEllipse() { EllipseOutline({CentreX, PlanCentreY}, std::fabs(ParallelSemiX), std::fabs(ParallelSemiY)); }
double PointOnParallel() { return PlanCentreY + std::fabs(ParallelSemiY) * ClampedRoot(1 - (XA() - CentreX) * (XA() - CentreX) / (ParallelSemiX * ParallelSemiX)); }

// The normal of an ellipse with foci (f1, y0), (f2, y0) at the point
// (px, py), as the bisector of the focal radii: slope returned, the
// construction points in tx/y[p .. p + 2] (y in ys).
double FocalNormal(double f1, double f2, double y0, double px, double py, int p, double* ys, double* k1, double* k2) {
    *k1 = Slope(f1, y0, px, py);
    *k2 = Slope(f2, y0, px, py);
    const Crossings onCircle = IntersectLineCircle(px, py, 20 * ScaleY, px, py, *k1);
    tx[p] = onCircle.a.x;
    ys[p] = onCircle.a.y;
    // Foci that meet (the ellipse a circle) give one radius, which is the
    // normal: both points on it on the same side.
    const Crossings onCircle2 = IntersectLineCircle(px, py, 20 * ScaleY, px, py, *k2);
    tx[p + 1] = f1 != f2 ? onCircle2.b.x : onCircle2.a.x;
    ys[p + 1] = f1 != f2 ? onCircle2.b.y : onCircle2.a.y;
    tx[p + 2] = (tx[p] + tx[p + 1]) / 2;
    ys[p + 2] = (ys[p] + ys[p + 1]) / 2;
    return Slope(px, py, tx[p + 2], ys[p + 2]);
}

void PointALabel() {
    LabelsIn(BlackText, 18, 0, 3, {{XA(), ZA(), -20, 3, "A''"}});
}

}  // namespace

// The blue equation and its exponents at the float product of the scale
// (each exponent by its own band correction, TextShiftX), then the body.
void Text9_11Page1() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    PrintPiece({ScaledFontHeight(21), 0, 3}, 500 * ScaleX, 65 * ScaleY, "x  /a   + y  /b   + z  /c");
    PrintPiece({ScaledFontHeight(21), 0, 3}, 453 * ScaleX, 90 * ScaleY, "a,  b,  c");
    const double d1 = BandShift(-5, -6, -5, -7, -5), d2 = BandShift(-3, -8, -5, -11, -4);
    const double d3 = BandShift(-4, -15, -11, -20, -8), d4 = BandShift(4, -7, 2, -8, 5);
    const double xs[6] = {511, 540, 580, 602, 647, 669};
    const double ds[6] = {0, d1, d2, d2, d3, d3};
    for (int i = 0; i < 6; ++i) {
        TextShiftX = Trunc(ds[i]);
        PrintPiece({ScaledFontHeight(15), 0, 0}, Trunc(xs[i] * ScaleX) + TextShiftX, 65 * ScaleY, "2");
    }
    TextShiftX = Trunc(d4);
    PrintPiece({ScaledFontHeight(20), 0, 0}, Trunc(672 * ScaleX) + TextShiftX, 65 * ScaleY, "-  1  =  0.");
    PrintPage(Page1);
}

// The blue names at the float product of the scale, then the body.
void Text9_11Page2() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    PrintPiece({ScaledFontHeight(22), 0, 3}, 514 * ScaleX, 335 * ScaleY, "p,  q");
    PrintPiece({ScaledFontHeight(22), 0, 3}, 580 * ScaleX, 360 * ScaleY, "a  >  p,  q  >  c.");
    PrintPage(Page2);
}

void Text9_11Page3() { PrintPage(Page3); }

void Text9_11Page4() { PrintPage(Page4); }

namespace {

void Step0() {
    SetCaption("    9.11  Трёхосный  эллипсоид");
    OriginY = 250 * ScaleY;
    SemiAxisA = 100 * ScaleX;
    SemiAxisB = 65 * ScaleY;
    SemiAxisC = 40 * ScaleY;
    CentreX = 135 * ScaleX;
    FrontCentreY = OriginY - SemiAxisC - 20 * ScaleY;
    PlanCentreY = OriginY + SemiAxisB + 20 * ScaleY;
    ProfileCentreX = CentreX + SemiAxisA + 35 * ScaleX + SemiAxisB;
    Select(ThickPen(9));
    DrawLine(CentreX - SemiAxisA, FrontCentreY, CentreX + SemiAxisA, FrontCentreY);
    DrawLine(CentreX, FrontCentreY - SemiAxisC, CentreX, FrontCentreY + SemiAxisC);
    DrawLine(CentreX - SemiAxisA, PlanCentreY, CentreX + SemiAxisA, PlanCentreY);
    DrawLine(CentreX, PlanCentreY - SemiAxisB, CentreX, PlanCentreY + SemiAxisB);
    DrawLine(ProfileCentreX - SemiAxisB, FrontCentreY, ProfileCentreX + SemiAxisB, FrontCentreY);
    DrawLine(ProfileCentreX, FrontCentreY - SemiAxisC, ProfileCentreX, FrontCentreY + SemiAxisC);
    OpenDot(CentreX, FrontCentreY);
    OpenDot(CentreX, PlanCentreY);
    OpenDot(ProfileCentreX, FrontCentreY);
    Select(ThickPen(4));
    EllipseOutline({CentreX, FrontCentreY}, SemiAxisA, SemiAxisC);
    EllipseOutline({CentreX, PlanCentreY}, SemiAxisA, SemiAxisB);
    EllipseOutline({ProfileCentreX, FrontCentreY}, SemiAxisB, SemiAxisC);
    LabelsIn(BlackText, 20, 0, 3, {{CentreX + 0.45 * SemiAxisA, FrontCentreY - 20 * ScaleY, 0, 0, "a"},
                {CentreX + 0.45 * SemiAxisA, PlanCentreY - 20 * ScaleY, 0, 0, "a"},
                {ProfileCentreX + 0.45 * SemiAxisB, FrontCentreY - 20 * ScaleY, 0, 0, "b"},
                {CentreX + 6 * ScaleX, PlanCentreY - 0.65 * SemiAxisB, 0, 0, "b"},
                {CentreX - 15 * ScaleX, FrontCentreY - 0.72 * SemiAxisC, 0, 0, "c"},
                {ProfileCentreX - 15 * ScaleX, FrontCentreY - 0.72 * SemiAxisC, 0, 0, "c"}});
    LabelsIn(BlackText, 18, 0, 3, {{CentreX, FrontCentreY, 6, 3, "O''"}, {CentreX, PlanCentreY, 6, 3, "O'"}, {ProfileCentreX, FrontCentreY, 6, 3, "O'''"}});
    Text9_11Page1();
}

void Step1() {
    Text9_11Page2();
}

void Step2() {
    // The auxiliary view's axis, from (startX, startY) to (endX, endY).
    const double startX = CentreX;
    const double startY = OriginY + 230 * ScaleY;
    const double endX = CentreX + 160 * ScaleX;
    const double endY = OriginY + 70 * ScaleY;
    const double k = (endY - startY) / (endX - startX);
    const Crossings extents = EllipseDiameterParams(SemiAxisA, SemiAxisB, k);
    const double p = extents.a.x, q = extents.a.y;
    tx[1] = CentreX - p;
    ty[1] = PlanCentreY + q;
    tx[2] = CentreX + p;
    ty[2] = PlanCentreY - q;
    for (int i : {1, 2}) {
        const Pt meet = IntersectLines(startX, startY, k, tx[i], ty[i], -1 / k);
        tx[i + 2] = meet.x;
        ty[i + 2] = meet.y;
        const Crossings onCircle = IntersectLineCircle(tx[i + 2], ty[i + 2], SemiAxisC + 30 * ScaleY, tx[i + 2], ty[i + 2], -1 / k);
        tx[i + 4] = onCircle.b.x;
        ty[i + 4] = onCircle.b.y;
    }
    tx[0] = (tx[5] + tx[6]) / 2;
    ty[0] = (ty[5] + ty[6]) / 2;
    const double semiMajor = std::hypot(tx[5] - tx[0], ty[5] - ty[0]);
    const Crossings onCircle2 = IntersectLineCircle(tx[0], ty[0], SemiAxisC, tx[0], ty[0], -1 / k);
    tx[7] = onCircle2.a.x;
    ty[7] = onCircle2.a.y;
    tx[8] = onCircle2.b.x;
    ty[8] = onCircle2.b.y;
    const std::vector<POINT> auxiliaryView = EllipsePoints(tx[0], ty[0], semiMajor, SemiAxisC, k, 100);
    Line(ThinPen(0), startX, startY, endX, endY);
    Select(ThinPen(2));
    DrawLine(tx[1], ty[1], tx[5], ty[5]);
    DrawLine(tx[2], ty[2], tx[6], ty[6]);
    Select(ThickPen(9));
    DrawLine(tx[5], ty[5], tx[6], ty[6]);
    DrawLine(tx[7], ty[7], tx[8], ty[8]);
    Select(ThickPen(4));
    DrawPointPath(auxiliaryView);
    OpenDot(tx[0], ty[0]);
    LabelsIn(BlackText, 20, 0, 3, {{tx[0] + 0.3 * SemiAxisA, ty[0] - 30 * ScaleY, 0, 0, "p"}, {tx[0] - 10 * ScaleX, ty[0] - 0.8 * SemiAxisC, 0, 0, "c"}});
    LabelsIn(BlackText, 18, 0, 3, {{tx[0], ty[0], -14, 15, "O"}});
    Labels(12, 0, 0, {{tx[0], ty[0], 1, 13, "IV"}});
}

void Step3() {
    tx[0] = CentreX + 50 * ScaleX;
    tz[0] = FrontCentreY - 25 * ScaleX;
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    EllipsoidViews(true);
    PointLeader(XA(), ZA(), 30, -40, 50);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ZA()}}, FloatScaled{3});
    LabelsIn(BlackText, 18, 0, 3, {{XA() + 33 * ScaleX, ZA() - 59 * ScaleY, 0, 0, "A''"}});
}

void Step4() {
    ParallelEnds();
    ty[3] = PlanCentreY - (ProfileCentreX - tx[3]);
    ty[4] = PlanCentreY - (ProfileCentreX - tx[4]);
    CarrySlope = (ty[4] - ty[3]) / (tx[4] - tx[3]);
    tx[5] = tx[4] - 10 * ScaleX;
    ty[5] = ty[4] + (tx[5] - tx[4]) * CarrySlope;
    tx[6] = tx[3] + 10 * ScaleX;
    ty[6] = ty[3] + (tx[6] - tx[3]) * CarrySlope;
    ParallelSemiX = tx[1] - CentreX;
    ParallelSemiY = tx[4] - ProfileCentreX;
    Line(ThinPen(0), tx[5], ty[5], tx[6], ty[6]);
    Select(EmeraldPen);
    DrawLine(tx[1], ZA(), tx[1], PlanCentreY);
    DrawLine(tx[2], ZA(), tx[2], PlanCentreY);
    DrawLine(tx[1], ZA(), tx[4], ZA());
    for (int i : {4, 3}) {
        Path({{tx[i], ZA()}, {tx[i], ty[i]}, {CentreX, ty[i]}});
    }
    Select(ThickPen(9));
    DrawLine(tx[1], ZA(), tx[2], ZA());
    DrawLine(tx[3], ZA(), tx[4], ZA());
    ParallelEllipse();
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ZA()}}, FloatScaled{3});
}

void Step5() {
    ty[0] = PointOnParallel();
    Line(EmeraldPen, XA(), ZA(), XA(), ty[0]);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ZA()}, {XA(), ty[0]}}, FloatScaled{3});
    PointLeader(XA(), ty[0], 20, 40, 40);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ZA()}}, FloatScaled{3});
    LabelsIn(BlackText, 18, 0, 3, {{XA() + 23 * ScaleX, ty[0] + 20 * ScaleY, 0, 0, "A'"}});
}

void Step6() {
    tx[7] = (ty[0] - ty[5]) / CarrySlope + tx[5];
    Select(EmeraldPen);
    Path({{XA(), ty[0]}, {tx[7], ty[0]}, {tx[7], ZA()}});
    PointLeader(tx[7], ZA(), -20, -40, -40);
    Dots(ThinPen(4), ColorBrush(4), {{tx[7], ZA()}, {XA(), ty[0]}}, FloatScaled{3});
    LabelsIn(BlackText, 18, 0, 3, {{tx[7] - 37 * ScaleX, ZA() - 60 * ScaleY, 0, 0, "A'''"}});
}

void Step7() {
    CentreX += 85 * ScaleX;
    PlanCentreY += 50 * ScaleY;
    FrontCentreY -= 20 * ScaleY;
    SemiAxisA *= 1.7;
    SemiAxisB *= 1.7;
    SemiAxisC *= 1.7;
    tx[0] = CentreX + 1.7 * 50 * ScaleX;
    tz[0] = FrontCentreY - 1.7 * 25 * ScaleX;
    ParallelEnds();
    ParallelSemiX = tx[2] - CentreX;
    ParallelSemiY = tx[3] - ProfileCentreX;
    ty[0] = PointOnParallel();
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    EllipsoidViews(false);
    Select(ThickPen(9));
    DrawLine(tx[1], ZA(), tx[2], ZA());
    ParallelEllipse();
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ZA()}, {XA(), ty[0]}}, FloatScaled{3});
    LabelsIn(BlackText, 18, 0, 3, {{XA(), ZA(), -20, 3, "A''"}, {XA(), ty[0], -10, -27, "A'"}});
    Text9_11Page4();
}

void Step8() {
    const double diameterSlope = (ty[0] - PlanCentreY) / (XA() - CentreX);
    const Crossings onEllipse = IntersectLineEllipse(CentreX, PlanCentreY, SemiAxisA, SemiAxisB, XA(), ty[0], diameterSlope);
    tx[10] = onEllipse.a.x;
    ty[10] = onEllipse.a.y;
    tx[11] = onEllipse.b.x;
    ty[11] = onEllipse.b.y;
    MeridianSemiA = (tx[11] - tx[10]) / 2;
    Line(ThickPen(9), tx[10], ty[10], tx[11], ty[11]);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ty[0]}}, FloatScaled{3});
}

void Step9() {
    Select(EmeraldPen);
    DrawLine(tx[10], ty[10], tx[10], FrontCentreY);
    DrawLine(tx[11], ty[11], tx[11], FrontCentreY);
    Select(ThickPen(9));
    DrawEllipseArcBetweenSlopes(CentreX, FrontCentreY, MeridianSemiA, SemiAxisC, -UprightSlope, UprightSlope, SecondToFirst);
    Select(DashedPen(9));
    DrawEllipseArcBetweenSlopes(CentreX, FrontCentreY, MeridianSemiA, SemiAxisC, -UprightSlope, UprightSlope, FirstToSecond);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ZA()}}, FloatScaled{3});
}

void Step10() {
    tx[12] = CentreX + ClampedRoot(ParallelSemiX * ParallelSemiX - ParallelSemiY * ParallelSemiY);
    tx[13] = 2 * CentreX - tx[12];
    double k1 = 0, k2 = 0;
    const double normal = FocalNormal(tx[12], tx[13], PlanCentreY, XA(), ty[0], 14, ty.data(), &k1, &k2);
    const Crossings onCircle = IntersectLineCircle(XA(), ty[0], 120 * ScaleY, XA(), ty[0], Quotient(-1, normal));
    tx[17] = onCircle.a.x;
    ty[17] = onCircle.a.y;
    tx[18] = onCircle.b.x;
    ty[18] = onCircle.b.y;
    Select(ThinPen(0));
    for (int i : {12, 13}) DrawLine(tx[i], PlanCentreY - 5 * ScaleY, tx[i], PlanCentreY + 5 * ScaleY);
    Select(ThinPen(9));
    DrawLine(tx[12], PlanCentreY, tx[14], ty[14]);
    DrawLine(tx[13], PlanCentreY, tx[15], ty[15]);
    DrawLine(XA(), ty[0], tx[16], ty[16]);
    Line(ThickPen(9), tx[17], ty[17], tx[18], ty[18]);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ty[0]}}, FloatScaled{3});
}

void Step11() {
    tx[20] = CentreX + ClampedRoot(MeridianSemiA * MeridianSemiA - SemiAxisC * SemiAxisC);
    tx[21] = 2 * CentreX - tx[20];
    double k1 = 0, k2 = 0;
    MeridianNormal = FocalNormal(tx[20], tx[21], FrontCentreY, XA(), ZA(), 22, tz.data(), &k1, &k2);
    const Crossings onCircle = IntersectLineCircle(XA(), ZA(), 110 * ScaleY, XA(), ZA(), Quotient(-1, MeridianNormal));
    tx[25] = onCircle.a.x;
    tz[25] = onCircle.a.y;
    tx[26] = onCircle.b.x;
    tz[26] = onCircle.b.y;
    Select(ThinPen(0));
    for (int i : {20, 21}) DrawLine(tx[i], FrontCentreY - 5 * ScaleY, tx[i], FrontCentreY + 5 * ScaleY);
    Select(ThinPen(9));
    DrawLine(tx[20], FrontCentreY, tx[22], tz[22]);
    DrawLine(tx[21], FrontCentreY, tx[23], tz[23]);
    DrawLine(XA(), ZA(), tx[24], tz[24]);
    Line(ThickPen(9), tx[25], tz[25], tx[26], tz[26]);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ZA()}}, FloatScaled{3});
}

void Step12() {
    tx[27] = 0.7 * tx[10] + 0.3 * tx[11];
    ty[27] = 0.7 * ty[10] + 0.3 * ty[11];
    tx[28] = -0.3 * tx[10] + 1.3 * tx[11];
    ty[28] = -0.3 * ty[10] + 1.3 * ty[11];
    tz[27] = ZA() - (tx[27] - XA()) / MeridianNormal;
    tz[28] = ZA() - (tx[28] - XA()) / MeridianNormal;
    ClearScreen();
    Text9_11Page1();
    Text9_11Page3();
    Text9_11Page4();
    EllipsoidViews(false);
    Select(ThickPen(9));
    DrawLine(tx[17], ZA(), tx[18], ZA());
    DrawLine(tx[17], ty[17], tx[18], ty[18]);
    DrawLine(tx[27], tz[27], tx[28], tz[28]);
    DrawLine(tx[27], ty[27], tx[28], ty[28]);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ZA()}, {XA(), ty[0]}}, FloatScaled{3});
    PointALabel();
    LabelsIn(BlackText, 18, 0, 3, {{XA(), ty[0], -5, -21, "A'"},
                {tx[27], tz[27], -20, 4, "m''"},
                {tx[27], ty[27], -20, 3, "m'"},
                {tx[18], ZA(), -20, -20, "n''"},
                {XA(), ty[0], 52, -51, "n'"}});
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12,
};

}  // namespace

void Illustration9_11() { RunStep(Steps); }
