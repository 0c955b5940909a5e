// Illustration 5.16: the plane S, by its traces, through a point D parallel
// to the plane of a triangle ABC.  A horizontal h of ABC and a new frontal
// plane perpendicular to it make ABC projecting; the image of S is the
// parallel line through D1, whose meeting with X1 starts the horizontal
// trace (parallel to h'); the frontal trace is parallel to the frontal AB.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace parallel_plane_through_point {
PointTable<PointCount> P;
}  // namespace parallel_plane_through_point

using namespace parallel_plane_through_point;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 240, AxisRight = 400;

// The given points: x, the front view's y and the plan's y.
struct GivenPoint {
    int point;
    double x, frontY, planY;
};
const GivenPoint GivenPoints[] = {{D, 150, 160, 290}, {A, 200, 140, 280}, {B, 290, 30, 280}, {C, 360, 190, 430}};

// h' is drawn on to HPastC right of C and h'' to HFrontPastC, its name
// HNamePastC right of C; X1 crosses h' at its end and runs X1HalfLength
// either side; the right-angle sign there has sides of RightAngleSide.  The
// frontal trace is drawn up to x = FTraceTopX.
constexpr double HPastC = 50, HFrontPastC = 10, HNamePastC = 20, X1HalfLength = 70, RightAngleSide = 13;
constexpr double FTraceTopX = 200;
// The pens by role: the planes' traces and the triangle; the horizontal
// h; the link lines; the heights carried to X1; the dots.
constexpr Pen TracePen = ThickPen(DarkBlue), HorizontalPen = ThickPen(Olive), LinkLinePen = ThinPen(Green);
constexpr Pen HeightPen = ThickPen(Magenta), PointPen = ThinPen(DarkBlue), FoundPen = ThinPen(Red);
// The figure sets the dot of X1's right-angle sign a unit right of its
// diagonal's middle.
constexpr Pt SignDotShift = {1, 0};

// The slope of ABC's horizontal h' (the axis X1 runs perpendicular to it).
double PlanSlopeOfH() { return plan.Slope(A, One); }

// The horizontal h of ABC through A (by its point 1 on BC), X1 square to h'
// at its end, the new frontal views at their heights (ABC an edge), the
// parallel to the edge through D1 to X1, and the traces of S from there.
void Construct() {
    for (const GivenPoint& g : GivenPoints) {
        P[g.point].x = g.x;
        P[g.point].z = g.frontY;
        P[g.point].y = g.planY;
    }
    const double slopeBCFront = front.Slope(B, C);
    const double slopeBCPlan = plan.Slope(B, C);
    front.Set(One, PointAtY(front.Stored(B), slopeBCFront, P[A].z));
    plan.PointAtX(One, B, slopeBCPlan, P[One].x);
    const double slopeH = PlanSlopeOfH();
    P[HOnX1].x = P[C].x + HPastC;
    plan.PointAtX(HOnX1, A, slopeH, P[HOnX1].x);

    plan.PointAlong(SignSide, HOnX1, slopeH, RightAngleSide, SmallerX);
    plan.PointAlong(SignOtherSide, HOnX1, -1 / slopeH, RightAngleSide, LargerX);
    plan.Set(SignCorner, plan.Stored(SignSide) + plan.Stored(SignOtherSide) - plan.Stored(HOnX1));
    P[X1Start].x = P[HOnX1].x - X1HalfLength;
    plan.PointAtX(X1Start, HOnX1, -1 / slopeH, P[X1Start].x);
    P[X1End].x = P[HOnX1].x + X1HalfLength;
    plan.PointAtX(X1End, HOnX1, -1 / slopeH, P[X1End].x);

    plan.Meet(DOnX1, D, slopeH, HOnX1, -1 / slopeH);
    plan.Meet(BOnX1, B, slopeH, HOnX1, -1 / slopeH);
    plan.Meet(COnX1, C, slopeH, HOnX1, -1 / slopeH);
    plan.PointAlong(D1, DOnX1, slopeH, AxisY - P[D].z, LargerX);
    plan.PointAlong(A1, HOnX1, slopeH, AxisY - P[A].z, LargerX);
    plan.PointAlong(B1, BOnX1, slopeH, AxisY - P[B].z, LargerX);
    plan.PointAlong(C1, COnX1, slopeH, AxisY - P[C].z, LargerX);

    const double slopeEdge = plan.Slope(B1, C1);
    plan.Meet(HTraceEnd, D1, slopeEdge, HOnX1, -1 / slopeH);
    P[SEdgeEnd].x = P[B1].x;
    plan.PointAtX(SEdgeEnd, D1, slopeEdge, P[SEdgeEnd].x);
    plan.Set(TracesMeet, PointAtY(plan.Stored(HTraceEnd), slopeH, AxisY));
    P[TracesMeet].z = AxisY;
    const double slopeABFront = front.Slope(B, A);
    P[FTraceTop].x = FTraceTopX;
    front.PointAtX(FTraceTop, TracesMeet, slopeABFront, P[FTraceTop].x);
}

