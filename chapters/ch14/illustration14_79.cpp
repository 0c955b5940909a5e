// 14.79: the regular quadrilateral pyramid ABCDS of height |OS| with the
// centre O of its base given and the edge AB on the line a.  The foot M of
// the perpendicular from O to a is the midpoint of AB; |MA| = |MB| = |OM| is
// laid off in true size by right triangles, the square is closed by BC, AD
// parallel to OM, and the apex lies on the perpendicular n to the base at O.
//
// Point j of the construction: tx[j] its x, ty[j] the y of its plan,
// tz[j] that of its frontal view, all in design units.
//   0 O   1 L   2 the second point of a   3 point 1 (h meets the plane of a)
//   4 end of h'   5 foot of the perpendicular from O'' to a''   6 end of f''
//   7 point 2 (f meets the plane of a)   10 M   11, 12 the ends of the legs
//   of the right triangles on O'M' and L'M'   13 |OM| on the true size of a
//   14 A  15 B  16 D  17 C   20, 21 points 2 and 1 of f1   22, 23 points 4
//   and 3 of h1   25 N   26 the end of the leg on O'N'   27 the height on
//   the hypotenuse   28 S   30, 31 the ends of the height bar
//   100, 101 the ends of f1'' and h1'   135 the anchor of the callout
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

double Height;          // |OS|, the height laid off
double TrueOM;          // |OM| from the right triangle
double PlanAD;          // AD and BC in the plan, twice O'M'
double FrontAD;         // AD and BC in the frontal view, twice O''M''
double FrontA;          // a''
double PlanA;           // a'
double FrontLine12;     // 1''2'', the line of both planes
double FrontOM;         // O''M''
double PlanOM;          // O'M'
double TurnedOM;        // |OM| turned onto a
double FrontN;          // n''
double PlanN;           // n'
double HeightHypotenuse;  // the hypotenuse the height is laid off on

const Drawing plan(DesignUnits);            // P' = (tx, ty)
const Drawing front(DesignUnits, tx, tz);   // P'' = (tx, tz)

constexpr int StepCount = 31;

