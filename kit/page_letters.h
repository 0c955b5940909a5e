// Texts written at a page's places apart from its description, for the
// few steps that add a text to a page or write one beside it: a heading
// before a page's statement that the page's rows must not count, a
// formula's letters after a page, a drawing's lines of text in a page's
// fonts.  A line of a page itself, with the signs, rings and bars set into
// it, is a line of the page's description (kit/text_page.h), and a line of
// runs in a drawing (words with a letter set among them) a label of runs
// (kit/label_runs.h): neither is written here.
//
// The words write in the same fonts (PageFont, kit/text_page.h) and at the
// same places as a page's own lines, so that what they write lines up with
// what the page printed: every place they take is in design units, and a
// text stands where a page's unmoved line at its place stands, moved only
// by a place's shift, which keeps to the screen as a page's does (below).
// Each takes the colour it writes in and leaves it selected, as PrintPage
// leaves its text's.  Three words, one for each kind of text:
// - PrintAtPagePlace writes one text at a page's place whenever it is
//  called, the pages shown or hidden;
// - AddToPage adds a text to a page: it writes only where PrintPage prints
//  that page (not while the pages are hidden, TextHidden);
// - PrintTextLines writes a drawing's lines of text, shown with the drawing
//  whether the pages are shown or hidden.
// The files that use them include this header directly; they are defined
// with the page's printing (kit/text_page.cpp).
#pragma once

#include <initializer_list>

#include "kit/banded.h"
#include "kit/fonts.h"
#include "kit/palette.h"
#include "kit/text_page.h"

// Where a text is written at a page's place: design x where its text starts,
// standing as a page line that starts a row there stands ("Where a line
// stands", kit/text_page.h); design y the top of its row; moved across by
// a shift by screen band, none unless given.  The shift is a page's shift
// (a Banded, as PageDescription::shift moves a page's lines): each band's
// move as its entry gives it, in device pixels where the entry is InPixels,
// so that a text that stays with a page moved on the screen by a fixed
// count of pixels at every size keeps to the screen as the page does.
struct PagePlace {
    double x, y;
    Banded shift = Banded();
};
// Writes a text in a font and colour with its cell's top-left corner at a
// place.
void PrintAtPagePlace(const PageFont& font, TextColour colour, const PagePlace& at, const char* text);
// Adds a text to a page (a heading the page's rows must not count): writes
// it as PrintAtPagePlace does, but only where PrintPage prints the page.
void AddToPage(const PageDescription& page, const PageFont& font, TextColour colour, const PagePlace& at,
               const char* text);
// Writes a drawing's lines of text in one font and colour, as a page's
// block writes its TextLines (the font and colour said once for them all):
// the font of a drawing's text of height h design units in a face and style
// (LabelPageFont, kit/label_runs.h), each line's text written as
// PrintAtPagePlace writes it, at the place {line.x, line.y}, with no shift.
void PrintTextLines(double h, FontFace face, FontStyle style, TextColour colour, std::initializer_list<TextLine> lines);
