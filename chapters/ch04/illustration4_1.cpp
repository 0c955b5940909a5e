// Illustration 4.1: the right-triangle method.  From the two projections of
// a segment AB its true length |AB| and its inclinations to the projection
// planes: a coordinate difference of the ends is laid off as a second leg
// perpendicular to the other projection, the hypotenuse is |AB|.
// Case 1 (steps 0-6): |AB| and beta on the frontal projection with the depth
// difference, then |AB| and alpha on the horizontal one with the height
// difference.  Case 2 (steps 7-10): a second segment, |AB| on the frontal
// projection.  Case 3 (steps 11-16): a segment crossing the frontal plane at
// L; the height difference is the sum of the two heights.
#include <algorithm>

#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

constexpr COLORREF PlumText = 6566555;  // (155, 50, 100)

// The drawing is in design units, its points the construction's own.
const View d(DesignUnits);

// The construction's points in space, (x, z) in the frontal and (x, y) in
// the horizontal projection: the segment's ends A and B, the point L where
// it passes through the frontal plane, the free end of the depth leg set off
// square to A''B'' at B'' and of the height leg square to A'B' at A'.
namespace Segment {
enum : int { A, B, L, DepthLegEnd, HeightLegEnd, PointCount };
PointTable<PointCount> P;
}  // namespace Segment
const View plan(DesignUnits, Segment::P, Projection::Plan), front(DesignUnits, Segment::P, Projection::Front);
using namespace Segment;

double AxisY;           // the projection axis
double MeasureX;        // the measuring line x_m
double SlopeF, SlopeH;  // slopes of A''B'' and A'B'

// The point at x whose front stands `above` the axis and its plan `below` it.
Pt3 AxisPoint(double x, double above, double below) { return {x, AxisY + below, AxisY - above}; }

constexpr double CornerSide = 13, CornerDotRadius = 2;

