// 14.90: the centres of the spheres of radius R that touch the plane Γ(h, f)
// and two spheres lying on the plane Σ about A and B.  They are where the
// common circle of the spheres of radii R_A + R and R_B + R meets the planes
// Γ1, Γ2 parallel to Γ at the distance R.  A view on a plane parallel to AB
// (axis X1) shows Γ and the circle's plane edge-on, a view on X2 the circle
// in true size with C1-C4, which are carried back to the plan and the front.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units; points of the two new views use tx and ty.
//   0 A  1 B  2 point 1   3 the end of h'   4 point 2 (the end of f'')
//   5 the end of h'' and f'   6 the corner of the right angle   10, 11 the
//   ends of X1   12, 13 the feet of A', B'   14 Ā  15 B̄   16, 17 the ends
//   of the common circle   18 the foot of 2'   19 1̄  20 2̄   21-24 the ends
//   of Γ̄1 and Γ̄2   26 the circle's centre   50 3̄  51 4̄   70, 71 the ends
//   of the dimension   30 the left end of X2   31 O   32-35 C1-C4 in the
//   true-size view   27, 52 the feet of 3̄, 4̄   29, 28, 53, 54 C1-C4
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"

namespace {

double R;           // R, the spheres sought
double RadiusA;     // the sphere about A, its height above Σ
double RadiusB;     // the sphere about B
double DrawnR;      // three quarters of R
double Radius012;   // the common circle on X2: |0-12|
double HalfChord;   // half |16-17|
double Distance2650;  // |26-50|
double Distance50;  // |26-50|, then |27-50|
double Distance5251;  // |52-51|
double PlanAB;      // A'B'
double GammaNew;    // Γ̄1 and Γ̄2
double CirclePlane; // the common circle's plane
double Unit;        // design units per unit of the construction

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);

constexpr Pen DarkGreenHeightPen = ThickPen(2);     // radii and heights carried between views

constexpr double SigmaY = 130;     // Σ'' and the axis X
constexpr double X2Y = 530;
constexpr double OX = 650;         // the common circle's centre on X2

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Найти центры сфер радиуса", BlackText},
                          {RunFont::Italic, " R"}, {RunFont::Body, ",", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "касающихся  плоскости"}, {RunFont::Symbol, " G (", GivenBlue},
                          {RunFont::Italic, "h ,  f", GivenBlue}, {RunFont::Symbol, ")", GivenBlue},
                          {RunFont::Body, " и"}}},
    {470, 50, BlackText, {{RunFont::Body, "двух сфер,  лежащих на плоскости"}, {RunFont::Symbol, " S", GivenBlue},
                          {RunFont::Italic, "''", GivenBlue}}},
    {470, 70, BlackText, {{RunFont::Body, "и имеющих центры в точках"}, {RunFont::Italic, " A", GivenBlue},
                          {RunFont::Body, " и"}, {RunFont::Italic, " B.", GivenBlue}}},
    {490, 90, BlackText, {{RunFont::Body, "Сколько возможно решений ?"}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 117),
                               .flow = Page1Runs};
MORLIN_PAGE("14.90", Page1);

// Γ, Σ and ± in the Symbol face; the radii with their indices, italic
// letters of 15.
const RunLine Page2Runs[] = {
    {495, 125, BlackText, {{RunFont::Body, "Искомые центры определяются как"}}},
    {470, 145, BlackText, {{RunFont::Body, "точки пересечения общей окружности"}}},
    {470, 165, BlackText, {{RunFont::Body, "двух сфер радиусами"}, {RunFont::Italic, " R"}, {RunFont::IndexItalic, "A"},
                           {RunFont::Italic, " + R ,  R"}, {RunFont::IndexItalic, "B"}, {RunFont::Italic, " + R"}}},
    {470, 185, BlackText, {{RunFont::Body, "c плоскостями"}, {RunFont::Symbol, " G"}, {RunFont::Index, "1"},
                           {RunFont::Body, " и"}, {RunFont::Symbol, " G"}, {RunFont::Index, "2"},
                           {RunFont::Body, ",  удалёнными"}}},
    {470, 205, BlackText, {{RunFont::Body, "от плоскости"}, {RunFont::Symbol, " S"}, {RunFont::Body, " на расстояние"},
                           {RunFont::Symbol, " ±"}, {RunFont::Italic, " R."}}},
    {495, 225, BlackText, {{RunFont::Body, "В  общем  случае  задача  имеет  че-"}}},
    {470, 245, BlackText, {{RunFont::Body, "тыре  решения."}}},
};
const PageDescription Page2 = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs};
MORLIN_PAGE("14.90", Page2);

