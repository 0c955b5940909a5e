// The text pages of illustration 15.22: the cylinder standing on the
// object plane (pages 1-3, over the band above y 200), the cylinder whose
// base lies in the picture plane (pages 4, 5) and the conoid (pages 6, 7).
// The names and signs set into the lines follow the measured words before
// them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 20 and 19 times
// TextScaleY.
// The delta of a given length in the Symbol face, 20 high, on the line; the
// degree ring of radius 2.6.
constexpr RunFonts Signs = {.sign = 20, .signRaise = 1, .index = 13, .indexDrop = 9, .ring = 2.6};
// The same with a word space after a name, for the first page's line of four
// names and their dashes, which runs close to the window's right edge.
constexpr RunFonts WordSpaced =
    {.sign = 20, .signRaise = 1, .index = 13, .indexDrop = 9, .ring = 2.6, .space = RunSpace::WordSpace};


constexpr PageDescription Flow(const Banded& shift, PageItems<RunLine> runs, const RunFonts& fonts = Signs) {
    return {.height = PageBody15,
            .colour = BlackText,
            .lines = {},
            .shift = shift,
            .flow = runs,
            .flowFonts = fonts,
            .flowShifted = true};
}

// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Пусть  "}, {RunFont::Italic, "h"}, {RunFont::Body, " – линия горизонта,  "},
                         {RunFont::Italic, "k"}, {RunFont::Body, " – основание картины,  "}, {RunFont::Italic, "P"},
                         {RunFont::Body, " – главная точка картины,  "}, {RunFont::Italic, "D, D'"},
                         {RunFont::Body, " – точки дальности."}}},
    {31, 30, BlackText, {{RunFont::Body, "Построим перспективу прямого кругового цилиндра, основание которого лежит"}}},
    {15, 50, BlackText, {{RunFont::Body, "в предметной плоскости и вписано в квадрат,  "}, {RunFont::Italic, "AB"},
                         {RunFont::Body, "  – сторона квадрата, параллельная картине."}}},
};
// clang-format on
const PageDescription Page1 = Flow(ShiftBy12(5, 0, 0, 5), Page1Runs, WordSpaced);
MORLIN_PAGE("15.22", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {30, 70, BlackText, {{RunFont::Body, "Боковые стороны квадрата перпендикулярны картинной плоскости, и поэтому приходят в точку"},
                         {RunFont::Italic, " P."}}},
    {30, 90, BlackText, {{RunFont::Body, "Диагонали квадрата наклонены к картинной плоскости под углом 45"},
                         {RunFont::Degree}, {RunFont::Body, "  и сходятся в точках дальности."}}},
    {30, 110, BlackText, {{RunFont::Body, "Перспективу основания цилиндра – эллипс – строим, вписывая его в квадрат (см. 15.13)."}}},
};
// clang-format on
const PageDescription Page2 = Flow(ShiftBy12(5, 0, 0, -5), Page2Runs);
MORLIN_PAGE("15.22", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {30, 130, BlackText, {{RunFont::Body, "Строим вертикальные рёбра параллелепипеда,  в который заключён  цилиндр,  по заданной  высоте  ци-"}}},
    {15, 150, BlackText, {{RunFont::Body, "линдра  "}, {RunFont::Symbol, "D"},
                          {RunFont::Body, "  (см. 15.6),  затем  верхнее  основание  цилиндра – эллипс."}}},
    {15, 170, BlackText, {{RunFont::Body, "Проводим очерковые образующие и определяем видимость."}}},
};
// clang-format on
const PageDescription Page3 = Flow(ShiftBy12(10, 0, 0, 5), Page3Runs);
MORLIN_PAGE("15.22", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {31, 10, BlackText, {{RunFont::Body, "Построим перспективу прямого  кругового  цилиндра,  основание  которого  лежит  в  картинной  плос-"}}},
    {15, 30, BlackText, {{RunFont::Body, "кости, а образующие ей перпендикулярны.  Радиус основания  "},
                         {RunFont::Italic, "R"}, {RunFont::Body, "  и длина образующих  "}, {RunFont::Symbol, "D"},
                         {RunFont::Body, "  заданы."}}},
};
// clang-format on
const PageDescription Page4 = Flow(ShiftBy12(30, 0, 0, 5), Page4Runs);
MORLIN_PAGE("15.22", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {31, 50, BlackText, {{RunFont::Body, "Так как основания цилиндра параллельны картинной плоскости, они видны как  окружности.  Образую-"}}},
    {15, 70, BlackText, {{RunFont::Body, "щие сходятся в точке  "}, {RunFont::Italic, "P."},
                         {RunFont::Body, "  Положение и радиус второго основания найдём"}}},
    {15, 90, BlackText, {{RunFont::Body, "с помощью точки дальности (см. 15.7)."}}},
};
// clang-format on
const PageDescription Page5 = Flow(ShiftBy12(30, 0, 0, 5), Page5Runs);
MORLIN_PAGE("15.22", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Построим перспективу коноида, одна направляющая которого"}}},
    {15, 30, BlackText, {{RunFont::Body, "– полуокружность в картинной плоскости, а другая – отрезок"}}},
    {15, 50, BlackText, {{RunFont::Body, "вертикальной прямой.  Разделим их на  "}, {RunFont::Italic, "N"},
                         {RunFont::Body, "  равных"}}},
    {15, 70, BlackText, {{RunFont::Body, "частей и через точки  "}, {RunFont::Italic, "1, 2, ..., N+1"},
                         {RunFont::Body, "  проведём прямолинейные"}}},
    {15, 90, BlackText, {{RunFont::Body, "образующие коноида."}}},
};
// clang-format on
const PageDescription Page6 = Flow(ShiftBy12(5, 0, 0, 5), Page6Runs);
MORLIN_PAGE("15.22", Page6);

const RunLine Page7Runs[] = {
    {30, 120, BlackText, {{RunFont::Body, "Получив вторичную проекцию коноида в виде вторичных"}}},
    {15, 140, BlackText, {{RunFont::Body, "проекций его образующих, найдём линию пересечения"}}},
    {15, 160, BlackText, {{RunFont::Body, "коноида с плоскостью горизонта."}}},
};
const PageDescription Page7 = Flow(ShiftBy12(15, 0, 0, 0), Page7Runs);
MORLIN_PAGE("15.22", Page7);

}  // namespace

void Text15_22Page1() { PrintPage(Page1); }
void Text15_22Page2() { PrintPage(Page2); }
void Text15_22Page3() { PrintPage(Page3); }
void Text15_22Page4() { PrintPage(Page4); }
void Text15_22Page5() { PrintPage(Page5); }
void Text15_22Page6() { PrintPage(Page6); }
void Text15_22Page7() { PrintPage(Page7); }
