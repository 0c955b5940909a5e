// The text pages of illustration 16.20: the staircase, the shadows of the
// vertical AB and of AC, then of BC, and the second case of a segment not
// parallel to the risers.  Names are italic at the body's height and follow
// the measured words before them; the index "1" follows its letter; the
// bars over F stand over its measured ink.
#include "chapters/ch16/ch16_18.h"

namespace {

// Running text 19 pixels high up to ScaleY 1.2, then trunc(19 TextScaleY),
// on some pages trunc(20 TextScaleY) between 1.5 and 1.65, and
// trunc(18 TextScaleY) above 1.65; indices upright 12, nine units below
// their line.
constexpr RunFonts Runs = {19, 0, 12, 12, 9, 3, ThinPen(4)};
// The page of BC's shadow stands 2 ScaleX pixels further left above 1.5.
constexpr RunShift BarShift = {0, 0, -2, -2, 0b1100};

const PageRun Page1Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Построена перспектива лестницы с прямоугольными ступенями;  "},
    {0, 10, RunFont::Italic, BlackText, "E,  F"},
    {0, 10, RunFont::Body, BlackText, "  —"},
    {15, 30, RunFont::Body, BlackText, "точки схода боковых рёбер. Высота и ширина ступеней заданы."},
};
const PageDescription Page1 = {
    .height = ShadowWidePageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = Runs};
MORLIN_PAGE("16.20", Page1);

const PageRun Page2Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Источник света  "},
    {0, 10, RunFont::Italic, BlackText, "L"},
    {0, 10, RunFont::Index, BlackText, "1"},
    {0, 10, RunFont::Italic, BlackText, ",  L"},
    {0, 10, RunFont::Body, BlackText, "  находится позади зрителя. Построим тень отрезка  "},
    {0, 10, RunFont::Italic, BlackText, "AB"},
    {15, 35, RunFont::Body, BlackText, "на лестнице. На предметной плоскости  П"},
    {0, 35, RunFont::Index, BlackText, "1"},
    {0, 35, RunFont::Body, BlackText, "  тень  "},
    {0, 35, RunFont::Italic, BlackText, "AB"},
    {0, 35, RunFont::Body, BlackText, "  направлена к  "},
    {0, 35, RunFont::Italic, BlackText, "L"},
    {0, 35, RunFont::Index, BlackText, "1"},
    {0, 35, RunFont::Body, BlackText, ";  от точки 1 на нижнем ребре первой"},
    {15, 55, RunFont::Body, BlackText, "ступени её часть 1-2 поднимается параллельно  "},
    {0, 55, RunFont::Italic, BlackText, "AB"},
    {0, 55, RunFont::Body, BlackText, ",  т. е. вертикально; часть 2-3"},
    {15, 75, RunFont::Body, BlackText, "на горизонтальной грани идёт к  "},
    {0, 75, RunFont::Italic, BlackText, "L"},
    {0, 75, RunFont::Index, BlackText, "1"},
    {0, 75, RunFont::Body, BlackText, ",  и так далее до точки  "},
    {0, 75, RunFont::Italic, BlackText, "A*."},
    {15, 100, RunFont::Body, BlackText, "Отрезок  "},
    {0, 100, RunFont::Italic, BlackText, "AC"},
    {0, 100, RunFont::Body, BlackText, "  параллелен рёбрам ступеней, поэтому его тень  "},
    {0, 100, RunFont::Italic, BlackText, "A*C*"},
    {0, 100, RunFont::Body, BlackText, "  идёт в точку схода  "},
    {0, 100, RunFont::Italic, BlackText, "F"},
    {0, 100, RunFont::Body, BlackText, "  (см. 16.19)."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page2Runs, .flowFonts = Runs};
MORLIN_PAGE("16.20", Page2);

const PageRun Page3Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Далее построим тень отрезка  "},
    {0, 10, RunFont::Italic, BlackText, "BC"},
    {0, 10, RunFont::Body, BlackText, "  на лестнице."},
};
const PageDescription Page3 = {
    .height = ShadowWidePageBody, .colour = BlackText, .lines = {}, .flow = Page3Runs, .flowFonts = Runs};
MORLIN_PAGE("16.20", Page3);

const PageRun Page4Runs[] = {
    {15, 30, RunFont::Body, BlackText, "Продолжим прямую 6-"},
    {0, 30, RunFont::Italic, BlackText, "A*"},
    {0, 30, RunFont::Body, BlackText, "  до пересечения с  "},
    {0, 30, RunFont::Italic, BlackText, "AB"},
    {0, 30, RunFont::Body, BlackText, "  в точке 7; с помощью точки схода  "},
    {0, 30, RunFont::Italic, BlackText, "F"},
    {15, 50, RunFont::Body, BlackText, "найдём точку 8 на  "},
    {0, 50, RunFont::Italic, BlackText, "BC"},
    {0, 50, RunFont::Body, BlackText, ".  Точка 8 удалена от  П"},
    {0, 50, RunFont::Index, BlackText, "1"},
    {0, 50, RunFont::Body, BlackText, "  так же, как верхняя ступень,"},
    {15, 70, RunFont::Body, BlackText, "поэтому на плоскости этой ступени она сама себе тень. Отметим точку 9 пересечения"},
    {15, 90, RunFont::Body, BlackText, "8 -"},
    {0, 90, RunFont::Italic, BlackText, "C*"},
    {0, 90, RunFont::Body, BlackText, "  с ребром ступени и точку пересечения прямой с горизонтом  "},
    {0, 90, RunFont::Italic, BlackText, "F"},
    {0, 90, RunFont::Bar, BlackText, nullptr},
    {0, 90, RunFont::Body, BlackText, "."},
    {15, 110, RunFont::Body, BlackText, "Так же, с помощью точки  "},
    {0, 110, RunFont::Italic, BlackText, "F"},
    {0, 110, RunFont::Bar, BlackText, nullptr},
    {0, 110, RunFont::Body, BlackText, ",  найдены точки тени 12, 13 и 16, 17;"},
    {15, 130, RunFont::Body, BlackText, "с помощью точки  "},
    {0, 131, RunFont::Italic, BlackText, "F"},
    {0, 131, RunFont::Bar, BlackText, nullptr},
    {0, 128, RunFont::Bar, BlackText, nullptr},
    {0, 130, RunFont::Body, BlackText, "  — точка 18 на нижнем ребре первой ступени."},
};
const PageDescription Page4 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page4Runs, .flowFonts = Runs, .flowShift = BarShift};
MORLIN_PAGE("16.20", Page4);

