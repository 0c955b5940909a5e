// Problem 14.9: the cube on the base ABCD whose vertex B lies on the line a,
// given a, its point A (A' on the axis) and the frontal view A''C'' of the
// base edge AC.  A new horizontal plane parallel to a (axis X̄ ∥ a'') keeps
// the right angle BAC, which gives C̄' and C'; turning AC about the
// frontally projecting line through A onto the direction of a'' gives |AC|,
// laid off on ā' for B̄' and so B, then D; a frontal f and a horizontal h of
// the base carry the perpendicular at A, the right-triangle method its true
// length and A₁; B, C, D move by A→A₁, the hidden edges are dashed and the
// faces shaded.  All points are kept in design units.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The points of the drawing.  A, a point of a (the end drawn of a) and C;
// the feet of a's end, A and C on the new axis X̄ (in the frontal view) and
// their new horizontal views ā', Ā', C̄'; C'' turned about A onto the
// direction of a'' and its new view C̄' turned; B̄', then B and D.  The
// points 1 of the frontal f and 2 of the horizontal h of the base, the ends
// drawn of the perpendicular at A, its point 3 and the end of the leg Δy
// laid off along f''; A₁ laid off on the perpendicular's true length, then
// A₁, C₁, D₁, B₁.  Places of labels and leaders: |AC|, f'', |AB|; the ends
// drawn of f'' and h'.
// clang-format off
enum : int { LineAEnd, A, C, LineAEndOnXbar, AOnXbar, COnXbar, LineAEndNew, ANew, CNew, CTurned,
             CTurnedNew, BNew, B, D, One, Two, NormalPlanEnd, NormalFrontEnd, Three, DepthLegEnd,
             A1OnTrueLength, A1, C1, D1, B1, ACLabelAt, FLeaderAt, TrueLengthLeaderAt, FFrontEnd, HPlanEnd,
             PointCount };
// clang-format on

// ------------------------------------------------------------------ pages

// clang-format off
const SetLine Page1Lines[] = {
    {425, 70, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Построить куб с основанием"),
                          WithinBlanks(RunFont::Italic, " ABCD,", 0, GivenBlue)}},
    {435, 90, BlackText, {{RunFont::Body, 0, "если"}, WithinBlanks(RunFont::Italic, " B", 0, GivenBlue),
                          WithinBlanks(RunFont::Symbol, " О", -4, GivenBlue),
                          WithinBlanks(RunFont::Italic, " a.", 0, GivenBlue)}},
};
// clang-format on
constexpr RunStyle Page1Runs = {.sign = 24, .space = RunSpace::OneBlank};
const PageDescription Page1 = ProblemPage(
    Page1Lines, {.height = PageBody, .rule = StatementRule(430, 115), .runStyle = Page1Runs, .colourAfter = BlackText});
MORLIN_PAGE("14.9", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {425, 123, BlackText, {{RunFont::Body, 0, "Решение:", 0, GivenBlue},
                           WithinBlanks(RunFont::Body, " На плоскость проекций, парал-")}},
    {425, 143, BlackText, {{RunFont::Body, 0, "лельную прямой"}, WithinBlanks(RunFont::Italic, " a", -2),
                           {RunFont::Body, 1, ", сторона AB проецируется"}}},
    {425, 163, BlackText, {{RunFont::Body, 0, "в натуральную величину; на эту плоскость"}}},
    {425, 183, BlackText, {{RunFont::Body, 0, "без искажения проецируется и прямой"}}},
    {425, 203, BlackText, {{RunFont::Body, 0, "угол между AB и AC. Это позволяет"}}},
    {425, 223, BlackText, {{RunFont::Body, 0, "построить основание ABCD."}}},
    {445, 243, BlackText, {{RunFont::Body, 0, "Затем восставим перпендикуляр к плос-"}}},
    {425, 263, BlackText, {{RunFont::Body, 0, "кости ABCD и отложим на нём длину AB;"}}},
    {425, 283, BlackText, {{RunFont::Body, 0, "по параллельности рёбер достроим куб."}}},
};
// clang-format on
constexpr RunStyle Page2Runs = {.italic = 24, .space = RunSpace::OneBlank};
const PageDescription Page2 = ProblemPage(Page2Lines,
                                          {.height = PageBody, .runStyle = Page2Runs, .colourAfter = BlackText});
MORLIN_PAGE("14.9", Page2);

