// The eight text pages of illustration 15.30: the true length of a
// segment (pages 1-3), the true size of a plane angle (pages 4-6) and the
// square from one side (pages 7 and 8).
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0 and -8 times
// ScaleX.

// A corner panel's border in ThinPen 4 (left selected): from the left
// edge along design y to design x (moved as the page's lines), then up to
// the top.
void CornerBorder(double x, double y, double correction) {
    const double right = Trunc(Sx(x) + TextShiftX + correction), bottom = Trunc(Sy(y));
    const double left = Trunc(TextShiftX);
    Path(ThinPen(4), {{left, bottom}, {right, bottom}, {right, 0}});
}

const PageRun Page1Runs[] = {
    {450, 10, RunFont::Body, BlackText, "Определить истинную длину отрезка"},
    {0, 10, RunFont::Face1, BlackText, " AB,"},
    {0, 10, RunFont::Body, BlackText, " перс-"},
    {435, 30, RunFont::Body, BlackText, "пектива и вторичная проекция которого заданы."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page1);

const PageRun Page2Runs[] = {
    {511, 70, RunFont::Body, BlackText, "Перспектива отрезка и его вторич-"},
    {500, 90, RunFont::Body, BlackText, "ная проекция лежат в одной верти-"},
    {500, 110, RunFont::Body, BlackText, "кальной плоскости.  Чтобы найти"},
    {499, 130, RunFont::Body, BlackText, "истинную длину отрезка, совместим"},
    {500, 150, RunFont::Body, BlackText, "эту плоскость с картиной, используя"},
    {500, 170, RunFont::Body, BlackText, "точку измерения (см. п.15.7,  п.15.8)."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page2);

const PageRun Page3Runs[] = {
    {511, 190, RunFont::Body, BlackText, "Совмещение плоскости с картиной"},
    {500, 210, RunFont::Body, BlackText, "есть её вращение вокруг вертикаль-"},
    {500, 230, RunFont::Body, BlackText, "ной  оси"},
    {0, 230, RunFont::Face1, BlackText, " l"},
    {0, 230, RunFont::Body, BlackText, " = 1 - 2.  Концы  отрезка  опи-"},
    {500, 250, RunFont::Body, BlackText, "сывают дуги окружностей, хорды"},
    {500, 270, RunFont::Body, BlackText, "которых параллельны, поэтому хорды"},
    {500, 290, RunFont::Body, BlackText, "сходятся в точке измерения."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page3);

// Page 4 is printed at steps 12 and 14 from this one table.
const PageRun Page4Runs[] = {
    {15, 10, RunFont::Body, BlackText, "Определить истинную величину линейного угла"},
    {0, 10, RunFont::Face1, BlackText, " ABC."},
};
const PageDescription Page4 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page4);

const PageRun Page5Runs[] = {
    {32, 40, RunFont::Body, BlackText, "Проведём из точки зрения"},
    {0, 40, RunFont::Face1, BlackText, " S"},
    {0, 40, RunFont::Body, BlackText, " два луча"},
    {0, 40, RunFont::Face1, BlackText, " SE"},
    {0, 40, RunFont::Body, BlackText, " и"},
    {0, 40, RunFont::Face1, BlackText, " SF"},
    {0, 40, RunFont::Body, BlackText, " параллельно сторонам угла"},
    {0, 40, RunFont::Face1, BlackText, " ABC"},
    {0, 40, RunFont::Body, BlackText, ",  тогда"},
    {15, 60, RunFont::Body, BlackText, "угол между ними равен углу"},
    {0, 60, RunFont::Face1, BlackText, " ABC"},
    {0, 60, RunFont::Body, BlackText, ".  Плоскость"},
    {0, 60, RunFont::Face1, BlackText, " SEF"},
    {0, 60, RunFont::Body, BlackText, " совместим с картиной, вращая её"},
    {15, 80, RunFont::Body, BlackText, "вокруг линии схода плоскости угла"},
    {0, 80, RunFont::Face1, BlackText, " ABC"},
    {0, 80, RunFont::Body, BlackText, " - прямой"},
    {0, 80, RunFont::Face1, BlackText, " EF"},
    {0, 80, RunFont::Body, BlackText, ".  При этом вращении плоскости"},
    {0, 80, RunFont::Face1, BlackText, " SEF"},
    {15, 100, RunFont::Body, BlackText, "ортогональная проекция её вершины движется по перпендикуляру к"},
    {0, 100, RunFont::Face1, BlackText, " EF"},
    {0, 100, RunFont::Body, BlackText, ",  а в момент совмещения"},
    {15, 120, RunFont::Body, BlackText, "вершина окажется от оси вращения на расстоянии, равном радиусу вращения, т. е."},
    {15, 140, RunFont::Body, BlackText, "гипотенузе прямоугольного треугольника"},
    {0, 140, RunFont::Face1, BlackText, " SPM"},
    {0, 140, RunFont::Body, BlackText, ".  Найдя этот радиус, решим задачу."},
};
const PageDescription Page5 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page5Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page5);

// The S of the triangle PMS carries a bar.
const PageRun Page6Runs[] = {
    {420, 10, RunFont::Body, BlackText, "1) найти точки схода сторон угла"},
    {0, 10, RunFont::Face1, BlackText, " ABC"},
    {0, 10, RunFont::Body, BlackText, ";"},
    {420, 30, RunFont::Body, BlackText, "2) на ось вращения"},
    {0, 30, RunFont::Face1, BlackText, " m"},
    {0, 30, RunFont::Body, BlackText, " опустить перпендикуляр"},
    {0, 30, RunFont::Face1, BlackText, " PM"},
    {0, 30, RunFont::Body, BlackText, ";"},
    {420, 50, RunFont::Body, BlackText, "3) по точке дальности"},
    {0, 50, RunFont::Face1, BlackText, " D"},
    {0, 50, RunFont::Body, BlackText, " построить прямо-"},
    {420, 70, RunFont::Body, BlackText, "угольный треугольник"},
    {0, 70, RunFont::Face1, BlackText, " PM"},
    {0, 70, RunFont::Face1, BlackText, "S"},
    {0, 70, RunFont::Bar, BlackText, nullptr},
    {0, 70, RunFont::Body, BlackText, ", гипотенуза которого"},
    {420, 90, RunFont::Body, BlackText, "равна радиусу вращения;"},
    {420, 110, RunFont::Body, BlackText, "4) отметить совмещённую вершину угла."},
};
const PageDescription Page6 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page6Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page6);

