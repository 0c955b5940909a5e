// The cards of items 10 to 19 of chapter 15 in the chapter grid: each a
// title and a sketch as a table of strokes, drawn by the browser's card
// routine.
#include "chapters/ch15/ch15_10.h"

#include "browser/card_sketch.h"

namespace {

constexpr CardStroke WhiteBrush = SelectStroke(ColorBrush(White));
// Red when the card is hovered, violet otherwise.
constexpr CardStroke MarkBrush = SelectStroke(ColorBrush(Violet), ColorBrush(Red));

// A miniature of the picture of the second drawing: base line and horizon
// with P1 and P, the raised base line, the picture traces, A' and B'.
const CardStroke Sketch10[] = {
    {'T', 'L', 2, {151, 708, 151, 588}},
    {0, 'L', 2, {179, 708, 131, 588}},
    {0, 'L', 2, {77, 660, 131, 588}},
    {0, 'L', 2, {104, 660, 104, 588}},
    {'t', 'L', 2, {29, 708, 239, 708}},
    {0, 'L', 2, {29, 588, 239, 588}},
    {0, 'L', 2, {131, 708, 131, 693}},
    {0, 'L', 2, {131, 588, 131, 603}},
    {0, 'L', 2, {29, 660, 143, 660}},
    {0, 'L', 2, {34, 708, 34, 660}},
    MarkBrush,
    {0, 'K', 2, {1.8, 131, 708, 131, 588}},
    WhiteBrush,
    {0, 'K', 4, {2, 151, 708, 179, 708, 104, 660, 77, 660}},
    {0, 'K', 2, {3, 104, 624, 151, 638}},
};

}  // namespace

void Card15_10() { DrawCard(10, 15, 552, "15.10  Точка (замена предметной", 175, 567, "плоскости)", Sketch10); }

namespace {

// A miniature of the first part: heights laid off from the base line and
// carried to the vanishing point on the horizon.
const CardStroke Sketch11[] = {
    {'T', 'L', 2, {300, 680, 480, 680}},
    {0, 'L', 2, {300, 590, 480, 590}},
    {0, 'L', 2, {328, 680, 328, 629}},
    {0, 'L', 2, {467, 680, 467, 704}},
    {'t', 'L', 2, {328, 680, 381, 590}},
    {0, 'L', 2, {467, 680, 381, 590}},
    {0, 'L', 2, {328, 629, 381, 590}},
    {0, 'L', 2, {467, 704, 381, 590}},
    {0, 'L', 2, {351, 641, 351, 612}},
    {0, 'L', 2, {441, 653, 441, 670}},
    MarkBrush,
    {0, 'K', 2, {2, 351, 641, 441, 653}},
    WhiteBrush,
    {0, 'K', 2, {2, 351, 612, 441, 670}},
};

}  // namespace

void Card15_11() { DrawCard(11, 275, 552, "15.11  Точка (вынесение на картин-", 405, 567, "ную плоскость)", Sketch11); }

namespace {

// The perspective of the figure between base line and horizon with the
// lines to the vanishing points.
// clang-format off
const CardStroke Sketch12[] = {
    WhiteBrush,
    {'T', 'G', 7, {708, 665, 692, 694, 652, 649, 639, 657, 623, 655, 629, 641, 656, 627}},
    {0, 'L', 2, {530, 708, 767, 708}},
    {0, 'L', 2, {530, 577, 767, 577}},
    {'t', 'L', 2, {658, 708, 658, 693}},
    {0, 'L', 2, {658, 577, 658, 592}},
    {0, 'L', 2, {588, 708, 588, 698}},
    {0, 'L', 2, {588, 577, 588, 587}},
    {0, 'L', 2, {759, 708, 759, 698}},
    {0, 'L', 2, {759, 577, 759, 587}},
    {0, 'L', 2, {704, 708, 588, 577}},
    {0, 'L', 2, {683, 708, 759, 577}},
    {0, 'L', 2, {733, 708, 658, 577}},
    {0, 'L', 2, {562, 708, 759, 577}},
    {0, 'L', 2, {639, 708, 639, 657}},
    {0, 'L', 2, {639, 657, 588, 577}},
    {0, 'L', 2, {598, 708, 658, 577}},
    {0, 'L', 2, {646, 708, 588, 577}},
    {0, 'L', 2, {629, 641, 759, 577}},
    {0, 'L', 2, {708, 665, 588, 577}},
    WhiteBrush,
    {0, 'K', 11, {2, 562, 708, 588, 708, 598, 708, 639, 708, 646, 708, 759, 708, 733, 708, 704, 708, 683, 708,
                  588, 577, 759, 577}},
    MarkBrush,
    {0, 'K', 2, {2, 658, 708, 658, 577}},
};
// clang-format on

}  // namespace

void Card15_12() { DrawCard(12, 534, 552, "15.12  Метод архитекторов", 0, 0, nullptr, Sketch12); }

