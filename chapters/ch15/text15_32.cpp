// The text pages of illustration 15.32: the cases of angles that are right
// in reality, and the right angle built on a segment of the object plane.
// Every line is a row of runs: the letters and signs set into it follow
// the measured words before them.
#include "chapters/ch15/ch15_32.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0, -8 and -8 times
// ScaleX.
constexpr ShiftRule Shift = Shift12(5, 0, -8, -8);
// Signs in the Symbol face of 20, a unit above the line; degree rings of
// radius 2.5.
constexpr RunFonts Fonts = {.sign = 20, .signRaise = 1, .index = 13, .index2 = 14, .indexDrop = 9, .ring = 2.5};

constexpr RunFont T = RunFont::Body, I = RunFont::Italic, S = RunFont::Symbol, Bar = RunFont::Bar,
                  Deg = RunFont::Degree;
constexpr COLORREF K = BlackText;

template <int N>
constexpr PageDescription Page(const RunLine (&runs)[N]) {
    return {.height = PageBody15_32, .colour = K, .lines = {}, .shift = Shift, .flow = runs, .flowFonts = Fonts,
            .flowShifted = true};
}

const RunLine Page1Runs[] = {
    {33, 10, K, {{T, "Рассмотрим ряд простых случаев, когда угол на перспективном изображении,"}}},
    {15, 30, K, {{T, "обычно искажённый для глаза, заведомо является прямым в действительности."}}},
    {33, 55, K, {{T, "1.  Если прямая  "}, {I, "a"}, {T, "  перпендикулярна предметной плоскости, то все прямые,"}}},
    {15, 75, K, {{T, "перпендикулярные ей, лежат в горизонтальной плоскости и сходятся на горизонте."}}},
    {15, 95, K, {{T, "Плоскость  "}, {S, "S"}, {T, "  содержит и прямые, перпендикулярные  "}, {I, "a"},
                 {T, ",  но не пересекающие её."}}},
};
const PageDescription Sheet1 = Page(Page1Runs);
MORLIN_PAGE("15.32", Sheet1);

const RunLine Page2Runs[] = {
    {33, 10, K, {{T, "2.  Если прямая  "}, {I, "a"}, {T, "  параллельна предметной и картинной плоскостям, то все"}}},
    {15, 30, K, {{T, "перпендикулярные ей прямые лежат в вертикальных плоскостях, перпендикуляр-"}}},
    {15, 50, K, {{T, "ных картине. Линия схода этих плоскостей проходит через главную точку  "}, {I, "P"}}},
    {15, 70, K, {{T, "перпендикулярно горизонту  "}, {I, "h ."}, {T, "  Среди этих прямых есть и скрещивающиеся с  "},
                 {I, "a ."}}},
};
const PageDescription Sheet2 = Page(Page2Runs);
MORLIN_PAGE("15.32", Sheet2);

const RunLine Page3Runs[] = {
    {33, 10, K, {{T, "3.  Если прямая  "}, {I, "a"}, {T, "  проходит через главную точку  "}, {I, "P"},
                 {T, ",  то в действительности она"}}},
    {15, 30, K, {{T, "перпендикулярна картине, и все прямые, перпендикулярные  "}, {I, "a"},
                 {T, ",  лежат в плоскостях,"}}},
    {15, 50, K, {{T, "параллельных картине: их точки схода удалены в бесконечность. В этих плос-"}}},
    {15, 70, K, {{T, "костях есть и прямые, скрещивающиеся с  "}, {I, "a ."}}},
};
const PageDescription Sheet3 = Page(Page3Runs);
MORLIN_PAGE("15.32", Sheet3);

const RunLine Page4Runs[] = {
    {33, 10, K, {{T, "4.  Если одна сторона угла имеет точку схода в точке дальности на горизонте,"}}},
    {15, 30, K, {{T, "а другая  -  во второй точке дальности, то угол в действительности прямой"}}},
    {15, 50, K, {{T, "(см. 15.13,  15.14,  15.31):  он лежит в предметной плоскости или параллелен ей."}}},
};
const PageDescription Sheet4 = Page(Page4Runs);
MORLIN_PAGE("15.32", Sheet4);

const RunLine Page5Runs[] = {
    {33, 10, K, {{T, "5.  Все прямые с точкой схода  "}, {I, "D"}, {T, "  в действительности параллельны предметной"}}},
    {15, 30, K, {{T, "плоскости и друг другу. Взаимно параллельные плоскости, перпендикулярные им"}}},
    {15, 50, K, {{T, "(и предметной плоскости), имеют на картине общую линию схода; она проходит"}}},
    {15, 70, K, {{T, "через вторую точку дальности перпендикулярно горизонту."}}},
};
const PageDescription Sheet5 = Page(Page5Runs);
MORLIN_PAGE("15.32", Sheet5);

const RunLine Page6Runs[] = {
    {33, 90, K, {{T, "Все прямые, лежащие в плоскости фигуры  "}, {S, "S"}, {T, ",  перпендикулярны прямой  "},
                 {I, "a."}}},
};
const PageDescription Sheet6 = Page(Page6Runs);
MORLIN_PAGE("15.32", Sheet6);

const RunLine Page7Runs[] = {
    {33, 110, K, {{T, "Прямая  "}, {I, "b"}, {T, "  параллельна  "}, {I, "a"}, {T, ";  если  "}, {I, "B = b"},
                  {S, " З S"}, {T, ",  то  "}, {S, "Р"}, {I, "( b ,  c )"}, {T, " = 90"}, {Deg}, {T, "."}}},
};
const PageDescription Sheet7 = Page(Page7Runs);
MORLIN_PAGE("15.32", Sheet7);

