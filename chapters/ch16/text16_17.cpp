// The text page of illustration 16.17, right of the light cube: the task
// and the three rules the shadows of the building follow.  The indices of
// П and the words after them follow the measured text before them, each word
// a blank after the index's ink.
#include "chapters/ch16/ch16_15.h"

namespace {

constexpr COLORREF K = BlackText;

// clang-format off
const RunLine Page1Runs[] = {
    {400, 10, K, {{RunFont::Body, "Построим тень здания в прямоугольной диметрии при"}}},
    {380, 30, K, {{RunFont::Body, "стандартном направлении световых лучей. Здание"}}},
    {379, 50, K, {{RunFont::Body, "представляет собой композицию призм, рёбра"}}},
    {379, 70, K, {{RunFont::Body, "которых либо вертикальны, либо горизонтальны."}}},
    {400, 90, K, {{RunFont::Body, "Отрезок, параллельный плоскости, отбрасывает на"}}},
    {380, 110, K, {{RunFont::Body, "неё тень, параллельную самому отрезку."}}},
    {400, 130, K, {{RunFont::Body, "Если отрезок вертикален,  его тень на П"}, {RunFont::Index, "1"},
                   {RunFont::Body, " параллельна"}}},
    {383, 150, K, {{RunFont::Italic, "s'"}, {RunFont::Body, ".  Если  отрезок перпендикулярен П"}, {RunFont::Index, "2"}, {RunFont::Body, ",  его тень на П"},
                   {RunFont::Index, "2"}}},
    {630, 170, K, {{RunFont::Body, "параллельна"}, {RunFont::Italic, " s''."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LightRayRuns};
MORLIN_PAGE("16.17", Page1);

}  // namespace

void Text16_17Page1() { PrintPage(Page1); }
