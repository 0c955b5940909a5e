// 14.40: the line equally inclined to the lines a, b, c and equidistant
// from them.  Lines through K parallel to a, b, c are generators of a cone
// of revolution; equal segments KA = KB = KC (by right triangles) give the
// level plane ABC, whose circumcentre lies on the cone's axis k.  The line p
// parallel to k at equal distance from a, b, c is the axis of a cylinder
// tangent to them: p' is the centre of the circle tangent to a', b', c'.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equal_inclination {
PointTable<PointCount> Points;
}  // namespace equal_inclination
using namespace equal_inclination;

namespace {

const View plan(DesignUnits, Points, Projection::Plan);
const View front(DesignUnits, Points, Projection::Front);

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units per
// unit of the construction.
constexpr double GroundY = 215, LeftX = 80;
constexpr double Unit = 1.75;

// The given lines, each from its lower end to its upper end: b's ends in
// space; a's lower end from b's, its upper end by its run across and its
// rise, its plan perpendicular to b's; c's the same, its plan parallel to
// b's.  K, the apex of the cone, in space.
constexpr Pt3 GivenB0 = {LeftX, GroundY + 100 * Unit, GroundY};
constexpr Pt3 RunOfB = {100 * Unit, -50 * Unit, -109.75 * Unit};
constexpr Pt3 A0FromB0 = {70 * Unit, 70 * Unit, 0};
constexpr double RunOfA = -51 * Unit, RiseOfA = -110 * Unit;
constexpr Pt3 C0FromB0 = {110 * Unit, -10 * Unit, -10 * Unit};
constexpr double RunOfC = -70 * Unit, RiseOfC = -75 * Unit;
constexpr Pt3 GivenK = {LeftX + 75 * Unit, GroundY + 120 * Unit, GroundY - 105 * Unit};

// The lengths drawn of the generators through K (a1's plan has its own),
// the depth difference from K at which the right triangles are laid, and
// the equal segments KA, KB, KC laid off on the generators.
constexpr double GeneratorLength = 190, A1PlanLength = 140;
constexpr double DepthDifference = 45;
constexpr double SegmentK = 150;

// The y of the axis X, and its ends: its left end beyond b's lower end
// (nearer after the screen clears for the feet), its right end beyond c's.
constexpr double AxisXLevel = GroundY + 50;
constexpr double AxisXLeftOverhang = 50, AxisXLeftOverhangNear = 20, AxisXRightOverhang = 80;
// How far the green stubs run below the given lines' lower ends, and the
// length of the axes k and p in the front view.
constexpr double StubLength = 35, AxisLength = 200;

// The dimension line of the depth differences is upright: the figure draws
// its arrowheads at the slope 200 (a third of a degree off the plumb).
constexpr double DimensionArrowSlope = 200, DimensionArrowLength = 10;

// --------------------------------------------------- solvers of this plan
// The point `run` across from `from` whose plan lies on the line through
// from' of plan slope k, risen by `rise`.
Pt3 AlongPlanSlope(Pt3 from, double run, double rise, double k) {
    return FromProjection(PointAtX(ProjectionOf(from, Projection::Plan), k, from.x + run), Projection::Plan,
                          from.z + rise);
}

// Entry into := the foot in the frontal view of the perpendicular from
// entry from to the line through K of slope k.
void FrontFootOn(int into, int from, double k) {
    front.Set(into, Meet(front.Stored(from), -1 / k, front.Stored(K), k));
}

// The slopes of the given lines: b' and c' parallel in the plan, a'
// perpendicular to them; a'', b'' and c''.
double PlanSlopeOfLines() { return plan.Slope(LineB0, LineB1); }
double FrontSlopeOfA() { return front.Slope(LineA0, LineA1); }
double FrontSlopeOfB() { return front.Slope(LineB0, LineB1); }
double FrontSlopeOfC() { return front.Slope(LineC1, LineC0); }
// The radius of the circle tangent to a', b', c' about p'.
double TangentRadius() { return Distance(plan.Stored(MidBC), plan.Stored(OnBPlan)); }

// -------------------------------------------------------------- construction
// The given a, b, c; K and the generators a1, b1, c1 through it parallel to
// them; the points of the generators at the depth difference from K, the
// right triangles on them turned into the frontal plane, the equal segments
// KA, KB, KC on their hypotenuses and their feet A'', B'', C'' (the level
// plane ABC), then A', B', C' and the circumcentre of A'B'C' on the cone's
// axis k; the circle tangent to a', b', c' about p'.
void Construct() {
    Points[LineB0] = GivenB0;
    Points[LineB1] = GivenB0 + RunOfB;
    const double planSlope = PlanSlopeOfLines();
    Points[LineA0] = GivenB0 + A0FromB0;
    Points[LineA1] = AlongPlanSlope(Points[LineA0], RunOfA, RiseOfA, -1 / planSlope);
    Points[LineC0] = GivenB0 + C0FromB0;
    Points[LineC1] = AlongPlanSlope(Points[LineC0], RunOfC, RiseOfC, planSlope);
    const double frontSlopeA = FrontSlopeOfA(), frontSlopeB = FrontSlopeOfB(), frontSlopeC = FrontSlopeOfC();

    Points[K] = GivenK;
    const Pt kPlan = plan.Stored(K), kFront = front.Stored(K);
    front.PointAlong(B1End, K, frontSlopeB, GeneratorLength, SmallerX);
    front.PointAlong(A1FrontEnd, K, frontSlopeA, GeneratorLength, LargerX);
    front.PointAlong(C1End, K, frontSlopeC, GeneratorLength, LargerX);
    plan.Set(C1End, PointAtX(kPlan, planSlope, Points[C1End].x));
    plan.Set(B1End, PointAtX(kPlan, planSlope, Points[B1End].x));
    plan.Set(A1PlanEnd, PointAlong(kPlan, -1 / planSlope, A1PlanLength, LargerX));

    // The generators' points at the depth difference: c1's nearer the
    // axis X, b1's and a1's farther.
    plan.Set(OnC1, PointAtY(kPlan, planSlope, kPlan.y - DepthDifference));
    plan.Set(OnB1, PointAtY(kPlan, planSlope, kPlan.y + DepthDifference));
    plan.Set(OnA1, PointAtY(kPlan, -1 / planSlope, Points[OnB1].y));
    front.Set(OnC1, PointAtX(kFront, frontSlopeC, Points[OnC1].x));
    front.Set(OnA1, PointAtX(kFront, frontSlopeA, Points[OnA1].x));
    front.Set(OnB1, PointAtX(kFront, frontSlopeB, Points[OnB1].x));
    const double depthFar = Points[OnB1].y - kPlan.y, depthNear = kPlan.y - Points[OnC1].y;
    front.Set(TurnedA1, PointAlong(front.Stored(OnA1), -1 / frontSlopeA, depthFar, SmallerX));
    front.Set(TurnedC1, PointAlong(front.Stored(OnC1), -1 / frontSlopeC, depthNear, LargerX));
    front.Set(TurnedB1, PointAlong(front.Stored(OnB1), -1 / frontSlopeB, depthFar, SmallerX));
    front.PointAlong(SegmentA, K, front.Slope(K, TurnedA1), SegmentK, SmallerX);
    front.PointAlong(SegmentC, K, front.Slope(K, TurnedC1), SegmentK, LargerX);
    front.PointAlong(SegmentB, K, front.Slope(K, TurnedB1), SegmentK, SmallerX);
    FrontFootOn(A, SegmentA, frontSlopeA);
    FrontFootOn(C, SegmentC, frontSlopeC);
    FrontFootOn(B, SegmentB, frontSlopeB);
    plan.Set(A, PointAtX(kPlan, -1 / planSlope, Points[A].x));
    plan.Set(C, PointAtX(kPlan, planSlope, Points[C].x));
    plan.Set(B, PointAtX(kPlan, planSlope, Points[B].x));

    // The circumcentre of A'B'C', where the perpendicular bisectors of A'B'
    // and A'C' meet.
    const double planSlopeAB = plan.Slope(A, B), planSlopeAC = plan.Slope(A, C);
    plan.Set(MidAB, Midpoint(plan.Stored(A), plan.Stored(B)));
    plan.Set(MidAC, Midpoint(plan.Stored(A), plan.Stored(C)));
    plan.Meet(Circumcentre, MidAB, -1 / planSlopeAB, MidAC, -1 / planSlopeAC);

    // p', halfway between b' and c' on the perpendicular through a's lower
    // end, at the tangent radius from b'.
    plan.Meet(OnBPlan, LineB0, planSlope, LineA0, -1 / planSlope);
    plan.Meet(OnCPlan, LineC0, planSlope, LineA0, -1 / planSlope);
    plan.Set(MidBC, Midpoint(plan.Stored(OnBPlan), plan.Stored(OnCPlan)));
    plan.Set(P, PointAlong(plan.Stored(MidBC), planSlope, TangentRadius(), LargerX));
}

// clang-format off
const SetLine Page1[] = {
    {420, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Найти  прямую,  равнонаклонённую")}},
    {430, 30, BlackText, {{RunFont::Body, 0, "к  данным  прямым  "},
                          WithinBlanks(RunFont::Italic, "a,  b,  c", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  и  равноудалён-")}},
    {430, 50, BlackText, {{RunFont::Body, 0, "ную  от  них."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {440, 85, BlackText, {{RunFont::Body, 0, "Искомая  прямая  –  ось  конуса  вра-"}}},
    {415, 105, BlackText, {{RunFont::Body, 0, "щения  Ф,  образующие  которого  парал-"}}},
    {415, 125, BlackText, {{RunFont::Body, 0, "лельны  данным  прямым,  и  ось  цилиндра"}}},
    {415, 145, BlackText, {{RunFont::Body, 0, "вращения  "}, WithinBlanks(RunFont::Symbol, "Q", -2),
                           {RunFont::Body, 1, ",  касающегося  этих  прямых."}}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {440, 170, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "a"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Italic, " || a,  b"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Italic, " || b,  c"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Italic, " || c")}},
    {550, 195, BlackText, {{RunFont::Italic, 0, "K"}, WithinBlanks(RunFont::Symbol, " О ", -2),
                           WithinBlanks(RunFont::Italic, " a"), {RunFont::Index, 1, "1", 10},
                           {RunFont::Italic, 1, ",  b"}, {RunFont::Index, 1, "1", 10},
                           {RunFont::Italic, 1, ",  c"}, {RunFont::Index, 1, "1", 10}}},
    {440, 220, BlackText, {{RunFont::Body, 0, "2)  на  образующих  "}, WithinBlanks(RunFont::Italic, "a"),
                           {RunFont::Index, 1, "1", 10}, {RunFont::Italic, 1, ",  b"},
                           {RunFont::Index, 1, "1", 10}, {RunFont::Italic, 1, ",  c"},
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, "  конуса")}},
    {462, 240, BlackText, {{RunFont::Body, 0, "откладываем  отрезки  "},
                           WithinBlanks(RunFont::Italic, "|KA| = |KB| = |KC|")}},
    {462, 260, BlackText, {{RunFont::Body, 0, "(способ прямоугольного треугольника)"}}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {440, 285, BlackText, {{RunFont::Body, 0, "3)  Треугольник  "}, WithinBlanks(RunFont::Italic, "ABC"),
                           WithinBlanks(RunFont::Body, "  вписан  в  окруж-")}},
    {440, 305, BlackText, {{RunFont::Body, 0, "ность  –  параллель  конуса.  Так  как"}}},
    {440, 325, BlackText, {{RunFont::Body, 0, "плоскость  "}, WithinBlanks(RunFont::Italic, "ABC"),
                           WithinBlanks(RunFont::Body, "  –  горизонтальная,")}},
    {440, 345, BlackText, {{RunFont::Body, 0, "центр  параллели  находим  на  гори-"}}},
    {440, 365, BlackText, {{RunFont::Body, 0, "зонтальной  проекции  "}, WithinBlanks(RunFont::Italic, "A'B'C'"),
                           {RunFont::Body, 1, "."}}},
};
// clang-format on

// clang-format off
const SetLine Page5[] = {
    {440, 390, BlackText, {{RunFont::Body, 0, "4)  Ось  конуса  "}, WithinBlanks(RunFont::Italic, "k"),
                           WithinBlanks(RunFont::Body, "  –  горизонтально")}},
    {440, 410, BlackText, {{RunFont::Body, 0, "проецирующая  прямая,  поэтому  и"}}},
    {440, 430, BlackText, {{RunFont::Body, 0, "ось  "}, WithinBlanks(RunFont::Italic, "p"),
                           WithinBlanks(RunFont::Body, "  цилиндра,  касающегося  дан-")}},
    {440, 450, BlackText, {{RunFont::Body, 0, "ных  прямых,  –  проецирующая."}}},
};
// clang-format on

// clang-format off
const SetLine Page6[] = {
    {440, 480, BlackText, {{RunFont::Body, 0, "Решений 16:  в  общем  случае  каждому"}}},
    {415, 500, BlackText, {{RunFont::Body, 0, "из  4  направлений  оси  конуса  отвечают"}}},
    {415, 520, BlackText, {{RunFont::Body, 0, "4  положения  оси  цилиндра."}}},
};
// clang-format on

// The pages; the statement (page 1) ends in its separator, drawn to the
// window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(420, 77)});
MORLIN_PAGE("14.40", Page1Text);
const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.40", Page2Text);
const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.40", Page3Text);
const PageDescription Page4Text = ProblemPage(Page4);
MORLIN_PAGE("14.40", Page4Text);
const PageDescription Page5Text = ProblemPage(Page5);
MORLIN_PAGE("14.40", Page5Text);
const PageDescription Page6Text = ProblemPage(Page6);
MORLIN_PAGE("14.40", Page6Text);

// The pages in order; a stage that redraws the screen reprints the pages
// up to its own.
const PageDescription* const Pages[] = {&Page1Text, &Page2Text, &Page3Text, &Page4Text, &Page5Text, &Page6Text};
void PagesThrough(int last) {
    for (int page = 0; page < last; ++page) PrintPage(*Pages[page]);
}

// ------------------------------------------------- what the stages redraw
// The axis X from `leftOverhang` left of b's lower end to beyond c's, and
// its name.
void AxisX(double leftOverhang) {
    plan.Line(ThinPen(Black), Pt{LeftX - leftOverhang, AxisXLevel},
              Pt{Points[LineC0].x + AxisXRightOverhang, AxisXLevel});
}
void AxisXName() { plan.Labels(20, Times, Regular, {{Pt{LeftX, AxisXLevel}, -45, -22, "X"}}); }

void GivenLinesABC(Pen pen) {
    front.Line(pen, LineB0, LineB1);
    plan.Line(pen, LineB0, LineB1);
    front.Line(pen, LineA0, LineA1);
    plan.Line(pen, LineA0, LineA1);
    front.Line(pen, LineC0, LineC1);
    plan.Line(pen, LineC0, LineC1);
}

const TableLabel GivenStubsFrontNames[] = {{LineA1, -20, 3, "a''"}, {LineB1, 7, -12, "b''"}, {LineC0, -15, -43, "c''"}};
const TableLabel GivenStubsPlanNames[] = {{LineA1, 8, -15, "a'"}, {LineB1, -10, -20, "b'"}, {LineC0, -20, 8, "c'"}};
void GivenStubs() {
    for (int i : {LineB0, LineA0, LineC0}) {
        front.Line(ThinPen(Green), front.Stored(i), Pt{Points[i].x, Points[i].z + StubLength});
        plan.Line(ThinPen(Green), plan.Stored(i), Pt{Points[i].x, Points[i].y - StubLength});
    }
}

void GivenMarkers(Pen pen) {
    Select(pen);
    front.Dots({LineB0, LineA0, LineC0});
    plan.Dots({LineB0, LineA0, LineC0});
}

void LabelsOfLinesABC(TextColour colour) {
    SelectTextColour(colour);
    front.Labels(20, Times, Italic, GivenStubsFrontNames);
    plan.Labels(20, Times, Italic, GivenStubsPlanNames);
}

void KLines() {
    front.Line(ThickPen(Teal), K, B1End);
    front.Line(ThickPen(Teal), K, A1FrontEnd);
    front.Line(ThickPen(Teal), K, C1End);
    plan.Line(ThickPen(Teal), K, B1End);
    plan.Line(ThickPen(Teal), K, C1End);
    plan.Line(ThickPen(Teal), K, A1PlanEnd);
}

void RedK() {
    front.Dot(K, Red);
    plan.Dot(K, Red);
}

// The labels of the points, in the order the steps set them.
const LabelInView KLettersNames[] = {{&front, {K, -5, -25, "K''"}},    {&plan, {K, -26, -15, "K'"}},
                                     {&front, {B1End, 10, -8, "b''"}}, {&front, {A1FrontEnd, -25, -8, "a''"}},
                                     {&front, {C1End, 5, -18, "c''"}}, {&plan, {C1End, -10, -25, "c'"}},
                                     {&plan, {B1End, 3, 0, "b'"}},     {&plan, {A1PlanEnd, 6, -15, "a'"}}};
const LabelInView KIndicesNames[] = {{&front, {B1End, 19, 2, "1"}},  {&front, {A1FrontEnd, -15, 2, "1"}},
                                     {&front, {C1End, 14, -8, "1"}}, {&plan, {C1End, -1, -16, "1"}},
                                     {&plan, {B1End, 13, 10, "1"}},  {&plan, {A1PlanEnd, 16, -5, "1"}}};
const LabelInView PlanOfTriangleABCNames[] = {{&plan, {A, 10, -12, "A'"}},
                                              {&plan, {B, -22, -15, "B'"}},
                                              {&plan, {C, 7, -4, "C'"}}};
const LabelInView ConeAxisKNames[] = {{&front, {K, 10, 50, "k''"}}};
const LabelInView GivenWithAxisPNames[] = {{&plan, {P, 8, -12, "p'"}}};

void KLetters() { LabelsInViews(20, Times, Italic, KLettersNames); }

void KIndices() { LabelsInViews(15, Times, Regular, KIndicesNames); }

// The names of K and of the lines a1, b1 and c1 through it, with their
// indices.
void KNames() {
    KLetters();
    KIndices();
}

// The two depth differences: extension lines from C1', K' and B1' to
// ExtensionBeyondC right of c's lower end, the dimension line across them
// at DimensionBeyondC and its four heads, filled black.
constexpr double ExtensionBeyondC = 60, DimensionBeyondC = 55;
void DepthDimensions() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double extensionEnd = Points[LineC0].x + ExtensionBeyondC, dimensionX = Points[LineC0].x + DimensionBeyondC;
    for (int i : {OnC1, K, OnB1}) plan.Line(ThinPen(Black), plan.Stored(i), Pt{extensionEnd, Points[i].y});
    plan.Line(ThinPen(Black), Pt{dimensionX, Points[OnB1].y}, Pt{dimensionX, Points[OnC1].y});
    const Pt atK = {dimensionX, Points[K].y}, atC1 = {dimensionX, Points[OnC1].y}, atB1 = {dimensionX, Points[OnB1].y};
    for (const auto& [at, side] :
         {std::pair{atK, View::BackTowardsSmallerX}, std::pair{atC1, View::BackTowardsLargerX},
          std::pair{atK, View::BackTowardsLargerX}, std::pair{atB1, View::BackTowardsSmallerX}})
        plan.ArrowHead(at, DimensionArrowSlope, DimensionArrowLength, side, View::WholeHead);
}

// The depth differences' names "Δy" beside their dimension lines: y a
// design unit clear of the Δ's ink (its offset from the Δ is the design's,
// moved right only where the Δ's ink would reach it).
constexpr InkRoom DeltaLetterGap{1};
void DepthDifferenceNames() {
    for (int point : {K, OnB1}) {
        const FontLabel name[] = {{{22, -29}, Symbol, Regular, 22, "D"}, {{37, -29}, Times, Italic, 20, "y"}};
        plan.LabelsClearOfInk(Pt{Points[LineC0].x, Points[point].y}, name, DeltaLetterGap);
    }
}

// --------------------------------------------------------------- the steps
void Given() {
    Construct();
    SetCaption("    14.40  Равнонаклонённая равноудалённая прямая");
    GivenLinesABC(ThickPen(DarkBlue));
    GivenStubs();
    Select(ColorBrush(White));
    GivenMarkers(ThinPen(DarkBlue));
    LabelsOfLinesABC(BlackText);
    PrintPage(Page1Text);
}

void LinesThroughK() {
    AxisX(AxisXLeftOverhang);
    KLines();
    RedK();
    KNames();
    AxisXName();
    PagesThrough(3);
}

void DepthDifferences() {
    DepthDimensions();
    RedK();
    Select(ColorBrush(White));
    plan.Dots({OnC1, OnB1, OnA1});
    DepthDifferenceNames();
}

void PointsAtDepthDifference() {
    ClearScreen();
    GivenLinesABC(ThickPen(LightGrey));
    GivenStubs();
    GivenMarkers(ThinPen(LightGrey));
    LabelsOfLinesABC(PaleGreyText);
    KLines();
    AxisX(AxisXLeftOverhang);
    DepthDimensions();
    TwoViewLink(ThinPen(Green), plan, front, OnC1);
    TwoViewLink(ThinPen(Green), plan, front, OnB1);
    TwoViewLink(ThinPen(Green), plan, front, OnA1);
    RedK();
    plan.Dots(ThinPen(Red), ColorBrush(White), {OnC1, OnB1, OnA1}, 3);
    front.Dots(ThinPen(Red), ColorBrush(White), {OnC1, OnA1, OnB1}, 3);
    SelectTextColour(BlackText);
    KLetters();
    KIndices();
    AxisXName();
    DepthDifferenceNames();
    PagesThrough(3);
}

void RightTrianglesOnGenerators() {
    front.Line(ThickPen(Olive), OnA1, TurnedA1);
    front.Line(ThickPen(Olive), OnC1, TurnedC1);
    front.Line(ThickPen(Olive), OnB1, TurnedB1);
    front.Line(ThickPen(Red), K, TurnedA1);
    front.Line(ThickPen(Red), K, TurnedC1);
    front.Line(ThickPen(Red), K, TurnedB1);
    front.Dots(ThinPen(Red), ColorBrush(White), {OnC1, OnA1, OnB1});
}

void EqualSegmentsOnHypotenuses() {
    Select(ThinPen(Red));
    front.Arc(front.Stored(K), SegmentK, SegmentK, front.Stored(SegmentB), front.Stored(SegmentC));
    front.Line(ThickPen(Red), TurnedA1, SegmentA);
    front.Line(ThickPen(Red), TurnedC1, SegmentC);
    front.Line(ThickPen(Red), TurnedB1, SegmentB);
}

void FeetABC() {
    front.Line(ThickPen(Olive), SegmentA, A);
    front.Line(ThickPen(Olive), SegmentC, C);
    front.Line(ThickPen(Olive), SegmentB, B);
    front.Dots(ThinPen(Red), ColorBrush(White), {A, C, B});
    // B'' and C'' on the level of A''.
    front.Labels(20, Times, Italic,
                 {{front.Stored(A), 10, -9, "A''"},
                  {Pt{Points[B].x, Points[A].z}, -32, -3, "B''"},
                  {Pt{Points[C].x, Points[A].z}, 15, -5, "C''"}});
}

void GeneratorsWithFeet() {
    ClearScreen();
    GivenLinesABC(ThickPen(LightGrey));
    AxisX(AxisXLeftOverhangNear);
    KLines();
    RedK();
    front.Dots(ThinPen(Red), ColorBrush(White), {A, C, B});
    LabelsOfLinesABC(PaleGreyText);
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{front.Stored(A), 7, -22, "A''"},
                  {Pt{Points[B].x, Points[A].z}, -22, -12, "B''"},
                  {Pt{Points[C].x, Points[A].z}, 11, -12, "C''"}});
    KNames();
    AxisXName();
    PagesThrough(4);
}

void FrontalOfLevelPlaneABC() {
    front.Line(ThickPen(Teal), B, C);
    front.Dots(ThinPen(Red), ColorBrush(White), {A, C, B});
}

void PlanOfTriangleABC() {
    for (int i : {A, C, B}) TwoViewLink(ThickPen(Green), front, plan, i);
    plan.Path(ThickPen(Teal), {C, A, B});
    front.Dots(ThinPen(Red), ColorBrush(White), {A, C, B});
    plan.Dots(ThinPen(Red), ColorBrush(White), {A, C, B});
    LabelsInViews(20, Times, Italic, PlanOfTriangleABCNames);
}

void CircumcentreOfABC() {
    const double planSlopeAB = plan.Slope(A, B), planSlopeAC = plan.Slope(A, C);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(MidAB), planSlopeAB, -1 / planSlopeAB, 11, {SmallerX, LargerX, LargerX}}, 2);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(MidAC), planSlopeAC, -1 / planSlopeAC, 11, {LargerX, SmallerX, SmallerX}}, 2);
    plan.Line(ThinPen(Red), MidAB, Circumcentre);
    plan.Line(ThinPen(Red), MidAC, Circumcentre);
}

