// The text pages of illustration 15.32: the cases of angles that are right
// in reality, and the right angle built on a segment of the object plane.
// Every line is a row of runs: the letters and signs set into it follow
// the measured words before them.
#include "chapters/ch15/ch15_32.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0, -8 and -8 times
// the scale.
constexpr Banded Shift = ShiftBy12(5, 0, -8, -8);
// Signs in the Symbol face of 20, a unit above the line; degree rings of
// radius 2.5.
constexpr RunFonts Fonts = {.sign = 20, .signRaise = 1, .index = 13, .index2 = 14, .indexDrop = 9, .ring = 2.5};


template <int N>
constexpr PageDescription RunsPage(const RunLine (&runs)[N]) {
    return {.height = PageBody15_32,
            .colour = BlackText,
            .lines = {},
            .shift = Shift,
            .flow = runs,
            .flowFonts = Fonts,
            .flowShifted = true};
}

// clang-format off
const RunLine Page1Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, "Рассмотрим ряд простых случаев, когда угол на перспективном изображении,"}}},
    {15, 30, BlackText, {{RunFont::Body, "обычно искажённый для глаза, заведомо является прямым в действительности."}}},
    {33, 55, BlackText, {{RunFont::Body, "1.  Если прямая  "}, {RunFont::Italic, "a"},
                 {RunFont::Body, "  перпендикулярна предметной плоскости, то все прямые,"}}},
    {15, 75, BlackText, {{RunFont::Body, "перпендикулярные ей, лежат в горизонтальной плоскости и сходятся на горизонте."}}},
    {15, 95, BlackText, {{RunFont::Body, "Плоскость  "}, {RunFont::Symbol, "S"}, {RunFont::Body, "  содержит и прямые, перпендикулярные  "}, {RunFont::Italic, "a"},
                 {RunFont::Body, ",  но не пересекающие её."}}},
};
// clang-format on
const PageDescription Sheet1 = RunsPage(Page1Runs);
MORLIN_PAGE("15.32", Sheet1);

// clang-format off
const RunLine Page2Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, "2.  Если прямая  "}, {RunFont::Italic, "a"},
                 {RunFont::Body, "  параллельна предметной и картинной плоскостям, то все"}}},
    {15, 30, BlackText, {{RunFont::Body, "перпендикулярные ей прямые лежат в вертикальных плоскостях, перпендикуляр-"}}},
    {15, 50, BlackText, {{RunFont::Body, "ных картине. Линия схода этих плоскостей проходит через главную точку  "},
                 {RunFont::Italic, "P"}}},
    {15, 70, BlackText, {{RunFont::Body, "перпендикулярно горизонту  "}, {RunFont::Italic, "h."}, {RunFont::Body, "  Среди этих прямых есть и скрещивающиеся с  "},
                 {RunFont::Italic, "a."}}},
};
// clang-format on
const PageDescription Sheet2 = RunsPage(Page2Runs);
MORLIN_PAGE("15.32", Sheet2);

// clang-format off
const RunLine Page3Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, "3.  Если прямая  "}, {RunFont::Italic, "a"}, {RunFont::Body, "  проходит через главную точку  "}, {RunFont::Italic, "P"},
                 {RunFont::Body, ",  то в действительности она"}}},
    {15, 30, BlackText, {{RunFont::Body, "перпендикулярна картине, и все прямые, перпендикулярные  "}, {RunFont::Italic, "a"},
                 {RunFont::Body, ",  лежат в плоскостях,"}}},
    {15, 50, BlackText, {{RunFont::Body, "параллельных картине: их точки схода удалены в бесконечность. В этих плос-"}}},
    {15, 70, BlackText, {{RunFont::Body, "костях есть и прямые, скрещивающиеся с  "}, {RunFont::Italic, "a."}}},
};
// clang-format on
const PageDescription Sheet3 = RunsPage(Page3Runs);
MORLIN_PAGE("15.32", Sheet3);

// clang-format off
const RunLine Page4Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, "4.  Если одна сторона угла имеет точку схода в точке дальности на горизонте,"}}},
    {15, 30, BlackText, {{RunFont::Body, "а другая  –  во второй точке дальности, то угол в действительности прямой"}}},
    {15, 50, BlackText, {{RunFont::Body, "(см. 15.13,  15.14,  15.31):  он лежит в предметной плоскости или параллелен ей."}}},
};
// clang-format on
const PageDescription Sheet4 = RunsPage(Page4Runs);
MORLIN_PAGE("15.32", Sheet4);

