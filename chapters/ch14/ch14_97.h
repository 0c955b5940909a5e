// Chapter 14, harder problems 14.97 to 14.114: the cards, the step functions
// and the text pages of these problems.
#pragma once

#include "browser/browser.h"
#include "chapters/ch14/frame.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_97();
void Card14_98();
void Card14_99();
void Card14_100();
void Card14_101();
void Card14_102();
void Card14_103();
void Card14_104();
void Card14_105();
void Card14_106();
void Card14_107();
void Card14_108();
void Card14_109();
void Card14_110();
void Card14_111();
void Card14_112();
void Card14_113();
void Card14_114();

// ------------------------------------------------------- step functions
void Illustration14_97();
void Illustration14_98();
void Illustration14_99();
void Illustration14_100();
void Illustration14_101();
void Illustration14_102();
void Illustration14_103();
void Illustration14_104();
void Illustration14_105();
void Illustration14_106();
void Illustration14_107();
void Illustration14_108();
void Illustration14_109();
void Illustration14_110();
void Illustration14_111();
void Illustration14_112();
void Illustration14_113();
void Illustration14_114();
// The x of 14.114's dot i (design units): the first row 0-27, the second 28-55.
namespace unfinished_problem {
double PrimeDotX(int i);
}  // namespace unfinished_problem

