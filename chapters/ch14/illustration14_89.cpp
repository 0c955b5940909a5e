// 14.89: the rhombus ABCD with its vertices on the cone Ф, A on the base
// and one vertex on the generator KS.  On a new vertical plane parallel to
// AS the meridian section through A shows in true shape and the rhombus,
// perpendicular to that plane, projects into its diagonal AC; AC follows
// from the equal segments that the parallels KS and a cut on a ray from A,
// and B, D come back on the horizontal section m through the middle of AC.
//
// Point j: tx[j] its x, ty[j] the y of its plan, tz[j] that of its frontal
// view, in design units; points of the new view use tx and ty.
//   0, 1 the ends of the base in front (ty[0] the plan's centre line)
//   2 S and K (ty: K')   3 A   5 Ā   6, 7 the ends of X1   8 the base point
//   opposite A   10 the foot of the axis in the new view   11 the opposite
//   base point there   12 S̄   13 K̄   14 the mirror of Ā in K̄   15 C̄
//   16 B̄ = D̄   17, 18 the ends of m̄   20 m' on S'A'   24 the foot of C̄
//   25 C   26 D   27 B   30, 31 the ticks
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double Radius;    // the cone's base
double CircleM;   // the section m through B and D
double HeightC;   // C'' at C̄'s height above X1
double PlanSA;    // S'A', to which X1 is parallel
double NewA;      // a through 1 parallel to K̄S̄
double NewOutline;  // the outline through 11 and S̄
double NewBD;     // the line 5-12 of B and D
double Generator; // the cone's generator in the frontal view
double Unit;      // design units per unit of the construction

const Drawing plan(DesignUnits);
const Drawing front(DesignUnits, tx, tz);

constexpr Pen RhombusPen = ThickPen(5);

constexpr double AxisY = 207;

// --------------------------------------------------------------- pages
const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить  ромб", BlackText},
                          {RunFont::Italic, " ABCD"}, {RunFont::Body, " с  вер-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "шинами  на  конусе"}, {RunFont::Body, " Ф", GivenBlue},
                          {RunFont::Body, ",  если  вершина"}}},
    {470, 50, GivenBlue, {{RunFont::Italic, "D"}, {RunFont::Body, " принадлежит образующей", BlackText},
                          {RunFont::Italic, " KS."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 75),
                               .flow = Page1Runs};
MORLIN_PAGE("14.89", Page1);

// Π in the Symbol face with its index; the bars mark the new view.
const RunLine Page2Runs[] = {
    {500, 80, BlackText, {{RunFont::Body, "На  плоскость"}, {RunFont::Symbol, " P"}, {RunFont::Index, "4"},
                          {RunFont::Italic, " ||  AS ,"}, {RunFont::Symbol, " P"}, {RunFont::Index, "4"},
                          {RunFont::Symbol, " ^ P"}, {RunFont::Index, "1"}}},
    {470, 100, BlackText, {{RunFont::Body, "ромб проецируется в линию.  Его диа-"}}},
    {470, 120, BlackText, {{RunFont::Body, "гональ"}, {RunFont::Italic, " AC"},
                           {RunFont::Body, " определим исходя  из  по-"}}},
    {470, 140, BlackText, {{RunFont::Body, "ложения,  что  на  любом  луче,  выхо-"}}},
    {470, 160, BlackText, {{RunFont::Body, "дящем  из  некоторой  точки"}, {RunFont::Italic, " A"},
                           {RunFont::Body, ",   пря-"}}},
    {470, 180, BlackText, {{RunFont::Body, "мые"}, {RunFont::Italic, " a || b"}, {RunFont::Body, " при"},
                           {RunFont::Italic, " | Aa | = | ab |"}, {RunFont::Body, " отсека-"}}},
    {470, 200, BlackText, {{RunFont::Body, "ют  равные  отрезки."}}},
    {470, 225, BlackText, {{RunFont::Body, "1)"}, {RunFont::Symbol, " P"}, {RunFont::Index, "4"},
                           {RunFont::Italic, " ||  AS  =>"}, {RunFont::Italic, " A''"}, {RunFont::Bar},
                           {RunFont::Italic, ","}, {RunFont::Italic, " K''"}, {RunFont::Bar}, {RunFont::Italic, " S''"},
                           {RunFont::Bar}}},
    {470, 250, BlackText, {{RunFont::Body, "2) | 1"}, {RunFont::Italic, "K''"}, {RunFont::Bar},
                           {RunFont::Italic, " |  = |"}, {RunFont::Italic, " A''"}, {RunFont::Bar},
                           {RunFont::Italic, " K''"}, {RunFont::Bar}, {RunFont::Italic, " |  =>"},
                           {RunFont::Italic, " C''"}, {RunFont::Bar}, {RunFont::Italic, ","}, {RunFont::Italic, " B''"},
                           {RunFont::Bar}, {RunFont::Italic, ","}, {RunFont::Italic, " D''"}, {RunFont::Bar}}},
};
const PageDescription Page2 = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2Runs, .flowFonts = {22, 1}};
MORLIN_PAGE("14.89", Page2);

