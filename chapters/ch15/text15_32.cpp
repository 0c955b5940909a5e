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
constexpr PageDescription Page(const PageRun (&runs)[N]) {
    return {.height = PageBody15_32, .colour = K, .lines = {}, .shift = Shift, .flow = runs, .flowFonts = Fonts,
            .flowShifted = true};
}

const PageRun Page1Runs[] = {
    {33, 10, T, K, "Рассмотрим ряд простых случаев, когда угол на перспективном изображении,"},
    {15, 30, T, K, "обычно искажённый для глаза, заведомо является прямым в действительности."},
    {33, 55, T, K, "1.  Если прямая  "},
    {0, 55, I, K, "a"},
    {0, 55, T, K, "  перпендикулярна предметной плоскости, то все прямые,"},
    {15, 75, T, K, "перпендикулярные ей, лежат в горизонтальной плоскости и сходятся на горизонте."},
    {15, 95, T, K, "Плоскость  "},
    {0, 95, S, K, "S"},
    {0, 95, T, K, "  содержит и прямые, перпендикулярные  "},
    {0, 95, I, K, "a"},
    {0, 95, T, K, ",  но не пересекающие её."},
};
const PageDescription Sheet1 = Page(Page1Runs);
MORLIN_PAGE("15.32", Sheet1);

const PageRun Page2Runs[] = {
    {33, 10, T, K, "2.  Если прямая  "},
    {0, 10, I, K, "a"},
    {0, 10, T, K, "  параллельна предметной и картинной плоскостям, то все"},
    {15, 30, T, K, "перпендикулярные ей прямые лежат в вертикальных плоскостях, перпендикуляр-"},
    {15, 50, T, K, "ных картине. Линия схода этих плоскостей проходит через главную точку  "},
    {0, 50, I, K, "P"},
    {15, 70, T, K, "перпендикулярно горизонту  "},
    {0, 70, I, K, "h ."},
    {0, 70, T, K, "  Среди этих прямых есть и скрещивающиеся с  "},
    {0, 70, I, K, "a ."},
};
const PageDescription Sheet2 = Page(Page2Runs);
MORLIN_PAGE("15.32", Sheet2);

const PageRun Page3Runs[] = {
    {33, 10, T, K, "3.  Если прямая  "},
    {0, 10, I, K, "a"},
    {0, 10, T, K, "  проходит через главную точку  "},
    {0, 10, I, K, "P"},
    {0, 10, T, K, ",  то в действительности она"},
    {15, 30, T, K, "перпендикулярна картине, и все прямые, перпендикулярные  "},
    {0, 30, I, K, "a"},
    {0, 30, T, K, ",  лежат в плоскостях,"},
    {15, 50, T, K, "параллельных картине: их точки схода удалены в бесконечность. В этих плос-"},
    {15, 70, T, K, "костях есть и прямые, скрещивающиеся с  "},
    {0, 70, I, K, "a ."},
};
const PageDescription Sheet3 = Page(Page3Runs);
MORLIN_PAGE("15.32", Sheet3);

const PageRun Page4Runs[] = {
    {33, 10, T, K, "4.  Если одна сторона угла имеет точку схода в точке дальности на горизонте,"},
    {15, 30, T, K, "а другая  -  во второй точке дальности, то угол в действительности прямой"},
    {15, 50, T, K, "(см. 15.13,  15.14,  15.31):  он лежит в предметной плоскости или параллелен ей."},
};
const PageDescription Sheet4 = Page(Page4Runs);
MORLIN_PAGE("15.32", Sheet4);

const PageRun Page5Runs[] = {
    {33, 10, T, K, "5.  Все прямые с точкой схода  "},
    {0, 10, I, K, "D"},
    {0, 10, T, K, "  в действительности параллельны предметной"},
    {15, 30, T, K, "плоскости и друг другу. Взаимно параллельные плоскости, перпендикулярные им"},
    {15, 50, T, K, "(и предметной плоскости), имеют на картине общую линию схода; она проходит"},
    {15, 70, T, K, "через вторую точку дальности перпендикулярно горизонту."},
};
const PageDescription Sheet5 = Page(Page5Runs);
MORLIN_PAGE("15.32", Sheet5);

