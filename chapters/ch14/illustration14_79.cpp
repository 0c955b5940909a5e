// 14.79: the regular quadrilateral pyramid ABCDS of height |OS| with the
// centre O of its base given and the edge AB on the line a.  The foot M of
// the perpendicular from O to a is the midpoint of AB; |MA| = |MB| = |OM| is
// laid off in true size by right triangles, the square is closed by BC, AD
// parallel to OM, and the apex lies on the perpendicular n to the base at O.
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), all in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

using namespace regular_pyramid_on_line;

// ------------------------------------------------------------- givens
// The axis x (not drawn): heights are measured up from it, depths down; the
// x the drawing starts from; the design units of a unit of the construction.
constexpr double AxisY = 155, LeftX = 200, Unit = 3.15;
// O from (LeftX, AxisY, AxisY) and L of the line a from there, a's other end
// back from L, in units (x, depth, height).
constexpr Pt3 OFromAxis = {0, 80, 0}, LFromAxis = {55, 85, 30}, LToLineAEnd = {60, 45, 65};
constexpr double Height = 190;                           // |OS|, the height laid off
constexpr double HeightBarLeft = 540, HeightBarY = 500;  // the bar |OS| below the drawing
constexpr double HeightBarTick = 5;                      // its ends drawn across it, each way
// The bar's legend "|OS| = 60" below it, from its left end on.
constexpr Pt HeightLegendAt = {HeightBarLeft + 62, HeightBarY + 5},
             HeightValueAt = {HeightBarLeft + 125, HeightBarY + 5};
constexpr double NormalLength = 115;  // n'' drawn from O''
// h and f of the plane through O drawn past 1 and past the foot on a, f1
// past 1 and h1 past 4, as shares of the way from the first point named.
constexpr double HReach = 1.4, FReach = 1.8, F1Reach = 1.2, H1Reach = 1.4;

// The pens of the figure's roles.
constexpr Pen HeightBarPen = ThickPen(Red);     // the given height |OS| below the drawing
constexpr Pen CompassPen = ThinPen(Red);        // the bar's ends, the arc and the points laid off
constexpr Pen HPen = ThickPen(Teal);            // h, the plane through O perpendicular to a
constexpr Pen FPen = ThickPen(Purple);          // f, its frontal
constexpr Pen MeetLinePen = ThickPen(Red);      // 1-2, where that plane meets the plane through a
constexpr Pen LengthPen = ThickPen(Red);        // OM, its true length and copy on a, the height |OS|
constexpr Pen FoundOMPen = ThickPen(Teal);      // OM once found
constexpr Pen TrianglePen = ThickPen(Purple);   // the right triangles' legs, lines carrying points back
constexpr Pen TrueSizeAPen = ThickPen(Teal);    // the true size of a, by LM
constexpr Pen F1Pen = ThickPen(Teal);           // f1, the base plane's frontal through O
constexpr Pen H1Pen = ThickPen(Purple);         // h1, its horizontal through O
constexpr Pen NormalPen = ThickPen(DarkBlue);   // n, the perpendicular to the base at O
constexpr Pen TrueSizeONPen = ThickPen(Olive);  // the true size of ON, the height laid off on it
constexpr Pen HeightLinePen = ThinPen(Red);     // OS in the finished pyramid

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);    // P' = (x, y)
const View front(DesignUnits, P, Projection::Front);  // P'' = (x, z)

