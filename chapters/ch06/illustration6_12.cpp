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
Pt KPlan, KFront, AFront, APlan, BFront, BaseCentreNewFront, X1Start, X1End, BaseEndNewFront1, BaseEndNewFront2,
    BaseEndPlan1, BaseEndPlan2, KNewFront, CentreLineEnd1, CentreLineEnd2, X1FootA, ANewFront, GeneratorFootNewFront,
    MPlanLeaderStart, B1Plan, B2Plan;
double MFrontEnd1X, MFrontEnd2X;

const TextLine Page1Lines[] = {
    {520, 20, "Найти горизонтальную проекцию"},
    {455, 40, "точки  B, если точка  A  одинаково удале-"},
    {455, 60, "на от поверхности конуса и от точки  B."},
    {475, 80, "Сколько  имеется  решений ?"},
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
const TextLine Page3Formula[] = {{503, 275, "X  ||  A' K'   =>   A'',  Ф''   =>   R"}};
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
    d.Line(Pt{KPlan.x, Axis}, Pt{KPlan.x, KPlan.y});
    d.PathTo(Pt{BaseCentreNewFront.x, BaseCentreNewFront.y});
    d.Line(Pt{BaseEndPlan1.x, BaseEndPlan1.y}, Pt{BaseEndNewFront1.x, BaseEndNewFront1.y});
    d.Line(Pt{BaseEndPlan2.x, BaseEndPlan2.y}, Pt{BaseEndNewFront2.x, BaseEndNewFront2.y});
}
void Heights(Pen pen) {
    Select(pen);
    d.Line(Pt{KFront.x, KFront.y}, Pt{KPlan.x, Axis});
    d.Line(Pt{BaseCentreNewFront.x, BaseCentreNewFront.y}, Pt{KNewFront.x, KNewFront.y});
}
void VerticalCentre() { d.Line(CentrePen, {KPlan.x, KFront.y - 8}, {KPlan.x, KPlan.y + RadiusOfBase + 15}); }
void ALinks(Pen dotted, Pen green) {
    Select(dotted);
    d.Line(Pt{APlan.x, Axis}, Pt{APlan.x, APlan.y});
    d.PathTo(Pt{X1FootA.x, X1FootA.y});
    d.Line(green, AFront, {AFront.x, Axis});
    d.Line(green, X1FootA, ANewFront);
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
    KPlan = {100 + RadiusOfBase, Axis + RadiusOfBase + 20};
    KFront = {KPlan.x, Axis - 205};
    AFront = {120, Axis - 85};
    APlan = {120, KPlan.y + RadiusOfBase + 15};
    BFront = {80, AFront.y - 40};
    d.Line(ThinPen(Black), {0, Axis}, {330, Axis});
    d.Line(CentrePen, {KPlan.x - RadiusOfBase - 15, KPlan.y}, {KPlan.x + RadiusOfBase + 15, KPlan.y});
    VerticalCentre();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, APlan, BFront});
    d.Dots({KPlan}, 2);
    Select(ThickPen(DarkBlue));
    d.Line(Pt{KPlan.x - RadiusOfBase, Axis}, Pt{KPlan.x + RadiusOfBase, Axis});
    d.PathTo(Pt{KFront.x, KFront.y});
    d.PathTo(Pt{KPlan.x - RadiusOfBase, Axis});
    d.EllipseOutline({KPlan.x, KPlan.y}, RadiusOfBase);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {{{AFront.x, AFront.y}, -4, -22, "A''"},
              {{APlan.x, APlan.y}, -8, 6, "A'"},
              {{BFront.x, BFront.y}, 5, 2, "B''"},
              {{KPlan.x, KFront.y}, 10, -10, "K''"},
              {{KPlan.x, KPlan.y}, 10, -18, "K'"}});
    d.Labels(22, Times, Regular,
             {{{0, 0}, 10, 198, "X"},
              {{KPlan.x + RadiusOfBase, KFront.y}, -50, 60, "Ф''"},
              {{KPlan.x + RadiusOfBase, KPlan.y}, -20, -90, "Ф'"}});
    Text6_12Page1();
}

void Method() { Text6_12Page2(0); }

void LineAKInPlan() {
    SlopeAKPlan = Slope(APlan, KPlan);
    d.Line(ThickPen(Red), APlan, KPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {APlan});
    d.Dots({KPlan}, 2);
    Text6_12Page2(1);
    Text6_12Page3();
}

void NewAxis() {
    BaseCentreNewFront = LineCircleCrossing(KPlan, RadiusOfBase + 20, KPlan, -1 / SlopeAKPlan, true);
    X1Start = LineCircleCrossing(BaseCentreNewFront, 180, BaseCentreNewFront, SlopeAKPlan, false);
    X1End = LineCircleCrossing(BaseCentreNewFront, 135, BaseCentreNewFront, SlopeAKPlan, true);
    d.Line(ThinPen(Black), X1Start, X1End);
    SelectTextColour(BlackText);
    BarLabel(X1Start, {13, -7, "X"}, 21, Regular, 13, 27);
}

