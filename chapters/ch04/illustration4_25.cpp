// Illustration 4.25: the point symmetric to a point about a plane, in two
// problems.  Problem 1: a point A and a frontally projecting plane; the
// perpendicular is a frontal, its foot K lies on the frontal trace and A1
// lies beyond K at the distance KA.  Problem 2: a point L and a plane of
// general position given by the triangle ABC; the perpendicular n is built
// from a horizontal h and a frontal f of the plane, its meeting point N with
// the plane is found with the frontally projecting plane through n, and L1
// is laid off beyond N at the distance LN.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

using namespace ch04b;

namespace {

// The projection axis ends at AxisRight; a new stage clears the drawing up
// to the page, at ClearedRight or at the axis's end, and a cleared first
// problem draws its axis again up to the cleared edge.
constexpr double AxisRight = 410, ClearedRight = 400;

// Each problem keeps its points in design units, in a table of its own: each
// point in space shows as (x, y) in the plan and as (x, z) in the front view.
// Both stand on one axis.
constexpr double AxisY = 285;

// Problem 1: the plane's traces (F on the frontal trace, their meeting
// point on the axis, H on the horizontal trace), A, the foot K, the image
// A1 and the far end P of the perpendicular.
namespace point_image {
enum : int { F, TracesMeet, H, A, K, A1, P, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
// The given traces' points F and H, where they meet on the axis, and A by
// its x and its distances above and below the axis; the perpendicular from
// A runs this far.
constexpr Pt GivenF = {385, 25}, GivenH = {70, 545};
constexpr double TracesMeetX = 70;
constexpr double AX = 140, AAbove = 210, ABelow = 105, PerpendicularLength = 265;
// The slope of the plane's frontal trace.
double SlopeTrace() { return front.Slope(TracesMeet, F); }
// K the foot of A on the frontally projecting plane's trace, A1 the mirror
// image of A in K, both at A's depth; P the perpendicular's far end.
void Construct() {
    front.Set(F, GivenF);
    front.Set(TracesMeet, TracesMeetX, AxisY);
    plan.Set(H, GivenH);
    Points[A] = {AX, AxisY + ABelow, AxisY - AAbove};
    const double trace = SlopeTrace();
    front.Set(K, Meet(front.Stored(A), -1 / trace, front.Stored(F), trace));
    Points[K].y = Points[A].y;
    front.Set(P, PointsAlong(front.Stored(A), -1 / trace, PerpendicularLength).b);
    front.Set(A1, 2 * front.Stored(K) - front.Stored(A));
    Points[A1].y = Points[A].y;
}
}  // namespace point_image

// Problem 2: the triangle ABC, L, the points 1-4 of the horizontal, the
// frontal and the cut, the ends of the perpendicular n, its meeting point
// N, the image L1 and the places T1, T2 of the equal-length ticks.
namespace triangle_image {
enum : int { A, B, C, L, P1, NormalPlanEnd, P2, NormalFrontEnd, P3, P4, N, L1, T1, T2, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
// The triangle ABC and L, each by its x and its distances above and below
// the axis; the perpendicular n runs this far in the plan and in the front
// view; the equal-length ticks stand at these shares from N.
struct AxisGiven {
    int point;
    double x, above, below;
};
constexpr AxisGiven Givens[] = {{A, 70, 50, 38}, {B, 246, 242, 70}, {C, 342, 114, 246}, {L, 134, 194, 230}};
constexpr double NPlanLength = 280, NFrontLength = 250, TickShareToL = 0.4, TickShareToL1 = 0.6;
// The slopes of A'B', A''B'', A'C', A''C'', of the horizontal h' and the
// frontal f''.
double SlopeABPlan() { return plan.Slope(A, B); }
double SlopeABFront() { return front.Slope(A, B); }
double SlopeACPlan() { return plan.Slope(A, C); }
double SlopeACFront() { return front.Slope(A, C); }
double SlopeH() { return plan.Slope(P1, C); }
double SlopeF() { return front.Slope(P2, B); }
// The horizontal h through C (1 on AB at C's height) and the frontal f
// through B (2 on AC at B's depth) give the perpendicular n from L, n'
// square to h' and n'' square to f''; the frontally projecting plane
// through n cuts ABC in 3 (on AC) and 4 (on AB), and 3'4' meets n' at N,
// the foot of n; L1 is L mirrored in N.
void Construct() {
    for (const AxisGiven& g : Givens) Points[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    front.Set(P1, PointAtY(front.Stored(A), SlopeABFront(), Points[C].z));
    plan.PointAtX(P1, A, SlopeABPlan(), Points[P1].x);
    const double h = SlopeH();
    plan.Set(NormalPlanEnd, PointsAlong(plan.Stored(L), -1 / h, NPlanLength).b);
    plan.Set(P2, PointAtY(plan.Stored(A), SlopeACPlan(), Points[B].y));
    front.PointAtX(P2, A, SlopeACFront(), Points[P2].x);
    const double f = SlopeF();
    front.Set(NormalFrontEnd, PointsAlong(front.Stored(L), -1 / f, NFrontLength).b);
    front.Set(P3, Meet(front.Stored(L), -1 / f, front.Stored(A), SlopeACFront()));
    Points[P3].y = (Points[P3].x - Points[C].x) * SlopeACPlan() + Points[C].y;
    front.Set(P4, Meet(front.Stored(L), -1 / f, front.Stored(A), SlopeABFront()));
    Points[P4].y = (Points[P4].x - Points[A].x) * SlopeABPlan() + Points[A].y;
    plan.Set(N, Meet(plan.Stored(L), -1 / h, plan.Stored(P3), plan.Slope(P4, P3)));
    Points[N].z = Points[L].z - (Points[N].x - Points[L].x) / f;
    for (const View& view : {plan, front}) {
        view.Set(L1, 2 * view.Stored(N) - view.Stored(L));
        view.PointAt(T1, N, L, TickShareToL);
        view.PointAt(T2, N, L1, TickShareToL1);
    }
}
}  // namespace triangle_image

constexpr Brush TriangleBrush = BoxFrontBrush;

// The reasoning of both problems, the point and plane named apart.
const TextLine ReasonLines[] = {
    {461, 105, "Искомая точка лежит на перпенди-"},
};

const TextLine Page4Lines[] = {
    {460, 170, "При построении на плоскостях проек-"},
    {440, 190, "ций используется сохранение отношения"},
    {440, 210, "частей отрезка при параллельном"},
    {440, 230, "проецировании."},
};

// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read.
// The statement continues its heading a word space after its ink; the
// names of the plane (in the Symbol face "S" is Σ, "W" Ω) and of the points
// stand a word space after the words before them, a bracket or a full stop
// one unit after the ink it closes.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(22), Times, Italic);
constexpr SetFont Plane = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page1Heading[] = {
    {440, 28, BlackText, {{RunFont::Body, 0, "Задача:", 0, HeadingBlue},
                          {Words, 5, "Построить точку, симметричную", 2}}},
    {440, 50, BlackText, {{Words, 0, "точке"}, {Name, 5, "A", -1}, {Words, 5, "относительно заданной про-"}}},
    {440, 70, BlackText, {{Words, 0, "ецирующей плоскости"}, {Plane, 5, "S.", -2}}},
};
// clang-format on
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = {},
                               .colourAfter = BlackText,
                               .setLines = Page1Heading};
MORLIN_PAGE("4.25", Page1);

// clang-format off
const SetLine Page3Heading[] = {
    {440, 28, BlackText, {{RunFont::Body, 0, "Задача:", 0, HeadingBlue},
                          {Words, 5, "Построить точку, симметричную", 2}}},
    {440, 50, BlackText, {{Words, 0, "точке"}, {Name, 5, "L", -1}, {Words, 5, "относительно плоскости общего"}}},
    {440, 70, BlackText, {{Words, 0, "положения"}, {Plane, 5, "W", -2}, {Words, 1, "("},
                          {Name, 1, "ABC", -1}, {Words, 1, ")."}}},
};
// clang-format on
const PageDescription Page3 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = {},
                               .colourAfter = BlackText,
                               .setLines = Page3Heading};
MORLIN_PAGE("4.25", Page3);

// The pages of the reasoning: under a rule, the lines, the plane's name twice
// in the Symbol face and the point's in italic (page 4: then the note on
// the ratios).
// clang-format off
const SetLine Page2Names[] = {
    {440, 125, BlackText, {{Words, 0, "куляре, опущенном на"}, {Plane, 5, "S", -2}, {Words, 5, "из точки"},
                           {Name, 5, "A", -1}, {Words, 5, "и"}}},
    {440, 145, BlackText, {{Words, 0, "удалена от"}, {Plane, 5, "S", -2}, {Words, 5, "на то же расстояние, что и"},
                           {Name, 5, "A.", -1}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = ReasonLines,
                               .setsTextFontHeight = true,
                               .rule = {440, 95, ThinPen(DarkBlue)},
                               .setLines = Page2Names};
MORLIN_PAGE("4.25", Page2);

// clang-format off
const SetLine Page4Names[] = {
    {440, 125, BlackText, {{Words, 0, "куляре, опущенном на"}, {Plane, 5, "W", -2}, {Words, 5, "из точки"},
                           {Name, 5, "L", -1}, {Words, 5, "и"}}},
    {440, 145, BlackText, {{Words, 0, "удалена от"}, {Plane, 5, "W", -2}, {Words, 5, "на то же расстояние, что и"},
                           {Name, 5, "L.", -1}}},
};
// clang-format on
const PageBlock Page4Note[] = {{.height = PageBody, .colour = BlackText, .lines = Page4Lines}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = ReasonLines,
                               .blocks = Page4Note,
                               .setsTextFontHeight = true,
                               .rule = {440, 95, ThinPen(DarkBlue)},
                               .setLines = Page4Names};
MORLIN_PAGE("4.25", Page4);

}  // namespace

void Text4_25Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(PageBody.Height());
}

void Text4_25Page2() { PrintPage(Page2); }

void Text4_25Page3() {
    if (PrintPage(Page3)) TextFontHeight = static_cast<short>(PageBody.Height());
}

void Text4_25Page4() { PrintPage(Page4); }

namespace {

namespace point_image {

// The names of A and of its image A1 in each view, and A1's index, in the
// order the steps set them.
constexpr double NameHeight = 22, IndexHeight = 16;
const TableLabel NameOfAInFront[] = {{A, -5, -26, "A''"}};
const TableLabel NameOfAInPlan[] = {{A, -5, 5, "A'"}};
const TableLabel NameOfA1InFront[] = {{A1, 5, -26, "A''"}};
const TableLabel NameOfA1InPlan[] = {{A1, -2, 4, "A'"}};
const TableLabel IndexOfA1InFront[] = {{A1, 18, -16, "1"}};
const TableLabel IndexOfA1InPlan[] = {{A1, 11, 15, "1"}};

void TracesFXH() { front.Path(ThickPen(DarkBlue), {front.Stored(F), front.Stored(TracesMeet), plan.Stored(H)}); }

// The trace names of the plane: the letters, the subscripts and "(S)", each
// at its offset from F (frontal trace) or H (horizontal trace).
void NamesOfTracesFH(const char* f, const char* h, double subF, double signF) {
    front.Labels(22, Times, Italic, {{F, -100, 5, f}});
    plan.Labels(22, Times, Italic, {{H, 15, -30, h}});
    front.Labels(15, Times, Regular, {{F, subF, 17, "0"}});
    plan.Labels(15, Times, Regular, {{H, 30, -20, "0"}});
    front.Labels(24, Symbol, Regular, {{F, signF, 2, "(S)"}});
    plan.Labels(24, Symbol, Regular, {{H, 41, -33, "(S)"}});
}

void Given() {
    SetCaption("   4.25  Симметрия  относительно  плоскости");
    point_image::Construct();
    triangle_image::Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    TracesFXH();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    SelectTextColour(BlackText);
    front.Labels(NameHeight, Times, Italic, NameOfAInFront);
    plan.Labels(NameHeight, Times, Italic, NameOfAInPlan);
    NamesOfTracesFH("f''", "h'", -95, -78);
    Text4_25Page1();
}

void PerpendicularFromA() {
    const double trace = SlopeTrace();
    front.RightAngleSign(CornersAlong(front.Stored(K), {-1 / trace, -1}, {trace, 1}, 13), 2);
    front.Line(ThickPen(Red), A, P);
    plan.Line(ThickPen(Red), plan.Stored(A), Pt{Points[P].x, Points[A].y});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Text4_25Page2();
}

void SymmetricPointOnFrontal() {
    Select(ThinPen(Black));
    front.Tick(Midpoint(front.Stored(A), front.Stored(K)), -8, 2, 8, -2);
    front.Tick(Midpoint(front.Stored(K), front.Stored(A1)), -8, 2, 8, -2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1});
    front.Labels(NameHeight, Times, Italic, NameOfA1InFront);
    front.Labels(IndexHeight, Times, Regular, IndexOfA1InFront);
}

void SymmetricPointOnPlan() {
    Connect(front, plan, A1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1});
    plan.Labels(NameHeight, Times, Italic, NameOfA1InPlan);
    plan.Labels(IndexHeight, Times, Regular, IndexOfA1InPlan);
}

void PointAndItsImage() {
    ClearUpToPage(ClearedRight, 0);
    plan.ProjectionAxis(AxisY, ClearedRight);
    TracesFXH();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1});
    front.Labels(NameHeight, Times, Italic, NameOfA1InFront);
    plan.Labels(NameHeight, Times, Italic, NameOfA1InPlan);
    front.Labels(NameHeight, Times, Italic, NameOfAInFront);
    plan.Labels(NameHeight, Times, Italic, NameOfAInPlan);
    front.Labels(IndexHeight, Times, Regular, IndexOfA1InFront);
    plan.Labels(IndexHeight, Times, Regular, IndexOfA1InPlan);
    NamesOfTracesFH("f", "h", -96, -87);
}

}  // namespace point_image

