// A point in device pixels: the kit's own type, which only a view makes
// (kit/space.h) and only the kit's drawing words read.
//
// A construction's point (Pt, kit/point.h) is in design units; a device
// point is a different type, with no conversion either way and no sum of
// the two, so that a design value plus a device one does not compile.
#pragma once

struct DevicePoint {
    double x, y;
};

// A length or offset that a drawing takes in device pixels, not design
// units: the same number of pixels at every size of the window (a mark
// whose size is fixed on the screen).
struct Pixels {
    double n;
};
