// The text pages of illustration 16.23: the task, the light source and the
// shadows by vertical ray planes.  The letters and indices set into the
// lines follow the measured words before them.
#include "chapters/ch16/ch16_21.h"

namespace {


// Indices of Times 12 nine units below their line.
constexpr RunStyle Indices12 = [] {
    // Only the index height is set here; every other member keeps the default that RunStyle gives
    // it, unlike the style of 16.20, which also names a body sign height of 19. Because the result
    // is constexpr, those defaults must exist: a member left without a value would stop this from
    // compiling.
    RunStyle f;
    f.index = 12;
    // The lambda is called on the spot, so Indices12 is the finished style and not a function. The
    // drop of 9 units is not part of it; each index run gives that itself.
    return f;
}();

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY; the lines 10 pixels right on the smallest windows.
constexpr Banded Shift = Shift12(10, 0, 0, 0);

// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построим тень вертикального прямоугольного параллелепипеда на наклонной плоскости."}}},
    {10, 30, BlackText, {{RunFont::Body, 0, "Точки схода  "}, WithinBlanks(RunFont::Italic, "E"),
                         {RunFont::Index, 1, "1", 9}, {RunFont::Italic, 1, ",  F"}, {RunFont::Index, 1, "1", 9},
                         WithinBlanks(RunFont::Body, "  известны.")}},
    {30, 50, BlackText, {{RunFont::Body, 0, "Сначала по вторичной проекции построим фрагмент наклонной плоскости"}}},
    {10, 70, BlackText, {{RunFont::Body, 0, "(квадрат, см. 15.27), затем основание параллелепипеда и сам параллелепипед."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Indices12,
                               .setLines = Page1Runs};
// Shift is used by all three pages, so their left edges move together when it changes. Two
// paragraphs start at x 30, at y 10 and 50, and their second lines return to 10. The reference to
// 15.27 is typed into the text and does not follow a renumbering.
MORLIN_PAGE("16.23", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Несобственный источник света  ("}, {RunFont::Italic, 1, "L, L"},
                         {RunFont::Index, 1, "1", 9},
                         {RunFont::Body, 1, ")  расположен за зрителем;  будем считать, что точки"}}},
    {11, 30, BlackText, {{RunFont::Italic, 0, "L"}, WithinBlanks(RunFont::Body, "  и  "),
                         WithinBlanks(RunFont::Italic, "E"), {RunFont::Index, 1, "1", 9},
                         WithinBlanks(RunFont::Body, "  доступны.")}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Indices12,
                               .setLines = Page2Runs};
// "L, L" with the index after it reads as L and L₁, since the lowered 1 belongs only to the letter
// just before it. The second line opens with an italic letter, so that run has gap 0 like any
// first run, and it stands at x 11, one unit to the right of the continuation lines on pages 1 and
// 3.
MORLIN_PAGE("16.23", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Тень отрезка  "}, WithinBlanks(RunFont::Italic, "AB"),
                         {RunFont::Index, 1, "1", 9},
                         WithinBlanks(RunFont::Body, "  на предметной плоскости направлена в точку  "),
                         WithinBlanks(RunFont::Italic, "L"), {RunFont::Index, 1, "1", 9},
                         WithinBlanks(RunFont::Body, "  (см. 16.19, 16.20).")}},
    {10, 30, BlackText, {{RunFont::Body, 0, "Отметим её пересечение с  "}, WithinBlanks(RunFont::Italic, "2 – F"),
                         {RunFont::Index, 1, "1 ", 9}, WithinBlanks(RunFont::Body, "–  точку  7"),
                         {RunFont::Index, 1, "1", 9}, {RunFont::Body, 1, ",  задающую направление  "},
                         WithinBlanks(RunFont::Italic, "B –"), {RunFont::Body, 5, "7  тени  отрезка  "},
                         WithinBlanks(RunFont::Italic, "AB"), WithinBlanks(RunFont::Body, "  на")}},
    {10, 50, BlackText, {{RunFont::Body, 0, "наклонной плоскости.  Луч  "}, WithinBlanks(RunFont::Italic, "A – L"),
                         WithinBlanks(RunFont::Body, "  даёт на ней тень отрезка  "),
                         WithinBlanks(RunFont::Italic, "BA*.")}},
    {30, 70, BlackText, {{RunFont::Body, 0, "Так же с помощью лучевой плоскости, проходящей через  "},
                         WithinBlanks(RunFont::Italic, "CN"), {RunFont::Body, 1, ",  найдём тень  "},
                         WithinBlanks(RunFont::Italic, "NC*."), WithinBlanks(RunFont::Body, "  Отрезок")}},
    {10, 90, BlackText, {{RunFont::Italic, 0, "A*C*"},
                         WithinBlanks(RunFont::Body, "  – тень горизонтального отрезка  "),
                         WithinBlanks(RunFont::Italic, "AC."), WithinBlanks(RunFont::Body, "  Чтобы найти тень  "),
                         WithinBlanks(RunFont::Italic, "CG"), {RunFont::Body, 1, ",  учтём, что"}}},
    {10, 110, BlackText, {{RunFont::Body, 0, "он параллелен наклонной плоскости (см. 16.19), и тень его ему параллельна."}}},
    {30, 130, BlackText, {{RunFont::Body, 0, "Остальное ясно из построения."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Indices12,
                               .setLines = Page3Runs};
// In the line at y 30, 7₁ and 7 are two different points: 7₁ lies on the ground plane, where the
// shadow meets 2 – F₁, and 7 gives the direction B – 7 on the inclined plane. Dropping the index
// would merge them. The dash after B ends its run without blanks, so the 7 follows with gap 5.
// Paragraphs start at y 10, 70 and 130. The sentence begun by the last word at 70 runs on at 90,
// so those two lines must be edited together.
MORLIN_PAGE("16.23", Page3);

}  // namespace

// All three pages begin at y 10 and so take turns in the same strip, unlike the stacked column of
// 16.2. They reach down to lines at 70, 30 and 130, page 3 being the deepest.
void Text16_23Page1() { PrintPage(Page1); }
void Text16_23Page2() { PrintPage(Page2); }
void Text16_23Page3() { PrintPage(Page3); }
