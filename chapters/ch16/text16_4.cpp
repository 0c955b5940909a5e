// The text pages of illustration 16.4, shadows in axonometry: the problem,
// the shadows on П1, and the shadow on the triangle by reverse rays.
#include "chapters/ch16/ch16_1.h"

namespace {

// Prints the problem in a left column and its solution in a right one, with a separator between
// them. The line arrays feed the page descriptions, and these serve both MORLIN_PAGE and the
// printing functions at the end. The first page also draws the separator, which takes its
// displacement from the same Page1Shift as the text. The second and third pages need no such step.
constexpr COLORREF K = BlackText;

// Named because it is used twice, by the description of Page1 and by the separator in
// Text16_4Page1. A shift changed in one place only would let the line and the text drift apart. It
// moves them 5 units to the left in the band that begins above the scale 1.5 and nowhere else.
const Banded Page1Shift = Shift12(0, 0, -5, 0);
// clang-format off
const SetLine Page1Runs[] = {
    {130, 10, K, {{RunFont::Body, 0, "Треугольный отсек  "}, WithinBlanks(RunFont::Italic, "ABC"),
                  WithinBlanks(RunFont::Body, "  и отрезок  "), WithinBlanks(RunFont::Italic, "DE")}},
    {115, 30, K, {{RunFont::Body, 0, "и направление лучей света заданы"}}},
    {115, 50, K, {{RunFont::Body, 0, "аксонометрическими и вторичными"}}},
    {115, 70, K, {{RunFont::Body, 0, "проекциями.  Построить  тени."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .shift = Page1Shift,
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page1Runs};
// The last line starts at 70, so with a 19 pixel body the text ends near 89, within the 100 units
// given to the separator.
MORLIN_PAGE("16.4", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {440, 10, K, {{RunFont::Body, 0, "Так как  сторона  "}, WithinBlanks(RunFont::Italic, "AB"),
                  WithinBlanks(RunFont::Body, "  лежит в  П"), {RunFont::Index, 1, "1", 10},
                  {RunFont::Body, 1, ",  для"}}},
    {428, 30, K, {{RunFont::Body, 0, "построения тени треугольника доста-"}}},
    {428, 50, K, {{RunFont::Body, 0, "точно найти тень  "}, WithinBlanks(RunFont::Italic, "C*"),
                  WithinBlanks(RunFont::Body, "  точки  "), WithinBlanks(RunFont::Italic, "C"),
                  WithinBlanks(RunFont::Body, "  и со-")}},
    {428, 70, K, {{RunFont::Body, 0, "единить её с точками  "}, WithinBlanks(RunFont::Italic, "A"),
                  WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "B"),
                  {RunFont::Body, 1, ",  сов-"}}},
    {428, 90, K, {{RunFont::Body, 0, "падающими со своими тенями. Точка"}}},
    {428, 110, K, {{RunFont::Italic, 0, "D"}, WithinBlanks(RunFont::Body, "  тоже лежит в  П"),
                   {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ",  поэтому строим"}}},
    {428, 130, K, {{RunFont::Body, 0, "тень  "}, WithinBlanks(RunFont::Italic, "(E*)"),
                   WithinBlanks(RunFont::Body, "  и соединяем её с  "), WithinBlanks(RunFont::Italic, "D"),
                   {RunFont::Body, 1, ".  Тень"}}},
    {428, 150, K, {{RunFont::Body, 0, "мнимая: она лежит в тени отсека."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page2Runs};
// The brackets in (E*) mark the imaginary shadow on П1. Page3 takes up the same sign in D*(E*) and
// writes E* without brackets for the point found on the triangle, so the two spellings must stay
// distinct.
MORLIN_PAGE("16.4", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {440, 10, K, {{RunFont::Body, 0, "Тень отрезка  "}, WithinBlanks(RunFont::Italic, "DE"),
                  WithinBlanks(RunFont::Body, "  на треугольнике по-")}},
    {428, 30, K, {{RunFont::Body, 0, "строим  способом  обратных  лучей:"}}},
    {440, 50, K, {{RunFont::Body, 0, "1) продолжим тень  "}, WithinBlanks(RunFont::Italic, "D*(E*)"),
                  WithinBlanks(RunFont::Body, "  до")}},
    {428, 70, K, {{RunFont::Body, 0, "контура тени  "}, WithinBlanks(RunFont::Italic, "A*C*"),
                  WithinBlanks(RunFont::Body, "  — получим  2*;")}},
    {440, 90, K, {{RunFont::Body, 0, "2) обратный луч через  2*  даёт"}}},
    {428, 110, K, {{RunFont::Body, 0, "прообраз  2  на стороне  "}, WithinBlanks(RunFont::Italic, "AC"),
                   {RunFont::Body, 1, ",  где тень"}}},
    {428, 130, K, {{RunFont::Body, 0, "переходит на плоскость отсека;"}}},
    {440, 150, K, {{RunFont::Body, 0, "3) прямая  1 – 2  отмечает точку  "}, WithinBlanks(RunFont::Italic, "E*"),
                   {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page3Runs};
// Page3 uses the same places as Page2, eight lines from 10 to 150 at 428 and 440. The two would
// print over each other if both were on view.
MORLIN_PAGE("16.4", Page3);

}  // namespace

void Text16_4Page1() {
    // Without this test the separator would be drawn even when PrintPage reports false.
    if (!PrintPage(Page1)) return;
    // At 415 the line stands 13 units to the left of the second column, which begins at 428.
    // Pixels() is evaluated at each call, not stored with the page.
    PageSeparator(415, 0, 100, Page1Shift.Pixels());
}

void Text16_4Page2() { PrintPage(Page2); }
void Text16_4Page3() { PrintPage(Page3); }
