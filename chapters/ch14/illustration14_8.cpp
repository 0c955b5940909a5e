// Problem 14.8: through the point M a horizontal inclined to the plane ABC
// at the angle α (built as 45°).  The sought horizontal is a generator of
// the cone with apex M, its base in ABC and its axis perpendicular to ABC.
// A new frontal plane perpendicular to the horizontal AB (axis X1) shows ABC
// as a line and the cone as an isosceles triangle with the base angle α; a
// new horizontal plane parallel to ABC (axis X2) shows ABC in true shape and
// the cone's base as a circle about M; the level line of ABC at M's height
// meets that circle in the two solutions, carried back to the main views.
// The points are the problem's own, in design units: a point's plan is
// (X, Y), its frontal view (X, Z); the auxiliary views are kept with the
// plan (X, Y).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace horizontal_at_angle {
PointTable<PointCount> P;
}  // namespace horizontal_at_angle
using namespace horizontal_at_angle;

namespace {

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{425, 60, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {490, 60, BlackText, {{RunFont::Body, 0, "Через точку"}, WithinBlanks(RunFont::Italic, " M", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " провести горизонталь")}},
    {435, 83, BlackText, {{RunFont::Body, 0, "под углом"}, WithinBlanks(RunFont::Symbol, " a", -2, RedText),
                          WithinBlanks(RunFont::Body, " к плоскости"),
                          WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue), {RunFont::Body, 0.5, "."}}},
};
// clang-format on
// The runs of pages 1 and 3, their signs at 23, one blank after the ink
// before each.
constexpr RunStyle SignRuns = {.sign = 23, .space = RunSpace::OneBlank};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(430, 110),
                               .runStyle = SignRuns,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.8", Page1);

const TextLine Page2Lines[] = {
    {455, 120, "Искомая горизонталь  является  образую-"},
    {430, 143, "щей конуса с вершиной в точке M, основа-"},
    {430, 166, "ние которого лежит в плоскости ABC, а ось"},
    {430, 189, "k перпендикулярна плоскости ABC."},
};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("14.8", Page2);

