// Illustration 5.30: in the plane of a horizontal h and a point A, the lines
// through A inclined to the horizontal plane at 30 degrees.  The frontal
// segment [A,1] at that angle, turned about the horizontally projecting line
// through A, sweeps a cone whose base circle meets h' at B' and C': AB and
// AC are the two solutions.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <span>

namespace {

// ------------------------------------------------------------------ givens
// The projection axis's height; the ends of the horizontal h (its front
// view level at the first's height) and the point A, each by its x and its
// depth below and height above the axis; the angle of the sought lines to
// the horizontal plane, in degrees, and the radius of its mark at 1''.  The
// final picture clears the drawing to PageClearPastH right of h's end.
constexpr double AxisY = 230;
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint GivenHStart = {30, 130, 30}, GivenA = {330, 10, 180};
constexpr double GivenHEndX = 450, GivenHEndDepth = 280;
constexpr Pt3 InViews(GivenPoint p) { return {p.x, AxisY + p.depth, AxisY - p.height}; }
constexpr double Inclination = 30, AngleMarkRadius = 25, PageClearPastH = 5;

// The construction's points in space: plans in X/Y, front views in X/Z.
// The ends of h, the point A, the point 1 where the frontal segment from A
// at the inclination meets h's height (1'' on h'', 1' at A's depth), B and
// C where the cone's base circle meets h' (B'' and C'' on h''), and the end
// of the base circle's drawn arc.
enum : int { HStart, HEnd, A, One, B, ArcEnd, C, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

double SlopeOfSegment() { return -std::tan(Radians(Inclination)); }
double BaseRadius() { return P[A].x - P[One].x; }

// -------------------------------------------------------------- construction
// 1 on h's height along the frontal from A at the inclination; the cone's
// base circle about A' through 1' meets h' at B' and C'; the arc of the
// base is drawn to where it meets the level line AngleMarkRadius above h'.
void Construct() {
    P[HStart] = InViews(GivenHStart);
    P[HEnd] = {GivenHEndX, AxisY + GivenHEndDepth, P[HStart].z};
    P[A] = InViews(GivenA);
    const Pt oneFront = Meet(front.Stored(A), SlopeOfSegment(), front.Stored(HStart), 0);
    P[One] = {oneFront.x, P[A].y, P[HStart].z};
    const double slopeH = plan.Slope(HStart, HEnd);
    const Crossings bcPlan = LineMeetsCircle(plan.Stored(A), BaseRadius(), plan.Stored(HStart), slopeH);
    plan.Set(B, bcPlan.a);
    plan.Set(C, bcPlan.b);
    P[B].z = P[C].z = P[HStart].z;
    plan.Set(ArcEnd,
             LineMeetsCircle(plan.Stored(A), BaseRadius(), plan.Stored(HStart) - Pt{0, AngleMarkRadius}, slopeH).b);
}

// Each point's names in both views, the plan's first; those of the given
// and of the two solutions, drawn again with the final picture.
struct TwoViewNames {
    TableLabel inPlan, inFront;
};
constexpr double NameHeight = 19, DigitHeight = 16, AngleHeight = 21;
const TwoViewNames GivenNames[] = {{{A, 10, -12, "A'"}, {A, -3, -20, "A''"}},
                                   {{HEnd, -200, -90, "h'"}, {HEnd, -200, -20, "h''"}}};
const TwoViewNames SolutionNames[] = {{{B, -22, -1, "B'"}, {B, 6, 3, "B''"}}, {{C, -9, 4, "C'"}, {C, 6, 3, "C''"}}};
// The numbers of 1, the segment's end on the axis, and the name of its angle.
const TwoViewNames NumbersOfOne = {{One, 5, 3, "1'"}, {One, 5, 3, "1''"}};
const TableLabel AngleNameInFront[] = {{One, 28, -20, "a"}};
void Names(std::span<const TwoViewNames> names) {
    SelectTextColour(BlackText);
    for (const TwoViewNames& n : names) {
        plan.Labels(NameHeight, Times, Italic, {n.inPlan});
        front.Labels(NameHeight, Times, Italic, {n.inFront});
    }
}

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
    front.Line(ThickPen(DarkBlue), HStart, HEnd);
    plan.Line(ThickPen(DarkBlue), HStart, HEnd);
    front.Line(ThickPen(Red), A, B);
    plan.Line(ThickPen(Red), A, B);
    plan.Line(ThickPen(Red), A, C);
    front.Line(ThickPen(Red), A, C);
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
    Construct();
    front.Line(ThickPen(DarkBlue), HStart, HEnd);
    plan.Line(ThickPen(DarkBlue), HStart, HEnd);
    TwoViewLink(EmeraldPen, plan, front, A);
    front.Dot(A, DarkBlue);
    plan.Dots({A});
    Names(GivenNames);
    Text5_30Page1();
}

void SegmentAt30Degrees() {
    front.Line(ThickPen(Teal), A, One);
    plan.Line(ThickPen(Teal), A, One);
    Select(ThinPen(Black));
    front.Arc(ThinPen(Black), front.Stored(One), AngleMarkRadius, 0, SlopeOfSegment(), FirstToFirst);
    front.Dot(A, DarkBlue);
    plan.Dots({A});
    TwoViewLink(EmeraldPen, plan, front, One);
    plan.Dots(ThinPen(Teal), ColorBrush(White), {One});
    front.Dots({One});
    plan.Labels(DigitHeight, Times, Regular, {NumbersOfOne.inPlan});
    front.Labels(DigitHeight, Times, Regular, {NumbersOfOne.inFront});
    front.Labels(AngleHeight, Symbol, Regular, AngleNameInFront);
    Text5_30Page2();
}

void ConeBaseMeetsH() {
    Select(ThickPen(Purple));
    plan.Arc(plan.Stored(A), BaseRadius(), 0, plan.Slope(A, ArcEnd), SecondToFirst);
    front.Dots(ThinPen(Teal), ColorBrush(White), {One});
    plan.Dots({One});
    plan.Dots(ThinPen(Red), ColorBrush(White), {B, C});
    plan.Labels(NameHeight, Times, Italic, {SolutionNames[0].inPlan, SolutionNames[1].inPlan});
}

void SolutionsInPlan() {
    plan.Line(ThickPen(Red), A, B);
    plan.Line(ThickPen(Red), A, C);
    plan.Dots(ThinPen(Red), ColorBrush(White), {B, C});
    plan.Dot(A, DarkBlue);
}

void FrontOfB() {
    TwoViewLink(EmeraldPen, plan, front, B);
    plan.Dots(ThinPen(Red), ColorBrush(White), {B});
    front.Dots({B});
    front.Labels(NameHeight, Times, Italic, {SolutionNames[0].inFront});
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
    front.Labels(NameHeight, Times, Italic, {SolutionNames[1].inFront});
}

void SolutionACInFront() {
    front.Line(ThickPen(Red), A, C);
    front.Dots(ThinPen(Red), ColorBrush(White), {C});
    front.Dot(A, DarkBlue);
}

void BothSolutions() {
    ClearUpToPage(P[HEnd].x + PageClearPastH, 0);
    DrawFinalPicture();
    Names(GivenNames);
    Names(SolutionNames);
}

const StepRoutine Steps[] = {Given,    SegmentAt30Degrees, ConeBaseMeetsH, SolutionsInPlan, FrontOfB, SolutionABInFront,
                             FrontOfC, SolutionACInFront,  BothSolutions};

}  // namespace

void Illustration5_30() { RunStep(Steps); }

double lines_inclined_at_thirty_degrees::OneX() { return P[One].x; }
