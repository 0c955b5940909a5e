// The text pages of illustration 15.33: the statements of its four
// problems and the outlines of their solutions.  Every line is a row of
// runs: the letters, signs and formulas set into it follow the measured
// words before them.
#include "chapters/ch15/ch15_32.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0, -8 and -8 design
// units.  Letters are italic at the body's height.
constexpr Banded Shift = ShiftBy12(5, 0, -8, -8);
// Signs in the Symbol face of 19, a unit above the line (two in the
// statement of problem 2); degree rings of radius 2.5.
constexpr RunFonts Fonts = {.sign = 19, .signRaise = 1, .index = 13, .index2 = 14, .indexDrop = 9, .ring = 2.5};
constexpr RunFonts StatementFonts =
    {.sign = 19, .signRaise = 2, .index = 13, .index2 = 14, .indexDrop = 9, .ring = 2.5};
// The formula of problem 4 has exponents of 15, three units above the line.
constexpr RunFonts FormulaFonts = {.sign = 19, .signRaise = 1, .index = 13, .index2 = 15, .indexDrop = -3, .ring = 2.5};


template <int N>
constexpr PageDescription ProblemPage(const RunLine (&runs)[N], const RunFonts& fonts = Fonts) {
    return {.height = PageBody15_32,
            .colour = BlackText,
            .lines = {},
            .shift = Shift,
            .flow = runs,
            .flowFonts = fonts,
            .flowShifted = true};
}

// clang-format off
const RunLine Page1Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, "1.  Даны ортогональные проекции системы плоскостей линейной перспективы и отрезка  "},
                 {RunFont::Italic, "AB."}}},
    {15, 30, BlackText, {{RunFont::Body, "Построить перспективу и вторичную проекцию отрезка, найти начало и бесконечно"}}},
    {15, 50, BlackText, {{RunFont::Body, "удалённую точку прямой  "}, {RunFont::Italic, "A - B."}}},
};
// clang-format on
const PageDescription Sheet1 = ProblemPage(Page1Runs);
MORLIN_PAGE("15.33", Sheet1);

// clang-format off
const RunLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "2.  Построить угол 60"}, {RunFont::Degree}, {RunFont::Body, " в плоскости  "}, {RunFont::Symbol, "S"}, {RunFont::Italic, "(AB, T)"},
                 {RunFont::Body, ",  если его сторона  "}, {RunFont::Italic, "AB"}, {RunFont::Body, "  и точка  "}, {RunFont::Italic, "T"}, {RunFont::Body, "  заданы"}}},
    {15, 30, BlackText, {{RunFont::Body, "перспективой и вторичной проекцией."}}},
};
// clang-format on
const PageDescription Sheet2 = ProblemPage(Page2Runs, StatementFonts);
MORLIN_PAGE("15.33", Sheet2);

// The last row ends left of F's label, which stands in the band.
// clang-format off
const RunLine Page3Runs[] = {
    {30, 55, BlackText, {{RunFont::Body, "Найдём линию схода плоскости  "}, {RunFont::Symbol, "S"},
                 {RunFont::Body, "  и примем её за ось вращения, совмещающего"}}},
    {16, 75, BlackText, {{RunFont::Body, "точку зрения с картиной (см. 15.30). Построим совмещённую вторую сторону"}}},
    {15, 95, BlackText, {{RunFont::Body, "угла; точка  1  –  точка схода всех прямых, параллельных второй стороне, что"}}},
    {15, 115, BlackText, {{RunFont::Body, "даёт перспективу и вторичную проекцию угла."}}},
};
// clang-format on
const PageDescription Sheet3 = ProblemPage(Page3Runs);
MORLIN_PAGE("15.33", Sheet3);

