// Chapter 1, "ПРОЕЦИРОВАНИЕ": cards, step functions and text pages of
// illustrations 1.1 to 1.9, the three-view drafting helpers and the card
// sketches drawn from tables.
#pragma once

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card1_1();
void Card1_2();
void Card1_3();
void Card1_4();
void Card1_5();
void Card1_6();
void Card1_7();
void Card1_8();
void Card1_9();


// ------------------------------------------------------- step functions
void Illustration1_1();
void Illustration1_2();
void Illustration1_3();
void Illustration1_4();
void Illustration1_5();
void Illustration1_6();
void Illustration1_7();
void Illustration1_8();
void Illustration1_9();

// ---------------------------------------------- three-view drafting helpers
// Frame: OriginX, OriginY (the drawing's origin) and WorkX1, WorkY1 (the
// spatial sketch's origin), device pixels.  Point i: tx[i] x in pixels,
// ty[i] y in design units, tz[i] z in pixels.
// Point i in the three views (see three_view_drafting.cpp): the frontal
// view's x and y and the horizontal view's y, device pixels.
double ThreeViewFrontX(int i);
double ThreeViewFrontY(int i);
double ThreeViewTopY(int i);
void DrawThreeViewAxes();
void DrawThreeViewLinks(int i, int j);
void DrawThreeViewSegment(int i, int j);

// ------------------------------------------------------------- text pages
void Page1_1_1();
void Page1_1_2();
void Page1_1_3();
void Page1_1_4();
void Page1_1_5();
void Page1_2_1();
void Page1_2_2();
void Page1_2_3();
void Page1_2_4();
void Page1_2_5();
void Page1_2_6();
void Page1_2_7();
void Page1_2_8();
void Page1_2_9();
void Page1_3_1();
void Page1_3_2();
void Page1_3_3();
void Page1_3_4();
void Page1_3_5();
void Page1_3_6();
void Page1_3_7();
void Page1_3_8();
void Page1_3_9();
void Page1_3_10();
void Page1_3_11();
void Page1_3_12();
void Page1_3_13();
void Page1_4_1();
void Page1_4_2();
void Page1_4_3();
void Page1_4_4();
void Page1_4_5();
void Page1_4_6();
void Page1_4_7();
void Page1_5_1();
void Page1_5_2();
void Page1_5_3();
void Page1_5_4();
void Page1_6_1();
void Page1_6_2();
void Page1_6_3();
void Page1_6_4();
void Page1_6_5();
void Page1_7_1();
void Page1_7_2();
void Page1_7_3();
void Page1_7_4();
void Page1_7_5();
void Page1_7_6();
void Page1_7_7();
void Page1_7_8();
void Page1_8_1();
void Page1_8_2();
void Page1_8_3();
void Page1_9_1();
void Page1_9_2();
void Page1_9_3();
void Page1_9_4();
void Page1_9_5();

// ------------------------------------------------------ chapter 1, part 2
// (declarations of illustrations 1.10 to 1.15 follow below)
