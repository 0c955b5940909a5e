// The nine text pages of illustration 15.4, projecting planes.
#include "chapters/ch15/ch15_1.h"

namespace {

// Every page's set lines, black, the running text 19 or 20 high by band
// (the text font's height set to it), its letters 19 high and its signs 20
// (Fonts15), moved across by Shift; the first page by FirstShift, its signs
// 21 high.
constexpr Banded Shift = Bands12(InPixels(10), TimesScaleX(5), InPixels(0), TimesScaleX(-5)).Truncated();
// The shift differs from Shift by the same 10 in the first, second and fourth bands: 20 against 10
// pixels, 15 against 5 and 5 against -5 times the horizontal scale. In the third band both are
// zero, so there the first page starts at its plain design position like the others. A change to
// one of the two constants therefore also changes how page 1 stands against the later pages.
constexpr Banded FirstShift = Bands12(InPixels(20), TimesScaleX(15), InPixels(0), TimesScaleX(5)).Truncated();
// Builds the description that all the pages of this illustration share, so that a page states only
// its lines. The defaults serve pages 2 to 9 and the remark to page 7. Page 1 overrides both, and
// it has to name its shift in order to reach the fonts, as a default argument can be replaced only
// from the left.
constexpr PageDescription Page15_4(PageItems<SetLine> runs, const Banded& shift = Shift,
                                   const RunStyle& fonts = Fonts15(19, 20)) {
    // The text goes in through setLines, so the plain lines stay empty. Of the four heights only
    // the third is 20, the rest are 19. The designators have to keep the order in which
    // PageDescription declares its fields, and a field that is not named here keeps its own
    // default.
    return {.height = Height12Scaled(19, 19, 20, 19),
            .colour = BlackText,
            .lines = {},
            .shift = shift,
            .setsTextFontHeight = true,
            .runStyle = fonts,
            .setLines = runs};
}

// clang-format off
const SetLine Page1Runs[] = {
    {335, 10, BlackText, {{RunFont::Body, 0, "Прямые, проходящая через центр проецирования, называются"}}},
    {298, 30, BlackText, {{RunFont::Body, 0, "проецирующими. Они бывают горизонтальными (параллель-"}}},
    {298, 50, BlackText, {{RunFont::Body, 0, "ными предметной плоскости), параллельными картинной"}}},
    {299, 70, BlackText, {{RunFont::Body, 0, "плоскости (в том числе вертикальными) и общего положе-"}}},
    {298, 90, BlackText, {{RunFont::Body, 0, "ния – не параллельными ни"},
                          WithinBlanks(RunFont::Symbol, " P", -1), {RunFont::Index, 1, "1", 9},
                          {RunFont::Body, 1, ", ни"}, WithinBlanks(RunFont::Symbol, " P", -1),
                          {RunFont::Index, 1, "0"}, {RunFont::Body, 1, "."}}},
    {335, 110, BlackText, {{RunFont::Body, 0, "Положение проецирующих плоскостей в пространстве"}}},
    {298, 130, BlackText, {{RunFont::Body, 0, "определяется инцидентными им проецирующими прямыми."}}},
};
// clang-format on
const PageDescription Page1 = Page15_4(Page1Runs, FirstShift, Fonts15(19, 21));
// Lines are broken by hand, with the hyphen typed into the text: "параллель-" at y 30 goes on as
// "ными" at y 50. A changed word may therefore mean breaking the rest of the paragraph anew. In a
// Symbol face P is the capital pi, so the plane names have to stay in Symbol runs, each with its
// index directly after it. The comma and the full stop that follow go back to Body, or they would
// take the small size of the index.
MORLIN_PAGE("15.4", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {516, 160, BlackText, {{RunFont::Body, 0, "Рассмотрим проецирующую прямую"}}},
    {505, 180, BlackText, {{RunFont::Body, 0, "общего положения"}, WithinBlanks(RunFont::Letter, " NM.")}},
    {505, 200, BlackText, {{RunFont::Body, 0, "Проведём через неё две произволь-"}}},
    {505, 220, BlackText, {{RunFont::Body, 0, "ные плоскости."}}},
    {519, 240, BlackText, {{RunFont::Body, 0, "Их горизонтальные следы"}}},
    {505, 260, BlackText, {{RunFont::Body, 0, "пройдут через точку"}, WithinBlanks(RunFont::Letter, " M."),
                           WithinBlanks(RunFont::Body, " Отме-")}},
    {505, 280, BlackText, {{RunFont::Body, 0, "тим точки их пересечения с основа-"}}},
    {505, 300, BlackText, {{RunFont::Body, 0, "нием"}, WithinBlanks(RunFont::Letter, " k."),
                           WithinBlanks(RunFont::Body, " Точки"), WithinBlanks(RunFont::Letter, " N, A, B"),
                           WithinBlanks(RunFont::Body, " опреде-")}},
    {505, 320, BlackText, {{RunFont::Body, 0, "ляют картинные следы плоскостей."}}},
};
// clang-format on
const PageDescription Page2 = Page15_4(Page2Runs);
// In each line the first run has 0 as its second value. A later run is written with 1 if it joins
// directly, while one that begins with a blank goes through WithinBlanks, as " NM." does here.
// Keep to this when splitting a run, so that the blank stays at the head of the piece that
// follows.
MORLIN_PAGE("15.4", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {518, 350, BlackText, {{RunFont::Body, 0, "Возьмём произвольную точку  пред-"}}},
    {494, 370, BlackText, {{RunFont::Body, 0, "метного следа проецирующей плос-"}}},
    {494, 390, BlackText, {{RunFont::Body, 0, "кости. Проецирующий луч через неё"}}},
    {494, 410, BlackText, {{RunFont::Body, 0, "показывает, что вторичная проекция"}}},
    {494, 430, BlackText, {{RunFont::Body, 0, "точки лежит на картинном следе."}}},
    {519, 450, BlackText, {{RunFont::Body, 0, "Следовательно, перспективой пред-"}}},
    {494, 470, BlackText, {{RunFont::Body, 0, "метного следа проецирующей плос-"}}},
    {494, 490, BlackText, {{RunFont::Body, 0, "кости является её картинный след."}}},
};
// clang-format on
const PageDescription Page3 = Page15_4(Page3Runs);
// Page 2 ends at y 320 and this page starts at 350 in nearly the same column, so the two can stand
// on the screen together. A line added to page 2 has room for one step of 20 at most, down to 340,
// and would then almost touch this page.
MORLIN_PAGE("15.4", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {432, 10, BlackText, {{RunFont::Body, 0, "Когда ось пучка проецирующих плоскостей пер-"}}},
    {405, 30, BlackText, {{RunFont::Body, 0, "пендикулярна предметной плоскости ("}, {RunFont::Letter, 1, "SS"},
                          {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " ^ P"),
                          {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, "),"}}},
    {405, 50, BlackText, {{RunFont::Body, 0, "пучок состоит из вертикальных плоскостей."}}},
    {433, 70, BlackText, {{RunFont::Body, 0, "Их предметные следы пересекаются в точке"},
                          WithinBlanks(RunFont::Letter, " S"), {RunFont::Index, 1, "1", 10},
                          {RunFont::Body, 1, ","}}},
    {405, 90, BlackText, {{RunFont::Body, 0, "а картинные следы перпендикулярны основанию"},
                          WithinBlanks(RunFont::Letter, " k")}},
    {405, 110, BlackText, {{RunFont::Body, 0, "картины."}}},
};
// clang-format on
const PageDescription Page4 = Page15_4(Page4Runs);
// The condition in brackets is made of five runs after the words: the letters SS, their index, the
// sign with the plane's name, its index and the closing bracket. In a Symbol face the character ^
// is the perpendicular sign, so in a Body run it would show as a plain caret.
MORLIN_PAGE("15.4", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {402, 10, BlackText, {{RunFont::Body, 0, "Когда ось пучка проецирующих плоскостей"},
                          WithinBlanks(RunFont::Letter, " SM"), WithinBlanks(RunFont::Body, " па-")}},
    {372, 30, BlackText, {{RunFont::Body, 0, "раллельна картинной плоскости, но наклонена"}}},
    {372, 50, BlackText, {{RunFont::Body, 0, "к предметной плоскости под углом"},
                          WithinBlanks(RunFont::Symbol, " a", -1), {RunFont::Body, 1, ", картинные"}}},
    {373, 70, BlackText, {{RunFont::Body, 0, "следы плоскостей параллельны между собой"}}},
    {372, 90, BlackText, {{RunFont::Body, 0, "и наклонены к основанию картины под углом"},
                          WithinBlanks(RunFont::Symbol, " a.", -1)}},
    {401, 110, BlackText, {{RunFont::Body, 0, "Построение следов начинаем с отметки опорных"}}},
    {372, 130, BlackText, {{RunFont::Body, 0, "точек на прямой"}, WithinBlanks(RunFont::Letter, " k"),
                           {RunFont::Body, 1, ". Угол"}, WithinBlanks(RunFont::Symbol, " a", -1),
                           WithinBlanks(RunFont::Body, " удобно брать 45"), RingAfterInk(RingFill::White, 1, 5),
                           WithinBlanks(RunFont::Body, " или 60"), RingAfterInk(RingFill::White, 1, 5), {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page5 = Page15_4(Page5Runs);
// The angle is a Symbol run because the Latin a gives alpha in a Symbol face. The degree signs are
// rings placed after the ink of the text before them, so each ring has to follow its number, 45 or
// 60, with no other run in between.
MORLIN_PAGE("15.4", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {415, 10, BlackText, {{RunFont::Body, 0, "Если ось пучка проецирующих плоскостей перпен-"}}},
    {385, 30, BlackText, {{RunFont::Body, 0, "дикулярна картинной плоскости (прямая"},
                          WithinBlanks(RunFont::Letter, " SP"), {RunFont::Body, 1, "), картин-"}}},
    {385, 50, BlackText, {{RunFont::Body, 0, "ные следы определяются главной точкой"},
                          WithinBlanks(RunFont::Letter, " P"), WithinBlanks(RunFont::Body, " картины")}},
    {385, 70, BlackText, {{RunFont::Body, 0, "и опорными точками на основании картины"},
                          WithinBlanks(RunFont::Letter, " k.")}},
    {416, 90, BlackText, {{RunFont::Body, 0, "Предметные следы плоскостей перпенди-"}}},
    {385, 110, BlackText, {{RunFont::Body, 0, "кулярны основанию картины."}}},
};
// clang-format on
const PageDescription Page6 = Page15_4(Page6Runs);
// The x of a line is written out and not worked out from a margin: a paragraph opens at 415 or 416
// and goes on at 385. To move the column, change every line by the same amount.
MORLIN_PAGE("15.4", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {439, 10, BlackText, {{RunFont::Body, 0, "Когда ось пучка проецирующих плоскостей"},
                          WithinBlanks(RunFont::Letter, " SN")}},
    {410, 30, BlackText, {{RunFont::Body, 0, "параллельна предметной плоскости, но накло-"}}},
    {410, 50, BlackText, {{RunFont::Body, 0, "нена к картине под углом"},
                          WithinBlanks(RunFont::Symbol, " a", -1), {RunFont::Body, 1, ", картинные следы"}}},
    {410, 70, BlackText, {{RunFont::Body, 0, "проецирующих плоскостей сходятся в точке"},
                          WithinBlanks(RunFont::Letter, " N")}},
    {409, 90, BlackText, {{RunFont::Body, 0, "на линии горизонта, а предметные следы на-"}}},
    {410, 110, BlackText, {{RunFont::Body, 0, "клонены к основанию картины под углом"},
                           WithinBlanks(RunFont::Symbol, " a.", -1)}},
};
// clang-format on
const PageDescription Page7 = Page15_4(Page7Runs);
// This page starts at y 10, as pages 4, 5, 6 and 8 do, and their columns overlap. Only one of them
// can be readable on the screen at a time.
MORLIN_PAGE("15.4", Page7);

// The closing remark, at the bottom left, left of the panel that follows.
// clang-format off
const SetLine Page7RemarkRuns[] = {
    {40, 440, BlackText, {{RunFont::Body, 0, "Отсюда следует, что прямые, параллельные"}}},
    {20, 460, BlackText, {{RunFont::Body, 0, "предметной плоскости и наклонённые к кар-"}}},
    {20, 480, BlackText, {{RunFont::Body, 0, "тине под углом"}, WithinBlanks(RunFont::Symbol, " a = 45", -1),
                          RingAfterInk(RingFill::White, 1, 5), {RunFont::Body, 1, ", имеют точкой схода"}}},
    {20, 500, BlackText, {{RunFont::Body, 0, "точку дальности на горизонте ("}, {RunFont::Letter, 1, "SP = PN"},
                          {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page7Remark = Page15_4(Page7RemarkRuns);
// The equality SP = PN follows from the angle: a right triangle with 45 degrees at one corner has
// two equal legs. If the angle in the text changes, the equality no longer holds. The ring again
// comes directly after the run that ends in 45.
MORLIN_PAGE("15.4", Page7Remark);

// clang-format off
const SetLine Page8Runs[] = {
    {378, 10, BlackText, {{RunFont::Body, 0, "Если ось пучка проецирующих плоскостей  параллельна"}}},
    {350, 30, BlackText, {{RunFont::Body, 0, "и картине, и предметной плоскости (т. е."},
                          WithinBlanks(RunFont::Letter, " m || k"), {RunFont::Body, 1, "), то кар-"}}},
    {351, 50, BlackText, {{RunFont::Body, 0, "тинный и предметный следы таких плоскостей парал-"}}},
    {350, 70, BlackText, {{RunFont::Body, 0, "лельны основанию картины"}, WithinBlanks(RunFont::Letter, " k.")}},
};
// clang-format on
const PageDescription Page8 = Page15_4(Page8Runs);
// The double blank before "параллельна" is part of the string and widens that gap on the screen.
MORLIN_PAGE("15.4", Page8);

// A remark at the bottom left, left of the panel that follows.
// clang-format off
const SetLine Page9Runs[] = {
    {38, 410, BlackText, {{RunFont::Body, 0, "Заметим, что перспектива любой прямой, лежащей"}}},
    {20, 430, BlackText, {{RunFont::Body, 0, "в такой плоскости, параллельна горизонту"},
                          WithinBlanks(RunFont::Letter, " h.")}},
    {38, 450, BlackText, {{RunFont::Body, 0, "Если картинный след такой плоскости"}}},
    {20, 470, BlackText, {{RunFont::Body, 0, "лежит ниже линии горизонта, то все прямые"}}},
    {20, 490, BlackText, {{RunFont::Body, 0, "в ней нисходящие, если выше – восходящие."}}},
};
// clang-format on
const PageDescription Page9 = Page15_4(Page9Runs);
// Two paragraphs, both opening at x 38 and going on at 20. Unlike the remark to page 7, this one
// is a page with a function of its own, so the caller decides when it appears.
MORLIN_PAGE("15.4", Page9);

}  // namespace

// The descriptions sit in an unnamed namespace, which lets the other text files of the chapter use
// names such as Page1 and Shift for their own. These functions are what callers outside use. Where
// nothing follows the page, the result of PrintPage is not needed and is dropped.
void Text15_4Page1() { PrintPage(Page1); }
void Text15_4Page2() { PrintPage(Page2); }
void Text15_4Page3() { PrintPage(Page3); }
void Text15_4Page4() { PrintPage(Page4); }
void Text15_4Page5() { PrintPage(Page5); }
void Text15_4Page6() { PrintPage(Page6); }
// The remark is printed only for the value 1 exactly; 0, 2 or -1 give the page alone.
void Text15_4Page7(int withRemark) {
    // A false result ends the call here, so the remark never appears without the page it draws its
    // conclusion from.
    if (!PrintPage(Page7)) return;
    if (withRemark == 1) PrintPage(Page7Remark);
}
void Text15_4Page8() { PrintPage(Page8); }
void Text15_4Page9() { PrintPage(Page9); }
