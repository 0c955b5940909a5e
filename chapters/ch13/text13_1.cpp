// The seven text pages of illustration 13.1, the notion of affinity.
// A page prints its body's lines first, then its other fonts' pieces; a
// piece that the ScaleY bands move by a shift of its own is a block of its
// own.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

namespace {

const TextLine Page1Lines1[] = {{40, 10, "Рассмотрим две пересекающиеся плоскости,"}};
const TextLine Page1Lines2[] = {{423, 10, "и"}};
const TextLine Page1Lines3[] = {
    {15, 33, "Спроецируем параллельно все точки плоскости"},
    {15, 56, "на плоскость"},
};
const TextLine Page1Lines4[] = {{158, 56, ".  Каждой точке одной плоскости отвечает одна"}};
const TextLine Page1Lines5[] = {
    {15, 79, "точка другой, и наоборот. Такое взаимно однозначное соответствие точек"},
};
// The line of the axis, m = Σ ∩ Π: each run a word space after the ink of
// the one before, the planes' signs in the Symbol face two units up.
const SetLine Page1Axis[] = {
    {15,
     15,
     102,
     BlackText,
     {{RunFont::Body, 0, "двух плоскостей называют родством. Прямая"},
      {RunFont::Italic, 5, "m ="},
      {SetFont(FixedHeight(24), 1, 0), 5, "S З P", -2},
      {RunFont::Body, 5, "соответствует  самой  себе"}}},
};
const TextLine Page1Lines7[] = {
    {15, 125, "и  называется  осью  родства,  а  направление  проецирования"},
    {15, 148, "(вектор"},
    {110, 148, ")  называют  направлением  родства."},
};
const TextLine Page1Signs1[] = {
    {413, 8, "S"},
    {447, 8, "P."},
};
const TextLine Page1Signs2[] = {{473, 31, "S"}};
const TextLine Page1Signs3[] = {{142, 54, "P"}};
const TextLine Page1Italic2[] = {{90, 148, "s"}};
const PageBlock Page1Runs[] = {
    {Body13A, BlackText, Page1Lines2, 0, 0, {23, 2, -3, 12, -3}},
    {Body13A, BlackText, Page1Lines3},
    {Body13A, BlackText, Page1Lines4, 0, 0, {0, 0, 0, -3, 0}},
    {Body13A, BlackText, Page1Lines5},
    {Body13A, BlackText, Page1Lines7},
    {FixedHeight(24), BlackText, Page1Signs1, 1, 0, {15, -7, -10, 5, -12}},
    {FixedHeight(24), BlackText, Page1Signs2, 1, 0, {-5, -30, -33, -17, -30}},
    {FixedHeight(24), BlackText, Page1Signs3, 1, 0, {-6, -10, -8, -10, -10}},
    {Body13A, BlackText, Page1Italic2, 0, 3},
};
const PageDescription Page1 = {.height = Body13A,
                               .colour = BlackText,
                               .lines = Page1Lines1,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page1Axis};
MORLIN_PAGE("13.1", Page1);

const TextLine Page2Lines[] = {
    {553, 10, "В  силу  свойств  параллель-"},
    {528, 33, "ного  проецирования:"},
    {545, 62, "1)  отрезки  пл."},
    {685, 62, "переходят в"},
    {550, 85, "отрезки  пл."},
};
const TextLine Page2Signs1[] = {{666, 60, "S"}};
const TextLine Page2Signs2[] = {{645, 82, "P"}};
const PageBlock Page2Runs[] = {
    {FixedHeight(24), BlackText, Page2Signs1, 1, 0, {4, -1, 2, 2, 0}},
    {FixedHeight(24), BlackText, Page2Signs2, 1, 0},
};
const PageDescription Page2 = {.height = Body13A,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.1", Page2);

// clang-format off
const TextLine Page3Lines[] = {
    {545, 111, "2)  прямые пл."},
    {680, 111, "пересекают"},
    {550, 134, "родственные  им  прямые"},
    {550, 157, "пл."},
    {653, 157, "на  оси  родства;"},
};
// clang-format on
const TextLine Page3Signs1[] = {{662, 109, "S"}};
const TextLine Page3Signs2[] = {{630, 154, "P"}};
const PageBlock Page3Runs[] = {
    {FixedHeight(24), BlackText, Page3Signs1, 1, 0, {5, -1, 2, 2, 0}},
    {FixedHeight(24), BlackText, Page3Signs2, 1, 0},
};
const PageDescription Page3 = {.height = Body13A,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .runs = Page3Runs,
                               .setsTextFontHeight = true};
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

// Page 5 in two parts: its first line reads on in "(ось родства)", which
// stands where it clears the formula before it (two units after its ink),
// and is printed between them.
const TextLine Page5HeadLines[] = {{40, 10, "Повернём плоскость"}};
const TextLine Page5HeadMoved[] = {{246, 10, "вокруг прямой"}};
const PageBlock Page5HeadRuns[] = {{Body13A, BlackText, Page5HeadMoved, 0, 0, {-5, -14, -15, -8, -15}}};
const PageDescription Page5Head = {.height = Body13A,
                                   .colour = BlackText,
                                   .lines = Page5HeadLines,
                                   .runs = Page5HeadRuns,
                                   .setsTextFontHeight = true};
MORLIN_PAGE("13.1", Page5Head);

const TextLine Page5Lines[] = {
    {15, 33, "до  совмещения  с  плоскостью"},
    {40, 56, "Родство точек, прямых и фигур при этом сохраняется,"},
    {15, 79, "но теперь оно устанавливается в одной плоскости:"},
    {15, 102, "прямые,  соединяющие  родственные  точки,  параллельны"},
    {15, 125, "одному  направлению   —   направлению  родства."},
};
const TextLine Page5Axis[] = {{382, 9, "m ="}};
const TextLine Page5Plane[] = {{224, 8, "S"}};
// The formula of the axis, m = Σ ∩ Π.
const TextLine Page5Planes[] = {{419, 8, "S З P"}};
constexpr ShiftRule Page5PlanesShift = {-5, -25, -23, -15, -27};
const TextLine Page5Plane2[] = {{273, 30, "P."}};
const PageBlock Page5Runs[] = {
    {FixedHeight(24), BlackText, Page5Plane, 1, 0, {-5, -12, -13, -7, -13}},
    {FixedHeight(24), BlackText, Page5Planes, 1, 0, Page5PlanesShift},
    {FixedHeight(24), BlackText, Page5Plane2, 1, 0, {-5, -17, -15, -8, -17}},
    {FixedHeight(22), BlackText, Page5Axis, 0, 3, {-5, -25, -23, -15, -26}},
};
const PageDescription Page5 = {.height = Body13A,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .runs = Page5Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.1", Page5);

const TextLine Page6Lines[] = {
    {48, 10, "Если на чертеже заданы ось родства и две"},
    {25, 33, "родственные точки, то для каждой точки"},
    {25, 56, "плоскости  можно  построить  родственную"},
    {25, 79, "ей  точку."},
};
const PageDescription Page6 = {.height = Body13A, .colour = BlackText, .lines = Page6Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.1", Page6);

// The left block reads on into the right block.
const TextLine Page7Lines1[] = {
    {46, 102, "Действительно, пусть даны ось родства"},
    {25, 125, "и  пара  точек"},
};
const TextLine Page7Lines2[] = {{243, 125, "Построим  точку,  родственную  любой"}};
const TextLine Page7Lines3[] = {
    {450, 10, "точке"},
    {527, 10, "плоскости  (рис.).  Для  этого"},
    {450, 33, "выполним  два  построения:"},
    {450, 56, "1)"},
    {450, 79, "2)"},
    {450, 102, "на  их  пересечении  получим  точку"},
};
const TextLine Page7Letters1[] = {{393, 101, "m"}};
const TextLine Page7Letters2[] = {{205, 124, "A, A'."}};
const TextLine Page7Letters3[] = {{509, 10, "B"}};
const TextLine Page7Letters4[] = {
    {475, 56, "BA"},
    {524, 56, "m = M '  =>  M 'A' ,"},
    {475, 79, "BB' | | AA'  =>  B' = M 'A'"},
};
const TextLine Page7Letters5[] = {{710, 79, "BB',"}};
const TextLine Page7Letters6[] = {{765, 102, "B'."}};
const TextLine Page7Signs1[] = {{503, 53, "З"}};
const TextLine Page7Signs2[] = {{690, 76, "З"}};
const PageBlock Page7Runs[] = {
    {Body13A, BlackText, Page7Lines2, 0, 0, {5, 0, 0, 5, 0}},
    {Body13A, BlackText, Page7Lines3},
    {FixedHeight(22), BlackText, Page7Letters1, 0, 3, {0, -24, -21, -10, -23}},
    {FixedHeight(22), BlackText, Page7Letters2, 0, 3, {-3, -12, -14, -10, -16}},
    {FixedHeight(22), BlackText, Page7Letters3, 0, 3, {0, -2, -13, -2, -2}},
    {FixedHeight(22), BlackText, Page7Letters4, 0, 3},
    {FixedHeight(22), BlackText, Page7Letters5, 0, 3, {0, -11, 0, 0, 0}},
    {FixedHeight(22), BlackText, Page7Letters6, 0, 3, {0, -20, -14, -10, -20}},
    {FixedHeight(24), BlackText, Page7Signs1, 1, 0},
    {FixedHeight(24), BlackText, Page7Signs2, 1, 0, {0, -11, 0, 0, 0}},
};
const PageDescription Page7 = {.height = Body13A,
                               .colour = BlackText,
                               .lines = Page7Lines1,
                               .runs = Page7Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.1", Page7);

}  // namespace

void Text13_1Page1() {
    if (!PrintPage(Page1)) return;
    // The bar over the letter s of the last row, in the black pen.
    Select(ThinPen(0));
    DrawLine(90 * ScaleX, 152 * ScaleY, 102 * ScaleX, 152 * ScaleY);
}

void Text13_1Page2() { PrintPage(Page2); }

void Text13_1Page3() { PrintPage(Page3); }

void Text13_1Page4() { PrintPage(Page4); }

// Erases the band of the first figure's text and the right column above
// the figure first; the white pen and brush stay selected.
void Text13_1Page5() {
    if (TextHidden) return;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(0, 0, ScreenWidth, Trunc(169 * ScaleY));
    DrawRectangle(Trunc(525 * ScaleX), 0, ScreenWidth, Trunc(340 * ScaleY));
    PrintPage(Page5Head);
    const PageFont body = PageBodyFont(Page5Head);
    const double formulaX = Trunc(Sx(419) + Page5PlanesShift.Pixels());
    const double clear = TextInk({ScaledFontHeight(24), 1, 0}, formulaX, Page5Planes[0].text).right + 2 * Sx();
    const char* axis = "(ось родства)";
    PrintPiece(body, FitPieceInto(body, axis, Sx(480) + BandShift(-5, -28, -27, -17, -31), clear, 1e9), Sy(10), axis);
    PrintPage(Page5);
}

// Erases the text band first; the white pen and brush stay selected.
void Text13_1Page6() {
    if (TextHidden == 1) return;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(0, 0, ScreenWidth, Trunc(160 * ScaleY));
    PrintPage(Page6);
}

void Text13_1Page7() { PrintPage(Page7); }