// The front view of the upright axis at x (k through K, p through p'),
// from K's height down.
void UprightAxis(double x) { front.Line(ThickPen(Red), Pt{x, Points[K].z}, Pt{x, Points[K].z + AxisLength}); }

void ConeAxisK() {
    UprightAxis(Points[K].x);
    LabelsInViews(20, Times, Italic, ConeAxisKNames);
    PrintPage(Page5Text);
}

void GivenWithAxisK() {
    ClearScreen();
    GivenLinesABC(ThickPen(DarkBlue));
    UprightAxis(Points[K].x);
    RedK();
    LabelsOfLinesABC(BlackText);
    PagesThrough(5);
}

void CircleTangentToLines() {
    const double tangentRadius = TangentRadius();
    plan.Dot(P, Red);
    Select(ThinPen(Red));
    const Pt bottom = {Points[P].x, Points[P].y + tangentRadius};
    plan.Arc(plan.Stored(P), tangentRadius, tangentRadius, bottom, bottom);
}

void CylinderAxisP() {
    UprightAxis(Points[P].x);
    front.Labels(20, Times, Italic, {{Pt{Points[P].x, Points[K].z}, 10, 50, "p''"}});
}

void GivenWithAxisP() {
    ClearScreen();
    GivenLinesABC(ThickPen(DarkBlue));
    UprightAxis(Points[P].x);
    plan.Dot(P, Red);
    LabelsOfLinesABC(BlackText);
    front.Labels(20, Times, Italic, {{Pt{Points[P].x, Points[K].z}, 8, 15, "p''"}});
    LabelsInViews(20, Times, Italic, GivenWithAxisPNames);
    PagesThrough(6);
}

const StepRoutine Steps[] = {Given,
                             LinesThroughK,
                             DepthDifferences,
                             PointsAtDepthDifference,
                             RightTrianglesOnGenerators,
                             EqualSegmentsOnHypotenuses,
                             FeetABC,
                             GeneratorsWithFeet,
                             FrontalOfLevelPlaneABC,
                             PlanOfTriangleABC,
                             CircumcentreOfABC,
                             ConeAxisK,
                             GivenWithAxisK,
                             CircleTangentToLines,
                             CylinderAxisP,
                             GivenWithAxisP};

}  // namespace

void Text14_40Page1() { PrintPage(Page1Text); }
void Text14_40Page2() { PrintPage(Page2Text); }
void Text14_40Page3() { PrintPage(Page3Text); }
void Text14_40Page4() { PrintPage(Page4Text); }
void Text14_40Page5() { PrintPage(Page5Text); }
void Text14_40Page6() { PrintPage(Page6Text); }

void Illustration14_40() { RunStep(Steps); }