const TextLine Page3Number[] = {{430, 215, "1)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {452, 215, BlackText, {{RunFont::Body, 0, "Выберем  новую  фронтальную плоскость"}}},
    {430, 238, BlackText, {{RunFont::Body, 0, "так, чтобы она была перпендикулярна плос-"}}},
    {430, 261, BlackText, {{RunFont::Body, 0, "кости ABC (используем горизонталь AB)."}}},
    {430, 284, BlackText, {{RunFont::Body, 0, "В этой проекции конус — равнобедренный"}}},
    {430, 307, BlackText, {{RunFont::Body, 0, "треугольник с углом"},
                           WithinBlanks(RunFont::Symbol, " a", -3, RedText),
                           WithinBlanks(RunFont::Body, " при основании.")}},
};
// clang-format on
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .runStyle = SignRuns,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.8", Page3);

const TextLine Page4Number[] = {{430, 333, "2)"}};
const TextLine Page4Lines[] = {
    {452, 333, "Новую  горизонтальную плоскость  выбе-"},
    {430, 356, "рем параллельно плоскости ABC; в этой"},
    {430, 379, "проекции конус — окружность с центром M."},
};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.8", Page4);

const TextLine Page5Number[] = {{430, 405, "3)"}};
// clang-format off
const SetLine Page5Lines[] = {
    {452, 405, BlackText, {{RunFont::Body, 0, "Через M проведем фронтальные проекции"}}},
    {430, 428, BlackText, {{RunFont::Body, 0, "искомых горизонталей параллельно осям X"}}},
    {430, 451, BlackText, {{RunFont::Body, 0, "и X"}, {RunFont::Index, 0.5, "1", 9},
                           WithinBlanks(RunFont::Body, " соответственно.")}},
};
// clang-format on
constexpr RunStyle Page5Runs = {.index = 15, .space = RunSpace::OneBlank};
const PageDescription Page5 = NumberedStepPage(Page5Number, Page5Lines, Page5Runs, PageBody);
MORLIN_PAGE("14.8", Page5);

const TextLine Page6Number[] = {{430, 477, "4)"}};
const TextLine Page6Lines[] = {
    {452, 477, "Определим точку пересечения горизонта-"},
    {430, 500, "лей (их две) с плоскостью ABC, что и"},
    {430, 523, "является решением задачи."},
};
const PageDescription Page6 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .colourAfter = BlackText,
                               .heading = Page6Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.8", Page6);

// ---------------------------------------------------------------- drawing
// The height of the axis X, the plan below it and the frontal view above.
constexpr double AxisY = 180;
// The givens: A, B and C of the plane (x, depth below the axis, height
// above it); M's x and height, its plan on B'C'.
constexpr Pt3 A0 = {30, AxisY + 30, AxisY - 110}, B0 = {140, AxisY + 70, AxisY - 110},
              C0 = {75, AxisY + 100, AxisY - 30};
constexpr double MX = 105, MZ = AxisY - 150;
// The figure's choices: X1 crosses A'B' X1Beyond along x past B', drawn
// X1Half either side; X2 stands X2FromEdge from the edge's new view and
// is drawn X2Half either side; the level line h1 drawn H1Drawn; the
// solutions' lines drawn SolutionPast beyond their points in the second
// new view and FirstPlanDrawn, SecondPlanDrawn from M' in the plan.
constexpr double X1Beyond = 50, X1Half = 110, X2FromEdge = 75, X2Half = 100, H1Drawn = 120;
constexpr double SolutionPast = 30, FirstPlanDrawn = 80, SecondPlanDrawn = 100;
// The plan (X, Y), with both auxiliary views kept in it, and the frontal
// view (X, Z) of the problem's points.
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// A given point and its places in the auxiliary views: its foot on X1, its
// first new view, its foot on X2, its second new view.
struct AuxiliaryViews {
    int point, onX1, new1, onX2, new2;
};
const AuxiliaryViews GivenPoints[] = {{A, AOnX1, ANew1, AOnX2, ANew2},
                                      {B, BOnX1, BNew1, BOnX2, BNew2},
                                      {C, COnX1, CNew1, COnX2, CNew2},
                                      {M, MOnX1, MNew1, MOnX2, MNew2}};

// The given triangle shaded in the plan and the frontal view, and in true
// shape in the second new view once that is drawn.
// Read off the table: the slope of A'B', the horizontal of ABC (X1 is
// perpendicular to it), of ABC as an edge line in the first new view, and
// M's distance from the plane, from M̄''1 to MFoot.
double PlanSlopeOfAB() { return plan.Slope(A, B); }
double EdgeSlope() { return plan.Slope(CNew1, BNew1); }
double DistanceOfM() { return Distance(plan, MNew1, MFoot); }

// -------------------------------------------------------------- construction
// The given A, B, C and M (M' on C'B'); X1 ⊥ A'B' and the first new view,
// where ABC is an edge line and the cone about the perpendicular from M an
// isosceles triangle; X2 ∥ that edge and the second new view, where ABC is
// in true shape and the cone's base a circle about M; the level line
// through M meets it in the two solutions, carried back to the plan.
void Construct() {
    P[A] = A0;
    P[B] = B0;
    P[C] = C0;
    P[M] = {MX, (MX - P[B].x) * plan.Slope(C, B) + P[B].y, MZ};
    const double planSlopeAB = PlanSlopeOfAB();
    plan.Set(X1Through, P[B].x + X1Beyond, P[B].y + X1Beyond * planSlopeAB);
    const Crossings e1AndX1End = PointsAlong(plan.Stored(X1Through), -1 / planSlopeAB, X1Half);
    plan.Set(X1Start, e1AndX1End.a);
    plan.Set(X1End, e1AndX1End.b);
    for (const AuxiliaryViews& p : GivenPoints) {
        if (p.point == A) continue;
        plan.Set(p.onX1, Meet(plan.Stored(p.point), planSlopeAB, plan.Stored(X1Through), -1 / planSlopeAB));
        plan.Set(p.new1,
                 LineMeetsCircle(plan.Stored(p.onX1), AxisY - P[p.point].z, plan.Stored(p.point), planSlopeAB).b);
    }
    plan.Set(ANew1, plan.Stored(BNew1));
    plan.Set(AOnX1, plan.Stored(BOnX1));
    const double edgeSlope = EdgeSlope();
    const Pt x2Through = PointsAlong(plan.Stored(BNew1), -1 / edgeSlope, X2FromEdge).b;
    const Crossings x2StartAndEnd = PointsAlong(x2Through, edgeSlope, X2Half);
    plan.Set(X2Start, x2StartAndEnd.a);
    plan.Set(X2End, x2StartAndEnd.b);
    plan.Set(MFoot, Meet(plan.Stored(MNew1), -1 / edgeSlope, plan.Stored(ANew1), edgeSlope));
    const double distanceM = DistanceOfM();
    const Crossings basePointAndOther = PointsAlong(plan.Stored(MFoot), edgeSlope, distanceM);
    plan.Set(BasePoint, basePointAndOther.a);
    plan.Set(BaseOther, basePointAndOther.b);
    for (const AuxiliaryViews& p : GivenPoints) {
        plan.Set(p.onX2, Meet(plan.Stored(p.new1), -1 / edgeSlope, plan.Stored(X2End), edgeSlope));
        const double height = Distance(plan, p.point, p.onX1);
        plan.Set(p.new2, PointAlong(plan.Stored(p.onX2), -1 / edgeSlope, height, LargerX));
    }
    const Crossings baseEndAndOtherEnd = PointsAlong(plan.Stored(MNew2), edgeSlope, distanceM);
    plan.Set(BaseEnd, baseEndAndOtherEnd.a);
    plan.Set(BaseOtherEnd, baseEndAndOtherEnd.b);
    plan.Set(LevelPoint, Meet(plan.Stored(MNew1), -1 / planSlopeAB, plan.Stored(BasePoint), edgeSlope));
    plan.Set(H1End, PointAlong(plan.Stored(MNew1), -1 / planSlopeAB, H1Drawn, LargerX));
    const Crossings firstNewAndSecondNew = LineMeetsCircle(plan.Stored(MNew2), distanceM, plan.Stored(LevelPoint),
                                                           -1 / edgeSlope);
    plan.Set(FirstNew, firstNewAndSecondNew.a);
    plan.Set(SecondNew, firstNewAndSecondNew.b);
    plan.Set(FirstNewEnd,
             PointAlong(plan.Stored(MNew2), plan.Slope(MNew2, FirstNew), distanceM + SolutionPast, LargerX));
    plan.Set(SecondNewEnd,
             PointAlong(plan.Stored(MNew2), plan.Slope(MNew2, SecondNew), distanceM + SolutionPast, LargerX));
    plan.Set(LevelOnX2, Meet(plan.Stored(LevelPoint), -1 / edgeSlope, plan.Stored(X2Start), edgeSlope));
    plan.Set(LevelOnX1, Meet(plan.Stored(LevelPoint), planSlopeAB, plan.Stored(X1Start), -1 / planSlopeAB));
    plan.Set(SecondInPlan,
             PointAlong(plan.Stored(LevelOnX1), planSlopeAB, Distance(plan, LevelOnX2, SecondNew), SmallerX));
    plan.Set(FirstInPlan,
             PointAlong(plan.Stored(LevelOnX1), planSlopeAB, Distance(plan, LevelOnX2, FirstNew), SmallerX));
    plan.Set(FirstPlanEnd, PointAlong(plan.Stored(M), plan.Slope(M, SecondInPlan), FirstPlanDrawn, SmallerX));
    plan.Set(SecondPlanEnd, PointAlong(plan.Stored(M), plan.Slope(M, FirstInPlan), SecondPlanDrawn, LargerX));
}

// ------------------------------------------------------------------ steps
void ShadedTriangles(bool trueShape) {
    Select(ThinPen(DarkBlue));
    Select(PaleLavenderBrush);
    plan.Polygon({A, B, C});
    front.Polygon({A, B, C});
    if (trueShape) plan.Polygon({ANew2, BNew2, CNew2});
}
// Hollow marks of the edge line's ends, full marks of M.
void EdgeLine() { plan.Line(ThickPen(DarkBlue), BNew1, CNew1); }
void ConeAboutEdge() {
    plan.Path(ThickPen(Red), {plan.Stored(MNew1), plan.Stored(BasePoint)});
    plan.Path(ThickPen(Red), {plan.Stored(MNew1), plan.Stored(BaseOther), plan.Stored(ANew1)});
    Select(ThinPen(Red));
    plan.Arc(plan.Stored(BasePoint), 12, Slope(plan.Stored(MNew1), plan.Stored(BasePoint)), EdgeSlope(), FirstToFirst);
}
void LabelAlpha() {
    SelectTextColour(RedText);
    plan.Labels(13, Symbol, Regular, {FreeLabel{plan.Stored(BasePoint), 16, -4, "a"}});
    SelectTextColour(BlackText);
}
const LabelInView ABCMNames[] = {{&front, {A, -5, -20, "A''"}}, {&plan, {A, -16, -12, "A'"}},
                                 {&front, {B, 0, -20, "B''"}},  {&plan, {B, -5, 4, "B'"}},
                                 {&front, {C, -31, -3, "C''"}}, {&plan, {C, -12, 2, "C'"}},
                                 {&front, {M, -5, -22, "M''"}}, {&plan, {M, -8, 3, "M'"}}};
void LabelsOfABCM() { LabelsInViews(19, Times, Italic, ABCMNames); }
// The labels of the points, in the order the steps set them.
const LabelInView ViewX1Names[] = {{&plan, {BNew1, 6, -2, "A''"}},
                                   {&plan, {CNew1, 4, -1, "C''"}},
                                   {&plan, {MNew1, -5, 3, "M''"}}};
const LabelInView ViewX1Indices[] = {{&plan, {CNew1, 15, 7, "1"}},
                                     {&plan, {BNew1, 17, 6, "1"}},
                                     {&plan, {MNew1, 9, 11, "1"}}};
const LabelInView ViewX2Names[] = {{&plan, {ANew2, 9, -11, "A'"}},
                                   {&plan, {BNew2, -23, -19, "B'"}},
                                   {&plan, {CNew2, -26, -10, "C'"}},
                                   {&plan, {MNew2, -13, 4, "M'"}}};
const LabelInView ViewX2Indices[] = {{&plan, {ANew2, 20, -2, "2"}},
                                     {&plan, {BNew2, -12, -12, "2"}},
                                     {&plan, {CNew2, -14, -2, "2"}},
                                     {&plan, {MNew2, 1, 12, "2"}}};
const LabelInView HorizontalThroughMNames[] = {{&plan, {H1End, 5, -20, "h'"}}};
const LabelInView HorizontalThroughMIndices[] = {{&plan, {H1End, 15, -10, "1"}}};
const LabelInView TwoSolutionsNames[] = {{&plan, {FirstNew, 19, -25, "h''"}}, {&plan, {SecondNew, 15, -10, "h''"}}};
const LabelInView TwoSolutionsIndices[] = {{&plan, {FirstNew, 29, -15, "2"}}, {&plan, {SecondNew, 25, 0, "2"}}};

void LabelsOfViewX1() {
    LabelsInViews(19, Times, Italic, ViewX1Names);
    LabelsInViews(15, Times, Regular, ViewX1Indices);
}
void LabelsOfViewX2() {
    LabelsInViews(19, Times, Italic, ViewX2Names);
    LabelsInViews(15, Times, Regular, ViewX2Indices);
}
void NameOfX2AtItsStart() {
    plan.Labels(21, Times, Regular, {FreeLabel{plan.Stored(X2Start), -26, -9, "X"}});
    plan.Labels(16, Times, Regular, {FreeLabel{plan.Stored(X2Start), -12, -1, "2"}});
}

void Given() {
    Construct();
    SetCaption("    14.8  Горизонталь  под  углом  к  плоскости");
    plan.ProjectionAxis(AxisY, 300);
    ShadedTriangles(false);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M});
    SelectTextColour(BlackText);
    LabelsOfABCM();
    Text14_8Page1();
}

