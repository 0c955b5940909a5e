// 14.89: the rhombus ABCD with its vertices on the cone Ф, A on the base
// and one vertex on the generator KS.  On a new vertical plane parallel to
// AS the meridian section through A shows in true shape and the rhombus,
// perpendicular to that plane, projects into its diagonal AC; AC follows
// from the equal segments that the parallels KS and a cut on a ray from A,
// and B, D come back on the horizontal section m through the middle of AC.
//
// Each point of the table: PointX its x, PointY the y of its plan, PointZ that of its
// frontal view, in design units; points of the new view use PointX and PointY.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

double Radius;           // the cone's base
double CircleM;          // the section m through B and D
double HeightC;          // C'' at C̄'s height above X1
double PlanSlopeSA;      // S'A', to which X1 is parallel
double NewSlopeA;        // a through 1 parallel to K̄S̄
double NewSlopeOutline;  // the outline through the opposite base point and S̄
double NewSlopeAS;       // the outline ĀS̄
double Generator;        // the cone's generator in the frontal view
double Unit;             // design units per unit of the construction


constexpr Pen RhombusPen = ThickPen(Purple);

using namespace pyramid_on_cone;
constexpr double LeftX = 60;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
double PlanAxisY;  // the plan's centre line
double KPlanY;     // the plan y of K' (K lies below S in the plan, K'' on the axis)
const Drawing plan(DesignUnits, PointX, PointY);
const Drawing front(DesignUnits, PointX, PointZ);

constexpr double AxisY = 207;

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить  ромб", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " ABCD"),
                               WithinBlanks(RunFont::Body, " с  вер-", 0, BlackText)}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "шинами  на  конусе"},
                               WithinBlanks(RunFont::Body, " Ф", 0, GivenBlue), {RunFont::Body, 1, ",  если  вершина"}}},
    {470, 470, 50, GivenBlue, {{RunFont::Italic, 0, "D"},
                               WithinBlanks(RunFont::Body, " принадлежит образующей", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " KS.")}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 75),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.89", Page1);

// Π in the Symbol face with its index; the bars mark the new view.
// clang-format off
const SetLine Page2Runs[] = {
    {500, 500, 80, BlackText, {{RunFont::Body, 0, "На  плоскость"}, WithinBlanks(RunFont::Symbol, " P", -1),
                               {RunFont::Index, 1, "4", 10}, WithinBlanks(RunFont::Italic, " ||  AS,"),
                               WithinBlanks(RunFont::Symbol, " P", -1), {RunFont::Index, 1, "4", 10},
                               WithinBlanks(RunFont::Symbol, " ^ P", -1), {RunFont::Index, 1, "1", 10}}},
    {470, 470, 100, BlackText, {{RunFont::Body, 0, "ромб проецируется в линию.  Его диа-"}}},
    {470, 470, 120, BlackText, {{RunFont::Body, 0, "гональ"}, WithinBlanks(RunFont::Italic, " AC"),
                                WithinBlanks(RunFont::Body, " определим исходя  из  по-")}},
    {470, 470, 140, BlackText, {{RunFont::Body, 0, "ложения,  что  на  любом  луче,  выхо-"}}},
    {470, 470, 160, BlackText, {{RunFont::Body, 0, "дящем  из  некоторой  точки"}, WithinBlanks(RunFont::Italic, " A"),
                                {RunFont::Body, 1, ",   пря-"}}},
    {470, 470, 180, BlackText, {{RunFont::Body, 0, "мые"}, WithinBlanks(RunFont::Italic, " a || b"),
                                WithinBlanks(RunFont::Body, " при"), WithinBlanks(RunFont::Italic, " |Aa| = |ab|"),
                                WithinBlanks(RunFont::Body, " отсека-")}},
    {470, 470, 200, BlackText, {{RunFont::Body, 0, "ют  равные  отрезки."}}},
    {470, 470, 225, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Symbol, " P", -1),
                                {RunFont::Index, 1, "4", 10}, WithinBlanks(RunFont::Italic, " ||  AS  =>"),
                                WithinBlanks(RunFont::Italic, " A''"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                                WithinBlanks(RunFont::Italic, " K''"), BarOverRuns(1, 0, 0),
                                WithinBlanks(RunFont::Italic, " S''"), BarOverRuns(1, 0, 0)}},
    {470, 470, 250, BlackText, {{RunFont::Body, 0, "2) |1"}, {RunFont::Italic, 1, "K''"}, BarOverRuns(1, 0, 0),
                                {RunFont::Italic, 1, "|  = |"}, {RunFont::Italic, 1, "A''"},
                                BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Italic, " K''"), BarOverRuns(1, 0, 0),
                                {RunFont::Italic, 1, "|  =>"}, WithinBlanks(RunFont::Italic, " C''"),
                                BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " B''"),
                                BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " D''"),
                                BarOverRuns(1, 0, 0)}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = {22, 1},
                               .setLines = Page2Runs};
