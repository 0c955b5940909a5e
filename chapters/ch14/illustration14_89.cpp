// 14.89: the rhombus ABCD with its vertices on the cone Ф, A on the base
// and one vertex on the generator KS.  On a new vertical plane parallel to
// AS the meridian section through A shows in true shape and the rhombus,
// perpendicular to that plane, projects into its diagonal AC; AC follows
// from the equal segments that the parallels KS and a cut on a ray from A,
// and B, D come back on the horizontal section m through the middle of AC.
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units; points of the new view use x and y.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include <span>

namespace {

// The rhombus; the line a through 1 parallel to KS and the section m.
constexpr Pen RhombusPen = ThickPen(Purple), ParallelLinePen = ThickPen(Red);

using namespace pyramid_on_cone;
// ------------------------------------------------------------- givens
// The axis x (heights up from it), the x the drawing starts from, the design
// units of a unit of the construction; the cone's base radius, its height a
// share of it, the plan's centre line below the axis, K' a radius below it
// (K lies below S in the plan, K'' on the axis); A on the base at 120 degrees.
constexpr double AxisY = 207, LeftX = 60, Unit = 7.7;
constexpr double Radius = 15 * Unit, ConeHeight = 1.61, PlanAxisY = AxisY + Radius + 4 * Unit,
                 KPlanY = PlanAxisY + Radius;
constexpr double AAngle = 120;
// X1 from A' and its ends from there.
constexpr double X1FromA = 130, X1Back = 30, X1Ahead = 290;
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The radius of the section m, read off the new view.
double CircleM() { return Distance(plan, MNewEnd, MNewStart) / 2; }  // the section m through B and D


// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить  ромб", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " ABCD"),
                          WithinBlanks(RunFont::Body, " с  вер-", 0, BlackText)}},
    {470, 30, BlackText, {{RunFont::Body, 0, "шинами  на  конусе"},
                          WithinBlanks(RunFont::Body, " Ф", 0, GivenBlue), {RunFont::Body, 1, ",  если  вершина"}}},
    {470, 50, GivenBlue, {{RunFont::Italic, 0, "D"},
                          WithinBlanks(RunFont::Body, " принадлежит образующей", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " KS.")}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 75)});
MORLIN_PAGE("14.89", Page1);

// Π in the Symbol face with its index; the bars mark the new view.
// clang-format off
const SetLine Page2Runs[] = {
    {500, 80, BlackText, {{RunFont::Body, 0, "На  плоскость"}, WithinBlanks(RunFont::Symbol, " P", -1),
                          {RunFont::Index, 1, "4", 10}, WithinBlanks(RunFont::Italic, " ||  AS,"),
                          WithinBlanks(RunFont::Symbol, " P", -1), {RunFont::Index, 1, "4", 10},
                          WithinBlanks(RunFont::Symbol, " ^ P", -1), {RunFont::Index, 1, "1", 10}}},
    {470, 100, BlackText, {{RunFont::Body, 0, "ромб проецируется в линию.  Его диа-"}}},
    {470, 120, BlackText, {{RunFont::Body, 0, "гональ"}, WithinBlanks(RunFont::Italic, " AC"),
                           WithinBlanks(RunFont::Body, " определим исходя  из  по-")}},
    {470, 140, BlackText, {{RunFont::Body, 0, "ложения,  что  на  любом  луче,  выхо-"}}},
    {470, 160, BlackText, {{RunFont::Body, 0, "дящем  из  некоторой  точки"}, WithinBlanks(RunFont::Italic, " A"),
                           {RunFont::Body, 1, ",   пря-"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "мые"}, WithinBlanks(RunFont::Italic, " a || b"),
                           WithinBlanks(RunFont::Body, " при"), WithinBlanks(RunFont::Italic, " |Aa| = |ab|"),
                           WithinBlanks(RunFont::Body, " отсека-")}},
    {470, 200, BlackText, {{RunFont::Body, 0, "ют  равные  отрезки."}}},
    {470, 225, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Symbol, " P", -1),
                           {RunFont::Index, 1, "4", PlaneIndexDropClose}, WithinBlanks(RunFont::Italic, " ||  AS  =>"),
                           WithinBlanks(RunFont::Italic, " A''"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                           WithinBlanks(RunFont::Italic, " K''"), BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 3, "S''"}, BarOverRuns(1, 0, 0)}},
    {470, 250, BlackText, {{RunFont::Body, 0, "2) |1"}, {RunFont::Italic, 1, "K''"}, BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 1, "|  = |"}, {RunFont::Italic, 1, "A''"},
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 3, "K''"}, BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 1, "|  =>"}, WithinBlanks(RunFont::Italic, " C''"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " B''"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " D''"),
                           BarOverRuns(1, 0, 0)}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = RunStyle{.sign = 22}});
