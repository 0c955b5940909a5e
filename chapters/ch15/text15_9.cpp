// The three text pages of illustration 15.9, dividing a segment in a given
// ratio.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr Banded NoShift = Bands12(InPixels(0), InPixels(0), InPixels(0), InPixels(0)).Truncated();

// clang-format off
const RunLine Page1Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, "Разделим отрезок в заданном отношении, не"}}},
    {20, 30, BlackText, {{RunFont::Body, "находя натуральной величины отрезка."}}},
    {40, 50, BlackText, {{RunFont::Body, "Отрезки"}, {RunFont::Face1, " AB"}, {RunFont::Body, " и"},
                         {RunFont::Face1, " DE"}, {RunFont::Body, " параллельны"}}},
    {20, 70, BlackText, {{RunFont::Body, "плоскости картины; в этом случае деление"}}},
    {20, 90, BlackText, {{RunFont::Body, "выполняется способом, известным из эле-"}}},
    {20, 110, BlackText, {{RunFont::Body, "ментарной геометрии."}}},
    {410, 10, BlackText, {{RunFont::Body, "Отрезок"}, {RunFont::Face1, " KN"},
                          {RunFont::Body, " лежит в предметной плоскости."}}},
    {390, 30, BlackText, {{RunFont::Body, "Через конец отрезка проведём параллельно осно-"}}},
    {390, 50, BlackText, {{RunFont::Body, "ванию картины отрезок"}, {RunFont::Face1, " m + n"},
                          {RunFont::Body, ". Прямая  6 - "}, {RunFont::Face1, "N'"}}},
    {390, 70, BlackText, {{RunFont::Body, "даёт на линии горизонта точку схода параллель-"}}},
    {390, 90, BlackText, {{RunFont::Body, "ных прямых; прямая"}, {RunFont::Face1, " L'"},
                          {RunFont::Body, " - 5 делит отрезок"}}},
    {390, 110, BlackText, {{RunFont::Body, "в заданном отношении."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = NoShift};
MORLIN_PAGE("15.9", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {475, 10, BlackText, {{RunFont::Body, "Разделим в отношении"}, {RunFont::Face1, " n : m"},
                          {RunFont::Body, " отрезок"}, {RunFont::Face1, " AB"}}},
    {450, 30, BlackText, {{RunFont::Body, "восходящей прямой, заданной перспективой"}}},
    {450, 50, BlackText, {{RunFont::Body, "и вторичной проекцией."}}},
    {475, 70, BlackText, {{RunFont::Body, "Для этого разделим в заданном отношении"}}},
    {450, 90, BlackText, {{RunFont::Body, "вторичную проекцию отрезка, а затем вос-"}}},
    {450, 110, BlackText, {{RunFont::Body, "пользуемся линией связи."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = NoShift};
MORLIN_PAGE("15.9", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {463, 10, BlackText, {{RunFont::Body, "Разделим отрезок, заданный своей перспек-"}}},
    {440, 30, BlackText, {{RunFont::Body, "тивой и вторичной проекцией, на 2"}, {RunFont::Face3, "n", LineColour, -5}}},
    {440, 50, BlackText, {{RunFont::Body, "равных частей."}}},
    {466, 70, BlackText, {{RunFont::Body, "Продолжим вторичную проекцию до линии"}}},
    {440, 90, BlackText, {{RunFont::Body, "горизонта; через точку схода и точку"}, {RunFont::Face1, " A"}}},
    {440, 110, BlackText, {{RunFont::Body, "отрезка проведём прямую, параллельную"}}},
    {440, 130, BlackText, {{RunFont::Body, "вторичной проекции, и линией связи получим"}}},
    {440, 150, BlackText, {{RunFont::Body, "точку 1. Четырёхугольник"}, {RunFont::Face1, " A' - 1 - B' - A'"},
                           {RunFont::Index, "1", LineColour, 10}}},
    {440, 170, BlackText, {{RunFont::Body, "на самом деле прямоугольник (его противопо-"}}},
    {440, 190, BlackText, {{RunFont::Body, "ложные стороны параллельны), и его диагональ"}}},
    {440, 210, BlackText, {{RunFont::Face1, "1 - A'"}, {RunFont::Index, "1", LineColour, 10},
                           {RunFont::Body, " делит перспективу"}, {RunFont::Face1, " A'B'"},
                           {RunFont::Body, " попо-"}}},
    {440, 230, BlackText, {{RunFont::Body, "лам. Затем построим прямоугольник"}, {RunFont::Face1, " 2 - 4 - B' - 5"}}},
    {440, 250, BlackText, {{RunFont::Body, "и его диагональю получим точку деления 7;"}}},
    {440, 270, BlackText, {{RunFont::Body, "с помощью прямоугольника"}, {RunFont::Face1, " A'- 6 - 2 - 3,"}}},
    {440, 290, BlackText, {{RunFont::Body, "получим точку деления 8."}}},
    {466, 310, BlackText, {{RunFont::Body, "Процедуру повторяем нужное число раз."}}},
};
// clang-format on
const PageDescription Page3 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page3Runs,
    .flowFonts = Fonts15(19, 20),
    .flowShift = Bands12(InPixels(0), TimesScaleX(10), InPixels(0), InPixels(0)).Truncated()};
MORLIN_PAGE("15.9", Page3);

}  // namespace

void Text15_9Page1() { PrintPage(Page1); }
void Text15_9Page2() { PrintPage(Page2); }
void Text15_9Page3() { PrintPage(Page3); }