// Measures the steps read off the table.
double FrontSlopeA() { return front.Slope(LineAEnd, L); }    // a''
double PlanSlopeA() { return plan.Slope(LineAEnd, L); }      // a'
double PlanSlopeOM() { return plan.Slope(O, M); }            // O'M'
double TrueOM() { return Distance(plan, OMLegEnd, M); }      // |OM|
double FrontSlopeN() { return front.Slope(F1One, F1Two); }   // f1'', n'' across it
double PlanSlopeN() { return plan.Slope(H1Three, H1Four); }  // h1', n' across it

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {452, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить правильную четырёх-", 0, BlackText)}},
    {465, 30, BlackText, {{RunFont::Body, 0, "угольную  пирамиду"},
                          WithinBlanks(RunFont::Italic, " ABCDS", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " высотой")}},
    {465, 50, GivenBlue, {{RunFont::Body, 0, "60"}, {RunFont::Body, 1, ",  если", 0, BlackText},
                          WithinBlanks(RunFont::Italic, " O"),
                          WithinBlanks(RunFont::Body, " – центр основания,  а  реб-", 0, BlackText)}},
    {465, 70, BlackText, {{RunFont::Body, 0, "ро"}, WithinBlanks(RunFont::Italic, " AB", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " принадлежит  прямой"),
                          WithinBlanks(RunFont::Italic, " a.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(452, 97)});
MORLIN_PAGE("14.79", Page1);

// ∈, ⊥ and ⊂ in the Symbol face, two units higher or less.
// clang-format off
const SetLine Page2Runs[] = {
    {480, 100, BlackText, {{RunFont::Body, 0, "Строим основание пирамиды"},
                           WithinBlanks(RunFont::Italic, " ABCD.")}},
    {465, 120, BlackText, {{RunFont::Body, 0, "Из точки"}, WithinBlanks(RunFont::Italic, " O"),
                           WithinBlanks(RunFont::Body, " опускаем  перпендикуляр")}},
    {465, 140, BlackText, {{RunFont::Body, 0, "на  прямую"}, WithinBlanks(RunFont::Italic, " a"),
                           {RunFont::Body, 1, ".  Вершина  пирамиды"}, WithinBlanks(RunFont::Italic, " S")}},
    {465, 160, BlackText, {{RunFont::Body, 0, "лежит  на  перпендикуляре"}, WithinBlanks(RunFont::Italic, " n"),
                           {RunFont::Body, 1, ",  восста-"}}},
    {465, 180, BlackText, {{RunFont::Body, 0, "новленном  из  точки"}, WithinBlanks(RunFont::Italic, " O"),
                           WithinBlanks(RunFont::Body, " к  плоскости")}},
    {465, 200, BlackText, {{RunFont::Body, 0, "основания"}, WithinBlanks(RunFont::Italic, " ABCD.")}},
    {465, 225, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Italic, " M"),
                           WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " a,  OM"),
                           WithinBlanks(RunFont::Symbol, " ^", -2), WithinBlanks(RunFont::Italic, " a")}},
    {465, 245, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " |OM|  =  |AB| /"),
                           {RunFont::Body, 1, "2"}, WithinBlanks(RunFont::Italic, " =>  A, B"),
                           WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " a")}},
    {465, 265, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Italic, " BC,  AD  ||  OM  =>  ABCD")}},
    {465, 285, BlackText, {{RunFont::Body, 0, "4)"}, WithinBlanks(RunFont::Italic, " n"),
                           WithinBlanks(RunFont::Symbol, " ^", -2), WithinBlanks(RunFont::Italic, " ABCD,  OS"),
                           WithinBlanks(RunFont::Symbol, " М", -2), WithinBlanks(RunFont::Italic, " n")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.79", Page2);

// ------------------------------------------------------------- figures

// The height bar |OS| below the drawing with its ends and legend.
void HeightBarLine() { plan.Line(HeightBarPen, BarLeft, BarRight); }
void HeightBarEnds() {
    for (int i : {BarLeft, BarRight})
        plan.Line(CompassPen, Pt{P[i].x, HeightBarY - HeightBarTick}, Pt{P[i].x, HeightBarY + HeightBarTick});
}
void HeightBarLegend() {
    plan.Labels(20, Times, Italic, {{HeightLegendAt, 0, 0, "|OS| ="}});
    plan.Labels(20, Times, Regular, {{HeightValueAt, 0, 0, "60"}});
}

// The given line a in both views.
void GivenLine() {
    front.Line(GivenPen, L, LineAEnd);
    plan.Line(GivenPen, L, LineAEnd);
}

// The base ABCD in both views, AB lying on a.
void BaseABCD() {
    GivenLine();
    plan.Path(EdgePen, {A, D, C, B});
    front.Path(EdgePen, {A, D, C, B});
}
void BaseMarks() {
    front.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {O, A});
    front.Dots(MarkPen, ColorBrush(White), {A});
    plan.Dots(MarkPen, ColorBrush(White), {B});
    front.Dots(MarkPen, ColorBrush(White), {B});
    plan.Dots(MarkPen, ColorBrush(White), {C, D});
    front.Dots(MarkPen, ColorBrush(White), {C, D});
}
// The points' names, a table for each view of a step that names them.
constexpr TableLabel LabelsOfBasePlanNames[] = {{O, -9, -23, "O'"}, {LineAEnd, -18, -11, "a'"}, {A, 6, -20, "A'"},
                                                {B, 4, -23, "B'"},  {C, -20, -12, "C'"},        {D, -8, 3, "D'"}};
constexpr TableLabel LabelsOfBaseFrontNames[] = {{LineAEnd, -23, -11, "a''"},
                                                 {B, -15, 6, "B''"},
                                                 {C, -23, -12, "C''"},
                                                 {D, -12, 3, "D''"}};
constexpr TableLabel GivenFrontNames[] = {{O, -28, -12, "O''"}, {LineAEnd, -23, -11, "a''"}, {L, 10, -10, "L''"}};
constexpr TableLabel GivenPlanNames[] = {{O, -23, -12, "O'"}, {LineAEnd, -18, -11, "a'"}, {L, 10, -8, "L'"}};
constexpr TableLabel PlaneThroughOPlanNames[] = {{HEnd, 10, -12, "h'"}};
constexpr TableLabel PlaneThroughOFrontNames[] = {{FEnd, -7, -25, "f''"}};
constexpr TableLabel ProjectingPlaneGammaFrontNumbers[] = {{One, -15, 2, "1''"}, {Two, 8, -10, "2''"}};
constexpr TableLabel ProjectingPlaneGammaPlanNumbers[] = {{One, -11, -24, "1'"}, {Two, -8, 3, "2'"}};
constexpr TableLabel ProjectingPlaneGammaPlanSigns[] = {{LineAEnd, -55, -11, "G"}};
constexpr TableLabel ProjectingPlaneGammaPlanNames[] = {{LineAEnd, -44, -11, "' ="}};
constexpr TableLabel FootMFrontNames[] = {{M, 10, -13, "M''"}};
constexpr TableLabel FootMPlanNames[] = {{M, 10, -16, "M'"}};
constexpr TableLabel SecondStageFrontNames[] = {{O, -28, -12, "O''"},
                                                {LineAEnd, -23, -11, "a''"},
                                                {M, 9, -20, "M''"},
                                                {L, 10, -10, "L''"}};
constexpr TableLabel SecondStagePlanNames[] = {{O, -23, -12, "O'"},
                                               {LineAEnd, -18, -11, "a'"},
                                               {M, 10, -16, "M'"},
                                               {L, 10, -8, "L'"}};
constexpr TableLabel HeightDifferenceLMSigns[] = {{L, 8, -80, "D"}};
constexpr TableLabel HeightDifferenceLMNames[] = {{L, 23, -80, "z"}};
constexpr TableLabel VertexAPlanNames[] = {{A, 6, -20, "A'"}};
constexpr TableLabel VertexBPlanNames[] = {{B, 4, -23, "B'"}};
constexpr TableLabel VerticesABFrontNames[] = {{A, 2, -23, "A''"}, {B, 2, -23, "B''"}};
constexpr TableLabel SidesADBCPlanNames[] = {{C, -20, -12, "C'"}, {D, -8, 3, "D'"}};
constexpr TableLabel SidesADBCFrontNames[] = {{C, -23, -12, "C''"}, {D, -12, 3, "D''"}};
constexpr TableLabel ThirdStageNames[] = {{O, -12, 3, "O''"}, {A, 2, -23, "A''"}};
constexpr TableLabel FrontalF1PlanNames[] = {{F1One, -38, -27, "f'"}};
constexpr TableLabel FrontalF1PlanIndices[] = {{F1One, -29, -16, "1"}};
constexpr TableLabel FrontalF1PlanNumbers[] = {{F1One, 0, 3, "1'"}, {F1Two, 0, 3, "2'"}};
constexpr TableLabel FrontalF1FrontNames[] = {{F1End, 5, -26, "f''"}};
constexpr TableLabel FrontalF1FrontIndices[] = {{F1End, 14, -14, "1"}};
constexpr TableLabel FrontalF1FrontNumbers[] = {{F1One, -2, -20, "1''"}, {F1Two, 4, 3, "2''"}};
constexpr TableLabel HorizontalH1FrontNumbers[] = {{H1Three, 0, -19, "3''"}, {H1Four, 0, -19, "4''"}};
constexpr TableLabel HorizontalH1FrontNames[] = {{H1Three, -55, 4, "h''"}};
constexpr TableLabel HorizontalH1FrontIndices[] = {{H1Three, -45, 14, "1"}};
constexpr TableLabel HorizontalH1PlanNumbers[] = {{H1Three, -8, 3, "3'"}, {H1Four, -5, 3, "4'"}};
constexpr TableLabel HorizontalH1PlanNames[] = {{H1End, -5, 3, "h'"}};
constexpr TableLabel HorizontalH1PlanIndices[] = {{H1End, 5, 13, "1"}};
constexpr TableLabel NormalNFrontNames[] = {{N, -21, -19, "N''"}};
constexpr TableLabel NormalNPlanNames[] = {{N, -24, -6, "N'"}};
constexpr TableLabel ApexPlanNames[] = {{S, -8, 3, "S'"}};
constexpr TableLabel ApexFrontNames[] = {{S, 10, -11, "S''"}};
constexpr TableLabel FourthStageFrontNames[] = {{O, -15, 3, "O''"}, {A, 3, -23, "A''"}, {S, 10, -11, "S''"}};

// The labels of a and of the base that stay in place from ThirdStage on.
void LabelsOfBase() {
    plan.Labels(20, Times, Italic, LabelsOfBasePlanNames);
    front.Labels(20, Times, Italic, LabelsOfBaseFrontNames);
}

void PrintPages1And2() {
    Text14_79Page1();
    Text14_79Page2();
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.  h, f, f1
// and h1 are drawn past their points by shares of their lengths.
void Construct() {
    P[O] = {LeftX + OFromAxis.x * Unit, AxisY + OFromAxis.y * Unit, AxisY + OFromAxis.z * Unit};
    P[L] = {LeftX + LFromAxis.x * Unit, AxisY + LFromAxis.y * Unit, AxisY + LFromAxis.z * Unit};
    P[LineAEnd] = {P[L].x - LToLineAEnd.x * Unit, P[L].y - LToLineAEnd.y * Unit, P[L].z - LToLineAEnd.z * Unit};
    P[BarLeft] = {HeightBarLeft, HeightBarY, 0};
    P[BarRight] = {HeightBarLeft + Height, HeightBarY, 0};

    // The plane through O perpendicular to a, by its horizontal h and frontal f.
    const double frontSlopeA = FrontSlopeA(), planSlopeA = PlanSlopeA();
    plan.Meet(One, O, -1 / planSlopeA, L, planSlopeA);
    P[One].z = P[O].z;
    plan.PointAt(HEnd, O, One, HReach);
    front.Meet(FootOnA, O, -1 / frontSlopeA, L, frontSlopeA);
    P[FootOnA].y = P[O].y;
    front.PointAt(FEnd, O, FootOnA, FReach);
    // Γ through a meets h in 1 and f in 2; the line 1-2 of both planes meets a in M.
    plan.Meet(Two, L, planSlopeA, O, 0);
    front.PointAtX(Two, O, -1 / frontSlopeA, P[Two].x);
    front.Meet(M, Two, front.Slope(One, Two), L, frontSlopeA);
    plan.PointAtX(M, L, planSlopeA, P[M].x);
    // The true lengths of OM and LM by right triangles; |OM| turned onto a.
    const double frontSlopeOM = front.Slope(O, M), planSlopeOM = PlanSlopeOM();
    plan.Set(OMLegEnd, PointAlong({P[O].x, P[O].y}, -1 / planSlopeOM, P[O].z - P[M].z, LargerX));
    plan.Set(LMLegEnd, PointAlong({P[L].x, P[L].y}, -1 / planSlopeA, P[L].z - P[M].z, SmallerX));
    plan.Set(OMOnA, PointAlong({P[M].x, P[M].y}, plan.Slope(LMLegEnd, M), TrueOM(), LargerX));
    // A and B |OM| either side of M on a; AD and BC parallel to MO and twice as long.
    plan.Meet(A, OMOnA, -1 / planSlopeA, M, planSlopeA);
    plan.PointAt(B, A, M, 2);
    front.PointAtX(A, M, frontSlopeA, P[A].x);
    front.PointAtX(B, M, frontSlopeA, P[B].x);
    const double planAD = 2 * Distance(plan, O, M);
    const double frontAD = 2 * Distance(front, O, M);
    plan.Set(D, PointAlong({P[A].x, P[A].y}, planSlopeOM, planAD, SmallerX));
    plan.Set(C, PointAlong({P[B].x, P[B].y}, planSlopeOM, planAD, SmallerX));
    P[D].z = PointAlong({P[A].x, P[A].z}, frontSlopeOM, frontAD, SmallerX).y;
    P[C].z = PointAlong({P[B].x, P[B].z}, frontSlopeOM, frontAD, SmallerX).y;
    // The frontal f1 and the horizontal h1 of the base plane through O.
    // f1' meets A'D' in 2' and, mirrored in O', B'C' in 1'; h1'' meets A''B'' in 4''
    // and, mirrored in O'', D''C'' in 3''.
    plan.Set(F1Two, PointAtY(plan.Stored(A), planSlopeOM, P[O].y));
    plan.Set(F1One, MirrorInUpright(plan.Stored(F1Two), P[O].x));
    front.PointAtX(F1Two, A, frontSlopeOM, P[F1Two].x);
    front.PointAtX(F1One, B, frontSlopeOM, P[F1One].x);
    front.PointAt(F1End, F1Two, F1One, F1Reach);
    front.Set(H1Four, PointAtY(front.Stored(A), frontSlopeA, P[O].z));
    front.Set(H1Three, MirrorInUpright(front.Stored(H1Four), P[O].x));
    plan.PointAtX(H1Four, A, planSlopeA, P[H1Four].x);
    plan.PointAtX(H1Three, D, planSlopeA, P[H1Three].x);
    plan.PointAt(H1End, H1Three, H1Four, H1Reach);
    // The perpendicular n at O, the true length of ON, the height on its
    // hypotenuse, and the apex S on n.
    const double frontSlopeN = FrontSlopeN(), planSlopeN = PlanSlopeN();
    front.Set(N, PointAlong({P[O].x, P[O].z}, -1 / frontSlopeN, NormalLength, LargerX));
    plan.PointAtX(N, O, -1 / planSlopeN, P[N].x);
    plan.Set(ONLegEnd, PointAlong({P[N].x, P[N].y}, planSlopeN, P[O].z - P[N].z, LargerX));
    plan.Set(HeightEnd, PointAlong({P[O].x, P[O].y}, plan.Slope(ONLegEnd, O), Height, LargerX));
    plan.Meet(S, HeightEnd, planSlopeN, O, -1 / planSlopeN);
    front.PointAtX(S, O, -1 / frontSlopeN, P[S].x);
}

// ----------------------------------------------------------- stage 1
void Given() {
    SetCaption("    14.79  Построить  пирамиду");
    Construct();
    GivenLine();
    HeightBarLine();
    HeightBarEnds();
    TwoViewLink(LinkPen, plan, front, L);
    TwoViewLink(LinkPen, plan, front, O);
    front.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {O});
    front.Dots(MarkPen, ColorBrush(White), {L});
    plan.Dots(MarkPen, ColorBrush(White), {L});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    HeightBarLegend();
    Text14_79Page1();
}

// The plane through O perpendicular to a, by its horizontal h and frontal f.
void PlaneThroughO() {
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(One), -1 / PlanSlopeA(), PlanSlopeA(), 11, {SmallerX, SmallerX, SmallerX}}, 2);
    front.RightAngleSign(
        SignOnRoots{front.Stored(FootOnA), -1 / FrontSlopeA(), FrontSlopeA(), 11, {SmallerX, SmallerX, SmallerX}}, 2);
    front.Line(HPen, front.Stored(O), Pt{P[L].x - 5, P[O].z});
    plan.Line(HPen, HEnd, O);
    plan.Line(FPen, plan.Stored(O), Pt{P[L].x + 15, P[O].y});
    front.Line(FPen, O, FEnd);
    front.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {O});
    front.Labels(20, Times, Italic, {{{P[L].x + 5, P[O].z - 12}, 0, 0, "h''"}});
    plan.Labels(20, Times, Italic, PlaneThroughOPlanNames);
    front.Labels(20, Times, Italic, PlaneThroughOFrontNames);
    plan.Labels(20, Times, Italic, {{{P[L].x - 80, P[O].y + 3}, 0, 0, "f'"}});
    Text14_79Page2();
}

