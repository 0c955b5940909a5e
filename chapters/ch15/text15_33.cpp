// The text pages of illustration 15.33: the statements of its four
// problems and the outlines of their solutions.  Every line is a row of
// runs: the letters, signs and formulas set into it follow the measured
// words before them.
#include "chapters/ch15/ch15_32.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0, -8 and -8 times
// ScaleX.  Letters are italic at the body's height.
constexpr ShiftRule Shift = Shift12(5, 0, -8, -8);
// Signs in the Symbol face of 19, a unit above the line (two in the
// statement of problem 2); degree rings of radius 2.5.
constexpr RunFonts Fonts = {.sign = 19, .signRaise = 1, .index = 13, .index2 = 14, .indexDrop = 9, .ring = 2.5};
constexpr RunFonts StatementFonts = {.sign = 19, .signRaise = 2, .index = 13, .index2 = 14, .indexDrop = 9,
                                     .ring = 2.5};
// The formula of problem 4 has exponents of 15, three units above the line.
constexpr RunFonts FormulaFonts = {.sign = 19, .signRaise = 1, .index = 13, .index2 = 15, .indexDrop = -3,
                                   .ring = 2.5};

constexpr RunFont T = RunFont::Body, I = RunFont::Italic, S = RunFont::Symbol, Bar = RunFont::Bar,
                  Deg = RunFont::Degree, Sup = RunFont::Index2;
constexpr COLORREF K = BlackText;

template <int N>
constexpr PageDescription Page(const PageRun (&runs)[N], const RunFonts& fonts = Fonts) {
    return {.height = PageBody15_32, .colour = K, .lines = {}, .shift = Shift, .flow = runs, .flowFonts = fonts,
            .flowShifted = true};
}

const PageRun Page1Runs[] = {
    {33, 10, T, K, "1.  Даны ортогональные проекции системы плоскостей линейной перспективы и отрезка  "},
    {0, 10, I, K, "AB."},
    {15, 30, T, K, "Построить перспективу и вторичную проекцию отрезка, найти начало и бесконечно"},
    {15, 50, T, K, "удалённую точку прямой  "},
    {0, 50, I, K, "A - B."},
};
const PageDescription Sheet1 = Page(Page1Runs);
MORLIN_PAGE("15.33", Sheet1);

const PageRun Page2Runs[] = {
    {30, 10, T, K, "2.  Построить угол 60"},
    {0, 10, Deg, K, nullptr},
    {0, 10, T, K, " в плоскости  "},
    {0, 10, S, K, "S"},
    {0, 10, I, K, "( AB, T )"},
    {0, 10, T, K, ",  если его сторона  "},
    {0, 10, I, K, "AB"},
    {0, 10, T, K, "  и точка  "},
    {0, 10, I, K, "T"},
    {0, 10, T, K, "  заданы"},
    {15, 30, T, K, "перспективой и вторичной проекцией."},
};
const PageDescription Sheet2 = Page(Page2Runs, StatementFonts);
MORLIN_PAGE("15.33", Sheet2);

// The last row ends left of F's label, which stands in the band.
const PageRun Page3Runs[] = {
    {30, 55, T, K, "Найдём линию схода плоскости  "},
    {0, 55, S, K, "S"},
    {0, 55, T, K, "  и примем её за ось вращения, совмещающего"},
    {16, 75, T, K, "точку зрения с картиной (см. 15.30). Построим совмещённую вторую сторону"},
    {15, 95, T, K, "угла; точка  1  -  точка схода всех прямых, параллельных второй стороне, что"},
    {15, 115, T, K, "даёт перспективу и вторичную проекцию угла."},
};
const PageDescription Sheet3 = Page(Page3Runs);
MORLIN_PAGE("15.33", Sheet3);

const PageRun Page4Runs[] = {
    {33, 8, T, K, "3.  Найти главное расстояние, при котором натуральная величина угла, заданного"},
    {15, 28, T, K, "перспективой и вторичной проекцией, равна 90"},
    {0, 28, Deg, K, nullptr},
    {0, 28, T, K, "."},
};
const PageDescription Sheet4 = Page(Page4Runs);
MORLIN_PAGE("15.33", Sheet4);

