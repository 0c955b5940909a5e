// The text pages of illustration 16.22: the parallelepiped lit by the sun
// behind the viewer and by rays parallel to the picture plane, the
// cylinder about the principal point and its shadows.  The letters and
// indices set into the lines follow the measured words before them.
#include "chapters/ch16/ch16_21.h"

namespace {


// Indices of Times 12 nine units below their line.
constexpr RunStyle Indices12 = [] {
    RunStyle f;
    f.index = 12;
    return f;
}();

// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Солнце расположено за зрителем."}}},
    {10, 30, BlackText, {{RunFont::Body, 0, "Построим собственную и падающую"}}},
    {10, 50, BlackText, {{RunFont::Body, 0, "тень прямого параллелепипеда."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Height12From(19, 19, 20, 18),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(10, 0, 10, 10),
                               .setsTextFontHeight = true,
                               .setLines = Page1Runs};
MORLIN_PAGE("16.22", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {446, 10, BlackText, {{RunFont::Body, 0, "Построим собственную и падающую тени"}}},
    {430, 30, BlackText, {{RunFont::Body, 0, "параллелепипеда, освещённого слева от"}}},
    {429, 50, BlackText, {{RunFont::Body, 0, "зрителя.  Лучи параллельны картине (т. е."}}},
    {430, 70, BlackText, {{RunFont::Body, 0, "параллельны  линии  горизонта)."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Height12From(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(0, 0, -10, -10),
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("16.22", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построим собственную и падающую тени прямого кругового цилиндра,"}}},
    {10, 30, BlackText, {{RunFont::Body, 0, "расположенного симметрично главной точке  "},
                         WithinBlanks(RunFont::Italic, "P"),
                         {RunFont::Body, 1, ".  Основание цилиндра лежит в предметной плоскости."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Height12From(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(10, 0, 0, 0),
                               .setsTextFontHeight = true,
                               .setLines = Page3Runs};
MORLIN_PAGE("16.22", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Прямолинейные участки контура падающей тени – следы лучевых плоскостей,"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "касательных к цилиндру, т. е. касательные к основанию, проведённые"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "из  "}, WithinBlanks(RunFont::Italic, "L"),
                         {RunFont::Index, 1, "1", 9}, {RunFont::Body, 1, ".  Образующая  1 – 1"},
                         {RunFont::Index, 1, "1", 9},
                         WithinBlanks(RunFont::Body, "  – видимый контур собственной тени.")}},
    {15, 70, BlackText, {{RunFont::Body, 0, "Контур падающей тени замыкает дуга  1* – 3* – 2*,  построенная по точкам."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Height12From(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(10, 0, 0, 0),
                               .setsTextFontHeight = true,
                               .runStyle = Indices12,
                               .setLines = Page4Runs};
MORLIN_PAGE("16.22", Page4);

}  // namespace

void Text16_22Page1() {
    if (!PrintPage(Page1)) return;
    // The divider between the halves of the strip: left of the second
    // scene's page by a band's own amount.
    constexpr Banded nudge = Bands12(InPixels(-10), InPixels(0), TimesScaleX(-5), TimesScaleX(-5));
    RuleBesideShiftedPage(ThinPen(DarkBlue), Page1, 400, RuleFrom::PagePlace, nudge, 90);
}
void Text16_22Page2() { PrintPage(Page2); }
void Text16_22Page3() { PrintPage(Page3); }
void Text16_22Page4() { PrintPage(Page4); }
