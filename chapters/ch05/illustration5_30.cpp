// Illustration 5.30: in the plane of a horizontal h and a point A, the lines
// through A inclined to the horizontal plane at 30 degrees.  The frontal
// segment [A,1] at that angle, turned about the horizontally projecting line
// through A, sweeps a cone whose base circle meets h' at B' and C': AB and
// AC are the two solutions.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The construction in design units: plans in X/Y, front views in X/Z.
// The ends of the horizontal h (its front view level at the first's
// height), the point A, the point 1 where the frontal segment from A at 30
// degrees meets h's height (1'' on h'', 1' at A's depth), B and C where
// the cone's base circle meets h' (B'' and C'' on h''), and the end of the
// base circle's drawn arc.
enum : int { HStart, HEnd, A, One, B, ArcEnd, C, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height; the radius of the angle's mark at 1''.
constexpr double AxisY = 230;
constexpr double AngleMarkRadius = 25;

const TextLine Page1Lines[] = {
    {490, 20, "Из  точки  A  провести  до  прямой  h"},
    {475, 40, "прямую,  наклонённую  к  горизон-"},
    {473, 60, "тальной  плоскости  под  заданным"},
};
const TextLine Page2Lines[] = {
    {473, 110, "1)  Отрезок  фронтали  [A,1]"},
    {493, 130, "наклоняем  к  горизонтальной"},
    {473, 170, "2)  вращаем  его  вокруг  проецирую-"},
    {493, 190, "щей  прямой,  пока  точка  1  не"},
    {493, 210, "окажется  на  прямой  h."},
};
const TextLine Page3Lines[] = {
    {500, 240, "AB  и  AC  –  искомые  отрезки."},
    {500, 260, "Задача  имеет  два  решения."},
};

// The pages moved by one correction of the band; the angle's alpha in the
// Symbol face follows the words before it.
constexpr Banded PageShift = Shift15(-15, -5, 0, 0, 0).Truncated();
constexpr SetFont Alpha = SetFont(FixedHeight(22), Symbol, Regular);
const SetLine Page1SetLines[] = {{473, 80, BlackText, {{RunFont::Body, 0, "углом"}, {Alpha, 10, "a.", -2}}}};
const SetLine Page2SetLines[] = {{493, 150, BlackText, {{RunFont::Body, 0, "плоскости  под"}, {Alpha, 10, "a,", -2}}}};
const PageDescription Page1 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
const PageDescription Page3 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.30", Page1);
MORLIN_PAGE("5.30", Page2);
MORLIN_PAGE("5.30", Page3);

// The final picture of BothSolutions: h, the two solutions, their points and
// labels.
void DrawFinalPicture() {
    Select(ThickPen(DarkBlue));
    front.Line(HStart, HEnd);
    plan.Line(HStart, HEnd);
    Select(ThickPen(Red));
    front.Line(A, B);
    plan.Line(A, B);
    plan.Line(A, C);
    front.Line(A, C);
    Select(ColorBrush(White));
    plan.Dots(ThinPen(Red), ColorBrush(White), {B});
    front.Dots(ThinPen(Red), ColorBrush(White), {B});
    plan.Dots(ThinPen(Red), ColorBrush(White), {C});
    front.Dots(ThinPen(Red), ColorBrush(White), {C});
    front.Dot(A, DarkBlue);
    plan.Dots({A});
}

}  // namespace

void Text5_30Page1() { PrintPage(Page1); }

void Text5_30Page2() { PrintPage(Page2); }

void Text5_30Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("   5.30  В  плоскости  провести  прямую,  наклонённую  к ...");
    P[HStart] = {30, AxisY + 130, AxisY - 30};
    P[HEnd] = {450, AxisY + 280, P[HStart].z};
    P[A] = {330, AxisY + 10, AxisY - 180};
    Select(ThickPen(DarkBlue));
    front.Line(HStart, HEnd);
    plan.Line(HStart, HEnd);
    TwoViewLink(EmeraldPen, plan, front, A);
    front.Dot(A, DarkBlue);
    plan.Dots({A});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic,
                {{plan.Stored(A), 10, -12, "A'"},
                 {front.Stored(A), -3, -20, "A''"},
                 {plan.Stored(HEnd), -200, -90, "h'"},
                 {front.Stored(HEnd), -200, -20, "h''"}});
    Text5_30Page1();
}

