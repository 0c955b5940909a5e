// The five text pages of illustration 13.8, the axis of affinity.  Pages 3
// and 4 are printed again in grey once the explanation has moved on.
#include "chapters/ch13/ch13.h"

namespace {

constexpr Shift13 None = {0, 0, 0, 0, 0, 0};
constexpr Shift13 Same = {'=', 0, 0, 0, 0, 0};
constexpr Shift13 T(double a, double b, double c, double d) { return {'t', 0, a, b, c, d}; }

constexpr COLORREF Grey = 8421504;
// The item numbers of page 2 (the formulas are black).
constexpr COLORREF NumberBlue = 13107200;

const Piece13 Page1[] = {
    {'B', 460, 10, "Построим треугольник", None},
    {'I', 628, 10, "A' B' C'", T(0, 3, 2, 3)},
    {'B', 680, 10, ",  родственный", T(0, 5, 2, 3)},
    {'B', 440, 30, "правильному треугольнику", None},
    {'I', 663, 30, "ABC", T(0, 8, 3, 9)},
    {'B', 700, 30, "при", T(0, 8, 3, 7)},
    {'B', 440, 50, "оси родства", None},
    {'I', 550, 50, "m .", None},
};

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
                               .colour = NumberBlue,
                               .lines = Page2Numbers,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.8", Page2);

const Piece13 Page3[] = {
    {'B', 460, 125, "Сместим точку", None},
    {'I', 572, 125, "A',", None},
    {'B', 597, 125, "не изменяя направления", None},
    {'B', 440, 145, "родства. По-прежнему", None},
    {'I', 609, 145, "| A' С' | = | A C |,", T(0, 5, 2, 6)},
    {'B', 730, 145, "но", Same},
    {'B', 440, 165, "углы в", None},
    {'I', 553, 165, "A' B' C'", T(0, 3, 2, 3)},
    {'B', 611, 165, "изменились.", None},
};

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
    {Body13E, Grey, Page4Italic, 0, 3},
};
const PageDescription Page4 = {.height = Body13E,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .runs = Page4Runs,
                               .setsTextFontHeight = true};
const PageDescription Page4Grey = {.height = Body13E,
                                   .colour = Grey,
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
const PageDescription Page5 = {.height = Body13C,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.8", Page5);

}  // namespace

void Text13_8Page1() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 0);
    PrintPage13(Body13::D, Page1);
}

void Text13_8Page2() { PrintPage(Page2); }

void Text13_8Page3(int shade) {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, shade ? Grey : 0);
    PrintPage13(Body13::D, Page3);
    SetTextColor(ScreenDC, 0);
}

void Text13_8Page4(int shade) { PrintPage(shade ? Page4Grey : Page4); }

void Text13_8Page5() { PrintPage(Page5); }
