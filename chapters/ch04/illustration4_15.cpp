// Illustration 4.15: the centre of gravity N of a triangle ABC (where two
// medians meet; the projections of a median are medians of the
// projections) and the line n through N perpendicular to the triangle's
// plane, built with a horizontal h and a frontal f through N; the part of n
// behind the triangle is drawn dashed in each view.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in design units: points in space, (x, z) in the
// frontal and (x, y) in the horizontal projection; the vertices, the midpoints
// 1 and 2 of AB and BC, the centre of gravity N, the points 3 and 4 where h and
// f through N cross BC (3a and 4a: AB), the ends of h and f, the ends of
// the normal n in each view (left and right), and where n passes behind the
// triangle in each view (n' under AB, n'' under BC).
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
    NormalFrontRight,
    NormalPlanHidden,
    NormalFrontHidden,
    PointCount
};
PointTable<PointCount> P;
}  // namespace Gravity
const View front(DesignUnits, Gravity::P, Projection::Front), plan(DesignUnits, Gravity::P, Projection::Plan);
// ------------------------------------------------------------------ givens
// The axis's design y; the triangle's vertices; h and f run these lengths
// before their point on AB and past their point on BC; the normal n runs
// this far each side of N.
constexpr double AxisY = 280;
constexpr Pt3 GivenA = {60, 330, 145}, GivenB = {190, 540, 35}, GivenC = {345, 355, 230};
constexpr double LineBeforeAB = 50, LinePastBC = 90, NormalHalfLength = 130;
// The figure sets the dot of 2' a unit right of and below its point.
constexpr Pt DotShiftOf2 = {1, 1};
// The pens by role: the triangle and the normal n; the medians; the
// horizontal h; the frontal f; the hidden part of n; the dots; a thick
// white pen that paints out a line drawn before.
constexpr Pen TrianglePen = ThickPen(DarkBlue), NormalPen = ThickPen(DarkBlue), MedianPen = ThickPen(Magenta);
constexpr Pen HorizontalPen = ThickPen(Olive), FrontalPen = ThickPen(Teal), HiddenPartPen = DashedPen(Blue);
constexpr Pen PointPen = ThinPen(DarkBlue), PaintOutPen = ThickPen(White);

// The slopes of AB and BC in both views, of h' and of f''.
double SlopeABFront() { return front.Slope(Gravity::B, Gravity::A); }
double SlopeABPlan() { return plan.Slope(Gravity::B, Gravity::A); }
double SlopeBCFront() { return front.Slope(Gravity::C, Gravity::B); }
double SlopeBCPlan() { return plan.Slope(Gravity::C, Gravity::B); }
double SlopeH() { return plan.Slope(Gravity::P3a, Gravity::P3); }
double SlopeF() { return front.Slope(Gravity::P4a, Gravity::P4); }

