// The cards of items 14-24 of chapter 10 in the chapter grid: a title and a
// sketch given as a table of strokes, drawn by the grid's one card routine.
#include "chapters/ch10/ch10_part2.h"

#include "browser/card_sketch.h"

namespace {

// Red when hovered, blue otherwise.
constexpr CardPens RedBlue = {ThinPen(Red),       ThinPen(DarkBlue), ThickPen(Red),
                              ThickPen(DarkBlue), ColorBrush(White), ColorBrush(White)};

// 10.14, from the card's corner (268, 730): the two crossing cylinders in
// the front view above the ground line and in the plan below it.
constexpr double Origin14X = 268, Origin14Y = 730;
const CardStroke Sketch14[] = {
    {'f', 'G', 4, {81, 86, 117, 19, 159, 19, 123, 86}},
    {0, 'G', 4, {178, 86, 100, 19, 68, 19, 145, 86}},
    {0, 'G', 4, {155, 93, 78, 131, 92, 161, 169, 122}},
    {0, 'G', 4, {125, 155, 90, 128, 115, 96, 151, 124}},
    {0, 'C', 0, {102, 111, 21}},
    {0, 'C', 0, {162, 108, 17}},
    {'T', 'L', 4, {112, 29, 117, 19, 159, 19, 140, 54}},
    {0, 'L', 4, {130, 73, 123, 86, 81, 86, 101, 48}},
    {0, 'L', 2, {178, 86, 137, 51}},
    {0, 'L', 4, {115, 31, 100, 19, 68, 19, 106, 52}},
    {0, 'L', 4, {137, 51, 178, 86, 145, 86, 125, 69}},
    {0, 'a', 0, {102, 111, 21, -1.231, -1.231, 1}},
    {0, 'C', 0, {138, 140, 21}},
    {0, 'a', 0, {162, 108, 17, 2, 2, 1}},
    {0, 'C', 0, {84, 147, 17}},
    {0, 'L', 2, {155, 92, 127, 107}},
    {0, 'L', 2, {100, 120, 78, 131}},
    {0, 'L', 2, {92, 161, 117, 149}},
};
const CardStroke Sketch14Rest[] = {
    {'t', 'L', 2, {42, 86, 206, 86}},
    {'d', 'L', 2, {117, 149, 154, 129}},
    {0, 'a', 0, {102, 111, 21, -1.231, -1.231, 2}},
    {0, 'a', 0, {162, 108, 17, 2, 2, 2}},
    {0, 'L', 2, {112, 29, 101, 48}},
    {0, 'L', 2, {140, 54, 130, 73}},
    {0, 'L', 2, {106, 52, 125, 69}},
    {0, 'L', 2, {115, 31, 137, 51}},
    {0, 'L', 2, {100, 121, 127, 107}},
    {0, 'L', 2, {90, 128, 108, 142}},
};

// 10.15: the cylinder through the spheroid, front view and plan.
const CardStroke Sketch15[] = {
    {'w', 'B', 0, {646, 754, 694, 824}},
    {'f', 'Q', 4, {659, 830, 598, 750, 642, 750, 703, 830}},
    {0, 'c', 0, {659, 836, 703, 891, 681, 891, 681, 836}},
    {0, 'R', 0, {620, 836, 681, 891}},
    {'T', 'L', 4, {659, 830, 598, 750, 642, 750, 653, 764}},
    {0, 'L', 3, {689, 811, 703, 830, 659, 830}},
    {0, 'A', 0, {670, 789, 24, 35, 1.428, 1.0, 2}},
    {'f', 'B', 0, {598, 836, 642, 892}},
    {'T', 'r', 0, {659, 836, 703, 891, 681, 891, 681, 836}},
    {0, 'L', 2, {620, 836, 681, 836}},
    {0, 'L', 2, {620, 891, 681, 891}},
    {0, 'C', 0, {670, 864, 24}},
    {'t', 'L', 2, {575, 830, 737, 830}},
    {'d', 'L', 2, {653, 764, 689, 811}},
    {0, 'A', 0, {670, 789, 24, 35, 1.428, 1.0, 1}},
    {0, 'r', 0, {659, 836, 703, 891, 681, 836, 681, 891}},
};

// 10.16: the cone through the spheroid, front view and plan.
const CardStroke Sketch16[] = {
    {'w', 'B', 0, {112, 951, 174, 999}},
    {'f', 'Q', 3, {100, 1003, 79, 928, 180, 1003}},
    {0, 'Q', 3, {79, 1043, 112, 1025, 112, 1061}},
    {0, 'B', 0, {100, 1018, 180, 1068}},
    {'T', 'L', 3, {100, 1003, 79, 928, 121, 959}},
    {0, 'L', 3, {165, 991, 180, 1003, 100, 1003}},
    {0, 'L', 2, {79, 1043, 112, 1025}},
    {0, 'L', 2, {79, 1043, 112, 1061}},
    {0, 'A', 0, {143, 975, 31, 24, 0.7813, 0.7002, 2}},
    {0, 'A', 0, {140, 1043, 40, 25, 0.5774, -0.5774, 2}},
    {0, 'A', 0, {140, 1043, 40, 25, -0.6249, 0.4663, 2}},
    {0, 'C', 0, {143, 1043, 31}},
    {'t', 'L', 2, {48, 1003, 209, 1003}},
    {'d', 'L', 2, {121, 959, 165, 991}},
    {0, 'A', 0, {143, 975, 31, 24, 0.7813, 0.7002, 1}},
    {0, 'A', 0, {140, 1043, 40, 25, 0.5774, -0.5774, 1}},
};

// 10.17: two cones on one base, front view and plan.
const CardStroke Sketch17[] = {
    {'w', 'B', 0, {351, 1015, 423, 1073}},
    {'f', 'Q', 5, {352, 1009, 334, 949, 384, 982, 452, 928, 423, 1009}},
    {0, 'Q', 3, {334, 1044, 363, 1021, 363, 1065}},
    {0, 'Q', 3, {452, 1044, 407, 1020, 407, 1066}},
    {'T', 'L', 6, {352, 1009, 334, 949, 384, 982, 452, 928, 423, 1009, 352, 1009}},
    {0, 'A', 0, {387, 1044, 36, 29, -0.8683, 1.192, 3}},
    {0, 'A', 0, {387, 1044, 36, 29, -0.8693, 1.192, 0}},
    {0, 'L', 2, {334, 1044, 364, 1021}},
    {0, 'L', 2, {334, 1044, 363, 1065}},
    {0, 'L', 2, {452, 1044, 407, 1020}},
    {0, 'L', 2, {452, 1044, 407, 1066.5}},
    {'t', 'L', 2, {308, 1009, 482, 1009}},
    {'d', 'L', 2, {384, 982, 423, 1009}},
    {0, 'L', 2, {384, 982, 352, 1009}},
    {0, 'A', 0, {387, 1044, 36, 29, 0, 0, 0}},
};

// 10.18: the two touching cylinders in three views.
// clang-format off
const CardStroke Sketch18[] = {
    {'T', 'G', 12, {593, 933, 638, 933, 638, 944, 656, 944, 656, 1010, 638, 1010, 638, 1022, 593, 1022, 593, 1010,
                    575, 1010, 575, 944, 593, 944}},
    {'f', 'R', 0, {575, 1029, 656, 1073}},
    {0, 'R', 0, {686, 933, 730, 1022}},
    {'d', 'L', 5, {638, 1010, 593, 1010, 593, 944, 638, 944, 638, 1010}},
    {'T', 'L', 2, {593, 944, 638, 1010}},
    {0, 'L', 2, {593, 1010, 638, 944}},
    {0, 'C', 0, {616, 1051, 22}},
    {0, 'B', 0, {686, 944, 730, 1010}},
    {'t', 'M', 5, {616, 1029, 616, 1073, 616, 977, 686, 977, 730, 977}},
};
// clang-format on

// 10.20: the cylinder with its sphere and the two circular sections.
const CardStroke Sketch20[] = {
    {'T', 'R', 0, {376, 1111, 412, 1183}},
    {0, 'C', 0, {394, 1224, 31}},
    {'w', 'C', 0, {394, 1147, 31}},
    {'T', 'B', 0, {376, 1193, 412, 1255}},
    {0, 'L', 2, {376, 1122, 412, 1172}},
    {0, 'L', 2, {376, 1172, 412, 1122}},
    {0, 'a', 0, {394, 1147, 31, 1.375, -1.375, 0}},
    {0, 'a', 0, {394, 1147, 31, 1.375, -1.375, 3}},
    {'d', 'L', 2, {376, 1122, 376, 1172}},
    {0, 'L', 2, {412, 1122, 412, 1172}},
    {0, 'a', 0, {394, 1147, 31, 1.375, -1.375, 1}},
    {0, 'a', 0, {394, 1147, 31, 1.375, -1.375, 2}},
    {'t', 'M', 3, {394, 1147, 394, 1194, 394, 1254}},
};

// 10.21: the cone with its sphere and the second circle; no hidden lines.
constexpr CardPens RedBlueVioletThin = {ThinPen(Red),       ThinPen(Violet),   ThickPen(Red),
                                        ThickPen(DarkBlue), ColorBrush(White), ColorBrush(White)};
const CardStroke Sketch21[] = {
    {'w', 'G', 3, {600, 1181, 670, 1181, 695, 1108}},
    {0, 'G', 3, {695, 1220, 655, 1192, 655, 1248}},
    {0, 'C', 0, {656, 1155, 22}},
    {0, 'C', 0, {635, 1220, 35}},
    {'T', 'a', 0, {635, 1220, 35, -1.423, 1.423, 0}},
    {0, 'L', 4, {634, 1155, 600, 1181, 670, 1181, 674, 1169}},
    {0, 'L', 3, {662, 1134, 695, 1108, 678, 1155}},
    {0, 'L', 2, {695, 1220, 655, 1192}},
    {0, 'L', 2, {695, 1220, 655, 1248}},
    {0, 'L', 2, {634, 1155, 678, 1155}},
    {0, 'a', 0, {656, 1220, 23, -1.423, 1.423, 0}},
    {0, 'L', 2, {662, 1134, 674, 1169}},
    {0, 'A', 0, {668, 1220, 7, 19, -13.78, 13.78, 1}},
    {0, 'a', 0, {656, 1155, 22, -3.938, 0, 1}},
};
const CardStroke Sketch21Marks[] = {
    {'t', 'M', 3, {669, 1202, 669, 1238, 669, 1155}},
};

// 10.19: two cones about one sphere.
const CardStroke Sketch19[] = {
    {'w', 'G', 3, {102, 1110, 73, 1240, 204, 1201}},
    {0, 'G', 3, {192, 1120, 154, 1253, 71, 1188}},
    {'T', 'L', 2, {102, 1110, 73, 1240}},
    {0, 'L', 2, {204, 1201, 176, 1176}},
    {0, 'L', 2, {102, 1110, 144, 1147}},
    {0, 'L', 2, {192, 1120, 176, 1176}},
    {0, 'L', 2, {154, 1253, 165, 1212}},
    {0, 'L', 2, {204, 1201, 165, 1212}},
    {0, 'L', 2, {119, 1226, 73, 1240}},
    {0, 'L', 2, {192, 1120, 144, 1147}},
    {0, 'L', 2, {71, 1188, 87, 1178}},
    {0, 'L', 2, {71, 1188, 83, 1197}},
    {0, 'L', 2, {97, 1208, 154, 1253}},
    {0, 'L', 2, {144, 1147, 165, 1212}},
    {0, 'L', 2, {176, 1176, 97, 1208}},
    {'d', 'L', 2, {176, 1176, 144, 1147}},
    {0, 'L', 2, {165, 1212, 176, 1176}},
    {0, 'L', 2, {165, 1212, 119, 1226}},
    {0, 'L', 2, {144, 1147, 87, 1178}},
    {0, 'L', 2, {83, 1197, 97, 1208}},
    {0, 'O', 0, {139, 1186, 32}},
};

// A stroke of the card of 10.14 given from its corner, with its ends moved
// down by d1 and d2 pixels.
void NudgedStroke(double x1, double y1, double d1, double x2, double y2, double d2) {
    DrawLine(CardX(Origin14X + x1), CardY(Origin14Y + y1) + d1, CardX(Origin14X + x2), CardY(Origin14Y + y2) + d2);
}

}  // namespace

