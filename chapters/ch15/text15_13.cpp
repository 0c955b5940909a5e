// The six text pages of illustration 15.13: the circle's perspective as a
// section of the cone of visual rays, the method of the rotating plane, and
// the steps of the construction by the circumscribed square.
#include "chapters/ch15/ch15_10.h"

namespace {

const PageFragment Page1Fragments[] = {
    {465, 10, 'T', "Перспектива окружности (или эллипса) есть"},
    {435, 30, 'T', "сечение картинной плоскостью наклонного кру-"},
    {435, 50, 'T', "гового конуса с вершиной в точке зрения."},
    {467, 70, 'T', "В результате можем  получить  окружность"},
    {435, 90, 'T', "или эллипс  (в  том  числе  усечённые),  а  также"},
    {436, 110, 'T', "параболу  (конус касается предельной  плоскос-"},
    {437, 130, 'T', "ти) или ветвь гиперболы  (конус  пересекается с "},
    {437, 150, 'T', "предельной плоскостью)."},
    {463, 200, 'T', "На рис. построена перспектива окружности,"},
    {431, 220, 'T', "инцидентной предметной плоскости. Так как ок-"},
    {431, 240, 'T', "ружность пересекает основание картины,  но  не"},
    {430, 260, 'T', "касается предельной плоскости"},
    {662, 259, 'G', "S", 11, 'b'},
    {672, 260, 'T', ", получаем усе-", 12, 'a', 0.5},
    {430, 280, 'T', "чённый  эллипс."},
};
const FragmentPage Page1 = {19, 19, 20, 19, {15, 15, 0, 5}, BlackText, Page1Fragments};

const PageFragment Page2Fragments[] = {
    {478, 320, 'T', "Для построения  перспективной проекции"},
    {460, 340, 'T', "на картинную плоскость использован  метод"},
    {460, 360, 'T', "вращающейся плоскости. Секущие плоскос-"},
    {460, 380, 'T', "ти  инцидентны  прямой"},
    {645, 380, 'J', "SS", 3, 'b'},
    {665, 390, 's', "1", 4, 'a', 0.5},
    {680, 380, 'T', "и  пересекают", 5, 'b'},
    {460, 400, 'T', "основание картины внутри отрезка  1 - 2."},
};
const FragmentPage Page2 = {19, 19, 20, 19, {10, 10, 0, 5}, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {39, 10, 'T', "Построим перспективу окружности,  лежащей в"},
    {15, 30, 'T', "предметной плоскости.  Опишем вокруг окружнос-"},
    {15, 50, 'T', "ти квадрат со сторонами,  перпендикулярными  ос-"},
    {15, 70, 'T', "нованию картины и проведём  диагональ  квадрата,"},
    {15, 90, 'T', "получив на основании картины реперные точки."},
};
const FragmentPage Page3 = {19, 19, 20, 19, {0, 5, 0, 5}, BlackText, Page3Fragments};

const PageFragment Page4Fragments[] = {
    {438, 10, 'T', "Переходя в картинную плоскость, заметим, что"},
    {410, 30, 'T', "направления,  перпендикулярные основанию карти-"},
    {410, 50, 'T', "ны,  сходятся в главной точке"},
    {633, 49, 'J', "P", 2, 'b'},
    {644, 50, 'T', ",  а диагональ  опи-", 3, 'a', 0.5},
    {410, 70, 'T', "санного квадрата приходит в точку дальности"},
    {751, 69, 'J', "D.", 5, 'b'},
    {430, 90, 'T', "Перспектива описанного квадрата имеет вид  не-"},
    {409, 110, 'T', "симметричной  трапеции.  Определятся  точки  впи-"},
    {410, 130, 'T', "санного эллипса  1',  2',  3',  4'."},
};
const FragmentPage Page4 = {19, 19, 20, 19, {20, 10, 0, 5}, BlackText, Page4Fragments};

const PageFragment Page5Fragments[] = {
    {440, 10, 'T', "Проведём полуокружность на одной из сторон"},
    {410, 30, 'T', "трапеции, параллельной основанию картины и опи-"},
    {410, 50, 'T', "шем  вокруг неё  прямоугольник.  Соединим  центр"},
    {411, 70, 'T', "полуокружности с вершиной прямоугольника и от-"},
    {410, 90, 'T', "метим пересечение с полуокружностью.  Это опре-"},
    {410, 110, 'T', "делит ещё четыре точки эллипса."},
};
const FragmentPage Page5 = {19, 19, 20, 19, {20, 15, 0, 5}, BlackText, Page5Fragments};

const PageFragment Page6Fragments[] = {
    {440, 10, 'T', "Если полученных точек эллипса недостаточно,"},
    {412, 30, 'T', "проведём через центр полуокружности произволь-"},
    {413, 50, 'T', "ную прямую и отметим её пересечение  с горизон-"},
    {412, 70, 'T', "тальной стороной прямоугольника.  Затем вернём-"},
    {412, 90, 'T', "ся в картинную плоскость,  используя  линии связи"},
    {410, 110, 'T', "как это показано  на рис. Так можно получить  лю-"},
    {410, 130, 'T', "бое  требуемое число точек эллипса  -  перспектив-"},
    {410, 150, 'T', "ной проекции горизонтальной окружности."},
};
const FragmentPage Page6 = {19, 19, 20, 19, {20, 15, 0, 5}, BlackText, Page6Fragments};

// The white rectangle over the top right text band, x from the page's
// shift in force.
void EraseTextBand() {
    WhiteRectPx(Trunc(400 * Sx() + TextShiftX), 0, Trunc(800 * Sx() + TextShiftX), Trunc(180 * Sy()));
}

}  // namespace

void Text15_13Page1() { PrintFragmentPage(Page1); }
void Text15_13Page2() { PrintFragmentPage(Page2); }
void Text15_13Page3() { PrintFragmentPage(Page3); }

void Text15_13Page4() {
    if (!PrintFragmentPage(Page4)) return;
    // The rule left of the text, moved as the page's letters are in the
    // smaller bands.
    const BandValues rule = {-20, -10, 0, 0};
    const double x = 398 * Sx() + TextShiftX + rule.Pixels();
    SelectSlot(185);
    DrawLine(x, 0, x, Sy(140));
}

// Erases page 4's text first, also while the text is hidden, with the
// shift the last printed page left.
void Text15_13Page5() {
    EraseTextBand();
    PrintFragmentPage(Page5);
}

void Text15_13Page6() {
    if (TextHidden) return;
    TextShiftX = Trunc(Page6.shift.Pixels());
    EraseTextBand();
    PrintFragmentPage(Page6);
}