// The horizontally projecting plane Γ through a meets h in 1 and f in 2.
void ProjectingPlaneGamma() {
    front.Line(FPen, Two, FEnd);
    // The link of point 1 leaves room for its label "1'".
    plan.Line(LinkPen, plan.Stored(One), Pt{P[One].x, P[One].y - 13});
    LineBetweenViews(LinkPen, plan, Pt{P[One].x, P[One].y - 25}, front, front.Stored(One));
    TwoViewLink(LinkPen, plan, front, Two);
    plan.Dots(MarkPen, ColorBrush(White), {One});
    front.Dots(MarkPen, ColorBrush(White), {One});
    plan.Dots(MarkPen, ColorBrush(White), {Two});
    front.Dots(MarkPen, ColorBrush(White), {Two});
    front.Labels(16, Times, Regular, ProjectingPlaneGammaFrontNumbers);
    plan.Labels(16, Times, Regular, ProjectingPlaneGammaPlanNumbers);
    plan.Labels(20, Symbol, Regular, ProjectingPlaneGammaPlanSigns);
    plan.Labels(20, Times, Italic, ProjectingPlaneGammaPlanNames);
}

// The line 1-2 of both planes meets a in M.
void FootMFront() {
    front.Line(MeetLinePen, Two, One);
    front.Dots(MarkPen, ColorBrush(White), {One, M, Two});
    front.Labels(20, Times, Italic, FootMFrontNames);
}

