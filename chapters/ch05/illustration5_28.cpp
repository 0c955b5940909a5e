// Illustration 5.28: the angle between two intersecting lines a and b (their
// common point A) by turning their plane about a horizontal h (through point
// 1 of b and point 2 of a) until it is parallel to the horizontal plane.  The
// right triangle on O'A' and the height difference of A above h gives the
// radius R of A's turn; the turned lines meet at Ā and the angle between
// them, copied beside the drawing, is the answer.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz.  The far end of a
// and the common point A; the point 1 of b (b's far end) and the point 2
// of a at its height, through which h runs; the foot O of the
// perpendicular from A' on h'; the end of the leg z laid off from A' along
// h' (the hypotenuse from O' is R); A turned; the copy of the angle beside
// the drawing (its vertex, the ends of its sides on a and b); the end of
// h; the corners of the right-angle sign at O'.
enum : int { AEnd, A, One, Two, O, ZLegEnd, ATurned, AngleVertex, AngleSideA, AngleSideB, HEnd, SignAtO };

// The slope of the horizontal h' (the axis of the turn).
double SlopeH;

void PointRing(Pen pen, double x, double y) {
    Select(pen);
    Dot(x, y, FloatScaled{3});
}

const TextLine PageLines[] = {
    {460, 20, "Угол  между  пересекающимися"},
    {430, 40, "прямыми  находят  поворотом  вокруг"},
    {430, 60, "горизонтали  (или  фронтали)."},
};
const PageDescription Page1 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = PageLines,
                               .shift = {-15},
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.28", Page1);

}  // namespace

void Text5_28Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.28  Найти  угол  между  прямыми");
    OriginY = 260 * ScaleY;
    StoreAxisPoint(AEnd, 60, 30, 40);
    StoreAxisPoint(A, 270, 180, 230);
    StoreAxisPoint(One, 400, 80, 40);
    ProjectionAxis(450 * ScaleX);
    Select(ThickPen(DarkBlue));
    front.Line(AEnd, A);
    PathTo({tx[One], tz[One]});
    plan.Line(AEnd, A);
    PathTo({tx[One], ty[One]});
    PointRing(ThinPen(DarkBlue), tx[A], ty[A]);
    PointRing(ThinPen(DarkBlue), tx[A], tz[A]);
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[AEnd], tz[AEnd], 10, -7, "a''"},
            {tx[AEnd], ty[AEnd], 15, -12, "a'"},
            {tx[One], tz[One], -50, -63, "b''"},
            {tx[One], ty[One], -60, 42, "b'"}});
    Labels(19, Times, Italic, {{tx[A], tz[A], -3, -21, "A''"}, {tx[A], ty[A], -25, -5, "A'"}});
    Text5_28Page1();
}

void HorizontalFront() {
    const double slopeAFront = front.Slope(AEnd, A);
    const double slopeAPlan = plan.Slope(AEnd, A);
    tz[Two] = tz[One];
    tx[Two] = tx[A] + (tz[Two] - tz[A]) / slopeAFront;
    PointAtX(plan, Two, A, slopeAPlan, tx[Two]);
    tx[HEnd] = tx[Two] - 70 * ScaleX;
    Line(ThickPen(Teal), tx[One], tz[One], tx[HEnd], tz[Two]);
    PointRing(ThinPen(Red), tx[One], tz[One]);
    PointRing(ThinPen(Red), tx[Two], tz[Two]);
    front.Labels(16, Times, Regular, {{One, 8, -8, "1''"}, {Two, 6, 3, "2''"}});
    Labels(21, Times, Italic, {{tx[HEnd], tz[One], 8, -22, "h''"}});
}

void HorizontalPlan() {
    SlopeH = plan.Slope(Two, One);
    PointAtX(plan, HEnd, One, SlopeH, tx[HEnd]);
    Line(EmeraldPen, tx[Two], tz[Two], tx[Two], ty[Two]);
    plan.Line(ThickPen(Teal), One, HEnd);
    PointRing(ThinPen(Red), tx[Two], tz[Two]);
    PointRing(ThinPen(Red), tx[Two], ty[Two]);
    PointRing(ThinPen(Red), tx[One], ty[One]);
    plan.Labels(16, Times, Regular, {{One, 8, -8, "1'"}, {Two, 6, -19, "2'"}});
    plan.Labels(21, Times, Italic, {{HEnd, 8, -25, "h'"}});
}

void CentrePlan() {
    plan.Meet(O, A, -1 / SlopeH, One, SlopeH);
    plan.Line(ThickPen(Purple), A, O);
    PointRing(ThinPen(Red), tx[O], ty[O]);
    PointRing(ThinPen(DarkBlue), tx[A], ty[A]);
    RightAngleSign(RightAngleCornersInto(plan, SignAtO, O, SlopeH, 13 * ScaleY), Sy(2));
    plan.Labels(18, Times, Italic, {{O, -20, -17, "O'"}});
}

