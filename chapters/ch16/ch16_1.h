// Chapter 16, shadows: the cards, the step functions and the text pages of
// illustrations 16.1 to 16.5.
#pragma once

#include <array>

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card16_1();
void Card16_2();
void Card16_3();
void Card16_4();
void Card16_5();

// ------------------------------------------------------- step functions
void Illustration16_1();
void Illustration16_2();
void Illustration16_3();
void Illustration16_4();
void Illustration16_5();

// ------------------------------------------------------------ text pages
void Text16_1Page1();
void Text16_1Page2();
void Text16_1Page3();
void Text16_1Page4();
void Text16_1Page5();
void Text16_1Page6();
void Text16_1Page7();
void Text16_1Page8();
void Text16_1Page9();
void Text16_2Page1();
void Text16_2Page2();
void Text16_2Page3();
void Text16_2Page4();
void Text16_3Page1();
void Text16_3Page2();
void Text16_3Page3();
void Text16_4Page1();
void Text16_4Page2();
void Text16_4Page3();
void Text16_5Page1();
void Text16_5Page2();
void Text16_5Page3();

// The window title of the last step of 16.4: the design coordinates of the
// shadow E* and of the secondary projection E1, formatted whole.
std::string ShadowCoordinatesText(double ex, double ey, double e1x, double e1y);

// The shadow points P*1 the ray passes of 16.5 keep, one a pass (design
// units, truncated): passes 0 to 10 of circle b, then passes 1 to 10 of
// circle m, each drawn as a red dot until the loop ends; its test reads
// them.
namespace plane_figure_shadow {
enum class PassCircle { B, M };
Pt PassShadowDot(PassCircle circle, int pass);
}  // namespace plane_figure_shadow
