// Illustration 4.7: the true size of the angle between the traces f0'' and
// h0' of a plane.  The triangle ABC (A the vanishing point of the traces on
// the axis, B on the frontal trace, C on the horizontal one) has AB and AC
// in true length on the drawing; |BC| comes from the right-triangle method
// on B'C' with the height of B; the triangle is rebuilt from its three sides
// at the right and its angle at A is the angle sought.  Three planes in
// turn, ten steps each, then a frontally projecting plane.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <span>

namespace {

struct Offset {
    double dx, dy;
};
struct Stroke {
    double x1, y1, x2, y2;
};

// One of the three planes rebuilt as a triangle: its given data in design
// units (trace ends as offsets from the axis) and where its labels and
// marks stand.
struct PlaneSpec {
    double ax;                // A on the axis; below 0: where the line f h meets it
    double fx, fdy, hx, hdy;  // the free ends of f0'' and h0'
    double bx, cx;            // B and C
    double baseX, baseY;      // B* of the rebuilt triangle
    double arcR;
    Offset hName, hZero, hSigma;
    Offset aFirst, aFirstPx;  // "A" one step in, and its offset fixed on the screen
    Offset cLabel;
    Offset bPrime, cSecond;
    bool relabelA;
    Offset aThird;
    double sign4Dx, sign4Px, sign4Dy, z4Dx, z4Dy;
    Offset sign5, z5;
    Offset bcAtBase;
    Stroke t1, t2a, t2b, m1, m2a, m2b;
    Offset ca, ba, alpha;
};

// clang-format off
const PlaneSpec Planes[3] = {
    {100, 320, -120, 270, 200, 280, 220, 500, 200, 30,
     {15, 0}, {27, 10}, {38, -3},
     {-15, 5}, {0, 0}, {-65, 2},
     {-27, 3}, {-26, -23}, false, {0, 0},
     7, 0, -45, 23, -60, {47, 15}, {63, 0},
     {65, -25},
     {-8, -2, 8, 2}, {-8, 2, 8, -2}, {-6, 8, 10, 4}, {-8, -3, 8, 3}, {-8, 3, 8, -3}, {-4, 9, 12, 3},
     {40, 60}, {-100, 60}, {-10, 25}},
    {170, 320, -120, 90, 200, 280, 100, 500, 170, 22,
     {15, 0}, {27, 10}, {38, -3},
     {5, 5}, {0, 0}, {-72, -10},
     {-24, -23}, {-20, -23}, true, {5, 5},
     10, -3, -45, 23, -60, {37, 30}, {53, 15},
     {110, 5},
     {-8, -3, 8, 3}, {-8, 3, 8, -3}, {-2, 8, 14, 2}, {-8, -3, 8, 3}, {-8, 0, 8, 0}, {-11, 6, 5, 6},
     {92, 25}, {-100, 25}, {-5, 18}},
    {-1, 335, -120, 45, 170, 285, 80, 500, 170, 22,
     {-10, 15}, {2, 25}, {13, 12},
     {5, 5}, {-3, -2}, {-67, -12},
     {-24, -23}, {-20, -23}, true, {2, 3},
     7, 0, -35, 23, -50, {27, 30}, {43, 15},
     {110, 5},
     {-8, -3, 8, 3}, {-8, 3, 8, -3}, {2, 7, 18, 1}, {-10, -3, 6, 3}, {-8, 0, 8, 0}, {-11, 6, 5, 6},
     {90, 5}, {-102, 25}, {-3, 16}},
};
// clang-format on

// The projection axis; the frontally projecting plane: A on the axis, the
// front trace's far end above the axis and the plan trace's straight below A.
constexpr double AxisY = 250;
constexpr Pt3 ProjectingA = {160, AxisY, AxisY};
constexpr Pt3 ProjectingFrontTraceEnd = {310, AxisY, AxisY - 150};
constexpr Pt3 ProjectingPlanTraceEnd = {160, AxisY + 200, AxisY};
// The angle at A between the projecting plane's traces: its arc's radius and
// the upright slope of the plan trace.
constexpr double ProjectingArcRadius = 20, UprightSlope = 200;

// The drawing is in design units.  Each plane's points in space, a table of
// its own, (x, z) in the frontal and (x, y) in the horizontal projection: A
// on the axis, B on the front trace (B' on the axis), C on the plan trace
// (C'' on the axis), the traces' far ends and the far end of the right
// triangle's leg giving |BC| on the plan; and each plane's triangle ABC in
// true shape, a figure of its own.
const View d(DesignUnits);
namespace Construction {
enum : int { A, B, C, FrontTraceEnd, PlanTraceEnd, HeightLegEnd, PointCount };
}  // namespace Construction
namespace TrueShape {
enum : int { A, B, C, PointCount };
}  // namespace TrueShape
constexpr int PlaneCount = std::size(Planes);
PointTable<Construction::PointCount> PlanePoints[PlaneCount];
PointTable<TrueShape::PointCount> ShapePoints[PlaneCount];
PointTable<Construction::PointCount> ProjectingPoints;

// A plane's two projections and its triangle in true shape.
struct PlaneViews {
    View plan, front, shape;
};
PlaneViews ViewsOf(int n) {
    return {View(DesignUnits, PlanePoints[n], Projection::Plan), View(DesignUnits, PlanePoints[n], Projection::Front),
            View(DesignUnits, ShapePoints[n], Projection::Plan)};
}

// -------------------------------------------------------------- construction
// Each plane: A where the traces meet the axis (given, or where the line of
// the traces' ends meets it), B on the front trace and C on the plan trace
// at their given x, the height leg of B square to B'C' at B', and the
// triangle rebuilt from B* along the axis from |BC|, |BA| = |A''B''| and
// |CA| = |A'C'|.
void Construct() {
    using namespace Construction;
    for (int n = 0; n < PlaneCount; n++) {
        const PlaneSpec& plane = Planes[n];
        PointTable<PointCount>& P = PlanePoints[n];
        const auto [plan, front, shape] = ViewsOf(n);
        P[FrontTraceEnd] = {plane.fx, AxisY, AxisY + plane.fdy};
        P[PlanTraceEnd] = {plane.hx, AxisY + plane.hdy, AxisY};
        if (plane.ax < 0) {
            const Pt f = front.Stored(FrontTraceEnd), h = plan.Stored(PlanTraceEnd);
            P[A] = FromProjection(PointAtY(f, Slope(h, f), AxisY), Projection::Plan, AxisY);
        } else {
            P[A] = {plane.ax, AxisY, AxisY};
        }
        front.Set(B, PointAtX(front.Stored(A), front.Slope(A, FrontTraceEnd), plane.bx));
        P[B].y = AxisY;
        plan.Set(C, PointAtX(plan.Stored(A), plan.Slope(A, PlanTraceEnd), plane.cx));
        P[C].z = AxisY;
        plan.Set(HeightLegEnd, plan.Stored(B) + SlopeVector(-1 / plan.Slope(B, C), AxisY - P[B].z));

        const double trueLengthAB = Distance(front.Stored(A), front.Stored(B));
        const double trueLengthAC = Distance(plan.Stored(A), plan.Stored(C));
        shape.Set(TrueShape::B, plane.baseX, plane.baseY);
        shape.Set(TrueShape::C, plane.baseX + Distance(plan, C, HeightLegEnd), plane.baseY);
        shape.Set(
            TrueShape::A,
            CircleMeetsCircle(shape.Stored(TrueShape::B), trueLengthAB, shape.Stored(TrueShape::C), trueLengthAC).b);
    }
    ProjectingPoints[A] = ProjectingA;
    ProjectingPoints[FrontTraceEnd] = ProjectingFrontTraceEnd;
    ProjectingPoints[PlanTraceEnd] = ProjectingPlanTraceEnd;
}

// ------------------------------------------------------------------- steps

// The Greek names (the plane's S, the angle's alpha) in the Symbol face.
void Sigma(std::initializer_list<FreeLabel> labels) { d.Labels(24, Symbol, Regular, labels); }

// Point names in black italic.
void PointLabels(std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, labels);
}
void PointLabels(const View& view, std::span<const TableLabel> labels) {
    SelectTextColour(BlackText);
    view.Labels(22, Times, Italic, labels);
}
void PointLabels(const View& view, std::initializer_list<TableLabel> labels) {
    PointLabels(view, std::span<const TableLabel>(labels.begin(), labels.size()));
}

