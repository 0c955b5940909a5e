// Chapter 12, axonometry: the cards, the step functions and the text pages
// of illustrations 12.1 to 12.18.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card12_1();
void Card12_2();
void Card12_3();
void Card12_4();
void Card12_5();
void Card12_6();
void Card12_7();
void Card12_8();
void Card12_9();
void Card12_10();
void Card12_11();
void Card12_12();
void Card12_13();
void Card12_14();
void Card12_15();
void Card12_16();
void Card12_17();
void Card12_18();

// ------------------------------------------------------- step functions
void Illustration12_4();

// ------------------------------------------------------------ text pages
void Text12_4Page1();
void Text12_4Page2();
void Text12_4Page3();
