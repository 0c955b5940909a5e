// Chapter 4, metric problems: declarations of the cards, step functions and
// text pages of illustrations 4.1 to 4.17, and the helpers the whole chapter
// shares (the card sketches drawn from tables, point marks, the window
// title).  The second half of the chapter keeps its own declarations in
// ch04_part2.h.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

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
// The main window's title.
void SetIllustrationTitle(const char* title);

// A point mark of the chapter: radius 3 * ScaleY in ThinPen 4 over the white
// brush (both stay selected).
void PointMark(double x, double y);

// A sketch of a card is a table of strokes in the card's cell coordinates
// (design units from the cell's corner, 258 * column by 180 * row).
// pen: 't' thin, 'T' thick (red when the card is hovered, violet
// otherwise), 'd' dotted (red or blue), 'w' the white thin pen, 'W' the
// white thick pen, 0 the pen in force.  kind:
//   'L' polyline through n points;
//   'G' polygon of n corners, in the brush in force;
//   'M' point marks of radius 2 at n points, in the brush in force;
//   'C' circle about (p0, p1) of radius p2 (times ScaleY), in the brush in force;
//   'A' ellipse arc about (p0, p1) of semi-axes p2, p3 between the slopes
//       p4 and p5, choice p6;
//   'a' circle arc about (p0, p1) of radius p2 between the slopes p3 and p4,
//       choice p5;
//   'B' selects the brush of slot p0 (p1 when the card is hovered, unless 0).
struct Ch4Stroke {
    char pen;
    char kind;
    int n;
    double p[26];
};
// One card: its item, a title of one or two lines at design positions of
// the unscrolled grid, and its sketch.  The white brush is selected before
// the sketch.
struct Ch4Card {
    int item;
    double titleX, titleY;
    const char* title;
    double title2X, title2Y;
    const char* title2;   // nullptr: a title of one line
    const Ch4Stroke* strokes;
    int count;
};
// Draws the card unless its row is scrolled out of view or, on the grid, it
// is neither the current nor the hovered item; true when it was drawn.
bool DrawCh4Card(const Ch4Card& card);
template <int N>
bool DrawCh4Card(int item, double x, double y, const char* title, double x2, double y2,
                    const char* title2, const Ch4Stroke (&strokes)[N]) {
    const Ch4Card card = {item, x, y, title, x2, y2, title2, strokes, N};
    return DrawCh4Card(card);
}
