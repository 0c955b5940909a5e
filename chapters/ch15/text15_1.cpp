// The ten text pages of illustration 15.1, the perspective apparatus.
#include "chapters/ch15/ch15_1.h"

namespace {

const PageRun Page1Runs[] = {
    {425, 10, RunFont::Body, BlackText, "Основными элементами перспективного проеци-"},
    {405, 30, RunFont::Body, BlackText, "рования являются картинная плоскость П"},
    {0, 29, RunFont::Index, BlackText, "0"},
    {0, 30, RunFont::Body, BlackText, ", на кото-"},
    {405, 50, RunFont::Body, BlackText, "рой выполняется центральное проецирование из"},
    {405, 70, RunFont::Body, BlackText, "центра"},
    {0, 69, RunFont::Face1, BlackText, " S"},
    {0, 70, RunFont::Body, BlackText, " (точки зрения), и плоскость"},
    {405, 90, RunFont::Body, BlackText, "П"},
    {0, 98, RunFont::Index, BlackText, "1"},
    {0, 90, RunFont::Body, BlackText, " в роли предметной  плоскости, на которую"},
    {405, 110, RunFont::Body, BlackText, "выполняется ортогональное проецирование."},
    {405, 130, RunFont::Body, BlackText, "Они перпендикулярны; прямая"},
    {0, 130, RunFont::Face1, BlackText, " k ="},
    {0, 130, RunFont::Index2, BlackText, " П"},
    {0, 129, RunFont::Index, BlackText, "0"},
    {0, 125, RunFont::SymbolOn, BlackText, " З"},
    {0, 130, RunFont::Index2, BlackText, " П"},
    {0, 138, RunFont::Index, BlackText, "1"},
    {0, 130, RunFont::Body, BlackText, " назы-"},
    {405, 150, RunFont::Body, BlackText, "вается основанием картины."},
};
const PageDescription Page1 = {.height = Stepped12Height(20, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(-20), Px(-10), Px(0), T(2))};
MORLIN_PAGE("15.1", Page1);

const PageRun Page2Runs[] = {
    {425, 170, RunFont::Body, BlackText, "Опустив перпендикуляр из"},
    {0, 169, RunFont::Face1, BlackText, " S"},
    {0, 170, RunFont::Body, BlackText, " на П"},
    {0, 169, RunFont::Index, BlackText, "0"},
    {0, 170, RunFont::Body, BlackText, ", получим так"},
    {405, 190, RunFont::Body, BlackText, "называемую главную точку картины"},
    {0, 190, RunFont::Face1, BlackText, " P."},
    {405, 210, RunFont::Body, BlackText, "Прямая"},
    {0, 210, RunFont::Face1, BlackText, " h"},
    {0, 210, RunFont::Body, BlackText, ", проходящая через"},
    {0, 210, RunFont::Face1, BlackText, " P"},
    {0, 210, RunFont::Body, BlackText, " параллель-"},
    {405, 230, RunFont::Body, BlackText, "но прямой"},
    {0, 230, RunFont::Face1, BlackText, " k"},
    {0, 230, RunFont::Body, BlackText, ", называется горизонтом."},
};
const PageDescription Page2 = {.height = Stepped12Height(20, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(-20), T(-10), Px(0), Px(0))};
MORLIN_PAGE("15.1", Page2);

const PageRun Page3Runs[] = {
    {500, 250, RunFont::Face1, BlackText, "PP"},
    {0, 260, RunFont::Index, BlackText, "1"},
    {0, 250, RunFont::Body, BlackText, " - высота точки зрения,"},
    {500, 270, RunFont::Face1, BlackText, "S"},
    {0, 280, RunFont::Index, BlackText, "1"},
    {0, 270, RunFont::Face1, BlackText, "P"},
    {0, 280, RunFont::Index, BlackText, "1"},
    {0, 270, RunFont::Body, BlackText, " - главное расстояние."},
};
const PageDescription Page3 = {.height = Stepped12Height(20, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(10), T(-10), Px(0), T(-25))};
MORLIN_PAGE("15.1", Page3);

const PageRun Page4Runs[] = {
    {560, 290, RunFont::Body, BlackText, "Выполнив центральное и орто-"},
    {550, 310, RunFont::Body, BlackText, "гональное проецирование точки"},
    {550, 329, RunFont::Face1, BlackText, "A"},
    {0, 330, RunFont::Body, BlackText, " пространства на соответ-"},
    {552, 350, RunFont::Body, BlackText, "ствующие плоскости, имеем про-"},
    {552, 370, RunFont::Body, BlackText, "екции"},
    {0, 369, RunFont::Face1, BlackText, " A'"},
    {0, 370, RunFont::Body, BlackText, " и"},
    {0, 369, RunFont::Face1, BlackText, " A"},
    {0, 380, RunFont::Index, BlackText, "1"},
    {0, 369, RunFont::Face1, BlackText, "  ."},
};
// Five units left of the column's own place, so that its first line ends
// before the margin.
const PageDescription Page4 = {.height = Stepped12Height(20, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(-15), T(-15), T(-5), T(-5))};
MORLIN_PAGE("15.1", Page4);

const PageRun Page5Runs[] = {
    {575, 390, RunFont::Body, BlackText, "Заметим, что проекция"},
    {0, 389, RunFont::Face1, BlackText, " A'"},
    {0, 390, RunFont::Body, BlackText, " и"},
    {560, 410, RunFont::Body, BlackText, "вторичная проекция"},
    {0, 409, RunFont::Face1, BlackText, " A'"},
    {0, 420, RunFont::Index, BlackText, "1"},
    {0, 410, RunFont::Body, BlackText, " нахо-"},
    {560, 430, RunFont::Body, BlackText, "дятся в проекционной связи."},
};
const PageDescription Page5 = {.height = Stepped12Height(20, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page5Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(0), Px(0), Px(0), Px(0))};
MORLIN_PAGE("15.1", Page5);

const PageRun Page6Runs[] = {
    {480, 460, RunFont::Body, BlackText, "При удалении точки"},
    {0, 459, RunFont::Face1, BlackText, " A"},
    {0, 460, RunFont::Body, BlackText, " на  бесконечность"},
    {460, 480, RunFont::Body, BlackText, "проекция"},
    {0, 479, RunFont::Face1, BlackText, " A'"},
    {0, 490, RunFont::Index, BlackText, "1"},
    {0, 480, RunFont::Body, BlackText, " приближается к горизонту"},
    {0, 480, RunFont::Face1, BlackText, " h"},
    {0, 480, RunFont::Body, BlackText, " и"},
    {460, 500, RunFont::Body, BlackText, "в пределе оказывается на нём."},
};
const PageDescription Page6 = {.height = Stepped12Height(20, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page6Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(-15), Px(0), Px(0), T(-10))};
MORLIN_PAGE("15.1", Page6);

// A remark, in blue.
const PageRun Page7Runs[] = {
    {415, 460, RunFont::Body, 0xFF0000, "Геометрическая перспектива делится на линейную"},
    {410, 480, RunFont::Body, 0xFF0000, "(изображение строится на плоскости), панорамную"},
    {410, 500, RunFont::Body, 0xFF0000, "(на цилинре  или  конусе)  и купольную  (на  сфере,"},
    {410, 520, RunFont::Body, 0xFF0000, "эллипсоиде и других поверхностях)."},
};
const PageDescription Page7 = {.height = Stepped12Height(20, 20, 20, 19), .colour = 0xFF0000, .lines = {},
                              .flow = Page7Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(-22), T(-15), Px(0), Px(0))};
