// Problem 14.15: a ball of radius R rolls down the plane Σ(A, B, C),
// touching it at B; find its centre O when it touches the plane Γ(a ∥ b).
// The centre moves parallel to the line of slope n through B at R from Σ;
// touching Γ it lies in the plane Λ bisecting the dihedral angle of Σ and
// Γ.  m = Σ ∩ Γ is made projecting by two changes of plane (X1 ∥ m', X2
// perpendicular to m̅''); there Σ, Γ, Λ are lines through the point m, the
// centre's path k meets Λ in O, which goes back to the base views.  The
// pages stand in the top left corner.  Design units: x, the y of
// the frontal view (z), y that of the horizontal or of an auxiliary view.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace rolling_ball {
PointTable<PointCount> P;
}  // namespace rolling_ball
using namespace rolling_ball;

namespace {

// The axis X: the heights of the frontal view and the depths of the plan
// are measured from it (b lies in the horizontal plane, on it).
constexpr double AxisY = 180;

// The design units per unit of the construction and R, the ball's radius.
constexpr double Unit = 2.5, R = 20 * Unit;
// The given points in units: right of LeftX, below the axis in the plan,
// above it in the front (the triangle ABC and the left end of a).  a runs
// to right of C; b, level on the axis at its depth, from left of A to a
// little short of the end of a.
constexpr double LeftX = 480;
struct GivenPoint {
    int point;
    double right, depth, height;
};
constexpr GivenPoint GivenPoints[] = {{A, 0, 30, 10}, {B, 40, 10, 50}, {C, 87, 90, 10}, {LineALeft, 0, 70, 40}};
constexpr double APastC = 30, BDepth = 47, BLeftOfA = 10, BShortOfA = 10;
// How far lines are drawn, in design units: n' left of 1'; X1 from its foot
// below A' back and on, the ends of m̅'' and a̅'' in the first view, X2
// from m̅'' and either side of it, the traces of Σ and Γ from the point
// of m, Λ's trace back from their ends' middle.  8 on a, left of its end.
constexpr double NDrawn = 20, X1Back = 120, X1Length = 310, MView1Drawn = 100, AView1Drawn = 100;
constexpr double X2FromM = 100, X2Before = 180, X2Past = 80, TraceDrawn = 140, LambdaDrawn = 70;
constexpr double EightLeftOfAEnd = 85;
// The axis X is drawn in two stubs, from AxisXFrom to b's left end and from
// b's right end to AxisXTo.  The names of a and b and of X stand apart from
// the lines, where the figure sets them: a'', a', b'', b', b̅'' in the first
// auxiliary view, X.
constexpr double AxisXFrom = 415, AxisXTo = 787.5;
constexpr Pt ANameFront = {692.5, 60}, ANamePlan = {582.5, 358}, BNameFront = {702.5, 183};
constexpr Pt BNamePlan = {702.5, 277.5}, BNameView1 = {582.5, 384}, AxisXName = {420, 160};

// The pens of the given lines (Σ, a, b, n and their images) and of m.
constexpr Pen GivenPen = ThickPen(DarkBlue), MPen = ThickPen(Red);

const View plan(DesignUnits, P, Projection::Plan);    // horizontal and auxiliary views
const View front(DesignUnits, P, Projection::Front);  // frontal view

// ------------------------------------------------------------------ pages
constexpr Banded Body = Height15Scaled(20.5, 21.5, 21.5, 21.5, 20.5);

const TextLine Page1Heading[] = {{20, 10, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {84, 10, BlackText, {{RunFont::Body, 0, "Шар скатывается по плоскости"},
                         WithinBlanks(RunFont::Symbol, " S", -1, GivenBlue),
                         {RunFont::Italic, 1, "(A, B, C)", 0, GivenBlue}}},
    {20, 30, BlackText, {{RunFont::Body, 0, "и проходит через точку"},
                         WithinBlanks(RunFont::Italic, " B.", 0, GivenBlue),
                         WithinBlanks(RunFont::Body, " Найти  центр  шара  в")}},
    {20, 50, BlackText, {{RunFont::Body, 0, "момент касания плоскости"},
                         WithinBlanks(RunFont::Symbol, " G", -1, GivenBlue),
                         {RunFont::Italic, 1, "(a || b).", 0, GivenBlue}}},
};
// clang-format on
constexpr RunStyle Page1Runs = {.sign = 22, .space = RunSpace::OneBlank};
const PageDescription Page1 = NumberedStepPage(Page1Heading, Page1Lines, Page1Runs, Body);
MORLIN_PAGE("14.15", Page1);

const TextLine Page2Number[] = {{20, 80, "1)"}};
// clang-format off
const SetLine Page2Lines[] = {
    {40, 80, BlackText, {{RunFont::Body, 0, "Центр шара движется параллельно"}}},
    {40, 100, BlackText, {{RunFont::Body, 0, "линии ската"}, WithinBlanks(RunFont::Italic, " n,"),
                          WithinBlanks(RunFont::Body, " проходящей через точку"),
                          WithinBlanks(RunFont::Italic, " B"), {RunFont::Body, 0.5, "."}}},
};
// clang-format on
constexpr RunStyle Page2Runs = {.italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page2 = NumberedStepPage(Page2Number, Page2Lines, Page2Runs, Body);
MORLIN_PAGE("14.15", Page2);

const TextLine Page3Number[] = {{20, 125, "2)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {40, 125, BlackText, {{RunFont::Body, 0, "В момент касания плоскости Г центр"}}},
    {40, 145, BlackText, {{RunFont::Body, 0, "шара лежит в биссекторной плоскости"},
                          WithinBlanks(RunFont::Symbol, " L,", -2)}},
    {40, 163, BlackText, {{RunFont::Symbol, 0, "Р(L, S) = Р(L, G)"},
                          {RunFont::Body, 2, ". Для её построения", 2}}},
    {40, 185, BlackText, {{RunFont::Body, 0, "найдём линию пересечения"}, WithinBlanks(RunFont::Italic, " m ="),
                          WithinBlanks(RunFont::Symbol, " S З G", -2), WithinBlanks(RunFont::Body, " и")}},
    {40, 205, BlackText, {{RunFont::Body, 0, "сделаем её проецирующей прямой."}}},
};
// clang-format on
constexpr RunStyle Page3Runs = {.sign = 22, .italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page3 = NumberedStepPage(Page3Number, Page3Lines, Page3Runs, Body);
MORLIN_PAGE("14.15", Page3);

// ---------------------------------------------------------------- drawing

// The triangle's corners, their feet on X1 and their first auxiliary views.
struct CornerImages {
    int corner, onX1, view1;
};
constexpr CornerImages Corners[] = {{A, AOnX1, AView1}, {B, BOnX1, BView1}, {C, COnX1, CView1}};

// Where a'', a', b'' and b' lie at the x of an entry: a's y in the frontal
// view and in the plan (its left end's), b's (LineBLevel's).
Pt LineAFront(int at) { return {P[at].x, P[LineALeft].z}; }
Pt LineAPlan(int at) { return {P[at].x, P[LineALeft].y}; }
Pt LineBFront(int at) { return {P[at].x, P[LineBLevel].z}; }
Pt LineBPlan(int at) { return {P[at].x, P[LineBLevel].y}; }
// The foot on the axis X of a point's link line.
Pt OnAxisX(int i) { return {P[i].x, AxisY}; }

Pt Plus(Pt p, double dx, double dy) { return {p.x + dx, p.y + dy}; }
void TickStroke(Pt base, double dx1, double dy1, double dx2, double dy2) {
    plan.Line(Plus(base, dx1, dy1), Plus(base, dx2, dy2));
}
void PlaneLetter(Pt design, double dx, double dy, const char* letter, double primeDx, double primeDy) {
    plan.Labels(22, Symbol, Regular, {{design, dx, dy, letter}});
    plan.Labels(19, Times, Italic, {{design, primeDx, primeDy, "'"}});
}

// The slopes of the traces of Σ and Γ in the second auxiliary view.
double SigmaTraceSlope() { return plan.Slope(MView2, BView2); }
double GammaTraceSlope() { return plan.Slope(MView2, EightView2); }

// -------------------------------------------------------------- construction
// The given triangle ABC (Σ) and the lines a and b (Γ), then the whole
// construction from them; the steps draw it.
void Construct() {
    for (const GivenPoint& g : GivenPoints)
        P[g.point] = {LeftX + g.right * Unit, AxisY + g.depth * Unit, AxisY - g.height * Unit};
    P[LineARight].x = P[C].x + APastC * Unit;
    P[LineBLevel].z = AxisY;
    P[LineBLevel].y = AxisY + BDepth * Unit;
    P[LineBLeft].x = LeftX - BLeftOfA * Unit;
    P[LineBRight].x = P[LineARight].x - BShortOfA * Unit;
    const double planSlopeAC = plan.Slope(A, C);
    plan.Set(One, ::Meet(plan.Stored(B), -1 / planSlopeAC, plan.Stored(A), planSlopeAC));
    P[One].z = P[A].z;
    plan.Set(NEnd, P[One].x - NDrawn, P[One].y + NDrawn / planSlopeAC);
    const double planSlopeBC = plan.Slope(B, C);
    const double frontSlopeBC = front.Slope(B, C);
    plan.Set(Two, ::Meet(plan.Stored(A), planSlopeAC, {0, P[LineALeft].y}, 0));
    plan.Set(Three, ::Meet(plan.Stored(B), planSlopeBC, {0, P[LineALeft].y}, 0));
    P[Two].z = P[A].z;
    front.PointAtX(Three, B, frontSlopeBC, P[Three].x);
    const double frontSlope23 = front.Slope(Two, Three);
    P[Four] = Pt3{::Meet(front.Stored(Two), frontSlope23, {0, P[LineALeft].z}, 0).x, P[LineALeft].y, P[LineALeft].z};
    plan.Set(Five, ::Meet(plan.Stored(A), planSlopeAC, {0, P[LineBLevel].y}, 0));
    plan.Set(Six, ::Meet(plan.Stored(B), planSlopeBC, {0, P[LineBLevel].y}, 0));
    P[Five].z = P[A].z;
    front.PointAtX(Six, B, frontSlopeBC, P[Six].x);
    P[Seven] = Pt3{::Meet(front.Stored(Five), frontSlope23, {0, P[LineBLevel].z}, 0).x, P[LineBLevel].y,
                   P[LineBLevel].z};
    // X1 parallel to m'; the first auxiliary view.
    const double slopeM = plan.Slope(Seven, Four);
    plan.Set(X1Start, PointAlong(plan.Stored(A), -1 / slopeM, X1Back, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(X1Start), slopeM, X1Length, LargerX));
    const auto footX1 = [slopeM](Pt p) { return ::Meet(p, -1 / slopeM, plan.Stored(X1Start), slopeM); };
    for (const CornerImages& k : Corners) {
        plan.Set(k.onX1, footX1(plan.Stored(k.corner)));
        plan.Set(k.view1, PointAlong(plan.Stored(k.onX1), -1 / slopeM, AxisY - P[k.corner].z, SmallerX));
    }
    plan.Set(SevenView1, footX1(plan.Stored(Seven)));
    plan.Set(SixOnX1, footX1(plan.Stored(Six)));
    plan.Set(FourOnX1, footX1(plan.Stored(Four)));
    plan.Set(FourView1, PointAlong(plan.Stored(FourOnX1), -1 / slopeM, MView1Drawn, SmallerX));
    plan.Set(LineAView1End, PointAlong(plan.Stored(FourView1), slopeM, AView1Drawn, SmallerX));
    plan.Set(OneView1, ::Meet(plan.Stored(One), -1 / slopeM, plan.Stored(AView1), slopeM));
    // X2 perpendicular to m̅''; the second auxiliary view.
    const double slopeMView1 = plan.Slope(SevenView1, FourView1);
    plan.Set(X2OnM, PointAlong(plan.Stored(SevenView1), slopeMView1, X2FromM, SmallerX));
    plan.Set(X2Start, PointAlong(plan.Stored(X2OnM), -1 / slopeMView1, X2Before, SmallerX));
    plan.Set(X2End, PointAlong(plan.Stored(X2OnM), -1 / slopeMView1, X2Past, LargerX));
    const double sevenFromX1 = Distance(plan.Stored(Seven), plan.Stored(SevenView1));
    plan.Set(MView2, PointAlong(plan.Stored(X2OnM), slopeMView1, sevenFromX1, SmallerX));
    plan.Set(BOnX2, ::Meet(plan.Stored(X2OnM), -1 / slopeMView1, plan.Stored(BView1), slopeMView1));
    const double bFromX1 = Distance(plan.Stored(B), plan.Stored(BOnX1));
    plan.Set(BView2, PointAlong(plan.Stored(BOnX2), slopeMView1, bFromX1, SmallerX));
    plan.Set(Eight, P[LineARight].x - EightLeftOfAEnd, P[LineALeft].y);
    plan.Set(EightOnX1, footX1(plan.Stored(Eight)));
    plan.Set(EightView1, ::Meet(plan.Stored(Eight), -1 / slopeM, plan.Stored(FourView1), slopeM));
    plan.Set(EightOnX2, ::Meet(plan.Stored(EightView1), slopeMView1, plan.Stored(X2OnM), -1 / slopeMView1));
    const double eightFromX1 = Distance(plan.Stored(Eight), plan.Stored(EightOnX1));
    plan.Set(EightView2, PointAlong(plan.Stored(EightOnX2), slopeMView1, eightFromX1, SmallerX));
    // The traces of Σ, Γ and the bisector Λ; the centre.
    const double slopeSigmaTrace = SigmaTraceSlope();
    const double slopeGammaTrace = GammaTraceSlope();
    plan.Set(SigmaTraceEnd, PointAlong(plan.Stored(MView2), slopeSigmaTrace, TraceDrawn, SmallerX));
    plan.Set(GammaTraceEnd, PointAlong(plan.Stored(MView2), slopeGammaTrace, TraceDrawn, SmallerX));
    plan.Midpoint(TraceEndsMiddle, SigmaTraceEnd, GammaTraceEnd);
    const double slopeLambdaTrace = plan.Slope(MView2, TraceEndsMiddle);
    plan.Set(LambdaTraceEnd, P[TraceEndsMiddle].x - LambdaDrawn, P[TraceEndsMiddle].y - LambdaDrawn * slopeLambdaTrace);
    plan.Set(OBView2, PointAlong(plan.Stored(BView2), -1 / slopeSigmaTrace, R, LargerX));
    plan.Set(OView2, ::Meet(plan.Stored(OBView2), slopeSigmaTrace, plan.Stored(MView2), slopeLambdaTrace));
    plan.Set(OBView1, ::Meet(plan.Stored(OBView2), slopeMView1, plan.Stored(BView1), -1 / slopeMView1));
    const double slopeNView1 = plan.Slope(OneView1, BView1);
    plan.Set(OView1, ::Meet(plan.Stored(OView2), slopeMView1, plan.Stored(OBView1), slopeNView1));
    plan.Set(OOnX1, ::Meet(plan.Stored(OView1), -1 / slopeM, plan.Stored(SevenView1), slopeM));
    plan.Set(OOnX2, ::Meet(plan.Stored(OView2), slopeMView1, plan.Stored(X2OnM), -1 / slopeMView1));
    const double oFromX2 = Distance(plan.Stored(OView2), plan.Stored(OOnX2));
    plan.Set(O, PointAlong(plan.Stored(OOnX1), -1 / slopeM, oFromX2, LargerX));
    const double oFromX1 = Distance(plan.Stored(OView1), plan.Stored(OOnX1));
    P[O].z = AxisY - oFromX1;
}

// The first auxiliary view names b̅'' on X1 (b lies in the horizontal
// plane) by the label beside X1, and a̅'' by the one beside 4̅''.

// The given data: the triangle, a and b, Γ's outline.
void TriangleABC() {
    front.Path(GivenPen, {A, B, C, A});
    plan.Path(GivenPen, {A, B, C, A});
}
void LinesAB() {
    front.Line(GivenPen, front.Stored(LineALeft), LineAFront(LineARight));
    plan.Line(GivenPen, plan.Stored(LineALeft), LineAPlan(LineARight));
    front.Line(GivenPen, LineBFront(LineBLeft), LineBFront(LineBRight));
    plan.Line(GivenPen, LineBPlan(LineBLeft), LineBPlan(LineBRight));
}
void OutlineOfGamma() {
    front.Line(ThinPen(DarkBlue), LineAFront(LineALeft), LineBFront(LineBLeft));
    front.Line(ThinPen(DarkBlue), LineAFront(LineARight), LineBFront(LineBRight));
    plan.Line(ThinPen(DarkBlue), LineAPlan(LineALeft), LineBPlan(LineBLeft));
    plan.Line(ThinPen(DarkBlue), LineAPlan(LineARight), LineBPlan(LineBRight));
}
void LinesN() {
    plan.Path(GivenPen, {B, One, NEnd});
    front.Line(GivenPen, B, One);
}
void LinesM() {
    front.Line(MPen, Four, Seven);
    plan.Line(MPen, Four, Seven);
}
void AxisStubsX() {
    front.Line(ThinPen(Black), Pt{AxisXFrom, AxisY}, Pt{P[LineBLeft].x, AxisY});
    front.Line(ThinPen(Black), Pt{AxisXTo, AxisY}, Pt{P[LineBRight].x, AxisY});
}
void GivenDots() {
    Select(ColorBrush(White));
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C});
    plan.Dots({A, B, C});
}
// The labels of the points, in the order the steps set them.
const LabelInView TriangleABCNames[] = {{&front, {A, -12, 3, "A''"}}, {&front, {B, 6, -18, "B''"}},
                                        {&front, {C, 6, -10, "C''"}}, {&plan, {A, -20, -12, "A'"}},
                                        {&plan, {B, 6, -18, "B'"}},   {&plan, {C, 7, -10, "C'"}}};
const LabelInView NMNames[] = {{&plan, {One, 3, -38, "n'"}},
                               {&front, {One, 26, -45, "n''"}},
                               {&front, {Seven, 165, -85, "m''"}},
                               {&plan, {Four, -50, -30, "m'"}}};
const LabelInView ViewOneNames[] = {{&plan, {AView1, -25, -10, "A''"}},
                                    {&plan, {BView1, 8, 3, "B''"}},
                                    {&plan, {CView1, 8, -8, "C''"}}};
const LabelInView ViewOneLineNames[] = {{&plan, {FourView1, -50, 3, "a''"}}, {&plan, {FourView1, -40, -46, "m''"}}};
const LabelInView X1Names[] = {{&plan, {X1End, -10, -20, "X"}}};
const LabelInView X1Indices[] = {{&plan, {X1End, 3, -12, "1"}}};
const LabelInView SlopeLineNInPlanNames[] = {{&plan, {One, 3, -38, "n'"}}};
const LabelInView SlopeLineNInPlanIndices[] = {{&plan, {One, -20, -6, "1'"}}};
const LabelInView FrontOfNNames[] = {{&front, {One, 26, -45, "n''"}}};
const LabelInView FrontOfNIndices[] = {{&front, {One, -10, -18, "1''"}}};
const LabelInView PointsTwoAndThreeNames[] = {{&plan, {Two, -10, 3, "2'"}}, {&plan, {Three, -10, 3, "3'"}}};
const LabelInView FrontOfTwoAndThreeNames[] = {{&front, {Two, -16, 3, "2''"}}, {&front, {Three, 12, -8, "3''"}}};
const LabelInView PointFourNames[] = {{&front, {Four, -5, -20, "4''"}}};
const LabelInView PointsFiveAndSixNames[] = {{&plan, {Five, 4, -18, "5'"}}, {&plan, {Six, 5, -18, "6'"}}};
const LabelInView FrontOfFiveAndSixNames[] = {{&front, {Five, -2, -18, "5''"}}, {&front, {Six, 0, -18, "6''"}}};
const LabelInView PointSevenNames[] = {{&front, {Seven, -16, 3, "7''"}}};
const LabelInView FrontOfMNames[] = {{&front, {Seven, 165, -85, "m''"}}};
const LabelInView NumbersOfMPlan[] = {{&plan, {Seven, -15, 3, "7'"}}, {&plan, {Four, 2, 3, "4'"}}};
const LabelInView NameOfMPlan[] = {{&plan, {Four, -50, -30, "m'"}}};
const LabelInView GivenWithNAndMNames[] = {{&front, {One, -10, -18, "1''"}}, {&plan, {One, -20, -6, "1'"}},
                                           {&plan, {Seven, -15, 3, "7'"}},   {&plan, {Four, 2, 3, "4'"}},
                                           {&front, {Seven, -16, 3, "7''"}}, {&front, {Four, -5, -20, "4''"}}};
const LabelInView MAndAOnFirstViewIndices[] = {{&plan, {SevenView1, -10, 6, "7''"}},
                                               {&plan, {FourView1, 8, -10, "4''"}}};
const LabelInView NumberOnFirstView[] = {{&plan, {OneView1, -20, 5, "1''"}}};
const LabelInView NameOfNOnFirstView[] = {{&plan, {OneView1, 8, 20, "n''"}}};
const LabelInView AxisX2Names[] = {{&plan, {MView2, 11, -11, "m'"}}};
const LabelInView BOnSecondViewNames[] = {{&plan, {BView2, -22, 6, "B'"}}};
const LabelInView PointEightOfANames[] = {{&plan, {Eight, 2, 2, "8'"}}, {&plan, {EightView2, -18, 6, "8'"}}};
const LabelInView BothViewsAloneNames[] = {{&plan, {MView2, 11, -11, "m'"}},
                                           {&plan, {BView2, -22, 6, "B'"}},
                                           {&plan, {OneView1, 8, 20, "n''"}}};
const LabelInView CentreOnNormalAtBNames[] = {{&plan, {OBView2, -22, 3, "O'"}}};
const LabelInView CentreOnNormalAtBIndices[] = {{&plan, {OBView2, -11, 13, "B"}}};
const LabelInView PathKMeetsLambdaNames[] = {{&plan, {OView2, 14, -9, "O'"}}, {&plan, {OBView2, 15, -20, "k'"}}};
const LabelInView CentreOBOnFirstViewNames[] = {{&plan, {OBView1, 8, -10, "O''"}}};
const LabelInView CentreOBOnFirstViewIndices[] = {{&plan, {OBView1, 19, 0, "B"}}};
const LabelInView PathKOnFirstViewNames[] = {{&plan, {OView1, -28, -2, "O''"}}, {&plan, {OView1, -19, 25, "k''"}}};
const LabelInView PlanOfONames[] = {{&plan, {O, -22, -12, "O'"}}};
const LabelInView FrontOfONames[] = {{&front, {O, -27, -2, "O''"}}};

void LabelsOfTriangleABC() {
    LabelsInViews(19, Times, Italic, TriangleABCNames);
    plan.Labels(19, Times, Italic,
                {FreeLabel{ANameFront, 0, 0, "a''"}, FreeLabel{ANamePlan, 0, 0, "a'"},
                 FreeLabel{BNameFront, 0, 0, "b''"}, FreeLabel{BNamePlan, 0, 0, "b'"}});
}
void LabelsNM() { LabelsInViews(19, Times, Italic, NMNames); }
void ViewOne() {
    plan.Path(GivenPen, {AView1, BView1, CView1, AView1});
    plan.Line(GivenPen, SevenView1, SixOnX1);
    plan.Line(GivenPen, FourView1, LineAView1End);
}
void ViewOneBars() {
    plan.LabelBar(AView1, -25, -5, -10);
    plan.LabelBar(BView1, 8, 28, 3);
    plan.LabelBar(CView1, 8, 28, -8);
    plan.LabelBar(BNameView1, 0, 20, 0);
    plan.LabelBar(FourView1, -50, -30, 3);
    plan.LabelBar(FourView1, -40, -20, -46);
}
void ViewOneLabels() {
    LabelsInViews(19, Times, Italic, ViewOneNames);
    plan.Labels(19, Times, Italic, {FreeLabel{BNameView1, 0, 0, "b''"}});
    LabelsInViews(19, Times, Italic, ViewOneLineNames);
}
void NameAxisX() { plan.Labels(19, Times, Regular, {{AxisXName, 0, 0, "X"}}); }
void NameX1() {
    LabelsInViews(19, Times, Regular, X1Names);
    LabelsInViews(14, Times, Regular, X1Indices);
}
void NameOfAxisX2() {
    plan.TurnedLabel(19, Times, Regular, 55.0, X2Start, -15, -20, "X");
    plan.TurnedLabel(14, Times, Regular, 55.0, X2Start, 0, -27, "2");
}
void TracesSG() {
    plan.Line(GivenPen, MView2, BView2);
    plan.Line(GivenPen, MView2, GammaTraceEnd);
}
void SigmaGammaNames() {
    DoubleLabelBar(plan, MView2, -70, -54, 20, 17);
    DoubleLabelBar(plan, MView2, 6, 23, 61, 58);
    PlaneLetter(plan.Stored(MView2), -70, 20, "S", -59, 20);
    PlaneLetter(plan.Stored(MView2), 6, 60, "G", 19, 61);
}

void Given() {
    SetCaption("    14.15   Шар  на  линии  ската");
    Construct();
    TriangleABC();
    LinesAB();
    OutlineOfGamma();
    GivenDots();
    SelectTextColour(BlackText);
    LabelsOfTriangleABC();
    Text14_15Page1();
}

// n', the line of slope: perpendicular to the level line's A'C'.
void SlopeLineNInPlan() {
    plan.Path(ThickPen(DarkBlue), {B, One, NEnd});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {One, B});
    LabelsInViews(19, Times, Italic, SlopeLineNInPlanNames);
    LabelsInViews(16, Times, Regular, SlopeLineNInPlanIndices);
    Text14_15Page2();
}

void FrontOfN() {
    TwoViewLink(ThinPen(Green), plan, front, One);
    front.Line(ThickPen(DarkBlue), B, One);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {One});
    front.Dots({One, B});
    LabelsInViews(19, Times, Italic, FrontOfNNames);
    LabelsInViews(16, Times, Regular, FrontOfNIndices);
}

// The link 1'-1'' wiped by drawing it in white; b'' and A'B', which it
// crossed, and the dots at its ends are drawn again.
void LinkOneWiped() {
    TwoViewLink(ThinPen(White), plan, front, One);
    front.Line(ThickPen(DarkBlue), LineBFront(LineBLeft), LineBFront(LineBRight));
    plan.Line(ThickPen(DarkBlue), A, B);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A, B, One});
    front.Dots({One});
}