const PageRun Page6Runs[] = {
    {33, 90, T, K, "Все прямые, лежащие в плоскости фигуры  "},
    {0, 90, S, K, "S"},
    {0, 90, T, K, ",  перпендикулярны прямой  "},
    {0, 90, I, K, "a."},
};
const PageDescription Sheet6 = Page(Page6Runs);
MORLIN_PAGE("15.32", Sheet6);

const PageRun Page7Runs[] = {
    {33, 110, T, K, "Прямая  "},
    {0, 110, I, K, "b"},
    {0, 110, T, K, "  параллельна  "},
    {0, 110, I, K, "a"},
    {0, 110, T, K, ";  если  "},
    {0, 110, I, K, "B = b"},
    {0, 110, S, K, " З S"},
    {0, 110, T, K, ",  то  "},
    {0, 110, S, K, "Р"},
    {0, 110, I, K, "( b ,  c )"},
    {0, 110, T, K, " = 90"},
    {0, 110, Deg, K, nullptr},
    {0, 110, T, K, "."},
};
const PageDescription Sheet7 = Page(Page7Runs);
MORLIN_PAGE("15.32", Sheet7);

const PageRun Page8Runs[] = {
    {33, 130, T, K, "Следовательно, любой угол вида  "},
    {0, 130, S, K, "Р"},
    {0, 130, I, K, "K"},
    {0, 130, T, K, "  в действительности равен 90"},
    {0, 130, Deg, K, nullptr},
    {0, 130, T, K, "."},
};
const PageDescription Sheet8 = Page(Page8Runs);
MORLIN_PAGE("15.32", Sheet8);

const PageRun Page9Runs[] = {
    {33, 10, T, K, "6.  Пусть  "},
    {0, 10, S, K, "S"},
    {0, 10, T, K, "  -  вертикальная плоскость,  "},
    {0, 10, I, K, "L"},
    {0, 10, T, K, "  -  точка схода её следа на предметной"},
    {15, 30, T, K, "плоскости,  "},
    {0, 30, I, K, "l"},
    {0, 30, T, K, "  -  её линия схода. Произвольную точку  "},
    {0, 30, I, K, "A"},
    {0, 30, T, K, "  плоскости  "},
    {0, 30, S, K, "S"},
    {0, 30, T, K, "  примем"},
    {15, 50, T, K, "за центр квадрата с горизонтальной стороной. Его диагонали наклонены под углом 45"},
    {0, 50, Deg, K, nullptr},
    {15, 70, T, K, "(см. 15.15)  и имеют точки схода  "},
    {0, 70, I, K, "U,  "},
    {0, 70, I, K, "U"},
    {0, 70, Bar, K, nullptr},
    {0, 70, T, K, "  на  "},
    {0, 70, I, K, "l"},
    {0, 70, T, K, ".  Поэтому при любом положении точки  "},
    {0, 70, I, K, "A"},
    {15, 90, T, K, "угол между прямыми  "},
    {0, 90, I, K, "a"},
    {0, 90, T, K, "  и  "},
    {0, 90, I, K, "b"},
    {0, 90, T, K, "  прямой."},
};
const PageDescription Sheet9 = Page(Page9Runs);
MORLIN_PAGE("15.32", Sheet9);

// The equation of row 30 reads |SP| = |PD| = |LU| = |LŪ|, S: its last U
// carries a bar.
const PageRun Page10Runs[] = {
    {33, 10, T, K, "Итак, при любом положении точки  "},
    {0, 10, I, K, "L"},
    {0, 10, T, K, "  на горизонте угол вида  "},
    {0, 10, S, K, "Р"},
    {0, 10, I, K, "K"},
    {0, 10, T, K, "  в действительности прямой,"},
    {15, 30, T, K, "если  "},
    {0, 30, I, K, "| SP | = | PD | = | LU | = | L"},
    {0, 30, I, K, "U"},
    {0, 30, Bar, K, nullptr},
    {0, 30, I, K, " | ,  S"},
    {0, 30, T, K, "  -  точка зрения; положение основания картины"},
    {0, 30, I, K, "  k"},
    {15, 50, T, K, "значения не имеет."},
};
const PageDescription Sheet10 = Page(Page10Runs);
MORLIN_PAGE("15.32", Sheet10);

