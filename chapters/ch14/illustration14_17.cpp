// Problem 14.17: A and B are points of a cylinder of revolution whose axis i
// is inclined to Π1 at 45°; given A, B and i'', find i'.  A segment MN ∥ i
// is built from i'' and the inclination (turned about the vertical j
// through M into a frontal position at 45°); a new plane Π4 ∥ i (X2 ∥ i'')
// and then Π5 perpendicular to i (X3 perpendicular to M'2N'2) show the axis
// as the point L''3 where Λ (equidistant from A and B) meets Γ (at the
// distance of i'' from X2); L goes back to the base views and i' runs
// through L' parallel to M'N'.  Design units: X the x, Z the frontal y,
// Y the horizontal y (and the y of the points of Π4 and Π5).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace inclined_cylinder {
PointTable<PointCount> P;
}  // namespace inclined_cylinder
using namespace inclined_cylinder;

namespace {

// ------------------------------------------------------------------ givens
// The given points stand a number of units (of Unit design units) above
// the design y GroundY: A'' and A' each at its own, B and the start of i''
// from A.
constexpr double GroundY = 770;
constexpr double Unit = 2.8;
// A: its x and the heights of A'' and of A' above GroundY.
constexpr double AX = 170, AHeight = 168, APlanHeight = 104;
// B to the right of A, B'' above A'', B' below A' (in units).
constexpr double BRightOfA = 20, BAboveA = 10, BBelowA = 15;
// i'': it starts left of A'' at its own height and runs past B'' by a share
// of its run from its start to B''.
constexpr double IStartLeftOfA = 20, IStartHeight = 130, IPastB = 0.3;
// M'' and N'' on i'', the shares of its length from its start; M' taken
// below the axis X (the level line through N'').
constexpr double MOnI = 0.9, NOnI = 0.24, MBelowX = 50;
// The inclination of i to Π1, 45°: the slope of MN turned frontal.
constexpr double TurnedSlope = 1;
// X2 ∥ i'' crosses X left of N''; X3 ⊥ M'2N'2 crosses that line past M'2.
constexpr double X2LeftOfN = 60, X3PastM = 90;

// How far each drawn line reaches: X past N̄''; X2 before and past N's link;
// X3 before and past M'2N'2; Γ either side of its point; Λ before and past
// the middle of A''3B''3; i'2 and i' from L'2 and L'.
constexpr double XPastTurnedN = 40, X2Before = 50, X2Past = 180, X3Before = 110, X3Past = 90;
constexpr double GammaHalf = 70, LambdaBefore = 30, LambdaPast = 80, AxisDrawn = 130;
// Γ's marks: the tick of its distance and the foot of its leader, as shares
// of Γ from its start; the tick on B''3's half of the chord, as a share from
// B''3.
constexpr double GammaTickOnGamma = 0.8, GammaLeaderOnGamma = 0.9, TickOnHalfB3 = 0.3;
// The right-angle sign of Λ on the chord: its side along the chord and
// along Λ, and the corner's distance off the chord.
constexpr double SignAlongChord = 8.8, SignAlongLambda = 9.6, SignCornerOff = 9;
// The marks: the half of a tick that falls to the right (Γ's) and of one
// that rises (the axis's), Γ's leader (its bend and end from its foot), the
// 45° arc at N̄'' and the degree ring beside it.
constexpr Pt FallingTick = {5, 3}, RisingTick = {5, -3}, LeaderBend = {25, -20}, LeaderEnd = {60, -20};
constexpr double AngleArcRadius = 20, DegreeRingRadius = 2.3;
constexpr Pt DegreeRingFromN = {-23, -13};
// The names of the new planes Π4 and Π5 and their indices beside them.
constexpr Pt Pi4NamePlace = {80, 90}, Pi5NamePlace = {320, 30}, PlaneIndexBeside = {15, 9};

// ------------------------------------------------------------------ pages

// The degree ring after the blue 45 stands a unit lower than the line's
// ring would (its run two units above the line).
// clang-format off
const SetLine Page1Lines[] = {
    {445, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Italic, " A,  B"),
                          WithinBlanks(RunFont::Body, " — точки кругового цилиндра,", 0, BlackText)}},
    {445, 30, BlackText, {{RunFont::Body, 0, "ось"}, WithinBlanks(RunFont::Italic, " i", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " которого наклонена к"),
                          WithinBlanks(RunFont::Symbol, " P", -1, GivenBlue),
                          {RunFont::Index, 0.5, "1", PlaneIndexDrop, GivenBlue}}},
    {445, 50, BlackText, {{RunFont::Body, 0, "под углом"}, WithinBlanks(RunFont::Body, " 45", 0, GivenBlue),
                          RingAfterInk(RingFill::White, 1, 6, GivenBlue), {RunFont::Body, 0.5, ".", 0, GivenBlue}}},
    {460, 70, BlackText, {{RunFont::Body, 0, "Найти недостающую проекцию оси."}}},
};
// clang-format on
constexpr RunStyle Page1Runs = {.sign = 21, .index = 14, .space = RunSpace::OneBlank};
const PageDescription Page1 = ProblemPage(
    Page1Lines, {.rule = StatementRule(442, 95), .runStyle = Page1Runs, .colourAfter = BlackText});