const TextLine Page3Number[] = {{430, 309, "1)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {453, 309, BlackText, {{RunFont::Body, 0, "Выберем новую горизонтальную плос-"}}},
    {453, 329, BlackText, {{RunFont::Body, 0, "кость проекций, параллельную прямой"},
                           WithinBlanks(RunFont::Italic, " a", -2), {RunFont::Body, 1, ":"}}},
    // The chain X̄ ∥ a' ⇒ ā' ⇒ ĀC̄ ⇒ C'', C' after the axis sign, its bars
    // over X, the second a' and AC at the row of the axis sign.
    {453, 354, BlackText, {{RunFont::Body, 0, "X  ||"}, BarOverLetters(0, 1),
                           {RunFont::Italic, 5, "a'  =>  a'  =>  AC  =>  C'', C'", -1},
                           BarOverLetters(8, 1), BarOverLetters(16, 2)}},
};
// clang-format on
constexpr RunStyle Page3Runs = {.italic = 24, .space = RunSpace::OneBlank};
const PageDescription Page3 = NumberedStepPage(Page3Number, Page3Lines, Page3Runs, PageBody);
MORLIN_PAGE("14.9", Page3);

const TextLine Page4Number[] = {{430, 379, "2)"}};
// clang-format off
const SetLine Page4Lines[] = {
    {453, 379, BlackText, {{RunFont::Body, 0, "Найдём длину ребра куба и отметим"}}},
    {453, 399, BlackText, {{RunFont::Body, 0, "точку B на прямой"}, WithinBlanks(RunFont::Italic, " a", -2),
                           {RunFont::Body, 1, ", что даёт ABCD."}}},
};
// clang-format on
constexpr RunStyle Page4Runs = {.italic = 24, .space = RunSpace::OneBlank};
const PageDescription Page4 = NumberedStepPage(Page4Number, Page4Lines, Page4Runs, PageBody);
MORLIN_PAGE("14.9", Page4);

const TextLine Page5Number[] = {{430, 425, "3)"}};
const TextLine Page5Lines[] = {
    {453, 425, "Из точки A восставим перпендикуляр"},
    {453, 445, "к плоскости ABCD, используя её"},
    {453, 465, "фронталь и горизонталь, и отложим"},
    {453, 485, "на нём длину AB."},
};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.9", Page5);

const TextLine Page6Number[] = {{430, 511, "4)"}};
const TextLine Page6Lines[] = {
    {453, 511, "Достроим куб, используя сохранение"},
    {453, 531, "параллельности на плоскостях проекций."},
};
const PageDescription Page6 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .colourAfter = BlackText,
                               .heading = Page6Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.9", Page6);

// ---------------------------------------------------------------- drawing
// The plan's y (the new horizontal view's too) and the frontal view's (the
// points on X̄ too) of one table.
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);    // horizontal view, new horizontal view
const View front(DesignUnits, P, Projection::Front);  // frontal view, points on X̄

// The axis X at its height, drawn up to AxisRight, its name at its left end.
constexpr double AxisY = 343, AxisRight = 380;
constexpr Pt AxisXName = {8, AxisY + 4};

// The corners of the red right-angle sign that PerpendicularAtA draws at
// the free point p of the view, legs along k and -1/k, all corners the
// larger-x roots, sides s; its dot midway between the first two.
RightAngleCorners RedSignCorners(Pt p, double k, double s) {
    const Pt q1 = PointAlong(p, k, s, LargerX);
    const Pt q2 = PointAlong(p, -1 / k, s, LargerX);
    const Pt q3 = PointAlong(q2, k, s, LargerX);
    return {q1, q3, q2, Midpoint(q1, q2)};
}

void Bases() {
    plan.Polygon({B, D, C, A});
    front.Polygon({B, D, C, A});
}
// The hidden edges' pen; the shades of the cube's faces: the base, the
// side faces on CD, BD and AB (the top shaded as the face on BD).
constexpr Pen HiddenPen = DashedPen(Blue);
constexpr FillColour BaseShade = {229, 221, 221}, FaceCDShade = {238, 230, 230}, FaceBDShade = {253, 245, 245},
                     FaceABShade = {245, 237, 237};
// The edges hidden in each view, in pen (white to wipe them first).
void HiddenFrontal(Pen pen) {
    front.Line(pen, A, A1);
    front.Line(pen, A1, C1);
    front.Line(pen, A1, B1);
}
void HiddenHorizontal(Pen pen) {
    plan.Line(pen, C, C1);
    plan.Line(pen, A, C);
    plan.Line(pen, C, D);
}
// The foot on the axis X of a point's link line.
Pt OnAxis(int i) { return {P[i].x, AxisY}; }

// Slopes and lengths read off the table: of a'', of ā' (from Ā' to a's end),
// of f'' and of h'; the cube's edge |AC| = |AB|.
double FrontSlopeOfA() { return front.Slope(LineAEnd, A); }
double NewSlopeOfA() { return plan.Slope(ANew, LineAEndNew); }
double FrontSlopeOfF() { return front.Slope(B, One); }
double PlanSlopeOfH() { return plan.Slope(A, Two); }
double EdgeLength() { return Distance(plan, ANew, CTurnedNew); }

// ------------------------------------------------------------------ givens
// a's end drawn, A (A' on the axis) and C (its plan found), in design
// units: x, depth below the axis, height above it.
constexpr Pt3 LineAEnd0 = {45, AxisY + 78, AxisY - 239}, A0 = {135, AxisY, AxisY - 93}, C0 = {229, AxisY, AxisY - 80};
// The figure's choices: X̄ crosses the link of a's end XbarFromAEnd from
// it; f'' and h' drawn FDrawn and HDrawn along x past 1 and 2, the
// perpendicular at A NormalDrawn long, its point 3 at ThreeOnNormal; the
// leaders of f'' and of |AB| at shares of their lines.
constexpr double XbarFromAEnd = 110, FDrawn = 30, HDrawn = 40, NormalDrawn = 200, ThreeOnNormal = 185;
constexpr double FLeaderShare = 0.4, TrueLengthLeaderShare = 0.9;

