// Illustration 5.29: the inclination of the plane of a triangle ABC to the
// horizontal plane and its true size, by two plane-parallel displacements
// on a drawing without an axis.  The horizontal projection is moved until
// the horizontal A-1 of the plane is perpendicular to the frontal plane
// (subscript 1): the frontal projection becomes the edge view, whose angle
// with the horizontal is the inclination α.  A second displacement lays the
// edge view horizontal (subscript 2): the horizontal projection then shows
// the triangle in true size.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// ------------------------------------------------------------------ givens
// The height where the edge view is laid level; the triangle ABC, each
// vertex by its x and its depth below and height above that line.  The
// first displacement places A'1 at A1X and A1Depth below the line, the
// displaced horizontal drawn HorizontalPast on beyond 1'1; the second lays
// the edge view level from C''2 at LevelEdgeX.  The angle α is marked on the
// edge view AlphaOnEdge of the way from C''1 to B''1, by a level side of
// AlphaSide and an arc of AlphaArc.
constexpr double AxisY = 250;
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint GivenA = {40, 30, 100}, GivenB = {130, 200, 200}, GivenC = {240, 50, 30};
constexpr Pt3 InViews(GivenPoint p) { return {p.x, AxisY + p.depth, AxisY - p.height}; }
constexpr double A1X = 370, A1Depth = 280, HorizontalPast = 40, LevelEdgeX = 510;
constexpr double AlphaOnEdge = 0.6, AlphaSide = 45, AlphaArc = 28;

// The construction's points in space: plans in X/Y, front views in X/Z.
// The triangle ABC, the point 1 of its horizontal A-1 and the horizontal's
// end at C's x; after the first displacement A1, B1, C1 and 1'1 (their
// front views keep the given heights) and the end of the displaced
// horizontal beyond 1'1; after the second the true size B2, C2, A2 (front
// views on the line, plans at the first displacement's depths); where the
// angle alpha is drawn on the edge view.
enum : int { A, B, C, One, HEnd, A1, B1, C1, One1, HorizontalEnd1, B2, C2, A2, AlphaVertex, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

double EdgeSlope() { return front.Slope(B1, C1); }

// -------------------------------------------------------------- construction
// The horizontal A-1 (1 on BC at A's height); the plan moved with A-1
// upright on the sheet, B'1 and C'1 found from A'1 and 1'1 by their
// distances in the plan; the edge view B''1C''1 laid level as C''2B''2 with
// A''2 at its share of the edge, the plans kept at their depths.
void Construct() {
    P[A] = InViews(GivenA);
    P[B] = InViews(GivenB);
    P[C] = InViews(GivenC);
    front.Set(One, PointAtY(front.Stored(C), front.Slope(B, C), P[A].z));
    plan.PointAtX(One, C, plan.Slope(B, C), P[One].x);
    plan.PointAtX(HEnd, A, plan.Slope(One, A), P[C].x);
    P[HEnd].z = P[A].z;

    P[A1] = {A1X, AxisY + A1Depth, P[A].z};
    P[One1] = {P[A1].x, P[A1].y - Distance(plan, One, A), P[A].z};
    P[HorizontalEnd1] = {P[A1].x, P[One1].y - HorizontalPast, P[A].z};
    plan.Set(C1, CircleMeetsCircle(plan.Stored(A1), Distance(plan, A, C), plan.Stored(One1), Distance(plan, One, C)).b);
    P[C1].z = P[C].z;
    plan.Set(B1, CircleMeetsCircle(plan.Stored(A1), Distance(plan, A, B), plan.Stored(One1), Distance(plan, One, B)).a);
    P[B1].z = P[B].z;
    front.Set(AlphaVertex, PointAt(front.Stored(C1), front.Stored(B1), AlphaOnEdge));

    const double edgeLength = Distance(front, B1, C1);
    const double edgeRatio = (P[C1].x - P[One1].x) / (P[C1].x - P[B1].x);
    P[C2] = {LevelEdgeX, P[C1].y, AxisY};
    P[B2] = {P[C2].x + edgeLength, P[B1].y, AxisY};
    P[A2] = {P[C2].x + edgeLength * edgeRatio, P[A1].y, AxisY};
}

// The triangle's vertices: small dots in the current brush.
void VertexDots(const View& view, std::initializer_list<int> points) {
    view.Dots(ThinPen(DarkBlue), NoBrush, points, 2);
}
// One view of the triangle, filled.
void FillTriangle(const View& view, int a, int b, int c) {
    Select(ThickPen(DarkBlue));
    Select(TanBrush);
    view.Polygon({a, b, c});
}

// clang-format off
const TextLine PageLines[] = {
    {533, 20, "Определить  угол  наклона"},
    {508, 40, "треугольника  ABC  к  горизон-"},
    {507, 60, "тальной  плоскости  проекций  и"},
    {508, 80, "его  натуральную  величину"},
    {508, 100, "плоскопараллельным  переносом."},
};
// clang-format on
const PageDescription Page1 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = PageLines,
                               .shift = Shift15(-15, -2, -10, 0, 0).Truncated(),
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.29", Page1);

}  // namespace

