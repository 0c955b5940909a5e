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
const View h(DesignUnits, P, Projection::Plan);
const View f(DesignUnits, P, Projection::Front);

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
double PlanSlopeOfAB() { return h.Slope(A, B); }
double EdgeSlope() { return h.Slope(CNew1, BNew1); }
double DistanceOfM() { return Distance(h, MNew1, MFoot); }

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
    P[M] = {MX, (MX - P[B].x) * h.Slope(C, B) + P[B].y, MZ};
    const double planSlopeAB = PlanSlopeOfAB();
    h.Set(X1Through, P[B].x + X1Beyond, P[B].y + X1Beyond * planSlopeAB);
    const Crossings e1AndX1End = PointsAlong(h.Stored(X1Through), -1 / planSlopeAB, X1Half);
    h.Set(X1Start, e1AndX1End.a);
    h.Set(X1End, e1AndX1End.b);
    for (const AuxiliaryViews& p : GivenPoints) {
        if (p.point == A) continue;
        h.Set(p.onX1, Meet(h.Stored(p.point), planSlopeAB, h.Stored(X1Through), -1 / planSlopeAB));
        h.Set(p.new1, LineMeetsCircle(h.Stored(p.onX1), AxisY - P[p.point].z, h.Stored(p.point), planSlopeAB).b);
    }
    h.Set(ANew1, h.Stored(BNew1));
    h.Set(AOnX1, h.Stored(BOnX1));
    const double edgeSlope = EdgeSlope();
    const Pt x2Through = PointsAlong(h.Stored(BNew1), -1 / edgeSlope, X2FromEdge).b;
    const Crossings x2StartAndEnd = PointsAlong(x2Through, edgeSlope, X2Half);
    h.Set(X2Start, x2StartAndEnd.a);
    h.Set(X2End, x2StartAndEnd.b);
    h.Set(MFoot, Meet(h.Stored(MNew1), -1 / edgeSlope, h.Stored(ANew1), edgeSlope));
    const double distanceM = DistanceOfM();
    const Crossings basePointAndOther = PointsAlong(h.Stored(MFoot), edgeSlope, distanceM);
    h.Set(BasePoint, basePointAndOther.a);
    h.Set(BaseOther, basePointAndOther.b);
    for (const AuxiliaryViews& p : GivenPoints) {
        h.Set(p.onX2, Meet(h.Stored(p.new1), -1 / edgeSlope, h.Stored(X2End), edgeSlope));
        const double height = Distance(h, p.point, p.onX1);
        h.Set(p.new2, PointAlong(h.Stored(p.onX2), -1 / edgeSlope, height, LargerX));
    }
    const Crossings baseEndAndOtherEnd = PointsAlong(h.Stored(MNew2), edgeSlope, distanceM);
    h.Set(BaseEnd, baseEndAndOtherEnd.a);
    h.Set(BaseOtherEnd, baseEndAndOtherEnd.b);
    h.Set(LevelPoint, Meet(h.Stored(MNew1), -1 / planSlopeAB, h.Stored(BasePoint), edgeSlope));
    h.Set(H1End, PointAlong(h.Stored(MNew1), -1 / planSlopeAB, H1Drawn, LargerX));
    const Crossings firstNewAndSecondNew = LineMeetsCircle(h.Stored(MNew2), distanceM, h.Stored(LevelPoint),
                                                           -1 / edgeSlope);
    h.Set(FirstNew, firstNewAndSecondNew.a);
    h.Set(SecondNew, firstNewAndSecondNew.b);
    h.Set(FirstNewEnd, PointAlong(h.Stored(MNew2), h.Slope(MNew2, FirstNew), distanceM + SolutionPast, LargerX));
    h.Set(SecondNewEnd, PointAlong(h.Stored(MNew2), h.Slope(MNew2, SecondNew), distanceM + SolutionPast, LargerX));
    h.Set(LevelOnX2, Meet(h.Stored(LevelPoint), -1 / edgeSlope, h.Stored(X2Start), edgeSlope));
    h.Set(LevelOnX1, Meet(h.Stored(LevelPoint), planSlopeAB, h.Stored(X1Start), -1 / planSlopeAB));
    h.Set(SecondInPlan, PointAlong(h.Stored(LevelOnX1), planSlopeAB, Distance(h, LevelOnX2, SecondNew), SmallerX));
    h.Set(FirstInPlan, PointAlong(h.Stored(LevelOnX1), planSlopeAB, Distance(h, LevelOnX2, FirstNew), SmallerX));
    h.Set(FirstPlanEnd, PointAlong(h.Stored(M), h.Slope(M, SecondInPlan), FirstPlanDrawn, SmallerX));
    h.Set(SecondPlanEnd, PointAlong(h.Stored(M), h.Slope(M, FirstInPlan), SecondPlanDrawn, LargerX));
}