namespace {

// The circle in its circumscribed square on the base line, with the
// diagonal that gives the distance point.
const CardStroke Sketch13[] = {
    WhiteBrush,
    {'T', 'L', 2, {30, 885, 240, 885}},
    {0, 'B', 0, {90, 755, 190, 855}},
    SelectStroke('t', ColorBrush(Violet), ColorBrush(Red)),
    {0, 'L', 2, {90, 805, 190, 805}},
    {0, 'L', 2, {140, 756, 140, 854}},
    {0, 'L', 2, {190, 756, 61, 885}},
    {0, 'K', 1, {2, 112, 885}},
    {0, 'L', 3, {90, 756, 190, 756, 190, 885}},
    {0, 'L', 2, {90, 756, 90, 885}},
    {0, 'L', 2, {90, 854, 190, 854}},
    WhiteBrush,
    {0, 'K', 8, {3, 90, 805, 140, 756, 190, 805, 140, 854, 190, 885, 90, 885, 140, 885, 61, 885}},
};

}  // namespace

void Card15_13() { DrawCard(13, 15, 732, "15.13  Горизонтальная окружность", 0, 0, nullptr, Sketch13); }

namespace {

// The grid's lines to the principal point and a diagonal to the distance
// point between base line and horizon, with the depth lines.
const CardStroke Sketch14[] = {
    {'T', 'L', 2, {280, 755, 500, 755}},
    {0, 'L', 2, {280, 885, 500, 885}},
    MarkBrush,
    {'t', 'K', 3, {2, 390, 885, 390, 755, 460, 755}},
    WhiteBrush,
    {0, 'L', 2, {375, 885, 390, 755}},
    {0, 'L', 2, {350, 885, 390, 755}},
    {0, 'L', 2, {325, 885, 390, 755}},
    {0, 'L', 2, {400, 885, 390, 755}},
    {0, 'L', 2, {425, 885, 390, 755}},
    {0, 'L', 2, {450, 885, 390, 755}},
    {0, 'L', 2, {325, 885, 460, 755}},
    {0, 'L', 2, {342, 851, 434, 851}},
    {0, 'L', 2, {352, 831, 425, 831}},
    {0, 'L', 2, {359, 818, 419, 818}},
    {0, 'L', 2, {363, 809, 415, 809}},
    {0, 'L', 2, {367, 802, 412, 802}},
    {0, 'K', 6, {2, 375, 885, 350, 885, 325, 885, 400, 885, 425, 885, 450, 885}},
};

}  // namespace

void Card15_14() { DrawCard(14, 275, 732, "15.14  Перспективные сетки", 0, 0, nullptr, Sketch14); }

namespace {

// The vertical rectangle between base line and horizon, the measuring
// point found by swinging SL onto the horizon, the lines through it.
const CardStroke Sketch15[] = {
    WhiteBrush,
    {'T', 'L', 2, {540, 885, 755, 885}},
    {0, 'L', 2, {540, 755, 755, 755}},
    {0, 'Q', 4, {710, 885, 710, 804, 671, 783, 671, 829}},
    {0, 'L', 2, {667, 881, 673, 889}},
    {0, 'L', 2, {706, 841, 714, 847}},
    SelectStroke('t', ColorBrush(Violet), ColorBrush(Red)),
    {0, 'L', 2, {570, 885, 570, 865}},
    {0, 'L', 2, {620, 755, 710, 885}},
    {0, 'L', 2, {620, 755, 620, 885}},
    {0, 'L', 3, {620, 850, 570, 850, 620, 755}},
    {0, 'r', 0, {513, 648, 727, 862, 570, 850, 727, 755}},
    {0, 'L', 2, {727, 755, 629, 885}},
    {0, 'L', 2, {620, 755, 710, 804}},
    {0, 'L', 2, {710, 804, 620, 862}},
    {0, 'K', 4, {2, 570, 885, 620, 755, 727, 755, 620, 885}},
    WhiteBrush,
    {0, 'K', 2, {2, 629, 885, 620, 862}},
};

}  // namespace

void Card15_15() { DrawCard(15, 534, 732, "15.15  Вертикальная плоскость", 0, 0, nullptr, Sketch15); }

namespace {

// The wall in perspective with its windows and door, the horizon and the
// lines to L.
const CardStroke Sketch16[] = {
    SelectStroke('T', ColorBrush(White)),
    {0, 'Q', 4, {195, 1071, 195, 962, 121, 948, 121, 1002}},
    SelectStroke(ColorBrush(LightGrey)),
    {0, 'Q', 4, {127, 991, 134, 996, 134, 972, 127, 969}},
    {0, 'Q', 4, {161, 1014, 174, 1024, 174, 990, 161, 984}},
    {0, 'Q', 4, {153, 1021, 153, 970, 139, 965, 139, 1010}},
    {0, 'L', 2, {195, 1056, 121, 995}},
    {0, 'L', 2, {24, 934, 242, 934}},
    {'t', 'L', 2, {46, 934, 121, 1002}},
    {0, 'L', 2, {46, 934, 121, 948}},
    MarkBrush,
    {0, 'K', 1, {2.5, 46, 934}},
};

}  // namespace