void Text5_29Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.29  Определить  наклон  плоскости");
    Construct();
    FillTriangle(front, A, B, C);
    FillTriangle(plan, A, B, C);
    Select(ColorBrush(White));
    VertexDots(front, {A, B, C});
    VertexDots(plan, {A, B, C});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic,
                {{plan.Stored(A), -21, -12, "A'"},
                 {plan.Stored(B), -4, 3, "B'"},
                 {plan.Stored(C), -4, -20, "C'"},
                 {front.Stored(A), -23, -12, "A''"},
                 {front.Stored(B), -5, -20, "B''"},
                 {front.Stored(C), -4, 3, "C''"}});
    Text5_29Page1();
}

void HorizontalA1() {
    front.Line(ThickPen(DarkBlue), A, HEnd);
    plan.Line(ThickPen(DarkBlue), A, HEnd);
    TwoViewLink(EmeraldPen, front, plan, One);
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    plan.Dots(ThinPen(Red), ColorBrush(White), {One});
    VertexDots(front, {A});
    VertexDots(plan, {A});
    plan.Labels(16, Times, Regular, {{front.Stored(One), 3, -19, "1''"}, {plan.Stored(One), -2, 5, "1'"}});
}

const LabelInView FirstDisplacementInPlanNames[] = {{&plan, {A1, -23, -10, "A'"}},
                                                    {&plan, {B1, 1, 3, "B'"}},
                                                    {&plan, {C1, -22, -12, "C'"}}};
const LabelInView FirstDisplacementInPlanNumbers[] = {{&plan, {One1, 5, 4, "1'"}}};
const LabelInView FirstDisplacementInPlanIndices[] = {{&plan, {A1, -12, 0, "1"}},
                                                      {&plan, {B1, 11, 13, "1"}},
                                                      {&plan, {C1, -12, -2, "1"}},
                                                      {&plan, {One1, 13, 14, "1"}}};

void FirstDisplacementInPlan() {
    FillTriangle(plan, A1, B1, C1);
    plan.Line(A1, HorizontalEnd1);
    Select(ColorBrush(White));
    VertexDots(plan, {A1, B1, C1});
    plan.Dots(ThinPen(Red), ColorBrush(White), {One1});
    LabelsInViews(19, Times, Italic, FirstDisplacementInPlanNames);
    LabelsInViews(16, Times, Regular, FirstDisplacementInPlanNumbers);
    LabelsInViews(14, Times, Regular, FirstDisplacementInPlanIndices);
}

