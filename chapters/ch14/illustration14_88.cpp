// 14.88: the frontal projection of the segment NA perpendicular to a plane
// tangent to the cone Ф.  The tangent plane touches the cone along a
// generator k whose plan lies on N'A'; it is given by k, the horizontal h
// tangent to the base at the foot 1 of k and the frontal f through S, and
// N''A'' is perpendicular to f''.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units.
//   0, 1 the ends of the base in front (ty[0] the plan's centre line)
//   2 S   3 A   4 N   5 point 1   6, 7 the ends of h'   8 point 2
//   30 the foot of the perpendicular from N'' to f''
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

namespace {

double Radius;   // the cone's base
double PlanNA;   // N'A' through S'
double Generator;  // the cone's generator in the frontal view

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);


// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {470, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Найти  вторую  проекцию  от-", BlackText}}},
    {480, 30, BlackText, {{RunFont::Body, "резка"}, {RunFont::Italic, " NA", GivenBlue}, {RunFont::Body, ",  если"},
                          {RunFont::Italic, " NA", GivenBlue}, {RunFont::Body, " - перпендикуляр"}}},
    {480, 50, BlackText, {{RunFont::Body, "к  плоскости,  касательной  к  данно-"}}},
    {480, 70, BlackText, {{RunFont::Body, "му  конусу"}, {RunFont::Body, " Ф.", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(470, 97),
                               .flow = Page1Runs};
MORLIN_PAGE("14.88", Page1);

// Σ, ⊂ and ⊥ in the Symbol face, one unit higher.
const RunLine Page2Runs[] = {
    {500, 100, BlackText, {{RunFont::Body, "Если  прямая"}, {RunFont::Italic, " NA"},
                           {RunFont::Body, " перпендикуляр-"}}},
    {480, 120, BlackText, {{RunFont::Body, "на  касательной к конусу  плоскости,"}}},
    {480, 140, BlackText, {{RunFont::Body, "то эта плоскость касается  конуса  по"}}},
    {480, 160, BlackText, {{RunFont::Body, "образующей"}, {RunFont::Italic, " k"},
                           {RunFont::Body, ",  горизонтальная про-"}}},
    {480, 180, BlackText, {{RunFont::Body, "екция которой совпадает с"}, {RunFont::Italic, " N'A'."}}},
    {500, 200, BlackText, {{RunFont::Body, "Построим  касательную плоскость"}}},
    {480, 220, BlackText, {{RunFont::Symbol, "S ("}, {RunFont::Italic, "k ,  h"}, {RunFont::Symbol, ")"},
                           {RunFont::Body, ".  Проведём фронталь"}, {RunFont::Italic, " f"},
                           {RunFont::Symbol, " М S,"}}},
    {480, 240, BlackText, {{RunFont::Body, "тогда"}, {RunFont::Italic, " N''A''"}, {RunFont::Symbol, " ^"},
                           {RunFont::Italic, " f ''."}}},
};
const PageDescription Page2 = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs, .flowFonts = {22, 1}};
MORLIN_PAGE("14.88", Page2);

// ------------------------------------------------------------- figures

void Step0() {
    SetCaption("    14.88  Нормаль  к  конусу");
    OriginX = 50;
    OriginY = 220;
    const double u = 6.7;    // design units per unit of the construction
    Radius = 18 * u;
    tx[0] = OriginX;
    ty[0] = OriginY + Radius + 4 * u;
    tz[0] = OriginY;
    tx[1] = tx[0] + 2 * Radius;
    tz[1] = tz[0];
    tx[2] = tx[0] + Radius;
    ty[2] = ty[0];
    tz[2] = tz[0] - 1.5 * Radius;
    tx[3] = tx[2] + Radius + 2 * u;
    ty[3] = ty[0] + Radius + 8 * u;
    tx[4] = 0.56 * tx[2] + 0.44 * tx[3];
    ty[4] = 0.56 * ty[0] + 0.44 * ty[3];
    tz[4] = tz[0] - 0.95 * Radius;
    front.Path(EdgePen, {0, 1, 2, 0});
    plan.Circle(2, Radius);
    plan.Line(4, 3);
    Line(AxisPen, Dev(tx[2], tz[2] - 2), Dev(tx[2], ty[0] + Radius + 2));
    Line(Dev(tx[0] - 10, ty[0]), Dev(tx[1] + 10, ty[0]));
    plan.Line(MarkPen, 4, 2);
    plan.Dots(MarkPen, ColorBrush(14), {3, 4});
    front.Dots(MarkPen, ColorBrush(14), {4});
    plan.Dots(MarkPen, ColorBrush(14), {2});
    front.Dots(MarkPen, ColorBrush(14), {2});
    SelectTextColour(BlackText);
    front.Labels(20, 0, 3, {{4, 13, -8, "N''"}, {2, -7, -22, "S''"}});
    plan.Labels(20, 0, 3, {{4, -16, 4, "N'"}, {2, 7, -22, "S'"}, {3, 10, -12, "A'"}});
    front.Labels(20, 0, 0, {{0, 30, -97, "Ф''"}});
    Labels(20, 0, {{Sx(tx[0] + 30), Sy(ty[0] + Radius - 24), 0, 0, "Ф'"}});
    Text14_88Page1();
}

// The generator k: its plan lies on N'A' through S'.
void Step1() {
    PlanNA = (ty[3] - ty[0]) / (tx[3] - tx[2]);
    plan.Set(5, PointAlong(plan.Stored(2), PlanNA, Radius, LargerX));
    plan.Line(AuxPen, 2, 4);
    plan.Dots(MarkPen, ColorBrush(14), {2, 5, 4});
    plan.Labels(20, 0, 3, {{2, 20, 48, "k'"}});
    plan.Labels(16, 0, 0, {{5, -7, 6, "1'"}});
    Text14_88Page2();
}

// The horizontal h tangent to the base at 1'.
void Step2() {
    plan.Set(6, PointAlong(plan.Stored(5), -1 / PlanNA, 80, SmallerX));
    plan.Set(7, PointAlong(plan.Stored(5), -1 / PlanNA, 190, LargerX));
    RightAngleSign(CornersOnRoots(plan.At(5), -1 / PlanNA, PlanNA, 13, LargerX, LargerX, LargerX), Sy(2));
    plan.Line(AuxPen, 6, 7);
    plan.Dots(MarkPen, ColorBrush(14), {5});
    plan.Labels(20, 0, 3, {{7, -60, 50, "h'"}});
}

void Step3() {
    tz[5] = tz[0];
    Line(LinkPen, plan.At(5), front.At(5));
    front.Line(AuxPen, 2, 5);
    Line(front.At(5), Dev(tx[7], tz[0]));
    plan.Dots(MarkPen, ColorBrush(14), {5});
    front.Dots(MarkPen, ColorBrush(14), {5});
    Labels(20, 3, {{Sx(tx[7] - 5), Sy(tz[0] + 3), 0, 0, "h''"}, {front.X(2), front.Y(2), 25, 113, "k''"}});
    front.Labels(16, 0, 0, {{5, 7, 3, "1''"}});
}

// The frontal f through S, meeting h' in 2'.
void Step4() {
    tx[8] = IntersectLines(tx[5], ty[5], -1 / PlanNA, 0, ty[0], 0).x;
    ty[8] = ty[0];
    Line(AuxPen, plan.At(2), Dev(tx[7], ty[0]));
    plan.Dots(MarkPen, ColorBrush(14), {8, 2});
    Labels(20, 3, {{Sx(tx[5] + 10), Sy(ty[0] + 3), 0, 0, "f '"}});
    plan.Labels(16, 0, 0, {{8, -3, 3, "2'"}});
}

// f'': the label of N'' moves above the new stroke from N''.
void Step5() {
    const Pt n = front.At(4);
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(n.x + Sx(11)), Trunc(n.y + Sy(-8)), Trunc(n.x + Sx(33)), Trunc(n.y + Sy(12)));
    tz[8] = tz[0];
    Line(LinkPen, plan.At(8), front.At(8));
    front.Line(AuxPen, 2, 8);
    Line(SignPen, n, {n.x + Sx(50), n.y});
    plan.Dots(MarkPen, ColorBrush(14), {8});
    front.Dots(MarkPen, ColorBrush(14), {8, 4, 2});
    front.Labels(20, 0, 3, {{8, -20, -50, "f ''"}, {4, 32, -20, "N''"}});
    front.Labels(16, 0, 0, {{8, -2, -20, "2''"}});
}

// A'' on the perpendicular from N'' to f''.
void Step6() {
    Generator = (tz[2] - tz[0]) / (tx[2] - tx[8]);
    tz[3] = tz[4] - (tx[3] - tx[4]) / Generator;
    front.Meet(30, 2, Generator, 4, -1 / Generator);
    RightAngleSign(CornersOnRoots(front.At(30), -1 / Generator, Generator, 13, LargerX, SmallerX, SmallerX), Sy(2));
    Line(LinkPen, plan.At(3), front.At(3));
    front.Line(EdgePen, 4, 3);
    front.Dots(MarkPen, ColorBrush(14), {4, 3});
    plan.Dots(MarkPen, ColorBrush(14), {3});
    front.Labels(20, 0, 3, {{3, 10, -12, "A''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};

}  // namespace

const double& BaseRadius14_88 = Radius;

void Text14_88Page1() { PrintPage(Page1); }
void Text14_88Page2() { PrintPage(Page2); }

void Illustration14_88() { RunStep(Steps); }
