// The three text pages of illustration 15.31: the trapezium of a square
// placed symmetrically about P and the task, the points of the ellipse
// found with a half circle, and the shifted square.
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0, -8 times ScaleX
// and, above 1.65, -2 times ScaleX on pages 1 and 2, -8 on page 3.  The
// degree ring after "45", of radius 2.5, one unit clear of its ink.
constexpr RunFonts Page1Fonts() {
    RunFonts f = LaterFonts15;
    f.ring = 2.5;
    return f;
}
const PageRun Page1Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Перспектива горизонтального квадрата, расположенного симметрично относительно"},
    {15, 30, RunFont::Body, BlackText, "главной точки картины, при стороне, параллельной основанию картины, есть трапеция."},
    {15, 50, RunFont::Body, BlackText, "Её диагонали направлены в точки дальности, так как составляют с картиной угол 45"},
    {0, 51, RunFont::Degree, BlackText, nullptr},
    {0, 50, RunFont::Body, BlackText, "."},
    {15, 70, RunFont::Body, BlackText, "Основание картины здесь не задано."},
    {30, 90, RunFont::Body, BlackText, "Построим перспективу окружности (эллипс), вписанной в квадрат"},
    {0, 90, RunFont::Face1, BlackText, " ABCE."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = Page1Fonts(), .flowShift = LaterShift15(5, 0, -8, -2)};
MORLIN_PAGE("15.31", Page1);

const PageRun Page2Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Для построения других точек эллипса на стороне"},
    {0, 10, RunFont::Face1, BlackText, " AE"},
    {0, 10, RunFont::Body, BlackText, " (или"},
    {0, 10, RunFont::Face1, BlackText, " BC"},
    {0, 10, RunFont::Body, BlackText, ")"},
    {15, 30, RunFont::Body, BlackText, "построим полуокружность и описанный около неё прямоугольник.  Соединим центр полу-"},
    {15, 50, RunFont::Body, BlackText, "окружности с вершинами прямоугольника;  из точки  5  опустим перпендикуляр на"},
    {0, 50, RunFont::Face1, BlackText, " AE"},
    {0, 50, RunFont::Body, BlackText, ", а его"},
    {15, 70, RunFont::Body, BlackText, "основание соединим с главной точкой картины"},
    {0, 70, RunFont::Face1, BlackText, " P."},
    {0, 70, RunFont::Body, BlackText, " Получим точки эллипса на диагоналях."},
    {15, 90, RunFont::Body, BlackText, "Если этих точек мало, проведём через центр полуокружности произвольную прямую"},
    {15, 110, RunFont::Body, BlackText, "до пересечения с прямой"},
    {0, 110, RunFont::Face1, BlackText, " TN"},
    {0, 110, RunFont::Body, BlackText, " и из этой точки опустим перпендикуляр на"},
    {0, 110, RunFont::Face1, BlackText, " AE"},
    {0, 110, RunFont::Body, BlackText, ";  его основание"},
    {15, 130, RunFont::Body, BlackText, "соединим с"},
    {0, 130, RunFont::Face1, BlackText, " P"},
    {0, 130, RunFont::Body, BlackText, " и получим соответствующие диаметры эллипса, а пересечение прямой"},
    {15, 150, RunFont::Body, BlackText, "с полуокружностью даст на них точки эллипса.  Так строится любое число точек."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -2)};
MORLIN_PAGE("15.31", Page2);

const PageRun Page3Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Трапеция"},
    {0, 10, RunFont::Face1, BlackText, " KGHM"},
    {0, 10, RunFont::Body, BlackText, " - тоже перспектива горизонтального квадрата.  Его стороны"},
    {0, 10, RunFont::Face1, BlackText, " KM"},
    {0, 10, RunFont::Body, BlackText, " и"},
    {0, 10, RunFont::Face1, BlackText, " GH"},
    {15, 30, RunFont::Body, BlackText, "параллельны картине, а стороны"},
    {0, 30, RunFont::Face1, BlackText, " KG"},
    {0, 30, RunFont::Body, BlackText, " и"},
    {0, 30, RunFont::Face1, BlackText, " HM"},
    {0, 30, RunFont::Body, BlackText, " перпендикулярны ей, поэтому прямые"},
    {0, 30, RunFont::Face1, BlackText, " K - G,  M - H"},
    {15, 50, RunFont::Body, BlackText, "сходятся на горизонте в главной точке картины, а диагонали - в точках дальности."},
    {15, 70, RunFont::Body, BlackText, "Квадрат смещён вправо от точки зрения, поэтому трапеция не равнобокая."},
    {31, 90, RunFont::Body, BlackText, "Полуокружность для построения вписанного эллипса здесь удобнее поместить на"},
    {15, 110, RunFont::Body, BlackText, "стороне"},
    {0, 110, RunFont::Face1, BlackText, " GH."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.31", Page3);

}  // namespace

void Text15_31Page1() { PrintShiftedPage(Page1); }
void Text15_31Page2() { PrintShiftedPage(Page2); }
void Text15_31Page3() { PrintShiftedPage(Page3); }
