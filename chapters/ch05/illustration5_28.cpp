// Illustration 5.28: the angle between two intersecting lines a and b (their
// common point A) by turning their plane about a horizontal h (through point
// 1 of b and point 2 of a) until it is parallel to the horizontal plane.  The
// right triangle on O'A' and the height difference of A above h gives the
// radius R of A's turn; the turned lines meet at Ā and the angle between
// them, copied beside the drawing, is the answer.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ------------------------------------------------------------------ givens
// The projection axis's height, and where it ends on the right; the far
// end of a, the common point A and the point 1 of b (b's far end), each by
// its x and its depth below and height above the axis.  h is drawn
// HPastTwo left of 2; the right-angle sign at O' has sides of SignSide, the
// turn of A an arc, the angle's copy stands CopyFromTurnedA from Ā, its
// sides CopySide long, its arc of CopyArc.
constexpr double AxisY = 260;
constexpr double AxisRight = 450;
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint GivenAEnd = {60, 40, 30}, GivenA = {270, 230, 180}, GivenOne = {400, 40, 80};
constexpr Pt3 InViews(GivenPoint p) { return {p.x, AxisY + p.depth, AxisY - p.height}; }
constexpr double HPastTwo = 70, SignSide = 13, CopySide = 60, CopyArc = 30;
constexpr Pt CopyFromTurnedA = {200, -20};
// The marks' places: the letters of the height difference from A''s foot
// on h'' and from A', the bar over Ā's name, the leader to A's second name
// and the white box that wipes its first.
constexpr Pt ZFromFoot = {8, -30}, ZFromA = {45, -21};
constexpr Pt BarFrom = {-3, 7}, BarTo = {12, 7};
constexpr Pt LeaderBend = {-30, 30}, LeaderEnd = {-50, 30}, WipedFrom = {-30, -5}, WipedTo = {-10, 10};

// The construction's points in space: plans in X/Y, front views in X/Z.
// The far end of a and the common point A; the point 1 of b (b's far end)
// and the point 2 of a at its height, through which h runs; the end of h;
// the foot O of the perpendicular from A' on h' (O'' on h''); A'' carried
// level to h'' (the height difference's end); the end of the leg z laid off
// from A' along h' (the hypotenuse from O' is R); A turned; the copy of the
// angle beside the drawing (its vertex, the ends of its sides on a and b).
enum : int { AEnd, A, One, Two, HEnd, O, AAtHLevel, ZLegEnd, ATurned, AngleVertex, AngleSideA, AngleSideB, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The slope of the horizontal h' (the axis of the turn).
double SlopeH() { return plan.Slope(Two, One); }
double TurnRadius() { return Distance(plan, ZLegEnd, O); }

// -------------------------------------------------------------- construction
// h through 1 and the point 2 of a at 1's height; O' the foot of A' on h';
// the height difference of A above h set off from A' along h' gives the
// turn's radius R; A turned onto the perpendicular from O'; the angle
// between the turned lines copied beside the drawing.
void Construct() {
    P[AEnd] = InViews(GivenAEnd);
    P[A] = InViews(GivenA);
    P[One] = InViews(GivenOne);
    const double slopeAFront = front.Slope(AEnd, A);
    const double slopeAPlan = plan.Slope(AEnd, A);
    front.Set(Two, PointAtY(front.Stored(A), slopeAFront, P[One].z));
    plan.PointAtX(Two, A, slopeAPlan, P[Two].x);
    P[HEnd].x = P[Two].x - HPastTwo;
    P[HEnd].z = P[Two].z;
    plan.PointAtX(HEnd, One, SlopeH(), P[HEnd].x);
    const double slopeH = SlopeH();
    plan.Meet(O, A, -1 / slopeH, One, slopeH);
    P[O].z = P[Two].z;
    front.Set(AAtHLevel, {P[A].x, P[Two].z});
    plan.Set(ZLegEnd, PointsAlong(plan.Stored(A), slopeH, P[Two].z - P[A].z).b);
    plan.Set(ATurned, PointsAlong(plan.Stored(O), -1 / slopeH, TurnRadius()).b);
    plan.Set(AngleVertex, plan.Stored(ATurned) + CopyFromTurnedA);
    plan.Set(AngleSideA, PointsAlong(plan.Stored(AngleVertex), plan.Slope(Two, ATurned), CopySide).a);
    plan.Set(AngleSideB, PointsAlong(plan.Stored(AngleVertex), plan.Slope(One, ATurned), CopySide).b);
}

void PointRing(Pen pen, const View& view, int i) {
    Select(pen);
    view.Dot(i, 3);
}

const TextLine PageLines[] = {
    {460, 20, "Угол  между  пересекающимися"},
    {430, 40, "прямыми  находят  поворотом  вокруг"},
    {430, 60, "горизонтали  (или  фронтали)."},
};
const PageDescription Page1 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = PageLines,
                               .shift = Shift15(-15),
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.28", Page1);

}  // namespace

void Text5_28Page1() { PrintPage(Page1); }

