// Chapter 14, problems 14.18 to 14.37: the cards, the step functions and
// the text pages that the chapter's tables call, and the points of the
// problems whose tests (tests/ch14*.cpp) read them, each group saying so.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_18();
void Card14_19();
void Card14_20();
void Card14_21();
void Card14_22();
void Card14_23();
void Card14_24();
void Card14_25();
void Card14_26();
void Card14_27();
void Card14_28();
void Card14_29();
void Card14_30();
void Card14_31();
void Card14_32();
void Card14_33();
void Card14_34();
void Card14_35();
void Card14_36();
void Card14_37();

// ------------------------------------------------------- step functions
void Illustration14_18();
void Illustration14_19();
void Illustration14_20();
void Illustration14_21();
void Illustration14_22();
void Illustration14_23();
void Illustration14_24();
void Illustration14_25();
void Illustration14_26();
void Illustration14_27();
void Illustration14_28();
void Illustration14_29();
void Illustration14_30();
void Illustration14_31();
void Illustration14_32();
void Illustration14_33();
void Illustration14_34();
void Illustration14_35();
void Illustration14_36();
void Illustration14_37();

// ------------------------------------------- what the problems find
// Each problem's Found(): what its steps set, read by the tests once the
// problem is drawn.
namespace cone_from_outline {
struct Findings {
    double sphereRadius;  // R, the sphere inscribed in the cone
};
Findings Found();
}  // namespace cone_from_outline
namespace equilateral_triangle_on_bisector {
struct Findings {
    double side;  // R, the side of the triangle
};
Findings Found();
}  // namespace equilateral_triangle_on_bisector
namespace frontal_equidistant_from_lines {
struct Findings {
    double frontF;  // the slope of f''
};
Findings Found();
}  // namespace frontal_equidistant_from_lines
namespace equally_inclined {
struct Findings {
    double planA;  // the slope of a'
};
Findings Found();
}  // namespace equally_inclined

// ------------------------------------------------------------ text pages
void Text14_18Page1();
void Text14_18Page2();
void Text14_19Page1();
void Text14_19Page2();
void Text14_20Page1();
void Text14_20Page2();
void Text14_20Page3();
void Text14_20Page4();
void Text14_21Page1();
void Text14_21Page2();
void Text14_21Page3();
void Text14_21Page4();
void Text14_21Page5();
void Text14_22Page1();
void Text14_22Page2();
void Text14_22Page3();
void Text14_22Page4();
void Text14_23Page1();
void Text14_23Page2();
void Text14_23Page3();
void Text14_23Page4();
void Text14_23Page5();
void Text14_24Page1();
void Text14_24Page2();
void Text14_24Page3();
void Text14_24Page4();
void Text14_25Page1();
void Text14_25Page2();
void Text14_25Page3();
void Text14_25Page4();
void Text14_25Page5();
void Text14_26Page1();
void Text14_26Page2();
void Text14_26Page3();
void Text14_26Page4();
void Text14_27Page1();
void Text14_27Page2();
void Text14_27Page3();
void Text14_27Page4();
void Text14_27Page5();
void Text14_28Page1();
void Text14_28Page2();
void Text14_28Page3();
void Text14_28Page4();
void Text14_29Page1();
void Text14_29Page2();
void Text14_29Page3();
void Text14_30Page1();
void Text14_30Page2();
void Text14_30Page3();
void Text14_31Page1();
void Text14_31Page2();
void Text14_31Page3();
void Text14_31Page4();
void Text14_31Page5();
void Text14_32Page1();
void Text14_32Page2();
void Text14_32Page3();
void Text14_33Page1();
void Text14_33Page2();
void Text14_33Page3();
void Text14_33Page4();
void Text14_34Page1();
void Text14_34Page2();
void Text14_34Page3();
void Text14_34Page4();
void Text14_34Page5();
void Text14_34Page6();
void Text14_35Page1();
void Text14_35Page2();
void Text14_35Page3();
void Text14_35Page4();
void Text14_36Page1();
void Text14_36Page2();
void Text14_36Page3();
void Text14_36Page4();
void Text14_36Page5();
void Text14_36Page6();
void Text14_37Page1();
void Text14_37Page2();

