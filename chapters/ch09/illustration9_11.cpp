// Illustration 9.11: the triaxial ellipsoid in its canonical position, in
// three views and an auxiliary fourth; then, for a point A of the surface
// given by its frontal projection, its other projections through an
// elliptic parallel, and the tangent plane at A from the tangents to the
// parallel and to the elliptic meridian through A.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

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

double SemiA() { return Length3; }
double SemiB() { return Length5; }
double SemiC() { return Length4; }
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
    EllipseCentreLines(WorkX1, WorkY1, SemiA(), SemiC());
    EllipseCentreLines(WorkX1, WorkY3, SemiA(), SemiB());
    if (profile) EllipseCentreLines(WorkX3, WorkY1, SemiB(), SemiC());
    Select(ThickPen(4));
    EllipseOutline({WorkX1, WorkY1}, SemiA(), SemiC());
    EllipseOutline({WorkX1, WorkY3}, SemiA(), SemiB());
    if (profile) EllipseOutline({WorkX3, WorkY1}, SemiB(), SemiC());
}

// The parallel through A: the ends of its frontal and profile traces.
void ParallelEnds() {
    IntersectLineEllipse(WorkX1, WorkY1, SemiA(), SemiC(), XA(), ZA(), 0);
    tx[1] = IsectAX;
    tx[2] = IsectBX;
    IntersectLineEllipse(WorkX3, WorkY1, SemiB(), SemiC(), XA(), ZA(), 0);
    tx[3] = IsectAX;
    tx[4] = IsectBX;
}
void ParallelEllipse() { EllipseOutline({WorkX1, WorkY3}, std::fabs(Length6), std::fabs(Length7)); }
double PointOnParallel() { return WorkY3 + std::fabs(Length7) * ClampedRoot(1 - (XA() - WorkX1) * (XA() - WorkX1) / (Length6 * Length6)); }

// The normal of an ellipse with foci (f1, y0), (f2, y0) at the point
// (px, py), as the bisector of the focal radii: slope returned, the
// construction points in tx/y[p .. p + 2] (y in ys).
double FocalNormal(double f1, double f2, double y0, double px, double py, int p, double* ys, double* k1, double* k2) {
    *k1 = Slope(f1, y0, px, py);
    *k2 = Slope(f2, y0, px, py);
    IntersectLineCircle(px, py, 20 * ScaleY, px, py, *k1);
    tx[p] = IsectAX;
    ys[p] = IsectAY;
    // Foci that meet (the ellipse a circle) give one radius, which is the
    // normal: both points on it on the same side.
    IntersectLineCircle(px, py, 20 * ScaleY, px, py, *k2);
    tx[p + 1] = f1 != f2 ? IsectBX : IsectAX;
    ys[p + 1] = f1 != f2 ? IsectBY : IsectAY;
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
    Length3 = 100 * ScaleX;
    Length5 = 65 * ScaleY;
    Length4 = 40 * ScaleY;
    WorkX1 = 135 * ScaleX;
    WorkY1 = OriginY - SemiC() - 20 * ScaleY;
    WorkY3 = OriginY + SemiB() + 20 * ScaleY;
    WorkX3 = WorkX1 + SemiA() + 35 * ScaleX + SemiB();
    Select(ThickPen(9));
    DrawLine(WorkX1 - SemiA(), WorkY1, WorkX1 + SemiA(), WorkY1);
    DrawLine(WorkX1, WorkY1 - SemiC(), WorkX1, WorkY1 + SemiC());
    DrawLine(WorkX1 - SemiA(), WorkY3, WorkX1 + SemiA(), WorkY3);
    DrawLine(WorkX1, WorkY3 - SemiB(), WorkX1, WorkY3 + SemiB());
    DrawLine(WorkX3 - SemiB(), WorkY1, WorkX3 + SemiB(), WorkY1);
    DrawLine(WorkX3, WorkY1 - SemiC(), WorkX3, WorkY1 + SemiC());
    OpenDot(WorkX1, WorkY1);
    OpenDot(WorkX1, WorkY3);
    OpenDot(WorkX3, WorkY1);
    Select(ThickPen(4));
    EllipseOutline({WorkX1, WorkY1}, SemiA(), SemiC());
    EllipseOutline({WorkX1, WorkY3}, SemiA(), SemiB());
    EllipseOutline({WorkX3, WorkY1}, SemiB(), SemiC());
    LabelsIn(BlackText, 20, 0, 3, {{WorkX1 + 0.45 * SemiA(), WorkY1 - 20 * ScaleY, 0, 0, "a"},
                {WorkX1 + 0.45 * SemiA(), WorkY3 - 20 * ScaleY, 0, 0, "a"},
                {WorkX3 + 0.45 * SemiB(), WorkY1 - 20 * ScaleY, 0, 0, "b"},
                {WorkX1 + 6 * ScaleX, WorkY3 - 0.65 * SemiB(), 0, 0, "b"},
                {WorkX1 - 15 * ScaleX, WorkY1 - 0.72 * SemiC(), 0, 0, "c"},
                {WorkX3 - 15 * ScaleX, WorkY1 - 0.72 * SemiC(), 0, 0, "c"}});
    LabelsIn(BlackText, 18, 0, 3, {{WorkX1, WorkY1, 6, 3, "O''"}, {WorkX1, WorkY3, 6, 3, "O'"}, {WorkX3, WorkY1, 6, 3, "O'''"}});
    Text9_11Page1();
}

