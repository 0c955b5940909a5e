// The five text pages of illustration 13.2, affine figures.
// A page prints its body's lines first, then its other fonts' pieces; a
// piece that the scale's bands move by a shift of its own is a block of its
// own.
#include "chapters/ch13/ch13.h"

namespace {

// clang-format off
const TextLine Page1Lines[] = {
    {68, 10, "Если даны ось родства и две родствен-"},
    {43, 30, "ные точки, то для любой фигуры плоскости"},
    {43, 50, "можно построить родственную ей фигуру"},
    {43, 70, "(по её точкам, как показано ранее)."},
    {68, 90, "Фигура, родственная многоугольнику,"},
    {43, 110, "есть многоугольник с тем же числом вершин."},
};
// clang-format on
const PageDescription Page1 = {.height = Body13B, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.2", Page1);

const TextLine Page2Lines1[] = {
    {485, 10, "Построим фигуру,  родственную па-"},
};
constexpr SetFont Page2Italic = {FixedHeight(22), Times, Italic};
const TextLine Page2Lines3[] = {
    {458, 50, "чертеже."},
    {485, 70, "Последовательность действий:"},
};
// The parallelogram's name a word space after the word before it, the
// comma after its ink; the steps, each name and sign a word space after
// the ink before it (the crossing ∩, in the Symbol face "З", three units
// above the line), the formula of
// action 3) at the x of the text after the numbers.
constexpr SetFont Page2Sign = {FixedHeight(24), Symbol, Regular};
// clang-format off
const SetLine Page2Named[] = {
    {458, 30, BlackText, {{RunFont::Body, 0, "раллелограмму"}, {Page2Italic, 5, "ABCD"},
                          {RunFont::Body, 1, ",  данному  на"}}},
    {458, 95, BlackText, {{RunFont::Body, 0, "1)  1 ="}, {Page2Italic, 5, "AD"}, {Page2Sign, 5, "З", -3},
                          {Page2Italic, 5, "m  =>  A'D'  =>  D'"}}},
    {458, 115, BlackText, {{RunFont::Body, 0, "2)  2 ="}, {Page2Italic, 5, "DC"}, {Page2Sign, 5, "З", -3},
                           {Page2Italic, 5, "m  =>  D'C'  =>  C'"}}},
    {458, 135, BlackText, {{RunFont::Body, 0, "3)"},
                           OwnX(485, Page2Italic, 5, "B'C' || A'D',  A'B' || D'C'  =>  B'")}},
};
// clang-format on
const PageBlock Page2Runs[] = {
    {Body13B, BlackText, Page2Lines3},
};
const PageDescription Page2 = {.height = Body13B,
                               .colour = BlackText,
                               .lines = Page2Lines1,
                               .blocks = Page2Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page2Named};
MORLIN_PAGE("13.2", Page2);

const TextLine Page3Lines[] = {
    {481, 160, "Мы использовали сохранение парал-"},
    {456, 180, "лельности при родстве."},
};
const PageDescription Page3 = {.height = Body13B, .colour = BlackText, .lines = Page3Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.2", Page3);

// clang-format off
const TextLine Page4Lines[] = {
    {552, 10, "Если даны ось родства и две"},
    {525, 30, "родственные точки, то любой"},
    {525, 50, "фигуре плоскости отвечает"},
    {525, 70, "родственная ей фигура."},
    {525, 90, "Фигурой, родственной окруж-"},
    {525, 110, "ности, является эллипс."},
};
// clang-format on
const PageDescription Page4 = {.height = Body13B, .colour = BlackText, .lines = Page4Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.2", Page4);

const TextLine Page5Lines[] = {
    {552, 140, "Построим эллипс, родствен-"},
    {525, 160, "ный  данной  окружности:"},
    {525, 183, "1)  делим  окружность  на  12"},
    {547, 203, "равных  частей;"},
    {547, 266, "родственна  прямая"},
    {525, 329, "3)  строим прямые, параллель-"},
    {547, 369, "окружности;  по  параллель-"},
    {547, 389, "ности  находим  родственные"},
    {547, 409, "им прямые, а по направлению"},
    {547, 429, "родства — точки 3', 4', ... эл-"},
    {547, 449, "липса,  родственного  окруж-"},
    {547, 469, "ности.  Эллипс  проводим"},
    {547, 489, "через  найденные  точки."},
};
// The lines that name a point or a line: the italic name a word space
// after the words before it, the words after it close after its ink.
constexpr SetFont Page5Italic = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine Page5Named[] = {
    {525, 226, BlackText, {{RunFont::Body, 0, "2)  проводим прямую"},
                           {Page5Italic, 5, "n"},
                           {RunFont::Body, 5, "через"}}},
    {547, 246, BlackText, {{RunFont::Body, 0, "точки  2,  8  и  центр"},
                           {Page5Italic, 5, "O"},
                           {RunFont::Body, 1, ";  ей"}}},
    {547, 286, BlackText, {{RunFont::Body, 0, "(назовём её"},
                           {Page5Italic, 5, "n'"},
                           {RunFont::Body, 1, ")  через"}}},
    {547, 306, BlackText, {{RunFont::Body, 0, "точку"},
                           {Page5Italic, 5, "O'"},
                           {RunFont::Body, 1, ";  строим  2',  8';"}}},
    {547, 349, BlackText, {{RunFont::Body, 0, "ные"},
                           {Page5Italic, 5, "n"},
                           {RunFont::Body, 1, ",  через все точки"}}},
};
// clang-format on
const PageDescription Page5 = {.height = Body13B,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page5Named};
MORLIN_PAGE("13.2", Page5);

}  // namespace

void Text13_2Page1() { PrintPage(Page1); }

void Text13_2Page2() { PrintPage(Page2); }

void Text13_2Page3() { PrintPage(Page3); }

void Text13_2Page4() { PrintPage(Page4); }

void Text13_2Page5() { PrintPage(Page5); }
