// The seven text pages of illustration 13.1, the notion of affinity.
// A page prints its body's lines first, then its other fonts' pieces; a
// piece that the scale's bands move by a shift of its own is a block of its
// own.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

namespace {

// The Symbol signs of the pages and the italic letters of their formulas.
constexpr SetFont Sign24 = {FixedHeight(24), Symbol, Regular};
constexpr SetFont Italic22 = {FixedHeight(22), Times, Italic};

// The lines that name a plane or a vector: each name a word space after the
// words before it, the words after it a word space (or, for a point or a
// bracket, close) after its ink.
// clang-format off
const SetLine Page1Named[] = {
    {40, 10, BlackText, {{RunFont::Body, 0, "Рассмотрим две пересекающиеся плоскости,"},
                         {Sign24, 5, "S", -2},
                         {RunFont::Body, 5, "и"},
                         {Sign24, 5, "P.", -2}}},
    {15, 33, BlackText, {{RunFont::Body, 0, "Спроецируем параллельно все точки плоскости"},
                         {Sign24, 5, "S", -2}}},
    {15, 56, BlackText, {{RunFont::Body, 0, "на плоскость"},
                         {Sign24, 5, "P", -2},
                         {RunFont::Body, 1, ".  Каждой точке одной плоскости отвечает одна"}}},
    // The axis, m = Σ ∩ Π.
    {15, 125, BlackText, {{RunFont::Body, 0, "Прямая"},
                          {RunFont::Italic, 5, "m ="},
                          {Sign24, 5, "S З P", -2},
                          {RunFont::Body, 5, "соответствует самой себе и называется"}}},
    // The vector's bar over its letter.
    {15, 148, BlackText, {{RunFont::Body, 0, "осью родства, а направление проецирования (вектор"},
                          {RunFont::Italic, 5, "s"},
                          BarOverLetters(0, 1, 4),
                          {RunFont::Body, 1, ")"}}},
};
// clang-format on
// The lines end left of the right column (x 528), which pages 2 to 4 fill
// while this page still stands: the paragraph takes an eighth line, below
// which the figure begins.
const TextLine Page1Lines[] = {
    {15, 79, "точка другой, и наоборот. Такое взаимно однозначное"},
    {15, 102, "соответствие точек двух плоскостей называют родством."},
    {15, 171, "называют  направлением  родства."},
};
const PageDescription Page1 = {.height = Body13A,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1Named};
MORLIN_PAGE("13.1", Page1);

const TextLine Page2Lines[] = {
    {553, 10, "В  силу  свойств  параллель-"},
    {528, 33, "ного  проецирования:"},
};
// clang-format off
const SetLine Page2Named[] = {
    {545, 62, BlackText, {{RunFont::Body, 0, "1)  отрезки  пл."},
                          {Sign24, 5, "S", -2},
                          {RunFont::Body, 5, "переходят в"}}},
    {550, 85, BlackText, {{RunFont::Body, 0, "отрезки  пл."}, {Sign24, 5, "P", -3}}},
};
// clang-format on
const PageDescription Page2 = {.height = Body13A,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2Named};
MORLIN_PAGE("13.1", Page2);

const TextLine Page3Lines[] = {{550, 134, "родственные  им  прямые"}};
// clang-format off
const SetLine Page3Named[] = {
    {545, 111, BlackText, {{RunFont::Body, 0, "2)  прямые пл."},
                           {Sign24, 5, "S", -2},
                           {RunFont::Body, 5, "пересекают"}}},
    {550, 157, BlackText, {{RunFont::Body, 0, "пл."},
                           {Sign24, 5, "P", -3},
                           {RunFont::Body, 5, "на  оси  родства;"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Body13A,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3Named};
MORLIN_PAGE("13.1", Page3);

// clang-format off
const TextLine Page4Lines[] = {
    {545, 183, "3)  родственное соответствие"},
    {550, 206, "сохраняет  параллельность;"},
    {545, 232, "4)  отношение  длин  парал-"},
    {550, 255, "лельных  отрезков  равно"},
    {550, 278, "отношению  их  образов."},
};
// clang-format on
const PageDescription Page4 = {.height = Body13A, .colour = BlackText, .lines = Page4Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.1", Page4);

// Page 5: its first line reads on from the plane through the formula of
// the axis, m = Σ ∩ Π, into "(ось родства)".
// clang-format off
const SetLine Page5Named[] = {
    {40, 10, BlackText, {{RunFont::Body, 0, "Повернём плоскость"},
                         {Sign24, 5, "S", -2},
                         {RunFont::Body, 5, "вокруг прямой"},
                         {Italic22, 5, "m =", -1},
                         {Sign24, 5, "S З P", -2},
                         {RunFont::Body, 5, "(ось родства)"}}},
    {15, 33, BlackText, {{RunFont::Body, 0, "до  совмещения  с  плоскостью"}, {Sign24, 5, "P.", -3}}},
};
// clang-format on
const TextLine Page5Lines[] = {
    {40, 56, "Родство точек, прямых и фигур при этом сохраняется,"},
    {15, 79, "но теперь оно устанавливается в одной плоскости:"},
    {15, 102, "прямые,  соединяющие  родственные  точки,  параллельны"},
    {15, 125, "одному  направлению   —   направлению  родства."},
};
const PageDescription Page5 = {.height = Body13A,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page5Named};
MORLIN_PAGE("13.1", Page5);

const TextLine Page6Lines[] = {
    {48, 10, "Если на чертеже заданы ось родства и две"},
    {25, 33, "родственные точки, то для каждой точки"},
    {25, 56, "плоскости  можно  построить  родственную"},
    {25, 79, "ей  точку."},
};
const PageDescription Page6 = {.height = Body13A, .colour = BlackText, .lines = Page6Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.1", Page6);

// The left block reads on into the right block (its last line ends before
// the right block's column, whose first line takes the word "любой"); the
// right block's formulas set each name and sign after the ink before it,
// a relation a word space (five units) from its terms on either side.
// clang-format off
const SetLine Page7Named[] = {
    {46, 102, BlackText, {{RunFont::Body, 0, "Действительно, пусть даны ось родства"},
                          {Italic22, 5, "m", -1}}},
    {25, 125, BlackText, {{RunFont::Body, 0, "и  пара  точек"},
                          {Italic22, 5, "A, A'.", -1},
                          {RunFont::Body, 5, "Построим  точку,  родственную"}}},
    {450, 10, BlackText, {{RunFont::Body, 0, "любой точке"},
                          {Italic22, 5, "B"},
                          {RunFont::Body, 5, "плоскости (рис.). Для этого"}}},
    {450, 56, BlackText, {{RunFont::Body, 0, "1)"},
                          {Italic22, 5, "BA"},
                          {Sign24, 5, "З", -3},
                          {Italic22, 5, "m = M'  =>  M'A',"}}},
    {450, 79, BlackText, {{RunFont::Body, 0, "2)"},
                          {Italic22, 5, "BB' || AA'  =>  B' = M'A'"},
                          {Sign24, 5, "З", -3},
                          {Italic22, 5, "BB',"}}},
    {450, 102, BlackText, {{RunFont::Body, 0, "на  их  пересечении  получим  точку"},
                           {Italic22, 5, "B'."}}},
};
// clang-format on
const TextLine Page7Lines[] = {{450, 33, "выполним  два  построения:"}};
const PageDescription Page7 = {.height = Body13A,
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page7Named};
MORLIN_PAGE("13.1", Page7);

}  // namespace

void Text13_1Page1() { PrintPage(Page1); }

void Text13_1Page2() { PrintPage(Page2); }

void Text13_1Page3() { PrintPage(Page3); }

void Text13_1Page4() { PrintPage(Page4); }

// Erases the band of the first figure's text and the right column above
// the figure first; the white pen and brush stay selected.
void Text13_1Page5() {
    if (TextHidden) return;
    WhiteToRightEdge(0, 0, 169);
    WhiteRect(0, 169, 330, 195);  // page 1's last line, above the figure
    WhiteToRightEdge(525, 0, 340);
    PrintPage(Page5);
}

// Erases the text band first; the white pen and brush stay selected.
void Text13_1Page6() {
    if (TextHidden) return;
    WhiteToRightEdge(0, 0, 160);
    PrintPage(Page6);
}

void Text13_1Page7() { PrintPage(Page7); }
