// Illustration 14.36: the horizontal projection of the angle ABC from its
// frontal projection and its bisector a.  A line through a point D of the
// bisector, perpendicular to it in the angle's plane, cuts the sides in a
// segment AL halved by D; on the plane П4 ∥ a the right angle at D shows
// undistorted, which gives Ā' and L̄', and their distances from X1 give
// A' and L', then C'.  Points in design units, scaled when drawn; П4 shares
// X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace angle_plan {
PointTable<PointCount> P;
}  // namespace angle_plan
using namespace angle_plan;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 318, LeftX = 100;

// The design units per unit of the construction.
constexpr double Unit = 1.4;
// The givens: B, the end drawn of the bisector from B, A'' and C'' (their
// plans found), x, depth below GroundY and height above it.
constexpr Pt3 B0 = {LeftX, GroundY + 20 * Unit, GroundY - 90 * Unit};
constexpr Pt3 BisectorEnd0 = {B0.x + 145 * Unit, B0.y + 113 * Unit, B0.z + 75 * Unit};
constexpr double AX = B0.x + 110 * Unit, AZ = B0.z + 90 * Unit, CZ = B0.z + 15 * Unit;
// The figure's choices: N0's leader at NLeaderShare of the way from A'' to
// N0; X1 through B̄' BNewFromB from B'' across the bisector, drawn X1Before
// before and X1After past it; the perpendicular at D̄' PerpendicularHalf
// either side.
constexpr double NLeaderShare = 0.4, BNewFromB = 80, X1Before = 50, X1After = 260, PerpendicularHalf = 85;

constexpr Pen DarkGreenDepthPen = ThickPen(DarkGreen);

const View plan(DesignUnits, P, Projection::Plan);    // the horizontal view and П4
const View front(DesignUnits, P, Projection::Front);  // the frontal view

// clang-format off
const SetLine Page1Runs[] = {
    {448, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Найти горизонтальную проекцию", 0, BlackText)}},
    {460, 30, BlackText, {{RunFont::Body, 0, "угла"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                          {RunFont::Body, 1, ",  если"}, WithinBlanks(RunFont::Italic, " a", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " –  его  биссектриса.")}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(450, 57), .runStyle = Ch14Runs});
MORLIN_PAGE("14.36", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {465, 65, BlackText, {{RunFont::Body, 0, "Если через точку биссектрисы провести"}}},
    {441, 85, BlackText, {{RunFont::Body, 0, "к ней перпендикуляр в плоскости  угла,  то"}}},
    {441, 105, BlackText, {{RunFont::Body, 0, "его  пересечение  со  сторонами  угла  даст"}}},
    {441, 125, BlackText, {{RunFont::Body, 0, "отрезок,  серединой которого является точ-"}}},
    {441, 145, BlackText, {{RunFont::Body, 0, "ка  биссектрисы."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.36", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 170, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Italic, " A''"),
                           WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " n"),
                           {RunFont::Index, 1, "0", 10}, {RunFont::Italic, 1, ",  n"},
                           {RunFont::Index, 1, "0", 10}, WithinBlanks(RunFont::Symbol, " ^", -2),
                           WithinBlanks(RunFont::Italic, " a''  =>  N"), {RunFont::Index, 1, "0", 10},
                           WithinBlanks(RunFont::Italic, " =  n"), {RunFont::Index, 1, "0", 10},
                           WithinBlanks(RunFont::Symbol, " З", -2), WithinBlanks(RunFont::Italic, " a''")}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.36", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 200, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " M"),
                           {RunFont::Index, 1, "0", 10}, WithinBlanks(RunFont::Symbol, " О", -2),
                           WithinBlanks(RunFont::Italic, " n"), {RunFont::Index, 1, "0", 10},
                           {RunFont::Body, 1, ":"}, WithinBlanks(RunFont::Italic, " |N"),
                           {RunFont::Index, 1, "0", 10}, {RunFont::Italic, 1, "M"}, {RunFont::Index, 1, "0", 10},
                           {RunFont::Italic, 1, "| = |A''N"}, {RunFont::Index, 1, "0", 10},
                           {RunFont::Italic, 1, "|"}}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.36", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {460, 230, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Italic, " m"),
                           {RunFont::Index, 0.5, "0", 10}, WithinBlanks(RunFont::Italic, " || a''"),
                           {RunFont::Italic, 0.5, ",  M"}, {RunFont::Index, 0.5, "0", 10},
                           WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " m"),
                           {RunFont::Index, 0.5, "0", 10}, WithinBlanks(RunFont::Italic, " => L'' = m"),
                           {RunFont::Index, 0.5, "0", 10}, WithinBlanks(RunFont::Symbol, " З", -2),
                           WithinBlanks(RunFont::Italic, " B''C''")}},
    {460, 260, BlackText, {{RunFont::Body, 0, "4)"}, WithinBlanks(RunFont::Italic, " D'' = A''L''"),
                           WithinBlanks(RunFont::Symbol, " З", -2), WithinBlanks(RunFont::Italic, " a'' => D'"),
                           WithinBlanks(RunFont::Symbol, " (Р", -2), {RunFont::Italic, 1, "ADB ="},
                           WithinBlanks(RunFont::Body, " 90"), RingAfterInk(RingFill::White, 1, 4),
                           {RunFont::Symbol, 1, ")", -2}}},
};
// clang-format on
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = {.ring = 3, .space = RunSpace::OneBlank},
                               .setLines = Page5Runs};