const LabelInView DrawGivenNames[] = {{&front, {A, -18, -18, "A''"}}, {&front, {B, 5, -17, "B''"}},
                                      {&front, {C, 5, -18, "C''"}},   {&plan, {A, -8, -20, "A'"}},
                                      {&plan, {B, 5, -20, "B'"}},     {&plan, {C, 7, -11, "C'"}},
                                      {&front, {D, -26, -13, "D''"}}, {&plan, {D, -26, -13, "D'"}}};

// Axis, both triangles, the dots of D, A, B, C and their labels.
void DrawGiven() {
    plan.ProjectionAxis(AxisY, AxisRight);
    Select(TracePen);
    Select(PlaneQuadBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    plan.Dot(D, DarkBlue);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D});
    plan.Dots(PointPen, ColorBrush(White), {A, B, C});
    front.Dots(PointPen, ColorBrush(White), {A, B, C});
    LabelsInViews(20, Times, Italic, DrawGivenNames);
}
void HorizontalName() { TraceLabel(plan, HTraceEnd, {"h'", -165, -85, "(S)", -142, -88, -153, -75}, 22, 24, 15); }
void FrontalName() { TraceLabel(front, FTraceTop, {"f''", -70, -5, "(S)", -45, -8, -62, 7}, 22, 24, 15); }

const TextLine Page1Heading[] = {{440, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {510, 20, "Построить  плоскость,  заданную"},
    {440, 43, "следами,  проходящую  через  точку  D"},
    {440, 66, "параллельно  плоскости  ABC."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {464, 100, "Следы  искомой  плоскости  не  про-"},
    {440, 123, "ходят  через  точку  D.  Но  если  пере-"},
    {439, 146, "вести  ABC  в  проецирующее  положение,"},
    {439, 169, "то  след  искомой  плоскости  на  соответ-"},
    {439, 192, "ствующей  плоскости  пройдёт  через  D."},
    {463, 215, "Возвращаясь  к  исходной  системе"},
    {439, 238, "плоскостей  проекций,  проводим  следы"},
    {439, 261, "параллельно  фронтали  и  горизонтали"},
    {439, 284, "плоскости  ABC  (отрезок  AB  –  фрон-"},
    {439, 307, "таль)."},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.16", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.16", Page2);

}  // namespace

void Text5_16Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(DarkBlue), Pt{435, 90}, WindowEdge::Right);
}

void Text5_16Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.16  Плоскость,  параллельная заданной");
    Construct();
    SelectTextColour(BlackText);
    DrawGiven();
    Text5_16Page1();
}

const LabelInView HorizontalInFrontNumbers[] = {{&front, {One, 2, -18, "1''"}}};

void HorizontalInFront() {
    front.Line(HorizontalPen, front.Stored(A), Pt{P[C].x + HFrontPastC, P[A].z});
    front.Dots(PointPen, ColorBrush(White), {A});
    front.Dots(FoundPen, ColorBrush(Red), {One}, 2);
    front.Labels(21, Times, Italic, {{Pt{P[C].x + HNamePastC, P[A].z}, 0, -10, "h''"}});
    LabelsInViews(16, Times, Regular, HorizontalInFrontNumbers);
    Text5_16Page2();
}

