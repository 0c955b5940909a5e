// Illustration 5.25: a segment of given length through a point at given
// inclinations α to the horizontal and β to the frontal plane.  The
// horizontal AB1 and the frontal AB2 of that length are turned about the
// projecting lines through A; where the paths of B1 and B2 meet lie the end
// points, four lines in all.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <cmath>

namespace {

// The construction's points in design units: X in both views, Y in the
// plan, Z in the front view.  The given data drawn apart in the front
// view: the vertex A of the given angles, the ends of their sides (alpha's
// and beta's), the end B of the given length.  Then A, B1 (the horizontal
// AB1 at angle beta, B1'' at A's height) and B2 (the frontal AB2 at angle
// alpha, B2' at A's y); the end points 2 and 1, where the paths of B1 and
// B2 meet (at B1's y and B2's height), and the points symmetric to them
// about A (the mirror of 2 at 1's x, the mirror of 1 at 2's).
enum : int {
    GivenA,
    GivenAlphaEnd,
    GivenBetaEnd,
    GivenB,
    A,
    B1,
    B2,
    EndTwo,
    EndOne,
    MirrorOfTwo,
    MirrorOfOne,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 260;
constexpr double AxisRight = 400;
// The given length.
constexpr double GivenLength = 160;

// The slopes of the given angles: alpha to the horizontal plane, shown by
// the frontal in the front view, and beta to the frontal plane, shown by
// the horizontal in the plan; the radius of B2's path in the plan.
double SlopeAlpha() { return front.Slope(GivenA, GivenAlphaEnd); }
double SlopeBeta() { return front.Slope(GivenA, GivenBetaEnd); }
double RadiusB2() { return P[A].x - P[B2].x; }

// A circle of radius 3 about entry i in both views, in the pen with the
// brush in force: the plan first.
void MarkInBoth(Pen pen, int i) {
    plan.Dots(pen, NoBrush, {i});
    front.Dots({i});
}

// The four lines m through A, each between two end points symmetric
// about A.
void LinesM() {
    plan.Line(ThickPen(Teal), EndTwo, MirrorOfTwo);
    front.Line(ThickPen(Teal), EndOne, MirrorOfOne);
    plan.Line(ThickPen(Teal), MirrorOfOne, EndOne);
    front.Line(ThickPen(Teal), MirrorOfTwo, EndTwo);
}
const LabelInView LineNames[] = {{&plan, {MirrorOfOne, -5, -50, "m'"}},
                                 {&plan, {MirrorOfTwo, -19, -50, "m'"}},
                                 {&front, {MirrorOfOne, -5, 19, "m''"}},
                                 {&front, {MirrorOfTwo, -27, 19, "m''"}}};
const LabelInView LineIndices[] = {{&plan, {MirrorOfOne, 11, -40, "1"}},
                                   {&plan, {MirrorOfTwo, -3, -40, "2"}},
                                   {&front, {MirrorOfOne, 11, 29, "1"}},
                                   {&front, {MirrorOfTwo, -11, 29, "2"}}};

void LineLabels() {
    LabelsInViews(22, Times, Italic, LineNames);
    LabelsInViews(15, Times, Regular, LineIndices);
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{460, 100, "Задача:"}};
const TextLine Page1Lines[] = {
    {522, 100, "через  точку  A  провести  от-"},
    {460, 123, "резок  длины  |AB|  под  углами  к"},
    {460, 146, "плоскостям  проекций:"},
};
// The runs of the set lines: a Π, an angle or a Greek letter in the Symbol
// face, an index after its letter and primes, the bracket or comma after
// the index, the next term a word space on.
constexpr SetFont Sign22 = SetFont(FixedHeight(22), Symbol, Regular);
constexpr SetFont Sign23 = SetFont(FixedHeight(23), Symbol, Regular);
constexpr SetFont Index16 = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont Index15 = SetFont(FixedHeight(15), Times, Regular);
constexpr double WordGap = 7;
// clang-format off
const SetLine Page1Formula[] = {
    // The sum of the angles at its own place, its degree ring after "90".
    {650, 50, BlackText, {{Sign22, 0, "a + b < 90"}, RingAfterNumber(RingFill::White, 4, 8)}},
    {{460, 470}, 170, BlackText, {{Sign22, 0, "a = Р", -2}, {RunFont::Body, 2, "(AB,"}, {Sign22, 5, "Х", -5},
                                  {Index16, 1, "1", 7}, {RunFont::Body, 1, "),"}, {Sign22, WordGap, "b = Р", -2},
                                  {RunFont::Body, 2, "(AB,"}, {Sign22, 5, "Х", -5}, {Index16, 1, "2", 7},
                                  {RunFont::Body, 1, ")."}}},
};
// clang-format on

// clang-format off
const SetLine Page2SetLines[] = {
    {470, 206, BlackText, {{RunFont::Body, 0, "Проводим  горизонталь  AB"}, {Index15, 1, "1", 8}}},
    {470, 229, BlackText, {{RunFont::Body, 0, "и  фронталь  AB"}, {Index15, 1, "2", 8},
                           {RunFont::Body, WordGap, "так,  чтобы"}}},
    {470, 252, BlackText, {{RunFont::Body, 0, "|A'B'"}, {Index15, 1, "1", 8}, {RunFont::Body, 1, "| = |AB|,  |A''B''"},
                           {Index15, 1, "2", 8}, {RunFont::Body, 1, "| = |AB|,"}}},
    {470, 275, BlackText, {{Sign23, 0, "Р", -2}, {RunFont::Body, 2, "(A''B''"}, {Index15, 1, "2", 8},
                           {RunFont::Body, 1, ", OX) ="}, {Sign23, 5, "a,", -4}, {Sign23, WordGap, "Р", -2},
                           {RunFont::Body, 2, "(A'B'"}, {Index15, 1, "1", 8}, {RunFont::Body, 1, ", OX) ="},
                           {Sign23, 5, "b.", -4}}},
};
// clang-format on

// clang-format off
const TextLine Page3Lines[] = {
    {470, 324, "проецирующей  прямой,  проходящей"},
    {470, 370, "горизонтально  проецирующей  пря-"},
    {470, 393, "мой,  проходящей  через  точку  A."},
};
const SetLine Page3SetLines[] = {
    {470, 301, BlackText, {{RunFont::Body, 0, "Вращаем  AB"}, {Index15, 1, "1", 8},
                           {RunFont::Body, WordGap, "вокруг  фронтально"}}},
    {470, 347, BlackText, {{RunFont::Body, 0, "через  точку  A,  а  AB"}, {Index15, 1, "2", 8},
                           {RunFont::Body, WordGap, "–  вокруг"}}},
};
// clang-format on

// clang-format off
const TextLine Page4Lines[] = {
    {470, 417, "Пересечение  траекторий  движения"},
    {470, 463, "проекций  даёт  искомую  точку  B."},
    {500, 484, "Задача  имеет  четыре  варианта"},
};
// clang-format on
// clang-format off
const SetLine Page4SetLines[] = {
    {470, 440, BlackText, {{RunFont::Body, 0, "точек  B"}, {Index15, 1, "1", 8}, {RunFont::Body, WordGap, "и  B"},
                           {Index15, 1, "2", 8}, {RunFont::Body, WordGap, "на  плоскостях"}}},
    {470, 509, BlackText, {{RunFont::Body, 0, "решения:  (m'"}, {Index15, 1, "1", 8}, {RunFont::Body, 1, ", m''"},
                           {Index15, 1, "1", 8}, {RunFont::Body, 1, "),  (m'"}, {Index15, 1, "1", 8},
                           {RunFont::Body, 1, ", m''"}, {Index15, 1, "2", 8}, {RunFont::Body, 1, "),"}}},
    {{470, 592}, 532, BlackText, {{RunFont::Body, 0, "(m'"}, {Index15, 1, "2", 8}, {RunFont::Body, 1, ", m''"},
                                  {Index15, 1, "1", 8}, {RunFont::Body, 1, "),  (m'"}, {Index15, 1, "2", 8},
                                  {RunFont::Body, 1, ", m''"}, {Index15, 1, "2", 8}, {RunFont::Body, 1, ")."}}},
};
// clang-format on

// The task: the heading in blue, the lines, the sum and the formula in
// black.
// clang-format off
const PageBlock Page1Rows[] = {{.height = PageBody, .colour = BlackText, .lines = Page1Lines}};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Rows,
                               .setLines = Page1Formula};
MORLIN_PAGE("5.25", Page1);

// Each step of the solution: its number in blue, its lines in black.
const TextLine Page2Number[] = {{447, 204, "1)"}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .heading = Page2Number,
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
const TextLine Page3Number[] = {{447, 299, "2)"}};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .heading = Page3Number,
                               .headingColour = BlueText,
                               .setLines = Page3SetLines};
const TextLine Page4Number[] = {{447, 417, "3)"}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .heading = Page4Number,
                               .headingColour = BlueText,
                               .setLines = Page4SetLines};
MORLIN_PAGE("5.25", Page2);
MORLIN_PAGE("5.25", Page3);
MORLIN_PAGE("5.25", Page4);

}  // namespace

