#include "kit/device.h"

#include <cmath>

#include "kit/geometry.h"
#include "kit/globals.h"

int Trunc(double value) {
    if (std::isnan(value)) return DeviceFarOff;
    if (value >= static_cast<double>(DeviceLimit)) return DeviceLimit;
    if (value <= -static_cast<double>(DeviceLimit)) return -DeviceLimit;
    return static_cast<int>(value);  // in range: truncation toward zero
}

// Quotient (kit/geometry.h) is defined here, apart from the geometry that
// calls it, so that it stays one call and is not copied into each caller.
double Quotient(double n, double d) {
    if (d != 0) return n / d;
    if (n == 0 || std::isnan(n)) return std::nan("");
    return std::signbit(n) == std::signbit(d) ? HUGE_VAL : -HUGE_VAL;
}

int DevX(double designX) { return Trunc(Sx(designX)); }
int DevY(double designY) { return Trunc(Sy(designY)); }
