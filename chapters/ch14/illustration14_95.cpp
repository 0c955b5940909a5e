// 14.95: the points of the sphere Ф and of the line a nearest to each other.
// They lie on the perpendicular from the centre O to a: its foot A is found
// where a meets the plane through O perpendicular to a (by its horizontal h
// and frontal f, with the frontal-projecting plane through a), and B where
// OA pierces the sphere, on the great circle m of the vertical plane OA.
//
// Each point: PointX its x, PointY the y of its plan, PointZ that of its frontal view,
// in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

using namespace sphere_and_line;
constexpr double AxisY = 230;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 170;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

double R;             // R, the sphere Ф
double HalfAxis;      // m'' as an ellipse, its half-axis
double FrontSlopeA;   // a''
double PlanSlopeA;    // a'
double PlanSlope12;   // 1'2'
double PlanSlopeOA;   // O'A', the vertical plane of m
double FrontSlopeOA;  // O''A''

const Drawing plan(DesignUnits, PointX, PointY);
const Drawing front(DesignUnits, PointX, PointZ);


// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Body, " На сфере", 0, BlackText),
                               WithinBlanks(RunFont::Body, " Ф"),
                               WithinBlanks(RunFont::Body, " и прямой", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " a"),
                               WithinBlanks(RunFont::Body, " найти", 0, BlackText)}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "точки,  наиболее  близко  расположен-"}}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "ные  друг  к  другу."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 77),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.95", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {502, 502, 80, BlackText, {{RunFont::Body, 0, "Искомые точки  принадлежат  пер-"}}},
    {470, 470, 100, BlackText, {{RunFont::Body, 0, "пендикуляру  к  прямой"}, WithinBlanks(RunFont::Italic, " a"),
                                {RunFont::Body, 1, ",  проведён-"}}},
    {470, 470, 120, BlackText, {{RunFont::Body, 0, "ному  из  центра  сферы."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.95", Page2);

// ------------------------------------------------------------- figures

void GivenSphereAndLineA() {
    Select(EdgePen);
    front.Circle(O, R);
    plan.Circle(O, R);
    front.Line(LineAFrontStart, LineAEnd);
    plan.Line(LineAPlanStart, LineAEnd);
    SphereCentreLines(front, plan, O, R, AxisPen);
}
void LabelsOfSphereAndA() {
    front.Labels(20, Times, Italic, {{O, -24, -20, "O''"}, {LineAEnd, 7, -5, "a''"}});
    plan.Labels(20, Times, Italic, {{O, -21, -20, "O'"}, {LineAEnd, -21, 25, "a'"}});
    front.Labels(20, Times, Regular, {{{PointX[O] - R, PointZ[O] - R + 18}, 0, 0, "Ф''"}});
    plan.Labels(20, Times, Regular, {{{PointX[O] - R, PointY[O] - R + 18}, 0, 0, "Ф'"}});
}

void Given() {
    SetCaption("    14.95  Сфера  и  прямая");
    const double u = 4.9;
    R = 20 * u;
    const double r = R;
    PointX[O] = LeftX;
    PointZ[O] = AxisY - r - 25;
    PointY[O] = AxisY + r + 20;
    PointX[LineAFrontStart] = PointX[O] - 8 * u;
    PointZ[LineAFrontStart] = PointZ[O] + r + 8 * u;
    PointX[LineAEnd] = PointX[O] + 1.6 * r;
    PointZ[LineAEnd] = PointZ[O] + 8 * u;
    PointY[LineAEnd] = PointY[O] - 2 * u;
    PointX[LineAPlanStart] = PointX[O];
    PointY[LineAPlanStart] = PointY[O] + 1.8 * r;
    FrontSlopeA = front.Slope(LineAFrontStart, LineAEnd);
    PlanSlopeA = plan.Slope(LineAPlanStart, LineAEnd);
    GivenSphereAndLineA();
    SelectTextColour(BlackText);
    LabelsOfSphereAndA();
    Text14_95Page1();
}

// The plane through O perpendicular to a: h' ⊥ a', f'' ⊥ a''.
void PlaneThroughO() {
    front.Set(FFrontEnd, PointAlong(front.Stored(O), -1 / FrontSlopeA, 150, LargerX));
    plan.Set(HPlanEnd, PointAlong(plan.Stored(O), -1 / PlanSlopeA, 180, LargerX));
    front.Meet(TwoOnH, O, 0, LineAFrontStart, FrontSlopeA);
    PointY[TwoOnH] = PointY[O] - (PointX[TwoOnH] - PointX[O]) / PlanSlopeA;
    front.Meet(OneOnF, O, -1 / FrontSlopeA, LineAFrontStart, FrontSlopeA);
    PointY[OneOnF] = PointY[O];
    RightAngleSign(CornersOnRoots(front.At(OneOnF), -1 / FrontSlopeA, FrontSlopeA, 11, {LargerX, LargerX, LargerX}),
                   plan.Length(2));
    const Pt foot = Meet(plan.Stored(O), -1 / PlanSlopeA, plan.Stored(LineAEnd), PlanSlopeA);
    RightAngleSign(CornersOnRoots(plan.At(foot), -1 / PlanSlopeA, PlanSlopeA, 11, {LargerX, SmallerX, SmallerX}),
                   plan.Length(2));
    Select(TealFrontalPen);
    front.Line(O, FFrontEnd);
    plan.Line(plan.Stored(O), Pt{PointX[FFrontEnd] + 150, PointY[O]});
    Select(HorizontalPen);
    plan.Line(O, HPlanEnd);
    front.Line(front.Stored(O), Pt{PointX[HPlanEnd] + 130, PointZ[O]});
    front.Labels(20, Times, Italic, {{{PointX[HPlanEnd] + 50, PointZ[O] - 21}, 0, 0, "h''"}});
    plan.Labels(20, Times, Italic, {{{PointX[HPlanEnd], PointY[HPlanEnd]}, -30, -10, "h'"}});
    front.Labels(20, Times, Italic, {{{PointX[O], PointZ[O]}, 8, 60, "f''"}});
    plan.Labels(20, Times, Italic, {{{PointX[FFrontEnd] + 130, PointY[O] + 3}, 0, 0, "f'"}});
    Text14_95Page2();
}

// Points 1 and 2 where the frontal-projecting plane through a cuts f and h.
void PointsOneTwoFront() {
    front.Line(EdgePen, LineAEnd, TwoOnH);
    front.Dots(MarkPen, ColorBrush(White), {TwoOnH, OneOnF});
    front.Labels(16, Times, Regular, {{TwoOnH, -5, -20, "2''"}, {OneOnF, -15, 7, "1''"}});
}

void PointsOneTwoPlan() {
    Select(LinkPen);
    Line(front.At(TwoOnH), plan.At(TwoOnH));
    Line(front.At(OneOnF), plan.At(OneOnF));
    plan.Line(HorizontalPen, HPlanEnd, TwoOnH);
    Dots(MarkPen, NoBrush, {front.At(TwoOnH), front.At(OneOnF), plan.At(TwoOnH), plan.At(OneOnF)});
    plan.Labels(16, Times, Regular, {{TwoOnH, 8, -10, "2'"}, {OneOnF, -18, -18, "1'"}});
}

// A' where 1'2' meets a'.
void PlanOfA() {
    PlanSlope12 = plan.Slope(OneOnF, TwoOnH);
    plan.Meet(A, TwoOnH, PlanSlope12, LineAPlanStart, PlanSlopeA);
    PointZ[A] = PointZ[LineAFrontStart] + FrontSlopeA * (PointX[A] - PointX[LineAFrontStart]);
    plan.Line(ThickPen(Red), TwoOnH, OneOnF);
    plan.Dots(MarkPen, NoBrush, {TwoOnH, OneOnF, A});
    plan.Labels(20, Times, Italic, {{A, 9, -14, "A'"}});
}

void FrontOfA() {
    Line(LinkPen, plan.At(A), front.At(A));
    Dots(MarkPen, NoBrush, {plan.At(A), front.At(A)});
    front.Labels(20, Times, Italic, {{A, 9, -6, "A''"}});
}

void SegmentOA() {
    Select(EdgePen);
    front.Line(O, A);
    plan.Line(O, A);
    Dots(MarkPen, NoBrush, {plan.At(A), front.At(A)});
}

// K: the contour point of the great circle m of the vertical plane OA.
void ContourPointK() {
    PlanSlopeOA = plan.Slope(O, A);
    plan.Set(K, PointAlong(plan.Stored(O), PlanSlopeOA, R, LargerX));
    PointZ[K] = PointZ[O];
    plan.Dots(ThinPen(Red), NoBrush, {K});
}

void LinkOfK() {
    Line(LinkPen, plan.At(K), front.At(K));
    Dots(ThinPen(Red), NoBrush, {front.At(K), plan.At(K)});
}

// m'' as an ellipse: the half in front solid, the other dashed.
void GreatCircleM() {
    HalfAxis = PointX[K] - PointX[O] + 1;
    const Pt top = {PointX[O], PointZ[O] - R}, bottom = {PointX[O], PointZ[O] + R};
    Select(EdgePen);
    front.Arc(front.Stored(O), HalfAxis, R, bottom, top);
    Select(DashedPen(Blue));
    front.Arc(front.Stored(O), HalfAxis, R, top, bottom);
    front.Dots(ThinPen(Red), NoBrush, {K});
    front.Labels(20, Times, Italic, {{{PointX[O] - HalfAxis + 9, PointZ[O] - 30}, 0, 0, "m''"}});
}

// B'' where O''A'' meets m''.
void PointBFront() {
    FrontSlopeOA = front.Slope(O, A);
    front.Set(B, IntersectLineEllipse(PointX[O], PointZ[O], HalfAxis, R, PointX[O], PointZ[O], FrontSlopeOA).b);
    PointY[B] = PointY[O] + PlanSlopeOA * (PointX[B] - PointX[O]);
    front.Dots(MarkPen, NoBrush, {B});
    front.Labels(20, Times, Italic, {{B, -26, -4, "B''"}});
}

void PointBPlan() {
    Line(LinkPen, plan.At(B), front.At(B));
    const Pt b = plan.At(B);
    Path(SignPen,
         {b, {b.x + plan.Length(-30), b.y + plan.Length(38)}, {b.x + plan.Length(-50), b.y + plan.Length(38)}});
    Dots(MarkPen, NoBrush, {front.At(B), plan.At(B)});
    plan.Labels(20, Times, Italic, {{B, -45, 18, "B'"}});
}

// The answer: the sphere, the line and the points A and B.
void Answer() {
    ClearScreen();
    GivenSphereAndLineA();
    Dots(MarkPen, NoBrush, {front.At(B), plan.At(B), plan.At(A), front.At(A)});
    LabelsOfSphereAndA();
    plan.Labels(20, Times, Italic, {{A, 9, -14, "A'"}, {B, -20, -12, "B'"}});
    front.Labels(20, Times, Italic, {{A, 9, -6, "A''"}, {B, -26, -12, "B''"}});
    Text14_95Page1();
    Text14_95Page2();
}

// clang-format off
const StepRoutine Steps[] = {Given, PlaneThroughO, PointsOneTwoFront, PointsOneTwoPlan, PlanOfA, FrontOfA, SegmentOA,
                             ContourPointK, LinkOfK, GreatCircleM, PointBFront, PointBPlan, Answer};
// clang-format on

}  // namespace

sphere_and_line::Findings sphere_and_line::Found() { return {FrontSlopeA, R}; }

void Text14_95Page1() { PrintPage(Page1); }
void Text14_95Page2() { PrintPage(Page2); }

void Illustration14_95() { RunStep(Steps); }

ProblemPoints sphere_and_line::Points() { return {PointX, PointY, PointZ}; }