namespace triangle_image {

// The points' names in both views, in the order the steps set them: the
// given triangle and L, the meeting point N, L's image L1 and its index (at
// one place in both views), the perpendicular n by its far ends and, once
// n is cut to LN, by L; the points 1-4 by their numbers, and the plan of h
// and the front of f by their far ends.
constexpr double NameHeight = 21, LineNameHeight = 22, IndexHeight = 15, NumberHeight = 16;
const LabelInView GivenNames[] = {{&front, {A, -15, 5, "A''"}},   {&plan, {A, -23, -12, "A'"}},
                                  {&front, {B, -5, -24, "B''"}},  {&plan, {B, -5, -26, "B'"}},
                                  {&front, {C, 8, -5, "C''"}},    {&plan, {C, 8, -3, "C'"}},
                                  {&front, {L, -12, -25, "L''"}}, {&plan, {L, -12, 6, "L'"}}};
const TableLabel NameOfNInPlan[] = {{N, 10, -11, "N'"}};
const TableLabel NameOfNInFront[] = {{N, -5, -25, "N''"}};
const TableLabel NameOfL1InFront[] = {{L1, 10, -11, "L''"}};
const TableLabel NameOfL1InPlan[] = {{L1, 10, -11, "L'"}};
const TableLabel IndexOfL1[] = {{L1, 21, -1, "1"}};
const TableLabel NameOfNormalInPlan[] = {{NormalPlanEnd, -5, 7, "n'"}};
const TableLabel NameOfNormalInFront[] = {{NormalFrontEnd, -30, -5, "n''"}};
const LabelInView NamesOfNormalAtL[] = {{&plan, {L, 25, -30, "n'"}}, {&front, {L, 5, 20, "n''"}}};
const LabelInView NumbersOf1[] = {{&front, {P1, -7, -20, "1''"}}, {&plan, {P1, 5, -18, "1'"}}};
const LabelInView NumbersOf2[] = {{&front, {P2, 6, 3, "2''"}}, {&plan, {P2, -5, 5, "2'"}}};
const TableLabel NumbersOf34InFront[] = {{P3, -2, -22, "3''"}, {P4, -5, -23, "4''"}};
const TableLabel NumbersOf34InPlan[] = {{P3, -5, 5, "3'"}, {P4, -10, 5, "4'"}};
const TableLabel NameOfHInPlan[] = {{P1, 58, 30, "h'"}};
const TableLabel NameOfFInFront[] = {{P2, 40, -50, "f''"}};

// The triangle's projections A''B''C'' and A'B'C', filled.
void CornerTriangles() {
    Select(ThickPen(DarkBlue));
    Select(TriangleBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
}

void GivenMarks() {
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    for (int i : {A, B, C}) {
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
    }
}

void LabelsOfABCL() { LabelsInViews(NameHeight, Times, Italic, GivenNames); }

void Perpendiculars() { plan.Line(ThickPen(Red), L, NormalPlanEnd); }

void L1Labels() {
    front.Labels(NameHeight, Times, Italic, NameOfL1InFront);
    plan.Labels(NameHeight, Times, Italic, NameOfL1InPlan);
    front.Labels(IndexHeight, Times, Regular, IndexOfL1);
    plan.Labels(IndexHeight, Times, Regular, IndexOfL1);
}

// N's mark in red on both views.
void MarksOfN() {
    front.Dots(ThinPen(Red), ColorBrush(White), {N});
    plan.Dots(ThinPen(Red), ColorBrush(White), {N});
}

void SecondProblemGiven() {
    ClearScreen();
    plan.ProjectionAxis(AxisY, AxisRight);
    CornerTriangles();
    GivenMarks();
    SelectTextColour(BlackText);
    LabelsOfABCL();
    Text4_25Page3();
    Text4_25Page4();
}

void HorizontalOfABC() {
    Connect(front, plan, P1);
    plan.Line(ThickPen(Teal), C, P1);
    front.Line(ThickPen(Teal), front.Stored(C), Pt{Points[A].x - 10, Points[C].z});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    front.Labels(22, Times, Italic, {{Pt{Points[A].x - 1, Points[P1].z}, 0, -25, "h''"}});
    plan.Labels(LineNameHeight, Times, Italic, NameOfHInPlan);
    LabelsInViews(NumberHeight, Times, Regular, NumbersOf1);
}

void PerpendicularOnPlan() {
    const double h = SlopeH();
    const Pt foot = Meet(plan.Stored(L), -1 / h, plan.Stored(C), h);
    plan.RightAngleSign(CornersAlong(foot, {-1 / h, 1}, {h, 1}, 13), 2);
    Perpendiculars();
    plan.Labels(LineNameHeight, Times, Italic, NameOfNormalInPlan);
}

void PerpendicularOnPlanAlone() {
    ClearUpToPage(ClearedRight, 0);
    CornerTriangles();
    plan.ProjectionAxis(AxisY, AxisRight);
    Perpendiculars();
    GivenMarks();
    LabelsOfABCL();
    plan.Labels(LineNameHeight, Times, Italic, NameOfNormalInPlan);
}

void FrontalOfABC() {
    Connect(front, plan, P2, 1);
    plan.Line(ThickPen(Teal), plan.Stored(B), Pt{Points[A].x - 20, Points[P2].y});
    front.Line(ThickPen(Teal), B, P2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2});
    plan.Labels(21, Times, Italic, {{Pt{Points[A].x - 15, Points[P2].y}, 0, 5, "f'"}});
    front.Labels(NameHeight, Times, Italic, NameOfFInFront);
    LabelsInViews(NumberHeight, Times, Regular, NumbersOf2);
}

void PerpendicularOnFrontal() {
    const double f = SlopeF();
    const Pt foot = Meet(front.Stored(L), -1 / f, front.Stored(B), f);
    front.RightAngleSign(CornersAlong(foot, {-1 / f, 1}, {f, -1}, 13), 2);
    front.Line(ThickPen(Red), L, NormalFrontEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Labels(LineNameHeight, Times, Italic, NameOfNormalInFront);
}

void PerpendicularAlone() {
    ClearUpToPage(ClearedRight, 0);
    CornerTriangles();
    plan.ProjectionAxis(AxisY, AxisRight);
    Perpendiculars();
    front.Line(ThickPen(Red), L, NormalFrontEnd);
    GivenMarks();
    LabelsOfABCL();
    plan.Labels(LineNameHeight, Times, Italic, NameOfNormalInPlan);
    front.Labels(LineNameHeight, Times, Italic, NameOfNormalInFront);
}

void PointsThreeFourOnFrontal() {
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4});
    front.Labels(NumberHeight, Times, Regular, NumbersOf34InFront);
}