void FootMPlan() {
    TwoViewLink(LinkPen, plan, front, M);
    plan.Dots(MarkPen, ColorBrush(White), {M});
    front.Dots(MarkPen, ColorBrush(White), {M});
    plan.Labels(20, Times, Italic, FootMPlanNames);
}

void SegmentOM() {
    front.Line(LengthPen, O, M);
    plan.Line(LengthPen, O, M);
    plan.Dots(MarkPen, ColorBrush(White), {M});
    front.Dots(MarkPen, ColorBrush(White), {M});
    plan.Dots(MarkPen, ColorBrush(White), {O});
    front.Dots(MarkPen, ColorBrush(White), {O});
}

// ----------------------------------------------------------- stage 2
void SecondStage() {
    ClearScreen();
    GivenLine();
    TwoViewLink(LinkPen, plan, front, L);
    TwoViewLink(LinkPen, plan, front, O);
    front.Line(FoundOMPen, O, M);
    plan.Line(FoundOMPen, O, M);
    HeightBarLine();
    HeightBarEnds();
    front.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {O, L});
    front.Dots(MarkPen, ColorBrush(White), {L});
    plan.Dots(MarkPen, ColorBrush(White), {M});
    front.Dots(MarkPen, ColorBrush(White), {M});
    front.Labels(20, Times, Italic, SecondStageFrontNames);
    plan.Labels(20, Times, Italic, SecondStagePlanNames);
    HeightBarLegend();
    PrintPages1And2();
}

