/*
 * Draws with pens and brushes made on the spot, wipes areas white and draws arcs given by points.
 * The temporary slots are shared state: a SelectTemp routine empties its slot, fills it and
 * selects it, and the matching Release routine has to follow once drawing is done. The erasing
 * routines all end in WhiteRectPx, which takes device pixels, so they scale design corners first
 * and use the window's size for an open side.
 */
#include "kit/drafting.h"

#include "kit/curves.h"
#include "kit/marks.h"
#include "kit/device.h"
#include "kit/globals.h"
#include "kit/surface.h"
#include "kit/text_page.h"

// --------------------------------------------------------- pens and brushes
void SelectTempPen(Pen slot, int style, int width, COLORREF colour) {
    // Emptied first, since overwriting the handle would lose a pen made there earlier without
    // freeing it.
    DeleteSlot(slot);
    slot.Handle() = CreatePen(style, width, colour);
    Select(slot);
}

void ReleaseTempPen(Pen slot, Pen next) {
    // next is selected before the deletion, because GDI does not delete a pen that is still
    // selected.
    Select(next);
    DeleteSlot(slot);
}

void SelectTempBrush(COLORREF colour) {
    DeleteSlot(TemporaryBrush);
    TemporaryBrush.Handle() = CreateSolidBrush(colour);
    Select(TemporaryBrush);
}

void ReleaseTempBrush(Brush next) {
    Select(next);
    DeleteSlot(TemporaryBrush);
}

void SelectTempPen(Pen slot, int width, FillColour colour) { SelectTempPen(slot, PS_SOLID, width, colour.Platform()); }

void SelectTempBrush(FillColour colour) { SelectTempBrush(colour.Platform()); }

// ------------------------------------------------------------------- lines
void DrawPath(const double* xy, int n) {
    if (n < 2) return;
    DrawLine(xy[0], xy[1], xy[2], xy[3]);
    // Point i lies at xy[2i] and xy[2i + 1], so xy must hold 2n numbers.
    for (int i = 2; i < n; ++i) LineTo(ScreenDC, Trunc(xy[2 * i]), Trunc(xy[2 * i + 1]));
}

// ----------------------------------------------------------------- erasing
void WhiteRectPx(double x1, double y1, double x2, double y2) {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Rectangle(ScreenDC, Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2));
}

void WhiteRect(double x1, double y1, double x2, double y2) { WhiteRectPx(x1 * Sx(), y1 * Sy(), x2 * Sx(), y2 * Sy()); }

void ClearUpToPage(double pageX, double tallShift) {
    WhiteRectPx(0, 0, pageX * Sx() + ShiftAbove165(tallShift).Pixels(), ScreenHeight);
}
void WhiteToRightEdge(double x1, double y1, double y2) { WhiteRectPx(x1 * Sx(), y1 * Sy(), ScreenWidth, y2 * Sy()); }

void WhiteToBottomRight(double x1, double y1) { WhiteRectPx(x1 * Sx(), y1 * Sy(), ScreenWidth, ScreenHeight); }
void WhiteToBottomEdge(double x1, double y1, double x2) { WhiteRectPx(x1 * Sx(), y1 * Sy(), x2 * Sx(), ScreenHeight); }


// ----------------------------------------------- faces with a temporary brush

void FilledFaces(COLORREF colour, const POINT* corners, std::initializer_list<int> firsts, int n) {
    GdiSlots[10] = CreateSolidBrush(colour);
    Select(TemporaryBrush);
    for (int first : firsts) Polygon(ScreenDC, corners + first, n);
    // The white brush replaces the temporary one before that is deleted; the brush selected on
    // entry does not come back.
    Select(ColorBrush(White));
    DeleteSlot(TemporaryBrush);
}

// ------------------------------------------------------- arcs between points

namespace {
// The slope of the ray from the centre through (x, y) and whether the ray
// points to increasing x (for a vertical ray: downwards), as the arc
// routine takes its ends.
void RayOf(double cx, double cy, double x, double y, double* k, bool* forward) {
    // A point on the centre itself has dx = 0 and dy = 0 and so counts as a ray straight up.
    const double dx = x - cx, dy = y - cy;
    if (dx == 0) {
        // A steep slope whose vector of increasing x points down.
        *k = 1e9;
        *forward = dy > 0;
        return;
    }
    *k = dy / dx;
    *forward = dx > 0;
}
}  // namespace

Pt CircleArcFromTo(double cx, double cy, double r, double px, double py, double qx, double qy) {
    double k1, k2;
    bool f1, f2;
    RayOf(cx, cy, px, py, &k1, &f1);
    RayOf(cx, cy, qx, qy, &k2, &f2);
    // Adding 1 for an end ray that does not point forward relies on the order of the constants.
    // From (10, 0) to (-10, 0) about the origin both slopes are zero, and only the flags tell the
    // rays apart: the sum is FirstToFirst + 1.
    return DrawCircleArcBetweenSlopes(cx, cy, r, k1, k2, (f1 ? FirstToFirst : SecondToFirst) + (f2 ? 0 : 1));
}
