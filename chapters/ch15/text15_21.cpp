// The text pages of illustration 15.21: the staircase's scheme, the first
// flight's outer side and its nosings, the inner side, the second flight
// and the landings.  The names set into the lines follow the measured
// words before them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 in the first band, then 20, 20 and 19 times
// TextScaleY.

// A page of set lines, black, in the body's height (the text font's height
// set to it), moved across by `shift`.
constexpr PageDescription RunsPage(const Banded& shift, PageItems<SetLine> runs) {
    // Designated initializers have to keep the order in which PageDescription declares its
    // members, so a member added here must go in its proper place. runStyle is left out and takes
    // the struct's default, where 15.2 names its own fonts. Because lines is empty, a page that
    // mixes plain and set lines, like page 2 of 15.20, can't be made with this function.
    return {.height = PageBody15_20,
            .colour = BlackText,
            .lines = {},
            .shift = shift,
            .setsTextFontHeight = true,
            .setLines = runs};
}

// A plain line holds just x, y and its words, with no fonts or colour of its own. That is enough
// here because neither row contains an italic name; a row that needs one has to become a SetLine.
const TextLine Page1Lines[] = {
    {372, 10, "Построим перспективу  двухмаршевой лестницы,  схема"},
    {355, 30, "которой показана на рисунке."},
};
// Written out in full because RunsPage would leave lines empty. setsTextFontHeight and setLines
// keep their defaults here.
const PageDescription Page1 = {.height = PageBody15_20,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = Shift12(10, -15, 0, 5)};
// In the second band the shift of -15 design units brings the margins 372 and 355 to 357 and 340.
MORLIN_PAGE("15.21", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {372, 50, BlackText, {{RunFont::Body, 0, "Произвольно выберем точку схода  "},
                          WithinBlanks(RunFont::Italic, "L"), WithinBlanks(RunFont::Body, "  на линии")}},
    {355, 70, BlackText, {{RunFont::Body, 0, "горизонта и построим вертикальную грань  "},
                          WithinBlanks(RunFont::Italic, "ABCE.")}},
    {372, 90, BlackText, {{RunFont::Body, 0, "Разделим в перспективе сторону  "},
                          WithinBlanks(RunFont::Italic, "CE"),
                          WithinBlanks(RunFont::Body, "  на 5 равных частей")}},
    {355, 110, BlackText, {{RunFont::Body, 0, "(по числу ступеней) и проведём восходящую 1 –"},
                           {RunFont::Italic, 5, "A,"}}},
    {355, 130, BlackText, {{RunFont::Body, 0, "отметив её точку схода  "}, WithinBlanks(RunFont::Italic, "L'"),
                           WithinBlanks(RunFont::Body, "  на вертикали через  "),
                           WithinBlanks(RunFont::Italic, "L.")}},
    {372, 150, BlackText, {{RunFont::Body, 0, "Проведём прямые 1 –"}, {RunFont::Italic, 5, "L"},
                           {RunFont::Body, 1, ",  2 –"}, {RunFont::Italic, 5, "L"},
                           {RunFont::Body, 1, ",  3 –"}, {RunFont::Italic, 5, "L"},
                           {RunFont::Body, 1, ",  4 –"}, {RunFont::Italic, 5, "L"},
                           WithinBlanks(RunFont::Body, "  и через")}},
    {355, 170, BlackText, {{RunFont::Body, 0, "точки 1, 5, 6, 7 построим ломаную  "},
                           WithinBlanks(RunFont::Italic, "AC.")}},
};
// clang-format on
const PageDescription Page2 = RunsPage(Shift12(0, -5, 0, 5), Page2Runs);
// Carries on from page 1 at y 50 with the same written margins, but its second-band shift is -5,
// so there its paragraphs open at 367 where page 1's opens at 357. Cutting the side into 5 parts
// leaves four inner points, which matches the four lines named from 1 to 4 in the row at y 150;
// the number of steps can't be changed in one row alone. A letter after a dash is a run with 5,
// while a comma that follows a letter has 1.
MORLIN_PAGE("15.21", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {365, 10, BlackText, {{RunFont::Body, 0, "Произвольно выберем на линии горизонта точку схода  "},
                          WithinBlanks(RunFont::Italic, "F")}},
    {350, 30, BlackText, {{RunFont::Body, 0, "горизонтальных рёбер и точку  "}, WithinBlanks(RunFont::Italic, "G"),
                          WithinBlanks(RunFont::Body, "  на  "), WithinBlanks(RunFont::Italic, "A – F"),
                          WithinBlanks(RunFont::Body, "  (начало")}},
    {350, 50, BlackText, {{RunFont::Body, 0, "второго марша лестницы)."}}},
};
// clang-format on
const PageDescription Page3 = RunsPage(Shift12(0, -15, 0, 5), Page3Runs);
// Starts a new block at y 10 with margins 365 and 350. In the second band the shift of -15 takes
// them to 350 and 335.
MORLIN_PAGE("15.21", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {365, 70, BlackText, {{RunFont::Body, 0, "Проведём прямую  "}, WithinBlanks(RunFont::Italic, "L' – G"),
                          WithinBlanks(RunFont::Body, "  и построим по ней")}},
    {350, 90, BlackText, {{RunFont::Body, 0, "вторую ломаную, ограничивающую первый марш лестницы."}}},
};
// clang-format on
const PageDescription Page4 = RunsPage(Shift12(0, -10, 0, 5), Page4Runs);
// Goes on at y 70, below page 3's last row at 50. The second-band shift is -10 instead of -15, so
// in that band these rows start 5 design units to the right of page 3's.
MORLIN_PAGE("15.21", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {365, 110, BlackText, {{RunFont::Body, 0, "Отметим точку  8  (первая  ступенька  второго  марша) и"}}},
    {350, 130, BlackText, {{RunFont::Body, 0, "точку схода  "}, WithinBlanks(RunFont::Italic, "L''."),
                           WithinBlanks(RunFont::Body, "  Проведём нисходящую прямую  "),
                           WithinBlanks(RunFont::Italic, "L''"), WithinBlanks(RunFont::Body, "  – 8")}},
    {350, 150, BlackText, {{RunFont::Body, 0, "до точки  "}, WithinBlanks(RunFont::Italic, "H"),
                           WithinBlanks(RunFont::Body, "  (конец второго марша) и вертикальный")}},
    {350, 170, BlackText, {{RunFont::Body, 0, "отрезок 8 – 12 с равноотстоящими точками."}}},
    {365, 190, BlackText, {{RunFont::Body, 0, "Используя точку схода  "}, WithinBlanks(RunFont::Italic, "L"),
                           WithinBlanks(RunFont::Body, "  параллельных горизонталей,")}},
    {350, 210, BlackText, {{RunFont::Body, 0, "построим ломаную 8 –"}, {RunFont::Italic, 5, "H."}}},
};
// clang-format on
const PageDescription Page5 = RunsPage(Shift12(0, -10, 0, 5), Page5Runs);
// Third part of the block begun on page 3, from y 110 to 210, with page 4's shift. The vanishing
// points L, L' and L'' differ only in their apostrophes, and L'' is typed as two single ones, so a
// lost mark would name another point.
MORLIN_PAGE("15.21", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {362, 10, BlackText, {{RunFont::Body, 0, "Проведём отрезок  "}, WithinBlanks(RunFont::Italic, "HK"),
                          {RunFont::Body, 1, ", изображающий площадку"}}},
    {350, 30, BlackText, {{RunFont::Body, 0, "второго марша лестницы."}}},
    {363, 50, BlackText, {{RunFont::Body, 0, "Определим видимую ширину второго марша,"}}},
    {350, 70, BlackText, {{RunFont::Body, 0, "считая ширину обоих маршей одинаковой."}}},
    {363, 90, BlackText, {{RunFont::Body, 0, "Так же построим и площадку первого"}}},
    {350, 110, BlackText, {{RunFont::Body, 0, "марша лестницы."}}},
};
// clang-format on
const PageDescription Page6 = RunsPage(Shift12(0, -10, 0, 5), Page6Runs);
// Another block from y 10, with a smaller paragraph indent of 12 or 13. The comma after HK opens a
// Body run of its own, which keeps it upright beside the italic name.
MORLIN_PAGE("15.21", Page6);

}  // namespace

// PrintPage takes both kinds of page: this one fills lines, the other five fill setLines.
void Text15_21Page1() { PrintPage(Page1); }
void Text15_21Page2() { PrintPage(Page2); }
// Page 3 begins at y 10 again, over the rows of pages 1 and 2, so their text has to be gone first.
// Pages 4 and 5 then add to it without overlap.
void Text15_21Page3() { PrintPage(Page3); }
void Text15_21Page4() { PrintPage(Page4); }
void Text15_21Page5() { PrintPage(Page5); }
// Page 6 likewise uses y 10 to 110 at the same left margin as pages 3 to 5, and replaces their
// text instead of joining it.
void Text15_21Page6() { PrintPage(Page6); }
