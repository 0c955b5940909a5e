// The marks and labels the drawings of chapter 9 share.
#include "chapters/ch09/ch09.h"

#include "kit/drawing.h"

void LabelWithBar(const OffsetLabel& label, double h, FontStyle style, bool erase) {
    SelectTextColour(erase ? WhiteText : BlackText);
    LabelFont(h, Times, style);
    const Pt at = ShiftedBy({label.x, label.y}, label.dx, label.dy);
    const char* text = label.text;
    TextAt(static_cast<int>(at.x), static_cast<int>(at.y), text);
    const SIZE size = TextExtent(text);
    ReleaseFont();
    Select(erase ? ThinPen(White) : ThinPen(Black));
    DrawLine(at.x, at.y, at.x + size.cx, at.y);
}
