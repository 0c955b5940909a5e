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
// The design x of the left edge of 15.1's plan panel (its k starts there):
// the lower-left pages beside it keep their ink clear of it.
constexpr double PlanPanelLeft = 445;
void Text15_1Page1();
void Text15_1Page2();
void Text15_1Page3();
void Text15_1Page4();
void Text15_1Page5();
void Text15_1Page6();
void Text15_1Page7();
void Text15_1Page8();
void Text15_1Page9();
void Text15_1Page10();
void Text15_2Page1();
void Text15_2Page2();
void Text15_2Page3();
void Text15_2Page4();
void Text15_2Page5();
void Text15_2Page6();
void Text15_2Page7();
void Text15_2Page8();
void Text15_3Page1();
void Text15_3Page2();
void Text15_3Page3();
void Text15_3Page4();
void Text15_3Page5();
void Text15_4Page1();
void Text15_4Page2();
void Text15_4Page3();
void Text15_4Page4();
void Text15_4Page5();
void Text15_4Page6();
// withRemark 1 adds the closing remark at the bottom left.
void Text15_4Page7(int withRemark);
void Text15_4Page8();
void Text15_4Page9();
void Text15_5Page1();
void Text15_5Page2();
void Text15_5Page3();
void Text15_5Page4();
void Text15_5Page5();
void Text15_5Page6();
void Text15_5Page7();
void Text15_6Page1();
void Text15_6Page2();
void Text15_6Page3();
void Text15_6Page4();
void Text15_7Page1();
void Text15_7Page2();
void Text15_7Page3();
void Text15_8Page1();
void Text15_8Page2();
void Text15_8Page3();
void Text15_8Page4();
void Text15_8Page5();
void Text15_8Page6();
void Text15_8Page7();
void Text15_8Page8();
void Text15_9Page1();
void Text15_9Page2();
void Text15_9Page3();
