// Chapter 14, problems 14.38 to 14.58: the cards, the step functions and
// the text pages that the chapter's tables call, what the problems find for
// their tests, and the points of the problems whose tests (tests/ch14*.cpp)
// read them, each group saying so.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"
#include "kit/space.h"

// ---------------------------------------------------------------- cards
void Card14_38();
void Card14_39();
void Card14_40();
void Card14_41();
void Card14_42();
void Card14_43();
void Card14_44();
void Card14_45();
void Card14_46();
void Card14_47();
void Card14_48();
void Card14_49();
void Card14_50();
void Card14_51();
void Card14_52();
void Card14_53();
void Card14_54();
void Card14_55();
void Card14_56();
void Card14_57();
void Card14_58();

// ------------------------------------------------------- step functions
void Illustration14_38();
void Illustration14_39();
void Illustration14_40();
void Illustration14_41();
void Illustration14_42();
void Illustration14_43();
void Illustration14_44();
void Illustration14_45();
void Illustration14_46();
void Illustration14_47();
void Illustration14_48();
void Illustration14_49();
void Illustration14_50();
void Illustration14_51();
void Illustration14_52();
void Illustration14_53();
void Illustration14_54();
void Illustration14_55();
void Illustration14_56();
void Illustration14_57();
void Illustration14_58();

// ------------------------------------------- what the problems find
// Each problem's Found(): what its steps set, read by the tests once the
// problem is drawn.
namespace horizontal_at_sixty_degrees {
struct Findings {
    double axisX;  // the y of the axis X (design units)
};
Findings Found();
}  // namespace horizontal_at_sixty_degrees
namespace tangent_line {
struct Findings {
    double distanceD;  // d, the radius of the sphere about B
};
Findings Found();
}  // namespace tangent_line
namespace line_at_angle_to_pi1 {
struct Findings {
    double trueLength;  // R = |A'B'|, from the right triangle
};
Findings Found();
}  // namespace line_at_angle_to_pi1

// ------------------------------------------------------------ text pages
void Text14_38Page1();
void Text14_38Page2();
void Text14_39Page1();
void Text14_39Page2();
void Text14_39Page3();
void Text14_39Page4();
void Text14_40Page1();
void Text14_40Page2();
void Text14_40Page3();
void Text14_40Page4();
void Text14_40Page5();
void Text14_40Page6();
void Text14_41Page1();
void Text14_41Page2();
void Text14_41Page3();
void Text14_41Page4();
void Text14_41Page5();
void Text14_41Page6();
void Text14_42Page1();
void Text14_42Page2();
void Text14_43Page1();
void Text14_43Page2();
void Text14_43Page3();
void Text14_43Page4();
void Text14_44Page1();
void Text14_44Page2();
void Text14_44Page3();
void Text14_44Page4();
void Text14_44Page5();
void Text14_44Page6();
void Text14_45Page1();
void Text14_45Page2();
void Text14_45Page3();
void Text14_45Page4();
void Text14_46Page1();
void Text14_46Page2();
void Text14_46Page3();
void Text14_46Page4();
void Text14_46Page5();
void Text14_46Page6();
void Text14_47Page1();
void Text14_47Page2();
void Text14_47Page3();
void Text14_47Page4();
void Text14_48Page1();
void Text14_48Page2();
void Text14_49Page1();
void Text14_49Page2();
void Text14_50Page1();
void Text14_50Page2();
void Text14_50Page3();
void Text14_51Page1();
void Text14_51Page2();
void Text14_52Page1();
void Text14_52Page2();
void Text14_52Page3();
void Text14_53Page1();
void Text14_53Page2();
void Text14_54Page1();
void Text14_54Page2();
void Text14_54Page3();
void Text14_55Page1();
void Text14_55Page2();
void Text14_55Page3();
void Text14_56Page1();
void Text14_56Page2();
void Text14_56Page3();
void Text14_57Page1();
void Text14_57Page2();
void Text14_58Page1();
void Text14_58Page2();