void Idea() { Text14_8Page2(); }

// X1 perpendicular to A'B', through the point 50 units right of B'.
void NewAxisX1() {
    plan.Line(ThinPen(Black), plan.Stored(X1Start), plan.Stored(X1End));
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Regular, {FreeLabel{plan.Stored(X1Start), -15, 1, "X"}});
    plan.Labels(17, Times, Regular, {FreeLabel{plan.Stored(X1Start), 0, 9, "1"}});
    Text14_8Page3();
}

// The first auxiliary view: each point keeps its height; ABC an edge line
// (Ā''1 on B̄''1: AB projects to a point).
void FirstAuxiliaryView() {
    for (const AuxiliaryViews& p : GivenPoints) {
        if (p.point == A) continue;
        const int i = p.point;
        plan.Line(DottedPen(Red), i, p.onX1);
        plan.Line(DottedPen(Red), plan.Stored(i), Pt{P[i].x, AxisY});
        plan.Line(ThinPen(DarkGreen), p.new1, p.onX1);
        front.Line(ThinPen(DarkGreen), front.Stored(i), Pt{P[i].x, AxisY});
    }
    EdgeLine();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1, CNew1}, 2);
    plan.Dot(MNew1, DarkBlue);
    SelectTextColour(BlackText);
    LabelsOfViewX1();
}

