/*
 * Puts short texts at device points in fonts sized for the screen. A font is selected, Label
 * writes with it, and ReleaseFont ends its use before the next is selected. The two trace-name
 * routines repeat that cycle for each piece, while Labels runs it once for a whole group.
 */
#include "kit/marks.h"

#include "kit/drafting.h"

#include "kit/device.h"
#include "kit/globals.h"
#include "kit/surface.h"

// ------------------------------------------------------------------- marks
void Dot(double x, double y, double r) { DrawCircle(x, y, r * Sy()); }

// ------------------------------------------------------------------ labels
void LabelFont(double h, FontFace face, FontStyle style) { SelectFont(0, Trunc(h * Sy()), face, style); }

void Label(double x, double y, double dx, double dy, const char* text) {
    // Only the sum is truncated, so the fraction of x counts: x = 10.6 with dx = 3 at a scale of
    // 1.25 gives 14.35, written at 14.
    TextAt(Trunc(x + dx * Sx()), Trunc(y + dy * Sy()), text);
}

void TraceLabel(double x, double y, double dx, double dy, const char* base, double subDx, const char* plane,
                double planeDx, double baseH, double subH, double planeH) {
    LabelFont(baseH, Times, Italic);
    Label(x, y, dx, dy, base);
    ReleaseFont();
    LabelFont(subH, Times, Regular);
    Label(x, y, dx + subDx, dy + 10, "0");
    ReleaseFont();
    if (plane) {
        LabelFont(planeH, Symbol, Regular);
        Label(x, y, dx + planeDx, dy, plane);
        ReleaseFont();
    }
}

// ------------------------------------------------------------ label groups

void Labels(double h, FontFace face, FontStyle style, std::initializer_list<OffsetLabel> labels) {
    LabelFont(h, face, style);
    for (const OffsetLabel& label : labels) Label(label.x, label.y, label.dx, label.dy, label.text);
    ReleaseFont();
}

// Unlike subDx in TraceLabel, which adds to dx, each offset here is taken from (x, y) itself, so
// changing textDx moves the text alone.
void DrawTracePieces(double x, double y, const TracePieces& name, double textH, double signH, double subH) {
    LabelFont(textH, Times, Italic);
    Label(x, y, name.textDx, name.textDy, name.text);
    ReleaseFont();
    LabelFont(signH, Symbol, Regular);
    Label(x, y, name.signDx, name.signDy, name.sign);
    ReleaseFont();
    LabelFont(subH, Times, Regular);
    Label(x, y, name.subDx, name.subDy, "0");
    ReleaseFont();
}
