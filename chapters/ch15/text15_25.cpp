// The text pages of illustration 15.25: the choice of the viewpoint and
// the height of the horizon, the angle of view, the position of the
// picture plane, the high horizon, the principal distance, the enlarged
// perspective and the frontal perspective.  The letters and the degree
// sign set into the lines follow the measured words before them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 in the first band, then 19, 20 and 19 times
// TextScaleY.


// Page 1, two columns with a rule between them: the viewpoint and the
// height of the horizon (left), the kinds of horizon in use (right).
const TextLine Page1Lines[] = {
    {32, 10, "Точка зрения должна быть выбрана так, чтобы соору-"},
    {15, 30, "жение не заслонялось другими объектами, а его"},
    {15, 50, "форма и особенности были выявлены наиболее"},
    {15, 70, "полно, и там, где ожидается большинство зрителей."},
    {32, 90, "Высота горизонта определяется расстоянием"},
    {15, 110, "точки зрения от основной предметной плоскости"},
    {15, 130, "(как правило, от земли), а в перспективе это высо-"},
    {33, 190, "Различают перспективы с высоким, нормаль-"},
    {15, 210, "ным и низким горизонтом, а также с горизонтом,"},
    {15, 230, "совпадающим с основанием картины."},
    {460, 10, "Высокий горизонт применяют при изобра-"},
    {445, 30, "жении обширных пространств (перспектива"},
    {445, 50, "с высоты птичьего полёта), низкий – когда"},
    {445, 70, "зритель находится значительно ниже"},
    {446, 90, "рассматриваемого сооружения."},
    {460, 110, "В архитектурной практике чаще всего"},
    {445, 130, "применяют нормальный горизонт, распо-"},
    {445, 150, "ложенный примерно на высоте человече-"},
    {445, 170, "ского роста в масштабе ортогональных"},
    {446, 190, "проекций, по которым строят перспективу."},
};
// clang-format off
const SetLine Page1Runs[] = {
    {15, 150, BlackText, {{RunFont::Body, 0, "та есть расстояние от линии горизонта  "},
                          WithinBlanks(RunFont::Italic, "h"), WithinBlanks(RunFont::Body, "  до  основания")}},
    {15, 170, BlackText, {{RunFont::Body, 0, "картины  "}, WithinBlanks(RunFont::Italic, "k.")}},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = Shift12(5, 5, 0, 5),
                               .setsTextFontHeight = true,
                               .setLines = Page1Runs};
// The page draws its lines from two arrays. Page1Runs holds the two lines at y 150 and 170, which
// need an italic letter among upright words, and they fill the gap that Page1Lines leaves in the
// left column between y 130 and 190. A line moved from one array to the other must keep its x and
// y, or the sentence that runs through both falls apart.
MORLIN_PAGE("15.25", Page1);

