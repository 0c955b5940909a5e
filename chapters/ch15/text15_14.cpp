// The four text pages of illustration 15.14: the grid's vanishing points,
// figures on grid nodes and the refined grid, single points carried by
// their reference points, and the curve's characteristic points.
#include "chapters/ch15/ch15_10.h"

namespace {

// A vertical rule in ThinPen 4 (left selected) at design x, moved with the
// page, from the top down to design y.
void Rule(double x, const BandValues& correction, double y) {
    const double at = x * Sx() + TextShiftX + correction.Pixels();
    Select(ThinPen(4));
    DrawLine(at, 0, at, Sy(y));
}

const PageRun Page1Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Рассмотрим произвольную кривую в предметной"},
    {15, 30, RunFont::Body, BlackText, "плоскости и построим её перспективу."},
    {30, 50, RunFont::Body, BlackText, "Для этого покроем кривую сеткой из квадратных"},
    {15, 70, RunFont::Body, BlackText, "ячеек.  На картинной плоскости перпендикулярные"},
    {15, 90, RunFont::Body, BlackText, "основанию картины линии  сетки  сходятся  в  глав-"},
    {15, 110, RunFont::Body, BlackText, "ной  точке"},
    {0, 109, RunFont::Face2, BlackText, " P"},
    {0, 110, RunFont::Body, BlackText, " на  линии  горизонта.  Диагональные"},
    {15, 130, RunFont::Body, BlackText, "линии сетки наклонены к основанию  картины  под"},
    {15, 150, RunFont::Body, BlackText, "углом 45"},
    {0, 151, RunFont::Degree, BlackText, nullptr},
    {0, 150, RunFont::Body, BlackText, ", и поэтому на картинной плоскости схо-"},
    {15, 170, RunFont::Body, BlackText, "дятся в точке дальности (их две)."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 5, 0, 10)};
MORLIN_PAGE("15.14", Page1);

const PageRun Page2Runs[] = {
    {425, 10, RunFont::Body, BlackText, "Если вершины фигуры расположены в узлах сет-"},
    {410, 30, RunFont::Body, BlackText, "ки,  построение перспективы элементарно."},
    {426, 50, RunFont::Body, BlackText, "Если требуется  увеличить  точность  сетки,  это"},
    {410, 70, RunFont::Body, BlackText, "также просто сделать,  используя диагонали ячеек."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(15, 15, 0, 10)};
MORLIN_PAGE("15.14", Page2);

const PageRun Page3Runs[] = {
    {429, 10, RunFont::Body, BlackText, "Если точка находится на  горизонтальной  линии"},
    {409, 30, RunFont::Body, BlackText, "сетки или  на диагонали,  получаем  в  плане  репер-"},
    {409, 50, RunFont::Body, BlackText, "ную точку на  основании картины,  после  чего  вос-"},
    {410, 70, RunFont::Body, BlackText, "производим перспективу,  учитывая точку схода"},
    {0, 70, RunFont::Face2, BlackText, " P."},
    {429, 100, RunFont::Body, BlackText, "Если точка лежит на  вертикальной линии  сетки,"},
    {409, 120, RunFont::Body, BlackText, "проводим через неё  прямую,  параллельную  диаго-"},
    {410, 140, RunFont::Body, BlackText, "нали,  получая реперную точку на основании карти-"},
    {410, 160, RunFont::Body, BlackText, "ны.  При построении на картинной плоскости  в  ка-"},
    {410, 180, RunFont::Body, BlackText, "честве точки схода используем точку дальности."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(15, 15, 0, 10)};
MORLIN_PAGE("15.14", Page3);

const PageRun Page4Runs[] = {
    {431, 10, RunFont::Body, BlackText, "Отметим на кривой  характерные  точки.  Затем"},
    {409, 30, RunFont::Body, BlackText, "воспроизведём  их  в  перспективе.  Если  точность"},
    {409, 50, RunFont::Body, BlackText, "недостаточна, количество точек можно увеличить."},
};
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, 15, 0, 10)};
MORLIN_PAGE("15.14", Page4);

}  // namespace

// The degree ring after "45" leaves ThinPen 0 and the white brush selected,
// which the next step draws on with.
void Text15_14Page1() { PrintShiftedPage(Page1); }

void Text15_14Page2() {
    if (!PrintShiftedPage(Page2)) return;
    Rule(398, {-10, -10, 0, 0}, 160);
}

// Takes page 2's lines back first (not its rule).
void Text15_14Page3() {
    if (TextHidden) return;
    TextShiftX = Trunc(Page3.flowShift.Pixels());
    WhiteRectPx(Trunc(405 * Sx() + TextShiftX), 0, Trunc(800 * Sx()), Trunc(100 * Sy()));
    PrintShiftedPage(Page3);
}

void Text15_14Page4() {
    if (!PrintShiftedPage(Page4)) return;
    Rule(398, {0, -10, 0, 0}, 140);
}
