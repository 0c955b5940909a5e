// The text pages of illustration 16.22: the parallelepiped lit by the sun
// behind the viewer and by rays parallel to the picture plane, the
// cylinder about the principal point and its shadows.  The letters and
// indices set into the lines follow the measured words before them.
#include "chapters/ch16/ch16_21.h"

namespace {

constexpr PageRun W(double x, double y, const char* text) { return {x, y, RunFont::Body, BlackText, text}; }
constexpr PageRun N(double y, const char* text) { return {0, y, RunFont::Italic, BlackText, text}; }
constexpr PageRun M(double y, const char* text) { return {0, y, RunFont::Body, BlackText, text}; }
constexpr PageRun I(double y, const char* text) { return {0, y, RunFont::Index, BlackText, text}; }

// Indices of Times 12 nine units below their line.
constexpr RunFonts Indices12 = [] {
    RunFonts f;
    f.index = 12;
    f.indexDrop = 9;
    return f;
}();

const PageRun Page1Runs[] = {
    W(30, 10, "Солнце расположено за зрителем."),
    W(10, 30, "Построим собственную и падающую"),
    W(10, 50, "тень прямого параллелепипеда."),
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 18), .colour = BlackText, .lines = {},
                               .shift = Shift12(10, 0, 10, 10), .flow = Page1Runs, .flowShifted = true};
MORLIN_PAGE("16.22", Page1);

const PageRun Page2Runs[] = {
    W(446, 10, "Построим собственную и падающую тени"),
    W(430, 30, "параллелепипеда, освещённого слева от"),
    W(429, 50, "зрителя.  Лучи параллельны картине (т. е."),
    W(430, 70, "параллельны  линии  горизонта)."),
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                               .shift = Shift12(0, 0, -10, -10), .flow = Page2Runs, .flowShifted = true};
MORLIN_PAGE("16.22", Page2);

const PageRun Page3Runs[] = {
    W(30, 10, "Построим собственную и падающую тени прямого кругового цилиндра,"),
    W(10, 30, "расположенного симметрично главной точке  "), N(30, "P"),
    M(30, ".  Основание цилиндра лежит в предметной плокости."),
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                               .shift = Shift12(10, 0, 0, 0), .flow = Page3Runs, .flowShifted = true};
MORLIN_PAGE("16.22", Page3);

const PageRun Page4Runs[] = {
    W(30, 10, "Прямолинейные участки контура падающей тени – следы лучевых плоскостей,"),
    W(15, 30, "касательных к цилиндру, т. е. касательные к основанию, проведённые"),
    W(15, 50, "из  "), N(50, "L"), I(50, "1"), M(50, ".  Образующая  1 - 1"), I(50, "1"),
    M(50, "  – видимый контур собственной тени."),
    W(15, 70, "Контур падающей тени замыкает дуга  1* - 3* - 2*,  построенная по точкам."),
};
const PageDescription Page4 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                               .shift = Shift12(10, 0, 0, 0), .flow = Page4Runs, .flowFonts = Indices12,
                               .flowShifted = true};
MORLIN_PAGE("16.22", Page4);

}  // namespace

void Text16_22Page1() {
    if (!PrintPage(Page1)) return;
    // The divider between the halves of the strip: left of the second
    // scene's page by a band's own amount.
    const int band = ScaleBand12();
    const double nudge = band == 1 ? -10 : band == 2 ? 0 : -5 * Sx();
    const double x = Sx(400) + Page1.shift.Pixels() + nudge;
    Select(ThinPen(4));
    DrawLine(x, 0, x, Sy(90));
}
void Text16_22Page2() { PrintPage(Page2); }
void Text16_22Page3() { PrintPage(Page3); }
void Text16_22Page4() { PrintPage(Page4); }
