// Illustration 12.7: the outline of a sphere in oblique frontal dimetry as
// the envelope of its frontal sections.  The sphere is given at the right
// by its frontal view and its plan; ten frontal planes, one per press, cut
// it in circles drawn in both views and in the axonometry, whose centres
// slide along the image of the Y axis; the envelope is an ellipse of
// semi-axes R 0.5 5^0.5 and R.  Design units.
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// ---------------------------------------------------------------- givens
// The sphere's radius, the x of the views' common upright and the spacing
// of the section planes; ten sections are drawn.
constexpr double RadiusOfSphere = 125, ViewsAxisX = 515 + RadiusOfSphere, SectionSpacing = 2 * RadiusOfSphere / 11;
constexpr int SectionCount = 10;
// The axonometric axes from their origin: x to the left edge's XAxisEndX, z
// up to ZAxisEndY, y at 45 degrees YAxisRun across and down.
constexpr Pt AxesOriginAt = {260, 200};
constexpr double XAxisEndX = 40, ZAxisEndY = 15, YAxisRun = 90;
// The frontal view's centre O'' above and the plan's O' below the height
// ViewsDivide, clear of it by FrontGap and PlanGap; the axonometry's
// centre O.
constexpr double ViewsDivide = 280, FrontGap = 17, PlanGap = 15;
constexpr Pt OAt = {200, 150};
// The centre lines run CentreLineOverhang past the sphere's outline.
constexpr double CentreLineOverhang = 10;

// ---------------------------------------------------------- construction
// The axes' origin; the sphere's centre in the frontal view (O''), in the
// plan (O') and in the axonometry (O); the ends 1, 2 of the diameter the
// sections' centres run along, in the axonometry and in the plan (1', 2').
enum : int { AxesOrigin, OFront, OPlan, O, Point1, Point2, Point1Plan, Point2Plan, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

void Construct() {
    d.Set(AxesOrigin, AxesOriginAt);
    d.Set(OFront, ViewsAxisX, ViewsDivide - RadiusOfSphere - FrontGap);
    d.Set(OPlan, ViewsAxisX, ViewsDivide + RadiusOfSphere + PlanGap);
    d.Set(O, OAt);
    // The diameter along the y axis, drawn at half its length.
    const double half = RadiusOfSphere / std::sqrt(2.0) * 0.5;
    d.Set(Point1, d.Stored(O) - Pt{half, half});
    d.Set(Point2, d.Stored(O) + Pt{half, half});
    d.Set(Point1Plan, ViewsAxisX, P[OPlan].y - RadiusOfSphere);
    d.Set(Point2Plan, ViewsAxisX, P[OPlan].y + RadiusOfSphere);
}

// The plan ordinate of section plane k (from 0): a spacing past 1', each
// next a spacing further, added on plane by plane.
double SectionPlanY(int k) {
    double y = P[OPlan].y - RadiusOfSphere + SectionSpacing;
    for (int i = 0; i < k; ++i) y += SectionSpacing;
    return y;
}

// What the presses change: the section the next press draws.
struct State {
    int section = 0;
};
State Presses;

// ----------------------------------------------------------------- steps
// The centre lines through a centre, past the sphere's outline.
void CentreLinesAbout(int centre) {
    const Pt c = d.Stored(centre), across{RadiusOfSphere + CentreLineOverhang, 0},
             down{0, RadiusOfSphere + CentreLineOverhang};
    d.Line(c - across, c + across);
    d.Line(c - down, c + down);
}

void Given() {
    SetCaption("    12.7  Способ  плоских  сечений");
    Construct();
    Select(ThinPen(Black));
    d.Line(Pt{XAxisEndX, AxesOriginAt.y}, d.Stored(AxesOrigin));
    d.Line(d.Stored(AxesOrigin), Pt{AxesOriginAt.x, ZAxisEndY});
    d.Line(d.Stored(AxesOrigin), d.Stored(AxesOrigin) + Pt{YAxisRun, YAxisRun});
    Select(ThickPen(DarkBlue));
    d.Circle(d.Stored(OFront), RadiusOfSphere);
    d.Circle(d.Stored(OPlan), RadiusOfSphere);
    Select(AxisPen);
    CentreLinesAbout(OFront);
    CentreLinesAbout(OPlan);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{OFront, 5, -19, "O''"}, {OPlan, 5, 2, "O'"}});
    Text12_7Page1();
}

