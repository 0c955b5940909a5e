// The text pages of illustration 16.1, geometric shadows: light and shadow
// cones, the penumbra, the standard direction of light, the shadow of a
// segment on the two planes, and the shadows of three special segments.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr RunFont Bd = RunFont::Body, It = RunFont::Italic, Sg = RunFont::SymbolOn, Ix = RunFont::Index,
                  Dg = RunFont::Degree;
constexpr COLORREF K = BlackText;

// -------------------------------------------------------------- page 1
const RunLine Page1Runs[] = {
    {29, 10, K, {{Bd, "Освещённость объекта зависит от его положения"}}},
    {15, 30, K, {{Bd, "относительно источника света и от формы его по-"}}},
    {15, 50, K, {{Bd, "верхности. Лучи, освещающие тело, образуют"}}},
    {15, 70, K, {{Bd, "световой конус, а за телом лежит конус тени."}}},
    {15, 90, K, {{Bd, "Неосвещённая часть тела — его собственная тень,"}}},
    {15, 110, K, {{Bd, "сечение конуса тени поверхностью — падающая"}}},
    {15, 130, K, {{Bd, "тень. Контур падающей тени есть проекция кон-"}}},
    {15, 150, K, {{Bd, "тура собственной тени."}}},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, 0, -5),
                               .flow = Page1Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Page1);

// -------------------------------------------------------------- page 2
const RunLine Page2Runs[] = {
    {505, 10, K, {{Bd, "В случае протяжённого источника"}}},
    {490, 30, K, {{Bd, "света вокруг тени образуется полу-"}}},
    {490, 50, K, {{Bd, "тень — область, куда свет источника"}}},
    {490, 70, K, {{Bd, "попадает лишь частично."}}},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.1", Page2);

// -------------------------------------------------------------- page 3
// The standard direction, printed on the right of page 3 and moved to the
// left column of page 4.
const RunLine DirectionRuns[] = {
    {450, 10, K, {{Bd, "Направление  лучей света  принимают"}}},
    {435, 30, K, {{Bd, "параллельным диагонали куба, грани"}}},
    {435, 50, K, {{Bd, "которого параллельны плоскостям проек-"}}},
    {435, 70, K, {{Bd, "ций; проекции луча составляют  45"}, {Dg}}},
    {435, 90, K, {{Bd, "с осью  "}, {It, "X."}}},
};
const PageDescription Direction = {.height = ShadowPageBody, .colour = K, .lines = {},
                                   .shift = Shift12(0, 0, -5, -3), .flow = DirectionRuns,
                                   .flowFonts = ShadowRunFonts, .flowShifted = true};

const RunLine Page3Runs[] = {
    {29, 10, K, {{Bd, "В ортогональных проекциях и в аксоно-"}}},
    {15, 30, K, {{Bd, "метрии источник света считают беско-"}}},
    {15, 50, K, {{Bd, "нечно удалённой светящейся точкой:"}}},
    {15, 70, K, {{Bd, "лучи света параллельны. В перспективе"}}},
    {15, 90, K, {{Bd, "источником может быть и точка на конеч-"}}},
    {15, 110, K, {{Bd, "ном расстоянии."}}},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, -5, -3),
                               .flow = Page3Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Page3);
MORLIN_PAGE("16.1", Direction);

// -------------------------------------------------------------- page 4
const RunLine Page4Runs[] = {
    {410, 10, K, {{Bd, "Построим тень точки  "}, {It, "A"}, {Bd, "  на  "}, {Sg, "P"}, {Ix, "1"}, {Bd, ":  через  "},
                  {It, "A"}}},
    {395, 30, K, {{Bd, "проводим луч  "}, {It, "s"}, {Bd, ",  через  "}, {It, "A'"}, {Bd, "  — его проекцию  "},
                  {It, "s'"}, {Bd, "; они"}}},
    {395, 50, K, {{Bd, "пересекаются в тени  "}, {It, "A*"}, {Bd, ".  Так же строим тень"}}},
    {395, 70, K, {{Bd, "точки  "}, {It, "B"}, {Bd, ".  Её луч сначала встречает  "}, {Sg, "P"}, {Ix, "2"}}},
    {395, 90, K, {{Bd, "(действительная тень  "}, {It, "B*"}, {Bd, "),  а  "}, {Sg, "P"}, {Ix, "1"}, {Bd, "  — лишь"}}},
    {395, 110, K, {{Bd, "затем (мнимая тень  "}, {It, "(B*)"}, {Bd, ").  Тень отрезка  "}, {It, "AB"}}},
    {395, 130, K, {{Bd, "ломается на оси  "}, {It, "X"}, {Bd, "  в точке  1."}}},
};
const PageDescription Page4 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, -2, -5),
                               .flow = Page4Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Page4);

