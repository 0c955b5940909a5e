// The text pages of illustration 16.27: the lamp behind the viewer and the
// shadow of a vertical rod, the shadow of a picture on the wall, then the
// table and the shadows of its leg and top.
#include "chapters/ch16/ch16_26.h"
#include "chapters/ch16/frame.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY.  Names italic at the body height, the index "1" upright of 15,
// 7 units below its line.
// The lines 5 pixels to the right up to ScaleY 1.2.
constexpr ShiftRule Shift = Shift12(5, 0, 0, 0);
constexpr RunFonts Fonts = [] {
    RunFonts f;
    f.index = 15;
    f.indexDrop = 7;
    return f;
}();

constexpr COLORREF K = BlackText;
constexpr RunFont T = RunFont::Body, I = RunFont::Italic, X = RunFont::Index;

const PageRun Page1Runs[] = {
    {25, 10, T, K, "Построим тени при искусственном освещении, когда источник света"},
    {10, 30, T, K, "находится позади зрителя. Его положение задано мнимыми проекциями "},
    {0, 30, I, K, "(L)"},
    {0, 30, T, K, " и "},
    {0, 30, I, K, "(L"},
    {0, 30, X, K, "1"},
    {0, 30, I, K, ")."},
    {25, 50, T, K, "Для построения тени вертикального отрезка "},
    {0, 50, I, K, "AB"},
    {0, 50, T, K, " проведём через него лучевую плоскость."},
    {10, 70, T, K, "Она пересекает пол по прямой "},
    {0, 70, I, K, "A"},
    {0, 70, X, K, "1"},
    {0, 70, I, K, " - (L"},
    {0, 70, X, K, "1"},
    {0, 70, I, K, ")"},
    {0, 70, T, K, ", заднюю стену – по вертикали 3"},
    {0, 70, X, K, "1"},
    {0, 70, T, K, " – 3, а потолок –"},
    {10, 90, T, K, "по прямой 3 – "},
    {0, 90, I, K, "A"},
    {0, 90, T, K, ". Световой луч "},
    {0, 90, I, K, "(L) - B"},
    {0, 90, T, K, " даёт конец тени – точку "},
    {0, 90, I, K, "B*."},
    {0, 90, T, K, " Тень – ломаная "},
    {0, 90, I, K, "A -3 - B*."},
};

const PageRun Page2Runs[] = {
    {25, 10, T, K, "Для построения тени картины на стене достаточно найти тень точки "},
    {0, 10, I, K, "M"},
    {0, 10, T, K, ", так как тень отрезка "},
    {0, 10, I, K, "TM"},
    {10, 30, T, K, "в натуре параллельна ему, и поэтому "},
    {0, 30, I, K, "F"},
    {0, 30, T, K, " – точка схода её перспективы. Вторичная проекция"},
    {10, 50, T, K, "точки 4 лежит на прямой "},
    {0, 50, I, K, "M"},
    {0, 50, X, K, "1"},
    {0, 50, I, K, " - (L"},
    {0, 50, X, K, "1"},
    {0, 50, I, K, ")"},
    {0, 50, T, K, " там, где она встречает край пола у стены."},
};

const PageRun Page3Runs[] = {
    {30, 10, T, K, "Построим тень стола: квадратной горизонтальной крышки на вертикальной ножке."},
};

const PageRun Page4Runs[] = {
    {15, 30, T, K, "Тень ножки стола на полу направлена в точку "},
    {0, 30, I, K, "(L"},
    {0, 30, X, K, "1"},
    {0, 30, I, K, ")"},
    {0, 30, T, K, ", а на стене она вертикальна."},
    {15, 50, T, K, "Тень крышки строим, проводя через её вершины вертикальные лучевые плоскости."},
};

const PageDescription Page1 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page1Runs, .flowFonts = Fonts, .flowShifted = true};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page2Runs, .flowFonts = Fonts, .flowShifted = true};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page3Runs, .flowFonts = Fonts, .flowShifted = true};
// Page 4 lies 5 pixels to the right up to ScaleY 1.2 and again above 1.5.
const PageDescription Page4 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page4Runs,
                               .flowFonts = Fonts, .flowShift = {5, 0, 5, 5, 0, true}};
MORLIN_PAGE("16.27", Page1);
MORLIN_PAGE("16.27", Page2);
MORLIN_PAGE("16.27", Page3);
MORLIN_PAGE("16.27", Page4);

}  // namespace

void Text16_27Page1() { PrintPage(Page1); }
void Text16_27Page2() { PrintPage(Page2); }
void Text16_27Page3() { PrintPage(Page3); }
void Text16_27Page4() { PrintPage(Page4); }