void DiameterOfSections() {
    Select(ThickPen(Red));
    d.Line(Point1Plan, Point2Plan);
    d.Line(Point1, Point2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {OFront}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1Plan, Point2Plan, OPlan, Point1, Point2, O}, 3);
    Presses.section = 0;
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular,
             {{Point1Plan, 5, -18, "1'"}, {Point2Plan, 5, 3, "2'"}, {Point2, 6, -15, "2"}, {Point1, -12, -10, "1"}});
    d.Labels(21, Times, Italic, {{O, 5, -15, "O"}});
}

// One frontal section: its trace in the plan, its circle in the frontal
// view and in the axonometry, its centre slid along the y axis's image.
void SectionCircles() {
    const double planY = SectionPlanY(Presses.section);
    const double t = planY - P[OPlan].y;
    const double r = ClampedRoot(RadiusOfSphere * RadiusOfSphere - t * t);
    const double slide = 0.5 * t / std::sqrt(2.0);
    const Pt sectionCentre = d.Stored(O) + Pt{slide, slide}, onTrace{ViewsAxisX, planY};
    Select(ThinPen(Red));
    d.Line(onTrace - Pt{r, 0}, onTrace + Pt{r, 0});
    d.Circle(d.Stored(OFront), r);
    d.Circle(sectionCentre, r);
    d.Dots({sectionCentre, onTrace}, 2);
    Presses.section++;
    if (Presses.section < SectionCount) HoldStep();
}

// The envelope: the ellipse about O of semi-axes R 0.5 5^0.5 (along the
// slope 1) and R, as 2 OutlineHalf + 1 points.
constexpr int OutlineHalf = 200;
void Outline() {
    std::array<Pt, 2 * OutlineHalf + 1> outline;
    EllipsePoints(P[O].x, P[O].y, std::sqrt(5.0) * RadiusOfSphere * 0.5, RadiusOfSphere, 1, OutlineHalf,
                  outline.data());
    Select(ThickPen(DarkBlue));
    d.PointPath(outline);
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
    {20, 495, "диметрии – эллипс.  Его  большая полуось парал-"},
};
// The two semi-axes in blue after their lines: R · 0.5 · 5 with the
// exponent 0.5 raised after the 5, the multiplication dots (blue, two units
// across, their centres at the factors' middle) three units from the
// factors on either side, and R; each line closes with a black full stop.
constexpr SetFont SemiAxis = {FixedHeight(22), Times, Italic};
constexpr SetFont Exponent = {FixedHeight(16), Times, Italic};
constexpr SetRun MultiplicationDot = InPen(ThinPen(Blue), SignRun(SignShape::Dot, 3, 2, 11, BlueText));
// clang-format off
const SetLine Page2SemiAxes[] = {
    {20, 515, BlackText, {{RunFont::Body, 0, "лельна оси  Y  и равна"},
                          {SemiAxis, 4, "R", -1, BlueText},
                          MultiplicationDot,
                          {SemiAxis, 3, "0.5", -1, BlueText},
                          MultiplicationDot,
                          {SemiAxis, 3, "5", -1, BlueText},
                          {Exponent, 1, "0.5", -2, BlueText},
                          {RunFont::Body, -0.5, "."}}},
    {20, 535, BlackText, {{RunFont::Body, 0, "Малая полуось равна"},
                          {SemiAxis, 4, "R", -1, BlueText},
                          {RunFont::Body, 0.5, "."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Body12, .colour = BlackText, .lines = Page2Lines, .setLines = Page2SemiAxes};
MORLIN_PAGE("12.7", Page2);

const StepRoutine Steps[] = {Given, DiameterOfSections, SectionCircles, Outline};

}  // namespace

void Text12_7Page1() { PrintPage(Page1); }

void Text12_7Page2() { PrintPage(Page2); }

void Illustration12_7() { RunStep(Steps); }
