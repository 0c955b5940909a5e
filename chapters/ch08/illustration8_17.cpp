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
double RadiusOfSphere, R1, R2, ProfileOffset, FrontCentreY;
double ProfileLeftX, ProfileRightX, OutTop, OutBot, R1Top, R1Bot, R2Top, R2Bot, FrTop, FrBot;
double OutL, OutR, R1L, R1R, R2L, R2R, UpperPlaneOfR1Y, LowerPlaneOfR1Y, L5, L6, Z7, Z8;
constexpr double CentreX = 200, PlanCentreY = 420;

void ComputeCutOuts() {
    RadiusOfSphere = 30 * 4.4;
    R1 = 0.68 * RadiusOfSphere;
    R2 = 0.65 * RadiusOfSphere + 0.35 * R1;
    ProfileOffset = RadiusOfSphere / 4;
    FrontCentreY = PlanCentreY - 2 * RadiusOfSphere - 10;
    ProfileLeftX = CentreX - ProfileOffset;
    ProfileRightX = CentreX + ProfileOffset;
    const double ya = std::sqrt(RadiusOfSphere * RadiusOfSphere - ProfileOffset * ProfileOffset),
                 ra = std::sqrt(R1 * R1 - ProfileOffset * ProfileOffset),
                 rb = std::sqrt(R2 * R2 - ProfileOffset * ProfileOffset);
    OutTop = PlanCentreY - ya;
    OutBot = PlanCentreY + ya;
    R1Top = PlanCentreY - ra;
    R1Bot = PlanCentreY + ra;
    R2Top = PlanCentreY - rb;
    R2Bot = PlanCentreY + rb;
    const double yb = 0.38 * RadiusOfSphere;
    FrTop = PlanCentreY - yb;
    FrBot = PlanCentreY + yb;
    const double xe = std::sqrt(RadiusOfSphere * RadiusOfSphere - yb * yb), xf = std::sqrt(R1 * R1 - yb * yb);
    const double xg = std::sqrt(R2 * R2 - ra * ra);
    OutL = CentreX - xe;
    OutR = CentreX + xe;
    R1L = CentreX - xf;
    R1R = CentreX + xf;
    R2L = CentreX - xg;
    R2R = CentreX + xg;
    const double h1 = std::sqrt(RadiusOfSphere * RadiusOfSphere - R1 * R1);
    UpperPlaneOfR1Y = FrontCentreY - h1;
    LowerPlaneOfR1Y = FrontCentreY + h1;
    L5 = CentreX - OutL;
    L6 = std::sqrt(h1 * h1 + ProfileOffset * ProfileOffset);
    Z7 = FrontCentreY + std::sqrt(L6 * L6 - xg * xg);
    Z8 = FrontCentreY - ya;
}

// The arc of the circle (cx, cy, r) counterclockwise from the direction of
// (x1, y1) to that of (x2, y2), x scaled by ScaleX and y by ScaleY.
void SphereArc(double cy, double r, double x1, double y1, double x2, double y2) {
    DrawArc(CurveBox::AboutDesign({CentreX, cy}, r, r), Dev(x1, y1), Dev(x2, y2));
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
    SphereArc(PlanCentreY, RadiusOfSphere, ProfileRightX, OutTop, ProfileLeftX, OutTop);
    SphereArc(PlanCentreY, RadiusOfSphere, ProfileLeftX, OutBot, ProfileRightX, OutBot);
    SphereArc(PlanCentreY, RadiusOfSphere, OutL, FrTop, OutL, FrBot);
    SphereArc(PlanCentreY, RadiusOfSphere, OutR, FrBot, OutR, FrTop);
}

void HorizontalView() {
    Select(ThickPen(DarkBlue));
    OutlineArcs();
    Line(Dev(ProfileLeftX, OutTop), Dev(ProfileLeftX, OutBot));
    Line(Dev(ProfileRightX, OutTop), Dev(ProfileRightX, OutBot));
    Line(Dev(OutL, FrTop), Dev(R1L, FrTop));
    Line(Dev(OutR, FrTop), Dev(R1R, FrTop));
    Line(Dev(OutL, FrBot), Dev(R1L, FrBot));
    Line(Dev(OutR, FrBot), Dev(R1R, FrBot));
    SphereArc(PlanCentreY, R1, ProfileLeftX, R1Top, ProfileLeftX, R1Bot);
    SphereArc(PlanCentreY, R1, ProfileRightX, R1Bot, ProfileRightX, R1Top);
    SphereArc(PlanCentreY, R2, ProfileLeftX, R2Top, R2L, R1Top);
    SphereArc(PlanCentreY, R2, R2L, R1Bot, ProfileLeftX, R2Bot);
    SphereArc(PlanCentreY, R2, ProfileRightX, R2Bot, R2R, R1Bot);
    SphereArc(PlanCentreY, R2, R2R, R1Top, ProfileRightX, R2Top);
    Line(Dev(ProfileLeftX, R1Top), Dev(R2L, R1Top));
    Line(Dev(ProfileRightX, R1Top), Dev(R2R, R1Top));
    Line(Dev(ProfileLeftX, R1Bot), Dev(R2L, R1Bot));
    Line(Dev(ProfileRightX, R1Bot), Dev(R2R, R1Bot));
}

