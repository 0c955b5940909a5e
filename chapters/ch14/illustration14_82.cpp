// 14.82: the pyramid SABC of height 40 with equal lateral edges on the base
// ABC of the plane Σ(h, f).  The edges lie on a right circular cone whose
// axis is the normal n to Σ through the centre O of the circle about ABC:
// the base is seen in true size on a plane H2 parallel to Σ (after a plane
// V1 perpendicular to h), O is found there and carried back, and the height
// is laid off on n where V1 shows it in true length.
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units; a point of V1 or H2 uses x and y.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

using namespace pyramid_of_equal_edges;

// ------------------------------------------------------------- givens
// The axis x (heights up from it, depths down), the x the drawing starts
// from, the design units of a unit of the construction.  Σ by its frontal f
// and horizontal h from their common point; A on f at a share of f'', B at
// the middle of f''h'', C on h below B; the depth of A'.
constexpr double AxisY = 145, LeftX = 60, Unit = 3.3;
constexpr double HFMeetDepth = 20, FEndAlong = 70, FEndDepth = 40, FEndHeight = 35, HEndAlong = 86;
constexpr double BaseAY = 211, HEndPastB = 10;
constexpr double X1Ahead = 100, X1Back = 150;  // x1 drawn from h's end, each way
constexpr double NormalLength = 120;           // n' drawn from O'
constexpr double Height = 120;                 // the height 40 as laid off on V1
constexpr double ArcPastA = 10, ArcPastC = 7;  // the circle drawn just beyond A2 and C2
// A on f at AOnF of the way from h's and f's common point to f's end, B
// halfway between the ends of f and h; Σ1 drawn from h's end past AB's new
// view to SigmaReach of that way, x2 from Σ1's end back past h's end to
// X2Reach of that way.
constexpr double AOnF = 0.63, SigmaReach = 1.4, X2Reach = 2.5;
// The axis x drawn from AxisXStartX, its name X at XName; the leaders to
// C̄'' and to Ā'' = B̄'' from their points (bend, end); the right-angle
// signs' sides: at the bisectors' feet, and where the normal leaves h' and Σ1.
constexpr double AxisXStartX = 10;
constexpr Pt XName = {15, 125};
constexpr Pt CLeaderBend = {40, 20}, CLeaderEnd = {65, 20}, ABLeaderBend = {-30, -30}, ABLeaderEnd = {30, -30};
constexpr double BisectorSignSide = 13, NormalSignSide = 11;

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The pens of the figure's roles.
constexpr Pen CircumcirclePen = ThickPen(Red);  // the circle about A2B2C2
constexpr Pen HeightLinePen = ThickPen(Red);    // the height OS, laid off in V1 and carried back
constexpr Pen FoundDotPen = ThinPen(Red);       // O, the centre found

// Measures the steps read off the table.
double PlanSlopeH() { return plan.Slope(HFMeet, FEnd); }    // h'
double FrontSlopeF() { return front.Slope(HFMeet, FEnd); }  // f''
double TrueBase() { return plan.Slope(HEnd, ABNew1); }      // Σ1, the base's line C1A1 on V1
double SideC2B2() { return plan.Slope(CNew2, BNew2); }      // the sides C2B2 and A2B2, the bisectors' bases
double SideA2B2() { return plan.Slope(ANew2, BNew2); }
double Circumradius() { return Distance(plan, BNew2, ONew2); }  // the circle about A2B2C2

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить пирамиду  с  основа-", 0, BlackText)}},
    {470, 30, BlackText, {{RunFont::Body, 0, "нием"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                          {RunFont::Body, 1, ",  принадлежащим плоскос-"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "ти"}, WithinBlanks(RunFont::Symbol, " S (", -2, GivenBlue),
                          {RunFont::Italic, 1, "h,  f", 0, GivenBlue}, {RunFont::Symbol, 1, ")", -2, GivenBlue},
                          {RunFont::Body, 1, ",  если  её  высота"},
                          WithinBlanks(RunFont::Body, " 40", 0, GivenBlue), {RunFont::Body, 1, ", бо-"}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "ковые рёбра равной длины и"},
                          WithinBlanks(RunFont::Italic, " z", 0, GivenBlue),
                          {RunFont::SmallItalic, 1, "B", 10, GivenBlue},
                          WithinBlanks(RunFont::Italic, " =  z", 0, GivenBlue),
                          {RunFont::SmallItalic, 1, "A", 10, GivenBlue}, {RunFont::Italic, 1, ".", 0, GivenBlue}}},
};
// clang-format on
// The indices of the two z are italic letters of 14.
const PageDescription Page1 = ProblemPage(Page1Runs,
                                          {.rule = StatementRule(460, 97), .runStyle = RunStyle{.small = 14}});
