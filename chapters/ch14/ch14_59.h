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

// The points each problem keeps, after its steps (ProblemPoints).
ProblemPoints Points14_59();
ProblemPoints Points14_60();
ProblemPoints Points14_61();
ProblemPoints Points14_62();
ProblemPoints Points14_63();
ProblemPoints Points14_64();
ProblemPoints Points14_65();
ProblemPoints Points14_66();
ProblemPoints Points14_67();
ProblemPoints Points14_68();
ProblemPoints Points14_69();
ProblemPoints Points14_70();
ProblemPoints Points14_71();
ProblemPoints Points14_72();
ProblemPoints Points14_73();
ProblemPoints Points14_74();
ProblemPoints Points14_75();
ProblemPoints Points14_76();
ProblemPoints Points14_77();
ProblemPoints Points14_78();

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
}  // namespace tangent_line_point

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
constexpr HeightRule Index14 = FixedHeight(14);
