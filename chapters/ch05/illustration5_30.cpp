// Illustration 5.30: in the plane of a horizontal h and a point A, the lines
// through A inclined to the horizontal plane at 30 degrees.  The frontal
// segment [A,1] at that angle, turned about the horizontally projecting line
// through A, sweeps a cone whose base circle meets h' at B' and C': AB and
// AC are the two solutions.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels);

// The point table: plans in tx/ty, front views in tx/tz.  The ends of the
// horizontal h (its height kept in the first), the point A, the point 1
// where the frontal segment from A at 30 degrees meets h's height (only
// x: 1'' on h'', 1' at A's y); B and C where the cone's base circle meets
// h' (B'' and C'' on h''), and the end of the base circle's drawn arc.
enum : int { HStart, HEnd, A, One, B, ArcEnd, C };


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
    {500, 240, "AB  и  AC  -  искомые  отрезки."},
    {500, 260, "Задача  имеет  два  решения."},
};

// The pages moved by one correction of the band; the angle's alpha in the
// Symbol face follows the words before it.
constexpr ShiftRule PageShift = WholeShift(-15, -5, 0, 0, 0);
constexpr SetFont Alpha = SetFont(FixedHeight(22), Symbol, Regular);
const SetLine Page1SetLines[] = {{473, 473, 80, BlackText, {{RunFont::Body, 0, "углом"}, {Alpha, 10, "a .", -2}}}};
const SetLine Page2SetLines[] = {
    {493, 493, 150, BlackText, {{RunFont::Body, 0, "плоскости  под"}, {Alpha, 10, "a ,", -2}}}};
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

// The final picture of step 8: h, the two solutions, their points and labels.
void DrawFinalPicture() {
    Select(ThickPen(DarkBlue));
    DrawLine(tx[HStart], tz[HStart], tx[HEnd], tz[HStart]);
    plan.Line(HStart, HEnd);
    Select(ThickPen(Red));
    DrawLine(tx[A], tz[A], tx[B], tz[HStart]);
    plan.Line(A, B);
    plan.Line(A, C);
    DrawLine(tx[A], tz[A], tx[C], tz[HStart]);
    Select(ColorBrush(White));
    plan.Dots(ThinPen(Red), ColorBrush(White), {B});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[B], tz[HStart]}});
    plan.Dots(ThinPen(Red), ColorBrush(White), {C});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[C], tz[HStart]}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A], tz[A]}, {tx[A], ty[A]}});
}

}  // namespace

void Text5_30Page1() { PrintPage(Page1); }

void Text5_30Page2() { PrintPage(Page2); }

void Text5_30Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("   5.30  В  плоскости  провести  прямую,  наклонённую  к ...");
    OriginY = 230 * ScaleY;
    StoreAxisPoint(HStart, 30, 30, 130);
    tx[HEnd] = 450 * ScaleX;
    ty[HEnd] = OriginY + 280 * ScaleY;
    StoreAxisPoint(A, 330, 180, 10);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[HStart], tz[HStart], tx[HEnd], tz[HStart]);
    plan.Line(HStart, HEnd);
    Line(EmeraldPen, tx[A], ty[A], tx[A], tz[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A], tz[A]}, {tx[A], ty[A]}});
    SelectTextColour(BlackText);
    Labels(19, Times, Italic,
           {{tx[A], ty[A], 10, -12, "A'"},
            {tx[A], tz[A], -3, -20, "A''"},
            {tx[HEnd], ty[HEnd], -200, -90, "h'"},
            {tx[HEnd], tz[HStart], -200, -20, "h''"}});
    Text5_30Page1();
}

void SegmentAt30Degrees() {
    const double slope30 = -std::tan(Radians(30));
    const Pt oneFront = IntersectLines({tx[A], tz[A]}, slope30, {tx[HStart], tz[HStart]}, 0);
    tx[One] = oneFront.x;
    Select(ThickPen(Teal));
    DrawLine(tx[A], tz[A], tx[One], tz[HStart]);
    DrawLine(tx[A], ty[A], tx[One], ty[A]);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(tx[One], tz[HStart], 25 * ScaleY, 0, slope30, FirstToFirst);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A], tz[A]}, {tx[A], ty[A]}});
    Line(EmeraldPen, tx[One], ty[A], tx[One], tz[HStart]);
    Dots(ThinPen(Teal), ColorBrush(White), {{tx[One], tz[HStart]}, {tx[One], ty[A]}});
    Labels(16, Times, Regular, {{tx[One], ty[A], 5, 3, "1'"}, {tx[One], tz[HStart], 5, 3, "1''"}});
    Labels(21, Symbol, Regular, {{tx[One], tz[HStart], 28, -20, "a"}});
    Text5_30Page2();
}