// The difference of the heights of O and M.
void HeightDifferenceOM() {
    front.Line(TrianglePen, front.Stored(M), Pt{P[M].x, P[O].z});
    front.Line(LinkPen, Pt{P[M].x, P[O].z}, front.Stored(O));
    front.Dots(MarkPen, ColorBrush(White), {M, O});
}

// The true length of OM by the right triangle on O'M'.
void TrueLengthOM() {
    const Pt tick1 = Midpoint(front.Stored(M), {P[M].x, P[O].z});
    const Pt tick2 = {0.6 * P[OMLegEnd].x + 0.4 * P[O].x, 0.6 * P[OMLegEnd].y + 0.4 * P[O].y};
    plan.Line(TrianglePen, O, OMLegEnd);
    plan.Line(LengthPen, OMLegEnd, M);
    Select(SignPen);
    front.Tick(tick1, -5, -2, 5, 2);
    plan.Tick(tick2, -5, 2, 5, -2);
    // A smaller sign, its dot white and one unit to the right.
    plan.RightAngleSign(SignOfSlopeVectors{plan.Stored(O), {-1 / PlanSlopeOM(), 1}, {PlanSlopeOM(), 1}, 7, 1, 0}, 1,
                        ThinPen(Black), ColorBrush(White));
    plan.Dots(MarkPen, ColorBrush(White), {M, O});
    plan.TurnedLabel(19, Times, Italic, 56.5, O, 27, -5, "|OM|");
}