MORLIN_PAGE("14.17", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {461, 100, BlackText, {{RunFont::Body, 0, "Зная фронтальную проекцию оси и угол"}}},
    {439, 120, BlackText, {{RunFont::Body, 0, "её наклона к"}, WithinBlanks(RunFont::Symbol, " P", -1),
                           {RunFont::Index, 0.5, "1", 10}, {RunFont::Body, 0.5, ", можно построить"}}},
    {440, 140, BlackText, {{RunFont::Body, 0, "обе проекции отрезка"}, WithinBlanks(RunFont::Italic, " MN || i."),
                           WithinBlanks(RunFont::Body, " Это")}},
    {441, 160, BlackText, {{RunFont::Body, 0, "позволяет выбрать новую плоскость про-"}}},
    {440, 180, BlackText, {{RunFont::Body, 0, "екций, на которую ось"}, WithinBlanks(RunFont::Italic, " i"),
                           WithinBlanks(RunFont::Body, " проецируется")}},
    // The last line's names a word space from the words beside them, where one
    // blank after the italic A left less than that before "и".
    {440, 200, BlackText, {{RunFont::Body, 0, "в точку, равноудалённую от"}, {RunFont::Italic, 5, " A"},
                           {RunFont::Body, 5, " и"}, {RunFont::Italic, 5, " B."}}},
};
// The runs of the pages after the statement: Symbol signs, indices and
// italic names at their own heights, a blank of the body before each.
constexpr RunStyle StepRuns = {.sign = 21, .index = 14, .italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page2 = ProblemPage(Page2Lines, {.runStyle = StepRuns});
MORLIN_PAGE("14.17", Page2);

const TextLine Page3Numbers[] = {{440, 225, "1)"}, {440, 270, "2)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {465, 225, BlackText, {{RunFont::Italic, 0, "M"},
                           WithinBlanks(RunFont::Body, " — произвольная точка; для удобства")}},
    {465, 245, BlackText, {{RunFont::Body, 0, "возьмём"}, WithinBlanks(RunFont::Italic, " M''"),
                           WithinBlanks(RunFont::Symbol, " О", -1),
                           WithinBlanks(RunFont::Italic, " i''  =>  N''"),
                           WithinBlanks(RunFont::Symbol, " О", -1), WithinBlanks(RunFont::Italic, " i''")}},
    {465, 270, BlackText, {{RunFont::Body, 0, "Из повёрнутого положения отрезка"}}},
    {465, 290, BlackText, {{RunFont::Body, 0, "вращением находим проекцию"},
                           WithinBlanks(RunFont::Italic, " M'N'"), {RunFont::Body, 2, "."}}},
};
// clang-format on
const PageDescription Page3 = NumberedStepPage(Page3Numbers, Page3Lines, StepRuns);
MORLIN_PAGE("14.17", Page3);

// The subscripts 2 and 3 of the names on pages 4 and 6, ten units below
// the line and half a unit clear of their letter.
constexpr SetRun Index2 = {RunFont::Index, 0.5, "2", 10}, Index3 = {RunFont::Index, 0.5, "3", 10};

