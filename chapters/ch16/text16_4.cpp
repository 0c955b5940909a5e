// The text pages of illustration 16.4, shadows in axonometry: the problem,
// the shadows on П1, and the shadow on the triangle by reverse rays.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr RunFont Bd = RunFont::Body, It = RunFont::Italic, Ix = RunFont::Index;
constexpr COLORREF K = BlackText;

const ShiftRule Page1Shift = Shift12(0, 0, -5, 0);
const PageRun Page1Runs[] = {
    {130, 10, Bd, K, "Треугольный отсек  "},
    {0, 10, It, K, "ABC"},
    {0, 10, Bd, K, "  и отрезок  "},
    {0, 10, It, K, "DE"},
    {115, 30, Bd, K, "и направление лучей света заданы"},
    {115, 50, Bd, K, "аксонометрическими и вторичными"},
    {115, 70, Bd, K, "проекциями.  Построить  тени."},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Page1Shift,
                               .flow = Page1Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.4", Page1);

const PageRun Page2Runs[] = {
    {440, 10, Bd, K, "Так как  сторона  "},
    {0, 10, It, K, "AB"},
    {0, 10, Bd, K, "  лежит в  П"},
    {0, 10, Ix, K, "1"},
    {0, 10, Bd, K, ",  для"},
    {428, 30, Bd, K, "построения тени треугольника доста-"},
    {428, 50, Bd, K, "точно найти тень  "},
    {0, 50, It, K, "C*"},
    {0, 50, Bd, K, "  точки  "},
    {0, 50, It, K, "C"},
    {0, 50, Bd, K, "  и со-"},
    {428, 70, Bd, K, "единить её с точками  "},
    {0, 70, It, K, "A"},
    {0, 70, Bd, K, "  и  "},
    {0, 70, It, K, "B"},
    {0, 70, Bd, K, ",  сов-"},
    {428, 90, Bd, K, "падающими со своими тенями. Точка"},
    {428, 110, It, K, "D"},
    {0, 110, Bd, K, "  тоже лежит в  П"},
    {0, 110, Ix, K, "1"},
    {0, 110, Bd, K, ",  поэтому строим"},
    {428, 130, Bd, K, "тень  "},
    {0, 130, It, K, "(E*)"},
    {0, 130, Bd, K, "  и соединяем её с  "},
    {0, 130, It, K, "D"},
    {0, 130, Bd, K, ".  Тень"},
    {428, 150, Bd, K, "мнимая: она лежит в тени отсека."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.4", Page2);

const PageRun Page3Runs[] = {
    {440, 10, Bd, K, "Тень отрезка  "},
    {0, 10, It, K, "DE"},
    {0, 10, Bd, K, "  на треугольнике по-"},
    {428, 30, Bd, K, "строим  способом  обратных  лучей:"},
    {440, 50, Bd, K, "1) продолжим тень  "},
    {0, 50, It, K, "D*(E*)"},
    {0, 50, Bd, K, "  до"},
    {428, 70, Bd, K, "контура тени  "},
    {0, 70, It, K, "A*C*"},
    {0, 70, Bd, K, "  — получим  2*;"},
    {440, 90, Bd, K, "2) обратный луч через  2*  даёт"},
    {428, 110, Bd, K, "прообраз  2  на стороне  "},
    {0, 110, It, K, "AC"},
    {0, 110, Bd, K, ",  где тень"},
    {428, 130, Bd, K, "переходит на плоскость отсека;"},
    {440, 150, Bd, K, "3) прямая  1-2  отмечает точку  "},
    {0, 150, It, K, "E*"},
    {0, 150, Bd, K, "."},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page3Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.4", Page3);

}  // namespace

void Text16_4Page1() {
    if (!PrintPage(Page1)) return;
    PageSeparator(415, 0, 100, Page1Shift.Pixels());
}

void Text16_4Page2() { PrintPage(Page2); }
void Text16_4Page3() { PrintPage(Page3); }
