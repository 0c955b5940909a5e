// The eight text pages of illustration 15.30: the true length of a
// segment (pages 1-3), the true size of a plane angle (pages 4-6) and the
// square from one side (pages 7 and 8).
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0 and -8 times
// ScaleX.
constexpr BandValues Shift = {5, 0, -8, -8};

// A corner panel's border in ThinPen 4 (left selected): from the left
// edge along design y to design x (moved as the page's lines), then up to
// the top.
void CornerBorder(double x, double y, double correction) {
    const double right = Trunc(Sx(x) + TextShiftX + correction), bottom = Trunc(Sy(y));
    const double left = Trunc(TextShiftX);
    Path(Thin(4), {{left, bottom}, {right, bottom}, {right, 0}});
}

// A bar in ThinPen 0 over design x from x1 to x2 of a symbol that the page
// placed at device x where the design layout has it at design x0.
void BarOver(double placedX, double x0, double x1, double x2, double y) {
    const double a = Trunc(placedX + Sx(x1 - x0)), b = Trunc(placedX + Sx(x2 - x0));
    Line(Thin(0), {a, Sy(y)}, {b, Sy(y)});
}

const PageFragment Page1Fragments[] = {
    {450, 10, 'T', "Определить истинную длину отрезка"},
    {715, 10, 'I', "AB,", 0, 'b'},
    {745, 10, 'T', "перс-", 1, 'b'},
    {435, 30, 'T', "пектива и вторичная проекция которого заданы."},
};
const FragmentPage Page1 = {19, 19, 19, 18, Shift, BlackText, Page1Fragments};

const PageFragment Page2Fragments[] = {
    {511, 70, 'T', "Перспектива отрезка и его вторич-"},
    {500, 90, 'T', "ная проекция лежат в одной верти-"},
    {500, 110, 'T', "кальной плоскости.  Чтобы найти"},
    {499, 130, 'T', "истинную длину отрезка, совместим"},
    {500, 150, 'T', "эту плоскость с картиной, используя"},
    {500, 170, 'T', "точку измерения (см. п.15.7,  п.15.8)."},
};
const FragmentPage Page2 = {19, 19, 19, 18, Shift, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {511, 190, 'T', "Совмещение плоскости с картиной"},
    {500, 210, 'T', "есть её вращение вокруг вертикаль-"},
    {500, 230, 'T', "ной  оси"},
    {570, 230, 'I', "l", 2, 'b'},
    {582, 230, 'T', "= 1 - 2.  Концы  отрезка  опи-", 3, 'b'},
    {500, 250, 'T', "сывают дуги окружностей, хорды"},
    {500, 270, 'T', "которых параллельны, поэтому хорды"},
    {500, 290, 'T', "сходятся в точке измерения."},
};
const FragmentPage Page3 = {19, 19, 19, 18, Shift, BlackText, Page3Fragments};

// Page 4 is printed at steps 12 and 14 from this one table.
const PageFragment Page4Fragments[] = {
    {15, 10, 'T', "Определить истинную величину линейного угла"},
    {355, 10, 'I', "ABC.", 0, 'b'},
};
const FragmentPage Page4 = {19, 19, 19, 18, Shift, BlackText, Page4Fragments};

const PageFragment Page5Fragments[] = {
    {32, 40, 'T', "Проведём из точки зрения"},
    {236, 40, 'I', "S", 0, 'b'},
    {250, 40, 'T', "два луча", 1, 'b'},
    {329, 40, 'I', "SE", 2, 'b'},
    {360, 40, 'T', "и", 3, 'b'},
    {379, 40, 'I', "SF", 4, 'b'},
    {405, 40, 'T', "параллельно сторонам угла", 5, 'b'},
    {625, 40, 'I', "ABC", 6, 'b'},
    {660, 40, 'T', ",  тогда", 7, 'a', 0.5},
    {15, 60, 'T', "угол между ними равен углу"},
    {198, 60, 'I', "ABC", 9, 'b'},
    {230, 60, 'T', ".  Плоскость", 10, 'a', 0.5},
    {438, 60, 'I', "SEF", 11, 'b'},
    {475, 60, 'T', "совместим с картиной, вращая её", 12, 'b'},
    {15, 80, 'T', "вокруг линии схода плоскости угла"},
    {219, 80, 'I', "ABC", 14, 'b'},
    {255, 80, 'T', "- прямой", 15, 'b'},
    {329, 80, 'I', "EF", 16, 'b'},
    {355, 80, 'T', ".  При этом вращении плоскости", 17, 'a', 0.5},
    {725, 80, 'I', "SEF", 18, 'b'},
    {15, 100, 'T', "ортогональная проекция её вершины движется по перпендикуляру к"},
    {520, 100, 'I', "EF", 20, 'b'},
    {545, 100, 'T', ",  а в момент совмещения", 21, 'a', 0.5},
    {15, 120, 'T', "вершина окажется от оси вращения на расстоянии, равном радиусу вращения, т. е."},
    {15, 140, 'T', "гипотенузе прямоугольного треугольника"},
    {277, 140, 'I', "SPM", 24, 'b'},
    {320, 140, 'T', ".  Найдя этот радиус, решим задачу.", 25, 'a', 0.5},
};
const FragmentPage Page5 = {19, 19, 19, 18, Shift, BlackText, Page5Fragments};