const TextLine Page4Numbers[] = {{440, 315, "3)"}, {440, 340, "4)"}};
// clang-format off
const SetLine Page4Lines[] = {
    {465, 315, BlackText, {{RunFont::Body, 0, "X"}, Index2,
                           WithinBlanks(RunFont::Italic, " || i''  =>  M'"), Index2,
                           {RunFont::Italic, 1, "N'"}, Index2,
                           WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " A'"),
                           Index2, {RunFont::Italic, 0.5, ", B'"},
                           Index2}},
    {465, 340, BlackText, {{RunFont::Body, 0, "X"}, Index3,
                           WithinBlanks(RunFont::Symbol, " ^"), WithinBlanks(RunFont::Italic, " M'"),
                           Index2, {RunFont::Italic, 1, "N'"},
                           Index2, WithinBlanks(RunFont::Italic, " =>  A'"),
                           Index3, {RunFont::Italic, 0.5, ", B'"},
                           Index3}},
};
// clang-format on
// The name after a subscript a unit clear of it; the signs after a
// subscript a blank after it.
const PageDescription Page4 = NumberedStepPage(Page4Numbers, Page4Lines, StepRuns);
MORLIN_PAGE("14.17", Page4);

const TextLine Page5Number[] = {{440, 365, "5)"}};
// Λ {Λ ⊥ Π5, ρ(A, Λ) = ρ(B, Λ)}, Γ {Γ ⊥ Π5, ρ(X3, Γ) = ρ(i'', X2)}
// => i''3 = L''3 = Λ ∩ Γ.
// clang-format off
const SetLine Page5Lines[] = {
    {465, 364, BlackText, {{RunFont::Body, 0, "пл."}, WithinBlanks(RunFont::Symbol, " L {L ^ P", -1),
                           {RunFont::Index, 1, "5", 11}, {RunFont::Symbol, 1, ",  r (", -1},
                           {RunFont::Italic, 1, "A"}, {RunFont::Symbol, 1, ", L)  =  r (", -1},
                           {RunFont::Italic, 1, "B"}, {RunFont::Symbol, 1, ", L) },", -1}}},
    {465, 384, BlackText, {{RunFont::Body, 0, "пл."}, WithinBlanks(RunFont::Symbol, " G {G ^ P", -1),
                           {RunFont::Index, 1, "5", 11}, {RunFont::Symbol, 1, ",  r (", -1},
                           {RunFont::Body, 1, "X"}, {RunFont::Index, 1, "3", 11},
                           {RunFont::Symbol, 1, ", G)  =  r (", -1}, {RunFont::Italic, 1, "i'',", 1},
                           {RunFont::Body, 1, "X"}, {RunFont::Index, 1, "2", 11},
                           {RunFont::Symbol, 1, ") }", -1}}},
    {565, 405, BlackText, {{RunFont::Italic, 0, "=>  i''"}, {RunFont::Index, 1, "3", 10},
                           {RunFont::Italic, 1, "= L''"}, {RunFont::Index, 1, "3", 10}, {RunFont::Italic, 1, "="},
                           WithinBlanks(RunFont::Symbol, " L З G", -2)}},
};
// clang-format on
// The names and signs one unit clear of the ink before them.
const PageDescription Page5 = NumberedStepPage(Page5Number, Page5Lines, StepRuns);
MORLIN_PAGE("14.17", Page5);

const TextLine Page6Number[] = {{440, 430, "6)"}};
// clang-format off
const SetLine Page6Lines[] = {
    {465, 430, BlackText, {{RunFont::Body, 0, "Возвращаемся к исходным плоскостям"}}},
    {465, 450, BlackText, {{RunFont::Body, 0, "проекций:"}}},
    {500, 475, BlackText, {{RunFont::Italic, 0, "L'"}, Index2,
                           {RunFont::Italic, 1, "=>  L''  =>  L'  =>  i' || M'N'"}}},
};
// clang-format on
const PageDescription Page6 = NumberedStepPage(Page6Number, Page6Lines, StepRuns);
MORLIN_PAGE("14.17", Page6);

// ---------------------------------------------------------------- drawing

const View plan(DesignUnits, P, Projection::Plan);    // horizontal view, Π4 and Π5
const View front(DesignUnits, P, Projection::Front);  // frontal view

