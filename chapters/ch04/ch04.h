// Chapter 4, metric problems: declarations of the cards, step functions and
// text pages of illustrations 4.1 to 4.17, and the card sketches drawn from
// tables that the chapter shares.  The second half of the chapter keeps its
// own declarations in ch04_part2.h.
#pragma once

#include "browser/browser.h"
#include "browser/card_sketch.h"
#include "kit/drawing.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- roles
constexpr Pen LinkPen = EmeraldPen;  // the link lines between the views

// ---------------------------------------------------------------- cards
void Card4_1();
void Card4_2();
void Card4_3();
void Card4_4();
void Card4_5();
void Card4_6();
void Card4_7();
void Card4_8();
void Card4_9();
void Card4_10();
void Card4_11();
void Card4_12();
void Card4_13();
void Card4_14();
void Card4_15();
void Card4_16();
void Card4_17();

// ------------------------------------------------------- step functions
void Illustration4_1();
void Illustration4_2();
void Illustration4_3();
void Illustration4_4();
void Illustration4_5();
void Illustration4_6();
void Illustration4_7();
void Illustration4_8();
void Illustration4_9();
void Illustration4_10();
void Illustration4_11();
void Illustration4_12();
void Illustration4_13();
void Illustration4_14();
void Illustration4_15();
void Illustration4_16();
void Illustration4_17();

// ------------------------------------------------------------ text pages
void Text4_1Page1();
void Text4_1Page2();
void Text4_2Page1();
void Text4_2Page2();
void Text4_2Page3();
void Text4_2Page4();
void Text4_3Page1();
void Text4_3Page2();
void Text4_4Page1();
void Text4_4Page2();
void Text4_5Page1();
void Text4_5Page2();
void Text4_6Page1();
void Text4_6Page2();
void Text4_7Page1(int faded);
void Text4_7Page2(int faded);
void Text4_7Page3();
void Text4_8Page1();
void Text4_9Page1();
void Text4_9Page2();
void Text4_9Page3();
void Text4_9Page4();
void Text4_9Page5();
void Text4_10Page1();
void Text4_10Page2();
void Text4_10Page3();
void Text4_11Page1();
void Text4_11Page2();
void Text4_11Page3();
void Text4_11Page4();
void Text4_11Page5();
void Text4_12Page1();
void Text4_12Page2();
void Text4_13Page1();
void Text4_14Page1();
void Text4_15Page1();
void Text4_15Page2();
void Text4_16Page1();
void Text4_16Page2();
void Text4_16Page3();
void Text4_17Page1();
void Text4_17Page2();
void Text4_17Page3();
void Text4_17Page4();

// ------------------------------------------------------ chapter helpers
// The cards of 4.1-4.17 give their sketches in the card's cell coordinates
// (design units from the cell's corner, 258 * column by 180 * row) and their
// titles at design positions of the unscrolled grid; the strokes are those
// of browser/card_sketch.h.
template <int N>
bool DrawCh4Card(int item, double x, double y, const char* title, double x2, double y2, const char* title2,
                 const CardStroke (&strokes)[N]) {
    const double ox = 258.0 * ((item - 1) % 3);
    const double oy = 180.0 * ((item - 1) / 3);
    CardSpec card{item, x - ox, y - oy, title, x2 - ox, y2 - oy, title2, strokes, N, ox, oy};
    return DrawCard(card);
}