MORLIN_PAGE("14.89", Page2);

// The names of the cone's and the rhombus' points, each drawn where a step
// finds the point and again in the finished drawing.
constexpr TableLabel SAPlanNames[] = {{S, -20, -21, "S'"}, {A, -8, 5, "A'"}};
constexpr TableLabel KPlanName[] = {{K, 7, -22, "K'"}};
constexpr TableLabel CPlanName[] = {{C, 10, -15, "C'"}};
constexpr TableLabel BDPlanNames[] = {{B, 8, -21, "B'"}, {D, -26, -12, "D'"}};
constexpr TableLabel SFrontName[] = {{S, -15, -15, "S''"}};
constexpr TableLabel KFrontName[] = {{K, 7, 3, "K''"}};
constexpr TableLabel AFrontName[] = {{A, -25, 2, "A''"}};
constexpr TableLabel CFrontName[] = {{C, 8, -20, "C''"}};
constexpr TableLabel BDFrontNames[] = {{B, 8, -20, "B''"}, {D, -25, -20, "D''"}};
void Names(const View& view, std::span<const TableLabel> names) { view.Labels(20, Times, Italic, names); }

// ------------------------------------------------------------- figures
// K'' on the axis under S'', K' below S' in the plan, S' on the plan's centre line.
void ConeFrontAndBase() {
    front.Path(EdgePen, {BaseLeft, BaseRight, S, BaseLeft});
    // The base's ellipse boxed by the base's ends, from the plan's centre line
    // a radius up down to K', whole from K' round to K'.
    plan.Arc({Pt{P[BaseLeft].x, PlanAxisY - Radius}, 0, 0}, {Pt{P[BaseRight].x, KPlanY}, 0, 0}, plan.Stored(K),
             plan.Stored(K));
}
// The points' names, a table for each view of a step that names them.
constexpr TableLabel ConeFrontName[] = {{BaseLeft, 0, -50, "Ф''"}};
constexpr TableLabel NewAxisX1Numbers[] = {{X1End, 9, -10, "1"}};
constexpr TableLabel BaseOnNewViewNames[] = {{ANew, 1, 6, "A''"}};
constexpr TableLabel OutlineOnNewViewNames[] = {{SNew, 11, -8, "S''"}};
constexpr TableLabel PointKOnNewViewNames[] = {{KNew, 60, 25, "K''"}};
constexpr TableLabel EqualSegmentsNumbers[] = {{One, -10, -18, "1"}};
constexpr TableLabel VertexCOnNewViewNames[] = {{CNew, -75, -23, "a"}, {CNew, 5, -22, "C''"}};
constexpr TableLabel RhombusOnNewViewNames[] = {{BDNew, 55, 20, "B'' = D''"}};
constexpr TableLabel SectionMOnNewViewNames[] = {{MNewStart, -38, 10, "m''"}};
constexpr TableLabel SectionMPlanNames[] = {{MOnSA, -63, -27, "m'"}};