// The marks of given points (filled blue) and of found ones (hollow red)
// in a view; the link lines, thin green.
void GivenPoints(const View& v, std::initializer_list<int> points) {
    v.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), points);
}
void FoundPoints(const View& v, std::initializer_list<int> points) { v.Dots(ThinPen(Red), ColorBrush(White), points); }
constexpr Pen LinkLinePen = ThinPen(Green);
// Read off the table: |MN| on the plan (as far from M' as N̄' is), the
// slopes of M''N'' = i'' (X2 is parallel to it), of M'N' and of M'2N'2 (X3 is
// perpendicular to it), and r, the cylinder's outline about L''3.
double TrueMN() { return P[NTurned].x - P[M].x; }
double FrontSlopeOfMN() { return front.Slope(N, M); }
double PlanSlopeOfMN() { return plan.Slope(N, M); }
double SlopeOfMNOnPi4() { return plan.Slope(NNew2, MNew2); }
double CylinderRadius() { return Distance(plan.Stored(LNew3), plan.Stored(ANew3)); }

// -------------------------------------------------------------- construction
// The given A, B and i''; M'' and N'' on i'', M' below; MN turned about j
// into a frontal position at 45° gives |MN| and so N'; Π4 ∥ i (X2 ∥ i'') and
// Π5 perpendicular to i (X3 ⊥ M'2N'2) carry M, N, A, B; Γ at the distance of
// i'' from X2 and Λ, the bisector of A''3B''3, meet in L''3, which goes back
// to Π4 and to L'; i' through L' parallel to M'N'.
void Construct() {
    P[A] = Pt3{AX, GroundY - APlanHeight * Unit, GroundY - AHeight * Unit};
    P[B] = Pt3{P[A].x + BRightOfA * Unit, P[A].y + BBelowA * Unit, P[A].z - BAboveA * Unit};
    P[IStart].x = P[A].x - IStartLeftOfA * Unit;
    P[IStart].z = GroundY - IStartHeight * Unit;
    front.PointAt(IEnd, IStart, B, 1 + IPastB);
    front.PointAt(M, IStart, IEnd, MOnI);
    front.PointAt(N, IStart, IEnd, NOnI);
    // X, the level line through N''; j'' meets it below M''.
    P[M].y = P[N].z + MBelowX;
    P[JOnX] = {P[M].x, 0, P[N].z};
    P[NTurned] = {Meet(front.Stored(M), TurnedSlope, front.Stored(N), 0).x, P[M].y, P[N].z};
    P[XEnd] = {P[NTurned].x + XPastTurnedN, 0, P[N].z};
    // N' as far below M' as the leg of the right triangle of hypotenuse |MN|
    // over the plan's run M'N' along X.
    P[N].y = P[M].y + HalfChordAt(TrueMN(), P[M].x - P[N].x);
    // Π4: X2 ∥ i''; each point's link to it is perpendicular to it, and its
    // new projection stands as far from X2 as its plan from X.
    const double frontSlopeMN = FrontSlopeOfMN();
    const double linkToPi4 = -1 / frontSlopeMN;  // the links to Π4, across X2
    plan.Set(NOnX2, PerpendicularFoot(front.Stored(N), {P[N].x - X2LeftOfN, P[N].z}, frontSlopeMN));
    plan.Set(X2End, PointAlong(plan.Stored(NOnX2), frontSlopeMN, X2Past, LargerX));
    plan.Set(X2Start, PointAlong(plan.Stored(NOnX2), frontSlopeMN, X2Before, SmallerX));
    for (const auto& [from, onX2] : {std::pair{M, MOnX2}, {A, AOnX2}, {B, BOnX2}})
        plan.Set(onX2, PerpendicularFoot(front.Stored(from), plan.Stored(NOnX2), frontSlopeMN));
    for (const auto& [from, onX2, onPi4] :
         {std::tuple{N, NOnX2, NNew2}, {M, MOnX2, MNew2}, {A, AOnX2, ANew2}, {B, BOnX2, BNew2}})
        plan.Set(onPi4, PointAlong(plan.Stored(onX2), linkToPi4, P[from].y - P[N].z, SmallerX));
    // Π5: X3 ⊥ M'2N'2; A and B on it as far from X3 as A'' and B'' from X2.
    // The links to Π5 run along M'2N'2; X3 and Γ across them.
    const double linkToPi5 = SlopeOfMNOnPi4(), alongX3 = -1 / linkToPi5;
    plan.Set(X3Through, PointAlong(plan.Stored(MNew2), linkToPi5, X3PastM, LargerX));
    plan.Set(X3Start, PointAlong(plan.Stored(X3Through), alongX3, X3Before, SmallerX));
    plan.Set(X3End, PointAlong(plan.Stored(X3Through), alongX3, X3Past, LargerX));
    for (const auto& [from, onX2, onPi4, onX3, onPi5] :
         {std::tuple{A, AOnX2, ANew2, AOnX3, ANew3}, {B, BOnX2, BNew2, BOnX3, BNew3}}) {
        plan.Set(onX3, Meet(plan.Stored(onPi4), linkToPi5, plan.Stored(X3Through), alongX3));
        plan.Set(onPi5,
                 PointAlong(plan.Stored(onX3), linkToPi5, Distance(front.Stored(from), plan.Stored(onX2)), LargerX));
    }
    // Γ ∥ X3 at the distance of i'' from X2.
    plan.Set(GammaThrough,
             PointAlong(plan.Stored(X3Through), linkToPi5, Distance(front.Stored(N), plan.Stored(NOnX2)), LargerX));
    plan.Set(GammaStart, PointAlong(plan.Stored(GammaThrough), alongX3, GammaHalf, SmallerX));
    plan.Set(GammaEnd, PointAlong(plan.Stored(GammaThrough), alongX3, GammaHalf, LargerX));
    plan.Set(GammaTickPoint, PointAt(plan.Stored(GammaStart), plan.Stored(GammaEnd), GammaTickOnGamma));
    plan.Set(GammaTickFoot, Meet(plan.Stored(GammaTickPoint), linkToPi5, plan.Stored(X3Through), alongX3));
    plan.Set(TickGamma, Midpoint(plan.Stored(GammaTickPoint), plan.Stored(GammaTickFoot)));
    plan.Set(TickAxis, Midpoint(front.Stored(M), plan.Stored(MOnX2)));
    plan.Set(GammaLeader, PointAt(plan.Stored(GammaStart), plan.Stored(GammaEnd), GammaLeaderOnGamma));
    // Λ, the perpendicular bisector of A''3B''3, with its right-angle sign.
    plan.Set(MidAB3, Midpoint(plan.Stored(ANew3), plan.Stored(BNew3)));
    const double chordAB3 = plan.Slope(BNew3, ANew3), lambda = -1 / chordAB3;
    plan.Set(LambdaStart, PointAlong(plan.Stored(MidAB3), lambda, LambdaBefore, SmallerX));
    plan.Set(LambdaEnd, PointAlong(plan.Stored(MidAB3), lambda, LambdaPast, LargerX));
    plan.Set(SignOnChord, PointAlong(plan.Stored(MidAB3), chordAB3, SignAlongChord, SmallerX));
    plan.Set(SignOnLambda, PointAlong(plan.Stored(MidAB3), lambda, SignAlongLambda, SmallerX));
    plan.Set(SignCorner, PointAlong(plan.Stored(SignOnChord), lambda, SignCornerOff, SmallerX));
    plan.Set(SignDot, Midpoint(plan.Stored(MidAB3), plan.Stored(SignCorner)));
    plan.Set(TickA3, Midpoint(plan.Stored(ANew3), plan.Stored(MidAB3)));
    plan.Set(TickB3, PointAt(plan.Stored(BNew3), plan.Stored(MidAB3), TickOnHalfB3));
    // L''3 = Λ ∩ Γ, back to Π4 on M's link and to the plan on M's.
    plan.Set(LNew3, Meet(plan.Stored(MidAB3), lambda, plan.Stored(GammaThrough), alongX3));
    plan.Set(LNew2, Meet(plan.Stored(LNew3), linkToPi5, front.Stored(M), linkToPi4));
    plan.Set(INew2End, PointAlong(plan.Stored(LNew2), linkToPi5, AxisDrawn, SmallerX));
    plan.Set(LPlan, P[M].x, P[N].z + Distance(plan.Stored(LNew2), plan.Stored(MOnX2)));
    plan.Set(IPlanEnd, PointAlong(plan.Stored(LPlan), PlanSlopeOfMN(), AxisDrawn, SmallerX));
}

