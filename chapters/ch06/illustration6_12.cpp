// Illustration 6.12: point A is as far from the surface of a right circular
// cone as from point B; given A and B'', find B'.  A change of the frontal
// plane, parallel to the cone's meridian plane through A, gives the distance
// R from A to the surface; B lies on the sphere S(A, R), and the parallel of
// that sphere through B'' gives B' (two solutions here).
#include "chapters/ch06/ch06.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include "kit/space.h"

namespace {

constexpr COLORREF SalmonText = 0x7878d2;  // (210, 120, 120)


// The drawing: its views' points in design units, drawn as free points.
const View d(DesignUnits);

double Axis, RadiusOfBase, SlopeAKPlan, SlopeGeneratorNewFront, R, RadiusOfParallelM;
// The cone's apex K (its plan the base's centre), the point A, the point B
// given by B'' and its two answers B1, B2 (B' found), seen through the plan
// and the front; the new system (axis X1 parallel to A'K') holds the views
// of A and K on the new frontal plane and the foot of A on X1.
enum { K, A, B, B1, B2, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
NewSystem<Count> System1;
const View &newFront = System1.view, &footOnX1 = System1.foot;
Pt BaseCentreNewFront, X1Start, X1End, BaseEndNewFront1, BaseEndNewFront2, BaseEndPlan1, BaseEndPlan2, CentreLineEnd1,
    CentreLineEnd2, GeneratorFootNewFront, MPlanLeaderStart;
double MFrontEnd1X, MFrontEnd2X;

const TextLine Page1Lines[] = {
    {520, 20, "Найти горизонтальную проекцию"},
    {455, 40, "точки  B, если точка  A  одинаково удале-"},
    {455, 60, "на от поверхности конуса и от точки  B."},
    {475, 80, "Сколько  имеется  решений?"},
};
const TextLine Page2Lines[] = {
    {535, 110, "Точка  B  лежит  на  поверхности"},
    {455, 133, "сферы  S(A, R)  с  центром  в  точке  A,"},
    {455, 156, "касающейся  поверхности  конуса  Ф."},
};
const TextLine Page3Lines[] = {
    {478, 182, "Заменой  фронтальной  плоскости"},
    {463, 203, "проекций  находим  расстояние  от"},
    {463, 226, "точки  A  до  поверхности  конуса  —"},
    {463, 249, "величину  R:"},
};
const TextLine Page3Formula[] = {{503, 275, "X  ||  A'K'   =>   A'',  Ф''   =>   R"}};
const TextLine Page4Lines[] = {
    {478, 304, "Строим  горизонтальную  и  фронталь-"},
    {463, 327, "ную  проекции  сферы  S(A, R),  затем"},
    {463, 350, "с  помощью  параллели  сферы,  прохо-"},
    {463, 373, "дящей  через  B'',  находим  B'."},
};
// B'' ∈ m'' => m' => B' ∈ m': the names and the element signs at their own
// places in the row (the Symbol face shows the sign for the letter О).
constexpr SetFont ElementSign = SetFont(FixedHeight(23), Symbol, Regular);
// clang-format off
const SetLine Page4Row[] = {
    {463, 508, 399, BlackText, {{RunFont::Body, 0, "B''"}, OwnX(533, ElementSign, 1, "О", -3),
                                OwnX(553, RunFont::Body, 1, "m''   =>   m'   =>   B'"),
                                OwnX(718, ElementSign, 1, "О", -3), OwnX(738, RunFont::Body, 1, "m'")}},
};
// clang-format on
const TextLine Page5Lines[] = {
    {490, 430, "В  зависимости  от  данных  задача"},
    {480, 450, "может  иметь  два  решения,  одно  или"},
    {490, 470, "ни  одного;  здесь  их  два."},
};

void PageRule() { d.LineToRightEdge(ThinPen(DarkBlue), Pt{455, 103}); }
// A label in Times of height h at its offset from p, with a bar along its
// top edge from barFrom to barTo design units across.
void BarLabel(Pt p, const PointLabel& label, double h, FontStyle style, double barFrom, double barTo) {
    d.Labels(h, Times, style, {{p, label.dx, label.dy, label.text}});
    d.LabelBar(p, barFrom, barTo, label.dy);
}
void DottedLinks(Pen pen) {
    Select(pen);
    d.Line(Pt{P[K].x, Axis}, plan.Stored(K));
    d.PathTo(Pt{BaseCentreNewFront.x, BaseCentreNewFront.y});
    d.Line(Pt{BaseEndPlan1.x, BaseEndPlan1.y}, Pt{BaseEndNewFront1.x, BaseEndNewFront1.y});
    d.Line(Pt{BaseEndPlan2.x, BaseEndPlan2.y}, Pt{BaseEndNewFront2.x, BaseEndNewFront2.y});
}
void Heights(Pen pen) {
    Select(pen);
    d.Line(front.Stored(K), Pt{P[K].x, Axis});
    d.Line(Pt{BaseCentreNewFront.x, BaseCentreNewFront.y}, newFront.Stored(K));
}
void VerticalCentre() { d.Line(CentrePen, {P[K].x, P[K].z - 8}, {P[K].x, P[K].y + RadiusOfBase + 15}); }
void ALinks(Pen dotted, Pen green) {
    Select(dotted);
    d.Line(Pt{P[A].x, Axis}, plan.Stored(A));
    d.PathTo(footOnX1.Stored(A));
    d.Line(green, front.Stored(A), {P[A].x, Axis});
    d.Line(green, footOnX1.Stored(A), newFront.Stored(A));
}

const TextLine Page1Heading[] = {{455, 20, "Задача:"}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("6.12", Page1);

// The solution: its heading in blue, its lines in black or, dimmed, in
// grey (the text colour black again afterwards).
const TextLine Page2Heading[] = {{455, 110, "Решение:"}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .heading = Page2Heading,
                               .headingColour = BlueText};
const PageDescription Page2Dimmed = {.height = PageBody,
                                     .colour = MidGreyText,
                                     .lines = Page2Lines,
                                     .colourAfter = BlackText,
                                     .heading = Page2Heading,
                                     .headingColour = BlueText};
MORLIN_PAGE("6.12", Page2);
MORLIN_PAGE("6.12", Page2Dimmed);
// The item and its formula, whose bars are measured (Text6_12Page3).
const TextLine Page3Number[] = {{455, 182, "1)"}};
const PageBlock Page3Rows[] = {{PageBody, BlackText, Page3Formula}};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .runs = Page3Rows,
                               .heading = Page3Number,
                               .headingColour = BlueText};
MORLIN_PAGE("6.12", Page3);

const PageDescription Page5 = {.height = PageBody, .colour = SalmonText, .lines = Page5Lines};
MORLIN_PAGE("6.12", Page5);

const TextLine Page4Number[] = {{455, 304, "2)"}};
// The item in black, its row of names and signs set after its lines.
const PageBlock Page4Item[] = {{.height = PageBody, .colour = BlackText, .lines = Page4Lines}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page4Number,
                               .runs = Page4Item,
                               .setLines = Page4Row};
MORLIN_PAGE("6.12", Page4);

}  // namespace

void Text6_12Page1() { PrintPage(Page1); }
// Each under the rule, which is drawn first.
void Text6_12Page2(int dimmed) {
    if (TextHidden) return;
    PageRule();
    PrintPage(dimmed == 0 ? Page2 : Page2Dimmed);
}
void Text6_12Page3() {
    if (TextHidden) return;
    PageRule();
    PrintPage(Page3);
    const TextLine& formula = Page3Formula[0];
    const char* f = formula.text;
    const double h = PageBody.Height();
    BarOverPageLetters(Page3, formula, h, 0, 1);
    BarOverPageLetters(Page3, formula, h, std::strstr(f, "A''") - f, 3);
    BarOverPageLetters(Page3, formula, h, std::strstr(f, "Ф''") - f, 4);
}
void Text6_12Page4() { PrintPage(Page4); }
// Prints in its own colour and leaves it.
void Text6_12Page5() { PrintPage(Page5); }

namespace {

void GivenConeAndPoints() {
    SetCaption("    6.12  Эквидистантная  точка");
    Axis = 220;
    RadiusOfBase = 90;
    P[K] = {100 + RadiusOfBase, Axis + RadiusOfBase + 20, Axis - 205};
    P[A] = {120, P[K].y + RadiusOfBase + 15, Axis - 85};
    P[B] = {80, 0, P[A].z - 40};  // B' is to be found
    d.Line(ThinPen(Black), {0, Axis}, {330, Axis});
    d.Line(CentrePen, {P[K].x - RadiusOfBase - 15, P[K].y}, {P[K].x + RadiusOfBase + 15, P[K].y});
    VerticalCentre();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(A), plan.Stored(A), front.Stored(B)});
    plan.Dots({K}, 2);
    Select(ThickPen(DarkBlue));
    d.Line(Pt{P[K].x - RadiusOfBase, Axis}, Pt{P[K].x + RadiusOfBase, Axis});
    d.PathTo(front.Stored(K));
    d.PathTo(Pt{P[K].x - RadiusOfBase, Axis});
    d.EllipseOutline(plan.Stored(K), RadiusOfBase);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {{front.Stored(A), -4, -22, "A''"},
              {plan.Stored(A), -8, 6, "A'"},
              {front.Stored(B), 5, 2, "B''"},
              {front.Stored(K), 10, -10, "K''"},
              {plan.Stored(K), 10, -18, "K'"}});
    d.Labels(22, Times, Regular,
             {{{0, 0}, 10, 198, "X"},
              {{P[K].x + RadiusOfBase, P[K].z}, -50, 60, "Ф''"},
              {{P[K].x + RadiusOfBase, P[K].y}, -20, -90, "Ф'"}});
    Text6_12Page1();
}