// -------------------------------------------------------------- construction
// The given a (its end and A) and C''; X̄ ∥ a'' and the new views ā', Ā',
// C̄' (the right angle at Ā' kept), then C' from its distance to X̄; A''C''
// turned onto a'' gives |AC|, laid off on ā' for B̄', then B and D; f
// through B and h through A, the perpendicular at A to both, its point 3,
// the leg Δy and its true length, on which A₁ lies at |AB|; C₁, D₁, B₁ by
// the move A → A₁.
void Construct() {
    P[LineAEnd] = LineAEnd0;
    P[A] = A0;
    P[C] = C0;
    const double frontSlopeA = FrontSlopeOfA(), planSlopeA = plan.Slope(LineAEnd, A), frontSlopeAC = front.Slope(C, A);
    front.Set(LineAEndOnXbar, PointAlong(front.Stored(LineAEnd), -1 / frontSlopeA, XbarFromAEnd, LargerX));
    front.Set(AOnXbar, Meet(front.Stored(LineAEndOnXbar), frontSlopeA, front.Stored(A), -1 / frontSlopeA));
    front.Set(COnXbar, Meet(front.Stored(LineAEndOnXbar), frontSlopeA, front.Stored(C), -1 / frontSlopeA));
    plan.Set(LineAEndNew, PointAlong(front.Stored(LineAEndOnXbar), -1 / frontSlopeA, P[LineAEnd].y - AxisY, LargerX));
    plan.Set(ANew, PointAlong(front.Stored(AOnXbar), -1 / frontSlopeA, P[A].y - AxisY, LargerX));
    const double slopeANew = NewSlopeOfA();
    plan.Set(CNew, Meet(front.Stored(C), -1 / frontSlopeA, plan.Stored(ANew), -1 / slopeANew));
    P[C].y = AxisY + Distance(plan.Stored(CNew), front.Stored(COnXbar));
    const double planSlopeAC = plan.Slope(A, C);
    front.Set(CTurned, PointAlong(front.Stored(A), frontSlopeA, Distance(front, A, C), LargerX));
    plan.Set(CTurnedNew, Meet(plan.Stored(CNew), frontSlopeA, front.Stored(CTurned), -1 / frontSlopeA));
    plan.Set(BNew, PointAlong(front.Stored(AOnXbar), slopeANew, EdgeLength(), SmallerX));
    plan.Set(ACLabelAt, Midpoint(plan.Stored(ANew), plan.Stored(CTurnedNew)));
    front.Set(B, Meet(front.Stored(A), frontSlopeA, plan.Stored(BNew), -1 / frontSlopeA));
    plan.PointAtX(B, A, planSlopeA, P[B].x);
    front.Set(D, Meet(front.Stored(B), frontSlopeAC, front.Stored(C), frontSlopeA));
    P[D].y = Meet(plan.Stored(B), planSlopeAC, plan.Stored(C), planSlopeA).y;
    P[One].x = P[A].x + (P[B].y - P[A].y) / planSlopeAC;
    P[One].y = P[B].y;
    front.PointAtX(One, A, frontSlopeAC, P[One].x);
    const double frontSlopeF = FrontSlopeOfF();
    front.Set(FFrontEnd, P[One].x + FDrawn, P[One].z + FDrawn * frontSlopeF);
    front.PointAt(FLeaderAt, B, FFrontEnd, FLeaderShare);
    P[Two].x = P[C].x + (P[A].z - P[C].z) / frontSlopeA;
    P[Two].z = P[A].z;
    plan.PointAtX(Two, C, planSlopeA, P[Two].x);
    const double planSlopeH = PlanSlopeOfH();
    plan.Set(HPlanEnd, P[Two].x + HDrawn, P[Two].y + HDrawn * planSlopeH);
    plan.Set(NormalPlanEnd, PointAlong(plan.Stored(A), -1 / planSlopeH, NormalDrawn, LargerX));
    front.Set(NormalFrontEnd, PointAlong(front.Stored(A), -1 / frontSlopeF, NormalDrawn, LargerX));
    front.Set(Three, PointAlong(front.Stored(A), -1 / frontSlopeF, ThreeOnNormal, LargerX));
    plan.PointAtX(Three, A, -1 / planSlopeH, P[Three].x);
    front.Set(DepthLegEnd, PointAlong(front.Stored(Three), frontSlopeF, AxisY - P[Three].y, SmallerX));
    front.Set(A1OnTrueLength, PointAlong(front.Stored(A), front.Slope(A, DepthLegEnd), EdgeLength(), LargerX));
    front.PointAt(TrueLengthLeaderAt, A, A1OnTrueLength, TrueLengthLeaderShare);
    front.Set(A1, Meet(front.Stored(A1OnTrueLength), frontSlopeF, front.Stored(A), -1 / frontSlopeF));
    plan.PointAtX(A1, A, -1 / planSlopeH, P[A1].x);
    const Pt3 move = P[A1] - P[A];
    P[C1] = P[C] + move;
    P[D1] = P[D] + move;
    P[B1] = P[B] + move;
}

