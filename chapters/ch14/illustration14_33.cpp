// Illustration 14.33: the line b parallel to the line a that crosses the
// lines m and n.  b lies in the plane Σ(m ∩ d) through m parallel to a (d
// through a point A of m, d ∥ a); n pierces it in N, found with the
// frontally projecting plane through n, and b runs through N parallel to
// a.  Points in design units, scaled when drawn.
#include <utility>

#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace parallel_crossing {
PointTable<PointCount> P;
}  // namespace parallel_crossing
using namespace parallel_crossing;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 150, LeftX = 30;

// The design units per unit of the construction.
constexpr double Unit = 1.85;
// The given lines by their drawn ends, in units (x, depth, height): a from
// its start on the ground, each end from the point before it (m's start
// right of a's end, at a depth and height from a's start); A on m, a share
// of the way from its start.
constexpr double AStartDepth = 120, AOnM = 0.1;
constexpr Pt3 AEndFromStart = {60, -70, -45}, MStartFromA = {5, 5, -20}, MEndFromStart = {70, 45, 35},
              NStartFromMEnd = {-15, -20, -40}, NEndFromStart = {55, -25, 50};
// How far d'' and d' are drawn from A, and b either side of N.
constexpr double DFrontDrawn = 120, DPlanDrawn = 130, BHalf = 120;

// The point `units` of the construction from `from` in space.
constexpr Pt3 Moved(Pt3 from, Pt3 units) {
    return {from.x + units.x * Unit, from.y + units.y * Unit, from.z + units.z * Unit};
}


const View plan(DesignUnits, P, Projection::Plan);    // X, Y: the horizontal view
const View front(DesignUnits, P, Projection::Front);  // X, Z: the frontal view

// The labels of the points, in the order the steps set them: in italics the
// lines and named points, upright the numbered points.
const LabelInView GivenNames[] = {{&front, {LineAStart, 30, -50, "a''"}}, {&front, {LineMStart, 35, 32, "m''"}},
                                  {&front, {LineNEnd, -10, -33, "n''"}},  {&plan, {LineAStart, 28, -30, "a'"}},
                                  {&plan, {LineMStart, 35, 38, "m'"}},    {&plan, {LineNEnd, -10, 3, "n'"}}};
const LabelInView ANames[] = {{&front, {A, -7, -25, "A''"}}, {&plan, {A, -9, 5, "A'"}}};
const LabelInView DNames[] = {{&front, {DFrontEnd, -7, -23, "d''"}}, {&plan, {DPlanEnd, -7, -23, "d'"}}};
const LabelInView OneFrontName[] = {{&front, {One, -7, -23, "1''"}}};
const LabelInView OnePlanName[] = {{&plan, {One, -20, -10, "1'"}}};
const LabelInView TwoFrontName[] = {{&front, {Two, -20, 0, "2''"}}};
const LabelInView TwoPlanName[] = {{&plan, {Two, 8, -12, "2'"}}};
const LabelInView NPlanName[] = {{&plan, {N, -11, 11, "N'"}}};
const LabelInView NFrontName[] = {{&front, {N, -5, -27, "N''"}}};
const LabelInView BNames[] = {{&front, {BFrontEnd, -40, 5, "b''"}}, {&plan, {BPlanEnd, -30, 5, "b'"}}};