// The frontal plane through a cuts AC in 2 and BC in 3.
void PointsTwoAndThree() {
    plan.Dots(ThinPen(DarkBlue), NoBrush, {Two, Three});
    LabelsInViews(16, Times, Regular, PointsTwoAndThreeNames);
    Text14_15Page3();
}

void FrontOfTwoAndThree() {
    TwoViewLink(ThinPen(Green), plan, front, Two);
    TwoViewLink(ThinPen(Green), plan, front, Three);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {Two, Three});
    front.Dots({Two, Three});
    LabelsInViews(16, Times, Regular, FrontOfTwoAndThreeNames);
}

// 4 = a ∩ Σ.
void PointFour() {
    front.Line(ThickPen(Teal), Two, Four);
    front.Dots(ThinPen(DarkBlue), NoBrush, {Two, Three});
    front.Dots(ThinPen(Red), NoBrush, {Four});
    LabelsInViews(16, Times, Regular, PointFourNames);
}

// The frontal plane through b: 5 and 6.
void PointsFiveAndSix() {
    Select(ColorBrush(White));
    plan.Dots(ThinPen(DarkBlue), NoBrush, {Five, Six});
    LabelsInViews(16, Times, Regular, PointsFiveAndSixNames);
}

void FrontOfFiveAndSix() {
    TwoViewLink(ThinPen(Green), plan, front, Five);
    TwoViewLink(ThinPen(Green), plan, front, Six);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {Five, Six});
    front.Dots({Five, Six});
    LabelsInViews(16, Times, Regular, FrontOfFiveAndSixNames);
}