// The names every plane sets alike: B on the front beside its given C, and
// the true shape's corners.
const TableLabel BOnFront[] = {{Construction::B, -65, -17, "B = B''"}};
const TableLabel ShapeCornerNames[] = {{TrueShape::A, -2, -24, "A"},
                                       {TrueShape::B, -18, -10, "B"},
                                       {TrueShape::C, 8, -10, "C"}};

// The drawing's right edge, where the axis ends, and the foot of the
// rebuilt triangle's corner of the page: a new plane wipes both.
constexpr double DrawingRight = 400, TriangleCornerBottom = 220;

void WipeDrawing() {
    WhiteToBottomEdge(0, 0, DrawingRight);
    WhiteToRightEdge(DrawingRight, 0, TriangleCornerBottom);
}

// The trace names f0''(S) and h0'(S) at the ends of a plane's traces.
void NamesOfTraces(const View& plan, const View& front, const Offset& hName, const Offset& hZero,
                   const Offset& hSigma) {
    const Pt FrontTraceEnd = front.Stored(Construction::FrontTraceEnd),
             PlanTraceEnd = plan.Stored(Construction::PlanTraceEnd);
    PointLabels({{FrontTraceEnd, 20, -25, "f''"}, {PlanTraceEnd, hName.dx, hName.dy, "h'"}});
    d.Labels(15, Times, Regular, {{FrontTraceEnd, 28, -13, "0"}, {PlanTraceEnd, hZero.dx, hZero.dy, "0"}});
    Sigma({{FrontTraceEnd, 45, -28, "(S)"}, {PlanTraceEnd, hSigma.dx, hSigma.dy, "(S)"}});
}