MORLIN_PAGE("14.82", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {510, 100, BlackText, {{RunFont::Body, 0, "Боковые  рёбра  пирамиды"}, WithinBlanks(RunFont::Italic, " ABCS")}},
    {470, 120, BlackText, {{RunFont::Body, 0, "принадлежат  прямому  круговому  ко-"}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "нусу c осью,  проходящей через  центр"}}},
    {470, 160, BlackText, {{RunFont::Body, 0, "описанной вокруг основания"}, WithinBlanks(RunFont::Italic, " ABC"),
                           WithinBlanks(RunFont::Body, " ок-")}},
    {470, 180, BlackText, {{RunFont::Body, 0, "ружности."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.82", Page2);

// ------------------------------------------------------------- figures

// An italic label with a bar over it, the bar from dx1 to dx2 at dy.
void BarredLabelOf(const View& view, const TableLabel& label, double dx1, double dx2, double barDy) {
    view.LabelBar(label.point, dx1, dx2, barDy);
    view.Labels(20, Times, Italic, {label});
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[HFMeet] = {LeftX, AxisY + HFMeetDepth * Unit, AxisY};
    P[FEnd] = {P[HFMeet].x + FEndAlong * Unit, P[HFMeet].y + FEndDepth * Unit, AxisY - FEndHeight * Unit};
    P[FHEnd] = {P[HFMeet].x + HEndAlong * Unit, P[HFMeet].y, AxisY};
    front.PointAt(A, HFMeet, FEnd, AOnF);
    P[B].x = (P[FEnd].x + P[FHEnd].x) / 2;
    P[B].z = P[A].z;
    P[C].x = P[B].x;
    P[C].z = AxisY;
    const double planSlopeH = PlanSlopeH();
    P[HEnd].x = P[B].x + HEndPastB * Unit;
    plan.PointAtX(HEnd, HFMeet, planSlopeH, P[HEnd].x);
    // The plan of the base: A on f, AB parallel to h, C on h.
    P[A].y = BaseAY;
    plan.PointAtX(B, A, planSlopeH, P[B].x);
    plan.PointAtX(C, HFMeet, planSlopeH, P[C].x);
    // The axis x1 perpendicular to h'.
    plan.Set(X1End, PointAlong(plan.Stored(HEnd), -1 / planSlopeH, X1Ahead, LargerX));
    plan.Set(X1Start, PointAlong(plan.Stored(HEnd), -1 / planSlopeH, X1Back, SmallerX));
    // The view on V1: Σ shows as the line Σ1, A and B fall into one point.
    plan.Meet(ABOnX1, B, planSlopeH, X1Start, -1 / planSlopeH);
    plan.Set(ABNew1, PointAlong(plan.Stored(ABOnX1), planSlopeH, AxisY - P[A].z, LargerX));
    plan.PointAt(SigmaNewEnd, HEnd, ABNew1, SigmaReach);
    // The axis x2 on Σ1.
    plan.PointAt(X2End, SigmaNewEnd, HEnd, X2Reach);
    // The base in true size on H2.
    const double offsetA = Distance(plan, ABOnX1, A);
    const double offsetB = Distance(plan, ABOnX1, B);
    const double offsetC = Distance(plan, HEnd, C);
    const double trueBase = plan.Slope(HEnd, ABNew1);
    plan.Set(ANew2, PointAlong(plan.Stored(ABNew1), -1 / trueBase, offsetA, LargerX));
    plan.Set(BNew2, PointAlong(plan.Stored(ABNew1), -1 / trueBase, offsetB, LargerX));
    plan.Set(CNew2, PointAlong(plan.Stored(HEnd), -1 / trueBase, offsetC, LargerX));
    // The centre O2 of the circle about A2B2C2, by two perpendicular bisectors.
    plan.Midpoint(MidCB, CNew2, BNew2);
    const double sideC2B2 = plan.Slope(CNew2, BNew2);
    plan.Midpoint(MidBA, BNew2, ANew2);
    const double sideA2B2 = plan.Slope(ANew2, BNew2);
    plan.Meet(ONew2, MidCB, -1 / sideC2B2, MidBA, -1 / sideA2B2);
    // An arc of the circle from just beyond A2, through B2, to just beyond C2.
    const double circumradius = Circumradius();
    plan.Set(ArcStart, CircleMeetsCircle({P[ONew2].x, P[ONew2].y}, circumradius, {P[ANew2].x, P[ANew2].y}, ArcPastA).a);
    plan.Set(ArcEnd, CircleMeetsCircle({P[ONew2].x, P[ONew2].y}, circumradius, {P[CNew2].x, P[CNew2].y}, ArcPastC).a);
    // O1 on Σ1.
    plan.Meet(ONew1, ONew2, -1 / trueBase, HEnd, trueBase);
    // O' as far from x1 as O2 lies from x2.
    plan.Meet(OFoot, ONew1, planSlopeH, X1Start, -1 / planSlopeH);
    const double depthO = Distance(plan, ONew1, ONew2);
    plan.Set(O, PointAlong(plan.Stored(OFoot), planSlopeH, depthO, SmallerX));
    // O'' at the height of O1 above x1.
    const double heightO = Distance(plan, OFoot, ONew1);
    P[O].z = AxisY - heightO;
    // The normal n: n' perpendicular to h', n'' perpendicular to f''.
    const double frontSlopeF = FrontSlopeF();
    plan.Set(NEnd, PointAlong(plan.Stored(O), -1 / planSlopeH, NormalLength, SmallerX));
    front.PointAtX(NEnd, O, -1 / frontSlopeF, P[NEnd].x);
    // The height laid off in V1, where n shows in true length.
    plan.Set(SNew1, PointAlong(plan.Stored(ONew1), -1 / trueBase, Height, LargerX));
    // The apex S on n.
    plan.Meet(S, SNew1, planSlopeH, O, -1 / planSlopeH);
    front.PointAtX(S, O, -1 / frontSlopeF, P[S].x);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{FEnd, 10, -12, "f''"},
                                          {FHEnd, 10, -12, "h''"},
                                          {A, -29, -11, "A''"},
                                          {B, 10, -12, "B''"},
                                          {C, -24, 3, "C''"}};
constexpr TableLabel GivenPlanNames[] = {{FHEnd, 10, -12, "f'"}, {HFMeet, 90, 60, "h'"}};
constexpr TableLabel BasePlanNames[] = {{A, 5, -22, "A'"}, {B, 10, -20, "B'"}, {C, -18, 3, "C'"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1Start, -12, -10, "1"}};
constexpr TableLabel FirstNewViewSigns[] = {{SigmaNewEnd, -10, 5, "S"}};
constexpr TableLabel FirstNewViewNames[] = {{SigmaNewEnd, 1, 5, "''"},
                                            {HEnd, 45, 1, "C''"},
                                            {ABNew1, -25, -50, "A'' = B''"}};
constexpr TableLabel NewAxisX2Names[] = {{X2End, -25, -20, "X"}};
constexpr TableLabel NewAxisX2Indices[] = {{X2End, -12, -10, "2"}};
constexpr TableLabel CircumcentreNames[] = {{ONew2, -5, 7, "O'"}};
constexpr TableLabel CentrePlanNames[] = {{O, -22, -18, "O'"}};
constexpr TableLabel CentreFrontNames[] = {{O, 8, -12, "O''"}};
constexpr TableLabel NormalNFrontNames[] = {{NEnd, -18, -11, "n''"}};
constexpr TableLabel NormalNPlanNames[] = {{NEnd, -18, -11, "n'"}};
constexpr TableLabel HeightOnFirstViewNames[] = {{SNew1, -24, 3, "S''"}};
constexpr TableLabel HeightOnFirstViewIndices[] = {{SNew1, -32, -42, "40"}};
constexpr TableLabel ApexSPlanNames[] = {{S, -21, -12, "S'"}};
constexpr TableLabel ApexSFrontNames[] = {{S, 0, -22, "S''"}};

void Given() {
    SetCaption("    14.82  Построить  пирамиду");
    Construct();
    front.Path(EdgePen, {FEnd, HFMeet, FHEnd});
    plan.Path(EdgePen, {HEnd, HFMeet, FHEnd});
    front.Path(EdgePen, {A, B, C, A});
    TwoViewLink(LinkPen, front, plan, HFMeet);
    front.Dots(MarkPen, ColorBrush(White), {HFMeet});
    plan.Dots(MarkPen, ColorBrush(White), {HFMeet});
    front.Dots(MarkPen, ColorBrush(White), {A, B, C});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_82Page1();
}

// The plan of the base: A on f, AB parallel to h, C on h.
void BasePlan() {
    TwoViewLink(LinkPen, front, plan, A);
    LineBetweenViews(LinkPen, front, C, plan, B);
    plan.Path(EdgePen, {A, B, C, A});
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Dots(MarkPen, ColorBrush(White), {A, C});
    plan.Dots(MarkPen, ColorBrush(White), {B, C});
    plan.Labels(20, Times, Italic, BasePlanNames);
    Text14_82Page2();
}

// The axis x1 perpendicular to h'.
void NewAxisX1() {
    plan.Line(SignPen, X1Start, X1End);
    LineBetweenViews(SignPen, plan, Pt{AxisXStartX, AxisY}, front, front.Stored(HFMeet));
    front.Dots(MarkPen, ColorBrush(White), {HFMeet});
    plan.Labels(20, Times, Regular, {{XName, 0, 0, "X"}, {{P[X1Start].x, P[X1Start].y}, -25, -20, "X"}});
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
}

// The view on V1: Σ shows as the line Σ1, A and B fall into one point.
void FirstNewView() {
    plan.LabelBar(SigmaNewEnd, -10, 10, 6);
    plan.Path(SignPen, plan.Stored(HEnd), {{0, 0}, CLeaderBend, CLeaderEnd});
    plan.LabelBar(HEnd, 45, 65, 1);
    plan.Path(SignPen, plan.Stored(ABNew1), {{0, 0}, ABLeaderBend, ABLeaderEnd});
    plan.LabelBar(ABNew1, -25, -5, -50);
    plan.LabelBar(ABNew1, 15, 34, -50);
    plan.Line(LinkPen, B, ABNew1);
    plan.Line(EdgePen, HEnd, SigmaNewEnd);
    plan.Dots(MarkPen, ColorBrush(White), {HEnd, ABNew1, B});
    plan.Labels(20, Symbol, Regular, FirstNewViewSigns);
    plan.Labels(20, Times, Italic, FirstNewViewNames);
}

// The axis x2 on Σ1.
void NewAxisX2() {
    plan.Line(SignPen, HEnd, X2End);
    plan.Dots(MarkPen, ColorBrush(White), {HEnd});
    plan.Labels(20, Times, Regular, NewAxisX2Names);
    plan.Labels(15, Times, Regular, NewAxisX2Indices);
}

// The base in true size on H2.
void BaseInTrueSize() {
    plan.Line(LinkPen, HEnd, CNew2);
    plan.Line(LinkPen, ABNew1, BNew2);
    plan.Path(EdgePen, {ANew2, BNew2, CNew2, ANew2});
    plan.Dots(MarkPen, ColorBrush(White), {ANew2, BNew2, CNew2, ABNew1, HEnd});
    BarredLabelOf(plan, {ANew2, 10, -12, "A'"}, 10, 26, -12);
    BarredLabelOf(plan, {BNew2, 10, -15, "B'"}, 10, 26, -15);
    BarredLabelOf(plan, {CNew2, -16, 7, "C'"}, -16, 0, 7);
}

// The centre O2 of the circle about A2B2C2, by two perpendicular bisectors.
void Circumcentre() {
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(MidCB), -1 / SideC2B2(), SideC2B2(), BisectorSignSide, {SmallerX, LargerX, LargerX}},
        2);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(MidBA), -1 / SideA2B2(), SideA2B2(), BisectorSignSide, {SmallerX, LargerX, LargerX}},
        2);
    plan.LabelBar(ONew2, -5, 11, 8);
    plan.Line(BisectorPen, MidCB, ONew2);
    plan.Line(BisectorPen, MidBA, ONew2);
    plan.Dot(ONew2, Red);
    plan.Labels(20, Times, Italic, CircumcentreNames);
}

