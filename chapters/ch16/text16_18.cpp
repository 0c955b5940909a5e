// The text pages of illustration 16.18: the sun in front of and behind the
// viewer, the shadow of a point, rays parallel to the picture plane, and a
// lamp in front of and behind the viewer.  Point names are italic at the
// body's height and follow the measured words before them; the index "1"
// of a secondary projection follows its letter.
#include "chapters/ch16/ch16_18.h"

namespace {

// Running text 19 pixels high up to ScaleY 1.2, then trunc(19 TextScaleY)
// (20 on the page of the point's shadow between 1.5 and 1.65) and
// trunc(18 TextScaleY) above 1.65; indices upright 12, nine units below
// their line; the angle in the Symbol face on the line.
constexpr RunFonts Runs = {19, 0, 12, 12, 9, 3, ThinPen(4)};
// The lines stand 10 pixels right up to ScaleY 1.2; the page of the
// inequality also 15 ScaleX pixels between 1.5 and 1.65.
constexpr RunShift Shift = {10, 0, 0, 0};
constexpr RunShift InequalityShift = {10, 0, 15, 0, 0b0100};

const PageRun Page1Runs[] = {
    {35, 10, RunFont::Body, BlackText, "Солнце может находиться перед зрителем (центром проекций), за ним или сбоку."},
    {35, 30, RunFont::Body, BlackText, "Если солнце (точка  "},
    {0, 30, RunFont::Italic, BlackText, "L"},
    {0, 30, RunFont::Body, BlackText, ")  находится перед зрителем, его перспектива лежит выше"},
    {16, 50, RunFont::Body, BlackText, "горизонта и служит точкой схода солнечных лучей, а вторичная проекция лежит"},
    {15, 70, RunFont::Body, BlackText, "на горизонте; луч через любую собственную точку пространства — восходящий."},
};
const PageDescription Page1 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = Runs, .flowShift = Shift};
MORLIN_PAGE("16.18", Page1);

const PageRun Page2Runs[] = {
    {35, 90, RunFont::Body, BlackText, "Чтобы найти тень точки  "},
    {0, 90, RunFont::Italic, BlackText, "A"},
    {0, 90, RunFont::Body, BlackText, "  на предметной плоскости, проведём через  "},
    {0, 90, RunFont::Italic, BlackText, "A"},
    {0, 90, RunFont::Body, BlackText, "  луч света  "},
    {0, 90, RunFont::Italic, BlackText, "LA"},
    {15, 110, RunFont::Body, BlackText, "до пересечения с его вторичной проекцией  "},
    {0, 110, RunFont::Italic, BlackText, "L"},
    {0, 110, RunFont::Index, BlackText, "1"},
    {0, 110, RunFont::Italic, BlackText, "A"},
    {0, 110, RunFont::Index, BlackText, "1"},
    {0, 110, RunFont::Body, BlackText, "  в точке  "},
    {0, 110, RunFont::Italic, BlackText, "A*."},
};
const PageDescription Page2 = {
    .height = ShadowWidePageBody, .colour = BlackText, .lines = {}, .flow = Page2Runs, .flowFonts = Runs, .flowShift = Shift};
MORLIN_PAGE("16.18", Page2);

const PageRun Page3Runs[] = {
    {35, 90, RunFont::Body, BlackText, "Если солнце позади зрителя, лучи нисходящие; их точка схода ниже горизонта,"},
    {15, 110, RunFont::Body, BlackText, "а её вторичная проекция — на горизонте. Точку схода лучей обозначают  "},
    {0, 110, RunFont::Italic, BlackText, "L ."},
};
const PageDescription Page3 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page3Runs, .flowFonts = Runs, .flowShift = Shift};
MORLIN_PAGE("16.18", Page3);

const PageRun Page4Runs[] = {
    {35, 170, RunFont::Body, BlackText, "Следует избегать случая, когда в перспективе  "},
    {0, 170, RunFont::Italic, BlackText, "LL"},
    {0, 170, RunFont::Index, BlackText, "1"},
    {0, 170, RunFont::Italic, BlackText, "  <  AA"},
    {0, 170, RunFont::Index, BlackText, "1"},
    {0, 170, RunFont::Body, BlackText, ",  и солнца в зените."},
};
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Runs,
                               .flowShift = InequalityShift};
MORLIN_PAGE("16.18", Page4);