const RunLine Page8Runs[] = {
    {33, 130, K, {{T, "Следовательно, любой угол вида  "}, {S, "Р"}, {I, "K"}, {T, "  в действительности равен 90"},
                  {Deg}, {T, "."}}},
};
const PageDescription Sheet8 = Page(Page8Runs);
MORLIN_PAGE("15.32", Sheet8);

const RunLine Page9Runs[] = {
    {33, 10, K, {{T, "6.  Пусть  "}, {S, "S"}, {T, "  -  вертикальная плоскость,  "}, {I, "L"},
                 {T, "  -  точка схода её следа на предметной"}}},
    {15, 30, K, {{T, "плоскости,  "}, {I, "l"}, {T, "  -  её линия схода. Произвольную точку  "}, {I, "A"},
                 {T, "  плоскости  "}, {S, "S"}, {T, "  примем"}}},
    {15, 50, K, {{T, "за центр квадрата с горизонтальной стороной. Его диагонали наклонены под углом 45"}, {Deg}}},
    {15, 70, K, {{T, "(см. 15.15)  и имеют точки схода  "}, {I, "U,  "}, {I, "U"}, {Bar}, {T, "  на  "}, {I, "l"},
                 {T, ".  Поэтому при любом положении точки  "}, {I, "A"}}},
    {15, 90, K, {{T, "угол между прямыми  "}, {I, "a"}, {T, "  и  "}, {I, "b"}, {T, "  прямой."}}},
};
const PageDescription Sheet9 = Page(Page9Runs);
MORLIN_PAGE("15.32", Sheet9);

// The equation of row 30 reads |SP| = |PD| = |LU| = |LŪ|, S: its last U
// carries a bar.
const RunLine Page10Runs[] = {
    {33, 10, K, {{T, "Итак, при любом положении точки  "}, {I, "L"}, {T, "  на горизонте угол вида  "}, {S, "Р"},
                 {I, "K"}, {T, "  в действительности прямой,"}}},
    {15, 30, K, {{T, "если  "}, {I, "| SP | = | PD | = | LU | = | L"}, {I, "U"}, {Bar}, {I, " | ,  S"},
                 {T, "  -  точка зрения; положение основания картины"}, {I, "  k"}}},
    {15, 50, K, {{T, "значения не имеет."}}},
};
const PageDescription Sheet10 = Page(Page10Runs);
MORLIN_PAGE("15.32", Sheet10);

const RunLine Page11Runs[] = {
    {33, 70, K, {{T, "Кроме того, каждая прямая из точки  "}, {I, "U"},
                 {T, "  перпендикулярна плоскости, наклонённой под 45"}, {Deg}, {T, ","}}},
    {15, 90, K, {{T, "линия схода которой параллельна  "}, {I, "h"}, {T, "  и проходит через точку дальности  "},
                 {I, "U"}, {Bar}, {T, ";"}}},
    {15, 110, K, {{T, "поэтому и углы вида  "}, {S, "Р"}, {I, "N"}, {T, "  прямые."}}},
};
const PageDescription Sheet11 = Page(Page11Runs);
MORLIN_PAGE("15.32", Sheet11);

const RunLine Page12Runs[] = {
    {33, 130, K, {{T, "Точки дальности  "}, {I, "U,  "}, {I, "U"}, {Bar}, {T, "  играют одинаковую роль, а точка  "},
                  {I, "L"}, {T, "  на  "}, {I, "h"}, {T, "  произвольна;"}}},
    {15, 150, K, {{T, "поэтому каждый угол вида  "}, {S, "Р"}, {I, "N"},
                  {T, "  является прямым, то есть в действительности"}}},
    {15, 170, K, {{T, "равен 90"}, {Deg}, {T, "."}}},
};
const PageDescription Sheet12 = Page(Page12Runs);
MORLIN_PAGE("15.32", Sheet12);

const RunLine Page13Runs[] = {
    {33, 10, K, {{T, "7.  Вертикальные точки дальности равноправны, поэтому любой угол вида  "}, {S, "Р"}, {I, "M"}}},
    {15, 30, K, {{T, "в действительности равен 90"}, {Deg}, {T, ".  Плоскость угла  "}, {I, "M"},
                 {T, "  наклонная, как показывает её линия"}}},
    {15, 50, K, {{T, "схода  1 - 2."}}},
};
const PageDescription Sheet13 = Page(Page13Runs);
MORLIN_PAGE("15.32", Sheet13);

const RunLine Page14Runs[] = {
    {30, 8, K, {{T, "Построить прямой угол,  одна сторона которого  -  произвольный отрезок в предметной плоскости."}}},
};
const PageDescription Sheet14 = Page(Page14Runs);
MORLIN_PAGE("15.32", Sheet14);

const RunLine Page15Runs[] = {
    {30, 35, K, {{T, "Используем вертикальную точку дальности (точку зрения, совмещённую с карти-"}}},
    {15, 55, K, {{T, "ной, как в 15.30). Перпендикуляр  "}, {I, "AC"},
                 {T, "  лежит в предметной плоскости; вертикальная"}}},
    {15, 75, K, {{T, "плоскость через  "}, {I, "AC"}, {T, "  содержит лишь прямые, перпендикулярные  "}, {I, "AB,  n"},
                 {T, "  -  её линия"}}},
    {15, 95, K, {{T, "схода. Основание картины показывает, лежит ли  "}, {I, "ABС"},
                 {T, "  в предметной плоскости или ей параллелен."}}},
};
const PageDescription Sheet15 = Page(Page15Runs);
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
    Select(ThinPen(4));
    DrawLine(Sx(20), Sy(30), Sx(725), Sy(30));
}

void Text15_32Page15() { PrintPage(Sheet15); }