// ------------------------------------------------------------------ steps

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {IStart, -10, -22, "i''"}},
                                  {&front, {B, -9, -26, "B''"}},
                                  {&front, {A, -2, -24, "A''"}},
                                  {&plan, {B, 8, -10, "B'"}},
                                  {&plan, {A, 8, -10, "A'"}}};
const LabelInView PointsMNFrontNames[] = {{&front, {M, 11, -10, "M''"}}, {&plan, {M, 8, -22, "M'"}}};
const LabelInView SegmentMNFrontNames[] = {{&front, {N, -10, -27, "N''"}}};
const LabelInView SegmentTurnedAt45Names[] = {{&front, {NTurned, -2, -22, "N''"}},
                                              {&plan, {NTurned, -2, -22, "N'"}},
                                              {&front, {M, 9, 50, "j''"}}};
const LabelInView SegmentTurnedAt45Indices[] = {{&front, {NTurned, -40, -17, "45"}}};
const LabelInView PlanOfNNames[] = {{&plan, {N, -20, 3, "N'"}}};
const LabelInView NewAxisX2Names[] = {{&plan, {X2Start, -22, -8, "X"}}};
const LabelInView NewAxisX2Indices[] = {{&plan, {X2Start, -8, 1, "2"}}};
const LabelInView MNOnPi4Names[] = {{&plan, {NNew2, -12, 5, "N'"}}, {&plan, {MNew2, 14, -7, "M'"}}};
const LabelInView MNOnPi4Indices[] = {{&plan, {NNew2, 0, 15, "2"}}, {&plan, {MNew2, 29, 3, "2"}}};
const LabelInView ABOnPi4Names[] = {{&plan, {ANew2, -25, -10, "A'"}}, {&plan, {BNew2, -25, -10, "B'"}}};
const LabelInView ABOnPi4Indices[] = {{&plan, {ANew2, -13, 0, "2"}}, {&plan, {BNew2, -14, 0, "2"}}};
const LabelInView NewAxisX3Names[] = {{&plan, {X3End, 7, -15, "X"}}};
const LabelInView NewAxisX3Indices[] = {{&plan, {X3End, 21, -6, "3"}}};
const LabelInView ABOnPi5Names[] = {{&plan, {ANew3, -3, 3, "A''"}}, {&plan, {BNew3, -18, -28, "B''"}}};
const LabelInView ABOnPi5Indices[] = {{&plan, {ANew3, 9, 13, "3"}}, {&plan, {BNew3, -7, -18, "3"}}};
const LabelInView PlaneGammaNames[] = {{&plan, {GammaLeader, 28, -42, "G'"}}};
const LabelInView PlaneGammaIndices[] = {{&plan, {GammaLeader, 56, -39, "i "}}};
const LabelInView BisectorLambdaNames[] = {{&plan, {LambdaEnd, 8, -10, "L"}}};
const LabelInView AxisOnPi5Names[] = {{&plan, {LNew3, 4, -25, "L''"}}};
const LabelInView AxisOnPi5Indices[] = {{&plan, {LNew3, 14, -15, "3"}}};
const LabelInView AxisOnPi4Names[] = {{&plan, {LNew2, -4, -30, "L'"}}, {&plan, {INew2End, 13, -40, "i'"}}};
const LabelInView AxisOnPi4Indices[] = {{&plan, {LNew2, 6, -20, "2"}}, {&plan, {INew2End, 20, -30, "2"}}};
const LabelInView PointLPlanNames[] = {{&front, {M, 40, -10, "= L''"}}, {&plan, {LPlan, 7, -22, "L'"}}};
const LabelInView AxisPlanNames[] = {{&plan, {IPlanEnd, 8, -30, "i'"}}};

