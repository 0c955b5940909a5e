// The text pages of illustration 16.26: the given plan and the measuring
// points, the heights carried onto the picture plane, the rounding of the
// arch, and the shadows of the block and of the arch.
#include "chapters/ch16/ch16_26.h"
#include "chapters/ch16/frame.h"

namespace {

constexpr COLORREF K = BlackText;
constexpr RunFont T = RunFont::Body, I = RunFont::Italic, X = RunFont::Index;

// The index "1" upright of 14, 7 units below its line.
constexpr RunFonts Fonts = [] {
    RunFonts f;
    f.index = 14;
    f.indexDrop = 7;
    return f;
}();

// Pages 1 and 2, to the right of the drawing: 19 pixels up to ScaleY 1.2,
// then 19, 19 and 18 times TextScaleY; the lines 5 pixels to the right up
// to 1.2.
constexpr ShiftRule Shift12Page = Shift12(5, 0, 0, 0);

const PageRun Page1Runs[] = {
    {517, 10, T, K, "Даны вторичная проекция основания"},
    {500, 30, T, K, "арки (прямоугольник), основание"},
    {500, 50, T, K, "картины и главная точка."},
    {500, 70, T, K, "Построив полуокружность "},
    {0, 70, I, K, "m"},
    {0, 70, T, K, " на"},
    {500, 90, T, K, "точках схода "},
    {0, 90, I, K, "F1"},
    {0, 90, T, K, " и "},
    {0, 90, I, K, "F2"},
    {0, 90, T, K, ", найдём главное"},
    {501, 110, T, K, "расстояние и точки измерения"},
    {501, 130, T, K, "сторон"},
    {0, 130, T, K, "  (см.  15.30,  15.7)."},
};

const PageRun Page2Runs[] = {
    {516, 160, T, K, "Перенося длины на картинную"},
    {501, 180, T, K, "плоскость (см. 15.6, 15.11),"},
    {501, 200, T, K, "строим вертикальные рёбра данной"},
    {501, 220, T, K, "длины и верхний край проёма арки."},
};

const PageDescription Page1 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift12Page,
                               .flow = Page1Runs, .flowFonts = Fonts, .flowShifted = true};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift12Page,
                               .flow = Page2Runs, .flowFonts = Fonts, .flowShifted = true};

// Page 3, across the top: 19 pixels up to ScaleY 1.2, then 19, 20 and 19
// times TextScaleY; the lines 10 pixels to the right up to 1.2.
const PageRun Page3Runs[] = {
    {30, 10, T, K, "Закругление арки построено вписыванием окружности в квадрат (см. 15.13, 15.15, 15.31)."},
    {15, 30, T, K, "Закругление внутри арки получено с помощью точки схода "},
    {0, 30, I, K, "F1."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                               .shift = Shift12(10, 0, 0, 0), .flow = Page3Runs, .flowFonts = Fonts,
                               .flowShifted = true};

// Page 4, across the top: 19 pixels up to ScaleY 1.2, then 19, 19 and 18
// times TextScaleY; the lines 3 ScaleX to the left above 1.5.
const PageRun Page4Runs[] = {
    {30, 10, T, K, "Удалённый источник света "},
    {0, 10, I, K, "L"},
    {0, 10, X, K, "1"},
    {0, 10, I, K, ", L"},
    {0, 10, T, K, " расположен позади зрителя (см. 16.18)."},
    {15, 30, T, K, "Тени вертикальных отрезков "},
    {0, 30, I, K, "A"},
    {0, 30, X, K, "1"},
    {0, 30, I, K, " -A , B"},
    {0, 30, X, K, "1"},
    {0, 30, I, K, " -B , C"},
    {0, 30, X, K, "1"},
    {0, 30, I, K, " -C"},
    {0, 30, T, K, " на предметной плоскости идут в точку "},
    {0, 30, I, K, "L"},
    {0, 30, X, K, "1"},
    {0, 30, T, K, ","},
    {15, 50, T, K, "а тени горизонтальных рёбер – в точки схода "},
    {0, 50, I, K, "F1"},
    {0, 50, T, K, " или "},
    {0, 50, I, K, "F2"},
    {0, 50, T, K, ", так как они параллельны"},
    {15, 70, T, K, "этим рёбрам (см. 16.19, 16.20 и др.). На стене граница тени параллельна "},
    {0, 70, I, K, "A"},
    {0, 70, X, K, "1"},
    {0, 70, I, K, " -A"},
    {0, 70, T, K, " и"},
    {15, 90, T, K, "контур падающей тени от закругления арки построен по точкам."},
};
const PageDescription Page4 = {.height = ShadowPageBody, .colour = BlackText, .lines = {},
                               .shift = Shift12(0, 0, -3, -3), .flow = Page4Runs, .flowFonts = Fonts,
                               .flowShifted = true};

MORLIN_PAGE("16.26", Page1);
MORLIN_PAGE("16.26", Page2);
MORLIN_PAGE("16.26", Page3);
MORLIN_PAGE("16.26", Page4);

}  // namespace

void Text16_26Page1() { PrintPage(Page1); }
void Text16_26Page2() { PrintPage(Page2); }
void Text16_26Page3() { PrintPage(Page3); }
void Text16_26Page4() { PrintPage(Page4); }