// ------------------------------------------------------------- figures
Pt K() { return Dev(tx[2], ty[2]); }
Pt SPlan() { return Dev(tx[2], ty[0]); }
void ConeFrontAndBase() {
    front.Path(EdgePen, {0, 1, 2, 0});
    const Pt k = K();
    DrawArc(CurveBox::Pixels(Trunc(Sx(tx[0])), Trunc(Sy(ty[0] - Radius)), Trunc(Sx(tx[1])), Trunc(Sy(ty[2]))),
            k, k);
}
void ConeNames() {
    front.Labels(20, 0, 0, {{0, 0, -50, "Ф''"}});
    Labels(20, 0, {{Sx(tx[0] - 17), Sy(ty[0] - 50), 0, 0, "Ф'"}});
}
Pt BFront() { return Dev(tx[27], tz[20]); }
Pt DFront() { return Dev(tx[26], tz[20]); }

void Step0() {
    SetCaption("    14.89  Ромб  с  вершинами  на  конусе");
    OriginX = 60;
    OriginY = AxisY;
    Unit = 7.7;
    Radius = 15 * Unit;
    const double r = Radius;
    tx[0] = OriginX;
    ty[0] = OriginY + r + 4 * Unit;
    tz[0] = OriginY;
    tx[1] = tx[0] + 2 * r;
    tz[1] = tz[0];
    tx[2] = tx[0] + r;
    ty[2] = ty[0] + r;
    tz[2] = tz[0] - 1.61 * r;
    tx[3] = tx[2] + r * std::cos(Radians(120));
    ty[3] = ty[0] + r * std::sin(Radians(120));
    tz[3] = AxisY;
    ConeFrontAndBase();
    Line(SPlan(), K());
    Line(front.At(2), Dev(tx[2], AxisY));
    Line(AxisPen, Dev(tx[2], ty[0] - r - 2), SPlan());
    Line(Dev(tx[0] - 10, ty[0]), Dev(tx[1] + 10, ty[0]));
    Dots(MarkPen, ColorBrush(14), {plan.At(3), K(), Dev(tx[2], AxisY)});
    SelectTextColour(BlackText);
    Labels(20, 3,
           {{front.X(2), front.Y(2), -15, -15, "S''"},
            {SPlan().x, SPlan().y, -20, -21, "S'"},
            {plan.X(3), plan.Y(3), -8, 5, "A'"},
            {tx[2] * Sx(), Sy(AxisY), 7, 3, "K''"},
            {K().x, K().y, 7, -22, "K'"}});
    ConeNames();
    Text14_89Page1();
}

// A'' on the axis and the generator AS.
void Step1() {
    Line(LinkPen, plan.At(3), front.At(3));
    Line(AuxPen, SPlan(), plan.At(3));
    Line(front.At(3), front.At(2));
    Dots(MarkPen, ColorBrush(14), {plan.At(3), front.At(3)});
    front.Labels(20, 0, 3, {{3, -25, 2, "A''"}});
    Text14_89Page2();
}

// The new axis X1 parallel to S'A'.
void Step2() {
    PlanSA = (ty[3] - ty[0]) / (tx[3] - tx[2]);
    plan.Set(5, PointAlong(plan.Stored(3), -1 / PlanSA, 130, LargerX));
    plan.Set(6, PointAlong(plan.Stored(5), PlanSA, 30, SmallerX));
    plan.Set(7, PointAlong(plan.Stored(5), PlanSA, 290, LargerX));
    Select(SignPen);
    Line(Dev(10, AxisY), front.At(0));
    Line(front.At(1), Dev(tx[1] + 50, AxisY));
    plan.Line(6, 7);
    Labels(20, 0, {{Sx(15), Sy(AxisY - 22), 0, 0, "X"}, {plan.X(7), plan.Y(7), -5, -22, "X"}});
    plan.Labels(15, 0, 0, {{7, 9, -10, "1"}});
}

// The base in the new view: a segment on X1.
void Step3() {
    plan.Set(10, Meet({tx[2], ty[0]}, -1 / PlanSA, plan.Stored(5), PlanSA));
    plan.Set(8, 2 * tx[2] - tx[3], 2 * ty[0] - ty[3]);
    plan.Set(11, 2 * tx[10] - tx[5], 2 * ty[10] - ty[5]);
    Select(LinkPen);
    plan.Line(3, 5);
    plan.Line(8, 11);
    Line(SPlan(), plan.At(10));
    plan.Line(EdgePen, 5, 11);
    Dots(MarkPen, ColorBrush(14), {plan.At(3), plan.At(5)});
    LabelBar(plan.At(5), 2, 19, 7);
    plan.Labels(20, 0, 3, {{5, 1, 6, "A''"}});
}

