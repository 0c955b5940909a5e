// The text pages of illustration 16.26: the given plan and the measuring
// points, the heights carried onto the picture plane, the rounding of the
// arch, and the shadows of the block and of the arch.
#include "chapters/ch16/ch16_26.h"
#include "chapters/ch16/frame.h"

namespace {

constexpr COLORREF K = BlackText;

// The index "1" upright of 14, 7 units below its line.
constexpr RunStyle Fonts = [] {
    RunStyle f;
    f.index = 14;
    return f;
}();

// Pages 1 and 2, to the right of the drawing: 19 pixels up to the scale 1.2,
// then 19, 19 and 18 times TextScaleY; the lines 5 pixels to the right up
// to 1.2.
constexpr Banded Shift12Page = Shift12(5, 0, 0, 0);

// clang-format off
const SetLine Page1Runs[] = {
    {517, 10, K, {{RunFont::Body, 0, "Даны вторичная проекция основания"}}},
    {500, 30, K, {{RunFont::Body, 0, "арки (прямоугольник), основание"}}},
    {500, 50, K, {{RunFont::Body, 0, "картины и главная точка."}}},
    {500, 70, K, {{RunFont::Body, 0, "Построив полуокружность "}, WithinBlanks(RunFont::Italic, "m"),
                  WithinBlanks(RunFont::Body, " на")}},
    {500, 90, K, {{RunFont::Body, 0, "точках схода "}, WithinBlanks(RunFont::Italic, "F"), {RunFont::Index, 1, "1", 7},
                  WithinBlanks(RunFont::Body, " и "), WithinBlanks(RunFont::Italic, "F"), {RunFont::Index, 1, "2", 7},
                  {RunFont::Body, 1, ", найдём главное"}}},
    {501, 110, K, {{RunFont::Body, 0, "расстояние и точки измерения"}}},
    {501, 130, K, {{RunFont::Body, 0, "сторон"}, WithinBlanks(RunFont::Body, "  (см.  15.30,  15.7).")}},
};
// clang-format on

// clang-format off
const SetLine Page2Runs[] = {
    {516, 160, K, {{RunFont::Body, 0, "Перенося длины на картинную"}}},
    {501, 180, K, {{RunFont::Body, 0, "плоскость (см. 15.6, 15.11),"}}},
    {501, 200, K, {{RunFont::Body, 0, "строим вертикальные рёбра данной"}}},
    {501, 220, K, {{RunFont::Body, 0, "длины и верхний край проёма арки."}}},
};
// clang-format on

const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12Page,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page1Runs};
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12Page,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page2Runs};

// Page 3, across the top: 19 pixels up to the scale 1.2, then 19, 20 and 19
// times TextScaleY; the lines 10 pixels to the right up to 1.2.
// clang-format off
const SetLine Page3Runs[] = {
    {30, 10, K, {{RunFont::Body, 0, "Закругление арки построено вписыванием окружности в квадрат (см. 15.13, 15.15, 15.31)."}}},
    {15, 30, K, {{RunFont::Body, 0, "Закругление внутри арки получено с помощью точки схода "},
                 WithinBlanks(RunFont::Italic, "F"), {RunFont::Index, 1, "1", 7}, {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Height12From(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(10, 0, 0, 0),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page3Runs};

// Page 4, across the top: 19 pixels up to the scale 1.2, then 19, 19 and 18
// times TextScaleY; the lines 3 units to the left above 1.5.
// clang-format off
const SetLine Page4Runs[] = {
    {30, 10, K, {{RunFont::Body, 0, "Удалённый источник света "}, WithinBlanks(RunFont::Italic, "L"),
                 {RunFont::Index, 1, "1", 7}, {RunFont::Italic, 1, ", L"},
                 WithinBlanks(RunFont::Body, " расположен позади зрителя (см. 16.18).")}},
    {15, 30, K, {{RunFont::Body, 0, "Тени вертикальных отрезков "}, WithinBlanks(RunFont::Italic, "A"),
                 {RunFont::Index, 1, "1", 7}, WithinBlanks(RunFont::Italic, " – A, B"), {RunFont::Index, 1, "1", 7},
                 WithinBlanks(RunFont::Italic, " – B, C"), {RunFont::Index, 1, "1", 7},
                 WithinBlanks(RunFont::Italic, " – C"),
                 WithinBlanks(RunFont::Body, " на предметной плоскости идут в точку "),
                 WithinBlanks(RunFont::Italic, "L"), {RunFont::Index, 1, "1", 7}, {RunFont::Body, 1, ","}}},
    {15, 50, K, {{RunFont::Body, 0, "а тени горизонтальных рёбер – в точки схода "},
                 WithinBlanks(RunFont::Italic, "F"), {RunFont::Index, 1, "1", 7}, WithinBlanks(RunFont::Body, " или "),
                 WithinBlanks(RunFont::Italic, "F"), {RunFont::Index, 1, "2", 7}, {RunFont::Body, 1, ", так как они параллельны"}}},
    {15, 70, K, {{RunFont::Body, 0, "этим рёбрам (см. 16.19, 16.20 и др.). На стене граница тени параллельна "},
                 WithinBlanks(RunFont::Italic, "A"), {RunFont::Index, 1, "1", 7},
                 WithinBlanks(RunFont::Italic, " – A"), WithinBlanks(RunFont::Body, " и")}},
    {15, 90, K, {{RunFont::Body, 0, "контур падающей тени от закругления арки построен по точкам."}}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(0, 0, -3, -3),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page4Runs};

MORLIN_PAGE("16.26", Page1);
MORLIN_PAGE("16.26", Page2);
MORLIN_PAGE("16.26", Page3);
MORLIN_PAGE("16.26", Page4);

}  // namespace

void Text16_26Page1() { PrintPage(Page1); }
void Text16_26Page2() { PrintPage(Page2); }
void Text16_26Page3() { PrintPage(Page3); }
void Text16_26Page4() { PrintPage(Page4); }