void Method() { Text6_12Page2(0); }

void LineAKInPlan() {
    SlopeAKPlan = Slope(plan.Stored(A), plan.Stored(K));
    plan.Line(ThickPen(Red), A, K);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    plan.Dots({K}, 2);
    Text6_12Page2(1);
    Text6_12Page3();
}

void NewAxis() {
    BaseCentreNewFront = LineCircleCrossing(plan.Stored(K), RadiusOfBase + 20, plan.Stored(K), -1 / SlopeAKPlan, true);
    X1Start = LineCircleCrossing(BaseCentreNewFront, 180, BaseCentreNewFront, SlopeAKPlan, false);
    X1End = LineCircleCrossing(BaseCentreNewFront, 135, BaseCentreNewFront, SlopeAKPlan, true);
    d.Line(ThinPen(Black), X1Start, X1End);
    SelectTextColour(BlackText);
    BarLabel(X1Start, {13, -7, "X"}, 21, Regular, 13, 27);
}

void ConeInNewFront() {
    BaseEndNewFront1 = LineCircleCrossing(BaseCentreNewFront, RadiusOfBase, BaseCentreNewFront, SlopeAKPlan, false);
    BaseEndNewFront2 = LineCircleCrossing(BaseCentreNewFront, RadiusOfBase, BaseCentreNewFront, SlopeAKPlan, true);
    BaseEndPlan1 = LineCircleCrossing(plan.Stored(K), RadiusOfBase, plan.Stored(K), SlopeAKPlan, false);
    BaseEndPlan2 = LineCircleCrossing(plan.Stored(K), RadiusOfBase, plan.Stored(K), SlopeAKPlan, true);
    newFront.Set(K, LineCircleCrossing(BaseCentreNewFront, 205, BaseCentreNewFront, -1 / SlopeAKPlan, true));
    DottedLinks(DottedPen(Red));
    Heights(ThinPen(DarkGreen));
    Select(ThickPen(DarkBlue));
    d.Line(Pt{BaseEndNewFront1.x, BaseEndNewFront1.y}, Pt{BaseEndNewFront2.x, BaseEndNewFront2.y});
    d.PathTo(newFront.Stored(K));
    d.PathTo(Pt{BaseEndNewFront1.x, BaseEndNewFront1.y});
    SelectTextColour(BlackText);
    BarLabel(newFront.Stored(K), {12, 0, "K''"}, 20, Italic, 12, 35);
    BarLabel(newFront.Stored(K), {-70, -140, "Ф''"}, 22, Regular, -70, -48);
}