// The outline of the cone in the new view.
void Step4() {
    plan.Set(12, PointAlong(plan.Stored(10), -1 / PlanSA, tz[0] - tz[2], LargerX));
    plan.Path(EdgePen, {5, 12, 11});
    plan.Line(AxisPen, 10, 12);
    Dots(MarkPen, ColorBrush(14), {plan.At(5)});
    LabelBar(plan.At(12), 11, 29, -8);
    plan.Labels(20, 0, 3, {{12, 11, -8, "S''"}});
}

void Step5() {
    plan.Set(13, Meet({tx[2], ty[2]}, -1 / PlanSA, plan.Stored(5), PlanSA));
    Line(LinkPen, K(), plan.At(13));
    const Pt k = plan.At(13);
    Path(SignPen, {k, {k.x + Sx(55), k.y + Sy(45)}, {k.x + Sx(80), k.y + Sy(45)}});
    LabelBar(k, 61, 80, 25);
    Dots(MarkPen, ColorBrush(14), {K(), k});
    plan.Labels(20, 0, 3, {{13, 60, 25, "K''"}});
}

void Step6() {
    plan.Line(EdgePen, 13, 12);
    Dots(MarkPen, ColorBrush(14), {plan.At(13)});
}

// Equal segments ĀK̄ and K̄1 on X1.
void Step7() {
    plan.Set(14, 2 * tx[13] - tx[5], 2 * ty[13] - ty[5]);
    plan.Set(30, (tx[13] + tx[5]) / 2, (ty[13] + ty[5]) / 2);
    plan.Set(31, (tx[14] + tx[13]) / 2, (ty[14] + ty[13]) / 2);
    Dots(MarkPen, ColorBrush(14), {plan.At(14)});
    Select(SignPen);
    for (int i : {30, 31}) Tick(plan.At(i), -6, 0, 6, 0);
    plan.Labels(16, 0, 0, {{14, -10, -18, "1"}});
}

// C̄: the line a through 1 parallel to K̄S̄ meets the outline [11]S̄.
void Step8() {
    NewA = plan.Slope(13, 12);
    NewOutline = plan.Slope(11, 12);
    plan.Meet(15, 14, NewA, 11, NewOutline);
    plan.Line(ThickPen(9), 14, 15);
    Dots(MarkPen, ColorBrush(14), {plan.At(14), plan.At(15)});
    LabelBar(plan.At(15), 5, 24, -22);
    plan.Labels(20, 0, 3, {{15, -75, -23, "a"}, {15, 5, -22, "C''"}});
}

// The rhombus in the new view: the diagonal ĀC̄, B̄ = D̄ in its middle.
void Step9() {
    plan.Set(16, 0.5 * tx[5] + 0.5 * tx[15], 0.5 * ty[5] + 0.5 * ty[15]);
    plan.Line(AuxPen, 5, 15);
    const Pt m = plan.At(16);
    Path(SignPen, {m, {m.x + Sx(50), m.y + Sy(40)}, {m.x + Sx(110), m.y + Sy(40)}});
    LabelBar(m, 56, 74, 20);
    LabelBar(m, 96, 115, 20);
    Dots(MarkPen, ColorBrush(14), {plan.At(5), plan.At(15), m});
    plan.Labels(20, 0, 3, {{16, 55, 20, "B'' = D''"}});
}

// The horizontal section m through B and D.
void Step10() {
    NewBD = plan.Slope(5, 12);
    plan.Meet(17, 16, PlanSA, 12, NewOutline);
    plan.Meet(18, 16, PlanSA, 12, NewBD);
    CircleM = std::hypot(tx[17] - tx[18], ty[17] - ty[18]) / 2;
    plan.Line(ThickPen(9), 17, 18);
    Dots(MarkPen, ColorBrush(14), {plan.At(16)});
    LabelBar(plan.At(17), -38, -19, 10);
    plan.Labels(20, 0, 3, {{17, -38, 10, "m''"}});
}

void Step11() {
    plan.Set(20, PointAlong({tx[2], ty[0]}, PlanSA, CircleM, LargerX));
    plan.Line(LinkPen, 17, 20);
    Select(ThickPen(9));
    EllipseOutline(SPlan(), Sx(CircleM), Sy(CircleM));
    Line(AuxPen, SPlan(), plan.At(20));
    plan.Labels(20, 0, 3, {{20, -63, -27, "m'"}});
}

