// The four text pages of illustration 15.12: the task and the rules of the
// plan, the rules on the horizon, the perspective as secondary projection,
// and the remark on a lowered or raised plan.
#include "chapters/ch15/ch15_10.h"

namespace {

// Bullets before the rules: white discs of radius 4 design units in
// ThinPen(DarkBlue) at design points, x shifted with the page (both left selected).
void Bullets(std::initializer_list<Pt> at) {
    // Dot is handed neither pen nor brush, so both have to be selected before the loop runs, and
    // both stay in force for whatever draws after the call.
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const View design(DesignUnits);
    // The shift comes from the page state at this moment, not from an argument. A caller therefore
    // prints its page first; called earlier, the discs would follow the shift of some previous
    // page.
    const View page = design.ShiftedWithTextPages();
    // The point {445, 172} with radius 4 spans design x 441 to 449, which leaves 7 units before
    // the row text that starts at 456.
    for (const Pt& p : at) page.Dot(p, 4);
}

// clang-format off
const SetLine Page1Runs[] = {
    {465, 10, BlackText, {{RunFont::Body, 0, "Построим перспективу фигуры"},
                          WithinBlanks(RunFont::Letter, " ABCDEFG,")}},
    {440, 30, BlackText, {{RunFont::Body, 0, "лежащей  в  предметной  плоскости,  способом"}}},
    {440, 50, BlackText, {{RunFont::Body, 0, "доминирующих направлений (способ  архитек-"}}},
    {440, 70, BlackText, {{RunFont::Body, 0, "торов).  Положение вершин фигуры на картин-"}}},
    {440, 90, BlackText, {{RunFont::Body, 0, "ной плоскости будет найдено как  пересечение"}}},
    {440, 110, BlackText, {{RunFont::Body, 0, "прямых,  направленных вдоль её сторон."}}},
    {465, 130, BlackText, {{RunFont::Body, 0, "Даны основание картины и точка зрения."}}},
    {456, 160, BlackText, {{RunFont::Body, 0, "отметим на основании картины точки  схода"}}},
    {456, 180, BlackText, {{RunFont::Body, 0, "направлений, параллельных"},
                           WithinBlanks(RunFont::Letter, " AB, BC")}},
    {456, 200, BlackText, {{RunFont::Body, 0, "направления"}, WithinBlanks(RunFont::Letter, " B – 1, F – 2"),
                           WithinBlanks(RunFont::Body, " будут  сходиться  в")}},
    {456, 220, BlackText, {{RunFont::Body, 0, "главной точке картины"}, WithinBlanks(RunFont::Letter, " P")}},
    {456, 240, BlackText, {{RunFont::Body, 0, "направления, инцидентные"}, WithinBlanks(RunFont::Letter, " S"),
                           {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ", на картинной"}}},
    {456, 260, BlackText, {{RunFont::Body, 0, "плоскости пойдут  перпендикулярно  к осно-"}}},
    {456, 280, BlackText, {{RunFont::Body, 0, "ванию  картины"}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(10, 10, 0, 5), Page1Runs);
// Each row holds one line broken by hand, as "архитек-" and "торов" show, so a longer wording has
// to be carried on through the rows below. The rows at y 160, 200 and 240 open the three rules.
// Text15_12Page1 sets its discs 12 units lower, at 172, 212 and 252, so a row and its disc have to
// be moved together.
MORLIN_PAGE("15.12", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {341, 10, BlackText, {{RunFont::Body, 0, "отметим на линии горизонта точки схода доминирующих"}}},
    {341, 30, BlackText, {{RunFont::Body, 0, "направлений и главную точку картины"},
                          WithinBlanks(RunFont::Letter, " P")}},
    {341, 50, BlackText, {{RunFont::Body, 0, "направления"}, WithinBlanks(RunFont::Letter, " B – 1, F – 2"),
                          WithinBlanks(RunFont::Body, " будут сходиться в точке"),
                          WithinBlanks(RunFont::Letter, " P")}},
    {341, 70, BlackText, {{RunFont::Body, 0, "направления,  инцидентные"}, WithinBlanks(RunFont::Letter, " S"),
                          {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ",  на картинной  плоскости"}}},
    {341, 90, BlackText, {{RunFont::Body, 0, "пойдут перпендикулярно к основанию картины"}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(30, 5, 0, 20), Page2Runs);
// Only the rows at y 10, 50 and 70 open a rule; those at 30 and 90 continue the row above and get
// no disc. With 12 added this gives the 22, 62 and 82 of Text15_12Page2.
MORLIN_PAGE("15.12", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {328, 120, BlackText, {{RunFont::Body, 0, "Так как рассматриваемая фигура лежит в предметной плос-"}}},
    {310, 140, BlackText, {{RunFont::Body, 0, "кости, её перспектива совпадает со вторичной проекцией."}}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(30, 5, 0, 20), Page3Runs, PageBody15_20);
// The four shift values equal those of page 2, so both pages move together, and the first row at y
// 120 stays clear of page 2's last row at 90.
MORLIN_PAGE("15.12", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {370, 10, BlackText, {{RunFont::Body, 0, "При небольшом расстоянии между основанием картины"}}},
    {340, 30, BlackText, {{RunFont::Body, 0, "и горизонтом перспектива фигуры получается сильно сжатой"}}},
    {340, 50, BlackText, {{RunFont::Body, 0, "в вертикальном направлении,  что снижает точность постро-"}}},
    {340, 70, BlackText, {{RunFont::Body, 0, "ений. Чтобы повысить точность строят так называемый опу-"}}},
    {342, 90, BlackText, {{RunFont::Body, 0, "щенный или поднятый план,  смещая основание картины от-"}}},
    {341, 110, BlackText, {{RunFont::Body, 0, "носительно горизонта.  При этом новое  изображение  фигу-"}}},
    {342, 130, BlackText, {{RunFont::Body, 0, "ры будет согласовано вертикальными линиями связи  с  пре-"}}},
    {342, 150, BlackText, {{RunFont::Body, 0, "дыдущим, что позволяет оптимизировать построения."}}},
};
// clang-format on
const PageDescription Page4 = LaterPage15(LaterShift15(20, -15, 0, 5), Page4Runs, PageBody15_20);
// The rows take y 10 to 150 again, the range of pages 2 and 3, so this page replaces them and
// cannot be added to them.
MORLIN_PAGE("15.12", Page4);

}  // namespace

void Text15_12Page1() {
    // A false result ends the step before the line and the discs, so neither is drawn without the
    // page's text.
    if (!PrintShiftedPage(Page1)) return;
    const View page(DesignUnits);
    // The line uses the plain design view and keeps its place while text and discs move with the
    // page. At y 155 it parts the task, whose last row is at 130, from the first rule at 160.
    page.Line(ThinPen(DarkBlue), Pt{440, 155}, Pt{800, 155});
    Bullets({{445, 172}, {445, 212}, {445, 252}});
}

void Text15_12Page2() {
    if (!PrintShiftedPage(Page2)) return;
    Bullets({{330, 22}, {330, 62}, {330, 82}});
}

void Text15_12Page3() { PrintShiftedPage(Page3); }

// Blanks the text band of pages 2 and 3 first, also while the text is hidden.
void Text15_12Page4() {
    // Whitening has to come before printing, because the new rows lie in the same area. By the
    // numbers, the left edge 300 takes in page 2's discs around x 330 and page 3's row from 310,
    // and the lower edge 160 is 20 below page 3's last row.
    WhiteRect(300, 0, 800, 160);
    PrintShiftedPage(Page4);
}
