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

// ------------------------------------------------------------------ givens
// The projection axis's height; the point A by its x and its depth below
// and height above the axis; the angles α1 and β1 of the normal, in
// degrees, and the arbitrary length d of its segment; the frontal f drawn to
// BPastA right of A, the horizontal h to CPastA.  The angles are marked by
// arcs of Alpha1Arc and Beta1Arc, the right angles at A by signs of sides
// SignSide; the leaders of n'' and n' leave them FrontLeaderOnN and
// PlanLeaderOnN of the way from A to 1, by a bend and an end.  The answer
// is drawn about an axis AnswerAxisAbove higher, to AnswerAxisRight.
constexpr double AxisY = 280;
constexpr double GivenAX = 150, GivenADepth = 170, GivenAHeight = 160;
constexpr double Alpha1 = 45, Beta1 = 30, LengthD = 110, BPastA = 140, CPastA = 200;
constexpr double Alpha1Arc = 60, Beta1Arc = 65, SignSide = 14, FrontLeaderOnN = 0.7, PlanLeaderOnN = 0.75;
constexpr Pt FrontLeaderBend = {-50, -50}, FrontLeaderEnd = {-25, -50};
constexpr Pt PlanLeaderBend = {-50, 50}, PlanLeaderEnd = {-75, 50};
constexpr double AnswerAxisAbove = 40, AnswerAxisRight = 400;

// The construction's points in space: plans in X/Y, front views in X/Z.
// The point A; the end of the frontal segment of length d at α1 (its
// height is that of n's end) and of the horizontal one at β1 (its y is that
// of n's end), and their mirror images in A's link, where the segments
// turn to; the end 1 of the segment of n; B on the frontal f and C on the
// horizontal h through A (B' at A's y, C'' at A's height); where the
// leaders of n'' (in the front) and of n' (in the plan) start.
enum : int {
    A,
    FrontalEnd,
    HorizontalEnd,
    FrontalTurned,
    HorizontalTurned,
    One,
    B,
    C,
    FrontLeaderFoot,
    PlanLeaderFoot,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

double SlopeAlpha1() { return -std::tan(Radians(Alpha1)); }
double SlopeBeta1() { return std::tan(Radians(Beta1)); }
// The length of the frontal projection of the segment of n; the slopes of
// n' and n''.
double FrontLength() { return P[A].x - P[HorizontalEnd].x; }
double SlopeNPlan() { return plan.Slope(A, One); }
double SlopeNFront() { return front.Slope(A, One); }

// -------------------------------------------------------------- construction
// The frontal segment of length d at α1 and the horizontal one at β1 from
// A; 1'' where the circle about A'' of the horizontal segment's run meets
// the frontal segment's height, 1' at the horizontal segment's depth; f
// and h through A, normal to n'' and n'.
void Construct() {
    P[A] = {GivenAX, AxisY + GivenADepth, AxisY - GivenAHeight};
    front.Set(FrontalEnd, PointsAlong(front.Stored(A), SlopeAlpha1(), LengthD).a);
    P[FrontalEnd].y = P[A].y;
    plan.Set(HorizontalEnd, PointsAlong(plan.Stored(A), SlopeBeta1(), LengthD).a);
    P[HorizontalEnd].z = P[A].z;
    front.Set(FrontalTurned, MirrorInUpright(front.Stored(FrontalEnd), P[A].x));
    plan.Set(HorizontalTurned, MirrorInUpright(plan.Stored(HorizontalEnd), P[A].x));
    P[One].x = LineMeetsCircle(front.Stored(A), FrontLength(), front.Stored(FrontalEnd), 0).a.x;
    P[One].z = P[FrontalEnd].z;
    P[One].y = P[HorizontalEnd].y;
    front.Set(FrontLeaderFoot, PointAt(front.Stored(A), front.Stored(One), FrontLeaderOnN));
    plan.Set(PlanLeaderFoot, PointAt(plan.Stored(A), plan.Stored(One), PlanLeaderOnN));
    front.PointAtX(B, A, -1 / SlopeNFront(), P[A].x + BPastA);
    P[B].y = P[A].y;
    plan.PointAtX(C, A, -1 / SlopeNPlan(), P[A].x + CPastA);
    P[C].z = P[A].z;
}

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

// The names of A in both views, set with the given and again with the answer.
constexpr double NameHeight = 21;
constexpr LabelInView NamesOfA[] = {{&front, {A, -5, -26, "A''"}}, {&plan, {A, -5, 3, "A'"}}};

void Given() {
    SetCaption("   5.31  Построить  направленную  плоскость");
    Construct();
    front.Dot(A, DarkBlue);
    plan.Dots({A});
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, NamesOfA);
    Text5_31Page1();
}

// The pens by role: the segments at alpha1 and beta1 and their turned
// ends; the normal n, the frontal f and the horizontal h of the plane; the
// link lines; the circle of n's front length; the thin marks and leaders.
constexpr Pen SegmentPen = ThickPen(Red), TurnedEndPen = ThinPen(Red), PlanePen = ThickPen(DarkBlue);
constexpr Pen LinkLinePen = EmeraldPen, LengthCirclePen = ThinPen(Red), MarkPen = ThinPen(Black);

