// The text pages of illustration 16.14, shadows in building practice: the
// rectangular, gabled, semicircular and cylindrical niches, and the
// half-columns with a rectangular and a half-cylindrical abacus.  Text in a
// column right of the drawing; the names of points and segments, the plane
// П and its index follow the measured words before them.
#include "chapters/ch16/ch16_14.h"

namespace {


// Defines one page constant of the illustration and hands it to MORLIN_PAGE with the number
// "16.14", so pages that differ only in name and runs keep the same height, colour and run style.
// lines stays empty because the text goes in through setLines. No line count travels beside the
// runs, so pass the array by its own name. The designators have to keep the order in which
// PageDescription declares its members. PRACTICE_PAGE(Page1, Page1Runs) gives a constant Page1
// followed by MORLIN_PAGE("16.14", Page1), whose semicolon comes from the place of use. Since it
// declares things, it belongs at namespace scope, after its run array.
#define PRACTICE_PAGE(name, runs)                                    \
    const PageDescription name = {.height = ShadowPageBody,          \
                                  .colour = BlackText,               \
                                  .lines = {},                       \
                                  .setsTextFontHeight = true,        \
                                  .runStyle = ShadowRuns12BodyNames, \
                                  .setLines = runs};                 \
    MORLIN_PAGE("16.14", name)

// clang-format off
const SetLine Page1Runs[] = {
    {451, 10, BlackText, {{RunFont::Body, 0, "Построим тень в прямоугольной нише при стан-"}}},
    {436, 30, BlackText, {{RunFont::Body, 0, "дартном направлении световых лучей."}}},
    {451, 50, BlackText, {{RunFont::Body, 0, "Найдём тень точки  "}, WithinBlanks(RunFont::Italic, "A"),
                          WithinBlanks(RunFont::Body, "  на плоскости стены")}},
    {437, 70, BlackText, {{RunFont::Body, 0, "ниши и проведём через неё прямые,  парал-"}}},
    {436, 90, BlackText, {{RunFont::Body, 0, "лельные  "}, WithinBlanks(RunFont::Italic, "AB"),
                          WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "AC"),
                          WithinBlanks(RunFont::Body, "  (см. 16.1).")}},
};
// clang-format on
PRACTICE_PAGE(Page1, Page1Runs);

// clang-format off
const SetLine Page2Runs[] = {
    {486, 10, BlackText, {{RunFont::Body, 0, "Построение тени в нише  "}, WithinBlanks(RunFont::Italic, "ABCD"),
                          WithinBlanks(RunFont::Body, "  сводится")}},
    {470, 30, BlackText, {{RunFont::Body, 0, "к построению теней точек  "}, WithinBlanks(RunFont::Italic, "A"),
                          WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "B"),
                          {RunFont::Body, 1, ",  так"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "как тени отрезков  "}, WithinBlanks(RunFont::Italic, "AB,  BC"),
                          WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "CD"),
                          WithinBlanks(RunFont::Body, "  парал-")}},
    {470, 70, BlackText, {{RunFont::Body, 0, "лельны самим отрезкам."}}},
};
// clang-format on
PRACTICE_PAGE(Page2, Page2Runs);

// clang-format off
const SetLine Page3Runs[] = {
    {480, 10, BlackText, {{RunFont::Body, 0, "Чтобы построить тень в полукруглой нише,"}}},
    {465, 30, BlackText, {{RunFont::Body, 0, "найдём тень''центра'' дуги и тень точ-"}}},
    {465, 50, BlackText, {{RunFont::Body, 0, "ки  "}, WithinBlanks(RunFont::Italic, "A"),
                          {RunFont::Body, 1, ".  Тень вертикального ребра ка-"}}},
    {465, 70, BlackText, {{RunFont::Body, 0, "сается тени полуокружности."}}},
};
// clang-format on
PRACTICE_PAGE(Page3, Page3Runs);

