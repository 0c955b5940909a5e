// Chapter 14, problems 14.79 to 14.96: the cards, the step functions and the
// text pages.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_79();
void Card14_80();
void Card14_81();
void Card14_82();
void Card14_83();
void Card14_84();
void Card14_85();
void Card14_86();
void Card14_87();
void Card14_88();
void Card14_89();
void Card14_90();
void Card14_91();
void Card14_92();
void Card14_93();
void Card14_94();
void Card14_95();
void Card14_96();

// ------------------------------------------------------- step functions
void Illustration14_79();
void Illustration14_80();
void Illustration14_81();
void Illustration14_82();
void Illustration14_83();
void Illustration14_84();
void Illustration14_85();
void Illustration14_86();
void Illustration14_87();
void Illustration14_88();
void Illustration14_89();
void Illustration14_90();
void Illustration14_91();
void Illustration14_92();
void Illustration14_93();
void Illustration14_94();
void Illustration14_95();
void Illustration14_96();

// ------------------------------------------------------------ text pages
void Page14_79_1();
void Page14_79_2();
void Page14_80_1();
void Page14_80_2();
void Page14_81_1();
void Page14_81_2();
void Page14_82_1();
void Page14_82_2();
void Page14_83_1();
void Page14_83_2();
void Page14_84_1();
void Page14_84_2();
void Page14_85_1();
void Page14_85_2();
void Page14_85_3();
void Page14_86_1();
void Page14_86_2();
void Page14_86_3();
void Page14_87_1();
void Page14_87_2();
void Page14_87_3();
void Page14_88_1();
void Page14_88_2();
void Page14_89_1();
void Page14_89_2();
void Page14_90_1();
void Page14_90_2();
void Page14_91_1();
void Page14_91_2();
void Page14_92_1();
void Page14_92_2();
void Page14_93_1();
void Page14_93_2();
void Page14_94_1();
void Page14_94_2();
void Page14_95_1();
void Page14_95_2();
void Page14_96_1();
void Page14_96_2();
