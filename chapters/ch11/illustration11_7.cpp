// Illustration 11.7: the development of a right circular cylinder cut by a
// frontal-projecting plane.  The whole cylinder develops into a rectangle
// 2πR long; the base circle is divided into ten equal parts, the same
// division is laid off on the development, and every dividing generator
// keeps its length from the front view.  The radius and every length
// derived from it are scaled by ScaleY, so that the top view stays a circle
// and the development stays true to it.  Step 5 runs four times, once for
// each of the dividing generators 4, 3, 2 and 1 carried to the development.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

double Xc, R, Yb, Yt, Xl, Xr, Yc, Y1, Y2, K, XL, L, XR, XM;
double Tx[5], Ty[5], Tz[5], Gx[5];  // the dividing points 1 to 4 and their generators
int Counter;

double MirroredX(double x) { return 2 * XM - x; }

void GivenTruncatedCylinder() {
    Xc = Sx(130);
    R = 80 * ScaleY;
    Yb = Sy(240);
    Yt = Yb - Sy(200);
    Xl = Xc - R;
    Xr = Xc + R;
    Yc = Yb + R + Sy(30);
    Y1 = 0.2 * Yb + 0.8 * Yt;
    Y2 = 0.7 * Yb + 0.3 * Yt;
    K = (Y1 - Y2) / (Xr - Xl);
}

void CylinderBody() {
    Select(ThickPen(DarkBlue));
    Path({{Xl, Yb}, {Xr, Yb}, {Xr, Y1}, {Xl, Y2}, {Xl, Yb}});
    EllipseOutline({Xc, Yc}, R);
}
void RemovedPart(Pen pen) {
    Select(pen);
    Path({{Xr, Y1}, {Xr, Yt}, {Xl, Yt}, {Xl, Y2}});
}
void CylinderCentreLines() {
    Select(AxisPen);
    DrawLine(Xc, Yc - R - Sy(10), Xc, Yc + R + Sy(10));
    DrawLine(Xc - R - Sx(10), Yc, Xc + R + Sx(10), Yc);
    DrawLine(Xc, Yb + Sy(10), Xc, Yt - Sy(10));
}
void TwoPiR() {
    const int h = Trunc(22 * ScaleY);
    SelectFont(0, h, Times, Regular);
    TextAt(Trunc(XM - Sx(18)), Trunc(Yb + Sy(8)), "2");
    ReleaseFont();
    SelectFont(0, h, Symbol, Regular);
    TextAt(Trunc(XM - Sx(5)), Trunc(Yb + Sy(6)), "p");
    ReleaseFont();
    SelectFont(0, h, Times, Italic);
    TextAt(Trunc(XM + Sx(9)), Trunc(Yb + Sy(8)), "R");
    ReleaseFont();
}

void Division() {
    for (int i = 1; i <= 4; ++i) {
        Tx[i] = Xc + R * std::cos(i * Pi / 5);
        Ty[i] = Yc + R * std::sin(i * Pi / 5);
        Tz[i] = Y1 + K * (Tx[i] - Xr);
        Gx[i] = XL + i * L / 10;
    }
    for (int i = 1; i <= 4; ++i) {
        Dots(ThinPen(Red), ColorBrush(Red), {{Tx[i], Ty[i]}, {Tx[i], 2 * Yc - Ty[i]}}, FloatScaled{3});
        Dots(ThinPen(Red), ColorBrush(Red), {{Gx[i], Yb}, {MirroredX(Gx[i]), Yb}}, FloatScaled{3});
    }
    Counter = 4;
}

void GeneratorTicks(int i) {
    Select(EmeraldPen);
    DrawLine(Tx[i], Ty[i], Tx[i], Ty[i] - Sy(25));
    DrawLine(Tx[i], 2 * Yc - Ty[i], Tx[i], 2 * Yc - Ty[i] - Sy(25));
    DrawLine(Tx[i], Tz[i], MirroredX(Gx[i]), Tz[i]);
    Select(ThickPen(DarkBlue));
    for (double x : {Tx[i], Gx[i], MirroredX(Gx[i])}) DrawLine(x, Yb, x, Tz[i]);
    Dots(ThinPen(Red), ColorBrush(Red), {{Tx[i], Ty[i]}, {Tx[i], 2 * Yc - Ty[i]}, {Gx[i], Yb}, {MirroredX(Gx[i]), Yb}},
         FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {{Tx[i], Tz[i]}, {Gx[i], Tz[i]}, {MirroredX(Gx[i]), Tz[i]}}, FloatScaled{3});
}

// The development's cut curve, its left half and the mirrored right one,
// whole device pixels.
POINT CutLeft[21], CutRight[21];

