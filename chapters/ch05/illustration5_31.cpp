// Illustration 5.31: the plane through a point A inclined at given angles
// to both planes of projection, through its normal n, which is inclined at
// α1 = 90° - α and β1 = 90° - β.  A segment of n of arbitrary length d is
// built by turning about projecting lines: the frontal segment at α1 gives
// the height of its end, the horizontal segment at β1 the length of its
// frontal projection and the depth of its end.  The plane is then fixed by
// the frontal f and the horizontal h through A, normal to n'' and n'.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The construction in design units: plans in X/Y, front views in X/Z.
// The point A; the end of the frontal segment of length d at alpha1 (its
// height is that of n's end) and of the horizontal one at beta1 (its y is
// that of n's end); the end 1 of the segment of n; B on the frontal f and C
// on the horizontal h through A (B' at A's y, C'' at A's height); where the
// leaders of n'' and n' start; the corners of the right-angle signs at A''
// and at A' (on n, on the normal, the corner, the dot).
enum : int {
    A,
    FrontalEnd,
    HorizontalEnd,
    One,
    B,
    C,
    NLeaderFront,
    NLeaderPlan,
    FrontSignOnN,
    FrontSignOnNormal,
    FrontSignCorner,
    FrontSignDot,
    PlanSignOnN,
    PlanSignOnNormal,
    PlanSignCorner,
    PlanSignDot,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height.
constexpr double AxisY = 280;

// The length of the frontal projection of the segment of n; the slope of n'.
double FrontLength() { return P[A].x - P[HorizontalEnd].x; }
double SlopeNPlan() { return plan.Slope(A, One); }


const TextLine Page1Heading[] = {{480, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {544, 20, "Через  точку  A  провести"},
    {480, 43, "плоскость  под  заданными  углами"},
    {480, 66, "к  плоскостям  проекций:"},
};
// α = ∠(AB, Π₁) ,  β = ∠(AB, Π₂) . : each term after the ink before it,
// the Π's index after the Π and the bracket after the index.
constexpr SetFont AngleSign = SetFont(FixedHeight(22), Symbol, Regular);
constexpr SetFont AngleIndex = SetFont(FixedHeight(16), Times, Regular);
// clang-format off
const SetLine Page1Angles[] = {
    {{480, 500}, 94, BlackText, {{AngleSign, 0, "a = Р", -2}, {RunFont::Body, 2, "(AB,"}, {AngleSign, 5, "Х", -5},
                                 {AngleIndex, 1, "1", 7}, {RunFont::Body, 1, "),"}, {AngleSign, 7, "b = Р", -2},
                                 {RunFont::Body, 2, "(AB,"}, {AngleSign, 5, "Х", -5}, {AngleIndex, 1, "2", 7},
                                 {RunFont::Body, 1, ")."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {430, 130, "Перпендикуляр  n  к  искомой  плоскости"}, {418, 150, "наклонён  к  плоскостям  проекций  под"},
    {432, 200, "Сначала  строим  отрезок  нормали"},       {419, 220, "вращением  вокруг  проецирующих"},
    {419, 240, "прямых  (как  в  5.25),  d  –  любое."},   {435, 270, "Затем  через  A  проводим  фронталь  f"},
    {419, 290, "и  горизонталь  h,  перпендикулярные"},    {419, 310, "n''  и  n'  соответственно."},
    {419, 360, "варианта  плоскости,  так  как  у"},       {419, 380, "нормали  четыре  положения."},
};
// ( α1 = 90° - α, β1 = 90° - β ). and α + β > 90°: each term after the
// ink before it, an index after its letter, a degree ring a run after its
// 90 and the terms after it a blank clear of the ring.
constexpr SetFont Sign = SetFont(RunFont::SymbolBody);
constexpr SetFont AngleSub = SetFont(FixedHeight(14), Times, Regular);
constexpr double SubDrop = 10, RingDrop = 6, TermGap = 7, AfterRing = 8, WordGap = 9;
// clang-format off
const SetLine Page2Formulas[] = {
    {418, 170, BlackText, {{RunFont::Body, 0, "("}, {Sign, 1, "a"}, {AngleSub, 1, "1", SubDrop},
                           {Sign, TermGap, "=  90"}, RingAfterInk(RingFill::Open, 1, RingDrop), {Sign, AfterRing, "-  a, b"},
                           {AngleSub, 1, "1", SubDrop}, {Sign, TermGap, "=  90"}, RingAfterInk(RingFill::Open, 1, RingDrop),
                           {Sign, AfterRing, "-  b"}, {RunFont::Body, 1, ")."}}},
    {432, 340, BlackText, {{RunFont::Body, 0, "При"}, {Sign, WordGap, "a  +  b  >  90"},
                           RingAfterInk(RingFill::Open, 1, RingDrop), {RunFont::Body, AfterRing, "возможны  четыре"}}},
};
// clang-format on

// The task: the heading in blue, the lines and the angles in black.
const PageDescription Page1 = {.height = FixedHeight(21.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .setLines = Page1Angles};
MORLIN_PAGE("5.31", Page1);
// The normal's angles follow the lines, their degree rings in black.  The
// sphere about A'' reaches near the lines' left ends: below 800x600 the
// page's shift scales with the drawing, clear of it, where 16 units as they
// stand would bring the lines that much closer.
constexpr Banded ClearOfSphere = [] {
    Banded shift = Shift15(-16, 0, -10, 0, -10);
    shift.at[UpTo1] = TimesScaleX(-16);
    return shift;
}();
const PageDescription Page2 = {.height = HeightAbove165(21, 20),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = ClearOfSphere,
                               .setsTextFontHeight = true,
                               .runStyle = {.rulePen = ThinPen(Black)},
                               .setLines = Page2Formulas};
MORLIN_PAGE("5.31", Page2);

}  // namespace

void Text5_31Page1() { PrintPage(Page1); }

void Text5_31Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.31  Построить  направленную  плоскость");
    P[A] = {150, AxisY + 170, AxisY - 160};
    front.Dot(A, DarkBlue);
    plan.Dots({A});
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{A, -5, -26, "A''"}});
    plan.Labels(21, Times, Italic, {{A, -5, 3, "A'"}});
    Text5_31Page1();
}

void SegmentsAtAlpha1AndBeta1() {
    const double slopeAlpha1 = -std::tan(Radians(45));
    const double slopeBeta1 = std::tan(Radians(30));
    const double lengthD = 110;
    front.Set(FrontalEnd, PointsAlong(front.Stored(A), slopeAlpha1, lengthD).a);
    plan.Set(HorizontalEnd, PointsAlong(plan.Stored(A), slopeBeta1, lengthD).a);
    Select(ThickPen(Red));
    front.Line(A, FrontalEnd);
    plan.Line(A, HorizontalEnd);
    Select(ThinPen(Red));
    front.Line(front.Stored(FrontalEnd), Pt{2 * P[A].x - P[FrontalEnd].x, P[FrontalEnd].z});
    plan.Line(plan.Stored(HorizontalEnd), Pt{2 * P[A].x - P[HorizontalEnd].x, P[HorizontalEnd].y});
    Select(ThinPen(Black));
    front.Arc(front.Stored(FrontalEnd), 60, 0, slopeAlpha1, FirstToFirst);
    plan.Arc(plan.Stored(HorizontalEnd), 65, slopeBeta1, 0, FirstToFirst);
    front.Dot(A, DarkBlue);
    plan.Dots({A});
    front.Labels(21, Times, Italic, {{A, -45, 12, "d"}});
    plan.Labels(21, Times, Italic, {{A, -53, -20, "d"}});
    front.Labels(20, Symbol, Regular, {{FrontalEnd, 58, -40, "a"}});
    plan.Labels(20, Symbol, Regular, {{HorizontalEnd, 68, 3, "b"}});
    front.Labels(14, Times, Regular, {{FrontalEnd, 69, -30, "1"}});
    plan.Labels(14, Times, Regular, {{HorizontalEnd, 78, 13, "1"}});
    Text5_31Page2();
}

void FrontLengthOfNormal() {
    plan.Line(EmeraldPen, plan.Stored(HorizontalEnd), Pt{P[HorizontalEnd].x, P[A].z});
    Select(ThinPen(Red));
    front.Circle(front.Stored(A), FrontLength());
}

void FrontOfNormalEnd() {
    P[One].x = LineMeetsCircle(front.Stored(A), FrontLength(), front.Stored(FrontalEnd), 0).a.x;
    P[One].z = P[FrontalEnd].z;
    P[One].y = P[HorizontalEnd].y;
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    front.Labels(16, Times, Regular, {{One, -17, 3, "1''"}});
}

void PlanOfNormalEnd() {
    TwoViewLink(EmeraldPen, plan, front, One);
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    plan.Dots(ThinPen(Red), ColorBrush(White), {One});
    plan.Labels(16, Times, Regular, {{One, -15, -17, "1'"}});
}

void NormalN() {
    front.Set(NLeaderFront, 0.3 * front.Stored(A) + 0.7 * front.Stored(One));
    plan.Set(NLeaderPlan, 0.25 * plan.Stored(A) + 0.75 * plan.Stored(One));
    Select(ThickPen(DarkBlue));
    front.Line(A, One);
    plan.Line(A, One);
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    plan.Dots(ThinPen(Red), ColorBrush(White), {One});
    Select(ThinPen(Black));
    const Pt f = front.Stored(NLeaderFront), p = plan.Stored(NLeaderPlan);
    front.Path({f, f + Pt{-50, -50}, f + Pt{-25, -50}});
    plan.Path({p, p + Pt{-50, 50}, p + Pt{-75, 50}});
    front.Labels(20, Times, Italic, {{NLeaderFront, -45, -70, "n''"}});
    plan.Labels(20, Times, Italic, {{NLeaderPlan, -68, 30, "n'"}});
}

void FrontalF() {
    const double slopeNFront = front.Slope(A, One);
    P[B].x = P[A].x + 140;
    P[B].z = P[A].z - (P[B].x - P[A].x) / slopeNFront;
    P[B].y = P[A].y;
    P[C].x = P[A].x + 200;
    P[C].y = P[A].y - (P[C].x - P[A].x) / SlopeNPlan();
    P[C].z = P[A].z;
    Select(ThickPen(DarkBlue));
    front.Line(A, B);
    plan.Line(A, B);
    front.RightAngleSign(RightAngleCornersInto(front, {FrontSignOnN, FrontSignOnNormal, FrontSignCorner, FrontSignDot},
                                               A, slopeNFront, 14),
                         2);
    front.Labels(20, Times, Italic, {{B, -40, -57, "f''"}});
    plan.Labels(20, Times, Italic, {{B, -50, 3, "f'"}});
}

void HorizontalH() {
    plan.RightAngleSign(
        RightAngleCornersInto(plan, {PlanSignOnN, PlanSignOnNormal, PlanSignCorner, PlanSignDot}, A, SlopeNPlan(), 14),
        2);
    Select(ThickPen(DarkBlue));
    plan.Line(A, C);
    front.Line(A, C);
    plan.Labels(20, Times, Italic, {{C, -70, 35, "h'"}});
    front.Labels(20, Times, Italic, {{C, -50, -22, "h''"}});
}

void Answer() {
    // The plane's triangle A, B, C in the front view, then in the plan.
    ClearScreen();
    Select(ThickPen(DarkBlue));
    Select(TanBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, C, B});
    front.Line(A, One);
    plan.Line(A, One);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C});
    plan.Dots({A, C, B});
    plan.ProjectionAxis(AxisY - 40, 400);
    front.Labels(21, Times, Italic, {{A, -5, -26, "A''"}});
    plan.Labels(21, Times, Italic, {{A, -5, 3, "A'"}});
    front.Labels(21, Times, Italic, {{B, 6, -3, "B''"}});
    plan.Labels(21, Times, Italic, {{B, -5, 3, "B'"}});
    front.Labels(21, Times, Italic, {{C, -5, -26, "C''"}});
    plan.Labels(21, Times, Italic, {{C, 6, -3, "C'"}});
    front.Labels(20, Times, Italic, {{A, -45, 20, "n''"}});
    plan.Labels(20, Times, Italic, {{A, -47, -30, "n'"}});
    Text5_31Page1();
    Text5_31Page2();
}

const StepRoutine Steps[] = {Given,
                             SegmentsAtAlpha1AndBeta1,
                             FrontLengthOfNormal,
                             FrontOfNormalEnd,
                             PlanOfNormalEnd,
                             NormalN,
                             FrontalF,
                             HorizontalH,
                             Answer};

}  // namespace

void Illustration5_31() { RunStep(Steps); }