// The difference of the heights of L and M.
void HeightDifferenceLM() {
    front.Line(TrianglePen, front.Stored(L), Pt{P[L].x, P[M].z});
    front.Line(LinkPen, Pt{P[L].x, P[M].z}, front.Stored(M));
    front.Dots(MarkPen, ColorBrush(White), {M, L});
    front.Labels(20, Symbol, Regular, HeightDifferenceLMSigns);
    front.Labels(20, Times, Italic, HeightDifferenceLMNames);
}

// The true size of LM by the right triangle on L'M'.
void TrueLengthLM() {
    const Pt tick1 = {P[L].x, P[L].z - 55};
    const Pt tick2 = Midpoint(plan.Stored(L), plan.Stored(LMLegEnd));
    Select(SignPen);
    Select(ColorBrush(Black));
    front.Tick(tick1, -5, -2, 5, 2);
    front.Tick(tick1, -5, 3, 5, 7);
    plan.Tick(tick2, -5, -2, 5, 2);
    plan.Tick(tick2, -7, 2, 3, 6);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(L), -1 / PlanSlopeA(), PlanSlopeA(), 11, {SmallerX, SmallerX, SmallerX}}, 2);
    plan.Line(TrianglePen, L, LMLegEnd);
    plan.Line(TrueSizeAPen, LMLegEnd, M);
    plan.Dots(MarkPen, ColorBrush(White), {M, L});
}

// |OM| turned onto the true size of a.
void LengthOMOnA() {
    plan.Line(ErasePen, M, LMLegEnd);
    plan.Line(TrueSizeAPen, LMLegEnd, OMOnA);
    plan.Line(LengthPen, M, OMOnA);
    plan.Arc(CompassPen, plan.Stored(M), TrueOM(), TrueOM(), plan.Stored(OMLegEnd), plan.Stored(OMOnA));
    plan.Dots(CompassPen, ColorBrush(White), {OMOnA, OMLegEnd}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {M});
}

void VertexAPlan() {
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(A), -1 / PlanSlopeA(), PlanSlopeA(), 11, {SmallerX, SmallerX, SmallerX}}, 2);
    plan.Line(TrianglePen, OMOnA, A);
    plan.Dots(MarkPen, ColorBrush(White), {A});
    plan.Dots(CompassPen, ColorBrush(White), {OMOnA}, 2);
    plan.Labels(20, Times, Italic, VertexAPlanNames);
}

void VertexBPlan() {
    plan.Dots(MarkPen, ColorBrush(White), {B});
    plan.Labels(20, Times, Italic, VertexBPlanNames);
}

void VerticesABFront() {
    TwoViewLink(LinkPen, plan, front, A);
    TwoViewLink(LinkPen, plan, front, B);
    plan.Dots(MarkPen, ColorBrush(White), {B, A});
    front.Dots(MarkPen, ColorBrush(White), {B, A});
    front.Labels(20, Times, Italic, VerticesABFrontNames);
}

