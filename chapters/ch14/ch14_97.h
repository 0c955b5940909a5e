// Chapter 14, harder problems 14.97 to 14.114: the cards, the step functions
// and the text pages of these problems.
#pragma once

#include "browser/browser.h"
#include "chapters/ch14/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_97();
void Card14_98();
void Card14_99();
void Card14_100();
void Card14_101();
void Card14_102();
void Card14_103();
void Card14_104();
void Card14_105();
void Card14_106();
void Card14_107();
void Card14_108();
void Card14_109();
void Card14_110();
void Card14_111();
void Card14_112();
void Card14_113();
void Card14_114();

// ------------------------------------------------------- step functions
void Illustration14_97();
void Illustration14_98();
void Illustration14_99();
void Illustration14_100();
void Illustration14_101();
void Illustration14_102();
void Illustration14_103();
void Illustration14_104();
void Illustration14_105();
void Illustration14_106();
void Illustration14_107();
void Illustration14_108();
void Illustration14_109();
void Illustration14_110();
void Illustration14_111();
void Illustration14_112();
void Illustration14_113();
void Illustration14_114();

// ------------------------------------------------ the unfinished problem
// Set while 14.113 is open: left clicks go to UnfinishedProblemClick.
extern short ExerciseMode14_113;
void UnfinishedProblemClick(LPARAM lParam);

// ------------------------------------------------------------ text pages
void TextPage14_97_1();
void TextPage14_97_2();
void TextPage14_98_1();
void TextPage14_98_2();
void TextPage14_98_3();
void TextPage14_99_1();
void TextPage14_99_2();
void TextPage14_100_1();
void TextPage14_100_2();
void TextPage14_101_1();
void TextPage14_101_2();
void TextPage14_102_1();
void TextPage14_102_2();
void TextPage14_102_3();
void TextPage14_103_1();
void TextPage14_103_2();
void TextPage14_104_1();
void TextPage14_104_2();
void TextPage14_104_3();
void TextPage14_105_1();
void TextPage14_105_2();
void TextPage14_105_3();
void TextPage14_105_4();
void TextPage14_105_5();
void TextPage14_106_1();
void TextPage14_106_2();
void TextPage14_107_1();
void TextPage14_107_2();
void TextPage14_108_1();
void TextPage14_108_2();
void TextPage14_109_1();
void TextPage14_109_2();
void TextPage14_110_1();
void TextPage14_110_2();
void TextPage14_111_1();
void TextPage14_111_2();
void TextPage14_112_1();
void TextPage14_112_2();
void TextPage14_112_3();