const PageRun Page11Runs[] = {
    {33, 70, T, K, "Кроме того, каждая прямая из точки  "},
    {0, 70, I, K, "U"},
    {0, 70, T, K, "  перпендикулярна плоскости, наклонённой под 45"},
    {0, 70, Deg, K, nullptr},
    {0, 70, T, K, ","},
    {15, 90, T, K, "линия схода которой параллельна  "},
    {0, 90, I, K, "h"},
    {0, 90, T, K, "  и проходит через точку дальности  "},
    {0, 90, I, K, "U"},
    {0, 90, Bar, K, nullptr},
    {0, 90, T, K, ";"},
    {15, 110, T, K, "поэтому и углы вида  "},
    {0, 110, S, K, "Р"},
    {0, 110, I, K, "N"},
    {0, 110, T, K, "  прямые."},
};
const PageDescription Sheet11 = Page(Page11Runs);
MORLIN_PAGE("15.32", Sheet11);

const PageRun Page12Runs[] = {
    {33, 130, T, K, "Точки дальности  "},
    {0, 130, I, K, "U,  "},
    {0, 130, I, K, "U"},
    {0, 130, Bar, K, nullptr},
    {0, 130, T, K, "  играют одинаковую роль, а точка  "},
    {0, 130, I, K, "L"},
    {0, 130, T, K, "  на  "},
    {0, 130, I, K, "h"},
    {0, 130, T, K, "  произвольна;"},
    {15, 150, T, K, "поэтому каждый угол вида  "},
    {0, 150, S, K, "Р"},
    {0, 150, I, K, "N"},
    {0, 150, T, K, "  является прямым, то есть в действительности"},
    {15, 170, T, K, "равен 90"},
    {0, 170, Deg, K, nullptr},
    {0, 170, T, K, "."},
};
const PageDescription Sheet12 = Page(Page12Runs);
MORLIN_PAGE("15.32", Sheet12);

const PageRun Page13Runs[] = {
    {33, 10, T, K, "7.  Вертикальные точки дальности равноправны, поэтому любой угол вида  "},
    {0, 10, S, K, "Р"},
    {0, 10, I, K, "M"},
    {15, 30, T, K, "в действительности равен 90"},
    {0, 30, Deg, K, nullptr},
    {0, 30, T, K, ".  Плоскость угла  "},
    {0, 30, I, K, "M"},
    {0, 30, T, K, "  наклонная, как показывает её линия"},
    {15, 50, T, K, "схода  1 - 2."},
};
const PageDescription Sheet13 = Page(Page13Runs);
MORLIN_PAGE("15.32", Sheet13);

const PageRun Page14Runs[] = {
    {30, 8, T, K, "Построить прямой угол,  одна сторона которого  -  произвольный отрезок в предметной плоскости."},
};
const PageDescription Sheet14 = Page(Page14Runs);
MORLIN_PAGE("15.32", Sheet14);

const PageRun Page15Runs[] = {
    {30, 35, T, K, "Используем вертикальную точку дальности (точку зрения, совмещённую с карти-"},
    {15, 55, T, K, "ной, как в 15.30). Перпендикуляр  "},
    {0, 55, I, K, "AC"},
    {0, 55, T, K, "  лежит в предметной плоскости; вертикальная"},
    {15, 75, T, K, "плоскость через  "},
    {0, 75, I, K, "AC"},
    {0, 75, T, K, "  содержит лишь прямые, перпендикулярные  "},
    {0, 75, I, K, "AB,  n"},
    {0, 75, T, K, "  -  её линия"},
    {15, 95, T, K, "схода. Основание картины показывает, лежит ли  "},
    {0, 95, I, K, "ABС"},
    {0, 95, T, K, "  в предметной плоскости или ей параллелен."},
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
