// Chapter 14, problems 14.79 to 14.96: the cards, the step functions and the
// text pages.
#pragma once

#include "browser/browser.h"
#include "chapters/ch14/frame.h"
#include "kit/kit.h"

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

// The points each problem keeps, after its steps (ProblemPoints).
ProblemPoints Points14_79();
ProblemPoints Points14_80();
ProblemPoints Points14_81();
ProblemPoints Points14_82();
ProblemPoints Points14_83();
ProblemPoints Points14_84();
ProblemPoints Points14_85();
ProblemPoints Points14_86();
ProblemPoints Points14_87();
ProblemPoints Points14_88();
ProblemPoints Points14_89();
ProblemPoints Points14_90();
ProblemPoints Points14_91();
ProblemPoints Points14_92();
ProblemPoints Points14_93();
ProblemPoints Points14_94();
ProblemPoints Points14_95();
ProblemPoints Points14_96();

// ------------------------------------------- what the problems find
// Each is set by its problem's steps and read by the tests once the
// problem is drawn.
extern const double& MinorAxisM14_85;     // 14.85: the minor semi-axis of m'
extern const double& MinorAxisN14_85;     // 14.85: the minor semi-axis of n'
extern const double& Unit14_86;           // 14.86: design units per unit of the construction
extern const double& BaseRadius14_86;     // 14.86: R, the base radius
extern const double& PlanAxisY14_86;      // 14.86: the plan's centre line
extern const double& BPlanY14_86;         // 14.86: the plan y of B'
extern const double& APlanY14_86;         // 14.86: the plan y of A'
extern const double& BaseRadius14_88;     // 14.88: the cone's base
extern const double& PlanAxisY14_88;      // 14.88: the plan's centre line
extern const double& BaseRadius14_89;     // 14.89: the cone's base
extern const double& PlanAxisY14_89;      // 14.89: the plan's centre line
extern const double& KPlanY14_89;         // 14.89: the plan y of K'
extern const double& SphereRadius14_91;   // 14.91: the hemisphere
extern const double& SphereRadius14_92;   // 14.92: the sphere sought
extern const double& DistantRadius14_93;  // 14.93: R + d, the concentric sphere
extern const double& SphereRadius14_94;   // 14.94: the sphere Φ
extern const double& SlopeA14_95;         // 14.95: the slope of a'' in the frontal view
extern const double& SphereRadius14_95;   // 14.95: the sphere Ф
extern const double& SphereRadius14_96;   // 14.96: the sphere Ф
extern const double& Distance14_96;       // 14.96: the distance d of A from the sphere

// 14.80's points: The left, right and front base vertices and the apex; point 1 on the
// edge to the left vertex, a second point of a and the ends drawn of a''
// and a', the end of b', points 2, 3, 4 and 5.
// clang-format off
namespace isosceles_pyramid_section {
enum Point : int { BaseLeft, BaseRight, Apex, BaseFront, One, LineAPoint, LineAFrontEnd, LineAPlanEnd, BPlanEnd, Two,
             Three = 11, Four, Five = 15, PointCount };
// clang-format on
}  // namespace isosceles_pyramid_section

// 14.81's points: The base (the third edge runs from S to BaseRight), the apex S, A and B on
// two edges, the end of the leg Δz of the right triangle on A'B'; point 1
// and the ends of X1, points 4 and 2 (the feet of BaseRight and S), the
// sphere's plan on S'BaseRight' and point 3; on the copy of X1: its start,
// B̄ and S̄ (their feet 1 and 2 below them), point 3 at B̄'s height, the copy
// of point 4, the two C̄; point 5 and C.
// clang-format off
namespace isosceles_section_on_edges {
enum Point : int { BaseLeft, BaseRight, BaseFront, S, A, B, LegEnd, One, X1Start, X1End, Four, Two, SphereOnEdge = 15,
             Three, CopyStart = 30, BNew, SNew, ThreeNew, FourCopy, CNew, CNewSecond, Five, C = 40, PointCount };
// clang-format on
}  // namespace isosceles_section_on_edges

// 14.82's points: h ∩ f, the ends of f'' and of f', h'' (FHEnd), A, B, C, the end of h'
// (also C1, and where x1 meets x2); the ends of x1, where A'B' meets it,
// A1 = B1 and the end of Σ1; A2, B2, C2, the midpoints of C2B2 and B2A2,
// O2, O1 and the foot of O1's link on x1; O, the end of n, S1, S; the end
// of x2 and the ends of the arc about O2.
// clang-format off
namespace pyramid_of_equal_edges {
enum Point : int { HFMeet, FEnd, FHEnd, A, B, C, HEnd, X1Start, X1End, ABOnX1, ABNew1, SigmaNewEnd, ANew2 = 15, BNew2, CNew2,
             MidCB = 20, MidBA, ONew2 = 25, ONew1, OFoot, O = 30, NEnd, SNew1, S = 35, X2End = 60, ArcStart = 65,
             ArcEnd, PointCount };
// clang-format on
}  // namespace pyramid_of_equal_edges

// 14.83's points: A, B, C; A1 = B1, the ends of x1, the foot of C's link on x1, C1; the
// left end of x2, B2, A2, C2, the turned apexes of SAB and SAC, S2, the
// foot 1'' of the height in V1, S1 and the foot of its link on x1, S; the
// ends of the notches on the arcs about B2 and C2, the foot of the
// perpendicular from the turned apex of SAC to A2C2.
// clang-format off
namespace apex_from_edges {
enum Point : int { A, B, C, ABNew1 = 5, X1Start, X1End, CFoot, CNew1 = 10, X2Start, BNew2 = 15, ANew2, CNew2 = 20,
             TurnedSAB, TurnedSAC, SNew2, FootOne, SNew1, SFoot, S = 30, NotchBStart = 40, NotchBEnd, NotchCStart,
             NotchCEnd, FootOnA2C2 = 50, PointCount };
// clang-format on
}  // namespace apex_from_edges

// 14.84's points: A, C, B, D and the sphere's centre O (B'' = D'' = O'', and O' lies at B's
// x on A'C'); the points of contact T1, T2 of the generators
// through A'' and C'' and the ends of the two generators; points K1, K2, K3
// of the axis.
namespace cylinder_through_ellipse {
enum Point : int { A, C, B, D, O, T1, Gen1Start, Gen1End, T2, Gen2Start, Gen2End, K1 = 15, K2, K3, PointCount };
}  // namespace cylinder_through_ellipse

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
