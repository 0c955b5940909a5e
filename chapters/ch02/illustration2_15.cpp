// Illustration 2.15: four points need not lie in one plane.  The lines AD
// and BC are skew (the link through the crossing of A'D' and B'C' meets
// A''D'' and B''C'' at different heights), so A, B, C, D are not coplanar;
// joined by AB, BD, DC, CA they bound a non-planar patch.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction in design units: the four points, and the crossing of
// A'D' and B'C' in the plan.  X is an entry's x in both views, Y its y in
// the plan, Z its y in the front view.
enum : int { Crossing, A, B, C, D, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis, and where it ends on the right.
constexpr double AxisY = 280, AxisRight = 380;

// The givens: the four points.
constexpr Pt3 GivenA = {90, 320, 180}, GivenB = {140, 480, 220}, GivenC = {220, 330, 40}, GivenD = {330, 500, 150};

// The points, and the crossing of A'D' and B'C' through which the link is
// drawn (its height in the front view that of C, the highest point).
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[D] = GivenD;
    plan.Set(Crossing, Meet(plan.Stored(A), plan.Slope(A, D), plan.Stored(B), plan.Slope(B, C)));
    P[Crossing].z = P[C].z;
}

constexpr Pen PointPen = ThinPen(DarkBlue);

// The open discs of A, B, C, D in both views.
void DrawMarks() {
    plan.Dots(PointPen, ColorBrush(White), {A, B, C, D});
    front.Dots(PointPen, ColorBrush(White), {A, B, C, D});
}

void LabelsABCD() {
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{A, -20, -12, "A'"}, {B, 2, 5, "B'"}, {C, 10, -10, "C'"}, {D, -10, 3, "D'"}});
    front.Labels(20, Times, Italic, {{A, -26, -12, "A''"}, {B, 7, -2, "B''"}, {C, 8, -14, "C''"}, {D, -10, 5, "D''"}});
}

// The closed polyline A-B-D-C-A through one view.
void DrawPatch(const View& view) { view.Path({A, B, D, C, A}); }

const TextLine Page1Lines[] = {
    {410, 20, "Через любые три  точки  пространства можно"},
    {388, 40, "провести плоскость, причём,  если они не лежат"},
    {388, 60, "на  одной  прямой,  эта  плоскость определяется"},
    {388, 80, "ими  однозначно."},
    {410, 100, "Однако  четыре  точки могут уже не лежать в"},
    {388, 120, "одной  плоскости.  Например,  можно  взять две"},
    {388, 140, "точки на одной прямой  и  две  точки  на другой"},
    {388, 160, "прямой,  которая  скрещивается  с первой."},
    {410, 190, "Проверим, лежат ли точки  A, B, C, D на рис."},
    {388, 210, "в  одной  плоскости."},
    {410, 230, "Для этого  проведём  прямые  AD  и  BC. Как"},
    {388, 250, "видно,  прямые  скрещиваются.  Если  бы точки"},
    {388, 270, "лежали в одной плоскости,  прямые  бы пересе-"},
    {388, 290, "кались,  а  не  скрещивались."},
};
const TextLine Page2Lines[] = {
    {410, 320, "Если соединить точки A,  B,  C,  D отрезками"},
    {388, 340, "AB, BD, DC, CA,  получим  неплоский четырёх-"},
    {388, 360, "угольный  отсек с прямолинейными границами."},
};

// The pages in black; page 1 in grey (variant 2) while page 2 is read.
const PageDescription Page1 = {.height = PageBody2,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.15", Page1);
const PageDescription Page1Grey = {.height = PageBody2,
                                   .colour = GreyText,
                                   .lines = Page1Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("2.15", Page1Grey);
const PageDescription Page2 = {.height = PageBody2,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.15", Page2);

}  // namespace

void Text2_15Page1(int variant) { PrintPage(variant == 1 ? Page1 : Page1Grey); }
void Text2_15Page2() { PrintPage(Page2); }

// The card: the surface's two views in the thick pen; the axis and the
// ruling lines in the thin pen.
void Card2_15() {
    static const CardStroke Sketch[] = {
        {'T', 'Q', 4, {609, 796, 631, 809, 704, 787, 663, 748}},
        {0, 'Q', 4, {609, 828, 631, 883, 704, 883, 663, 835}},
        {'t', 'L', 2, {540, 815, 765, 815}},
        {0, 'L', 2, {609, 796, 704, 787}},
        {0, 'L', 2, {631, 809, 663, 748}},
        {0, 'L', 2, {609, 828, 704, 883}},
        {0, 'L', 2, {631, 883, 663, 835}},
    };
    DrawCard(15, 535, 732, "2.15  Неплоский  отсек", 0, 0, nullptr, Sketch);
}

namespace {

void Given() {
    SetCaption("    2.15  Неплоский  отсек");
    SelectTextColour(BlackText);
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    DrawMarks();
    LabelsABCD();
    Text2_15Page1(1);
}

void LinesADAndBC() {
    plan.Line(LinePen, A, D);
    plan.Line(LinePen, B, C);
    front.Line(LinePen, A, D);
    front.Line(LinePen, B, C);
    DrawMarks();
}

// The link through the crossing of the plans, up through both front views.
void CompetingLink() { TwoViewLink(ThickLinkPen, plan, front, Crossing); }

void NonPlanarPatch() {
    ClearScreen();
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    Select(LinePen);
    DrawPatch(plan);
    DrawPatch(front);
    DrawMarks();
    LabelsABCD();
    Text2_15Page1(2);
    Text2_15Page2();
}

constexpr StepRoutine Drawn[] = {
    Given,
    LinesADAndBC,
    CompetingLink,
    NonPlanarPatch,
};
// The drawing stands for one press more.
constexpr auto Steps = StepsThenIdlePresses<1>(Drawn);

}  // namespace

void Illustration2_15() { RunStep(Steps); }