// -------------------------------------------------------------- construction
// The medians from C and A (to the midpoints 1 of AB and 2 of BC) meet at
// the centre of gravity N; the horizontal h through N (3a on AB, 3 on BC at
// N's height) and the frontal f through N (4a, 4 at N's depth) span the
// triangle's plane; the normal n through N is square to h' and to f'',
// and passes behind the triangle where it crosses BC in the front, AB in
// the plan.
void Construct() {
    using namespace Gravity;
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    for (const Drawing* view : {&front, &plan}) {
        view->Midpoint(P1, A, B);
        view->Midpoint(P2, B, C);
    }
    front.Meet(N, A, front.Slope(A, P2), C, front.Slope(C, P1));
    P[N].y = Meet(plan.Stored(A), plan.Slope(A, P2), plan.Stored(C), plan.Slope(C, P1)).y;
    front.Set(P3a, PointAtY(front.Stored(B), SlopeABFront(), P[N].z));
    front.Set(P3, PointAtY(front.Stored(B), SlopeBCFront(), P[N].z));
    P[HStart].x = P[P3a].x - LineBeforeAB, P[HEnd].x = P[P3].x + LinePastBC;
    P[HStart].z = P[HEnd].z = P[N].z;
    plan.PointAtX(P3a, B, SlopeABPlan(), P[P3a].x);
    plan.PointAtX(P3, B, SlopeBCPlan(), P[P3].x);
    const double h = SlopeH();
    for (const int end : {HStart, HEnd}) plan.PointAtX(end, N, h, P[end].x);
    const Crossings planEnds = PointsAlong(plan.Stored(N), -1 / h, NormalHalfLength);
    plan.Set(NormalPlanLeft, planEnds.a);
    plan.Set(NormalPlanRight, planEnds.b);
    plan.Set(P4a, PointAtY(plan.Stored(B), SlopeABPlan(), P[N].y));
    plan.Set(P4, PointAtY(plan.Stored(B), SlopeBCPlan(), P[N].y));
    front.PointAtX(P4a, B, SlopeABFront(), P[P4a].x);
    front.PointAtX(P4, B, SlopeBCFront(), P[P4].x);
    P[FStart].x = P[P4a].x - LineBeforeAB, P[FEnd].x = P[P4].x + LinePastBC;
    P[FStart].y = P[FEnd].y = P[N].y;
    const double f = SlopeF();
    for (const int end : {FStart, FEnd}) front.PointAtX(end, N, f, P[end].x);
    const Crossings frontEnds = PointsAlong(front.Stored(N), -1 / f, NormalHalfLength);
    front.Set(NormalFrontLeft, frontEnds.a);
    front.Set(NormalFrontRight, frontEnds.b);
    front.Set(NormalFrontHidden, Meet(front.Stored(N), -1 / f, front.Stored(B), SlopeBCFront()));
    plan.Set(NormalPlanHidden, Meet(plan.Stored(N), -1 / h, plan.Stored(A), SlopeABPlan()));
}

void Base() {
    using namespace Gravity;
    front.ProjectionAxis(AxisY, 400);
    Select(TrianglePen);
    Select(BoxFrontBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
}

void VertexDots() {
    using namespace Gravity;
    for (const int v : {A, B, C}) {
        plan.Dots(PointPen, NoBrush, {v});
        front.Dots(PointPen, NoBrush, {v});
    }
}

const LabelInView VertexNames[] = {{&plan, {Gravity::A, -16, -20, "A'"}},   {&plan, {Gravity::B, 6, -6, "B'"}},
                                   {&plan, {Gravity::C, 8, -13, "C'"}},     {&front, {Gravity::A, -27, -6, "A''"}},
                                   {&front, {Gravity::B, -17, -20, "B''"}}, {&front, {Gravity::C, 8, -10, "C''"}}};

void VertexLabels() {
    using namespace Gravity;
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, VertexNames);
}

void ClearAndBase() {
    WhiteToBottomEdge(0, 0, 400);
    Base();
    Select(ColorBrush(White));
}

void MidpointDots() {
    using namespace Gravity;
    front.Dots(PointPen, NoBrush, {P1, P2});
    plan.Dots(PointPen, NoBrush, {plan.Stored(P1), plan.Stored(P2) + DotShiftOf2});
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
const PageBlock Page1Text[] = {{HeightAbove165(21, 20), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Text};
MORLIN_PAGE("4.15", Page1);
const PageDescription Page2 = {.height = HeightAbove165(21, 20),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .rule = {440, 100, ThinPen(DarkBlue)}};
MORLIN_PAGE("4.15", Page2);

}  // namespace

void Text4_15Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(HeightAbove165(21, 20).Height());
}

void Text4_15Page2() { PrintPage(Page2); }

