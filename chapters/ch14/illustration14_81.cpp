// 14.81: the plane through A and B of two lateral edges that cuts the
// pyramid in an isosceles triangle ABC with base AC.  The sphere Φ of radius
// R = |AB| about B meets the third edge S1 in C; the edge and the sphere are
// seen in a new view on a plane parallel to the edge (axis X1), where the
// plane through the edge parallel to that plane cuts Φ in a circle.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units.  Points of X1, of the new view and of the copy of
// X1 (drawn at y 300 to the right of the plan) use tx and ty only.
//   0, 1, 2 the base   3 S   4 A   5 B   6 the end of the leg Δz
//   7 point 1   8, 9 the ends of X1   10 point 4   11 point 2
//   15 the sphere's plan on S'1'   16 point 3   31 B̄   32 S̄
//   33 point 3 at B̄'s height   34 the copy of point 4   35, 36 the two C̄
//   37 point 5   40 C
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double TrueAB;        // R = |AB|, the sphere Φ about B
double Foot7;         // the feet carried to the copy of X1: 7
double Foot11;        // ... 11
double Foot16;        // ... 16
double Foot10;        // ... 10
double SectionRadius; // the circle in which the plane cuts the sphere
double SolutionOffset;  // the first solution carried back to X1
double FrontEdge;     // the edge S''1''
double PlanAB;        // A'B', the right triangle's leg
double PlanEdge;      // S'1', to which X1 is parallel
double NewEdge;       // the edge's new view

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);

constexpr Pen TealSectionPen = ThickPen(6);
constexpr Pen CentrePen = DashDotPen(0);

