// Illustration 3.6: the line of intersection of the planes of the triangles
// ABC and DEF by the combined method: BC is met with DEF (point 3 = N) and
// DF with ABC (point 6), each through a frontally projecting plane.  The
// common segment NM blinks, visibility follows by skew lines, and the last
// step fills both triangles.
#include <span>
#include <utility>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace planes_meet_combined {
// The drawing's points in design units: x, the plan's y (Y) and the
// frontal view's (Z).
PointTable<PointCount> P;
short SegmentBlinks = 0;
}  // namespace planes_meet_combined

namespace {

using namespace planes_meet_combined;


constexpr Pen FirstAuxPen = ThickPen(Magenta);
constexpr Pen FirstAuxMarkPen = ThinPen(Magenta);
constexpr Pen SecondAuxPen = ThickPen(Teal);
constexpr Pen SecondAuxMarkPen = ThinPen(Teal);

// The projection axis's design y.
constexpr double AxisY = 276;
// The triangles ABC and DEF as sheet points: x, the plan's y below the
// axis, the front's z above it.
constexpr Pt3 GivenA = {70, AxisY + 110, AxisY - 90};
constexpr Pt3 GivenB = {190, AxisY + 74, AxisY - 210};
constexpr Pt3 GivenC = {370, AxisY + 254, AxisY - 25};
constexpr Pt3 GivenD = {130, AxisY + 26, AxisY - 30};
constexpr Pt3 GivenE = {130, AxisY + 230, AxisY - 258};
constexpr Pt3 GivenF = {346, AxisY + 150, AxisY - 150};
// The line NM is drawn from NMStartBeforeA left of A to NMEndPastSix right
// of 6.
constexpr double NMStartBeforeA = 30, NMEndPastSix = 40;
// The common segment blinks BlinkCount times: off for BlinkOffMs, on for
// BlinkOnMs.
constexpr short BlinkCount = 15;
constexpr int BlinkOffMs = 70, BlinkOnMs = 180;

// The two views: x with y for the horizontal projection, with z for the
// frontal one.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The names of the triangles' vertices, of N and M, and of the numbered
// points, each in the view that sets it, in the heights below.
constexpr double NameHeight = 19, SegmentNameHeight = 17, NumberHeight = 16;
const LabelInView TriangleNameTable[] = {
    {&front, {A, -23, -10, "A''"}}, {&front, {B, -26, -7, "B''"}},  {&front, {C, -18, 3, "C''"}},
    {&plan, {A, -23, -10, "A'"}},   {&plan, {B, -22, -14, "B'"}},   {&plan, {C, -8, 3, "C'"}},
    {&front, {D, -27, -10, "D''"}}, {&front, {E, -26, -10, "E''"}}, {&front, {F, -5, 4, "F''"}},
    {&plan, {D, -25, -10, "D'"}},   {&plan, {E, -26, -10, "E'"}},   {&plan, {F, 5, -15, "F'"}},
};
const LabelInView SegmentNameTable[] = {
    {&front, {M, 5, 1, "M''"}},
    {&plan, {M, 5, 7, "M'"}},
    {&front, {N, 7, -12, "N''"}},
    {&plan, {N, 7, -12, "N'"}},
};
const TableLabel OneAndTwoInFront[] = {{P1, 3, -17, "1''"}, {P2, 12, -5, "2''"}};
const TableLabel OneAndTwoInPlan[] = {{P1, -3, 4, "1'"}, {P2, 8, -15, "2'"}};
const TableLabel ThreeInPlan[] = {{N, -6, 5, "3'"}};
const TableLabel ThreeInFront[] = {{N, -16, 4, "3''"}};
// 5'' is set after 2'', the two coinciding in the frontal view.
const TableLabel FourAndFiveInFront[] = {{P2, 31, -5, "= 5''"}, {P4, -6, -20, "4''"}};
const TableLabel FourAndFiveInPlan[] = {{P5, 5, -17, "5'"}, {P4, -6, 3, "4'"}};
const TableLabel SixInPlan[] = {{P6, -5, 4, "6'"}};
const TableLabel SixInFront[] = {{P6, -5, -19, "6''"}};
// The slopes of the triangles' sides in both views and of the plan of the line
// through 1 and 2.
double FrontSlopeOfBC() { return front.Slope(B, C); }
double PlanSlopeOfBC() { return plan.Slope(B, C); }
double FrontSlopeOfEF() { return front.Slope(E, F); }
double PlanSlopeOfEF() { return plan.Slope(E, F); }
double FrontSlopeOfDF() { return front.Slope(D, F); }
double PlanSlopeOfDF() { return plan.Slope(D, F); }
double FrontSlopeOfAC() { return front.Slope(A, C); }
double PlanSlopeOfAC() { return plan.Slope(A, C); }
double PlanSlopeOf12() { return plan.Slope(P1, P2); }
// A point found red in one view, the white brush selected after.
void RedViewMark(const View& view, int i) {
    Select(ColorBrush(Red));
    view.Dots(PointPen, NoBrush, {i});
    Select(ColorBrush(White));
}
// N and M in both views, blue on white.
void SegmentMarks() {
    Select(ColorBrush(White));
    plan.Dots(SoughtPen, NoBrush, {N, M});
    front.Dots(SoughtPen, NoBrush, {N, M});
}

void TriangleNames() { LabelsInViews(NameHeight, Times, Italic, TriangleNameTable); }
void SegmentLabels() { LabelsInViews(SegmentNameHeight, Times, Italic, SegmentNameTable); }
// The numbered points' names in one view, in their font.
void NumberLabels(const View& view, std::span<const TableLabel> labels) {
    view.Labels(NumberHeight, Times, Regular, labels);
}
void DrawSegment(Pen pen) {
    Select(pen);
    plan.Line(N, M);
    front.Line(N, M);
}

// Entry into := the point on the linking line through D of the line through
// point p with slope k, in one view.
void AtD(const View& view, int into, int p, double k) { view.PointAtX(into, p, k, P[D].x); }

// A side of a triangle by one of its points and its slopes in the front
// view and the plan.
struct Side {
    int point;
    double frontSlope, planSlope;
};
// The points where the frontally projecting plane through the line from
// `through` of front slope k cuts two sides of the other triangle: into
// onFirst and onSecond, found on the line's front, carried down each side.
void CutsOfProjectingPlane(int through, double k, Side first, Side second, int onFirst, int onSecond) {
    MeetInBothViews(front, plan, onFirst, {through, k}, {first.point, first.frontSlope},
                    {first.point, first.planSlope});
    MeetInBothViews(front, plan, onSecond, {through, k}, {second.point, second.frontSlope},
                    {second.point, second.planSlope});
}

// The triangles; N (the point 3) where the frontally projecting plane
// through BC cuts DEF (through 1 and 2), the point 6 where the one through
// DF cuts ABC (through 4 and 5); the line 6N with M on the link line of D;
// and for visibility the sides' points on the link line of D and the plan's
// crossings of AC and BC with EF.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[D] = GivenD;
    P[E] = GivenE;
    P[F] = GivenF;
    const Side bc{C, FrontSlopeOfBC(), PlanSlopeOfBC()}, ac{C, FrontSlopeOfAC(), PlanSlopeOfAC()};
    const Side ef{F, FrontSlopeOfEF(), PlanSlopeOfEF()}, df{F, FrontSlopeOfDF(), PlanSlopeOfDF()};
    CutsOfProjectingPlane(C, FrontSlopeOfBC(), ef, df, P1, P2);
    MeetInBothViews(plan, front, N, {C, PlanSlopeOfBC()}, {P1, PlanSlopeOf12()}, {C, FrontSlopeOfBC()});
    CutsOfProjectingPlane(F, FrontSlopeOfDF(), bc, ac, P5, P4);
    MeetInBothViews(plan, front, P6, {P5, plan.Slope(P5, P4)}, {F, PlanSlopeOfDF()}, {F, FrontSlopeOfDF()});
    const double nmPlan = plan.Slope(P6, N);
    const double nmFront = front.Slope(P6, N);
    for (const auto& [k, x] : {std::pair{M, P[D].x}, std::pair{NMStart, P[A].x - NMStartBeforeA},
                               std::pair{NMEnd, P[P6].x + NMEndPastSix}}) {
        P[k].x = x;
        P[k].y = PointAtX(plan.Stored(P6), nmPlan, x).y;
        P[k].z = PointAtX(front.Stored(P6), nmFront, x).y;
    }
    AtD(front, ABFrontAtD, A, front.Slope(A, B));
    AtD(front, ACFrontAtD, A, FrontSlopeOfAC());
    AtD(plan, ACPlanAtD, A, PlanSlopeOfAC());
    plan.Meet(ACMeetsEF, A, PlanSlopeOfAC(), E, PlanSlopeOfEF());
    plan.Meet(BCMeetsEF, C, PlanSlopeOfBC(), E, PlanSlopeOfEF());
    AtD(plan, ABPlanAtD, A, plan.Slope(A, B));
}