void TickAt(Pt p, const Stroke& s) { d.Tick(p, s.x1, s.y1, s.x2, s.y2); }

// The triangle's sign of the height difference with its left base corner at
// the point sign moved signPx across, fixed on the screen, its z at zAt.
void DeltaZ(Pt sign, double signPx, Pt zAt) {
    Select(ThinPen(Black));
    MovedOnScreen(d, {signPx, 0}).TriangleSign(sign, 10);
    PointLabels({{zAt, 0, 0, "z"}});
}

void ProjectionsFilled(const View& plan, const View& front) {
    Select(ThickPen(DarkBlue));
    Select(CreamBrush);
    front.Polygon({Construction::A, Construction::B, Construction::C});
    plan.Polygon({Construction::A, Construction::C, Construction::B});
}

// The steps of plane n, the k-th each press: the traces; B and C; their
// other projections; the filled projections of ABC; the height of B; its
// leg on the plan; |BC|; the triangle's base; the triangle from its sides;
// the angle at A.
constexpr int StepsPerPlane = 10;
void PlaneStep(int n, int k) {
    const PlaneSpec* const Plane = &Planes[n];
    const auto [plan, front, shape] = ViewsOf(n);
    using namespace Construction;
    const PointTable<PointCount>& P = PlanePoints[n];
    switch (k) {
    case 0:
        if (n > 0) WipeDrawing();
        d.ProjectionAxis(AxisY, DrawingRight);
        Select(ThickPen(DarkBlue));
        if (Plane->ax < 0) {
            d.Line(front.Stored(FrontTraceEnd), plan.Stored(PlanTraceEnd));
        } else {
            front.Line(ThickPen(DarkBlue), A, FrontTraceEnd);
            plan.Line(ThickPen(DarkBlue), A, PlanTraceEnd);
        }
        NamesOfTraces(plan, front, Plane->hName, Plane->hZero, Plane->hSigma);
        if (n == 0) Text4_7Page1(0);
        break;
    case 1:
        front.Dot(B, Red);
        plan.Dots({C, A});
        // The "A" of the third plane stands an offset fixed on the screen off its
        // place.
        SelectTextColour(BlackText);
        MovedOnScreen(d, {Plane->aFirstPx.dx, Plane->aFirstPx.dy})
            .Labels(22, Times, Italic, {{plan.Stored(A), Plane->aFirst.dx, Plane->aFirst.dy, "A"}});
        PointLabels(front, BOnFront);
        plan.Labels(22, Times, Italic, {{C, Plane->cLabel.dx, Plane->cLabel.dy, "C = C'"}});
        if (n == 0) Text4_7Page2(0);
        break;
    case 2:
        Select(ThinPen(DarkGreen));
        TwoViewLink(ThinPen(DarkGreen), front, plan, B);
        TwoViewLink(ThinPen(DarkGreen), plan, front, C);
        plan.Dot(B, Red);
        front.Dots({C});
        PointLabels(plan, {{B, Plane->bPrime.dx, Plane->bPrime.dy, "B'"}});
        PointLabels(front, {{C, Plane->cSecond.dx, Plane->cSecond.dy, "C''"}});
        break;
    case 3:
        ProjectionsFilled(plan, front);
        if (!Plane->relabelA) TwoViewLink(ThinPen(DarkGreen), plan, front, C);
        plan.Dot(B, Red);
        front.Dots({C, B});
        plan.Dots({C, A});
        if (Plane->relabelA) {
            PointLabels(plan, {{A, Plane->aThird.dx, Plane->aThird.dy, "A"}});
        } else {
            PointLabels(plan, {{B, Plane->bPrime.dx, Plane->bPrime.dy, "B'"}});
            PointLabels(front, {{C, Plane->cSecond.dx, Plane->cSecond.dy, "C''"}});
        }
        break;
    case 4:
        TwoViewLink(ThickPen(Magenta), front, plan, B);
        // The sign of the second plane stands an offset fixed on the screen to
        // the left.
        DeltaZ({P[B].x + Plane->sign4Dx, AxisY + Plane->sign4Dy}, Plane->sign4Px,
               {P[B].x + Plane->z4Dx, AxisY + Plane->z4Dy});
        break;
    case 5: {
        const Pt bPlan = plan.Stored(B);
        const double slopeBC = plan.Slope(B, C);
        plan.Line(ThickPen(Magenta), B, HeightLegEnd);
        Select(ThinPen(Black));
        Select(ColorBrush(Black));
        DeltaZ(bPlan + Pt{Plane->sign5.dx, Plane->sign5.dy}, 0, bPlan + Pt{Plane->z5.dx, Plane->z5.dy});
        d.RightAngleSign(SignAlongSlopes{bPlan, -1 / slopeBC, slopeBC, 1, -1, 13}, 2);
        break;
    }
    case 6:
        plan.Line(ThickPen(Red), C, HeightLegEnd);
        PointLabels({{Midpoint(plan.Stored(C), plan.Stored(HeightLegEnd)), 10, 0, "|BC|"}});
        break;
    case 7:
        shape.Line(ThickPen(Red), TrueShape::B, TrueShape::C);
        PointLabels(shape, {{TrueShape::B, Plane->bcAtBase.dx, Plane->bcAtBase.dy, "|BC|"}});
        break;
    case 8: {
        // The equal-length ticks on the rebuilt sides and on AB'' and AC'.
        const Pt tickTrueBA = PointAt(shape.Stored(TrueShape::B), shape.Stored(TrueShape::A), 0.4);
        const Pt tickTrueCA = {0.6 * shape.Stored(TrueShape::C).x + 0.4 * shape.Stored(TrueShape::A).x, tickTrueBA.y};
        const Pt tickAB = Midpoint(front.Stored(A), front.Stored(B)), tickAC = Midpoint(plan.Stored(A), plan.Stored(C));
        Select(ThickPen(Red));
        Select(CreamBrush);
        shape.Polygon({TrueShape::B, TrueShape::C, TrueShape::A});
        Select(ThickPen(DarkBlue));
        shape.Line(TrueShape::B, TrueShape::A);
        shape.Line(TrueShape::C, TrueShape::A);
        Select(ThinPen(DarkBlue));
        TickAt(tickTrueBA, Plane->t1);
        TickAt(tickAB, Plane->m1);
        TickAt(tickTrueCA, Plane->t2a);
        TickAt(tickTrueCA, Plane->t2b);
        TickAt(tickAC, Plane->m2a);
        TickAt(tickAC, Plane->m2b);
        PointLabels(shape, {{TrueShape::A, Plane->ca.dx, Plane->ca.dy, "|CA|"},
                            {TrueShape::A, Plane->ba.dx, Plane->ba.dy, "|BA|"}});
        if (n == 0) PointLabels(shape, {{TrueShape::B, Plane->bcAtBase.dx, Plane->bcAtBase.dy, "|BC|"}});
        break;
    }
    case 9: {
        using TrueShape::A, TrueShape::B, TrueShape::C;
        if (n == 0) shape.Dots(ThinPen(Red), ColorBrush(Red), {A, B, C});
        Select(ThinPen(Black));
        d.Arc(shape.Stored(A), Plane->arcR, shape.Slope(A, B), shape.Slope(A, C), SecondToFirst);
        if (n == 0) PointLabels(shape, ShapeCornerNames);
        Sigma({{shape.Stored(A), Plane->alpha.dx, Plane->alpha.dy, "a"}});
        break;
    }
    default: break;
    }
}