// ------------------------------------------------------------- figures
Pt OnSigma(double x) { return Dev(x, SigmaY); }
Pt OnX2(double x) { return Dev(x, X2Y); }

void Step0() {
    SetCaption("    14.90  Касательные  сферы");
    OriginX = 80;
    OriginY = SigmaY;
    Unit = 7.0;
    R = 10 * Unit;
    const double l = R;
    tx[0] = OriginX;
    ty[0] = OriginY + 2.6 * l;
    tz[0] = OriginY - 1.25 * l;
    tx[1] = tx[0] + 0.9 * l;
    ty[1] = ty[0] - 0.5 * l;
    tz[1] = OriginY - 0.75 * l;
    tx[2] = tx[0] + 1.6 * l;
    ty[2] = OriginY + 0.5 * l;
    tz[2] = OriginY - 0.9 * l;
    PlanAB = (ty[1] - ty[0]) / (tx[1] - tx[0]);
    tx[3] = tx[2] + 1.5 * l;
    ty[3] = ty[2] - 1.5 * l / PlanAB;
    tx[4] = tx[2] + 2 * l;
    ty[4] = ty[2];
    tz[4] = tz[2] - 0.5 * l;
    tx[5] = tx[4] + 10 * Unit;
    tz[5] = SigmaY;
    Select(LinkPen);
    for (int i : {2, 0, 1}) Line(front.At(i), plan.At(i));
    Line(EdgePen, Dev(10, SigmaY), Dev(tx[5] + 20, SigmaY));
    Line(front.At(2), Dev(tx[5], tz[2]));
    Line(plan.At(2), Dev(tx[5], ty[2]));
    Line(front.At(2), front.At(4));
    Line(plan.At(2), plan.At(3));
    Dots(MarkPen, ColorBrush(14), {front.At(0), plan.At(0), front.At(1), plan.At(1)});
    SelectTextColour(BlackText);
    Labels(20, 3,
           {{front.X(0), front.Y(0), -25, -12, "A''"},
            {front.X(1), front.Y(1), 8, -12, "B''"},
            {front.X(4), front.Y(4), 10, -12, "f ''"},
            {Sx(tx[5] + 10), Sy(tz[2] - 12), 0, 0, "h''"},
            {plan.X(0), plan.Y(0), -23, -10, "A'"},
            {plan.X(1), plan.Y(1), -20, -15, "B'"},
            {Sx(tx[5] - 5), Sy(ty[2] + 4), 0, 0, "f '"},
            {plan.X(3), plan.Y(3), -15, -60, "h'"},
            {Sx(tx[5] + 23), Sy(SigmaY + 4), 0, 0, "''"}});
    Labels(20, 1, 0, {{Sx(tx[5] + 10), Sy(SigmaY + 4), 0, 0, "S"}});
    Text14_90Page1();
}

// The radii of the given spheres: their heights above Σ.
void Step1() {
    RadiusA = SigmaY - tz[0];
    RadiusB = SigmaY - tz[1];
    DrawnR = 0.75 * R;
    RadiusA += DrawnR;
    RadiusB += DrawnR;
    Select(DarkGreenHeightPen);
    Line(front.At(0), OnSigma(tx[0]));
    Line(front.At(1), OnSigma(tx[1]));
    Dots(MarkPen, ColorBrush(14), {front.At(0), front.At(1)});
    Labels(19, 3, {{front.X(0), front.Y(0), -25, 30, "R"}, {front.X(1), front.Y(1), 8, 12, "R"}});
    Labels(14, 3, {{front.X(0), front.Y(0), -13, 40, "A"}, {front.X(1), front.Y(1), 20, 22, "B"}});
    Text14_90Page2();
}