void Step12() {
    // C' on the line through S' of slope PlanSA (ty[0] is S'.y).
    plan.Set(25, Meet(plan.Stored(15), -1 / PlanSA, {tx[2], ty[0]}, PlanSA));
    plan.Line(LinkPen, 15, 25);
    Line(AuxPen, SPlan(), plan.At(25));
    Dots(MarkPen, ColorBrush(14), {plan.At(15), plan.At(25)});
    plan.Labels(20, 0, 3, {{25, 10, -15, "C'"}});
}

// B' and D' on m'.
void Step13() {
    const Crossings onCircle = IntersectLineCircle(tx[2], ty[0], CircleM, tx[16], ty[16], -1 / PlanSA);
    plan.Set(26, onCircle.a);
    plan.Set(27, onCircle.b);
    plan.Line(LinkPen, 16, 26);
    Dots(MarkPen, ColorBrush(14), {plan.At(16), plan.At(26), plan.At(27)});
    plan.Labels(20, 0, 3, {{27, 8, -21, "B'"}, {26, -26, -12, "D'"}});
}

void Step14() {
    plan.Path(RhombusPen, {3, 27, 25, 26, 3});
    Dots(MarkPen, ColorBrush(14), {plan.At(25), plan.At(26), plan.At(27), plan.At(3)});
}

// m'' at the level where the outline lies CircleM from the axis.
void Step15() {
    Generator = (tz[2] - tz[0]) / (tx[2] - tx[1]);
    tz[20] = tz[2] + CircleM * Generator;
    Line(LinkPen, Dev(tx[2] + CircleM, ty[0]), Dev(tx[2] + CircleM, tz[20]));
    Line(ThickPen(9), Dev(tx[2] - CircleM, tz[20]), Dev(tx[2] + CircleM, tz[20]));
    Labels(20, 3, {{Sx(tx[2] + 18), Sy(tz[20] + 2), 0, 0, "m''"}});
}

// C'' at the height of C̄ above X1.
void Step16() {
    plan.Set(24, Meet(plan.Stored(15), -1 / PlanSA, plan.Stored(5), PlanSA));
    HeightC = std::hypot(tx[15] - tx[24], ty[15] - ty[24]);
    tz[25] = AxisY - HeightC;
    Line(LinkPen, plan.At(25), Dev(tx[25], AxisY));
    plan.Line(ThickPen(10), 15, 24);
    Line(Dev(tx[25], AxisY), front.At(25));
    Dots(MarkPen, ColorBrush(14), {front.At(25), plan.At(25), plan.At(26), plan.At(27), plan.At(15)});
    front.Labels(20, 0, 3, {{25, 8, -20, "C''"}});
}

void RhombusFront() { Path(RhombusPen, {front.At(3), BFront(), front.At(25), DFront(), front.At(3)}); }

void Step17() {
    Line(LinkPen, plan.At(26), DFront());
    RhombusFront();
    Dots(MarkPen, ColorBrush(14), {Dev(tx[2], tz[20]), DFront(), front.At(25), BFront(), front.At(3), plan.At(26)});
    Labels(20, 3, {{BFront().x, BFront().y, 8, -20, "B''"}, {DFront().x, DFront().y, -25, -20, "D''"}});
}

// The finished drawing: the cone and the rhombus in both views.
void Step18() {
    ClearScreen();
    ConeFrontAndBase();
    Line(AxisPen, Dev(tx[2], tz[2] - 2), Dev(tx[2], ty[2] + 10));
    Line(Dev(tx[0] - 10, ty[0]), Dev(tx[1] + 10, ty[0]));
    RhombusFront();
    plan.Path({3, 27, 25, 26, 3});
    Dots(MarkPen, ColorBrush(14), {plan.At(3), plan.At(26), plan.At(27), plan.At(25), front.At(3), Dev(tx[2], tz[20]), DFront(),
          front.At(25)});
    SelectTextColour(BlackText);
    Labels(20, 3,
           {{front.X(2), front.Y(2), -15, -15, "S''"},
            {BFront().x, BFront().y, 8, -20, "B''"},
            {DFront().x, DFront().y, -25, -20, "D''"},
            {front.X(25), front.Y(25), 8, -20, "C''"},
            {SPlan().x, SPlan().y, -20, -21, "S'"},
            {plan.X(3), plan.Y(3), -8, 5, "A'"},
            {plan.X(27), plan.Y(27), 8, -21, "B'"},
            {plan.X(26), plan.Y(26), -26, -12, "D'"},
            {plan.X(25), plan.Y(25), 10, -15, "C'"}});
    ConeNames();
    Text14_89Page1();
    Text14_89Page2();
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
                             Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18};

}  // namespace

const double& BaseRadius14_89 = Radius;

void Text14_89Page1() { PrintPage(Page1); }
void Text14_89Page2() { PrintPage(Page2); }

void Illustration14_89() { RunStep(Steps); }