void Card10_20() {
    DrawCard(20, 0, 0, 275, 1092, "10.20  Круговые сечения цилиндра", 0, 0, nullptr, RedBlue, Sketch20);
}

void Card10_21() {
    if (!CardTitleFrame(21, 534, 1092, "10.21  Круговые сечения конуса", 0, 0, nullptr)) return;
    const bool hovered = HoverItem == 21;
    DrawCardStrokes(21, Sketch21, sizeof Sketch21 / sizeof Sketch21[0], 0, 0, RedBlueVioletThin);
    // The sphere's lower right arc, a unit further left on large screens,
    // where it would otherwise stand off the chord's end.
    const double shift = ShiftAbove165(1).Pixels();
    UseCardPen('T', hovered, RedBlueVioletThin);
    DrawCircleArcBetweenSlopes(CardX(656) - shift, CardY(1155), CardLength(23.2), 0.789, 0, FirstToFirst);
    DrawCardStrokes(21, Sketch21Marks, 1, 0, 0, RedBlueVioletThin);
}

void Card10_14() {
    if (!CardTitleFrame(14, Origin14X + 6, Origin14Y + 1, "10.14  Два  цилиндра", 0, 0, nullptr)) return;
    const bool hovered = HoverItem == 14;
    DrawCardStrokes(14, Sketch14, sizeof Sketch14 / sizeof Sketch14[0], Origin14X, Origin14Y, RedBlue);
    // Three strokes that meet the circles are moved by a pixel or two on
    // large screens, where the circles' pixels fall a little apart.
    const double s = CardTallNudge();
    UseCardPen('T', hovered, RedBlue);
    NudgedStroke(169, 122, s, 154, 129, 0);
    NudgedStroke(108, 142, 0, 125, 155, s);
    NudgedStroke(116, 96, -s, 151, 124, -s);
    DrawCardStrokes(14, Sketch14Rest, sizeof Sketch14Rest / sizeof Sketch14Rest[0], Origin14X, Origin14Y, RedBlue);
}

void Card10_15() { DrawCard(15, 535, 732, "10.15  Метод  цилиндров", 0, 0, nullptr, Sketch15); }
void Card10_16() { DrawCard(16, 15, 912, "10.16  Метод  конусов", 0, 0, nullptr, Sketch16); }
void Card10_17() { DrawCard(17, 275, 912, "10.17  Пересечение  квадрик", 0, 0, nullptr, Sketch17); }
void Card10_18() { DrawCard(18, 535, 912, "10.18  Две точки соприкосновения", 0, 0, nullptr, Sketch18); }
void Card10_19() { DrawCard(19, 15, 1092, "10.19  Теорема  Монжа", 0, 0, nullptr, Sketch19); }
