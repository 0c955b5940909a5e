// The four text pages of illustration 15.17: the task, the method, the
// vanishing line of the inclined plane, and the next task, the circle.
#include "chapters/ch15/ch15_10.h"

namespace {

// The rule right of the left column, moved with the page (ThinPen(DarkBlue) left
// selected).
void ColumnRule() {
    // The pen has to be selected here because the rule call below takes none.
    Select(ThinPen(DarkBlue));
    // No correction is passed, unlike the rule of 15.16, so the rule moves with the shift in
    // force. A caller has to print its page first.
    ShiftedPageRule(435, 180);
}

// clang-format off
const SetLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, 0, "Построим перспективу прямоугольника"},
                         WithinBlanks(RunFont::Letter, " ABCE"), {RunFont::Body, 1, ", задан-"}}},
    {16, 30, BlackText, {{RunFont::Body, 0, "ного на эпюре.  Расположение картинной плоскости  от-"}}},
    {16, 50, BlackText, {{RunFont::Body, 0, "носительно прямоугольника и точка зрения известны."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(0, 5, 0, -5), Page1Runs);
// All four pages here have the shift 0, 5, 0, -5, so the left column, the rule at x 435 and the
// right column keep their distances. A different shift on one page would move it against the
// others.
MORLIN_PAGE("15.17", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {36, 80, BlackText, {{RunFont::Body, 0, "Способом архитекторов (15.12) построим перспекти-"}}},
    {15, 100, BlackText, {{RunFont::Body, 0, "ву  прямоугольника"}, WithinBlanks(RunFont::Letter, " A"),
                          {RunFont::Index, 1, "1", 10}, {RunFont::Letter, 1, "B"},
                          {RunFont::Index, 1, "1", 10}, {RunFont::Letter, 1, "C"},
                          {RunFont::Index, 1, "1", 10}, {RunFont::Letter, 1, "E"},
                          {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " –  вторичную  проекцию")}},
    {15, 120, BlackText, {{RunFont::Body, 0, "заданного прямоугольника.  Высоту перспективы  точек"}}},
    {15, 140, BlackText, {{RunFont::Letter, 0, "B"}, WithinBlanks(RunFont::Body, " и"),
                          WithinBlanks(RunFont::Letter, " C"),
                          WithinBlanks(RunFont::Body, " определим как в 15.11 вынесением на  картинную")}},
    {15, 160, BlackText, {{RunFont::Body, 0, "плоскость."}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(0, 5, 0, -5), Page2Runs);
// The row at y 100 spells A1B1C1E1 with eight runs, a Letter and an Index in turn, between two
// Body runs. The numbers 15.12 and 15.11 are typed into the strings and do not follow a
// renumbering.
MORLIN_PAGE("15.17", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 10, BlackText, {{RunFont::Body, 0, "Определим  точку  схода  прямых"},
                          WithinBlanks(RunFont::Letter, " AB"), WithinBlanks(RunFont::Body, " и"),
                          WithinBlanks(RunFont::Letter, " CE.")}},
    {445, 30, BlackText, {{RunFont::Body, 0, "Две точки схода определят линию схода"},
                          WithinBlanks(RunFont::Letter, " L' – N'")}},
    {445, 50, BlackText, {{RunFont::Body, 0, "наклонной плоскости"}, WithinBlanks(RunFont::Letter, " ABCD.")}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(0, 5, 0, -5), Page3Runs);
// The rows start at x 445, 10 units right of the rule that page 1 draws, so the page joins pages 1
// and 2 without touching their column.
MORLIN_PAGE("15.17", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построим перспективу окружности радиуса"},
                         WithinBlanks(RunFont::NameItalic, " r", -1), WithinBlanks(RunFont::Body, " в цент-")}},
    {16, 30, BlackText, {{RunFont::Body, 0, "ре прямоугольника.  Для этого найдём точки измерения"}}},
    {16, 50, BlackText, {{RunFont::Body, 0, "сторон прямоугольника и воспользуемся вынесением на"}}},
    {16, 70, BlackText, {{RunFont::Body, 0, "картинную плоскость (см. 15.7, 15.8)."}}},
    {30, 90, BlackText, {{RunFont::Body, 0, "Далее  применим  способ  описанного  вокруг  окруж-"}}},
    {16, 110, BlackText, {{RunFont::Body, 0, "ности квадрата, (см. 15.13, 15,15)."}}},
};
// clang-format on
const PageDescription Page4 = LaterPage15(LaterShift15(0, 5, 0, -5), Page4Runs);
// The rows begin again at y 10 in the left column, where page 1 has its own, so the two pages
// cannot stand together. Here too the references, such as 15.7 and 15.8, are plain text.
MORLIN_PAGE("15.17", Page4);

}  // namespace

void Text15_17Page1() {
    // On a false result the rule is left out too, so it does not stand without the column it
    // closes.
    if (!PrintShiftedPage(Page1)) return;
    ColumnRule();
}

void Text15_17Page2() { PrintShiftedPage(Page2); }
void Text15_17Page3() { PrintShiftedPage(Page3); }

void Text15_17Page4() {
    if (!PrintShiftedPage(Page4)) return;
    // The rule is drawn anew for this task. Page 4 has page 1's shift, so it falls on the same
    // place as before.
    ColumnRule();
}
