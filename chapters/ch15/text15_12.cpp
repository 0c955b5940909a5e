// The four text pages of illustration 15.12: the task and the rules of the
// plan, the rules on the horizon, the perspective as secondary projection,
// and the remark on a lowered or raised plan.
#include "chapters/ch15/ch15_10.h"

namespace {

// Bullets before the rules: white discs of radius 4 (times ScaleY) in
// ThinPen 4 at design points, x shifted with the page (both left selected).
void Bullets(std::initializer_list<Pt> at) {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (const Pt& p : at) DrawCircle(Sx(p.x) + TextShiftX, Sy(p.y), Sy(4));
}

const PageRun Page1Runs[] = {
    {465, 10, RunFont::Body, BlackText, "Построим перспективу фигуры"},
    {0, 10, RunFont::Face1, BlackText, " ABCDEFG,"},
    {440, 30, RunFont::Body, BlackText, "лежащей  в  предметной  плоскости,  способом"},
    {440, 50, RunFont::Body, BlackText, "доминирующих направлений (способ  архитек-"},
    {440, 70, RunFont::Body, BlackText, "торов).  Положение вершин фигуры на картин-"},
    {440, 90, RunFont::Body, BlackText, "ной плоскости будет найдено как  пересечение"},
    {440, 110, RunFont::Body, BlackText, "прямых,  направленных вдоль её сторон."},
    {465, 130, RunFont::Body, BlackText, "Даны основание картины и точка зрения."},
    {456, 160, RunFont::Body, BlackText, "отметим на основании картины точки  схода"},
    {456, 180, RunFont::Body, BlackText, "направлений, параллельных"},
    {0, 180, RunFont::Face1, BlackText, " AB, BC"},
    {456, 200, RunFont::Body, BlackText, "направления"},
    {0, 200, RunFont::Face1, BlackText, " B - 1, F - 2"},
    {0, 200, RunFont::Body, BlackText, " будут  сходиться  в"},
    {456, 220, RunFont::Body, BlackText, "главной точке картины"},
    {0, 220, RunFont::Face1, BlackText, " P"},
    {456, 240, RunFont::Body, BlackText, "направления, инцидентные"},
    {0, 240, RunFont::Face1, BlackText, " S"},
    {0, 250, RunFont::Index, BlackText, "1"},
    {0, 240, RunFont::Body, BlackText, ", на картинной"},
    {456, 260, RunFont::Body, BlackText, "плоскости пойдут  перпендикулярно  к осно-"},
    {456, 280, RunFont::Body, BlackText, "ванию  картины"},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, 10, 0, 5)};
MORLIN_PAGE("15.12", Page1);

const PageRun Page2Runs[] = {
    {341, 10, RunFont::Body, BlackText, "отметим на линии горизонта точки схода доминирующих"},
    {341, 30, RunFont::Body, BlackText, "направлений и главную точку картины"},
    {0, 30, RunFont::Face1, BlackText, " P"},
    {341, 50, RunFont::Body, BlackText, "направления"},
    {0, 50, RunFont::Face1, BlackText, " B - 1, F - 2"},
    {0, 50, RunFont::Body, BlackText, " будут сходиться в точке"},
    {0, 50, RunFont::Face1, BlackText, " P"},
    {341, 70, RunFont::Body, BlackText, "направления,  инцидентные"},
    {0, 70, RunFont::Face1, BlackText, " S"},
    {0, 80, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Body, BlackText, ",  на картинной  плоскости"},
    {341, 90, RunFont::Body, BlackText, "пойдут перпендикулярно к основанию картины"},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(30, 5, 0, 20)};
MORLIN_PAGE("15.12", Page2);

const PageRun Page3Runs[] = {
    {328, 120, RunFont::Body, BlackText, "Так как рассматриваемая фигура лежит в предметной плос-"},
    {310, 140, RunFont::Body, BlackText, "кости, её перспектива совпадает со вторичной проекцией."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(30, 5, 0, 20)};
MORLIN_PAGE("15.12", Page3);

const PageRun Page4Runs[] = {
    {370, 10, RunFont::Body, BlackText, "При небольшом расстоянии между основанием картины"},
    {340, 30, RunFont::Body, BlackText, "и горизоном перспектива фигуры получается сильно сжатой"},
    {340, 50, RunFont::Body, BlackText, "в вертикальном направлении,  что снижает точность постро-"},
    {340, 70, RunFont::Body, BlackText, "ений. Чтобы повысить точность строят так называемый опу-"},
    {342, 90, RunFont::Body, BlackText, "щенный или поднятый план,  смещая основание картины от-"},
    {341, 110, RunFont::Body, BlackText, "носительно горизонта.  При этом новое  изображение  фигу-"},
    {342, 130, RunFont::Body, BlackText, "ры будет согласовано вертикальными линиями связи  с  пре-"},
    {342, 150, RunFont::Body, BlackText, "дыдущим, что позволяет оптимизировать построения."},
};
const PageDescription Page4 = {.height = Banded12Height(19, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(20, -15, 0, 5)};
MORLIN_PAGE("15.12", Page4);

}  // namespace

void Text15_12Page1() {
    if (!PrintShiftedPage(Page1)) return;
    Select(ThinPen(4));
    DrawLine(Sx(440), Sy(155), Sx(800), Sy(155));
    Bullets({{445, 172}, {445, 212}, {445, 252}});
}

void Text15_12Page2() {
    if (!PrintShiftedPage(Page2)) return;
    Bullets({{330, 22}, {330, 62}, {330, 82}});
}

void Text15_12Page3() { PrintShiftedPage(Page3); }

// Blanks the text band of pages 2 and 3 first, also while the text is hidden.
void Text15_12Page4() {
    WhiteRectPx(Trunc(300 * Sx()), 0, Trunc(800 * Sx()), Trunc(160 * Sy()));
    PrintShiftedPage(Page4);
}
