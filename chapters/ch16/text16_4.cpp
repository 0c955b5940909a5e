// The text pages of illustration 16.4, shadows in axonometry: the problem,
// the shadows on П1, and the shadow on the triangle by reverse rays.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr COLORREF K = BlackText;

const Banded Page1Shift = ShiftBy12(0, 0, -5, 0);
// clang-format off
const RunLine Page1Runs[] = {
    {130, 10, K, {{RunFont::Body, "Треугольный отсек  "}, {RunFont::Italic, "ABC"}, {RunFont::Body, "  и отрезок  "},
                  {RunFont::Italic, "DE"}}},
    {115, 30, K, {{RunFont::Body, "и направление лучей света заданы"}}},
    {115, 50, K, {{RunFont::Body, "аксонометрическими и вторичными"}}},
    {115, 70, K, {{RunFont::Body, "проекциями.  Построить  тени."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .shift = Page1Shift,
                               .flow = Page1Runs,
                               .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.4", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {440, 10, K, {{RunFont::Body, "Так как  сторона  "}, {RunFont::Italic, "AB"}, {RunFont::Body, "  лежит в  П"},
                  {RunFont::Index, "1"}, {RunFont::Body, ",  для"}}},
    {428, 30, K, {{RunFont::Body, "построения тени треугольника доста-"}}},
    {428, 50, K, {{RunFont::Body, "точно найти тень  "}, {RunFont::Italic, "C*"}, {RunFont::Body, "  точки  "},
                  {RunFont::Italic, "C"}, {RunFont::Body, "  и со-"}}},
    {428, 70, K, {{RunFont::Body, "единить её с точками  "}, {RunFont::Italic, "A"}, {RunFont::Body, "  и  "},
                  {RunFont::Italic, "B"}, {RunFont::Body, ",  сов-"}}},
    {428, 90, K, {{RunFont::Body, "падающими со своими тенями. Точка"}}},
    {428, 110, K, {{RunFont::Italic, "D"}, {RunFont::Body, "  тоже лежит в  П"}, {RunFont::Index, "1"},
                   {RunFont::Body, ",  поэтому строим"}}},
    {428, 130, K, {{RunFont::Body, "тень  "}, {RunFont::Italic, "(E*)"}, {RunFont::Body, "  и соединяем её с  "},
                   {RunFont::Italic, "D"}, {RunFont::Body, ".  Тень"}}},
    {428, 150, K, {{RunFont::Body, "мнимая: она лежит в тени отсека."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.4", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {440, 10, K, {{RunFont::Body, "Тень отрезка  "}, {RunFont::Italic, "DE"},
                  {RunFont::Body, "  на треугольнике по-"}}},
    {428, 30, K, {{RunFont::Body, "строим  способом  обратных  лучей:"}}},
    {440, 50, K, {{RunFont::Body, "1) продолжим тень  "}, {RunFont::Italic, "D*(E*)"}, {RunFont::Body, "  до"}}},
    {428, 70, K, {{RunFont::Body, "контура тени  "}, {RunFont::Italic, "A*C*"}, {RunFont::Body, "  — получим  2*;"}}},
    {440, 90, K, {{RunFont::Body, "2) обратный луч через  2*  даёт"}}},
    {428, 110, K, {{RunFont::Body, "прообраз  2  на стороне  "}, {RunFont::Italic, "AC"},
                   {RunFont::Body, ",  где тень"}}},
    {428, 130, K, {{RunFont::Body, "переходит на плоскость отсека;"}}},
    {440, 150, K, {{RunFont::Body, "3) прямая  1-2  отмечает точку  "}, {RunFont::Italic, "E*"}, {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.4", Page3);

}  // namespace

void Text16_4Page1() {
    if (!PrintPage(Page1)) return;
    PageSeparator(415, 0, 100, Page1Shift.Pixels());
}

void Text16_4Page2() { PrintPage(Page2); }
void Text16_4Page3() { PrintPage(Page3); }
