// The text pages of illustration 16.14, shadows in building practice: the
// rectangular, gabled, semicircular and cylindrical niches, and the
// half-columns with a rectangular and a half-cylindrical abacus.  Text in a
// column right of the drawing; the names of points and segments, the plane
// П and its index follow the measured words before them.
#include "chapters/ch16/ch16_14.h"

namespace {

constexpr COLORREF K = BlackText;

#define PRACTICE_PAGE(name, runs)                                                                           \
    const PageDescription name = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = runs, \
                                  .flowFonts = ShadowRuns12BodyNames};                                      \
    MORLIN_PAGE("16.14", name)

const PageRun Page1Runs[] = {
    {455, 10, RunFont::Body, K, "Построим тень в прямоуголной нише при стан-"},
    {440, 30, RunFont::Body, K, "дартном направлении световых лучей."},
    {455, 50, RunFont::Body, K, "Найдём тень точки  "},
    {0, 50, RunFont::Italic, K, "A"},
    {0, 50, RunFont::Body, K, "  на плоскости стены"},
    {441, 70, RunFont::Body, K, "ниши и проведём через неё прямые,  парал-"},
    {440, 90, RunFont::Body, K, "лельные  "},
    {0, 90, RunFont::Italic, K, "AB"},
    {0, 90, RunFont::Body, K, "  и  "},
    {0, 90, RunFont::Italic, K, "AC"},
    {0, 90, RunFont::Body, K, "  (см. 16.1)."},
};
PRACTICE_PAGE(Page1, Page1Runs);

const PageRun Page2Runs[] = {
    {486, 10, RunFont::Body, K, "Построение тени в нише  "},
    {0, 10, RunFont::Italic, K, "ABCD"},
    {0, 10, RunFont::Body, K, "  сводится"},
    {470, 30, RunFont::Body, K, "к построению теней точек  "},
    {0, 30, RunFont::Italic, K, "A"},
    {0, 30, RunFont::Body, K, "  и  "},
    {0, 30, RunFont::Italic, K, "B"},
    {0, 30, RunFont::Body, K, ",  так"},
    {470, 50, RunFont::Body, K, "как тени отрезков  "},
    {0, 50, RunFont::Italic, K, "AB,  BC"},
    {0, 50, RunFont::Body, K, "  и  "},
    {0, 50, RunFont::Italic, K, "CD"},
    {0, 50, RunFont::Body, K, "  парал-"},
    {470, 70, RunFont::Body, K, "лельны самим отрезкам."},
};
PRACTICE_PAGE(Page2, Page2Runs);

const PageRun Page3Runs[] = {
    {480, 10, RunFont::Body, K, "Чтобы построить тень в полукруглой нише,"},
    {465, 30, RunFont::Body, K, "найдём тень ''центра'' дуги и тень точ-"},
    {465, 50, RunFont::Body, K, "ки  "},
    {0, 50, RunFont::Italic, K, "A"},
    {0, 50, RunFont::Body, K, ".  Тень вертикального ребра ка-"},
    {465, 70, RunFont::Body, K, "сается тени полуокружности."},
};
PRACTICE_PAGE(Page3, Page3Runs);

const PageRun Page4Runs[] = {
    {477, 10, RunFont::Body, K, "В цилиндрической нише падающая тень ог-"},
    {453, 30, RunFont::Body, K, "раничена вертикальной прямой,  делящей"},
    {453, 50, RunFont::Body, K, "нишу пополам,  и четвертью окружности."},
    {477, 70, RunFont::Body, K, "Профильно-проецирующая лучевая плос-"},
    {454, 90, RunFont::Body, K, "кость,  проведённая через верхнее ребро"},
    {453, 110, RunFont::Body, K, "ниши  "},
    {0, 110, RunFont::Italic, K, "AB"},
    {0, 110, RunFont::Body, K, ",  пересекает цилиндр по эллип-"},
    {454, 130, RunFont::Body, K, "су,  который проецируется на плоскость"},
    {453, 150, RunFont::Body, K, "П"},
    {0, 150, RunFont::Index, K, "2"},
    {0, 150, RunFont::Body, K, "  в окружность.  Это видно на профиль-"},
    {453, 170, RunFont::Body, K, "ной проекции ниши и лучевой плос-"},
    {453, 190, RunFont::Body, K, "кости."},
};
PRACTICE_PAGE(Page4, Page4Runs);