MORLIN_PAGE("14.89", Page2);

// ------------------------------------------------------------- figures
// K on the device: K'' on the axis under S'', K' below S' in the plan.
Pt KFront() { return front.At(Pt{PointX[S], AxisY}); }
Pt KPlan() { return plan.At(Pt{PointX[S], KPlanY}); }
Pt SPlan() { return plan.At(Pt{PointX[S], PlanAxisY}); }
void ConeFrontAndBase() {
    front.Path(EdgePen, {BaseLeft, BaseRight, S, BaseLeft});
    const Pt k = KPlan();
    // The base's ellipse boxed by the base's ends, from the plan's centre line
    // a radius up down to K', whole from K' round to K'.
    const POINT topLeft = plan.PixelPoint(Pt{PointX[BaseLeft], PlanAxisY - Radius}),
                bottomRight = plan.PixelPoint(Pt{PointX[BaseRight], KPlanY});
    DrawArc(CurveBox::Pixels(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), k, k);
}
void ConeNames() {
    front.Labels(20, Times, Regular, {{BaseLeft, 0, -50, "Ф''"}});
    plan.Labels(20, Times, Regular, {{{PointX[BaseLeft] - 17, PlanAxisY - 50}, 0, 0, "Ф'"}});
}
Pt BFront() { return front.At(Pt{PointX[B], PointZ[MOnSA]}); }
Pt DFront() { return front.At(Pt{PointX[D], PointZ[MOnSA]}); }

void Given() {
    SetCaption("    14.89  Ромб  с  вершинами  на  конусе");
    Unit = 7.7;
    Radius = 15 * Unit;
    const double r = Radius;
    PointX[BaseLeft] = LeftX;
    PlanAxisY = AxisY + r + 4 * Unit;
    PointZ[BaseLeft] = AxisY;
    PointX[BaseRight] = PointX[BaseLeft] + 2 * r;
    PointZ[BaseRight] = PointZ[BaseLeft];
    PointX[S] = PointX[BaseLeft] + r;
    KPlanY = PlanAxisY + r;
    PointZ[S] = PointZ[BaseLeft] - 1.61 * r;
    PointX[A] = PointX[S] + r * std::cos(Radians(120));
    PointY[A] = PlanAxisY + r * std::sin(Radians(120));
    PointZ[A] = AxisY;
    ConeFrontAndBase();
    Line(SPlan(), KPlan());
    Line(front.At(S), plan.At(Pt{PointX[S], AxisY}));
    Line(AxisPen, plan.At(Pt{PointX[S], PlanAxisY - r - 2}), SPlan());
    plan.Line(Pt{PointX[BaseLeft] - 10, PlanAxisY}, Pt{PointX[BaseRight] + 10, PlanAxisY});
    Dots(MarkPen, ColorBrush(White), {plan.At(A), KPlan(), plan.At(Pt{PointX[S], AxisY})});
    SelectTextColour(BlackText);
    Labels(20, Italic,
           {{front.X(S), front.Y(S), -15, -15, "S''"},
            {SPlan().x, SPlan().y, -20, -21, "S'"},
            {plan.X(A), plan.Y(A), -8, 5, "A'"},
            {KFront().x, KFront().y, 7, 3, "K''"},
            {KPlan().x, KPlan().y, 7, -22, "K'"}});
    ConeNames();
    Text14_89Page1();
}

// A'' on the axis and the generator AS.
void GeneratorAS() {
    Line(LinkPen, plan.At(A), front.At(A));
    Line(AuxPen, SPlan(), plan.At(A));
    Line(front.At(A), front.At(S));
    Dots(MarkPen, ColorBrush(White), {plan.At(A), front.At(A)});
    front.Labels(20, Times, Italic, {{A, -25, 2, "A''"}});
    Text14_89Page2();
}

