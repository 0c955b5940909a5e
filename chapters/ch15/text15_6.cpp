// The four text pages of illustration 15.6, segments of given length: the
// statements and solutions of its two problems.
#include "chapters/ch15/ch15_1.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {31, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText},
                         WithinBlanks(RunFont::Body, "  Даны перспективы вертикального отрезка"),
                         WithinBlanks(RunFont::Letter, " AB")}},
    {40, 30, BlackText, {{RunFont::Body, 0, "и точек"}, WithinBlanks(RunFont::Letter, " C, D"),
                         {RunFont::Body, 1, ", причём точки"}, WithinBlanks(RunFont::Letter, " B, C, D"),
                         WithinBlanks(RunFont::Body, " лежат")}},
    {40, 50, BlackText, {{RunFont::Body, 0, "в предметной плоскости. Определить длину"}}},
    {40, 70, BlackText, {{RunFont::Body, 0, "отрезка"}, WithinBlanks(RunFont::Letter, " AB,"),
                         WithinBlanks(RunFont::Body, " построить вертикальные отрезки")}},
    {40, 90, BlackText, {{RunFont::Letter, 0, "CE = AB"}, WithinBlanks(RunFont::Body, " и"),
                         WithinBlanks(RunFont::Letter, " DF"), WithinBlanks(RunFont::Body, " заданной длины.")}},
};
// clang-format on
const PageDescription Page1 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(0), TimesScaleX(5), InPixels(0), TimesScaleX(-20)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page1Runs};
// The pages of this illustration differ in their shifts, so each description is written out in
// full. In the fourth band this one moves left by 20 times the horizontal scale. The leftmost line
// starts at 31, which leaves 11 design units before the left edge; a larger shift would soon cut
// off the heading.
MORLIN_PAGE("15.6", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {455, 10, BlackText, {{RunFont::Body, 0, "Решение:", 0, BlueText},
                          WithinBlanks(RunFont::Body, "  Проведём  горизонтальную  прямую")}},
    {462, 30, BlackText, {{RunFont::Body, 0, "произвольного направления через точку"},
                          WithinBlanks(RunFont::Letter, " B")}},
    {462, 50, BlackText, {{RunFont::Body, 0, "и отметим точки её пересечения с линией"}}},
    {462, 70, BlackText, {{RunFont::Body, 0, "горизонта и основанием картины. Через"},
                          WithinBlanks(RunFont::Letter, " A")}},
    {462, 90, BlackText, {{RunFont::Body, 0, "проведём параллельную ей прямую от точки"}}},
    {462, 110, BlackText, {{RunFont::Body, 0, "схода до картины (точка 2 лежит на пер-"}}},
    {462, 130, BlackText, {{RunFont::Body, 0, "пендикуляре к основанию картины)."}}},
    {462, 150, BlackText, {{RunFont::Body, 0, "Отрезок 1 – 2 даёт натуральную величину рас-"}}},
    {462, 170, BlackText, {{RunFont::Body, 0, "стояния между прямыми"}, WithinBlanks(RunFont::Letter, " AL, BL.")}},
    {486, 195, BlackText, {{RunFont::Body, 0, "Для построения перспективы отрезка"},
                           WithinBlanks(RunFont::Letter, " CE")}},
    {462, 215, BlackText, {{RunFont::Body, 0, "используем прямые, параллельные линии"}}},
    {462, 235, BlackText, {{RunFont::Body, 0, "горизонта."}}},
    {486, 260, BlackText, {{RunFont::Body, 0, "Отложим от основания картины верти-"}}},
    {462, 280, BlackText, {{RunFont::Body, 0, "кально отрезок  3 – 4  заданной длины и про-"}}},
    {462, 300, BlackText, {{RunFont::Body, 0, "ведём прямую"}, WithinBlanks(RunFont::Letter, " 3 – D"),
                           WithinBlanks(RunFont::Body, " до линии горизонта; через")}},
    {462, 320, BlackText, {{RunFont::Body, 0, "точку схода проведём прямую"},
                           WithinBlanks(RunFont::Letter, " N – 4,"), WithinBlanks(RunFont::Body, " парал-")}},
    {462, 340, BlackText, {{RunFont::Body, 0, "лельную"}, WithinBlanks(RunFont::Letter, " 3 – D"),
                           WithinBlanks(RunFont::Body, " и отстоящую от неё на задан-")}},
    {462, 360, BlackText, {{RunFont::Body, 0, "ное расстояние; она и определит"},
                           WithinBlanks(RunFont::Letter, " DF.")}},
};
// clang-format on
const PageDescription Page2 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(0), TimesScaleX(5), InPixels(0), InPixels(0)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page2Runs};
// Paragraphs are set apart by a step of 25 instead of 20, as from y 170 to 195 and from 235 to
// 260, and by an indent of 24. A digit that names a line together with a letter, as in 3 – D, is
// in a Letter run, while digits on their own stay in the Body text. Segment 1 – 2 shows the true
// length because it lies in the picture plane, where nothing is foreshortened.
MORLIN_PAGE("15.6", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {31, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText},
                         WithinBlanks(RunFont::Body, "  Построить отрезки горизонтальных прямых")}},
    {40, 30, BlackText, {{RunFont::Body, 0, "заданной длины. Прямая"}, WithinBlanks(RunFont::Letter, " a"),
                         WithinBlanks(RunFont::Body, " перпендикулярна,")}},
    {40, 50, BlackText, {{RunFont::Body, 0, "а прямая"}, WithinBlanks(RunFont::Letter, " b"),
                         WithinBlanks(RunFont::Body, " параллельна картинной плоскости;")}},
    {40, 70, BlackText, {{RunFont::Body, 0, "обе прямые лежат в предметной плоскости. Глав-"}}},
    {40, 90, BlackText, {{RunFont::Body, 0, "ное  расстояние  известно."}}},
};
// clang-format on
const PageDescription Page3 = {
    .height = Height12Scaled(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .shift = Bands12(InPixels(0), TimesScaleX(-5), InPixels(0), TimesScaleX(-20)).Truncated(),
    .setsTextFontHeight = true,
    .runStyle = Fonts15(20, 20),
    .setLines = Page3Runs};
// The letters are 20 high here against 19 on the other three pages, while the running text keeps
// its 19, 19, 20 and 19. The second band moves left by 5 times the scale, where page 1 moves right
// by as much, so the two statements do not start at the same place there. The double blanks in the
// last line are typed into the string and widen its gaps.
MORLIN_PAGE("15.6", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Решение:", 0, BlueText}, WithinBlanks(RunFont::Body, "  От точки"),
                          WithinBlanks(RunFont::Letter, " A"),
                          WithinBlanks(RunFont::Body, " вдоль основания  карти-")}},
    {445, 30, BlackText, {{RunFont::Body, 0, "ны отложим отрезок заданной длины; из точки 1"}}},
    {445, 50, BlackText, {{RunFont::Body, 0, "проведём прямую"}, WithinBlanks(RunFont::Letter, " 1 – D"),
                          WithinBlanks(RunFont::Body, " в точку дальности.")}},
    {445, 70, BlackText, {{RunFont::Body, 0, "Треугольник"}, WithinBlanks(RunFont::Letter, " 1 – A – B"),
                          WithinBlanks(RunFont::Body, " равнобедренный, так как")}},
    {445, 90, BlackText, {{RunFont::Body, 0, "угол при вершине 1 равен 45"}, RingAfterInk(RingFill::White, 1, 5),
                          {RunFont::Body, 1, "."}}},
    {465, 115, BlackText, {{RunFont::Body, 0, "Через точку"}, WithinBlanks(RunFont::Letter, " E"),
                           WithinBlanks(RunFont::Body, " проведём произвольную")}},
    {445, 135, BlackText, {{RunFont::Body, 0, "горизонтальную прямую и отметим её точку"}}},
    {445, 155, BlackText, {{RunFont::Body, 0, "схода; на основании картины отложим отре-"}}},
    {445, 175, BlackText, {{RunFont::Body, 0, "зок 2 – 3 заданной длины и проведём прямую"}}},
    {445, 195, BlackText, {{RunFont::Letter, 0, "3 – L,"}, WithinBlanks(RunFont::Body, " параллельную прямой"),
                           WithinBlanks(RunFont::Letter, " 2 – L;"), WithinBlanks(RunFont::Body, " она опреде-")}},
    {445, 215, BlackText, {{RunFont::Body, 0, "лит искомый отрезок на прямой"},
                           WithinBlanks(RunFont::Letter, " b.")}},
};
// clang-format on
const PageDescription Page4 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(0), TimesScaleX(5), InPixels(0), InPixels(0)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page4Runs};
// The construction rests on the 45 degrees: the line through A is perpendicular to the picture, so
// the triangle has a right angle at A and its legs 1 – A and A – B are equal. The length laid off
// along the base is thus carried over to the line. In the second part, the lines from 2 and 3 are
// parallel and meet at L, so they cut the same length from any line parallel to the base. The
// shift equals that of page 2.
MORLIN_PAGE("15.6", Page4);

}  // namespace

void Text15_6Page1() { PrintPage(Page1); }
// The solution stands to the right of the statement, which starts at x 31, and the upright rule
// parts the two columns.
void Text15_6Page2() {
    // Without the page there is no rule either, so a false result does not leave a lone line on
    // the screen.
    if (!PrintPage(Page2)) return;
    // Both ends have x 440, so the rule is vertical, 15 units left of the first line at 455 and 22
    // left of the others at 462. It runs from y 0 to 150, past the statement's last line at 90,
    // though the solution itself goes on down to 360. The page's shift is not handed over in this
    // call, so after a change to that shift look at the gap again in each band.
    PageRule(440, 0, 440, 150);
}
void Text15_6Page3() { PrintPage(Page3); }
// Works as page 2 does, with the rule drawn only after the page has been printed.
void Text15_6Page4() {
    if (!PrintPage(Page4)) return;
    // The column starts further left here, at 440, and the rule moves with it to 425, which keeps
    // the same 15 units between them. If the lines of page 4 are moved across, change both x
    // values here by the same amount, or the rule will slant.
    PageRule(425, 0, 425, 150);
}
