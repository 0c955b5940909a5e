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
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, new horizontal view
const View f(DesignUnits, P, Projection::Front);  // frontal view, points on X̄

// The axis X at its height, drawn up to AxisRight.
constexpr double AxisY = 343, AxisRight = 380;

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
    h.Polygon({B, D, C, A});
    f.Polygon({B, D, C, A});
}
void HiddenFrontal() {
    f.Line(A, A1);
    f.Line(A1, C1);
    f.Line(A1, B1);
}
void HiddenHorizontal() {
    h.Line(C, C1);
    h.Line(A, C);
    h.Line(C, D);
}
// The foot on the axis X of a point's link line.
Pt OnAxis(int i) { return {P[i].x, AxisY}; }

// Slopes and lengths read off the table: of a'', of ā' (from Ā' to a's end),
// of f'' and of h'; the cube's edge |AC| = |AB|.
double FrontSlopeOfA() { return f.Slope(LineAEnd, A); }
double NewSlopeOfA() { return h.Slope(ANew, LineAEndNew); }
double FrontSlopeOfF() { return f.Slope(B, One); }
double PlanSlopeOfH() { return h.Slope(A, Two); }
double EdgeLength() { return Distance(h, ANew, CTurnedNew); }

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
    const double frontSlopeA = FrontSlopeOfA(), planSlopeA = h.Slope(LineAEnd, A), frontSlopeAC = f.Slope(C, A);
    f.Set(LineAEndOnXbar, PointAlong(f.Stored(LineAEnd), -1 / frontSlopeA, XbarFromAEnd, LargerX));
    f.Set(AOnXbar, Meet(f.Stored(LineAEndOnXbar), frontSlopeA, f.Stored(A), -1 / frontSlopeA));
    f.Set(COnXbar, Meet(f.Stored(LineAEndOnXbar), frontSlopeA, f.Stored(C), -1 / frontSlopeA));
    h.Set(LineAEndNew, PointAlong(f.Stored(LineAEndOnXbar), -1 / frontSlopeA, P[LineAEnd].y - AxisY, LargerX));
    h.Set(ANew, PointAlong(f.Stored(AOnXbar), -1 / frontSlopeA, P[A].y - AxisY, LargerX));
    const double slopeANew = NewSlopeOfA();
    h.Set(CNew, Meet(f.Stored(C), -1 / frontSlopeA, h.Stored(ANew), -1 / slopeANew));
    P[C].y = AxisY + Distance(h.Stored(CNew), f.Stored(COnXbar));
    const double planSlopeAC = h.Slope(A, C);
    f.Set(CTurned, PointAlong(f.Stored(A), frontSlopeA, Distance(f, A, C), LargerX));
    h.Set(CTurnedNew, Meet(h.Stored(CNew), frontSlopeA, f.Stored(CTurned), -1 / frontSlopeA));
    h.Set(BNew, PointAlong(f.Stored(AOnXbar), slopeANew, EdgeLength(), SmallerX));
    h.Set(ACLabelAt, Midpoint(h.Stored(ANew), h.Stored(CTurnedNew)));
    f.Set(B, Meet(f.Stored(A), frontSlopeA, h.Stored(BNew), -1 / frontSlopeA));
    h.PointAtX(B, A, planSlopeA, P[B].x);
    f.Set(D, Meet(f.Stored(B), frontSlopeAC, f.Stored(C), frontSlopeA));
    P[D].y = Meet(h.Stored(B), planSlopeAC, h.Stored(C), planSlopeA).y;
    P[One].x = P[A].x + (P[B].y - P[A].y) / planSlopeAC;
    P[One].y = P[B].y;
    f.PointAtX(One, A, frontSlopeAC, P[One].x);
    const double frontSlopeF = FrontSlopeOfF();
    f.Set(FFrontEnd, P[One].x + FDrawn, P[One].z + FDrawn * frontSlopeF);
    f.PointAt(FLeaderAt, B, FFrontEnd, FLeaderShare);
    P[Two].x = P[C].x + (P[A].z - P[C].z) / frontSlopeA;
    P[Two].z = P[A].z;
    h.PointAtX(Two, C, planSlopeA, P[Two].x);
    const double planSlopeH = PlanSlopeOfH();
    h.Set(HPlanEnd, P[Two].x + HDrawn, P[Two].y + HDrawn * planSlopeH);
    h.Set(NormalPlanEnd, PointAlong(h.Stored(A), -1 / planSlopeH, NormalDrawn, LargerX));
    f.Set(NormalFrontEnd, PointAlong(f.Stored(A), -1 / frontSlopeF, NormalDrawn, LargerX));
    f.Set(Three, PointAlong(f.Stored(A), -1 / frontSlopeF, ThreeOnNormal, LargerX));
    h.PointAtX(Three, A, -1 / planSlopeH, P[Three].x);
    f.Set(DepthLegEnd, PointAlong(f.Stored(Three), frontSlopeF, AxisY - P[Three].y, SmallerX));
    f.Set(A1OnTrueLength, PointAlong(f.Stored(A), f.Slope(A, DepthLegEnd), EdgeLength(), LargerX));
    f.PointAt(TrueLengthLeaderAt, A, A1OnTrueLength, TrueLengthLeaderShare);
    f.Set(A1, Meet(f.Stored(A1OnTrueLength), frontSlopeF, f.Stored(A), -1 / frontSlopeF));
    h.PointAtX(A1, A, -1 / planSlopeH, P[A1].x);
    const Pt3 move = P[A1] - P[A];
    P[C1] = P[C] + move;
    P[D1] = P[D] + move;
    P[B1] = P[B] + move;
}