// ------------------------------------------------------------------ steps
// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {A, -30, -12, "A''"}},
                                  {&front, {C, 8, -3, "C''"}},
                                  {&plan, {A, -12, 7, "A'"}}};
const LabelInView NewViewOfLineANames[] = {{&plan, {LineAEndNew, 20, 60, "a'"}}, {&plan, {ANew, -26, -11, "A'"}}};
const LabelInView RightAngleInNewViewNames[] = {{&plan, {CNew, -20, -24, "C'"}}};
const LabelInView PlanOfCNames[] = {{&plan, {C, 5, -5, "C'"}}};
const LabelInView TrueLengthOfACNames[] = {{&plan, {ACLabelAt, -18, 5, "|AC|"}},
                                           {&front, {CTurned, -35, -7, "C''"}},
                                           {&plan, {CTurnedNew, -8, 9, "C'"}}};
const LabelInView TrueLengthOnA[] = {{&front, {AOnXbar, 0, -70, "|AB|"}}};
const LabelInView NameOfBNew[] = {{&plan, {BNew, 4, -22, "B'"}}};
const LabelInView FrontOfBNames[] = {{&front, {B, -3, -24, "B''"}}};
const LabelInView PlanOfBNames[] = {{&plan, {B, -21, -16, "B'"}}};
const LabelInView FrontOfDNames[] = {{&front, {D, -5, -22, "D''"}}};
const LabelInView PlanOfDNames[] = {{&plan, {D, 8, -5, "D'"}}};
const LabelInView BaseAloneNames[] = {{&front, {A, -30, -12, "A''"}}, {&plan, {A, -12, 7, "A'"}},
                                      {&plan, {C, 5, -5, "C'"}},      {&front, {B, -3, -24, "B''"}},
                                      {&plan, {B, -21, -16, "B'"}},   {&plan, {D, 8, -5, "D'"}},
                                      {&front, {D, -5, -22, "D''"}}};
const LabelInView BaseAloneIndices[] = {{&front, {C, -18, 2, "C''"}}};
const LabelInView FrontOfFrontalFNames[] = {{&front, {FLeaderAt, -60, 7, "f''"}}};
const LabelInView FrontOfFrontalFIndices[] = {{&front, {One, -19, 3, "1''"}}};
const LabelInView PlanOfHorizontalHNames[] = {{&plan, {HPlanEnd, 0, -27, "h'"}}};
const LabelInView PlanOfHorizontalHIndices[] = {{&plan, {Two, -17, -8, "2'"}}};
const LabelInView PointThreeOfPerpendicularNames[] = {{&front, {Three, 7, -2, "3''"}}, {&plan, {Three, 7, -2, "3'"}}};
const LabelInView RightTriangleOnPerpendicularNames[] = {{&front, {DepthLegEnd, 47, 5, "y"}}};
const LabelInView EdgeOnTrueLengthNames[] = {{&front, {TrueLengthLeaderAt, -72, -73, "|AB|"}}};
const LabelInView FrontOfA1Names[] = {{&front, {A1, 5, -4, "A''"}}};
const LabelInView FrontOfA1Indices[] = {{&front, {A1, 17, 6, "1"}}};
const LabelInView PlanOfA1Names[] = {{&plan, {A1, -3, 2, "A'"}}};
const LabelInView PlanOfA1Indices[] = {{&plan, {A1, 10, 12, "1"}}};
const LabelInView OfBaseAndA1Names[] = {{&front, {A, -27, -8, "A''"}},
                                        {&plan, {A, -16, -19, "A'"}},
                                        {&front, {A1, 3, -24, "A''"}},
                                        {&plan, {A1, -12, 8, "A'"}}};
const LabelInView BaseAndEdgeAA1Names[] = {{&plan, {C, -30, -8, "C'"}},    {&front, {C, 10, -12, "C''"}},
                                           {&front, {B, -21, -16, "B''"}}, {&plan, {B, -20, -15, "B'"}},
                                           {&plan, {D, 8, -5, "D'"}},      {&front, {D, -20, -22, "D''"}}};
const LabelInView BaseAndEdgeAA1Indices[] = {{&front, {A1, 16, -14, "1"}}, {&plan, {A1, 1, 17, "1"}}};
const LabelInView TopCornersInPlanNames[] = {{&plan, {C1, 7, -10, "C'"}},
                                             {&plan, {B1, 10, -9, "B'"}},
                                             {&plan, {D1, 8, -5, "D'"}}};
const LabelInView TopCornersInPlanIndices[] = {{&plan, {C1, 21, 1, "1"}},
                                               {&plan, {B1, 23, 0, "1"}},
                                               {&plan, {D1, 22, 4, "1"}}};
