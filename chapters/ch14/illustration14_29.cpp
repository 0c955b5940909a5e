// Illustration 14.29: the rhombus ABCD on the diagonal AC whose diagonal BD
// is parallel to the plane Γ ⊥ П1 and whose vertex B lies in П1.  On the
// new plane П4 ∥ Γ the right angle between the diagonals shows undistorted:
// B4 is where the perpendicular to A4C4 at O4 meets the axis X14, D4 is
// symmetric to it, and both are carried back.  Points in design units,
// scaled when drawn; the new view shares X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace rhombus_on_diagonal {
PointTable<PointCount> P;
}  // namespace rhombus_on_diagonal
using namespace rhombus_on_diagonal;

namespace {

// ------------------------------------------------------------------ givens
// The x the given points are laid out from and the design units of a unit
// of the construction; A by its height above X12 and its depth below it, C
// from A (x, depth, height), Γ''s start (its x from A', its depth from C')
// and Γ' along itself; all in units of the construction.
constexpr double LeftX = 110, Unit = 1.12;
constexpr double AHeight = 30, ADepth = 30;
constexpr Pt3 CFromA = {100, 100, 70};
constexpr Pt GammaStartFrom = {30, 60}, GammaAlong = {150, -60};
// X12 drawn from AxisFrom to AxisTo; X14 ∥ Γ' at this distance from C', drawn
// this far each way from C's link and on past its start by this share.
constexpr double AxisFrom = 25, AxisTo = 290, X14FromC = 50, X14Reach = 120, X14StartBeyond = 0.3;
// The figure turns X14's name and index 23.2° (X14 itself rises at the
// slope of Γ', 21.8°).
constexpr double X14NameTurn = 23.2;
// The thick links of A and C below their fronts are painted over in this
// pen before they are drawn again as heights.
constexpr Pen LinkEraser = ThickPen(White);
// The right-angle sign at O4: its side and dot; the ticks on the equal
// halves of A4C4.
constexpr double SignSide = 13, SignDot = 2;
constexpr TickStroke HalfTick = {-2, 7, 2, -7};


const View plan(DesignUnits, P, Projection::Plan);    // the horizontal view and П4
const View front(DesignUnits, P, Projection::Front);  // the frontal view

// Read off the table: Γ', to which X14 is parallel.
double PlanSlopeGamma() { return plan.Slope(GammaStart, GammaEnd); }

// -------------------------------------------------------------- construction
// On П4 ∥ Γ (X14 ∥ Γ'), A4 and C4 at the heights of A and C from X14; O4
// their midpoint, B4 on X14 with O4B4 ⊥ A4C4, D4 opposite it across O4;
// O, B and D carried back on their links, B'' on X12, O'' midway, D''
// opposite B'' across O''.
void Construct() {
    P[A] = {LeftX, AxisY + ADepth * Unit, AxisY - AHeight * Unit};
    P[C] = Pt3{P[A].x + CFromA.x * Unit, P[A].y + CFromA.y * Unit, P[A].z - CFromA.z * Unit};
    plan.Set(GammaStart, P[A].x + GammaStartFrom.x * Unit, P[C].y + GammaStartFrom.y * Unit);
    plan.Set(GammaEnd, P[GammaStart].x + GammaAlong.x * Unit, P[GammaStart].y + GammaAlong.y * Unit);
    const double kG = PlanSlopeGamma();
    plan.Set(CLinkOnX14, PointAlong(plan.Stored(C), -1 / kG, X14FromC, LargerX));
    const Crossings axisX14Ends = PointsAlong(plan.Stored(CLinkOnX14), kG, X14Reach);
    plan.Set(X14End, axisX14Ends.b);
    plan.Set(X14Start, PointAt(axisX14Ends.b, axisX14Ends.a, 1 + X14StartBeyond));
    plan.Meet(ALinkOnX14, A, -1 / kG, X14End, kG);
    // The signed heights: the solver squares the radius.
    plan.Set(A4, PointAlong(plan.Stored(ALinkOnX14), -1 / kG, P[A].z - AxisY, LargerX));
    plan.Set(C4, PointAlong(plan.Stored(CLinkOnX14), -1 / kG, P[C].z - AxisY, LargerX));
    plan.Midpoint(O4, A4, C4);
    plan.Midpoint(TickOnA4O4, A4, O4);
    plan.Midpoint(TickOnC4O4, C4, O4);
    plan.Meet(B4, O4, -1 / plan.Slope(A4, C4), X14End, kG);
    plan.PointAt(D4, B4, O4, 2);
    plan.Meet(O, O4, -1 / kG, A, plan.Slope(A, C));
    plan.Meet(B, B4, -1 / kG, O, kG);
    plan.Meet(D, D4, -1 / kG, O, kG);
    P[B].z = AxisY;
    P[O].z = (P[A].z + P[C].z) / 2;
    P[D].z = 2 * P[O].z - P[B].z;  // D'' opposite B'' across O''
    P[X12Start] = {AxisFrom, AxisY, AxisY};
    P[X12End] = {AxisTo, AxisY, AxisY};
}

// The foot of a point's link on X12.
Pt OnX12(int i) { return {P[i].x, AxisY}; }

// The right-angle sign at O4 between B4D4 and A4C4.
RightAngleCorners SignAtO4() {
    const double k = plan.Slope(A4, C4);
    return SignCornersAt(plan, O4, {-1 / k, LargerX}, {k, LargerX}, SignSide);
}

// -------------------------------------------------------------------- steps

// clang-format off
const SetLine Page1Runs[] = {
    {435, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить проекции ромба", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " ABCD,")}},
    {450, 30, BlackText, {{RunFont::Body, 0, "если  диагональ"},
                          WithinBlanks(RunFont::Italic, " BD", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " параллельна  плос-")}},
    {450, 50, BlackText, {{RunFont::Body, 0, "кости"}, WithinBlanks(RunFont::Symbol, " G(G", -2, GivenBlue),
                          {RunFont::Italic, 1, "'", 0, GivenBlue}, {RunFont::Symbol, 1, ")", -2, GivenBlue},
                          {RunFont::Body, 1, ",  а  вершина"}, WithinBlanks(RunFont::Italic, " B", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " лежит в го-")}},
    {450, 70, BlackText, {{RunFont::Body, 0, "ризонтальной  плоскости  проекций."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(435, 95), .runStyle = Ch14Runs});
MORLIN_PAGE("14.29", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {450, 105, BlackText, {{RunFont::Body, 0, "На плоскость"}, WithinBlanks(RunFont::Symbol, " P", -2),
                           {RunFont::Small, 1, "4", PlaneIndexDrop}, WithinBlanks(RunFont::Symbol, " || G", -2),
                           WithinBlanks(RunFont::Body, " прямой угол между")}},
    {435, 125, BlackText, {{RunFont::Body, 0, "диагоналями ромба  проецируется  без  ис-"}}},
    {435, 145, BlackText, {{RunFont::Body, 0, "кажения."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.29", Page2);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const SetLine Page3Runs[] = {
    {460, 170, BlackText, {{RunFont::Symbol, 0, "P", -2}, {RunFont::Small, 1, "4", PlaneIndexDropClose},
                           WithinBlanks(RunFont::Symbol, " || G", -2), WithinBlanks(RunFont::Italic, " =>"),
                           WithinBlanks(RunFont::Italic, " A''"), BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 3, "C''"}, BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Italic, " =>"), WithinBlanks(RunFont::Italic, " O''"),
                           BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Italic, " =>"),
                           WithinBlanks(RunFont::Italic, " B''"), BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 3, "D''"}, BarOverRuns(1, 0, 0)}},
    {530, 195, BlackText, {{RunFont::Italic, 0, "=>  A'C', B'D'  =>  A''C'', B''D''"}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.29", Page3);

// A label of П4 under its bar: the text at p + (dx, dy), the bar from
// p + (b0, dy) to p + (b1, dy).
void BarredPlanLabel(int i, double dx, double dy, double b0, double b1, const char* text) {
    plan.LabelBar(i, b0, b1, dy);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, {{i, dx, dy, text}});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {A, -25, -10, "A''"}},
                                  {&front, {C, 8, -12, "C''"}},
                                  {&plan, {A, -23, -10, "A'"}},
                                  {&plan, {C, 8, -10, "C'"}},
                                  {&plan, {GammaEnd, -10, -20, "'"}}};
const LabelInView GammaName[] = {{&plan, {GammaEnd, -20, -20, "G"}}};
// X12's names, Х above and below the axis, and their indices 2 and 1; X14's
// names and indices, turned with it.
const TableLabel X12Names[] = {{X12Start, 5, -25, "Х"}, {X12Start, 5, 3, "Х"}};
const TableLabel X12Indices[] = {{X12Start, 19, -15, "2"}, {X12Start, 19, 13, "1"}};
struct TurnedName {
    double h;
    FontFace face;
    double dx, dy;
    const char* text;
};
const TurnedName X14Names[] = {{20, Symbol, -5, -25, "Х"},
                               {20, Symbol, 7, 0, "Х"},
                               {15, Times, 12, -23, "1"},
                               {15, Times, 24, 2, "4"}};
const LabelInView PlanOfONames[] = {{&plan, {O, 3, -24, "O'"}}};
const LabelInView PlansOfBDNames[] = {{&plan, {B, 8, -12, "B'"}}, {&plan, {D, -25, -9, "D'"}}};
const LabelInView FrontsOfBONames[] = {{&front, {B, 7, -22, "B''"}}, {&front, {O, -3, -24, "O''"}}};
const LabelInView FrontOfDNames[] = {{&front, {D, -28, -10, "D''"}}};

void Given() {
    Construct();
    SetCaption("    14.29  Построить  ромб");
    plan.Line(ThinPen(Black), X12Start, X12End);
    TwoViewLink(ThickLinkPen, front, plan, A);
    TwoViewLink(ThickLinkPen, front, plan, C);
    front.Line(GivenPen, A, C);
    plan.Line(GivenPen, A, C);
    plan.Line(GivenPen, GammaStart, GammaEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    LabelsInViews(20, Symbol, Regular, GammaName);
    plan.Labels(20, Symbol, Regular, X12Names);
    plan.Labels(15, Times, Regular, X12Indices);
    Text14_29Page1();
}

void Idea() {
    plan.Line(ThinPen(Black), X14Start, X14End);
    for (const TurnedName& n : X14Names)
        plan.TurnedLabel(n.h, n.face, Regular, X14NameTurn, X14Start, n.dx, n.dy, n.text);
    Text14_29Page2();
}

void ImagesOnPi4() {
    front.Line(LinkEraser, front.Stored(C), OnX12(C));
    front.Line(LinkEraser, front.Stored(A), OnX12(A));
    plan.Line(ThickLinkPen, A, ALinkOnX14);
    plan.Line(ThickLinkPen, C, CLinkOnX14);
    plan.Line(PurpleHeightPen, ALinkOnX14, A4);
    plan.Line(PurpleHeightPen, CLinkOnX14, C4);
    front.Line(PurpleHeightPen, front.Stored(C), OnX12(C));
    front.Line(PurpleHeightPen, front.Stored(A), OnX12(A));
    plan.Line(GivenPen, C4, A4);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, A4, C4});
    BarredPlanLabel(A4, -28, -10, -28, -10, "A''");
    BarredPlanLabel(C4, 10, -10, 10, 28, "C''");
    Text14_29Page3();
}

void MidpointO4() {
    Select(TickPen);
    plan.Tick(TickOnA4O4, HalfTick);
    plan.Tick(TickOnC4O4, HalfTick);
    BarredPlanLabel(O4, -30, 0, -30, -10, "O''");
    plan.Dot(O4, Red);
}

void VertexB4() {
    plan.Line(GivenPen, O4, B4);
    plan.RightAngleSign(SignAtO4(), SignDot);
    plan.Dot(O4, Red);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B4});
    BarredPlanLabel(B4, 5, 3, 5, 23, "B''");
}

void VertexD4() {
    plan.Line(GivenPen, O4, D4);
    plan.Dot(O4, Red);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D4});
    BarredPlanLabel(D4, 5, 3, 5, 25, "D''");
}

