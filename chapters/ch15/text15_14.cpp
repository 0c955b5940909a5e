// The four text pages of illustration 15.14: the grid's vanishing points,
// figures on grid nodes and the refined grid, single points carried by
// their reference points, and the curve's characteristic points.
#include "chapters/ch15/ch15_10.h"

namespace {

// A vertical rule in ThinPen(DarkBlue) (left selected) at design x, moved with the
// page, from the top down to design y.
void ShiftedRule(double x, const Banded& correction, double y) {
    Select(ThinPen(DarkBlue));
    ShiftedPageRule(x, correction, y);
}

// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Рассмотрим произвольную кривую в предметной"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "плоскости и построим её перспективу."}}},
    {30, 50, BlackText, {{RunFont::Body, 0, "Для этого покроем кривую сеткой из квадратных"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "ячеек.  На картинной плоскости перпендикулярные"}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "основанию картины линии  сетки  сходятся  в  глав-"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "ной  точке"}, WithinBlanks(RunFont::NameItalic, " P", -1),
                          WithinBlanks(RunFont::Body, " на  линии  горизонта.  Диагональные")}},
    {15, 130, BlackText, {{RunFont::Body, 0, "линии сетки наклонены к основанию  картины  под"}}},
    {15, 150, BlackText, {{RunFont::Body, 0, "углом 45"}, RingAfterInk(RingFill::White, 1, 5),
                          {RunFont::Body, 1, ", и поэтому на картинной плоскости схо-"}}},
    {15, 170, BlackText, {{RunFont::Body, 0, "дятся в точке дальности (их две)."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(5, 5, 0, 10), Page1Runs);
MORLIN_PAGE("15.14", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {425, 10, BlackText, {{RunFont::Body, 0, "Если вершины фигуры расположены в узлах сет-"}}},
    {410, 30, BlackText, {{RunFont::Body, 0, "ки,  построение перспективы элементарно."}}},
    {426, 50, BlackText, {{RunFont::Body, 0, "Если требуется  увеличить  точность  сетки,  это"}}},
    {410, 70, BlackText, {{RunFont::Body, 0, "также просто сделать,  используя диагонали ячеек."}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(15, 15, 0, 10), Page2Runs);
MORLIN_PAGE("15.14", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {429, 10, BlackText, {{RunFont::Body, 0, "Если точка находится на  горизонтальной  линии"}}},
    {409, 30, BlackText, {{RunFont::Body, 0, "сетки или  на диагонали,  получаем  в  плане  репер-"}}},
    {409, 50, BlackText, {{RunFont::Body, 0, "ную точку на  основании картины,  после  чего  вос-"}}},
    {410, 70, BlackText, {{RunFont::Body, 0, "производим перспективу,  учитывая точку схода"},
                          WithinBlanks(RunFont::NameItalic, " P.")}},
    {429, 100, BlackText, {{RunFont::Body, 0, "Если точка лежит на  вертикальной линии  сетки,"}}},
    {409, 120, BlackText, {{RunFont::Body, 0, "проводим через неё  прямую,  параллельную  диаго-"}}},
    {410, 140, BlackText, {{RunFont::Body, 0, "нали,  получая реперную точку на основании карти-"}}},
    {410, 160, BlackText, {{RunFont::Body, 0, "ны.  При построении на картинной плоскости  в  ка-"}}},
    {410, 180, BlackText, {{RunFont::Body, 0, "честве точки схода используем точку дальности."}}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(15, 15, 0, 10), Page3Runs);
MORLIN_PAGE("15.14", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {431, 10, BlackText, {{RunFont::Body, 0, "Отметим на кривой  характерные  точки.  Затем"}}},
    {409, 30, BlackText, {{RunFont::Body, 0, "воспроизведём  их  в  перспективе.  Если  точность"}}},
    {409, 50, BlackText, {{RunFont::Body, 0, "недостаточна, количество точек можно увеличить."}}},
};
// clang-format on
const PageDescription Page4 = LaterPage15(LaterShift15(10, 15, 0, 10), Page4Runs);
MORLIN_PAGE("15.14", Page4);

}  // namespace

// The degree ring after "45" leaves ThinPen(Black) and the white brush selected,
// which the next step draws on with.
void Text15_14Page1() { PrintShiftedPage(Page1); }

void Text15_14Page2() {
    if (!PrintShiftedPage(Page2)) return;
    ShiftedRule(398, Shift12(-10, -10, 0, 0), 160);
}

// Takes page 2's lines back first (not its rule).
void Text15_14Page3() {
    if (TextHidden) return;
    ShiftTextPagesAcross(Page3.shift);
    ClearShiftedPage(405, 800, 100);
    PrintShiftedPage(Page3);
}

void Text15_14Page4() {
    if (!PrintShiftedPage(Page4)) return;
    ShiftedRule(398, Shift12(0, -10, 0, 0), 140);
}