const LabelInView TopCornersInFrontNames[] = {{&front, {C1, 7, -10, "C''"}},
                                              {&front, {B1, -27, -17, "B''"}},
                                              {&front, {D1, 3, -20, "D''"}}};
const LabelInView TopCornersInFrontIndices[] = {{&front, {C1, 20, 0, "1"}},
                                                {&front, {B1, -13, -7, "1"}},
                                                {&front, {D1, 18, -10, "1"}}};
const LabelInView ShadedCubeNames[] = {
    {&front, {B, -21, -16, "B''"}}, {&plan, {B, -20, -15, "B'"}},  {&front, {B1, -27, -17, "B''"}},
    {&plan, {B1, 10, -9, "B'"}},    {&front, {C, 10, -12, "C''"}}, {&plan, {C, -30, -9, "C'"}},
    {&front, {C1, 7, -10, "C''"}},  {&plan, {C1, 7, -10, "C'"}},   {&front, {D, -20, -22, "D''"}},
    {&plan, {D, 8, -5, "D'"}},      {&front, {D1, 3, -20, "D''"}}, {&plan, {D1, 8, -5, "D'"}}};
const LabelInView ShadedCubeIndices[] = {
    {&front, {A1, 16, -14, "1"}}, {&plan, {A1, 1, 17, "1"}}, {&front, {B1, -13, -7, "1"}}, {&plan, {B1, 23, 0, "1"}},
    {&front, {C1, 20, 0, "1"}},   {&plan, {C1, 21, 1, "1"}}, {&front, {D1, 18, -10, "1"}}, {&plan, {D1, 22, 4, "1"}}};

void Given() {
    Construct();
    SetCaption("    14.9  Достроить  куб");
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Dot(A, DarkBlue);
    plan.Dot(A, DarkBlue);
    front.Dots({C});
    front.Line(A, LineAEnd);
    plan.Line(A, LineAEnd);
    front.Line(ThickPen(DarkBlue), A, C);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    plan.Labels(21, Times, Italic,
                {FreeLabel{Midpoint(plan.Stored(LineAEnd), plan.Stored(A)), -10, -20, "a'"},
                 FreeLabel{Midpoint(front.Stored(LineAEnd), front.Stored(A)), 15, 0, "a''"}});
    Text14_9Page1();
}

void MethodOfSolution() { Text14_9Page2(); }

// The new axis X̄ parallel to a''.
void NewAxisParallelToA() {
    const Pt start = PointAlong(front.Stored(LineAEndOnXbar), FrontSlopeOfA(), 40, SmallerX);
    const Pt end = PointAlong(front.Stored(COnXbar), FrontSlopeOfA(), 90, LargerX);
    front.Line(ThinPen(Black), start, end);
    front.Labels(22, Times, Regular, {FreeLabel{end, 5, -20, "X"}});
    front.LabelBar(end, 5, 20, -20);
    Text14_9Page3();
}

// The link lines of a's end and of A to the new view (magenta the part in
// the new view), in pen, or in white to erase them.
void LinksToNewView(Pen pen) {
    front.Path(pen, {OnAxis(LineAEnd), front.Stored(LineAEnd), front.Stored(LineAEndOnXbar)});
    front.Path(pen, {OnAxis(A), front.Stored(A), front.Stored(AOnXbar)});
}

// ā': the new projections of a's end and of A, each as far from X̄ as from X.
void NewViewOfLineA() {
    LinksToNewView(ThinPen(Green));
    plan.Line(ThinPen(Magenta), OnAxis(LineAEnd), plan.Stored(LineAEnd));
    plan.Line(ThinPen(Magenta), front.Stored(LineAEndOnXbar), plan.Stored(LineAEndNew));
    plan.Line(ThinPen(DarkBlue), LineAEndNew, ANew);
    plan.Dot(ANew, DarkBlue);
    LabelsInViews(21, Times, Italic, NewViewOfLineANames);
    plan.LabelBar(LineAEndNew, 20, 35, 60);
    plan.LabelBar(ANew, -25, -11, -10);
}

// C̄': the right angle at Ā' is kept in the new view.
void RightAngleInNewView() {
    const double slopeANew = NewSlopeOfA();
    plan.RightAngleSign(SignOnRoots{plan.Stored(ANew), -1 / slopeANew, slopeANew, 15, {LargerX, SmallerX, SmallerX}},
                        2);
    plan.Line(ThinPen(Green), front.Stored(C), plan.Stored(CNew));
    plan.Line(ThickPen(DarkBlue), ANew, CNew);
    plan.Dot(CNew, DarkBlue);
    LabelsInViews(21, Times, Italic, RightAngleInNewViewNames);
    plan.LabelBar(CNew, -20, 0, -24);
}

