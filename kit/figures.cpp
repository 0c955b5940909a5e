/*
 * Draws recurring strokes, marks and labels on the shared ScreenDC, turning design units into
 * device pixels with ScaleX and ScaleY. Small helpers such as Label, Mark and DrawLine build the
 * larger figures, and several outlines depend on the pen position that DrawLine leaves for LineTo.
 * The two-view routines read the shared tables tx, ty and tz, so a point must be stored before it
 * is drawn. The text-fitting routines measure ink through InkOf with the font currently selected,
 * so each SelectFont, measurement and ReleaseFont must keep its order.
 */
#include "kit/figures.h"

#include "kit/device.h"
#include "kit/globals.h"
#include "kit/surface.h"

namespace {
// Widening to double keeps the fractions of a scaled offset until Trunc at the drawing call.
double Sx() { return static_cast<double>(ScaleX); }
double Sy() { return static_cast<double>(ScaleY); }
}  // namespace

// --------------------------------------------------------- pens and brushes
void UseThinPen(int k) { SelectSlot(ThinPenBase + k); }
void UseThickPen(int k) { SelectSlot(ThickPenBase + k); }
void UseBrush(int k) { SelectSlot(ColorBrushBase + k); }

// The slot is emptied before the new handle goes in, because storing over it would drop the
// table's handle to the former pen.
void SelectTempPen(int slot, int style, int width, COLORREF colour) {
    DeleteSlot(slot);
    GdiSlots[slot] = CreatePen(style, width, colour);
    SelectSlot(slot);
}

// The replacement is selected first because GDI does not delete a pen that is still selected into
// a device context. For the same reason nextSlot must differ from slot.
void ReleaseTempPen(int slot, int nextSlot) {
    SelectSlot(nextSlot);
    DeleteSlot(slot);
}

// ------------------------------------------------------------------- lines
void DrawPath(const double* xy, int n) {
    // A single point has no segment, and the DrawLine below reads two full pairs. The loop then
    // starts at point 2, since points 0 and 1 are already joined.
    if (n < 2) return;
    DrawLine(xy[0], xy[1], xy[2], xy[3]);
    for (int i = 2; i < n; ++i) LineTo(ScreenDC, Trunc(xy[2 * i]), Trunc(xy[2 * i + 1]));
}

// ------------------------------------------------------------------- marks
void Mark(double x, double y, double r) { DrawCircle(x, y, r * Sy()); }

void MarkWith(double x, double y, double r, int pen, int brush) {
    UseThinPen(pen);
    UseBrush(brush);
    Mark(x, y, r);
}

// ------------------------------------------------------------------ labels
void LabelFont(double h, int face, int style) { SelectFont(0, Trunc(h * Sy()), face, style); }

// Truncation comes after the sum, so fractions of point and offset add up: x = 100.6, dx = 3 and
// ScaleX = 1.5 give 105.1, drawn at 105, where truncating the parts first would give 104.
void Label(double x, double y, double dx, double dy, const char* text) {
    TextAt(Trunc(x + dx * Sx()), Trunc(y + dy * Sy()), text);
}

void TraceLabel(double x, double y, double dx, double dy, const char* base, double subDx,
                const char* plane, double planeDx, double baseH, double subH, double planeH) {
    LabelFont(baseH, 0, 3);
    Label(x, y, dx, dy, base);
    ReleaseFont();
    LabelFont(subH, 0, 0);
    Label(x, y, dx + subDx, dy + 10, "0");
    ReleaseFont();
    if (plane) {
        LabelFont(planeH, 1, 0);
        Label(x, y, dx + planeDx, dy, plane);
        ReleaseFont();
    }
}

// ---------------------------------------------------------- two-view points
void TwoViewLink(int i) { DrawLine(tx[i], tz[i], tx[i], ty[i]); }

void TwoViewMarks(int i, double r) {
    Mark(tx[i], tz[i], r);
    Mark(tx[i], ty[i], r);
}

void TwoViewLabels(int i, const char* nameH, double dxH, double dyH, const char* nameF,
                   double dxF, double dyF) {
    if (nameH) Label(tx[i], ty[i], dxH, dyH, nameH);
    if (nameF) Label(tx[i], tz[i], dxF, dyF, nameF);
}

void MongeLink(int i, double x3) {
    DrawLine(tx[i], ty[i], x3, ty[i]);
    LineTo(ScreenDC, Trunc(x3), Trunc(tz[i]));
    LineTo(ScreenDC, Trunc(tx[i]), Trunc(tz[i]));
}

