// Chapter 14, harder problems 14.1 to 14.17: the cards, the step functions
// and the text pages that the chapter's tables call, and the points of the
// problems whose tests (tests/ch14*.cpp) read them, each group saying so.
#pragma once

#include "browser/browser.h"
#include "chapters/ch14/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_1();
void Card14_2();
void Card14_3();
void Card14_4();
void Card14_5();
void Card14_6();
void Card14_7();
void Card14_8();
void Card14_9();
void Card14_10();
void Card14_11();
void Card14_12();
void Card14_13();
void Card14_14();
void Card14_15();
void Card14_16();
void Card14_17();

// ------------------------------------------------------- step functions
void Illustration14_1();
void Illustration14_2();
void Illustration14_3();
void Illustration14_4();
void Illustration14_5();
void Illustration14_6();
void Illustration14_7();
void Illustration14_8();
void Illustration14_9();
void Illustration14_10();
void Illustration14_11();
void Illustration14_12();
void Illustration14_13();
void Illustration14_14();
void Illustration14_15();
void Illustration14_16();
void Illustration14_17();

// ------------------------------------------- what the problems find
// Each problem's Found(): what its steps set, read by the tests once the
// problem is drawn.
namespace right_triangle_on_hypotenuse {
struct Findings {
    double sphereRadius;   // the sphere on the diameter AB
    double sectionRadius;  // the circle the projecting plane of a cuts
};
Findings Found();
}  // namespace right_triangle_on_hypotenuse
namespace sphere_cutting_oblique_cylinder {
struct Findings {
    double aFrontY;       // the y of A''
    double ox;            // the x of O
    double sphereRadius;  // the sphere about O''
};
Findings Found();
}  // namespace sphere_cutting_oblique_cylinder
namespace cone_circle {
struct Findings {
    double sphereRadius;  // the sphere about C through the circle
};
Findings Found();
}  // namespace cone_circle
namespace sphere_touching_cylinder {
struct Findings {
    double radius1;  // the sphere about O1
    double radius2;  // the sphere about O2
};
Findings Found();
}  // namespace sphere_touching_cylinder
namespace square_on_skew_lines {
struct Findings {
    double side;  // the cube's side
};
Findings Found();
}  // namespace square_on_skew_lines
namespace horizontal_at_angle {
struct Findings {
    Pt x1Through;      // the point X1 passes through
    Pt x1End;          // the far end of X1
    double distanceM;  // M's distance from the plane
    Pt basePoint;      // the base point on the circle about 20
    Pt x2Start;        // the start of X2
    Pt x2End;          // the end of X2
    Pt levelPoint;     // the point of the horizontal through M
};
Findings Found();
}  // namespace horizontal_at_angle
namespace tangent_sphere {
struct Findings {
    double circleRadius;  // r, the circle the frontally projecting plane through a cuts
};
Findings Found();
}  // namespace tangent_sphere
namespace sphere_inscribed_in_pyramid {
struct Findings {
    double distanceR;  // R, the distance from O to the face SBC
};
Findings Found();
}  // namespace sphere_inscribed_in_pyramid
namespace inclined_cylinder {
struct Findings {
    double trueMN;          // |MN| on the plan
    double frontMN;         // the slope of i'' = M''N''
    double cylinderRadius;  // r, the cylinder's outline about L''3
};
Findings Found();
}  // namespace inclined_cylinder

