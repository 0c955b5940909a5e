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

// A point of the two-view drawing: its x, the y of its frontal projection
// (P'') and the y of its horizontal projection (P').
struct ViewPoint {
    double x, frontY, planY;
};
Pt Front(ViewPoint p) { return {p.x, p.frontY}; }
Pt Plan(ViewPoint p) { return {p.x, p.planY}; }

double AxisY;  // the projection axis
ViewPoint A, B, L;
double MeasureX;        // the measuring line x_m
double SlopeF, SlopeH;  // slopes of A''B'' and A'B'
// The free ends of the right triangles' legs: the depth difference set off
// square to A''B'' at B'', the height difference square to A'B' at A'.
Pt DepthLegEndFront, HeightLegEndPlan;

ViewPoint AxisPoint(double x, double above, double below) { return {x, AxisY - above, AxisY + below}; }

constexpr double CornerSide = 13, CornerDotRadius = 2;

// Both projections of AB and their marks.
void Segment() {
    Select(ThickPen(Violet));
    d.Line(Front(A), Front(B));
    d.Line(Plan(A), Plan(B));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Front(A), Plan(A), Front(B), Plan(B)});
}

// Axis, both projections of AB and their marks.
void GivenSegment() {
    d.ProjectionAxis(AxisY, 400);
    Segment();
}

// The difference of the depths of A and B at MeasureX: the plans' links to
// it (ThinPen(DarkGreen)) and the leg between them (ThickPen(Red)), the plans marked.
void DepthDifference() {
    Select(ThinPen(DarkGreen));
    d.Line(Plan(A), {MeasureX, A.planY});
    d.Line(Plan(B), {MeasureX, B.planY});
    d.Line(ThickPen(Red), {MeasureX, A.planY}, {MeasureX, B.planY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Plan(A), Plan(B)});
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

// The formula of an angle with a projection plane: letter = angle(AB, Pi_n).
void AngleFormula(const char* letter, double letterH, double y, const char* index) {
    // The Symbol face shows the byte 0xD0, the letter Р, as the angle sign.
    const char* angle = "Р";
    // clang-format off
    const FontLabel pieces[] = {
        {{50, y}, Symbol, Italic, letterH, letter},
        {{78, y}, Symbol, Regular, 24, angle},
        {{96, y + 2}, Times, Regular, 21, "("},
        {{103, y}, Symbol, Italic, 21, "AB,"},
        {{136, y - 2}, Symbol, Regular, 24, "P"},
        {{154, y + 9}, Times, Regular, 15, index},
        {{163, y}, Times, Regular, 21, ")"},
    };
    // clang-format on
    // The angle sign keeps a word space (5 units) from the ink of the "="
    // before it: where its own x is nearer, it and the pieces after it move
    // right as far as that.  Both inks are measured from the whole pixels
    // their pieces are written at.
    d.LabelsClearOfInk(pieces, 5);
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
    {430, 283, "ния  величины  |A B|:"},
    {430, 310, "1)  измеряем  разность  координат"},
    {450, 333, "концов  отрезка  на  одной  проекции;"},
    {430, 356, "2)  пристраиваем  её  катетом  под"},
    {450, 379, "прямым  углом  к  другой  проекции;"},
    {430, 402, "3)  гипотенуза  этого  треугольника"},
    {450, 425, "и есть  |A B|."},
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
constexpr SetRun Delta = SignRun(SignShape::Triangle, 3, 10, 15);
// clang-format off
const SetLine Page1Formulas[] = {
    {500, 500, 200, BlackText, {{RunFont::Body, 0, "|A B|"}, {Square, 1, "2", -5},
                                OwnX(562, RunFont::Body, 5, "= |A' B'|"), {Square, 1, "2", -5},
                                {RunFont::Body, 10, "+ ("}, Delta, {RunFont::Body, 3, "z)"}, {Square, 1, "2", -5},
                                {RunFont::Body, 1, ","}}},
    {500, 500, 230, BlackText, {{RunFont::Body, 0, "|A B|"}, {Square, 1, "2", -5},
                                OwnX(562, RunFont::Body, 5, "= |A'' B''|"), {Square, 1, "2", -5},
                                {RunFont::Body, 10, "+ ("}, Delta, {RunFont::Body, 3, "y)"}, {Square, 1, "2", -5},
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
    A = AxisPoint(120, 30, 75);
    B = AxisPoint(290, 130, 230);
    d.ProjectionAxis(AxisY, 400);
    d.Line({MeasureX, AxisY - 260}, {MeasureX, AxisY + 260});
    Segment();
    SelectTextColour(BlackText);
    d.Labels(21, Times, Regular, {{{12, 255}, 0, 0, "X"}});
    d.Labels(21, Times, Italic,
             {{Plan(A), -5, -23, "A'"}, {Plan(B), 5, 5, "B'"}, {Front(A), -17, 3, "A''"}, {Front(B), 5, -23, "B''"}});
    Text4_1Page1();
}

void DepthDifferenceOnPlan() {
    DepthDifference();
    d.DeltaLabel(Pt{MeasureX - 36, B.planY - 75}, "y");
}

void DepthLeg() {
    SlopeF = Slope(Front(A), Front(B));
    DepthLegEndFront = Front(B) - SlopeVector(-1 / SlopeF, B.planY - A.planY);
    d.Line(ThickPen(Red), Front(B), DepthLegEndFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Front(B)});
    LegCorner(Front(B), SlopeF, -1, -1);
    d.DeltaLabel(Midpoint(Front(B), DepthLegEndFront) + Pt{14, -12}, "y");
}

void TrueLengthAndBeta() {
    const double trueLengthSlope = Slope(Front(A), DepthLegEndFront);
    d.Line(ThickPen(Teal), Front(A), DepthLegEndFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Front(A)});
    TrueLength(Front(A), DepthLegEndFront, -55, -5);
    Select(ThinPen(Black));
    d.CircleArc(Front(A), 25, SlopeF, trueLengthSlope, FirstToFirst);
    d.Labels(21, Symbol, Italic, {{Front(A), 18, -43, "b"}});
    AngleFormula("b =", 21, 40, "2");
}

void HeightDifferenceOnFrontal() {
    Select(ThinPen(DarkGreen));
    d.Line(Front(A), {MeasureX, A.frontY});
    d.Line(Front(B), {MeasureX, B.frontY});
    d.Line(ThickPen(Magenta), {MeasureX, A.frontY}, {MeasureX, B.frontY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Front(A), Front(B)});
    d.DeltaLabel(Pt{MeasureX - 36, B.frontY + 50}, "z", 22);
}

void HeightLeg() {
    SlopeH = Slope(Plan(A), Plan(B));
    HeightLegEndPlan = Plan(A) - SlopeVector(-1 / SlopeH, A.frontY - B.frontY);
    d.Line(ThickPen(Magenta), Plan(A), HeightLegEndPlan);
    LegCorner(Plan(A), SlopeH, -1, 1);
    d.DeltaLabel(Midpoint(Plan(A), HeightLegEndPlan) + Pt{-26, -12}, "z", 22);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Plan(A)});
}