// ------------------------------------------------------------------ steps
// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&f, {A, -30, -12, "A''"}}, {&f, {C, 8, -3, "C''"}}, {&h, {A, -12, 7, "A'"}}};
const LabelInView NewViewOfLineANames[] = {{&h, {LineAEndNew, 20, 60, "a'"}}, {&h, {ANew, -26, -11, "A'"}}};
const LabelInView RightAngleInNewViewNames[] = {{&h, {CNew, -20, -24, "C'"}}};
const LabelInView PlanOfCNames[] = {{&h, {C, 5, -5, "C'"}}};
const LabelInView TrueLengthOfACNames[] = {{&h, {ACLabelAt, -18, 5, "|AC|"}},
                                           {&f, {CTurned, -35, -7, "C''"}},
                                           {&h, {CTurnedNew, -8, 9, "C'"}}};
const LabelInView EdgeLaidOffOnANames[] = {{&f, {AOnXbar, 0, -70, "|AB|"}}};
const LabelInView EdgeLaidOffOnANames2[] = {{&h, {BNew, 4, -22, "B'"}}};
const LabelInView FrontOfBNames[] = {{&f, {B, -3, -24, "B''"}}};
const LabelInView PlanOfBNames[] = {{&h, {B, -21, -16, "B'"}}};
const LabelInView FrontOfDNames[] = {{&f, {D, -5, -22, "D''"}}};
const LabelInView PlanOfDNames[] = {{&h, {D, 8, -5, "D'"}}};
const LabelInView BaseAloneNames[] = {{&f, {A, -30, -12, "A''"}}, {&h, {A, -12, 7, "A'"}},   {&h, {C, 5, -5, "C'"}},
                                      {&f, {B, -3, -24, "B''"}},  {&h, {B, -21, -16, "B'"}}, {&h, {D, 8, -5, "D'"}},
                                      {&f, {D, -5, -22, "D''"}}};