// clang-format off
const SetLine Page4Runs[] = {
    {477, 10, BlackText, {{RunFont::Body, 0, "В цилиндрической нише падающая тень ог-"}}},
    {453, 30, BlackText, {{RunFont::Body, 0, "раничена вертикальной прямой,  делящей"}}},
    {453, 50, BlackText, {{RunFont::Body, 0, "нишу пополам,  и четвертью окружности."}}},
    {477, 70, BlackText, {{RunFont::Body, 0, "Профильно проецирующая лучевая плос-"}}},
    {454, 90, BlackText, {{RunFont::Body, 0, "кость,  проведённая через верхнее ребро"}}},
    {453, 110, BlackText, {{RunFont::Body, 0, "ниши  "}, WithinBlanks(RunFont::Italic, "AB"),
                           {RunFont::Body, 1, ",  пересекает цилиндр по эллип-"}}},
    {454, 130, BlackText, {{RunFont::Body, 0, "су,  который проецируется на плоскость"}}},
    {453, 150, BlackText, {{RunFont::Body, 0, "П"}, {RunFont::Index, 1, "2", 9},
                           WithinBlanks(RunFont::Body, "  в окружность.  Это видно на профиль-")}},
    {453, 170, BlackText, {{RunFont::Body, 0, "ной проекции ниши и лучевой плос-"}}},
    {453, 190, BlackText, {{RunFont::Body, 0, "кости."}}},
};
// clang-format on
PRACTICE_PAGE(Page4, Page4Runs);

// clang-format off
const SetLine Page5Runs[] = {
    {501, 10, BlackText, {{RunFont::Body, 0, "Построим тень от полуколонны на стене"}}},
    {485, 30, BlackText, {{RunFont::Body, 0, "и от прямоугольного абака над ней,  а"}}},
    {485, 50, BlackText, {{RunFont::Body, 0, "также собственную тень колонны и абака."}}},
    {500, 70, BlackText, {{RunFont::Body, 0, "Собственная тень колонны строится так"}}},
    {485, 90, BlackText, {{RunFont::Body, 0, "же,  как в 16.12.  Тень,  падающая на"}}},
    {485, 110, BlackText, {{RunFont::Body, 0, "цилиндр от стороны  "}, WithinBlanks(RunFont::Italic, "AC"),
                           WithinBlanks(RunFont::Body, "  абака,  ограни-")}},
    {486, 130, BlackText, {{RunFont::Body, 0, "чена дугой окружности.  Касательный к"}}},
    {486, 150, BlackText, {{RunFont::Body, 0, "колонне луч даёт точку  2  на  "},
                           WithinBlanks(RunFont::Italic, "AC"), WithinBlanks(RunFont::Body, "  и  на-")}},
    {486, 170, BlackText, {{RunFont::Body, 0, "ходим проекцию  1'',  а по ней центр"}}},
    {486, 190, BlackText, {{RunFont::Body, 0, "этой окружности на оси колонны."}}},
};
// clang-format on
PRACTICE_PAGE(Page5, Page5Runs);

// clang-format off
const SetLine Page6Runs[] = {
    {500, 215, BlackText, {{RunFont::Body, 0, "Обратим внимание,  что луч  2 – 1 – 3  ка-"}}},
    {485, 235, BlackText, {{RunFont::Body, 0, "сается цилиндра,  поэтому в точке  3''"}}},
    {485, 255, BlackText, {{RunFont::Body, 0, "тень полуколонны на стене перекрыва-"}}},
    {485, 275, BlackText, {{RunFont::Body, 0, "ется тенью абака."}}},
    {500, 295, BlackText, {{RunFont::Body, 0, "Тень абака построена с учётом част-"}}},
    {486, 315, BlackText, {{RunFont::Body, 0, "ного положения его рёбер относительно"}}},
    {486, 335, BlackText, {{RunFont::Body, 0, "плоскости  П"}, {RunFont::Index, 1, "2", 9},
                           WithinBlanks(RunFont::Body, "  (см. 16.1).")}},
};
// clang-format on
PRACTICE_PAGE(Page6, Page6Runs);

// clang-format off
const SetLine Page7Runs[] = {
    {500, 360, BlackText, {{RunFont::Body, 0, "Отрезок  "}, WithinBlanks(RunFont::Italic, "AB"),
                           WithinBlanks(RunFont::Body, "  перпендикулярен  П"), {RunFont::Index, 1, "2", 9},
                           {RunFont::Body, 1, ","}}},
    {485, 380, BlackText, {{RunFont::Body, 0, "поэтому его тень направлена по фрон-"}}},
    {485, 400, BlackText, {{RunFont::Body, 0, "тальной проекции луча (см. 16.8)."}}},
};
// clang-format on
PRACTICE_PAGE(Page7, Page7Runs);

