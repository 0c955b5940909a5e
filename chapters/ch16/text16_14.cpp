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

const RunLine Page1Runs[] = {
    {455, 10, K, {{RunFont::Body, "Построим тень в прямоуголной нише при стан-"}}},
    {440, 30, K, {{RunFont::Body, "дартном направлении световых лучей."}}},
    {455, 50, K, {{RunFont::Body, "Найдём тень точки  "}, {RunFont::Italic, "A"},
                  {RunFont::Body, "  на плоскости стены"}}},
    {441, 70, K, {{RunFont::Body, "ниши и проведём через неё прямые,  парал-"}}},
    {440, 90, K, {{RunFont::Body, "лельные  "}, {RunFont::Italic, "AB"}, {RunFont::Body, "  и  "},
                  {RunFont::Italic, "AC"}, {RunFont::Body, "  (см. 16.1)."}}},
};
PRACTICE_PAGE(Page1, Page1Runs);

const RunLine Page2Runs[] = {
    {486, 10, K, {{RunFont::Body, "Построение тени в нише  "}, {RunFont::Italic, "ABCD"},
                  {RunFont::Body, "  сводится"}}},
    {470, 30, K, {{RunFont::Body, "к построению теней точек  "}, {RunFont::Italic, "A"}, {RunFont::Body, "  и  "},
                  {RunFont::Italic, "B"}, {RunFont::Body, ",  так"}}},
    {470, 50, K, {{RunFont::Body, "как тени отрезков  "}, {RunFont::Italic, "AB,  BC"}, {RunFont::Body, "  и  "},
                  {RunFont::Italic, "CD"}, {RunFont::Body, "  парал-"}}},
    {470, 70, K, {{RunFont::Body, "лельны самим отрезкам."}}},
};
PRACTICE_PAGE(Page2, Page2Runs);

const RunLine Page3Runs[] = {
    {480, 10, K, {{RunFont::Body, "Чтобы построить тень в полукруглой нише,"}}},
    {465, 30, K, {{RunFont::Body, "найдём тень ''центра'' дуги и тень точ-"}}},
    {465, 50, K, {{RunFont::Body, "ки  "}, {RunFont::Italic, "A"}, {RunFont::Body, ".  Тень вертикального ребра ка-"}}},
    {465, 70, K, {{RunFont::Body, "сается тени полуокружности."}}},
};
PRACTICE_PAGE(Page3, Page3Runs);

const RunLine Page4Runs[] = {
    {477, 10, K, {{RunFont::Body, "В цилиндрической нише падающая тень ог-"}}},
    {453, 30, K, {{RunFont::Body, "раничена вертикальной прямой,  делящей"}}},
    {453, 50, K, {{RunFont::Body, "нишу пополам,  и четвертью окружности."}}},
    {477, 70, K, {{RunFont::Body, "Профильно-проецирующая лучевая плос-"}}},
    {454, 90, K, {{RunFont::Body, "кость,  проведённая через верхнее ребро"}}},
    {453, 110, K, {{RunFont::Body, "ниши  "}, {RunFont::Italic, "AB"},
                   {RunFont::Body, ",  пересекает цилиндр по эллип-"}}},
    {454, 130, K, {{RunFont::Body, "су,  который проецируется на плоскость"}}},
    {453, 150, K, {{RunFont::Body, "П"}, {RunFont::Index, "2"},
                   {RunFont::Body, "  в окружность.  Это видно на профиль-"}}},
    {453, 170, K, {{RunFont::Body, "ной проекции ниши и лучевой плос-"}}},
    {453, 190, K, {{RunFont::Body, "кости."}}},
};
PRACTICE_PAGE(Page4, Page4Runs);