// ------------------------------------------------------------ text pages
void Text14_1Page1();
void Text14_1Page2();
void Text14_1Page3();
void Text14_1Page4();
void Text14_2Page1();
void Text14_2Page2();
void Text14_3Page1();
void Text14_3Page2();
void Text14_4Page1();
void Text14_4Page2();
void Text14_5Page1();
void Text14_5Page2();
void Text14_6Page1();
void Text14_6Page2();
void Text14_6Page3();
void Text14_6Page4();
void Text14_6Page5();
void Text14_6Page6();
void Text14_6Page7();
void Text14_7Page1();
// mode 1 prints the page in red, any other in the colour in force; it ends
// black.
void Text14_7Page2(int mode);
void Text14_7Page3();
void Text14_7Page4();
void Text14_7Page5();
void Text14_8Page1();
void Text14_8Page2();
void Text14_8Page3();
void Text14_8Page4();
void Text14_8Page5();
void Text14_8Page6();
void Text14_9Page1();
void Text14_9Page2();
void Text14_9Page3();
void Text14_9Page4();
void Text14_9Page5();
void Text14_9Page6();
void Text14_10Page1();
void Text14_10Page2();
void Text14_10Page3();
void Text14_10Page4();
void Text14_11Page1();
void Text14_11Page2();
void Text14_11Page3();
void Text14_11Page4();
void Text14_11Page5();
void Text14_12Page1();
void Text14_12Page2();
void Text14_12Page3();
void Text14_12Page4();
void Text14_12Page5();
void Text14_13Page1();
void Text14_13Page2();
void Text14_13Page3();
void Text14_13Page4();
void Text14_14Page1();
void Text14_14Page2();
void Text14_14Page3();
void Text14_14Page4();
void Text14_14Page5();
void Text14_15Page1();
void Text14_15Page2();
void Text14_15Page3();
void Text14_16Page1();
void Text14_16Page2();
void Text14_16Page3();
void Text14_16Page4();
void Text14_17Page1();
void Text14_17Page2();
void Text14_17Page3();
void Text14_17Page4();
void Text14_17Page5();
void Text14_17Page6();