MORLIN_PAGE("14.36", Page5);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const SetLine Page6Runs[] = {
    {460, 290, BlackText, {{RunFont::Body, 0, "5)"}, WithinBlanks(RunFont::Symbol, " P", -2),
                           {RunFont::Index, 1, "4", 10}, WithinBlanks(RunFont::Italic, " || a"),
                           WithinBlanks(RunFont::Body, " (X"), {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Italic, " || a''"), {RunFont::Body, 1, ")"}}},
    {540, 315, BlackText, {{RunFont::Italic, 0, "=>"}, WithinBlanks(RunFont::Italic, " B'"), BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " D'"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Italic, " =>"), WithinBlanks(RunFont::Italic, " L'"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " A'"),
                           BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Italic, " => C', A'")}},
};
// clang-format on
const PageDescription Page6 = ProblemPage(Page6Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.36", Page6);

// An italic label with the subscript "0" at its own offset, both from the
// design point (x, y).
void WithZero(double x, double y, const char* text, double sx, double sy) {
    plan.Labels(19, Times, Italic, {{Pt{x, y}, 0, 0, text}});
    plan.Labels(14, Times, Regular, {{Pt{sx, sy}, 0, 0, "0"}});
}

// A label of П4 with its bar, at offsets from entry i.
void BarredShortLabel(int i, double dx, double dy, const char* text) {
    plan.Line(ThinPen(Black), Pt{P[i].x + dx, P[i].y + dy}, Pt{P[i].x + dx + 15, P[i].y + dy});
    plan.Labels(19, Times, Italic, {{i, dx, dy, text}});
}

// -------------------------------------------------------------- construction
// The given B, the bisector a and A'', C''; N0, the foot of the
// perpendicular from A to a, and M0, A's mirror image in a; L'' = m ∩ B''C'',
// D'' = A''L'' ∩ a and D' on a'; П4 with X1 ∥ a'' shows a in true
// length: the perpendicular to it through D̄' meets the link of L in L̄',
// and Ā' is L̄''s mirror image in D̄'; L', A' by their depths, C' on B'L'.
void Construct() {
    P[B] = B0;
    P[BisectorEnd] = BisectorEnd0;
    P[A].x = AX;
    P[A].z = AZ;
    P[C].x = AX;
    P[C].z = CZ;
    const double frontSlopeA = front.Slope(B, BisectorEnd);
    const double planSlopeA = plan.Slope(B, BisectorEnd);
    front.Meet(N0, A, -1 / frontSlopeA, B, frontSlopeA);  // N0
    front.PointAt(NLeader, A, N0, NLeaderShare);
    front.PointAt(M0, A, N0, 2);  // M0, A'' mirrored in the bisector
    const double frontSlopeBC = front.Slope(B, C);
    front.Meet(L, B, frontSlopeBC, M0, frontSlopeA);  // L''
    const double frontSlopeAL = front.Slope(A, L);
    front.Meet(D, A, frontSlopeAL, B, frontSlopeA);                                     // D''
    P[D].y = P[B].y + planSlopeA * (P[D].x - P[B].x);                                   // D'
    plan.Set(BNew, PointAlong(front.Stored(B), -1 / frontSlopeA, BNewFromB, LargerX));  // B̄'
    plan.Set(X1Start, PointAlong(plan.Stored(BNew), frontSlopeA, X1Before, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(BNew), frontSlopeA, X1After, LargerX));
    plan.Set(DOnX1, Meet(front.Stored(D), -1 / frontSlopeA, plan.Stored(X1Start), frontSlopeA));
    plan.Set(DNew, PointAlong(plan.Stored(DOnX1), -1 / frontSlopeA, P[D].y - P[B].y, LargerX));  // D̄'
    const double newSlopeA = plan.Slope(BNew, DNew);
    const Crossings perpendicularStartAndEnd = PointsAlong(plan.Stored(DNew), -1 / newSlopeA, PerpendicularHalf);
    plan.Set(PerpendicularStart, perpendicularStartAndEnd.a);
    plan.Set(PerpendicularEnd, perpendicularStartAndEnd.b);
    plan.Set(LNew, Meet(front.Stored(L), -1 / frontSlopeA, plan.Stored(DNew), -1 / newSlopeA));  // L̄'
    plan.PointAt(ANew, LNew, DNew, 2);                                                           // Ā'
    plan.Set(LOnX1, Meet(front.Stored(L), -1 / frontSlopeA, plan.Stored(BNew), frontSlopeA));
    plan.Set(AOnX1, Meet(front.Stored(A), -1 / frontSlopeA, plan.Stored(BNew), frontSlopeA));
    const double depthL = Distance(plan, LOnX1, LNew);
    const double depthA = Distance(plan, AOnX1, ANew);
    P[L].y = P[B].y + depthL;  // L'
    P[A].y = P[B].y + depthA;  // A'
    const double planSlopeBC = plan.Slope(B, L);
    P[C].y = P[B].y + planSlopeBC * (P[C].x - P[B].x);  // C'
}

// ------------------------------------------------------------------ steps
void Given() {
    Construct();
    SetCaption("    14.36  Достроить  вторую  проекцию  угла");
    front.Line(GivenPen, B, BisectorEnd);
    plan.Line(GivenPen, B, BisectorEnd);
    front.Line(GivenPen, B, A);
    front.Line(GivenPen, B, C);
    TwoViewLink(ThinLink, front, plan, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic,
                 {{Pt{P[B].x - 25, P[B].z - 12}, 0, 0, "B''"},
                  {Pt{P[A].x + 7, P[A].z}, 0, 0, "A''"},
                  {Pt{P[C].x - 12, P[C].z - 22}, 0, 0, "C''"},
                  {Pt{P[BisectorEnd].x + 9, P[BisectorEnd].z - 12}, 0, 0, "a''"}});
    plan.Labels(
        19, Times, Italic,
        {{Pt{P[BisectorEnd].x + 9, P[BisectorEnd].y - 12}, 0, 0, "a'"}, {Pt{P[B].x - 18, P[B].y + 4}, 0, 0, "B'"}});
    Text14_36Page1();
}

void Idea() { Text14_36Page2(); }

void FootN0() {
    const double frontSlopeA = front.Slope(B, BisectorEnd);
    front.RightAngleSign(
        CornersIntoTable(front, N0, {frontSlopeA, SmallerX}, {-1 / frontSlopeA, SmallerX}, SignAtN, 11), 2);
    front.Path(ThinPen(Black), {front.Stored(NLeader), Pt{P[NLeader].x + 30, P[NLeader].z + 18},
                                Pt{P[NLeader].x + 50, P[NLeader].z + 18}});
    front.Line(ThickPen(Red), A, N0);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(Red), ColorBrush(White), {N0});
    WithZero(P[N0].x + 10, P[N0].z - 17, "N", P[N0].x + 21, P[N0].z - 7);
    WithZero(P[NLeader].x + 35, P[NLeader].z - 5, "n", P[NLeader].x + 45, P[NLeader].z + 4);
    Text14_36Page3();
}

