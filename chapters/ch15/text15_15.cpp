// The seven text pages of illustration 15.15: the task, the centre and the
// vertical diameter, the measuring point, the horizontal diameter and the
// square, the half circle in the picture plane, the vanishing line of the
// plane and its distance points.  Pages 3 to 7 take the page before back.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, 0, "Дана перспектива вертикально  расположенного"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "прямоугольника"}, WithinBlanks(RunFont::Letter, " ABCE."),
                         WithinBlanks(RunFont::Body, " Построим окружность  ра-")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "диуса"}, WithinBlanks(RunFont::Letter, " r"),
                         {RunFont::Body, 1, ", лежащую в плоскости"}, WithinBlanks(RunFont::Letter, " ABCE"),
                         WithinBlanks(RunFont::Body, " с центром в")}},
    {15, 70, BlackText, {{RunFont::Body, 0, "точке"}, WithinBlanks(RunFont::Letter, " O"),
                         WithinBlanks(RunFont::Body, " (задан на чертеже  рядом  с  перспективой")}},
    {15, 90, BlackText, {{RunFont::Body, 0, "прямоугольника). Главное расстояние"},
                         WithinBlanks(RunFont::Letter, " SP"), WithinBlanks(RunFont::Body, " известно.")}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(0, 0, 0, 5), Page1Runs);