// The cone in the first auxiliary view: its base points on the edge line
// at M's distance from the plane, from the foot of the perpendicular.
void ConeOnFirstView() {
    ConeAboutEdge();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1}, 2);
    plan.Dot(MNew1, DarkBlue);
    LabelAlpha();
}

void NewAxisX2() {
    plan.Line(ThinPen(Black), plan.Stored(X2Start), plan.Stored(X2End));
    NameOfX2AtItsStart();
    Text14_8Page4();
}

// The second auxiliary view: ABC in true shape.
void TrueShapeView() {
    plan.Line(ThinPen(White), BNew1, BOnX1);
    plan.Line(ThinPen(White), CNew1, COnX1);
    plan.Line(ThinPen(White), MNew1, MOnX1);
    for (const AuxiliaryViews& p : GivenPoints) {
        plan.Line(DottedPen(Red), p.new1, p.onX1);
        plan.Line(DottedPen(Red), p.new1, p.onX2);
        plan.Line(ThinPen(DarkGreen), p.point, p.onX1);
        plan.Line(ThinPen(DarkGreen), p.new2, p.onX2);
    }
    Select(ThinPen(DarkBlue));
    Select(PaleLavenderBrush);
    plan.Path(ThinPen(DarkBlue), {A, B, C, A});
    plan.Polygon({ANew2, BNew2, CNew2});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1, CNew1}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {MNew2, MNew1});
    SelectTextColour(BlackText);
    LabelsOfViewX2();
}

