// Illustration 12.7: the outline of a sphere in oblique frontal dimetry as
// the envelope of its frontal sections.  The sphere is given at the right
// by its frontal view and its plan; ten frontal planes, one per press, cut
// it in circles drawn in both views and in the axonometry, whose centres
// slide along the image of the Y axis; the envelope is an ellipse of
// semi-axes R 0.5 5^0.5 and R.  Points are kept in device pixels.
#include "chapters/ch12/ch12_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

Pt AxesOrigin, OFront, OPlan, O, Point1, Point2, Point1Plan, Point2Plan;  // O'', O', O; 1, 2 and 1', 2'
double RadiusOfSphere, ViewsAxisX, SectionSpacing;
int Sections;             // the sections drawn so far
double NextSectionPlanY;  // the plan ordinate of the next section plane

void SetSectionModel() {
    AxesOrigin = {260 * ScaleX, 200 * ScaleY};
    RadiusOfSphere = 125 * ScaleY;
    ViewsAxisX = 515 * ScaleX + RadiusOfSphere;
    OFront = {ViewsAxisX, 280 * ScaleY - RadiusOfSphere - 17 * ScaleY};
    OPlan = {ViewsAxisX, 280 * ScaleY + RadiusOfSphere + 15 * ScaleY};
    O = {200 * ScaleX, 150 * ScaleY};
    const double d = RadiusOfSphere / std::sqrt(2.0) * 0.5;
    Point1 = {O.x - d, O.y - d};
    Point2 = {O.x + d, O.y + d};
    Point1Plan = {ViewsAxisX, OPlan.y - RadiusOfSphere};
    Point2Plan = {ViewsAxisX, OPlan.y + RadiusOfSphere};
}

void CentreLinesAbout(const Pt& centre) {
    DrawLine(centre.x - RadiusOfSphere - 10 * ScaleX, centre.y, centre.x + RadiusOfSphere + 10 * ScaleX, centre.y);
    DrawLine(centre.x, centre.y - RadiusOfSphere - 10 * ScaleY, centre.x, centre.y + RadiusOfSphere + 10 * ScaleY);
}

void Given() {
    SetCaption("    12.7  Способ  плоских  сечений");
    SetSectionModel();
    Select(ThinPen(Black));
    DrawLine(40 * ScaleX, 200 * ScaleY, AxesOrigin.x, AxesOrigin.y);
    DrawLine(AxesOrigin.x, AxesOrigin.y, 260 * ScaleX, 15 * ScaleY);
    DrawLine(AxesOrigin.x, AxesOrigin.y, AxesOrigin.x + 90 * ScaleX, AxesOrigin.y + 90 * ScaleY);
    Select(ThickPen(DarkBlue));
    EllipseOutline(OFront, RadiusOfSphere);
    EllipseOutline(OPlan, RadiusOfSphere);
    Select(AxisPen);
    CentreLinesAbout(OFront);
    CentreLinesAbout(OPlan);
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{OFront.x, OFront.y, 5, -19, "O''"}, {OPlan.x, OPlan.y, 5, 2, "O'"}});
    Text12_7Page1();
}

void DiameterOfSections() {
    Select(ThickPen(Red));
    Line(Point1Plan, Point2Plan);
    Line(Point1, Point2);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(OFront, 2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {Point1Plan, Point2Plan, OPlan, Point1, Point2, O}) Dot(p, 3);
    SectionSpacing = 2 * RadiusOfSphere / 11;
    Sections = 0;
    NextSectionPlanY = OPlan.y - RadiusOfSphere + SectionSpacing;
    SelectTextColour(BlackText);
    Labels(16, Times, Regular,
           {{Point1Plan.x, Point1Plan.y, 5, -18, "1'"},
            {Point2Plan.x, Point2Plan.y, 5, 3, "2'"},
            {Point2.x, Point2.y, 6, -15, "2"},
            {Point1.x, Point1.y, -12, -10, "1"}});
    Labels(21, Times, Italic, {{O.x, O.y, 5, -15, "O"}});
}