// C' from its distance to X̄.
void PlanOfC() {
    plan.Line(ThinPen(White), front.Stored(C), plan.Stored(CNew));
    plan.Line(ThinPen(Magenta), plan.Stored(CNew), front.Stored(COnXbar));
    plan.Line(ThinPen(Magenta), plan.Stored(C), OnAxis(C));
    front.Line(ThinPen(Green), front.Stored(C), OnAxis(C));
    front.Line(ThinPen(Green), front.Stored(C), front.Stored(COnXbar));
    plan.Line(ThickPen(DarkBlue), A, C);
    LabelsInViews(21, Times, Italic, PlanOfCNames);
}

void NewViewLinksErased() {
    plan.Line(ThinPen(White), plan.Stored(CNew), front.Stored(COnXbar));
    plan.Line(ThinPen(White), plan.Stored(C), OnAxis(C));
    front.Line(ThinPen(White), front.Stored(C), OnAxis(C));
    plan.Line(ThinPen(White), front.Stored(C), plan.Stored(CNew));
    LinksToNewView(ThinPen(White));
    plan.Line(ThinPen(White), OnAxis(LineAEnd), plan.Stored(LineAEnd));
    plan.Line(ThinPen(White), front.Stored(LineAEndOnXbar), plan.Stored(LineAEndNew));
}

// |AC|: A''C'' turned onto the direction of a''.
void TrueLengthOfAC() {
    front.Arc(ThinPen(Magenta), front.Stored(A), Distance(front, A, C), FrontSlopeOfA(), front.Slope(C, A),
              FirstToFirst);
    plan.Line(CNew, CTurnedNew);
    plan.Line(ThinPen(Green), front.Stored(CTurned), plan.Stored(CTurnedNew));
    front.Line(ThickPen(Red), A, CTurned);
    plan.Line(ThickPen(Red), front.Stored(AOnXbar), plan.Stored(CTurnedNew));
    front.Dot(CTurned, Red);
    plan.Dots({CTurnedNew});
    LabelsInViews(21, Times, Italic, TrueLengthOfACNames);
    front.LabelBar(CTurned, -35, -10, -6);
    front.LabelBar(CTurned, -35, -10, -9);
    plan.LabelBar(CTurnedNew, -7, 12, 10);
    plan.LabelBar(CTurnedNew, -7, 12, 7);
    Text14_9Page4();
}

// |AB| = |AC| laid off on ā', and the edge length shown in the column.
void EdgeLaidOffOnA() {
    Select(ThinPen(DarkGreen));
    front.Arc(front.Stored(AOnXbar), EdgeLength(), Slope(front.Stored(AOnXbar), plan.Stored(CTurnedNew)), NewSlopeOfA(),
              FirstToSecond);
    plan.Line(ThickPen(Red), front.Stored(AOnXbar), plan.Stored(BNew));
    const Pt a = {530, 15}, b = {530 + EdgeLength(), 15};
    plan.Line(ThickPen(Red), a, b);
    plan.Line(ThickPen(Red), a + Pt{0, -5}, a + Pt{0, 5});
    plan.Line(ThickPen(Red), b + Pt{0, -5}, b + Pt{0, 5});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(BNew) + Pt{0, 1}});
    LabelsInViews(21, Times, Italic, TrueLengthOnA);
    plan.Labels(21, Times, Italic, {FreeLabel{a, 60, 5, "|AB|"}});
    LabelsInViews(21, Times, Italic, NameOfBNew);
    plan.LabelBar(BNew, 5, 18, -22);
}

void FrontOfB() {
    plan.Line(ThinPen(Green), plan.Stored(BNew), front.Stored(B));
    front.Line(ThickPen(Red), A, B);
    front.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(B) + Pt{0, 1}});
    LabelsInViews(21, Times, Italic, FrontOfBNames);
}

void PlanOfB() {
    TwoViewLink(ThinPen(Green), front, plan, B);
    plan.Line(ThickPen(Red), A, B);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(B) + Pt{0, 1}});
    LabelsInViews(21, Times, Italic, PlanOfBNames);
}

void FrontOfD() {
    front.Path(ThickPen(DarkBlue), {B, D, C});
    LabelsInViews(21, Times, Italic, FrontOfDNames);
}

void PlanOfD() {
    plan.Path(ThickPen(DarkBlue), {B, D, C});
    LabelsInViews(21, Times, Italic, PlanOfDNames);
}

// The base alone.
void BaseAlone() {
    ClearUpToPage(AxisRight + 40, 0);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Bases();
    plan.ProjectionAxis(AxisY, AxisRight, ThickPen(Black));
    plan.Labels(22, Times, Regular, {FreeLabel{AxisXName, 0, 0, "X"}});
    LabelsInViews(21, Times, Italic, BaseAloneNames);
    LabelsInViews(20, Times, Italic, BaseAloneIndices);
    Text14_9Page5();
}

// The frontal f of the base through B: f' parallel to X.
void PlanOfFrontalF() {
    const Pt onePlan = plan.Stored(One);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    plan.Line(ThinPen(Red), plan.Stored(B), Pt{P[C].x + 50, P[B].y});
    plan.Dots({onePlan});
    plan.Labels(21, Times, Italic, {FreeLabel{{P[C].x + 35, P[B].y + 4}, 0, 0, "f'"}});
    plan.Labels(16, Times, Regular, {FreeLabel{onePlan, 5, -19, "1'"}});
}

