// 14.111: the plane equidistant from the skew lines a and b: the plane of
// parallelism of a and b through the midpoint C of a segment AB joining
// them.  AB is taken on a frontally projecting line, so A'' = B'' = C'' is
// where a'' and b'' cross; the plan gives B' on a' and A' on b' (so the
// figure names them) and the midpoint C', and
// the plane is fixed by the lines a1 and b1 through C parallel to a and b.
// The point table P is in design units: x, the frontal projection's y as z,
// the horizontal one's as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/solvers.h"

namespace {

// The ends of a and b; B on a and A on b, one over the other where a''
// and b'' cross; the midpoint C of AB; the ends of a1' and b1'; the
// midpoints of CB and CA, where the halves of A'B' carry their ticks.
// clang-format off
enum {
    AStart, AEnd, BStart, BEnd, B, A, C, A1Start, A1End, B1Start, B1End, TickOnCB, TickOnCA,
    PointCount,
};
// clang-format on
PointTable<PointCount> P;
constexpr double AxisY = 270;                     // the projection axis's design y
constexpr double LeftX = 50;                      // the x the drawing starts from
const View h(DesignUnits, P, Projection::Plan);   // horizontal view
const View v(DesignUnits, P, Projection::Front);  // frontal view

// The lines a and b in units of Unit design units from the line LeftX and
// the axis x; a1' and b1' drawn back and on from C'.
constexpr double Unit = 3.2;
// The given lines a and b by their ends (x, depth below the axis, height
// above it), in units of Unit.
constexpr Pt3 AStart0 = {LeftX, AxisY + 50 * Unit, AxisY - 10 * Unit};
constexpr Pt3 AEnd0 = {AStart0.x + 100 * Unit, AStart0.y - 35 * Unit, AStart0.z - 50 * Unit};
constexpr Pt3 BStart0 = {AEnd0.x - 30 * Unit, AxisY + 80 * Unit, AEnd0.z - 10 * Unit};
constexpr Pt3 BEnd0 = {AEnd0.x + 20 * Unit, AxisY + 18 * Unit, AxisY - 10 * Unit};
constexpr double A1Back = 180, A1On = 65, B1Back = 160, B1On = 110;
// The axis x from AxisFromX to AxisPastB past b's end, its name at
// XName; the projecting line AB drawn ABPastA below A'; the ticks on the
// halves of A'B' from and to these offsets of their midpoints.
constexpr double AxisFromX = 10, AxisPastB = 30, ABPastA = 40;
constexpr Pt XName = {15, AxisY + 3};
constexpr Pt TickFrom = {-6, -2}, TickTo = {6, 2};

// The pens of the figure's roles.
constexpr Pen AxesPen = ThinPen(Black);              // the axis x
constexpr Pen ABPen = ThickPen(Red);                 // AB, the frontally projecting segment
constexpr Pen ParallelLinePen = ThickPen(DarkBlue);  // a1 and b1, parallel to a and b through C
constexpr Pen FoundDotPen = ThinPen(Red);            // A, B and C, the points found

// a' and b' in the plan, the directions of a1' and b1' through C'.
double SlopeA1() { return h.Slope(AStart, AEnd); }
double SlopeB1() { return h.Slope(BStart, BEnd); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[AStart] = AStart0;
    P[AEnd] = AEnd0;
    P[BStart] = BStart0;
    P[BEnd] = BEnd0;

    // A'' = B'' where a'' and b'' cross, B' on a' and A' on b' below it,
    // and the midpoint C with the ticks on the halves of A'B'.
    v.Meet(B, AStart, v.Slope(AStart, AEnd), BStart, v.Slope(BStart, BEnd));
    P[A] = P[B];
    const double slopeA1 = SlopeA1(), slopeB1 = SlopeB1();
    h.PointAtX(B, AStart, slopeA1, P[B].x);
    h.PointAtX(A, BStart, slopeB1, P[B].x);
    h.Midpoint(C, B, A);
    h.Midpoint(TickOnCB, B, C);
    h.Midpoint(TickOnCA, A, C);

    // The plane through C: a1 ∥ a and b1 ∥ b.
    h.Set(A1Start, PointAlong(h.Stored(C), slopeA1, A1Back, SmallerX));
    h.Set(A1End, PointAlong(h.Stored(C), slopeA1, A1On, LargerX));
    h.Set(B1Start, PointAlong(h.Stored(C), slopeB1, B1Back, SmallerX));
    h.Set(B1End, PointAlong(h.Stored(C), slopeB1, B1On, LargerX));
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenVNames[] = {{AStart, 20, -35, "a''"}};
constexpr TableLabel GivenHNames[] = {{AStart, 20, -30, "a'"}};
constexpr TableLabel GivenVNames2[] = {{BEnd, -18, -45, "b''"}};
constexpr TableLabel GivenHNames2[] = {{BStart, 14, -10, "b'"}};
constexpr TableLabel FrontalCrossingNames[] = {{B, 13, -8, "A''"}};
constexpr TableLabel PlansOfABHNames[] = {{B, -22, -15, "B'"}, {A, 10, -8, "A'"}};
constexpr TableLabel PlansOfABVNames[] = {{B, 35, -8, "= B''"}};
constexpr TableLabel MidpointCHNames[] = {{C, -22, -15, "C'"}};
constexpr TableLabel MidpointCVNames[] = {{B, 70, -8, "= C''"}};
constexpr TableLabel ParallelsThroughCHNames[] = {{A1Start, 20, -7, "a'"}, {B1Start, 10, -5, "b'"}};
constexpr TableLabel ParallelsThroughCVNames[] = {{AStart, -15, -35, "a''"},
                                                  {AStart, 5, -35, "="},
                                                  {BEnd, 2, -45, "= b''"}};
constexpr TableLabel ParallelsThroughCHIndices[] = {{A1Start, 30, 4, "1"}, {B1Start, 20, 5, "1"}};
constexpr TableLabel ParallelsThroughCVIndices[] = {{AStart, -5, -26, "1"}, {BEnd, 26, -35, "1"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.111  Построить  равноудалённую  от  прямых  плоскость");
    v.Line(GivenPen, AStart, AEnd);
    v.Line(GivenPen, BStart, BEnd);
    h.Line(GivenPen, AStart, AEnd);
    h.Line(GivenPen, BStart, BEnd);
    h.Line(AxesPen, Pt{AxisFromX, AxisY}, Pt{P[BEnd].x + AxisPastB, AxisY});
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, GivenVNames);
    h.Labels(19, Times, Italic, GivenHNames);
    v.Labels(19, Times, Italic, GivenVNames2);
    h.Labels(19, Times, Italic, GivenHNames2);
    h.Labels(20, Times, Regular, {{XName, 0, 0, "X"}});
    Text14_111Page1();
}

void FrontalCrossing() {
    v.Dots(FoundDotPen, ColorBrush(White), {B}, 3);
    v.Labels(19, Times, Italic, FrontalCrossingNames);
    Text14_111Page2();
}

void LinkToPlan() {
    LineBetweenViews(LinkPen, v, v.Stored(B), h, Pt{P[B].x, AxisY});
    h.Line(ABPen, Pt{P[B].x, AxisY}, h.Stored(A) + Pt{0, ABPastA});
    v.Dots(FoundDotPen, ColorBrush(White), {B}, 3);
}

void PlansOfAB() {
    h.Dots(FoundDotPen, ColorBrush(White), {h.Stored(B), h.Stored(A)}, 3);
    h.Labels(19, Times, Italic, PlansOfABHNames);
    v.Labels(19, Times, Italic, PlansOfABVNames);
}

void MidpointC() {
    h.Dots(FoundDotPen, ColorBrush(White), {C}, 3);
    for (int t : {TickOnCB, TickOnCA}) h.Line(SignPen, h.Stored(t) + TickFrom, h.Stored(t) + TickTo);
    h.Labels(19, Times, Italic, MidpointCHNames);
    v.Labels(19, Times, Italic, MidpointCVNames);
}

void ParallelsThroughC() {
    h.Line(ParallelLinePen, A1Start, A1End);
    h.Line(ParallelLinePen, B1Start, B1End);
    h.Dots(FoundDotPen, ColorBrush(White), {C}, 3);
    h.Labels(19, Times, Italic, ParallelsThroughCHNames);
    v.Labels(19, Times, Italic, ParallelsThroughCVNames);
    h.Labels(14, Times, Regular, ParallelsThroughCHIndices);
    v.Labels(14, Times, Regular, ParallelsThroughCVIndices);
}

const StepRoutine Steps[] = {Given, FrontalCrossing, LinkToPlan, PlansOfAB, MidpointC, ParallelsThroughC};

// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.47"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

// clang-format off
const SetLine Page1Lines[] = {
    {480, 25, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Построить  плоскость,  равно-"}}},
    {490, 45, BlackText, {{RunFont::Body, 0, "удалённую  от  прямых"},
                          {RunFont::Italic, 5, "a", 0, GivenBlue},
                          {RunFont::Body, 5, "и"},
                          {RunFont::Italic, 5, "b.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = SourceBlock,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .box = TopRightSourceBox,
                               .rule = StatementRule(480, 72),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.111", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {507, 80, BlackText, {{RunFont::Body, 0, "Искомая плоскость является плос-"}}},
    {490, 100, BlackText, {{RunFont::Body, 0, "костью  параллелизма  скрещиваю-"}}},
    {490, 120, BlackText, {{RunFont::Body, 0, "щихся  прямых"}, {RunFont::Italic, 5, "a,  b."}}},
    {507, 140, BlackText, {{RunFont::Body, 0, "Пересечём"},
                           {RunFont::Italic, 5, "a"},
                           {RunFont::Body, 5, "и"},
                           {RunFont::Italic, 5, "b"},
                           {RunFont::Body, 5, "любой  прямой"}}},
    {490, 160, BlackText, {{RunFont::Body, 0, "(например,  фронтально  проеци-"}}},
    {490, 180, BlackText, {{RunFont::Body, 0, "рующей)  и  через  середину  отрез-"}}},
    {490, 200, BlackText, {{RunFont::Body, 0, "ка  между  прямыми  проведём  плос-"}}},
    {490, 220, BlackText, {{RunFont::Body, 0, "кость  параллелизма,  задав"}}},
    {490, 240, BlackText, {{RunFont::Body, 0, "её  пересекающимися  прямыми."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.111", Page2);

}  // namespace

void Illustration14_111() { RunStep(Steps); }

// The statement, under its source box: the lines a and b given.
void Text14_111Page1() { PrintPage(Page1); }

// The idea: the plane of parallelism through the midpoint of a segment
// joining the lines.
void Text14_111Page2() { PrintPage(Page2); }

ProblemPoints plane_equidistant_from_skew_lines::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
