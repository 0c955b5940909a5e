// The three text pages of illustration 15.31: the trapezium of a square
// placed symmetrically about P and the task, the points of the ellipse
// found with a half circle, and the shifted square.
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0, -8 design units
// and, above 1.65, -2 design units on pages 1 and 2, -8 on page 3.  The
// degree ring after "45", of radius 2.5, one unit clear of its ink.
constexpr RunFonts Page1Fonts() {
    RunFonts f = LaterFonts15;
    f.ring = 2.5;
    return f;
}
// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Перспектива горизонтального квадрата, расположенного симметрично относительно"}}},
    {15, 30, BlackText, {{RunFont::Body, "главной точки картины, при стороне, параллельной основанию картины, есть трапеция."}}},
    {15, 50, BlackText, {{RunFont::Body, "Её диагонали направлены в точки дальности, так как составляют с картиной угол 45"},
                         {RunFont::Degree, nullptr, LineColour, 1}, {RunFont::Body, "."}}},
    {15, 70, BlackText, {{RunFont::Body, "Основание картины здесь не задано."}}},
    {30, 90, BlackText, {{RunFont::Body, "Построим перспективу окружности (эллипс), вписанной в квадрат"},
                         {RunFont::Face1, " ABCE."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = Page1Fonts(),
                               .flowShift = LaterShift15(5, 0, -8, -2)};
MORLIN_PAGE("15.31", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Для построения других точек эллипса на стороне"}, {RunFont::Face1, " AE"},
                         {RunFont::Body, " (или"}, {RunFont::Face1, " BC"}, {RunFont::Body, ")"}}},
    {15, 30, BlackText, {{RunFont::Body, "построим полуокружность и описанный около неё прямоугольник.  Соединим центр полу-"}}},
    {15, 50, BlackText, {{RunFont::Body, "окружности с вершинами прямоугольника;  из точки  5  опустим перпендикуляр на"},
                         {RunFont::Face1, " AE"}, {RunFont::Body, ", а его"}}},
    {15, 70, BlackText, {{RunFont::Body, "основание соединим с главной точкой картины"}, {RunFont::Face1, " P."},
                         {RunFont::Body, " Получим точки эллипса на диагоналях."}}},
    {15, 90, BlackText, {{RunFont::Body, "Если этих точек мало, проведём через центр полуокружности произвольную прямую"}}},
    {15, 110, BlackText, {{RunFont::Body, "до пересечения с прямой"}, {RunFont::Face1, " TN"},
                          {RunFont::Body, " и из этой точки опустим перпендикуляр на"}, {RunFont::Face1, " AE"},
                          {RunFont::Body, ";  его основание"}}},
    {15, 130, BlackText, {{RunFont::Body, "соединим с"}, {RunFont::Face1, " P"},
                          {RunFont::Body, " и получим соответствующие диаметры эллипса, а пересечение прямой"}}},
    {15, 150, BlackText, {{RunFont::Body, "с полуокружностью даст на них точки эллипса.  Так строится любое число точек."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -2)};
MORLIN_PAGE("15.31", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Трапеция"}, {RunFont::Face1, " KGHM"},
                         {RunFont::Body, " – тоже перспектива горизонтального квадрата.  Его стороны"},
                         {RunFont::Face1, " KM"}, {RunFont::Body, " и"}, {RunFont::Face1, " GH"}}},
    {15, 30, BlackText, {{RunFont::Body, "параллельны картине, а стороны"}, {RunFont::Face1, " KG"},
                         {RunFont::Body, " и"}, {RunFont::Face1, " HM"},
                         {RunFont::Body, " перпендикулярны ей, поэтому прямые"}, {RunFont::Face1, " K - G,  M - H"}}},
    {15, 50, BlackText, {{RunFont::Body, "сходятся на горизонте в главной точке картины, а диагонали – в точках дальности."}}},
    {15, 70, BlackText, {{RunFont::Body, "Квадрат смещён вправо от точки зрения, поэтому трапеция не равнобокая."}}},
    {31, 90, BlackText, {{RunFont::Body, "Полуокружность для построения вписанного эллипса здесь удобнее поместить на"}}},
    {15, 110, BlackText, {{RunFont::Body, "стороне"}, {RunFont::Face1, " GH."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.31", Page3);

}  // namespace

void Text15_31Page1() { PrintShiftedPage(Page1); }
void Text15_31Page2() { PrintShiftedPage(Page2); }
void Text15_31Page3() { PrintShiftedPage(Page3); }
