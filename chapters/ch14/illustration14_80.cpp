// 14.80: through the line a, a plane Σ that cuts the regular triangular
// pyramid in an isosceles triangle.  The plane meets one lateral face in
// the line b through point 1 parallel to a base edge; Σ(a, b) then meets the
// edge to the right vertex in 5, found with the vertical plane through that
// edge (points 3 and 4).  One of the three solutions is built and shaded.
//
// Each point of the table P, in design units: its x, y (the plan's y) and z
// (the frontal view's y).
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

using namespace isosceles_pyramid_section;

// ------------------------------------------------------------- givens
// The base triangle: its left vertex on the line LeftX, its rear edge
// BaseDepth units in front of the axis x at AxisY (not drawn: heights are
// measured up from it, depths down), BaseSide units long, Unit design units
// each; the apex above its centre at twice the circumradius.  Point 1 of the
// left lateral edge at OneShare of the way from its foot to the apex; the
// line a through 1 and a point LineAOff from it; a drawn to ReachPastApex
// either side of the apex, b' BPastFront past the front vertex.
constexpr double AxisY = 265, LeftX = 150, Unit = 3.1;
constexpr double BaseDepth = 30 * Unit, BaseSide = 70 * Unit;
constexpr double OneShare = 0.4;
constexpr Pt3 LineAOff = {-20 * Unit, 25 * Unit, -15 * Unit};
constexpr double ReachPastApex = 5 * Unit, BPastFront = 30;

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

constexpr Pen AuxMarkPen = ThinPen(Red);  // points 3 and 4
constexpr Brush SectionBrush = PaleLavenderBrush;

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {450, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Через прямую", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " a"),
                          WithinBlanks(RunFont::Body, " провести плос-", 0, BlackText)}},
    {460, 30, BlackText, {{RunFont::Body, 0, "кость"}, WithinBlanks(RunFont::Symbol, " S", -2, GivenBlue),
                          {RunFont::Body, 1, ",  пересекающую  пирамиду  по"}}},
    {460, 50, BlackText, {{RunFont::Body, 0, "равнобедренному треугольнику."}}},
    {490, 70, BlackText, {{RunFont::Body, 0, "Сколько  возможно  решений?"}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(450, 95)});
MORLIN_PAGE("14.80", Page1);