// The radius R added below Σ''.
void Step2() {
    Select(ThickPen(9));
    for (int i : {0, 1}) Line(Dev(tx[i], SigmaY + DrawnR), OnSigma(tx[i]));
    Labels(19, 3, {{Sx(tx[0] - 19), Sy(SigmaY + 10), 0, 0, "R"}});
}

// A'B' perpendicular to h'.
void Step3() {
    plan.Meet(6, 0, PlanAB, 2, -1 / PlanAB);
    RightAngleSign(CornersOnRoots(plan.At(6), -1 / PlanAB, PlanAB, 11, LargerX, SmallerX, SmallerX), Sy(2));
    plan.Line(EdgePen, 0, 1);
    Select(MarkPen);
    Select(ColorBrush(14));
    plan.Line(1, 6);
    Dots(MarkPen, ColorBrush(14), {plan.At(0), plan.At(1)});
}

// The axis X1 parallel to A'B'.
void Step4() {
    plan.Set(10, PointAlong(plan.Stored(3), PlanAB, 220, SmallerX));
    plan.Set(11, PointAlong(plan.Stored(3), PlanAB, 150, LargerX));
    plan.Line(SignPen, 10, 11);
    Labels(20, 0, {{Sx(15), Sy(SigmaY + 3), 0, 0, "X"}, {plan.X(10), plan.Y(10), -26, -10, "X"}});
    plan.Labels(15, 0, 0, {{10, -12, 0, "1"}});
}

// Ā and B̄ at the heights of A and B above X1.
void Step5() {
    plan.Set(12, Meet(plan.Stored(0), -1 / PlanAB, plan.Stored(10), PlanAB));
    plan.Set(13, Meet(plan.Stored(1), -1 / PlanAB, plan.Stored(10), PlanAB));
    plan.Set(14, PointAlong(plan.Stored(12), -1 / PlanAB, SigmaY - tz[0], LargerX));
    plan.Set(15, PointAlong(plan.Stored(13), -1 / PlanAB, SigmaY - tz[1], LargerX));
    Select(LinkPen);
    plan.Line(0, 12);
    plan.Line(1, 13);
    Select(DarkGreenHeightPen);
    plan.Line(14, 12);
    plan.Line(15, 13);
    plan.Line(EdgePen, 14, 15);
    Dots(MarkPen, ColorBrush(14), {plan.At(14), plan.At(15)});
    LabelBar(plan.At(14), -5, 14, 6);
    LabelBar(plan.At(15), 3, 22, 5);
    plan.Labels(20, 0, 3, {{14, -5, 5, "A''"}, {15, 3, 5, "B''"}});
}

// The spheres of radii R_A + R and R_B + R meet in a circle seen edge-on.
void Step6() {
    const Crossings common2 = IntersectCircles(tx[14], ty[14], RadiusA, tx[15], ty[15], RadiusB);
    plan.Set(16, common2.a);
    plan.Set(17, common2.b);
    Select(ThickPen(9));
    plan.Circle(14, RadiusA);
    plan.Circle(15, RadiusB);
    plan.Line(ThickPen(5), 16, 17);
    Dots(MarkPen, ColorBrush(14), {plan.At(16), plan.At(17)});
}