void CentreLinesAt(double cy) {
    Select(CentrePen);
    Line(Dev(CentreX - RadiusOfSphere - 10, cy), Dev(CentreX + RadiusOfSphere + 10, cy));
    Line(Dev(CentreX, cy - RadiusOfSphere - 5), Dev(CentreX, cy + RadiusOfSphere + 5));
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
    CentreLinesAt(PlanCentreY);
    Text8_17Page1();
}

void Step1() {
    Select(ThinPen(Red));
    EllipseOutline({CentreX * ScaleX, FrontCentreY * ScaleY}, RadiusOfSphere * ScaleX, RadiusOfSphere * ScaleY);
    EllipseOutline({CentreX * ScaleX, PlanCentreY * ScaleY}, RadiusOfSphere * ScaleX, RadiusOfSphere * ScaleY);
    CentreLinesAt(FrontCentreY);
    Select(ThickPen(DarkBlue));
    OutlineArcs();
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {NumberAt(203, 148, "O''"), NumberAt(203, 422, "O'")});
    Text8_17Page2();
}

void Step2() {
    LinkLine(CentreX - RadiusOfSphere, PlanCentreY, FrontCentreY);
    LinkLine(CentreX - R1, PlanCentreY, UpperPlaneOfR1Y);
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, UpperPlaneOfR1Y, CentreX - RadiusOfSphere, FrontCentreY);
    HollowMark(CentreX - RadiusOfSphere, PlanCentreY);
    HollowMark(CentreX - RadiusOfSphere, FrontCentreY);
    HollowMark(CentreX - R1, PlanCentreY);
    HollowMark(CentreX - R1, UpperPlaneOfR1Y);
    CutOutNumbers({NumberAt(53, 422, "1'"), NumberAt(51, 148, "1''"), NumberAt(95.24, 422, "2'"),
                   NumberAt(93.24, UpperPlaneOfR1Y - 10, "2''")});
}

void Step3() {
    LinkLine(R1L, FrTop, UpperPlaneOfR1Y);
    LinkLine(OutL, FrTop, FrontCentreY);
    Select(ThickPen(DarkBlue));
    Line(Dev(CentreX - R1, UpperPlaneOfR1Y), Dev(R1L, UpperPlaneOfR1Y));
    SphereArc(FrontCentreY, L5, R1L, UpperPlaneOfR1Y, OutL, FrontCentreY);
    HollowMark(CentreX - R1, UpperPlaneOfR1Y);
    HollowMark(R1L, FrTop);
    HollowMark(R1L, UpperPlaneOfR1Y);
    HollowMark(OutL, FrTop);
    HollowMark(OutL, FrontCentreY);
    CutOutNumbers({NumberAt(R1L + 5, UpperPlaneOfR1Y - 10, "3''"), NumberAt(R1L + 3, FrTop + 2, "3'"),
                   NumberAt(OutL + 5, FrTop + 2, "4'"), NumberAt(OutL + 4, 148, "4''")});
}

void Step4() {
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - RadiusOfSphere, FrontCentreY, CentreX - R1, LowerPlaneOfR1Y);
    SphereArc(FrontCentreY, L5, OutL, FrontCentreY, R1L, LowerPlaneOfR1Y);
    HollowMark(CentreX - RadiusOfSphere, FrontCentreY);
    HollowMark(OutL, FrontCentreY);
    HollowMark(CentreX - R1, LowerPlaneOfR1Y);
    HollowMark(R1L, LowerPlaneOfR1Y);
}

void Step5() {
    LinkLine(ProfileLeftX, OutTop, LowerPlaneOfR1Y);
    Select(ThickPen(DarkBlue));
    Line(Dev(R1L, LowerPlaneOfR1Y), Dev(ProfileLeftX, LowerPlaneOfR1Y));
    HollowMark(R1L, LowerPlaneOfR1Y);
    HollowMark(ProfileLeftX, LowerPlaneOfR1Y);
    HollowMark(ProfileLeftX, R1Top);
    CutOutNumbers({NumberAt(173, LowerPlaneOfR1Y - 8, "5''"), NumberAt(173, R1Top - 8, "5'")});
}