void FrontOfFrontalF() {
    plan.Line(ThinPen(Green), plan.Stored(One), front.Stored(One));
    front.Line(ThinPen(Red), B, FFrontEnd);
    front.Dots({One});
    const Pt l = front.Stored(FLeaderAt);
    front.Path(ThinPen(Black), {l, l + Pt{-45, 30}, l + Pt{-70, 30}});
    LabelsInViews(21, Times, Italic, FrontOfFrontalFNames);
    LabelsInViews(16, Times, Regular, FrontOfFrontalFIndices);
}

// The horizontal h of the base through A: h'' parallel to X.
void FrontOfHorizontalH() {
    const Pt twoFront = front.Stored(Two);
    front.Line(ThinPen(Red), front.Stored(A), Pt{P[C].x + 110, P[A].z});
    front.Dots({twoFront});
    front.Labels(21, Times, Italic, {FreeLabel{{P[C].x + 90, P[A].z - 20}, 0, 0, "h''"}});
    front.Labels(16, Times, Regular, {FreeLabel{twoFront, 3, -19, "2''"}});
}

void PlanOfHorizontalH() {
    front.Line(ThinPen(Green), Pt{P[Two].x, P[A].z}, Pt{P[Two].x, P[A].z + 17});
    plan.Line(ThinPen(Green), Pt{P[Two].x, P[A].z + 34}, plan.Stored(Two));
    plan.Line(ThinPen(Red), A, HPlanEnd);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Two) + Pt{0, 1}});
    LabelsInViews(21, Times, Italic, PlanOfHorizontalHNames);
    LabelsInViews(16, Times, Regular, PlanOfHorizontalHIndices);
}

// The perpendicular at A: its projections perpendicular to f'' and h'.
void PerpendicularAtA() {
    const double planSlopeH = PlanSlopeOfH(), frontSlopeF = FrontSlopeOfF();
    const Pt a = plan.Stored(A);
    plan.Line(ThickPen(White), a, a + Pt{15, 0});
    plan.Line(ThickPen(White), a, a + Pt{8, 7 * planSlopeH});
    plan.Line(ThinPen(Grey), a, a + Pt{15, 0});
    plan.Line(ThinPen(Red), A, Two);
    const Pt foot = Meet(front.Stored(One), frontSlopeF, front.Stored(A), -1 / frontSlopeF);
    front.RightAngleSign(RedSignCorners(foot, frontSlopeF, 13), 2, ThinPen(Red), ColorBrush(Red));
    plan.RightAngleSign(RedSignCorners(a, planSlopeH, 15), 2, ThinPen(Red), ColorBrush(Red));
    plan.Line(ThinPen(DarkBlue), A, NormalPlanEnd);
    front.Line(ThinPen(DarkBlue), A, NormalFrontEnd);
}

// Point 3 of the perpendicular.
void PointThreeOfPerpendicular() {
    TwoViewLink(ThinPen(Green), plan, front, Three);
    front.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(Three) + Pt{0, 1}});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Three) + Pt{0, 1}});
    LabelsInViews(16, Times, Regular, PointThreeOfPerpendicularNames);
}

// The right-triangle method: the depth difference Δy as the leg.
void DepthLegOfThree() {
    plan.Line(ThickPen(Magenta), plan.Stored(Three), OnAxis(Three));
    Select(ThinPen(Black));
    plan.TriangleSign(Pt{P[Three].x + 7, AxisY - 30}, 10);
    plan.Labels(21, Times, Italic, {FreeLabel{{P[Three].x + 24, AxisY - 45}, 0, 0, "y"}});
}

void RightTriangleOnPerpendicular() {
    front.Line(ThickPen(Magenta), Three, DepthLegEnd);
    front.Line(ThinPen(DarkBlue), A, DepthLegEnd);
    Select(ThinPen(Black));
    front.TriangleSign(front.Stored(DepthLegEnd) + Pt{30, 20}, 10);
    LabelsInViews(21, Times, Italic, RightTriangleOnPerpendicularNames);
}

// |AB| laid off on the true length of the perpendicular.
void EdgeOnTrueLength() {
    front.Line(ThickPen(Red), A, A1OnTrueLength);
    front.Dot(A1OnTrueLength, Red);
    const Pt l = front.Stored(TrueLengthLeaderAt);
    front.Path(ThinPen(Black), {l, l + Pt{-30, -50}, l + Pt{-75, -50}});
    LabelsInViews(21, Times, Italic, EdgeOnTrueLengthNames);
}

void FrontOfA1() {
    front.Line(ThinPen(Magenta), A1OnTrueLength, A1);
    front.Line(ThickPen(Red), A, A1);
    front.Dot(A1, Red);
    LabelsInViews(21, Times, Italic, FrontOfA1Names);
    LabelsInViews(14, Times, Regular, FrontOfA1Indices);
}