// A clean drawing of both auxiliary views, with pages 1 to 4.
void BothAuxiliaryViews() {
    ClearScreen();
    Text14_8Page1();
    Text14_8Page2();
    Text14_8Page3();
    Text14_8Page4();
    plan.Line(ThinPen(Black), plan.Stored(X2Start), plan.Stored(X2End));
    plan.Line(ThinPen(Black), plan.Stored(X1Start), plan.Stored(X1End));
    plan.Line(ThinPen(Black), Pt{0, AxisY}, Pt{300, AxisY});
    ShadedTriangles(true);
    EdgeLine();
    ConeAboutEdge();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1, CNew1}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M, MNew2, MNew1});
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M});
    LabelAlpha();
    SelectTextColour(BlackText);
    LabelsOfABCM();
    LabelsInViews(19, Times, Italic, ViewX2Names);
    LabelsInViews(19, Times, Italic, ViewX1Names);
    LabelsInViews(15, Times, Regular, ViewX2Indices);
    LabelsInViews(15, Times, Regular, ViewX1Indices);
    // The names of X2 and X1, X1's index at X2's height.
    plan.Labels(21, Times, Regular,
                {FreeLabel{plan.Stored(X2Start), -26, -9, "X"}, FreeLabel{plan.Stored(X1Start), -15, 1, "X"}});
    plan.Labels(16, Times, Regular,
                {FreeLabel{plan.Stored(X2Start), -12, -1, "2"}, FreeLabel{plan.Stored(X1Start), 0, 9, "1"}});
}

// The cone's base circle about M in the true-shape view.
void BaseCircle() {
    plan.Line(ThinPen(DarkGreen), plan.Stored(BasePoint), plan.Stored(BaseEnd));
    plan.Line(ThinPen(DarkGreen), plan.Stored(BaseOther), plan.Stored(BaseOtherEnd));
    plan.Circle(ThickPen(Red), plan.Stored(MNew2), DistanceOfM());
}

void BaseLinks() {
    plan.Line(ThinPen(White), plan.Stored(BasePoint), plan.Stored(BaseEnd));
    plan.Line(ThinPen(White), plan.Stored(BaseOther), plan.Stored(BaseOtherEnd));
    plan.Circle(ThinPen(Red), plan.Stored(MNew2), DistanceOfM());
}

