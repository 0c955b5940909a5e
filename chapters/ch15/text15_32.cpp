// The text pages of illustration 15.32: the cases of angles that are right
// in reality, and the right angle built on a segment of the object plane.
// Every line is a row of runs: the letters and signs set into it follow
// the measured words before them.
#include "chapters/ch15/ch15_32.h"

namespace {

// The body: 19 in the first band, then 19, 19 and 18 times
// TextScaleY; the lines 5 right in the first band, then 0, -8 and -8 times
// the scale.
constexpr Banded Shift = Shift12(5, 0, -8, -8);
// Signs in the Symbol face of 20, a unit above the line; degree rings of
// radius 2.5.
constexpr RunStyle Fonts = {.sign = 20, .index = 13, .small = 14, .ring = 2.5};


// Takes the table by reference to an array, so its number of rows is deduced as N and need not be
// written anywhere. A plain pointer to rows would not compile here. Rows can be added to a table
// or removed from it without touching its page description, as long as one remains.
template <int N>
constexpr PageDescription RunsPage(const SetLine (&runs)[N]) {
    // What the fifteen pages share is set here once: a change to the shift, the fonts or the
    // height reaches all of them. The fields must stay in the order of their declaration. The
    // lines field is empty because the text comes from the runs alone, and every row there names
    // its colour itself.
    return {.height = PageBody15_32,
            .colour = BlackText,
            .lines = {},
            .shift = Shift,
            .setsTextFontHeight = true,
            .runStyle = Fonts,
            .setLines = runs};
}

// clang-format off
const SetLine Page1Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, 0, "Рассмотрим ряд простых случаев, когда угол на перспективном изображении,"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "обычно искажённый для глаза, заведомо является прямым в действительности."}}},
    {33, 55, BlackText, {{RunFont::Body, 0, "1.  Если прямая  "}, WithinBlanks(RunFont::Italic, "a"),
                         WithinBlanks(RunFont::Body, "  перпендикулярна предметной плоскости, то все прямые,")}},
    {15, 75, BlackText, {{RunFont::Body, 0, "перпендикулярные ей, лежат в горизонтальной плоскости и сходятся на горизонте."}}},
    {15, 95, BlackText, {{RunFont::Body, 0, "Плоскость  "}, WithinBlanks(RunFont::Symbol, "S", -1),
                         WithinBlanks(RunFont::Body, "  содержит и прямые, перпендикулярные  "),
                         WithinBlanks(RunFont::Italic, "a"), {RunFont::Body, 1, ",  но не пересекающие её."}}},
};
// clang-format on
const PageDescription Sheet1 = RunsPage(Page1Runs);
// Row 95 sets the name of the plane as an S in the Symbol face, where that code shows a capital
// sigma; the -1 lifts it one unit above the line. The same letter in Body or Italic would print as
// a plain S. The step from row 30 to row 55 is 25 instead of 20 and sets the numbered case apart
// from the introduction.
MORLIN_PAGE("15.32", Sheet1);

// clang-format off
const SetLine Page2Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, 0, "2.  Если прямая  "}, WithinBlanks(RunFont::Italic, "a"),
                         WithinBlanks(RunFont::Body, "  параллельна предметной и картинной плоскостям, то все")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "перпендикулярные ей прямые лежат в вертикальных плоскостях, перпендикуляр-"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "ных картине. Линия схода этих плоскостей проходит через главную точку  "},
                         WithinBlanks(RunFont::Italic, "P")}},
    {15, 70, BlackText, {{RunFont::Body, 0, "перпендикулярно горизонту  "}, WithinBlanks(RunFont::Italic, "h."),
                         WithinBlanks(RunFont::Body, "  Среди этих прямых есть и скрещивающиеся с  "),
                         WithinBlanks(RunFont::Italic, "a.")}},
};
// clang-format on
const PageDescription Sheet2 = RunsPage(Page2Runs);
// Where a letter closes a sentence, its full stop is part of the Italic run, as in the h and the a
// of row 70. The blanks doubled around the letters are kept in the strings themselves, so a letter
// moved to another place has to take them along.
MORLIN_PAGE("15.32", Sheet2);

