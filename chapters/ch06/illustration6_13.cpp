// Illustration 6.13: the point N of line m equidistant from points A and B.
// The points equidistant from A and B form the plane Σ through the midpoint
// C of AB perpendicular to it, given here by its frontal f and horizontal h
// through C.  The frontally projecting plane through m cuts f in 1 and h in
// 2, and the line 1'2' meets m' in N'.
#include "chapters/ch06/ch06.h"

namespace {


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
constexpr HeightRule Body6_13 = TwoLevelHeightScaledFrom(20.5, 21, 19.5);
const TextLine Page1Heading[] = {{460, 20, "Задача:"}};
const PageDescription Page1 = {.height = Body6_13,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {460, 65, ThinPen(DarkBlue)}};
const PageDescription Page2 = {.height = Body6_13, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("6.13", Page1);
MORLIN_PAGE("6.13", Page2);

void GivenLineMAndPoints() {
    Select(ThickPen(DarkBlue));
    DrawLine(M0Front.x, M0Front.y, M1Front.x, M1Front.y);
    DrawLine(M0Plan.x, M0Plan.y, M1Plan.x, M1Plan.y);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    for (const Pt& p : {AFront, APlan, BFront, BPlan}) Dot(p, 3);
}
void LabelsOfABM() {
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {{AFront.x, AFront.y, -6, -22, "A''"},
            {APlan.x, APlan.y, -21, -12, "A'"},
            {BFront.x, BFront.y, 8, -10, "B''"},
            {BPlan.x, BPlan.y, -5, 3, "B'"},
            {M0Front.x, M0Front.y, 10, -35, "m''"},
            {M0Plan.x, M0Plan.y, 10, -37, "m'"}});
}
void NLabelH() { Labels(19, Italic, {LabelNear(NPlan, -24, -14, "N '")}); }
void NLabelF() { Labels(19, Italic, {LabelNear(NFront, -20, -17, "N ''")}); }

}  // namespace

void Text6_13Page1() { PrintPage(Page1); }
void Text6_13Page2() { PrintPage(Page2); }

namespace {

void GivenLineAndPoints() {
    SetCaption("   6.13  Равноудалённая  точка  прямой  относительно  двух  точек");
    const double base = 250 * ScaleY;
    M0Front = {60 * ScaleX, base - 25 * ScaleY};
    M1Front = {310 * ScaleX, base - 170 * ScaleY};
    AFront = {160 * ScaleX, base - 215 * ScaleY};
    BFront = {230 * ScaleX, base - 25 * ScaleY};
    M0Plan = {60 * ScaleX, base + 235 * ScaleY};
    M1Plan = {310 * ScaleX, base + 45 * ScaleY};
    APlan = {160 * ScaleX, base + 110 * ScaleY};
    BPlan = {230 * ScaleX, base + 255 * ScaleY};
    GivenLineMAndPoints();
    LabelsOfABM();
    Text6_13Page1();
}

void Method() { Text6_13Page2(); }

void MidpointOfAB() {
    CFront = PointAt(AFront, BFront, 0.5);
    CPlan = PointAt(APlan, BPlan, 0.5);
    Line(ThickPen(Purple), AFront, BFront);
    Line(ThickPen(Purple), APlan, BPlan);
    Select(ThinPen(DarkBlue));
    for (const Pt& p : {AFront, APlan, BFront, BPlan}) Dot(p, 3);
    Dots(ThinPen(Purple), ColorBrush(White), {CFront}, 3);
    Dot(CPlan, 3);
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{CFront.x, CFront.y, -28, -12, "C''"}, {CPlan.x, CPlan.y, -21, 2, "C'"}});
}

void LinesOfTheMidPlane() {
    const double slopeABFront = Slope(AFront, BFront), slopeABPlan = Slope(APlan, BPlan);
    FFrontEnd = {CFront.x + 130 * ScaleX, CFront.y - 130 * ScaleX / slopeABFront};
    HPlanEnd = {CPlan.x + 150 * ScaleX, CPlan.y - 150 * ScaleX / slopeABPlan};
    Line(ThickPen(Teal), CFront, FFrontEnd);
    Line(ThickPen(Teal), CPlan, {FFrontEnd.x, CPlan.y});
    Line(ThickPen(Olive), CFront, {HPlanEnd.x, CFront.y});
    Line(ThickPen(Olive), CPlan, HPlanEnd);
}

void PointsInFront() {
    const double slopeABFront = Slope(AFront, BFront), slopeABPlan = Slope(APlan, BPlan);
    const double slopeMFront = Slope(M0Front, M1Front);
    P1Front = Meet(M0Front, slopeMFront, CFront, -1 / slopeABFront);
    P1Plan = {P1Front.x, CPlan.y};
    P2Front = Meet(M0Front, slopeMFront, CFront, 0);
    P2Plan = {P2Front.x, CPlan.y - (P2Front.x - CPlan.x) / slopeABPlan};
    Dots(ThinPen(Red), ColorBrush(White), {P1Front}, 3);
    Dot(P2Front, 3);
    SelectTextColour(BlackText);
    Labels(16, Times, Regular, {{P1Front.x, P1Front.y, 5, 2, "1''"}, {P2Front.x, P2Front.y, 5, 2, "2''"}});
}

void PointsInPlan() {
    Line(LinkPen, P1Front, P1Plan);
    Line(LinkPen, P2Front, P2Plan);
    Select(ThinPen(Red));
    for (const Pt& p : {P1Front, P2Front, P1Plan, P2Plan}) Dot(p, 3);
    SelectTextColour(BlackText);
    Labels(16, Times, Regular, {{P1Plan.x, P1Plan.y, 5, -18, "1'"}, {P2Plan.x, P2Plan.y, 5, -22, "2'"}});
}

void NInPlan() {
    NPlan = Meet(M0Plan, Slope(M0Plan, M1Plan), P1Plan, Slope(P1Plan, P2Plan));
    NFront = {NPlan.x, M0Front.y + (NPlan.x - M0Front.x) * Slope(M0Front, M1Front)};
    Line(ThickPen(Red), P1Plan, NPlan);
    Select(ThinPen(Red));
    Dot(P1Plan, 3);
    Dot(P2Plan, 3);
    Select(ThinPen(DarkBlue));
    Dot(NPlan, 3);
    SelectTextColour(BlackText);
    NLabelH();
}

void NInFront() {
    Line(LinkPen, NFront, NPlan);
    Select(ThinPen(DarkBlue));
    Dot(NPlan, 3);
    Dot(NFront, 3);
    SelectTextColour(BlackText);
    NLabelF();
}

void Answer() {
    ClearScreen();
    GivenLineMAndPoints();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {NPlan}, 3);
    Dot(NFront, 3);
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
