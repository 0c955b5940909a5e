// The text pages of illustration 16.4, shadows in axonometry: the problem,
// the shadows on П1, and the shadow on the triangle by reverse rays.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr RunFont Bd = RunFont::Body, It = RunFont::Italic, Ix = RunFont::Index;
constexpr COLORREF K = BlackText;

const ShiftRule Page1Shift = Shift12(0, 0, -5, 0);
const RunLine Page1Runs[] = {
    {130, 10, K, {{Bd, "Треугольный отсек  "}, {It, "ABC"}, {Bd, "  и отрезок  "}, {It, "DE"}}},
    {115, 30, K, {{Bd, "и направление лучей света заданы"}}},
    {115, 50, K, {{Bd, "аксонометрическими и вторичными"}}},
    {115, 70, K, {{Bd, "проекциями.  Построить  тени."}}},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Page1Shift,
                               .flow = Page1Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.4", Page1);

const RunLine Page2Runs[] = {
    {440, 10, K, {{Bd, "Так как  сторона  "}, {It, "AB"}, {Bd, "  лежит в  П"}, {Ix, "1"}, {Bd, ",  для"}}},
    {428, 30, K, {{Bd, "построения тени треугольника доста-"}}},
    {428, 50, K, {{Bd, "точно найти тень  "}, {It, "C*"}, {Bd, "  точки  "}, {It, "C"}, {Bd, "  и со-"}}},
    {428, 70, K, {{Bd, "единить её с точками  "}, {It, "A"}, {Bd, "  и  "}, {It, "B"}, {Bd, ",  сов-"}}},
    {428, 90, K, {{Bd, "падающими со своими тенями. Точка"}}},
    {428, 110, K, {{It, "D"}, {Bd, "  тоже лежит в  П"}, {Ix, "1"}, {Bd, ",  поэтому строим"}}},
    {428, 130, K, {{Bd, "тень  "}, {It, "(E*)"}, {Bd, "  и соединяем её с  "}, {It, "D"}, {Bd, ".  Тень"}}},
    {428, 150, K, {{Bd, "мнимая: она лежит в тени отсека."}}},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.4", Page2);

const RunLine Page3Runs[] = {
    {440, 10, K, {{Bd, "Тень отрезка  "}, {It, "DE"}, {Bd, "  на треугольнике по-"}}},
    {428, 30, K, {{Bd, "строим  способом  обратных  лучей:"}}},
    {440, 50, K, {{Bd, "1) продолжим тень  "}, {It, "D*(E*)"}, {Bd, "  до"}}},
    {428, 70, K, {{Bd, "контура тени  "}, {It, "A*C*"}, {Bd, "  — получим  2*;"}}},
    {440, 90, K, {{Bd, "2) обратный луч через  2*  даёт"}}},
    {428, 110, K, {{Bd, "прообраз  2  на стороне  "}, {It, "AC"}, {Bd, ",  где тень"}}},
    {428, 130, K, {{Bd, "переходит на плоскость отсека;"}}},
    {440, 150, K, {{Bd, "3) прямая  1-2  отмечает точку  "}, {It, "E*"}, {Bd, "."}}},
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
