// The text pages of illustration 16.1, geometric shadows: light and shadow
// cones, the penumbra, the standard direction of light, the shadow of a
// segment on the two planes, and the shadows of three special segments.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr RunFont Bd = RunFont::Body, It = RunFont::Italic, Sg = RunFont::SymbolOn, Ix = RunFont::Index,
                  Dg = RunFont::Degree;
constexpr COLORREF K = BlackText;

// -------------------------------------------------------------- page 1
const PageRun Page1Runs[] = {
    {29, 10, Bd, K, "Освещённость объекта зависит от его положения"},
    {15, 30, Bd, K, "относительно источника света и от формы его по-"},
    {15, 50, Bd, K, "верхности. Лучи, освещающие тело, образуют"},
    {15, 70, Bd, K, "световой конус, а за телом лежит конус тени."},
    {15, 90, Bd, K, "Неосвещённая часть тела — его собственная тень,"},
    {15, 110, Bd, K, "сечение конуса тени поверхностью — падающая"},
    {15, 130, Bd, K, "тень. Контур падающей тени есть проекция кон-"},
    {15, 150, Bd, K, "тура собственной тени."},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, 0, -5),
                               .flow = Page1Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Page1);

// -------------------------------------------------------------- page 2
const PageRun Page2Runs[] = {
    {505, 10, Bd, K, "В случае протяжённого источника"},
    {490, 30, Bd, K, "света вокруг тени образуется полу-"},
    {490, 50, Bd, K, "тень — область, куда свет источника"},
    {490, 70, Bd, K, "попадает лишь частично."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.1", Page2);

// -------------------------------------------------------------- page 3
// The standard direction, printed on the right of page 3 and moved to the
// left column of page 4.
const PageRun DirectionRuns[] = {
    {450, 10, Bd, K, "Направление  лучей света  принимают"},
    {435, 30, Bd, K, "параллельным диагонали куба, грани"},
    {435, 50, Bd, K, "которого параллельны плоскостям проек-"},
    {435, 70, Bd, K, "ций; проекции луча составляют  45"},
    {0, 70, Dg, K, nullptr},
    {435, 90, Bd, K, "с осью  "},
    {0, 90, It, K, "X."},
};
const PageDescription Direction = {.height = ShadowPageBody, .colour = K, .lines = {},
                                   .shift = Shift12(0, 0, -5, -3), .flow = DirectionRuns,
                                   .flowFonts = ShadowRunFonts, .flowShifted = true};

const PageRun Page3Runs[] = {
    {29, 10, Bd, K, "В ортогональных проекциях и в аксоно-"},
    {15, 30, Bd, K, "метрии источник света считают беско-"},
    {15, 50, Bd, K, "нечно удалённой светящейся точкой:"},
    {15, 70, Bd, K, "лучи света параллельны. В перспективе"},
    {15, 90, Bd, K, "источником может быть и точка на конеч-"},
    {15, 110, Bd, K, "ном расстоянии."},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, -5, -3),
                               .flow = Page3Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Page3);
MORLIN_PAGE("16.1", Direction);

// -------------------------------------------------------------- page 4
const PageRun Page4Runs[] = {
    {410, 10, Bd, K, "Построим тень точки  "},
    {0, 10, It, K, "A"},
    {0, 10, Bd, K, "  на  "},
    {0, 10, Sg, K, "P"},
    {0, 10, Ix, K, "1"},
    {0, 10, Bd, K, ":  через  "},
    {0, 10, It, K, "A"},
    {395, 30, Bd, K, "проводим луч  "},
    {0, 30, It, K, "s"},
    {0, 30, Bd, K, ",  через  "},
    {0, 30, It, K, "A'"},
    {0, 30, Bd, K, "  — его проекцию  "},
    {0, 30, It, K, "s'"},
    {0, 30, Bd, K, "; они"},
    {395, 50, Bd, K, "пересекаются в тени  "},
    {0, 50, It, K, "A*"},
    {0, 50, Bd, K, ".  Так же строим тень"},
    {395, 70, Bd, K, "точки  "},
    {0, 70, It, K, "B"},
    {0, 70, Bd, K, ".  Её луч сначала встречает  "},
    {0, 70, Sg, K, "P"},
    {0, 70, Ix, K, "2"},
    {395, 90, Bd, K, "(действительная тень  "},
    {0, 90, It, K, "B*"},
    {0, 90, Bd, K, "),  а  "},
    {0, 90, Sg, K, "P"},
    {0, 90, Ix, K, "1"},
    {0, 90, Bd, K, "  — лишь"},
    {395, 110, Bd, K, "затем (мнимая тень  "},
    {0, 110, It, K, "(B*)"},
    {0, 110, Bd, K, ").  Тень отрезка  "},
    {0, 110, It, K, "AB"},
    {395, 130, Bd, K, "ломается на оси  "},
    {0, 130, It, K, "X"},
    {0, 130, Bd, K, "  в точке  1."},
};
const PageDescription Page4 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, -2, -5),
                               .flow = Page4Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Page4);