const LabelInView SegmentsAtAlpha1AndBeta1Names[] = {{&front, {A, -45, 12, "d"}}, {&plan, {A, -53, -20, "d"}}};
const LabelInView SegmentsAtAlpha1AndBeta1Signs[] = {{&front, {FrontalEnd, 58, -40, "a"}},
                                                     {&plan, {HorizontalEnd, 68, 3, "b"}}};
const LabelInView SegmentsAtAlpha1AndBeta1Indices[] = {{&front, {FrontalEnd, 69, -30, "1"}},
                                                       {&plan, {HorizontalEnd, 78, 13, "1"}}};

void SegmentsAtAlpha1AndBeta1() {
    front.Line(SegmentPen, A, FrontalEnd);
    plan.Line(SegmentPen, A, HorizontalEnd);
    front.Line(TurnedEndPen, FrontalEnd, FrontalTurned);
    plan.Line(TurnedEndPen, HorizontalEnd, HorizontalTurned);
    front.Arc(MarkPen, front.Stored(FrontalEnd), Alpha1Arc, 0, SlopeAlpha1(), FirstToFirst);
    plan.Arc(MarkPen, plan.Stored(HorizontalEnd), Beta1Arc, SlopeBeta1(), 0, FirstToFirst);
    front.Dot(A, DarkBlue);
    plan.Dots({A});
    LabelsInViews(21, Times, Italic, SegmentsAtAlpha1AndBeta1Names);
    LabelsInViews(20, Symbol, Regular, SegmentsAtAlpha1AndBeta1Signs);
    LabelsInViews(14, Times, Regular, SegmentsAtAlpha1AndBeta1Indices);
    Text5_31Page2();
}

void FrontLengthOfNormal() {
    TwoViewLink(LinkLinePen, plan, front, HorizontalEnd);
    front.Circle(LengthCirclePen, front.Stored(A), FrontLength());
}

const LabelInView FrontOfNormalEndNumbers[] = {{&front, {One, -17, 3, "1''"}}};

void FrontOfNormalEnd() {
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    LabelsInViews(16, Times, Regular, FrontOfNormalEndNumbers);
}

const LabelInView PlanOfNormalEndNumbers[] = {{&plan, {One, -15, -17, "1'"}}};

void PlanOfNormalEnd() {
    TwoViewLink(LinkLinePen, plan, front, One);
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    plan.Dots(ThinPen(Red), ColorBrush(White), {One});
    LabelsInViews(16, Times, Regular, PlanOfNormalEndNumbers);
}

const LabelInView NormalNNames[] = {{&front, {FrontLeaderFoot, -45, -70, "n''"}},
                                    {&plan, {PlanLeaderFoot, -68, 30, "n'"}}};

void NormalN() {
    front.Line(PlanePen, A, One);
    plan.Line(PlanePen, A, One);
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    plan.Dots(ThinPen(Red), ColorBrush(White), {One});
    const Pt f = front.Stored(FrontLeaderFoot), p = plan.Stored(PlanLeaderFoot);
    front.Path(MarkPen, {f, f + FrontLeaderBend, f + FrontLeaderEnd});
    plan.Path(MarkPen, {p, p + PlanLeaderBend, p + PlanLeaderEnd});
    LabelsInViews(20, Times, Italic, NormalNNames);
}

const LabelInView FrontalFNames[] = {{&front, {B, -40, -57, "f''"}}, {&plan, {B, -50, 3, "f'"}}};

void FrontalF() {
    front.Line(PlanePen, A, B);
    plan.Line(PlanePen, A, B);
    front.RightAngleSign(RightAngleCornersAt(front.Stored(A), SlopeNFront(), SignSide), 2);
    LabelsInViews(20, Times, Italic, FrontalFNames);
}

const LabelInView HorizontalHNames[] = {{&plan, {C, -70, 35, "h'"}}, {&front, {C, -50, -22, "h''"}}};

void HorizontalH() {
    plan.RightAngleSign(RightAngleCornersAt(plan.Stored(A), SlopeNPlan(), SignSide), 2);
    plan.Line(PlanePen, A, C);
    front.Line(PlanePen, A, C);
    LabelsInViews(20, Times, Italic, HorizontalHNames);
}

const LabelInView AnswerNames[] = {{&front, {B, 6, -3, "B''"}},
                                   {&plan, {B, -5, 3, "B'"}},
                                   {&front, {C, -5, -26, "C''"}},
                                   {&plan, {C, 6, -3, "C'"}}};
const LabelInView AnswerNames2[] = {{&front, {A, -45, 20, "n''"}}, {&plan, {A, -47, -30, "n'"}}};

void Answer() {
    // The plane's triangle A, B, C in the front view, then in the plan.
    ClearScreen();
    Select(PlanePen);
    Select(TanBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, C, B});
    front.Line(A, One);
    plan.Line(A, One);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C});
    plan.Dots({A, C, B});
    plan.ProjectionAxis(AxisY - AnswerAxisAbove, AnswerAxisRight);
    LabelsInViews(NameHeight, Times, Italic, NamesOfA);
    LabelsInViews(21, Times, Italic, AnswerNames);
    LabelsInViews(20, Times, Italic, AnswerNames2);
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
