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
// centre O, where it shows the sphere's centre.
constexpr double ViewsDivide = 280, FrontGap = 17, PlanGap = 15;
constexpr Pt OAt = {200, 150};
// The centre lines run CentreLineOverhang past the sphere's outline.
constexpr double CentreLineOverhang = 10;
// The pens by role: the axes, the sphere's outlines and its envelope, the
// sections and their diameter (thick where it is the line they slide along),
// the rims of the numbered points' dots.
constexpr Pen AxesPen = ThinPen(Black), OutlinePen = ThickPen(DarkBlue), SectionPen = ThinPen(Red);
constexpr Pen DiameterPen = ThickPen(Red), PointRimPen = ThinPen(DarkBlue);

// ---------------------------------------------------------- construction
// The sphere in space, seen in the plan (x, depth y) and the frontal view
// (x, height z): its centre and the ends 1 and 2 of the diameter along y
// that the sections' centres run along.  Its images in the axonometry, as
// the picture shows them (x, y): the centre O and the ends 1 and 2.
enum : int { Centre, End1, End2, ImageO, Image1, Image2, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View d(DesignUnits, P, Projection::Plan);  // the axonometry

// The oblique frontal dimetry keeps a frontal plane's figures and draws
// the depth along the y axis's image, at 45 degrees down to the right and
// at half its length: the image of a point of the sphere's frontal plane
// through its centre moved `depth` off the centre.
Pt ImageAtDepth(double depth) {
    const double slide = 0.5 * depth / std::sqrt(2.0);
    return OAt + Pt{slide, slide};
}

void Construct() {
    P[Centre] = {ViewsAxisX, ViewsDivide + RadiusOfSphere + PlanGap, ViewsDivide - RadiusOfSphere - FrontGap};
    P[End1] = P[Centre] - Pt3{0, RadiusOfSphere, 0};
    P[End2] = P[Centre] + Pt3{0, RadiusOfSphere, 0};
    d.Set(ImageO, OAt);
    d.Set(Image1, ImageAtDepth(P[End1].y - P[Centre].y));
    d.Set(Image2, ImageAtDepth(P[End2].y - P[Centre].y));
}

// The plan ordinate of section plane k (from 0): a spacing past 1', each
// next a spacing further, added on plane by plane.
double SectionPlanY(int k) {
    double y = P[End1].y + SectionSpacing;
    for (int i = 0; i < k; ++i) y += SectionSpacing;
    return y;
}

// ----------------------------------------------------------------- labels
const TableLabel FrontCentreName[] = {{Centre, 5, -19, "O''"}}, PlanCentreName[] = {{Centre, 5, 2, "O'"}};
const TableLabel PlanEndNames[] = {{End1, 5, -18, "1'"}, {End2, 5, 3, "2'"}};
const TableLabel ImageEndNames[] = {{Image2, 6, -15, "2"}, {Image1, -12, -10, "1"}};
const TableLabel ImageCentreName[] = {{ImageO, 5, -15, "O"}};

// ----------------------------------------------------------------- steps
// The centre lines through the sphere's centre in a view, past its outline.
void CentreLinesIn(const View& v) {
    const Pt c = v.Stored(Centre), across{RadiusOfSphere + CentreLineOverhang, 0},
             down{0, RadiusOfSphere + CentreLineOverhang};
    v.Line(c - across, c + across);
    v.Line(c - down, c + down);
}

void Given() {
    SetCaption("    12.7  Способ  плоских  сечений");
    Construct();
    Select(AxesPen);
    d.Line(Pt{XAxisEndX, AxesOriginAt.y}, AxesOriginAt);
    d.Line(AxesOriginAt, Pt{AxesOriginAt.x, ZAxisEndY});
    d.Line(AxesOriginAt, AxesOriginAt + Pt{YAxisRun, YAxisRun});
    Select(OutlinePen);
    front.Circle(front.Stored(Centre), RadiusOfSphere);
    plan.Circle(plan.Stored(Centre), RadiusOfSphere);
    Select(AxisPen);
    CentreLinesIn(front);
    CentreLinesIn(plan);
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, FrontCentreName);
    plan.Labels(21, Times, Italic, PlanCentreName);
    Text12_7Page1();
}

void DiameterOfSections() {
    Select(DiameterPen);
    plan.Line(End1, End2);
    d.Line(Image1, Image2);
    front.Dots(SectionPen, ColorBrush(Red), {Centre}, 2);
    plan.Dots(PointRimPen, ColorBrush(White), {End1, End2, Centre}, 3);
    d.Dots(PointRimPen, ColorBrush(White), {Image1, Image2, ImageO}, 3);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, PlanEndNames);
    d.Labels(16, Times, Regular, ImageEndNames);
    d.Labels(21, Times, Italic, ImageCentreName);
}

// One frontal section a press (the StepRepeat()-th): its trace in the
// plan, its circle in the frontal view and in the axonometry, its centre
// slid along the y axis's image.
void SectionCircles() {
    const double planY = SectionPlanY(StepRepeat());
    const double t = planY - P[Centre].y;
    const double r = HalfChordAt(RadiusOfSphere, t);
    const Pt sectionCentre = ImageAtDepth(t), onTrace{ViewsAxisX, planY};
    Select(SectionPen);
    plan.Line(onTrace - Pt{r, 0}, onTrace + Pt{r, 0});
    front.Circle(front.Stored(Centre), r);
    d.Circle(sectionCentre, r);
    d.Dots({sectionCentre, onTrace}, 2);
}

// The envelope: the ellipse about O of semi-axes R 0.5 5^0.5 (along the
// slope 1) and R, as 2 OutlineHalf + 1 points.
constexpr int OutlineHalf = 200;
void Outline() {
    std::array<Pt, 2 * OutlineHalf + 1> outline;
    EllipsePoints(P[ImageO].x, P[ImageO].y, std::sqrt(5.0) * RadiusOfSphere * 0.5, RadiusOfSphere, 1, OutlineHalf,
                  outline.data());
    Select(OutlinePen);
    d.Path(outline);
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
                               .headingColour = DeepMidnightBlueText};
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

constexpr StepRoutine Opening[] = {Given, DiameterOfSections};
constexpr StepRoutine EachSection[] = {SectionCircles};
constexpr StepRoutine Closing[] = {Outline};
constexpr auto Steps = StepsWithRepeatedGroup<SectionCount>(Opening, EachSection, Closing);

}  // namespace

void Text12_7Page1() { PrintPage(Page1); }

void Text12_7Page2() { PrintPage(Page2); }

void Illustration12_7() { RunStep(Steps); }
