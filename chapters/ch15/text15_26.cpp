// The text pages of illustration 15.26: the vertical plane and its
// vanishing line, the distance point on it, the refinement of a cell, the
// task of the point B and the use of both grids.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 in the first band, then 19, 20 and 19 times
// TextScaleY.

// Page 1, the band over the drawing; the names of points follow the
// measured words before them.
const TextLine Page1Lines[] = {
    {30, 10, "Рассмотрим вертикальную плоскость, перпендикулярную картинной.  Эта плоскость пересекает картин-"},
    {15, 30, "ную плоскость по вертикальной прямой, а её линия схода перпендикулярна горизонту и проходит через"},
    {16, 70, "а от вертикальной прямой по основанию картины – такие же масштабные отрезки."},
    {15, 110, "ки квадратов в предметной плоскости,  а затем – и в вертикальной плоскости."},
};
// clang-format off
const SetLine Page1Runs[] = {
    {15, 50, BlackText, {{RunFont::Body, 0, "точку"}, WithinBlanks(RunFont::Italic, "  P."),
                         WithinBlanks(RunFont::Body, "  Отложим на вертикальной прямой от основания картины нужное число отрезков,")}},
    {15, 90, BlackText, {{RunFont::Body, 0, "Соединим концы отрезков с точкой  "},
                         WithinBlanks(RunFont::Italic, "P."),
                         WithinBlanks(RunFont::Body, "  Используя точку дальности  "),
                         WithinBlanks(RunFont::Italic, "D"), {RunFont::Body, 1, ", построим перспективу сет-"}}},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = Shift12(20, 10, 0, 5),
                               .setsTextFontHeight = true,
                               .setLines = Page1Runs};
// The two arrays interleave: Page1Lines gives the lines at y 10, 30, 70 and 110, Page1Runs those
// at 50 and 90. To read or change the paragraph, take the entries in the order of their y, not in
// the order of the arrays.
MORLIN_PAGE("15.26", Page1);

// The page ends at y 50 and page 3 goes on at y 70 with the same left edge, so the two read as one
// column.
const TextLine Page2Lines[] = {
    {330, 10, "Для построения сетки вместо точки дальности на линии гори-"},
    {316, 30, "зонта можно взять такую же точку на линии схода верти-"},
    {316, 50, "кальной плоскости."},
};
const PageDescription Page2 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = Shift12(20, 20, 0, 5)};
MORLIN_PAGE("15.26", Page2);

const TextLine Page3Lines[] = {
    {330, 70, "Используя диагонали квадратных ячеек,  можно  увеличивать"},
    {316, 90, "точность построения сетки."},
    {329, 110, "Горизонтальная сетка – перспективная шкала ширин"},
    {315, 130, "и глубин,  вертикальная – шкала высот и глубин."},
};
// The last band moves the page left, not right: above 1.65 the edge at 316 goes to 296, while page
// 2 goes 5 right to 321. In the three lower bands the two pages move alike.
const PageDescription Page3 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = Shift12(20, 20, 0, -20)};
MORLIN_PAGE("15.26", Page3);

// These are the lines without set letters; the others are in Page4Runs. The first entry finishes a
// word begun there: "едини-" at y 50 goes on with "цы" at y 70. The numbers of the task, 4 to the
// left, 3 further back and 5 up, are likewise spread over both arrays.
const TextLine Page4Lines[] = {
    {335, 70, "цы и выше на 5 единиц."},
    {353, 90, "Построим координатную ломаную, учитывая, что"},
    {335, 130, "пропорционально по мере приближения к горизонту."},
};
// clang-format off
const SetLine Page4Runs[] = {
    {352, 10, BlackText, {{RunFont::Body, 0, "Дана перспектива точки  "}, WithinBlanks(RunFont::Italic, "A"),
                          WithinBlanks(RunFont::Body, "  в  предметной  плоскости. ")}},
    {352, 30, BlackText, {{RunFont::Body, 0, "Построить перспективу точки  "}, WithinBlanks(RunFont::Italic, "B"),
                          {RunFont::Body, 1, ",  расположенной"}}},
    {335, 50, BlackText, {{RunFont::Body, 0, "левее точки  "}, WithinBlanks(RunFont::Italic, "A"),
                          WithinBlanks(RunFont::Body, "  на 4 единицы, дальше точки  "),
                          WithinBlanks(RunFont::Italic, "A"), WithinBlanks(RunFont::Body, "  на 3 едини-")}},
    {335, 110, BlackText, {{RunFont::Body, 0, "масштабные  отрезки  по  оси  "},
                           WithinBlanks(RunFont::Italic, "Y"), WithinBlanks(RunFont::Body, "  сокращаются")}},
};
// clang-format on
const PageDescription Page4 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .shift = Shift12(10, 0, 0, 5),
                               .setsTextFontHeight = true,
                               .setLines = Page4Runs};
// Both .lines and .setLines are needed for the full text. With one of them left out the page would
// show gaps at y 70, 90 and 130 or at y 10, 30, 50 and 110.
MORLIN_PAGE("15.26", Page4);

// The page opens at y 10 in the right part, where pages 2 and 4 open too, so it takes their place
// and does not stand beside them.
const TextLine Page5Lines[] = {
    {325, 10, "Совместное применение горизонтальной и вертикальной сеток"},
    {310, 30, "позволяет строить перспективу объёмных предметов."},
};
const PageDescription Page5 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .shift = Shift12(20, 20, 0, 5)};
MORLIN_PAGE("15.26", Page5);

}  // namespace

// No page of this illustration has a rule of its own, so the five functions print their text and
// ignore the result of PrintPage.
void Text15_26Page1() { PrintPage(Page1); }
void Text15_26Page2() { PrintPage(Page2); }
void Text15_26Page3() { PrintPage(Page3); }
void Text15_26Page4() { PrintPage(Page4); }
void Text15_26Page5() { PrintPage(Page5); }