// The frontally projecting plane after the three: its traces, the angle
// between them at A, their names set as the third plane's.
void ProjectingPlane() {
    using namespace Construction;
    const View plan(DesignUnits, ProjectingPoints, Projection::Plan),
        front(DesignUnits, ProjectingPoints, Projection::Front);
    WipeDrawing();
    d.ProjectionAxis(AxisY, DrawingRight);
    d.Path(ThickPen(DarkBlue), {front.Stored(FrontTraceEnd), plan.Stored(A), plan.Stored(PlanTraceEnd)});
    Select(ThinPen(Black));
    d.Arc(plan.Stored(A), ProjectingArcRadius, UprightSlope, front.Slope(A, FrontTraceEnd), FirstToFirst);
    const PlaneSpec& third = Planes[PlaneCount - 1];
    NamesOfTraces(plan, front, third.hName, third.hZero, third.hSigma);
}

const TextLine Page1Lines[] = {
    {527, 280, "Определить  величину  угла"},
    {457, 303, "между  следами  плоскости."},
};
const TextLine Page2Lines[] = {
    {541, 330, "Рассмотрим  треугольник"},
    {457, 353, "ABC:  A – точка  схода  следов,  B –"},
    {457, 376, "точка  фронтального,  C – точка  гори-"},
    {457, 399, "зонтального  следа.  AB  и  AC  видны"},
    {457, 422, "без  искажения,  |BC|  находим  спо-"},
    {457, 445, "собом  прямоугольного  треугольника."},
    {480, 468, "Построив  натуральный  вид  тре-"},
    {457, 491, "угольника  по  трём  сторонам,  полу-"},
    {457, 514, "чим  искомый  угол  при  вершине  A."},
};
const TextLine Page3Lines[] = {{450, 150, "Угол  между  следами  проецирующей"}};

