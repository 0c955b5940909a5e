// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.1 to 15.9.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"

// ---------------------------------------------------------------- cards
void Card15_1();
void Card15_2();
void Card15_3();
void Card15_4();
void Card15_5();
void Card15_6();
void Card15_7();
void Card15_8();
void Card15_9();

// ------------------------------------------------------- step functions
void Illustration15_1();
void Illustration15_2();
void Illustration15_3();
void Illustration15_4();
void Illustration15_5();
void Illustration15_6();
void Illustration15_7();
void Illustration15_8();
void Illustration15_9();

// ------------------------------------------------------------ text pages
void TextPage15_1_1();
void TextPage15_1_2();
void TextPage15_1_3();
void TextPage15_1_4();
void TextPage15_1_5();
void TextPage15_1_6();
void TextPage15_1_7();
void TextPage15_1_8();
void TextPage15_1_9();
void TextPage15_1_10();
void TextPage15_2_1();
void TextPage15_2_2();
void TextPage15_2_3();
void TextPage15_2_4();
void TextPage15_2_5();
void TextPage15_2_6();
void TextPage15_2_7();
void TextPage15_2_8();
void TextPage15_3_1();
void TextPage15_3_2();
void TextPage15_3_3();
void TextPage15_3_4();
void TextPage15_3_5();
void TextPage15_4_1();
void TextPage15_4_2();
void TextPage15_4_3();
void TextPage15_4_4();
void TextPage15_4_5();
void TextPage15_4_6();
// withRemark 1 adds the closing remark at the bottom left.
void TextPage15_4_7(int withRemark);
void TextPage15_4_8();
void TextPage15_4_9();
void TextPage15_5_1();
void TextPage15_5_2();
void TextPage15_5_3();
void TextPage15_5_4();
void TextPage15_5_5();
void TextPage15_5_6();
void TextPage15_5_7();
void TextPage15_6_1();
void TextPage15_6_2();
void TextPage15_6_3();
void TextPage15_6_4();
void TextPage15_7_1();
void TextPage15_7_2();
void TextPage15_7_3();
void TextPage15_8_1();
void TextPage15_8_2();
void TextPage15_8_3();
void TextPage15_8_4();
void TextPage15_8_5();
void TextPage15_8_6();
void TextPage15_8_7();
void TextPage15_8_8();
void TextPage15_9_1();
void TextPage15_9_2();
void TextPage15_9_3();