// The points each problem keeps, after its steps (ProblemPoints).
// 14.97's points in space: in both views the angle BAC, the sphere's
// centre O, D on AC as far from A as B, 1 midway between B and D, the point
// of contact L; then points of one view: the ticks of the equal lengths on
// AB, AD, B1 and 1D, the ends of b'' and of b'.  The points of the new
// planes П4 and П5 are points of the sheet, in a table of their own.
namespace plane_tangent_along_bisector {
// clang-format off
enum Point : int {
    A, B, C, O, D, One, L,
    TickOnAB, TickOnAD, TickOnB1, TickOn1D, BFrontEnd, BPlanEnd,
    PointCount,
};
// clang-format on
ProblemPoints Points();
}  // namespace plane_tangent_along_bisector
// 14.98's points: the angle BAC and the sphere's centre O; D on AC as far
// from A as B, with the end of the right triangle's leg on A''B'' that
// gives |AB|; 1 midway between B and D, the end of the bisector b; 2 of the
// horizontal h through A and h's ends; the ends of the normal n at A and of
// m through O parallel to it, in the plan and in the frontal view; 3 = m ∩
// b and the point of contact 4.
namespace sphere_touching_angle {
// clang-format off
enum Point : int {
    A, B, C, O, D, ABLegEnd, One, BisectorEnd, Two, HEnd, HBackEnd,
    NPlanLo, NPlanHi, NFrontLo, NFrontHi, MPlanLo, MPlanHi, MFrontLo, MFrontHi, Three, Four,
    PointCount,
};
// clang-format on
ProblemPoints Points();
}  // namespace sphere_touching_angle
// 14.99's points: in both views the sphere's centre O, the frontal f
// through U and V, the line a from its start through C to Q, the points 1
// (K1) and 2 (K2) of the plane through O square to a, the foot N and the
// nearest point A (Apt); then points of one view: the ends S1 and S2 of the
// axis x1, Q's foot Qf on x1 and Q̄, the end E of Σ's edge, the depth's ends
// D1 and D2 and its ticks T1 to T3, R's parallel R1 R2 and arrow M1 M2, Ō,
// the ends E1 of f1 and E2 of h1, B'' of the great circle m.
namespace sphere_point_nearest_line {
// clang-format off
enum Point : int {
    O, U, V, LineAStart, C, Q, K1, K2, N, Apt,
    S1, S2, Qf, Qbar, E, D1, D2, T1, T2, T3, R1, R2, M1, M2, Obar, E1, H, E2, Bpt,
    PointCount,
};
// clang-format on
ProblemPoints Points();
}  // namespace sphere_point_nearest_line
// 14.100's points: the sphere's centre O, the ends 1 and 2 of the frontal
// f, A, the point 1 of k carried back from П4 and the point of contact K;
// the callout of R + d, the ends of the level line through A'' on the
// concentric sphere, the end of k'' and its foot on f'', the ends of m''
// and the centre of m; on П4 the ends of x1, A's foot on it and Ā, Ō, the
// ends of m̄'s diameter on the links, K̄ and 1̄; the end of k'.
namespace tangent_square_to_frontal {
// clang-format off
enum Point : int {
    O, F1, F2, A, One, K,
    CalloutOn, CalloutOut, LevelLo, LevelHi, KFrontEnd, KFootOnF, MFrontLo, MFrontHi, CentreOfM,
    X1Start, X1End, AFootOnX1, A4, O4, MNewLo, MNewHi, K4, One4, KPlanEnd,
    PointCount,
};
// clang-format on
ProblemPoints Points();
}  // namespace tangent_square_to_frontal
// 14.101's points: the pyramid SABC, A1 on SA, the end F of the frontal f0
// through B, 1 and 2 (K1, K2) of the face's horizontal h and its end H, 3
// (P3) on f0 at h's level, L on SC, 4 (M4) midway on BL, 5 and 6 (K5, K6),
// E on SA, the section's B1 and C1; then points of one view: the ends P1
// and P2 of f0's angle arc, 3 turned (P3bar), the ticks T1 and T2, the ends
// H1e of h1' and F1e of f1''.
namespace pyramid_isosceles_section {
// clang-format off
enum Point : int {
    A, B, C, S, A1, F, K1, K2, H, P3, L, M4, K5, K6, E, B1, C1,
    P1, P2, P3bar, T1, T2, H1e, F1e,
    PointCount,
};
// clang-format on
ProblemPoints Points();
}  // namespace pyramid_isosceles_section
// 14.103's points: the sphere's centre O, A of the normal n, n's end and the
// place of its names, N, n'' on the sphere's outline (T''), A'' at the
// second height and A' at the second depth; the points of the triangles
// beside the views: the hypotenuse's circle Z and its ends O0 and A0, the
// right angles Pa and Pb, the legs' midpoints Ma, Mb, Mz; the leaders' tips
// and elbows; the ends of f'' and of h'.
namespace plane_tangent_at_two_angles {
// clang-format off
enum Point : int {
    O, A, NEnd, NName, N, NOnOutline, ALower, AUpper,
    Z, O0, A0, Pa, Pb, Ma, Mb, Mz, PlanLeaderTip, PlanLeaderElbow, FrontLeaderTip, FrontLeaderElbow, F1, F2, H1, H2,
    PointCount,
};
// clang-format on
ProblemPoints Points();
}  // namespace plane_tangent_at_two_angles
// 14.104's points: A, M, C, D, the point 1 of Γ on f, the centre O; the
// end of CD's 30-degree run and of its arc, the ends of n'', n', f'' and
// h'; on П4 the ends of x1, 1's foot on it and 1̄, M̄, the ends of the arcs
// of Σ and Γ and the mark of their bisector Λ, Ō, Λ's end and Ō's foot.
namespace sphere_centre_from_top_point {
// clang-format off
enum Point : int {
    A, M, C, D, One, O,
    ThirtyDegreeEnd, ThirtyDegreeArcEnd, NFrontEnd, NPlanEnd, FStart, FEnd, HStart, HEnd,
    X1Start, X1End, OneFootOnX1, One4, M4, SigmaArcEnd, GammaArcEnd, BisectorMark, O4, LambdaEnd, O4FootOnX1,
    PointCount,
};
// clang-format on
ProblemPoints Points();
}  // namespace sphere_centre_from_top_point
// 14.106's points, as the tests read them: of both views, 1, 2, 3 of the
// auxiliary plane, 6, 7 on b, 9, 10 on a and the trace C of a; then of one
// view the drawn ends of a and b in each view, the callout of d, the
// cylinder's outline in each view (its feet on the base circle, its drawn
// ends and the axis's drawn end), the end of k' and 4, 5 on the base.
namespace horizontal_segment_of_length {
// clang-format off
enum Point : int {
    K1, K2, K3, P6, P7, P9, P10, C,
    A2s, A1s, A2e, A1e, B2s, B1s, B2e, B1e, Q1, Q2,
    FrontRim1, FrontRim2, FrontOutlineEnd1, FrontOutlineEnd2, FrontAxisEnd,
    PlanRim1, PlanRim2, PlanOutlineEnd1, PlanOutlineEnd2, PlanAxisEnd,
    Kend, P4, P5,
    PointCount,
};
// clang-format on
ProblemPoints Points();
}  // namespace horizontal_segment_of_length
// 14.107's points: A, the ends I1, I2 of the axis n, 1 and 2 (K1, K2) of
// the projecting plane through n, the centre O, 3 and 4 (K3, K4), the
// solutions A1 and A2; the ends of f'' and h', A's foot V on n'', the end E
// of the true radius's leg, the frontal section's left end S1 on the axis,
// the callout G1 G2 of r, the end T of the frontal trace of Σ and the ends
// of the axis x.
namespace point_turned_into_frontal_plane {
// clang-format off
enum Point : int { A, I1, I2, K1, K2, O, K3, K4, A1, A2, F, H, V, E, S1, G1, G2, T, AxisStart, AxisEnd, PointCount };
// clang-format on
ProblemPoints Points();
}  // namespace point_turned_into_frontal_plane
// 14.108's points: of both views S, the end M of m, the points 1, 3, 4
// and the frontal projections of 5 and 6; then of one view (the new
// plane's projections barred: K1b ...) the end N of n' and the rest.
namespace angle_projecting_true {
// clang-format off
enum Point : int {
    S, M, K1, K3, K4, P5, P6,
    N, PhiMark, F1, F2, Q, B, D, K2, E, L0, N1, N2, K1b, C1, C2, K3b, T, K4b, P5b, P6b, End3, End5, End6,
    PointCount,
};
// clang-format on
ProblemPoints Points();
}  // namespace angle_projecting_true
namespace cone_contour_one_common_point {
ProblemPoints Points();
}  // namespace cone_contour_one_common_point
namespace sphere_turned_to_cone {
ProblemPoints Points();
}  // namespace sphere_turned_to_cone
namespace plane_equidistant_from_skew_lines {
ProblemPoints Points();
}  // namespace plane_equidistant_from_skew_lines