// clang-format off
const RunLine Page5Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, "5.  Все прямые с точкой схода  "}, {RunFont::Italic, "D"},
                 {RunFont::Body, "  в действительности параллельны предметной"}}},
    {15, 30, BlackText, {{RunFont::Body, "плоскости и друг другу. Взаимно параллельные плоскости, перпендикулярные им"}}},
    {15, 50, BlackText, {{RunFont::Body, "(и предметной плоскости), имеют на картине общую линию схода; она проходит"}}},
    {15, 70, BlackText, {{RunFont::Body, "через вторую точку дальности перпендикулярно горизонту."}}},
};
// clang-format on
const PageDescription Sheet5 = RunsPage(Page5Runs);
MORLIN_PAGE("15.32", Sheet5);

// clang-format off
const RunLine Page6Runs[] = {
    {33, 90, BlackText, {{RunFont::Body, "Все прямые, лежащие в плоскости фигуры  "}, {RunFont::Symbol, "S"}, {RunFont::Body, ",  перпендикулярны прямой  "},
                 {RunFont::Italic, "a."}}},
};
// clang-format on
const PageDescription Sheet6 = RunsPage(Page6Runs);
MORLIN_PAGE("15.32", Sheet6);

// clang-format off
const RunLine Page7Runs[] = {
    {33, 110, BlackText, {{RunFont::Body, "Прямая  "}, {RunFont::Italic, "b"}, {RunFont::Body, "  параллельна  "}, {RunFont::Italic, "a"}, {RunFont::Body, ";  если  "}, {RunFont::Italic, "B = b"},
                  {RunFont::Symbol, " З S"}, {RunFont::Body, ",  то  "}, {RunFont::Symbol, "Р"}, {RunFont::Italic, "(b,  c)"}, {RunFont::Body, " = 90"}, {RunFont::Degree}, {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Sheet7 = RunsPage(Page7Runs);
MORLIN_PAGE("15.32", Sheet7);

// clang-format off
const RunLine Page8Runs[] = {
    {33, 130, BlackText, {{RunFont::Body, "Следовательно, любой угол вида  "}, {RunFont::Symbol, "Р"}, {RunFont::Italic, "K"}, {RunFont::Body, "  в действительности равен 90"},
                  {RunFont::Degree}, {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Sheet8 = RunsPage(Page8Runs);
MORLIN_PAGE("15.32", Sheet8);

// clang-format off
const RunLine Page9Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, "6.  Пусть  "}, {RunFont::Symbol, "S"}, {RunFont::Body, "  –  вертикальная плоскость,  "}, {RunFont::Italic, "L"},
                 {RunFont::Body, "  –  точка схода её следа на предметной"}}},
    {15, 30, BlackText, {{RunFont::Body, "плоскости,  "}, {RunFont::Italic, "l"}, {RunFont::Body, "  –  её линия схода. Произвольную точку  "}, {RunFont::Italic, "A"},
                 {RunFont::Body, "  плоскости  "}, {RunFont::Symbol, "S"}, {RunFont::Body, "  примем"}}},
    {15, 50, BlackText, {{RunFont::Body, "за центр квадрата с горизонтальной стороной. Его диагонали наклонены под углом 45"},
                 {RunFont::Degree}}},
    {15, 70, BlackText, {{RunFont::Body, "(см. 15.15)  и имеют точки схода  "}, {RunFont::Italic, "U,  "}, {RunFont::Italic, "U"}, {RunFont::Bar}, {RunFont::Body, "  на  "}, {RunFont::Italic, "l"},
                 {RunFont::Body, ".  Поэтому при любом положении точки  "}, {RunFont::Italic, "A"}}},
    {15, 90, BlackText, {{RunFont::Body, "угол между прямыми  "}, {RunFont::Italic, "a"}, {RunFont::Body, "  и  "},
                 {RunFont::Italic, "b"}, {RunFont::Body, "  прямой."}}},
};
// clang-format on
const PageDescription Sheet9 = RunsPage(Page9Runs);
MORLIN_PAGE("15.32", Sheet9);

// The equation of row 30 reads |SP| = |PD| = |LU| = |LŪ|, S: its last U
// carries a bar.
// clang-format off
const RunLine Page10Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, "Итак, при любом положении точки  "}, {RunFont::Italic, "L"}, {RunFont::Body, "  на горизонте угол вида  "}, {RunFont::Symbol, "Р"},
                 {RunFont::Italic, "K"}, {RunFont::Body, "  в действительности прямой,"}}},
    {15, 30, BlackText, {{RunFont::Body, "если  "}, {RunFont::Italic, "| SP | = | PD | = | LU | = | L"}, {RunFont::Italic, "U"}, {RunFont::Bar}, {RunFont::Italic, " |,  S"},
                 {RunFont::Body, "  –  точка зрения; положение основания картины"}, {RunFont::Italic, "  k"}}},
    {15, 50, BlackText, {{RunFont::Body, "значения не имеет."}}},
};
// clang-format on
const PageDescription Sheet10 = RunsPage(Page10Runs);
MORLIN_PAGE("15.32", Sheet10);