// An arc of the circle from just beyond A2, through B2, to just beyond C2.
void Circumcircle() {
    plan.Arc(CircumcirclePen, plan.Stored(ONew2), Circumradius(), Circumradius(), plan.Stored(ArcStart),
             plan.Stored(ArcEnd));
    plan.Dots(MarkPen, ColorBrush(White), {ANew2, BNew2, CNew2});
}

// O1 on Σ1.
void CentreOnFirstView() {
    plan.Line(LinkPen, ONew2, ONew1);
    plan.Dots(FoundDotPen, ColorBrush(Red), {ONew2, ONew1});
    BarredLabelOf(plan, {ONew1, 3, -23, "O''"}, 4, 24, -22);
}

// O' as far from x1 as O2 lies from x2.
void CentrePlan() {
    plan.Line(LinkPen, ONew1, OFoot);
    plan.Line(ThickLinkPen, ONew2, ONew1);
    plan.Line(ThickLinkPen, OFoot, O);
    plan.Dots(FoundDotPen, ColorBrush(Red), {ONew2, ONew1, O});
    plan.Labels(20, Times, Italic, CentrePlanNames);
}

// O'' at the height of O1 above x1.
void CentreFront() {
    plan.Line(LinkPen, plan.Stored(O), Pt{P[O].x, AxisY});
    plan.Line(PurpleHeightPen, ONew1, OFoot);
    LineBetweenViews(PurpleHeightPen, plan, Pt{P[O].x, AxisY}, front, front.Stored(O));
    plan.Dot(O, Red);
    front.Dot(O, Red);
    plan.Dot(ONew1, Red);
    front.Labels(20, Times, Italic, CentreFrontNames);
}

