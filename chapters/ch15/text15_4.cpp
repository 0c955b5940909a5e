// The nine text pages of illustration 15.4, projecting planes.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr RunShift Shift = Shift15(Px(10), T(5), Px(0), T(-5));

const PageRun Page1Runs[] = {
    {335, 10, RunFont::Body, BlackText, "Прямые, проходящая через центр проецирования, называются"},
    {298, 30, RunFont::Body, BlackText, "проецирующими. Они бывают горизонталными (параллель-"},
    {298, 50, RunFont::Body, BlackText, "ными предметной плоскости), параллельными картинной"},
    {299, 70, RunFont::Body, BlackText, "плоскости (в том числе вертикальными) и общего положе-"},
    {298, 90, RunFont::Body, BlackText, "ния – не параллельными ни"},
    {0, 89, RunFont::SymbolOn, BlackText, " P"},
    {0, 99, RunFont::Index, BlackText, "1"},
    {0, 90, RunFont::Body, BlackText, ", ни"},
    {0, 89, RunFont::SymbolOn, BlackText, " P"},
    {0, 90, RunFont::Index, BlackText, "0"},
    {0, 90, RunFont::Body, BlackText, "."},
    {335, 110, RunFont::Body, BlackText, "Положение проецирующих плоскостей в пространстве"},
    {298, 130, RunFont::Body, BlackText, "определяется инцидентными им проецирующими прямыми."},
};
const PageDescription Page1 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = Fonts15(19, 21), .flowShift = Shift15(Px(20), T(15), Px(0), T(5))};
MORLIN_PAGE("15.4", Page1);

const PageRun Page2Runs[] = {
    {516, 160, RunFont::Body, BlackText, "Рассмотрим проецирующую прямую"},
    {505, 180, RunFont::Body, BlackText, "общего положения"},
    {0, 180, RunFont::Face1, BlackText, " NM."},
    {505, 200, RunFont::Body, BlackText, "Проведём через неё две произволь-"},
    {505, 220, RunFont::Body, BlackText, "ные плоскости."},
    {519, 240, RunFont::Body, BlackText, "Их горизонтальные следы"},
    {505, 260, RunFont::Body, BlackText, "пройдут через точку"},
    {0, 260, RunFont::Face1, BlackText, " M."},
    {0, 260, RunFont::Body, BlackText, " Отме-"},
    {505, 280, RunFont::Body, BlackText, "тим точки их пересечения с основа-"},
    {505, 300, RunFont::Body, BlackText, "нием"},
    {0, 300, RunFont::Face1, BlackText, " k."},
    {0, 300, RunFont::Body, BlackText, " Точки"},
    {0, 300, RunFont::Face1, BlackText, " N, A, B"},
    {0, 300, RunFont::Body, BlackText, " опреде-"},
    {505, 320, RunFont::Body, BlackText, "ляют картинные следы плоскостей."},
};
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.4", Page2);

const PageRun Page3Runs[] = {
    {518, 350, RunFont::Body, BlackText, "Возьмём произвольную точку  пред-"},
    {494, 370, RunFont::Body, BlackText, "метного следа проецирующей плос-"},
    {494, 390, RunFont::Body, BlackText, "кости. Проецирующий луч через неё"},
    {494, 410, RunFont::Body, BlackText, "показывает, что вторичная проекция"},
    {494, 430, RunFont::Body, BlackText, "точки лежит на картинном следе."},
    {519, 450, RunFont::Body, BlackText, "Следовательно, перспективой пред-"},
    {494, 470, RunFont::Body, BlackText, "метного следа проецирующей плос-"},
    {494, 490, RunFont::Body, BlackText, "кости является её картинный след."},
};
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.4", Page3);

const PageRun Page4Runs[] = {
    {432, 10, RunFont::Body, BlackText, "Когда ось пучка проецирующих плоскостей пер-"},
    {405, 30, RunFont::Body, BlackText, "пендикулярна предметной плоскости ("},
    {0, 30, RunFont::Face1, BlackText, "SS"},
    {0, 40, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::SymbolOn, BlackText, " ^ P"},
    {0, 40, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::Body, BlackText, "),"},
    {405, 50, RunFont::Body, BlackText, "пучок состоит из вертикальных плоскостей."},
    {433, 70, RunFont::Body, BlackText, "Их предметные следы пересекаются в точке"},
    {0, 70, RunFont::Face1, BlackText, " S"},
    {0, 80, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Body, BlackText, ","},
    {405, 90, RunFont::Body, BlackText, "а картинные следы перпендикулярны основанию"},
    {0, 90, RunFont::Face1, BlackText, " k"},
    {405, 110, RunFont::Body, BlackText, "картины."},
};
const PageDescription Page4 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.4", Page4);

const PageRun Page5Runs[] = {
    {402, 10, RunFont::Body, BlackText, "Когда ось пучка проецирующих плоскостей"},
    {0, 10, RunFont::Face1, BlackText, " SM"},
    {0, 10, RunFont::Body, BlackText, " па-"},
    {372, 30, RunFont::Body, BlackText, "раллельна картинной плоскости, но наклонена"},
    {372, 50, RunFont::Body, BlackText, "к предметной плоскости под углом"},
    {0, 49, RunFont::SymbolOn, BlackText, " a"},
    {0, 50, RunFont::Body, BlackText, ", картинные"},
    {373, 70, RunFont::Body, BlackText, "следы плоскостей параллельны между собой"},
    {372, 90, RunFont::Body, BlackText, "и наклонены к основанию картины под углом"},
    {0, 89, RunFont::SymbolOn, BlackText, " a."},
    {401, 110, RunFont::Body, BlackText, "Построение следов начинаем с отметки опорных"},
    {372, 130, RunFont::Body, BlackText, "точек на прямой"},
    {0, 130, RunFont::Face1, BlackText, " k"},
    {0, 130, RunFont::Body, BlackText, ". Угол"},
    {0, 129, RunFont::SymbolOn, BlackText, " a"},
    {0, 130, RunFont::Body, BlackText, " удобно брать 45"},
    {0, 131, RunFont::Degree, BlackText, nullptr},
    {0, 130, RunFont::Body, BlackText, " или 60"},
    {0, 131, RunFont::Degree, BlackText, nullptr},
    {0, 130, RunFont::Body, BlackText, "."},
};
const PageDescription Page5 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page5Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.4", Page5);