void PointM0() {
    front.Line(ThickPen(Red), N0, M0);
    front.Dots(ThinPen(Red), ColorBrush(White), {N0, M0});
    WithZero(P[M0].x + 11, P[M0].z - 12, "M", P[M0].x + 26, P[M0].z - 2);
    Text14_36Page4();
}

// The labels of the points, in the order the steps set them.
const LabelInView PointLFrontNames[] = {{&front, {L, -20, -21, "L''"}}};
const LabelInView PointDFrontNames[] = {{&front, {D, 7, -16, "D''"}}};
const LabelInView PointDPlanNames[] = {{&plan, {D, 7, -18, "D'"}}};
const LabelInView NewAxisX1Names[] = {{&plan, {X1Start, 5, -17, "X"}}};
const LabelInView NewAxisX1Indices[] = {{&plan, {X1Start, 18, -7, "1"}}};
const LabelInView PlansOfALNames[] = {{&plan, {A, 10, -10, "A'"}}, {&plan, {L, -24, -8, "L'"}}};
const LabelInView PlanOfCNames[] = {{&plan, {C, 10, -12, "C'"}}};

void PointLFront() {
    front.Line(ThickPen(Red), M0, L);
    front.Dots(ThinPen(Red), ColorBrush(White), {L, M0});
    WithZero(P[L].x + 46, P[L].z + 5, "m", P[L].x + 59, P[L].z + 15);
    LabelsInViews(19, Times, Italic, PointLFrontNames);
    Text14_36Page5();
}

