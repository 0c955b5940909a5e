// Illustration 16.3: the method of reverse rays.  From the shadows of a
// patch ABC and of a segment DE on the planes, rays drawn back from the
// points 1* and 2*, where the segment's shadow crosses those of the sides
// AC and BC, carry them onto the sides; the line 1'2' gives the shadow of
// DE on the patch.  Competing points L, N and P, T then show from which
// side the patch is seen lit, and its unlit plan is painted grey.
#include "chapters/ch16/ch16_1.h"

using namespace patch;

namespace {

// ------------------------------------------------------------------ givens
// The patch ABC and the segment DE (frame.h), E'' ELift units above D''.
// E's ray is drawn in the plan PlanRayShare of the way to E*, in the front
// FrontRayShare of the way.
constexpr double ELift = 70;
constexpr double PlanRayShare = 0.9, FrontRayShare = 0.7;
// The slopes of a ray of light in the front view and in the plan (frame.h).
constexpr double RayInFront = 1, RayInPlan = -1;

// ------------------------------------------------------------------ points
// After the given points: the shadows of the patch's corners (B's on П2
// and its imaginary one on П1) and the breaks K1, K2 of its shadow on the
// axis; the shadows of D and (imaginary) of E on П1; 1* and 2*, where the
// shadow of DE crosses those of AC and BC, and the points 1 and 2' their
// reverse rays give on AC and BC; D's imaginary shadow and E's shadow on
// the patch's plane; the ends E's ray is drawn to in the plan and in the
// front; the competing points L (on E's ray) and N (on AB), one behind the
// other in the front, and P (on AB) and T (on E's ray), one above the other
// in the plan.
// clang-format off
enum : int {
    Star1 = PatchShadows, P1, Star2, P2, DImaginary,
    EStar, PlanRayEnd, FrontRayEnd, LOnRay, NOnPatch, POnPatch, TOnRay, PointCount,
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

// The pens beside chapter 16's roles (frame.h): the shadow of DE where it
// is imaginary and the leaders to names in thin black, the view arrows in
// the thick link colour; the marks of the competing points L and N in red,
// of P and T in purple.
constexpr Pen ImaginaryShadowPen = ThinPen(Black), LeaderPen = ThinPen(Black);
constexpr Pen ViewArrowPen = ThickPen(DarkGreen);
constexpr Pen LNMarkPen = ThinPen(Red), PTMarkPen = ThinPen(Purple);
constexpr Brush LNMarkBrush = ColorBrush(Red), PTMarkBrush = ColorBrush(Purple);
constexpr Brush MarkBrush = ColorBrush(White);
// The marks of points in a view: white discs outlined in the construction
// pen.
void Marks(const View& view, std::initializer_list<int> points) { view.Dots(BuildPen, MarkBrush, points); }

// ------------------------------------------------------------ construction
void Construct() {
    BuildPatchGiven(plan, front, ELift);
    BuildPatchShadows(P, plan);
    // 1* and 2* lie on П1 (their fronts on the axis); the reverse rays
    // through them, rays of light in the plan, meet A'C' at 1' and B'C' at 2'.
    plan.Meet(Star1, DStar, plan.Slope(DStar, EImaginary), AStar, plan.Slope(AStar, CStar));
    P[Star1].z = AxisY;
    plan.Meet(P1, Star1, RayInPlan, A, plan.Slope(A, C));
    plan.Meet(Star2, EImaginary, plan.Slope(EImaginary, Star1), CStar, plan.Slope(K2, CStar));
    plan.Meet(P2, Star2, RayInPlan, B, plan.Slope(B, C));
    // D's and E's rays meet the line 1'2' of the patch's plane; their fronts
    // lie on the rays' fronts.
    plan.Meet(DImaginary, D, RayInPlan, P1, plan.Slope(P1, P2));
    front.PointAtX(DImaginary, D, RayInFront, P[DImaginary].x);
    plan.Meet(EStar, E, RayInPlan, P1, plan.Slope(P1, P2));
    front.PointAtX(EStar, E, RayInFront, P[EStar].x);
    // 1'' on A''C'', where the shadow's front from (D*) through E* meets it.
    front.Meet(P1, DImaginary, front.Slope(DImaginary, EStar), A, front.Slope(A, C));
    front.PointAt(FrontRayEnd, E, EStar, FrontRayShare);
    plan.PointAt(PlanRayEnd, E, EStar, PlanRayShare);
    // L on E's ray and N on AB share their front, where E's ray meets
    // A''B''; P on AB and T on E's ray share their plan, where E's ray meets
    // A'B'.
    front.Meet(LOnRay, E, RayInFront, A, front.Slope(A, B));
    plan.PointAtX(NOnPatch, A, plan.Slope(A, B), P[LOnRay].x);
    P[NOnPatch].z = P[LOnRay].z;
    plan.PointAtX(LOnRay, E, RayInPlan, P[LOnRay].x);
    plan.Meet(POnPatch, E, RayInPlan, A, plan.Slope(A, B));
    front.PointAtX(POnPatch, A, front.Slope(A, B), P[POnPatch].x);
    P[TOnRay] = P[POnPatch];
    front.PointAtX(TOnRay, E, RayInFront, P[TOnRay].x);
}

// ------------------------------------------------------------------ labels
// The given points' names (C' and C'' where the patch's shadow leaves them
// room, s' under its stroke); the shadows' names and their indices, the
// plane each falls on (1 in the plan, 2 in the front).
constexpr Pt CPlanName = {3, -12}, CFrontName = {-14, 4};
constexpr double SignPlanNameDown = 2;
constexpr double NameHeight = 17, SmallNameHeight = 16, IndexHeight = 12, PointNumberHeight = 15;
constexpr LabelInView ShadowNames[] = {{&front, {BStar, -12, -27, "B*"}},     {&plan, {CStar, -11, 1, "C*"}},
                                       {&plan, {AStar, -23, -8, "A*"}},       {&front, {EImaginary, 15, -68, "(E*)"}},
                                       {&plan, {EImaginary, 25, 22, "(E*)"}}, {&front, {DStar, -3, -23, "D*"}},
                                       {&plan, {DStar, -1, 3, "D*"}}};
constexpr LabelInView ShadowIndices[] = {{&front, {BStar, -2, -18, "2"}},    {&plan, {CStar, -1, 9, "1"}},
                                         {&plan, {AStar, -12, 1, "1"}},      {&front, {EImaginary, 29, -60, "2"}},
                                         {&plan, {EImaginary, 39, 31, "1"}}, {&front, {DStar, 8, -13, "2"}},
                                         {&plan, {DStar, 10, 13, "1"}}};
// (E*)'s names stand at the ends of leaders off its points.
constexpr Pt EFrontLeader[] = {{0, 0}, {10, -45}, {40, -45}};
constexpr Pt EPlanLeader[] = {{0, 0}, {20, 45}, {50, 45}};
constexpr TableLabel Star1Name[] = {{Star1, -2, 3, "1*"}};
constexpr TableLabel P1PlanName[] = {{P1, -2, 4, "1'"}};
constexpr TableLabel Star2Names[] = {{Star2, 0, 3, "2*"}, {P2, 2, 2, "2'"}};
constexpr TableLabel DImaginaryPlanName[] = {{DImaginary, -30, -18, "(D*)"}},
                     DImaginaryPlanIndex[] = {{DImaginary, -15, -9, "1"}};
constexpr TableLabel DImaginaryFrontName[] = {{DImaginary, -30, 0, "(D*)"}},
                     DImaginaryFrontIndex[] = {{DImaginary, -15, 9, "2"}};
constexpr TableLabel P1FrontName[] = {{P1, -8, 7, "1''"}};
constexpr TableLabel EStarFrontName[] = {{EStar, -2, -22, "E*"}}, EStarFrontIndex[] = {{EStar, 8, -12, "2"}};
constexpr TableLabel EStarPlanName[] = {{EStar, -5, 5, "E*"}}, EStarPlanIndex[] = {{EStar, 4, 14, "1"}};
// The competing points: L'' = N'' at the end of a line drawn back along
// the axis, P' = T' at the end of a leader.
constexpr double LNLineBack = 100;
constexpr Pt PTLeader[] = {{0, 0}, {25, 50}, {78, 50}};
constexpr TableLabel LNFrontName[] = {{LOnRay, -95, -17, "L'' = N''"}};
constexpr LabelInView LNPlanNames[] = {{&plan, {NOnPatch, -23, 1, "N'"}}, {&plan, {LOnRay, -3, 5, "L'"}}};
constexpr TableLabel PTPlanName[] = {{POnPatch, 30, 33, "P' = T'"}};
constexpr TableLabel PTFrontNames[] = {{POnPatch, 8, -8, "P''"}, {TOnRay, 8, -8, "T''"}};
// The view arrows: L's from above, its tip LNArrowTip below the axis; P's
// from the front, its tip PTArrowTip above it.
constexpr double LNArrowTip = 50, PTArrowTip = -40;
// The axis is drawn AxisShortened short of its end.
constexpr double AxisShortened = 60;

// ------------------------------------------------------------------- steps
// The shadow of the patch, the shortened axis and the given data, as the
// illustration starts and again after the clear of ShadowOfDEOnPatch.
void GivenShadowAndData() {
    sheet.Polygon(AxisPen, UmbraBrush, {InPlan(K1), InFront(BStar), InPlan(K2), InPlan(CStar), InPlan(AStar)});
    front.Line(AxisPen, {AxisStart, 0, 0}, {AxisEnd, -AxisShortened, 0});
    DrawPatchGiven(plan, front, false);
}

void GivenShadows() {
    SetCaption("    16.3   Способ  обратных  лучей");
    Construct();
    GivenShadowAndData();
    front.Line(RayPen, E, EImaginary);
    LineBetweenViews(LinkPen, front, EImaginary, plan, EImaginary);
    LineBetweenViews(LinkPen, plan, DStar, front, DStar);
    plan.Line(RayPen, E, EImaginary);
    front.Line(RayPen, D, DStar);
    plan.Line(RayPen, D, DStar);
    plan.Line(ShadowLinePen, DStar, Star1);
    plan.Line(ImaginaryShadowPen, Star1, EImaginary);
    front.Path(LeaderPen, InFront(EImaginary), {EFrontLeader[0], EFrontLeader[1], EFrontLeader[2]});
    plan.Path(LeaderPen, InPlan(EImaginary), {EPlanLeader[0], EPlanLeader[1], EPlanLeader[2]});
    Marks(plan, {D, E});
    Marks(front, {D, E, EImaginary});
    Marks(plan, {EImaginary});
    Marks(front, {DStar});
    Marks(plan, {DStar, Star1});
    PatchGivenLabels(plan, front, CPlanName, CFrontName, SignPlanNameDown);
    LabelsInViews(NameHeight, Times, Italic, ShadowNames);
    LabelsInViews(IndexHeight, Times, Regular, ShadowIndices);
    plan.Labels(PointNumberHeight, Times, Regular, Star1Name);
    Text16_3Page1();
}

void ReverseRayFrom1() {
    plan.Line(RayPen, Star1, P1);
    Marks(plan, {Star1, P1});
    plan.Labels(PointNumberHeight, Times, Regular, P1PlanName);
    Text16_3Page2();
}

void ReverseRayFrom2() {
    plan.Line(ImaginaryShadowPen, EImaginary, Star2);
    plan.Line(RayPen, Star2, P2);
    Marks(plan, {Star2, P2, EImaginary});
    plan.Labels(PointNumberHeight, Times, Regular, Star2Names);
}

void ImaginaryShadowOfDOnP1() {
    plan.Line(BuildPen, P2, DImaginary);
    Marks(plan, {DImaginary, P2, P1});
    plan.Labels(SmallNameHeight, Times, Italic, DImaginaryPlanName);
    plan.Labels(IndexHeight, Times, Regular, DImaginaryPlanIndex);
}

void ImaginaryShadowOfDOnP2() {
    LineBetweenViews(LinkPen, plan, DImaginary, front, DImaginary);
    Marks(plan, {DImaginary});
    Marks(front, {DImaginary});
    front.Labels(SmallNameHeight, Times, Italic, DImaginaryFrontName);
    front.Labels(IndexHeight, Times, Regular, DImaginaryFrontIndex);
}

void FrontalProjectionOf1() {
    LineBetweenViews(LinkPen, plan, Star1, front, Star1);
    front.Line(RayPen, Star1, P1);
    Marks(front, {P1});
    Marks(plan, {Star1});
    front.Labels(PointNumberHeight, Times, Regular, P1FrontName);
}

void ShadowOfEOnP2() {
    front.Line(ShadowLinePen, P1, EStar);
    front.Line(BuildPen, P1, DImaginary);
    Marks(front, {P1, DImaginary, EStar});
    front.Labels(SmallNameHeight, Times, Italic, EStarFrontName);
    front.Labels(IndexHeight, Times, Regular, EStarFrontIndex);
}

void ShadowOfEOnP1() {
    LineBetweenViews(LinkPen, front, EStar, plan, EStar);
    Marks(front, {EStar});
    Marks(plan, {EStar});
    plan.Labels(SmallNameHeight, Times, Italic, EStarPlanName);
    plan.Labels(IndexHeight, Times, Regular, EStarPlanIndex);
}

void ShadowOfDEOnPatch() {
    ClearScreen();
    GivenShadowAndData();
    plan.Line(ShadowLinePen, DStar, Star1);
    front.Line(ShadowLinePen, P1, EStar);
    PatchGivenLabels(plan, front, CPlanName, CFrontName, SignPlanNameDown);
    Text16_3Page3();
}

// The head of a view arrow on a link line: its tip `tip` design units
// below the axis (above it when negative), its strokes ArrowBack units
// further from the axis and ArrowHalf units to either side.
constexpr double ArrowBack = 12, ArrowHalf = 5;
void ViewArrow(double x, double tip) {
    const double back = tip + (tip > 0 ? ArrowBack : -ArrowBack);
    sheet.Path(ViewArrowPen, Pt{x, AxisY}, {{-ArrowHalf, back}, {0, tip}, {ArrowHalf, back}});
}

// The marks of the competing points seen one behind the other (L and N)
// and one above the other (P and T).
void LNMarks() {
    front.Dots(LNMarkPen, LNMarkBrush, {LOnRay});
    plan.Dots(LNMarkPen, LNMarkBrush, {NOnPatch, LOnRay});
}
void PTMarks() {
    plan.Dots(PTMarkPen, PTMarkBrush, {POnPatch});
    front.Dots(PTMarkPen, PTMarkBrush, {POnPatch, TOnRay});
}

void CompetingPointsLN() {
    front.Line(LeaderPen, {LOnRay, 0, 0}, {LOnRay, -LNLineBack, 0});
    front.Line(RayPen, E, FrontRayEnd);
    plan.Line(RayPen, E, PlanRayEnd);
    front.Dots(LNMarkPen, LNMarkBrush, {LOnRay});
    front.Labels(SmallNameHeight, Times, Italic, LNFrontName);
}

void LNSeenFromAbove() {
    LineBetweenViews(LinkPen, front, LOnRay, plan, LOnRay);
    ViewArrow(P[LOnRay].x, LNArrowTip);
    LNMarks();
    LabelsInViews(SmallNameHeight, Times, Italic, LNPlanNames);
}

void CompetingPointsPT() {
    plan.Path(LeaderPen, InPlan(POnPatch), {PTLeader[0], PTLeader[1], PTLeader[2]});
    plan.Dots(PTMarkPen, PTMarkBrush, {POnPatch});
    plan.Labels(SmallNameHeight, Times, Italic, PTPlanName);
}

void PTSeenFromFront() {
    LineBetweenViews(LinkPen, plan, POnPatch, front, POnPatch);
    ViewArrow(P[POnPatch].x, PTArrowTip);
    PTMarks();
    front.Labels(SmallNameHeight, Times, Italic, PTFrontNames);
}

// The plan of the patch shows its unlit side: painted grey, with the links,
// the ray and the competing points' marks that cross it drawn again on top.
constexpr Brush UnlitBrush = ColorBrush(LightGrey);
void UnlitPlan() {
    Select(OutlinePen);
    Select(UnlitBrush);
    plan.Polygon({A, B, C});
    LineBetweenViews(LinkPen, front, LOnRay, plan, LOnRay);
    LineBetweenViews(LinkPen, plan, POnPatch, front, POnPatch);
    plan.Line(RayPen, E, PlanRayEnd);
    LNMarks();
    PTMarks();
}

const StepRoutine Steps[] = {
    GivenShadows,           ReverseRayFrom1,
    ReverseRayFrom2,        ImaginaryShadowOfDOnP1,
    ImaginaryShadowOfDOnP2, FrontalProjectionOf1,
    ShadowOfEOnP2,          ShadowOfEOnP1,
    ShadowOfDEOnPatch,      CompetingPointsLN,
    LNSeenFromAbove,        CompetingPointsPT,
    PTSeenFromFront,        UnlitPlan,
};

}  // namespace

void Illustration16_3() { RunStep(Steps); }
