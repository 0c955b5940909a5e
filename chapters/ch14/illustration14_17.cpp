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

const View h(DesignUnits, P, Projection::Plan);   // horizontal view, Π4 and Π5
const View f(DesignUnits, P, Projection::Front);  // frontal view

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
double FrontSlopeOfMN() { return f.Slope(N, M); }
double PlanSlopeOfMN() { return h.Slope(N, M); }
double SlopeOfMNOnPi4() { return h.Slope(NNew2, MNew2); }
double CylinderRadius() { return Distance(h.Stored(LNew3), h.Stored(ANew3)); }

// -------------------------------------------------------------- construction
// The given A, B and i''; M'' and N'' on i'', M' below; MN turned about j
// into a frontal position at 45° gives |MN| and so N'; Π4 ∥ i (X2 ∥ i'') and
// Π5 perpendicular to i (X3 ⊥ M'2N'2) carry M, N, A, B; Γ at the distance of
// i'' from X2 and Λ, the bisector of A''3B''3, meet in L''3, which goes back
// to Π4 and to L'; i' through L' parallel to M'N'.
void Construct() {
    P[A].x = AX;
    P[A].z = GroundY - AHeight * Unit;
    P[A].y = GroundY - APlanHeight * Unit;
    P[B].x = P[A].x + BRightOfA * Unit;
    P[B].z = P[A].z - BAboveA * Unit;
    P[B].y = P[A].y + BBelowA * Unit;
    P[IStart].x = P[A].x - IStartLeftOfA * Unit;
    P[IStart].z = GroundY - IStartHeight * Unit;
    f.PointAt(IEnd, IStart, B, 1 + IPastB);
    f.Set(M, PointAt(f.Stored(IStart), f.Stored(IEnd), MOnI));
    f.Set(N, PointAt(f.Stored(IStart), f.Stored(IEnd), NOnI));
    // X, the level line through N''; j'' meets it below M''.
    P[M].y = P[N].z + MBelowX;
    P[JOnX] = {P[M].x, 0, P[N].z};
    P[NTurned] = {Meet(f.Stored(M), TurnedSlope, f.Stored(N), 0).x, P[M].y, P[N].z};
    P[XEnd] = {P[NTurned].x + XPastTurnedN, 0, P[N].z};
    const double trueMN = TrueMN();
    P[N].y = P[M].y + ClampedRoot(trueMN * trueMN - (P[M].x - P[N].x) * (P[M].x - P[N].x));
    // Π4: X2 ∥ i''; each point's link to it is perpendicular to it, and its
    // new projection stands as far from X2 as its plan from X.
    const double frontSlopeMN = FrontSlopeOfMN();
    const double linkToPi4 = -1 / frontSlopeMN;  // the links to Π4, across X2
    h.Set(NOnX2, PerpendicularFoot(f.Stored(N), {P[N].x - X2LeftOfN, P[N].z}, frontSlopeMN));
    h.Set(X2End, PointAlong(h.Stored(NOnX2), frontSlopeMN, X2Past, LargerX));
    h.Set(X2Start, PointAlong(h.Stored(NOnX2), frontSlopeMN, X2Before, SmallerX));
    for (const auto& [from, onX2] : {std::pair{M, MOnX2}, {A, AOnX2}, {B, BOnX2}})
        h.Set(onX2, PerpendicularFoot(f.Stored(from), h.Stored(NOnX2), frontSlopeMN));
    for (const auto& [from, onX2, onPi4] :
         {std::tuple{N, NOnX2, NNew2}, {M, MOnX2, MNew2}, {A, AOnX2, ANew2}, {B, BOnX2, BNew2}})
        h.Set(onPi4, PointAlong(h.Stored(onX2), linkToPi4, P[from].y - P[N].z, SmallerX));
    // Π5: X3 ⊥ M'2N'2; A and B on it as far from X3 as A'' and B'' from X2.
    // The links to Π5 run along M'2N'2; X3 and Γ across them.
    const double linkToPi5 = SlopeOfMNOnPi4(), alongX3 = -1 / linkToPi5;
    h.Set(X3Through, PointAlong(h.Stored(MNew2), linkToPi5, X3PastM, LargerX));
    h.Set(X3Start, PointAlong(h.Stored(X3Through), alongX3, X3Before, SmallerX));
    h.Set(X3End, PointAlong(h.Stored(X3Through), alongX3, X3Past, LargerX));
    for (const auto& [from, onX2, onPi4, onX3, onPi5] :
         {std::tuple{A, AOnX2, ANew2, AOnX3, ANew3}, {B, BOnX2, BNew2, BOnX3, BNew3}}) {
        h.Set(onX3, Meet(h.Stored(onPi4), linkToPi5, h.Stored(X3Through), alongX3));
        h.Set(onPi5, PointAlong(h.Stored(onX3), linkToPi5, Distance(f.Stored(from), h.Stored(onX2)), LargerX));
    }
    // Γ ∥ X3 at the distance of i'' from X2.
    h.Set(GammaThrough, PointAlong(h.Stored(X3Through), linkToPi5, Distance(f.Stored(N), h.Stored(NOnX2)), LargerX));
    h.Set(GammaStart, PointAlong(h.Stored(GammaThrough), alongX3, GammaHalf, SmallerX));
    h.Set(GammaEnd, PointAlong(h.Stored(GammaThrough), alongX3, GammaHalf, LargerX));
    h.Set(GammaTickPoint, PointAt(h.Stored(GammaStart), h.Stored(GammaEnd), GammaTickOnGamma));
    h.Set(GammaTickFoot, Meet(h.Stored(GammaTickPoint), linkToPi5, h.Stored(X3Through), alongX3));
    h.Set(TickGamma, Midpoint(h.Stored(GammaTickPoint), h.Stored(GammaTickFoot)));
    h.Set(TickAxis, Midpoint(f.Stored(M), h.Stored(MOnX2)));
    h.Set(GammaLeader, PointAt(h.Stored(GammaStart), h.Stored(GammaEnd), GammaLeaderOnGamma));
    // Λ, the perpendicular bisector of A''3B''3, with its right-angle sign.
    h.Set(MidAB3, Midpoint(h.Stored(ANew3), h.Stored(BNew3)));
    const double chordAB3 = h.Slope(BNew3, ANew3), lambda = -1 / chordAB3;
    h.Set(LambdaStart, PointAlong(h.Stored(MidAB3), lambda, LambdaBefore, SmallerX));
    h.Set(LambdaEnd, PointAlong(h.Stored(MidAB3), lambda, LambdaPast, LargerX));
    h.Set(SignOnChord, PointAlong(h.Stored(MidAB3), chordAB3, SignAlongChord, SmallerX));
    h.Set(SignOnLambda, PointAlong(h.Stored(MidAB3), lambda, SignAlongLambda, SmallerX));
    h.Set(SignCorner, PointAlong(h.Stored(SignOnChord), lambda, SignCornerOff, SmallerX));
    h.Set(SignDot, Midpoint(h.Stored(MidAB3), h.Stored(SignCorner)));
    h.Set(TickA3, Midpoint(h.Stored(ANew3), h.Stored(MidAB3)));
    h.Set(TickB3, PointAt(h.Stored(BNew3), h.Stored(MidAB3), TickOnHalfB3));
    // L''3 = Λ ∩ Γ, back to Π4 on M's link and to the plan on M's.
    h.Set(LNew3, Meet(h.Stored(MidAB3), lambda, h.Stored(GammaThrough), alongX3));
    h.Set(LNew2, Meet(h.Stored(LNew3), linkToPi5, f.Stored(M), linkToPi4));
    h.Set(INew2End, PointAlong(h.Stored(LNew2), linkToPi5, AxisDrawn, SmallerX));
    h.Set(LPlan, P[M].x, P[N].z + Distance(h.Stored(LNew2), h.Stored(MOnX2)));
    h.Set(IPlanEnd, PointAlong(h.Stored(LPlan), PlanSlopeOfMN(), AxisDrawn, SmallerX));
}

