// Illustration 8.17: the frontal view of a sphere with two cut-outs built
// from its horizontal view.  The cut-outs are bounded by level planes:
// profile planes, horizontal planes (concentric arcs in the horizontal view)
// and frontal planes (arcs in the frontal view).  Characteristic points 1 to
// 9 are carried up by link lines, the right half follows by symmetry, and
// the last step redraws both views clean.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The construction's points are design values, drawn through this drawing.
const View d(DesignUnits);

// Design values of the construction (computed at step 0).
double RadiusOfSphere, R1, R2, ProfileOffset, FrontCentreY;
double ProfileLeftX, ProfileRightX, OutlineAtProfileTopY, OutlineAtProfileBottomY, R1AtProfileTopY, R1AtProfileBottomY,
    R2AtProfileTopY, R2AtProfileBottomY, FrontalPlaneTopY, FrontalPlaneBottomY;
double OutlineAtFrontalLeftX, OutlineAtFrontalRightX, R1AtFrontalLeftX, R1AtFrontalRightX, Point6LeftX, Point6RightX,
    UpperPlaneOfR1Y, LowerPlaneOfR1Y, RadiusOfFrontalSection, RadiusOfArcThrough6, Points6And7FrontY, Points8And9FrontY;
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
    OutlineAtProfileTopY = PlanCentreY - ya;
    OutlineAtProfileBottomY = PlanCentreY + ya;
    R1AtProfileTopY = PlanCentreY - ra;
    R1AtProfileBottomY = PlanCentreY + ra;
    R2AtProfileTopY = PlanCentreY - rb;
    R2AtProfileBottomY = PlanCentreY + rb;
    const double yb = 0.38 * RadiusOfSphere;
    FrontalPlaneTopY = PlanCentreY - yb;
    FrontalPlaneBottomY = PlanCentreY + yb;
    const double xe = std::sqrt(RadiusOfSphere * RadiusOfSphere - yb * yb), xf = std::sqrt(R1 * R1 - yb * yb);
    const double xg = std::sqrt(R2 * R2 - ra * ra);
    OutlineAtFrontalLeftX = CentreX - xe;
    OutlineAtFrontalRightX = CentreX + xe;
    R1AtFrontalLeftX = CentreX - xf;
    R1AtFrontalRightX = CentreX + xf;
    Point6LeftX = CentreX - xg;
    Point6RightX = CentreX + xg;
    const double h1 = std::sqrt(RadiusOfSphere * RadiusOfSphere - R1 * R1);
    UpperPlaneOfR1Y = FrontCentreY - h1;
    LowerPlaneOfR1Y = FrontCentreY + h1;
    RadiusOfFrontalSection = CentreX - OutlineAtFrontalLeftX;
    RadiusOfArcThrough6 = std::sqrt(h1 * h1 + ProfileOffset * ProfileOffset);
    Points6And7FrontY = FrontCentreY + std::sqrt(RadiusOfArcThrough6 * RadiusOfArcThrough6 - xg * xg);
    Points8And9FrontY = FrontCentreY - ya;
}

// The arc of the circle (CentreX, cy, r) counterclockwise from the direction
// of (x1, y1) to that of (x2, y2).
void SphereArc(double cy, double r, double x1, double y1, double x2, double y2) {
    d.Arc({CentreX, cy}, r, r, {x1, y1}, {x2, y2});
}
// A hollow point mark in ThinPen(Red) at a design point.
void HollowMark(double x, double y) {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({Pt{x, y}}, 3);
}
// The numbers of the points, upright, in black.
void CutOutNumbers(std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, labels);
}
FreeLabel NumberAt(double x, double y, const char* text) { return {{x, y}, 0, 0, text}; }

void OutlineArcs() {
    SphereArc(PlanCentreY, RadiusOfSphere, ProfileRightX, OutlineAtProfileTopY, ProfileLeftX, OutlineAtProfileTopY);
    SphereArc(PlanCentreY, RadiusOfSphere, ProfileLeftX, OutlineAtProfileBottomY, ProfileRightX,
              OutlineAtProfileBottomY);
    SphereArc(PlanCentreY, RadiusOfSphere, OutlineAtFrontalLeftX, FrontalPlaneTopY, OutlineAtFrontalLeftX,
              FrontalPlaneBottomY);
    SphereArc(PlanCentreY, RadiusOfSphere, OutlineAtFrontalRightX, FrontalPlaneBottomY, OutlineAtFrontalRightX,
              FrontalPlaneTopY);
}

