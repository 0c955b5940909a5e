// The text pages of illustration 15.33: the statements of its four
// problems and the outlines of their solutions.  Every line is a row of
// runs: the letters, signs and formulas set into it follow the measured
// words before them.
#include "chapters/ch15/ch15_32.h"

namespace {

// The body of the problem pages (PageBody15_32, frame.h); the lines set 5
// to the right in the smallest band of the window, then 0, -8 and -8 design
// units in the larger ones.  Letters are italic at the body's height.
constexpr Banded Shift = Shift12(5, 0, -8, -8);
// Signs in the Symbol face of 19, a unit above the line (two in the
// statement of problem 2); degree rings of radius 2.5.
constexpr RunStyle Fonts = {.sign = 19, .index = 13, .small = 14, .ring = 2.5};
// The formula of problem 4 has exponents of 15, three units above the line.
constexpr RunStyle FormulaFonts = {.sign = 19, .index = 13, .small = 15, .ring = 2.5};


template <int N>
constexpr PageDescription ProblemPage(const SetLine (&runs)[N], const RunStyle& fonts = Fonts) {
    return {.height = PageBody15_32,
            .colour = BlackText,
            .lines = {},
            .shift = Shift,
            .setsTextFontHeight = true,
            .runStyle = fonts,
            .setLines = runs};
}

// clang-format off
const SetLine Page1Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, 0, "1.  Даны ортогональные проекции системы плоскостей линейной перспективы и отрезка  "},
                         WithinBlanks(RunFont::Italic, "AB.")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "Построить перспективу и вторичную проекцию отрезка, найти начало и бесконечно"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "удалённую точку прямой  "}, WithinBlanks(RunFont::Italic, "A – B.")}},
};
// clang-format on
const PageDescription Sheet1 = ProblemPage(Page1Runs);
MORLIN_PAGE("15.33", Sheet1);

// clang-format off
const SetLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "2.  Построить угол 60"}, RingAfterInk(RingFill::White, 1, 4),
                         WithinBlanks(RunFont::Body, " в плоскости  "), WithinBlanks(RunFont::Symbol, "S", -2),
                         {RunFont::Italic, 1, "(AB, T)"}, {RunFont::Body, 1, ",  если его сторона  "},
                         WithinBlanks(RunFont::Italic, "AB"), WithinBlanks(RunFont::Body, "  и точка  "),
                         WithinBlanks(RunFont::Italic, "T"), WithinBlanks(RunFont::Body, "  заданы")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "перспективой и вторичной проекцией."}}},
};
// clang-format on
const PageDescription Sheet2 = ProblemPage(Page2Runs);
MORLIN_PAGE("15.33", Sheet2);

// The last row ends left of F's label, which stands in the band.
// clang-format off
const SetLine Page3Runs[] = {
    {30, 55, BlackText, {{RunFont::Body, 0, "Найдём линию схода плоскости  "},
                         WithinBlanks(RunFont::Symbol, "S", -1),
                         WithinBlanks(RunFont::Body, "  и примем её за ось вращения, совмещающего")}},
    {16, 75, BlackText, {{RunFont::Body, 0, "точку зрения с картиной (см. 15.30). Построим совмещённую вторую сторону"}}},
    {15, 95, BlackText, {{RunFont::Body, 0, "угла; точка  1  –  точка схода всех прямых, параллельных второй стороне, что"}}},
    {15, 115, BlackText, {{RunFont::Body, 0, "даёт перспективу и вторичную проекцию угла."}}},
};
// clang-format on
const PageDescription Sheet3 = ProblemPage(Page3Runs);
MORLIN_PAGE("15.33", Sheet3);

// clang-format off
const SetLine Page4Runs[] = {
    {33, 8, BlackText, {{RunFont::Body, 0, "3.  Найти главное расстояние, при котором натуральная величина угла, заданного"}}},
    {15, 28, BlackText, {{RunFont::Body, 0, "перспективой и вторичной проекцией, равна 90"}, RingAfterInk(RingFill::White, 1, 4),
                         {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Sheet4 = ProblemPage(Page4Runs);
MORLIN_PAGE("15.33", Sheet4);

// The right-hand column; PS̄ and MPS̄ carry bars over their S.
// clang-format off
const SetLine Page5Runs[] = {
    {450, 55, BlackText, {{RunFont::Body, 0, "Строим линию схода плоскости  "},
                          WithinBlanks(RunFont::Symbol, "S", -1), {RunFont::Italic, 1, "(AB, AC)."}}},
    {435, 75, BlackText, {{RunFont::Body, 0, "Проведём перпендикуляр  "}, WithinBlanks(RunFont::Italic, "PM"),
                          WithinBlanks(RunFont::Body, "  к ней и по-")}},
    {435, 95, BlackText, {{RunFont::Body, 0, "строим полуокружность на  "}, WithinBlanks(RunFont::Italic, "EF"),
                          WithinBlanks(RunFont::Body, "  как на")}},
    {435, 115, BlackText, {{RunFont::Body, 0, "диаметре. Продолжив  "}, WithinBlanks(RunFont::Italic, "PM"),
                           {RunFont::Body, 1, ",  получим вершину"}}},
    {435, 135, BlackText, {{RunFont::Body, 0, "прямого угла, который можно принять"}}},
    {435, 155, BlackText, {{RunFont::Body, 0, "за совмещённый угол  "}, WithinBlanks(RunFont::Italic, "SEF"),
                           {RunFont::Body, 1, ";  "}, WithinBlanks(RunFont::Italic, "R"),
                           WithinBlanks(RunFont::Body, "  –  радиус")}},
    {435, 175, BlackText, {{RunFont::Body, 0, "вращения вокруг  "}, WithinBlanks(RunFont::Italic, "EF"),
                           {RunFont::Body, 1, ".  Главное рас-"}}},
    {435, 195, BlackText, {{RunFont::Body, 0, "стояние  "}, WithinBlanks(RunFont::Italic, "P"),
                           {RunFont::Italic, 1, "S"}, BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Body, "  –  катет треугольника  "),
                           WithinBlanks(RunFont::Italic, "MP"), {RunFont::Italic, 1, "S"}, BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 1, "."}}},
};
// clang-format on
const PageDescription Sheet5 = ProblemPage(Page5Runs);
MORLIN_PAGE("15.33", Sheet5);

// clang-format off
const SetLine Page6Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, 0, "4.  Даны перспектива горизонтального квадрата и горизонт. Найти главную точку  "},
                         WithinBlanks(RunFont::Italic, "P")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "и главное расстояние."}}},
};
// clang-format on
const PageDescription Sheet6 = ProblemPage(Page6Runs);
MORLIN_PAGE("15.33", Sheet6);

