// Values by screen band: the font heights and device corrections of the
// text pages, which a page's description gives at 800x600 and above each of
// a few thresholds of ScaleY.
//
// The thresholds are named once, here, and one routine (ScreenBand) compares
// ScaleY with them: ScaleY is a float compared with the double threshold as
// C compares them, strictly, so that a ScaleY of 1.2f (a client 720 pixels
// high) already lies above 1.2.  A page picks its thresholds from one of three
// systems, each a builder below: 1.15, 1.35, 1.5 and 1.65 (Bands15); 1.2, 1.5
// and 1.65 (Bands12); 1 and 1.65 (Bands1).
//
// A band's value is a number and how it turns into device pixels (BandEntry):
// as it stands, or times ScaleX, ScaleY or the page text's scale, the float
// scale widened to double before the product (the one product rule, as Sx and
// Sy take it).  A value may be truncated to whole pixels, and a font height
// takes the one fit of page heights for small, middle-band and narrow clients
// (PageFit).
//
//   constexpr Banded Body = Bands15(InPixels(21), TimesTextScale(22), TimesTextScale(21.5),
//                                   TimesTextScale(21), TimesTextScale(21)).Fitted();
//   const int height = Body.Height();
#pragma once

// ScaleY's thresholds between the bands, ascending.
constexpr double BandThresholds[] = {1.0, 1.15, 1.2, 1.35, 1.5, 1.65};

// The bands: up to the first threshold, then above each.
enum Band : unsigned char { UpTo1, Above1, Above115, Above12, Above135, Above15, Above165, BandCount };

// The band of the present ScaleY: the one comparison of ScaleY with the
// thresholds.
Band ScreenBand();

// How a band's number turns into device pixels.
enum class BandUnit : unsigned char {
    Pixels,          // as it stands
    PixelsFrom800,   // as it stands, none on a client narrower than 800
    PixelsBelow800,  // as it stands on a client narrower than 800, none from 800 up
    ScaleX,          // times ScaleX
    ScaleY,          // times ScaleY
    TextScale,       // times TextScaleY
};

struct BandEntry {
    double v = 0;
    BandUnit unit = BandUnit::Pixels;
};
constexpr BandEntry InPixels(double v) { return {v, BandUnit::Pixels}; }
constexpr BandEntry InPixelsFrom800(double v) { return {v, BandUnit::PixelsFrom800}; }
constexpr BandEntry InPixelsBelow800(double v) { return {v, BandUnit::PixelsBelow800}; }
constexpr BandEntry TimesScaleX(double v) { return {v, BandUnit::ScaleX}; }
constexpr BandEntry TimesScaleY(double v) { return {v, BandUnit::ScaleY}; }
constexpr BandEntry TimesTextScale(double v) { return {v, BandUnit::TextScale}; }

// A value by band.  All zero pixels by default.
struct Banded {
    BandEntry at[BandCount] = {};
    bool whole = false;   // each band's pixels truncated to whole pixels
    bool fitted = false;  // a font height: whole, then times PageFit
    // The value at the present scale, in device pixels.
    double Pixels() const;
    // The same as a font height (whole pixels).
    int Height() const;
    // Whether any band has a value.
    bool Any() const;

    // The same value truncated to whole pixels in every band.
    constexpr Banded Truncated() const {
        Banded b = *this;
        b.whole = true;
        return b;
    }
    // The same value as a font height: whole pixels, fitted.
    constexpr Banded Fitted() const {
        Banded b = Truncated();
        b.fitted = true;
        return b;
    }
};

// One value in every band.
constexpr Banded Everywhere(BandEntry e) { return {{e, e, e, e, e, e, e}}; }
// The bands of 1.15, 1.35, 1.5 and 1.65: upTo115 up to ScaleY 1.15, then
// the value of the last threshold ScaleY lies above.
constexpr Banded Bands15(BandEntry upTo115, BandEntry above115, BandEntry above135, BandEntry above15,
                         BandEntry above165) {
    return {{upTo115, upTo115, above115, above115, above135, above15, above165}};
}
// The bands of 1.2, 1.5 and 1.65.
constexpr Banded Bands12(BandEntry upTo12, BandEntry above12, BandEntry above15, BandEntry above165) {
    return {{upTo12, upTo12, upTo12, above12, above12, above15, above165}};
}
// The bands of 1 and 1.65.
constexpr Banded Bands1(BandEntry upTo1, BandEntry above1, BandEntry above165) {
    return {{upTo1, above1, above1, above1, above1, above1, above165}};
}

// A value in design units by band (a nudge or a place that a page or a
// drawing scales as it scales its other design values), built by the same
// band systems: the present band's number as it stands.
//
//   const double axisY = DesignBands15(321, 325, 325, 325, 322).Value();
struct BandedDesign {
    Banded numbers;
    double Value() const { return numbers.Pixels(); }
};
constexpr BandedDesign DesignBands15(double upTo115, double above115, double above135, double above15,
                                     double above165) {
    return {Bands15(InPixels(upTo115), InPixels(above115), InPixels(above135), InPixels(above15), InPixels(above165))};
}
constexpr BandedDesign DesignBands12(double upTo12, double above12, double above15, double above165) {
    return {Bands12(InPixels(upTo12), InPixels(above12), InPixels(above15), InPixels(above165))};
}
constexpr BandedDesign DesignBands1(double upTo1, double above1, double above165) {
    return {Bands1(InPixels(upTo1), InPixels(above1), InPixels(above165))};
}

// The one fit of page heights: below 800x600 1 - (1 - ScaleY) / 4 (0.95 at
// 640x480: glyphs at small sizes are relatively wider), 0.95 above ScaleY
// 1.35 up to 1.65 (there the bands' heights are relatively the largest),
// otherwise 1; on a client narrower than 4:3 times ScaleX / ScaleY as well,
// since the page's positions follow ScaleX.  Below 800x600 a fitted height
// is its value at 800x600 times ScaleY and the fit, in whatever unit its
// band gives it, so that every height of a page shrinks alike there.
double PageFit();
// Whether ScaleY lies in the middle bands, above 1.35 up to 1.65.
bool InMiddleBands();
// Whether the client is smaller than the 800x600 one the pages are set for
// (ScaleY below 1), where a band's shift in device pixels is none.
bool BelowDesignClient();

// The bands of 1.2, 1.5 and 1.65 numbered 1 to 4, for a page that picks its
// corrections from a table by band.
int ScaleBand12();
