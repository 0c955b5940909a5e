// The text pages of illustration 16.18: the sun in front of and behind the
// viewer, the shadow of a point, rays parallel to the picture plane, and a
// lamp in front of and behind the viewer.  Point names are italic at the
// body's height and follow the measured words before them; the index "1"
// of a secondary projection follows its letter.
#include "chapters/ch16/ch16_18.h"

namespace {

// Running text 19 pixels high up to scale 1.2, then trunc(19 TextScaleY)
// (20 on the page of the point's shadow between 1.5 and 1.65) and
// trunc(18 TextScaleY) above 1.65; indices upright 12, nine units below
// their line; the angle in the Symbol face on the line.
constexpr RunStyle Runs = {.sign = 19, .index = 12, .small = 12, .ring = 3, .rulePen = ThinPen(DarkBlue)};
// The lines stand 10 pixels right up to scale 1.2; the page of the
// inequality also 15 pixels times the scale between 1.5 and 1.65.
constexpr Banded Shift = Bands12(InPixels(10), InPixels(0), InPixels(0), InPixels(0)).Truncated();
// The four values belong to the scale bands up to 1.2, to 1.5, to 1.65 and above. The third grows
// with the scale and then loses its fraction: at 1.6 it is 15 × 1.6 = 24 pixels, at 1.55 it is
// 23.25 and so 23.
constexpr Banded InequalityShift = Bands12(InPixels(10), InPixels(0), TimesScaleX(15), InPixels(0)).Truncated();

// clang-format off
const SetLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, 0, "Солнце может находиться перед зрителем (центром проекций), за ним или сбоку."}}},
    {35, 30, BlackText, {{RunFont::Body, 0, "Если солнце (точка  "}, WithinBlanks(RunFont::Italic, "L"),
                         {RunFont::Body, 1, ")  находится перед зрителем, его перспектива лежит выше"}}},
    {16, 50, BlackText, {{RunFont::Body, 0, "горизонта и служит точкой схода солнечных лучей, а вторичная проекция лежит"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "на горизонте; луч через любую собственную точку пространства — восходящий."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page1Runs};
// Rows 10 to 70. Both Page2 and Page3 begin at 90, directly below, so either of them can follow
// this text, and a fifth row here would collide with both.
MORLIN_PAGE("16.18", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {35, 90, BlackText, {{RunFont::Body, 0, "Чтобы найти тень точки  "}, WithinBlanks(RunFont::Italic, "A"),
                         WithinBlanks(RunFont::Body, "  на предметной плоскости, проведём через  "),
                         WithinBlanks(RunFont::Italic, "A"), WithinBlanks(RunFont::Body, "  луч света  "),
                         WithinBlanks(RunFont::Italic, "LA")}},
    {15, 110, BlackText, {{RunFont::Body, 0, "до пересечения с его вторичной проекцией  "},
                          WithinBlanks(RunFont::Italic, "L"), {RunFont::Index, 1, "1", 9},
                          {RunFont::Italic, 1, "A"}, {RunFont::Index, 1, "1", 9},
                          WithinBlanks(RunFont::Body, "  в точке  "), WithinBlanks(RunFont::Italic, "A*.")}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowWidePageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page2Runs};
// The one page here with the height ShadowWidePageBody. Its rows 90 and 110 are also the base from
// which Text16_18Page2 works out the lowered ones, so changing them moves both forms of the page.
MORLIN_PAGE("16.18", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {35, 90, BlackText, {{RunFont::Body, 0, "Если солнце позади зрителя, лучи нисходящие; их точка схода ниже горизонта,"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "а её вторичная проекция — на горизонте. Точку схода лучей обозначают  "},
                          WithinBlanks(RunFont::Italic, "L.")}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page3Runs};
// Takes the same rows as Page2, 90 and 110. For both texts to stand on the screen together, Page2
// has to be printed lower.
MORLIN_PAGE("16.18", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {35, 170, BlackText, {{RunFont::Body, 0, "Следует избегать случая, когда в перспективе  "},
                          WithinBlanks(RunFont::Italic, "LL"), {RunFont::Index, 1, "1", 9},
                          WithinBlanks(RunFont::Italic, "  <  AA"), {RunFont::Index, 1, "1", 9},
                          {RunFont::Body, 1, ",  и солнца в зените."}}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = InequalityShift,
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page4Runs};
// A single row at y 170, with InequalityShift in place of Shift. Both indices of the inequality
// drop by 9 to 179, and the body run after the second one returns to the line.
MORLIN_PAGE("16.18", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {35, 190, BlackText, {{RunFont::Body, 0, "Часто солнечные лучи принимают параллельными картинной плоскости."}}},
    {15, 210, BlackText, {{RunFont::Body, 0, "Тогда вторичные проекции лучей параллельны основанию картины, а сами"}}},
    {15, 230, BlackText, {{RunFont::Body, 0, "лучи параллельны между собой и наклонены к горизонту под углом  "},
                          WithinBlanks(RunFont::Symbol, "a.")}},
};
// clang-format on
const PageDescription Page5 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page5Runs};
// Starts at 190, one row step below Page4, so the two read as one block. The angle is the letter
// "a" in the Symbol face, where it shows as a Greek alpha; in the body face it would be a Latin
// letter.
MORLIN_PAGE("16.18", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, 0, "Лампа освещает точки  "}, WithinBlanks(RunFont::Italic, "A,  B"),
                         WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "C"),
                         {RunFont::Body, 1, ";  её светящаяся точка задана перспективой  "},
                         WithinBlanks(RunFont::Italic, "L")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "и вторичной проекцией  "}, WithinBlanks(RunFont::Italic, "L"),
                         {RunFont::Index, 1, "1", 9}, {RunFont::Italic, 1, "."}}},
    {36, 50, BlackText, {{RunFont::Body, 0, "Перспективы лучей, проходящих через точки, и их вторичные проекции"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "дают тени этих точек: тень  "}, WithinBlanks(RunFont::Italic, "A*"),
                         WithinBlanks(RunFont::Body, "  ближе к картине, чем точка  "),
                         WithinBlanks(RunFont::Italic, "A"), {RunFont::Body, 1, ",  тень точки  "},
                         WithinBlanks(RunFont::Italic, "C"), WithinBlanks(RunFont::Body, "  дальше,")}},
    {15, 90, BlackText, {{RunFont::Body, 0, "чем  "}, WithinBlanks(RunFont::Italic, "C"),
                         {RunFont::Body, 1, ",  а тень точки  "}, WithinBlanks(RunFont::Italic, "B"),
                         WithinBlanks(RunFont::Body, "  удалена от картины так же, как и точка  "),
                         WithinBlanks(RunFont::Italic, "B.")}},
    {15, 110, BlackText, {{RunFont::Body, 0, "Иначе говоря, луч"}, WithinBlanks(RunFont::Italic, " LA"),
                          WithinBlanks(RunFont::Body, "  лежит на восходящей прямой, луч"),
                          WithinBlanks(RunFont::Italic, " LC"),
                          WithinBlanks(RunFont::Body, "  — на нисходящей, а луч"),
                          WithinBlanks(RunFont::Italic, " LB")}},
    {15, 130, BlackText, {{RunFont::Body, 0, "параллелен картинной плоскости."}}},
};
// clang-format on
const PageDescription Page6 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page6Runs};
// Begins at y 10 again and so replaces Page1 and the texts under it rather than joining them. The
// row at 30 ends in an italic full stop of its own, because the index before it has another face
// and drop.
MORLIN_PAGE("16.18", Page6);

