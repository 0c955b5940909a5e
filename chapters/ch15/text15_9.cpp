// The three text pages of illustration 15.9, dividing a segment in a given
// ratio.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr RunShift NoShift = Shift15(Px(0), Px(0), Px(0), Px(0));

const PageRun Page1Runs[] = {
    {40, 10, RunFont::Body, BlackText, "Разделим отрезок в заданном отношении, не"},
    {20, 30, RunFont::Body, BlackText, "находя натуральной величины отрезка."},
    {40, 50, RunFont::Body, BlackText, "Отрезки"},
    {0, 50, RunFont::Face1, BlackText, " AB"},
    {0, 50, RunFont::Body, BlackText, " и"},
    {0, 50, RunFont::Face1, BlackText, " DE"},
    {0, 50, RunFont::Body, BlackText, " параллельны"},
    {20, 70, RunFont::Body, BlackText, "плоскости картины; в этом случае деление"},
    {20, 90, RunFont::Body, BlackText, "выполняется способом, известным из эле-"},
    {20, 110, RunFont::Body, BlackText, "ментарной геометрии."},
    {410, 10, RunFont::Body, BlackText, "Отрезок"},
    {0, 10, RunFont::Face1, BlackText, " KN"},
    {0, 10, RunFont::Body, BlackText, " лежит в предметной плоскости."},
    {390, 30, RunFont::Body, BlackText, "Через конец отрезка проведём параллельно осно-"},
    {390, 50, RunFont::Body, BlackText, "ванию картины отрезок"},
    {0, 50, RunFont::Face1, BlackText, " m + n"},
    {0, 50, RunFont::Body, BlackText, ". Прямая  6 - "},
    {0, 50, RunFont::Face1, BlackText, "N'"},
    {390, 70, RunFont::Body, BlackText, "даёт на линии горизонта точку схода параллель-"},
    {390, 90, RunFont::Body, BlackText, "ных прямых; прямая"},
    {0, 90, RunFont::Face1, BlackText, " L'"},
    {0, 90, RunFont::Body, BlackText, " - 5 делит отрезок"},
    {390, 110, RunFont::Body, BlackText, "в заданном отношении."},
};
const PageDescription Page1 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = Fonts15(19, 20), .flowShift = NoShift};
MORLIN_PAGE("15.9", Page1);

const PageRun Page2Runs[] = {
    {475, 10, RunFont::Body, BlackText, "Разделим в отношении"},
    {0, 10, RunFont::Face1, BlackText, " n : m"},
    {0, 10, RunFont::Body, BlackText, " отрезок"},
    {0, 10, RunFont::Face1, BlackText, " AB"},
    {450, 30, RunFont::Body, BlackText, "восходящей прямой, заданной перспективой"},
    {450, 50, RunFont::Body, BlackText, "и вторичной проекцией."},
    {475, 70, RunFont::Body, BlackText, "Для этого разделим в заданном отношении"},
    {450, 90, RunFont::Body, BlackText, "вторичную проекцию отрезка, а затем вос-"},
    {450, 110, RunFont::Body, BlackText, "пользуемся линией связи."},
};
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = Fonts15(19, 20), .flowShift = NoShift};
MORLIN_PAGE("15.9", Page2);

const PageRun Page3Runs[] = {
    {463, 10, RunFont::Body, BlackText, "Разделим отрезок, заданный своей перспек-"},
    {440, 30, RunFont::Body, BlackText, "тивой и вторичной проекцией, на 2"},
    {0, 25, RunFont::Face3, BlackText, "n"},
    {440, 50, RunFont::Body, BlackText, "равных частей."},
    {466, 70, RunFont::Body, BlackText, "Продолжим вторичную проекцию до линии"},
    {440, 90, RunFont::Body, BlackText, "горизонта; через точку схода и точку"},
    {0, 90, RunFont::Face1, BlackText, " A"},
    {440, 110, RunFont::Body, BlackText, "отрезка проведём прямую, параллельную"},
    {440, 130, RunFont::Body, BlackText, "вторичной проекции, и линией связи получим"},
    {440, 150, RunFont::Body, BlackText, "точку 1. Четырёхугольник"},
    {0, 150, RunFont::Face1, BlackText, " A' - 1 - B' - A'"},
    {0, 160, RunFont::Index, BlackText, "1"},
    {440, 170, RunFont::Body, BlackText, "на самом деле прямоугольник (его противопо-"},
    {440, 190, RunFont::Body, BlackText, "ложные стороны параллельны), и его диагональ"},
    {440, 210, RunFont::Face1, BlackText, "1 - A'"},
    {0, 220, RunFont::Index, BlackText, "1"},
    {0, 210, RunFont::Body, BlackText, " делит перспективу"},
    {0, 210, RunFont::Face1, BlackText, " A'B'"},
    {0, 210, RunFont::Body, BlackText, " попо-"},
    {440, 230, RunFont::Body, BlackText, "лам. Затем построим прямоугольник"},
    {0, 230, RunFont::Face1, BlackText, " 2 - 4 - B' - 5"},
    {440, 250, RunFont::Body, BlackText, "и его диагональю получим точку деления 7;"},
    {440, 270, RunFont::Body, BlackText, "с помощью прямоугольника"},
    {0, 270, RunFont::Face1, BlackText, " A'- 6 - 2 - 3,"},
    {440, 290, RunFont::Body, BlackText, "получим точку деления 8."},
    {466, 310, RunFont::Body, BlackText, "Процедуру повторяем нужное число раз."},
};
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift15(Px(0), T(10), Px(0), Px(0))};
MORLIN_PAGE("15.9", Page3);

}  // namespace

void Text15_9Page1() { PrintPage(Page1); }
void Text15_9Page2() { PrintPage(Page2); }
void Text15_9Page3() { PrintPage(Page3); }