// 7 = b ∩ Σ, on the parallel to 2''3'' through 5''.
void PointSeven() {
    front.Line(ThickPen(Teal), Six, Seven);
    front.Dots(ThinPen(DarkBlue), NoBrush, {Five, Six});
    front.Dots(ThinPen(Red), NoBrush, {Seven});
    LabelsInViews(16, Times, Regular, PointSevenNames);
}

void FrontOfM() {
    front.Line(ThickPen(Red), Four, Seven);
    front.Dots(ThinPen(Red), NoBrush, {Four, Seven});
    LabelsInViews(19, Times, Italic, FrontOfMNames);
}

void PlanOfM() {
    TwoViewLink(ThinPen(Green), front, plan, Four);
    TwoViewLink(ThinPen(Green), front, plan, Seven);
    plan.Line(ThickPen(Red), Four, Seven);
    front.Dots(ThinPen(Red), NoBrush, {Four, Seven});
    plan.Dots({Four, Seven});
    LabelsInViews(16, Times, Regular, NumbersOfMPlan);
    LabelsInViews(19, Times, Italic, NameOfMPlan);
}

// The given data, n and m alone, with the pages.
void GivenWithNAndM() {
    ClearScreen();
    TriangleABC();
    LinesAB();
    LinesN();
    LinesM();
    AxisStubsX();
    front.Dots(ThinPen(Red), NoBrush, {Four, Seven});
    plan.Dots({Four, Seven});
    OutlineOfGamma();
    Select(ColorBrush(White));
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C, One}, 3);
    plan.Dots({A, B, C, One}, 3);
    LabelsOfTriangleABC();
    LabelsNM();
    NameAxisX();
    LabelsInViews(16, Times, Regular, GivenWithNAndMNames);
    Text14_15Page1();
    Text14_15Page2();
    Text14_15Page3();
}

