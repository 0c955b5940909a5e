// The text page of illustration 16.17, right of the light cube: the task
// and the three rules the shadows of the building follow.  The indices of
// П and the words after them follow the measured text before them, each word
// a blank after the index's ink.
#include "chapters/ch16/ch16_15.h"

namespace {

constexpr COLORREF K = BlackText;

// clang-format off
const SetLine Page1Runs[] = {
    {400, 10, K, {{RunFont::Body, 0, "Построим тень здания в прямоугольной диметрии при"}}},
    {380, 30, K, {{RunFont::Body, 0, "стандартном направлении световых лучей. Здание"}}},
    {379, 50, K, {{RunFont::Body, 0, "представляет собой композицию призм, рёбра"}}},
    {379, 70, K, {{RunFont::Body, 0, "которых либо вертикальны, либо горизонтальны."}}},
    {400, 90, K, {{RunFont::Body, 0, "Отрезок, параллельный плоскости, отбрасывает на"}}},
    {380, 110, K, {{RunFont::Body, 0, "неё тень, параллельную самому отрезку."}}},
    {400, 130, K, {{RunFont::Body, 0, "Если отрезок вертикален,  его тень на П"}, {RunFont::Index, 1, "1", 9},
                   WithinBlanks(RunFont::Body, " параллельна")}},
    {383, 150, K, {{RunFont::Italic, 0, "s'"}, {RunFont::Body, 1, ".  Если  отрезок перпендикулярен П"},
                   {RunFont::Index, 1, "2", 9}, {RunFont::Body, 1, ",  его тень на П"},
                   {RunFont::Index, 1, "2", 9}}},
    {630, 170, K, {{RunFont::Body, 0, "параллельна"}, WithinBlanks(RunFont::Italic, " s''.")}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = LightRayRuns,
                               .setLines = Page1Runs};
MORLIN_PAGE("16.17", Page1);

}  // namespace

void Text16_17Page1() { PrintPage(Page1); }
