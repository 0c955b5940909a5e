// 14.80: through the line a, a plane Σ that cuts the regular triangular
// pyramid in an isosceles triangle.  The plane meets one lateral face in
// the line b through point 1 parallel to a base edge; Σ(a, b) then meets the
// edge to the right vertex in 5, found with the vertical plane through that
// edge (points 3 and 4).  One of the three solutions is built and shaded.
//
// Each point of the table: PointX its x, PointY the y of its plan, PointZ that of its
// frontal view, in design units.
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
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing plan(DesignUnits, PointX, PointY);
const Drawing front(DesignUnits, PointX, PointZ);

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
    {490, 490, 70, BlackText, {{RunFont::Body, 0, "Сколько  возможно  решений ?"}}},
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
// The foot of the edge from the apex to the front vertex, on the base line.
Pt FrontFoot() { return plan.At(Pt{PointX[Apex], 265}); }

void Given() {
    SetCaption("    14.80  Пересечь пирамиду по равнобедренному треугольнику");
    const double k = 3.1;  // design units per unit of the construction
    plan.Set(BaseLeft, LeftX, AxisY + 30 * k);
    PointZ[BaseLeft] = AxisY;
    plan.Set(BaseRight, PointX[BaseLeft] + 70 * k, PointY[BaseLeft]);
    PointZ[BaseRight] = PointZ[BaseLeft];
    Circumradius = (PointX[BaseRight] - PointX[BaseLeft]) / std::sqrt(3.0);
    plan.Set(Apex, PointX[BaseLeft] + 35 * k, PointY[BaseLeft] + Circumradius / 2);
    PointZ[Apex] = PointZ[BaseLeft] - 2 * Circumradius;
    plan.Set(BaseFront, PointX[Apex], PointY[Apex] + Circumradius);
    PointZ[BaseFront] = AxisY;
    PointX[One] = 0.6 * PointX[BaseLeft] + 0.4 * PointX[Apex];
    PointY[One] = 0.6 * PointY[BaseLeft] + 0.4 * PointY[Apex];
    PointZ[One] = 0.6 * PointZ[BaseLeft] + 0.4 * PointZ[Apex];
    PointX[LineAPoint] = PointX[One] - 20 * k;
    PointY[LineAPoint] = PointY[One] + 25 * k;
    PointZ[LineAPoint] = PointZ[One] - 15 * k;
    FrontSlopeA = (PointZ[LineAPoint] - PointZ[One]) / (PointX[LineAPoint] - PointX[One]);
    PlanSlopeA = (PointY[LineAPoint] - PointY[One]) / (PointX[LineAPoint] - PointX[One]);
    PointX[LineAFrontEnd] = PointX[Apex] - 5 * k;
    PointAtX(front, LineAFrontEnd, One, FrontSlopeA, PointX[LineAFrontEnd]);
    PointX[LineAPlanEnd] = PointX[Apex] + 5 * k;
    PointAtX(plan, LineAPlanEnd, One, PlanSlopeA, PointX[LineAPlanEnd]);
    front.Path(EdgePen, {BaseLeft, BaseRight, Apex, BaseLeft});
    Line(front.At(Apex), FrontFoot());
    plan.Path({BaseLeft, BaseRight, BaseFront, BaseLeft});
    for (int i : {BaseLeft, BaseRight, BaseFront}) plan.Line(Apex, i);
    front.Line(LineAPoint, LineAFrontEnd);
    plan.Line(LineAPoint, LineAPlanEnd);
    Line(LinkPen, plan.At(One), front.At(One));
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
    PlanSlopeB = (PointY[BaseLeft] - PointY[BaseFront]) / (PointX[BaseLeft] - PointX[BaseFront]);
    PointX[BPlanEnd] = PointX[BaseFront] + 30;
    PointAtX(plan, BPlanEnd, One, PlanSlopeB, PointX[BPlanEnd]);
    front.Line(EdgePen, Pt{PointX[LineAPoint], PointZ[One]}, Pt{PointX[BPlanEnd], PointZ[One]});
    plan.Line(One, BPlanEnd);
    front.Dots(MarkPen, NoBrush, {One});
    plan.Dots(MarkPen, NoBrush, {One});
    front.Labels(20, Times, Italic, {{{PointX[LineAPoint] - 23, PointZ[One] - 12}, 0, 0, "b''"}});
    plan.Labels(20, Times, Italic, {{{PointX[BPlanEnd], PointY[BPlanEnd]}, 5, -18, "b'"}});
    Text14_80Page2();
}

