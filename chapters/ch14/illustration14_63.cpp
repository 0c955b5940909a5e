// 14.63: through the line m the plane Γ onto which the frontal f and the
// horizontal h project as parallel lines.  They do so onto every plane
// parallel to their common perpendicular, so Γ is spanned by m and a line n
// through a point N of m perpendicular to both: n'' ⊥ f'' (f a frontal) and
// n' ⊥ h' (h a horizontal).
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"

namespace {

// The given points stand a number of units (of Unit design units) from
// the design y GroundY (up in the front, down in the plan) and from the x
// LeftX: f from F0 on the ground, rising to F1; h from H2 below F0 in the
// plan to H3 below F1, level with F0; m from M4 (from F1 across, from F0
// in depth and height) to M5.
constexpr double GroundY = 200, LeftX = 40;
constexpr double Unit = 3.3;  // design units per unit of the construction
constexpr double F0Depth = 40, FRun = 80, FRise = 30, HBelowF = 50;
constexpr Pt3 M4FromF = {15, 60, -10}, M5FromM4 = {20, -50, -30};
// N, a share of the way from M4 to M5.
constexpr double NOnM = 0.2;
// n'' and n' as drawn: from past N (a share of the way back beyond it)
// to their ends, n'' NFrontReach from N and n' NPlanReach; f'' drawn on
// past F1 to meet n''.
constexpr double NFrontReach = 130, NPlanReach = 185, NStartPast = 1.2, FDrawnPast = 1.3;
// The right-angle signs' side.
constexpr double SignSide = 13;

// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y as y, the frontal y as z.
using namespace parallel_images_plane;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// f'' and h'.
double FrontSlopeF() { return front.Slope(F0, F1); }
double PlanSlopeH() { return plan.Slope(H2, H3); }

// -------------------------------------------------------------- construction
// f, h and m given; N a fifth along m; n'' leaves N'' perpendicular to f''
// (its foot on f'', f'' drawn on to meet it), n' perpendicular to h'.
void Construct() {
    P[F0] = Pt3{LeftX, GroundY + F0Depth * Unit, GroundY};
    P[F1] = Pt3{P[F0].x + FRun * Unit, P[F0].y, P[F0].z - FRise * Unit};
    P[H2] = Pt3{P[F0].x, P[F0].y + HBelowF * Unit, P[F0].z};
    P[H3] = Pt3{P[F1].x, P[F0].y, P[H2].z};
    P[M4] = Pt3{P[F1].x + M4FromF.x * Unit, P[F0].y + M4FromF.y * Unit, P[F0].z + M4FromF.z * Unit};
    P[M5] = Pt3{P[M4].x + M5FromM4.x * Unit, P[M4].y + M5FromM4.y * Unit, P[M4].z + M5FromM4.z * Unit};
    P[N] = PointAt(P[M4], P[M5], NOnM);
    const double frontSlopeF = FrontSlopeF(), planSlopeH = PlanSlopeH();
    front.Set(NFrontTo, PointAlong(front.Stored(N), -1 / frontSlopeF, NFrontReach, SmallerX));
    front.PointAt(NFrontFrom, NFrontTo, N, NStartPast);
    front.PointAt(FLong, F0, F1, FDrawnPast);
    front.Meet(FFootOfN, N, -1 / frontSlopeF, F0, frontSlopeF);
    plan.Set(NPlanTo, PointAlong(plan.Stored(N), -1 / planSlopeH, NPlanReach, SmallerX));
    plan.PointAt(NPlanFrom, NPlanTo, N, NStartPast);
    plan.Meet(HFootOfN, N, -1 / planSlopeH, H2, planSlopeH);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{F1, -90, 7, "f''"}, {H2, 60, 3, "h''"}, {M5, -8, -22, "m''"}};
constexpr TableLabel GivenPlanNames[] = {{F1, -90, -25, "f'"}, {H2, 60, -30, "h'"}, {M5, -8, -22, "m'"}};
constexpr TableLabel PointNFrontNames[] = {{N, 10, -12, "N''"}};
constexpr TableLabel PointNPlanNames[] = {{N, 10, -12, "N'"}};
constexpr TableLabel FrontalPerpendicularNames[] = {{NFrontTo, -17, 10, "n''"}};
constexpr TableLabel HorizontalPerpendicularNames[] = {{NPlanTo, 40, 33, "n'"}};

void Given() {
    Construct();
    SetCaption("    14.63  Построить  плоскость");
    front.Line(GivenPen, F0, F1);
    plan.Line(GivenPen, F0, F1);
    front.Line(GivenPen, M4, M5);
    plan.Line(GivenPen, M4, M5);
    front.Line(LevelPen, H2, H3);
    plan.Line(LevelPen, H2, H3);
    LineBetweenViews(LinkPen, front, F0, plan, H2);
    TwoViewLink(LinkPen, front, plan, F1);
    front.Dots(DotPen, NoBrush, {F0, F1, H3});
    plan.Dots(DotPen, NoBrush, {F0, H2, F1});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_63Page1();
}

// N, a point of m.
void PointN() {
    TwoViewLink(LinkPen, front, plan, N);
    front.Dot(N, Red);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {N});
    front.Labels(20, Times, Italic, PointNFrontNames);
    plan.Labels(20, Times, Italic, PointNPlanNames);
    Text14_63Page2();
}

// n'' ⊥ f''.
void FrontalPerpendicular() {
    const double frontSlopeF = FrontSlopeF();
    front.Line(RedSoughtPen, NFrontFrom, NFrontTo);
    front.Line(GivenPen, F1, FLong);
    front.RightAngleSign(SignAlongSlopes{front.Stored(FFootOfN), -1 / frontSlopeF, frontSlopeF, 1, -1, SignSide}, 2);
    front.Dots(DotPen, ColorBrush(White), {F1});
    front.Labels(20, Times, Italic, FrontalPerpendicularNames);
}

// n' ⊥ h'.
void HorizontalPerpendicular() {
    const double planSlopeH = PlanSlopeH();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(HFootOfN), -1 / planSlopeH, planSlopeH, 1, -1, SignSide}, 2);
    plan.Line(RedSoughtPen, NPlanFrom, NPlanTo);
    plan.Labels(20, Times, Italic, HorizontalPerpendicularNames);
}

const StepRoutine Steps[] = {Given, PointN, FrontalPerpendicular, HorizontalPerpendicular};

}  // namespace

void Illustration14_63() { RunStep(Steps); }

ProblemPoints parallel_images_plane::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
