// 14.54: C'' of the triangle ABC whose plane is perpendicular to the plane
// Gamma of the parallel frontals a and b.  A line n through C perpendicular
// to Gamma lies in Sigma: n' is perpendicular to the horizontal h' of Gamma,
// meets A'B' in 1'; n'' through 1'' is perpendicular to a'' and carries C''.
#include "chapters/ch14/ch14_38.h"

#include "kit/space.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <span>

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 315, LeftX = 60;
constexpr double Unit = 3.35;  // design units per unit of the construction

// In units: the frontals a (from its start, below the ground and above it)
// and b (right of a's start, deeper, as high) of one run and rise; A (right
// of them, on the ground in the plan), B (right of A, deeper than b, at the
// height of the frontals' ends) and C' (right of B).
constexpr double AStartDepth = 10;
constexpr double AStartRise = 50;
constexpr double FrontalRun = 40;
constexpr double FrontalRise = 30;
constexpr double BStartRight = 30;
constexpr double BStartDepth = 40;
constexpr double PointARight = 60;
constexpr double PointARise = 15;
constexpr double PointBRightOfA = 30;
constexpr double PointBDeeperThanFrontalB = 10;
constexpr double PointCRightOfB = 15;
constexpr double PointCDepth = 10;
// Design lengths: h' back from a's start and on past b's start; the stubs of
// the links from the frontals' starts and C'; n'' on past C.
constexpr double HBack = 40, HOn = 85, LinkStub = 30, NFrontPastC = 15;
// n' drawn from C' past its foot to NPlanReach of the way, n'' from 1''
// past its foot to NFrontReach.
constexpr double NPlanReach = 1.1, NFrontReach = 1.3;

constexpr Pen HPen = ThickPen(Teal);    // h of Γ
constexpr Pen NPen = ThickPen(Purple);  // n ⊥ Γ


// The frontals a and b (GivenLinesAB's entries), A, B and C of the triangle
// (C given by its plan); the ends of the horizontal h of their plane; the foot
// of n' on h' and its end; 1 on AB, where n' meets A'B'; the foot of n'' on
// b'' and its ends.
// clang-format off
enum : int { LineAStart, LineAEnd, LineBStart, LineBEnd, A, B, C, HStart, HEnd, NPlanFoot, NPlanEnd,
             One, NFrontFoot, NFrontStart, NFrontEnd, PointCount };
// clang-format on

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// a'' (and b'', parallel to it), to which n'' is perpendicular; h', through
// the plans of a's and b's starts, to which n' is perpendicular.
double FrontSlopeA() { return front.Slope(LineAStart, LineAEnd); }
double PlanSlopeH() { return plan.Slope(LineAStart, LineBStart); }

// The Greek letters and signs are runs in the Symbol face, typed as the
// letters that stand at their places in it: S Σ, G Γ, ^ ⊥, М ⊂, ' ∋.
// clang-format off
const SetLine Page1[] = {
    {420, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue}, WithinBlanks(RunFont::Body, " Найти  "),
                          WithinBlanks(RunFont::Italic, "C''", 0, GivenBlue),
                          {RunFont::Body, 1, ",  если  плоскость  "},
                          WithinBlanks(RunFont::Symbol, "S (", -2, GivenBlue),
                          {RunFont::Italic, 1, "ABC", 0, GivenBlue}, {RunFont::Symbol, 1, "),", -2, GivenBlue}}},
    {430, 32, BlackText, {{RunFont::Body, 0, "перпендикулярна  плоскости  "},
                          WithinBlanks(RunFont::Symbol, "G (", -2, GivenBlue),
                          {RunFont::Italic, 1, "a || b", 0, GivenBlue}, {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {510, 60, BlackText, {{RunFont::Body, 0, "Так  как  "}, WithinBlanks(RunFont::Symbol, "S ^ G", -2),
                          {RunFont::Body, 1, ",  то  через  любую"}}},
    {485, 80, BlackText, {{RunFont::Body, 0, "точку  плоскости  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                          WithinBlanks(RunFont::Body, "  можно  провести")}},
    {485, 100, BlackText, {{RunFont::Body, 0, "в  ней  прямую  "}, WithinBlanks(RunFont::Italic, "n"),
                           WithinBlanks(RunFont::Symbol, " ^ G.", -2)}},
    {490, 125, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "h"),
                           WithinBlanks(RunFont::Symbol, " М G", -2)}},
    {490, 150, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Italic, "n'"),
                           WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " C',  n'"),
                           WithinBlanks(RunFont::Symbol, " ^ ", -2), WithinBlanks(RunFont::Italic, " h'")}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {490, 175, BlackText, {{RunFont::Body, 0, "3)  1'"}, WithinBlanks(RunFont::Italic, "  =  n'"),
                           WithinBlanks(RunFont::Symbol, " З ", -2), WithinBlanks(RunFont::Italic, " A'B'  =>"),
                           WithinBlanks(RunFont::Body, "  1''"), WithinBlanks(RunFont::Symbol, " О ", -2),
                           WithinBlanks(RunFont::Italic, " A''B''")}},
    {490, 200, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Italic, "n''"),
                           WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Body, " 1''"),
                           {RunFont::Italic, 1, ",  n''"}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                           WithinBlanks(RunFont::Italic, " a''  =>  C''"),
                           WithinBlanks(RunFont::Symbol, " О ", -2), WithinBlanks(RunFont::Italic, " n''")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(420, 57)});
