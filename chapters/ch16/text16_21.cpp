// The text pages of illustration 16.21: the question of the lit side of a
// plane figure, and the competing points that settle it.  The letters set
// into the lines follow the measured words before them.
#include "chapters/ch16/ch16_21.h"

namespace {

constexpr PageRun W(double x, double y, const char* text) { return {x, y, RunFont::Body, BlackText, text}; }
constexpr PageRun N(double y, const char* text) { return {0, y, RunFont::Italic, BlackText, text}; }
constexpr PageRun M(double y, const char* text) { return {0, y, RunFont::Body, BlackText, text}; }

const PageRun Page1Runs[] = {
    W(30, 10, "От положения зрителя и источника света относительно плоской фигуры зависит,"),
    W(15, 30, "видна ли её освещённая или неосвещённая сторона; это определяют конкурирующие точки."),
    W(30, 50, "Построим тень треугольника  "), N(50, "ABC"), M(50, ".  Солнце расположено за зрителем."),
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 18), .colour = BlackText, .lines = {},
                               .flow = Page1Runs, .flowShifted = true};
MORLIN_PAGE("16.21", Page1);

const PageRun Page2Runs[] = {
    W(180, 10, "Через произвольную точку треугольника  "), N(10, "ABC"), M(10, ",  например  "),
    N(10, "B"), M(10, ",  проведём"),
    W(165, 30, "луч и рассмотрим конкурирующие точки 1 и 2 на луче и на прямой  "), N(30, "AC."),
    W(181, 50, "Чтобы узнать, какая из них ближе к зрителю, построим вторичные"),
    W(165, 70, "проекции.  Точка 1 дальше от горизонта, т. е. ближе к зрителю, и так как"),
    W(165, 90, "она лежит на луче, треугольник обращён к зрителю освещённой стороной."),
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                               .shift = Shift12(-5, 0, -15, -15), .flow = Page2Runs, .flowShifted = true};
MORLIN_PAGE("16.21", Page2);

}  // namespace

void Text16_21Page1() { PrintPage(Page1); }

void Text16_21Page2() {
    if (TextHidden == 1) return;
    // Page 2 takes the place of page 1's strip.
    WhiteRectPx(0, 0, ScreenWidth, Sy(70));
    PrintPage(Page2);
}
