// The text pages of illustration 16.5, the shadow of a plane figure: one
// for each of the three circles, each with the caption of its figure.
#include "chapters/ch16/ch16_1.h"

namespace {

// Prints three short texts, each with a caption at the height 500 under its own figure. Text and
// caption share one line array, so a caption appears only together with its page. The first page
// also draws a separator between its column and the one shared by the other two. No page here sets
// a shift, so the separator is called without one.
constexpr COLORREF K = BlackText;

// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, K, {{RunFont::Body, 0, "Если  фигура  параллельна  плос-"}}},
    {15, 30, K, {{RunFont::Body, 0, "кости, на которую падает тень,"}}},
    {15, 50, K, {{RunFont::Body, 0, "то её тень равна ей и так же рас-"}}},
    {15, 70, K, {{RunFont::Body, 0, "положена.  На рис.1 круг парал-"}}},
    {15, 90, K, {{RunFont::Body, 0, "лелен  "}, WithinBlanks(RunFont::Symbol, "P"), {RunFont::Index, 1, "2", 10},
                 {RunFont::Body, 1, ",  поэтому достаточно"}}},
    {15, 110, K, {{RunFont::Body, 0, "найти тень его центра."}}},
    {50, 500, K, {{RunFont::Body, 0, "Рис.1"}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page1Runs};
// In the Symbol font a Latin P shows as a capital pi; set in the body font it would stay a plain
// P.
MORLIN_PAGE("16.5", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {338, 10, K, {{RunFont::Body, 0, "На  рис.2  круг тоже параллелен фронтальной"}}},
    {325, 30, K, {{RunFont::Body, 0, "плоскости, но его тень целиком падает на гори-"}}},
    {325, 50, K, {{RunFont::Body, 0, "зонтальную плоскость и становится эллипсом."}}},
    {230, 500, K, {{RunFont::Body, 0, "Рис.2"}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page2Runs};
MORLIN_PAGE("16.5", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {338, 77, K, {{RunFont::Body, 0, "На  рис.3  тень падает на обе плоскости."}}},
    {325, 97, K, {{RunFont::Body, 0, "Её фронтальную часть строим как на рис.1,"}}},
    {325, 117, K, {{RunFont::Body, 0, "горизонтальную — как на рис.2."}}},
    {630, 500, K, {{RunFont::Body, 0, "Рис.3"}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page3Runs};
// Page3 stands under Page2 in the same column: the last text line of Page2 starts at 50 and ends
// near 69 with a 19 pixel body, and Page3 begins at 77.
MORLIN_PAGE("16.5", Page3);

}  // namespace

void Text16_5Page1() {
    if (!PrintPage(Page1)) return;
    // The line at 310 leaves 15 units to the right column at 325. Its extent of 135 covers the
    // left text, whose last line above the caption starts at 110 and ends near 129.
    PageSeparator(310, 0, 135);
}

void Text16_5Page2() { PrintPage(Page2); }
void Text16_5Page3() { PrintPage(Page3); }