// ------------------------------------------------------------------ steps

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&f, {IStart, -10, -22, "i''"}},
                                  {&f, {B, -9, -26, "B''"}},
                                  {&f, {A, -2, -24, "A''"}},
                                  {&h, {B, 8, -10, "B'"}},
                                  {&h, {A, 8, -10, "A'"}}};
const LabelInView PointsMNFrontNames[] = {{&f, {M, 11, -10, "M''"}}, {&h, {M, 8, -22, "M'"}}};
const LabelInView SegmentMNFrontNames[] = {{&f, {N, -10, -27, "N''"}}};
const LabelInView SegmentTurnedAt45Names[] = {{&f, {NTurned, -2, -22, "N''"}},
                                              {&h, {NTurned, -2, -22, "N'"}},
                                              {&f, {M, 9, 50, "j''"}}};
const LabelInView SegmentTurnedAt45Indices[] = {{&f, {NTurned, -40, -17, "45"}}};
const LabelInView PlanOfNNames[] = {{&h, {N, -20, 3, "N'"}}};
const LabelInView NewAxisX2Names[] = {{&h, {X2Start, -22, -8, "X"}}};
const LabelInView NewAxisX2Indices[] = {{&h, {X2Start, -8, 1, "2"}}};
const LabelInView MNOnPi4Names[] = {{&h, {NNew2, -12, 5, "N'"}}, {&h, {MNew2, 14, -7, "M'"}}};
const LabelInView MNOnPi4Indices[] = {{&h, {NNew2, 0, 15, "2"}}, {&h, {MNew2, 29, 3, "2"}}};
const LabelInView ABOnPi4Names[] = {{&h, {ANew2, -25, -10, "A'"}}, {&h, {BNew2, -25, -10, "B'"}}};
const LabelInView ABOnPi4Indices[] = {{&h, {ANew2, -13, 0, "2"}}, {&h, {BNew2, -14, 0, "2"}}};
const LabelInView NewAxisX3Names[] = {{&h, {X3End, 7, -15, "X"}}};
const LabelInView NewAxisX3Indices[] = {{&h, {X3End, 21, -6, "3"}}};
const LabelInView ABOnPi5Names[] = {{&h, {ANew3, -3, 3, "A''"}}, {&h, {BNew3, -18, -28, "B''"}}};
const LabelInView ABOnPi5Indices[] = {{&h, {ANew3, 9, 13, "3"}}, {&h, {BNew3, -7, -18, "3"}}};
const LabelInView PlaneGammaNames[] = {{&h, {GammaLeader, 28, -42, "G'"}}};
const LabelInView PlaneGammaIndices[] = {{&h, {GammaLeader, 56, -39, "i "}}};
const LabelInView BisectorLambdaNames[] = {{&h, {LambdaEnd, 8, -10, "L"}}};
const LabelInView AxisOnPi5Names[] = {{&h, {LNew3, 4, -25, "L''"}}};
const LabelInView AxisOnPi5Indices[] = {{&h, {LNew3, 14, -15, "3"}}};
const LabelInView AxisOnPi4Names[] = {{&h, {LNew2, -4, -30, "L'"}}, {&h, {INew2End, 13, -40, "i'"}}};
const LabelInView AxisOnPi4Indices[] = {{&h, {LNew2, 6, -20, "2"}}, {&h, {INew2End, 20, -30, "2"}}};
const LabelInView PointLPlanNames[] = {{&f, {M, 40, -10, "= L''"}}, {&h, {LPlan, 7, -22, "L'"}}};
const LabelInView AxisPlanNames[] = {{&h, {IPlanEnd, 8, -30, "i'"}}};