// clang-format off
const SetLine Page3Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, 0, "3.  Если прямая  "}, WithinBlanks(RunFont::Italic, "a"),
                         WithinBlanks(RunFont::Body, "  проходит через главную точку  "),
                         WithinBlanks(RunFont::Italic, "P"), {RunFont::Body, 1, ",  то в действительности она"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "перпендикулярна картине, и все прямые, перпендикулярные  "},
                         WithinBlanks(RunFont::Italic, "a"), {RunFont::Body, 1, ",  лежат в плоскостях,"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "параллельных картине: их точки схода удалены в бесконечность. В этих плос-"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "костях есть и прямые, скрещивающиеся с  "},
                         WithinBlanks(RunFont::Italic, "a.")}},
};
// clang-format on
const PageDescription Sheet3 = RunsPage(Page3Runs);
// The comma after P and the one after a are Body runs that start with the sign, so they stand
// upright and tight behind the italic letter. This case is the limit of the others: the
// perpendicular lines have no vanishing point within reach, so the text names no line for them.
MORLIN_PAGE("15.32", Sheet3);

// clang-format off
const SetLine Page4Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, 0, "4.  Если одна сторона угла имеет точку схода в точке дальности на горизонте,"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "а другая  –  во второй точке дальности, то угол в действительности прямой"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "(см. 15.13,  15.14,  15.31):  он лежит в предметной плоскости или параллелен ей."}}},
};
// clang-format on
const PageDescription Sheet4 = RunsPage(Page4Runs);
MORLIN_PAGE("15.32", Sheet4);

// clang-format off
const SetLine Page5Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, 0, "5.  Все прямые с точкой схода  "}, WithinBlanks(RunFont::Italic, "D"),
                         WithinBlanks(RunFont::Body, "  в действительности параллельны предметной")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "плоскости и друг другу. Взаимно параллельные плоскости, перпендикулярные им"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "(и предметной плоскости), имеют на картине общую линию схода; она проходит"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "через вторую точку дальности перпендикулярно горизонту."}}},
};
// clang-format on
const PageDescription Sheet5 = RunsPage(Page5Runs);
// Ends at row 70, which leaves rows 90, 110 and 130 free for the single rows of pages 6, 7 and 8.
MORLIN_PAGE("15.32", Sheet5);

// clang-format off
const SetLine Page6Runs[] = {
    {33, 90, BlackText, {{RunFont::Body, 0, "Все прямые, лежащие в плоскости фигуры  "},
                         WithinBlanks(RunFont::Symbol, "S", -1), {RunFont::Body, 1, ",  перпендикулярны прямой  "},
                         WithinBlanks(RunFont::Italic, "a.")}},
};
// clang-format on
const PageDescription Sheet6 = RunsPage(Page6Runs);
// Its one row stands at 90, 20 below the last row of page 5, so it can be added under that page
// without covering it.
MORLIN_PAGE("15.32", Sheet6);

