// A drawing's labels made of runs in different fonts (an italic letter and
// its index: "от  L" and its "1" in 16.24): each is a set line (SetRun of
// kit/text_page.h) printed at its place by PrintSetLabel, so that the label
// holds together at every size.
//
// LabelPageFont takes a design height; PrintSetLabel at a Pt and
// LabelHeightFitting take device pixels, the words a view's labels draw
// through (kit/device_words.h).
#pragma once

#include <initializer_list>

#include "kit/device.h"
#include "kit/fonts.h"
#include "kit/point.h"
#include "kit/text_page.h"

// The font of a run of a drawing's label: height h design units (times
// ScaleY, truncated, as LabelFont cuts it), face and style.
inline PageFont LabelPageFont(double h, FontFace face, FontStyle style) { return {Trunc(h * Sy()), face, style}; }
// A label of runs (PrintSetLabel of kit/text_page.h) from the device point p.
inline double PrintSetLabel(Pt p, std::initializer_list<SetRun> runs) { return PrintSetLabel(p.x, p.y, runs); }
// The label height h, made smaller by whole design units (never below one)
// until the ink of text, written at device x in that font, ends at or
// before device x `right`: a line that must stay inside its box on a screen
// where its letters grow wider than the scale.  Whole units keep the font
// one of the label sizes start-up makes ready.
inline double LabelHeightFitting(double h, FontFace face, FontStyle style, double x, const char* text, double right) {
    while (h > 1 && TextInk(LabelPageFont(h, face, style), x, text).right > right) h -= 1;
    return h;
}