// The normal n: n' perpendicular to h', n'' perpendicular to f''.
void NormalN() {
    plan.RightAngleSign(SignOnRoots{Meet(plan.Stored(O), -1 / PlanSlopeH(), plan.Stored(HFMeet), PlanSlopeH()),
                                    -1 / PlanSlopeH(),
                                    PlanSlopeH(),
                                    NormalSignSide,
                                    {SmallerX, LargerX, LargerX}},
                        2);
    // The sign at the normal's foot on f'', smaller than the others: side 6,
    // its dot of radius 1.
    plan.RightAngleSign(SignAlongSlopes{Meet(front.Stored(O), -1 / FrontSlopeF(), front.Stored(HFMeet), FrontSlopeF()),
                                        -1 / FrontSlopeF(), FrontSlopeF(), -1, 1, 6},
                        1);
    plan.Line(BisectorPen, O, NEnd);
    front.Line(BisectorPen, O, NEnd);
    plan.Dot(O, Red);
    front.Dot(O, Red);
    front.Labels(20, Times, Italic, NormalNFrontNames);
    plan.Labels(20, Times, Italic, NormalNPlanNames);
}

// The height laid off in V1, where n shows in true length.
void HeightOnFirstView() {
    plan.Line(HeightLinePen, ONew1, SNew1);
    plan.Dot(ONew1, Red);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(ONew1), -1 / TrueBase(), TrueBase(), NormalSignSide, {LargerX, LargerX, LargerX}}, 2);
    plan.LabelBar(SNew1, -24, -6, 3);
    plan.Dots(MarkPen, ColorBrush(White), {SNew1});
    plan.Labels(20, Times, Italic, HeightOnFirstViewNames);
    plan.Labels(20, Times, Regular, HeightOnFirstViewIndices);
}

