// The one conversion of design and double coordinates to device pixels.
#pragma once

#include "kit/globals.h"

// Largest magnitude a device coordinate can take.  It is far outside every
// screen, and the difference of two such coordinates still fits an int.
constexpr int DeviceLimit = (1 << 30) - 1;
// Where a coordinate without a value (NaN) lands: far off the top-left of the
// screen, so that whatever is drawn towards it is clipped away.
constexpr int DeviceFarOff = -DeviceLimit;

// Truncates toward zero (-0.7 becomes 0), defined for every double: NaN gives
// DeviceFarOff, values beyond +-DeviceLimit (infinities included) give
// +-DeviceLimit.  Every double that reaches a device coordinate or a stored
// corner passes through here.
int Trunc(double value);

// The scale factors as doubles, and a design x, y or length in device pixels
// (not truncated: the drawing calls truncate through Trunc).  The kit's one
// scale helper: every kit file and drawing scales through these.
inline double Sx() { return static_cast<double>(ScaleX); }
inline double Sy() { return static_cast<double>(ScaleY); }
inline double Sx(double designX) { return designX * static_cast<double>(ScaleX); }
inline double Sy(double designY) { return designY * static_cast<double>(ScaleY); }

// A device x or y in design units: a place the layout keeps in pixels (an
// answer box's edge) taken into a construction's own design space.
inline double DesignX(double deviceX) { return deviceX / static_cast<double>(ScaleX); }
inline double DesignY(double deviceY) { return deviceY / static_cast<double>(ScaleY); }

// A design x or y in device pixels: Trunc(x * ScaleX), Trunc(y * ScaleY),
// the float factor widened to double before the product.
int DevX(double designX);
int DevY(double designY);
// A design y cut to the whole device pixels it spans (trunc(y * ScaleY)),
// back in design units: a block of text moved by whole pixels, as a
// truncated device offset moves it, so that its lines keep their pixels.
inline double WholePixelsY(double designY) { return DesignY(DevY(designY)); }
