// The ten text pages of illustration 15.1, the perspective apparatus.
#include "chapters/ch15/ch15_1.h"

namespace {

// clang-format off
const RunLine Page1Runs[] = {
    {425, 10, BlackText, {{RunFont::Body, "Основными элементами перспективного проеци-"}}},
    {405, 30, BlackText, {{RunFont::Body, "рования являются картинная плоскость П"},
                          {RunFont::Index, "0", LineColour, -1}, {RunFont::Body, ", на кото-"}}},
    {405, 50, BlackText, {{RunFont::Body, "рой выполняется центральное проецирование из"}}},
    {405, 70, BlackText, {{RunFont::Body, "центра"}, {RunFont::Face1, " S", LineColour, -1},
                          {RunFont::Body, " (точки зрения), и плоскость"}}},
    {405, 90, BlackText, {{RunFont::Body, "П"}, {RunFont::Index, "1", LineColour, 8},
                          {RunFont::Body, " в роли предметной  плоскости, на которую"}}},
    {405, 110, BlackText, {{RunFont::Body, "выполняется ортогональное проецирование."}}},
    {405, 130, BlackText, {{RunFont::Body, "Они перпендикулярны; прямая"}, {RunFont::Face1, " k ="},
                           {RunFont::Index2, " П"}, {RunFont::Index, "0", LineColour, -1},
                           {RunFont::SymbolOn, " З", LineColour, -5}, {RunFont::Index2, " П"},
                           {RunFont::Index, "1", LineColour, 8}, {RunFont::Body, " назы-"}}},
    {405, 150, BlackText, {{RunFont::Body, "вается основанием картины."}}},
};
// clang-format on
const PageDescription Page1 = {
    .height = Stepped12Height(20, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page1Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(-20), InPixels(-10), InPixels(0), TimesScaleX(2)).Truncated()};
MORLIN_PAGE("15.1", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {425, 170, BlackText, {{RunFont::Body, "Опустив перпендикуляр из"}, {RunFont::Face1, " S", LineColour, -1},
                           {RunFont::Body, " на П"}, {RunFont::Index, "0", LineColour, -1},
                           {RunFont::Body, ", получим так"}}},
    {405, 190, BlackText, {{RunFont::Body, "называемую главную точку картины"}, {RunFont::Face1, " P."}}},
    {405, 210, BlackText, {{RunFont::Body, "Прямая"}, {RunFont::Face1, " h"}, {RunFont::Body, ", проходящая через"},
                           {RunFont::Face1, " P"}, {RunFont::Body, " параллель-"}}},
    {405, 230, BlackText, {{RunFont::Body, "но прямой"}, {RunFont::Face1, " k"},
                           {RunFont::Body, ", называется горизонтом."}}},
};
// clang-format on
const PageDescription Page2 = {
    .height = Stepped12Height(20, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page2Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(-20), TimesScaleX(-10), InPixels(0), InPixels(0)).Truncated()};
MORLIN_PAGE("15.1", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {500, 250, BlackText, {{RunFont::Face1, "PP"}, {RunFont::Index, "1", LineColour, 10},
                           {RunFont::Body, " – высота точки зрения,"}}},
    {500, 270, BlackText, {{RunFont::Face1, "S"}, {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, "P"},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, " – главное расстояние."}}},
};
// clang-format on
const PageDescription Page3 = {
    .height = Stepped12Height(20, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page3Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(10), TimesScaleX(-10), InPixels(0), TimesScaleX(-25)).Truncated()};
MORLIN_PAGE("15.1", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {560, 290, BlackText, {{RunFont::Body, "Выполнив центральное и орто-"}}},
    {550, 310, BlackText, {{RunFont::Body, "гональное проецирование точки"}}},
    {550, 329, BlackText, {{RunFont::Face1, "A"}, {RunFont::Body, " пространства на соответ-", LineColour, 1}}},
    {552, 350, BlackText, {{RunFont::Body, "ствующие плоскости, имеем про-"}}},
    {552, 370, BlackText, {{RunFont::Body, "екции"}, {RunFont::Face1, " A'", LineColour, -1}, {RunFont::Body, " и"},
                           {RunFont::Face1, " A", LineColour, -1}, {RunFont::Index, "1", LineColour, 10},
                           {RunFont::Face1, ".", LineColour, -1}}},
};
// clang-format on
// Five units left of the column's own place, so that its first line ends
// before the margin.
const PageDescription Page4 = {
    .height = Stepped12Height(20, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page4Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(-15), TimesScaleX(-15), TimesScaleX(-5), TimesScaleX(-5)).Truncated()};
