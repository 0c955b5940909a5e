// Chapter 16, shadows in linear perspective: the cards, the step functions
// and the text pages of illustrations 16.18 to 16.20 (the light source in
// perspective, the shadows of segments and of a plane figure, the shadow
// of a segment on stairs).
#pragma once

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/drawing.h"
#include "kit/kit.h"
#include "kit/text_page.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card16_18();
void Card16_19();
void Card16_20();

// ------------------------------------------------------- step functions
void Illustration16_18();
void Illustration16_19();
void Illustration16_20();

// ------------------------------------------------------------ text pages
void Text16_18Page1();
// lowerBy: design units added to every y (the page is printed again lower,
// under the page of the second scene); 0 prints the page as it stands.
void Text16_18Page2(double lowerBy);
void Text16_18Page3();
void Text16_18Page4();
void Text16_18Page5();
void Text16_18Page6();
void Text16_18Page7();
void Text16_19Page1();
void Text16_19Page2();
void Text16_19Page3();
void Text16_20Page1();
void Text16_20Page2();
void Text16_20Page3();
void Text16_20Page4();
void Text16_20Page5();
void Text16_20Page6();
void Text16_20Page7();
void Text16_20Page8();

// ============================================ illustration 16.19
namespace figure_in_perspective {
// The drawing's points (design units); the secondary projection L1 of the source is the x
// of L with the y of the horizon.
// clang-format off
enum Point : int {
    Horizon, A, B, C, N, L, AShadow, F, N1, NShadow,
    G1, T1, E1, H1, K1, G, T, E, H, K,
    GShadow, TShadow, KShadow, HShadow,
    P1Foot, P2Foot, P1, P2, AOnFigure, P3Shadow, P3, P4,
    GapG1, GapG2, GapA1, GapA2, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace figure_in_perspective

// ============================================ illustration 16.20
namespace stairs_in_perspective {
// The staircase (both cases): Pk is its corner k; F and E the vanishing
// points (E keeps the horizon's y as well), L the source, L1 the x of L on
// the horizon.  The first case: the vertical AB, the horizontal AC and the
// slanting BC.  The second case: AB not parallel to the risers, a landing
// on top.
// clang-format off
enum Point : int {
    // the staircase
    F, E, L, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16, P17, P18, P19, P20,
    P21, P22, P23, P24, L1,
    // the first case
    B, A, C, N7, N8, FBar, N10, N11, N14, N15, FBar2,
    N1, N2, N3, N4, N5, N6, AShadow, CShadow, N9, N12,
    N13, N16, N17, N18,
    // the second case
    A1s, As, Bs, Foot15, M1, M2, M3, MAShadow, M4, U, M5,
    M6, M7, M8, M9, M10, M11, M13, M14, M12, M15, V,
    S49, S50, S51,
    PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace stairs_in_perspective

// ============================================ illustration 16.18
namespace sources_in_perspective {
// The points of the scenes (design units).  The secondary projections of
// L (and of scene 2's L) take the horizon's y, those of the lit points only
// a y of their own under the x of the point.  Scenes 4 and 5 are computed
// when the lamp in front is first drawn (LampInFront); Horizon4 is the
// start of scene 4's horizon, and the lamp of scene 4 is drawn through its
// shade's centre and ends, its stand's foot and its bar's ends.
// clang-format off
enum Point : int {
    Horizon,
    L1Sun, L1SunOnHorizon, A1Pt, A1Foot, A1Shadow,       // scene 1
    L2Sun, L2SunOnHorizon, A2Pt, A2Foot, A2Shadow,       // scene 2
    A3Pt, A3Foot, A3Shadow, RayStart, RayUnderStart, ArcStart,  // scene 3
    Horizon4,                                            // scenes 4 and 5
    Lamp, LampFoot, APt, AFoot, CPt, CFoot, BPt, BFoot,
    AShadow, CShadow, BShadow,
    LampCentre, ShadeRight, ShadeLeft, StandFoot, BarLeft, BarRight,
    ImagFoot, ImagLamp, A5Pt, A5Foot, A5Shadow,
    PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace sources_in_perspective