namespace {

void Given() {
    using namespace Gravity;
    SetCaption("   4.15  Центр  тяжести");
    Construct();
    Base();
    VertexDots();
    VertexLabels();
    Text4_15Page1();
}

const LabelInView MidpointsOnFrontalNumbers[] = {{&front, {Gravity::P1, -15, -17, "1''"}},
                                                 {&front, {Gravity::P2, 10, -12, "2''"}}};

void MidpointsOnFrontal() {
    using namespace Gravity;
    front.Dots(PointPen, NoBrush, {P1, P2});
    Select(ThinPen(Black));
    for (const int end : {B, A}) front.Tick(Midpoint(front.Stored(P1), front.Stored(end)), -8, -3, 8, 3);
    for (const int end : {B, C}) {
        const Pt t = Midpoint(front.Stored(P2), front.Stored(end));
        front.Tick(t, -10, 0, 6, -6);
        front.Tick(t, -5, 6, 11, 0);
    }
    LabelsInViews(16, Times, Regular, MidpointsOnFrontalNumbers);
    Text4_15Page2();
}

const LabelInView MidpointsOnPlanNumbers[] = {{&plan, {Gravity::P1, -20, -5, "1'"}},
                                              {&plan, {Gravity::P2, 10, -5, "2'"}}};

void MidpointsOnPlan() {
    using namespace Gravity;
    TwoViewLink(LinkPen, front, plan, P1);
    TwoViewLink(LinkPen, front, plan, P2);
    Select(BoxFrontBrush);
    MidpointDots();
    LabelsInViews(16, Times, Regular, MidpointsOnPlanNumbers);
}

void Medians() {
    using namespace Gravity;
    front.Line(MedianPen, C, P1);
    plan.Line(MedianPen, C, P1);
    front.Line(MedianPen, A, P2);
    plan.Line(MedianPen, A, P2);
    Select(BoxFrontBrush);
    MidpointDots();
    VertexDots();
}

const LabelInView CentreOfGravityNNames[] = {{&front, {Gravity::N, -5, -22, "N''"}},
                                             {&plan, {Gravity::N, -10, 5, "N'"}}};

void CentreOfGravityN() {
    using namespace Gravity;
    TwoViewLink(LinkPen, front, plan, N);
    Select(BoxFrontBrush);
    plan.Dots(PointPen, NoBrush, {N});
    front.Dots(PointPen, NoBrush, {N});
    LabelsInViews(19, Times, Italic, CentreOfGravityNNames);
}

const LabelInView CentreOfGravityAloneNames[] = {{&front, {Gravity::N, 7, -20, "N''"}},
                                                 {&plan, {Gravity::N, -5, 8, "N'"}}};

void CentreOfGravityAlone() {
    using namespace Gravity;
    ClearAndBase();
    front.Dots(PointPen, NoBrush, {N});
    plan.Dots(PointPen, NoBrush, {N});
    VertexDots();
    VertexLabels();
    LabelsInViews(19, Times, Italic, CentreOfGravityAloneNames);
}

const LabelInView HorizontalOnFrontalNames[] = {{&front, {Gravity::HEnd, -10, -22, "h''"}}};

void HorizontalOnFrontal() {
    using namespace Gravity;
    front.Line(HorizontalPen, HStart, HEnd);
    front.Dots(PointPen, NoBrush, {P3a, P3, N});
    LabelsInViews(22, Times, Italic, HorizontalOnFrontalNames);
}

const LabelInView HorizontalOnPlanNumbers[] = {{&front, {Gravity::P3, 3, -20, "3''"}},
                                               {&plan, {Gravity::P3, 1, 5, "3'"}}};
const LabelInView HorizontalOnPlanNames[] = {{&plan, {Gravity::HEnd, -10, -25, "h'"}}};

void HorizontalOnPlan() {
    using namespace Gravity;
    TwoViewLink(LinkPen, front, plan, P3a);
    TwoViewLink(LinkPen, front, plan, P3);
    plan.Line(HorizontalPen, HStart, HEnd);
    plan.Dots(PointPen, NoBrush, {P3a, P3});
    front.Dots(PointPen, NoBrush, {P3a, P3, N});
    plan.Dots(PointPen, NoBrush, {N});
    LabelsInViews(16, Times, Regular, HorizontalOnPlanNumbers);
    LabelsInViews(22, Times, Italic, HorizontalOnPlanNames);
}

// The names of the normal n, each by its end in its view.
constexpr double NormalNameHeight = 22;
constexpr TableLabel NameOfNormalInPlan[] = {{Gravity::NormalPlanLeft, -10, -30, "n'"}};
constexpr TableLabel NameOfNormalInFront[] = {{Gravity::NormalFrontRight, 0, 10, "n''"}};

void NormalOnPlan() {
    using namespace Gravity;
    const double h = SlopeH();
    plan.RightAngleSign(SignOfSlopeVectors{plan.Stored(N), {-1 / h, 1}, {h, -1}, 13}, 2);
    Select(ColorBrush(White));
    plan.Line(NormalPen, NormalPlanLeft, NormalPlanRight);
    plan.Dots(PointPen, NoBrush, {N});
    plan.Labels(NormalNameHeight, Times, Italic, NameOfNormalInPlan);
}

const LabelInView FrontalOnPlanNumbers[] = {{&plan, {Gravity::P4, 1, 5, "4'"}}};
const LabelInView FrontalOnPlanNames[] = {{&plan, {Gravity::FEnd, -12, 4, "f'"}}};

void FrontalOnPlan() {
    using namespace Gravity;
    plan.Line(FrontalPen, FStart, FEnd);
    plan.Dots(PointPen, NoBrush, {P4, N});
    LabelsInViews(16, Times, Regular, FrontalOnPlanNumbers);
    LabelsInViews(21, Times, Italic, FrontalOnPlanNames);
}

const LabelInView FrontalOnFrontalNumbers[] = {{&front, {Gravity::P4, 3, -20, "4''"}}};
const LabelInView FrontalOnFrontalNames[] = {{&front, {Gravity::FEnd, -15, -30, "f''"}}};

void FrontalOnFrontal() {
    using namespace Gravity;
    TwoViewLink(LinkPen, plan, front, P4);
    front.Line(FrontalPen, FStart, FEnd);
    front.Dots(PointPen, NoBrush, {P4});
    plan.Dots(PointPen, NoBrush, {P4});
    front.Dots(PointPen, NoBrush, {N});
    LabelsInViews(16, Times, Regular, FrontalOnFrontalNumbers);
    LabelsInViews(21, Times, Italic, FrontalOnFrontalNames);
}

void NormalOnFrontal() {
    using namespace Gravity;
    const double f = SlopeF();
    front.RightAngleSign(SignOfSlopeVectors{front.Stored(N), {-1 / f, -1}, {f, 1}, 13}, 2);
    Select(ColorBrush(White));
    front.Line(NormalPen, NormalFrontLeft, NormalFrontRight);
    front.Dots(PointPen, NoBrush, {N});
    front.Labels(NormalNameHeight, Times, Italic, NameOfNormalInFront);
}

const LabelInView NormalThroughNNames[] = {{&front, {Gravity::N, 8, -19, "N''"}}, {&plan, {Gravity::N, 10, -7, "N'"}}};

void NormalThroughN() {
    using namespace Gravity;
    ClearAndBase();
    plan.Line(NormalPen, NormalPlanLeft, NormalPlanRight);
    front.Line(NormalPen, NormalFrontLeft, NormalFrontRight);
    front.Dots(PointPen, NoBrush, {N});
    plan.Dots(PointPen, NoBrush, {N});
    VertexDots();
    VertexLabels();
    plan.Labels(NormalNameHeight, Times, Italic, NameOfNormalInPlan);
    front.Labels(NormalNameHeight, Times, Italic, NameOfNormalInFront);
    LabelsInViews(21, Times, Italic, NormalThroughNNames);
}

void HiddenPartOnFrontal() {
    using namespace Gravity;
    const Pt foot = front.Stored(NormalFrontHidden);
    front.Line(PaintOutPen, NormalFrontLeft, NormalFrontRight);
    front.Line(NormalPen, NormalFrontLeft, N);
    front.Line(NormalPen, foot, front.Stored(NormalFrontRight));
    front.Line(HiddenPartPen, foot, front.Stored(N));
    front.Dots(PointPen, NoBrush, {N});
}

void HiddenPartOnPlan() {
    using namespace Gravity;
    const Pt foot = plan.Stored(NormalPlanHidden);
    plan.Line(PaintOutPen, NormalPlanLeft, NormalPlanRight);
    plan.Line(NormalPen, NormalPlanRight, N);
    plan.Line(NormalPen, plan.Stored(NormalPlanLeft), foot);
    plan.Line(HiddenPartPen, foot, plan.Stored(N));
    plan.Dots(PointPen, NoBrush, {N});
}

// clang-format off
const StepRoutine Steps[] = {Given, MidpointsOnFrontal, MidpointsOnPlan, Medians, CentreOfGravityN, CentreOfGravityAlone, HorizontalOnFrontal, HorizontalOnPlan, NormalOnPlan, FrontalOnPlan, FrontalOnFrontal,
                              NormalOnFrontal, NormalThroughN, HiddenPartOnFrontal, HiddenPartOnPlan};
// clang-format on

}  // namespace

void Illustration4_15() { RunStep(Steps); }
