// The six text pages of illustration 15.13: the circle's perspective as a
// section of the cone of visual rays, the method of the rotating plane, and
// the steps of the construction by the circumscribed square.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const RunLine Page1Runs[] = {
    {465, 10, BlackText, {{RunFont::Body, "Перспектива окружности (или эллипса) есть"}}},
    {435, 30, BlackText, {{RunFont::Body, "сечение картинной плоскостью наклонного кру-"}}},
    {435, 50, BlackText, {{RunFont::Body, "гового конуса с вершиной в точке зрения."}}},
    {467, 70, BlackText, {{RunFont::Body, "В результате можем  получить  окружность"}}},
    {435, 90, BlackText, {{RunFont::Body, "или эллипс  (в  том  числе  усечённые),  а  также"}}},
    {436, 110, BlackText, {{RunFont::Body, "параболу  (конус касается предельной  плоскос-"}}},
    {437, 130, BlackText, {{RunFont::Body, "ти) или ветвь гиперболы  (конус  пересекается с "}}},
    {437, 150, BlackText, {{RunFont::Body, "предельной плоскостью)."}}},
    {463, 200, BlackText, {{RunFont::Body, "На рис. построена перспектива окружности,"}}},
    {431, 220, BlackText, {{RunFont::Body, "инцидентной предметной плоскости. Так как ок-"}}},
    {431, 240, BlackText, {{RunFont::Body, "ружность пересекает основание картины,  но  не"}}},
    {430, 260, BlackText, {{RunFont::Body, "касается предельной плоскости"}, {RunFont::SymbolOn, " S", LineColour, -1},
                           {RunFont::Body, ", получаем усе-"}}},
    {430, 280, BlackText, {{RunFont::Body, "чённый  эллипс."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(15, 15, 0, 5)};
MORLIN_PAGE("15.13", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {478, 320, BlackText, {{RunFont::Body, "Для построения  перспективной проекции"}}},
    {460, 340, BlackText, {{RunFont::Body, "на картинную плоскость использован  метод"}}},
    {460, 360, BlackText, {{RunFont::Body, "вращающейся плоскости. Секущие плоскос-"}}},
    {460, 380, BlackText, {{RunFont::Body, "ти  инцидентны  прямой"}, {RunFont::Face2, " SS"},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, " и  пересекают"}}},
    {460, 400, BlackText, {{RunFont::Body, "основание картины внутри отрезка  1 - 2."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, 10, 0, 5)};
MORLIN_PAGE("15.13", Page2);

const RunLine Page3Runs[] = {
    {39, 10, BlackText, {{RunFont::Body, "Построим перспективу окружности,  лежащей в"}}},
    {15, 30, BlackText, {{RunFont::Body, "предметной плоскости.  Опишем вокруг окружнос-"}}},
    {15, 50, BlackText, {{RunFont::Body, "ти квадрат со сторонами,  перпендикулярными  ос-"}}},
    {15, 70, BlackText, {{RunFont::Body, "нованию картины и проведём  диагональ  квадрата,"}}},
    {15, 90, BlackText, {{RunFont::Body, "получив на основании картины реперные точки."}}},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.13", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {438, 10, BlackText, {{RunFont::Body, "Переходя в картинную плоскость, заметим, что"}}},
    {410, 30, BlackText, {{RunFont::Body, "направления,  перпендикулярные основанию карти-"}}},
    {410, 50, BlackText, {{RunFont::Body, "ны,  сходятся в главной точке"}, {RunFont::Face2, " P", LineColour, -1},
                          {RunFont::Body, ",  а диагональ  опи-"}}},
    {410, 70, BlackText, {{RunFont::Body, "санного квадрата приходит в точку дальности"},
                          {RunFont::Face2, " D.", LineColour, -1}}},
    {430, 90, BlackText, {{RunFont::Body, "Перспектива описанного квадрата имеет вид  не-"}}},
    {409, 110, BlackText, {{RunFont::Body, "симметричной  трапеции.  Определятся  точки  впи-"}}},
    {410, 130, BlackText, {{RunFont::Body, "санного эллипса  1',  2',  3',  4'."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(20, 10, 0, 5)};
MORLIN_PAGE("15.13", Page4);

const RunLine Page5Runs[] = {
    {440, 10, BlackText, {{RunFont::Body, "Проведём полуокружность на одной из сторон"}}},
    {410, 30, BlackText, {{RunFont::Body, "трапеции, параллельной основанию картины и опи-"}}},
    {410, 50, BlackText, {{RunFont::Body, "шем  вокруг неё  прямоугольник.  Соединим  центр"}}},
    {411, 70, BlackText, {{RunFont::Body, "полуокружности с вершиной прямоугольника и от-"}}},
    {410, 90, BlackText, {{RunFont::Body, "метим пересечение с полуокружностью.  Это опре-"}}},
    {410, 110, BlackText, {{RunFont::Body, "делит ещё четыре точки эллипса."}}},
};
const PageDescription Page5 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(20, 15, 0, 5)};
MORLIN_PAGE("15.13", Page5);

const RunLine Page6Runs[] = {
    {440, 10, BlackText, {{RunFont::Body, "Если полученных точек эллипса недостаточно,"}}},
    {412, 30, BlackText, {{RunFont::Body, "проведём через центр полуокружности произволь-"}}},
    {413, 50, BlackText, {{RunFont::Body, "ную прямую и отметим её пересечение  с горизон-"}}},
    {412, 70, BlackText, {{RunFont::Body, "тальной стороной прямоугольника.  Затем вернём-"}}},
    {412, 90, BlackText, {{RunFont::Body, "ся в картинную плоскость,  используя  линии связи"}}},
    {410, 110, BlackText, {{RunFont::Body, "как это показано  на рис. Так можно получить  лю-"}}},
    {410, 130, BlackText, {{RunFont::Body, "бое  требуемое число точек эллипса  –  перспектив-"}}},
    {410, 150, BlackText, {{RunFont::Body, "ной проекции горизонтальной окружности."}}},
};
const PageDescription Page6 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(20, 15, 0, 5)};
MORLIN_PAGE("15.13", Page6);

// The white rectangle over the top right text band, x from the page's
// shift in force.
void EraseTextBand() {
    const Drawing page(DesignUnits);
    WhiteRectPx(MovedByPixels(page.At(Pt{400, 0}), TextShiftX, 0), MovedByPixels(page.At(Pt{800, 180}), TextShiftX, 0));
}

}  // namespace

void Text15_13Page1() { PrintShiftedPage(Page1); }
void Text15_13Page2() { PrintShiftedPage(Page2); }
void Text15_13Page3() { PrintShiftedPage(Page3); }

void Text15_13Page4() {
    if (!PrintShiftedPage(Page4)) return;
    // The rule left of the text, moved as the page's letters are in the
    // smaller bands.
    const Banded rule = ShiftBy12(-20, -10, 0, 0);
    Select(ThinPen(DarkBlue));
    ShiftedPageRule(398, TextShiftX + rule.Pixels(), 140);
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
