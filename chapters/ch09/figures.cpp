// The marks and labels the drawings of chapter 9 share.
#include "chapters/ch09/ch09.h"

#include "kit/drawing.h"

void LabelWithBar(const View& view, Pt at, double dx, double dy, const char* text, double h, FontStyle style,
                  bool erase) {
    view.LabelWithCellBar(h, Times, style, erase ? White : Black, at, dx, dy, text);
}
