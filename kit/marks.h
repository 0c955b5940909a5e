// Marks, labels and signs: point marks, labels at a point plus an offset,
// label groups, trace names put together from pieces, right-angle marks and
// the sight arrow.
//
// Conventions: positions named x, y are device pixels (doubles, truncated
// where they are drawn); offsets dx, dy and sizes are design units, scaled
// here by ScaleX across and ScaleY down.  Nothing here saves or restores the
// pen, brush or text colour: what a routine selects stays selected.
#pragma once

#include <initializer_list>

#include "platform/win.h"
#include "kit/fonts.h"
#include "kit/palette.h"

// ------------------------------------------------------------------- marks
// A dot: DrawCircle about the device point (x, y) of radius r design units
// (times ScaleY), in the current pen and brush.
void Dot(double x, double y, double r = 3);

// ------------------------------------------------------------------ labels
// SelectFont(0, trunc(h * ScaleY), face, style); release with ReleaseFont().
// The font selected for the labels written after it: of the height a
// label's run (LabelRunFont) and a drawing's plain text (LabelPageFont) are
// made at (kit/label_runs.h), which are fonts given, not selected.
void LabelFont(double h, FontFace face, FontStyle style);
// TextAt(trunc(x + dx * ScaleX), trunc(y + dy * ScaleY), text) in the
// current font and text colour.
void Label(double x, double y, double dx, double dy, const char* text);
// One label of a table: offset from its point and its text.
struct PointLabel {
    double dx, dy;
    const char* text;
};

// A trace name put together from pieces: the base letters (italic, height
// baseH) at the point plus (dx, dy), the subscript "0" (Times upright,
// height subH) subDx further right and 10 units lower, and, when plane is
// not null, the plane's name in parentheses in the Symbol face (upright,
// height planeH) planeDx right of the base.  Every font is released.
void TraceLabel(double x, double y, double dx, double dy, const char* base, double subDx, const char* plane,
                double planeDx, double baseH, double subH, double planeH);

// ------------------------------------------------------------ label groups
// One label of a group: the device point (x, y) it names, the design offset
// (dx, dy) of the text's top-left corner from it, and the text.
struct OffsetLabel {
    double x, y, dx, dy;
    const char* text;
};
// One font for a group of labels: LabelFont(h, face, style: height h design
// units, face Times, Symbol or Arial, style Regular, Bold, BoldItalic or
// Italic), then Label for each entry, then ReleaseFont.
void Labels(double h, FontFace face, FontStyle style, std::initializer_list<OffsetLabel> labels);

// A trace name of three pieces about the point (x, y) (device pixels), each
// at its own design offset: the text with its parentheses, "f '' (     )",
// in Times italic of height textH; the plane's letter in the Symbol face,
// upright, of height signH, inside the parentheses; the subscript "0" in
// Times upright of height subH.  Every font is released.
struct TracePieces {
    const char* text;
    double textDx, textDy;
    const char* sign;
    double signDx, signDy;
    double subDx, subDy;
};
void DrawTracePieces(double x, double y, const TracePieces& name, double textH, double signH, double subH);