// ============================================ illustration 14.56: the points its test reads, in design units
// Σ by the crossing of h and f and their ends; A, where h1 and a start, the
// end of h1 and of a; the feet of n on f'' and h' (its right angles) and the
// end of n''.
namespace plane_perpendicular_through_horizontal {
// clang-format off
enum Point : int { HFCrossing, FEnd, HEnd, A, H1End, LineAEnd, NFrontFoot, NFrontEnd, NPlanFoot, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace plane_perpendicular_through_horizontal

// ============================================ illustration 14.58: the points its test reads, in design units
// The triangle's A, C, B; the ends of a'' = h'', the level of C; the
// plane's horizontal h through C: where it meets AB and its end; the axis X1
// perpendicular to h (where h' crosses it, its ends); A, B (its link line's
// foot on X1 first) and C on Pi4, the midpoint of the new AB; the point a is
// on Pi4, its link line's foot on X1 and the ends of a'; the midpoints of the
// new AB's halves, where they are ticked, and the ends of the bisector L of
// the new AB; the far end of C's level on Pi4.
namespace equidistant_level_line {
// clang-format off
enum Point : int { A, C, B, LevelStart, LevelEnd, HOnAB, HEnd, X1OnH, X1Start, X1End, APi4, BFootOnX1, BPi4, CPi4,
             MidABPi4, LinePi4, LineFootOnX1, LinePlanStart, LinePlanEnd, MidBPi4, MidAPi4, BisectorStart,
             BisectorEnd, LevelPi4End, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace equidistant_level_line

// ============================================ illustration 14.51: the points its test reads, in design units
// The lines a and b by their ends, A; the points 1 of a and 2 of b in
// Gamma1 and the ends of the horizontals h1, h2 drawn from them through A;
// the points 3 of a
// and 4 of b in Gamma2, B and the ends of h3 and h4 drawn from 3 and 4
// through it; the ends of the line of intersection drawn through A and B.
namespace planes_through_a_meeting {
// clang-format off
enum Point : int { LineAStart, LineAEnd, A, LineBStart, LineBEnd, OneOnA, TwoOnB, H1End, H2End, ThreeOnA,
             FourOnB, B, H3End, H4End, LineABStart, LineABEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace planes_through_a_meeting

// ============================================ illustration 14.53: the points its test reads, in design units
// A and B (their fronts given), the given line a (LineAStart to LineAEnd);
// C, the midpoint of AB; 1 on a, where the frontal f through C meets it, and
// 2, where the horizontal h does (its front at the height of C'');
// the end of f''; the ends of the perpendicular to h' through C'; the end of
// h'; the midpoints of AC and CB, where AB's halves are ticked; the ends of
// h'' and f'.  Here because the tests read the table.
namespace equidistant_points {
// clang-format off
enum Point : int { A, B, LineAStart, LineAEnd, C, One, Two, FEnd, PerpStart, PerpEnd, HEnd,
             MidAC, MidCB, HFrontEnd, FPlanEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace equidistant_points

// ============================================ illustration 14.55: the points its test reads, in design units
// A and B, the end of a'' from A; C on b, b's end, the end of the given f'
// from C; K, where the frontal f1 through A meets b, and the end of f1'';
// the ends of f'' drawn through C parallel to f1''; 1, where the frontal f2
// through B meets b, and the end of f2''; N, where the perpendicular n from
// B meets a; 2, where the horizontal h through B meets b; the ends drawn of
// a', n'' and n', and the foot on f1'' of the right angle n'' makes.
namespace perpendicular_planes {
// clang-format off
enum Point : int { A, LineAFrontEnd, B, C, LineBEnd, FPlanEnd, K, F1FrontEnd, FFrontStart, FFrontEnd, F2OnB,
             F2FrontEnd, N, HOnB, LineAPlanEnd, NFrontEnd, NPlanEnd, NFrontFootOnF1, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace perpendicular_planes

// ============================================ illustration 14.38: the points its test reads, in design units
// A; the ends of b' (in front, BStart is also b''1's start); B', the ends
// of the arc about A'', B''1 and B''2, the end of b''1 (at the x of b''2's
// end), the ends of b''2, the tip and bend of R's leader.
namespace line_at_distance {
// clang-format off
enum Point : int { A, BStart, BEnd, B, ArcStart, ArcEnd, B1, B2, B1End, B2Start, B2End, RArrowTip, RLeaderBend,
             PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace line_at_distance

// ============================================ illustration 14.39: the points its test reads, in design units
// The given A, C, B (C given in the plan only) and the ends of f''; the Z
// of AxisX holds the axis X, X1Through a point of X1; where f'' meets X1,
// the ends of X1, the feet of A and B on X1 and Ā', B̄'; the midpoint of
// Ā'B̄' and f̄', the centre of the circle; the line of C's points in the
// new view (its point on the parallel to f'' through FOnX1, its ends) and
// the two C̄' (their Z the two C''); the right-angle sign at the midpoint, the ticks on its two
// halves, and the ticks of C's distance from X1.
namespace frontal_equidistant_from_points {
// clang-format off
enum Point : int { A, C, B, FStart, FEnd, AxisX, X1Through, FOnX1, X1Start, X1End, AOnX1, ANew, BOnX1, BNew, MidAB,
             FNew, CLineOnF, CLineStart, CLineEnd, CFirst, CSecond, SignOnAB, SignOnRadius, SignCorner,
             SignDot, TickA, TickB, DistanceStart, DistanceOnX1, DistanceTick, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace frontal_equidistant_from_points

// ============================================ illustration 14.40: the points its test reads, in design units
// The given lines b (LineB0-LineB1), a and c, their lower ends stubbed; K
// and the ends drawn of the lines a1, b1, c1 through it (a1 is drawn to
// one point of it in the front view, A1FrontEnd, and to another in the
// plan, A1PlanEnd); the points of c1 and b1 at the depth difference from
// K, and the point of a1 there (at the depth of OnB1); the ends of the
// right triangles' hypotenuses, the equal segments on them, their feet
// A'', C'', B'' (the level plane ABC), the midpoints of A'B' and A'C' and
// the circumcentre; the points where the perpendicular through a's lower
// end meets b' and c', their midpoint, and p'.
namespace equal_inclination {
// clang-format off
enum Point : int { LineB0, LineB1, LineA0, LineA1, LineC0, LineC1, K, B1End, A1FrontEnd, C1End, A1PlanEnd, OnA1,
             OnC1, OnB1, TurnedA1, TurnedC1, TurnedB1, SegmentA, SegmentC, SegmentB, A, C, B, MidAB,
             MidAC, Circumcentre, OnBPlan, OnCPlan, MidBC, P, PointCount };
// clang-format on
extern PointTable<PointCount> Points;
}  // namespace equal_inclination

// ============================================ illustration 14.41: its named points, in design units
// The table: the ends of the given lines a and b and the point A; the ends
// drawn of the axes i (parallel to a) and j (parallel to b), the end of j being also the point of the horizontal h on
// j, and h's point on i.
//
// Pi4 (perpendicular to h): the axis X1 through h's point on X1 (its ends
// X1Start, X1End), the foot of A's projector on X1 and A4; the line i4 = j4
// runs through A4 and h's point.  Pi5 (parallel to i and j): the axis X2
// through the foot of h's projector (its ends X2Start, X2End), the foot of
// A's projector on X2 and A5, and the points of j and i there.
//
// The cones Phi (about j) and Theta (about i) on Pi5: the ends of their
// outline generators at 30 degrees above and below the axis, the point
// where their bases meet, the centre of Phi's base turned and D on it, the
// point K5 = L5 on the common generator beyond A5; the right-angle sign at
// the bases' meeting point (two corners on the lines, the far corner, the
// dot); the marks of equal lengths and the leader's foot.
//
// Back on Pi4: the foot of K5 = L5's projector on i4 and K4, L4 at D's depth
// either side; the feet of K4's and L4's projectors on X1 and of K5's on X2.
// In the plan and the frontal view: K and L, the ends drawn of k' and l',
// of k'' and of l''.
namespace lines_at_thirty_degrees {
// clang-format off
enum Point : int { LineAStart, LineAEnd, LineBStart, LineBEnd, A, IEnd, JEnd, HOnI,
             HOnX1, X1Start, X1End, AOnX1, A4, HOnX2, X2Start, X2End, AOnX2,
             JEnd5, HOnI5, A5, PhiUp, PhiDown, ThetaUp, ThetaDown,
             PhiBaseCentre, D, BasesMeet, KL5, KL4Mid, K4, L4, K4OnX1, KL5OnX2,
             SignOnBase, SignOnD, SignCorner, SignDot, L4OnX1, LFrontEnd,
             MarkA5ToBases, MarkA5ToKL5, LeaderFoot, MarkK4Half, MarkL4Half, MarkD,
             K, L, KPlanEnd, LPlanEnd, KFrontEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace lines_at_thirty_degrees

// ============================================ illustration 14.44: the points its test reads, in design units
// The points 1 and 2 of g, the ends of g'' and g' from 1, A; the feet on X1
// of the link lines of 1, A and 2, the ends of X1, and their new views on
// Pi4: A, 1, 2, the foot of the plane's name leader, the base's centre and
// ends, the ends of its 60 degrees' arc, the level line of A meeting the
// plane in 3 = 4.  Pi5: the foot on X2 of the centre's link line, the ends
// of X2, the new A', the ends of the base circle drawn and of its centre
// line, the new 3' and 4'; the feet of the link lines of 3 = 4 on X2 and
// on X1, the points 3' and 4', the ends of both solutions h'1 and h'2.
namespace horizontal_at_sixty_degrees {
// clang-format off
enum Point : int { One, GFrontEnd, GPlanEnd, A, Two, OneLinkOnX1, X1Start, X1End,
             ALinkOnX1, AOnPi4, OneOnPi4, TwoLinkOnX1, TwoOnPi4, BaseCentre, BaseStart, BaseEnd,
             ThreeFourOnPi4, AOnPi5, CircleStart, CircleEnd, CentreLineEnd, FourOnPi5, ThreeOnPi5,
             SigmaLeaderFoot, ArcOnSigma, ArcOnGenerator,
             CentreLinkOnX2, X2Start, X2End, ThreeFourLinkOnX2, ThreeFourLinkOnX1, Three, Four,
             H1End, H2End, H1Start, H2Start, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace horizontal_at_sixty_degrees

// ============================================ illustration 14.45: the points its test reads, in design units
// The triangle ABC; the frontal trace of Gamma from GammaFrontStart to the x
// of GammaFrontEnd (that entry keeps only an x); the line b from LineBStart
// to LineBEnd; the horizontal h of ABC from C to its point on AB; m' from A
// to LineMEnd; the axis X1 from X1Start to X1End across m' at X1OnM.  On
// Pi4 (drawn in the plan): A4, B4 and b's ends with the feet of their link
// lines on X1, the end of Gamma's trace, the corners of b4 with the traces
// of Gamma and Sigma and the ends of the lines drawn past them, the points
// the bisectors at A4 and at b4's corner with Sigma are drawn through, and
// the centre N4 of the circle, n projected to a point, with its point of
// contact on Gamma4; the ends of n'.
namespace equidistant_line {
// clang-format off
enum Point : int { A, B, C, GammaFrontStart, GammaFrontEnd, LineBStart, LineBEnd, HOnAB, LineMEnd, X1OnM, X1Start, X1End,
             AFootOnX1, A4, Gamma4End, BFootOnX1, B4, LineBStartFootOnX1, LineBStart4, LineBEndFootOnX1, LineBEnd4,
             GammaBCorner, SigmaBCorner, B4PastGammaBCorner, B4PastSigmaBCorner, Gamma4PastA4, Sigma4PastA4,
             OnGamma4NearA4, OnSigma4NearA4, BisectorAtA4, OnSigma4NearSigmaBCorner, OnB4NearSigmaBCorner,
             BisectorAtSigmaBCorner, N4, TouchOnGamma4, LineNStart, LineNEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace equidistant_line

// ============================================ illustration 14.46: the points its test reads, in design units
// The given point M; the line a from K to LineAEnd, the horizontal h from
// LineHStart to LineHEnd in the frontal view and to LineHPlanEnd in the plan
// (h' ends left of h''),
// the frontal f from its point F (FPoint) to LineFEnd; L on a, the end of
// the depth-difference leg drawn at L'' (its hypotenuse from K'' is the true
// length d of KL), the point of h' at d from its start; A, B, C at d from F
// along f, parallel to h and parallel to a; the ends of m and n drawn
// through M.
namespace equally_inclined_plane {
// clang-format off
enum Point : int { M, K, LineAEnd, LineHStart, LineHEnd, FPoint, LineFEnd, LineHPlanEnd, L, DepthLegEnd, A, DOnH,
             B, C, LineMStart, LineMEnd, LineNStart, LineNEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace equally_inclined_plane

// ============================================ illustration 14.47: the points its test reads, in design units
// The table: the point where h and f meet on the axis X and their ends
// drawn, A and B.  Pi4: the foot of the axis X1 on h' (a copy of h's end)
// and its ends, A's projector's foot on X1,
// A4, B's projector's foot on X1 and B4; a point of f, its foot on X1 and
// its place on Pi4, the end drawn of Sigma4 and of k4.  Pi5: A's and B's
// projectors' feet on X2 and X2's ends; the ends of m4 (the circle the plane
// of k cuts from the sphere, seen edge-on) and their feet on X2.  Pi5 laid
// out at the right: A5 (its Z keeps the y of the laid-out axis X2), the
// ends of m5's diameter parallel to X2 and its centre B5; the tangent points
// 2 and 1 there, the feet of their projectors on X2, their places on k4, the
// feet of those on X1, the points in the plan and the frontal view, and the
// ends drawn of the two tangents k.
namespace tangent_line {
// clang-format off
enum Point : int { SigmaCorner, LineFEnd, LineHEnd, A, B, X1OnH, X1Start, X1End, AOnX1, A4, BOnX1, B4,
             PointOnF, PointOnFOnX1, PointOnF4, Sigma4End, K4End, AOnX2, X2Start, X2End,
             BOnX2, M4Start, M4End, M4StartOnX2, M4EndOnX2, A5, M5Start, B5, M5End,
             Touch2In5, Touch1In5, Touch2OnX2, Touch1OnX2, Touch2In4, Touch1In4, Touch2OnX1, Touch1OnX1,
             Touch2, Touch1, K2End, K1End, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace tangent_line

// ============================================ illustration 14.48: the points its test reads, in design units
// The common point of h and f, the ends of h and f from it, the ends of a;
// the points 1 and 2 where a' crosses h' and f', K; the ends of h1' and of
// f1''; the points 3 and 4 of Gamma on the frontally projecting plane
// through f, the point 5 of b on f and the far end of b.
namespace line_crossing_at_right_angle {
// clang-format off
enum Point : int { HMeetsF, HEnd, FEnd, LineAStart, LineAEnd, One, Two, K, H1Start, H1End, F1Start, F1End,
             Three, Four, Five, BEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace line_crossing_at_right_angle

// ============================================ illustration 14.49: the points its test reads, in design units
// The trace Σ''; A and B on k; B0 and A0, the right triangle's corners at
// A'''s height (in the front); the notch's end on the hypotenuse and the start of the
// leader of its angle; the ends of the arc of radius R in the plan; the ends
// of k drawn.
namespace line_at_angle_to_pi1 {
// clang-format off
enum Point : int { SigmaStart, SigmaEnd, A, B, B0, A0, NotchEnd, AngleLeader, ArcStart, ArcEnd, KStart, KEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace line_at_angle_to_pi1