// ------------------------------------------------------------------ steps
void ShadedTriangles(bool trueShape) {
    Select(ThinPen(DarkBlue));
    Select(PaleLavenderBrush);
    h.Polygon({A, B, C});
    f.Polygon({A, B, C});
    if (trueShape) h.Polygon({ANew2, BNew2, CNew2});
}
// Hollow marks of the edge line's ends, full marks of M.
void EdgeLine() { h.Line(ThickPen(DarkBlue), BNew1, CNew1); }
void ConeAboutEdge() {
    h.Path(ThickPen(Red), {h.Stored(MNew1), h.Stored(BasePoint)});
    h.Path(ThickPen(Red), {h.Stored(MNew1), h.Stored(BaseOther), h.Stored(ANew1)});
    Select(ThinPen(Red));
    h.Arc(h.Stored(BasePoint), 12, Slope(h.Stored(MNew1), h.Stored(BasePoint)), EdgeSlope(), FirstToFirst);
}
void LabelAlpha() {
    SelectTextColour(RedText);
    h.Labels(13, Symbol, Regular, {FreeLabel{h.Stored(BasePoint), 16, -4, "a"}});
    SelectTextColour(BlackText);
}
void LabelsOfABCM() {
    f.Labels(19, Times, Italic,
             {{f.Stored(A), -5, -20, "A''"},
              {h.Stored(A), -16, -12, "A'"},
              {f.Stored(B), 0, -20, "B''"},
              {h.Stored(B), -5, 4, "B'"},
              {f.Stored(C), -31, -3, "C''"},
              {h.Stored(C), -12, 2, "C'"},
              {f.Stored(M), -5, -22, "M''"},
              {h.Stored(M), -8, 3, "M'"}});
}
// The labels of the points, in the order the steps set them.
const LabelInView ViewX1Names[] = {{&h, {BNew1, 6, -2, "A''"}},
                                   {&h, {CNew1, 4, -1, "C''"}},
                                   {&h, {MNew1, -5, 3, "M''"}}};
const LabelInView ViewX1Indices[] = {{&h, {CNew1, 15, 7, "1"}}, {&h, {BNew1, 17, 6, "1"}}, {&h, {MNew1, 9, 11, "1"}}};
const LabelInView ViewX2Names[] = {{&h, {ANew2, 9, -11, "A'"}},
                                   {&h, {BNew2, -23, -19, "B'"}},
                                   {&h, {CNew2, -26, -10, "C'"}},
                                   {&h, {MNew2, -13, 4, "M'"}}};
const LabelInView ViewX2Indices[] = {{&h, {ANew2, 20, -2, "2"}},
                                     {&h, {BNew2, -12, -12, "2"}},
                                     {&h, {CNew2, -14, -2, "2"}},
                                     {&h, {MNew2, 1, 12, "2"}}};
const LabelInView BothAuxiliaryViewsNames[] = {{&h, {ANew2, 9, -11, "A'"}},   {&h, {BNew2, -23, -19, "B'"}},
                                               {&h, {CNew2, -26, -10, "C'"}}, {&h, {MNew2, -13, 4, "M'"}},
                                               {&h, {BNew1, 6, -2, "A''"}},   {&h, {CNew1, 4, -1, "C''"}},
                                               {&h, {MNew1, -5, 3, "M''"}}};
const LabelInView BothAuxiliaryViewsIndices[] = {
    {&h, {ANew2, 20, -2, "2"}}, {&h, {BNew2, -12, -12, "2"}}, {&h, {CNew2, -14, -2, "2"}}, {&h, {MNew2, 1, 12, "2"}},
    {&h, {CNew1, 15, 7, "1"}},  {&h, {BNew1, 17, 6, "1"}},    {&h, {MNew1, 9, 11, "1"}}};
const LabelInView HorizontalThroughMNames[] = {{&h, {H1End, 5, -20, "h'"}}};
const LabelInView HorizontalThroughMIndices[] = {{&h, {H1End, 15, -10, "1"}}};
const LabelInView TwoSolutionsNames[] = {{&h, {FirstNew, 19, -25, "h''"}}, {&h, {SecondNew, 15, -10, "h''"}}};
const LabelInView TwoSolutionsIndices[] = {{&h, {FirstNew, 29, -15, "2"}}, {&h, {SecondNew, 25, 0, "2"}}};

void LabelsOfViewX1() {
    LabelsInViews(19, Times, Italic, ViewX1Names);
    LabelsInViews(15, Times, Regular, ViewX1Indices);
}
void LabelsOfViewX2() {
    LabelsInViews(19, Times, Italic, ViewX2Names);
    LabelsInViews(15, Times, Regular, ViewX2Indices);
}
void NameOfX2AtItsStart() {
    h.Labels(21, Times, Regular, {FreeLabel{h.Stored(X2Start), -26, -9, "X"}});
    h.Labels(16, Times, Regular, {FreeLabel{h.Stored(X2Start), -12, -1, "2"}});
}

