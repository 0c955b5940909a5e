// Chapter 14, harder problems 14.59 to 14.78: the cards, the step functions
// and the text pages.
#pragma once

#include "browser/browser.h"
#include "chapters/ch14/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_59();
void Card14_60();
void Card14_61();
void Card14_62();
void Card14_63();
void Card14_64();
void Card14_65();
void Card14_66();
void Card14_67();
void Card14_68();
void Card14_69();
void Card14_70();
void Card14_71();
void Card14_72();
void Card14_73();
void Card14_74();
void Card14_75();
void Card14_76();
void Card14_77();
void Card14_78();

// ------------------------------------------------------- step functions
void Illustration14_59();
void Illustration14_60();
void Illustration14_61();
void Illustration14_62();
void Illustration14_63();
void Illustration14_64();
void Illustration14_65();
void Illustration14_66();
void Illustration14_67();
void Illustration14_68();
void Illustration14_69();
void Illustration14_70();
void Illustration14_71();
void Illustration14_72();
void Illustration14_73();
void Illustration14_74();
void Illustration14_75();
void Illustration14_76();
void Illustration14_77();
void Illustration14_78();

// 14.59's points: the dihedral angle's vertices A, B, C, D, the plane
// Σ(h, f) through E perpendicular to AC, and the points L and N it cuts off
// AB and AD.
namespace dihedral_angle_plan {
// clang-format off
enum Point : int {
    A, C, B, D,
    E,         // the point of AC the plane Σ passes through
    FEnd,      // the far end of f''
    HEnd,      // the far end of h'
    P1, P2,    // where f' and h' cross A'B', and their frontal images
    L,         // AB ∩ Σ
    Leg,       // the far end of the right triangle's leg on A''B''
    P3,        // f ∩ Γ
    FLong,     // the end of f extended through 3
    H1Lo, H1Hi,
    ArcFrom, ArcTo,
    N,         // AD ∩ Σ
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace dihedral_angle_plan

// 14.60's points: the given planes' lines h and f through O and the point A;
// the images on Π4 and Π5 ("4", "5" in a name) with their feet on the axes
// X1 and X2 (OX2Foot, OneX1Foot); the points 1 and 2 sought.
namespace points_under_conditions {
// clang-format off
enum Point : int {
    O,            // h ∩ f, a point of a
    F1,           // the far end of f
    H2,           // the far end of h
    A,
    HLabel,       // where the leader of "h' = a'" starts
    AxisFoot,     // on h' beyond 2': the Π4 image of O
    X1Lo, X1Hi,
    AFoot, F1Foot,
    A4, One4, Under1, A4Line,
    CircleEnd,   // Σ₄'s label anchor at step 2, then the parallel circle's end on b₄
    ALabel4,
    B4Lo, B4Hi, SigmaFoot, Vertex,
    X2Mid, X2Hi, X2Lo,
    OX2Foot, O5, AX2Foot, A5, LineX2Foot, A5Line,
    B5Lo, B5Hi,
    One5, Two5, OneX2Foot, TwoX2Foot, One4b, Two4b,
    OneX1Foot, TwoX1Foot, One, Two,
    Corner, Corner1, Corner2, Corner3, Centre,
    SigmaTick, CircleTick,
    A5End, CircleEnd5,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace points_under_conditions

// 14.61's points: the plane Σ'', the lines a and b, the axis X1, their images
// on the new view (a name ending in "New") and the frontal f sought.
namespace frontal_equidistant {
// clang-format off
enum Point : int {
    SigmaStart, SigmaEnd,  // Σ''
    AStart, AEnd,          // the line a
    BStart, BEnd,          // the line b
    X1Lo, X1Hi,
    X1OnSigma,            // where X1 crosses Σ'' extended
    BEndFoot, AEndFoot, BStartFoot,               // the links' feet on X1
    BEndNew, AStartNew, AEndNew, BStartNew,  // the ends of b̄' and ā'
    SigmaLo, SigmaHi,
    Cross,            // L̄' = ā' ∩ b̄'
    OnB, OnA, Mid,
    F,                // f̄'
    FStart,                // f' in the plan, at the depth Δ
    ArcFrom, ArcTo, TickB, TickA,
    Ext, DeltaStart, DeltaEnd,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace frontal_equidistant

// 14.62's points: the plane Σ'', the points A, B, C, their images on Π4 and
// Π5 ("4", "5" in a name), the centre O5 of the circle through A5, B5, C5 and
// the points 2 and 3 of the line sought.
namespace equidistant_parallel_line {
// clang-format off
enum Point : int {
    S0, S1,     // Σ''
    A, B, C,
    FFoot,      // the foot of the perpendicular from A'' to Σ''
    FEnd,       // the point of f'' at the x of C
    One,        // 1 = f ∩ BC
    Axis1, X1Lo, X1Hi,
    A4Foot, B4Foot, A4, B4, C4,
    A5, B5, C5, MidCA, MidBA,
    O5, Two4, Three4, A4End, TwoFoot,
    Two, A2Lo, A2Hi, Three, A1End,
    CaTickC, CaTickA, CaBisectorEnd, BaTickB, BaTickA, BaBisectorEnd,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace equidistant_parallel_line

// 14.63's points: the frontal f, the horizontal h, the line m and the point
// N of m through which the line n runs perpendicular to f and h.
namespace parallel_images_plane {
// clang-format off
enum Point : int {
    F0, F1,      // f
    H2, H3,      // h
    M4, M5,      // m
    N,
    NFront, NPlan, NFrontStart, NPlanStart,
    FLong,          // f'' extended beyond 1''
    FrontFoot, PlanFoot,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace parallel_images_plane

// 14.64's points: the frontal f and its image f1, the line a with its point
// A of Σ, their images on the new view ("New" in a name), the focus and the
// directrix Σ of the parabola, and the point P sought.
namespace parabola_point {
// clang-format off
enum Point : int {
    F0, F1,     // f (and f1 in the frontal view)
    G2, G3,     // f1
    A4, A5,     // the line a
    PA,         // the point A of Σ
    Axis1, X1Lo, X1Hi,
    Shifted,    // the left end of the moved axis X1
    OnA,        // a point of a
    FootA, Foot4, OnAFoot,
    NewA, NewF, NewOnA, New4, Focus,
    SigmaLo, SigmaHi, AEnd,
    SigmaFoot, Vertex, FootTick, FocusTick,
    NewP, P,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace parabola_point

// 14.65's points: the points A and B, the plane Σ' and the line a'', their
// images on Π4 ("New" in a name) and on Π5 (A5v, B5v), and the line a sought
// (Answer on Π5, AEnd1 and AEnd2 on Π4).
namespace equidistant_line_in_plane {
// clang-format off
enum Point : int {
    PA, PB,          // the points A and B
    S2, S3,          // Σ'
    A4, A5,          // a''
    A6,              // a point of a'' (and of a1 on Σ')
    Moved4, Moved6,  // y of the points 4 and 6 of a'
    FootA, FootB, Foot4, Foot6,
    X1Lo, X1Hi, Moved2, Moved3,
    NewA, NewB, New4, Axis2, New6, X2Lo, X2Hi,
    FootA2, FootB2, A5v, B5v, Mid, NLo, NHi,
    GammaFoot, GammaLo, GammaHi, Answer, AEnd1, AEnd2,
    TickA, TickB, Dim1, Dim2, Dim3, Dim4,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace equidistant_line_in_plane

// 14.66's points: the plane's lines f and h, the points A and B, the line
// a', the new view's axis X1, the point of contact (Touch) and the point 1
// sought (P1).
namespace tangent_line_point {
// clang-format off
enum Point : int {
    F0, F1,    // f
    H2, H3,    // h
    PA, PB,
    ALo, AHi,  // a'
    Axis1, X1Lo, X1Hi,
    HPoint, FootA, NewA,
    Touch, AEnd, One, FootOne, P1,
    Leader1, Leader2,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace tangent_line_point

// 14.67's points. Entries of the point table: x in PointX, the plan y (and the new view's y) in
// PointY, the frontal y in PointZ.
namespace horizontal_of_plane {
// clang-format off
enum Point : int {
    PA = 0, PB = 1,
    Common = 2,           // f ∩ h
    F3 = 3, H4 = 4,       // the ends of f and of h''
    FPoint = 10,          // f̄', the point f projects to
    X1Lo = 11, X1Hi = 12,
    NewA = 15, Leg = 16, Touch = 17, SigmaLo = 18, SigmaHi = 19, One = 20,
    FootOne = 24, P1 = 25, HEnd = 26, LabelFoot = 40,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace horizontal_of_plane

// 14.68's points. Entries of the point table: x in PointX, the plan y (and the new view's y) in
// PointY, the frontal y in PointZ.
namespace hypotenuse_parallel_to_plane {
// clang-format off
enum Point : int {
    B0 = 0, B1 = 1, B2 = 2,     // the line b (2: the far end of b')
    A3 = 3, Common = 4, A5 = 5, // the line a; 4 = a ∩ b
    PA = 6, PB = 7, PC = 8, AEnd = 9,
    K10 = 10, K11 = 11,         // the line k of Σ parallel to AB
    O = 12, Leg = 13,
    Axis1 = 15, X1Lo = 16, X1Hi = 17, Cut18 = 18, Foot19 = 19, AExt = 20,
    Foot21 = 21, New11 = 22, Foot23 = 23, New4 = 24, NewC = 25, NewC1 = 26, NewAEnd = 27,
    Arc30 = 30, Arc31 = 31, Arc32 = 32, Arc33 = 33,
    Tick50 = 50, Tick51 = 51, Cut60 = 60,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace hypotenuse_parallel_to_plane

// 14.69's points. Entries of the point table: x in PointX, the plan y in PointY, the frontal y in PointZ.
namespace isosceles_right_triangle {
// clang-format off
enum Point : int {
    B0 = 0, Common = 1,        // b (1 = a ∩ b)
    H2 = 2, H3 = 3,            // h
    A4 = 4, A5 = 5, A6 = 6,    // a (5: the end of a', 6: the end of a'')
    B7 = 7,                    // the end of b'
    PA = 8, PC = 9, PB = 10,
    Leg = 11, TickLeg = 40, Tick55 = 55, Tick56 = 56,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace isosceles_right_triangle

// 14.70's points. Entries of the point table: x in PointX, the plan y in PointY, the frontal y in PointZ.
namespace vertex_on_perpendicular {
// clang-format off
enum Point : int {
    E = 0, D = 1, A = 2, B = 3,
    Corner = 5, O = 10, Leg = 11, Cut = 12, C = 15, Tick20 = 20, Tick21 = 21,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace vertex_on_perpendicular

// 14.71's points. Entries of the point table: x in PointX, the plan y in PointY, the frontal y in PointZ.
namespace triangle_parallel_to_plane {
// clang-format off
enum Point : int {
    B = 0, A = 1, P = 2,             // P: the end of m'
    K = 3, F4 = 4, H5 = 5,           // f ∩ h, the ends of f and h
    MEnd = 6,                        // the end of m''
    K10 = 10, K11 = 11, K12 = 12, K13 = 13, K14 = 14, K15 = 15,
    N20 = 20, N21 = 21, N22 = 22, N23 = 23, N24 = 24, N25 = 25,
    F1End = 30, H1End = 31, One = 32, Two = 33, C = 35,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace triangle_parallel_to_plane

// 14.72's points. Entries of the point table: x in PointX, the plan y in PointY, the frontal y in PointZ.
namespace leg_on_line {
// clang-format off
enum Point : int {
    A = 0, N = 1,           // the line a
    B2 = 2, B3 = 3,         // the line b
    B1 = 10, KEnd = 11, FEnd = 12, HEnd = 13, One = 14, C1 = 15,
    Leg = 16, OnTrue = 17, C = 18, B = 19, TickLeg = 45, LeaderFoot = 55,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace leg_on_line

// 14.73's points. Entries of the point table: x in PointX, the plan y in PointY, the frontal y in PointZ.
// The prism by three corners: the back left foot (x0, the back of the base
// and the base's height), the back right foot (x1) and the front left top
// (the front of the base and the top).
namespace rhombus_section {
// clang-format off
enum Point : int {
    BackLeft = 0, BackRight = 1, FrontTop = 2,
    F = 3, Q = 4,                 // f
    H = 6,                        // the end of h'
    Ten = 10, One = 11, F1End = 12, Two = 15, Three = 16, Five = 17, OnAxis = 18, Six = 19,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace rhombus_section

// 14.78's points. Entries of the point table: x in PointX, the plan y (and the Π4 view's y) in
// PointY, the frontal y in PointZ.
namespace cube_on_edge {
// clang-format off
enum Point : int {
    B = 0, A = 1, NEnd = 2,
    Foot5 = 5, X1Lo = 6, X1Hi = 7, Foot8 = 8, B4 = 9, A4 = 10, N4End = 11, N4 = 12, Foot13 = 13, N = 14,
    NFront = 15, Leg16 = 16, OnTrue17 = 17, C = 20, One = 25, Two = 26, MFront = 30, MPlan = 31, M = 32,
    Leg33 = 33, OnTrue35 = 35, F = 36, HEnd = 45, FMid = 47, Foot70 = 70, MPlanLo = 71, Foot80 = 80,
    Tick96 = 96, D = 100, E = 101, G = 102, H = 103,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace cube_on_edge

// 14.74's points. Entries of the point table: x in PointX, the plan y in PointY, the frontal y in PointZ.
// The edges: EC of C, EB of B, EA of A (PointZ[EA] the top of the
// prism); PointZ[BHeight] is the height of B''.
namespace isosceles_prism_section {
// clang-format off
enum Point : int {
    EC = 0, EB = 1, EA = 2, BHeight = 3,
    N = 5, FLo = 6, FHi = 7, HLo = 8, HHi = 9, One = 10, TickB = 20, TickA = 21,
    A = 12, B = 13, C = 14,    // the vertices of the section
    PointCount = 22,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace isosceles_prism_section

// 14.75's points. Entries of the point table: x in PointX, the plan y in PointY, the frontal y in PointZ.
// The edges: EA of A, EB of B, EC of C (PointZ[EC] the top of the
// prism); PointZ[BHeight] is the height of B''.
namespace right_angled_prism_section {
// clang-format off
enum Point : int {
    EA = 0, EB = 1, EC = 2, BHeight = 3,
    FLo = 6, FHi = 7, HLo = 8, HHi = 9, One = 10,
    A = 12, B = 13, C = 14,    // the vertices of the section
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace right_angled_prism_section

// 14.76's points. Entries of the point table: x in PointX, the plan y in PointY, the frontal y in PointZ.
namespace parallelogram_pyramid_section {
// clang-format off
enum Point : int {
    C0 = 0, C1 = 1, C2 = 2, C3 = 3,   // the base corners, on the base line
    A = 4, Apex = 5, One = 6, B = 10, G12 = 12, G13 = 13,
    Two = 15, Three = 16, Four = 17, Five = 18, N = 19, NPast = 20, NEnd = 21, C = 25, D = 26,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace parallelogram_pyramid_section

// 14.77's points. Entries of the point table: x in PointX, the plan y (and the new view's y) in
// PointY, the frontal y in PointZ.
namespace cube_from_edge {
// clang-format off
enum Point : int {
    B = 0, C = 1, A = 2, X1Hi = 3, D = 4, A4 = 5, F4 = 6, F = 7, G = 8, E = 9, H = 10, X1Lo = 30,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace cube_from_edge

// ------------------------------------------------------------ text pages
void Text14_59Page1();
void Text14_59Page2();
void Text14_59Page3();
void Text14_60Page1();
void Text14_60Page2();
void Text14_60Page3();
void Text14_61Page1();
void Text14_61Page2();
void Text14_62Page1();
void Text14_62Page2();
void Text14_62Page3();
void Text14_63Page1();
void Text14_63Page2();
void Text14_64Page1();
void Text14_64Page2();
void Text14_64Page3();
// v 0: the statement at the top; any other value: 180 design units lower.
void Text14_65Page1(int v);
void Text14_65Page2();
void Text14_65Page3();
void Text14_66Page1();
void Text14_66Page2();
void Text14_67Page1();
void Text14_67Page2();
void Text14_68Page1();
void Text14_68Page2();
void Text14_69Page1();
void Text14_69Page2();
void Text14_70Page1();
void Text14_70Page2();
void Text14_71Page1();
void Text14_71Page2();
void Text14_71Page3();
void Text14_72Page1();
void Text14_72Page2();
void Text14_73Page1();
void Text14_73Page2();
void Text14_74Page1();
void Text14_74Page2();
void Text14_75Page1();
void Text14_75Page2();
void Text14_76Page1();
void Text14_76Page2();
void Text14_77Page1();
void Text14_77Page2();
void Text14_78Page1();
void Text14_78Page2();
void Text14_78Page3();
void Text14_78Page4();

// ------------------------------------------------------------ page parts
// The index digits of these pages: trunc(14 x TextScaleY).
constexpr Banded Index14 = FixedHeight(14);