// clang-format off
const SetLine Page1Runs[] = {
    {420, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить  прямую", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " b"),
                          WithinBlanks(RunFont::Body, " при  условии,", 0, BlackText)}},
    {420, 30, BlackText, {{RunFont::Body, 0, "что она,  пересекая  прямые"},
                          WithinBlanks(RunFont::Italic, " m", 0, GivenBlue), WithinBlanks(RunFont::Body, " и"),
                          WithinBlanks(RunFont::Italic, " n", 0, GivenBlue), {RunFont::Body, 1, ",  парал-"}}},
    {420, 50, BlackText, {{RunFont::Body, 0, "лельна  прямой"},
                          WithinBlanks(RunFont::Italic, " a.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(420, 77), .runStyle = Ch14Runs});
MORLIN_PAGE("14.33", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {463, 85, BlackText, {{RunFont::Body, 0, "Искомая прямая принадлежит плоскос-"}}},
    {440, 105, BlackText, {{RunFont::Body, 0, "ти,  параллельной  прямой"}, WithinBlanks(RunFont::Italic, " a"),
                           {RunFont::Symbol, 1, ":  S (", -2}, {RunFont::Italic, 1, "m"},
                           WithinBlanks(RunFont::Symbol, " З", -2), WithinBlanks(RunFont::Italic, " d"),
                           {RunFont::Symbol, 1, "),", -2}}},
    {440, 125, BlackText, {{RunFont::Body, 0, "где"}, WithinBlanks(RunFont::Italic, " d || a"),
                           {RunFont::Body, 1, ".  Эта плоскость  пересекается  с"}}},
    {440, 145, BlackText, {{RunFont::Body, 0, "прямой"}, WithinBlanks(RunFont::Italic, " n"),
                           WithinBlanks(RunFont::Body, " в  точке"), WithinBlanks(RunFont::Italic, " N"),
                           {RunFont::Body, 1, ",  через  которую  и"}}},
    {440, 165, BlackText, {{RunFont::Body, 0, "пройдёт  искомая  прямая."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.33", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 190, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Italic, " A"),
                           WithinBlanks(RunFont::Symbol, " О", -2),
                           WithinBlanks(RunFont::Italic, " m,  d || a,  A"),
                           WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " d")}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.33", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 215, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " N ="),
                           WithinBlanks(RunFont::Symbol, " S (", -2), {RunFont::Italic, 1, "m"},
                           WithinBlanks(RunFont::Symbol, " З", -2), WithinBlanks(RunFont::Italic, " d"),
                           {RunFont::Symbol, 1, ") З", -2}, WithinBlanks(RunFont::Italic, " n")}},
    {460, 240, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Italic, " N"),
                           WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " b,  b || a.")}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.33", Page4);

// -------------------------------------------------------------- construction
// The given a, m and n; A on m; d through A parallel to a; 1 = d ∩ n in the
// frontal view (n'' and d''), 2 = m ∩ n there; 1'2' meets n' in N; b
// through N parallel to a.
void Construct() {
    P[LineAStart] = Pt3{LeftX, GroundY + AStartDepth * Unit, GroundY};
    P[LineAEnd] = Moved(P[LineAStart], AEndFromStart);
    P[LineMStart] = Pt3{P[LineAEnd].x + MStartFromA.x * Unit, P[LineAStart].y + MStartFromA.y * Unit,
                        P[LineAStart].z + MStartFromA.z * Unit};
    P[LineMEnd] = Moved(P[LineMStart], MEndFromStart);
    P[LineNStart] = Moved(P[LineMEnd], NStartFromMEnd);
    P[LineNEnd] = Moved(P[LineNStart], NEndFromStart);
    P[A] = PointAt(P[LineMStart], P[LineMEnd], AOnM);
    // d and b are drawn to their own length in each view, so each drawn end
    // is a point of the line in space with the view's end at that length.
    const double frontSlopeA = front.Slope(LineAStart, LineAEnd);
    const double planSlopeA = plan.Slope(LineAStart, LineAEnd);
    front.Set(DFrontEnd, PointAlong(front.Stored(A), frontSlopeA, DFrontDrawn, LargerX));  // D''
    plan.PointAtX(DFrontEnd, A, planSlopeA, P[DFrontEnd].x);
    plan.Set(DPlanEnd, PointsAlong(plan.Stored(A), planSlopeA, DPlanDrawn).b);  // D'
    front.PointAtX(DPlanEnd, A, frontSlopeA, P[DPlanEnd].x);
    const double frontSlopeN = front.Slope(LineNStart, LineNEnd);
    const double frontSlopeD = front.Slope(DFrontEnd, A);
    front.Meet(One, LineNEnd, frontSlopeN, A, frontSlopeD);  // 1''
    const double planSlopeD = plan.Slope(DPlanEnd, A);
    plan.PointAtX(One, A, planSlopeD, P[One].x);  // 1'
    const double frontSlopeM = front.Slope(LineMStart, LineMEnd);
    front.Meet(Two, LineNEnd, frontSlopeN, LineMStart, frontSlopeM);  // 2''
    const double planSlopeM = plan.Slope(LineMStart, LineMEnd);
    plan.PointAtX(Two, LineMStart, planSlopeM, P[Two].x);  // 2'
    const double planSlopeOneTwo = plan.Slope(Two, One);
    const double planSlopeN = plan.Slope(LineNEnd, LineNStart);
    plan.Meet(N, LineNEnd, planSlopeN, One, planSlopeOneTwo);  // N'
    front.PointAtX(N, LineNEnd, frontSlopeN, P[N].x);          // N''
    const Crossings bFrontStartAndEnd = PointsAlong(front.Stored(N), frontSlopeA, BHalf);
    front.Set(BFrontStart, bFrontStartAndEnd.a);
    front.Set(BFrontEnd, bFrontStartAndEnd.b);
    const Crossings bPlanStartAndEnd = PointsAlong(plan.Stored(N), planSlopeA, BHalf);
    plan.Set(BPlanStart, bPlanStartAndEnd.a);
    plan.Set(BPlanEnd, bPlanStartAndEnd.b);
    for (const Point end : {BFrontStart, BFrontEnd}) plan.PointAtX(end, N, planSlopeA, P[end].x);
    for (const Point end : {BPlanStart, BPlanEnd}) front.PointAtX(end, N, frontSlopeA, P[end].x);
}

// ------------------------------------------------------------------ steps
void Given() {
    Construct();
    SetCaption("    14.33  Построить  прямую,  удовлетворяющую  условиям");
    for (auto [start, end] : {std::pair{LineAStart, LineAEnd}, {LineMStart, LineMEnd}, {LineNStart, LineNEnd}}) {
        front.Line(GivenPen, start, end);
        plan.Line(GivenPen, start, end);
    }
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_33Page1();
}

void PointA() {
    TwoViewLink(ThinLink, front, plan, A);
    front.Dots(ThinPen(Red), ColorBrush(Red), {A});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {A});
    LabelsInViews(20, Times, Italic, ANames);
    Text14_33Page2();
}