const LabelInView BaseAloneIndices[] = {{&f, {C, -18, 2, "C''"}}};
const LabelInView FrontOfFrontalFNames[] = {{&f, {FLeaderAt, -60, 7, "f''"}}};
const LabelInView FrontOfFrontalFIndices[] = {{&f, {One, -19, 3, "1''"}}};
const LabelInView PlanOfHorizontalHNames[] = {{&h, {HPlanEnd, 0, -27, "h'"}}};
const LabelInView PlanOfHorizontalHIndices[] = {{&h, {Two, -17, -8, "2'"}}};
const LabelInView PointThreeOfPerpendicularNames[] = {{&f, {Three, 7, -2, "3''"}}, {&h, {Three, 7, -2, "3'"}}};
const LabelInView RightTriangleOnPerpendicularNames[] = {{&f, {DepthLegEnd, 47, 5, "y"}}};
const LabelInView EdgeOnTrueLengthNames[] = {{&f, {TrueLengthLeaderAt, -72, -73, "|AB|"}}};
const LabelInView FrontOfA1Names[] = {{&f, {A1, 5, -4, "A''"}}};
const LabelInView FrontOfA1Indices[] = {{&f, {A1, 17, 6, "1"}}};
const LabelInView PlanOfA1Names[] = {{&h, {A1, -3, 2, "A'"}}};
const LabelInView PlanOfA1Indices[] = {{&h, {A1, 10, 12, "1"}}};
const LabelInView OfBaseAndA1Names[] = {{&f, {A, -27, -8, "A''"}},
                                        {&h, {A, -16, -19, "A'"}},
                                        {&f, {A1, 3, -24, "A''"}},
                                        {&h, {A1, -12, 8, "A'"}}};
const LabelInView BaseAndEdgeAA1Names[] = {{&h, {C, -30, -8, "C'"}},   {&f, {C, 10, -12, "C''"}},
                                           {&f, {B, -21, -16, "B''"}}, {&h, {B, -20, -15, "B'"}},
                                           {&h, {D, 8, -5, "D'"}},     {&f, {D, -20, -22, "D''"}}};
const LabelInView BaseAndEdgeAA1Indices[] = {{&f, {A1, 16, -14, "1"}}, {&h, {A1, 1, 17, "1"}}};
const LabelInView TopCornersInPlanNames[] = {{&h, {C1, 7, -10, "C'"}},
                                             {&h, {B1, 10, -9, "B'"}},
                                             {&h, {D1, 8, -5, "D'"}}};
const LabelInView TopCornersInPlanIndices[] = {{&h, {C1, 21, 1, "1"}}, {&h, {B1, 23, 0, "1"}}, {&h, {D1, 22, 4, "1"}}};
const LabelInView TopCornersInFrontNames[] = {{&f, {C1, 7, -10, "C''"}},
                                              {&f, {B1, -27, -17, "B''"}},
                                              {&f, {D1, 3, -20, "D''"}}};
const LabelInView TopCornersInFrontIndices[] = {{&f, {C1, 20, 0, "1"}},
                                                {&f, {B1, -13, -7, "1"}},
                                                {&f, {D1, 18, -10, "1"}}};
const LabelInView ShadedCubeNames[] = {
    {&f, {B, -21, -16, "B''"}}, {&h, {B, -20, -15, "B'"}}, {&f, {B1, -27, -17, "B''"}}, {&h, {B1, 10, -9, "B'"}},
    {&f, {C, 10, -12, "C''"}},  {&h, {C, -30, -9, "C'"}},  {&f, {C1, 7, -10, "C''"}},   {&h, {C1, 7, -10, "C'"}},
    {&f, {D, -20, -22, "D''"}}, {&h, {D, 8, -5, "D'"}},    {&f, {D1, 3, -20, "D''"}},   {&h, {D1, 8, -5, "D'"}}};
const LabelInView ShadedCubeIndices[] = {{&f, {A1, 16, -14, "1"}}, {&h, {A1, 1, 17, "1"}}, {&f, {B1, -13, -7, "1"}},
                                         {&h, {B1, 23, 0, "1"}},   {&f, {C1, 20, 0, "1"}}, {&h, {C1, 21, 1, "1"}},
                                         {&f, {D1, 18, -10, "1"}}, {&h, {D1, 22, 4, "1"}}};

void Given() {
    Construct();
    SetCaption("    14.9  Достроить  куб");
    h.ProjectionAxis(AxisY, AxisRight);
    f.Dot(A, DarkBlue);
    h.Dots({A});
    f.Dots({C});
    f.Line(A, LineAEnd);
    h.Line(A, LineAEnd);
    f.Line(ThickPen(DarkBlue), A, C);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    h.Labels(21, Times, Italic,
             {FreeLabel{Midpoint(h.Stored(LineAEnd), h.Stored(A)), -10, -20, "a'"},
              FreeLabel{Midpoint(f.Stored(LineAEnd), f.Stored(A)), 15, 0, "a''"}});
    Text14_9Page1();
}