// One frontal section: its trace in the plan, its circle in the frontal
// view and in the axonometry.
void SectionCircles() {
    const double t = NextSectionPlanY - OPlan.y;
    const double r = ClampedRoot(RadiusOfSphere * RadiusOfSphere - t * t);
    const Pt sectionCentre = {O.x + 0.5 * t / std::sqrt(2.0), O.y + 0.5 * t / std::sqrt(2.0)};
    Select(ThinPen(Red));
    DrawLine(ViewsAxisX - r, NextSectionPlanY, ViewsAxisX + r, NextSectionPlanY);
    EllipseOutline(OFront, r);
    EllipseOutline(sectionCentre, r);
    Dot(sectionCentre, 2);
    Dot({ViewsAxisX, NextSectionPlanY}, 2);
    Sections++;
    NextSectionPlanY += SectionSpacing;
    if (Sections < 10) HoldStep();
}

void Outline() {
    Select(ThickPen(DarkBlue));
    DrawPointPath(EllipsePoints(O.x, O.y, std::sqrt(5.0) * RadiusOfSphere * 0.5, RadiusOfSphere, 1, 200));
    Text12_7Page2();
}

const TextLine Page1Blue[] = {
    {45, 290, "Очертание тел в аксонометрии в общем случае"},
    {20, 310, "можно строить способом плоских сечений:"},
};
const TextLine Page1Black[] = {
    {20, 330, "1)  строят проекцию сечения на  аксонометричес-"},
    {25, 350, "кую  координатную  плоскость,"},
    {20, 370, "2)  получив требуемое количество  сечений,  про-"},
    {25, 390, "водят  огибающую."},
    {42, 410, "Построим,  например,  сферу  в  косоугольной"},
    {20, 430, "фронтальной  диметрии,  рассекая  её  фронталь-"},
    {20, 450, "ными  плоскостями  по  окружностям."},
};
const PageDescription Page1 = {.height = Body12,
                               .colour = BlackText,
                               .lines = Page1Black,
                               .heading = Page1Blue,
                               .headingColour = RGB(0, 0, 123)};
MORLIN_PAGE("12.7", Page1);
const TextLine Page2Lines[] = {
    {45, 475, "Видим,  что  очертание сферы в косоугольной"},
    {20, 495, "диметрии - эллипс.  Его  большая полуось парал-"},
    {20, 515, "лельна оси  Y  и равна"},
    {20, 535, "Малая полуось равна"},
};
const PageDescription Page2 = {Body12, BlackText, Page2Lines};
MORLIN_PAGE("12.7", Page2);

PageFont SectionBodyFont() { return {TwoLevelFontHeight(21, 20), Times, Regular}; }

const StepRoutine Steps[] = {Given, DiameterOfSections, SectionCircles, Outline};

}  // namespace

void Text12_7Page1() { PrintPage(Page1); }

// The two semi-axes in blue after their lines: R 0.5 5^0.5 with raised
// multiplication dots, and R; each line closes with a black full stop.
void Text12_7Page2() {
    if (!PrintPage(Page2)) return;
    const PageFont body = SectionBodyFont();
    const PageFont it = {ScaledFontHeight(22), Times, Italic};
    const PageFont small = {ScaledFontHeight(16), Times, Italic};
    const double lx = 20 * ScaleX;
    const char* formula = "R  0.5  5";
    SelectTextColour(BlueText);
    const double fx = PieceAfterText(body, lx, Page2Lines[2].text, "равна", it, formula, 514 * ScaleY, 4);
    PieceBetween(it, fx, formula, 1, it, ".", 510 * ScaleY);
    PieceBetween(it, fx, formula, 6, it, ".", 510 * ScaleY);
    const double ex = PieceAfterText(it, fx, formula, "5", small, "0.5", 513 * ScaleY, 1);
    const double rx = PieceAfterText(body, lx, Page2Lines[3].text, "равна", it, "R", 534 * ScaleY, 4);
    SelectTextColour(BlackText);
    PieceAfterText(small, ex, "0.5", "5", body, ".", 515 * ScaleY, -0.5);
    PieceAfterText(it, rx, "R", "R", body, ".", 535 * ScaleY, 0.5);
}

void Illustration12_7() { RunStep(Steps); }