// ---------------------------------------------------------- pages 5 and 6
// The rays and the break point, printed as the second half of page 5 and
// moved into the top band as the left column of page 6.
const PageRun BreakRuns[] = {
    {400, 195, Bd, K, "Проведя  через  проекции  точек  про-"},
    {385, 215, Bd, K, "екции лучей,  находим проекции теней"},
    {385, 235, It, K, "A*,  B*"},
    {0, 235, Bd, K, "  и мнимой тени  "},
    {0, 235, It, K, "(B*)"},
    {0, 235, Bd, K, ".  Излом тени —"},
    {385, 255, Bd, K, "точка  1 "},
    {0, 255, Bd, K, " = "},
    {0, 255, It, K, "A*"},
    {0, 255, Ix, K, "1"},
    {0, 255, It, K, "(B*)"},
    {0, 255, Ix, K, "1"},
    {0, 255, Sg, K, " З "},
    {0, 255, It, K, "X"},
    {0, 255, Bd, K, ",  тень"},
    {385, 275, Bd, K, "отрезка — ломаная  "},
    {0, 275, It, K, "A*"},
    {0, 275, Ix, K, "1"},
    {0, 275, Bd, K, " - 1 - "},
    {0, 275, It, K, "B*"},
    {0, 275, Ix, K, "2"},
    {0, 275, Bd, K, "."},
};
const PageDescription Break = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, 3, 0),
                               .flow = BreakRuns, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Break);

const PageRun Page5Runs[] = {
    {400, 155, Bd, K, "Аналогично решаеся задача и в орто-"},
    {385, 175, Bd, K, "гональных проекциях."},
};
const PageDescription Page5 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, 3, 0),
                               .flow = Page5Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Page5);

const PageRun Page6Runs[] = {
    {441, 10, Bd, K, "Нетрудно видеть, что построение тени"},
    {428, 30, Bd, K, "фигуры на плоскости проекций при ор-"},
    {428, 50, Bd, K, "тогональном проецировании геометри-"},
    {428, 70, Bd, K, "чески равносильно построению её вспо-"},
    {428, 90, Bd, K, "могательной параллельной проекции."},
};
const ShiftRule Page6Shift = Shift12(0, 0, 0, -3);
const PageDescription Page6 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Page6Shift,
                               .flow = Page6Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Page6);