void PointsThreeFourOnPlan() {
    Connect(front, plan, P3, 1);
    Connect(front, plan, P4, 1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4});
    plan.Labels(NumberHeight, Times, Regular, NumbersOf34InPlan);
}

void MeetingPointNOnPlan() {
    plan.Line(ThickPen(DarkBlue), P4, P3);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4});
    plan.Dots(ThinPen(Red), ColorBrush(White), {N});
    plan.Labels(NameHeight, Times, Italic, NameOfNInPlan);
}

void MeetingPointNOnFrontal() {
    Connect(front, plan, N);
    MarksOfN();
    front.Labels(NameHeight, Times, Italic, NameOfNInFront);
}

void SegmentLN() {
    ClearUpToPage(AxisRight, 0);
    CornerTriangles();
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Line(ThickPen(Red), L, N);
    plan.Line(ThickPen(Red), L, N);
    GivenMarks();
    MarksOfN();
    LabelsOfABCL();
    plan.Labels(NameHeight, Times, Italic, NameOfNInPlan);
    front.Labels(NameHeight, Times, Italic, NameOfNInFront);
    LabelsInViews(LineNameHeight, Times, Italic, NamesOfNormalAtL);
}

void ImageOfLOnFrontal() {
    front.Line(ThickPen(Red), L1, N);
    Select(ThinPen(Black));
    front.Tick(T1, -8, 2, 8, -2);
    front.Tick(T2, -8, 2, 8, -2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    front.Dots(ThinPen(Red), ColorBrush(White), {N});
    front.Labels(NameHeight, Times, Italic, NameOfL1InFront);
    front.Labels(IndexHeight, Times, Regular, IndexOfL1);
}

void ImageOfLOnPlan() {
    Connect(front, plan, L1);
    plan.Line(ThickPen(Red), L1, N);
    Select(ThinPen(Black));
    for (int t : {T1, T2}) {
        const Pt tick = plan.Stored(t);
        plan.Line(ThinPen(Black), tick + Pt{-8, -2}, tick + Pt{8, 2});
        plan.Line(ThinPen(Black), tick + Pt{-3, -7}, tick + Pt{13, -3});
    }
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    plan.Dots(ThinPen(Red), ColorBrush(White), {N});
    plan.Labels(NameHeight, Times, Italic, NameOfL1InPlan);
    plan.Labels(IndexHeight, Times, Regular, IndexOfL1);
}

void FinishedDrawing() {
    ClearUpToPage(AxisRight, 0);
    plan.ProjectionAxis(AxisY, AxisRight);
    CornerTriangles();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    GivenMarks();
    LabelsOfABCL();
    L1Labels();
}

}  // namespace triangle_image

using namespace point_image;
using namespace triangle_image;

const StepRoutine Steps[] = {Given,
                             PerpendicularFromA,
                             SymmetricPointOnFrontal,
                             SymmetricPointOnPlan,
                             PointAndItsImage,
                             SecondProblemGiven,
                             HorizontalOfABC,
                             PerpendicularOnPlan,
                             PerpendicularOnPlanAlone,
                             FrontalOfABC,
                             PerpendicularOnFrontal,
                             PerpendicularAlone,
                             PointsThreeFourOnFrontal,
                             PointsThreeFourOnPlan,
                             MeetingPointNOnPlan,
                             MeetingPointNOnFrontal,
                             SegmentLN,
                             ImageOfLOnFrontal,
                             ImageOfLOnPlan,
                             FinishedDrawing};

}  // namespace

void Illustration4_25() { RunStep(Steps); }
