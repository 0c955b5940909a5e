// The text pages of illustration 16.12, across the top of the screen: the
// own shadow of the cone found with a semicircle, the same for the
// cylinder, and the sphere's terminator as an ellipse.
#include "chapters/ch16/ch16_11.h"

#include "kit/drawing.h"

namespace {

// The symbols and the degree signs follow the measured words before them.
// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построим собственную тень конуса вращения с вертикальной осью:"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "1) к фронтальной проекции основания пристроим полуокружность и проведём  1 – 2  || "},
                         WithinBlanks(RunFont::Italic, "l''"), {RunFont::Body, 1, ";"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "2) через точку  2  под углом  45"}, RingAfterInk(RingFill::White, 1, 4),
                         WithinBlanks(RunFont::Body, "  проведём радиусы полуокружности, получим точки  3  и  5;")}},
    {15, 70, BlackText, {{RunFont::Body, 0, "3) перпендикуляры  3 – 4  и  5 – 6  дают границу видимой и невидимой частей тени."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns12BodyNames,
                               .setLines = Page1Runs};
MORLIN_PAGE("16.12", Page1);

const TextLine Page2Lines[] = {
    {30, 95, "Аналогично построение собственной тени на цилиндре."},
    {15, 115, "Его вершина удалена в бесконечность, поэтому точка  2  совпадает с центром полуокружности."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("16.12", Page2);

// Moved right by ten units above the scale 1.5.
constexpr Banded SphereShift = Shift12(0, 0, 10, 10);
// The exponent's height: 13 units times TextScaleY on every client, without
// the fit of page heights.
constexpr Banded ExponentHeight = Everywhere(TimesTextScale(13)).Truncated();

// clang-format off
const SetLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Проведём на проекции шара два наклонных под углом  45"},
                         RingAfterInk(RingFill::White, 1, 4), WithinBlanks(RunFont::Body, "  диаметра. Через точку  1")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "проведём прямые под углом  30"}, RingAfterInk(RingFill::White, 1, 4),
                         WithinBlanks(RunFont::Body, "  к диаметру  1 – 2;  они дадут точки  3  и  4.")}},
    {16, 50, BlackText, {{RunFont::Body, 0, "Горизонтальные и вертикальные прямые через точки  1  и  2  дают точки  5, 6, 7, 8."}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "Эллипс, проходящий через эти точки, есть фронтальная проекция границы тени шара."}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "Большая полуось эллипса перпендикулярна  "},
                         WithinBlanks(RunFont::Italic, "s''"),
                         WithinBlanks(RunFont::Body, "  и равна радиусу шара  "),
                         WithinBlanks(RunFont::Italic, "R,")}},
    {30, 130, BlackText, {{RunFont::Body, 0, "На горизонтальной проекции полуоси эллипса меняются местами."}}},
    // The line of the minor semi-axis carries the root of 3 as the exponent
    // 1/2, raised above the line in a smaller upright font (ExponentHeight).
    {15, 110, BlackText, {{RunFont::Body, 0, "а малая равна  "},
                          {RunFont::Italic, 6, "R"},
                          {RunFont::Body, 1, "/3"},
                          {SetFont(ExponentHeight, Times, Regular), 1, "1/2", -4},
                          {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = SphereShift,
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns12BodyNames,
                               .setLines = Page3Runs};
MORLIN_PAGE("16.12", Page3);

}  // namespace

void Text16_12Page1() { PrintPage(Page1); }
void Text16_12Page2() { PrintPage(Page2); }
void Text16_12Page3() { PrintPage(Page3); }
