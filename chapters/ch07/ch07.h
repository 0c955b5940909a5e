// Chapter 7, curves: the cards of items 1-16 and the step functions and text
// pages of illustrations 7.1 to 7.10.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"
#include "chapters/ch07/curves.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card7_1();
void Card7_2();
void Card7_3();
void Card7_4();
void Card7_5();
void Card7_6();
void Card7_7();
void Card7_8();
void Card7_9();
void Card7_10();

// ------------------------------------------------------- step functions
void Illustration7_1();
void Illustration7_2();
void Illustration7_3();
void Illustration7_4();
void Illustration7_5();
void Illustration7_6();
void Illustration7_7();
void Illustration7_8();
void Illustration7_9();
void Illustration7_10();

// ------------------------------------------------------------ text pages
void TextPage7_1_1();
void TextPage7_1_2();
void TextPage7_1_3();
void TextPage7_1_4();
void TextPage7_1_5();
void TextPage7_1_6();
void TextPage7_1_7();
void TextPage7_1_8();
void TextPage7_1_9();
void TextPage7_1_10();
void TextPage7_2_1();
void TextPage7_2_2();
void TextPage7_2_3();
void TextPage7_2_4();
void TextPage7_3_1();
void TextPage7_3_2();
void TextPage7_4_1();
void TextPage7_4_2();
void TextPage7_4_3();
void TextPage7_5_1();
void TextPage7_5_2();
void TextPage7_6_1();
void TextPage7_6_2();
void TextPage7_7_1();
void TextPage7_8_1();
void TextPage7_8_2();
void TextPage7_9_1();
void TextPage7_9_2();
void TextPage7_9_3();
void TextPage7_9_4();
void TextPage7_9_5();
void TextPage7_10_1();

// The 42 points of the card's involute about (cx, cy), radius r (device
// pixels), into PolyBuf.
void InvoluteCardPoints(double cx, double cy, double r);

// ------------------------------------------------- key-frame counters
// Each counts the frames of one illustration's repeated step.
extern short CycloidFrame;      // 7.4: the rolling position of the key frames
extern short EllipsePointCount; // 7.3: the points of the first construction built
extern short RollingFrame;      // 7.5: the position of the rolling circle
extern short InvoluteFrame;     // 7.10: the tangents drawn