void PointDFront() {
    front.Line(ThickPen(Teal), L, A);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, D, A});
    LabelsInViews(19, Times, Italic, PointDFrontNames);
}

void PointDPlan() {
    TwoViewLink(ThinLink, front, plan, D);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {D});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D});
    LabelsInViews(19, Times, Italic, PointDPlanNames);
}

const TableLabel NewAxisX1PlanLabels[] = {{B, -35, -20, "X"}};
void NewAxisX1() {
    plan.Line(ThinPen(Black), Pt{P[B].x - 40, P[B].y}, Pt{P[BisectorEnd].x + 50, P[B].y});
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Labels(19, Times, Regular, NewAxisX1PlanLabels);
    LabelsInViews(19, Times, Regular, NewAxisX1Names);
    LabelsInViews(14, Times, Regular, NewAxisX1Indices);
    Text14_36Page6();
}

void PointDOnNewView() {
    LineBetweenViews(ThinLink, front, B, plan, BNew);
    LineBetweenViews(ThinLink, front, D, plan, DOnX1);
    plan.Line(DarkGreenDepthPen, Pt{P[D].x, P[B].y}, plan.Stored(D));
    plan.Line(DarkGreenDepthPen, DOnX1, DNew);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew, DNew, D});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {D, B});
    BarredShortLabel(BNew, -26, 3, "B'");
    BarredShortLabel(DNew, 7, -18, "D'");
}

void BisectorOnNewView() {
    plan.Line(GivenPen, BNew, DNew);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew, DNew});
}

void PerpendicularThroughD() {
    const double newSlopeA = plan.Slope(BNew, DNew);
    plan.Line(ThickPen(Teal), PerpendicularStart, PerpendicularEnd);
    plan.RightAngleSign(CornersIntoTable(plan, DNew, {-1 / newSlopeA, SmallerX}, {newSlopeA, SmallerX}, SignAtD, 13),
                        2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {DNew});
}

void PointsLAOnNewView() {
    LineBetweenViews(ThinLink, front, L, plan, LNew);
    LineBetweenViews(ThinLink, front, M0, plan, ANew);
    front.Dots(ThinPen(Red), ColorBrush(White), {M0});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LNew, ANew});
    BarredShortLabel(ANew, 7, -12, "A'");
    BarredShortLabel(LNew, 7, -18, "L'");
}

void SideOnNewView() {
    plan.Line(GivenPen, BNew, LNew);
    plan.Line(GivenPen, BNew, ANew);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LNew, ANew, BNew});
}

void PlansOfAL() {
    front.Line(ThinLink, front.Stored(L), Pt{P[L].x, P[B].y});
    front.Line(ThinLink, front.Stored(A), Pt{P[A].x, P[B].y});
    plan.Line(DarkGreenDepthPen, Pt{P[L].x, P[B].y}, plan.Stored(L));
    plan.Line(DarkGreenDepthPen, LOnX1, LNew);
    plan.Line(DarkGreenDepthPen, Pt{P[A].x, P[B].y}, plan.Stored(A));
    plan.Line(DarkGreenDepthPen, AOnX1, ANew);
    plan.Line(GivenPen, B, L);
    plan.Line(GivenPen, B, A);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, A}, 3);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LNew, ANew, L, A, B}, 3);
    LabelsInViews(19, Times, Italic, PlansOfALNames);
}

void PlanOfC() {
    front.Line(ThinLink, front.Stored(C), Pt{P[C].x, P[C].z + 10});
    plan.Line(ThinLink, plan.Stored(C), Pt{P[C].x, P[C].y - 10});
    plan.Line(GivenPen, L, C);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L, C});
    LabelsInViews(19, Times, Italic, PlanOfCNames);
}

const StepRoutine Steps[] = {
    Given,         Idea,      FootN0,          PointM0,           PointLFront,           PointDFront,
    PointDPlan,    NewAxisX1, PointDOnNewView, BisectorOnNewView, PerpendicularThroughD, PointsLAOnNewView,
    SideOnNewView, PlansOfAL, PlanOfC};

}  // namespace

void Text14_36Page1() { PrintPage(Page1); }
void Text14_36Page2() { PrintPage(Page2); }
void Text14_36Page3() { PrintPage(Page3); }
void Text14_36Page4() { PrintPage(Page4); }
void Text14_36Page5() { PrintPage(Page5); }
void Text14_36Page6() { PrintPage(Page6); }

void Illustration14_36() { RunStep(Steps); }
