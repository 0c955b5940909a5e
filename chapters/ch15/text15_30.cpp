// The eight text pages of illustration 15.30: the true length of a
// segment (pages 1-3), the true size of a plane angle (pages 4-6) and the
// square from one side (pages 7 and 8).
#include "chapters/ch15/ch15_29.h"

namespace {

// The body: 19 in the first band, then 19, 19 and 18 times
// TextScaleY; the lines 5 right in the first band, then 0 and -8 design
// units.

// A corner panel's border in ThinPen(DarkBlue) (left selected): from the left
// edge along design y to design x (moved as the page's lines), then up to
// the top.
void CornerBorder(double x, double y) {
    // This plain view only serves as the base of the shifted one. Nothing is drawn through it, so
    // both strokes of the corner move together with the text rows beside them.
    const View page(DesignUnits);
    // No argument names the shift: it is the one of the text pages. Both callers therefore come
    // here only after PrintShiftedPage has succeeded with their own page.
    const View shifted = page.ShiftedWithTextPages();
    // The Line and PathTo calls below name no pen, so the pen has to be selected before them.
    Select(ThinPen(DarkBlue));
    // The stroke must end at the corner, because PathTo goes on from there. Drawn from right to
    // left it would leave the next stroke starting at the left edge, and the upright would become
    // a slant.
    shifted.Line(Pt{0, y}, Pt{x, y});
    shifted.PathTo(Pt{x, 0});
}

// clang-format off
const SetLine Page1Runs[] = {
    {450, 10, BlackText, {{RunFont::Body, 0, "Определить истинную длину отрезка"},
                          WithinBlanks(RunFont::Letter, " AB,"), WithinBlanks(RunFont::Body, " перс-")}},
    {435, 30, BlackText, {{RunFont::Body, 0, "пектива и вторичная проекция которого заданы."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(5, 0, -8, -8), Page1Runs, PageBody15_32);
// Rows are broken by hand, here inside a hyphenated word, so a changed wording means breaking the
// neighbouring rows again. This page takes rows 10 and 30; pages 2 and 3 go on in the same
// right-hand column at rows 70 to 170 and 190 to 290, so the three can stand together without
// overlap.
MORLIN_PAGE("15.30", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {511, 70, BlackText, {{RunFont::Body, 0, "Перспектива отрезка и его вторич-"}}},
    {500, 90, BlackText, {{RunFont::Body, 0, "ная проекция лежат в одной верти-"}}},
    {500, 110, BlackText, {{RunFont::Body, 0, "кальной плоскости.  Чтобы найти"}}},
    {499, 130, BlackText, {{RunFont::Body, 0, "истинную длину отрезка, совместим"}}},
    {500, 150, BlackText, {{RunFont::Body, 0, "эту плоскость с картиной, используя"}}},
    {500, 170, BlackText, {{RunFont::Body, 0, "точку измерения (см. п.15.7,  п.15.8)."}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(5, 0, -8, -8), Page2Runs, PageBody15_32);
// The first row starts at 511 against about 500 for the others, which makes the paragraph's
// indent. The references to 15.7 and 15.8 are plain text and have to be changed by hand if those
// numbers change.
MORLIN_PAGE("15.30", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {511, 190, BlackText, {{RunFont::Body, 0, "Совмещение плоскости с картиной"}}},
    {500, 210, BlackText, {{RunFont::Body, 0, "есть её вращение вокруг вертикаль-"}}},
    {500, 230, BlackText, {{RunFont::Body, 0, "ной  оси"}, WithinBlanks(RunFont::Letter, " l"),
                           WithinBlanks(RunFont::Body, " = 1 – 2.  Концы  отрезка  опи-")}},
    {500, 250, BlackText, {{RunFont::Body, 0, "сывают дуги окружностей, хорды"}}},
    {500, 270, BlackText, {{RunFont::Body, 0, "которых параллельны, поэтому хорды"}}},
    {500, 290, BlackText, {{RunFont::Body, 0, "сходятся в точке измерения."}}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(5, 0, -8, -8), Page3Runs, PageBody15_32);
// Starts at row 190, 20 below the last row of page 2, so the solution reads on as one column. The
// spaces doubled inside the row of the axis belong to the spacing of that row and are not slips.
MORLIN_PAGE("15.30", Page3);

// Page 4 is printed at AngleGiven and VanishingLineOfPlane from this one
// table.
// clang-format off
const SetLine Page4Runs[] = {
    {15, 10, BlackText, {{RunFont::Body, 0, "Определить истинную величину линейного угла"},
                         WithinBlanks(RunFont::Letter, " ABC.")}},
};
// clang-format on
const PageDescription Page4 = LaterPage15(LaterShift15(5, 0, -8, -8), Page4Runs, PageBody15_32);
// The single row at 10 is the task; Text15_30Page4 closes it with a border at design y 35, so a
// second row at the usual step of 20 would run into that border.
MORLIN_PAGE("15.30", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {32, 40, BlackText, {{RunFont::Body, 0, "Проведём из точки зрения"}, WithinBlanks(RunFont::Letter, " S"),
                         WithinBlanks(RunFont::Body, " два луча"), WithinBlanks(RunFont::Letter, " SE"),
                         WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Letter, " SF"),
                         WithinBlanks(RunFont::Body, " параллельно сторонам угла"),
                         WithinBlanks(RunFont::Letter, " ABC"), {RunFont::Body, 1, ",  тогда"}}},
    {15, 60, BlackText, {{RunFont::Body, 0, "угол между ними равен углу"}, WithinBlanks(RunFont::Letter, " ABC"),
                         {RunFont::Body, 1, ".  Плоскость"}, WithinBlanks(RunFont::Letter, " SEF"),
                         WithinBlanks(RunFont::Body, " совместим с картиной, вращая её")}},
    {15, 80, BlackText, {{RunFont::Body, 0, "вокруг линии схода плоскости угла"},
                         WithinBlanks(RunFont::Letter, " ABC"), WithinBlanks(RunFont::Body, " – прямой"),
                         WithinBlanks(RunFont::Letter, " EF"), {RunFont::Body, 1, ".  При этом вращении плоскости"},
                         WithinBlanks(RunFont::Letter, " SEF")}},
    {15, 100, BlackText, {{RunFont::Body, 0, "ортогональная проекция её вершины движется по перпендикуляру к"},
                          WithinBlanks(RunFont::Letter, " EF"), {RunFont::Body, 1, ",  а в момент совмещения"}}},
    {15, 120, BlackText, {{RunFont::Body, 0, "вершина окажется от оси вращения на расстоянии, равном радиусу вращения, т. е."}}},
    {15, 140, BlackText, {{RunFont::Body, 0, "гипотенузе прямоугольного треугольника"},
                          WithinBlanks(RunFont::Letter, " SPM"),
                          {RunFont::Body, 1, ".  Найдя этот радиус, решим задачу."}}},
};
// clang-format on
const PageDescription Page5 = LaterPage15(LaterShift15(5, 0, -8, -8), Page5Runs, PageBody15_32);
// Starts at row 40, just below the border that page 4 draws at y 35. Words that follow a letter
// carry their blank inside WithinBlanks, while punctuation that must stand tight, such as the
// comma after EF, is a plain run beginning with the sign. The radius named in the last rows is the
// hypotenuse over the legs PM and PS: legs of 3 and 4 would give 5.
MORLIN_PAGE("15.30", Page5);

// The S of the triangle PMS carries a bar.
// clang-format off
const SetLine Page6Runs[] = {
    {420, 10, BlackText, {{RunFont::Body, 0, "1) найти точки схода сторон угла"},
                          WithinBlanks(RunFont::Letter, " ABC"), {RunFont::Body, 1, ";"}}},
    {420, 30, BlackText, {{RunFont::Body, 0, "2) на ось вращения"}, WithinBlanks(RunFont::Letter, " m"),
                          WithinBlanks(RunFont::Body, " опустить перпендикуляр"),
                          WithinBlanks(RunFont::Letter, " PM"), {RunFont::Body, 1, ";"}}},
    {420, 50, BlackText, {{RunFont::Body, 0, "3) по точке дальности"}, WithinBlanks(RunFont::Letter, " D"),
                          WithinBlanks(RunFont::Body, " построить прямо-")}},
    {420, 70, BlackText, {{RunFont::Body, 0, "угольный треугольник"}, WithinBlanks(RunFont::Letter, " PM"),
                          {RunFont::Letter, 1, "S"}, BarOverRuns(1, 0, 0),
                          {RunFont::Body, 1, ", гипотенуза которого"}}},
    {420, 90, BlackText, {{RunFont::Body, 0, "равна радиусу вращения;"}}},
    {420, 110, BlackText, {{RunFont::Body, 0, "4) отметить совмещённую вершину угла."}}},
};
// clang-format on
const PageDescription Page6 = LaterPage15(LaterShift15(5, 0, -8, -8), Page6Runs, PageBody15_32);
// The steps start at x 420, right of the upright that page 4 draws at 405 to 412 before the common
// shift. In row 70 the S is a run of its own, apart from PM, so that the bar lies over that one
// letter only.
MORLIN_PAGE("15.30", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построить перспективу квадрата, лежащего на предметной"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "плоскости, если задана перспектива одной его стороны."}}},
};
// clang-format on
const PageDescription Page7 = LaterPage15(LaterShift15(5, 0, -8, -8), Page7Runs, PageBody15_32);
// The task fills rows 10 and 30, and its border follows at y 55, 20 lower than that of the one-row
// task on page 4.
MORLIN_PAGE("15.30", Page7);

// clang-format off
const SetLine Page8Runs[] = {
    {30, 62, BlackText, {{RunFont::Body, 0, "Для построения нужно найти точки схода двух смежных сторон.  Продолжив"},
                         WithinBlanks(RunFont::Letter, " AB"), {RunFont::Body, 1, ",  получим"}}},
    {15, 82, BlackText, {{RunFont::Body, 0, "на горизонте точку"}, WithinBlanks(RunFont::Letter, " E"),
                         {RunFont::Body, 1, ".  Совместив вращением вокруг горизонта точку зрения"},
                         WithinBlanks(RunFont::Letter, " S"), WithinBlanks(RunFont::Body, " с картиной,")}},
    {15, 102, BlackText, {{RunFont::Body, 0, "получим точку"}, WithinBlanks(RunFont::Letter, " U"),
                          WithinBlanks(RunFont::Body, " (вертикальную точку дальности),  проведём из неё лучи"),
                          WithinBlanks(RunFont::Letter, " UE"), WithinBlanks(RunFont::Body, " и"),
                          WithinBlanks(RunFont::Letter, " UF.")}},
    {15, 122, BlackText, {{RunFont::Body, 0, "Это совмещённые с картиной стороны прямого угла, направленные из точки"},
                          WithinBlanks(RunFont::Letter, " S")}},
    {15, 142, BlackText, {{RunFont::Body, 0, "в несобственные точки сторон квадрата."}}},
    {400, 162, BlackText, {{RunFont::Body, 0, "Биссектриса угла"}, WithinBlanks(RunFont::Letter, " UK"),
                           WithinBlanks(RunFont::Body, " даёт точку"), WithinBlanks(RunFont::Letter, " K"),
                           WithinBlanks(RunFont::Body, " – перспективу")}},
    {400, 182, BlackText, {{RunFont::Body, 0, "несобственной точки диагонали, которая"}}},
    {400, 202, BlackText, {{RunFont::Body, 0, "определяет вершины"}, WithinBlanks(RunFont::Letter, " C,  G.")}},
};
// clang-format on
const PageDescription Page8 = LaterPage15(LaterShift15(5, 0, -8, -8), Page8Runs, PageBody15_32);
// Starts at row 62 to clear the border that page 7 draws at y 55. The last three rows begin at 400
// instead of 15, which leaves the left part of rows 162 to 202 free of text.
MORLIN_PAGE("15.30", Page8);

}  // namespace

void Text15_30Page1() { PrintShiftedPage(Page1); }
void Text15_30Page2() { PrintShiftedPage(Page2); }
void Text15_30Page3() { PrintShiftedPage(Page3); }

void Text15_30Page4() {
    // When the page is not printed there is no text to frame, so the border is left out as well.
    if (!PrintShiftedPage(Page4)) return;
    // 7 units right above the scale 1.65, 5 above 1.5.
    CornerBorder(405 + DesignBands12(0, 0, 5, 7).Value(), 35);
}

void Text15_30Page5() { PrintShiftedPage(Page5); }
void Text15_30Page6() { PrintShiftedPage(Page6); }

void Text15_30Page7() {
    if (!PrintShiftedPage(Page7)) return;
    // Both upper bands add 5 here, so the upright stands at 450 + 5 - 8 = 447 in each of them and
    // at 450 in the second band. A change to the shift of Page7 moves this border too and calls
    // for a new look at these numbers.
    CornerBorder(450 + DesignBands12(0, 0, 5, 5).Value(), 55);
}

void Text15_30Page8() { PrintShiftedPage(Page8); }