MORLIN_PAGE("14.54", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.54", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.54", Page3Text);

// -------------------------------------------------------------- construction
// a, b, A, B and C' given.  h of Γ through the starts of a and b; n ⊥ Γ
// through C: n' ⊥ h' meets A'B' in 1', 1'' on A''B'', n'' ⊥ a'' through 1''
// carries C''.
void Construct() {
    P[LineAStart] = Pt3{LeftX, GroundY + AStartDepth * Unit, GroundY - AStartRise * Unit};
    P[LineAEnd] = Pt3{P[LineAStart].x + FrontalRun * Unit, P[LineAStart].y, P[LineAStart].z - FrontalRise * Unit};
    P[LineBStart] = Pt3{LeftX + BStartRight * Unit, GroundY + BStartDepth * Unit, P[LineAStart].z};
    P[LineBEnd] = Pt3{P[LineBStart].x + FrontalRun * Unit, P[LineBStart].y, P[LineAEnd].z};
    P[A] = Pt3{LeftX + PointARight * Unit, GroundY, GroundY - PointARise * Unit};
    P[B] = Pt3{P[A].x + PointBRightOfA * Unit, P[LineBStart].y + PointBDeeperThanFrontalB * Unit, P[LineAEnd].z};
    P[C] = Pt3{P[B].x + PointCRightOfB * Unit, GroundY + PointCDepth * Unit, 0};  // C'' is found last
    // h of Γ at the height of the frontals' starts, and n' ⊥ h' through C'
    // drawn a tenth on past its foot.
    const double frontSlopeA = FrontSlopeA(), planSlopeH = PlanSlopeH();
    P[HStart].z = P[HEnd].z = P[LineAStart].z;
    plan.PointAtX(HStart, LineAStart, planSlopeH, P[LineAStart].x - HBack);
    plan.PointAtX(HEnd, LineAStart, planSlopeH, P[LineBStart].x + HOn);
    plan.Meet(NPlanFoot, LineAStart, planSlopeH, C, -1 / planSlopeH);
    plan.PointAt(NPlanEnd, C, NPlanFoot, NPlanReach);
    // 1 on AB, n'' ⊥ a'' through 1'' (from past its foot on b'') and C'' on it.
    plan.Meet(One, C, -1 / planSlopeH, B, plan.Slope(A, B));
    front.PointAtX(One, B, front.Slope(A, B), P[One].x);
    front.Meet(NFrontFoot, One, -1 / frontSlopeA, LineBStart, frontSlopeA);
    front.PointAt(NFrontStart, One, NFrontFoot, NFrontReach);
    front.PointAtX(NFrontEnd, One, -1 / frontSlopeA, P[C].x + NFrontPastC);
    front.PointAtX(C, One, -1 / frontSlopeA, P[C].x);
}

// -------------------------------------------------------------------- steps

// The names of A and B, then of C' (where the item opens, and beside the
// finished triangle), then of a and b.
const LabelInView NamesOfAB[] = {{&front, {A, -26, -12, "A''"}},
                                 {&front, {B, -5, -26, "B''"}},
                                 {&plan, {A, -24, -12, "A'"}},
                                 {&plan, {B, -5, 4, "B'"}}};
const TableLabel GivenNameOfC[] = {{C, -4, 4, "C'"}};
const TableLabel ResultNameOfC[] = {{C, 8, -12, "C'"}};
const LabelInView NamesOfLinesAB[] = {{&front, {LineAEnd, -40, 0, "a''"}},
                                      {&plan, {LineAEnd, -70, -21, "a'"}},
                                      {&front, {LineBEnd, -60, 15, "b''"}},
                                      {&plan, {LineBEnd, -40, -21, "b'"}}};

void LabelsOfABCab(std::span<const TableLabel> nameOfC) {
    LabelsInViews(20, Times, Italic, NamesOfAB);
    plan.Labels(20, Times, Italic, nameOfC);
    LabelsInViews(20, Times, Italic, NamesOfLinesAB);
}

void Given() {
    Construct();
    SetCaption("    14.54  Доопределить  плоскость");
    GivenLinesAB(front, plan, LineAStart, LineAEnd, LineBStart, LineBEnd);
    for (int i : {LineAStart, LineBStart, A, B}) TwoViewLink(LinkPen, front, plan, i);
    plan.Line(LinkPen, plan.Stored(C), Pt{P[C].x, P[C].y - LinkStub});
    front.Dots(DotPen, NoBrush, {LineAStart, LineBStart, A, B}, 3);
    plan.Dots(DotPen, NoBrush, {LineAStart, LineBStart, A, B, C}, 3);
    SelectTextColour(BlackText);
    LabelsOfABCab(GivenNameOfC);
    Text14_54Page1();
}

