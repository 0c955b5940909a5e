// Illustration 14.27: the square ABCD with the diagonal AC on the line a
// and the diagonal BD in the plane Σ(h, f).  The centre O is where a
// pierces Σ (through the auxiliary plane Λ ⊃ a, Λ ⊥ П2); |AO| comes from a
// right triangle; since a' ⊥ h', BD is the horizontal of Σ through O; C
// and D follow by symmetry.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace square_on_diagonal {
PointTable<PointCount> P;
}  // namespace square_on_diagonal
using namespace square_on_diagonal;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from and the design units of a
// unit of the construction; the common point of h and f on GroundY in the
// front, HFDepth below it in the plan; the ends of f'' and h' from it, the
// x at which h'' and f' end; a's start from it (its depth from h''s end);
// a'' and a' drawn this far past the x of f'''s end and of h'''s end; all in
// units of the construction.
constexpr double GroundY = 190, LeftX = 80, Unit = 0.97;
constexpr double HFDepth = 110, HFrontEndX = 200, FPlanEndX = 210, AEndsPast = 20;
constexpr Pt FEndFromMeet = {170, -145}, HEndFromMeet = {110, 175};
constexpr Pt3 AStartFromMeet = {40, 5, 20};
// The right-angle sign between a' and h': its sides and dot.
constexpr double SignSide = 13, SignDot = 2;

const View plan(DesignUnits, P, Projection::Plan);    // X, Y: the horizontal view
const View front(DesignUnits, P, Projection::Front);  // X, Z: the frontal view


// clang-format off
const SetLine Page1Runs[] = {
    {455, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить квадрат", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " ABCD"),
                          WithinBlanks(RunFont::Body, " с диа-", 0, BlackText)}},
    {460, 30, BlackText, {{RunFont::Body, 0, "гональю"}, WithinBlanks(RunFont::Italic, " AC", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " на прямой"),
                          WithinBlanks(RunFont::Italic, " a", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " и диагональю")}},
    {460, 50, GivenBlue, {{RunFont::Italic, 0, "BD"}, {RunFont::Body, 1, ",  лежащей в плоскости", 0, BlackText},
                          WithinBlanks(RunFont::Symbol, " S (", -2), {RunFont::Italic, 1, "h, f"},
                          {RunFont::Symbol, 1, ")", -2}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 76), .runStyle = Ch14Runs});