// ------------------------------------------------------- right-angle marks
void RightAngleMark(double fx, double fy, int sx, int sy, double size, double dotDx,
                    double dotDy, double dotR) {
    // The signs choose the quadrant. With both scales 1, foot (100, 200), sx = -1, sy = 1 and size
    // = 10, the corner is (90, 210), and the strokes run (90, 200), (90, 210), (100, 210).
    const double cx = fx + sx * size * Sx();
    const double cy = fy + sy * size * Sy();
    DrawLine(cx, fy, cx, cy);
    LineTo(ScreenDC, Trunc(fx), Trunc(cy));
    DrawCircle(fx + dotDx * Sx(), fy + dotDy * Sy(), dotR * Sy());
}

void ObliqueRightAngleMark(double vx, double vy, double m1x, double m1y, double m2x,
                           double m2y, double m3x, double m3y, double dotR) {
    DrawLine(m1x, m1y, m3x, m3y);
    DrawLine(m2x, m2y, m3x, m3y);
    DrawCircle(0.5 * (vx + m3x), 0.5 * (vy + m3y), dotR);
}

// ----------------------------------------------------------------- erasing
void WhiteRectPx(double x1, double y1, double x2, double y2) {
    UseThinPen(14);
    UseBrush(14);
    Rectangle(ScreenDC, Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2));
}

// Both corners scale from the device origin; OriginY plays no part here.
void WhiteRect(double x1, double y1, double x2, double y2) {
    WhiteRectPx(x1 * Sx(), y1 * Sy(), x2 * Sx(), y2 * Sy());
}

// ====================================================== label groups (ch02a)

void DrawLabelGroup(double h, int face, int style, std::initializer_list<OffsetLabel> labels) {
    LabelFont(h, face, style);
    for (const OffsetLabel& label : labels) Label(label.x, label.y, label.dx, label.dy, label.text);
    ReleaseFont();
}

// ================================================ two-view points (ch03a)

void StoreAxisPoint(int k, double x, double above, double below) {
    // Device y grows downwards, hence the minus for the distance above. With OriginY = 300 and
    // ScaleY = 1, above = 50 gives tz = 250 and below = 80 gives ty = 380. A negative distance
    // lands on the other side of the axis. Whatever entry k held is overwritten.
    tx[k] = x * ScaleX;
    tz[k] = OriginY - above * ScaleY;
    ty[k] = OriginY + below * ScaleY;
}

double LineYAt(double px, double py, double k, double x) { return py + (x - px) * k; }

// The two x values must differ, as a vertical line has no finite slope to hand on to LineYAt.
double SlopeOf(double x1, double y1, double x2, double y2) { return (y2 - y1) / (x2 - x1); }

void SightArrow(double x, double y, double tip, double tail, double wing, double half, bool tipFirst) {
    const double tipY = y + tip * ScaleY;
    const double tailY = y + tail * ScaleY;
    if (tipFirst)
        DrawLine(x, tipY, x, tailY);
    else
        DrawLine(x, tailY, x, tipY);
    DrawLine(x - half * ScaleX, y + wing * ScaleY, x, tipY);
    // Continues from the tip, where the preceding DrawLine ended, so that line must stay directly
    // before this one.
    LineTo(ScreenDC, Trunc(x + half * ScaleX), Trunc(y + wing * ScaleY));
}

// Polygon closes the outline from the last corner to the first, so the first corner need not be
// repeated. The range is not checked here: first + n must stay within QuadPts.
void DrawQuadPts(int first, int n) { Polygon(ScreenDC, QuadPts.data() + first, n); }

void DrawTracePieces(double x, double y, const TracePieces& name, double textH, double signH, double subH) {
    LabelFont(textH, 0, 3);
    Label(x, y, name.textDx, name.textDy, name.text);
    ReleaseFont();
    LabelFont(signH, 1, 0);
    Label(x, y, name.signDx, name.signDy, name.sign);
    ReleaseFont();
    LabelFont(subH, 0, 0);
    Label(x, y, name.subDx, name.subDy, "0");
    ReleaseFont();
}


// ======================================== faces with a temporary brush (ch03c)

void FillFacesTemp(COLORREF colour, std::initializer_list<int> firsts, int n) {
    GdiSlots[10] = CreateSolidBrush(colour);
    SelectSlot(10);
    for (int first : firsts) DrawQuadPts(first, n);
    // Another brush has to be selected before slot 10 is deleted, since GDI keeps an object that
    // is still in use by the device context.
    SelectSlot(85);
    DeleteSlot(10);
}

// ============================================== arcs between points (ch03b)
#include "kit/curves.h"

