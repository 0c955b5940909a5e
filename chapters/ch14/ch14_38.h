// Chapter 14, problems 14.38 to 14.58: the cards, the step functions and
// the text pages.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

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
// Each is set by its problem's steps and read by the tests once the
// problem is drawn.
extern const double& AxisX14_44;       // 14.44: the y of the axis X (design units)
extern const double& DistanceD14_47;   // 14.47: d, the radius of the sphere about B
extern const double& TrueLength14_49;  // 14.49: R = |A'B'|, from the right triangle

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

// ============================================ illustration 14.56: its named points, in design units
// Σ by the crossing of h and f and their ends; A, where h1 and a start, the
// end of h1 and of a; the feet of n on f'' and h' (its right angles) and the
// end of n''.
namespace perpendicular_plane14_56 {
// clang-format off
enum Point : int { HFCrossing, FEnd, HEnd, A, H1End, LineAEnd, NFrontFoot, NFrontEnd, NPlanFoot, PointCount };
// clang-format on
extern CheckedArray<double, PointCount> X, Y, Z;
}  // namespace perpendicular_plane14_56

// ============================================ illustration 14.58: its named points, in design units
// The triangle's A, C, B; the ends of a'' = h'', the level of C; the
// plane's horizontal h through C: where it meets AB and its end; the axis X1
// perpendicular to h (where h' crosses it, its ends); A, B (its link line's
// foot on X1 first) and C on Pi4, the midpoint of the new AB; the point a is
// on Pi4, its link line's foot on X1 and the ends of a'; the midpoints of the
// new AB's halves, where they are ticked, and the ends of the bisector L of
// the new AB; the far end of C's level on Pi4.
namespace equidistant_level14_58 {
// clang-format off
enum Point : int { A, C, B, LevelStart, LevelEnd, HOnAB, HEnd, X1OnH, X1Start, X1End, APi4, BFootOnX1, BPi4, CPi4,
             MidABPi4, LinePi4, LineFootOnX1, LinePlanStart, LinePlanEnd, MidBPi4, MidAPi4, BisectorStart,
             BisectorEnd, LevelPi4End, PointCount };
// clang-format on
extern CheckedArray<double, PointCount> X, Y, Z;
}  // namespace equidistant_level14_58

// ============================================ illustration 14.51: its named points, in design units
// The lines a and b by their ends, A; the points 1 of a and 2 of b in
// Gamma1 and the ends of the horizontals h1, h2 drawn from them through A;
// Gamma2Level keeps only a height (Z), that of Gamma2; the points 3 of a
// and 4 of b in Gamma2, B and the ends of h3 and h4 drawn from 3 and 4
// through it; the ends of the line of intersection drawn through A and B.
namespace two_planes14_51 {
// clang-format off
enum Point : int { LineAStart, LineAEnd, A, LineBStart, LineBEnd, OneOnA, TwoOnB, H1End, H2End, Gamma2Level, ThreeOnA,
             FourOnB, B, H3End, H4End, LineABStart, LineABEnd, PointCount };
// clang-format on
extern CheckedArray<double, PointCount> X, Y, Z;
}  // namespace two_planes14_51

// ============================================ illustration 14.53: its named points, in design units
// A and B (their fronts given), the given line a (LineAStart to LineAEnd);
// C, the midpoint of AB; 1 on a, where the frontal f through C meets it, and
// 2, where the horizontal h does (its front is Two's x at the height of C'');
// the end of f''; the ends of the perpendicular to h' through C'; the end of
// h'; the midpoints of AC and CB, where AB's halves are ticked.
namespace equidistant_points14_53 {
// clang-format off
enum Point : int { A, B, LineAStart, LineAEnd, C, One, Two, FEnd, PerpStart, PerpEnd, HEnd,
             MidAC, MidCB, PointCount };
// clang-format on
extern CheckedArray<double, PointCount> X, Y, Z;
}  // namespace equidistant_points14_53

// ============================================ illustration 14.55: its named points, in design units
// A and B, the end of a'' from A; C on b, b's end, the end of the given f'
// from C; K, where the frontal f1 through A meets b, and the end of f1'';
// the ends of f'' drawn through C parallel to f1''; 1, where the frontal f2
// through B meets b, and the end of f2''; N, where the perpendicular n from
// B meets a; 2, where the horizontal h through B meets b; the ends drawn of
// a', n'' and n', and the foot on f1'' of the right angle n'' makes.
namespace perpendicular_planes14_55 {
// clang-format off
enum Point : int { A, LineAFrontEnd, B, C, LineBEnd, FPlanEnd, K, F1FrontEnd, FFrontStart, FFrontEnd, F2OnB,
             F2FrontEnd, N, HOnB, LineAPlanEnd, NFrontEnd, NPlanEnd, NFrontFootOnF1, PointCount };
// clang-format on
extern CheckedArray<double, PointCount> X, Y, Z;
}  // namespace perpendicular_planes14_55

// ============================================ illustration 14.57: its named points, in design units
// The ends of a'' (LineAFront...); the axes X14 and X45 drawn in the plan;
// a on Pi5 (LineA5...), in Gamma's trace there; the x where Sigma's trace
// meets the axis X (an x alone); Gamma's trace through the point on X45 and
// on to its end at right angles to X45; the points 1 of m and 2 of n on a;
// on Pi4 the foot on X14 of their links and the ends of m and n, with the
// feet on X45 and the points on Pi5 the ends of m and n carry over to, two
// by two; back in the plan m' from MPlan, n' from NPlanStart (the foot on
// X14 of n's far end between) and their ends; the end of a'.
namespace two_changes14_57 {
// clang-format off
enum Point : int { LineAFrontStart, LineAFrontEnd, Axis14Start, Axis14End, Axis45Start, Axis45End, LineA5Start, LineA5End,
             SigmaOnAxisX, GammaOnAxis45, GammaTraceEnd, OneOnM, TwoOnN, FootOnAxis14, LineM4Start, LineM4End,
             LineN4Start, LineN4End, M4FootOnAxis45, M5, N4StartFootOnAxis45, N5Start, N4EndFootOnAxis45, N5End,
             MPlan, NPlanStart, N4EndFootOnAxis14, NPlanEnd, MPlanEnd, LineAPlanEnd, PointCount };
// clang-format on
extern CheckedArray<double, PointCount> X, Y, Z;
}  // namespace two_changes14_57
