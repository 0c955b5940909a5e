// Chapter 12, illustrations 12.2, 12.3, 12.5-12.8, 12.11 and 12.14: their
// step functions and text pages, and the formula pieces their pages share.
#pragma once

#include "chapters/ch12/ch12.h"

#include <initializer_list>

// ------------------------------------------------------- step functions
void Illustration12_2();
void Illustration12_3();
void Illustration12_5();
void Illustration12_6();
void Illustration12_7();
void Illustration12_8();
void Illustration12_11();
void Illustration12_14();

// ------------------------------------------------------------ text pages
void Text12_2Page1();
void Text12_2Page2();
void Text12_2Page3();
void Text12_3Page1();
void Text12_3Page2();
void Text12_3Page3();
void Text12_5Page1();
void Text12_6Page1();
void Text12_7Page1();
void Text12_7Page2();
void Text12_8Page1();
void Text12_11Page1();
void Text12_14Page1();

// -------------------------------------------------- formula pieces
// A formula as it is written: its text at device x in `font`.
struct WrittenFormula {
    PageFont font;
    double x;
    const char* text;
};
// The subscript `text` (in `sub`, its cell's top on the design row
// designY of the page) right after the n-th (from 0) occurrence of `after`
// in a written formula, half a design unit clear of its ink; after the
// whole formula where it holds fewer occurrences.  Returns the device x the
// subscript is written at.
double SubscriptAfterNthOnRow(const WrittenFormula& formula, const char* after, int n, const PageFont& sub,
                              const char* text, double designY);
// The subscripts texts[0], texts[1] ... after the occurrences 0, 1 ... of
// `after`, each as SubscriptAfterNthOnRow sets it; and vector bars
// (horizontal lines on the row in the pen, as wide as the letter's ink) over
// the listed occurrences of `letter` in a written formula.
void SubscriptsAfterEachOnRow(const WrittenFormula& formula, const char* after, const PageFont& sub,
                              std::initializer_list<const char*> texts, double designY);
void BarsOverNthOnRow(const WrittenFormula& formula, const char* letter, std::initializer_list<int> which,
                      double designY, Pen pen = ThinPen(Black));