// Point 2: b meets the edge from the apex to the front vertex.
void PointTwo() {
    PointX[Two] = PointX[Apex];
    PointY[Two] = PointY[One] + (PointX[BaseFront] - PointX[One]) * PlanSlopeB;
    PointZ[Two] = PointZ[One];
    front.Dots(MarkPen, NoBrush, {Two});
    plan.Dots(MarkPen, NoBrush, {Two});
    front.Labels(16, Times, Regular, {{Two, 6, -18, "2''"}});
    plan.Labels(16, Times, Regular, {{Two, -17, -5, "2'"}});
}

// The vertical plane through the edge to the right vertex meets b in 3 and a in 4.
void PointsThreeFourPlan() {
    PlanSlopeEdgeRight = (PointY[BaseRight] - PointY[Apex]) / (PointX[BaseRight] - PointX[Apex]);
    plan.Meet(Three, BaseRight, PlanSlopeEdgeRight, One, PlanSlopeB);
    plan.Meet(Four, BaseRight, PlanSlopeEdgeRight, One, PlanSlopeA);
    PointZ[Three] = PointZ[One];
    PointAtX(front, Four, One, FrontSlopeA, PointX[Four]);
    plan.Line(EdgePen, Apex, Four);
    plan.Line(LineAPoint, Four);
    plan.Dots(AuxMarkPen, NoBrush, {Three, Four});
    plan.Labels(16, Times, Regular, {{Three, -7, 6, "3'"}, {Four, -17, -5, "4'"}});
}

void PointsThreeFourFront() {
    Line(LinkPen, plan.At(Three), front.At(Three));
    Line(LinkPen, plan.At(Four), front.At(Four));
    front.Line(EdgePen, LineAPoint, Four);
    plan.Dots(AuxMarkPen, NoBrush, {Three, Four});
    front.Dots(AuxMarkPen, NoBrush, {Three, Four});
    front.Labels(16, Times, Regular, {{Three, -4, -20, "3''"}, {Four, -7, -20, "4''"}});
}

// Point 5'': the line 3''4'' meets the frontal view of the edge to the right vertex.
void PointFiveFront() {
    FrontSlopeEdgeRight = (PointZ[BaseRight] - PointZ[Apex]) / (PointX[BaseRight] - PointX[Apex]);
    FrontSlope34 = (PointZ[Three] - PointZ[Four]) / (PointX[Three] - PointX[Four]);
    front.Meet(Five, Three, FrontSlope34, BaseRight, FrontSlopeEdgeRight);
    front.Line(AuxPen, Four, Five);
    front.Dots(AuxMarkPen, NoBrush, {Three, Four});
    front.Dots(MarkPen, NoBrush, {Five});
    front.Labels(16, Times, Regular, {{Five, 7, -10, "5''"}});
}

void PointFivePlan() {
    PointAtX(plan, Five, BaseRight, PlanSlopeEdgeRight, PointX[Five]);
    Line(LinkPen, plan.At(Five), front.At(Five));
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
    // The section's plan (0-2) and frontal view (3-5).
    POINT faces[6];
    const int corners[] = {One, Two, Five};
    for (int j = 0; j < 3; ++j) {
        faces[j] = plan.PixelPoint(plan.Stored(corners[j]));
        faces[3 + j] = front.PixelPoint(front.Stored(corners[j]));
    }
    Select(EdgePen);
    Select(SectionBrush);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    front.Line(ThickPen(White), One, Five);
    front.Line(DashedPen(Blue), One, Five);
    // What the shading covered.
    Line(EdgePen, front.At(Apex), FrontFoot());
    plan.Line(Five, Three);
    plan.Line(One, Apex);
    plan.Line(Two, Apex);
    front.Line(AuxPen, Five, Three);
    Line(LinkPen, plan.At(Three), front.At(Three));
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

ProblemPoints isosceles_pyramid_section::Points() { return {PointX, PointY, PointZ}; }
