// Illustration 4.15: the centre of gravity N of a triangle ABC (where two
// medians meet; the projections of a median are medians of the
// projections) and the line n through N perpendicular to the triangle's
// plane, built with a horizontal h and a frontal f through N; the part of n
// behind the triangle is drawn dashed in each view.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

// The construction's points in design units: x with y for the frontal and
// the horizontal projection; the vertices, the midpoints 1 and 2 of AB and
// BC, the centre of gravity N, the points 3 and 4 where h and f through N
// cross BC (3a and 4a: AB), the ends of h and f, and the ends of the normal
// n in each view (left and right).
namespace Gravity {
enum : int {
    A,
    B,
    C,
    P1,
    P2,
    N,
    P3a,
    P3,
    P4a,
    P4,
    HStart,
    HEnd,
    FStart,
    FEnd,
    NormalPlanLeft,
    NormalPlanRight,
    NormalFrontLeft,
    NormalFrontRight
};
CheckedArray<double, 200> X, FrontY, PlanY;
}  // namespace Gravity
const Drawing front(DesignUnits, Gravity::X, Gravity::FrontY), plan(DesignUnits, Gravity::X, Gravity::PlanY);
// The axis's design y; the slopes of AB and BC in both views, of h' and of
// f''.
constexpr double AxisY = 280;
double SlopeABFront, SlopeABPlan, SlopeBCFront, SlopeBCPlan, SlopeH, SlopeF;

void Base() {
    using namespace Gravity;
    front.ProjectionAxis(AxisY, 400);
    Select(ThickPen(DarkBlue));
    Select(BoxFrontBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
}

void VertexDots() {
    using namespace Gravity;
    for (const int v : {A, B, C}) Dots(ThinPen(DarkBlue), NoBrush, {plan.At(v), front.At(v)});
}

void VertexLabels() {
    using namespace Gravity;
    SelectTextColour(BlackText);
    Labels(22, Italic,
           {LabelNear(plan.At(A), -16, -20, "A'"), LabelNear(plan.At(B), 6, -6, "B'"),
            LabelNear(plan.At(C), 8, -13, "C'"), LabelNear(front.At(A), -27, -6, "A''"),
            LabelNear(front.At(B), -17, -20, "B''"), LabelNear(front.At(C), 8, -10, "C''")});
}

void ClearAndBase() {
    WhiteToBottomEdge(0, 0, 400);
    Base();
    Select(ColorBrush(White));
}

void MidpointDots() {
    using namespace Gravity;
    Dots(ThinPen(DarkBlue), NoBrush, {front.At(P1), front.At(P2), plan.At(P1), plan.At(plan.Stored(P2) + Pt{1, 1})});
}

const TextLine Page1Lines[] = {
    {516, 30, "Через  центр  тяжести  треуголь-"},
    {440, 53, "ника  ABC  провести  прямую,  перпен-"},
    {440, 76, "дикулярную  плоскости  треугольника."},
};
const TextLine Page2Lines[] = {
    {460, 110, "Центр  тяжести  треугольника  лежит"},
    {440, 130, "на  пересечении  его  медиан."},
    {460, 150, "Проекции  медианы  являются  меди-"},
    {440, 170, "анами  проекций  треугольника,  так"},
    {440, 190, "как  при  проецировании  середина"},
    {440, 210, "стороны  переходит  в  середину  её"},
    {440, 230, "проекции."},
    {460, 250, "Фронталь  и  горизонталь,  прове-"},
    {440, 270, "дённые  через  центр  тяжести,  задают"},
    {440, 290, "направления  проекций  перпендику-"},
    {440, 310, "ляра."},
    {460, 330, "Видимость  перпендикуляра  опреде-"},
    {440, 350, "ляем  по  точкам  его  пересечения  со"},
    {440, 370, "сторонами  треугольника."},
};

// The statement opens with its heading in blue, the text in black; the
// solution stands below a rule.  The body height is the one later labels
// read.
const TextLine Page1Heading[] = {{440, 28, "Задача:"}};
const PageBlock Page1Text[] = {{TwoLevelHeight(21, 20), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page1Heading, .runs = Page1Text};
MORLIN_PAGE("4.15", Page1);
const PageDescription Page2 = {.height = TwoLevelHeight(21, 20),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .rule = {440, 100, ThinPen(DarkBlue)}};
MORLIN_PAGE("4.15", Page2);

}  // namespace

void Text4_15Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(TwoLevelHeight(21, 20).Height());
}

void Text4_15Page2() { PrintPage(Page2); }