void HorizontalView() {
    Select(ThickPen(DarkBlue));
    OutlineArcs();
    d.Line(Pt{ProfileLeftX, OutlineAtProfileTopY}, Pt{ProfileLeftX, OutlineAtProfileBottomY});
    d.Line(Pt{ProfileRightX, OutlineAtProfileTopY}, Pt{ProfileRightX, OutlineAtProfileBottomY});
    d.Line(Pt{OutlineAtFrontalLeftX, FrontalPlaneTopY}, Pt{R1AtFrontalLeftX, FrontalPlaneTopY});
    d.Line(Pt{OutlineAtFrontalRightX, FrontalPlaneTopY}, Pt{R1AtFrontalRightX, FrontalPlaneTopY});
    d.Line(Pt{OutlineAtFrontalLeftX, FrontalPlaneBottomY}, Pt{R1AtFrontalLeftX, FrontalPlaneBottomY});
    d.Line(Pt{OutlineAtFrontalRightX, FrontalPlaneBottomY}, Pt{R1AtFrontalRightX, FrontalPlaneBottomY});
    SphereArc(PlanCentreY, R1, ProfileLeftX, R1AtProfileTopY, ProfileLeftX, R1AtProfileBottomY);
    SphereArc(PlanCentreY, R1, ProfileRightX, R1AtProfileBottomY, ProfileRightX, R1AtProfileTopY);
    SphereArc(PlanCentreY, R2, ProfileLeftX, R2AtProfileTopY, Point6LeftX, R1AtProfileTopY);
    SphereArc(PlanCentreY, R2, Point6LeftX, R1AtProfileBottomY, ProfileLeftX, R2AtProfileBottomY);
    SphereArc(PlanCentreY, R2, ProfileRightX, R2AtProfileBottomY, Point6RightX, R1AtProfileBottomY);
    SphereArc(PlanCentreY, R2, Point6RightX, R1AtProfileTopY, ProfileRightX, R2AtProfileTopY);
    d.Line(Pt{ProfileLeftX, R1AtProfileTopY}, Pt{Point6LeftX, R1AtProfileTopY});
    d.Line(Pt{ProfileRightX, R1AtProfileTopY}, Pt{Point6RightX, R1AtProfileTopY});
    d.Line(Pt{ProfileLeftX, R1AtProfileBottomY}, Pt{Point6LeftX, R1AtProfileBottomY});
    d.Line(Pt{ProfileRightX, R1AtProfileBottomY}, Pt{Point6RightX, R1AtProfileBottomY});
}

void CentreLinesAt(double cy) {
    Select(CentrePen);
    d.Line(Pt{CentreX - RadiusOfSphere - 10, cy}, Pt{CentreX + RadiusOfSphere + 10, cy});
    d.Line(Pt{CentreX, cy - RadiusOfSphere - 5}, Pt{CentreX, cy + RadiusOfSphere + 5});
}

void LinkLine(double x, double y1, double y2) {
    Select(ThickPen(Green));
    d.Line(Pt{x, y1}, Pt{x, y2});
}

}  // namespace

namespace {

void GivenHorizontalView() {
    SetCaption("    8.17  Построить фронтальную проекцию сферы с вырезами");
    ComputeCutOuts();
    Select(ColorBrush(White));
    HorizontalView();
    CentreLinesAt(PlanCentreY);
    Text8_17Page1();
}

void FrontalOutline() {
    Select(ThinPen(Red));
    d.EllipseOutline({CentreX, FrontCentreY}, RadiusOfSphere, RadiusOfSphere);
    d.EllipseOutline({CentreX, PlanCentreY}, RadiusOfSphere, RadiusOfSphere);
    CentreLinesAt(FrontCentreY);
    Select(ThickPen(DarkBlue));
    OutlineArcs();
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {NumberAt(203, 148, "O''"), NumberAt(203, 422, "O'")});
    Text8_17Page2();
}

