// Chapter 14, problems 14.38 to 14.58: the cards, the step functions and
// the text pages.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

// ---------------------------------------------------------------- cards
void Card14_38();
void Card14_39();
void Card14_40();
void Card14_41();
void Card14_42();
void Card14_43();
void Card14_44();
void Card14_45();
void Card14_46();
void Card14_47();
void Card14_48();
void Card14_49();
void Card14_50();
void Card14_51();
void Card14_52();
void Card14_53();
void Card14_54();
void Card14_55();
void Card14_56();
void Card14_57();
void Card14_58();

// ------------------------------------------------------- step functions
void Illustration14_38();
void Illustration14_39();
void Illustration14_40();
void Illustration14_41();
void Illustration14_42();
void Illustration14_43();
void Illustration14_44();
void Illustration14_45();
void Illustration14_46();
void Illustration14_47();
void Illustration14_48();
void Illustration14_49();
void Illustration14_50();

// ------------------------------------------------------------ text pages
void TextPage14_38_1();
void TextPage14_38_2();
void TextPage14_39_1();
void TextPage14_39_2();
void TextPage14_39_3();
void TextPage14_39_4();
void TextPage14_40_1();
void TextPage14_40_2();
void TextPage14_40_3();
void TextPage14_40_4();
void TextPage14_40_5();
void TextPage14_40_6();
void TextPage14_41_1();
void TextPage14_41_2();
void TextPage14_41_3();
void TextPage14_41_4();
void TextPage14_41_5();
void TextPage14_41_6();
void TextPage14_42_1();
void TextPage14_42_2();
void TextPage14_43_1();
void TextPage14_43_2();
void TextPage14_43_3();
void TextPage14_43_4();
void TextPage14_44_1();
void TextPage14_44_2();
void TextPage14_44_3();
void TextPage14_44_4();
void TextPage14_44_5();
void TextPage14_44_6();
void TextPage14_45_1();
void TextPage14_45_2();
void TextPage14_45_3();
void TextPage14_45_4();
void TextPage14_46_1();
void TextPage14_46_2();
void TextPage14_46_3();
void TextPage14_46_4();
void TextPage14_46_5();
void TextPage14_46_6();
void TextPage14_47_1();
void TextPage14_47_2();
void TextPage14_47_3();
void TextPage14_47_4();
void TextPage14_48_1();
void TextPage14_48_2();
void TextPage14_49_1();
void TextPage14_49_2();
void TextPage14_50_1();
void TextPage14_50_2();
void TextPage14_50_3();
