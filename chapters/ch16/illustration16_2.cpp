// Illustration 16.2: the method of ray sections.  The shadow of a
// triangular patch on the two planes (broken on the axis through the
// imaginary point (B*)1), the shadow of a segment DE on the horizontal
// plane, and its shadow on the patch: the ray of E is enclosed in a
// frontally projecting plane Ω, which cuts the patch along 1-2 and gives
// E*; a plane Σ through the ray of D gives the imaginary (D*); the shadow
// on the patch runs from E* to F* on the side AC.
#include "chapters/ch16/ch16_1.h"

using namespace patch;

namespace {

// ------------------------------------------------------------------ givens
// The patch ABC and the segment DE (frame.h), E'' ELift units above D''.
// The trace of Ω is drawn OmegaPast2 of 1''2'' past 2'' and OmegaPastE
// of 1''E'' past E''; the trace of Σ SigmaPast4 of D''4'' past 4''.
constexpr double ELift = 72;
constexpr double OmegaPast2 = 0.2, OmegaPastE = 1.5, SigmaPast4 = 0.5;
// The slopes of a ray of light in the front view and in the plan (frame.h).
constexpr double RayInFront = 1, RayInPlan = -1;

// ------------------------------------------------------------------ points
// After the given points: the shadows of the patch's corners (B's on П2
// and its imaginary one on П1) and the breaks K1, K2 of its shadow on the
// axis; the shadows of D and (imaginary) of E on П1 and M, where the
// shadow of DE leaves the patch's; Ω's points 1 and 2 on AB and BC and
// E's shadow on the patch; Σ's points 3 and 4 on AB and AC, D's imaginary
// shadow on the patch's plane and F* on AC; the traces of Ω and Σ, drawn
// in the front view only.
// clang-format off
enum : int {
    M = PatchShadows, P1, P2, EStar, P3, P4,
    DImaginary, FStar, OmegaEnd1, OmegaEnd2, SigmaEnd, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);
// The sheet both views are drawn on: the patch's shadow, which lies on
// both planes, is one polygon through points of both.
const View sheet(CentredMarks);
Pt InPlan(int i) { return ProjectionOf(P[i], Projection::Plan); }
Pt InFront(int i) { return ProjectionOf(P[i], Projection::Front); }

// The pens of this figure's own lines (the chapter's roles in frame.h):
// the traces of Ω and Σ and the lines they cut from the patch, the part of
// a shadow that falls past the patch onto П1's imaginary plane, and the
// leaders to names set off their points.
constexpr Pen CutPen = ThickPen(Red), ImaginaryShadowPen = ThinPen(Black), LeaderPen = ThinPen(Black);
// A point's mark: a white dot ringed in the construction pen.
constexpr Brush MarkBrush = ColorBrush(White);
void Marks(const View& view, std::initializer_list<int> points) { view.Dots(BuildPen, MarkBrush, points); }

// ------------------------------------------------------------ construction
void Construct() {
    BuildPatchGiven(plan, front, ELift);
    BuildPatchShadows(P, plan);
    plan.Meet(M, DStar, plan.Slope(DStar, EImaginary), AStar, plan.Slope(AStar, CStar));
    // Ω, through E's ray and projecting to the front, cuts A''B'' at 1''
    // and B''C'' at 2''; the plans 1', 2' lie on A'B' and B'C'.  E* is
    // where E's ray in the plan meets 1'2', its front on the ray's front.
    front.Meet(P1, E, RayInFront, B, front.Slope(A, B));
    front.Meet(P2, E, RayInFront, B, front.Slope(B, C));
    plan.PointAtX(P1, B, plan.Slope(A, B), P[P1].x);
    plan.PointAtX(P2, B, plan.Slope(B, C), P[P2].x);
    plan.Meet(EStar, E, RayInPlan, P1, plan.Slope(P1, P2));
    front.PointAtX(EStar, P1, RayInFront, P[EStar].x);
    front.PointAt(OmegaEnd1, P1, P2, 1 + OmegaPast2);
    front.PointAt(OmegaEnd2, P1, E, 1 + OmegaPastE);
    // Σ, through D's ray, cuts A''B'' at 3'' and A''C'' at 4''; (D*) is
    // where D's ray in the plan meets 3'4', its front on the ray's front.
    front.Meet(P3, A, front.Slope(A, B), D, RayInFront);
    front.Meet(P4, A, front.Slope(A, C), D, RayInFront);
    front.PointAt(SigmaEnd, D, P4, 1 + SigmaPast4);
    plan.PointAtX(P3, A, plan.Slope(A, B), P[P3].x);
    plan.PointAtX(P4, A, plan.Slope(A, C), P[P4].x);
    plan.Meet(DImaginary, P4, plan.Slope(P3, P4), D, RayInPlan);
    front.PointAtX(DImaginary, P3, RayInFront, P[DImaginary].x);
    // F*: the shadow's front from (D*) through E* meets A''C''.
    front.Meet(FStar, DImaginary, front.Slope(DImaginary, EStar), A, front.Slope(A, C));
}

// ------------------------------------------------------------------ labels
// Each shadow's name and its index, the plane it falls on (1 in the plan,
// 2 in the front).
constexpr double NameHeight = 17, SmallNameHeight = 16, IndexHeight = 12;
// The names of the planes Ω and Σ (Symbol).
constexpr double PlaneNameHeight = 20;
constexpr LabelInView AStarNames[] = {{&front, {AStar, -2, -23, "A*"}}, {&plan, {AStar, -3, 5, "A*"}}};
constexpr LabelInView AStarIndices[] = {{&front, {AStar, 9, -14, "2"}}, {&plan, {AStar, 8, 14, "1"}}};
constexpr LabelInView BStarNames[] = {{&plan, {BStar, -4, 4, "B*"}},
                                      {&front, {BStar, -4, -22, "B*"}},
                                      {&front, {BImaginary, -4, 4, "(B*)"}},
                                      {&plan, {BImaginary, -4, -22, "(B*)"}}};
constexpr LabelInView BStarIndices[] = {{&plan, {BStar, 6, 14, "1"}},
                                        {&front, {BStar, 6, -13, "2"}},
                                        {&front, {BImaginary, 9, 14, "2"}},
                                        {&plan, {BImaginary, 10, -13, "1"}}};
// C*'s front name stands at the end of a leader off its point.
constexpr Pt CStarLeader[] = {{0, 0}, {15, -35}, {35, -35}};
constexpr LabelInView CStarNames[] = {{&front, {CStar, 17, -58, "C*"}}, {&plan, {CStar, -3, 5, "C*"}}};
constexpr LabelInView CStarIndices[] = {{&front, {CStar, 27, -49, "2"}}, {&plan, {CStar, 8, 14, "1"}}};
// (E*)'s names stand at the ends of leaders off its points.
constexpr Pt EFrontLeader[] = {{0, 0}, {10, -45}, {40, -45}};
constexpr Pt EPlanLeader[] = {{0, 0}, {20, 45}, {50, 45}};
constexpr LabelInView EImaginaryNames[] = {{&front, {EImaginary, 15, -68, "(E*)"}},
                                           {&plan, {EImaginary, 25, 22, "(E*)"}}};
constexpr LabelInView EImaginaryIndices[] = {{&front, {EImaginary, 29, -60, "2"}}, {&plan, {EImaginary, 39, 31, "1"}}};
constexpr LabelInView DStarNames[] = {{&front, {DStar, -3, -23, "D*"}}, {&plan, {DStar, -1, 3, "D*"}}};
constexpr LabelInView DStarIndices[] = {{&front, {DStar, 8, -13, "2"}}, {&plan, {DStar, 10, 13, "1"}}};
constexpr TableLabel OmegaPoints[] = {{P1, -3, -23, "1''"}, {P2, 6, -12, "2''"}};
constexpr TableLabel OmegaName[] = {{OmegaEnd2, -18, -10, "W"}};
constexpr TableLabel OmegaPlanPoints[] = {{P1, -12, 3, "1'"}, {P2, 7, -7, "2'"}};
constexpr TableLabel EStarPlanName[] = {{EStar, -5, 5, "E*"}}, EStarPlanIndex[] = {{EStar, 5, 14, "1"}};
constexpr TableLabel EStarFrontName[] = {{EStar, -2, -22, "E*"}}, EStarFrontIndex[] = {{EStar, 8, -12, "2"}};
constexpr TableLabel SigmaName[] = {{SigmaEnd, -12, -18, "S"}};
constexpr TableLabel SigmaPoints[] = {{P3, -3, -23, "3''"}, {P4, 6, -12, "4''"}};
constexpr TableLabel SigmaPlanPoints[] = {{P3, -15, -10, "3'"}, {P4, -4, 3, "4'"}};
constexpr TableLabel DImaginaryPlanName[] = {{DImaginary, -30, -18, "(D*)"}},
                     DImaginaryPlanIndex[] = {{DImaginary, -15, -9, "1"}};
constexpr TableLabel DImaginaryFrontName[] = {{DImaginary, -30, 0, "(D*)"}},
                     DImaginaryFrontIndex[] = {{DImaginary, -15, 9, "2"}};
constexpr TableLabel FStarName[] = {{FStar, -10, 7, "F*"}}, FStarIndex[] = {{FStar, 0, 16, "2"}};
// The given points' names: C' and C'' in the first picture, C'' moved on
// when the patch is drawn again alone; s' under its stroke.
constexpr Pt CPlanName = {8, -5}, CFrontName = {-14, 4}, CFrontNameDrawnAgain = {-4, 4};
constexpr double SignPlanNameDown = 3;
// The axis is drawn again AxisShortened short of its end.
constexpr double AxisShortened = 60;

// ------------------------------------------------------------------- steps
// The shadow of the patch on the planes: grey with a black outline.
void PatchShadow() {
    Select(AxisPen);
    Select(UmbraBrush);
    sheet.Polygon({InPlan(K1), InFront(BStar), InPlan(K2), InPlan(CStar), InPlan(AStar)});
}

// A point's ray and shadow, then the point's own marks again.
void RayAndShadow(int point, int shadow) {
    RayToShadow(plan, front, point, shadow, shadow);
    plan.Dots({point});
    front.Dots({point});
}

void PatchAndSegmentGiven() {
    SetCaption("    16.2   Способ  лучевых  сечений");
    Construct();
    front.Line(AxisPen, AxisStart, AxisEnd);
    DrawPatchGiven(plan, front, true);
    PatchGivenLabels(plan, front, CPlanName, CFrontName, SignPlanNameDown);
    Text16_2Page1();
}

void RayOfA() {
    RayAndShadow(A, AStar);
    LabelsInViews(NameHeight, Times, Italic, AStarNames);
    LabelsInViews(IndexHeight, Times, Regular, AStarIndices);
    Text16_2Page2();
}

// B's ray to its imaginary shadow on П1, past its real one on П2.
void RayOfB() {
    RayToShadow(plan, front, B, BImaginary, BImaginary);
    LineBetweenViews(LinkPen, front, BStar, plan, BStar);
    Marks(plan, {B});
    front.Dots({B});
    plan.Dots({BStar});
    front.Dots({BStar});
    LabelsInViews(NameHeight, Times, Italic, BStarNames);
    LabelsInViews(IndexHeight, Times, Regular, BStarIndices);
}

void RayOfC() {
    RayToShadow(plan, front, C, CStar, CStar);
    front.Path(LeaderPen, InFront(CStar), {CStarLeader[0], CStarLeader[1], CStarLeader[2]});
    Marks(front, {CStar});
    plan.Dots({CStar, C});
    front.Dots({C});
    LabelsInViews(NameHeight, Times, Italic, CStarNames);
    LabelsInViews(IndexHeight, Times, Regular, CStarIndices);
}

void ShadowOnP1() {
    plan.Path(BuildPen, {AStar, BImaginary, CStar, AStar});
    Marks(plan, {K1, K2});
}

void BrokenOnTheAxis() {
    LineBetweenViews(BuildPen, plan, K1, front, BStar);
    LineBetweenViews(BuildPen, plan, K2, front, BStar);
    Marks(plan, {K1, K2});
    front.Dots({BStar});
}

void PatchShadowAndAxis() {
    PatchShadow();
    front.Line(AxisPen, AxisStart, AxisEnd);
    LineBetweenViews(LinkPen, plan, CStar, front, CStar);
    Select(MarkBrush);
    plan.Line(BuildPen, K1, BImaginary);
    Marks(plan, {K1, K2, AStar, CStar});
    front.Dots({BStar});
    plan.Dots({BImaginary});
}

// Everything below the top band is drawn afresh: the patch's shadow, the
// shortened axis and the given data.
void PatchShadowAlone() {
    WhiteToBottomRight(0, 70);
    PatchShadow();
    Select(MarkBrush);
    front.Line(AxisPen, {AxisStart, 0, 0}, {AxisEnd, -AxisShortened, 0});
    DrawPatchGiven(plan, front, true);
    PatchGivenLabels(plan, front, CPlanName, CFrontNameDrawnAgain, SignPlanNameDown);
    Text16_2Page2();
}

void RayOfE() {
    front.Line(RayPen, E, EImaginary);
    LineBetweenViews(RayPen, front, EImaginary, plan, EImaginary);
    plan.Line(RayPen, E, EImaginary);
    front.Path(LeaderPen, InFront(EImaginary), {EFrontLeader[0], EFrontLeader[1], EFrontLeader[2]});
    plan.Path(LeaderPen, InPlan(EImaginary), {EPlanLeader[0], EPlanLeader[1], EPlanLeader[2]});
    Marks(front, {EImaginary});
    plan.Dots({EImaginary});
    front.Dots({E});
    plan.Dots({E});
    LabelsInViews(SmallNameHeight, Times, Italic, EImaginaryNames);
    LabelsInViews(IndexHeight, Times, Regular, EImaginaryIndices);
}

void RayOfD() {
    RayAndShadow(D, DStar);
    LabelsInViews(SmallNameHeight, Times, Italic, DStarNames);
    LabelsInViews(IndexHeight, Times, Regular, DStarIndices);
}

void ShadowOfDEOnP1() {
    plan.Line(ShadowLinePen, DStar, M);
    plan.Line(ImaginaryShadowPen, M, EImaginary);
    Marks(plan, {DStar, EImaginary, M});
}

void PlaneOmegaThroughE() {
    front.Line(CutPen, OmegaEnd1, OmegaEnd2);
    Marks(front, {P1, P2, E});
    front.Labels(SmallNameHeight, Times, Regular, OmegaPoints);
    front.Labels(PlaneNameHeight, Symbol, Regular, OmegaName);
    Text16_2Page3();
}

void OmegaCutsPatch() {
    LineBetweenViews(LinkPen, front, P1, plan, P1);
    LineBetweenViews(LinkPen, front, P2, plan, P2);
    Marks(front, {P1, P2});
    plan.Dots({P1, P2});
    plan.Labels(SmallNameHeight, Times, Regular, OmegaPlanPoints);
}

void SectionLine12() {
    plan.Line(CutPen, P1, P2);
    Marks(plan, {EStar});
    plan.Labels(SmallNameHeight, Times, Italic, EStarPlanName);
    plan.Labels(IndexHeight, Times, Regular, EStarPlanIndex);
}

void ShadowEOnPatch() {
    LineBetweenViews(LinkPen, plan, EStar, front, EStar);
    Marks(plan, {EStar});
    front.Dots({EStar});
    front.Labels(SmallNameHeight, Times, Italic, EStarFrontName);
    front.Labels(IndexHeight, Times, Regular, EStarFrontIndex);
}

void PlaneSigmaThroughD() {
    front.Line(CutPen, DStar, SigmaEnd);
    front.Line(BuildPen, A, P3);
    front.Line(BuildPen, A, P4);
    Marks(front, {A, P3, P4, DStar, D});
    front.Labels(PlaneNameHeight, Symbol, Regular, SigmaName);
    front.Labels(SmallNameHeight, Times, Regular, SigmaPoints);
    Text16_2Page4();
}

void SigmaCutsPatch() {
    LineBetweenViews(LinkPen, front, P3, plan, P3);
    LineBetweenViews(LinkPen, front, P4, plan, P4);
    plan.Line(BuildPen, A, P3);
    plan.Line(BuildPen, A, P4);
    Marks(front, {P3, P4});
    plan.Dots({P3, P4, A});
    plan.Labels(SmallNameHeight, Times, Regular, SigmaPlanPoints);
}

void ImaginaryShadowOfD() {
    plan.Line(CutPen, P4, DImaginary);
    Marks(plan, {P3, P4, DImaginary});
    plan.Labels(SmallNameHeight, Times, Italic, DImaginaryPlanName);
    plan.Labels(IndexHeight, Times, Regular, DImaginaryPlanIndex);
}

void ImaginaryDOnPatch() {
    LineBetweenViews(LinkPen, plan, DImaginary, front, DImaginary);
    Marks(front, {DImaginary});
    plan.Dots({DImaginary});
    front.Labels(SmallNameHeight, Times, Italic, DImaginaryFrontName);
    front.Labels(IndexHeight, Times, Regular, DImaginaryFrontIndex);
}

void ShadowLineToF() {
    front.Line(BuildPen, DImaginary, EStar);
    Marks(front, {FStar, DImaginary, EStar});
    front.Labels(SmallNameHeight, Times, Italic, FStarName);
    front.Labels(IndexHeight, Times, Regular, FStarIndex);
}

void ShadowOfDEOnPatch() {
    front.Line(ShadowLinePen, EStar, FStar);
    Marks(front, {EStar, FStar});
}

const StepRoutine Steps[] = {
    PatchAndSegmentGiven,
    RayOfA,
    RayOfB,
    RayOfC,
    ShadowOnP1,
    BrokenOnTheAxis,
    PatchShadowAndAxis,
    PatchShadowAlone,
    RayOfE,
    RayOfD,
    ShadowOfDEOnP1,
    PlaneOmegaThroughE,
    OmegaCutsPatch,
    SectionLine12,
    ShadowEOnPatch,
    PlaneSigmaThroughD,
    SigmaCutsPatch,
    ImaginaryShadowOfD,
    ImaginaryDOnPatch,
    ShadowLineToF,
    ShadowOfDEOnPatch,
};

}  // namespace

void Illustration16_2() { RunStep(Steps); }
