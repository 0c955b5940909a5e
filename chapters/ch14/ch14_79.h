// Chapter 14, problems 14.79 to 14.96: the cards, the step functions and the
// text pages.
#pragma once

#include "browser/browser.h"
#include "chapters/ch14/frame.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_79();
void Card14_80();
void Card14_81();
void Card14_82();
void Card14_83();
void Card14_84();
void Card14_85();
void Card14_86();
void Card14_87();
void Card14_88();
void Card14_89();
void Card14_90();
void Card14_91();
void Card14_92();
void Card14_93();
void Card14_94();
void Card14_95();
void Card14_96();

// ------------------------------------------------------- step functions
void Illustration14_79();
void Illustration14_80();
void Illustration14_81();
void Illustration14_82();
void Illustration14_83();
void Illustration14_84();
void Illustration14_85();
void Illustration14_86();
void Illustration14_87();
void Illustration14_88();
void Illustration14_89();
void Illustration14_90();
void Illustration14_91();
void Illustration14_92();
void Illustration14_93();
void Illustration14_94();
void Illustration14_95();
void Illustration14_96();

// ------------------------------------------- what the problems find
// Each problem's Found(): what its steps set, read by the tests once the
// problem is drawn.
namespace two_surfaces_sphere {
struct Findings {
    double minorAxisM;  // the minor semi-axis of m'
    double minorAxisN;  // the minor semi-axis of n'
};
Findings Found();
}  // namespace two_surfaces_sphere
namespace cone_section_points {
struct Findings {
    double unit;        // design units per unit of the construction
    double baseRadius;  // R, the base radius
    double planAxisY;   // the plan's centre line
    double bPlanY;      // the plan y of B'
    double aPlanY;      // the plan y of A'
};
Findings Found();
}  // namespace cone_section_points
namespace cone_horizontal_point {
struct Findings {
    double baseRadius;  // the cone's base
    double planAxisY;   // the plan's centre line
};
Findings Found();
}  // namespace cone_horizontal_point
namespace pyramid_on_cone {
struct Findings {
    double baseRadius;  // the cone's base
    double planAxisY;   // the plan's centre line
    double kPlanY;      // the plan y of K'
};
Findings Found();
}  // namespace pyramid_on_cone
namespace sphere_axis_turn {
struct Findings {
    double sphereRadius;  // the hemisphere
};
Findings Found();
}  // namespace sphere_axis_turn
namespace sphere_on_line {
struct Findings {
    double sphereRadius;  // the sphere sought
};
Findings Found();
}  // namespace sphere_on_line
namespace sphere_plane_contact {
struct Findings {
    double distantRadius;  // R + d, the concentric sphere
};
Findings Found();
}  // namespace sphere_plane_contact
namespace tangent_to_cone {
struct Findings {
    double sphereRadius;  // the sphere Φ
};
Findings Found();
}  // namespace tangent_to_cone
namespace sphere_and_line {
struct Findings {
    double slopeA;        // the slope of a'' in the frontal view
    double sphereRadius;  // the sphere Ф
};
Findings Found();
}  // namespace sphere_and_line
namespace frontal_contact {
struct Findings {
    double sphereRadius;  // the sphere Ф
    double distance;      // the distance d of A from the sphere
};
Findings Found();
}  // namespace frontal_contact

