// The text pages of illustration 16.1, geometric shadows: light and shadow
// cones, the penumbra, the standard direction of light, the shadow of a
// segment on the two planes, and the shadows of three special segments.
#include "chapters/ch16/ch16_1.h"

namespace {


// -------------------------------------------------------------- page 1
const RunLine Page1Runs[] = {
    {29, 10, BlackText, {{RunFont::Body, "Освещённость объекта зависит от его положения"}}},
    {15, 30, BlackText, {{RunFont::Body, "относительно источника света и от формы его по-"}}},
    {15, 50, BlackText, {{RunFont::Body, "верхности. Лучи, освещающие тело, образуют"}}},
    {15, 70, BlackText, {{RunFont::Body, "световой конус, а за телом лежит конус тени."}}},
    {15, 90, BlackText, {{RunFont::Body, "Неосвещённая часть тела — его собственная тень,"}}},
    {15, 110, BlackText, {{RunFont::Body, "сечение конуса тени поверхностью — падающая"}}},
    {15, 130, BlackText, {{RunFont::Body, "тень. Контур падающей тени есть проекция кон-"}}},
    {15, 150, BlackText, {{RunFont::Body, "тура собственной тени."}}},
};
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, 0, 0, -5),
                               .flow = Page1Runs,
                               .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.1", Page1);

// -------------------------------------------------------------- page 2
const RunLine Page2Runs[] = {
    {505, 10, BlackText, {{RunFont::Body, "В случае протяжённого источника"}}},
    {490, 30, BlackText, {{RunFont::Body, "света вокруг тени образуется полу-"}}},
    {490, 50, BlackText, {{RunFont::Body, "тень — область, куда свет источника"}}},
    {490, 70, BlackText, {{RunFont::Body, "попадает лишь частично."}}},
};
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.1", Page2);

// -------------------------------------------------------------- page 3
// The standard direction, printed on the right of page 3 and moved to the
// left column of page 4.
const RunLine DirectionRuns[] = {
    {450, 10, BlackText, {{RunFont::Body, "Направление  лучей света  принимают"}}},
    {435, 30, BlackText, {{RunFont::Body, "параллельным диагонали куба, грани"}}},
    {435, 50, BlackText, {{RunFont::Body, "которого параллельны плоскостям проек-"}}},
    {435, 70, BlackText, {{RunFont::Body, "ций; проекции луча составляют  45"}, {RunFont::Degree}}},
    {435, 90, BlackText, {{RunFont::Body, "с осью  "}, {RunFont::Italic, "X."}}},
};
const PageDescription Direction = {.height = ShadowPageBody,
                                   .colour = BlackText,
                                   .lines = {},
                                   .shift = ShiftBy12(0, 0, -5, -3),
                                   .flow = DirectionRuns,
                                   .flowFonts = ShadowRunFonts,
                                   .flowShifted = true};

const RunLine Page3Runs[] = {
    {29, 10, BlackText, {{RunFont::Body, "В ортогональных проекциях и в аксоно-"}}},
    {15, 30, BlackText, {{RunFont::Body, "метрии источник света считают беско-"}}},
    {15, 50, BlackText, {{RunFont::Body, "нечно удалённой светящейся точкой:"}}},
    {15, 70, BlackText, {{RunFont::Body, "лучи света параллельны. В перспективе"}}},
    {15, 90, BlackText, {{RunFont::Body, "источником может быть и точка на конеч-"}}},
    {15, 110, BlackText, {{RunFont::Body, "ном расстоянии."}}},
};
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, 0, -5, -3),
                               .flow = Page3Runs,
                               .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.1", Page3);
MORLIN_PAGE("16.1", Direction);