void MethodOfSolution() { Text14_9Page2(); }

// The new axis X̄ parallel to a''.
void NewAxisParallelToA() {
    const Pt start = PointAlong(f.Stored(LineAEndOnXbar), FrontSlopeOfA(), 40, SmallerX);
    const Pt end = PointAlong(f.Stored(COnXbar), FrontSlopeOfA(), 90, LargerX);
    f.Line(ThinPen(Black), start, end);
    f.Labels(22, Times, Regular, {FreeLabel{end, 5, -20, "X"}});
    f.LabelBar(end, 5, 20, -20);
    Text14_9Page3();
}

// The link lines of a's end and of A to the new view (magenta the part in
// the new view), in the pens in force, or in white to erase them.
void LinksToNewView() {
    f.Path({OnAxis(LineAEnd), f.Stored(LineAEnd), f.Stored(LineAEndOnXbar)});
    f.Path({OnAxis(A), f.Stored(A), f.Stored(AOnXbar)});
}

// ā': the new projections of a's end and of A, each as far from X̄ as from X.
void NewViewOfLineA() {
    Select(ThinPen(Green));
    LinksToNewView();
    h.Line(ThinPen(Magenta), OnAxis(LineAEnd), h.Stored(LineAEnd));
    h.Line(ThinPen(Magenta), f.Stored(LineAEndOnXbar), h.Stored(LineAEndNew));
    h.Line(ThinPen(DarkBlue), LineAEndNew, ANew);
    h.Dot(ANew, DarkBlue);
    LabelsInViews(21, Times, Italic, NewViewOfLineANames);
    h.LabelBar(LineAEndNew, 20, 35, 60);
    h.LabelBar(ANew, -25, -11, -10);
}

// C̄': the right angle at Ā' is kept in the new view.
void RightAngleInNewView() {
    const double slopeANew = NewSlopeOfA();
    h.RightAngleSign(SignOnRoots{h.Stored(ANew), -1 / slopeANew, slopeANew, 15, {LargerX, SmallerX, SmallerX}}, 2);
    h.Line(ThinPen(Green), f.Stored(C), h.Stored(CNew));
    h.Line(ThickPen(DarkBlue), ANew, CNew);
    h.Dot(CNew, DarkBlue);
    LabelsInViews(21, Times, Italic, RightAngleInNewViewNames);
    h.LabelBar(CNew, -20, 0, -24);
}

// C' from its distance to X̄.
void PlanOfC() {
    h.Line(ThinPen(White), f.Stored(C), h.Stored(CNew));
    h.Line(ThinPen(Magenta), h.Stored(CNew), f.Stored(COnXbar));
    h.Line(ThinPen(Magenta), h.Stored(C), OnAxis(C));
    f.Line(ThinPen(Green), f.Stored(C), OnAxis(C));
    f.Line(ThinPen(Green), f.Stored(C), f.Stored(COnXbar));
    h.Line(ThickPen(DarkBlue), A, C);
    LabelsInViews(21, Times, Italic, PlanOfCNames);
}

void NewViewLinksErased() {
    h.Line(ThinPen(White), h.Stored(CNew), f.Stored(COnXbar));
    h.Line(ThinPen(White), h.Stored(C), OnAxis(C));
    f.Line(ThinPen(White), f.Stored(C), OnAxis(C));
    h.Line(ThinPen(White), f.Stored(C), h.Stored(CNew));
    LinksToNewView();
    h.Line(OnAxis(LineAEnd), h.Stored(LineAEnd));
    h.Line(f.Stored(LineAEndOnXbar), h.Stored(LineAEndNew));
}