void AxisX1() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    NameX1();
}

void LinksToX1() {
    for (const CornerImages& k : Corners) plan.Line(ThinPen(Green), k.corner, k.onX1);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C});
}

// The first auxiliary view of the triangle: each point keeps its height.
void TriangleOnFirstView() {
    for (const CornerImages& k : Corners) plan.Line(ThinPen(DarkGreen), k.onX1, k.view1);
    LineBetweenViews(ThinPen(DarkGreen), front, front.Stored(C), plan, OnAxisX(C));
    LineBetweenViews(ThinPen(DarkGreen), front, front.Stored(B), plan, OnAxisX(B));
    plan.Path(ThickPen(DarkBlue), {AView1, BView1, CView1, AView1});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {AView1, BView1, CView1});
    front.Dots({C, B});
    plan.LabelBar(AView1, -25, -5, -10);
    plan.LabelBar(BView1, 8, 28, 3);
    plan.LabelBar(CView1, 8, 28, -8);
    LabelsInViews(19, Times, Italic, ViewOneNames);
}

void MAndAOnFirstView() {
    plan.Line(ThinPen(Green), Seven, SevenView1);
    plan.Line(ThinPen(Green), Four, FourOnX1);
    plan.Line(ThinPen(DarkGreen), FourOnX1, FourView1);
    LineBetweenViews(ThinPen(DarkGreen), front, front.Stored(Four), plan, OnAxisX(Four));
    plan.Line(ThickPen(DarkBlue), SevenView1, SixOnX1);
    plan.Line(ThickPen(DarkBlue), FourView1, LineAView1End);
    plan.Line(ThickPen(Red), SevenView1, FourView1);
    plan.Dots(ThinPen(Red), NoBrush, {SevenView1, FourView1, Seven, Four}, 3);
    front.Dots({Four}, 3);
    plan.LabelBar(BNameView1, 0, 20, 0);
    plan.LabelBar(FourView1, -50, -30, 3);
    plan.LabelBar(FourView1, -40, -20, -46);
    plan.LabelBar(SevenView1, -10, 3, 6);
    plan.LabelBar(FourView1, 8, 21, -10);
    plan.Labels(19, Times, Italic, {FreeLabel{BNameView1, 0, 0, "b''"}});
    LabelsInViews(19, Times, Italic, ViewOneLineNames);
    LabelsInViews(16, Times, Regular, MAndAOnFirstViewIndices);
}

