// The four text pages of illustration 15.14: the grid's vanishing points,
// figures on grid nodes and the refined grid, single points carried by
// their reference points, and the curve's characteristic points.
#include "chapters/ch15/ch15_10.h"

namespace {

// A vertical rule in ThinPen(DarkBlue) (left selected) at design x, moved with the
// page, from the top down to design y.
void ShiftedRule(double x, const Banded& correction, double y) {
    Select(ThinPen(DarkBlue));
    ShiftedPageRule(x, TextShiftX + correction.Pixels(), y);
}

// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Рассмотрим произвольную кривую в предметной"}}},
    {15, 30, BlackText, {{RunFont::Body, "плоскости и построим её перспективу."}}},
    {30, 50, BlackText, {{RunFont::Body, "Для этого покроем кривую сеткой из квадратных"}}},
    {15, 70, BlackText, {{RunFont::Body, "ячеек.  На картинной плоскости перпендикулярные"}}},
    {15, 90, BlackText, {{RunFont::Body, "основанию картины линии  сетки  сходятся  в  глав-"}}},
    {15, 110, BlackText, {{RunFont::Body, "ной  точке"}, {RunFont::Face2, " P", LineColour, -1},
                          {RunFont::Body, " на  линии  горизонта.  Диагональные"}}},
    {15, 130, BlackText, {{RunFont::Body, "линии сетки наклонены к основанию  картины  под"}}},
    {15, 150, BlackText, {{RunFont::Body, "углом 45"}, {RunFont::Degree, nullptr, LineColour, 1},
                          {RunFont::Body, ", и поэтому на картинной плоскости схо-"}}},
    {15, 170, BlackText, {{RunFont::Body, "дятся в точке дальности (их две)."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 5, 0, 10)};
MORLIN_PAGE("15.14", Page1);

const RunLine Page2Runs[] = {
    {425, 10, BlackText, {{RunFont::Body, "Если вершины фигуры расположены в узлах сет-"}}},
    {410, 30, BlackText, {{RunFont::Body, "ки,  построение перспективы элементарно."}}},
    {426, 50, BlackText, {{RunFont::Body, "Если требуется  увеличить  точность  сетки,  это"}}},
    {410, 70, BlackText, {{RunFont::Body, "также просто сделать,  используя диагонали ячеек."}}},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(15, 15, 0, 10)};
MORLIN_PAGE("15.14", Page2);

const RunLine Page3Runs[] = {
    {429, 10, BlackText, {{RunFont::Body, "Если точка находится на  горизонтальной  линии"}}},
    {409, 30, BlackText, {{RunFont::Body, "сетки или  на диагонали,  получаем  в  плане  репер-"}}},
    {409, 50, BlackText, {{RunFont::Body, "ную точку на  основании картины,  после  чего  вос-"}}},
    {410, 70, BlackText, {{RunFont::Body, "производим перспективу,  учитывая точку схода"}, {RunFont::Face2, " P."}}},
    {429, 100, BlackText, {{RunFont::Body, "Если точка лежит на  вертикальной линии  сетки,"}}},
    {409, 120, BlackText, {{RunFont::Body, "проводим через неё  прямую,  параллельную  диаго-"}}},
    {410, 140, BlackText, {{RunFont::Body, "нали,  получая реперную точку на основании карти-"}}},
    {410, 160, BlackText, {{RunFont::Body, "ны.  При построении на картинной плоскости  в  ка-"}}},
    {410, 180, BlackText, {{RunFont::Body, "честве точки схода используем точку дальности."}}},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(15, 15, 0, 10)};
MORLIN_PAGE("15.14", Page3);

const RunLine Page4Runs[] = {
    {431, 10, BlackText, {{RunFont::Body, "Отметим на кривой  характерные  точки.  Затем"}}},
    {409, 30, BlackText, {{RunFont::Body, "воспроизведём  их  в  перспективе.  Если  точность"}}},
    {409, 50, BlackText, {{RunFont::Body, "недостаточна, количество точек можно увеличить."}}},
};
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, 15, 0, 10)};
MORLIN_PAGE("15.14", Page4);

}  // namespace

// The degree ring after "45" leaves ThinPen(Black) and the white brush selected,
// which the next step draws on with.
void Text15_14Page1() { PrintShiftedPage(Page1); }

void Text15_14Page2() {
    if (!PrintShiftedPage(Page2)) return;
    ShiftedRule(398, ShiftBy12(-10, -10, 0, 0), 160);
}

// Takes page 2's lines back first (not its rule).
void Text15_14Page3() {
    if (TextHidden) return;
    TextShiftX = Trunc(Page3.flowShift.Pixels());
    ClearShiftedPage(405, TextShiftX, 800, 100);
    PrintShiftedPage(Page3);
}

void Text15_14Page4() {
    if (!PrintShiftedPage(Page4)) return;
    ShiftedRule(398, ShiftBy12(0, -10, 0, 0), 140);
}