// Beside the lamp behind the viewer, right of the first lamp's scene.
// clang-format off
const SetLine Page7Runs[] = {
    {400, 140, BlackText, {{RunFont::Body, 0, "Если источник света находится"}}},
    {390, 160, BlackText, {{RunFont::Body, 0, "позади зрителя, задают его мнимые"}}},
    {390, 180, BlackText, {{RunFont::Body, 0, "перспективу и вторичную проекцию: луч  "},
                           WithinBlanks(RunFont::Italic, "(L) – A")}},
    {390, 200, BlackText, {{RunFont::Body, 0, "и его проекция  "}, WithinBlanks(RunFont::Italic, "(L"),
                           {RunFont::Index, 1, "1", 9}, {RunFont::Italic, 1, ") – A"}, {RunFont::Index, 1, "1", 9},
                           WithinBlanks(RunFont::Body, "  дают тень точки  "),
                           WithinBlanks(RunFont::Italic, "A.")}},
};
// clang-format on
const PageDescription Page7 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page7Runs};
// No shift is set, so the 10 pixels that Page6 gets at small scales don't apply here. The first
// row, at 140, is only 10 units below the last row of Page6; the pages are kept apart by x, 390
// against 15, so that last row must stay short.
MORLIN_PAGE("16.18", Page7);

}  // namespace

// Text for the top of the screen; the pages that continue it carry their own y values, so the
// order of the calls doesn't change where they stand.
void Text16_18Page1() { PrintPage(Page1); }

// Printed again lowerBy design units lower from the same lines.
void Text16_18Page2(double lowerBy) {
    // An exact comparison is enough, as zero is meant to be passed literally for the normal place.
    // Any other value, negative ones included, takes the copying path; a negative one moves the
    // text up.
    if (lowerBy == 0) {
        PrintPage(Page2);
        return;
    }
    // Taken from the array, so the copy keeps its length when rows are added to Page2Runs; it is 2
    // now.
    constexpr int N = sizeof Page2Runs / sizeof Page2Runs[0];
    // Static storage outlasts the call, so the rows still exist after the return. All calls share
    // this one array, and each call with a nonzero lowerBy overwrites it.
    static SetLine lower[N];
    // The tiny addition guards against rounding where a fraction is dropped later: a computed
    // 39.9999999999 becomes slightly more than 40 and is cut to 40, not 39.
    const double shift = lowerBy + 1e-9;
    for (int i = 0; i < N; ++i) {
        // Starting afresh from the constant row keeps shifts from adding up: two calls with 40
        // both put the first row at 130, not at 130 and then 170.
        lower[i] = Page2Runs[i];
        // Only y changes. Index drops are relative to their row and so follow it: with lowerBy 40
        // the second row goes from 110 to 150 and its indices from 119 to 159. The rows then lie
        // between those of Page3 and Page4.
        lower[i].y += shift;
    }
    // A copy, because Page2 is constant; it keeps the wide height, colour, shift and run style, so
    // the lowered text differs in position alone.
    PageDescription page = Page2;
    // Without this the copy would still point to the rows of Page2Runs and print at the old
    // height. It has to come after the loop has filled the array.
    page.setLines = lower;
    PrintPage(page);
}

// Fixed at the rows 90 and 110; unlike Page2 it takes no offset.
void Text16_18Page3() { PrintPage(Page3); }
// Prints a single row at 170, which leaves the rows 130 and 150 above it free for Page2 lowered by
// 40.
void Text16_18Page4() { PrintPage(Page4); }
// Ends the column at y 230, the lowest row among the pages of this illustration.
void Text16_18Page5() { PrintPage(Page5); }
// Opens the lamp's text at the top; Page7 is worded as its continuation.
void Text16_18Page6() { PrintPage(Page6); }
// Adds four rows beside the drawing, 140 to 200, without touching those of Page6.
void Text16_18Page7() { PrintPage(Page7); }