// clang-format off
const SetLine Page7Runs[] = {
    {33, 110, BlackText, {{RunFont::Body, 0, "Прямая  "}, WithinBlanks(RunFont::Italic, "b"),
                          WithinBlanks(RunFont::Body, "  параллельна  "), WithinBlanks(RunFont::Italic, "a"),
                          {RunFont::Body, 1, ";  если  "}, WithinBlanks(RunFont::Italic, "B = b"),
                          WithinBlanks(RunFont::Symbol, " З S", -1), {RunFont::Body, 1, ",  то  "},
                          WithinBlanks(RunFont::Symbol, "Р", -1), {RunFont::Italic, 1, "(b,  c)"},
                          WithinBlanks(RunFont::Body, " = 90"), RingAfterInk(RingFill::White, 1, 4), {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Sheet7 = RunsPage(Page7Runs);
// The formula changes face several times within one row. The Symbol strings hold Cyrillic letters
// whose codes show signs in that face: the З stands for the intersection sign in B = b ∩ Σ, the Р
// for the angle sign before (b, c). A Latin P typed instead would show a capital pi. The bracket
// after the angle sign is an Italic run, since in the Symbol face its letters would turn Greek.
MORLIN_PAGE("15.32", Sheet7);

// clang-format off
const SetLine Page8Runs[] = {
    {33, 130, BlackText, {{RunFont::Body, 0, "Следовательно, любой угол вида  "},
                          WithinBlanks(RunFont::Symbol, "Р", -1), {RunFont::Italic, 1, "K"},
                          WithinBlanks(RunFont::Body, "  в действительности равен 90"), RingAfterInk(RingFill::White, 1, 4),
                          {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Sheet8 = RunsPage(Page8Runs);
// The angle sign and its K are two runs because they need two faces. The ring comes straight after
// the run that ends in 90, so no text may be put between them.
MORLIN_PAGE("15.32", Sheet8);

// clang-format off
const SetLine Page9Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, 0, "6.  Пусть  "}, WithinBlanks(RunFont::Symbol, "S", -1),
                         WithinBlanks(RunFont::Body, "  –  вертикальная плоскость,  "),
                         WithinBlanks(RunFont::Italic, "L"),
                         WithinBlanks(RunFont::Body, "  –  точка схода её следа на предметной")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "плоскости,  "}, WithinBlanks(RunFont::Italic, "l"),
                         WithinBlanks(RunFont::Body, "  –  её линия схода. Произвольную точку  "),
                         WithinBlanks(RunFont::Italic, "A"), WithinBlanks(RunFont::Body, "  плоскости  "),
                         WithinBlanks(RunFont::Symbol, "S", -1), WithinBlanks(RunFont::Body, "  примем")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "за центр квадрата с горизонтальной стороной. Его диагонали наклонены под углом 45"},
                         RingAfterInk(RingFill::White, 1, 4)}},
    {15, 70, BlackText, {{RunFont::Body, 0, "(см. 15.15)  и имеют точки схода  "},
                         WithinBlanks(RunFont::Italic, "U,  "), WithinBlanks(RunFont::Italic, "U"),
                         BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Body, "  на  "),
                         WithinBlanks(RunFont::Italic, "l"),
                         {RunFont::Body, 1, ".  Поэтому при любом положении точки  "},
                         WithinBlanks(RunFont::Italic, "A")}},
    {15, 90, BlackText, {{RunFont::Body, 0, "угол между прямыми  "}, WithinBlanks(RunFont::Italic, "a"),
                         WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "b"),
                         WithinBlanks(RunFont::Body, "  прямой.")}},
};
// clang-format on
const PageDescription Sheet9 = RunsPage(Page9Runs);
// The two distance points share the letter U and differ only by the bar. Hence they are separate
// runs: the first holds the comma and its blanks, and the bar follows the second. Joined into one
// run, the bar could not tell them apart. The right angle comes from the diagonals of a square,
// which lean 45 degrees to either side, and 45 + 45 = 90.
MORLIN_PAGE("15.32", Sheet9);

// The equation of row 30 reads |SP| = |PD| = |LU| = |LŪ|, S: its last U
// carries a bar.
// clang-format off
const SetLine Page10Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, 0, "Итак, при любом положении точки  "},
                         WithinBlanks(RunFont::Italic, "L"),
                         WithinBlanks(RunFont::Body, "  на горизонте угол вида  "),
                         WithinBlanks(RunFont::Symbol, "Р", -1), {RunFont::Italic, 1, "K"},
                         WithinBlanks(RunFont::Body, "  в действительности прямой,")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "если  "},
                         WithinBlanks(RunFont::Italic, "|SP| = |PD| = |LU| = |L"), {RunFont::Italic, 1, "U"},
                         BarOverRuns(1, 0, 0), {RunFont::Italic, 1, "|,  S"},
                         WithinBlanks(RunFont::Body, "  –  точка зрения; положение основания картины"),
                         WithinBlanks(RunFont::Italic, "  k")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "значения не имеет."}}},
};
// clang-format on
const PageDescription Sheet10 = RunsPage(Page10Runs);
// The equation is cut before its last U and again after it, so that the bar covers this letter and
// neither the L nor the closing stroke. Pages 10, 11 and 12 use rows 10 to 50, 70 to 110 and 130
// to 170, an even step of 20 throughout, so they can stand below one another as one text.
MORLIN_PAGE("15.32", Sheet10);

