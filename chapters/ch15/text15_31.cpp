// The three text pages of illustration 15.31: the trapezium of a square
// placed symmetrically about P and the task, the points of the ellipse
// found with a half circle, and the shifted square.
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0, -8 times ScaleX
// and, above 1.65, -2 times ScaleX on pages 1 and 2, -8 on page 3.
constexpr BandValues Shift = {5, 0, -8, -2};

// The row of page 1 that ends in "45", and the one after its degree ring.
constexpr int FortyFive = 2;
const PageFragment Page1Fragments[] = {
    {30, 10, 'T', "Перспектива горизонтального квадрата, расположенного симметрично относительно"},
    {15, 30, 'T', "главной точки картины, при стороне, параллельной основанию картины, есть трапеция."},
    {15, 50, 'T', "Её диагонали направлены в точки дальности, так как составляют с картиной угол 45"},
    // After the degree ring: one unit, the ring's 5 and one unit more.
    {620, 50, 'T', ".", FortyFive, 'a', 7},
    {15, 70, 'T', "Основание картины здесь не задано."},
    {30, 90, 'T', "Построим перспективу окружности (эллипс), вписанной в квадрат"},
    {500, 90, 'I', "ABCE.", 5, 'b'},
};
constexpr int Page1Count = sizeof Page1Fragments / sizeof Page1Fragments[0];
const FragmentPage Page1 = {19, 19, 19, 18, Shift, BlackText, Page1Fragments};

const PageFragment Page2Fragments[] = {
    {30, 10, 'T', "Для построения других точек эллипса на стороне"},
    {657, 10, 'I', "AE", 0, 'b'},
    {690, 10, 'T', "(или", 1, 'b'},
    {729, 10, 'I', "BC", 2, 'b'},
    {752, 10, 'T', ")", 3, 'a', 1},
    {15, 30, 'T', "построим полуокружность и описанный около неё прямоугольник.  Соединим центр полу-"},
    {15, 50, 'T', "окружности с вершинами прямоугольника;  из точки  5  опустим перпендикуляр на"},
    {640, 50, 'I', "AE", 6, 'b'},
    {665, 50, 'T', ", а его", 7, 'a', 0.5},
    {15, 70, 'T', "основание соединим с главной точкой картины"},
    {419, 70, 'I', "P.", 9, 'b'},
    {440, 70, 'T', "Получим точки эллипса на диагоналях.", 10, 'b'},
    {15, 90, 'T', "Если этих точек мало, проведём через центр полуокружности произвольную прямую"},
    {15, 110, 'T', "до пересечения с прямой"},
    {223, 110, 'I', "TN", 13, 'b'},
    {250, 110, 'T', "и из этой точки опустим перпендикуляр на", 14, 'b'},
    {613, 110, 'I', "AE", 15, 'b'},
    {640, 110, 'T', ";  его основание", 16, 'a', 0.5},
    {15, 130, 'T', "соединим с"},
    {146, 130, 'I', "P", 18, 'b'},
    {160, 130, 'T', "и получим соответствующие диаметры эллипса, а пересечение прямой", 19, 'b'},
    {15, 150, 'T', "с полуокружностью даст на них точки эллипса.  Так строится любое число точек."},
};
const FragmentPage Page2 = {19, 19, 19, 18, Shift, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {30, 10, 'T', "Трапеция"},
    {103, 10, 'I', "KGHM", 0, 'b'},
    {155, 10, 'T', "- тоже перспектива горизонтального квадрата.  Его стороны", 1, 'b'},
    {644, 10, 'I', "KM", 2, 'b'},
    {672, 10, 'T', "и", 3, 'b'},
    {702, 10, 'I', "GH", 4, 'b'},
    {15, 30, 'T', "параллельны картине, а стороны"},
    {246, 30, 'I', "KG", 6, 'b'},
    {275, 30, 'T', "и", 7, 'b'},
    {300, 30, 'I', "HM", 8, 'b'},
    {330, 30, 'T', "перпендикулярны ей, поэтому прямые", 9, 'b'},
    {621, 30, 'I', "K - G,  M - H", 10, 'b'},
    {15, 50, 'T', "сходятся на горизонте в главной точке картины, а диагонали - в точках дальности."},
    {15, 70, 'T', "Квадрат смещён вправо от точки зрения, поэтому трапеция не равнобокая."},
    {31, 90, 'T', "Полуокружность для построения вписанного эллипса здесь удобнее поместить на"},
    {15, 110, 'T', "стороне"},
    {80, 110, 'I', "GH.", 15, 'b'},
};
const FragmentPage Page3 = {19, 19, 19, 18, {5, 0, -8, -8}, BlackText, Page3Fragments};

}  // namespace

void Text15_31Page1() {
    double placed[Page1Count];
    if (!PrintFragmentPage(Page1, placed)) return;
    // The degree ring after "45", one unit clear of its ink (ThinPen 0 and
    // the white brush left selected).
    const PageFont body = FragmentBodyFont(Page1);
    const double r = 2.5 * Sy();
    const double right = TextInk(body, placed[FortyFive], Page1Fragments[FortyFive].text).right;
    SelectSlot(Thin(0));
    SelectSlot(Brush(14));
    DrawCircle(right + Sx(1) + r, Sy(55), r);
}

void Text15_31Page2() { PrintFragmentPage(Page2); }
void Text15_31Page3() { PrintFragmentPage(Page3); }
