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
    A4, One4,
    Under1,      // the point of h' below 1 = f''s end
    A4Line,
    SigmaLabel4, // where the name of Σ₄ is led from
    CircleEnd,   // the end on b₄ of the parallel circle's radius
    ALabel4,
    B4Lo, B4Hi, SigmaFoot, Vertex,
    X2Mid, X2Hi, X2Lo,
    OX2Foot, O5, AX2Foot, A5, LineX2Foot, A5Line,
    B5Lo, B5Hi,
    One5, Two5, OneX2Foot, TwoX2Foot, One4b, Two4b,
    OneX1Foot, TwoX1Foot, One, Two,
    Corner,      // the right angle of b₅ and a₅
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

// 14.63's points, as the tests read them: the frontal f, the horizontal h,
// the line m and the point N of m through which the line n runs
// perpendicular to f and h; the ends of n'' and of n' as drawn, f'' drawn
// on past F1, the feet of n'' on f'' and of n' on h'.
namespace parallel_images_plane {
// clang-format off
enum Point : int {
    F0, F1,      // f
    H2, H3,      // h
    M4, M5,      // m
    N,
    NFrontTo, NPlanTo, NFrontFrom, NPlanFrom,
    FLong,
    FFootOfN, HFootOfN,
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
    Moved4, Moved6,  // the points 4 and 6 of a' (Σ' moved by the shift)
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

// 14.67's points, one table of points in space: x, the plan y (and the new view's y) as
// y, the frontal y as z.
namespace horizontal_of_plane {
// clang-format off
enum Point : int {
    PA, PB,
    Common,           // f ∩ h
    F3, H4,       // the ends of f and of h''
    FPoint,          // f̄', the point f projects to
    X1Lo, X1Hi,
    NewA, Leg, Touch, SigmaLo, SigmaHi, One,
    FootOne, P1, HEnd, LabelFoot,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace horizontal_of_plane

// 14.68's points, one table of points in space: x, the plan y (and the new view's y) as
// y, the frontal y as z.
namespace hypotenuse_parallel_to_plane {
// clang-format off
enum Point : int {
    B0, B1, B2,     // the line b (2: the far end of b')
    A3, Common, A5, // the line a; 4 = a ∩ b
    PA, PB, PC, AEnd,
    Two, Three,     // 2 and 3 of the line k of Σ parallel to AB
    O, Leg,
    Axis1, X1Lo, X1Hi, DiameterEndB, DiameterFoot, AExt,
    ThreeFoot, NewThree, CommonFoot, New4, NewC, NewC1, NewAEnd,
    FrontArcFrom, FrontArcTo, PlanArcTo, PlanArcFrom,
    TickAO, TickBO, DiameterEndA,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace hypotenuse_parallel_to_plane

// 14.69's points, one table of points in space: x, the plan y as y, the
// frontal y as z.
namespace isosceles_right_triangle {
// clang-format off
enum Point : int {
    B0, Common,        // b (1 = a ∩ b)
    H2, H3,            // h
    A4, A5, A6,    // a (5: the end of a', 6: the end of a'')
    B7,                    // the end of b'
    PA, PC, PB,
    Leg, TickLeg, TickBLeg, TickBC,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace isosceles_right_triangle

// 14.70's points, one table of points in space: x, the plan y as y, the
// frontal y as z.
namespace vertex_on_perpendicular {
// clang-format off
enum Point : int {
    E, D, A, B,
    Corner, O, Leg, Cut, C, TickAO, TickBO,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace vertex_on_perpendicular

// 14.71's points, one table of points in space: x, the plan y as y, the
// frontal y as z.
namespace triangle_parallel_to_plane {
// clang-format off
enum Point : int {
    B, A, P,             // P: the end of m'
    K, F4, H5,           // f ∩ h, the ends of f and h
    MEnd,                        // the end of m''
    FMeetsK, HMeetsK, KFrontFrom, KFrontTo, KPlanFrom, KPlanTo,
    HMeetsN, FMeetsN, NPlanFrom, NPlanTo, NFrontFrom, NFrontTo,
    F1End, H1End, One, Two, C,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace triangle_parallel_to_plane

// 14.72's points, one table of points in space: x, the plan y as y, the
// frontal y as z.
namespace leg_on_line {
// clang-format off
enum Point : int {
    A, N,           // the line a: the vertex A and a's far end
    B2, B3,         // the two points given of the horizontal b
    B1, KEnd,       // a free point of a, and the end drawn of k through it
    FEnd, HEnd,     // the ends drawn of f and h, the lines of Σ through A
    One, C1,        // 1, where f meets k's level plane Λ; C1, where Σ meets k
    Leg, OnTrue,    // the true-length triangle's leg end; |AC| laid off on it
    C, B,           // the triangle's vertices found
    TickLeg, LeaderFoot,  // the tick on the leg, the foot of |AC|'s leader
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace leg_on_line

// 14.73's points, one table of points in space: x, the plan y as y, the
// frontal y as z.
// The prism by three corners: the back left foot (x0, the back of the base
// and the base's height), the back right foot (x1) and the front left top
// (the front of the base and the top).
namespace rhombus_section {
// clang-format off
enum Point : int {
    BackLeft, BackRight, FrontTop,
    F, Q,                 // f
    H,                        // the end of h'
    Ten, One, F1End, Two, Three, Five, OnAxis, Six,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace rhombus_section

// 14.78's points, one table of points in space: x, the plan y (and the Π4 view's y) as
// y, the frontal y as z.
namespace cube_on_edge {
// clang-format off
enum Point : int {
    B, A, NEnd,
    BFoot, X1Lo, X1Hi, AFoot, B4, A4, N4End, N4, N4Foot, N,
    NFront, NLegEnd, NTrueEnd, C, One, Two, MFrontEnd, MPlanEnd, M,
    MLegEnd, MTrueEnd, F, HEnd, FMid, MPlanFoot, MPlanLo, MFrontFoot,
    MLegTick, D, E, G, H,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace cube_on_edge

// 14.74's points, one table of points in space: x, the plan y as y, the
// frontal y as z.
// The edges: EC of C, EB of B, EA of A (EA's z the top of the
// prism); BHeight's z is the height of B''.
namespace isosceles_prism_section {
// clang-format off
enum Point : int {
    EC, EB, EA, BHeight,
    N, FLo, FHi, HLo, HHi, One, TickB, TickA,
    A, B, C,    // the vertices of the section
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace isosceles_prism_section

// 14.75's points, one table of points in space: x, the plan y as y, the
// frontal y as z.
// The edges: EA of A, EB of B, EC of C (EC's z the top of the
// prism); BHeight's z is the height of B''.
namespace right_angled_prism_section {
// clang-format off
enum Point : int {
    EA, EB, EC, BHeight,
    FLo, FHi, HLo, HHi, One,
    A, B, C,    // the vertices of the section
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace right_angled_prism_section

// 14.76's points, one table of points in space: x, the plan y as y, the
// frontal y as z.
namespace parallelogram_pyramid_section {
// clang-format off
enum Point : int {
    C0, C1, C2, C3,   // the base corners, on the base line
    A, Apex, One, B, G12, G13,
    Two, Three, Four, Five, N, NPast, NEnd, C, D,
    PointCount,
};
// clang-format on
// The points the problem keeps, after its steps (ProblemPoints).
ProblemPoints Points();
}  // namespace parallelogram_pyramid_section

// 14.77's points, one table of points in space: x, the plan y (and the new view's y) as
// y, the frontal y as z.
namespace cube_from_edge {
// clang-format off
enum Point : int {
    B, C, A, X1Hi, D, A4, F4, F, G, E, H, X1Lo,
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