// clang-format off
const RunLine Page4Runs[] = {
    {33, 8, BlackText, {{RunFont::Body, "3.  Найти главное расстояние, при котором натуральная величина угла, заданного"}}},
    {15, 28, BlackText, {{RunFont::Body, "перспективой и вторичной проекцией, равна 90"}, {RunFont::Degree},
                 {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Sheet4 = ProblemPage(Page4Runs);
MORLIN_PAGE("15.33", Sheet4);

// The right-hand column; PS̄ and MPS̄ carry bars over their S.
// clang-format off
const RunLine Page5Runs[] = {
    {450, 55, BlackText, {{RunFont::Body, "Строим линию схода плоскости  "}, {RunFont::Symbol, "S"},
                  {RunFont::Italic, "(AB, AC)."}}},
    {435, 75, BlackText, {{RunFont::Body, "Проведём перпендикуляр  "}, {RunFont::Italic, "PM"},
                  {RunFont::Body, "  к ней и по-"}}},
    {435, 95, BlackText, {{RunFont::Body, "строим полуокружность на  "}, {RunFont::Italic, "EF"}, {RunFont::Body, "  как на"}}},
    {435, 115, BlackText, {{RunFont::Body, "диаметре. Продолжив  "}, {RunFont::Italic, "PM"},
                   {RunFont::Body, ",  получим вершину"}}},
    {435, 135, BlackText, {{RunFont::Body, "прямого угла, который можно принять"}}},
    {435, 155, BlackText, {{RunFont::Body, "за совмещённый угол  "}, {RunFont::Italic, "SEF"}, {RunFont::Body, ";  "},
                   {RunFont::Italic, "R"}, {RunFont::Body, "  –  радиус"}}},
    {435, 175, BlackText, {{RunFont::Body, "вращения вокруг  "}, {RunFont::Italic, "EF"}, {RunFont::Body, ".  Главное рас-"}}},
    {435, 195, BlackText, {{RunFont::Body, "стояние  "}, {RunFont::Italic, "P"}, {RunFont::Italic, "S"}, {RunFont::Bar}, {RunFont::Body, "  –  катет треугольника  "}, {RunFont::Italic, "MP"}, {RunFont::Italic, "S"},
                   {RunFont::Bar}, {RunFont::Italic, "."}}},
};
// clang-format on
const PageDescription Sheet5 = ProblemPage(Page5Runs);
MORLIN_PAGE("15.33", Sheet5);

// clang-format off
const RunLine Page6Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, "4.  Даны перспектива горизонтального квадрата и горизонт. Найти главную точку  "},
                 {RunFont::Italic, "P"}}},
    {15, 30, BlackText, {{RunFont::Body, "и главное расстояние."}}},
};
// clang-format on
const PageDescription Sheet6 = ProblemPage(Page6Runs);
MORLIN_PAGE("15.33", Sheet6);

// Row 115 holds the formula a = 2R[(2R/Δ - 1)² + 1]^(-1/2).
// clang-format off
const RunLine Page7Runs[] = {
    {15, 55, BlackText, {{RunFont::Body, "Точки  1  и  2  –  точки схода противоположных сторон квадрата; построим на"}}},
    {15, 75, BlackText, {{RunFont::Body, "отрезке  1 - 2  полуокружность и отметим точку схода  3  диагонали  "}, {RunFont::Italic, "BG"},
                 {RunFont::Body, ".  Точку"}}},
    {15, 95, BlackText, {{RunFont::Italic, "S"}, {RunFont::Bar}, {RunFont::Body, "  (см. 15.30) найдём из того, что прямая  3 - "}, {RunFont::Italic, "S"}, {RunFont::Bar},
                 {RunFont::Body, "  делит пополам  "}, {RunFont::Symbol, "Р ("}, {RunFont::Italic, "S"}, {RunFont::Bar}, {RunFont::Body, ", 1, 2)."}}},
    {15, 115, BlackText, {{RunFont::Body, "Отсюда  "}, {RunFont::Italic, "a = 2R"}, {RunFont::Body, "[("}, {RunFont::Italic, "2R /"}, {RunFont::Symbol, "D"}, {RunFont::Body, "- 1)"}, {RunFont::Index2, "2"},
                  {RunFont::Body, "+ 1]"}, {RunFont::Index2, "-1/2"}, {RunFont::Body, ",  где "}, {RunFont::Symbol, "D"}, {RunFont::Body, " –  длина отрезка  1 - 3."}}},
    {15, 135, BlackText, {{RunFont::Body, "Затем отметим главную точку и точку дальности."}}},
};
// clang-format on
const PageDescription Sheet7 = ProblemPage(Page7Runs, FormulaFonts);
MORLIN_PAGE("15.33", Sheet7);

}  // namespace

void Text15_33Page1() { PrintPage(Sheet1); }

// The statement closed by a blue line under it to design x 200.
void Text15_33Page2() {
    if (!PrintPage(Sheet2)) return;
    TextShiftX = Trunc(Shift.Pixels());
    const Drawing page(DesignUnits);
    Line(ThinPen(DarkBlue), page.At(Pt{0, 50}), MovedByPixels(page.At(Pt{200, 50}), TextShiftX, 0));
}

void Text15_33Page3() { PrintPage(Sheet3); }

// The statement closed by a blue line across the window.
void Text15_33Page4() {
    if (!PrintPage(Sheet4)) return;
    const Drawing page(DesignUnits);
    page.Line(ThinPen(DarkBlue), Pt{0, 50}, Pt{800, 50});
}

void Text15_33Page5() { PrintPage(Sheet5); }

// The statement closed by a stepped blue line: under its short second row,
// then up and across above the drawing.
void Text15_33Page6() {
    if (!PrintPage(Sheet6)) return;
    TextShiftX = Trunc(Shift.Pixels());
    const Drawing page(DesignUnits);
    Path(ThinPen(DarkBlue), {page.At(Pt{0, 52}), MovedByPixels(page.At(Pt{248, 52}), TextShiftX, 0),
                             MovedByPixels(page.At(Pt{248, 33}), TextShiftX, 0), page.At(Pt{800, 33})});
}

void Text15_33Page7() { PrintPage(Sheet7); }