MORLIN_PAGE("14.27", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {440, 85, BlackText, {{RunFont::Body, 0, "1) общая точка"}, WithinBlanks(RunFont::Italic, " O"),
                          WithinBlanks(RunFont::Body, " диагоналей является пе-")}},
    {453, 105, BlackText, {{RunFont::Body, 0, "ресечением прямой"}, WithinBlanks(RunFont::Italic, " a"),
                           WithinBlanks(RunFont::Body, " с плоскостью"), WithinBlanks(RunFont::Symbol, " S", -2),
                           {RunFont::Body, 1, ":"}}},
    {460, 128, BlackText, {{RunFont::Symbol, 0, "L Й", -2}, WithinBlanks(RunFont::Italic, " a"),
                           {RunFont::Symbol, 1, ", L ^ Х", -2}, {RunFont::Small, 1, "2", 10},
                           WithinBlanks(RunFont::Body, " =>"), WithinBlanks(RunFont::Italic, " O = a"),
                           WithinBlanks(RunFont::Symbol, " З (S З L)", -2)}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.27", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {440, 160, BlackText, {{RunFont::Body, 0, "2) находим  длину полудиагонали  квадра-"}}},
    {460, 180, BlackText, {{RunFont::Body, 0, "та  способом прямоугольного  треуголь-"}}},
    {460, 200, BlackText, {{RunFont::Body, 0, "ника"}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.27", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {440, 230, BlackText, {{RunFont::Body, 0, "3)  по  условиям  задачи,  представленным"}}},
    {460, 250, BlackText, {{RunFont::Body, 0, "на  чертеже,  вторая  диагональ  квадра-"}}},
    {460, 270, BlackText, {{RunFont::Body, 0, "та  –  горизонталь  плоскости"},
                           WithinBlanks(RunFont::Symbol, " S", -2), {RunFont::Body, 1, ",  прохо-"}}},
    {460, 290, BlackText, {{RunFont::Body, 0, "дящая  через  точку"}, WithinBlanks(RunFont::Italic, " O"),
                           {RunFont::Body, 1, ":"}}},
    {460, 315, BlackText, {{RunFont::Italic, 0, "O'B' || h',  |O'B'| = |AO|,  O''B'' || h''"}}},
    {660, 338, BlackText, {{RunFont::Italic, 0, "=>  B (B', B'')"}}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.27", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {440, 365, BlackText, {{RunFont::Body, 0, "4)  вершины"}, WithinBlanks(RunFont::Italic, " C"),
                           WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " D"),
                           WithinBlanks(RunFont::Body, " квадрата находим из")}},
    {460, 385, BlackText, {{RunFont::Body, 0, "соображений симметрии  относительно"}}},
    {460, 405, BlackText, {{RunFont::Body, 0, "точки"}, WithinBlanks(RunFont::Italic, " O")}},
};
// clang-format on
const PageDescription Page5 = ProblemPage(Page5Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.27", Page5);

// Read off the table: f'', to which a'' is parallel, and h', to which a' is
// perpendicular; Δz = z_A − z_O; |AO|, the hypotenuse A'T.
double FrontSlopeF() { return front.Slope(FEnd, HFMeet); }
double PlanSlopeH() { return plan.Slope(HEnd, HFMeet); }
double DeltaZ() { return P[A].z - P[O].z; }
double TrueAO() { return Distance(plan, O, T); }
Pt Above() { return Pt{P[O].x, P[A].z}; }  // O's link at the level of A

// -------------------------------------------------------------- construction
// A = a ∩ h (a'' ∥ f''); 1' on h' under A''; O' on a' level with 1', O'' on
// a''; T at Δz from A' along h', so that O'T is |AO|; B and D on the
// horizontal h through O at |AO| from it; C opposite A across O.
void Construct() {
    P[HFMeet] = {LeftX, GroundY + HFDepth * Unit, GroundY};
    front.Set(FEnd, P[HFMeet].x + FEndFromMeet.x * Unit, P[HFMeet].z + FEndFromMeet.y * Unit);
    plan.Set(HEnd, P[HFMeet].x + HEndFromMeet.x * Unit, P[HFMeet].y + HEndFromMeet.y * Unit);
    front.Set(HFrontEnd, P[HFMeet].x + HFrontEndX * Unit, P[HFMeet].z);
    plan.Set(FPlanEnd, P[HFMeet].x + FPlanEndX * Unit, P[HFMeet].y);
    P[LineAStart] = Pt3{P[HFMeet].x + AStartFromMeet.x * Unit, P[HEnd].y + AStartFromMeet.y * Unit,
                        P[HFMeet].z + AStartFromMeet.z * Unit};
    const double kF = FrontSlopeF(), kH = PlanSlopeH();
    front.PointAtX(LineAFrontEnd, LineAStart, kF, P[FEnd].x + AEndsPast * Unit);
    P[LineAPlanEnd].x = P[HFrontEnd].x + AEndsPast * Unit;
    plan.PointAtX(LineAPlanEnd, LineAStart, -1 / kH, P[LineAPlanEnd].x);  // a' ⊥ h'
    front.Set(A, PointAtY(front.Stored(LineAStart), kF, P[HFMeet].z));
    plan.PointAtX(A, LineAStart, plan.Slope(LineAPlanEnd, LineAStart), P[A].x);
    plan.Meet(SignFoot, HFMeet, kH, LineAStart, -1 / kH);
    plan.Set(One, PointAtX(plan.Stored(HFMeet), kH, P[A].x));
    P[O].y = P[One].y;
    P[O].x = P[LineAStart].x - (P[O].y - P[LineAStart].y) * kH;  // on a' ⊥ h'
    front.PointAtX(O, LineAStart, kF, P[O].x);
    plan.Set(T, PointAlong(plan.Stored(A), kH, DeltaZ(), LargerX));
    const Crossings pointsDAndB = PointsAlong(plan.Stored(O), kH, TrueAO());
    plan.Set(B, pointsDAndB.b);
    plan.Set(D, pointsDAndB.a);
    P[B].z = P[O].z;
    P[D].z = P[O].z;
    P[C] = Pt3{2 * P[O].x - P[A].x, 2 * P[O].y - P[A].y, 2 * P[O].z - P[A].z};
}

// The right-angle sign between a' and h', at their foot.
RightAngleCorners SignAtFoot() {
    const double k = PlanSlopeH();
    return SignCornersAt(plan, SignFoot, {k, SmallerX}, {-1 / k, LargerX}, SignSide);
}

// -------------------------------------------------------------------- steps

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {FEnd, -20, -15, "f''"}},
                                  {&front, {LineAFrontEnd, -70, 28, "a''"}},
                                  {&front, {A, 9, 4, "A''"}},
                                  {&plan, {FPlanEnd, -10, -25, "f'"}},
                                  {&front, {HFrontEnd, -5, -22, "h''"}},
                                  {&plan, {HEnd, 7, -18, "h'"}},
                                  {&plan, {LineAPlanEnd, -100, 60, "a'"}},
                                  {&plan, {A, -23, -14, "A'"}}};
