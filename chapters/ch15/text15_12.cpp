// The four text pages of illustration 15.12: the task and the rules of the
// plan, the rules on the horizon, the perspective as secondary projection,
// and the remark on a lowered or raised plan.
#include "chapters/ch15/ch15_10.h"

namespace {

// Bullets before the rules: white discs of radius 4 design units in
// ThinPen(DarkBlue) at design points, x shifted with the page (both left selected).
void Bullets(std::initializer_list<Pt> at) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const Drawing page(DesignUnits);
    for (const Pt& p : at) Dot(MovedByPixels(page.At(p), TextShiftX, 0), 4);
}

// clang-format off
const RunLine Page1Runs[] = {
    {465, 10, BlackText, {{RunFont::Body, "Построим перспективу фигуры"}, {RunFont::Face1, " ABCDEFG,"}}},
    {440, 30, BlackText, {{RunFont::Body, "лежащей  в  предметной  плоскости,  способом"}}},
    {440, 50, BlackText, {{RunFont::Body, "доминирующих направлений (способ  архитек-"}}},
    {440, 70, BlackText, {{RunFont::Body, "торов).  Положение вершин фигуры на картин-"}}},
    {440, 90, BlackText, {{RunFont::Body, "ной плоскости будет найдено как  пересечение"}}},
    {440, 110, BlackText, {{RunFont::Body, "прямых,  направленных вдоль её сторон."}}},
    {465, 130, BlackText, {{RunFont::Body, "Даны основание картины и точка зрения."}}},
    {456, 160, BlackText, {{RunFont::Body, "отметим на основании картины точки  схода"}}},
    {456, 180, BlackText, {{RunFont::Body, "направлений, параллельных"}, {RunFont::Face1, " AB, BC"}}},
    {456, 200, BlackText, {{RunFont::Body, "направления"}, {RunFont::Face1, " B - 1, F - 2"},
                           {RunFont::Body, " будут  сходиться  в"}}},
    {456, 220, BlackText, {{RunFont::Body, "главной точке картины"}, {RunFont::Face1, " P"}}},
    {456, 240, BlackText, {{RunFont::Body, "направления, инцидентные"}, {RunFont::Face1, " S"},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, ", на картинной"}}},
    {456, 260, BlackText, {{RunFont::Body, "плоскости пойдут  перпендикулярно  к осно-"}}},
    {456, 280, BlackText, {{RunFont::Body, "ванию  картины"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, 10, 0, 5)};
MORLIN_PAGE("15.12", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {341, 10, BlackText, {{RunFont::Body, "отметим на линии горизонта точки схода доминирующих"}}},
    {341, 30, BlackText, {{RunFont::Body, "направлений и главную точку картины"}, {RunFont::Face1, " P"}}},
    {341, 50, BlackText, {{RunFont::Body, "направления"}, {RunFont::Face1, " B - 1, F - 2"},
                          {RunFont::Body, " будут сходиться в точке"}, {RunFont::Face1, " P"}}},
    {341, 70, BlackText, {{RunFont::Body, "направления,  инцидентные"}, {RunFont::Face1, " S"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, ",  на картинной  плоскости"}}},
    {341, 90, BlackText, {{RunFont::Body, "пойдут перпендикулярно к основанию картины"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(30, 5, 0, 20)};
MORLIN_PAGE("15.12", Page2);

const RunLine Page3Runs[] = {
    {328, 120, BlackText, {{RunFont::Body, "Так как рассматриваемая фигура лежит в предметной плос-"}}},
    {310, 140, BlackText, {{RunFont::Body, "кости, её перспектива совпадает со вторичной проекцией."}}},
};
const PageDescription Page3 = {.height = Banded12Height(19, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(30, 5, 0, 20)};
MORLIN_PAGE("15.12", Page3);

const RunLine Page4Runs[] = {
    {370, 10, BlackText, {{RunFont::Body, "При небольшом расстоянии между основанием картины"}}},
    {340, 30, BlackText, {{RunFont::Body, "и горизонтом перспектива фигуры получается сильно сжатой"}}},
    {340, 50, BlackText, {{RunFont::Body, "в вертикальном направлении,  что снижает точность постро-"}}},
    {340, 70, BlackText, {{RunFont::Body, "ений. Чтобы повысить точность строят так называемый опу-"}}},
    {342, 90, BlackText, {{RunFont::Body, "щенный или поднятый план,  смещая основание картины от-"}}},
    {341, 110, BlackText, {{RunFont::Body, "носительно горизонта.  При этом новое  изображение  фигу-"}}},
    {342, 130, BlackText, {{RunFont::Body, "ры будет согласовано вертикальными линиями связи  с  пре-"}}},
    {342, 150, BlackText, {{RunFont::Body, "дыдущим, что позволяет оптимизировать построения."}}},
};
const PageDescription Page4 = {.height = Banded12Height(19, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(20, -15, 0, 5)};
MORLIN_PAGE("15.12", Page4);

}  // namespace

void Text15_12Page1() {
    if (!PrintShiftedPage(Page1)) return;
    const Drawing page(DesignUnits);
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
    WhiteRect(300, 0, 800, 160);
    PrintShiftedPage(Page4);
}
