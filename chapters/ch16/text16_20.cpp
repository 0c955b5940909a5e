// The text pages of illustration 16.20: the staircase, the shadows of the
// vertical AB and of AC, then of BC, and the second case of a segment not
// parallel to the risers.  Names are italic at the body's height and follow
// the measured words before them; the index "1" follows its letter; the
// bars over F stand over its measured ink.
#include "chapters/ch16/ch16_18.h"

namespace {

// Running text 19 pixels high up to the scale 1.2, then trunc(19 TextScaleY),
// on some pages trunc(20 TextScaleY) between 1.5 and 1.65, and
// trunc(18 TextScaleY) above 1.65; indices upright 12, nine units below
// their line.
constexpr RunFonts Runs = {19, 0, 12, 12, 9, 3, ThinPen(DarkBlue)};
// The page of BC's shadow stands 2 units further left above 1.5.
constexpr Banded BarShift = Bands12(InPixels(0), InPixels(0), TimesScaleX(-2), TimesScaleX(-2)).Truncated();

// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Построена перспектива лестницы с прямоугольными ступенями;  "},
                         {RunFont::Italic, "E,  F"}, {RunFont::Body, "  —"}}},
    {15, 30, BlackText, {{RunFont::Body, "точки схода боковых рёбер. Высота и ширина ступеней заданы."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowWidePageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = Runs};
MORLIN_PAGE("16.20", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Источник света  "}, {RunFont::Italic, "L"}, {RunFont::Index, "1"},
                         {RunFont::Italic, ",  L"},
                         {RunFont::Body, "  находится позади зрителя. Построим тень отрезка  "},
                         {RunFont::Italic, "AB"}}},
    {15, 35, BlackText, {{RunFont::Body, "на лестнице. На предметной плоскости  П"}, {RunFont::Index, "1"},
                         {RunFont::Body, "  тень  "}, {RunFont::Italic, "AB"}, {RunFont::Body, "  направлена к  "},
                         {RunFont::Italic, "L"}, {RunFont::Index, "1"},
                         {RunFont::Body, ";  от точки 1 на нижнем ребре первой"}}},
    {15, 55, BlackText, {{RunFont::Body, "ступени её часть 1-2 поднимается параллельно  "}, {RunFont::Italic, "AB"},
                         {RunFont::Body, ",  т. е. вертикально; часть 2-3"}}},
    {15, 75, BlackText, {{RunFont::Body, "на горизонтальной грани идёт к  "}, {RunFont::Italic, "L"},
                         {RunFont::Index, "1"}, {RunFont::Body, ",  и так далее до точки  "},
                         {RunFont::Italic, "A*."}}},
    {15, 100, BlackText, {{RunFont::Body, "Отрезок  "}, {RunFont::Italic, "AC"},
                          {RunFont::Body, "  параллелен рёбрам ступеней, поэтому его тень  "},
                          {RunFont::Italic, "A*C*"}, {RunFont::Body, "  идёт в точку схода  "}, {RunFont::Italic, "F"},
                          {RunFont::Body, "  (см. 16.19)."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Runs};
MORLIN_PAGE("16.20", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Далее построим тень отрезка  "}, {RunFont::Italic, "BC"},
                         {RunFont::Body, "  на лестнице."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowWidePageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Runs};
MORLIN_PAGE("16.20", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {15, 30, BlackText, {{RunFont::Body, "Продолжим прямую 6-"}, {RunFont::Italic, "A*"},
                         {RunFont::Body, "  до пересечения с  "}, {RunFont::Italic, "AB"},
                         {RunFont::Body, "  в точке 7; с помощью точки схода  "}, {RunFont::Italic, "F"}}},
    {15, 50, BlackText, {{RunFont::Body, "найдём точку 8 на  "}, {RunFont::Italic, "BC"},
                         {RunFont::Body, ".  Точка 8 удалена от  П"}, {RunFont::Index, "1"},
                         {RunFont::Body, "  так же, как верхняя ступень,"}}},
    {15, 70, BlackText, {{RunFont::Body, "поэтому на плоскости этой ступени она сама себе тень. Отметим точку 9 пересечения"}}},
    {15, 90, BlackText, {{RunFont::Body, "8 –"}, {RunFont::Italic, "C*"},
                         {RunFont::Body, "  с ребром ступени и точку пересечения прямой с горизонтом  "},
                         {RunFont::Italic, "F"}, {RunFont::Bar}, {RunFont::Body, "."}}},
    {15, 110, BlackText, {{RunFont::Body, "Так же, с помощью точки  "}, {RunFont::Italic, "F"}, {RunFont::Bar},
                          {RunFont::Body, ",  найдены точки тени 12, 13 и 16, 17;"}}},
    {15, 130, BlackText, {{RunFont::Body, "с помощью точки  "}, {RunFont::Italic, "F", LineColour, 1},
                          {RunFont::Bar, nullptr, LineColour, 1}, {RunFont::Bar, nullptr, LineColour, -2},
                          {RunFont::Body, "  — точка 18 на нижнем ребре первой ступени."}}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Runs,
                               .flowShift = BarShift};
MORLIN_PAGE("16.20", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Рассмотрим случай, когда отрезок не параллелен вертикальным граням ступеней."}}},
};
// clang-format on
const PageDescription Page5 = {.height = ShadowWidePageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Runs};
MORLIN_PAGE("16.20", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {15, 30, BlackText, {{RunFont::Body, "Через прямую  "}, {RunFont::Italic, "AA"}, {RunFont::Index, "1"},
                         {RunFont::Body, "  проведём лучевую плоскость и найдём линию 1-2 её пересечения"}}},
    {15, 50, BlackText, {{RunFont::Body, "с вертикальной гранью верхней ступени. Через точку 3, где 1-2 пересекает ребро,"}}},
    {15, 70, BlackText, {{RunFont::Body, "прямая 3-"}, {RunFont::Italic, "L"}, {RunFont::Index, "1"},
                         {RunFont::Body, "  пересекается с лучом, проведённым через точку  "}, {RunFont::Italic, "A"},
                         {RunFont::Body, ",  в точке тени"}}},
    {15, 90, BlackText, {{RunFont::Body, "на верхней площадке  "}, {RunFont::Italic, "A*."}}},
};
// clang-format on
const PageDescription Page6 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = Runs};
MORLIN_PAGE("16.20", Page6);

// clang-format off
const RunLine Page7Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Соединим точки  "}, {RunFont::Italic, "B"}, {RunFont::Body, "  и  "},
                         {RunFont::Italic, "A"}, {RunFont::Index, "1"},
                         {RunFont::Body, "  и отметим точку пересечения этой прямой с горизонтом  "},
                         {RunFont::Italic, "U"}, {RunFont::Body, "."}}},
    {15, 30, BlackText, {{RunFont::Body, "Прямая 4-"}, {RunFont::Italic, "U"}, {RunFont::Body, "  даёт точку 5 на  "},
                         {RunFont::Italic, "AB"}, {RunFont::Body, ".  Точка 5 лежит на высоте площадки,"}}},
    {15, 50, BlackText, {{RunFont::Body, "поэтому она сама себе тень на её плоскости, и тень отрезка на площадке"}}},
    {15, 70, BlackText, {{RunFont::Body, "лежит на прямой 5-"}, {RunFont::Italic, "A*"},
                         {RunFont::Body, ":  это отрезок 6-"}, {RunFont::Italic, "A*"}, {RunFont::Body, "."}}},
    {15, 90, BlackText, {{RunFont::Body, "Отметим их точку схода  "}, {RunFont::Italic, "V"},
                         {RunFont::Body, ".  Прямая 2-6 — линия пересечения лучевой"}}},
    {15, 110, BlackText, {{RunFont::Body, "плоскости, проходящей через  "}, {RunFont::Italic, "AB"},
                          {RunFont::Body, ",  с плоскостью вертикальной грани верхней"}}},
    {15, 130, BlackText, {{RunFont::Body, "ступени; она даёт точки 7, 8 и 9."}}},
};
// clang-format on
const PageDescription Page7 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page7Runs,
                               .flowFonts = Runs};
