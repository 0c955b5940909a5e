// The text pages of illustration 16.3, the method of reverse rays: the
// problem, the rays drawn back from 1* and 2*, and the lit side of the
// patch found by competing points.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr COLORREF K = BlackText;

// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, K, {{RunFont::Body, "Даны  плоский  отсек  "}, {RunFont::Italic, "ABC"}, {RunFont::Body, ",  отрезок  "}, {RunFont::Italic, "DE"},
                 {RunFont::Body, "  и их тени на плоскостях проекций."}}},
    {15, 30, K, {{RunFont::Body, "Построить тень отрезка на отсеке."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .shift = ShiftBy12(10, 0, 0, 0),
                               .rule = {0, 55, ThinPen(DarkBlue)},
                               .flow = Page1Runs,
                               .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.3", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {490, 70, K, {{RunFont::Body, "В точке  1*  тень отрезка пересе-"}}},
    {475, 90, K, {{RunFont::Body, "кает тень стороны  "}, {RunFont::Italic, "AC"}, {RunFont::Body, ",  а её про-"}}},
    {475, 110, K, {{RunFont::Body, "должение — тень стороны  "}, {RunFont::Italic, "BC"}}},
    {475, 130, K, {{RunFont::Body, "в точке  2*.  Лучи, проведённые"}}},
    {475, 150, K, {{RunFont::Body, "через эти точки в обратном на-"}}},
    {475, 170, K, {{RunFont::Body, "правлении, дают их прообразы"}}},
    {475, 190, K, {{RunFont::Body, "1',  2'  и  1''.  Прямая  1'2'  даёт"}}},
    {475, 210, K, {{RunFont::Body, "точку  "}, {RunFont::Italic, "(D*)"}, {RunFont::Index, "1"},
                   {RunFont::Body, "  на луче  "}, {RunFont::Italic, "D'D*"}, {RunFont::Index, "1"},
                   {RunFont::Body, "."}}},
    {490, 230, K, {{RunFont::Body, "Такое построение называют"}}},
    {475, 250, K, {{RunFont::Body, "способом  обратных  лучей."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.3", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {490, 300, K, {{RunFont::Body, "Определим  освещённость  самого"}}},
    {475, 320, K, {{RunFont::Body, "отсека. Возьмём конкурирующие"}}},
    {475, 340, K, {{RunFont::Body, "точки  "}, {RunFont::Italic, "L"}, {RunFont::Body, "  (на луче) и  "}, {RunFont::Italic, "N"}, {RunFont::Body, "  (на стороне  "}, {RunFont::Italic, "AB"},
                   {RunFont::Body, ")."}}},
    {475, 360, K, {{RunFont::Body, "Спереди ближе к нам точка  "}, {RunFont::Italic, "L"}, {RunFont::Body, ":"}}},
    {475, 380, K, {{RunFont::Body, "свет падает на сторону отсека,"}}},
    {475, 400, K, {{RunFont::Body, "обращённую к наблюдателю, и на"}}},
    {475, 420, K, {{RunFont::Body, "виде спереди отсек освещён."}}},
    {490, 440, K, {{RunFont::Body, "Конкурирующие точки  "}, {RunFont::Italic, "P"}, {RunFont::Body, "  и  "},
                   {RunFont::Italic, "T"}, {RunFont::Body, "  для"}}},
    {475, 460, K, {{RunFont::Body, "взгляда сверху показывают, что"}}},
    {475, 480, K, {{RunFont::Body, "свет падает на дальнюю сторону:"}}},
    {475, 500, K, {{RunFont::Body, "сверху видна теневая сторона."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .shift = ShiftBy12(0, 0, -5, 0),
                               .flow = Page3Runs,
                               .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.3", Page3);

}  // namespace

void Text16_3Page1() { PrintPage(Page1); }
void Text16_3Page2() { PrintPage(Page2); }
void Text16_3Page3() { PrintPage(Page3); }