// The right-hand column; PS̄ and MPS̄ carry bars over their S.
const PageRun Page5Runs[] = {
    {450, 55, T, K, "Строим линию схода плоскости  "},
    {0, 55, S, K, "S"},
    {0, 55, I, K, "( AB, AC )."},
    {435, 75, T, K, "Проведём перпендикуляр  "},
    {0, 75, I, K, "PM"},
    {0, 75, T, K, "  к ней и по-"},
    {435, 95, T, K, "строим полуосружность на  "},
    {0, 95, I, K, "EF"},
    {0, 95, T, K, "  как на"},
    {435, 115, T, K, "диаметре. Продолжив  "},
    {0, 115, I, K, "PM"},
    {0, 115, T, K, ",  получим вершину"},
    {435, 135, T, K, "прямого угла, который можно принять"},
    {435, 155, T, K, "за совмещённый угол  "},
    {0, 155, I, K, "SEF"},
    {0, 155, T, K, ";  "},
    {0, 155, I, K, "R"},
    {0, 155, T, K, "  -  радиус"},
    {435, 175, T, K, "вращения вокруг  "},
    {0, 175, I, K, "EF"},
    {0, 175, T, K, ".  Главное рас-"},
    {435, 195, T, K, "стояние  "},
    {0, 195, I, K, "P"},
    {0, 195, I, K, "S"},
    {0, 195, Bar, K, nullptr},
    {0, 195, T, K, "  -  катет треугольника  "},
    {0, 195, I, K, "MP"},
    {0, 195, I, K, "S"},
    {0, 195, Bar, K, nullptr},
    {0, 195, I, K, " ."},
};
const PageDescription Sheet5 = Page(Page5Runs);
MORLIN_PAGE("15.33", Sheet5);

const PageRun Page6Runs[] = {
    {33, 10, T, K, "4.  Даны перспектива горизонтального квадрата и горизонт. Найти главную точку  "},
    {0, 10, I, K, "P"},
    {15, 30, T, K, "и главное расстояние."},
};
const PageDescription Sheet6 = Page(Page6Runs);
MORLIN_PAGE("15.33", Sheet6);

// Row 115 holds the formula a = 2R[(2R/Δ - 1)² + 1]^(-1/2).
const PageRun Page7Runs[] = {
    {15, 55, T, K, "Точки  1  и  2  -  точки схода противоположных сторон квадрата; построим на"},
    {15, 75, T, K, "отрезке  1 - 2  полуокружность и отметим точку схода  3  диагонали  "},
    {0, 75, I, K, "BG"},
    {0, 75, T, K, ".  Точку"},
    {15, 95, I, K, "S"},
    {0, 95, Bar, K, nullptr},
    {0, 95, T, K, "  (см. 15.30) найдём из того, что прямая  3 - "},
    {0, 95, I, K, "S"},
    {0, 95, Bar, K, nullptr},
    {0, 95, T, K, "  делит пополам  "},
    {0, 95, S, K, "Р ("},
    {0, 95, I, K, "S"},
    {0, 95, Bar, K, nullptr},
    {0, 95, T, K, ", 1, 2 )."},
    {15, 115, T, K, "Отсюда  "},
    {0, 115, I, K, "a = 2R"},
    {0, 115, T, K, "[("},
    {0, 115, I, K, "2R /"},
    {0, 115, S, K, "D"},
    {0, 115, T, K, "- 1)"},
    {0, 115, Sup, K, "2"},
    {0, 115, T, K, "+ 1]"},
    {0, 115, Sup, K, "-1/2"},
    {0, 115, T, K, ",  где "},
    {0, 115, S, K, "D"},
    {0, 115, T, K, " -  длина отрезка  1 - 3."},
    {15, 135, T, K, "Затем отметим главную точку и точку дальности."},
};
const PageDescription Sheet7 = Page(Page7Runs, FormulaFonts);
MORLIN_PAGE("15.33", Sheet7);

}  // namespace

void Text15_33Page1() { PrintPage(Sheet1); }

// The statement closed by a blue line under it to design x 200.
void Text15_33Page2() {
    if (!PrintPage(Sheet2)) return;
    TextShiftX = Trunc(Shift.Pixels());
    Select(ThinPen(4));
    DrawLine(0, Sy(50), Sx(200) + TextShiftX, Sy(50));
}

void Text15_33Page3() { PrintPage(Sheet3); }

// The statement closed by a blue line across the window.
void Text15_33Page4() {
    if (!PrintPage(Sheet4)) return;
    Select(ThinPen(4));
    DrawLine(0, Sy(50), Sx(800), Sy(50));
}

void Text15_33Page5() { PrintPage(Sheet5); }

// The statement closed by a stepped blue line: under its short second row,
// then up and across above the drawing.
void Text15_33Page6() {
    if (!PrintPage(Sheet6)) return;
    TextShiftX = Trunc(Shift.Pixels());
    const double x = Sx(248) + TextShiftX;
    Select(ThinPen(4));
    DrawLine(0, Sy(52), x, Sy(52));
    LineTo(ScreenDC, Trunc(x), Trunc(Sy(33)));
    LineTo(ScreenDC, Trunc(Sx(800)), Trunc(Sy(33)));
}

void Text15_33Page7() { PrintPage(Sheet7); }
