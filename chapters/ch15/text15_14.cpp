// The four text pages of illustration 15.14: the grid's vanishing points,
// figures on grid nodes and the refined grid, single points carried by
// their reference points, and the curve's characteristic points.
#include "chapters/ch15/ch15_10.h"

#include <cstring>

namespace {

// A vertical rule in ThinPen 4 (left selected) at design x, moved with the
// page, from the top down to design y.
void Rule(double x, const BandValues& correction, double y) {
    const double at = x * Sx() + TextShiftX + correction.Pixels();
    SelectSlot(185);
    DrawLine(at, 0, at, Sy(y));
}

const char* const Angle45 = "углом 45";
const PageFragment Page1Fragments[] = {
    {30, 10, 'T', "Рассмотрим произвольную кривую в предметной"},
    {15, 30, 'T', "плоскости и построим её перспективу."},
    {30, 50, 'T', "Для этого покроем кривую сеткой из квадратных"},
    {15, 70, 'T', "ячеек.  На картинной плоскости перпендикулярные"},
    {15, 90, 'T', "основанию картины линии  сетки  сходятся  в  глав-"},
    {15, 110, 'T', "ной  точке"},
    {103, 109, 'J', "P", 5, 'b'},
    {120, 110, 'T', "на  линии  горизонта.  Диагональные", 6, 'b'},
    {15, 130, 'T', "линии сетки наклонены к основанию  картины  под"},
    {15, 150, 'T', Angle45},
    {90, 150, 'T', ", и поэтому на картинной плоскости схо-", 9, 'a', 9},
    {15, 170, 'T', "дятся в точке дальности (их две)."},
};
const FragmentPage Page1 = {19, 19, 20, 19, {5, 5, 0, 10}, BlackText, Page1Fragments};

const PageFragment Page2Fragments[] = {
    {425, 10, 'T', "Если вершины фигуры расположены в узлах сет-"},
    {410, 30, 'T', "ки,  построение перспективы элементарно."},
    {426, 50, 'T', "Если требуется  увеличить  точность  сетки,  это"},
    {410, 70, 'T', "также просто сделать,  используя диагонали ячеек."},
};
const FragmentPage Page2 = {19, 19, 20, 19, {15, 15, 0, 10}, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {429, 10, 'T', "Если точка находится на  горизонтальной  линии"},
    {409, 30, 'T', "сетки или  на диагонали,  получаем  в  плане  репер-"},
    {409, 50, 'T', "ную точку на  основании картины,  после  чего  вос-"},
    {410, 70, 'T', "производим перспективу,  учитывая точку схода"},
    {770, 70, 'J', "P.", 3, 'b'},
    {429, 100, 'T', "Если точка лежит на  вертикальной линии  сетки,"},
    {409, 120, 'T', "проводим через неё  прямую,  параллельную  диаго-"},
    {410, 140, 'T', "нали,  получая реперную точку на основании карти-"},
    {410, 160, 'T', "ны.  При построении на картинной плоскости  в  ка-"},
    {410, 180, 'T', "честве точки схода используем точку дальности."},
};
const FragmentPage Page3 = {19, 19, 20, 19, {15, 15, 0, 10}, BlackText, Page3Fragments};

const PageFragment Page4Fragments[] = {
    {431, 10, 'T', "Отметим на кривой  характерные  точки.  Затем"},
    {409, 30, 'T', "воспроизведём  их  в  перспективе.  Если  точность"},
    {409, 50, 'T', "недостаточна, количество точек можно увеличить."},
};
const FragmentPage Page4 = {19, 19, 20, 19, {10, 15, 0, 10}, BlackText, Page4Fragments};

}  // namespace

// The degree ring after "45" leaves ThinPen 0 and the white brush selected,
// which the next step draws on with.
void Text15_14Page1() {
    double placed[12];
    if (!PrintFragmentPage(Page1, placed)) return;
    const double r = Sy(3);
    const double right = TextInk(FragmentBodyFont(Page1), placed[9], Angle45).right;
    SelectSlot(181);
    SelectSlot(85);
    DrawCircle(right + Sx(1.5) + r, Sy(155), r);
}

void Text15_14Page2() {
    if (!PrintFragmentPage(Page2)) return;
    Rule(398, {-10, -10, 0, 0}, 160);
}

// Takes page 2's lines back first (not its rule).
void Text15_14Page3() {
    if (TextHidden) return;
    TextShiftX = Trunc(Page3.shift.Pixels());
    WhiteRectPx(Trunc(405 * Sx() + TextShiftX), 0, Trunc(800 * Sx()), Trunc(100 * Sy()));
    PrintFragmentPage(Page3);
}

void Text15_14Page4() {
    if (!PrintFragmentPage(Page4)) return;
    Rule(398, {0, -10, 0, 0}, 140);
}
