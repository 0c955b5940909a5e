// The three text pages of illustration 15.29: the task, the perspective of
// the rectangle rebuilt from its projections, and the reconstruction of
// the point A through the reference points 5, 6 and 7.
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0 and -8 times
// ScaleX.

// 0, or 5 times ScaleX above ScaleY 1.5: the correction of the left
// column's separator.
double SeparatorCorrection() { return ScaleY > 1.5 ? 5 * Sx() : 0.0; }

const PageRun Page1Runs[] = {
    {27, 10, RunFont::Body, BlackText, "Найти  ортогональные  проекции  точки"},
    {0, 10, RunFont::Face1, BlackText, "  A"},
    {0, 10, RunFont::Body, BlackText, ",  задан-"},
    {15, 30, RunFont::Body, BlackText, "ной  своей  перспективой  и  принадлежащей"},
    {15, 50, RunFont::Body, BlackText, "плоскости  прямоугольника"},
    {0, 50, RunFont::Face1, BlackText, "  BCEG"},
    {0, 50, RunFont::Body, BlackText, ",  перспектива  и"},
    {15, 70, RunFont::Body, BlackText, "ортогональные  проекции  которого  заданы."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.29", Page1);

const PageRun Page2Runs[] = {
    {415, 10, RunFont::Body, BlackText, "Воспроизведём  перспективу  прямоугольника"},
    {400, 30, RunFont::Body, BlackText, "по  его  ортогональным  проекциям  (см. 15.17),"},
    {400, 50, RunFont::Body, BlackText, "используя главные направления и опорные точки."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -5)};
MORLIN_PAGE("15.29", Page2);

// The lines keep two blanks between words, and before the letters set
// into them.  The F of a line AF carries a bar; the secondary projection
// A1 takes its index 1 in Times of 12, half a unit after the A.
constexpr RunFonts Page3Fonts() {
    RunFonts f = LaterFonts15;
    f.index = 12;
    f.touchGap = 0.5;
    return f;
}
const PageRun Page3Runs[] = {
    {415, 10, RunFont::Body, BlackText, "Через  точку"},
    {0, 10, RunFont::Face1, BlackText, "  A"},
    {0, 10, RunFont::Body, BlackText, "  проведём  прямую"},
    {0, 10, RunFont::Face1, BlackText, "  A"},
    {0, 10, RunFont::Face1, BlackText, "F"},
    {0, 10, RunFont::Bar, BlackText, nullptr},
    {0, 10, RunFont::Body, BlackText, "  до  пере-"},
    {400, 30, RunFont::Body, BlackText, "сечения  со  стороной"},
    {0, 30, RunFont::Face1, BlackText, "  EG"},
    {0, 30, RunFont::Body, BlackText, "  в  точке  5.  Через"},
    {414, 50, RunFont::Body, BlackText, "точку  5  проведём  вторичную  проекцию"},
    {0, 50, RunFont::Face1, BlackText, "  A"},
    {0, 50, RunFont::Face1, BlackText, "F"},
    {0, 50, RunFont::Bar, BlackText, nullptr},
    {400, 70, RunFont::Body, BlackText, "и  получим  опорную  точку  6  и  вторичную"},
    {400, 90, RunFont::Body, BlackText, "проекцию"},
    {0, 90, RunFont::Face1, BlackText, "  A"},
    {0, 99, RunFont::Index, BlackText, "1"},
    {0, 90, RunFont::Body, BlackText, ".  По  точке  схода"},
    {0, 90, RunFont::Face1, BlackText, "  L"},
    {0, 90, RunFont::Body, BlackText, "  найдём"},
    {400, 110, RunFont::Body, BlackText, "опорную точку  7.  Дальнейшее ясно из потроения."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = Page3Fonts(), .flowShift = LaterShift15(5, 0, -8, 0)};
MORLIN_PAGE("15.29", Page3);

}  // namespace

void Text15_29Page1() {
    if (!PrintShiftedPage(Page1)) return;
    const double x = Trunc(Sx(390) + TextShiftX + SeparatorCorrection());
    Line(ThinPen(4), {x, 0}, {x, Sy(120)});
}

void Text15_29Page2() { PrintShiftedPage(Page2); }
void Text15_29Page3() { PrintShiftedPage(Page3); }