MORLIN_PAGE("15.1", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {575, 390, BlackText, {{RunFont::Body, "Заметим, что проекция"}, {RunFont::Face1, " A'", LineColour, -1},
                           {RunFont::Body, " и"}}},
    {560, 410, BlackText, {{RunFont::Body, "вторичная проекция"}, {RunFont::Face1, " A'", LineColour, -1},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, " нахо-"}}},
    {560, 430, BlackText, {{RunFont::Body, "дятся в проекционной связи."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Stepped12Height(20, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Fonts15(21, 25),
                               .flowShift = Bands12(InPixels(0), InPixels(0), InPixels(0), InPixels(0)).Truncated()};
MORLIN_PAGE("15.1", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {480, 460, BlackText, {{RunFont::Body, "При удалении точки"}, {RunFont::Face1, " A", LineColour, -1},
                           {RunFont::Body, "  на  бесконечность"}}},
    {460, 480, BlackText, {{RunFont::Body, "проекция"}, {RunFont::Face1, " A'", LineColour, -1},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, " приближается к горизонту"},
                           {RunFont::Face1, " h"}, {RunFont::Body, " и"}}},
    {460, 500, BlackText, {{RunFont::Body, "в пределе оказывается на нём."}}},
};
// clang-format on
const PageDescription Page6 = {
    .height = Stepped12Height(20, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page6Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(-15), InPixels(0), InPixels(0), TimesScaleX(-10)).Truncated()};
MORLIN_PAGE("15.1", Page6);

// A remark, in blue.
const RunLine Page7Runs[] = {
    {415, 460, BlueText, {{RunFont::Body, "Геометрическая перспектива делится на линейную"}}},
    {410, 480, BlueText, {{RunFont::Body, "(изображение строится на плоскости), панорамную"}}},
    {410, 500, BlueText, {{RunFont::Body, "(на цилиндре  или  конусе)  и купольную  (на  сфере,"}}},
    {410, 520, BlueText, {{RunFont::Body, "эллипсоиде и других поверхностях)."}}},
};
const PageDescription Page7 = {
    .height = Stepped12Height(20, 20, 20, 19),
    .colour = BlueText,
    .lines = {},
    .flow = Page7Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(-22), TimesScaleX(-15), InPixels(0), InPixels(0)).Truncated()};
MORLIN_PAGE("15.1", Page7);

// clang-format off
const RunLine Page8Runs[] = {
    {323, 20, BlackText, {{RunFont::Body, "Представим изображения, полученные на предметной и картин-"}}},
    {300, 40, BlackText, {{RunFont::Body, "ной плоскостях, отдельно и так, чтобы их искажения были"}}},
    {300, 60, BlackText, {{RunFont::Body, "наименьшими. По этим двум проекциям (план и перспектива)"}}},
    {300, 80, BlackText, {{RunFont::Body, "однозначно восстанавливается положение точки зрения"},
                          {RunFont::Face1, " S", LineColour, -1}, {RunFont::Body, " и точ-"}}},
    {300, 100, BlackText, {{RunFont::Body, "ки"}, {RunFont::Face1, " A", LineColour, -1},
                           {RunFont::Body, "  предметного пространства."}}},
};
// clang-format on
const PageDescription Page8 = {
    .height = Stepped12Height(20, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page8Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(-35), TimesScaleX(-20), InPixels(0), TimesScaleX(-20)).Truncated()};
MORLIN_PAGE("15.1", Page8);

// clang-format off
const RunLine Page9Runs[] = {
    {40, 370, BlackText, {{RunFont::Body, "Представленная на плоскостях проекций информация"}}},
    {17, 390, BlackText, {{RunFont::Body, "явно избыточна. Можно оставить лишь проекцию на кар-"}}},
    {17, 410, BlackText, {{RunFont::Body, "тинной плоскости, если дополнить изображение так на-"}}},
    {17, 430, BlackText, {{RunFont::Body, "зываемой точкой дальности"}, {RunFont::Face1, " D:  DP = SP = S"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, "  P"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, ", распо-"}}},
    {17, 450, BlackText, {{RunFont::Body, "ложив её на линии горизонта"}, {RunFont::Face1, " h."}}},
};
// clang-format on
const PageDescription Page9 = {
    .height = Stepped12Height(19, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page9Runs,
    .flowFonts = Fonts15(20, 25),
    .flowShift = Bands12(InPixels(0), TimesScaleX(-8), InPixels(0), TimesScaleX(-8)).Truncated()};
MORLIN_PAGE("15.1", Page9);

const RunLine Page10Runs[] = {
    {400, 10, BlackText, {{RunFont::Body, "Изображение на картинной плоскости  однозначно"}}},
    {380, 30, BlackText, {{RunFont::Body, "определяет положение точки в пространстве, если"}}},
    {380, 50, BlackText, {{RunFont::Body, "заданы система координат (основание картины,"}}},
    {380, 70, BlackText, {{RunFont::Body, "горизонт, главная точка и точка дальности),"}}},
    {380, 90, BlackText, {{RunFont::Body, "перспектива и вторичная проекция точки."}}},
};
const PageDescription Page10 = {
    .height = Stepped12Height(20, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page10Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(-20), TimesScaleX(-8), InPixels(0), TimesScaleX(-10)).Truncated()};
MORLIN_PAGE("15.1", Page10);

}  // namespace

void Text15_1Page1() { PrintPage(Page1); }
void Text15_1Page2() { PrintPage(Page2); }
void Text15_1Page3() { PrintPage(Page3); }
void Text15_1Page4() { PrintPage(Page4); }
void Text15_1Page5() { PrintPage(Page5); }
void Text15_1Page6() { PrintPage(Page6); }
void Text15_1Page7() { PrintPage(Page7); }
void Text15_1Page8() { PrintPage(Page8); }
void Text15_1Page9() { PrintPage(Page9); }
void Text15_1Page10() { PrintPage(Page10); }