void ConeNames() {
    front.Labels(20, Times, Regular, ConeFrontName);
    plan.Labels(20, Times, Regular, {{{P[BaseLeft].x - 17, PlanAxisY - 50}, 0, 0, "Ф'"}});
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    const double r = Radius;
    P[BaseLeft] = Pt3{LeftX, PlanAxisY, AxisY};
    P[BaseRight] = Pt3{LeftX + 2 * r, PlanAxisY, AxisY};
    P[S] = Pt3{LeftX + r, PlanAxisY, AxisY - ConeHeight * r};
    P[K] = Pt3{P[S].x, KPlanY, AxisY};
    plan.Set(A, PointOnEllipse(plan.Stored(S), r, r, AAngle));
    P[A].z = AxisY;
    // The new axis X1 parallel to S'A'.
    const double planSlopeSA = plan.Slope(S, A);
    plan.Set(ANew, PointAlong(plan.Stored(A), -1 / planSlopeSA, X1FromA, LargerX));
    plan.Set(X1Start, PointAlong(plan.Stored(ANew), planSlopeSA, X1Back, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(ANew), planSlopeSA, X1Ahead, LargerX));
    // The base in the new view: a segment on X1.
    plan.Set(AxisFootNew, Meet(plan.Stored(S), -1 / planSlopeSA, plan.Stored(ANew), planSlopeSA));
    plan.Set(Opposite, MirrorInPoint(plan.Stored(A), plan.Stored(S)));
    plan.Set(OppositeNew, PointAt(plan.Stored(ANew), plan.Stored(AxisFootNew), 2));
    // The outline of the cone in the new view.
    plan.Set(SNew, PointAlong(plan.Stored(AxisFootNew), -1 / planSlopeSA, P[BaseLeft].z - P[S].z, LargerX));
    // K, the point of the axis below S: its new view on X1.
    plan.Set(KNew, Meet(plan.Stored(K), -1 / planSlopeSA, plan.Stored(ANew), planSlopeSA));
    // Equal segments ĀK̄ and K̄1 on X1.
    plan.Set(One, PointAt(plan.Stored(ANew), plan.Stored(KNew), 2));
    plan.Set(TickAK, Midpoint(plan.Stored(KNew), plan.Stored(ANew)));
    plan.Set(TickKOne, Midpoint(plan.Stored(One), plan.Stored(KNew)));
    // C̄: the line a through 1 parallel to K̄S̄ meets the outline [11]S̄.
    const double newSlopeA = plan.Slope(KNew, SNew);
    const double newSlopeOutline = plan.Slope(OppositeNew, SNew);
    plan.Meet(CNew, One, newSlopeA, OppositeNew, newSlopeOutline);
    // The rhombus in the new view: the diagonal ĀC̄, B̄ = D̄ in its middle.
    plan.Midpoint(BDNew, ANew, CNew);
    // The horizontal section m through B and D.
    const double newSlopeAS = plan.Slope(ANew, SNew);
    plan.Meet(MNewStart, BDNew, planSlopeSA, SNew, newSlopeOutline);
    plan.Meet(MNewEnd, BDNew, planSlopeSA, SNew, newSlopeAS);
    const double circleM = CircleM();
    plan.Set(MOnSA, PointAlong(plan.Stored(S), planSlopeSA, circleM, LargerX));
    plan.Set(C, Meet(plan.Stored(CNew), -1 / planSlopeSA, plan.Stored(S), planSlopeSA));
    // B' and D' on m'.
    const Crossings pointsDAndB = LineMeetsCircle(plan.Stored(S), circleM, plan.Stored(BDNew), -1 / planSlopeSA);
    plan.Set(D, pointsDAndB.a);
    plan.Set(B, pointsDAndB.b);
    // m'' at the level where the outline lies circleM from the axis.
    const double generator = front.Slope(BaseRight, S);
    P[MOnSA].z = P[S].z + circleM * generator;
    P[B].z = P[D].z = P[MOnSA].z;
    // C'' at the height of C̄ above X1.
    plan.Set(CFoot, Meet(plan.Stored(CNew), -1 / planSlopeSA, plan.Stored(ANew), planSlopeSA));
    const double heightC = Distance(plan, CFoot, CNew);
    P[C].z = AxisY - heightC;
}

void Given() {
    SetCaption("    14.89  Ромб  с  вершинами  на  конусе");
    Construct();
    ConeFrontAndBase();
    plan.Line(plan.Stored(S), plan.Stored(K));
    LineBetweenViews(front, front.Stored(S), plan, Pt{P[S].x, AxisY});
    plan.Line(AxisPen, Pt{P[S].x, PlanAxisY - Radius - 2}, plan.Stored(S));
    plan.Line(AxisPen, Pt{P[BaseLeft].x - 10, PlanAxisY}, Pt{P[BaseRight].x + 10, PlanAxisY});
    plan.Dots(MarkPen, ColorBrush(White), {plan.Stored(A), plan.Stored(K), Pt{P[S].x, AxisY}});
    SelectTextColour(BlackText);
    Names(front, SFrontName);
    Names(plan, SAPlanNames);
    Names(front, KFrontName);
    Names(plan, KPlanName);
    ConeNames();
    Text14_89Page1();
}

