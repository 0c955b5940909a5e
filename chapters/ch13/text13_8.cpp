// The five text pages of illustration 13.8, the axis of affinity.  Pages 3
// and 4 are printed again in grey once the explanation has moved on.
#include "chapters/ch13/ch13.h"

namespace {

constexpr Shift13 None = {0, 0, 0, 0, 0, 0};
constexpr Shift13 Same = {'=', 0, 0, 0, 0, 0};
constexpr Shift13 T(double a, double b, double c, double d) { return {'t', 0, a, b, c, d}; }

constexpr COLORREF Grey = 8421504;

const Piece13 Page1[] = {
    {'B', 460, 10, "Построим треугольник", None},
    {'I', 628, 10, "A' B' C'", T(0, 3, 2, 3)},
    {'B', 680, 10, ",  родственный", T(0, 5, 2, 3)},
    {'B', 440, 30, "правильному треугольнику", None},
    {'I', 663, 30, "ABC", T(0, 8, 3, 9)},
    {'B', 700, 30, "при", T(0, 8, 3, 7)},
    {'B', 440, 50, "оси родства", None},
    {'I', 550, 50, "m .", None},
};

const Piece13 Page2Numbers[] = {
    {'B', 475, 75, "1)", None},
    {'B', 475, 95, "2)", None},
};
const Piece13 Page2Formulas[] = {
    {'I', 500, 75, "A' B' | | AC | | m  =>  A' C' | | m", None},
    {'B', 500, 95, "1", None},
    {'I', 511, 95, "= BC", None},
    {'T', 551, 93, "З", None},
    {'I', 568, 95, "m  =>", None},
    {'B', 617, 95, "1", None},
    {'T', 629, 93, "О", None},
    {'I', 645, 95, "B' C'", None},
};

const Piece13 Page3[] = {
    {'B', 460, 125, "Сместим точку", None},
    {'I', 572, 125, "A',", None},
    {'B', 597, 125, "не изменяя направления", None},
    {'B', 440, 145, "родства. По-прежнему", None},
    {'I', 609, 145, "| A' С' | = | A C |,", T(0, 5, 2, 6)},
    {'B', 730, 145, "но", Same},
    {'B', 440, 165, "углы в", None},
    {'I', 553, 165, "A' B' C'", T(0, 3, 2, 3)},
    {'B', 611, 165, "изменились.", None},
};

const Piece13 Page4[] = {
    {'B', 480, 195, "Если направление родства перпендикулярно", None},
    {'B', 460, 215, "к оси", None},
    {'I', 549, 215, "m", None},
    {'B', 564, 215, ",  то", None},
    {'I', 665, 215, "A' B' С'", None},
    {'B', 722, 215, "будет", None},
    {'B', 460, 235, "равнобедренным треугольником.", None},
};

const Piece13 Page5[] = {
    {'B', 485, 260, "В любом случае,  если отрезок параллелен", None},
    {'B', 460, 280, "оси родства, он сохраняет свою длину", None},
    {'B', 460, 300, "при родственном отображении.", None},
};

}  // namespace

void Text13_8Page1() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 0);
    PrintPage13(Body13::D, Page1);
}

// The item numbers in their own colour, the formulas in black.
void Text13_8Page2() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 13107200);
    PrintPage13(Body13::D, Page2Numbers);
    SetTextColor(ScreenDC, 0);
    PrintPage13(Body13::D, Page2Formulas);
}

void Text13_8Page3(int shade) {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, shade ? Grey : 0);
    PrintPage13(Body13::D, Page3);
    SetTextColor(ScreenDC, 0);
}

void Text13_8Page4(int shade) {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, shade ? Grey : 0);
    PrintPage13(Body13::E, Page4);
    SetTextColor(ScreenDC, 0);
}

void Text13_8Page5() {
    if (TextHidden == 1) return;
    SetTextColor(ScreenDC, 0);
    PrintPage13(Body13::C, Page5);
}