// 14.102's points, as the tests read them: the line k through T and J, the
// cone's base centre O and apex S, the auxiliary cone's apex K on k, the
// point Z of the sought section, the horizontal's contact point H; the
// base's ends D1 and D2, the first section's end AEnd (P), the sought
// section's ends W and Q (Q1 and Q2 on it for the angle's mark) and the
// auxiliary generator's foot N; the ends of k' and h' as drawn, the foot of
// a's leader and the ticks on the first chord's halves.
namespace cone_section_ratio {
// clang-format off
enum Point : int { T, J, O, S, K, Z, H, D1, D2, AEnd, W, Q, Q1, Q2, N, KPlanEnd, HPlanEnd, ALeaderFoot, LowerChordTick,
                   UpperChordTick, SinglePointCount };
// clang-format on
// The frontal view's sections: the three parallel to the first one, by
// their ends on the outline's generators; the four chords' midpoints, the
// outline's points at their levels and the minor axes' rear ends.
constexpr PointFamily LowerEnd{SinglePointCount, 3}, UpperEnd{LowerEnd.End(), 3};
constexpr PointFamily ChordMidpoint{UpperEnd.End(), 4}, OutlinePoint{ChordMidpoint.End(), 4},
    MinorAxisEnd{OutlinePoint.End(), 4};
constexpr int PointCount = MinorAxisEnd.End();
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace cone_section_ratio

// ------------------------------------------------ the unfinished problem
// Set while 14.113 is open: left clicks go to UnfinishedProblemClick.
extern short ExerciseMode14_113;
void UnfinishedProblemClick(LPARAM lParam);

// ------------------------------------------- what the problems find
// Each problem's Found(): what its steps set, read by the tests once the
// problem is drawn.
namespace plane_tangent_along_bisector {
struct Findings {
    double sphereRadius;  // the sphere Ф
};
Findings Found();
}  // namespace plane_tangent_along_bisector
namespace sphere_touching_angle {
struct Findings {
    double drawnRadius;  // the sphere drawn, one unit over its distance from AC
};
Findings Found();
}  // namespace sphere_touching_angle
namespace sphere_point_nearest_line {
struct Findings {
    double sphereRadius;  // the sphere Ф
};
Findings Found();
}  // namespace sphere_point_nearest_line
namespace tangent_square_to_frontal {
struct Findings {
    double sphereRadius;  // the sphere Ф
};
Findings Found();
}  // namespace tangent_square_to_frontal
namespace cone_section_ratio {
struct Findings {
    double majorAxisSlope;  // the sought ellipse's major axis in the frontal view
    double auxiliaryBase;   // the radius of the auxiliary cone's base
};
Findings Found();
}  // namespace cone_section_ratio
namespace plane_tangent_at_two_angles {
struct Findings {
    double sphereRadius;  // the sphere Ф
};
Findings Found();
}  // namespace plane_tangent_at_two_angles
namespace horizontal_segment_of_length {
struct Findings {
    double givenLength;  // the segment's length d
};
Findings Found();
}  // namespace horizontal_segment_of_length
namespace angle_projecting_true {
struct Findings {
    double slopeOfN;  // n' in the plan
};
Findings Found();
}  // namespace angle_projecting_true
namespace sphere_turned_to_cone {
struct Findings {
    double coneBase;      // the radius of the cone's base
    double sphereRadius;  // the sphere
    double circleA;       // the radius of the circle a of the sphere's centre
};
Findings Found();
// The slots of the construction: S, the base ends (the base height in
// P[BaseL].z), O; the offset surface Θ: the point r off the contour
// generator over BaseR, the tops and low ends of its right and left
// generators (of the left ones only the x) and the arrow of its distance;
// the ends of Σ's arcs in the plan and in the front; b (its right end), O1,
// 1 where k meets the base, O2 (O1 turned into the frontal meridian plane),
// 2'' (the foot of the perpendicular from O2), K; A, B of the plan's sphere
// and the leader of R; C, where i meets the cone's axis.
// clang-format off
enum Point : int {
    S, BaseL, BaseR, O, OffsetOfBaseR, ThetaRightTop, ThetaLeftTop, ThetaRightLow,
    ThetaLeftLow, SigmaPlanRight, SigmaPlanLeft, SigmaFrontRight, SigmaFrontLeft, BRight,
    O1, One, O2, Two, K, A, B, LeaderTip, LeaderElbow,
    OffsetArrowFrom, OffsetArrowTo, C,
    PointCount,
};
// clang-format on
}  // namespace sphere_turned_to_cone

// 14.112's points: the centres of the cylinder's bases, the points 2 to 5
// of its plan outline, P, the triangle ABC, O2 turned (O2r), the ends of the
// chord of φ on a circle of radius R about O1 (on the axis and on the x
// direction), A and B turned, the vertex of the sign of the angles at O2r
// with the end of its arm and of its arc, the points of A's and of B's
// direction on the circle of radius R about C and those points turned, and
// M, which sets the direction of the sign's arm; the top of i''.
namespace rhombus_in_cylinder {
// clang-format off
enum Point : int {
    O1, O2, T2, T3, T4, T5, PointP, A, C, B, O2r, ChordOnAxis, ChordOnX,
    Ar, Br, SignVertex, SignArmEnd, SignArcEnd, AOnCircle, ATurnedOnCircle, BOnCircle, BTurnedOnCircle, M, ITop,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace rhombus_in_cylinder

// ------------------------------------------------------------ text pages
void Text14_97Page1();
void Text14_97Page2();
void Text14_98Page1();
void Text14_98Page2();
void Text14_98Page3();
void Text14_99Page1();
void Text14_99Page2();
void Text14_100Page1();
void Text14_100Page2();
void Text14_101Page1();
void Text14_101Page2();
void Text14_102Page1();
void Text14_102Page2();
void Text14_102Page3();
void Text14_103Page1();
void Text14_103Page2();
void Text14_104Page1();
void Text14_104Page2();
void Text14_104Page3();
void Text14_105Page1();
void Text14_105Page2();
void Text14_105Page3();
void Text14_105Page4();
void Text14_105Page5();
void Text14_106Page1();
void Text14_106Page2();
void Text14_107Page1();
void Text14_107Page2();
void Text14_108Page1();
void Text14_108Page2();
void Text14_109Page1();
void Text14_109Page2();
void Text14_110Page1();
void Text14_110Page2();
void Text14_111Page1();
void Text14_111Page2();
void Text14_112Page1();
void Text14_112Page2();
void Text14_112Page3();