void Text5_25Page1() { PrintPage(Page1); }

void Text5_25Page2() {
    if (TextHidden) return;
    plan.Line(ThinPen(DarkBlue), Pt{450, 198}, WindowEdge::Right);
    PrintPage(Page2);
}

void Text5_25Page3() { PrintPage(Page3); }

void Text5_25Page4() { PrintPage(Page4); }

namespace {

// The given angles and length, drawn apart: their vertex, and the ends of
// the rays of α and β; the point A (x, the plan's y, the front's z).
constexpr Pt GivensVertex = {500, AxisY - 225}, AlphaRayEnd = {550, -25}, BetaRayEnd = {550, 50};
constexpr Pt3 GivenPointA = {190, 410, 130};

// The given angles and length, drawn apart, and the point A; the segments
// of the given length from A at α (B2, a frontal) and at β (B1, a
// horizontal); the ends 1 and 2 where the paths of B1 and B2 about A meet,
// and their mirror images in A.
void Construct() {
    front.Set(GivenA, GivensVertex);
    front.Set(GivenAlphaEnd, AlphaRayEnd.x, P[GivenA].z + AlphaRayEnd.y);
    front.Set(GivenBetaEnd, BetaRayEnd.x, P[GivenA].z + BetaRayEnd.y);
    front.Set(GivenB, P[GivenA].x + GivenLength, P[GivenA].z);
    P[A] = GivenPointA;
    const Crossings ends = PointsAlong(plan.Stored(A), SlopeBeta(), GivenLength);
    P[B1] = {ends.b.x, ends.a.y, P[A].z};
    const Crossings ends2 = PointsAlong(front.Stored(A), SlopeAlpha(), GivenLength);
    P[B2] = {ends2.b.x, P[A].y, ends2.a.y};
    const Crossings endCrossings = LineMeetsCircle(plan.Stored(A), RadiusB2(), plan.Stored(B1), 0);
    P[EndTwo].x = endCrossings.a.x;
    P[EndOne].x = endCrossings.b.x;
    P[MirrorOfTwo].x = P[EndOne].x;
    P[MirrorOfOne].x = P[EndTwo].x;
    for (const int end : {EndTwo, EndOne}) {
        P[end].y = P[B1].y;
        P[end].z = P[B2].z;
    }
    for (const int mirror : {MirrorOfTwo, MirrorOfOne}) {
        P[mirror].y = 2 * P[A].y - P[B1].y;
        P[mirror].z = 2 * P[A].z - P[B2].z;
    }
}

// The names of A in both views, and of the answer's B at the same places
// about its end 1.
constexpr double NameHeight = 21;
constexpr LabelInView NamesOfA[] = {{&front, {A, -5, -27, "A''"}}, {&plan, {A, -24, -10, "A'"}}};
constexpr LabelInView NamesOfAnswerB[] = {{&front, {EndOne, -5, -27, "B''"}}, {&plan, {EndOne, -24, -10, "B'"}}};

// The arcs that mark the angles: of the given alpha and beta (AlphaArc,
// BetaArcs), and of alpha and beta at A (AngleArcAtA; beta's second arc
// SecondBetaArcAtA).
constexpr double AlphaArc = 30, BetaArcs[] = {37, 42}, AngleArcAtA = 25, SecondBetaArcAtA = 20;
// The pens by role: the given segment AB, the segment at alpha and the path
// of B1; the segment at beta and the path of B2; the given angles' sides;
// the link lines.
constexpr Pen SegmentPen = ThickPen(DarkBlue), SecondSegmentPen = ThickPen(Red), SidePen = ThinPen(DarkBlue);
constexpr Pen PathOfB1Pen = ThinPen(DarkBlue), PathOfB2Pen = ThinPen(Red), LinkLinePen = EmeraldPen;

const LabelInView GivenSigns[] = {{&front, {GivenA, 37, -25, "a"}}, {&front, {GivenA, 45, 8, "b"}}};
const LabelInView GivenNames[] = {{&front, {GivenA, -18, -10, "A"}}, {&front, {GivenB, 8, -10, "B"}}};

void Given() {
    SetCaption("   5.25  Построить  направленный  отрезок");
    Construct();
    const double slopeBeta = SlopeBeta();
    plan.Dot(A, Red);
    front.Dots({A});
    front.Line(SegmentPen, GivenA, GivenB);
    front.Line(SidePen, GivenA, GivenAlphaEnd);
    front.Line(SidePen, GivenA, GivenBetaEnd);
    plan.ProjectionAxis(AxisY, AxisRight);
    const Pt givenA = front.Stored(GivenA);
    front.Arc(ThinPen(Black), givenA, AlphaArc, 0, SlopeAlpha(), FirstToFirst);
    for (double r : BetaArcs) front.Arc(ThinPen(Black), givenA, r, slopeBeta, 0, FirstToFirst);
    SelectTextColour(BlackText);
    LabelsInViews(22, Symbol, Regular, GivenSigns);
    LabelsInViews(NameHeight, Times, Italic, GivenNames);
    LabelsInViews(NameHeight, Times, Italic, NamesOfA);
    Text5_25Page1();
}

const LabelInView SegmentsAtAlphaAndBetaNames[] = {{&front, {B1, 7, -12, "B''"}},
                                                   {&plan, {B1, 10, -11, "B'"}},
                                                   {&front, {B2, 7, -10, "B''"}},
                                                   {&plan, {B2, 7, -10, "B'"}}};
const LabelInView SegmentsAtAlphaAndBetaIndices[] = {{&front, {B1, 19, -2, "1"}},
                                                     {&plan, {B1, 22, 0, "1"}},
                                                     {&front, {B2, 19, 0, "2"}},
                                                     {&plan, {B2, 19, 0, "2"}}};
const LabelInView SegmentsAtAlphaAndBetaSigns[] = {{&front, {A, 28, -6, "a"}}, {&plan, {A, 28, -25, "b"}}};

void SegmentsAtAlphaAndBeta() {
    const double slopeBeta = SlopeBeta();
    const double slopeAlpha = SlopeAlpha();
    plan.Line(SegmentPen, A, B1);
    front.Line(SegmentPen, A, B1);
    front.Line(SecondSegmentPen, A, B2);
    plan.Line(SecondSegmentPen, A, B2);
    // The brush in force: white after the first page's degree sign,
    // the red one of Given while the text is hidden.
    MarkInBoth(ThinPen(Red), A);
    front.Arc(ThinPen(Black), front.Stored(A), AngleArcAtA, -slopeAlpha, 0, FirstToFirst);
    plan.Arc(ThinPen(Black), plan.Stored(A), AngleArcAtA, 0, -slopeBeta, FirstToFirst);
    plan.Arc(ThinPen(Black), plan.Stored(A), SecondBetaArcAtA, 0, -slopeBeta, FirstToFirst);
    // The length along AB1 stands ten further up and right than its design
    // place, an offset fixed on the screen.
    SelectTextColour(BlueText);
    MovedOnScreen(plan, {10, -10}).TurnedLabel(18, Times, Italic, 45.0, plan.Stored(A), 40, -40, "|AB|");
    SelectTextColour(RedText);
    front.TurnedLabel(18, Times, Italic, -27.0, front.Stored(A), 65, 7, "|AB|");
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, SegmentsAtAlphaAndBetaNames);
    LabelsInViews(16, Times, Regular, SegmentsAtAlphaAndBetaIndices);
    LabelsInViews(22, Symbol, Regular, SegmentsAtAlphaAndBetaSigns);
    Text5_25Page2();
}

