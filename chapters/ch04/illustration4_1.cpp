// Illustration 4.1: the right-triangle method.  From the two projections of
// a segment AB its true length |AB| and its inclinations to the projection
// planes: a coordinate difference of the ends is laid off as a second leg
// perpendicular to the other projection, the hypotenuse is |AB|.
// The first case finds |AB| and beta on the frontal projection with the
// depth difference, then |AB| and alpha on the horizontal one with the
// height difference.  The second case is a second segment, |AB| on the
// frontal projection.  The third is a segment crossing the frontal plane at
// L; the height difference is the sum of the two heights.
#include <algorithm>

#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The drawing is in design units, its points the construction's own.
const View d(DesignUnits);

// ------------------------------------------------------------------ givens
// The projection axis and the drawing's right edge, where the axis ends and
// up to which a new case clears the drawing.  Each segment's ends by their
// x, their height above and their depth below the axis; the measuring line
// x_m of each case, the third's a fixed step right of B.
constexpr double AxisY = 280, DrawingRight = 400;
struct AxisGiven {
    double x, above, below;
};
constexpr AxisGiven FirstA = {120, 30, 75}, FirstB = {290, 130, 230};
constexpr double FirstMeasureX = 390;
constexpr AxisGiven SecondA = {100, 150, 75}, SecondB = {260, 50, 230};
constexpr double SecondMeasureX = 70;
constexpr AxisGiven CrossingA = {80, 130, 150}, CrossingB = {260, -50, -170};
constexpr double SumLineRightOfB = 30;

// Each case's points in space, a table of its own, (x, z) in the frontal and
// (x, y) in the horizontal projection: the segment's ends A and B, the point
// L where the third passes through the frontal plane, the free end of the
// depth leg set off square to A''B'' at B'' and of the height leg square to
// A'B' at A'.
enum : int { A, B, L, DepthLegEnd, HeightLegEnd, PointCount };

// The point whose front stands `above` the axis and its plan `below` it.
Pt3 AxisPoint(AxisGiven g) { return {g.x, AxisY + g.below, AxisY - g.above}; }

namespace FirstSegment {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace FirstSegment
namespace SecondSegment {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace SecondSegment
namespace CrossingSegment {
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
double MeasureX() { return P[B].x + SumLineRightOfB; }
}  // namespace CrossingSegment

// -------------------------------------------------------------- construction
// The legs: each is a coordinate difference of the ends, laid off square to
// the other projection, on the side the drawing shows it.  L is where the
// third segment's plan meets the axis, its front on A''B''.
void Construct() {
    {
        using namespace FirstSegment;
        P[A] = AxisPoint(FirstA);
        P[B] = AxisPoint(FirstB);
        front.Set(DepthLegEnd, front.Stored(B) - SlopeVector(-1 / front.Slope(A, B), P[B].y - P[A].y));
        plan.Set(HeightLegEnd, plan.Stored(A) - SlopeVector(-1 / plan.Slope(A, B), P[A].z - P[B].z));
    }
    {
        using namespace SecondSegment;
        P[A] = AxisPoint(SecondA);
        P[B] = AxisPoint(SecondB);
        front.Set(DepthLegEnd, front.Stored(B) + SlopeVector(-1 / front.Slope(A, B), P[B].y - P[A].y));
    }
    {
        using namespace CrossingSegment;
        P[A] = AxisPoint(CrossingA);
        P[B] = AxisPoint(CrossingB);
        const double slopeF = front.Slope(A, B), slopeH = plan.Slope(A, B);
        plan.Set(L, PointAtY(plan.Stored(A), slopeH, AxisY));
        front.PointAtX(L, A, slopeF, P[L].x);
        plan.Set(HeightLegEnd, plan.Stored(A) + SlopeVector(-1 / slopeH, P[B].z - P[A].z));
    }
}

// The pens by their roles: the projections of AB, the links to the
// measuring line, the hypotenuse |AB|, the rims of the points, and the
// thick white pen that wipes a projection or a link off the drawing.
constexpr Pen ProjectionPen = ThickPen(Violet), MeasureLinkPen = ThinPen(DarkGreen), TrueLengthPen = ThickPen(Teal),
              PointPen = ThinPen(DarkBlue), ErasingPen = ThickPen(White);

constexpr double CornerSide = 13, CornerDotRadius = 2;
// The measuring line of the first case runs this far above and below the axis.
constexpr double MeasureLineReach = 260;

// ------------------------------------------------------------------- steps
// Both projections of a case's AB and their marks.
void BothProjections(const View& plan, const View& front) {
    front.Line(ProjectionPen, A, B);
    plan.Line(ProjectionPen, A, B);
    front.Dots(PointPen, ColorBrush(White), {A, B});
    plan.Dots({A, B});
}

// A new case: the drawing cleared up to its right edge, the axis and both
// projections of AB.
void NewCase(const View& plan, const View& front) {
    WhiteToBottomEdge(0, 0, DrawingRight);
    d.ProjectionAxis(AxisY, DrawingRight);
    BothProjections(plan, front);
}

// A coordinate difference of A and B measured on one projection at x_m: the
// links to it from the view's A and B (MeasureLinkPen), the leg between
// them in `leg`, the two points marked again.
void DifferenceAt(const View& v, double measureX, Pen leg) {
    const Pt a = v.Stored(A), b = v.Stored(B);
    d.Line(MeasureLinkPen, a, {measureX, a.y});
    d.Line(MeasureLinkPen, b, {measureX, b.y});
    d.Line(leg, {measureX, a.y}, {measureX, b.y});
    v.Dots(PointPen, ColorBrush(White), {A, B});
}

// "|AB|" in the black italic of the point names, about the middle of the
// hypotenuse from p to q.
void TrueLength(Pt p, Pt q, double dx, double dy) {
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{Midpoint(p, q), dx, dy, "|AB|"}});
}

