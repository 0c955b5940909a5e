// Lines of the text pages of 7.11 to 7.17 whose sentences carry point
// names, formulas and indices in other fonts: each run follows the ink of
// the one before it, so that the line holds together at every window size.
#include "chapters/ch07/ch07_part2.h"

namespace {

double PrintRuns(double lineX, double deviceX, double y, const PageFont* fonts, const LineRun* runs, int count) {
    double runX = deviceX;
    double right = runX;
    for (int i = 0; i < count; ++i) {
        const LineRun& r = runs[i];
        SetTextColor(ScreenDC, r.colour);
        const double runY = DevY(y + r.dy);
        if (i == 0) {
            PrintPiece(fonts[r.font], runX, runY, r.text);
        } else if (r.at > 0) {
            // At its own x, moved right only as far as the run before needs.
            runX = FitPieceInto(fonts[r.font], r.text, PageX(lineX, r.at), right + r.gap * ScaleX, 1e9);
            PrintPiece(fonts[r.font], runX, runY, r.text);
        } else {
            const LineRun& before = runs[i - 1];
            runX = PieceAfterText(fonts[before.font], runX, before.text, before.text, fonts[r.font], r.text,
                                  runY, r.gap);
        }
        right = TextInk(fonts[r.font], runX, r.text).right;
    }
    return right;
}

}  // namespace

double PrintRunLine(double x, double y, const PageFont* fonts, const LineRun* runs, int count) {
    return PrintRuns(x, PageX(x, x), y, fonts, runs, count);
}

double PrintRunLineAt(double deviceX, double y, const PageFont* fonts, const LineRun* runs, int count) {
    return PrintRuns(0, deviceX, y, fonts, runs, count);
}