// The link of 1 from 1'' down to 1' and on to the first auxiliary view.
void LinkOfOneToFirstView() { plan.Path({front.Stored(One), plan.Stored(One), plan.Stored(OneView1)}); }

void NOnFirstView() {
    Select(ThinPen(Green));
    LinkOfOneToFirstView();
    plan.Line(GivenPen, OneView1, BView1);
    front.Dots(ThinPen(DarkBlue), NoBrush, {One});
    plan.Dots({One, OneView1, BView1});
    plan.LabelBar(OneView1, -20, -8, 5);
    plan.LabelBar(OneView1, 8, 26, 20);
    LabelsInViews(16, Times, Regular, NumberOnFirstView);
    LabelsInViews(19, Times, Italic, NameOfNOnFirstView);
}

// The links of the first change wiped by drawing them in white.
void FirstViewLinksWiped() {
    Select(ThinPen(White));
    LinkOfOneToFirstView();
    plan.Line(Seven, SevenView1);
    plan.Line(Four, FourOnX1);
    plan.Line(FourOnX1, FourView1);
    for (const CornerImages& k : Corners) plan.Line(k.onX1, k.view1);
    for (const CornerImages& k : Corners) plan.Line(k.corner, k.onX1);
    LineBetweenViews(front, front.Stored(Four), plan, OnAxisX(Four));
    LineBetweenViews(front, front.Stored(C), plan, OnAxisX(C));
    LineBetweenViews(front, front.Stored(B), plan, OnAxisX(B));
    // What the links crossed, in the order first drawn, and the dots on it.
    plan.Line(ThinPen(Black), X1Start, X1End);
    TriangleABC();
    LinesAB();
    ViewOne();
    plan.Line(GivenPen, OneView1, BView1);
    LinesM();
    plan.Line(MPen, SevenView1, FourView1);
    AxisStubsX();
    OutlineOfGamma();
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C, One}, 3);
    plan.Dots({A, B, C, One, AView1, BView1, CView1, OneView1}, 3);
    front.Dots(ThinPen(Red), NoBrush, {Four, Seven}, 3);
    plan.Dots({Four, Seven, SevenView1, FourView1}, 3);
}