void Points1And2() {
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

void Points3And4() {
    LinkLine(R1AtFrontalLeftX, FrontalPlaneTopY, UpperPlaneOfR1Y);
    LinkLine(OutlineAtFrontalLeftX, FrontalPlaneTopY, FrontCentreY);
    Select(ThickPen(DarkBlue));
    d.Line(Pt{CentreX - R1, UpperPlaneOfR1Y}, Pt{R1AtFrontalLeftX, UpperPlaneOfR1Y});
    SphereArc(FrontCentreY, RadiusOfFrontalSection, R1AtFrontalLeftX, UpperPlaneOfR1Y, OutlineAtFrontalLeftX,
              FrontCentreY);
    HollowMark(CentreX - R1, UpperPlaneOfR1Y);
    HollowMark(R1AtFrontalLeftX, FrontalPlaneTopY);
    HollowMark(R1AtFrontalLeftX, UpperPlaneOfR1Y);
    HollowMark(OutlineAtFrontalLeftX, FrontalPlaneTopY);
    HollowMark(OutlineAtFrontalLeftX, FrontCentreY);
    CutOutNumbers({NumberAt(R1AtFrontalLeftX + 5, UpperPlaneOfR1Y - 10, "3''"),
                   NumberAt(R1AtFrontalLeftX + 3, FrontalPlaneTopY + 2, "3'"),
                   NumberAt(OutlineAtFrontalLeftX + 5, FrontalPlaneTopY + 2, "4'"),
                   NumberAt(OutlineAtFrontalLeftX + 4, 148, "4''")});
}

void HorizontalPlaneArcs() {
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - RadiusOfSphere, FrontCentreY, CentreX - R1, LowerPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfFrontalSection, OutlineAtFrontalLeftX, FrontCentreY, R1AtFrontalLeftX,
              LowerPlaneOfR1Y);
    HollowMark(CentreX - RadiusOfSphere, FrontCentreY);
    HollowMark(OutlineAtFrontalLeftX, FrontCentreY);
    HollowMark(CentreX - R1, LowerPlaneOfR1Y);
    HollowMark(R1AtFrontalLeftX, LowerPlaneOfR1Y);
}

void Point5() {
    LinkLine(ProfileLeftX, OutlineAtProfileTopY, LowerPlaneOfR1Y);
    Select(ThickPen(DarkBlue));
    d.Line(Pt{R1AtFrontalLeftX, LowerPlaneOfR1Y}, Pt{ProfileLeftX, LowerPlaneOfR1Y});
    HollowMark(R1AtFrontalLeftX, LowerPlaneOfR1Y);
    HollowMark(ProfileLeftX, LowerPlaneOfR1Y);
    HollowMark(ProfileLeftX, R1AtProfileTopY);
    CutOutNumbers({NumberAt(173, LowerPlaneOfR1Y - 8, "5''"), NumberAt(173, R1AtProfileTopY - 8, "5'")});
}

void Point6() {
    LinkLine(Point6LeftX, R1AtProfileTopY, Points6And7FrontY);
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, RadiusOfArcThrough6, Point6LeftX, Points6And7FrontY, ProfileLeftX, LowerPlaneOfR1Y);
    HollowMark(Point6LeftX, R1AtProfileTopY);
    HollowMark(Point6LeftX, Points6And7FrontY);
    HollowMark(ProfileLeftX, LowerPlaneOfR1Y);
    CutOutNumbers({NumberAt(Point6LeftX - 4, Points6And7FrontY - 18, "6''"),
                   NumberAt(Point6LeftX - 4, R1AtProfileTopY + 3, "6'")});
}

void Point7() {
    LinkLine(ProfileLeftX, LowerPlaneOfR1Y, Points6And7FrontY);
    Select(ThickPen(DarkBlue));
    d.Line(Pt{Point6LeftX, Points6And7FrontY}, Pt{ProfileLeftX, Points6And7FrontY});
    HollowMark(ProfileLeftX, R2AtProfileTopY);
    HollowMark(Point6LeftX, Points6And7FrontY);
    HollowMark(ProfileLeftX, Points6And7FrontY);
    HollowMark(ProfileLeftX, LowerPlaneOfR1Y);
    CutOutNumbers({NumberAt(173, Points6And7FrontY - 8, "7''"), NumberAt(173, R2AtProfileTopY - 8, "7'")});
}

void Point8() {
    Select(ThickPen(DarkBlue));
    d.Line(Pt{ProfileLeftX, Points6And7FrontY}, Pt{ProfileLeftX, Points8And9FrontY});
    HollowMark(ProfileLeftX, Points8And9FrontY);
    HollowMark(ProfileLeftX, PlanCentreY);
    HollowMark(ProfileLeftX, Points6And7FrontY);
    CutOutNumbers({NumberAt(173, Points8And9FrontY + 2, "8''"), NumberAt(173, 422, "8'")});
}

void Point9() {
    Select(ThickPen(DarkBlue));
    SphereArc(FrontCentreY, RadiusOfSphere, ProfileRightX, Points8And9FrontY, ProfileLeftX, Points8And9FrontY);
    HollowMark(ProfileRightX, Points8And9FrontY);
    HollowMark(ProfileRightX, PlanCentreY);
    HollowMark(ProfileLeftX, Points8And9FrontY);
    CutOutNumbers({NumberAt(216, Points8And9FrontY + 2, "9''"), NumberAt(239, 422, "9'")});
}