void Given() {
    Construct();
    SetCaption("    14.17  Построить вторую проекцию оси цилиндра");
    front.Line(DashDotPen(Blue), IStart, IEnd);
    TwoViewLink(LinkLinePen, front, plan, A);
    TwoViewLink(LinkLinePen, front, plan, B);
    for (const int i : {A, B}) {
        GivenPoints(front, {i});
        GivenPoints(plan, {i});
    }
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, GivenNames);
    Text14_17Page1();
}

// M'' and N'' on i''; M' taken below.
void PointsMNFront() {
    FoundPoints(front, {M});
    FoundPoints(plan, {M});
    LabelsInViews(19, Times, Italic, PointsMNFrontNames);
    Text14_17Page2();
}

void SegmentMNFront() {
    front.Line(ThickPen(Red), M, N);
    FoundPoints(front, {M, N});
    GivenPoints(front, {B});
    LabelsInViews(19, Times, Italic, SegmentMNFrontNames);
    Text14_17Page3();
}

// MN turned about the vertical j through M into a frontal position at 45°.
void SegmentTurnedAt45() {
    front.Line(DashDotPen(Blue), M, JOnX);
    front.Line(ThickPen(Red), M, NTurned);
    plan.Line(ThickPen(Red), M, NTurned);
    front.Line(ThinPen(Black), N, XEnd);
    front.LabelBar(NTurned, -2, 18, -22);
    plan.LabelBar(NTurned, -2, 15, -22);
    front.Arc(front.Stored(NTurned), AngleArcRadius, TurnedSlope, 0, SecondToSecond);
    front.Circle(front.Stored(NTurned) + DegreeRingFromN, DegreeRingRadius);
    FoundPoints(front, {NTurned, M, N});
    FoundPoints(plan, {M, NTurned});
    LabelsInViews(19, Times, Italic, SegmentTurnedAt45Names);
    front.Labels(19, Times, Regular, {{Pt{P[XEnd].x, P[N].z}, -12, 3, "X"}});
    LabelsInViews(15, Times, Regular, SegmentTurnedAt45Indices);
}