void ConeOutlineInNewFront() {
    CentreLineEnd1 = LineCircleCrossing(BaseCentreNewFront, 8, BaseCentreNewFront, -1 / SlopeAKPlan, false);
    CentreLineEnd2 = LineCircleCrossing(newFront.Stored(K), 8, newFront.Stored(K), -1 / SlopeAKPlan, true);
    DottedLinks(ThinPen(White));
    Heights(ThinPen(White));
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(plan.Stored(K), RadiusOfBase);
    VerticalCentre();
    d.Line(CentrePen, CentreLineEnd1, CentreLineEnd2);
}

void AInNewFront() {
    footOnX1.Set(A, Meet(plan.Stored(A), -1 / SlopeAKPlan, BaseCentreNewFront, SlopeAKPlan));
    newFront.Set(A, LineCircleCrossing(footOnX1.Stored(A), 85, footOnX1.Stored(A), -1 / SlopeAKPlan, true));
    ALinks(DottedPen(Red), ThinPen(DarkGreen));
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    SelectTextColour(BlackText);
    BarLabel(newFront.Stored(A), {10, -12, "A''"}, 20, Italic, 11, 30);
}

void LinksOfAWiped() {
    ALinks(ThinPen(White), ThinPen(White));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {newFront.Stored(A), front.Stored(A), plan.Stored(A)});
}

