// The text page of illustration 15.19: the task and the course of the
// construction.  The drawing enlarges 1.65 times; the course's text says
// 1.5 : 1.
#include "chapters/ch15/ch15_10.h"

namespace {

const RunLine Page1Runs[] = {
    {315, 10, BlackText, {{RunFont::Body, "Построим перспективу пирамиды с квадратным горизонтальным "}}},
    {300, 30, BlackText, {{RunFont::Body, "основанием.  Расположение  картинной плоскости  и  точки зрения"}}},
    {300, 50, BlackText, {{RunFont::Body, "относительно пирамиды известны."}}},
    {316, 70, BlackText, {{RunFont::Body, "Вторичная проекция  основания  совпадает  с  его  перспективой"}}},
    {301, 90, BlackText, {{RunFont::Body, "(строим её способом архитекторов, 15.12).  Перспективу вершины"}}},
    {300, 110, BlackText, {{RunFont::Body, "получим вынесением на  картинную  плоскость, 15.11 (точка  6  на"}}},
    {301, 130, BlackText, {{RunFont::Body, "основании картины и точка  7  на линии горизонта произвольны)."}}},
    {315, 150, BlackText, {{RunFont::Body, " Видимость рёбер определяем по близости к линии горизонта."}}},
    {315, 170, BlackText, {{RunFont::Body, "Для наглядности в перспективе использован масштаб  1.5 : 1."}}},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(20, 15, 0, -10)};
MORLIN_PAGE("15.19", Page1);

}  // namespace

void Text15_19Page1() { PrintShiftedPage(Page1); }
