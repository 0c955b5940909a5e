// The text pages of illustration 16.3, the method of reverse rays: the
// problem, the rays drawn back from 1* and 2*, and the lit side of the
// patch found by competing points.
#include "chapters/ch16/ch16_1.h"

namespace {

// Sets out the explanation of one figure as constant data and hands it to the shared page printer.
// For each page an array of positioned lines, split into font runs, goes into a PageDescription,
// which is then entered under the figure number by MORLIN_PAGE. The Text16_3 functions give that
// same description to PrintPage, so one edit to the data reaches both uses. Names such as Page1
// are local to the file; its siblings use them for their own pages.
constexpr COLORREF K = BlackText;

// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, K, {{RunFont::Body, 0, "Даны  плоский  отсек  "}, WithinBlanks(RunFont::Italic, "ABC"),
                 {RunFont::Body, 1, ",  отрезок  "}, WithinBlanks(RunFont::Italic, "DE"),
                 WithinBlanks(RunFont::Body, "  и их тени на плоскостях проекций.")}},
    {15, 30, K, {{RunFont::Body, 0, "Построить тень отрезка на отсеке."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .shift = Shift12(10, 0, 0, 0),
                               .setsTextFontHeight = true,
                               .rule = {0, 55, ThinPen(DarkBlue)},
                               .runStyle = ShadowRunFonts,
                               .setLines = Page1Runs};
// The 10 moves the lines to the right only up to the scale 1.2; in the other bands they stay at 30
// and 15. The rule at 55 clears the second line, which starts at 30 and with a 19 pixel body ends
// near 49, and stays above the start of Page2 at 70. Designated initialisers must follow the order
// of the members, so .rule cannot be moved behind .runStyle.
MORLIN_PAGE("16.3", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {490, 70, K, {{RunFont::Body, 0, "В точке  1*  тень отрезка пересе-"}}},
    {475, 90, K, {{RunFont::Body, 0, "кает тень стороны  "}, WithinBlanks(RunFont::Italic, "AC"),
                  {RunFont::Body, 1, ",  а её про-"}}},
    {475, 110, K, {{RunFont::Body, 0, "должение — тень стороны  "}, WithinBlanks(RunFont::Italic, "BC")}},
    {475, 130, K, {{RunFont::Body, 0, "в точке  2*.  Лучи, проведённые"}}},
    {475, 150, K, {{RunFont::Body, 0, "через эти точки в обратном на-"}}},
    {475, 170, K, {{RunFont::Body, 0, "правлении, дают их прообразы"}}},
    {475, 190, K, {{RunFont::Body, 0, "1',  2'  и  1''.  Прямая  1'2'  даёт"}}},
    {475, 210, K, {{RunFont::Body, 0, "точку  "}, WithinBlanks(RunFont::Italic, "(D*)"),
                   {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, "  на луче  "),
                   WithinBlanks(RunFont::Italic, "D'D*"), {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, "."}}},
    {490, 230, K, {{RunFont::Body, 0, "Такое построение называют"}}},
    {475, 250, K, {{RunFont::Body, 0, "способом  обратных  лучей."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page2Runs};
// An index run carries a fourth number, here 10, its drop below the line. The text after it needs
// a run of its own, as with the closing full stop, or it would be set small and low too.
MORLIN_PAGE("16.3", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {490, 300, K, {{RunFont::Body, 0, "Определим  освещённость  самого"}}},
    {475, 320, K, {{RunFont::Body, 0, "отсека. Возьмём конкурирующие"}}},
    {475, 340, K, {{RunFont::Body, 0, "точки  "}, WithinBlanks(RunFont::Italic, "L"),
                   WithinBlanks(RunFont::Body, "  (на луче) и  "), WithinBlanks(RunFont::Italic, "N"),
                   WithinBlanks(RunFont::Body, "  (на стороне  "), WithinBlanks(RunFont::Italic, "AB"),
                   {RunFont::Body, 1, ")."}}},
    {475, 360, K, {{RunFont::Body, 0, "Спереди ближе к нам точка  "}, WithinBlanks(RunFont::Italic, "L"),
                   {RunFont::Body, 1, ":"}}},
    {475, 380, K, {{RunFont::Body, 0, "свет падает на сторону отсека,"}}},
    {475, 400, K, {{RunFont::Body, 0, "обращённую к наблюдателю, и на"}}},
    {475, 420, K, {{RunFont::Body, 0, "виде спереди отсек освещён."}}},
    {490, 440, K, {{RunFont::Body, 0, "Конкурирующие точки  "}, WithinBlanks(RunFont::Italic, "P"),
                   WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "T"),
                   WithinBlanks(RunFont::Body, "  для")}},
    {475, 460, K, {{RunFont::Body, 0, "взгляда сверху показывают, что"}}},
    {475, 480, K, {{RunFont::Body, 0, "свет падает на дальнюю сторону:"}}},
    {475, 500, K, {{RunFont::Body, 0, "сверху видна теневая сторона."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .shift = Shift12(0, 0, -5, 0),
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page3Runs};
// Page3 continues the column of Page2 at the same 490 and 475. It starts at 300, 50 below the last
// line of Page2 at 250, so the two do not overlap. The -5 acts only in the band that begins above
// 1.5; the last band returns to 0.
MORLIN_PAGE("16.3", Page3);

}  // namespace

// The result of PrintPage can be dropped here, as nothing is drawn after the text.
void Text16_3Page1() { PrintPage(Page1); }
void Text16_3Page2() { PrintPage(Page2); }
void Text16_3Page3() { PrintPage(Page3); }
