// 14.63: through the line m the plane Γ onto which the frontal f and the
// horizontal h project as parallel lines.  They do so onto every plane
// parallel to their common perpendicular, so Γ is spanned by m and a line n
// through a point N of m perpendicular to both: n'' ⊥ f'' (f a frontal) and
// n' ⊥ h' (h a horizontal).
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/right_triangle.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 200, LeftX = 40;

constexpr int StepCount = 4;

// The problem's points (ch14_59.h), named for the tests as well: x in
// PointX, the plan y in PointY, the frontal y in PointZ.
using namespace parallel_images_plane;
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing plan(DesignUnits, PointX, PointY);

double FrontSlopeF;  // f''
double HorizontalH;  // h'


void Given() {
    SetCaption("    14.63  Построить  плоскость");
    const double u = 3.3;  // design units per unit of the construction
    PointX[F0] = LeftX, PointY[F0] = GroundY + 40 * u, PointZ[F0] = GroundY;
    PointX[F1] = PointX[F0] + 80 * u, PointY[F1] = PointY[F0], PointZ[F1] = PointZ[F0] - 30 * u;
    PointX[H2] = PointX[F0], PointY[H2] = PointY[F0] + 50 * u, PointZ[H2] = PointZ[F0];
    PointX[H3] = PointX[F1], PointY[H3] = PointY[F0], PointZ[H3] = PointZ[H2];
    PointX[M4] = PointX[F1] + 15 * u, PointY[M4] = PointY[F0] + 60 * u, PointZ[M4] = PointZ[F0] - 10 * u;
    PointX[M5] = PointX[M4] + 20 * u, PointY[M5] = PointY[M4] - 50 * u, PointZ[M5] = PointZ[M4] - 30 * u;
    Select(GivenPen);
    front.Line(F0, F1);
    plan.Line(F0, F1);
    front.Line(M4, M5);
    plan.Line(M4, M5);
    Select(LevelPen);
    front.Line(H2, H3);
    plan.Line(H2, H3);
    Select(LinkPen);
    Line(front.At(F0), plan.At(H2));
    Line(front.At(F1), plan.At(F1));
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
    Lerp(front, N, M4, M5, 0.2);
    Lerp(plan, N, M4, M5, 0.2);
    Select(LinkPen);
    Line(front.At(N), plan.At(N));
    front.Dots(ThinPen(Red), ColorBrush(Red), {N});
    plan.Dots({N});
    front.Labels(20, Times, Italic, {{N, 10, -12, "N''"}});
    plan.Labels(20, Times, Italic, {{N, 10, -12, "N'"}});
    Text14_63Page2();
}

// n'' ⊥ f''.
void FrontalPerpendicular() {
    FrontSlopeF = front.Slope(F0, F1);
    HorizontalH = plan.Slope(H2, H3);
    front.Set(NFront, PointAlong(front.Stored(N), -1 / FrontSlopeF, 130, SmallerX));
    Lerp(front, NFrontStart, NFront, N, 1.2);
    Lerp(front, FLong, F0, F1, 1.3);
    front.Meet(FrontFoot, N, -1 / FrontSlopeF, F0, FrontSlopeF);
    front.Line(RedSoughtPen, NFrontStart, NFront);
    front.Line(GivenPen, F1, FLong);
    RightAngleSign(CornersAlongSlopes(front.At(FrontFoot), -1 / FrontSlopeF, FrontSlopeF, 1, -1, 13), front.Length(2));
    front.Dots(DotPen, ColorBrush(White), {F1});
    front.Labels(20, Times, Italic, {{NFront, -17, 10, "n''"}});
}

// n' ⊥ h'.
void HorizontalPerpendicular() {
    plan.Set(NPlan, PointAlong(plan.Stored(N), -1 / HorizontalH, 185, SmallerX));
    Lerp(plan, NPlanStart, NPlan, N, 1.2);
    plan.Meet(PlanFoot, N, -1 / HorizontalH, H2, HorizontalH);
    RightAngleSign(CornersAlongSlopes(plan.At(PlanFoot), -1 / HorizontalH, HorizontalH, 1, -1, 13), plan.Length(2));
    plan.Line(RedSoughtPen, NPlanStart, NPlan);
    plan.Labels(20, Times, Italic, {{NPlan, 40, 33, "n'"}});
}

const StepRoutine Steps[] = {Given, PointN, FrontalPerpendicular, HorizontalPerpendicular};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_63() { RunStep(Steps); }

ProblemPoints parallel_images_plane::Points() { return {PointX, PointY, PointZ}; }
