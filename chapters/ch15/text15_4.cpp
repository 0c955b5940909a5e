// The nine text pages of illustration 15.4, projecting planes.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr Banded Shift = Bands12(InPixels(10), TimesScaleX(5), InPixels(0), TimesScaleX(-5)).Truncated();

// clang-format off
const RunLine Page1Runs[] = {
    {335, 10, BlackText, {{RunFont::Body, "Прямые, проходящая через центр проецирования, называются"}}},
    {298, 30, BlackText, {{RunFont::Body, "проецирующими. Они бывают горизонтальными (параллель-"}}},
    {298, 50, BlackText, {{RunFont::Body, "ными предметной плоскости), параллельными картинной"}}},
    {299, 70, BlackText, {{RunFont::Body, "плоскости (в том числе вертикальными) и общего положе-"}}},
    {298, 90, BlackText, {{RunFont::Body, "ния – не параллельными ни"}, {RunFont::SymbolOn, " P", LineColour, -1},
                          {RunFont::Index, "1", LineColour, 9}, {RunFont::Body, ", ни"},
                          {RunFont::SymbolOn, " P", LineColour, -1}, {RunFont::Index, "0"}, {RunFont::Body, "."}}},
    {335, 110, BlackText, {{RunFont::Body, "Положение проецирующих плоскостей в пространстве"}}},
    {298, 130, BlackText, {{RunFont::Body, "определяется инцидентными им проецирующими прямыми."}}},
};
// clang-format on
const PageDescription Page1 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page1Runs,
    .flowFonts = Fonts15(19, 21),
    .flowShift = Bands12(InPixels(20), TimesScaleX(15), InPixels(0), TimesScaleX(5)).Truncated()};
