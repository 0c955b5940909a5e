// 14.82: the pyramid SABC of height 40 with equal lateral edges on the base
// ABC of the plane Σ(h, f).  The edges lie on a right circular cone whose
// axis is the normal n to Σ through the centre O of the circle about ABC:
// the base is seen in true size on a plane H2 parallel to Σ (after a plane
// V1 perpendicular to h), O is found there and carried back, and the height
// is laid off on n where V1 shows it in true length.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units; a point of V1 or H2 uses tx and ty.
//   0 h ∩ f   1, 2 the ends of f'' and of f', h''   3 A  4 B  5 C
//   6 the end of h', C1 and x1 ∩ x2   7, 8 the ends of x1   9 A'B' ∩ x1
//   10 A1 = B1   11 the end of Σ1   60 the end of x2   15, 16, 17 A2, B2, C2
//   20, 21 the midpoints of C2B2 and B2A2   25 O2   65, 66 the ends of the
//   arc   26 O1   27 the foot of O1's link on x1   30 O   31 the end of n
//   32 S1   35 S
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double Circumradius;  // the circle about A2B2C2
double Offset3;     // the base on H2: 3 from the axis
double Offset4;     // ... 4
double Offset5;     // ... 5
double DepthO;      // O' as far from x1 as O2 from x2
double HeightO;     // O'' at O1's height above x1
double Height;      // the pyramid's height laid off on n
double PlanH;       // h'
double TrueBase;    // the base line 6-10 on H2
double BisectorA2B2;  // the side 17-16, one bisector's base
double BisectorB2C2;  // the side 15-16, the other bisector's base
double FrontF;      // f''

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);


constexpr double AxisY = 145;

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить пирамиду  с  основа-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "нием"}, {RunFont::Italic, " ABC", GivenBlue},
                          {RunFont::Body, ",  принадлежащим плоскос-"}}},
    {470, 50, BlackText, {{RunFont::Body, "ти"}, {RunFont::Symbol, " S (", GivenBlue},
                          {RunFont::Italic, "h ,  f", GivenBlue}, {RunFont::Symbol, ")", GivenBlue},
                          {RunFont::Body, ",  если  её  высота"}, {RunFont::Body, " 40", GivenBlue},
                          {RunFont::Body, ", бо-"}}},
    {470, 70, BlackText, {{RunFont::Body, "ковые рёбра равной длины и"}, {RunFont::Italic, " z", GivenBlue},
                          {RunFont::IndexItalic, "B", GivenBlue}, {RunFont::Italic, " =  z", GivenBlue},
                          {RunFont::IndexItalic, "A", GivenBlue}, {RunFont::Italic, ".", GivenBlue}}},
};
// The indices of the two z are italic letters of 14.
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 97),
                               .flow = Page1Runs,
                               .flowFonts = {.index2 = 14}};
MORLIN_PAGE("14.82", Page1);