void CutCurve() {
    for (int j = 0; j <= 20; ++j) {
        double x = XL + j * L / 40, y = Y1 + K * (Xc + R * std::cos(j * Pi / 20) - Xr);
        if (j == 0) y = Y1;
        if (j == 20) {
            x = XM;
            y = Y2;
        }
        CutLeft[j] = {Trunc(x), Trunc(y)};
        CutRight[j] = {Trunc(j == 0 ? XR : MirroredX(x)), Trunc(y)};
    }
    Select(ThickPen(DarkBlue));
    DrawPointPath(CutLeft);
    DrawPointPath(CutRight);
    for (int i = 1; i <= 4; ++i)
        Dots(ThinPen(Red), ColorBrush(White), {{Gx[i], Tz[i]}, {MirroredX(Gx[i]), Tz[i]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(White), {{XM, Y2}, {XL, Y1}, {XR, Y1}}, FloatScaled{3});
}

void FinishedTruncatedDevelopment() {
    // The development's outline: the cut curve's left half, its right half
    // back, and the bottom edge.
    std::vector<POINT> outline(CutLeft, CutLeft + 21);
    for (int j = 0; j <= 20; ++j) outline.push_back(CutRight[20 - j]);
    for (const Pt& p : {Pt{XR, Yb}, Pt{XL, Yb}, Pt{XL, Y1}}) outline.push_back({Trunc(p.x), Trunc(p.y)});
    ClearScreen();
    CylinderBody();
    Select(ThickPen(DarkBlue));
    Select(BoxTopBrush);
    FillPointPath(outline);
    DrawPointPath(outline);
    RemovedPart(ThinPen(Teal));
    Path({{XL, Y1}, {XL, Yt}, {XR, Yt}, {XR, Y1}});
    CylinderCentreLines();
    DrawLine(XM, Yb + Sy(10), XM, Yt - Sy(10));
    SelectTextColour(BlackText);
    TwoPiR();
}

}  // namespace

namespace {

void Step0() {
    SetCaption("    11.7  Усечённый  цилиндр");
    GivenTruncatedCylinder();
    CylinderBody();
    RemovedPart(ThinPen(DarkBlue));
    CylinderCentreLines();
    Text11_7Page1();
}

void Step1() {
    XL = Xr + Sx(40);
    L = 2 * Pi * R;
    XR = XL + L;
    XM = XL + L / 2;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(XL), Trunc(Yt), Trunc(XR), Trunc(Yb));
    SelectTextColour(BlackText);
    TwoPiR();
    Text11_7Page2();
}

void Step2() {
    Select(ThickPen(DarkBlue));
    Path({{XL, Y1}, {XL, Yb}, {XR, Yb}, {XR, Y1}});
    Select(EmeraldPen);
    DrawLine(Xr, Y1, XR, Y1);
    DrawLine(Xr, Yc, Xr, Yc - Sy(60));
    Dots(ThinPen(Red), ColorBrush(White), {{Xr, Y1}, {XL, Y1}, {XR, Y1}, {Xr, Yc}}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular,
           {{Xr, Y1, 6, -17, "1''"}, {Xr, Yc, 7, 2, "1'"}, {XL, Y1, 7, -17, "1"}, {XR, Y1, -11, -17, "1"}});
}

void Step3() {
    Select(EmeraldPen);
    DrawLine(Xl, Y2, XM, Y2);
    DrawLine(Xl, Yc, Xl, Yc - Sy(60));
    Select(ThickPen(DarkBlue));
    DrawLine(XM, Yb, XM, Y2);
    Dots(ThinPen(Red), ColorBrush(White), {{Xl, Y2}, {Xl, Yc}, {XM, Y2}}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {{Xl, Y2, -20, -10, "2''"}, {Xl, Yc, -15, 2, "2'"}, {XM, Y2, 5, 2, "2"}});
}

void Step4() {
    Division();
    Text11_7Page3();
}

void Step5() {
    GeneratorTicks(Counter);
    if (Counter > 1) {
        --Counter;
        GoToStep(5);
    }
}

void Step7() {
    FinishedTruncatedDevelopment();
    Text11_7Page1();
    Text11_7Page2();
    Text11_7Page3();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, CutCurve, Step7};

}  // namespace

void Illustration11_7() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {440, 300, "Построим развёртку боковой поверх-"},
    {420, 320, "ности прямого кругового цилиндра, усе-"},
    {420, 340, "чённого фронтально-проецирующей пл."},
};
const PageDescription Page1 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.7", Page1);

const TextLine Page2Number[] = {{420, 379, "1)"}};
const TextLine Page2Lines[] = {
    {445, 380, "Развёртка прямого кругового цилинд-"},
    {430, 400, "ра — прямоугольник. Отметим на ней"},
    {430, 420, "крайние точки усечённого цилиндра."},
};
const PageDescription Page2 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Number,
                               .headingColour = BlueText};
MORLIN_PAGE("11.7", Page2);

const TextLine Page3Number[] = {{420, 444, "2)"}};
const TextLine Page3Lines[] = {
    {445, 445, "Разделим основание на N равных частей"},
    {430, 465, "и так же разделим развёртку основания."},
    {440, 485, "Развёртка усечённого цилиндра строится"},
    {430, 505, "по сохраняющимся длинам образующих."},
};
const PageDescription Page3 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Number,
                               .headingColour = BlueText};
MORLIN_PAGE("11.7", Page3);

}  // namespace

void Text11_7Page1() { PrintPage(Page1); }

void Text11_7Page2() { PrintPage(Page2); }

void Text11_7Page3() { PrintPage(Page3); }