void CentreFront() {
    Line(EmeraldPen, tx[O], ty[O], tx[O], tz[Two]);
    Line(ThickPen(Purple), tx[A], tz[A], tx[O], tz[Two]);
    Select(ColorBrush(White));
    PointRing(ThinPen(Red), tx[O], tz[Two]);
    PointRing(ThinPen(Red), tx[O], ty[O]);
    PointRing(ThinPen(DarkBlue), tx[A], tz[A]);
    Labels(18, Times, Italic, {{tx[O], tz[Two], -25, 3, "O''"}});
}

void HeightDifferenceFront() {
    Line(ThickPen(DarkGreen), tx[A], tz[A], tx[A], tz[Two]);
    PointRing(ThinPen(DarkBlue), tx[A], tz[A]);
    DeltaLabel(tx[A] + 8 * ScaleX, tz[Two] - 30 * ScaleY, "z");
}

void HeightDifferencePlan() {
    const double heightDifference = tz[Two] - tz[A];
    const Crossings ends = PointsAlong({tx[A], ty[A]}, SlopeH, heightDifference);
    plan.Set(ZLegEnd, ends.b);
    plan.Line(ThickPen(DarkGreen), A, ZLegEnd);
    PointRing(ThinPen(DarkBlue), tx[A], ty[A]);
    DeltaLabel(tx[A] + 45 * ScaleX, ty[A] - 21 * ScaleY, "z");
}

void TurnRadius() {
    plan.Line(ThickPen(Red), O, ZLegEnd);
    PointRing(ThinPen(Red), tx[O], ty[O]);
    SelectTextColour(RedText);
    plan.Labels(21, Times, Italic, {{O, 60, 35, "R"}});
}

void TurnedA() {
    const double radiusR = std::hypot(tx[ZLegEnd] - tx[O], ty[ZLegEnd] - ty[O]);
    const double slopeOA = plan.Slope(O, ZLegEnd);
    const Crossings ends = PointsAlong({tx[O], ty[O]}, -1 / SlopeH, radiusR);
    plan.Set(ATurned, ends.b);
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(tx[O], ty[O], radiusR, -1 / SlopeH, slopeOA, FirstToFirst);
    plan.Line(ThickPen(Purple), A, ATurned);
    PointRing(ThinPen(DarkBlue), tx[ATurned], ty[ATurned]);
    PointRing(ThinPen(DarkBlue), tx[A], ty[A]);
    Line(ThinPen(Black), tx[ATurned] - 3 * ScaleX, ty[ATurned] + 7 * ScaleY, tx[ATurned] + 12 * ScaleX,
         ty[ATurned] + 7 * ScaleY);
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{ATurned, -3, 7, "A'"}});
}

void TurnedLines() {
    WhiteRectPx(tx[A] - 30 * ScaleX, ty[A] - 5 * ScaleY, tx[A] - 10 * ScaleX, ty[A] + 10 * ScaleY);
    Select(ThinPen(Black));
    DrawLine(tx[A], ty[A], tx[A] - 30 * ScaleX, ty[A] + 30 * ScaleY);
    PathTo({tx[A] - 50 * ScaleX, ty[A] + 30 * ScaleY});
    Select(ThickPen(DarkBlue));
    plan.Line(ATurned, Two);
    plan.Line(ATurned, One);
    PointRing(ThinPen(DarkBlue), tx[ATurned], ty[ATurned]);
    PointRing(ThinPen(DarkBlue), tx[A], ty[A]);
    PointRing(ThinPen(Red), tx[Two], ty[Two]);
    PointRing(ThinPen(Red), tx[One], ty[One]);
    plan.Labels(19, Times, Italic, {{A, -45, 12, "A'"}});
}

void TrueAngle() {
    const double slopeTurnedA = plan.Slope(Two, ATurned);
    const double slopeTurnedB = plan.Slope(One, ATurned);
    tx[AngleVertex] = tx[ATurned] + 200 * ScaleX;
    ty[AngleVertex] = ty[ATurned] - 20 * ScaleY;
    const Crossings ends = PointsAlong({tx[AngleVertex], ty[AngleVertex]}, slopeTurnedA, 60 * ScaleY);
    plan.Set(AngleSideA, ends.a);
    const Crossings ends2 = PointsAlong({tx[AngleVertex], ty[AngleVertex]}, slopeTurnedB, 60 * ScaleY);
    plan.Set(AngleSideB, ends2.b);
    Select(ThickPen(DarkBlue));
    plan.Line(AngleSideA, AngleVertex);
    PathTo({tx[AngleSideB], ty[AngleSideB]});
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(tx[AngleVertex], ty[AngleVertex], 30 * ScaleY, slopeTurnedB, slopeTurnedA,
                               FirstToSecond);
    plan.Labels(21, Symbol, Italic, {{AngleVertex, -10, -50, "a"}});
}

const StepRoutine Steps[] = {
    Given,      HorizontalFront, HorizontalPlan, CentrePlan, CentreFront, HeightDifferenceFront, HeightDifferencePlan,
    TurnRadius, TurnedA,         TurnedLines,    TrueAngle};

}  // namespace

void Illustration5_28() { RunStep(Steps); }
