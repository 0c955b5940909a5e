// The cards of chapter 6 in the chapter grid.  Every card is a title of one
// or two lines and a sketch given as a table of strokes in design units of
// the unscrolled grid, drawn by the browser's one card routine.
#include "chapters/ch06/ch06.h"

#include "browser/card_sketch.h"

namespace {

// Selects the violet brush, or the red one on the hovered card.
constexpr CardStroke VioletBrush = SelectStroke(ColorBrush(Violet), ColorBrush(Red));

// A sphere pierced by a line, with points on it.
const CardStroke Sketch1[] = {
    {'T', 'B', 0, {59, 74, 181, 146}},
    {0, 'L', 2, {120, 48, 120, 110}},
    {0, 'L', 2, {120, 146, 120, 168}},
    {'d', 'L', 2, {120, 110, 120, 146}},
    {'u', 'K', 4, {3, 177, 122, 150, 79, 74, 133, 120, 110}},
};

// A line and a point with two distance strokes.
const CardStroke Sketch2[] = {
    {'T', 'L', 2, {320, 50, 430, 150}},
    {'u', 'L', 2, {406, 128, 410, 60}},
    {0, 'L', 2, {353, 80, 410, 60}},
    {0, 'K', 2, {3, 406, 128, 353, 80}},
    VioletBrush,
    {0, 'K', 1, {2, 410, 60}},
};

// A sphere through four points, and its centre.
const CardStroke Sketch3[] = {
    {'T', 'C', 0, {646, 100, 50}},
    {'u', 'M', 4, {616, 120, 626, 130, 661, 80, 681, 75}},
    VioletBrush,
    {0, 'M', 1, {646, 100}},
};

// A cylinder of revolution with its axis, generators and four points.
const CardStroke Sketch4[] = {
    {'T', 'R', 0, {100, 250, 180, 330}},
    {0, 'B', 0, {100, 229, 180, 271}},
    {'w', 'B', 0, {100, 309, 180, 351}},
    {'T', 'A', 0, {140, 330, 40, 21, 0, 0, 2}},
    {'d', 'A', 0, {140, 330, 40, 21, 0, 0, 1}},
    {0, 'L', 2, {160, 310, 160, 230}},
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {140, 330, 140, 250}},
    {'t', 'L', 2, {115, 346, 115, 265}},
    {0, 'L', 2, {150, 349, 150, 270}},
    {0, 'M', 4, {115, 320, 115, 280, 160, 290, 150, 325}},
};

// A cylinder pierced by a line.
// clang-format off
const CardStroke Sketch5[] = {
    {'T', 'R', 0, {363, 250, 437, 330}},
    {0, 'B', 0, {363, 229, 437, 271}},
    {'w', 'B', 0, {363, 309, 437, 351}},
    {'T', 'A', 0, {400, 330, 37, 21, 0, 0, 2}},
    {0, 'L', 2, {353, 353, 375, 329}},
    {0, 'L', 2, {436, 261, 462, 233}},
    {'d', 'L', 2, {440, 257, 375, 329}},
    {0, 'A', 0, {400, 330, 37, 21, 0, 0, 1}},
    {'u', 'M', 2, {431, 268, 375, 330}},
    SelectStroke(DashDotPen(Blue), DashDotPen(Red)),
    {0, 'L', 2, {400, 330, 400, 250}},
};
// clang-format on

// An oblique cone in two views.
// clang-format off
const CardStroke Sketch6[] = {
    {'T', 'G', 3, {680, 275, 698, 208, 606, 275}},
    {'w', 'G', 3, {698, 333, 671, 296, 655, 352}},
    {'d', 'B', 0, {605, 281, 679, 355}},
    {'T', 'E', 0, {642, 318, 37, 37, 671, 296, 655, 352}},
    {0, 'L', 3, {671, 296, 698, 333, 655, 352}},
};
// clang-format on