void PlanOfA1() {
    TwoViewLink(ThinPen(Green), front, plan, A1);
    plan.Line(ThickPen(Red), A, A1);
    plan.Dot(A1, Red);
    LabelsInViews(21, Times, Italic, PlanOfA1Names);
    LabelsInViews(14, Times, Regular, PlanOfA1Indices);
}

void EdgeAA1() {
    plan.Line(ThickPen(DarkBlue), A, A1);
    front.Line(ThickPen(DarkBlue), A, A1);
    front.Dot(A1, DarkBlue);
    plan.Dot(A1, DarkBlue);
}

// The names of the base's corners and of A₁ after the axis moved up.
void NamesOfBaseAndA1() { LabelsInViews(21, Times, Italic, OfBaseAndA1Names); }

// The base and the edge AA₁ alone, the axis moved up.
void BaseAndEdgeAA1() {
    ClearUpToPage(P[CTurnedNew].x, 0);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Bases();
    plan.Line(A, A1);
    front.Line(A, A1);
    plan.ProjectionAxis(AxisY - 73, AxisRight);
    NamesOfBaseAndA1();
    LabelsInViews(21, Times, Italic, BaseAndEdgeAA1Names);
    LabelsInViews(14, Times, Regular, BaseAndEdgeAA1Indices);
    Text14_9Page6();
}

void TopCornersInPlan() {
    plan.Line(ThickPen(DarkBlue), C, C1);
    plan.Line(ThickPen(DarkBlue), D, D1);
    plan.Line(ThickPen(DarkBlue), B, B1);
    LabelsInViews(21, Times, Italic, TopCornersInPlanNames);
    LabelsInViews(14, Times, Regular, TopCornersInPlanIndices);
}

void TopFaceInPlan() { plan.Path(ThickPen(DarkBlue), {A1, C1, D1, B1, A1}); }

void TopCornersInFront() {
    front.Line(ThickPen(DarkBlue), C, C1);
    front.Line(ThickPen(DarkBlue), D, D1);
    front.Line(ThickPen(DarkBlue), B, B1);
    LabelsInViews(21, Times, Italic, TopCornersInFrontNames);
    LabelsInViews(14, Times, Regular, TopCornersInFrontIndices);
}

void TopFaceInFront() { front.Path(ThickPen(DarkBlue), {A1, C1, D1, B1, A1}); }

void HiddenFrontEdges() {
    HiddenFrontal(ThickPen(White));
    HiddenFrontal(HiddenPen);
}

void HiddenPlanEdges() {
    HiddenHorizontal(ThickPen(White));
    HiddenHorizontal(HiddenPen);
}

// The faces shaded, the hidden edges dashed again, every vertex named.
void ShadedCube() {
    Select(ThinPen(DarkBlue));
    FilledFaces(FaceCDShade, {{front, {C, C1, D1, D}}});
    FilledFaces(BaseShade, {{front, {B, D, C, A}}});
    FilledFaces(FaceBDShade, {{front, {B, B1, D1, D}}, {plan, {B, B1, D1, D}}, {plan, {A1, C1, D1, B1}}});
    FilledFaces(FaceABShade, {{plan, {A, A1, B1, B}}});
    HiddenFrontal(HiddenPen);
    HiddenHorizontal(HiddenPen);
    NamesOfBaseAndA1();
    LabelsInViews(21, Times, Italic, ShadedCubeNames);
    // The indices stand where TopCornersInPlan and TopCornersInFront wrote
    // them, so that one written again over its first print adds no second,
    // offset copy.
    LabelsInViews(14, Times, Regular, ShadedCubeIndices);
}

const StepRoutine Steps[] = {Given,
                             MethodOfSolution,
                             NewAxisParallelToA,
                             NewViewOfLineA,
                             RightAngleInNewView,
                             PlanOfC,
                             NewViewLinksErased,
                             TrueLengthOfAC,
                             EdgeLaidOffOnA,
                             FrontOfB,
                             PlanOfB,
                             FrontOfD,
                             PlanOfD,
                             BaseAlone,
                             PlanOfFrontalF,
                             FrontOfFrontalF,
                             FrontOfHorizontalH,
                             PlanOfHorizontalH,
                             PerpendicularAtA,
                             PointThreeOfPerpendicular,
                             DepthLegOfThree,
                             RightTriangleOnPerpendicular,
                             EdgeOnTrueLength,
                             FrontOfA1,
                             PlanOfA1,
                             EdgeAA1,
                             BaseAndEdgeAA1,
                             TopCornersInPlan,
                             TopFaceInPlan,
                             TopCornersInFront,
                             TopFaceInFront,
                             HiddenFrontEdges,
                             HiddenPlanEdges,
                             ShadedCube};

}  // namespace

void Text14_9Page1() { PrintPage(Page1); }

void Text14_9Page2() { PrintPage(Page2); }

void Text14_9Page3() { PrintPage(Page3); }

void Text14_9Page4() { PrintPage(Page4); }

void Text14_9Page5() { PrintPage(Page5); }
void Text14_9Page6() { PrintPage(Page6); }

void Illustration14_9() { RunStep(Steps); }