const PageRun Page5Runs[] = {
    {501, 10, RunFont::Body, K, "Построим тень от полуколонны на стене"},
    {485, 30, RunFont::Body, K, "и от прямоугольного абака над ней,  а"},
    {485, 50, RunFont::Body, K, "также собственную тень колонны и абака."},
    {500, 70, RunFont::Body, K, "Собственная тень колонны строится так"},
    {485, 90, RunFont::Body, K, "же,  как в 16.12.  Тень,  падающая на"},
    {485, 110, RunFont::Body, K, "цилиндр от стороны  "},
    {0, 110, RunFont::Italic, K, "AC"},
    {0, 110, RunFont::Body, K, "  абака,  ограни-"},
    {486, 130, RunFont::Body, K, "чена дугой окружности.  Касательный к"},
    {486, 150, RunFont::Body, K, "колонне луч даёт точку  2  на  "},
    {0, 150, RunFont::Italic, K, "AC"},
    {0, 150, RunFont::Body, K, "  и  на-"},
    {486, 170, RunFont::Body, K, "ходим проекцию  1'',  а по ней центр"},
    {486, 190, RunFont::Body, K, "этой окружности на оси колонны."},
};
PRACTICE_PAGE(Page5, Page5Runs);

const PageRun Page6Runs[] = {
    {500, 215, RunFont::Body, K, "Обратим внимание,  что луч  2 - 1 - 3  ка-"},
    {485, 235, RunFont::Body, K, "сается цилиндра,  поэтому в точке  3''"},
    {485, 255, RunFont::Body, K, "тень полуколонны на стене перекрыва-"},
    {485, 275, RunFont::Body, K, "ется тенью абака."},
    {500, 295, RunFont::Body, K, "Тень абака построена с учётом част-"},
    {486, 315, RunFont::Body, K, "ного положения его рёбер относительно"},
    {486, 335, RunFont::Body, K, "плоскости  П"},
    {0, 335, RunFont::Index, K, "2"},
    {0, 335, RunFont::Body, K, "  (см. 16.1)."},
};
PRACTICE_PAGE(Page6, Page6Runs);

const PageRun Page7Runs[] = {
    {500, 360, RunFont::Body, K, "Отрезок  "},
    {0, 360, RunFont::Italic, K, "AB"},
    {0, 360, RunFont::Body, K, "  перпендикулярен  П"},
    {0, 360, RunFont::Index, K, "2"},
    {0, 360, RunFont::Body, K, ","},
    {485, 380, RunFont::Body, K, "поэтому его тень направлена по фрон-"},
    {485, 400, RunFont::Body, K, "тальной проекции луча (см. 16.8)."},
};
PRACTICE_PAGE(Page7, Page7Runs);

const PageRun Page8Runs[] = {
    {501, 10, RunFont::Body, K, "Если абак - полуцилиндр,  на его нижней"},
    {485, 30, RunFont::Body, K, "кромке намечаем ряд точек и через них"},
    {485, 50, RunFont::Body, K, "проводим световые лучи;  они дают гра-"},
    {486, 70, RunFont::Body, K, "ницу тени,  падающей от абака на ко-"},
    {486, 90, RunFont::Body, K, "лонну и на стену."},
    {500, 110, RunFont::Body, K, "Собственная тень колонны и её тень на"},
    {485, 130, RunFont::Body, K, "стене построены так же,  как в 16.12."},
    {500, 150, RunFont::Body, K, "Тень абака на колонне строим спосо-"},
    {485, 170, RunFont::Body, K, "бом обратных лучей,  начиная от точки  1,"},
    {485, 190, RunFont::Body, K, "до левого очерка колонны."},
    {500, 210, RunFont::Body, K, "После точки  "},
    {0, 210, RunFont::Italic, K, "A"},
    {0, 210, RunFont::Body, K, "  тень абака падает на"},
    {485, 230, RunFont::Body, K, "стену;  эту её часть также строим об-"},
    {485, 250, RunFont::Body, K, "ратными лучами."},
};
PRACTICE_PAGE(Page8, Page8Runs);

const PageRun Page9Runs[] = {
    {500, 275, RunFont::Body, K, "Отметив точку  4,  получим собственную"},
    {485, 295, RunFont::Body, K, "тень абака.  Граница падающей от абака"},
    {484, 315, RunFont::Body, K, "тени состоит из двух дуг подобных эл-"},
    {486, 335, RunFont::Body, K, "липсов (от верхней и нижней полуокруж-"},
    {485, 355, RunFont::Body, K, "ностей) и касательного к ним отрезка."},
};
PRACTICE_PAGE(Page9, Page9Runs);

}  // namespace

void Text16_14Page1() { PrintPage(Page1); }
void Text16_14Page2() { PrintPage(Page2); }
void Text16_14Page3() { PrintPage(Page3); }
void Text16_14Page4() { PrintPage(Page4); }
void Text16_14Page5() { PrintPage(Page5); }
void Text16_14Page6() { PrintPage(Page6); }
void Text16_14Page7() { PrintPage(Page7); }
void Text16_14Page8() { PrintPage(Page8); }
void Text16_14Page9() { PrintPage(Page9); }