// The horizontal through M: h'' parallel to X, h''1 parallel to X1.
void HorizontalThroughM() {
    front.Line(ThickPen(Red), Pt{P[A].x - 5, P[M].z}, Pt{P[B].x + 10, P[M].z});
    plan.Line(ThickPen(Red), MNew1, H1End);
    plan.Dots(ThinPen(Red), ColorBrush(White), {LevelPoint}, 2);
    plan.Dot(MNew1, DarkBlue);
    LabelsInViews(19, Times, Italic, HorizontalThroughMNames);
    LabelsInViews(15, Times, Regular, HorizontalThroughMIndices);
    Text14_8Page5();
}

// The two solutions where the level line meets the base circle.
void TwoSolutions() {
    plan.Line(ThickPen(Red), MNew2, FirstNewEnd);
    plan.Line(ThickPen(Red), MNew2, SecondNewEnd);
    plan.Line(ThinPen(DarkGreen), plan.Stored(LevelPoint), plan.Stored(SecondNew));
    plan.Dots(ThinPen(Red), ColorBrush(White), {LevelPoint, FirstNew, SecondNew}, 2);
    plan.Dot(MNew2, DarkBlue);
    plan.LabelBar(FirstNew, 20, 34, -25);
    LabelsInViews(19, Times, Italic, TwoSolutionsNames);
    LabelsInViews(15, Times, Regular, TwoSolutionsIndices);
    Text14_8Page6();
}

void LevelLinkWiped() { plan.Line(ThinPen(White), plan.Stored(LevelPoint), plan.Stored(SecondNew)); }

// The solutions in the main views.
void SolutionsInMainViews() {
    plan.Line(DottedPen(Red), plan.Stored(LevelOnX1), plan.Stored(LevelPoint));
    plan.Line(DottedPen(Red), plan.Stored(LevelOnX2), plan.Stored(LevelPoint));
    plan.Line(ThinPen(DarkGreen), LevelOnX1, SecondInPlan);
    plan.Line(ThinPen(DarkGreen), LevelOnX2, SecondNew);
    plan.Line(ThinPen(DarkGreen), LevelOnX1, FirstInPlan);
    plan.Line(ThinPen(DarkGreen), LevelOnX2, FirstNew);
    plan.Line(ThickPen(Red), M, FirstPlanEnd);
    plan.Line(ThickPen(Red), M, SecondPlanEnd);
    // h'' on the level of M'', from M'' to the x of the second h''s end.
    const Pt firstFront = {P[FirstPlanEnd].x, P[M].z}, secondFront = {P[SecondPlanEnd].x, P[M].z};
    front.Line(ThickPen(Red), front.Stored(M), secondFront);
    plan.Dots(ThinPen(Red), ColorBrush(White), {LevelPoint, FirstNew, SecondNew, SecondInPlan, FirstInPlan}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M});
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {M});
    // The bars over the names of the second solution.
    const Pt secondPlan = plan.Stored(SecondPlanEnd);
    plan.Line(ThinPen(Black), secondPlan + Pt{-5, -17}, secondPlan + Pt{8, -17});
    front.Line(ThinPen(Black), secondFront + Pt{-15, -20}, secondFront + Pt{0, -20});
    plan.Labels(19, Times, Italic,
                {{plan.Stored(SecondPlanEnd), -5, -17, "h'"},
                 {plan.Stored(FirstPlanEnd), 9, -4, "h'"},
                 {firstFront, -45, -20, "h''"},
                 {secondFront, -15, -20, "h''"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, NewAxisX1,  FirstAuxiliaryView,  ConeOnFirstView,  NewAxisX2,  TrueShapeView,
                             BothAuxiliaryViews, BaseCircle, BaseLinks, HorizontalThroughM, TwoSolutions, LevelLinkWiped, SolutionsInMainViews};
// clang-format on

}  // namespace

horizontal_at_angle::Findings horizontal_at_angle::Found() {
    return {plan.Stored(X1Through), plan.Stored(X1End), DistanceOfM(),          plan.Stored(BasePoint),
            plan.Stored(X2Start),   plan.Stored(X2End), plan.Stored(LevelPoint)};
}

void Text14_8Page1() { PrintPage(Page1); }

void Text14_8Page2() { PrintPage(Page2); }

// It ends with the text colour red, that of its α.
void Text14_8Page3() {
    if (!PrintPage(Page3)) return;
    SelectTextColour(RedText);
}

void Text14_8Page4() { PrintPage(Page4); }

void Text14_8Page5() { PrintPage(Page5); }

void Text14_8Page6() { PrintPage(Page6); }

void Illustration14_8() { RunStep(Steps); }
