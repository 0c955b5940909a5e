// The text pages of illustration 16.21: the question of the lit side of a
// plane figure, and the competing points that settle it.  The letters set
// into the lines follow the measured words before them.
#include "chapters/ch16/ch16_21.h"

namespace {


// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "От положения зрителя и источника света относительно плоской фигуры зависит,"}}},
    {15, 30, BlackText, {{RunFont::Body, "видна ли её освещённая или неосвещённая сторона; это определяют конкурирующие точки."}}},
    {30, 50, BlackText, {{RunFont::Body, "Построим тень треугольника  "}, {RunFont::Italic, "ABC"},
                         {RunFont::Body, ".  Солнце расположено за зрителем."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowShifted = true};
MORLIN_PAGE("16.21", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {180, 10, BlackText, {{RunFont::Body, "Через произвольную точку треугольника  "}, {RunFont::Italic, "ABC"},
                          {RunFont::Body, ",  например  "}, {RunFont::Italic, "B"}, {RunFont::Body, ",  проведём"}}},
    {165, 30, BlackText, {{RunFont::Body, "луч и рассмотрим конкурирующие точки 1 и 2 на луче и на прямой  "},
                          {RunFont::Italic, "AC."}}},
    {181, 50, BlackText, {{RunFont::Body, "Чтобы узнать, какая из них ближе к зрителю, построим вторичные"}}},
    {165, 70, BlackText, {{RunFont::Body, "проекции.  Точка 1 дальше от горизонта, т. е. ближе к зрителю, и так как"}}},
    {165, 90, BlackText, {{RunFont::Body, "она лежит на луче, треугольник обращён к зрителю освещённой стороной."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(-5, 0, -15, -15),
                               .flow = Page2Runs,
                               .flowShifted = true};
MORLIN_PAGE("16.21", Page2);

}  // namespace

void Text16_21Page1() { PrintPage(Page1); }

void Text16_21Page2() {
    if (TextHidden == 1) return;
    // Page 2 takes the place of page 1's strip.
    WhiteToRightEdge(0, 0, 70);
    PrintPage(Page2);
}