// A'' on the axis and the generator AS.
void GeneratorAS() {
    TwoViewLink(LinkPen, plan, front, A);
    plan.Line(AuxPen, plan.Stored(S), plan.Stored(A));
    front.Line(AuxPen, A, S);
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, ColorBrush(White), {A});
    Names(front, AFrontName);
    Text14_89Page2();
}

// The new axis X1 parallel to S'A'.
void NewAxisX1() {
    LineBetweenViews(SignPen, plan, Pt{10, AxisY}, front, front.Stored(BaseLeft));
    LineBetweenViews(SignPen, front, front.Stored(BaseRight), plan, Pt{P[BaseRight].x + 50, AxisY});
    plan.Line(SignPen, X1Start, X1End);
    plan.Labels(20, Times, Regular, {{{15, AxisY - 22}, 0, 0, "X"}, {{P[X1End].x, P[X1End].y}, -5, -22, "X"}});
    plan.Labels(15, Times, Regular, NewAxisX1Numbers);
}

// The base in the new view: a segment on X1.
void BaseOnNewView() {
    plan.Line(LinkPen, A, ANew);
    plan.Line(LinkPen, Opposite, OppositeNew);
    plan.Line(LinkPen, plan.Stored(S), plan.Stored(AxisFootNew));
    plan.Line(EdgePen, ANew, OppositeNew);
    plan.Dots(MarkPen, ColorBrush(White), {A, ANew});
    plan.LabelBar(ANew, 2, 19, 7);
    plan.Labels(20, Times, Italic, BaseOnNewViewNames);
}

// The outline of the cone in the new view.
void OutlineOnNewView() {
    plan.Path(EdgePen, {ANew, SNew, OppositeNew});
    plan.Line(AxisPen, AxisFootNew, SNew);
    plan.Dots(MarkPen, ColorBrush(White), {ANew});
    plan.LabelBar(SNew, 11, 29, -8);
    plan.Labels(20, Times, Italic, OutlineOnNewViewNames);
}

void PointKOnNewView() {
    plan.Line(LinkPen, plan.Stored(K), plan.Stored(KNew));
    const Pt k = plan.Stored(KNew);
    plan.Path(SignPen, k, {{0, 0}, {55, 45}, {80, 45}});
    plan.LabelBar(k, 61, 80, 25);
    plan.Dots(MarkPen, ColorBrush(White), {plan.Stored(K), k});
    plan.Labels(20, Times, Italic, PointKOnNewViewNames);
}

void LineKS() {
    plan.Line(EdgePen, KNew, SNew);
    plan.Dots(MarkPen, ColorBrush(White), {KNew});
}

// Equal segments ĀK̄ and K̄1 on X1.
void EqualSegments() {
    plan.Dots(MarkPen, ColorBrush(White), {One});
    Select(SignPen);
    for (int i : {TickAK, TickKOne}) plan.Tick(i, -6, 0, 6, 0);
    plan.Labels(16, Times, Regular, EqualSegmentsNumbers);
}

// C̄: the line a through 1 parallel to K̄S̄ meets the outline [11]S̄.
void VertexCOnNewView() {
    plan.Line(ParallelLinePen, One, CNew);
    plan.Dots(MarkPen, ColorBrush(White), {One, CNew});
    plan.LabelBar(CNew, 5, 24, -22);
    plan.Labels(20, Times, Italic, VertexCOnNewViewNames);
}

// The rhombus in the new view: the diagonal ĀC̄, B̄ = D̄ in its middle.
void RhombusOnNewView() {
    plan.Line(AuxPen, ANew, CNew);
    const Pt m = plan.Stored(BDNew);
    plan.Path(SignPen, m, {{0, 0}, {50, 40}, {110, 40}});
    plan.LabelBar(m, 56, 74, 20);
    plan.LabelBar(m, 96, 115, 20);
    plan.Dots(MarkPen, ColorBrush(White), {plan.Stored(ANew), plan.Stored(CNew), m});
    plan.Labels(20, Times, Italic, RhombusOnNewViewNames);
}

