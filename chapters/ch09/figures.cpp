// The marks and labels the drawings of chapter 9 share.
#include "chapters/ch09/ch09.h"

#include "kit/drawing.h"

void LabelWithBar(const OffsetLabel& label, double h, FontStyle style, bool erase) {
    SelectTextColour(erase ? WhiteText : BlackText);
    LabelFont(h, Times, style);
    const int lx = Trunc(label.x + label.dx * ScaleX);
    const int ly = Trunc(label.y + label.dy * ScaleY);
    const char* text = label.text;
    TextAt(lx, ly, text);
    const SIZE size = TextExtent(text);
    ReleaseFont();
    Select(erase ? ThinPen(White) : ThinPen(Black));
    DrawLine(lx, ly, lx + size.cx, ly);
}
