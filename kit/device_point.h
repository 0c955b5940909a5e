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
