// Illustration 6.13: the point N of line m equidistant from points A and B.
// The points equidistant from A and B form the plane Σ through the midpoint
// C of AB perpendicular to it, given here by its frontal f and horizontal h
// through C.  The frontally projecting plane through m cuts f in 1 and h in
// 2, and the line 1'2' meets m' in N'.
#include "chapters/ch06/ch06.h"

namespace {


// The construction in design units, drawn through one Drawing.
const View Views(DesignUnits);

Pt M0Front, M1Front, M0Plan, M1Plan, AFront, APlan, BFront, BPlan, CFront, CPlan, FFrontEnd, HPlanEnd, P1Front, P1Plan,
    P2Front, P2Plan, NPlan, NFront;

const TextLine Page1Lines[] = {
    {525, 20, "Найти точку прямой, равноудалён-"},
    {460, 40, "ную от двух данных точек."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {490, 80, "Множество  точек,  равноудалённых"},
    {460, 100, "от  точек  A  и  B,  есть  плоскость,  про-"},
    {460, 120, "ходящая  через  середину  отрезка  AB"},
    {460, 140, "перпендикулярно  к  нему."},
    {490, 160, "Точка  пересечения  прямой  m  с  этой"},
    {460, 180, "плоскостью  и  есть  точка  прямой,"},
    {460, 200, "равноудалённая  от  точек  A  и  B."},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
constexpr Banded Body = TwoLevelHeightScaledFrom(20.5, 21, 19.5);
const TextLine Page1Heading[] = {{460, 20, "Задача:"}};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {460, 65, ThinPen(DarkBlue)}};
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("6.13", Page1);
MORLIN_PAGE("6.13", Page2);

void GivenLineMAndPoints() {
    Select(ThickPen(DarkBlue));
    Views.Line(M0Front, M1Front);
    Views.Line(M0Plan, M1Plan);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Views.Dots({AFront, APlan, BFront, BPlan}, 3);
}
void LabelsOfABM() {
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic,
                 {{AFront, -6, -22, "A''"},
                  {APlan, -21, -12, "A'"},
                  {BFront, 8, -10, "B''"},
                  {BPlan, -5, 3, "B'"},
                  {M0Front, 10, -35, "m''"},
                  {M0Plan, 10, -37, "m'"}});
}
void NLabelH() { Views.Labels(19, Times, Italic, {{NPlan, -24, -14, "N'"}}); }
void NLabelF() { Views.Labels(19, Times, Italic, {{NFront, -20, -17, "N''"}}); }

}  // namespace

void Text6_13Page1() { PrintPage(Page1); }
void Text6_13Page2() { PrintPage(Page2); }

namespace {

void GivenLineAndPoints() {
    SetCaption("   6.13  Равноудалённая  точка  прямой  относительно  двух  точек");
    const double base = 250;
    M0Front = {60, base - 25};
    M1Front = {310, base - 170};
    AFront = {160, base - 215};
    BFront = {230, base - 25};
    M0Plan = {60, base + 235};
    M1Plan = {310, base + 45};
    APlan = {160, base + 110};
    BPlan = {230, base + 255};
    GivenLineMAndPoints();
    LabelsOfABM();
    Text6_13Page1();
}

void Method() { Text6_13Page2(); }

void MidpointOfAB() {
    CFront = PointAt(AFront, BFront, 0.5);
    CPlan = PointAt(APlan, BPlan, 0.5);
    Views.Line(ThickPen(Purple), AFront, BFront);
    Views.Line(ThickPen(Purple), APlan, BPlan);
    Select(ThinPen(DarkBlue));
    Views.Dots({AFront, APlan, BFront, BPlan}, 3);
    Views.Dots(ThinPen(Purple), ColorBrush(White), {CFront}, 3);
    Views.Dots({CPlan}, 3);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{CFront, -28, -12, "C''"}, {CPlan, -21, 2, "C'"}});
}

void LinesOfTheMidPlane() {
    const double slopeABFront = Slope(AFront, BFront), slopeABPlan = Slope(APlan, BPlan);
    FFrontEnd = {CFront.x + 130, CFront.y - 130 / slopeABFront};
    HPlanEnd = {CPlan.x + 150, CPlan.y - 150 / slopeABPlan};
    Views.Line(ThickPen(Teal), CFront, FFrontEnd);
    Views.Line(ThickPen(Teal), CPlan, Pt{FFrontEnd.x, CPlan.y});
    Views.Line(ThickPen(Olive), CFront, Pt{HPlanEnd.x, CFront.y});
    Views.Line(ThickPen(Olive), CPlan, HPlanEnd);
}

void PointsInFront() {
    const double slopeABFront = Slope(AFront, BFront), slopeABPlan = Slope(APlan, BPlan);
    const double slopeMFront = Slope(M0Front, M1Front);
    P1Front = Meet(M0Front, slopeMFront, CFront, -1 / slopeABFront);
    P1Plan = {P1Front.x, CPlan.y};
    P2Front = Meet(M0Front, slopeMFront, CFront, 0);
    P2Plan = {P2Front.x, CPlan.y - (P2Front.x - CPlan.x) / slopeABPlan};
    Views.Dots(ThinPen(Red), ColorBrush(White), {P1Front}, 3);
    Views.Dots({P2Front}, 3);
    SelectTextColour(BlackText);
    Views.Labels(16, Times, Regular, {{P1Front, 5, 2, "1''"}, {P2Front, 5, 2, "2''"}});
}

void PointsInPlan() {
    Views.Line(LinkPen, P1Front, P1Plan);
    Views.Line(LinkPen, P2Front, P2Plan);
    Select(ThinPen(Red));
    Views.Dots({P1Front, P2Front, P1Plan, P2Plan}, 3);
    SelectTextColour(BlackText);
    Views.Labels(16, Times, Regular, {{P1Plan, 5, -18, "1'"}, {P2Plan, 5, -22, "2'"}});
}

void NInPlan() {
    NPlan = Meet(M0Plan, Slope(M0Plan, M1Plan), P1Plan, Slope(P1Plan, P2Plan));
    NFront = {NPlan.x, M0Front.y + (NPlan.x - M0Front.x) * Slope(M0Front, M1Front)};
    Views.Line(ThickPen(Red), P1Plan, NPlan);
    Select(ThinPen(Red));
    Views.Dots({P1Plan}, 3);
    Views.Dots({P2Plan}, 3);
    Select(ThinPen(DarkBlue));
    Views.Dots({NPlan}, 3);
    SelectTextColour(BlackText);
    NLabelH();
}

void NInFront() {
    Views.Line(LinkPen, NFront, NPlan);
    Select(ThinPen(DarkBlue));
    Views.Dots({NPlan}, 3);
    Views.Dots({NFront}, 3);
    SelectTextColour(BlackText);
    NLabelF();
}

void Answer() {
    ClearScreen();
    GivenLineMAndPoints();
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {NPlan}, 3);
    Views.Dots({NFront}, 3);
    LabelsOfABM();
    NLabelH();
    NLabelF();
    Text6_13Page1();
    Text6_13Page2();
}

const StepRoutine Steps[] = {
    GivenLineAndPoints, Method, MidpointOfAB, LinesOfTheMidPlane, PointsInFront, PointsInPlan, NInPlan,
    NInFront,           Answer};

}  // namespace

void Illustration6_13() { RunStep(Steps); }