const PageRun Page6Runs[] = {
    {415, 10, RunFont::Body, BlackText, "Если ось пучка проецирующих плоскостей перпен-"},
    {385, 30, RunFont::Body, BlackText, "дикулярна картинной плоскости (прямая"},
    {0, 30, RunFont::Face1, BlackText, " SP"},
    {0, 30, RunFont::Body, BlackText, "), картин-"},
    {385, 50, RunFont::Body, BlackText, "ные следы определяются главной точкой"},
    {0, 50, RunFont::Face1, BlackText, " P"},
    {0, 50, RunFont::Body, BlackText, " картины"},
    {385, 70, RunFont::Body, BlackText, "и опорными точками на основании картины"},
    {0, 70, RunFont::Face1, BlackText, " k."},
    {416, 90, RunFont::Body, BlackText, "Предметные следы плоскостей перпенди-"},
    {385, 110, RunFont::Body, BlackText, "кулярны основанию картины."},
};
const PageDescription Page6 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page6Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.4", Page6);

const PageRun Page7Runs[] = {
    {439, 10, RunFont::Body, BlackText, "Когда ось пучка проецирующих плоскостей"},
    {0, 10, RunFont::Face1, BlackText, " SN"},
    {410, 30, RunFont::Body, BlackText, "параллельна предметной плоскости, но накло-"},
    {410, 50, RunFont::Body, BlackText, "нена к картине под углом"},
    {0, 49, RunFont::SymbolOn, BlackText, " a"},
    {0, 50, RunFont::Body, BlackText, ", картинные следы"},
    {410, 70, RunFont::Body, BlackText, "проецирующих плоскостей сходятся в точке"},
    {0, 70, RunFont::Face1, BlackText, " N"},
    {409, 90, RunFont::Body, BlackText, "на линии горизонта, а предметные следы на-"},
    {410, 110, RunFont::Body, BlackText, "клонены к основанию картины под углом"},
    {0, 109, RunFont::SymbolOn, BlackText, " a."},
};
const PageDescription Page7 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page7Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.4", Page7);

// The closing remark, at the bottom left, left of the panel that follows.
const PageRun Page7RemarkRuns[] = {
    {40, 440, RunFont::Body, BlackText, "Отсюда следует, что прямые, параллельные"},
    {20, 460, RunFont::Body, BlackText, "предметной плоскости и наклонённые к кар-"},
    {20, 480, RunFont::Body, BlackText, "тине под углом"},
    {0, 479, RunFont::SymbolOn, BlackText, " a = 45"},
    {0, 481, RunFont::Degree, BlackText, nullptr},
    {0, 480, RunFont::Body, BlackText, ", имеют точкой схода"},
    {20, 500, RunFont::Body, BlackText, "точку дальности на горизонте ("},
    {0, 500, RunFont::Face1, BlackText, "SP = PN"},
    {0, 500, RunFont::Body, BlackText, ")."},
};
const PageDescription Page7Remark = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page7RemarkRuns, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.4", Page7Remark);

const PageRun Page8Runs[] = {
    {378, 10, RunFont::Body, BlackText, "Если ось пучка проецирующих плоскостей  параллельна"},
    {350, 30, RunFont::Body, BlackText, "и картине, и предметной плоскости (т. е."},
    {0, 30, RunFont::Face1, BlackText, " m || k"},
    {0, 30, RunFont::Body, BlackText, "), то кар-"},
    {351, 50, RunFont::Body, BlackText, "тинный и предметный следы таких плоскостей парал-"},
    {350, 70, RunFont::Body, BlackText, "лельны основанию картины"},
    {0, 70, RunFont::Face1, BlackText, " k."},
};
const PageDescription Page8 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page8Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.4", Page8);

// A remark at the bottom left, left of the panel that follows.
const PageRun Page9Runs[] = {
    {38, 410, RunFont::Body, BlackText, "Заметим, что перспектива любой прямой, лежащей"},
    {20, 430, RunFont::Body, BlackText, "в такой плоскости, параллельна горизонту"},
    {0, 430, RunFont::Face1, BlackText, " h."},
    {38, 450, RunFont::Body, BlackText, "Если картинный след такой плоскости"},
    {20, 470, RunFont::Body, BlackText, "лежит ниже линии горизонта, то все прямые"},
    {20, 490, RunFont::Body, BlackText, "в ней нисходящие, если выше – восходящие."},
};
const PageDescription Page9 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page9Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.4", Page9);

}  // namespace

void Text15_4Page1() { PrintPage(Page1); }
void Text15_4Page2() { PrintPage(Page2); }
void Text15_4Page3() { PrintPage(Page3); }
void Text15_4Page4() { PrintPage(Page4); }
void Text15_4Page5() { PrintPage(Page5); }
void Text15_4Page6() { PrintPage(Page6); }
void Text15_4Page7(int withRemark) {
    if (!PrintPage(Page7)) return;
    if (withRemark == 1) PrintPage(Page7Remark);
}
void Text15_4Page8() { PrintPage(Page8); }
void Text15_4Page9() { PrintPage(Page9); }
