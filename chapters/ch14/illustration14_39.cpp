// 14.39: the frontal line f equidistant from the points A, B and C.  f is
// the axis of a circular cylinder through the three points: on a plane
// perpendicular to f (axis X1 perpendicular to f'') it shows as the centre
// of the circle through the new projections of A and B, and the circle gives
// the two positions of C.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace frontal_equidistant_from_points {
PointTable<PointCount> P;
}  // namespace frontal_equidistant_from_points
using namespace frontal_equidistant_from_points;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 405, LeftX = 45;
constexpr double Unit = 2.2;  // design units per unit of the construction

// In units: A, C (its plan only) and B; f'' from left of A'' and above it
// to right of B'' at the height of A''.
constexpr double ADepth = 20, ARise = 75, CRight = 50, CDepth = 65, BRight = 80, BDepth = 55, BRise = 45;
constexpr double FBeforeA = 5, FAboveA = 20, FPastB = 5;
// Design lengths: the axis X this far below B'', drawn from before the
// start of f'' to past its end; X1 ⊥ f'' through the point right of B'' and above
// X, reaching back and on from f''; the line of C's depth each way; the
// link stub below C'; the side of the right angle sign at the midpoint.
constexpr double AxisBelowB = 85, AxisBeforeF = 30, AxisPastF = 20;
constexpr Pt X1ThroughFromB = {20, -10};
constexpr double X1Back = 100, X1On = 120, CLineReach = 90, CLinkStub = 70, SignSide = 9;


const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// f'', to which X1 is perpendicular; Ā'B̄', bisected on the way to f̄'.
double FrontSlopeF() { return front.Slope(FStart, FEnd); }
double NewSlopeAB() { return plan.Slope(ANew, BNew); }
// The circle through Ā' and B̄' about f̄'.
double CircleRadius() { return Distance(plan, FNew, ANew); }