// |AC|: A''C'' turned onto the direction of a''.
void TrueLengthOfAC() {
    Select(ThinPen(Magenta));
    f.Arc(f.Stored(A), Distance(f, A, C), FrontSlopeOfA(), f.Slope(C, A), FirstToFirst);
    h.Line(CNew, CTurnedNew);
    h.Line(ThinPen(Green), f.Stored(CTurned), h.Stored(CTurnedNew));
    f.Line(ThickPen(Red), A, CTurned);
    h.Line(ThickPen(Red), f.Stored(AOnXbar), h.Stored(CTurnedNew));
    f.Dot(CTurned, Red);
    h.Dots({CTurnedNew});
    LabelsInViews(21, Times, Italic, TrueLengthOfACNames);
    f.LabelBar(CTurned, -35, -10, -6);
    f.LabelBar(CTurned, -35, -10, -9);
    h.LabelBar(CTurnedNew, -7, 12, 10);
    h.LabelBar(CTurnedNew, -7, 12, 7);
    Text14_9Page4();
}

// |AB| = |AC| laid off on ā', and the edge length shown in the column.
void EdgeLaidOffOnA() {
    Select(ThinPen(DarkGreen));
    f.Arc(f.Stored(AOnXbar), EdgeLength(), Slope(f.Stored(AOnXbar), h.Stored(CTurnedNew)), NewSlopeOfA(),
          FirstToSecond);
    h.Line(ThickPen(Red), f.Stored(AOnXbar), h.Stored(BNew));
    const Pt a = {530, 15}, b = {530 + EdgeLength(), 15};
    h.Line(ThickPen(Red), a, b);
    h.Line(ThickPen(Red), a + Pt{0, -5}, a + Pt{0, 5});
    h.Line(ThickPen(Red), b + Pt{0, -5}, b + Pt{0, 5});
    h.Dots(ThinPen(Red), ColorBrush(Red), {h.Stored(BNew) + Pt{0, 1}});
    LabelsInViews(21, Times, Italic, EdgeLaidOffOnANames);
    h.Labels(21, Times, Italic, {FreeLabel{a, 60, 5, "|AB|"}});
    LabelsInViews(21, Times, Italic, EdgeLaidOffOnANames2);
    h.LabelBar(BNew, 5, 18, -22);
}

void FrontOfB() {
    h.Line(ThinPen(Green), h.Stored(BNew), f.Stored(B));
    f.Line(ThickPen(Red), A, B);
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(B) + Pt{0, 1}});
    LabelsInViews(21, Times, Italic, FrontOfBNames);
}

void PlanOfB() {
    TwoViewLink(ThinPen(Green), f, h, B);
    h.Line(ThickPen(Red), A, B);
    h.Dots(ThinPen(Red), ColorBrush(Red), {h.Stored(B) + Pt{0, 1}});
    LabelsInViews(21, Times, Italic, PlanOfBNames);
}

void FrontOfD() {
    f.Path(ThickPen(DarkBlue), {B, D, C});
    LabelsInViews(21, Times, Italic, FrontOfDNames);
}

void PlanOfD() {
    h.Path(ThickPen(DarkBlue), {B, D, C});
    LabelsInViews(21, Times, Italic, PlanOfDNames);
}

// The base alone.
void BaseAlone() {
    ClearUpToPage(AxisRight + 40, 0);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Bases();
    h.ProjectionAxis(AxisY, AxisRight, ThickPen(Black));
    h.Labels(22, Times, Regular, {FreeLabel{{8, AxisY + 4}, 0, 0, "X"}});
    LabelsInViews(21, Times, Italic, BaseAloneNames);
    LabelsInViews(20, Times, Italic, BaseAloneIndices);
    Text14_9Page5();
}

// The frontal f of the base through B: f' parallel to X.
void PlanOfFrontalF() {
    const Pt onePlan = h.Stored(One);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    h.Line(ThinPen(Red), h.Stored(B), Pt{P[C].x + 50, P[B].y});
    h.Dots({onePlan});
    h.Labels(21, Times, Italic, {FreeLabel{{P[C].x + 35, P[B].y + 4}, 0, 0, "f'"}});
    h.Labels(16, Times, Regular, {FreeLabel{onePlan, 5, -19, "1'"}});
}

