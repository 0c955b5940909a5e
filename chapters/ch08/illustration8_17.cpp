// Illustration 8.17: the frontal view of a sphere with two cut-outs built
// from its horizontal view.  The cut-outs are bounded by level planes:
// profile planes, horizontal planes (concentric arcs in the horizontal view)
// and frontal planes (arcs in the frontal view).  Characteristic points 1 to
// 9 are carried up by link lines, the right half follows by symmetry, and
// the last step redraws both views clean.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


// Design values of the construction (computed at step 0).
double R, R1, R2, Q, Fy;
double XL, XR, OutTop, OutBot, R1Top, R1Bot, R2Top, R2Bot, FrTop, FrBot;
double OutL, OutR, R1L, R1R, R2L, R2R, Up, Down, L5, L6, Z7, Z8;
constexpr double Cx = 200, Hy = 420;

void ComputeCutOuts() {
    R = 30 * 4.4;
    R1 = 0.68 * R;
    R2 = 0.65 * R + 0.35 * R1;
    Q = R / 4;
    Fy = Hy - 2 * R - 10;
    XL = Cx - Q;
    XR = Cx + Q;
    const double ya = std::sqrt(R * R - Q * Q), ra = std::sqrt(R1 * R1 - Q * Q), rb = std::sqrt(R2 * R2 - Q * Q);
    OutTop = Hy - ya;
    OutBot = Hy + ya;
    R1Top = Hy - ra;
    R1Bot = Hy + ra;
    R2Top = Hy - rb;
    R2Bot = Hy + rb;
    const double yb = 0.38 * R;
    FrTop = Hy - yb;
    FrBot = Hy + yb;
    const double xe = std::sqrt(R * R - yb * yb), xf = std::sqrt(R1 * R1 - yb * yb);
    const double xg = std::sqrt(R2 * R2 - ra * ra);
    OutL = Cx - xe;
    OutR = Cx + xe;
    R1L = Cx - xf;
    R1R = Cx + xf;
    R2L = Cx - xg;
    R2R = Cx + xg;
    const double h1 = std::sqrt(R * R - R1 * R1);
    Up = Fy - h1;
    Down = Fy + h1;
    L5 = Cx - OutL;
    L6 = std::sqrt(h1 * h1 + Q * Q);
    Z7 = Fy + std::sqrt(L6 * L6 - xg * xg);
    Z8 = Fy - ya;
}

// The arc of the circle (cx, cy, r) counterclockwise from the direction of
// (x1, y1) to that of (x2, y2), x scaled by ScaleX and y by ScaleY.
void SphereArc(double cy, double r, double x1, double y1, double x2, double y2) {
    DrawArc(CurveBox::AboutDesign({Cx, cy}, r, r), Dev(x1, y1), Dev(x2, y2));
}
// A hollow point mark in ThinPen(Red) at a design point.
void HollowMark(double x, double y) {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    DrawCircle(x * ScaleX, y * ScaleY, 3 * ScaleY);
}
// The numbers of the points, upright, in black.
void CutOutNumbers(std::initializer_list<OffsetLabel> labels) {
    SelectTextColour(BlackText);
    Labels(16, Times, Regular, labels);
}
OffsetLabel NumberAt(double x, double y, const char* text) { return {x * ScaleX, y * ScaleY, 0, 0, text}; }

void OutlineArcs() {
    SphereArc(Hy, R, XR, OutTop, XL, OutTop);
    SphereArc(Hy, R, XL, OutBot, XR, OutBot);
    SphereArc(Hy, R, OutL, FrTop, OutL, FrBot);
    SphereArc(Hy, R, OutR, FrBot, OutR, FrTop);
}

void HorizontalView() {
    Select(ThickPen(DarkBlue));
    OutlineArcs();
    Line(Dev(XL, OutTop), Dev(XL, OutBot));
    Line(Dev(XR, OutTop), Dev(XR, OutBot));
    Line(Dev(OutL, FrTop), Dev(R1L, FrTop));
    Line(Dev(OutR, FrTop), Dev(R1R, FrTop));
    Line(Dev(OutL, FrBot), Dev(R1L, FrBot));
    Line(Dev(OutR, FrBot), Dev(R1R, FrBot));
    SphereArc(Hy, R1, XL, R1Top, XL, R1Bot);
    SphereArc(Hy, R1, XR, R1Bot, XR, R1Top);
    SphereArc(Hy, R2, XL, R2Top, R2L, R1Top);
    SphereArc(Hy, R2, R2L, R1Bot, XL, R2Bot);
    SphereArc(Hy, R2, XR, R2Bot, R2R, R1Bot);
    SphereArc(Hy, R2, R2R, R1Top, XR, R2Top);
    Line(Dev(XL, R1Top), Dev(R2L, R1Top));
    Line(Dev(XR, R1Top), Dev(R2R, R1Top));
    Line(Dev(XL, R1Bot), Dev(R2L, R1Bot));
    Line(Dev(XR, R1Bot), Dev(R2R, R1Bot));
}

