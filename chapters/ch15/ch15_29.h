// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.29 to 15.31.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card15_29();
void Card15_30();
void Card15_31();

// ------------------------------------------------------- step functions
void Illustration15_29();
// Its construction's own points, as the tests read them.
namespace ill15_29 {
const Drawing& Points();
}  // namespace ill15_29
void Illustration15_30();
// Its construction's own points, as the tests read them.
namespace ill15_30 {
const Drawing& Points();
}  // namespace ill15_30
void Illustration15_31();
// Its construction's own points, as the tests read them.
namespace ill15_31 {
const Drawing& Points();
}  // namespace ill15_31

// ------------------------------------------------------------ text pages
void Text15_29Page1();
void Text15_29Page2();
void Text15_29Page3();
void Text15_30Page1();
void Text15_30Page2();
void Text15_30Page3();
void Text15_30Page4();
void Text15_30Page5();
void Text15_30Page6();
void Text15_30Page7();
void Text15_30Page8();
void Text15_31Page1();
void Text15_31Page2();
void Text15_31Page3();