// X2 perpendicular to m̅''; m becomes the point m̿'.
void AxisX2() {
    plan.Line(ThinPen(DarkGreen), X2OnM, MView2);
    plan.Line(ThinPen(DarkGreen), Four, FourOnX1);
    plan.Line(ThinPen(Green), FourOnX1, FourView1);
    plan.Line(ThinPen(Green), SevenView1, X2OnM);
    plan.Line(ThinPen(Black), X2Start, X2End);
    Select(ColorBrush(White));
    plan.Dots(ThinPen(Red), NoBrush, {SevenView1, FourView1, Four});
    Select(ColorBrush(Red));
    plan.Dots(ThinPen(Red), NoBrush, {MView2});
    DoubleLabelBar(plan, MView2, 11, 27, -11, -15);
    LabelsInViews(19, Times, Italic, AxisX2Names);
    Select(ThickPen(Black));
    const Pt p = Midpoint(plan.Stored(Four), plan.Stored(FourOnX1)),
             q = Midpoint(plan.Stored(X2OnM), plan.Stored(MView2));
    TickStroke(p, -7, -2, 7, 2);
    TickStroke(q, 2, -7, -2, 7);
    NameOfAxisX2();
}

void BOnSecondView() {
    plan.Path(ThinPen(Green), {BOnX1, BView1, BOnX2});
    plan.Line(ThinPen(DarkGreen), BOnX2, BView2);
    plan.Line(ThinPen(DarkGreen), B, BOnX1);
    Select(ColorBrush(White));
    plan.Dots(ThinPen(DarkBlue), NoBrush, {BView2, BView1});
    DoubleLabelBar(plan, BView2, -22, -7, 6, 3);
    LabelsInViews(19, Times, Italic, BOnSecondViewNames);
    Select(ThickPen(Black));
    const Pt p = PointAt(plan.Stored(B), plan.Stored(BOnX1), 0.65),
             q = PointAt(plan.Stored(BOnX2), plan.Stored(BView2), 0.65);
    TickStroke(p, -7, 0, 7, 0);
    TickStroke(p, -7, 5, 7, 5);
    TickStroke(q, 2, -7, -2, 7);
    TickStroke(q, 7, -4, 3, 10);
}

