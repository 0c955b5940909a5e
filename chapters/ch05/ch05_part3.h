// Chapter 5, items 26-33: the step functions and text pages of illustrations
// 5.26 to 5.32 and the exercise 5.33 with its click handler and score panel.
#pragma once

#include "chapters/ch05/ch05.h"

// ------------------------------------------------------- step functions
void Illustration5_26();
// 5.26: its points in design units (X in both views, Y in the plan, Z in
// the front view): the triangle ABC; D, the foot of the altitude AD; O, the
// centre of the circle through B and C; B and C turned about AD; K, the
// corner of the right triangle on A''C''.
namespace equilateral_triangle_plan {
enum : int { A, B, C, D, O, BTurned, CTurned, K, PointCount };
extern PointTable<PointCount> P;
// The radius R of the circle about O (two thirds of A''D''), half the
// triangle's side (the half chord of that circle at D'') and the difference
// of the y of A and C (the leg A''K of the right triangle on A''C'').
inline double CircleRadius() { return 2 * (P[B].x - P[A].x) / 3; }
inline double HalfSide() {
    const double r = CircleRadius();
    return std::sqrt(r * r - r * r * 0.25);
}
inline double DepthDifference() { return std::hypot(P[A].x - P[K].x, P[A].z - P[K].z); }
}  // namespace equilateral_triangle_plan
void Illustration5_27();
// 5.27: its points in design units (X in both views, Y in the plan, Z in
// the front view): the corners C, B, D, A of the section on the lateral
// edges c, b, d, a (their plans the base rectangle), the midpoint O of AC;
// the point 1 where the frontal f through A meets the axis (1' on f'), 1
// turned about the edge a into the plane of A'C' (1'' on the axis), the
// point 2 where the frontal f2 through B meets the normal to A'C' at O' (2''
// at the height of O''), the end of the frontal f1 through O; the ends of
// the horizontal h1 through O as the plan and the front draw it, the end of
// f2's plan and the ends of f2's front view.  The height of the projection
// axis, and the slope of A''C''.
namespace rhombus_section_of_parallelepiped {
// clang-format off
enum : int {
    C, B, D, A, O, One, OneTurned, Two, F1End,
    H1PlanEnd, H1FrontEnd, F2PlanEnd, F2FrontStart, F2FrontEnd,
    PointCount
};
// clang-format on
extern PointTable<PointCount> P;
constexpr double AxisY = 268;
inline double SlopeACFront() { return Slope({P[OneTurned].x, P[OneTurned].z}, {P[A].x, P[A].z}); }
// The given parallelepiped with its labels.
void DrawParallelepiped();
}  // namespace rhombus_section_of_parallelepiped
void Illustration5_28();
void Illustration5_29();
void Illustration5_30();
// 5.30: the x of the point 1 where the segment at 30 degrees from A meets
// h's height.
namespace lines_inclined_at_thirty_degrees {
double OneX();
}  // namespace lines_inclined_at_thirty_degrees
void Illustration5_31();
void Illustration5_32();
// 5.32: in the second new view, the slopes of m and of the segments from A
// to B and to C.
namespace segments_inclined_to_line {
double TrueShapeSlopeOfM();
double TrueShapeSlopeOfAB();
double TrueShapeSlopeOfAC();
}  // namespace segments_inclined_to_line
void Illustration5_33();

// ------------------------------------------------------------ text pages
void Text5_26Page1();
void Text5_26Page2();
void Text5_26Page3();
void Text5_27Page1();
// grey 0: lines in black; 1: in grey, and the text colour black afterwards.
void Text5_27Page2(int grey);
void Text5_27Page3(int grey);
void Text5_27Page4(int grey);
void Text5_27Page5();
void Text5_28Page1();
void Text5_29Page1();
void Text5_30Page1();
void Text5_30Page2();
void Text5_30Page3();
void Text5_31Page1();
void Text5_31Page2();
void Text5_32Page1();
void Text5_32Page2();
// The body of the pages of 5.28 to 5.32.
constexpr Banded Body5_28 = HeightAbove165(21, 19.5);

// ------------------------------------------------------------ exercise 5.33
extern short ExerciseMode5_33;
void Quiz5_33Click(LPARAM lParam);
namespace transformations_quiz {
void Score();
// The answer key: whether a slot (1-28) is a right answer; the first slot
// and the number of boxes of question q (1-6).
bool IsRight(int slot);
int First(int question);
int Count(int question);
// The points of question q and its right and wrong ticks.
double Points(int question, int* right, int* wrong);
// The grade of the shown points P (0 to 5).
int Grade(double points);
// The drawings of the picture questions 3-6.
void DrawQuestion3();
void DrawQuestion4();
void DrawQuestion5();
void DrawQuestion6();
}  // namespace transformations_quiz

// --------------------------------------------- drawing shorthands of 26-33
// The corners of a right angle at the design point `at` on the line of
// slope k, its sides r units long: Q1 on the line (smaller x), Q2 on the
// normal (larger x), the corner Q3 off Q1 along the normal and the dot's
// centre midway between Q1 and Q2; the sign Q1, Q3, Q2 as design corners
// for a view's RightAngleSign.
RightAngleCorners RightAngleCornersAt(Pt at, double k, double r);
