// The three text pages of illustration 15.18, one for each problem: a line
// and a vertical plane, a line and an inclined plane, two planes.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, 0, "Если плоскость вертикальна, то перспектива пересечения"}}},
    {16, 30, BlackText, {{RunFont::Body, 0, "прямой с плоскостью определяется по вторичной проекции."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(0, 5, 0, 5), Page1Runs);
// Each row gives its own x and y: the paragraph opens at x 35 and goes on near x 15, with rows 20
// apart. The line breaks are part of the data, so wording that outgrows its row has to be carried
// into a further entry, here at y 50.
MORLIN_PAGE("15.18", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, 0, "Если плоскость наклонена, помещаем прямую в вертикаль-"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "ную вспомогательную плоскость и находим линию  её пересе-"}}},
    {16, 50, BlackText, {{RunFont::Body, 0, "чения с данной плоскостью, что определит перспективу иско-"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "мой точки встречи прямой с наклонной плоскостью и вторич-"}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "ную проекцию точки встречи."}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(0, 5, 0, 5), Page2Runs);
// Starts again at y 10 like page 1 instead of going on below it, so the two texts take the same
// place and would overlap if both stood on the screen. A word split by a typed hyphen, as at y 10
// and 30, has its second half in the next entry; the two have to be edited together.
MORLIN_PAGE("15.18", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, 0, "Линия пересечения двух плоскостей всегда  может  быть  найдена"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "по точкам пересечения двух прямых одной плоскости с другой."}}},
    {36, 50, BlackText, {{RunFont::Body, 0, "Однако в некоторых случаях  удобно  использовать  линии  схода"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "плоскостей.  Определим  линию пересечения  плоскостей,  заданных"}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "перспективами параллелограммов"},
                         WithinBlanks(RunFont::NameItalic, " ABCE", -1), WithinBlanks(RunFont::Body, " и"),
                         WithinBlanks(RunFont::NameItalic, " GTKH.", -1), WithinBlanks(RunFont::Body, " Прямые"),
                         WithinBlanks(RunFont::NameItalic, " AE, KH", -1)}},
    {15, 110, BlackText, {{RunFont::Body, 0, "лежат в предметной плоскости, пересекаясь в точке"},
                          WithinBlanks(RunFont::NameItalic, " N.", -1), WithinBlanks(RunFont::Body, " Пересечение")}},
    {15, 130, BlackText, {{RunFont::Body, 0, "линий схода плоскостей"}, WithinBlanks(RunFont::NameItalic, " ABCE", -1),
                          WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::NameItalic, " GTKH", -1),
                          WithinBlanks(RunFont::Body, " даст  вторую  точку  иско-")}},
    {15, 150, BlackText, {{RunFont::Body, 0, "мой линии пересечения. Видимость определяем по близости к линии"}}},
    {15, 170, BlackText, {{RunFont::Body, 0, "горизонта."}}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(0, 5, 0, 5), Page3Runs);
// The rows at y 90, 110 and 130 are cut into several runs because a run has one font and the names
// of points and planes need NameItalic. The three pages get the same shift, so their left margin
// stays put from one page to the next.
MORLIN_PAGE("15.18", Page3);

}  // namespace

// The page descriptions sit in an unnamed namespace, so other files can use the names Page1 to
// Page3 for pages of their own. These functions have external linkage and are the way in for code
// elsewhere.
void Text15_18Page1() { PrintShiftedPage(Page1); }
void Text15_18Page2() { PrintShiftedPage(Page2); }
void Text15_18Page3() { PrintShiftedPage(Page3); }