void PathOfB1() {
    const double radiusB1 = P[A].x - P[B1].x;
    front.Circle(PathOfB1Pen, front.Stored(A), std::fabs(radiusB1));
    plan.Line(PathOfB1Pen, plan.Stored(B1), plan.Stored(B1) + Pt{2 * radiusB1, 0});
    Text5_25Page3();
}

void PathOfB2() {
    const double radiusB2 = RadiusB2();
    plan.Circle(PathOfB2Pen, plan.Stored(A), std::fabs(radiusB2));
    front.Line(PathOfB2Pen, front.Stored(B2), Pt{P[A].x + radiusB2, P[B2].z});
}

const LabelInView EndsWherePathsMeetNumbers[] = {{&plan, {EndTwo, -20, -18, "2'"}},
                                                 {&plan, {EndOne, 6, -18, "1'"}},
                                                 {&front, {EndTwo, -20, 3, "2''"}},
                                                 {&front, {EndOne, 6, 3, "1''"}}};

void EndsWherePathsMeet() {
    TwoViewLink(LinkLinePen, plan, front, EndTwo);
    TwoViewLink(LinkLinePen, plan, front, EndOne);
    Select(ColorBrush(White));
    MarkInBoth(ThinPen(Red), EndTwo);
    MarkInBoth(ThinPen(Red), EndOne);
    LabelsInViews(16, Times, Regular, EndsWherePathsMeetNumbers);
    Text5_25Page4();
}