// The copy of X1.
constexpr double CopyY = 300;

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить плоскость, пересека-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "ющую пирамиду  по  равнобедренному"}}},
    {470, 50, BlackText, {{RunFont::Body, "треугольнику"}, {RunFont::Italic, " ABC", GivenBlue},
                          {RunFont::Body, " с основанием"}, {RunFont::Italic, " AC.", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 77),
                               .flow = Page1Runs};
MORLIN_PAGE("14.81", Page1);

const RunLine Page2Runs[] = {
    {500, 80, BlackText, {{RunFont::Body, "Сфера  Ф  радиуса"}, {RunFont::Italic, " R"},
                          {RunFont::Body, " с  центром  в"}}},
    {470, 100, BlackText, {{RunFont::Body, "точке"}, {RunFont::Italic, " B"},
                           {RunFont::Body, " пересекает рёбра пирамиды в"}}},
    {470, 120, BlackText, {{RunFont::Body, "точках"}, {RunFont::Italic, " A"}, {RunFont::Body, " и"},
                           {RunFont::Italic, " C ,  | AB |  =  | BC | ."}}},
    {500, 140, BlackText, {{RunFont::Body, "Решений - два."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs};
MORLIN_PAGE("14.81", Page2);

// ------------------------------------------------------------- figures
// The foot of a point of the new view on the copy of X1.
Pt OnCopy(int i) { return Dev(tx[i], CopyY); }

void Step0() {
    SetCaption("    14.81  Построить  сечение  пирамиды");
    OriginX = 140;
    OriginY = 200;
    const double k = 2.88;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 25 * k;
    tz[0] = OriginY;
    tx[1] = tx[0] + 80 * k;
    ty[1] = ty[0] + 20 * k;
    tz[1] = tz[0] - 5 * k;
    tx[2] = tx[0] + 30 * k;
    ty[2] = ty[0] + 70 * k;
    tz[2] = tz[0] + 20 * k;
    tx[3] = tx[0] + 45 * k;
    ty[3] = ty[1] + 4 * k;
    tz[3] = tz[0] - 60 * k;
    tx[4] = 0.35 * tx[0] + 0.65 * tx[3];
    ty[4] = 0.35 * ty[0] + 0.65 * ty[3];
    tz[4] = 0.35 * tz[0] + 0.65 * tz[3];
    tx[5] = 0.55 * tx[2] + 0.45 * tx[3];
    ty[5] = 0.55 * ty[2] + 0.45 * ty[3];
    tz[5] = 0.55 * tz[2] + 0.45 * tz[3];
    front.Path(EdgePen, {0, 2, 1, 3, 0});
    front.Line(3, 2);
    plan.Path({0, 2, 1, 0});
    for (int i : {0, 1, 2}) plan.Line(3, i);
    front.Line(DashedPen(12), 0, 1);
    Line(LinkPen, plan.At(3), front.At(3));
    front.Dots(MarkPen, NoBrush, {3});
    plan.Dots(MarkPen, NoBrush, {3});
    front.Dots(MarkPen, NoBrush, {4, 5});
    SelectTextColour(BlackText);
    front.Labels(20, 0, 3, {{3, -5, -24, "S''"}, {4, -20, -15, "A''"}, {5, 3, -3, "B''"}});
    plan.Labels(20, 0, 3, {{3, -20, -2, "S'"}});
    Text14_81Page1();
}

void Step1() {
    Line(LinkPen, plan.At(4), front.At(4));
    Line(LinkPen, plan.At(5), front.At(5));
    front.Line(TealSectionPen, 4, 5);
    plan.Line(4, 5);
    front.Dots(MarkPen, NoBrush, {4, 5});
    plan.Dots(MarkPen, NoBrush, {4, 5});
    plan.Labels(20, 0, 3, {{4, 6, -18, "A'"}, {5, 6, -4, "B'"}});
    Text14_81Page2();
}

// The difference of the heights of A and B in the frontal view.
void Step2() {
    Line(ThickPen(3), front.At(5), Dev(tx[4], tz[5]));
    Line(ThickPen(5), Dev(tx[4], tz[5]), front.At(4));
    front.Dots(MarkPen, NoBrush, {4, 5});
}

// The true length R of AB by the right triangle on A'B'.
void Step3() {
    PlanAB = (ty[5] - ty[4]) / (tx[5] - tx[4]);
    plan.Set(6, IntersectLineCircle(tx[4], ty[4], tz[5] - tz[4], tx[4], ty[4], -1 / PlanAB).a);
    const Pt leader = Dev((tx[6] + tx[5]) / 2, (ty[6] + ty[5]) / 2);
    plan.Line(ThickPen(5), 4, 6);
    plan.Line(ThickPen(9), 6, 5);
    Select(SignPen);
    Select(ColorBrush(0));
    Tick(Dev(tx[4], (tz[4] + tz[5]) / 2), -5, -2, 5, 2);
    Tick(Dev((tx[4] + tx[6]) / 2, (ty[4] + ty[6]) / 2), -3, -5, 3, 5);
    RightAngleSign(CornersOnRoots(plan.At(4), -1 / PlanAB, PlanAB, 11, SmallerX, LargerX, LargerX), Sy(2));
    Path(SignPen, {leader, {leader.x - Sx(30), leader.y + Sy(30)}, {leader.x - Sx(50), leader.y + Sy(30)}});
    plan.Dots(MarkPen, ColorBrush(14), {4, 5});
    Labels(20, 3, {{leader.x, leader.y, -45, 11, "R"}});
}

// The sphere Φ about B, in the plan and in the frontal view.
void Step4() {
    TrueAB = std::hypot(tx[5] - tx[6], ty[5] - ty[6]);
    Select(ThickPen(9));
    plan.Circle(5, TrueAB);
    plan.Labels(20, 0, 0, {{5, -TrueAB - 5, TrueAB - 52, "Ф'"}});
}

void Step5() {
    Select(ThickPen(9));
    front.Circle(5, TrueAB);
    front.Labels(20, 0, 0, {{5, -TrueAB - 5, TrueAB - 52, "Ф''"}});
}

// The axis X and the new axis X1 parallel to the edge's plan S'1'.
void Step6() {
    PlanEdge = (ty[1] - ty[3]) / (tx[1] - tx[3]);
    plan.Set(7, IntersectLineCircle(tx[5], ty[5], 125, tx[5], ty[5], -1 / PlanEdge).b);
    const Crossings onCircle = IntersectLineCircle(tx[7], ty[7], 150, tx[7], ty[7], PlanEdge);
    plan.Set(8, onCircle.a);
    plan.Set(9, onCircle.b);
    Line(SignPen, Dev(10, tz[1]), Dev(tx[1] + 50, tz[1]));
    plan.Line(8, 9);
    Labels(20, 0, {{Sx(15), Sy(tz[1] - 21), 0, 0, "X"}, {plan.X(8), plan.Y(8), 0, -26, "X"}});
    plan.Labels(15, 0, 0, {{8, 13, -17, "1"}});
}

// The feet on X1 of B, of the edge's ends and of the sphere's point on it.
void Step7() {
    plan.Meet(10, 1, -1 / PlanEdge, 7, PlanEdge);
    plan.Meet(11, 3, -1 / PlanEdge, 7, PlanEdge);
    plan.Set(15, IntersectLineCircle(tx[5], ty[5], TrueAB, tx[1], ty[1], PlanEdge).b);
    plan.Meet(16, 15, -1 / PlanEdge, 7, PlanEdge);
    Select(LinkPen);
    plan.Line(5, 7);
    plan.Line(1, 10);
    plan.Line(3, 11);
    plan.Line(15, 16);
    plan.Dots(ThinPen(9), ColorBrush(9), {7, 10, 11, 16}, 2);
    plan.Labels(16, 0, 0, {{7, -3, 4, "1"}, {11, -3, 4, "2"}, {16, -3, 4, "3"}, {10, -3, 4, "4"}});
}

// The four feet carried to the copy of X1; point 3 lands one unit further.
void Step8() {
    plan.Set(30, 500, CopyY);
    Foot7 = std::hypot(tx[7] - tx[8], ty[7] - ty[8]);
    Foot11 = std::hypot(tx[11] - tx[8], ty[11] - ty[8]);
    Foot16 = std::hypot(tx[16] - tx[8], ty[16] - ty[8]);
    Foot10 = std::hypot(tx[10] - tx[8], ty[10] - ty[8]);
    tx[31] = tx[30] + Foot7 - 20;
    tx[32] = tx[30] + Foot11 - 20;
    tx[33] = tx[30] + Foot16 - 20 + 1;
    tx[34] = tx[30] + Foot10 - 20;
    Line(SignPen, Dev(460, CopyY), {static_cast<double>(ScreenWidth), Sy(CopyY)});
    Dots(ThinPen(9), ColorBrush(9), {OnCopy(31), OnCopy(32), OnCopy(33), OnCopy(34)}, 2);
    Labels(16, 0,
           {{Sx(tx[31] - 3), Sy(282), 0, 0, "1"},
            {Sx(tx[32] - 3), Sy(282), 0, 0, "2"},
            {Sx(tx[33] - 3), Sy(282), 0, 0, "3"},
            {Sx(tx[34] - 3), Sy(282), 0, 0, "4"}});
    Labels(20, 0, {{Sx(470), Sy(278), 0, 0, "X"}});
    Labels(15, 0, {{Sx(483), Sy(287), 0, 0, "1"}});
}

// B̄ at B's height above X, and the sphere in the new view.
void Step9() {
    ty[31] = ty[33] = CopyY + (tz[1] - tz[5]);
    Line(HeightPen, OnCopy(31), plan.At(31));
    Line(Dev(tx[5], tz[1]), front.At(5));
    Select(ThickPen(9));
    plan.Circle(31, TrueAB);
    Dots(ThinPen(9), ColorBrush(9), {OnCopy(31)}, 2);
    front.Dots(MarkPen, ColorBrush(14), {5});
    plan.Dots(MarkPen, NoBrush, {31});
    plan.Labels(20, 0, 3, {{31, -5, 6, "B''"}});
    plan.Labels(20, 0, 0, {{31, -TrueAB - 5, TrueAB - 52, "Ф''"}});
    const Pt b = plan.At(31);
    LabelBar(b, -5, 14, 6);
    LabelBar(b, -TrueAB - 5, -TrueAB + 14, TrueAB - 52);
}

// The circle in which the plane through the edge parallel to the new plane
// cuts the sphere.
void Step10() {
    SectionRadius = (tx[33] - tx[31]) + 1;
    Select(ThickPen(9));
    plan.Circle(31, SectionRadius);
    Line(CentrePen, Dev(tx[31] - TrueAB - 10, ty[31]), Dev(tx[31] + TrueAB + 10, ty[31]));
    Line(LinkPen, OnCopy(33), plan.At(33));
    Dots(ThinPen(9), ColorBrush(9), {OnCopy(33)}, 2);
}

// S̄ and the edge's new view.
void Step11() {
    ty[32] = CopyY + (tz[1] - tz[3]);
    Line(HeightPen, OnCopy(32), plan.At(32));
    Line(front.At(3), Dev(tx[3], tz[1]));
    Line(EdgePen, OnCopy(34), plan.At(32));
    Dots(ThinPen(9), ColorBrush(9), {OnCopy(32), OnCopy(34)}, 2);
    plan.Dots(MarkPen, ColorBrush(14), {32});
    front.Dots(MarkPen, NoBrush, {3});
    plan.Labels(20, 0, 3, {{32, -5, 6, "S''"}});
    LabelBar(plan.At(32), -5, 14, 6);
}

// C̄ where the edge's new view meets the circle: two solutions.
void Step12() {
    NewEdge = (ty[32] - CopyY) / (tx[32] - tx[34]);
    const Crossings onCircle = IntersectLineCircle(tx[31], ty[31], SectionRadius, tx[34], CopyY, NewEdge);
    plan.Set(35, onCircle.a);
    plan.Set(36, onCircle.b);
    const Pt c = plan.At(35);
    Path(SignPen, {c, {c.x + Sx(30), c.y + Sy(30)}, {c.x + Sx(55), c.y + Sy(30)}});
    LabelBar(c, 35, 54, 10);
    plan.Dots(ThinPen(9), ColorBrush(14), {35, 36});
    plan.Labels(20, 0, 3, {{35, 35, 10, "C''"}});
}

// The first solution carried back to X1 (point 5) ...
void Step13() {
    SolutionOffset = (tx[35] - 500) + 20;
    Line(LinkPen, plan.At(35), OnCopy(35));
    plan.Dots(ThinPen(9), NoBrush, {35});
    Dots(ThinPen(9), NoBrush, {OnCopy(35)});
    Labels(16, 0, {{Sx(tx[35] - 3), Sy(282), 0, 0, "5"}});
}

void Step14() {
    plan.Set(37, IntersectLineCircle(tx[8], ty[8], SolutionOffset, tx[7], ty[7], PlanEdge).b);
    plan.Dots(ThinPen(9), NoBrush, {37});
    plan.Labels(16, 0, 0, {{37, -3, 4, "5"}});
}

// ... to the plan and to the frontal view of the edge.
void Step15() {
    plan.Meet(40, 1, PlanEdge, 37, -1 / PlanEdge);
    plan.Line(LinkPen, 37, 40);
    plan.Dots(ThinPen(9), NoBrush, {37});
    plan.Dots(MarkPen, NoBrush, {40});
    plan.Labels(20, 0, 3, {{40, 7, 1, "C'"}});
}

void Step16() {
    FrontEdge = (tz[1] - tz[3]) / (tx[1] - tx[3]);
    tz[40] = tz[3] + (tx[40] - tx[3]) * FrontEdge;
    Line(LinkPen, plan.At(40), front.At(40));
    plan.Dots(MarkPen, NoBrush, {40});
    front.Dots(MarkPen, NoBrush, {40});
    front.Labels(20, 0, 3, {{40, 6, -11, "C''"}});
}

// The section ABC.
void Step17() {
    front.Path(TealSectionPen, {4, 40, 5});
    plan.Path({4, 40, 5});
    for (int i : {40, 4, 5}) {
        plan.Dots(MarkPen, NoBrush, {i});
        front.Dots(MarkPen, NoBrush, {i});
    }
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,
                             Step9,  Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17};

}  // namespace

void Text14_81Page1() { PrintPage(Page1); }

void Text14_81Page2() { PrintPage(Page2); }

void Illustration14_81() { RunStep(Steps); }
