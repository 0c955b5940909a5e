// Pieces: the measures by which a text or a mark is placed beside the ink
// of another outside a page's lines: a font as the device takes it
// (PageFont, the form a page's runs are printed in too), the ink a text
// makes (TextInk), the place of a piece after measured ink (XAfterInk, by
// the rule a page line sets a run after the ink before it) or fitted into
// a room of ink (FitPieceInto), a bar over a measured letter (InkBar) and a
// degree ring's place after a number.  The page model (kit/text_page.h),
// which writes a page's texts, and the kit's label words measure through
// these words, and Hallor, which selects its own fonts, measures through
// them.  A chapter writes a piece at a place of a page with the design words
// of kit/text_page.h ("a page's letters outside it") and needs these only
// where it sets a drawing's label by the ink of the one before it.
//
// A piece keeps to the screen: its x is a device column (where a text is
// written, or where its ink begins or ends), since ink is measured on the
// device, and an InkSpan is such columns; a PageFont's height is a font
// height on the device, as SelectFont takes it (PageFont::ByRule or
// LabelPageFont builds it from a design height).  Each word says which of
// its other values are design values (a design row, times ScaleY; a gap in
// design units, times ScaleX; a ring's radius in design units, times
// ScaleY; a bar's centre, times ScaleX).
//
// Every word here that measures in a PageFont selects it and releases it;
// the one word that draws (InkBar) says its pen where it is declared.
#pragma once

#include <cstddef>

#include "kit/text_page.h"

// ---------------------------------------------------- pieces: measuring
// The device columns a text inks when written at device x in a font (left
// inclusive, right exclusive).  The kit writes every text at x's whole
// column (x truncated) and measures its ink from there, so that a piece
// placed after measured ink stands where the ink before it truly ends; left
// == right == that column for a text that inks nothing.
struct InkSpan {
    double left, right;
};
// With a byte count len, the ink of the text's first len bytes.
InkSpan TextInk(const PageFont& font, double x, const char* text, std::size_t len = WholeText);
// The same in the font the caller has selected (Hallor, which selects its
// fonts itself): TextInk(SelectedFont, x, text).
constexpr struct SelectedFontTag {
} SelectedFont;
InkSpan TextInk(SelectedFontTag, double x, const char* text, std::size_t len = WholeText);

// ------------------------------------------------ pieces placed by measure
// Words that find where a text or a sign stands by the ink measured beside
// it; they write nothing.  A `gap` is in design units (times ScaleX, as a
// page line's runs keep it).

// Whether a text opens with a stop, comma, colon, semicolon or closing
// bracket: a mark that belongs to the word before it, set without a blank.
bool OpensWithMark(const char* text);
// After ink: the device x at which a piece's ink begins gap design units
// after device x inkRight, as a page line sets a run after the ink before
// it (a piece that opens with a mark as closely as a line sets one),
// nothing written.
double XAfterInk(double inkRight, double gap, const PageFont& piece, const char* text);
// The piece at device x where its ink, written at x's whole column, lies
// inside the device columns from lo to hi, otherwise moved the least way
// into them (centred in a room too narrow for it); returns the x used,
// writes nothing.
double FitPieceInto(const PageFont& piece, const char* text, double x, double lo, double hi);
// The same rule for a drawn piece (a ring, an angle sign, a dot) whose ink
// spans from x + a to x + b: the x to draw it at.
double FitSpanInto(double x, double a, double b, double lo, double hi);

// ------------------------------------------- degree rings after a number
// The centre x of a degree ring of radius r design units whose left edge
// lies gap design units after the ink of the first occurrence of `number`
// in a line written at device lineX in the font the caller has selected
// (after the whole line where it holds none): where Hallor, which draws its
// rings itself, draws one, and where DegreeRingAfterNumber (kit/text_page.h)
// draws a page piece's ring.
double RingAfterNumberInLine(double lineX, const char* line, const char* number, double r, double gap);
