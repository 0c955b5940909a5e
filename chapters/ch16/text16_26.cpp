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

const RunLine Page1Runs[] = {
    {517, 10, K, {{T, "Даны вторичная проекция основания"}}},
    {500, 30, K, {{T, "арки (прямоугольник), основание"}}},
    {500, 50, K, {{T, "картины и главная точка."}}},
    {500, 70, K, {{T, "Построив полуокружность "}, {I, "m"}, {T, " на"}}},
    {500, 90, K, {{T, "точках схода "}, {I, "F1"}, {T, " и "}, {I, "F2"}, {T, ", найдём главное"}}},
    {501, 110, K, {{T, "расстояние и точки измерения"}}},
    {501, 130, K, {{T, "сторон"}, {T, "  (см.  15.30,  15.7)."}}},
};

const RunLine Page2Runs[] = {
    {516, 160, K, {{T, "Перенося длины на картинную"}}},
    {501, 180, K, {{T, "плоскость (см. 15.6, 15.11),"}}},
    {501, 200, K, {{T, "строим вертикальные рёбра данной"}}},
    {501, 220, K, {{T, "длины и верхний край проёма арки."}}},
};

const PageDescription Page1 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift12Page,
                               .flow = Page1Runs, .flowFonts = Fonts, .flowShifted = true};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift12Page,
                               .flow = Page2Runs, .flowFonts = Fonts, .flowShifted = true};

// Page 3, across the top: 19 pixels up to ScaleY 1.2, then 19, 20 and 19
// times TextScaleY; the lines 10 pixels to the right up to 1.2.
const RunLine Page3Runs[] = {
    {30, 10, K, {{T, "Закругление арки построено вписыванием окружности в квадрат (см. 15.13, 15.15, 15.31)."}}},
    {15, 30, K, {{T, "Закругление внутри арки получено с помощью точки схода "}, {I, "F1."}}},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                               .shift = Shift12(10, 0, 0, 0), .flow = Page3Runs, .flowFonts = Fonts,
                               .flowShifted = true};

// Page 4, across the top: 19 pixels up to ScaleY 1.2, then 19, 19 and 18
// times TextScaleY; the lines 3 ScaleX to the left above 1.5.
const RunLine Page4Runs[] = {
    {30, 10, K, {{T, "Удалённый источник света "}, {I, "L"}, {X, "1"}, {I, ", L"},
                 {T, " расположен позади зрителя (см. 16.18)."}}},
    {15, 30, K, {{T, "Тени вертикальных отрезков "}, {I, "A"}, {X, "1"}, {I, " -A , B"}, {X, "1"}, {I, " -B , C"},
                 {X, "1"}, {I, " -C"}, {T, " на предметной плоскости идут в точку "}, {I, "L"}, {X, "1"}, {T, ","}}},
    {15, 50, K, {{T, "а тени горизонтальных рёбер – в точки схода "}, {I, "F1"}, {T, " или "}, {I, "F2"},
                 {T, ", так как они параллельны"}}},
    {15, 70, K, {{T, "этим рёбрам (см. 16.19, 16.20 и др.). На стене граница тени параллельна "}, {I, "A"}, {X, "1"},
                 {I, " -A"}, {T, " и"}}},
    {15, 90, K, {{T, "контур падающей тени от закругления арки построен по точкам."}}},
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
