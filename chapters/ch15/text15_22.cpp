// The text pages of illustration 15.22: the cylinder standing on the
// object plane (pages 1-3, over the band above y 200), the cylinder whose
// base lies in the picture plane (pages 4, 5) and the conoid (pages 6, 7).
// The names and signs set into the lines follow the measured words before
// them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 20 and 19 times
// TextScaleY.
// The delta of a given length in the Symbol face, 20 high, on the line; the
// degree ring of radius 2.6.
constexpr RunFonts Signs = {.sign = 20, .signRaise = 1, .index = 13, .indexDrop = 9, .ring = 2.6};

constexpr PageRun W(double x, double y, const char* text) { return {x, y, RunFont::Body, BlackText, text}; }
constexpr PageRun N(double y, const char* text) { return {0, y, RunFont::Italic, BlackText, text}; }
constexpr PageRun M(double y, const char* text) { return {0, y, RunFont::Body, BlackText, text}; }
constexpr PageRun Delta(double y) { return {0, y, RunFont::Symbol, BlackText, "D"}; }
constexpr PageRun Ring(double y) { return {0, y, RunFont::Degree, BlackText, nullptr}; }

constexpr PageDescription Flow(const ShiftRule& shift, PageItems<PageRun> runs) {
    return {.height = PageBody15, .colour = BlackText, .lines = {}, .shift = shift, .flow = runs,
            .flowFonts = Signs, .flowShifted = true};
}

const PageRun Page1Runs[] = {
    W(30, 10, "Пусть  "), N(10, "h"), M(10, " - линия горизонта,  "), N(10, "k"), M(10, " - основание картины,  "),
    N(10, "P"), M(10, " - главная точка картины,  "), N(10, "D, D'"), M(10, " - точки дальности."),
    W(31, 30, "Построим перспективу прямого кругового цилиндра, основание которого лежит"),
    W(15, 50, "в предметной плоскости и вписано в квадрат,  "), N(50, "AB"),
    M(50, "  - сторона квадрата, параллельная картине."),
};
const PageDescription Page1 = Flow(Shift12(5, 0, 0, 5), Page1Runs);
MORLIN_PAGE("15.22", Page1);

const PageRun Page2Runs[] = {
    W(30, 70, "Боковые стороны квадрата перпендикулярны картинной плоскости, и поэтому приходят в точку"),
    N(70, " P."),
    W(30, 90, "Диагонали квадрата наклонены к картинной плоскости под углом 45"), Ring(90),
    M(90, "  и сходятся в точках дальности."),
    W(30, 110, "Перспективу основания цилиндра - эллипс - строим, вписывая его в квадрат (см. 15.13)."),
};
const PageDescription Page2 = Flow(Shift12(5, 0, 0, -5), Page2Runs);
MORLIN_PAGE("15.22", Page2);

const PageRun Page3Runs[] = {
    W(30, 130, "Строим вертикальные рёбра параллелепипеда,  в который заключён  цилиндр,  по заданной  высоте  ци-"),
    W(15, 150, "линдра  "), Delta(150), M(150, "  (см. 15.6),  затем  верхнее  основание  цилиндра - эллипс."),
    W(15, 170, "Проводим очерковые образующие и определяем видимость."),
};
const PageDescription Page3 = Flow(Shift12(10, 0, 0, 5), Page3Runs);
MORLIN_PAGE("15.22", Page3);

const PageRun Page4Runs[] = {
    W(31, 10, "Построим перспективу прямого  кругового  цилиндра,  основание  которого  лежит  в  картинной  плос-"),
    W(15, 30, "кости, а образующие ей перпендикулярны.  Радиус основания  "), N(30, "R"),
    M(30, "  и длина образующих  "), Delta(30), M(30, "  заданы."),
};
const PageDescription Page4 = Flow(Shift12(30, 0, 0, 5), Page4Runs);
MORLIN_PAGE("15.22", Page4);

const PageRun Page5Runs[] = {
    W(31, 50, "Так как основания цилиндра параллельны картинной плоскости, они видны как  окружности.  Образую-"),
    W(15, 70, "щие сходятся в точке  "), N(70, "P."), M(70, "  Положение и радиус второго основания найдём"),
    W(15, 90, "с помощью точки дальности (см. 15.7)."),
};
const PageDescription Page5 = Flow(Shift12(30, 0, 0, 5), Page5Runs);
MORLIN_PAGE("15.22", Page5);

const PageRun Page6Runs[] = {
    W(30, 10, "Построим перспективу коноида, одна направляющая которого"),
    W(15, 30, "- полуокружность в картинной плоскости, а другая - отрезок"),
    W(15, 50, "вертикальной прямой.  Разделим их на  "), N(50, "N"), M(50, "  равных"),
    W(15, 70, "частей и через точки  "), N(70, "1, 2, ... , N+1"), M(70, "  проведём прямолинейные"),
    W(15, 90, "образующие коноида."),
};
const PageDescription Page6 = Flow(Shift12(5, 0, 0, 5), Page6Runs);
MORLIN_PAGE("15.22", Page6);

const PageRun Page7Runs[] = {
    W(30, 120, "Получив вторичную проекцию коноида в виде вторичных"),
    W(15, 140, "проекций его образующих, найдём линию пересечения"),
    W(15, 160, "коноида с плоскостью горизонта."),
};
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