// clang-format off
const RunLine Page11Runs[] = {
    {33, 70, BlackText, {{RunFont::Body, "Кроме того, каждая прямая из точки  "}, {RunFont::Italic, "U"},
                 {RunFont::Body, "  перпендикулярна плоскости, наклонённой под 45"}, {RunFont::Degree}, {RunFont::Body, ","}}},
    {15, 90, BlackText, {{RunFont::Body, "линия схода которой параллельна  "}, {RunFont::Italic, "h"}, {RunFont::Body, "  и проходит через точку дальности  "},
                 {RunFont::Italic, "U"}, {RunFont::Bar}, {RunFont::Body, ";"}}},
    {15, 110, BlackText, {{RunFont::Body, "поэтому и углы вида  "}, {RunFont::Symbol, "Р"}, {RunFont::Italic, "N"},
                  {RunFont::Body, "  прямые."}}},
};
// clang-format on
const PageDescription Sheet11 = RunsPage(Page11Runs);
MORLIN_PAGE("15.32", Sheet11);

// clang-format off
const RunLine Page12Runs[] = {
    {33, 130, BlackText, {{RunFont::Body, "Точки дальности  "}, {RunFont::Italic, "U,  "}, {RunFont::Italic, "U"}, {RunFont::Bar}, {RunFont::Body, "  играют одинаковую роль, а точка  "},
                  {RunFont::Italic, "L"}, {RunFont::Body, "  на  "}, {RunFont::Italic, "h"}, {RunFont::Body, "  произвольна;"}}},
    {15, 150, BlackText, {{RunFont::Body, "поэтому каждый угол вида  "}, {RunFont::Symbol, "Р"}, {RunFont::Italic, "N"},
                  {RunFont::Body, "  является прямым, то есть в действительности"}}},
    {15, 170, BlackText, {{RunFont::Body, "равен 90"}, {RunFont::Degree}, {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Sheet12 = RunsPage(Page12Runs);
MORLIN_PAGE("15.32", Sheet12);

// clang-format off
const RunLine Page13Runs[] = {
    {33, 10, BlackText, {{RunFont::Body, "7.  Вертикальные точки дальности равноправны, поэтому любой угол вида  "},
                 {RunFont::Symbol, "Р"}, {RunFont::Italic, "M"}}},
    {15, 30, BlackText, {{RunFont::Body, "в действительности равен 90"}, {RunFont::Degree}, {RunFont::Body, ".  Плоскость угла  "}, {RunFont::Italic, "M"},
                 {RunFont::Body, "  наклонная, как показывает её линия"}}},
    {15, 50, BlackText, {{RunFont::Body, "схода  1 - 2."}}},
};
// clang-format on
const PageDescription Sheet13 = RunsPage(Page13Runs);
MORLIN_PAGE("15.32", Sheet13);

// clang-format off
const RunLine Page14Runs[] = {
    {30, 8, BlackText, {{RunFont::Body, "Построить прямой угол,  одна сторона которого  –  произвольный отрезок в предметной плоскости."}}},
};
// clang-format on
const PageDescription Sheet14 = RunsPage(Page14Runs);
MORLIN_PAGE("15.32", Sheet14);

// clang-format off
const RunLine Page15Runs[] = {
    {30, 35, BlackText, {{RunFont::Body, "Используем вертикальную точку дальности (точку зрения, совмещённую с карти-"}}},
    {15, 55, BlackText, {{RunFont::Body, "ной, как в 15.30). Перпендикуляр  "}, {RunFont::Italic, "AC"},
                 {RunFont::Body, "  лежит в предметной плоскости; вертикальная"}}},
    {15, 75, BlackText, {{RunFont::Body, "плоскость через  "}, {RunFont::Italic, "AC"}, {RunFont::Body, "  содержит лишь прямые, перпендикулярные  "}, {RunFont::Italic, "AB,  n"},
                 {RunFont::Body, "  –  её линия"}}},
    {15, 95, BlackText, {{RunFont::Body, "схода. Основание картины показывает, лежит ли  "}, {RunFont::Italic, "ABC"},
                 {RunFont::Body, "  в предметной плоскости или ей параллелен."}}},
};
// clang-format on
const PageDescription Sheet15 = RunsPage(Page15Runs);
MORLIN_PAGE("15.32", Sheet15);

}  // namespace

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
    if (!PrintPage(Sheet14)) return;
    const Drawing d(DesignUnits);
    d.Line(ThinPen(DarkBlue), Pt{20, 30}, Pt{725, 30});
}

void Text15_32Page15() { PrintPage(Sheet15); }
