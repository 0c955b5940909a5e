// 14.95: the points of the sphere Ф and of the line a nearest to each other.
// They lie on the perpendicular from the centre O to a: its foot A is found
// where a meets the plane through O perpendicular to a (by its horizontal h
// and frontal f, with the frontal-projecting plane through a), and B where
// OA pierces the sphere, on the great circle m of the vertical plane OA.
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

using namespace sphere_and_line;

// ------------------------------------------------------------- givens
// The sphere Ф(O, R), R 20 units of Unit design units, O on the line LeftX,
// its outlines OFrontGap above and OPlanGap below the axis x at AxisY (not
// drawn: heights are measured up from it, depths down); the line a by its
// frontal start, its end and its plan start off O in units and radii.
constexpr double AxisY = 230, LeftX = 170, Unit = 4.9;
constexpr double R = 20 * Unit, OFrontGap = 25, OPlanGap = 20;
// f'' and h' from O, f' and h'' on past their ends by FPlanPast and
// HFrontPast.
constexpr double FReach = 150, HReach = 180, FPlanPast = 150, HFrontPast = 130;
// The line a, every length in design units: the start of a'' left of O''
// by AStart and below it by R + AStart, its end AEndRight right of O, AEnd
// below O'' and AEndNearer nearer than O'; the start of a' APlanBelow
// below O'.
constexpr double AStart = 8 * Unit, AEndRight = 1.6 * R, AEnd = 8 * Unit, AEndNearer = 2 * Unit;
constexpr double APlanBelow = 1.8 * R;
// The figure draws m'' MWidening wider than K'' gives its half-axis, and
// finds B'' on the ellipse it draws.
constexpr double MWidening = 1;
// Leaders and names: B''s leader (its bend and end from B'), the name m''
// MNameInside right of the ellipse's left end and MNameAbove above O'',
// the sphere's names SphereNameBelowTop below the top of its outlines.
constexpr Pt BLeaderBend = {-30, 38}, BLeaderEnd = {-50, 38};
constexpr double MNameInside = 9, MNameAbove = 30, SphereNameBelowTop = 18;
// The names of A, in the steps and in the answer alike.
constexpr TableLabel APlanName = {A, 9, -14, "A'"}, AFrontName = {A, 9, -6, "A''"};
constexpr Pen KPen = ThinPen(Red);  // K, the great circle's contour point

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// a'' and a'; O'A', the vertical plane of m; m'' as an ellipse, its
// half-axis.
double FrontSlopeA() { return front.Slope(LineAFrontStart, LineAEnd); }
double PlanSlopeA() { return plan.Slope(LineAPlanStart, LineAEnd); }
double HalfAxis() { return P[K].x - P[O].x + MWidening; }

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Body, " На сфере", 0, BlackText),
                          WithinBlanks(RunFont::Body, " Ф"),
                          WithinBlanks(RunFont::Body, " и прямой", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " a"),
                          WithinBlanks(RunFont::Body, " найти", 0, BlackText)}},
    {470, 30, BlackText, {{RunFont::Body, 0, "точки,  наиболее  близко  расположен-"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "ные  друг  к  другу."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 77)});