void CentreLinesAt(double cy) {
    Select(CentrePen);
    Line(Dev(Cx - R - 10, cy), Dev(Cx + R + 10, cy));
    Line(Dev(Cx, cy - R - 5), Dev(Cx, cy + R + 5));
}

void LinkLine(double x, double y1, double y2) {
    Select(ThickPen(Green));
    Line(Dev(x, y1), Dev(x, y2));
}

}  // namespace

namespace {

void Step0() {
    SetCaption("    8.17  Построить фронтальную проекцию сферы с вырезами");
    ComputeCutOuts();
    Select(ColorBrush(White));
    HorizontalView();
    CentreLinesAt(Hy);
    Text8_17Page1();
}

void Step1() {
    Select(ThinPen(Red));
    EllipseOutline({Cx * ScaleX, Fy * ScaleY}, R * ScaleX, R * ScaleY);
    EllipseOutline({Cx * ScaleX, Hy * ScaleY}, R * ScaleX, R * ScaleY);
    CentreLinesAt(Fy);
    Select(ThickPen(DarkBlue));
    OutlineArcs();
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {NumberAt(203, 148, "O''"), NumberAt(203, 422, "O'")});
    Text8_17Page2();
}

void Step2() {
    LinkLine(Cx - R, Hy, Fy);
    LinkLine(Cx - R1, Hy, Up);
    Select(ThickPen(DarkBlue));
    SphereArc(Fy, R, Cx - R1, Up, Cx - R, Fy);
    HollowMark(Cx - R, Hy);
    HollowMark(Cx - R, Fy);
    HollowMark(Cx - R1, Hy);
    HollowMark(Cx - R1, Up);
    CutOutNumbers({NumberAt(53, 422, "1'"), NumberAt(51, 148, "1''"), NumberAt(95.24, 422, "2'"),
                   NumberAt(93.24, Up - 10, "2''")});
}

void Step3() {
    LinkLine(R1L, FrTop, Up);
    LinkLine(OutL, FrTop, Fy);
    Select(ThickPen(DarkBlue));
    Line(Dev(Cx - R1, Up), Dev(R1L, Up));
    SphereArc(Fy, L5, R1L, Up, OutL, Fy);
    HollowMark(Cx - R1, Up);
    HollowMark(R1L, FrTop);
    HollowMark(R1L, Up);
    HollowMark(OutL, FrTop);
    HollowMark(OutL, Fy);
    CutOutNumbers({NumberAt(R1L + 5, Up - 10, "3''"), NumberAt(R1L + 3, FrTop + 2, "3'"),
                   NumberAt(OutL + 5, FrTop + 2, "4'"), NumberAt(OutL + 4, 148, "4''")});
}

void Step4() {
    Select(ThickPen(DarkBlue));
    SphereArc(Fy, R, Cx - R, Fy, Cx - R1, Down);
    SphereArc(Fy, L5, OutL, Fy, R1L, Down);
    HollowMark(Cx - R, Fy);
    HollowMark(OutL, Fy);
    HollowMark(Cx - R1, Down);
    HollowMark(R1L, Down);
}

void Step5() {
    LinkLine(XL, OutTop, Down);
    Select(ThickPen(DarkBlue));
    Line(Dev(R1L, Down), Dev(XL, Down));
    HollowMark(R1L, Down);
    HollowMark(XL, Down);
    HollowMark(XL, R1Top);
    CutOutNumbers({NumberAt(173, Down - 8, "5''"), NumberAt(173, R1Top - 8, "5'")});
}

void Step6() {
    LinkLine(R2L, R1Top, Z7);
    Select(ThickPen(DarkBlue));
    SphereArc(Fy, L6, R2L, Z7, XL, Down);
    HollowMark(R2L, R1Top);
    HollowMark(R2L, Z7);
    HollowMark(XL, Down);
    CutOutNumbers({NumberAt(R2L - 4, Z7 - 18, "6''"), NumberAt(R2L - 4, R1Top + 3, "6'")});
}

void Step7() {
    LinkLine(XL, Down, Z7);
    Select(ThickPen(DarkBlue));
    Line(Dev(R2L, Z7), Dev(XL, Z7));
    HollowMark(XL, R2Top);
    HollowMark(R2L, Z7);
    HollowMark(XL, Z7);
    HollowMark(XL, Down);
    CutOutNumbers({NumberAt(173, Z7 - 8, "7''"), NumberAt(173, R2Top - 8, "7'")});
}