void ConeInNewFront() {
    BaseEndNewFront1 = LineCircleCrossing(BaseCentreNewFront, RadiusOfBase, BaseCentreNewFront, SlopeAKPlan, false);
    BaseEndNewFront2 = LineCircleCrossing(BaseCentreNewFront, RadiusOfBase, BaseCentreNewFront, SlopeAKPlan, true);
    BaseEndPlan1 = LineCircleCrossing(KPlan, RadiusOfBase, KPlan, SlopeAKPlan, false);
    BaseEndPlan2 = LineCircleCrossing(KPlan, RadiusOfBase, KPlan, SlopeAKPlan, true);
    KNewFront = LineCircleCrossing(BaseCentreNewFront, 205, BaseCentreNewFront, -1 / SlopeAKPlan, true);
    DottedLinks(DottedPen(Red));
    Heights(ThinPen(DarkGreen));
    Select(ThickPen(DarkBlue));
    d.Line(Pt{BaseEndNewFront1.x, BaseEndNewFront1.y}, Pt{BaseEndNewFront2.x, BaseEndNewFront2.y});
    d.PathTo(Pt{KNewFront.x, KNewFront.y});
    d.PathTo(Pt{BaseEndNewFront1.x, BaseEndNewFront1.y});
    SelectTextColour(BlackText);
    BarLabel(KNewFront, {12, 0, "K''"}, 20, Italic, 12, 35);
    BarLabel(KNewFront, {-70, -140, "Ф''"}, 22, Regular, -70, -48);
}

void ConeOutlineInNewFront() {
    CentreLineEnd1 = LineCircleCrossing(BaseCentreNewFront, 8, BaseCentreNewFront, -1 / SlopeAKPlan, false);
    CentreLineEnd2 = LineCircleCrossing(KNewFront, 8, KNewFront, -1 / SlopeAKPlan, true);
    DottedLinks(ThinPen(White));
    Heights(ThinPen(White));
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(KPlan, RadiusOfBase);
    VerticalCentre();
    d.Line(CentrePen, CentreLineEnd1, CentreLineEnd2);
}

void AInNewFront() {
    X1FootA = Meet(APlan, -1 / SlopeAKPlan, BaseCentreNewFront, SlopeAKPlan);
    ANewFront = LineCircleCrossing(X1FootA, 85, X1FootA, -1 / SlopeAKPlan, true);
    ALinks(DottedPen(Red), ThinPen(DarkGreen));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {ANewFront});
    SelectTextColour(BlackText);
    BarLabel(ANewFront, {10, -12, "A''"}, 20, Italic, 11, 30);
}

void LinksOfAWiped() {
    ALinks(ThinPen(White), ThinPen(White));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {ANewFront, AFront, APlan});
}

void DistanceToGenerator() {
    SlopeGeneratorNewFront = Slope(BaseEndNewFront1, KNewFront);
    GeneratorFootNewFront = Meet(ANewFront, -1 / SlopeGeneratorNewFront, KNewFront, SlopeGeneratorNewFront);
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
    d.Line(ThickPen(Red), ANewFront, GeneratorFootNewFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {ANewFront});
    Select(ColorBrush(White));
    d.Dots({GeneratorFootNewFront}, 2);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{GeneratorFootNewFront, -24, 18, "R"}});
    Text6_12Page4();
}

void CirclesOfRadiusR() {
    R = Distance(ANewFront, GeneratorFootNewFront);
    Select(ThickPen(Red));
    d.EllipseOutline(APlan, R);
    d.EllipseOutline(AFront, R);
}

void ParallelInFront() {
    MFrontEnd1X = LineCircleCrossing(AFront, R, BFront, 0, false).x;
    MFrontEnd2X = LineCircleCrossing(AFront, R, BFront, 0, true).x;
    d.Line(ThickPen(Red), {MFrontEnd1X, BFront.y}, {MFrontEnd2X, BFront.y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {BFront});
    Select(ThinPen(Black));
    d.Line(Pt{MFrontEnd1X + 55, BFront.y}, Pt{MFrontEnd1X + 25, BFront.y - 35});
    d.PathTo(Pt{MFrontEnd1X + 5, BFront.y - 35});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{{MFrontEnd1X, BFront.y}, 8, -55, "m''"}});
}

void ParallelInPlan() {
    RadiusOfParallelM = (MFrontEnd2X - MFrontEnd1X) / 2;
    const double dx = MFrontEnd1X + 45 - APlan.x;
    MPlanLeaderStart = {MFrontEnd1X + 45, APlan.y + ClampedRoot(RadiusOfParallelM * RadiusOfParallelM - dx * dx)};
    d.Line(ThinPen(DarkGreen), {MFrontEnd1X, BFront.y}, {MFrontEnd1X, APlan.y});
    Select(ThickPen(Red));
    d.EllipseOutline(APlan, RadiusOfParallelM);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {BFront});
    d.Line(Pt{MPlanLeaderStart.x, MPlanLeaderStart.y}, Pt{MPlanLeaderStart.x + 25, MPlanLeaderStart.y + 40});
    d.PathTo(Pt{MPlanLeaderStart.x + 42, MPlanLeaderStart.y + 40});
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {{MPlanLeaderStart, 28, 20, "m'"}});
}

void PointsOfB() {
    const double dx = BFront.x - APlan.x;
    const double delta = ClampedRoot(RadiusOfParallelM * RadiusOfParallelM - dx * dx);
    B1Plan = {BFront.x, APlan.y + delta};
    B2Plan = {BFront.x, APlan.y - delta};
    d.Line(ThinPen(DarkGreen), BFront, B1Plan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {B1Plan, BFront, B2Plan});
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{{BFront.x, B1Plan.y}, 5, -15, "B'"}, {{BFront.x, B2Plan.y}, 5, -7, "B'"}});
    d.Labels(16, Times, Regular, {{{BFront.x, B1Plan.y}, 16, -6, "1"}, {{BFront.x, B2Plan.y}, 16, 2, "2"}});
    Text6_12Page5();
}

const StepRoutine Steps[] = {
    GivenConeAndPoints, Method,        LineAKInPlan,        NewAxis,          ConeInNewFront,  ConeOutlineInNewFront,
    AInNewFront,        LinksOfAWiped, DistanceToGenerator, CirclesOfRadiusR, ParallelInFront, ParallelInPlan,
    PointsOfB,
};

}  // namespace

void Illustration6_12() { RunStep(Steps); }