const LabelInView EdgeViewAndInclinationSigns[] = {{&front, {AlphaVertex, 30, -25, "a"}}};
const LabelInView EdgeViewAndInclinationNames[] = {{&front, {A1, 5, -5, "A''"}},
                                                   {&front, {B1, -5, -23, "B''"}},
                                                   {&front, {C1, 5, -2, "C''"}}};
const LabelInView EdgeViewAndInclinationIndices[] = {{&front, {A1, 15, 5, "1"}},
                                                     {&front, {B1, 5, -13, "1"}},
                                                     {&front, {C1, 16, 8, "1"}}};

void EdgeViewAndInclination() {
    front.Line(ThinPen(Red), B, B1);
    front.Line(ThinPen(Red), C, C1);
    front.Line(ThinPen(Red), HEnd, A1);
    Select(EmeraldPen);
    TwoViewLink(EmeraldPen, plan, front, B1);
    TwoViewLink(EmeraldPen, plan, front, C1);
    TwoViewLink(EmeraldPen, plan, front, HorizontalEnd1);
    front.Line(ThickPen(DarkBlue), B1, C1);
    VertexDots(plan, {B1, C1});
    VertexDots(front, {B1, C1, One1});
    front.Line(ThinPen(Black), front.Stored(AlphaVertex), front.Stored(AlphaVertex) + Pt{AlphaSide, 0});
    front.Arc(front.Stored(AlphaVertex), AlphaArc, 0, EdgeSlope(), FirstToFirst);
    LabelsInViews(21, Symbol, Regular, EdgeViewAndInclinationSigns);
    LabelsInViews(19, Times, Italic, EdgeViewAndInclinationNames);
    LabelsInViews(14, Times, Regular, EdgeViewAndInclinationIndices);
}

const LabelInView EdgeViewLaidLevelNames[] = {{&front, {A2, 5, 3, "A''"}},
                                              {&front, {B2, -24, 3, "B''"}},
                                              {&front, {C2, 5, 3, "C''"}}};
const LabelInView EdgeViewLaidLevelIndices[] = {{&front, {A2, 15, 13, "2"}},
                                                {&front, {B2, -10, 13, "2"}},
                                                {&front, {C2, 16, 13, "2"}}};

void EdgeViewLaidLevel() {
    front.Line(ThickPen(DarkBlue), B2, C2);
    VertexDots(front, {B2, C2, A2});
    LabelsInViews(19, Times, Italic, EdgeViewLaidLevelNames);
    LabelsInViews(14, Times, Regular, EdgeViewLaidLevelIndices);
}

const LabelInView TrueSizeNames[] = {{&plan, {A2, 9, -10, "A'"}},
                                     {&plan, {B2, -20, -25, "B'"}},
                                     {&plan, {C2, 5, -23, "C'"}}};
const LabelInView TrueSizeIndices[] = {{&plan, {A2, 20, 0, "2"}},
                                       {&plan, {B2, -10, -15, "2"}},
                                       {&plan, {C2, 16, -13, "2"}}};

void TrueSize() {
    FillTriangle(plan, C2, B2, A2);
    plan.Line(ThinPen(Red), B1, B2);
    plan.Line(ThinPen(Red), C1, C2);
    plan.Line(ThinPen(Red), A1, A2);
    Select(EmeraldPen);
    for (int i : {B2, C2, A2}) TwoViewLink(EmeraldPen, plan, front, i);
    Select(TanBrush);
    VertexDots(front, {B2, C2, A2});
    VertexDots(plan, {A1, B1, C1, B2, C2, A2});
    LabelsInViews(19, Times, Italic, TrueSizeNames);
    LabelsInViews(14, Times, Regular, TrueSizeIndices);
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, HorizontalA1, FirstDisplacementInPlan, EdgeViewAndInclination, EdgeViewLaidLevel, TrueSize,
};
// clang-format on
// The drawing stands for 9 presses more.
constexpr auto Steps = StepsThenIdlePresses<9>(Drawn);

}  // namespace

void Illustration5_29() { RunStep(Steps); }