const PageRun Page5Runs[] = {
    {35, 190, RunFont::Body, BlackText, "Часто солнечные лучи принимают параллельными картинной плоскости."},
    {15, 210, RunFont::Body, BlackText, "Тогда вторичные проекции лучей параллельны основанию картины, а сами"},
    {15, 230, RunFont::Body, BlackText, "лучи параллельны между собой и наклонены к горизонту под углом  "},
    {0, 230, RunFont::SymbolOn, BlackText, "a."},
};
const PageDescription Page5 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page5Runs, .flowFonts = Runs, .flowShift = Shift};
MORLIN_PAGE("16.18", Page5);

// The point C is the Cyrillic letter on this page.
const PageRun Page6Runs[] = {
    {35, 10, RunFont::Body, BlackText, "Лампа освещает точки  "},
    {0, 10, RunFont::Italic, BlackText, "A,  B"},
    {0, 10, RunFont::Body, BlackText, "  и  "},
    {0, 10, RunFont::Italic, BlackText, "С"},
    {0, 10, RunFont::Body, BlackText, ";  её светящаяся точка задана перспективой  "},
    {0, 10, RunFont::Italic, BlackText, "L"},
    {15, 30, RunFont::Body, BlackText, "и вторичной проекцией  "},
    {0, 30, RunFont::Italic, BlackText, "L"},
    {0, 30, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::Italic, BlackText, "."},
    {36, 50, RunFont::Body, BlackText, "Перспективы лучей, проходящих через точки, и их вторичные проекции"},
    {15, 70, RunFont::Body, BlackText, "дают тени этих точек: тень  "},
    {0, 70, RunFont::Italic, BlackText, "A*"},
    {0, 70, RunFont::Body, BlackText, "  ближе к картине, чем точка  "},
    {0, 70, RunFont::Italic, BlackText, "A"},
    {0, 70, RunFont::Body, BlackText, ",  тень точки  "},
    {0, 70, RunFont::Italic, BlackText, "С"},
    {0, 70, RunFont::Body, BlackText, "  дальше,"},
    {15, 90, RunFont::Body, BlackText, "чем  "},
    {0, 90, RunFont::Italic, BlackText, "С"},
    {0, 90, RunFont::Body, BlackText, ",  а тень точки  "},
    {0, 90, RunFont::Italic, BlackText, "B"},
    {0, 90, RunFont::Body, BlackText, "  удалена от картины так же, как и точка  "},
    {0, 90, RunFont::Italic, BlackText, "B."},
    {15, 110, RunFont::Body, BlackText, "Иначе говоря, луч"},
    {0, 110, RunFont::Italic, BlackText, " L A"},
    {0, 110, RunFont::Body, BlackText, "  лежит на восходящей прямой, луч"},
    {0, 110, RunFont::Italic, BlackText, " L С"},
    {0, 110, RunFont::Body, BlackText, "  — на нисходящей, а луч"},
    {0, 110, RunFont::Italic, BlackText, " L B"},
    {15, 130, RunFont::Body, BlackText, "параллелен картинной плоскости."},
};
const PageDescription Page6 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page6Runs, .flowFonts = Runs, .flowShift = Shift};
MORLIN_PAGE("16.18", Page6);

// Beside the lamp behind the viewer, right of the first lamp's scene.
const PageRun Page7Runs[] = {
    {400, 140, RunFont::Body, BlackText, "Если источник света находится"},
    {390, 160, RunFont::Body, BlackText, "позади зрителя, задают его мнимые"},
    {390, 180, RunFont::Body, BlackText, "перспективу и вторичную проекцию: луч  "},
    {0, 180, RunFont::Italic, BlackText, "(L ) - A"},
    {390, 200, RunFont::Body, BlackText, "и его проекция  "},
    {0, 200, RunFont::Italic, BlackText, "(L"},
    {0, 200, RunFont::Index, BlackText, "1"},
    {0, 200, RunFont::Italic, BlackText, ") - A"},
    {0, 200, RunFont::Index, BlackText, "1"},
    {0, 200, RunFont::Body, BlackText, "  дают тень точки  "},
    {0, 200, RunFont::Italic, BlackText, "A ."},
};
const PageDescription Page7 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page7Runs, .flowFonts = Runs};
MORLIN_PAGE("16.18", Page7);

}  // namespace

void Text16_18Page1() { PrintPage(Page1); }

// Printed again dy device pixels lower from the same lines.
void Text16_18Page2(int dy) {
    if (dy == 0) {
        PrintPage(Page2);
        return;
    }
    constexpr int N = sizeof Page2Runs / sizeof Page2Runs[0];
    static PageRun lower[N];
    const double shift = dy / Sy() + 1e-9;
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
