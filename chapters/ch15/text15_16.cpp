// The three text pages of illustration 15.16: the task, the widths carried
// by the measuring point, the heights carried by the inclined scale.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, 0, "Мелкие членения плоских фигур строятся с помощью"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "перспективного делительного масштаба."}}},
    {37, 50, BlackText, {{RunFont::Body, 0, "Дана перспектива стены и её ортогональная проекция"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "– фасад. Требуется построить перспективу двери и окон."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(0, 5, 0, 5), Page1Runs);
// The rows end at y 70 and page 2 goes on at 100 in the same column. Both pages have the shift 0,
// 5, 0, 5, so their left edges at x 15 stay in line.
MORLIN_PAGE("15.16", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {33, 100, BlackText, {{RunFont::Body, 0, "Проведём через"}, WithinBlanks(RunFont::Letter, " E"),
                          WithinBlanks(RunFont::Body, " в перспективе горизонтальную пря-")}},
    {15, 120, BlackText, {{RunFont::Body, 0, "мую и отложим  на ней  отрезки  8 – 7,  7 – 6  и т.д.  Пересе-"}}},
    {15, 140, BlackText, {{RunFont::Body, 0, "чение прямой  1 –"}, WithinBlanks(RunFont::Letter, " A"),
                          WithinBlanks(RunFont::Body, " с линией горизонта определит точку")}},
    {15, 160, BlackText, {{RunFont::Body, 0, "измерения"}, WithinBlanks(RunFont::Letter, " N"),
                          WithinBlanks(RunFont::Body, " и, соответственно, разбиение"),
                          WithinBlanks(RunFont::Letter, " AE.")}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(0, 5, 0, 5), Page2Runs);
// The point numbers 1 and 6 to 8 are part of the Body strings, while the letters E, A and N have
// Letter runs. A relabelled drawing therefore means edits in both kinds of run.
MORLIN_PAGE("15.16", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 10, BlackText, {{RunFont::Body, 0, "Проведём через"}, WithinBlanks(RunFont::Letter, " C"),
                          WithinBlanks(RunFont::Body, " произвольную прямую и")}},
    {445, 30, BlackText, {{RunFont::Body, 0, "отложим на ней отрезки"}, WithinBlanks(RunFont::Letter, " C"),
                          WithinBlanks(RunFont::Body, " – 12,  12 – 11  и т.д.")}},
    {460, 50, BlackText, {{RunFont::Body, 0, "Направление  8 –"}, WithinBlanks(RunFont::Letter, " E"),
                          WithinBlanks(RunFont::Body, " определит разбиение"),
                          WithinBlanks(RunFont::Letter, " CE.")}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(5, 5, 0, 5), Page3Runs);
// This page starts again at y 10 but from x 445, so it stands beside pages 1 and 2 and nothing has
// to be whitened for it.
MORLIN_PAGE("15.16", Page3);

}  // namespace

void Text15_16Page1() { PrintShiftedPage(Page1); }
void Text15_16Page2() { PrintShiftedPage(Page2); }

// The rule left of the column separates it from pages 1 and 2.
void Text15_16Page3() {
    // The rule depends on the shift this page brings into force, so it is drawn after printing,
    // and a false result leaves it out together with the text.
    if (!PrintShiftedPage(Page3)) return;
    // The two corrections of -5 are the page's first two shift values, 5 and 5, with the sign
    // turned; a change to Page3's shift concerns them too.
    const Banded w = Shift12(-5, -5, 0, 0);
    Select(ThinPen(DarkBlue));
    // The rule stands 10 units left of the rows at x 445. It ends at y 180, one row step below
    // page 2's last row at 160, so it runs the full height of the left column.
    ShiftedPageRule(435, w, 180);
}