void FrontOfFrontalF() {
    h.Line(ThinPen(Green), h.Stored(One), f.Stored(One));
    f.Line(ThinPen(Red), B, FFrontEnd);
    f.Dots({One});
    const Pt l = f.Stored(FLeaderAt);
    f.Path(ThinPen(Black), {l, l + Pt{-45, 30}, l + Pt{-70, 30}});
    LabelsInViews(21, Times, Italic, FrontOfFrontalFNames);
    LabelsInViews(16, Times, Regular, FrontOfFrontalFIndices);
}

// The horizontal h of the base through A: h'' parallel to X.
void FrontOfHorizontalH() {
    const Pt twoFront = f.Stored(Two);
    f.Line(ThinPen(Red), f.Stored(A), Pt{P[C].x + 110, P[A].z});
    f.Dots({twoFront});
    f.Labels(21, Times, Italic, {FreeLabel{{P[C].x + 90, P[A].z - 20}, 0, 0, "h''"}});
    f.Labels(16, Times, Regular, {FreeLabel{twoFront, 3, -19, "2''"}});
}

void PlanOfHorizontalH() {
    f.Line(ThinPen(Green), Pt{P[Two].x, P[A].z}, Pt{P[Two].x, P[A].z + 17});
    h.Line(ThinPen(Green), Pt{P[Two].x, P[A].z + 34}, h.Stored(Two));
    h.Line(ThinPen(Red), A, HPlanEnd);
    h.Dots(ThinPen(Red), ColorBrush(Red), {h.Stored(Two) + Pt{0, 1}});
    LabelsInViews(21, Times, Italic, PlanOfHorizontalHNames);
    LabelsInViews(16, Times, Regular, PlanOfHorizontalHIndices);
}

// The perpendicular at A: its projections perpendicular to f'' and h'.
void PerpendicularAtA() {
    const double planSlopeH = PlanSlopeOfH(), frontSlopeF = FrontSlopeOfF();
    const Pt a = h.Stored(A);
    h.Line(ThickPen(White), a, a + Pt{15, 0});
    h.Line(ThickPen(White), a, a + Pt{8, 7 * planSlopeH});
    h.Line(ThinPen(Grey), a, a + Pt{15, 0});
    h.Line(ThinPen(Red), A, Two);
    const Pt foot = Meet(f.Stored(One), frontSlopeF, f.Stored(A), -1 / frontSlopeF);
    f.RightAngleSign(RedSignCorners(foot, frontSlopeF, 13), 2, ThinPen(Red), ColorBrush(Red));
    h.RightAngleSign(RedSignCorners(a, planSlopeH, 15), 2, ThinPen(Red), ColorBrush(Red));
    h.Line(ThinPen(DarkBlue), A, NormalPlanEnd);
    f.Line(ThinPen(DarkBlue), A, NormalFrontEnd);
}

// Point 3 of the perpendicular.
void PointThreeOfPerpendicular() {
    TwoViewLink(ThinPen(Green), h, f, Three);
    f.Dots(ThinPen(Red), ColorBrush(Red), {f.Stored(Three) + Pt{0, 1}});
    h.Dots(ThinPen(Red), ColorBrush(Red), {h.Stored(Three) + Pt{0, 1}});
    LabelsInViews(16, Times, Regular, PointThreeOfPerpendicularNames);
}

// The right-triangle method: the depth difference Δy as the leg.
void DepthLegOfThree() {
    h.Line(ThickPen(Magenta), h.Stored(Three), OnAxis(Three));
    Select(ThinPen(Black));
    h.TriangleSign(Pt{P[Three].x + 7, AxisY - 30}, 10);
    h.Labels(21, Times, Italic, {FreeLabel{{P[Three].x + 24, AxisY - 45}, 0, 0, "y"}});
}

void RightTriangleOnPerpendicular() {
    f.Line(ThickPen(Magenta), Three, DepthLegEnd);
    f.Line(ThinPen(DarkBlue), A, DepthLegEnd);
    Select(ThinPen(Black));
    f.TriangleSign(f.Stored(DepthLegEnd) + Pt{30, 20}, 10);
    LabelsInViews(21, Times, Italic, RightTriangleOnPerpendicularNames);
}