MORLIN_PAGE("14.95", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {502, 80, BlackText, {{RunFont::Body, 0, "Искомые точки  принадлежат  пер-"}}},
    {470, 100, BlackText, {{RunFont::Body, 0, "пендикуляру  к  прямой"}, WithinBlanks(RunFont::Italic, " a"),
                           {RunFont::Body, 1, ",  проведён-"}}},
    {470, 120, BlackText, {{RunFont::Body, 0, "ному  из  центра  сферы."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.95", Page2);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    const double r = R;
    P[O] = {LeftX, AxisY + r + OPlanGap, AxisY - r - OFrontGap};
    // a by its end and the starts its two views draw it from, each a point
    // of a in space.
    P[LineAEnd] = {P[O].x + AEndRight, P[O].y - AEndNearer, P[O].z + AEnd};
    front.Set(LineAFrontStart, P[O].x - AStart, P[O].z + r + AStart);
    plan.Set(LineAPlanStart, P[O].x, P[O].y + APlanBelow);
    const double frontSlopeA = FrontSlopeA(), planSlopeA = PlanSlopeA();
    plan.PointAtX(LineAFrontStart, LineAEnd, planSlopeA, P[LineAFrontStart].x);
    front.PointAtX(LineAPlanStart, LineAEnd, frontSlopeA, P[LineAPlanStart].x);

    // The plane through O square to a (h' ⊥ a', f'' ⊥ a''); the
    // frontal-projecting plane through a cuts h in 2 and f in 1.
    front.Set(FFrontEnd, PointAlong(front.Stored(O), -1 / frontSlopeA, FReach, LargerX));
    P[FFrontEnd].y = P[O].y;
    plan.Set(HPlanEnd, PointAlong(plan.Stored(O), -1 / planSlopeA, HReach, LargerX));
    P[HPlanEnd].z = P[O].z;
    plan.Meet(HOnA, O, -1 / planSlopeA, LineAEnd, planSlopeA);
    front.Meet(TwoOnH, O, 0, LineAFrontStart, frontSlopeA);
    plan.PointAtX(TwoOnH, O, -1 / planSlopeA, P[TwoOnH].x);
    front.Meet(OneOnF, O, -1 / frontSlopeA, LineAFrontStart, frontSlopeA);
    P[OneOnF].y = P[O].y;

    // A where 1'2' meets a'.
    plan.Meet(A, TwoOnH, plan.Slope(OneOnF, TwoOnH), LineAPlanStart, planSlopeA);
    front.PointAtX(A, LineAFrontStart, frontSlopeA, P[A].x);

    // K: the contour point of the great circle m of the vertical plane OA;
    // B where O''A'' meets m''.
    const double planSlopeOA = plan.Slope(O, A);
    plan.Set(K, PointAlong(plan.Stored(O), planSlopeOA, R, LargerX));
    P[K].z = P[O].z;
    front.Set(B, LineMeetsEllipse({P[O].x, P[O].z}, HalfAxis(), R, {P[O].x, P[O].z}, front.Slope(O, A)).b);
    plan.PointAtX(B, O, planSlopeOA, P[B].x);
}

// ------------------------------------------------------------- steps

void GivenSphereAndLineA() {
    Select(EdgePen);
    front.Circle(O, R);
    plan.Circle(O, R);
    front.Line(LineAFrontStart, LineAEnd);
    plan.Line(LineAPlanStart, LineAEnd);
    SphereCentreLines(front, plan, O, R, AxisPen);
}
// The points' names, a table for each view of a step that names them.
constexpr TableLabel LabelsOfSphereAndAFrontNames[] = {{O, -24, -20, "O''"}, {LineAEnd, 7, -5, "a''"}};
constexpr TableLabel LabelsOfSphereAndAPlanNames[] = {{O, -21, -20, "O'"}, {LineAEnd, -21, 25, "a'"}};
constexpr TableLabel PlaneThroughOFrontNames[] = {{HPlanEnd, 50, -21, "h''"}};
constexpr TableLabel PlaneThroughOPlanNames[] = {{HPlanEnd, -30, -10, "h'"}};
constexpr TableLabel PlaneThroughOFrontNames2[] = {{O, 8, 60, "f''"}};
constexpr TableLabel PlaneThroughOPlanNames2[] = {{FFrontEnd, 130, 3, "f'"}};
constexpr TableLabel PointsOneTwoFrontNumbers[] = {{TwoOnH, -5, -20, "2''"}, {OneOnF, -15, 7, "1''"}};
constexpr TableLabel PointsOneTwoPlanNumbers[] = {{TwoOnH, 8, -10, "2'"}, {OneOnF, -18, -18, "1'"}};
constexpr TableLabel PointBFrontNames[] = {{B, -26, -4, "B''"}};
constexpr TableLabel PointBPlanNames[] = {{B, -45, 18, "B'"}};

void LabelsOfSphereAndA() {
    front.Labels(20, Times, Italic, LabelsOfSphereAndAFrontNames);
    plan.Labels(20, Times, Italic, LabelsOfSphereAndAPlanNames);
    front.Labels(20, Times, Regular, {{O, -R, SphereNameBelowTop - R, "Ф''"}});
    plan.Labels(20, Times, Regular, {{O, -R, SphereNameBelowTop - R, "Ф'"}});
}

void Given() {
    Construct();
    SetCaption("    14.95  Сфера  и  прямая");
    GivenSphereAndLineA();
    SelectTextColour(BlackText);
    LabelsOfSphereAndA();
    Text14_95Page1();
}

// The plane through O perpendicular to a: h' ⊥ a', f'' ⊥ a''.
void PlaneThroughO() {
    const double frontSlopeA = FrontSlopeA(), planSlopeA = PlanSlopeA();
    front.RightAngleSign(
        SignOnRoots{front.Stored(OneOnF), -1 / frontSlopeA, frontSlopeA, 11, {LargerX, LargerX, LargerX}}, 2);
    plan.RightAngleSign(SignOnRoots{plan.Stored(HOnA), -1 / planSlopeA, planSlopeA, 11, {LargerX, SmallerX, SmallerX}},
                        2);
    front.Line(TealFrontalPen, O, FFrontEnd);
    plan.Line(TealFrontalPen, plan.Stored(O), plan.Stored(FFrontEnd) + Pt{FPlanPast, 0});
    plan.Line(HorizontalPen, O, HPlanEnd);
    front.Line(HorizontalPen, front.Stored(O), front.Stored(HPlanEnd) + Pt{HFrontPast, 0});
    front.Labels(20, Times, Italic, PlaneThroughOFrontNames);
    plan.Labels(20, Times, Italic, PlaneThroughOPlanNames);
    front.Labels(20, Times, Italic, PlaneThroughOFrontNames2);
    plan.Labels(20, Times, Italic, PlaneThroughOPlanNames2);
    Text14_95Page2();
}

// Points 1 and 2 where the frontal-projecting plane through a cuts f and h.
void PointsOneTwoFront() {
    front.Line(EdgePen, LineAEnd, TwoOnH);
    front.Dots(MarkPen, ColorBrush(White), {TwoOnH, OneOnF});
    front.Labels(16, Times, Regular, PointsOneTwoFrontNumbers);
}

void PointsOneTwoPlan() {
    TwoViewLink(LinkPen, front, plan, TwoOnH);
    TwoViewLink(LinkPen, front, plan, OneOnF);
    plan.Line(HorizontalPen, HPlanEnd, TwoOnH);
    front.Dots(MarkPen, NoBrush, {TwoOnH, OneOnF});
    plan.Dots(MarkPen, NoBrush, {TwoOnH, OneOnF});
    plan.Labels(16, Times, Regular, PointsOneTwoPlanNumbers);
}

// A' where 1'2' meets a'.
void PlanOfA() {
    plan.Line(ThickPen(Red), TwoOnH, OneOnF);
    plan.Dots(MarkPen, NoBrush, {TwoOnH, OneOnF, A});
    plan.Labels(20, Times, Italic, {APlanName});
}

void FrontOfA() {
    TwoViewLink(LinkPen, plan, front, A);
    plan.Dots(MarkPen, NoBrush, {A});
    front.Dots(MarkPen, NoBrush, {A});
    front.Labels(20, Times, Italic, {AFrontName});
}

void SegmentOA() {
    front.Line(EdgePen, O, A);
    plan.Line(EdgePen, O, A);
    plan.Dots(MarkPen, NoBrush, {A});
    front.Dots(MarkPen, NoBrush, {A});
}

// K: the contour point of the great circle m of the vertical plane OA.
void ContourPointK() { plan.Dots(KPen, NoBrush, {K}); }

void LinkOfK() {
    TwoViewLink(LinkPen, plan, front, K);
    front.Dots(KPen, NoBrush, {K});
    plan.Dots(KPen, NoBrush, {K});
}

// m'' as an ellipse: the half in front solid, the other dashed.
void GreatCircleM() {
    const double halfAxis = HalfAxis();
    const Pt top = front.Stored(O) - Pt{0, R}, bottom = front.Stored(O) + Pt{0, R};
    Select(EdgePen);
    front.Arc(front.Stored(O), halfAxis, R, bottom, top);
    Select(HiddenPen);
    front.Arc(front.Stored(O), halfAxis, R, top, bottom);
    front.Dots(KPen, NoBrush, {K});
    front.Labels(20, Times, Italic, {{O, MNameInside - halfAxis, -MNameAbove, "m''"}});
}

// B'' where O''A'' meets m''.
void PointBFront() {
    front.Dots(MarkPen, NoBrush, {B});
    front.Labels(20, Times, Italic, PointBFrontNames);
}

void PointBPlan() {
    TwoViewLink(LinkPen, plan, front, B);
    plan.Path(SignPen, plan.Stored(B), {{0, 0}, BLeaderBend, BLeaderEnd});
    front.Dots(MarkPen, NoBrush, {B});
    plan.Dots(MarkPen, NoBrush, {B});
    plan.Labels(20, Times, Italic, PointBPlanNames);
}

// The answer: the sphere, the line and the points A and B.
void Answer() {
    ClearScreen();
    GivenSphereAndLineA();
    front.Dots(MarkPen, NoBrush, {B});
    plan.Dots(MarkPen, NoBrush, {B, A});
    front.Dots(MarkPen, NoBrush, {A});
    LabelsOfSphereAndA();
    // With no leader, the answer names B above-left of its points.
    plan.Labels(20, Times, Italic, {APlanName, {B, -20, -12, "B'"}});
    front.Labels(20, Times, Italic, {AFrontName, {B, -26, -12, "B''"}});
    Text14_95Page1();
    Text14_95Page2();
}

// clang-format off
const StepRoutine Steps[] = {Given, PlaneThroughO, PointsOneTwoFront, PointsOneTwoPlan, PlanOfA, FrontOfA, SegmentOA,
                             ContourPointK, LinkOfK, GreatCircleM, PointBFront, PointBPlan, Answer};
// clang-format on

}  // namespace

sphere_and_line::Findings sphere_and_line::Found() { return {FrontSlopeA(), R}; }

void Text14_95Page1() { PrintPage(Page1); }
void Text14_95Page2() { PrintPage(Page2); }

void Illustration14_95() { RunStep(Steps); }

ProblemPoints sphere_and_line::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
