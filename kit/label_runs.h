// A drawing's labels made of runs in different fonts (an italic letter and
// its index: "от  L" and its "1" in 16.24): each is the runs of a set line
// (SetRun of kit/text_page.h) printed at its place by PrintSetLabel, so that
// the label holds together at every size.
//
// LabelRunFont and LabelPageFont take a design height; PrintSetLabel and
// LabelHeightFitting take device places, the words a view's labels draw
// through (kit/device_words.h).
#pragma once

#include <initializer_list>
#include <span>

#include "kit/device.h"
#include "kit/fonts.h"
#include "kit/point.h"
#include "kit/text_page.h"

class View;

// The font of a run of a drawing's label made at the present scale, to
// measure a label's text in: height h design units (times ScaleY,
// truncated, as LabelFont cuts it), face and style.
inline PageFont LabelPageFont(double h, FontFace face, FontStyle style) { return {Trunc(h * Sy()), face, style}; }
// The same font as a run's own (SetRun::font), taken at whatever scale
// the label is printed.
constexpr SetFont LabelRunFont(double h, FontFace face, FontStyle style) {
    return SetFont(Everywhere(TimesScaleY(h)).Truncated(), face, style);
}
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
// The label height h, made smaller by whole design units (never below one)
// until the ink of text, written at device x in that font, ends at or
// before device x `right`: a line that must stay inside its box on a screen
// where its letters grow wider than the scale.  Whole units keep the font
// one of the label sizes start-up makes ready.
double LabelHeightFitting(double h, FontFace face, FontStyle style, double x, const char* text, double right);
