// The marks and labels the drawings of chapter 9 share.
#include "chapters/ch09/ch09.h"

#include "kit/drawing.h"

void LabelWithBar(const View& view, Pt at, double dx, double dy, const char* text, double h, FontStyle style,
                  bool erase) {
    SelectTextColour(erase ? WhiteText : BlackText);
    LabelFont(h, Times, style);
    view.LabelWithCellBar(at, dx, dy, text, erase ? ThinPen(White) : ThinPen(Black));
    ReleaseFont();
}