// ============================================ illustration 14.18: the points its test reads, in design units
// The apex K; the ends of b (b'' ends at its x), c and a; points 1 and 2
// where the sphere touches c' and a' (1'' and 2'' on the level great circle
// through O''), the ticks on K'1' and K'2', O, point 3'' where b'' touches
// the outline, point 4 (4' level with O') and the end of d; the ends of R's
// leaders in the two views.
namespace cone_from_outline {
// clang-format off
enum Point : int { K, BEnd, CEnd, AEnd, One, Two, TickKOne, TickKTwo, O, Three, Four, DEnd, RPlanArrowTip,
             RPlanLeaderEnd, RFrontArrowTip, RFrontLeaderEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace cone_from_outline

// ============================================ illustration 14.19: the points its test reads, in design units
// A, C, B (B' found last), the midpoint N; point 1 and the other end of f''
// (1' lies on f', at N's plan y), the ends of h' and point 2 (2' on h'
// under the left end of h'', 2'' on h'', at N's height), point 3 and the end
// of the median N'B'; the ticks on A'N' and N'C'.
namespace isosceles_on_base {
enum Point : int { A, C, B, N, One, FEnd, HStart, HEnd, Two, Three, MedianEnd, TickAN, TickNC, PointCount };
extern PointTable<PointCount> P;
}  // namespace isosceles_on_base

// ============================================ illustration 14.21: the points its test reads, in design units
// A, B, the given ends of s1' and s2'', the midpoint M, the ends of f and
// h of S, point 1 (1'' at M's height) and point 2 (2' at M's depth), C;
// and the arrowheads on s1 and s2 in the two views (each its base, its two
// wings' ends and its tip).
namespace meeting_point {
enum Point : int { A, B, S1PlanEnd, S2FrontEnd, M, FPlanEnd, FFrontEnd, HFrontEnd, HPlanEnd, One, Two, C, SingleCount };
constexpr PointFamily ArrowS1Plan{SingleCount, 4}, ArrowS2Plan{ArrowS1Plan.End(), 4},
    ArrowS1Front{ArrowS2Plan.End(), 4}, ArrowS2Front{ArrowS1Front.End(), 4};
constexpr int PointCount = ArrowS2Front.End();
extern PointTable<PointCount> P;
}  // namespace meeting_point

// ============================================ illustration 14.22: the points its test reads, in design units
// A, B, the end of n'', M (its Y the plan y of M', B' and C'), C, K; the
// ticks on B''M'' and M''C'', the tip of R's arrow and its leader's foot.
namespace equilateral_triangle_on_bisector {
enum Point : int { A, B, NEnd, M, C, K, TickBM, TickMC, RArrowTip, RLeaderFoot, PointCount };
extern PointTable<PointCount> P;
}  // namespace equilateral_triangle_on_bisector

// ============================================ illustration 14.23: the points its test reads, in design units
// The triangle's A, B, C (A also on the axis i); the turned B̄ and C̄ (B̄' =
// C̄') and the arrowheads on their paths; the arrowhead on the arc back in
// the plan (a point behind it, its tip); the midpoints of A''B'' and A''C'',
// where the equal sides are ticked.  Here because the tests read the table.
namespace equilateral_plan_by_turning {
// clang-format off
enum Point : int { A, B, C, TurnedB, TurnedC, PathArrowB, PathArrowC, ArcArrowBack, ArcArrowTip, MidAB, MidAC,
             PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace equilateral_plan_by_turning

// ============================================ illustration 14.24: the points its test reads, in design units
// The ends of h'' (on it D'', and C'' at the x of C'), D, A, B; E, the end
// of the leg turned from B'', the midpoint O of A''E and K on the circle
// about it, the ends of the arc about E; the tick on B''E, and the two
// pairs of ticks on C'D' and on the true |CD|.
namespace equilateral_altitude {
enum Point : int { HStart, HEnd, D, A, B, E, O, K, C, ArcStart, ArcEnd, TickE, SingleCount };
constexpr PointFamily TicksPlanCD{SingleCount, 2}, TicksTrueCD{TicksPlanCD.End(), 2};
constexpr int PointCount = TicksTrueCD.End();
extern PointTable<PointCount> P;
}  // namespace equilateral_altitude

// ============================================ illustration 14.27: the points its test reads, in design units
// The common point of h and f with the ends of f and h (h'' and f' end at
// HFrontEnd and FPlanEnd); a by its start and its ends in the two views; A, 1' (on h' under A''), O, the end T of the right triangle
// on A'O', B, D, C; the foot between a' and h', where the right-angle sign
// stands.
namespace square_on_diagonal {
// clang-format off
enum Point : int { HFMeet, FEnd, HEnd, HFrontEnd, FPlanEnd, LineAStart, LineAFrontEnd, LineAPlanEnd, A, One, O, T, B, D,
             C, SignFoot, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace square_on_diagonal

// ============================================ illustration 14.28: the points its test reads, in design units
// A, C, O; the start of the given side |AB| and the end of the diagonal 2R
// drawn on it (the side ends at the x of DiagonalEnd, the y of SideStart);
// B, D, T, the anchor of Δz's leader; the ticks on the triangle's legs
// (the x of the one on the side, the y of the one on the upright leg), the
// tip and bend of R's leader, and the pairs of ticks on A'O' and O'C'.
namespace square_level_diagonal {
// clang-format off
enum Point : int { A, C, O, SideStart, DiagonalEnd, SideCorner, B, D, T, DeltaZLeader, SideTick, LegTick, RArrowTip,
             RLeaderBend, TicksAO, TicksOC, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace square_level_diagonal

// ============================================ illustration 14.29: the points its test reads, in design units
// A and C, the ends of Gamma'; the ends of X14 and the feet on it of the
// new link lines of A and C; A4, C4, O4, B4 and D4 on П4, then O, B and D
// carried back; the ticks on A4O4 and C4O4; the ends of X12.
namespace rhombus_on_diagonal {
// clang-format off
enum Point : int { A, C, GammaStart, GammaEnd, X14Start, X14End, ALinkOnX14, CLinkOnX14, A4, C4, O4, B4, D4, O, B, D,
             TickOnA4O4, TickOnC4O4, X12Start, X12End, PointCount };
// clang-format on
extern PointTable<PointCount> P;
// The axis X12 (design y), on which B'' lies.
constexpr double AxisY = 165;
}  // namespace rhombus_on_diagonal

// ============================================ illustration 14.30: the points its test reads, in design units
// A, B, C (B' found last), O, the ends of the new axis X42 and of X12 (the
// Y of X12Start is the axis's), B's foot on X42, the feet of A'' and C''
// and A4, C4, O4, B4; D; the ticks on A''O'' and O''C'', and the pairs of
// ticks on B''O'' and O''D''.
namespace rhombus_from_diagonal {
// clang-format off
enum Point : int { A, B, C, O, X4Start, X4End, X12Start, X12End, BOnX4, AFoot, CFoot, ANew, CNew, ONew, BNew, D,
             TickAO, TickOC, TicksBO, TicksOD, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace rhombus_from_diagonal

// ============================================ illustration 14.31: the points its test reads, in design units
// A and B, the ends of f'', the midpoint C of AB and K on f, the ticks
// halving AB; the right-angle signs in the front and the plan (each the
// end of its first side, of its second, its corner and its dot).
namespace equidistant_frontal {
// clang-format off
enum Point : int { A, B, FStart, FEnd, C, K, TickA, TickB,
                   FrontSign, FrontSignEnd, FrontSignCorner, FrontSignDot,  // its right-angle sign's corners
                   PlanSign, PlanSignEnd, PlanSignCorner, PlanSignDot, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace equidistant_frontal

// ============================================ illustration 14.33: the points its test reads, in design units
// The given lines a, m and n by their ends; A on m, the ends of d'' and
// d', points 1 and 2 of the line where the plane through n meets Σ, N, the
// ends of b'' and b'.
namespace parallel_crossing {
// clang-format off
enum Point : int { LineAStart, LineAEnd, LineMStart, LineMEnd, LineNStart, LineNEnd, A, DFrontEnd, DPlanEnd, One, Two,
             N, BFrontStart, BFrontEnd, BPlanStart, BPlanEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace parallel_crossing

// ============================================ illustration 14.35: the points its test reads, in design units
// The vertex B, A and C (their frontal views found last; A', C' and D' share
// an x), D on the bisector and E on BD, points 1 and 2 of h, the corners of
// the right-angle sign at E' (the end of its first side, of its second, its
// corner and its dot), the ends of the arc that marks
// the equal halves of the angle at B'.
namespace angle_front_from_bisector {
// clang-format off
enum Point : int { B, A, C, D, E, One, Two, SignAtE, SignAtEEnd, SignAtECorner, SignAtEDot, ArcOnBA, ArcOnBC,
             PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace angle_front_from_bisector

// ============================================ illustration 14.36: the points its test reads, in design units
// The vertex B, the end of the bisector a, A and C (A' and C' found last);
// N0 and M0 on the perpendicular from A'' to a'', L and D; on П4: B̄', the
// ends of X1, D's foot on X1 and D̄', the ends of the perpendicular to a
// at D̄', L̄' and Ā', and the feet of L and A on X1; the right-angle signs
// at N0 and at D̄' (each its sides' ends, its corner and its dot), the
// leader of n0.
namespace angle_plan {
// clang-format off
enum Point : int { B, BisectorEnd, A, C, N0, M0, L, D, BNew, X1Start, X1End, DOnX1, DNew, PerpendicularStart,
             PerpendicularEnd, LNew, ANew, LOnX1, AOnX1, SignAtN, SignAtNEnd, SignAtNCorner, SignAtNDot, NLeader, SignAtD,
             SignAtDEnd, SignAtDCorner, SignAtDDot, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace angle_plan

// ============================================ illustration 14.37: the points its test reads, in design units
// a by its start and its ends in the two views, A; V where q meets the axis
// (its Y is the axis's), points 1 and 2 of the line 12, B and the ends of
// b; the ends of the arcs that mark the equal angles of q' and q'' with the
// axis (ArcOnQ on q', ArcOnQFront on q'', its mirror image in the axis).
namespace equally_inclined {
// clang-format off
enum Point : int { LineAStart, LineAFrontEnd, LineAPlanEnd, A, V, One, Two, B, BEnd, BStart, ArcOnQ, ArcOnQFront,
             ArcOnAxis, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace equally_inclined

// ============================================ illustration 14.26: the points its test reads, in design units
// The given A, C and h (through 1, to HEnd), the midpoint O; the axis X1
// and the first new plane's points (...New, with the feet AOnX1, COnX1),
// the end of Γ there; 2 and 3 where h and h1 meet Γ, found on the new plane
// and carried back to the plan; the axis X2 (with the foot COnX2) and the
// second new plane's points (...Second, with their feet ...OnX2), the level
// line through O there and the end of m; B and D in both views; then
// the ticks on A''O'' and O''C'', the right-angle sign's corners
// (SignAtONew: its sides' ends, its corner and its dot), the anchors of
// leaders, and the ends of the axis X.  Here because the tests read the
// table.
namespace square_by_changes {
// clang-format off
enum Point : int { A, C, One, HEnd, X1Start, X1End, OneNew, HNewEnd, AOnX1, COnX1, ANew, CNew, O, ONew, TwoNew, GammaEnd,
             ThreeNew, Two, Three, COnX2, X2Start, X2End, OSecond, TwoOnX2, TwoSecond, LevelStart, LevelEnd,
             ThreeOnX2, ThreeSecond, MEnd, BSecond, BOnX2, B, D, TickAO, TickOC, SignAtONew, SignAtONewEnd,
             SignAtONewCorner, SignAtONewDot, HOneLeader, RArrowTip, RLeaderBend, MLeader, XStart, XEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace square_by_changes

// ============================================ illustration 14.32: the points its test reads, in design units
// Point 1 of a and a's end, point 2
// of b and b's end, the ends of f'' (the Y of FEnd, found last, is f''s
// plan y); on П4: the point of f'' on X1 and the ends of X1, the feet on X1
// and new projections of a's end, 2 and b's end (1's is the point of f''
// on X1), K where ā' and b̄' meet, the ends of the arc about K on them and
// the point of the bisector built from them, the ends of the bisectors k1
// and k2, f̄', and 1₁', the plan of 1 carried onto f'.
namespace frontal_equidistant_from_lines {
// clang-format off
enum Point : int { One, AEnd, Two, BEnd, FStart, FEnd, FOnX1, X1Start, X1End, AEndOnX1, AEndNew, TwoOnX1, TwoNew, BEndOnX1,
             BEndNew, K, ArcOnA, ArcOnB, OnBisector, K1End, K1Start, K2End, K2Start, FNew, OneOnF, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace frontal_equidistant_from_lines

// ============================================ illustration 14.34: the points its test reads, in design units
// The given k, h and f by their ends (f'' starts on the axis X: its Z is
// the axis's); on П4 the point through which X1 runs and its ends, B̄'' = h̄'',
// the feet and new views of k's end and of a second point of k, the end
// drawn of k̄'', the feet of f's ends and the new view of its end; the foot
// of the perpendicular d on k̄'', M0, C̄'', the ends of m0 and of f̄'', Ā''
// and the start drawn of k̄''; C, A, B.
namespace line_in_ratio {
// clang-format off
enum Point : int { KStart, KEnd, HStart, HEnd, FStart, FEnd, X1Through, X1Start, X1End, BNew, KEndFoot, KEndNew,
             KPointFoot, KPointNew, KPoint, KNewEnd, FStartFoot, FEndFoot, FEndNew, KFoot, M0, CNew, M0End,
             M0Start, FNewEnd, ANew, KNewStart, C, A, B, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace line_in_ratio

// ============================================ illustration 14.20: the points its test reads, in design units
// The trace Σ' from SigmaStart to SigmaEnd; A and B (A'' and B'' above
// them); the cone of the lines through B at 45° to Σ: its base's centre on
// the axis i and the base's ends in the plan, with the ticks on its outline
// and the ends of the 45° arc at the second end; on П4 (drawn in the plan)
// the ends of the new axis, B̄'', the base's end carried over, Ā'' and C̄''
// with the feet of their links on the new axis, the tick on B̄''C̄'' and the
// right-angle sign at B̄'' (the ends of its sides, its corner and its dot);
// C' on Σ'.  The heights laid off for the frontal view are A's and C's Z.
namespace cone_lay_off {
// clang-format off
enum Point : int { SigmaStart, SigmaEnd, A, B, ConeBaseCentre, ConeBaseRim1, ConeBaseRim2, BBarred, NewAxisStart,
             NewAxisEnd, ABarred, CBarred, C, ABarredFoot, CBarredFoot, AngleArcStart, AngleArcEnd,
             TickToRim2, TickToRim1, Rim2OnPi4, TickOnBarredBC, SignOnBA, SignOnBC, SignCorner, SignDot,
             PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace cone_lay_off

// ============================================ illustration 14.25: the points its test reads, in design units
// The far end of h' and f'' (through K), the end of b (through B), the ends
// of h'' and f'; A and the foot of A'' on the axis; 2 and 3 (2' at the x of
// 2'' and the y of A', 3'' at the x of 3' and the z of A''); the point of h'
// on h1'; L and the point of L'' at A's height; the ends drawn of AL; B and
// K; the ends drawn of f1 and h1; the right triangles on A'B' and A'L' (the
// legs' ends, |AB| on the hypotenuse); D and C; the strokes across the legs
// and the anchor of |AB|'s leader; the right-angle signs at B' and L'; 1'
// on h' under B'.  Here because the tests read the table.
namespace square_on_line {
// clang-format off
enum Point : int { SigmaEnd, BEnd, GivenEnd, A, AOnAxis, Two, Three, H1OnH, L, LAtHeightOfA, ALFrontEnd, ALPlanEnd,
             B, K, F1End, H1FrontEnd, H1End, F1PlanEnd, ABLegEnd, ALLegEnd, ABOnHypotenuse, D, C,
             LegTickAB, FrontTickAB, ABLabelAnchor, SignBOnLeg, SignBOnAB, SignBCorner, SignLOnLeg, SignLOnAL,
             SignLCorner, One, LegTickAL, FrontTickAL, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace square_on_line