// The new axis X1 parallel to S'A'.
void NewAxisX1() {
    PlanSlopeSA = (PointY[A] - PlanAxisY) / (PointX[A] - PointX[S]);
    plan.Set(ANew, PointAlong(plan.Stored(A), -1 / PlanSlopeSA, 130, LargerX));
    plan.Set(X1Start, PointAlong(plan.Stored(ANew), PlanSlopeSA, 30, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(ANew), PlanSlopeSA, 290, LargerX));
    Select(SignPen);
    Line(plan.At(Pt{10, AxisY}), front.At(BaseLeft));
    Line(front.At(BaseRight), plan.At(Pt{PointX[BaseRight] + 50, AxisY}));
    plan.Line(X1Start, X1End);
    plan.Labels(20, Times, Regular, {{{15, AxisY - 22}, 0, 0, "X"}, {{PointX[X1End], PointY[X1End]}, -5, -22, "X"}});
    plan.Labels(15, Times, Regular, {{X1End, 9, -10, "1"}});
}

// The base in the new view: a segment on X1.
void BaseOnNewView() {
    plan.Set(AxisFootNew, Meet({PointX[S], PlanAxisY}, -1 / PlanSlopeSA, plan.Stored(ANew), PlanSlopeSA));
    plan.Set(Opposite, 2 * PointX[S] - PointX[A], 2 * PlanAxisY - PointY[A]);
    plan.Set(OppositeNew, 2 * PointX[AxisFootNew] - PointX[ANew], 2 * PointY[AxisFootNew] - PointY[ANew]);
    Select(LinkPen);
    plan.Line(A, ANew);
    plan.Line(Opposite, OppositeNew);
    Line(SPlan(), plan.At(AxisFootNew));
    plan.Line(EdgePen, ANew, OppositeNew);
    plan.Dots(MarkPen, ColorBrush(White), {A, ANew});
    LabelBar(plan.At(ANew), 2, 19, 7);
    plan.Labels(20, Times, Italic, {{ANew, 1, 6, "A''"}});
}

// The outline of the cone in the new view.
void OutlineOnNewView() {
    plan.Set(SNew, PointAlong(plan.Stored(AxisFootNew), -1 / PlanSlopeSA, PointZ[BaseLeft] - PointZ[S], LargerX));
    plan.Path(EdgePen, {ANew, SNew, OppositeNew});
    plan.Line(AxisPen, AxisFootNew, SNew);
    plan.Dots(MarkPen, ColorBrush(White), {ANew});
    LabelBar(plan.At(SNew), 11, 29, -8);
    plan.Labels(20, Times, Italic, {{SNew, 11, -8, "S''"}});
}

void PointKOnNewView() {
    plan.Set(KNew, Meet({PointX[S], KPlanY}, -1 / PlanSlopeSA, plan.Stored(ANew), PlanSlopeSA));
    Line(LinkPen, KPlan(), plan.At(KNew));
    const Pt k = plan.At(KNew);
    Path(SignPen, {k, {k.x + plan.Length(55), k.y + plan.Length(45)}, {k.x + plan.Length(80), k.y + plan.Length(45)}});
    LabelBar(k, 61, 80, 25);
    Dots(MarkPen, ColorBrush(White), {KPlan(), k});
    plan.Labels(20, Times, Italic, {{KNew, 60, 25, "K''"}});
}

void LineKS() {
    plan.Line(EdgePen, KNew, SNew);
    plan.Dots(MarkPen, ColorBrush(White), {KNew});
}

// Equal segments ĀK̄ and K̄1 on X1.
void EqualSegments() {
    plan.Set(One, 2 * PointX[KNew] - PointX[ANew], 2 * PointY[KNew] - PointY[ANew]);
    plan.Set(TickAK, (PointX[KNew] + PointX[ANew]) / 2, (PointY[KNew] + PointY[ANew]) / 2);
    plan.Set(TickKOne, (PointX[One] + PointX[KNew]) / 2, (PointY[One] + PointY[KNew]) / 2);
    plan.Dots(MarkPen, ColorBrush(White), {One});
    Select(SignPen);
    for (int i : {TickAK, TickKOne}) Tick(plan.At(i), -6, 0, 6, 0);
    plan.Labels(16, Times, Regular, {{One, -10, -18, "1"}});
}