// The index of "PMS" on page 6.
constexpr int PMS = 12;
const PageFragment Page6Fragments[] = {
    {420, 10, 'T', "1) найти точки схода сторон угла"},
    {695, 10, 'I', "ABC", 0, 'b'},
    {730, 10, 'T', ";", 1, 'a', 0.5},
    {420, 30, 'T', "2) на ось вращения"},
    {563, 30, 'I', "m", 3, 'b'},
    {585, 30, 'T', "опустить перпендикуляр", 4, 'b'},
    {757, 30, 'I', "PM", 5, 'b'},
    {782, 30, 'T', ";", 6, 'a', 0.5},
    {420, 50, 'T', "3) по точке дальности"},
    {645, 50, 'I', "D", 8, 'b'},
    {664, 50, 'T', "построить прямо-", 9, 'b'},
    {420, 70, 'T', "угольный треугольник"},
    {585, 70, 'I', "PMS", 11, 'b'},
    {626, 70, 'T', ", гипотенуза которого", 12, 'a', 0.5},
    {420, 90, 'T', "равна радиусу вращения;"},
    {420, 110, 'T', "4) отметить совмещённую вершину угла."},
};
constexpr int Page6Count = sizeof Page6Fragments / sizeof Page6Fragments[0];
const FragmentPage Page6 = {19, 19, 19, 18, Shift, BlackText, Page6Fragments};

const PageFragment Page7Fragments[] = {
    {30, 10, 'T', "Построить перспективу квадрата, лежащего на предметной"},
    {15, 30, 'T', "плоскости, если задана перспектива одной его стороны."},
};
const FragmentPage Page7 = {19, 19, 19, 18, Shift, BlackText, Page7Fragments};

const PageFragment Page8Fragments[] = {
    {30, 62, 'T', "Для построения нужно найти точки схода двух смежных сторон.  Продолжив"},
    {612, 62, 'I', "AB", 0, 'b'},
    {640, 62, 'T', ",  получим", 1, 'a', 0.5},
    {15, 82, 'T', "на горизонте точку"},
    {181, 82, 'I', "E", 3, 'b'},
    {195, 82, 'T', ".  Совместив вращением вокруг горизонта точку зрения", 4, 'a', 0.5},
    {464, 82, 'I', "S", 5, 'b'},
    {480, 82, 'T', "с картиной,", 6, 'b'},
    {15, 102, 'T', "получим точку"},
    {271, 102, 'I', "U", 8, 'b'},
    {290, 102, 'T', "(вертикальную точку дальности),  проведём из неё лучи", 9, 'b'},
    {706, 102, 'I', "UE", 10, 'b'},
    {737, 102, 'T', "и", 11, 'b'},
    {754, 102, 'I', "UF.", 12, 'b'},
    {15, 122, 'T', "Это совмещённые с картиной стороны прямого угла, направленные из точки"},
    {688, 122, 'I', "S", 14, 'b'},
    {15, 142, 'T', "в несобственные точки сторон квадрата."},
    {400, 162, 'T', "Биссектриса угла"},
    {522, 162, 'I', "UK", 17, 'b'},
    {555, 162, 'T', "даёт точку", 18, 'b'},
    {612, 162, 'I', "K", 19, 'b'},
    {630, 162, 'T', "- перспективу", 20, 'b'},
    {400, 182, 'T', "несобственной точки диагонали, которая"},
    {400, 202, 'T', "определяет вершины"},
    {558, 202, 'I', "C,  G.", 23, 'b'},
};
const FragmentPage Page8 = {19, 19, 19, 18, Shift, BlackText, Page8Fragments};

}  // namespace

void Text15_30Page1() { PrintFragmentPage(Page1); }
void Text15_30Page2() { PrintFragmentPage(Page2); }
void Text15_30Page3() { PrintFragmentPage(Page3); }

void Text15_30Page4() {
    if (!PrintFragmentPage(Page4)) return;
    const double correction = ScaleY > 1.65 ? 7 * Sx() : ScaleY > 1.5 ? 5 * Sx() : 0.0;
    CornerBorder(405, 35, correction);
}

void Text15_30Page5() { PrintFragmentPage(Page5); }

void Text15_30Page6() {
    double placed[Page6Count];
    if (!PrintFragmentPage(Page6, placed)) return;
    // The bar over the S of "PMS".
    BarOver(placed[PMS], 585, 610, 620, 70);
}

void Text15_30Page7() {
    if (!PrintFragmentPage(Page7)) return;
    CornerBorder(450, 55, ScaleY > 1.5 ? 5 * Sx() : 0.0);
}

void Text15_30Page8() { PrintFragmentPage(Page8); }