// -------------------------------------------------------------- page 7
const PageRun Page7Runs[] = {
    {30, 10, Bd, K, "Построим тень  вертикального отрезка  "},
    {0, 10, It, K, "AB"},
    {0, 10, Bd, K, "."},
    {15, 30, Bd, K, "На  П"},
    {0, 30, Ix, K, "1"},
    {0, 30, Bd, K, "  она параллельна проекции луча  "},
    {0, 30, It, K, "s'"},
    {0, 30, Bd, K, "."},
    {30, 50, Bd, K, "Дойдя до оси  "},
    {0, 50, It, K, "X"},
    {0, 50, Bd, K, "  в точке  "},
    {0, 50, It, K, "A*"},
    {0, 50, Ix, K, "1"},
    {0, 50, Bd, K, ",  тень пере-"},
    {15, 70, Bd, K, "ходит на  П"},
    {0, 70, Ix, K, "2"},
    {0, 70, Bd, K, "  и идёт по ней вертикальным"},
    {15, 90, Bd, K, "отрезком  "},
    {0, 90, It, K, "A*"},
    {0, 90, Ix, K, "1"},
    {0, 90, It, K, " A*"},
    {0, 90, Ix, K, "2"},
    {0, 90, Bd, K, "."},
};
const PageDescription Page7 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page7Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.1", Page7);

// -------------------------------------------------------------- page 8
const PageRun Page8Runs[] = {
    {455, 10, Bd, K, "Прямая  "},
    {0, 10, It, K, "CD"},
    {0, 10, Bd, K, "  перпендикулярна  плоскости"},
    {440, 30, Sg, K, "P"},
    {0, 30, Ix, K, "2"},
    {0, 30, Bd, K, ".  Лучевая плоскость, проходящая"},
    {440, 50, Bd, K, "через неё, фронтально-проецирующая"},
    {440, 70, Bd, K, "и наклонена к  "},
    {0, 70, Sg, K, "P"},
    {0, 70, Ix, K, "1"},
    {0, 70, Bd, K, "  под углом  45"},
    {0, 70, Dg, K, nullptr},
    {0, 70, Bd, K, "."},
    {440, 90, Bd, K, "Часть её следа, принадлежащая от-"},
    {440, 110, Bd, K, "резку, и есть тень отрезка."},
};
const PageDescription Page8 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page8Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.1", Page8);

// -------------------------------------------------------------- page 9
const PageRun Page9Runs[] = {
    {455, 135, Bd, K, "Тень горизонтального отрезка  "},
    {0, 135, It, K, "EF"},
    {440, 155, Bd, K, "строим, зная, что на  П"},
    {0, 155, Ix, K, "1"},
    {0, 155, Bd, K, "  она параллельна  "},
    {0, 155, It, K, "E'F'"},
    {0, 155, Bd, K, "."},
};
const PageDescription Page9 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page9Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.1", Page9);

// The separators' nudges in design units by band (up to 1.2, above 1.2,
// above 1.5, above 1.65).
double Nudge(double b1, double b2, double b3, double b4) {
    const double v[4] = {b1, b2, b3, b4};
    return v[ScaleBand12() - 1];
}

}  // namespace

void Text16_1Page1() { PrintPage(Page1); }

void Text16_1Page2() {
    if (!PrintPage(Page2)) return;
    PageSeparator(480 + Nudge(0, 0, 5, 2), 0, 170);
}

void Text16_1Page3() {
    if (!PrintPage(Page3)) return;
    PrintPage(Direction);
    PageSeparator(425 + Nudge(0, 0, 3, 2), 0, 150);
}

void Text16_1Page4() {
    if (!PrintRunsMoved(Direction, 30 - 450, 0, Shift12(0, 0, -2, -5))) return;
    PrintPage(Page4);
    PageSeparator(375 + Nudge(0, 0, 10, 10), 0, 150);
}

void Text16_1Page5() {
    if (!PrintPage(Page5)) return;
    PrintPage(Break);
}

void Text16_1Page6() {
    if (!PrintRunsMoved(Break, 30 - 400, 10 - 195, Page6Shift)) return;
    PrintPage(Page6);
    PageSeparator(420, 0, 130);
}

void Text16_1Page7() { PrintPage(Page7); }

void Text16_1Page8() {
    if (!PrintPage(Page8)) return;
    PageSeparator(430, 0, 130, ScaleY <= 1.2 ? -2 : 0);
}

void Text16_1Page9() { PrintPage(Page9); }
