// The text page of illustration 16.17, right of the light cube: the task
// and the three rules the shadows of the building follow.  The indices of
// П and the word after the first follow the measured text before them (the
// index ends with a blank, so that the word keeps one to two blanks from it).
#include "chapters/ch16/ch16_15.h"

namespace {

constexpr RunFont P = RunFont::Body, I = RunFont::Italic, Sub = RunFont::Index;
constexpr COLORREF K = BlackText;

const PageRun Page1Runs[] = {
    {400, 10, P, K, "Построим тень здания в прямоугольной диметрии при"},
    {380, 30, P, K, "стандартном направлении световых лучей. Здание"},
    {379, 50, P, K, "представляет собой композицию призм, рёбра"},
    {379, 70, P, K, "которых либо вертикальны, либо горизонтальны."},
    {400, 90, P, K, "Отрезок, параллельный плоскости, отбрасывает на"},
    {380, 110, P, K, "неё тень, параллельную самому отрезку."},
    {400, 130, P, K, "Если отрезок вертикален,  его тень на П"},
    {0, 130, Sub, K, "1 "},
    {0, 130, P, K, "параллельна"},
    {383, 150, I, K, "s'"},
    {0, 150, P, K, ".  Если  отрезок перпендикулярен П"},
    {0, 150, Sub, K, "2"},
    {0, 150, P, K, ",  его тень на П"},
    {0, 150, Sub, K, "2"},
    {630, 170, P, K, "параллельна"},
    {725, 170, I, K, "s''."},
};
const PageDescription Page1 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = LightRayRuns};
MORLIN_PAGE("16.17", Page1);

}  // namespace

void Text16_17Page1() { PrintPage(Page1); }