// Row 115 holds the formula a = 2R[(2R/Δ - 1)² + 1]^(-1/2).
// clang-format off
const SetLine Page7Runs[] = {
    {15, 55, BlackText, {{RunFont::Body, 0, "Точки  1  и  2  –  точки схода противоположных сторон квадрата; построим на"}}},
    {15, 75, BlackText, {{RunFont::Body, 0, "отрезке  1 – 2  полуокружность и отметим точку схода  3  диагонали  "},
                         WithinBlanks(RunFont::Italic, "BG"), {RunFont::Body, 1, ".  Точку"}}},
    {15, 95, BlackText, {{RunFont::Italic, 0, "S"}, BarOverRuns(1, 0, 0),
                         WithinBlanks(RunFont::Body, "  (см. 15.30) найдём из того, что прямая  3 –"),
                         {RunFont::Italic, 5, "S"}, BarOverRuns(1, 0, 0),
                         WithinBlanks(RunFont::Body, "  делит пополам  "), WithinBlanks(RunFont::Symbol, "Р (", -1),
                         {RunFont::Italic, 1, "S"}, BarOverRuns(1, 0, 0), {RunFont::Body, 1, ", 1, 2)."}}},
    {15, 115, BlackText, {{RunFont::Body, 0, "Отсюда  "}, WithinBlanks(RunFont::Italic, "a = 2R"),
                          {RunFont::Body, 1, "[("}, {RunFont::Italic, 1, "2R /"}, {RunFont::Symbol, 1, "D", -1},
                          {RunFont::Body, 1, "− 1)"}, {RunFont::Small, 1, "2", -3}, {RunFont::Body, 1, "+ 1]"},
                          {RunFont::Small, 1, "−1/2", -3}, {RunFont::Body, 1, ",  где "},
                          WithinBlanks(RunFont::Symbol, "D", -1),
                          WithinBlanks(RunFont::Body, " –  длина отрезка  1 – 3.")}},
    {15, 135, BlackText, {{RunFont::Body, 0, "Затем отметим главную точку и точку дальности."}}},
};
// clang-format on
const PageDescription Sheet7 = ProblemPage(Page7Runs, FormulaFonts);
MORLIN_PAGE("15.33", Sheet7);

}  // namespace

void Text15_33Page1() { PrintPage(Sheet1); }

// The statement closed by a blue line under it to design x 200, its right
// end moved with the page's lines.
void Text15_33Page2() {
    if (!PrintPage(Sheet2)) return;
    ShiftTextPagesAcross(Shift);
    const View page(DesignUnits);
    const View shifted = page.ShiftedWithTextPages();
    Select(ThinPen(DarkBlue));
    LineBetweenViews(page, Pt{0, 50}, shifted, Pt{200, 50});
}

void Text15_33Page3() { PrintPage(Sheet3); }

// The statement closed by a blue line across the window.
void Text15_33Page4() {
    if (!PrintPage(Sheet4)) return;
    const View page(DesignUnits);
    page.Line(ThinPen(DarkBlue), Pt{0, 50}, Pt{800, 50});
}

void Text15_33Page5() { PrintPage(Sheet5); }

// The statement closed by a stepped blue line: under its short second row,
// then up and across above the drawing; its step moved with the page's
// lines, its ends at the window's edges.
void Text15_33Page6() {
    if (!PrintPage(Sheet6)) return;
    ShiftTextPagesAcross(Shift);
    const View page(DesignUnits);
    const View shifted = page.ShiftedWithTextPages();
    Select(ThinPen(DarkBlue));
    LineBetweenViews(page, Pt{0, 52}, shifted, Pt{248, 52});
    shifted.PathTo(Pt{248, 33});
    page.PathTo(Pt{800, 33});
}

void Text15_33Page7() { PrintPage(Sheet7); }
