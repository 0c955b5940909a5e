// The text pages of illustration 16.1, geometric shadows: light and shadow
// cones, the penumbra, the standard direction of light, the shadow of a
// segment on the two planes, and the shadows of three special segments.
#include "chapters/ch16/ch16_1.h"

namespace {


// -------------------------------------------------------------- page 1
// clang-format off
const SetLine Page1Runs[] = {
    {29, 10, BlackText, {{RunFont::Body, 0, "Освещённость объекта зависит от его положения"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "относительно источника света и от формы его по-"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "верхности. Лучи, освещающие тело, образуют"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "световой конус, а за телом лежит конус тени."}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "Неосвещённая часть тела — его собственная тень,"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "сечение конуса тени поверхностью — падающая"}}},
    {15, 130, BlackText, {{RunFont::Body, 0, "тень. Контур падающей тени есть проекция кон-"}}},
    {15, 150, BlackText, {{RunFont::Body, 0, "тура собственной тени."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(0, 0, 0, -5),
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page1Runs};
// The text is broken into lines by hand: a word split at the end of one entry, as in "по-" and
// "верхности", goes on at the start of the next, so new wording means moving breaks and hyphens
// too. The paragraph starts at x = 29 and the other lines at 15; above the scale 1.65 the shift
// makes them 24 and 10.
MORLIN_PAGE("16.1", Page1);

// -------------------------------------------------------------- page 2
// clang-format off
const SetLine Page2Runs[] = {
    {505, 10, BlackText, {{RunFont::Body, 0, "В случае протяжённого источника"}}},
    {490, 30, BlackText, {{RunFont::Body, 0, "света вокруг тени образуется полу-"}}},
    {490, 50, BlackText, {{RunFont::Body, 0, "тень — область, куда свет источника"}}},
    {490, 70, BlackText, {{RunFont::Body, 0, "попадает лишь частично."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page2Runs};
MORLIN_PAGE("16.1", Page2);

// -------------------------------------------------------------- page 3
// The standard direction, printed on the right of page 3 and moved to the
// left column of page 4.
// clang-format off
const SetLine DirectionRuns[] = {
    {450, 10, BlackText, {{RunFont::Body, 0, "Направление  лучей света  принимают"}}},
    {435, 30, BlackText, {{RunFont::Body, 0, "параллельным диагонали куба, грани"}}},
    {435, 50, BlackText, {{RunFont::Body, 0, "которого параллельны плоскостям проек-"}}},
    {435, 70, BlackText, {{RunFont::Body, 0, "ций; проекции луча составляют  45"}, RingAfterInk(RingFill::White, 1, 4)}},
    {435, 90, BlackText, {{RunFont::Body, 0, "с осью  "}, WithinBlanks(RunFont::Italic, "X.")}},
};
// clang-format on
const PageDescription Direction = {.height = ShadowPageBody,
                                   .colour = BlackText,
                                   .lines = {},
                                   .shift = Shift12(0, 0, -5, -3),
                                   .setsTextFontHeight = true,
                                   .runStyle = ShadowRunFonts,
                                   .setLines = DirectionRuns};

// clang-format off
const SetLine Page3Runs[] = {
    {29, 10, BlackText, {{RunFont::Body, 0, "В ортогональных проекциях и в аксоно-"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "метрии источник света считают беско-"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "нечно удалённой светящейся точкой:"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "лучи света параллельны. В перспективе"}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "источником может быть и точка на конеч-"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "ном расстоянии."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(0, 0, -5, -3),
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page3Runs};
// Page3 has the same shift as Direction, so the two columns of the screen move left together: by 5
// units above the scale 1.5 and by 3 above 1.65.
MORLIN_PAGE("16.1", Page3);
// The degree sign after 45 is a ring run and not a character, so it has to stay directly behind
// the run that ends in 45. Direction is kept apart from Page3 because two step functions print it,
// one of them at an offset.
MORLIN_PAGE("16.1", Direction);

// -------------------------------------------------------------- page 4
// clang-format off
const SetLine Page4Runs[] = {
    {410, 10, BlackText, {{RunFont::Body, 0, "Построим тень точки  "}, WithinBlanks(RunFont::Italic, "A"),
                          WithinBlanks(RunFont::Body, "  на  "), WithinBlanks(RunFont::Symbol, "P"),
                          {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ":  через  "},
                          WithinBlanks(RunFont::Italic, "A")}},
    {395, 30, BlackText, {{RunFont::Body, 0, "проводим луч  "}, WithinBlanks(RunFont::Italic, "s"),
                          {RunFont::Body, 1, ",  через  "}, WithinBlanks(RunFont::Italic, "A'"),
                          WithinBlanks(RunFont::Body, "  — его проекцию  "), WithinBlanks(RunFont::Italic, "s'"),
                          {RunFont::Body, 1, "; они"}}},
    {395, 50, BlackText, {{RunFont::Body, 0, "пересекаются в тени  "}, WithinBlanks(RunFont::Italic, "A*"),
                          {RunFont::Body, 1, ".  Так же строим тень"}}},
    {395, 70, BlackText, {{RunFont::Body, 0, "точки  "}, WithinBlanks(RunFont::Italic, "B"),
                          {RunFont::Body, 1, ".  Её луч сначала встречает  "},
                          WithinBlanks(RunFont::Symbol, "P"), {RunFont::Index, 1, "2", 10}}},
    {395, 90, BlackText, {{RunFont::Body, 0, "(действительная тень  "}, WithinBlanks(RunFont::Italic, "B*"),
                          {RunFont::Body, 1, "),  а  "}, WithinBlanks(RunFont::Symbol, "P"),
                          {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, "  — лишь")}},
    {395, 110, BlackText, {{RunFont::Body, 0, "затем (мнимая тень  "}, WithinBlanks(RunFont::Italic, "(B*)"),
                           {RunFont::Body, 1, ").  Тень отрезка  "}, WithinBlanks(RunFont::Italic, "AB")}},
    {395, 130, BlackText, {{RunFont::Body, 0, "ломается на оси  "}, WithinBlanks(RunFont::Italic, "X"),
                           WithinBlanks(RunFont::Body, "  в точке  1.")}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(0, 0, -2, -5),
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page4Runs};
// A line gives an x for its first run alone; the names, plane letters and indices come after the
// words before them, so a longer body run pushes the rest of its line to the right. The planes are
// the Latin letter P in Symbol runs, which that font shows as a capital pi, so letter and font
// have to change together.
MORLIN_PAGE("16.1", Page4);

// ---------------------------------------------------------- pages 5 and 6
// The rays and the break point, printed as the second half of page 5 and
// moved into the top band as the left column of page 6.
// clang-format off
const SetLine BreakRuns[] = {
    {400, 195, BlackText, {{RunFont::Body, 0, "Проведя  через  проекции  точек  про-"}}},
    {385, 215, BlackText, {{RunFont::Body, 0, "екции лучей,  находим проекции теней"}}},
    {385, 235, BlackText, {{RunFont::Italic, 0, "A*,  B*"}, WithinBlanks(RunFont::Body, "  и мнимой тени  "),
                           WithinBlanks(RunFont::Italic, "(B*)"), {RunFont::Body, 1, ".  Излом тени —"}}},
    {385, 255, BlackText, {{RunFont::Body, 0, "точка  1 "}, WithinBlanks(RunFont::Body, " = "),
                           WithinBlanks(RunFont::Italic, "A*"), {RunFont::Index, 1, "1", 10},
                           {RunFont::Italic, 1, "(B*)"}, {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Symbol, " З "), WithinBlanks(RunFont::Italic, "X"),
                           {RunFont::Body, 1, ",  тень"}}},
    {385, 275, BlackText, {{RunFont::Body, 0, "отрезка — ломаная  "}, WithinBlanks(RunFont::Italic, "A*"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " – 1 –"),
                           {RunFont::Italic, 5, "B*"}, {RunFont::Index, 1, "2", 10},
                           {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Break = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(0, 0, 3, 0),
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = BreakRuns};
// These lines continue the column of Page5: its last line is at y = 175 and the first one here at
// 195, with the same left edges and the same shift. Giving only one of the two another shift would
// break the column's edge. Page 6 prints the same runs again, so new wording shows on both pages.
MORLIN_PAGE("16.1", Break);

// clang-format off
const SetLine Page5Runs[] = {
    {400, 155, BlackText, {{RunFont::Body, 0, "Аналогично решается задача и в орто-"}}},
    {385, 175, BlackText, {{RunFont::Body, 0, "гональных проекциях."}}},
};
// clang-format on
const PageDescription Page5 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(0, 0, 3, 0),
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page5Runs};
// Only two lines stand here because the rest of the column is in Break, which page 6 repeats
// without them. A third line at y = 195 would land on the first line of Break.
MORLIN_PAGE("16.1", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {441, 10, BlackText, {{RunFont::Body, 0, "Нетрудно видеть, что построение тени"}}},
    {428, 30, BlackText, {{RunFont::Body, 0, "фигуры на плоскости проекций при ор-"}}},
    {428, 50, BlackText, {{RunFont::Body, 0, "тогональном проецировании геометри-"}}},
    {428, 70, BlackText, {{RunFont::Body, 0, "чески равносильно построению её вспо-"}}},
    {428, 90, BlackText, {{RunFont::Body, 0, "могательной параллельной проекции."}}},
};
// clang-format on
const Banded Page6Shift = Shift12(0, 0, 0, -3);
// The shift has a name because two places need the same value: this description and the call in
// Text16_1Page6 that prints Break beside it. Above the scale 1.65 both columns go 3 units left,
// the right one from 428 to 425.
const PageDescription Page6 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Page6Shift,
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page6Runs};
// The y values 10 to 90 are the ones Break gets when it is moved up by 185 units, so the two
// columns line up row by row.
MORLIN_PAGE("16.1", Page6);

// -------------------------------------------------------------- page 7
// clang-format off
const SetLine Page7Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построим тень  вертикального отрезка  "},
                         WithinBlanks(RunFont::Italic, "AB"), {RunFont::Body, 1, "."}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "На  П"}, {RunFont::Index, 1, "1", 10},
                         WithinBlanks(RunFont::Body, "  она параллельна проекции луча  "),
                         WithinBlanks(RunFont::Italic, "s'"), {RunFont::Body, 1, "."}}},
    {30, 50, BlackText, {{RunFont::Body, 0, "Дойдя до оси  "}, WithinBlanks(RunFont::Italic, "X"),
                         WithinBlanks(RunFont::Body, "  в точке  "), WithinBlanks(RunFont::Italic, "A*"),
                         {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ",  тень пере-"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "ходит на  П"}, {RunFont::Index, 1, "2", 10},
                         WithinBlanks(RunFont::Body, "  и идёт по ней вертикальным")}},
    {15, 90, BlackText, {{RunFont::Body, 0, "отрезком  "}, WithinBlanks(RunFont::Italic, "A*"),
                         {RunFont::Index, 1, "1", 10}, {RunFont::Italic, 1, "A*"},
                         {RunFont::Index, 1, "2", 10}, {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page7 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page7Runs};
// The line at y = 50 starts at x = 30 because it opens a new paragraph. The plane is written here
// with the Cyrillic letter in the body font, unlike the Symbol letter on pages 4 and 8.
MORLIN_PAGE("16.1", Page7);

// -------------------------------------------------------------- page 8
// clang-format off
const SetLine Page8Runs[] = {
    {455, 10, BlackText, {{RunFont::Body, 0, "Прямая  "}, WithinBlanks(RunFont::Italic, "CD"),
                          WithinBlanks(RunFont::Body, "  перпендикулярна  плоскости")}},
    {440, 30, BlackText, {{RunFont::Symbol, 0, "P"}, {RunFont::Index, 1, "2", 10},
                          {RunFont::Body, 1, ".  Лучевая плоскость, проходящая"}}},
    {440, 50, BlackText, {{RunFont::Body, 0, "через неё, фронтально проецирующая"}}},
    {440, 70, BlackText, {{RunFont::Body, 0, "и наклонена к  "}, WithinBlanks(RunFont::Symbol, "P"),
                          {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, "  под углом  45"),
                          RingAfterInk(RingFill::White, 1, 4), {RunFont::Body, 1, "."}}},
    {440, 90, BlackText, {{RunFont::Body, 0, "Часть её следа, принадлежащая от-"}}},
    {440, 110, BlackText, {{RunFont::Body, 0, "резку, и есть тень отрезка."}}},
};
// clang-format on
const PageDescription Page8 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page8Runs};
MORLIN_PAGE("16.1", Page8);

// -------------------------------------------------------------- page 9
// clang-format off
const SetLine Page9Runs[] = {
    {455, 135, BlackText, {{RunFont::Body, 0, "Тень горизонтального отрезка  "},
                           WithinBlanks(RunFont::Italic, "EF")}},
    {440, 155, BlackText, {{RunFont::Body, 0, "строим, зная, что на  П"}, {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Body, "  она параллельна  "),
                           WithinBlanks(RunFont::Italic, "E'F'"), {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page9 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page9Runs};
// Page9 keeps the x values of Page8, 455 and 440, and starts at y = 135, below the last line of
// Page8 at 110. Lines added to Page8 would mean moving these down.
MORLIN_PAGE("16.1", Page9);

// The separators' nudges in design units by band (up to 1.2, above 1.2,
// above 1.5, above 1.65).
double Nudge(double b1, double b2, double b3, double b4) { return DesignBands12(b1, b2, b3, b4).Value(); }

}  // namespace

void Text16_1Page1() { PrintPage(Page1); }

void Text16_1Page2() {
    // A false result ends the step at once, so the separator is drawn only after the text call has
    // returned true.
    if (!PrintPage(Page2)) return;
    // Up to the scale 1.5 the separator stands at 480, above 1.5 at 485 and above 1.65 at 482,
    // left of the text at 490 in each case.
    PageSeparator(480 + Nudge(0, 0, 5, 2), 0, 170);
}

void Text16_1Page3() {
    if (!PrintPage(Page3)) return;
    // The result is not tested here: once Page3 has printed, the separator follows whatever this
    // call returns.
    PrintPage(Direction);
    // The columns move left on large scales while the separator moves right, so the gap to the
    // right column shrinks: 435 - 425 = 10 units up to 1.5, 430 - 428 = 2 above 1.5 and 432 - 427
    // = 5 above 1.65. Little room is left in the third band for a larger nudge or shift.
    PageSeparator(425 + Nudge(0, 0, 3, 2), 0, 150);
}

void Text16_1Page4() {
    // The offset is written as target minus source: 30 - 450 = -420 takes the first line from x =
    // 450 to 30 and the others from 435 to 15, while 0 keeps the y values. The shift repeats the
    // one of Page4, not the one stored in Direction, so that both columns move alike; a change to
    // Page4's shift has to be made here too.
    if (!PrintRunsMoved(Direction, 30 - 450, 0, Shift12(0, 0, -2, -5))) return;
    PrintPage(Page4);
    // Above the scale 1.5 the separator goes from 375 to 385. The text beside it then starts at
    // 393, or at 390 above 1.65, which leaves 8 and 5 units.
    PageSeparator(375 + Nudge(0, 0, 10, 10), 0, 150);
}

void Text16_1Page5() {
    // Page5 goes first and decides whether Break follows; together they form one column from y =
    // 155 to 275.
    if (!PrintPage(Page5)) return;
    PrintPage(Break);
}

void Text16_1Page6() {
    // Here both offsets count: 30 - 400 = -370 takes x = 400 to 30 and 385 to 15, and 10 - 195 =
    // -185 takes the lines at y = 195 to 275 up to 10 to 90. The 400 and 195 are the start of the
    // first line in BreakRuns and have to follow if that line is moved.
    if (!PrintRunsMoved(Break, 30 - 400, 10 - 195, Page6Shift)) return;
    PrintPage(Page6);
    // The separator needs no nudge: the right column comes no nearer than 425, 5 units away.
    PageSeparator(420, 0, 130);
}

void Text16_1Page7() { PrintPage(Page7); }

void Text16_1Page8() {
    if (!PrintPage(Page8)) return;
    // The nudge is not added to x here but passed as a fourth argument, which the other calls
    // leave out. It is -2 up to the scale 1.2 and 0 above it, while x stays 430.
    PageSeparator(430, 0, 130, Nudge(-2, 0, 0, 0));
}

void Text16_1Page9() { PrintPage(Page9); }