void Given() {
    Construct();
    SetCaption("    14.17  Построить вторую проекцию оси цилиндра");
    f.Line(DashDotPen(Blue), IStart, IEnd);
    TwoViewLink(LinkLinePen, f, h, A);
    TwoViewLink(LinkLinePen, f, h, B);
    for (const int i : {A, B}) {
        GivenPoints(f, {i});
        GivenPoints(h, {i});
    }
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, GivenNames);
    Text14_17Page1();
}

// M'' and N'' on i''; M' taken below.
void PointsMNFront() {
    FoundPoints(f, {M});
    FoundPoints(h, {M});
    LabelsInViews(19, Times, Italic, PointsMNFrontNames);
    Text14_17Page2();
}

void SegmentMNFront() {
    f.Line(ThickPen(Red), M, N);
    FoundPoints(f, {M, N});
    GivenPoints(f, {B});
    LabelsInViews(19, Times, Italic, SegmentMNFrontNames);
    Text14_17Page3();
}

// MN turned about the vertical j through M into a frontal position at 45°.
void SegmentTurnedAt45() {
    f.Line(DashDotPen(Blue), M, JOnX);
    f.Line(ThickPen(Red), M, NTurned);
    h.Line(ThickPen(Red), M, NTurned);
    f.Line(ThinPen(Black), N, XEnd);
    f.LabelBar(NTurned, -2, 18, -22);
    h.LabelBar(NTurned, -2, 15, -22);
    f.Arc(f.Stored(NTurned), AngleArcRadius, TurnedSlope, 0, SecondToSecond);
    f.Circle(f.Stored(NTurned) + DegreeRingFromN, DegreeRingRadius);
    FoundPoints(f, {NTurned, M, N});
    FoundPoints(h, {M, NTurned});
    LabelsInViews(19, Times, Italic, SegmentTurnedAt45Names);
    f.Labels(19, Times, Regular, {{Pt{P[XEnd].x, P[N].z}, -12, 3, "X"}});
    LabelsInViews(15, Times, Regular, SegmentTurnedAt45Indices);
}