void SegmentAt30Degrees() {
    const double slope30 = -std::tan(Radians(30));
    const Pt oneFront = Meet(front.Stored(A), slope30, front.Stored(HStart), 0);
    P[One] = {oneFront.x, AxisY + (P[A].y - AxisY), AxisY - (AxisY - P[HStart].z)};
    Select(ThickPen(Teal));
    front.Line(A, One);
    plan.Line(A, One);
    Select(ThinPen(Black));
    front.Arc(front.Stored(One), AngleMarkRadius, 0, slope30, FirstToFirst);
    front.Dot(A, DarkBlue);
    plan.Dots({A});
    TwoViewLink(EmeraldPen, plan, front, One);
    plan.Dots(ThinPen(Teal), ColorBrush(White), {One});
    front.Dots({One});
    plan.Labels(16, Times, Regular, {{One, 5, 3, "1'"}});
    front.Labels(16, Times, Regular, {{One, 5, 3, "1''"}});
    front.Labels(21, Symbol, Regular, {{One, 28, -20, "a"}});
    Text5_30Page2();
}

void ConeBaseMeetsH() {
    const double slopeH = plan.Slope(HStart, HEnd);
    const double baseRadius = P[A].x - P[One].x;
    const Crossings bcPlan = LineMeetsCircle(plan.Stored(A), baseRadius, plan.Stored(HStart), slopeH);
    plan.Set(B, bcPlan.a);
    plan.Set(C, bcPlan.b);
    P[B].z = P[C].z = P[HStart].z;
    const Crossings arcEndCrossings = LineMeetsCircle(plan.Stored(A), baseRadius,
                                                      plan.Stored(HStart) - Pt{0, AngleMarkRadius}, slopeH);
    plan.Set(ArcEnd, arcEndCrossings.b);
    const double slopeToC = plan.Slope(A, ArcEnd);
    Select(ThickPen(Purple));
    plan.Arc(plan.Stored(A), baseRadius, 0, slopeToC, SecondToFirst);
    front.Dots(ThinPen(Teal), ColorBrush(White), {One});
    plan.Dots({One});
    plan.Dots(ThinPen(Red), ColorBrush(White), {B, C});
    plan.Labels(19, Times, Italic, {{B, -22, -1, "B'"}, {C, -9, 4, "C'"}});
}

void SolutionsInPlan() {
    Select(ThickPen(Red));
    plan.Line(A, B);
    plan.Line(A, C);
    plan.Dots(ThinPen(Red), ColorBrush(White), {B, C});
    plan.Dot(A, DarkBlue);
}

void FrontOfB() {
    TwoViewLink(EmeraldPen, plan, front, B);
    plan.Dots(ThinPen(Red), ColorBrush(White), {B});
    front.Dots({B});
    front.Labels(19, Times, Italic, {{B, 6, 3, "B''"}});
    Text5_30Page3();
}

void SolutionABInFront() {
    front.Line(ThickPen(Red), A, B);
    front.Dots(ThinPen(Red), ColorBrush(White), {B});
    front.Dot(A, DarkBlue);
}

void FrontOfC() {
    TwoViewLink(EmeraldPen, plan, front, C);
    plan.Dots(ThinPen(Red), ColorBrush(White), {C});
    front.Dots({C});
    front.Labels(19, Times, Italic, {{C, 6, 3, "C''"}});
}

void SolutionACInFront() {
    front.Line(ThickPen(Red), A, C);
    front.Dots(ThinPen(Red), ColorBrush(White), {C});
    front.Dot(A, DarkBlue);
}

void BothSolutions() {
    ClearUpToPage(P[HEnd].x + 5, 0);
    DrawFinalPicture();
    plan.Labels(19, Times, Italic,
                {{plan.Stored(A), 10, -12, "A'"},
                 {front.Stored(A), -3, -20, "A''"},
                 {plan.Stored(HEnd), -200, -90, "h'"},
                 {front.Stored(HEnd), -200, -20, "h''"},
                 {plan.Stored(B), -22, -1, "B'"},
                 {front.Stored(B), 6, 3, "B''"},
                 {plan.Stored(C), -9, 4, "C'"},
                 {front.Stored(C), 6, 3, "C''"}});
}

const StepRoutine Steps[] = {Given,    SegmentAt30Degrees, ConeBaseMeetsH, SolutionsInPlan, FrontOfB, SolutionABInFront,
                             FrontOfC, SolutionACInFront,  BothSolutions};

}  // namespace

void Illustration5_30() { RunStep(Steps); }

double lines_inclined_at_thirty_degrees::OneX() { return P[One].x; }
