// The text pages of illustration 15.24: the sphere (pages 1-3: the left
// column, the column under it with its rule, the column right of the rule
// at x 485) and the paraboloid (page 4 over the two views, pages 5-7 over
// the picture).  The names and signs set into the lines follow the
// measured words before them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 in the first band, then 19, 20 and 19 times
// TextScaleY; page 4's 19 times TextScaleY in the first band as well.
constexpr Banded Body4 = Height15Scaled(19, 19, 19, 20, 19);
// The perpendicular sign in the Symbol face, 20 high, one unit raised.
constexpr RunStyle Signs = {.sign = 20};

constexpr PageDescription Flow(const Banded& height, const Banded& shift, PageItems<SetLine> runs) {
    return {.height = height,
            .colour = BlackText,
            .lines = {},
            .shift = shift,
            .setsTextFontHeight = true,
            .runStyle = Signs,
            .setLines = runs};
}

// Pages 1 to 3 move their lines by 5 design units above the scale 1.65.
constexpr Banded SphereShift = Shift12(0, 0, 0, 5);

// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Если сфера расположена в предметной области, то проециру-"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "ющие её лучи образуют конус вращения, который картин-"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "ная плоскость рассекает наклонно.  Поэтому перспек-"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "тивой сферы может быть любая кривая второго порядка."}}},
    {30, 90, BlackText, {{RunFont::Body, 0, "На практике перспективой сферы чаще всего является"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "эллипс.  Его строят при помощи сечений сферы плоско-"}}},
    {15, 130, BlackText, {{RunFont::Body, 0, "стями, параллельными картинной плоскости.  Перспек-"}}},
    {15, 150, BlackText, {{RunFont::Body, 0, "тивы этих сечений – окружности, радиусы которых на-"}}},
    {15, 170, BlackText, {{RunFont::Body, 0, "ходят по вертикали в картинной плоскости.  Огибаю-"}}},
    {15, 190, BlackText, {{RunFont::Body, 0, "щая этих окружностей и есть перспектива сферы, т. е."}}},
    {15, 210, BlackText, {{RunFont::Body, 0, "её очерк."}}},
};
// clang-format on
const PageDescription Page1 = Flow(PageBody15, SphereShift, Page1Runs);
MORLIN_PAGE("15.24", Page1);

