// The text page of illustration 15.19: the task and the course of the
// construction.  The drawing enlarges 1.65 times; the course's text says
// 1.5 : 1.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {315, 10, BlackText, {{RunFont::Body, 0, "Построим перспективу пирамиды с квадратным горизонтальным "}}},
    {300, 30, BlackText, {{RunFont::Body, 0, "основанием.  Расположение  картинной плоскости  и  точки зрения"}}},
    {300, 50, BlackText, {{RunFont::Body, 0, "относительно пирамиды известны."}}},
    {316, 70, BlackText, {{RunFont::Body, 0, "Вторичная проекция  основания  совпадает  с  его  перспективой"}}},
    {301, 90, BlackText, {{RunFont::Body, 0, "(строим её способом архитекторов, 15.12).  Перспективу вершины"}}},
    {300, 110, BlackText, {{RunFont::Body, 0, "получим вынесением на  картинную  плоскость, 15.11 (точка  6  на"}}},
    {301, 130, BlackText, {{RunFont::Body, 0, "основании картины и точка  7  на линии горизонта произвольны)."}}},
    {315, 150, BlackText, {{RunFont::Body, 0, "Видимость рёбер определяем по близости к линии горизонта."}}},
    {315, 170, BlackText, {{RunFont::Body, 0, "Для наглядности в перспективе использован масштаб  1.5 : 1."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(20, 15, 0, -10), Page1Runs);
MORLIN_PAGE("15.19", Page1);

}  // namespace

void Text15_19Page1() { PrintShiftedPage(Page1); }
