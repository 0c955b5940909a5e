// Chapter 16, shadows: the cards, the step functions and the text pages of
// illustrations 16.6 to 16.10.
#pragma once

#include "chapters/ch16/frame.h"

// ---------------------------------------------------------------- cards
void Card16_6();
void Card16_7();
void Card16_8();
void Card16_9();
void Card16_10();

// ------------------------------------------------------- step functions
void Illustration16_6();
void Illustration16_7();
void Illustration16_8();
void Illustration16_9();
void Illustration16_10();

// ------------------------------------------------------------ text pages
void Text16_6Page1();
void Text16_6Page2();
void Text16_7Page1();
void Text16_7Page2();
void Text16_7Page3();
void Text16_8Page1();
void Text16_8Page2();
void Text16_8Page3();
void Text16_9Page1();
void Text16_9Page2();
void Text16_10Page1();
void Text16_10Page2();
void Text16_10Page3();