// The task stands in the left column from x 15, while WhitenPrevious starts at 403, so it stays in
// view through pages 3 to 7. ABCE is set in Letter here but in NameItalic on pages 2, 3 and 6, so
// a change of that name has to be looked for under both fonts.
MORLIN_PAGE("15.15", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {427, 10, BlackText, {{RunFont::Body, 0, "Положение центра окружности в пл."},
                          WithinBlanks(RunFont::NameItalic, " ABCE", -1), WithinBlanks(RunFont::Body, " и  её")}},
    {409, 30, BlackText, {{RunFont::Body, 0, "вертикальный  диаметр  определим,  пользуясь  па-"}}},
    {409, 50, BlackText, {{RunFont::Body, 0, "раллельностью  к  картинной  плоскости."}}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(10, 5, 0, 5), Page2Runs);
// Pages 2 to 6 share the shift 10, 5, 0, 5. WhitenPrevious works with the new page's shift, and
// for pages 3 to 6 the equal values make the whitened area line up with the text of the page
// before. A change to one of these shifts has to be made in all five.
MORLIN_PAGE("15.15", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {432, 10, BlackText, {{RunFont::Body, 0, "Построим точку измерения для прямых плоскос-"}}},
    {408, 30, BlackText, {{RunFont::Body, 0, "ти"}, WithinBlanks(RunFont::NameItalic, " ABCE"),
                          WithinBlanks(RunFont::Body, " и с её помощью  найдём  горизонтальный")}},
    {405, 50, BlackText, {{RunFont::Body, 0, "диаметр  окружности: 1) на прямой"},
                          WithinBlanks(RunFont::NameItalic, " L – L"), {RunFont::Index, 1, "1", 10},
                          WithinBlanks(RunFont::Body, " отложим")}},
    {405, 70, BlackText, {{RunFont::Body, 0, "главное расстояние"}, WithinBlanks(RunFont::NameItalic, " SP"),
                          {RunFont::Body, 1, ", 2)  в качестве  катета  берём"}}},
    {405, 90, BlackText, {{RunFont::Body, 0, "расстояние"}, WithinBlanks(RunFont::NameItalic, " P"),
                          {RunFont::Index, 1, "1", 10}, {RunFont::NameItalic, 1, "L"}, {RunFont::Index, 1, "1", 10},
                          {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(10, 5, 0, 5), Page3Runs);
// The font belongs to a run, so a lowered digit needs a run of its own. The row at y 90 has six:
// the word, P, the index 1, L, the index 1 and the full stop, which together read as P1L1 with
// both digits as indices.
MORLIN_PAGE("15.15", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {432, 10, BlackText, {{RunFont::Body, 0, "Проведём прямую"}, WithinBlanks(RunFont::NameItalic, " N – O", -1),
                          {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ",  получив  на основании"}}},
    {408, 30, BlackText, {{RunFont::Body, 0, "картины точку 1. Вокруг точки 1 построим полуок-"}}},
    {408, 50, BlackText, {{RunFont::Body, 0, "ружность  радиуса"}, WithinBlanks(RunFont::NameItalic, " r", -1),
                          {RunFont::Body, 1, ",  получив точки 2 и 3. Учиты-"}}},
    {408, 70, BlackText, {{RunFont::Body, 0, "вая, что"}, WithinBlanks(RunFont::NameItalic, " N", -1),
                          WithinBlanks(RunFont::Body, " является точкой измерения, находим го-")}},
    {408, 90, BlackText, {{RunFont::Body, 0, "ризонтальный диаметр  окружности, 4 – 5,  и  строим"}}},
    {408, 110, BlackText, {{RunFont::Body, 0, "описанный  вокруг  неё  квадрат."}}},
};
// clang-format on
const PageDescription Page4 = LaterPage15(LaterShift15(10, 5, 0, 5), Page4Runs);
// The last row at y 110 ends near 130 at the row step of 20, within the 140 that page 5 whitens.
// One more row at 130 would reach about 150 and leave a remnant below that edge.
MORLIN_PAGE("15.15", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {432, 10, BlackText, {{RunFont::Body, 0, "В  картинной  плоскости  построим  полуокруж-"}}},
    {408, 30, BlackText, {{RunFont::Body, 0, "ность  радиуса"}, WithinBlanks(RunFont::NameItalic, " r", -1),
                          WithinBlanks(RunFont::Body, " с центром в точке 6 и опишем во-")}},
    {406, 50, BlackText, {{RunFont::Body, 0, "круг неё половину квадрата.  Проводя радиусы,  мо-"}}},
    {406, 70, BlackText, {{RunFont::Body, 0, "жем получить (см. 15.13)  любое  количество  точек"}}},
    {406, 90, BlackText, {{RunFont::Body, 0, "эллипса – перспективы окружности."}}},
};
// clang-format on
const PageDescription Page5 = LaterPage15(LaterShift15(10, 5, 0, 5), Page5Runs);
// The reference to 15.13 is plain text inside the string, so renumbering the illustrations means
// editing it by hand.
MORLIN_PAGE("15.15", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {432, 10, BlackText, {{RunFont::Body, 0, "Прямая"}, WithinBlanks(RunFont::NameItalic, " L – L"),
                          {RunFont::Index, 1, "1", 9},
                          WithinBlanks(RunFont::Body, " представляет собой  линию  схода")}},
    {408, 30, BlackText, {{RunFont::Body, 0, "плоскости"}, WithinBlanks(RunFont::NameItalic, " ABCE.", -1),
                          WithinBlanks(RunFont::Body, " Точки схода восходящих, нисхо-")}},
    {408, 50, BlackText, {{RunFont::Body, 0, "дящих и  горизонтальных  прямых  этой  плоскости"}}},
    {408, 70, BlackText, {{RunFont::Body, 0, "принадлежат линии схода. "}}},
};
// clang-format on
const PageDescription Page6 = LaterPage15(LaterShift15(10, 5, 0, 5), Page6Runs);
// With four rows this page ends higher than the two before it, at y 70. It still has to clear down
// to 140, because page 5 has a row at 90.
MORLIN_PAGE("15.15", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {430, 10, BlackText, {{RunFont::Body, 0, "Диагональ трапеции,  описанной вокруг эллипса"}}},
    {408, 30, BlackText, {{RunFont::Body, 0, "наклонена под углом 45"}, RingAfterInk(RingFill::White, 1, 5),
                          WithinBlanks(RunFont::Body, "   к предметной  плоскости.")}},
    {408, 50, BlackText, {{RunFont::Body, 0, "Её продолжение пересечёт линию схода в точке"},
                          WithinBlanks(RunFont::Letter, " D,")}},
    {408, 70, BlackText, {{RunFont::Body, 0, "называемой точкой дальности  вертикальной  плос-"}}},
    {408, 90, BlackText, {{RunFont::Body, 0, "кости (их две). Эти точки удалены от горизонта так"}}},
    {408, 110, BlackText, {{RunFont::Body, 0, "же как точка зрения от линии схода плоскости,"}}},
    {710, 130, BlackText, {{RunFont::Letter, 0, "DL = SL."}}},
};
// clang-format on
const PageDescription Page7 = LaterPage15(LaterShift15(10, 10, 0, 5), Page7Runs);
// The run after the ring at y 30 begins with three blanks, and the ring is drawn in them; with
// fewer, ring and letters would run together. The equation stands alone at x 710, near the right
// end of the column, as a row of its own at y 130.
MORLIN_PAGE("15.15", Page7);

// Pages 3 to 7 first whiten the right text area down to design y bottom,
// from the rule on, with the page's own shift (taken now, as printing the
// page takes it next).
void WhitenPrevious(const PageDescription& page, double bottom) {
    ShiftTextPagesAcross(page.shift);
    // The left edge 403 lies between page 2's rule at 398 and the leftmost text of pages 2 to 7 at
    // 405. The rule survives each whitening, and each row is covered from its first letter.
    ClearShiftedPage(403, 800, bottom);
}

}  // namespace

void Text15_15Page1() { PrintShiftedPage(Page1); }

void Text15_15Page2() {
    if (!PrintShiftedPage(Page2)) return;
    // The correction is for the rule alone: -10 is the page's first shift value with the sign
    // turned, -3 is smaller than its second value, 5, and the zeros leave the other two bands
    // uncorrected. When Page2's shift changes, these numbers need another look.
    const Banded w = Shift12(-10, -3, 0, 0);
    Select(ThinPen(DarkBlue));
    // The rule is drawn on this page only; pages 3 to 7 rely on it still being there. It ends at y
    // 140, the depth to which pages 4 to 7 whiten.
    ShiftedPageRule(398, w, 140);
}

void Text15_15Page3() {
    // WhitenPrevious makes no such test itself and changes the shift in force, so the return has
    // to come before it. Otherwise page 2's text area would be cleared with the new page never
    // set.
    if (TextHidden) return;
    // Page 2 has rows down to y 50 only, ending near 70, so a depth of 100 is enough here.
    WhitenPrevious(Page3, 100);
    PrintShiftedPage(Page3);
}

void Text15_15Page4() {
    if (TextHidden) return;
    // Page 3's last row at y 90 ends near 110, so the 100 used for page 3 would cut through it;
    // hence 140.
    WhitenPrevious(Page4, 140);
    PrintShiftedPage(Page4);
}

void Text15_15Page5() {
    if (TextHidden) return;
    WhitenPrevious(Page5, 140);
    // Printing comes last, since the new rows lie inside the area just whitened.
    PrintShiftedPage(Page5);
}

void Text15_15Page6() {
    if (TextHidden) return;
    WhitenPrevious(Page6, 140);
    PrintShiftedPage(Page6);
}

// The degree ring in the blanks after "45" leaves ThinPen(Black) and the white
// brush selected.
void Text15_15Page7() {
    // As on pages 3 to 6, a hidden text leaves both the picture and the shift in force untouched.
    if (TextHidden) return;
    WhitenPrevious(Page7, 140);
    PrintShiftedPage(Page7);
}
