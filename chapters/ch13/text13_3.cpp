// The four text pages of illustration 13.3, the affinity of projections.
#include "chapters/ch13/ch13.h"

namespace {

constexpr Shift13 None = {0, 0, 0, 0, 0, 0};
constexpr Shift13 Same = {'=', 0, 0, 0, 0, 0};
constexpr Shift13 T(double a, double b, double c, double d) { return {'t', 0, a, b, c, d}; }

const Piece13 Page1[] = {
    {'B', 530, 10, "Из определения родства следу-", None},
    {'B', 510, 30, "ет,  что  плоскость  общего  поло-", None},
    {'B', 510, 50, "жения  находится  в  родственном", None},
    {'B', 510, 70, "соответствии  со  своими  проек-", None},
    {'B', 510, 90, "циями  на  плоскости  П", None},
    {'B', 716, 90, ", П", T(-13, -10, -3, -4)},
    {'B', 753, 90, ", П  ,", Same},
    {'B', 510, 110, "причём  осями  родства  служат", None},
    {'B', 510, 130, "следы  плоскости.", None},
    {'B', 530, 153, "Следовательно,  и  проекции", None},
    {'B', 510, 173, "плоской  фигуры  родственны", None},
    {'B', 510, 193, "между собой, но ось их родства", None},
    {'B', 510, 213, "в  общем  случае  не  совпадает", None},
    {'B', 510, 233, "с  осью  проекций.", None},
    {'B', 530, 256, "На  чертеже  проекции  плоскости", None},
    {'B', 510, 276, "заданной  следами,  родственны;", None},
    {'B', 510, 296, "направление  родства  перпен-", None},
    {'B', 510, 316, "дикулярно  оси  X.", None},
    {'s', 705, 100, "1", T(-12, -13, -6, -6)},
    {'s', 742, 100, "2", T(-13, -12, -2, -3)},
    {'s', 779, 100, "3", T(-15, -12, -3, -6)},
    {'S', 780, 254, "S,", T(-15, -13, -8, -8)},
};

const TextLine Page2Lines[] = {
    {530, 336, "Точка  схода  следов"},
    {718, 336, "лежит"},
    {510, 356, "на  оси  родства,  так  как  она"},
    {510, 376, "соответствует  сама  себе."},
    {510, 396, "Вторую  точку  оси  даёт  любая"},
    {510, 416, "прямая  плоскости  (например,"},
    {510, 436, "горизонталь;  на  чертеже  это"},
    {510, 456, "точка"},
    {670, 456, ")."},
    {530, 476, "Следы  плоскости  родственны"},
    {510, 496, "между  собой."},
};
const TextLine Page2Italic[] = {
    {700, 336, "P"},
    {565, 456, "A = h'"},
    {645, 456, "h''"},
};
const TextLine Page2Symbol[] = {
    {621, 453, "З"},
};
const PageBlock Page2Runs[] = {
    {FixedHeight(22), BlackText, Page2Italic, 0, 3},
    {FixedHeight(24), BlackText, Page2Symbol, 1, 0},
};
const PageDescription Page2 = {.height = Body13B,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.3", Page2);

const TextLine Page3Lines[] = {
    {531, 266, "Получим недостающую проек-"},
    {510, 286, "цию"},
    {588, 286, "вершины  четырёх-"},
    {510, 306, "угольника  по  оси  родства."},
    {529, 326, "Последовательность действий:"},
    {510, 350, "1)"},
    {510, 397, "2)"},
};
const TextLine Page3Italic[] = {
    {556, 286, "D''"},
    {538, 350, "K = A'B'"},
    {630, 350, "A''B'' ,"},
    {538, 373, "L = B'C'"},
    {630, 373, "B''C''  =>  m = KL"},
    {538, 397, "M = C'D'"},
    {642, 397, "m  =>  MC''"},
    {715, 417, "=>  D''"},
};
const TextLine Page3Symbol[] = {
    {611, 347, "З"},
    {611, 370, "З"},
    {620, 394, "З"},
};
const PageBlock Page3Runs[] = {
    {FixedHeight(22), BlackText, Page3Italic, 0, 3},
    {FixedHeight(24), BlackText, Page3Symbol, 1, 0},
};
const PageDescription Page3 = {.height = Body13B,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .runs = Page3Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.3", Page3);

const TextLine Page4Lines[] = {
    {530, 440, "Углы при родственном отобра-"},
    {510, 460, "жении,  как  видно  на  чертеже,"},
    {510, 480, "в  общем  случае  не  сохраняются"},
    {510, 500, "(сравните  углы  проекций)."},
};
const PageDescription Page4 = {.height = Body13B,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.3", Page4);

}  // namespace

void Text13_3Page1() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 0);
    PrintPage13(Body13::B, Page1);
}

void Text13_3Page2() { PrintPage(Page2); }

void Text13_3Page3() { PrintPage(Page3); }

void Text13_3Page4() { PrintPage(Page4); }
