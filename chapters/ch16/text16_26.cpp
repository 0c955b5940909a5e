// The text pages of illustration 16.26: the given plan and the measuring
// points, the heights carried onto the picture plane, the rounding of the
// arch, and the shadows of the block and of the arch.
#include "chapters/ch16/ch16_26.h"
#include "chapters/ch16/frame.h"

namespace {

constexpr COLORREF K = BlackText;

// The index "1" upright of 14, 7 units below its line.
constexpr RunFonts Fonts = [] {
    RunFonts f;
    f.index = 14;
    f.indexDrop = 7;
    return f;
}();

// Pages 1 and 2, to the right of the drawing: 19 pixels up to the scale 1.2,
// then 19, 19 and 18 times TextScaleY; the lines 5 pixels to the right up
// to 1.2.
constexpr Banded Shift12Page = ShiftBy12(5, 0, 0, 0);

// clang-format off
const RunLine Page1Runs[] = {
    {517, 10, K, {{RunFont::Body, "Даны вторичная проекция основания"}}},
    {500, 30, K, {{RunFont::Body, "арки (прямоугольник), основание"}}},
    {500, 50, K, {{RunFont::Body, "картины и главная точка."}}},
    {500, 70, K, {{RunFont::Body, "Построив полуокружность "}, {RunFont::Italic, "m"}, {RunFont::Body, " на"}}},
    {500, 90, K, {{RunFont::Body, "точках схода "}, {RunFont::Italic, "F1"}, {RunFont::Body, " и "},
                  {RunFont::Italic, "F2"}, {RunFont::Body, ", найдём главное"}}},
    {501, 110, K, {{RunFont::Body, "расстояние и точки измерения"}}},
    {501, 130, K, {{RunFont::Body, "сторон"}, {RunFont::Body, "  (см.  15.30,  15.7)."}}},
};
// clang-format on

const RunLine Page2Runs[] = {
    {516, 160, K, {{RunFont::Body, "Перенося длины на картинную"}}},
    {501, 180, K, {{RunFont::Body, "плоскость (см. 15.6, 15.11),"}}},
    {501, 200, K, {{RunFont::Body, "строим вертикальные рёбра данной"}}},
    {501, 220, K, {{RunFont::Body, "длины и верхний край проёма арки."}}},
};

const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12Page,
                               .flow = Page1Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12Page,
                               .flow = Page2Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};

// Page 3, across the top: 19 pixels up to the scale 1.2, then 19, 20 and 19
// times TextScaleY; the lines 10 pixels to the right up to 1.2.
// clang-format off
const RunLine Page3Runs[] = {
    {30, 10, K, {{RunFont::Body, "Закругление арки построено вписыванием окружности в квадрат (см. 15.13, 15.15, 15.31)."}}},
    {15, 30, K, {{RunFont::Body, "Закругление внутри арки получено с помощью точки схода "}, {RunFont::Italic, "F1."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(10, 0, 0, 0),
                               .flow = Page3Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};

// Page 4, across the top: 19 pixels up to the scale 1.2, then 19, 19 and 18
// times TextScaleY; the lines 3 units to the left above 1.5.
// clang-format off
const RunLine Page4Runs[] = {
    {30, 10, K, {{RunFont::Body, "Удалённый источник света "}, {RunFont::Italic, "L"}, {RunFont::Index, "1"}, {RunFont::Italic, ", L"},
                 {RunFont::Body, " расположен позади зрителя (см. 16.18)."}}},
    {15, 30, K, {{RunFont::Body, "Тени вертикальных отрезков "}, {RunFont::Italic, "A"}, {RunFont::Index, "1"}, {RunFont::Italic, " -A, B"}, {RunFont::Index, "1"}, {RunFont::Italic, " -B, C"},
                 {RunFont::Index, "1"}, {RunFont::Italic, " -C"}, {RunFont::Body, " на предметной плоскости идут в точку "}, {RunFont::Italic, "L"}, {RunFont::Index, "1"}, {RunFont::Body, ","}}},
    {15, 50, K, {{RunFont::Body, "а тени горизонтальных рёбер – в точки схода "}, {RunFont::Italic, "F1"}, {RunFont::Body, " или "}, {RunFont::Italic, "F2"},
                 {RunFont::Body, ", так как они параллельны"}}},
    {15, 70, K, {{RunFont::Body, "этим рёбрам (см. 16.19, 16.20 и др.). На стене граница тени параллельна "}, {RunFont::Italic, "A"}, {RunFont::Index, "1"},
                 {RunFont::Italic, " -A"}, {RunFont::Body, " и"}}},
    {15, 90, K, {{RunFont::Body, "контур падающей тени от закругления арки построен по точкам."}}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, 0, -3, -3),
                               .flow = Page4Runs,
                               .flowFonts = Fonts,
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
