// Illustration 14.28: the square ABCD whose diagonal BD is parallel to П1,
// C higher than A.  The diagonal is the side times √2; the horizontal
// projection is a rhombus whose diagonal B'D' ⊥ A'C' has the true length
// 2R; the right triangle on A'O' with the hypotenuse R gives the height Δz
// of O over A, hence O'', C'', B'' and D''.  Points in design units, scaled
// when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace square_level_diagonal {
PointTable<PointCount> P;
}  // namespace square_level_diagonal
using namespace square_level_diagonal;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from and the design units of a
// unit of the construction; A on GroundY in the front, ADepth below it in
// the plan, C' from A'; the given side |AB| drawn from SideStart as the leg
// of a right isosceles triangle whose hypotenuse is the diagonal 2R; all
// in units of the construction.
constexpr double GroundY = 215, LeftX = 220, Unit = 1.4;
constexpr double ADepth = 100, Side = 120;
constexpr Pt CFromA = {-50, 100}, SideStart0 = {540, 520};
// The ticks on the triangle's legs at these shares of the way along each
// leg (across from SideStart, down from the right angle), each tick's half
// stroke; R's leader at this
// angle, this far past the circle, its shelf; Δz's leader; the dimension
// Δz left of C''; the arrowheads' length (on the upright line they take
// the kit's UprightSlope); the right-angle signs: their sides and dots.
constexpr double TickShareAcross = 0.7, TickShareDown = 0.4;
constexpr Pt AcrossTickHalf = {2, 6}, DownTickHalf = {6, 2};
constexpr double RLeaderAngle = 120, RLeaderPast = 30, ShelfLength = 20;
constexpr Pt DeltaZLeaderBend = {40, -40}, DeltaZLeaderEnd = {65, -40};
constexpr double DimensionLeftOfC = 20, ExtensionLeftOfC = 25, ArrowLength = 8;
constexpr double SignSide = 13, SignDot = 2;

