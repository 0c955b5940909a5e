// The six text pages of illustration 15.13: the circle's perspective as a
// section of the cone of visual rays, the method of the rotating plane, and
// the steps of the construction by the circumscribed square.
#include "chapters/ch15/ch15_10.h"

namespace {

const PageRun Page1Runs[] = {
    {465, 10, RunFont::Body, BlackText, "Перспектива окружности (или эллипса) есть"},
    {435, 30, RunFont::Body, BlackText, "сечение картинной плоскостью наклонного кру-"},
    {435, 50, RunFont::Body, BlackText, "гового конуса с вершиной в точке зрения."},
    {467, 70, RunFont::Body, BlackText, "В результате можем  получить  окружность"},
    {435, 90, RunFont::Body, BlackText, "или эллипс  (в  том  числе  усечённые),  а  также"},
    {436, 110, RunFont::Body, BlackText, "параболу  (конус касается предельной  плоскос-"},
    {437, 130, RunFont::Body, BlackText, "ти) или ветвь гиперболы  (конус  пересекается с "},
    {437, 150, RunFont::Body, BlackText, "предельной плоскостью)."},
    {463, 200, RunFont::Body, BlackText, "На рис. построена перспектива окружности,"},
    {431, 220, RunFont::Body, BlackText, "инцидентной предметной плоскости. Так как ок-"},
    {431, 240, RunFont::Body, BlackText, "ружность пересекает основание картины,  но  не"},
    {430, 260, RunFont::Body, BlackText, "касается предельной плоскости"},
    {0, 259, RunFont::SymbolOn, BlackText, " S"},
    {0, 260, RunFont::Body, BlackText, ", получаем усе-"},
    {430, 280, RunFont::Body, BlackText, "чённый  эллипс."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(15, 15, 0, 5)};
MORLIN_PAGE("15.13", Page1);

const PageRun Page2Runs[] = {
    {478, 320, RunFont::Body, BlackText, "Для построения  перспективной проекции"},
    {460, 340, RunFont::Body, BlackText, "на картинную плоскость использован  метод"},
    {460, 360, RunFont::Body, BlackText, "вращающейся плоскости. Секущие плоскос-"},
    {460, 380, RunFont::Body, BlackText, "ти  инцидентны  прямой"},
    {0, 380, RunFont::Face2, BlackText, " SS"},
    {0, 390, RunFont::Index, BlackText, "1"},
    {0, 380, RunFont::Body, BlackText, " и  пересекают"},
    {460, 400, RunFont::Body, BlackText, "основание картины внутри отрезка  1 - 2."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, 10, 0, 5)};
MORLIN_PAGE("15.13", Page2);

const PageRun Page3Runs[] = {
    {39, 10, RunFont::Body, BlackText, "Построим перспективу окружности,  лежащей в"},
    {15, 30, RunFont::Body, BlackText, "предметной плоскости.  Опишем вокруг окружнос-"},
    {15, 50, RunFont::Body, BlackText, "ти квадрат со сторонами,  перпендикулярными  ос-"},
    {15, 70, RunFont::Body, BlackText, "нованию картины и проведём  диагональ  квадрата,"},
    {15, 90, RunFont::Body, BlackText, "получив на основании картины реперные точки."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.13", Page3);

const PageRun Page4Runs[] = {
    {438, 10, RunFont::Body, BlackText, "Переходя в картинную плоскость, заметим, что"},
    {410, 30, RunFont::Body, BlackText, "направления,  перпендикулярные основанию карти-"},
    {410, 50, RunFont::Body, BlackText, "ны,  сходятся в главной точке"},
    {0, 49, RunFont::Face2, BlackText, " P"},
    {0, 50, RunFont::Body, BlackText, ",  а диагональ  опи-"},
    {410, 70, RunFont::Body, BlackText, "санного квадрата приходит в точку дальности"},
    {0, 69, RunFont::Face2, BlackText, " D."},
    {430, 90, RunFont::Body, BlackText, "Перспектива описанного квадрата имеет вид  не-"},
    {409, 110, RunFont::Body, BlackText, "симметричной  трапеции.  Определятся  точки  впи-"},
    {410, 130, RunFont::Body, BlackText, "санного эллипса  1',  2',  3',  4'."},
};
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(20, 10, 0, 5)};
MORLIN_PAGE("15.13", Page4);

const PageRun Page5Runs[] = {
    {440, 10, RunFont::Body, BlackText, "Проведём полуокружность на одной из сторон"},
    {410, 30, RunFont::Body, BlackText, "трапеции, параллельной основанию картины и опи-"},
    {410, 50, RunFont::Body, BlackText, "шем  вокруг неё  прямоугольник.  Соединим  центр"},
    {411, 70, RunFont::Body, BlackText, "полуокружности с вершиной прямоугольника и от-"},
    {410, 90, RunFont::Body, BlackText, "метим пересечение с полуокружностью.  Это опре-"},
    {410, 110, RunFont::Body, BlackText, "делит ещё четыре точки эллипса."},
};
const PageDescription Page5 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page5Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(20, 15, 0, 5)};
MORLIN_PAGE("15.13", Page5);

const PageRun Page6Runs[] = {
    {440, 10, RunFont::Body, BlackText, "Если полученных точек эллипса недостаточно,"},
    {412, 30, RunFont::Body, BlackText, "проведём через центр полуокружности произволь-"},
    {413, 50, RunFont::Body, BlackText, "ную прямую и отметим её пересечение  с горизон-"},
    {412, 70, RunFont::Body, BlackText, "тальной стороной прямоугольника.  Затем вернём-"},
    {412, 90, RunFont::Body, BlackText, "ся в картинную плоскость,  используя  линии связи"},
    {410, 110, RunFont::Body, BlackText, "как это показано  на рис. Так можно получить  лю-"},
    {410, 130, RunFont::Body, BlackText, "бое  требуемое число точек эллипса  -  перспектив-"},
    {410, 150, RunFont::Body, BlackText, "ной проекции горизонтальной окружности."},
};
const PageDescription Page6 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page6Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(20, 15, 0, 5)};
MORLIN_PAGE("15.13", Page6);

// The white rectangle over the top right text band, x from the page's
// shift in force.
void EraseTextBand() {
    WhiteRectPx(Trunc(400 * Sx() + TextShiftX), 0, Trunc(800 * Sx() + TextShiftX), Trunc(180 * Sy()));
}

}  // namespace

void Text15_13Page1() { PrintShiftedPage(Page1); }
void Text15_13Page2() { PrintShiftedPage(Page2); }
void Text15_13Page3() { PrintShiftedPage(Page3); }

void Text15_13Page4() {
    if (!PrintShiftedPage(Page4)) return;
    // The rule left of the text, moved as the page's letters are in the
    // smaller bands.
    const BandValues rule = {-20, -10, 0, 0};
    const double x = 398 * Sx() + TextShiftX + rule.Pixels();
    Select(ThinPen(4));
    DrawLine(x, 0, x, Sy(140));
}

// Erases page 4's text first, also while the text is hidden, with the
// shift the last printed page left.
void Text15_13Page5() {
    EraseTextBand();
    PrintShiftedPage(Page5);
}

void Text15_13Page6() {
    if (TextHidden) return;
    TextShiftX = Trunc(Page6.flowShift.Pixels());
    EraseTextBand();
    PrintShiftedPage(Page6);
}
