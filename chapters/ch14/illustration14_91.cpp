// 14.91: the axis about which the point A of a hemisphere moves by the
// shortest path into the position Ā on its base circle.  A then moves on a
// great circle about the centre O, so the axis i is the perpendicular at O
// to the plane Σ(A, Ā, O): i' ⊥ O'Ā' (a horizontal of Σ), i'' ⊥ f'' (the
// frontal f of Σ through A).
//
// Each point of the table: PointX its x, PointY the y of its plan, PointZ that of its
// frontal view, in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"

namespace {

double Radius;       // the hemisphere
double OffsetA;      // A from the axis
double PlanSlopeI;   // i' perpendicular to O'Ā'
double FrontSlopeI;  // i'' perpendicular to f''


using namespace sphere_axis_turn;
constexpr double AxisY = 190;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 100;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing plan(DesignUnits, PointX, PointY);
const Drawing front(DesignUnits, PointX, PointZ);

constexpr Pen ParallelPen = ThickPen(Teal);   // m
constexpr Pen AxisOfTurnPen = ThickPen(Red);  // i

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {450, 450, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Найти ось,  при вращении  вокруг", 0, BlackText)}},
    {458, 458, 30, BlackText, {{RunFont::Body, 0, "которой точка"}, WithinBlanks(RunFont::Italic, " A", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " переместится кратчай-")}},
    {458, 458, 50, BlackText, {{RunFont::Body, 0, "шим путём в положение"},
                               WithinBlanks(RunFont::Italic, " A", 0, GivenBlue), BarOverRuns(1, 1, 0, GivenBlue),
                               {RunFont::Italic, 1, ".", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(450, 75),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.91", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {485, 485, 80, BlackText, {{RunFont::Body, 0, "При вращении вокруг искомой оси"},
                               WithinBlanks(RunFont::Italic, " i")}},
    {460, 460, 100, BlackText, {{RunFont::Body, 0, "точка"}, WithinBlanks(RunFont::Italic, " A"),
                                WithinBlanks(RunFont::Body, " будет перемещаться  по  кругу")}},
    {460, 460, 120, BlackText, {{RunFont::Body, 0, "с центром в точке"}, WithinBlanks(RunFont::Italic, " O"),
                                {RunFont::Body, 1, ".  Определив  плос-"}}},
    {460, 460, 140, BlackText, {{RunFont::Body, 0, "кость"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                                {RunFont::Italic, 1, "A,"}, WithinBlanks(RunFont::Italic, " A"), BarOverRuns(1, 1, 0),
                                {RunFont::Italic, 1, ", O"}, {RunFont::Symbol, 1, ")", -2},
                                {RunFont::Body, 1, ",  строим перпендику-"}}},
    {460, 460, 160, BlackText, {{RunFont::Body, 0, "ляр  к  ней  в  точке"}, WithinBlanks(RunFont::Italic, " O.")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.91", Page2);

// ------------------------------------------------------------- figures

void Given() {
    SetCaption("    14.91  Ось  вращения");
    const double k = 1.5;  // design units per unit of the construction
    Radius = 100 * k;
    const double r = Radius;
    PointX[O] = LeftX + 100 * k;
    PointZ[O] = AxisY;
    PointY[O] = AxisY + r + 30 * k;
    PointX[A] = PointX[O] - r / 2;
    PointZ[A] = PointZ[O] - 0.75 * r;
    PointX[ATurned] = PointX[O] + 0.42 * r;
    PointZ[ATurned] = PointZ[O];
    Select(EdgePen);
    plan.Circle(O, r);
    front.Arc(front.Stored(O), r, r, Pt{PointX[O] + r, PointZ[O]}, Pt{PointX[O] - r, PointZ[O]});
    Select(AxisPen);
    Line(front.At(Pt{PointX[O], PointZ[O] - r - 5}), plan.At(Pt{PointX[O], PointY[O] + r + 5}));
    front.Line(Pt{PointX[O] - r - 5, PointZ[O]}, Pt{PointX[O] + r + 5, PointZ[O]});
    plan.Line(Pt{PointX[O] - r - 5, PointY[O]}, Pt{PointX[O] + r + 5, PointY[O]});
    Dots(MarkPen, ColorBrush(White), {plan.At(O), front.At(O), front.At(A), front.At(ATurned)});
    LabelBar(front.At(ATurned), 2, 20, -21);
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {{O, 6, 3, "O''"}, {A, 3, -21, "A''"}, {ATurned, 2, -21, "A''"}});
    plan.Labels(19, Times, Italic, {{O, -21, -18, "O'"}});
    Text14_91Page1();
}

// Ā' on the near half of the base circle.
void TurnedPointPlan() {
    PointY[ATurned] = PointY[O] +
                      ClampedRoot(Radius * Radius - (PointX[ATurned] - PointX[O]) * (PointX[ATurned] - PointX[O]));
    Line(LinkPen, front.At(ATurned), plan.At(ATurned));
    Dots(MarkPen, ColorBrush(White), {front.At(ATurned), plan.At(ATurned)});
    LabelBar(plan.At(ATurned), 2, 18, 6);
    plan.Labels(19, Times, Italic, {{ATurned, 2, 6, "A'"}});
    Text14_91Page2();
}

// The parallel m of the sphere through A.
void ParallelMFront() {
    PointX[MLeft] = PointX[O] - ClampedRoot(Radius * Radius - (PointZ[A] - PointZ[O]) * (PointZ[A] - PointZ[O]));
    PointX[MRight] = 2 * PointX[O] - PointX[MLeft];
    front.Line(ParallelPen, Pt{PointX[MLeft], PointZ[A]}, Pt{PointX[MRight], PointZ[A]});
    front.Dots(MarkPen, ColorBrush(White), {A});
    front.Labels(20, Times, Italic, {{{PointX[O] + 30, PointZ[A] - 21}, 0, 0, "m''"}});
}

void ParallelMPlan() {
    OffsetA = PointX[O] - PointX[MLeft];
    Line(LinkPen, front.At(Pt{PointX[MLeft], PointZ[A]}), plan.At(Pt{PointX[MLeft], PointY[O]}));
    Select(ParallelPen);
    plan.Circle(O, OffsetA);
    plan.Labels(20, Times, Italic, {{{PointX[O] - 50, PointY[O] - OffsetA - 12}, 0, 0, "m'"}});
}

// A' on m'.
void PlanOfA() {
    PointY[A] = PointY[O] + ClampedRoot(OffsetA * OffsetA - (PointX[A] - PointX[O]) * (PointX[A] - PointX[O]));
    Line(LinkPen, front.At(A), plan.At(A));
    Dots(MarkPen, ColorBrush(White), {front.At(A), plan.At(A)});
    plan.Labels(20, Times, Italic, {{A, -22, -8, "A'"}});
}

// The plane Σ(A, Ā, O) in both views.
void PlaneSigma() {
    front.Path(EdgePen, {A, ATurned, O, A});
    plan.Path({A, ATurned, O, A});
    Dots(MarkPen, ColorBrush(White),
         {front.At(A), plan.At(A), front.At(ATurned), plan.At(ATurned), front.At(O), plan.At(O)});
}

// i' perpendicular to the horizontal O'Ā'.
void AxisPlan() {
    PlanSlopeI = (PointY[ATurned] - PointY[O]) / (PointX[ATurned] - PointX[O]);
    plan.Set(IPlanStart, PointAlong(plan.Stored(O), -1 / PlanSlopeI, 130, SmallerX));
    plan.Set(IPlanEnd, PointAlong(plan.Stored(O), -1 / PlanSlopeI, 130, LargerX));
    Select(ThinPen(White));
    Select(ColorBrush(White));
    plan.Rectangle(Pt{PointX[O], PointY[O] - 5}, Pt{PointX[O] + 20, PointY[O] + 5});
    RightAngleSign(CornersOnRoots(plan.At(O), -1 / PlanSlopeI, PlanSlopeI, 11, {LargerX, LargerX, LargerX}),
                   plan.Length(2));
    plan.Line(AxisOfTurnPen, IPlanStart, IPlanEnd);
    plan.Line(EdgePen, O, ATurned);
    plan.Dots(MarkPen, ColorBrush(White), {O, ATurned});
    plan.Labels(20, Times, Italic, {{IPlanEnd, -5, 6, "i'"}});
}

// The frontal f of Σ through A: its point 1 on O'Ā'.
void FrontalPlan() {
    PointX[One] = (PointY[A] - PointY[O]) / PlanSlopeI + PointX[O];
    PointY[One] = PointY[A];
    PointZ[One] = PointZ[O];
    plan.Line(EdgePen, plan.Stored(A), Pt{PointX[MRight], PointY[A]});
    plan.Dots(MarkPen, ColorBrush(White), {A, One});
    plan.Labels(16, Times, Regular, {{One, -15, 3, "1'"}});
    plan.Labels(20, Times, Italic, {{{PointX[MRight] - 5, PointY[A] + 3}, 0, 0, "f'"}});
}

void FrontalFront() {
    front.Set(FLeader, 0.45 * PointX[A] + 0.55 * PointX[One], 0.45 * PointZ[A] + 0.55 * PointZ[O]);
    Line(LinkPen, plan.At(One), front.At(One));
    const Pt fLeader = front.At(FLeader);
    Path(SignPen, {fLeader,
                   {fLeader.x + plan.Length(30), fLeader.y - plan.Length(30)},
                   {fLeader.x + plan.Length(50), fLeader.y - plan.Length(30)}});
    front.Line(EdgePen, A, One);
    Dots(MarkPen, ColorBrush(White), {front.At(A), plan.At(One), front.At(One)});
    front.Labels(16, Times, Regular, {{One, 7, 2, "1''"}});
    front.Labels(20, Times, Italic, {{FLeader, 35, -55, "f''"}});
}

// i'' perpendicular to f''.
void AxisFront() {
    FrontSlopeI = (PointZ[A] - PointZ[O]) / (PointX[A] - PointX[One]);
    front.Set(IFrontStart, PointAlong(front.Stored(O), -1 / FrontSlopeI, 60, SmallerX));
    front.Set(IFrontEnd, PointAlong(front.Stored(O), -1 / FrontSlopeI, 135, LargerX));
    front.Meet(IOnF, O, -1 / FrontSlopeI, A, FrontSlopeI);
    RightAngleSign(CornersOnRoots(front.At(IOnF), -1 / FrontSlopeI, FrontSlopeI, 11, {LargerX, LargerX, LargerX}),
                   plan.Length(2));
    front.Line(AxisOfTurnPen, IFrontStart, IFrontEnd);
    front.Dots(MarkPen, ColorBrush(White), {O});
    front.Labels(20, Times, Italic, {{IFrontEnd, -5, 6, "i''"}});
}

const StepRoutine Steps[] = {Given,      TurnedPointPlan, ParallelMFront, ParallelMPlan, PlanOfA,
                             PlaneSigma, AxisPlan,        FrontalPlan,    FrontalFront,  AxisFront};

}  // namespace

sphere_axis_turn::Findings sphere_axis_turn::Found() { return {Radius}; }

void Text14_91Page1() { PrintPage(Page1); }
void Text14_91Page2() { PrintPage(Page2); }

void Illustration14_91() { RunStep(Steps); }

ProblemPoints sphere_axis_turn::Points() { return {PointX, PointY, PointZ}; }
