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

double Circumradius;         // the base triangle's circumradius, its side over √3
double FrontSlopeA;          // a''
double PlanSlopeA;           // a'
double PlanSlopeB;           // b' through 1, parallel to the base edge left-front
double PlanSlopeEdgeRight;   // the edge from the apex to the right vertex in the plan
double FrontSlopeEdgeRight;  // ... in the frontal view
double FrontSlope34;         // 3''4''


using namespace isosceles_pyramid_section;
constexpr double AxisY = 265;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 150;  // the x the drawing starts from
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

constexpr Pen AuxMarkPen = ThinPen(Red);  // points 3 and 4
constexpr Brush SectionBrush = PaleLavenderBrush;

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {450, 450, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Через прямую", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " a"),
                               WithinBlanks(RunFont::Body, " провести плос-", 0, BlackText)}},
    {460, 460, 30, BlackText, {{RunFont::Body, 0, "кость"}, WithinBlanks(RunFont::Symbol, " S", -2, GivenBlue),
                               {RunFont::Body, 1, ",  пересекающую  пирамиду  по"}}},
    {460, 460, 50, BlackText, {{RunFont::Body, 0, "равнобедренному треугольнику."}}},
    {490, 490, 70, BlackText, {{RunFont::Body, 0, "Сколько  возможно  решений?"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(450, 95),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.80", Page1);

// Σ and its parentheses in the Symbol face, two units higher.
// clang-format off
const SetLine Page2Runs[] = {
    {478, 478, 100, BlackText, {{RunFont::Body, 0, "Так как основание пирамиды – равно-"}}},
    {460, 460, 120, BlackText, {{RunFont::Body, 0, "сторонний  треугольник,  а  пирамида –"}}},
    {460, 460, 140, BlackText, {{RunFont::Body, 0, "прямая,  то для получения сечения в ви-"}}},
    {460, 460, 160, BlackText, {{RunFont::Body, 0, "де  равнобедренного треугольника  дос-"}}},
    {460, 460, 180, BlackText, {{RunFont::Body, 0, "таточно,  чтобы одна из боковых сторон"}}},
    {460, 460, 200, BlackText, {{RunFont::Body, 0, "пирамиды пересекалась по прямой,  па-"}}},
    {460, 460, 220, BlackText, {{RunFont::Body, 0, "раллельной ребру основания.  Следова-"}}},
    {460, 460, 240, BlackText, {{RunFont::Body, 0, "тельно, секущую плоскость"},
                                WithinBlanks(RunFont::Symbol, " S (", -2), {RunFont::Italic, 1, "a, b"},
                                {RunFont::Symbol, 1, ")", -2}, WithinBlanks(RunFont::Body, " мо-")}},
    {460, 460, 260, BlackText, {{RunFont::Body, 0, "жно  задать  пересечением  прямой"},
                                WithinBlanks(RunFont::Italic, " a"), WithinBlanks(RunFont::Body, " с")}},
    {460, 460, 280, BlackText, {{RunFont::Body, 0, "прямой"}, WithinBlanks(RunFont::Italic, " b"),
                                {RunFont::Body, 1, ",  параллельной  любому  реб-"}}},
    {460, 460, 300, BlackText, {{RunFont::Body, 0, "ру  основания  пирамиды."}}},
    {480, 480, 320, BlackText, {{RunFont::Body, 0, "Задача  имеет  три  решения."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.80", Page2);

// ------------------------------------------------------------- figures
// The foot of the edge from the apex to the front vertex, on the base line
// (a free point, where both views draw it).
Pt FrontFoot() { return {P[Apex].x, 265}; }

void Given() {
    SetCaption("    14.80  Пересечь пирамиду по равнобедренному треугольнику");
    const double k = 3.1;  // design units per unit of the construction
    plan.Set(BaseLeft, LeftX, AxisY + 30 * k);
    P[BaseLeft].z = AxisY;
    plan.Set(BaseRight, P[BaseLeft].x + 70 * k, P[BaseLeft].y);
    P[BaseRight].z = P[BaseLeft].z;
    Circumradius = (P[BaseRight].x - P[BaseLeft].x) / std::sqrt(3.0);
    plan.Set(Apex, P[BaseLeft].x + 35 * k, P[BaseLeft].y + Circumradius / 2);
    P[Apex].z = P[BaseLeft].z - 2 * Circumradius;
    plan.Set(BaseFront, P[Apex].x, P[Apex].y + Circumradius);
    P[BaseFront].z = AxisY;
    P[One].x = 0.6 * P[BaseLeft].x + 0.4 * P[Apex].x;
    P[One].y = 0.6 * P[BaseLeft].y + 0.4 * P[Apex].y;
    P[One].z = 0.6 * P[BaseLeft].z + 0.4 * P[Apex].z;
    P[LineAPoint].x = P[One].x - 20 * k;
    P[LineAPoint].y = P[One].y + 25 * k;
    P[LineAPoint].z = P[One].z - 15 * k;
    FrontSlopeA = (P[LineAPoint].z - P[One].z) / (P[LineAPoint].x - P[One].x);
    PlanSlopeA = (P[LineAPoint].y - P[One].y) / (P[LineAPoint].x - P[One].x);
    P[LineAFrontEnd].x = P[Apex].x - 5 * k;
    PointAtX(front, LineAFrontEnd, One, FrontSlopeA, P[LineAFrontEnd].x);
    P[LineAPlanEnd].x = P[Apex].x + 5 * k;
    PointAtX(plan, LineAPlanEnd, One, PlanSlopeA, P[LineAPlanEnd].x);
    front.Path(EdgePen, {BaseLeft, BaseRight, Apex, BaseLeft});
    front.Line(front.Stored(Apex), FrontFoot());
    plan.Path({BaseLeft, BaseRight, BaseFront, BaseLeft});
    for (int i : {BaseLeft, BaseRight, BaseFront}) plan.Line(Apex, i);
    front.Line(LineAPoint, LineAFrontEnd);
    plan.Line(LineAPoint, LineAPlanEnd);
    TwoViewLink(LinkPen, plan, front, One);
    front.Dots(MarkPen, NoBrush, {One});
    plan.Dots(MarkPen, NoBrush, {One});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{LineAPoint, -25, -2, "a''"}});
    plan.Labels(20, Times, Italic, {{LineAPoint, -20, -12, "a'"}});
    front.Labels(16, Times, Regular, {{One, -22, 2, "1''"}});
    plan.Labels(16, Times, Regular, {{One, -11, -22, "1'"}});
    Text14_80Page1();
}

// b through point 1 parallel to the base edge from the left vertex to the front one.
void LineB() {
    PlanSlopeB = (P[BaseLeft].y - P[BaseFront].y) / (P[BaseLeft].x - P[BaseFront].x);
    P[BPlanEnd].x = P[BaseFront].x + 30;
    PointAtX(plan, BPlanEnd, One, PlanSlopeB, P[BPlanEnd].x);
    front.Line(EdgePen, Pt{P[LineAPoint].x, P[One].z}, Pt{P[BPlanEnd].x, P[One].z});
    plan.Line(One, BPlanEnd);
    front.Dots(MarkPen, NoBrush, {One});
    plan.Dots(MarkPen, NoBrush, {One});
    front.Labels(20, Times, Italic, {{{P[LineAPoint].x - 23, P[One].z - 12}, 0, 0, "b''"}});
    plan.Labels(20, Times, Italic, {{{P[BPlanEnd].x, P[BPlanEnd].y}, 5, -18, "b'"}});
    Text14_80Page2();
}

// Point 2: b meets the edge from the apex to the front vertex.
void PointTwo() {
    P[Two].x = P[Apex].x;
    P[Two].y = P[One].y + (P[BaseFront].x - P[One].x) * PlanSlopeB;
    P[Two].z = P[One].z;
    front.Dots(MarkPen, NoBrush, {Two});
    plan.Dots(MarkPen, NoBrush, {Two});
    front.Labels(16, Times, Regular, {{Two, 6, -18, "2''"}});
    plan.Labels(16, Times, Regular, {{Two, -17, -5, "2'"}});
}

// The vertical plane through the edge to the right vertex meets b in 3 and a in 4.
void PointsThreeFourPlan() {
    PlanSlopeEdgeRight = (P[BaseRight].y - P[Apex].y) / (P[BaseRight].x - P[Apex].x);
    plan.Meet(Three, BaseRight, PlanSlopeEdgeRight, One, PlanSlopeB);
    plan.Meet(Four, BaseRight, PlanSlopeEdgeRight, One, PlanSlopeA);
    P[Three].z = P[One].z;
    PointAtX(front, Four, One, FrontSlopeA, P[Four].x);
    plan.Line(EdgePen, Apex, Four);
    plan.Line(LineAPoint, Four);
    plan.Dots(AuxMarkPen, NoBrush, {Three, Four});
    plan.Labels(16, Times, Regular, {{Three, -7, 6, "3'"}, {Four, -17, -5, "4'"}});
}

void PointsThreeFourFront() {
    TwoViewLink(LinkPen, plan, front, Three);
    TwoViewLink(LinkPen, plan, front, Four);
    front.Line(EdgePen, LineAPoint, Four);
    plan.Dots(AuxMarkPen, NoBrush, {Three, Four});
    front.Dots(AuxMarkPen, NoBrush, {Three, Four});
    front.Labels(16, Times, Regular, {{Three, -4, -20, "3''"}, {Four, -7, -20, "4''"}});
}

// Point 5'': the line 3''4'' meets the frontal view of the edge to the right vertex.
void PointFiveFront() {
    FrontSlopeEdgeRight = (P[BaseRight].z - P[Apex].z) / (P[BaseRight].x - P[Apex].x);
    FrontSlope34 = (P[Three].z - P[Four].z) / (P[Three].x - P[Four].x);
    front.Meet(Five, Three, FrontSlope34, BaseRight, FrontSlopeEdgeRight);
    front.Line(AuxPen, Four, Five);
    front.Dots(AuxMarkPen, NoBrush, {Three, Four});
    front.Dots(MarkPen, NoBrush, {Five});
    front.Labels(16, Times, Regular, {{Five, 7, -10, "5''"}});
}

void PointFivePlan() {
    PointAtX(plan, Five, BaseRight, PlanSlopeEdgeRight, P[Five].x);
    TwoViewLink(LinkPen, plan, front, Five);
    front.Dots(MarkPen, NoBrush, {Five});
    plan.Dots(MarkPen, NoBrush, {Five});
    plan.Labels(16, Times, Regular, {{Five, 9, -2, "5'"}});
}

void SectionMarks() {
    for (int i : {Five, Two, One}) {
        front.Dots(MarkPen, NoBrush, {i});
        plan.Dots(MarkPen, NoBrush, {i});
    }
}

void SectionSides() {
    front.Path(EdgePen, {One, Five, Two});
    plan.Path({One, Five, Two});
    SectionMarks();
}

// The section shaded; its side 1''5'' lies in the rear face and is dashed.
void SectionShaded() {
    // The section's plan and frontal view.
    Select(EdgePen);
    Select(SectionBrush);
    plan.Polygon({One, Two, Five});
    front.Polygon({One, Two, Five});
    front.Line(ThickPen(White), One, Five);
    front.Line(DashedPen(Blue), One, Five);
    // What the shading covered.
    front.Line(EdgePen, front.Stored(Apex), FrontFoot());
    plan.Line(Five, Three);
    plan.Line(One, Apex);
    plan.Line(Two, Apex);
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
