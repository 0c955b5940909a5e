// The body heights of chapter 11's pages that change at both ScaleY
// thresholds.
#include "chapters/ch11/ch11.h"

int ThreeBandHeight11(double upTo115, double above115, double above165) {
    return ScaleY > 1.15 ? TwoLevelFontHeight(above115, above165) : ScaledFontHeight(upTo115);
}