// Two horizontals and a line in two views.
// clang-format off
const CardStroke Sketch8[] = {
    {'T', 'L', 2, {359, 438, 401, 438}},
    {0, 'L', 2, {346, 412, 389, 412}},
    {0, 'L', 2, {410, 389, 444, 419}},
    {0, 'L', 2, {359, 532, 401, 501}},
    {0, 'L', 2, {346, 511, 389, 480}},
    {0, 'L', 2, {410, 461, 444, 513}},
    {'u', 'L', 2, {285, 452, 498, 452}},
    {0, 'M', 2, {431, 493, 431, 408}},
};
// clang-format on

// A plane and a point in two views.
const CardStroke Sketch9[] = {
    {'T', 'G', 3, {610, 406, 691, 406, 644, 464}},
    {0, 'G', 3, {610, 481, 691, 510, 644, 532}},
    {'u', 'M', 2, {666, 394, 666, 523}},
};

// Two skew lines in two views and the line equidistant from them.
// clang-format off
const CardStroke Sketch10[] = {
    {'T', 'L', 2, {23, 631, 244, 631}},
    {0, 'L', 2, {49, 612, 140, 570}},
    {0, 'L', 2, {49, 652, 140, 672}},
    {0, 'L', 2, {127, 612, 205, 612}},
    {0, 'L', 2, {127, 710, 205, 658}},
    {'t', 'L', 2, {94, 698, 192, 684}},
    {0, 'L', 2, {94, 605, 192, 586}},
};
// clang-format on

// A plane by its traces, two lines and the frontal.
// clang-format off
const CardStroke Sketch11[] = {
    {'T', 'L', 2, {287, 640, 496, 640}},
    {0, 'L', 2, {331, 640, 419, 571}},
    {0, 'L', 2, {331, 640, 370, 706}},
    {0, 'L', 2, {342, 602, 430, 634}},
    {0, 'L', 2, {342, 651, 430, 684}},
    {0, 'L', 2, {408, 608, 463, 630}},
    {0, 'L', 2, {408, 710, 463, 698}},
    {'t', 'L', 2, {360, 690, 441, 690}},
    {0, 'L', 2, {360, 640, 441, 576}},
};
// clang-format on

// A cone in two views and three points.
const CardStroke Sketch12[] = {
    {'T', 'G', 3, {684, 638, 650, 568, 616, 638}},
    {0, 'C', 0, {650, 678, 34}},
    {'u', 'M', 3, {619, 606, 619, 711, 604, 590}},
};

// A line and the broken path of two points to it.
const CardStroke Sketch13[] = {
    {'T', 'L', 2, {66, 871, 216, 757}},
    {'t', 'L', 3, {126, 796, 134, 820, 168, 883}},
    SelectStroke(ColorBrush(DarkBlue), ColorBrush(Red)),
    {0, 'M', 2, {126, 796, 168, 883}},
    {'f', 'K', 1, {3, 134, 820}},
};

// A plane, a line and the answer through a vertex.
const CardStroke Sketch15[] = {
    {'T', 'G', 3, {570, 870, 640, 780, 730, 850}},
    {0, 'L', 2, {600, 775, 695, 875}},
    {0, 'L', 2, {647, 759, 606, 886}},
    {'u', 'K', 2, {3, 613, 865, 640, 780}},
};

// Two lines meeting in a point and a third line with its two points.
// clang-format off
const CardStroke Sketch14[] = {
    {'T', 'L', 2, {310, 780, 470, 825}},
    {0, 'L', 2, {320, 860, 450, 795}},
    {0, 'L', 2, {290, 805, 480, 835}},
    SelectStroke('t', ColorBrush(DarkBlue), ColorBrush(Red)),
    {0, 'K', 1, {2.5, 418, 811}},
    {'u', 'K', 2, {3, 376, 818, 438, 828}},
};
// clang-format on

// A plane, a line in it and a point.
// clang-format off
const CardStroke Sketch16[] = {
    {'T', 'G', 3, {50, 960, 120, 1050, 210, 1010}},
    {0, 'L', 2, {55, 1028, 243, 1006}},
    SelectStroke('t', ColorBrush(DarkBlue), ColorBrush(Red)),
    {0, 'M', 1, {180, 975}},
    {'f', 'K', 2, {3, 99, 1023, 209, 1010}},
};
// clang-format on