MORLIN_PAGE("15.4", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {516, 160, BlackText, {{RunFont::Body, "Рассмотрим проецирующую прямую"}}},
    {505, 180, BlackText, {{RunFont::Body, "общего положения"}, {RunFont::Face1, " NM."}}},
    {505, 200, BlackText, {{RunFont::Body, "Проведём через неё две произволь-"}}},
    {505, 220, BlackText, {{RunFont::Body, "ные плоскости."}}},
    {519, 240, BlackText, {{RunFont::Body, "Их горизонтальные следы"}}},
    {505, 260, BlackText, {{RunFont::Body, "пройдут через точку"}, {RunFont::Face1, " M."}, {RunFont::Body, " Отме-"}}},
    {505, 280, BlackText, {{RunFont::Body, "тим точки их пересечения с основа-"}}},
    {505, 300, BlackText, {{RunFont::Body, "нием"}, {RunFont::Face1, " k."}, {RunFont::Body, " Точки"},
                           {RunFont::Face1, " N, A, B"}, {RunFont::Body, " опреде-"}}},
    {505, 320, BlackText, {{RunFont::Body, "ляют картинные следы плоскостей."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.4", Page2);

const RunLine Page3Runs[] = {
    {518, 350, BlackText, {{RunFont::Body, "Возьмём произвольную точку  пред-"}}},
    {494, 370, BlackText, {{RunFont::Body, "метного следа проецирующей плос-"}}},
    {494, 390, BlackText, {{RunFont::Body, "кости. Проецирующий луч через неё"}}},
    {494, 410, BlackText, {{RunFont::Body, "показывает, что вторичная проекция"}}},
    {494, 430, BlackText, {{RunFont::Body, "точки лежит на картинном следе."}}},
    {519, 450, BlackText, {{RunFont::Body, "Следовательно, перспективой пред-"}}},
    {494, 470, BlackText, {{RunFont::Body, "метного следа проецирующей плос-"}}},
    {494, 490, BlackText, {{RunFont::Body, "кости является её картинный след."}}},
};
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.4", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {432, 10, BlackText, {{RunFont::Body, "Когда ось пучка проецирующих плоскостей пер-"}}},
    {405, 30, BlackText, {{RunFont::Body, "пендикулярна предметной плоскости ("}, {RunFont::Face1, "SS"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::SymbolOn, " ^ P"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, "),"}}},
    {405, 50, BlackText, {{RunFont::Body, "пучок состоит из вертикальных плоскостей."}}},
    {433, 70, BlackText, {{RunFont::Body, "Их предметные следы пересекаются в точке"}, {RunFont::Face1, " S"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, ","}}},
    {405, 90, BlackText, {{RunFont::Body, "а картинные следы перпендикулярны основанию"}, {RunFont::Face1, " k"}}},
    {405, 110, BlackText, {{RunFont::Body, "картины."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.4", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {402, 10, BlackText, {{RunFont::Body, "Когда ось пучка проецирующих плоскостей"}, {RunFont::Face1, " SM"},
                          {RunFont::Body, " па-"}}},
    {372, 30, BlackText, {{RunFont::Body, "раллельна картинной плоскости, но наклонена"}}},
    {372, 50, BlackText, {{RunFont::Body, "к предметной плоскости под углом"},
                          {RunFont::SymbolOn, " a", LineColour, -1}, {RunFont::Body, ", картинные"}}},
    {373, 70, BlackText, {{RunFont::Body, "следы плоскостей параллельны между собой"}}},
    {372, 90, BlackText, {{RunFont::Body, "и наклонены к основанию картины под углом"},
                          {RunFont::SymbolOn, " a.", LineColour, -1}}},
    {401, 110, BlackText, {{RunFont::Body, "Построение следов начинаем с отметки опорных"}}},
    {372, 130, BlackText, {{RunFont::Body, "точек на прямой"}, {RunFont::Face1, " k"}, {RunFont::Body, ". Угол"},
                           {RunFont::SymbolOn, " a", LineColour, -1}, {RunFont::Body, " удобно брать 45"},
                           {RunFont::Degree, nullptr, LineColour, 1}, {RunFont::Body, " или 60"},
                           {RunFont::Degree, nullptr, LineColour, 1}, {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.4", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {415, 10, BlackText, {{RunFont::Body, "Если ось пучка проецирующих плоскостей перпен-"}}},
    {385, 30, BlackText, {{RunFont::Body, "дикулярна картинной плоскости (прямая"}, {RunFont::Face1, " SP"},
                          {RunFont::Body, "), картин-"}}},
    {385, 50, BlackText, {{RunFont::Body, "ные следы определяются главной точкой"}, {RunFont::Face1, " P"},
                          {RunFont::Body, " картины"}}},
    {385, 70, BlackText, {{RunFont::Body, "и опорными точками на основании картины"}, {RunFont::Face1, " k."}}},
    {416, 90, BlackText, {{RunFont::Body, "Предметные следы плоскостей перпенди-"}}},
    {385, 110, BlackText, {{RunFont::Body, "кулярны основанию картины."}}},
};
// clang-format on
const PageDescription Page6 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.4", Page6);

// clang-format off
const RunLine Page7Runs[] = {
    {439, 10, BlackText, {{RunFont::Body, "Когда ось пучка проецирующих плоскостей"}, {RunFont::Face1, " SN"}}},
    {410, 30, BlackText, {{RunFont::Body, "параллельна предметной плоскости, но накло-"}}},
    {410, 50, BlackText, {{RunFont::Body, "нена к картине под углом"}, {RunFont::SymbolOn, " a", LineColour, -1},
                          {RunFont::Body, ", картинные следы"}}},
    {410, 70, BlackText, {{RunFont::Body, "проецирующих плоскостей сходятся в точке"}, {RunFont::Face1, " N"}}},
    {409, 90, BlackText, {{RunFont::Body, "на линии горизонта, а предметные следы на-"}}},
    {410, 110, BlackText, {{RunFont::Body, "клонены к основанию картины под углом"},
                           {RunFont::SymbolOn, " a.", LineColour, -1}}},
};
// clang-format on
const PageDescription Page7 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page7Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.4", Page7);

// The closing remark, at the bottom left, left of the panel that follows.
// clang-format off
const RunLine Page7RemarkRuns[] = {
    {40, 440, BlackText, {{RunFont::Body, "Отсюда следует, что прямые, параллельные"}}},
    {20, 460, BlackText, {{RunFont::Body, "предметной плоскости и наклонённые к кар-"}}},
    {20, 480, BlackText, {{RunFont::Body, "тине под углом"}, {RunFont::SymbolOn, " a = 45", LineColour, -1},
                          {RunFont::Degree, nullptr, LineColour, 1}, {RunFont::Body, ", имеют точкой схода"}}},
    {20, 500, BlackText, {{RunFont::Body, "точку дальности на горизонте ("}, {RunFont::Face1, "SP = PN"},
                          {RunFont::Body, ")."}}},
};
// clang-format on
const PageDescription Page7Remark = {.height = Stepped12Height(19, 19, 20, 19),
                                     .colour = BlackText,
                                     .lines = {},
                                     .flow = Page7RemarkRuns,
                                     .flowFonts = Fonts15(19, 20),
                                     .flowShift = Shift};
MORLIN_PAGE("15.4", Page7Remark);

// clang-format off
const RunLine Page8Runs[] = {
    {378, 10, BlackText, {{RunFont::Body, "Если ось пучка проецирующих плоскостей  параллельна"}}},
    {350, 30, BlackText, {{RunFont::Body, "и картине, и предметной плоскости (т. е."}, {RunFont::Face1, " m || k"},
                          {RunFont::Body, "), то кар-"}}},
    {351, 50, BlackText, {{RunFont::Body, "тинный и предметный следы таких плоскостей парал-"}}},
    {350, 70, BlackText, {{RunFont::Body, "лельны основанию картины"}, {RunFont::Face1, " k."}}},
};
// clang-format on
const PageDescription Page8 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page8Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.4", Page8);

// A remark at the bottom left, left of the panel that follows.
const RunLine Page9Runs[] = {
    {38, 410, BlackText, {{RunFont::Body, "Заметим, что перспектива любой прямой, лежащей"}}},
    {20, 430, BlackText, {{RunFont::Body, "в такой плоскости, параллельна горизонту"}, {RunFont::Face1, " h."}}},
    {38, 450, BlackText, {{RunFont::Body, "Если картинный след такой плоскости"}}},
    {20, 470, BlackText, {{RunFont::Body, "лежит ниже линии горизонта, то все прямые"}}},
    {20, 490, BlackText, {{RunFont::Body, "в ней нисходящие, если выше – восходящие."}}},
};
const PageDescription Page9 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page9Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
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
