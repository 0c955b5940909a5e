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

// The construction in design units: plans in X/Y, front views in X/Z.  The
// far end of a and the common point A; the point 1 of b (b's far end) and
// the point 2 of a at its height, through which h runs; the foot O of the
// perpendicular from A' on h' (O'' on h''); the end of the leg z laid off
// from A' along h' (the hypotenuse from O' is R); A turned; the copy of the
// angle beside the drawing (its vertex, the ends of its sides on a and b);
// the end of h; the corners of the right-angle sign at O' (on h', on the
// perpendicular, its corner and its dot).
enum : int {
    AEnd,
    A,
    One,
    Two,
    O,
    ZLegEnd,
    ATurned,
    AngleVertex,
    AngleSideA,
    AngleSideB,
    HEnd,
    SignOnH,
    SignOnPerpendicular,
    SignCorner,
    SignDot,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 260;
constexpr double AxisRight = 450;

// The slope of the horizontal h' (the axis of the turn).
double SlopeH() { return plan.Slope(Two, One); }

void PointRing(Pen pen, const View& view, int i) {
    Select(pen);
    view.Dot(i, 3);
}
// The delta glyph and its letter at a design point.
void DeltaLabelAt(Pt p, const char* letter) { plan.DeltaLabel(p, letter); }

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

void Given() {
    SetCaption("   5.28  Найти  угол  между  прямыми");
    P[AEnd] = {60, AxisY + 40, AxisY - 30};
    P[A] = {270, AxisY + 230, AxisY - 180};
    P[One] = {400, AxisY + 40, AxisY - 80};
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    front.Path({AEnd, A, One});
    plan.Path({AEnd, A, One});
    PointRing(ThinPen(DarkBlue), plan, A);
    PointRing(ThinPen(DarkBlue), front, A);
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{AEnd, 10, -7, "a''"}});
    plan.Labels(21, Times, Italic, {{AEnd, 15, -12, "a'"}});
    front.Labels(21, Times, Italic, {{One, -50, -63, "b''"}});
    plan.Labels(21, Times, Italic, {{One, -60, 42, "b'"}});
    front.Labels(19, Times, Italic, {{A, -3, -21, "A''"}});
    plan.Labels(19, Times, Italic, {{A, -25, -5, "A'"}});
    Text5_28Page1();
}

void HorizontalFront() {
    const double slopeAFront = front.Slope(AEnd, A);
    const double slopeAPlan = plan.Slope(AEnd, A);
    P[Two].z = P[One].z;
    P[Two].x = P[A].x + (P[Two].z - P[A].z) / slopeAFront;
    plan.PointAtX(Two, A, slopeAPlan, P[Two].x);
    P[HEnd].x = P[Two].x - 70;
    P[HEnd].z = P[Two].z;
    front.Line(ThickPen(Teal), One, HEnd);
    PointRing(ThinPen(Red), front, One);
    PointRing(ThinPen(Red), front, Two);
    front.Labels(16, Times, Regular, {{One, 8, -8, "1''"}, {Two, 6, 3, "2''"}});
    front.Labels(21, Times, Italic, {{HEnd, 8, -22, "h''"}});
}

void HorizontalPlan() {
    plan.PointAtX(HEnd, One, SlopeH(), P[HEnd].x);
    TwoViewLink(EmeraldPen, front, plan, Two);
    plan.Line(ThickPen(Teal), One, HEnd);
    PointRing(ThinPen(Red), front, Two);
    PointRing(ThinPen(Red), plan, Two);
    PointRing(ThinPen(Red), plan, One);
    plan.Labels(16, Times, Regular, {{One, 8, -8, "1'"}, {Two, 6, -19, "2'"}});
    plan.Labels(21, Times, Italic, {{HEnd, 8, -25, "h'"}});
}

void CentrePlan() {
    const double slopeH = SlopeH();
    plan.Meet(O, A, -1 / slopeH, One, slopeH);
    P[O].z = P[Two].z;
    plan.Line(ThickPen(Purple), A, O);
    PointRing(ThinPen(Red), plan, O);
    PointRing(ThinPen(DarkBlue), plan, A);
    plan.RightAngleSign(RightAngleCornersInto(plan, {SignOnH, SignOnPerpendicular, SignCorner, SignDot}, O, slopeH, 13),
                        2);
    plan.Labels(18, Times, Italic, {{O, -20, -17, "O'"}});
}