// C̄: the line a through 1 parallel to K̄S̄ meets the outline [11]S̄.
void VertexCOnNewView() {
    NewSlopeA = plan.Slope(KNew, SNew);
    NewSlopeOutline = plan.Slope(OppositeNew, SNew);
    plan.Meet(CNew, One, NewSlopeA, OppositeNew, NewSlopeOutline);
    plan.Line(ThickPen(Red), One, CNew);
    plan.Dots(MarkPen, ColorBrush(White), {One, CNew});
    LabelBar(plan.At(CNew), 5, 24, -22);
    plan.Labels(20, Times, Italic, {{CNew, -75, -23, "a"}, {CNew, 5, -22, "C''"}});
}

// The rhombus in the new view: the diagonal ĀC̄, B̄ = D̄ in its middle.
void RhombusOnNewView() {
    plan.Set(BDNew, 0.5 * PointX[ANew] + 0.5 * PointX[CNew], 0.5 * PointY[ANew] + 0.5 * PointY[CNew]);
    plan.Line(AuxPen, ANew, CNew);
    const Pt m = plan.At(BDNew);
    Path(SignPen, {m, {m.x + plan.Length(50), m.y + plan.Length(40)}, {m.x + plan.Length(110), m.y + plan.Length(40)}});
    LabelBar(m, 56, 74, 20);
    LabelBar(m, 96, 115, 20);
    Dots(MarkPen, ColorBrush(White), {plan.At(ANew), plan.At(CNew), m});
    plan.Labels(20, Times, Italic, {{BDNew, 55, 20, "B'' = D''"}});
}

// The horizontal section m through B and D.
void SectionMOnNewView() {
    NewSlopeAS = plan.Slope(ANew, SNew);
    plan.Meet(MNewStart, BDNew, PlanSlopeSA, SNew, NewSlopeOutline);
    plan.Meet(MNewEnd, BDNew, PlanSlopeSA, SNew, NewSlopeAS);
    CircleM = std::hypot(PointX[MNewStart] - PointX[MNewEnd], PointY[MNewStart] - PointY[MNewEnd]) / 2;
    plan.Line(ThickPen(Red), MNewStart, MNewEnd);
    plan.Dots(MarkPen, ColorBrush(White), {BDNew});
    LabelBar(plan.At(MNewStart), -38, -19, 10);
    plan.Labels(20, Times, Italic, {{MNewStart, -38, 10, "m''"}});
}

void SectionMPlan() {
    plan.Set(MOnSA, PointAlong({PointX[S], PlanAxisY}, PlanSlopeSA, CircleM, LargerX));
    plan.Line(LinkPen, MNewStart, MOnSA);
    Select(ThickPen(Red));
    plan.EllipseOutline(Pt{PointX[S], PlanAxisY}, CircleM, CircleM);
    Line(AuxPen, SPlan(), plan.At(MOnSA));
    plan.Labels(20, Times, Italic, {{MOnSA, -63, -27, "m'"}});
}

void PlanOfC() {
    // C' on the line through S' of slope PlanSA (PlanAxisY is S'.y).
    plan.Set(C, Meet(plan.Stored(CNew), -1 / PlanSlopeSA, {PointX[S], PlanAxisY}, PlanSlopeSA));
    plan.Line(LinkPen, CNew, C);
    Line(AuxPen, SPlan(), plan.At(C));
    plan.Dots(MarkPen, ColorBrush(White), {CNew, C});
    plan.Labels(20, Times, Italic, {{C, 10, -15, "C'"}});
}

// B' and D' on m'.
void PlansOfBD() {
    const Crossings pointsDAndB = IntersectLineCircle({PointX[S], PlanAxisY}, CircleM, {PointX[BDNew], PointY[BDNew]},
                                                      -1 / PlanSlopeSA);
    plan.Set(D, pointsDAndB.a);
    plan.Set(B, pointsDAndB.b);
    plan.Line(LinkPen, BDNew, D);
    plan.Dots(MarkPen, ColorBrush(White), {BDNew, D, B});
    plan.Labels(20, Times, Italic, {{B, 8, -21, "B'"}, {D, -26, -12, "D'"}});
}

void RhombusPlan() {
    plan.Path(RhombusPen, {A, B, C, D, A});
    plan.Dots(MarkPen, ColorBrush(White), {C, D, B, A});
}

