// The text pages of illustration 16.14, shadows in building practice: the
// rectangular, gabled, semicircular and cylindrical niches, and the
// half-columns with a rectangular and a half-cylindrical abacus.  Text in a
// column right of the drawing; the names of points and segments, the plane
// П and its index follow the measured words before them.
#include "chapters/ch16/ch16_14.h"

namespace {


#define PRACTICE_PAGE(name, runs)                                                                                      \
    const PageDescription name = {                                                                                     \
        .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = runs, .flowFonts = ShadowRuns12BodyNames}; \
    MORLIN_PAGE("16.14", name)

// clang-format off
const RunLine Page1Runs[] = {
    {451, 10, BlackText, {{RunFont::Body, "Построим тень в прямоугольной нише при стан-"}}},
    {436, 30, BlackText, {{RunFont::Body, "дартном направлении световых лучей."}}},
    {451, 50, BlackText, {{RunFont::Body, "Найдём тень точки  "}, {RunFont::Italic, "A"},
                  {RunFont::Body, "  на плоскости стены"}}},
    {437, 70, BlackText, {{RunFont::Body, "ниши и проведём через неё прямые,  парал-"}}},
    {436, 90, BlackText, {{RunFont::Body, "лельные  "}, {RunFont::Italic, "AB"}, {RunFont::Body, "  и  "},
                  {RunFont::Italic, "AC"}, {RunFont::Body, "  (см. 16.1)."}}},
};
// clang-format on
PRACTICE_PAGE(Page1, Page1Runs);

// clang-format off
const RunLine Page2Runs[] = {
    {486, 10, BlackText, {{RunFont::Body, "Построение тени в нише  "}, {RunFont::Italic, "ABCD"},
                  {RunFont::Body, "  сводится"}}},
    {470, 30, BlackText, {{RunFont::Body, "к построению теней точек  "}, {RunFont::Italic, "A"}, {RunFont::Body, "  и  "},
                  {RunFont::Italic, "B"}, {RunFont::Body, ",  так"}}},
    {470, 50, BlackText, {{RunFont::Body, "как тени отрезков  "}, {RunFont::Italic, "AB,  BC"}, {RunFont::Body, "  и  "},
                  {RunFont::Italic, "CD"}, {RunFont::Body, "  парал-"}}},
    {470, 70, BlackText, {{RunFont::Body, "лельны самим отрезкам."}}},
};
// clang-format on
PRACTICE_PAGE(Page2, Page2Runs);

// clang-format off
const RunLine Page3Runs[] = {
    {480, 10, BlackText, {{RunFont::Body, "Чтобы построить тень в полукруглой нише,"}}},
    {465, 30, BlackText, {{RunFont::Body, "найдём тень''центра'' дуги и тень точ-"}}},
    {465, 50, BlackText, {{RunFont::Body, "ки  "}, {RunFont::Italic, "A"}, {RunFont::Body, ".  Тень вертикального ребра ка-"}}},
    {465, 70, BlackText, {{RunFont::Body, "сается тени полуокружности."}}},
};
// clang-format on
PRACTICE_PAGE(Page3, Page3Runs);

// clang-format off
const RunLine Page4Runs[] = {
    {477, 10, BlackText, {{RunFont::Body, "В цилиндрической нише падающая тень ог-"}}},
    {453, 30, BlackText, {{RunFont::Body, "раничена вертикальной прямой,  делящей"}}},
    {453, 50, BlackText, {{RunFont::Body, "нишу пополам,  и четвертью окружности."}}},
    {477, 70, BlackText, {{RunFont::Body, "Профильно-проецирующая лучевая плос-"}}},
    {454, 90, BlackText, {{RunFont::Body, "кость,  проведённая через верхнее ребро"}}},
    {453, 110, BlackText, {{RunFont::Body, "ниши  "}, {RunFont::Italic, "AB"},
                   {RunFont::Body, ",  пересекает цилиндр по эллип-"}}},
    {454, 130, BlackText, {{RunFont::Body, "су,  который проецируется на плоскость"}}},
    {453, 150, BlackText, {{RunFont::Body, "П"}, {RunFont::Index, "2"},
                   {RunFont::Body, "  в окружность.  Это видно на профиль-"}}},
    {453, 170, BlackText, {{RunFont::Body, "ной проекции ниши и лучевой плос-"}}},
    {453, 190, BlackText, {{RunFont::Body, "кости."}}},
};
// clang-format on
PRACTICE_PAGE(Page4, Page4Runs);

// clang-format off
const RunLine Page5Runs[] = {
    {501, 10, BlackText, {{RunFont::Body, "Построим тень от полуколонны на стене"}}},
    {485, 30, BlackText, {{RunFont::Body, "и от прямоугольного абака над ней,  а"}}},
    {485, 50, BlackText, {{RunFont::Body, "также собственную тень колонны и абака."}}},
    {500, 70, BlackText, {{RunFont::Body, "Собственная тень колонны строится так"}}},
    {485, 90, BlackText, {{RunFont::Body, "же,  как в 16.12.  Тень,  падающая на"}}},
    {485, 110, BlackText, {{RunFont::Body, "цилиндр от стороны  "}, {RunFont::Italic, "AC"},
                   {RunFont::Body, "  абака,  ограни-"}}},
    {486, 130, BlackText, {{RunFont::Body, "чена дугой окружности.  Касательный к"}}},
    {486, 150, BlackText, {{RunFont::Body, "колонне луч даёт точку  2  на  "}, {RunFont::Italic, "AC"},
                   {RunFont::Body, "  и  на-"}}},
    {486, 170, BlackText, {{RunFont::Body, "ходим проекцию  1'',  а по ней центр"}}},
    {486, 190, BlackText, {{RunFont::Body, "этой окружности на оси колонны."}}},
};
// clang-format on
PRACTICE_PAGE(Page5, Page5Runs);

const RunLine Page6Runs[] = {
    {500, 215, BlackText, {{RunFont::Body, "Обратим внимание,  что луч  2 – 1 – 3  ка-"}}},
    {485, 235, BlackText, {{RunFont::Body, "сается цилиндра,  поэтому в точке  3''"}}},
    {485, 255, BlackText, {{RunFont::Body, "тень полуколонны на стене перекрыва-"}}},
    {485, 275, BlackText, {{RunFont::Body, "ется тенью абака."}}},
    {500, 295, BlackText, {{RunFont::Body, "Тень абака построена с учётом част-"}}},
    {486, 315, BlackText, {{RunFont::Body, "ного положения его рёбер относительно"}}},
    {486, 335, BlackText, {{RunFont::Body, "плоскости  П"}, {RunFont::Index, "2"}, {RunFont::Body, "  (см. 16.1)."}}},
};
PRACTICE_PAGE(Page6, Page6Runs);

// clang-format off
const RunLine Page7Runs[] = {
    {500, 360, BlackText, {{RunFont::Body, "Отрезок  "}, {RunFont::Italic, "AB"}, {RunFont::Body, "  перпендикулярен  П"},
                   {RunFont::Index, "2"}, {RunFont::Body, ","}}},
    {485, 380, BlackText, {{RunFont::Body, "поэтому его тень направлена по фрон-"}}},
    {485, 400, BlackText, {{RunFont::Body, "тальной проекции луча (см. 16.8)."}}},
};
// clang-format on
PRACTICE_PAGE(Page7, Page7Runs);

// clang-format off
const RunLine Page8Runs[] = {
    {501, 10, BlackText, {{RunFont::Body, "Если абак – полуцилиндр,  на его нижней"}}},
    {485, 30, BlackText, {{RunFont::Body, "кромке намечаем ряд точек и через них"}}},
    {485, 50, BlackText, {{RunFont::Body, "проводим световые лучи;  они дают гра-"}}},
    {486, 70, BlackText, {{RunFont::Body, "ницу тени,  падающей от абака на ко-"}}},
    {486, 90, BlackText, {{RunFont::Body, "лонну и на стену."}}},
    {500, 110, BlackText, {{RunFont::Body, "Собственная тень колонны и её тень на"}}},
    {485, 130, BlackText, {{RunFont::Body, "стене построены так же,  как в 16.12."}}},
    {500, 150, BlackText, {{RunFont::Body, "Тень абака на колонне строим спосо-"}}},
    {485, 170, BlackText, {{RunFont::Body, "бом обратных лучей,  начиная от точки  1,"}}},
    {485, 190, BlackText, {{RunFont::Body, "до левого очерка колонны."}}},
    {500, 210, BlackText, {{RunFont::Body, "После точки  "}, {RunFont::Italic, "A"},
                   {RunFont::Body, "  тень абака падает на"}}},
    {485, 230, BlackText, {{RunFont::Body, "стену;  эту её часть также строим об-"}}},
    {485, 250, BlackText, {{RunFont::Body, "ратными лучами."}}},
};
// clang-format on
PRACTICE_PAGE(Page8, Page8Runs);

const RunLine Page9Runs[] = {
    {500, 275, BlackText, {{RunFont::Body, "Отметив точку  4,  получим собственную"}}},
    {485, 295, BlackText, {{RunFont::Body, "тень абака.  Граница падающей от абака"}}},
    {484, 315, BlackText, {{RunFont::Body, "тени состоит из двух дуг подобных эл-"}}},
    {486, 335, BlackText, {{RunFont::Body, "липсов (от верхней и нижней полуокруж-"}}},
    {485, 355, BlackText, {{RunFont::Body, "ностей) и касательного к ним отрезка."}}},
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
