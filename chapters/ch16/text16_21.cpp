// The text pages of illustration 16.21: the question of the lit side of a
// plane figure, and the competing points that settle it.  The letters set
// into the lines follow the measured words before them.
#include "chapters/ch16/ch16_21.h"

namespace {


// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "От положения зрителя и источника света относительно плоской фигуры зависит,"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "видна ли её освещённая или неосвещённая сторона; это определяют конкурирующие точки."}}},
    {30, 50, BlackText, {{RunFont::Body, 0, "Построим тень треугольника  "}, WithinBlanks(RunFont::Italic, "ABC"),
                         {RunFont::Body, 1, ".  Солнце расположено за зрителем."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Height12From(19, 19, 20, 18),
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page1Runs};
MORLIN_PAGE("16.21", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {180, 10, BlackText, {{RunFont::Body, 0, "Через произвольную точку треугольника  "},
                          WithinBlanks(RunFont::Italic, "ABC"), {RunFont::Body, 1, ",  например  "},
                          WithinBlanks(RunFont::Italic, "B"), {RunFont::Body, 1, ",  проведём"}}},
    {165, 30, BlackText, {{RunFont::Body, 0, "луч и рассмотрим конкурирующие точки 1 и 2 на луче и на прямой  "},
                          WithinBlanks(RunFont::Italic, "AC.")}},
    {181, 50, BlackText, {{RunFont::Body, 0, "Чтобы узнать, какая из них ближе к зрителю, построим вторичные"}}},
    {165, 70, BlackText, {{RunFont::Body, 0, "проекции.  Точка 1 дальше от горизонта, т. е. ближе к зрителю, и так как"}}},
    {165, 90, BlackText, {{RunFont::Body, 0, "она лежит на луче, треугольник обращён к зрителю освещённой стороной."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Height12From(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(-5, 0, -15, -15),
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("16.21", Page2);

}  // namespace

void Text16_21Page1() { PrintPage(Page1); }

void Text16_21Page2() {
    if (TextHidden) return;
    // Page 2 takes the place of page 1's strip.
    WhiteToRightEdge(0, 0, 70);
    PrintPage(Page2);
}
