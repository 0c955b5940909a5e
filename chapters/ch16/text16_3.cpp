// The text pages of illustration 16.3, the method of reverse rays: the
// problem, the rays drawn back from 1* and 2*, and the lit side of the
// patch found by competing points.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr RunFont Bd = RunFont::Body, It = RunFont::Italic, Ix = RunFont::Index;
constexpr COLORREF K = BlackText;

const RunLine Page1Runs[] = {
    {30, 10, K, {{Bd, "Даны  плоский  отсек  "}, {It, "ABC"}, {Bd, ",  отрезок  "}, {It, "DE"},
                 {Bd, "  и их тени на плоскостях проекций."}}},
    {15, 30, K, {{Bd, "Построить тень отрезка на отсеке."}}},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(10, 0, 0, 0),
                               .rule = {0, 55, ThinPen(4)}, .flow = Page1Runs, .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.3", Page1);

const RunLine Page2Runs[] = {
    {490, 70, K, {{Bd, "В точке  1*  тень отрезка пересе-"}}},
    {475, 90, K, {{Bd, "кает тень стороны  "}, {It, "AC"}, {Bd, ",  а её про-"}}},
    {475, 110, K, {{Bd, "должение — тень стороны  "}, {It, "BC"}}},
    {475, 130, K, {{Bd, "в точке  2*.  Лучи, проведённые"}}},
    {475, 150, K, {{Bd, "через эти точки в обратном на-"}}},
    {475, 170, K, {{Bd, "правлении, дают их прообразы"}}},
    {475, 190, K, {{Bd, "1',  2'  и  1''.  Прямая  1'2'  даёт"}}},
    {475, 210, K, {{Bd, "точку  "}, {It, "(D*)"}, {Ix, "1"}, {Bd, "  на луче  "}, {It, "D'D*"}, {Ix, "1"}, {Bd, "."}}},
    {490, 230, K, {{Bd, "Такое построение называют"}}},
    {475, 250, K, {{Bd, "способом  обратных  лучей."}}},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.3", Page2);

const RunLine Page3Runs[] = {
    {490, 300, K, {{Bd, "Определим  освещённость  самого"}}},
    {475, 320, K, {{Bd, "отсека. Возьмём конкурирующие"}}},
    {475, 340, K, {{Bd, "точки  "}, {It, "L"}, {Bd, "  (на луче) и  "}, {It, "N"}, {Bd, "  (на стороне  "}, {It, "AB"},
                   {Bd, ")."}}},
    {475, 360, K, {{Bd, "Спереди ближе к нам точка  "}, {It, "L"}, {Bd, ":"}}},
    {475, 380, K, {{Bd, "свет падает на сторону отсека,"}}},
    {475, 400, K, {{Bd, "обращённую к наблюдателю, и на"}}},
    {475, 420, K, {{Bd, "виде спереди отсек освещён."}}},
    {490, 440, K, {{Bd, "Конкурирующие точки  "}, {It, "P"}, {Bd, "  и  "}, {It, "T"}, {Bd, "  для"}}},
    {475, 460, K, {{Bd, "взгляда сверху показывают, что"}}},
    {475, 480, K, {{Bd, "свет падает на дальнюю сторону:"}}},
    {475, 500, K, {{Bd, "сверху видна теневая сторона."}}},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, -5, 0),
                               .flow = Page3Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.3", Page3);

}  // namespace

void Text16_3Page1() { PrintPage(Page1); }
void Text16_3Page2() { PrintPage(Page2); }
void Text16_3Page3() { PrintPage(Page3); }
