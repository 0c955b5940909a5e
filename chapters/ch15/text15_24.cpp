// The text pages of illustration 15.24: the sphere (pages 1-3: the left
// column, the column under it with its rule, the column right of the rule
// at x 485) and the paraboloid (page 4 over the two views, pages 5-7 over
// the picture).  The names and signs set into the lines follow the
// measured words before them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 20 and 19 times
// TextScaleY; page 4's 19 times TextScaleY in the first band as well.
constexpr HeightRule Body4 = SteppedHeight(19, 19, 19, 20, 19);
// The perpendicular sign in the Symbol face, 20 high, one unit raised.
constexpr RunFonts Signs = {.sign = 20, .signRaise = 1};

constexpr PageRun W(double x, double y, const char* text) { return {x, y, RunFont::Body, BlackText, text}; }
constexpr PageRun N(double y, const char* text) { return {0, y, RunFont::Italic, BlackText, text}; }
constexpr PageRun M(double y, const char* text) { return {0, y, RunFont::Body, BlackText, text}; }
constexpr PageRun Sign(double y, const char* text) { return {0, y, RunFont::Symbol, BlackText, text}; }

constexpr PageDescription Flow(const HeightRule& height, const ShiftRule& shift, PageItems<PageRun> runs) {
    return {.height = height, .colour = BlackText, .lines = {}, .shift = shift, .flow = runs,
            .flowFonts = Signs, .flowShifted = true};
}

// Pages 1 to 3 move their lines by 5 times ScaleX above ScaleY 1.65.
constexpr ShiftRule SphereShift = Shift12(0, 0, 0, 5);

const PageRun Page1Runs[] = {
    W(30, 10, "Если сфера расположена в предметной области, то проециру-"),
    W(15, 30, "ющие её лучи образуют конус вращения, который картин-"),
    W(15, 50, "ная плоскость рассекает наклонно.  Поэтому перспек-"),
    W(15, 70, "тивой сферы может быть любая кривая второго порядка."),
    W(30, 90, "На практике перспективой сферы чаще всего является"),
    W(15, 110, "эллипс.  Его строят при помощи сечений сферы плоско-"),
    W(15, 130, "стями, параллельными картинной плоскости.  Перспек-"),
    W(15, 150, "тивы этих сечений - окружности, радиусы которых на-"),
    W(15, 170, "ходят по вертикали в картинной плоскости.  Огибаю-"),
    W(15, 190, "щая этих окружностей и есть перспектива сферы, т. е."),
    W(15, 210, "её очерк."),
};
const PageDescription Page1 = Flow(PageBody15, SphereShift, Page1Runs);
MORLIN_PAGE("15.24", Page1);

// The lines under y 260 end before x 350, where the later steps clear the
// picture.
const PageRun Page2Runs[] = {
    W(32, 240, "На  рис.  дано  сечение  сферы,  проходящее"),
    W(15, 260, "через её центр.  Ось сферы можно"),
    W(16, 280, "взять перпендикулярной картинной"),
    W(15, 300, "плоскости;  тогда в перспективе"),
    W(15, 320, "она проходит через главную точку  "), N(320, "P."),
    W(15, 340, "Сфера касается предметной плос-"),
    W(16, 360, "кости.  Истинную величину её"),
    W(17, 380, "радиуса найдём, перенеся его в"),
    W(16, 400, "картинную плоскость:  это  "), N(400, "R."),
};
const PageDescription Page2 = Flow(PageBody15, SphereShift, Page2Runs);
MORLIN_PAGE("15.24", Page2);

const PageRun Page3Runs[] = {
    W(505, 10, "Так  как  "), N(10, "PK"), Sign(10, " ^"), N(10, " k"), M(10, ",  точка дальности  "), N(10, "D"),
    W(495, 30, "является точкой измерения прямой  "), N(30, "PK"),
    W(495, 50, "(см. 15.7).  С её помощью отметим"),
    W(495, 70, "на оси  "), N(70, "OP"), M(70, "  сферы центры сечений,"),
    W(495, 90, "а их радиусы найдём так, как это"),
    W(495, 110, "показано на рисунке.  Затем про-"),
    W(495, 130, "ведём огибающую окружностей."),
};
const PageDescription Page3 = Flow(PageBody15, SphereShift, Page3Runs);
MORLIN_PAGE("15.24", Page3);

const PageRun Page4Runs[] = {
    W(30, 10, "Перспективой контура поверхности второго порядка"),
    W(15, 30, "может быть только кривая второго порядка либо"),
    W(16, 50, "пара пересекающихся или параллельных пря-"),
    W(15, 70, "мых."), W(66, 70, "Построим перспективу отрезка"),
    W(16, 90, "параболоида вращения с вертикальной осью,"),
    W(15, 110, "заданного в ортогональных проекциях."),
};
const PageDescription Page4 = Flow(Body4, Shift12(0, 0, -8, -8), Page4Runs);
MORLIN_PAGE("15.24", Page4);

const PageRun Page5Runs[] = {
    W(430, 10, "Представим в перспективной проекции  основание"),
    W(415, 30, "параболоида - эллипс.  Его оси найдём, вписав"),
    W(415, 50, "эллипс в квадрат с помощью точек дальности."),
    W(415, 70, "Заметим, что центр эллипса смещён относительно"),
    W(415, 90, "точки пересечения диагоналей квадрата."),
};
const PageDescription Page5 = Flow(PageBody15, Shift12(0, 0, 0, -1), Page5Runs);
MORLIN_PAGE("15.24", Page5);

const PageRun Page6Runs[] = {
    W(428, 110, "Проецирующий конус  соприкасается с параболои-"),
    W(415, 130, "дом по гиперболе, а сечение его картинной"),
    W(415, 150, "плоскостью - парабола с вершиной в точке  "), N(150, "A ."),
};
const PageDescription Page6 = Flow(PageBody15, Shift12(0, 0, -2, -4), Page6Runs);
MORLIN_PAGE("15.24", Page6);

const PageRun Page7Runs[] = {
    W(430, 10, "Горизонтальные сечения  параболоида на картин-"),
    W(415, 30, "ке изображаются эллипсами."),
    W(430, 50, "Большая полуось  "), N(50, "a"), M(50, "  находится по горизон-"),
    W(415, 70, "тальной проекции, малая полуось  "), N(70, "b"), M(70, "  - по"),
    W(415, 90, "фронтальной проекции."),
    W(430, 110, "Видимость сечений определяется их близостью"),
    W(412, 130, "к линии горизонта.  Сечение плоскостью гори-"),
    W(412, 150, "зонта видно как отрезок."),
};
const PageDescription Page7 = Flow(PageBody15, Shift12(0, 0, 0, -1), Page7Runs);
MORLIN_PAGE("15.24", Page7);

// The rule in ThinPen 4 (left selected) between design points.
void PageRule(double x1, double y1, double x2, double y2) {
    Select(ThinPen(4));
    DrawLine(Sx(x1), Sy(y1), Sx(x2), Sy(y2));
}

}  // namespace

void Text15_24Page1() { PrintPage(Page1); }

void Text15_24Page2() {
    // The rule under page 1.
    if (PrintPage(Page2)) PageRule(0, 235, 485, 235);
}

void Text15_24Page3() {
    // The rule between the pages and the picture.
    if (PrintPage(Page3)) PageRule(485, 0, 485, 235);
}

void Text15_24Page4() { PrintPage(Page4); }
void Text15_24Page5() { PrintPage(Page5); }
void Text15_24Page6() { PrintPage(Page6); }
void Text15_24Page7() { PrintPage(Page7); }