// m'' at the level where the outline lies CircleM from the axis.
void SectionMFront() {
    Generator = (PointZ[S] - PointZ[BaseLeft]) / (PointX[S] - PointX[BaseRight]);
    PointZ[MOnSA] = PointZ[S] + CircleM * Generator;
    Line(LinkPen, plan.At(Pt{PointX[S] + CircleM, PlanAxisY}), front.At(Pt{PointX[S] + CircleM, PointZ[MOnSA]}));
    front.Line(ThickPen(Red), Pt{PointX[S] - CircleM, PointZ[MOnSA]}, Pt{PointX[S] + CircleM, PointZ[MOnSA]});
    front.Labels(20, Times, Italic, {{{PointX[S] + 18, PointZ[MOnSA] + 2}, 0, 0, "m''"}});
}

// C'' at the height of C̄ above X1.
void FrontOfC() {
    plan.Set(CFoot, Meet(plan.Stored(CNew), -1 / PlanSlopeSA, plan.Stored(ANew), PlanSlopeSA));
    HeightC = std::hypot(PointX[CNew] - PointX[CFoot], PointY[CNew] - PointY[CFoot]);
    PointZ[C] = AxisY - HeightC;
    plan.Line(LinkPen, plan.Stored(C), Pt{PointX[C], AxisY});
    plan.Line(ThickPen(Green), CNew, CFoot);
    Line(plan.At(Pt{PointX[C], AxisY}), front.At(C));
    Dots(MarkPen, ColorBrush(White), {front.At(C), plan.At(C), plan.At(D), plan.At(B), plan.At(CNew)});
    front.Labels(20, Times, Italic, {{C, 8, -20, "C''"}});
}

void RhombusFront() { Path(RhombusPen, {front.At(A), BFront(), front.At(C), DFront(), front.At(A)}); }

void FrontsOfBD() {
    Line(LinkPen, plan.At(D), DFront());
    RhombusFront();
    Dots(MarkPen, ColorBrush(White),
         {front.At(Pt{PointX[S], PointZ[MOnSA]}), DFront(), front.At(C), BFront(), front.At(A), plan.At(D)});
    Labels(20, Italic, {{BFront().x, BFront().y, 8, -20, "B''"}, {DFront().x, DFront().y, -25, -20, "D''"}});
}

// The finished drawing: the cone and the rhombus in both views.
void Result() {
    ClearScreen();
    ConeFrontAndBase();
    Line(AxisPen, front.At(Pt{PointX[S], PointZ[S] - 2}), plan.At(Pt{PointX[S], KPlanY + 10}));
    plan.Line(Pt{PointX[BaseLeft] - 10, PlanAxisY}, Pt{PointX[BaseRight] + 10, PlanAxisY});
    RhombusFront();
    plan.Path({A, B, C, D, A});
    Dots(MarkPen, ColorBrush(White),
         {plan.At(A), plan.At(D), plan.At(B), plan.At(C), front.At(A), front.At(Pt{PointX[S], PointZ[MOnSA]}), DFront(),
          front.At(C)});
    SelectTextColour(BlackText);
    Labels(20, Italic,
           {{front.X(S), front.Y(S), -15, -15, "S''"},
            {BFront().x, BFront().y, 8, -20, "B''"},
            {DFront().x, DFront().y, -25, -20, "D''"},
            {front.X(C), front.Y(C), 8, -20, "C''"},
            {SPlan().x, SPlan().y, -20, -21, "S'"},
            {plan.X(A), plan.Y(A), -8, 5, "A'"},
            {plan.X(B), plan.Y(B), 8, -21, "B'"},
            {plan.X(D), plan.Y(D), -26, -12, "D'"},
            {plan.X(C), plan.Y(C), 10, -15, "C'"}});
    ConeNames();
    Text14_89Page1();
    Text14_89Page2();
}

// clang-format off
const StepRoutine Steps[] = {Given,  GeneratorAS,  NewAxisX1,  BaseOnNewView,  OutlineOnNewView,  PointKOnNewView,  LineKS,  EqualSegments,  VertexCOnNewView,  RhombusOnNewView,
                             SectionMOnNewView, SectionMPlan, PlanOfC, PlansOfBD, RhombusPlan, SectionMFront, FrontOfC, FrontsOfBD, Result};
// clang-format on

}  // namespace

pyramid_on_cone::Findings pyramid_on_cone::Found() { return {Radius, PlanAxisY, KPlanY}; }

void Text14_89Page1() { PrintPage(Page1); }
void Text14_89Page2() { PrintPage(Page2); }

void Illustration14_89() { RunStep(Steps); }

ProblemPoints pyramid_on_cone::Points() { return {PointX, PointY, PointZ}; }