// N' on the link of N'', as far from M' as N̄' is.
void PlanOfN() {
    h.Line(ThickPen(Red), M, N);
    Select(ThinPen(Black));
    h.Arc(h.Stored(M), TrueMN(), PlanSlopeOfMN(), 0, SecondToFirst);
    FoundPoints(h, {M, NTurned, N});
    LabelsInViews(19, Times, Italic, PlanOfNNames);
    Text14_17Page4();
}

// X2 parallel to i''; M, N, A, B on Π4 at their depths below X.
void NewAxisX2() {
    h.Line(ThinPen(Black), X2Start, X2End);
    LabelsInViews(19, Times, Regular, NewAxisX2Names);
    h.Labels(19, Times, Regular, {FreeLabel{Pi4NamePlace, 0, 0, "П"}});
    LabelsInViews(14, Times, Regular, NewAxisX2Indices);
    h.Labels(14, Times, Regular, {FreeLabel{Pi4NamePlace + PlaneIndexBeside, 0, 0, "4"}});
}

void MNOnPi4() {
    Select(LinkLinePen);
    for (const auto& [from, onX2, onPi4] : {std::tuple{N, NOnX2, NNew2}, {M, MOnX2, MNew2}}) {
        LineBetweenViews(LinkLinePen, f, from, h, onX2);
        h.Line(LinkLinePen, onX2, onPi4);
    }
    TwoViewLink(LinkLinePen, f, h, N);
    LineBetweenViews(LinkLinePen, f, JOnX, h, M);
    h.Line(ThickPen(Red), NNew2, MNew2);
    FoundPoints(h, {NNew2, MNew2, M, N});
    FoundPoints(f, {M, N});
    LabelsInViews(19, Times, Italic, MNOnPi4Names);
    LabelsInViews(14, Times, Regular, MNOnPi4Indices);
}

void ABOnPi4() {
    Select(LinkLinePen);
    for (const auto& [from, onX2, onPi4] : {std::tuple{A, AOnX2, ANew2}, {B, BOnX2, BNew2}}) {
        LineBetweenViews(LinkLinePen, f, from, h, onX2);
        h.Line(LinkLinePen, onX2, onPi4);
    }
    GivenPoints(h, {ANew2, BNew2});
    GivenPoints(f, {A, B});
    LabelsInViews(19, Times, Italic, ABOnPi4Names);
    LabelsInViews(14, Times, Regular, ABOnPi4Indices);
}