// The labels of the points, in the order the steps set them.
const LabelInView HorizontalHNames[] = {{&front, {HStart, 5, -21, "h''"}}, {&plan, {HStart, 5, 20, "h'"}}};
const LabelInView PerpendicularPlanNames[] = {{&plan, {NPlanFoot, 40, -40, "n'"}}};
const LabelInView PointOnePlanNames[] = {{&plan, {One, 9, -6, "1'"}}};
const LabelInView PointOneFrontNames[] = {{&front, {One, 8, -8, "1''"}}};
const LabelInView PerpendicularFrontNames[] = {{&front, {NFrontEnd, -40, -80, "n''"}}};
const LabelInView FrontOfCNames[] = {{&front, {C, -3, -24, "C''"}}};
const LabelInView ResultNames[] = {{&front, {C, 8, -12, "C''"}}};

void HorizontalH() {
    front.Line(HPen, HStart, HEnd);
    plan.Line(HPen, HStart, HEnd);
    front.Dots(DotPen, NoBrush, {LineAStart, LineBStart}, 3);
    plan.Dots(DotPen, NoBrush, {LineAStart, LineBStart}, 3);
    LabelsInViews(20, Times, Italic, HorizontalHNames);
    Text14_54Page2();
}

void PerpendicularPlan() {
    const double planSlopeH = PlanSlopeH();
    plan.Line(NPen, C, NPlanEnd);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(NPlanFoot), planSlopeH, -1 / planSlopeH, 13, {SmallerX, LargerX, LargerX}}, 2);
    plan.Dots(DotPen, ColorBrush(White), {C});
    LabelsInViews(20, Times, Italic, PerpendicularPlanNames);
}

void LineAB() {
    plan.Line(EdgePen, A, B);
    front.Line(EdgePen, A, B);
    front.Dots(DotPen, NoBrush, {A, B});
    plan.Dots(DotPen, NoBrush, {A, B});
}

void PointOnePlan() {
    plan.Dot(One, Red);
    LabelsInViews(16, Times, Regular, PointOnePlanNames);
    Text14_54Page3();
}

void PointOneFront() {
    TwoViewLink(LinkPen, plan, front, One);
    plan.Dot(One, Red);
    front.Dots(ThinPen(Red), ColorBrush(Red), {One});
    LabelsInViews(16, Times, Regular, PointOneFrontNames);
}

void PerpendicularFront() {
    const double frontSlopeA = FrontSlopeA();
    front.Line(NPen, NFrontStart, NFrontEnd);
    front.RightAngleSign(
        SignOnRoots{front.Stored(NFrontFoot), frontSlopeA, -1 / frontSlopeA, 13, {SmallerX, LargerX, LargerX}}, 2);
    front.Dot(One, Red);
    LabelsInViews(20, Times, Italic, PerpendicularFrontNames);
}

void FrontOfC() {
    TwoViewLink(LinkPen, plan, front, C);
    front.Dots(DotPen, ColorBrush(White), {C});
    plan.Dots(DotPen, ColorBrush(White), {C});
    LabelsInViews(20, Times, Italic, FrontOfCNames);
}

void Result() {
    ClearScreen();
    Select(PaleLavenderBrush);
    GivenLinesAB(front, plan, LineAStart, LineAEnd, LineBStart, LineBEnd);
    // The triangle's plan and frontal view.
    plan.Polygon({A, B, C});
    front.Polygon({A, B, C});
    Select(LinkPen);
    for (int i : {LineAStart, LineBStart}) {
        front.Line(LinkPen, front.Stored(i), Pt{P[i].x, P[i].z + LinkStub});
        plan.Line(LinkPen, plan.Stored(i), Pt{P[i].x, P[i].y - LinkStub});
    }
    front.Dots(DotPen, NoBrush, {LineAStart, LineBStart, A, B, C}, 3);
    plan.Dots(DotPen, NoBrush, {LineAStart, LineBStart, A, B, C}, 3);
    LabelsOfABCab(ResultNameOfC);
    LabelsInViews(20, Times, Italic, ResultNames);
    Text14_54Page1();
    Text14_54Page2();
    Text14_54Page3();
}

const StepRoutine Steps[] = {Given,         HorizontalH,        PerpendicularPlan, LineAB, PointOnePlan,
                             PointOneFront, PerpendicularFront, FrontOfC,          Result};

}  // namespace

void Text14_54Page1() { PrintPage(Page1Text); }
void Text14_54Page2() { PrintPage(Page2Text); }
void Text14_54Page3() { PrintPage(Page3Text); }

void Illustration14_54() { RunStep(Steps); }