// The statement's first row continues its heading a word space after its
// ink; the names and words follow a word space after the blanks of the
// runs, as the rows below set them.
constexpr double WordGap = 8;
// clang-format off
const SetLine Page1[] = {
    {470, 30, BlackText, {{RunFont::Body, 0, "удалены  от  фронтали  "},
                          WithinBlanks(RunFont::Italic, "f", 0, GivenBlue), {RunFont::Body, 1, ".  Найти  недо-"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "стающие  проекции  "},
                          WithinBlanks(RunFont::Italic, "C", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  и  фронтали.")}},
    {458, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue}, {RunFont::Body, WordGap, "Точки  "},
                          {RunFont::Italic, WordGap, "A, B", 0, GivenBlue}, {RunFont::Body, WordGap, "  и  "},
                          {RunFont::Italic, WordGap, "C", 0, GivenBlue}, {RunFont::Body, WordGap, "  равно-"}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {495, 85, BlackText, {{RunFont::Body, 0, "Искомая  фронталь  является  осью"}}},
    {467, 105, BlackText, {{RunFont::Body, 0, "кругового  цилиндра,  на  поверхно-"}}},
    {467, 125, BlackText, {{RunFont::Body, 0, "сти  которого  лежат  данные  точки."}}},
    {495, 145, BlackText, {{RunFont::Body, 0, "На  плоскость  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::Small, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                           WithinBlanks(RunFont::Italic, "f"), WithinBlanks(RunFont::Body, "  этот  цилиндр")}},
    {466, 165, BlackText, {{RunFont::Body, 0, "проецируется  в  окружность,  центр"}}},
    {467, 185, BlackText, {{RunFont::Body, 0, "которой  –  проекция  фронтали."}}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {510, 210, BlackText, {{RunFont::Body, 0, "1)  X"}, {RunFont::Small, 1, "1", 10},
                           WithinBlanks(RunFont::Symbol, " ^ "), WithinBlanks(RunFont::Italic, "f''  =>  "),
                           WithinBlanks(RunFont::Italic, "A'"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                           WithinBlanks(RunFont::Italic, " B'"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Italic, "  =>  "), WithinBlanks(RunFont::Italic, "f'"),
                           BarOverRuns(1, 0, 0)}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {510, 240, BlackText, {{RunFont::Body, 0, "2)  цилиндр  "}, WithinBlanks(RunFont::Body, "Ф'"),
                           BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Body, "   =>"),
                           WithinBlanks(RunFont::Italic, "  C'"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","},
                           WithinBlanks(RunFont::Italic, "  C'"), BarOverRuns(1, 0, 0),
                           {RunFont::Small, 1, "1", 10}}},
    {675, 265, BlackText, {{RunFont::Italic, 0, "=>  C''"}, {RunFont::Italic, 1, ","},
                           WithinBlanks(RunFont::Italic, "  C''"), {RunFont::Small, 1, "1", 10}}},
    {510, 285, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Italic, "f'"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Italic, "  =>  f'")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(458, 77)});
MORLIN_PAGE("14.39", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.39", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.39", Page3Text);

const PageDescription Page4Text = ProblemPage(Page4);
MORLIN_PAGE("14.39", Page4Text);

// -------------------------------------------------------------- construction
// A, B, C' and f'' given.  On the new view (X1 ⊥ f'') f is the point f̄' on
// the perpendicular bisector of Ā'B̄'; the circle about it through Ā' meets
// the line of C's depth in the two solutions C̄'; their fronts lie on f''
// shifted through them, and f' at the distance of f̄' from X1.
void Construct() {
    P[A] = Pt3{LeftX, GroundY + ADepth * Unit, GroundY - ARise * Unit};
    P[C] = Pt3{LeftX + CRight * Unit, GroundY + CDepth * Unit, 0};  // C'' found last
    P[B] = Pt3{LeftX + BRight * Unit, GroundY + BDepth * Unit, GroundY - BRise * Unit};
    P[FStart] = Pt3{P[A].x - FBeforeA * Unit, 0, P[A].z - FAboveA * Unit};  // f's depth found last
    P[FEnd] = Pt3{P[B].x + FPastB * Unit, 0, P[A].z};
    P[AxisX].z = P[B].z + AxisBelowB;
    // X1, and the images of A and B at their depths below X.
    const double frontSlopeF = FrontSlopeF(), kn = -1 / frontSlopeF;
    plan.Set(X1Through, P[B].x + X1ThroughFromB.x, P[AxisX].z + X1ThroughFromB.y);
    plan.Set(FOnX1, Meet(front.Stored(FEnd), frontSlopeF, plan.Stored(X1Through), kn));
    plan.Set(X1Start, PointAlong(plan.Stored(FOnX1), kn, X1Back, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(FOnX1), kn, X1On, LargerX));
    plan.Set(AOnX1, Meet(plan.Stored(FOnX1), kn, front.Stored(A), frontSlopeF));
    plan.Set(ANew, PointAlong(plan.Stored(AOnX1), frontSlopeF, P[A].y - P[AxisX].z, LargerX));
    plan.Set(BOnX1, Meet(plan.Stored(FOnX1), kn, front.Stored(B), frontSlopeF));
    plan.Set(BNew, PointAlong(plan.Stored(BOnX1), frontSlopeF, P[B].y - P[AxisX].z, LargerX));
    // f̄' on the perpendicular bisector of Ā'B̄', with its right angle sign.
    const double newSlopeAB = NewSlopeAB();
    plan.Midpoint(MidAB, ANew, BNew);
    plan.Set(FNew, Meet(plan.Stored(FOnX1), frontSlopeF, plan.Stored(MidAB), -1 / newSlopeAB));
    plan.Set(SignOnAB, PointAlong(plan.Stored(MidAB), newSlopeAB, SignSide, SmallerX));
    plan.Set(SignOnRadius, PointAlong(plan.Stored(MidAB), -1 / newSlopeAB, SignSide, LargerX));
    plan.Set(SignCorner, PointAlong(plan.Stored(SignOnAB), -1 / newSlopeAB, SignSide, LargerX));
    plan.Midpoint(SignDot, SignOnAB, SignOnRadius);
    plan.Midpoint(TickA, MidAB, ANew);
    plan.PointAt(TickB, MidAB, BNew, 0.4);
    // C̄' where the line of C's depth meets the circle; their heights.
    plan.Set(CLineOnF, PointAlong(plan.Stored(FOnX1), frontSlopeF, P[C].y - P[AxisX].z, LargerX));
    const Crossings cLineStartAndEnd = PointsAlong(plan.Stored(CLineOnF), kn, CLineReach);
    plan.Set(CLineStart, cLineStartAndEnd.a);
    plan.Set(CLineEnd, cLineStartAndEnd.b);
    const Crossings cFirstAndSecond = LineMeetsCircle(plan.Stored(FNew), CircleRadius(), plan.Stored(CLineOnF), kn);
    plan.Set(CFirst, cFirstAndSecond.a);
    plan.Set(CSecond, cFirstAndSecond.b);
    plan.PointAt(DistanceStart, CLineEnd, CLineStart, 0.05);
    plan.Set(DistanceOnX1, Meet(plan.Stored(FOnX1), kn, plan.Stored(DistanceStart), frontSlopeF));
    plan.Midpoint(DistanceTick, DistanceStart, DistanceOnX1);
    P[CFirst].z = P[CFirst].y + frontSlopeF * (P[C].x - P[CFirst].x);
    P[CSecond].z = P[CSecond].y + frontSlopeF * (P[C].x - P[CSecond].x);
    // f' at the distance of f̄' from X1.
    P[FStart].y = P[FEnd].y = P[AxisX].z + Distance(plan, FNew, FOnX1);  // f frontal: one depth
}

// -------------------------------------------------------------------- steps

// The label "X" and its index "1" turned along the new axis (77 degrees).
void TurnedAxisName() {
    plan.TurnedLabel(20, Times, Regular, 77.0, X1End, -30, 5, "X");
    plan.TurnedLabel(16, Times, Regular, 77.0, X1End, -18, -5, "1");
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {FStart, 20, -22, "f''"}}, {&front, {A, -24, -12, "A''"}},
                                  {&plan, {A, -24, -12, "A'"}},       {&front, {B, -24, -12, "B''"}},
                                  {&plan, {B, -24, -12, "B'"}},       {&plan, {C, -24, -12, "C'"}}};
const LabelInView ImagesOfABNames[] = {{&plan, {ANew, 6, -21, "A'"}}, {&plan, {BNew, -4, 7, "B'"}}};
const LabelInView BisectorOfABNames[] = {{&plan, {FNew, -10, -26, "f'"}}};
const LabelInView ImagesOfCNames[] = {{&plan, {CFirst, -17, -23, "C'"}}, {&plan, {CSecond, -23, 3, "C'"}}};
const LabelInView ImagesOfCIndices[] = {{&plan, {CSecond, -13, 13, "1"}}};

void Given() {
    Construct();
    SetCaption("    14.39  Равноудалённая  от  трёх  точек  фронталь");
    front.Line(ThickPen(DarkBlue), FStart, FEnd);
    TwoViewLink(ThinPen(Green), front, plan, A);
    plan.Line(ThinPen(Green), plan.Stored(C), Pt{P[C].x, P[C].y - CLinkStub});
    TwoViewLink(ThinPen(Green), front, plan, B);
    Select(ColorBrush(White));
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    plan.Dots({A, C, B});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_39Page1();
}

void GivenAxis() {
    front.Line(ThinPen(Black), Pt{P[FStart].x - AxisBeforeF, P[AxisX].z}, Pt{P[FEnd].x + AxisPastF, P[AxisX].z});
    front.Labels(20, Times, Regular, {{Pt{P[FStart].x, P[AxisX].z}, -25, -20, "X"}});
    Text14_39Page2();
}

void NewAxisX1() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    TurnedAxisName();
    Text14_39Page3();
}

void ImagesOfAB() {
    LineBetweenViews(ThickPen(Green), plan, AOnX1, front, A);
    LineBetweenViews(ThickPen(Green), plan, BOnX1, front, B);
    plan.Line(ThickPen(DarkGreen), AOnX1, ANew);
    plan.Line(ThickPen(DarkGreen), BOnX1, BNew);
    plan.Line(ThickPen(DarkGreen), plan.Stored(A), Pt{P[A].x, P[AxisX].z});  // up to the axis X
    plan.Line(ThickPen(DarkGreen), plan.Stored(B), Pt{P[B].x, P[AxisX].z});
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    plan.Dots({A, B, ANew, BNew});
    plan.LabelBar(ANew, 6, 21, -20);
    plan.LabelBar(BNew, -4, 11, 7);
    LabelsInViews(20, Times, Italic, ImagesOfABNames);
}

void BisectorOfAB() {
    plan.Line(ThickPen(Red), ANew, BNew);
    plan.Line(ThinPen(Red), MidAB, FNew);
    LineBetweenViews(EmeraldPen, front, FEnd, plan, FNew);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {FNew, ANew, BNew});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Tick(TickA, -3, 4, 3, -4);
    plan.Tick(TickB, -3, 4, 3, -4);
    plan.LabelBar(FNew, -10, 5, -26);
    plan.Path({SignOnAB, SignCorner, SignOnRadius});
    plan.Dot(SignDot, 1.5);
    LabelsInViews(20, Times, Italic, BisectorOfABNames);
}

void CircleThroughA() {
    Select(ThickPen(Red));
    plan.Arc(plan.Stored(FNew), CircleRadius(), CircleRadius(), plan.Stored(ANew), plan.Stored(ANew),
             BoxCut::AtDesignSums);
    plan.Line(ThickPen(DarkGreen), BOnX1, BNew);
    Select(ColorBrush(White));
    plan.Dots(ThinPen(DarkBlue), NoBrush, {ANew, BNew});
    Text14_39Page4();
}

void ImagesOfC() {
    plan.Line(ThickPen(DarkGreen), DistanceStart, DistanceOnX1);
    plan.Line(ThickPen(DarkGreen), plan.Stored(C), Pt{P[C].x, P[AxisX].z});
    plan.Line(ThinPen(Black), CLineStart, CLineEnd);
    plan.Tick(DistanceTick, 7, -5, -7, 5);
    plan.Tick(DistanceTick, 15, -3, 1, 7);
    plan.Tick(C, -7, -67, 7, -63);
    plan.Tick(C, -7, -75, 7, -71);
    plan.LabelBar(CFirst, -17, -2, -23);
    plan.LabelBar(CSecond, -23, -8, 3);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {CFirst, CSecond, C});
    LabelsInViews(20, Times, Italic, ImagesOfCNames);
    LabelsInViews(14, Times, Regular, ImagesOfCIndices);
}

void FrontsOfC() {
    Select(ThinPen(Green));
    // The two solutions' fronts, on C's link line at the heights found.
    const Pt c1 = {P[C].x, P[CFirst].z}, c2 = {P[C].x, P[CSecond].z};
    plan.Path(ThinPen(Green), {plan.Stored(CSecond), c2, plan.Stored(C)});
    plan.Line(ThinPen(Green), plan.Stored(CFirst), c1);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {plan.Stored(CFirst), plan.Stored(CSecond), c1, c2}, 3);
    front.Labels(20, Times, Italic, {{c1, -27, -12, "C''"}, {c2, -26, -12, "C''"}});
    front.Labels(14, Times, Regular, {{c2, -15, 1, "1"}});
}

const TableLabel PlanOfFPlanNames[] = {{FStart, 20, 3, "f'"}};
void PlanOfF() {
    plan.Line(ThickPen(DarkBlue), FStart, FEnd);
    plan.Line(ThickPen(DarkGreen), FNew, FOnX1);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {FNew});
    plan.Labels(20, Times, Italic, PlanOfFPlanNames);
}

const StepRoutine Steps[] = {Given,          GivenAxis, NewAxisX1, ImagesOfAB, BisectorOfAB,
                             CircleThroughA, ImagesOfC, FrontsOfC, PlanOfF};

}  // namespace

void Text14_39Page1() { PrintPage(Page1Text); }
void Text14_39Page2() { PrintPage(Page2Text); }
void Text14_39Page3() { PrintPage(Page3Text); }
void Text14_39Page4() { PrintPage(Page4Text); }

void Illustration14_39() { RunStep(Steps); }
