// The body heights of chapter 11's pages that change at both ScaleY
// thresholds, and the problem statement the statement pages share.
#include "chapters/ch11/ch11.h"

int ThreeBandHeight11(double upTo115, double above115, double above165) {
    return ScaleY > 1.15 ? TwoLevelFontHeight(above115, above165) : ScaledFontHeight(upTo115);
}

void PrintTask11(double x, double y, const TextLine* lines, int count) {
    const TextLine heading[] = {{x, y, "Задача:"}};
    const int h = TwoLevelFontHeight(21.5, 20);
    TextFontHeight = static_cast<short>(h);
    SetTextColor(ScreenDC, 16711680);
    PrintLines(heading, h, 0, 0, 0);
    SetTextColor(ScreenDC, 0);
    PrintLines(lines, count, h, 0, 0, 0);
}
