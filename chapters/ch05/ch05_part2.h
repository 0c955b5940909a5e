// Chapter 5, items 18-33: the cards of all sixteen and the step functions
// and text pages of illustrations 5.18 to 5.25.
#pragma once

#include "chapters/ch05/ch05.h"

// ---------------------------------------------------------------- cards
void Card5_18();
void Card5_19();
void Card5_20();
void Card5_21();
void Card5_22();
void Card5_23();
void Card5_24();
void Card5_25();
void Card5_26();
void Card5_27();
void Card5_28();
void Card5_29();
void Card5_30();
void Card5_31();
void Card5_32();
void Card5_33();

// ------------------------------------------------------- step functions
void Illustration5_18();
void Illustration5_19();
// 5.18: the length of A'B', the radius of the turn, and its points, all in
// design units (X in both views, Y in the plan, Z in the front view): A and
// B (only B' is given; B'' takes the height of the turned B); B turned into
// the frontal through A (its plan at A's y); the left end of the given
// length |AB| drawn apart; the middle of the turned A''B'' for its label
// and the two points about the turned B'' between which its arc is drawn;
// the middles of A'B' and of its turned position for their ticks.
namespace segment_completed_by_rotation {
enum : int { A, B, BTurned, GivenStart, MidTurned, ArcEndMark, ArcStartMark, MidPlan, MidTurnedPlan, PointCount };
extern PointTable<PointCount> P;
// The length of A'B', the radius of B's turn.
inline double PlanLengthAB() { return std::hypot(P[B].y - P[A].y, P[B].x - P[A].x); }
}  // namespace segment_completed_by_rotation
// 5.19: its points in design units (X in both views, Y in the plan, Z in
// the front view): A and B; the plane's frontal trace top (upright from the
// axis) and horizontal trace end; P where A'B' meets that trace; A and B
// turned about the projecting line through P onto the trace.
namespace segment_into_projecting_plane {
enum : int { A, B, FTraceTop, HTraceEnd, P, ATurned, BTurned, PointCount };
extern PointTable<PointCount> Points;
// The radius of the turn of A or B about the projecting line through P.
inline double TurnRadius(int point) { return std::hypot(Points[P].x - Points[point].x, Points[P].y - Points[point].y); }
}  // namespace segment_into_projecting_plane
void Illustration5_20();
// 5.20: its points in design units (X in both views, Y in the plan, Z in
// the front view): the triangle ABC, the line a from M to L; the point 1
// where the horizontal h through C meets AB, the end of the perpendicular m
// in the plan, the point 2 where the frontal f through A meets BC, the end
// of m in the front view; N on m at the height of L, the foot O of the
// perpendicular from M' on L'N', the end of the leg z laid off from M'
// along L'N' (the hypotenuse is the radius R), M turned into the level
// through LN, the end of a side of the angle there; the end of f'', of h''
// and of f'; the feet of m on h' (in the plan) and on f'' (in the front).
namespace line_to_plane_inclination {
// clang-format off
enum : int {
    A, B, C, M, L, One, PerpPlanEnd, Two, PerpFrontEnd, N, O, ZLegEnd, MTurned, AngleSideEnd, FEnd, HFrontEnd,
    FPlanEnd, FootOnHorizontal, FootOnFrontal, PointCount
};
// clang-format on
extern PointTable<PointCount> P;
// The radius R of M's turn about LN.
inline double TurnRadiusOfM() { return std::hypot(P[ZLegEnd].x - P[O].x, P[ZLegEnd].y - P[O].y); }
}  // namespace line_to_plane_inclination
void Illustration5_21();
// 5.21: its points, which its test reads, in design units (X in both views,
// Y in the plan and the rabatted plane, Z in the front view): the top of the
// frontal trace f0, the point of X where the traces meet, the end of the
// horizontal trace h0; A on f0 (A' on X) and B on h0 (B'' on X); the
// rabatted B, end of h0 and C; the point 1 where the rabatted frontal
// through C meets the rabatted h0, and 1 itself on h0 (1'' on X); the end of
// the frontal through C and 1 (f' at 1's y); C (C' at 1's y).
namespace isosceles_triangle_by_rabatment {
// clang-format off
enum : int {
    FTraceEnd, TracesMeet, HTraceEnd, A, B, BRabatted, HTraceRabattedEnd, CRabatted, OneRabatted, One, FEnd, C,
    PointCount
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace isosceles_triangle_by_rabatment
void Illustration5_22();
// 5.22: its points in design units (X in both views, Y in the plan, Z in
// the front view).  For each plane, S then W: the top of its frontal trace,
// the point of X where its traces meet, the end of its horizontal trace.
// The point L and the drawn tips of the perpendiculars n (to S) and m (to
// W), each view's its own (n'' and n', m'' and m' drawn to lengths of their
// own, so that each tip is a place of one view); N on m and M on n (M' at N's y), the foot O on MN of the
// perpendicular from L (O' at N's y); the end of the leg y laid off from
// L'' along M''N'', L turned into the frontal through MN, the end of a side
// of the angle at it; the feet of the perpendiculars on the traces, each
// a place of one view (n'' on f0 of S, n' on h0 of S, the same of m on W).
namespace angle_between_traced_planes {
// clang-format off
enum : int {
    SFTraceTop, SOnX, SHTraceEnd, WFTraceTop, WOnX, WHTraceEnd, L, NFrontTip, NPlanTip, MFrontTip, MPlanTip, N, M,
    O, YLegEnd, LTurned, AngleSideEnd, NFootOnF0, NFootOnH0, MFootOnF0, MFootOnH0, PointCount
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace angle_between_traced_planes
void Illustration5_23();
void Illustration5_24();
// 5.24: its points in design units (X in every view, Y in the plan and in
// the new views drawn over it, Z in the front view): the corners A, B, C, D
// and where B''C'' crosses A''D''; the ends of the first new axis X1; the
// feet of A-D on X1 and their new views A1-D1; where X2 crosses the line
// A1B1 and where B1C1 meets A1D1; the ends of X2; the feet of C1 and D1 on
// X2; the second new views A2 (= B2), C2, D2.
namespace dihedral_angle {
// clang-format off
enum : int {
    A, B, C, D, CrossBCAD, X1Start, X1End, AOnX1, BOnX1, COnX1, DOnX1, A1, B1, C1, D1, X2OnAB, CrossB1C1A1D1,
    X2Start, X2End, COnX2, DOnX2, A2, C2, D2, PointCount
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace dihedral_angle
void Illustration5_25();

// ------------------------------------------------------------ text pages
void Text5_18Page1();
void Text5_18Page2();
void Text5_19Page1();
void Text5_19Page2();
void Text5_20Page1();
void Text5_20Page2();
void Text5_20Page3();
void Text5_21Page1();
void Text5_21Page2();
void Text5_22Page1();
void Text5_22Page2();
void Text5_23Page1();
void Text5_23Page2();
void Text5_24Page1();
void Text5_25Page1();
void Text5_25Page2();
void Text5_25Page3();
void Text5_25Page4();