// Γ seen edge-on: 1̄2̄.
void Step7() {
    plan.Set(18, Meet({tx[4], ty[2]}, -1 / PlanAB, plan.Stored(10), PlanAB));
    plan.Set(19, PointAlong(plan.Stored(3), -1 / PlanAB, SigmaY - tz[2], LargerX));
    plan.Set(20, PointAlong(plan.Stored(18), -1 / PlanAB, SigmaY - tz[4], LargerX));
    const Pt two = Dev(tx[4], ty[2]);
    Path(LinkPen, {OnSigma(tx[4]), two, plan.At(18)});
    Select(DarkGreenHeightPen);
    Line(front.At(4), OnSigma(tx[4]));
    plan.Line(18, 20);
    plan.Line(3, 19);
    Line(front.At(2), OnSigma(tx[2]));
    plan.Line(EdgePen, 19, 20);
    LabelBar(plan.At(19), -6, 6, 7);
    LabelBar(plan.At(20), -5, 8, 7);
    LabelBar(plan.At(19), 59, 78, -35);
    Dots(MarkPen, ColorBrush(14), {front.At(4), two, plan.At(19), plan.At(20), front.At(2), plan.At(2)});
    Labels(16, 0,
           {{front.X(2), front.Y(2), -5, -20, "1''"},
            {front.X(4), front.Y(4), -8, -20, "2''"},
            {plan.X(2), plan.Y(2), 7, -17, "1'"},
            {two.x, two.y, 7, -17, "2'"},
            {plan.X(19), plan.Y(19), -6, 7, "1''"},
            {plan.X(20), plan.Y(20), -5, 7, "2''"}});
    plan.Labels(20, 1, 0, {{19, 60, -36, "G"}});
    plan.Labels(20, 0, 3, {{19, 70, -36, "''"}});
}

// Γ̄1 and Γ̄2 at the distance R from Γ̄.
void Step8() {
    GammaNew = plan.Slope(19, 20);
    plan.Set(21, PointAlong(plan.Stored(19), -1 / GammaNew, DrawnR, SmallerX));
    plan.Set(23, PointAlong(plan.Stored(19), -1 / GammaNew, DrawnR, LargerX));
    plan.Set(22, PointAlong(plan.Stored(20), -1 / GammaNew, DrawnR, SmallerX));
    plan.Set(24, PointAlong(plan.Stored(20), -1 / GammaNew, DrawnR, LargerX));
    plan.Set(70, 0.4 * tx[19] + 0.6 * tx[20], 0.4 * ty[19] + 0.6 * ty[20]);
    plan.Set(71, 0.4 * tx[23] + 0.6 * tx[24], 0.4 * ty[23] + 0.6 * ty[24]);
    Select(ThickPen(5));
    plan.Line(21, 22);
    plan.Line(23, 24);
    Select(ColorBrush(0));
    LabelBar(plan.At(22), -51, -32, -15);
    LabelBar(plan.At(24), -51, -32, 18);
    plan.Line(71, 70);
    DrawArrowHead(plan.X(70), plan.Y(70), -1 / GammaNew, 8 * Sy(), 1, 2);
    DrawArrowHead(plan.X(71), plan.Y(71), -1 / GammaNew, 8 * Sy(), 0, 2);
    plan.Labels(20, 1, 0, {{22, -50, -15, "G"}, {24, -50, 18, "G"}});
    plan.Labels(20, 0, 3, {{22, -40, -15, "''"}, {24, -40, 18, "''"}});
    plan.Labels(19, 0, 3, {{70, 15, 14, "R"}});
    plan.Labels(14, 0, 0, {{22, -41, -5, "1"}, {24, -41, 28, "2"}});
}

// 3̄ and 4̄: the circle's plane meets Γ̄1 and Γ̄2.
void Step9() {
    plan.Set(26, (tx[16] + tx[17]) / 2, (ty[16] + ty[17]) / 2);
    CirclePlane = plan.Slope(16, 17);
    plan.Meet(50, 16, CirclePlane, 21, GammaNew);
    plan.Meet(51, 16, CirclePlane, 23, GammaNew);
    Select(ThickPen(5));
    plan.Line(21, 50);
    plan.Line(23, 51);
    Select(MarkPen);
    Select(ColorBrush(14));
    plan.Line(15, 26);
    Dots(MarkPen, ColorBrush(14), {plan.At(50), plan.At(51), plan.At(15)});
    Dots(MarkPen, ColorBrush(14), {plan.At(26)}, 2);
    LabelBar(plan.At(50), -8, 4, 7);
    LabelBar(plan.At(51), -8, 4, 7);
    plan.Labels(16, 0, 0, {{50, -8, 7, "3''"}, {51, -8, 7, "4''"}});
}

