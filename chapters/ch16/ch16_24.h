// Chapter 16, shadows in linear perspective: the cards, the step functions
// and the text pages of illustrations 16.24 (the shadow of a balcony on a
// wall) and 16.25 (the shadow of an abacus on a column).
#pragma once

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/drawing.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card16_24();
void Card16_25();

// ------------------------------------------------------- step functions
void Illustration16_24();
void Illustration16_25();

// ------------------------------------------------------------ text pages
void Text16_24Page1();
void Text16_24Page2();
void Text16_25Page1();
void Text16_25Page2();
void Text16_25Page3();
void Text16_25Page4();

// ============================================ illustration 16.24
namespace balcony {
// The drawing's points (design units).
// clang-format off
enum Point : int {
    Left,            // the left vanishing point on the horizon h
    Right,           // the right vanishing point
    WallNearLow, WallFarLow, WallFarHigh, WallNearHigh,
    EndLow, EndHigh,
    K1, K, N, AboveN, C, B, A, H, AboveH,
    L, L1,           // the light and its secondary projection on the horizon
    A1, Point1, AStar, BStar, HStar, LeavesBalcony,
    Arrow1, ArrowA, ArrowB, ArrowH,
    PointCount
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace balcony

// ============================================ illustration 16.25
namespace abacus {
// The drawing's points (design units).  F and E stand on the horizon (the
// y of Horizon), L at the height of Height and its secondary projection L1
// on the horizon under it.
// clang-format off
enum Point : int {
    Horizon, Height,
    A, B, RightLow, LeftHigh, NearHigh, RightHigh, FarLow, F, E, Centre,
    TopLeft, TopNear, TopFar, TopRight, FootLeft, FootNear, FootRight,
    L, L1, Point1, SecondaryArrow, AStar, RayArrow, Point3, Point2,
    Point4, BackLeftEnd, BackRightEnd, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace abacus