// X3 perpendicular to M'2N'2.
void NewAxisX3() {
    const double axisX3 = SlopeOfMNOnPi4();
    h.Line(LinkLinePen, MNew2, X3Through);
    h.Line(ThinPen(Black), X3Start, X3End);
    h.RightAngleSign(SignOnRoots{h.Stored(X3Through), axisX3, -1 / axisX3, 11, {SmallerX, LargerX, LargerX}}, 2);
    FoundPoints(h, {MNew2});
    LabelsInViews(19, Times, Regular, NewAxisX3Names);
    h.Labels(19, Times, Regular, {FreeLabel{Pi5NamePlace, 0, 0, "П"}});
    LabelsInViews(14, Times, Regular, NewAxisX3Indices);
    h.Labels(14, Times, Regular, {FreeLabel{Pi5NamePlace + PlaneIndexBeside, 0, 0, "5"}});
}

// A and B on Π5 at their distances from X2.
void ABOnPi5() {
    h.Path(LinkLinePen, {ANew2, AOnX3, ANew3});
    h.Path(LinkLinePen, {BNew2, BOnX3, BNew3});
    GivenPoints(h, {ANew2, BNew2, ANew3, BNew3});
    LabelsInViews(19, Times, Italic, ABOnPi5Names);
    LabelsInViews(14, Times, Regular, ABOnPi5Indices);
    Text14_17Page5();
}

// Γ: parallel to X3 at the distance of i'' from X2.
void PlaneGamma() {
    h.Line(LinkLinePen, GammaTickPoint, GammaTickFoot);
    h.Line(ThickPen(Teal), GammaStart, GammaEnd);
    h.Line(ThickPen(DarkGreen), h.Stored(TickGamma) - FallingTick, h.Stored(TickGamma) + FallingTick);
    h.Line(ThickPen(DarkGreen), h.Stored(TickAxis) - RisingTick, h.Stored(TickAxis) + RisingTick);
    const Pt leader = h.Stored(GammaLeader);
    h.Path(ThinPen(Black), {leader, leader + LeaderBend, leader + LeaderEnd});
    LabelsInViews(22, Symbol, Regular, PlaneGammaNames);
    LabelsInViews(19, Times, Italic, PlaneGammaIndices);
}

// Λ: the perpendicular bisector of A''3B''3.
void BisectorLambda() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Path(ThinPen(Black), {SignOnChord, SignCorner, SignOnLambda});
    h.Dot(SignDot, 2);
    for (const int i : {TickA3, TickB3}) h.Arc(h.Stored(i), 5, 0, 0, SecondToFirst);
    h.Line(ThickPen(Teal), LambdaStart, LambdaEnd);
    h.Line(ThinPen(Teal), ANew3, BNew3);
    LabelsInViews(22, Symbol, Regular, BisectorLambdaNames);
}

// The axis on Π5: L''3 = Λ ∩ Γ, and the cylinder's outline about it.
void AxisOnPi5() {
    FoundPoints(h, {LNew3});
    Select(ThinPen(Red));
    h.Circle(h.Stored(LNew3), CylinderRadius());
    GivenPoints(h, {ANew3, BNew3});
    LabelsInViews(19, Times, Italic, AxisOnPi5Names);
    LabelsInViews(14, Times, Regular, AxisOnPi5Indices);
    Text14_17Page6();
}

void AxisOnPi4() {
    h.Path(LinkLinePen, {LNew3, LNew2, MNew2});
    h.Line(DashDotPen(Blue), LNew2, INew2End);
    FoundPoints(h, {LNew2, MNew2, LNew3});
    LabelsInViews(19, Times, Italic, AxisOnPi4Names);
    LabelsInViews(14, Times, Regular, AxisOnPi4Indices);
}

void PointLPlan() {
    LineBetweenViews(LinkLinePen, f, JOnX, h, LPlan);
    FoundPoints(h, {LPlan, M});
    LabelsInViews(19, Times, Italic, PointLPlanNames);
}

// i' through L' parallel to M'N'.
void AxisPlan() {
    h.Line(DashDotPen(Blue), LPlan, IPlanEnd);
    FoundPoints(h, {LPlan});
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