void FirstTwoSolutions() {
    LinesM();
    Select(ColorBrush(White));
    MarkInBoth(ThinPen(Red), EndTwo);
    MarkInBoth(ThinPen(Red), EndOne);
    MarkInBoth(ThinPen(Red), A);
    LineLabels();
}

void FourSolutions() {
    WhiteToBottomEdge(0, 0, AxisRight);
    plan.ProjectionAxis(AxisY, AxisRight);
    LinesM();
    Select(ColorBrush(White));
    MarkInBoth(ThinPen(Red), A);
    MarkInBoth(ThinPen(Teal), EndOne);
    MarkInBoth(ThinPen(Teal), EndTwo);
    MarkInBoth(ThinPen(Teal), MirrorOfTwo);
    MarkInBoth(ThinPen(Teal), MirrorOfOne);
    SelectTextColour(BlackText);
    LineLabels();
    LabelsInViews(NameHeight, Times, Italic, NamesOfA);
    LabelsInViews(NameHeight, Times, Italic, NamesOfAnswerB);
}

const StepRoutine Steps[] = {
    Given, SegmentsAtAlphaAndBeta, PathOfB1, PathOfB2, EndsWherePathsMeet, FirstTwoSolutions, FourSolutions};

}  // namespace

void Illustration5_25() { RunStep(Steps); }