namespace {

const LabelInView GivenNames[] = {{&front, {AEnd, 10, -7, "a''"}},
                                  {&plan, {AEnd, 15, -12, "a'"}},
                                  {&front, {One, -50, -63, "b''"}},
                                  {&plan, {One, -60, 42, "b'"}}};
const LabelInView GivenNames2[] = {{&front, {A, -3, -21, "A''"}}, {&plan, {A, -25, -5, "A'"}}};

void Given() {
    SetCaption("   5.28  Найти  угол  между  прямыми");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Path(ThickPen(DarkBlue), {AEnd, A, One});
    plan.Path(ThickPen(DarkBlue), {AEnd, A, One});
    PointRing(ThinPen(DarkBlue), plan, A);
    PointRing(ThinPen(DarkBlue), front, A);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    LabelsInViews(19, Times, Italic, GivenNames2);
    Text5_28Page1();
}

const LabelInView HorizontalFrontNumbers[] = {{&front, {One, 8, -8, "1''"}}, {&front, {Two, 6, 3, "2''"}}};
const LabelInView HorizontalFrontNames[] = {{&front, {HEnd, 8, -22, "h''"}}};

void HorizontalFront() {
    front.Line(ThickPen(Teal), One, HEnd);
    PointRing(ThinPen(Red), front, One);
    PointRing(ThinPen(Red), front, Two);
    LabelsInViews(16, Times, Regular, HorizontalFrontNumbers);
    LabelsInViews(21, Times, Italic, HorizontalFrontNames);
}

const LabelInView HorizontalPlanNumbers[] = {{&plan, {One, 8, -8, "1'"}}, {&plan, {Two, 6, -19, "2'"}}};
const LabelInView HorizontalPlanNames[] = {{&plan, {HEnd, 8, -25, "h'"}}};

void HorizontalPlan() {
    TwoViewLink(EmeraldPen, front, plan, Two);
    plan.Line(ThickPen(Teal), One, HEnd);
    PointRing(ThinPen(Red), front, Two);
    PointRing(ThinPen(Red), plan, Two);
    PointRing(ThinPen(Red), plan, One);
    LabelsInViews(16, Times, Regular, HorizontalPlanNumbers);
    LabelsInViews(21, Times, Italic, HorizontalPlanNames);
}

const LabelInView CentrePlanNames[] = {{&plan, {O, -20, -17, "O'"}}};

void CentrePlan() {
    plan.Line(ThickPen(Purple), A, O);
    PointRing(ThinPen(Red), plan, O);
    PointRing(ThinPen(DarkBlue), plan, A);
    plan.RightAngleSign(RightAngleCornersAt(plan.Stored(O), SlopeH(), SignSide), 2);
    LabelsInViews(18, Times, Italic, CentrePlanNames);
}

const LabelInView CentreFrontNames[] = {{&front, {O, -25, 3, "O''"}}};

void CentreFront() {
    TwoViewLink(EmeraldPen, plan, front, O);
    front.Line(ThickPen(Purple), A, O);
    Select(ColorBrush(White));
    PointRing(ThinPen(Red), front, O);
    PointRing(ThinPen(Red), plan, O);
    PointRing(ThinPen(DarkBlue), front, A);
    LabelsInViews(18, Times, Italic, CentreFrontNames);
}

void HeightDifferenceFront() {
    front.Line(ThickPen(DarkGreen), A, AAtHLevel);
    PointRing(ThinPen(DarkBlue), front, A);
    front.DeltaLabel(front.Stored(AAtHLevel) + ZFromFoot, "z");
}

void HeightDifferencePlan() {
    plan.Line(ThickPen(DarkGreen), A, ZLegEnd);
    PointRing(ThinPen(DarkBlue), plan, A);
    plan.DeltaLabel(plan.Stored(A) + ZFromA, "z");
}

const LabelInView RadiusRNames[] = {{&plan, {O, 60, 35, "R"}}};

void RadiusR() {
    plan.Line(ThickPen(Red), O, ZLegEnd);
    PointRing(ThinPen(Red), plan, O);
    SelectTextColour(RedText);
    LabelsInViews(21, Times, Italic, RadiusRNames);
}

const LabelInView TurnedANames[] = {{&plan, {ATurned, -3, 7, "A'"}}};

void TurnedA() {
    Select(ThinPen(Red));
    plan.Arc(plan.Stored(O), TurnRadius(), -1 / SlopeH(), plan.Slope(O, ZLegEnd), FirstToFirst);
    plan.Line(ThickPen(Purple), A, ATurned);
    PointRing(ThinPen(DarkBlue), plan, ATurned);
    PointRing(ThinPen(DarkBlue), plan, A);
    // The bar of the label of the turned A.
    plan.Line(ThinPen(Black), plan.Stored(ATurned) + BarFrom, plan.Stored(ATurned) + BarTo);
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, TurnedANames);
}

const LabelInView TurnedLinesNames[] = {{&plan, {A, -45, 12, "A'"}}};

void TurnedLines() {
    // A' is named again beside a leader: its first label is wiped.
    const Pt a = plan.Stored(A);
    plan.WhiteBox(a + WipedFrom, a + WipedTo);
    plan.Path(ThinPen(Black), {a, a + LeaderBend, a + LeaderEnd});
    plan.Line(ThickPen(DarkBlue), ATurned, Two);
    plan.Line(ThickPen(DarkBlue), ATurned, One);
    PointRing(ThinPen(DarkBlue), plan, ATurned);
    PointRing(ThinPen(DarkBlue), plan, A);
    PointRing(ThinPen(Red), plan, Two);
    PointRing(ThinPen(Red), plan, One);
    LabelsInViews(19, Times, Italic, TurnedLinesNames);
}

const LabelInView TrueAngleSigns[] = {{&plan, {AngleVertex, -10, -50, "a"}}};

void TrueAngle() {
    plan.Path(ThickPen(DarkBlue), {AngleSideA, AngleVertex, AngleSideB});
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(AngleVertex), CopyArc, plan.Slope(One, ATurned), plan.Slope(Two, ATurned), FirstToSecond);
    LabelsInViews(21, Symbol, Italic, TrueAngleSigns);
}

const StepRoutine Steps[] = {
    Given,   HorizontalFront, HorizontalPlan, CentrePlan, CentreFront, HeightDifferenceFront, HeightDifferencePlan,
    RadiusR, TurnedA,         TurnedLines,    TrueAngle};


}  // namespace

void Illustration5_28() { RunStep(Steps); }