namespace {

void Given() {
    using namespace Gravity;
    SetCaption("   4.15  Центр  тяжести");
    X[A] = 60, FrontY[A] = 145, PlanY[A] = 330;
    X[B] = 190, FrontY[B] = 35, PlanY[B] = 540;
    X[C] = 345, FrontY[C] = 230, PlanY[C] = 355;
    Base();
    VertexDots();
    VertexLabels();
    Text4_15Page1();
}

void MidpointsOnFrontal() {
    using namespace Gravity;
    for (const Drawing* view : {&front, &plan}) {
        SetMidpoint(*view, P1, A, B);
        SetMidpoint(*view, P2, B, C);
    }
    front.Dots(ThinPen(DarkBlue), NoBrush, {P1, P2});
    Select(ThinPen(Black));
    for (const int end : {B, A}) Tick(front.At(Midpoint(front.Stored(P1), front.Stored(end))), -8, -3, 8, 3);
    for (const int end : {B, C}) {
        const Pt t = front.At(Midpoint(front.Stored(P2), front.Stored(end)));
        Tick(t, -10, 0, 6, -6);
        Tick(t, -5, 6, 11, 0);
    }
    Labels(16, Regular, {LabelNear(front.At(P1), -15, -17, "1''"), LabelNear(front.At(P2), 10, -12, "2''")});
    Text4_15Page2();
}

void MidpointsOnPlan() {
    using namespace Gravity;
    Select(LinkPen);
    Line(front.At(P1), plan.At(P1));
    Line(front.At(P2), plan.At(P2));
    Select(BoxFrontBrush);
    MidpointDots();
    Labels(16, Regular, {LabelNear(plan.At(P1), -20, -5, "1'"), LabelNear(plan.At(P2), 10, -5, "2'")});
}

void Medians() {
    using namespace Gravity;
    Select(ThickPen(Magenta));
    front.Line(C, P1);
    plan.Line(C, P1);
    front.Line(A, P2);
    plan.Line(A, P2);
    Select(BoxFrontBrush);
    MidpointDots();
    VertexDots();
}

void CentreOfGravityN() {
    using namespace Gravity;
    front.Meet(N, A, front.Slope(A, P2), C, front.Slope(C, P1));
    PlanY[N] = Meet(plan.Stored(A), plan.Slope(A, P2), plan.Stored(C), plan.Slope(C, P1)).y;
    Select(LinkPen);
    Line(front.At(N), plan.At(N));
    Select(BoxFrontBrush);
    Dots(ThinPen(DarkBlue), NoBrush, {plan.At(N), front.At(N)});
    Labels(19, Italic, {LabelNear(front.At(N), -5, -22, "N''"), LabelNear(plan.At(N), -10, 5, "N'")});
}

void CentreOfGravityAlone() {
    using namespace Gravity;
    ClearAndBase();
    Dots(ThinPen(DarkBlue), NoBrush, {front.At(N), plan.At(N)});
    VertexDots();
    VertexLabels();
    Labels(19, Italic, {LabelNear(front.At(N), 7, -20, "N''"), LabelNear(plan.At(N), -5, 8, "N'")});
}

void HorizontalOnFrontal() {
    using namespace Gravity;
    SlopeABFront = front.Slope(B, A);
    SlopeABPlan = plan.Slope(B, A);
    SlopeBCFront = front.Slope(C, B);
    SlopeBCPlan = plan.Slope(C, B);
    X[P3a] = X[B] + (FrontY[N] - FrontY[B]) / SlopeABFront, FrontY[P3a] = FrontY[N];
    X[P3] = X[B] + (FrontY[N] - FrontY[B]) / SlopeBCFront, FrontY[P3] = FrontY[N];
    X[HStart] = X[P3a] - 50, X[HEnd] = X[P3] + 90;
    FrontY[HStart] = FrontY[HEnd] = FrontY[N];
    Select(ThickPen(Olive));
    front.Line(HStart, HEnd);
    front.Dots(ThinPen(DarkBlue), NoBrush, {P3a, P3, N});
    Labels(22, Italic, {LabelNear(front.At(HEnd), -10, -22, "h''")});
}

void HorizontalOnPlan() {
    using namespace Gravity;
    PlanY[P3a] = PlanY[B] + (X[P3a] - X[B]) * SlopeABPlan;
    PlanY[P3] = PlanY[B] + (X[P3] - X[B]) * SlopeBCPlan;
    SlopeH = plan.Slope(P3a, P3);
    for (const int end : {HStart, HEnd}) PlanY[end] = PlanY[N] + (X[end] - X[N]) * SlopeH;
    Select(LinkPen);
    Line(front.At(P3a), plan.At(P3a));
    Line(front.At(P3), plan.At(P3));
    Select(ThickPen(Olive));
    plan.Line(HStart, HEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {plan.At(P3a), plan.At(P3), front.At(P3a), front.At(P3), front.At(N), plan.At(N)});
    Labels(16, Regular, {LabelNear(front.At(P3), 3, -20, "3''"), LabelNear(plan.At(P3), 1, 5, "3'")});
    Labels(22, Italic, {LabelNear(plan.At(HEnd), -10, -25, "h'")});
}

void NormalOnPlan() {
    using namespace Gravity;
    const Crossings ends = PointsAlong(plan.Stored(N), -1 / SlopeH, 130);
    plan.Set(NormalPlanLeft, ends.a);
    plan.Set(NormalPlanRight, ends.b);
    RightAngleSign(CornersOfSlopeVectors(plan.At(N), {-1 / SlopeH, 1}, {SlopeH, -1}, 13), plan.Length(2));
    Select(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    plan.Line(NormalPlanLeft, NormalPlanRight);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {N});
    Labels(22, Italic, {LabelNear(plan.At(NormalPlanLeft), -10, -30, "n'")});
}

void FrontalOnPlan() {
    using namespace Gravity;
    X[P4a] = X[B] + (PlanY[N] - PlanY[B]) / SlopeABPlan, PlanY[P4a] = PlanY[N];
    X[P4] = X[B] + (PlanY[N] - PlanY[B]) / SlopeBCPlan, PlanY[P4] = PlanY[N];
    FrontY[P4a] = FrontY[B] + (X[P4a] - X[B]) * SlopeABFront;
    FrontY[P4] = FrontY[B] + (X[P4] - X[B]) * SlopeBCFront;
    X[FStart] = X[P4a] - 50, X[FEnd] = X[P4] + 90;
    PlanY[FStart] = PlanY[FEnd] = PlanY[N];
    Select(ThickPen(Teal));
    plan.Line(FStart, FEnd);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {P4, N});
    Labels(16, Regular, {LabelNear(plan.At(P4), 1, 5, "4'")});
    Labels(21, Italic, {LabelNear(plan.At(FEnd), -12, 4, "f'")});
}