namespace {
// The slope of the ray from the centre through (x, y) and whether the ray
// points to increasing x (for a vertical ray: downwards), as the arc
// routine takes its ends.
void RayOf(double cx, double cy, double x, double y, double* k, bool* forward) {
    // A slope alone cannot tell a ray from its opposite, so the direction is returned beside it.
    // From centre (100, 100), the point (120, 110) gives k = 0.5 and forward true, while (80, 90)
    // gives the same k and forward false.
    const double dx = x - cx, dy = y - cy;
    if (dx == 0) {
        // A steep slope whose vector of increasing x points down.
        *k = 1e9;
        *forward = dy > 0;
        // The early return avoids dividing by zero. A point on the centre itself also ends here,
        // with forward false.
        return;
    }
    *k = dy / dx;
    *forward = dx > 0;
}
}  // namespace

void CircleArcFromTo(double cx, double cy, double r, double px, double py, double qx, double qy) {
    double k1, k2;
    bool f1, f2;
    RayOf(cx, cy, px, py, &k1, &f1);
    RayOf(cx, cy, qx, qy, &k2, &f2);
    // The last argument packs both directions: 2 is added when the first ray does not point
    // forward, 1 when the second does not. From a point right of the centre to one left of it the
    // code is 1; with both on the left it is 3.
    DrawCircleArcBetweenSlopes(cx, cy, r, k1, k2, (f1 ? 0 : 2) + (f2 ? 0 : 1));
}

void CircleOutline(double cx, double cy, double r) { DrawCircleArcBetweenSlopes(cx, cy, r, 0, 0, 0); }

// For example, lineX = 100, x = 140, ScaleX = 1.5 and textScale = 1.4 give 150 + 56 = 206, whereas
// scaling everything by ScaleX would give 210 and drift away from the glyphs.
double InlineX(double lineX, double x, double textScale) { return lineX * Sx() + (x - lineX) * textScale; }

// ================================= pieces set by the ink of a text (ch01b)
#include <cstring>

InkSpan InkOf(double x, const char* text) {
    InkSpan none = {x, x};
    // Without a font or any text there is nothing to measure. The empty span at x lets callers go
    // on computing without a special case, and a failed measurement below gives the same result.
    if (!CurrentFont || !text || !*text) return none;
    RECT ink = {0, 0, 0, 0};
    if (!GetTextInkExtent(ScreenDC, text, static_cast<int>(std::strlen(text)), &ink) || ink.right <= ink.left)
        return none;
    return {x + ink.left, x + ink.right};
}

// With a = 2, b = 8 and a gap from 100 to 120, x = 95 becomes 98 and x = 115 becomes 112. If the
// gap ends at 104, x becomes 97 and the ink, 99 to 105, overhangs equally on both sides. Testing
// the width first ensures that clearing one edge cannot push the ink over the other.
double FitInGap(double x, double a, double b, double lo, double hi) {
    if (hi - lo < b - a) return (lo + hi) / 2 - (a + b) / 2;
    if (x + a < lo) return lo - a;
    if (x + b > hi) return hi - b;
    return x;
}

// ============================= pieces set into a text line (ch01a)
#include <string>

double PieceInLine(double x, double y, const char* piece, int pieceH, int pieceStyle, double lineX,
                   const char* line, size_t headLen, int bodyH, int bodyStyle, double limit,
                   double maxLead) {
    const double unit = ScaleX;
    const std::string text = line;
    // headLen is capped at the line's length, so the search for the following text starts inside
    // the string or at its end.
    const std::string head = text.substr(0, headLen < text.size() ? headLen : text.size());
    const size_t restAt = text.find_first_not_of(' ', head.size());
    // The line's ink, measured in its own font; the font is released before
    // the piece's font is made (fonts are not nested).
    SelectFont(0, bodyH, 0, bodyStyle);
    const double lo = InkOf(lineX, head.c_str()).right + unit;
    double hi = limit;
    if (restAt != std::string::npos) {
        // What follows inks from the line's right ink edge back by its own
        // ink width (the line is written without kerning).
        const InkSpan rest = InkOf(0, text.c_str() + restAt);
        // If the line's ink ends at 500, the rest is 120 wide and the unit is 1, the gap ends at
        // 379.
        hi = InkOf(lineX, text.c_str()).right - (rest.right - rest.left) - unit;
    }
    ReleaseFont();
    SelectFont(0, pieceH, 0, pieceStyle);
    const InkSpan ink = InkOf(0, piece);
    // Where it would touch either neighbour, or stray from the head, the
    // piece goes right after the head, as a subscript follows its letter.
    double at = x;
    // A negative maxLead switches this test off. With lo = 200, maxLead = 3, unit 1 and ink from 1
    // to 7, x = 210 starts its ink at 211, beyond 203, so the piece moves to 199 and inks from
    // 200.
    const bool strays = maxLead >= 0 && x + ink.left > lo + maxLead * unit;
    if (strays || x + ink.left < lo || x + ink.right > hi)
        at = hi - lo >= ink.right - ink.left ? lo - ink.left : FitInGap(x, ink.left, ink.right, lo, hi);
    TextAt(Trunc(at), Trunc(y), piece);
    ReleaseFont();
    return at;
}

