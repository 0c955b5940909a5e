// The text pages of illustration 8.1: the definitions of a surface with its
// equations (page 1), the outline and the contour line (page 2), the frame
// and shading (page 3), and the legends and captions of the pictures
// (pages 4 to 8).
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cstddef>

namespace {


// The left column, one entry per printed row as x, y and text. Rows are broken by hand, with a
// hyphen where a word runs on into the next entry, so a longer row means breaking the ones after
// it again. Rows stand 20 apart at x 30, and a paragraph opens about 15 further right. The larger
// jumps in y are kept free for the equations: 100 to 200 takes the set lines at 125, 150 and 175,
// 240 to 300 the formula at 275, 300 to 350 the one at 325, and 370 to 460 the set lines at 395,
// 420 and 440.
const TextLine Page1Left[] = {
    {45, 20, "Поверхность  можно  рассматривать  как"},
    {30, 40, "границу  смежных  областей  простран-"},
    {30, 60, "ства,  т. е.  как  двухпараметрическое"},
    {30, 80, "множество  точек.  Её  параметрическое"},
    {30, 100, "уравнение  имеет  вид:"},
    {70, 200, "–  числовые  параметры.  Явное  урав-"},
    {30, 220, "нение  выражает  одну  из  координат"},
    {30, 240, "через  две  другие:"},
    {47, 300, "Неявная  форма  уравнения:"},
    {45, 350, "Так,  трёхосный  эллипсоид  задаётся"},
    {30, 370, "уравнением"},
    {45, 460, "Плоскость  –  поверхность  первого"},
    {30, 480, "порядка,  её  уравнение:"},
};
// The right column, 390 units right of the left one: its rows start at x 420 and its paragraphs at
// 435 or 437. It has no gaps for equations, only one step of 30 instead of 20, from 140 to 170,
// where the text turns from the parameters to the kinematic definition. It is a table of its own
// because Page1 prints it as a block beside its main lines.
const TextLine Page1Right[] = {
    {435, 20, "Одни  из  постоянных,  входящих  в"},
    {420, 40, "уравнение  поверхности,  определяют"},
    {420, 60, "её  положение  в  пространстве  (пара-"},
    {420, 80, "метры  положения),  другие  –  её  фор-"},
    {420, 100, "му  (параметры  формы).  У  плоскости"},
    {420, 120, "есть  только  параметры  положения,"},
    {420, 140, "параметров  формы  у  неё  нет."},
    {437, 170, "Поверхность  можно  задать  и  кинема-"},
    {420, 190, "тически  –  как  след  образующей  ли-"},
    {420, 210, "нии,  движущейся  в  пространстве."},
    {420, 230, "Минимальная  совокупность  элементов"},
    {420, 250, "вместе  с  законом  образования  поверх-"},
    {420, 270, "ности  называется  её  определителем."},
    {435, 290, "По  виду  образующей  различают  поверх-"},
    {420, 310, "ности  линейчатые  (образующая  –  пря-"},
    {420, 330, "мая)  и  циклические  (образующая  –"},
    {420, 350, "окружность),  по  закону  её  движения  –"},
    {420, 370, "поверхности  вращения,  переноса,  вин-"},
    {420, 390, "товые,  с  одной,  двумя  или  тремя"},
    {420, 410, "направляющими  и  т. д."},
    {435, 430, "Кинематический  способ  удобен  для"},
    {420, 450, "изображения  поверхности  на  чертеже,"},
    {420, 470, "однако  не  всякую  поверхность  можно"},
    {420, 490, "получить  движением  образующей"},
    {420, 510, "линии."},
};
// These rows complete sentences of Page1Left and have to move with them. The first shares y 200
// with the left column's row that begins with a dash: the letters stand at x 30 and the black
// words go on at x 70. The other two stand in the gaps left at 275 and 325. They are apart from
// the black text because a block has one height, colour and style for its whole table.
const TextLine Page1Formulas[] = {
    {30, 200, "u,  v"},
    {150, 275, "z  =  F (x,  y)."},
    {150, 325, "F (x,  y,  z)  =  0."},
};
// The lines of the sphere: the blue italic names a word space after the
// words before them, the words after them a word space after their ink.
constexpr SetFont FormulaItalic = {LargeBody8, Times, Italic};
// The parametric equations, each F with its index after it; the
// ellipsoid's equation, each square after its letters; the plane's
// equation; and each tail "− 1 = 0." a word space after its equation.
constexpr SetFont IndexFont = {FixedHeight(15), Times, Regular};
// clang-format off
const SetLine Page1Sphere[] = {
    {100, 125, BlueText, {{FormulaItalic, 0, "x  =  F"}, {IndexFont, 0.5, "1", 10}, {FormulaItalic, 2, "(u,  v),"}}},
    {100, 150, BlueText, {{FormulaItalic, 0, "y  =  F"}, {IndexFont, 0.5, "2", 10}, {FormulaItalic, 2, "(u,  v),"}}},
    {100, 175, BlueText, {{FormulaItalic, 0, "z  =  F"}, {IndexFont, 0.5, "3", 10},
                          {FormulaItalic, 2, "(u,  v),   a  <  u,  v  <  b."}}},
    {100, 395, BlueText, {{FormulaItalic, 0, "x"}, {IndexFont, 1, "2"}, {FormulaItalic, 1, "/a"}, {IndexFont, 1, "2"},
                          {FormulaItalic, 6, "+ y"}, {IndexFont, 1, "2"}, {FormulaItalic, 1, "/b"}, {IndexFont, 1, "2"},
                          {FormulaItalic, 6, "+ z"}, {IndexFont, 1, "2"}, {FormulaItalic, 1, "/c"}, {IndexFont, 1, "2"},
                          {RunFont::Body, 6, "−  1  =  0."}}},
    {100, 505, BlueText, {{FormulaItalic, 0, "A x  +  B y  +  C z"}, {RunFont::Body, 6, "−  1  =  0."}}},
    {30, 420, BlackText, {{RunFont::Body, 0, "При"},
                          {FormulaItalic, 5, "a  =  b  =  c  =  R", 0, BlueText},
                          {RunFont::Body, 5, "получаем  сферу  ра-"}}},
    {30, 440, BlackText, {{RunFont::Body, 0, "диуса"},
                          {FormulaItalic, 5, "R", 0, BlueText},
                          {RunFont::Body, 5, "с  центром  в  начале  координат."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {35, 20, "Задание  определителя  поверхности  на"},
    {20, 40, "плоскостях  проекций  позволяет  отли-"},
    {20, 60, "чить  точки  поверхности  от  других"},
    {20, 80, "точек  пространства,  но  такой  чертёж"},
    {20, 100, "недостаточно  нагляден.  Наглядность"},
    {20, 120, "повышается,  если  дополнить  чертёж"},
    {21, 140, "очерком  поверхности  –  линией,  огра-"},
    {21, 160, "ничивающей  область,  в  которой  нет"},
    {20, 180, "точек  поверхности."},
    {33, 200, "Часть  проецирующих  прямых  касается"},
    {20, 220, "поверхности:  они  образуют  цилиндр."},
    {38, 250, "Линия  касания  обёртывающего  цилинд-"},
    {20, 270, "ра  с  поверхностью  называется  кон-"},
    {20, 290, "турной  линией  (она  может  быть  пло-"},
    {20, 310, "ской  или  пространственной).  Контур-"},
    {20, 330, "ная  линия  делит  поверхность  на"},
    {20, 350, "видимую  и  невидимую  части  для  дан-"},
    {20, 370, "ного  направления  проецирования."},
    {35, 390, "Проекция  контурной  линии  есть  очерк"},
    {20, 410, "поверхности  для  этого  направления."},
    {35, 430, "Изображение  контурной  линии  на  дру-"},
    {20, 450, "гих  плоскостях  проекций  называют"},
    {20, 470, "линией  видимости.  Она  позволяет"},
    {20, 490, "определить  видимость  точек  и  линий"},
    {21, 510, "поверхности  относительно  наблюда-"},
    {20, 530, "теля."},
};

// clang-format off
const TextLine Page3Lines[] = {
    {35, 20, "Поверхность  можно  рассматривать  и"},
    {20, 40, "как  однопараметрическое  непрерывное"},
    {20, 60, "множество  линий,  имеющих  единый"},
    {20, 80, "закон  образования."},
    {33, 100, "Совокупность  линий  и  точек,  изобра-"},
    {20, 120, "жающих  поверхность  на  чертеже  поми-"},
    {20, 140, "мо  очерка  и  определителя,  –  её  кар-"},
    {20, 160, "кас,  непрерывный  или  дискретный."},
    {35, 190, "Для  большей  наглядности  применяют"},
    {20, 210, "тонирование  –  окраску,  интенсивность"},
    {20, 230, "и  тон  которой  зависят  от  местной"},
    {20, 250, "кривизны  поверхности,  фактуры  мате-"},
    {20, 270, "риала  и  положения  источников  света"},
    {20, 290, "относительно  поверхности  и  зрителя."},
};
// clang-format on

// Page 1: the equations in blue beside the black text.
const PageBlock Page1Runs[] = {
    {.height = PageBody, .colour = BlackText, .lines = Page1Right},
    {.height = LargeBody8, .colour = BlueText, .lines = Page1Formulas, .style = Italic},
};
// Three routes feed this page: the left column goes through the main lines, the right column and
// the one-font formulas through the blocks, and the rows that mix fonts or colours within a line
// through the set lines. Designated initializers must keep the order in which PageDescription
// declares its members, so a field added here has to go in its declared place.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Left,
                               .blocks = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page1Sphere};
// The object named here is the one Text8_1Page1 prints. Illustration 8.2 has a Page1 too; the two
// don't clash, because each stands in the unnamed namespace of its own source file.
MORLIN_PAGE("8.1", Page1);

// One column in one font and colour, so neither blocks nor set lines are needed. The rows run from
// y 20 down to 530, and the step of 30 between 220 and 250 sets the tangent line's paragraph
// apart.
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("8.1", Page2);

// Built like Page2, but the text ends at y 290. The step of 30 between 160 and 190 parts the frame
// from the shading.
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("8.1", Page3);

// Page 4: the names of the contour line and of the outline in blue, each
// word after the ink of the name or word before it.
// clang-format off
const SetLine Page4Lines[] = {
    {450, 350, BlackText, {{RunFont::Italic, 0, "k", 0, BlueText},
                           {RunFont::Body, 5, "– контурная линия,"},
                           {RunFont::Italic, 5, "k'", 0, BlueText},
                           {RunFont::Body, 5, "– очертание по-"}}},
    {450, 370, BlackText, {{RunFont::Body, 0, "верхности на плоскости проекций"},
                           {SetFont(FixedHeight(24), Times, Regular), 5, "П.", -2, BlueText}}},
};
// clang-format on
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page4Lines};
// Page4 has an empty main table: its whole text comes from two set lines at y 350 and 370. They
// are one sentence, broken inside a word at the end of the first, so a change to the wording
// touches both.
MORLIN_PAGE("8.1", Page4);

// The legends of the sphere: each curve's name in blue italic, its words
// in black after the ink of the name.
constexpr SetFont LegendName = {FixedHeight(21.5), Times, Italic};
// clang-format off
const SetLine FrontalLines[] = {
    {450, 480, BlackText, {{LegendName, 0, "m''", 0, BlueText},
                           {RunFont::Body, 5, "– фронтальный  очерк  сферы,"}}},
    {450, 500, BlackText, {{LegendName, 0, "m'", 0, BlueText},
                           {RunFont::Body, 5, "– линия  видимости,  выделяющая  зону"}}},
    {450, 520, BlackText, {{RunFont::Body, 0, "видимости  по  направлению  ''спереди''."}}},
};
// The counterpart of FrontalLines, in the same three places (x 450, y 480, 500 and 520). The
// primes change over: two strokes mark the frontal projection and one the horizontal, so the
// outline is m'' in the frontal legend but n' here, and the line of visibility is m' there and n''
// here. The third row has no name, as it only ends the sentence of the second.
const SetLine TopLines[] = {
    {450, 480, BlackText, {{LegendName, 0, "n'", 0, BlueText},
                           {RunFont::Body, 5, "– горизонтальный  очерк  сферы,"}}},
    {450, 500, BlackText, {{LegendName, 0, "n''", 0, BlueText},
                           {RunFont::Body, 5, "– линия  видимости,  выделяющая зону"}}},
    {450, 520, BlackText, {{RunFont::Body, 0, "видимости  по  направлению  ''сверху''."}}},
};
// clang-format on
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .setLines = FrontalLines};
MORLIN_PAGE("8.1", Page5);

// Like Page5, this leaves setsTextFontHeight out, so it has to be printed through PrintLegend,
// which sets the height itself. Printed directly by PrintPage, it would miss that assignment.
const PageDescription Page6 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .setLines = TopLines};
MORLIN_PAGE("8.1", Page6);