// Page 2, the angle of view and perspective (а); the degree ring follows
// the "30" of its line, the words after it a word space after the ring.
// clang-format off
const SetLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Важным параметром является угол зрения – угол между"}}},
    {18, 30, BlackText, {{RunFont::Body, 0, "горизонтальными проекциями крайних проецирующих"}}},
    {17, 50, BlackText, {{RunFont::Body, 0, "прямых.  Угол в 30"}, RingAfterInk(RingFill::White, 1, 4),
                         WithinBlanks(RunFont::Body, " рекомендуется принимать")}},
    {18, 70, BlackText, {{RunFont::Body, 0, "за норму для перспективы с нормальным"}}},
    {18, 90, BlackText, {{RunFont::Body, 0, "горизонтом."}}},
    {30, 115, BlackText, {{RunFont::Body, 0, "(а) Перспектива параллелепипеда, построенная"}}},
    {32, 135, BlackText, {{RunFont::Body, 0, "при таком угле зрения, даёт верное представ-"}}},
    {32, 155, BlackText, {{RunFont::Body, 0, "ление об объекте."}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(30, 5, 0, 5),
                               .setsTextFontHeight = true,
                               .runStyle = {.space = RunSpace::WordSpace},
                               .setLines = Page2Runs};
// Page 2 is the top of a column that pages 3 and 4 continue. Lines of one paragraph stand 20 units
// apart and the parts 25: 90 to 115 before (а) here, 155 to 180 at the start of page 3, 260 to 285
// at the start of page 4. A line added here therefore means moving the y values of both later
// pages.
MORLIN_PAGE("15.25", Page2);

// Line breaks and hyphens are fixed in the strings, so a word can be split between two entries, as
// "полу-" and "чим" are here. Changing a word means breaking the rest of the paragraph again by
// hand.
const TextLine Page3Lines[] = {
    {30, 180, "(б) переместив точку зрения к объекту,  полу-"},
    {33, 200, "чим сближение точек схода.  Изображение"},
    {33, 220, "при этом хуже передаёт форму паралле-"},
    {33, 240, "лепипеда.  Такую перспективу называют"},
    {33, 260, "острой."},
};
// The page has no set lines, so the members that serve them are left out and keep their defaults.
// Designated initializers must follow the order in which the members are declared: height, colour,
// lines, shift, then the members for set lines, as page 2 shows.
const PageDescription Page3 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = Shift12(25, 0, 0, 5)};
MORLIN_PAGE("15.25", Page3);

// The first line is indented by 12 units, 30 against 18, which brings the later lines back to the
// left edge of the opening paragraph of page 2. Page 3 stands further in, at 33, because it is the
// counterpart of item (а).
const TextLine Page4Lines[] = {
    {30, 285, "При удалении точки зрения  от объекта,  пер-"},
    {18, 305, "спектива становится менее выразительной и всё"},
    {18, 325, "больше напоминает аксонометрию."},
};
const PageDescription Page4 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .shift = Shift12(25, 0, 0, 5)};
MORLIN_PAGE("15.25", Page4);

const TextLine Page5Lines[] = {
    {30, 10, "Картинную плоскость следует располагать перпендикулярно"},
    {17, 30, "биссектрисе угла зрения (а),  иначе перспектива может"},
    {17, 50, "оказаться сильно искажённой (б)."},
};
// The four numbers belong to the scale bands: 5 to the right up to 1.2, no shift from there to
// 1.65, and 5 again above it. The x of 17 is thus the true left edge just in the two middle bands.
const PageDescription Page5 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .shift = Shift12(5, 0, 0, 5)};
MORLIN_PAGE("15.25", Page5);

// Pages 5 and 6 both open at x 30, y 10, so they take the same place and cannot stand on the
// screen together.
const TextLine Page6Lines[] = {
    {30, 10, "Угол зрения для перспективы с высоким"},
    {15, 30, "горизонтом следует принимать меньшим,"},
    {16, 50, "чем для перспективы с нормальным"},
    {16, 70, "горизонтом. Его определяют по эмпири-"},
    {16, 90, "ческим формулам."},
};
const PageDescription Page6 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .shift = Shift12(5, 0, 0, 5)};
MORLIN_PAGE("15.25", Page6);

// The pairs of digits name points of the drawing: position n has the width from point 2n - 1 to
// point 2n, so the third one is 5 – 6 and the fourth 7 – 8. A change of the numbering has to be
// made in the text and in the picture alike.
const TextLine Page7Lines[] = {
    {346, 10, "Главное расстояние выбирают в зависимости от того, какой"},
    {330, 30, "ширины должно быть перспективное изображение."},
    {345, 50, "На рисунке показаны 4 положения основания картины:"},
    {330, 70, "1) плоскость проекций между точкой зрения и зданием,"},
    {330, 90, "ширина перспективы – отрезок 1 – 2;"},
    {330, 110, "2) плоскость касается ближнего угла здания, ширина 3 – 4;"},
    {330, 130, "3) плоскость рассекает здание, ширина 5 – 6;"},
    {330, 150, "4) здание расположено между точкой зрения и"},
    {329, 170, "плоскостью проекций, ширина перспективы –"},
    {330, 190, "отрезок 7 – 8."},
};
const PageDescription Page7 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .shift = Shift12(5, 0, 0, 5)};
MORLIN_PAGE("15.25", Page7);