const RunLine Page2Runs[] = {
    {510, 100, BlackText, {{RunFont::Body, "Боковые  рёбра  пирамиды"}, {RunFont::Italic, " ABCS"}}},
    {470, 120, BlackText, {{RunFont::Body, "принадлежат  прямому  круговому  ко-"}}},
    {470, 140, BlackText, {{RunFont::Body, "нусу c осью,  проходящей через  центр"}}},
    {470, 160, BlackText, {{RunFont::Body, "описанной вокруг основания"}, {RunFont::Italic, " ABC"},
                           {RunFont::Body, " ок-"}}},
    {470, 180, BlackText, {{RunFont::Body, "ружности."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs};
MORLIN_PAGE("14.82", Page2);

// ------------------------------------------------------------- figures

// An italic label with a bar over it, the bar from dx1 to dx2 at dy.
void BarredLabelOf(const Drawing& view, int i, double dx, double dy, const char* text, double dx1, double dx2,
                   double barDy) {
    LabelBar(view.At(i), dx1, dx2, barDy);
    view.Labels(20, 0, 3, {{i, dx, dy, text}});
}

void Step0() {
    SetCaption("    14.82  Построить  пирамиду");
    OriginX = 60;
    OriginY = AxisY;
    const double k = 3.3;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY + 20 * k;
    tz[0] = OriginY;
    tx[1] = tx[0] + 70 * k;
    ty[1] = ty[0] + 40 * k;
    tz[1] = AxisY - 35 * k;
    tx[2] = tx[0] + 86 * k;
    ty[2] = ty[0];
    tz[2] = AxisY;
    tx[3] = 0.37 * tx[0] + 0.63 * tx[1];
    tz[3] = 0.37 * AxisY + 0.63 * tz[1];
    tx[4] = (tx[1] + tx[2]) / 2;
    tz[4] = tz[3];
    tx[5] = tx[4];
    tz[5] = AxisY;
    PlanH = (ty[1] - ty[0]) / (tx[1] - tx[0]);
    tx[6] = tx[4] + 10 * k;
    ty[6] = ty[0] + (tx[6] - tx[0]) * PlanH;
    front.Path(EdgePen, {1, 0, 2});
    plan.Path({6, 0, 2});
    front.Path({3, 4, 5, 3});
    Line(LinkPen, front.At(0), plan.At(0));
    front.Dots(MarkPen, ColorBrush(14), {0});
    plan.Dots(MarkPen, ColorBrush(14), {0});
    front.Dots(MarkPen, ColorBrush(14), {3, 4, 5});
    SelectTextColour(BlackText);
    front.Labels(20, 0, 3,
                 {{1, 10, -12, "f ''"}, {2, 10, -12, "h''"}, {3, -29, -11, "A''"}, {4, 10, -12, "B''"},
                  {5, -24, 3, "C''"}});
    plan.Labels(20, 0, 3, {{2, 10, -12, "f '"}, {0, 90, 60, "h'"}});
    Text14_82Page1();
}

// The plan of the base: A on f, AB parallel to h, C on h.
void Step1() {
    ty[3] = 211;
    ty[4] = 211 + (tx[4] - tx[3]) * PlanH;
    ty[5] = ty[0] + (tx[5] - tx[0]) * PlanH;
    Line(LinkPen, front.At(3), plan.At(3));
    Line(front.At(5), plan.At(4));
    plan.Path(EdgePen, {3, 4, 5, 3});
    plan.Dots(MarkPen, ColorBrush(14), {3});
    front.Dots(MarkPen, ColorBrush(14), {3, 5});
    plan.Dots(MarkPen, ColorBrush(14), {4, 5});
    plan.Labels(20, 0, 3, {{3, 5, -22, "A'"}, {4, 10, -20, "B'"}, {5, -18, 3, "C'"}});
    Text14_82Page2();
}

// The axis x1 perpendicular to h'.
void Step2() {
    plan.Set(8, PointAlong(plan.Stored(6), -1 / PlanH, 100, LargerX));
    plan.Set(7, PointAlong(plan.Stored(6), -1 / PlanH, 150, SmallerX));
    plan.Line(SignPen, 7, 8);
    Line(Dev(10, AxisY), front.At(0));
    front.Dots(MarkPen, ColorBrush(14), {0});
    Labels(20, 0, {{Sx(15), Sy(125), 0, 0, "X"}, {plan.X(7), plan.Y(7), -25, -20, "X"}});
    plan.Labels(15, 0, 0, {{7, -12, -10, "1"}});
}

// The view on V1: Σ shows as the line Σ1, A and B fall into one point.
void Step3() {
    plan.Meet(9, 4, PlanH, 7, -1 / PlanH);
    plan.Set(10, PointAlong(plan.Stored(9), PlanH, AxisY - tz[3], LargerX));
    plan.Set(11, 1.4 * tx[10] - 0.4 * tx[6], 1.4 * ty[10] - 0.4 * ty[6]);
    const Pt end = plan.At(11), c1 = plan.At(6), a1 = plan.At(10);
    LabelBar(end, -10, 10, 6);
    Path(SignPen, {c1, {c1.x + Sx(40), c1.y + Sy(20)}, {c1.x + Sx(65), c1.y + Sy(20)}});
    LabelBar(c1, 45, 65, 1);
    Path(SignPen, {a1, {a1.x - Sx(30), a1.y - Sy(30)}, {a1.x + Sx(30), a1.y - Sy(30)}});
    LabelBar(a1, -25, -5, -50);
    LabelBar(a1, 15, 34, -50);
    plan.Line(LinkPen, 4, 10);
    plan.Line(EdgePen, 6, 11);
    plan.Dots(MarkPen, ColorBrush(14), {6, 10, 4});
    plan.Labels(20, 1, 0, {{11, -10, 5, "S"}});
    plan.Labels(20, 0, 3, {{11, 1, 5, "''"}, {6, 45, 1, "C''"}, {10, -25, -50, "A'' = B''"}});
}

// The axis x2 on Σ1.
void Step4() {
    plan.Set(60, 2.5 * tx[6] - 1.5 * tx[11], 2.5 * ty[6] - 1.5 * ty[11]);
    plan.Line(SignPen, 6, 60);
    plan.Dots(MarkPen, ColorBrush(14), {6});
    plan.Labels(20, 0, 0, {{60, -25, -20, "X"}});
    plan.Labels(15, 0, 0, {{60, -12, -10, "2"}});
}

// The base in true size on H2.
void Step5() {
    Offset3 = std::hypot(tx[3] - tx[9], ty[3] - ty[9]);
    Offset4 = std::hypot(tx[4] - tx[9], ty[4] - ty[9]);
    Offset5 = std::hypot(tx[5] - tx[6], ty[5] - ty[6]);
    TrueBase = plan.Slope(6, 10);
    plan.Set(15, PointAlong(plan.Stored(10), -1 / TrueBase, Offset3, LargerX));
    plan.Set(16, PointAlong(plan.Stored(10), -1 / TrueBase, Offset4, LargerX));
    plan.Set(17, PointAlong(plan.Stored(6), -1 / TrueBase, Offset5, LargerX));
    plan.Line(LinkPen, 6, 17);
    plan.Line(10, 16);
    plan.Path(EdgePen, {15, 16, 17, 15});
    plan.Dots(MarkPen, ColorBrush(14), {15, 16, 17, 10, 6});
    BarredLabelOf(plan, 15, 10, -12, "A'", 10, 26, -12);
    BarredLabelOf(plan, 16, 10, -15, "B'", 10, 26, -15);
    BarredLabelOf(plan, 17, -16, 7, "C'", -16, 0, 7);
}

// The centre O2 of the circle about A2B2C2, by two perpendicular bisectors.
void Step6() {
    plan.Set(20, (tx[17] + tx[16]) / 2, (ty[17] + ty[16]) / 2);
    BisectorA2B2 = plan.Slope(17, 16);
    plan.Set(21, (tx[16] + tx[15]) / 2, (ty[16] + ty[15]) / 2);
    BisectorB2C2 = plan.Slope(15, 16);
    plan.Meet(25, 20, -1 / BisectorA2B2, 21, -1 / BisectorB2C2);
    RightAngleSign(CornersOnRoots(plan.At(20), -1 / BisectorA2B2, BisectorA2B2, 13, SmallerX, LargerX, LargerX), Sy(2));
    RightAngleSign(CornersOnRoots(plan.At(21), -1 / BisectorB2C2, BisectorB2C2, 13, SmallerX, LargerX, LargerX), Sy(2));
    LabelBar(plan.At(25), -5, 11, 8);
    plan.Line(BisectorPen, 20, 25);
    plan.Line(21, 25);
    plan.Dots(ThinPen(9), ColorBrush(9), {25});
    plan.Labels(20, 0, 3, {{25, -5, 7, "O'"}});
}

// An arc of the circle from just beyond A2, through B2, to just beyond C2.
void Step7() {
    Circumradius = std::hypot(tx[25] - tx[16], ty[25] - ty[16]);
    plan.Set(65, IntersectCircles(tx[25], ty[25], Circumradius, tx[15], ty[15], 10).a);
    plan.Set(66, IntersectCircles(tx[25], ty[25], Circumradius, tx[17], ty[17], 7).a);
    Select(ThickPen(9));
    DrawArc(CurveBox::AboutDevice(Dev(plan.Stored(25)), Sx(Circumradius), Sy(Circumradius)), Dev(plan.Stored(65)), Dev(plan.Stored(66)));
    plan.Dots(MarkPen, ColorBrush(14), {15, 16, 17});
}

// O1 on Σ1.
void Step8() {
    plan.Meet(26, 25, -1 / TrueBase, 6, TrueBase);
    plan.Line(LinkPen, 25, 26);
    plan.Dots(ThinPen(9), ColorBrush(9), {25, 26});
    BarredLabelOf(plan, 26, 3, -23, "O''", 4, 24, -22);
}

// O' as far from x1 as O2 lies from x2.
void Step9() {
    plan.Meet(27, 26, PlanH, 7, -1 / PlanH);
    DepthO = std::hypot(tx[25] - tx[26], ty[25] - ty[26]);
    plan.Set(30, PointAlong(plan.Stored(27), PlanH, DepthO, SmallerX));
    plan.Line(LinkPen, 26, 27);
    plan.Line(ThickPen(10), 25, 26);
    plan.Line(27, 30);
    plan.Dots(ThinPen(9), ColorBrush(9), {25, 26, 30});
    plan.Labels(20, 0, 3, {{30, -22, -18, "O'"}});
}

// O'' at the height of O1 above x1.
void Step10() {
    HeightO = std::hypot(tx[26] - tx[27], ty[26] - ty[27]);
    tz[30] = AxisY - HeightO;
    Line(LinkPen, plan.At(30), Dev(tx[30], AxisY));
    plan.Line(PurpleHeightPen, 26, 27);
    Line(Dev(tx[30], AxisY), front.At(30));
    plan.Dots(ThinPen(9), ColorBrush(9), {30});
    front.Dots(ThinPen(9), ColorBrush(9), {30});
    plan.Dots(ThinPen(9), ColorBrush(9), {26});
    front.Labels(20, 0, 3, {{30, 8, -12, "O''"}});
}

// The normal n: n' perpendicular to h', n'' perpendicular to f''.
void Step11() {
    FrontF = (tz[1] - AxisY) / (tx[1] - tx[0]);
    plan.Set(31, PointAlong(plan.Stored(30), -1 / PlanH, 120, SmallerX));
    tz[31] = tz[30] - (tx[31] - tx[30]) / FrontF;
    RightAngleSign(CornersOnRoots(Dev(Meet(plan.Stored(30), -1 / PlanH, plan.Stored(0), PlanH)), -1 / PlanH, PlanH, 11, SmallerX, LargerX, LargerX), Sy(2));
    // The sign at the normal's foot on f'', smaller than the others: side 6,
    // its dot of radius 1.
    RightAngleSign(CornersAlongSlopes(Dev(Meet(front.Stored(30), -1 / FrontF, front.Stored(0), FrontF)), -1 / FrontF, FrontF, -1, 1, 6), Sy(1));
    plan.Line(BisectorPen, 30, 31);
    front.Line(30, 31);
    plan.Dots(ThinPen(9), ColorBrush(9), {30});
    front.Dots(ThinPen(9), ColorBrush(9), {30});
    front.Labels(20, 0, 3, {{31, -18, -11, "n''"}});
    plan.Labels(20, 0, 3, {{31, -18, -11, "n'"}});
}

// The height laid off in V1, where n shows in true length.
void Step12() {
    Height = 120;
    plan.Set(32, PointAlong(plan.Stored(26), -1 / TrueBase, Height, LargerX));
    plan.Line(ThickPen(9), 26, 32);
    plan.Dots(ThinPen(9), ColorBrush(9), {26});
    RightAngleSign(CornersOnRoots(plan.At(26), -1 / TrueBase, TrueBase, 11, LargerX, LargerX, LargerX), Sy(2));
    LabelBar(plan.At(32), -24, -6, 3);
    plan.Dots(MarkPen, ColorBrush(14), {32});
    plan.Labels(20, 0, 3, {{32, -24, 3, "S''"}});
    plan.Labels(20, 0, 0, {{32, -32, -42, "40"}});
}

// The apex S on n.
void Step13() {
    plan.Meet(35, 32, PlanH, 30, -1 / PlanH);
    tz[35] = tz[30] - (tx[35] - tx[30]) / FrontF;
    Path(LinkPen, {plan.At(32), plan.At(35), front.At(35)});
    plan.Line(ThickPen(9), 30, 35);
    front.Line(30, 35);
    plan.Dots(MarkPen, ColorBrush(14), {35});
    front.Dots(MarkPen, ColorBrush(14), {35});
    plan.Dots(MarkPen, ColorBrush(14), {32});
    plan.Labels(20, 0, 3, {{35, -21, -12, "S'"}});
    front.Labels(20, 0, 3, {{35, 0, -22, "S''"}});
}

// The lateral edges; then the hidden edges A'C' and A''B'' dashed.
void Step14() {
    Select(EdgePen);
    for (int i : {3, 4, 5}) plan.Line(35, i);
    for (int i : {3, 4, 5}) front.Line(35, i);
    plan.Dots(MarkPen, ColorBrush(14), {35, 3, 4, 5});
    front.Dots(MarkPen, ColorBrush(14), {35, 3, 4, 5});
}

void Step15() {
    plan.Line(ThickPen(14), 3, 5);
    plan.Line(DashedPen(12), 3, 5);
    plan.Dots(MarkPen, ColorBrush(14), {3, 5});
}

void Step16() {
    front.Line(ThickPen(14), 3, 4);
    front.Line(DashedPen(12), 3, 4);
    front.Dots(MarkPen, ColorBrush(14), {3, 4});
}

const StepRoutine Steps[] = {Step0, Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,
                             Step9, Step10, Step11, Step12, Step13, Step14, Step15, Step16};

}  // namespace

void Text14_82Page1() { PrintPage(Page1); }

void Text14_82Page2() { PrintPage(Page2); }

void Illustration14_82() { RunStep(Steps); }
