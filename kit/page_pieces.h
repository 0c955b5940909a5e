// Pieces: the kit's own measures of the ink a text makes on the screen, by
// which the page model (kit/text_page.h) and the kit's label words place a
// text or a mark beside the ink of another: the ink of a text (TextInk, in a
// PageFont or in the font selected); the column a piece is written at after
// measured ink (ColumnAfterInk, by the rule a page line sets a run after the
// ink before it, and OpensWithMark, which that rule asks of the piece) or
// fitted into a room of ink (ColumnFittingInto); and the column of a degree
// ring's centre after a number (DegreeRingCentreColumn in the font
// selected, for Hallor).  No chapter includes this header: a chapter places
// a page's texts by the page model (kit/text_page.h) and the design words
// of kit/page_letters.h.  The kit's sources (and kit/page_ink.h, the kit's
// own header of a page's ink), Hallor (which selects its own fonts and
// draws its own rings) and the tests include it directly.
//
// These words keep to the screen, since ink is measured on the device: an x
// here is a device column (where a text is written, or where its ink begins
// or ends; its name says "column"), and an InkSpan is such columns.  A value
// in design units says so in its name (designGap, designR: times ScaleX, as
// a page line's gaps are, and times ScaleY, as a ring's radius is).
//
// Every word here that measures in a PageFont selects it and releases it; a
// word that measures in the font selected (SelectedFont) says so, for the
// caller that selects its fonts itself.  They write and draw nothing.
#pragma once

#include <cstddef>

#include "kit/text_page.h"

// A byte count that stands for all of a text: the len of a whole text's
// ink (TextInk below).
constexpr std::size_t WholeText = static_cast<std::size_t>(-1);

// ---------------------------------------------------- pieces: measuring
// The device columns a text inks when written at device column `column` in a
// font (left inclusive, right exclusive).  The kit writes every text at the
// whole column (`column` truncated) and measures its ink from there, so that a
// piece placed after measured ink stands where the ink before it truly
// ends; left == right == that column for a text that inks nothing.
struct InkSpan {
    double left, right;
};
// With a byte count len, the ink of the text's first len bytes.
InkSpan TextInk(const PageFont& font, double column, const char* text, std::size_t len = WholeText);
// The same in the font the caller has selected (Hallor, which selects its
// fonts itself): TextInk(SelectedFont, column, text).
constexpr struct SelectedFontTag {
} SelectedFont;
InkSpan TextInk(SelectedFontTag, double column, const char* text, std::size_t len = WholeText);

// ------------------------------------------------ pieces placed by measure
// Whether a text opens with a stop, comma, colon, semicolon or closing
// bracket: a mark that belongs to the word before it, set after it without
// a blank (ColumnAfterInk sets such a piece closer).
bool OpensWithMark(const char* text);
// After ink: the device column at which a piece (a text in a font) is
// written so that its ink begins designGap design units after the device
// column inkRightColumn, as a page line sets a run after the ink before it
// (a piece that opens with a mark as closely as a line sets one).
double ColumnAfterInk(double inkRightColumn, double designGap, const PageFont& font, const char* text);
// The device column to write a piece (a text in a font) at: `column` where
// its ink, written at that whole column, lies inside the device columns from
// loColumn to hiColumn, otherwise moved the least way into them (centred in
// a room too narrow for it).
double ColumnFittingInto(const PageFont& font, const char* text, double column, double loColumn, double hiColumn);

// ------------------------------------------- degree rings after a number
// A place, not a drawing: the device column of the centre of a degree ring
// of radius designR whose left edge lies designGap after the ink of the
// first occurrence of `number` in a line written at device column
// lineColumn in the font the caller has selected (after the whole line
// where it holds none): where Hallor, which draws its rings itself, draws
// one, by the rule by which a page line sets a degree ring after a number
// (RingAfterNumber, kit/text_page.h).
double DegreeRingCentreColumn(SelectedFontTag, double lineColumn, const char* line, const char* number, double designR,
                              double designGap);
