// Kit-internal: the rules and device measures shared by the kit's words
// that write text: a page's printing (kit/text_page.cpp), the pieces it
// prints through (kit/page_pieces.cpp), the labels of runs (kit/set_label.h)
// and the view that places a label's run at its own x (kit/space.cpp,
// DesignXColumn).  In order: the gaps after ink, the fit of a drawn piece,
// the page text's scale, measuring and writing a text on the device, and
// the device places of a page's texts.  No chapter includes this header.
#pragma once

#include <cstddef>

#include "kit/page_pieces.h"
#include "platform/win.h"

// A gap of design units after measured ink, in device pixels: times ScaleX,
// but below 800x600 never less than its pixels at 800x600, since a run
// after the gap is written at its truncated x (a ring or a sign is logged by
// its truncated box) and a unit's gap of 0.8 pixel would close there to no
// pixel at all.
double GapAfterInk(double gap);
// Whether the client is smaller than 800x600, where the small clients' fit
// shrinks a page's fonts faster than its places (and a gap after ink keeps
// its pixels at 800x600 while a ring's radius scales).
bool BelowDesignSize();
// The gap before a run of text after ink, in device pixels: GapAfterInk,
// but below 800x600 a run that opens with a mark (OpensWithMark), set
// without a blank, has its gap follow the places (times ScaleX), as the
// words' widths do, and keeps only a pixel of a unit's gap, not all the
// pixels of its gap at 800x600 (which there stood a blank from the word).
double GapBeforeRun(double gap, const char* text);

// The fit of ColumnFittingInto for a drawn piece (a ring, an angle sign, a dot)
// whose ink spans from device column x + a to x + b, into the columns from
// lo to hi: the column to draw it at.
double FitSpanInto(double x, double a, double b, double lo, double hi);

// The scale of a page's text: its heights grow as ScaleY times the fit
// (ScaleX on every 4:3 client from 800x600 up outside the middle bands).
double TextScale();

// A Cyrillic letter takes two bytes: a length never ends inside one.
std::size_t WholeLetters(const char* text, std::size_t len);

// The box of the pixels the first len bytes of a text ink in a font, from
// the corner of its cell (the platform's layout of the text); empty (right
// <= left) for a text that inks nothing.
RECT TextInkBox(const PageFont& font, const char* text, std::size_t len);

// Every text of a page is written marked as page text, so that the
// drivers' log tells a page's lines from the labels of the drawing.
void PageTextAt(int x, int y, const char* text);

// The whole device column a text given device x is written at.
int WrittenPixel(double x);

// The device column at which a view draws a design x (kit/space.cpp): where
// a label's run at its own x stands in the view it is drawn through.
class View;
double DesignXColumn(const View& view, double x);

// Writes a text in a font with its cell's top-left corner at device (x, y)
// (both truncated).
void PrintPiece(const PageFont& font, double x, double y, const char* text);

// The places of a page's texts on the device, for the kit's words that
// follow a page's lines (bars over its letters, rules beside it) and for the
// tests of them.
struct PageDescription;
struct PagePlace;
// The device x of a text of the page at design (x, y) by its row, the
// page's shift aside: where PrintPage writes a line there that starts a row
// or stands by the row (not a statement after its heading or a line after a
// marker).
double PageTextX(const PageDescription& page, double x, double y);
// The device x of a piece at design x in a line whose column starts at design
// columnX: the column's start follows ScaleX, the distance into it follows
// the page's text (x * ScaleX wherever the text grows as ScaleX: on 4:3
// clients from 800x600 up outside the middle bands).
double PageX(double columnX, double x);
// The device x of a page place: its x as a column's start, moved by its
// shift.
double PlaceX(const PagePlace& at);
// The font of a page's body at the present scale, as PrintPage prints it
// (set a little smaller where a line would ink past the page's margin).
PageFont PageBodyFont(const PageDescription& page);