// Pens and brushes of the palette.

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {452, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить правильную четырёх-", BlackText}}},
    {465, 30, BlackText, {{RunFont::Body, "угольную  пирамиду"}, {RunFont::Italic, " ABCDS", GivenBlue},
                          {RunFont::Body, " высотой"}}},
    {465, 50, GivenBlue, {{RunFont::Body, "60"}, {RunFont::Body, ",  если", BlackText}, {RunFont::Italic, " O"},
                          {RunFont::Body, " - центр основания,  а  реб-", BlackText}}},
    {465, 70, BlackText, {{RunFont::Body, "ро"}, {RunFont::Italic, " AB", GivenBlue},
                          {RunFont::Body, " принадлежит  прямой"}, {RunFont::Italic, " a .", GivenBlue}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(452, 97),
                               .flow = Page1Runs};
MORLIN_PAGE("14.79", Page1);

// ∈, ⊥ and ⊂ in the Symbol face, two units higher or less.
const RunLine Page2Runs[] = {
    {480, 100, BlackText, {{RunFont::Body, "Строим основание пирамиды"}, {RunFont::Italic, " ABCD."}}},
    {465, 120, BlackText, {{RunFont::Body, "Из точки"}, {RunFont::Italic, " O"},
                           {RunFont::Body, " опускаем  перпендикуляр"}}},
    {465, 140, BlackText, {{RunFont::Body, "на  прямую"}, {RunFont::Italic, " a"},
                           {RunFont::Body, ".  Вершина  пирамиды"}, {RunFont::Italic, " S"}}},
    {465, 160, BlackText, {{RunFont::Body, "лежит  на  перпендикуляре"}, {RunFont::Italic, " n"},
                           {RunFont::Body, ",  восста-"}}},
    {465, 180, BlackText, {{RunFont::Body, "новленном  из  точки"}, {RunFont::Italic, " O"},
                           {RunFont::Body, " к  плоскости"}}},
    {465, 200, BlackText, {{RunFont::Body, "основания"}, {RunFont::Italic, " ABCD."}}},
    {465, 225, BlackText, {{RunFont::Body, "1)"}, {RunFont::Italic, " M"}, {RunFont::Symbol, " О"},
                           {RunFont::Italic, " a ,  OM"}, {RunFont::Symbol, " ^"}, {RunFont::Italic, " a"}}},
    {465, 245, BlackText, {{RunFont::Body, "2)"}, {RunFont::Italic, " | OM |  =  | AB | /"}, {RunFont::Body, "2"},
                           {RunFont::Italic, " =>  A, B"}, {RunFont::Symbol, " О"}, {RunFont::Italic, " a"}}},
    {465, 265, BlackText, {{RunFont::Body, "3)"}, {RunFont::Italic, " BC,  AD  ||  OM  =>  ABCD"}}},
    {465, 285, BlackText, {{RunFont::Body, "4)"}, {RunFont::Italic, " n"}, {RunFont::Symbol, " ^"},
                           {RunFont::Italic, " ABCD ,  OS"}, {RunFont::Symbol, " М"}, {RunFont::Italic, " n"}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs};
MORLIN_PAGE("14.79", Page2);

// ------------------------------------------------------------- figures

// The height bar |OS| = 190 at y 500 with its ends and legend.
void HeightBarLine() { plan.Line(ThickPen(9), 30, 31); }
void HeightBarEnds() {
    Select(ThinPen(9));
    for (int i : {30, 31}) Line(Dev(tx[i], 495), Dev(tx[i], 505));
}
void HeightBarLegend() {
    Labels(20, 3, {{Sx(602), Sy(505), 0, 0, "| OS | ="}});
    Labels(20, 0, {{Sx(665), Sy(505), 0, 0, "60"}});
}

// The given line a in both views.
void GivenLine() {
    front.Line(ThickPen(4), 1, 2);
    plan.Line(ThickPen(4), 1, 2);
}

// The base ABCD in both views, AB lying on a.
void BaseABCD() {
    GivenLine();
    plan.Path(ThickPen(4), {14, 16, 17, 15});
    front.Path({14, 16, 17, 15});
}
void BaseMarks() {
    front.Dots(MarkPen, ColorBrush(14), {0});
    plan.Dots(MarkPen, ColorBrush(14), {0, 14});
    front.Dots(MarkPen, ColorBrush(14), {14});
    plan.Dots(MarkPen, ColorBrush(14), {15});
    front.Dots(MarkPen, ColorBrush(14), {15});
    plan.Dots(MarkPen, ColorBrush(14), {17, 16});
    front.Dots(MarkPen, ColorBrush(14), {17, 16});
}
// The labels of a and of the base that stay in place from step 17 on.
void LabelsOfBase() {
    plan.Labels(20, 0, 3,
                {{0, -9, -23, "O'"},
                 {2, -18, -11, "a'"},
                 {14, 6, -20, "A'"},
                 {15, 4, -23, "B'"},
                 {17, -20, -12, "C'"},
                 {16, -8, 3, "D'"}});
    front.Labels(20, 0, 3,
                 {{2, -23, -11, "a''"}, {15, -15, 6, "B''"}, {17, -23, -12, "C''"}, {16, -12, 3, "D''"}});
}

void PrintPages1And2() {
    Text14_79Page1();
    Text14_79Page2();
}

// ----------------------------------------------------------- stage 1
void Step0() {
    SetCaption("    14.79  Построить  пирамиду");
    OriginX = 200;
    OriginY = 155;
    const double k = 3.15;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 80 * k;
    tz[0] = OriginY;
    tx[1] = OriginX + 55 * k;
    ty[1] = OriginY + 85 * k;
    tz[1] = OriginY + 30 * k;
    tx[2] = tx[1] - 60 * k;
    ty[2] = ty[1] - 45 * k;
    tz[2] = tz[1] - 65 * k;
    Height = 190;
    tx[30] = 540;
    tx[31] = tx[30] + Height;
    ty[30] = ty[31] = 500;
    GivenLine();
    HeightBarLine();
    HeightBarEnds();
    Line(LinkPen, plan.At(1), front.At(1));
    Line(LinkPen, plan.At(0), front.At(0));
    front.Dots(MarkPen, ColorBrush(14), {0});
    plan.Dots(MarkPen, ColorBrush(14), {0});
    front.Dots(MarkPen, ColorBrush(14), {1});
    plan.Dots(MarkPen, ColorBrush(14), {1});
    SelectTextColour(BlackText);
    front.Labels(20, 0, 3, {{0, -28, -12, "O''"}, {2, -23, -11, "a''"}, {1, 10, -10, "L''"}});
    plan.Labels(20, 0, 3, {{0, -23, -12, "O'"}, {2, -18, -11, "a'"}, {1, 10, -8, "L'"}});
    HeightBarLegend();
    Text14_79Page1();
}

// The plane through O perpendicular to a, by its horizontal h and frontal f.
void Step1() {
    FrontA = (tz[1] - tz[2]) / (tx[1] - tx[2]);
    PlanA = (ty[1] - ty[2]) / (tx[1] - tx[2]);
    plan.Meet(3, 0, -1 / PlanA, 1, PlanA);
    tz[3] = tz[0];
    tx[4] = 1.4 * tx[3] - 0.4 * tx[0];
    ty[4] = 1.4 * ty[3] - 0.4 * ty[0];
    front.Meet(5, 0, -1 / FrontA, 1, FrontA);
    ty[5] = ty[0];
    tx[6] = 1.8 * tx[5] - 0.8 * tx[0];
    tz[6] = 1.8 * tz[5] - 0.8 * tz[0];
    RightAngleSign(CornersOnRoots(plan.At(3), -1 / PlanA, PlanA, 11, SmallerX, SmallerX, SmallerX), Sy(2));
    RightAngleSign(CornersOnRoots(front.At(5), -1 / FrontA, FrontA, 11, SmallerX, SmallerX, SmallerX), Sy(2));
    Line(ThickPen(6), front.At(0), Dev(tx[1] - 5, tz[0]));
    plan.Line(4, 0);
    Line(ThickPen(5), plan.At(0), Dev(tx[1] + 15, ty[0]));
    front.Line(0, 6);
    front.Dots(MarkPen, ColorBrush(14), {0});
    plan.Dots(MarkPen, ColorBrush(14), {0});
    Labels(20, 3,
           {{Sx(tx[1] + 5), Sy(tz[0] - 12), 0, 0, "h''"},
            {plan.X(4), plan.Y(4), 10, -12, "h'"},
            {front.X(6), front.Y(6), -7, -25, "f ''"},
            {Sx(tx[1] - 80), Sy(ty[0] + 3), 0, 0, "f '"}});
    Text14_79Page2();
}

// The horizontally projecting plane Γ through a meets h in 1 and f in 2.
void Step2() {
    plan.Meet(7, 1, PlanA, 0, 0);
    tz[7] = tz[0] - (tx[7] - tx[0]) / FrontA;
    front.Line(ThickPen(5), 7, 6);
    // The link of point 1 leaves room for its label "1'".
    Line(LinkPen, plan.At(3), Dev(tx[3], ty[3] - 13));
    Line(Dev(tx[3], ty[3] - 25), front.At(3));
    Line(LinkPen, plan.At(7), front.At(7));
    plan.Dots(MarkPen, ColorBrush(14), {3});
    front.Dots(MarkPen, ColorBrush(14), {3});
    plan.Dots(MarkPen, ColorBrush(14), {7});
    front.Dots(MarkPen, ColorBrush(14), {7});
    front.Labels(16, 0, 0, {{3, -15, 2, "1''"}, {7, 8, -10, "2''"}});
    plan.Labels(16, 0, 0, {{3, -11, -24, "1'"}, {7, -8, 3, "2'"}});
    plan.Labels(20, 1, 0, {{2, -55, -11, "G"}});
    plan.Labels(20, 0, 3, {{2, -44, -11, "' ="}});
}

// The line 1-2 of both planes meets a in M.
void Step3() {
    FrontLine12 = (tz[7] - tz[3]) / (tx[7] - tx[3]);
    front.Meet(10, 7, FrontLine12, 1, FrontA);
    ty[10] = ty[1] + (tx[10] - tx[1]) * PlanA;
    front.Line(ThickPen(9), 7, 3);
    front.Dots(MarkPen, ColorBrush(14), {3, 10, 7});
    front.Labels(20, 0, 3, {{10, 10, -13, "M''"}});
}

void Step4() {
    Line(LinkPen, plan.At(10), front.At(10));
    plan.Dots(MarkPen, ColorBrush(14), {10});
    front.Dots(MarkPen, ColorBrush(14), {10});
    plan.Labels(20, 0, 3, {{10, 10, -16, "M'"}});
}

void Step5() {
    front.Line(ThickPen(9), 0, 10);
    plan.Line(0, 10);
    plan.Dots(MarkPen, ColorBrush(14), {10});
    front.Dots(MarkPen, ColorBrush(14), {10});
    plan.Dots(MarkPen, ColorBrush(14), {0});
    front.Dots(MarkPen, ColorBrush(14), {0});
}

// ----------------------------------------------------------- stage 2
void Step6() {
    ClearScreen();
    GivenLine();
    Line(LinkPen, plan.At(1), front.At(1));
    Line(LinkPen, plan.At(0), front.At(0));
    front.Line(ThickPen(6), 0, 10);
    plan.Line(0, 10);
    HeightBarLine();
    HeightBarEnds();
    front.Dots(MarkPen, ColorBrush(14), {0});
    plan.Dots(MarkPen, ColorBrush(14), {0, 1});
    front.Dots(MarkPen, ColorBrush(14), {1});
    plan.Dots(MarkPen, ColorBrush(14), {10});
    front.Dots(MarkPen, ColorBrush(14), {10});
    front.Labels(20, 0, 3, {{0, -28, -12, "O''"}, {2, -23, -11, "a''"}, {10, 9, -20, "M''"}, {1, 10, -10, "L''"}});
    plan.Labels(20, 0, 3, {{0, -23, -12, "O'"}, {2, -18, -11, "a'"}, {10, 10, -16, "M'"}, {1, 10, -8, "L'"}});
    HeightBarLegend();
    PrintPages1And2();
}

// The difference of the heights of O and M.
void Step7() {
    Line(ThickPen(5), front.At(10), Dev(tx[10], tz[0]));
    Line(LinkPen, Dev(tx[10], tz[0]), front.At(0));
    front.Dots(MarkPen, ColorBrush(14), {10, 0});
}

// The true length of OM by the right triangle on O'M'.
void Step8() {
    FrontOM = (tz[10] - tz[0]) / (tx[10] - tx[0]);
    PlanOM = (ty[10] - ty[0]) / (tx[10] - tx[0]);
    plan.Set(11, PointAlong({tx[0], ty[0]}, -1 / PlanOM, tz[0] - tz[10], LargerX));
    const Pt tick1 = Dev(tx[10], (tz[0] + tz[10]) / 2);
    const Pt tick2 = Dev(0.6 * tx[11] + 0.4 * tx[0], 0.6 * ty[11] + 0.4 * ty[0]);
    plan.Line(ThickPen(5), 0, 11);
    plan.Line(ThickPen(9), 11, 10);
    Select(SignPen);
    Tick(tick1, -5, -2, 5, 2);
    Tick(tick2, -5, 2, 5, -2);
    // A smaller sign, its dot white and one unit to the right.
    const Pt u = Dev(SlopeVector(-1 / PlanOM, 7));
    const Pt w = Dev(SlopeVector(PlanOM, 7));
    RightAngleSign(CornersOfVectors(plan.At(0), u, w, 1, 0), Sy(1), ThinPen(0), ColorBrush(14));
    plan.Dots(MarkPen, ColorBrush(14), {10, 0});
    SelectFont(565, Trunc(19 * Sy()), 0, 3);
    Label(plan.X(0), plan.Y(0), 27, -5, "| OM |");
    ReleaseFont();
}

// The difference of the heights of L and M.
void Step9() {
    Line(ThickPen(5), front.At(1), Dev(tx[1], tz[10]));
    Line(LinkPen, Dev(tx[1], tz[10]), front.At(10));
    front.Dots(MarkPen, ColorBrush(14), {10, 1});
    front.Labels(20, 1, 0, {{1, 8, -80, "D"}});
    front.Labels(20, 0, 3, {{1, 23, -80, "z"}});
}

// The true size of LM by the right triangle on L'M'.
void Step10() {
    plan.Set(12, PointAlong({tx[1], ty[1]}, -1 / PlanA, tz[1] - tz[10], SmallerX));
    const Pt tick1 = Dev(tx[1], tz[1] - 55);
    const Pt tick2 = Dev((tx[1] + tx[12]) / 2, (ty[1] + ty[12]) / 2);
    Select(SignPen);
    Select(ColorBrush(0));
    Tick(tick1, -5, -2, 5, 2);
    Tick(tick1, -5, 3, 5, 7);
    Tick(tick2, -5, -2, 5, 2);
    Tick(tick2, -7, 2, 3, 6);
    RightAngleSign(CornersOnRoots(plan.At(1), -1 / PlanA, PlanA, 11, SmallerX, SmallerX, SmallerX), Sy(2));
    plan.Line(ThickPen(5), 1, 12);
    plan.Line(ThickPen(6), 12, 10);
    plan.Dots(MarkPen, ColorBrush(14), {10, 1});
}

// |OM| turned onto the true size of a.
void Step11() {
    TrueOM = std::hypot(tx[10] - tx[11], ty[10] - ty[11]);
    TurnedOM = (ty[10] - ty[12]) / (tx[10] - tx[12]);
    plan.Set(13, PointAlong({tx[10], ty[10]}, TurnedOM, TrueOM, LargerX));
    plan.Line(ThickPen(14), 10, 12);
    plan.Line(ThickPen(6), 12, 13);
    plan.Line(ThickPen(9), 10, 13);
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDevice(Dev(plan.Stored(10)), Sx(TrueOM), Sy(TrueOM)), Dev(plan.Stored(11)), Dev(plan.Stored(13)));
    plan.Dots(ThinPen(9), ColorBrush(14), {13, 11}, 2);
    plan.Dots(MarkPen, ColorBrush(14), {10});
}

void Step12() {
    plan.Meet(14, 13, -1 / PlanA, 10, PlanA);
    RightAngleSign(CornersOnRoots(plan.At(14), -1 / PlanA, PlanA, 11, SmallerX, SmallerX, SmallerX), Sy(2));
    plan.Line(ThickPen(5), 13, 14);
    plan.Dots(MarkPen, ColorBrush(14), {14});
    plan.Dots(ThinPen(9), ColorBrush(14), {13}, 2);
    plan.Labels(20, 0, 3, {{14, 6, -20, "A'"}});
}

void Step13() {
    plan.Set(15, 2 * tx[10] - tx[14], 2 * ty[10] - ty[14]);
    plan.Dots(MarkPen, ColorBrush(14), {15});
    plan.Labels(20, 0, 3, {{15, 4, -23, "B'"}});
}

void Step14() {
    tz[14] = tz[10] + (tx[14] - tx[10]) * FrontA;
    tz[15] = tz[10] + (tx[15] - tx[10]) * FrontA;
    Line(LinkPen, plan.At(14), front.At(14));
    Line(LinkPen, plan.At(15), front.At(15));
    plan.Dots(MarkPen, ColorBrush(14), {15, 14});
    front.Dots(MarkPen, ColorBrush(14), {15, 14});
    front.Labels(20, 0, 3, {{14, 2, -23, "A''"}, {15, 2, -23, "B''"}});
}

// AD and BC parallel to MO and twice as long.
void Step15() {
    PlanAD = 2 * std::hypot(tx[10] - tx[0], ty[10] - ty[0]);
    FrontAD = 2 * std::hypot(tx[10] - tx[0], tz[10] - tz[0]);
    plan.Set(16, PointAlong({tx[14], ty[14]}, PlanOM, PlanAD, SmallerX));
    plan.Set(17, PointAlong({tx[15], ty[15]}, PlanOM, PlanAD, SmallerX));
    tz[16] = PointAlong({tx[14], tz[14]}, FrontOM, FrontAD, SmallerX).y;
    tz[17] = PointAlong({tx[15], tz[15]}, FrontOM, FrontAD, SmallerX).y;
    plan.Line(ThickPen(4), 14, 16);
    plan.Line(15, 17);
    front.Line(14, 16);
    front.Line(15, 17);
    plan.Dots(MarkPen, ColorBrush(14), {15, 14});
    front.Dots(MarkPen, ColorBrush(14), {15, 14});
    plan.Dots(MarkPen, ColorBrush(14), {17, 16});
    front.Dots(MarkPen, ColorBrush(14), {17, 16});
    plan.Labels(20, 0, 3, {{17, -20, -12, "C'"}, {16, -8, 3, "D'"}});
    front.Labels(20, 0, 3, {{17, -23, -12, "C''"}, {16, -12, 3, "D''"}});
}

void Step16() {
    plan.Line(ThickPen(4), 16, 17);
    front.Line(16, 17);
    plan.Dots(MarkPen, ColorBrush(14), {17, 16});
    front.Dots(MarkPen, ColorBrush(14), {17, 16});
}

// ----------------------------------------------------------- stage 3
void Step17() {
    ClearScreen();
    BaseABCD();
    HeightBarLine();
    HeightBarEnds();
    BaseMarks();
    LabelsOfBase();
    front.Labels(20, 0, 3, {{0, -12, 3, "O''"}, {14, 2, -23, "A''"}});
    HeightBarLegend();
    PrintPages1And2();
}

// The frontal f1 of the base plane through O, in the plan.
void Step18() {
    tx[20] = tx[14] + (ty[0] - ty[14]) / PlanOM;
    tx[21] = 2 * tx[0] - tx[20];
    ty[20] = ty[21] = ty[0];
    Line(ThickPen(6), Dev(tx[21] - 45, ty[0]), Dev(tx[20] + 20, ty[0]));
    plan.Dots(MarkPen, ColorBrush(14), {20, 21, 0});
    plan.Labels(20, 0, 3, {{21, -38, -27, "f '"}});
    plan.Labels(15, 0, 0, {{21, -29, -16, "1"}});
    plan.Labels(16, 0, 0, {{21, 0, 3, "1'"}, {20, 0, 3, "2'"}});
}

void Step19() {
    tz[20] = tz[14] + (tx[20] - tx[14]) * FrontOM;
    tz[21] = tz[15] + (tx[21] - tx[15]) * FrontOM;
    tx[100] = 1.2 * tx[21] - 0.2 * tx[20];
    tz[100] = 1.2 * tz[21] - 0.2 * tz[20];
    Line(LinkPen, plan.At(20), front.At(20));
    Line(LinkPen, plan.At(21), front.At(21));
    front.Line(ThickPen(6), 20, 100);
    plan.Dots(MarkPen, ColorBrush(14), {20, 21});
    front.Dots(MarkPen, ColorBrush(14), {20, 21, 0});
    front.Labels(20, 0, 3, {{100, 5, -26, "f ''"}});
    front.Labels(15, 0, 0, {{100, 14, -14, "1"}});
    front.Labels(16, 0, 0, {{21, -2, -20, "1''"}, {20, 4, 3, "2''"}});
}

// The horizontal h1 of the base plane through O, in the frontal view.
void Step20() {
    tx[22] = tx[14] + (tz[0] - tz[14]) / FrontA;
    tx[23] = 2 * tx[0] - tx[22];
    tz[22] = tz[23] = tz[0];
    Line(ThickPen(5), Dev(tx[23] - 60, tz[0]), Dev(tx[22] + 25, tz[0]));
    front.Dots(MarkPen, ColorBrush(14), {22, 23, 0});
    front.Labels(16, 0, 0, {{23, 0, -19, "3''"}, {22, 0, -19, "4''"}});
    front.Labels(20, 0, 3, {{23, -55, 4, "h''"}});
    front.Labels(15, 0, 0, {{23, -45, 14, "1"}});
}

void Step21() {
    ty[22] = ty[14] + (tx[22] - tx[14]) * PlanA;
    ty[23] = ty[16] + (tx[23] - tx[16]) * PlanA;
    tx[101] = 1.4 * tx[22] - 0.4 * tx[23];
    ty[101] = 1.4 * ty[22] - 0.4 * ty[23];
    Line(LinkPen, plan.At(22), front.At(22));
    Line(LinkPen, plan.At(23), front.At(23));
    plan.Line(ThickPen(5), 23, 101);
    front.Dots(MarkPen, ColorBrush(14), {22, 23});
    plan.Dots(MarkPen, ColorBrush(14), {0, 22, 23});
    plan.Labels(16, 0, 0, {{23, -8, 3, "3'"}, {22, -5, 3, "4'"}});
    plan.Labels(20, 0, 3, {{101, -5, 3, "h'"}});
    plan.Labels(15, 0, 0, {{101, 5, 13, "1"}});
}

// The perpendicular n to the base plane at O.
void Step22() {
    FrontN = (tz[20] - tz[21]) / (tx[20] - tx[21]);
    PlanN = (ty[22] - ty[23]) / (tx[22] - tx[23]);
    front.Set(25, PointAlong({tx[0], tz[0]}, -1 / FrontN, 115, LargerX));
    ty[25] = ty[0] - (tx[25] - tx[0]) / PlanN;
    RightAngleSign(CornersOnRoots(plan.At(0), -1 / PlanN, PlanN, 11, LargerX, SmallerX, SmallerX), Sy(2));
    RightAngleSign(CornersOnRoots(front.At(0), -1 / FrontN, FrontN, 11, LargerX, SmallerX, SmallerX), Sy(2));
    Line(LinkPen, plan.At(25), front.At(25));
    front.Line(ThickPen(4), 0, 25);
    plan.Line(0, 25);
    front.Dots(MarkPen, ColorBrush(14), {0});
    plan.Dots(MarkPen, ColorBrush(14), {0});
    front.Dots(MarkPen, ColorBrush(14), {25});
    plan.Dots(MarkPen, ColorBrush(14), {25});
    front.Labels(20, 0, 3, {{25, -21, -19, "N''"}});
    plan.Labels(20, 0, 3, {{25, -24, -6, "N'"}});
}

// The true length of ON by the right triangle on O'N'.
void Step23() {
    plan.Set(26, PointAlong({tx[25], ty[25]}, PlanN, tz[0] - tz[25], LargerX));
    RightAngleSign(CornersOnRoots(plan.At(25), -1 / PlanN, PlanN, 11, SmallerX, LargerX, LargerX), Sy(2));
    plan.Line(ThickPen(3), 0, 26);
    plan.Line(ThickPen(5), 26, 25);
    Line(front.At(25), Dev(tx[25], tz[0]));
    front.Dots(MarkPen, ColorBrush(14), {25});
    plan.Dots(MarkPen, ColorBrush(14), {25, 0});
}

// The height 190 laid off on the hypotenuse.
void Step24() {
    HeightHypotenuse = (ty[0] - ty[26]) / (tx[0] - tx[26]);
    plan.Set(27, PointAlong({tx[0], ty[0]}, HeightHypotenuse, Height, LargerX));
    const Pt c = Dev(0.4 * tx[0] + 0.6 * tx[27], 0.4 * ty[0] + 0.6 * ty[27]);
    Path(SignPen, {c, {c.x + Sx(60), c.y - Sy(30)}, {c.x + Sx(100), c.y - Sy(30)}});
    plan.Line(ThickPen(9), 0, 27);
    plan.Dots(ThinPen(9), ColorBrush(14), {27}, 2);
    plan.Dots(MarkPen, ColorBrush(14), {0});
    Labels(20, 3, {{c.x, c.y, 65, -52, "| OS |"}});
}

// S' where the line through the height's end parallel to the leg meets n'.
void Step25() {
    plan.Meet(28, 27, PlanN, 0, -1 / PlanN);
    tz[28] = tz[0] - (tx[28] - tx[0]) / FrontN;
    RightAngleSign(CornersOnRoots(plan.At(28), -1 / PlanN, PlanN, 11, SmallerX, LargerX, LargerX), Sy(2));
    plan.Line(ThickPen(5), 27, 28);
    plan.Line(ThickPen(4), 25, 28);
    plan.Dots(ThinPen(9), ColorBrush(14), {27, 26}, 2);
    plan.Dots(MarkPen, ColorBrush(14), {28, 25});
    plan.Labels(20, 0, 3, {{28, -8, 3, "S'"}});
}

void Step26() {
    Line(LinkPen, plan.At(28), front.At(28));
    front.Line(ThickPen(4), 25, 28);
    plan.Dots(MarkPen, ColorBrush(14), {28});
    front.Dots(MarkPen, ColorBrush(14), {28, 25});
    front.Labels(20, 0, 3, {{28, 10, -11, "S''"}});
}

// ----------------------------------------------------------- stage 4
void Step27() {
    ClearScreen();
    BaseABCD();
    HeightBarLine();
    front.Line(ThinPen(9), 0, 28);
    plan.Line(0, 28);
    HeightBarEnds();
    BaseMarks();
    plan.Dots(MarkPen, ColorBrush(14), {28});
    front.Dots(MarkPen, ColorBrush(14), {28});
    LabelsOfBase();
    front.Labels(20, 0, 3, {{0, -15, 3, "O''"}, {14, 3, -23, "A''"}, {28, 10, -11, "S''"}});
    plan.Labels(20, 0, 3, {{28, -8, 3, "S'"}});
    HeightBarLegend();
    PrintPages1And2();
}

// The lateral edges.
void Step28() {
    Select(ThickPen(4));
    for (int i : {14, 15, 16, 17}) front.Line(28, i);
    for (int i : {14, 15, 16, 17}) plan.Line(28, i);
    BaseMarks();
    plan.Dots(MarkPen, ColorBrush(14), {28});
    front.Dots(MarkPen, ColorBrush(14), {28});
}

// The three edges at B'' are hidden in the frontal view: wiped, then dashed.
void Step29() {
    for (Pen pen : {ThickPen(14), DashedPen(12)}) {
        front.Path(pen, {28, 15, 17});
        front.Line(14, 15);
    }
    front.Dots(MarkPen, ColorBrush(14), {14, 15, 17, 28});
}

// A'D' is hidden in the plan.
void Step30() {
    plan.Line(ThickPen(14), 14, 16);
    plan.Line(DashedPen(12), 14, 16);
    plan.Dots(MarkPen, ColorBrush(14), {14, 16});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                             Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23,
                             Step24, Step25, Step26, Step27, Step28, Step29, Step30};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount, "one routine per step");

}  // namespace

void Text14_79Page1() { PrintPage(Page1); }

void Text14_79Page2() { PrintPage(Page2); }

void Illustration14_79() { RunStep(Steps); }
