// The three text pages of illustration 15.31: the trapezium of a square
// placed symmetrically about P and the task, the points of the ellipse
// found with a half circle, and the shifted square.
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 in the first band, then 19, 19 and 18 times
// TextScaleY; the lines 5 right in the first band, then 0, -8 design units
// and, above 1.65, -2 design units on pages 1 and 2, -8 on page 3.  The
// degree ring after "45", of radius 2.5, one unit clear of its ink.
constexpr RunStyle Page1Fonts() {
    // Works on a copy, so the ring radius changes for page 1 alone and the common LaterFonts15
    // keeps its own value. Being constexpr, the function can be evaluated at compile time.
    RunStyle f = LaterFonts15;
    f.ring = 2.5;
    return f;
}
// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Перспектива горизонтального квадрата, расположенного симметрично относительно"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "главной точки картины, при стороне, параллельной основанию картины, есть трапеция."}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "Её диагонали направлены в точки дальности, так как составляют с картиной угол 45"},
                         RingAfterInk(RingFill::White, 1, 5), {RunFont::Body, 1, "."}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "Основание картины здесь не задано."}}},
    {30, 90, BlackText, {{RunFont::Body, 0, "Построим перспективу окружности (эллипс), вписанной в квадрат"},
                         WithinBlanks(RunFont::Letter, " ABCE.")}},
};
// clang-format on
const PageDescription Page1 = {.height = Height12From(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .shift = LaterShift15(5, 0, -8, -2),
                               .setsTextFontHeight = true,
                               .runStyle = Page1Fonts(),
                               .setLines = Page1Runs};
// Written out field by field because this page needs its own run style, while LaterPage15 is given
// just a shift, the rows and a height on the pages below. Designated initialisers must keep the
// order in which the fields are declared. The lines field stays empty, as the whole text is in the
// rows of runs. The ring after 45 is a separate item, followed by the full stop as a run of its
// own, so both depend on where the digits end.
MORLIN_PAGE("15.31", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Для построения других точек эллипса на стороне"},
                         WithinBlanks(RunFont::Letter, " AE"), WithinBlanks(RunFont::Body, " (или"),
                         WithinBlanks(RunFont::Letter, " BC"), {RunFont::Body, 1, ")"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "построим полуокружность и описанный около неё прямоугольник.  Соединим центр полу-"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "окружности с вершинами прямоугольника;  из точки  5  опустим перпендикуляр на"},
                         WithinBlanks(RunFont::Letter, " AE"), {RunFont::Body, 1, ", а его"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "основание соединим с главной точкой картины"},
                         WithinBlanks(RunFont::Letter, " P."),
                         WithinBlanks(RunFont::Body, " Получим точки эллипса на диагоналях.")}},
    {15, 90, BlackText, {{RunFont::Body, 0, "Если этих точек мало, проведём через центр полуокружности произвольную прямую"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "до пересечения с прямой"}, WithinBlanks(RunFont::Letter, " TN"),
                          WithinBlanks(RunFont::Body, " и из этой точки опустим перпендикуляр на"),
                          WithinBlanks(RunFont::Letter, " AE"), {RunFont::Body, 1, ";  его основание"}}},
    {15, 130, BlackText, {{RunFont::Body, 0, "соединим с"}, WithinBlanks(RunFont::Letter, " P"),
                          WithinBlanks(RunFont::Body, " и получим соответствующие диаметры эллипса, а пересечение прямой")}},
    {15, 150, BlackText, {{RunFont::Body, 0, "с полуокружностью даст на них точки эллипса.  Так строится любое число точек."}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(5, 0, -8, -2), Page2Runs, PageBody15_32);
// All three pages of this illustration begin at x 30 in row 10, so they are meant to take each
// other's place; two printed together would overlap. The figures in the text must agree with the
// drawing: the 5 is the point where the line from the centre to a corner of the rectangle cuts the
// half circle. That line rises at 45 degrees, so with a radius of 10 the foot of the perpendicular
// lies about 7.07 from the centre.
MORLIN_PAGE("15.31", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Трапеция"}, WithinBlanks(RunFont::Letter, " KGHM"),
                         WithinBlanks(RunFont::Body, " – тоже перспектива горизонтального квадрата.  Его стороны"),
                         WithinBlanks(RunFont::Letter, " KM"), WithinBlanks(RunFont::Body, " и"),
                         WithinBlanks(RunFont::Letter, " GH")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "параллельны картине, а стороны"}, WithinBlanks(RunFont::Letter, " KG"),
                         WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Letter, " HM"),
                         WithinBlanks(RunFont::Body, " перпендикулярны ей, поэтому прямые"),
                         WithinBlanks(RunFont::Letter, " K – G,  M – H")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "сходятся на горизонте в главной точке картины, а диагонали – в точках дальности."}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "Квадрат смещён вправо от точки зрения, поэтому трапеция не равнобокая."}}},
    {31, 90, BlackText, {{RunFont::Body, 0, "Полуокружность для построения вписанного эллипса здесь удобнее поместить на"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "стороне"}, WithinBlanks(RunFont::Letter, " GH.")}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(5, 0, -8, -8), Page3Runs, PageBody15_32);
// The last number of the shift differs from pages 1 and 2: above 1.65 a row set at 15 starts at
// design x 15 - 8 = 7 here, but at 15 - 2 = 13 there. A row set at less than 8 would begin left of
// the window's edge in the upper bands. The letters KGHM, like ABCE on page 1, name corners in the
// drawing and have to change together with its labels.
MORLIN_PAGE("15.31", Page3);

}  // namespace

// These pages are text alone and draw no border, so the result of PrintShiftedPage has no use
// here, unlike on pages 4 and 7 of illustration 15.30.
void Text15_31Page1() { PrintShiftedPage(Page1); }
void Text15_31Page2() { PrintShiftedPage(Page2); }
void Text15_31Page3() { PrintShiftedPage(Page3); }
