// Chapter 16, shadows in linear perspective: the cards, the step functions
// and the text pages of illustrations 16.26 (the shadow in a round arch)
// and 16.27 (a room lit by a lamp behind the viewer: the shadows of a rod,
// a picture and a table).
#pragma once

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/drawing.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card16_26();
void Card16_27();

// ------------------------------------------------------- step functions
void Illustration16_26();
void Illustration16_27();

// ------------------------------------------------------------ text pages
void Text16_26Page1();
void Text16_26Page2();
void Text16_26Page3();
void Text16_26Page4();
void Text16_27Page1();
void Text16_27Page2();
void Text16_27Page3();
void Text16_27Page4();

// ============================================ illustration 16.26
// The named points of the block, its arch and their shadows (design units).
// The horizon's right end, the vanishing points F2 and F1, the block's front
// corner C3 with the corners C4 (towards F1), C5 (towards F2) and the hidden
// back corner C6; the centre of the arc over F1 F2, the station point S and
// its foot P on the horizon, the distance point D, the measuring points N1,
// N2 and a point of the base line.  On the base line: the measures of C4 and
// C3 from N1, of C5 and C3 from N2, the traces of the lines C3-F1, C3-F2 and
// C5-F1 (the last raised to the block's height, its x the vertical measuring
// the niche), the measures of the niche's centre, jambs and depth.
// HeightTop is the block's true height over the trace of C3-F1, NicheHeight
// the niche's over the trace of C5-F1; C3Top .. C6Top the block's top
// corners.  On the front face: the niche's centre and jambs (the left jamb
// A), their tops, and the niche's height on the edges through C5 and C3;
// DepthRight, DepthLeft the niche's depth on the block's side edges,
// BackCentre and the back jambs with their tops where the back wall meets
// floor and ceiling.
//
// The arch: its key in the picture; the true-size circle's right end at its
// centre's height, its centre (at the x of TraceC3F2) and the corner of
// the square about the circle above that end; the front arch's
// centre and springings (the left one A'); three sample points on the circle
// (at 45 degrees, low and high), on the square around it and carried to both
// jambs and onto both halves of the front arch; the back arch's key,
// springings and centre; for each sample point of the front arch its foot on
// the floor, that foot carried to the back wall and the point above it on
// the back arch.
//
// The shadows: the light's foot L1 on the horizon and L; the ray of A's foot
// meeting the back wall's foot line and the shadow of A' above it (3*); the
// shadows of the top corners C3Top, C4Top on the ground (1*, 2*) and where
// the shadow of the top edge from C4Top reaches the x of C4; for three arch
// points and the key, the foot of the shadow on the back wall and the
// shadow.
//
// The ends of the horizon and the base line at the window's left edge, at
// the base line's right end and where the shadow steps cut them (x 600), and
// the places of the names written beside them ("h", "k", "к  F2").
namespace arch_in_block {
// clang-format off
enum Point : int {
    Right, F2, F1, C3, C4, C5, C6, ArcCentre, S, P, D, N1, N2, MeasureC4, MeasureC3ByN1, Base, MeasureC5, MeasureC3ByN2,
    TraceC3F1, TraceC3F2, HeightTop, C3Top, C4Top, C6Top, C5Top, MeasureCentre, NicheCentre, MeasureRightJamb,
    MeasureLeftJamb, RightJamb, LeftJamb, NicheHeight, MeasureDepth, DepthRight, DepthLeft, DepthRightTop, DepthLeftTop,
    BackCentre, BackRightJamb, BackLeftJamb, AboveBackRightJamb, TraceC5F1, NicheHeightOnC5, NicheHeightOnC3,
    LeftJambTop, RightJambTop, BackLeftJambTop, BackTopAtRightJamb, BackFootAtRightJamb, BackRightJambTop,

    FrontKey, CircleRight, CircleCentre, SquareTopRight, FrontArchCentre, RightSpringing, LeftSpringing, CircleDiagonal,
    DiagonalLeft, DiagonalRight, SquareLow, CircleLow, LowOnRightJamb, LowOnLeftJamb, LowLeft, LowRight, SquareHigh,
    CircleHigh, HighOnRightJamb, HighOnLeftJamb, HighLeft, HighRight, BackKey, BackLeftSpringing, BackRightSpringing,
    BackArchCentre, DiagonalLeftFoot, DiagonalLeftBackFoot, DiagonalLeftBack, LowLeftFoot, LowLeftBackFoot, LowLeftBack,
    HighLeftFoot, HighLeftBackFoot, HighLeftBack, DiagonalRightFoot, DiagonalRightBackFoot, DiagonalRightBack,
    LowRightFoot, LowRightBackFoot, LowRightBack, HighRightFoot, HighRightBackFoot, HighRightBack,

    L1, L, ShadowFoot3, Shadow3, Shadow1, Shadow2, Shadow2OnC4, DiagonalShadowFoot, DiagonalShadow, LowShadowFoot,
    LowShadow, HighShadowFoot, HighShadow, KeyShadowFoot, KeyShadow,

    HorizonLeft, BaseLeft, BaseRight, HorizonCut, BaseCut, HorizonName, BaseName, F2Name,
    PointCount
};
// clang-format on

// The point p (design units) as the steps run so far have found it.
Pt Stored(Point p);
// The arch in the block's front face: its radius (design units), from the
// measures of the block's side.
double ArchRadius();
}  // namespace arch_in_block

// ============================================ illustration 16.27
namespace lit_room {
// The room's points (design units; the numbers the construction is told in).
// clang-format off
enum Point : int {
    FrameTL, FrameBR, F, WallTL, WallBL, WallBR, WallTR,
    A, B,                     // the rod
    FrameBL,                  // (x0, y1), the foot of the left wall at the frame
    L1, L,                    // the lamp, both imaginary
    P1, P2, P1f, P2f, A1, P3f, P3,
    FrameTR,                  // (x1, y0)
    BStar,
    // the picture
    PA1, PB1, Back, PN1, PM1, PA, PB, PN, PM, P4f, P4, ShadowEnd,
    // the table
    T50, T51, T52, T53, T54, T55, T56, T57, Top, Foot, Leg60, Leg61,
    W62, W63, S64, S65, W66, S67, W68, S69, S70, S71, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace lit_room
