// The eight text pages of illustration 15.30: the true length of a
// segment (pages 1-3), the true size of a plane angle (pages 4-6) and the
// square from one side (pages 7 and 8).
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0 and -8 design
// units.

// A corner panel's border in ThinPen(DarkBlue) (left selected): from the left
// edge along design y to design x (moved as the page's lines), then up to
// the top.
void CornerBorder(double x, double y) {
    const Drawing page(DesignUnits);
    const auto shifted = [&](Pt p) { return MovedByPixels(page.At(p), TextShiftX, 0); };
    Path(ThinPen(DarkBlue), {shifted({0, y}), shifted({x, y}), shifted({x, 0})});
}

// clang-format off
const RunLine Page1Runs[] = {
    {450, 10, BlackText, {{RunFont::Body, "Определить истинную длину отрезка"}, {RunFont::Face1, " AB,"},
                          {RunFont::Body, " перс-"}}},
    {435, 30, BlackText, {{RunFont::Body, "пектива и вторичная проекция которого заданы."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page1);

const RunLine Page2Runs[] = {
    {511, 70, BlackText, {{RunFont::Body, "Перспектива отрезка и его вторич-"}}},
    {500, 90, BlackText, {{RunFont::Body, "ная проекция лежат в одной верти-"}}},
    {500, 110, BlackText, {{RunFont::Body, "кальной плоскости.  Чтобы найти"}}},
    {499, 130, BlackText, {{RunFont::Body, "истинную длину отрезка, совместим"}}},
    {500, 150, BlackText, {{RunFont::Body, "эту плоскость с картиной, используя"}}},
    {500, 170, BlackText, {{RunFont::Body, "точку измерения (см. п.15.7,  п.15.8)."}}},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {511, 190, BlackText, {{RunFont::Body, "Совмещение плоскости с картиной"}}},
    {500, 210, BlackText, {{RunFont::Body, "есть её вращение вокруг вертикаль-"}}},
    {500, 230, BlackText, {{RunFont::Body, "ной  оси"}, {RunFont::Face1, " l"},
                           {RunFont::Body, " = 1 - 2.  Концы  отрезка  опи-"}}},
    {500, 250, BlackText, {{RunFont::Body, "сывают дуги окружностей, хорды"}}},
    {500, 270, BlackText, {{RunFont::Body, "которых параллельны, поэтому хорды"}}},
    {500, 290, BlackText, {{RunFont::Body, "сходятся в точке измерения."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page3);

// Page 4 is printed at steps 12 and 14 from this one table.
const RunLine Page4Runs[] = {
    {15, 10, BlackText, {{RunFont::Body, "Определить истинную величину линейного угла"}, {RunFont::Face1, " ABC."}}},
};
const PageDescription Page4 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {32, 40, BlackText, {{RunFont::Body, "Проведём из точки зрения"}, {RunFont::Face1, " S"},
                         {RunFont::Body, " два луча"}, {RunFont::Face1, " SE"}, {RunFont::Body, " и"},
                         {RunFont::Face1, " SF"}, {RunFont::Body, " параллельно сторонам угла"},
                         {RunFont::Face1, " ABC"}, {RunFont::Body, ",  тогда"}}},
    {15, 60, BlackText, {{RunFont::Body, "угол между ними равен углу"}, {RunFont::Face1, " ABC"},
                         {RunFont::Body, ".  Плоскость"}, {RunFont::Face1, " SEF"},
                         {RunFont::Body, " совместим с картиной, вращая её"}}},
    {15, 80, BlackText, {{RunFont::Body, "вокруг линии схода плоскости угла"}, {RunFont::Face1, " ABC"},
                         {RunFont::Body, " – прямой"}, {RunFont::Face1, " EF"},
                         {RunFont::Body, ".  При этом вращении плоскости"}, {RunFont::Face1, " SEF"}}},
    {15, 100, BlackText, {{RunFont::Body, "ортогональная проекция её вершины движется по перпендикуляру к"},
                          {RunFont::Face1, " EF"}, {RunFont::Body, ",  а в момент совмещения"}}},
    {15, 120, BlackText, {{RunFont::Body, "вершина окажется от оси вращения на расстоянии, равном радиусу вращения, т. е."}}},
    {15, 140, BlackText, {{RunFont::Body, "гипотенузе прямоугольного треугольника"}, {RunFont::Face1, " SPM"},
                          {RunFont::Body, ".  Найдя этот радиус, решим задачу."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page5);

// The S of the triangle PMS carries a bar.
// clang-format off
const RunLine Page6Runs[] = {
    {420, 10, BlackText, {{RunFont::Body, "1) найти точки схода сторон угла"}, {RunFont::Face1, " ABC"},
                          {RunFont::Body, ";"}}},
    {420, 30, BlackText, {{RunFont::Body, "2) на ось вращения"}, {RunFont::Face1, " m"},
                          {RunFont::Body, " опустить перпендикуляр"}, {RunFont::Face1, " PM"}, {RunFont::Body, ";"}}},
    {420, 50, BlackText, {{RunFont::Body, "3) по точке дальности"}, {RunFont::Face1, " D"},
                          {RunFont::Body, " построить прямо-"}}},
    {420, 70, BlackText, {{RunFont::Body, "угольный треугольник"}, {RunFont::Face1, " PM"}, {RunFont::Face1, "S"},
                          {RunFont::Bar}, {RunFont::Body, ", гипотенуза которого"}}},
    {420, 90, BlackText, {{RunFont::Body, "равна радиусу вращения;"}}},
    {420, 110, BlackText, {{RunFont::Body, "4) отметить совмещённую вершину угла."}}},
};
// clang-format on
const PageDescription Page6 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page6);

const RunLine Page7Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Построить перспективу квадрата, лежащего на предметной"}}},
    {15, 30, BlackText, {{RunFont::Body, "плоскости, если задана перспектива одной его стороны."}}},
};
const PageDescription Page7 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page7Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page7);

// clang-format off
const RunLine Page8Runs[] = {
    {30, 62, BlackText, {{RunFont::Body, "Для построения нужно найти точки схода двух смежных сторон.  Продолжив"},
                         {RunFont::Face1, " AB"}, {RunFont::Body, ",  получим"}}},
    {15, 82, BlackText, {{RunFont::Body, "на горизонте точку"}, {RunFont::Face1, " E"},
                         {RunFont::Body, ".  Совместив вращением вокруг горизонта точку зрения"},
                         {RunFont::Face1, " S"}, {RunFont::Body, " с картиной,"}}},
    {15, 102, BlackText, {{RunFont::Body, "получим точку"}, {RunFont::Face1, " U"},
                          {RunFont::Body, " (вертикальную точку дальности),  проведём из неё лучи"},
                          {RunFont::Face1, " UE"}, {RunFont::Body, " и"}, {RunFont::Face1, " UF."}}},
    {15, 122, BlackText, {{RunFont::Body, "Это совмещённые с картиной стороны прямого угла, направленные из точки"},
                          {RunFont::Face1, " S"}}},
    {15, 142, BlackText, {{RunFont::Body, "в несобственные точки сторон квадрата."}}},
    {400, 162, BlackText, {{RunFont::Body, "Биссектриса угла"}, {RunFont::Face1, " UK"}, {RunFont::Body, " даёт точку"},
                           {RunFont::Face1, " K"}, {RunFont::Body, " – перспективу"}}},
    {400, 182, BlackText, {{RunFont::Body, "несобственной точки диагонали, которая"}}},
    {400, 202, BlackText, {{RunFont::Body, "определяет вершины"}, {RunFont::Face1, " C,  G."}}},
};
// clang-format on
const PageDescription Page8 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page8Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.30", Page8);

}  // namespace

void Text15_30Page1() { PrintShiftedPage(Page1); }
void Text15_30Page2() { PrintShiftedPage(Page2); }
void Text15_30Page3() { PrintShiftedPage(Page3); }

void Text15_30Page4() {
    if (!PrintShiftedPage(Page4)) return;
    // 7 units right above the scale 1.65, 5 above 1.5.
    CornerBorder(405 + (ScaleAbove(1.65) ? 7 : ScaleAbove(1.5) ? 5 : 0), 35);
}

void Text15_30Page5() { PrintShiftedPage(Page5); }
void Text15_30Page6() { PrintShiftedPage(Page6); }

void Text15_30Page7() {
    if (!PrintShiftedPage(Page7)) return;
    CornerBorder(450 + (ScaleAbove(1.5) ? 5 : 0), 55);
}

void Text15_30Page8() { PrintShiftedPage(Page8); }