// clang-format off
const SetLine Page11Runs[] = {
    {33, 70, BlackText, {{RunFont::Body, 0, "Кроме того, каждая прямая из точки  "},
                         WithinBlanks(RunFont::Italic, "U"),
                         WithinBlanks(RunFont::Body, "  перпендикулярна плоскости, наклонённой под 45"),
                         RingAfterInk(RingFill::White, 1, 4), {RunFont::Body, 1, ","}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "линия схода которой параллельна  "},
                         WithinBlanks(RunFont::Italic, "h"),
                         WithinBlanks(RunFont::Body, "  и проходит через точку дальности  "),
                         WithinBlanks(RunFont::Italic, "U"), BarOverRuns(1, 0, 0), {RunFont::Body, 1, ";"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "поэтому и углы вида  "}, WithinBlanks(RunFont::Symbol, "Р", -1),
                          {RunFont::Italic, 1, "N"}, WithinBlanks(RunFont::Body, "  прямые.")}},
};
// clang-format on
const PageDescription Sheet11 = RunsPage(Page11Runs);
// Begins at row 70, directly after the last row of page 10; a row added there would land on this
// one. The barred U closes its clause with a semicolon in a run of its own, set after the bar
// item.
MORLIN_PAGE("15.32", Sheet11);

// clang-format off
const SetLine Page12Runs[] = {
    {33, 130, BlackText, {{RunFont::Body, 0, "Точки дальности  "}, WithinBlanks(RunFont::Italic, "U,  "),
                          WithinBlanks(RunFont::Italic, "U"), BarOverRuns(1, 0, 0),
                          WithinBlanks(RunFont::Body, "  играют одинаковую роль, а точка  "),
                          WithinBlanks(RunFont::Italic, "L"), WithinBlanks(RunFont::Body, "  на  "),
                          WithinBlanks(RunFont::Italic, "h"), WithinBlanks(RunFont::Body, "  произвольна;")}},
    {15, 150, BlackText, {{RunFont::Body, 0, "поэтому каждый угол вида  "}, WithinBlanks(RunFont::Symbol, "Р", -1),
                          {RunFont::Italic, 1, "N"},
                          WithinBlanks(RunFont::Body, "  является прямым, то есть в действительности")}},
    {15, 170, BlackText, {{RunFont::Body, 0, "равен 90"}, RingAfterInk(RingFill::White, 1, 4), {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Sheet12 = RunsPage(Page12Runs);
// The last of the three pages, from row 130 on. As on page 9, the first U carries its comma and
// stays without a bar, and the bar follows the second U.
MORLIN_PAGE("15.32", Sheet12);

// clang-format off
const SetLine Page13Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, 0, "7.  Вертикальные точки дальности равноправны, поэтому любой угол вида  "},
                         WithinBlanks(RunFont::Symbol, "Р", -1), {RunFont::Italic, 1, "M"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "в действительности равен 90"}, RingAfterInk(RingFill::White, 1, 4),
                         {RunFont::Body, 1, ".  Плоскость угла  "}, WithinBlanks(RunFont::Italic, "M"),
                         WithinBlanks(RunFont::Body, "  наклонная, как показывает её линия")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "схода  1 – 2."}}},
};
// clang-format on
const PageDescription Sheet13 = RunsPage(Page13Runs);
// Starts at row 10 again, so it cannot stand together with page 10 or any other page that begins
// at the top. The 1 – 2 in the last row refers to numbered points of the drawing and must agree
// with them.
MORLIN_PAGE("15.32", Sheet13);