const PageRun Page7Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Построить перспективу квадрата, лежащего на предметной"},
    {15, 30, RunFont::Body, BlackText, "плоскости, если задана перспектива одной его стороны."},
};
const PageDescription Page7 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page7Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page7);

const PageRun Page8Runs[] = {
    {30, 62, RunFont::Body, BlackText, "Для построения нужно найти точки схода двух смежных сторон.  Продолжив"},
    {0, 62, RunFont::Face1, BlackText, " AB"},
    {0, 62, RunFont::Body, BlackText, ",  получим"},
    {15, 82, RunFont::Body, BlackText, "на горизонте точку"},
    {0, 82, RunFont::Face1, BlackText, " E"},
    {0, 82, RunFont::Body, BlackText, ".  Совместив вращением вокруг горизонта точку зрения"},
    {0, 82, RunFont::Face1, BlackText, " S"},
    {0, 82, RunFont::Body, BlackText, " с картиной,"},
    {15, 102, RunFont::Body, BlackText, "получим точку"},
    {0, 102, RunFont::Face1, BlackText, " U"},
    {0, 102, RunFont::Body, BlackText, " (вертикальную точку дальности),  проведём из неё лучи"},
    {0, 102, RunFont::Face1, BlackText, " UE"},
    {0, 102, RunFont::Body, BlackText, " и"},
    {0, 102, RunFont::Face1, BlackText, " UF."},
    {15, 122, RunFont::Body, BlackText, "Это совмещённые с картиной стороны прямого угла, направленные из точки"},
    {0, 122, RunFont::Face1, BlackText, " S"},
    {15, 142, RunFont::Body, BlackText, "в несобственные точки сторон квадрата."},
    {400, 162, RunFont::Body, BlackText, "Биссектриса угла"},
    {0, 162, RunFont::Face1, BlackText, " UK"},
    {0, 162, RunFont::Body, BlackText, " даёт точку"},
    {0, 162, RunFont::Face1, BlackText, " K"},
    {0, 162, RunFont::Body, BlackText, " - перспективу"},
    {400, 182, RunFont::Body, BlackText, "несобственной точки диагонали, которая"},
    {400, 202, RunFont::Body, BlackText, "определяет вершины"},
    {0, 202, RunFont::Face1, BlackText, " C,  G."},
};
const PageDescription Page8 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page8Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page8);

}  // namespace

void Text15_30Page1() { PrintShiftedPage(Page1); }
void Text15_30Page2() { PrintShiftedPage(Page2); }
void Text15_30Page3() { PrintShiftedPage(Page3); }

void Text15_30Page4() {
    if (!PrintShiftedPage(Page4)) return;
    const double correction = ScaleY > 1.65 ? 7 * Sx() : ScaleY > 1.5 ? 5 * Sx() : 0.0;
    CornerBorder(405, 35, correction);
}

void Text15_30Page5() { PrintShiftedPage(Page5); }
void Text15_30Page6() { PrintShiftedPage(Page6); }

void Text15_30Page7() {
    if (!PrintShiftedPage(Page7)) return;
    CornerBorder(450, 55, ScaleY > 1.5 ? 5 * Sx() : 0.0);
}

void Text15_30Page8() { PrintShiftedPage(Page8); }