// The sign of the right angle at v between the leg (along the normal) and
// the projection.
void LegCorner(Pt v, double slope, int su, int sw, double lift = 0, double dotDx = 1, double dotDy = 1) {
    d.RightAngleSign(SignAlongSlopes{v, -1 / slope, slope, su, sw, CornerSide, lift, dotDx, dotDy}, CornerDotRadius);
}

// The formula of an angle with a projection plane, letter = ∠(AB, Π_n), as
// one label of runs: the angle sign a word space after the "=", the
// brackets touching what they enclose, Π a word space after the comma and its
// index a unit after it.  The Symbol face shows the byte 0xD0, the letter
// Р, as the angle sign.
void AngleFormula(const char* letter, double letterH, double y, const char* index) {
    const SetFont bracket = LabelRunFont(21, Times, Regular);
    d.SetLabelAbout(Pt{50, y}, 0, 0,
                    {{LabelRunFont(letterH, Symbol, Italic), 0, letter},
                     {LabelRunFont(24, Symbol, Regular), 5, "Р"},
                     {bracket, 1, "(", 1},
                     {LabelRunFont(21, Symbol, Italic), 1, "AB,"},
                     {LabelRunFont(24, Symbol, Regular), 5, "P", -2},
                     {LabelRunFont(15, Times, Regular), 1, index, 9},
                     {bracket, 1, ")", 1}});
}

// The first page, shown when the item opens: the method, the theorem of
// Pythagoras and the three rules.
const TextLine Page1Lines[] = {
    {470, 30, "Способ  прямоугольного  треугольника"},
    {430, 53, "позволяет  по  двум  проекциям  отрезка"},
    {430, 76, "найти  его  натуральную  величину  и"},
    {430, 99, "углы  наклона  к  плоскостям  проекций."},
    {470, 122, "Проекция  отрезка  меньше  самого  от-"},
    {430, 145, "резка.  Так,  например,  из  теоремы"},
    {430, 168, "Пифагора  следует:"},
    {470, 260, "Отсюда  графический способ  нахожде-"},
    {430, 283, "ния  величины  |AB|:"},
    {430, 310, "1)  измеряем  разность  координат"},
    {450, 333, "концов  отрезка  на  одной  проекции;"},
    {430, 356, "2)  пристраиваем  её  катетом  под"},
    {450, 379, "прямым  углом  к  другой  проекции;"},
    {430, 402, "3)  гипотенуза  этого  треугольника"},
    {450, 425, "и есть  |AB|."},
};

const TextLine Page2Lines[] = {
    {455, 460, "Видимость тех или иных  частей  измеря-"},
    {417, 483, "емого  отрезка  не  влияет  на  способ"},
    {417, 506, "прямоугольного  треугольника."},
};

