// The six text pages of illustration 15.13: the circle's perspective as a
// section of the cone of visual rays, the method of the rotating plane, and
// the steps of the construction by the circumscribed square.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {465, 10, BlackText, {{RunFont::Body, 0, "Перспектива окружности (или эллипса) есть"}}},
    {435, 30, BlackText, {{RunFont::Body, 0, "сечение картинной плоскостью наклонного кру-"}}},
    {435, 50, BlackText, {{RunFont::Body, 0, "гового конуса с вершиной в точке зрения."}}},
    {467, 70, BlackText, {{RunFont::Body, 0, "В результате можем  получить  окружность"}}},
    {435, 90, BlackText, {{RunFont::Body, 0, "или эллипс  (в  том  числе  усечённые),  а  также"}}},
    {436, 110, BlackText, {{RunFont::Body, 0, "параболу  (конус касается предельной  плоскос-"}}},
    {437, 130, BlackText, {{RunFont::Body, 0, "ти) или ветвь гиперболы  (конус  пересекается с "}}},
    {437, 150, BlackText, {{RunFont::Body, 0, "предельной плоскостью)."}}},
    {463, 200, BlackText, {{RunFont::Body, 0, "На рис. построена перспектива окружности,"}}},
    {431, 220, BlackText, {{RunFont::Body, 0, "инцидентной предметной плоскости. Так как ок-"}}},
    {431, 240, BlackText, {{RunFont::Body, 0, "ружность пересекает основание картины,  но  не"}}},
    {430, 260, BlackText, {{RunFont::Body, 0, "касается предельной плоскости"},
                           WithinBlanks(RunFont::Symbol, " S", -1), {RunFont::Body, 1, ", получаем усе-"}}},
    {430, 280, BlackText, {{RunFont::Body, 0, "чённый  эллипс."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(15, 15, 0, 5), Page1Runs);
// The step from y 150 to 200, against 20 elsewhere, parts the general statement from the
// description of the figure. Only a row carries an x; its runs follow one another, so lengthening
// the first run at y 260 pushes the S and the words after it to the right.
MORLIN_PAGE("15.13", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {478, 320, BlackText, {{RunFont::Body, 0, "Для построения  перспективной проекции"}}},
    {460, 340, BlackText, {{RunFont::Body, 0, "на картинную плоскость использован  метод"}}},
    {460, 360, BlackText, {{RunFont::Body, 0, "вращающейся плоскости. Секущие плоскос-"}}},
    {460, 380, BlackText, {{RunFont::Body, 0, "ти  инцидентны  прямой"}, WithinBlanks(RunFont::NameItalic, " SS"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " и  пересекают")}},
    {460, 400, BlackText, {{RunFont::Body, 0, "основание картины внутри отрезка  1 – 2."}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(10, 10, 0, 5), Page2Runs);
// The first row at y 320 is 40 below page 1's last row at 280, so the page is added under page 1
// with nothing whitened. The shift is 10, 10 where page 1 has 15, 15, so the two blocks do not
// move by the same amount.
MORLIN_PAGE("15.13", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {39, 10, BlackText, {{RunFont::Body, 0, "Построим перспективу окружности,  лежащей в"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "предметной плоскости.  Опишем вокруг окружнос-"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "ти квадрат со сторонами,  перпендикулярными  ос-"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "нованию картины и проведём  диагональ  квадрата,"}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "получив на основании картины реперные точки."}}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(0, 5, 0, 5), Page3Runs);
// This is the one page of the six set from the left edge, at x 15 and 39; the others start at 409
// or further right. EraseTextBand begins at 400, so this column is not what pages 5 and 6 take
// away.
MORLIN_PAGE("15.13", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {438, 10, BlackText, {{RunFont::Body, 0, "Переходя в картинную плоскость, заметим, что"}}},
    {410, 30, BlackText, {{RunFont::Body, 0, "направления,  перпендикулярные основанию карти-"}}},
    {410, 50, BlackText, {{RunFont::Body, 0, "ны,  сходятся в главной точке"},
                          WithinBlanks(RunFont::NameItalic, " P", -1), {RunFont::Body, 1, ",  а диагональ  опи-"}}},
    {410, 70, BlackText, {{RunFont::Body, 0, "санного квадрата приходит в точку дальности"},
                          WithinBlanks(RunFont::NameItalic, " D.", -1)}},
    {430, 90, BlackText, {{RunFont::Body, 0, "Перспектива описанного квадрата имеет вид  не-"}}},
    {409, 110, BlackText, {{RunFont::Body, 0, "симметричной  трапеции.  Определятся  точки  впи-"}}},
    {410, 130, BlackText, {{RunFont::Body, 0, "санного эллипса  1',  2',  3',  4'."}}},
};
// clang-format on
const PageDescription Page4 = LaterPage15(LaterShift15(20, 10, 0, 5), Page4Runs);
// The leftmost row starts at x 409 and the last one at y 130, both inside the box from 400 down to
// 180 that Text15_13Page5 whitens. A row added below must keep within that depth.
MORLIN_PAGE("15.13", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Проведём полуокружность на одной из сторон"}}},
    {410, 30, BlackText, {{RunFont::Body, 0, "трапеции, параллельной основанию картины и опи-"}}},
    {410, 50, BlackText, {{RunFont::Body, 0, "шем  вокруг неё  прямоугольник.  Соединим  центр"}}},
    {411, 70, BlackText, {{RunFont::Body, 0, "полуокружности с вершиной прямоугольника и от-"}}},
    {410, 90, BlackText, {{RunFont::Body, 0, "метим пересечение с полуокружностью.  Это опре-"}}},
    {410, 110, BlackText, {{RunFont::Body, 0, "делит ещё четыре точки эллипса."}}},
};
// clang-format on
const PageDescription Page5 = LaterPage15(LaterShift15(20, 15, 0, 5), Page5Runs);
// The second shift value is 15 where page 4 has 10, so it matters which of the two shifts is in
// force when page 4's text is erased.
MORLIN_PAGE("15.13", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Если полученных точек эллипса недостаточно,"}}},
    {412, 30, BlackText, {{RunFont::Body, 0, "проведём через центр полуокружности произволь-"}}},
    {413, 50, BlackText, {{RunFont::Body, 0, "ную прямую и отметим её пересечение  с горизон-"}}},
    {412, 70, BlackText, {{RunFont::Body, 0, "тальной стороной прямоугольника.  Затем вернём-"}}},
    {412, 90, BlackText, {{RunFont::Body, 0, "ся в картинную плоскость,  используя  линии связи"}}},
    {410, 110, BlackText, {{RunFont::Body, 0, "как это показано  на рис. Так можно получить  лю-"}}},
    {410, 130, BlackText, {{RunFont::Body, 0, "бое  требуемое число точек эллипса  –  перспектив-"}}},
    {410, 150, BlackText, {{RunFont::Body, 0, "ной проекции горизонтальной окружности."}}},
};
// clang-format on
const PageDescription Page6 = LaterPage15(LaterShift15(20, 15, 0, 5), Page6Runs);
// The shift equals page 5's, so a box placed with Page6.shift falls on page 5's text. The row at y
// 150 is the lowest of pages 4 to 6 and ends about 20 units further down, still above the box's
// edge at 180.
MORLIN_PAGE("15.13", Page6);

// The white rectangle over the top right text band, x from the page's
// shift in force.
void EraseTextBand() { View(DesignUnits).ShiftedWithTextPages().WhiteBox(Pt{400, 0}, Pt{800, 180}); }

}  // namespace

// Pages 1 to 3 whiten nothing and draw nothing after their text, so the result of PrintShiftedPage
// is not needed here.
void Text15_13Page1() { PrintShiftedPage(Page1); }
void Text15_13Page2() { PrintShiftedPage(Page2); }
void Text15_13Page3() { PrintShiftedPage(Page3); }

void Text15_13Page4() {
    if (!PrintShiftedPage(Page4)) return;
    // The rule left of the text, moved as the page's letters are in the
    // smaller bands.
    const Banded rule = Shift12(-20, -10, 0, 0);
    // ShiftedPageRule takes no pen, so the colour has to be selected before it, and it remains
    // selected when the step ends.
    Select(ThinPen(DarkBlue));
    // In design units the rule at x 398 stands 2 units left of the box that pages 5 and 6 whiten
    // from 400 on. Moving it right past 400 would put it into the erased band.
    ShiftedPageRule(398, rule, 140);
}

// Erases page 4's text first, also while the text is hidden, with the
// shift the last printed page left.
void Text15_13Page5() {
    // After page 4 the shift in force is 20, 10, 0, 5, the one its text was set with. Printing
    // first would change it to page 5's 20, 15, 0, 5, and the box would then cover the new text as
    // well.
    EraseTextBand();
    PrintShiftedPage(Page5);
}

void Text15_13Page6() {
    // Page 5 has no such test. Here the return comes before both the shift and the box, so a
    // hidden text leaves the band and the shift in force as they were.
    if (TextHidden) return;
    // EraseTextBand reads the shift in force, so the page's shift has to be set before it. The box
    // then no longer depends on which page was printed last.
    ShiftTextPagesAcross(Page6.shift);
    EraseTextBand();
    PrintShiftedPage(Page6);
}
