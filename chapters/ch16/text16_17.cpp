// The text page of illustration 16.17, right of the light cube: the task
// and the three rules the shadows of the building follow.  The indices of
// П and the word after the first follow the measured text before them (the
// index ends with a blank, so that the word keeps one to two blanks from it).
#include "chapters/ch16/ch16_15.h"

namespace {

constexpr RunFont P = RunFont::Body, I = RunFont::Italic, Sub = RunFont::Index;
constexpr COLORREF K = BlackText;

const RunLine Page1Runs[] = {
    {400, 10, K, {{P, "Построим тень здания в прямоугольной диметрии при"}}},
    {380, 30, K, {{P, "стандартном направлении световых лучей. Здание"}}},
    {379, 50, K, {{P, "представляет собой композицию призм, рёбра"}}},
    {379, 70, K, {{P, "которых либо вертикальны, либо горизонтальны."}}},
    {400, 90, K, {{P, "Отрезок, параллельный плоскости, отбрасывает на"}}},
    {380, 110, K, {{P, "неё тень, параллельную самому отрезку."}}},
    {400, 130, K, {{P, "Если отрезок вертикален,  его тень на П"}, {Sub, "1 "}, {P, "параллельна"}}},
    {383, 150, K, {{I, "s'"}, {P, ".  Если  отрезок перпендикулярен П"}, {Sub, "2"}, {P, ",  его тень на П"},
                   {Sub, "2"}}},
    {630, 170, K, {{P, "параллельна"}}},
    {725, 170, K, {{I, "s''."}}},
};
const PageDescription Page1 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = LightRayRuns};
MORLIN_PAGE("16.17", Page1);

}  // namespace

void Text16_17Page1() { PrintPage(Page1); }
