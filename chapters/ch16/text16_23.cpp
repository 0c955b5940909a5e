// The text pages of illustration 16.23: the task, the light source and the
// shadows by vertical ray planes.  The letters and indices set into the
// lines follow the measured words before them.
#include "chapters/ch16/ch16_21.h"

namespace {

constexpr PageRun W(double x, double y, const char* text) { return {x, y, RunFont::Body, BlackText, text}; }
constexpr PageRun V(double x, double y, const char* text) { return {x, y, RunFont::Italic, BlackText, text}; }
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

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 10 pixels right on the smallest windows.
constexpr ShiftRule Shift = Shift12(10, 0, 0, 0);

const PageRun Page1Runs[] = {
    W(30, 10, "Построим тень вертикального прямоугольного параллелепипеда на наклонной плоскости."),
    W(10, 30, "Точки схода  "), N(30, "E"), I(30, "1"), N(30, " ,  F"), I(30, "1"), M(30, "  известны."),
    W(30, 50, "Сначала по вторичной проекции построим фрагмент наклонной плоскости"),
    W(10, 70, "(квадрат, см. 15.27), затем основание параллелепипеда и сам параллелепипед."),
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page1Runs, .flowFonts = Indices12, .flowShifted = true};
MORLIN_PAGE("16.23", Page1);

const PageRun Page2Runs[] = {
    W(30, 10, "Несобственный источник света  ("), N(10, "L , L"), I(10, "1"),
    M(10, ")  расположен за зрителем;  будем считать, что точки"),
    V(11, 30, "L"), M(30, "  и  "), N(30, "E"), I(30, "1"), M(30, "  доступны."),
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page2Runs, .flowFonts = Indices12, .flowShifted = true};
MORLIN_PAGE("16.23", Page2);

const PageRun Page3Runs[] = {
    W(30, 10, "Тень отрезка  "), N(10, "AB"), I(10, "1"), M(10, "  на предметной плоскости направлена в точку  "),
    N(10, "L"), I(10, "1"), M(10, "  (см. 16.19, 16.20)."),
    W(15, 30, "Отметим её пересечение с  "), N(30, "2 - F"), I(30, "1 "), M(30, "-  точку  7"), I(30, "1"),
    M(30, ",  задающую направление  "), N(30, "B - "), M(30, "7  тени  отрезка  "), N(30, "AB"), M(30, "  на"),
    W(10, 50, "наклонной плоскости.  Луч  "), N(50, "A - L"), M(50, "  даёт на ней тень отрезка  "),
    N(50, "BA*."),
    W(30, 70, "Так же с помощью лучевой плоскости, проходящей через  "), N(70, "CN"),
    M(70, ",  найдём тень  "), N(70, "NC*."), M(70, "  Отрезок"),
    V(14, 90, "A*C*"), M(90, "  – тень горизонтального отрезка  "), N(90, "AC."), M(90, "  Чтобы найти тень  "),
    N(90, "CG"), M(90, ",  учтём, что"),
    W(15, 110, "он параллелен наклонной плоскости (см. 16.19), и тень его ему параллельна."),
    W(30, 130, "Остальное ясно из построения."),
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page3Runs, .flowFonts = Indices12, .flowShifted = true};
MORLIN_PAGE("16.23", Page3);

}  // namespace

void Text16_23Page1() { PrintPage(Page1); }
void Text16_23Page2() { PrintPage(Page2); }
void Text16_23Page3() { PrintPage(Page3); }
