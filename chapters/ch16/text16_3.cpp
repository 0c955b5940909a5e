// The text pages of illustration 16.3, the method of reverse rays: the
// problem, the rays drawn back from 1* and 2*, and the lit side of the
// patch found by competing points.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr RunFont Bd = RunFont::Body, It = RunFont::Italic, Ix = RunFont::Index;
constexpr COLORREF K = BlackText;

const PageRun Page1Runs[] = {
    {30, 10, Bd, K, "Даны  плоский  отсек  "},
    {0, 10, It, K, "ABC"},
    {0, 10, Bd, K, ",  отрезок  "},
    {0, 10, It, K, "DE"},
    {0, 10, Bd, K, "  и их тени на плоскостях проекций."},
    {15, 30, Bd, K, "Построить тень отрезка на отсеке."},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(10, 0, 0, 0),
                               .rule = {0, 55, ThinPen(4)}, .flow = Page1Runs, .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.3", Page1);

const PageRun Page2Runs[] = {
    {490, 70, Bd, K, "В точке  1*  тень отрезка пересе-"},
    {475, 90, Bd, K, "кает тень стороны  "},
    {0, 90, It, K, "AC"},
    {0, 90, Bd, K, ",  а её про-"},
    {475, 110, Bd, K, "должение — тень стороны  "},
    {0, 110, It, K, "BC"},
    {475, 130, Bd, K, "в точке  2*.  Лучи, проведённые"},
    {475, 150, Bd, K, "через эти точки в обратном на-"},
    {475, 170, Bd, K, "правлении, дают их прообразы"},
    {475, 190, Bd, K, "1',  2'  и  1''.  Прямая  1'2'  даёт"},
    {475, 210, Bd, K, "точку  "},
    {0, 210, It, K, "(D*)"},
    {0, 210, Ix, K, "1"},
    {0, 210, Bd, K, "  на луче  "},
    {0, 210, It, K, "D'D*"},
    {0, 210, Ix, K, "1"},
    {0, 210, Bd, K, "."},
    {490, 230, Bd, K, "Такое построение называют"},
    {475, 250, Bd, K, "способом  обратных  лучей."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.3", Page2);

const PageRun Page3Runs[] = {
    {490, 300, Bd, K, "Определим  освещённость  самого"},
    {475, 320, Bd, K, "отсека. Возьмём конкурирующие"},
    {475, 340, Bd, K, "точки  "},
    {0, 340, It, K, "L"},
    {0, 340, Bd, K, "  (на луче) и  "},
    {0, 340, It, K, "N"},
    {0, 340, Bd, K, "  (на стороне  "},
    {0, 340, It, K, "AB"},
    {0, 340, Bd, K, ")."},
    {475, 360, Bd, K, "Спереди ближе к нам точка  "},
    {0, 360, It, K, "L"},
    {0, 360, Bd, K, ":"},
    {475, 380, Bd, K, "свет падает на сторону отсека,"},
    {475, 400, Bd, K, "обращённую к наблюдателю, и на"},
    {475, 420, Bd, K, "виде спереди отсек освещён."},
    {490, 440, Bd, K, "Конкурирующие точки  "},
    {0, 440, It, K, "P"},
    {0, 440, Bd, K, "  и  "},
    {0, 440, It, K, "T"},
    {0, 440, Bd, K, "  для"},
    {475, 460, Bd, K, "взгляда сверху показывают, что"},
    {475, 480, Bd, K, "свет падает на дальнюю сторону:"},
    {475, 500, Bd, K, "сверху видна теневая сторона."},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(0, 0, -5, 0),
                               .flow = Page3Runs, .flowFonts = ShadowRunFonts, .flowShifted = true};
MORLIN_PAGE("16.3", Page3);

}  // namespace

void Text16_3Page1() { PrintPage(Page1); }
void Text16_3Page2() { PrintPage(Page2); }
void Text16_3Page3() { PrintPage(Page3); }