// The apex S on n.
void ApexS() {
    plan.Line(LinkPen, SNew1, S);
    front.PathTo(S);
    plan.Line(HeightLinePen, O, S);
    front.Line(HeightLinePen, O, S);
    plan.Dots(MarkPen, ColorBrush(White), {S});
    front.Dots(MarkPen, ColorBrush(White), {S});
    plan.Dots(MarkPen, ColorBrush(White), {SNew1});
    plan.Labels(20, Times, Italic, ApexSPlanNames);
    front.Labels(20, Times, Italic, ApexSFrontNames);
}

// The lateral edges; then the hidden edges A'C' and A''B'' dashed.
void LateralEdges() {
    for (int i : {A, B, C}) plan.Line(EdgePen, S, i);
    for (int i : {A, B, C}) front.Line(EdgePen, S, i);
    plan.Dots(MarkPen, ColorBrush(White), {S, A, B, C});
    front.Dots(MarkPen, ColorBrush(White), {S, A, B, C});
}

// A hidden edge of a view taken out and drawn again dashed.
void HiddenEdge(const View& v, int from, int to) {
    v.Line(ErasePen, from, to);
    v.Line(HiddenPen, from, to);
    v.Dots(MarkPen, ColorBrush(White), {from, to});
}
void HiddenBasePlan() { HiddenEdge(plan, A, C); }
void HiddenEdgeFront() { HiddenEdge(front, A, B); }

// clang-format off
const StepRoutine Steps[] = {Given, BasePlan,  NewAxisX1,  FirstNewView,  NewAxisX2,  BaseInTrueSize,  Circumcentre,  Circumcircle,  CentreOnFirstView,
                             CentrePlan, CentreFront, NormalN, HeightOnFirstView, ApexS, LateralEdges, HiddenBasePlan, HiddenEdgeFront};
// clang-format on

}  // namespace

void Text14_82Page1() { PrintPage(Page1); }

void Text14_82Page2() { PrintPage(Page2); }

void Illustration14_82() { RunStep(Steps); }

ProblemPoints pyramid_of_equal_edges::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
