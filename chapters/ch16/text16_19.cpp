// The text pages of illustration 16.19: the shadows of three segments on
// the object plane, the shadow of a parallelogram, and the shadows of the
// segments on it.  Names are italic at the body's height and follow the
// measured words before them; the index "1" follows its letter.
#include "chapters/ch16/ch16_18.h"

namespace {

// Running text 19 pixels high up to ScaleY 1.2, then trunc(19 TextScaleY)
// and trunc(18 TextScaleY) above 1.65; indices upright 12, nine units below
// their line.
constexpr RunFonts Runs = {19, 0, 12, 12, 9, 3, ThinPen(4)};
// The last page stands 2 ScaleX pixels further left between 1.5 and 1.65.
constexpr RunShift FigureShift = {0, 0, -2, 0, 0b0100};

const PageRun Page1Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Построим тени отрезков  "},
    {0, 10, RunFont::Italic, BlackText, "AB, AC, AN"},
    {0, 10, RunFont::Body, BlackText, "  на предметной плоскости: отрезок  "},
    {0, 10, RunFont::Italic, BlackText, "AB"},
    {0, 10, RunFont::Body, BlackText, "  вертикален,  "},
    {0, 10, RunFont::Italic, BlackText, "AN"},
    {15, 30, RunFont::Body, BlackText, "горизонтален,  "},
    {0, 30, RunFont::Italic, BlackText, "AC"},
    {0, 30, RunFont::Body, BlackText, "  наклонён к предметной плоскости; солнце находится позади зрителя."},
    {15, 50, RunFont::Body, BlackText, "Тени вертикальных отрезков на предметной плоскости направлены к вторичной"},
    {15, 70, RunFont::Body, BlackText, "проекции источника. Тень  "},
    {0, 70, RunFont::Italic, BlackText, "AN"},
    {0, 70, RunFont::Body, BlackText, "  параллельна отрезку и поэтому идёт в его точку схода  "},
    {0, 70, RunFont::Italic, BlackText, "F."},
    {15, 90, RunFont::Italic, BlackText, "F - A*"},
    {0, 90, RunFont::Body, BlackText, "  даёт точку  "},
    {0, 90, RunFont::Italic, BlackText, "N*."},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = Runs};
MORLIN_PAGE("16.19", Page1);

const PageRun Page2Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Построим тень плоской фигуры  "},
    {0, 10, RunFont::Italic, BlackText, "GHKT"},
    {0, 10, RunFont::Body, BlackText, "  на предметной плоскости. Её стороны  "},
    {0, 10, RunFont::Italic, BlackText, "GT, HK"},
    {15, 30, RunFont::Body, BlackText, "параллельны  "},
    {0, 30, RunFont::Italic, BlackText, "AN"},
    {0, 30, RunFont::Body, BlackText, ";  точка схода параллельных прямых  "},
    {0, 30, RunFont::Italic, BlackText, "G - H, T - K"},
    {0, 30, RunFont::Body, BlackText, "  задана  "},
    {0, 30, RunFont::Italic, BlackText, "-  (E, E"},
    {0, 30, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::Italic, BlackText, ")."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page2Runs, .flowFonts = Runs};
MORLIN_PAGE("16.19", Page2);

// "AС" ends in the Cyrillic letter.
const PageRun Page3Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Найдём тень точки  "},
    {0, 10, RunFont::Italic, BlackText, "A"},
    {0, 10, RunFont::Body, BlackText, "  на плоскости  "},
    {0, 10, RunFont::Italic, BlackText, "GHKT"},
    {0, 10, RunFont::Body, BlackText, ".  Лучевая плоскость, проходящая через  "},
    {0, 10, RunFont::Italic, BlackText, "AB"},
    {0, 10, RunFont::Body, BlackText, ","},
    {15, 30, RunFont::Body, BlackText, "вертикальна, и её след на предметной плоскости совпадает со вторичной проекцией луча."},
    {16, 50, RunFont::Body, BlackText, "Точки 1 и 2, в которых лучевая плоскость пересекает стороны фигуры, дают линию"},
    {15, 70, RunFont::Body, BlackText, "пересечения плоскостей, а с лучом — точку  "},
    {0, 70, RunFont::Italic, BlackText, "A*"},
    {0, 70, RunFont::Body, BlackText, ".  Тень отрезка  "},
    {0, 70, RunFont::Italic, BlackText, "AB"},
    {0, 70, RunFont::Body, BlackText, "  на фигуре — отрезок"},
    {15, 90, RunFont::Body, BlackText, "1 - "},
    {0, 90, RunFont::Italic, BlackText, "A*"},
    {0, 90, RunFont::Body, BlackText, ".  Обратный луч из точки 3* даёт точку 3 и тень отрезка  "},
    {0, 90, RunFont::Italic, BlackText, "AС"},
    {0, 90, RunFont::Body, BlackText, ";"},
    {15, 110, RunFont::Body, BlackText, "тень отрезка  "},
    {0, 110, RunFont::Italic, BlackText, "AN"},
    {0, 110, RunFont::Body, BlackText, "  идёт в его точку схода, так как  "},
    {0, 110, RunFont::Italic, BlackText, "GHKT || AN."},
};
const PageDescription Page3 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page3Runs, .flowFonts = Runs, .flowShift = FigureShift};
MORLIN_PAGE("16.19", Page3);

}  // namespace

void Text16_19Page1() { PrintPage(Page1); }
void Text16_19Page2() { PrintPage(Page2); }
void Text16_19Page3() { PrintPage(Page3); }