// 8, a point of a, gives Γ's trace.
void PointEightOfA() {
    plan.Path(ThinPen(Green), {EightOnX1, EightView1, EightOnX2});
    plan.Line(ThinPen(DarkGreen), Eight, EightOnX1);
    plan.Line(ThinPen(DarkGreen), EightOnX2, EightView2);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {Eight, EightView1, EightView2});
    DoubleLabelBar(plan, EightView2, -19, -8, 6, 2.5);
    LabelsInViews(16, Times, Regular, PointEightOfANames);
    Select(ThickPen(Black));
    const Pt p = PointAt(plan.Stored(Eight), plan.Stored(EightOnX1), 0.65),
             q = PointAt(plan.Stored(EightOnX2), plan.Stored(EightView2), 0.65);
    TickStroke(p, -7, 0, 7, 0);
    TickStroke(p, -8, 4, 6, 4);
    TickStroke(p, -9, 8, 5, 8);
    TickStroke(q, 2, -7, -2, 7);
    TickStroke(q, 7, -4, 3, 10);
    TickStroke(q, 12, -1, 8, 13);
}

void TracesOfSigmaAndGamma() {
    TracesSG();
    plan.Dots(ThinPen(DarkBlue), NoBrush, {BView2, EightView2});
    Select(ColorBrush(Red));
    plan.Dots(ThinPen(Red), NoBrush, {MView2});
    SigmaGammaNames();
}

// Both auxiliary views without their construction, with the pages.
void BothViewsAlone() {
    ClearScreen();
    TriangleABC();
    LinesAB();
    LinesN();
    ViewOne();
    TracesSG();
    plan.Line(GivenPen, OneView1, BView1);
    LinesM();
    plan.Line(MPen, SevenView1, FourView1);
    AxisStubsX();
    plan.Line(ThinPen(Black), X1Start, X1End);
    ViewOneBars();
    plan.Line(ThinPen(Black), X2Start, X2End);
    DoubleLabelBar(plan, MView2, 11, 27, -11, -15);
    DoubleLabelBar(plan, BView2, -22, -7, 6, 3);
    DoubleLabelBar(plan, MView2, -70, -54, 20, 17);
    DoubleLabelBar(plan, MView2, 6, 23, 61, 58);
    plan.LabelBar(OneView1, 8, 26, 20);
    OutlineOfGamma();
    Select(ColorBrush(White));
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, B, C, One}, 3);
    plan.Dots({A, B, C, One, AView1, BView1, CView1, BView2, OneView1}, 3);
    front.Dots(ThinPen(Red), NoBrush, {Four, Seven}, 3);
    plan.Dots({Four, Seven, SevenView1, FourView1}, 3);
    Select(ColorBrush(Red));
    plan.Dots({MView2});
    LabelsOfTriangleABC();
    LabelsNM();
    ViewOneLabels();
    LabelsInViews(19, Times, Italic, BothViewsAloneNames);
    NameX1();
    NameOfAxisX2();
    PlaneLetter(plan.Stored(MView2), -70, 20, "S", -59, 20);
    PlaneLetter(plan.Stored(MView2), 6, 60, "G", 19, 61);
    NameAxisX();
    Text14_15Page1();
    Text14_15Page2();
    Text14_15Page3();
}

