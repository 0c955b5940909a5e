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

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 200, LeftX = 40;
constexpr double Unit = 3.3;  // design units per unit of the construction

constexpr int StepCount = 4;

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
    P[F0].x = LeftX, P[F0].y = GroundY + 40 * Unit, P[F0].z = GroundY;
    P[F1].x = P[F0].x + 80 * Unit, P[F1].y = P[F0].y, P[F1].z = P[F0].z - 30 * Unit;
    P[H2].x = P[F0].x, P[H2].y = P[F0].y + 50 * Unit, P[H2].z = P[F0].z;
    P[H3].x = P[F1].x, P[H3].y = P[F0].y, P[H3].z = P[H2].z;
    P[M4].x = P[F1].x + 15 * Unit, P[M4].y = P[F0].y + 60 * Unit, P[M4].z = P[F0].z - 10 * Unit;
    P[M5].x = P[M4].x + 20 * Unit, P[M5].y = P[M4].y - 50 * Unit, P[M5].z = P[M4].z - 30 * Unit;
    front.PointAt(N, M4, M5, 0.2);
    plan.PointAt(N, M4, M5, 0.2);
    const double frontSlopeF = FrontSlopeF(), planSlopeH = PlanSlopeH();
    front.Set(NFront, PointAlong(front.Stored(N), -1 / frontSlopeF, 130, SmallerX));
    front.PointAt(NFrontStart, NFront, N, 1.2);
    front.PointAt(FLong, F0, F1, 1.3);
    front.Meet(FrontFoot, N, -1 / frontSlopeF, F0, frontSlopeF);
    plan.Set(NPlan, PointAlong(plan.Stored(N), -1 / planSlopeH, 185, SmallerX));
    plan.PointAt(NPlanStart, NPlan, N, 1.2);
    plan.Meet(PlanFoot, N, -1 / planSlopeH, H2, planSlopeH);
}

// -------------------------------------------------------------------- steps

void Given() {
    Construct();
    SetCaption("    14.63  Построить  плоскость");
    Select(GivenPen);
    front.Line(F0, F1);
    plan.Line(F0, F1);
    front.Line(M4, M5);
    plan.Line(M4, M5);
    Select(LevelPen);
    front.Line(H2, H3);
    plan.Line(H2, H3);
    Select(LinkPen);
    LineBetweenViews(front, F0, plan, H2);
    TwoViewLink(front, plan, F1);
    front.Dots(DotPen, NoBrush, {F0});
    plan.Dots({F0, H2});
    front.Dots({F1, H3});
    plan.Dots({F1});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{F1, -90, 7, "f''"}, {H2, 60, 3, "h''"}, {M5, -8, -22, "m''"}});
    plan.Labels(20, Times, Italic, {{F1, -90, -25, "f'"}, {H2, 60, -30, "h'"}, {M5, -8, -22, "m'"}});
    Text14_63Page1();
}

// N, a point of m.
void PointN() {
    Select(LinkPen);
    TwoViewLink(front, plan, N);
    front.Dot(N, Red);
    plan.Dots({N});
    front.Labels(20, Times, Italic, {{N, 10, -12, "N''"}});
    plan.Labels(20, Times, Italic, {{N, 10, -12, "N'"}});
    Text14_63Page2();
}

// n'' ⊥ f''.
void FrontalPerpendicular() {
    const double frontSlopeF = FrontSlopeF();
    front.Line(RedSoughtPen, NFrontStart, NFront);
    front.Line(GivenPen, F1, FLong);
    front.RightAngleSign(SignAlongSlopes{front.Stored(FrontFoot), -1 / frontSlopeF, frontSlopeF, 1, -1, 13}, 2);
    front.Dots(DotPen, ColorBrush(White), {F1});
    front.Labels(20, Times, Italic, {{NFront, -17, 10, "n''"}});
}

// n' ⊥ h'.
void HorizontalPerpendicular() {
    const double planSlopeH = PlanSlopeH();
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(PlanFoot), -1 / planSlopeH, planSlopeH, 1, -1, 13}, 2);
    plan.Line(RedSoughtPen, NPlanStart, NPlan);
    plan.Labels(20, Times, Italic, {{NPlan, 40, 33, "n'"}});
}

const StepRoutine Steps[] = {Given, PointN, FrontalPerpendicular, HorizontalPerpendicular};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_63() { RunStep(Steps); }

ProblemPoints parallel_images_plane::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
