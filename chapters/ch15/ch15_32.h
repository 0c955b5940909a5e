// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.32 and 15.33.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card15_32();
void Card15_33();

// ------------------------------------------------------- step functions
void Illustration15_32();
void Illustration15_33();
// Its construction's own points, as the tests read them.
const Drawing& Points15_33();

// ------------------------------------------------------------ text pages
void Text15_32Page1();
void Text15_32Page2();
void Text15_32Page3();
void Text15_32Page4();
void Text15_32Page5();
void Text15_32Page6();
void Text15_32Page7();
void Text15_32Page8();
void Text15_32Page9();
void Text15_32Page10();
void Text15_32Page11();
void Text15_32Page12();
void Text15_32Page13();
void Text15_32Page14();
void Text15_32Page15();
void Text15_33Page1();
void Text15_33Page2();
void Text15_33Page3();
void Text15_33Page4();
void Text15_33Page5();
void Text15_33Page6();
void Text15_33Page7();