// The two formulas |AB|² = |A'B'|² + (Δz)² and |AB|² = |A''B''|² + (Δy)²:
// the length, the projection at its own x, the delta's sign and its letter;
// each square one unit after the ink of its base, raised five units.
constexpr SetFont Square = SetFont(FixedHeight(16), Times, Regular);
constexpr SetRun Delta = SignRun(SignShape::Triangle, 1, 10, 15);
// clang-format off
const SetLine Page1Formulas[] = {
    {500, 200, BlackText, {{RunFont::Body, 0, "|AB|"}, {Square, 1, "2", -5},
                           OwnX(562, RunFont::Body, 5, "= |A'B'|"), {Square, 1, "2", -5},
                           {RunFont::Body, 10, "+ ("}, Delta, {RunFont::Body, 1, "z)"}, {Square, 1, "2", -5},
                           {RunFont::Body, 1, ","}}},
    {500, 230, BlackText, {{RunFont::Body, 0, "|AB|"}, {Square, 1, "2", -5},
                           OwnX(562, RunFont::Body, 5, "= |A''B''|"), {Square, 1, "2", -5},
                           {RunFont::Body, 10, "+ ("}, Delta, {RunFont::Body, 1, "y)"}, {Square, 1, "2", -5},
                           {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page1 = {.height = HeightAbove165(21, 20),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1Formulas};
MORLIN_PAGE("4.1", Page1);

const PageDescription Page2 = {.height = HeightAbove165(21, 20),
                               .colour = PlumText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.1", Page2);

}  // namespace

void Text4_1Page1() { PrintPage(Page1); }

void Text4_1Page2() { PrintPage(Page2); }

namespace {

// ------------------------------------------------------------- first case
namespace FirstSegment {
const LabelInView GivenNames[] = {{&plan, {A, -5, -23, "A'"}},
                                  {&plan, {B, 5, 5, "B'"}},
                                  {&front, {A, -17, 3, "A''"}},
                                  {&front, {B, 5, -23, "B''"}}};

void Given() {
    SetCaption("   4.1  Способ  прямоугольного  треугольника");
    Construct();
    d.ProjectionAxis(AxisY, DrawingRight);
    d.Line(ThinPen(Black), {FirstMeasureX, AxisY - MeasureLineReach}, {FirstMeasureX, AxisY + MeasureLineReach});
    BothProjections(plan, front);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Regular, {{{12, 255}, 0, 0, "X"}});
    LabelsInViews(21, Times, Italic, GivenNames);
    Text4_1Page1();
}

void DepthDifferenceOnPlan() {
    DifferenceAt(plan, FirstMeasureX, ThickPen(Red));
    d.DeltaLabel(Pt{FirstMeasureX - 36, P[B].y - 75}, "y");
}

void DepthLeg() {
    front.Line(ThickPen(Red), B, DepthLegEnd);
    front.Dots(PointPen, ColorBrush(White), {B});
    LegCorner(front.Stored(B), front.Slope(A, B), -1, -1);
    d.DeltaLabel(Midpoint(front.Stored(B), front.Stored(DepthLegEnd)) + Pt{14, -12}, "y");
}

const LabelInView TrueLengthAndBetaSigns[] = {{&front, {A, 18, -43, "b"}}};

void TrueLengthAndBeta() {
    front.Line(TrueLengthPen, A, DepthLegEnd);
    front.Dots(PointPen, ColorBrush(White), {A});
    TrueLength(front.Stored(A), front.Stored(DepthLegEnd), -55, -5);
    Select(ThinPen(Black));
    d.Arc(front.Stored(A), 25, front.Slope(A, B), front.Slope(A, DepthLegEnd), FirstToFirst);
    LabelsInViews(21, Symbol, Italic, TrueLengthAndBetaSigns);
    AngleFormula("b =", 21, 40, "2");
}

void HeightDifferenceOnFrontal() {
    DifferenceAt(front, FirstMeasureX, ThickPen(Magenta));
    d.DeltaLabel(Pt{FirstMeasureX - 36, P[B].z + 50}, "z", 22);
}

void HeightLeg() {
    plan.Line(ThickPen(Magenta), A, HeightLegEnd);
    LegCorner(plan.Stored(A), plan.Slope(A, B), -1, 1);
    d.DeltaLabel(Midpoint(plan.Stored(A), plan.Stored(HeightLegEnd)) + Pt{-26, -12}, "z", 22);
    plan.Dots(PointPen, ColorBrush(White), {A});
}

const LabelInView TrueLengthAndAlphaSigns[] = {{&plan, {B, -45, -35, "a"}}};

void TrueLengthAndAlpha() {
    plan.Line(TrueLengthPen, B, HeightLegEnd);
    plan.Dots(PointPen, ColorBrush(White), {B});
    Select(ThinPen(Black));
    d.Arc(plan.Stored(B), 30, plan.Slope(A, B), plan.Slope(B, HeightLegEnd), SecondToSecond);
    TrueLength(plan.Stored(HeightLegEnd), plan.Stored(B), -45, 5);
    LabelsInViews(22, Symbol, Italic, TrueLengthAndAlphaSigns);
    AngleFormula("a =", 22, 520, "1");
}
}  // namespace FirstSegment

// ------------------------------------------------------------ second case
namespace SecondSegment {
const LabelInView GivenNames[] = {{&plan, {A, -5, -23, "A'"}},
                                  {&plan, {B, 10, -5, "B'"}},
                                  {&front, {A, -5, -23, "A''"}},
                                  {&front, {B, 10, -5, "B''"}}};

void Given() {
    NewCase(plan, front);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
}

void DepthDifferenceOnPlan() {
    DifferenceAt(plan, SecondMeasureX, ThickPen(Red));
    d.DeltaLabel(Pt{SecondMeasureX + 9, P[B].y - 75}, "y");
}

void DepthLeg() {
    front.Line(ThickPen(Red), B, DepthLegEnd);
    front.Dots(PointPen, ColorBrush(White), {B});
    LegCorner(front.Stored(B), front.Slope(A, B), 1, -1, 1, 1, 0);
    d.DeltaLabel(Midpoint(front.Stored(B), front.Stored(DepthLegEnd)) + Pt{14, 0}, "y");
}

void TrueLengthOnFrontal() {
    front.Line(TrueLengthPen, A, DepthLegEnd);
    front.Dots(PointPen, ColorBrush(White), {A});
    TrueLength(front.Stored(A), front.Stored(DepthLegEnd), -35, -25);
}
}  // namespace SecondSegment

// ------------------------------------------------------------- third case
namespace CrossingSegment {
const LabelInView GivenNames[] = {{&plan, {A, -12, 5, "A'"}},
                                  {&plan, {B, 5, -22, "B'"}},
                                  {&front, {A, -5, -23, "A''"}},
                                  {&front, {B, -5, 5, "B''"}}};

void Given() {
    NewCase(plan, front);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
}

const LabelInView PartsOnEitherSideOfLNames[] = {{&plan, {L, -2, 5, "L'"}}, {&front, {L, -2, -25, "L''"}}};

// The part of AB behind the frontal plane, from L to B, turns dashed: AB is
// wiped in white and drawn again in its two parts.
void PartsOnEitherSideOfL() {
    TwoViewLink(ThinPen(Green), plan, front, L);
    front.Line(ErasingPen, A, B);
    plan.Line(ErasingPen, A, B);
    front.Line(ProjectionPen, A, L);
    plan.Line(ProjectionPen, A, L);
    front.Line(DashedPen(Blue), B, L);
    plan.Line(DashedPen(Blue), B, L);
    front.Dots(PointPen, ColorBrush(White), {A, B, L});
    plan.Dots({A, B, L});
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, PartsOnEitherSideOfLNames);
    Text4_1Page2();
}

void LinkOfLWiped() {
    TwoViewLink(ErasingPen, plan, front, L);
    front.Dots(PointPen, ColorBrush(White), {L});
    plan.Dots({L});
}

void SumOfTheHeights() {
    DifferenceAt(front, MeasureX(), ThickPen(Red));
    SelectTextColour(BlackText);
    d.DeltaLabel(Pt{MeasureX() + 9, P[B].z - 95}, "z");
}

void HeightSumLeg() {
    plan.Line(ThickPen(Red), A, HeightLegEnd);
    plan.Dots(PointPen, ColorBrush(White), {A});
    LegCorner(plan.Stored(A), plan.Slope(A, B), 1, 1, 1, 1, 0);
    d.DeltaLabel(Midpoint(plan.Stored(A), plan.Stored(HeightLegEnd)) + Pt{4, -5}, "z");
}

const LabelInView TrueLengthAndAlphaSigns[] = {{&plan, {B, -30, 65, "a"}}};

void TrueLengthAndAlpha() {
    plan.Line(TrueLengthPen, B, HeightLegEnd);
    Select(ThinPen(Black));
    d.Arc(plan.Stored(B), 70, plan.Slope(A, B), plan.Slope(B, HeightLegEnd), SecondToSecond);
    plan.Dots(PointPen, ColorBrush(White), {B});
    TrueLength(plan.Stored(B), plan.Stored(HeightLegEnd), 5, 75);
    LabelsInViews(22, Symbol, Italic, TrueLengthAndAlphaSigns);
}
}  // namespace CrossingSegment

// clang-format off
const StepRoutine Steps[] = {
    FirstSegment::Given, FirstSegment::DepthDifferenceOnPlan, FirstSegment::DepthLeg, FirstSegment::TrueLengthAndBeta,
    FirstSegment::HeightDifferenceOnFrontal, FirstSegment::HeightLeg, FirstSegment::TrueLengthAndAlpha,
    SecondSegment::Given, SecondSegment::DepthDifferenceOnPlan, SecondSegment::DepthLeg, SecondSegment::TrueLengthOnFrontal,
    CrossingSegment::Given, CrossingSegment::PartsOnEitherSideOfL, CrossingSegment::LinkOfLWiped,
    CrossingSegment::SumOfTheHeights, CrossingSegment::HeightSumLeg, CrossingSegment::TrueLengthAndAlpha};
// clang-format on

}  // namespace

void Illustration4_1() { RunStep(Steps); }
