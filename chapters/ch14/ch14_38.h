// Chapter 14, problems 14.38 to 14.58: the cards, the step functions and
// the text pages.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

// ---------------------------------------------------------------- cards
void Card14_38();
void Card14_39();

// ------------------------------------------------------- step functions
void Illustration14_38();
void Illustration14_39();

// ------------------------------------------------------------ text pages
void TextPage14_38_1();
void TextPage14_38_2();
void TextPage14_39_1();
void TextPage14_39_2();
void TextPage14_39_3();
void TextPage14_39_4();