const PageRun Page5Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Рассмотрим случай, когда отрезок не параллелен вертикальным граням ступеней."},
};
const PageDescription Page5 = {
    .height = ShadowWidePageBody, .colour = BlackText, .lines = {}, .flow = Page5Runs, .flowFonts = Runs};
MORLIN_PAGE("16.20", Page5);

const PageRun Page6Runs[] = {
    {15, 30, RunFont::Body, BlackText, "Через прямую  "},
    {0, 30, RunFont::Italic, BlackText, "AA"},
    {0, 30, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::Body, BlackText, "  проведём лучевую плоскость и найдём линию 1-2 её пересечения"},
    {15, 50, RunFont::Body, BlackText, "с вертикальной гранью верхней ступени. Через точку 3, где 1-2 пересекает ребро,"},
    {15, 70, RunFont::Body, BlackText, "прямая 3-"},
    {0, 70, RunFont::Italic, BlackText, "L"},
    {0, 70, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Body, BlackText, "  пересекается с лучом, проведённым через точку  "},
    {0, 70, RunFont::Italic, BlackText, "A"},
    {0, 70, RunFont::Body, BlackText, ",  в точке тени"},
    {15, 90, RunFont::Body, BlackText, "на верхней площадке  "},
    {0, 90, RunFont::Italic, BlackText, "A*."},
};
const PageDescription Page6 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page6Runs, .flowFonts = Runs};
MORLIN_PAGE("16.20", Page6);

const PageRun Page7Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Соединим точки  "},
    {0, 10, RunFont::Italic, BlackText, "B"},
    {0, 10, RunFont::Body, BlackText, "  и  "},
    {0, 10, RunFont::Italic, BlackText, "A"},
    {0, 10, RunFont::Index, BlackText, "1"},
    {0, 10, RunFont::Body, BlackText, "  и отметим точку пересечения этой прямой с горизонтом  "},
    {0, 10, RunFont::Italic, BlackText, "U"},
    {0, 10, RunFont::Body, BlackText, "."},
    {15, 30, RunFont::Body, BlackText, "Прямая 4-"},
    {0, 30, RunFont::Italic, BlackText, "U"},
    {0, 30, RunFont::Body, BlackText, "  даёт точку 5 на  "},
    {0, 30, RunFont::Italic, BlackText, "AB"},
    {0, 30, RunFont::Body, BlackText, ".  Точка 5 лежит на высоте площадки,"},
    {15, 50, RunFont::Body, BlackText, "поэтому она сама себе тень на её плоскости, и тень отрезка на площадке"},
    {15, 70, RunFont::Body, BlackText, "лежит на прямой 5-"},
    {0, 70, RunFont::Italic, BlackText, "A*"},
    {0, 70, RunFont::Body, BlackText, ":  это отрезок 6-"},
    {0, 70, RunFont::Italic, BlackText, "A*"},
    {0, 70, RunFont::Body, BlackText, "."},
    {15, 90, RunFont::Body, BlackText, "Отметим их точку схода  "},
    {0, 90, RunFont::Italic, BlackText, "V"},
    {0, 90, RunFont::Body, BlackText, ".  Прямая 2-6 — линия пересечения лучевой"},
    {15, 110, RunFont::Body, BlackText, "плоскости, проходящей через  "},
    {0, 110, RunFont::Italic, BlackText, "AB"},
    {0, 110, RunFont::Body, BlackText, ",  с плоскостью вертикальной грани верхней"},
    {15, 130, RunFont::Body, BlackText, "ступени; она даёт точки 7, 8 и 9."},
};
const PageDescription Page7 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page7Runs, .flowFonts = Runs};
MORLIN_PAGE("16.20", Page7);

const PageRun Page8Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Разделим отрезки 5-"},
    {0, 10, RunFont::Italic, BlackText, "B"},
    {0, 10, RunFont::Body, BlackText, "  и 6-8 на три равные части с помощью точек схода  "},
    {0, 10, RunFont::Italic, BlackText, "U"},
    {0, 10, RunFont::Body, BlackText, "  и  "},
    {0, 10, RunFont::Italic, BlackText, "F,"},
    {15, 30, RunFont::Body, BlackText, "по одной части на ступень, и соединим полученные точки попарно."},
};
const PageDescription Page8 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page8Runs, .flowFonts = Runs};
MORLIN_PAGE("16.20", Page8);

// The band above the drawing painted white first, down to design y
// bottom; the white pen and brush stay selected.
void WhiteBand(double bottom) {
    if (TextHidden == 1) return;
    WhiteRectPx(0, 0, ScreenWidth, Trunc(bottom * Sy()));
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
