// The cards of items 24 and 25 of chapter 16 in the chapter grid: each a
// title and a sketch as a table of strokes, drawn by the browser's card
// routine.  The fills turn from blue to red tones while the card is
// hovered.
#include "chapters/ch16/ch16_24.h"

#include "browser/card_sketch.h"

namespace {

// Brushes and thin pens of the fills: hovered, then not.
constexpr CardStroke FaceBrush = SelectStroke(PeriwinkleBrush, PinkBrush);
constexpr CardStroke ShadowBrush = SelectStroke(CornflowerBrush, RoseBrush);

// A wall seen at an angle, the balcony jutting out of it and its shadow
// on the wall, between the two pieces of the horizon.
// clang-format off
const CardStroke Sketch24[] = {
    {'w', 'G', 4, {683.2, 1431.8, 605.9, 1397.2, 605.9, 1335.4, 683.2, 1291.6}},
    FaceBrush,
    {0, 'Q', 4, {695.5, 1297.6, 683.2, 1291.6, 683.2, 1431.8, 695.5, 1427.1}},
    {0, 'Q', 4, {643, 1382.3, 660, 1381.2, 660, 1346.2, 643, 1344}},
    SelectStroke(ThinPen(Violet), ThinPen(Red)),
    ShadowBrush,
    {0, 'Q', 7, {660, 1346.2, 678.7, 1361.8, 678.7, 1402.7, 634.8, 1391, 627.5, 1380.4, 643, 1382.3, 660, 1381.2}},
    {0, 'L', 2, {540, 1370, 605.9, 1370}},
    {0, 'L', 2, {695.5, 1370, 760, 1370}},
    {'T', 'L', 4, {683.2, 1431.8, 605.9, 1397.2, 605.9, 1335.4, 683.2, 1291.6}},
    {0, 'L', 4, {695.5, 1297.6, 683.2, 1291.6, 683.2, 1431.8, 695.5, 1427.1}},
    {0, 'L', 8, {643, 1382.3, 612.2, 1378.4, 612.2, 1352.2, 643, 1344, 643, 1382.3, 660, 1381.2, 660, 1346.2,
                 643, 1344}},
};
// clang-format on

// The abacus on its column: the lower face and the right faces in own
// shadow, the shadow of the abacus on the column's front face.
// clang-format off
const CardStroke Sketch25[] = {
    SelectStroke(BevelEdgePen, HoverBevelEdgePen),
    {'f', 'Q', 4, {70.2, 1504.4, 70.2, 1488.8, 132.6, 1473.2, 170, 1516.9}},
    {0, 'Q', 4, {85.7, 1506.4, 130.4, 1498.1, 130.4, 1611.5, 85.7, 1606.2}},
    FaceBrush,
    {0, 'Q', 11, {85.7, 1509.9, 70.2, 1504.4, 132.6, 1491.9, 132.6, 1473.2, 170, 1504.4, 170, 1516.9, 159.5, 1518.1,
                  159.5, 1600.2, 130.4, 1611.5, 130.4, 1498.1, 85.7, 1506.4}},
    ShadowBrush,
    {0, 'Q', 5, {85.7, 1506.4, 85.7, 1515.6, 119.2, 1555.8, 130.4, 1555, 130.4, 1498.1}},
    {'T', 'L', 7, {85.7, 1509.9, 70.2, 1504.4, 132.6, 1491.9, 132.6, 1473.2, 170, 1504.4, 170, 1516.9, 159.5, 1518.1}},
    {0, 'L', 3, {70.2, 1504.4, 70.2, 1488.8, 132.6, 1473.2}},
    {0, 'L', 3, {85.7, 1506.4, 130.4, 1498.1, 130.4, 1611.5}},
    {0, 'L', 2, {132.6, 1491.9, 170, 1516.9}},
    {0, 'L', 2, {85.7, 1506.4, 85.7, 1606.2}},
    {0, 'L', 3, {130.4, 1498.1, 159.5, 1515.6, 159.5, 1600.2}},
};
// clang-format on

}  // namespace

void Card16_24() { DrawCard(24, 534, 1272, "16.24  Тень на вертикальной стене", 0, 0, nullptr, Sketch24); }
void Card16_25() { DrawCard(25, 15, 1452, "16.25  Тень от абака на колонне", 0, 0, nullptr, Sketch25); }