void CentreFront() {
    TwoViewLink(EmeraldPen, plan, front, O);
    front.Line(ThickPen(Purple), A, O);
    Select(ColorBrush(White));
    PointRing(ThinPen(Red), front, O);
    PointRing(ThinPen(Red), plan, O);
    PointRing(ThinPen(DarkBlue), front, A);
    front.Labels(18, Times, Italic, {{O, -25, 3, "O''"}});
}

void HeightDifferenceFront() {
    front.Line(ThickPen(DarkGreen), front.Stored(A), Pt{P[A].x, P[Two].z});
    PointRing(ThinPen(DarkBlue), front, A);
    DeltaLabelAt(Pt{P[A].x + 8, P[Two].z - 30}, "z");
}

void HeightDifferencePlan() {
    const double heightDifference = P[Two].z - P[A].z;
    plan.Set(ZLegEnd, PointsAlong(plan.Stored(A), SlopeH(), heightDifference).b);
    plan.Line(ThickPen(DarkGreen), A, ZLegEnd);
    PointRing(ThinPen(DarkBlue), plan, A);
    DeltaLabelAt(plan.Stored(A) + Pt{45, -21}, "z");
}

void TurnRadius() {
    plan.Line(ThickPen(Red), O, ZLegEnd);
    PointRing(ThinPen(Red), plan, O);
    SelectTextColour(RedText);
    plan.Labels(21, Times, Italic, {{O, 60, 35, "R"}});
}

void TurnedA() {
    const double slopeH = SlopeH();
    const double radiusR = Distance(plan, ZLegEnd, O);
    const double slopeOA = plan.Slope(O, ZLegEnd);
    plan.Set(ATurned, PointsAlong(plan.Stored(O), -1 / slopeH, radiusR).b);
    Select(ThinPen(Red));
    plan.Arc(plan.Stored(O), radiusR, -1 / slopeH, slopeOA, FirstToFirst);
    plan.Line(ThickPen(Purple), A, ATurned);
    PointRing(ThinPen(DarkBlue), plan, ATurned);
    PointRing(ThinPen(DarkBlue), plan, A);
    // The bar of the label of the turned A.
    plan.Line(ThinPen(Black), plan.Stored(ATurned) + Pt{-3, 7}, plan.Stored(ATurned) + Pt{12, 7});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{ATurned, -3, 7, "A'"}});
}

void TurnedLines() {
    // A' is named again beside a leader: its first label is wiped.
    const Pt a = plan.Stored(A);
    plan.WhiteBox(a + Pt{-30, -5}, a + Pt{-10, 10});
    plan.Path(ThinPen(Black), {a, a + Pt{-30, 30}, a + Pt{-50, 30}});
    Select(ThickPen(DarkBlue));
    plan.Line(ATurned, Two);
    plan.Line(ATurned, One);
    PointRing(ThinPen(DarkBlue), plan, ATurned);
    PointRing(ThinPen(DarkBlue), plan, A);
    PointRing(ThinPen(Red), plan, Two);
    PointRing(ThinPen(Red), plan, One);
    plan.Labels(19, Times, Italic, {{A, -45, 12, "A'"}});
}

void TrueAngle() {
    const double slopeTurnedA = plan.Slope(Two, ATurned);
    const double slopeTurnedB = plan.Slope(One, ATurned);
    plan.Set(AngleVertex, plan.Stored(ATurned) + Pt{200, -20});
    plan.Set(AngleSideA, PointsAlong(plan.Stored(AngleVertex), slopeTurnedA, 60).a);
    plan.Set(AngleSideB, PointsAlong(plan.Stored(AngleVertex), slopeTurnedB, 60).b);
    plan.Path(ThickPen(DarkBlue), {AngleSideA, AngleVertex, AngleSideB});
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(AngleVertex), 30, slopeTurnedB, slopeTurnedA, FirstToSecond);
    plan.Labels(21, Symbol, Italic, {{AngleVertex, -10, -50, "a"}});
}

const StepRoutine Steps[] = {
    Given,      HorizontalFront, HorizontalPlan, CentrePlan, CentreFront, HeightDifferenceFront, HeightDifferencePlan,
    TurnRadius, TurnedA,         TurnedLines,    TrueAngle};

}  // namespace

void Illustration5_28() { RunStep(Steps); }