void TrueLengthAndAlpha() {
    const double trueLengthSlope = Slope(Plan(B), HeightLegEndPlan);
    d.Line(ThickPen(Teal), Plan(B), HeightLegEndPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Plan(B)});
    Select(ThinPen(Black));
    d.CircleArc(Plan(B), 30, SlopeH, trueLengthSlope, SecondToSecond);
    TrueLength(HeightLegEndPlan, Plan(B), -45, 5);
    d.Labels(22, Symbol, Italic, {{Plan(B), -45, -35, "a"}});
    AngleFormula("a =", 22, 520, "1");
}

void SecondSegment() {
    A = {100, AxisY - 150, A.planY};
    B = {260, AxisY - 50, B.planY};
    ClearLeft400();
    GivenSegment();
    SelectTextColour(BlackText);
    d.Labels(
        21, Times, Italic,
        {{Plan(A), -5, -23, "A'"}, {Plan(B), 10, -5, "B'"}, {Front(A), -5, -23, "A''"}, {Front(B), 10, -5, "B''"}});
}

void SecondDepthDifference() {
    MeasureX = 70;
    DepthDifference();
    d.DeltaLabel(Pt{MeasureX + 9, B.planY - 75}, "y");
}

void SecondDepthLeg() {
    SlopeF = Slope(Front(A), Front(B));
    DepthLegEndFront = Front(B) + SlopeVector(-1 / SlopeF, B.planY - A.planY);
    d.Line(ThickPen(Red), Front(B), DepthLegEndFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Front(B)});
    LegCorner(Front(B), SlopeF, 1, -1, 1, 1, 0);
    d.DeltaLabel(Midpoint(Front(B), DepthLegEndFront) + Pt{14, 0}, "y");
}