// clang-format off
const SetLine Page14Runs[] = {
    {30, 8, BlackText, {{RunFont::Body, 0, "Построить прямой угол,  одна сторона которого  –  произвольный отрезок в предметной плоскости."}}},
};
// clang-format on
const PageDescription Sheet14 = RunsPage(Page14Runs);
// The row stands at 8, two units higher than the first rows of the other pages, above the rule
// that Text15_32Page14 draws at y 30. It is one long row starting at x 30, so added words lengthen
// it to the right and do not wrap.
MORLIN_PAGE("15.32", Sheet14);

// clang-format off
const SetLine Page15Runs[] = {
    {30, 35, BlackText, {{RunFont::Body, 0, "Используем вертикальную точку дальности (точку зрения, совмещённую с карти-"}}},
    {15, 55, BlackText, {{RunFont::Body, 0, "ной, как в 15.30). Перпендикуляр  "},
                         WithinBlanks(RunFont::Italic, "AC"),
                         WithinBlanks(RunFont::Body, "  лежит в предметной плоскости; вертикальная")}},
    {15, 75, BlackText, {{RunFont::Body, 0, "плоскость через  "}, WithinBlanks(RunFont::Italic, "AC"),
                         WithinBlanks(RunFont::Body, "  содержит лишь прямые, перпендикулярные  "),
                         WithinBlanks(RunFont::Italic, "AB,  n"), WithinBlanks(RunFont::Body, "  –  её линия")}},
    {15, 95, BlackText, {{RunFont::Body, 0, "схода. Основание картины показывает, лежит ли  "},
                         WithinBlanks(RunFont::Italic, "ABC"),
                         WithinBlanks(RunFont::Body, "  в предметной плоскости или ей параллелен.")}},
};
// clang-format on
const PageDescription Sheet15 = RunsPage(Page15Runs);
// Starts at row 35, under the rule that page 14 draws at y 30, so the task and its solution can be
// shown together. In row 75 the AB and the n share one Italic run with their comma, which is
// therefore italic too.
MORLIN_PAGE("15.32", Sheet15);

}  // namespace

// Pages 1 to 13 and 15 are text alone, so the result of PrintPage matters only to page 14, which
// draws something after it.
void Text15_32Page1() { PrintPage(Sheet1); }
void Text15_32Page2() { PrintPage(Sheet2); }
void Text15_32Page3() { PrintPage(Sheet3); }
void Text15_32Page4() { PrintPage(Sheet4); }
void Text15_32Page5() { PrintPage(Sheet5); }
void Text15_32Page6() { PrintPage(Sheet6); }
void Text15_32Page7() { PrintPage(Sheet7); }
void Text15_32Page8() { PrintPage(Sheet8); }
void Text15_32Page9() { PrintPage(Sheet9); }
void Text15_32Page10() { PrintPage(Sheet10); }
void Text15_32Page11() { PrintPage(Sheet11); }
void Text15_32Page12() { PrintPage(Sheet12); }
void Text15_32Page13() { PrintPage(Sheet13); }

// The task, with a blue rule under it from design x 20 to 725.
void Text15_32Page14() {
    // Without the printed task the rule would stand alone, so it is skipped too.
    if (!PrintPage(Sheet14)) return;
    // The view is the plain one, without the shift of the text rows: the rule keeps its ends at 20
    // and 725 in every band, while the row above it, set at 30, starts at 30 - 8 = 22 in the two
    // upper bands.
    const View d(DesignUnits);
    // The pen is passed in the call, so nothing has to be selected before it.
    d.Line(ThinPen(DarkBlue), Pt{20, 30}, Pt{725, 30});
}

void Text15_32Page15() { PrintPage(Sheet15); }