double SubscriptAfterPi(double x, double y, const char* digit, int digitH, double lineX,
                        const char* line, int bodyH, double limit) {
    const std::string text = line;
    const size_t pi = text.rfind("П");
    // The length is in bytes and includes the letter itself, however many bytes its encoding
    // takes. Without the letter the head is empty, and the gap starts one unit right of lineX.
    const size_t headLen = pi == std::string::npos ? 0 : pi + std::string("П").size();
    return PieceInLine(x, y, digit, digitH, 0, lineX, line, headLen, bodyH, 0, limit, 3);
}

int FitLinesHeight(const TextLine* lines, int count, int h, int style, double shift) {
    const double margin = 795 * static_cast<double>(ScaleX);
    // Heights are tried downwards one pixel at a time, each with its own font, and the first line
    // that is too wide ends a trial. If no height above 1 fits, the result is 1, which is not
    // measured.
    for (; h > 1; --h) {
        SelectFont(0, h, 0, style);
        bool fits = true;
        for (int i = 0; i < count && fits; ++i)
            fits = InkOf(Trunc(lines[i].x * ScaleX + shift), lines[i].text).right <= margin;
        ReleaseFont();
        if (fits) break;
    }
    return h;
}

// With end = 100, ScaleX = 2 and r = 3 the centre may lie from 105 to 111: 103 becomes 105, 108
// stays and 120 becomes 111.
double DegreeSignX(double x, double end, double r) {
    const double nearest = end + ScaleX + r, farthest = end + 4 * ScaleX + r;
    return x < nearest ? nearest : (x > farthest ? farthest : x);
}

double PieceInBlanks(double x, double y, const char* piece, int pieceH, int pieceStyle, double lineX,
                     const char* line, int bodyH, int bodyStyle, double limit) {
    // Three units clear of the words: about half a blank, enough for the
    // primes of an italic letter not to touch them.
    const double unit = 3 * ScaleX;
    const std::string text = line;
    struct Gap {
        double lo, hi;
    };
    Gap gaps[16];
    int count = 0;
    SelectFont(0, bodyH, 0, bodyStyle);
    const double lineEnd = InkOf(lineX, line).right;
    // Stopping at 15 keeps the last of the 16 entries for the room after the line, which is added
    // after the loop. There is therefore at least one gap to choose from.
    for (size_t i = 0; i < text.size() && count < 15;) {
        if (text[i] != ' ') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && text[j] == ' ') ++j;
        // Single blanks are ordinary word spaces, and leading blanks have no word on their left.
        // Trailing blanks are left to the final gap, which starts at the line's ink end.
        if (j - i >= 2 && i > 0 && j < text.size()) {
            const InkSpan rest = InkOf(0, text.c_str() + j);
            gaps[count++] = {InkOf(lineX, text.substr(0, i).c_str()).right + unit,
                             lineEnd - (rest.right - rest.left) - unit};
        }
        i = j;
    }
    gaps[count++] = {lineEnd + unit, limit};
    ReleaseFont();
    SelectFont(0, pieceH, 0, pieceStyle);
    const InkSpan ink = InkOf(0, piece);
    // The gap nearest to the piece's ink at its place.
    int best = 0;
    double bestDistance = 1e18;
    for (int k = 0; k < count; ++k) {
        const double left = x + ink.left, right = x + ink.right;
        // The distance is 0 as soon as the ink touches or overlaps a gap, even partly, and the
        // strict comparison below then keeps the leftmost such gap. Ink from 150 to 170 is 20 from
        // a gap of 100 to 130 and 10 from one of 180 to 220, so the second wins and FitInGap
        // shifts the piece right by 30.
        const double distance = right < gaps[k].lo ? gaps[k].lo - right : (left > gaps[k].hi ? left - gaps[k].hi : 0);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    const double at = FitInGap(x, ink.left, ink.right, gaps[best].lo, gaps[best].hi);
    TextAt(Trunc(at), Trunc(y), piece);
    ReleaseFont();
    return at;
}

// ================================ segments of the point table in one view
void FrontalSegment(int i, int j) { DrawLine(tx[i], tz[i], tx[j], tz[j]); }
void HorizontalSegment(int i, int j) { DrawLine(tx[i], ty[i], tx[j], ty[j]); }

void ViewTriangle(int a, int b, int c, bool frontal) {
    // Both views share the x table, so choosing the y table once serves all three sides.
    const double* ys = frontal ? &tz[0] : &ty[0];
    DrawLine(tx[a], ys[a], tx[b], ys[b]);
    LineTo(ScreenDC, Trunc(tx[c]), Trunc(ys[c]));
    LineTo(ScreenDC, Trunc(tx[a]), Trunc(ys[a]));
}
