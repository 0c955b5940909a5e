// The rules of the text pages' font heights and shifts: each builds a
// value by band (kit/banded.h, where the thresholds, the bands and their
// three systems are named) for a page description's body or block height,
// its shift, or a run's own font.
//
// A rule's name says what it gives and over which bands: Height or Shift,
// then the system its values follow (15 for Bands15, 12 for Bands12, 1 for
// Bands1), or Above165 for a rule whose one further value holds above 1.65
// only (the band Above165); FixedHeight is one value in every band.  A From
// rule's first value is the height as it stands in the first band, not
// scaled (the height of the page at 800x600); a Scaled rule's first value is
// a product like the others.  Each value of a height is trunc(TextScaleY * v)
// unless said ("of v" below).  A shift is the correction a page adds to its
// lines' x on the device (PageDescription::shift); its values are times
// ScaleX, but for its first band's, which stands as given.
//
// Every height rule but Height1Unfitted holds the one fit of page heights
// (PageFit): below 800x600 every height is its height at 800x600 times
// ScaleY and a fit a little below 1 (small glyphs are relatively wider), so
// that a name, a sign or an index keeps the size the page gives it beside
// the body; on a client narrower than 4:3 times ScaleX / ScaleY, so that the
// lines stay left of the right margin.  A page never wraps these in a fit of
// its own.  On top of its rule a page's body is set a little smaller where
// a line would otherwise ink past its margin (PageDescription::right), and
// its other fonts follow.
//
//   constexpr Banded Body = Height15From(21, 22, 22, 21.5, 21);
//   constexpr Banded RightColumn = ShiftAbove165(-20);
#pragma once

#include "kit/banded.h"

// Heights on Bands15, each parameter named for its band: Height15From: base
// as it stands up to 1.15, then of the four values above it;
// Height15Scaled: of upTo115 there too.
constexpr Banded Height15From(int base, double above115, double above135, double above15, double above165) {
    return Bands15(InPixels(base), TimesTextScale(above115), TimesTextScale(above135), TimesTextScale(above15),
                   TimesTextScale(above165))
        .Fitted();
}
constexpr Banded Height15Scaled(double upTo115, double above115, double above135, double above15, double above165) {
    return Bands15(TimesTextScale(upTo115), TimesTextScale(above115), TimesTextScale(above135), TimesTextScale(above15),
                   TimesTextScale(above165))
        .Fitted();
}

// Heights on Bands12, each parameter named for its band: Height12From: base
// as it stands up to 1.2, then of the three values above it;
// Height12Scaled: of upTo12 there too.
constexpr Banded Height12From(int base, double above12, double above15, double above165) {
    return Bands12(InPixels(base), TimesTextScale(above12), TimesTextScale(above15), TimesTextScale(above165)).Fitted();
}
constexpr Banded Height12Scaled(double upTo12, double above12, double above15, double above165) {
    return Bands12(TimesTextScale(upTo12), TimesTextScale(above12), TimesTextScale(above15), TimesTextScale(above165))
        .Fitted();
}

// A height of f, and of g above 1.65.
constexpr Banded HeightAbove165(double f, double g) {
    return Bands1(TimesTextScale(f), TimesTextScale(f), TimesTextScale(g)).Fitted();
}
// Heights on Bands1: Height1From(base, f, g): base in the first band (up to
// 800x600), trunc(ScaleY * f) in the second, of g in the last;
// Height1Scaled(h, f, g): the same with of h in the first;
// Height1Unfitted(base, f, g): trunc(ScaleY * base), trunc(ScaleY * f), of
// g, without the fit.  Their second band is a product of the drawings'
// ScaleY, where every other height here takes the pages' TextScaleY.
constexpr Banded Height1From(int base, double f, double g) {
    return Bands1(InPixels(base), TimesScaleY(f), TimesTextScale(g)).Fitted();
}
constexpr Banded Height1Scaled(double h, double f, double g) {
    return Bands1(TimesTextScale(h), TimesScaleY(f), TimesTextScale(g)).Fitted();
}
constexpr Banded Height1Unfitted(double base, double f, double g) {
    return Bands1(TimesScaleY(base), TimesScaleY(f), TimesTextScale(g)).Truncated();
}
// A height, one in every band: FixedHeight(f): of f.
constexpr Banded FixedHeight(double f) { return Everywhere(TimesTextScale(f)).Fitted(); }

// Shifts on Bands15: Shift15(first, b1, b2, b3, b4): `first` as it stands
// (not scaled) in the first band, then b1 to b4 times ScaleX.
constexpr Banded Shift15(double first, double b1 = 0, double b2 = 0, double b3 = 0, double b4 = 0) {
    return Bands15(InPixels(first), TimesScaleX(b1), TimesScaleX(b2), TimesScaleX(b3), TimesScaleX(b4));
}
// Shifts on Bands12 (a page of Height12From): Shift12(first, b2, b3, b4):
// `first` as it stands in the first band (none on a client narrower than
// 800), then b2, b3, b4 times ScaleX, not truncated (the page truncates
// where it places a line).
constexpr Banded Shift12(double first, double b2, double b3, double b4) {
    return Bands12(InPixelsFrom800(first), TimesScaleX(b2), TimesScaleX(b3), TimesScaleX(b4));
}
// A shift of k times ScaleX above 1.65, none below.
constexpr Banded ShiftAbove165(double k) { return Bands1(InPixels(0), InPixels(0), TimesScaleX(k)); }

// ------------------------------------------------------ the usual body
// The body height of most pages, built by the rule above.
constexpr Banded PageBody = HeightAbove165(21.5, 20.5);