void RightHalfBySymmetry() {
    Select(ThickPen(DarkBlue));
    d.Line(Pt{ProfileRightX, Points8And9FrontY}, Pt{ProfileRightX, Points6And7FrontY});
    d.Line(Pt{ProfileRightX, Points6And7FrontY}, Pt{Point6RightX, Points6And7FrontY});
    SphereArc(FrontCentreY, RadiusOfArcThrough6, ProfileRightX, LowerPlaneOfR1Y, Point6RightX, Points6And7FrontY);
    d.Line(Pt{R1AtFrontalRightX, LowerPlaneOfR1Y}, Pt{ProfileRightX, LowerPlaneOfR1Y});
    HollowMark(ProfileRightX, Points8And9FrontY);
}

void UpperCutOutRight() {
    Select(ThickPen(DarkBlue));
    d.Line(Pt{CentreX + R1, UpperPlaneOfR1Y}, Pt{R1AtFrontalRightX, UpperPlaneOfR1Y});
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX + R1, LowerPlaneOfR1Y, CentreX + R1, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfFrontalSection, R1AtFrontalRightX, LowerPlaneOfR1Y, R1AtFrontalRightX,
              UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, LowerPlaneOfR1Y, CentreX + R1, LowerPlaneOfR1Y);
    HollowMark(CentreX - R1, LowerPlaneOfR1Y);
}

void CleanViews() {
    ClearScreen();
    HorizontalView();
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, UpperPlaneOfR1Y, CentreX + R1, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfSphere, ProfileRightX, Points8And9FrontY, ProfileLeftX, Points8And9FrontY);
    d.Line(Pt{CentreX - R1, UpperPlaneOfR1Y}, Pt{R1AtFrontalLeftX, UpperPlaneOfR1Y});
    SphereArc(FrontCentreY, RadiusOfFrontalSection, R1AtFrontalLeftX, UpperPlaneOfR1Y, R1AtFrontalLeftX,
              LowerPlaneOfR1Y);
    d.Line(Pt{R1AtFrontalLeftX, LowerPlaneOfR1Y}, Pt{ProfileLeftX, LowerPlaneOfR1Y});
    SphereArc(FrontCentreY, RadiusOfArcThrough6, Point6LeftX, Points6And7FrontY, ProfileLeftX, LowerPlaneOfR1Y);
    d.Path(
        {Pt{Point6LeftX, Points6And7FrontY}, Pt{ProfileLeftX, Points6And7FrontY}, Pt{ProfileLeftX, Points8And9FrontY}});
    d.Path({Pt{ProfileRightX, Points8And9FrontY}, Pt{ProfileRightX, Points6And7FrontY},
            Pt{Point6RightX, Points6And7FrontY}});
    SphereArc(FrontCentreY, RadiusOfArcThrough6, ProfileRightX, LowerPlaneOfR1Y, Point6RightX, Points6And7FrontY);
    d.Line(Pt{ProfileRightX, LowerPlaneOfR1Y}, Pt{R1AtFrontalRightX, LowerPlaneOfR1Y});
    d.Line(Pt{CentreX + R1, UpperPlaneOfR1Y}, Pt{R1AtFrontalRightX, UpperPlaneOfR1Y});
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX + R1, LowerPlaneOfR1Y, CentreX + R1, UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfFrontalSection, R1AtFrontalRightX, LowerPlaneOfR1Y, R1AtFrontalRightX,
              UpperPlaneOfR1Y);
    SphereArc(FrontCentreY, RadiusOfSphere, CentreX - R1, LowerPlaneOfR1Y, CentreX + R1, LowerPlaneOfR1Y);
    CentreLinesAt(PlanCentreY);
    CentreLinesAt(FrontCentreY);
    Text8_17Page1();
    Text8_17Page2();
}

const StepRoutine Steps[] = {
    GivenHorizontalView,
    FrontalOutline,
    Points1And2,
    Points3And4,
    HorizontalPlaneArcs,
    Point5,
    Point6,
    Point7,
    Point8,
    Point9,
    RightHalfBySymmetry,
    UpperCutOutRight,
    CleanViews,
};

}  // namespace

void Illustration8_17() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The body: 20.5 design units up to the scale 1.15, 21 above, 20 above 1.65.
constexpr Banded Body = SteppedHeight(20.5, 21, 21, 21, 20);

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
    {428, 130, "Секущие  поверхности  –  плоскости"},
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
    d.LineToRightEdge(Pt{424, 125});
}