void SecondTrueLength() {
    d.Line(ThickPen(Teal), Front(A), DepthLegEndFront);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Front(A)});
    TrueLength(Front(A), DepthLegEndFront, -35, -25);
}

// ------------------------------------------------------------- case 3
void SegmentThroughTheFrontalPlane() {
    A = AxisPoint(80, 130, 150);
    B = AxisPoint(260, -50, -170);
    ClearLeft400();
    GivenSegment();
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic,
             {{Plan(A), -12, 5, "A'"}, {Plan(B), 5, -22, "B'"}, {Front(A), -5, -23, "A''"}, {Front(B), -5, 5, "B''"}});
}

void PartsOnEitherSideOfL() {
    SlopeF = Slope(Front(A), Front(B));
    SlopeH = Slope(Plan(A), Plan(B));
    L.x = A.x + (AxisY - A.planY) / SlopeH;
    L.planY = AxisY;
    L.frontY = A.frontY + (L.x - A.x) * SlopeF;
    d.Line(ThinPen(Green), Plan(L), Front(L));
    Select(ThickPen(White));
    d.Line(Front(A), Front(B));
    d.Line(Plan(A), Plan(B));
    Select(ThickPen(Violet));
    d.Line(Front(A), Front(L));
    d.Line(Plan(A), Plan(L));
    Select(DashedPen(Blue));
    d.Line(Front(B), Front(L));
    d.Line(Plan(B), Plan(L));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Front(A), Plan(A), Front(B), Plan(B), Front(L), Plan(L)});
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{Plan(L), -2, 5, "L'"}, {Front(L), -2, -25, "L''"}});
    Text4_1Page2();
}

void LinkOfLGoes() {
    d.Line(ThickPen(White), Plan(L), Front(L));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Front(L), Plan(L)});
}

void SumOfTheHeights() {
    MeasureX = B.x + 30;
    Select(ThinPen(DarkGreen));
    d.Line(Front(A), {MeasureX, A.frontY});
    d.Line(Front(B), {MeasureX, B.frontY});
    d.Line(ThickPen(Red), {MeasureX, A.frontY}, {MeasureX, B.frontY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Front(A), Front(B)});
    SelectTextColour(BlackText);
    d.DeltaLabel(Pt{MeasureX + 9, B.frontY - 95}, "z");
}

void HeightSumLeg() {
    HeightLegEndPlan = Plan(A) + SlopeVector(-1 / SlopeH, B.frontY - A.frontY);
    d.Line(ThickPen(Red), Plan(A), HeightLegEndPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Plan(A)});
    LegCorner(Plan(A), SlopeH, 1, 1, 1, 1, 0);
    d.DeltaLabel(Midpoint(Plan(A), HeightLegEndPlan) + Pt{4, -5}, "z");
}

void ThirdTrueLengthAndAlpha() {
    const double trueLengthSlope = Slope(Plan(B), HeightLegEndPlan);
    d.Line(ThickPen(Teal), Plan(B), HeightLegEndPlan);
    Select(ThinPen(Black));
    d.CircleArc(Plan(B), 70, SlopeH, trueLengthSlope, SecondToSecond);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Plan(B)});
    TrueLength(Plan(B), HeightLegEndPlan, 5, 75);
    d.Labels(22, Symbol, Italic, {{Plan(B), -30, 65, "a"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, DepthDifferenceOnPlan, DepthLeg, TrueLengthAndBeta, HeightDifferenceOnFrontal, HeightLeg, TrueLengthAndAlpha, SecondSegment, SecondDepthDifference, SecondDepthLeg, SecondTrueLength,
                              SegmentThroughTheFrontalPlane, PartsOnEitherSideOfL, LinkOfLGoes, SumOfTheHeights, HeightSumLeg, ThirdTrueLengthAndAlpha};
// clang-format on

}  // namespace

void Illustration4_1() { RunStep(Steps); }
