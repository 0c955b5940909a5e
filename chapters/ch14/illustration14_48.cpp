// 14.48: the line b of the plane Sigma(h, f) that crosses the line a at a
// right angle.  K = a x Sigma is found with the plane through a that
// projects horizontally (points 1 and 2); the plane Gamma through K
// perpendicular to a (its horizontal h1 and frontal f1) meets Sigma in b,
// whose second point 5 is found with the frontally projecting plane
// through f.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace line_crossing_at_right_angle {
PointTable<PointCount> P;
}  // namespace line_crossing_at_right_angle
using namespace line_crossing_at_right_angle;

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x where the plane's h and f meet, and the design units
// of a unit of the construction.
constexpr double GroundY = 200, HMeetsFX = 120, Unit = 2.15;
// In units: the common point of h and f (on the ground, this deep); h's end
// (right and deeper, level) and f's end (right and higher, at that depth);
// a's start (left of the common point, deep and high) and its end from there.
constexpr double HMeetsFDepth = 50;
constexpr Pt3 HMeetsFToHEnd = {95, 115, 0}, HMeetsFToFEnd = {105, 0, -85};
constexpr double AStartLeft = 20, AStartDepth = 160, AStartHeight = 50;
constexpr Pt3 AStartToEnd = {100, -120, 45};
// Gamma's h1 and f1 drawn this far either side of K (h1'' and f1' a little
// further); b drawn from 5 through K as far again and half as much beyond.
constexpr double GammaLinesHalfLength = 110, H1FrontOverhang = 10, F1PlanOverhang = 30;
constexpr double BBeyondK = 1.5;

// The pens beside the chapter's: the lines of the projecting planes (1''2''
// and f1), 3'4', and the marks of the points found.
constexpr Pen TraceLinePen = ThickPen(Olive), ThreeFourPen = ThickPen(DarkGreen), FoundPointPen = ThinPen(Red);


// The table in design units: X, Y the plan, X, Z the frontal view.

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Slopes read off the table: a'' (f1'' perpendicular to it), a' (h1'
// perpendicular to it).
double FrontSlopeA() { return front.Slope(LineAEnd, LineAStart); }
double PlanSlopeA() { return plan.Slope(LineAEnd, LineAStart); }