MORLIN_PAGE("16.20", Page7);

// clang-format off
const RunLine Page8Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Разделим отрезки 5-"}, {RunFont::Italic, "B"},
                         {RunFont::Body, "  и 6-8 на три равные части с помощью точек схода  "}, {RunFont::Italic, "U"},
                         {RunFont::Body, "  и  "}, {RunFont::Italic, "F,"}}},
    {15, 30, BlackText, {{RunFont::Body, "по одной части на ступень, и соединим полученные точки попарно."}}},
};
// clang-format on
const PageDescription Page8 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page8Runs,
                               .flowFonts = Runs};
MORLIN_PAGE("16.20", Page8);

// The band above the drawing painted white first, down to design y
// bottom; the white pen and brush stay selected.
void WhiteBand(double bottom) {
    if (TextHidden == 1) return;
    WhiteToRightEdge(0, 0, bottom);
}

}  // namespace

void Text16_20Page1() { PrintPage(Page1); }
void Text16_20Page2() { PrintPage(Page2); }
void Text16_20Page3() { PrintPage(Page3); }
void Text16_20Page4() { PrintPage(Page4); }
void Text16_20Page5() { PrintPage(Page5); }
void Text16_20Page6() { PrintPage(Page6); }
void Text16_20Page7() {
    WhiteBand(130);
    PrintPage(Page7);
}
void Text16_20Page8() {
    WhiteBand(150);
    PrintPage(Page8);
}