// |AB| laid off on the true length of the perpendicular.
void EdgeOnTrueLength() {
    f.Line(ThickPen(Red), A, A1OnTrueLength);
    f.Dot(A1OnTrueLength, Red);
    const Pt l = f.Stored(TrueLengthLeaderAt);
    f.Path(ThinPen(Black), {l, l + Pt{-30, -50}, l + Pt{-75, -50}});
    LabelsInViews(21, Times, Italic, EdgeOnTrueLengthNames);
}

void FrontOfA1() {
    f.Line(ThinPen(Magenta), A1OnTrueLength, A1);
    f.Line(ThickPen(Red), A, A1);
    f.Dot(A1, Red);
    LabelsInViews(21, Times, Italic, FrontOfA1Names);
    LabelsInViews(14, Times, Regular, FrontOfA1Indices);
}

void PlanOfA1() {
    TwoViewLink(ThinPen(Green), f, h, A1);
    h.Line(ThickPen(Red), A, A1);
    h.Dot(A1, Red);
    LabelsInViews(21, Times, Italic, PlanOfA1Names);
    LabelsInViews(14, Times, Regular, PlanOfA1Indices);
}

void EdgeAA1() {
    h.Line(ThickPen(DarkBlue), A, A1);
    f.Line(ThickPen(DarkBlue), A, A1);
    f.Dot(A1, DarkBlue);
    h.Dots({A1});
}

// The names of the base's corners and of A₁ after the axis moved up.
void NamesOfBaseAndA1() { LabelsInViews(21, Times, Italic, OfBaseAndA1Names); }

// The base and the edge AA₁ alone, the axis moved up.
void BaseAndEdgeAA1() {
    ClearUpToPage(P[CTurnedNew].x, 0);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Bases();
    h.Line(A, A1);
    f.Line(A, A1);
    h.ProjectionAxis(AxisY - 73, AxisRight);
    NamesOfBaseAndA1();
    LabelsInViews(21, Times, Italic, BaseAndEdgeAA1Names);
    LabelsInViews(14, Times, Regular, BaseAndEdgeAA1Indices);
    Text14_9Page6();
}

void TopCornersInPlan() {
    h.Line(ThickPen(DarkBlue), C, C1);
    h.Line(ThickPen(DarkBlue), D, D1);
    h.Line(ThickPen(DarkBlue), B, B1);
    LabelsInViews(21, Times, Italic, TopCornersInPlanNames);
    LabelsInViews(14, Times, Regular, TopCornersInPlanIndices);
}

void TopFaceInPlan() { h.Path(ThickPen(DarkBlue), {A1, C1, D1, B1, A1}); }

void TopCornersInFront() {
    f.Line(ThickPen(DarkBlue), C, C1);
    f.Line(ThickPen(DarkBlue), D, D1);
    f.Line(ThickPen(DarkBlue), B, B1);
    LabelsInViews(21, Times, Italic, TopCornersInFrontNames);
    LabelsInViews(14, Times, Regular, TopCornersInFrontIndices);
}

void TopFaceInFront() { f.Path(ThickPen(DarkBlue), {A1, C1, D1, B1, A1}); }

void HiddenFrontEdges() {
    Select(ThickPen(White));
    HiddenFrontal();
    Select(DashedPen(Blue));
    HiddenFrontal();
}

void HiddenPlanEdges() {
    Select(ThickPen(White));
    HiddenHorizontal();
    Select(DashedPen(Blue));
    HiddenHorizontal();
}

// The faces shaded, the hidden edges dashed again, every vertex named.
void ShadedCube() {
    Select(ThinPen(DarkBlue));
    FilledFaces({238, 230, 230}, {{f, {C, C1, D1, D}}});
    FilledFaces({229, 221, 221}, {{f, {B, D, C, A}}});
    FilledFaces({253, 245, 245}, {{f, {B, B1, D1, D}}, {h, {B, B1, D1, D}}, {h, {A1, C1, D1, B1}}});
    FilledFaces({245, 237, 237}, {{h, {A, A1, B1, B}}});
    Select(DashedPen(Blue));
    HiddenFrontal();
    HiddenHorizontal();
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