// ---------------------------------------------------------- pages 5 and 6
// The rays and the break point, printed as the second half of page 5 and
// moved into the top band as the left column of page 6.
const RunLine BreakRuns[] = {
    {400, 195, K, {{Bd, "Проведя  через  проекции  точек  про-"}}},
    {385, 215, K, {{Bd, "екции лучей,  находим проекции теней"}}},
    {385, 235, K, {{It, "A*,  B*"}, {Bd, "  и мнимой тени  "}, {It, "(B*)"}, {Bd, ".  Излом тени —"}}},
    {385, 255, K, {{Bd, "точка  1 "}, {Bd, " = "}, {It, "A*"}, {Ix, "1"}, {It, "(B*)"}, {Ix, "1"}, {Sg, " З "},
                   {It, "X"}, {Bd, ",  тень"}}},
    {385, 275, K, {{Bd, "отрезка — ломаная  "}, {It, "A*"}, {Ix, "1"}, {Bd, " - 1 - "}, {It, "B*"}, {Ix, "2"},
                   {Bd, "."}}},
};
const PageDescription Break = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, 3, 0),
                               .flow = BreakRuns, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Break);

const RunLine Page5Runs[] = {
    {400, 155, K, {{Bd, "Аналогично решаеся задача и в орто-"}}},
    {385, 175, K, {{Bd, "гональных проекциях."}}},
};
const PageDescription Page5 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, 3, 0),
                               .flow = Page5Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Page5);

const RunLine Page6Runs[] = {
    {441, 10, K, {{Bd, "Нетрудно видеть, что построение тени"}}},
    {428, 30, K, {{Bd, "фигуры на плоскости проекций при ор-"}}},
    {428, 50, K, {{Bd, "тогональном проецировании геометри-"}}},
    {428, 70, K, {{Bd, "чески равносильно построению её вспо-"}}},
    {428, 90, K, {{Bd, "могательной параллельной проекции."}}},
};
const ShiftRule Page6Shift = Shift12(0, 0, 0, -3);
const PageDescription Page6 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Page6Shift,
                               .flow = Page6Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.1", Page6);

// -------------------------------------------------------------- page 7
const RunLine Page7Runs[] = {
    {30, 10, K, {{Bd, "Построим тень  вертикального отрезка  "}, {It, "AB"}, {Bd, "."}}},
    {15, 30, K, {{Bd, "На  П"}, {Ix, "1"}, {Bd, "  она параллельна проекции луча  "}, {It, "s'"}, {Bd, "."}}},
    {30, 50, K, {{Bd, "Дойдя до оси  "}, {It, "X"}, {Bd, "  в точке  "}, {It, "A*"}, {Ix, "1"}, {Bd, ",  тень пере-"}}},
    {15, 70, K, {{Bd, "ходит на  П"}, {Ix, "2"}, {Bd, "  и идёт по ней вертикальным"}}},
    {15, 90, K, {{Bd, "отрезком  "}, {It, "A*"}, {Ix, "1"}, {It, " A*"}, {Ix, "2"}, {Bd, "."}}},
};
const PageDescription Page7 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page7Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.1", Page7);

// -------------------------------------------------------------- page 8
const RunLine Page8Runs[] = {
    {455, 10, K, {{Bd, "Прямая  "}, {It, "CD"}, {Bd, "  перпендикулярна  плоскости"}}},
    {440, 30, K, {{Sg, "P"}, {Ix, "2"}, {Bd, ".  Лучевая плоскость, проходящая"}}},
    {440, 50, K, {{Bd, "через неё, фронтально-проецирующая"}}},
    {440, 70, K, {{Bd, "и наклонена к  "}, {Sg, "P"}, {Ix, "1"}, {Bd, "  под углом  45"}, {Dg}, {Bd, "."}}},
    {440, 90, K, {{Bd, "Часть её следа, принадлежащая от-"}}},
    {440, 110, K, {{Bd, "резку, и есть тень отрезка."}}},
};
const PageDescription Page8 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page8Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.1", Page8);

// -------------------------------------------------------------- page 9
const RunLine Page9Runs[] = {
    {455, 135, K, {{Bd, "Тень горизонтального отрезка  "}, {It, "EF"}}},
    {440, 155, K, {{Bd, "строим, зная, что на  П"}, {Ix, "1"}, {Bd, "  она параллельна  "}, {It, "E'F'"}, {Bd, "."}}},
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