const LabelInView CentrePlanNames[] = {{&plan, {O, 3, -24, "O'"}}};
const LabelInView CentreFrontNames[] = {{&front, {O, 5, 2, "O''"}}};
const LabelInView DeltaZSign[] = {{&front, {O, 5, 40, "D"}}};
const LabelInView DeltaZLetter[] = {{&front, {O, 20, 40, "z"}}};
const LabelInView TrueLengthAONames[] = {{&plan, {T, 15, -25, "|AO|"}}};
const LabelInView PlanOfBNames[] = {{&plan, {B, 8, -10, "B'"}}};
const LabelInView FrontOfBNames[] = {{&front, {B, 8, -10, "B''"}}};
const LabelInView VertexDNames[] = {{&front, {D, -28, -12, "D''"}}, {&plan, {D, -11, -22, "D'"}}};
const LabelInView VertexCNames[] = {{&front, {C, 8, -12, "C''"}}, {&plan, {C, 8, -12, "C'"}}};

void Given() {
    Construct();
    SetCaption("    14.27  Построить  квадрат");
    front.Path(GivenPen, {front.Stored(FEnd), front.Stored(HFMeet), front.Stored(HFrontEnd)});
    plan.Path(GivenPen, {plan.Stored(HEnd), plan.Stored(HFMeet), plan.Stored(FPlanEnd)});
    front.Line(GivenPen, LineAStart, LineAFrontEnd);
    plan.Line(GivenPen, LineAStart, LineAPlanEnd);
    TwoViewLink(ThickLinkPen, plan, front, HFMeet);
    TwoViewLink(ThickLinkPen, plan, front, A);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {HFMeet, A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {HFMeet, A});
    plan.RightAngleSign(SignAtFoot(), SignDot);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_27Page1();
}

const TableLabel PointOnePlanLabels[] = {{One, -20, -8, "1'"}};
void PointOnePlan() {
    plan.Line(ThickPen(Teal), plan.Stored(One), Pt{P[FPlanEnd].x, P[O].y});
    front.Line(ThickPen(Teal), LineAStart, LineAFrontEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Labels(16, Times, Regular, PointOnePlanLabels);
    Text14_27Page2();
}

void CentrePlan() {
    plan.Dot(O, Red);
    LabelsInViews(19, Times, Italic, CentrePlanNames);
}

void CentreFront() {
    TwoViewLink(ThickLinkPen, plan, front, O);
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    LabelsInViews(19, Times, Italic, CentreFrontNames);
    Text14_27Page3();
}

void HeightDifference() {
    front.Line(ThickPen(White), Above(), front.Stored(O));
    front.Line(ThickPen(Olive), Above(), front.Stored(O));
    front.Dot(O, Red);
    LabelsInViews(19, Symbol, Regular, DeltaZSign);
    LabelsInViews(20, Times, Italic, DeltaZLetter);
}

void TrueLengthAO() {
    plan.Line(ThickPen(Olive), A, T);
    plan.Line(ThickPen(Purple), O, T);
    plan.Dot(O, Red);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    LabelsInViews(19, Times, Italic, TrueLengthAONames);
}

void PlanOfB() {
    Select(ThinPen(Purple));
    plan.Arc(plan.Stored(O), TrueAO(), TrueAO(), plan.Stored(T), plan.Stored(B), BoxCut::AtDesignSums);
    plan.Line(GivenPen, O, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dot(O, Red);
    LabelsInViews(19, Times, Italic, PlanOfBNames);
    Text14_27Page4();
}

void FrontOfB() {
    TwoViewLink(ThickLinkPen, plan, front, B);
    front.Line(GivenPen, O, B);
    front.Dot(O, Red);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    LabelsInViews(19, Times, Italic, FrontOfBNames);
    Text14_27Page5();
}

void VertexD() {
    front.Line(GivenPen, O, D);
    plan.Line(GivenPen, O, D);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {D});
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    LabelsInViews(20, Times, Italic, VertexDNames);
}

void VertexC() {
    front.Line(ThickPen(White), LineAStart, LineAFrontEnd);
    plan.Line(ThickPen(White), LineAStart, LineAPlanEnd);
    front.Line(GivenPen, LineAStart, C);
    plan.Line(GivenPen, LineAStart, C);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C});
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    LabelsInViews(20, Times, Italic, VertexCNames);
}

void Square() {
    front.Path(SquarePen, {A, B, C, D, A});
    plan.Path(SquarePen, {A, B, C, D, A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, B, D}, 3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, B, D}, 3);
}

const StepRoutine Steps[] = {Given,    PointOnePlan, CentrePlan, CentreFront, HeightDifference, TrueLengthAO, PlanOfB,
                             FrontOfB, VertexD,      VertexC,    Square};

}  // namespace

void Text14_27Page1() { PrintPage(Page1); }
void Text14_27Page2() { PrintPage(Page2); }
void Text14_27Page3() { PrintPage(Page3); }
void Text14_27Page4() { PrintPage(Page4); }
void Text14_27Page5() { PrintPage(Page5); }

void Illustration14_27() { RunStep(Steps); }