void Card15_16() { DrawCard(16, 15, 912, "15.16  Делительный масштаб", 0, 0, nullptr, Sketch16); }

namespace {

// The rectangle of the inclined plane in perspective with its vanishing
// points and the vanishing line.
const CardStroke Sketch17[] = {
    WhiteBrush,
    {'T', 'Q', 4, {393, 1057, 380, 1040, 392, 1023, 406, 1032}},
    {0, 'L', 2, {285, 1068, 505, 1068}},
    {0, 'L', 2, {285, 993, 505, 993}},
    {0, 'L', 2, {341, 993, 455, 933}},
    SelectStroke('t', ColorBrush(Violet), ColorBrush(Red)),
    {0, 'L', 2, {380, 1040, 341, 993}},
    {0, 'L', 2, {393, 1057, 402, 1068}},
    {0, 'L', 2, {392, 1023, 341, 993}},
    {0, 'L', 2, {336, 1068, 455, 993}},
    {0, 'L', 2, {383, 1068, 455, 993}},
    {0, 'L', 2, {406, 1032, 455, 933}},
    {0, 'L', 2, {392, 1023, 455, 933}},
    {0, 'K', 3, {1.5, 455, 993, 341, 993, 455, 933}},
};

}  // namespace

void Card15_17() { DrawCard(17, 275, 912, "15.17  Наклонная плоскость", 0, 0, nullptr, Sketch17); }

namespace {

// Two crossing parallelograms between their vanishing points, with the
// horizon.
const CardStroke Sketch18[] = {
    SelectStroke('w', ColorBrush(White)),
    {0, 'Q', 4, {646, 1071, 601, 1026, 624, 1004, 665, 1018}},
    {0, 'Q', 4, {615, 1063, 611, 1022, 667, 1003, 681, 1016}},
    {'T', 'L', 2, {646, 1071, 628, 1053}},
    {0, 'L', 2, {612, 1037, 601, 1026}},
    {0, 'L', 2, {646, 1071, 665, 1018}},
    {0, 'L', 2, {601, 1026, 624, 1004}},
    {0, 'L', 2, {665, 1018, 624, 1004}},
    {0, 'L', 2, {615, 1063, 611, 1022}},
    {0, 'L', 2, {615, 1063, 628, 1053}},
    {0, 'L', 2, {660, 1031, 681, 1016}},
    {0, 'L', 2, {611, 1022, 632, 1014}},
    {0, 'L', 2, {667, 1003, 644, 1011}},
    {0, 'L', 2, {681, 1016, 667, 1003}},
    {0, 'L', 2, {533, 981, 767, 981}},
    {0, 'L', 2, {628, 1053, 632, 1014}},
    SelectStroke('t', ColorBrush(Violet), ColorBrush(Red)),
    {0, 'K', 4, {1.5, 556, 981, 732, 981, 603, 946, 693, 938}},
    {0, 'L', 2, {556, 981, 601, 1026}},
    {0, 'L', 2, {693, 938, 665, 1018}},
    {0, 'L', 2, {732, 981, 660, 1031}},
    {0, 'L', 2, {603, 946, 611, 1022}},
    {0, 'L', 2, {624, 1004, 556, 981}},
    {0, 'L', 2, {624, 1004, 693, 938}},
    {0, 'L', 2, {667, 1003, 732, 981}},
    {0, 'L', 2, {681, 1016, 603, 946}},
};

}  // namespace

void Card15_18() { DrawCard(18, 534, 912, "15.18  Взаимное положение фигур", 0, 0, nullptr, Sketch18); }

namespace {

// The pyramid in perspective between horizon and base line, its hidden
// edges dashed.
const CardStroke Sketch19[] = {
    WhiteBrush,
    {0, 'Q', 4, {168, 1118, 88, 1200, 129, 1231, 150, 1187}},
    {'T', 'L', 2, {168, 1118, 129, 1231}},
    {0, 'L', 2, {168, 1118, 88, 1200}},
    {0, 'L', 2, {168, 1118, 150, 1187}},
    {0, 'L', 2, {129, 1231, 88, 1200}},
    {0, 'L', 2, {129, 1231, 150, 1187}},
    {0, 'L', 2, {25, 1114, 240, 1114}},
    {0, 'L', 2, {25, 1248, 240, 1248}},
    SelectStroke(DashedPen(Blue), DashedPen(Red)),
    {0, 'L', 2, {168, 1118, 120, 1173}},
    {0, 'L', 3, {88, 1200, 120, 1173, 150, 1187}},
};

}  // namespace

void Card15_19() { DrawCard(19, 15, 1092, "15.19  Перспектива гранного тела", 0, 0, nullptr, Sketch19); }
