// Texts at a page's places outside its description, for the few steps that
// add a text to a page or write one beside it: a heading before a page's
// statement that the page's rows must not count, a formula's letters after
// a page, a letter set between a question's words, a drawing's lines of
// text in a page's fonts.  A line of a page itself, with the signs, rings
// and bars set into it, is a line of the page's description
// (kit/text_page.h), never written here.  Each word writes or measures by
// the same fonts (PageFont, kit/text_page.h) and the same places as a
// page's own lines, so that what it writes lines up with what the page
// printed; a word that writes takes the colour it writes in and leaves it
// selected, as PrintPage leaves its text's.  Unlike PrintPage, which
// prints nothing while the pages are hidden (TextHidden), a word here
// writes whenever it is called: a drawing's lines are shown with the
// drawing, and a step that adds to a page writes only while it is shown.
// They fall in two kinds, below in this order:
// - writing a text at a page's place: a text, or lines of one, written at
//  their places (PrintAtPagePlace) and a text written between two others of
//  its row, clear of their ink (PrintBetweenTexts);
// - setting pieces after one another's ink: texts written apart from a
//  page's lines that keep clear of the ink before them on their row as a
//  line's runs do (PagePiece, MovesClearOfInkBefore, which gives the moves
//  and leaves the writing to its caller).
// Every place and length they take and give back is in design units, and a
// text lands where a page's unmoved line at its place lands.  The files
// that use them include this header directly; they are defined with the
// page's printing (kit/text_page.cpp).
#pragma once

#include <initializer_list>
#include <vector>

#include "kit/banded.h"
#include "kit/fonts.h"
#include "kit/palette.h"
#include "kit/text_page.h"

// Writing a text at a page's place.
//
// Where a text is written at a page's place: design x where its text starts,
// standing as a page line that starts a row there stands ("Where a line
// stands", kit/text_page.h); design y the top of its row; moved across by
// the page's shift by band (none unless given).
struct PagePlace {
    double x, y;
    Banded shift = Banded();
};
// Writes a text in a font and colour with its cell's top-left corner at a
// place.  The colour is left selected, as PrintPage leaves its text's.
void PrintAtPagePlace(const PageFont& font, TextColour colour, const PagePlace& at, const char* text);
// Writes lines of a single text outside any page in a font and colour: each
// line (a TextLine, as a page's body holds its lines) written as the form
// above writes a text at the place {line.x, line.y}, with no shift.
void PrintAtPagePlace(const PageFont& font, TextColour colour, std::initializer_list<TextLine> lines);
// A text beside the one PrintBetweenTexts writes: its design x on that
// text's row, and its text.
struct TextAtX {
    double x;
    const char* text;
};
// Writes a text in a font and colour between two texts of its row written
// in the font `beside` at their design x, moved across by the place's
// shift as the text is (a letter set between the words around it): at its
// place where its ink keeps `gap` design units clear of the ink of the
// text before it and of the text after it, else moved the least way across
// to keep so (centred between them where the room is too narrow for it).
// It writes the text alone, not the two beside it, and leaves its colour
// selected as PrintAtPagePlace does.
void PrintBetweenTexts(const PageFont& font, TextColour colour, const PagePlace& at, const char* text,
                       const PageFont& beside, TextAtX before, TextAtX after, double gap);

// Setting pieces after one another's ink.
//
// A text written apart from a page's lines at a place of the page, in a font.
struct PagePiece {
    PageFont font;
    PagePlace at;
    const char* text;
};
// How far right (design units) each of the pieces moves so that its ink
// stands `gap` design units after the ink of the piece before it on its row
// (markGap for a piece that opens with a stop, comma, colon, semicolon or
// closing bracket, which belongs to the word before it), as a page line sets
// a run after the ink before it: 0 for the first piece of a row and for one
// already that far clear.  A row's pieces are taken left to right by their
// design x, each after the one before it as moved; pieces whose design y
// differ by no more than rowTolerance stand on one row.
std::vector<double> MovesClearOfInkBefore(const std::vector<PagePiece>& pieces, double gap, double markGap,
                                          double rowTolerance);