// AD and BC parallel to MO and twice as long.
void SidesADBC() {
    plan.Line(EdgePen, A, D);
    plan.Line(EdgePen, B, C);
    front.Line(EdgePen, A, D);
    front.Line(EdgePen, B, C);
    plan.Dots(MarkPen, ColorBrush(White), {B, A});
    front.Dots(MarkPen, ColorBrush(White), {B, A});
    plan.Dots(MarkPen, ColorBrush(White), {C, D});
    front.Dots(MarkPen, ColorBrush(White), {C, D});
    plan.Labels(20, Times, Italic, SidesADBCPlanNames);
    front.Labels(20, Times, Italic, SidesADBCFrontNames);
}

void SideDC() {
    plan.Line(EdgePen, D, C);
    front.Line(EdgePen, D, C);
    plan.Dots(MarkPen, ColorBrush(White), {C, D});
    front.Dots(MarkPen, ColorBrush(White), {C, D});
}

// ----------------------------------------------------------- stage 3
void ThirdStage() {
    ClearScreen();
    BaseABCD();
    HeightBarLine();
    HeightBarEnds();
    BaseMarks();
    LabelsOfBase();
    front.Labels(20, Times, Italic, ThirdStageNames);
    HeightBarLegend();
    PrintPages1And2();
}

// The frontal f1 of the base plane through O, in the plan.
void FrontalF1Plan() {
    plan.Line(F1Pen, Pt{P[F1One].x - 45, P[O].y}, Pt{P[F1Two].x + 20, P[O].y});
    plan.Dots(MarkPen, ColorBrush(White), {F1Two, F1One, O});
    plan.Labels(20, Times, Italic, FrontalF1PlanNames);
    plan.Labels(15, Times, Regular, FrontalF1PlanIndices);
    plan.Labels(16, Times, Regular, FrontalF1PlanNumbers);
}

void FrontalF1Front() {
    TwoViewLink(LinkPen, plan, front, F1Two);
    TwoViewLink(LinkPen, plan, front, F1One);
    front.Line(F1Pen, F1Two, F1End);
    plan.Dots(MarkPen, ColorBrush(White), {F1Two, F1One});
    front.Dots(MarkPen, ColorBrush(White), {F1Two, F1One, O});
    front.Labels(20, Times, Italic, FrontalF1FrontNames);
    front.Labels(15, Times, Regular, FrontalF1FrontIndices);
    front.Labels(16, Times, Regular, FrontalF1FrontNumbers);
}

// The horizontal h1 of the base plane through O, in the frontal view.
void HorizontalH1Front() {
    front.Line(H1Pen, Pt{P[H1Three].x - 60, P[O].z}, Pt{P[H1Four].x + 25, P[O].z});
    front.Dots(MarkPen, ColorBrush(White), {H1Four, H1Three, O});
    front.Labels(16, Times, Regular, HorizontalH1FrontNumbers);
    front.Labels(20, Times, Italic, HorizontalH1FrontNames);
    front.Labels(15, Times, Regular, HorizontalH1FrontIndices);
}

void HorizontalH1Plan() {
    TwoViewLink(LinkPen, plan, front, H1Four);
    TwoViewLink(LinkPen, plan, front, H1Three);
    plan.Line(H1Pen, H1Three, H1End);
    front.Dots(MarkPen, ColorBrush(White), {H1Four, H1Three});
    plan.Dots(MarkPen, ColorBrush(White), {O, H1Four, H1Three});
    plan.Labels(16, Times, Regular, HorizontalH1PlanNumbers);
    plan.Labels(20, Times, Italic, HorizontalH1PlanNames);
    plan.Labels(15, Times, Regular, HorizontalH1PlanIndices);
}

// The perpendicular n to the base plane at O.
void NormalN() {
    plan.RightAngleSign(SignOnRoots{plan.Stored(O), -1 / PlanSlopeN(), PlanSlopeN(), 11, {LargerX, SmallerX, SmallerX}},
                        2);
    front.RightAngleSign(
        SignOnRoots{front.Stored(O), -1 / FrontSlopeN(), FrontSlopeN(), 11, {LargerX, SmallerX, SmallerX}}, 2);
    TwoViewLink(LinkPen, plan, front, N);
    front.Line(NormalPen, O, N);
    plan.Line(NormalPen, O, N);
    front.Dots(MarkPen, ColorBrush(White), {O});
    plan.Dots(MarkPen, ColorBrush(White), {O});
    front.Dots(MarkPen, ColorBrush(White), {N});
    plan.Dots(MarkPen, ColorBrush(White), {N});
    front.Labels(20, Times, Italic, NormalNFrontNames);
    plan.Labels(20, Times, Italic, NormalNPlanNames);
}

