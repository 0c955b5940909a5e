// The text pages of illustration 16.5, the shadow of a plane figure: one
// for each of the three circles, each with the caption of its figure.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr COLORREF K = BlackText;

// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, K, {{RunFont::Body, "Если  фигура  параллельна  плос-"}}},
    {15, 30, K, {{RunFont::Body, "кости, на которую падает тень,"}}},
    {15, 50, K, {{RunFont::Body, "то её тень равна ей и так же рас-"}}},
    {15, 70, K, {{RunFont::Body, "положена.  На рис.1 круг парал-"}}},
    {15, 90, K, {{RunFont::Body, "лелен  "}, {RunFont::SymbolOn, "P"}, {RunFont::Index, "2"},
                 {RunFont::Body, ",  поэтому достаточно"}}},
    {15, 110, K, {{RunFont::Body, "найти тень его центра."}}},
    {50, 500, K, {{RunFont::Body, "Рис.1"}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.5", Page1);

const RunLine Page2Runs[] = {
    {338, 10, K, {{RunFont::Body, "На  рис.2  круг тоже параллелен фронтальной"}}},
    {325, 30, K, {{RunFont::Body, "плоскости, но его тень целиком падает на гори-"}}},
    {325, 50, K, {{RunFont::Body, "зонтальную плоскость и становится эллипсом."}}},
    {230, 500, K, {{RunFont::Body, "Рис.2"}}},
};
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.5", Page2);

const RunLine Page3Runs[] = {
    {338, 77, K, {{RunFont::Body, "На  рис.3  тень падает на обе плоскости."}}},
    {325, 97, K, {{RunFont::Body, "Её фронтальную часть строим как на рис.1,"}}},
    {325, 117, K, {{RunFont::Body, "горизонтальную — как на рис.2."}}},
    {630, 500, K, {{RunFont::Body, "Рис.3"}}},
};
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.5", Page3);

}  // namespace

void Text16_5Page1() {
    if (!PrintPage(Page1)) return;
    PageSeparator(310, 0, 135);
}

void Text16_5Page2() { PrintPage(Page2); }
void Text16_5Page3() { PrintPage(Page3); }
