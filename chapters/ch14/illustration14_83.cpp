// 14.83: the apex S of the pyramid SABC on the base ABC from the lengths of
// its lateral edges.  The base is brought into a level position (V1
// perpendicular to AB, then H2 parallel to the base), the faces SAB and SAC
// are developed into the base's plane, the turned apexes give S2, and S is
// carried back through V1 to the given views.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units; a point of V1 or H2 uses tx and ty.
//   0 A  1 B  2 C   5 A1 = B1   6, 7 the ends of x1   8 the foot of C's
//   link on x1   10 C1   11 the left end of x2   15, 16, 20 B2, A2, C2
//   21, 22 the turned apexes of SAB and SAC   40-43 the ends of the notches
//   23 S2   24 1'', the foot of the height in V1   25 S1   26 the foot of
//   S1's link on x1   30 S
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double PlanAB;         // A'B', to which V1 is perpendicular
double CFromAB;        // C1's distance from A1 = B1 in V1
double DepthA;         // A2 from x2
double DepthB;         // B2 from x2
double DepthC;         // C2 from x2
double SideA2C2;       // A2C2 on H2
double FootOffset;     // the foot 1 from A1B1 in V1
double BaseV1;         // A1C1, the base's edge view in V1
double TrueDistanceS;  // S1 from A1B1, the true distance of S from AB
double DepthS;         // S2 from x2
double HeightS;        // S1 above x1

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);


