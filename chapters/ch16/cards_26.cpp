// The card of item 27 of chapter 16 in the chapter grid: a small room with
// the shadows of the rod, the picture and the table, as a table of strokes
// drawn by the browser's card routine.  Pens and fills turn red while the
// card is hovered.
#include "chapters/ch16/ch16_26.h"

#include "browser/card_sketch.h"

namespace {

const CardStroke Sketch27[] = {
    // The frame and the back wall, white, with the four edges of the room.
    {'f', 'S', 0, {196, 190}},
    {0, 'R', 0, {550, 1469.8, 743.8, 1613.2}},
    {0, 'G', 4, {622.8, 1513.6, 622.8, 1585.9, 732.2, 1598.2, 732.2, 1497.8}},
    {0, 'L', 2, {550, 1469.8, 622.8, 1513.6}},
    {0, 'L', 2, {550, 1613.2, 622.8, 1585.9}},
    {0, 'L', 2, {743.8, 1613.2, 732.2, 1598.2}},
    {0, 'L', 2, {743.8, 1469.8, 732.2, 1497.8}},
    // The shadows of the rod and of the table's leg, 3 px.
    {0, 'S', 0, {165, 163}},
    {0, 'L', 3, {674.5, 1481.1, 681.4, 1505.1, 681.4, 1523.1}},
    {0, 'L', 3, {645.3, 1601.9, 653.4, 1588.3, 653.4, 1579.1}},
    // The shadows of the table top and of the picture, filled.
    {0, 'S', 0, {196, 190}},
    {0, 'S', 0, {60, 59}},
    {0, 'Q', 4, {667.1, 1583, 671.2, 1576.9, 642, 1576, 632.6, 1581.7}},
    {0, 'Q', 3, {619.2, 1540.3, 611.8, 1538.1, 602, 1571.5}},
    // The rod and the table's leg.
    {'f', 'S', 0, {216, 210}},
    {0, 'L', 2, {674.5, 1481.1, 674.5, 1515.1}},
    {0, 'L', 2, {645.3, 1576.4, 645.3, 1601.9}},
    // The table top and the picture, white.
    {'u', 'G', 4, {656, 1579.2, 667.8, 1574.4, 637.8, 1574.4, 618.6, 1577.6}},
    {0, 'G', 4, {571.8, 1574.1, 602, 1571.5, 612.2, 1536.8, 583.4, 1528.6}},
};

}  // namespace

void Card16_27() { DrawCard(27, 534, 1452, "16.27  Искусственное освещение", 0, 0, nullptr, Sketch27); }