// The common circle in true size on X2.
void Step10() {
    plan.Set(30, 500, X2Y);
    Radius012 = Distance(plan, 0, 12);
    plan.Set(31, OX, X2Y - Radius012);
    HalfChord = Distance(plan, 16, 17) / 2;
    Distance2650 = Distance(plan, 26, 50);
    Distance50 = Distance(plan, 26, 51);
    const double s1 = ClampedRoot(HalfChord * HalfChord - Distance2650 * Distance2650);
    const double s3 = ClampedRoot(HalfChord * HalfChord - Distance50 * Distance50);
    tx[32] = tx[33] = OX - Distance2650;
    ty[32] = ty[31] - s1;
    ty[33] = ty[31] + s1;
    tx[34] = tx[35] = OX + Distance50;
    ty[34] = ty[31] - s3;
    ty[35] = ty[31] + s3;
    Line(SignPen, plan.At(30), {static_cast<double>(ScreenWidth), Sy(X2Y)});
    Line(ThickPen(5), OnX2(OX - HalfChord), OnX2(OX + HalfChord));
    Dots(MarkPen, ColorBrush(14), {OnX2(OX)}, 2);
    Dots(MarkPen, ColorBrush(14), {OnX2(tx[32]), OnX2(tx[34])});
    LabelBar(Dev(tx[32] - 10, 537), 0, 12, 0);
    LabelBar(Dev(tx[34] - 5, 537), 0, 12, 0);
    Labels(20, 0, {{Sx(505), Sy(533), 0, 0, "X"}});
    Labels(14, 0, {{Sx(519), Sy(543), 0, 0, "2"}});
    Labels(16, 0, {{Sx(tx[32] - 10), Sy(537), 0, 0, "3''"}, {Sx(tx[34] - 5), Sy(537), 0, 0, "4''"}});
}

void Step11() {
    Line(ThickPen(10), OnX2(OX), plan.At(31));
    Select(ThickPen(5));
    plan.Circle(31, HalfChord);
    Dots(MarkPen, ColorBrush(14), {plan.At(31)});
    Dots(MarkPen, ColorBrush(14), {OnX2(OX)}, 2);
}

// C1-C4 where Γ1 and Γ2 cross the circle.
void Step12() {
    Select(ThickPen(5));
    Line(OnX2(tx[32]), plan.At(32));
    Line(OnX2(tx[34]), plan.At(34));
    Dots(MarkPen, ColorBrush(14), {plan.At(32), plan.At(33), plan.At(34), plan.At(35), OnX2(tx[32]), OnX2(tx[34])});
    const double c1y = ty[32];
    LabelBar(Dev(tx[32] + 7, c1y + 50), 0, 17, 0);
    LabelBar(Dev(tx[34] + 7, c1y + 50), 0, 17, 0);
    LabelBar(plan.At(32), 9, 24, -4);
    LabelBar(plan.At(33), 8, 24, -12);
    LabelBar(plan.At(34), 8, 24, -15);
    LabelBar(plan.At(35), 8, 24, -4);
    Labels(20, 1, 0, {{Sx(tx[32] + 8), Sy(c1y + 50), 0, 0, "G"}, {Sx(tx[34] + 8), Sy(c1y + 50), 0, 0, "G"}});
    Labels(14, 0,
           {{Sx(tx[32] + 17), Sy(c1y + 60), 0, 0, "1"},
            {Sx(tx[34] + 17), Sy(c1y + 60), 0, 0, "2"},
            {plan.X(32), plan.Y(32), 19, 5, "1"},
            {plan.X(33), plan.Y(33), 19, -2, "2"},
            {plan.X(34), plan.Y(34), 19, -5, "3"},
            {plan.X(35), plan.Y(35), 19, 6, "4"}});
    Labels(20, 3,
           {{Sx(tx[32] + 18), Sy(c1y + 50), 0, 0, "'"},
            {Sx(tx[34] + 18), Sy(c1y + 50), 0, 0, "'"},
            {plan.X(32), plan.Y(32), 8, -4, "C'"},
            {plan.X(33), plan.Y(33), 8, -12, "C'"},
            {plan.X(34), plan.Y(34), 8, -15, "C'"},
            {plan.X(35), plan.Y(35), 8, -4, "C'"}});
}

