// The text pages of illustration 16.19: the shadows of three segments on
// the object plane, the shadow of a parallelogram, and the shadows of the
// segments on it.  Names are italic at the body's height and follow the
// measured words before them; the index "1" follows its letter.
#include "chapters/ch16/ch16_18.h"

namespace {

// Running text 19 pixels high up to the scale 1.2, then trunc(19 TextScaleY)
// and trunc(18 TextScaleY) above 1.65; indices upright 12, nine units below
// their line.
constexpr RunFonts Runs = {19, 0, 12, 12, 9, 3, ThinPen(DarkBlue)};
// The last page stands 2 units further left between 1.5 and 1.65.
constexpr Banded FigureShift = Bands12(InPixels(0), InPixels(0), TimesScaleX(-2), InPixels(0)).Truncated();

// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Построим тени отрезков  "}, {RunFont::Italic, "AB, AC, AN"},
                         {RunFont::Body, "  на предметной плоскости: отрезок  "}, {RunFont::Italic, "AB"},
                         {RunFont::Body, "  вертикален,  "}, {RunFont::Italic, "AN"}}},
    {15, 30, BlackText, {{RunFont::Body, "горизонтален,  "}, {RunFont::Italic, "AC"},
                         {RunFont::Body, "  наклонён к предметной плоскости; солнце находится позади зрителя."}}},
    {15, 50, BlackText, {{RunFont::Body, "Тени вертикальных отрезков на предметной плоскости направлены к вторичной"}}},
    {15, 70, BlackText, {{RunFont::Body, "проекции источника. Тень  "}, {RunFont::Italic, "AN"},
                         {RunFont::Body, "  параллельна отрезку и поэтому идёт в его точку схода  "},
                         {RunFont::Italic, "F."}}},
    {15, 90, BlackText, {{RunFont::Italic, "F – A*"}, {RunFont::Body, "  даёт точку  "}, {RunFont::Italic, "N*."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = Runs};
MORLIN_PAGE("16.19", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Построим тень плоской фигуры  "}, {RunFont::Italic, "GHKT"},
                         {RunFont::Body, "  на предметной плоскости. Её стороны  "}, {RunFont::Italic, "GT, HK"}}},
    {15, 30, BlackText, {{RunFont::Body, "параллельны  "}, {RunFont::Italic, "AN"},
                         {RunFont::Body, ";  точка схода параллельных прямых  "}, {RunFont::Italic, "G – H, T – K"},
                         {RunFont::Body, "  задана  "}, {RunFont::Italic, "–  (E, E"}, {RunFont::Index, "1"},
                         {RunFont::Italic, ")."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Runs};
MORLIN_PAGE("16.19", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Найдём тень точки  "}, {RunFont::Italic, "A"},
                         {RunFont::Body, "  на плоскости  "}, {RunFont::Italic, "GHKT"},
                         {RunFont::Body, ".  Лучевая плоскость, проходящая через  "}, {RunFont::Italic, "AB"},
                         {RunFont::Body, ","}}},
    {15, 30, BlackText, {{RunFont::Body, "вертикальна, и её след на предметной плоскости совпадает со вторичной проекцией луча."}}},
    {16, 50, BlackText, {{RunFont::Body, "Точки 1 и 2, в которых лучевая плоскость пересекает стороны фигуры, дают линию"}}},
    {15, 70, BlackText, {{RunFont::Body, "пересечения плоскостей, а с лучом — точку  "}, {RunFont::Italic, "A*"},
                         {RunFont::Body, ".  Тень отрезка  "}, {RunFont::Italic, "AB"},
                         {RunFont::Body, "  на фигуре — отрезок"}}},
    {15, 90, BlackText, {{RunFont::Body, "1 – "}, {RunFont::Italic, "A*"},
                         {RunFont::Body, ".  Обратный луч из точки 3* даёт точку 3 и тень отрезка  "},
                         {RunFont::Italic, "AC"}, {RunFont::Body, ";"}}},
    {15, 110, BlackText, {{RunFont::Body, "тень отрезка  "}, {RunFont::Italic, "AN"},
                          {RunFont::Body, "  идёт в его точку схода, так как  "}, {RunFont::Italic, "GHKT || AN."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Runs,
                               .flowShift = FigureShift};
MORLIN_PAGE("16.19", Page3);

}  // namespace

void Text16_19Page1() { PrintPage(Page1); }
void Text16_19Page2() { PrintPage(Page2); }
void Text16_19Page3() { PrintPage(Page3); }