// A segment and the ellipse of the circle about it.
const CardStroke Sketch17[] = {
    SelectStroke('t', ColorBrush(DarkBlue), ColorBrush(Red)),
    {0, 'M', 2, {337, 1060, 452, 972}},
    {'f', 'L', 2, {337, 1060, 452, 972}},
    {0, 'M', 1, {414, 1002}},
};

// Three lines in each of two views, the axis between them, and the given
// point in both views.
// clang-format off
const CardStroke Sketch7[] = {
    {'T', 'L', 2, {22, 468, 250, 468}},
    {0, 'L', 2, {58, 456, 100, 408}},
    {0, 'L', 2, {90, 460, 132, 412}},
    {0, 'L', 2, {198, 408, 216, 462}},
    {0, 'L', 2, {58, 481, 94, 511}},
    {0, 'L', 2, {90, 475, 118, 525}},
    {0, 'L', 2, {216, 481, 198, 529}},
    {'t', 'M', 2, {151, 408, 151, 531}},
};
// clang-format on

}  // namespace

void Card6_1() { DrawCard(1, 15, 12, "6.1  Геометрические  места", 0, 0, nullptr, Sketch1); }
void Card6_2() { DrawCard(2, 275, 12, "6.2  Дистантные  точки  прямой", 0, 0, nullptr, Sketch2); }
void Card6_3() { DrawCard(3, 534, 12, "6.3  Точка,  равно  удалённая  от", 669, 27, "четырёх  точек", Sketch3); }
void Card6_4() { DrawCard(4, 15, 192, "6.4  Прямая,  равно  удалённая  от", 154, 207, "четырёх  точек", Sketch4); }
void Card6_5() {
    DrawCard(5, 275, 192, "6.5  Дистантные  точки  прямой  от-", 325, 207, "носительно  другой  прямой", Sketch5);
}
void Card6_6() { DrawCard(6, 532, 192, "6.6 Образующие заданного наклона", 0, 0, nullptr, Sketch6); }
void Card6_7() { DrawCard(7, 15, 372, "6.7  Прямая,  равно  наклонённая к", 157, 387, "трём прямым", Sketch7); }
void Card6_8() { DrawCard(8, 275, 372, "6.8 Эквидистантная точка прямой", 0, 0, nullptr, Sketch8); }
void Card6_9() { DrawCard(9, 533, 372, "6.9 Прямая под углом к плоскости", 0, 0, nullptr, Sketch9); }
void Card6_10() { DrawCard(10, 15, 552, "6.10  Эквидистантная  прямая", 0, 0, nullptr, Sketch10); }
void Card6_11() { DrawCard(11, 275, 552, "6.11  Эквидистантная  фронталь", 0, 0, nullptr, Sketch11); }
void Card6_12() { DrawCard(12, 534, 552, "6.12  Эквидистантная  точка", 0, 0, nullptr, Sketch12); }
void Card6_13() { DrawCard(13, 15, 732, "6.13 Равноудалённая точка прямой", 0, 0, nullptr, Sketch13); }

void Card6_14() { DrawCard(14, 274, 732, "6.14 Равноудалённые точки прямой", 0, 0, nullptr, Sketch14); }
void Card6_15() { DrawCard(15, 533, 732, "6.15 Дистантная прямая плоскости", 0, 0, nullptr, Sketch15); }
void Card6_16() { DrawCard(16, 15, 912, "6.16 Дистантная прямая плоскости", 0, 0, nullptr, Sketch16); }

// The ellipse is a polyline of the kit's tilted ellipse, after the table.
void Card6_17() {
    if (!DrawCard(17, 275, 912, "6.17 Дистантные точки относи-", 387, 926, "тельно двух точек", Sketch17)) return;
    UseCardPen('T', HoverItem == 17);
    DrawPointPath(EllipsePoints(CardX(414), CardY(1002), CardLength(20), CardLength(47), -0.762, 100));
}

// The digits of the form are written in the title's font and colour.
void Card6_18() {
    if (!DrawCard(18, 534, 912, "6.18  Вопросы и упражнения", 0, 0, nullptr, QuestionsFormSketch)) return;
    static const char* const Digits[5] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) CardTextAt(577, 963 + 20 * i, Digits[i]);
}