void Step1() {
    Text9_11Page2();
}

void Step2() {
    RandomValue = WorkX1;
    WorkY12 = OriginY + 230 * ScaleY;
    WorkX13 = WorkX1 + 160 * ScaleX;
    WorkY13 = OriginY + 70 * ScaleY;
    Slope25 = (WorkY13 - WorkY12) / (WorkX13 - RandomValue);
    const double k = Slope25;
    EllipseDiameterParams(SemiA(), SemiB(), k);
    const double p = IsectAX, q = IsectAY;
    tx[1] = WorkX1 - p;
    ty[1] = WorkY3 + q;
    tx[2] = WorkX1 + p;
    ty[2] = WorkY3 - q;
    for (int i : {1, 2}) {
        IntersectLines(RandomValue, WorkY12, k, tx[i], ty[i], -1 / k);
        tx[i + 2] = LineIsectX;
        ty[i + 2] = LineIsectY;
        IntersectLineCircle(tx[i + 2], ty[i + 2], SemiC() + 30 * ScaleY, tx[i + 2], ty[i + 2], -1 / k);
        tx[i + 4] = IsectBX;
        ty[i + 4] = IsectBY;
    }
    tx[0] = (tx[5] + tx[6]) / 2;
    ty[0] = (ty[5] + ty[6]) / 2;
    Length6 = std::hypot(tx[5] - tx[0], ty[5] - ty[0]);
    IntersectLineCircle(tx[0], ty[0], SemiC(), tx[0], ty[0], -1 / k);
    tx[7] = IsectAX;
    ty[7] = IsectAY;
    tx[8] = IsectBX;
    ty[8] = IsectBY;
    EllipseToPolyBuf(tx[0], ty[0], Length6, SemiC(), k, 100);
    Line(ThinPen(0), RandomValue, WorkY12, WorkX13, WorkY13);
    Select(ThinPen(2));
    DrawLine(tx[1], ty[1], tx[5], ty[5]);
    DrawLine(tx[2], ty[2], tx[6], ty[6]);
    Select(ThickPen(9));
    DrawLine(tx[5], ty[5], tx[6], ty[6]);
    DrawLine(tx[7], ty[7], tx[8], ty[8]);
    Select(ThickPen(4));
    DrawPolyBuf(200, 0);
    OpenDot(tx[0], ty[0]);
    LabelsIn(BlackText, 20, 0, 3, {{tx[0] + 0.3 * SemiA(), ty[0] - 30 * ScaleY, 0, 0, "p"}, {tx[0] - 10 * ScaleX, ty[0] - 0.8 * SemiC(), 0, 0, "c"}});
    LabelsIn(BlackText, 18, 0, 3, {{tx[0], ty[0], -14, 15, "O"}});
    Labels(12, 0, 0, {{tx[0], ty[0], 1, 13, "IV"}});
}

void Step3() {
    tx[0] = WorkX1 + 50 * ScaleX;
    tz[0] = WorkY1 - 25 * ScaleX;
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
    ty[3] = WorkY3 - (WorkX3 - tx[3]);
    ty[4] = WorkY3 - (WorkX3 - tx[4]);
    Slope1 = (ty[4] - ty[3]) / (tx[4] - tx[3]);
    tx[5] = tx[4] - 10 * ScaleX;
    ty[5] = ty[4] + (tx[5] - tx[4]) * Slope1;
    tx[6] = tx[3] + 10 * ScaleX;
    ty[6] = ty[3] + (tx[6] - tx[3]) * Slope1;
    Length6 = tx[1] - WorkX1;
    Length7 = tx[4] - WorkX3;
    Line(ThinPen(0), tx[5], ty[5], tx[6], ty[6]);
    Select(EmeraldPen);
    DrawLine(tx[1], ZA(), tx[1], WorkY3);
    DrawLine(tx[2], ZA(), tx[2], WorkY3);
    DrawLine(tx[1], ZA(), tx[4], ZA());
    for (int i : {4, 3}) {
        Path({{tx[i], ZA()}, {tx[i], ty[i]}, {WorkX1, ty[i]}});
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
    tx[7] = (ty[0] - ty[5]) / Slope1 + tx[5];
    Select(EmeraldPen);
    Path({{XA(), ty[0]}, {tx[7], ty[0]}, {tx[7], ZA()}});
    PointLeader(tx[7], ZA(), -20, -40, -40);
    Dots(ThinPen(4), ColorBrush(4), {{tx[7], ZA()}, {XA(), ty[0]}}, FloatScaled{3});
    LabelsIn(BlackText, 18, 0, 3, {{tx[7] - 37 * ScaleX, ZA() - 60 * ScaleY, 0, 0, "A'''"}});
}

void Step7() {
    WorkX1 += 85 * ScaleX;
    WorkY3 += 50 * ScaleY;
    WorkY1 -= 20 * ScaleY;
    Length3 *= 1.7;
    Length5 *= 1.7;
    Length4 *= 1.7;
    tx[0] = WorkX1 + 1.7 * 50 * ScaleX;
    tz[0] = WorkY1 - 1.7 * 25 * ScaleX;
    ParallelEnds();
    Length6 = tx[2] - WorkX1;
    Length7 = tx[3] - WorkX3;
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
    Slope2 = (ty[0] - WorkY3) / (XA() - WorkX1);
    IntersectLineEllipse(WorkX1, WorkY3, SemiA(), SemiB(), XA(), ty[0], Slope2);
    tx[10] = IsectAX;
    ty[10] = IsectAY;
    tx[11] = IsectBX;
    ty[11] = IsectBY;
    Length8 = (tx[11] - tx[10]) / 2;
    Line(ThickPen(9), tx[10], ty[10], tx[11], ty[11]);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ty[0]}}, FloatScaled{3});
}