// clang-format off
const SetLine Page1Runs[] = {
    {435, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить квадрат", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " ABCD"), {RunFont::Body, 1, ", если его", 0, BlackText}}},
    {450, 30, BlackText, {{RunFont::Body, 0, "диагональ"}, WithinBlanks(RunFont::Italic, " BD", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " параллельна плоскости"),
                          WithinBlanks(RunFont::Symbol, " P", -2, GivenBlue),
                          {RunFont::Small, 1, "1", PlaneIndexDrop, GivenBlue}}},
    {450, 50, BlackText, {{RunFont::Body, 0, "и вершина"}, WithinBlanks(RunFont::Italic, " C", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " расположена выше"),
                          WithinBlanks(RunFont::Italic, " A.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(435, 75), .runStyle = Ch14Runs});
MORLIN_PAGE("14.28", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {450, 85, BlackText, {{RunFont::Body, 0, "Так как"}, WithinBlanks(RunFont::Italic, " BD ||"),
                          WithinBlanks(RunFont::Symbol, " P", -2), {RunFont::Small, 1, "1", PlaneIndexDropClose},
                          {RunFont::Body, 1, ", то горизонтальная про-"}}},
    {430, 105, BlackText, {{RunFont::Body, 0, "екция квадрата – ромб с диагональю"},
                           WithinBlanks(RunFont::Italic, " |B'D'| =")}},
    {430, 125, BlackText, {{RunFont::Italic, 0, "= |BD|"}, {RunFont::Body, 1, ".  Длину"},
                           WithinBlanks(RunFont::Italic, " BD"),
                           WithinBlanks(RunFont::Body, " определяем  по  стороне")}},
    {435, 145, BlackText, {{RunFont::Body, 0, "квадрата"}, WithinBlanks(RunFont::Italic, " AB.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.28", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {450, 170, BlackText, {{RunFont::Body, 0, "1)  отмечаем  горизонтальную  проекцию"}}},
    {465, 190, BlackText, {{RunFont::Body, 0, "точки"}, WithinBlanks(RunFont::Italic, " O"),
                           WithinBlanks(RunFont::Body, " пересечения  диагоналей")}},
    {450, 215, BlackText, {{RunFont::Body, 0, "2)  строим  проекцию"}, WithinBlanks(RunFont::Italic, " B'D',")}},
    {520, 235, BlackText, {{RunFont::Italic, 0, "O'"}, WithinBlanks(RunFont::Symbol, " О", -2),
                           WithinBlanks(RunFont::Italic, " B'D',  B'D'"), WithinBlanks(RunFont::Symbol, " ^", -2),
                           WithinBlanks(RunFont::Italic, " A'C'")}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.28", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {450, 260, BlackText, {{RunFont::Body, 0, "3)  способом   прямоугольного  треуголь-"}}},
    {465, 280, BlackText, {{RunFont::Body, 0, "ника   определяем   перепад"},
                           WithinBlanks(RunFont::Symbol, " D", -2), {RunFont::Italic, 1, "z"},
                           WithinBlanks(RunFont::Body, " полу-")}},
    {465, 300, BlackText, {{RunFont::Body, 0, "диагонали"},
                           WithinBlanks(RunFont::Italic, " OA  =>  O''  =>  A''B''C''D''")}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.28", Page4);

const View plan(DesignUnits, P, Projection::Plan);    // the horizontal view
const View front(DesignUnits, P, Projection::Front);  // the frontal view

// Read off the table: R, half the diagonal 2R = |AB|·√2; Δz = |A'T|.
double R() { return Side * Unit / std::sqrt(2.0); }
double DeltaZ() { return Distance(plan, A, T); }

// -------------------------------------------------------------- construction
// The triangle on the given side: its right angle SideCorner, a tick on
// each leg; O the midpoint of A'C'; B' and D' at R from O' on the normal to A'C'; T
// on the circle about O' on A''s normal, so that A'T is Δz; O'' Δz below
// A'', C'' on A''O'', B'' and D'' level with O''.
void Construct() {
    P[A] = {LeftX, GroundY + ADepth * Unit, GroundY};
    plan.Set(C, P[A].x + CFromA.x * Unit, P[A].y + CFromA.y * Unit);
    plan.Set(SideStart, SideStart0);
    plan.Set(DiagonalEnd, P[SideStart].x + Side * Unit, P[SideStart].y - Side * Unit);
    plan.Set(SideCorner, P[DiagonalEnd].x, P[SideStart].y);
    plan.PointAt(SideTick, SideStart, SideCorner, TickShareAcross);
    plan.PointAt(LegTick, SideCorner, DiagonalEnd, TickShareDown);
    plan.Midpoint(O, A, C);
    plan.Midpoint(TicksAO, A, O);
    plan.Midpoint(TicksOC, O, C);
    const double kAC = plan.Slope(A, C), r = R();
    const Crossings pointsBAndD = PointsAlong(plan.Stored(O), -1 / kAC, r);
    plan.Set(B, pointsBAndD.a);
    plan.Set(D, pointsBAndD.b);
    // R's leader at RLeaderAngle up from the level (the design y runs down).
    const double bend = r + RLeaderPast;
    plan.Set(RArrowTip, PointOnEllipse(plan.Stored(O), r, -r, RLeaderAngle));
    plan.Set(RLeaderBend, PointOnEllipse(plan.Stored(O), bend, -bend, RLeaderAngle));
    plan.Set(T, LineMeetsCircle(plan.Stored(O), r, plan.Stored(A), -1 / kAC).b);
    plan.Midpoint(DeltaZLeader, A, T);
    P[O].z = P[A].z - DeltaZ();
    front.PointAtX(C, A, front.Slope(A, O), P[C].x);
    P[B].z = P[O].z;
    P[D].z = P[O].z;
}

// The right-angle sign at O' between B'D' and A'C'.
RightAngleCorners SignAtO() {
    const double k = plan.Slope(A, C);
    return SignCornersAt(plan, O, {-1 / k, SmallerX}, {k, SmallerX}, SignSide);
}

// -------------------------------------------------------------------- steps

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {A, 10, -3, "A''"}},
                                  {&plan, {A, 10, -17, "A'"}},
                                  {&plan, {C, -5, 4, "C'"}},
                                  {&plan, {SideStart, 58, 4, "|AB|"}}};
const LabelInView DiagonalsNames[] = {{&plan, {SideStart, -75, -95, "2R = |BD| = |AC|"}}};
const LabelInView CentrePlanNames[] = {{&plan, {O, -5, 8, "O'"}}};
const LabelInView PlansOfBDNames[] = {{&plan, {B, -22, -12, "B'"}},
                                      {&plan, {D, -2, 5, "D'"}},
                                      {&plan, {RLeaderBend, -14, -21, "R"}}};
const LabelInView DeltaZSign[] = {{&plan, {DeltaZLeader, 42, -61, "D"}}};
const LabelInView DeltaZLetter[] = {{&plan, {DeltaZLeader, 56, -61, "z"}}};
const LabelInView CentreFrontNames[] = {{&front, {O, 3, -21, "O''"}}};
const LabelInView FrontOfCNames[] = {{&front, {C, -19, -20, "C''"}}};
const LabelInView FrontsOfBDNames[] = {{&front, {B, -23, -10, "B''"}}, {&front, {D, 8, -10, "D''"}}};

void Given() {
    Construct();
    SetCaption("    14.28  Построить  квадрат");
    plan.Line(GivenPen, A, C);
    plan.Line(ThickPen(Teal), SideStart, SideCorner);
    TwoViewLink(ThickLinkPen, front, plan, A);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_28Page1();
}

void Diagonals() {
    plan.Line(ThickPen(Teal), SideCorner, DiagonalEnd);
    plan.Line(ThickPen(Red), DiagonalEnd, SideStart);
    const Pt acrossTick = plan.Stored(SideTick), downTick = plan.Stored(LegTick), corner = plan.Stored(SideCorner);
    plan.Line(ThinPen(Black), acrossTick - AcrossTickHalf, acrossTick + AcrossTickHalf);
    plan.Line(ThinPen(Black), downTick - DownTickHalf, downTick + DownTickHalf);
    plan.Path(ThinPen(Black), corner, {{-SignSide, 0}, {-SignSide, -SignSide}, {0, -SignSide}});
    plan.Dots(ThinPen(Black), ColorBrush(Black), {corner + Pt{-SignSide / 2, -SignSide / 2}}, SignDot);
    LabelsInViews(20, Times, Italic, DiagonalsNames);
    Text14_28Page2();
}

void CentrePlan() {
    for (int e : {TicksAO, TicksOC}) {
        const double sx = e == TicksAO ? 2 : -2, sy = e == TicksAO ? -4 : 4;
        plan.Line(ThinPen(Black), Pt{P[e].x - 7, P[e].y - 2}, Pt{P[e].x + 7, P[e].y + 2});
        plan.Line(ThinPen(Black), Pt{P[e].x - 7 + sx, P[e].y - 2 + sy}, Pt{P[e].x + 7 + sx, P[e].y + 2 + sy});
    }
    plan.Dot(O, Red);
    LabelsInViews(20, Times, Italic, CentrePlanNames);
    Text14_28Page3();
}

void PlansOfBD() {
    plan.Line(GivenPen, B, D);
    plan.Dot(O, Red);
    plan.Circle(ThinPen(Red), plan.Stored(O), R());
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, D});
    plan.Path(ThinPen(Black),
              {plan.Stored(RArrowTip), plan.Stored(RLeaderBend), Pt{P[RLeaderBend].x - ShelfLength, P[RLeaderBend].y}});
    Select(ColorBrush(Black));
    plan.ArrowHead(plan.Stored(RArrowTip), plan.Slope(RArrowTip, RLeaderBend), ArrowLength, View::BackTowardsSmallerX,
                   View::WholeHead);
    plan.RightAngleSign(SignAtO(), SignDot);
    LabelsInViews(20, Times, Italic, PlansOfBDNames);
}

void SquarePlan() {
    plan.Path(ThickPen(Teal), {A, B, C, D, A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, D, A, C});
}

void HeightDifference() {
    const Pt leader = plan.Stored(DeltaZLeader);
    plan.Path(ThinPen(Black), {leader, leader + DeltaZLeaderBend, leader + DeltaZLeaderEnd});
    plan.Line(ThickPen(Olive), A, T);
    plan.Line(DashedPen(Blue), O, T);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dot(O, Red);
    LabelsInViews(20, Symbol, Regular, DeltaZSign);
    LabelsInViews(20, Times, Italic, DeltaZLetter);
    Text14_28Page4();
}

void CentreFront() {
    const Pt level = Pt{P[O].x, P[A].z};
    plan.Line(ThickLinkPen, plan.Stored(O), level);
    front.Line(ThickPen(Olive), level, front.Stored(O));
    const double x = P[C].x - DimensionLeftOfC;
    Select(ColorBrush(Black));
    front.Line(ThinPen(Black), front.Stored(A), Pt{P[C].x - ExtensionLeftOfC, P[A].z});
    front.Line(ThinPen(Black), front.Stored(O), Pt{P[C].x - ExtensionLeftOfC, P[O].z});
    front.Line(ThinPen(Black), Pt{x, P[A].z}, Pt{x, P[O].z});
    front.ArrowHead(Pt{x, P[A].z}, UprightSlope, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    front.ArrowHead(Pt{x, P[O].z}, UprightSlope, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    LabelsInViews(20, Times, Italic, CentreFrontNames);
    front.Labels(20, Times, Italic, {{Pt{P[C].x - 33, P[A].z - 47}, 0, 0, "z"}});
    front.Labels(20, Symbol, Regular, {{Pt{P[C].x - 47, P[A].z - 47}, 0, 0, "D"}});
}

void FrontOfC() {
    TwoViewLink(ThickLinkPen, plan, front, C);
    front.Line(GivenPen, A, C);
    front.Dots(ThinPen(Red), ColorBrush(White), {O});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    LabelsInViews(20, Times, Italic, FrontOfCNames);
}

void FrontsOfBD() {
    TwoViewLink(ThickLinkPen, plan, front, B);
    TwoViewLink(ThickLinkPen, plan, front, D);
    front.Line(GivenPen, D, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, D});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, D});
    front.Dot(O, Red);
    LabelsInViews(20, Times, Italic, FrontsOfBDNames);
}

void Square() {
    front.Path(ThickPen(Teal), {A, B, C, D, A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, D, A, C});
}

const StepRoutine Steps[] = {Given,       Diagonals, CentrePlan, PlansOfBD, SquarePlan, HeightDifference,
                             CentreFront, FrontOfC,  FrontsOfBD, Square};

}  // namespace

void Text14_28Page1() { PrintPage(Page1); }
void Text14_28Page2() { PrintPage(Page2); }
void Text14_28Page3() { PrintPage(Page3); }
void Text14_28Page4() { PrintPage(Page4); }

void Illustration14_28() { RunStep(Steps); }