// clang-format off
const SetLine Page1[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " В  плоскости  "),
                          WithinBlanks(RunFont::Symbol, "S (", -2, GivenBlue),
                          {RunFont::Italic, 1, "h", 0, GivenBlue},
                          WithinBlanks(RunFont::Symbol, " З ", -2, GivenBlue),
                          WithinBlanks(RunFont::Italic, " f", 0, GivenBlue),
                          {RunFont::Symbol, 1, ")", -2, GivenBlue}, WithinBlanks(RunFont::Body, "  провести")}},
    {450, 30, BlackText, {{RunFont::Body, 0, "прямую  "}, WithinBlanks(RunFont::Italic, "b", 0, GivenBlue),
                          {RunFont::Body, 1, ",  пересекающую  прямую  "},
                          WithinBlanks(RunFont::Italic, "a", 0, GivenBlue)}},
    {450, 50, BlackText, {{RunFont::Body, 0, "под  прямым  углом."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {482, 80, BlackText, {{RunFont::Body, 0, "Прямая  "}, WithinBlanks(RunFont::Italic, "b"),
                          WithinBlanks(RunFont::Body, "  –  линия  пересечения")}},
    {450, 100, BlackText, {{RunFont::Body, 0, "плоскости  "}, WithinBlanks(RunFont::Symbol, "G", -2),
                           {RunFont::Body, 1, ",  проходящей  через  точку"}}},
    {450, 120, BlackText, {{RunFont::Italic, 0, "K = a"}, WithinBlanks(RunFont::Symbol, " З S", -2),
                           WithinBlanks(RunFont::Body, "  перпендикулярно  прямой")}},
    {450, 140, BlackText, {{RunFont::Italic, 0, "a"}, {RunFont::Body, 1, ",  с  плоскостью  "},
                           WithinBlanks(RunFont::Symbol, "S.", -2)}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(440, 75)});
MORLIN_PAGE("14.48", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.48", Page2Text);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[HMeetsF] = {HMeetsFX, GroundY + HMeetsFDepth * Unit, GroundY};
    P[HEnd] = P[HMeetsF] + Unit * HMeetsFToHEnd;
    P[FEnd] = P[HMeetsF] + Unit * HMeetsFToFEnd;
    P[LineAStart] = {HMeetsFX - AStartLeft * Unit, GroundY + AStartDepth * Unit, GroundY - AStartHeight * Unit};
    P[LineAEnd] = P[LineAStart] + Unit * AStartToEnd;
    const double frontSlopeF = front.Slope(HMeetsF, FEnd), planSlopeA = PlanSlopeA(), frontSlopeA = FrontSlopeA();
    // K = a × Σ by the plane through a that projects horizontally: it cuts
    // h in 1 and f in 2, and 1''2'' meets a'' in K''.
    plan.Meet(One, HMeetsF, plan.Slope(HMeetsF, HEnd), LineAStart, planSlopeA);
    P[One].z = P[HMeetsF].z;
    plan.Set(Two, PointAtY(plan.Stored(LineAStart), planSlopeA, P[HMeetsF].y));
    front.PointAtX(Two, HMeetsF, frontSlopeF, P[Two].x);
    front.Meet(K, One, front.Slope(Two, One), LineAStart, frontSlopeA);
    plan.PointAtX(K, LineAStart, planSlopeA, P[K].x);
    // Gamma through K perpendicular to a: h1' ⊥ a', f1'' ⊥ a''.
    const Crossings h1Ends = PointsAlong(plan.Stored(K), -1 / planSlopeA, GammaLinesHalfLength);
    plan.Set(H1Start, h1Ends.a);
    plan.Set(H1End, h1Ends.b);
    P[H1Start].z = P[H1End].z = P[K].z;  // h1 is level at K's height
    const Crossings f1Ends = PointsAlong(front.Stored(K), -1 / frontSlopeA, GammaLinesHalfLength);
    front.Set(F1Start, f1Ends.a);
    front.Set(F1End, f1Ends.b);
    P[F1Start].y = P[F1End].y = P[K].y;  // f1 is frontal at K's depth
    // The frontally projecting plane through f cuts Gamma in 3 (on f1) and
    // 4 (on h1); 3'4' meets f' in 5, the second point of b.
    front.Set(Three, Meet(front.Stored(HMeetsF), frontSlopeF, front.Stored(K), -1 / frontSlopeA));
    P[Three].y = P[K].y;
    P[Four] = {PointAtY(front.Stored(HMeetsF), frontSlopeF, P[K].z).x, 0, P[K].z};
    plan.PointAtX(Four, K, -1 / planSlopeA, P[Four].x);  // on h1', perpendicular to a'
    plan.Set(Five, PointAtY(plan.Stored(Three), plan.Slope(Three, Four), P[HMeetsF].y));
    front.PointAtX(Five, HMeetsF, frontSlopeF, P[Five].x);
    P[BEnd] = PointAt(P[K], P[Five], -BBeyondK);
}

// ---------------------------------------------------------------- steps
// Stubs 20 long from both projections of point i toward the axis.
void EmeraldStubs(int i) {
    front.Line(EmeraldPen, front.Stored(i), Pt{P[i].x, P[i].z + 20});
    plan.Line(EmeraldPen, plan.Stored(i), Pt{P[i].x, P[i].y - 20});
}

void GivenLinesAFH() {
    front.Line(GivenPen, HMeetsF, HEnd);
    front.Line(GivenPen, HMeetsF, FEnd);
    plan.Line(GivenPen, HMeetsF, HEnd);
    plan.Line(GivenPen, HMeetsF, FEnd);
    front.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    plan.Line(ThickPen(DarkBlue), LineAStart, LineAEnd);
    EmeraldStubs(HMeetsF);
    EmeraldStubs(LineAStart);
}

void GivenDotsA(bool whiteBrush) {
    if (whiteBrush) Select(ColorBrush(White));
    front.Dots(DotPen, NoBrush, {HMeetsF, LineAStart}, 3);
    plan.Dots(DotPen, NoBrush, {HMeetsF, LineAStart}, 3);
}

// The given lines' names at their ends.
const LabelInView GivenLineNames[] = {{&front, {LineAStart, 50, 0, "a''"}}, {&plan, {LineAStart, 50, -55, "a'"}},
                                      {&front, {FEnd, -15, 15, "f''"}},     {&plan, {FEnd, -15, -25, "f'"}},
                                      {&front, {HEnd, 9, -12, "h''"}},      {&plan, {HEnd, -13, -40, "h'"}}};
void LabelsOfLinesAFH() { LabelsInViews(20, Times, Italic, GivenLineNames); }

void Given() {
    SetCaption("    14.48  Перпендикулярная  заданной  прямой  прямая  плоскости");
    Construct();
    GivenLinesAFH();
    GivenDotsA(true);
    SelectTextColour(BlackText);
    LabelsOfLinesAFH();
    Text14_48Page1();
}

// The labels of the points, in the order the steps set them.
const LabelInView ProjectingPlaneThroughANames[] = {{&plan, {One, -18, -5, "1'"}}, {&plan, {Two, 3, 4, "2'"}}};
const LabelInView PointsOneTwoFrontNames[] = {{&front, {One, -18, 3, "1''"}}, {&front, {Two, 6, 0, "2''"}}};
const LabelInView CrossingKFrontNames[] = {{&front, {K, 7, -18, "K''"}}};
const LabelInView CrossingKPlanNames[] = {{&plan, {K, -6, 7, "K'"}}};
const LabelInView CrossingKNames[] = {{&front, {K, 7, -20, "K''"}}, {&plan, {K, -6, 7, "K'"}}};
const LabelInView PlaneThroughKNames[] = {{&front, {F1End, -8, -27, "f''"}},
                                          {&plan, {F1End, 38, -12, "f'"}},
                                          {&front, {H1End, 19, -12, "h''"}},
                                          {&plan, {H1End, -13, 4, "h'"}}};
const LabelInView PlaneThroughKIndices[] = {{&front, {F1End, 0, -17, "1"}},
                                            {&plan, {F1End, 46, -2, "1"}},
                                            {&front, {H1End, 28, -2, "1"}},
                                            {&plan, {H1End, -3, 14, "1"}}};
const LabelInView PointsThreeFourFrontNames[] = {{&front, {Three, -14, -15, "3''"}}, {&front, {Four, -8, -18, "4''"}}};
const LabelInView PointsThreeFourPlanNames[] = {{&plan, {Three, 7, -18, "3'"}}, {&plan, {Four, 7, -15, "4'"}}};
const LabelInView LineBPlanNames[] = {{&plan, {BEnd, 8, -12, "b'"}}};
const LabelInView PointFiveFrontNames[] = {{&front, {Five, -18, -13, "5''"}}};
const LabelInView LineBFrontNames[] = {{&front, {BEnd, 8, -12, "b''"}}};
const LabelInView ResultNames[] = {{&front, {K, -2, -23, "K''"}},
                                   {&plan, {K, -6, 7, "K'"}},
                                   {&front, {BEnd, 8, -12, "b''"}},
                                   {&plan, {BEnd, 8, -12, "b'"}}};

void ProjectingPlaneThroughA() {
    plan.Dots(FoundPointPen, NoBrush, {One, Two});
    LabelsInViews(16, Times, Regular, ProjectingPlaneThroughANames);
    Text14_48Page2();
}

void PointsOneTwoFront() {
    TwoViewLink(EmeraldPen, front, plan, One);
    TwoViewLink(EmeraldPen, front, plan, Two);
    plan.Dots(FoundPointPen, NoBrush, {One, Two});
    front.Dots(FoundPointPen, NoBrush, {One, Two});
    LabelsInViews(16, Times, Regular, PointsOneTwoFrontNames);
}

void CrossingKFront() {
    front.Line(TraceLinePen, One, Two);
    front.Dots(FoundPointPen, NoBrush, {One, Two, K});
    LabelsInViews(20, Times, Italic, CrossingKFrontNames);
}

void CrossingKPlan() {
    TwoViewLink(EmeraldPen, front, plan, K);
    front.Dots(FoundPointPen, NoBrush, {K});
    plan.Dots(FoundPointPen, NoBrush, {K});
    LabelsInViews(20, Times, Italic, CrossingKPlanNames);
}

void CrossingK() {
    ClearScreen();
    GivenLinesAFH();
    GivenDotsA(true);
    front.Dots(FoundPointPen, NoBrush, {K});
    plan.Dots(FoundPointPen, NoBrush, {K});
    LabelsOfLinesAFH();
    LabelsInViews(20, Times, Italic, CrossingKNames);
    Text14_48Page1();
    Text14_48Page2();
}

void PlaneThroughK() {
    const double planSlopeA = PlanSlopeA(), frontSlopeA = FrontSlopeA();
    plan.RightAngleSign(SignOnRoots{plan.Stored(K), -1 / planSlopeA, planSlopeA, 13, {SmallerX, LargerX, LargerX}}, 2);
    front.RightAngleSign(SignOnRoots{front.Stored(K), -1 / frontSlopeA, frontSlopeA, 13, {SmallerX, LargerX, LargerX}},
                         2);
    plan.Line(HorizontalPen, H1Start, H1End);
    front.Line(HorizontalPen, front.Stored(H1Start), front.Stored(H1End) + Pt{H1FrontOverhang, 0});
    front.Line(TraceLinePen, F1Start, F1End);
    plan.Line(TraceLinePen, plan.Stored(F1Start) - Pt{F1PlanOverhang, 0}, plan.Stored(F1End) + Pt{F1PlanOverhang, 0});
    front.Dots(FoundPointPen, ColorBrush(White), {K});
    plan.Dots(FoundPointPen, ColorBrush(White), {K});
    LabelsInViews(20, Times, Italic, PlaneThroughKNames);
    LabelsInViews(15, Times, Regular, PlaneThroughKIndices);
}

void PointsThreeFourFront() {
    front.Dots(FoundPointPen, NoBrush, {Three, Four});
    LabelsInViews(16, Times, Regular, PointsThreeFourFrontNames);
}

void PointsThreeFourPlan() {
    TwoViewLink(EmeraldPen, front, plan, Three);
    TwoViewLink(EmeraldPen, front, plan, Four);
    front.Dots(FoundPointPen, NoBrush, {Three, Four});
    plan.Dots(FoundPointPen, NoBrush, {Three, Four});
    LabelsInViews(16, Times, Regular, PointsThreeFourPlanNames);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel PointFivePlanNumbers[] = {{Five, -33, 13, "5'"}};

void PointFivePlan() {
    plan.Line(ThreeFourPen, Three, Five);
    plan.Path(SignPen, plan.Stored(Five), {{0, 0}, {-20, 30}, {-40, 30}});
    plan.Dots(FoundPointPen, NoBrush, {Three, Four, Five});
    plan.Labels(16, Times, Regular, PointFivePlanNumbers);
}

void LineBPlan() {
    plan.Line(RedSoughtPen, BEnd, Five);
    plan.Dots(FoundPointPen, NoBrush, {K, Five});
    LabelsInViews(20, Times, Italic, LineBPlanNames);
}

void PointFiveFront() {
    TwoViewLink(EmeraldPen, front, plan, Five);
    plan.Dots(FoundPointPen, NoBrush, {Five});
    front.Dots(FoundPointPen, NoBrush, {Five});
    LabelsInViews(16, Times, Regular, PointFiveFrontNames);
}

void LineBFront() {
    front.Line(RedSoughtPen, BEnd, Five);
    plan.Dots(FoundPointPen, NoBrush, {Five});
    front.Dots(FoundPointPen, NoBrush, {Five, K});
    LabelsInViews(20, Times, Italic, LineBFrontNames);
}

void Result() {
    ClearScreen();
    GivenLinesAFH();
    EmeraldStubs(Five);
    EmeraldStubs(K);
    GivenDotsA(false);
    front.Line(RedSoughtPen, BEnd, Five);
    plan.Line(RedSoughtPen, BEnd, Five);
    plan.Dots(FoundPointPen, NoBrush, {Five, K});
    front.Dots(FoundPointPen, NoBrush, {Five, K});
    LabelsOfLinesAFH();
    LabelsInViews(20, Times, Italic, ResultNames);
    Text14_48Page1();
    Text14_48Page2();
}

const StepRoutine Steps[] = {Given,
                             ProjectingPlaneThroughA,
                             PointsOneTwoFront,
                             CrossingKFront,
                             CrossingKPlan,
                             CrossingK,
                             PlaneThroughK,
                             PointsThreeFourFront,
                             PointsThreeFourPlan,
                             PointFivePlan,
                             LineBPlan,
                             PointFiveFront,
                             LineBFront,
                             Result};

}  // namespace

void Text14_48Page1() { PrintPage(Page1Text); }
void Text14_48Page2() { PrintPage(Page2Text); }

void Illustration14_48() { RunStep(Steps); }