// The centres in the plan: as far from X1 as they lie from X2.
void Step13() {
    plan.Set(27, Meet(plan.Stored(50), -1 / PlanAB, plan.Stored(10), PlanAB));
    plan.Set(29, PointAlong(plan.Stored(27), -1 / PlanAB, X2Y - ty[32], SmallerX));
    plan.Set(28, PointAlong(plan.Stored(27), -1 / PlanAB, X2Y - ty[33], SmallerX));
    plan.Set(52, Meet(plan.Stored(51), -1 / PlanAB, plan.Stored(10), PlanAB));
    plan.Set(53, PointAlong(plan.Stored(52), -1 / PlanAB, X2Y - ty[34], SmallerX));
    plan.Set(54, PointAlong(plan.Stored(52), -1 / PlanAB, X2Y - ty[35], SmallerX));
    plan.Line(LinkPen, 51, 52);
    Select(ThickPen(10));
    plan.Line(27, 29);
    plan.Line(52, 53);
    Dots(MarkPen, ColorBrush(14), {plan.At(50), plan.At(28), plan.At(29), plan.At(51), plan.At(53), plan.At(54)});
    plan.Labels(20, 0, 3, {{28, -25, -8, "C'"}, {29, 8, -12, "C'"}, {53, -23, -2, "C'"}, {54, 8, -15, "C'"}});
    plan.Labels(14, 0, 0, {{29, 19, -2, "1"}, {28, -14, 2, "2"}, {53, -12, 8, "3"}, {54, 19, -5, "4"}});
}

// The centres in the frontal view: C1, C2 below Σ, C3, C4 above it.
void Step14() {
    Distance50 = Distance(plan, 27, 50);
    tz[28] = tz[29] = SigmaY + Distance50;
    Distance5251 = Distance(plan, 52, 51);
    tz[53] = tz[54] = SigmaY - Distance5251;
    Select(LinkPen);
    Line(plan.At(28), front.At(28));
    Line(plan.At(29), front.At(29));
    Line(plan.At(53), OnSigma(tx[53]));
    Line(plan.At(54), OnSigma(tx[54]));
    Select(DarkGreenHeightPen);
    Line(front.At(28), OnSigma(tx[28]));
    Line(front.At(29), OnSigma(tx[29]));
    plan.Line(50, 27);
    plan.Line(51, 52);
    Line(OnSigma(tx[53]), front.At(53));
    Line(OnSigma(tx[54]), front.At(54));
    Dots(MarkPen, ColorBrush(14), {plan.At(50), plan.At(28), plan.At(29), front.At(28), front.At(29), plan.At(51), plan.At(53), plan.At(54), front.At(53), front.At(54)});
    front.Labels(20, 0, 3, {{29, 8, -6, "C''"}, {28, 7, -6, "C''"}, {53, 8, -12, "C''"}, {54, 8, -12, "C''"}});
    front.Labels(14, 0, 0, {{29, 19, 4, "1"}, {28, 18, 4, "2"}, {53, 19, -2, "3"}, {54, 19, -2, "4"}});
}

const StepRoutine Steps[] = {Step0, Step1,  Step2,  Step3,  Step4,  Step5,  Step6, Step7,
                             Step8, Step9, Step10, Step11, Step12, Step13, Step14, nullptr};

}  // namespace

void Text14_90Page1() { PrintPage(Page1); }
void Text14_90Page2() { PrintPage(Page2); }

void Illustration14_90() { RunStep(Steps); }