const TextLine Page8Lines[] = {
    {365, 10, "Построим перспективу,  полагая,  что объект расположен"},
    {350, 30, "между плоскостью проекций и точкой зрения."},
};
const PageDescription Page8 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .shift = Shift12(20, 0, 0, 5)};
MORLIN_PAGE("15.25", Page8);

// Page 9 starts at y 60, 30 units under the last line of page 8, so both can be seen at once, one
// below the other.
const TextLine Page9Lines[] = {
    {362, 60, "Если потребуется построить перспективу настолько круп-"},
    {343, 80, "ной, что основание картины не поместится в пределах"},
    {344, 100, "чертежа, то все горизонтальные и вертикальные отрезки,"},
    {343, 120, "полученные при построении, следует увеличить в нужное"},
    {343, 140, "число раз."},
};
// The shift equals that of page 8. The two paragraphs form one column with left edges at 350 and
// 343, and they keep this distance in each band as long as both shifts are changed together.
const PageDescription Page9 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = Page9Lines,
                               .shift = Shift12(20, 0, 0, 5)};
MORLIN_PAGE("15.25", Page9);

// The double blanks in the first line are part of the string and widen the line. Reducing them to
// single ones would make it shorter against the line under it.
const TextLine Page10Lines[] = {
    {30, 10, "Фронтальная перспектива отличается от угловой  тем,  что  одна  группа  доминирующих  направлений"},
    {15, 30, "(фасад объекта) параллельна картинной плоскости, а точкой схода второй группы является главная"},
    {15, 50, "точка картины.  В некоторых случаях можно построить смешанную, фронтально-угловую"},
    {15, 70, "перспективу."},
};
const PageDescription Page10 = {.height = PageBody15,
                                .colour = BlackText,
                                .lines = Page10Lines,
                                .shift = Shift12(20, 0, 0, 5)};
MORLIN_PAGE("15.25", Page10);

}  // namespace

void Text15_25Page1() {
    // When PrintPage reports false the function leaves before it selects a pen or draws, so the
    // rule does not appear without its text.
    if (!PrintPage(Page1)) return;
    // The rule between the columns, moved with the correction of the "h"
    // of the left column: 14 left in the first band, none above it.
    constexpr Banded hCorrection = Bands12(InPixels(-14), InPixels(0), InPixels(0), InPixels(0));
    // ShiftedPageRule is given no pen, so the pen has to be selected before the call.
    Select(ThinPen(DarkBlue));
    // The view is moved twice, by the page's own shift and then by the correction, so that the
    // rule follows the text. In the second band x is 428 and the shift 5, which brings the rule
    // back to about 433, 12 units left of the right column's 445. In the first band the 14 pixels
    // of the correction come off after the shift.
    ShiftedPageRule(View(DesignUnits).ShiftedWithPage(Page1.shift.Truncated()).ShiftedWithPage(hCorrection),
                    DesignBands12(433, 428, 433, 433).Value(), 240);
}
// The result of PrintPage is dropped here and in the functions below, because nothing is drawn
// after the text that would depend on it.
void Text15_25Page2() { PrintPage(Page2); }
void Text15_25Page3() { PrintPage(Page3); }
void Text15_25Page4() { PrintPage(Page4); }
void Text15_25Page5() { PrintPage(Page5); }
void Text15_25Page6() { PrintPage(Page6); }
void Text15_25Page7() { PrintPage(Page7); }
void Text15_25Page8() { PrintPage(Page8); }
void Text15_25Page9() { PrintPage(Page9); }
void Text15_25Page10() { PrintPage(Page10); }