// The true length of ON by the right triangle on O'N'.
void TrueLengthON() {
    plan.RightAngleSign(SignOnRoots{plan.Stored(N), -1 / PlanSlopeN(), PlanSlopeN(), 11, {SmallerX, LargerX, LargerX}},
                        2);
    plan.Line(TrueSizeONPen, O, ONLegEnd);
    plan.Line(TrianglePen, ONLegEnd, N);
    front.Line(TrianglePen, front.Stored(N), Pt{P[N].x, P[O].z});
    front.Dots(MarkPen, ColorBrush(White), {N});
    plan.Dots(MarkPen, ColorBrush(White), {N, O});
}

// The height 190 laid off on the hypotenuse.
void HeightOnHypotenuse() {
    const Pt leaderFoot = {0.4 * P[O].x + 0.6 * P[HeightEnd].x, 0.4 * P[O].y + 0.6 * P[HeightEnd].y};
    plan.Path(SignPen, leaderFoot, {{0, 0}, {60, -30}, {100, -30}});
    plan.Line(LengthPen, O, HeightEnd);
    plan.Dots(CompassPen, ColorBrush(White), {HeightEnd}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {O});
    plan.Labels(20, Times, Italic, {{leaderFoot, 65, -52, "|OS|"}});
}

// S' where the line through the height's end parallel to the leg meets n'.
void ApexPlan() {
    plan.RightAngleSign(SignOnRoots{plan.Stored(S), -1 / PlanSlopeN(), PlanSlopeN(), 11, {SmallerX, LargerX, LargerX}},
                        2);
    plan.Line(TrianglePen, HeightEnd, S);
    plan.Line(NormalPen, N, S);
    plan.Dots(CompassPen, ColorBrush(White), {HeightEnd, ONLegEnd}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {S, N});
    plan.Labels(20, Times, Italic, ApexPlanNames);
}

void ApexFront() {
    TwoViewLink(LinkPen, plan, front, S);
    front.Line(NormalPen, N, S);
    plan.Dots(MarkPen, ColorBrush(White), {S});
    front.Dots(MarkPen, ColorBrush(White), {S, N});
    front.Labels(20, Times, Italic, ApexFrontNames);
}

// ----------------------------------------------------------- stage 4
void FourthStage() {
    ClearScreen();
    BaseABCD();
    HeightBarLine();
    front.Line(HeightLinePen, O, S);
    plan.Line(HeightLinePen, O, S);
    HeightBarEnds();
    BaseMarks();
    plan.Dots(MarkPen, ColorBrush(White), {S});
    front.Dots(MarkPen, ColorBrush(White), {S});
    LabelsOfBase();
    front.Labels(20, Times, Italic, FourthStageFrontNames);
    plan.Labels(20, Times, Italic, ApexPlanNames);
    HeightBarLegend();
    PrintPages1And2();
}

// The lateral edges.
void LateralEdges() {
    for (int i : {A, B, D, C}) front.Line(EdgePen, S, i);
    for (int i : {A, B, D, C}) plan.Line(EdgePen, S, i);
    BaseMarks();
    plan.Dots(MarkPen, ColorBrush(White), {S});
    front.Dots(MarkPen, ColorBrush(White), {S});
}

// The three edges at B'' are hidden in the frontal view: wiped, then dashed.
void HiddenEdgesFront() {
    for (Pen pen : {ErasePen, HiddenPen}) {
        front.Path(pen, {S, B, C});
        front.Line(pen, A, B);
    }
    front.Dots(MarkPen, ColorBrush(White), {A, B, C, S});
}

// A'D' is hidden in the plan.
void HiddenEdgePlan() {
    plan.Line(ErasePen, A, D);
    plan.Line(HiddenPen, A, D);
    plan.Dots(MarkPen, ColorBrush(White), {A, D});
}

// clang-format off
const StepRoutine Steps[] = {Given,  PlaneThroughO,  ProjectingPlaneGamma,  FootMFront,  FootMPlan,  SegmentOM,  SecondStage,  HeightDifferenceOM,
                             TrueLengthOM,  HeightDifferenceLM,  TrueLengthLM, LengthOMOnA, VertexAPlan, VertexBPlan, VerticesABFront, SidesADBC,
                             SideDC, ThirdStage, FrontalF1Plan, FrontalF1Front, HorizontalH1Front, HorizontalH1Plan, NormalN, TrueLengthON,
                             HeightOnHypotenuse, ApexPlan, ApexFront, FourthStage, LateralEdges, HiddenEdgesFront, HiddenEdgePlan};
// clang-format on

}  // namespace

void Text14_79Page1() { PrintPage(Page1); }

void Text14_79Page2() { PrintPage(Page2); }

void Illustration14_79() { RunStep(Steps); }

ProblemPoints regular_pyramid_on_line::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