void RhombusOnPi4() {
    plan.Path(ThickPen(Teal), {B4, A4, D4, C4, B4});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D4, B4, A4, C4});
}

void PlanOfO() {
    plan.Line(ThickLinkPen, O4, O);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O4, O});
    LabelsInViews(20, Times, Italic, PlanOfONames);
}

void PlansOfBD() {
    plan.Line(ThickLinkPen, B4, B);
    plan.Line(ThickLinkPen, D4, D);
    plan.Line(GivenPen, B, D);
    plan.Dot(O, Red);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B4, D4, B, D});
    LabelsInViews(20, Times, Italic, PlansOfBDNames);
}

void FrontsOfBO() {
    TwoViewLink(ThickLinkPen, plan, front, B);
    TwoViewLink(ThickLinkPen, plan, front, O);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    LabelsInViews(20, Times, Italic, FrontsOfBONames);
}

void FrontOfD() {
    TwoViewLink(ThickLinkPen, plan, front, D);
    front.Line(GivenPen, D, B);
    front.Dot(O, Red);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {D, B});
    LabelsInViews(20, Times, Italic, FrontOfDNames);
}

void Rhombus() {
    front.Path(ThickPen(Teal), {A, B, C, D, A});
    plan.Path(ThickPen(Teal), {A, B, C, D, A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D});
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, ImagesOnPi4, MidpointO4, VertexB4, VertexD4,
                             RhombusOnPi4, PlanOfO, PlansOfBD, FrontsOfBO, FrontOfD, Rhombus};
// clang-format on

}  // namespace

void Text14_29Page1() { PrintPage(Page1); }
void Text14_29Page2() { PrintPage(Page2); }
void Text14_29Page3() { PrintPage(Page3); }

void Illustration14_29() { RunStep(Steps); }
