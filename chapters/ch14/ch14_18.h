// Chapter 14, problems 14.18 to 14.37: the cards, the step functions and
// the text pages.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_18();
void Card14_19();
void Card14_20();
void Card14_21();
void Card14_22();
void Card14_23();
void Card14_24();
void Card14_25();
void Card14_26();
void Card14_27();
void Card14_28();
void Card14_29();
void Card14_30();
void Card14_31();
void Card14_32();
void Card14_33();
void Card14_34();
void Card14_35();
void Card14_36();
void Card14_37();

// ------------------------------------------------------- step functions
void Illustration14_18();
void Illustration14_19();
void Illustration14_20();
void Illustration14_21();
void Illustration14_22();
void Illustration14_23();
void Illustration14_24();
void Illustration14_25();
void Illustration14_26();
void Illustration14_27();
void Illustration14_28();
void Illustration14_29();
void Illustration14_30();
void Illustration14_31();
void Illustration14_32();

// ------------------------------------------------------------ text pages
void Page14_18_1();
void Page14_18_2();
void Page14_19_1();
void Page14_19_2();
void Page14_20_1();
void Page14_20_2();
void Page14_20_3();
void Page14_20_4();
void Page14_21_1();
void Page14_21_2();
void Page14_21_3();
void Page14_21_4();
void Page14_21_5();
void Page14_22_1();
void Page14_22_2();
void Page14_22_3();
void Page14_22_4();
void Page14_23_1();
void Page14_23_2();
void Page14_23_3();
void Page14_23_4();
void Page14_23_5();
void Page14_24_1();
void Page14_24_2();
void Page14_24_3();
void Page14_24_4();
void Page14_25_1();
void Page14_25_2();
void Page14_25_3();
void Page14_25_4();
void Page14_25_5();
void Page14_26_1();
void Page14_26_2();
void Page14_26_3();
void Page14_26_4();
void Page14_27_1();
void Page14_27_2();
void Page14_27_3();
void Page14_27_4();
void Page14_27_5();
void Page14_28_1();
void Page14_28_2();
void Page14_28_3();
void Page14_28_4();
void Page14_29_1();
void Page14_29_2();
void Page14_29_3();
void Page14_30_1();
void Page14_30_2();
void Page14_30_3();
void Page14_31_1();
void Page14_31_2();
void Page14_31_3();
void Page14_31_4();
void Page14_31_5();
void Page14_32_1();
void Page14_32_2();
void Page14_32_3();