// The statement and the solution open with their headings in blue, the
// text in black; when the last example is shown both are printed again in
// faded colours.  The body height is the one later labels read.
const TextLine Page1Heading[] = {{452, 278, "Задача:"}};
const TextLine Page2Heading[] = {{452, 328, "Решение:"}};
constexpr COLORREF FadedHeading = 16760510, FadedText = 12500670;
const PageBlock Page1Text[] = {{HeightAbove165(21, 20), BlackText, Page1Lines}};
const PageBlock Page1FadedText[] = {{HeightAbove165(21, 20), FadedText, Page1Lines}};
const PageBlock Page2Text[] = {{HeightAbove165(21, 20), BlackText, Page2Lines}};
const PageBlock Page2FadedText[] = {{HeightAbove165(21, 20), FadedText, Page2Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Text,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.7", Page1);
const PageDescription Page1Faded = {.height = FixedHeight(23),
                                    .colour = FadedHeading,
                                    .lines = Page1Heading,
                                    .blocks = Page1FadedText,
                                    .colourAfter = BlackText};
MORLIN_PAGE("4.7", Page1Faded);
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .blocks = Page2Text,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.7", Page2);
const PageDescription Page2Faded = {.height = FixedHeight(23),
                                    .colour = FadedHeading,
                                    .lines = Page2Heading,
                                    .blocks = Page2FadedText,
                                    .colourAfter = BlackText};
MORLIN_PAGE("4.7", Page2Faded);

// The angles of the last line follow its words; each degree ring (magenta,
// of radius 3, its centre on row 178) stands a unit after its number's ink,
// "или 0" five units after the first ring and the full stop a unit after
// the second.
constexpr double AngleGap = 10, AfterRingGap = 5;
constexpr SetRun Ring = RingAfterInk(RingFill::Open, 1, 5);
// clang-format off
const SetLine Page3SetLines[] = {
    {450, 173, PaleMintText, {{RunFont::Body, 0, "плоскости  всегда"}, {RunFont::Body, AngleGap, "90"}, Ring,
                          {RunFont::Body, AfterRingGap, "или 0"}, Ring, {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page3 = {.height = HeightAbove165(21, 20),
                               .colour = PaleMintText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .runStyle = {.ring = 3, .rulePen = ThinPen(Magenta)},
                               .setLines = Page3SetLines};
MORLIN_PAGE("4.7", Page3);

}  // namespace

void Text4_7Page1(int faded) {
    if (PrintPage(faded ? Page1Faded : Page1)) TextFontHeight = static_cast<short>(HeightAbove165(21, 20).Height());
}
void Text4_7Page2(int faded) {
    if (PrintPage(faded ? Page2Faded : Page2)) TextFontHeight = static_cast<short>(HeightAbove165(21, 20).Height());
}

void Text4_7Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("   4.7  Угол  между  следами  плоскости");
    Construct();
    PlaneStep(0, 0);
}

// Step k of plane n at the press StepsPerPlane n + k of the planes' steps (the
// first step of plane 0 is Given's).
void NextPlaneStep() {
    const int press = StepRepeat() + 1;
    PlaneStep(press / StepsPerPlane, press % StepsPerPlane);
}

void ProjectingPlaneStep() {
    ProjectingPlane();
    Text4_7Page1(1);
    Text4_7Page2(1);
    Text4_7Page3();
}

// Given draws the first press of the first plane; NextPlaneStep every
// further press of the planes, then the projecting plane.
constexpr StepRoutine Opening[] = {Given};
constexpr StepRoutine EachPress[] = {NextPlaneStep};
constexpr StepRoutine Closing[] = {ProjectingPlaneStep};
constexpr auto Steps = StepsWithRepeatedGroup<PlaneCount * StepsPerPlane - 1>(Opening, EachPress, Closing);

}  // namespace

void Illustration4_7() { RunStep(Steps); }