void DistanceToGenerator() {
    SlopeGeneratorNewFront = Slope(BaseEndNewFront1, newFront.Stored(K));
    GeneratorFootNewFront = Meet(newFront.Stored(A), -1 / SlopeGeneratorNewFront, newFront.Stored(K),
                                 SlopeGeneratorNewFront);
    const double s = 13;
    const Pt w1 = LineCircleCrossing(GeneratorFootNewFront, s, GeneratorFootNewFront, -1 / SlopeGeneratorNewFront,
                                     false);
    const Pt w2 = LineCircleCrossing(GeneratorFootNewFront, s, GeneratorFootNewFront, SlopeGeneratorNewFront, true);
    const Pt w3 = LineCircleCrossing(w1, s, w1, SlopeGeneratorNewFront, true);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Line(Pt{w1.x, w1.y}, Pt{w3.x, w3.y});
    d.PathTo(Pt{w2.x, w2.y});
    d.Dots({PointAt(w1, w2, 0.5) + Pt{1, 0}}, 2);
    d.Line(ThickPen(Red), newFront.Stored(A), GeneratorFootNewFront);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    Select(ColorBrush(White));
    d.Dots({GeneratorFootNewFront}, 2);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{GeneratorFootNewFront, -24, 18, "R"}});
    Text6_12Page4();
}

void CirclesOfRadiusR() {
    R = Distance(newFront.Stored(A), GeneratorFootNewFront);
    Select(ThickPen(Red));
    d.EllipseOutline(plan.Stored(A), R);
    d.EllipseOutline(front.Stored(A), R);
}

void ParallelInFront() {
    MFrontEnd1X = LineCircleCrossing(front.Stored(A), R, front.Stored(B), 0, false).x;
    MFrontEnd2X = LineCircleCrossing(front.Stored(A), R, front.Stored(B), 0, true).x;
    d.Line(ThickPen(Red), {MFrontEnd1X, P[B].z}, {MFrontEnd2X, P[B].z});
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {B});
    Select(ThinPen(Black));
    d.Line(Pt{MFrontEnd1X + 55, P[B].z}, Pt{MFrontEnd1X + 25, P[B].z - 35});
    d.PathTo(Pt{MFrontEnd1X + 5, P[B].z - 35});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{{MFrontEnd1X, P[B].z}, 8, -55, "m''"}});
}

void ParallelInPlan() {
    RadiusOfParallelM = (MFrontEnd2X - MFrontEnd1X) / 2;
    const double dx = MFrontEnd1X + 45 - P[A].x;
    MPlanLeaderStart = {MFrontEnd1X + 45, P[A].y + ClampedRoot(RadiusOfParallelM * RadiusOfParallelM - dx * dx)};
    d.Line(ThinPen(DarkGreen), {MFrontEnd1X, P[B].z}, {MFrontEnd1X, P[A].y});
    Select(ThickPen(Red));
    d.EllipseOutline(plan.Stored(A), RadiusOfParallelM);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {B});
    d.Line(Pt{MPlanLeaderStart.x, MPlanLeaderStart.y}, Pt{MPlanLeaderStart.x + 25, MPlanLeaderStart.y + 40});
    d.PathTo(Pt{MPlanLeaderStart.x + 42, MPlanLeaderStart.y + 40});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{MPlanLeaderStart, 28, 20, "m'"}});
}

void PointsOfB() {
    const double dx = P[B].x - P[A].x;
    const double delta = ClampedRoot(RadiusOfParallelM * RadiusOfParallelM - dx * dx);
    P[B1] = {P[B].x, P[A].y + delta, P[B].z};
    P[B2] = {P[B].x, P[A].y - delta, P[B].z};
    d.Line(ThinPen(DarkGreen), front.Stored(B), plan.Stored(B1));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {plan.Stored(B1), front.Stored(B), plan.Stored(B2)});
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{plan.Stored(B1), 5, -15, "B'"}, {plan.Stored(B2), 5, -7, "B'"}});
    d.Labels(16, Times, Regular, {{plan.Stored(B1), 16, -6, "1"}, {plan.Stored(B2), 16, 2, "2"}});
    Text6_12Page5();
}

const StepRoutine Steps[] = {
    GivenConeAndPoints, Method,        LineAKInPlan,        NewAxis,          ConeInNewFront,  ConeOutlineInNewFront,
    AInNewFront,        LinksOfAWiped, DistanceToGenerator, CirclesOfRadiusR, ParallelInFront, ParallelInPlan,
    PointsOfB,
};

}  // namespace

void Illustration6_12() { RunStep(Steps); }
