// Chapter 16, shadows in linear perspective: the cards, the step functions
// and the text pages of illustrations 16.24 (the shadow of a balcony on a
// wall) and 16.25 (the shadow of an abacus on a column).
#pragma once

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/drawing.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card16_24();
void Card16_25();

// ------------------------------------------------------- step functions
void Illustration16_24();
void Illustration16_25();

// ------------------------------------------------------------ text pages
void Text16_24Page1();
void Text16_24Page2();
void Text16_25Page1();
void Text16_25Page2();
void Text16_25Page3();
void Text16_25Page4();
