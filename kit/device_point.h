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

// A length fixed on the screen: `length` as the design size shows it (800
// by 600, a design unit to a pixel), kept so at every size of the window,
// not scaled with it: the sides and dot of a sign, the radius of an angle's
// mark, the head of an arrow, a strip cleared past a column, the same size
// on the screen at every scale.  Only the kit's drawing words read it, as
// so many device pixels.
struct ScreenLength {
    double length;
};
// An offset fixed on the screen, (dx, dy) as the design size shows it, kept
// so at every size of the window as ScreenLength keeps a length: a dot or a
// link set a step beside the line it would sit on, a line that ends a step
// inside an outline, a label or a leader that keeps its place on the
// screen.  Only the kit's drawing words read it, as so many device pixels.
struct ScreenOffset {
    double dx, dy;
};
