// The seven text pages of illustration 15.5, examples of constructing
// lines: the statements and solutions of its two problems.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr Bands15 Shift = {{Px(10), T(5), Px(0), Px(0)}};
constexpr COLORREF RemarkRed = 200;

// A rule of ThinPen 4 above a solution, from design (x, y) to the window's
// right edge and beyond, shifted as the page's lines.
void Rule(double x, double y) {
    const double shift = BandPixels(Shift);
    Line(Thin(4), {Sx(x) + shift, Sy(y)}, {Sx(800) + shift, Sy(y)});
}

const Piece15 Page1Pieces[] = {
    {'b', 'a', 431, 10, "Задача:"},
    {'B', 'a', 490, 10, "Через точки"},
    {'I', 'w', 580, 10, "A, B, C, E,"},
    {'B', 'w', 670, 10, "представленные"},
    {'B', 'a', 444, 30, "своей  перспективой  и  вторичной  проекцией,"},
    {'B', 'a', 444, 50, "провести:"},
    {'b', 'a', 491, 70, "1)"},
    {'B', 'a', 513, 70, "через"},
    {'I', 'w', 560, 70, "A"},
    {'B', 'w', 575, 70, "произвольную горизон-"},
    {'B', 'a', 495, 90, "тальную прямую"},
    {'I', 'w', 620, 90, "a"},
    {'B', 'w', 633, 90, "и прямую"},
    {'I', 'w', 705, 90, "f"},
    {'B', 't', 715, 90, ", парал-"},
    {'B', 'a', 495, 110, "лельную основанию картины;"},
    {'b', 'a', 491, 130, "2)"},
    {'B', 'a', 513, 130, "через"},
    {'I', 'w', 560, 130, "B"},
    {'B', 'w', 575, 130, "прямую"},
    {'I', 'w', 635, 130, "b || a"},
    {'B', 't', 680, 130, ";"},
    {'b', 'a', 491, 150, "3)"},
    {'B', 'a', 513, 150, "через"},
    {'I', 'w', 560, 150, "C"},
    {'B', 'w', 575, 150, "вертикальную прямую"},
    {'I', 'w', 735, 150, "с"},
    {'B', 'w', 773, 150, "и"},
    {'B', 'a', 495, 170, "прямую"},
    {'I', 'w', 555, 170, "d ||"},
    {'S', 'w', 585, 169, "P"},
    {'N', 't', 598, 170, "0"},
    {'S', 't', 605, 169, ", Р("},
    {'I', 't', 640, 170, "d,"},
    {'S', 'w', 655, 169, "P  ) = a ;"},
    {'N', 'h', 665, 179, "1"},
    {'b', 'a', 491, 190, "4)"},
    {'B', 'a', 513, 190, "через"},
    {'I', 'w', 560, 190, "E"},
    {'B', 'w', 575, 190, "прямую"},
    {'I', 'w', 635, 190, "e || d"},
    {'B', 't', 680, 190, ",  найти пред-"},
    {'B', 'a', 495, 210, "метный след прямой"},
    {'I', 'w', 650, 210, "e."},
};
const Page15 Page1 = {19, 19, Shift, 0, Page1Pieces, 19, 20};

const Piece15 Page2Pieces[] = {
    {'b', 'a', 490, 235, "Решение:"},
    {'b', 'a', 500, 255, "1)"},
    {'B', 'a', 520, 255, "перспектива прямой"},
    {'I', 'w', 670, 255, "a"},
    {'B', 'w', 685, 255, "произвольна,"},
    {'B', 'a', 511, 275, "а её вторичная проекция имеет ту же"},
    {'B', 'a', 511, 295, "точку схода; перспектива и вторичная"},
    {'B', 'a', 511, 315, "проекция прямой"},
    {'I', 'w', 640, 315, "f"},
    {'B', 'w', 655, 315, "параллельны ли-"},
    {'B', 'a', 511, 335, "нии горизонта;"},
};
const Page15 Page2 = {19, 19, Shift, 0, Page2Pieces, 19, 20};

