// The text pages of illustration 16.23: the task, the light source and the
// shadows by vertical ray planes.  The letters and indices set into the
// lines follow the measured words before them.
#include "chapters/ch16/ch16_21.h"

namespace {


// Indices of Times 12 nine units below their line.
constexpr RunFonts Indices12 = [] {
    RunFonts f;
    f.index = 12;
    f.indexDrop = 9;
    return f;
}();

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 10 pixels right on the smallest windows.
constexpr Banded Shift = ShiftBy12(10, 0, 0, 0);

// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Построим тень вертикального прямоугольного параллелепипеда на наклонной плоскости."}}},
    {10, 30, BlackText, {{RunFont::Body, "Точки схода  "}, {RunFont::Italic, "E"}, {RunFont::Index, "1"},
                         {RunFont::Italic, ",  F"}, {RunFont::Index, "1"}, {RunFont::Body, "  известны."}}},
    {30, 50, BlackText, {{RunFont::Body, "Сначала по вторичной проекции построим фрагмент наклонной плоскости"}}},
    {10, 70, BlackText, {{RunFont::Body, "(квадрат, см. 15.27), затем основание параллелепипеда и сам параллелепипед."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page1Runs,
                               .flowFonts = Indices12,
                               .flowShifted = true};
MORLIN_PAGE("16.23", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Несобственный источник света  ("}, {RunFont::Italic, "L, L"},
                         {RunFont::Index, "1"},
                         {RunFont::Body, ")  расположен за зрителем;  будем считать, что точки"}}},
    {11, 30, BlackText, {{RunFont::Italic, "L"}, {RunFont::Body, "  и  "}, {RunFont::Italic, "E"},
                         {RunFont::Index, "1"}, {RunFont::Body, "  доступны."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page2Runs,
                               .flowFonts = Indices12,
                               .flowShifted = true};
MORLIN_PAGE("16.23", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Тень отрезка  "}, {RunFont::Italic, "AB"}, {RunFont::Index, "1"},
                         {RunFont::Body, "  на предметной плоскости направлена в точку  "}, {RunFont::Italic, "L"},
                         {RunFont::Index, "1"}, {RunFont::Body, "  (см. 16.19, 16.20)."}}},
    {15, 30, BlackText, {{RunFont::Body, "Отметим её пересечение с  "}, {RunFont::Italic, "2 – F"},
                         {RunFont::Index, "1 "}, {RunFont::Body, "–  точку  7"}, {RunFont::Index, "1"},
                         {RunFont::Body, ",  задающую направление  "}, {RunFont::Italic, "B – "},
                         {RunFont::Body, "7  тени  отрезка  "}, {RunFont::Italic, "AB"}, {RunFont::Body, "  на"}}},
    {10, 50, BlackText, {{RunFont::Body, "наклонной плоскости.  Луч  "}, {RunFont::Italic, "A – L"},
                         {RunFont::Body, "  даёт на ней тень отрезка  "}, {RunFont::Italic, "BA*."}}},
    {30, 70, BlackText, {{RunFont::Body, "Так же с помощью лучевой плоскости, проходящей через  "},
                         {RunFont::Italic, "CN"}, {RunFont::Body, ",  найдём тень  "}, {RunFont::Italic, "NC*."},
                         {RunFont::Body, "  Отрезок"}}},
    {14, 90, BlackText, {{RunFont::Italic, "A*C*"}, {RunFont::Body, "  – тень горизонтального отрезка  "},
                         {RunFont::Italic, "AC."}, {RunFont::Body, "  Чтобы найти тень  "}, {RunFont::Italic, "CG"},
                         {RunFont::Body, ",  учтём, что"}}},
    {15, 110, BlackText, {{RunFont::Body, "он параллелен наклонной плоскости (см. 16.19), и тень его ему параллельна."}}},
    {30, 130, BlackText, {{RunFont::Body, "Остальное ясно из построения."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page3Runs,
                               .flowFonts = Indices12,
                               .flowShifted = true};
MORLIN_PAGE("16.23", Page3);

}  // namespace

void Text16_23Page1() { PrintPage(Page1); }
void Text16_23Page2() { PrintPage(Page2); }
void Text16_23Page3() { PrintPage(Page3); }