const LabelInView HorizontalInPlanNumbers[] = {{&plan, {One, 5, -16, "1'"}}};
const LabelInView HorizontalInPlanNames[] = {{&plan, {HOnX1, -40, -50, "h'"}}};

void HorizontalInPlan() {
    plan.Line(HorizontalPen, A, HOnX1);
    TwoViewLink(LinkLinePen, front, plan, One);
    front.Dots(FoundPen, ColorBrush(Red), {One}, 2);
    plan.Dots(FoundPen, ColorBrush(Red), {One}, 2);
    plan.Dots(PointPen, ColorBrush(White), {A});
    LabelsInViews(16, Times, Regular, HorizontalInPlanNumbers);
    LabelsInViews(21, Times, Italic, HorizontalInPlanNames);
}

const LabelInView NewAxisLetters[] = {{&plan, {X1Start, 10, -3, "X"}}};
const LabelInView NewAxisIndices[] = {{&plan, {X1Start, 24, 7, "1"}}};

void NewAxis() {
    plan.Path(ThinPen(Black), {SignSide, SignCorner, SignOtherSide});
    plan.Dots(ThinPen(Black), ColorBrush(Black), {Midpoint(plan.Stored(SignCorner), plan.Stored(HOnX1)) + SignDotShift},
              2);
    plan.Line(ThinPen(Black), X1Start, X1End);
    LabelsInViews(21, Times, Regular, NewAxisLetters);
    LabelsInViews(15, Times, Italic, NewAxisIndices);
}

void LinksToNewAxis() {
    plan.Line(LinkLinePen, D, DOnX1);
    plan.Line(LinkLinePen, B, BOnX1);
    plan.Line(LinkLinePen, C, COnX1);
    plan.Dot(D, DarkBlue);
    plan.Dots(PointPen, ColorBrush(White), {B, C});
}

const LabelInView TriangleOnEdgeNames[] = {{&plan, {A1, 4, -22, "A''"}},
                                           {&plan, {B1, 6, -18, "B''"}},
                                           {&plan, {C1, -8, -22, "C''"}},
                                           {&plan, {D1, -5, 4, "D''"}}};
const LabelInView TriangleOnEdgeIndices[] = {{&plan, {A1, 16, -12, "1"}},
                                             {&plan, {B1, 18, -8, "1"}},
                                             {&plan, {D1, 9, 14, "1"}},
                                             {&plan, {C1, 5, -13, "1"}}};

void TriangleOnEdge() {
    plan.Line(HeightPen, DOnX1, D1);
    plan.Line(HeightPen, BOnX1, B1);
    plan.Line(HeightPen, COnX1, C1);
    plan.Line(HeightPen, HOnX1, A1);
    for (int i : {D, B, C, A}) front.Line(HeightPen, front.Stored(i), Pt{P[i].x, AxisY});
    plan.Line(TracePen, B1, C1);
    plan.Dots(PointPen, ColorBrush(White), {A1, B1, C1});
    front.Dots(PointPen, ColorBrush(White), {A, B, C});
    plan.Dot(D1, DarkBlue);
    LabelsInViews(20, Times, Italic, TriangleOnEdgeNames);
    LabelsInViews(15, Times, Regular, TriangleOnEdgeIndices);
}

void ParallelThroughD() { plan.Line(TracePen, SEdgeEnd, HTraceEnd); }

void HorizontalTraceOfS() {
    plan.Line(TracePen, HTraceEnd, TracesMeet);
    HorizontalName();
}

void FrontalTraceOfS() {
    front.Line(TracePen, TracesMeet, FTraceTop);
    FrontalName();
}

void Answer() {
    ClearScreen();
    DrawGiven();
    plan.Line(TracePen, HTraceEnd, TracesMeet);
    front.PathTo(FTraceTop);
    plan.Dot(D, DarkBlue);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D});
    HorizontalName();
    FrontalName();
    Text5_16Page1();
    Text5_16Page2();
}

const StepRoutine Steps[] = {Given,          HorizontalInFront, HorizontalInPlan,   NewAxis,         LinksToNewAxis,
                             TriangleOnEdge, ParallelThroughD,  HorizontalTraceOfS, FrontalTraceOfS, Answer};

}  // namespace

void Illustration5_16() { RunStep(Steps); }
