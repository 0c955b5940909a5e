// A drawing's labels made of runs in different fonts (an italic letter and
// its index: "от  L" and its "1" in 16.24): each is the runs of a set line
// (SetRun of kit/text_page.h) printed at its place, so that the label holds
// together at every size.  The header holds, in order: the fonts of a
// label's runs and of a drawing's plain texts (LabelRunFont, LabelPageFont);
// writing a label of runs (PrintSetLabel); fitting a label to its room
// (LabelHeightFitting).
//
// The fonts take a design height; the writing and the fitting take device
// places, the words a view's labels draw through (kit/device_words.h).
#pragma once

#include <initializer_list>
#include <span>

#include "kit/device.h"
#include "kit/fonts.h"
#include "kit/point.h"
#include "kit/text_page.h"

class View;

// ------------------------------- the fonts of a label's runs and its texts
// A run's own font (SetRun::font) at a label's height: h design units as
// a drawing's labels take it (times ScaleY, truncated, as LabelFont selects
// it), in a face and style, its height taken at whatever scale the label is
// printed.
constexpr SetFont LabelRunFont(double h, FontFace face, FontStyle style) {
    return SetFont(Everywhere(TimesScaleY(h)).Truncated(), face, style);
}
// The page font (PageFont) of that height at the present scale: the font a
// drawing's plain text is written in by the words that write a text in a
// page's font (PrintAtPagePlace of kit/page_letters.h, View::PrintText), and
// the one the kit measures a label's text in.
inline PageFont LabelPageFont(double h, FontFace face, FontStyle style) { return {Trunc(h * Sy()), face, style}; }

// -------------------------------------------------- writing a label of runs
// A label of runs in a drawing (a letter and its index, "C = C" with its
// "1" and the "= C*" after it; words with a letter set among them): the
// runs of a set line with the first at device point p, dy design units
// lower each, every later one placed as a set line places it:
// - after the ink before: its ink gap units after that ink, or its cell
//  there for CellAfter (below 800x600 the gap never less than its pixels
//  at 800x600);
// - at its own x (OwnX): at its design x as the view `through` draws a
//  design x (times ScaleX without a view), moved right as far as it must to
//  stand gap units clear of the ink before as written; a run that opens
//  with a stop, comma, colon, semicolon or closing bracket belongs to the
//  word before it and keeps only a unit of room (its gap, if less).
// A run's font is its own (LabelRunFont) or, by kind, of a body of
// TextFontHeight; a run in LineColour is written in the colour selected,
// one of another colour selects it, and it stays selected.  A label has no
// marks: rings, bars and signs are not drawn, nor runs placed otherwise.
// Returns the device x where the ink of the last run ends.
double PrintSetLabel(Pt p, std::span<const SetRun> runs, const View* through = nullptr);
// The same from device (x, y), its runs written out.
inline double PrintSetLabel(double x, double y, std::initializer_list<SetRun> runs) {
    return PrintSetLabel(Pt{x, y}, std::span(runs.begin(), runs.size()));
}
inline double PrintSetLabel(Pt p, std::initializer_list<SetRun> runs) { return PrintSetLabel(p.x, p.y, runs); }

// ---------------------------------------------- fitting a label to its room
// The label height h, made smaller by whole design units (never below one)
// until the ink of text, written at device x in that font, ends at or
// before device x `right`: a line that must stay inside its box on a screen
// where its letters grow wider than the scale.  Whole units keep the font
// one of the label sizes start-up makes ready.
double LabelHeightFitting(double h, FontFace face, FontStyle style, double x, const char* text, double right);