// -------------------------------------------------------------- page 4
// clang-format off
const RunLine Page4Runs[] = {
    {410, 10, BlackText, {{RunFont::Body, "Построим тень точки  "}, {RunFont::Italic, "A"}, {RunFont::Body, "  на  "}, {RunFont::SymbolOn, "P"}, {RunFont::Index, "1"}, {RunFont::Body, ":  через  "},
                  {RunFont::Italic, "A"}}},
    {395, 30, BlackText, {{RunFont::Body, "проводим луч  "}, {RunFont::Italic, "s"}, {RunFont::Body, ",  через  "}, {RunFont::Italic, "A'"}, {RunFont::Body, "  — его проекцию  "},
                  {RunFont::Italic, "s'"}, {RunFont::Body, "; они"}}},
    {395, 50, BlackText, {{RunFont::Body, "пересекаются в тени  "}, {RunFont::Italic, "A*"},
                  {RunFont::Body, ".  Так же строим тень"}}},
    {395, 70, BlackText, {{RunFont::Body, "точки  "}, {RunFont::Italic, "B"}, {RunFont::Body, ".  Её луч сначала встречает  "},
                  {RunFont::SymbolOn, "P"}, {RunFont::Index, "2"}}},
    {395, 90, BlackText, {{RunFont::Body, "(действительная тень  "}, {RunFont::Italic, "B*"}, {RunFont::Body, "),  а  "},
                  {RunFont::SymbolOn, "P"}, {RunFont::Index, "1"}, {RunFont::Body, "  — лишь"}}},
    {395, 110, BlackText, {{RunFont::Body, "затем (мнимая тень  "}, {RunFont::Italic, "(B*)"},
                   {RunFont::Body, ").  Тень отрезка  "}, {RunFont::Italic, "AB"}}},
    {395, 130, BlackText, {{RunFont::Body, "ломается на оси  "}, {RunFont::Italic, "X"}, {RunFont::Body, "  в точке  1."}}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, 0, -2, -5),
                               .flow = Page4Runs,
                               .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.1", Page4);

// ---------------------------------------------------------- pages 5 and 6
// The rays and the break point, printed as the second half of page 5 and
// moved into the top band as the left column of page 6.
// clang-format off
const RunLine BreakRuns[] = {
    {400, 195, BlackText, {{RunFont::Body, "Проведя  через  проекции  точек  про-"}}},
    {385, 215, BlackText, {{RunFont::Body, "екции лучей,  находим проекции теней"}}},
    {385, 235, BlackText, {{RunFont::Italic, "A*,  B*"}, {RunFont::Body, "  и мнимой тени  "}, {RunFont::Italic, "(B*)"},
                   {RunFont::Body, ".  Излом тени —"}}},
    {385, 255, BlackText, {{RunFont::Body, "точка  1 "}, {RunFont::Body, " = "}, {RunFont::Italic, "A*"}, {RunFont::Index, "1"}, {RunFont::Italic, "(B*)"}, {RunFont::Index, "1"}, {RunFont::SymbolOn, " З "},
                   {RunFont::Italic, "X"}, {RunFont::Body, ",  тень"}}},
    {385, 275, BlackText, {{RunFont::Body, "отрезка — ломаная  "}, {RunFont::Italic, "A*"}, {RunFont::Index, "1"}, {RunFont::Body, " – 1 – "}, {RunFont::Italic, "B*"}, {RunFont::Index, "2"},
                   {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Break = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, 0, 3, 0),
                               .flow = BreakRuns,
                               .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.1", Break);

const RunLine Page5Runs[] = {
    {400, 155, BlackText, {{RunFont::Body, "Аналогично решается задача и в орто-"}}},
    {385, 175, BlackText, {{RunFont::Body, "гональных проекциях."}}},
};
const PageDescription Page5 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, 0, 3, 0),
                               .flow = Page5Runs,
                               .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.1", Page5);

const RunLine Page6Runs[] = {
    {441, 10, BlackText, {{RunFont::Body, "Нетрудно видеть, что построение тени"}}},
    {428, 30, BlackText, {{RunFont::Body, "фигуры на плоскости проекций при ор-"}}},
    {428, 50, BlackText, {{RunFont::Body, "тогональном проецировании геометри-"}}},
    {428, 70, BlackText, {{RunFont::Body, "чески равносильно построению её вспо-"}}},
    {428, 90, BlackText, {{RunFont::Body, "могательной параллельной проекции."}}},
};
const Banded Page6Shift = ShiftBy12(0, 0, 0, -3);
const PageDescription Page6 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Page6Shift,
                               .flow = Page6Runs,
                               .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.1", Page6);

// -------------------------------------------------------------- page 7
// clang-format off
const RunLine Page7Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Построим тень  вертикального отрезка  "}, {RunFont::Italic, "AB"},
                 {RunFont::Body, "."}}},
    {15, 30, BlackText, {{RunFont::Body, "На  П"}, {RunFont::Index, "1"}, {RunFont::Body, "  она параллельна проекции луча  "},
                 {RunFont::Italic, "s'"}, {RunFont::Body, "."}}},
    {30, 50, BlackText, {{RunFont::Body, "Дойдя до оси  "}, {RunFont::Italic, "X"}, {RunFont::Body, "  в точке  "},
                 {RunFont::Italic, "A*"}, {RunFont::Index, "1"}, {RunFont::Body, ",  тень пере-"}}},
    {15, 70, BlackText, {{RunFont::Body, "ходит на  П"}, {RunFont::Index, "2"},
                 {RunFont::Body, "  и идёт по ней вертикальным"}}},
    {15, 90, BlackText, {{RunFont::Body, "отрезком  "}, {RunFont::Italic, "A*"}, {RunFont::Index, "1"},
                 {RunFont::Italic, " A*"}, {RunFont::Index, "2"}, {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Page7 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page7Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.1", Page7);

// -------------------------------------------------------------- page 8
// clang-format off
const RunLine Page8Runs[] = {
    {455, 10, BlackText, {{RunFont::Body, "Прямая  "}, {RunFont::Italic, "CD"},
                  {RunFont::Body, "  перпендикулярна  плоскости"}}},
    {440, 30, BlackText, {{RunFont::SymbolOn, "P"}, {RunFont::Index, "2"},
                  {RunFont::Body, ".  Лучевая плоскость, проходящая"}}},
    {440, 50, BlackText, {{RunFont::Body, "через неё, фронтально-проецирующая"}}},
    {440, 70, BlackText, {{RunFont::Body, "и наклонена к  "}, {RunFont::SymbolOn, "P"}, {RunFont::Index, "1"},
                  {RunFont::Body, "  под углом  45"}, {RunFont::Degree}, {RunFont::Body, "."}}},
    {440, 90, BlackText, {{RunFont::Body, "Часть её следа, принадлежащая от-"}}},
    {440, 110, BlackText, {{RunFont::Body, "резку, и есть тень отрезка."}}},
};
// clang-format on
const PageDescription Page8 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page8Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.1", Page8);

// -------------------------------------------------------------- page 9
// clang-format off
const RunLine Page9Runs[] = {
    {455, 135, BlackText, {{RunFont::Body, "Тень горизонтального отрезка  "}, {RunFont::Italic, "EF"}}},
    {440, 155, BlackText, {{RunFont::Body, "строим, зная, что на  П"}, {RunFont::Index, "1"},
                   {RunFont::Body, "  она параллельна  "}, {RunFont::Italic, "E'F'"}, {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Page9 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page9Runs,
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
    if (!PrintRunsMoved(Direction, 30 - 450, 0, ShiftBy12(0, 0, -2, -5))) return;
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
    PageSeparator(430, 0, 130, ScaleAbove(1.2) ? 0 : -2);
}

void Text16_1Page9() { PrintPage(Page9); }
