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
constexpr RunFonts Runs = {19, 0, 12, 12, 9, 3, ThinPen(DarkBlue)};
// The lines stand 10 pixels right up to scale 1.2; the page of the
// inequality also 15 pixels times the scale between 1.5 and 1.65.
constexpr Banded Shift = Bands12(InPixels(10), InPixels(0), InPixels(0), InPixels(0)).Truncated();
constexpr Banded InequalityShift = Bands12(InPixels(10), InPixels(0), TimesScaleX(15), InPixels(0)).Truncated();

// clang-format off
const RunLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, "Солнце может находиться перед зрителем (центром проекций), за ним или сбоку."}}},
    {35, 30, BlackText, {{RunFont::Body, "Если солнце (точка  "}, {RunFont::Italic, "L"},
                         {RunFont::Body, ")  находится перед зрителем, его перспектива лежит выше"}}},
    {16, 50, BlackText, {{RunFont::Body, "горизонта и служит точкой схода солнечных лучей, а вторичная проекция лежит"}}},
    {15, 70, BlackText, {{RunFont::Body, "на горизонте; луч через любую собственную точку пространства — восходящий."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = Runs,
                               .flowShift = Shift};
MORLIN_PAGE("16.18", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {35, 90, BlackText, {{RunFont::Body, "Чтобы найти тень точки  "}, {RunFont::Italic, "A"},
                         {RunFont::Body, "  на предметной плоскости, проведём через  "}, {RunFont::Italic, "A"},
                         {RunFont::Body, "  луч света  "}, {RunFont::Italic, "LA"}}},
    {15, 110, BlackText, {{RunFont::Body, "до пересечения с его вторичной проекцией  "}, {RunFont::Italic, "L"},
                          {RunFont::Index, "1"}, {RunFont::Italic, "A"}, {RunFont::Index, "1"},
                          {RunFont::Body, "  в точке  "}, {RunFont::Italic, "A*."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowWidePageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Runs,
                               .flowShift = Shift};
MORLIN_PAGE("16.18", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {35, 90, BlackText, {{RunFont::Body, "Если солнце позади зрителя, лучи нисходящие; их точка схода ниже горизонта,"}}},
    {15, 110, BlackText, {{RunFont::Body, "а её вторичная проекция — на горизонте. Точку схода лучей обозначают  "},
                          {RunFont::Italic, "L."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Runs,
                               .flowShift = Shift};
MORLIN_PAGE("16.18", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {35, 170, BlackText, {{RunFont::Body, "Следует избегать случая, когда в перспективе  "}, {RunFont::Italic, "LL"},
                          {RunFont::Index, "1"}, {RunFont::Italic, "  <  AA"}, {RunFont::Index, "1"},
                          {RunFont::Body, ",  и солнца в зените."}}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Runs,
                               .flowShift = InequalityShift};
MORLIN_PAGE("16.18", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {35, 190, BlackText, {{RunFont::Body, "Часто солнечные лучи принимают параллельными картинной плоскости."}}},
    {15, 210, BlackText, {{RunFont::Body, "Тогда вторичные проекции лучей параллельны основанию картины, а сами"}}},
    {15, 230, BlackText, {{RunFont::Body, "лучи параллельны между собой и наклонены к горизонту под углом  "},
                          {RunFont::SymbolOn, "a."}}},
};
// clang-format on
const PageDescription Page5 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Runs,
                               .flowShift = Shift};
MORLIN_PAGE("16.18", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, "Лампа освещает точки  "}, {RunFont::Italic, "A,  B"},
                         {RunFont::Body, "  и  "}, {RunFont::Italic, "C"},
                         {RunFont::Body, ";  её светящаяся точка задана перспективой  "}, {RunFont::Italic, "L"}}},
    {15, 30, BlackText, {{RunFont::Body, "и вторичной проекцией  "}, {RunFont::Italic, "L"}, {RunFont::Index, "1"},
                         {RunFont::Italic, "."}}},
    {36, 50, BlackText, {{RunFont::Body, "Перспективы лучей, проходящих через точки, и их вторичные проекции"}}},
    {15, 70, BlackText, {{RunFont::Body, "дают тени этих точек: тень  "}, {RunFont::Italic, "A*"},
                         {RunFont::Body, "  ближе к картине, чем точка  "}, {RunFont::Italic, "A"},
                         {RunFont::Body, ",  тень точки  "}, {RunFont::Italic, "C"}, {RunFont::Body, "  дальше,"}}},
    {15, 90, BlackText, {{RunFont::Body, "чем  "}, {RunFont::Italic, "C"}, {RunFont::Body, ",  а тень точки  "},
                         {RunFont::Italic, "B"}, {RunFont::Body, "  удалена от картины так же, как и точка  "},
                         {RunFont::Italic, "B."}}},
    {15, 110, BlackText, {{RunFont::Body, "Иначе говоря, луч"}, {RunFont::Italic, " L A"},
                          {RunFont::Body, "  лежит на восходящей прямой, луч"}, {RunFont::Italic, " L C"},
                          {RunFont::Body, "  — на нисходящей, а луч"}, {RunFont::Italic, " L B"}}},
    {15, 130, BlackText, {{RunFont::Body, "параллелен картинной плоскости."}}},
};
// clang-format on
const PageDescription Page6 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = Runs,
                               .flowShift = Shift};
MORLIN_PAGE("16.18", Page6);

// Beside the lamp behind the viewer, right of the first lamp's scene.
// clang-format off
const RunLine Page7Runs[] = {
    {400, 140, BlackText, {{RunFont::Body, "Если источник света находится"}}},
    {390, 160, BlackText, {{RunFont::Body, "позади зрителя, задают его мнимые"}}},
    {390, 180, BlackText, {{RunFont::Body, "перспективу и вторичную проекцию: луч  "}, {RunFont::Italic, "(L) – A"}}},
    {390, 200, BlackText, {{RunFont::Body, "и его проекция  "}, {RunFont::Italic, "(L"}, {RunFont::Index, "1"},
                           {RunFont::Italic, ") – A"}, {RunFont::Index, "1"}, {RunFont::Body, "  дают тень точки  "},
                           {RunFont::Italic, "A."}}},
};
// clang-format on
const PageDescription Page7 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page7Runs,
                               .flowFonts = Runs};
MORLIN_PAGE("16.18", Page7);

}  // namespace

void Text16_18Page1() { PrintPage(Page1); }

// Printed again lowerBy design units lower from the same lines.
void Text16_18Page2(double lowerBy) {
    if (lowerBy == 0) {
        PrintPage(Page2);
        return;
    }
    constexpr int N = sizeof Page2Runs / sizeof Page2Runs[0];
    static RunLine lower[N];
    const double shift = lowerBy + 1e-9;
    for (int i = 0; i < N; ++i) {
        lower[i] = Page2Runs[i];
        lower[i].y += shift;
    }
    PageDescription page = Page2;
    page.flow = lower;
    PrintPage(page);
}

void Text16_18Page3() { PrintPage(Page3); }
void Text16_18Page4() { PrintPage(Page4); }
void Text16_18Page5() { PrintPage(Page5); }
void Text16_18Page6() { PrintPage(Page6); }
void Text16_18Page7() { PrintPage(Page7); }