// Both projections of AB and their marks.
void BothProjections() {
    Select(ThickPen(Violet));
    front.Line(A, B);
    plan.Line(A, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots({A, B});
}

// Axis, both projections of AB and their marks.
void GivenSegment() {
    d.ProjectionAxis(AxisY, 400);
    BothProjections();
}

// The difference of the depths of A and B at MeasureX: the plans' links to
// it (ThinPen(DarkGreen)) and the leg between them (ThickPen(Red)), the plans marked.
void DepthDifference() {
    Select(ThinPen(DarkGreen));
    d.Line(plan.Stored(A), {MeasureX, P[A].y});
    d.Line(plan.Stored(B), {MeasureX, P[B].y});
    d.Line(ThickPen(Red), {MeasureX, P[A].y}, {MeasureX, P[B].y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
}

void ClearLeft400() { WhiteToBottomEdge(0, 0, 400); }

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

// Step 0 page: the method, the theorem of Pythagoras and the three rules.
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
    {500, 500, 200, BlackText, {{RunFont::Body, 0, "|AB|"}, {Square, 1, "2", -5},
                                OwnX(562, RunFont::Body, 5, "= |A'B'|"), {Square, 1, "2", -5},
                                {RunFont::Body, 10, "+ ("}, Delta, {RunFont::Body, 1, "z)"}, {Square, 1, "2", -5},
                                {RunFont::Body, 1, ","}}},
    {500, 500, 230, BlackText, {{RunFont::Body, 0, "|AB|"}, {Square, 1, "2", -5},
                                OwnX(562, RunFont::Body, 5, "= |A''B''|"), {Square, 1, "2", -5},
                                {RunFont::Body, 10, "+ ("}, Delta, {RunFont::Body, 1, "y)"}, {Square, 1, "2", -5},
                                {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page1 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1Formulas};
MORLIN_PAGE("4.1", Page1);

const PageDescription Page2 = {.height = TwoLevelHeight(21, 20),
                               .colour = PlumText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.1", Page2);

}  // namespace

void Text4_1Page1() { PrintPage(Page1); }

void Text4_1Page2() { PrintPage(Page2); }

namespace {

// ------------------------------------------------------------- case 1
void Given() {
    SetCaption("   4.1  Способ  прямоугольного  треугольника");
    AxisY = 280;
    MeasureX = 390;
    P[A] = AxisPoint(120, 30, 75);
    P[B] = AxisPoint(290, 130, 230);
    d.ProjectionAxis(AxisY, 400);
    d.Line({MeasureX, AxisY - 260}, {MeasureX, AxisY + 260});
    BothProjections();
    SelectTextColour(BlackText);
    d.Labels(21, Times, Regular, {{{12, 255}, 0, 0, "X"}});
    plan.Labels(21, Times, Italic, {{A, -5, -23, "A'"}, {B, 5, 5, "B'"}});
    front.Labels(21, Times, Italic, {{A, -17, 3, "A''"}, {B, 5, -23, "B''"}});
    Text4_1Page1();
}

void DepthDifferenceOnPlan() {
    DepthDifference();
    d.DeltaLabel(Pt{MeasureX - 36, P[B].y - 75}, "y");
}

void DepthLeg() {
    SlopeF = front.Slope(A, B);
    front.Set(DepthLegEnd, front.Stored(B) - SlopeVector(-1 / SlopeF, P[B].y - P[A].y));
    front.Line(ThickPen(Red), B, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    LegCorner(front.Stored(B), SlopeF, -1, -1);
    d.DeltaLabel(Midpoint(front.Stored(B), front.Stored(DepthLegEnd)) + Pt{14, -12}, "y");
}

void TrueLengthAndBeta() {
    const double trueLengthSlope = front.Slope(A, DepthLegEnd);
    front.Line(ThickPen(Teal), A, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    TrueLength(front.Stored(A), front.Stored(DepthLegEnd), -55, -5);
    Select(ThinPen(Black));
    d.CircleArc(front.Stored(A), 25, SlopeF, trueLengthSlope, FirstToFirst);
    front.Labels(21, Symbol, Italic, {{A, 18, -43, "b"}});
    AngleFormula("b =", 21, 40, "2");
}

void HeightDifferenceOnFrontal() {
    Select(ThinPen(DarkGreen));
    d.Line(front.Stored(A), {MeasureX, P[A].z});
    d.Line(front.Stored(B), {MeasureX, P[B].z});
    d.Line(ThickPen(Magenta), {MeasureX, P[A].z}, {MeasureX, P[B].z});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    d.DeltaLabel(Pt{MeasureX - 36, P[B].z + 50}, "z", 22);
}

void HeightLeg() {
    SlopeH = plan.Slope(A, B);
    plan.Set(HeightLegEnd, plan.Stored(A) - SlopeVector(-1 / SlopeH, P[A].z - P[B].z));
    plan.Line(ThickPen(Magenta), A, HeightLegEnd);
    LegCorner(plan.Stored(A), SlopeH, -1, 1);
    d.DeltaLabel(Midpoint(plan.Stored(A), plan.Stored(HeightLegEnd)) + Pt{-26, -12}, "z", 22);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
}

void TrueLengthAndAlpha() {
    const double trueLengthSlope = plan.Slope(B, HeightLegEnd);
    plan.Line(ThickPen(Teal), B, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Select(ThinPen(Black));
    d.CircleArc(plan.Stored(B), 30, SlopeH, trueLengthSlope, SecondToSecond);
    TrueLength(plan.Stored(HeightLegEnd), plan.Stored(B), -45, 5);
    plan.Labels(22, Symbol, Italic, {{B, -45, -35, "a"}});
    AngleFormula("a =", 22, 520, "1");
}

void SecondSegment() {
    P[A] = {100, P[A].y, AxisY - 150};
    P[B] = {260, P[B].y, AxisY - 50};
    ClearLeft400();
    GivenSegment();
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{A, -5, -23, "A'"}, {B, 10, -5, "B'"}});
    front.Labels(21, Times, Italic, {{A, -5, -23, "A''"}, {B, 10, -5, "B''"}});
}

void SecondDepthDifference() {
    MeasureX = 70;
    DepthDifference();
    d.DeltaLabel(Pt{MeasureX + 9, P[B].y - 75}, "y");
}

void SecondDepthLeg() {
    SlopeF = front.Slope(A, B);
    front.Set(DepthLegEnd, front.Stored(B) + SlopeVector(-1 / SlopeF, P[B].y - P[A].y));
    front.Line(ThickPen(Red), B, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    LegCorner(front.Stored(B), SlopeF, 1, -1, 1, 1, 0);
    d.DeltaLabel(Midpoint(front.Stored(B), front.Stored(DepthLegEnd)) + Pt{14, 0}, "y");
}

void SecondTrueLength() {
    front.Line(ThickPen(Teal), A, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    TrueLength(front.Stored(A), front.Stored(DepthLegEnd), -35, -25);
}

// ------------------------------------------------------------- case 3
void SegmentThroughTheFrontalPlane() {
    P[A] = AxisPoint(80, 130, 150);
    P[B] = AxisPoint(260, -50, -170);
    ClearLeft400();
    GivenSegment();
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{A, -12, 5, "A'"}, {B, 5, -22, "B'"}});
    front.Labels(21, Times, Italic, {{A, -5, -23, "A''"}, {B, -5, 5, "B''"}});
}

void PartsOnEitherSideOfL() {
    SlopeF = front.Slope(A, B);
    SlopeH = plan.Slope(A, B);
    P[L].x = P[A].x + (AxisY - P[A].y) / SlopeH;
    P[L].y = AxisY;
    P[L].z = P[A].z + (P[L].x - P[A].x) * SlopeF;
    TwoViewLink(ThinPen(Green), plan, front, L);
    Select(ThickPen(White));
    front.Line(A, B);
    plan.Line(A, B);
    Select(ThickPen(Violet));
    front.Line(A, L);
    plan.Line(A, L);
    Select(DashedPen(Blue));
    front.Line(B, L);
    plan.Line(B, L);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, L});
    plan.Dots({A, B, L});
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{L, -2, 5, "L'"}});
    front.Labels(21, Times, Italic, {{L, -2, -25, "L''"}});
    Text4_1Page2();
}

void LinkOfLGoes() {
    TwoViewLink(ThickPen(White), plan, front, L);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots({L});
}

void SumOfTheHeights() {
    MeasureX = P[B].x + 30;
    Select(ThinPen(DarkGreen));
    d.Line(front.Stored(A), {MeasureX, P[A].z});
    d.Line(front.Stored(B), {MeasureX, P[B].z});
    d.Line(ThickPen(Red), {MeasureX, P[A].z}, {MeasureX, P[B].z});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    SelectTextColour(BlackText);
    d.DeltaLabel(Pt{MeasureX + 9, P[B].z - 95}, "z");
}

void HeightSumLeg() {
    plan.Set(HeightLegEnd, plan.Stored(A) + SlopeVector(-1 / SlopeH, P[B].z - P[A].z));
    plan.Line(ThickPen(Red), A, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    LegCorner(plan.Stored(A), SlopeH, 1, 1, 1, 1, 0);
    d.DeltaLabel(Midpoint(plan.Stored(A), plan.Stored(HeightLegEnd)) + Pt{4, -5}, "z");
}

void ThirdTrueLengthAndAlpha() {
    const double trueLengthSlope = plan.Slope(B, HeightLegEnd);
    plan.Line(ThickPen(Teal), B, HeightLegEnd);
    Select(ThinPen(Black));
    d.CircleArc(plan.Stored(B), 70, SlopeH, trueLengthSlope, SecondToSecond);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    TrueLength(plan.Stored(B), plan.Stored(HeightLegEnd), 5, 75);
    plan.Labels(22, Symbol, Italic, {{B, -30, 65, "a"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, DepthDifferenceOnPlan, DepthLeg, TrueLengthAndBeta, HeightDifferenceOnFrontal, HeightLeg, TrueLengthAndAlpha, SecondSegment, SecondDepthDifference, SecondDepthLeg, SecondTrueLength,
                              SegmentThroughTheFrontalPlane, PartsOnEitherSideOfL, LinkOfLGoes, SumOfTheHeights, HeightSumLeg, ThirdTrueLengthAndAlpha};
// clang-format on

}  // namespace

void Illustration4_1() { RunStep(Steps); }
