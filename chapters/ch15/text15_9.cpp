// The three text pages of illustration 15.9, dividing a segment in a given
// ratio.
#include "chapters/ch15/ch15_1.h"

namespace {

// Zero in all four bands leaves the text of Pages 1 and 2 at its design coordinates. Page3 has its
// own offset, which differs from this one only in the second band, by 10 times the scale.
constexpr Banded NoShift = Bands12(InPixels(0), InPixels(0), InPixels(0), InPixels(0)).Truncated();
// The exponent of "2n", raised above the number: Times italic of 16.
constexpr SetFont ExponentFont = {FixedHeight(16), Times, Italic};

// clang-format off
const SetLine Page1Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, 0, "Разделим отрезок в заданном отношении, не"}}},
    {20, 30, BlackText, {{RunFont::Body, 0, "находя натуральной величины отрезка."}}},
    {40, 50, BlackText, {{RunFont::Body, 0, "Отрезки"}, WithinBlanks(RunFont::Letter, " AB"),
                         WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Letter, " DE"),
                         WithinBlanks(RunFont::Body, " параллельны")}},
    {20, 70, BlackText, {{RunFont::Body, 0, "плоскости картины; в этом случае деление"}}},
    {20, 90, BlackText, {{RunFont::Body, 0, "выполняется способом, известным из эле-"}}},
    {20, 110, BlackText, {{RunFont::Body, 0, "ментарной геометрии."}}},
    {410, 10, BlackText, {{RunFont::Body, 0, "Отрезок"}, WithinBlanks(RunFont::Letter, " KN"),
                          WithinBlanks(RunFont::Body, " лежит в предметной плоскости.")}},
    {390, 30, BlackText, {{RunFont::Body, 0, "Через конец отрезка проведём параллельно осно-"}}},
    {390, 50, BlackText, {{RunFont::Body, 0, "ванию картины отрезок"}, WithinBlanks(RunFont::Letter, " m + n"),
                          {RunFont::Body, 1, ". Прямая  6 – "}, WithinBlanks(RunFont::Letter, "N'")}},
    {390, 70, BlackText, {{RunFont::Body, 0, "даёт на линии горизонта точку схода параллель-"}}},
    {390, 90, BlackText, {{RunFont::Body, 0, "ных прямых; прямая"}, WithinBlanks(RunFont::Letter, " L'"),
                          WithinBlanks(RunFont::Body, " – 5 делит отрезок")}},
    {390, 110, BlackText, {{RunFont::Body, 0, "в заданном отношении."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = NoShift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page1Runs};
// The twelve entries form two columns of six rows, both from y 10 to 110: the left one at x 20,
// the right one at 390, with paragraphs indented by 20 in each. The table lists the left column
// first and then goes back to y 10. A left row has 370 units before it runs into the right column,
// and since nothing wraps by itself, a longer wording has to be divided again by hand.
MORLIN_PAGE("15.9", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {475, 10, BlackText, {{RunFont::Body, 0, "Разделим в отношении"}, WithinBlanks(RunFont::Letter, " n : m"),
                          WithinBlanks(RunFont::Body, " отрезок"), WithinBlanks(RunFont::Letter, " AB")}},
    {450, 30, BlackText, {{RunFont::Body, 0, "восходящей прямой, заданной перспективой"}}},
    {450, 50, BlackText, {{RunFont::Body, 0, "и вторичной проекцией."}}},
    {475, 70, BlackText, {{RunFont::Body, 0, "Для этого разделим в заданном отношении"}}},
    {450, 90, BlackText, {{RunFont::Body, 0, "вторичную проекцию отрезка, а затем вос-"}}},
    {450, 110, BlackText, {{RunFont::Body, 0, "пользуемся линией связи."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = NoShift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page2Runs};
// The division is made on the secondary projection because the method of Page1 for a segment in
// the horizontal plane applies there; the vertical line of connection then carries the point up to
// the segment in the same ratio. The page starts at y 10 like the right column of Page1 and covers
// part of the same area.
MORLIN_PAGE("15.9", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {463, 10, BlackText, {{RunFont::Body, 0, "Разделим отрезок, заданный своей перспек-"}}},
    {440, 30, BlackText, {{RunFont::Body, 0, "тивой и вторичной проекцией, на 2"}, {ExponentFont, 1, "n", -5}}},
    {440, 50, BlackText, {{RunFont::Body, 0, "равных частей."}}},
    {466, 70, BlackText, {{RunFont::Body, 0, "Продолжим вторичную проекцию до линии"}}},
    {440, 90, BlackText, {{RunFont::Body, 0, "горизонта; через точку схода и точку"},
                          WithinBlanks(RunFont::Letter, " A")}},
    {440, 110, BlackText, {{RunFont::Body, 0, "отрезка проведём прямую, параллельную"}}},
    {440, 130, BlackText, {{RunFont::Body, 0, "вторичной проекции, и линией связи получим"}}},
    {440, 150, BlackText, {{RunFont::Body, 0, "точку 1. Четырёхугольник"},
                           WithinBlanks(RunFont::Letter, " A' – 1 – B' – A'"), {RunFont::Index, 1, "1", 10}}},
    {440, 170, BlackText, {{RunFont::Body, 0, "на самом деле прямоугольник (его противопо-"}}},
    {440, 190, BlackText, {{RunFont::Body, 0, "ложные стороны параллельны), и его диагональ"}}},
    {440, 210, BlackText, {{RunFont::Letter, 0, "1 – A'"}, {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Body, " делит перспективу"),
                           WithinBlanks(RunFont::Letter, " A'B'"), WithinBlanks(RunFont::Body, " попо-")}},
    {440, 230, BlackText, {{RunFont::Body, 0, "лам. Затем построим прямоугольник"},
                           WithinBlanks(RunFont::Letter, " 2 – 4 – B' – 5")}},
    {440, 250, BlackText, {{RunFont::Body, 0, "и его диагональю получим точку деления 7;"}}},
    {440, 270, BlackText, {{RunFont::Body, 0, "с помощью прямоугольника"},
                           WithinBlanks(RunFont::Letter, " A' – 6 – 2 – 3,")}},
    {440, 290, BlackText, {{RunFont::Body, 0, "получим точку деления 8."}}},
    {466, 310, BlackText, {{RunFont::Body, 0, "Процедуру повторяем нужное число раз."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(0), TimesScaleX(10), InPixels(0), InPixels(0)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page3Runs};
// The n after the 2 is a run of its own in ExponentFont, raised by 5, while the index digits in
// Index runs are lowered by 10; written into the Body string it would read as 2 times n. The
// exponent counts the rounds of halving: the first diagonal gives 2 equal parts, the points 7 and
// 8 halve both of these and give 4, and a third round would give 8. Sixteen rows reach down to y
// 310, so this is the longest page of the illustration.
MORLIN_PAGE("15.9", Page3);

}  // namespace

// Each of the three pages is complete with its text: no rule is drawn and no colour has to be put
// back, so the result of PrintPage is not used. All three start at y 10 and share the right-hand
// side of the drawing, so they are alternatives and not steps that add up down a column as in
// 15.8.
void Text15_9Page1() { PrintPage(Page1); }
void Text15_9Page2() { PrintPage(Page2); }
void Text15_9Page3() { PrintPage(Page3); }