// N' on the link of N'', as far from M' as N̄' is.
void PlanOfN() {
    plan.Line(ThickPen(Red), M, N);
    plan.Arc(ThinPen(Black), plan.Stored(M), TrueMN(), PlanSlopeOfMN(), 0, SecondToFirst);
    FoundPoints(plan, {M, NTurned, N});
    LabelsInViews(19, Times, Italic, PlanOfNNames);
    Text14_17Page4();
}

// X2 parallel to i''; M, N, A, B on Π4 at their depths below X.
void NewAxisX2() {
    plan.Line(ThinPen(Black), X2Start, X2End);
    LabelsInViews(19, Times, Regular, NewAxisX2Names);
    plan.Labels(19, Times, Regular, {FreeLabel{Pi4NamePlace, 0, 0, "П"}});
    LabelsInViews(14, Times, Regular, NewAxisX2Indices);
    plan.Labels(14, Times, Regular, {FreeLabel{Pi4NamePlace + PlaneIndexBeside, 0, 0, "4"}});
}

void MNOnPi4() {
    Select(LinkLinePen);
    for (const auto& [from, onX2, onPi4] : {std::tuple{N, NOnX2, NNew2}, {M, MOnX2, MNew2}}) {
        LineBetweenViews(LinkLinePen, front, from, plan, onX2);
        plan.Line(LinkLinePen, onX2, onPi4);
    }
    TwoViewLink(LinkLinePen, front, plan, N);
    LineBetweenViews(LinkLinePen, front, JOnX, plan, M);
    plan.Line(ThickPen(Red), NNew2, MNew2);
    FoundPoints(plan, {NNew2, MNew2, M, N});
    FoundPoints(front, {M, N});
    LabelsInViews(19, Times, Italic, MNOnPi4Names);
    LabelsInViews(14, Times, Regular, MNOnPi4Indices);
}

void ABOnPi4() {
    Select(LinkLinePen);
    for (const auto& [from, onX2, onPi4] : {std::tuple{A, AOnX2, ANew2}, {B, BOnX2, BNew2}}) {
        LineBetweenViews(LinkLinePen, front, from, plan, onX2);
        plan.Line(LinkLinePen, onX2, onPi4);
    }
    GivenPoints(plan, {ANew2, BNew2});
    GivenPoints(front, {A, B});
    LabelsInViews(19, Times, Italic, ABOnPi4Names);
    LabelsInViews(14, Times, Regular, ABOnPi4Indices);
}

// X3 perpendicular to M'2N'2.
void NewAxisX3() {
    const double axisX3 = SlopeOfMNOnPi4();
    plan.Line(LinkLinePen, MNew2, X3Through);
    plan.Line(ThinPen(Black), X3Start, X3End);
    plan.RightAngleSign(SignOnRoots{plan.Stored(X3Through), axisX3, -1 / axisX3, 11, {SmallerX, LargerX, LargerX}}, 2);
    FoundPoints(plan, {MNew2});
    LabelsInViews(19, Times, Regular, NewAxisX3Names);
    plan.Labels(19, Times, Regular, {FreeLabel{Pi5NamePlace, 0, 0, "П"}});
    LabelsInViews(14, Times, Regular, NewAxisX3Indices);
    plan.Labels(14, Times, Regular, {FreeLabel{Pi5NamePlace + PlaneIndexBeside, 0, 0, "5"}});
}

