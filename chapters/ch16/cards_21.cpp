// The cards of items 21 to 23 of chapter 16 in the chapter grid: each a
// title and a small copy of the finished picture as a table of strokes,
// drawn by the browser's card routine.
#include "chapters/ch16/ch16_21.h"

#include "browser/card_sketch.h"

namespace {

// The fills of the cast shadows and of the faces in own shadow, light red
// when the card is hovered, light blue otherwise; the light source red or
// blue; the hidden edges dashed red or blue.
constexpr CardStroke CastFill = SelectStroke(CornflowerBrush, RoseBrush);
constexpr CardStroke OwnFill = SelectStroke(PeriwinkleBrush, PinkBrush);
constexpr CardStroke SourceFill = SelectStroke(ColorBrush(DarkBlue), ColorBrush(Red));
constexpr CardStroke HiddenPen = SelectStroke(DashedPen(Blue), DashedPen(Red));

// The triangle, its secondary projection and its shadow, the ray through B
// to the competing points and their secondary projections.
const CardStroke Sketch21[] = {
    CastFill,
    {'t', 'Q', 3, {694, 1195.6, 684.6, 1200.6, 723.8, 1204}},
    {0, 'G', 3, {619, 1124.7, 638.4, 1167.4, 688.8, 1140.2}},
    {0, 'G', 3, {619, 1213.8, 638.4, 1213.8, 688.8, 1237.1}},
    {0, 'L', 2, {530, 1182.8, 770, 1182.8}},
    {0, 'L', 2, {530, 1251.8, 770, 1251.8}},
    {0, 'L', 2, {746.2, 1244.8, 561.4, 1111.9}},
    {0, 'L', 2, {619, 1124.7, 561.4, 1111.9}},
    {0, 'L', 2, {684.6, 1200.6, 561.4, 1236}},
    {0, 'L', 2, {619, 1213.8, 561.4, 1194.6}},
    {0, 'L', 2, {561.4, 1111.9, 561.4, 1236}},
    {0, 'L', 2, {746.2, 1244.8, 746.2, 1182.8}},
    {0, 'C', 0, {561.4, 1111.9, 1.8}},
    {0, 'C', 0, {561.4, 1236, 1.8}},
    {0, 'C', 0, {561.4, 1194.6, 1.8}},
    SourceFill,
    {0, 'D', 0, {746.2, 1244.8, 2}},
    {0, 'D', 0, {746.2, 1182.8, 2}},
};

// The parallelepiped of the first scene with its own and cast shadow and
// two rays.
// clang-format off
const CardStroke Sketch22[] = {
    {'w', 'G', 6, {93, 1429.8, 45.3, 1389.6, 45.3, 1319.4, 83.6, 1313, 125.2, 1317.7, 125.2, 1382.9}},
    CastFill,
    {'t', 'Q', 5, {93, 1429.8, 125.2, 1382.9, 125.2, 1351.4, 152.7, 1359.4, 141.6, 1381.1}},
    OwnFill,
    {0, 'Q', 4, {125.2, 1317.7, 125.2, 1382.9, 93, 1429.8, 93, 1329.4}},
    {'T', 'L', 2, {93, 1329.4, 125.2, 1317.7}},
    {0, 'L', 9, {93, 1429.8, 45.3, 1389.6, 45.3, 1319.4, 83.6, 1313, 125.2, 1317.7, 125.2, 1382.9, 93, 1429.8,
                 93, 1329.4, 45.3, 1319.4}},
    HiddenPen,
    {0, 'L', 3, {45.3, 1389.6, 83.6, 1364, 125.2, 1382.9}},
    {0, 'L', 2, {83.6, 1364, 83.6, 1313}},
    {'t', 'L', 2, {20, 1296, 250, 1296}},
    {0, 'L', 2, {226.8, 1296, 141.6, 1381.1}},
    {0, 'L', 2, {226.8, 1296, 125.2, 1382.9}},
    {0, 'L', 2, {226.8, 1296, 226.8, 1315}},
    {0, 'L', 2, {93, 1329.4, 180.6, 1422.5}},
    {0, 'L', 2, {125.2, 1317.7, 174.6, 1392.7}},
    SourceFill,
    {0, 'D', 0, {226.8, 1296, 2}},
};
// clang-format on

// The body on the inclined square, the shadows on the plane and on the
// ground, the face in own shadow.
// clang-format off
const CardStroke Sketch23[] = {
    {'w', 'G', 8, {311.6, 1403.3, 414.6, 1431.4, 470.7, 1344.8, 435.8, 1343.8, 435.8, 1300.6, 410.3, 1290.5,
                   376.8, 1294.5, 376.8, 1361.9}},
    CastFill,
    {'t', 'Q', 3, {414.6, 1431.4, 479.7, 1374.2, 453.3, 1371.6}},
    {0, 'Q', 5, {410.3, 1384.1, 440.3, 1363.2, 452.5, 1350, 435.8, 1348.4, 435.8, 1357.6}},
    {0, 'L', 2, {280, 1333.1, 376.8, 1333.1}},
    {0, 'L', 2, {505, 1333.1, 435.8, 1333.1}},
    OwnFill,
    {0, 'Q', 4, {435.8, 1300.6, 435.8, 1357.6, 410.3, 1384.1, 410.3, 1290.5}},
    {'T', 'L', 8, {311.6, 1403.3, 414.6, 1431.4, 470.7, 1344.8, 435.8, 1343.8, 435.8, 1300.6, 410.3, 1290.5,
                   376.8, 1294.5, 376.8, 1361.9}},
    {0, 'L', 6, {311.6, 1403.3, 376.8, 1361.9, 376.8, 1379.3, 410.3, 1384.1, 435.8, 1357.6, 435.8, 1343.8}},
    {0, 'L', 2, {410.3, 1384.1, 410.3, 1290.5}},
};
// clang-format on

}  // namespace

void Card16_21() { DrawCard(21, 534, 1092, "16.21  Освещённость фигуры", 0, 0, nullptr, Sketch21); }
void Card16_22() { DrawCard(22, 15, 1272, "16.22  Тени простых тел", 0, 0, nullptr, Sketch22); }
void Card16_23() { DrawCard(23, 275, 1272, "16.23  Тени тел на плоскости", 0, 0, nullptr, Sketch23); }
