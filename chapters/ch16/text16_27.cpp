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
constexpr Banded Shift = Shift12(5, 0, 0, 0);
constexpr RunStyle Fonts = [] {
    RunStyle f;
    f.index = 15;
    return f;
}();

constexpr COLORREF K = BlackText;

// clang-format off
const SetLine Page1Runs[] = {
    {25, 10, K, {{RunFont::Body, 0, "Построим тени при искусственном освещении, когда источник света"}}},
    {10, 30, K, {{RunFont::Body, 0, "находится позади зрителя. Его положение задано мнимыми проекциями "},
                 WithinBlanks(RunFont::Italic, "(L)"), WithinBlanks(RunFont::Body, " и "),
                 WithinBlanks(RunFont::Italic, "(L"), {RunFont::Index, 1, "1", 7}, {RunFont::Italic, 1, ")."}}},
    {25, 50, K, {{RunFont::Body, 0, "Для построения тени вертикального отрезка "},
                 WithinBlanks(RunFont::Italic, "AB"),
                 WithinBlanks(RunFont::Body, " проведём через него лучевую плоскость.")}},
    {10, 70, K, {{RunFont::Body, 0, "Она пересекает пол по прямой "}, WithinBlanks(RunFont::Italic, "A"),
                 {RunFont::Index, 1, "1", 7}, WithinBlanks(RunFont::Italic, " – (L"), {RunFont::Index, 1, "1", 7},
                 {RunFont::Italic, 1, ")"}, {RunFont::Body, 1, ", заднюю стену – по вертикали 3"},
                 {RunFont::Index, 1, "1", 7}, WithinBlanks(RunFont::Body, " – 3, а потолок –")}},
    {10, 90, K, {{RunFont::Body, 0, "по прямой 3 –"}, {RunFont::Italic, 5, "A"},
                 {RunFont::Body, 1, ". Световой луч "}, WithinBlanks(RunFont::Italic, "(L) – B"),
                 WithinBlanks(RunFont::Body, " даёт конец тени – точку "), WithinBlanks(RunFont::Italic, "B*."),
                 WithinBlanks(RunFont::Body, " Тень – ломаная "), WithinBlanks(RunFont::Italic, "A – 3 – B*.")}},
};
// clang-format on

// clang-format off
const SetLine Page2Runs[] = {
    {25, 10, K, {{RunFont::Body, 0, "Для построения тени картины на стене достаточно найти тень точки "},
                 WithinBlanks(RunFont::Italic, "M"), {RunFont::Body, 1, ", так как тень отрезка "},
                 WithinBlanks(RunFont::Italic, "TM")}},
    {10, 30, K, {{RunFont::Body, 0, "в натуре параллельна ему, и поэтому "}, WithinBlanks(RunFont::Italic, "F"),
                 WithinBlanks(RunFont::Body, " – точка схода её перспективы. Вторичная проекция")}},
    {10, 50, K, {{RunFont::Body, 0, "точки 4 лежит на прямой "}, WithinBlanks(RunFont::Italic, "M"),
                 {RunFont::Index, 1, "1", 7}, WithinBlanks(RunFont::Italic, " – (L"), {RunFont::Index, 1, "1", 7},
                 {RunFont::Italic, 1, ")"},
                 WithinBlanks(RunFont::Body, " там, где она встречает край пола у стены.")}},
};
// clang-format on

// clang-format off
const SetLine Page3Runs[] = {
    {30, 10, K, {{RunFont::Body, 0, "Построим тень стола: квадратной горизонтальной крышки на вертикальной ножке."}}},
};
// clang-format on

// clang-format off
const SetLine Page4Runs[] = {
    {15, 30, K, {{RunFont::Body, 0, "Тень ножки стола на полу направлена в точку "},
                 WithinBlanks(RunFont::Italic, "(L"), {RunFont::Index, 1, "1", 7}, {RunFont::Italic, 1, ")"},
                 {RunFont::Body, 1, ", а на стене она вертикальна."}}},
    {15, 50, K, {{RunFont::Body, 0, "Тень крышки строим, проводя через её вершины вертикальные лучевые плоскости."}}},
};
// clang-format on

const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page1Runs};
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page2Runs};
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page3Runs};
// Page 4 lies 5 pixels to the right up to the scale 1.2 and again above 1.5.
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixelsFrom800(5), InPixels(0), InPixels(5), InPixels(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page4Runs};
MORLIN_PAGE("16.27", Page1);
MORLIN_PAGE("16.27", Page2);
MORLIN_PAGE("16.27", Page3);
MORLIN_PAGE("16.27", Page4);

}  // namespace

void Text16_27Page1() { PrintPage(Page1); }
void Text16_27Page2() { PrintPage(Page2); }
void Text16_27Page3() { PrintPage(Page3); }
void Text16_27Page4() { PrintPage(Page4); }