// The lines under y 260 end before x 350, where the later steps clear the
// picture.
// clang-format off
const SetLine Page2Runs[] = {
    {32, 240, BlackText, {{RunFont::Body, 0, "На  рис.  дано  сечение  сферы,  проходящее"}}},
    {15, 260, BlackText, {{RunFont::Body, 0, "через её центр.  Ось сферы можно"}}},
    {16, 280, BlackText, {{RunFont::Body, 0, "взять перпендикулярной картинной"}}},
    {15, 300, BlackText, {{RunFont::Body, 0, "плоскости;  тогда в перспективе"}}},
    {15, 320, BlackText, {{RunFont::Body, 0, "она проходит через главную точку  "},
                          WithinBlanks(RunFont::Italic, "P.")}},
    {15, 340, BlackText, {{RunFont::Body, 0, "Сфера касается предметной плос-"}}},
    {16, 360, BlackText, {{RunFont::Body, 0, "кости.  Истинную величину её"}}},
    {17, 380, BlackText, {{RunFont::Body, 0, "радиуса найдём, перенеся его в"}}},
    {16, 400, BlackText, {{RunFont::Body, 0, "картинную плоскость:  это  "}, WithinBlanks(RunFont::Italic, "R.")}},
};
// clang-format on
const PageDescription Page2 = Flow(PageBody15, SphereShift, Page2Runs);
MORLIN_PAGE("15.24", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {505, 10, BlackText, {{RunFont::Body, 0, "Так  как  "}, WithinBlanks(RunFont::Italic, "PK"),
                          WithinBlanks(RunFont::Symbol, " ^", -1), WithinBlanks(RunFont::Italic, " k"),
                          {RunFont::Body, 1, ",  точка дальности  "}, WithinBlanks(RunFont::Italic, "D")}},
    {495, 30, BlackText, {{RunFont::Body, 0, "является точкой измерения прямой  "},
                          WithinBlanks(RunFont::Italic, "PK")}},
    {495, 50, BlackText, {{RunFont::Body, 0, "(см. 15.7).  С её помощью отметим"}}},
    {495, 70, BlackText, {{RunFont::Body, 0, "на оси  "}, WithinBlanks(RunFont::Italic, "OP"),
                          WithinBlanks(RunFont::Body, "  сферы центры сечений,")}},
    {495, 90, BlackText, {{RunFont::Body, 0, "а их радиусы найдём так, как это"}}},
    {495, 110, BlackText, {{RunFont::Body, 0, "показано на рисунке.  Затем про-"}}},
    {495, 130, BlackText, {{RunFont::Body, 0, "ведём огибающую окружностей."}}},
};
// clang-format on
const PageDescription Page3 = Flow(PageBody15, SphereShift, Page3Runs);
MORLIN_PAGE("15.24", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Перспективой контура поверхности второго порядка"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "может быть только кривая второго порядка либо"}}},
    {16, 50, BlackText, {{RunFont::Body, 0, "пара пересекающихся или параллельных пря-"}}},
    {16, 90, BlackText, {{RunFont::Body, 0, "параболоида вращения с вертикальной осью,"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "заданного в ортогональных проекциях."}}},
    // The sentence that opens after "мых." two blanks after its ink.
    {15, 70, BlackText, {{RunFont::Body, 0, "мых."}, {RunFont::Body, 8, "Построим перспективу отрезка"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Body4,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift12(0, 0, -8, -8),
                               .setsTextFontHeight = true,
                               .runStyle = Signs,
                               .setLines = Page4Runs};
MORLIN_PAGE("15.24", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {430, 10, BlackText, {{RunFont::Body, 0, "Представим в перспективной проекции  основание"}}},
    {415, 30, BlackText, {{RunFont::Body, 0, "параболоида – эллипс.  Его оси найдём, вписав"}}},
    {415, 50, BlackText, {{RunFont::Body, 0, "эллипс в квадрат с помощью точек дальности."}}},
    {415, 70, BlackText, {{RunFont::Body, 0, "Заметим, что центр эллипса смещён относительно"}}},
    {415, 90, BlackText, {{RunFont::Body, 0, "точки пересечения диагоналей квадрата."}}},
};
// clang-format on
const PageDescription Page5 = Flow(PageBody15, Shift12(0, 0, 0, -1), Page5Runs);
MORLIN_PAGE("15.24", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {428, 110, BlackText, {{RunFont::Body, 0, "Проецирующий конус  соприкасается с параболои-"}}},
    {415, 130, BlackText, {{RunFont::Body, 0, "дом по гиперболе, а сечение его картинной"}}},
    {415, 150, BlackText, {{RunFont::Body, 0, "плоскостью – парабола с вершиной в точке  "},
                           WithinBlanks(RunFont::Italic, "A.")}},
};
// clang-format on
const PageDescription Page6 = Flow(PageBody15, Shift12(0, 0, -2, -4), Page6Runs);
MORLIN_PAGE("15.24", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {430, 10, BlackText, {{RunFont::Body, 0, "Горизонтальные сечения  параболоида на картин-"}}},
    {415, 30, BlackText, {{RunFont::Body, 0, "ке изображаются эллипсами."}}},
    {430, 50, BlackText, {{RunFont::Body, 0, "Большая полуось  "}, WithinBlanks(RunFont::Italic, "a"),
                          WithinBlanks(RunFont::Body, "  находится по горизон-")}},
    {415, 70, BlackText, {{RunFont::Body, 0, "тальной проекции, малая полуось  "},
                          WithinBlanks(RunFont::Italic, "b"), WithinBlanks(RunFont::Body, "  – по")}},
    {415, 90, BlackText, {{RunFont::Body, 0, "фронтальной проекции."}}},
    {430, 110, BlackText, {{RunFont::Body, 0, "Видимость сечений определяется их близостью"}}},
    {412, 130, BlackText, {{RunFont::Body, 0, "к линии горизонта.  Сечение плоскостью гори-"}}},
    {412, 150, BlackText, {{RunFont::Body, 0, "зонта видно как отрезок."}}},
};
// clang-format on
const PageDescription Page7 = Flow(PageBody15, Shift12(0, 0, 0, -1), Page7Runs);
MORLIN_PAGE("15.24", Page7);

}  // namespace

void Text15_24Page1() { PrintPage(Page1); }

void Text15_24Page2() {
    // The rule under page 1.
    if (PrintPage(Page2)) PageRule(0, 235, 485, 235);
}

void Text15_24Page3() {
    // The rule between the pages and the picture.
    if (PrintPage(Page3)) PageRule(485, 0, 485, 235);
}

void Text15_24Page4() { PrintPage(Page4); }
void Text15_24Page5() { PrintPage(Page5); }
void Text15_24Page6() { PrintPage(Page6); }
void Text15_24Page7() { PrintPage(Page7); }
