// The four text pages of illustration 15.17: the task, the method, the
// vanishing line of the inclined plane, and the next task, the circle.
#include "chapters/ch15/ch15_10.h"

namespace {

// The rule right of the left column, moved with the page (ThinPen 4 left
// selected).
void Rule() {
    const double x = Trunc(435 * Sx() + TextShiftX);
    SelectSlot(185);
    DrawLine(x, 0, x, Sy(180));
}

const PageFragment Page1Fragments[] = {
    {35, 10, 'T', "Построим перспективу прямоугольника"},
    {332, 10, 'I', "ABCE", 0, 'b'},
    {370, 10, 'T', ", задан-", 1, 'a', 0.5},
    {16, 30, 'T', "ного на эпюре.  Расположение картинной плоскости  от-"},
    {16, 50, 'T', "носительно прямоугольника и точка зрения известны."},
};
const FragmentPage Page1 = {19, 19, 20, 19, {0, 5, 0, -5}, BlackText, Page1Fragments};

// "A  B  C  E" with a subscript after each letter: A1 B1 C1 E1.
const char* const Plan = "A  B  C  E";
const PageFragment Page2Fragments[] = {
    {36, 80, 'T', "Способом архитекторов (15.12) построим перспекти-"},
    {15, 100, 'T', "ву  прямоугольника"},
    {167, 100, 'I', Plan, 1, 'b'},
    {178, 110, 's', "1", 2, 'a', 0.5, 1},
    {197, 110, 's', "1", 2, 'a', 0.5, 4},
    {216, 110, 's', "1", 2, 'a', 0.5, 7},
    {235, 110, 's', "1", 2, 'a', 0.5, 10},
    {247, 100, 'T', "-  вторичную  проекцию", 6, 'b'},
    {15, 120, 'T', "заданного прямоугольника.  Высоту перспективы  точек"},
    {15, 140, 'I', "B"},
    {31, 140, 'T', "и", 9, 'b'},
    {48, 140, 'I', "C", 10, 'b'},
    {64, 140, 'T', "определим как в 15.11 вынесением на  картинную", 11, 'b'},
    {15, 160, 'T', "плоскость."},
};
const FragmentPage Page2 = {19, 19, 20, 19, {0, 5, 0, -5}, BlackText, Page2Fragments};

const PageFragment Page3Fragments[] = {
    {460, 10, 'T', "Определим  точку  схода  прямых"},
    {715, 10, 'I', "AB", 0, 'b'},
    {744, 10, 'T', "и", 1, 'b'},
    {764, 10, 'I', "СE.", 2, 'b'},
    {445, 30, 'T', "Две точки схода определят линию схода"},
    {745, 30, 'I', "L' - N'", 4, 'b'},
    {445, 50, 'T', "наклонной плоскости"},
    {610, 50, 'I', "ABCD.", 6, 'b'},
};
const FragmentPage Page3 = {19, 19, 20, 19, {0, 5, 0, -5}, BlackText, Page3Fragments};

const PageFragment Page4Fragments[] = {
    {30, 10, 'T', "Построим перспективу окружности радиуса"},
    {358, 9, 'J', "r", 0, 'b'},
    {371, 10, 'T', "в цент-", 1, 'b'},
    {16, 30, 'T', "ре прямоугольника.  Для этого найдём точки измерения"},
    {16, 50, 'T', "сторон прямоугольника и воспользуемся вынесением на"},
    {16, 70, 'T', "картинную плоскость (см. 15.7, 15.8)."},
    {30, 90, 'T', "Далее  применим  способ  описанного  вокруг  окруж-"},
    {16, 110, 'T', "ности квадрата, (см. 15.13, 15,15)."},
};
const FragmentPage Page4 = {19, 19, 20, 19, {0, 5, 0, -5}, BlackText, Page4Fragments};

}  // namespace

void Text15_17Page1() {
    if (!PrintFragmentPage(Page1)) return;
    Rule();
}

void Text15_17Page2() { PrintFragmentPage(Page2); }
void Text15_17Page3() { PrintFragmentPage(Page3); }

void Text15_17Page4() {
    if (!PrintFragmentPage(Page4)) return;
    Rule();
}