// The horizontal section m through B and D.
void SectionMOnNewView() {
    plan.Line(ParallelLinePen, MNewStart, MNewEnd);
    plan.Dots(MarkPen, ColorBrush(White), {BDNew});
    plan.LabelBar(MNewStart, -38, -19, 10);
    plan.Labels(20, Times, Italic, SectionMOnNewViewNames);
}

void SectionMPlan() {
    const double circleM = CircleM();
    plan.Line(LinkPen, MNewStart, MOnSA);
    plan.Ellipse(ParallelLinePen, Pt{P[S].x, PlanAxisY}, circleM, circleM);
    plan.Line(AuxPen, plan.Stored(S), plan.Stored(MOnSA));
    plan.Labels(20, Times, Italic, SectionMPlanNames);
}

void PlanOfC() {
    // C' on the line through S' of slope PlanSA (PlanAxisY is S'.y).
    plan.Line(LinkPen, CNew, C);
    plan.Line(AuxPen, plan.Stored(S), plan.Stored(C));
    plan.Dots(MarkPen, ColorBrush(White), {CNew, C});
    Names(plan, CPlanName);
}

// B' and D' on m'.
void PlansOfBD() {
    plan.Line(LinkPen, BDNew, D);
    plan.Dots(MarkPen, ColorBrush(White), {BDNew, D, B});
    Names(plan, BDPlanNames);
}

void RhombusPlan() {
    plan.Path(RhombusPen, {A, B, C, D, A});
    plan.Dots(MarkPen, ColorBrush(White), {C, D, B, A});
}

// m'' at the level where the outline lies the radius of m from the axis.
void SectionMFront() {
    const double circleM = CircleM();
    LineBetweenViews(LinkPen, plan, Pt{P[S].x + circleM, PlanAxisY}, front, Pt{P[S].x + circleM, P[MOnSA].z});
    front.Line(ParallelLinePen, Pt{P[S].x - circleM, P[MOnSA].z}, Pt{P[S].x + circleM, P[MOnSA].z});
    front.Labels(20, Times, Italic, {{{P[S].x + 18, P[MOnSA].z + 2}, 0, 0, "m''"}});
}

// C'' at the height of C̄ above X1.
void FrontOfC() {
    plan.Line(LinkPen, plan.Stored(C), Pt{P[C].x, AxisY});
    plan.Line(HeightPen, CNew, CFoot);
    LineBetweenViews(HeightPen, plan, Pt{P[C].x, AxisY}, front, front.Stored(C));
    front.Dots(MarkPen, ColorBrush(White), {C});
    plan.Dots(MarkPen, ColorBrush(White), {C, D, B, CNew});
    Names(front, CFrontName);
}

void RhombusFront() {
    front.Path(RhombusPen, {front.Stored(A), front.Stored(B), front.Stored(C), front.Stored(D), front.Stored(A)});
}

void FrontsOfBD() {
    LineBetweenViews(LinkPen, plan, plan.Stored(D), front, front.Stored(D));
    RhombusFront();
    front.Dots(MarkPen, ColorBrush(White),
               {Pt{P[S].x, P[MOnSA].z}, front.Stored(D), front.Stored(C), front.Stored(B), front.Stored(A)});
    plan.Dots({D});
    Names(front, BDFrontNames);
}

// The finished drawing: the cone and the rhombus in both views.
void Result() {
    ClearScreen();
    ConeFrontAndBase();
    LineBetweenViews(AxisPen, front, Pt{P[S].x, P[S].z - 2}, plan, Pt{P[S].x, KPlanY + 10});
    plan.Line(AxisPen, Pt{P[BaseLeft].x - 10, PlanAxisY}, Pt{P[BaseRight].x + 10, PlanAxisY});
    RhombusFront();
    plan.Path({A, B, C, D, A});
    plan.Dots(MarkPen, ColorBrush(White), {A, D, B, C});
    front.Dots(MarkPen, ColorBrush(White), {front.Stored(A), Pt{P[S].x, P[MOnSA].z}, front.Stored(D), front.Stored(C)});
    SelectTextColour(BlackText);
    Names(front, SFrontName);
    Names(front, BDFrontNames);
    Names(front, CFrontName);
    Names(plan, SAPlanNames);
    Names(plan, BDPlanNames);
    Names(plan, CPlanName);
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

ProblemPoints pyramid_on_cone::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
