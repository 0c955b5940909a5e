// The cards of items 15 to 17 of chapter 16 in the chapter grid: each a
// title and a sketch as a table of strokes, drawn by the browser's card
// routine.  Light from the upper left; own shadows in the light fill, cast
// shadows in the deep fill.
#include "chapters/ch16/ch16_15.h"

#include "browser/card_sketch.h"

namespace {

// Red pens on the light red brush when the card is hovered, violet ones on
// the light blue brush otherwise.
constexpr CardPens LightRayCard = {ThinPen(Red),     ThinPen(Violet), ThickPen(Red),
                                   ThickPen(Violet), PinkBrush,       PeriwinkleBrush};
// The deep fill and the dash-dot pen of centre lines, plain and hovered.
constexpr CardStroke DeepFill = SelectStroke(CornflowerBrush, RoseBrush);
constexpr CardStroke LightFill = SelectStroke(PeriwinkleBrush, PinkBrush);
constexpr CardStroke CentreLines = SelectStroke(DashDotPen(Blue), DashDotPen(Red));
constexpr CardStroke WhiteFill = SelectStroke('w', ColorBrush(White));

// A sphere on a cylindrical neck over a frustum widening downwards and an
// inverted cone; the sphere's crescent of own shadow is what the white
// own-shadow ellipse and the white upper half leave of its deep disc.
const CardStroke Sketch15[] = {
    SelectStroke('t', CornflowerBrush, RoseBrush),
    {0, 'B', 0, {624.9, 753.4, 663.5, 792}},
    WhiteFill,
    {0, 'X', 0, {644.2, 772.7, 18.5, 11.143, -1, 50}},
    {0, 'c', 0, {624.9, 753.4, 663.5, 792, 657.2, 759.7, 631.2, 785.7}},
    {0, 'Q', 7, {632.4, 786.6, 632.4, 808.6, 621.3, 834.3, 644.2, 889.3, 667.1, 834.3, 655.2, 808.6, 655.2, 786.6}},
    SelectStroke('t', CornflowerBrush, RoseBrush),
    {0, 'Q', 3, {644.2, 889.3, 654.9, 834.3, 667.1, 834.3}},
    {0, 'Q', 4, {663.3, 834.3, 654.2, 808.6, 655.2, 808.6, 667.1, 834.3}},
    {0, 'R', 0, {651.8, 808.6, 655.2, 786.6}},
    {'t', 'r', 0, {624.9, 753.4, 663.5, 792, 655.2, 786.6, 632.4, 786.6}},
    {0, 'L', 5, {632.4, 786.6, 632.4, 808.6, 655.2, 808.6, 655.2, 786.6, 632.4, 786.6}},
    {0, 'L', 5, {632.4, 808.6, 621.3, 834.3, 644.2, 889.3, 667.1, 834.3, 655.2, 808.6}},
    {0, 'L', 2, {621.3, 834.3, 667.1, 834.3}},
    CentreLines,
    {0, 'L', 2, {644.2, 748.4, 644.2, 894.3}},
    {0, 'L', 2, {616.9, 772.7, 673.5, 772.7}},
};

// A flight of three steps up to a landing with a sloping cheek wall on the
// left: the cheek's shadow on the steps, the flight's on the ground.
// clang-format off
const CardStroke Sketch16[] = {
    WhiteFill,
    {0, 'H', 5, {57.5, 1045.4, 30, 1038, 30, 1009.5, 78.2, 967.2, 126.4, 949.6}},
    {0, 'Q', 5, {153.9, 957, 153.9, 977, 228.3, 996.9, 139.9, 1062.4, 70.4, 1043.7}},
    SelectStroke('t', CornflowerBrush, RoseBrush),
    {0, 'Q', 8,
     {139.9, 1062.4, 156.6, 1060.2, 172.7, 1054.4, 189.4, 1052.3, 205.4, 1046.4, 222.2, 1044.3, 247, 1035.2, 228.3,
      1030.2}},
    {0, 'H', 8,
     {97.7, 997.4, 97.7, 1008.5, 81.6, 1014.4, 81.6, 1025.5, 65.6, 1031.3, 65.6, 1042.4, 57.5, 1045.4, 70.4, 1043.7}},
    {0, 'Q', 9,
     {70.4, 1032.6, 83.7, 1031, 92.9, 1028.5, 88.7, 1016.3, 107.9, 1011.3, 103.7, 999, 135.7, 990.7, 165.2, 980, 153.9,
      977}},
    LightFill,
    {0, 'Q', 8,
     {139.9, 1062.4, 139.9, 1051.3, 156, 1045.4, 156, 1034.3, 172, 1028.4, 172, 1017.3, 228.3, 996.9, 228.3, 1030.2}},
    {0, 'Q', 11,
     {57.5, 1045.4, 65.6, 1042.4, 65.6, 1031.3, 81.6, 1025.5, 81.6, 1014.4, 97.7, 1008.5, 97.7, 997.4, 153.9, 977,
      153.9, 957, 105.8, 974.6, 57.5, 1016.9}},
    {'T', 'L', 8,
     {139.9, 1062.4, 139.9, 1051.3, 156, 1045.4, 156, 1034.3, 172, 1028.4, 172, 1017.3, 228.3, 996.9, 228.3, 1030.2}},
    {0, 'L', 8,
     {57.5, 1045.4, 30, 1038, 30, 1009.5, 78.2, 967.2, 126.4, 949.6, 153.9, 957, 153.9, 977, 228.3, 996.9}},
    {0, 'L', 7, {65.6, 1042.4, 65.6, 1031.3, 81.6, 1025.5, 81.6, 1014.4, 97.7, 1008.5, 97.7, 997.4, 153.9, 977}},
    {0, 'L', 3, {153.9, 957, 105.8, 974.6, 57.5, 1016.9}},
    {0, 'L', 2, {57.5, 1016.9, 57.5, 1045.4}},
    {0, 'L', 2, {65.6, 1042.4, 139.9, 1062.4}},
    {0, 'L', 2, {65.6, 1031.3, 139.9, 1051.3}},
    {0, 'L', 2, {81.6, 1025.5, 156, 1045.4}},
    {0, 'L', 2, {81.6, 1014.4, 156, 1034.3}},
    {0, 'L', 2, {97.7, 1008.5, 172, 1028.4}},
    {0, 'L', 2, {97.7, 997.4, 172, 1017.3}},
    {0, 'L', 2, {105.8, 974.6, 78.2, 967.2}},
    {0, 'L', 2, {57.5, 1016.9, 30, 1009.5}},
    {0, 'L', 2, {228.3, 1030.2, 139.9, 1062.4}},
};
// clang-format on

// A tall block with a low block on its left and a low slab on its right;
// the tall block's shadow falls on the slab and the ground.
// clang-format off
const CardStroke Sketch17[] = {
    WhiteFill,
    {0, 'H', 7, {286, 1066.4, 305.1, 1068.7, 311.6, 1063, 335.4, 1066, 342.6, 1059.7, 428.4, 1070.2, 459.2, 1043.4}},
    {0, 'Q', 7, {459.2, 1033.9, 360.7, 1021.7, 360.8, 938.4, 327.4, 934.2, 302.1, 956.3, 302.1, 1009.2, 286, 1023.2}},
    SelectStroke('w', PeriwinkleBrush, PinkBrush),
    {0, 'Q', 4, {305.1, 1068.7, 311.6, 1063, 311.6, 1019.9, 305.1, 1025.5}},
    {0, 'Q', 6, {335.4, 960.4, 335.4, 1066, 342.6, 1059.7, 342.6, 1050.1, 360.8, 1034.4, 360.8, 938.4}},
    {0, 'Q', 4, {428.4, 1060.6, 459.2, 1033.9, 459.2, 1043.4, 428.4, 1070.2}},
    SelectStroke('w', CornflowerBrush, RoseBrush),
    {0, 'Q', 5, {305.1, 1068.7, 328.7, 1065.1, 328.7, 1039.2, 311.6, 1019.9, 311.6, 1063}},
    {0, 'Q', 10,
     {360.8, 1025.2, 373.4, 1023.3, 459.2, 1033.9, 453.7, 1038.6, 361.7, 1052.4, 361.7, 1062, 335.4, 1066, 342.6,
      1059.7, 342.6, 1050.1, 360.8, 1034.4}},
    {0, 'Q', 9,
     {408.6, 1027.6, 472.1, 1018.1, 505.4, 1022.2, 480, 1044.2, 466.9, 1046.2, 441.6, 1068.3, 428.4, 1070.2, 459.2,
      1043.4, 459.2, 1033.9}},
    {'T', 'L', 6, {286, 1066.4, 305.1, 1068.7, 311.6, 1063, 311.6, 1019.9, 305.1, 1025.5, 286, 1023.2}},
    {0, 'L', 2, {286, 1023.2, 286, 1066.4}},
    {0, 'L', 2, {305.1, 1068.7, 305.1, 1025.5}},
    {0, 'L', 6, {311.6, 1019.9, 302.1, 1018.7, 302.1, 956.3, 335.4, 960.4, 335.4, 1066, 311.6, 1063}},
    {0, 'L', 6, {335.4, 1066, 342.6, 1059.7, 342.6, 1050.1, 360.8, 1034.4, 360.8, 938.4, 327.4, 934.2}},
    {0, 'L', 2, {327.4, 934.2, 302.1, 956.3}},
    {0, 'L', 2, {360.8, 938.4, 335.4, 960.4}},
    {0, 'L', 6, {342.6, 1050.1, 428.4, 1060.6, 459.2, 1033.9, 459.2, 1043.4, 428.4, 1070.2, 342.6, 1059.7}},
    {0, 'L', 2, {459.2, 1033.9, 360.7, 1021.7}},
    {0, 'L', 2, {286, 1023.2, 302.1, 1009.2}},
    {0, 'L', 2, {428.4, 1060.6, 428.4, 1070.2}},
};
// clang-format on

}  // namespace

void Card16_15() {
    DrawCard(15, 0, 0, 534, 732, "16.15  Составное тело вращения", 0, 0, nullptr, LightRayCard, Sketch15);
}
void Card16_16() { DrawCard(16, 0, 0, 15, 912, "16.16  Тени на лестнице", 0, 0, nullptr, LightRayCard, Sketch16); }
void Card16_17() {
    DrawCard(17, 0, 0, 275, 912, "16.17  Тень здания в диметрии", 0, 0, nullptr, LightRayCard, Sketch17);
}