// 14.79's points: O and the given line a through L (to LineAEnd); the plane through O
// perpendicular to a by its horizontal h and frontal f (to HEnd, FEnd, with
// the foot of f on a), meeting the plane Γ of a in 1 and 2; M, the ends of
// the right triangles' legs on O'M' and L'M' and |OM| laid off on the true
// size of a; the base ABCD; points 2, 1 of the frontal f1 and 4, 3 of the
// horizontal h1 of the base plane, N on the perpendicular n, the end of the
// leg on O'N' and of the height laid off on the hypotenuse, the apex S; the
// ends of the height bar; the ends drawn of f1'' and h1'.
namespace regular_pyramid_on_line {
// clang-format off
enum Point : int { O, L, LineAEnd, One, HEnd, FootOnA, FEnd, Two, M, OMLegEnd, LMLegEnd, OMOnA, A, B, D, C,
             F1Two, F1One, H1Four, H1Three, N, ONLegEnd, HeightEnd, S, BarLeft, BarRight,
             F1End, H1End, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace regular_pyramid_on_line

// 14.80's points: The left, right and front base vertices and the apex; point 1 on the
// edge to the left vertex, a second point of a and the ends drawn of a''
// and a', the end of b', points 2, 3, 4 and 5.
// clang-format off
namespace isosceles_pyramid_section {
enum Point : int { BaseLeft, BaseRight, Apex, BaseFront, One, LineAPoint, LineAFrontEnd, LineAPlanEnd, BPlanEnd, Two,
             Three, Four, Five, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace isosceles_pyramid_section

// 14.81's points: The base (the third edge runs from S to BaseRight), the apex S, A and B on
// two edges, the end of the leg Δz of the right triangle on A'B'; point 1
// and the ends of X1, points 4 and 2 (the feet of BaseRight and S), the
// sphere's plan on S'BaseRight' and point 3; on the copy of X1: its start,
// B̄ and S̄ (their feet 1 and 2 below them), point 3 at B̄'s height, the copy
// of point 4, the two C̄; point 5 and C.
// clang-format off
namespace isosceles_section_on_edges {
enum Point : int { BaseLeft, BaseRight, BaseFront, S, A, B, LegEnd, One, X1Start, X1End, Four, Two, SphereOnEdge,
             Three, CopyStart, BNew, SNew, ThreeNew, FourCopy, CNew, CNewSecond, Five, C, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace isosceles_section_on_edges

// 14.82's points: h ∩ f, the ends of f'' and of f', h'' (FHEnd), A, B, C, the end of h'
// (also C1, and where x1 meets x2); the ends of x1, where A'B' meets it,
// A1 = B1 and the end of Σ1; A2, B2, C2, the midpoints of C2B2 and B2A2,
// O2, O1 and the foot of O1's link on x1; O, the end of n, S1, S; the end
// of x2 and the ends of the arc about O2.
// clang-format off
namespace pyramid_of_equal_edges {
enum Point : int { HFMeet, FEnd, FHEnd, A, B, C, HEnd, X1Start, X1End, ABOnX1, ABNew1, SigmaNewEnd, ANew2, BNew2, CNew2,
             MidCB, MidBA, ONew2, ONew1, OFoot, O, NEnd, SNew1, S, X2End, ArcStart,
             ArcEnd, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace pyramid_of_equal_edges

// 14.83's points: A, B, C; A1 = B1, the ends of x1, the foot of C's link on x1, C1; the
// left end of x2, B2, A2, C2, the turned apexes of SAB and SAC, S2, the
// foot 1'' of the height in V1, S1 and the foot of its link on x1, S; the
// ends of the notches on the arcs about B2 and C2, the foot of the
// perpendicular from the turned apex of SAC to A2C2.
// clang-format off
namespace apex_from_edges {
enum Point : int { A, B, C, ABNew1, X1Start, X1End, CFoot, CNew1, X2Start, BNew2, ANew2, CNew2,
             TurnedSAB, TurnedSAC, SNew2, FootOne, SNew1, SFoot, S, NotchBStart, NotchBEnd, NotchCStart,
             NotchCEnd, FootOnA2C2, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace apex_from_edges

// 14.84's points: A, C, B, D and the sphere's centre O (B'' = D'' = O'', and O' lies at B's
// x on A'C'); the points of contact T1, T2 of the generators
// through A'' and C'' and the ends of the two generators; points K1, K2, K3
// of the axis.
namespace cylinder_through_ellipse {
enum Point : int { A, C, B, D, O, T1, Gen1Start, Gen1End, T2, Gen2Start, Gen2End, K1, K2, K3, PointCount };
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace cylinder_through_ellipse

// 14.85's points: The cone's base A''-BaseRight and apex S, the ends A, B of m'' and its
// centre O, the ends of k''; the points of contact of the
// cylinder's generators through A'' and B'' with the sphere and the ends
// drawn of those generators; the ends of n'' on the cone's right and left
// generators, its centre and the end of the cone's section through it.
namespace two_surfaces_sphere {
// 14.85's points in space (x, the plan's y, the front's z), read by the
// tests: the cone's base ends A and BaseRight and apex S, B and m's centre
// O, the ends of the cone's circle k through O and the foot of k''s leader,
// the minor axis C, D of m, the sphere's contacts and the cylinder's
// outline generators, n's ends and centre, the ends of the cone's section
// through that centre, n's minor axis, the cylinder's plan outline (its
// ends and where it passes O' and n''s centre), the cylinder's axis and the
// common sphere's centre.
// clang-format off
enum Point : int { A, BaseRight, S, B, O, KRight, KLeft, KLeaderFoot, C, D, ContactA, GenAStart, GenAEnd, ContactB,
             GenBEnd, GenBStart, NRight, NLeft, NCentre, NSectionRight, NSectionLeft, NMinorUpper, NMinorLower,
             OutlineUpperStart, OutlineUpperEnd, OutlineLowerStart, OutlineLowerEnd, MOutlineUpper, MOutlineLower,
             CylinderAxisLeft, CylinderAxisRight, SphereCentre, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace two_surfaces_sphere

// 14.86's points in space (x, the plan's y, the front's z), read by the
// tests: the ends of the base and the apex S; the ellipse's centre O at the
// height of m, the ends of m'' (the left one is point 1); point 2, C, the
// foot of l'' on the base and D; the ticks on 1''O'' and O''2''; the ends
// of the trace Σ''; the ends A and B of the minor axis.
namespace cone_section_points {
// clang-format off
enum Point : int { BaseLeft, BaseRight, S, O, One, MRight, Two, C, LFoot, D, TickLeft, TickRight,
             TraceStart, TraceEnd, A, B, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace cone_section_points

// 14.87's points: The apex S and K of k, the ends of a, E (k meets Ф's base) and the ends of
// Ф's contour at the base; the point 50 inside the left contour, the apex
// S1 of Ф1 and the ends of its contour (InnerRight keeps only an x); points
// 1, 2, 3 and A; the ends of h' and f of Σ, of the turned b̄, point 4 and the
// end of h1', 5̄ and 5, the ends of b; the feet of the right angles on k,
// the ends of the dimension 10 and of the short lines at the plan's
// foot, the end of the 30 degree arc.
namespace cone_line_distance {
enum Point : int {
    S,
    K,
    LineAStart,
    LineAEnd,
    E,
    ContourRight,
    ContourLeft,
    InsideLeft,
    S1,
    InnerLeft,
    InnerRight,
    One,
    Two,
    Three,
    A,
    HEnd,
    FEnd,
    BBarEnd,
    Four,
    H1End,
    FiveBar,
    Five,
    BFrontEnd,
    BPlanEnd,
    BStart,
    FrontFootOnK,
    PlanFootOnK,
    PerpendicularEnd,
    KExtension,
    ArcEnd30,
    DimStart,
    DimEnd,
    PointCount
};
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace cone_line_distance

// 14.88's points: The ends of the base in front, S, A, N, point 1 and the ends of h', point
// 2, the foot of the perpendicular from N'' to f''.
namespace cone_horizontal_point {
enum Point : int { BaseLeft, BaseRight, S, A, N, One, HStart, HEnd, Two, FootOnF, PointCount };
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace cone_horizontal_point

// 14.89's points: The ends of the base in front, the apex S, A; in the new view Ā and the
// ends of X1, the base point opposite A (and its new view), the foot of the
// axis, S̄, K̄, point 1 (Ā mirrored in K̄), C̄ and B̄ = D̄, the ends of m̄;
// m''s point on S'A' (its PointZ the level of m''), the foot of C̄ on X1, C, D
// and B; the ticks on ĀK̄ and K̄1; K, the axis's point below S.
namespace pyramid_on_cone {
// clang-format off
enum Point : int { BaseLeft, BaseRight, S, A, ANew, X1Start, X1End, Opposite, AxisFootNew, OppositeNew, SNew, KNew,
             One, CNew, BDNew, MNewStart, MNewEnd, MOnSA, CFoot, C, D, B, TickAK, TickKOne, K, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace pyramid_on_cone

// 14.90's points: A and B, points 1 and 2 of Γ with the ends of h' and of h'', f'; the
// corner of the right angle at h'; the ends of X1, the feet of A', B' and
// Ā, B̄, the ends of the common circle seen edge-on, the foot of 2', 1̄ and
// 2̄, the ends of Γ̄1 and Γ̄2, the circle's centre, 3̄ and 4̄ with their feet,
// the ends of the dimension R; the start of X2, O and C1-C4 in the
// true-size view; C1-C4.
namespace points_at_distances {
// clang-format off
enum Point : int { A, B, One, HEnd, Two, HFEnd, RightAngle, X1Start, X1End, AFoot, BFoot, ANew, BNew, CircleStart,
             CircleEnd, TwoFoot, OneNew, TwoNew, Gamma1Start, Gamma1End, Gamma2Start, Gamma2End, CircleCentre,
             ThreeFoot, C2, C1, X2Start, O, C1True, C2True, C3True, C4True, ThreeNew, FourNew, FourFoot, C3, C4,
             DimStart, DimEnd, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace points_at_distances

// 14.91's points: O (its PointY the plan's centre line), A and Ā, the x of the ends of m'', the
// ends of i', point 1 of f, the ends of i'', the foot of the leader on f''
// and the point where i'' crosses f''.
namespace sphere_axis_turn {
enum Point : int {
    O,
    A,
    ATurned,
    MLeft,
    MRight,
    MCentre,
    MBack,
    IPlanStart,
    IPlanEnd,
    One,
    FPlanEnd,
    IFrontStart,
    IFrontEnd,
    FLeader,
    IOnF,
    PointCount
};
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace sphere_axis_turn

// 14.92's points: Point 1 (the left end of l), the two points of a, the end of the angle α
// in plan, the point of b'' above 3, the end of the angle α in front, O.
namespace sphere_on_line {
enum Point : int { One, AStart, AEnd, PlanAlpha, BAbove3, FrontAlpha, O, PointCount };
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace sphere_on_line

// 14.93's points: O and the drawn ends of n; Ō, point 1 of m, 1̄ and the foot of 1's link
// on X1, the far end of m̄, Ā; A and A1; the end of Φ̄'s centre line and the
// ends of the half circle Φ̄; the ends of X1; the ends of m'' and m'; the
// ends of f'' and h' of Σ, then of f1'' and h1' of Σ1.
namespace sphere_plane_contact {
// clang-format off
enum Point : int { O, NStart, NEnd, ONew, One, OneNew, OneOnX1, MNewEnd, ANew, A, A1,
             PhiNewAxisEnd, PhiNewStart, PhiNewEnd, X1Start, X1End, MFrontStart, MFrontEnd,
             MPlanStart, MPlanEnd, FStart, FEnd, HStart, HEnd, F1Start, F1End, H1Start, H1End, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace sphere_plane_contact

// 14.94's points: O, A, B and the cone's vertex S, G the end of its outline generator, K the
// end of k on the base's trace.  The new view: Ō, the ends of X1, S̄, the
// foot on X1 of K's link line and K̄; Q, where A'B' meets the sphere's plan,
// the ends of m̄, T̄, where the radius to T̄ crosses k̄, B̄, the far end of the
// tangent, the foot on X1 of B̄'s link line; the point of contact T.
namespace tangent_to_cone {
// clang-format off
enum Point : int { O, A, B, S, G, K, ONew, X1Start, X1End, SNew, KLinkOnX1, KNew, Q, MNewStart, MNewEnd, TNew,
             TRadiusOnK, BNew, TangentEnd, BLinkOnX1, T, PointCount };
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace tangent_to_cone

// 14.95's points: The centre O; a'' from its left end to LineAEnd, a' from its lower end to
// LineAEnd; the far ends of f'' and h' drawn from O; the points 2 of h and
// 1 of f in the frontal-projecting plane through a; the foot A; K, the
// contour point of m; B.
namespace sphere_and_line {
enum Point : int {
    O,
    LineAFrontStart,
    LineAEnd,
    LineAPlanStart,
    FFrontEnd,
    HPlanEnd,
    HOnA,
    TwoOnH,
    OneOnF,
    A,
    K,
    B,
    PointCount
};
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace sphere_and_line

// 14.96's points: The centre O, the point A, the point 1 of contact and the ends of f''.
namespace frontal_contact {
enum Point : int { O, A, Contact, FStart, FEnd, ROn, ROut, SumOn, SumOut, Phi1Left, Phi1Right, PointCount };
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace frontal_contact

// ------------------------------------------------------------ text pages
void Text14_79Page1();
void Text14_79Page2();
void Text14_80Page1();
void Text14_80Page2();
void Text14_81Page1();
void Text14_81Page2();
void Text14_82Page1();
void Text14_82Page2();
void Text14_83Page1();
void Text14_83Page2();
void Text14_84Page1();
void Text14_84Page2();
void Text14_85Page1();
void Text14_85Page2();
void Text14_85Page3();
void Text14_86Page1();
void Text14_86Page2();
void Text14_86Page3();
void Text14_87Page1();
void Text14_87Page2();
void Text14_87Page3();
void Text14_88Page1();
void Text14_88Page2();
void Text14_89Page1();
void Text14_89Page2();
void Text14_90Page1();
void Text14_90Page2();
void Text14_91Page1();
void Text14_91Page2();
void Text14_92Page1();
void Text14_92Page2();
void Text14_93Page1();
void Text14_93Page2();
void Text14_94Page1();
void Text14_94Page2();
void Text14_95Page1();
void Text14_95Page2();
void Text14_96Page1();
void Text14_96Page2();