MORLIN_PAGE("15.1", Page7);

const PageRun Page8Runs[] = {
    {323, 20, RunFont::Body, BlackText, "Представим изображения, полученные на предметной и картин-"},
    {300, 40, RunFont::Body, BlackText, "ной плоскостях, отдельно и так, чтобы их искажения были"},
    {300, 60, RunFont::Body, BlackText, "наименьшими. По этим двум проекциям (план и перспектива)"},
    {300, 80, RunFont::Body, BlackText, "однозначно восстанавливается положение точки зрения"},
    {0, 79, RunFont::Face1, BlackText, " S"},
    {0, 80, RunFont::Body, BlackText, " и точ-"},
    {300, 100, RunFont::Body, BlackText, "ки"},
    {0, 99, RunFont::Face1, BlackText, " A"},
    {0, 100, RunFont::Body, BlackText, " предметного пространства."},
};
const PageDescription Page8 = {.height = Stepped12Height(20, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page8Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(-35), T(-20), Px(0), T(-20))};
MORLIN_PAGE("15.1", Page8);

const PageRun Page9Runs[] = {
    {40, 370, RunFont::Body, BlackText, "Представленная на плоскостях проекций информация"},
    {17, 390, RunFont::Body, BlackText, "явно избыточна. Можно оставить лишь проекцию на кар-"},
    {17, 410, RunFont::Body, BlackText, "тинной плоскости, если дополнить изображение так на-"},
    {17, 430, RunFont::Body, BlackText, "зываемой точкой дальности"},
    {0, 430, RunFont::Face1, BlackText, " D:  DP = SP = S"},
    {0, 440, RunFont::Index, BlackText, "1"},
    {0, 430, RunFont::Face1, BlackText, "  P"},
    {0, 440, RunFont::Index, BlackText, "1"},
    {0, 430, RunFont::Body, BlackText, ", распо-"},
    {17, 450, RunFont::Body, BlackText, "ложив её на линии горизонта"},
    {0, 450, RunFont::Face1, BlackText, " h."},
};
const PageDescription Page9 = {.height = Stepped12Height(19, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page9Runs, .flowFonts = Fonts15(20, 25), .flowShift = Shift15(Px(0), T(-8), Px(0), T(-8))};
MORLIN_PAGE("15.1", Page9);

const PageRun Page10Runs[] = {
    {400, 10, RunFont::Body, BlackText, "Изображение на картинной плоскости  однозначно"},
    {380, 30, RunFont::Body, BlackText, "определяет положение точки в пространстве, если"},
    {380, 50, RunFont::Body, BlackText, "заданы система координат (основание картины,"},
    {380, 70, RunFont::Body, BlackText, "горизонт, главная точка и точка дальности),"},
    {380, 90, RunFont::Body, BlackText, "перспектива и вторичная проекция точки."},
};
const PageDescription Page10 = {.height = Stepped12Height(20, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page10Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(-20), T(-8), Px(0), T(-10))};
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