const RunLine Page5Runs[] = {
    {501, 10, K, {{RunFont::Body, "Построим тень от полуколонны на стене"}}},
    {485, 30, K, {{RunFont::Body, "и от прямоугольного абака над ней,  а"}}},
    {485, 50, K, {{RunFont::Body, "также собственную тень колонны и абака."}}},
    {500, 70, K, {{RunFont::Body, "Собственная тень колонны строится так"}}},
    {485, 90, K, {{RunFont::Body, "же,  как в 16.12.  Тень,  падающая на"}}},
    {485, 110, K, {{RunFont::Body, "цилиндр от стороны  "}, {RunFont::Italic, "AC"},
                   {RunFont::Body, "  абака,  ограни-"}}},
    {486, 130, K, {{RunFont::Body, "чена дугой окружности.  Касательный к"}}},
    {486, 150, K, {{RunFont::Body, "колонне луч даёт точку  2  на  "}, {RunFont::Italic, "AC"},
                   {RunFont::Body, "  и  на-"}}},
    {486, 170, K, {{RunFont::Body, "ходим проекцию  1'',  а по ней центр"}}},
    {486, 190, K, {{RunFont::Body, "этой окружности на оси колонны."}}},
};
PRACTICE_PAGE(Page5, Page5Runs);

const RunLine Page6Runs[] = {
    {500, 215, K, {{RunFont::Body, "Обратим внимание,  что луч  2 - 1 - 3  ка-"}}},
    {485, 235, K, {{RunFont::Body, "сается цилиндра,  поэтому в точке  3''"}}},
    {485, 255, K, {{RunFont::Body, "тень полуколонны на стене перекрыва-"}}},
    {485, 275, K, {{RunFont::Body, "ется тенью абака."}}},
    {500, 295, K, {{RunFont::Body, "Тень абака построена с учётом част-"}}},
    {486, 315, K, {{RunFont::Body, "ного положения его рёбер относительно"}}},
    {486, 335, K, {{RunFont::Body, "плоскости  П"}, {RunFont::Index, "2"}, {RunFont::Body, "  (см. 16.1)."}}},
};
PRACTICE_PAGE(Page6, Page6Runs);

const RunLine Page7Runs[] = {
    {500, 360, K, {{RunFont::Body, "Отрезок  "}, {RunFont::Italic, "AB"}, {RunFont::Body, "  перпендикулярен  П"},
                   {RunFont::Index, "2"}, {RunFont::Body, ","}}},
    {485, 380, K, {{RunFont::Body, "поэтому его тень направлена по фрон-"}}},
    {485, 400, K, {{RunFont::Body, "тальной проекции луча (см. 16.8)."}}},
};
PRACTICE_PAGE(Page7, Page7Runs);

const RunLine Page8Runs[] = {
    {501, 10, K, {{RunFont::Body, "Если абак - полуцилиндр,  на его нижней"}}},
    {485, 30, K, {{RunFont::Body, "кромке намечаем ряд точек и через них"}}},
    {485, 50, K, {{RunFont::Body, "проводим световые лучи;  они дают гра-"}}},
    {486, 70, K, {{RunFont::Body, "ницу тени,  падающей от абака на ко-"}}},
    {486, 90, K, {{RunFont::Body, "лонну и на стену."}}},
    {500, 110, K, {{RunFont::Body, "Собственная тень колонны и её тень на"}}},
    {485, 130, K, {{RunFont::Body, "стене построены так же,  как в 16.12."}}},
    {500, 150, K, {{RunFont::Body, "Тень абака на колонне строим спосо-"}}},
    {485, 170, K, {{RunFont::Body, "бом обратных лучей,  начиная от точки  1,"}}},
    {485, 190, K, {{RunFont::Body, "до левого очерка колонны."}}},
    {500, 210, K, {{RunFont::Body, "После точки  "}, {RunFont::Italic, "A"},
                   {RunFont::Body, "  тень абака падает на"}}},
    {485, 230, K, {{RunFont::Body, "стену;  эту её часть также строим об-"}}},
    {485, 250, K, {{RunFont::Body, "ратными лучами."}}},
};
PRACTICE_PAGE(Page8, Page8Runs);

const RunLine Page9Runs[] = {
    {500, 275, K, {{RunFont::Body, "Отметив точку  4,  получим собственную"}}},
    {485, 295, K, {{RunFont::Body, "тень абака.  Граница падающей от абака"}}},
    {484, 315, K, {{RunFont::Body, "тени состоит из двух дуг подобных эл-"}}},
    {486, 335, K, {{RunFont::Body, "липсов (от верхней и нижней полуокруж-"}}},
    {485, 355, K, {{RunFont::Body, "ностей) и касательного к ним отрезка."}}},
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