constexpr double AxisY = 220;
constexpr double X2Y = 520;        // the axis x2
constexpr double A2X = 585;        // A2, B2 and A1 = B1 carried to x2

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {455, 3, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Найти вершину пирамиды", BlackText},
                         {RunFont::Italic, " SABC"}}},
    {465, 23, BlackText, {{RunFont::Body, "при заданном  её основании"}, {RunFont::Italic, " ABC", GivenBlue},
                          {RunFont::Body, ",  если"}}},
    {465, 43, GivenBlue, {{RunFont::Italic, "| AS | ="}, {RunFont::Body, " 40"}, {RunFont::Italic, ",  | BS | ="},
                          {RunFont::Body, " 60"}, {RunFont::Italic, ",  | CS | ="}, {RunFont::Body, " 45."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(455, 68),
                               .flow = Page1Runs};
MORLIN_PAGE("14.83", Page1);

const RunLine Page2Runs[] = {
    {495, 70, BlackText, {{RunFont::Body, "Переведём  основание  пирамиды  в"}}},
    {465, 90, BlackText, {{RunFont::Body, "положение уровня, построим развёртку"}}},
    {465, 110, BlackText, {{RunFont::Body, "пирамиды  и,  найдя  проекцию  верши-"}}},
    {465, 130, BlackText, {{RunFont::Body, "ны,  вернёмся  к  исходным плоскостям"}}},
    {465, 150, BlackText, {{RunFont::Body, "проекций."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs};
MORLIN_PAGE("14.83", Page2);

// ------------------------------------------------------------- figures

void Step0() {
    SetCaption("    14.83  Найти  вершину  пирамиды");
    OriginX = 70;
    OriginY = AxisY;
    const double k = 4.0;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 65 * k;
    tz[0] = OriginY;
    tx[1] = tx[0] + 50 * k;
    ty[1] = ty[0] - 20 * k;
    tz[1] = AxisY;
    tx[2] = tx[0] + 35 * k;
    ty[2] = ty[0] + 8 * k;
    tz[2] = AxisY - 40 * k;
    front.Path(EdgePen, {0, 1, 2, 0});
    plan.Path({0, 1, 2, 0});
    for (int i : {0, 1, 2}) Line(LinkPen, plan.At(i), front.At(i));
    front.Dots(MarkPen, ColorBrush(14), {0, 1, 2});
    plan.Dots(MarkPen, ColorBrush(14), {0, 1, 2});
    SelectTextColour(BlackText);
    front.Labels(20, 0, 3, {{0, -20, -22, "A''"}, {1, 8, -12, "B''"}, {2, -5, -23, "C''"}});
    plan.Labels(20, 0, 3, {{0, -20, -12, "A'"}, {1, 5, 0, "B'"}, {2, -5, 3, "C'"}});
    Text14_83Page1();
}

// V1 perpendicular to AB: A and B fall into one point, the base a segment.
void Step1() {
    PlanAB = (ty[1] - ty[0]) / (tx[1] - tx[0]);
    tx[5] = tx[1] + 30;
    ty[5] = ty[0] + (tx[5] - tx[0]) * PlanAB;
    plan.Set(6, PointAlong(plan.Stored(5), -1 / PlanAB, 120, SmallerX));
    plan.Set(7, PointAlong(plan.Stored(5), -1 / PlanAB, 140, LargerX));
    plan.Meet(8, 5, -1 / PlanAB, 2, PlanAB);
    plan.Set(10, PointAlong(plan.Stored(8), PlanAB, AxisY - tz[2], LargerX));
    Line(SignPen, Dev(10, AxisY), front.At(0));
    plan.Line(6, 7);
    Select(LinkPen);
    plan.Line(1, 5);
    plan.Line(8, 2);
    Line(ThickPen(10), Dev(tx[2], AxisY), front.At(2));
    plan.Line(8, 10);
    plan.Line(EdgePen, 5, 10);
    front.Dots(MarkPen, ColorBrush(14), {0});
    plan.Dots(MarkPen, ColorBrush(14), {1, 5, 2});
    front.Dots(MarkPen, ColorBrush(14), {2});
    plan.Dots(MarkPen, ColorBrush(14), {10});
    const Pt a1 = plan.At(5);
    Path(SignPen, {a1, {a1.x + Sx(40), a1.y + Sy(40)}, {a1.x + Sx(98), a1.y + Sy(40)}});
    LabelBar(a1, 45, 64, 20);
    LabelBar(a1, 85, 104, 20);
    LabelBar(plan.At(10), -11, 7, 8);
    Labels(20, 0, {{Sx(15), Sy(223), 0, 0, "X"}, {plan.X(7), plan.Y(7), -10, 3, "X"}});
    plan.Labels(15, 0, 0, {{7, 3, 13, "1"}});
    plan.Labels(20, 0, 3, {{5, 45, 20, "A'' = B''"}, {10, -12, 8, "C''"}});
    Text14_83Page2();
}

// H2 parallel to the base: the base in true size.
void Step2() {
    plan.Set(11, 475, X2Y);
    CFromAB = std::hypot(tx[10] - tx[5], ty[10] - ty[5]);
    DepthA = std::hypot(tx[0] - tx[5], ty[0] - ty[5]);
    DepthB = std::hypot(tx[1] - tx[5], ty[1] - ty[5]);
    DepthC = std::hypot(tx[2] - tx[8], ty[2] - ty[8]);
    plan.Set(15, A2X, X2Y - DepthB);
    plan.Set(16, A2X, X2Y - DepthA);
    plan.Set(20, A2X + CFromAB, X2Y - DepthC);
    Line(SignPen, plan.At(11), {static_cast<double>(ScreenWidth), Sy(X2Y)});
    const Pt b1 = Dev(A2X, X2Y), c1 = Dev(A2X + CFromAB, X2Y);
    Line(ThickPen(3), b1, plan.At(15));
    Line(c1, plan.At(20));
    plan.Line(1, 5);
    plan.Line(2, 8);
    plan.Path(EdgePen, {15, 16, 20, 15});
    plan.Dots(MarkPen, ColorBrush(14), {1, 2, 5});
    Dots(MarkPen, ColorBrush(14), {b1, c1});
    plan.Dots(MarkPen, ColorBrush(14), {15, 20, 16});
    LabelBar(plan.At(15), 7, 23, 2);
    LabelBar(plan.At(20), 2, 18, -24);
    LabelBar(plan.At(16), -5, 11, -22);
    LabelBar(Dev(575 + CFromAB, 526), 0, 19, 0);
    LabelBar(Dev(560, 525), 0, 19, 0);
    LabelBar(Dev(600, 525), 0, 19, 0);
    plan.Labels(20, 0, 3, {{16, -5, -22, "A'"}, {15, 7, 2, "B'"}, {20, 2, -24, "C'"}});
    Labels(20, 3, {{Sx(575 + CFromAB), Sy(526), 0, 0, "C''"}, {Sx(560), Sy(525), 0, 0, "A'' = B''"}});
    plan.Labels(20, 0, 0, {{11, 5, 3, "X"}});
    plan.Labels(15, 0, 0, {{11, 19, 13, "2"}});
}

// The development: the faces SAB and SAC turned into the base's plane.
void Step3() {
    const double unit = 3.4;    // design units per unit of the edges' lengths
    const double edgeSA = 40 * unit, edgeSB = 60 * unit, edgeSC = 45 * unit;
    plan.Set(21, IntersectCircles(tx[16], ty[16], edgeSA, tx[15], ty[15], edgeSB).b);
    plan.Set(22, IntersectCircles(tx[16], ty[16], edgeSA, tx[20], ty[20], edgeSC).b);
    const Crossings common = IntersectCircles(tx[15], ty[15], edgeSB, tx[21], ty[21], 15);
    plan.Set(40, common.a);
    plan.Set(41, common.b);
    const Crossings common2 = IntersectCircles(tx[20], ty[20], edgeSC, tx[22], ty[22], 10);
    plan.Set(42, common2.a);
    plan.Set(43, common2.b);
    plan.Path(FacePen, {16, 21, 15});
    plan.Path({16, 22, 20});
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDevice(Dev(plan.Stored(16)), Sx(edgeSA), Sy(edgeSA)), Dev(plan.Stored(22)), Dev(plan.Stored(21)));
    Select(ThickPen(9));
    DrawArc(CurveBox::AboutDevice(Dev(plan.Stored(15)), Sx(edgeSB), Sy(edgeSB)), Dev(plan.Stored(41)), Dev(plan.Stored(40)));
    DrawArc(CurveBox::AboutDevice(Dev(plan.Stored(20)), Sx(edgeSC), Sy(edgeSC)), Dev(plan.Stored(43)), Dev(plan.Stored(42)));
    plan.Dots(MarkPen, ColorBrush(14), {15, 20, 16, 21, 22});
    plan.Labels(20, 0, 3, {{21, -4, -33, "S"}, {22, -24, -24, "S"}});
    plan.Labels(15, 0, 0, {{21, 6, -23, "0"}, {22, -14, -14, "0"}});
    plan.Labels(16, 0, 0, {{21, 40, -45, "40"}, {22, -70, -7, "40"}, {21, 56, 53, "60"}, {22, -2, 45, "45"}});
}

// S2: the turned apexes move on perpendiculars to A2B2 and to A2C2.
void Step4() {
    SideA2C2 = plan.Slope(20, 16);
    plan.Meet(23, 21, 0, 22, -1 / SideA2C2);
    plan.Meet(50, 16, SideA2C2, 22, -1 / SideA2C2);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    plan.Line(21, 23);
    plan.Line(22, 23);
    plan.Dot(23);
    RightAngleSign(CornersOnRoots(plan.At(50), -1 / SideA2C2, SideA2C2, 11, LargerX, LargerX, LargerX), Sy(2));
    Select(SignPen);
    Select(ColorBrush(0));
    RightAngleSign(CornersOnAxes({Sx(A2X), Sy(ty[21])}, 1, 1, 11, 5.5, 5.5), Sy(2), NoPen, NoBrush);
    plan.Dots(MarkPen, ColorBrush(14), {21, 22});
    LabelBar(plan.At(23), -20, -5, 5);
    plan.Labels(20, 0, 3, {{23, -20, 5, "S'"}});
}

// The foot 1 of the height in V1, as far from A1B1 as S2 from A2B2.
void Step5() {
    FootOffset = tx[23] - A2X;
    BaseV1 = plan.Slope(5, 10);
    plan.Set(24, PointAlong(plan.Stored(5), BaseV1, FootOffset, LargerX));
    const Pt foot = Dev(tx[23], X2Y);
    const Pt tick = Dev((tx[5] + tx[24]) / 2, (ty[5] + ty[24]) / 2);
    Line(ThickPen(3), plan.At(23), foot);
    Select(ThinPen(9));
    Dot(foot);
    plan.Dot(24);
    Select(ColorBrush(9));
    plan.Dot(23);
    Select(SignPen);
    Tick(Dev(0.6 * tx[23] + 0.4 * A2X, X2Y), -2, -5, 2, 5);
    Tick(tick, -2, -5, 2, 5);
    LabelBar(foot, -6, 8, 5);
    LabelBar(plan.At(24), -17, -3, -20);
    Labels(16, 0, {{foot.x, foot.y, -6, 5, "1''"}});
    plan.Labels(16, 0, 0, {{24, -17, -20, "1''"}});
}

// S1: its distance from A1B1 is the true distance of S from AB.
void Step6() {
    TrueDistanceS = A2X - tx[21];
    plan.Set(25, IntersectLineCircle(tx[5], ty[5], TrueDistanceS, tx[24], ty[24], -1 / BaseV1).b);
    RightAngleSign(CornersOnRoots(plan.At(24), -1 / BaseV1, BaseV1, 11, LargerX, LargerX, LargerX), Sy(2));
    const Pt mid = Dev((tx[5] + tx[25]) / 2, (ty[5] + ty[25]) / 2);
    const Pt f = Dev(A2X, ty[21]);
    const Pt onLeg = Dev((tx[21] + A2X) / 2, ty[21]);
    LabelBar(plan.At(25), -10, 9, -23);
    Tick(mid, -6, -2, 6, 2);
    Tick(mid, -10, 3, 2, 7);
    Tick(onLeg, -2, -5, 2, 5);
    Tick(onLeg, 4, -5, 8, 5);
    plan.Line(EdgePen, 5, 25);
    plan.Line(PurpleHeightPen, 24, 25);
    plan.Dots(ThinPen(9), ColorBrush(9), {25});
    Dot(f, 2);
    Select(ColorBrush(14));
    plan.Dot(24);
    plan.Dots(MarkPen, ColorBrush(14), {5});
    plan.Labels(20, 0, 3, {{25, -10, -23, "S''"}});
}

// S' as far from x1 as S2 lies from x2.
void Step7() {
    plan.Meet(26, 25, PlanAB, 5, -1 / PlanAB);
    DepthS = X2Y - ty[23];
    plan.Set(30, PointAlong(plan.Stored(26), PlanAB, DepthS, SmallerX));
    plan.Line(LinkPen, 25, 26);
    plan.Line(ThickPen(3), 26, 30);
    plan.Dots(ThinPen(9), ColorBrush(9), {25, 30});
    plan.Labels(20, 0, 3, {{30, -20, -20, "S'"}});
}

// S'' at the height of S1 above x1.
void Step8() {
    HeightS = std::hypot(tx[25] - tx[26], ty[25] - ty[26]);
    tz[30] = AxisY - HeightS;
    Line(LinkPen, plan.At(30), Dev(tx[30], AxisY));
    Line(ThickPen(10), Dev(tx[30], AxisY), front.At(30));
    plan.Line(25, 26);
    plan.Dots(ThinPen(9), ColorBrush(9), {25, 30});
    front.Dots(ThinPen(9), ColorBrush(9), {30});
    front.Labels(20, 0, 3, {{30, -15, -20, "S''"}});
}

// The lateral edges; then the hidden edges A'B' and S''B'' dashed.
void Step9() {
    Select(EdgePen);
    for (int i : {0, 1, 2}) plan.Line(30, i);
    for (int i : {0, 1, 2}) front.Line(30, i);
    plan.Dots(ThinPen(9), ColorBrush(9), {30});
    front.Dots(ThinPen(9), ColorBrush(9), {30});
    plan.Dots(MarkPen, ColorBrush(14), {0, 1, 2});
    front.Dots(MarkPen, ColorBrush(14), {0, 1, 2});
}

void Step10() {
    plan.Line(ThickPen(14), 0, 1);
    plan.Line(DashedPen(12), 0, 1);
    plan.Dots(MarkPen, ColorBrush(14), {0, 1});
}

void Step11() {
    front.Line(ThickPen(14), 30, 1);
    front.Line(DashedPen(12), 30, 1);
    front.Dots(MarkPen, ColorBrush(14), {1});
    front.Dots(ThinPen(9), ColorBrush(9), {30});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11};

}  // namespace

void Text14_83Page1() { PrintPage(Page1); }

void Text14_83Page2() { PrintPage(Page2); }

void Illustration14_83() { RunStep(Steps); }
