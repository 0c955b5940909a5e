// A drawing's labels made of runs in different fonts (an italic letter and
// its index: "от  L" and its "1" in 16.24): each is the runs of a set line
// (SetRun of kit/text_page.h) printed at its place, so that the label holds
// together at every size.  A view writes one about its points
// (View::SetLabelAbout, kit/space.h) and fits a label's height to its room
// (View::LabelHeightFitting).  This header holds the fonts a drawing's
// labels are made in, each of a design height: the font of a label's run
// and the page font of a drawing's plain text.
#pragma once

#include "kit/device.h"
#include "kit/fonts.h"
#include "kit/text_page.h"

// ------------------------------- the fonts of a label's runs and its texts
// A run's own font (SetRun::font) at a label's height: h design units,
// scaled to the screen as every label's height is (as LabelFont of
// kit/marks.h selects it), in a face and style, its height taken at
// whatever scale the label is printed.
constexpr SetFont LabelRunFont(double h, FontFace face, FontStyle style) {
    return SetFont(Everywhere(TimesScaleY(h)).Truncated(), face, style);
}
// The page font (PageFont) of that height at the present scale: the font a
// drawing's plain text is written in by the words that write a text in a
// page's font (PrintTextLines of kit/page_letters.h, View::PrintText), and
// the one the kit measures a label's text in.
inline PageFont LabelPageFont(double h, FontFace face, FontStyle style) { return {Trunc(h * Sy()), face, style}; }
