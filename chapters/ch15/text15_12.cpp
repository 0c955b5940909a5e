// The four text pages of illustration 15.12: the task and the rules of the
// plan, the rules on the horizon, the perspective as secondary projection,
// and the remark on a lowered or raised plan.
#include "chapters/ch15/ch15_10.h"

namespace {

// Bullets before the rules: white discs of radius 4 (times ScaleY) in
// ThinPen 4 at design points, x shifted with the page (both left selected).
void Bullets(std::initializer_list<Pt> at) {
    SelectSlot(185);
    SelectSlot(85);
    for (const Pt& p : at) DrawCircle(Sx(p.x) + TextShiftX, Sy(p.y), Sy(4));
}

const PageFragment Page1Fragments[] = {
    {465, 10, 'T', "Построим перспективу фигуры"},
    {702, 10, 'I', "ABCDEFG,", 0, 'b'},
    {440, 30, 'T', "лежащей  в  предметной  плоскости,  способом"},
    {440, 50, 'T', "доминирующих направлений (способ  архитек-"},
    {440, 70, 'T', "торов).  Положение вершин фигуры на картин-"},
    {440, 90, 'T', "ной плоскости будет найдено как  пересечение"},
    {440, 110, 'T', "прямых,  направленных вдоль её сторон."},
    {465, 130, 'T', "Даны основание картины и точка зрения."},
    {456, 160, 'T', "отметим на основании картины точки  схода"},
    {456, 180, 'T', "направлений, параллельных"},
    {661, 180, 'I', "AB, BC", 9, 'b'},
    {456, 200, 'T', "направления"},
    {556, 200, 'I', "B - 1, F - 2", 11, 'b'},
    {640, 200, 'T', "будут  сходиться  в", 12, 'b'},
    {456, 220, 'T', "главной точке картины"},
    {631, 220, 'I', "P", 14, 'b'},
    {456, 240, 'T', "направления, инцидентные"},
    {656, 240, 'I', "S", 16, 'b'},
    {666, 250, 's', "1", 17, 'a', 0.5},
    {673, 240, 'T', ", на картинной", 18, 'a', 0.5},
    {456, 260, 'T', "плоскости пойдут  перпендикулярно  к осно-"},
    {456, 280, 'T', "ванию  картины"},
};
const FragmentPage Page1 = {19, 19, 20, 19, {10, 10, 0, 5}, BlackText, Page1Fragments};

const PageFragment Page2Fragments[] = {
    {341, 10, 'T', "отметим на линии горизонта точки схода доминирующих"},
    {341, 30, 'T', "направлений и главную точку картины"},
    {629, 30, 'I', "P", 1, 'b'},
    {341, 50, 'T', "направления"},
    {441, 50, 'I', "B - 1, F - 2", 3, 'b'},
    {525, 50, 'T', "будут сходиться в точке", 4, 'b'},
    {708, 50, 'I', "P", 5, 'b'},
    {341, 70, 'T', "направления,  инцидентные"},
    {547, 70, 'I', "S", 7, 'b'},
    {557, 80, 's', "1", 8, 'a', 0.5},
    {565, 70, 'T', ",  на картинной  плоскости", 9, 'a', 0.5},
    {341, 90, 'T', "пойдут перпендикулярно к основанию картины"},
};
const FragmentPage Page2 = {19, 19, 20, 19, {30, 5, 0, 20}, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {328, 120, 'T', "Так как рассматриваемая фигура лежит в предметной плос-"},
    {310, 140, 'T', "кости, её перспектива совпадает со вторичной проекцией."},
};
const FragmentPage Page3 = {19, 20, 20, 19, {30, 5, 0, 20}, BlackText, Page3Fragments};

const PageFragment Page4Fragments[] = {
    {370, 10, 'T', "При небольшом расстоянии между основанием картины"},
    {340, 30, 'T', "и горизоном перспектива фигуры получается сильно сжатой"},
    {340, 50, 'T', "в вертикальном направлении,  что снижает точность постро-"},
    {340, 70, 'T', "ений. Чтобы повысить точность строят так называемый опу-"},
    {342, 90, 'T', "щенный или поднятый план,  смещая основание картины от-"},
    {341, 110, 'T', "носительно горизонта.  При этом новое  изображение  фигу-"},
    {342, 130, 'T', "ры будет согласовано вертикальными линиями связи  с  пре-"},
    {342, 150, 'T', "дыдущим, что позволяет оптимизировать построения."},
};
const FragmentPage Page4 = {19, 20, 20, 19, {20, -15, 0, 5}, BlackText, Page4Fragments};

}  // namespace

void Text15_12Page1() {
    if (!PrintFragmentPage(Page1)) return;
    SelectSlot(185);
    DrawLine(Sx(440), Sy(155), Sx(800), Sy(155));
    Bullets({{445, 172}, {445, 212}, {445, 252}});
}

void Text15_12Page2() {
    if (!PrintFragmentPage(Page2)) return;
    Bullets({{330, 22}, {330, 62}, {330, 82}});
}

void Text15_12Page3() { PrintFragmentPage(Page3); }

// Blanks the text band of pages 2 and 3 first, also while the text is hidden.
void Text15_12Page4() {
    WhiteRectPx(Trunc(300 * Sx()), 0, Trunc(800 * Sx()), Trunc(160 * Sy()));
    PrintFragmentPage(Page4);
}