void Step9() {
    Select(EmeraldPen);
    DrawLine(tx[10], ty[10], tx[10], WorkY1);
    DrawLine(tx[11], ty[11], tx[11], WorkY1);
    Select(ThickPen(9));
    DrawEllipseArcBetweenSlopes(WorkX1, WorkY1, Length8, SemiC(), -200, 200, 2);
    Select(DashedPen(9));
    DrawEllipseArcBetweenSlopes(WorkX1, WorkY1, Length8, SemiC(), -200, 200, 1);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ZA()}}, FloatScaled{3});
}

void Step10() {
    tx[12] = WorkX1 + ClampedRoot(Length6 * Length6 - Length7 * Length7);
    tx[13] = 2 * WorkX1 - tx[12];
    Slope5 = FocalNormal(tx[12], tx[13], WorkY3, XA(), ty[0], 14, ty.data(), &Slope3, &Slope4);
    IntersectLineCircle(XA(), ty[0], 120 * ScaleY, XA(), ty[0], Quotient(-1, Slope5));
    tx[17] = IsectAX;
    ty[17] = IsectAY;
    tx[18] = IsectBX;
    ty[18] = IsectBY;
    Select(ThinPen(0));
    for (int i : {12, 13}) DrawLine(tx[i], WorkY3 - 5 * ScaleY, tx[i], WorkY3 + 5 * ScaleY);
    Select(ThinPen(9));
    DrawLine(tx[12], WorkY3, tx[14], ty[14]);
    DrawLine(tx[13], WorkY3, tx[15], ty[15]);
    DrawLine(XA(), ty[0], tx[16], ty[16]);
    Line(ThickPen(9), tx[17], ty[17], tx[18], ty[18]);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ty[0]}}, FloatScaled{3});
}

void Step11() {
    tx[20] = WorkX1 + ClampedRoot(Length8 * Length8 - SemiC() * SemiC());
    tx[21] = 2 * WorkX1 - tx[20];
    Slope8 = FocalNormal(tx[20], tx[21], WorkY1, XA(), ZA(), 22, tz.data(), &Slope6, &Slope7);
    IntersectLineCircle(XA(), ZA(), 110 * ScaleY, XA(), ZA(), Quotient(-1, Slope8));
    tx[25] = IsectAX;
    tz[25] = IsectAY;
    tx[26] = IsectBX;
    tz[26] = IsectBY;
    Select(ThinPen(0));
    for (int i : {20, 21}) DrawLine(tx[i], WorkY1 - 5 * ScaleY, tx[i], WorkY1 + 5 * ScaleY);
    Select(ThinPen(9));
    DrawLine(tx[20], WorkY1, tx[22], tz[22]);
    DrawLine(tx[21], WorkY1, tx[23], tz[23]);
    DrawLine(XA(), ZA(), tx[24], tz[24]);
    Line(ThickPen(9), tx[25], tz[25], tx[26], tz[26]);
    Dots(ThinPen(4), ColorBrush(4), {{XA(), ZA()}}, FloatScaled{3});
}

void Step12() {
    tx[27] = 0.7 * tx[10] + 0.3 * tx[11];
    ty[27] = 0.7 * ty[10] + 0.3 * ty[11];
    tx[28] = -0.3 * tx[10] + 1.3 * tx[11];
    ty[28] = -0.3 * ty[10] + 1.3 * ty[11];
    tz[27] = ZA() - (tx[27] - XA()) / Slope8;
    tz[28] = ZA() - (tx[28] - XA()) / Slope8;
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