void Given() {
    Construct();
    SetCaption("    14.8  Горизонталь  под  углом  к  плоскости");
    h.ProjectionAxis(AxisY, 300);
    ShadedTriangles(false);
    Select(ColorBrush(DarkBlue));
    f.Dots({M});
    h.Dots({M});
    SelectTextColour(BlackText);
    LabelsOfABCM();
    Text14_8Page1();
}

void Idea() { Text14_8Page2(); }

// X1 perpendicular to A'B', through the point 50 units right of B'.
void NewAxisX1() {
    h.Line(ThinPen(Black), h.Stored(X1Start), h.Stored(X1End));
    SelectTextColour(BlackText);
    h.Labels(21, Times, Regular, {FreeLabel{h.Stored(X1Start), -15, 1, "X"}});
    h.Labels(17, Times, Regular, {FreeLabel{h.Stored(X1Start), 0, 9, "1"}});
    Text14_8Page3();
}

// The first auxiliary view: each point keeps its height; ABC an edge line
// (Ā''1 on B̄''1: AB projects to a point).
void FirstAuxiliaryView() {
    for (const AuxiliaryViews& p : GivenPoints) {
        if (p.point == A) continue;
        const int i = p.point;
        h.Line(DottedPen(Red), i, p.onX1);
        h.Line(DottedPen(Red), h.Stored(i), Pt{P[i].x, AxisY});
        h.Line(ThinPen(DarkGreen), p.new1, p.onX1);
        f.Line(ThinPen(DarkGreen), f.Stored(i), Pt{P[i].x, AxisY});
    }
    EdgeLine();
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1, CNew1}, 2);
    h.Dot(MNew1, DarkBlue);
    SelectTextColour(BlackText);
    LabelsOfViewX1();
}

// The cone in the first auxiliary view: its base points on the edge line
// at M's distance from the plane, from the foot of the perpendicular.
void ConeOnFirstView() {
    ConeAboutEdge();
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1}, 2);
    h.Dot(MNew1, DarkBlue);
    LabelAlpha();
}

void NewAxisX2() {
    h.Line(ThinPen(Black), h.Stored(X2Start), h.Stored(X2End));
    NameOfX2AtItsStart();
    Text14_8Page4();
}

// The second auxiliary view: ABC in true shape.
void TrueShapeView() {
    h.Line(ThinPen(White), BNew1, BOnX1);
    h.Line(ThinPen(White), CNew1, COnX1);
    h.Line(ThinPen(White), MNew1, MOnX1);
    for (const AuxiliaryViews& p : GivenPoints) {
        h.Line(DottedPen(Red), p.new1, p.onX1);
        h.Line(DottedPen(Red), p.new1, p.onX2);
        h.Line(ThinPen(DarkGreen), p.point, p.onX1);
        h.Line(ThinPen(DarkGreen), p.new2, p.onX2);
    }
    Select(ThinPen(DarkBlue));
    Select(PaleLavenderBrush);
    h.Path(ThinPen(DarkBlue), {A, B, C, A});
    h.Polygon({ANew2, BNew2, CNew2});
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1, CNew1}, 2);
    h.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {MNew2, MNew1});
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
    h.Line(ThinPen(Black), h.Stored(X2Start), h.Stored(X2End));
    h.Line(ThinPen(Black), h.Stored(X1Start), h.Stored(X1End));
    h.Line(ThinPen(Black), Pt{0, AxisY}, Pt{300, AxisY});
    ShadedTriangles(true);
    EdgeLine();
    ConeAboutEdge();
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew1, CNew1}, 2);
    h.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.Stored(M), f.Stored(M), h.Stored(MNew2), h.Stored(MNew1)});
    LabelAlpha();
    SelectTextColour(BlackText);
    LabelsOfABCM();
    LabelsInViews(19, Times, Italic, BothAuxiliaryViewsNames);
    LabelsInViews(15, Times, Regular, BothAuxiliaryViewsIndices);
    h.Labels(21, Times, Regular,
             {FreeLabel{h.Stored(X2Start), -26, -9, "X"}, FreeLabel{h.Stored(X1Start), -15, 1, "X"}});
    h.Labels(16, Times, Regular, {FreeLabel{h.Stored(X2Start), -12, -1, "2"}, FreeLabel{h.Stored(X1Start), 0, 9, "1"}});
}

// The cone's base circle about M in the true-shape view.
void BaseCircle() {
    h.Line(ThinPen(DarkGreen), h.Stored(BasePoint), h.Stored(BaseEnd));
    h.Line(ThinPen(DarkGreen), h.Stored(BaseOther), h.Stored(BaseOtherEnd));
    Select(ThickPen(Red));
    h.Circle(h.Stored(MNew2), DistanceOfM());
}

