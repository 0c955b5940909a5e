// The cards of items 26 and 27 of chapter 16 in the chapter grid: the wall
// block with its arched niche and its shadows, and a small room with the
// shadows of the rod, the picture and the table, as tables of strokes drawn
// by the browser's card routine.  Pens and fills turn red while the card is
// hovered.
#include "chapters/ch16/ch16_26.h"

#include "browser/card_sketch.h"

namespace {

// The soffit's circle about o1 (radius 19.6) and the shadow's about o2
// (radius 16.4), as their boxes.
#define O1 347.3, 1505.9, 386.5, 1545.1
#define O2 361.6, 1512.7, 394.4, 1545.5

// clang-format off
const CardStroke Sketch26[] = {
    // The block whitened.
    SelectStroke('w', ColorBrush(White), ColorBrush(White)),
    {0, 'Q', 8, {403.7, 1607.8, 403.7, 1474.2, 333.1, 1489.1, 333.1, 1596, 346.1, 1598.2, 361.6, 1591.2, 385.3,
                 1594.5, 385.3, 1604.7}},
    // Own shadows: the side face, the jamb, the soffit.
    SelectStroke(PeriwinklePen, PinkPen),
    SelectStroke(PeriwinkleBrush, PinkBrush),
    {0, 'Q', 4, {403.7, 1607.8, 416.9, 1592.8, 416.9, 1493.3, 403.7, 1474.2}},
    {0, 'Q', 4, {346.1, 1598.2, 346.1, 1527, 361.6, 1512, 361.6, 1591.2}},
    {0, 'p', 0, {O1, 385.3, 1524, 346.1, 1527}},
    // Cast shadows: on the ground, in the niche, of the arch.
    SelectStroke(CornflowerPen, RosePen),
    SelectStroke(CornflowerBrush, RoseBrush),
    {0, 'Q', 5, {403.7, 1607.8, 449.5, 1579.1, 450.4, 1574.6, 416.9, 1572.4, 416.9, 1592.8}},
    {0, 'Q', 5, {346.1, 1598.2, 368.3, 1592.8, 368.3, 1543, 361.6, 1530.1, 361.6, 1591.2}},
    {0, 'p', 0, {O2, 380.5, 1513, 361.6, 1530.1}},
    {0, 'Q', 4, {369.6, 1547, 386.2, 1527.3, 380.5, 1513, 361.6, 1530.1}},
    // The lit patch on the back wall.
    SelectStroke('w', ColorBrush(White), ColorBrush(White)),
    {0, 'Q', 8, {369.6, 1547, 370, 1542.7, 371.6, 1537.8, 374.4, 1533.6, 378, 1530.1, 382.2, 1528, 386.2, 1527.3,
                 385.3, 1542.3}},
    // The outline.
    {'T', 'L', 5, {361.6, 1591.2, 346.1, 1598.2, 333.1, 1596, 333.1, 1489.1, 403.7, 1474.2}},
    {0, 'L', 3, {403.7, 1607.8, 385.3, 1604.7, 385.3, 1524}},
    {0, 'L', 2, {346.1, 1527, 346.1, 1598.2}},
    {0, 'L', 2, {361.6, 1591.2, 361.6, 1530.1}},
    {0, 'L', 2, {361.6, 1591.2, 385.3, 1594.5}},
    {0, 'L', 5, {403.7, 1474.2, 403.7, 1607.8, 416.9, 1592.8, 416.9, 1493.3, 403.7, 1474.2}},
    {0, 'r', 0, {O1, 385.3, 1524, 346.1, 1527}},
    {0, 'r', 0, {O2, 380.5, 1513, 361.6, 1530.1}},
};
// clang-format on

#undef O1
#undef O2

const CardStroke Sketch27[] = {
    // The frame and the back wall, white, with the four edges of the room.
    SelectStroke('f', ThinPen(Violet), ThinPen(Red)),
    {0, 'R', 0, {550, 1469.8, 743.8, 1613.2}},
    {0, 'G', 4, {622.8, 1513.6, 622.8, 1585.9, 732.2, 1598.2, 732.2, 1497.8}},
    {0, 'L', 2, {550, 1469.8, 622.8, 1513.6}},
    {0, 'L', 2, {550, 1613.2, 622.8, 1585.9}},
    {0, 'L', 2, {743.8, 1613.2, 732.2, 1598.2}},
    {0, 'L', 2, {743.8, 1469.8, 732.2, 1497.8}},
    // The shadows of the rod and of the table's leg, 3 px.
    SelectStroke(WidePen(Violet), WidePen(Red)),
    {0, 'L', 3, {674.5, 1481.1, 681.4, 1505.1, 681.4, 1523.1}},
    {0, 'L', 3, {645.3, 1601.9, 653.4, 1588.3, 653.4, 1579.1}},
    // The shadows of the table top and of the picture, filled.
    SelectStroke(ThinPen(Violet), ThinPen(Red)),
    SelectStroke(RoyalBlueBrush, CoralBrush),
    {0, 'Q', 4, {667.1, 1583, 671.2, 1576.9, 642, 1576, 632.6, 1581.7}},
    {0, 'Q', 3, {619.2, 1540.3, 611.8, 1538.1, 602, 1571.5}},
    // The rod and the table's leg.
    SelectStroke('f', ThickPen(Violet), ThickPen(Red)),
    {0, 'L', 2, {674.5, 1481.1, 674.5, 1515.1}},
    {0, 'L', 2, {645.3, 1576.4, 645.3, 1601.9}},
    // The table top and the picture, white.
    {'u', 'G', 4, {656, 1579.2, 667.8, 1574.4, 637.8, 1574.4, 618.6, 1577.6}},
    {0, 'G', 4, {571.8, 1574.1, 602, 1571.5, 612.2, 1536.8, 583.4, 1528.6}},
};

}  // namespace

void Card16_26() { DrawCard(26, 275, 1452, "16.26  Тень в круглой арке", 0, 0, nullptr, Sketch26); }
void Card16_27() { DrawCard(27, 534, 1452, "16.27  Искусственное освещение", 0, 0, nullptr, Sketch27); }
