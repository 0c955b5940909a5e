// The text pages of illustration 16.13, in the column right of the
// drawing: the sphere's shadow on the plane, then where it passes onto the
// prism and the ray plane through a point of the terminator.
#include "chapters/ch16/ch16_11.h"

namespace {

// The indices and the names follow the measured words before them.
// clang-format off
const SetLine Page1Runs[] = {
    {476, 10, BlackText, {{RunFont::Body, 0, "Построим тень от шара,  падающую на приз-"}}},
    {461, 30, BlackText, {{RunFont::Body, 0, "му и на плоскость  П"}, {RunFont::Index, 1, "1", 9},
                          {RunFont::Body, 1, "."}}},
    {475, 50, BlackText, {{RunFont::Body, 0, "Сначала строим собственную тень призмы,"}}},
    {461, 70, BlackText, {{RunFont::Body, 0, "собственную тень шара (см. 16.12) и па-"}}},
    {461, 90, BlackText, {{RunFont::Body, 0, "дающую тень призмы."}}},
    {476, 110, BlackText, {{RunFont::Body, 0, "Тень шара на  П"}, {RunFont::Index, 1, "1", 9},
                           WithinBlanks(RunFont::Body, "  есть сечение плоскостью")}},
    {461, 130, BlackText, {{RunFont::Body, 0, "проекций лучевого цилиндра, обёрты-"}}},
    {461, 150, BlackText, {{RunFont::Body, 0, "вающего шар. На  П"}, {RunFont::Index, 1, "1", 9},
                           WithinBlanks(RunFont::Body, "  это эллипс, малая")}},
    {461, 170, BlackText, {{RunFont::Body, 0, "полуось которого равна радиусу шара,"}}},
    {461, 190, BlackText, {{RunFont::Body, 0, "а большая найдена по точкам  "},
                           WithinBlanks(RunFont::Italic, "N,   L"), WithinBlanks(RunFont::Body, "  на")}},
    {461, 210, BlackText, {{RunFont::Body, 0, "границе собственной тени шара."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns12BodyNames,
                               .setLines = Page1Runs};
MORLIN_PAGE("16.13", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {480, 230, "В точках  1  и  2  контур тени  шара  перехо-"},
    {465, 250, "дит с плоскости на призму. Через точку,"},
    {465, 270, "выбранную на границе собственной тени"},
    {465, 290, "шара, проводим горизонтально проецирую-"},
    {465, 310, "щую лучевую плоскость; она даёт точку"},
    {465, 330, "пересечения луча с гранью призмы."},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("16.13", Page2);

}  // namespace

void Text16_13Page1() { PrintPage(Page1); }
void Text16_13Page2() { PrintPage(Page2); }
