// The seven text pages of illustration 13.1, the notion of affinity.
#include "chapters/ch13/ch13.h"

namespace {

constexpr Shift13 None = {0, 0, 0, 0, 0, 0};
constexpr Shift13 Same = {'=', 0, 0, 0, 0, 0};
constexpr Shift13 W(double p, double a, double b, double c, double d) { return {'w', p, a, b, c, d}; }

const Piece13 Page1[] = {
    {'B', 40, 10, "Рассмотрим две пересекающиеся плоскости,", None},
    {'S', 413, 8, "S", W(15, -7, -10, 5, -12)},
    {'B', 423, 10, "и", W(23, 2, -3, 12, -3)},
    {'S', 447, 8, "P.", W(15, -7, -10, 5, -12)},
    {'B', 15, 33, "Спроецируем параллельно все точки плоскости", None},
    {'S', 473, 31, "S", W(-5, -30, -33, -17, -30)},
    {'B', 15, 56, "на плоскость", None},
    {'S', 142, 54, "P", W(-6, -10, -8, -10, -10)},
    {'B', 158, 56, ".  Каждой точке одной плоскости отвечает одна", W(0, 0, 0, -3, 0)},
    {'B', 15, 79, "точка другой, и наоборот. Такое взаимно однозначное соответствие точек", None},
    {'B', 15, 102, "двух плоскостей называют родством. Прямая", None},
    {'I', 345, 102, "m =", W(15, -6, -9, 2, -11)},
    {'S', 375, 100, "S З P", Same},
    {'B', 432, 102, "соответствует  самой  себе", W(18, -8, -10, 3, -10)},
    {'B', 15, 125, "и  называется  осью  родства,  а  направление  проецирования", None},
    {'B', 15, 148, "(вектор", None},
    {'I', 90, 148, "s", None},
    {'B', 110, 148, ")  называют  направлением  родства.", None},
};

const Piece13 Page2[] = {
    {'B', 553, 10, "В  силу  свойств  параллель-", None},
    {'B', 528, 33, "ного  проецирования:", None},
    {'B', 545, 62, "1)  отрезки  пл.", None},
    {'S', 666, 60, "S", W(4, -1, 2, 2, 0)},
    {'B', 685, 62, "переходят в", None},
    {'B', 550, 85, "отрезки  пл.", None},
    {'S', 645, 82, "P", Same},
};

const Piece13 Page3[] = {
    {'B', 545, 111, "2)  прямые пл.", None},
    {'S', 662, 109, "S", W(5, -1, 2, 2, 0)},
    {'B', 680, 111, "пересекают", None},
    {'B', 550, 134, "родственные  им  прямые", None},
    {'B', 550, 157, "пл.", None},
    {'S', 630, 154, "P", Same},
    {'B', 653, 157, "на  оси  родства;", None},
};

const TextLine Page4Lines[] = {
    {545, 183, "3)  родственное соответствие"},
    {550, 206, "сохраняет  параллельность;"},
    {545, 232, "4)  отношение  длин  парал-"},
    {550, 255, "лельных  отрезков  равно"},
    {550, 278, "отношению  их  образов."},
};
const PageDescription Page4 = {.height = TwoLevelHeight(22, 20),
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.1", Page4);

const Piece13 Page5[] = {
    {'B', 40, 10, "Повернём плоскость", None},
    {'S', 224, 8, "S", W(-5, -12, -13, -7, -13)},
    {'B', 246, 10, "вокруг прямой", W(-5, -14, -15, -8, -15)},
    {'J', 382, 9, "m =", W(-5, -25, -23, -15, -26)},
    {'S', 419, 8, "S З P", W(-5, -25, -23, -15, -27)},
    {'B', 480, 10, "(ось родства)", {'a', -5, -28, -27, -17, -31}},
    {'B', 15, 33, "до  совмещения  с  плоскостью", None},
    {'S', 273, 30, "P.", W(-5, -17, -15, -8, -17)},
    {'B', 40, 56, "Родство точек, прямых и фигур при этом сохраняется,", None},
    {'B', 15, 79, "но теперь оно устанавливается в одной плоскости:", None},
    {'B', 15, 102, "прямые,  соединяющие  родственные  точки,  параллельны", None},
    {'B', 15, 125, "одному  направлению   —   направлению  родства.", None},
};

const TextLine Page6Lines[] = {
    {48, 10, "Если на чертеже заданы ось родства и две"},
    {25, 33, "родственные точки, то для каждой точки"},
    {25, 56, "плоскости  можно  построить  родственную"},
    {25, 79, "ей  точку."},
};
const PageDescription Page6 = {.height = TwoLevelHeight(22, 20),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.1", Page6);

// The left block reads on into the right block.
const Piece13 Page7[] = {
    {'B', 46, 102, "Действительно, пусть даны ось родства", None},
    {'J', 393, 101, "m", W(0, -24, -21, -10, -23)},
    {'B', 25, 125, "и  пара  точек", None},
    {'J', 205, 124, "A, A'.", W(-3, -12, -14, -10, -16)},
    {'B', 243, 125, "Построим  точку,  родственную  любой", W(5, 0, 0, 5, 0)},
    {'B', 450, 10, "точке", None},
    {'J', 509, 10, "B", W(0, -2, -13, -2, -2)},
    {'B', 527, 10, "плоскости  (рис.).  Для  этого", None},
    {'B', 450, 33, "выполним  два  построения:", None},
    {'B', 450, 56, "1)", None},
    {'J', 475, 56, "BA", None},
    {'S', 503, 53, "З", None},
    {'J', 524, 56, "m = M '  =>  M 'A' ,", None},
    {'B', 450, 79, "2)", None},
    {'J', 475, 79, "BB' | | AA'  =>  B' = M 'A'", None},
    {'S', 690, 76, "З", W(0, -11, 0, 0, 0)},
    {'J', 710, 79, "BB',", Same},
    {'B', 450, 102, "на  их  пересечении  получим  точку", None},
    {'J', 765, 102, "B'.", W(0, -20, -14, -10, -20)},
};

}  // namespace

void Text13_1Page1() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 0);
    PrintPage13(Body13::A, Page1);
    // The bar over the letter s of the last row, in the black pen.
    Select(ThinPen(0));
    DrawLine(90 * ScaleX, 152 * ScaleY, 102 * ScaleX, 152 * ScaleY);
}

void Text13_1Page2() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 0);
    PrintPage13(Body13::A, Page2);
}

void Text13_1Page3() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 0);
    PrintPage13(Body13::A, Page3);
}

void Text13_1Page4() { PrintPage(Page4); }

// Erases the band of the first figure's text and the right column above
// the figure first; the white pen and brush stay selected.
void Text13_1Page5() {
    if (TextHidden == 1) return;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Rectangle(ScreenDC, 0, 0, ScreenWidth, Trunc(169 * ScaleY));
    Rectangle(ScreenDC, Trunc(525 * ScaleX), 0, ScreenWidth, Trunc(340 * ScaleY));
    SetTextColor(ScreenDC, 0);
    PrintPage13(Body13::A, Page5);
}

// Erases the text band first; the white pen and brush stay selected.
void Text13_1Page6() {
    if (TextHidden == 1) return;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Rectangle(ScreenDC, 0, 0, ScreenWidth, Trunc(160 * ScaleY));
    PrintPage(Page6);
}

void Text13_1Page7() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 0);
    PrintPage13(Body13::A, Page7);
}
