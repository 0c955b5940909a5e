// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.10 to 15.19.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card15_10();
void Card15_11();
void Card15_12();
void Card15_13();
void Card15_14();
void Card15_15();
void Card15_16();
void Card15_17();
void Card15_18();
void Card15_19();

// ------------------------------------------------------- step functions
void Illustration15_10();
void Illustration15_11();
void Illustration15_12();
void Illustration15_13();
void Illustration15_14();
void Illustration15_15();
void Illustration15_16();
void Illustration15_17();
void Illustration15_18();
void Illustration15_19();

// ------------------------------------------------------------ text pages
void Text15_10Page1();
void Text15_10Page2();
void Text15_10Page3();
void Text15_10Page4();
void Text15_10Page5();
void Text15_10Page6();
void Text15_10Page7();
void Text15_10Page8();
void Text15_11Page1();
void Text15_11Page2();
void Text15_11Page3();
void Text15_11Page4();
void Text15_12Page1();
void Text15_12Page2();
void Text15_12Page3();
void Text15_12Page4();
void Text15_13Page1();
void Text15_13Page2();
void Text15_13Page3();
void Text15_13Page4();
void Text15_13Page5();
void Text15_13Page6();
void Text15_14Page1();
void Text15_14Page2();
void Text15_14Page3();
void Text15_14Page4();
void Text15_15Page1();
void Text15_15Page2();
void Text15_15Page3();
void Text15_15Page4();
void Text15_15Page5();
void Text15_15Page6();
void Text15_15Page7();
void Text15_16Page1();
void Text15_16Page2();
void Text15_16Page3();
void Text15_17Page1();
void Text15_17Page2();
void Text15_17Page3();
void Text15_17Page4();
void Text15_18Page1();
void Text15_18Page2();
void Text15_18Page3();
void Text15_19Page1();