void LineD() {
    front.Line(ThickPen(Purple), A, DFrontEnd);
    plan.Line(ThickPen(Purple), A, DPlanEnd);
    front.Dots(ThinPen(Red), NoBrush, {A});
    plan.Dots(ThinPen(Red), NoBrush, {A});
    LabelsInViews(20, Times, Italic, DNames);
    Text14_33Page3();
}

void PointOneFront() {
    front.Line(GivenPen, LineNStart, One);
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    LabelsInViews(20, Times, Regular, OneFrontName);
    Text14_33Page4();
}

void PointOnePlan() {
    TwoViewLink(ThickLinkPen, front, plan, One);
    front.Dots(ThinPen(Red), NoBrush, {One});
    plan.Dots(ThinPen(Red), NoBrush, {One});
    LabelsInViews(20, Times, Regular, OnePlanName);
}

void PointTwoFront() {
    front.Line(GivenPen, LineMEnd, Two);
    front.Line(GivenPen, LineNEnd, Two);
    front.Dots(ThinPen(Red), NoBrush, {Two});
    LabelsInViews(20, Times, Regular, TwoFrontName);
}

void PointTwoPlan() {
    plan.Line(GivenPen, LineMEnd, Two);
    TwoViewLink(ThickLinkPen, front, plan, Two);
    front.Dots(ThinPen(Red), NoBrush, {Two});
    plan.Dots(ThinPen(Red), NoBrush, {Two});
    LabelsInViews(20, Times, Regular, TwoPlanName);
}

void PointNPlan() {
    plan.Line(ThickPen(Red), One, Two);
    plan.Dots(ThinPen(Red), NoBrush, {Two, One});
    plan.Dots(ThinPen(Teal), NoBrush, {N});
    LabelsInViews(20, Times, Italic, NPlanName);
}

void PointNFront() {
    TwoViewLink(ThickLinkPen, plan, front, N);
    plan.Dots(ThinPen(Teal), NoBrush, {N});
    front.Dots(ThinPen(Teal), NoBrush, {N});
    LabelsInViews(20, Times, Italic, NFrontName);
}

void LineB() {
    front.Line(ThickPen(Teal), BFrontStart, BFrontEnd);
    plan.Line(ThickPen(Teal), BPlanStart, BPlanEnd);
    plan.Dots(ThinPen(Teal), NoBrush, {N});
    front.Dots(ThinPen(Teal), NoBrush, {N});
    LabelsInViews(20, Times, Italic, BNames);
}

const StepRoutine Steps[] = {Given,         PointA,       LineD,      PointOneFront, PointOnePlan,
                             PointTwoFront, PointTwoPlan, PointNPlan, PointNFront,   LineB};

}  // namespace

void Text14_33Page1() { PrintPage(Page1); }
void Text14_33Page2() { PrintPage(Page2); }
void Text14_33Page3() { PrintPage(Page3); }
void Text14_33Page4() { PrintPage(Page4); }

void Illustration14_33() { RunStep(Steps); }