// A and B on Π5 at their distances from X2.
void ABOnPi5() {
    plan.Path(LinkLinePen, {ANew2, AOnX3, ANew3});
    plan.Path(LinkLinePen, {BNew2, BOnX3, BNew3});
    GivenPoints(plan, {ANew2, BNew2, ANew3, BNew3});
    LabelsInViews(19, Times, Italic, ABOnPi5Names);
    LabelsInViews(14, Times, Regular, ABOnPi5Indices);
    Text14_17Page5();
}

// Γ: parallel to X3 at the distance of i'' from X2.
void PlaneGamma() {
    plan.Line(LinkLinePen, GammaTickPoint, GammaTickFoot);
    plan.Line(ThickPen(Teal), GammaStart, GammaEnd);
    plan.Line(ThickPen(DarkGreen), plan.Stored(TickGamma) - FallingTick, plan.Stored(TickGamma) + FallingTick);
    plan.Line(ThickPen(DarkGreen), plan.Stored(TickAxis) - RisingTick, plan.Stored(TickAxis) + RisingTick);
    const Pt leader = plan.Stored(GammaLeader);
    plan.Path(ThinPen(Black), {leader, leader + LeaderBend, leader + LeaderEnd});
    LabelsInViews(22, Symbol, Regular, PlaneGammaNames);
    LabelsInViews(19, Times, Italic, PlaneGammaIndices);
}

// Λ: the perpendicular bisector of A''3B''3.
void BisectorLambda() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Path(ThinPen(Black), {SignOnChord, SignCorner, SignOnLambda});
    plan.Dot(SignDot, 2);
    for (const int i : {TickA3, TickB3}) plan.Arc(plan.Stored(i), 5, 0, 0, SecondToFirst);
    plan.Line(ThickPen(Teal), LambdaStart, LambdaEnd);
    plan.Line(ThinPen(Teal), ANew3, BNew3);
    LabelsInViews(22, Symbol, Regular, BisectorLambdaNames);
}

// The axis on Π5: L''3 = Λ ∩ Γ, and the cylinder's outline about it.
void AxisOnPi5() {
    FoundPoints(plan, {LNew3});
    plan.Circle(ThinPen(Red), plan.Stored(LNew3), CylinderRadius());
    GivenPoints(plan, {ANew3, BNew3});
    LabelsInViews(19, Times, Italic, AxisOnPi5Names);
    LabelsInViews(14, Times, Regular, AxisOnPi5Indices);
    Text14_17Page6();
}

void AxisOnPi4() {
    plan.Path(LinkLinePen, {LNew3, LNew2, MNew2});
    plan.Line(DashDotPen(Blue), LNew2, INew2End);
    FoundPoints(plan, {LNew2, MNew2, LNew3});
    LabelsInViews(19, Times, Italic, AxisOnPi4Names);
    LabelsInViews(14, Times, Regular, AxisOnPi4Indices);
}

void PointLPlan() {
    LineBetweenViews(LinkLinePen, front, JOnX, plan, LPlan);
    FoundPoints(plan, {LPlan, M});
    LabelsInViews(19, Times, Italic, PointLPlanNames);
}

// i' through L' parallel to M'N'.
void AxisPlan() {
    plan.Line(DashDotPen(Blue), LPlan, IPlanEnd);
    FoundPoints(plan, {LPlan});
    LabelsInViews(19, Times, Italic, AxisPlanNames);
}

const StepRoutine Steps[] = {Given,     PointsMNFront, SegmentMNFront, SegmentTurnedAt45, PlanOfN,    NewAxisX2,
                             MNOnPi4,   ABOnPi4,       NewAxisX3,      ABOnPi5,           PlaneGamma, BisectorLambda,
                             AxisOnPi5, AxisOnPi4,     PointLPlan,     AxisPlan};

}  // namespace

inclined_cylinder::Findings inclined_cylinder::Found() { return {TrueMN(), FrontSlopeOfMN(), CylinderRadius()}; }

// The given letters in blue; the degree ring after the 45.
void Text14_17Page1() { PrintPage(Page1); }

void Text14_17Page2() { PrintPage(Page2); }

void Text14_17Page3() { PrintPage(Page3); }

void Text14_17Page4() { PrintPage(Page4); }

void Text14_17Page5() { PrintPage(Page5); }

void Text14_17Page6() { PrintPage(Page6); }

void Illustration14_17() { RunStep(Steps); }