// Λ bisects the angle of Σ and Γ.
void BisectorLambda() {
    plan.Line(ThickPen(DarkBlue), MView2, LambdaTraceEnd);
    plan.Dots(ThinPen(Red), NoBrush, {MView2});
    plan.Arc(ThinPen(Black), plan.Stored(MView2), 18, SigmaTraceSlope(), GammaTraceSlope(), SecondToSecond);
    DoubleLabelBar(plan, LambdaTraceEnd, 8, 24, 3, 0);
    PlaneLetter(plan.Stored(LambdaTraceEnd), 8, 3, "L", 19, 3);
}

// O_B: R from B̿' on the normal of Σ.
void CentreOnNormalAtB() {
    Select(ColorBrush(White));
    plan.Line(ThinPen(Purple), BView2, OBView2);
    plan.Dots(ThinPen(Purple), NoBrush, {OBView2});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {BView2});
    plan.Arc(ThinPen(Black), plan.Stored(BView2), 12, -1 / SigmaTraceSlope(), SigmaTraceSlope(), FirstToFirst);
    DoubleLabelBar(plan, OBView2, -22, -7, 3, 0);
    const Pt m = Midpoint(plan.Stored(BView2), plan.Stored(OBView2));
    plan.Path(ThinPen(Black), {m, Plus(m, -40, 30), Plus(m, -60, 30)});
    LabelsInViews(19, Times, Italic, CentreOnNormalAtBNames);
    plan.Labels(19, Times, Italic, {FreeLabel{m, -55, 12, "R"}});
    LabelsInViews(14, Times, Regular, CentreOnNormalAtBIndices);
}

// The path k parallel to Σ meets Λ in O̿'.
void PathKMeetsLambda() {
    plan.Line(ThickPen(Purple), OBView2, OView2);
    plan.Dots(ThinPen(Purple), NoBrush, {OBView2, OView2});
    DoubleLabelBar(plan, OView2, 16, 29, -9, -12);
    DoubleLabelBar(plan, OBView2, 15, 27, -20, -23);
    LabelsInViews(19, Times, Italic, PathKMeetsLambdaNames);
}

void CentreOBOnFirstView() {
    plan.Line(ThinPen(Green), OBView2, OBView1);
    plan.Line(ThinPen(Purple), BView1, OBView1);
    plan.Dots(ThinPen(Purple), NoBrush, {OBView2, OBView1});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {BView1});
    plan.LabelBar(OBView1, 10, 28, -10);
    LabelsInViews(19, Times, Italic, CentreOBOnFirstViewNames);
    LabelsInViews(14, Times, Regular, CentreOBOnFirstViewIndices);
}

void PathKOnFirstView() {
    plan.Line(ThinPen(Green), OView2, OView1);
    plan.Line(ThickPen(Purple), OBView1, OView1);
    plan.Dots(ThinPen(Purple), NoBrush, {OView2, OBView1, OView1});
    plan.LabelBar(OView1, -28, -8, -2);
    plan.LabelBar(OView1, -19, -3, 25);
    LabelsInViews(19, Times, Italic, PathKOnFirstViewNames);
}

// O' at O̿''s distance from X2, beyond X1.
void PlanOfO() {
    plan.Line(ThinPen(Green), OView1, OOnX1);
    plan.Line(ThinPen(DarkGreen), OOnX1, O);
    plan.Line(ThinPen(DarkGreen), OView2, OOnX2);
    plan.Dots(ThinPen(Purple), NoBrush, {OView1, OView2});
    Select(ColorBrush(Red));
    plan.Dots(ThinPen(Red), NoBrush, {O});
    LabelsInViews(18, Times, Italic, PlanOfONames);
}

// O'' at O's height.
void FrontOfO() {
    plan.Line(ThinPen(DarkGreen), plan.Stored(O), OnAxisX(O));
    LineBetweenViews(ThinPen(DarkGreen), plan, OnAxisX(O), front, front.Stored(O));
    front.Dots(ThinPen(Red), NoBrush, {O});
    plan.Dots({O});
    LabelsInViews(19, Times, Italic, FrontOfONames);
}

const StepRoutine Steps[] = {Given,
                             SlopeLineNInPlan,
                             FrontOfN,
                             LinkOneWiped,
                             PointsTwoAndThree,
                             FrontOfTwoAndThree,
                             PointFour,
                             PointsFiveAndSix,
                             FrontOfFiveAndSix,
                             PointSeven,
                             FrontOfM,
                             PlanOfM,
                             GivenWithNAndM,
                             AxisX1,
                             LinksToX1,
                             TriangleOnFirstView,
                             MAndAOnFirstView,
                             NOnFirstView,
                             FirstViewLinksWiped,
                             AxisX2,
                             BOnSecondView,
                             PointEightOfA,
                             TracesOfSigmaAndGamma,
                             BothViewsAlone,
                             BisectorLambda,
                             CentreOnNormalAtB,
                             PathKMeetsLambda,
                             CentreOBOnFirstView,
                             PathKOnFirstView,
                             PlanOfO,
                             FrontOfO};

}  // namespace

void Text14_15Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(DarkBlue), Pt{20, 75}, Pt{350, 75});
}

void Text14_15Page2() {
    if (!PrintPage(Page2)) return;
}

void Text14_15Page3() { PrintPage(Page3); }

void Illustration14_15() { RunStep(Steps); }
