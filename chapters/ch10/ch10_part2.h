// Chapter 10, the intersection of surfaces, second part: the cards, step
// functions and text pages of illustrations 10.14 to 10.24.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card10_14();
void Card10_15();
void Card10_16();
void Card10_17();
void Card10_18();
void Card10_19();
void Card10_20();
void Card10_21();

// ------------------------------------------------------- step functions
void Illustration10_14();
void DrawCylinders10_14();
void LimitingPoints10_14();
void Illustration10_15();
void PrepareFigure10_15();
void DrawFigure10_15();
void Illustration10_16();
void SetFigure10_16();
void PrepareFigure10_16();
void DrawFigure10_16();
void Illustration10_17();
void PrepareFigure10_17();
void DrawFigure10_17();
void DrawCommonConic10_17(int colour);
void Illustration10_18();
void Illustration10_19();
void PrepareFigure10_19();
void DrawFigure10_19();
void Illustration10_20();
void Illustration10_21();

// ------------------------------------------------------------ text pages
void TextPage10_14_1();
void TextPage10_14_2();
void TextPage10_15_1();
void TextPage10_15_2();
void TextPage10_16_1();
void TextPage10_17_1();
void TextPage10_17_2();
void TextPage10_18_1();
void TextPage10_18_2();
void TextPage10_18_3();
void TextPage10_18_4();
void TextPage10_19_1();
void TextPage10_20_1();
void TextPage10_20_2();
void TextPage10_20_3();
void TextPage10_20_4();
void TextPage10_21_1();
void TextPage10_21_2();