void ConeBaseMeetsH() {
    const double slopeH = plan.Slope(HStart, HEnd);
    const double baseRadius = tx[A] - tx[One];
    const Crossings bcPlan = IntersectLineCircle({tx[A], ty[A]}, baseRadius, {tx[HStart], ty[HStart]}, slopeH);
    plan.Set(B, bcPlan.a);
    plan.Set(C, bcPlan.b);
    const Crossings arcEndCrossings = IntersectLineCircle({tx[A], ty[A]}, baseRadius,
                                                          {tx[HStart], ty[HStart] - 25 * ScaleY}, slopeH);
    plan.Set(ArcEnd, arcEndCrossings.b);
    const double slopeToC = plan.Slope(A, ArcEnd);
    Select(ThickPen(Purple));
    DrawCircleArcBetweenSlopes(tx[A], ty[A], baseRadius, 0, slopeToC, SecondToFirst);
    Dots(ThinPen(Teal), ColorBrush(White), {{tx[One], tz[HStart]}, {tx[One], ty[A]}});
    plan.Dots(ThinPen(Red), ColorBrush(White), {B, C});
    plan.Labels(19, Times, Italic, {{B, -22, -1, "B'"}, {C, -9, 4, "C'"}});
}

void SolutionsInPlan() {
    Select(ThickPen(Red));
    plan.Line(A, B);
    plan.Line(A, C);
    plan.Dots(ThinPen(Red), ColorBrush(White), {B, C});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A], ty[A]}});
}

void FrontOfB() {
    Line(EmeraldPen, tx[B], ty[B], tx[B], tz[HStart]);
    plan.Dots(ThinPen(Red), ColorBrush(White), {B});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[B], tz[HStart]}});
    Labels(19, Times, Italic, {{tx[B], tz[HStart], 6, 3, "B''"}});
    Text5_30Page3();
}

void SolutionABInFront() {
    Line(ThickPen(Red), tx[A], tz[A], tx[B], tz[HStart]);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[B], tz[HStart]}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A], tz[A]}});
}

void FrontOfC() {
    Line(EmeraldPen, tx[C], ty[C], tx[C], tz[HStart]);
    plan.Dots(ThinPen(Red), ColorBrush(White), {C});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[C], tz[HStart]}});
    Labels(19, Times, Italic, {{tx[C], tz[HStart], 6, 3, "C''"}});
}

void SolutionACInFront() {
    Line(ThickPen(Red), tx[A], tz[A], tx[C], tz[HStart]);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[C], tz[HStart]}});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[A], tz[A]}});
}

void BothSolutions() {
    WhiteRectPx(0, 0, tx[HEnd] + 5 * ScaleX, ScreenHeight);
    DrawFinalPicture();
    Labels(19, Times, Italic,
           {{tx[A], ty[A], 10, -12, "A'"},
            {tx[A], tz[A], -3, -20, "A''"},
            {tx[HEnd], ty[HEnd], -200, -90, "h'"},
            {tx[HEnd], tz[HStart], -200, -20, "h''"},
            {tx[B], ty[B], -22, -1, "B'"},
            {tx[B], tz[HStart], 6, 3, "B''"},
            {tx[C], ty[C], -9, 4, "C'"},
            {tx[C], tz[HStart], 6, 3, "C''"}});
}

const StepRoutine Steps[] = {Given,    SegmentAt30Degrees, ConeBaseMeetsH, SolutionsInPlan, FrontOfB, SolutionABInFront,
                             FrontOfC, SolutionACInFront,  BothSolutions};

}  // namespace

void Illustration5_30() { RunStep(Steps); }
