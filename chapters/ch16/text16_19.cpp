// The text pages of illustration 16.19: the shadows of three segments on
// the object plane, the shadow of a parallelogram, and the shadows of the
// segments on it.  Names are italic at the body's height and follow the
// measured words before them; the index "1" follows its letter.
#include "chapters/ch16/ch16_18.h"

namespace {

// Running text 19 pixels high up to the scale 1.2, then trunc(19 TextScaleY)
// and trunc(18 TextScaleY) above 1.65; indices upright 12, nine units below
// their line.
constexpr RunStyle Runs = {.sign = 19, .index = 12, .small = 12, .ring = 3, .rulePen = ThinPen(DarkBlue)};
// The last page stands 2 units further left between 1.5 and 1.65.
constexpr Banded FigureShift = Bands12(InPixels(0), InPixels(0), TimesScaleX(-2), InPixels(0)).Truncated();

// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построим тени отрезков  "},
                         WithinBlanks(RunFont::Italic, "AB, AC, AN"),
                         WithinBlanks(RunFont::Body, "  на предметной плоскости: отрезок  "),
                         WithinBlanks(RunFont::Italic, "AB"), WithinBlanks(RunFont::Body, "  вертикален,  "),
                         WithinBlanks(RunFont::Italic, "AN")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "горизонтален,  "}, WithinBlanks(RunFont::Italic, "AC"),
                         WithinBlanks(RunFont::Body, "  наклонён к предметной плоскости; солнце находится позади зрителя.")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "Тени вертикальных отрезков на предметной плоскости направлены к вторичной"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "проекции источника. Тень  "}, WithinBlanks(RunFont::Italic, "AN"),
                         WithinBlanks(RunFont::Body, "  параллельна отрезку и поэтому идёт в его точку схода  "),
                         WithinBlanks(RunFont::Italic, "F.")}},
    {15, 90, BlackText, {{RunFont::Italic, 0, "F – A*"}, WithinBlanks(RunFont::Body, "  даёт точку  "),
                         WithinBlanks(RunFont::Italic, "N*.")}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page1Runs};
// Five rows, 10 to 90, with the paragraph opening at x 30 and the others at 15. The last row
// begins with an italic run, which therefore carries the gap of 0 that a row's first run has; the
// words after it are placed from its measured end. The page sets no shift, unlike Page3.
MORLIN_PAGE("16.19", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построим тень плоской фигуры  "},
                         WithinBlanks(RunFont::Italic, "GHKT"),
                         WithinBlanks(RunFont::Body, "  на предметной плоскости. Её стороны  "),
                         WithinBlanks(RunFont::Italic, "GT, HK")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "параллельны  "}, WithinBlanks(RunFont::Italic, "AN"),
                         {RunFont::Body, 1, ";  точка схода параллельных прямых  "},
                         WithinBlanks(RunFont::Italic, "G – H, T – K"), WithinBlanks(RunFont::Body, "  задана  "),
                         WithinBlanks(RunFont::Italic, "–  (E, E"), {RunFont::Index, 1, "1", 9},
                         {RunFont::Italic, 1, ")."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page2Runs};
// Two rows only, 10 and 30. The vanishing point in brackets is put together from three runs: the
// italic part up to the second "E", the index with a gap of 1 and a drop of 9, so at 39, and an
// italic ")." back on the line. Splitting it across rows would part the index from its letter.
MORLIN_PAGE("16.19", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Найдём тень точки  "}, WithinBlanks(RunFont::Italic, "A"),
                         WithinBlanks(RunFont::Body, "  на плоскости  "), WithinBlanks(RunFont::Italic, "GHKT"),
                         {RunFont::Body, 1, ".  Лучевая плоскость, проходящая через  "},
                         WithinBlanks(RunFont::Italic, "AB"), {RunFont::Body, 1, ","}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "вертикальна, и её след на предметной плоскости совпадает со вторичной проекцией луча."}}},
    {16, 50, BlackText, {{RunFont::Body, 0, "Точки 1 и 2, в которых лучевая плоскость пересекает стороны фигуры, дают линию"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "пересечения плоскостей, а с лучом — точку  "},
                         WithinBlanks(RunFont::Italic, "A*"), {RunFont::Body, 1, ".  Тень отрезка  "},
                         WithinBlanks(RunFont::Italic, "AB"), WithinBlanks(RunFont::Body, "  на фигуре — отрезок")}},
    {15, 90, BlackText, {{RunFont::Body, 0, "1 –"}, {RunFont::Italic, 5, "A*"},
                         {RunFont::Body, 1, ".  Обратный луч из точки 3* даёт точку 3 и тень отрезка  "},
                         WithinBlanks(RunFont::Italic, "AC"), {RunFont::Body, 1, ";"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "тень отрезка  "}, WithinBlanks(RunFont::Italic, "AN"),
                          WithinBlanks(RunFont::Body, "  идёт в его точку схода, так как  "),
                          WithinBlanks(RunFont::Italic, "GHKT || AN.")}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = FigureShift,
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page3Runs};
// The only page of this illustration with a shift. Between the scales 1.5 and 1.65 FigureShift
// moves it left by twice the scale with the fraction dropped: at 1.6, -3.2 becomes -3 pixels; in
// the other bands it is 0. In the row at 90 the italic "A*" has a gap of 5 instead of 1, which
// stands in for the blank missing after the dash in "1 –".
MORLIN_PAGE("16.19", Page3);

}  // namespace

// Begins at y 10, as do the other two pages, so the three texts take turns in the same place and a
// caller has to clear one before printing the next.
void Text16_19Page1() { PrintPage(Page1); }
// Covers just the first two of the rows used by Page1. Printed over it without clearing, it would
// leave the rows from 50 to 90 standing underneath.
void Text16_19Page2() { PrintPage(Page2); }
// The longest of the three, with six rows down to y 110, one more than Page1. Room kept for the
// text of this illustration has to be measured by this page. The point numbers 1, 2 and 3 are part
// of the body strings, while lettered names have italic runs of their own, so renumbering a point
// means editing the sentences themselves.
void Text16_19Page3() { PrintPage(Page3); }
