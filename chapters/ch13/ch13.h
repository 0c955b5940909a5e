// Chapter 13, affine correspondences: the cards of items 1-9, the step
// functions and the text pages of illustrations 13.1 to 13.8 (the exercise
// 13.9 has exercise13_9.h).
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card13_1();
void Card13_2();
void Card13_3();
void Card13_4();
void Card13_5();
void Card13_6();
void Card13_7();
void Card13_8();
void Card13_9();

// ------------------------------------------------------- step functions
void Illustration13_1();
void Illustration13_2();
void Illustration13_3();
void Illustration13_4();
void Illustration13_5();
void Illustration13_6();
void Illustration13_7();
void Illustration13_8();

// ------------------------------------------------------------ text pages
void Text13_1Page1();
void Text13_1Page2();
void Text13_1Page3();
void Text13_1Page4();
void Text13_1Page5();
void Text13_1Page6();
void Text13_1Page7();
void Text13_2Page1();
void Text13_2Page2();
void Text13_2Page3();
void Text13_2Page4();
void Text13_2Page5();
void Text13_3Page1();
void Text13_3Page2();
void Text13_3Page3();
void Text13_3Page4();
void Text13_4Page1();
void Text13_5Page1();
void Text13_5Page2();
void Text13_6Page1();
void Text13_6Page2();
void Text13_6Page3();
void Text13_7Page1();
void Text13_8Page1();
void Text13_8Page2();
// shade 0 prints the page in black, any other value in grey; both end black.
void Text13_8Page3(int shade);
void Text13_8Page4(int shade);
void Text13_8Page5();

// ------------------------------------------------------ the page layout
// The body heights of the chapter's pages (trunc of the value of the
// scale's band in force times TextScaleY): 13.1's; 13.2's to 13.4's; 13.6's
// and 13.8's last; 13.7's and 13.8's first; 13.8's fourth.
constexpr Banded Body13A = HeightAbove165(22, 20);
constexpr Banded Body13B = HeightAbove165(22, 21);
constexpr Banded Body13C = HeightAbove165(19.5, 19);
constexpr Banded Body13D = Height15Scaled(19.5, 19.5, 19.5, 19, 18.5);
constexpr Banded Body13E = Height15Scaled(19.5, 19.5, 18.5, 18.5, 18);

// ------------------------------------------------------------ pen roles
// Axes and centre lines.
constexpr Pen AxisPen = DashDotPen(Black);