// Σ and its parentheses in the Symbol face, two units higher.
// clang-format off
const SetLine Page2Runs[] = {
    {478, 100, BlackText, {{RunFont::Body, 0, "Так как основание пирамиды – равно-"}}},
    {460, 120, BlackText, {{RunFont::Body, 0, "сторонний  треугольник,  а  пирамида –"}}},
    {460, 140, BlackText, {{RunFont::Body, 0, "прямая,  то для получения сечения в ви-"}}},
    {460, 160, BlackText, {{RunFont::Body, 0, "де  равнобедренного треугольника  дос-"}}},
    {460, 180, BlackText, {{RunFont::Body, 0, "таточно,  чтобы одна из боковых сторон"}}},
    {460, 200, BlackText, {{RunFont::Body, 0, "пирамиды пересекалась по прямой,  па-"}}},
    {460, 220, BlackText, {{RunFont::Body, 0, "раллельной ребру основания.  Следова-"}}},
    {460, 240, BlackText, {{RunFont::Body, 0, "тельно, секущую плоскость"},
                           WithinBlanks(RunFont::Symbol, " S (", -2), {RunFont::Italic, 1, "a, b"},
                           {RunFont::Symbol, 1, ")", -2}, WithinBlanks(RunFont::Body, " мо-")}},
    {460, 260, BlackText, {{RunFont::Body, 0, "жно  задать  пересечением  прямой"},
                           WithinBlanks(RunFont::Italic, " a"), WithinBlanks(RunFont::Body, " с")}},
    {460, 280, BlackText, {{RunFont::Body, 0, "прямой"}, WithinBlanks(RunFont::Italic, " b"),
                           {RunFont::Body, 1, ",  параллельной  любому  реб-"}}},
    {460, 300, BlackText, {{RunFont::Body, 0, "ру  основания  пирамиды."}}},
    {480, 320, BlackText, {{RunFont::Body, 0, "Задача  имеет  три  решения."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.80", Page2);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[BaseLeft] = Pt3{LeftX, AxisY + BaseDepth, AxisY};
    P[BaseRight] = Pt3{P[BaseLeft].x + BaseSide, P[BaseLeft].y, P[BaseLeft].z};
    const double circumradius = (P[BaseRight].x - P[BaseLeft].x) / std::sqrt(3.0);  // the side over √3
    P[Apex] = Pt3{P[BaseLeft].x + BaseSide / 2, P[BaseLeft].y + circumradius / 2, P[BaseLeft].z - 2 * circumradius};
    P[BaseFront] = Pt3{P[Apex].x, P[Apex].y + circumradius, AxisY};

    // The line a through 1 of the left lateral edge.
    P[One] = PointAt(P[BaseLeft], P[Apex], OneShare);
    P[LineAPoint] = P[One] + LineAOff;
    P[LineAFrontEnd].x = P[Apex].x - ReachPastApex;
    front.PointAtX(LineAFrontEnd, One, front.Slope(One, LineAPoint), P[LineAFrontEnd].x);
    P[LineAPlanEnd].x = P[Apex].x + ReachPastApex;
    const double planSlopeA = plan.Slope(One, LineAPoint);
    plan.PointAtX(LineAPlanEnd, One, planSlopeA, P[LineAPlanEnd].x);

    // b through 1 parallel to the base edge from the left vertex to the
    // front one, and its point 2 on the edge from the apex to the front
    // vertex.
    const double planSlopeB = plan.Slope(BaseFront, BaseLeft);
    P[BPlanEnd].x = P[BaseFront].x + BPastFront;
    plan.PointAtX(BPlanEnd, One, planSlopeB, P[BPlanEnd].x);
    P[Two] = FromProjection(PointAtX(plan.Stored(One), planSlopeB, P[BaseFront].x), Projection::Plan, P[One].z);

    // The vertical plane through the edge to the right vertex meets b in 3
    // and a in 4; 3''4'' meets that edge's frontal view in 5.
    const double planSlopeEdgeRight = plan.Slope(Apex, BaseRight);
    plan.Meet(Three, BaseRight, planSlopeEdgeRight, One, planSlopeB);
    plan.Meet(Four, BaseRight, planSlopeEdgeRight, One, planSlopeA);
    P[Three].z = P[One].z;
    front.PointAtX(Four, One, front.Slope(One, LineAPoint), P[Four].x);
    front.Meet(Five, Three, front.Slope(Four, Three), BaseRight, front.Slope(Apex, BaseRight));
    plan.PointAtX(Five, BaseRight, planSlopeEdgeRight, P[Five].x);
}

// ------------------------------------------------------------- steps
// The foot of the edge from the apex to the front vertex, on the base line
// (a free point, where both views draw it).
Pt FrontFoot() { return {P[Apex].x, AxisY}; }

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{LineAPoint, -25, -2, "a''"}};
constexpr TableLabel GivenPlanNames[] = {{LineAPoint, -20, -12, "a'"}};
constexpr TableLabel GivenFrontNumbers[] = {{One, -22, 2, "1''"}};
constexpr TableLabel GivenPlanNumbers[] = {{One, -11, -22, "1'"}};
constexpr TableLabel LineBNames[] = {{BPlanEnd, 5, -18, "b'"}};
constexpr TableLabel PointTwoFrontNumbers[] = {{Two, 6, -18, "2''"}};
constexpr TableLabel PointTwoPlanNumbers[] = {{Two, -17, -5, "2'"}};
constexpr TableLabel PointsThreeFourPlanNumbers[] = {{Three, -7, 6, "3'"}, {Four, -17, -5, "4'"}};
constexpr TableLabel PointsThreeFourFrontNumbers[] = {{Three, -4, -20, "3''"}, {Four, -7, -20, "4''"}};
constexpr TableLabel PointFiveFrontNumbers[] = {{Five, 7, -10, "5''"}};
constexpr TableLabel PointFivePlanNumbers[] = {{Five, 9, -2, "5'"}};

void Given() {
    Construct();
    SetCaption("    14.80  Пересечь пирамиду по равнобедренному треугольнику");
    front.Path(EdgePen, {BaseLeft, BaseRight, Apex, BaseLeft});
    front.Line(EdgePen, front.Stored(Apex), FrontFoot());
    plan.Path(EdgePen, {BaseLeft, BaseRight, BaseFront, BaseLeft});
    for (int i : {BaseLeft, BaseRight, BaseFront}) plan.Line(EdgePen, Apex, i);
    front.Line(EdgePen, LineAPoint, LineAFrontEnd);
    plan.Line(EdgePen, LineAPoint, LineAPlanEnd);
    TwoViewLink(LinkPen, plan, front, One);
    front.Dots(MarkPen, NoBrush, {One});
    plan.Dots(MarkPen, NoBrush, {One});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    front.Labels(16, Times, Regular, GivenFrontNumbers);
    plan.Labels(16, Times, Regular, GivenPlanNumbers);
    Text14_80Page1();
}

// b through point 1 parallel to the base edge from the left vertex to the front one.
void LineB() {
    front.Line(EdgePen, Pt{P[LineAPoint].x, P[One].z}, Pt{P[BPlanEnd].x, P[One].z});
    plan.Line(EdgePen, One, BPlanEnd);
    front.Dots(MarkPen, NoBrush, {One});
    plan.Dots(MarkPen, NoBrush, {One});
    front.Labels(20, Times, Italic, {{{P[LineAPoint].x - 23, P[One].z - 12}, 0, 0, "b''"}});
    plan.Labels(20, Times, Italic, LineBNames);
    Text14_80Page2();
}

// Point 2: b meets the edge from the apex to the front vertex.
void PointTwo() {
    front.Dots(MarkPen, NoBrush, {Two});
    plan.Dots(MarkPen, NoBrush, {Two});
    front.Labels(16, Times, Regular, PointTwoFrontNumbers);
    plan.Labels(16, Times, Regular, PointTwoPlanNumbers);
}

// The vertical plane through the edge to the right vertex meets b in 3 and a in 4.
void PointsThreeFourPlan() {
    plan.Line(EdgePen, Apex, Four);
    plan.Line(EdgePen, LineAPoint, Four);
    plan.Dots(AuxMarkPen, NoBrush, {Three, Four});
    plan.Labels(16, Times, Regular, PointsThreeFourPlanNumbers);
}

void PointsThreeFourFront() {
    TwoViewLink(LinkPen, plan, front, Three);
    TwoViewLink(LinkPen, plan, front, Four);
    front.Line(EdgePen, LineAPoint, Four);
    plan.Dots(AuxMarkPen, NoBrush, {Three, Four});
    front.Dots(AuxMarkPen, NoBrush, {Three, Four});
    front.Labels(16, Times, Regular, PointsThreeFourFrontNumbers);
}

// Point 5'': the line 3''4'' meets the frontal view of the edge to the right vertex.
void PointFiveFront() {
    front.Line(AuxPen, Four, Five);
    front.Dots(AuxMarkPen, NoBrush, {Three, Four});
    front.Dots(MarkPen, NoBrush, {Five});
    front.Labels(16, Times, Regular, PointFiveFrontNumbers);
}

void PointFivePlan() {
    TwoViewLink(LinkPen, plan, front, Five);
    front.Dots(MarkPen, NoBrush, {Five});
    plan.Dots(MarkPen, NoBrush, {Five});
    plan.Labels(16, Times, Regular, PointFivePlanNumbers);
}

void SectionMarks() {
    for (int i : {Five, Two, One}) {
        front.Dots(MarkPen, NoBrush, {i});
        plan.Dots(MarkPen, NoBrush, {i});
    }
}

void SectionSides() {
    front.Path(EdgePen, {One, Five, Two});
    plan.Path(EdgePen, {One, Five, Two});
    SectionMarks();
}

// The section shaded; its side 1''5'' lies in the rear face and is dashed.
void SectionShaded() {
    // The section's plan and frontal view.
    Select(EdgePen);
    Select(SectionBrush);
    plan.Polygon({One, Two, Five});
    front.Polygon({One, Two, Five});
    front.Line(ErasePen, One, Five);
    front.Line(DashedPen(Blue), One, Five);
    // What the shading covered.
    front.Line(EdgePen, front.Stored(Apex), FrontFoot());
    plan.Line(EdgePen, Five, Three);
    plan.Line(EdgePen, One, Apex);
    plan.Line(EdgePen, Two, Apex);
    front.Line(AuxPen, Five, Three);
    TwoViewLink(LinkPen, plan, front, Three);
    Select(ColorBrush(White));
    SectionMarks();
    plan.Dots(AuxMarkPen, NoBrush, {Three});
    front.Dots(AuxMarkPen, NoBrush, {Three});
}

const StepRoutine Steps[] = {Given,          LineB,         PointTwo,     PointsThreeFourPlan, PointsThreeFourFront,
                             PointFiveFront, PointFivePlan, SectionSides, SectionShaded};

}  // namespace

void Text14_80Page1() { PrintPage(Page1); }

void Text14_80Page2() { PrintPage(Page2); }

void Illustration14_80() { RunStep(Steps); }

ProblemPoints isosceles_pyramid_section::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
