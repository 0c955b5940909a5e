// The five text pages of illustration 13.8, the axis of affinity.  Pages 3
// and 4 are printed again in grey once the explanation has moved on.
// A page prints its body's lines first, then its other fonts' pieces; a
// piece that the scale's bands move by a shift of its own is a block of its
// own.
#include "chapters/ch13/ch13.h"

namespace {

// Pages 3 and 4 printed again: grey (128, 128, 128).
constexpr COLORREF FadedText = 8421504;

// The lines that name points or a line: each italic name a word space after
// the words before it, the words after it a word space (or, for a comma,
// close) after its ink.
// clang-format off
const SetLine Page1Lines[] = {
    {460, 10, BlackText, {{RunFont::Body, 0, "Построим треугольник"},
                          {RunFont::Italic, 5, "A'B'C'"},
                          {RunFont::Body, 1, ",  родственный"}}},
    {440, 30, BlackText, {{RunFont::Body, 0, "правильному треугольнику"},
                          {RunFont::Italic, 5, "ABC"},
                          {RunFont::Body, 5, "при"}}},
    {440, 50, BlackText, {{RunFont::Body, 0, "оси родства"}, {RunFont::Italic, 5, "m."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Body13D,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page1Lines};
MORLIN_PAGE("13.8", Page1);

const TextLine Page2Numbers[] = {
    {475, 75, "1)"},
    {475, 95, "2)"},
};
// The two statements after their numbers, on one column; in the second,
// "1 = BC ∩ m => 1 ∈ B'C'", each term and relation after the ink before it.
// clang-format off
const SetLine Page2Statement[] = {
    {{475, 500}, 75, BlackText, {{RunFont::Italic, 0, "A'B' || AC || m  =>  A'C' || m"}}},
    {{475, 500}, 95, BlackText, {{RunFont::Body, 0, "1"},
                                 {RunFont::Italic, 6, "= BC"},
                                 {RunFont::SymbolBody, 5, "З", -2},
                                 {RunFont::Italic, 4, "m  =>"},
                                 {RunFont::Body, 10, "1"},
                                 {RunFont::SymbolBody, 6, "О", -2},
                                 {RunFont::Italic, 6, "B'C'"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Body13D,
                               .colour = DeepBlueText,
                               .lines = Page2Numbers,
                               .setsTextFontHeight = true,
                               .setLines = Page2Statement};
MORLIN_PAGE("13.8", Page2);

// clang-format off
const SetLine Page3Lines[] = {
    {460, 125, PageColour, {{RunFont::Body, 0, "Сместим точку"},
                            {RunFont::Italic, 5, "A',"},
                            {RunFont::Body, 5, "не изменяя направления"}}},
    {440, 145, PageColour, {{RunFont::Body, 0, "родства. По-прежнему"},
                            {RunFont::Italic, 5, "|A'C'| = |AC|,"},
                            {RunFont::Body, 5, "но"}}},
    {440, 165, PageColour, {{RunFont::Body, 0, "углы в"},
                            {RunFont::Italic, 5, "A'B'C'"},
                            {RunFont::Body, 5, "изменились."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Body13D,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page3Lines};
MORLIN_PAGE("13.8", Page3);
// Page 3 again in grey.
const PageDescription Page3Grey = {.height = Body13D,
                                   .colour = FadedText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .setLines = Page3Lines};
MORLIN_PAGE("13.8", Page3Grey);

const TextLine Page4Lines[] = {
    {480, 195, "Если направление родства перпендикулярно"},
    {460, 235, "равнобедренным треугольником."},
};
// clang-format off
const SetLine Page4Named[] = {
    {460, 215, PageColour, {{RunFont::Body, 0, "к оси"},
                            {RunFont::Italic, 5, "m"},
                            {RunFont::Body, 1, ",  то"},
                            {RunFont::Italic, 5, "A'B'C'"},
                            {RunFont::Body, 5, "будет"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Body13E,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page4Named};
const PageDescription Page4Grey = {.height = Body13E,
                                   .colour = FadedText,
                                   .lines = Page4Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .setLines = Page4Named};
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