// ============================================ illustration 14.1: the points its test reads, in design units
// The given line a by two points, A and B, the sphere's centre O; in the new
// view Ō and the new projections of a's points, the ends of the circle cut
// by the projecting plane of a (in the plan and in the new view), C̄2 and
// C̄1 where ā meets it; the solutions C1 and C2.
namespace right_triangle_on_hypotenuse {
// clang-format off
enum Point : int { LineAStart, LineAEnd, A, B, O, ONew, LineAStartNew, LineAEndNew, SectionEndNew, SectionStartNew,
                   SectionStart, SectionEnd, C2New, C1New, C1, C2, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace right_triangle_on_hypotenuse

// ============================================ illustration 14.4: the points its test reads, in design units
// The ends of a, the cone's apex K, points 1 to 5 (4 and 5 in the plan
// only), the centres O1 and O2, and the point at x 0 of the trace of the
// plane through K and a on Γ (in the plan).
namespace sphere_touching_cylinder {
enum Point : int { LineAStart, LineAEnd, K, One, Two, Three, Four, Five, O1, O2, TraceAtLeft, PointCount };
extern PointTable<PointCount> P;
}  // namespace sphere_touching_cylinder

// ============================================ illustration 14.7: the points its test reads, in design units
// The given h1, h2 and a by their ends, the end of f on h1, L and the end of
// h3, the end drawn of b (b' on the plan's level y 560, b'' above it), the
// end to which the result's a'' is drawn, points 1 and 2, M.
namespace equidistant_point {
// clang-format off
enum Point : int { H1Start, H1End, H2Start, H2End, LineAStart, LineAEnd, FEnd, L, H3End, BEnd, LineAFrontEnd, One, Two,
                   M, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace equidistant_point

// ============================================ illustration 14.5: the points its test reads, in design units
// The point where h and f of Σ meet and their ends drawn, the point where a
// and b of Ω meet and their ends, the side AB; the feet of p' and p'' on the
// axis (p'' in the frontal view only); the points of p on the frontal and on
// the horizontal of Γ through B, and the points 1 and 2 where these meet f
// and h; where m'' and m' meet the axis; the ends of a1 and b1 on the axis
// (in the plan at A's level and on b1'); 3 and 4 on a1 and b1; D, then C.
namespace parallelogram_perpendicular_to_plane {
// clang-format off
enum Point : int { SigmaCorner, LineHEnd, LineFEnd, OmegaCorner, LineBEnd, LineAEnd, A, B, PPlanOnAxis, PFrontOnAxis,
                   FrontalOnP, One, HorizontalOnP, Two, MFrontOnAxis, MPlanOnAxis, A1End, B1End, Three, Four, D, C,
                   PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace parallelogram_perpendicular_to_plane

// ============================================ illustration 14.6: the points its test reads, in design units
// The given m, b and a by their ends, and M; N on b and the drawn ends of
// f'' and h' of Ω through it; point 1 and the end of Ω's horizontal through
// it; 2 and the end drawn of Σ's horizontal through M; 3 and the ends of
// Ω's horizontal through it; 4; the ends of k (from a little past 4, drawn
// on beyond 2); the point through which
// X1 runs and its ends; the point through which X2 runs and its ends; for
// each given end of b and a its foot on X1, its first new view, its foot on
// X2 and its second new view; the ticks on AB and BC; A and B as one point
// in the second new view, B̄'' and Ā'' in the first, C̄ in both; A, B, C,
// D.
// A point's plan is (X, Y), its frontal view (X, Z); the auxiliary views are
// plain points (X, Y).
namespace square_on_skew_lines {
// clang-format off
enum Point : int { MStart, MEnd, BStart, BEnd, AStart, AEnd, M, N, FrontalEnd, HorizontalEnd, One, OneHorizontalEnd,
                   Two, SigmaHorizontalEnd, Three, ThreeHorizontalStart, ThreeHorizontalEnd, Four, KStart, KEnd,
                   X1Through, X1Start, X1End, X2Through, X2Start, X2End,
                   BStartFoot1, BEndFoot1, AStartFoot1, AEndFoot1, BStartNew1, BEndNew1, AStartNew1, AEndNew1,
                   BStartFoot2, BEndFoot2, AStartFoot2, AEndFoot2, BStartNew2, BEndNew2, AStartNew2, AEndNew2,
                   TickAB, TickBC, ABNew2, BNew1, ANew1, CNew2, CNew1, A, B, C, D, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace square_on_skew_lines

// ============================================ illustration 14.8: the points its test reads, in design units
// The given A, B, C and M; for each its foot on X1, its first new view (Ā''1
// on B̄''1: AB projects to a point), its foot on X2 and its second new view;
// the foot of the perpendicular from M̄''1 to ABC; the ends of the base
// circle's diameter and of h'1, the ends drawn of the two solutions h̄'2 and
// their points on the circle, the level point's feet on X2 and X1, the
// solutions' points in the plan and the ends of their h'.
namespace horizontal_at_angle {
// clang-format off
enum Point : int { A, B, C, M, X1Through, X1Start, X1End, AOnX1, BOnX1, COnX1, MOnX1, ANew1, BNew1, CNew1, MNew1,
                   X2Start, X2End, AOnX2, BOnX2, COnX2, MOnX2, ANew2, BNew2, CNew2, MNew2, MFoot, BasePoint,
                   BaseOther, LevelPoint, BaseEnd, BaseOtherEnd, H1End, FirstNewEnd, SecondNewEnd, FirstNew,
                   SecondNew, LevelOnX2, LevelOnX1, SecondInPlan, FirstInPlan, FirstPlanEnd, SecondPlanEnd,
                   PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace horizontal_at_angle

// ============================================ illustration 14.2: the points its test reads, in design units
// Points in space, all but five in the frontal plane of the axis: the
// outline's corners (the bases' ends), the bases' centres and their back
// and front ends, the top of the axis, A, the left end E of m1 and its
// centre, the foot N of the perpendicular from A'' to the left generator,
// the end and the centre of m2 and its front end, and the sphere's centre O.
namespace sphere_cutting_oblique_cylinder {
// clang-format off
enum Point : int { BaseLeft, BaseRight, TopLeft, TopRight, LowerCentre, UpperCentre, LowerBack, LowerFront, UpperBack,
                   UpperFront, AxisTop, A, E, M1Centre, N, M2End, M2Centre, M2Front, O, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace sphere_cutting_oblique_cylinder

// ============================================ illustration 14.3: the points its test reads, in design units
// The apex S and the ends of the base's frontal view; in plan the contact
// points of the contour generators with the base; the base's centre; the
// ends drawn of the axis, C and the circle's centre O below it; the
// circle's ends across; where the sphere meets the contour generators
// S-BaseUpper and S-BaseLower; the points 1 to 4 (1 and 3, 2 and 4 one
// frontal view each).
namespace cone_circle {
// clang-format off
enum Point : int { S, BaseUpper, BaseLower, T1, T2, BaseCentre, AxisStart, AxisEnd, C, O, CircleLeft, CircleRight,
                   UpperNear, UpperFar, LowerNear, LowerFar, One, Two, Three, Four, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace cone_circle

// ============================================ illustration 14.13: the points its test reads, in design units
// The points of the table.  The centre O and the ends of a; where the link
// line of O'' meets X1, the ends of X1, the new views of a's ends (the
// upper end, at depth 0, on X1) and the foot of the lower one on X1.  The
// end of the link line through C'', C'' the middle of the chord a'' cuts
// from the outline, the ends of the extension lines and of the dimension
// line of r.  In the new view: the parallel to ā' at r (its end and a point
// of it), the ends and middle of r's dimension, C̄' = Ō', the left end of
// the cut circle, the point of tangency 1̄'.  a' extended past its lower end,
// and the part of it hidden by the sphere; the point of tangency 1.
namespace tangent_sphere {
// clang-format off
enum Point : int { O, LineAStart, LineAEnd, OOnX1, X1Start, X1End, LineAEndNew, LineAStartOnX1, LineAStartNew,
             OLinkEnd, C, CExtensionEnd, RightmostExtensionEnd, DimensionFrom, DimensionTo, ParallelEnd,
             ParallelAtR, NewDimensionFrom, NewDimensionTo, NewDimensionMiddle, CNew, CutCircleLeft, OneNew,
             LineAExtended, HiddenStart, HiddenEnd, One, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace tangent_sphere

// ============================================ illustration 14.16: the points its test reads, in design units
// The cylinder: the top of its left outline in the front (its Y the y of
// the plan's centre), the foot of its right outline, its axis in the plan;
// the apex A on a and the end of a; B on the left outline and C on the
// right (in the front); the ends of the cone's base in the front; 1, where a meets the base plane, 2, where b touches the base, and
// the end of b.
namespace cylinder_section {
// clang-format off
enum Point : int { OutlineTop, OutlineBottom, Axis, A, LineAEnd, B, C, BaseLeft, BaseRight, One, Two, LineBEnd, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace cylinder_section

// ============================================ illustration 14.17: the points its test reads, in design units
// A and B, the ends of i'', M and N; N̄ (its x; its z is N''s), the x of the
// end of X; on Π4: the point of X2 on N's link and the ends of X2, the feet
// of M, A and B on X2, N'2, M'2, A'2, B'2; on Π5: the
// point of X3 on M'2N'2 and the ends of X3, the feet of A and B on X3 and
// A''3, B''3, the line Γ (a point of it, its ends, the ticks of its
// distance and its leader), the midpoint of A''3B''3 and the ends of Λ, the
// right-angle sign there and the ticks on the chord's halves; L''3, L'2
// and the end of i'2; the plan y of L' and the end of i'; the foot of j''
// on X.  They stand here as the tests read them.
namespace inclined_cylinder {
// clang-format off
enum Point : int { A, B, IStart, IEnd, M, N, NTurned, XEnd, NOnX2, X2End, X2Start, MOnX2, AOnX2, BOnX2, NNew2, MNew2,
             ANew2, BNew2, X3Through, X3Start, X3End, AOnX3, BOnX3, ANew3, BNew3, GammaThrough, GammaStart, GammaEnd,
             GammaTickPoint, GammaTickFoot, TickGamma, TickAxis, GammaLeader, MidAB3, LambdaStart,
             LambdaEnd, SignOnChord, SignOnLambda, SignCorner, SignDot, TickA3, TickB3, LNew3, LNew2, INew2End,
             LPlan, IPlanEnd, JOnX, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace inclined_cylinder

// ============================================ illustration 14.14: the points its test reads, in design units
// A, B (B'' = C'' in front, B' = S' in the plan), C' (C lies behind B); a
// point fixing the
// direction of Γ' and its end, point 1; in the new view B̄'', Ā'' = C̄'' and
// S̄'', the points on X1 and on S̄''Ā'' whose midpoint gives the bisector
// Λ̄'', 2̄'' and the end of Λ̄''; 2'', the end of Σ'', O; the start of X1,
// the end of the turned axis, the tick on B̄''2̄''; S (above B); the tick
// on B''S'' and the foot of R on the face SBC.  Here because the tests read
// the table.
namespace sphere_inscribed_in_pyramid {
// clang-format off
enum Point : int { A, B, C, GammaDirection, GammaEnd, One, BNew, ACNew, SNew, OnNewAxis, OnFaceSA, OnBisector, TwoNew,
             LambdaEnd, Two, SigmaEnd, O, X1Start, NewAxisEnd, TickTwo, S, TickOnBS, OOnFaceSBC, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace sphere_inscribed_in_pyramid

// ============================================ illustration 14.15: its named points, in design units
// The points of the table, each kept for all its views ((x, z) the
// frontal view, (x, y) the plan or an auxiliary view).  The triangle ABC;
// the left end of a (its y and z a's y in both views), the right end of a
// (its x), the x's of b's ends.  1 on n, where the perpendicular from B'
// meets A'C', and n's end; 2, 3 where the frontal plane through a cuts AC
// and BC, 4 = a ∩ Σ; 5, 6 and 7 = b ∩ Σ likewise for b; 8, a point of a.
// The ends of X1, the feet of A', B', C' on it and their first auxiliary
// views A̅'', B̅'', C̅''; 7̅'' (on X1) and the foot of 6' on X1, the ends of
// b̅''; the foot of 4' and 4̅'', the end drawn of a̅''; 1̅''; the foot of 8'
// and 8̅''.  Where X2 crosses m̅'' and its ends; the feet of B̅'' and 8̅'' on
// X2; m̿', B̿' and 8̿', the point m and the traces of Σ and Γ in the second
// auxiliary view; the ends drawn of those traces, their midpoint and the
// end of Λ's trace.  O_B, the centre when the ball touches Σ at B, in both
// auxiliary views; O̿', O̅'', their feet on X2 and X1; O.  b's y in the plan
// and the frontal view (LineBLevel).
namespace rolling_ball {
// clang-format off
enum Point : int { A, B, C, LineALeft, LineARight, LineBLeft, LineBRight, One, NEnd, Two, Three, Four, Five, Six,
             Seven, X1Start, X1End, AOnX1, BOnX1, COnX1, AView1, BView1, CView1, SevenView1, SixOnX1,
             FourOnX1, FourView1, LineAView1End, OneView1, EightOnX1, EightView1, X2OnM, X2Start, X2End,
             BOnX2, EightOnX2, MView2, BView2, EightView2, OBView2, SigmaTraceEnd,
             GammaTraceEnd, TraceEndsMiddle, LambdaTraceEnd, OView2, OOnX2, OBView1, OView1, OOnX1,
             O, Eight, LineBLevel, PointCount };
// clang-format on
extern PointTable<PointCount> P;
}  // namespace rolling_ball
