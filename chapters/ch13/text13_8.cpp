// The five text pages of illustration 13.8, the axis of affinity.  Pages 3
// and 4 are printed again in grey once the explanation has moved on.
// A page prints its body's lines first, then its other fonts' pieces; a
// piece that the ScaleY bands move by a shift of its own is a block of its
// own.
#include "chapters/ch13/ch13.h"

namespace {

// Pages 3 and 4 printed again: grey (128, 128, 128).
constexpr COLORREF FadedText = 8421504;

const TextLine Page1Lines1[] = {{460, 10, "Построим треугольник"}};
const TextLine Page1Lines2[] = {{680, 10, ",  родственный"}};
const TextLine Page1Lines3[] = {{440, 30, "правильному треугольнику"}};
const TextLine Page1Lines4[] = {{700, 30, "при"}};
const TextLine Page1Lines5[] = {{440, 50, "оси родства"}};
const TextLine Page1Italic1[] = {{628, 10, "A' B' C'"}};
const TextLine Page1Italic2[] = {{663, 30, "ABC"}};
const TextLine Page1Italic3[] = {{550, 50, "m ."}};
const PageBlock Page1Runs[] = {
    {Body13D, BlackText, Page1Lines2, 0, 0, WholeShift(0, 0, 5, 2, 3)},
    {Body13D, BlackText, Page1Lines3},
    {Body13D, BlackText, Page1Lines4, 0, 0, WholeShift(0, 0, 8, 3, 7)},
    {Body13D, BlackText, Page1Lines5},
    {Body13D, BlackText, Page1Italic1, 0, 3, WholeShift(0, 0, 3, 2, 3)},
    {Body13D, BlackText, Page1Italic2, 0, 3, WholeShift(0, 0, 8, 3, 9)},
    {Body13D, BlackText, Page1Italic3, 0, 3},
};
const PageDescription Page1 = {.height = Body13D,
                               .colour = BlackText,
                               .lines = Page1Lines1,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.8", Page1);

const TextLine Page2Numbers[] = {
    {475, 75, "1)"},
    {475, 95, "2)"},
};
const TextLine Page2Upright[] = {
    {500, 95, "1"},
    {617, 95, "1"},
};
const TextLine Page2Italic[] = {
    {500, 75, "A' B' | | AC | | m  =>  A' C' | | m"},
    {511, 95, "= BC"},
    {568, 95, "m  =>"},
    {645, 95, "B' C'"},
};
const TextLine Page2Symbol[] = {
    {551, 93, "З"},
    {629, 93, "О"},
};
const PageBlock Page2Runs[] = {
    {Body13D, BlackText, Page2Upright, 0, 0},
    {Body13D, BlackText, Page2Italic, 0, 3},
    {Body13D, BlackText, Page2Symbol, 1, 0},
};
const PageDescription Page2 = {.height = Body13D,
                               .colour = DeepBlueText,
                               .lines = Page2Numbers,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.8", Page2);

const TextLine Page3Lines1[] = {
    {460, 125, "Сместим точку"},
    {597, 125, "не изменяя направления"},
    {440, 145, "родства. По-прежнему"},
};
const TextLine Page3Lines2[] = {{730, 145, "но"}};
const TextLine Page3Lines3[] = {
    {440, 165, "углы в"},
    {611, 165, "изменились."},
};
const TextLine Page3Italic1[] = {{572, 125, "A',"}};
const TextLine Page3Italic2[] = {{609, 145, "| A' С' | = | A C |,"}};
const TextLine Page3Italic3[] = {{553, 165, "A' B' C'"}};
const PageBlock Page3Runs[] = {
    {Body13D, BlackText, Page3Lines2, 0, 0, WholeShift(0, 0, 5, 2, 6)},
    {Body13D, BlackText, Page3Lines3},
    {Body13D, BlackText, Page3Italic1, 0, 3},
    {Body13D, BlackText, Page3Italic2, 0, 3, WholeShift(0, 0, 5, 2, 6)},
    {Body13D, BlackText, Page3Italic3, 0, 3, WholeShift(0, 0, 3, 2, 3)},
};
const PageDescription Page3 = {.height = Body13D,
                               .colour = BlackText,
                               .lines = Page3Lines1,
                               .runs = Page3Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.8", Page3);
// Page 3 again in grey.
const PageBlock Page3GreyRuns[] = {
    {Body13D, FadedText, Page3Lines2, 0, 0, WholeShift(0, 0, 5, 2, 6)},
    {Body13D, FadedText, Page3Lines3},
    {Body13D, FadedText, Page3Italic1, 0, 3},
    {Body13D, FadedText, Page3Italic2, 0, 3, WholeShift(0, 0, 5, 2, 6)},
    {Body13D, FadedText, Page3Italic3, 0, 3, WholeShift(0, 0, 3, 2, 3)},
};
const PageDescription Page3Grey = {.height = Body13D,
                                   .colour = FadedText,
                                   .lines = Page3Lines1,
                                   .runs = Page3GreyRuns,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("13.8", Page3Grey);

const TextLine Page4Lines[] = {
    {480, 195, "Если направление родства перпендикулярно"},
    {460, 215, "к оси"},
    {564, 215, ",  то"},
    {722, 215, "будет"},
    {460, 235, "равнобедренным треугольником."},
};
const TextLine Page4Italic[] = {
    {549, 215, "m"},
    {665, 215, "A' B' С'"},
};
const PageBlock Page4Runs[] = {
    {Body13E, BlackText, Page4Italic, 0, 3},
};
const PageBlock Page4GreyRuns[] = {
    {Body13E, FadedText, Page4Italic, 0, 3},
};
const PageDescription Page4 = {.height = Body13E,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .runs = Page4Runs,
                               .setsTextFontHeight = true};
const PageDescription Page4Grey = {.height = Body13E,
                                   .colour = FadedText,
                                   .lines = Page4Lines,
                                   .runs = Page4GreyRuns,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("13.8", Page4);
MORLIN_PAGE("13.8", Page4Grey);

const TextLine Page5Lines[] = {
    {485, 260, "В любом случае,  если отрезок параллелен"},
    {460, 280, "оси родства, он сохраняет свою длину"},
    {460, 300, "при родственном отображении."},
};
const PageDescription Page5 = {.height = Body13C, .colour = BlackText, .lines = Page5Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.8", Page5);

}  // namespace

void Text13_8Page1() { PrintPage(Page1); }

void Text13_8Page2() { PrintPage(Page2); }

void Text13_8Page3(int shade) { PrintPage(shade ? Page3Grey : Page3); }

void Text13_8Page4(int shade) { PrintPage(shade ? Page4Grey : Page4); }

void Text13_8Page5() { PrintPage(Page5); }