void BaseLinks() {
    h.Line(ThinPen(White), h.Stored(BasePoint), h.Stored(BaseEnd));
    h.Line(ThinPen(White), h.Stored(BaseOther), h.Stored(BaseOtherEnd));
    Select(ThinPen(Red));
    h.Circle(h.Stored(MNew2), DistanceOfM());
}

// The horizontal through M: h'' parallel to X, h''1 parallel to X1.
void HorizontalThroughM() {
    f.Line(ThickPen(Red), Pt{P[A].x - 5, P[M].z}, Pt{P[B].x + 10, P[M].z});
    h.Line(ThickPen(Red), MNew1, H1End);
    h.Dots(ThinPen(Red), ColorBrush(White), {h.Stored(LevelPoint)}, 2);
    h.Dot(MNew1, DarkBlue);
    LabelsInViews(19, Times, Italic, HorizontalThroughMNames);
    LabelsInViews(15, Times, Regular, HorizontalThroughMIndices);
    Text14_8Page5();
}

// The two solutions where the level line meets the base circle.
void TwoSolutions() {
    h.Line(ThickPen(Red), MNew2, FirstNewEnd);
    h.Line(ThickPen(Red), MNew2, SecondNewEnd);
    h.Line(ThinPen(DarkGreen), h.Stored(LevelPoint), h.Stored(SecondNew));
    h.Dots(ThinPen(Red), ColorBrush(White), {h.Stored(LevelPoint), h.Stored(FirstNew), h.Stored(SecondNew)}, 2);
    h.Dot(MNew2, DarkBlue);
    h.LabelBar(FirstNew, 20, 34, -25);
    LabelsInViews(19, Times, Italic, TwoSolutionsNames);
    LabelsInViews(15, Times, Regular, TwoSolutionsIndices);
    Text14_8Page6();
}

void LevelLinkWiped() { h.Line(ThinPen(White), h.Stored(LevelPoint), h.Stored(SecondNew)); }

// The solutions in the main views.
void SolutionsInMainViews() {
    h.Line(DottedPen(Red), h.Stored(LevelOnX1), h.Stored(LevelPoint));
    h.Line(DottedPen(Red), h.Stored(LevelOnX2), h.Stored(LevelPoint));
    h.Line(ThinPen(DarkGreen), LevelOnX1, SecondInPlan);
    h.Line(ThinPen(DarkGreen), LevelOnX2, SecondNew);
    h.Line(ThinPen(DarkGreen), LevelOnX1, FirstInPlan);
    h.Line(ThinPen(DarkGreen), LevelOnX2, FirstNew);
    h.Line(ThickPen(Red), M, FirstPlanEnd);
    h.Line(ThickPen(Red), M, SecondPlanEnd);
    // h'' on the level of M'', from M'' to the x of the second h''s end.
    const Pt firstFront = {P[FirstPlanEnd].x, P[M].z}, secondFront = {P[SecondPlanEnd].x, P[M].z};
    f.Line(ThickPen(Red), f.Stored(M), secondFront);
    h.Dots(
        ThinPen(Red), ColorBrush(White),
        {h.Stored(LevelPoint), h.Stored(FirstNew), h.Stored(SecondNew), h.Stored(SecondInPlan), h.Stored(FirstInPlan)},
        2);
    h.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.Stored(M), f.Stored(M)});
    // The bars over the names of the second solution.
    Select(ThinPen(Black));
    const Pt secondPlan = h.Stored(SecondPlanEnd);
    h.Line(ThinPen(Black), secondPlan + Pt{-5, -17}, secondPlan + Pt{8, -17});
    f.Line(ThinPen(Black), secondFront + Pt{-15, -20}, secondFront + Pt{0, -20});
    h.Labels(19, Times, Italic,
             {{h.Stored(SecondPlanEnd), -5, -17, "h'"},
              {h.Stored(FirstPlanEnd), 9, -4, "h'"},
              {firstFront, -45, -20, "h''"},
              {secondFront, -15, -20, "h''"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, NewAxisX1,  FirstAuxiliaryView,  ConeOnFirstView,  NewAxisX2,  TrueShapeView,
                             BothAuxiliaryViews, BaseCircle, BaseLinks, HorizontalThroughM, TwoSolutions, LevelLinkWiped, SolutionsInMainViews};
// clang-format on

}  // namespace

horizontal_at_angle::Findings horizontal_at_angle::Found() {
    return {h.Stored(X1Through), h.Stored(X1End), DistanceOfM(),       h.Stored(BasePoint),
            h.Stored(X2Start),   h.Stored(X2End), h.Stored(LevelPoint)};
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
