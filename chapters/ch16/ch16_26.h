// Chapter 16, shadows in linear perspective: the card, the step function
// and the text pages of illustration 16.27 (a room lit by a lamp behind the
// viewer: the shadows of a rod, a picture and a table).
#pragma once

#include "browser/browser.h"
#include "kit/drawing.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card16_27();

// ------------------------------------------------------- step functions
void Illustration16_27();

// ------------------------------------------------------------ text pages
void Text16_27Page1();
void Text16_27Page2();
void Text16_27Page3();
void Text16_27Page4();