void FrontalOnFrontal() {
    using namespace Gravity;
    SlopeF = front.Slope(P4a, P4);
    for (const int end : {FStart, FEnd}) FrontY[end] = FrontY[N] + (X[end] - X[N]) * SlopeF;
    Select(LinkPen);
    Line(plan.At(P4), front.At(P4));
    Select(ThickPen(Teal));
    front.Line(FStart, FEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {front.At(P4), plan.At(P4), front.At(N)});
    Labels(16, Regular, {LabelNear(front.At(P4), 3, -20, "4''")});
    Labels(21, Italic, {LabelNear(front.At(FEnd), -15, -30, "f''")});
}

void NormalOnFrontal() {
    using namespace Gravity;
    const Crossings ends = PointsAlong(front.Stored(N), -1 / SlopeF, 130);
    front.Set(NormalFrontLeft, ends.a);
    front.Set(NormalFrontRight, ends.b);
    RightAngleSign(CornersOfSlopeVectors(front.At(N), {-1 / SlopeF, -1}, {SlopeF, 1}, 13), front.Length(2));
    Select(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    front.Line(NormalFrontLeft, NormalFrontRight);
    front.Dots(ThinPen(DarkBlue), NoBrush, {N});
    Labels(22, Italic, {LabelNear(front.At(NormalFrontRight), 0, 10, "n''")});
}

void NormalThroughN() {
    using namespace Gravity;
    ClearAndBase();
    Select(ThickPen(DarkBlue));
    plan.Line(NormalPlanLeft, NormalPlanRight);
    front.Line(NormalFrontLeft, NormalFrontRight);
    Dots(ThinPen(DarkBlue), NoBrush, {front.At(N), plan.At(N)});
    VertexDots();
    VertexLabels();
    Labels(22, Italic,
           {LabelNear(plan.At(NormalPlanLeft), -10, -30, "n'"), LabelNear(front.At(NormalFrontRight), 0, 10, "n''")});
    Labels(21, Italic, {LabelNear(front.At(N), 8, -19, "N''"), LabelNear(plan.At(N), 10, -7, "N'")});
}

void HiddenPartOnFrontal() {
    using namespace Gravity;
    const Pt foot = Meet(front.Stored(N), -1 / SlopeF, front.Stored(B), SlopeBCFront);
    Select(ThickPen(White));
    front.Line(NormalFrontLeft, NormalFrontRight);
    Select(ThickPen(DarkBlue));
    front.Line(NormalFrontLeft, N);
    front.Line(foot, front.Stored(NormalFrontRight));
    Select(DashedPen(Blue));
    front.Line(foot, front.Stored(N));
    front.Dots(ThinPen(DarkBlue), NoBrush, {N});
}

void HiddenPartOnPlan() {
    using namespace Gravity;
    const Pt foot = Meet(plan.Stored(N), -1 / SlopeH, plan.Stored(A), SlopeABPlan);
    Select(ThickPen(White));
    plan.Line(NormalPlanLeft, NormalPlanRight);
    Select(ThickPen(DarkBlue));
    plan.Line(NormalPlanRight, N);
    plan.Line(plan.Stored(NormalPlanLeft), foot);
    Select(DashedPen(Blue));
    plan.Line(foot, plan.Stored(N));
    plan.Dots(ThinPen(DarkBlue), NoBrush, {N});
}

// clang-format off
const StepRoutine Steps[] = {Given, MidpointsOnFrontal, MidpointsOnPlan, Medians, CentreOfGravityN, CentreOfGravityAlone, HorizontalOnFrontal, HorizontalOnPlan, NormalOnPlan, FrontalOnPlan, FrontalOnFrontal,
                              NormalOnFrontal, NormalThroughN, HiddenPartOnFrontal, HiddenPartOnPlan};
// clang-format on

}  // namespace

void Illustration4_15() { RunStep(Steps); }
