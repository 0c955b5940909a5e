// The four text pages of illustration 15.11: the task and the construction
// in the bare frame, the problem on the two-view drawing and its solution
// in three numbered steps.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {50, 10, BlackText, {{RunFont::Body, 0, "Даны вторичные проекции "}, WithinBlanks(RunFont::Letter, " A'"),
                         {RunFont::Index, 1, "1", 10}, {RunFont::Letter, 1, ", B'"}, {RunFont::Index, 1, "1", 10},
                         {RunFont::Body, 1, ". Известно, что точка"}, WithinBlanks(RunFont::Letter, " A"),
                         WithinBlanks(RunFont::Body, " расположена над предметной плоскостью")}},
    {20, 30, BlackText, {{RunFont::Body, 0, "на высоте"}, WithinBlanks(RunFont::Symbol, " D", -1),
                         {RunFont::Index, 1, "1", 9}, {RunFont::Body, 1, ", точка"},
                         WithinBlanks(RunFont::Letter, " B"),
                         WithinBlanks(RunFont::Body, " –  ниже предметной плоскости на величину"),
                         WithinBlanks(RunFont::Symbol, " D", -1), {RunFont::Index, 1, "2.", 9},
                         {RunFont::Symbol, 1, ".", -1}}},
    {50, 50, BlackText, {{RunFont::Body, 0, "Построим перспективы этих точек."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(0, 0, 0, -5), Page1Runs);
// Both heights are written as the Symbol letter D, a delta, with an index: Δ1 lifts A above the
// subject plane and Δ2 takes B below it. Page2 lays off the same two lengths, so the indices must
// match there. The first line of each paragraph starts at x 50 and the other line at 20.
MORLIN_PAGE("15.11", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {508, 310, MaroonText, {{RunFont::Body, 0, "Такой способ построения  перспекти-"}}},
    {487, 330, MaroonText, {{RunFont::Body, 0, "вы точки называется вынесением на кар-"}}},
    {487, 350, MaroonText, {{RunFont::Body, 0, "тинную плоскость."}}},
    {507, 90, BlackText, {{RunFont::Body, 0, "Через вторичные проекции проведём"}}},
    {487, 110, BlackText, {{RunFont::Body, 0, "произвольные  горизонтальные  прямые"}}},
    {487, 130, BlackText, {{RunFont::Body, 0, "(можно и параллельные  между  собой –"}}},
    {487, 150, BlackText, {{RunFont::Body, 0, "тогда у них будет общая точка схода на"}}},
    {487, 170, BlackText, {{RunFont::Body, 0, "линии горизонта).  От точек  1, 2  на ос-"}}},
    {487, 190, BlackText, {{RunFont::Body, 0, "новании  картины  отложим  расстояния"}}},
    {487, 209, BlackText, {{RunFont::Symbol, 0, "D"}, {RunFont::Index, 1, "1", 10},
                           {RunFont::Symbol, 1, ", D"}, {RunFont::Index, 1, "2", 10},
                           {RunFont::Body, 1, ", а от полученных точек  3. 4  прове-", 1}}},
    {487, 230, BlackText, {{RunFont::Body, 0, "дём параллельные прямые  в точку  схо-"}}},
    {487, 250, BlackText, {{RunFont::Body, 0, "да.  Искомые перспективы  определятся"}}},
    {487, 270, BlackText, {{RunFont::Body, 0, "линиями связи."}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(10, -5, 0, 0), Page2Runs, PageBody15_20);
// The table is not in reading order: the three maroon lines at y 310 to 350 come first, although
// they are the lowest on the frame, and the black ones run from 90 to 270. Each entry has its own
// y, so its place in the table does not decide where it prints. The line at y 209 opens with a
// delta, and its Body run has the offset 1, which brings the words to 210, on the grid between 190
// and 230.
MORLIN_PAGE("15.11", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {380, 10, BlackText, {{RunFont::Body, 0, "На эпюре  даны  прямые"}, WithinBlanks(RunFont::Letter, " a || b"),
                          {RunFont::Body, 1, ",  основание  картины  и"}}},
    {360, 30, BlackText, {{RunFont::Body, 0, "точка"}, WithinBlanks(RunFont::Letter, " S"),
                          {RunFont::Index, 1, "1", 9},
                          {RunFont::Body, 1, ".  Перспектива  задана  горизонтом,  основанием"}}},
    {360, 50, BlackText, {{RunFont::Body, 0, "картины и главной точкой"}, WithinBlanks(RunFont::Letter, " P"),
                          {RunFont::Body, 1, ".  Требуется построить перс-"}}},
    {360, 70, BlackText, {{RunFont::Body, 0, "пективу восходящих прямых"},
                          WithinBlanks(RunFont::Letter, " a || b.")}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(10, -5, 0, 0), Page3Runs, PageBody15_20);
// The text ends at y 70, which leaves room for the rule at 95 and for the first step of Page4 at
// 110. Adding a line here would mean moving both.
MORLIN_PAGE("15.11", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {360, 110, BlueText, {{RunFont::Body, 0, "1)"},
                          WithinBlanks(RunFont::Body, " строим вторичные проекции и перспективы точек", 0, BlackText),
                          WithinBlanks(RunFont::Letter, " A, B,", 0, BlackText)}},
    {365, 130, BlackText, {{RunFont::Body, 0, "пользуясь тем, что они лежат в картинной плоскости"}}},
    {360, 155, BlueText, {{RunFont::Body, 0, "2)"},
                          WithinBlanks(RunFont::Body, " проведя на эпюре горизонтальную плоскость", 0, BlackText),
                          WithinBlanks(RunFont::Symbol, " S", -1, BlackText),
                          {RunFont::Body, 1, ", отсто-", 0, BlackText}}},
    {365, 175, BlackText, {{RunFont::Body, 0, "ящую от оси  на"}, WithinBlanks(RunFont::Letter, " PP"),
                           {RunFont::Index, 1, "1", 10},
                           {RunFont::Body, 1, ",  получим  точки  пересечения  пря-"}}},
    {365, 195, BlackText, {{RunFont::Body, 0, "мых"}, WithinBlanks(RunFont::Letter, " a, b"),
                           WithinBlanks(RunFont::Body, " с этой плоскостью,  после  чего  отметим  соот-")}},
    {365, 215, BlackText, {{RunFont::Body, 0, "ветствующие точки сначала на основании картины,  а за-"}}},
    {365, 235, BlackText, {{RunFont::Body, 0, "тем их перспективы на линии горизонта"}}},
    {360, 260, BlueText, {{RunFont::Body, 0, "3)"},
                          WithinBlanks(RunFont::Body, " проведём  перспективы прямых", 0, BlackText),
                          WithinBlanks(RunFont::Letter, " a, b", 0, BlackText),
                          WithinBlanks(RunFont::Body, " и  получим  перс-", 0, BlackText)}},
    {367, 280, BlackText, {{RunFont::Body, 0, "пективу и вторичную проекцию точки  схода,  а  затем  и"}}},
    {367, 300, BlackText, {{RunFont::Body, 0, "вторичные проекции"}, WithinBlanks(RunFont::Letter, " a'"),
                           {RunFont::Index, 1, "1", 10}, {RunFont::Letter, 1, ", b'"},
                           {RunFont::Index, 1, "1", 10}}},
};
// clang-format on
const PageDescription Page4 = LaterPage15(LaterShift15(0, 5, 0, 0), Page4Runs);
// Rows are 20 units apart inside a step and 25 between steps: 130 to 155 and 235 to 260. Step 2
// works because PP1 is the height of the viewpoint: a horizontal plane at that height passes
// through S and is seen edge on, as the horizon, so the points where a and b meet it have their
// perspectives on that line. As a and b are parallel, one vanishing point serves both in step 3.
MORLIN_PAGE("15.11", Page4);

}  // namespace

void Text15_11Page1() {
    // The text goes first here, so its result can decide about the rule: when the page reports
    // that it did not print, the rule is left out too.
    if (!PrintShiftedPage(Page1)) return;
    // The rule crosses the whole width below the last line at y 50 and above Page2's first row at
    // 90.
    PageRule(0, 75, 800, 75);
}

void Text15_11Page2() { PrintShiftedPage(Page2); }

void Text15_11Page3() {
    // The same order as on page 1: the rule depends on the text having been printed.
    if (!PrintShiftedPage(Page3)) return;
    // It starts at the column's left edge, x 360, and not at 0, so it divides only the problem
    // from its solution and leaves the part to the left uncut.
    PageRule(360, 95, 800, 95);
}

// The steps print under the rule that page 3 drew, so the statement of the problem can stay above
// them.
void Text15_11Page4() { PrintShiftedPage(Page4); }