void Step6() {
    LinkLine(R2L, R1Top, Z7);
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, L6, R2L, Z7, ProfileLeftX, LowerPlaneOfR1Y);
    HollowMark(R2L, R1Top);
    HollowMark(R2L, Z7);
    HollowMark(ProfileLeftX, LowerPlaneOfR1Y);
    CutOutNumbers({NumberAt(R2L - 4, Z7 - 18, "6''"), NumberAt(R2L - 4, R1Top + 3, "6'")});
}

void Step7() {
    LinkLine(ProfileLeftX, LowerPlaneOfR1Y, Z7);
    Select(ThickPen(DarkBlue));
    Line(Dev(R2L, Z7), Dev(ProfileLeftX, Z7));
    HollowMark(ProfileLeftX, R2Top);
    HollowMark(R2L, Z7);
    HollowMark(ProfileLeftX, Z7);
    HollowMark(ProfileLeftX, LowerPlaneOfR1Y);
    CutOutNumbers({NumberAt(173, Z7 - 8, "7''"), NumberAt(173, R2Top - 8, "7'")});
}

void Step8() {
    Select(ThickPen(DarkBlue));
    Line(Dev(ProfileLeftX, Z7), Dev(ProfileLeftX, Z8));
    HollowMark(ProfileLeftX, Z8);
    HollowMark(ProfileLeftX, PlanCentreY);
    HollowMark(ProfileLeftX, Z7);
    CutOutNumbers({NumberAt(173, Z8 + 2, "8''"), NumberAt(173, 422, "8'")});
}

void Step9() {
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, RadiusOfSphere, ProfileRightX, Z8, ProfileLeftX, Z8);
    HollowMark(ProfileRightX, Z8);
    HollowMark(ProfileRightX, PlanCentreY);
    HollowMark(ProfileLeftX, Z8);
    CutOutNumbers({NumberAt(216, Z8 + 2, "9''"), NumberAt(239, 422, "9'")});
}

void Step10() {
    Select(ThickPen(DarkBlue));
    Line(Dev(ProfileRightX, Z8), Dev(ProfileRightX, Z7));
    Line(Dev(ProfileRightX, Z7), Dev(R2R, Z7));
    SphereArc(FrontCentreY, L6, ProfileRightX, LowerPlaneOfR1Y, R2R, Z7);
    Line(Dev(R1R, LowerPlaneOfR1Y), Dev(ProfileRightX, LowerPlaneOfR1Y));
    HollowMark(ProfileRightX, Z8);
}

void Step11() {
    Select(ThickPen(DarkBlue));
    Line(Dev(CentreX + R1, UpperPlaneOfR1Y), Dev(R1R, UpperPlaneOfR1Y));
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX + R1, LowerPlaneOfR1Y, CentreX + R1, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, L5, R1R, LowerPlaneOfR1Y, R1R, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, LowerPlaneOfR1Y, CentreX + R1, LowerPlaneOfR1Y);
    HollowMark(CentreX - R1, LowerPlaneOfR1Y);
}

void Step12() {
    ClearScreen();
    HorizontalView();
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, UpperPlaneOfR1Y, CentreX + R1, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfSphere, ProfileRightX, Z8, ProfileLeftX, Z8);
    Line(Dev(CentreX - R1, UpperPlaneOfR1Y), Dev(R1L, UpperPlaneOfR1Y));
    SphereArc(FrontCentreY, L5, R1L, UpperPlaneOfR1Y, R1L, LowerPlaneOfR1Y);
    Line(Dev(R1L, LowerPlaneOfR1Y), Dev(ProfileLeftX, LowerPlaneOfR1Y));
    SphereArc(FrontCentreY, L6, R2L, Z7, ProfileLeftX, LowerPlaneOfR1Y);
    Path({Dev(R2L, Z7), Dev(ProfileLeftX, Z7), Dev(ProfileLeftX, Z8)});
    Path({Dev(ProfileRightX, Z8), Dev(ProfileRightX, Z7), Dev(R2R, Z7)});
    SphereArc(FrontCentreY, L6, ProfileRightX, LowerPlaneOfR1Y, R2R, Z7);
    Line(Dev(ProfileRightX, LowerPlaneOfR1Y), Dev(R1R, LowerPlaneOfR1Y));
    Line(Dev(CentreX + R1, UpperPlaneOfR1Y), Dev(R1R, UpperPlaneOfR1Y));
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX + R1, LowerPlaneOfR1Y, CentreX + R1, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, L5, R1R, LowerPlaneOfR1Y, R1R, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, LowerPlaneOfR1Y, CentreX + R1, LowerPlaneOfR1Y);
    CentreLinesAt(PlanCentreY);
    CentreLinesAt(FrontCentreY);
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