// A legend's names are in another height than its lines: TextFontHeight
// keeps the body height of the chapter's pages.
void PrintLegend(const PageDescription& legend) {
    // When PrintPage reports false, TextFontHeight keeps the value it had. Otherwise the
    // assignment comes after the printing, so that the body height is what remains for later code.
    // The cast to short drops a fraction: 21.5 would become 21.
    if (!PrintPage(legend)) return;
    TextFontHeight = static_cast<short>(PageBody.Height());
}

// The captions of the pictures.
const TextLine Page7Lines[] = {{400, 510, "Открытый тор (кольцо) в каркасном"}, {660, 530, "представлении."}};
// One caption over two rows, the second starting 260 units further right (660 against 400), so the
// rows are not flush as in the other tables.
const PageDescription Page7 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("8.1", Page7);

// Two separate sentences, both at x 250 and 20 apart, well left of the captions and legends of the
// pages before.
const TextLine Page8Lines[] = {{250, 460, "Тонированная сфера."}, {250, 480, "Источник освещения сверху."}};
// The flag is set here, so Text8_1Page8 needs no assignment of its own and calls PrintPage
// directly.
const PageDescription Page8 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("8.1", Page8);

}  // namespace

// The text goes first and the bar after it, as the bar is a drawn line and no part of the page's
// description.
void Text8_1Page1() {
    // A false result ends the routine, so the bar is never drawn without its equations.
    if (!PrintPage(Page1)) return;
    // The bar that joins the three parametric equations.
    const View page(DesignUnits);
    // The ends are matched by hand to the first three rows of Page1Sphere. Those start at x 100,
    // so the bar stands 10 units to their left; it runs from 127, just under the first row's y of
    // 125, to 195, which is 20 past the last row's 175. If the equations move, these numbers must
    // follow.
    page.Line(ThinPen(DarkBlue), Pt{90, 127}, Pt{90, 195});
}

// The result of PrintPage is dropped here, since nothing is drawn or set after the text.
void Text8_1Page2() { PrintPage(Page2); }

void Text8_1Page3() { PrintPage(Page3); }

void Text8_1Page4() { PrintPage(Page4); }

// Goes through PrintLegend, not PrintPage, because Page5 mixes the names' height of 21.5 with the
// body's and doesn't set the flag for TextFontHeight.
void Text8_1Page5() { PrintLegend(Page5); }

void Text8_1Page6() { PrintLegend(Page6); }

void Text8_1Page7() { PrintPage(Page7); }

void Text8_1Page8() { PrintPage(Page8); }
