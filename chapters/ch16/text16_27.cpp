// The text pages of illustration 16.27: the lamp behind the viewer and the
// shadow of a vertical rod, the shadow of a picture on the wall, then the
// table and the shadows of its leg and top.
#include "chapters/ch16/ch16_26.h"
#include "chapters/ch16/frame.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY.  Names italic at the body height, the index "1" upright of 15,
// 7 units below its line.
// The lines 5 pixels to the right up to the scale 1.2.
constexpr Banded Shift = ShiftBy12(5, 0, 0, 0);
constexpr RunFonts Fonts = [] {
    RunFonts f;
    f.index = 15;
    f.indexDrop = 7;
    return f;
}();

constexpr COLORREF K = BlackText;

// clang-format off
const RunLine Page1Runs[] = {
    {25, 10, K, {{RunFont::Body, "Построим тени при искусственном освещении, когда источник света"}}},
    {10, 30, K, {{RunFont::Body, "находится позади зрителя. Его положение задано мнимыми проекциями "}, {RunFont::Italic, "(L)"}, {RunFont::Body, " и "},
                 {RunFont::Italic, "(L"}, {RunFont::Index, "1"}, {RunFont::Italic, ")."}}},
    {25, 50, K, {{RunFont::Body, "Для построения тени вертикального отрезка "}, {RunFont::Italic, "AB"},
                 {RunFont::Body, " проведём через него лучевую плоскость."}}},
    {10, 70, K, {{RunFont::Body, "Она пересекает пол по прямой "}, {RunFont::Italic, "A"}, {RunFont::Index, "1"}, {RunFont::Italic, " – (L"}, {RunFont::Index, "1"}, {RunFont::Italic, ")"},
                 {RunFont::Body, ", заднюю стену – по вертикали 3"}, {RunFont::Index, "1"}, {RunFont::Body, " – 3, а потолок –"}}},
    {10, 90, K, {{RunFont::Body, "по прямой 3 – "}, {RunFont::Italic, "A"}, {RunFont::Body, ". Световой луч "}, {RunFont::Italic, "(L) – B"},
                 {RunFont::Body, " даёт конец тени – точку "}, {RunFont::Italic, "B*."}, {RunFont::Body, " Тень – ломаная "}, {RunFont::Italic, "A – 3 – B*."}}},
};
// clang-format on

// clang-format off
const RunLine Page2Runs[] = {
    {25, 10, K, {{RunFont::Body, "Для построения тени картины на стене достаточно найти тень точки "}, {RunFont::Italic, "M"},
                 {RunFont::Body, ", так как тень отрезка "}, {RunFont::Italic, "TM"}}},
    {10, 30, K, {{RunFont::Body, "в натуре параллельна ему, и поэтому "}, {RunFont::Italic, "F"},
                 {RunFont::Body, " – точка схода её перспективы. Вторичная проекция"}}},
    {10, 50, K, {{RunFont::Body, "точки 4 лежит на прямой "}, {RunFont::Italic, "M"}, {RunFont::Index, "1"}, {RunFont::Italic, " – (L"}, {RunFont::Index, "1"}, {RunFont::Italic, ")"},
                 {RunFont::Body, " там, где она встречает край пола у стены."}}},
};
// clang-format on

const RunLine Page3Runs[] = {
    {30, 10, K, {{RunFont::Body, "Построим тень стола: квадратной горизонтальной крышки на вертикальной ножке."}}},
};

// clang-format off
const RunLine Page4Runs[] = {
    {15, 30, K, {{RunFont::Body, "Тень ножки стола на полу направлена в точку "}, {RunFont::Italic, "(L"}, {RunFont::Index, "1"}, {RunFont::Italic, ")"},
                 {RunFont::Body, ", а на стене она вертикальна."}}},
    {15, 50, K, {{RunFont::Body, "Тень крышки строим, проводя через её вершины вертикальные лучевые плоскости."}}},
};
// clang-format on

const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page1Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page2Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page3Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};
// Page 4 lies 5 pixels to the right up to the scale 1.2 and again above 1.5.
const PageDescription Page4 = {
    .height = ShadowPageBody,
    .colour = BlackText,
    .lines = {},
    .flow = Page4Runs,
    .flowFonts = Fonts,
    .flowShift = Bands12(InPixelsFrom800(5), InPixels(0), InPixels(5), InPixels(5)).Truncated()};
MORLIN_PAGE("16.27", Page1);
MORLIN_PAGE("16.27", Page2);
MORLIN_PAGE("16.27", Page3);
MORLIN_PAGE("16.27", Page4);

}  // namespace

void Text16_27Page1() { PrintPage(Page1); }
void Text16_27Page2() { PrintPage(Page2); }
void Text16_27Page3() { PrintPage(Page3); }
void Text16_27Page4() { PrintPage(Page4); }
