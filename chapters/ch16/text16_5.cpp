// The text pages of illustration 16.5, the shadow of a plane figure: one
// for each of the three circles, each with the caption of its figure.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr RunFont Bd = RunFont::Body, Sg = RunFont::SymbolOn, Ix = RunFont::Index;
constexpr COLORREF K = BlackText;

const RunLine Page1Runs[] = {
    {30, 10, K, {{Bd, "Если  фигура  параллельна  плос-"}}},
    {15, 30, K, {{Bd, "кости, на которую падает тень,"}}},
    {15, 50, K, {{Bd, "то её тень равна ей и так же рас-"}}},
    {15, 70, K, {{Bd, "положена.  На рис.1 круг парал-"}}},
    {15, 90, K, {{Bd, "лелен  "}, {Sg, "P"}, {Ix, "2"}, {Bd, ",  поэтому достаточно"}}},
    {15, 110, K, {{Bd, "найти тень его центра."}}},
    {50, 500, K, {{Bd, "Рис.1"}}},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page1Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.5", Page1);

const RunLine Page2Runs[] = {
    {338, 10, K, {{Bd, "На  рис.2  круг тоже параллелен фронтальной"}}},
    {325, 30, K, {{Bd, "плоскости, но его тень целиком падает на гори-"}}},
    {325, 50, K, {{Bd, "зонтальную плоскость и становится эллипсом."}}},
    {230, 500, K, {{Bd, "Рис.2"}}},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.5", Page2);

const RunLine Page3Runs[] = {
    {338, 77, K, {{Bd, "На  рис.3  тень падает на обе плоскости."}}},
    {325, 97, K, {{Bd, "Её фронтальную часть строим как на рис.1,"}}},
    {325, 117, K, {{Bd, "горизонтальную — как на рис.2."}}},
    {630, 500, K, {{Bd, "Рис.3"}}},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page3Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.5", Page3);

}  // namespace

void Text16_5Page1() {
    if (!PrintPage(Page1)) return;
    PageSeparator(310, 0, 135);
}

void Text16_5Page2() { PrintPage(Page2); }
void Text16_5Page3() { PrintPage(Page3); }
