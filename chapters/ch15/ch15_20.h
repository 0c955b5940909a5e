// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.20 to 15.26.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

#include <vector>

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
// Its construction's own points, as the tests read them.
namespace ill15_22 {
const View& Points();
}  // namespace ill15_22
void Illustration15_23();
void Illustration15_24();
void Illustration15_25();
// Its construction's own points, as the tests read them.
namespace ill15_25 {
const Drawing& Points();
}  // namespace ill15_25
void Illustration15_26();
// 15.24's outline of the sphere as its step 23 draws it: 1401 points in
// whole design units, from the front end of the axis through the rear end
// (point 700) back to the front end.
namespace sphere15_24 {
extern std::vector<POINT> SphereOutline;
// Its construction's own points, as the tests read them.
const View& Points();
}  // namespace sphere15_24

// ------------------------------------------------------------ text pages
void Text15_20Page1();
void Text15_20Page2();
void Text15_20Page3();
void Text15_21Page1();
void Text15_21Page2();
void Text15_21Page3();
void Text15_21Page4();
void Text15_21Page5();
void Text15_21Page6();
void Text15_22Page1();
void Text15_22Page2();
void Text15_22Page3();
void Text15_22Page4();
void Text15_22Page5();
void Text15_22Page6();
void Text15_22Page7();
void Text15_23Page1();
void Text15_23Page2();
void Text15_24Page1();
void Text15_24Page2();
void Text15_24Page3();
void Text15_24Page4();
void Text15_24Page5();
void Text15_24Page6();
void Text15_24Page7();
void Text15_25Page1();
void Text15_25Page2();
void Text15_25Page3();
void Text15_25Page4();
void Text15_25Page5();
void Text15_25Page6();
void Text15_25Page7();
void Text15_25Page8();
void Text15_25Page9();
void Text15_25Page10();
void Text15_26Page1();
void Text15_26Page2();
void Text15_26Page3();
void Text15_26Page4();
void Text15_26Page5();
