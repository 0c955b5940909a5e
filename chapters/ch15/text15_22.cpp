// The text pages of illustration 15.22: the cylinder standing on the
// object plane (pages 1-3, over the band above y 200), the cylinder whose
// base lies in the picture plane (pages 4, 5) and the conoid (pages 6, 7).
// The names and signs set into the lines follow the measured words before
// them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 in the first band, then 19, 20 and 19 times
// TextScaleY.
// The delta of a given length in the Symbol face, 20 high, on the line; the
// degree ring of radius 2.6.
constexpr RunStyle Signs = {.sign = 20, .index = 13, .ring = 2.6};
// The same with a word space after a name, for the first page's line of four
// names and their dashes, which runs close to the window's right edge.
constexpr RunStyle WordSpaced = {.sign = 20, .index = 13, .ring = 2.6, .space = RunSpace::WordSpace};


constexpr PageDescription Flow(const Banded& shift, PageItems<SetLine> runs, const RunStyle& fonts = Signs) {
    return {.height = PageBody15,
            .colour = BlackText,
            .lines = {},
            .shift = shift,
            .setsTextFontHeight = true,
            .runStyle = fonts,
            .setLines = runs};
}

// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Пусть  "}, WithinBlanks(RunFont::Italic, "h"),
                         WithinBlanks(RunFont::Body, " – линия горизонта,  "), WithinBlanks(RunFont::Italic, "k"),
                         WithinBlanks(RunFont::Body, " – основание картины,  "), WithinBlanks(RunFont::Italic, "P"),
                         WithinBlanks(RunFont::Body, " – главная точка картины,  "),
                         WithinBlanks(RunFont::Italic, "D, D'"),
                         WithinBlanks(RunFont::Body, " – точки дальности.")}},
    {31, 30, BlackText, {{RunFont::Body, 0, "Построим перспективу прямого кругового цилиндра, основание которого лежит"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "в предметной плоскости и вписано в квадрат,  "},
                         WithinBlanks(RunFont::Italic, "AB"),
                         WithinBlanks(RunFont::Body, "  – сторона квадрата, параллельная картине.")}},
};
// clang-format on
const PageDescription Page1 = Flow(Shift12(5, 0, 0, 5), Page1Runs, WordSpaced);
MORLIN_PAGE("15.22", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {30, 70, BlackText, {{RunFont::Body, 0, "Боковые стороны квадрата перпендикулярны картинной плоскости, и поэтому приходят в точку"},
                         WithinBlanks(RunFont::Italic, " P.")}},
    {30, 90, BlackText, {{RunFont::Body, 0, "Диагонали квадрата наклонены к картинной плоскости под углом 45"},
                         RingAfterInk(RingFill::White, 1, 4), WithinBlanks(RunFont::Body, "  и сходятся в точках дальности.")}},
    {30, 110, BlackText, {{RunFont::Body, 0, "Перспективу основания цилиндра – эллипс – строим, вписывая его в квадрат (см. 15.13)."}}},
};
// clang-format on
const PageDescription Page2 = Flow(Shift12(5, 0, 0, -5), Page2Runs);
MORLIN_PAGE("15.22", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {30, 130, BlackText, {{RunFont::Body, 0, "Строим вертикальные рёбра параллелепипеда,  в который заключён  цилиндр,  по заданной  высоте  ци-"}}},
    {15, 150, BlackText, {{RunFont::Body, 0, "линдра  "}, WithinBlanks(RunFont::Symbol, "D", -1),
                          WithinBlanks(RunFont::Body, "  (см. 15.6),  затем  верхнее  основание  цилиндра – эллипс.")}},
    {15, 170, BlackText, {{RunFont::Body, 0, "Проводим очерковые образующие и определяем видимость."}}},
};
// clang-format on
const PageDescription Page3 = Flow(Shift12(10, 0, 0, 5), Page3Runs);
MORLIN_PAGE("15.22", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {31, 10, BlackText, {{RunFont::Body, 0, "Построим перспективу прямого  кругового  цилиндра,  основание  которого  лежит  в  картинной  плос-"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "кости, а образующие ей перпендикулярны.  Радиус основания  "},
                         WithinBlanks(RunFont::Italic, "R"), WithinBlanks(RunFont::Body, "  и длина образующих  "),
                         WithinBlanks(RunFont::Symbol, "D", -1), WithinBlanks(RunFont::Body, "  заданы.")}},
};
// clang-format on
const PageDescription Page4 = Flow(Shift12(30, 0, 0, 5), Page4Runs);
MORLIN_PAGE("15.22", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {31, 50, BlackText, {{RunFont::Body, 0, "Так как основания цилиндра параллельны картинной плоскости, они видны как  окружности.  Образую-"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "щие сходятся в точке  "}, WithinBlanks(RunFont::Italic, "P."),
                         WithinBlanks(RunFont::Body, "  Положение и радиус второго основания найдём")}},
    {15, 90, BlackText, {{RunFont::Body, 0, "с помощью точки дальности (см. 15.7)."}}},
};
// clang-format on
const PageDescription Page5 = Flow(Shift12(30, 0, 0, 5), Page5Runs);
MORLIN_PAGE("15.22", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построим перспективу коноида, одна направляющая которого"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "– полуокружность в картинной плоскости, а другая – отрезок"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "вертикальной прямой.  Разделим их на  "},
                         WithinBlanks(RunFont::Italic, "N"), WithinBlanks(RunFont::Body, "  равных")}},
    {15, 70, BlackText, {{RunFont::Body, 0, "частей и через точки  "},
                         WithinBlanks(RunFont::Italic, "1, 2, ..., N+1"),
                         WithinBlanks(RunFont::Body, "  проведём прямолинейные")}},
    {15, 90, BlackText, {{RunFont::Body, 0, "образующие коноида."}}},
};
// clang-format on
const PageDescription Page6 = Flow(Shift12(5, 0, 0, 5), Page6Runs);
MORLIN_PAGE("15.22", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {30, 120, BlackText, {{RunFont::Body, 0, "Получив вторичную проекцию коноида в виде вторичных"}}},
    {15, 140, BlackText, {{RunFont::Body, 0, "проекций его образующих, найдём линию пересечения"}}},
    {15, 160, BlackText, {{RunFont::Body, 0, "коноида с плоскостью горизонта."}}},
};
// clang-format on
const PageDescription Page7 = Flow(Shift12(15, 0, 0, 0), Page7Runs);
MORLIN_PAGE("15.22", Page7);

}  // namespace

void Text15_22Page1() { PrintPage(Page1); }
void Text15_22Page2() { PrintPage(Page2); }
void Text15_22Page3() { PrintPage(Page3); }
void Text15_22Page4() { PrintPage(Page4); }
void Text15_22Page5() { PrintPage(Page5); }
void Text15_22Page6() { PrintPage(Page6); }
void Text15_22Page7() { PrintPage(Page7); }