void Step8() {
    Select(ThickPen(DarkBlue));
    Line(Dev(XL, Z7), Dev(XL, Z8));
    HollowMark(XL, Z8);
    HollowMark(XL, Hy);
    HollowMark(XL, Z7);
    CutOutNumbers({NumberAt(173, Z8 + 2, "8''"), NumberAt(173, 422, "8'")});
}

void Step9() {
    Select(ThickPen(DarkBlue));
    SphereArc(Fy, R, XR, Z8, XL, Z8);
    HollowMark(XR, Z8);
    HollowMark(XR, Hy);
    HollowMark(XL, Z8);
    CutOutNumbers({NumberAt(216, Z8 + 2, "9''"), NumberAt(239, 422, "9'")});
}

void Step10() {
    Select(ThickPen(DarkBlue));
    Line(Dev(XR, Z8), Dev(XR, Z7));
    Line(Dev(XR, Z7), Dev(R2R, Z7));
    SphereArc(Fy, L6, XR, Down, R2R, Z7);
    Line(Dev(R1R, Down), Dev(XR, Down));
    HollowMark(XR, Z8);
}

void Step11() {
    Select(ThickPen(DarkBlue));
    Line(Dev(Cx + R1, Up), Dev(R1R, Up));
    SphereArc(Fy, R, Cx + R1, Down, Cx + R1, Up);
    SphereArc(Fy, L5, R1R, Down, R1R, Up);
    SphereArc(Fy, R, Cx - R1, Down, Cx + R1, Down);
    HollowMark(Cx - R1, Down);
}

void Step12() {
    ClearScreen();
    HorizontalView();
    SphereArc(Fy, R, Cx - R1, Up, Cx + R1, Up);
    SphereArc(Fy, R, XR, Z8, XL, Z8);
    Line(Dev(Cx - R1, Up), Dev(R1L, Up));
    SphereArc(Fy, L5, R1L, Up, R1L, Down);
    Line(Dev(R1L, Down), Dev(XL, Down));
    SphereArc(Fy, L6, R2L, Z7, XL, Down);
    Path({Dev(R2L, Z7), Dev(XL, Z7), Dev(XL, Z8)});
    Path({Dev(XR, Z8), Dev(XR, Z7), Dev(R2R, Z7)});
    SphereArc(Fy, L6, XR, Down, R2R, Z7);
    Line(Dev(XR, Down), Dev(R1R, Down));
    Line(Dev(Cx + R1, Up), Dev(R1R, Up));
    SphereArc(Fy, R, Cx + R1, Down, Cx + R1, Up);
    SphereArc(Fy, L5, R1R, Down, R1R, Up);
    SphereArc(Fy, R, Cx - R1, Down, Cx + R1, Down);
    CentreLinesAt(Hy);
    CentreLinesAt(Fy);
    Text8_17Page1();
    Text8_17Page2();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12,
};

}  // namespace

void Illustration8_17() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The body: 20.5 design units up to ScaleY 1.15, 21 above, 20 above 1.65.
constexpr HeightRule Body = SteppedHeight(20.5, 21, 21, 21, 20);

const TextLine Page1Title[] = {{415, 40, "Задача:"}};
const TextLine Page1Lines[] = {
    {483, 40, "по  заданной  горизонтальной  проекции"},
    {414, 60, "сферы  с  двумя  вырезами,  образованными"},
    {414, 80, "фронтально  проецирующими  поверхностя-"},
    {414, 100, "ми,  построить  её  фронтальную  проекцию."},
};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Title,
                               .headingColour = NavyText};
MORLIN_PAGE("8.17", Page1);

const TextLine Page2Lines[] = {
    {428, 130, "Секущие  поверхности  -  плоскости"},
    {416, 150, "уровня."},
    {428, 170, "Построение  ведётся  по  характерным"},
    {416, 190, "точкам:  дуги  концентрических  окружно-"},
    {416, 210, "стей  и  фронтальные  отрезки  горизон-"},
    {416, 230, "тальной  проекции  изображаются  на"},
    {416, 250, "фронтальной  проекции  горизонтальными"},
    {416, 270, "отрезками  и  дугами  концентрических"},
    {416, 290, "окружностей  соответственно."},
};
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("8.17", Page2);

}  // namespace

void Text8_17Page1() { PrintPage(Page1); }

void Text8_17Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(424 * ScaleX, 125 * ScaleY, ScreenWidth, 125 * ScaleY);
}
