// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.20 to 15.26.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card15_20();
void Card15_21();
void Card15_22();
void Card15_23();
void Card15_24();
void Card15_25();
void Card15_26();

// ------------------------------------------------------- step functions
void Illustration15_20();
void Illustration15_21();
void Illustration15_22();
void Illustration15_23();
void Illustration15_24();
void Illustration15_25();
void Illustration15_26();

// ------------------------------------------------------------ text pages
void TextPage15_20_1();
void TextPage15_20_2();
void TextPage15_20_3();
void TextPage15_21_1();
void TextPage15_21_2();
void TextPage15_21_3();
void TextPage15_21_4();
void TextPage15_21_5();
void TextPage15_21_6();
void TextPage15_22_1();
void TextPage15_22_2();
void TextPage15_22_3();
void TextPage15_22_4();
void TextPage15_22_5();
void TextPage15_22_6();
void TextPage15_22_7();
void TextPage15_23_1();
void TextPage15_23_2();
void TextPage15_24_1();
void TextPage15_24_2();
void TextPage15_24_3();
void TextPage15_24_4();
void TextPage15_24_5();
void TextPage15_24_6();
void TextPage15_24_7();
void TextPage15_25_1();
void TextPage15_25_2();
void TextPage15_25_3();
void TextPage15_25_4();
void TextPage15_25_5();
void TextPage15_25_6();
void TextPage15_25_7();
void TextPage15_25_8();
void TextPage15_25_9();
void TextPage15_25_10();
void TextPage15_26_1();
void TextPage15_26_2();
void TextPage15_26_3();
void TextPage15_26_4();
void TextPage15_26_5();