// clang-format off
const SetLine Page8Runs[] = {
    {501, 10, BlackText, {{RunFont::Body, 0, "Если абак – полуцилиндр,  на его нижней"}}},
    {485, 30, BlackText, {{RunFont::Body, 0, "кромке намечаем ряд точек и через них"}}},
    {485, 50, BlackText, {{RunFont::Body, 0, "проводим световые лучи;  они дают гра-"}}},
    {486, 70, BlackText, {{RunFont::Body, 0, "ницу тени,  падающей от абака на ко-"}}},
    {486, 90, BlackText, {{RunFont::Body, 0, "лонну и на стену."}}},
    {500, 110, BlackText, {{RunFont::Body, 0, "Собственная тень колонны и её тень на"}}},
    {485, 130, BlackText, {{RunFont::Body, 0, "стене построены так же,  как в 16.12."}}},
    {500, 150, BlackText, {{RunFont::Body, 0, "Тень абака на колонне строим спосо-"}}},
    {485, 170, BlackText, {{RunFont::Body, 0, "бом обратных лучей,  начиная от точки  1,"}}},
    {485, 190, BlackText, {{RunFont::Body, 0, "до левого очерка колонны."}}},
    {500, 210, BlackText, {{RunFont::Body, 0, "После точки  "}, WithinBlanks(RunFont::Italic, "A"),
                           WithinBlanks(RunFont::Body, "  тень абака падает на")}},
    {485, 230, BlackText, {{RunFont::Body, 0, "стену;  эту её часть также строим об-"}}},
    {485, 250, BlackText, {{RunFont::Body, 0, "ратными лучами."}}},
};
// clang-format on
PRACTICE_PAGE(Page8, Page8Runs);

// clang-format off
const SetLine Page9Runs[] = {
    {500, 275, BlackText, {{RunFont::Body, 0, "Отметив точку  4,  получим собственную"}}},
    {485, 295, BlackText, {{RunFont::Body, 0, "тень абака.  Граница падающей от абака"}}},
    {484, 315, BlackText, {{RunFont::Body, 0, "тени состоит из двух дуг подобных эл-"}}},
    {486, 335, BlackText, {{RunFont::Body, 0, "липсов (от верхней и нижней полуокруж-"}}},
    {485, 355, BlackText, {{RunFont::Body, 0, "ностей) и касательного к ним отрезка."}}},
};
// clang-format on
PRACTICE_PAGE(Page9, Page9Runs);

}  // namespace

// Five rows from y 10 to 90, 20 units apart. A paragraph opens at x 451 and goes on about 15 units
// further left, at 436 or 437. Lines are broken by hand, so a word split by a hyphen has its other
// half in the next entry.
void Text16_14Page1() { PrintPage(Page1); }
// Starts at y 10 like Page1, so the two would print over each other if both stood on the screen.
// Names that share a line, such as "AB,  BC", may form one italic run, since the blanks between
// them are part of the string.
void Text16_14Page2() { PrintPage(Page2); }
// The third row shows how punctuation is joined on: after the italic "A" the run starting with a
// full stop has a gap of 1, while words with blanks of their own go through WithinBlanks. The
// first run of a row has a gap of 0.
void Text16_14Page3() { PrintPage(Page3); }
// Ten rows, down to y 190. The index of П is a separate run with a drop of 9, so in the row at 150
// it stands at 159, still above the next row at 170. П and its index must stay in the same row,
// because a run is placed after the one before it.
void Text16_14Page4() { PrintPage(Page4); }
void Text16_14Page5() { PrintPage(Page5); }
// Holds the rows from y 215 to 335, below those of Page5. The break between the two pages is 25
// units against 20 inside a page, which sets the paragraphs apart; moving one page means moving
// the pages under it by the same amount.
void Text16_14Page6() { PrintPage(Page6); }
// Closes the column with the rows 360 to 400, again 25 units below the last row of Page6. In its
// first row the comma after the index is a body run with a gap of 1, and its drop is left out, so
// it returns to the line.
void Text16_14Page7() { PrintPage(Page7); }
// Uses the column from the top again, y 10 to 250, and therefore covers the same rows as Page5 and
// Page6. These texts are alternatives to one another, and a caller has to clear the column before
// changing from one to the other.
void Text16_14Page8() { PrintPage(Page8); }
// Continues Page8: its first row at y 275 is 25 units below the last one there, at 250. The rows
// begin between x 484 and 486 after the opening one at 500; such differences of a unit belong to
// single rows, so keep them when the wording changes.
void Text16_14Page9() { PrintPage(Page9); }