const Piece15 Page3Pieces[] = {
    {'b', 'a', 500, 355, "2)"},
    {'B', 'a', 520, 355, "перспектива  и  вторичная проекция"},
    {'B', 'a', 511, 375, "прямой"},
    {'I', 'w', 570, 375, "b"},
    {'B', 'w', 585, 375, "имеют общую с прямой"},
    {'I', 'w', 755, 375, "a"},
    {'B', 'a', 511, 395, "точку схода;"},
};
const Page15 Page3 = {19, 19, Shift, 0, Page3Pieces, 19, 20};

const Piece15 Page4Pieces[] = {
    {'b', 'a', 500, 415, "3)"},
    {'B', 'a', 520, 415, "перспектива прямой"},
    {'I', 'w', 670, 415, "c"},
    {'B', 'w', 685, 415, "вертикальна;"},
    {'B', 'a', 511, 435, "вторичная проекция прямой"},
    {'I', 'w', 720, 435, "d"},
    {'B', 'w', 735, 435, "парал-"},
    {'B', 'a', 511, 455, "лельна"},
    {'I', 'w', 570, 455, "h"},
    {'B', 't', 580, 455, ", а перспектива наклонена"},
    {'B', 'a', 511, 475, "под углом"},
    {'S', 'w', 560, 474, "a;"},
};
const Page15 Page4 = {19, 19, Shift, 0, Page4Pieces, 19, 20};

// The remark that primes are left out, printed after both problems: the
// same two lines on pages 5 and 7.
const char* const RemarkLine1 = "Если это не приводит к путанице,";
const char* const RemarkLine2 = "штрихи опускают";

const Piece15 Page5Pieces[] = {
    {'B', 'a', 450, 510, RemarkLine1},
    {'B', 'a', 620, 530, RemarkLine2},
};
const Page15 Page5 = {19, 19, Shift, RemarkRed, Page5Pieces, 19, 20};

const Piece15 Page6Pieces[] = {
    {'b', 'a', 431, 10, "Задача:"},
    {'B', 'a', 490, 10, "Через точку"},
    {'I', 'w', 585, 10, "A ( A, A  )"},
    {'n', 'h', 660, 20, "1"},
    {'B', 'w', 670, 10, "провести прямую,"},
    {'B', 'a', 435, 30, "параллельную восходящей прямой"},
    {'I', 'w', 690, 30, "a ( a, a  )."},
    {'n', 'h', 760, 40, "1"},
};
const Page15 Page6 = {19, 19, Shift, 0, Page6Pieces, 19, 20};

const Piece15 Page7Pieces[] = {
    {'b', 'a', 433, 60, "Решение:"},
    {'B', 'a', 507, 60, "Перспектива  искомой  прямой  прохо-"},
    {'B', 'a', 435, 80, "дит через точки"},
    {'I', 'w', 560, 80, "A"},
    {'B', 'w', 575, 80, "и"},
    {'I', 'w', 590, 80, "L"},
    {'B', 't', 600, 80, ". Её вторич-"},
    {'B', 'a', 435, 100, "ная проекция – через точки"},
    {'I', 'w', 650, 100, "A"},
    {'n', 't', 662, 110, "1"},
    {'B', 'w', 672, 100, "и"},
    {'I', 'w', 688, 100, "L  ."},
    {'n', 'h', 698, 110, "1"},
};
const Page15 Page7 = {19, 19, Shift, 0, Page7Pieces, 19, 20};

// The remark again, in Times of 20, at the page's own places.
const Piece15 Page7RemarkPieces[] = {
    {'p', 'a', 450, 500, RemarkLine1},
    {'p', 'a', 620, 520, RemarkLine2},
};
const Page15 Page7Remark = {19, 19, {{Px(0), Px(0), Px(0), Px(0)}}, RemarkRed, Page7RemarkPieces, 19, 20};

}  // namespace

void TextPage15_5_1() { PrintPage15(Page1); }
void TextPage15_5_2() {
    if (!PrintPage15(Page2)) return;
    Rule(490, 233);
}
void TextPage15_5_3() { PrintPage15(Page3); }
void TextPage15_5_4() { PrintPage15(Page4); }
void TextPage15_5_5() {
    if (!PrintPage15(Page5)) return;
    SetTextColor(ScreenDC, 0);
}
void TextPage15_5_6() { PrintPage15(Page6); }
void TextPage15_5_7() {
    if (!PrintPage15(Page7)) return;
    Rule(431, 55);
    PrintPage15(Page7Remark);
    SetTextColor(ScreenDC, 0);
}