// clang-format off
const TextLine Page1Lines[] = {
    {455, 20, "На рис. для нахождения линии пересечения"},
    {440, 40, "плоскостей используем прямую BC плоскос-"},
    {440, 60, "ти  ABC  и прямую  DF  плоскости DEF."},
    {460, 80, "Вообще говоря,  можно  использовать лю-"},
    {440, 100, "бые прямые двух плоскостей.  Важно только,"},
    {440, 120, "чтобы  построение  не  выходило  за пределы"},
    {440, 140, "чертежа и было бы максимально простым."},
    {460, 160, "Следует также иметь в виду,  что точность"},
    {440, 180, "падает,  если  расстояния или углы малы."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {462, 220, "Пересечением отсеков  ABC  и  DEF  явля-"},
    {440, 240, "ется отрезок линии пересечения соответству-"},
    {442, 260, "ющих плоскостей,  лежащий как в  ABC,  так"},
    {442, 280, "и  в  DEF."},
};
const TextLine Page3Lines[] = {
    {458, 320, "Видимость определяем по скрещивающим-"},
    {440, 340, "ся  прямым."},
};

const PageDescription Page1 = {.height = SmallPageBody3,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.6", Page1);
const PageDescription Page2 = {.height = SmallPageBody3,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.6", Page2);
const PageDescription Page3 = {.height = SmallPageBody3,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.6", Page3);

}  // namespace

void Text3_6Page1() { PrintPage(Page1); }
void Text3_6Page2() { PrintPage(Page2); }
void Text3_6Page3() { PrintPage(Page3); }

namespace {

void Given() {
    Construct();
    SetCaption("    3.6  Пересечение  плоскостей,  комбинированный способ");
    GivenTriangles(plan, front, A, B, C, D, E, F);
    SelectTextColour(BlackText);
    TriangleNames();
    Text3_6Page1();
}

void AuxiliaryPlaneThroughBCInFront() {
    front.Line(FirstAuxPen, C, P1);
    front.Dots(FirstAuxMarkPen, NoBrush, {P1, P2});
    NumberLabels(front, OneAndTwoInFront);
}

void PointsOneAndTwoInPlan() {
    TwoViewLink(LinkPen, front, plan, P1);
    TwoViewLink(LinkPen, front, plan, P2);
    front.Dots(FirstAuxMarkPen, NoBrush, {P1, P2});
    plan.Dots(FirstAuxMarkPen, NoBrush, {P1, P2});
    NumberLabels(plan, OneAndTwoInPlan);
}

void LineOneTwoInPlan() {
    plan.Line(FirstAuxPen, P1, P2);
    plan.Dots(FirstAuxMarkPen, NoBrush, {P1, P2});
}

void PlanOfN() {
    Select(ColorBrush(Red));
    plan.Dots(PointPen, NoBrush, {N});
    NumberLabels(plan, ThreeInPlan);
}

void FrontOfN() {
    TwoViewLink(LinkPen, plan, front, N);
    Select(ColorBrush(Red));
    plan.Dots(PointPen, NoBrush, {N});
    front.Dots(PointPen, NoBrush, {N});
    NumberLabels(front, ThreeInFront);
}

void AuxiliaryPlaneThroughDFInFront() {
    front.Line(SecondAuxPen, D, F);
    Select(ColorBrush(White));
    front.Dots(SecondAuxMarkPen, NoBrush, {P5, P4});
    NumberLabels(front, FourAndFiveInFront);
}

void PointsFourAndFiveInPlan() {
    TwoViewLink(LinkPen, front, plan, P5);
    TwoViewLink(LinkPen, front, plan, P4);
    front.Dots(SecondAuxMarkPen, NoBrush, {P5, P4});
    plan.Dots(SecondAuxMarkPen, NoBrush, {P5, P4});
    NumberLabels(plan, FourAndFiveInPlan);
}

void PlanOfPointSix() {
    plan.Line(GivenPen, F, P6);
    plan.Line(SecondAuxPen, P4, P6);
    plan.Dots(SecondAuxMarkPen, NoBrush, {P5, P4});
    RedViewMark(plan, P6);
    NumberLabels(plan, SixInPlan);
}

void FrontOfPointSix() {
    front.Line(GivenPen, F, P6);
    TwoViewLink(LinkPen, plan, front, P6);
    RedViewMark(plan, P6);
    RedViewMark(front, P6);
    NumberLabels(front, SixInFront);
}

constexpr Pen LineNMPen = ThickPen(Red);
void IntersectionLineNM() {
    plan.Line(LineNMPen, NMStart, NMEnd);
    front.Line(LineNMPen, NMStart, NMEnd);
    Text3_6Page2();
}

void CommonSegmentBlinks() {
    // The common segment NM blinks: white, then dark blue.
    Select(ColorBrush(White));
    for (SegmentBlinks = 0; SegmentBlinks < BlinkCount; SegmentBlinks++) {
        DrawSegment(ErasePen);
        SegmentMarks();
        Sleep(BlinkOffMs);
        DrawSegment(GivenPen);
        SegmentMarks();
        Sleep(BlinkOnMs);
    }
}

void CommonSegment() {
    ClearScreen();
    GivenTriangles(plan, front, A, B, C, D, E, F);
    DrawSegment(GivenPen);
    SegmentMarks();
    TriangleNames();
    SegmentLabels();
    Text3_6Page1();
    Text3_6Page2();
}

void VisibilityOfDFInFront() {
    front.Line(ErasePen, D, F);
    front.Line(GivenPen, P5, F);
    front.Line(GivenPen, P4, D);
    front.Line(HiddenPen, P5, P4);
    Text3_6Page3();
}

void VisibilityOfABInFront() {
    front.Line(ErasePen, C, B);
    front.Line(ErasePen, A, B);
    front.Line(GivenPen, C, N);
    front.Line(GivenPen, A, ABFrontAtD);
    front.Line(HiddenPen, N, B);
    front.Line(HiddenPen, ABFrontAtD, B);
    front.Dots(SoughtPen, NoBrush, {N});
}

void VisibilityOfDEInFront() {
    front.Line(ErasePen, D, E);
    front.Line(GivenPen, D, ACFrontAtD);
    front.Line(GivenPen, E, M);
    front.Line(HiddenPen, ACFrontAtD, ABFrontAtD);
    front.Dots(SoughtPen, NoBrush, {M});
}

void VisibilityOfBCInPlan() {
    plan.Line(ErasePen, B, C);
    plan.Line(ErasePen, A, C);
    plan.Line(GivenPen, B, N);
    plan.Line(GivenPen, A, ACPlanAtD);
    plan.Line(GivenPen, C, ACMeetsEF);
    plan.Line(GivenPen, C, BCMeetsEF);
    plan.Line(HiddenPen, ACPlanAtD, ACMeetsEF);
    plan.Line(HiddenPen, BCMeetsEF, N);
    plan.Dots(SoughtPen, NoBrush, {N});
}

void VisibilityOfDEInPlan() {
    plan.Line(ErasePen, D, E);
    plan.Line(GivenPen, E, M);
    plan.Line(GivenPen, D, ABPlanAtD);
    plan.Line(HiddenPen, M, ABPlanAtD);
    plan.Dots(SoughtPen, NoBrush, {M});
}

void Answer() {
    ClearScreen();
    Select(GivenPen);
    Select(LavenderGreyBrush);
    front.Polygon({D, E, F});
    Select(BoxFrontBrush);
    front.Polygon({A, C, N, M, ABFrontAtD});
    plan.Polygon({A, B, C});
    Select(LavenderGreyBrush);
    plan.Polygon({D, F, E, M, N, B, ABPlanAtD});
    plan.Line(HiddenPen, M, ABPlanAtD);
    plan.Line(HiddenPen, ACPlanAtD, ACMeetsEF);
    plan.Line(HiddenPen, BCMeetsEF, N);
    front.Line(HiddenPen, ACFrontAtD, ABFrontAtD);
    front.Line(HiddenPen, N, B);
    front.Line(HiddenPen, ABFrontAtD, B);
    front.Line(HiddenPen, P5, P4);
    SegmentMarks();
    TriangleNames();
    SegmentLabels();
    Text3_6Page1();
    Text3_6Page2();
    Text3_6Page3();
}

// clang-format off
const StepRoutine Steps[] = {Given, AuxiliaryPlaneThroughBCInFront, PointsOneAndTwoInPlan, LineOneTwoInPlan, PlanOfN, FrontOfN, AuxiliaryPlaneThroughDFInFront, PointsFourAndFiveInPlan, PlanOfPointSix, FrontOfPointSix, IntersectionLineNM,
                              CommonSegmentBlinks, CommonSegment, VisibilityOfDFInFront, VisibilityOfABInFront, VisibilityOfDEInFront, VisibilityOfBCInPlan, VisibilityOfDEInPlan, Answer};
// clang-format on

}  // namespace

void Illustration3_6() { RunStep(Steps); }
