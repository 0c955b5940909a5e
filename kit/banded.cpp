#include "kit/banded.h"

#include <algorithm>

#include "kit/device.h"
#include "kit/globals.h"

Band ScreenBand() {
    int band = UpTo1;
    for (const double threshold : BandThresholds)
        if (ScaleY > threshold) ++band;
    return static_cast<Band>(band);
}

namespace {

// The fit by band: MiddleBandsFit in the middle bands, 1 elsewhere from
// 800x600 up.  The lines of many pages ran past the window's right edge at
// the middle bands' plain heights (at 1144x858, the client of a 1440x900 or
// 1600x900 screen, whole letters were cut off).
constexpr double MiddleBandsFit = 0.95;
// Below 800x600 the fit falls a quarter as fast as ScaleY (0.95 at
// 640x480): glyphs at small sizes are relatively wider, and a line set close
// to its margin or the window's edge at 800x600 (15.3's, 1.3's) keeps inside
// it at every client from 640x480 up.
constexpr double SmallClientShrink = 1.0 / 4;
// The smallest height a fitted font takes at 640x480 (unless it is smaller
// at 800x600 already), scaled by ScaleY below it: under 10 pixels the faces'
// letters and digits shrink to specks of four or five rows, so that an index
// of 13 pixels at 800x600, 9 at 640x480, stood as a dot at its letter's foot.
constexpr int SmallestReadableHeight = 10;
constexpr double ScaleYAt640 = 0.8;
constexpr Banded FitByBand = {{InPixels(1), InPixels(1), InPixels(1), InPixels(1), InPixels(MiddleBandsFit),
                               InPixels(MiddleBandsFit), InPixels(1)}};

constexpr Banded Bands12Numbers = Bands12(InPixels(1), InPixels(2), InPixels(3), InPixels(4));

double EntryPixels(const BandEntry& e) {
    switch (e.unit) {
    case BandUnit::Pixels: return e.v;
    case BandUnit::PixelsFrom800: return Sx() < 1 ? 0.0 : e.v;
    case BandUnit::PixelsBelow800: return Sx() < 1 ? e.v : 0.0;
    case BandUnit::ScaleX: return e.v * Sx();
    case BandUnit::ScaleY: return e.v * Sy();
    case BandUnit::TextScale: return e.v * static_cast<double>(TextScaleY);
    }
    return e.v;
}

}  // namespace

double Banded::Pixels() const {
    // Below 800x600 every font height is its height at 800x600 times ScaleY
    // and the fit, whether the band gives it in pixels or as a product of
    // the scale, truncated once: so a page's body, its names, signs and
    // indices and the places of the pieces at their own x (PageX, by the
    // same fit) shrink alike, and a name keeps the body's size and baseline;
    // an index or a small name keeps a readable height.
    if (fitted && Sy() < 1) {
        const int readable = std::min(Trunc(SmallestReadableHeight * Sy() / ScaleYAt640), Trunc(at[UpTo1].v));
        return std::max(readable, Trunc(at[UpTo1].v * Sy() * PageFit()));
    }
    double v = EntryPixels(at[ScreenBand()]);
    if (whole) v = Trunc(v);
    if (fitted) v = Trunc(v * PageFit());
    return v;
}

int Banded::Height() const { return Trunc(Pixels()); }

bool Banded::Any() const {
    for (const BandEntry& e : at)
        if (e.v != 0) return true;
    return false;
}

double PageFit() {
    const double sx = Sx(), sy = Sy();
    double r = sy < 1 ? 1 - (1 - sy) * SmallClientShrink : FitByBand.Pixels();
    if (sx < sy) r *= sx / sy;
    return r;
}

bool InMiddleBands() {
    const Band band = ScreenBand();
    return band == Above135 || band == Above15;
}

bool BelowDesignClient() { return ScaleY < 1; }

int ScaleBand12() { return Bands12Numbers.Height(); }
