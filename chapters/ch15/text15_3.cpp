// The five text pages of illustration 15.3, the relative position of two
// lines.
#include "chapters/ch15/ch15_1.h"

namespace {

const RunLine Page1Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, "Перспективы параллельных прямых пересекаются."}}},
    {385, 40, BlackText, {{RunFont::Body, "Точку, в которой пересекаются перспективы парал-"}}},
    {385, 60, BlackText, {{RunFont::Body, "лельных прямых, называют точкой схода."}}},
};
const PageDescription Page1 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page1Runs,
    .flowFonts = Fonts15(20, 25),
    .flowShift = Bands12(InPixels(20), TimesScaleX(15), InPixels(0), TimesScaleX(5)).Truncated()};
MORLIN_PAGE("15.3", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {415, 80, BlackText, {{RunFont::Body, "На рис. мы видим  начальные  точки"}, {RunFont::Face1, " A', B'"},
                          {RunFont::Body, " парал-"}}},
    {385, 100, BlackText, {{RunFont::Body, "лельных прямых"}, {RunFont::Face1, " a, b"},
                           {RunFont::Body, " и  общую  для  них  несобствен-"}}},
    {385, 120, BlackText, {{RunFont::Body, "ную (бесконечно удалённую) точку"}, {RunFont::Face1, " L'."}}},
};
// clang-format on
const PageDescription Page2 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page2Runs,
    .flowFonts = Fonts15(20, 25),
    .flowShift = Bands12(InPixels(20), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated()};
MORLIN_PAGE("15.3", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, "На чертеже даны перспективы и вторичные проек-"}}},
    {385, 40, BlackText, {{RunFont::Body, "ции двух параллельных прямых."}}},
    {416, 60, BlackText, {{RunFont::Body, "Если прямые горизонтальны, то их точка схода"}}},
    {385, 80, BlackText, {{RunFont::Body, "лежит на линии горизонта"}, {RunFont::Face1, " h.", LineColour, -1}}},
    {415, 100, BlackText, {{RunFont::Body, "Если прямые перпендикулярны картине, то их"}}},
    {385, 120, BlackText, {{RunFont::Body, "точка схода совпадает с главной точкой картины"},
                           {RunFont::Face1, " P.", LineColour, -1}}},
};
// clang-format on
const PageDescription Page3 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page3Runs,
    .flowFonts = Fonts15(20, 25),
    .flowShift = Bands12(InPixels(20), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated()};
MORLIN_PAGE("15.3", Page3);

const RunLine Page4Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, "Если  прямые  параллельны  картинной  плоскости,"}}},
    {385, 40, BlackText, {{RunFont::Body, "то для их параллельности достаточно, чтобы"}}},
    {385, 60, BlackText, {{RunFont::Body, "параллельными были их центральные проекции"}}},
    {385, 80, BlackText, {{RunFont::Body, "(перспективы)."}}},
};
const PageDescription Page4 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page4Runs,
    .flowFonts = Fonts15(20, 25),
    .flowShift = Bands12(InPixels(20), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated()};
MORLIN_PAGE("15.3", Page4);

const RunLine Page5Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, "Если прямые пересекаются, то точка пересечения"}}},
    {385, 40, BlackText, {{RunFont::Body, "их перспектив должна быть в проекционной  связи"}}},
    {385, 60, BlackText, {{RunFont::Body, "с точкой пересечения их вторичных проекций."}}},
    {415, 80, BlackText, {{RunFont::Body, "В противном случае прямые скрещиваются."}}},
};
const PageDescription Page5 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page5Runs,
    .flowFonts = Fonts15(20, 25),
    .flowShift = Bands12(InPixels(20), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated()};
MORLIN_PAGE("15.3", Page5);

}  // namespace

void Text15_3Page1() { PrintPage(Page1); }
void Text15_3Page2() { PrintPage(Page2); }
void Text15_3Page3() { PrintPage(Page3); }
void Text15_3Page4() { PrintPage(Page4); }
void Text15_3Page5() { PrintPage(Page5); }
