// Kit-internal: the words the kit writes a drawing's labels of runs through
// and fits a label to its room by, at device places (DevicePoint,
// kit/device_point.h, and device columns).  Only the kit includes this
// header: a chapter writes a label of runs through its view
// (View::SetLabelAbout, kit/space.h), in design units, and takes its fonts
// from kit/label_runs.h.  Defined with the page's printing
// (kit/text_page.cpp), whose rules of runs they share.
#pragma once

#include <initializer_list>
#include <span>

#include "kit/device_point.h"
#include "kit/fonts.h"
#include "kit/text_page.h"

class View;

// -------------------------------------------------- writing a label of runs
// A label of runs in a drawing (a letter and its index, "C = C" with its
// "1" and the "= C*" after it; words with a letter set among them): the
// runs of a set line, laid out by the page line's own layout, with the
// first at device point p, each run dy design units below p (its own dy,
// not the sum of those before it), every later one placed as a set line
// places it, but for two places of a drawing's own:
// - in its cell after the ink before (CellAfter): the cell gap units after
//  that ink, a gap kept as a text's after ink is (GapBeforeRun of
//  kit/page_ink.h);
// - at its own x (OwnX): at the device column where the view `through`
//  draws its design x (with no view, its design x on the unmoved screen),
//  moved right as far as it must to stand gap units clear of the ink before
//  as written; a run that opens with a stop, comma, colon, semicolon or
//  closing bracket belongs to the word before it and keeps only a unit of
//  room (its gap, if less).
// A run's font is its own (LabelRunFont) or, by kind, of a body of
// TextFontHeight; a run in LineColour is written in the colour selected,
// one of another colour selects it, and it stays selected.  Its marks
// (rings, bars, signs) are drawn as a page line draws them, in the pens of
// DefaultRunStyle.  Returns the device x where the ink of the line ends.
double PrintSetLabel(DevicePoint p, std::span<const SetRun> runs, const View* through = nullptr);
// The same with its runs written out.
inline double PrintSetLabel(DevicePoint p, std::initializer_list<SetRun> runs) {
    return PrintSetLabel(p, std::span(runs.begin(), runs.size()));
}

// ---------------------------------------------- fitting a label to its room
// The label height h (design units), made smaller by whole units (never
// below one) until the ink of text, written from device column x in that
// font (LabelPageFont), ends at or before device column `right`: a line that
// must stay inside its box on a screen where its letters grow wider than the
// scale.  Whole units keep the font one of the label sizes start-up makes
// ready.
double LabelHeightFitting(double h, FontFace face, FontStyle style, double x, const char* text, double right);
